#pragma once

#include "channels/lists/ShortcutCursor.h"
#include "channels/model/ChannelLineUp.h"
#include "platform/base/Timer.h"

namespace orvelin {

/// What the web channel list shows: copies of the channels, so that its highlight leaves the
/// model's selection and the bar alone, and that highlight with its blink.
class ChannelGrid final
{
public:
    /// The item model. A copy's `showNumber` says that it can be chosen, its `selected` that it is
    /// lit.
    ChannelLineUp &cells() { return m_cells; }

    /// Copies the first `rows` groups. The highlight stays with its channel.
    void fill(const QList<ChannelButton> &channels, int rows,
              ChannelButton::BadgePosition badgePosition);
    /// Previews count as active; 0 when there is none.
    int lastActiveRow() const { return lastActiveRow(m_cells.channels()); }
    static int lastActiveRow(const QList<ChannelButton> &channels);
    bool offers(int shortcutNumber) const { return m_cursor.offers(shortcutNumber); }

    /// Both are 0 while nothing is highlighted.
    int highlightedID() const { return m_highlightedID; }
    int highlightedRow() const;
    /// Nothing is highlighted after a channel that cannot be chosen.
    void highlight(int channelID);
    void step(int distance);

    /// Lights the highlight, and keeps it lit while off.
    void setBlinking(bool blinking);

private:
    void followCursor();
    void light(bool lit);

    ChannelLineUp m_cells;
    ShortcutCursor m_cursor;
    int m_highlightedID = 0;
    bool m_lit = false;
    Timer m_blinkTimer{Timer::Repeating, 500ms, [this] { light(!m_lit); }};
};

} // namespace orvelin
