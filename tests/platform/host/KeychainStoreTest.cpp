#include "platform/host/KeychainStore.h"

#include "support/base/Wait.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>
#include <qt6keychain/keychain.h>

namespace orvelin::test {
namespace {

/// A bus of the test's own, with no services to start on demand, that the process's session bus
/// connects to. The session bus is opened once a process, so a process that has opened it already
/// cannot take this one.
class PrivateSessionBus
{
public:
    PrivateSessionBus()
    {
        const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        if (daemon.isEmpty())
            return;
        const QString config = m_directory.filePath(u"bus.conf"_s);
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\""
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:dir="
            + m_directory.path().toUtf8()
            + "</listen><policy context=\"default\"><allow send_destination=\"*\"/>"
              "<allow own=\"*\"/><allow receive_sender=\"*\"/></policy></busconfig>\n");
        file.close();

        m_daemon.start(daemon, {u"--config-file="_s + config, u"--nofork"_s, u"--print-address"_s});
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(5000))
            return;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }

    ~PrivateSessionBus()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    /// Empty where there is no bus to be had.
    QString address() const { return m_address; }

private:
    QTemporaryDir m_directory;
    QProcess m_daemon;
    QString m_address;
};

/// A keychain on the bus that refuses every call at once, answers as a keychain holding one
/// entry would, or names its wallet (the client asks that to see whether a keychain is there)
/// and holds every other call until release(). It answers on a thread of its own, so that it
/// answers whatever the caller's thread does meanwhile.
class FakeKeychain final : public QDBusVirtualObject
{
public:
    enum class Manner { Refuse, Hold, Answer };

    explicit FakeKeychain(const QString &address)
        : m_bus(QDBusConnection::connectToBus(address, u"fake-keychain"_s))
    {
        m_bus.registerVirtualObject(u"/"_s, this, QDBusConnection::SubPath);
        for (const QString &name :
             {u"org.freedesktop.secrets"_s, u"org.kde.kwalletd6"_s, u"org.kde.kwalletd5"_s})
            m_bus.registerService(name);
        m_thread.start();
        moveToThread(&m_thread);
    }

    ~FakeKeychain() override
    {
        release();
        m_thread.quit();
        m_thread.wait();
        m_bus.unregisterObject(u"/"_s, QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(u"fake-keychain"_s);
    }

    void behave(Manner manner)
    {
        const QMutexLocker lock(&m_mutex);
        m_manner = manner;
        m_calls = 0;
    }

    /// Refuses the calls held so far and every later one.
    void release()
    {
        const QMutexLocker lock(&m_mutex);
        m_manner = Manner::Refuse;
        for (const QDBusMessage &call : std::exchange(m_held, {}))
            refuse(call);
    }

    int calls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_calls;
    }

    int held() const
    {
        const QMutexLocker lock(&m_mutex);
        return int(m_held.size());
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        const QMutexLocker lock(&m_mutex);
        ++m_calls;
        message.setDelayedReply(true);
        if (m_manner != Manner::Refuse && message.member() == u"networkWallet")
            m_bus.send(message.createReply(u"kdewallet"_s));
        else if (m_manner == Manner::Hold)
            m_held.append(message);
        else if (m_manner == Manner::Answer && message.member() == u"open")
            m_bus.send(message.createReply(1));
        else if (m_manner == Manner::Answer && message.member() == u"entryType")
            m_bus.send(message.createReply(kPasswordEntry));
        else if (m_manner == Manner::Answer && message.member() == u"readPassword")
            m_bus.send(message.createReply(u"{\"token\":\"kept\"}"_s));
        else
            refuse(message);
        return true;
    }

private:
    void refuse(const QDBusMessage &call)
    {
        m_bus.send(call.createErrorReply(QDBusError::AccessDenied, u"No keychain here"_s));
    }

    static constexpr int kPasswordEntry = 1;

    QThread m_thread;
    mutable QMutex m_mutex;
    QDBusConnection m_bus;
    Manner m_manner = Manner::Refuse;
    QList<QDBusMessage> m_held;
    int m_calls = 0;
};

QList<QKeychain::ReadPasswordJob *> readJobs()
{
    return QCoreApplication::instance()->findChildren<QKeychain::ReadPasswordJob *>(
        Qt::FindDirectChildrenOnly);
}

class Keychain : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        bus = std::make_unique<PrivateSessionBus>();
        if (!bus->address().isEmpty())
            keychain = std::make_unique<FakeKeychain>(bus->address());
    }

    static void TearDownTestSuite()
    {
        keychain.reset();
        bus.reset();
    }

    void SetUp() override
    {
        if (!keychain)
            GTEST_SKIP() << "no dbus-daemon to start a bus with";
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "this process had opened its session bus before the test";
        // After a refusal the keychain client gives up on the keychain for good, so each case
        // needs a process of its own, as CTest gives it.
        if (std::exchange(readBefore, true))
            GTEST_SKIP() << "a keychain has been read in this process already";
    }

    void TearDown() override
    {
        if (keychain)
            keychain->release();
    }

    static inline std::unique_ptr<PrivateSessionBus> bus;
    static inline std::unique_ptr<FakeKeychain> keychain;
    static inline bool readBefore = false;
    QTemporaryDir directory;
    FileStore file{directory.path(), u"secrets"_s};
};

TEST_F(Keychain, ARefusedReadLeavesNoJob)
{
    keychain->behave(FakeKeychain::Manner::Refuse);
    EXPECT_EQ(KeychainStore::open(file, 10s), nullptr);
    EXPECT_GT(keychain->calls(), 0);
    settle();
    EXPECT_THAT(readJobs(), testing::IsEmpty());
}

TEST_F(Keychain, AnAnsweredReadLeavesNoJob)
{
    keychain->behave(FakeKeychain::Manner::Answer);
    const std::unique_ptr<KeychainStore> store = KeychainStore::open(file, 10s);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->load().value(u"token"_s), Value(u"kept"_s));
    settle();
    EXPECT_THAT(readJobs(), testing::IsEmpty());
}

TEST_F(Keychain, AReadThatOutlastsItsPatienceIsReleasedOnlyOnceItEnds)
{
    // Well inside the time the keychain client itself gives a call.
    constexpr auto patience = 50ms;
    keychain->behave(FakeKeychain::Manner::Hold);
    EXPECT_EQ(KeychainStore::open(file, patience), nullptr);
    ASSERT_GT(keychain->held(), 0);

    settle();
    const QList<QKeychain::ReadPasswordJob *> jobs = readJobs();
    ASSERT_EQ(jobs.size(), 1) << "a job still running is left alone";
    const QPointer<QKeychain::ReadPasswordJob> job = jobs.first();
    bool finished = false;
    bool finishedBeforeGone = false;
    QObject::connect(job, &QKeychain::Job::finished, [&] { finished = true; });
    QObject::connect(job, &QObject::destroyed, [&] { finishedBeforeGone = finished; });

    keychain->release();
    EXPECT_TRUE(waitFor([&] { return job.isNull(); }));
    EXPECT_TRUE(finishedBeforeGone);
}

} // namespace
} // namespace orvelin::test
