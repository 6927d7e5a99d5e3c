#pragma once

#include "channels/model/ChannelProfile.h"
#include "channels/model/ChannelRecord.h"
#include "platform/base/Timer.h"

namespace orvelin {

class ServiceClient;
struct CoreContext;

/// Asks the service for the account's profiles and then for its channels, and builds the line-up
/// in slices, with the event loop running in between.
class ChannelLoader final : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        int userID = -1;
        QString deviceCaps{};
        QString playerVersion{};
        /// Registered or subscribed.
        bool hasAccount = false;
    };

    struct Result
    {
        QList<ChannelProfile> profiles{};
        /// All that arrived, also those that give no channel.
        QList<ChannelRecord> records{};
        /// In the order of their arrival.
        QList<ChannelButton> channels{};
        /// Groups of ten, counted over all records.
        int activeGroupCount = 0;
        int visibleGroupCount = 0;
        bool showFullList = false;
    };

    ChannelLoader(const CoreContext &core, ServiceClient &mainDM);

    void load(const Request &request);
    /// Ignores the answers that are still due, and forgets the result.
    void cancel();

    const Request &request() const { return m_request; }
    /// Complete from built() until the next building().
    const Result &result() const { return m_result; }

signals:
    void building();
    void built();

private:
    void onProfiles(const Value &rows);
    void onChannelInfo(const Value &rows);
    void countGroups();
    void buildSlice();
    void cutDemoLineUp();

    const CoreContext &m_core;
    ServiceClient &m_mainDM;
    Request m_request;
    bool m_listening = false;
    QList<ChannelProfile> m_profiles;
    Result m_result;
    qsizetype m_nextRecord = 0;
    Timer m_nextSlice{Timer::SingleShot, 0ms, [this] { buildSlice(); }};
};

} // namespace orvelin
