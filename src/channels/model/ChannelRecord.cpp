/*
 * Converts a service row in two stages: fromRow() reads the columns into a plain record, and
 * toButton() turns that into a ChannelButton for the line-up. ChannelLoader keeps every record for
 * its counts, but makes buttons only of visible ones with a group above 0.
 */
#include "channels/model/ChannelRecord.h"

#include "logos/ChannelLogos.h"
#include "platform/base/Literals.h"

#include <QRegularExpression>

#include <algorithm>

namespace orvelin {

namespace {

/// Keeps the service's order numbers, times ten, within an int.
constexpr int kLargestOrderNum = 100'000'000;

// "First (lt); Second (en)" gives LT and EN. A text without parentheses gives an empty list.
QStringList languageCodes(const QString &audioInfo)
{
    static const QRegularExpression inParentheses(uR"(\(([^)]*)\))"_s);
    QStringList codes;
    for (const QRegularExpressionMatch &match : inParentheses.globalMatch(audioInfo))
        codes.append(match.captured(1).toUpper());
    return codes;
}

} // namespace

ChannelRecord ChannelRecord::fromRow(const Value &row)
{
    return {
        .channelID = row[u"CHANNEL_ID"_s].toInt(),
        .label = row[u"CHANNEL_LABEL"_s].toString(),
        .lockStatus = row[u"IS_LOCKED"_s].toInt(),
        .visible = row[u"VISIBLE"_s].toInt(),
        .active = row[u"ACTIVE"_s].toInt(),
        .isPreview = row[u"IS_PREVIEW"_s].toInt() == 1,
        .isDemo = row[u"IS_DEMO"_s].toInt() == 1,
        .isDemoReg = row[u"IS_DEMO_REG"_s].toInt() == 1,
        .audioInfo = row[u"AUDIO_INFO_2"_s].toString(),
        .orderNum = std::clamp(row[u"ORDER_NUM"_s].toInt(), -kLargestOrderNum, kLargestOrderNum),
        .groupNum = row[u"GROUP_NUM"_s].toInt(),
        .upChannelID = row[u"UP_CHANNEL_ID"_s].toInt(),
        .dnChannelID = row[u"DN_CHANNEL_ID"_s].toInt(),
    };
}

ChannelButton ChannelRecord::toButton() const
{
    ChannelButton button = ChannelLogos::createButton(channelID);
    button.buttonSkin = button.enabledSkinHiRes;
    button.channelName = label;
    button.channelLockStatus = lockStatus;
    button.isActive = isActive();
    button.channelEnabled = isActive();
    button.isPreview = isPreview;
    button.isDemo = isDemo;
    button.isDemoReg = isDemoReg;
    button.chanAudioInfo = audioInfo;
    button.chanAudioList = languageCodes(audioInfo);
    // At the limit set by fromRow() this is 1,000,000,000, still below the 2,147,483,647 that a
    // 32-bit int holds.
    button.orderNumber = orderNum * 10;
    // The service's group stands until sortAndRenumber() replaces it with that of the row;
    // ChannelLoader::cutDemoLineUp() reads it before that.
    button.groupID = groupNum;
    button.upChannelID = upChannelID;
    button.dnChannelID = dnChannelID;
    return button;
}

} // namespace orvelin
