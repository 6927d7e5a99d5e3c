/*
 * A dialog for choosing the interface's style and, with the classic style, its colour theme. The
 * constructor builds the rows and connects them; setParams must follow before the dialog is used,
 * since it supplies the earlier choices that the end result is compared with. A change of style
 * shows or hides the theme row. The button and the Enter key both lead to finish, which closes the
 * dialog and reports the choice by one of two signals, depending on whether a restart is needed.
 */
#include "app/windows/NewInterfaceDialog.h"

#include "controls/JexRadioButton.h"
#include "core/GlobalConsts.h"
#include "core/PopUpUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr QSize kSize{600, 220};
constexpr QSize kButtonSize{120, 30};
constexpr int kCaptionWidth = 120;
// Three choices with their gaps take 3 * (130 + 20) = 450, and with the caption 570, which fits
// between the column's margins in a width of 600.
constexpr int kChoiceWidth = 130;
/// The focus mark of a compact radio button reaches beyond it.
constexpr int kChoiceGap = 20;
constexpr int kRowHeight = 30;
constexpr int kMessageHeight = 60;
constexpr int kPadding = 9;

} // namespace

NewInterfaceDialog::NewInterfaceDialog()
{
    Style::setName(this, "twMsgScreen");
    resize(kSize);
    setTitle(qtTrId("nid.title"));

    m_rbgGUIStyle.add(GUI_STYLE_WEB, qtTrId("nid.style.classic"));
    m_rbgGUIStyle.add(GUI_STYLE_STB, qtTrId("nid.style.modern"));
    m_rbgGUIStyle.add(GUI_STYLE_STB_TOUCH, qtTrId("nid.style.touch"));
    m_rbgColorTheme.add(COLOR_THEME_DARK, qtTrId("nid.theme.dark"));
    m_rbgColorTheme.add(COLOR_THEME_LIGHT, qtTrId("nid.theme.light"));
    // The group must have its buttons by now, as makeRow lays out those it finds. The row is kept
    // in a member because it is shown and hidden later.
    m_boxColorTheme = makeRow(qtTrId("nid.theme"), m_rbgColorTheme);

    auto *ta = new Label(qtTrId("nid.message"), "roundedCorners");
    ta->setWordWrap(true);
    ta->setFixedHeight(kMessageHeight);
    ta->setMargin(kPadding);
    auto *btnClose = new Button(u"OK"_s, "blueButton");
    btnClose->setFixedSize(kButtonSize);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(kPadding, 15, kPadding, 10);
    column->setSpacing(2);
    column->addWidget(makeRow(qtTrId("nid.style"), m_rbgGUIStyle));
    column->addWidget(m_boxColorTheme);
    column->addWidget(ta);
    column->addStretch();
    column->addWidget(btnClose, 0, Qt::AlignHCenter);

    connect(&m_rbgGUIStyle, &RadioButtonGroup::change, this, &NewInterfaceDialog::updateThemeRow);
    connect(btnClose, &Button::clicked, this, &NewInterfaceDialog::finish);
    Keys::onDown(this, this, &NewInterfaceDialog::onKeyDown);
    Keys::onUp(this, this, &NewInterfaceDialog::onKeyUp);
}

void NewInterfaceDialog::setParams(int previousStyle, int styleToSelect, int colorTheme)
{
    // finish compares the new choice with these two to tell whether a restart is needed.
    m_previousStyle = previousStyle;
    m_previousTheme = colorTheme;
    m_rbgGUIStyle.setSelectedValue(styleToSelect);
    m_rbgColorTheme.setSelectedValue(colorTheme);
    // Set at once, without the fade that a later change of style gets.
    m_boxColorTheme->setVisible(styleToSelect == GUI_STYLE_WEB);
    followStageResizes();
    focusControls();
    Focus::showIndicator();
}

void NewInterfaceDialog::focusControls()
{
    // The selected button has the focus to begin with, so the selection is set before this is
    // called. Without a selection the first button takes it.
    Focus::set(m_rbgGUIStyle.selection() ? m_rbgGUIStyle.selection() : m_rbgGUIStyle.buttons()[0]);
}

QWidget *NewInterfaceDialog::makeRow(const QString &caption, const RadioButtonGroup &choices)
{
    auto *row = new QWidget;
    row->setFixedHeight(kRowHeight);
    QSizePolicy policy = row->sizePolicy();
    // A hidden row keeps its height, so the message and the button do not move when the theme row
    // goes.
    policy.setRetainSizeWhenHidden(true);
    row->setSizePolicy(policy);

    auto *label = new Label(caption, "defaultSetsAndSubs");
    // The padding is taken off because the layout's left margin adds it again: 9 + 111 puts the
    // first choice at 120 in both rows.
    label->setFixedWidth(kCaptionWidth - kPadding);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(kPadding, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(label);
    for (JexRadioButton *choice : choices.buttons()) {
        choice->setCompact(true);
        choice->setFixedWidth(kChoiceWidth);
        layout->addWidget(choice);
        layout->addSpacing(kChoiceGap);
    }
    layout->addStretch();
    return row;
}

void NewInterfaceDialog::updateThemeRow()
{
    // With no style selected this is false, so the themes are not offered.
    const bool classic = m_rbgGUIStyle.selectedValue() == GUI_STYLE_WEB;
    // Out of the focus order at once, although it takes a moment to fade.
    m_boxColorTheme->setEnabled(classic);
    // A row that is already hidden is not faded out again, as when the choice goes from modern to
    // touch.
    if (classic)
        Effects::fadeIn(m_boxColorTheme);
    else if (m_boxColorTheme->isVisible())
        Effects::fadeOut(m_boxColorTheme);
}

void NewInterfaceDialog::onKeyDown(KeyEvent &event)
{
    const Key key = event.key();
    if (!isArrow(key))
        return;
    // Consumed before the test for sideways moves, so an arrow key goes no further even when the
    // focus stays where it is.
    event.consume();
    const bool sideways = key == Key::Left || key == Key::Right;
    if (sideways && qobject_cast<JexRadioButton *>(event.target()))
        return; // The choice has moved within its group.
    if (key == Key::Left || key == Key::Up)
        Focus::previous();
    else
        Focus::next();
}

void NewInterfaceDialog::onKeyUp(KeyEvent &event)
{
    event.consume();
    // Acts on release, and only if the key also went down here. Otherwise letting go of an Enter
    // pressed before could close the dialog at once.
    if (event.key() == Key::Enter && !event.wasPressedElsewhere())
        finish();
}

void NewInterfaceDialog::finish()
{
    // Read before the dialog is removed. Without a selection the earlier style stands, and the
    // theme falls back to dark.
    const NewInterfaceDialogCloseEvent choice{
        m_rbgGUIStyle.selectedValue().value_or(m_previousStyle),
        m_rbgColorTheme.selectedValue().value_or(COLOR_THEME_DARK)};
    // Modern and touch share one layout, so going from one to the other is no change of layout.
    // The choice that is sent still tells them apart.
    const int layout = choice.GUIStyle == GUI_STYLE_WEB ? GUI_STYLE_WEB : GUI_STYLE_STB;
    // Of the themes only a turn to light in the classic layout asks for a restart; from light to
    // dark the dialog just closes with the choice.
    const bool turnsLight = layout == GUI_STYLE_WEB && choice.colorTheme == COLOR_THEME_LIGHT
                            && m_previousTheme != COLOR_THEME_LIGHT;

    // The dialog is taken down first, so whoever receives the signal finds it already gone.
    PopUpUtils::removePopUp(this);
    if (layout != m_previousStyle || turnsLight)
        emit restartPlayer(choice);
    else
        emit closeDialog(choice);
}

} // namespace orvelin
