// Draws the program's icon at the sizes of the desktop's icon theme:
// orvelin-icons PICTURE.svg FOLDER SIZE...
//
// Each size goes to FOLDER/<size>x<size>/apps/ under the picture's name, as the theme lays it out.
// The same picture gives the same bytes: a PNG of Qt's carries neither a time nor a path.

#include "platform/base/Literals.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

using namespace orvelin;

namespace {

QImage draw(QSvgRenderer &picture, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter, QRectF(image.rect()));
    painter.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        qCritical("usage: orvelin-icons PICTURE.svg FOLDER SIZE...");
        return 2;
    }
    const QString source = QFile::decodeName(argv[1]);
    QSvgRenderer picture(source);
    if (!picture.isValid()) {
        qCritical("Cannot read %ls", qUtf16Printable(source));
        return 1;
    }
    const QString name = QFileInfo(source).completeBaseName() + u".png"_s;
    const QDir folder(QFile::decodeName(argv[2]));
    for (int i = 3; i < argc; ++i) {
        bool isNumber = false;
        const int side = QByteArray(argv[i]).toInt(&isNumber);
        if (!isNumber || side < 1) {
            qCritical("Not a size: %s", argv[i]);
            return 2;
        }
        const QString place = u"%1x%1/apps"_s.arg(side);
        const QString file = folder.filePath(place + u'/' + name);
        if (!folder.mkpath(place) || !draw(picture, side).save(file)) {
            qCritical("Cannot write %ls", qUtf16Printable(file));
            return 1;
        }
    }
    return 0;
}
