#include "platform/base/FileStore.h"
#include "support/base/Files.h"
#include "support/base/Printers.h"
#include "support/base/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvelin::test {
namespace {

struct FileStores : testing::Test
{
    QTemporaryDir directory;
    FileStore store{directory.filePath("new"), "settings"};
};

TEST_F(FileStores, KeepTypedEntriesInAPrivateFile)
{
    ValueRecord entries{{"n", 0}, {"on", false}, {"text", "žąsis"}, {"map", ValueRecord{{"7", 2}}}};
    ASSERT_TRUE(store.save(entries));
    ASSERT_TRUE(store.merge({{"n", 5}}));

    entries["n"] = 5;
    EXPECT_EQ(FileStore(directory.filePath("new"), "settings").load(), entries);
    EXPECT_EQ(QFile::permissions(store.path()).toInt() & 0x0177, 0);
}

TEST_F(FileStores, SetEachDamagedFileAside)
{
    ASSERT_TRUE(store.save({}));
    for (const char *damage : {"{\"n\": 1", "[1]"}) {
        writeFile(store.path(), damage);
        EXPECT_TRUE(store.load().isEmpty());
    }
    EXPECT_EQ(readFile(store.path() + ".damaged"), "{\"n\": 1");
    EXPECT_EQ(readFile(store.path() + ".damaged-2"), "[1]");
}

TEST_F(FileStores, HoldTheOldOrTheNewEntriesAfterAKill)
{
    const ValueRecord versions[] = {{{"text", QString(200'000, u'a')}},
                                    {{"text", QString(300'000, u'b')}}};
    ASSERT_TRUE(store.save(versions[0]));
    for (int delay = 1; delay < 60; delay += 4) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int i = 0;; i ^= 1)
                store.save(versions[i]);
        }
        QThread::msleep(delay);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const ValueRecord found = store.load();
        ASSERT_TRUE(found == versions[0] || found == versions[1]);
    }
}

TEST_F(FileStores, MakeTheirDirectoriesPrivate)
{
    FileStore deeper(directory.filePath("new/deeper"), "settings");
    ASSERT_TRUE(deeper.save({}));
    for (const char *path : {"new", "new/deeper"}) {
        struct stat status = {};
        ASSERT_EQ(stat(QFile::encodeName(directory.filePath(path)).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700) << path;
    }
}

const ValueRecord kOld{{"token", "remembered"}};
const ValueRecord kSmall{{"token", "new"}};
const ValueRecord kLarge{{"text", QString(100'000, u'n')}};

TEST(FileStoresOnAFullDisk, KeepTheOldFileWhateverTheyFailToWrite)
{
    struct Case
    {
        const char *name;
        qint64 free;
        ValueRecord entries;
    };
    const Case cases[] = {
        {"nothing free", 0, kSmall},
        {"a little free", 12 * 1024, kLarge},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        test::SmallDisk disk(64 * 1024);
        if (!disk.isMounted())
            GTEST_SKIP() << "Cannot mount a file system here";
        FileStore store(disk.path() + "/data", "login");
        ASSERT_TRUE(store.save(kOld));
        disk.fill(each.free);
        ASSERT_LT(disk.freeBytes(),
                  QJsonDocument(Value(each.entries).toJson().toObject()).toJson().size());

        EXPECT_FALSE(store.save(each.entries));
        EXPECT_EQ(store.load(), kOld);
        EXPECT_EQ(QDir(disk.path() + "/data").entryList(QDir::Files), QStringList{"login.json"});
    }
}

TEST_F(FileStores, KeepTheOldFileWhenTheFileSizeLimitCutsAWrite)
{
    ASSERT_TRUE(store.save(kOld));
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        signal(SIGXFSZ, SIG_IGN);
        // Smaller than a file's buffer, which a late failure used to hide.
        const rlimit limit{.rlim_cur = 1024, .rlim_max = 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(store.save({{"text", QString(8000, u'n')}}) ? 1 : 0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "The save said it succeeded";
    EXPECT_EQ(store.load(), kOld);
    EXPECT_EQ(QDir(directory.filePath("new")).entryList(QDir::Files), QStringList{"settings.json"});
}

} // namespace
} // namespace orvelin::test
