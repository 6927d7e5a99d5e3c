/*
 * Keeps an ordered list of items and builds an element from the first one whose test accepts the
 * resource, so the order of the list is its priority. Plug-ins and makeItemFirst change only that
 * order and content, which count from the next createMediaElement on.
 */
#include "platform/media/MediaFactory.h"

#include "platform/base/Literals.h"
#include "platform/media/HlsLoader.h"
#include "platform/media/ProgressiveLoader.h"

#include <algorithm>

namespace orvelin {

namespace {

template <typename Loader>
MediaFactoryItem builtInItem(const QString &id)
{
    return {id, &Loader::claims,
            [] { return std::make_unique<MediaElement>(std::make_unique<Loader>()); }};
}

} // namespace

MediaFactory::MediaFactory(QObject *parent)
    : QObject(parent)
    , m_items{builtInItem<HlsLoader>(u"hls"_s), builtInItem<ProgressiveLoader>(u"progressive"_s)}
{}

void MediaFactory::loadPlugin(const PluginInfo &plugin)
{
    for (const MediaFactoryItem &item : plugin.items) {
        // A replaced item loses its place: with hls and progressive known, a plug-in's hls leaves
        // progressive first.
        std::erase_if(m_items, [&](const MediaFactoryItem &known) { return known.id == item.id; });
        m_items.push_back(item);
    }
    emit pluginLoaded();
}

void MediaFactory::makeItemFirst(const QString &id)
{
    // The other items keep their relative order, and an unknown id changes nothing.
    std::stable_partition(m_items.begin(), m_items.end(),
                          [&](const MediaFactoryItem &item) { return item.id == id; });
}

std::unique_ptr<MediaElement> MediaFactory::createMediaElement(const MediaResource &resource)
{
    for (const MediaFactoryItem &item : m_items) {
        if (!item.canHandleResource(resource))
            continue;
        std::unique_ptr<MediaElement> element = item.createElement();
        element->setResource(resource);
        emit mediaElementCreated(element.get());
        return element;
    }
    return nullptr;
}

} // namespace orvelin
