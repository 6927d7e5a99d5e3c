#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Label.h"

namespace orvelin {

/// A wrapped text that, once started, is seen and unseen in turn for as long as it lives. It keeps
/// its place in the layout meanwhile.
class BlinkingLabel final : public Label
{
    Q_OBJECT

public:
    explicit BlinkingLabel(const QString &text = {}, QWidget *parent = nullptr);

    /// A call while it blinks turns it over at once.
    void startBlink();

    /// False in the unseen half of a blink.
    bool isLit() const { return m_lit; }

private:
    void turnOver();

    bool m_lit = true;
    Timer m_timer{Timer::Repeating, 1s, [this] { turnOver(); }};
};

} // namespace orvelin
