/*
 * Exercises the whole subscription tab: arrow keys, the choice it starts from, offers that are
 * limited or closed, failed loads, questions before a purchase, help and layout. Most tests first
 * change what the service will answer and then open the tab, because the offer, the prices and the
 * last subscription are fetched during its load. Changing the currency starts another load, during
 * which the tab is busy. The results are read from visible texts, the focus, message boxes and the
 * calls the service received.
 */
#include "SubTabFixture.h"
#include "controls/JexRadioButton.h"
#include "controls/KeyboardField.h"
#include "core/MessageNotification.h"
#include "notices/HelpNotification.h"
#include "skins/InitCSS.h"
#include "subscription/OfferBox.h"

#include <QTextEdit>

namespace orvelin::test {
namespace {

using namespace devserver;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using SubTab = SubTabFixture;

const QString kLastSub = u"getLastSubInfo"_s;
const QString kOffer = u"getAvailableSubs"_s;
const QString kPrices = u"getPrices"_s;

TEST_F(SubTab, IsWorkedFromTopToBottomWithTheArrowKeys)
{
    openTab();
    picture(u"expired"_s);
    EXPECT_THAT(shown(), Contains(u"Subscription (Family) has ended"_s));
    EXPECT_EQ(focusedCaption(), u"$ (USD)"_s);
    EXPECT_EQ(price(), u"$19.99"_s);

    press({Key::Down, Key::Right});
    EXPECT_EQ(price(), u"$26.99"_s);
    press({Key::Down, Key::Right, Key::Down, Key::Right});
    // Three months for two players make six shares: 108.99 / 6 is $18.17. The saving is measured
    // against this package's own monthly price, 6 * 26.99 = 161.94, which gives 33%.
    EXPECT_EQ(price(), u"$108.99 ($18.17 a month per player, save 33%)"_s);

    press(Key::Down);
    EXPECT_EQ(Focus::current(), couponRow().tiCoupon->input);
    // Enter takes the agreement back, so the next Down finds no enabled Subscribe button to go to.
    press({Key::Down, Key::Enter, Key::Down});
    EXPECT_NE(focusedCaption(), u"Subscribe"_s) << "disabled without the agreement";
    Focus::set(couponRow().tiCoupon->input);
    press({Key::Up, Key::Up, Key::Up, Key::Up, Key::Right});
    // The currency group is locked while the new prices load; afterwards the focus must be back on
    // the currency chosen.
    EXPECT_FALSE(selector().gnCurrency.isEnabled());
    waitForLoad();
    EXPECT_EQ(price(), u"€100.99 (€16.83 a month per player, save 33%)"_s);
    EXPECT_EQ(focusedCaption(), u"€ (EUR)"_s);
    EXPECT_EQ(user.ccy_zone_id, 1);
}

TEST_F(SubTab, StartsFromWhatTheAccountHadLast)
{
    // Not every quantity is a plain player count: 9 stands for two players and 8 for one, while 3
    // means three. 5 and 0 end up as one player.
    const struct
    {
        int itemQty, itemType, players, package;
    } cases[] = {{9, 304, 2, 1}, {8, 203, 1, 2}, {3, 303, 3, 2}, {5, 301, 1, 1}, {0, 302, 1, 1}};
    for (const auto &c : cases) {
        service.gateway.overrideFields(kLastSub,
                                       {{"ITEM_QTY", c.itemQty}, {"ITEM_TYPE", c.itemType}});
        openTab(kSubscriber);
        EXPECT_EQ(selector().choice().players, c.players) << c.itemQty;
        EXPECT_EQ(selector().choice().package, c.package) << c.itemType;
    }
}

TEST_F(SubTab, OffersOnlyThePackagesAndDurationsOnSale)
{
    // Type 301 leads to package 1, which is switched off below, and package 2 loses its name. Only
    // package 3 is left to start with.
    service.gateway.overrideFields(kLastSub, {{"ITEM_TYPE", 301}});
    service.gateway.overrideFields(
        kOffer, {{"PACKAGE_ENABLED_1", 0}, {"PACKAGE_NAME_2", ""}, {"SUB_3_M_ACTIVE", 0}});
    openTab();
    EXPECT_EQ(selector().choice().package, 3);
    // Left finds no other package to move to, and Right goes from one month straight to six,
    // because three months are not on sale.
    press({Key::Down, Key::Left, Key::Down, Key::Right});
    picture(u"partial"_s);
    EXPECT_EQ(selector().choice().package, 3);
    EXPECT_EQ(selector().choice().duration, SixMonths);

    const QList<OfferBox *> boxes = tab->findChildren<OfferBox *>();
    // A click on a card's description counts as a click on the card; the last card is the week.
    click(boxes.first()->description);
    click(boxes.last()->description);
    EXPECT_EQ(price(), u"$8.99"_s);
    EXPECT_EQ(focusedCaption(), u"1 week"_s);
}

TEST_F(SubTab, ANoteTooLongForItsCardEndsInAnEllipsisAndIsWholeInItsToolTip)
{
    const QString note = u"<b>Over 200 channels</b>: films, sport &amp; children's programmes in "
                         "high definition, fourteen days of archive, radio stations, music and "
                         "news from all over the world, and much more for the whole family"_s;
    service.gateway.overrideFields(kOffer, {{"PACKAGE_NOTES_1", note}});
    openTab(kSubscriber);
    picture(u"long-note"_s);
    const QList<OfferBox *> boxes = tab->findChildren<OfferBox *>();
    const Label *cut = boxes[0]->description;
    EXPECT_TRUE(cut->text().startsWith(u"<b>Over 200 channels</b>: films, sport &amp;"_s));
    EXPECT_TRUE(cut->text().endsWith(u"…"_s)) << cut->text().toStdString();
    EXPECT_FALSE(cut->text().contains(u"family"_s));
    // The shortened text must fit the height of its label at the present width, or lines would be
    // cut off below.
    EXPECT_LE(cut->heightForWidth(cut->width()), cut->height());
    // The tool tip is plain text: the tags are gone and &amp; has become a single character.
    EXPECT_TRUE(cut->toolTip().startsWith(u"Over 200 channels: films, sport & children"_s));
    EXPECT_TRUE(cut->toolTip().endsWith(u"for the whole family"_s));

    const Label *whole = boxes[1]->description;
    EXPECT_FALSE(whole->text().contains(u"…"_s));
    EXPECT_TRUE(whole->toolTip().isEmpty());
    EXPECT_THAT(shown(), Contains(qtTrId("pay.recurrent")));
}

TEST_F(SubTab, ARunningSubscriptionFixesThePlayerCountExceptForAnAdministrator)
{
    openTab(kSubscriber);
    choose(u"2 players"_s);
    EXPECT_EQ(dismissBox(), qtTrId("pay.changePlayerCount"));
    // The refused choice is undone: focus and price are back at one player.
    EXPECT_EQ(focusedCaption(), u"1 player"_s);
    EXPECT_EQ(price(), u"$19.99"_s);

    // openTab() marks this account as administrator, which lifts the restriction.
    openTab(kAdministrator);
    choose(u"2 players"_s);
    EXPECT_EQ(selector().choice().players, 2);
}

TEST_F(SubTab, AResellerShowsItsMessageInPlaceOfTheOffer)
{
    // Without the service's agent the tab can show a reseller's message. The settings are filled
    // in after the restart and before the tab is opened.
    restart();
    InitCSS::applyLightCSS();
    Texts::setLocale(u"ru_RU"_s);
    playerSettings().agentMessageSub =
        u"Чтобы продлить или изменить подписку, позвоните своему представителю по телефону "
        "<b>555 0100</b> или напишите нам.<br>Мы отвечаем каждый день с девяти до девяти."_s;
    openTab(kSubscriber);
    picture(u"reseller"_s);
    EXPECT_THAT(shown().filter(u"555 0100"_s), Not(IsEmpty()));
    EXPECT_THAT(shown(), Not(Contains(qtTrId("pay.subscribe"))));
    EXPECT_THAT(shown(), Not(Contains(qtTrId("pay.restart"))));
    // The offer is gone, but a running payment can still be cancelled, and that button gets the
    // focus.
    EXPECT_EQ(focusedCaption(), qtTrId("pay.cancelRecurr"));
}

TEST_F(SubTab, ClosedSalesShowTheServicesMessageWithItsButtons)
{
    restart({.agent = GlobalConsts::AGENT_QIV, .page = u"https://tv.example/"_s});
    service.gateway.overrideFields(kOffer, {{"IS_ACTIVE", 0},
                                            {"MESSAGE", "Subscriptions are now sold in our shop."},
                                            {"BUTTON_TEXT", "To the shop"},
                                            {"BUTTON_LINK", "https://shop.example/"}});
    openTab();
    picture(u"closed"_s);
    // With sales closed the load ends before the prices are asked for.
    EXPECT_THAT(service.gateway.calls(kPrices), IsEmpty());
    // The first Enter follows the link; Right moves on to the button that restarts the
    // application.
    press({Key::Enter, Key::Right, Key::Enter});
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl(u"https://shop.example/"_s)));
    EXPECT_EQ(application.restarts, 1);
}

TEST_F(SubTab, AnEmptyAnswerEndsTheLoadWithoutAnOffer)
{
    for (const QString &operation : {kOffer, kPrices, kLastSub}) {
        // Undoes the former round, so that just one of the three answers is empty at a time.
        // openTab() itself checks that the load still ends.
        service.gateway.restoreAnswers();
        service.gateway.answerWith(operation, {});
        openTab();
        EXPECT_THAT(shown(), Not(Contains(u"Subscribe"_s))) << operation.toStdString();
    }
    picture(u"none"_s);
}

TEST_F(SubTab, AFailedChangeOfCurrencyBringsTheFormerOneBack)
{
    openTab();
    service.gateway.fail(kPrices);
    choose(u"£ (GBP)"_s);
    EXPECT_THAT(dismissBox().toStdString(), testing::HasSubstr("#11"));
    // A failed load must also release the tab, and the account must not keep the zone of a
    // currency whose prices never came.
    EXPECT_FALSE(busy);
    EXPECT_EQ(price(), u"$19.99"_s);
    EXPECT_EQ(user.ccy_zone_id, 0);
    EXPECT_EQ(focusedCaption(), u"$ (USD)"_s);

    service.gateway.heal();
    choose(u"£ (GBP)"_s);
    waitForLoad();
    EXPECT_EQ(price(), u"£15.99"_s);
}

TEST_F(SubTab, AClosedTabHearsNothingMore)
{
    openTab();
    service.gateway.fail(kLastSub, Gateway::Failure::Silence);
    // Right picks the euro and so starts a load that will not be answered; Down is then ignored.
    press({Key::Right, Key::Down});
    EXPECT_EQ(focusedCaption(), u"€ (EUR)"_s) << "the focus stays while the tab is busy";
    // The first call belongs to openTab(). The second must be under way before the tab closes, or
    // no request would be left to time out.
    service.waitForCall(kLastSub, 2);
    closeTab();
    clock.advance(MainDM::REQUESTS_TIME_OUT);
    settle();
    EXPECT_EQ(boxText(), QString());
}

TEST_F(SubTab, SubscribeAsksItsQuestionsAndBuysNothing)
{
    openTab(kDemoUser);
    picture(u"demo"_s);
    choose(u"Subscribe"_s);
    EXPECT_EQ(dismissBox(), qtTrId("pay.mustRegister"));

    openTab(kSubscriber);
    // Forgets the calls made by the load, so that the check at the end sees only what Subscribe
    // itself sends.
    service.gateway.clearRequests();
    choose(u"Subscribe"_s);
    // No ends the matter without another box; Yes leads through two more, and still nothing is
    // sent.
    click(popUp<MessageNotification>()->btnNo());
    EXPECT_EQ(boxText(), QString());
    choose(u"Subscribe"_s);
    click(popUp<MessageNotification>()->btnYes());
    EXPECT_TRUE(dismissBox().startsWith(qtTrId("pay.recurrCancelInfo")));
    EXPECT_EQ(dismissBox(), qtTrId("pay.autoSubExists"));
    EXPECT_THAT(service.gateway.calls(), IsEmpty());
}

TEST_F(SubTab, SubscribeLeavesPlainFullScreenInsteadOfAskingASubscriber)
{
    restart({.agent = GlobalConsts::AGENT_QIV, .page = u"https://tv.example/"_s});
    openTab(kSubscriber);
    choose(u"3 months"_s);
    // In full screen the first box takes the place of the question. Closing it brings the stage
    // back to a window, and the check for an existing payment follows.
    stage.showFullScreen();
    pressButton(tab, u"Subscribe"_s);
    EXPECT_EQ(dismissBox(), qtTrId("pay.turnOffFullScreen"));
    EXPECT_FALSE(stage.isFullScreen());
    EXPECT_EQ(dismissBox(), qtTrId("pay.autoSubExists"));
}

TEST_F(SubTab, EveryHelpDocumentShipsInBothLanguages)
{
    using enum SubscriptionHelp::Topic;
    openTab();
    QSet<QString> texts;
    for (int language : {GlobalConsts::LANGUAGE_RU, GlobalConsts::LANGUAGE_EN}) {
        // The tab stays open, so showHelp() has to look at the language on each call.
        userSettings.languageID = language;
        for (const auto topic : {PlayerCount, Coupon, UserAgreement}) {
            tab->showHelp(topic);
            picture(u"help"_s);
            texts.insert(popUp<HelpNotification>()->findChild<QTextEdit *>()->toPlainText());
            press(Key::Enter);
        }
    }
    // Three topics in two languages make six different texts. An empty document is removed here
    // and a repeated one is stored once, so either would bring the count below six.
    texts.remove({});
    EXPECT_EQ(texts.size(), 6);
}

TEST_F(SubTab, WhatNoControlOpensStillWorks)
{
    openTab();
    const SignalLog closes(tab.data(), &UserPanelSubTab::closeUserPanel);
    tab->showChannelPackages();
    ASSERT_TRUE(popUp<HelpNotification>());
    EXPECT_EQ(popUp<HelpNotification>()->findChild<QTextEdit *>()->toPlainText(),
              u"Orvelin television"_s);
    press(Key::Enter);
    EXPECT_FALSE(popUp<HelpNotification>());

    Focus::set(couponRow().tiCoupon->input);
    tab->goBackToSelection();
    EXPECT_EQ(focusedCaption(), u"$ (USD)"_s);

    tab->closeForm();
    EXPECT_EQ(closes.count(), 1);
    // The focus is on the dollar again after goBackToSelection(), so Right switches to the euro
    // and starts a load. closeForm() does nothing until that has ended.
    press(Key::Right);
    tab->closeForm();
    EXPECT_EQ(closes.count(), 1) << "not while the prices of another currency load";
    waitForLoad();
    tab->closeForm();
    EXPECT_EQ(closes.count(), 2);
}

TEST_F(SubTab, FitsThePanelInEveryLanguageAndTheme)
{
    service.gateway.overrideFields(
        kOffer, {{"PACKAGE_NAME_3", "Всё включено HD"},
                 {"PACKAGE_NOTES_3", "<b>Более 200 каналов</b>: кино, спорт и детские передачи в "
                                     "высоком качестве, архив за 14 дней"}});
    service.gateway.overrideFields(
        kLastSub, {{"NOTES", "Всё включено HD"},
                   {"FULL_DESCRIPTION", "Пакет «Всё включено HD», ежемесячная оплата, три плеера"},
                   {"ITEM_QTY", 3}});
    // Dark comes first because the light style, once applied, stays for the rest of the test.
    for (const QString &theme : {u"dark"_s, u"light"_s}) {
        if (theme == u"light")
            InitCSS::applyLightCSS();
        openTab(kSubscriber);
        selector().gnSubDurr.button(SixMonths)->click();
        for (const QString &locale : {u"lt_LT"_s, u"ro_RO"_s, u"en_US"_s, u"ru_RU"_s}) {
            // The language changes under the open tab, so its labels must take up the new texts by
            // themselves. picture() then lets the layout settle before anything is measured.
            Texts::setLocale(locale);
            picture(theme + u'-' + locale);
            EXPECT_THAT(shown(), Contains(qtTrId("pay.subscribe")));
            EXPECT_LE(tab->sizeHint().height(), tab->height());
            for (const Label *label : tab->findChildren<Label *>()) {
                // Labels that wrap are left out, since they may be narrower than the width they
                // would like.
                if (label->isVisible() && !label->wordWrap())
                    EXPECT_LE(label->sizeHint().width(), label->width())
                        << label->text().toStdString();
            }
        }
    }
}

} // namespace
} // namespace orvelin::test
