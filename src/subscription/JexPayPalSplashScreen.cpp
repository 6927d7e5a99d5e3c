#include "subscription/JexPayPalSplashScreen.h"

#include "controls/FormKeys.h"
#include "core/AlertDialog.h"
#include "core/GlobalConsts.h"
#include "core/PopUpUtils.h"
#include "core/widgets/Spinner.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {
namespace {

constexpr int kHeight = 70;
constexpr int kLithuanianWidth = 480;
constexpr int kWidth = 550;
constexpr int kGap = 10;
constexpr QSize kButtonSize(90, 28);
constexpr Spinner::Settings kSpinner{
    .size = 50, .numTicks = 40, .tickWidth = 2, .speed = 500ms, .fadeSpeed = 400ms};

} // namespace

JexPayPalSplashScreen::JexPayPalSplashScreen()
    : btnCancel(new Button(qtTrId("pay.splash.cancel"), "redButton"))
    , m_spinner(new Spinner(kSpinner))
{
    setFixedSize(Texts::id() == GlobalConsts::LANGUAGE_LT ? kLithuanianWidth : kWidth, kHeight);
    Style::setName(m_spinner, "payPalSpinner");
    btnCancel->setFixedSize(kButtonSize);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(new Label(qtTrId("pay.splash.doNotClose"), "payPalWarning"));
    lines->addWidget(new Label(qtTrId("pay.splash.payInWindow"), "payPalAdvice"));
    lines->addWidget(new Label(qtTrId("pay.splash.waiting"), "payPalStatus"));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kGap, kGap, kGap, kGap);
    row->setSpacing(kGap);
    row->addWidget(m_spinner);
    row->addLayout(lines, 1);
    row->addWidget(btnCancel);
    m_spinner->play();

    FormKeys::clickOnEnter({btnCancel});
    Keys::onDown(this, this, [](KeyEvent &event) { event.stopPropagation(); });
    connect(btnCancel, &Button::clicked, this, [this] { PopUpUtils::removePopUp(this); });
}

void JexPayPalSplashScreen::timeOut()
{
    PopUpUtils::removePopUp(this);
    AlertDialog::showError(qtTrId("app.connectionError") + ". "_L1 + qtTrId("app.tryAgainLater"));
}

void JexPayPalSplashScreen::hideEvent(QHideEvent *)
{
    if (isHidden())
        m_spinner->stop();
}

} // namespace orvelin
