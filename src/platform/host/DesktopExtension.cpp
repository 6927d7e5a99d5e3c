/*
 * Answers functions that are called by name, with loosely typed arguments. call() looks the name
 * up in a table and runs its entry, which acts on the desktop, the main window, the remote capture
 * or the package download. The download's progress travels the other way, as status signals.
 */
#include "platform/host/DesktopExtension.h"

#include "platform/host/Desktop.h"
#include "platform/host/RemoteCapture.h"

#include <QDir>
#include <QGuiApplication>
#include <QWindow>

namespace orvelin {
namespace {

constexpr int kGranted = 1;
constexpr int kRefused = 0;

QWindow *mainWindow()
{
    // Null while there is no window, which both callers check.
    return QGuiApplication::topLevelWindows().value(0);
}

Value currentSize()
{
    // Without a window the answer is four zeros.
    const QRect place = mainWindow() ? mainWindow()->geometry() : QRect();
    return ValueList{place.x(), place.y(), place.width(), place.height()};
}

Value setInitialSize(const Value &arguments)
{
    const auto number = [&](int index) { return arguments.at(index).toInt(); };
    // Reads from the second argument on: position, then size. Missing arguments read as 0, so a
    // call without a size yields an empty rectangle and is refused.
    const QRect place(number(1), number(2), number(3), number(4));
    if (!mainWindow() || place.isEmpty())
        return kRefused;
    mainWindow()->setGeometry(place);
    return kGranted;
}

} // namespace

DesktopExtension::DesktopExtension(Desktop &desktop, RemoteCapture &remote, const QString &dataDir)
    : m_desktop(desktop)
    , m_remote(&remote)
    , m_download(QDir(dataDir).filePath(u"update.package"_s))
{
    // Each change goes out as a code and a decimal text: UPL with the length, UPB with the bytes
    // received, UPS with the state's number.
    connect(&m_download, &PackageDownload::lengthKnown, this,
            [this] { emit status(u"UPL"_s, QString::number(m_download.length())); });
    connect(&m_download, &PackageDownload::progressed, this,
            [this] { emit status(u"UPB"_s, QString::number(m_download.received())); });
    connect(&m_download, &PackageDownload::ended, this,
            [this] { emit status(u"UPS"_s, QString::number(int(m_download.state()))); });
}

std::optional<Value> DesktopExtension::call(const QString &function, const ValueList &arguments)
{
    const Value first = arguments.value(0);
    // Wraps an action without a result so that it answers null, as the table needs a Value from
    // each entry.
    const auto act = [](auto action) {
        return [action] {
            action();
            return Value();
        };
    };
    const auto nothing = [] { return Value(); };
    const auto keepOn = act([&] { m_desktop.setKeepScreenOn(first.toBool()); });

    // Built anew for each call, because the entries refer to this call's arguments; none may
    // outlive it. Building it runs nothing. createApkUpdater only remembers the address that
    // downloadApk later starts with, so it must be called first. sumInts widens before adding:
    // 2147483647 and 1 give 2147483648.
    const std::pair<QStringView, std::function<Value()>> functions[] = {
        {u"initFunction", nothing},
        {u"hookRemoteCapture", act([&] {
             if (m_remote)
                 m_remote->hook(*this);
         })},
        {u"setContext", nothing},
        {u"testFunction", nothing},
        {u"invertBoolean", [&] { return !first.toBool(); }},
        {u"sumInts", [&] { return qint64(first.toInt()) + arguments.value(1).toInt(); }},
        {u"setKeepAwake", keepOn},
        {u"setKeepScreenOn", keepOn},
        {u"checkPermissions", [] { return kGranted; }},
        {u"getPermForDnld", [] { return kGranted; }},
        {u"createApkUpdater", act([&] { m_packageAddress = QUrl(first.toString().trimmed()); })},
        {u"downloadApk", act([&] { m_download.start(m_packageAddress); })},
        {u"getUpdaterStatus", [&] { return int(m_download.state()); }},
        {u"getUpdaterNewApkLen", [&] { return m_download.length(); }},
        {u"getUpdaterDownloadBytes", [&] { return m_download.received(); }},
        {u"installApk", [] { return kRefused; }},
        {u"setInitialSize", [&] { return setInitialSize(arguments); }},
        {u"getCurrentSize", currentSize},
        {u"exitApp", act([&] { m_desktop.quit(); })},
        {u"restartApp", act([&] { m_desktop.restart(); })},
    };
    for (const auto &[name, run] : functions) {
        if (name == function)
            return run();
    }
    // An unknown name gives no value at all, unlike a known function without a result, which gives
    // a null Value.
    return std::nullopt;
}

} // namespace orvelin
