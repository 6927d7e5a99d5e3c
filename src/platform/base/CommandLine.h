#pragma once

#include <QSize>
#include <QStringList>

#include <optional>
#include <span>

namespace orvelin {

/// What the program was started with. It is read before any application object exists.
struct CommandLine
{
    QString configFile;
    QString dataDir;
    /// The hosting page's address as it was given. Empty for the device host.
    QString page;
    /// The window's size in pixels. Invalid if none was given.
    QSize screen;
    /// The text that --help or --version asks for, to be printed instead of running.
    QString information;

    /// `arguments` begins with the program's name. On failure `error` is one line.
    static std::optional<CommandLine> parse(const QStringList &arguments, const QString &version,
                                            QString *error);

    /// An option as the help and the manual page describe it, in the same words.
    struct Option
    {
        /// Empty where the option has no short form.
        QLatin1StringView shortName;
        QLatin1StringView longName;
        /// Empty for a switch.
        QLatin1StringView valueName;
        /// A phrase without a capital or a full stop, as the help shows it.
        QLatin1StringView description;
    };
    /// In the order of the help.
    static std::span<const Option> options();
    /// What --help prints.
    static QString help();
};

} // namespace orvelin
