#pragma once

#include "platform/media/MediaResource.h"
#include "platform/media/MediaStates.h"

#include <QObject>

#include <memory>

namespace orvelin {

class MediaEngine;
class NetLoader;
class VideoStream;

/// One load of one resource, with its play control and its volume. The media player loads and
/// unloads it; an unloaded element stays inert. It may be unloaded inside any of its own or its
/// stream's signals, but must be deleted only later.
class MediaElement : public QObject
{
    Q_OBJECT

public:
    explicit MediaElement(std::unique_ptr<NetLoader> loader, QObject *parent = nullptr);
    ~MediaElement() override;

    const MediaResource &resource() const { return m_resource; }
    void setResource(const MediaResource &resource) { m_resource = resource; }

    void load(MediaEngine &engine);
    void unload();
    LoadState loadState() const { return m_loadState; }

    /// Null before the load; from then on it lives as long as the element.
    VideoStream *netStream() const { return m_stream.get(); }

    /// Loaded, and the stream has neither ended nor failed.
    bool canPlay() const { return m_loadState == LoadState::Ready && !m_ended; }
    void play();
    void pause();
    /// Freezes the clock. Ordered before play, it holds the player's automatic start back.
    void stop();
    PlayState playState() const { return m_playState; }
    bool isStopOrdered() const { return m_stopOrdered; }
    bool hasEnded() const { return m_ended; }

    /// 0 to 1.
    double volume() const { return m_volume; }
    void setVolume(double volume);

signals:
    void loadStateChanged(orvelin::LoadState state);
    void playStateChanged(orvelin::PlayState state);
    void volumeChanged(double volume);
    /// The stream has played to its end.
    void completed();

private:
    void setLoadState(LoadState state);
    void setPlayState(PlayState state);
    void onEnded();
    void onFailed();

    MediaResource m_resource;
    std::unique_ptr<VideoStream> m_stream;
    std::unique_ptr<NetLoader> m_loader;
    LoadState m_loadState = LoadState::Uninitialized;
    PlayState m_playState = PlayState::Stopped;
    double m_volume = 1;
    bool m_stopOrdered = false;
    bool m_ended = false;
};

} // namespace orvelin
