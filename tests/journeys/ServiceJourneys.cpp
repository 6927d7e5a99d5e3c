#include "Journey.h"
#include "account/LoginModel.h"
#include "core/SimpleConfiguration.h"
#include "platform/base/FileStore.h"

#include <QCryptographicHash>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using namespace devserver;

/// The viewer against the development service's own program, started as a tester would start it.
class SeparateService : public Journey
{
protected:
    ~SeparateService() override
    {
        serviceProgram.kill();
        serviceProgram.waitForFinished();
        // All but the list of accounts with which it starts.
        QStringList printed =
            (trace() + QString::fromUtf8(serviceProgram.readAllStandardError())).split(u'\n');
        printed.removeIf([](const QString &line) { return line.startsWith(u"  "); });
        const QString text = printed.join(u'\n');
        for (const QString &secret : {account.password, loginToken()})
            EXPECT_FALSE(text.contains(secret)) << qPrintable(text);
        EXPECT_FALSE(text.contains(u"Sanitizer") || text.contains(u"runtime error"))
            << qPrintable(text);
    }

    void startService(const QString &scenario)
    {
        configFile = directory.filePath(u"orvelin.conf"_s);
        serviceProgram.start(
            QStringLiteral(ORVELIN_DEVSERVER),
            {u"--config"_s, configFile, u"--scenario"_s, scenario, u"--verbose"_s});
        ASSERT_TRUE(waitFor([&] { return QFile::exists(configFile); }))
            << serviceProgram.readAllStandardError().constData();
    }

    /// The login that the service takes for its subscriber, since it has no record of any.
    QString loginToken() const
    {
        const QString input = account.email + account.password + u'-' + Keys().loginSalt;
        return QString::fromLatin1(
            QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Sha256).toHex());
    }

    void rememberLogin()
    {
        ProgramRig::rememberLogin(GUI_STYLE_STB);
        FileStore logins(dataDir.path(), SimpleConfiguration::gc_SOName);
        RecordStore(logins).saveConfiguration(LoginModel{account.email, loginToken()});
    }

    /// What the service has printed on its standard output.
    QString trace()
    {
        m_trace += QString::fromUtf8(serviceProgram.readAllStandardOutput());
        return m_trace;
    }

    /// Waits until the service has printed a line with `text` in it `count` times.
    [[nodiscard]] bool traces(const QString &text, qsizetype count = 1)
    {
        return waitFor([&] { return trace().count(text) >= count; });
    }

    /// Types a command to the service and waits for its answer.
    QString command(const QString &line)
    {
        serviceProgram.write(line.toUtf8() + '\n');
        QByteArray answer;
        EXPECT_TRUE(waitFor([&] {
            answer += serviceProgram.readAllStandardError();
            return answer.endsWith('\n');
        }));
        return QString::fromUtf8(answer).trimmed();
    }

    QTemporaryDir directory;
    QProcess serviceProgram;
    const Account account = ServiceState().accounts.at(kSubscriber);

private:
    QString m_trace;
};

TEST_F(SeparateService, StartsFromAScenarioFileAndTakesACommandWhileAChannelPlays)
{
    startService(QStringLiteral(ORVELIN_SOURCE_DIR "/tools/devserver/scenarios/"
                                                   "fixed-server-time.json"));
    rememberLogin();
    start();
    ASSERT_TRUE(traces(u"getServerListForTest"_s));
    runFor(1s);

    keys({u"1"_s, u"0"_s});
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    EXPECT_TRUE(
        trace().contains(u" channel 1 day 2026-12-31 worker 20 flags 0 start 100000 count"_s))
        << qPrintable(trace());
    EXPECT_TRUE(trace().contains(u"getLoginInfo2(\"%1\", \"\", ***,"_s.arg(account.email)));

    EXPECT_TRUE(command(u"status mian 131072"_s).startsWith(u"status: no stream server 'mian';"));
    EXPECT_TRUE(pictureMoves(kPlainChannel));
    EXPECT_EQ(command(u"status servers 131072"_s), u"ok: status servers 131072"_s);
    // The viewer learns of it once the picture that it holds has run out.
    EXPECT_TRUE(waitFor(
        [&] {
            const std::optional<PictureCounter> before = counter();
            runFor(1500ms);
            return !before || counter() == before;
        },
        90s));
    runFor(2s);
    screenshot(u"journey-session-expired"_s);

    // Closing the message starts the viewer again.
    keys({u"Return"_s});
    EXPECT_TRUE(traces(u"PlayerService.terminateSession(***)"_s));
    EXPECT_TRUE(traces(u"PlayerService.getAppSettings("_s, 2));
}

} // namespace
} // namespace orvelin::test
