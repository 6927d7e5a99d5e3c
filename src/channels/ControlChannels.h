#pragma once

#include "channels/ChannelSelectedEvent.h"
#include "channels/model/ChannelLineUp.h"
#include "channels/model/ChannelLoader.h"
#include "channels/model/ChannelOrder.h"
#include "channels/model/ChannelProfiles.h"
#include "channels/model/ChannelSelection.h"
#include "core/ServiceClient.h"

#include <QPointer>

namespace orvelin {

class PlayerSettingsVO;
class UserInfoVO;

/// The channel model of the logged-in account. The main controller owns it, and every screen that
/// shows channels asks it. Without a line-up, a selection or profiles its getters answer 0, false
/// or empty, and -1 for an id or an index.
class ControlChannels final : public QObject
{
    Q_OBJECT

public:
    explicit ControlChannels(const CoreContext &core, QObject *parent = nullptr);

    // Loading

    /// Loads the profiles and the channels; channelsInitializedEvent() ends it. The settings are
    /// watched, not owned: their `profileID` names the current profile.
    void setParamsAndGetInfo(PlayerSettingsVO &playerSettings, const QString &deviceCaps,
                             const UserInfoVO &userInfo);
    /// Empties the model and ignores the answers that are still due.
    void destroy();

    /// The visible channels in display order.
    const QList<ChannelButton> &channelButtonArray() const { return m_lineUp.channels(); }
    /// The same as an item model, through which a screen may also change() a channel.
    ChannelLineUp &lineUp() { return m_lineUp; }
    const QList<ChannelRecord> &rawChannelArray() const { return m_loader.result().records; }
    int channelActiveGroupCount() const { return m_loader.result().activeGroupCount; }
    int channelVisibleGroupCount() const { return m_loader.result().visibleGroupCount; }
    bool showFullList() const { return m_loader.result().showFullList; }
    /// No start channel is preset for users without an account: they get the first active one.
    int demoChannelID() const { return -1; }

    // Lookups

    /// For an id outside the line-up, an inactive channel with nothing but that id and its logo.
    ChannelButton getChannelButton(int channelID) const;
    int getChannelIndex(int channelID) const { return m_lineUp.indexOf(channelID); }
    int getFirstActiveChannelID() const;
    int getChannelIDfromShortcut(int shortcutNumber) const;
    bool isChannelActive(int channelID) const { return m_lineUp.isActive(channelID); }
    /// One of the `SD_MODE_` values.
    int getChannelSdMode(int channelID) const;

    // Selection and stepping

    /// Null when there is none. Do not keep it: any change of the model may move it.
    const ChannelButton *selectedChannelButton() const { return m_selection.channel(); }
    int selectedChannelButtonIndex() const { return m_selection.index(); }
    /// -1 when there is none.
    int selectedChannelID() const;
    void setSelectedChannelButton(const ChannelButton &button) { m_selection.select(button); }
    void clearSelection() { m_selection.clear(); }
    bool isSelectedChannelActive() const;
    /// The selected channel's group, counted from 1, and its place in the group, counted from 0.
    int selChanGroupNdx() const;
    int selChanNdxInGroup() const;

    /// Selects the neighbouring active channel; clickNextChannelEvent() follows the last step.
    void clickNextChannel(bool backwards = false) { selectNextChannel(backwards); }
    /// `step` is 1, or 10 for a row. Returns 1 when a row step is refused at the top, else 0.
    int selectNextChannel(bool backwards = false, int step = 1, bool startTimer = true);
    /// Set with clickNextChannelEvent(). Steps are ignored until its handler clears it.
    bool clickNextChannelInProgress() const { return m_selection.isStepInProgress(); }
    void setClickNextChannelInProgress(bool on) { m_selection.setStepInProgress(on); }

    // Parental lock

    bool isChannelLocked(int channelID) const { return m_lineUp.isLocked(channelID); }
    /// Until the selection leaves the channel.
    void unlockChannel(int channelID) { m_lineUp.unlock(channelID); }
    void resetLockStateForChannels() { m_lineUp.lockAllAgain(); }

    // Audio languages of the selected channel

    /// At least 1.
    int getSelectedChannelAudioCount() const;
    QStringList getChanAudioLangList() const;
    /// Counted from 0.
    int selectedChannelAudioIndex() const { return m_audioIndex; }
    void setSelectedAudLangNdx(int index) { m_audioIndex = index; }
    /// Takes the player's index, which counts from 1.
    void setSelectedChannelAudioIndex(int playerIndex) { m_audioIndex = playerIndex - 1; }

    // Order and profiles

    void applyChannelsOrder(const QString &order) { m_order.apply(order); }
    /// Puts the channel just before the target and selects it.
    void moveChannel(int channelID, int targetID);
    bool channelsOrderChanged() const { return m_order.isChanged(); }
    void clearUsersChannelsOrder() { m_order.clearUserOrder(); }
    /// Applies the current profile.
    void initializeChannelsOrder();

    /// Orders a guide's rows like the channels; `channelOf` gives a row's channel id.
    template <typename Row, typename ChannelOf>
    QList<Row> initializeNowOnChannelOrder(QList<Row> rows, ChannelOf channelOf) const
    {
        m_order.sortLikeChannels(rows, channelOf);
        return rows;
    }
    ValueList initializeNowOnChannelOrder(const ValueList &rows) const;

    /// Saves the order into the current profile. The default profile cannot be changed, so there
    /// it raises profileNameRequested(), which one of the next two functions answers.
    void saveChannelsOrder();
    void createProfile(const QString &name) { m_profiles.saveOrderAs(name); }
    void cancelNewProfile();

    /// The default profile comes first. The profile strip renames and removes rows in place.
    QList<ChannelProfile> &profilesArray() { return m_profiles.rows(); }
    const QList<ChannelProfile> &profilesArray() const { return m_profiles.rows(); }
    int profileNdx() const { return m_profiles.currentIndex(); }
    void setProfileNdx(int index) { m_profiles.setCurrentIndex(index); }
    /// Of the last profile that this model created.
    int profileID() const { return m_profileID; }
    /// Whether the current profile has changed since the start.
    bool profileIDChanged() const { return m_profileIDChanged; }
    void setProfileIDChanged() { m_profileIDChanged = true; }

signals:
    /// A new line-up is ready; the second follows the first at once.
    void gotChannelInfo();
    void channelsInitializedEvent();
    /// A call has failed. The model has ended the busy state and shown the error box, in every
    /// layout; it keeps what it held.
    void fault(const orvelin::NetError &error);

    /// The order has changed. Screens that change it raise this too.
    void recreateChannelButtons();
    void clickNextChannelEvent(const orvelin::ChannelSelectedEvent &event);

    void profileNameRequested(const QString &proposedName, int userID);
    /// The user would not name a new profile, and the default order is back.
    void usersChannelsOrderDropped();
    /// A new profile was created; the focus should go back to the top screen.
    void focusEvent();

private:
    void clearLineUp();
    void takeLineUp();
    void onProfileCreated(int profileID);
    int currentProfileID() const;
    int selectedShortcut() const;

    ServiceClient m_mainDM;
    ChannelLineUp m_lineUp;
    ChannelLoader m_loader;
    ChannelOrder m_order{m_lineUp};
    ChannelProfiles m_profiles{m_mainDM, m_order};
    ChannelSelection m_selection{m_lineUp};
    QPointer<PlayerSettingsVO> m_playerSettings;
    int m_audioIndex = 0;
    int m_profileID = 0;
    bool m_profileIDChanged = false;
};

} // namespace orvelin
