#pragma once

#include <QImage>
#include <QRect>

#include <optional>
#include <ostream>

namespace orvelin::test {

/// What a frame of the development service says about itself.
struct PictureCounter
{
    int channelId = 0;
    int second = 0; ///< Of the recording, like a guide row's START_OFFSET.

    bool operator==(const PictureCounter &) const = default;
};

/// Reads the strip of cells along the picture's top edge. `picture` is where the whole 16:9 picture
/// lies in `image`, in its pixels; by default it is fitted into the middle. Nothing if the strip is
/// not there or is covered; being evenly dimmed by a pop-up does no harm.
std::optional<PictureCounter> readCounter(const QImage &image, QRect picture = {});

void PrintTo(const PictureCounter &counter, std::ostream *out);

} // namespace orvelin::test
