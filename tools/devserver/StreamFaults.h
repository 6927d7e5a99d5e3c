#pragma once

#include "devserver/StreamRequest.h"

#include <chrono>
#include <limits>
#include <optional>
#include <set>

namespace orvelin::devserver {

/// How one stream server misbehaves; StreamServer's functions of the same names describe each.
struct StreamFaults
{
    static constexpr int kAlways = std::numeric_limits<int>::max();

    bool silent = false;
    std::set<RequestKind> silentKinds;
    std::set<RequestKind> blockedKinds;
    std::chrono::milliseconds delay{0};
    int bytesPerSecond = 0;
    int closeAfter = 0;
    int closesLeft = 0;
    std::set<int> corruptSequences;
    std::optional<int> status;
    int statusAfter = 0;
    bool refuseChallenge = false;

    bool silences(RequestKind kind) const { return silent || silentKinds.contains(kind); }
};

} // namespace orvelin::devserver
