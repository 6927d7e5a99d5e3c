#pragma once

#include <QList>
#include <QString>

namespace orvelin {

class Host;

/// The query arguments of the hosting page's address, as they stand: nothing is percent-decoded.
/// A device has none.
class PlayerUrlArguments final
{
public:
    struct Argument
    {
        QString name;
        QString value;
    };

    explicit PlayerUrlArguments(const Host &host);

    QString url() const { return m_url; }
    const QList<Argument> &arguments() const { return m_arguments; }

    /// The first value of that name that is not empty.
    QString getArgument(QAnyStringView name) const;

private:
    QString m_url;
    QList<Argument> m_arguments;
};

} // namespace orvelin
