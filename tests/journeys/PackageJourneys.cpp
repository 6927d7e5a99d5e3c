#include "support/base/Files.h"
#include "support/base/Printers.h"
#include "support/base/Wait.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvelin::test {
namespace {

/// The tree that `cmake --install` makes, and so the package.
class Package : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(
            run(QStringLiteral(ORVELIN_CMAKE),
                {u"--install"_s, QStringLiteral(ORVELIN_BINARY_DIR), u"--prefix"_s, prefix.path()}),
            0);
    }

    int run(const QString &program, const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool ended = waitFor([&] { return process.state() == QProcess::NotRunning; });
        printed = QString::fromUtf8(process.readAll());
        return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir prefix;
    QString printed;
};

TEST_F(Package, ShipsItsLicenceInTheMachineReadableForm)
{
    const QString copyright = readFile(prefix.filePath(u"share/doc/orvelin/copyright"_s));
    EXPECT_TRUE(copyright.startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    for (const QString &field :
         {u"\nFiles: *\n"_s, u"\nLicense: GPL-3.0+\n"_s, u"\"/usr/share/common-licenses/GPL-3\""_s})
        EXPECT_TRUE(copyright.contains(field)) << field;
}

TEST_F(Package, ShipsWhatItsDocumentsLinkTo)
{
    const QDir documents(prefix.filePath(u"share/doc/orvelin"_s));
    const QStringList shipped = documents.entryList({u"*.md"_s}, QDir::Files);
    ASSERT_TRUE(shipped.contains(u"README.md"_s)) << shipped.join(u' ');
    const QRegularExpression link(uR"(\]\(([^)#]+)[^)]*\))"_s);
    for (const QString &name : shipped) {
        const QString text = readFile(documents.filePath(name));
        for (const QRegularExpressionMatch &match : link.globalMatch(text)) {
            const QString target = match.captured(1);
            if (!target.startsWith(u"https://"_s))
                EXPECT_TRUE(QFileInfo::exists(documents.filePath(target)))
                    << name << ": " << target;
        }
    }
}

TEST_F(Package, RunsFromThePath)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PATH"_s, prefix.filePath(u"bin"_s) + u':' + environment.value(u"PATH"_s));
    // Through env, which looks the name up in the path that it is given.
    EXPECT_EQ(run(u"env"_s, {u"orvelin"_s, u"--help"_s}, environment), 0) << printed;
    EXPECT_TRUE(printed.contains(u"--config FILE"_s)) << printed;
}

} // namespace
} // namespace orvelin::test
