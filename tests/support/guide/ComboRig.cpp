/*
 * Drives a full-screen guide through opening, hiding and showing again, on top of the base rig's
 * player and channels. Construction initialises and shows the guide. Hiding gives the control bar
 * back and the focus to the stage, and showing reverses this and positions the form anew. Playing
 * an item hides the guide first, through the hook that the base rig calls.
 */
#include "support/guide/ComboRig.h"

#include "core/CoreContext.h"
#include "platform/ui/Focus.h"
#include "support/base/ManualClock.h"

namespace orvelin::test {

// `form` is looked up among the children of `guide`, so `guide` must stay declared before it.
ComboRig::ComboRig(const CoreContext &core, TestService &service, MediaEngine &engine,
                   int startChannel)
    : GuideRig(core, service, engine)
    , guide(*core.stage.popUps().create<ComboEPG>(Modality::Modal, context()))
    , form(*guide.findChild<GuideForm *>())
{
    attach(&guide);
    connect(&guide, &ComboEPG::closeComboEpg, this, [this] {
        if (guide.canCloseForm())
            hide();
    });
    guide.init(core.stage.height(), core.stage.width());
    guide.setParams(startChannel);
    guide.setEpgTimeDeltaOn(false);
    Focus::set(&guide);
    guide.showForm();
}

void ComboRig::show()
{
    constexpr int kMargin = 10;
    player.shell.setControlBarVisibility(false, true);
    guide.move(kMargin, kMargin);
    guide.positionForm(core.stage.height(), core.stage.width(), false);
    guide.focusControl();
    guide.showForm();
}

bool ComboRig::becomesIdle(ManualClock &clock) const
{
    return clock.advanceUntil([this] { return guide.allDataCollected(); });
}

void ComboRig::aboutToPlay()
{
    hide();
}

void ComboRig::hide()
{
    guide.hide();
    guide.hideForm();
    player.shell.setControlBarVisibility(true, true);
    Focus::set(&core.stage);
}

} // namespace orvelin::test
