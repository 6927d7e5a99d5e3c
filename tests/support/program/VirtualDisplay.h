#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace orvelin::test {

/// An X server of the test's own, with a real keyboard and pointer and no window manager.
class VirtualDisplay final
{
public:
    explicit VirtualDisplay(QSize size);
    ~VirtualDisplay();

    /// The test's environment, with this as the display.
    QProcessEnvironment environment() const;

    /// Runs xdotool, and the event loop meanwhile: `input({"key", "m"})`.
    void input(const QStringList &arguments) const;
    /// Runs xdotool and returns what it prints.
    QString query(const QStringList &arguments) const;
    QImage grab() const;
    /// The X server, whose CPU time a benchmark counts.
    const QProcess &server() const { return m_server; }

private:
    QTemporaryDir m_directory;
    QProcess m_server;
    QString m_name;
};

} // namespace orvelin::test
