/*
 * Compares a typed PIN with the user's and unlocks one channel when they match. A wrong PIN keeps
 * the form open for another try. A match unlocks the channel, then raises the close event and last
 * the unlocked event; giving up raises the close event alone. The flag m_closed lets only the
 * first of these outcomes through.
 */
#include "channels/UnlockChannel.h"

#include "account/ChangePinCode.h"
#include "account/UserInfoVO.h"
#include "channels/ControlChannels.h"
#include "core/AlertDialog.h"
#include "core/PlayerSettingsVO.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"

namespace orvelin {

namespace {

/// By then the guide that asked to play has finished moving the focus about.
constexpr auto kFocusDelay = 500ms;

} // namespace

UnlockChannel::UnlockChannel(const PlayerSettingsVO &playerSettings, const UserInfoVO &userInfo,
                             ControlChannels &channels, int channelID)
    : m_userInfo(userInfo)
    , m_channels(&channels)
    , m_channelID(channelID)
    , m_pin(addField(qtTrId("cu.pin"), KeyboardField::Numbers))
{
    setTitle(qtTrId("cu.title"));
    setShowCloseButton(true);
    resize(300, 140);

    TextInput *tPin = m_pin->input;
    tPin->setPassword(true);
    tPin->setRestrict(u"0-9"_s);
    tPin->setMaxChars(ChangePinCode::kPinLength);
    setKeyboardFontSize(playerSettings.epgFontSize);

    auto *btnUnlock = new Button(qtTrId("cu.btnUnlock"), "blueButton");
    auto *btnClose = new Button(qtTrId("app.btnClose"), "yellowButton");
    for (Button *button : {btnUnlock, btnClose})
        Style::set(button, "fontWeight", u"bold"_s);
    addButtons({btnUnlock, btnClose});
    enableWhenFilled(btnUnlock, {m_pin});

    FocusMap map{
        {btnUnlock, btnClose, btnClose, tPin, tPin},
        {btnClose, {btnUnlock}, {btnUnlock}, tPin, tPin},
    };
    mapField(map, m_pin, {{btnUnlock, btnClose}, {btnUnlock, btnClose}}, {btnClose, btnClose});
    setFocusMap(map);

    connect(btnUnlock, &Button::clicked, this, &UnlockChannel::tryPin);
    connect(btnClose, &Button::clicked, this, &UnlockChannel::giveUp);
    connect(this, &Form::closeRequested, this, &UnlockChannel::giveUp);

    // At once as well, or the first digits of the PIN would choose a channel behind the dialog.
    Focus::showIndicator();
    Focus::set(tPin);
    Timer::singleShot(kFocusDelay, this, [this] { reclaimFocus(); });
}

void UnlockChannel::tryPin()
{
    // The comparison is between texts, so leading zeros count: 0123 is not 123.
    if (m_pin->text().trimmed() != m_userInfo.pinCode()) {
        // The focus moves before the error box opens; afterwards it would be taken away from the
        // box.
        Focus::set(m_pin->input);
        AlertDialog::showError(qtTrId("cu.errorMsg"));
        return;
    }
    // A wrong PIN has returned before this point and so does not use up the single close.
    if (std::exchange(m_closed, true))
        return;
    // The model may have gone while the dialog was open. Otherwise the channel is unlocked before
    // either signal, so that a repeated play request finds it open.
    if (m_channels)
        m_channels->unlockChannel(m_channelID);

    // The opener removes the dialog on the first signal and may delete it at once. The guarded
    // pointer then turns null, and the second signal is not raised on a dead object.
    const QPointer self(this);
    emit unlockChannelClose({.showPanels = false});
    if (self)
        emit unlockChannel();
}

void UnlockChannel::giveUp()
{
    // A second close request, or one after a correct PIN, does nothing.
    if (!std::exchange(m_closed, true))
        emit unlockChannelClose({.showPanels = true});
}

void UnlockChannel::reclaimFocus()
{
    // The user may be on the keypad or on a button by now.
    Stage *stage = Stage::current();
    if (stage && stage->popUps().topMostModal() == this && !Focus::isWithin(this))
        Focus::set(m_pin->input);
}

} // namespace orvelin
