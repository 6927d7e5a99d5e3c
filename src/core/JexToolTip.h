#pragma once

#include "platform/ui/Label.h"

namespace orvelin {

/// The label of every tool tip, once the application has made it the stage's choice.
class JexToolTip final : public Label
{
    Q_OBJECT

public:
    static Label *create() { return new JexToolTip; }
};

} // namespace orvelin
