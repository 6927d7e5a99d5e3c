/*
 * Writes FLV bytes by hand and cuts real clips into pieces of a second, so that tests can feed a
 * stream bit by bit. Built and cut tags share one layout: an 11 byte header, the body, and 4 bytes
 * that repeat the size of both.
 */
#include "support/media/Flv.h"

#include "platform/base/Literals.h"
#include "platform/media/NetLoader.h"
#include "support/base/Files.h"

#include <QColor>
#include <QtEndian>

namespace orvelin::test::flv {

namespace {

constexpr int kTagHeaderSize = 11;
constexpr int kBackPointerSize = 4;

class FedLoader final : public NetLoader
{
    bool canHandleResource(const MediaResource &) const override { return true; }
};

// Writes 32 bits and keeps the last `size` bytes, so 9 in 3 bytes becomes 00 00 09. No more than 4
// bytes can come out.
QByteArray bigEndian(qint64 value, int size)
{
    QByteArray bytes(4, 0);
    qToBigEndian(quint32(value), bytes.data());
    return bytes.right(size);
}

QByteArray sizedText(const QByteArray &text)
{
    return bigEndian(text.size(), 2) + text;
}

quint32 uint24At(const QByteArray &bytes, qsizetype offset)
{
    // Reads four bytes and shifts the last one out, so a byte must follow the number. Within a tag
    // header one does.
    return qFromBigEndian<quint32>(bytes.constData() + offset) >> 8;
}

} // namespace

QByteArray header()
{
    return "FLV\x01\x05" + bigEndian(9, 4) + bigEndian(0, 4);
}

QByteArray tag(FlvTag::Type type, std::chrono::milliseconds timestamp, const QByteArray &body)
{
    // The low 24 bits of the time stamp come first and the next 8 in a byte of their own: 16777217
    // ms becomes 00 00 01, then 01.
    return char(type) + bigEndian(body.size(), 3) + bigEndian(timestamp.count(), 3)
           + bigEndian(timestamp.count() >> 24, 1) + bigEndian(0, 3) + body
           + bigEndian(body.size() + kTagHeaderSize, 4);
}

QByteArray script(std::chrono::milliseconds timestamp, const QByteArray &name,
                  const QByteArray &key, const QByteArray &text)
{
    return tag(FlvTag::Type::Script, timestamp,
               '\x02' + sizedText(name) + '\x03' + sizedText(key) + '\x02' + sizedText(text)
                   + bigEndian(9, 3));
}

QByteArray blankSecond(int second)
{
    QByteArray bytes;
    for (auto offset = 0ms; offset < 1s; offset += 40ms)
        bytes += tag(FlvTag::Type::Video, second * 1s + offset, "\x27\x01....");
    return bytes;
}

QList<QByteArray> splitBySecond(const QByteArray &file)
{
    QList<QByteArray> seconds{file.left(header().size())};
    for (qsizetype at = header().size(); at + kTagHeaderSize <= file.size();) {
        const qsizetype size = kTagHeaderSize + uint24At(file, at + 1) + kBackPointerSize;
        // A tag at 960 ms gives 0 and stays in the first piece; one at 1000 ms gives 1, equal to
        // the count, and opens the second. A tag with an earlier stamp that comes late stays in
        // the current piece, so the file's order is kept.
        if (uint24At(file, at + 4) / 1000 >= seconds.size())
            seconds.append(QByteArray());
        seconds.last() += file.mid(at, size);
        at += size;
    }
    return seconds;
}

QList<QByteArray> stepsClip()
{
    return splitBySecond(readFile(QStringLiteral(ORVELIN_STEPS_CLIP))).mid(0, 12);
}

QList<QByteArray> checksClip()
{
    return splitBySecond(readFile(QStringLiteral(ORVELIN_CHECKS_CLIP)));
}

QList<QByteArray> unevenChecksClip()
{
    return splitBySecond(readFile(QStringLiteral(ORVELIN_UNEVEN_CHECKS_CLIP)));
}

int stepsSecond(const QColor &color)
{
    constexpr int kTolerance = 8;
    // Red is 20 for second 0 and 20 more for each later one. Adding 10 rounds to the nearest step:
    // a red of 63 gives 73 / 20 - 1 = 2, whose exact red is 60, within the tolerance.
    const int second = (color.red() + 10) / 20 - 1;
    const bool matches = qAbs(color.red() - 20 * (second + 1)) <= kTolerance
                         && qAbs(color.green() - 128) <= kTolerance
                         && qAbs(color.blue() - 64) <= kTolerance;
    return matches ? second : -1;
}

std::unique_ptr<MediaElement> fedElement()
{
    return std::make_unique<MediaElement>(std::make_unique<FedLoader>());
}

} // namespace orvelin::test::flv
