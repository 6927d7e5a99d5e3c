#pragma once

#include <algorithm>
#include <iterator>

namespace orvelin::LogoIds {

inline constexpr int kFirst = 1;
inline constexpr int kLast = 184;
inline constexpr int kGaps[] = {100, 102, 125, 127, 161, 172};
inline constexpr int kCount = kLast - kFirst + 1 - int(std::size(kGaps));

/// Lends its logo to every channel that has none.
inline constexpr int kFallback = 49;

constexpr bool hasOwnLogo(int channelID)
{
    return channelID >= kFirst && channelID <= kLast
           && std::ranges::find(kGaps, channelID) == std::end(kGaps);
}

} // namespace orvelin::LogoIds
