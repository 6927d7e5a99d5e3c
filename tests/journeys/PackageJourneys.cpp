/*
 * Installs the built tree into a fresh temporary folder for each test, then checks that tree or
 * the Debian package that cpack makes from the same build. Programs are started through run(),
 * which gives the exit code and leaves the output in `printed`; the next run replaces it, so a
 * test must read or copy what it needs first. pack() goes through run() too, which is why
 * `printed` explains a package that was not made. The build has to be complete beforehand, and
 * tools such as gzip, lintian and appstreamcli have to be found in the path.
 */
#include "support/base/Files.h"
#include "support/base/Printers.h"
#include "support/base/Wait.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace orvelin::test {
namespace {

/// While it lives, this process, and what it starts, creates files under another umask.
class Umask final
{
public:
    // umask() sets the new mask and returns the one before, which the destructor puts back. The
    // mask belongs to the whole process, so the object should live no longer than the work that
    // needs it.
    explicit Umask(mode_t mask)
        : m_former(::umask(mask))
    {}
    ~Umask() { ::umask(m_former); }
    // A copy would put the former mask back a second time, possibly over one set since.
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t m_former;
};

/// What a shared desktop account often has, where the user's own group may write.
constexpr mode_t kGroupsUmask = 0002;

/// The tree that `cmake --install` makes, and so the package. The tools that Debian checks packages
/// with check it here as well.
class Package : public testing::Test
{
protected:
    // A fatal failure here keeps the test's body from running, so the bodies can rely on an
    // installed tree.
    void SetUp() override
    {
        ASSERT_EQ(
            run(QStringLiteral(ORVELIN_CMAKE),
                {u"--install"_s, QStringLiteral(ORVELIN_BINARY_DIR), u"--prefix"_s, prefix.path()}),
            0);
    }

    // Gives the program's exit code, or -1 if it crashed or was still running when the wait ran
    // out. `printed` is filled in either case, with what had come by then.
    int run(const QString &program, const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        // Errors land in `printed` as well, so a check for exact or empty output covers both
        // streams.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool ended = waitFor([&] { return process.state() == QProcess::NotRunning; });
        printed = QString::fromUtf8(process.readAll());
        return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    /// Makes the package in `folder` and gives its path, or an empty one.
    QString pack(const QString &folder,
                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        // The cpack beside the configured cmake, not whichever one the path finds first.
        const QString cpack = QFileInfo(QStringLiteral(ORVELIN_CMAKE)).dir().filePath(u"cpack"_s);
        if (run(cpack,
                {u"--config"_s, QStringLiteral(ORVELIN_BINARY_DIR "/CPackConfig.cmake"), u"-B"_s,
                 folder},
                environment)
            != 0)
            return {};
        const QStringList packages = QDir(folder).entryList({u"*.deb"_s}, QDir::Files);
        // Exactly one package must lie in the folder. One left there from an earlier call would
        // make two and give an empty path, so each call needs a folder of its own.
        return packages.size() == 1 ? QDir(folder).filePath(packages[0]) : QString();
    }

    QTemporaryDir prefix;
    QString printed;
};

TEST_F(Package, ShipsItsLicenceInTheMachineReadableForm)
{
    const QString copyright = readFile(prefix.filePath(u"share/doc/orvelin/copyright"_s));
    EXPECT_TRUE(copyright.startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    // The line breaks around the first two hold them to whole lines of the file.
    for (const QString &field :
         {u"\nFiles: *\n"_s, u"\nLicense: GPL-3.0+\n"_s, u"\"/usr/share/common-licenses/GPL-3\""_s})
        EXPECT_TRUE(copyright.contains(field)) << field;
}

TEST_F(Package, ShipsWhatItsDocumentsLinkTo)
{
    const QDir documents(prefix.filePath(u"share/doc/orvelin"_s));
    const QStringList shipped = documents.entryList({u"*.md"_s}, QDir::Files);
    ASSERT_TRUE(shipped.contains(u"README.md"_s)) << shipped.join(u' ');
    // Captures a Markdown link's target up to any anchor: "[x](guide.md#setup)" gives "guide.md",
    // while "(#setup)", a link within the page, does not match.
    const QRegularExpression link(uR"(\]\(([^)#]+)[^)]*\))"_s);
    for (const QString &name : shipped) {
        const QString text = readFile(documents.filePath(name));
        for (const QRegularExpressionMatch &match : link.globalMatch(text)) {
            const QString target = match.captured(1);
            // Any other target is taken as a path from the documents' folder and must exist in the
            // installed tree.
            if (!target.startsWith(u"https://"_s))
                EXPECT_TRUE(QFileInfo::exists(documents.filePath(target)))
                    << name << ": " << target;
        }
    }
}

TEST_F(Package, RunsFromThePath)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Put in front, so that this tree's program wins over one installed on the machine.
    environment.insert(u"PATH"_s, prefix.filePath(u"bin"_s) + u':' + environment.value(u"PATH"_s));
    // Through env, which looks the name up in the path that it is given.
    EXPECT_EQ(run(u"env"_s, {u"orvelin"_s, u"--help"_s}, environment), 0) << printed;
    EXPECT_TRUE(printed.contains(u"--config FILE"_s)) << printed;
}

TEST_F(Package, WithoutASettingsFileSaysWhyAndWhereToReadHowToWriteOne)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the program start without a display.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // The message names the file by its path with links resolved. That path is empty if the file
    // does not exist, hence the check before it is used.
    const QString described =
        QFileInfo(prefix.filePath(u"share/doc/orvelin/configuration.md"_s)).canonicalFilePath();
    ASSERT_FALSE(described.isEmpty());
    const struct
    {
        QString settings;
        QString reason;
    } cases[] = {
        {prefix.filePath(u"none.conf"_s), u"there is no settings file"_s},
        {prefix.path(), u"this is a folder, not the settings file"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(run(prefix.filePath(u"bin/orvelin"_s), {u"--config"_s, c.settings}, environment),
                  2);
        // Compared whole, so a further line of output, a warning for instance, fails as well.
        EXPECT_EQ(printed, u"orvelin: %1: %2. %3 says how to write one.\n"_s.arg(
                               c.settings, c.reason, described));
    }
}

TEST_F(Package, ShipsAManualPageOfEveryOptionAndAChangelogCompressedAsDebianWants)
{
    // Each option of the help, as "--name VALUE" and its description, joined where it wraps.
    ASSERT_EQ(run(prefix.filePath(u"bin/orvelin"_s), {u"--help"_s}), 0) << printed;
    // The name ends at the first run of two or more spaces, so "  --config FILE  the file" gives
    // "--config FILE" and "the file", with the single space kept in the name.
    const QRegularExpression first(uR"(^  (-\S.*?) {2,}(\S.*)$)"_s);
    // A wrapped line is indented by three spaces or more, which the first pattern cannot match, as
    // it wants a dash right after two. Such lines ahead of the first option are skipped below.
    const QRegularExpression more(uR"(^ {3,}(\S.*)$)"_s);
    QList<std::pair<QString, QString>> options;
    for (const QString &line : printed.split(u'\n')) {
        if (const auto match = first.match(line); match.hasMatch())
            options.append({match.captured(1), match.captured(2)});
        else if (const auto rest = more.match(line); rest.hasMatch() && !options.isEmpty())
            options.last().second += u' ' + rest.captured(1);
    }
    // Guards the loop over the options further down, which would pass without checking anything if
    // the patterns found none.
    ASSERT_GE(options.size(), 6) << printed;
    ASSERT_EQ(run(prefix.filePath(u"bin/orvelin"_s), {u"--version"_s}), 0) << printed;
    // What follows the first space: "name 1.2" gives "1.2".
    const QString version = printed.trimmed().section(u' ', 1);

    // Without a name or a time in the header, so that the same page gives the same bytes.
    const QString page = prefix.filePath(u"share/man/man1/orvelin.1.gz"_s);
    // A gzip header has its magic and method in bytes 0 to 2, its flags in byte 3, where a stored
    // name would show, and its time in bytes 4 to 7. All five bytes from 3 on must be zero.
    EXPECT_EQ(readFile(page).mid(3, 5), QByteArray(5, 0)) << "no flags, no time";
    ASSERT_EQ(run(u"gzip"_s, {u"-dc"_s, page}), 0) << printed;
    EXPECT_TRUE(printed.startsWith(u".TH ORVELIN 1 "_s)) << printed.left(80);
    EXPECT_TRUE(printed.contains(u"\"Orvelin %1\""_s.arg(version))) << version;
    // The page's options say what the help says, as sentences.
    const QString plain = printed.section(u".SH OPTIONS\n"_s, 1)
                              .section(u".SH "_s, 0, 0)
                              .remove(QRegularExpression(uR"(\\f[BIR])"_s))
                              .replace(u"\\-"_s, u"-"_s);
    // `plain` is the OPTIONS section alone, rid of font marks and escaped hyphens. Each option
    // must stand there as a tagged paragraph, its description turned into a sentence: "show this
    // help" becomes "Show this help."
    for (const auto &[names, description] : options) {
        const QString sentence = description.left(1).toUpper() + description.mid(1) + u'.';
        EXPECT_TRUE(plain.contains(u".TP\n%1\n%2\n"_s.arg(names, sentence)))
            << names << ": " << sentence << "\n"
            << plain;
    }

    // Replaces the manual page in `printed`, which is no longer needed, as `plain` is a copy.
    ASSERT_EQ(run(u"gzip"_s, {u"-dc"_s, prefix.filePath(u"share/doc/orvelin/changelog.gz"_s)}), 0);
    EXPECT_TRUE(printed.startsWith(u"orvelin (%1) "_s.arg(version))) << printed;
    EXPECT_TRUE(printed.contains(u" -- Orvelin developers <developers@orvelin.example>  "_s));
}

TEST_F(Package, DescribesItselfAsSoftwareCentresAndMenusWant)
{
    // Kept off the network, so the result does not hang on whether the links in the file can be
    // reached.
    EXPECT_EQ(run(u"appstreamcli"_s,
                  {u"validate"_s, u"--no-net"_s,
                   prefix.filePath(u"share/metainfo/example.orvelin.Orvelin.metainfo.xml"_s)}),
              0)
        << printed;
    const QString entry = prefix.filePath(u"share/applications/orvelin.desktop"_s);
    EXPECT_EQ(run(u"desktop-file-validate"_s, {entry}), 0) << printed;
    EXPECT_EQ(printed, QString()) << "no hint either";
    const QString text = readFile(entry);
    for (const QString &key : {u"\nGenericName="_s, u"\nKeywords="_s, u"\nKeywords[ru]="_s})
        EXPECT_TRUE(text.contains(key)) << key;
}

TEST_F(Package, GivesLintianNoErrorOrWarningAlsoUnderAnotherUmask)
{
    const QTemporaryDir output;
    // The mask holds just inside this lambda, for cpack and the files it creates, and is back to
    // the former one before lintian runs.
    const QString package = [&] {
        const Umask groups(kGroupsUmask);
        return pack(output.path());
    }();
    ASSERT_FALSE(package.isEmpty()) << printed;

    ASSERT_EQ(run(u"lintian"_s, {u"--pedantic"_s, package}), 0) << printed;
    // Looks at each line by itself for an error (E) or a warning (W). Findings of lesser kinds,
    // which --pedantic adds, are let through.
    const QRegularExpression finding(u"^[EW]: .*$"_s, QRegularExpression::MultilineOption);
    EXPECT_FALSE(finding.match(printed).hasMatch()) << printed;
}

TEST_F(Package, IsMadeAgainToTheSameBytesInAnotherHourTimeZoneAndUmask)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A date from the caller's environment could make the two packages agree by itself.
    environment.remove(u"SOURCE_DATE_EPOCH"_s);
    const struct
    {
        // The two runs differ in the hour and the minute, as Kathmandu is 5:45 ahead of UTC, and
        // in whether new files are writable by the group (0002) or not (0022).
        QString zone;
        mode_t umask;
    } runs[] = {{u"UTC"_s, 0022}, {u"Asia/Kathmandu"_s, kGroupsUmask}};
    QByteArray made[std::size(runs)];
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        // An archive's dates count whole seconds.
        if (i > 0)
            QThread::sleep(1);
        environment.insert(u"TZ"_s, runs[i].zone);
        // A new folder for each round, as pack() accepts only one package in it.
        const QTemporaryDir output;
        const Umask mask(runs[i].umask);
        const QString package = pack(output.path(), environment);
        ASSERT_FALSE(package.isEmpty()) << printed;
        made[i] = readFile(package);
    }
    // A plain truth check, so that a failure does not print both archives' bytes.
    EXPECT_TRUE(made[0] == made[1]) << "the packages differ";

    // Dated as the changelog's latest entry: the first member's date, after the archive's magic
    // and the member's name.
    const QString changelog = readFile(QStringLiteral(ORVELIN_SOURCE_DIR "/packaging/changelog"));
    // The first match is the latest entry, since a Debian changelog has its newest at the top. Two
    // spaces part the address from the date.
    const QRegularExpressionMatch trailer =
        QRegularExpression(u"^ -- .*>  (.*)$"_s, QRegularExpression::MultilineOption)
            .match(changelog);
    ASSERT_TRUE(trailer.hasMatch());
    const QDateTime date = QDateTime::fromString(trailer.captured(1), Qt::RFC2822Date);
    ASSERT_TRUE(date.isValid()) << trailer.captured(1);
    // The magic's 8 bytes and the name's 16 put the date at bytes 24 to 35, as decimal seconds
    // padded with blanks, which trimmed() takes off before the conversion.
    EXPECT_EQ(made[0].mid(8 + 16, 12).trimmed().toLongLong(), date.toSecsSinceEpoch());
}

TEST_F(Package, ShipsTheIconAtTheSizesOfTheDesktopsTheme)
{
    const QDir icons(prefix.filePath(u"share/icons/hicolor"_s));
    EXPECT_TRUE(icons.exists(u"scalable/apps/orvelin.svg"_s));
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        const QImage icon(icons.filePath(u"%1x%1/apps/orvelin.png"_s.arg(side)));
        // A missing or unreadable file gives a null image, whose size of 0 by 0 fails here.
        EXPECT_EQ(icon.size(), QSize(side, side));
        // Drawn, not blank: the middle is opaque, the rounded corner clear.
        EXPECT_EQ(icon.pixelColor(side / 2, side / 2).alpha(), 255) << side;
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << side;
    }
}

} // namespace
} // namespace orvelin::test
