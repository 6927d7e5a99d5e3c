#pragma once

#include "platform/base/Value.h"

#include <QByteArrayView>
#include <QStringList>
#include <QtEndian>

#include <concepts>
#include <optional>
#include <vector>

namespace orvelin::amf {

/// Reads untrusted AMF from bytes that must outlive it. After the first fault `ok()` is false and
/// every reading gives zero or null.
class Reader final
{
public:
    static constexpr int kMaxDepth = 64;
    /// In values, a long text counting as several. What a reference stands for counts again, since
    /// whoever walks the result will meet it again.
    static constexpr qint64 kMaxWeight = 1'000'000;

    explicit Reader(QByteArrayView bytes)
        : m_rest(bytes)
    {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_rest.isEmpty(); }

    template <std::unsigned_integral T>
    T integer()
    {
        const QByteArrayView bytes = take(sizeof(T));
        return m_ok ? qFromBigEndian<T>(bytes.data()) : 0;
    }

    /// A text after its 16-bit length.
    QString name();
    /// An AMF0 value, which may switch to AMF3.
    Value value();
    /// References don't reach from one message into the next.
    void forgetReferences();

private:
    struct Referent
    {
        Value value;
        qint64 weight = 0;
        int height = 0;
    };
    /// An entry is empty while its object is being read, so a cycle finds nothing.
    using Referents = std::vector<std::optional<Referent>>;

    struct Traits
    {
        QString className;
        QStringList members;
        bool dynamic = false;
        bool external = false;
    };

    Value fail();
    void weigh(qint64 weight);
    QByteArrayView take(qsizetype size);
    double real();
    QString text(qsizetype size);
    Value date();

    template <typename Read>
    Value remember(Referents &referents, Read read);
    Value recall(const Referents &referents, quint32 index);

    ValueRecord amf0Fields();
    ValueList items(quint32 count, Value (Reader::*read)());

    Value amf3Value();
    template <typename Read>
    Value amf3Referable(Read read);
    quint32 amf3Integer();
    QString amf3Text();
    ValueRecord amf3Fields();
    Value amf3Array(quint32 count);
    Traits amf3Traits(quint32 bits);
    Value amf3Object(quint32 bits);

    QByteArrayView m_rest;
    bool m_ok = true;
    qint64 m_weight = 0;
    int m_depth = 0;
    int m_deepest = 0;
    Referents m_amf0Objects;
    Referents m_amf3Objects;
    QStringList m_amf3Texts;
    std::vector<Traits> m_amf3Traits;
};

} // namespace orvelin::amf
