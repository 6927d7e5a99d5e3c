#pragma once

#include <QString>

namespace orvelin {

/// Makes the token that ties a stream-server request to the session and to the server's clock.
/// All generators number their tokens from one counter.
class TokenGen final
{
public:
    /// `seedToken` is the setting shared with the stream servers.
    explicit TokenGen(quint32 seedToken)
        : m_seedToken(seedToken)
    {}

    /// 11 to 19 upper-case hexadecimal digits. `timeOffset` is the server's clock minus ours, in
    /// milliseconds.
    QString generateToken(const QString &sessionID, qint64 timeOffset) const;

private:
    quint32 m_seedToken;
};

} // namespace orvelin
