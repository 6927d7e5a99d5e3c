// Draws the channel logos that ship with the program: orvelin-logos FOLDER
//
// A file in the folder that this tool has not made is an operator's, and is left alone.

#include "Emblems.h"
#include "platform/base/Literals.h"
#include "platform/ui/Icons.h"
#include "skins/Shapes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

using namespace orvelin;

namespace {

constexpr int kSide = 192;
/// The highlight of a selected logo shows in this clear margin.
constexpr qreal kMargin = 12;
constexpr qreal kRadius = 22;
constexpr qreal kEmblemSide = 100;
constexpr auto kMakerKey = "Software"_L1;
constexpr auto kMaker = "orvelin-logos"_L1;

/// Steps of the golden angle keep the colours of neighbouring channels apart.
QColor colorOf(int index, qreal hueShift, qreal lightness)
{
    const qreal hue = std::fmod(205 + index * 137.508 + hueShift, 360);
    // Yellow and green look lighter than they are, and would drown the white emblem.
    const qreal glare = qMax(0.0, std::cos(qDegreesToRadians(hue - 105)));
    return QColor::fromHslF(float(hue / 360), index % 7 == 6 ? 0.25F : 0.62F,
                            float(lightness - 0.12 * glare));
}

/// A shape on a square of 1 by 1.
QPainterPath motifOf(int index)
{
    QPainterPath path;
    switch (index % 5) {
    case 0:
        path.addEllipse({0.5, 0.5}, 0.41, 0.41);
        break;
    case 1:
        path.addPolygon(QPolygonF({{1, 0}, {1, 1}, {0, 1}}));
        break;
    case 2:
        path.addEllipse({0.5, 1.35}, 0.95, 0.75);
        break;
    case 3:
        path.addPolygon(QPolygonF({{0.5, -0.02}, {1.02, 0.5}, {0.5, 1.02}, {-0.02, 0.5}}));
        break;
    default:
        path.addEllipse({1, 0}, 0.95, 0.95);
        path.addEllipse({1, 0}, 0.5, 0.5);
    }
    return path;
}

QImage drawLogo(int index)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setText(kMakerKey, kMaker);

    const QRectF tile = inset(image.rect(), kMargin);
    const QPainterPath shape = roundedRect(tile, kRadius);
    QLinearGradient ground(tile.topLeft(), tile.bottomRight());
    ground.setStops({{0, colorOf(index, 0, 0.5)}, {1, colorOf(index, 28, 0.33)}});
    const QTransform toTile =
        QTransform::fromTranslate(kMargin, kMargin).scale(tile.width(), tile.height());
    const QRectF emblem = inset(image.rect(), (kSide - kEmblemSide) / 2);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, ground);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillPath(toTile.map(motifOf(index)), withAlpha(Qt::white, 0.11));
    Icons::paint(painter, emblem.translated(0, 3), kEmblems[index], withAlpha(Qt::black, 0.22));
    Icons::paint(painter, emblem, kEmblems[index], Qt::white);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        qCritical("usage: orvelin-logos FOLDER");
        return 2;
    }
    // A build has neither a display nor a session.
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QDir folder(QFile::decodeName(argv[1]));
    const QGuiApplication application(argc, argv);
    folder.mkpath(u"."_s);

    int index = 0;
    for (int id = LogoIds::kFirst; id <= LogoIds::kLast; ++id) {
        if (!LogoIds::hasOwnLogo(id))
            continue;
        const QString file = folder.filePath(u"%1.png"_s.arg(id));
        const bool foreign = QFile::exists(file) && QImageReader(file).text(kMakerKey) != kMaker;
        if (!foreign && !drawLogo(index).save(file)) {
            qCritical("Cannot write %ls", qUtf16Printable(file));
            return 1;
        }
        ++index;
    }
    return 0;
}
