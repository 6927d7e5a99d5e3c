/*
 * Shows the newest shape held here through a single entry on Qt's own stack of override cursors.
 * Changes to the shapes or the rest go through apply, which compares the state wanted with the one
 * last set.
 */
#include "platform/ui/CursorStack.h"

#include <QCursor>
#include <QGuiApplication>

namespace orvelin {

CursorStack::~CursorStack()
{
    // With no shape and no rest left, apply takes back the override if one is set.
    m_cursors.clear();
    m_resting = false;
    apply();
}

CursorStack::Id CursorStack::push(Qt::CursorShape shape)
{
    m_cursors.emplace_back(++m_lastId, shape);
    apply();
    return m_lastId;
}

void CursorStack::remove(Id id)
{
    // Each change of the shown shape goes to every window, so nothing is sent where nothing went.
    if (std::erase_if(m_cursors, [id](const auto &cursor) { return cursor.first == id; }) > 0)
        apply();
}

void CursorStack::setResting(bool resting)
{
    if (std::exchange(m_resting, resting) != resting)
        apply();
}

void CursorStack::setBusyCursor()
{
    if (!m_busyId)
        m_busyId = push(Qt::BusyCursor);
}

void CursorStack::removeBusyCursor()
{
    // Without a busy cursor the id is 0, which remove ignores because ids start at 1.
    remove(std::exchange(m_busyId, 0));
}

void CursorStack::apply()
{
    const Qt::CursorShape shape = m_cursors.empty() ? Qt::BlankCursor : m_cursors.back().second;
    // Keeps set and restore balanced: a first push sets, a second changes, removing one changes
    // again and removing the other restores, unless the pointer rests.
    const bool wasOverriding = std::exchange(m_overriding, !m_cursors.empty() || m_resting);
    if (m_overriding && wasOverriding)
        QGuiApplication::changeOverrideCursor(shape);
    else if (m_overriding)
        QGuiApplication::setOverrideCursor(shape);
    else if (wasOverriding)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace orvelin
