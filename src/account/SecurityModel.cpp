/*
 * Derives a login token by hashing input and salt joined by a hyphen; the same pair gives the same
 * token.
 */
#include "account/SecurityModel.h"

#include <QCryptographicHash>

namespace orvelin {

QString SecurityModel::generateLoginToken(const QString &input, const QString &salt)
{
    const QString salted = input + u'-' + salt;
    return QString::fromLatin1(
        QCryptographicHash::hash(salted.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace orvelin
