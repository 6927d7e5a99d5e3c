#pragma once

#include "platform/media/MpvOption.h"

namespace orvelin {

/// How the engine decodes and scales the picture. The benchmarks hand the same to the mpv program,
/// so that they compare the engine with mpv rather than one set of options with another.
inline constexpr MpvOption kPictureOptions[] = {
    // Each further thread delays the first frame and holds back one more when the feed runs dry.
    {"vd-lavc-threads", "2"},
    {"sws-allow-zimg", "no"},
    {"sws-scaler", "bilinear"},
    {"sws-fast", "yes"},
};

} // namespace orvelin
