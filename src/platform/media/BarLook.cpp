/*
 * Turns a kind of control bar into concrete colours and one button size, from which fonts and
 * other measures are derived, and formats playing times as text.
 */
#include "platform/media/BarLook.h"

#include "platform/base/Literals.h"

#include <algorithm>

namespace orvelin {

namespace {

constexpr int kMinFontSize = 11;

struct KindLook
{
    ControlBarKind kind;
    QRgb background;
    QRgb foreground;
    QRgb accent;
    int unit;
};

// One row for each kind. BarLook::of dereferences the search result without testing for the end,
// so a new kind needs a row here.
constexpr KindLook kLooks[] = {
    {ControlBarKind::Desktop, 0xDC15171B, 0xFFF2F2F2, 0xFF4AA3FF, 25},
    {ControlBarKind::DoubleLight, 0xEBF4F6F9, 0xFF2A3340, 0xFF1E78D6, 40},
    {ControlBarKind::DoubleRed, 0xDC15171B, 0xFFF2F2F2, 0xFFE5372F, 40},
    {ControlBarKind::Smartphone, 0xDC15171B, 0xFFF2F2F2, 0xFF4AA3FF, 48},
    {ControlBarKind::Tablet, 0xDC15171B, 0xFFF2F2F2, 0xFF4AA3FF, 44},
};

} // namespace

BarLook BarLook::of(ControlBarKind kind, qreal scale, bool forTelevision, const QColor &tint)
{
    const KindLook &look = *std::ranges::find(kLooks, kind, &KindLook::kind);
    // A television's stage is magnified as a whole already.
    const qreal size = look.unit * scale * (forTelevision ? 0.9 : 1);
    // The size is rounded once, here, and later shares start from the whole number: a Tablet unit
    // of 44 at scale 1 on a television is 39.6, stored as 40.
    return {QColor::fromRgba(look.background), QColor::fromRgba(look.foreground),
            tint.isValid() ? tint : QColor::fromRgba(look.accent), qRound(size)};
}

QColor BarLook::faded(int alpha) const
{
    QColor color = foreground;
    color.setAlpha(alpha);
    return color;
}

QFont BarLook::font(QFont base, bool bold) const
{
    // A unit of 25 gives 9 pixels, raised to 11; a unit of 40 gives 14.
    base.setPixelSize(std::max(share(0.34), kMinFontSize));
    base.setBold(bold);
    return base;
}

QString playTimeText(double seconds)
{
    // Negative times become 0:00 and infinite ones stop at the upper limit, so the conversion to
    // an integer stays in range. Fractions are cut off: 59.9 shows as 0:59.
    const auto whole = qint64(std::clamp(seconds, 0.0, 1e9));
    const auto twoDigits = [](qint64 number) { return u"%1"_s.arg(number, 2, 10, QChar(u'0')); };
    if (whole < 3600)
        return QString::number(whole / 60) + u':' + twoDigits(whole % 60);
    return QString::number(whole / 3600) + u':' + twoDigits(whole / 60 % 60) + u':'
           + twoDigits(whole % 60);
}

} // namespace orvelin
