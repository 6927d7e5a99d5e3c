#pragma once

#include "core/GlobalConsts.h"
#include "platform/media/VideoStream.h"
#include "stream/QivProtoChangedEvent.h"
#include "stream/QivStreamEvent.h"

#include <functional>

namespace orvelin {

/// The video stream of the own protocol. It plays only what a source appends, and it is all that
/// the player sees of that source.
class QivStreamNetStream final : public VideoStream
{
    Q_OBJECT

public:
    using VideoStream::VideoStream;

    /// Whole seconds in the video buffer plus the sequences that the source has queued.
    int bufferedSeconds() const;

    /// Empty while no source is attached.
    std::function<int()> getSourceSeqsLeft;
    /// 0 main, 1 alternative, 2 supplementary server; -1 while no source has named one.
    int addrInUseNdx = -1;
    QString serverShortLabel;
    /// The status that a message-driven worker gave up on, or on which the source stopped.
    int sessionStatus = GlobalConsts::SESSION_STATUS_INITIAL;

signals:
    /// A receiver may release the source and drop the media element.
    void qivStreamEvent(const orvelin::QivStreamEvent &event);
    void qivProtoChangedEvent(const orvelin::QivProtoChangedEvent &event);
};

} // namespace orvelin
