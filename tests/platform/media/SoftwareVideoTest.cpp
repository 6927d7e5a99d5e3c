#include "platform/base/Literals.h"
#include "platform/media/MediaContainer.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MpvEngine.h"
#include "platform/media/VideoStream.h"
#include "platform/ui/Downscale.h"
#include "support/base/SignalLog.h"
#include "support/base/Wait.h"
#include "support/media/Flv.h"

#include <QBackingStore>
#include <QTimer>
#include <QWindow>

#include <gmock/gmock.h>

#include <thread>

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
/// conversion from YUV; or that share of white, as under a translucent black pop-up.
bool isCheck(QRgb pixel, QPoint inPicture, double share = 1)
{
    const bool white = (inPicture.x() + inPicture.y()) % 2 == 1;
    const int level = white ? int(255 * share) : 0;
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

/// Where the picture lies in its window.
enum class Place {
    /// Inside a margin of background, from a corner that at most ratios is not on a whole pixel.
    Inset,
    /// As wide as the window, as where it fills the screen.
    FullWidth,
    /// Inset, and a pixel narrower than the clip, which an odd width makes it at most ratios.
    OddWidth,
};

/// The checked clip in a window on a red background, at the ratio that QT_SCALE_FACTOR gives the
/// screen; the test's entries run it at the ratios of the program's stages. The picture is given
/// as many units as make the clip's size in device pixels, so that libmpv has nothing to scale.
struct CheckedWindow
{
    explicit CheckedWindow(Place place = Place::Inset)
        : corner(place == Place::FullWidth ? QPoint(0, kCorner.y()) : kCorner)
        , units(unitsFor(place, window.devicePixelRatioF()))
    {
        window.setPalette(kBackground);
        window.setAutoFillBackground(true);
        Downscale::install(&window);
        container->setGeometry(QRect(corner, units));
        window.resize(units + QSize(2 * corner.x(), 2 * corner.y()));
        window.show();
        player.setMedia(flv::fedElement());
        player.media()->netStream()->appendBytes(clip[0] + clip[1]);
    }

    static QSize unitsFor(Place place, qreal ratio)
    {
        const QSize units = (QSizeF(flv::kChecksSize) / ratio).toSize();
        if (place != Place::OddWidth)
            return units;
        // The widest that is narrower than the clip, if the ratio has such a width.
        const int width = qRound((flv::kChecksSize.width() - 1) / ratio);
        return {width, units.height()};
    }

    qreal ratio() const { return window.devicePixelRatioF(); }

    /// The device pixels of the picture, which begins where Qt begins to draw the widget.
    QRect picture() const
    {
        return {widget().topLeft(), flv::kChecksSize.boundedTo(widget().size())};
    }

    /// The device pixels that the widget covers: Qt rounds each of its edges.
    QRect widget() const
    {
        const QRectF exact(QPointF(corner) * ratio(), QSizeF(units) * ratio());
        return {QPoint(qRound(exact.left()), qRound(exact.top())),
                QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1)};
    }

    /// What the window has painted, in the device pixels of its backing store.
    QImage screen() const
    {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return {};
        const auto *painted = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
        return painted ? painted->copy() : QImage();
    }

    /// Describes the first pixel where the picture is not the clip's, pixel for pixel, at this
    /// share of its brightness.
    std::string checksMismatch(const QImage &image, QRect area = {}, double share = 1) const
    {
        if (!image.rect().contains(widget()))
            return "nothing painted yet";
        const QPoint origin = picture().topLeft();
        return firstMismatch(image, area.isNull() ? picture() : area, [&](QRgb pixel, QPoint at) {
            return isCheck(pixel, at - origin, share);
        });
    }

    QWidget window;
    MpvEngine engine{{MpvOptions::Surface::Software, true}};
    MediaContainer *container = new MediaContainer(engine, &window);
    MediaPlayer player{engine};
    const QList<QByteArray> clip = flv::checksClip();
    const QPoint corner;
    const QSize units;
};

/// Checks the picture's pixels and the black and background around them.
void expectExactPicture(const CheckedWindow &tv)
{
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
    const QRect around = widget.adjusted(-1, -1, 1, 1) & screen.rect();
    for (const QRect &beside : QRegion(around) - QRegion(widget))
        EXPECT_EQ(firstMismatch(screen, beside, background), "") << "at " << tv.ratio();
}

TEST(SoftwareVideo, CopiesTheRenderedFrameOntoTheScreenPixelForPixel)
{
    for (const Place place : {Place::Inset, Place::FullWidth}) {
        CheckedWindow tv(place);
        ASSERT_EQ((QSizeF(tv.units) * tv.ratio()).toSize(), flv::kChecksSize) << tv.ratio();
        expectExactPicture(tv);
    }
}

TEST(SoftwareVideo, ShowsAPictureOfOddWidthAsWideAsItIs)
{
    CheckedWindow tv(Place::OddWidth);
    if (tv.widget().width() != flv::kChecksSize.width() - 1)
        GTEST_SKIP() << "At " << tv.ratio() << " no widget is a pixel narrower than the clip";
    // Rendered a column wider, the picture is the clip pixel for pixel, without its last column.
    expectExactPicture(tv);
}

TEST(SoftwareVideo, KeepsTheTranslucentPopUpAboveItRightWhileEitherIsRepainted)
{
    for (const Place place : {Place::Inset, Place::FullWidth}) {
        CheckedWindow tv(place);
        auto *popUp = new QWidget(&tv.window);
        popUp->setGeometry(QRect(tv.corner + QPoint(tv.units.width() / 2, 0), tv.units));
        popUp->setPalette(QColor(0, 0, 0, 128));
        popUp->setAutoFillBackground(true);
        popUp->show();
        // The pop-up's own repaints come between the frames, and cover a part of the picture.
        QTimer repaints;
        QObject::connect(&repaints, &QTimer::timeout, popUp, qOverload<>(&QWidget::update));
        repaints.start(7ms);

        const QRect covered = QRect(popUp->geometry().topLeft() * tv.ratio(), tv.picture().size())
                                  .adjusted(2, 0, 0, 0)
                              & tv.picture();
        const QRect open(tv.picture().topLeft(), QPoint(covered.left() - 3, tv.picture().bottom()));
        const auto right = [&] {
            const QImage screen = tv.screen();
            return tv.checksMismatch(screen, open).empty()
                   && tv.checksMismatch(screen, covered, 128.0 / 255).empty();
        };
        ASSERT_TRUE(test::waitFor(right))
            << "at " << tv.ratio() << ", " << tv.checksMismatch(tv.screen(), covered, 128.0 / 255);
        // The clip's frames go on, and so do the pop-up's repaints.
        for (int frame = 0; frame < 10; ++frame) {
            const test::SignalLog frames(&tv.engine, &MediaEngine::frameShown);
            ASSERT_TRUE(test::waitFor([&] { return frames.count() > 0; }));
            test::runFor(10ms);
            const QImage screen = tv.screen();
            EXPECT_EQ(tv.checksMismatch(screen, open), "") << "at " << tv.ratio();
            EXPECT_EQ(tv.checksMismatch(screen, covered, 128.0 / 255), "") << "at " << tv.ratio();
        }
    }
}

/// A translucent pop-up over the picture's top left quarter, shown and repainted a few times: the
/// picture beneath it is repainted each time, and must still be there, darkened.
void expectPictureBeneathARepaintedPopUp(CheckedWindow &tv)
{
    auto *popUp = new QWidget(&tv.window);
    popUp->setGeometry(QRect(tv.corner, tv.units / 2));
    popUp->setPalette(QColor(0, 0, 0, 128));
    popUp->setAutoFillBackground(true);
    popUp->show();
    for (int repaint = 0; repaint < 3; ++repaint) {
        test::runFor(20ms);
        popUp->update();
    }
    test::runFor(20ms);
    const QRect covered = QRect(tv.picture().topLeft(), tv.picture().size() / 2 - QSize(2, 2));
    EXPECT_EQ(tv.checksMismatch(tv.screen(), covered, 128.0 / 255), "") << "at " << tv.ratio();
}

TEST(SoftwareVideo, KeepsItsLastPictureWhileTheNextStreamComes)
{
    CheckedWindow tv(Place::FullWidth);
    ASSERT_TRUE(test::waitFor([&] { return tv.checksMismatch(tv.screen()).empty(); }));
    tv.player.setMedia(flv::fedElement());
    test::settle();
    expectPictureBeneathARepaintedPopUp(tv);
    const QRect open = tv.picture().adjusted(tv.picture().width() / 2 + 2, 0, 0, 0);
    EXPECT_EQ(tv.checksMismatch(tv.screen(), open), "") << "at " << tv.ratio();
}

TEST(SoftwareVideo, KeepsItsLastPictureWhenTheStreamEndsByItself)
{
    CheckedWindow tv(Place::FullWidth);
    ASSERT_TRUE(test::waitFor([&] { return tv.checksMismatch(tv.screen()).empty(); }));
    test::SignalLog ended(tv.player.media()->netStream(), &VideoStream::ended);
    tv.player.media()->netStream()->finish();
    // The event thread hears nothing for a while, so that libmpv reaches the end, and whatever it
    // does after it, long before the engine hears of it.
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(test::waitFor([&] { return ended.count() > 0; }));
    expectPictureBeneathARepaintedPopUp(tv);
}

TEST(SoftwareVideo, FillsItsPlaceWhenPaintedAtAnotherRatioThanTheScreens)
{
    CheckedWindow tv;
    ASSERT_TRUE(test::waitFor([&] { return tv.checksMismatch(tv.screen()).empty(); }));

    const qreal other = tv.ratio() == 2 ? 3 : 2;
    QImage image(tv.window.size() * other, QImage::Format_RGB32);
    image.setDevicePixelRatio(other);
    tv.window.render(&image);
    const QRect place =
        QRectF(QPointF(tv.corner) * other, QSizeF(tv.units) * other).toAlignedRect();
    EXPECT_EQ(firstMismatch(image, place.adjusted(1, 1, -1, -1),
                            [](QRgb pixel, QPoint) { return !isBackground(pixel); }),
              "")
        << "at " << other;
    EXPECT_TRUE(isBackground(image.pixel(place.topLeft() - QPoint(1, 1))));
    EXPECT_TRUE(isBackground(image.pixel(place.bottomRight() + QPoint(2, 2))));
}

} // namespace
} // namespace orvelin
