#pragma once

#include "guide_web/tabs/PanelTab.h"

namespace orvelin {

class PanelPlayback;

/// The resume list, as it stands each time the tab is entered.
class LastViewedTab final : public PanelTab
{
    Q_OBJECT

public:
    LastViewedTab(PanelContext &panel, PanelPlayback &playback);

    void enter() override;
    void applyMetrics(const PanelMetrics &metrics) override;
};

} // namespace orvelin
