#pragma once

#include "platform/base/Timer.h"
#include "platform/net/HttpLoader.h"

#include <QObject>

namespace orvelin {

class Host;

/// Fetches a text document, from the service's site or from among those that ship with the program.
///
/// A load ends with exactly one of loaded() and failed(), never from inside the call that began it,
/// or silently when another load, close() or the destructor drops it.
class DocumentLoader final : public QObject
{
    Q_OBJECT

public:
    /// The host must outlive the loader.
    explicit DocumentLoader(const Host &host, QObject *parent = nullptr);

    /// A relative address is one on the service's site. Only http(s) is loaded.
    void load(const QString &address);
    /// The first of these files that the program's "documents" folder holds.
    void loadShipped(const QStringList &names);
    void close();

signals:
    /// The text may be empty.
    void loaded(const QString &text);
    void failed();

private:
    void readShipped();

    const Host &m_host;
    HttpLoader m_http;
    QStringList m_shippedNames;
    Timer m_readTimer{Timer::SingleShot, 0ms, [this] { readShipped(); }};
};

} // namespace orvelin
