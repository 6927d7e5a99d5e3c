#pragma once

#include "controls/InfoList.h"

namespace orvelin {

/// One of the guide's seven lists in its frame. It keeps the selection in the middle, unless the
/// pointer made it.
class GuideList final : public QWidget
{
    Q_OBJECT

public:
    enum class Frame {
        /// The focus ring is on another area.
        Plain,
        Active,
        /// The focus is on the tools above the list.
        Inactive,
    };

    GuideList(const QString &name, QWidget *parent);

    InfoList &list() const { return *m_list; }
    int selectedIndex() const { return m_list->selectedIndex(); }
    /// -1 for none. Also centres it.
    void select(int index);
    void centre();

    /// Also tells the rows whether their list is the focused one.
    void setFrame(Frame frame);
    Frame frame() const { return m_frame; }
    /// Scrolls to a selection that is far away, rather than jumping there.
    void setGlides(bool glides) { m_glides = glides; }
    /// Rows stay where they are while the list gives up this much of its height to a neighbour.
    void setHeightLent(int height) { m_heightLent = height; }

signals:
    /// The user has selected another row.
    void selectionMoved(int index, bool byPointer);
    /// A first tap on a row only selects it; `wasSelected` marks the tap that opens it.
    void rowClicked(int index, bool wasSelected);
    /// The pointer was pressed, or its wheel turned, over the list.
    void pointedAt();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void onChange(int index);
    void glideToSelection();
    void keepSelectionInSight();

    InfoList *m_list;
    Frame m_frame = Frame::Plain;
    bool m_glides = false;
    int m_heightLent = 0;
    bool m_itemMouseClicked = false;
    bool m_pressedOnSelection = false;
};

} // namespace orvelin
