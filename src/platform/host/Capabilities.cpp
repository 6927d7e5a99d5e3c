/*
 * Gathers facts about the machine from Qt, the configuration and /proc, and writes them as a query
 * string for the service.
 */
#include "platform/host/Capabilities.h"

#include "platform/base/Literals.h"
#include "platform/base/Value.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>

namespace orvelin {

Capabilities Capabilities::detect(const Configuration::Runtime &runtime, QSize screen)
{
    const QScreen *display = QGuiApplication::primaryScreen();
    // The density is scaled to physical pixels: 96 dots per inch at a pixel ratio of 2 give 192.
    // Without a display it is 0.
    return {
        .version = runtime.version,
        .manufacturer = runtime.manufacturer,
        .runtimeName = "Qt "_L1 + QLatin1String(qVersion()),
        .os = QSysInfo::prettyProductName(),
        .screenResolution = screen,
        .screenDpi =
            display ? qRound(display->physicalDotsPerInch() * display->devicePixelRatio()) : 0,
        .hasCamera = runtime.camera,
#ifndef NDEBUG
        .isDebugger = true,
#endif
    };
}

QString Capabilities::serverString() const
{
    const auto flag = [](bool on) { return on ? u"t"_s : u"f"_s; };
    const std::pair<QLatin1String, QString> fields[] = {
        {"V"_L1, version},
        {"M"_L1, manufacturer},
        {"OS"_L1, os},
        {"R"_L1, u"%1x%2"_s.arg(screenResolution.width()).arg(screenResolution.height())},
        {"DP"_L1, QString::number(screenDpi)},
        {"CAM"_L1, flag(hasCamera)},
        {"DEB"_L1, flag(isDebugger)},
    };
    QStringList pairs;
    // Values are encoded so that an "&" or "=" inside one can't split a pair: "LNX 32,0,0,0"
    // becomes "LNX%2032%2C0%2C0%2C0".
    for (const auto &[key, value] : fields)
        pairs.append(key + u'=' + QLatin1String(QUrl::toPercentEncoding(value)));
    return pairs.join(u'&');
}

std::optional<qint64> Capabilities::freeMemory()
{
    QFile file(u"/proc/meminfo"_s);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Takes what follows the label and reads its first number, in units of 1024 bytes. Without the
    // label the rest is empty and the answer is nullopt.
    const auto kibibytes =
        leadingInteger(QString::fromLatin1(file.readAll()).section(u"MemAvailable:"_s, 1));
    return kibibytes ? std::optional(*kibibytes * 1024) : std::nullopt;
}

} // namespace orvelin
