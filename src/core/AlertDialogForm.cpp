#include "core/AlertDialogForm.h"

#include "core/widgets/SmoothImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace orvelin {

namespace {

constexpr int kGap = 8;
constexpr int kIconSize = 32;
constexpr int kTextMargin = 4;
/// Between the text and the buttons, and above the text.
constexpr int kRoomAroundText = 24;

int rowWidth(qsizetype buttons)
{
    return int(buttons) * (AlertDialogForm::buttonWidth + kGap) - kGap;
}

int centered(int room, int length)
{
    return (room - length + 1) / 2;
}

} // namespace

AlertDialogForm::AlertDialogForm(const QString &text, const QIcon &icon)
    : m_text(new Label(text, "alertMessage", this))
{
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The keys only work while a button has the focus.
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setContextMenuPolicy(Qt::NoContextMenu);

    if (!icon.isNull()) {
        m_icon = new SmoothImage(this);
        m_icon->setSource(icon);
        m_icon->resize(kIconSize, kIconSize);
    }
}

Button *AlertDialogForm::addButton(int flag)
{
    auto *button = new Button(this);
    button->setFixedSize(buttonWidth, buttonHeight);
    m_buttons.emplace_back(flag, button);
    return button;
}

Button *AlertDialogForm::button(int flag) const
{
    const auto entry = std::ranges::find(m_buttons, flag, &std::pair<int, Button *>::first);
    return entry != m_buttons.end() ? entry->second : nullptr;
}

Button *AlertDialogForm::firstButton() const
{
    return m_buttons.empty() ? nullptr : m_buttons.front().second;
}

QSize AlertDialogForm::measure(int titleWidth, int stageHeight)
{
    m_text->ensurePolished();
    const int base = std::max(rowWidth(std::max<qsizetype>(std::ssize(m_buttons), 2)), titleWidth);
    const int oneLine = m_text->fontMetrics().size(0, m_text->text()).width() + kTextMargin;
    const int textWidth = std::min(oneLine, 2 * base);
    const int textHeight = m_text->heightForWidth(textWidth) + kTextMargin;
    m_textSize = {textWidth, std::min(textHeight, stageHeight * 3 / 4)};
    arrange();

    return {std::max(base, textWidth) + 2 * kGap + iconRoom().width(),
            std::max(m_textSize.height(), iconRoom().height()) + buttonHeight + kRoomAroundText};
}

void AlertDialogForm::resizeEvent(QResizeEvent *)
{
    arrange();
}

void AlertDialogForm::arrange()
{
    const int rowY = height() - buttonHeight;
    int x = centered(width(), rowWidth(std::ssize(m_buttons)));
    for (const auto &[flag, button] : m_buttons) {
        button->move(x, rowY);
        x += buttonWidth + kGap;
    }

    // The box pads the form, so the text is centred between the title bar and the buttons.
    const int textRoom = rowY - kRoomAroundText / 2;
    x = centered(width(), m_textSize.width() + iconRoom().width());
    if (m_icon)
        m_icon->move(x, centered(textRoom, kIconSize));
    m_text->setGeometry(
        {QPoint(x + iconRoom().width(), centered(textRoom, m_textSize.height())), m_textSize});
}

QSize AlertDialogForm::iconRoom() const
{
    return m_icon ? QSize(kIconSize + kGap, kIconSize) : QSize(0, 0);
}

} // namespace orvelin
