#pragma once

#include "guide/ControlEPG.h"
#include "guide/GuideContext.h"
#include "guide/TimeShift.h"

class QWidget;

namespace orvelin {

/// What all parts of the web guide panel share. EPG owns it; its parts keep a reference, which they
/// do not use in a destructor.
struct PanelContext
{
    PanelContext(const GuideContext &context, QWidget &panel);

    /// Focuses a control of the panel, unless the user is working in a window above it.
    void focus(QWidget *control) const;

    const GuideContext guide;
    QWidget &widget;
    ControlEPG data;
    TimeShift timeShift;
};

} // namespace orvelin
