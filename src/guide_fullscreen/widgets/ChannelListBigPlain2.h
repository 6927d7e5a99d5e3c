#pragma once

#include "controls/PictureButtons.h"

namespace orvelin {

namespace PictureSpecs {
inline constexpr Spec kBigChannelList{{70, 77}, "apps", Lit, Enabled, Enabled, Enabled, false};
}

/// Opens the channel list from the guide's header.
using ChannelListBigPlain2 = PictureButtonOf<PictureSpecs::kBigChannelList>;

} // namespace orvelin
