#include "platform/base/CommandLine.h"

#include "platform/base/Literals.h"
#include "platform/base/WebAddress.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <pwd.h>
#include <unistd.h>

namespace orvelin {
namespace {

using Option = CommandLine::Option;

// Each option is named here alone: the parser, the help and the manual page read it from the table.
constexpr Option kConfig{
    {}, "config"_L1, "FILE"_L1, "the settings file (default ~/.config/orvelin/orvelin.conf)"_L1};
constexpr Option kDataDir{
    {},
    "data-dir"_L1,
    "DIR"_L1,
    "where the viewer keeps what it remembers (default ~/.local/share/orvelin)"_L1};
constexpr Option kPage{
    {}, "page"_L1, "URL"_L1, "run in a window, as the player of the web page at URL"_L1};
constexpr Option kScreen{
    {},
    "screen"_L1,
    "WxH"_L1,
    "use a window of this many pixels instead of the whole screen; it then counts as the screen"_L1};
constexpr Option kHelp{"h"_L1, "help"_L1, {}, "show the options and end"_L1};
constexpr Option kVersion{"v"_L1, "version"_L1, {}, "show the version and end"_L1};

constexpr Option kOptions[] = {kConfig, kDataDir, kPage, kScreen, kHelp, kVersion};

constexpr auto kPurpose = "Watch live and archive television from the Orvelin service."_L1;
constexpr qsizetype kHelpWidth = 80;
constexpr qsizetype kDescriptionColumn = 18;

constexpr QSize kSmallestScreen(320, 240);
constexpr QSize kLargestScreen(8192, 8192);

/// The options that take a value, each as "[--name VALUE]", after the program's name.
QString synopsis()
{
    QString text = u"orvelin"_s;
    for (const Option &option : kOptions) {
        if (!option.valueName.isEmpty())
            text += u" [--%1 %2]"_s.arg(option.longName, option.valueName);
    }
    return text;
}

/// The user's home folder: $HOME, or where the system's list of users puts it when $HOME is unset,
/// as under some service managers.
QString homeFolder()
{
    if (const QString home = qEnvironmentVariable("HOME"); !home.isEmpty())
        return home;
    if (const passwd *user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir)
        return QFile::decodeName(user->pw_dir);
    return QDir::rootPath();
}

/// `relativePath` in the folder that `variable` names, or else in `fallback` under the home
/// folder. A relative folder in the variable counts as none, as the desktop's rules for these
/// variables say: else what the viewer keeps would move with the folder that it is started in.
QString userPath(const char *variable, const QString &fallback, const QString &relativePath)
{
    const QString folder = qEnvironmentVariable(variable);
    const QDir base =
        QDir::isAbsolutePath(folder) ? QDir(folder) : QDir(QDir(homeFolder()).filePath(fallback));
    return QDir::cleanPath(base.filePath(relativePath));
}

QSize parseSize(const QString &text)
{
    const auto match = QRegularExpression(uR"(^(\d{1,5})x(\d{1,5})$)"_s).match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    return size.expandedTo(kSmallestScreen).boundedTo(kLargestScreen) == size ? size : QSize();
}

} // namespace

std::span<const CommandLine::Option> CommandLine::options()
{
    return kOptions;
}

// QCommandLineParser writes its help only for a running application, which needs a display.
QString CommandLine::help()
{
    QString text = u"Usage: %1\n%2\n"_s.arg(synopsis(), kPurpose);
    for (const Option &option : kOptions) {
        QString line = u"  "_s;
        if (!option.shortName.isEmpty())
            line += u'-' + option.shortName + u", "_s;
        line += u"--"_s + option.longName;
        if (!option.valueName.isEmpty())
            line += u' ' + option.valueName;
        // The descriptions begin in one column, and wrap back to it.
        line = line.leftJustified(kDescriptionColumn - 1);
        for (const QString &word : QString(option.description).split(u' ')) {
            if (line.size() >= kDescriptionColumn && line.size() + 1 + word.size() > kHelpWidth) {
                text += u'\n' + line;
                line = QString(kDescriptionColumn - 1, u' ');
            }
            line += u' ' + word;
        }
        text += u'\n' + line;
    }
    return text;
}

std::optional<CommandLine> CommandLine::parse(const QStringList &arguments, const QString &version,
                                              QString *error)
{
    QCommandLineParser parser;
    for (const Option &option : kOptions) {
        QStringList names{option.longName};
        if (!option.shortName.isEmpty())
            names.prepend(option.shortName);
        parser.addOption(QCommandLineOption(names, option.description, option.valueName));
    }
    const auto refuse = [error](const QString &reason) {
        *error = reason;
        return std::nullopt;
    };
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().first()));

    const auto isSet = [&parser](const Option &option) {
        return parser.isSet(QString(option.longName));
    };
    const auto value = [&parser](const Option &option) {
        return parser.value(QString(option.longName));
    };
    const auto valueOr = [&](const Option &option, const QString &fallback) {
        return isSet(option) ? value(option) : fallback;
    };
    // An empty value would name the current folder.
    for (const Option &option : {kConfig, kDataDir}) {
        if (isSet(option) && value(option).isEmpty())
            return refuse(u"--%1 must not be empty."_s.arg(option.longName));
    }
    const QString configFile =
        valueOr(kConfig, userPath("XDG_CONFIG_HOME", u".config"_s, u"orvelin/orvelin.conf"_s));
    const QString dataDir =
        valueOr(kDataDir, userPath("XDG_DATA_HOME", u".local/share"_s, u"orvelin"_s));
    CommandLine result{.configFile = QDir().absoluteFilePath(configFile),
                       .dataDir = QDir().absoluteFilePath(dataDir),
                       .page = value(kPage),
                       .screen = parseSize(value(kScreen))};
    if (isSet(kPage) && !isWebAddress(QUrl(result.page)))
        return refuse(u"--%1 must be an http or https address."_s.arg(kPage.longName));
    if (isSet(kScreen) && !result.screen.isValid()) {
        return refuse(u"--%1 must be a size from %2x%3 to %4x%5."_s.arg(kScreen.longName)
                          .arg(kSmallestScreen.width())
                          .arg(kSmallestScreen.height())
                          .arg(kLargestScreen.width())
                          .arg(kLargestScreen.height()));
    }

    if (isSet(kHelp))
        result.information = help();
    else if (isSet(kVersion))
        result.information = "orvelin "_L1 + version;
    return result;
}

} // namespace orvelin
