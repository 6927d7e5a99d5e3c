/*
 * Runs a chain of service answers: load() asks for the profiles, their arrival asks for the
 * channels, and the arrival of those starts the build. The rows become records at once, the groups
 * are counted over them, and slices then turn the records into buttons until built() is emitted.
 * m_nextRecord carries the place from slice to slice. Both answer handlers do nothing unless
 * load() has set m_listening, which cancel() takes back.
 */
#include "channels/model/ChannelLoader.h"

#include "channels/model/ChannelLineUp.h"
#include "core/CoreContext.h"
#include "core/ServiceClient.h"

#include <algorithm>

namespace orvelin {

namespace {

constexpr qsizetype kSliceSize = 50;
/// With more groups of active channels than these, the lists show no others.
constexpr int kMostGroupsOfAShortList = 4;
constexpr int kDemoGroups = 2;

// Counts the records whose flag is not 0 and rounds up to whole groups: 41 of them give (41 + 9) /
// 10 = 5.
int groupsFor(const QList<ChannelRecord> &records, int ChannelRecord::*flag)
{
    const auto count = std::ranges::count_if(
        records, [](int value) { return value != 0; }, flag);
    return int((count + ChannelLineUp::kGroupSize - 1) / ChannelLineUp::kGroupSize);
}

} // namespace

ChannelLoader::ChannelLoader(const CoreContext &core, ServiceClient &mainDM)
    : m_core(core)
    , m_mainDM(mainDM)
{
    mainDM.onLoaded(MainDM::OPN_getProfiles, this, &ChannelLoader::onProfiles);
    mainDM.onLoaded(MainDM::OPN_getChannelInfo, this, &ChannelLoader::onChannelInfo);
}

void ChannelLoader::load(const Request &request)
{
    m_request = request;
    m_listening = true;
    m_mainDM->getProfiles(request.userID, request.deviceCaps, request.playerVersion,
                          m_core.agent.number);
}

void ChannelLoader::cancel()
{
    m_listening = false;
    m_nextSlice.stop();
    m_result = {};
}

void ChannelLoader::onProfiles(const Value &rows)
{
    if (!m_listening)
        return;
    m_mainDM->getChannelInfo(m_request.userID, m_request.deviceCaps, m_request.playerVersion,
                             m_core.agent.number);
    m_profiles.clear();
    for (const Value &row : rows.toList())
        m_profiles.append(ChannelProfile::fromRow(row));
}

void ChannelLoader::onChannelInfo(const Value &rows)
{
    if (!m_listening)
        return;
    // A slice of an earlier build may still be due and would go on over the new records.
    m_nextSlice.stop();
    m_nextRecord = 0;
    m_result = {.profiles = m_profiles};
    for (const Value &row : rows.toList())
        m_result.records.append(ChannelRecord::fromRow(row));
    countGroups();

    emit building();
    // Whoever goes on with the start-up hides it.
    m_core.busy.showGlobalSplash(
        {.msgKey = qtTrId("loading.splashMessage.wait"), .showSpinner = false});
    buildSlice();
}

void ChannelLoader::countGroups()
{
    m_result.activeGroupCount = groupsFor(m_result.records, &ChannelRecord::active);
    // 40 active channels make 4 groups and a short list, 41 make 5 and the full one.
    m_result.showFullList = m_result.activeGroupCount > kMostGroupsOfAShortList;
    m_result.visibleGroupCount = m_result.showFullList
                                     ? m_result.activeGroupCount
                                     : groupsFor(m_result.records, &ChannelRecord::visible);
}

void ChannelLoader::buildSlice()
{
    const qsizetype end = std::min(m_nextRecord + kSliceSize, m_result.records.size());
    for (; m_nextRecord < end; ++m_nextRecord) {
        const ChannelRecord &record = m_result.records.at(m_nextRecord);
        if (record.groupNum > 0 && record.isVisible())
            m_result.channels.append(record.toButton());
    }
    // 120 records are done in slices that end at 50, 100 and 120. An empty answer passes straight
    // on to built().
    if (end < m_result.records.size()) {
        m_nextSlice.start();
        return;
    }
    cutDemoLineUp();
    emit built();
}

void ChannelLoader::cutDemoLineUp()
{
    if (m_request.hasAccount || !m_core.agent.cutsDemoLineUp
        || m_result.activeGroupCount != kDemoGroups) {
        return;
    }
    QList<ChannelButton> &channels = m_result.channels;
    const auto beyond = [](const ChannelButton &channel) { return channel.groupID > kDemoGroups; };
    // Cuts at the first channel of a later group, and everything behind it goes as well, whatever
    // its group. With no such channel the size stays the same.
    channels.resize(std::ranges::find_if(channels, beyond) - channels.begin());
}

} // namespace orvelin
