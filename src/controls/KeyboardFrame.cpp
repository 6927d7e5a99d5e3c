/*
 * Builds a keyboard from a layout and turns clicks and key events into edits of a bound text
 * control. Construction makes one button for each cap; bind() then attaches the control, settles
 * the size and sets the focus. Pointer clicks, Enter and Space lead to use(), which hands text
 * changes to edit(), and edit() writes to the control first and then refreshes the mirror. The
 * control is the one source of the text: it is read again for each key, and the mirror holds just
 * a masked copy. Listeners may destroy the control or the keyboard during an edit, so both are
 * checked again afterwards.
 */
#include "controls/KeyboardFrame.h"

#include "controls/KeyboardMirror.h"
#include "controls/TextControl.h"
#include "core/GlobalConsts.h"
#include "core/PopUpUtils.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "skins/Shapes.h"

#include <QGridLayout>
#include <QPainter>

namespace orvelin {
namespace {

constexpr auto kRevealTime = 1000ms;
constexpr int kSmallFontSize = 10;
constexpr int kDefaultFontSize = 12;
constexpr int kLargestFontSize = 14;
constexpr QMargins kMargins(10, 8, 10, 10);
constexpr int kGap = 5;

constexpr std::pair<KeyboardLayout::Role, const char *> kGlyphs[] = {
    {KeyboardLayout::Delete, "backspace"},
    {KeyboardLayout::Space, "space_bar"},
    {KeyboardLayout::Close, "close"},
};

// These two keys close the keyboard. Acting on the press would remove it while the key is still
// down, and the release would then arrive somewhere else.
bool actsOnRelease(const KeyboardLayout::Cap &cap)
{
    return cap.role == KeyboardLayout::Execute || cap.role == KeyboardLayout::Close;
}

QString withoutLastCharacter(const QString &text)
{
    // A character outside the basic plane takes two UTF-16 units and ends in a low surrogate.
    // Removing one unit would leave half a character, so "a" plus an emoji, size 3, is cut to size
    // 1.
    return text.isEmpty() ? text : text.left(text.size() - (text.back().isLowSurrogate() ? 2 : 1));
}

} // namespace

// The layout is kept by reference and the click handlers refer to its caps, so it must outlive the
// keyboard and its caps must not change.
KeyboardFrame::KeyboardFrame(const KeyboardLayout &layout)
    : textName(new Label({}, "vkCaption", this))
    , textEdit(new KeyboardMirror(this))
    , m_layout(layout)
    , m_maskTimer(Timer::SingleShot, kRevealTime, [this] {
        // Typing in Delayed mode starts this timer. When it fires, all characters still readable
        // are masked together.
        m_revealed = 0;
        showText();
    })
{
    auto *grid = new QGridLayout;
    grid->setSpacing(kGap);
    for (const KeyboardLayout::Cap &cap : layout.caps) {
        auto *button = new VKButton(this);
        if (cap.role != KeyboardLayout::Character) {
            Style::set(button, "backgroundColor",
                       Style::of(button).value(
                           cap.role == KeyboardLayout::Execute ? "executeColor" : "commandColor"));
        }
        grid->addWidget(button, cap.row, cap.column, 1, cap.span);
        grid->setRowStretch(cap.row, 1);
        grid->setColumnStretch(cap.column, 1);
        connect(button, &Button::clicked, this, [this, &cap] { use(cap); });
        // m_keys runs parallel to the caps: index i is the same key in both lists. The lookups by
        // cap, the arrow keys and the labels depend on this.
        m_keys.append(button);
    }
    for (const auto &[role, glyph] : kGlyphs) {
        // A layout may lack a role; the number pad, for one, has no Space key, and key() gives
        // null for it.
        if (VKButton *button = key(role))
            button->setIcon(Icons::glyph(glyph));
    }
    showCase(false);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMargins);
    column->setSpacing(kGap);
    column->addWidget(textName);
    column->addWidget(textEdit);
    column->addSpacing(2);
    column->addLayout(grid, 1);
    setFixedSize(layout.size);

    Keys::onDown(this, this, &KeyboardFrame::onKeyDown);
    Keys::onUp(this, this, &KeyboardFrame::onKeyUp);
}

VKButton *KeyboardFrame::key(QChar lowerCase) const
{
    const auto cap = std::ranges::find(m_layout.caps, lowerCase, &KeyboardLayout::Cap::lower);
    // With no match the index equals the size of the list, and QList::value() answers an index out
    // of range with a null pointer.
    return m_keys.value(cap - m_layout.caps.begin());
}

VKButton *KeyboardFrame::key(KeyboardLayout::Role role) const
{
    const auto cap = std::ranges::find(m_layout.caps, role, &KeyboardLayout::Cap::role);
    return m_keys.value(cap - m_layout.caps.begin());
}

void KeyboardFrame::closeKeyboardForm()
{
    m_finished = true;
    // A pending reveal must not refresh the mirror of a keyboard that is closing.
    m_maskTimer.stop();
    PopUpUtils::removePopUp(this);
}

void KeyboardFrame::bind(Binding binding)
{
    // The raw pointer is moved into a QPointer, which turns null when the widget is destroyed, and
    // the stored binding keeps none that could dangle.
    m_control = std::exchange(binding.control, nullptr);
    m_binding = std::move(binding);

    const int fontSize = m_binding.fontSize;
    // A size of 20 is cut to 14, 13 stays, and 0 or less gives 12.
    Style::set(this, "fontSize",
               fontSize > 0 ? qMin(fontSize, kLargestFontSize) : kDefaultFontSize);
    const QString &caption = m_binding.caption;
    textName->setText(caption.endsWith(u':') ? caption : caption + u':');

    // The keypad has no room for more than a line.
    const bool tall = control() && control()->isMultiLine() && m_layout.multiLineHeight > height();
    textEdit->setMultiLine(tall);
    setFixedHeight(tall ? m_layout.multiLineHeight : m_layout.size.height());
    showText();

    // Centring comes after the height is fixed, since a tall keyboard needs a different position.
    positionScreenToCenter();
    Focus::showIndicator();
    Focus::set(key(m_layout.first));
}

void KeyboardFrame::paintEvent(QPaintEvent *)
{
    const Style style = Style::of(this);
    const QColor shade = style.color("gradientColor", "gradientAlpha", Qt::transparent);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedRect(inset(rect(), 1), style.number("cornerRadius") - 1),
                     verticalGradient(rect(), shade.lighter(104), shade));
}

TextControl *KeyboardFrame::control() const
{
    // Null before bind(), and again once the bound widget has been destroyed, so callers test the
    // result.
    return dynamic_cast<TextControl *>(m_control.data());
}

void KeyboardFrame::onKeyDown(KeyEvent &event)
{
    const qsizetype index = m_keys.indexOf(event.target());
    const Key pressed = event.key();

    if (isArrow(pressed)) {
        event.stopImmediatePropagation();
        // The target may be something other than a key. Then an arrow brings the focus back to the
        // first key.
        if (index < 0)
            Focus::set(key(m_layout.first));
        else if (pressed == Key::Up || pressed == Key::Down)
            Focus::set(m_keys[m_layout.neighbour(index, pressed == Key::Up ? -1 : 1)]);
        else
            Focus::set(
                m_keys[(index + (pressed == Key::Left ? m_keys.size() - 1 : 1)) % m_keys.size()]);
    } else if (pressed == Key::Enter && index >= 0) {
        // An Enter that opened the keyboard and is still held must not type.
        m_enterPressedHere = m_enterPressedHere || !event.isAutoRepeat();
        // Once a fresh press has been seen, auto-repeat counts too, so holding Enter repeats a
        // character or Delete.
        if (m_enterPressedHere && !actsOnRelease(m_layout.caps[index]))
            use(m_layout.caps[index]);
    }
}

void KeyboardFrame::onKeyUp(KeyEvent &event)
{
    event.consume();
    const qsizetype index = m_keys.indexOf(event.target());
    if (event.key() == Key::Back || event.key() == Key::Escape)
        closeKeyboardForm();
    else if ((event.key() == Key::Enter || event.key() == Key::Space) && index >= 0
             && actsOnRelease(m_layout.caps[index]))
        use(m_layout.caps[index]);
}

void KeyboardFrame::use(const KeyboardLayout::Cap &cap)
{
    // Set by closing and by Execute, so a further key can neither edit the text nor run the action
    // twice.
    if (m_finished)
        return;

    const QString text = control() ? control()->editedText() : QString();
    switch (cap.role) {
    case KeyboardLayout::Character:
    case KeyboardLayout::Space:
        // The limit counts UTF-16 units. At the limit the key is dropped before the timer starts,
        // so the revealed characters are left alone.
        if (m_binding.maxChars > 0 && text.size() >= m_binding.maxChars)
            break;
        if (m_binding.masking == Masking::Delayed)
            m_maskTimer.start();
        edit(text
                 + (cap.role == KeyboardLayout::Space ? u' '
                    : m_uppercase                     ? cap.upper
                                                      : cap.lower),
             m_revealed + 1);
        break;
    case KeyboardLayout::Delete:
        edit(withoutLastCharacter(text), m_revealed - 1);
        break;
    case KeyboardLayout::Shift:
        showCase(!m_uppercase);
        break;
    case KeyboardLayout::Execute:
        execute();
        break;
    case KeyboardLayout::Close:
        closeKeyboardForm();
        break;
    }
}

// Whatever the control's listeners and the callback do may take the control or the keyboard away.
void KeyboardFrame::edit(const QString &text, int revealed)
{
    if (!control())
        return;
    // Typing adds one readable character and Delete takes one away, but not below zero; in the
    // other modes the count stays 0.
    m_revealed = m_binding.masking == Masking::Delayed ? qMax(revealed, 0) : 0;

    const QPointer<KeyboardFrame> self(this);
    control()->editText(text);
    if (!self || !control())
        return;
    showText();
    // The copy keeps the callback alive while it runs, even if it destroys this keyboard and its
    // binding.
    if (const Callback afterKey = m_binding.afterKey)
        afterKey();
}

void KeyboardFrame::execute()
{
    // Set before the action runs, so that keys arriving meanwhile are ignored.
    m_finished = true;
    const QPointer<KeyboardFrame> self(this);
    // The action belongs to the control's form, and is gone with it.
    if (const Callback action = std::move(m_binding.execute); action && control())
        action();
    if (self)
        closeKeyboardForm();
}

void KeyboardFrame::showCase(bool uppercase)
{
    m_uppercase = uppercase;
    // An empty QVariant takes the smaller size off again when the case goes back to lower.
    if (!m_layout.smallWhenUpper.isNull())
        Style::set(key(m_layout.smallWhenUpper), "fontSize",
                   uppercase ? kSmallFontSize : QVariant());
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        const KeyboardLayout::Cap &cap = m_layout.caps[i];
        if (cap.role == KeyboardLayout::Character)
            m_keys[i]->setText(uppercase ? cap.upper : cap.lower);
        else if (cap.role == KeyboardLayout::Shift)
            m_keys[i]->setText(uppercase ? m_layout.shiftUpper : m_layout.shiftLower);
    }
}

void KeyboardFrame::showText()
{
    const QString text = control() ? control()->editedText() : QString();
    // In Delayed mode, a text of 3 with 1 revealed gives 2 symbols and the last character. The
    // lower bound of 0 covers a text that has become shorter than the revealed count, which
    // sliced() would not accept.
    const qsizetype masked =
        m_binding.masking == Masking::None ? 0 : qMax(text.size() - m_revealed, 0);
    textEdit->setText(QString(GlobalConsts::PASSWORD_SYMBOL).repeated(masked)
                      + text.sliced(masked));
}

} // namespace orvelin
