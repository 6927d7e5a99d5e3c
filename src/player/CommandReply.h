#pragma once

#include <QStringList>

namespace orvelin {

/// A reply on the command socket: fields between colons, the first of them the command's letter.
class CommandReply final
{
public:
    explicit CommandReply(const QString &text);

    qsizetype fieldCount() const { return m_fields.size(); }
    /// Empty when it is missing.
    QString field(qsizetype index) const { return m_fields.value(index); }
    /// The field's lowest 32 bits; 0 when it is missing or no number.
    qint32 number(qsizetype index) const;

private:
    QStringList m_fields;
};

} // namespace orvelin
