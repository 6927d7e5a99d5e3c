#include "platform/net/Amf.h"

#include "platform/net/AmfMarkers.h"
#include "platform/net/AmfReader.h"

#include <QtEndian>

#include <bit>
#include <limits>

namespace orvelin::amf {
namespace {

constexpr qsizetype kMaxShortText = std::numeric_limits<quint16>::max();

class Writer final
{
public:
    const QByteArray &bytes() const { return m_bytes; }

    template <std::unsigned_integral T>
    void integer(T value)
    {
        const T ordered = qToBigEndian(value);
        m_bytes.append(reinterpret_cast<const char *>(&ordered), sizeof ordered);
    }

    template <std::unsigned_integral Length>
    void counted(const QByteArray &bytes)
    {
        integer(Length(bytes.size()));
        m_bytes += bytes;
    }

    void marker(Amf0Marker marker) { integer(quint8(marker)); }
    void real(double value) { integer(std::bit_cast<quint64>(value)); }
    void name(const QString &text) { counted<quint16>(text.toUtf8().left(kMaxShortText)); }
    void fields(const ValueRecord &record);
    void value(const Value &value);

private:
    QByteArray m_bytes;
};

void Writer::fields(const ValueRecord &record)
{
    for (auto field = record.begin(); field != record.end(); ++field) {
        name(field.key());
        value(field.value());
    }
    name({});
    marker(Amf0Marker::ObjectEnd);
}

void Writer::value(const Value &value)
{
    switch (value.type()) {
    case Value::Type::Null:
        marker(Amf0Marker::Null);
        break;
    case Value::Type::Boolean:
        marker(Amf0Marker::Boolean);
        integer(quint8(value.toBool()));
        break;
    case Value::Type::Number:
        marker(Amf0Marker::Number);
        real(value.toNumber());
        break;
    case Value::Type::Text:
        if (const QByteArray text = value.toString().toUtf8(); text.size() <= kMaxShortText) {
            marker(Amf0Marker::String);
            counted<quint16>(text);
        } else {
            marker(Amf0Marker::LongString);
            counted<quint32>(text);
        }
        break;
    case Value::Type::Date:
        marker(Amf0Marker::Date);
        real(double(value.toDateTime().toMSecsSinceEpoch()));
        integer<quint16>(0); // a time zone, which is reserved
        break;
    case Value::Type::List:
        marker(Amf0Marker::StrictArray);
        integer(quint32(value.size()));
        for (qsizetype index = 0; index < value.size(); ++index)
            this->value(value.at(index));
        break;
    case Value::Type::Record:
        marker(Amf0Marker::Object);
        fields(value.toRecord());
        break;
    }
}

} // namespace

QByteArray encodePacket(const Message &message)
{
    Writer writer;
    writer.integer<quint16>(0); // version
    writer.integer<quint16>(0); // headers
    writer.integer<quint16>(1); // messages
    writer.name(message.target);
    writer.name(message.response);
    writer.counted<quint32>(encodeValue(message.body));
    return writer.bytes();
}

std::optional<QList<Message>> decodePacket(QByteArrayView bytes)
{
    constexpr int kHighestVersion = 3;
    Reader reader(bytes);
    if (reader.integer<quint16>() > kHighestVersion)
        return std::nullopt;

    // Gateways write -1 or 0 for lengths that they don't know, so these are of no use.
    const auto readBody = [&reader] {
        reader.integer<quint32>();
        reader.forgetReferences();
        return reader.value();
    };

    for (int left = reader.integer<quint16>(); left > 0 && reader.ok(); --left) {
        reader.name();
        reader.integer<quint8>(); // "must understand"
        readBody();
    }
    QList<Message> messages;
    for (int left = reader.integer<quint16>(); left > 0 && reader.ok(); --left)
        messages.append({.target = reader.name(), .response = reader.name(), .body = readBody()});
    return reader.ok() ? std::optional(messages) : std::nullopt;
}

QByteArray encodeValue(const Value &value)
{
    Writer writer;
    writer.value(value);
    return writer.bytes();
}

QByteArray encodeEcmaArray(const ValueRecord &record)
{
    Writer writer;
    writer.marker(Amf0Marker::EcmaArray);
    writer.integer(quint32(record.size()));
    writer.fields(record);
    return writer.bytes();
}

std::optional<ValueList> decodeValues(QByteArrayView bytes)
{
    Reader reader(bytes);
    ValueList values;
    while (reader.ok() && !reader.atEnd())
        values.append(reader.value());
    return reader.ok() ? std::optional(values) : std::nullopt;
}

} // namespace orvelin::amf
