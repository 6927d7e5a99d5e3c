/*
 * Joins a loader, a line-up, an order, the profiles and a selection into one channel model. A load
 * empties the line-up when building starts and fills it again from the finished result, and only
 * then do the ready signals go out. Lookups by id search the line-up, while those on the selection
 * go through a pointer that may be null. Changes of order act on the line-up itself; the functions
 * that apply or drop a whole order announce it, but moveChannel() emits nothing.
 */
#include "channels/ControlChannels.h"

#include "account/UserInfoVO.h"
#include "channels/ChannelsTrace.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "logos/ChannelLogos.h"

namespace orvelin {

ControlChannels::ControlChannels(const CoreContext &core, QObject *parent)
    : QObject(parent)
    , m_mainDM(core)
    , m_loader(core, m_mainDM)
{
    // Serves the profile calls as well as the load, because both helpers are given this one
    // client.
    m_mainDM.setFaultHandler([this, &core](const NetError &error) {
        qCInfo(lcChannels) << "Loading the channels failed";
        ServiceClient::reportFault(core, u"2"_s);
        emit fault(error);
    });
    connect(&m_loader, &ChannelLoader::building, this, &ControlChannels::clearLineUp);
    connect(&m_loader, &ChannelLoader::built, this, &ControlChannels::takeLineUp);
    connect(&m_profiles, &ChannelProfiles::created, this, &ControlChannels::onProfileCreated);
    connect(&m_selection, &ChannelSelection::settled, this,
            &ControlChannels::clickNextChannelEvent);
}

void ControlChannels::setParamsAndGetInfo(PlayerSettingsVO &playerSettings,
                                          const QString &deviceCaps, const UserInfoVO &userInfo)
{
    m_playerSettings = &playerSettings;
    // initializeChannelsOrder() applies whatever user order is set when it finds no profile, so
    // one from an earlier load is dropped here.
    m_order.setUserOrder({});
    m_loader.load({.userID = userInfo.userID,
                   .deviceCaps = deviceCaps,
                   .playerVersion = playerSettings.plrVersion,
                   .hasAccount = userInfo.isRegistered() || userInfo.isSubscribed()});
}

void ControlChannels::destroy()
{
    // Cancelling comes first, so that a late result cannot refill the line-up that is about to be
    // emptied.
    m_loader.cancel();
    clearLineUp();
}

// Returns a copy, which stays usable when the line-up changes.
ChannelButton ControlChannels::getChannelButton(int channelID) const
{
    const ChannelButton *listed = m_lineUp.find(channelID);
    return listed ? *listed : ChannelLogos::createButton(channelID);
}

// Goes by display order, so the answer can change when channels are moved.
int ControlChannels::getFirstActiveChannelID() const
{
    const auto found = std::ranges::find_if(channelButtonArray(), &ChannelButton::isActive);
    return found != channelButtonArray().end() ? found->channelID : -1;
}

int ControlChannels::getChannelIDfromShortcut(int shortcutNumber) const
{
    const auto found =
        std::ranges::find(channelButtonArray(), shortcutNumber, &ChannelButton::shortcutNumber);
    return found != channelButtonArray().end() ? found->channelID : -1;
}

// The up link wins when both links are set. A channel outside the line-up gets the same mode as
// one with neither.
int ControlChannels::getChannelSdMode(int channelID) const
{
    const ChannelButton *channel = m_lineUp.find(channelID);
    if (channel && channel->upChannelID > 0)
        return GlobalConsts::SD_MODE_1_NDX;
    if (channel && channel->dnChannelID > 0)
        return GlobalConsts::SD_MODE_2_NDX;
    return GlobalConsts::SD_MODE_SDHD_NDX;
}

int ControlChannels::selectedChannelID() const
{
    const ChannelButton *selected = selectedChannelButton();
    return selected ? selected->channelID : -1;
}

bool ControlChannels::isSelectedChannelActive() const
{
    return selectedChannelButton() && selectedChannelButton()->isActive;
}

// A shortcut number is the group followed by one digit for the place in it.
int ControlChannels::selChanGroupNdx() const
{
    // Shortcut 37 gives group 3 here and place 7 in selChanNdxInGroup(). Without a selection the
    // shortcut counts as 0, and both answer 0.
    return selectedShortcut() / ChannelLineUp::kGroupSize;
}

int ControlChannels::selChanNdxInGroup() const
{
    // A remainder takes the sign of the shortcut: -1 would give place -1, and qAbs() makes it 1.
    return qAbs(selectedShortcut() % ChannelLineUp::kGroupSize);
}

int ControlChannels::selectNextChannel(bool backwards, int step, bool startTimer)
{
    // The direction becomes the sign: a row step backwards is passed on as -10.
    return m_selection.step(backwards ? -step : step, startTimer) ? 1 : 0;
}

int ControlChannels::getSelectedChannelAudioCount() const
{
    return std::max(1, int(getChanAudioLangList().size()));
}

QStringList ControlChannels::getChanAudioLangList() const
{
    const ChannelButton *selected = selectedChannelButton();
    // Splitting an empty text would give a list with one empty entry, not an empty list.
    if (!selected || selected->chanAudioInfo.isEmpty())
        return {};
    // Empty parts are kept, so "a;b;" counts as three languages.
    return selected->chanAudioInfo.split(u';');
}

void ControlChannels::moveChannel(int channelID, int targetID)
{
    // The button is looked up after the move, so the selection gets the values that the channel
    // has in its new place. A refused move leaves the selection alone.
    if (m_order.move(channelID, targetID))
        m_selection.select(getChannelButton(channelID));
}

// The order of a chosen profile replaces the user order even when it is empty. In that case
// nothing is applied, no signal goes out and the line-up stays as it stands.
void ControlChannels::initializeChannelsOrder()
{
    if (const ChannelProfile *profile = m_profiles.choose(currentProfileID()))
        m_order.setUserOrder(profile->channelsOrder);
    if (m_order.userOrder().isEmpty())
        return;
    m_order.apply(m_order.userOrder());
    emit recreateChannelButtons();
}

ValueList ControlChannels::initializeNowOnChannelOrder(const ValueList &rows) const
{
    return initializeNowOnChannelOrder(
        rows, [](const Value &row) { return row[u"CHANNEL_ID"_s].toInt(); });
}

void ControlChannels::saveChannelsOrder()
{
    m_order.markSaved();
    if (currentProfileID() > ChannelProfile::kDefaultID)
        m_profiles.saveOrderInto(currentProfileID());
    else
        emit profileNameRequested(m_profiles.proposedName(), m_loader.request().userID);
}

void ControlChannels::cancelNewProfile()
{
    // The order is dropped before either signal, so that a screen rebuilding on the first one
    // already reads the default order.
    clearUsersChannelsOrder();
    emit recreateChannelButtons();
    emit usersChannelsOrderDropped();
}

void ControlChannels::clearLineUp()
{
    // The selection goes first, while the channels that it refers to are still in the line-up.
    m_selection.clear();
    m_lineUp.setChannels({});
}

void ControlChannels::takeLineUp()
{
    m_lineUp.setChannels(m_loader.result().channels);
    qCInfo(lcChannels) << "A line-up of" << m_loader.result().channels.size() << "channels and"
                       << m_loader.result().profiles.size() << "profiles";
    // The order works on the line-up, so it begins only once the channels are in place. The
    // signals come last, when listeners can ask for channels and profiles alike.
    m_order.begin();
    m_profiles.reset(m_loader.request().userID, m_loader.result().profiles);
    emit gotChannelInfo();
    emit channelsInitializedEvent();
}

void ControlChannels::onProfileCreated(int profileID)
{
    m_profileID = profileID;
    m_profileIDChanged = true;
    // Makes the new profile the current one. With an id above the default's, the next
    // saveChannelsOrder() then writes into it instead of asking for a name again.
    if (m_playerSettings)
        m_playerSettings->profileID = profileID;
    emit focusEvent();
}

int ControlChannels::currentProfileID() const
{
    return m_playerSettings ? m_playerSettings->profileID : GlobalConsts::VALUE_NOT_SET;
}

int ControlChannels::selectedShortcut() const
{
    return selectedChannelButton() ? selectedChannelButton()->shortcutNumber : 0;
}

} // namespace orvelin
