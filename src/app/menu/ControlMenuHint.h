#pragma once

#include "core/JexCanvas.h"
#include "platform/base/Timer.h"

namespace orvelin {

/// The line above the first main menu of a run that tells how to get the menu back. It appears with
/// the first blink of its picture.
class ControlMenuHint final : public JexCanvas
{
    Q_OBJECT

public:
    ControlMenuHint();

private:
    Timer m_infoButtonTimer;
};

} // namespace orvelin
