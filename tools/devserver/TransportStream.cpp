/*
 * Builds an MPEG transport stream segment from the samples of a playback. Each sample is put into
 * the framing that its codec needs, wrapped with its time stamp and cut into 188-byte packets by
 * the Packetizer. The two tables go first, since they tell which packets hold video and which hold
 * sound. Every segment has a Packetizer of its own, whose packet counters start at 0.
 */
#include "devserver/TransportStream.h"

#include "devserver/Bytes.h"
#include "devserver/Clips.h"

#include <map>

namespace orvelin::devserver {
namespace {

constexpr int kPacketPayloadSize = 184;
constexpr int kAssociationPid = 0;
constexpr int kMapPid = 0x1000;
constexpr int kVideoPid = 0x100;
constexpr int kAudioPid = 0x101;

/// Cuts tables and frames into packets.
class Packetizer final
{
public:
    void write(int pid, QByteArrayView payload, std::optional<qint64> clock = {});
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    std::map<int, int> m_packetCounts;
};

// Each turn of the loop writes one packet: a 4-byte header, then an optional adaptation field and
// payload that fill 184 bytes together. An empty payload writes nothing.
void Packetizer::write(int pid, QByteArrayView payload, std::optional<qint64> clock)
{
    constexpr char kDiscontinuity = char(0x80);
    constexpr char kHasClock = 0x10;

    for (bool first = true; !payload.isEmpty(); first = false) {
        const int count = m_packetCounts[pid]++;
        // Segments are made apart from each other, so their packet counters do not join up.
        const char flags =
            char((count == 0 ? kDiscontinuity : 0) | (first && clock ? kHasClock : 0));

        QByteArray adaptation;
        if (flags)
            adaptation = bigEndian(quint8(flags), 2); // the length is filled in below
        if (flags & kHasClock)
            adaptation += bigEndian(quint64(*clock) << 15 | 0x7E00, 6);
        // A short payload is padded inside the adaptation field, not after the data. 100 bytes
        // without flags give a field of 84, whose first byte then says 83; 183 bytes give a field
        // of a single byte, which says 0.
        while (adaptation.size() + payload.size() < kPacketPayloadSize)
            adaptation += adaptation.size() < 2 ? '\0' : '\xFF';
        if (!adaptation.isEmpty())
            adaptation[0] = char(adaptation.size() - 1);

        const qsizetype size = kPacketPayloadSize - adaptation.size();
        m_bytes += '\x47' + bigEndian((first ? 0x4000 : 0) | pid, 2)
                   + char((adaptation.isEmpty() ? 0x10 : 0x30) | count % 16) + adaptation;
        m_bytes += payload.first(size);
        payload = payload.sliced(size);
    }
}

quint32 checksum(const QByteArray &bytes)
{
    // The sum starts from all ones, takes the highest bit first and is not inverted at the end, as
    // the tables of a transport stream require.
    quint32 sum = 0xFFFFFFFF;
    for (const char byte : bytes) {
        sum ^= quint32(quint8(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = sum << 1 ^ (sum >> 31 ? 0x04C11DB7 : 0);
    }
    return sum;
}

QByteArray table(int id, const QByteArray &entries)
{
    const QByteArray body =
        QByteArray::fromHex("0001 c1 00 00") + entries; // number 1, current, one section
    // The length counts what follows it, including the 4 bytes of checksum: 5 fixed bytes and one
    // 4-byte entry give 9 + 4 = 13.
    const QByteArray section = char(id) + bigEndian(0xB000 | (body.size() + 4), 2) + body;
    // The leading zero says that the section starts right after it, and is not part of the
    // checksum.
    return '\0' + section + bigEndian(checksum(section), 4);
}

QByteArray pidField(int pid)
{
    return bigEndian(0xE000 | pid, 2);
}

QByteArray programMap()
{
    constexpr char kH264 = 0x1B;
    constexpr char kAac = 0x0F;
    const QByteArray noDescriptors = bigEndian(0xF000, 2);
    // The first PID names the stream whose packets carry the clock, so it must be the one that is
    // written with a clock below.
    return table(2, pidField(kVideoPid) + noDescriptors + kH264 + pidField(kVideoPid)
                        + noDescriptors + kAac + pidField(kAudioPid) + noDescriptors);
}

QByteArray elementaryPacket(quint8 streamId, qint64 ticks, const QByteArray &payload)
{
    // The 33 bits of time are split into 3, 15 and 15, each group followed by a set bit. 90000
    // ticks give 0, 2 and 24464, or the bytes 21 00 05 BF 21.
    const QByteArray stamp = bigEndian(0x21 | (ticks >> 30 & 0x7) << 1, 1)
                             + bigEndian((ticks >> 15 & 0x7FFF) << 1 | 1, 2)
                             + bigEndian((ticks & 0x7FFF) << 1 | 1, 2);
    const QByteArray body = QByteArray::fromHex("80 80 05") + stamp + payload;
    // The length field has 16 bits. A 0 leaves the length open, which the format allows for video
    // only.
    return bigEndian(1, 3) + char(streamId) + bigEndian(body.size() > 0xFFFF ? 0 : body.size(), 2)
           + body;
}

/// Start codes in place of lengths, and the parameter sets before each key frame.
QByteArray byteStreamFrame(const Sample &sample, QByteArrayView configuration)
{
    const QByteArray startCode = bigEndian(1, 4);
    QByteArray frame = startCode + QByteArray::fromHex("09 f0"); // access unit delimiter
    // The source is taken by reference and moved past the unit, so repeated calls walk through the
    // units one by one.
    const auto appendUnit = [&](QByteArrayView &source, int lengthSize) {
        const quint32 length = readBigEndian(source, 0, lengthSize);
        frame += startCode;
        frame += source.sliced(lengthSize, length);
        source = source.sliced(lengthSize + length);
    };

    if (sample.kind == Sample::Kind::KeyFrame) {
        // After five bytes of profile and level come two lists, each a count of 1 and a set.
        configuration = configuration.sliced(5);
        for (int list = 0; list < 2; ++list) {
            configuration = configuration.sliced(1);
            appendUnit(configuration, 2);
        }
    }
    for (QByteArrayView slices = sample.data; !slices.isEmpty();)
        appendUnit(slices, 4);
    return frame;
}

QByteArray adtsFrame(const Sample &sample)
{
    constexpr int kHeaderSize = 7;
    constexpr quint64 kLowComplexityStereoAt48kHz = 0xFFF14C80001FFC;
    // The length includes the header, so 200 bytes of sound give 207. Its field has 13 bits, so a
    // whole frame must stay below 8192 bytes.
    return bigEndian(kLowComplexityStereoAt48kHz | quint64(kHeaderSize + sample.data.size()) << 13,
                     kHeaderSize)
           + sample.data;
}

} // namespace

QByteArray transportStreamSegment(const Playback &playback, int sequence, int count)
{
    constexpr quint8 kAudioStream = 0xC0;
    constexpr quint8 kVideoStream = 0xE0;
    const Clips &clips = Clips::built();

    Packetizer packets;
    packets.write(kAssociationPid, table(0, bigEndian(1, 2) + pidField(kMapPid)));
    packets.write(kMapPid, programMap());
    for (int index = sequence; index < sequence + count; ++index) {
        for (const Sample &sample : clips.samples(playback, index)) {
            if (sample.kind == Sample::Kind::Sound) {
                packets.write(kAudioPid,
                              elementaryPacket(kAudioStream, sample.ticks, adtsFrame(sample)));
            } else {
                const QByteArray frame = byteStreamFrame(sample, clips.videoConfiguration());
                packets.write(kVideoPid, elementaryPacket(kVideoStream, sample.ticks, frame),
                              sample.ticks);
            }
        }
    }
    return packets.bytes();
}

} // namespace orvelin::devserver
