/*
 * Builds a request from a programme item, packs click, language and playback flags into one word,
 * and works out the second at which a load begins.
 */
#include "player/PlayRequestVO.h"

#include <bit>
#include <cmath>

namespace orvelin {

using namespace GlobalConsts;

namespace {

// The mask gives both place and width. With mask 0x30 the shift is 4, so 2 is stored as 0x20,
// while 5 is too wide and keeps only its low bits, 0x10.
void writeField(quint32 &word, quint32 mask, quint32 value)
{
    word = (word & ~mask) | ((value << std::countr_zero(mask)) & mask);
}

} // namespace

PlayRequestVO::PlayRequestVO(const PlayingItemVO &item)
    : plItem(item.copyItem())
    , itemStartPos(item.baseStartPos)
    , itemDuration(item.duration)
    , nextItemStartPos(itemStartPos + itemDuration)
    , itemStartTimeOffset(item.bmOffset)
    , requestLive(item.requestLive_)
{}

void PlayRequestVO::setClickType_(quint32 clickType)
{
    writeField(miscPars, MISCPARS_CLICKTYPE_FIELD_MASK, clickType);
}

void PlayRequestVO::setLangNdx(int audioLanguageIndex)
{
    writeField(miscPars, MISCPARS_LANGNDX_FIELD_MASK, audioLanguageIndex);
}

void PlayRequestVO::setOtherFlags(bool newerRuntime, bool jumpedBack, int fastPlayMode)
{
    writeField(miscPars, MISCPARS_FLAG_NEWER_FPV, newerRuntime);
    writeField(miscPars, MISCPARS_FLAG_JUMP_BACK, jumpedBack);
    writeField(miscPars, MISCPARS_FASTPLAY_FIELD_MASK, fastPlayMode);
}

int PlayRequestVO::requestedSecond() const
{
    // Adding 0.5 before the floor rounds to the nearest second: 99.4 gives 99, and 99.5 gives 100.
    return Value(std::floor(plItem.reqStartPos + itemStartTimeOffset + 0.5)).toInt();
}

int PlayRequestVO::startSecond() const
{
    return requestLive ? QIV_REQ_START_SEQ_FOR_LIVE_ : requestedSecond();
}

} // namespace orvelin
