#pragma once

#include "platform/media/ControlBar.h"
#include "support/core/CoreTest.h"
#include "support/media/FakeEngine.h"
#include "support/player/PlayerRig.h"

#include <gmock/gmock.h>

namespace orvelin::test {

/// The shell against the development service, with an engine that only keeps time. Yesterday's
/// guide of the plain channel has programmes of 600, 1800, 90, 65 and 600 seconds.
class ShellTest : public CoreTest
{
protected:
    void start(Delivery delivery = Delivery::OwnProtocol, const QString &page = {});

    LumaroMediaPlayback &shell() { return rig->shell; }
    MediaPlayer &mediaPlayer() { return rig->mediaPlayer; }
    FakePlayerController &controller() { return rig->controller; }
    const PlaybackStatus &status() { return shell().playbackStatus(); }
    double position() { return status().currentStreamTime; }
    ControlBar &bar();

    /// Passes time, slowly enough for the sockets, until the condition holds.
    [[nodiscard]] bool until(const std::function<bool()> &condition, Clock::Duration limit = 120s);
    /// Until a stream loaded from now on has begun to play.
    [[nodiscard]] bool playsAnew();
    void watch(qsizetype row, int offset = 0);
    /// The request with which the latest stream was opened, on the main server.
    devserver::StreamRequest lastOpening();
    QStringList commands(const devserver::StreamServer &server) const;
    QStringList reports() const;

    FakeEngine engine;
    std::unique_ptr<PlayerRig> rig;
};

} // namespace orvelin::test
