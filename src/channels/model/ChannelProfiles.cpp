/*
 * Holds the profile rows, with the default one put in front, and an index that marks the current
 * row. reset() takes the default order from ChannelOrder, so that order has to be recorded before.
 * Saving sends the user order to the service: an existing row is updated at once, a new one is
 * added only when onCreated() gets its id.
 */
#include "channels/model/ChannelProfiles.h"

#include "channels/model/ChannelOrder.h"
#include "core/ServiceClient.h"

namespace orvelin {

ChannelProfiles::ChannelProfiles(ServiceClient &mainDM, const ChannelOrder &order)
    : m_mainDM(mainDM)
    , m_order(order)
{
    mainDM.onPosted(MainDM::OPN_createProfile, this, &ChannelProfiles::onCreated);
}

void ChannelProfiles::reset(int userID, const QList<ChannelProfile> &stored)
{
    m_userID = userID;
    m_rows = stored;
    m_rows.prepend(
        {ChannelProfile::kDefaultID, userID, qtTrId("co.default"), m_order.defaultOrder()});
    // The index survives a reset while it is in range, so the place is kept rather than the
    // profile.
    if (m_currentIndex >= m_rows.size())
        m_currentIndex = 0;
}

const ChannelProfile *ChannelProfiles::choose(int profileID)
{
    const int index = indexOf(profileID);
    if (index < 0)
        return nullptr;
    m_currentIndex = index;
    return &m_rows.at(index);
}

void ChannelProfiles::saveOrderInto(int profileID)
{
    // Not only on the answer: the row may be applied again before that, and undo the new order.
    if (const int index = indexOf(profileID); index >= 0)
        m_rows[index].channelsOrder = m_order.userOrder();
    // An empty name leaves the profile's name as it is.
    m_mainDM->changeProfile(profileID, m_userID, u""_s, m_order.userOrder());
}

void ChannelProfiles::saveOrderAs(const QString &name)
{
    if (name.isEmpty())
        return;
    m_pendingName = name;
    m_mainDM->createProfile(m_userID, name, m_order.userOrder());
}

QString ChannelProfiles::proposedName() const
{
    // The default row counts too: with two stored profiles the proposal is Profilis-3.
    return u"Profilis-%1"_s.arg(m_rows.size());
}

int ChannelProfiles::indexOf(int profileID) const
{
    const auto found = std::ranges::find(m_rows, profileID, &ChannelProfile::profileID);
    return found != m_rows.end() ? int(found - m_rows.begin()) : -1;
}

void ChannelProfiles::onCreated(const Value &answer)
{
    const int profileID = answer.toInt();
    if (profileID <= 0)
        return;
    // Before the append, the size equals the index of the row to come. Listeners of created() thus
    // find the new profile current already.
    m_currentIndex = int(m_rows.size());
    m_rows.append({profileID, m_userID, m_pendingName, m_order.userOrder()});
    emit created(profileID);
}

} // namespace orvelin
