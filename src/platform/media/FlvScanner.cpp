/*
 * Walks an FLV stream as a state machine that can stop and resume at any byte. Each section says
 * through expect() how many bytes it spans and how many of the first ones to keep. scan() counts
 * them down, then calls the section's end method, which judges the kept bytes and sets up the next
 * section: file header, gap, tag header, tag body, gap, tag header and so on. Audio and video
 * bodies pass on as they arrive, headers only once complete and accepted.
 */
#include "platform/media/FlvScanner.h"

#include <QtEndian>

#include <algorithm>
#include <utility>

namespace orvelin {

namespace {

constexpr qsizetype kBackPointerSize = 4;
constexpr qsizetype kTagHeaderSize = 11;
constexpr qsizetype kMaxFileHeaderSize = 1024;
// The codec byte and the packet type.
constexpr qsizetype kMediaPrefixSize = 2;
constexpr int kAvcCodec = 7;
constexpr int kAacCodec = 10;

quint32 uint24At(const QByteArray &bytes, qsizetype offset)
{
    // Big-endian: the bytes 00 01 2C give 300.
    return quint32(quint8(bytes[offset])) << 16
           | qFromBigEndian<quint16>(bytes.data() + offset + 1);
}

bool isCodecHeader(FlvTag::Type type, const QByteArray &prefix)
{
    if (prefix.size() < kMediaPrefixSize || prefix[1] != 0)
        return false;
    const auto codecs = quint8(prefix[0]);
    // Video has its codec in the low four bits, audio in the high four: 0x17 means AVC and 0xAF
    // means AAC.
    return type == FlvTag::Type::Video ? (codecs & 0x0F) == kAvcCodec : codecs >> 4 == kAacCodec;
}

} // namespace

FlvScanner::Result FlvScanner::scan(QByteArrayView bytes)
{
    Result result;
    result.media.reserve(bytes.size() + kTagHeaderSize);
    while (!m_corrupt) {
        const qsizetype count = std::min(m_remaining, bytes.size());
        m_kept.append(bytes.first(std::min(count, m_keep - m_kept.size())));
        const bool inHeader = m_section == Section::FileHeader || m_section == Section::TagHeader;
        // m_tag keeps its type through the gap after a body, so a script tag's back pointer is
        // dropped with it. Before the first tag the type is Video, which lets the first gap
        // through.
        if (!inHeader && m_tag.type != FlvTag::Type::Script)
            result.media.append(bytes.first(count));
        bytes = bytes.sliced(count);
        m_remaining -= count;
        // A section of size 0, such as an empty tag body, ends here without input, so the loop
        // goes on even when no bytes are left.
        if (m_remaining > 0)
            break;

        switch (m_section) {
        case Section::FileHeader:
            endFileHeader(result.media);
            break;
        case Section::Gap:
            expect(Section::TagHeader, kTagHeaderSize, kTagHeaderSize);
            break;
        case Section::TagHeader:
            endTagHeader(result.media);
            break;
        case Section::TagBody:
            result.tags.push_back(endTagBody());
            break;
        }
    }
    return result;
}

void FlvScanner::expect(Section section, qsizetype size, qsizetype keep)
{
    m_section = section;
    m_remaining = size;
    m_keep = keep;
    m_kept.resize(0);
}

void FlvScanner::endFileHeader(QByteArray &media)
{
    const qsizetype size = qFromBigEndian<quint32>(m_kept.constData() + 5);
    m_corrupt = !m_kept.startsWith("FLV") || size < kFileHeaderSize || size > kMaxFileHeaderSize;
    if (m_corrupt)
        return;
    media.append(m_kept);
    // A header size of 9 leaves a gap of just the 4-byte back pointer; a size of 12 makes it 7,
    // and the extra bytes pass through unread.
    expect(Section::Gap, size - kFileHeaderSize + kBackPointerSize, 0);
}

void FlvScanner::endTagHeader(QByteArray &media)
{
    const auto type = FlvTag::Type(m_kept.at(0) & 0x1F);
    const qsizetype size = uint24At(m_kept, 1);
    // The time stamp's highest byte follows the three lower ones.
    const quint32 timestamp = uint24At(m_kept, 4) | quint32(quint8(m_kept.at(7))) << 24;
    const quint32 streamId = uint24At(m_kept, 8);

    const bool isScript = type == FlvTag::Type::Script;
    m_corrupt =
        streamId != 0 || (!isScript && type != FlvTag::Type::Audio && type != FlvTag::Type::Video);
    if (m_corrupt)
        return;
    if (!isScript)
        media.append(m_kept);
    m_tag.type = type;
    m_tag.timestamp = std::chrono::milliseconds(timestamp);

    // An oversized script is still counted through to its end, so the next tag is found, but none
    // of it is kept.
    const qsizetype scriptSize = size <= kMaxScriptSize ? size : 0;
    expect(Section::TagBody, size, isScript ? scriptSize : kMediaPrefixSize);
}

FlvTag FlvScanner::endTagBody()
{
    FlvTag tag = m_tag;
    if (tag.type == FlvTag::Type::Script)
        tag.script = std::exchange(m_kept, {});
    else
        tag.isCodecHeader = isCodecHeader(tag.type, m_kept);
    expect(Section::Gap, kBackPointerSize, 0);
    return tag;
}

} // namespace orvelin
