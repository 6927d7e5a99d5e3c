/*
 * Converts integers to bytes and back, independently of the byte order of the machine.
 */
#pragma once

#include <QByteArray>

namespace orvelin::devserver {

/// The lowest `size` bytes of `value`, most significant first.
inline QByteArray bigEndian(quint64 value, int size)
{
    QByteArray bytes;
    // For 0x1234 and size 2 the shifts are 8 and 0, giving 12 34.
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes += char(value >> shift);
    return bytes;
}

inline QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += char(value >> shift);
    return bytes;
}

inline quint32 readBigEndian(QByteArrayView bytes, qsizetype offset, int size)
{
    quint32 value = 0;
    // The range must lie within the bytes. Without the quint8 cast, a negative char would
    // overwrite the higher bits; beyond four bytes the first ones are shifted out.
    for (const char byte : bytes.sliced(offset, size))
        value = value << 8 | quint8(byte);
    return value;
}

} // namespace orvelin::devserver
