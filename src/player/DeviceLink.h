#pragma once

#include "core/native/ExtLib.h"

namespace orvelin {

struct CoreContext;

/// What the player shell wants of a device: its remote control's keys, and a screen that stays on
/// during playback. Without a native extension it does nothing.
class DeviceLink final
{
public:
    explicit DeviceLink(const CoreContext &core);

    void onIdleKeepAwake() { keepScreenOn(true); }
    void onIdleNormal() { keepScreenOn(false); }

    /// Turns the remote control's keys into key events of the stage.
    void onAneStatus(const StatusEvent &event) const;
    /// For the desktop extension, which reports that the main window has been closed.
    void onWinAneStatus(const StatusEvent &event) const;

private:
    void keepScreenOn(bool on);

    const CoreContext &m_core;
    ExtLib m_extlib;
    bool m_isIdleAwake = false;
};

} // namespace orvelin
