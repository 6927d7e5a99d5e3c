#include "platform/base/Literals.h"
#include "platform/media/MediaContainer.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MpvEngine.h"
#include "platform/media/SharedPicture.h"
#include "platform/media/SoftwareVideoWidget.h"
#include "platform/media/VideoStream.h"
#include "platform/ui/DevicePixels.h"
#include "platform/ui/Downscale.h"
#include "support/base/SignalLog.h"
#include "support/base/Tracing.h"
#include "support/base/Wait.h"
#include "support/media/Flv.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <gmock/gmock.h>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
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
    /// Inside the margin, from a corner on a pixel where libmpv's scaler could write a row.
    AlignedInset,
    /// There, and a pixel narrower than the clip.
    AlignedOddWidth,
};

/// libmpv scales straight into rows that begin on a multiple of 32 bytes.
constexpr int kAlignedPixels = 8;
constexpr qsizetype kAlignedBytes = kAlignedPixels * qsizetype(sizeof(QRgb));
/// It writes each row in blocks of up to 128 bytes, past the picture's right edge.
constexpr qsizetype kBlockBytes = 128;

/// The nearest corner, in units, that falls on an aligned pixel at this ratio.
QPoint alignedCorner(qreal ratio)
{
    for (int units = 1; units < 1000; ++units) {
        const qreal pixels = units * ratio;
        if (qAbs(pixels - qRound(pixels)) < 1e-3 && qRound(pixels) % kAlignedPixels == 0)
            return {units, kCorner.y()};
    }
    return kCorner;
}

QPoint cornerFor(Place place, qreal ratio)
{
    switch (place) {
    case Place::FullWidth:
        return {0, kCorner.y()};
    case Place::AlignedInset:
    case Place::AlignedOddWidth:
        return alignedCorner(ratio);
    default:
        return kCorner;
    }
}

/// The tests run again on an X display.
bool onX()
{
    return QGuiApplication::platformName() == u"xcb"_s;
}

/// Why the program cannot share memory with the display server, asked of it as the program asks;
/// empty where it can. Only an X server takes pictures from the program's memory, and only one
/// that has the shared memory extension and runs on this machine; over TCP it refuses them.
std::string whyNoSharedMemory()
{
    if (!onX())
        return "Only an X server shares memory";
    xcb_connection_t *x =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(x, &xcb_shm_id);
    if (!extension || !extension->present)
        return "The X server has no MIT-SHM extension";
    const int file = memfd_create("orvelin-probe", MFD_CLOEXEC);
    if (file < 0)
        return "No memory file to share";
    if (ftruncate(file, 4096) != 0) {
        close(file);
        return "No memory file to share";
    }
    const std::uint32_t segment = xcb_generate_id(x);
    // The connection closes the file.
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> refused(
        xcb_request_check(x, xcb_shm_attach_fd_checked(x, segment, file, 1)), &std::free);
    if (refused)
        return "The X server does not take this program's memory, as over TCP";
    xcb_shm_detach(x, segment);
    xcb_flush(x);
    return {};
}

/// Only an X display that shares memory with the program has a backing store, Qt's own, in memory
/// where libmpv can scale into it.
bool hasStoreForLibmpv()
{
    static const bool has = whyNoSharedMemory().empty();
    return has;
}

/// What the X server shows of the window, in its device pixels; none where it is not on X.
QImage windowPixels(const QWidget &window)
{
    const auto *x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x || !window.windowHandle() || !window.windowHandle()->handle())
        return {};
    xcb_connection_t *connection = x->connection();
    const auto id = xcb_window_t(window.winId());
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!geometry)
        return {};
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0,
                                          geometry->width, geometry->height, ~0u),
                            nullptr),
        &std::free);
    // The display's pixels have four bytes, and its rows no padding beyond.
    const QSize size(geometry->width, geometry->height);
    if (!image || xcb_get_image_data_length(image.get()) != size.width() * size.height() * 4)
        return {};
    return QImage(xcb_get_image_data(image.get()), size.width(), size.height(), size.width() * 4,
                  QImage::Format_RGB32)
        .copy();
}

/// What Qt has painted of the window, which it shows wherever it next brings the window up to date.
QImage storedPixels(const QWidget &window)
{
    const auto *painted = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
    return painted ? painted->copy() : QImage();
}

/// What the window shows: on X what the server has of it, elsewhere what Qt painted.
QImage shownPixels(const QWidget &window)
{
    if (!window.windowHandle() || !window.windowHandle()->isExposed())
        return {};
    return onX() ? windowPixels(window) : storedPixels(window);
}

/// The lines in which the picture says how its frames reach the window.
QStringList pathsTaken(const test::TraceCapture &trace)
{
    return trace.lines().filter(u"The picture of"_s);
}

/// A clip of checks and the size of its picture.
struct CheckedClip
{
    QList<QByteArray> seconds;
    QSize size;
};

CheckedClip checks()
{
    return {flv::checksClip(), flv::kChecksSize};
}

/// The checked clip in a window on a red background, at the ratio that QT_SCALE_FACTOR gives the
/// screen; the test's entries run it at the ratios of the program's stages. The picture is given
/// as many units as make the clip's size in device pixels, so that libmpv has nothing to scale.
struct CheckedWindow
{
    explicit CheckedWindow(Place place = Place::Inset, CheckedClip checked = checks())
        : clip(std::move(checked))
        , corner(cornerFor(place, window.devicePixelRatioF()))
        , units(unitsFor(place, window.devicePixelRatioF(), clip.size))
    {
        window.setPalette(kBackground);
        window.setAutoFillBackground(true);
        Downscale::install(&window);
        container->setGeometry(QRect(corner, units));
        window.resize(windowUnits(place));
        window.show();
        player.setMedia(flv::fedElement());
        player.media()->netStream()->appendBytes(clip.seconds[0] + clip.seconds[1]);
    }

    /// A margin on every side; where the corner is aligned, rows that are so too.
    QSize windowUnits(Place place) const
    {
        QSize size = units + QSize(2 * corner.x(), 2 * corner.y());
        if (place == Place::AlignedInset || place == Place::AlignedOddWidth)
            size.rwidth() = (size.width() + corner.x() - 1) / corner.x() * corner.x();
        return size;
    }

    static QSize unitsFor(Place place, qreal ratio, QSize clip)
    {
        const QSize units = (QSizeF(clip) / ratio).toSize();
        if (place != Place::OddWidth && place != Place::AlignedOddWidth)
            return units;
        // The widest that is narrower than the clip, if the ratio has such a width.
        const int width = qRound((clip.width() - 1) / ratio);
        return {width, units.height()};
    }

    qreal ratio() const { return window.devicePixelRatioF(); }

    /// The device pixels of the picture, which begins where Qt begins to draw the widget.
    QRect picture() const { return {widget().topLeft(), clip.size.boundedTo(widget().size())}; }

    /// The device pixels that the widget covers.
    QRect widget() const
    {
        return DevicePixels::covered(QRectF(QPointF(corner) * ratio(), QSizeF(units) * ratio()));
    }

    /// What the window shows, in its device pixels.
    QImage screen() const { return shownPixels(window); }

    /// Whether each of the picture's rows begins on a multiple of `bytes` in the window's backing
    /// store, as the store lies in memory. At some ratios no corner in units falls on such a pixel.
    bool rowsInStoreBeginOn(qsizetype bytes) const
    {
        const auto *store = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
        if (!store || !store->rect().contains(widget().topLeft()))
            return false;
        const auto *first = store->constScanLine(widget().top()) + widget().left() * sizeof(QRgb);
        return store->bytesPerLine() % bytes == 0
               && reinterpret_cast<quintptr>(first) % quintptr(bytes) == 0;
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
    const CheckedClip clip;
    const QPoint corner;
    const QSize units;
};

/// Checks the black and the background around the picture in `screen`, of the window's pixels.
void expectPictureAlone(const CheckedWindow &tv, const QImage &screen)
{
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

/// Checks the picture's pixels and the black and background around them.
void expectExactPicture(const CheckedWindow &tv)
{
    QImage screen;
    const bool shown = test::waitFor([&] {
        screen = tv.screen();
        return tv.checksMismatch(screen).empty();
    });
    ASSERT_TRUE(shown) << "at " << tv.ratio() << ", " << tv.checksMismatch(screen);
    expectPictureAlone(tv, screen);
}

/// Waits for the clip's next few frames.
void waitForFrames(CheckedWindow &tv, int count)
{
    const test::SignalLog frames(&tv.engine, &MediaEngine::frameShown);
    ASSERT_TRUE(test::waitFor([&] { return frames.count() >= count; }));
}

TEST(SoftwareVideo, CopiesTheRenderedFrameOntoTheScreenPixelForPixel)
{
    for (const Place place : {Place::Inset, Place::FullWidth, Place::AlignedInset}) {
        CheckedWindow tv(place);
        ASSERT_EQ((QSizeF(tv.units) * tv.ratio()).toSize(), flv::kChecksSize) << tv.ratio();
        expectExactPicture(tv);
    }
}

TEST(SoftwareVideo, ShowsAPictureOfOddWidthAsWideAsItIs)
{
    for (const Place place : {Place::OddWidth, Place::AlignedOddWidth}) {
        CheckedWindow tv(place);
        if (tv.widget().width() != flv::kChecksSize.width() - 1)
            GTEST_SKIP() << "At " << tv.ratio() << " no widget is a pixel narrower than the clip";
        // Rendered a column wider, the picture is the clip pixel for pixel, without its last
        // column; where libmpv renders it straight into the window, the background beside it
        // stays.
        expectExactPicture(tv);
    }
}

TEST(SoftwareVideo, LeavesWhatLiesBesideAndBelowThePictureWhereLibmpvWritesPastItsRows)
{
    // Converted without scaling, this picture's rows are written in blocks that reach past its
    // right edge: over the background beside it where the window leaves room for the blocks, and
    // at full width over the first pixels of the row below, or past the backing store's last row.
    // Both places have rows where libmpv can write straight.
    for (const Place place : {Place::FullWidth, Place::AlignedInset}) {
        CheckedWindow tv(place, {flv::unevenChecksClip(), flv::kUnevenChecksSize});
        if (tv.widget().size() != flv::kUnevenChecksSize)
            GTEST_SKIP() << "At " << tv.ratio() << " no widget covers the clip's pixels exactly";
        expectExactPicture(tv);
        waitForFrames(tv, 5);
        // Qt shows what lies beside the widget in its backing store once it next brings that part
        // of the window up to date, as when a pop-up above it goes.
        expectPictureAlone(tv, storedPixels(tv.window));
    }
}

TEST(SoftwareVideo, PutsThePictureOnTheCommonestLaptopScreenIntoTheWindowWithoutACopy)
{
    // 1366 pixels make rows of 5,464 bytes, which Qt's backing stores pack and which libmpv's
    // scaler cannot write into. On X the frames go to the window from a picture of the widget's
    // own with padded rows; elsewhere each is copied from the widget's frame.
    constexpr QSize kScreen{1366, 768};
    if (onX() && !hasStoreForLibmpv())
        GTEST_SKIP() << whyNoSharedMemory() << ", and the program copies each frame";
    const test::TraceCapture trace(u"orvelin.media=true"_s);
    QWidget window;
    MpvEngine engine{{MpvOptions::Surface::Software, true}};
    auto *container = new MediaContainer(engine, &window);
    MediaPlayer player{engine};
    // As the program's stage, which below a ratio of 1 paints itself through a scaled painter.
    Downscale::install(&window);
    const QSize units = (QSizeF(kScreen) / window.devicePixelRatioF()).toSize();
    container->setGeometry(QRect(QPoint(), units));
    window.resize(units);
    window.show();
    player.setMedia(flv::fedElement());
    const QList<QByteArray> clip = flv::checksClip();
    player.media()->netStream()->appendBytes(clip[0] + clip[1]);
    const test::SignalLog frames(&engine, &MediaEngine::frameShown);
    ASSERT_TRUE(test::waitFor([&] { return frames.count() >= 5; }));
    const auto *store = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
    if (!store || store->width() != kScreen.width())
        GTEST_SKIP() << "At " << window.devicePixelRatioF() << " the window is not 1366 wide";
    const QStringList paths = pathsTaken(trace);
    const QString expected = hasStoreForLibmpv()
                                 ? u"goes to the window from memory shared with the X server"_s
                                 : u"is copied"_s;
    EXPECT_TRUE(paths.size() == 1 && paths.first().contains(expected))
        << qPrintable(paths.join(u'\n'));

    // The clip's frames are all alike: what the window shows is what a paint of the widget's
    // picture gives, pixel for pixel, also in a picture taken of it.
    QImage painted(store->size(), QImage::Format_RGB32);
    painted.setDevicePixelRatio(window.devicePixelRatioF());
    QImage shown;
    EXPECT_TRUE(test::waitFor([&] {
        window.render(&painted);
        shown = shownPixels(window);
        return shown == painted;
    })) << "the window shows "
        << (shown.isNull() ? "nothing" : "another picture");
    // Not black: the checks, scaled, are grey.
    EXPECT_GT(qGray(painted.pixel(kScreen.width() / 2, kScreen.height() / 2)), 24);
}

TEST(SoftwareVideo, KeepsTheTranslucentPopUpAboveItRightWhileEitherIsRepainted)
{
    // The checks are a whole number of libmpv's blocks wide, the uneven checks not.
    const CheckedClip uneven{flv::unevenChecksClip(), flv::kUnevenChecksSize};
    const std::pair<Place, CheckedClip> cases[] = {{Place::Inset, checks()},
                                                   {Place::FullWidth, checks()},
                                                   {Place::AlignedInset, checks()},
                                                   {Place::AlignedInset, uneven}};
    for (const auto &[place, clip] : cases) {
        const test::TraceCapture trace(u"orvelin.media=true"_s);
        CheckedWindow tv(place, clip);
        // Scaled, the checks would blur.
        if (tv.widget().size() != clip.size)
            continue;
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
        // On X the pop-up's repaints keep the frames on their path. Qt repaints the pop-up at each
        // frame: where the picture's rows lie in the window's backing store where libmpv scales
        // into them and it fills them with whole blocks, one paint straight into the window shows
        // both; elsewhere what libmpv writes beside it would be saved and put back at every frame,
        // or it cannot write there, and the widget puts the picture into the window.
        if (hasStoreForLibmpv()) {
            const bool straight =
                tv.rowsInStoreBeginOn(kAlignedBytes)
                && tv.widget().width() * qsizetype(sizeof(QRgb)) % kBlockBytes == 0;
            const QString path =
                straight ? u"goes straight"_s : u"from memory shared with the X server"_s;
            const QStringList paths = pathsTaken(trace);
            EXPECT_TRUE(paths.size() == 1 && paths.first().contains(path))
                << "at " << tv.ratio() << " in place " << int(place) << ", " << tv.widget().width()
                << " wide: " << qPrintable(paths.join(u'\n'));
        }
    }
    if (onX() && !hasStoreForLibmpv())
        GTEST_SKIP() << whyNoSharedMemory() << ": the pictures' paths are not checked";
}

TEST(SoftwareVideo, ShowsEachNewFrameBeneathAPopUpThatIsRepaintedBetweenTheFrames)
{
    for (const Place place : {Place::Inset, Place::FullWidth}) {
        CheckedWindow tv(place);
        auto *popUp = new QWidget(&tv.window);
        popUp->setGeometry(QRect(tv.corner + QPoint(tv.units.width() / 2, 0), tv.units));
        popUp->setPalette(QColor(0, 0, 0, 128));
        popUp->setAutoFillBackground(true);
        popUp->show();
        QTimer repaints;
        QObject::connect(&repaints, &QTimer::timeout, popUp, qOverload<>(&QWidget::update));
        repaints.start(7ms);
        // A clip whose colour changes every second: what the pop-up's repaints show beneath it
        // must be the frame of now, not one kept from before.
        tv.player.setMedia(flv::fedElement());
        const QList<QByteArray> steps = flv::stepsClip();
        VideoStream &stream = *tv.player.media()->netStream();
        const QPoint open = tv.picture().topLeft() + QPoint(tv.picture().width() / 4, 80);
        const QPoint covered = open + QPoint(tv.picture().width() / 2, 0);
        for (int second = 0; second < 3; ++second) {
            stream.appendBytes(steps[second]);
            ASSERT_TRUE(test::waitFor([&] {
                const QImage screen = tv.screen();
                return !screen.isNull() && flv::stepsSecond(screen.pixelColor(open)) == second;
            })) << "at "
                << tv.ratio() << ", second " << second;
            test::runFor(30ms);
            const QImage screen = tv.screen();
            const QColor shown = screen.pixelColor(open);
            const QColor beneath = screen.pixelColor(covered);
            EXPECT_EQ(flv::stepsSecond(shown), second) << "at " << tv.ratio();
            EXPECT_NEAR(beneath.red(), shown.red() / 2, 3) << "at " << tv.ratio() << ", " << second;
            EXPECT_NEAR(beneath.green(), shown.green() / 2, 3) << "at " << tv.ratio();
        }
    }
}

TEST(SoftwareVideo, ShowsTheFrameOfNowWhereTheWindowIsUncoveredOrResized)
{
    CheckedWindow tv(Place::Inset);
    tv.player.setMedia(flv::fedElement());
    const QList<QByteArray> steps = flv::stepsClip();
    VideoStream &stream = *tv.player.media()->netStream();
    const QPoint inPicture = tv.picture().center();
    const auto shows = [&](int second) {
        const QImage screen = tv.screen();
        return !screen.isNull() && flv::stepsSecond(screen.pixelColor(inPicture)) == second;
    };
    // The stream stops after its second second, whose last frame stays.
    stream.appendBytes(steps[0] + steps[1]);
    ASSERT_TRUE(test::waitFor([&] { return shows(1); })) << "at " << tv.ratio();
    test::runFor(200ms);

    // Another window over it and away: the exposed window is painted anew, with the frame of now.
    // Only a window system has windows that cover others.
    if (onX()) {
        QWidget cover;
        cover.setWindowFlag(Qt::FramelessWindowHint);
        cover.setPalette(QColor(0, 0, 255));
        cover.setAutoFillBackground(true);
        cover.setGeometry(tv.window.geometry());
        cover.show();
        ASSERT_TRUE(test::waitFor([&] { return !shows(1); })) << "at " << tv.ratio();
        cover.hide();
        EXPECT_TRUE(test::waitFor([&] { return shows(1); })) << "at " << tv.ratio();
        test::runFor(100ms);
        EXPECT_TRUE(shows(1)) << "at " << tv.ratio();
    }

    tv.window.resize(tv.window.size() + QSize(16, 8));
    test::runFor(100ms);
    EXPECT_TRUE(shows(1)) << "at " << tv.ratio();
    const QImage grabbed = tv.window.grab().toImage();
    EXPECT_EQ(flv::stepsSecond(grabbed.pixelColor(inPicture)), 1) << "at " << tv.ratio();
}

TEST(SoftwareVideo, GoesOnShowingThePictureWhenItsWindowIsMadeAnew)
{
    const test::TraceCapture trace(u"orvelin.media=true"_s);
    CheckedWindow tv(Place::Inset);
    expectExactPicture(tv);
    // The native window goes, and another takes its place, which the frames must reach.
    const WId before = tv.window.winId();
    tv.window.hide();
    tv.window.windowHandle()->destroy();
    tv.window.show();
    ASSERT_TRUE(test::waitFor([&] { return tv.window.windowHandle()->isExposed(); }));
    ASSERT_NE(tv.window.winId(), before);
    waitForFrames(tv, 5);
    expectExactPicture(tv);
    if (onX() && !hasStoreForLibmpv())
        GTEST_SKIP() << whyNoSharedMemory() << ": the picture's path is not checked";
    if (hasStoreForLibmpv()) {
        const QStringList paths = pathsTaken(trace);
        EXPECT_TRUE(paths.size() == 1 && paths.first().contains(u"from memory shared"_s))
            << "at " << tv.ratio() << ": " << qPrintable(paths.join(u'\n'));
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

/// What the X server and this process hold of the pictures shared between them.
namespace shared {

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

/// Whether the server still knows the segment, or says BadShmSeg. It finds the segment before it
/// finds that the program shared it for reading only, and so makes no pixmap of it.
bool serverKnows(std::uint32_t segment)
{
    xcb_connection_t *x = connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const std::uint32_t pixmap = xcb_generate_id(x);
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(x, xcb_shm_create_pixmap_checked(x, pixmap, screen->root, 1, 1,
                                                           screen->root_depth, segment, 0)),
        &std::free);
    if (!error) {
        xcb_free_pixmap(x, pixmap);
        return true;
    }
    return error->error_code
           != xcb_get_extension_data(x, &xcb_shm_id)->first_error + XCB_SHM_BAD_SEG;
}

/// Has the server forget the segment, as if it had gone on its side; whether it knew it.
bool forget(std::uint32_t segment)
{
    xcb_connection_t *x = connection();
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(x, xcb_shm_detach_checked(x, segment)), &std::free);
    return !error;
}

/// The files of shared pictures open in this process, and their mappings.
int openFiles()
{
    int files = 0;
    for (const QFileInfo &file : QDir(u"/proc/self/fd"_s).entryInfoList(QDir::System))
        files += file.symLinkTarget().contains(u"orvelin-picture"_s);
    return files;
}

int mappings()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    return int(maps.readAll().count("orvelin-picture"));
}

SoftwareVideoWidget &widgetOf(const QWidget &window)
{
    auto *widget = window.findChild<SoftwareVideoWidget *>();
    EXPECT_NE(widget, nullptr);
    return *widget;
}

} // namespace shared

/// Waits until the picture goes to the window from shared memory, and gives its segment; 0 where
/// it does not at this ratio.
std::uint32_t sharedSegmentOnceShown(CheckedWindow &tv)
{
    SoftwareVideoWidget &widget = shared::widgetOf(tv.window);
    if (!test::waitFor([&] { return widget.sharedSegment() != 0; }, 2s))
        return 0;
    return widget.sharedSegment();
}

/// The steps clip in a window whose picture goes there from shared memory.
struct SteppedWindow
{
    SteppedWindow()
    {
        tv.player.setMedia(flv::fedElement());
        stream().appendBytes(steps[0]);
    }

    VideoStream &stream() { return *tv.player.media()->netStream(); }
    /// The second whose colour the window shows in the picture's middle, or -1.
    int shownSecond() const
    {
        const QImage screen = tv.screen();
        return screen.isNull() ? -1 : flv::stepsSecond(screen.pixelColor(tv.picture().center()));
    }
    /// The second whose colour the widget paints there now.
    int paintedSecond()
    {
        QImage painted(tv.window.size() * tv.ratio(), QImage::Format_RGB32);
        painted.setDevicePixelRatio(tv.ratio());
        tv.window.render(&painted);
        return flv::stepsSecond(painted.pixelColor(tv.picture().center()));
    }
    SoftwareVideoWidget &widget() { return shared::widgetOf(tv.window); }

    CheckedWindow tv{Place::Inset};
    const QList<QByteArray> steps = flv::stepsClip();
};

TEST(SoftwareVideo, PutsThePictureOnXAndRendersStraightIntoTheWindowWhereTheServerRefuses)
{
    if (const std::string why = whyNoSharedMemory(); !why.empty())
        GTEST_SKIP() << why;
    for (const Place place : {Place::FullWidth, Place::AlignedInset, Place::AlignedOddWidth}) {
        const test::TraceCapture trace(u"orvelin.media=true"_s);
        CheckedWindow tv(place);
        expectExactPicture(tv);
        const std::uint32_t segment = sharedSegmentOnceShown(tv);
        ASSERT_NE(segment, 0u) << "at " << tv.ratio() << " in place " << int(place);
        // Then through Qt's backing store: straight into it where the rows begin where libmpv can
        // scale into them, with what libmpv writes beside the picture put back; else each frame is
        // copied from one of the widget's own.
        ASSERT_TRUE(shared::forget(segment));
        waitForFrames(tv, 5);
        expectExactPicture(tv);
        const QString expected = tv.rowsInStoreBeginOn(kAlignedBytes)
                                     ? u"goes straight into the window"_s
                                     : u"is copied"_s;
        const QStringList paths = pathsTaken(trace);
        EXPECT_TRUE(paths.size() >= 2 && paths.first().contains(u"from memory shared"_s)
                    && paths.last().contains(expected))
            << "at " << tv.ratio() << " in place " << int(place) << ": "
            << qPrintable(paths.join(u'\n'));
    }
}

TEST(SoftwareVideo, GoesOnThroughQtFromTheNextFrameWhereTheServerRefusesAPut)
{
    if (const std::string why = whyNoSharedMemory(); !why.empty())
        GTEST_SKIP() << why;
    const test::TraceCapture trace(u"orvelin.media=true"_s);
    SteppedWindow tv;
    ASSERT_TRUE(test::waitFor([&] { return tv.shownSecond() == 0; })) << "at " << tv.tv.ratio();
    const std::uint32_t segment = sharedSegmentOnceShown(tv.tv);
    ASSERT_NE(segment, 0u) << "at " << tv.tv.ratio();
    // The first second is shown as far as libmpv lets it go before more comes.
    test::runFor(1200ms);

    // The server forgets the segment between two frames: the next put is refused. After each
    // frame has reached the window, and before the next, the window shows what the widget paints.
    ASSERT_TRUE(shared::forget(segment));
    std::vector<std::pair<int, int>> shownAndPainted;
    const QMetaObject::Connection seeing = QObject::connect(
        &tv.tv.engine, &MediaEngine::frameShown, &tv.tv.window,
        [&] { shownAndPainted.emplace_back(tv.shownSecond(), tv.paintedSecond()); },
        Qt::QueuedConnection);
    tv.stream().appendBytes(tv.steps[1] + tv.steps[2]);
    ASSERT_TRUE(test::waitFor([&] { return tv.shownSecond() == 2; })) << "at " << tv.tv.ratio();
    test::runFor(100ms);
    QObject::disconnect(seeing);

    // The refused frame is lost, and none after it.
    ASSERT_GE(shownAndPainted.size(), 2u);
    EXPECT_EQ(shownAndPainted.back().second, 2);
    for (std::size_t frame = 1; frame < shownAndPainted.size(); ++frame) {
        const auto [shown, painted] = shownAndPainted[frame];
        EXPECT_EQ(shown, painted) << "at " << tv.tv.ratio() << ", frame " << frame;
    }
    EXPECT_TRUE(pathsTaken(trace).filter(u"is copied: the X server does not take it"_s).size() == 1)
        << "at " << tv.tv.ratio() << ": " << qPrintable(pathsTaken(trace).join(u'\n'));
    // Nothing is left to write into.
    EXPECT_EQ(tv.widget().sharedSegment(), 0u);
    EXPECT_EQ(shared::mappings(), 0);
}

TEST(SoftwareVideo, ShowsTheFrameWhosePutWasRefusedWhereNoFrameComesAfterIt)
{
    if (const std::string why = whyNoSharedMemory(); !why.empty())
        GTEST_SKIP() << why;
    SteppedWindow tv;
    tv.stream().appendBytes(tv.steps[1] + tv.steps[2]);
    ASSERT_TRUE(test::waitFor([&] { return tv.shownSecond() == 1; })) << "at " << tv.tv.ratio();
    const std::uint32_t segment = sharedSegmentOnceShown(tv.tv);
    ASSERT_NE(segment, 0u) << "at " << tv.tv.ratio();

    // After a frame has been put, the server forgets the segment and the window is painted over
    // outside Qt, as if it still showed an older frame. The next frame's put is refused, and the
    // frames stop after it, as while the next stream comes.
    xcb_connection_t *x = shared::connection();
    const auto window = xcb_window_t(tv.tv.window.winId());
    const std::uint32_t blue = xcb_generate_id(x);
    const std::uint32_t colour[] = {0x0000ff};
    xcb_create_gc(x, blue, window, XCB_GC_FOREGROUND, colour);
    int frames = 0;
    const QMetaObject::Connection stopping =
        QObject::connect(&tv.tv.engine, &MediaEngine::frameShown, &tv.tv.window, [&] {
            if (++frames == 1) {
                ASSERT_TRUE(shared::forget(segment));
                const QRect picture = tv.tv.picture();
                const xcb_rectangle_t area{std::int16_t(picture.x()), std::int16_t(picture.y()),
                                           std::uint16_t(picture.width()),
                                           std::uint16_t(picture.height())};
                xcb_poly_fill_rectangle(x, window, blue, 1, &area);
            } else if (frames == 2) {
                tv.widget().surface().setFrozen(true);
            }
        });
    ASSERT_TRUE(test::waitFor([&] { return frames >= 2; })) << "at " << tv.tv.ratio();
    QObject::disconnect(stopping);
    xcb_free_gc(x, blue);

    // The widget asks for the answer itself, and paints the frame through Qt.
    EXPECT_TRUE(test::waitFor([&] { return tv.shownSecond() == 1; }, 2s))
        << "at " << tv.tv.ratio() << ", the window shows #" << std::hex
        << tv.tv.screen().pixel(tv.tv.picture().center());
    EXPECT_EQ(tv.widget().sharedSegment(), 0u);
    EXPECT_EQ(shared::mappings(), 0);
}

TEST(SharedPicture, KnowsWhetherTheServerTookItsPutsWithoutAskingItAgain)
{
    if (const std::string why = whyNoSharedMemory(); !why.empty())
        GTEST_SKIP() << why;
    QWidget window;
    window.resize(64, 48);
    window.show();
    ASSERT_TRUE(test::waitFor([&] { return window.windowHandle()->isExposed(); }));
    xcb_connection_t *x = shared::connection();
    // The server's requests are numbered; a request of its own between the two numbers would be
    // a question, for which the next frame would wait.
    const auto requestsWhileAsked = [x](SharedPicture &picture) {
        const unsigned int before = xcb_no_operation(x).sequence;
        const bool given = picture.pixelsForWriting() != nullptr;
        return std::pair{given, xcb_no_operation(x).sequence - before - 1};
    };
    for (const bool forgotten : {false, true}) {
        const auto picture = SharedPicture::create({64, 48}, 128);
        ASSERT_NE(picture, nullptr);
        if (forgotten)
            ASSERT_TRUE(shared::forget(picture->segment()));
        ASSERT_TRUE(picture->put(*window.windowHandle(), {}, QRect(0, 0, 64, 48)));
        // Qt's reader of the connection takes in the answers while the event loop runs.
        test::runFor(100ms);
        EXPECT_EQ(requestsWhileAsked(*picture), std::pair(!forgotten, 0u))
            << (forgotten ? "a refused put" : "a put");
    }
}

TEST(SoftwareVideo, LetsGoOfTheSharedPictureWhereItIsNoLongerShown)
{
    if (const std::string why = whyNoSharedMemory(); !why.empty())
        GTEST_SKIP() << why;
    const auto expectReleased = [](std::uint32_t segment, const char *when) {
        EXPECT_FALSE(shared::serverKnows(segment)) << when;
        EXPECT_EQ(shared::openFiles(), 0) << when;
    };
    auto tv = std::make_unique<CheckedWindow>(Place::Inset);
    tv->player.setMedia(flv::fedElement());
    const QList<QByteArray> steps = flv::stepsClip();
    tv->player.media()->netStream()->appendBytes(steps[0] + steps[1] + steps[2] + steps[3]);
    std::uint32_t segment = sharedSegmentOnceShown(*tv);
    ASSERT_NE(segment, 0u) << "at " << tv->ratio();
    EXPECT_TRUE(shared::serverKnows(segment));
    EXPECT_EQ(shared::openFiles(), 0) << "the server holds the file, not this process";
    EXPECT_EQ(shared::mappings(), 1);

    // Its window larger: a picture of the new size takes the old one's place.
    tv->window.resize(tv->window.size() + QSize(40, 24));
    tv->container->resize(tv->container->size() + QSize(40, 24));
    waitForFrames(*tv, 3);
    const std::uint32_t larger = sharedSegmentOnceShown(*tv);
    EXPECT_NE(larger, segment);
    expectReleased(segment, "after a resize");
    EXPECT_EQ(shared::mappings(), 1) << "after a resize";

    // Hidden and shown again: still one picture, and the server knows it.
    tv->window.hide();
    test::runFor(200ms);
    tv->window.show();
    ASSERT_TRUE(test::waitFor([&] { return tv->window.windowHandle()->isExposed(); }));
    waitForFrames(*tv, 3);
    segment = sharedSegmentOnceShown(*tv);
    if (segment != larger)
        expectReleased(larger, "after it was hidden and shown again");
    EXPECT_TRUE(shared::serverKnows(segment));
    EXPECT_EQ(shared::mappings(), 1) << "after it was hidden and shown again";

    // Its native window gone, the server no longer holds the picture for it.
    tv->window.hide();
    tv->window.windowHandle()->destroy();
    expectReleased(segment, "when its window went");
    tv->window.show();
    ASSERT_TRUE(test::waitFor([&] { return tv->window.windowHandle()->isExposed(); }));
    waitForFrames(*tv, 3);
    segment = sharedSegmentOnceShown(*tv);
    EXPECT_NE(segment, 0u);

    // Moved into another window of another size.
    QWidget other;
    Downscale::install(&other);
    other.resize(tv->window.size() + QSize(16, 16));
    tv->container->setParent(&other);
    tv->container->show();
    other.show();
    ASSERT_TRUE(test::waitFor([&] { return other.windowHandle()->isExposed(); }));
    waitForFrames(*tv, 3);
    const std::uint32_t moved = shared::widgetOf(other).sharedSegment();
    EXPECT_NE(moved, 0u) << "in the other window";
    if (moved != segment)
        expectReleased(segment, "after it moved into another window");
    EXPECT_LE(shared::mappings(), 1) << "after it moved into another window";

    // The widget gone with its player and engine.
    tv->container->setParent(&tv->window);
    tv.reset();
    test::settle();
    expectReleased(moved, "when the widget went");
    EXPECT_EQ(shared::mappings(), 0) << "when the widget went";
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
