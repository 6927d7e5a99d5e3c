#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <concepts>
#include <memory>
#include <optional>
#include <variant>

namespace orvelin {

class Value;
using ValueList = QList<Value>;
using ValueRecord = QMap<QString, Value>;

/// A loosely typed value, as the service answers and the stores keep. It is immutable and cheap to
/// copy. No reading fails: what is absent or of another kind reads as 0, false or empty.
class Value final
{
public:
    enum class Type { Null, Boolean, Number, Text, Date, List, Record };

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> T>
    Value(T boolean)
        : m_data(boolean)
    {}
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) Value(T number)
        : m_data(static_cast<double>(number))
    {}
    Value(QString text);
    Value(QLatin1String text);
    Value(const char *utf8);
    Value(QDateTime date);
    Value(ValueList list);
    Value(ValueRecord record);

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isNumber() const { return type() == Type::Number; }
    bool isText() const { return type() == Type::Text; }
    bool isDate() const { return type() == Type::Date; }
    bool isList() const { return type() == Type::List; }
    bool isRecord() const { return type() == Type::Record; }

    /// False for null, 0 and the texts "", "0" and "false".
    bool toBool() const;
    /// A real is cut toward zero and a text reads by its leading digits ("12abc" is 12). What does
    /// not fit gives the nearest number that does.
    int toInt() const;
    qint64 toInt64() const;
    /// Always finite. A text reads by its leading decimal number.
    double toNumber() const;
    /// A whole number has no fraction ("7"); a date reads "YYYY-MM-DD hh:mm:ss" in local time.
    QString toString() const;
    /// Invalid unless this is a date.
    QDateTime toDateTime() const;
    ValueList toList() const;
    ValueRecord toRecord() const;

    /// The field of a record, or null.
    Value operator[](const QString &key) const;
    /// The item of a list, or null.
    Value at(qsizetype index) const;
    bool contains(const QString &key) const;
    /// The number of items or fields.
    qsizetype size() const;

    /// Same kind and same content.
    bool operator==(const Value &other) const;
    /// As ==, but a number also equals a boolean or a text that is wholly that number: 7 equals
    /// "7", while null, "" and 0 all differ.
    bool looselyEquals(const Value &other) const;

    static Value fromJson(const QJsonValue &json);
    /// A date becomes its text.
    QJsonValue toJson() const;

private:
    using SharedList = std::shared_ptr<const ValueList>;
    using SharedRecord = std::shared_ptr<const ValueRecord>;

    std::variant<std::monostate, bool, double, QString, QDateTime, SharedList, SharedRecord> m_data;
};

/// The whole number that `text` begins with, after blanks and an optional sign, if it has one.
std::optional<qint64> leadingInteger(QStringView text);

} // namespace orvelin
