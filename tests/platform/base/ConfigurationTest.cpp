/*
 * Checks how the settings file and the command line are read, and above all what they say when
 * something is wrong. The configuration tests write one file per case, load it and compare the
 * whole message, path included. The command line tests pass arguments straight to the parser.
 * Where the user's folders matter, the environment is changed for one case and then put back.
 */
#include "platform/base/Configuration.h"
#include "platform/base/CommandLine.h"
#include "platform/base/Literals.h"
#include "support/base/Files.h"
#include "support/base/Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <future>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvelin::test {
namespace {

const QByteArray kValid = R"([service]
gateway=https://tv.example/gateway
baseUrl=https://tv.example/
userService=UserService
playerService=PlayerService
userContactService=UserContactService
epgService=EPGService
[keys]
seedToken=0x9ABCDEF0
challengeAddend=010
loginSalt=0123456789abcdef0123456789abc
cookieKey="0123456789;abcdefghi,=ABCDEFGHI"
defaultPin=001234
[runtime]
version=AND 11,2,0,1
pageScript=
)";

struct Configurations : testing::Test
{
    // Leaves the path and the error in the fixture, so that a test can build the expected message
    // from the file just written.
    std::optional<Configuration> load(const QByteArray &content)
    {
        // QSettings caches a file by its name and time stamp.
        path = directory.filePath(QString::number(++count));
        writeFile(path, content);
        return Configuration::load(path, &error);
    }

    QTemporaryDir directory;
    int count = 0;
    QString path;
    QString error;
};

TEST_F(Configurations, AreReadWithTheirDefaults)
{
    const auto configuration = load(kValid);
    ASSERT_TRUE(configuration) << error;
    EXPECT_EQ(configuration->keys.seedToken, 0x9ABCDEF0);
    // Written as 010 and read as decimal, not as octal 8.
    EXPECT_EQ(configuration->keys.challengeAddend, 10);
    // Stays text, so its leading zeros survive.
    EXPECT_EQ(configuration->keys.defaultPin, "001234");
    EXPECT_EQ(configuration->keys.hlsAccessToken, "o718DBF046137E815264");
    // The commas must not turn the value into a list.
    EXPECT_EQ(configuration->runtime.version, "AND 11,2,0,1");
    // The file sets no payment address, and the base address is used.
    EXPECT_EQ(configuration->links.paymentSite, QUrl("https://tv.example/"));
}

TEST_F(Configurations, NameTheFileAndTheKeyThatIsWrong)
{
    const struct
    {
        const char *from, *to, *message;
    } cases[] = {
        {"gateway=", ";gateway=", "service/gateway is missing"},
        {"baseUrl=https", "baseUrl=file", "service/baseUrl must be an http or https address"},
        {"0x9ABCDEF0", "9999999999", "keys/seedToken must be a 32-bit number"},
        {"001234", "12345", "keys/defaultPin must be 6 digits"},
        {"pageScript=", "pageScript=none.js", "runtime/pageScript must name a readable file"},
        {"pageScript=", "camera=maybe", "runtime/camera must be true or false"},
    };
    for (const auto &fault : cases) {
        EXPECT_FALSE(load(QByteArray(kValid).replace(fault.from, fault.to)));
        EXPECT_EQ(error, path + ": " + fault.message);
    }
}

TEST_F(Configurations, SayWhatIsWrongWithAFileThatHoldsNoSettingsAtAll)
{
    // The message names the first line that cannot be read. With the valid text above the garbage
    // that is 16 + 1 = 17.
    const char *const syntax = "line 1 is neither [section], key=value nor a comment";
    const struct
    {
        const char *name;
        QByteArray content;
        const char *message;
    } cases[] = {
        {"text", "Write the gateway's address here.\n", syntax},
        {"JSON", R"({"service": {"gateway": "https://tv.example/gateway"}})", syntax},
        // The head of a program, as a wrong file given to --config would bring.
        {"bytes", QByteArray::fromHex("7f454c4602010100000000000000000003003e0001000000"), syntax},
        {"garbage above", "<html>\n" + kValid, syntax},
        {"garbage below", kValid + "}\n", "line 17 is neither [section], key=value nor a comment"},
        {"empty", "", "the settings file is empty"},
        {"only comments", "; orvelin.conf\n\n# to be written\n",
         "the settings file holds no settings"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(load(c.content));
        EXPECT_EQ(error, path + ": " + c.message);
        // The same reason without the path, found from the file alone.
        EXPECT_EQ(Configuration::wholeFileReason(path), c.message);
    }
    // A wrong setting is no fault of the whole file.
    EXPECT_FALSE(load(QByteArray(kValid).replace("defaultPin=001234", "")));
    EXPECT_EQ(Configuration::wholeFileReason(path), "");
}

TEST_F(Configurations, RefuseAPipeWithoutWaitingForAWriter)
{
    path = directory.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Opening a pipe for reading normally blocks until someone opens it for writing, so the load
    // runs on a thread of its own where the test can limit the wait.
    auto loading =
        std::async(std::launch::async, [this] { return Configuration::load(path, &error); });
    // A load that hangs would also hang get() below, so the write end is opened to release it.
    // Without blocking, that open fails if nobody is reading, where it would otherwise wait in its
    // turn.
    if (loading.wait_for(5s) != std::future_status::ready) {
        ::close(::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK));
        ADD_FAILURE() << "The load waited for a writer";
    }
    // Waits for the thread to end, so the error that the thread wrote can be read afterwards.
    EXPECT_FALSE(loading.get());
    EXPECT_EQ(error, path + ": this is no regular file, so not the settings file");
}

TEST_F(Configurations, SayWhyTheFileCannotBeRead)
{
    const QString missing = directory.filePath("missing.conf");
    const QString dangling = directory.filePath("dangling.conf");
    // The link itself exists but its target does not, which must be told apart from having no file
    // at all.
    ASSERT_TRUE(QFile::link(missing, dangling));
    const QString unreadable = directory.filePath("unreadable.conf");
    writeFile(unreadable, kValid);
    // Only writing is left to the owner, so opening the file for reading is refused.
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFile::WriteOwner));
    const struct
    {
        QString path;
        const char *message;
    } cases[] = {
        {missing, "there is no settings file"},
        {dangling, "the link to the settings file leads nowhere"},
        {directory.path(), "this is a folder, not the settings file"},
        {unreadable, "cannot read the settings file: Permission denied"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        // The superuser reads any file.
        if (c.path == unreadable && ::geteuid() == 0)
            continue;
        EXPECT_FALSE(Configuration::load(c.path, &error));
        EXPECT_EQ(error, c.path + ": " + c.message);
    }
}

TEST(CommandLines, AreCheckedAndDefaultToTheUsersDirectories)
{
    QString error;
    const auto parse = [&](const QString &line) {
        // Splitting at single blanks keeps empty parts: a line that ends in a blank passes an
        // empty last argument. That is how "--config " and "--config" become two different
        // mistakes below.
        return CommandLine::parse(line.split(u' '), "1", &error);
    };

    const auto given = parse("orvelin --screen 1280x720 --page https://tv.example/?a=%20");
    ASSERT_TRUE(given) << error;
    EXPECT_EQ(given->screen, QSize(1280, 720));
    EXPECT_EQ(given->page, "https://tv.example/?a=%20");
    // Needs XDG_CONFIG_HOME to hold an absolute folder when the tests start, as the parser turns
    // to the home folder without one.
    EXPECT_EQ(given->configFile, qEnvironmentVariable("XDG_CONFIG_HOME") + "/orvelin/orvelin.conf");

    const struct
    {
        const char *line, *error;
    } wrong[] = {
        {"--screen 0x0", "--screen must be a size from 320x240 to 8192x8192."},
        {"--screen big", "--screen must be a size from 320x240 to 8192x8192."},
        {"--page file:///x", "--page must be an http or https address."},
        {"--what", "Unknown option 'what'."},
        {"--config", "Missing value after '--config'."},
        {"--config ", "--config must not be empty."},
        {"--data-dir ", "--data-dir must not be empty."},
        {"x", "Unexpected argument 'x'."},
    };
    for (const auto &c : wrong) {
        EXPECT_FALSE(parse(QString("orvelin ") + c.line)) << c.line;
        EXPECT_EQ(error, c.error);
    }
    // Every option of the help is one that the parser takes.
    for (const CommandLine::Option &option : CommandLine::options()) {
        // The value names of the help become real values where the parser checks their form; other
        // names serve as values themselves. An option without a value is trimmed, or the blank
        // behind it would pass an empty argument.
        const QString line = u"orvelin --%1 %2"_s.arg(option.longName, option.valueName);
        EXPECT_TRUE(parse(line.trimmed().replace("WxH", "640x480").replace("URL", "https://a/")))
            << line << ": " << error;
    }

    for (const char *asked : {"-h", "--help"})
        EXPECT_EQ(parse(QString("orvelin ") + asked)->information, CommandLine::help()) << asked;
    // The 1 is what the parse helper above passes as the version.
    EXPECT_EQ(parse("orvelin -v")->information, "orvelin 1");
}

/// Sets environment variables for its lifetime, or unsets those given as null.
class Environment
{
public:
    // Give each name once. The old values are put back in the order in which they were noted, so a
    // repeated name would end with its first new value.
    Environment(std::initializer_list<std::pair<const char *, const char *>> variables)
    {
        for (const auto &[name, value] : variables) {
            // Noted before the change. An empty optional means that the variable was not set,
            // unlike one set to an empty text.
            m_before.emplace_back(name, qEnvironmentVariableIsSet(name)
                                            ? std::optional(qgetenv(name))
                                            : std::nullopt);
            value ? qputenv(name, value) : qunsetenv(name);
        }
    }
    ~Environment()
    {
        for (const auto &[name, value] : m_before)
            value ? qputenv(name, *value) : qunsetenv(name);
    }

private:
    // Holds the names as bare pointers, so their text must live as long as the object. String
    // literals do.
    std::vector<std::pair<const char *, std::optional<QByteArray>>> m_before;
};

TEST(CommandLines, FindTheUsersFoldersWhereverTheyAreStarted)
{
    // Taken from the user database, because HOME is what the cases change. An unset or empty HOME
    // must lead to this folder.
    const QString passwdHome = QFile::decodeName(::getpwuid(::getuid())->pw_dir);
    const struct
    {
        const char *home, *configHome, *dataHome;
        QString configFile, dataDir;
    } cases[] = {
        {"/h", "/c", "/d", "/c/orvelin/orvelin.conf", "/d/orvelin"},
        {"/h", nullptr, "", "/h/.config/orvelin/orvelin.conf", "/h/.local/share/orvelin"},
        // Relative folders are no folders: they would follow the current one.
        {"/h", "relative/c", "d", "/h/.config/orvelin/orvelin.conf", "/h/.local/share/orvelin"},
        {nullptr, nullptr, nullptr, passwdHome + "/.config/orvelin/orvelin.conf",
         passwdHome + "/.local/share/orvelin"},
        {"", nullptr, nullptr, passwdHome + "/.config/orvelin/orvelin.conf",
         passwdHome + "/.local/share/orvelin"},
    };
    for (const auto &c : cases) {
        // Lives for one round, so each case starts from the environment that the tests were given,
        // even after an early return.
        const Environment environment{
            {"HOME", c.home}, {"XDG_CONFIG_HOME", c.configHome}, {"XDG_DATA_HOME", c.dataHome}};
        QString error;
        const auto parsed = CommandLine::parse({"orvelin"}, "1", &error);
        ASSERT_TRUE(parsed) << error;
        // Shows an unset variable apart from an empty one in the failure text, and never passes on
        // a null pointer.
        const auto shown = [](const char *value) { return value ? value : "(unset)"; };
        const QString where = u"HOME=%1 XDG_CONFIG_HOME=%2 XDG_DATA_HOME=%3"_s.arg(
            shown(c.home), shown(c.configHome), shown(c.dataHome));
        EXPECT_EQ(parsed->configFile, c.configFile) << where;
        EXPECT_EQ(parsed->dataDir, c.dataDir) << where;
    }
}

TEST(CommandLines, HelpGivesEveryOptionWithinEightyColumns)
{
    const QString help = CommandLine::help();
    for (const QString &line : help.split(u'\n'))
        EXPECT_LE(line.size(), 80) << line;
    EXPECT_TRUE(help.startsWith(
        "Usage: orvelin [--config FILE] [--data-dir DIR] [--page URL] [--screen WxH]\n"));
    // Joins the wrapped lines with single blanks, so that a description can be found even where
    // the help breaks it over two lines.
    const QString words = help.simplified();
    for (const CommandLine::Option &option : CommandLine::options()) {
        const QString name = u"--"_s + option.longName;
        // Options without a value lose the blank behind their name before the search.
        EXPECT_TRUE(words.contains((name + u' ' + option.valueName).trimmed())) << name;
        EXPECT_TRUE(words.contains(option.description)) << name;
    }
}

} // namespace
} // namespace orvelin::test
