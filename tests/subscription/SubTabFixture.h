#pragma once

#include "account/UserInfoVO.h"
#include "core/AlertDialog.h"
#include "platform/base/Texts.h"
#include "platform/ui/Focus.h"
#include "subscription/CouponRow.h"
#include "subscription/OfferSelector.h"
#include "subscription/UserPanelSubTab.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/base/Wait.h"
#include "support/core/CoreTest.h"
#include "support/remote/Remote.h"

#include <gmock/gmock.h>

namespace orvelin::test {

/// The tab in a window of the user panel's size, in the service's own build and in English.
class SubTabFixture : public CoreTest
{
protected:
    SubTabFixture();
    ~SubTabFixture() override;

    /// Anew, for that account; returns when the load has ended.
    void openTab(int userID = devserver::kExpired);
    void closeTab();
    void waitForLoad();

    /// The texts of the labels and buttons that are shown.
    QStringList shown(const QWidget *within = nullptr) const;
    QString price() const;
    OfferSelector &selector() const { return *tab->findChild<OfferSelector *>(); }
    CouponRow &couponRow() const { return *tab->findChild<CouponRow *>(); }
    void choose(const QString &caption);
    void submitCoupon(const QString &code);
    /// Once the effects have played.
    void picture(const QString &name);

    UserInfoVO user;
    SettingsModel userSettings;
    QPointer<UserPanelSubTab> tab;
    bool busy = false;
    int payments = 0;
    /// Key-ups that got past the tab.
    QList<Key> keysForPanel;
};

} // namespace orvelin::test
