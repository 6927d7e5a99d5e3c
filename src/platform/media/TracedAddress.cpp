#include "platform/media/TracedAddress.h"

#include "platform/base/Literals.h"

#include <QRegularExpression>

namespace orvelin {

QString withoutPathsAndQueries(const QString &text)
{
    // The scheme, the user, which is left out, and the host with its port; then the rest of the
    // address. Where a quote stands before the address, the rest ends before the last such quote
    // that follows without a blank; without one, and elsewhere, at the next blank.
    static const QRegularExpression address(
        uR"((?|(?<=(['"]))\b([a-z][a-z0-9+.-]*://)(?:[^/?#\s@]*@)?([^/?#\s'"]*)\S*(?=\1))"
        uR"(|()\b([a-z][a-z0-9+.-]*://)(?:[^/?#\s@]*@)?([^/?#\s]*)\S*))"_s,
        QRegularExpression::CaseInsensitiveOption);
    return QString(text).replace(address, u"\\2\\3"_s);
}

} // namespace orvelin
