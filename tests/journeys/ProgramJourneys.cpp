/*
 * Runs the whole program under awkward conditions and judges it by its exit status, its output,
 * the files it leaves and the screen. Each test prepares the environment, the configuration and
 * the data folder before start(), as the child process takes them from there. Refused starts that
 * show a box go through closeTheBox(), which hands back the exit status. The output gathers over
 * all starts of one test, so checks after a later start look at its new part, its end or a count.
 */
#include "Journey.h"
#include "core/MiscSettingsStorage.h"
#include "core/SimpleConfiguration.h"
#include "core/UserSettings.h"
#include "player/LastItems.h"
#include "support/base/Files.h"
#include "support/base/SmallDisk.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using Program = Journey;

/// A start that the program refuses, as from the desktop's menu: nothing reads its standard error.
class Refusal : public Journey
{
protected:
    /// Leaves out a setting that the program cannot start without.
    void breakTheConfiguration()
    {
        // The program gets an altered copy, so the service's own configuration stays whole. With
        // the key renamed, keys/loginSalt is the setting that the expected message names.
        configFile = dataDir.filePath("orvelin.conf");
        writeFile(configFile, readFile(service.configurationPath()).replace("loginSalt", "salt"));
    }

    /// The reason waits in a message box in the middle of the screen until Enter closes it; then
    /// the program ends with its status.
    int closeTheBox()
    {
        EXPECT_TRUE(waitFor([this] { return showsWindow(kLeastBoxWidth); }));
        screenshot(u"journey-refusal"_s);
        display.input({u"search"_s, u"--name"_s, u"^Orvelin$"_s});
        runFor(1s);
        // Checked before Enter is sent, since a program that had ended by itself would otherwise
        // give the same status.
        EXPECT_EQ(program.state(), QProcess::Running) << "The box did not wait for the user";
        keys({u"Return"_s});
        return waitForExit();
    }

    static constexpr int kLeastBoxWidth = 240;
};

TEST_F(Refusal, NamesAMissingSettingInABoxAndEnds)
{
    breakTheConfiguration();
    start();
    EXPECT_EQ(closeTheBox(), 2);
    EXPECT_EQ(output(), "orvelin: " + configFile + ": keys/loginSalt is missing\n");
}

TEST_F(Refusal, NamesAMissingSettingsFileAndWhereToReadHowToWriteOne)
{
    // Only names the path. Nothing writes the file, which is the condition under test.
    configFile = dataDir.filePath("orvelin.conf");
    start();
    EXPECT_EQ(closeTheBox(), 2);
    // canonicalFilePath() resolves links and gives an empty string for a missing file, so the
    // expected message has its path only if the build has put the document there.
    const QString described =
        QFileInfo(QStringLiteral(ORVELIN_BINARY_DIR "/share/doc/orvelin/configuration.md"))
            .canonicalFilePath();
    EXPECT_EQ(output(), "orvelin: " + configFile + ": there is no settings file. " + described
                            + " says how to write one.\n");
}

TEST_F(Refusal, NamesASettingsFileThatHoldsNoSettingsAndWhereToReadHowToWriteOne)
{
    const QString described =
        QFileInfo(QStringLiteral(ORVELIN_BINARY_DIR "/share/doc/orvelin/configuration.md"))
            .canonicalFilePath();
    configFile = dataDir.filePath("orvelin.conf");
    const struct
    {
        QByteArray content;
        const char *reason;
    } files[] = {
        {R"({"gateway": "https://tv.example/"})",
         "line 1 is neither [section], key=value nor a comment"},
        {"", "the settings file is empty"},
    };
    for (const auto &file : files) {
        writeFile(configFile, file.content);
        // The output still holds the round before, so only what comes after this length is
        // compared.
        const qsizetype before = output().size();
        start();
        EXPECT_EQ(closeTheBox(), 2);
        EXPECT_EQ(output().sliced(before), "orvelin: " + configFile + ": " + file.reason + ". "
                                               + described + " says how to write one.\n");
    }
}

TEST_F(Refusal, EndsIfItsDataFolderCannotBeMade)
{
    // A plain file stands in the way, once as the folder itself and once as its parent. Unlike a
    // folder without write permission, this stops the superuser too.
    const QString file = dataDir.filePath("file");
    writeFile(file, "");
    for (const QString &folder : {file, file + "/orvelin"}) {
        start({"--data-dir", folder});
        EXPECT_EQ(closeTheBox(), 2);
        EXPECT_TRUE(output().endsWith("orvelin: " + folder
                                      + ": the data folder cannot be made: Not a directory\n"))
            << output();
    }
}

/// Everything in `folder`, also what is hidden.
QStringList contentOf(const QString &folder)
{
    // Without NoDotAndDotDot the entries "." and ".." would be listed, and the checks for an empty
    // folder could not hold.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST_F(Refusal, TakesAnEmptyFolderForNoneAndWritesNothingWhereItIsStarted)
{
    const QTemporaryDir startedIn;
    // A relative path is resolved against the working directory, so a program that took the empty
    // value for a path could leave its files here. The fresh folder makes any such trace visible.
    program.setWorkingDirectory(startedIn.path());
    for (const QString &option : {u"--config"_s, u"--data-dir"_s}) {
        // The null string still reaches the program as an argument of length zero, so the option
        // is given, with an empty value.
        start({option, QString()});
        EXPECT_EQ(closeTheBox(), 2);
        EXPECT_TRUE(output().endsWith("orvelin: " + option + " must not be empty.\n")) << output();
    }
    EXPECT_THAT(contentOf(startedIn.path()), testing::IsEmpty());
}

TEST_F(Program, KeepsItsDataAtHomeWhereTheDesktopNamesARelativeFolder)
{
    const QTemporaryDir home;
    const QTemporaryDir startedIn;
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, u"data"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, u"config"_s);
    program.setWorkingDirectory(startedIn.path());
    // Leaves the choice of the folder to the program. A folder named for it would bypass the
    // lookup under test.
    namesDataDir = false;
    start();
    const QString kept = QDir(home.path()).filePath(u".local/share/orvelin"_s);
    // This wait has to come first: an empty starting folder proves something only after the
    // program has stored its data somewhere.
    EXPECT_TRUE(waitFor([&] { return !contentOf(kept).isEmpty(); })) << output();
    EXPECT_THAT(contentOf(startedIn.path()), testing::IsEmpty());
}

TEST_F(Refusal, OnlyWritesItsLineWithoutADisplayOrOnATerminal)
{
    breakTheConfiguration();
    // Kept without a line end, because the two starts below end the line differently.
    const QString line = "orvelin: " + configFile + ": keys/loginSalt is missing";
    environment.remove("DISPLAY");
    start();
    EXPECT_EQ(waitForExit(), 2);
    EXPECT_EQ(output(), line + u'\n');

    // Where standard error is a terminal, the user sees the line there.
    environment = display.environment();
    startOnTerminal();
    EXPECT_EQ(waitForExit(), 2);
    // The terminal turns a newline into a carriage return and a newline, so the second line ends
    // in \r\n. The first is still there from the start before.
    EXPECT_EQ(output(), line + u"\n"_s + line + u"\r\n"_s);
}

TEST_F(Program, StartsPastPipesInPlaceOfItsStores)
{
    // Opening a pipe for reading blocks until someone opens it for writing, and nobody does here.
    // A program that opened these names without a look at their type would hang.
    const QString stores[] = {UserSettings::fileName, u"MiscSettingsStorageSO"_s,
                              SimpleConfiguration::gc_SOName, LastItems::kStoreName};
    for (const QString &store : stores)
        ASSERT_EQ(::mkfifo(QFile::encodeName(dataDir.filePath(store + ".json")), 0600), 0);
    // Heard without any rule.
    start();
    // No login is remembered in this test, so it has to be typed.
    logInByKeyboard();
    // Each pipe has to be reported exactly once and kept under a new name, not deleted. That frees
    // the old name for a regular file, as the last check sees for one store.
    for (const QString &store : stores) {
        EXPECT_EQ(output().count(store + ".json is not a regular file"), 1) << output();
        EXPECT_TRUE(QFileInfo::exists(dataDir.filePath(store + ".json.damaged")));
    }
    EXPECT_TRUE(waitFor([&] { return QFileInfo(dataDir.filePath(stores[1] + ".json")).isFile(); }));
}

/// Whether this process may take from its children what lets the superuser read any file.
bool canHoldChildrenToFileModes()
{
    // File modes bind any other user already, hence true at once. For the superuser the test drops
    // capabilities from the child's bounding set, which takes CAP_SETPCAP; prctl() answers 1 if
    // that capability is in this process's own bounding set.
    return ::geteuid() != 0 || ::prctl(PR_CAPBSET_READ, CAP_SETPCAP) == 1;
}

TEST_F(Program, LeavesAStoreThatItCannotReadAsItIsAndSaysSo)
{
    if (!canHoldChildrenToFileModes())
        GTEST_SKIP() << "The program would read any file here";
    rememberLogin(GUI_STYLE_STB);
    // Gives the store known content before it is locked, so that there is something to lose if the
    // program starts afresh and saves over it.
    MiscSettingsStorage remembered(dataDir.path());
    remembered.selectedChannelID = devserver::kPlainChannel;
    remembered.userCookie = u"device-of-a-root-run"_s;
    remembered.saveItems();
    const QString path = dataDir.filePath(u"MiscSettingsStorageSO.json"_s);
    const QByteArray bytes = readFile(path);
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    // As for any other user, for the superuser too.
    program.setChildProcessModifier([] {
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH);
    });

    start();
    waitUntilReady();
    typeChannel(devserver::kPlainChannel);
    ASSERT_TRUE(pictureMoves(devserver::kPlainChannel));
    // Playback saves what it remembers as the program ends.
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
    EXPECT_EQ(waitForExit(), 0);

    EXPECT_EQ(readFile(path), bytes);
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    // The mask drops the file type and keeps the mode bits. Zero means that the permissions taken
    // away above are still gone; a new file put in place of the old one would normally bring a
    // mode of its own.
    EXPECT_EQ(status.st_mode & 07777, 0u);
    // The exact count holds the program to a single report, although it has reason to come back to
    // the store when it saves.
    EXPECT_EQ(output().count("orvelin: " + path
                             + " cannot be read: Permission denied; it is left as it is, and what "
                               "it holds is not used until it can be read\n"),
              1)
        << output();
}

TEST_F(Program, KeepsItsStoresBehindLinks)
{
    rememberLogin(GUI_STYLE_STB);
    const QTemporaryDir dotfiles;
    for (const QLatin1String store : {UserSettings::fileName, SimpleConfiguration::gc_SOName}) {
        const QString name = store + ".json";
        // The real file moves out and a link takes its name, so the program meets links from its
        // first read on.
        ASSERT_TRUE(QFile::rename(dataDir.filePath(name), dotfiles.filePath(name)));
        ASSERT_TRUE(QFile::link(dotfiles.filePath(name), dataDir.filePath(name)));
    }
    start();
    waitUntilReady();
    EXPECT_EQ(storedSettings().GUIStyle, GUI_STYLE_STB);

    // Reads the folder behind the links directly. A login saved in place of the link, not through
    // it, would never turn up here.
    const FileStore login(dotfiles.path(), SimpleConfiguration::gc_SOName);
    EXPECT_TRUE(
        waitFor([&] { return !login.load().value(u"_aQtfiL01fu"_s).toString().isEmpty(); }));
    // Saving by renaming a new file over this name would leave a regular file where the link was.
    EXPECT_TRUE(
        QFileInfo(dataDir.filePath(SimpleConfiguration::gc_SOName + ".json"_L1)).isSymLink());
}

TEST_F(Program, SaysThatItHasNoDisplayButHelpsWithoutOne)
{
    environment.remove("DISPLAY");
    start();
    // Status 1 sets this apart from the refused configurations above, which end with 2.
    EXPECT_EQ(waitForExit(), 1);
    EXPECT_EQ(output().count(u'\n'), 1) << output();
    EXPECT_TRUE(output().startsWith("orvelin: no display")) << output();

    // DISPLAY is still missing from the environment, so the help has to come without any display
    // being opened.
    start({"--help"});
    EXPECT_EQ(waitForExit(), 0);
    EXPECT_TRUE(output().contains("--data-dir"));
}

TEST_F(Program, WritesEachLineOnACategoryAlsoWhenTheDiskIsFull)
{
    SmallDisk disk(256 * 1024, dataDir.path());
    if (!disk.isMounted())
        GTEST_SKIP() << "No right to mount a small disk";
    // Has to stand between the mount and the fill: written earlier, the login would be hidden
    // beneath the mounted disk, and later there would be no room for it.
    rememberLogin(GUI_STYLE_STB);
    disk.fill();
    // Which Qt would have complained of.
    environment.remove(u"XDG_RUNTIME_DIR"_s);

    // What it stores on its own fails silently.
    start();
    waitUntilReady();
    keys({"1", "0"});
    ASSERT_TRUE(pictureMoves(devserver::kPlainChannel));
    powerOff();
    EXPECT_EQ(output(), QString());

    // Turns on the program's categories, so the failures that passed in silence in the first start
    // have to show in the second.
    environment.insert(u"QT_LOGGING_RULES"_s, u"orvelin.*=true"_s);
    start();
    waitUntilReady(2);
    keys({"1", "1"});
    EXPECT_TRUE(waitFor([&] { return output().contains("No space left on device"); }));
    powerOff();
    EXPECT_TRUE(output().contains("orvelin.qt: QStandardPaths: XDG_RUNTIME_DIR not set"));
    // A line has to begin with a lower-case category, dotted or not, then a colon and a space.
    // "orvelin.qt: text" matches, while a bare "QStandardPaths: text" fails at its first capital.
    static const QRegularExpression categoryLine(u"^[a-z][a-z0-9_]*(\\.[a-z0-9_]+)*: "_s);
    for (const QString &line : output().split(u'\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(categoryLine.match(line).hasMatch()) << qPrintable(line);
}

TEST_F(Program, LeavesByItsMenuWithTheSessionEndedAndNothingLeaked)
{
    rememberLogin(GUI_STYLE_STB);
    start();
    waitUntilReady();
    keys({"1", "0"});
    ASSERT_TRUE(pictureMoves(devserver::kPlainChannel));
    // Each key acts on what the one before has opened, so the menu gets a second to follow.
    for (const char *key : {"m", "0", "5"}) {
        keys({key});
        runFor(1s);
    }
    // No signal is sent here, so the exit has to come from the menu itself.
    EXPECT_EQ(waitForExit(), 0) << output();
    EXPECT_FALSE(service.gateway.calls("terminateSession").isEmpty());
}

TEST_F(Program, SaysWhereALinkLeadsWhereNoBrowserOpensIt)
{
    // As xdg-open ends where the desktop has no browser.
    const QTemporaryDir commands;
    const QString opener = QDir(commands.path()).filePath("xdg-open");
    writeFile(opener, "#!/bin/sh\nexit 3\n");
    ASSERT_TRUE(QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner));
    // Replaces the whole search path, so that no real xdg-open can be found. The script still
    // runs, because it names its shell by a full path and exit is built into the shell.
    environment.insert("PATH", commands.path());
    environment.insert("QT_LOGGING_RULES", "orvelin.host=true");
    rememberLogin(GUI_STYLE_STB);
    start();
    waitUntilReady();

    // The menu's settings and more, then About, whose first link is the support site.
    keys({"m"});
    runFor(1500ms);
    keys({"0"});
    runFor(1s);
    keys({"3"});
    runFor(1500ms);
    // Taken before the click and used twice: the box has to change this area, and closing it has
    // to bring the same image back.
    const QImage about = display.grab();
    constexpr QRect kBoxText{470, 330, 340, 50};
    click({636, 435});
    ASSERT_TRUE(
        waitFor([&] { return output().contains("xdg-open opened no browser (status 3)"); }));
    runFor(1s);
    screenshot("program-no-browser");
    EXPECT_TRUE(differs(about, kBoxText)) << "a box with the address";
    keys({"Return"});
    runFor(1s);
    EXPECT_FALSE(differs(about, kBoxText)) << "About again";
}

TEST_F(Program, OpensTheUpdaterForAVersionOutOfRange)
{
    rememberLogin(GUI_STYLE_STB);
    const QUrl package = service.gateway.publish("/new.package", QByteArray(100'000, 'p'));
    service.gateway.overrideFields("getAppSettings", {{"PLAYER_VERSION", "2.0.0"},
                                                      {"UPDATE_MESSAGE", ""},
                                                      {"NEW_PLAYER_URL", package.toString()}});
    start();
    // Waiting for the full 100,000 bytes, not just for the file to exist, shows that the whole
    // package has arrived.
    EXPECT_TRUE(
        waitFor([&] { return readFile(dataDir.filePath("update.package")).size() == 100'000; }));
    // The update has to come before the login: the service must not have been asked for one by
    // now.
    EXPECT_TRUE(service.gateway.calls("getLoginInfo2").isEmpty());
}

TEST_F(Program, StillLogsInByTokenAfterAStartWithTheServiceDown)
{
    rememberLogin(GUI_STYLE_STB);
    service.gateway.fail("getLoginInfo2", devserver::Gateway::Failure::HttpError);
    start();
    service.waitForCall("getLoginInfo2");
    runFor(2s);
    // Closes what the failed login has left on the screen, after which the program has to end with
    // status 0.
    keys({"Return"});
    EXPECT_EQ(waitForExit(), 0) << output();

    // From here on the service answers again. Nothing is typed after the second start, so the
    // login has to come from what the failed start left in the store.
    service.gateway.heal();
    start();
    service.waitForCall("getPlayerSettings");
}

} // namespace
} // namespace orvelin::test
