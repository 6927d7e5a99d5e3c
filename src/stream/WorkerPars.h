#pragma once

#include <QStringList>

namespace orvelin {

/// The part of the stream resource that a message-driven worker needs.
struct WorkerPars
{
    /// Main, alternative and supplementary server, each "host[:port]" or empty.
    QStringList serverList;
    /// "NAME-NUMBER.EXT"
    QString programFile;
    bool requestLive = false;
    /// The first second to fetch, or QIV_REQ_START_SEQ_FOR_LIVE_.
    int startSec = 0;
    /// Sequences in one batch of one worker.
    int seqCount = 0;
    int workerCount = 0;
    /// -1 asks the server for the stream header.
    int seqTimeOffsetInMS = 0;
    int userID = 0;
    QString sessionID;
    QString userCookie;
    /// The server's clock minus ours, in milliseconds.
    qint64 serverTimeDelta = 0;
    bool useUrlStream = true;
    bool useHttpHeader = true;
    int workerNdx = 0;
    QString miscPars;
    /// Whether each worker fetches blocks of consecutive seconds rather than every N-th second.
    bool sequentialBatch = true;
};

} // namespace orvelin
