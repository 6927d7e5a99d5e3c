#pragma once

#include "platform/ui/Skin.h"

#include <QColor>
#include <QMargins>

#include <optional>

namespace orvelin {

/// The background and frame of a text field. Reads "borderVisible", "borderColor" and
/// "borderAlpha"; while it holds the focus, "focusFieldColor" and "focusBorderColor" take over
/// where they are set.
class FieldSkin final : public Skin
{
public:
    /// Follows "cornerRadius", "contentBackgroundColor" and "contentBackgroundAlpha".
    FieldSkin() = default;
    /// Keeps this background and its own corners, whatever the style.
    explicit FieldSkin(QRgb background)
        : m_background(background)
    {}

    static constexpr qreal kDisabledOpacity = 0.5;

    /// What the frame and the paddings leave around the text and the prompt.
    static QMargins textMargins(const Style &style);

    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;

private:
    std::optional<QRgb> m_background;
};

inline const FieldSkin TextInputSkin{};
inline const FieldSkin SpinnerTextInputSkin(0xFFFFFF);
inline const FieldSkin SpinnerTextInputSkinDark(0x0C1016);

} // namespace orvelin
