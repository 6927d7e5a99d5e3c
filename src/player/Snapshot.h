#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace orvelin {

/// A stream server's picture of one moment, for sharing.
struct Snapshot
{
    QString name;
    qint32 id = 0;
    QByteArray picture;

    /// Nothing for a refusal, as which a short or malformed answer counts too.
    static std::optional<Snapshot> parse(QByteArrayView answer);
};

} // namespace orvelin
