#pragma once

#include "platform/base/Store.h"
#include "player/PlayRequestVO.h"

#include <QList>

#include <memory>
#include <optional>

namespace orvelin {

/// The resume list: where the user is in the current programme, and where they left earlier ones.
class LastItems final
{
public:
    static constexpr auto kStoreName = "LastItemsSharedObject"_L1;
    static constexpr auto RES_FILE = "res_file"_L1;
    static constexpr auto START_POS = "start_time"_L1;
    static constexpr auto ITEM_DUR = "item_dur"_L1;
    static constexpr auto CURR_POS = "curr_time"_L1;
    static constexpr auto AUD_LANG_NDX_ = "aud_lang_ndx"_L1;
    static constexpr auto SCALE_MODE_NDX = "scale_ndx"_L1;
    /// A programme left this near to either of its ends is not worth resuming.
    static constexpr int PADD_SECONDS = 15;
    static constexpr int MAX_ITEM_COUNT = 50;

    explicit LastItems(std::unique_ptr<Store> store);

    /// Makes the request's programme the current one. Returns the seconds into it at which it could
    /// be resumed, or 0; a request that names its own offset is never resumed.
    double checkItem(const PlayRequestVO &request);
    /// Follows the position, a second of the recording, forwards.
    void trackItem(const PlayRequestVO &request, double position, int audioLangNdx,
                   int scaleModeNdx);

    /// The earlier programmes, oldest first; the current one is not among them.
    int itemsLength() const { return int(m_items.size()); }
    /// Writes an entry into a guide row; below 0 the current one. False when there is none.
    bool setItemForPlay_(int index, ValueRecord &row) const;

    void saveItems_();
    void restoreItems();

private:
    struct Entry
    {
        QString file;
        int start = 0;
        int duration = 0;
        double position = 0;
        int audioLangNdx = 0;
        int scaleModeNdx = 0;
        int channelID = 0;
        int itemID = 0;
        int dateInt = 0;
        QString title;
        QString startTimeStr;

        double watched() const { return position - start; }
        bool isResumable() const;
        bool isOf(const PlayingItemVO &item) const;
        /// The fields that a guide row and the store name alike.
        ValueRecord sharedFields() const;
    };

    void append(const Entry &entry);

    std::unique_ptr<Store> m_store;
    std::optional<Entry> m_current;
    QList<Entry> m_items;
};

} // namespace orvelin
