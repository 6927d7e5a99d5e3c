#include "controls/ChannelButton.h"

namespace orvelin {

ChannelButton ChannelButton::clone() const
{
    ChannelButton copy = *this;
    copy.showNumber = false;
    copy.selected = false;
    copy.visible = true;
    copy.buttonSkin = {};
    copy.disabledSkinHiRes = {};
    return copy;
}

} // namespace orvelin
