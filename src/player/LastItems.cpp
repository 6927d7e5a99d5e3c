/*
 * Keeps one current programme apart from a list of earlier ones, and moves entries between the
 * two. checkItem() sets the current entry, trackItem() carries its position forwards, and a change
 * of programme files it in the list if it is worth resuming. Positions are seconds of the
 * recording, so the time watched is the position less the start. The whole list goes to the store
 * and back as one flat record.
 */
#include "player/LastItems.h"

#include "core/GlobalConsts.h"
#include "core/stores/Fields.h"

#include <algorithm>

namespace orvelin {

namespace {

using Item = PlayingItemVO;

/// A programme that was left resumes a little earlier, to pick up the thread.
constexpr int kRecapSeconds = 5;

// 0 names no language or mode, and the guides apply only those that are named.
constexpr StoredRange kAudioLanguages{GlobalConsts::AUDIOLANG_1_NDX,
                                      GlobalConsts::AUDIOLANG_NDX_MAX};
constexpr StoredRange kScaleModes{GlobalConsts::SCALE_MODE_4_3_NDX,
                                  GlobalConsts::SCALE_MODE_NDX_MAX};

// A stored value outside the range counts as no choice, so it cannot reach a guide row.
int choiceIn(const StoredRange &range, const Value &stored)
{
    return range.contains(stored) ? stored.toInt() : 0;
}

// Entry 3 keeps its file under "3_res_file".
QString storeKey(qsizetype index, const QString &key)
{
    return QString::number(index) + u'_' + key;
}

} // namespace

// A programme of 3600 seconds can be resumed from 15 up to just under 3585 seconds. One of 30
// seconds or less never can.
bool LastItems::Entry::isResumable() const
{
    return watched() >= PADD_SECONDS && watched() < double(duration) - PADD_SECONDS;
}

// The file alone is not enough, since one recording can hold several programmes.
bool LastItems::Entry::isOf(const PlayingItemVO &item) const
{
    return file == item.baseFileName && start == item.baseStartPos;
}

ValueRecord LastItems::Entry::sharedFields() const
{
    return {{AUD_LANG_NDX_, audioLangNdx},          {SCALE_MODE_NDX, scaleModeNdx},
            {Item::PI_CHANNEL_ID, channelID},       {Item::PI_ITEM_ID, itemID},
            {Item::PI_EPG_DATE_INT, dateInt},       {Item::PI_TITLE, title},
            {Item::PI_START_TIME_STR, startTimeStr}};
}

LastItems::LastItems(std::unique_ptr<Store> store)
    : m_store(std::move(store))
{}

double LastItems::checkItem(const PlayRequestVO &request)
{
    const PlayingItemVO &item = request.plItem;
    // Another programme takes over. The old entry is filed if it is resumable and dropped
    // otherwise; one left at 600 seconds is filed at 595.
    if (m_current && !m_current->isOf(item)) {
        if (m_current->isResumable()) {
            m_current->position -= kRecapSeconds;
            append(*m_current);
        }
        m_current.reset();
    }
    if (!m_current) {
        const auto known =
            std::ranges::find_if(m_items, [&](const Entry &e) { return e.isOf(item); });
        // Taken out of the list, so that a programme is never both current and listed. When it is
        // filed again it becomes the newest.
        if (known != m_items.end())
            m_current = m_items.takeAt(known - m_items.begin());
    }
    // The position stays untouched here, so the offer to resume does not lose the place.
    if (m_current && request.itemStartTimeOffset <= 0 && m_current->isResumable())
        return m_current->watched();

    if (!m_current) {
        m_current = Entry{.file = item.baseFileName,
                          .start = item.baseStartPos,
                          .duration = item.duration,
                          .channelID = item.channelID,
                          .itemID = item.itemID,
                          .dateInt = item.dateInt,
                          .title = item.title,
                          .startTimeStr = item.startTimeStr};
    }
    // Also reached by a known entry that is not resumed: it keeps its other fields and starts
    // afresh. Start 3600 with offset 120 gives 3720.
    m_current->position = item.baseStartPos + request.itemStartTimeOffset;
    return 0;
}

// Does nothing until checkItem() has set a current entry.
void LastItems::trackItem(const PlayRequestVO &request, double position, int audioLangNdx,
                          int scaleModeNdx)
{
    if (!m_current)
        return;
    // The stream has run on into another programme, so the old one is filed first; later calls
    // then follow the new one.
    if (m_current->start != request.plItem.baseStartPos) {
        // A position behind the noted one is ignored, languages and scale mode included: after
        // 700, a report of 650 changes nothing.
        checkItem(request);
    } else if (position >= m_current->position) {
        m_current->duration = request.plItem.duration;
        m_current->position = position;
        m_current->audioLangNdx = audioLangNdx;
        m_current->scaleModeNdx = scaleModeNdx;
    }
}

bool LastItems::setItemForPlay_(int index, ValueRecord &row) const
{
    // The row is left as it was when there is no such entry.
    if (index < 0 ? !m_current : index >= m_items.size())
        return false;
    const Entry &entry = index < 0 ? *m_current : m_items.at(index);
    row.insert(entry.sharedFields());
    row.insert({{Item::PI_BASE_FILE_NAME, entry.file},
                {Item::PI_BASE_START_POS, entry.start},
                {Item::PI_DURATION, entry.duration},
                {Item::PI_BM_OFFSET, 0},
                {u"ACTIVE"_s, 1}});
    return true;
}

void LastItems::append(const Entry &entry)
{
    m_items.append(entry);
    // The oldest entry stands first and is the one to go.
    if (m_items.size() > MAX_ITEM_COUNT)
        m_items.removeFirst();
}

void LastItems::saveItems_()
{
    const bool withCurrent = m_current && m_current->isResumable();
    // The current programme joins the list only for the save, as its last and newest entry, and is
    // taken off again below because it is still playing.
    if (withCurrent)
        append(*m_current);

    ValueRecord entries;
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        const Entry &entry = m_items.at(index);
        ValueRecord fields = entry.sharedFields();
        fields.insert({{RES_FILE, entry.file},
                       {START_POS, entry.start},
                       {ITEM_DUR, entry.duration},
                       {CURR_POS, entry.position}});
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            entries.insert(storeKey(index, field.key()), field.value());
    }
    m_store->save(entries);

    if (withCurrent)
        m_items.removeLast();
}

void LastItems::restoreItems()
{
    const ValueRecord entries = m_store->load();
    for (int index = 0; index < MAX_ITEM_COUNT; ++index) {
        const auto field = [&](const QString &key) { return entries.value(storeKey(index, key)); };
        const Entry entry{.file = field(RES_FILE).toString(),
                          .start = field(START_POS).toInt(),
                          .duration = field(ITEM_DUR).toInt(),
                          .position = field(CURR_POS).toNumber(),
                          .audioLangNdx = choiceIn(kAudioLanguages, field(AUD_LANG_NDX_)),
                          .scaleModeNdx = choiceIn(kScaleModes, field(SCALE_MODE_NDX)),
                          .channelID = field(Item::PI_CHANNEL_ID).toInt(),
                          .itemID = field(Item::PI_ITEM_ID).toInt(),
                          .dateInt = field(Item::PI_EPG_DATE_INT).toInt(),
                          .title = field(Item::PI_TITLE).toString(),
                          .startTimeStr = field(Item::PI_START_TIME_STR).toString()};
        // Saved entries are numbered without gaps, so the first one without a file marks the end.
        if (entry.file.isEmpty())
            break;
        // An entry without a channel is skipped, but those after it are still read.
        if (entry.channelID != 0)
            append(entry);
    }
}

} // namespace orvelin
