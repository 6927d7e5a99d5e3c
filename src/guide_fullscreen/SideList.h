#pragma once

#include "guide_fullscreen/GuideParts.h"

namespace orvelin {

class GuideList;
class KeyEvent;
class ToolRow;

/// The now-on, search, bookmark or history list: its keys and clicks, and the steps of a refill.
class SideList final : public QObject
{
    Q_OBJECT

public:
    struct Setup
    {
        GuideList *area;
        QAbstractItemModel *model;
        /// Taken over by the list.
        RowRenderer *renderer;
        /// Reached by Up from the first row.
        ToolRow *tools = nullptr;
        /// Whether Enter may be held, which raises rowHeld().
        bool holdable = false;
    };

    SideList(GuideParts &parts, const Setup &setup);

    int selectedIndex() const;
    /// Selects the row, or the first when there is no such row, and remembers it for a refill.
    void select(int index);
    int rememberedIndex() const { return m_rememberedIndex; }
    void forgetSelection() { m_rememberedIndex = 0; }

    /// Makes the guide busy and hides the rows that are about to be replaced.
    void beginFill(BusyState::Splash splash = BusyState::Splash::Modeless);
    /// Shows the rows again and ends the busy state that beginFill() began, if it has.
    void endFill();
    /// Takes the focus if its page is the one shown.
    void focus();

signals:
    void rowOpened(int index);
    void rowHeld();

private:
    bool listKeyDownHandler(KeyEvent &event);
    void listKeyUpHandler(KeyEvent &event);
    void open();
    void onFocusChanged(QWidget *focus);

    GuideParts &m_parts;
    const Setup m_setup;
    Timer m_holdTimer;
    int m_rememberedIndex = 0;
    bool m_filling = false;
    /// The Enter that is down has already done its work by being held.
    bool m_wasHeld = false;
};

} // namespace orvelin
