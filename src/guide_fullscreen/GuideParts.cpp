/*
 * Builds the guide's shared parts in their order of declaration, which matters because playback
 * and busy take data; the pop-up, as parent, owns the form.
 */
#include "guide_fullscreen/GuideParts.h"

#include "core/CoreContext.h"

namespace orvelin {

GuideParts::GuideParts(const GuideContext &context, QWidget &popUp)
    : context(context)
    , data(context, kFullScreenGuidePolicy)
    , playback(context, data)
    , shift(context.playerSettings)
    , busy(context.core.busy, data.playingItem())
    , window(context, popUp)
    , form(*new GuideForm(&popUp))
{}

RowSources GuideParts::rowSources() const
{
    return {context.channels, shift, context.core.agent};
}

} // namespace orvelin
