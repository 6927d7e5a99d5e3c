#pragma once

#include "platform/ui/Skin.h"

#include <QColor>
#include <QPainterPath>

namespace orvelin {

/// A tab with rounded top corners. Reads "cornerRadius" and "borderAlpha".
class TabSkin final : public Skin
{
public:
    struct Colouring
    {
        QRgb base;
        QRgb over;
        QRgb selectedTop;
        QRgb selectedBottom;
        qreal fillAlpha;
        /// Under the pointer and when selected.
        bool blackLabel;
    };

    explicit TabSkin(const Colouring &colouring)
        : m_colouring(colouring)
    {}

    static constexpr qreal kDisabledOpacity = 0.5;

    /// The left, top and right edges; open along the bottom.
    static QPainterPath borderTop(QSizeF size, qreal radius);

    QColor labelColor(SkinState state) const;
    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;

private:
    Colouring m_colouring;
};

inline const TabSkin TabNavSkin({0xD5E2F0, 0xFFFFFF, 0xB1D9FF, 0xB1D9FF, 1, false});
inline const TabSkin TabNavBlueSkin({0x7FB4E6, 0xFFFFFF, 0xB1D9FF, 0xB1D9FF, 1, true});
inline const TabSkin TabNavBlueSkinLight({0xF1F6FC, 0xE5E5E5, 0xB1D9FF, 0xB1D9FF, 1, true});
inline const TabSkin TabNavDarkSkin({0x364256, 0xB5B5B5, 0xBDBDBD, 0x626262, 0.3, false});

} // namespace orvelin
