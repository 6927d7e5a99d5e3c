#include "core/MessageNotification.h"

#include "core/PopUpUtils.h"
#include "platform/base/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Label.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {

namespace {

constexpr QSize kInitialSize{320, 126};
constexpr int kWidthForLongMessages = 500;
constexpr qsizetype kLongestShortMessage = 100;
constexpr QSize kButtonSize{60, 30};
constexpr int kButtonRowHeight = 40;
/// The title bar and the room above and below the message.
constexpr int kHeightAroundMessage = 60;

} // namespace

MessageNotification *MessageNotification::ask(const QString &title, const QString &message)
{
    auto *window = new MessageNotification;
    if (Stage *stage = Stage::current())
        stage->popUps().add(window, Modality::Modal);
    else
        window->deleteLater();
    window->init(title, message);
    Focus::set(window->btnYes());
    return window;
}

MessageNotification::MessageNotification()
    : m_tMessage(new Label({}, "notificationTextHalo"))
{
    Style::setName(this, "messageScreen");
    resize(kInitialSize);
    m_tMessage->setWordWrap(true);
    Style::set(m_tMessage, "textAlign", QStringLiteral("center"));
    Texts::follow(this, [this] {
        btnYes()->setText(qtTrId("settings.yes"));
        btnNo()->setText(qtTrId("settings.no"));
    });

    auto *column = new QVBoxLayout(body());
    column->setSpacing(0);
    column->addWidget(m_tMessage, 1);
    column->addLayout(makeButtonRow({"greenButton", "blueButton", kButtonSize}));

    setUpAnswer(btnYes(), &MessageNotification::yesClickEvent);
    setUpAnswer(btnNo(), &MessageNotification::noClickEvent);
    connect(this, &JexTitleWindow::closeRequested, this, [this] { PopUpUtils::removePopUp(this); });
}

void MessageNotification::init(const QString &title, const QString &message)
{
    followStageResizes();
    setTitle(title);
    m_tMessage->setText(message);
    m_tMessage->ensurePolished();

    const int width =
        message.size() > kLongestShortMessage ? kWidthForLongMessages : kInitialSize.width();
    const int side = width / 20;
    body()->layout()->setContentsMargins(side, 0, side, kButtonRowHeight - kButtonSize.height());
    const int textWidth = width - 2 * side - insets().left() - insets().right();
    resize(width, m_tMessage->heightForWidth(textWidth) + kButtonRowHeight + kHeightAroundMessage);
    positionScreenToCenter();
    Focus::showIndicator();
}

QString MessageNotification::message() const
{
    return m_tMessage->text();
}

void MessageNotification::setUpAnswer(Button *button, void (MessageNotification::*answer)())
{
    connect(button, &Button::clicked, this, [this, answer] {
        PopUpUtils::removePopUp(this);
        emit(this->*answer)();
    });
}

} // namespace orvelin
