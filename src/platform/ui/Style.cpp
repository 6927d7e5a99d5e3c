/*
 * Looks up style sheet properties for widgets and puts them to use in two ways. A lookup gathers a
 * widget's overrides and the sheet's declarations for its style name and classes, takes the first
 * hit, and falls back to the declaration `global`. `apply` pushes font and text colours into the
 * widget ahead of painting, while `paintBox` reads its values as it paints. The sheet is one
 * shared object; name and overrides live in dynamic properties of the widget. A Style keeps
 * pointers found in that sheet, so make a new one after `install` rather than hold one across it.
 */
#include "platform/ui/Style.h"

#include "platform/base/Literals.h"
#include "platform/ui/DevicePixels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>

namespace orvelin {
namespace {

constexpr char kNameProperty[] = "styleName";
constexpr char kOverridesProperty[] = "styleOverrides";
constexpr float kDisabledTextAlpha = 0.4F;

constexpr std::pair<QPalette::ColorGroup, const char *> kSelectionColors[] = {
    {QPalette::Active, "focused-text-selection-color"},
    {QPalette::Inactive, "unfocused-text-selection-color"},
};

StyleSheet &sheetInForce()
{
    static StyleSheet sheet;
    return sheet;
}

QVariant globalValue(const QString &property)
{
    const StyleSheet::Declaration *global = Style::sheet().find(u"global"_s);
    return global ? global->value(property) : QVariant();
}

// A string such as "@accentColor" stands for the value of `accentColor` in `global`. Only one step
// is followed: what is found there is returned as it is, even if it starts with "@" too.
QVariant resolved(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return value;
    const QString text = value.toString();
    return text.startsWith(u'@') ? globalValue(text.sliced(1)) : value;
}

// Accepts a colour, a string or a number. "0xFF8800" is read as "#FF8800", and the number 0xFF8800
// gives the same colour, opaque because QColor ignores the alpha bits of a plain QRgb. Anything
// else gives an invalid colour, which callers take as "not set".
QColor toColor(const QVariant &value)
{
    if (value.typeId() == QMetaType::QColor)
        return value.value<QColor>();
    if (value.typeId() == QMetaType::QString)
        return QColor(value.toString().replace("0x"_L1, "#"_L1));
    bool isNumber = false;
    const QRgb rgb = value.toUInt(&isNumber);
    return isNumber ? QColor(rgb) : QColor();
}

QPalette withTextColor(QPalette palette, const QColor &color)
{
    QColor faint = color;
    faint.setAlphaF(color.alphaF() * kDisabledTextAlpha);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, color);
        // The call before this one set the role for every group, so the disabled shade has to
        // follow it.
        palette.setColor(QPalette::Disabled, role, faint);
    }
    palette.setColor(QPalette::PlaceholderText, faint);
    return palette;
}

} // namespace

// Declarations are appended from the most specific to the least: the style name, then the widget's
// class and its base classes in turn. The first one that has a property wins. A null widget gives
// an empty style, which answers from `global` alone.
Style Style::of(const QWidget *widget)
{
    if (!widget)
        return {};
    Style style = named(name(widget));
    style.m_overrides = widget->property(kOverridesProperty).toHash();
    for (const QMetaObject *type = widget->metaObject(); type; type = type->superClass())
        style.append(className(type));
    return style;
}

Style Style::named(QAnyStringView styleName)
{
    Style style;
    // The dot keeps style names apart from class names: "title" looks for ".title".
    if (!styleName.isEmpty())
        style.append(u'.' + styleName.toString());
    return style;
}

Style Style::global()
{
    return {};
}

QVariant Style::value(QAnyStringView property) const
{
    const QString key = property.toString();
    const QVariant own = ownValue(key);
    return own.isValid() ? own : resolved(globalValue(key));
}

qreal Style::number(QAnyStringView property, qreal fallback) const
{
    bool isNumber = false;
    const qreal number = value(property).toDouble(&isNumber);
    return isNumber ? number : fallback;
}

QString Style::text(QAnyStringView property) const
{
    return value(property).toString();
}

QColor Style::color(QAnyStringView property, const QColor &fallback) const
{
    const QColor color = toColor(value(property));
    return color.isValid() ? color : fallback;
}

// The alpha property multiplies the colour's own alpha, the fallback's included: 0.5 on a colour
// of alpha 0.5 gives 0.25. A missing one counts as 1.
QColor Style::color(QAnyStringView property, QAnyStringView alphaProperty,
                    const QColor &fallback) const
{
    QColor result = color(property, fallback);
    result.setAlphaF(result.alphaF() * float(qBound(0.0, number(alphaProperty, 1), 1.0)));
    return result;
}

QList<QColor> Style::colors(QAnyStringView property) const
{
    QList<QColor> colors;
    // An entry that is no colour stays in the list as an invalid one, so positions match those in
    // the sheet.
    for (const QVariant &entry : value(property).toList())
        colors.append(toColor(entry));
    return colors;
}

const Skin *Style::skin(QAnyStringView property) const
{
    return value(property).value<const Skin *>();
}

QFont Style::font() const
{
    return withOwnFont(QApplication::font());
}

QMargins Style::padding() const
{
    return QMarginsF(number("paddingLeft"), number("paddingTop"), number("paddingRight"),
                     number("paddingBottom"))
        .toMargins();
}

namespace {

/// `rect` with its edges moved to the nearest pixels of the painter's device, as Qt places the
/// edges of a widget: where a unit is no whole number of pixels, a box as large as its widget
/// would otherwise leave part of the widget's last pixels uncovered, which an antialiased edge
/// shows as a strip of what lies beneath.
QRectF onWholePixels(const QPainter &painter, const QRectF &rect)
{
    const QTransform toDevice = painter.deviceTransform();
    // Under rotation or shear the edges do not run along pixel rows, so there is nothing to align.
    if (toDevice.type() > QTransform::TxScale)
        return rect;
    return toDevice.inverted().mapRect(QRectF(DevicePixels::covered(toDevice.mapRect(rect))));
}

} // namespace

void Style::paintBox(QPainter &painter, const QRectF &exactRect, const QColor &fill) const
{
    const QRectF rect = onWholePixels(painter, exactRect);
    // At most half the shorter side: a radius of 50 on a box of 100 by 20 becomes 10.
    const qreal radius = qMin(number("cornerRadius"), qMin(rect.width(), rect.height()) / 2);
    const qreal thickness = has("borderColor") ? number("borderThickness", 1) : 0;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    painter.setPen(Qt::NoPen);
    // A valid `fill` replaces the sheet's background together with its alpha.
    painter.setBrush(fill.isValid() ? fill
                                    : color("backgroundColor", "backgroundAlpha", Qt::transparent));
    painter.drawRoundedRect(rect, radius, radius);
    if (thickness > 0) {
        // A pen draws centred on its path. Moved in by half the thickness, the stroke stays inside
        // the box: with radius 10 and thickness 2 the path has radius 9 and the outer edge keeps
        // 10.
        const qreal inset = thickness / 2;
        const qreal innerRadius = qMax(radius - inset, 0.0);
        painter.setRenderHint(QPainter::Antialiasing);
        // A side's own thickness only switches that side on or off; the stroke is
        // `borderThickness` wide everywhere. For a side at 0 the clip is drawn in by the full
        // thickness, which hides its stroke. The fill is already painted and keeps its full size.
        const auto cut = [&](const char *side) {
            return number(side, thickness) > 0 ? 0 : thickness;
        };
        const QMarginsF open(cut("borderThicknessLeft"), cut("borderThicknessTop"),
                             cut("borderThicknessRight"), cut("borderThicknessBottom"));
        if (!open.isNull())
            painter.setClipRect(rect - open, Qt::IntersectClip);
        painter.setBrush(Qt::NoBrush);
        painter.setPen({color("borderColor", "borderAlpha", Qt::transparent), thickness,
                        Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin});
        painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), innerRadius,
                                innerRadius);
    }
    painter.restore();
}

void Style::setName(QWidget *widget, QAnyStringView styleName)
{
    // Has to come before the new name is stored, because it works out from the old name what there
    // is to take back.
    of(widget).withdrawFrom(widget);
    widget->setProperty(kNameProperty, styleName.toString());
    apply(widget);
}

QString Style::name(const QWidget *widget)
{
    return widget->property(kNameProperty).toString();
}

// An invalid value removes the override. The property still holds the old overrides when
// `withdrawFrom` runs, so the font or colour that the removed one gave is found and cleared before
// `apply` sets what remains.
void Style::set(QWidget *widget, QAnyStringView property, const QVariant &value)
{
    QVariantHash overrides = widget->property(kOverridesProperty).toHash();
    if (value.isValid())
        overrides.insert(property.toString(), value);
    else if (overrides.remove(property.toString()))
        of(widget).withdrawFrom(widget);
    widget->setProperty(kOverridesProperty, overrides);
    apply(widget);
}

QString Style::className(const QMetaObject *metaObject)
{
    const QLatin1StringView name(metaObject->className());
    // "orvelin::Stage" becomes "Stage"; without a colon the index is -1 and the whole name stays.
    return name.sliced(name.lastIndexOf(u':') + 1);
}

const StyleSheet &Style::sheet()
{
    return sheetInForce();
}

void Style::install(StyleSheet sheet)
{
    sheetInForce() = std::move(sheet);

    // Here `global` is appended as a declaration of its own, because the font is built from own
    // values alone and would otherwise miss it. This must follow the assignment above, to find the
    // new sheet's entry.
    Style everything;
    everything.append(u"global"_s);
    QApplication::setFont(everything.font());

    QPalette palette = withTextColor(QApplication::palette(), everything.color("color", Qt::white));
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase})
        palette.setColor(role, Qt::transparent);
    palette.setColor(QPalette::Link, everything.color("accentColor", Qt::cyan));
    palette.setColor(QPalette::Highlight, everything.color("selectionColor", Qt::blue));
    palette.setColor(QPalette::HighlightedText, everything.color("color", Qt::white));
    QApplication::setPalette(palette);

    for (QWidget *widget : QApplication::allWidgets())
        apply(widget);
}

void Style::apply(QWidget *widget)
{
    const Style style = of(widget);
    // A default font has an empty resolve mask and each setter adds to it, so a mask that is not
    // zero means the style sets some part of the font. The rest is kept from the widget's present
    // font.
    if (const QFont font = style.withOwnFont({}); font.resolveMask())
        widget->setFont(style.withOwnFont(widget->font()));
    if (const QColor color = style.ownTextColor(); color.isValid()) {
        QPalette palette = withTextColor(widget->palette(), color);
        for (const auto &[group, property] : kSelectionColors) {
            if (style.has(property))
                palette.setColor(group, QPalette::Highlight, style.color(property));
        }

        widget->setPalette(palette);
    }

    // The box of these depends on their state, so they paint it themselves.
    if (!qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QLineEdit *>(widget)
        && (style.has("backgroundColor") || style.has("borderColor") || style.has("borderSkin"))) {
        // With this attribute Qt asks the style for PE_Widget, which SheetStyle answers with the
        // skin or the box.
        widget->setAttribute(Qt::WA_StyledBackground);
    }

    // Sent even if font and palette stayed the same, for widgets that read other properties
    // themselves.
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &change);
}

// A declaration that the sheet lacks is skipped. The order of calls is the order of precedence.
void Style::append(const QString &declaration)
{
    if (const StyleSheet::Declaration *found = sheet().find(declaration))
        m_declarations.append(found);
}

// An empty palette or font makes the widget inherit again. Each is reset only if this style sets
// it, so what was set on the widget by other means stays where the style has no say.
void Style::withdrawFrom(QWidget *widget) const
{
    if (ownTextColor().isValid())
        widget->setPalette({});
    if (withOwnFont({}).resolveMask())
        widget->setFont({});
}

// Leaves `global` out, so that callers can tell a widget's own value from the common one. An "@"
// reference to a missing entry comes back invalid, and `value` then tries `global` for the
// property itself.
QVariant Style::ownValue(const QString &property) const
{
    if (const auto found = m_overrides.constFind(property); found != m_overrides.cend())
        return resolved(*found);
    for (const StyleSheet::Declaration *declaration : m_declarations) {
        if (const auto found = declaration->constFind(property); found != declaration->cend())
            return resolved(*found);
    }
    return {};
}

// `contentColor` goes before `color`. Without either the result is invalid, and `apply` leaves the
// palette to be inherited.
QColor Style::ownTextColor() const
{
    const QVariant content = ownValue(u"contentColor"_s);
    return toColor(content.isValid() ? content : ownValue(u"color"_s));
}

QFont Style::withOwnFont(QFont font) const
{
    if (const QVariant family = ownValue(u"fontFamily"_s); family.isValid())
        font.setFamily(family.toString());
    if (const QVariant size = ownValue(u"fontSize"_s); size.isValid())
        font.setPixelSize(qMax(1, qRound(size.toDouble())));
    if (const QVariant weight = ownValue(u"fontWeight"_s); weight.isValid())
        font.setBold(weight.toString() == "bold"_L1);
    return font;
}

} // namespace orvelin
