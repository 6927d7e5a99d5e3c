/*
 * Runs the whole application inside a test. Login and settings are written to the data directory,
 * a host and the application are then built on it, and waiting is done by advancing the manual
 * clock. The directory carries state from one launch to the next, so whatever a run should find
 * must be stored before it starts.
 */
#include "support/app/AppTest.h"

#include "account/RememberedLogin.h"
#include "app/commands/UserCommands.h"
#include "skins/InitCSS.h"
#include "support/host/TestHost.h"

namespace orvelin::test {

using namespace GlobalConsts;

void AppTest::launch(const QString &page, int agent)
{
    // The former application holds a reference to its host, so it must go before the host is
    // replaced. Settling then delivers the deletions it deferred.
    app.reset();
    settle();
    InitCSS::applyDarkCSS();
    host = makeHost(desktop, dataDir.path(), configuration, page);
    app = std::make_unique<Sornex>(*host, stage, *engineInUse, agent);
    app->init();
}

void AppTest::rememberLogin(int style, int userId)
{
    // A temporary application on its own host lends its core to make the token. The service's
    // account keeps the token, so the next launch can be recognised by it.
    const auto device = makeHost(desktop, dataDir.path(), configuration);
    const Sornex idle(*device, stage, engine, AGENT_RUKSO);
    devserver::Account &account = service.account(userId);
    account.loginToken = RememberedLogin(idle.core()).remember(account.email, account.password, {});

    storeSettings([style](SettingsModel &settings) {
        settings.GUIStyle = style;
        settings.colorTheme = std::max(settings.colorTheme, COLOR_THEME_DARK);
        settings.fontSize = std::max(settings.fontSize, PlayerSettingsVO::EPG_FONT_SIZE_DEFAULT);
        // A language already chosen stays: only a negative value, such as -1, becomes English.
        settings.languageID = settings.languageID < 0 ? LANGUAGE_EN : settings.languageID;
    });
}

void AppTest::storeSettings(const std::function<void(SettingsModel &)> &change)
{
    SettingsModel settings = storedSettings();
    change(settings);
    UserSettings(dataDir.path()).saveConfiguration(settings);
}

SettingsModel AppTest::storedSettings() const
{
    SettingsModel settings;
    UserSettings(dataDir.path()).loadConfiguration(settings);
    return settings;
}

void AppTest::startUp(int style, int userId)
{
    rememberLogin(style, userId);
    storeSettings([](SettingsModel &settings) { settings.startupOption = STARTUP_SHOW_NONE; });
    if (style == GUI_STYLE_WEB)
        stage.resize(1280, 720);
    launch(style == GUI_STYLE_WEB ? kPage : "");
    // The assertion leaves only this function, so a test that must not go on after it has to check
    // for a fatal failure itself.
    ASSERT_TRUE(reachLoaded());
}

bool AppTest::reach(const std::function<bool()> &condition, Clock::Duration limit)
{
    return clock.advanceUntil(condition, limit, 10ms);
}

bool AppTest::reachLoaded()
{
    return reach([this] { return menu().playerFullyLoaded(); });
}

bool AppTest::reachPlaying(int channelID)
{
    return reach([this, channelID] {
        return player().playbackStatus().playing() && menu().guide()
               && menu().guide()->playingItem().channelID == channelID;
    });
}

void AppTest::pass(Clock::Duration duration)
{
    // The condition never holds, so the clock runs to the limit and the false result is expected.
    std::ignore = reach([] { return false; }, duration);
}

void AppTest::command(std::initializer_list<Key> keys)
{
    press(keys);
    pass(700ms);
}

void AppTest::give(UserCommand command, int value)
{
    menu().commands().run(command, value);
}

qsizetype AppTest::callCount(const QString &operation) const
{
    return service.gateway.calls(operation).size();
}

QString AppTest::dismissBox()
{
    const AlertDialog *box = await<AlertDialog>();
    if (!box)
        return u"(no message box came)"_s;
    // The text is taken before Enter closes the box, after which the pointer is not used.
    const QString text = box->text();
    press(Key::Enter);
    return text;
}

// Each style but the web one gives "Tv". Two such styles in one suite would clash, since
// GoogleTest wants unique case names.
std::string styleCaseName(const testing::TestParamInfo<int> &info)
{
    return info.param == GlobalConsts::GUI_STYLE_WEB ? "Web" : "Tv";
}

} // namespace orvelin::test
