/*
 * Converts between loosely typed values, plain C++ types and JSON. Readings go through a few
 * shared helpers that fall back to 0, false or empty, so callers can chain them without checking
 * the kind first. The kind is the index of the variant's active alternative, so Type and the
 * variant must list their members in the same order. Lists and records sit behind shared pointers
 * to constant data, which copies of a value share.
 */
#include "platform/base/Value.h"

#include "platform/base/Literals.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvelin {
namespace {

/// Up to here a double holds every whole number.
constexpr double kLargestExactInteger = 9007199254740992.0;

// Reads "12.5abc" as 12.5 and "1e3" as 1000. Without a match the captured text is empty, which
// converts to 0.
double leadingNumber(const QString &text)
{
    static const QRegularExpression number(uR"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)"_s);
    return number.match(text).captured().toDouble();
}

QString numberText(double number)
{
    // The bound keeps the cast to qint64 in range. 7.0 gives "7", while 1e20 is whole but too
    // large and takes the shortest form below.
    if (number == std::trunc(number) && std::abs(number) <= kLargestExactInteger)
        return QString::number(qint64(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

/// The number that a value wholly stands for, if any.
std::optional<double> exactNumber(const Value &value)
{
    if (value.isNumber() || value.isBool())
        return value.toNumber();
    bool ok = false;
    const double number = value.isText() ? value.toString().toDouble(&ok) : 0;
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<qint64> leadingInteger(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);

    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // Stays empty until a digit is seen, which tells "-" or "abc" (no number) from "0".
    std::optional<qint64> number;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        const int digit = c.unicode() - u'0';
        const qint64 soFar = number.value_or(0);
        // Tests before multiplying, so the sum can't overflow. Once the largest value is reached,
        // further digits leave it there.
        number = soFar > (largest - digit) / 10 ? largest : soFar * 10 + digit;
    }
    // The magnitude is at most the largest qint64, so negating it can't overflow.
    return number && negative ? -*number : number;
}

Value::Value(QString text)
    : m_data(std::move(text))
{}

Value::Value(QLatin1String text)
    : m_data(QString(text))
{}

Value::Value(const char *utf8)
    : m_data(QString::fromUtf8(utf8))
{}

Value::Value(QDateTime date)
    : m_data(std::move(date))
{}

Value::Value(ValueList list)
    : m_data(std::make_shared<const ValueList>(std::move(list)))
{}

Value::Value(ValueRecord record)
    : m_data(std::make_shared<const ValueRecord>(std::move(record)))
{}

bool Value::toBool() const
{
    // Texts go by spelling, not by number: "0" is false but "0.0" is true.
    if (const auto *text = std::get_if<QString>(&m_data))
        return !text->isEmpty() && *text != u"0" && *text != u"false";
    if (isBool() || isNumber())
        return toNumber() != 0;
    // Dates, lists and records count as true even when they are empty.
    return !isNull();
}

int Value::toInt() const
{
    // Clamped before narrowing: 3000000000 gives 2147483647 instead of wrapping.
    return int(std::clamp<qint64>(toInt64(), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

qint64 Value::toInt64() const
{
    // Texts bypass double, so "9007199254740993" keeps its last digit. An exponent is not read
    // here: "1e3" gives 1, though toNumber() gives 1000.
    if (const auto *text = std::get_if<QString>(&m_data))
        return leadingInteger(*text).value_or(0);
    // Casting a double beyond the range of qint64 is undefined, hence the clamp first. 1e300 gives
    // 9007199254740992.
    return qint64(std::clamp(toNumber(), -kLargestExactInteger, kLargestExactInteger));
}

double Value::toNumber() const
{
    double result = 0;
    if (const auto *boolean = std::get_if<bool>(&m_data))
        result = *boolean ? 1 : 0;
    else if (const auto *number = std::get_if<double>(&m_data))
        result = *number;
    else if (const auto *text = std::get_if<QString>(&m_data))
        result = leadingNumber(*text);
    // Infinity and NaN become 0 here, which the casts and the JSON output rely on.
    return std::isfinite(result) ? result : 0;
}

QString Value::toString() const
{
    switch (type()) {
    case Type::Boolean:
        return toBool() ? u"true"_s : u"false"_s;
    case Type::Number:
        return numberText(toNumber());
    case Type::Text:
        return std::get<QString>(m_data);
    case Type::Date:
        return toDateTime().toLocalTime().toString(u"yyyy-MM-dd hh:mm:ss");
    case Type::Null:
    case Type::List:
    case Type::Record:
        break;
    }
    return {};
}

QDateTime Value::toDateTime() const
{
    return isDate() ? std::get<QDateTime>(m_data) : QDateTime();
}

ValueList Value::toList() const
{
    const auto *list = std::get_if<SharedList>(&m_data);
    // The pointer itself can be null in a value that was moved from.
    return list && *list ? **list : ValueList();
}

ValueRecord Value::toRecord() const
{
    const auto *record = std::get_if<SharedRecord>(&m_data);
    return record && *record ? **record : ValueRecord();
}

Value Value::operator[](const QString &key) const
{
    // A value that is no record reads as an empty one, so lookups can be chained through missing
    // fields.
    return toRecord().value(key);
}

Value Value::at(qsizetype index) const
{
    return toList().value(index);
}

bool Value::contains(const QString &key) const
{
    return toRecord().contains(key);
}

qsizetype Value::size() const
{
    // A text has size 0, as does every other kind but lists and records.
    return isList() ? toList().size() : toRecord().size();
}

bool Value::operator==(const Value &other) const
{
    if (isList() && other.isList())
        return toList() == other.toList();
    if (isRecord() && other.isRecord())
        return toRecord() == other.toRecord();
    // Lists and records were compared by content above, since the variant would compare their
    // shared pointers by address.
    return m_data == other.m_data;
}

bool Value::looselyEquals(const Value &other) const
{
    // Two texts are compared as texts, so "7" and "7.0" differ although each equals the number 7.
    if (type() == other.type())
        return *this == other;
    const std::optional<double> number = exactNumber(*this);
    // Without the first test, two values that stand for no number, such as null and a list, would
    // count as equal.
    return number && number == exactNumber(other);
}

Value Value::fromJson(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        return json.toDouble();
    case QJsonValue::String:
        return json.toString();
    case QJsonValue::Array: {
        ValueList list;
        for (const auto item : json.toArray())
            list.append(fromJson(item));
        return list;
    }
    case QJsonValue::Object: {
        ValueRecord record;
        const QJsonObject object = json.toObject();
        for (auto field = object.begin(); field != object.end(); ++field)
            record.insert(field.key(), fromJson(field.value()));
        return record;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

QJsonValue Value::toJson() const
{
    switch (type()) {
    case Type::Boolean:
        return toBool();
    case Type::Number:
        return toNumber();
    case Type::Text:
    // One-way for dates: fromJson() reads the result back as a text.
    case Type::Date:
        return toString();
    case Type::List: {
        QJsonArray array;
        for (const Value &item : toList())
            array.append(item.toJson());
        return array;
    }
    case Type::Record: {
        QJsonObject object;
        const ValueRecord record = toRecord();
        for (auto field = record.begin(); field != record.end(); ++field)
            object.insert(field.key(), field.value().toJson());
        return object;
    }
    case Type::Null:
        break;
    }
    return QJsonValue::Null;
}

} // namespace orvelin
