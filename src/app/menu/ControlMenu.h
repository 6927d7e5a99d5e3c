#pragma once

#include "core/GlobalConsts.h"
#include "core/JexCanvas.h"
#include "platform/ui/Key.h"

#include <QPointer>

#include <functional>

class QVBoxLayout;

namespace orvelin {

class CheckBox;
class ControlMenuHint;
class KeyEvent;
class Label;
class PopUpStack;
class TwoLabelButton;

/// The window of one menu: a title, a column of items with hotkeys and, for the main menu, the row
/// of start-up options. It is filled, shown once, and takes itself off the stage when it closes.
class ControlMenu final : public JexCanvas
{
    Q_OBJECT

public:
    static constexpr auto JUMP_CUSTOM_COUNTER = "jumpCustomCounter"_L1;

    /// `position` counts the items from 0; `value` is that of the item's spinner.
    using Action = std::function<void(int position, int value)>;

    struct Item
    {
        /// A text key or a ready text.
        QString label;
        Action action;
        bool closeMenu = true;
        Key keyCode = Key::None;
        bool enabled = true;
    };

    /// Opens an empty window. Actions run a moment after their choice, also when that has closed
    /// the window, unless `actionOwner` has gone.
    static ControlMenu *get(PopUpStack &popUps, QObject *actionOwner);
    ~ControlMenu() override;

    void setTitleLocalized(const QString &key);
    void addMenuItem(const Item &item);
    /// An item with a number from 1 to 99 that Left and Right change.
    void addMenuItemSpinner(const Item &item, const QString &suffixKey, int value);

    /// The last item added is the one that closes.
    void showMenu(int preselected = 0);
    void showMainMenu(int preselected, bool showHint, int startupOption);

    /// Centres the window, and puts the hint above it.
    void positionControMenu();
    /// Goes to the first enabled item.
    void focusMenu();
    void CloseMenu();

    QList<TwoLabelButton *> items() const { return m_items; }

signals:
    /// The show effect has ended.
    void shown();
    /// With the start-up option as the user left it; `STARTUP_NOT_SET` from a submenu.
    void closed(int startupOption);

private:
    ControlMenu(PopUpStack &popUps, QObject *actionOwner);

    void buildOptionRow();
    TwoLabelButton *addButton(const Item &item, int height);
    void selectMenuItem(TwoLabelButton *item);
    void selectButton(int direction);
    void selectOption(int option);
    void focusOption(int option);
    void pressItem(TwoLabelButton *item);
    void onKeyDown(KeyEvent &event);
    void onKeyUp(KeyEvent &event);
    void onOptionKeyDown(KeyEvent &event, int index);

    PopUpStack &m_popUps;
    QPointer<QObject> m_actionOwner;
    QVBoxLayout *m_itemColumn = nullptr;
    Label *m_lTitle = nullptr;
    QList<TwoLabelButton *> m_items;
    TwoLabelButton *m_selectedItem = nullptr;
    int m_spinnerLabelWidth = 0;

    /// By the start-up option that each stands for. Empty in a submenu.
    QMap<int, CheckBox *> m_options;
    int m_startupOption = GlobalConsts::STARTUP_NOT_SET;
    QPointer<ControlMenuHint> m_hint;
};

} // namespace orvelin
