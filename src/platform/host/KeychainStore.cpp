/*
 * Keeps a record in memory and mirrors it to a keychain entry, with a file as the fallback.
 * Opening blocks until the read job answers or patience runs out, and then lets entries left in
 * the file replace those of the keychain. Each save starts a write job, whose end either removes
 * the file or fills it. The count of pending writes tells the destructor how long to wait.
 */
#include "platform/host/KeychainStore.h"

#include "platform/base/Literals.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <algorithm>

namespace orvelin {
namespace {

const QString kService = u"Orvelin"_s;

constexpr auto kWritePatience = 3s;
constexpr auto kPollPause = 2ms;

bool sessionHasKeychain()
{
    const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    // A keychain service that is not running yet counts too, as long as the bus can start it.
    const QStringList names =
        bus->registeredServiceNames().value() + bus->activatableServiceNames().value();
    return std::ranges::any_of(names, [](const QString &name) {
        return name == u"org.freedesktop.secrets" || name.startsWith(u"org.kde.kwalletd");
    });
}

/// Only for before and after the program's event loop.
bool await(const std::function<bool()> &done, std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    // Answers arrive only while events are processed, hence the polling. A condition that already
    // holds returns without a pause.
    while (!done() && !deadline.hasExpired()) {
        QThread::msleep(kPollPause.count());
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return done();
}

} // namespace

std::unique_ptr<KeychainStore> KeychainStore::open(const FileStore &file,
                                                   std::chrono::milliseconds patience)
{
    if (!sessionHasKeychain())
        return nullptr;

    // The entry is named after the file, so that each data directory has its own.
    auto *job = new QKeychain::ReadPasswordJob(kService, QCoreApplication::instance());
    // The job must outlast its finished signal, because its error and text are read afterwards.
    job->setAutoDelete(false);
    job->setKey(file.path());
    // Goes out of scope with this call and takes the connection along, so a late answer cannot
    // write to the dead local flag.
    const QObject listener;
    bool finished = false;
    connect(job, &QKeychain::Job::finished, &listener, [&] { finished = true; });
    job->start();
    // A job that has given up waiting on still runs: it releases itself when it ends.
    const auto release = qScopeGuard([&] {
        if (finished)
            job->deleteLater();
        else
            job->setAutoDelete(true);
    });
    if (!await([&] { return finished; }, patience))
        return nullptr;
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        return nullptr;

    const QJsonObject json = QJsonDocument::fromJson(job->textData().toUtf8()).object();
    std::unique_ptr<KeychainStore> store(new KeychainStore(file, Value::fromJson(json).toRecord()));
    // A file with entries holds what the keychain did not take, so it wins over the entry just
    // read.
    if (const ValueRecord newer = file.load(); !newer.isEmpty())
        store->save(newer);
    return store;
}

KeychainStore::KeychainStore(FileStore file, ValueRecord entries)
    : m_file(std::move(file))
    , m_entries(std::move(entries))
{}

KeychainStore::~KeychainStore()
{
    // Writes still unanswered after the wait leave their entries in the file, where the next
    // opening finds them.
    if (!await([this] { return m_pendingWrites == 0; }, kWritePatience))
        m_file.save(m_entries);
}

SaveResult KeychainStore::save(const ValueRecord &entries)
{
    m_entries = entries;
    const QJsonDocument json(Value(entries).toJson().toObject());

    auto *job = new QKeychain::WritePasswordJob(kService, QCoreApplication::instance());
    job->setKey(m_file.path());
    job->setTextData(QString::fromUtf8(json.toJson(QJsonDocument::Compact)));
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        --m_pendingWrites;
        if (job->error() == QKeychain::NoError)
            m_file.remove();
        else
            m_file.save(m_entries);
    });
    ++m_pendingWrites;
    job->start();
    // What the keychain refuses goes to the file later, unseen by the caller.
    return {};
}

} // namespace orvelin
