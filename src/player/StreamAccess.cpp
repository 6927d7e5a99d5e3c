#include "player/StreamAccess.h"

#include "platform/base/Random.h"
#include "platform/media/ScrubBar.h"
#include "player/ControlBarHost.h"
#include "player/PlaybackContext.h"
#include "player/StreamAddresses.h"
#include "stream/QivStreamFactoryItem.h"

namespace orvelin {

StreamAccess::StreamAccess(PlaybackContext &context, const ControlBarHost &bar)
    : m_context(context)
    , m_bar(bar)
    , m_tokenGen(context.core.host.configuration().keys.seedToken)
    , m_resource(context.core.host.configuration().keys.seedToken)
    , m_plugin(m_factory, m_resource, context.core.stage.cursors(),
               context.core.host.scriptBridge())
{
    m_resource.tokenFuncOrg = [this] { return generateCurrentToken(); };
    m_plugin.loadPlugin();
    m_factory.makeItemFirst(QivStreamFactoryItem::ITEM_ID);
}

QString StreamAccess::prepareSource()
{
    if (!m_context.usesOwnProtocol())
        return generateResourceString();
    populateQivStreamResource();
    return QivStreamFactoryItem::RESOURCE_IDENT_V4;
}

QString StreamAccess::getServerInUse() const
{
    if (m_context.usesOwnProtocol())
        return m_plugin.getServerInUseAddr();
    return m_context.parameters() ? m_context.parameters()->getServerInUseAddr() : QString();
}

void StreamAccess::populateQivStreamResource()
{
    const PlayerSettingsVO &settings = m_context.settings();
    const PlayerParsVO &pars = *m_context.parameters();
    const PlayRequestVO &request = *m_context.request();
    QivStreamResource &r = m_resource;

    r.mainServer_ = resourceServer();
    r.altServer_ = pars.getResourceAltServer();
    r.suplServer_ = pars.getResourceSuplServer();
    r.orgMainSrv = r.mainServer_;
    r.serverList = {r.mainServer_, r.altServer_, r.suplServer_};
    r.serverLabels_ = m_context.session.getServerLabels();

    r.isDynamic = settings.qivStreamProtocolIsDynamic_F();
    r.useHttpHeader = settings.qivStreamProtocolUseHttpHeader_F();
    r.useUrlStream = settings.qivStreamProtocolUseUrlStream_F();
    r.protoAutoSelect = settings.protocolAutoSelect;
    r.protoSelNdx = settings.getProtocolSelectedIndex();
    r.workerCount = settings.streamCount;
    r.streamSourceNdx = settings.pluginNdx;
    r.bufferTime = int(settings.signalBufferTime());
    r.startBufferTime = int(settings.startBufferTime());

    r.programFile = request.plItem.reqFileName;
    r.requestLive = request.requestLive;
    r.startSec = request.startSecond();
    r.miscPars = QString::number(combinedSessionMode()) + u'.' + QString::number(request.miscPars);
    r.fastPlay = &m_context.status.fastPlay;
    r.testDate1_ = Clock::now();

    r.userID = pars.userID_;
    r.sessionID = m_context.session.sessionUID();
    r.userCookie = m_context.session.userCookie();
}

QString StreamAccess::generateResourceString()
{
    const PlayRequestVO &request = *m_context.request();
    const StreamAddresses::Playback playback{request.startSecond(), combinedSessionMode(),
                                             request.miscPars};
    if (!m_context.usesHls())
        return addresses().progressive(playback, generateCurrentToken());
    resetPreviewTimer();
    return addresses().hls(playback, m_hlsRequestCount++,
                           m_context.core.host.configuration().keys.hlsAccessToken);
}

QString StreamAccess::onGetPreviewURL(double secondOfProgramme)
{
    if (!m_context.request() || !m_context.parameters())
        return {};
    return addresses().preview(m_context.request()->plItem.reqStartPos + qRound(secondOfProgramme),
                               m_context.parameters()->sessionMode, generateCurrentToken());
}

QString StreamAccess::onGetPostToFbURL(double secondOfRecording, QSizeF videoSize)
{
    if (!m_context.request() || !m_context.parameters())
        return {};
    return addresses().snapshot(secondOfRecording, m_context.status.mediaScaleModeNdx, videoSize,
                                m_context.parameters()->sessionMode, generateCurrentToken());
}

QString StreamAccess::generateCurrentToken()
{
    resetPreviewTimer();
    return m_tokenGen.generateToken(m_context.session.sessionUID(),
                                    m_context.settings().timeDiff());
}

void StreamAccess::resetPreviewTimer()
{
    if (ScrubBar *scrubBar = m_bar.scrubBar())
        scrubBar->resetPreviewTimer();
}

QString StreamAccess::resourceServer()
{
    return m_context.parameters()->getResourceServer(m_context.request()->plItem.reqFileName,
                                                     m_context.settings().serverTime());
}

qint32 StreamAccess::combinedSessionMode() const
{
    return m_context.parameters()->combinedSessionMode(
        m_context.audioLanguage(), int(m_context.settings().signalBufferTime()));
}

StreamAddresses StreamAccess::addresses()
{
    return {resourceServer(), m_context.request()->plItem.reqFileName,
            m_context.parameters()->userID_, m_context.session.sessionUID(),
            Random::below(StreamAddresses::kRandomBound)};
}

} // namespace orvelin
