#pragma once

#include "platform/ui/Skin.h"

#include <QColor>

/// The parts of scroll bars and progress bars.
namespace orvelin {

/// The track of a scroll bar without arrows; its thumb is the style's "thumbSkin".
class ScrollTrackSkin final : public Skin
{
public:
    static constexpr QSize kMinimumSize{15, 35};
    /// Of the whole bar, when it is disabled or has nothing to scroll.
    static constexpr qreal kFadedOpacity = 0.3;

    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;
};

class ScrollThumbSkin final : public Skin
{
public:
    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;
};

/// One glyph, in the colour that a global property names.
class GlyphSkin final : public Skin
{
public:
    GlyphSkin(const char *glyph, const char *colorProperty)
        : m_glyph(glyph)
        , m_colorProperty(colorProperty)
    {}

    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;

private:
    const char *m_glyph;
    const char *m_colorProperty;
};

/// The filled part of a progress bar.
class ProgressBarSkin final : public Skin
{
public:
    ProgressBarSkin(QRgb start, QRgb end)
        : m_start(start)
        , m_end(end)
    {}

    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;

private:
    QRgb m_start;
    QRgb m_end;
};

inline const ScrollTrackSkin TrackThumbOnlyVSBSkin{};
inline const ScrollThumbSkin VScrollBarThumbSkin{};
inline const ProgressBarSkin RedGradientProgressBarSkin(0xC22F3E, 0xFF6B6B);
inline const ProgressBarSkin BlueGradientProgressBarSkin(0x1F7AD6, 0x5CC0FF);

} // namespace orvelin
