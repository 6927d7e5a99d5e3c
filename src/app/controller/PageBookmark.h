#pragma once

#include <QString>

namespace orvelin {

/// The bookmark that the hosting page has asked to play. The start-up plays it at its end, and
/// empties it then.
struct PageBookmark
{
    QString reference;

    bool isWaiting() const { return !reference.isEmpty(); }
};

} // namespace orvelin
