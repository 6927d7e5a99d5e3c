#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>
#include <vector>

namespace orvelin {

struct FlvTag
{
    enum class Type { Audio = 8, Video = 9, Script = 18 };

    Type type = Type::Video;
    std::chrono::milliseconds timestamp{0};
    /// A codec's configuration. Its time stamp says nothing about the media that follows.
    bool isCodecHeader = false;
    /// The AMF0 body of a script tag; empty for an oversized one.
    QByteArray script;

    bool operator==(const FlvTag &) const = default;
};

/// Finds the tags of an FLV stream and sieves out its script tags, some of which libmpv takes for
/// damage. Accepts bytes in any chunking and keeps no media data.
class FlvScanner final
{
public:
    static constexpr qsizetype kMaxScriptSize = 256 * 1024;

    struct Result
    {
        /// The tags that the bytes complete.
        std::vector<FlvTag> tags;
        /// The stream without its script tags.
        QByteArray media;
    };

    Result scan(QByteArrayView bytes);

    /// The bytes stopped being FLV; nothing after that point is scanned.
    bool isCorrupt() const { return m_corrupt; }

private:
    enum class Section { FileHeader, Gap, TagHeader, TagBody };

    void expect(Section section, qsizetype size, qsizetype keep);
    void endFileHeader(QByteArray &media);
    void endTagHeader(QByteArray &media);
    FlvTag endTagBody();

    static constexpr qsizetype kFileHeaderSize = 9;

    Section m_section = Section::FileHeader;
    qsizetype m_remaining = kFileHeaderSize;
    qsizetype m_keep = kFileHeaderSize;
    QByteArray m_kept;
    FlvTag m_tag;
    bool m_corrupt = false;
};

} // namespace orvelin
