#include "core/PlayerUrlArguments.h"
#include "platform/host/ScriptBridge.h"
#include "support/core/CoreTest.h"

namespace orvelin::test {
namespace {

struct Pair
{
    static Fields<Pair> fields()
    {
        static constexpr Field<Pair> kFields[] = {{"one"_L1, &Pair::one}, {"two"_L1, &Pair::two}};
        return kFields;
    }

    QString one{};
    QString two{};
};

using Page = CoreTest;

TEST_F(Page, ArgumentsAreTakenAsTheyStand)
{
    const std::pair<const char *, const char *> cases[] = {
        {"?a=1&a=2", "1"}, {"?a=&a=2", "2"},        {"?a", ""},    {"?a=x=y", "x"},
        {"?a=1?b=2", ""},  {"?a=%20x#f", "%20x#f"}, {"?ab=1", ""},
    };
    for (const auto &[query, value] : cases) {
        restart({.page = u"https://tv.example/"_s + QString::fromUtf8(query)});
        EXPECT_EQ(PlayerUrlArguments(host()).getArgument("a"), QString::fromUtf8(value)) << query;
    }
    restart();
    EXPECT_TRUE(PlayerUrlArguments(host()).arguments().isEmpty());
}

TEST(Scramble, BeginsWithTheKeysLastCharacter)
{
    const CookieUtil cookies(nullptr, u"\x01\x02\x03"_s);
    EXPECT_EQ(QByteArray::fromBase64(cookies.encrypt(u"aaaa"_s).toLatin1()), "dbcd"_ba);
    EXPECT_EQ(cookies.decrypt(u"ZA%3D%3D"_s), u"a"_s);
    EXPECT_EQ(cookies.decrypt(u"ZGI%3D"_s), QString());
}

TEST_F(Page, CookiesKeepARecordAcrossARestartUntilCleared)
{
    const Launch inPage{.page = u"https://tv.example/"_s};
    const Pair saved{QString(u"Žygimantas; ü€ "_s + QString(70, u'z')), u""_s};
    restart(inPage);
    core().cookies.saveConfiguration(saved);
    const QString jar =
        host().scriptBridge()->call(u"function(){return document.cookie}"_s)->toString();
    EXPECT_TRUE(jar.contains("one="_L1));
    EXPECT_FALSE(jar.contains("zzz"_L1));

    restart(inPage);
    Pair loaded{u"old"_s, u"old"_s};
    core().cookies.loadConfiguration(loaded);
    EXPECT_EQ(loaded.one, saved.one);
    EXPECT_EQ(loaded.two, QString());

    core().cookies.clearConfiguration(saved);
    loaded.one = u"kept"_s;
    core().cookies.loadConfiguration(loaded);
    EXPECT_EQ(loaded.one, u"kept"_s);
}

} // namespace
} // namespace orvelin::test
