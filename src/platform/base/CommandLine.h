#pragma once

#include <QSize>
#include <QStringList>

#include <optional>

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
};

} // namespace orvelin
