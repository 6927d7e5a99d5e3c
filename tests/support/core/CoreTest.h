#pragma once

#include "core/AlertDialog.h"
#include "core/CoreServices.h"
#include "core/PlayerSettingsVO.h"
#include "support/base/Printers.h"
#include "support/base/Wait.h"
#include "support/host/FakeDesktop.h"
#include "support/service/TestService.h"
#include "support/ui/StageTest.h"

#include <QTemporaryDir>

namespace orvelin::test {

/// Notes what core asks of the application.
struct FakeApplication final : ApplicationControl
{
    bool hasMainController() const override { return mainController; }
    void restartPlayer() override { ++restarts; }
    void terminatePlayer() override { ++terminations; }
    void exitApplication() override { ++exits; }

    bool mainController = true;
    int restarts = 0;
    int terminations = 0;
    int exits = 0;
};

struct Launch
{
    int agent = GlobalConsts::AGENT_RUKSO;
    /// The hosting page's address; empty for a device.
    QString page{};
    /// Where remote calls go instead of the development service.
    QUrl gateway{};
};

/// All that a screen needs: a stage, a manual clock, an empty data directory, the development
/// service and core on top of them, as on a device with the default agent.
class CoreTest : public StageTest
{
protected:
    static constexpr auto kSupportEmail = "help@tv.example"_L1;

    CoreTest();
    ~CoreTest() override;

    /// Starts anew on the same data directory. Pop-ups are deleted; anything else that was given
    /// core(), host() or playerSettings() must have gone before.
    void restart(const Launch &launch = {});

    const CoreContext &core() const { return m_services->context(); }
    Host &host() const { return *m_host; }
    /// With the agent number, the version and `kSupportEmail`, as after the application settings.
    PlayerSettingsVO &playerSettings() const { return *m_playerSettings; }

    /// The top-most visible pop-up of that class, or null.
    template <typename PopUp>
    PopUp *popUp()
    {
        return topMostOf<PopUp>(stage);
    }

    /// The text of the top-most message box; empty when there is none.
    QString boxText();
    /// Waits for a message box, closes it with Enter and returns its text.
    QString dismissBox();

    TestService service;
    QTemporaryDir dataDir;
    FakeDesktop desktop;
    FakeApplication application;

private:
    void shutDown();

    std::unique_ptr<Host> m_host;
    std::unique_ptr<CoreServices> m_services;
    std::unique_ptr<PlayerSettingsVO> m_playerSettings;
};

} // namespace orvelin::test
