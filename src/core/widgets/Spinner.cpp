/*
 * Lights a ring of ticks one after another: the timer calls step(), which relights one tick and
 * asks for a repaint, and the ticks work out their own fading. The running timer is also the
 * playing state.
 */
#include "core/widgets/Spinner.h"

#include "platform/ui/Style.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace orvelin {

Spinner::Spinner(const Settings &settings, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSettings(settings);
    if (settings.autoPlay)
        play();
    else
        stop();
}

void Spinner::setSettings(const Settings &settings)
{
    m_settings = settings;
    setFixedSize(settings.size, settings.size);
    makeTicks();
    update();
    // The step interval depends on the settings, so a running spinner starts anew; without ticks
    // or speed it stays stopped and hidden.
    if (isPlaying()) {
        stop();
        play();
    }
}

void Spinner::play()
{
    if (isPlaying() || m_ticks.empty() || m_settings.speed <= 0ms)
        return;
    // Shown without a parent it would be a window; the layout that adopts it will show it.
    if (parentWidget())
        show();
    else
        setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    m_stepCount = 0;
    // 400 ms over 7 ticks gives 57 ms a step. The lower limit matters when the speed is fewer
    // milliseconds than there are ticks, which would divide to 0.
    m_steps.start(std::max(1ms, m_settings.speed / m_settings.numTicks));
}

void Spinner::stop()
{
    m_steps.stop();
    hide();
}

void Spinner::paintEvent(QPaintEvent *)
{
    // The style can change after the ticks were made; rebuilt ticks start faint again.
    if (m_tickColor != Style::of(this).color("tickColor", Qt::black))
        makeTicks();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Tick &tick : m_ticks)
        tick.paint(painter);
}

void Spinner::makeTicks()
{
    constexpr qreal kTurn = 2 * std::numbers::pi;
    const qreal radius = m_settings.size / 2.0;
    const int width = m_settings.tickWidth == -1 ? m_settings.size / 10 : m_settings.tickWidth;
    // The inner circle has room for two ticks more than there are, which keeps them apart.
    const qreal inner = (m_settings.numTicks + 2) * width / kTurn;
    const qreal outer = radius - width;
    const QPointF center(radius, radius);

    m_tickColor = Style::of(this).color("tickColor", Qt::black);
    m_ticks.clear();
    for (int i = 0; i < m_settings.numTicks; ++i) {
        const qreal angle = i * kTurn / m_settings.numTicks;
        // Angle 0 points up and angles grow clockwise: a quarter turn gives (1, 0).
        const QPointF direction(std::sin(angle), -std::cos(angle));
        m_ticks.emplace_back(center + direction * inner, center + direction * outer, width,
                             m_tickColor, Tick::kFaint);
    }
}

void Spinner::step()
{
    const auto fade =
        m_settings.fadeSpeed == 1ms ? m_settings.speed * 6 / 10 : m_settings.fadeSpeed;
    // The first step lights tick 1. The modulo needs at least one tick, which play() checks.
    m_ticks[++m_stepCount % m_ticks.size()].fade(fade);
    update();
}

} // namespace orvelin
