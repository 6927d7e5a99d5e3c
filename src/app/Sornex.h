#pragma once

#include "core/ApplicationControl.h"
#include "core/CoreServices.h"
#include "platform/base/Timer.h"

#include <QPointer>

#include <memory>

namespace orvelin {

class KeyDispatcher;
class LumaroMediaPlayback;
class MediaEngine;
class MediaPlayer;
class MirnakMenu;

/// The application: it chooses style, theme and language, puts the player shell and the main
/// controller on the stage, and passes the stage's events on to them. The host, the stage and the
/// engine outlive it.
class Sornex final : public QObject, public ApplicationControl
{
public:
    Sornex(Host &host, Stage &stage, MediaEngine &engine, int agentNumber);
    ~Sornex() override;

    /// Begins the start-up. Until then the stage stays empty.
    void init();
    /// Starts anew inside the running program. Not to be called from a screen's or the
    /// controller's own signal.
    void restartPlayer2();

    const CoreContext &core() const { return m_services.context(); }
    /// Null before init().
    MirnakMenu *jexMenu() const { return m_jexMenu.get(); }

    bool hasMainController() const override { return m_jexMenu != nullptr; }
    void restartPlayer() override;
    void terminatePlayer() override;
    void exitApplication() override;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showFirstSplash(bool withText);
    void onStageResizeTimer();
    void enterLeaveFullscreen();
    void onActiveChanged(bool active);
    void refitVideo();
    void shutDown();

    MediaEngine &m_engine;
    CoreServices m_services;
    /// Made anew with the shell, which it outlives.
    std::unique_ptr<MediaPlayer> m_mediaPlayer;
    QPointer<LumaroMediaPlayback> m_playerInstance;
    std::unique_ptr<MirnakMenu> m_jexMenu;
    std::unique_ptr<KeyDispatcher> m_keys;
    Timer m_resizeTimer;
    bool m_leaving = false;
};

} // namespace orvelin
