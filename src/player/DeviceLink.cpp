/*
 * Translates status events of the native extension into key events of the stage, and asks the
 * extension to keep the screen on or let it go.
 */
#include "player/DeviceLink.h"

#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "platform/ui/Stage.h"

#include <utility>

namespace orvelin {

namespace {

struct RemoteKey
{
    int androidCode;
    Key key;
    /// Keys that cannot be held come as a key-up only.
    bool hasKeyDown;
};

constexpr RemoteKey kRemoteKeys[] = {
    {89, Key::Rewind, true},                               // Rewind
    {88, Key::Rewind, true},                               // Previous
    {90, Key::FastForward, true},                          // Fast forward
    {87, Key::FastForward, true},                          // Next
    {4, Key::Back, false},        {85, Key::Space, false}, // Play/pause
    {0, Key::Space, false},                                // Unidentified
};

} // namespace

DeviceLink::DeviceLink(const CoreContext &core)
    : m_core(core)
    , m_extlib(core.host)
{
    // The handler captures `this`, so the link must stay at its address while events can arrive.
    m_extlib.hookStatusEvent([this](const StatusEvent &event) { onAneStatus(event); });
}

void DeviceLink::keepScreenOn(bool on)
{
    // The wish is noted even without a context. A repeated one ends here, so a failed call is not
    // tried again until the wish changes.
    if (std::exchange(m_isIdleAwake, on) == on || !m_extlib.getContext())
        return;
    if (!m_extlib.setKeepScreenOn(on)) {
        AlertDialog::show(AlertDialog::STYLE_ERROR, qtTrId("lmp.keepScreenOnFailed"),
                          on ? u"onIdleKeepAwake"_s : u"onIdleKeepNormal"_s);
    }
}

void DeviceLink::onAneStatus(const StatusEvent &event) const
{
    bool isNumber = false;
    const int code = event.code.toInt(&isNumber);
    const bool down = event.level == "KD"_L1;
    // A code that is no number would read as 0, which the table maps to Space.
    if (!isNumber || (!down && event.level != "KU"_L1))
        return;
    for (const RemoteKey &remote : kRemoteKeys) {
        // Code 89 raises Rewind for both levels; code 4 raises Back for "KU" and nothing for "KD".
        if (remote.androidCode == code && (remote.hasKeyDown || !down))
            m_core.stage.raiseKey(down ? KeyEvent::Down : KeyEvent::Up, remote.key);
    }
}

void DeviceLink::onWinAneStatus(const StatusEvent &event) const
{
    if (event.level == "SC"_L1 && event.code == "CW"_L1)
        m_core.application.terminatePlayer();
}

} // namespace orvelin
