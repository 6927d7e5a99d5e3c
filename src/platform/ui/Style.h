#pragma once

#include "platform/ui/StyleSheet.h"

#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QVarLengthArray>

namespace orvelin {

/// The style values of one widget or one style name. A property is looked for among the widget's
/// own values, then under its style name, its class and base classes, and last in "global".
///
/// Any widget follows its style without code of its own:
///  - "color" (or "contentColor", which wins) goes into its palette, and "fontSize" (pixels),
///    "fontWeight" and "fontFamily" into its font; Qt hands both down to its children;
///  - its box is painted beneath it: "backgroundColor", "backgroundAlpha", "borderColor",
///    "borderAlpha", "borderThickness" and "cornerRadius", or else a "borderSkin". A side
///    whose own thickness ("borderThicknessLeft" and so on) is 0 stays open.
///
/// A Style is a short-lived view: make one where it is needed and do not keep it.
class Style final
{
public:
    static Style of(const QWidget *widget);
    /// For painting without a widget, as delegates do. Without the full stop.
    static Style named(QAnyStringView styleName);
    static Style global();

    /// Invalid when not set.
    QVariant value(QAnyStringView property) const;
    bool has(QAnyStringView property) const { return value(property).isValid(); }
    qreal number(QAnyStringView property, qreal fallback = 0) const;
    QString text(QAnyStringView property) const;
    QColor color(QAnyStringView property, const QColor &fallback = {}) const;
    /// Faded by the number under `alphaProperty`, where there is one.
    QColor color(QAnyStringView property, QAnyStringView alphaProperty,
                 const QColor &fallback) const;
    QList<QColor> colors(QAnyStringView property) const;
    const Skin *skin(QAnyStringView property) const;

    QFont font() const;
    /// From "paddingLeft", "paddingTop", "paddingRight" and "paddingBottom".
    QMargins padding() const;
    /// A valid `fill` takes the place of the background. The edges of `rect` fall on whole pixels.
    void paintBox(QPainter &painter, const QRectF &rect, const QColor &fill = {}) const;

    /// Without the full stop; empty for none.
    static void setName(QWidget *widget, QAnyStringView styleName);
    static QString name(const QWidget *widget);

    /// A value for this widget alone; an invalid one takes it back. A colour may be a QColor, a
    /// text or a number 0xRRGGBB.
    static void set(QWidget *widget, QAnyStringView property, const QVariant &value);

    /// The name under which a class is declared: without its namespace.
    static QString className(const QMetaObject *metaObject);

    static const StyleSheet &sheet();
    /// Puts a sheet into force and restyles the widgets that exist.
    static void install(StyleSheet sheet);

    /// Brings a widget's font, palette and box up to date; SheetStyle does so before it first
    /// shows.
    static void apply(QWidget *widget);

private:
    Style() = default;

    void append(const QString &declaration);
    void withdrawFrom(QWidget *widget) const;
    QVariant ownValue(const QString &property) const;
    QColor ownTextColor() const;
    QFont withOwnFont(QFont font) const;

    StyleSheet::Declaration m_overrides;
    QVarLengthArray<const StyleSheet::Declaration *, 6> m_declarations;
};

} // namespace orvelin
