#pragma once

#include <QDateTime>

namespace orvelin {

class PlayerSettingsVO;

/// A guide's times in the viewer's time zone instead of the broadcaster's. Rows keep their
/// broadcast start; whoever shows one asks displayStart().
class TimeShift final
{
public:
    explicit TimeShift(const PlayerSettingsVO &settings);

    bool isOn() const { return m_on; }
    /// Takes the minutes from the settings.
    void setOn(bool on);
    /// 0 while off.
    int minutes() const { return m_minutes; }

    /// What the guide's clock shows.
    QDateTime now() const;
    /// Not shifted under live-by-location, where the broadcast itself is delayed instead.
    QDateTime displayStart(const QDateTime &start) const;

private:
    const PlayerSettingsVO &m_settings;
    bool m_on = false;
    int m_minutes = 0;
};

} // namespace orvelin
