// The account forms with their longest texts, for the eye: see test::screenshot.

#include "account/ChangePassword.h"
#include "account/ChangePinCode.h"
#include "account/Login.h"
#include "account/Register.h"
#include "account/Reminder.h"
#include "platform/base/Texts.h"
#include "skins/InitCSS.h"
#include "support/core/CoreTest.h"

#include <QLineEdit>
#include <QScopeGuard>

namespace orvelin::test {
namespace {

using devserver::kSubscriber;

/// The parameter says whether the theme is the light one.
class Gallery : public CoreTest, public testing::WithParamInterface<bool>
{
protected:
    /// Fills the text fields, as a user would, so that the texts show as well as the captions.
    void look(QWidget *form, const char *name,
              const QString &text = u"konstantin.verkhneuralsky@example.com"_s)
    {
        for (QLineEdit *field : form->findChildren<QLineEdit *>())
            field->setText(text);
        lookAtAndClose(
            form, u"account-%1-%2"_s.arg(GetParam() ? "light"_L1 : "dark"_L1, QLatin1String(name)));
    }
};

TEST_P(Gallery, EveryFormHoldsItsRussianTexts)
{
    Texts::setLocale(u"ru_RU"_s);
    const auto cleanUp = qScopeGuard([] { Texts::setLocale(u"en_US"_s); });
    if (GetParam())
        InitCSS::applyLightCSS();

    auto *login = open(new Login(core(), playerSettings()));
    login->setBookmarkReference(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s);
    look(login, "login");
    look(open(new Register(core(), playerSettings())), "register");
    look(open(new Reminder(core(), playerSettings())), "reminder");
    look(open(new ChangePassword(core(), kSubscriber, playerSettings())), "password");
    look(open(new ChangePinCode(core(), kSubscriber, playerSettings())), "pin", u"1234"_s);
}

INSTANTIATE_TEST_SUITE_P(Themes, Gallery, testing::Bool(), themeCaseName);

} // namespace
} // namespace orvelin::test
