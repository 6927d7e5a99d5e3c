/*
 * Puts together FLV bytes from the built clips. The samples and captions of a sequence are wrapped
 * as tags with their times in milliseconds, and `flvStream()` joins the header and the sequences
 * through the same two functions that serve them singly. Nothing is kept between calls, so a
 * sequence can be made in any order or made again.
 */
#include "devserver/Flv.h"

#include "devserver/Bytes.h"
#include "devserver/Clips.h"
#include "platform/base/Value.h"
#include "platform/net/Amf.h"

namespace orvelin::devserver {
namespace {

enum class Tag : char { Audio = 8, Video = 9, Script = 18 };

constexpr int kCaptionInterval = 5;
constexpr int kCaptionMilliseconds = 3000;
constexpr const char *kCaptions[] = {
    "Good evening, and welcome to the programme.",
    "The harbour reopened this morning\r\nafter three days of high winds.",
    "Our correspondent has been to see it.",
    "Tomorrow will be dry and a little warmer.",
};

// The time is split: its low 24 bits come first and the upper 8 follow. 20,000,000 ms is
// 0x01312D00, written as 31 2D 00 and then 01. The number after the body is the size of the whole
// tag, 11 bytes of head included.
QByteArray tag(Tag type, qint64 milliseconds, const QByteArray &body)
{
    const QByteArray head = char(type) + bigEndian(body.size(), 3) + bigEndian(milliseconds, 3)
                            + bigEndian(milliseconds >> 24, 1) + bigEndian(0, 3);
    return head + body + bigEndian(head.size() + body.size(), 4);
}

QByteArray scriptTag(qint64 milliseconds, const char *name, const ValueRecord &fields)
{
    return tag(Tag::Script, milliseconds, amf::encodeValue(name) + amf::encodeEcmaArray(fields));
}

QByteArray sampleTag(const Sample &sample)
{
    // Multiplying before dividing keeps the milliseconds that whole seconds would lose.
    const qint64 milliseconds = sample.ticks * 1000 / Sample::kTicksPerSecond;
    if (sample.kind == Sample::Kind::Sound)
        return tag(Tag::Audio, milliseconds, QByteArray::fromHex("af 01") + sample.data);
    // The first byte tells key frames from other frames. The second is 01 for media data, where
    // `flvHeader()` has 00 for the decoder configurations.
    const char *head = sample.kind == Sample::Kind::KeyFrame ? "17 01 000000" : "27 01 000000";
    return tag(Tag::Video, milliseconds, QByteArray::fromHex(head) + sample.data);
}

} // namespace

QByteArray flvHeader(const Playback &playback)
{
    constexpr int kBytesPerKilobit = 125;
    const Clips &clips = Clips::built();
    // 100,000 bytes per second become 800 kilobits; a remainder is dropped.
    const int videoRate = clips.videoBytesPerSecond() / kBytesPerKilobit;
    const int audioRate = clips.audioBytesPerSecond() / kBytesPerKilobit;
    const ValueRecord metadata{
        {"fseqoffset", playback.firstSequence},
        {"width", Clips::kWidth},
        {"height", Clips::kHeight},
        {"framerate", Clips::kFrameRate},
        {"videodatarate", videoRate},
        {"audiodatarate", audioRate},
        {"bitrate", videoRate + audioRate},
    };
    // The last four zero bytes stand for the size of the tag before the first, which doesn't
    // exist. The configurations come ahead of all samples because a decoder can't start without
    // them.
    return "FLV" + QByteArray::fromHex("01 05 00000009 00000000")
           + scriptTag(0, "onMetaData", metadata)
           + tag(Tag::Video, 0, QByteArray::fromHex("17 00 000000") + clips.videoConfiguration())
           + tag(Tag::Audio, 0, QByteArray::fromHex("af 00") + clips.audioConfiguration());
}

QByteArray flvSequence(const Playback &playback, int sequence)
{
    QByteArray bytes;
    // Captions are chosen by the sequence but timed from the start of the playback. If that starts
    // at 12, the first caption comes with sequence 15: it is the fourth text (15 / 5 % 4 = 3) and
    // runs from 3000 to 6000 ms.
    if (playback.captions && sequence % kCaptionInterval == 0) {
        const int begin = (sequence - playback.firstSequence) * 1000;
        bytes +=
            scriptTag(begin, "onCaption",
                      {{"caption", kCaptions[sequence / kCaptionInterval % std::size(kCaptions)]},
                       {"begtime", begin},
                       {"endtime", begin + kCaptionMilliseconds}});
    }
    for (const Sample &sample : Clips::built().samples(playback, sequence))
        bytes += sampleTag(sample);
    return bytes;
}

// A count of 0 gives the header alone.
QByteArray flvStream(const Playback &playback, int count)
{
    QByteArray bytes = flvHeader(playback);
    for (int index = 0; index < count; ++index)
        bytes += flvSequence(playback, playback.firstSequence + index);
    return bytes;
}

} // namespace orvelin::devserver
