#pragma once

#include "player/ChannelQueries.h"
#include "player/GuideQueries.h"
#include "player/PlayerDialogs.h"
#include "player/ScreenControl.h"
#include "player/SessionControl.h"

namespace orvelin {

/// All that the player shell needs from the layers above it. The shell may call any of these
/// whenever the event loop runs, but never from its destructor.
struct PlayerController
{
    SessionControl &session;
    GuideQueries &guide;
    ChannelQueries &channels;
    ScreenControl &screens;
    PlayerDialogs &dialogs;
};

} // namespace orvelin
