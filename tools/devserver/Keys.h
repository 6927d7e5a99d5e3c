#pragma once

#include <QString>

namespace orvelin::devserver {

/// The secrets that the service shares with its viewers. These are for development only and open
/// nothing anywhere else.
struct Keys
{
    quint32 seedToken = 0x9ABCDEF0;
    int challengeAddend = 4242;
    QString hlsAccessToken = QStringLiteral("d0000000000DE7E10BED");
    QString loginSalt = QStringLiteral("00000000000000000000de7e10bed");
    QString cookieKey = QStringLiteral("development-key-not-for-service");
    QString defaultPin = QStringLiteral("000000");
};

} // namespace orvelin::devserver
