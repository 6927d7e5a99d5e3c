#pragma once

#include "subscription/Records.h"

#include <QWidget>

namespace orvelin {

class Button;
class Label;

/// The account's last subscription and, while one runs, its recurring payment.
class StatusPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit StatusPanel(QWidget *parent = nullptr);

    void showSubscription(const LastSubscription &subscription);
    void showRecurringPayment(bool running);

    Label *const lbSubName;
    Label *const lbSubStatus;
    Label *const txtSubFullName;
    Button *const btnCancelRecurr;

private:
    void relabel();

    QWidget *m_boxRecurrSub;
    Label *m_recurrCaption;
    std::optional<LastSubscription> m_subscription;
};

} // namespace orvelin
