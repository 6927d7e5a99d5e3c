/*
 * Lays out a text field with its buttons and turns keys into moves between them, the list below
 * and the focus ring. m_controls holds the field first and then each control in the order of the
 * add() calls, and step() walks along it. Each key handler decides whether an event stops here or
 * travels on: a key that is let through unstopped is what takes the user out of the row.
 */
#include "guide_fullscreen/ToolRow.h"

#include "controls/PictureButtons.h"
#include "controls/TextInput.h"
#include "controls/VirtualKeyboard.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "guide/GuideController.h"
#include "guide_fullscreen/widgets/GuideList.h"
#include "platform/base/Texts.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {

namespace {

constexpr QSize kButtonSize(44, 36);
constexpr int kGap = 8;

bool opensMenuOrCloses(Key key)
{
    return key == Key::Search || key == Key::Back || key == Key::M || key == Key::Menu;
}

} // namespace

ToolRow::ToolRow(GuideParts &parts, GuideList &list, const Captions &captions)
    : field(new TextInput(this))
    , keyboardButton(new VirtualKeyboardButton)
    , m_parts(parts)
    , m_list(list)
    , m_captions(captions)
    , m_controls{field}
{
    Style::setName(this, "guideTools");
    Style::set(field, "fontSize", 17);
    field->setFixedHeight(kButtonSize.height());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
    row->addWidget(field, 1);

    // Needs the layout made above, since add() puts the control into layout().
    add(keyboardButton);
    connect(keyboardButton, &Button::clicked, this, &ToolRow::openKeyboard);

    connect(field, &TextInput::change, this, [this] {
        // The key that changes tabs in the other layout.
        if (field->text() == u'\\')
            field->clear();
        emit textChanged();
    });
    Keys::onDown(field, this, &ToolRow::onFieldKeyDown);
    Keys::onUp(this, this, [this](KeyEvent &event) {
        if (m_parts.window.isVisible())
            event.stopImmediatePropagation();
    });
    Texts::follow(this, [this] { field->setPlaceholderText(qtTrId(m_captions.captionID)); });
}

void ToolRow::add(QAbstractButton *control, Manner manner)
{
    // Picture buttons get the full 44 by 36; others, such as a check box with text, are fixed in
    // height only.
    if (qobject_cast<PictureButton *>(control))
        control->setFixedSize(kButtonSize);
    else
        control->setFixedHeight(kButtonSize.height());
    layout()->addWidget(control);
    m_controls.append(control);
    Keys::onDown(control, this,
                 [=, this](KeyEvent &event) { onControlKeyDown(event, control, manner); });
}

void ToolRow::setControlsEnabled(bool enabled)
{
    // Includes the field and the keyboard button, not just the controls added from outside.
    for (QWidget *control : std::as_const(m_controls))
        control->setEnabled(enabled);
}

void ToolRow::onFieldKeyDown(KeyEvent &event)
{
    if (!m_parts.window.isVisible())
        return;
    if (m_parts.busy.isBusy()) {
        event.consume();
        return;
    }
    // The controller sees the key before the row does; what it handles goes no further here.
    if (m_parts.context.controller.processKbEvent(GuideController::MENU_CONTEXT_EPG_SEARCH_TI,
                                                  event))
        return;
    // Has to return before stopPropagation(), or Left could not leave the row from the start of
    // the text.
    if (event.key() == Key::Left && field->isCaretAtStart())
        return;

    event.stopPropagation();
    // In a page Enter executes directly; elsewhere it opens the on-screen keyboard, where a held
    // key must not open it repeatedly.
    if (event.key() == Key::Enter && m_parts.context.core.host.isPage())
        emit executed();
    else if (event.key() == Key::Enter && !event.isAutoRepeat())
        openKeyboard();
    else if (event.key() == Key::Right && field->isCaretAtEnd())
        step(field, 1);
    else if (event.key() == Key::Down)
        m_parts.window.focus(&m_list.list());
}

void ToolRow::onControlKeyDown(KeyEvent &event, QAbstractButton *control, Manner manner)
{
    if (!m_parts.window.isVisible())
        return;
    // Only plain controls are blocked while the guide is busy; a free one still reacts.
    if (m_parts.busy.isBusy() && manner == Manner::Plain) {
        event.consume();
        return;
    }

    // Leaving the switch by break stops the event here, while return lets it travel on. So Left
    // and Right pass on only where step() finds no neighbour, and Up and Space end here without
    // effect.
    switch (event.key()) {
    case Key::Enter:
        if (!event.isAutoRepeat())
            control->click();
        break;
    case Key::Left:
    case Key::Right:
        if (!step(control, event.key() == Key::Left ? -1 : 1))
            return;
        break;
    case Key::Down:
        m_parts.window.focus(&m_list.list());
        break;
    case Key::Up:
    case Key::Space:
        break;
    default:
        if (manner == Manner::Free || opensMenuOrCloses(event.key()))
            return;
    }
    event.stopPropagation();
}

/// False at the end of the row.
bool ToolRow::step(QWidget *from, int direction)
{
    // value() gives null outside the list. With 5 controls, Right from index 4 asks for 5 and Left
    // from index 0 asks for -1, and both return false.
    QWidget *next = m_controls.value(m_controls.indexOf(from) + direction);
    if (next)
        m_parts.window.focus(next);
    return next != nullptr;
}

void ToolRow::openKeyboard()
{
    const char *executeID = m_captions.executeID;
    KeyboardFrame::open<VirtualKeyboard>()->initKeyboard(
        m_parts.context.playerSettings.epgFontSize, field, qtTrId(m_captions.captionID), false, {},
        executeID ? qtTrId(executeID) : QString(), [this] { emit executed(); });
}

} // namespace orvelin
