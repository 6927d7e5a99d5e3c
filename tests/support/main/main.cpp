#include "platform/base/LargeBuffers.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"
#include "support/base/Tracing.h"
#include "support/base/Wait.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <clocale>

using namespace orvelin;

namespace {

/// Keeps one test from leaving anything to the next.
class Isolation final : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo &) override { Texts::setLocale(u"en_US"_s); }
    void OnTestEnd(const testing::TestInfo &) override { test::settle(); }
};

} // namespace

int main(int argc, char **argv)
{
    // The tests allocate as the program does.
    returnLargeBuffersToTheSystem();
    // Tests never touch the user's display, files, session bus or proxy.
    const QTemporaryDir home;
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("ORVELIN_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("no_proxy", "*");

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    test::failTestsOnChecks();

    int result = 0;
    {
        const QApplication application(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        result = RUN_ALL_TESTS();
    }
    // Also what ends with the application, after the last test.
    return test::checkFailedOutsideTests() ? 1 : result;
}
