#include "platform/host/SystemDesktop.h"

#include "platform/base/Literals.h"
#include "support/base/Files.h"
#include "support/base/Wait.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvelin::test {
namespace {

using namespace std::chrono_literals;

/// A path on which xdg-open is a script that ends with the given status, or that has none.
class Browsers : public testing::Test
{
protected:
    ~Browsers() override { qputenv("PATH", m_path); }

    void useOpener(std::optional<int> status)
    {
        if (status) {
            const QString script = folder.filePath(u"xdg-open"_s);
            writeFile(script, "#!/bin/sh\necho \"$1\" > \"$0.asked\"\nexit "
                                  + QByteArray::number(*status) + "\n");
            ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner));
        }
        // The shell that runs the script is found by its full path.
        qputenv("PATH", QFile::encodeName(folder.path()));
    }

    /// How often the desktop said that no browser opened, once the opener has ended.
    int unopenedAfterOpening(const QUrl &address)
    {
        int unopened = 0;
        desktop.openInBrowser(address, [&unopened] { ++unopened; });
        runFor(1500ms);
        return unopened;
    }

    QTemporaryDir folder;
    char program[8] = "orvelin";
    char *arguments[1] = {program};
    SystemDesktop desktop{1, arguments};

private:
    QByteArray m_path = qgetenv("PATH");
};

TEST_F(Browsers, AMissingOrFailingOpenerIsToldAndOneThatOpensIsNot)
{
    const QUrl address(u"https://tv.example/pay?item=7&x=a b"_s);
    useOpener(std::nullopt);
    EXPECT_EQ(unopenedAfterOpening(address), 1) << "no xdg-open at all";
    useOpener(3);
    EXPECT_EQ(unopenedAfterOpening(address), 1) << "no browser";
    useOpener(0);
    EXPECT_EQ(unopenedAfterOpening(address), 0);
    EXPECT_EQ(readFile(folder.filePath(u"xdg-open.asked"_s)),
              "https://tv.example/pay?item=7&x=a%20b\n");
}

} // namespace
} // namespace orvelin::test
