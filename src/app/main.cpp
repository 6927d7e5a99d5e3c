#include "app/Sornex.h"
#include "app/settings/StartupChoices.h"
#include "app/windows/PreloaderAPK.h"
#include "platform/base/Assets.h"
#include "platform/base/CommandLine.h"
#include "platform/base/FileStore.h"
#include "platform/base/LargeBuffers.h"
#include "platform/base/Trace.h"
#include "platform/host/DeviceHost.h"
#include "platform/host/EndSignals.h"
#include "platform/host/PageHost.h"
#include "platform/host/SystemDesktop.h"
#include "platform/media/MpvEngine.h"
#include "platform/ui/RefusalBox.h"
#include "platform/ui/Scale.h"
#include "platform/ui/Stage.h"
#include "skins/InitCSS.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>

using namespace orvelin;

namespace {

constexpr int kBadInvocation = 2;

int refuse(const QString &reason)
{
    qCWarning(lcRefusal, "%s", qUtf8Printable(reason));
    RefusalBox::show(reason, kBadInvocation);
    return kBadInvocation;
}

std::unique_ptr<Host> makeHost(const CommandLine &commandLine, const Configuration &configuration,
                               QSize screen, Desktop &desktop)
{
    const Host::Setup setup{configuration, Capabilities::detect(configuration.runtime, screen),
                            commandLine.dataDir};
    if (commandLine.page.isEmpty())
        return std::make_unique<DeviceHost>(setup, desktop);
    return std::make_unique<PageHost>(setup, desktop, commandLine.page);
}

Scale::Result applyScale(const CommandLine &commandLine)
{
    const Scale::Screen screen = Scale::readScreen();
    const std::optional<QSize> window =
        commandLine.screen.isValid() ? std::optional(commandLine.screen) : std::nullopt;
    const Scale::Result result = chooseScale(screen, !commandLine.page.isEmpty(), window);
    Scale::putInForce(result);
    return result;
}

void showStage(Stage &stage, const CommandLine &commandLine, const Scale::Result &scale)
{
    if (!commandLine.page.isEmpty()) {
        // A smaller stage would cut screens off.
        stage.setMinimumSize(kLeastStage);
        stage.resize(scale.stage);
        stage.show();
    } else if (commandLine.screen.isValid()) {
        stage.setFixedSize(scale.stage);
        stage.show();
    } else {
        // Without a window manager nobody else would give it the screen's size.
        stage.resize(scale.stage);
        stage.showFullScreen();
    }
    stage.activateWindow();
}

int run(char *programName, const CommandLine &commandLine, const Configuration &configuration,
        Desktop &desktop)
{
    const Clock::Duration programStart = Clock::uptime();
    const Scale::Result scale = applyScale(commandLine);

    int argumentCount = 1;
    char *arguments[] = {programName, nullptr};
    const QApplication application(argumentCount, arguments);
    std::setlocale(LC_NUMERIC, "C"); // libmpv insists on it.
    QApplication::setApplicationDisplayName(u"Orvelin"_s);
    QApplication::setDesktopFileName(u"orvelin"_s);
    QApplication::setWindowIcon(QIcon(assetPath(u"images/orvelin.svg"_s)));
    QApplication::setQuitOnLastWindowClosed(false);
    InitCSS::applyDarkCSS();

    const std::unique_ptr<Host> host = makeHost(commandLine, configuration, scale.screen, desktop);
    Stage stage(scale.factor);
    showStage(stage, commandLine, scale);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    std::optional<PreloaderAPK> preloader(std::in_place, stage, programStart);
    MpvEngine engine;
    preloader->initProgress();
    Sornex sornex(*host, stage, engine, ORVELIN_AGENT);
    // Ended by the session, a service manager or Ctrl+C, it leaves as by its own close.
    const EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::received, &sornex,
                     [&sornex] { sornex.terminatePlayer(); });
    preloader->initProgress();
    sornex.init();
    preloader->initProgress();
    preloader.reset();
    return QApplication::exec();
}

/// Where the description of the settings file lies: beside the program, installed or built, or
/// else in the sources.
QString whereConfigurationIsDescribed()
{
    const QFileInfo program(QFile::symLinkTarget(u"/proc/self/exe"_s));
    const QFileInfo shipped(program.dir().filePath(u"../share/doc/orvelin/configuration.md"_s));
    if (shipped.isFile())
        return u"%1 says how to write one."_s.arg(shipped.canonicalFilePath());
    return u"docs/configuration.md in the program's sources says how to write one."_s;
}

} // namespace

int main(int argc, char **argv)
{
    returnLargeBuffersToTheSystem();
    putQtMessagesOnTheirCategory();
    SystemDesktop desktop(argc, argv);

    QString error;
    QStringList arguments;
    std::transform(argv, argv + argc, std::back_inserter(arguments),
                   [](const char *argument) { return QString::fromLocal8Bit(argument); });
    const auto commandLine = CommandLine::parse(arguments, QStringLiteral(ORVELIN_VERSION), &error);
    if (!commandLine)
        return refuse(error);
    if (!commandLine->information.isEmpty()) {
        std::puts(qUtf8Printable(commandLine->information));
        return EXIT_SUCCESS;
    }

    const auto configuration = Configuration::load(commandLine->configFile, &error);
    if (!configuration) {
        // A file that is none at all may never have been written; a wrong setting is named.
        if (!Configuration::wholeFileReason(commandLine->configFile).isEmpty())
            error += u". "_s + whereConfigurationIsDescribed();
        return refuse(error);
    }
    // Or nothing that the viewer is to keep would be kept, and it would not say so.
    if (!makePrivateDirectory(commandLine->dataDir)) {
        return refuse(u"%1: the data folder cannot be made: %2"_s.arg(
            commandLine->dataDir, QString::fromLocal8Bit(std::strerror(errno))));
    }
    return desktop.finish(run(argv[0], *commandLine, *configuration, desktop));
}
