/*
 * Loads the encoded clips into memory and cuts one second of picture and sound out of them at a
 * time. The constructor reads the tracks and then calls samples() itself to measure the average
 * byte rates, so the tracks must be in place before that loop. samples() picks the scene by
 * channel and the place in its loop by second, has keyFrame() put the band into the first picture,
 * adds the sound frames that begin in that second and sorts the result by time. After construction
 * the tracks are only read.
 */
#include "devserver/Clips.h"

#include "devserver/Bytes.h"
#include "platform/base/Literals.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace orvelin::devserver {
namespace {

// These follow make-clips.
constexpr int kLooks = 7;
constexpr int kLanguages = 2;
constexpr int kLoopSeconds = 8;
constexpr int kSliceColumns = 4;
constexpr int kBandSlices = 4 * kSliceColumns;

constexpr int kSamplesPerSoundFrame = 1024;
// 8 * 48000 / 1024 is exactly 375. A loop length that is no whole number of sound frames would be
// rounded down here and the sound loop cut short.
constexpr int kSoundFramesPerLoop = kLoopSeconds * Clips::kSampleRate / kSamplesPerSoundFrame;
// The loop skips this many frames at the head of a sound track. It plays frames 47 to 421, so a
// track needs at least 422.
constexpr int kSoundLeadInFrames = 47;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read the clip %s", qPrintable(path));
    return file.readAll();
}

/// The slices of a key frame in raster order, each with its length.
std::vector<QByteArrayView> slicesOf(QByteArrayView frame)
{
    constexpr int kKeyFrameSlice = 5;
    std::vector<QByteArrayView> slices;
    while (!frame.isEmpty()) {
        // A unit is its 4-byte length and that many bytes, so its type is in the low five bits of
        // byte 4. Units of other types are dropped, which lets keyFrame() use an index in the
        // result as the slice's place in the picture.
        const QByteArrayView unit = frame.first(4 + readBigEndian(frame, 0, 4));
        if ((unit[4] & 0x1F) == kKeyFrameSlice)
            slices.push_back(unit);
        frame = frame.sliced(unit.size());
    }
    return slices;
}

/// The number of the first sound frame that begins at or after `second`.
qint64 soundFrameAt(qint64 second)
{
    // Rounds up: second 1 begins at frame 46.875, so its first frame is 47, and second 2 starts
    // with frame 94. A frame that straddles the boundary belongs to the second it began in, so
    // successive seconds neither repeat nor skip one.
    return (second * Clips::kSampleRate + kSamplesPerSoundFrame - 1) / kSamplesPerSoundFrame;
}

} // namespace

const Clips &Clips::built()
{
    static const Clips clips(QString::fromUtf8(ORVELIN_CLIP_DIRECTORY));
    return clips;
}

Clips::Clips(const QString &directory)
    : m_band(readTrack(directory + "/band.flv"_L1))
{
    for (int look = 0; look < kLooks; ++look) {
        m_scenes.push_back(readTrack(directory + u"/scene-%1.flv"_s.arg(look)));
        m_stills.push_back(readFile(directory + u"/still-%1.jpg"_s.arg(look)));
    }
    for (int language = 0; language < kLanguages; ++language)
        m_sounds.push_back(readTrack(directory + u"/sound-%1.flv"_s.arg(language)));

    // One whole loop is summed before dividing, since key frames and the count of sound frames
    // differ from second to second.
    for (int second = 0; second < kLoopSeconds; ++second) {
        for (const Sample &sample : samples({}, second)) {
            int &rate =
                sample.kind == Sample::Kind::Sound ? m_audioBytesPerSecond : m_videoBytesPerSecond;
            rate += int(sample.data.size());
        }
    }
    m_videoBytesPerSecond /= kLoopSeconds;
    m_audioBytesPerSecond /= kLoopSeconds;
}

Clips::Track Clips::readTrack(const QString &path)
{
    constexpr int kFileHeaderSize = 13;
    constexpr int kTagHeaderSize = 11;
    constexpr int kAudioTag = 8;
    constexpr int kVideoTag = 9;

    const QByteArray file = readFile(path);
    Track track;
    for (qsizetype tag = kFileHeaderSize; tag + kTagHeaderSize < file.size();) {
        const char type = file[tag];
        const auto body =
            QByteArrayView(file).sliced(tag + kTagHeaderSize, readBigEndian(file, tag + 1, 3));
        // The size in the tag header covers the body alone; 4 more bytes after it repeat the tag's
        // size.
        tag += kTagHeaderSize + body.size() + 4;
        if (type != kAudioTag && type != kVideoTag)
            continue;

        // Drops the codec bytes before the payload: 5 for video, which include a composition time,
        // and 2 for audio. In both, byte 1 tells a configuration (0) from a frame (1); an
        // end-of-sequence mark (2) is ignored.
        const QByteArray payload = body.sliced(type == kVideoTag ? 5 : 2).toByteArray();
        if (body[1] == 0)
            track.configuration = payload;
        else if (body[1] == 1)
            track.frames.push_back(payload);
    }
    return track;
}

std::vector<Sample> Clips::samples(const Playback &playback, int sequence) const
{
    const int channelId = playback.recording.channelId;
    const int second = playback.secondOf(sequence);
    const qint64 elapsed = sequence - playback.firstSequence;

    std::vector<Sample> samples;
    // Second 10 starts at frame 10 % 8 * 25 = 50. A scene must hold 200 frames for this to stay in
    // range.
    const auto frames =
        m_scenes[channelId % kLooks].frames.begin() + second % kLoopSeconds * kFrameRate;
    const qint64 start = elapsed * Sample::kTicksPerSecond;
    samples.push_back({Sample::Kind::KeyFrame, start, keyFrame(frames[0], channelId, second)});
    for (int frame = 1; frame < kFrameRate && !playback.keyFramesOnly; ++frame)
        samples.push_back({Sample::Kind::Frame,
                           start + frame * Sample::kTicksPerSecond / kFrameRate, frames[frame]});

    const Track &sound = m_sounds[playback.language % kLanguages];
    // Sound is counted from the playback's start and not from the recording's second, so it runs
    // on without a gap from one sequence to the next.
    for (qint64 frame = soundFrameAt(elapsed); frame < soundFrameAt(elapsed + 1); ++frame) {
        samples.push_back({Sample::Kind::Sound,
                           frame * kSamplesPerSoundFrame * Sample::kTicksPerSecond / kSampleRate,
                           sound.frames[kSoundLeadInFrames + frame % kSoundFramesPerLoop]});
    }

    // No sound frame of this second begins before `start`, and a stable sort keeps the picture
    // first when times are equal, so the key frame stays in front.
    std::stable_sort(samples.begin(), samples.end(),
                     [](const Sample &a, const Sample &b) { return a.ticks < b.ticks; });
    return samples;
}

const QByteArray &Clips::still(int channelId) const
{
    return m_stills[channelId % kLooks];
}

QByteArray Clips::keyFrame(const QByteArray &scene, int channelId, int second) const
{
    // Of the two copies of each picture, the one whose key-frame number is the scene's.
    const auto band = [&](int number) {
        return slicesOf(m_band.frames.at(2 * number + second % 2));
    };
    // For channel 13 and second 125 the columns show 13, 13, 2 and 5, taken from band frames 27,
    // 27, 5 and 11.
    const std::array<std::vector<QByteArrayView>, kSliceColumns> columns = {
        band(channelId), band(channelId), band(second / 60), band(second % 60)};

    QByteArray frame;
    const std::vector<QByteArrayView> slices = slicesOf(scene);
    // The first 16 slices come from the band, four to a row. A slice carries its own position in
    // the picture, so it has to be taken from the same index: slice 6 is slice 6 of the minute's
    // picture.
    for (size_t slice = 0; slice < slices.size(); ++slice)
        frame += slice < kBandSlices ? columns[slice % kSliceColumns][slice] : slices[slice];
    return frame;
}

} // namespace orvelin::devserver
