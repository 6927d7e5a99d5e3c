/*
 * Fills a stream resource from the development service's state, loads the plugin and, on `play`,
 * records what the stream reports, for a test to compare. The transport, live mode and other
 * changes to `resource` belong before `play`, which loads what the resource describes at that
 * moment. The service is held by reference and has to outlive the rig.
 */
#include "support/stream/StreamRig.h"

#include "stream/QivStreamFactoryItem.h"

namespace orvelin::test {

StreamRig::StreamRig(TestService &service, MediaEngine &engine)
    : resource(service.state.keys.seedToken)
    , player(engine)
    , m_service(service)
{
    // The service must offer at least three servers, as the first three are taken by index.
    resource.serverList = service.state.streamServers;
    resource.mainServer_ = resource.orgMainSrv = resource.serverList[0];
    resource.altServer_ = resource.serverList[1];
    resource.suplServer_ = resource.serverList[2];
    resource.serverLabels_ = {{resource.mainServer_, u"M"_s}, {resource.altServer_, u"A"_s}};
    resource.userID = devserver::kSubscriber;
    resource.sessionID = service.state.openSession(resource.userID);
    resource.userCookie = u"COOKIE"_s;
    resource.miscPars = u"0.16386"_s;
    resource.programFile =
        devserver::Recording{kChannel, service.state.today().addDays(-1)}.fileName();
    resource.startSec = kStartSec;
    resource.bufferTime = 25;
    resource.startBufferTime = 1;
    resource.workerCount = 3;
    resource.streamSourceNdx = 2;
    resource.tokenFuncOrg = [this] { return resource.tokenFuncN(); };
    useTransport(Transport::RawSocket);
    plugin.loadPlugin();
}

void StreamRig::useTransport(Transport transport)
{
    // RawSocket clears both flags, UrlStream sets both, and another transport sets the header flag
    // alone.
    resource.useHttpHeader = transport != Transport::RawSocket;
    resource.useUrlStream = transport == Transport::UrlStream;
}

void StreamRig::useLive()
{
    resource.programFile = devserver::Recording{kChannel, m_service.state.today()}.fileName();
    resource.requestLive = true;
    resource.startSec = GlobalConsts::QIV_REQ_START_SEQ_FOR_LIVE_;
}

// Clears the earlier record first, then takes `stream()` after setMedia, so the handlers attach to
// the stream that the resource points to by then.
void StreamRig::play()
{
    fed.clear();
    fedSequences = 0;
    events.clear();
    transportsFound.clear();
    player.setMedia(
        factory.createMediaElement({QivStreamFactoryItem::RESOURCE_IDENT_V4, StreamType::Live}));

    connect(&stream(), &VideoStream::bytesAppended, this, [this](QByteArrayView bytes) {
        // The first bytes are not counted as a sequence: four deliveries in a row make 3.
        fedSequences += fed.isEmpty() ? 0 : 1;
        fed.append(bytes);
    });
    connect(&stream(), &VideoStream::metaData, this, [this](const Value &record) {
        resource.bitRate =
            record[u"videodatarate"_s].toNumber() + record[u"audiodatarate"_s].toNumber();
    });
    connect(&stream(), &QivStreamNetStream::qivStreamEvent, this,
            [this](const QivStreamEvent &event) { events.append(event); });
    connect(&stream(), &QivStreamNetStream::qivProtoChangedEvent, this,
            [this](const QivProtoChangedEvent &event) { transportsFound.append(event.eventCode); });
}

} // namespace orvelin::test
