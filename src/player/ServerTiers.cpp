/*
 * Assigns a recording to one of three server tiers by its age and steps through the servers of the
 * loaded tier on each swap. load has to come before swap, as the server names are empty until
 * then.
 */
#include "player/ServerTiers.h"

#include "core/PlayerSettingsVO.h"
#include "core/funcs/Dates.h"

#include <utility>

namespace orvelin {

using GlobalFuncs::dateToInt;

ServerTiers::ServerTiers(const PlayerSettingsVO &settings)
    : m_tiers{{{settings.resourceServer1_1, settings.resourceServer1_2,
                settings.resourceServer1_S1},
               {settings.resourceServer3, settings.resourceServer4, settings.resourceServer2_S1},
               {settings.resourceServer5, settings.resourceServer6, {}}}}
    , m_tier1Days(settings.tier1Days)
    , m_tier2Days(settings.tier2Days)
{}

int ServerTiers::tierFor(const QString &fileName, QDate today) const
{
    // The name carries month and day but no year. On 10 January 2024 a name beginning with 1231
    // first gives 20241231, which lies in the future, so a year comes off and leaves 20231231.
    constexpr int kYear = 10000;
    int date = today.year() * kYear + fileName.left(4).toInt();
    if (date > dateToInt(today))
        date -= kYear;

    if (date >= dateToInt(today.addDays(-qint64(m_tier1Days))))
        return SERVER_SET_PRIM;
    if (date >= dateToInt(today.addDays(-qint64(m_tier2Days))))
        return SERVER_SET_ARCH_1;
    return SERVER_SET_ARCH_2;
}

void ServerTiers::load(int tier)
{
    m_serverSet = tier;
    m_resourceNum = RESOURCE_NUM_1;
    // Tiers count from 1 and the array from 0; at() throws for a tier outside 1 to 3.
    m_loaded = m_tiers.at(tier - 1);
    m_inUse = m_loaded.main;
    m_other = m_loaded.alternative;
}

void ServerTiers::swap()
{
    const bool leavesFirstHalf = m_resourceNum == RESOURCE_NUM_1;
    m_resourceNum = leavesFirstHalf ? RESOURCE_NUM_2 : RESOURCE_NUM_1;
    // With main M, alternative A and supplementary S, the first call replaces M by S and then
    // swaps, so A is in use and S waits. The second call puts S in use, and the third replaces S
    // by M in the same way.
    if (leavesFirstHalf && !m_loaded.supplementary.isEmpty())
        m_inUse = m_inUse == m_loaded.main ? m_loaded.supplementary : m_loaded.main;
    std::swap(m_inUse, m_other);
}

} // namespace orvelin
