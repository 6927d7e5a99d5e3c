#pragma once

#include "platform/base/Value.h"

#include <QByteArray>

#include <optional>

/// The Action Message Format, in which the gateway speaks and FLV script tags are written.
///
/// Writing is in AMF0; reading takes AMF0 and AMF3. Typed objects lose their class name, and an
/// ECMA array is a list if its keys are 0, 1, 2 … and a record otherwise. Bytes that are truncated,
/// cyclic, too deep, or too large once their references are followed decode to nothing.
namespace orvelin::amf {

constexpr char kContentType[] = "application/x-amf";

/// A remote call or its answer.
struct Message
{
    QString target;
    QString response;
    Value body;

    bool operator==(const Message &) const = default;
};

/// A version-0 packet with this one message and no headers.
QByteArray encodePacket(const Message &message);
/// The packet's messages; its headers are passed over.
std::optional<QList<Message>> decodePacket(QByteArrayView bytes);

QByteArray encodeValue(const Value &value);
/// `record` as an ECMA array, the form in which FLV metadata is written.
QByteArray encodeEcmaArray(const ValueRecord &record);
/// The values that fill `bytes`, such as the name and the argument of an FLV script tag.
std::optional<ValueList> decodeValues(QByteArrayView bytes);

} // namespace orvelin::amf
