/*
 * Supplies the bar's pictures as icons that are drawn from font glyphs when painted. A table gives
 * each asset name a glyph, a short inscription and a direction; a skin may replace the glyph. The
 * lookup packs the result into an icon engine, which paints it at whatever size is asked for.
 */
#include "platform/media/ChromeAssets.h"

#include "platform/base/Literals.h"
#include "platform/ui/Icons.h"

#include <QIconEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>

namespace orvelin {

namespace {

struct Asset
{
    QLatin1String name;
    const char *glyph;
    const char *inscription = "";
    bool mirrored = false;
};

// Jumps forward use the same glyph as jumps back, mirrored. Only names listed here can be skinned
// or looked up.
constexpr Asset kAssets[] = {
    {AssetIDs::JUMP_B_1M_OVER, "replay", "1m"},
    {AssetIDs::JUMP_B_10S_OVER, "replay", "10"},
    {AssetIDs::JUMP_A_30S_OVER, "replay", "30", true},
    {AssetIDs::JUMP_A_3M_OVER, "replay", "3m", true},
    {AssetIDs::PLAY_BUTTON_OVER, "play_arrow"},
    {AssetIDs::PAUSE_BUTTON_OVER, "pause"},
    {AssetIDs::INFO_BUTTON_OVER, "info_outline"},
    {AssetIDs::FORWARD_4_OVER, "fast_forward"},
    {AssetIDs::REWIND_4_OVER, "fast_rewind"},
    {AssetIDs::PLAYER_CONTROLS, "video_label"},
};

class PictureEngine final : public QIconEngine
{
public:
    struct Picture
    {
        QString glyph;
        QString inscription;
        bool mirrored = false;
        bool onDisc = false;
    };

    explicit PictureEngine(Picture picture)
        : m_picture(std::move(picture))
    {}

    // QIcon clones its engine when a shared icon is about to be changed; the copy needs nothing
    // but the picture.
    QIconEngine *clone() const override { return new PictureEngine(m_picture); }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // A pixmap has no caller's pen to take a colour from, so a normal picture comes out white
        // here.
        painter.setPen(Qt::white);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // Drawn in a square of this side around the origin.
        constexpr qreal kSide = 96;
        const QRectF square(-kSide / 2, -kSide / 2, kSide, kSide);
        const QColor color = m_picture.onDisc ? Qt::white : painter->pen().color();
        // The shorter side decides, so the picture stays square and centred. In a rectangle of 48
        // by 60 the scale is 0.5, and the inscription of 24 becomes 12 pixels high.
        const qreal scale = std::min(rect.width(), rect.height()) / kSide;

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(QRectF(rect).center());
        painter->scale(scale, scale);
        if (m_picture.onDisc) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(0, 0, 0, 150));
            painter->drawEllipse(square);
            // Shrinks what follows, glyph and inscription alike, so that both lie within the disc.
            painter->scale(0.78, 0.78);
        }

        QFont font = painter->font();
        font.setPixelSize(24);
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(color);
        painter->drawText(square.translated(0, 4), Qt::AlignCenter, m_picture.inscription);

        // Only after the inscription, which would otherwise be mirrored too and read backwards.
        if (m_picture.mirrored)
            painter->scale(-1, 1);
        Icons::paint(*painter, square, m_picture.glyph, color);
        painter->restore();
    }

private:
    Picture m_picture;
};

} // namespace

void ChromeAssets::loadSkin(const QByteArray &document)
{
    // A document that is not a JSON object yields an empty one and changes nothing. Further skins
    // add to earlier ones: a name given again is replaced, the others stay.
    const QJsonObject skin = QJsonDocument::fromJson(document).object();
    for (const Asset &asset : kAssets) {
        if (const QString glyph = skin.value(asset.name).toString(); !glyph.isEmpty())
            m_skinGlyphs.insert(asset.name, glyph);
    }
}

QIcon ChromeAssets::picture(const QString &name) const
{
    // "playButtonOver_2" is looked up as "playButtonOver" and drawn on a disc, so a skin's glyph
    // for the base name serves both versions.
    const bool large = name.endsWith(AssetIDs::LARGE);
    const QString base = large ? name.chopped(AssetIDs::LARGE.size()) : name;
    const auto *asset =
        std::ranges::find_if(kAssets, [&](const Asset &a) { return a.name == base; });
    if (asset == std::end(kAssets))
        return {};
    // A skin's glyph stands alone, without the table's inscription or mirroring, which belong to
    // the glyph it replaces.
    if (m_skinGlyphs.contains(base))
        return QIcon(new PictureEngine({m_skinGlyphs.value(base), {}, false, large}));
    return QIcon(new PictureEngine(
        {QLatin1String(asset->glyph), QLatin1String(asset->inscription), asset->mirrored, large}));
}

} // namespace orvelin
