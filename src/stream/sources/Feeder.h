#pragma once

#include "platform/base/Timer.h"
#include "stream/QivStreamEvent.h"
#include "stream/wire/Sequence.h"

#include <QPointer>

namespace orvelin {

class CursorStack;
class MediaElement;
class QivStreamNetStream;

/// Keeps the video stream of one playback filled from a source's queue. It starts playback with the
/// header, shows the busy cursor while the video runs dry, and has the programme's end checked.
///
/// Whatever it tells the player may release the source, so it must be detached and deleted later.
class Feeder final : public QObject
{
public:
    /// What a source does at each tick.
    class Supply
    {
    public:
        /// Asks the servers for more if the buffers need it.
        virtual void refill() = 0;
        virtual std::optional<Sequence> nextSequence() = 0;
        /// The queue is empty and the video nearly dry. True if the source knew why, and said so.
        virtual bool reportDryStream() = 0;
        /// The time stamps have run away.
        virtual void reportOverrun() = 0;
        /// Sequence after sequence has added nothing to play. The feeding has stopped.
        virtual void reportUnusableStream() = 0;

    protected:
        ~Supply() = default;
    };

    struct Policy
    {
        Timer::Duration interval;
        /// The seconds of video buffer to fill up to, and beyond which the stream counts as broken.
        int target = 0;
        int overrunLimit = 0;
        bool dropsStaleSequences = true;
        bool checksEndOnlyWhilePlaying = false;
    };

    Feeder(Supply &supply, const Policy &policy, QivStreamNetStream &stream, MediaElement *element,
           CursorStack &cursors);

    void start();
    /// Also removes the busy cursor.
    void stop();
    /// Stops the media element as well.
    void stopProcessing();
    /// If it is feeding, it rests and then goes on.
    void rest(Timer::Duration duration);
    /// From now on it does nothing.
    void detach();

private:
    void tick();
    void feed();
    void onStarved();
    void checkEnd();

    Supply &m_supply;
    Policy m_policy;
    QPointer<QivStreamNetStream> m_stream;
    QPointer<MediaElement> m_element;
    CursorStack &m_cursors;
    Timer m_processTimer;
    Timer m_restTimer;
    Timer m_checkEpgTimer;
    bool m_firstStart = true;
    int m_previousSeqNdx = 0;
    /// Data sequences in a row that did not lengthen the video buffer.
    int m_uselessSequences = 0;
};

} // namespace orvelin
