/*
 * Drives the current stage with synthetic keys and mouse moves, and measures what it paints. Input
 * goes to the stage's window handle, not to a widget, so focus, modality and stacking decide who
 * gets it. The pressing, typing and clicking functions settle before they return, while `keyDown`,
 * `keyUp` and `hover` leave that to the caller. A stage must exist before these are called, which
 * the fixture at the end sees to. For contrast, units are first turned into pixels by `pixelsOf`,
 * whose result suits `textContrast`.
 */
#include "support/ui/StageTest.h"

#include "platform/ui/Downscale.h"
#include "skins/InitCSS.h"

#include <QDir>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace orvelin::test {
namespace {

/// The router's own table, read backwards.
int qtKeyOf(Key key)
{
    const auto gives = [key](int qtKey) {
        return keyOf(QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier)) == key;
    };
    // A digit's code serves as the Qt key itself. The ranges below skip digits, since they stop at
    // Key_Slash, 0x2F, and resume at Key_Semicolon, 0x3B.
    if (isDigit(key))
        return keyCode(key);
    for (const auto &[first, last] : {std::pair<int, int>{Qt::Key_Space, Qt::Key_Space},
                                      {Qt::Key_Apostrophe, Qt::Key_Apostrophe},
                                      {Qt::Key_Comma, Qt::Key_Slash},
                                      {Qt::Key_Semicolon, Qt::Key_AsciiTilde},
                                      {Qt::Key_Escape, Qt::Key_ChannelDown}}) {
        for (int qtKey = first; qtKey <= last; ++qtKey) {
            if (gives(qtKey))
                return qtKey;
        }
    }
    ADD_FAILURE() << "No keyboard sends the code " << keyCode(key);
    return Qt::Key_unknown;
}

void sendKey(QEvent::Type type, int qtKey, const QString &text, bool autoRepeat = false)
{
    QKeyEvent event(type, qtKey, Qt::NoModifier, text, autoRepeat);
    QCoreApplication::sendEvent(Stage::current()->windowHandle(), &event);
}

void sendKey(QEvent::Type type, Key key, bool autoRepeat)
{
    const int qtKey = qtKeyOf(key);
    // Up to Key_AsciiTilde a Qt key equals its character, so Key_A, 0x41, types "a". Keys such as
    // Escape lie far above and carry no text.
    sendKey(type, qtKey, qtKey <= Qt::Key_AsciiTilde ? QString(QChar(qtKey).toLower()) : QString(),
            autoRepeat);
}

QPoint onStage(const QWidget *widget, std::optional<QPoint> point)
{
    // mapTo needs the stage to be an ancestor of the widget.
    return widget->mapTo(Stage::current(), point.value_or(widget->rect().center()));
}

} // namespace

void keyDown(Key key, bool autoRepeat)
{
    sendKey(QEvent::KeyPress, key, autoRepeat);
}

void keyUp(Key key)
{
    sendKey(QEvent::KeyRelease, key, false);
}

void press(Key key, int times)
{
    for (int i = 0; i < times; ++i) {
        keyDown(key);
        keyUp(key);
        settle();
    }
}

void press(std::initializer_list<Key> keys)
{
    for (const Key key : keys)
        press(key);
}

void type(const QString &text)
{
    for (const QChar character : text) {
        // Qt names letter keys by their capitals: "a" goes out as Key_A with the text "a". No
        // Shift is sent for a capital, whose case shows in the text alone.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            sendKey(type, character.toUpper().unicode(), character);
    }
    settle();
}

void click(QWidget *widget, std::optional<QPoint> point)
{
    // Moves there first, which also brings the layout up to date before the point is worked out
    // again for the click.
    hover(widget, point);
    QTest::mouseClick(Stage::current()->windowHandle(), Qt::LeftButton, {}, onStage(widget, point));
    settle();
}

void doubleClick(QWidget *widget, std::optional<QPoint> point)
{
    hover(widget, point);
    QTest::mouseDClick(Stage::current()->windowHandle(), Qt::LeftButton, {},
                       onStage(widget, point));
    settle();
}

void hover(QWidget *widget, std::optional<QPoint> point)
{
    // A pending layout would still move the widget after its position was taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::mouseMove(Stage::current()->windowHandle(), onStage(widget, point));
}

void screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("ORVELIN_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    settle();
    ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    EXPECT_TRUE(Downscale::picture(Stage::current()).save(QDir(folder).filePath(name + ".png"_L1)));
}

double contrast(QColor one, QColor other)
{
    const auto luminance = [](QColor colour) {
        const auto linear = [](double value) {
            // Undoes the gamma curve of sRGB, which is straight near black, so that the channels
            // can be added by weight.
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
               + 0.0722 * linear(colour.blueF());
    };
    const double a = luminance(one);
    const double b = luminance(other);
    // The lighter colour goes on top, so the order of the arguments doesn't matter. White on black
    // gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QRect pixelsOf(const QImage &picture, const QRect &area)
{
    const qreal ratio = picture.devicePixelRatio();
    // At a ratio of 1.5, x from 1 to 4 units becomes 1.5 to 6, widened to the five whole pixels 1
    // to 5. The cut with the picture keeps later pixel reads inside it.
    return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect()
           & picture.rect();
}

double textContrast(const QImage &picture, const QRect &area)
{
    // The area is in the picture's pixels and must hold at least one, or there is no most frequent
    // colour to take as the ground.
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    const QColor ground(std::ranges::max_element(counts, {}, [](const auto &count) {
                            return count.second;
                        })->first);
    double strongest = 1;
    for (const auto &[pixel, count] : counts)
        strongest = std::max(strongest, contrast(QColor(pixel), ground));
    return strongest;
}

StageTest::StageTest(qreal scaleFactor)
    : stage(scaleFactor)
{
    InitCSS::applyDarkCSS();
    stage.resize(960, 540);
    stage.show();
    stage.activateWindow();
    // The window system activates a window in its own time, and keys sent earlier might find no
    // focus.
    EXPECT_TRUE(waitFor([this] { return stage.isActiveWindow(); }));
    // Qt drops a move to where the pointer already is, so a test that hovers where the one before
    // left the pointer would see nothing under it. Each begins with the pointer off the stage.
    QTest::mouseMove(stage.windowHandle(), QPoint(-1, -1));
}

void StageTest::lookAtAndClose(QWidget *popUp, const QString &name)
{
    stage.popUps().center(popUp);
    settle();
    screenshot(name);
    EXPECT_TRUE(stage.rect().contains(popUp->geometry())) << name;
    // A minimum larger than the actual size means that the contents are squeezed.
    EXPECT_LE(popUp->minimumSizeHint().width(), popUp->width()) << name;
    EXPECT_LE(popUp->minimumSizeHint().height(), popUp->height()) << name;
    stage.popUps().remove(popUp);
    settle();
}

QWidget *topMostPopUp(Stage &stage)
{
    // The list runs from the bottom to the top.
    const QList<QWidget *> popUps = stage.popUps().visible();
    return popUps.isEmpty() ? nullptr : popUps.last();
}

std::string themeCaseName(const testing::TestParamInfo<bool> &info)
{
    return info.param ? "Light" : "Dark";
}

} // namespace orvelin::test
