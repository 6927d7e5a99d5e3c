#pragma once

#include "player/LumaroMediaPlayback.h"
#include "support/player/FakePlayerController.h"

#include <ostream>

namespace orvelin::test {

class TestService;

enum class Delivery { OwnProtocol, Progressive, Hls };

inline void PrintTo(Delivery delivery, std::ostream *out)
{
    constexpr const char *kNames[] = {"OwnProtocol", "Progressive", "Hls"};
    *out << kNames[int(delivery)];
}

/// The player shell on the stage, for a subscriber who is logged in to the development service.
struct PlayerRig
{
    PlayerRig(const CoreContext &core, TestService &service, MediaEngine &engine,
              Delivery delivery = Delivery::OwnProtocol, const QString &osType = u"LNX"_s);

    /// Makes a channel's day the controller's guide.
    void loadGuide(int channelId, int daysAgo);
    void handOverParameters();
    /// Plays a row of that guide, from `offset` seconds into it.
    void play(qsizetype row, int offset = 0);
    void playLive(int channelId);
    /// The second of the recording at which a row begins.
    int startOf(qsizetype row) const;

    TestService &service;
    FakePlayerController controller;
    MediaPlayer mediaPlayer;
    LumaroMediaPlayback shell;
};

} // namespace orvelin::test
