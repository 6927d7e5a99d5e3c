/*
 * Moves the group to the position that PopUpUtils works out, on request and whenever the stage
 * found at construction is resized.
 */
#include "controls/JexGroup.h"

#include "core/PopUpUtils.h"
#include "platform/ui/Stage.h"

namespace orvelin {

JexGroup::JexGroup(QWidget *parent)
    : QWidget(parent)
{
    if (const Stage *stage = Stage::current())
        connect(stage, &Stage::resized, this, &JexGroup::positionScreenToCenter);
}

void JexGroup::positionScreenToCenter()
{
    if (const auto position = PopUpUtils::centeredPosition(this))
        move(*position);
}

} // namespace orvelin
