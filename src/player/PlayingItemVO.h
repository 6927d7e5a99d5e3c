#pragma once

#include "core/GlobalConsts.h"
#include "platform/base/Value.h"

#include <QDateTime>

namespace orvelin {

/// The programme being played: a window of a recording, as a row of the guide describes it.
struct PlayingItemVO
{
    // The keys of guide rows, bookmark rows and resume entries.
    static constexpr auto PI_CHANNEL_ID = "CHANNEL_ID"_L1;
    static constexpr auto PI_ITEM_ID = "ITEM_ID"_L1;
    static constexpr auto PI_EPG_DATE_INT = "EPG_DATE_INT"_L1;
    static constexpr auto PI_TITLE = "TITLE"_L1;
    static constexpr auto PI_DESCRIPTION = "DESCRIPTION"_L1;
    static constexpr auto PI_BASE_FILE_NAME = "FILE_NAME"_L1;
    static constexpr auto PI_BASE_START_POS = "START_OFFSET"_L1;
    static constexpr auto PI_DURATION = "DURATION"_L1;
    static constexpr auto PI_START_TIME_STR = "TIME_STR"_L1;
    static constexpr auto PI_BM_OFFSET = "BM_OFFSET"_L1;
    static constexpr auto PI_ENCODER_TASK_ID = "ENCODER_TASK_ID"_L1;
    static constexpr auto PI_SKIP_CONTINUE_CHECK = "SKIP_CONTINUE_CHECK"_L1;

    /// Sets the channel's part of the item.
    void setBase(int channel, int qualityMode, int audioLanguageCount);
    /// Sets the programme's part from a row with the keys above; a null row empties it.
    void init(const Value &row = {}, bool live = false);
    PlayingItemVO copyItem() const { return *this; }

    bool operator==(const PlayingItemVO &) const = default;

    int channelID = 0;
    /// The guide day as YYYYMMDD.
    int dateInt = 0;
    int itemID = -1;
    QString title;
    QString description;
    /// Requests are built from this pair, while the guide is matched by the base pair below.
    QString reqFileName;
    int reqStartPos = 0;
    /// The recording, "MMDDYY-hhmmss.flv", and the second of it at which the programme starts.
    QString baseFileName;
    int baseStartPos = 0;
    int reqStartPosOffsetFromBase = 0;
    /// Seconds.
    int duration = 0;
    QString startTimeStr;
    bool requestLive_ = false;
    /// A stored position is taken without asking the user.
    bool skipContinueCheck = false;
    /// Seconds into the programme at which to begin.
    int bmOffset = 0;
    int encTaskID = 0;
    /// Invalid for an empty item.
    QDateTime startTime;
    int sdMode = GlobalConsts::SD_MODE_SDHD_NDX;
    int audioCount = 1;
};

} // namespace orvelin
