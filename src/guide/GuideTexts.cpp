/*
 * Prepares guide texts: a notice fitted to the agent and a shortened search term.
 */
#include "guide/GuideTexts.h"

#include "core/AgentTraits.h"
#include "platform/base/Literals.h"

namespace orvelin::GuideTexts {

QString notYetBroadcasted(const AgentTraits &agent)
{
    constexpr auto kCountry = " Lietuvoje."_L1;
    QString text = qtTrId("epg.showNotYetBroadcasted");
    // A translation without this phrase is left as it is.
    if (const qsizetype at = text.indexOf(kCountry); at >= 0 && !agent.offersTimeShift)
        text.replace(at, kCountry.size(), u'.');
    return text;
}

QString searchTextFor(const QString &title)
{
    constexpr int kLength = 20;
    return title.left(kLength);
}

} // namespace orvelin::GuideTexts
