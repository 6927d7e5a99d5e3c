#pragma once

#include "app/MirnakMenu.h"
#include "app/Sornex.h"
#include "app/commands/UserCommand.h"
#include "core/AlertDialog.h"
#include "guide/Guide.h"
#include "platform/host/Host.h"
#include "player/LumaroMediaPlayback.h"
#include "support/host/FakeDesktop.h"
#include "support/media/FakeEngine.h"
#include "support/service/TestService.h"
#include "support/ui/StageTest.h"

#include <QTemporaryDir>

#include <string>

namespace orvelin::test {

/// Names a case by the interface style that its parameter chooses.
std::string styleCaseName(const testing::TestParamInfo<int> &info);

/// The whole application in the test's process: against the development service, on a manual clock,
/// with an engine that keeps time but decodes nothing.
class AppTest : public StageTest
{
protected:
    static constexpr auto kPage = "https://tv.example/?lang=en";

    using StageTest::StageTest;

    /// Starts a run on the data directory, which outlasts the runs. `page` is empty for a device.
    void launch(const QString &page = {}, int agent = GlobalConsts::AGENT_RUKSO);
    /// Leaves in the data directory what an earlier login in this interface style would have.
    void rememberLogin(int style = GlobalConsts::GUI_STYLE_STB,
                       int userId = devserver::kSubscriber);
    /// Changes the stored settings.
    void storeSettings(const std::function<void(SettingsModel &)> &change);
    SettingsModel storedSettings() const;
    /// A returning subscriber's run, up to the moment when keys are accepted and no menu is open.
    void startUp(int style = GlobalConsts::GUI_STYLE_STB, int userId = devserver::kSubscriber);

    /// Lets time and the network go on until the condition holds.
    [[nodiscard]] bool reach(const std::function<bool()> &condition, Clock::Duration limit = 40s);
    [[nodiscard]] bool reachLoaded();
    [[nodiscard]] bool reachPlaying(int channelID);
    /// Lets time pass, with room for the network.
    void pass(Clock::Duration duration);
    /// Presses the keys and waits until a lone one has become a command.
    void command(std::initializer_list<Key> keys);
    /// Gives the user's command as a key, a menu item or a button would.
    void give(UserCommand command, int value = 0);

    MirnakMenu &menu() const { return *app->jexMenu(); }
    LumaroMediaPlayback &player() const { return menu().player(); }
    qsizetype callCount(const QString &operation) const;

    /// The top-most visible pop-up of that class, or null.
    template <typename PopUp>
    PopUp *popUp()
    {
        return topMostOf<PopUp>(stage);
    }
    /// Waits for one.
    template <typename PopUp>
    PopUp *await()
    {
        return reach([this] { return popUp<PopUp>() != nullptr; }) ? popUp<PopUp>() : nullptr;
    }
    /// Waits for a message box, closes it with Enter and returns its text.
    QString dismissBox();

    TestService service;
    Configuration configuration = service.configuration();
    QTemporaryDir dataDir;
    FakeDesktop desktop;
    FakeEngine engine;
    /// The engine of the next launch.
    MediaEngine *engineInUse = &engine;
    std::unique_ptr<Host> host;
    std::unique_ptr<Sornex> app;
};

} // namespace orvelin::test
