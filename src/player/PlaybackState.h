#pragma once

#include <functional>

class QObject;
class QString;

namespace orvelin {

class LastItems;
class PlaybackStatus;
struct QivStreamResource;

/// What the shell plays and how, read only: no call here changes playback. An answer holds at the
/// moment of asking; the records that it hands out stay, and change as playback goes on. The shell
/// implements it, and stays for as long as the event loop runs.
class PlaybackState
{
public:
    virtual ~PlaybackState() = default;

    virtual const PlaybackStatus &playbackStatus() const = 0;
    virtual const LastItems &lastItems() const = 0;
    /// Keeps the values of the last load over the own protocol.
    virtual const QivStreamResource &streamResource() const = 0;
    virtual bool useQivStreamProtocol() const = 0;
    virtual QString getServerInUse() const = 0;
    /// 0 main, 1 alternative, 2 supplementary; -1 without a stream of the own protocol.
    virtual int getAddrInUseNdx() const = 0;
    virtual int getAudioLangNdx() const = 0;

    /// Whether playback has stopped with nothing loaded and no load on its way.
    virtual bool hasNothingLoaded() const = 0;
    /// Calls `changed` whenever hasNothingLoaded() may have turned, until `receiver` goes.
    virtual void onNothingLoadedChanged(QObject *receiver, std::function<void()> changed) const = 0;
};

} // namespace orvelin
