#pragma once

#include <QString>

namespace orvelin {

/// The absolute path of a file that ships with the program, such as "images/hires/1.png".
QString assetPath(const QString &relativePath);

} // namespace orvelin
