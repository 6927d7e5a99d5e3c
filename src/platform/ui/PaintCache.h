#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QGraphicsEffect;

namespace orvelin {

/// Paints a widget, with all that lies on it, from a picture of it that is drawn again only when
/// the widget changes. For what stands over a moving picture, which Qt paints again at every frame
/// beneath it, and changes seldom.
///
/// The picture is drawn anew, from the event loop, once the widget or a widget on it has been
/// shown, hidden, moved, resized, restyled, relabelled for another language, entered, left,
/// pressed or released, once one has been added or removed, and after `refresh()`; a paint that
/// comes before goes as usual. Whoever changes what a widget on it shows otherwise, such as a
/// label's text, calls `refresh()`, or `PaintCache::update()` in place of `QWidget::update()`.
/// A window made on the widget is not in the picture, nor is a widget once moved elsewhere: each
/// paints itself.
/// Below a device pixel ratio of 1, where the stage draws itself through a painter of its own, the
/// widget paints as usual. So it does while each paint finds it elsewhere within a pixel, as at
/// each step of a slide on a screen of more pixels than units: the picture is drawn again only
/// once two paints in a row find the widget at the same place within a pixel.
///
/// The graphics effects of the widgets on it are in the picture, and are switched off while it
/// holds them: Qt would otherwise draw each through a picture of its own at every paint, of a
/// widget whose paint is left out. Whoever switches one on or off meanwhile keeps it so.
class PaintCache final : public QObject
{
    Q_OBJECT

public:
    /// Lives as long as the widget.
    explicit PaintCache(QWidget *widget);

    /// Draws the picture anew before the next paint, and asks for one.
    void refresh();
    /// Asks for a paint of `widget`, which shows something new: refreshes the caches of it and of
    /// the widgets that it lies on, if it has any.
    static void update(QWidget *widget);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// Filters the events of a widget on it and of those on that, but for windows.
    void watch(QObject *object);
    /// For a widget that no longer lies on it.
    void unwatch(QObject *object);
    /// Whether the widget's picture holds `object`'s paint: whether it lies on the widget, within
    /// its window. A widget on it that has been made a window of its own is still watched.
    bool inPicture(const QObject *object) const;
    static bool changesLook(QEvent::Type type);
    /// Drops the picture, and draws it anew when the events that have come are handled.
    void forget();
    void drawPicture();
    void holdEffects();
    void releaseEffects();

    static bool samePlace(const QPointF &one, const QPointF &other);

    QWidget *m_widget;
    QPixmap m_picture;
    /// Where the widget began within its first pixel when the picture was drawn.
    QPointF m_pictureOffset;
    /// Where within its first pixel the last paint that could not use the picture began the
    /// widget, if the last paint was one of those because the widget began elsewhere.
    std::optional<QPointF> m_lastPlace;
    /// Whether the picture is being drawn, when the widgets paint themselves.
    bool m_drawing = false;
    /// The effects that the picture holds, switched off until it is dropped.
    std::vector<QPointer<QGraphicsEffect>> m_heldEffects;
    /// Whether the cache itself switches an effect on or off.
    bool m_switching = false;
    /// Whether the picture is to be drawn when the events that have come are handled.
    bool m_drawingDue = false;
};

} // namespace orvelin
