#pragma once

#include "platform/media/MediaFactory.h"
#include "platform/media/MediaPlayer.h"
#include "platform/ui/CursorStack.h"
#include "stream/QivStreamPlugin.h"
#include "stream/QivStreamResource.h"
#include "support/service/TestService.h"

namespace orvelin::test {

/// The stream client as the player sets it up, logged in to the development service and ready to
/// play yesterday's recording of the first channel.
class StreamRig final : public QObject
{
public:
    static constexpr int kChannel = 1;
    static constexpr int kStartSec = 5000;

    StreamRig(TestService &service, MediaEngine &engine);

    void useTransport(Transport transport);
    void useLive();
    /// Loads what `resource` describes.
    void play();
    QivStreamNetStream &stream() const { return *resource.netStream; }

    QivStreamResource resource;
    CursorStack cursors;
    MediaFactory factory;
    QivStreamPlugin plugin{factory, resource, cursors, nullptr};
    MediaPlayer player;

    // Since the last `play`.
    QByteArray fed;
    int fedSequences = 0;
    QList<QivStreamEvent> events;
    QList<int> transportsFound;

private:
    TestService &m_service;
};

} // namespace orvelin::test
