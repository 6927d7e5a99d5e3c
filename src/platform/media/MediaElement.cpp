/*
 * Takes one load through its states and keeps the stream's playing in step with the play state.
 * The loader's and the stream's signals move it on to ready, ended or failed. Both state setters
 * store the new value before they emit, and only on a change, so a handler that calls back in sees
 * the new state.
 */
#include "platform/media/MediaElement.h"

#include "platform/media/NetLoader.h"
#include "platform/media/VideoStream.h"

#include <algorithm>
#include <utility>

namespace orvelin {

MediaElement::MediaElement(std::unique_ptr<NetLoader> loader, QObject *parent)
    : QObject(parent)
    , m_loader(std::move(loader))
{}

MediaElement::~MediaElement() = default;

void MediaElement::load(MediaEngine &engine)
{
    // The stream is never reset, not even by unload(), so an element loads only once.
    if (m_stream)
        return;

    m_stream = m_loader->createNetStream(m_resource);
    m_stream->attachEngine(engine);
    connect(m_stream.get(), &VideoStream::ended, this, &MediaElement::onEnded);
    connect(m_stream.get(), &VideoStream::failed, this, &MediaElement::onFailed);
    connect(m_loader.get(), &NetLoader::failed, this, &MediaElement::onFailed);
    connect(m_loader.get(), &NetLoader::loaded, this, [this] {
        // A loaded() that comes after an unload or a failure must not revive the element.
        if (m_loadState == LoadState::Loading)
            setLoadState(LoadState::Ready);
    });

    setLoadState(LoadState::Loading);
    // A handler of the signal just emitted may have unloaded the element; the load must not start
    // then.
    if (m_loadState == LoadState::Loading)
        m_loader->executeLoad(*m_stream, m_resource);
}

void MediaElement::unload()
{
    if (m_loadState == LoadState::Uninitialized || m_loadState == LoadState::Unloading)
        return;

    // Set first, so that a nested unload() returns at once and onFailed() ignores a failure raised
    // by the steps below.
    setLoadState(LoadState::Unloading);
    m_loader->cancelLoad();
    m_stream->close();
    setPlayState(PlayState::Stopped);
    setLoadState(LoadState::Uninitialized);
}

void MediaElement::play()
{
    if (!canPlay())
        return;
    m_stopOrdered = false;
    setPlayState(PlayState::Playing);
}

void MediaElement::pause()
{
    if (canPlay() && m_playState == PlayState::Playing)
        setPlayState(PlayState::Paused);
}

void MediaElement::stop()
{
    m_stopOrdered = true;
    // Before the load the play state is already Stopped, so setPlayState() returns before it
    // reaches the null stream.
    setPlayState(PlayState::Stopped);
}

void MediaElement::setVolume(double volume)
{
    volume = std::clamp(volume, 0.0, 1.0);
    if (std::exchange(m_volume, volume) != volume)
        emit volumeChanged(volume);
}

void MediaElement::setLoadState(LoadState state)
{
    if (std::exchange(m_loadState, state) != state)
        emit loadStateChanged(state);
}

void MediaElement::setPlayState(PlayState state)
{
    if (std::exchange(m_playState, state) == state)
        return;
    m_stream->setPlaying(state == PlayState::Playing);
    emit playStateChanged(state);
}

void MediaElement::onEnded()
{
    // Set before any signal goes out, so that handlers already find canPlay() false although the
    // load state stays Ready.
    m_ended = true;
    m_loader->cancelLoad();
    setPlayState(PlayState::Stopped);
    emit completed();
}

void MediaElement::onFailed()
{
    // The loader and the stream both report here; a second failure finds LoadError and is dropped.
    if (m_loadState != LoadState::Loading && m_loadState != LoadState::Ready)
        return;
    m_loader->cancelLoad();
    m_stream->close();
    setLoadState(LoadState::LoadError);
    setPlayState(PlayState::Stopped);
}

} // namespace orvelin
