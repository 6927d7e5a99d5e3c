#include "platform/base/Literals.h"
#include "platform/media/MediaContainer.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MpvEngine.h"
#include "platform/media/VideoStream.h"
#include "platform/ui/Downscale.h"
#include "support/base/Wait.h"
#include "support/media/Flv.h"

#include <QBackingStore>

#include <gmock/gmock.h>

namespace orvelin {
namespace {

namespace flv = test::flv;

/// Where the picture begins in the window, in units; at most ratios not on a whole pixel.
constexpr QPoint kCorner{3, 5};
constexpr QColor kBackground{255, 0, 0};

bool isBackground(QRgb pixel)
{
    return qRed(pixel) > 192 && qGreen(pixel) < 64 && qBlue(pixel) < 64;
}

/// Black or white, as the checked clip has it at this pixel of the picture, give or take the
/// conversion from YUV.
bool isCheck(QRgb pixel, QPoint inPicture)
{
    const bool white = (inPicture.x() + inPicture.y()) % 2 == 1;
    const int level = white ? 255 : 0;
    return qAbs(qRed(pixel) - level) < 24 && qAbs(qGreen(pixel) - level) < 24
           && qAbs(qBlue(pixel) - level) < 24;
}

/// Describes the first pixel in `area` that fails `expected`, or gives an empty text.
template <typename Expectation>
std::string firstMismatch(const QImage &image, const QRect &area, Expectation expected)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!expected(image.pixel(x, y), QPoint(x, y)))
                return QString(u"pixel %1,%2 is #%3"_s)
                    .arg(x)
                    .arg(y)
                    .arg(image.pixel(x, y), 0, 16)
                    .toStdString();
        }
    }
    return {};
}

/// The checked clip in a window on a red background, at the ratio that QT_SCALE_FACTOR gives the
/// screen; the test's entries run it at the ratios of the program's stages. The picture is given
/// as many units as make the clip's size in device pixels, so that libmpv has nothing to scale.
struct CheckedWindow
{
    CheckedWindow()
    {
        window.setPalette(kBackground);
        window.setAutoFillBackground(true);
        Downscale::install(&window);
        container->setGeometry(QRect(kCorner, units));
        window.resize(units + QSize(2 * kCorner.x(), 2 * kCorner.y()));
        window.show();
        player.setMedia(flv::fedElement());
        player.media()->netStream()->appendBytes(clip[0] + clip[1]);
    }

    qreal ratio() const { return window.devicePixelRatioF(); }

    /// The device pixels of the picture, which begins where Qt begins to draw the widget.
    QRect picture() const { return {widget().topLeft(), flv::kChecksSize}; }

    /// The device pixels that the widget covers: Qt rounds each of its edges.
    QRect widget() const
    {
        const QRectF exact(QPointF(kCorner) * ratio(), QSizeF(units) * ratio());
        return {QPoint(qRound(exact.left()), qRound(exact.top())),
                QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1)};
    }

    /// What the window has painted, in the device pixels of its backing store.
    QImage screen() const
    {
        const auto *painted = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
        return painted ? painted->copy() : QImage();
    }

    /// Describes the first pixel where the picture is not the clip's, pixel for pixel.
    std::string checksMismatch(const QImage &image) const
    {
        if (!image.rect().contains(widget()))
            return "nothing painted yet";
        const QPoint origin = picture().topLeft();
        return firstMismatch(image, picture(),
                             [&](QRgb pixel, QPoint at) { return isCheck(pixel, at - origin); });
    }

    QWidget window;
    MpvEngine engine{{MpvOptions::Surface::Software, true}};
    MediaContainer *container = new MediaContainer(engine, &window);
    MediaPlayer player{engine};
    const QList<QByteArray> clip = flv::checksClip();
    const QSize units = (QSizeF(flv::kChecksSize) / window.devicePixelRatioF()).toSize();
};

TEST(SoftwareVideo, CopiesTheRenderedFrameOntoTheScreenPixelForPixel)
{
    CheckedWindow tv;
    ASSERT_EQ((QSizeF(tv.units) * tv.ratio()).toSize(), flv::kChecksSize) << tv.ratio();
    QImage screen;
    const bool shown = test::waitFor([&] {
        screen = tv.screen();
        return tv.checksMismatch(screen).empty();
    });
    ASSERT_TRUE(shown) << "at " << tv.ratio() << ", " << tv.checksMismatch(screen);

    // Where the widget's rounded edges lie a pixel beyond the frame's, that pixel is black; and the
    // widget paints nothing beyond its edges.
    const QRect widget = tv.widget();
    const auto black = [](QRgb pixel, QPoint) { return qGray(pixel) < 24; };
    const auto background = [](QRgb pixel, QPoint) { return isBackground(pixel); };
    for (const QRect &rest : QRegion(widget) - QRegion(tv.picture()))
        EXPECT_EQ(firstMismatch(screen, rest, black), "") << "at " << tv.ratio();
    for (const QRect &beside : QRegion(widget.adjusted(-1, -1, 1, 1)) - QRegion(widget))
        EXPECT_EQ(firstMismatch(screen, beside, background), "") << "at " << tv.ratio();
}

TEST(SoftwareVideo, FillsItsPlaceWhenPaintedAtAnotherRatioThanTheScreens)
{
    CheckedWindow tv;
    ASSERT_TRUE(test::waitFor([&] { return tv.checksMismatch(tv.screen()).empty(); }));

    const qreal other = tv.ratio() == 2 ? 3 : 2;
    QImage image(tv.window.size() * other, QImage::Format_RGB32);
    image.setDevicePixelRatio(other);
    tv.window.render(&image);
    const QRect place = QRectF(QPointF(kCorner) * other, QSizeF(tv.units) * other).toAlignedRect();
    EXPECT_EQ(firstMismatch(image, place.adjusted(1, 1, -1, -1),
                            [](QRgb pixel, QPoint) { return !isBackground(pixel); }),
              "")
        << "at " << other;
    EXPECT_TRUE(isBackground(image.pixel(place.topLeft() - QPoint(1, 1))));
    EXPECT_TRUE(isBackground(image.pixel(place.bottomRight() + QPoint(2, 2))));
}

} // namespace
} // namespace orvelin
