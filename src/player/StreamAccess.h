#pragma once

#include "platform/media/MediaFactory.h"
#include "stream/QivStreamPlugin.h"
#include "stream/QivStreamResource.h"

#include <QSizeF>

namespace orvelin {

class ControlBarHost;
class PlaybackContext;
struct StreamAddresses;

/// Puts the current request into the words of the stream servers, for each of the deliveries.
class StreamAccess final
{
public:
    StreamAccess(PlaybackContext &context, const ControlBarHost &bar);
    Q_DISABLE_COPY_MOVE(StreamAccess)

    MediaFactory &factory() { return m_factory; }
    QivStreamPlugin &plugin() { return m_plugin; }
    QivStreamResource &resource() { return m_resource; }
    const QivStreamResource &resource() const { return m_resource; }

    /// The address to load for the delivery in force. There must be a request and a session.
    QString prepareSource();
    QString getServerInUse() const;

    // Empty without a request or a session.
    QString onGetPreviewURL(double secondOfProgramme);
    QString onGetPostToFbURL(double secondOfRecording, QSizeF videoSize);

private:
    void populateQivStreamResource();
    QString generateResourceString();
    QString generateCurrentToken();
    void resetPreviewTimer();
    QString resourceServer();
    qint32 combinedSessionMode() const;
    StreamAddresses addresses();

    PlaybackContext &m_context;
    const ControlBarHost &m_bar;
    TokenGen m_tokenGen;
    MediaFactory m_factory;
    QivStreamResource m_resource;
    QivStreamPlugin m_plugin;
    int m_hlsRequestCount = 0;
};

} // namespace orvelin
