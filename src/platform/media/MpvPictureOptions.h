#pragma once

namespace orvelin {

struct MpvOption
{
    const char *name;
    const char *value;
};

/// How the engine decodes and scales the picture. The benchmarks hand the same to the mpv program,
/// so that they compare the engine with mpv rather than one set of options with another.
inline constexpr MpvOption kPictureOptions[] = {
    // Each further thread delays the first frame and holds back one more when the feed runs dry.
    {"vd-lavc-threads", "2"},
    {"sws-allow-zimg", "no"},
    {"sws-scaler", "bilinear"},
    {"sws-fast", "yes"},
};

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
