/*
 * Converts between the service's loosely typed records and typed guide rows. listFrom() filters an
 * answer and passes its records to from(), which reads them field by field; toRecord() goes the
 * other way with a smaller set of fields under the same keys.
 */
#include "guide/GuideRow.h"

#include "core/funcs/Dates.h"
#include "player/LastItems.h"
#include "player/PlayingItemVO.h"

namespace orvelin {

using Item = PlayingItemVO;

GuideRow GuideRow::from(const Value &record)
{
    GuideRow row;
    row.channelID = record[Item::PI_CHANNEL_ID].toInt();
    row.itemID = record[Item::PI_ITEM_ID].toInt();
    row.dateInt = record[Item::PI_EPG_DATE_INT].toInt();
    row.title = record[Item::PI_TITLE].toString();
    row.description = record[Item::PI_DESCRIPTION].toString();
    row.fileName = record[Item::PI_BASE_FILE_NAME].toString();
    row.startOffset = record[Item::PI_BASE_START_POS].toInt();
    row.duration = record[Item::PI_DURATION].toInt();
    row.timeStr = record[Item::PI_START_TIME_STR].toString();
    // Parsed from the text just stored; the text is kept as well, so toRecord() can pass it on
    // unchanged.
    row.start = GlobalFuncs::dateTimeStringToDate(row.timeStr);
    row.encoderTaskID = record[Item::PI_ENCODER_TASK_ID].toInt();
    row.iconNdx = record[u"ICON_NDX"_s].toString();
    row.active = record[u"ACTIVE"_s].toInt() == 1;
    row.tvCode = record[u"TV_CODE"_s].toString();
    row.bmOffset = record[Item::PI_BM_OFFSET].toNumber();
    row.skipContinueCheck = record[Item::PI_SKIP_CONTINUE_CHECK].toBool();
    // A blank id leaves the optional empty, which keeps a row without a bookmark apart from one
    // whose id reads as 0.
    if (const Value id = record[u"BOOKMARK_ID"_s]; !id.toString().trimmed().isEmpty())
        row.bookmarkID = id.toInt();
    row.bmGuid = record[u"BM_GUID"_s].toString();
    row.refUserEmail = record[u"REF_USER_EMAIL"_s].toString();
    row.audLangNdx = record[LastItems::AUD_LANG_NDX_].toInt();
    row.scaleNdx = record[LastItems::SCALE_MODE_NDX].toInt();
    return row;
}

QList<GuideRow> GuideRow::listFrom(const Value &answer)
{
    QList<GuideRow> rows;
    for (const Value &record : answer.toList()) {
        // Entries of another kind are dropped, so the result can be shorter than the answer.
        if (record.isRecord())
            rows.append(from(record));
    }
    return rows;
}

Value GuideRow::toRecord() const
{
    // The channel is not among the keys, so whoever uses the record has to get it from the row.
    return ValueRecord{
        {Item::PI_ITEM_ID, itemID},
        {Item::PI_EPG_DATE_INT, dateInt},
        {Item::PI_TITLE, title},
        {Item::PI_DESCRIPTION, description},
        {Item::PI_BASE_FILE_NAME, fileName},
        {Item::PI_BASE_START_POS, startOffset},
        {Item::PI_DURATION, duration},
        {Item::PI_START_TIME_STR, timeStr},
        {Item::PI_ENCODER_TASK_ID, encoderTaskID},
        {Item::PI_BM_OFFSET, bmOffset},
        {Item::PI_SKIP_CONTINUE_CHECK, skipContinueCheck},
    };
}

int GuideRow::rank() const
{
    // The size test comes first because an empty text has no character to index. "3" gives 3; "",
    // "6" and "12" give 0.
    const bool ranked = iconNdx.size() == 1 && iconNdx[0] >= u'1' && iconNdx[0] <= u'5';
    return ranked ? iconNdx[0].digitValue() : 0;
}

} // namespace orvelin
