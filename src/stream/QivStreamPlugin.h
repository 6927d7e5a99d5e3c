#pragma once

#include <QObject>

#include <array>
#include <memory>

namespace orvelin {

class CursorStack;
class MediaElement;
class MediaFactory;
class ScriptBridge;
class StreamSource;
struct QivStreamResource;

/// The player's door to the own protocol: whenever the factory's element for it has loaded, the
/// source that the resource names starts feeding it. All constructor arguments outlive the plug-in.
class QivStreamPlugin final : public QObject
{
    Q_OBJECT

public:
    /// `page` is null on a device.
    QivStreamPlugin(MediaFactory &factory, QivStreamResource &resource, CursorStack &cursors,
                    ScriptBridge *page);
    ~QivStreamPlugin() override;

    void loadPlugin();

    /// Stops whichever source is attached. Harmless at any time, also inside the stream's signals.
    void clearSource();

    /// "host:port", or empty if the resource's source has not used a server yet.
    QString getServerInUseAddr() const;

signals:
    /// The source has met something that it does not recover from.
    void uncaughtError(const QString &text);

private:
    void watch(MediaElement *element);
    StreamSource *chosenSource() const;

    MediaFactory &m_factory;
    QivStreamResource &m_resource;
    std::array<std::unique_ptr<StreamSource>, 3> m_sources;
    const MediaElement *m_attachedElement = nullptr;
};

} // namespace orvelin
