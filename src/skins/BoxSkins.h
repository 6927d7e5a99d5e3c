#pragma once

#include "platform/ui/Skin.h"

namespace orvelin {

/// A plain box in the look of one style name, whatever its owner's style and state.
class NamedBoxSkin final : public Skin
{
public:
    explicit NamedBoxSkin(const char *styleName)
        : m_styleName(styleName)
    {}

    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;

private:
    const char *m_styleName;
};

/// A container's box with the vertical gradient "fillColors" inside its border. Also reads
/// "bottomCornerRadius".
class GradientBorderSkin final : public Skin
{
public:
    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;
};

inline const NamedBoxSkin SelectedTabSkin("EPGNavMainSelectedTab");
inline const GradientBorderSkin SimpleGradientBorder{};

} // namespace orvelin
