/*
 * Checks that a callback tied to an owner runs at once and again when the locale changes, but not
 * for an unknown locale or after the owner's death.
 */
#include "platform/base/Texts.h"
#include "support/base/Printers.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

TEST(Texts, FollowTheLocaleWhileTheirOwnerLives)
{
    QStringList labels;
    {
        const QObject owner;
        Texts::follow(&owner, [&] { labels.append(qtTrId("alert.header.error")); });
        Texts::setLocale("ru_RU");
        Texts::setLocale("xx_XX");
        EXPECT_EQ(Texts::id(), 2);
    }
    Texts::setLocale("lt_LT");
    EXPECT_THAT(labels, testing::ElementsAre("Error", "Ошибка"));
    EXPECT_EQ(Texts::text("no.such.text"), "no.such.text");
}

} // namespace
} // namespace orvelin::test
