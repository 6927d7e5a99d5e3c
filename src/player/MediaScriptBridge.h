#pragma once

#include "platform/base/Value.h"

#include <QObject>

namespace orvelin {

class MediaPlayer;
class ScriptBridge;
struct MediaError;

/// Lets the hosting page drive the media player, and tells it what happens through one function of
/// the page: `callback(playerId, event, value)`. docs/player.md lists the calls and events.
class MediaScriptBridge final : public QObject
{
    Q_OBJECT

public:
    MediaScriptBridge(ScriptBridge &page, MediaPlayer &player, QString callbackName);

    void reportError(const MediaError &error);

private:
    void notify(const QString &event, const Value &value = {});

    ScriptBridge &m_page;
    QString m_callbackName;
};

} // namespace orvelin
