/*
 * Runs an Xvfb server that keeps its frame buffer in a file of a temporary folder. The constructor
 * waits for the display number, which everything after it needs: programs and xdotool get it
 * through the environment. Input goes out through xdotool, one process for each call, while grabs
 * bypass X and decode the buffer file directly.
 */
#include "support/program/VirtualDisplay.h"

#include "support/base/Files.h"
#include "support/base/Wait.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace orvelin::test {
namespace {

/// The 32-bit fields at the head of an X window dump.
enum DumpField {
    HeaderSize = 0,
    Width = 4,
    Height = 5,
    BytesPerLine = 12,
    ColorCount = 19,
    kFields
};
constexpr int kColorEntrySize = 12;

} // namespace

VirtualDisplay::VirtualDisplay(QSize size)
{
    m_server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-noreset"_s, u"-nolisten"_s, u"tcp"_s,
                               u"-fbdir"_s, m_directory.path(), u"-screen"_s, u"0"_s,
                               u"%1x%2x24"_s.arg(size.width()).arg(size.height())});
    EXPECT_TRUE(waitFor([this] { return m_server.canReadLine(); })) << "Xvfb did not start";
    // -displayfd makes the server choose a free number and print it when ready: the line "99"
    // becomes ":99".
    m_name = u':' + QString::fromLatin1(m_server.readLine().trimmed());
}

VirtualDisplay::~VirtualDisplay()
{
    m_server.terminate();
    m_server.waitForFinished();
}

QProcessEnvironment VirtualDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, m_name);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.remove(u"QT_SCALE_FACTOR"_s);
    return environment;
}

void VirtualDisplay::input(const QStringList &arguments) const
{
    query(arguments);
}

QString VirtualDisplay::query(const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(u"xdotool"_s, arguments);
    EXPECT_TRUE(waitFor([&] { return tool.state() == QProcess::NotRunning; }));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().data();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QImage VirtualDisplay::grab() const
{
    const QByteArray dump = readFile(m_directory.filePath(u"Xvfb_screen0"_s));
    if (dump.size() < kFields * 4)
        return {};
    const auto field = [&](DumpField index) {
        return qFromBigEndian<qint32>(dump.data() + 4 * index);
    };
    // The pixels follow the header and the colour table: with a header of 160 bytes and 256
    // colours, they begin at 160 + 256 * 12 = 3232.
    const auto *pixels = reinterpret_cast<const uchar *>(dump.data()) + field(HeaderSize)
                         + field(ColorCount) * kColorEntrySize;
    // The QImage only borrows the bytes of `dump`, so copy() is needed before they go.
    return QImage(pixels, field(Width), field(Height), field(BytesPerLine), QImage::Format_RGB32)
        .copy();
}

} // namespace orvelin::test
