/*
 * Paints icon glyphs as filled vector paths instead of text. Both a direct paint() and a QIcon
 * from glyph() end in the same drawing routine, which scales one cached outline per name to the
 * size asked for. The engine behind the QIcon adds the choice of colour and the fading of disabled
 * icons.
 */
#include "platform/ui/Icons.h"

#include "platform/base/Literals.h"
#include "platform/ui/Style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace orvelin::Icons {
namespace {

constexpr int kOutlineSize = 96;
constexpr float kDisabledAlpha = 0.35F;

/// Outlines scale to any fraction of a pixel, which hinted text does not.
const QPainterPath &outline(const QString &name)
{
    static QHash<QString, QPainterPath> outlines;
    // The reference points into the hash, where a later insertion may move the entries, so it is
    // to be used at once and not kept.
    QPainterPath &path = outlines[name];
    // An empty path counts as not yet built, so a name that yields no outline is tried again at
    // each call.
    if (path.isEmpty()) {
        QFont font(u"Material Icons"_s);
        font.setPixelSize(kOutlineSize);
        font.setHintingPreference(QFont::PreferNoHinting);
        // The font turns a name into its glyph as a ligature.
        path.addText(0, kOutlineSize, font, name);
        // With the default odd-even rule, contours that overlap would cut holes into each other.
        path.setFillRule(Qt::WindingFill);
    }
    return path;
}

class GlyphEngine final : public QIconEngine
{
public:
    GlyphEngine(QString name, const QColor &color)
        : m_name(std::move(name))
        , m_color(color)
    {}

    QIconEngine *clone() const override { return new GlyphEngine(m_name, m_color); }
    QString iconName() override { return m_name; }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // An invalid colour means none was chosen, so the painter's pen decides.
        QColor color = m_color.isValid() ? m_color : painter->pen().color();
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * kDisabledAlpha);
        Icons::paint(*painter, rect, m_name, color);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        if (pixmap.isNull())
            return pixmap;
        // A new pixmap has undefined content, which would show around the glyph.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // A fresh painter has a black pen; paint() falls back to this one if the icon has no
        // colour of its own.
        painter.setPen(Style::global().color("color", Qt::white));
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

private:
    QString m_name;
    QColor m_color;
};

} // namespace

void paint(QPainter &painter, const QRectF &rect, QAnyStringView name, const QColor &color)
{
    const qreal side = qMin(rect.width(), rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Translating before scaling keeps the offset in the painter's units. A 40 by 24 rect gives a
    // side of 24, an offset of (8, 0) and a scale of 0.25.
    painter.translate(rect.center() - QPointF(side, side) / 2);
    painter.scale(side / kOutlineSize, side / kOutlineSize);
    painter.fillPath(outline(name.toString()), color);
    painter.restore();
}

QIcon glyph(QAnyStringView name, const QColor &color)
{
    return QIcon(new GlyphEngine(name.toString(), color));
}

} // namespace orvelin::Icons
