#pragma once

#include "platform/ui/Skin.h"

namespace orvelin {

/// The picture of a check box or radio button; it fills the square that it is given.
class ToggleSkin final : public Skin
{
public:
    ToggleSkin(const char *offGlyph, const char *onGlyph, bool hasDisabledPictures = false)
        : m_offGlyph(offGlyph)
        , m_onGlyph(onGlyph)
        , m_hasDisabledPictures(hasDisabledPictures)
    {}

    static constexpr qreal kDisabledOpacity = 0.5;

    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;

private:
    const char *m_offGlyph;
    const char *m_onGlyph;
    bool m_hasDisabledPictures;
};

inline const ToggleSkin CheckBoxSkin("check_box_outline_blank", "check_box");
inline const ToggleSkin RadioButtonSkin("radio_button_unchecked", "radio_button_checked", true);
inline const ToggleSkin MenuCheckBoxSkin("radio_button_unchecked", "check_circle");

} // namespace orvelin
