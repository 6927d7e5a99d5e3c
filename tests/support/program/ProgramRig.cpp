/*
 * Drives the program as a separate process and judges it from outside. A start ends any earlier
 * run, passes the configuration and data folder on the command line, and collects both output
 * streams in one text. Input goes through the virtual display as key and pointer events, and
 * results are read back from screen grabs, from the calls that the service receives and from the
 * stored settings. Settings and login must be in the data folder before the start that should find
 * them. Checks of the screen poll or pause, because the program draws in its own time.
 */
#include "support/program/ProgramRig.h"

#include "account/LoginModel.h"
#include "core/SimpleConfiguration.h"
#include "core/UserSettings.h"
#include "support/base/Tracing.h"

#include <QDir>

#include <gtest/gtest.h>

namespace orvelin::test {
namespace {

constexpr int kLoginWindowWidth = 400;

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white;
// alpha is ignored.
int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

} // namespace

ProgramRig::ProgramRig(QSize screen)
    : display(screen)
{}

ProgramRig::~ProgramRig()
{
    powerOff();
}

void ProgramRig::start(const QStringList &options)
{
    powerOff();
    program.setProcessEnvironment(programEnvironment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{u"--config"_s, configFile};
    if (namesDataDir)
        arguments << u"--data-dir"_s << dataDir.path();
    program.start(QStringLiteral(ORVELIN_PROGRAM), arguments + options);
    ASSERT_TRUE(program.waitForStarted());
}

void ProgramRig::startOnTerminal()
{
    powerOff();
    QStringList command;
    // script passes its command to a shell, so each argument is wrapped in single quotes and an
    // inner quote becomes '\'': it's turns into 'it'\''s'.
    for (const QString &argument : {QStringLiteral(ORVELIN_PROGRAM), u"--config"_s, configFile,
                                    u"--data-dir"_s, dataDir.path()})
        command.append(u'\'' + QString(argument).replace(u"'"_s, u"'\\''"_s) + u'\'');
    program.setProcessEnvironment(programEnvironment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    // --return makes script exit with the program's own status, which waitForExit() reads;
    // /dev/null discards the typescript.
    program.start(u"script"_s, {u"--quiet"_s, u"--return"_s, u"--command"_s, command.join(u' '),
                                u"/dev/null"_s});
    ASSERT_TRUE(program.waitForStarted());
}

QProcessEnvironment ProgramRig::programEnvironment() const
{
    // Whatever else the test asks to see, a failed check is always printed.
    QStringList rules = environment.value(u"QT_LOGGING_RULES"_s).split(u';', Qt::SkipEmptyParts);
    // Last, because in Qt a later logging rule overrides an earlier one.
    rules.append(QLatin1StringView(kCheckCategory) + "=true"_L1);
    QProcessEnvironment result = environment;
    result.insert(u"QT_LOGGING_RULES"_s, rules.join(u';'));
    return result;
}

void ProgramRig::powerOff()
{
    // A kill gives the program no chance to save or clean up. output() comes after the wait so
    // that it takes the last lines too.
    program.kill();
    program.waitForFinished();
    output();
}

int ProgramRig::waitForExit()
{
    const bool ended = waitFor([this] { return program.state() == QProcess::NotRunning; });
    return ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

QString ProgramRig::output()
{
    if (program.isOpen())
        m_output += QString::fromUtf8(program.readAll());
    return m_output;
}

QStringList ProgramRig::failedChecks()
{
    const QString prefix = QString::fromLatin1(kCheckCategory) + u':';
    QStringList lines = output().split(u'\n');
    // Where standard output and error mix, a line may begin with the other's.
    lines.removeIf([&](const QString &line) { return !line.contains(prefix); });
    return lines;
}

void ProgramRig::rememberLogin(int style, int colorTheme)
{
    devserver::Account &account = service.account();
    // The same token goes to the service's account and to the store, or the two would not match at
    // the next start.
    account.loginToken = QString(64, u'7');
    FileStore logins(dataDir.path(), SimpleConfiguration::gc_SOName);
    RecordStore(logins).saveConfiguration(LoginModel{account.email, account.loginToken});
    UserSettings(dataDir.path())
        .saveConfiguration(SettingsModel{.fontSize = 12,
                                         .languageID = GlobalConsts::LANGUAGE_EN,
                                         .startupOption = GlobalConsts::STARTUP_SHOW_NONE,
                                         .GUIStyle = style,
                                         .colorTheme = colorTheme});
}

SettingsModel ProgramRig::storedSettings() const
{
    SettingsModel settings;
    UserSettings(dataDir.path()).loadConfiguration(settings);
    return settings;
}

void ProgramRig::logInByKeyboard()
{
    ASSERT_TRUE(waitFor([this] { return showsWindow(kLoginWindowWidth); }));
    runFor(500ms);
    display.input({u"type"_s, service.account().email});
    keys({u"Down"_s});
    display.input({u"type"_s, service.account().password});
    screenshot(u"journey-login"_s);
    keys({u"Down"_s, u"Down"_s, u"Return"_s});
    service.waitForCall(u"updateLoginInfo"_s);
}

void ProgramRig::waitUntilReady(int run)
{
    // The last request of a start. What follows it takes fixed pauses, the longest of two seconds.
    service.waitForCall(u"getServerListForTest"_s, run);
    runFor(storedSettings().startupOption == GlobalConsts::STARTUP_SHOW_NONE ? 1s : 3s);
}

void ProgramRig::keys(const QStringList &names)
{
    display.input(QStringList{u"key"_s, u"--delay"_s, u"120"_s} + names);
}

void ProgramRig::typeChannel(int channelId)
{
    // Channel 1 gives 10 and so the keys 1 and 0. Two digits are needed, which limits the ids to 1
    // to 90.
    const QString number = QString::number(channelId + 9);
    keys({number.left(1), number.mid(1)});
}

void ProgramRig::click(QPoint position)
{
    display.input({u"mousemove"_s, QString::number(position.x()), QString::number(position.y()),
                   u"sleep"_s, u"0.1"_s, u"click"_s, u"1"_s});
}

std::optional<PictureCounter> ProgramRig::counter() const
{
    runFor(40ms);
    return readCounter(display.grab(), videoArea);
}

bool ProgramRig::pictureMoves(int channelId)
{
    std::optional<PictureCounter> last;
    return waitFor([&] {
        const std::optional<PictureCounter> now = counter();
        if (!now || now->channelId != channelId)
            return false;
        // Only readings of the right channel replace `last`; unreadable grabs between do not reset
        // it. Seconds 12, 12, 13 succeed at the third reading, while 12, 14 must wait for 15.
        const std::optional<PictureCounter> before = std::exchange(last, now);
        return before && now->second == before->second + 1;
    });
}

bool ProgramRig::pictureStands()
{
    return waitFor([&] {
        const std::optional<PictureCounter> before = counter();
        // Longer than two seconds, so a picture running at normal speed changes its counter
        // meanwhile. A failed try is repeated until waitFor() gives up.
        runFor(2500ms);
        return before && counter() == before;
    });
}

bool ProgramRig::showsWindow(int width) const
{
    runFor(40ms);
    const QImage screen = display.grab();
    const int y = screen.height() / 2;
    // Compares the left edge of a centred window with the screen's edge: on 1280 pixels, width 400
    // tests x = 440 against x = 0. The width must be less than the screen's.
    return distance(screen.pixel((screen.width() - width) / 2, y), screen.pixel(0, y)) > 20;
}

QRect ProgramRig::windowGeometry() const
{
    // Finds windows by process id, so it needs a run by start(); after startOnTerminal() the id is
    // that of script.
    const QStringList windows = display
                                    .query({u"search"_s, u"--onlyvisible"_s, u"--pid"_s,
                                            QString::number(program.processId())})
                                    .split(u'\n', Qt::SkipEmptyParts);
    if (windows.isEmpty())
        return {};
    // Lines such as "X=0", "WIDTH=1920".
    QMap<QString, int> fields;
    const QString shell = display.query({u"getwindowgeometry"_s, u"--shell"_s, windows.first()});
    for (const QString &line : shell.split(u'\n', Qt::SkipEmptyParts))
        fields.insert(line.section(u'=', 0, 0), line.section(u'=', 1).toInt());
    return {fields.value(u"X"_s), fields.value(u"Y"_s), fields.value(u"WIDTH"_s),
            fields.value(u"HEIGHT"_s)};
}

bool ProgramRig::differs(const QImage &before, QRect area) const
{
    runFor(40ms);
    const QImage now = display.grab();
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            changed += distance(before.pixel(x, y), now.pixel(x, y)) > 12 ? 1 : 0;
    }
    // Strictly more than half: of 100 pixels, 51 must differ.
    return changed > area.width() * area.height() / 2;
}

void ProgramRig::screenshot(const QString &name) const
{
    if (const QString folder = qEnvironmentVariable("ORVELIN_SCREENSHOTS");
        !folder.isEmpty() && QDir().mkpath(folder))
        display.grab().save(QDir(folder).filePath(name + ".png"_L1));
}

} // namespace orvelin::test
