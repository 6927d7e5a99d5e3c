#pragma once

#include "platform/media/MediaElement.h"
#include "stream/FastPlay.h"
#include "stream/QivStreamNetStream.h"
#include "stream/TokenGen.h"
#include "stream/WorkerPars.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>

#include <functional>

namespace orvelin {

/// All that one playback over the own protocol needs. The player keeps one for the whole run and
/// refills it before each load. The sources work on that one; each connection works on a clone.
struct QivStreamResource : WorkerPars
{
    explicit QivStreamResource(quint32 seedToken = 0)
        : tokenGen(seedToken)
    {}

    QivStreamResource clone() const { return *this; }

    WorkerPars getWorkerPars() const;
    void initWithWorkerPars(const WorkerPars &pars);

    /// A new request token from this record's own generator.
    QString tokenFuncN() const;

    /// The main server for index 0, the alternative for 1, the supplementary for any other.
    QString server(int index) const;
    QString getShortServerLabel(int index) const;

    /// `workerCount` within the range that the sources can work with.
    int connectionCount() const;

    QString mainServer_;
    QString altServer_;
    QString suplServer_;
    /// The main server as the player gave it.
    QString orgMainSrv;
    QHash<QString, QString> serverLabels_;

    /// Seconds that the video buffer and the queued sequences together should hold.
    int bufferTime = 0;
    int startBufferTime = 0;
    /// Whether the single-connection source may change servers by their speed.
    bool isDynamic = true;
    bool protoAutoSelect = false;
    int protoSelNdx = -1;
    /// The source to play with, 0 to 2.
    int streamSourceNdx = 0;
    /// When the player loaded it.
    QDateTime testDate1_;
    /// In kbit/s. The player sets it from the metadata; a released source sets it to 0.
    double bitRate = 0;

    TokenGen tokenGen;
    /// The player's token function.
    std::function<QString()> tokenFuncOrg;
    /// The player's; it outlives the resource.
    const FastPlay *fastPlay = nullptr;

    // Set by the plug-in and the sources.
    QPointer<MediaElement> mediaElement;
    QPointer<QivStreamNetStream> netStream;
    /// Pins or steps the server in use and tells whether one is pinned now. Empty until a source
    /// that can has attached.
    std::function<bool()> onBufferSeqsClick;
};

} // namespace orvelin
