#pragma once

#include "platform/base/Timer.h"

#include <QWidget>

namespace orvelin {

class MediaPlayer;

/// Technical figures about the stream, for support. It counts only while it is shown, and a click
/// closes it. The player must outlive it.
class VideoInfoOverlay final : public QWidget
{
    Q_OBJECT

public:
    explicit VideoInfoOverlay(MediaPlayer &player, QWidget *parent = nullptr);

    QString text() const { return m_text; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void refresh();

    MediaPlayer &m_player;
    Timer m_refreshTimer;
    QSize m_videoSize{0, 0};
    int m_frames = 0;
    QString m_text;
};

} // namespace orvelin
