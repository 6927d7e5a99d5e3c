#include "platform/base/CommandLine.h"

#include "platform/base/Literals.h"
#include "platform/base/WebAddress.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace orvelin {
namespace {

// QCommandLineParser writes its help only for a running application, which needs a display.
constexpr auto kUsage =
    R"(Usage: orvelin [--config FILE] [--data-dir DIR] [--page URL] [--screen WxH]
Watch live and archive television from the Orvelin service.

  --config FILE   the settings file (default ~/.config/orvelin/orvelin.conf)
  --data-dir DIR  where the viewer keeps its state (default ~/.local/share/orvelin)
  --page URL      run in a window, as the player of the web page at URL
  --screen WxH    use a window of this size instead of the whole screen
  -h, --help      show this text
  -v, --version   show the version)"_L1;

constexpr QSize kSmallestScreen(320, 240);
constexpr QSize kLargestScreen(8192, 8192);

QString userPath(QStandardPaths::StandardLocation location, const QString &relativePath)
{
    return QDir(QStandardPaths::writableLocation(location)).filePath(relativePath);
}

QSize parseSize(const QString &text)
{
    const auto match = QRegularExpression(uR"(^(\d{1,5})x(\d{1,5})$)"_s).match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    return size.expandedTo(kSmallestScreen).boundedTo(kLargestScreen) == size ? size : QSize();
}

} // namespace

std::optional<CommandLine> CommandLine::parse(const QStringList &arguments, const QString &version,
                                              QString *error)
{
    const QCommandLineOption config(
        u"config"_s, {}, u"FILE"_s,
        userPath(QStandardPaths::GenericConfigLocation, u"orvelin/orvelin.conf"_s));
    const QCommandLineOption dataDir(u"data-dir"_s, {}, u"DIR"_s,
                                     userPath(QStandardPaths::GenericDataLocation, u"orvelin"_s));
    const QCommandLineOption page(u"page"_s, {}, u"URL"_s);
    const QCommandLineOption screen(u"screen"_s, {}, u"WxH"_s);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption showVersion(QStringList{u"v"_s, u"version"_s});

    const auto refuse = [error](const QString &reason) {
        *error = reason;
        return std::nullopt;
    };

    QCommandLineParser parser;
    parser.addOptions({config, dataDir, page, screen, help, showVersion});
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().first()));

    CommandLine result{.configFile = QDir().absoluteFilePath(parser.value(config)),
                       .dataDir = QDir().absoluteFilePath(parser.value(dataDir)),
                       .page = parser.value(page),
                       .screen = parseSize(parser.value(screen))};
    if (parser.isSet(page) && !isWebAddress(QUrl(result.page)))
        return refuse(u"--page must be an http or https address."_s);
    if (parser.isSet(screen) && !result.screen.isValid())
        return refuse(u"--screen must be a size from 320x240 to 8192x8192."_s);

    if (parser.isSet(help))
        result.information = kUsage;
    else if (parser.isSet(showVersion))
        result.information = "orvelin "_L1 + version;
    return result;
}

} // namespace orvelin
