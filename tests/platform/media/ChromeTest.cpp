/*
 * Checks the pieces shown around a video: a poster fetched over HTTP, pictures that a skin can
 * swap, and an overlay of figures about the stream. Each case drives the real class and reads back
 * its pixels or its text. The poster loads from a server inside the test, so that case waits for
 * the connection and then for the load, while the overlay's figures depend on the fixture's clock
 * being moved on.
 */
#include "platform/media/ChromeAssets.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/PosterElement.h"
#include "platform/media/VideoInfoOverlay.h"
#include "support/base/Wait.h"
#include "support/media/FakeEngine.h"
#include "support/ui/StageTest.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace orvelin {
namespace {

using Chrome = test::StageTest;

TEST_F(Chrome, APosterShowsInItsScaleModeOnceItHasLoaded)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QBuffer png;
    picture.save(&png, "PNG");

    // Given no port, listen() takes a free one, which the address below then asks for.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    PosterElement poster(QUrl(u"http://127.0.0.1:%1/"_s.arg(server.serverPort())),
                         ScaleMode::Letterbox);
    poster.resize(200, 100);
    ASSERT_TRUE(test::waitFor([&] { return server.hasPendingConnections(); }));
    // The length tells the client where the picture ends, since the connection is left open after
    // it.
    server.nextPendingConnection()->write("HTTP/1.0 200 OK\r\nContent-Length: "
                                          + QByteArray::number(png.size()) + "\r\n\r\n"
                                          + png.data());
    ASSERT_TRUE(test::waitFor([&] { return poster.isLoaded(); }));

    // Letterboxed in 200 by 100, the square picture covers 100 by 100 in the middle, from x = 50
    // to 150, so x = 5 lies beside it. Zoomed, it fills the whole width.
    EXPECT_NE(poster.grab().toImage().pixelColor(5, 50), Qt::green);
    poster.setScaleMode(ScaleMode::Zoom);
    EXPECT_EQ(poster.grab().toImage().pixelColor(5, 50), Qt::green);
}

TEST_F(Chrome, ASkinReplacesThePicturesThatItNames)
{
    ChromeAssets assets;
    // Asks for the picture afresh at each call, so that a skin loaded in between shows.
    const auto drawn = [&](const QString &name) {
        return assets.picture(name).pixmap(48).toImage();
    };
    const QImage play = drawn(AssetIDs::PLAY_BUTTON_OVER);
    const QImage pause = drawn(AssetIDs::PAUSE_BUTTON_OVER);
    ASSERT_NE(play, pause);

    // A skin that cannot be parsed leaves the pictures as they were.
    assets.loadSkin("not JSON");
    EXPECT_EQ(drawn(AssetIDs::PLAY_BUTTON_OVER), play);
    assets.loadSkin(R"({"playButtonOver": "pause"})");
    EXPECT_EQ(drawn(AssetIDs::PLAY_BUTTON_OVER), pause);
}

TEST_F(Chrome, TheVideoInformationCountsTheLastSecondsFrames)
{
    test::FakeEngine engine;
    MediaPlayer player(engine);
    VideoInfoOverlay overlay(player, &stage);
    overlay.show();
    emit engine.videoSizeChanged({1280, 720});
    // 25 frames within the one second that the clock then advances make the 25 expected below.
    for (int frame = 0; frame < 25; ++frame)
        emit engine.frameShown();
    clock.advance(1s);
    EXPECT_TRUE(overlay.text().startsWith(u"Picture: 1280 × 720\nFrames per second: 25\n"));
}

} // namespace
} // namespace orvelin
