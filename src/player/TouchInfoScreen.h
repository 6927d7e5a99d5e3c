#pragma once

#include <QIcon>
#include <QWidget>

#include <array>

namespace orvelin {

class PlaybackState;
class VideoView;

/// Shows, over the whole stage, what a tap does where. Taps pass through it to the video.
class TouchInfoScreen final : public QWidget
{
    Q_OBJECT

public:
    /// Hidden until init().
    explicit TouchInfoScreen(QWidget *parent = nullptr);

    /// Shows the view's pictures, with play or pause as playback stands. May be called again while
    /// it shows; a pause then changes only the middle picture.
    void init(int stageHeight, int stageWidth, const VideoView &view, const PlaybackState &playing);
    void positionForm(int stageHeight, int stageWidth) { resize(stageWidth, stageHeight); }
    /// Hides it gradually.
    void fadeOutForm();

    /// The middle band's pictures from left to right; null where there is none.
    const std::array<QIcon, 5> &columnPictures() const { return m_columns; }
    QRect columnRect(int column) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_picInfo;
    std::array<QIcon, 5> m_columns;
    QIcon m_picBottom;
    qreal m_growth = 1;
};

} // namespace orvelin
