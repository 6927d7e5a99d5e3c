/*
 * Puts the subscription tab into a window of its own and lets tests work it as a user would.
 * openTab() prepares the account, connects the tab's signals to the fixture's fields and returns
 * when the load is over. The splash signals set busy, on which waitForLoad() depends, and the
 * other helpers read or press what is visible in the tab.
 */
#include "SubTabFixture.h"

#include "controls/KeyboardField.h"
#include "core/JexTitleWindow.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"

#include <QVBoxLayout>

namespace orvelin::test {

SubTabFixture::SubTabFixture()
{
    restart({.agent = GlobalConsts::AGENT_QIV});
    Texts::setLocale(u"en_US"_s);
}

SubTabFixture::~SubTabFixture()
{
    // The tab works on user and userSettings and its signals write to other members, so it must go
    // before they are destroyed.
    closeTab();
}

void SubTabFixture::openTab(int userID)
{
    constexpr int kTabBarHeight = 34;
    // The former tab goes first, because the account it was given is rewritten below. The payments
    // and keysForPanel collected so far are kept.
    closeTab();
    user.clear();
    if (userID == devserver::kDemoUser)
        user.setAsDemo();
    else
        user.setValues(service.logIn(userID));
    // Zone 0 is the dollar, from which the tests count.
    user.ccy_zone_id = 0;
    if (userID == devserver::kAdministrator)
        user.setAsAdmin();
    else if (service.state.isSubscribed(userID))
        user.setAsSubscribed();

    auto *window = new JexTitleWindow;
    window->setFixedSize(800, 540);
    tab = new UserPanelSubTab(core(), user, user.isDemo(), playerSettings(), userSettings);
    auto *layout = new QVBoxLayout(window->body());
    layout->setContentsMargins(0, kTabBarHeight, 0, 0);
    layout->addWidget(tab);
    QObject::connect(tab, &UserPanelSubTab::showSplashScreen, [this] { busy = true; });
    QObject::connect(tab, &UserPanelSubTab::hideSplashScreen, [this] { busy = false; });
    QObject::connect(tab, &UserPanelSubTab::paymentSuccess, [this] { ++payments; });
    // Sees only the key-ups that nothing inside the window has taken.
    Keys::onUp(window, window, [this](KeyEvent &event) { keysForPanel.append(event.key()); });
    open(window);

    clock.advance(50ms);
    tab->focusPageControl();
    waitForLoad();
}

void SubTabFixture::closeTab()
{
    // The tab lies in the window's body, so its grandparent is the window. Deleting that deletes
    // the tab and clears the pointer, which makes a second call harmless.
    if (tab)
        delete tab->parentWidget()->parentWidget();
}

void SubTabFixture::waitForLoad()
{
    // A failure here leaves only this function; the test itself runs on.
    ASSERT_TRUE(waitFor([this] { return !busy; }));
    settle();
}

QStringList SubTabFixture::shown(const QWidget *within) const
{
    QStringList texts;
    // A null argument means the whole tab, so a dialog that has already closed would yield the
    // tab's texts. Reading the text property covers labels, buttons and fields alike.
    for (const QWidget *widget : (within ? within : tab.data())->findChildren<QWidget *>()) {
        if (const QString text = widget->property("text").toString();
            widget->isVisible() && !text.isEmpty())
            texts.append(text);
    }
    return texts;
}

QString SubTabFixture::price() const
{
    QStringList parts;
    for (const Label *label : tab->findChildren<Label *>()) {
        const QString style = Style::name(label);
        if (label->isVisible() && (style == u"subPrice" || style == u"subSaving"))
            parts.append(label->text());
    }
    // Price and saving are joined as in "$15.99 (save 20%)"; the trim removes the blank left by an
    // empty saving.
    return parts.join(u' ').trimmed();
}

void SubTabFixture::choose(const QString &caption)
{
    for (QAbstractButton *button : tab->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text() == caption)
            return click(button);
    }
    // A missing button fails the test but does not stop it.
    ADD_FAILURE() << "no button " << caption.toStdString();
}

void SubTabFixture::submitCoupon(const QString &code)
{
    couponRow().tiCoupon->input->editText(code);
    pressButton(tab, qtTrId("pay.activate"));
}

void SubTabFixture::picture(const QString &name)
{
    clock.advance(300ms);
    settle();
    screenshot("subscription-"_L1 + name);
}

} // namespace orvelin::test
