/*
 * Drives a whole host against a fake desktop, a manual clock and scripted servers. Some tests load
 * a page and call between its script and native callbacks; others open an extension context and
 * collect the statuses it emits for remote keys or package downloads. The fixture rebuilds the
 * host for each page or download, while the data folder stays, so what should outlast a host can
 * be told from what should not.
 */
#include "platform/host/ExtensionContext.h"
#include "platform/host/ScriptBridge.h"
#include "support/base/Files.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/base/SmallDisk.h"
#include "support/base/Wait.h"
#include "support/host/FakeDesktop.h"
#include "support/host/TestHost.h"
#include "support/net/HostileServer.h"
#include "support/net/ScriptedServer.h"
#include "support/net/TestAuthority.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using testing::ElementsAre;

struct Hosts : testing::Test
{
    Hosts() { configuration.service.baseUrl = QUrl("https://tv.example/"); }

    // Each call writes the script anew and replaces the host, so a bridge returned by an earlier
    // call must not be used afterwards.
    ScriptBridge &openPage(const QByteArray &script = {})
    {
        configuration.runtime.pageScript = directory.filePath("page.js");
        writeFile(configuration.runtime.pageScript, script);
        host = makeHost(desktop, directory.path(), configuration, "https://tv.example/?a=%20");
        return *host->scriptBridge();
    }

    /// The statuses of downloading a package from `server`, whose part `serve` plays.
    QStringList download(const ScriptedServer &server, const std::function<void()> &serve)
    {
        return download(server.url(u"/x.sh"_s), serve);
    }

    QStringList download(
        const QUrl &address, const std::function<void()> &serve = [] {})
    {
        // The host takes the data folder here, so a test that wants another one must set dataDir
        // before it downloads.
        host = makeHost(desktop, dataDir, configuration);
        const auto context = host->openExtension({}, {});
        QStringList statuses;
        QObject::connect(context.get(), &ExtensionContext::status, context.get(),
                         [&](const QString &level, const QString &code) {
                             statuses.append(level + ' ' + code);
                         });
        context->call("createApkUpdater", {address.toString()});
        context->call("downloadApk", {});
        // The request has been started by now, so this can play the server's part before the wait
        // for the closing "UPS" status.
        serve();
        EXPECT_TRUE(waitFor([&] { return !statuses.filter("UPS").isEmpty(); }));
        return statuses;
    }

    /// The statuses of downloading a package that is answered with `response`.
    QStringList download(const QByteArray &response)
    {
        ScriptedServer server;
        return download(server, [&] { server.respond(response); });
    }

    ManualClock clock;
    QTemporaryDir directory;
    QString dataDir = directory.path();
    FakeDesktop desktop;
    Configuration configuration;
    // Declared last so that it is destroyed first, while the desktop, folder and clock are still
    // there.
    std::unique_ptr<Host> host;
};

TEST_F(Hosts, APageCallsAndIsCalledWithAnyData)
{
    ScriptBridge &page = openPage("function echo(a, b) { return orvelin.twice(a, {b: b}); }"
                                  "function fail() { throw 'no'; }");
    // Pasted into script source unescaped, the quote and bracket would end the argument early, and
    // "%1" could be taken for a placeholder. The text must come back unchanged.
    const QString hostile = "\"]);throw 1;// %1 \u2028";
    auto owner = std::make_unique<QObject>();
    page.addCallback("twice", owner.get(), [](const ValueList &given) {
        return ValueList{given[0].toInt() * 2, given[1]["b"]};
    });

    // The page wraps its second argument in an object, so the callback has to unwrap "b"; 21 comes
    // back doubled as 42.
    EXPECT_EQ(page.call("echo", {21, hostile}), Value(ValueList{42, hostile}));
    EXPECT_EQ(page.call("window.location.href.toString"), Value("https://tv.example/?a=%20"));
    EXPECT_THAT(page.call("function(){ return navigator.userAgent; }")->toString().toStdString(),
                testing::StartsWith("Mozilla/"));
    // Calling what does not exist gives a null value, while a script that throws gives no value at
    // all.
    EXPECT_EQ(page.call("not.defined"), Value());
    EXPECT_EQ(page.call("fail"), std::nullopt);

    // The callback goes with its owner, and the page's call to it then yields null.
    owner.reset();
    EXPECT_EQ(page.call("echo", {1, 2}), Value());
}

TEST_F(Hosts, AnEndlessPageScriptIsInterrupted)
{
    // Function declarations take effect before the script's statements run, so one() exists
    // although the loop never ends. It can be called once the loop has been broken off.
    EXPECT_EQ(openPage("function one() { return 1; } for (;;) {}").call("one"), Value(1));
}

TEST_F(Hosts, CookiesLastUntilTheyExpire)
{
    // Each reading opens a new page on a new host, so it sees only cookies that were kept in the
    // data folder. The session cookie has no expiry and is lost.
    const auto cookies = [&] { return openPage().call("function(){ return document.cookie; }"); };
    EXPECT_TRUE(openPage().run(R"(
        function set(pair, days) {
            var expiry = new Date();
            expiry.setTime(expiry.getTime() + days * 86400000);
            document.cookie = pair + '; expires=' + expiry.toUTCString() + '; path=/';
        }
        set('kept=a+/b==', 2); set('empty=', 2); set('gone=1', 2); set('gone=', -1);
        document.cookie = 'session=1';)"));

    EXPECT_EQ(cookies(), Value("empty=; kept=a+/b=="));
    // One hour more than the two days that the cookies were given.
    clock.advance(49h);
    EXPECT_EQ(cookies(), Value(""));
}

TEST_F(Hosts, OpenOnlyWebAddressesAndRestartForTheRestartPage)
{
    ScriptBridge &page = openPage();
    EXPECT_FALSE(host->openAddress("file:///etc/passwd", "_blank"));
    page.call("window.open", {"javascript:alert(1)"});
    // The relative address is resolved against the service's base address; the script address
    // before it must not reach the desktop.
    page.call("window.open", {"soon/", "other"});
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl("https://tv.example/soon/")));

    EXPECT_TRUE(host->openAddress("restart.html", "_self"));
    EXPECT_EQ(desktop.restarts, 1);
    EXPECT_EQ(host->openExtension({}, {}), nullptr);
}

TEST_F(Hosts, TellTheirListenerOfAnAddressThatNoBrowserOpenedWhileItListens)
{
    host = makeHost(desktop, dataDir, configuration);
    QList<QUrl> unopened;
    host->setUnopenedHandler([&unopened](const QUrl &address) { unopened.append(address); });
    EXPECT_TRUE(host->openAddress("pay", "_blank"));
    EXPECT_TRUE(host->openAddress("https://other.example/", "_blank"));
    ASSERT_EQ(desktop.unopenedNews.size(), 2);
    // The news about the second address arrives first, so each piece of news has to carry its own
    // address.
    desktop.unopenedNews[1]();
    EXPECT_THAT(unopened, ElementsAre(QUrl("https://other.example/")));
    EXPECT_EQ(desktop.opened[0], QUrl("https://tv.example/pay"));

    // News that comes after the listener has gone, as after the screens have, goes nowhere.
    host->setUnopenedHandler({});
    desktop.unopenedNews[0]();
    host.reset();
    // The desktop still holds this callback after the host is gone, so the callback must not reach
    // into the host.
    desktop.unopenedNews[0]();
    EXPECT_EQ(unopened.size(), 1);
}

/// Tells which keys got past the window's filters.
struct KeyWindow : QWindow
{
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            heard.append(static_cast<QKeyEvent *>(event)->key());
        return QWindow::event(event);
    }

    QList<int> heard;
};

TEST_F(Hosts, ADeviceReportsTheRemotesKeysToEachContextThatHookedThem)
{
    host = makeHost(desktop, dataDir, configuration);
    KeyWindow window;
    // With no time given, the event carries neither a time stamp nor a scan code; held keys get
    // both.
    const auto stroke = [&](QEvent::Type type, int key, quint64 time = 0, bool repeat = false) {
        QKeyEvent event(type, key, {}, time ? 166 : 0, 0, 0, {}, repeat);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(&window, &event);
    };
    const auto click = [&](int key) {
        stroke(QEvent::KeyPress, key);
        stroke(QEvent::KeyRelease, key);
    };
    std::unique_ptr<ExtensionContext> contexts[] = {host->openExtension({}, {}),
                                                    host->openExtension({}, {})};
    QStringList statuses[2];
    for (int i = 0; i < 2; ++i) {
        QObject::connect(contexts[i].get(), &ExtensionContext::status, contexts[i].get(),
                         [&, i](const QString &level, const QString &code) {
                             statuses[i].append(level + ' ' + code);
                         });
    }

    // No context has hooked the keys yet, so both events reach the window and no status is sent.
    click(Qt::Key_Back);
    // Contexts 0, 1 and 0 again: the first is hooked twice and must still report each key once.
    for (int i = 0; i < 3; ++i)
        contexts[i % 2]->call("hookRemoteCapture", {});
    for (const int key : {Qt::Key_Back, Qt::Key_A, Qt::Key_MediaTogglePlayPause, Qt::Key_MediaNext})
        click(key);
    // Held: X11 repeats a key as a release and a press with one time stamp, or Qt marks them.
    const auto hold = [&](int key, quint64 time) {
        stroke(QEvent::KeyPress, key, time);
        stroke(QEvent::KeyRelease, key, time + 500);
        stroke(QEvent::KeyPress, key, time + 500);
        stroke(QEvent::KeyRelease, key, time + 550, true);
        stroke(QEvent::KeyPress, key, time + 550, true);
        // No press shares this release's time stamp, so it alone counts as letting go. Six events
        // thus give three "KD" and one "KU".
        stroke(QEvent::KeyRelease, key, time + 600);
        clock.advance(20ms);
    };
    hold(Qt::Key_AudioRewind, 100);
    hold(Qt::Key_Back, 1000);

    // Key_A is missing because it is not among the reported keys; it passes to the window instead.
    const QStringList remote{"KD 4",  "KU 4",  "KD 85", "KU 85", "KD 87", "KU 87", "KD 89",
                             "KD 89", "KD 89", "KU 89", "KD 4",  "KD 4",  "KD 4",  "KU 4"};
    EXPECT_EQ(statuses[0], remote);
    EXPECT_EQ(statuses[1], remote);
    // The first press of Back goes on to the focus as well, for the forms that close on it.
    EXPECT_THAT(window.heard, ElementsAre(Qt::Key_Back, Qt::Key_Back, Qt::Key_Back, Qt::Key_A,
                                          Qt::Key_A, Qt::Key_Back));

    // With no one to hear them the keys are left alone.
    for (auto &context : contexts)
        context.reset();
    click(Qt::Key_Back);
    // Six keys heard before, and now both the press and the release of Back.
    EXPECT_EQ(window.heard.size(), 8);
}

TEST_F(Hosts, APackageIsKeptPrivatelyAndOnlyWhenWhole)
{
    const QString package = directory.filePath("update.package");
    // Nine bytes are promised and five arrive before the end, so the package is not whole.
    // Progress may have been reported earlier, hence only the last status is compared.
    EXPECT_EQ(download("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nshort").last(), "UPS 13");
    EXPECT_THAT(download("HTTP/1.1 404 No\r\nContent-Length: 0\r\n\r\n"), ElementsAre("UPS 13"));
    EXPECT_FALSE(QFile::exists(package));

    EXPECT_THAT(download("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nwhole"),
                ElementsAre("UPL 5", "UPB 5", "UPS 11"));
    EXPECT_EQ(readFile(package), "whole");
    EXPECT_FALSE(QFileInfo(package).isExecutable());

    HostileServer endless(HostileServer::Behaviour::EndlessHead);
    EXPECT_THAT(download(endless.url()), ElementsAre("UPS 13"));
    EXPECT_TRUE(waitFor([&] { return endless.openConnections() == 0; }, 2s));

    HostileServer trickle(HostileServer::Behaviour::Trickle);
    // Bytes keep coming, so a limit on silence alone would not end this download. It is still open
    // after 29 s and closed after 31 s, which puts a limit on its whole duration between the two.
    const auto trickleOn = [&] {
        // A condition that is never met makes the clock run through the full span.
        const auto never = [] { return false; };
        EXPECT_FALSE(clock.advanceUntil(never, 29s, 500ms));
        EXPECT_EQ(trickle.openConnections(), 1);
        EXPECT_FALSE(clock.advanceUntil(never, 2s, 500ms));
    };
    EXPECT_THAT(download(trickle.url(), trickleOn), ElementsAre("UPS 13"));
    // Shows that the server really was sending during that time.
    EXPECT_GT(trickle.bytesSent(), 20);
    EXPECT_TRUE(waitFor([&] { return trickle.openConnections() == 0; }, 2s));
}

TEST_F(Hosts, APackageThatTheDiskCannotHoldLeavesNothingBehind)
{
    SmallDisk disk(64 * 1024);
    if (!disk.isMounted())
        GTEST_SKIP() << "Cannot mount a file system here";
    dataDir = disk.path();
    // Leaves 4 KiB for a body of 10,240 bytes. The closing status is then 14, unlike the 13 of a
    // failed transfer.
    disk.fill(4 * 1024);
    // Less than a file's buffer, so that only its last write can fail.
    const QByteArray body(10 * 1024, 'p');
    EXPECT_EQ(download("HTTP/1.1 200 OK\r\nContent-Length: 10240\r\n\r\n" + body).last(), "UPS 14");
    // No partial package may stay behind; the one file left is what fills the disk.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), QStringList{"filler"});
}

struct PackageOverTls : Hosts, testing::WithParamInterface<CertificateCase>
{
    TrustedTestAuthority authority;
};

TEST_P(PackageOverTls, ComesOnlyFromAServerItCouldVerify)
{
    ScriptedServer server(GetParam().certificate);
    const QStringList statuses = download(server, [&] {
        // With a certificate that is not trusted, the client must close before it has sent any of
        // its request.
        if (GetParam().trusted)
            server.respond(response("whole"));
        else
            EXPECT_EQ(server.receiveUntilClosed(), QByteArray());
    });
    EXPECT_EQ(statuses.last(), GetParam().trusted ? "UPS 11" : "UPS 13");
    EXPECT_EQ(QFile::exists(directory.filePath("update.package")), GetParam().trusted);
}

INSTANTIATE_TEST_SUITE_P(Certificates, PackageOverTls, testing::ValuesIn(kCertificateCases),
                         testing::PrintToStringParamName());

TEST_F(Hosts, SecretsGoToTheFileWhereNoKeychainAnswers)
{
    openPage();
    EXPECT_TRUE(host->secretStore("login").save({{"token", "t"}}));
    // Read back through the ordinary store of the same name, which shows that the secret went to
    // that file.
    EXPECT_EQ(host->store("login").load().value("token"), "t");
}

} // namespace
} // namespace orvelin::test
