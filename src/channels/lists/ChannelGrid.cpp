/*
 * Fills its own line-up with copies and gives the cursor the shortcut numbers that can be chosen.
 * Cursor moves end in followCursor(), which turns the number back into a channel ID and lights
 * that cell. Because the highlight is remembered by ID, a refill finds it again under a new
 * number.
 */
#include "channels/lists/ChannelGrid.h"

namespace orvelin {

void ChannelGrid::fill(const QList<ChannelButton> &channels, int rows,
                       ChannelButton::BadgePosition badgePosition)
{
    QList<ChannelButton> copies;
    QList<int> numbers;
    for (const ChannelButton &channel : channels) {
        // Stopping here relies on channels that come in ascending order of group.
        if (channel.groupID > rows)
            break;
        ChannelButton &copy = copies.emplace_back(channel.clone());
        copy.showNumber = channel.channelEnabled && !channel.isPreview;
        copy.shortcutNumberPosition = badgePosition;
        if (copy.showNumber)
            numbers.append(copy.shortcutNumber);
    }
    m_cells.setChannels(copies);
    m_cursor.setNumbers(numbers);
    // Must follow both calls above, as it looks the channel up in the new cells and its number in
    // the new cursor.
    highlight(m_highlightedID);
}

int ChannelGrid::lastActiveRow(const QList<ChannelButton> &channels)
{
    int row = 0;
    for (const ChannelButton &channel : channels)
        row = channel.channelEnabled ? channel.groupID : row;
    return row;
}

int ChannelGrid::highlightedRow() const
{
    return m_cursor.number().value_or(0) / ChannelLineUp::kGroupSize;
}

void ChannelGrid::highlight(int channelID)
{
    const ChannelButton *cell = m_cells.find(channelID);
    m_cursor.jumpTo(cell ? cell->shortcutNumber : -1);
    followCursor();
}

void ChannelGrid::step(int distance)
{
    m_cursor.step(distance);
    followCursor();
}

void ChannelGrid::setBlinking(bool blinking)
{
    light(true);
    if (blinking)
        m_blinkTimer.start();
    else
        m_blinkTimer.stop();
}

void ChannelGrid::followCursor()
{
    // Has to run while m_highlightedID still names the old cell, which would otherwise stay lit.
    light(false);
    const std::optional<int> number = m_cursor.number();
    // Relies on numbers without holes: the first shortcut is at index 0, the next at 1.
    m_highlightedID =
        number ? m_cells.channels().at(*number - ChannelLineUp::kFirstShortcut).channelID : 0;
    // A fresh highlight stays lit for a whole period.
    setBlinking(m_blinkTimer.isActive());
}

void ChannelGrid::light(bool lit)
{
    m_lit = lit;
    m_cells.change(m_highlightedID, [lit](ChannelButton &cell) { cell.selected = lit; });
}

} // namespace orvelin
