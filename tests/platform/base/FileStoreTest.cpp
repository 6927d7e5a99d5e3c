#include "platform/base/FileStore.h"
#include "support/base/Files.h"
#include "support/base/Printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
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

} // namespace
} // namespace orvelin::test
