#pragma once

#include "platform/base/Timer.h"
#include "platform/media/BarSlider.h"
#include "platform/net/HttpLoader.h"

#include <QPointer>

#include <functional>

namespace orvelin {

class ScrubHint;

/// The position within the programme. It never seeks: it says where the user wants to be.
class ScrubBar final : public BarSlider
{
    Q_OBJECT

public:
    /// Gives the address of the picture at a second, or an empty text.
    using PreviewFunction = std::function<QString(double seconds)>;

    ScrubBar(const BarLook &look, QWidget *parent);
    ~ScrubBar() override;

    /// The knob follows unless the user holds it or a seek is pending.
    void setTimes(double position, double duration);
    /// Lets the knob leave the place where the user put it.
    void clearSeekTarget() { m_seekPending = false; }

    /// Without a function the hint shows the time alone.
    void setPreviewFunction(PreviewFunction function);
    bool hasPreviewFunction() const { return bool(m_previewAddress); }
    void setPreviewAspectRatio(qreal ratio) { m_previewAspectRatio = ratio; }
    /// Puts off a preview that is about to be fetched.
    void resetPreviewTimer();
    void hideHint();

    bool isLive() const { return m_live; }
    void faceToLive(bool live);

signals:
    void trackClicked(double fraction);
    void scrubberEnd(double fraction);
    void liveChanged();

private:
    void onReleased(double fraction, bool moved);
    void showHint(double fraction);
    void fetchPreview();

    double m_duration = 0;
    double m_hintSeconds = 0;
    bool m_seekPending = false;
    bool m_live = false;
    QPointer<ScrubHint> m_hint; // A child of the window, since it lies outside the bar.
    PreviewFunction m_previewAddress;
    qreal m_previewAspectRatio = 16.0 / 9;
    Timer m_previewTimer;
    HttpLoader m_previewLoader;
};

} // namespace orvelin
