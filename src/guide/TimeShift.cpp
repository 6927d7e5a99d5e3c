/*
 * Adds a fixed number of minutes to the server clock and to broadcast starts while the shift is
 * on.
 */
#include "guide/TimeShift.h"

#include "core/PlayerSettingsVO.h"

namespace orvelin {

TimeShift::TimeShift(const PlayerSettingsVO &settings)
    : m_settings(settings)
{}

void TimeShift::setOn(bool on)
{
    m_on = on;
    // A copy: a later change of the setting counts from the next setOn().
    m_minutes = on ? m_settings.epgTimeDeltaMins : 0;
}

QDateTime TimeShift::now() const
{
    return m_settings.serverTime().addSecs(60LL * m_minutes);
}

QDateTime TimeShift::displayStart(const QDateTime &start) const
{
    return m_settings.liveByLocation_ || m_minutes == 0 ? start : start.addSecs(60LL * m_minutes);
}

} // namespace orvelin
