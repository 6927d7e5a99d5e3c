#pragma once

#include <QPixmap>
#include <QWidget>

namespace orvelin {

/// Paints a widget, with all that lies on it, from a picture of it that is drawn again only when
/// the widget changes. For what stands over a moving picture, which Qt paints again at every frame
/// beneath it, and changes seldom.
///
/// The picture is drawn just after the first paint that finds none, which goes as usual. It is
/// drawn anew when the widget or a widget on it is shown, hidden, moved, resized or restyled, when
/// one is added or removed, and after `refresh()`; whoever changes what a widget on it shows
/// otherwise, such as a label's text, calls that. Below a device pixel ratio of 1, where the stage
/// draws itself through a painter of its own, the widget paints as usual.
class PaintCache final : public QObject
{
public:
    /// Lives as long as the widget.
    explicit PaintCache(QWidget *widget);

    /// Draws the picture anew at the next paint, and asks for one.
    void refresh();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void watch(QObject *object);
    static bool changesLook(QEvent::Type type);
    void drawPicture();

    QWidget *m_widget;
    QPixmap m_picture;
    /// Whether the picture is being drawn, when the widgets paint themselves.
    bool m_drawing = false;
    /// Whether a paint has asked for the picture since it was last drawn.
    bool m_drawingDue = false;
};

} // namespace orvelin
