#pragma once

#include "platform/ui/Filters.h"

#include <QMap>
#include <QString>

namespace orvelin {

class Host;
class PlayerSettingsVO;

namespace GlobalFuncs {

/// The description of this device that goes with every login.
QString getDeviceCaps(const PlayerSettingsVO &settings);

/// Through the native extension, or by an ordinary quit where there is none.
void terminateSelf(Host &host);
/// Through the native extension. False where there is none: a page reloads itself instead.
bool restartPlayer(Host &host);

/// Greys out the logo of a channel that cannot be watched.
constexpr ColorFilter getBWFilter()
{
    return kGreyFilter;
}

/// The names of the key codes, for diagnostics.
QMap<int, QString> getKeyboardDict();

} // namespace GlobalFuncs

} // namespace orvelin
