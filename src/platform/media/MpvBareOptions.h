#pragma once

#include "platform/media/MpvOption.h"

namespace orvelin {

/// What the mpv player does besides playing, all of it off: its configuration files, its scripts
/// (controller, statistics, console, downloader hook, automatic profiles), its on-screen display
/// and its key bindings. The benchmarks hand the same to the mpv program, whose own would cost it
/// more than the viewer.
inline constexpr MpvOption kBareOptions[] = {
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"osc", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"osd-level", "0"},
    {"osd-bar", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"sid", "no"},
    {"autoload-files", "no"},
};

} // namespace orvelin
