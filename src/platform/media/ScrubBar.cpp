/*
 * Turns the slider's gestures into seek wishes and hover hints. A release moves the knob and emits
 * the place the user wants; m_seekPending then keeps setTimes() from pulling the knob back until
 * clearSeekTarget() is called. Hovering shows the time at once, and starts the timer that leads to
 * fetchPreview() and a picture.
 */
#include "platform/media/ScrubBar.h"

#include "platform/media/ScrubHint.h"

#include <QUrl>

#include <utility>

namespace orvelin {

namespace {

/// The pointer must rest this long before a picture is fetched.
constexpr auto kPreviewDelay = 250ms;
constexpr int kHintGap = 4;

} // namespace

ScrubBar::ScrubBar(const BarLook &look, QWidget *parent)
    : BarSlider(look, parent)
    , m_previewTimer(Timer::SingleShot, kPreviewDelay, [this] { fetchPreview(); })
{
    connect(this, &BarSlider::dragged, this, &BarSlider::setFraction);
    connect(this, &BarSlider::released, this, &ScrubBar::onReleased);
    connect(this, &BarSlider::hovered, this, &ScrubBar::showHint);
    connect(this, &BarSlider::left, this, &ScrubBar::hideHint);
    connect(&m_previewLoader, &HttpLoader::completed, this, [this] {
        if (m_hint)
            m_hint->setPreview(QImage::fromData(m_previewLoader.data()), m_previewAspectRatio);
    });
}

ScrubBar::~ScrubBar()
{
    // Cuts the bar's connections to itself, so that a signal sent later in its destruction finds
    // no slot here.
    disconnect(this);
    // The window owns the hint and would keep it after the bar. If the window has already deleted
    // it, the QPointer is null.
    delete m_hint;
}

void ScrubBar::setTimes(double position, double duration)
{
    m_duration = duration;
    if (!isHeld() && !m_seekPending)
        setFraction(duration > 0 ? position / duration : 0);
}

void ScrubBar::setPreviewFunction(PreviewFunction function)
{
    m_previewAddress = std::move(function);
}

void ScrubBar::resetPreviewTimer()
{
    if (m_previewTimer.isActive())
        m_previewTimer.start();
}

void ScrubBar::faceToLive(bool live)
{
    if (std::exchange(m_live, live) != live)
        emit liveChanged();
}

void ScrubBar::onReleased(double fraction, bool moved)
{
    // Set before the signals go out, so that a listener that calls clearSeekTarget() at once has
    // the last word.
    m_seekPending = true;
    setFraction(fraction);
    if (moved)
        emit scrubberEnd(fraction);
    else
        emit trackClicked(fraction);
}

void ScrubBar::showHint(double fraction)
{
    if (m_duration <= 0)
        return;
    if (!m_hint)
        m_hint = new ScrubHint(look(), window());
    m_hintSeconds = fraction * m_duration;
    m_hint->showAt(mapTo(window(), QPoint(qRound(xAt(fraction)), -kHintGap)),
                   playTimeText(m_hintSeconds));
    if (m_previewAddress)
        m_previewTimer.start();
}

void ScrubBar::hideHint()
{
    m_previewTimer.stop();
    m_previewLoader.close();
    if (m_hint) {
        m_hint->hide();
        // Otherwise the next hover would begin with the picture of another second.
        m_hint->setPreview({}, m_previewAspectRatio);
    }
}

void ScrubBar::fetchPreview()
{
    const QString address = m_previewAddress ? m_previewAddress(m_hintSeconds) : QString();
    if (!address.isEmpty())
        m_previewLoader.load(QUrl(address));
}

} // namespace orvelin
