#pragma once

#include "platform/ui/Skin.h"

#include <QAnyStringView>

namespace orvelin {

/// The button of a value spinner's arrow. Reads "cornerRadius".
class ArrowButtonSkin final : public Skin
{
public:
    ArrowButtonSkin(qreal disabledOpacity, qreal iconScale)
        : m_disabledOpacity(disabledOpacity)
        , m_iconScale(iconScale)
    {}

    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;

    /// Draws the arrow in the middle, from a picture of "iconSize", in the colour of the pen.
    void paintIcon(QPainter &painter, const QRectF &rect, const Style &style, SkinState state,
                   QAnyStringView glyph) const;

private:
    qreal opacity(SkinState state) const;

    qreal m_disabledOpacity;
    qreal m_iconScale;
};

inline const ArrowButtonSkin SpinnerButtonSkin(0.5, 0.5);
inline const ArrowButtonSkin SpinnerButtonSkinDark(0, 1);

} // namespace orvelin
