/*
 * Builds a number from two digit keys kept in two fields, where 0 means empty, until the timer or
 * a third digit empties them.
 */
#include "channels/lists/ShortcutEntry.h"

#include "channels/model/ChannelLineUp.h"

namespace orvelin {

std::optional<int> ShortcutEntry::type(int digit)
{
    if (!m_window.isActive())
        m_window.start();

    if (m_group == 0) {
        m_group = digit;
    } else if (m_channel == 0) {
        m_channel = digit;
        // 3 and then 7 give 3 * 10 + 7 = 37.
        return m_group * ChannelLineUp::kGroupSize + digit;
    } else {
        m_group = m_channel = 0;
    }
    return std::nullopt;
}

void ShortcutEntry::clear()
{
    m_window.stop();
    m_group = m_channel = 0;
}

} // namespace orvelin
