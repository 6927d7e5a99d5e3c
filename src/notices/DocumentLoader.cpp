/*
 * Gives an HTTP fetch and a read from the documents folder the same outcome signals, and lets each
 * new load drop the one before.
 */
#include "notices/DocumentLoader.h"

#include "platform/base/Assets.h"
#include "platform/base/Literals.h"
#include "platform/host/Host.h"

#include <QFile>

namespace orvelin {

DocumentLoader::DocumentLoader(const Host &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
    connect(&m_http, &HttpLoader::completed, this, [this] { emit loaded(m_http.text()); });
    connect(&m_http, &HttpLoader::failed, this, &DocumentLoader::failed);
}

void DocumentLoader::load(const QString &address)
{
    close();
    m_http.load(m_host.resolve(address));
}

void DocumentLoader::loadShipped(const QStringList &names)
{
    close();
    m_shippedNames = names;
    // The read waits for the event loop, so the caller's code after this call runs before any
    // signal.
    m_readTimer.start();
}

void DocumentLoader::close()
{
    m_http.close();
    m_readTimer.stop();
}

void DocumentLoader::readShipped()
{
    // A name that cannot be opened is passed over; an empty list ends in failed().
    for (const QString &name : std::as_const(m_shippedNames)) {
        if (QFile file(assetPath("documents/"_L1 + name)); file.open(QFile::ReadOnly)) {
            emit loaded(QString::fromUtf8(file.readAll()));
            return;
        }
    }
    emit failed();
}

} // namespace orvelin
