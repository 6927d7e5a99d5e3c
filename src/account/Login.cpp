#include "account/Login.h"

#include "account/RememberedLogin.h"
#include "account/Reminder.h"
#include "controls/BlinkingLabel.h"
#include "controls/CheckBox.h"
#include "controls/FormKeys.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/funcs/Device.h"
#include "platform/ui/Focus.h"
#include "platform/ui/KeyEvent.h"
#include "platform/ui/Style.h"

#include <QGridLayout>

namespace orvelin {

namespace {

using LoginLayout = AgentTraits::LoginLayout;

constexpr int kWidth = 460;
constexpr int kBookmarkNoticeHeight = 40;
constexpr int kMainButtonHeight = 32;
constexpr int kOfferButtonWidth = 150;

int heightOf(LoginLayout layout, bool inPage)
{
    switch (layout) {
    case LoginLayout::UserId:
        return 200;
    case LoginLayout::Email:
        return 300;
    case LoginLayout::Full:
        break;
    }
    return inPage ? 338 : 390;
}

} // namespace

Login::Login(const CoreContext &core, const PlayerSettingsVO &playerSettings)
    : AccountForm(core, playerSettings, u"1"_s)
    , userCookie(core.miscSettings.userCookie)
    , m_userInfo(core.host.configuration().keys.defaultPin)
{
    Style::setName(this, "loginScreen");
    setTitle(qtTrId("login.title"));
    resize(kWidth, heightOf(core.agent.loginLayout, core.host.isPage()));

    addBookmarkNotice();
    m_email = addTextField(core.agent.loginLayout == LoginLayout::UserId ? qtTrId("login.userID")
                                                                         : qtTrId("login.email"));
    m_password = addSecretField(qtTrId("login.password"));
    m_cRememberLogin = new CheckBox(qtTrId("login.remember"));
    m_cRememberLogin->setSelected(true);
    addRow(m_cRememberLogin, 1);
    addActions();
    setUpKeys();

    m_answers = mainDM().onLoaded(MainDM::OPN_getLoginInfo2, this, &Login::onAnswer);
    connect(this, &Form::closeRequested, this, &Login::loginClose);

    Focus::set(m_email->input);
    Focus::showIndicator();
    core.busy.hideGlobalSplash();
}

void Login::setBookmarkReference(const QString &guid)
{
    if (guid.isEmpty() || !m_boxBookmarkPlay->isHidden())
        return;
    m_boxBookmarkPlay->show();
    resize(width(), height() + kBookmarkNoticeHeight);
    positionScreenToCenter();
    for (BlinkingLabel *label : m_boxBookmarkPlay->findChildren<BlinkingLabel *>())
        label->startBlink();
}

void Login::showRegScreen()
{
    if (!core().agent.managesAccounts && core().host.isPage())
        core().host.openAddress(GlobalConsts::CUSTOM_REGISTRATION_LINK, u"_self"_s);
    else
        showRegistrationMessage();
}

void Login::dispose()
{
    disconnect(m_answers);
}

void Login::onKeyDown(KeyEvent &event)
{
    Form::onKeyDown(event);
    leaveOnBack(event);
}

void Login::onKeyUp(KeyEvent &event)
{
    event.stopPropagation();
    // Some remote controls report only the release of Back.
    leaveOnBack(event);
}

void Login::addBookmarkNotice()
{
    m_boxBookmarkPlay = new QWidget;
    m_boxBookmarkPlay->setFixedHeight(kBookmarkNoticeHeight - grid()->verticalSpacing());
    auto *lines = new QVBoxLayout(m_boxBookmarkPlay);
    lines->setContentsMargins({});
    lines->setSpacing(0);
    for (const QString &text : {qtTrId("login.bookmark.1"), qtTrId("login.bookmark.2")}) {
        auto *label = new BlinkingLabel(text);
        Style::setName(label, "errorMessage");
        label->setAlignment(Qt::AlignCenter);
        lines->addWidget(label);
    }
    addRow(m_boxBookmarkPlay);
    m_boxBookmarkPlay->hide();
}

void Login::addActions()
{
    auto *btnLogin = new Button(qtTrId("app.btnLogin"), "greenButton");
    auto *btlRemindPassword = new Button(qtTrId("login.btnRemind"), "blueButton");
    auto *btnDemo = new Button(qtTrId("login.btnDemo"), "blueButton");
    auto *btnRegister = new Button(qtTrId("register.btnRegister"), "blueButton");
    auto *btnClosePlayer = new Button(qtTrId("login.btnClosePlayer"), "yellowButton");

    btnLogin->setFixedHeight(kMainButtonHeight);
    addRow(btnLogin, 1);
    addRow(btlRemindPassword, 1);
    grid()->setRowStretch(grid()->rowCount(), 1);
    // Watching without an account is not on offer at present.
    addOffer(qtTrId("login.demo"), btnDemo)->hide();
    QWidget *boxRegister = addOffer(qtTrId("login.noAccount"), btnRegister);
    addRow(btnClosePlayer);

    const LoginLayout layout = core().agent.loginLayout;
    btlRemindPassword->setHidden(layout == LoginLayout::UserId);
    boxRegister->setHidden(layout == LoginLayout::UserId);
    btnClosePlayer->setHidden(layout != LoginLayout::Full || core().host.isPage());

    enableWhenFilled(btnLogin, {m_email, m_password});
    connect(btnLogin, &Button::clicked, this, &Login::logIn);
    connect(btlRemindPassword, &Button::clicked, this, &Login::remindPassword);
    connect(btnDemo, &Button::clicked, this, &Login::showDemo);
    connect(btnRegister, &Button::clicked, this, &Login::showRegScreen);
    connect(btnClosePlayer, &Button::clicked, this,
            [this] { core().application.terminatePlayer(); });
    FormKeys::clickOnEnter(
        {m_cRememberLogin, btnLogin, btlRemindPassword, btnDemo, btnRegister, btnClosePlayer});
}

QWidget *Login::addOffer(const QString &caption, Button *button)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins({});
    row->addWidget(new Label(caption, "caption"), 1);
    row->addWidget(button);
    button->setFixedWidth(kOfferButtonWidth);
    addRow(box);
    return box;
}

void Login::setUpKeys()
{
    m_email->setExecute(qtTrId("app.nextField"), [this] { m_password->openKeyboard(); });
    m_password->setExecute(qtTrId("app.btnLogin"), [this] { logIn(); });

    FocusMap map{{.from = m_cRememberLogin, .up = m_password->input}};
    mapField(map, m_email, {.down = m_password->input}, {.down = m_password->opener});
    mapField(map, m_password, {.up = m_email->input, .down = m_cRememberLogin},
             {.up = m_email->opener});
    setFocusMap(map);
}

void Login::logIn()
{
    const QString email = m_email->text().trimmed();
    const QString password = m_password->text().trimmed();
    if (email.isEmpty()) {
        complain(core().agent.loginErrorsNameUserId ? qtTrId("login.enterUserID")
                                                    : qtTrId("login.enterEmail"),
                 m_email->input);
    } else if (password.isEmpty()) {
        complain(qtTrId("login.enterPassword"), m_password->input);
    } else if (beginCall()) {
        m_sentPassword = password;
        mainDM()->getLoginInfo2({.email = email,
                                 .password = password,
                                 .userCookie = userCookie,
                                 .deviceCaps = GlobalFuncs::getDeviceCaps(playerSettings()),
                                 .lastSessionID = RememberedLogin(core()).previousSessionID()});
    }
}

void Login::onAnswer(const Value &answer)
{
    core().busy.hideGlobalSplash();
    core().busy.hideGlobalProgress();

    if (UserInfoVO::isMalformedLoginAnswer(answer)) {
        reportBadAnswer();
    } else if (!answer.isRecord()) {
        complain(core().agent.loginErrorsNameUserId ? qtTrId("login.failed2")
                                                    : qtTrId("login.failed"),
                 m_password->input);
    } else if (!answer[u"IS_ENABLED"_s].looselyEquals(1)) {
        explainDisabledAccount(answer);
    } else if (answer[u"E_MAIL"_s].toString().toLower() != m_email->text().trimmed().toLower()) {
        AlertDialog::showError(qtTrId("login.failed"));
    } else {
        accept(answer);
    }
}

void Login::accept(const Value &answer)
{
    // A second request may still be out; one login is enough.
    dispose();
    emit preLoginSuccess();
    m_userInfo.setValues(answer);

    RememberedLogin remembered(core());
    const QString password = std::exchange(m_sentPassword, {});
    if (m_cRememberLogin->isSelected()) {
        const QString token =
            remembered.remember(m_userInfo.eMail, password, m_userInfo.sessionUID());
        // The window is gone before the answer; a failure only costs a login at the next start.
        mainDM().setFaultHandler([](const NetError &) {});
        mainDM()->updateLoginInfo(m_userInfo.eMail.trimmed(), token);
    } else {
        remembered.keepSessionID(m_userInfo.sessionUID());
    }

    emit loginSuccess({MainDM::OPN_getLoginInfo2.name, answer});
    const QString poster = answer[u"POSTER"_s].toString();
    if (answer[u"AD_TIME"_s].toNumber() > 0 && !poster.isEmpty())
        emit posterReceived(poster);
}

void Login::explainDisabledAccount(const Value &answer)
{
    const int status = answer[u"STTS"_s].toInt();
    QString text;
    if (answer[u"CONFIRM_CODE"_s] != Value(u""_s)) {
        text = qtTrId("settings.notConfirmed");
    } else if (status == 2) {
        text = qtTrId("settings.notActivated");
    } else {
        text = status < 1 ? qtTrId("settings.deactivated") : qtTrId("settings.nonactivated");
        // First, since emptying the fields disables the button that may hold the focus.
        Focus::set(m_email->input);
        m_email->input->clear();
        m_password->input->clear();
    }
    AlertDialog::showInfo(withSupportEmail(text));
}

void Login::complain(const QString &text, TextInput *field)
{
    connect(AlertDialog::showError(text), &AlertDialog::closed, field, [field] {
        Focus::set(field);
        field->selectAll();
    });
}

void Login::remindPassword()
{
    if (core().agent.managesAccounts) {
        showRegistrationMessage();
        return;
    }
    core()
        .stage.popUps()
        .create<Reminder>(Modality::Modal, core(), playerSettings())
        ->positionScreenToCenter();
}

void Login::showRegistrationMessage()
{
    AlertDialog::showInfo(QString(playerSettings().agentMessageReg).replace("<br>"_L1, "\n"_L1));
}

void Login::leaveOnBack(const KeyEvent &event)
{
    const bool isBack = event.key() == Key::Back || event.key() == Key::Escape;
    // A Back that is still held from closing a keyboard or a form above is not meant for us.
    const bool isOwn = !event.isAutoRepeat() && !event.wasPressedElsewhere();
    if (isBack && isOwn && !core().host.isPage() && !std::exchange(m_leaving, true))
        core().application.exitApplication();
}

} // namespace orvelin
