#include "platform/ui/CursorStack.h"

#include <QCursor>
#include <QGuiApplication>

namespace orvelin {

CursorStack::~CursorStack()
{
    m_cursors.clear();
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
    std::erase_if(m_cursors, [id](const auto &cursor) { return cursor.first == id; });
    apply();
}

void CursorStack::setBusyCursor()
{
    if (!m_busyId)
        m_busyId = push(Qt::BusyCursor);
}

void CursorStack::removeBusyCursor()
{
    remove(std::exchange(m_busyId, 0));
}

void CursorStack::apply()
{
    const bool wasOverriding = std::exchange(m_overriding, !m_cursors.empty());
    if (m_overriding && wasOverriding)
        QGuiApplication::changeOverrideCursor(m_cursors.back().second);
    else if (m_overriding)
        QGuiApplication::setOverrideCursor(m_cursors.back().second);
    else if (wasOverriding)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace orvelin
