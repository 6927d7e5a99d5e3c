#pragma once

#include "guide/GuidePlayback.h"
#include "guide/TimeShift.h"
#include "guide_fullscreen/BusyState.h"
#include "guide_fullscreen/GuideWindow.h"
#include "guide_fullscreen/renderers/GuideRenderer.h"
#include "guide_fullscreen/widgets/GuideForm.h"

namespace orvelin {

/// What the areas of the full-screen guide share. ComboEPG owns it; the form is that widget's
/// child.
struct GuideParts
{
    GuideParts(const GuideContext &context, QWidget &popUp);

    RowSources rowSources() const;

    const GuideContext context;
    ControlEPG data;
    GuidePlayback playback;
    TimeShift shift;
    BusyState busy;
    GuideWindow window;
    GuideForm &form;
};

} // namespace orvelin
