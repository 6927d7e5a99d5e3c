#pragma once

#include "core/widgets/Tick.h"
#include "platform/base/Timer.h"

#include <QWidget>

#include <vector>

namespace orvelin {

/// A light that circles on a ring of ticks in the style's "tickColor". It is visible only while it
/// plays.
class Spinner final : public QWidget
{
    Q_OBJECT

public:
    struct Settings
    {
        /// The diameter.
        int size = 0;
        int numTicks = 0;
        /// -1 stands for a tenth of the size.
        int tickWidth = 0;
        /// The time of one turn.
        std::chrono::milliseconds speed{0};
        /// How long a lit tick takes to fade; 1 ms stands for six tenths of a turn.
        std::chrono::milliseconds fadeSpeed{400};
        bool autoPlay = true;
    };

    explicit Spinner(const Settings &settings, QWidget *parent = nullptr);

    const Settings &settings() const { return m_settings; }
    /// Takes effect at once, also while playing.
    void setSettings(const Settings &settings);

    /// Does nothing without ticks or speed.
    void play();
    void stop();
    bool isPlaying() const { return m_steps.isActive(); }

    const std::vector<Tick> &ticks() const { return m_ticks; }

private:
    void paintEvent(QPaintEvent *event) override;
    void makeTicks();
    void step();

    Settings m_settings;
    QColor m_tickColor;
    std::vector<Tick> m_ticks;
    size_t m_stepCount = 0;
    Timer m_steps{Timer::Repeating, 0ms, [this] { step(); }};
};

} // namespace orvelin
