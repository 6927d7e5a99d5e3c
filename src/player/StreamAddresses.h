#pragma once

#include <QSizeF>
#include <QString>

namespace orvelin {

/// The plain HTTP requests to a stream server. The servers parse them character by character, so
/// the stray parentheses, the missing key and the trailing blank all belong to the formats.
struct StreamAddresses
{
    static constexpr int kRandomBound = 100000;

    /// What a request for the stream itself adds.
    struct Playback
    {
        int startSecond = 0;
        qint32 combinedMode = 0;
        quint32 miscPars = 0;
    };

    QString progressive(const Playback &playback, const QString &token) const;
    QString hls(const Playback &playback, int requestNumber, const QString &accessToken) const;
    QString preview(int second, qint32 sessionMode, const QString &token) const;
    QString snapshot(double second, int scaleModeNdx, QSizeF videoSize, qint32 sessionMode,
                     const QString &token) const;
    QString report(double second, const QString &action, int delayMs) const;

    QString server;
    QString fileName;
    int userID = 0;
    QString sessionID;
    /// Drawn afresh for every address, below kRandomBound.
    int random = 0;
};

} // namespace orvelin
