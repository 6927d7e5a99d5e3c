/*
 * Walks a position through a sorted list of numbers, where -1 means that none is highlighted;
 * single steps move by position, row steps by the number's value.
 */
#include "channels/lists/ShortcutCursor.h"

#include "channels/model/ChannelLineUp.h"

namespace orvelin {

void ShortcutCursor::setNumbers(const QList<int> &numbers)
{
    m_numbers = numbers;
    m_position = -1;
}

std::optional<int> ShortcutCursor::number() const
{
    return m_position >= 0 ? std::optional(m_numbers.at(m_position)) : std::nullopt;
}

void ShortcutCursor::step(int distance)
{
    const qsizetype count = m_numbers.size();
    if (count == 0)
        return;
    if (m_position < 0)
        m_position = distance > 0 ? 0 : count - 1;
    else if (qAbs(distance) == 1)
        m_position = (m_position + distance + count) % count;
    else
        stepByRow(distance);
}

void ShortcutCursor::stepByRow(int distance)
{
    constexpr int kRow = ChannelLineUp::kGroupSize;
    // With 10 to 23 offered, a row down from 17 gives 27, which shares the last number's row and
    // so becomes 23.
    int target = m_numbers.at(m_position) + distance;
    if (target / kRow == m_numbers.last() / kRow)
        target = qMin(target, m_numbers.last());

    // Upwards this jumps over one gap; downwards it finds the number that the step began on.
    if (!offers(target))
        target -= kRow;
    if (offers(target))
        jumpTo(target);
}

} // namespace orvelin
