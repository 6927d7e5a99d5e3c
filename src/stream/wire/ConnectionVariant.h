#pragma once

namespace orvelin {

enum class HeaderLayout { Older, Newer };

/// The points in which the four kinds of connection speak the protocol differently.
struct ConnectionVariant
{
    /// Whether a request names its worker.
    bool hasWorkerField = true;
    HeaderLayout headerLayout = HeaderLayout::Newer;
    /// Otherwise `useHttpHeader` alone chooses between the raw socket and the URL stream.
    bool offersSocketWithHead = true;
    /// Whether an HTTP response head may also end in LF LF.
    bool acceptsBareLineFeeds = true;
    bool hasFastPlayForms = false;
    bool clearsStrictFlagAtLive = true;
    /// Tokens from the resource's own generator rather than from the player's function.
    bool makesOwnTokens = false;
    /// Whether an address with a second ":" falls back to port 80.
    bool needsExactPort = false;
};

inline constexpr ConnectionVariant kMessageDrivenVariant{
    .clearsStrictFlagAtLive = false,
    .makesOwnTokens = true,
    .needsExactPort = true,
};

inline constexpr ConnectionVariant kCallbackDrivenVariant{
    .hasFastPlayForms = true,
};

inline constexpr ConnectionVariant kSingleConnectionVariant{
    .hasWorkerField = false,
    .headerLayout = HeaderLayout::Older,
    .offersSocketWithHead = false,
    .acceptsBareLineFeeds = false,
};

inline constexpr ConnectionVariant kSpeedTestVariant{
    .headerLayout = HeaderLayout::Older,
    .offersSocketWithHead = false,
    .acceptsBareLineFeeds = false,
};

} // namespace orvelin
