#pragma once

#include "controls/Form.h"

#include <QPointer>

namespace orvelin {

class ControlChannels;
class PlayerSettingsVO;
class UserInfoVO;

struct UnlockPanelCloseEvent
{
    /// True when the user gave up, so that the opener should show its panels again.
    bool showPanels = false;
};

/// Asks for the parental-lock PIN before a locked channel plays. Its opener removes it on
/// unlockChannelClose(), and still hears unlockChannel() after that.
class UnlockChannel final : public Form
{
    Q_OBJECT

public:
    /// `userInfo` must outlive the dialog; its PIN is read at each attempt.
    UnlockChannel(const PlayerSettingsVO &playerSettings, const UserInfoVO &userInfo,
                  ControlChannels &channels, int channelID);

signals:
    /// Raised once, either way.
    void unlockChannelClose(const orvelin::UnlockPanelCloseEvent &event);
    /// The channel is unlocked, and the play request can be repeated.
    void unlockChannel();

private:
    void tryPin();
    void giveUp();
    void reclaimFocus();

    const UserInfoVO &m_userInfo;
    QPointer<ControlChannels> m_channels;
    int m_channelID;
    KeyboardField *m_pin;
    bool m_closed = false;
};

} // namespace orvelin
