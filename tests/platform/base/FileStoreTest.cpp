/*
 * Runs a file-backed store of values against real files: round trips, damaged and unreadable
 * content, kills in mid-write, links, pipes, sockets and full disks. Tests plant a state on disk,
 * call load, save, merge or remove, and then check both the answer and what the folder holds
 * afterwards. Most share a fixture whose folder does not exist until a save or the test itself
 * makes it. Where a problem must be reported, the captured trace lines are counted too, so that
 * repeated reports fail a test as surely as missing ones.
 */
#include "platform/base/FileStore.h"
#include "platform/base/Literals.h"
#include "support/base/FileModes.h"
#include "support/base/Files.h"
#include "support/base/Printers.h"
#include "support/base/SmallDisk.h"
#include "support/base/Tracing.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvelin::test {
namespace {

const ValueRecord kOldEntries{{"n", 1}, {"text", "remembered"}};

// The store takes its path from the temporary directory, so the directory has to be declared
// first; it is then also destroyed last. Nothing here creates "new", which leaves that to the
// first save.
struct FileStores : testing::Test
{
    QTemporaryDir directory;
    FileStore store{directory.filePath("new"), "settings"};
};

TEST_F(FileStores, KeepTypedEntriesInAPrivateFile)
{
    // Zero, false, non-ASCII text and a nested record are values that a careless conversion would
    // drop or change. The merge that follows may alter "n" alone.
    ValueRecord entries{{"n", 0}, {"on", false}, {"text", "žąsis"}, {"map", ValueRecord{{"7", 2}}}};
    ASSERT_TRUE(store.save(entries));
    ASSERT_TRUE(store.merge({{"n", 5}}));

    entries["n"] = 5;
    EXPECT_EQ(FileStore(directory.filePath("new"), "settings").load(), entries);
    // Qt keeps the rights of the group in 0x0070 and those of others in 0x0007, so the result is
    // zero only if neither has any.
    EXPECT_EQ(QFile::permissions(store.path()).toInt() & 0x0177, 0);
}

TEST_F(FileStores, SetEachDamagedFileAsideAndSaySoWithoutAnyRule)
{
    ASSERT_TRUE(store.save({}));
    // With empty rules no category is switched on, yet the reports of damage must still come out.
    const TraceCapture trace({});
    // The first text is cut short; the second is valid JSON but a list instead of a record. Both
    // count as damage, and since the first already took ".damaged", the second goes to
    // ".damaged-2" and overwrites nothing.
    for (const char *damage : {"{\"n\": 1", "[1]"}) {
        writeFile(store.path(), damage);
        EXPECT_TRUE(store.load().isEmpty());
    }
    EXPECT_EQ(readFile(store.path() + ".damaged"), "{\"n\": 1");
    EXPECT_EQ(readFile(store.path() + ".damaged-2"), "[1]");
    EXPECT_EQ(trace.lines(),
              QStringList({u"orvelin: %1 is damaged and was moved to %1.damaged; what it held is "
                           u"not used"_s.arg(store.path()),
                           u"orvelin: %1 is damaged and was moved to %1.damaged-2; what it held "
                           u"is not used"_s.arg(store.path())}));
}

TEST_F(FileStores, NeverReplaceOrRemoveAFileThatCannotBeRead)
{
    ASSERT_TRUE(store.save(kOldEntries));
    const QByteArray bytes = readFile(store.path());
    ASSERT_TRUE(QFile::setPermissions(store.path(), {}));
    {
        const FileModesHold modes;
        ASSERT_TRUE(modes) << "This process reads whatever the files' modes say";
        const TraceCapture trace({});
        EXPECT_TRUE(store.load().isEmpty());
        const SaveResult saved = store.save({{"n", 2}});
        EXPECT_EQ(saved.problem(), SaveResult::Problem::Unreadable);
        EXPECT_EQ(saved.reason(), "Permission denied");
        EXPECT_EQ(saved.folder(), directory.filePath("new"));
        EXPECT_FALSE(store.merge({{"n", 3}}));
        store.remove();
        // Nor does another store of the same name.
        EXPECT_FALSE(FileStore(directory.filePath("new"), "settings").save({}));
        // Five calls meet the unreadable file, four on the fixture's store and one on a second
        // object, but only two lines are expected. A store therefore must not repeat its report on
        // each call.
        EXPECT_EQ(trace.lines().count(u"orvelin: %1 cannot be read: Permission denied; it is left "
                                      u"as it is, and what it holds is not used until it can be "
                                      u"read"_s.arg(store.path())),
                  2)
            << trace.text().toStdString();
        EXPECT_EQ(trace.lines().size(), 2) << trace.text().toStdString();
    }
    // The test could not read the file back itself without these rights. The same store object
    // then loads the old entries, so an earlier failure must not stick to it.
    ASSERT_TRUE(QFile::setPermissions(store.path(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(readFile(store.path()), bytes);
    EXPECT_EQ(QDir(directory.filePath("new")).entryList(QDir::Files), QStringList{"settings.json"});
    EXPECT_EQ(store.load(), kOldEntries);
}

TEST_F(FileStores, HoldTheOldOrTheNewEntriesAfterAKill)
{
    // The two versions differ in both length and letter, so a file cut short or mixed from both
    // equals neither. Their size makes it likelier that a kill lands inside a write.
    const ValueRecord versions[] = {{{"text", QString(200'000, u'a')}},
                                    {{"text", QString(300'000, u'b')}}};
    ASSERT_TRUE(store.save(versions[0]));
    // Fifteen rounds, with delays of 1, 5, 9 and so on up to 57 ms, spread the kills over
    // different moments of a save.
    for (int delay = 1; delay < 60; delay += 4) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test or
            // delete the temporary directory that it shares with the parent.
            for (int i = 0;; i ^= 1)
                store.save(versions[i]);
        }
        QThread::msleep(delay);
        kill(writer, SIGKILL);
        // Waiting until the writer is gone ensures that the load below does not race with a last
        // write.
        waitpid(writer, nullptr, 0);

        const ValueRecord found = store.load();
        ASSERT_TRUE(found == versions[0] || found == versions[1]);
    }
}

TEST_F(FileStores, MakeTheirDirectoriesPrivate)
{
    FileStore deeper(directory.filePath("new/deeper"), "settings");
    ASSERT_TRUE(deeper.save({}));
    // Both levels were missing before the save, so the one made on the way must be as private as
    // the last.
    for (const char *path : {"new", "new/deeper"}) {
        struct stat status = {};
        ASSERT_EQ(stat(QFile::encodeName(directory.filePath(path)).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700) << path;
    }
}

const ValueRecord kOld{{"token", "remembered"}};
const ValueRecord kSmall{{"token", "new"}};
const ValueRecord kLarge{{"text", QString(100'000, u'n')}};

/// Loads the store on a thread of its own, and fails rather than hangs if that waits for good.
ValueRecord loadWithoutWaiting(const FileStore &store)
{
    // A future from std::async blocks in its destructor until its thread ends, so merely giving up
    // after five seconds would still hang. A stuck reader is released by opening the pipes beside
    // the store for writing; O_NONBLOCK keeps that open from waiting in its turn.
    auto loading = std::async(std::launch::async, [&store] { return store.load(); });
    if (loading.wait_for(5s) == std::future_status::ready)
        return loading.get();
    // Whatever pipe it waits on: a writer lets it go on.
    for (const QString &name : QDir(QFileInfo(store.path()).path()).entryList(QDir::System))
        ::close(::open(QFile::encodeName(QFileInfo(store.path()).dir().filePath(name)).constData(),
                       O_WRONLY | O_NONBLOCK));
    ADD_FAILURE() << "The load waited for a writer";
    return loading.get();
}

// Binding creates the socket's entry on disk, and closing the descriptor does not remove it, so
// the path stays occupied with no one behind it.
void makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const QByteArray name = QFile::encodeName(path);
    // Strictly less, so that the copied name fits and the zeroed array still ends it with a null
    // byte.
    ASSERT_LT(name.size(), qsizetype(sizeof(address.sun_path)));
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
}

struct Stranger
{
    const char *name;
    std::function<void(const QString &)> make;
};

// Entries that can hold the store's name without being regular files. A plain open of the pipe for
// reading would wait for a writer.
const Stranger kStrangers[] = {
    {"a pipe", [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0); }},
    {"a socket", makeSocket},
    {"a folder", [](const QString &path) { ASSERT_TRUE(QDir().mkpath(path)); }},
};

TEST_F(FileStores, SetAsideWhatIsNoFileWithoutOpeningIt)
{
    for (const Stranger &stranger : kStrangers) {
        SCOPED_TRACE(stranger.name);
        // Clears away the ".damaged" entry of the previous case too; otherwise the next one would
        // be set aside under a numbered name.
        QDir(directory.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(directory.filePath("new")));
        stranger.make(store.path());
        const TraceCapture log({});

        EXPECT_TRUE(loadWithoutWaiting(store).isEmpty());
        // The first load has moved the stranger away, so this one finds nothing there and adds no
        // second line to the log.
        EXPECT_TRUE(loadWithoutWaiting(store).isEmpty());
        EXPECT_EQ(log.lines().size(), 1) << log.text().toStdString();
        EXPECT_TRUE(QFileInfo::exists(store.path() + ".damaged"));

        ASSERT_TRUE(store.save(kOld));
        EXPECT_TRUE(QFileInfo(store.path()).isFile());
        EXPECT_EQ(store.load(), kOld);
    }
}

TEST_F(FileStores, SaveOverAPipeWithoutOpeningIt)
{
    ASSERT_TRUE(QDir().mkpath(directory.filePath("new")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(store.path()), 0600), 0);
    // No load comes first to clear the name, so the save itself has to put a file in the pipe's
    // place.
    ASSERT_TRUE(store.save(kOld));
    EXPECT_EQ(store.load(), kOld);
}

TEST_F(FileStores, NeverWaitOnAPipeSwappedInWhileTheyLoad)
{
    ASSERT_TRUE(store.save(kOld));
    const QByteArray path = QFile::encodeName(store.path());
    const QByteArray spare = path + ".spare";
    const TraceCapture pipesSetAside({});
    std::atomic<bool> swapping = true;
    // Even rounds prepare a pipe and odd ones an empty record, each under a spare name and then
    // renamed over the store's path in one step. A swap can thus fall between a load's look at the
    // file and its opening of it.
    std::thread swapper([&] {
        for (int round = 0; swapping; ++round) {
            ::unlink(spare.constData());
            if (round % 2 == 0)
                ::mkfifo(spare.constData(), 0600);
            else
                writeFile(QFile::decodeName(spare), "{}");
            ::rename(spare.constData(), path.constData());
        }
    });
    // Either kind may be found, so the loaded values are not compared; a load fails here only by
    // waiting.
    for (int load = 0; load < 300; ++load)
        loadWithoutWaiting(store);
    // The swapper loops until this is cleared, so a join before it would never return.
    swapping = false;
    swapper.join();
}

TEST_F(FileStores, WriteThroughALinkAndKeepIt)
{
    const QTemporaryDir elsewhere;
    struct Case
    {
        const char *name;
        QString target;
        QByteArray link;
    };
    // A relative link is resolved from the folder that holds it, so "../kept" in "new" means
    // "kept" beside it. The ".first" link is planted in every case but followed only in the last,
    // where settings.json leads to settings.json.first and that to the file elsewhere.
    const Case cases[] = {
        {"absolute", elsewhere.filePath("settings.json"),
         QFile::encodeName(elsewhere.filePath("settings.json"))},
        {"relative", directory.filePath("kept/settings.json"), "../kept/settings.json"},
        {"a link to a link", elsewhere.filePath("settings.json"), "settings.json.first"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        QDir(directory.filePath("new")).removeRecursively();
        QDir().mkpath(directory.filePath("new"));
        QDir().mkpath(directory.filePath("kept"));
        QFile::remove(each.target);
        ::symlink(QFile::encodeName(elsewhere.filePath("settings.json")).constData(),
                  QFile::encodeName(store.path() + ".first").constData());
        writeFile(each.target, "{\"token\": \"remembered\"}");
        ASSERT_EQ(::symlink(each.link.constData(), QFile::encodeName(store.path()).constData()), 0);
        EXPECT_EQ(store.load(), kOld);

        ASSERT_TRUE(store.save(kSmall));
        // Renaming a new file over the store's own path would have replaced the link, so the save
        // has to find the target first.
        EXPECT_TRUE(QFileInfo(store.path()).isSymLink());
        EXPECT_EQ(store.load(), kSmall);
        EXPECT_EQ(FileStore(QFileInfo(each.target).path(), "settings").load(), kSmall);
        // Written whole beside the target, and nothing left behind in either folder.
        EXPECT_EQ(QDir(QFileInfo(each.target).path()).entryList(QDir::Files | QDir::System).size(),
                  1);
    }
}

TEST_F(FileStores, TakeALinkThatLeadsNowhereForAMissingStore)
{
    ASSERT_TRUE(QDir().mkpath(directory.filePath("new")));
    const QString target = directory.filePath("settings.json");
    const QByteArray link = QFile::encodeName(store.path());
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), link.constData()), 0);
    EXPECT_TRUE(store.load().isEmpty());
    // The target is missing but its folder exists, so the save can create the file through the
    // link.
    ASSERT_TRUE(store.save(kOld));
    EXPECT_TRUE(QFileInfo(store.path()).isSymLink());
    EXPECT_EQ(FileStore(directory.path(), "settings").load(), kOld);

    // A link to a folder that does not exist makes none.
    QFile::remove(store.path());
    ASSERT_EQ(::symlink("../absent/settings.json", link.constData()), 0);
    EXPECT_TRUE(store.load().isEmpty());
    EXPECT_FALSE(store.save(kOld));
    EXPECT_FALSE(QFileInfo::exists(directory.filePath("absent")));

    QFile::remove(store.path());
    // This link names itself, so following it never reaches a file. Loading gives nothing, and
    // saving is refused with the link left in place.
    ASSERT_EQ(::symlink("settings.json", link.constData()), 0);
    EXPECT_TRUE(store.load().isEmpty());
    const SaveResult looped = store.save(kOld);
    EXPECT_EQ(looped.problem(), SaveResult::Problem::NotAFile);
    EXPECT_TRUE(QFileInfo(store.path()).isSymLink());
}

TEST_F(FileStores, LeaveAloneWhatALinkLeadsToIfItIsNoFile)
{
    ASSERT_TRUE(QDir().mkpath(directory.filePath("new")));
    const QString pipe = directory.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    // A read of the pipe could wait for good, and one of /dev/zero would never reach an end.
    for (const QString &target : {pipe, u"/dev/zero"_s}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(store.path());
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                            QFile::encodeName(store.path()).constData()),
                  0);
        const TraceCapture log({});
        // A new object for each target keeps the count of lines apart: its load and its refused
        // save together may report once.
        FileStore linked(directory.filePath("new"), "settings");
        EXPECT_TRUE(loadWithoutWaiting(linked).isEmpty());
        EXPECT_EQ(linked.save(kOld).problem(), SaveResult::Problem::NotAFile);
        EXPECT_EQ(log.lines().size(), 1) << log.text().toStdString();
        EXPECT_TRUE(QFileInfo(store.path()).isSymLink());
        EXPECT_EQ(QFileInfo(store.path()).symLinkTarget(), target);
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile());
}

TEST(FileStoresOnAFullDisk, KeepTheOldFileWhateverTheyFailToWrite)
{
    struct Case
    {
        const char *name;
        qint64 free;
        ValueRecord entries;
    };
    // With nothing free even a small record fails, while 100,000 letters against 12 KiB can fail
    // after part of them has been written.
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
        // Checks the premise: if the JSON fitted into the free space, the save could rightly
        // succeed.
        ASSERT_LT(disk.freeBytes(),
                  QJsonDocument(Value(each.entries).toJson().toObject()).toJson().size());

        const TraceCapture log(u"orvelin.base=true"_s);
        EXPECT_EQ(store.save(each.entries).problem(), SaveResult::Problem::Full);
        EXPECT_EQ(log.lines().size(), 1) << log.text().toStdString();
        EXPECT_TRUE(log.text().startsWith(u"orvelin.base: Cannot write"_s))
            << log.text().toStdString();
        EXPECT_EQ(store.load(), kOld);
        EXPECT_EQ(QDir(disk.path() + "/data").entryList(QDir::Files), QStringList{"login.json"});
    }
}

TEST_F(FileStores, KeepTheOldFileWhenTheFileSizeLimitCutsAWrite)
{
    ASSERT_TRUE(store.save(kOld));
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The limit and the ignored signal apply to a whole process, so they are set in a child.
    if (writer == 0) {
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the save can report.
        signal(SIGXFSZ, SIG_IGN);
        // Smaller than a file's buffer, which a late failure used to hide.
        const rlimit limit{.rlim_cur = 1024, .rlim_max = 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Here 0 means that the save failed as it should. Leaving by _exit runs no destructors, so
        // the child does not delete the parent's temporary directory.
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
