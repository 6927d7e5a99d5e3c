#pragma once

#include "devserver/Playback.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace orvelin::devserver {

/// One H.264 frame (slices, each after its 4-byte length) or one raw AAC frame.
struct Sample
{
    enum class Kind { KeyFrame, Frame, Sound };
    static constexpr int kTicksPerSecond = 90000;

    Kind kind;
    qint64 ticks; ///< Since the playback's first sequence.
    QByteArray data;
};

/// Puts any second of any channel together from the clips that `make-clips` encoded.
///
/// The picture is a looping scene under a band that shows the channel and the second of the
/// recording, in figures and as a strip of binary cells. The scene's own band is empty and never
/// changes, so it is enough to exchange its slices in each second's key frame.
class Clips final
{
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;
    static constexpr int kFrameRate = 25;
    static constexpr int kSampleRate = 48000;

    /// The clips of this build, read on first use. Ends the program if they are missing.
    static const Clips &built();

    /// The AVC decoder configuration record.
    const QByteArray &videoConfiguration() const { return m_scenes.front().configuration; }
    /// The AAC audio specific configuration.
    const QByteArray &audioConfiguration() const { return m_sounds.front().configuration; }

    /// The samples of one sequence in order of time, beginning with a key frame.
    std::vector<Sample> samples(const Playback &playback, int sequence) const;

    /// A JPEG picture of the channel's scene.
    const QByteArray &still(int channelId) const;

    /// Average sizes, for a stream's metadata and for choosing a throttle.
    int videoBytesPerSecond() const { return m_videoBytesPerSecond; }
    int audioBytesPerSecond() const { return m_audioBytesPerSecond; }

private:
    struct Track
    {
        QByteArray configuration;
        std::vector<QByteArray> frames;
    };

    explicit Clips(const QString &directory);

    static Track readTrack(const QString &path);
    QByteArray keyFrame(const QByteArray &scene, int channelId, int second) const;

    Track m_band;
    std::vector<Track> m_scenes;
    std::vector<Track> m_sounds;
    std::vector<QByteArray> m_stills;
    int m_videoBytesPerSecond = 0;
    int m_audioBytesPerSecond = 0;
};

} // namespace orvelin::devserver
