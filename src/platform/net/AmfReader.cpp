/*
 * Decodes AMF by recursive descent over a view of the bytes, from value() for AMF0 into
 * amf3Value() where a marker switches format. Bytes are consumed only in take(), and the first
 * fault clears m_ok, after which take() yields nothing and the loops run out, so few steps need a
 * check of their own. Objects are read through remember(), which files them for later references,
 * and recall() fetches them back. Both formats share one count of weight and depth, so neither
 * nesting one in the other nor repeating references gets round the limits.
 */
#include "platform/net/AmfReader.h"

#include "platform/base/Literals.h"
#include "platform/net/AmfMarkers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace orvelin::amf {
namespace {

// The division rounds down: a text of 31 characters adds nothing to the 1 of its value, one of
// 3200 adds 100.
constexpr qsizetype kCharactersPerWeight = 32;

/// Gateways written in languages with one kind of array send lists as ECMA arrays too.
Value listIfNumbered(const ValueRecord &fields)
{
    // Looks keys up by number, so the record's own order doesn't matter. Keys 0 and 1 make a list
    // of two; with 0 and 2 the search for 1 fails and the record is returned as it is. An empty
    // record becomes an empty list.
    ValueList list;
    for (qsizetype index = 0; index < fields.size(); ++index) {
        const auto field = fields.find(QString::number(index));
        if (field == fields.end())
            return fields;
        list.append(*field);
    }
    return list;
}

/// These classes serialise themselves, as the one value that they wrap.
bool isWrapper(const QString &className)
{
    return className == "flex.messaging.io.ArrayCollection"_L1
           || className == "flex.messaging.io.ObjectProxy"_L1;
}

} // namespace

QString Reader::name()
{
    return text(integer<quint16>());
}

void Reader::forgetReferences()
{
    // Only the tables are emptied. The weight goes on counting, so the limit holds for everything
    // that one reader reads, not for each message.
    m_amf0Objects.clear();
    m_amf3Objects.clear();
    m_amf3Texts.clear();
    m_amf3Traits.clear();
}

Value Reader::fail()
{
    // Nothing sets this back to true. The null returned lets a caller fail and return in one
    // statement.
    m_ok = false;
    return {};
}

void Reader::weigh(qint64 weight)
{
    m_weight += weight;
    if (m_weight > kMaxWeight)
        fail();
}

QByteArrayView Reader::take(qsizetype size)
{
    // A size beyond the end consumes nothing and fails. Otherwise the view moves on past the
    // bytes, and the result is cut from the view as it was before.
    if (size > m_rest.size())
        fail();
    return m_ok ? std::exchange(m_rest, m_rest.sliced(size)).first(size) : QByteArrayView();
}

double Reader::real()
{
    return std::bit_cast<double>(integer<quint64>());
}

QString Reader::text(qsizetype size)
{
    // Weighed before the bytes are taken, so a text that breaks the limit is not decoded at all.
    weigh(size / kCharactersPerWeight);
    return QString::fromUtf8(take(size));
}

Value Reader::date()
{
    constexpr double kLatestDate = 253402300799999; // the end of the year 9999
    const double milliseconds = real();
    // Tested before the cast, since converting NaN or a number out of range to an integer is
    // undefined. Such a date becomes null without a fault: its eight bytes are consumed, so
    // reading can go on behind it.
    if (!std::isfinite(milliseconds) || std::abs(milliseconds) > kLatestDate)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds));
}

template <typename Read>
Value Reader::remember(Referents &referents, Read read)
{
    if (!m_ok || m_depth == kMaxDepth)
        return fail();
    // The place is taken before the content is read, because references count objects in the order
    // in which they begin: an outer object is 0 and the first one inside it 1. It is kept as an
    // index, since nested objects may make the vector move its entries.
    const size_t index = referents.size();
    referents.emplace_back();
    const qint64 weightBefore = m_weight;
    // From here m_deepest tracks this object's own subtree; the former maximum is merged back
    // afterwards.
    const int deepestBefore = std::exchange(m_deepest, ++m_depth);

    Value value = read();

    --m_depth;
    // The height counts the object itself. For an object at the top that holds one empty object,
    // m_deepest reaches 2: the inner one is stored with 2 - 1 = 1, the outer one with 2 - 0 = 2.
    referents[index] = Referent{value, m_weight - weightBefore, m_deepest - m_depth};
    m_deepest = std::max(m_deepest, deepestBefore);
    return value;
}

Value Reader::recall(const Referents &referents, quint32 index)
{
    if (index >= referents.size() || !referents[index])
        return fail();
    const Referent &referent = *referents[index];
    // Lists that each refer twice to the one before double in size at every step at the cost of a
    // few bytes; adding the stored weight stops them after about twenty steps.
    weigh(referent.weight);
    // The referent is placed below the present depth, so one of height 3 recalled at depth 62
    // reaches 65 and fails, though neither part is too deep alone.
    m_deepest = std::max(m_deepest, m_depth + referent.height);
    return m_deepest <= kMaxDepth ? referent.value : fail();
}

ValueList Reader::items(quint32 count, Value (Reader::*read)())
{
    ValueList list;
    // The count comes from the bytes and may be far too large, so no room is reserved for it; the
    // first item that fails ends the loop.
    for (; count > 0 && m_ok; --count)
        list.append((this->*read)());
    return list;
}

Value Reader::value()
{
    weigh(1);
    // At the end of the bytes the marker reads as 0, which is Number, but the reader has failed by
    // then.
    switch (Amf0Marker(integer<quint8>())) {
    case Amf0Marker::Number:
        return real();
    case Amf0Marker::Boolean:
        return integer<quint8>() != 0;
    case Amf0Marker::String:
        return name();
    case Amf0Marker::LongString:
    case Amf0Marker::XmlDocument:
        return text(integer<quint32>());
    case Amf0Marker::Null:
    case Amf0Marker::Undefined:
    case Amf0Marker::Unsupported:
        return {};
    case Amf0Marker::Date: {
        Value value = date();
        integer<quint16>(); // a time zone, which is reserved
        return value;
    }
    case Amf0Marker::TypedObject:
        // The class name is read only to get past it; the fields then follow as in a plain object.
        name();
        [[fallthrough]];
    case Amf0Marker::Object:
        return remember(m_amf0Objects, [this] { return amf0Fields(); });
    case Amf0Marker::EcmaArray:
        integer<quint32>(); // a count, which writers often leave at 0
        return remember(m_amf0Objects, [this] { return listIfNumbered(amf0Fields()); });
    case Amf0Marker::StrictArray:
        return remember(m_amf0Objects,
                        [this] { return items(integer<quint32>(), &Reader::value); });
    case Amf0Marker::Reference:
        return recall(m_amf0Objects, integer<quint16>());
    case Amf0Marker::SwitchToAmf3:
        // The switch holds for this one value; the next AMF0 value is read by its AMF0 marker
        // again.
        return amf3Value();
    case Amf0Marker::ObjectEnd:
        break;
    }
    return fail();
}

ValueRecord Reader::amf0Fields()
{
    ValueRecord fields;
    while (m_ok) {
        const QString key = name();
        // An empty key alone doesn't end the object: the end marker must follow it. With another
        // marker behind it, it is a field whose name is empty.
        if (key.isEmpty() && m_rest.startsWith(char(Amf0Marker::ObjectEnd))) {
            take(1);
            break;
        }
        fields.insert(key, value());
    }
    return fields;
}

/// The lowest bit of the number in front tells a value that follows from a reference.
template <typename Read>
Value Reader::amf3Referable(Read read)
{
    // A header of 5 announces content with the number 2, while 4 refers to object 2.
    const quint32 header = amf3Integer();
    if (header % 2 == 0)
        return recall(m_amf3Objects, header / 2);
    return remember(m_amf3Objects, [&] { return read(header / 2); });
}

Value Reader::amf3Value()
{
    constexpr int kSpareBits = 3; // an integer has 29
    weigh(1);
    switch (Amf3Marker(integer<quint8>())) {
    case Amf3Marker::Undefined:
    case Amf3Marker::Null:
        return {};
    case Amf3Marker::False:
        return false;
    case Amf3Marker::True:
        return true;
    case Amf3Marker::Integer:
        // Moves bit 28, the sign, to the top and back, which copies it into the three spare bits:
        // 0x1FFFFFFF becomes -1.
        return qint32(amf3Integer() << kSpareBits) >> kSpareBits;
    case Amf3Marker::Double:
        return real();
    case Amf3Marker::String:
        return amf3Text();
    case Amf3Marker::XmlDocument:
    case Amf3Marker::Xml:
        return amf3Referable([this](quint32 size) { return text(size); });
    case Amf3Marker::Date:
        return amf3Referable([this](quint32) { return date(); });
    case Amf3Marker::Array:
        return amf3Referable([this](quint32 count) { return amf3Array(count); });
    case Amf3Marker::Object:
        return amf3Referable([this](quint32 bits) { return amf3Object(bits); });
    }
    return fail();
}

/// Up to three bytes of seven bits with a mark for more, then one of eight.
quint32 Reader::amf3Integer()
{
    // The bytes 0x81 0x00 give 1 and then 1 << 7 | 0 = 128. The fourth byte has no mark and gives
    // all its eight bits, for 21 + 8 = 29 in total.
    quint32 result = 0;
    for (int count = 0; count < 3; ++count) {
        const quint8 byte = integer<quint8>();
        result = result << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return result;
    }
    return result << 8 | integer<quint8>();
}

QString Reader::amf3Text()
{
    const quint32 header = amf3Integer();
    if (header % 2 == 0) {
        if (header / 2 >= m_amf3Texts.size())
            return fail().toString();
        const QString &known = m_amf3Texts.at(header / 2);
        weigh(known.size() / kCharactersPerWeight);
        return known;
    }
    QString result = text(header / 2);
    // Empty texts get no place in the table; storing one would shift the index of each later text.
    if (header / 2 > 0)
        m_amf3Texts.append(result);
    return result;
}

ValueRecord Reader::amf3Fields()
{
    ValueRecord fields;
    // An empty key ends the fields, and a failed read gives one too.
    for (QString key = amf3Text(); m_ok && !key.isEmpty(); key = amf3Text())
        fields.insert(key, amf3Value());
    return fields;
}

Value Reader::amf3Array(quint32 count)
{
    // The named fields stand before the numbered items in the bytes, so they must be read first
    // even if there are none.
    ValueRecord fields = amf3Fields();
    ValueList list = items(count, &Reader::amf3Value);
    if (fields.isEmpty())
        return list;
    // Items join the named fields under their index. Two items beside a field named "2" thus make
    // a list of three, while beside a field named "a" they make a record.
    for (qsizetype index = 0; index < list.size(); ++index)
        fields.insert(QString::number(index), list.at(index));
    return listIfNumbered(fields);
}

Reader::Traits Reader::amf3Traits(quint32 bits)
{
    // The reference bit of the object is gone already. Bit 0 tells new traits from known ones, bit
    // 1 external, bit 2 dynamic, and the rest counts the members: 13, binary 1101, is a new
    // dynamic class with one member.
    if (bits % 2 == 0) {
        if (bits / 2 < m_amf3Traits.size())
            return m_amf3Traits[bits / 2];
        fail();
        return {};
    }
    Traits traits{.className = amf3Text(), .dynamic = (bits & 4) != 0, .external = (bits & 2) != 0};
    for (quint32 left = traits.external ? 0 : bits >> 3; left > 0 && m_ok; --left) {
        weigh(1);
        traits.members.append(amf3Text());
    }
    m_amf3Traits.push_back(traits);
    return traits;
}

Value Reader::amf3Object(quint32 bits)
{
    const Traits traits = amf3Traits(bits);
    // A foreign external class has a layout of its own, so its end can't be found and reading must
    // stop. A wrapper keeps its own place among the objects, beside that of the value inside.
    if (traits.external)
        return isWrapper(traits.className) ? amf3Value() : fail();

    ValueRecord fields;
    for (const QString &member : traits.members) {
        // Known traits bring their names back without new bytes, so long names are weighed for
        // each object that uses them.
        weigh(member.size() / kCharactersPerWeight);
        if (!m_ok)
            break;
        fields.insert(member, amf3Value());
    }
    if (traits.dynamic)
        fields.insert(amf3Fields());
    return fields;
}

} // namespace orvelin::amf
