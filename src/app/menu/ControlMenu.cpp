#include "app/menu/ControlMenu.h"

#include "app/menu/ControlMenuHint.h"
#include "controls/CheckBox.h"
#include "controls/FormKeys.h"
#include "controls/TwoLabelButton.h"
#include "core/funcs/Wording.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUpStack.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

#include <algorithm>

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr int kWidth = 540;
constexpr int kColumnWidth = 410;
constexpr int kItemWidth = 390;
constexpr int kItemHeight = 34;
constexpr int kTitleHeight = 35;
constexpr int kTitleMargins = 10;
constexpr int kGapAboveCloseItem = 4;
constexpr int kBottomMargin = 2;
constexpr int kOptionRowHeight = 40;
constexpr int kDropBelowHint = 10;

constexpr auto kActionDelay = 100ms;
constexpr auto kFlashDuration = 50ms;

constexpr int DIR_NEXT = 1;
constexpr int DIR_PREV = -1;

struct StartupOption
{
    int value;
    const char *label;
};

constexpr StartupOption kStartupOptions[] = {
    {STARTUP_SHOW_MENU, QT_TRID_NOOP("dmenu.startup.menu")},
    {STARTUP_SHOW_CHANNELS, QT_TRID_NOOP("dmenu.startup.channels")},
    {STARTUP_SHOW_NONE, QT_TRID_NOOP("dmenu.startup.none")},
};

int wrapped(qsizetype index, qsizetype count)
{
    return int((index + count) % count);
}

} // namespace

ControlMenu *ControlMenu::get(PopUpStack &popUps, QObject *actionOwner)
{
    auto *menu = new ControlMenu(popUps, actionOwner);
    popUps.add(menu, Modality::Modal);
    Effects::fadeIn(menu, [menu] { emit menu->shown(); });
    return menu;
}

ControlMenu::ControlMenu(PopUpStack &popUps, QObject *actionOwner)
    : m_popUps(popUps)
    , m_actionOwner(actionOwner)
    , m_lTitle(new Label({}, "controlMenuTitle"))
{
    auto *vbMenuItems = new QWidget;
    Style::setName(vbMenuItems, "controlMenuBackground");
    vbMenuItems->setFixedWidth(kColumnWidth);
    m_itemColumn = new QVBoxLayout(vbMenuItems);
    const int side = (kColumnWidth - kItemWidth) / 2;
    m_itemColumn->setContentsMargins(side, 0, side, kTitleMargins + kBottomMargin);
    m_itemColumn->setSpacing(0);
    m_itemColumn->addWidget(m_lTitle);
    m_lTitle->setFixedHeight(kTitleHeight);
    m_lTitle->hide();

    auto *vbMain = new QVBoxLayout(this);
    vbMain->setContentsMargins({});
    vbMain->setSpacing(0);
    vbMain->addWidget(vbMenuItems, 1, Qt::AlignHCenter);

    Keys::onDown(this, this, &ControlMenu::onKeyDown);
    Keys::onUp(this, this, &ControlMenu::onKeyUp);
}

ControlMenu::~ControlMenu()
{
    if (m_hint)
        m_hint->deleteLater();
}

void ControlMenu::setTitleLocalized(const QString &key)
{
    m_lTitle->setText(GlobalFuncs::localizeString(key).toUpper());
    m_lTitle->setVisible(!key.isEmpty());
}

void ControlMenu::addMenuItem(const Item &item)
{
    addButton(item, kItemHeight);
}

void ControlMenu::addMenuItemSpinner(const Item &item, const QString &suffixKey, int value)
{
    TwoLabelButton *button = addButton(item, kItemHeight + 1);
    button->setSpinner({.value = std::clamp(value, 1, 99),
                        .minValue = 1,
                        .maxValue = 99,
                        .stepSize = 1,
                        .suffixText = GlobalFuncs::localizeString(suffixKey)});
    const int labelWidth = fontMetrics().horizontalAdvance(button->text());
    m_spinnerLabelWidth = std::max(m_spinnerLabelWidth, int(labelWidth * 1.6) + 5);
}

TwoLabelButton *ControlMenu::addButton(const Item &item, int height)
{
    auto *button = new TwoLabelButton(GlobalFuncs::localizeString(item.label));
    button->setKeyCode(item.keyCode);
    button->setFixedSize(kItemWidth, height);
    button->setEnabled(item.enabled);
    button->setBtnIndex(int(m_items.size()));
    m_items.append(button);
    m_itemColumn->addWidget(button);
    button->show();

    connect(button, &TwoLabelButton::clicked, this, [this, button, item] {
        selectMenuItem(button);
        if (item.action && m_actionOwner) {
            Timer::singleShot(kActionDelay, m_actionOwner,
                              std::bind_front(item.action, button->btnIndex(), button->value()));
        }
        if (item.closeMenu)
            CloseMenu();
    });
    return button;
}

void ControlMenu::showMenu(int preselected)
{
    if (!m_items.isEmpty()) {
        m_itemColumn->insertSpacing(m_itemColumn->count() - 1, kGapAboveCloseItem);
        // The window's layout keeps the column's former height until the column says otherwise.
        m_itemColumn->parentWidget()->updateGeometry();
    }
    for (TwoLabelButton *item : std::as_const(m_items)) {
        if (item->value() != TwoLabelButton::kNoValue)
            item->setLeftLabelWidth(m_spinnerLabelWidth);
    }
    resize(kWidth, layout()->sizeHint().height());
    m_popUps.bringToFront(this);
    positionControMenu();
    Focus::showIndicator();

    TwoLabelButton *item = m_items.value(preselected);
    if (item && item->isEnabled())
        selectMenuItem(item);
    else
        focusMenu();
    if (!Focus::isWithin(this) || Focus::current() == this)
        CloseMenu();
}

void ControlMenu::showMainMenu(int preselected, bool showHint, int startupOption)
{
    buildOptionRow();
    if (m_options.contains(startupOption))
        selectOption(startupOption);
    if (showHint)
        m_hint = m_popUps.create<ControlMenuHint>(Modality::Modeless);
    showMenu(preselected);
}

void ControlMenu::buildOptionRow()
{
    auto *row = new QWidget;
    Style::setName(row, "controlMenuHint");
    row->setFixedHeight(kOptionRowHeight);
    auto *options = new QHBoxLayout(row);
    options->setContentsMargins(10, 0, 10, 0);
    options->setSpacing(20);
    options->addStretch();
    options->addWidget(new Label(qtTrId("dmenu.startup"), "controlMenuStartTitle"));

    for (int index = 0; index < std::ssize(kStartupOptions); ++index) {
        const int value = kStartupOptions[index].value;
        auto *box = new CheckBox(qtTrId(kStartupOptions[index].label));
        Style::setName(box, "menuCheckBox");
        options->addWidget(box);
        m_options.insert(value, box);
        connect(box, &CheckBox::clicked, this, [this, value] { focusOption(value); });
        Keys::onDown(box, this, [this, index](KeyEvent &event) { onOptionKeyDown(event, index); });
    }
    options->addStretch();
    layout()->addWidget(row);
    row->show();
}

void ControlMenu::positionControMenu()
{
    positionScreenToCenter();
    if (!m_hint)
        return;
    move(x(), y() + kDropBelowHint);
    m_popUps.bringToFront(m_hint);
    m_hint->positionScreenToCenter();
    m_hint->move(m_hint->x(), y() - m_hint->height());
}

void ControlMenu::focusMenu()
{
    const auto first = std::ranges::find_if(m_items, &QWidget::isEnabled);
    if (first != m_items.end())
        selectMenuItem(*first);
}

void ControlMenu::CloseMenu()
{
    if (!m_popUps.contains(this))
        return;
    m_popUps.remove(m_hint);
    m_popUps.remove(this);
    emit closed(m_startupOption);
}

void ControlMenu::selectMenuItem(TwoLabelButton *item)
{
    if (m_selectedItem)
        m_selectedItem->setChecked(false);
    m_selectedItem = item;
    item->setChecked(true);
    Focus::set(item);
}

void ControlMenu::selectButton(int direction)
{
    QList<QWidget *> stops;
    std::ranges::copy_if(m_items, std::back_inserter(stops), &QWidget::isEnabled);
    if (CheckBox *option = m_options.value(m_startupOption))
        stops.append(option);
    if (stops.isEmpty())
        return;

    qsizetype from = stops.indexOf(Focus::current());
    if (from < 0)
        from = stops.indexOf(m_selectedItem);
    QWidget *next = stops[wrapped(std::max<qsizetype>(from, 0) + direction, stops.size())];
    if (auto *item = qobject_cast<TwoLabelButton *>(next))
        selectMenuItem(item);
    else
        focusOption(m_startupOption);
}

void ControlMenu::selectOption(int option)
{
    m_startupOption = option;
    for (const auto &[value, box] : m_options.asKeyValueRange())
        box->setSelected(value == option);
}

void ControlMenu::focusOption(int option)
{
    selectOption(option);
    if (m_selectedItem)
        m_selectedItem->setChecked(false);
    Focus::set(m_options[option]);
    Focus::showIndicator();
}

void ControlMenu::pressItem(TwoLabelButton *item)
{
    item->setIsKeyDown(true);
    Timer::singleShot(kFlashDuration, item, [item] { item->setIsKeyDown(false); });
    item->click();
}

void ControlMenu::onKeyDown(KeyEvent &event)
{
    if (event.key() == Key::Up || event.key() == Key::Down)
        selectButton(event.key() == Key::Up ? DIR_PREV : DIR_NEXT);
    else if (event.key() == Key::Tab)
        event.preventDefault();
}

void ControlMenu::onKeyUp(KeyEvent &event)
{
    event.consume();
    const Key key = event.key();
    if (event.wasPressedElsewhere() || key == Key::None)
        return;

    if (FormKeys::isCloseKey(key) || key == Key::M)
        return CloseMenu();
    if (key == Key::Enter && m_selectedItem)
        return pressItem(m_selectedItem);
    const auto item = std::ranges::find(m_items, key, &TwoLabelButton::keyCode);
    if (item != m_items.end())
        pressItem(*item);
}

void ControlMenu::onOptionKeyDown(KeyEvent &event, int index)
{
    const Key key = event.key();
    if (key != Key::Left && key != Key::Right && key != Key::Enter && key != Key::Space)
        return;
    event.consume();
    const int step = key == Key::Right ? DIR_NEXT : key == Key::Left ? DIR_PREV : 0;
    focusOption(kStartupOptions[wrapped(index + step, std::ssize(kStartupOptions))].value);
}

} // namespace orvelin
