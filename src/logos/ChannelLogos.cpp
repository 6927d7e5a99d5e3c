/*
 * Loads each logo from the assets on first use and hands out copies from a hash that lasts as long
 * as the program.
 */
#include "logos/ChannelLogos.h"

#include "logos/LogoIds.h"
#include "platform/base/Assets.h"
#include "platform/base/Literals.h"

#include <QFile>
#include <QHash>

namespace orvelin::ChannelLogos {
namespace {

QString fileOf(int channelID)
{
    return assetPath(u"images/hires/%1.png"_s.arg(channelID));
}

} // namespace

QIcon logo(int channelID)
{
    // Copies of one icon share its decoded and scaled pictures.
    static QHash<int, QIcon> logos;

    // Ids 100, a gap, and 200, past the end, both become 49 and share its entry.
    const int id = LogoIds::hasOwnLogo(channelID) ? channelID : LogoIds::kFallback;
    if (!logos.contains(id)) {
        // The fallback is never lent, so the call below goes one level deep at most.
        const bool lent = id != LogoIds::kFallback && !QFile::exists(fileOf(id));
        logos.insert(id, lent ? logo(LogoIds::kFallback) : QIcon(fileOf(id)));
    }
    return logos.value(id);
}

ChannelButton createButton(int channelID)
{
    return {.channelID = channelID, .enabledSkinHiRes = logo(channelID)};
}

} // namespace orvelin::ChannelLogos
