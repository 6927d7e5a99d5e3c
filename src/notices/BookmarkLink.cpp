#include "notices/BookmarkLink.h"

#include "platform/base/Literals.h"

#include <QUrl>

namespace orvelin {

QString bookmarkLink(const QUrl &page, const QString &guid)
{
    // The page hands its argument to the service as it stands, so the GUID is not encoded.
    return page.adjusted(QUrl::RemoveFragment).toString(QUrl::FullyEncoded)
           + (page.hasQuery() ? "&bmr="_L1 : "?bmr="_L1) + guid;
}

} // namespace orvelin
