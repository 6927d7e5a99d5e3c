/*
 * Finds shipped files relative to the executable's folder, so the directory the program is started
 * from does not matter.
 */
#include "platform/base/Assets.h"

#include "platform/base/Literals.h"

#include <QCoreApplication>
#include <QDir>

namespace orvelin {

QString assetPath(const QString &relativePath)
{
    // With the program in /usr/bin, "a.png" gives /usr/share/orvelin/assets/a.png, as cleanPath()
    // resolves the "..".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/orvelin/assets/"_L1
                           + relativePath);
}

} // namespace orvelin
