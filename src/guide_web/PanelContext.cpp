/*
 * Hands the focus to a panel control, but holds back while a modal window is open and the focus is
 * inside some visible pop-up other than the panel.
 */
#include "guide_web/PanelContext.h"

#include "core/CoreContext.h"
#include "platform/ui/Focus.h"

#include <algorithm>

namespace orvelin {

PanelContext::PanelContext(const GuideContext &context, QWidget &panel)
    : guide(context)
    , widget(panel)
    , data(context, kWebGuidePolicy)
    , timeShift(context.playerSettings)
{}

void PanelContext::focus(QWidget *control) const
{
    const PopUpStack &popUps = guide.core.stage.popUps();
    const bool inWindow = popUps.topMostModal()
                          && std::ranges::any_of(popUps.visible(), [this](const QWidget *popUp) {
                                 // The panel can itself be a pop-up; focus inside it must not
                                 // count.
                                 return popUp != &widget && Focus::isWithin(popUp);
                             });
    if (!inWindow)
        Focus::set(control);
}

} // namespace orvelin
