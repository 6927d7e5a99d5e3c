#pragma once

namespace orvelin {

struct SettingsOptions;

/// The heights of the settings tab's boxes; 0 for one that is missing.
struct BoxHeights
{
    static constexpr int kRowHeight = 22;
    static constexpr int kRowGap = 2;
    static constexpr int kBoxGap = 6;

    /// Whatever the left column leaves of `room` is shared out among its rows.
    static BoxHeights of(const SettingsOptions &options, int middleRows, int room);

    int top = 0;
    int middle = 0;
    int time = 0;
    int language = 0;
    int sideButtons = 0;

    bool operator==(const BoxHeights &) const = default;
};

} // namespace orvelin
