#include "controls/BlinkingLabel.h"

#include "platform/ui/Effects.h"

namespace orvelin {

BlinkingLabel::BlinkingLabel(const QString &text, QWidget *parent)
    : Label(text, parent)
{
    setWordWrap(true);
}

void BlinkingLabel::startBlink()
{
    if (m_timer.isActive())
        turnOver();
    else
        m_timer.start();
}

void BlinkingLabel::turnOver()
{
    m_lit = !m_lit;
    Effects::fade(this, m_lit ? 1 : 0);
}

} // namespace orvelin
