#pragma once

#include <QMetaType>
#include <QRectF>

class QPainter;
class QWidget;

namespace orvelin {

class Style;

struct SkinState
{
    enum Phase { Up, Over, Down, Disabled };

    Phase phase = Up;
    bool selected = false;
    bool focused = false;

    /// Enabled, hovered, pressed, checked and focused as the widget now is.
    static SkinState of(const QWidget *widget);

    bool operator==(const SkinState &) const = default;
};

/// A painter that a style sheet binds to controls by `ClassReference("name")`. Skins hold no state:
/// one object serves every control, and outlives the sheet.
class Skin
{
public:
    virtual ~Skin() = default;

    /// Leaves the painter's state as it found it.
    virtual void paint(QPainter &painter, const QRectF &rect, const Style &style,
                       SkinState state) const = 0;
};

} // namespace orvelin

Q_DECLARE_METATYPE(const orvelin::Skin *)
