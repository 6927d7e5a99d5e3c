#include "subscription/CancelRecurrentSubsciption.h"

#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/funcs/Wording.h"
#include "platform/base/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"

#include <QGridLayout>

namespace orvelin {
namespace {

constexpr QSize kSize(460, 270);
constexpr QSize kButtonSize(120, 30);
constexpr int kCaptionWidth = 80;
constexpr int kButtonGap = 12;
constexpr int kRowGap = 8;
/// The longest message has a blank line in it.
constexpr int kMessageHeight = 44;
constexpr int kCancelled = 1;

} // namespace

CancelRecurrentSubsciption::CancelRecurrentSubsciption(const CoreContext &core, int userID,
                                                       RecurringPayment payment,
                                                       QString supportEmail)
    : m_userID(userID)
    , m_payment(std::move(payment))
    , m_supportEmail(std::move(supportEmail))
    , m_mainDM(core)
{
    Style::setName(this, "subsScreen");
    setTitle(qtTrId("cancrecsub.title"));
    setShowCloseButton(true);
    setFixedSize(kSize);
    grid()->setVerticalSpacing(kRowGap);

    auto *explanation = new Label(qtTrId("cancrecsub.explanation"));
    explanation->setWordWrap(true);
    addRow(explanation);
    grid()->setRowStretch(0, 1);

    m_tPassword = new KeyboardField(qtTrId("cancrecsub.password"), KeyboardField::Full, body());
    m_tPassword->addTo(grid());
    m_tPassword->label->setFixedWidth(kCaptionWidth);
    Style::set(m_tPassword->label, "textAlign", u"right"_s);
    m_tPassword->input->setPassword(true);

    m_message = addMessageLine();
    m_message->setFixedHeight(kMessageHeight);
    Style::set(m_message, "fontSize", 11);

    auto *btnCancelRecurSubs = new Button(qtTrId("cancrecsub.btnCancel"), "redButton");
    auto *btnCloseScreen = new Button(qtTrId("app.btnClose"), "yellowButton");
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(kButtonGap);
    buttons->addStretch();
    for (Button *button : {btnCancelRecurSubs, btnCloseScreen}) {
        button->setFixedSize(kButtonSize);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    addRow(buttons);

    auto *lblHaveQuestions =
        new Label(qtTrId("cancrecsub.haveQuestions") + u' ' + m_supportEmail, "subFooter");
    addRow(lblHaveQuestions);

    btnCancelRecurSubs->setEnabled(false);
    connect(m_tPassword->input, &TextInput::change, this,
            [this, btnCancelRecurSubs] { btnCancelRecurSubs->setEnabled(!password().isEmpty()); });
    connect(btnCancelRecurSubs, &Button::clicked, this, [this] {
        m_mainDM->cancelQivRecurrentPayment({.userID = m_userID,
                                             .subscriptionID = m_payment.subscriptionID,
                                             .password = password(),
                                             .language = Texts::id(),
                                             .gatewayID = m_payment.gatewayID});
    });
    connect(btnCloseScreen, &Button::clicked, this, &Form::closeForm);
    connect(this, &Form::closeRequested, this, &Form::closeForm);

    m_mainDM.reportFaultsAs(u"8"_s);
    connect(&m_mainDM, &ServiceClient::dataLoaded, &core.busy, &BusyOverlays::hideGlobalSplash);
    m_mainDM.onLoaded(MainDM::OPN_cancelQivRecurrentPayment, this,
                      &CancelRecurrentSubsciption::onAnswer);
}

void CancelRecurrentSubsciption::onKeyDown(KeyEvent &event)
{
    event.stopImmediatePropagation();
    switch (event.key()) {
    case Key::Escape:
        closeForm();
        break;
    case Key::Left:
    case Key::Up:
        Focus::previous();
        break;
    case Key::Right:
    case Key::Down:
        Focus::next();
        break;
    case Key::Enter:
        if (auto *button = qobject_cast<Button *>(event.target()); button && !event.isAutoRepeat())
            button->click();
        break;
    default:
        break;
    }
}

void CancelRecurrentSubsciption::onKeyUp(KeyEvent &event)
{
    event.stopImmediatePropagation();
}

QString CancelRecurrentSubsciption::password() const
{
    return m_tPassword->text().trimmed();
}

void CancelRecurrentSubsciption::onAnswer(const Value &answer)
{
    if (isHidden())
        return;
    if (!answer.isRecord()) {
        m_message->showMessage(GlobalFuncs::connectionError("9") + "\n\n"_L1
                               + qtTrId("app.letUsKnow") + u' ' + m_supportEmail);
    } else if (!answer[u"ID"_s].looselyEquals(kCancelled)) {
        AlertDialog::showError(answer[u"MSG"_s].toString());
    } else {
        AlertDialog::showInfo(qtTrId("cancrecsub.canceledSuccess"));
        emit cancelSuccess();
        closeForm();
    }
}

} // namespace orvelin
