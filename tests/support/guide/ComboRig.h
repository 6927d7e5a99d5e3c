#pragma once

#include "guide_fullscreen/ComboEPG.h"
#include "guide_fullscreen/widgets/GuideForm.h"
#include "support/guide/GuideRig.h"

namespace orvelin::test {

class ManualClock;

/// The full-screen guide, opened, shown and hidden as the main controller does it.
class ComboRig final : public GuideRig
{
public:
    /// Asks for the first day and returns.
    ComboRig(const CoreContext &core, TestService &service, MediaEngine &engine, int startChannel);

    /// Shows the hidden guide.
    void show();
    /// Lets time pass until the guide has its data and takes keys.
    [[nodiscard]] bool becomesIdle(ManualClock &clock) const;

    ComboEPG &guide;
    GuideForm &form;

private:
    void aboutToPlay() override;
    void hide();
};

} // namespace orvelin::test
