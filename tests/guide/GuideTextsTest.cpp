/*
 * Checks the not-yet-broadcast notice in Lithuanian for three agents: the first gets the text
 * whole, the other two get it with the closing country name cut off.
 */
#include "guide/GuideTexts.h"

#include "core/AgentTraits.h"
#include "core/GlobalConsts.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"
#include "support/base/Printers.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;

TEST(GuideTexts, OnlyAgentsWithoutTheTimeShiftDropTheCountryFromTheNotice)
{
    Texts::setLocale(u"lt_LT"_s);
    const auto cleanUp = qScopeGuard([] { Texts::setLocale(u"en_US"_s); });
    const QString notice = qtTrId("epg.showNotYetBroadcasted");
    ASSERT_TRUE(notice.endsWith(u" Lietuvoje."_s));
    // The part chopped off includes the notice's own full stop, so one is put back: "… Lietuvoje."
    // ends up as "….".
    const QString withoutCountry = notice.chopped(int(u" Lietuvoje."_s.size())) + u'.';

    const struct
    {
        int agent;
        QString expected;
    } cases[] = {
        {AGENT_RUKSO, notice},
        {AGENT_ISBOR, withoutCountry},
        {AGENT_TAVEM, withoutCountry},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GuideTexts::notYetBroadcasted(AgentTraits::of(c.agent)), c.expected) << c.agent;
}

} // namespace
} // namespace orvelin::test
