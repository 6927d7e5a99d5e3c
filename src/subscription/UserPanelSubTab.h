#pragma once

#include "controls/FocusMap.h"
#include "subscription/PayPalCheckout.h"
#include "subscription/SubscribeSteps.h"
#include "subscription/SubscriptionHelp.h"
#include "subscription/SubscriptionLoader.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace orvelin {

class AlertDialog;
class Button;
class CheckBox;
class CouponRow;
class Label;
class MessageArea;
class OfferSelector;
class PlayerSettingsVO;
struct SettingsModel;
class StatusPanel;
class UserInfoVO;

/// The user panel's subscription tab: the account's status, and beneath it the service's offer or,
/// in a reseller's build and while sales are closed, a message. Make it when it is first selected:
/// it starts to load by itself.
class UserPanelSubTab final : public QWidget
{
    Q_OBJECT

public:
    /// The records must outlive the tab. A change of currency is written into `userInfo`.
    UserPanelSubTab(const CoreContext &core, UserInfoVO &userInfo, bool isDemo,
                    const PlayerSettingsVO &playerSettings, const SettingsModel &userSettings,
                    QWidget *parent = nullptr);
    ~UserPanelSubTab() override;

    /// Focuses the current currency or, without an offer, the first button there is.
    void focusPageControl();

    // No control leads to these.
    /// Asks the panel to close, unless a load is under way.
    void closeForm();
    /// Starts the checkout of what is chosen.
    void payOverPayPal(bool recurring);
    void goBackToSelection();
    PayPalCheckout &checkout() { return m_checkout; }
    void showHelp(SubscriptionHelp::Topic topic);
    void showChannelPackages();

signals:
    void showSplashScreen();
    void hideSplashScreen();
    void paymentSuccess();
    void closeUserPanel();

private:
    void buildLayout();
    QLayout *buildOrderRow();
    void relabel();
    void setUpKeys();
    void onKeyDown(KeyEvent &event);
    void onKeyUp(KeyEvent &event);
    QWidget *pageControl() const;
    void followFocus(QWidget *holder);

    void load(int currencyZone);
    void onLastSubscription(const std::optional<LastSubscription> &subscription);
    void onOffer(const AvailableSubs &offer);
    void setRecurringPayment(const std::optional<RecurringPayment> &payment);
    void endLoad();
    void faultHandler();
    void enableCurrencies();

    bool isReseller() const;
    /// Hides the offer, and shows the message, if any, in its place.
    void controlSubSelectors(const QString &html = {}, const QString &linkText = {},
                             const QString &link = {});
    void setSubPriceAndLabel();
    void showPlayerCountNotice();
    void btnSubscribeClickHandler();
    void btnCancelRecurr_clickHandler();

    const CoreContext &m_core;
    UserInfoVO &m_userInfo;
    const PlayerSettingsVO &m_playerSettings;
    const SettingsModel &m_userSettings;
    bool m_isDemo;

    bool m_bussy = true;
    /// Of the last choice that had a price.
    Quote m_quote;
    std::optional<RecurringPayment> m_recurringPayment;
    SubscriptionLoader m_loader;
    SubscribeSteps m_subscribeSteps;
    PayPalCheckout m_checkout;

    QVBoxLayout *m_vInfo;
    StatusPanel *m_pnlSubInfo;
    Label *m_noSubscription;
    QWidget *m_offer;
    OfferSelector *m_vbSubSelector;
    CouponRow *m_boxCoupon;
    Label *m_subPrice;
    Label *m_subPriceMultiMonthCalc;
    CheckBox *m_cbSubAgree;
    Button *m_btnSubscribe;
    Label *m_information;
    MessageArea *m_vbAgent;
    /// The player-count notice, while it is shown.
    QPointer<AlertDialog> m_alr;
    FocusMap m_focusMap;
    QMetaObject::Connection m_focusWatch;
};

} // namespace orvelin
