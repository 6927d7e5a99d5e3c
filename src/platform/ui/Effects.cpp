/*
 * Plays timed changes as child objects of what they change, each woken by its own single-shot
 * timer until its duration has passed. Fades, slides and resizes capture the present state in a
 * step function and hand it to animate(), which stops a playing effect of the same kind before
 * starting the new one. Stopping leaves the value where it is, so the new effect goes on from
 * there.
 */
#include "platform/ui/Effects.h"

#include "platform/base/Timer.h"
#include "platform/ui/Downscale.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace orvelin::Effects {
namespace {

constexpr Duration kFrame = 16ms;
constexpr auto kFade = "fade"_L1;

/// A child of what it changes; its object name is its kind while it plays.
class Animation final : public QObject
{
    Q_OBJECT

public:
    Animation(QObject *owner, const QString &kind, std::function<void(qreal)> step, Done done,
              Duration duration)
        : QObject(owner)
        , m_step(std::move(step))
        , m_done(std::move(done))
        , m_duration(duration)
    {
        setObjectName(kind);
        m_frames.start(qMin(kFrame, duration));
    }

    static QList<Animation *> playing(const QObject *owner, const QString &kind = {})
    {
        QList<Animation *> all = owner->findChildren<Animation *>(kind, Qt::FindDirectChildrenOnly);
        // A stopped animation lives on until it has reported. Leaving it out here keeps it from
        // being stopped, and so reported, a second time.
        all.removeIf([](const Animation *animation) { return !animation->m_frames.isActive(); });
        return all;
    }

    void stop()
    {
        m_frames.stop();
        Timer::singleShot(0ms, this, [this] { report(); });
    }

    void end()
    {
        // Stopped before the last step, so that whatever this step sets off no longer finds the
        // animation playing.
        stop();
        m_step(1);
    }

private:
    void advance()
    {
        // Progress follows the clock, not the number of frames, so late frames do not lengthen the
        // effect. With 150 of 200 ms gone, 50 are left, progress is 0.75 and the eased value about
        // 0.98. A duration of zero ends here, before the division.
        const Duration left = m_duration - (Clock::uptime() - m_start);
        if (left <= 0ms) {
            end();
            return;
        }
        // Started before the step runs: a step that stops this animation then stops this timer as
        // well.
        m_frames.start(qMin(kFrame, left));
        const qreal progress = 1 - qreal(left.count()) / qreal(m_duration.count());
        m_step(QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress));
    }

    void report()
    {
        deleteLater();
        // Moved into a local first, because the callback may delete the owner and this object with
        // it.
        if (const Done done = std::move(m_done))
            done();
    }

    std::function<void(qreal)> m_step;
    Done m_done;
    Duration m_duration;
    Duration m_start = Clock::uptime();
    Timer m_frames{Timer::SingleShot, kFrame, [this] { advance(); }};
};

void stop(const QObject *owner, const QString &kind)
{
    for (Animation *animation : Animation::playing(owner, kind))
        animation->stop();
}

void applyOpacity(QWidget *widget, qreal opacity)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    if (!effect) {
        if (opacity >= 1)
            return;
        effect = Downscale::makeOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
    // An opaque widget paints directly, without the detour through a pixmap.
    effect->setEnabled(opacity < 1);
}

template <typename T>
T between(T from, T to, qreal progress)
{
    // The end value is returned as it is, free of rounding. On the way points and sizes round to
    // whole units: from 0 to 101, halfway is 51.
    return progress == 1 ? to : from + (to - from) * progress;
}

} // namespace

qreal opacity(const QWidget *widget)
{
    const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1;
}

void setOpacity(QWidget *widget, qreal opacity)
{
    // A fade still playing would overwrite the value at its next frame.
    stop(widget, kFade);
    applyOpacity(widget, opacity);
}

void fade(QWidget *widget, qreal to, Done done, Duration duration)
{
    const auto step = [widget, from = opacity(widget), to](qreal progress) {
        applyOpacity(widget, between(from, to, progress));
    };
    animate(widget, kFade, step, std::move(done), duration);
}

void fadeIn(QWidget *widget, Done done, Duration duration)
{
    // Made transparent before it is shown, so that it does not flash up opaque.
    setOpacity(widget, 0);
    widget->show();
    fade(widget, 1, std::move(done), duration);
}

void fadeOut(QWidget *widget, Done done, Duration duration)
{
    const auto step = [widget, from = opacity(widget)](qreal progress) {
        // Opacity returns to 1 in the same step that hides the widget, so no opaque frame is
        // painted between. A fade-out stopped earlier leaves the widget visible at the opacity it
        // had reached.
        applyOpacity(widget, progress < 1 ? from * (1 - progress) : 1);
        if (progress == 1)
            widget->hide();
    };
    animate(widget, kFade, step, std::move(done), duration);
}

void slide(QWidget *widget, QPoint to, Done done, Duration duration)
{
    const auto step = [widget, from = widget->pos(), to](qreal progress) {
        widget->move(between(from, to, progress));
    };
    animate(widget, u"slide"_s, step, std::move(done), duration);
}

void resize(QWidget *widget, QSize to, Done done, Duration duration)
{
    const auto step = [widget, from = widget->size(), to](qreal progress) {
        const QSize size = between(from, to, progress);
        // QWidget::resize() keeps within the minimum and maximum, so the limits of a fixed
        // dimension have to move first.
        if (widget->minimumWidth() == widget->maximumWidth())
            widget->setFixedWidth(size.width());
        if (widget->minimumHeight() == widget->maximumHeight())
            widget->setFixedHeight(size.height());
        widget->resize(size);
    };
    animate(widget, u"resize"_s, step, std::move(done), duration);
}

void animate(QObject *owner, const QString &kind, std::function<void(qreal)> step, Done done,
             Duration duration)
{
    // Has to come before the new animation exists, which it would otherwise find by the same kind
    // and stop.
    stop(owner, kind);
    new Animation(owner, kind, std::move(step), std::move(done), duration);
}

bool isPlaying(const QObject *owner)
{
    return !Animation::playing(owner).isEmpty();
}

void end(QObject *owner)
{
    for (Animation *animation : Animation::playing(owner))
        animation->end();
}

} // namespace orvelin::Effects

#include "Effects.moc"
