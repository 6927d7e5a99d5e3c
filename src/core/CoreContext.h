#pragma once

#include "core/AgentTraits.h"
#include "core/ApplicationControl.h"
#include "core/CookieUtil.h"
#include "core/MiscSettingsStorage.h"
#include "core/SimpleConfiguration.h"
#include "core/UnsavedChangeNotice.h"
#include "core/UserSettings.h"
#include "core/overlays/BusyOverlays.h"
#include "core/overlays/VideoOverlays.h"
#include "platform/host/Host.h"
#include "platform/ui/Stage.h"

namespace orvelin {

/// What core offers to a screen, handed to its constructor and kept by reference. CoreServices
/// makes the one of a run.
///
/// It holds only what exists before the first screen and knows nothing of television. The player
/// settings, the user, the channels and other screens are handed to whoever needs them, one by one:
/// they do not belong here. Do not use it in a destructor; screens die with the stage, after it.
struct CoreContext
{
    const AgentTraits &agent;
    /// With the configuration and the capabilities.
    Host &host;
    Stage &stage;
    ApplicationControl &application;

    UserSettings &userSettings;
    MiscSettingsStorage &miscSettings;
    SimpleConfiguration &loginStore;
    CookieUtil &cookies;
    /// Tells the user of a change of theirs that could not be stored.
    UnsavedChangeNotice &unsavedChanges;

    BusyOverlays &busy;
    VideoOverlays &videoOverlays;
};

} // namespace orvelin
