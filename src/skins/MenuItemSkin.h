#pragma once

#include "platform/ui/Skin.h"

#include <QColor>

#include <array>

namespace orvelin {

/// The layers behind a control-menu item, and the colours of its labels.
class MenuItemSkin final : public Skin
{
public:
    enum Theme { Light, Dark };

    struct Look
    {
        /// Two stops each for the layers shadow, fill, lowlight and highlight, from the back.
        std::array<QColor, 8> entries;
        /// Of the layers; the labels are drawn opaque in their own colours.
        qreal opacity = 1;
        QColor caption;
        QColor hotkey;
        bool highlightStroke = true;
        bool downStrokes = false;
    };

    explicit MenuItemSkin(Theme theme)
        : m_theme(theme)
    {}

    /// The dark skin for "darkTheme", the light one for any other name.
    static const MenuItemSkin &forTheme(const QString &cssName);

    Look look(SkinState state) const;
    void paint(QPainter &painter, const QRectF &rect, const Style &style,
               SkinState state) const override;

private:
    Theme m_theme;
};

inline const MenuItemSkin MenuToggleButtonSkin(MenuItemSkin::Light);
inline const MenuItemSkin MenuToggleButtonSkinDark(MenuItemSkin::Dark);

} // namespace orvelin
