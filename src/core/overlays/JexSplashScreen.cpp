/*
 * Builds the waiting box once, in the constructor: a spinner near the left edge and, if there is
 * text, a label beside it that sets the box's width. The accessors read the child widgets, so no
 * second copy of the state is kept.
 */
#include "core/overlays/JexSplashScreen.h"

#include "core/GlobalConsts.h"
#include "core/funcs/Wording.h"
#include "core/widgets/Spinner.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

namespace orvelin {

namespace {

constexpr QSize kBareSize{72, 70};
constexpr int kSpinnerBoxWidth = 70;
constexpr int kEmptySpinnerBoxWidth = 30;
constexpr Spinner::Settings kSpinner{.size = 50, .numTicks = 7, .tickWidth = 11, .speed = 400ms};

} // namespace

JexSplashScreen::JexSplashScreen(const QString &msgKey, bool showSpinner)
    : m_spinner(new Spinner(kSpinner, this))
    , m_lbMessage(new Label(this))
{
    Style::setName(this, "splashScreen");
    Style::set(this, "backgroundAlpha", 0.9);
    resize(kBareSize);

    const QString theme = Style::global().text("cssName");
    const bool dark = theme == GlobalConsts::THEME_DARK;
    Style::set(m_lbMessage, "fontSize", dark || theme == GlobalConsts::THEME_LIGHT ? 16 : 14);
    Style::set(m_spinner, "tickColor", QColor(dark ? Qt::white : Qt::black));

    // Centred in the bare box, at (72 - 50) / 2 = 11 and (70 - 50) / 2 = 10; widening the box
    // later does not move it.
    m_spinner->move((kBareSize.width() - kSpinner.size) / 2, (height() - kSpinner.size) / 2);
    if (!showSpinner)
        m_spinner->stop();

    if (msgKey.trimmed().isEmpty()) {
        m_lbMessage->hide();
        return;
    }
    m_lbMessage->setText(GlobalFuncs::localizeString(msgKey));
    Style::set(m_lbMessage, "textAlign", u"center"_s);
    ensurePolished();
    const int side = showSpinner ? kSpinnerBoxWidth : kEmptySpinnerBoxWidth;
    // A message measured at 100 gets 100 * 14 / 10 + 20 = 160, and with a spinner the box becomes
    // 160 + 2 * 70 = 300 wide.
    const int textWidth = fontMetrics().horizontalAdvance(message()) * 14 / 10 + 20;
    resize(textWidth + 2 * side, height());
    m_lbMessage->setGeometry(side, 0, textWidth, height());
}

QString JexSplashScreen::message() const
{
    return m_lbMessage->text();
}

bool JexSplashScreen::showsSpinner() const
{
    return m_spinner->isPlaying();
}

} // namespace orvelin
