#pragma once

#include <QString>

class QUrl;

namespace orvelin {

/// The address at which the player's `page` starts with the bookmark of this GUID.
QString bookmarkLink(const QUrl &page, const QString &guid);

} // namespace orvelin
