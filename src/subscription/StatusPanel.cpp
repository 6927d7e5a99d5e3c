/*
 * Shows the last subscription as a caption with its end date and an optional description, beside a
 * box for the recurring payment. showSubscription keeps a copy of the record, because relabel()
 * has to build the captions from it again when Texts calls back. The two show methods do not
 * depend on each other's order. Clicks on btnCancelRecurr are not handled here.
 */
#include "subscription/StatusPanel.h"

#include "platform/base/Literals.h"
#include "platform/base/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {
namespace {

constexpr QMargins kMargins(14, 9, 14, 9);
constexpr int kHeight = 66;
constexpr int kGap = 10;
constexpr int kLineGap = 4;
constexpr int kStatusHeight = 22;
constexpr int kActiveWidth = 100;
constexpr int kExpiredWidth = 140;
constexpr int kRecurrCaptionWidth = 110;
constexpr QSize kButtonSize(110, 30);

} // namespace

StatusPanel::StatusPanel(QWidget *parent)
    : QWidget(parent)
    , lbSubName(new Label({}, "subName"))
    , lbSubStatus(new Label)
    , txtSubFullName(new Label({}, "offerDescription"))
    , btnCancelRecurr(new Button({}, "redButton"))
    , m_boxRecurrSub(new QWidget)
    , m_recurrCaption(new Label({}, "subRecurringCaption"))
{
    setFixedHeight(kHeight);
    m_recurrCaption->setWordWrap(true);
    m_recurrCaption->setFixedWidth(kRecurrCaptionWidth);
    btnCancelRecurr->setFixedSize(kButtonSize);
    lbSubStatus->setTruncating(false);
    lbSubStatus->setFixedHeight(kStatusHeight);

    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(kGap);
    statusRow->addWidget(lbSubName);
    statusRow->addWidget(lbSubStatus);
    statusRow->addStretch();

    auto *lines = new QVBoxLayout;
    lines->setSpacing(kLineGap);
    // The stretches above and below centre the lines, also when the description is hidden and
    // takes no room.
    lines->addStretch();
    lines->addLayout(statusRow);
    lines->addWidget(txtSubFullName);
    lines->addStretch();

    auto *recurring = new QHBoxLayout(m_boxRecurrSub);
    recurring->setContentsMargins({});
    recurring->setSpacing(kGap);
    recurring->addWidget(m_recurrCaption);
    recurring->addWidget(btnCancelRecurr);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kMargins);
    row->setSpacing(kGap);
    row->addLayout(lines, 1);
    row->addWidget(m_boxRecurrSub);

    // Hidden explicitly, so that showing the panel does not bring the box along; it waits for
    // showRecurringPayment(true).
    m_boxRecurrSub->hide();
    Texts::follow(this, [this] { relabel(); });
}

void StatusPanel::showSubscription(const LastSubscription &subscription)
{
    m_subscription = subscription;
    // Only `expired` is asked: a record that is neither active nor expired gets the active style
    // and width, and relabel() gives it the "valid until" caption.
    Style::setName(lbSubStatus,
                   subscription.expired ? "subStatusLabelExpired" : "subStatusLabelActive");
    lbSubStatus->setMinimumWidth(subscription.expired ? kExpiredWidth : kActiveWidth);
    // The date is shown as the service wrote it, so relabel() need not touch it.
    lbSubStatus->setText(subscription.endDate);
    relabel();
}

void StatusPanel::showRecurringPayment(bool running)
{
    m_boxRecurrSub->setVisible(running);
}

void StatusPanel::relabel()
{
    m_recurrCaption->setText(qtTrId("pay.recurrRunning"));
    btnCancelRecurr->setText(qtTrId("pay.cancelRecurr"));
    // Before the first showSubscription there is no record, and only the texts of the recurring
    // box can be set.
    if (!m_subscription)
        return;

    // A description is shown only together with a name: when the notes are blank, a filled
    // fullDescription stays hidden.
    const bool named = !m_subscription->notes.trimmed().isEmpty();
    const bool described = named && !m_subscription->fullDescription.trimmed().isEmpty();
    const QString caption =
        m_subscription->expired ? qtTrId("pay.subEnded") : qtTrId("pay.subValidUntil");
    // The blank and the brackets belong to the argument: the notes "Gold" give " (Gold)", while
    // blank notes replace the placeholder with nothing and leave no gap.
    lbSubName->setText(caption.arg(named ? " ("_L1 + m_subscription->notes + u')' : QString()));
    txtSubFullName->setText(
        described ? qtTrId("pay.lastSubName") + u' ' + m_subscription->fullDescription : QString());
    txtSubFullName->setVisible(described);
}

} // namespace orvelin
