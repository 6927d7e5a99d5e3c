/*
 * Shows the account's status, the offer, the coupon row and the order button, and keeps them in
 * step with what the loader reports. The constructor builds and connects everything and starts the
 * first load a moment later; each answer then fills its part of the page. Choices and coupons lead
 * to setSubPriceAndLabel(), which works out the quote that a checkout uses. m_bussy is true from
 * construction until a load ends, and holds back closeForm() and the tab's own key handling. The
 * currency lives in the shared user record, so it outlasts a load.
 */
#include "subscription/UserPanelSubTab.h"

#include "account/UserInfoVO.h"
#include "controls/CheckBox.h"
#include "controls/FormKeys.h"
#include "controls/JexRadioButton.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/funcs/Wording.h"
#include "platform/base/Texts.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"
#include "subscription/CancelRecurrentSubsciption.h"
#include "subscription/CouponRow.h"
#include "subscription/MessageArea.h"
#include "subscription/OfferSelector.h"
#include "subscription/StatusPanel.h"

#include <QBoxLayout>

namespace orvelin {
namespace {

constexpr auto kLoadDelay = 50ms;
constexpr QMargins kMargins(18, 12, 18, 8);
constexpr QMargins kMarginsAroundMessage(18, 20, 18, 18);
constexpr QMargins kOrderMargins(14, 8, 14, 8);
constexpr int kOrderHeight = 60;
constexpr int kGap = 10;
constexpr int kSmallGap = 4;
constexpr QSize kSubscribeSize(170, 36);

/// A new price fades in, so that the eye is drawn to it.
void showPrice(Label *label, const QString &text)
{
    // An unchanged text returns early, so working out the same price again does not restart the
    // fade.
    if (label->text() == text)
        return;
    label->setText(text);
    if (text.isEmpty())
        label->hide();
    else
        Effects::fadeIn(label);
}

} // namespace

UserPanelSubTab::UserPanelSubTab(const CoreContext &core, UserInfoVO &userInfo, bool isDemo,
                                 const PlayerSettingsVO &playerSettings,
                                 const SettingsModel &userSettings, QWidget *parent)
    : QWidget(parent)
    , m_core(core)
    , m_userInfo(userInfo)
    , m_playerSettings(playerSettings)
    , m_userSettings(userSettings)
    , m_isDemo(isDemo)
    , m_loader(core, {userInfo.userID, isDemo, playerSettings.agentID})
    , m_subscribeSteps(core.stage)
    , m_checkout(core, PayPalCheckout::urlRootOf(core.host.configuration().service.baseUrl),
                 playerSettings.agentSupportEmail)
    , m_vInfo(new QVBoxLayout(this))
    , m_pnlSubInfo(new StatusPanel)
    , m_noSubscription(new Label({}, "noSubscription"))
    , m_offer(new QWidget)
    , m_vbSubSelector(new OfferSelector)
    , m_boxCoupon(new CouponRow(core, userInfo.userID, OfferSelector::kCaptionWidth))
    , m_subPrice(new Label({}, "subPrice"))
    , m_subPriceMultiMonthCalc(new Label({}, "subSaving"))
    , m_cbSubAgree(new CheckBox)
    , m_btnSubscribe(new Button({}, "greenButton"))
    , m_information(new Label({}, "subFooter"))
    , m_vbAgent(new MessageArea(core))
{
    // The widgets were made without a parent. Adding them to the layouts hands them to the tab,
    // which then owns them.
    buildLayout();
    setUpKeys();
    m_boxCoupon->tiCoupon->setKeyboardFontSize(playerSettings.epgFontSize);

    using Tab = UserPanelSubTab;
    connect(&m_loader, &SubscriptionLoader::lastSubscriptionLoaded, this, &Tab::onLastSubscription);
    connect(&m_loader, &SubscriptionLoader::offerLoaded, this, &Tab::onOffer);
    // setSubPriceAndLabel() is connected to discountChanged alone, so new prices and new choices
    // go through the coupon row to reach the labels.
    connect(&m_loader, &SubscriptionLoader::pricesLoaded, this, [this] {
        m_vbSubSelector->completeChoice();
        m_boxCoupon->resetCoupon();
    });
    connect(&m_loader, &SubscriptionLoader::recurringPaymentLoaded, this,
            [this](const std::optional<RecurringPayment> &payment) {
                // Follows the box instead of simply enabling the button, since the customer may
                // have cleared it while the reads ran.
                m_btnSubscribe->setEnabled(m_cbSubAgree->isSelected());
                setRecurringPayment(payment);
            });
    connect(&m_loader, &SubscriptionLoader::finished, this, &Tab::endLoad);
    connect(&m_loader, &SubscriptionLoader::failed, this, &Tab::faultHandler);

    connect(&m_vbSubSelector->gnCurrency, &RadioButtonGroup::change, this, [this](int zone) {
        // Keeps a second change from starting a load on top of this one. endLoad() enables the
        // group again, after a failure too.
        m_vbSubSelector->gnCurrency.setEnabled(false);
        m_boxCoupon->resetCoupon();
        load(zone);
    });
    connect(m_vbSubSelector, &OfferSelector::choiceChanged, m_boxCoupon, &CouponRow::resetCoupon);
    connect(m_vbSubSelector, &OfferSelector::playerCountRefused, this, &Tab::showPlayerCountNotice);
    connect(m_boxCoupon, &CouponRow::discountChanged, this, &Tab::setSubPriceAndLabel);
    connect(m_boxCoupon, &CouponRow::applied, this, &Tab::paymentSuccess);
    connect(m_boxCoupon, &CouponRow::failed, this, &Tab::faultHandler);
    connect(&m_checkout, &PayPalCheckout::paid, this, &Tab::paymentSuccess);
    connect(m_cbSubAgree, &CheckBox::change, this,
            [this] { m_btnSubscribe->setEnabled(m_cbSubAgree->isSelected()); });
    connect(m_btnSubscribe, &Button::clicked, this, &Tab::btnSubscribeClickHandler);
    connect(m_pnlSubInfo->btnCancelRecurr, &Button::clicked, this,
            &Tab::btnCancelRecurr_clickHandler);
    m_focusWatch =
        connect(&core.stage.focus(), &FocusManager::currentChanged, this, &Tab::followFocus);
    Texts::follow(this, [this] { relabel(); });

    // A reseller's message does not depend on the reads, so it stands before the first answer
    // comes.
    if (isReseller())
        controlSubSelectors(playerSettings.agentMessageSub);
    // load() emits showSplashScreen(), which nobody could hear from within the constructor. The
    // delay gives the owner time to connect.
    Timer::singleShot(kLoadDelay, this, [this] {
        enableCurrencies();
        load(m_userInfo.ccy_zone_id);
    });
}

// The focus moves while QWidget's destructor runs, when this part of the tab is gone.
UserPanelSubTab::~UserPanelSubTab()
{
    disconnect(m_focusWatch);
}

void UserPanelSubTab::focusPageControl()
{
    // Comes first because pageControl() asks this group for its selected button.
    enableCurrencies();
    Focus::set(pageControl());
    Focus::showIndicator();
}

void UserPanelSubTab::closeForm()
{
    // m_bussy starts as true, so closing is also refused between construction and the first load.
    if (!m_bussy)
        emit closeUserPanel();
}

void UserPanelSubTab::payOverPayPal(bool recurring)
{
    m_checkout.payOverPayPal({m_quote, m_userInfo.userID, m_boxCoupon->coupon().terms().couponID},
                             recurring);
}

void UserPanelSubTab::goBackToSelection()
{
    Focus::set(pageControl());
}

void UserPanelSubTab::showHelp(SubscriptionHelp::Topic topic)
{
    SubscriptionHelp::show(
        m_core, topic,
        GlobalFuncs::getLanguageID(m_playerSettings.languageForcedID, m_userSettings.languageID));
}

void UserPanelSubTab::showChannelPackages()
{
    // Until an offer has come there is nothing to describe, and the call does nothing.
    if (const auto &offer = m_loader.availableSubInfo())
        SubscriptionHelp::showChannelPackages(m_core, offer->descriptionHtml);
}

void UserPanelSubTab::buildLayout()
{
    auto *order = new QWidget;
    Style::setName(order, "subOrder");
    order->setFixedHeight(kOrderHeight);
    order->setLayout(buildOrderRow());

    auto *offer = new QVBoxLayout(m_offer);
    offer->setContentsMargins({});
    offer->setSpacing(kGap);
    offer->addWidget(m_vbSubSelector);
    offer->addWidget(m_boxCoupon);
    offer->addWidget(order);
    offer->addWidget(m_information);

    m_vInfo->setContentsMargins(kMargins);
    m_vInfo->setSpacing(kGap);
    // This stretch and the one at the end hold the content in the middle. controlSubSelectors()
    // reaches them by position, as the first and the last item, so new widgets belong between
    // them.
    m_vInfo->addStretch(1);
    m_vInfo->addWidget(m_pnlSubInfo);
    m_vInfo->addWidget(m_noSubscription);
    m_vInfo->addWidget(m_offer);
    m_vInfo->addWidget(m_vbAgent, 1);
    m_vInfo->addStretch(1);
    m_noSubscription->hide();
    m_offer->hide();
}

QLayout *UserPanelSubTab::buildOrderRow()
{
    // The box is ticked before its change signal is connected, so this does not enable the button,
    // which has to wait for the reads.
    m_cbSubAgree->setSelected(true);
    m_btnSubscribe->setEnabled(false);
    m_btnSubscribe->setFixedSize(kSubscribeSize);
    m_subPriceMultiMonthCalc->hide();

    auto *price = new QVBoxLayout;
    price->setSpacing(0);
    price->addWidget(m_subPrice);
    price->addWidget(m_subPriceMultiMonthCalc);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(kOrderMargins);
    row->setSpacing(kGap);
    row->addLayout(price, 1);
    row->addWidget(m_cbSubAgree);
    row->addSpacing(kSmallGap);
    row->addWidget(m_btnSubscribe);
    return row;
}

void UserPanelSubTab::relabel()
{
    m_noSubscription->setText(qtTrId("pay.noSubscription"));
    m_cbSubAgree->setText(qtTrId("pay.agree"));
    m_btnSubscribe->setText(qtTrId("pay.subscribe"));
    m_information->setText(qtTrId("pay.information"));
    // The saving contains words, so it is made anew from the quote in the new language. Setting it
    // directly avoids the fade of showPrice(), and without a price on show the label is left
    // alone.
    if (!m_subPrice->text().isEmpty())
        m_subPriceMultiMonthCalc->setText(m_quote.savingText());
}

// Focus moves by one table, m_focusMap, and the key handlers below decide which events reach it.
// The coupon row, the agreement box and the buttons apply it themselves; events from other
// controls travel up to onKeyDown().
void UserPanelSubTab::setUpKeys()
{
    QWidget *field = m_boxCoupon->tiCoupon->input;
    Button *opener = m_boxCoupon->tiCoupon->opener;
    Button *activate = m_boxCoupon->btnActivateCpn;
    const RadioButtonGroup &players = m_vbSubSelector->gnPlayerCnt;
    // Evaluated when a key is pressed and not here, because the selected player count changes
    // while the tab is open.
    const FocusMap::To toPlayers = [&players] { return players.selection(); };
    // While a coupon is in force, the button that withdraws it stands for the row.
    const FocusMap::To toCoupon = {field, activate, m_btnSubscribe};
    const FocusMap::To toActivate = std::initializer_list<QWidget *>{activate};
    constexpr auto Previous = FocusMap::Previous;
    constexpr auto Next = FocusMap::Next;

    m_focusMap = {
        {field, toActivate, toActivate, toPlayers, m_cbSubAgree, /*caretFirst*/ false},
        {opener, field, {activate, field}, toPlayers, m_cbSubAgree},
        {activate, {opener, activate}, {field, activate}, toPlayers, m_cbSubAgree},
        {m_cbSubAgree, Previous, Next, toCoupon},
    };
    const std::initializer_list<QAbstractButton *> buttons = {
        m_btnSubscribe, m_pnlSubInfo->btnCancelRecurr, m_vbAgent->btnLinkButton,
        m_vbAgent->btnRestartButton};
    for (QWidget *button : buttons)
        m_focusMap.add({button, Previous, Next});

    QList<QWidget *> controls{field, opener, activate, m_cbSubAgree};
    std::ranges::copy(buttons, std::back_inserter(controls));
    for (QWidget *control : std::as_const(controls)) {
        Keys::onDown(control, this, [this](KeyEvent &event) {
            // The event ends here, since onKeyDown() of the tab would otherwise apply the map to
            // it a second time and move the focus two steps.
            event.stopPropagation();
            if (FormKeys::isCloseKey(event.key()))
                event.preventDefault();
            m_focusMap.apply(event);
        });
    }
    // Other key-ups pass on to the panel, which changes tabs and closes on some of them.
    FormKeys::clickOnEnter(buttons, FormKeys::OtherKeyUps::Pass);
    FormKeys::clickOnEnter({opener, activate, m_cbSubAgree}, FormKeys::OtherKeyUps::Pass);
    // Letters that are typed must not reach the panel, which closes on some of them.
    Keys::onUp(field, opener, [opener](KeyEvent &event) {
        event.stopPropagation();
        // An Enter that went down elsewhere, such as in a dialog that it closed, is released here
        // without opening anything.
        if (event.key() == Key::Enter && !event.wasPressedElsewhere())
            opener->click();
    });

    for (JexRadioButton *button : {players.button(2), players.button(3)}) {
        m_focusMap.add({.from = button, .down = toCoupon});
        Keys::onDown(button, this, [](KeyEvent &event) {
            if (FormKeys::isCloseKey(event.key()))
                return;
            // Close keys have returned untouched. Of the rest, only arrows travel on to the tab,
            // where onKeyDown() finds the entry added above; the default action is off, so that
            // the button does not act on the arrow as well.
            event.preventDefault();
            if (!isArrow(event.key()))
                event.stopPropagation();
        });
    }

    Keys::onDown(this, this, &UserPanelSubTab::onKeyDown);
    Keys::onUp(this, this, &UserPanelSubTab::onKeyUp);
}

void UserPanelSubTab::onKeyDown(KeyEvent &event)
{
    // During a load or under the player-count notice, keys neither move the focus nor reach
    // handlers further on.
    if (m_bussy || m_alr)
        event.stopImmediatePropagation();
    else
        m_focusMap.apply(event);
}

void UserPanelSubTab::onKeyUp(KeyEvent &event)
{
    // The Escape that closed a dialog on its way down must not close the panel on its way up.
    if (m_alr || (event.key() == Key::Escape && event.wasPressedElsewhere()))
        event.stopImmediatePropagation();
    // Answers the notice even when the focus has stayed in the tab. The click can clear m_alr, so
    // the test that stops the event has to come before it; otherwise the same key would close the
    // panel too.
    if (m_alr && (event.key() == Key::Enter || event.key() == Key::Escape))
        m_alr->button(AlertDialog::OK)->click();
}

// Finds the control that should hold the focus when nothing better is known. The order of the
// candidates is their rank: the selected currency, then the message's buttons, then the one that
// cancels the recurring payment.
QWidget *UserPanelSubTab::pageControl() const
{
    const RadioButtonGroup &currencies = m_vbSubSelector->gnCurrency;
    const std::initializer_list<QWidget *> candidates = {
        currencies.selection(), m_vbAgent->btnLinkButton, m_vbAgent->btnRestartButton,
        m_pnlSubInfo->btnCancelRecurr};
    for (QWidget *control : candidates) {
        // Asks whether the control would show if the tab did, so the answer is also right while
        // the tab itself is hidden.
        if (control->isVisibleTo(this))
            return control;
    }
    // With no control on show the tab takes the focus itself, so keys still arrive at onKeyDown().
    return const_cast<UserPanelSubTab *>(this);
}

// Neither the tab itself nor a control that has gone can show that it has the focus.
void UserPanelSubTab::followFocus(QWidget *holder)
{
    // Leaves the focus alone when it is nowhere, outside the tab, or on a control that can be
    // seen. What remains is the tab itself or a hidden control.
    if (!holder || !isAncestorOf(holder) || (holder != this && holder->isVisibleTo(this)))
        return;
    // Setting the focus brings this method on again. The comparison ends that when the tab is its
    // own last resort and already holds the focus.
    if (QWidget *control = pageControl(); control != holder)
        Focus::set(control);
}

void UserPanelSubTab::load(int currencyZone)
{
    m_bussy = true;
    // Written before the prices are known. If zone 2 is asked for while the table on show is of
    // zone 1 and the load fails, endLoad() puts 1 back.
    m_userInfo.ccy_zone_id = currencyZone;
    m_loader.load(currencyZone);
    emit showSplashScreen();
}

void UserPanelSubTab::onLastSubscription(const std::optional<LastSubscription> &subscription)
{
    if (subscription) {
        m_pnlSubInfo->showSubscription(*subscription);
        m_vbSubSelector->startFrom(*subscription, m_userInfo.isAdmin());
        return;
    }
    // Without a subscription there is nothing to show or renew, so the status, the agreement box
    // and the coupon row go.
    m_pnlSubInfo->hide();
    m_cbSubAgree->hide();
    m_boxCoupon->hide();
    // A demo user's button need not wait for the other reads, because pressing it leads only to
    // the notice about registering. For others, the line on the missing subscription appears only
    // if neither an offer nor a message fills the page.
    if (m_isDemo)
        m_btnSubscribe->setEnabled(m_cbSubAgree->isSelected());
    else
        m_noSubscription->setVisible(m_offer->isHidden() && m_vbAgent->isHidden());
}

void UserPanelSubTab::onOffer(const AvailableSubs &offer)
{
    m_vbSubSelector->showOffer(offer);
    // Closed sales replace the offer by the service's message, for a reseller too. With sales
    // open, a reseller's tab keeps the message it was built with and the offer stays hidden.
    if (!offer.salesOpen)
        controlSubSelectors(offer.messageHtml, offer.buttonText, offer.buttonLink);
    else if (!isReseller())
        m_offer->show();
}

void UserPanelSubTab::setRecurringPayment(const std::optional<RecurringPayment> &payment)
{
    m_recurringPayment = payment;
    m_pnlSubInfo->showRecurringPayment(payment.has_value());
}

void UserPanelSubTab::endLoad()
{
    m_bussy = false;
    // A load that ends early leaves the prices of the currency before it on the screen.
    if (const auto &prices = m_loader.prices())
        m_userInfo.ccy_zone_id = prices->currencyZone;
    // Has to follow the correction of the zone, as it selects the button that belongs to
    // ccy_zone_id.
    enableCurrencies();
    emit hideSplashScreen();
    // Moves the focus only if it is already in the tab, so a load that ends behind a dialog does
    // not take it from there.
    if (Focus::isWithin(this))
        Focus::set(pageControl());
}

void UserPanelSubTab::faultHandler()
{
    // Serves both the loader and the coupon row, so it clears the splash, the busy cursor and the
    // coupon whichever of them failed.
    m_core.busy.hideGlobalSplash();
    m_core.stage.cursors().removeBusyCursor();
    m_boxCoupon->resetCoupon();
    // Comes before the dialog, so the tab is usable again by the time the message is read.
    endLoad();
    AlertDialog::showError(GlobalFuncs::connectionError("11") + "\n\n"_L1 + qtTrId("app.letUsKnow")
                           + ":\n"_L1 + m_playerSettings.agentSupportEmail + u'\n');
}

void UserPanelSubTab::enableCurrencies()
{
    m_vbSubSelector->gnCurrency.setEnabled(true);
    m_vbSubSelector->gnCurrency.setSelectedValue(m_userInfo.ccy_zone_id);
}

bool UserPanelSubTab::isReseller() const
{
    // Zero and negative ids count as no reseller.
    return m_playerSettings.agentID > 0;
}

void UserPanelSubTab::controlSubSelectors(const QString &html, const QString &linkText,
                                          const QString &link)
{
    m_offer->hide();
    m_vbAgent->showMessage(html, linkText, link);
    // A reseller's message goes without the restart button; it belongs to the message about closed
    // sales.
    m_vbAgent->btnRestartButton->setHidden(isReseller());
    if (!m_vbAgent->isHidden()) {
        m_vInfo->setContentsMargins(kMarginsAroundMessage);
        // With both outer stretches at zero, the message area is the only item with a stretch
        // factor and takes the free height.
        m_vInfo->setStretch(0, 0);
        m_vInfo->setStretch(m_vInfo->count() - 1, 0);
    }
    m_pnlSubInfo->lbSubName->setToolTip(m_playerSettings.agentPlayerName
                                        + " grotuvo prenumeratos pabaiga"_L1);
}

void UserPanelSubTab::setSubPriceAndLabel()
{
    const std::optional<PriceTable> &prices = m_loader.prices();
    // The coupon row can report before the first prices have come; there is nothing to work out
    // then.
    if (!prices)
        return;
    // A table without rows means that nothing is for sale: the offer is hidden and no message
    // takes its place.
    if (prices->rows.isEmpty()) {
        controlSubSelectors();
        return;
    }
    m_offer->setHidden(isReseller());

    const std::optional<Quote> quote =
        prices->quote(m_vbSubSelector->choice(), m_boxCoupon->coupon().discountAmount());
    // A choice without a price empties and hides both labels, while m_quote and the coupon row
    // keep the last order that had one.
    showPrice(m_subPrice, quote ? quote->priceText() : QString());
    showPrice(m_subPriceMultiMonthCalc, quote ? quote->savingText() : QString());
    if (quote) {
        m_quote = *quote;
        m_boxCoupon->setOrder(quote->row);
    }
}

void UserPanelSubTab::showPlayerCountNotice()
{
    // One notice at a time. While m_alr is set, the key handlers treat the tab as covered.
    if (m_alr)
        return;
    m_alr = AlertDialog::showInfo(qtTrId("pay.changePlayerCount"));
    // The QPointer clears itself only when the dialog is deleted. Clearing it on closing frees the
    // keys at once.
    connect(m_alr, &AlertDialog::closed, this, [this] { m_alr.clear(); });
}

// The steps end where a checkout view would begin. There is none, so nothing is bought.
void UserPanelSubTab::btnSubscribeClickHandler()
{
    // In a page, full screen counts as plain unless the setting asks for the interactive kind.
    // Outside a page it is never plain, so the question about leaving it does not come up.
    const bool interactive = !m_core.host.isPage() || m_playerSettings.wantFullScreenInteractive;
    m_subscribeSteps.start({.isDemo = m_isDemo,
                            .isSubscribed = m_userInfo.isSubscribed(),
                            .plainFullScreen = m_core.stage.isFullScreen() && !interactive,
                            .monthlyChosen = m_vbSubSelector->choice().duration == OneMonth,
                            .recurringPaymentRuns = m_recurringPayment.has_value()});
}

void UserPanelSubTab::btnCancelRecurr_clickHandler()
{
    if (!m_recurringPayment)
        return;
    auto *dialog = m_core.stage.popUps().create<CancelRecurrentSubsciption>(
        Modality::Modal, m_core, m_userInfo.userID, *m_recurringPayment,
        m_playerSettings.agentSupportEmail);
    // The new state is entered without another load: the status changes, and the next press of
    // Subscribe no longer stops at the notice on a running payment.
    connect(dialog, &CancelRecurrentSubsciption::cancelSuccess, this,
            [this] { setRecurringPayment(std::nullopt); });
    dialog->positionScreenToCenter();
    Focus::set(dialog);
}

} // namespace orvelin
