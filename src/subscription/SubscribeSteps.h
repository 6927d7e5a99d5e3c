#pragma once

#include <QObject>

namespace orvelin {

class Stage;

/// The questions and notices between the Subscribe button and the checkout.
class SubscribeSteps final : public QObject
{
    Q_OBJECT

public:
    struct Situation
    {
        bool isDemo = false;
        bool isSubscribed = false;
        /// The kind of full screen that gives way to no other window.
        bool plainFullScreen = false;
        bool monthlyChosen = false;
        bool recurringPaymentRuns = false;
    };

    explicit SubscribeSteps(Stage &stage);

    void start(const Situation &situation);

signals:
    /// Nothing stands in the way of the order.
    void passed();

private:
    void askToLeaveFullScreen();
    void explainRecurringPayment();
    void finish();

    Stage &m_stage;
    Situation m_situation;
};

} // namespace orvelin
