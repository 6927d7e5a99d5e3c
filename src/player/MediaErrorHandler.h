#pragma once

#include "platform/media/MediaError.h"

#include <QObject>

namespace orvelin {

class PlayerView;
class PlaybackContext;

/// Shows a failure of the player itself in place of the video, and tells the hosting page.
class MediaErrorHandler final : public QObject
{
    Q_OBJECT

public:
    MediaErrorHandler(PlaybackContext &context, PlayerView &view);

    /// Only the first of these is shown.
    void onPlayerError(const MediaError &error);
    /// Shown after three seconds, in which what is buffered still plays.
    void onUncaughtError(const QString &text);

signals:
    void reported(const orvelin::MediaError &error);

private:
    void onMediaError(const MediaError &error);
    QString describe(const MediaError &error) const;

    PlaybackContext &m_context;
    PlayerView &m_view;
    bool m_listensToPlayer = true;
};

} // namespace orvelin
