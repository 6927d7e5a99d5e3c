#include "platform/ui/RefusalBox.h"

#include "platform/base/Assets.h"
#include "platform/base/Literals.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <unistd.h>

namespace orvelin::RefusalBox {
namespace {

// Platforms that draw on no screen, where a box would wait for a user who cannot see it.
constexpr QLatin1StringView kUnseenPlatforms[] = {"offscreen"_L1, "minimal"_L1};

int g_status = EXIT_FAILURE;

// Qt aborts after a fatal message, which it gives where it finds no display; the reason has been
// written already, so the program ends quietly. Lesser messages are dropped: they would only
// explain the missing display.
void endOnFatalMessage(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg)
        std::_Exit(g_status);
}

} // namespace

void show(const QString &reason, int status)
{
    if (::isatty(STDERR_FILENO))
        return;

    g_status = status;
    char name[] = "orvelin";
    char *arguments[] = {name, nullptr};
    int count = 1;
    const QtMessageHandler formerHandler = qInstallMessageHandler(endOnFatalMessage);
    const QApplication application(count, arguments);
    qInstallMessageHandler(formerHandler);
    if (std::ranges::find(kUnseenPlatforms, QGuiApplication::platformName())
        != std::end(kUnseenPlatforms))
        return;

    QApplication::setWindowIcon(QIcon(assetPath(u"images/orvelin.svg"_s)));
    QMessageBox box(QMessageBox::Critical, u"Orvelin"_s, reason, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    QObject::connect(&box, &QDialog::finished, &application, &QCoreApplication::quit);
    box.show();
    // Without a window manager nobody else would give it the keyboard.
    box.activateWindow();
    QApplication::exec();
}

} // namespace orvelin::RefusalBox
