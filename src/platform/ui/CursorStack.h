#pragma once

#include <Qt>

#include <utility>
#include <vector>

namespace orvelin {

/// Pointer shapes that override those of the widgets. The newest shows; any can be removed. Below
/// them all lies the rest of an idle pointer, which hides it while no shape of the stack shows: a
/// busy cursor that comes or stays while the pointer rests is seen.
class CursorStack final
{
public:
    /// Never 0, so that 0 can stand for none.
    using Id = int;

    CursorStack() = default;
    ~CursorStack();
    Q_DISABLE_COPY_MOVE(CursorStack)

    /// Qt::BlankCursor hides the pointer.
    Id push(Qt::CursorShape shape);
    /// An id that is not in the stack is ignored.
    void remove(Id id);

    /// The rest is not one of the shapes.
    bool isEmpty() const { return m_cursors.empty(); }

    void setResting(bool resting);
    bool isResting() const { return m_resting; }

    /// There is one busy cursor, however often it is set.
    void setBusyCursor();
    void removeBusyCursor();

private:
    void apply();

    std::vector<std::pair<Id, Qt::CursorShape>> m_cursors;
    Id m_lastId = 0;
    Id m_busyId = 0;
    bool m_resting = false;
    bool m_overriding = false;
};

} // namespace orvelin
