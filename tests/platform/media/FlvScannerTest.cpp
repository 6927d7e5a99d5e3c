/*
 * Feeds byte streams to the FLV scanner and checks the tags it reports, the media bytes it passes
 * on and when it declares a stream corrupt. A scanner keeps its place between calls to scan(), so
 * each stream, and each way of cutting one, gets a new scanner.
 */
#include "platform/media/FlvScanner.h"

#include "platform/base/Literals.h"
#include "support/media/Flv.h"

#include <gmock/gmock.h>

namespace orvelin {
namespace {

namespace flv = test::flv;
using Type = FlvTag::Type;

TEST(FlvScanner, FindsTheSameTagsAndDropsScriptsHoweverTheBytesAreCut)
{
    // The length is given because the second byte is zero, which would end a plain literal.
    const QByteArray configuration = flv::tag(Type::Video, 0ms, QByteArray("\x17\x00...", 5));
    // The time needs all four bytes: FLV stores the lower three, 02 03 04, first and the highest,
    // 01, in a separate byte after them.
    const QByteArray sound = flv::tag(Type::Audio, 0x01020304ms, "\xAF\x01..");
    const QByteArray empty = flv::tag(Type::Video, 7ms, {});
    const QByteArray stream =
        flv::header() + flv::tag(Type::Script, 5ms, "script") + configuration + sound + empty;
    const std::vector<FlvTag> expected{{Type::Script, 5ms, false, "script"},
                                       {Type::Video, 0ms, true, {}},
                                       {Type::Audio, 0x01020304ms, false, {}},
                                       {Type::Video, 7ms, false, {}}};

    // From single bytes to the whole stream at once, so that cuts also fall inside the header and
    // the tags.
    for (qsizetype chunk = 1; chunk <= stream.size(); ++chunk) {
        FlvScanner scanner;
        FlvScanner::Result all;
        for (qsizetype at = 0; at < stream.size(); at += chunk) {
            const FlvScanner::Result part = scanner.scan(stream.mid(at, chunk));
            all.tags.insert(all.tags.end(), part.tags.begin(), part.tags.end());
            all.media += part.media;
        }
        EXPECT_EQ(all.tags, expected) << chunk;
        // The script tag is missing from the media, though it is among the tags.
        EXPECT_EQ(all.media, flv::header() + configuration + sound + empty) << chunk;
    }
}

TEST(FlvScanner, GivesUpOnWhatIsNotFlv)
{
    const QByteArray cases[] = {
        "<html>Not found</html>",
        QByteArray("FLV\x01\x05\x7F\xFF\xFF\xFF"),
        flv::header() + flv::header(),
        flv::header() + flv::tag(Type(3), 0ms, "x"),
    };
    for (const QByteArray &bytes : cases) {
        FlvScanner scanner;
        // Sound media follows each bad start, to show that the scanner does not pick up again
        // after it.
        EXPECT_THAT(scanner.scan(bytes + flv::blankSecond(0)).tags, testing::IsEmpty());
        EXPECT_TRUE(scanner.isCorrupt()) << bytes.toHex().constData();
    }
}

TEST(FlvScanner, KeepsNothingOfAnOversizedScript)
{
    FlvScanner scanner;
    // One byte over the limit: the tag is still reported, but without its content.
    const QByteArray body(FlvScanner::kMaxScriptSize + 1, 'x');
    const auto tags = scanner.scan(flv::header() + flv::tag(Type::Script, 0ms, body)).tags;
    ASSERT_EQ(tags.size(), 1U);
    EXPECT_TRUE(tags[0].script.isEmpty());
}

} // namespace
} // namespace orvelin
