/*
 * Fills a programme record in two independent parts: setBase writes the channel's fields and init
 * the programme's, so an item can be emptied or refilled without losing its channel. Positions and
 * lengths in seconds pass through one clamp on the way in.
 */
#include "player/PlayingItemVO.h"

#include "core/funcs/Dates.h"

#include <algorithm>

namespace orvelin {

namespace {

/// Far beyond any recording, yet small enough for sums of positions never to overflow.
constexpr int kMaxSeconds = 100'000'000;

// The clamp keeps a sum such as baseStartPos + duration within 200,000,000, which fits an int.
int seconds(const Value &value)
{
    return std::clamp(value.toInt(), -kMaxSeconds, kMaxSeconds);
}

} // namespace

void PlayingItemVO::setBase(int channel, int qualityMode, int audioLanguageCount)
{
    channelID = channel;
    sdMode = qualityMode;
    audioCount = audioLanguageCount;
}

void PlayingItemVO::init(const Value &row, bool live)
{
    requestLive_ = live;
    // A null row gives -1, the same id as a newly constructed item.
    itemID = row.isNull() ? -1 : row[PI_ITEM_ID].toInt();
    dateInt = row[PI_EPG_DATE_INT].toInt();
    title = row[PI_TITLE].toString();
    description = row[PI_DESCRIPTION].toString();
    baseFileName = row[PI_BASE_FILE_NAME].toString();
    baseStartPos = seconds(row[PI_BASE_START_POS]);
    duration = seconds(row[PI_DURATION]);
    startTimeStr = row[PI_START_TIME_STR].toString();
    startTime = GlobalFuncs::dateTimeStringToDate(startTimeStr);
    bmOffset = seconds(row[PI_BM_OFFSET]);
    encTaskID = row[PI_ENCODER_TASK_ID].toInt();
    skipContinueCheck = row[PI_SKIP_CONTINUE_CHECK].toBool();

    // The request pair starts out equal to the base pair, so the offset between them is 0 here;
    // the subtraction has to follow both assignments.
    reqFileName = baseFileName;
    reqStartPos = baseStartPos;
    reqStartPosOffsetFromBase = baseStartPos - reqStartPos;
}

} // namespace orvelin
