#include "core/funcs/Device.h"
#include "core/native/ApkUpdater.h"
#include "core/native/PlayerUpdater.h"
#include "core/native/WinAneWrp.h"
#include "core/widgets/ProgressBar.h"
#include "support/base/Files.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using testing::ElementsAre;

/// A host whose extension only notes the calls, and reports what the test tells it to.
class ScriptedHost final : public Host
{
public:
    explicit ScriptedHost(const Host &like)
        : Host({like.configuration(), like.capabilities(), like.dataDir()}, like.desktop())
    {}

    std::unique_ptr<ExtensionContext> openExtension(const QString &, const QString &) override
    {
        auto context = std::make_unique<Context>();
        context->calls = &calls;
        m_latest = context.get();
        return context;
    }

    void report(const char *level, const char *code)
    {
        emit m_latest->status(QString::fromUtf8(level), QString::fromUtf8(code));
    }

    QStringList calls;

private:
    struct Context final : ExtensionContext
    {
        std::optional<Value> call(const QString &function, const ValueList &arguments) override
        {
            calls->append(QString(function + u' ' + arguments.value(0).toString()).trimmed());
            return Value();
        }

        QStringList *calls = nullptr;
    };

    ExtensionContext *m_latest = nullptr;
};

class Updater : public CoreTest
{
protected:
    PlayerUpdater *start(const CoreContext &context, const QString &address)
    {
        auto *updater = open(new PlayerUpdater(context));
        updater->init(address, playerSettings());
        return updater;
    }
};

TEST_F(Updater, ShowsARealDownloadAfterTheMessage)
{
    const QByteArray package(40'000, 'p');
    service.gateway.throttle(10'000);
    playerSettings().newPlayerURL =
        service.gateway.publish(u"/new.apk"_s, package).toString() + "!5"_L1;
    playerSettings().updateMessage = u"Time to update"_s;

    const PlayerUpdater *updater = start(core(), u" "_s);
    const SignalLog finished(updater, &PlayerUpdater::downloadFinished);
    EXPECT_FALSE(updater->isVisible());
    EXPECT_EQ(dismissBox(), u"Time to update"_s);

    ASSERT_TRUE(clock.advanceUntil([&] { return updater->prgBar()->value() >= 10'000; }));
    EXPECT_TRUE(updater->isVisible());
    EXPECT_EQ(updater->prgBar()->maximum(), 40'000);
    screenshot(u"core-updater"_s);

    ASSERT_TRUE(clock.advanceUntil([&] { return finished.count() == 1; }));
    EXPECT_FALSE(updater->isVisible());
    EXPECT_TRUE(
        waitFor([&] { return readFile(dataDir.filePath(u"update.package"_s)) == package; }));
    EXPECT_EQ(desktop.quits, 0);
}

TEST_F(Updater, AFailedDownloadEndsTheProgramAfterTenSeconds)
{
    start(core(), service.gateway.baseUrl().resolved(QUrl(u"/missing.apk"_s)).toString());
    ASSERT_TRUE(waitFor([this] { return popUp<AlertDialog>(); }));
    EXPECT_TRUE(boxText().startsWith("Connection error. "_L1));
    EXPECT_TRUE(boxText().contains(kSupportEmail));
    screenshot(u"core-updater-failed"_s);
    clock.advance(9s);
    EXPECT_EQ(desktop.quits, 0);
    clock.advance(1s);
    EXPECT_EQ(desktop.quits, 1);
}

TEST_F(Updater, WithoutAnExtensionCallsFailAndTheExitStillWorks)
{
    restart({.page = u"https://tv.example/"_s});
    EXPECT_FALSE(ExtLib(host()).setKeepScreenOn(true));
    EXPECT_FALSE(GlobalFuncs::restartPlayer(host()));

    playerSettings().updateMessage = u"Time to update"_s;
    start(core(), u"https://tv.example/new.apk"_s);
    clock.advance(30s);
    EXPECT_TRUE(dismissBox().startsWith(qtTrId("pu.unavailable")));
    EXPECT_EQ(desktop.quits, 1);
}

TEST_F(Updater, GuessesTheSizeAndFoldsTheBarBackPastIt)
{
    ScriptedHost scripted(host());
    const CoreServices services(scripted, stage, application, GlobalConsts::AGENT_RUKSO);

    const PlayerUpdater *sized = start(services.context(), u"https://tv.example/a!1000"_s);
    scripted.report("UPL", "0");
    scripted.report("UPB", "1200");
    scripted.report("PRM", "0");
    scripted.report("PRM", "1");
    EXPECT_EQ(sized->prgBar()->value(), 800);
    EXPECT_THAT(scripted.calls, ElementsAre(u"initFunction"_s, u"hookRemoteCapture"_s,
                                            u"createApkUpdater https://tv.example/a"_s,
                                            u"downloadApk"_s, u"downloadApk"_s));
    scripted.report("UPB", "1000");
    EXPECT_FALSE(sized->isVisible());

    const PlayerUpdater *unsized = start(services.context(), u"https://tv.example/a!b!1"_s);
    scripted.report("UPL", "-1");
    EXPECT_EQ(unsized->prgBar()->maximum(), 17'000'000);
    EXPECT_TRUE(scripted.calls.contains(u"createApkUpdater https://tv.example/a!b!1"_s));
}

TEST_F(Updater, WrappersPassStatusesToTheirLatestHook)
{
    ScriptedHost scripted(host());
    QStringList heard;
    const auto note = [&](const StatusEvent &event) { heard.append(event.level + event.code); };

    WinAneWrp window(scripted);
    scripted.report("SC", "early");
    window.hookStatusEvent([](const StatusEvent &) { FAIL(); });
    window.hookStatusEvent(note);
    scripted.report("SC", "CW");
    EXPECT_THAT(scripted.calls, ElementsAre(u"setContext"_s, u"setContext"_s));

    const ApkUpdater probe(scripted, note);
    scripted.report("PRM", "1");
    EXPECT_EQ(boxText(), u"PRM: 1"_s);
    EXPECT_EQ(scripted.calls.last(), u"downloadApk"_s);
    EXPECT_THAT(heard, ElementsAre(u"SCCW"_s, u"PRM1"_s));
}

} // namespace
} // namespace orvelin::test
