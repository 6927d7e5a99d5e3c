#pragma once

#include "channels/model/ChannelProfile.h"

#include <QObject>

namespace orvelin {

class ChannelOrder;
class ServiceClient;

/// The account's channel-order profiles, and the saving of the user's order into them.
class ChannelProfiles final : public QObject
{
    Q_OBJECT

public:
    ChannelProfiles(ServiceClient &mainDM, const ChannelOrder &order);

    /// Begins anew with the default profile and then those of the service.
    void reset(int userID, const QList<ChannelProfile> &stored);

    QList<ChannelProfile> &rows() { return m_rows; }
    const QList<ChannelProfile> &rows() const { return m_rows; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }

    /// Makes the profile the current one; null, with no change, when there is no such profile.
    const ChannelProfile *choose(int profileID);

    void saveOrderInto(int profileID);
    /// The new profile joins the rows, as the current one, when the service has accepted it.
    void saveOrderAs(const QString &name);
    QString proposedName() const;

signals:
    void created(int profileID);

private:
    int indexOf(int profileID) const;
    void onCreated(const Value &answer);

    ServiceClient &m_mainDM;
    const ChannelOrder &m_order;
    int m_userID = -1;
    QList<ChannelProfile> m_rows;
    int m_currentIndex = 0;
    QString m_pendingName;
};

} // namespace orvelin
