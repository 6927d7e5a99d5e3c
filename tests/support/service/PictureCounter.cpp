/*
 * Reads the channel and playing time that are drawn as light and dark cells in a strip near the
 * top of the picture. readCounter() first settles where the picture lies, then samples one pixel
 * for each cell and decodes three fields; if one of them is unreadable, there is no result.
 */
#include "support/service/PictureCounter.h"

#include "devserver/Clips.h"

#include <cstdlib>

namespace orvelin::test {
namespace {

// The strip has four fields of 16 cells: a lit cell, a dark one, twelve bits and two dark ones.
enum Field { kChannelField = 0, kMinuteField = 2, kSecondField = 3 };
constexpr int kCellsPerField = 16;
constexpr int kCells = 4 * kCellsPerField;
constexpr int kFirstBit = 2;
constexpr int kBits = 12;
constexpr double kStripMiddle = 4.0 / devserver::Clips::kHeight;
constexpr int kMinContrast = 24;

std::optional<int> readField(const QImage &image, const QRect &picture, Field field)
{
    const auto brightness = [&](int cell) {
        // The half aims at the middle of a cell: at a width of 1280 each of the 64 cells spans 20
        // pixels, so the minute field's first is sampled at 650.
        const QPoint point(
            picture.left() + int((field * kCellsPerField + cell + 0.5) * picture.width() / kCells),
            picture.top() + int(kStripMiddle * picture.height()));
        return image.valid(point) ? qGray(image.pixel(point)) : -1;
    };
    const int lit = brightness(0);
    const int dark = brightness(1);
    if (dark < 0 || lit - dark < kMinContrast)
        return std::nullopt;

    int value = 0;
    // With lit 200 and dark 40 the tolerance is 40: 160 to 240 reads as lit, 0 to 80 as dark, and
    // a value between rejects the field.
    const int tolerance = (lit - dark) / 4;
    for (int cell = kFirstBit; cell < kCellsPerField; ++cell) {
        const bool isBit = cell < kFirstBit + kBits;
        const bool isLit = isBit && std::abs(brightness(cell) - lit) <= tolerance;
        if (!isLit && std::abs(brightness(cell) - dark) > tolerance)
            return std::nullopt;
        // Highest bit first: 1, 0, 1 gives 1, 2, 5.
        if (isBit)
            value = 2 * value + isLit;
    }
    return value;
}

} // namespace

std::optional<PictureCounter> readCounter(const QImage &image, QRect picture)
{
    if (picture.isNull()) {
        const QSize size = QSize(devserver::Clips::kWidth, devserver::Clips::kHeight)
                               .scaled(image.size(), Qt::KeepAspectRatio);
        picture = {QPoint(image.width() - size.width(), image.height() - size.height()) / 2, size};
    }
    const auto channel = readField(image, picture, kChannelField);
    const auto minute = readField(image, picture, kMinuteField);
    const auto second = readField(image, picture, kSecondField);
    if (!channel || !minute || !second)
        return std::nullopt;
    return PictureCounter{*channel, *minute * 60 + *second};
}

void PrintTo(const PictureCounter &counter, std::ostream *out)
{
    *out << "channel " << counter.channelId << ", second " << counter.second;
}

} // namespace orvelin::test
