/*
 * Answers questions about one playback's record: its worker parameters, request tokens, servers
 * and number of connections.
 */
#include "stream/QivStreamResource.h"

#include <algorithm>

namespace orvelin {
namespace {

constexpr int kMostConnections = 5;

} // namespace

WorkerPars QivStreamResource::getWorkerPars() const
{
    WorkerPars pars = *this;
    // The copy drops what belongs to one connection's request: it is not live and has no worker
    // number.
    pars.requestLive = false;
    pars.workerNdx = -1;
    return pars;
}

void QivStreamResource::initWithWorkerPars(const WorkerPars &pars)
{
    WorkerPars::operator=(pars);
}

QString QivStreamResource::tokenFuncN() const
{
    return tokenGen.generateToken(sessionID, serverTimeDelta);
}

QString QivStreamResource::server(int index) const
{
    return index == 0 ? mainServer_ : index == 1 ? altServer_ : suplServer_;
}

QString QivStreamResource::getShortServerLabel(int index) const
{
    // A server without a label gives an empty string.
    return serverLabels_.value(server(index));
}

int QivStreamResource::connectionCount() const
{
    // 0 becomes 1, and 9 becomes 5.
    return std::clamp(workerCount, 1, kMostConnections);
}

} // namespace orvelin
