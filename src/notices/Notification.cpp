/*
 * Builds a notice from stacked blocks of fixed height, each with a button, and unfolds it from
 * nothing. setValues() fills in the texts, sets the focus and starts the unfolding, so it comes
 * after construction and any change of the close button can come before or after it. Buttons wired
 * through leaveBy() hide and remove the notice, while restart and logout only raise their signals
 * and leave it standing. Arrow keys move the focus between buttons.
 */
#include "notices/Notification.h"

#include "controls/BlinkingLabel.h"
#include "controls/FormKeys.h"
#include "core/PopUpUtils.h"
#include "platform/base/Literals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {

namespace {

constexpr int kWidth = 500;
constexpr QSize kButtonSize{252, 30};
constexpr int kStatusBlockHeight = 100;
constexpr int kLoginBlockHeight = 90;
constexpr int kLogoutBlockHeight = 70;
constexpr int kSpareHeight = 20;
constexpr int kStatusLineHeight = 40;
// Four fifths of the window's width, so 400 by 2.
constexpr QSize kSeparatorSize{kWidth * 4 / 5, 2};
constexpr QMargins kBlockMargins{16, 10, 16, 10};

/// A line of text, where there is one, above a button.
QWidget *makeBlock(int height, Label *text, Button *button)
{
    auto *block = new QWidget;
    Style::setName(block, "msgScreen");
    // unfold() adds up these same heights, so a block must not grow with its text.
    block->setFixedHeight(height);
    button->setFixedSize(kButtonSize);

    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(kBlockMargins);
    column->setSpacing(4);
    if (text)
        column->addWidget(text, 1);
    column->addWidget(button, 0, Qt::AlignCenter);
    return block;
}

} // namespace

Notification::Notification()
    : m_blEndOfSubs(new BlinkingLabel)
    , m_lblLoginInfo(new Label({}, "notificationTextHalo"))
    , m_btnSubscribeTop(new Button(qtTrId("notif.btnSubscribe"), "greenButton"))
    , m_btnRestart(new Button(qtTrId("notif.btnRestart"), "yellowButton"))
    , m_btnLogout(new Button(qtTrId("notif.btnLogout"), "redButton"))
    , m_message(new Label)
    , m_btnClose(new Button(qtTrId("app.btnClose"), "yellowButton"))
{
    Style::setName(this, "twMsgScreen");
    // The window has no height until unfold() gives it one.
    resize(kWidth, 0);
    Style::setName(m_blEndOfSubs, "endOfSubscription");
    m_blEndOfSubs->setFixedHeight(kStatusLineHeight);
    m_lblLoginInfo->setWordWrap(true);
    m_message->setWordWrap(true);
    // A hidden widget takes no room in the column, which is why unfold() does not count it.
    m_message->hide();
    auto *hbLine = new QWidget;
    Style::setName(hbLine, "boxLine");
    hbLine->setFixedSize(kSeparatorSize);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_message);
    column->addWidget(makeBlock(kStatusBlockHeight, m_blEndOfSubs, m_btnSubscribeTop));
    column->addWidget(makeBlock(kLoginBlockHeight, m_lblLoginInfo, m_btnRestart));
    column->addStretch();
    column->addWidget(hbLine, 0, Qt::AlignHCenter);
    column->addWidget(makeBlock(kLogoutBlockHeight, nullptr, m_btnLogout));
    column->addWidget(makeHiddenRow());

    leaveBy(m_btnSubscribeTop, &Notification::subscribeMsg);
    connect(m_btnRestart, &Button::clicked, this, &Notification::restartPlayer);
    connect(m_btnLogout, &Button::clicked, this, &Notification::logoutRestart);
    // The subscribe button is missing here because leaveBy() has already set it up for Enter.
    FormKeys::clickOnEnter({m_btnRestart, m_btnLogout});
    Keys::onDown(this, this, &Notification::onKeyDown);
    Keys::onUp(this, this, [](KeyEvent &event) { event.consume(); });
}

void Notification::setValues(const QString &message, const QString &title, const QString &eMail,
                             const QString &, bool demo, bool, const QString &subExpDate)
{
    setTitle(title);
    m_message->setHtml(message);
    // A demo user gets no logout.
    m_btnLogout->setEnabled(!demo);
    // The address is escaped because the label reads HTML; a "<" in it must show as text.
    m_lblLoginInfo->setHtml(u"%1 <b>%2</b> %3"_s.arg(
        qtTrId("notif.connected"), eMail.toHtmlEscaped(), qtTrId("notif.connectedUsing")));
    // Without a date the line says that there is no active subscription; otherwise the date stands
    // between the two halves of the sentence.
    m_blEndOfSubs->setText(
        subExpDate.isEmpty()
            ? qtTrId("notif.noActiveSubsription")
            : u"%1 %2 %3"_s.arg(qtTrId("notif.subEnded"), subExpDate, qtTrId("notif.subEndedOn")));
    m_blEndOfSubs->startBlink();
    Focus::set(m_btnSubscribeTop);
    Focus::showIndicator();
    followStageResizes();
    unfold();
}

void Notification::setCloseButton(bool shown, const QString &label)
{
    // The button sits in a hidden row, so making it visible here does not bring it onto the screen
    // by itself. An empty label keeps the present text.
    m_btnClose->setVisible(shown);
    if (!label.isEmpty())
        m_btnClose->setText(label);
}

void Notification::unfold()
{
    // The blocks take 100 + 90 + 70 = 260, and the spare 20 makes it 280 before the insets. The
    // spare has to hold the separator line, which is 2 high. A block added to the column must be
    // added here too.
    const int fullHeight = kStatusBlockHeight + kLoginBlockHeight + kLogoutBlockHeight
                           + insets().top() + insets().bottom() + kSpareHeight;
    positionScreenToCenter();
    Effects::animate(this, u"unfold"_s, [this, fullHeight](qreal progress) {
        // With no insets, progress 0.5 gives a height of 140. Centring after each resize makes the
        // window grow both up and down.
        resize(kWidth, qRound(fullHeight * progress));
        positionScreenToCenter();
    });
}

QWidget *Notification::makeHiddenRow()
{
    auto *vbButton = new QWidget;
    Style::setName(vbButton, "msgScreenBottom");
    vbButton->hide();

    auto *row = new QHBoxLayout(vbButton);
    // Each button is paired with its own signal, and all four leave the notice in the same way.
    const auto add = [&](Button *button, void (Notification::*signal)()) {
        row->addWidget(button);
        leaveBy(button, signal);
    };
    add(m_btnClose, &Notification::closeMsg);
    add(new Button(qtTrId("notif.btnSubscribe"), "greenButton"), &Notification::subscribeMsg);
    add(new Button(qtTrId("notif.btnRegister"), "blueButton"), &Notification::registerMsg);
    add(new Button(qtTrId("app.btnLogin"), "blueButton"), &Notification::showLoginMsg);
    return vbButton;
}

void Notification::leaveBy(Button *button, void (Notification::*signal)())
{
    FormKeys::clickOnEnter({button});
    // The signal comes as a member pointer, so five buttons can share this one way out. Hiding
    // comes first so that whatever a listener opens does not appear beside the notice; removal
    // comes last, after the listeners have run.
    connect(button, &Button::clicked, this, [this, signal] {
        hide();
        emit(this->*signal)();
        PopUpUtils::removePopUp(this);
    });
}

void Notification::onKeyDown(KeyEvent &event)
{
    // Other keys are left untouched, so Enter can still work the button in focus.
    if (!isArrow(event.key()))
        return;
    event.consume();
    if (event.key() == Key::Left || event.key() == Key::Up)
        Focus::previous();
    else
        Focus::next();
}

} // namespace orvelin
