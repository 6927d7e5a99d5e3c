/*
 * Connects media elements of the own protocol to the source that feeds them. Each element the
 * factory creates is watched if its address is claimed; when it becomes ready, every source is
 * released and the one the resource names is attached to its stream. Unloading that element, or
 * destroying the plug-in, releases them again.
 */
#include "stream/QivStreamPlugin.h"

#include "platform/media/MediaFactory.h"
#include "stream/QivStreamPluginInfo.h"
#include "stream/sources/QivStreamSource.h"
#include "stream/sources/QivStreamSrcCtrl.h"
#include "stream/sources/StreamSrcCtrl.h"

namespace orvelin {

// The order of m_sources is the numbering of streamSourceNdx: 0 is QivStreamSource, 1
// QivStreamSrcCtrl and 2 StreamSrcCtrl.
QivStreamPlugin::QivStreamPlugin(MediaFactory &factory, QivStreamResource &resource,
                                 CursorStack &cursors, ScriptBridge *page)
    : m_factory(factory)
    , m_resource(resource)
    , m_sources{std::make_unique<QivStreamSource>(resource, cursors),
                std::make_unique<QivStreamSrcCtrl>(resource, cursors, page),
                std::make_unique<StreamSrcCtrl>(resource, cursors)}
{
    connect(&factory, &MediaFactory::mediaElementCreated, this, &QivStreamPlugin::watch);
    for (const auto &source : m_sources)
        connect(source.get(), &StreamSource::uncaughtError, this, &QivStreamPlugin::uncaughtError);
}

QivStreamPlugin::~QivStreamPlugin()
{
    clearSource();
}

void QivStreamPlugin::loadPlugin()
{
    m_factory.loadPlugin(QivStreamPluginInfo());
}

void QivStreamPlugin::clearSource()
{
    // All of them, since the resource may already name the source of the next playback.
    m_attachedElement = nullptr;
    // m_attachedElement is already null here, so an Unloading raised during a release does not
    // start a second round.
    for (const auto &source : m_sources)
        source->release();
}

QString QivStreamPlugin::getServerInUseAddr() const
{
    const StreamSource *source = chosenSource();
    return source ? source->getServerInUseAddr() : QString();
}

void QivStreamPlugin::watch(MediaElement *element)
{
    if (!QivStreamFactoryItem::claims(element->resource()))
        return;
    m_resource.mediaElement = element;

    connect(element, &MediaElement::loadStateChanged, this, [this, element](LoadState state) {
        // An older element that unloads late is not the attached one and must not stop its
        // successor's source.
        if (state == LoadState::Unloading && element == m_attachedElement)
            clearSource();
        auto *stream = qobject_cast<QivStreamNetStream *>(element->netStream());
        if (state != LoadState::Ready || !stream)
            return;
        // The index is read only now, at Ready, so a change made since the element was created
        // still counts.
        clearSource();
        if (StreamSource *source = chosenSource()) {
            m_attachedElement = element;
            source->attachStream(*stream);
        }
    });
}

StreamSource *QivStreamPlugin::chosenSource() const
{
    const int slot = m_resource.streamSourceNdx;
    // An index outside 0 to 2 gives null: nothing is attached, and the server address is empty.
    return slot >= 0 && slot < std::ssize(m_sources) ? m_sources[slot].get() : nullptr;
}

} // namespace orvelin
