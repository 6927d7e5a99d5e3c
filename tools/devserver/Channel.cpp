/*
 * Supplies the channels that the service can offer: a fixed line-up with varied genres and traits,
 * or a generated one of a chosen size. Both return a new vector by value, so a caller may change
 * its copy freely.
 */
#include "devserver/Channel.h"

#include "platform/base/Literals.h"

#include <algorithm>

namespace orvelin::devserver {

std::vector<Channel> standardLineUp()
{
    using enum Genre;
    using enum Channel::Trait;
    // The ids with a name are the channels that other code can refer to. The last two fields link
    // the two versions of a channel: the plain entry names its HD partner in the first, the HD
    // entry points back in the second, as 6 and 7 do. Both ends have to be changed together.
    return {
        {kPlainChannel, u"Aurelia One"_s, General, Free},
        {kTwoLanguageChannel, u"Aurelia Two"_s, Series, TwoLanguages},
        {kCaptionedChannel, u"Farpoint News"_s, News, Free | Captions},
        {kSdChannel, u"Lantern Cinema"_s, Films, {}, kHdChannel},
        {kHdChannel, u"Lantern Cinema HD"_s, Films, {}, 0, kSdChannel},
        {6, u"Stride Sport"_s, Sport, {}, 7},
        {7, u"Stride Sport HD"_s, Sport, {}, 0, 6},
        {8, u"Pipit Kids"_s, Kids, TwoLanguages},
        {9, u"Wildmere"_s, Nature},
        {10, u"Cadenza"_s, Music, Free},
        {11, u"Hearth & Table"_s, Living},
        {12, u"Gintaro krantas"_s, Lithuanian},
        {kLockedChannel, u"Velvet Hour"_s, Films, Locked},
        {kPreviewChannel, u"Marquee Premiere"_s, Films, Preview},
        {15, u"Northlight"_s, General},
        {16, u"Ledger 24"_s, News},
        {17, u"Boxset Drama"_s, Series},
        {18, u"Полынья ТВ"_s, Russian},
        {19, u"Touchline"_s, Sport},
        {20, u"Little Comet"_s, Kids},
        {21, u"Deep Atlas"_s, Nature, TwoLanguages},
        {22, u"Backbeat"_s, Music},
        {23, u"Wayfarer"_s, Living},
        {24, u"Nemuno vingis"_s, Lithuanian},
        {25, u"Silver Reel"_s, Films},
        {26, u"Harbour TV"_s, General},
        {27, u"Casefile"_s, Series},
        {28, u"Маяк Плюс"_s, Russian},
        {29, u"Summit Outdoor"_s, Sport},
        {30, u"Curio Science"_s, Nature},
        {31, u"Dispatch World"_s, News},
        {kInactiveChannel, u"Stride Extra"_s, Sport, Inactive},
        {33, u"Lantern Classics"_s, Films, Inactive},
        {34, u"Cadenza Live"_s, Music, Inactive},
        {35, u"Pipit Junior"_s, Kids, Inactive},
        {kHiddenChannel, u"Engineering Test"_s, General, Inactive | Hidden},
    };
}

std::vector<Channel> numberedLineUp(int count)
{
    // Counts on Russian being the last genre and on the values running from 0 without gaps.
    constexpr int kGenreCount = int(Genre::Russian) + 1;
    std::vector<Channel> channels;
    // Ids start at 1 and end at kMaxId, however large the count; zero or less gives an empty
    // line-up. The genres repeat in turn, so the id equal to kGenreCount gets genre 0.
    for (int id = 1; id <= std::min(count, Channel::kMaxId); ++id)
        channels.push_back({id, u"Channel %1"_s.arg(id), Genre(id % kGenreCount)});
    return channels;
}

} // namespace orvelin::devserver
