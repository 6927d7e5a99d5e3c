#pragma once

#include "platform/ui/Skin.h"

#include <optional>

namespace orvelin {

/// A plain frame as focus indicator: of the control's own size, or a square at its left end.
class FocusFrameSkin final : public Skin
{
public:
    explicit FocusFrameSkin(std::optional<qreal> side = std::nullopt)
        : m_side(side)
    {}

    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;

private:
    std::optional<qreal> m_side;
};

inline const FocusFrameSkin TextInputFocusSkin;
inline const FocusFrameSkin MenuCheckBoxFocusSkin(20);

} // namespace orvelin
