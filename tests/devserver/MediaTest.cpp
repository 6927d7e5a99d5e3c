/*
 * Plays the served recordings with ffmpeg and ffprobe and checks what really arrives: streams,
 * pictures, playlists, captions and languages. Decoded frames carry a counter of channel and
 * second, which is read back to prove that the right picture is shown at the right time. Tests set
 * the fixture's recording and modes before asking for an address, since the address is made from
 * them.
 */
#include "StreamTest.h"

#include "devserver/Clips.h"
#include "support/service/PictureCounter.h"

#include <QPainter>
#include <QProcess>

namespace orvelin::devserver {
namespace {

using test::PictureCounter;
using testing::ElementsAre;

class MediaTest : public StreamTest
{
protected:
    /// Runs one of ffmpeg's programs, which must not warn of anything.
    static QByteArray run(const QString &program, const QString &input, const QString &options)
    {
        // The server being read from lives in this process, so the wait has to keep handling
        // events; blocking on the program would leave it without data.
        QProcess process;
        // Options are split at each blank, so no single option may contain one.
        process.start(program, QStringList{"-v", "warning", "-i", input} + options.split(' '));
        EXPECT_TRUE(test::waitFor([&] { return process.state() == QProcess::NotRunning; }, 120s));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(process.readAllStandardError(), "");
        return process.readAllStandardOutput();
    }

    static QList<QImage> decode(const QString &input, int seconds)
    {
        // Limits the output to whole seconds of frames, as raw pixels of four bytes each, one
        // frame directly after another.
        const QByteArray pixels =
            run("ffmpeg", input,
                u"-frames:v %1 -f rawvideo -pix_fmt bgra -"_s.arg(seconds * Clips::kFrameRate));
        constexpr qsizetype kFrameSize = 4 * Clips::kWidth * Clips::kHeight;
        QList<QImage> frames;
        for (qsizetype at = 0; at + kFrameSize <= pixels.size(); at += kFrameSize) {
            const auto *bits = reinterpret_cast<const uchar *>(pixels.constData() + at);
            // QImage only refers to the buffer it is given, and that buffer ends with this
            // function, so each frame needs its own copy.
            frames.append(QImage(bits, Clips::kWidth, Clips::kHeight, QImage::Format_RGB32).copy());
        }
        return frames;
    }

    /// The seconds shown, each of which must be in all frames of its second.
    std::vector<int> secondsShown(const QString &input, int seconds) const
    {
        const QList<QImage> frames = decode(input, seconds);
        std::vector<int> shown;
        for (qsizetype frame = 0; frame < frames.size(); ++frame) {
            const auto counter = test::readCounter(frames[frame]);
            // The first frame of a second sets the number that its other frames must repeat. An
            // unreadable one is entered as -1 and fails the check below.
            if (frame % Clips::kFrameRate == 0)
                shown.push_back(counter ? counter->second : -1);
            EXPECT_EQ(counter, (PictureCounter{recording.channelId, shown.back()}));
        }
        return shown;
    }
};

TEST_F(MediaTest, FfprobeReadsProgressiveAndHlsWithoutComplaint)
{
    for (const QString &address : {progressiveUrl(5000), playlistUrl(5000)}) {
        const QByteArray report = run("ffprobe", address,
                                      "-read_intervals %+25 -count_frames -show_entries "
                                      "stream=codec_name,start_time -of csv");
        EXPECT_TRUE(report.contains("h264,0.000000")) << report.constData();
        EXPECT_TRUE(report.contains("aac,0.000000")) << report.constData();
    }
    // Only the playlist leads to segment requests; reading 25 seconds must take three and not
    // fetch further ahead.
    EXPECT_EQ(server.requests(RequestKind::Segment).size(), 3);
}

TEST_F(MediaTest, EveryFrameShowsItsChannelAndSecond)
{
    EXPECT_THAT(secondsShown(progressiveUrl(7198), 4), ElementsAre(7198, 7199, 7200, 7201));
    // The highest channel id needs a line-up that contains it. Second 87001 lies beyond 86400, so
    // the counter must not wrap after 24 hours.
    service.state.channels = numberedLineUp(Channel::kMaxId);
    recording.channelId = Channel::kMaxId;
    EXPECT_THAT(secondsShown(playlistUrl(87001), 2), ElementsAre(87001, 87002));
}

TEST_F(MediaTest, FastPlaySkipsOrRepeatsSeconds)
{
    // The speed sits from bit 12 up in the second number: 6 moves on four seconds for each one
    // shown, and 3 shows each second twice.
    modes = u"4387.%1"_s.arg(6 << 12);
    EXPECT_THAT(secondsShown(progressiveUrl(5000), 3), ElementsAre(5000, 5004, 5008));
    modes = u"4387.%1"_s.arg(3 << 12);
    EXPECT_THAT(secondsShown(progressiveUrl(5000), 3), ElementsAre(5000, 5000, 5001));
}

TEST_F(MediaTest, TheCounterIsReadFromAScaledAndDimmedFrameButNotACoveredOne)
{
    const QImage frame = decode(progressiveUrl(5000), 1).value(0);
    QImage stage(1000, 800, QImage::Format_RGB32);
    QPainter painter(&stage);
    // The picture is centred with 119 rows above and below, as (800 - 562) / 2 = 119, like a
    // player's window with black bars.
    painter.drawImage(QRect(0, 119, 1000, 562), frame);
    painter.fillRect(stage.rect(), QColor(0, 0, 0, 150));
    EXPECT_EQ(test::readCounter(stage), (PictureCounter{7, 5000}));
    // Covers the right tenth, and part of the counter with it. The reader must then give nothing
    // rather than a wrong number.
    painter.fillRect(QRect(900, 0, 100, 800), Qt::white);
    EXPECT_EQ(test::readCounter(stage), std::nullopt);
}

TEST_F(MediaTest, APlaylistGrowsWithTheClockAndEndsWithTheRecording)
{
    // With 44 seconds left, three segments are listed at first. Ten seconds later the list is
    // still open; after ten more it closes with a short segment of 4 seconds.
    const QString address = playlistUrl(recording.length() - 44);
    EXPECT_EQ(get(address).count("#EXTINF"), 3);
    clock.advance(10s);
    EXPECT_FALSE(get(address).contains("#EXT-X-ENDLIST"));
    clock.advance(10s);
    const QByteArray whole = get(address);
    EXPECT_TRUE(whole.contains("#EXTINF:4.000") && whole.endsWith("#EXT-X-ENDLIST\n"));
}

TEST_F(MediaTest, CaptionsAndASecondLanguageAreThereWhereTheChannelHasThem)
{
    const auto played = [&](int channelId, int language) {
        recording.channelId = channelId;
        // The language goes in from bit 4, beside the speed. Starting 5 seconds before the end
        // keeps the whole download short.
        modes = u"4387.%1"_s.arg(4 << 12 | language << 4);
        return get(progressiveUrl(recording.length() - 5));
    };
    EXPECT_TRUE(played(kCaptionedChannel, 1).contains("onCaption"));
    EXPECT_FALSE(played(kPlainChannel, 1).contains("onCaption"));
    // Comparing inside EXPECT_TRUE keeps a failure from printing entire media files.
    EXPECT_TRUE(played(kPlainChannel, 1) == played(kPlainChannel, 2));
    EXPECT_FALSE(played(kTwoLanguageChannel, 1) == played(kTwoLanguageChannel, 2));
}

} // namespace
} // namespace orvelin::devserver
