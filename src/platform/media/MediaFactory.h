#pragma once

#include "platform/media/MediaElement.h"
#include "platform/media/PluginInfo.h"

#include <QObject>

namespace orvelin {

/// Makes the element for a resource: the first item that claims it wins. It starts with the items
/// for HLS and for progressive HTTP.
class MediaFactory final : public QObject
{
    Q_OBJECT

public:
    explicit MediaFactory(QObject *parent = nullptr);

    /// Appends the plug-in's items; each replaces an earlier one with its id.
    void loadPlugin(const PluginInfo &plugin);
    void makeItemFirst(const QString &id);

    /// Null when no item claims the resource.
    std::unique_ptr<MediaElement> createMediaElement(const MediaResource &resource);

signals:
    void pluginLoaded();
    /// The element has its resource and is not loaded yet.
    void mediaElementCreated(orvelin::MediaElement *element);

private:
    std::vector<MediaFactoryItem> m_items;
};

} // namespace orvelin
