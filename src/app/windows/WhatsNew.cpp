/*
 * Shows a message in a window that is as high as its text. The constructor builds the label, the
 * button and the key handling; setValues() then fills, sizes, centres and focuses the window, and
 * so has to run once it has its parent, whose height is the limit. Clicking the button, or Enter,
 * which clicks it, removes the window.
 */
#include "app/windows/WhatsNew.h"

#include "core/PopUpUtils.h"
#include "platform/base/Literals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {
namespace {

constexpr int kWidth = 500;
constexpr QSize kButtonSize{120, 30};
constexpr int kButtonRowHeight = 40;
constexpr int kPadding = 10;

} // namespace

WhatsNew::WhatsNew()
    : m_ta(new Label({}, "roundedCorners"))
    , m_btnClose(new Button(u"OK"_s, "darkBlueButton"))
{
    Style::setName(this, "twMsgScreen");
    setTitle(u"Pranešimas"_s);
    resize(kWidth, kButtonRowHeight);
    m_ta->setWordWrap(true);
    m_ta->setMargin(kPadding);
    m_ta->setAlignment(Qt::AlignTop);
    m_btnClose->setFixedSize(kButtonSize);

    // (40 - 30) / 2 = 5 above and below the button, so that its row takes just the height that
    // setValues() reckons with.
    const int gap = (kButtonRowHeight - kButtonSize.height()) / 2;
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, gap);
    column->setSpacing(gap);
    column->addWidget(m_ta, 1);
    column->addWidget(m_btnClose, 0, Qt::AlignHCenter);

    connect(m_btnClose, &Button::clicked, this, [this] {
        // Removed before the signal, so that listeners find the pop-up already gone.
        PopUpUtils::removePopUp(this);
        emit closeMsg();
    });
    Keys::onDown(this, this, [this](KeyEvent &event) {
        // Each key press is consumed, whether or not it does anything here.
        event.consume();
        if (event.key() == Key::Enter)
            m_btnClose->click();
    });
}

void WhatsNew::setValues(const QString &message, const QString &title)
{
    setTitle(title);
    m_ta->setText(message);
    // The style can change the font, so it must be applied before the text is measured.
    m_ta->ensurePolished();

    const QMargins frame = insets();
    // With insets of 10 at the sides, 30 above and 10 below, the text is measured at 480 wide; if
    // it needs 200, the window needs 200 + 40 + 30 + 10 + 10 = 290.
    const int needed = m_ta->heightForWidth(kWidth - frame.left() - frame.right())
                       + kButtonRowHeight + frame.top() + frame.bottom() + kPadding;
    resize(kWidth, parentWidget() ? std::min(needed, parentWidget()->height()) : needed);
    followStageResizes();
    positionScreenToCenter();
    Effects::fadeIn(this);
    Focus::set(m_btnClose);
    Focus::showIndicator();
}

} // namespace orvelin
