#include "platform/ui/Style.h"
#include "platform/ui/Button.h"
#include "platform/ui/DevicePixels.h"
#include "platform/ui/Downscale.h"
#include "platform/ui/Filters.h"
#include "platform/ui/Html.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Label.h"
#include "platform/ui/PaintCache.h"
#include "support/base/Printers.h"
#include "support/ui/PaintCounter.h"
#include "support/ui/StageTest.h"

#include <QBackingStore>
#include <QGraphicsOpacityEffect>
#include <QHelpEvent>

#include <cmath>

#include <gmock/gmock.h>

using namespace orvelin;
using namespace orvelin::test;

namespace {

class Styles : public StageTest
{
protected:
    static void install(QStringView base, QStringView over = {})
    {
        StyleSheet sheet;
        sheet.define(base);
        sheet.overlay(over);
        Style::install(sheet);
    }
};

TEST_F(Styles, OwnValuesWinOverNameOverClassOverGlobal)
{
    install(u"global { a: 1; b: 1; c: 1; d: 1; e: 9 } QAbstractButton { b: 2; c: 2; d: 2 }"
            u".x, .y { c: 3; d: 3; f: @e }");
    Button button({}, "y");
    Style::set(&button, "d", 4);

    const Style style = Style::of(&button);
    QList<qreal> values;
    for (const char *property : {"a", "b", "c", "d", "f", "missing"})
        values.append(style.number(property, -1));
    EXPECT_THAT(values, testing::ElementsAre(1, 2, 3, 4, 9, -1));
}

TEST_F(Styles, ASheetLaidOverChangesOnlyTheDeclarationsThatItNamesAndThatExist)
{
    install(u".a { kept: 1; size: 2; hidden: 3 } .b { size: 2 }", uR"(
        .b { name: ".a"; size: 11; /* hidden: 4; */ fills: #84c8f6, #0000ff; alphas: 1.0, 0.5;
             quality: "best"; tint: #B1D9FF; picture: Embed("x.png") }
        /* rule { name: .b; size: 5 } */
        rule { name: .new; size: 7 }
        .b { size: 8 })");

    const Style a = Style::named("a");
    EXPECT_EQ(a.number("kept"), 1);
    EXPECT_EQ(a.value("size"), QVariant(11.0));
    EXPECT_EQ(a.number("hidden"), 3);
    EXPECT_EQ(a.colors("fills"), (QList<QColor>{0x84C8F6, 0x0000FF}));
    EXPECT_EQ(a.value("alphas"), QVariant(QVariantList{1.0, 0.5}));
    EXPECT_EQ(a.text("quality"), u"best"_s);
    EXPECT_EQ(a.color("tint"), QColor(0xB1D9FF));
    EXPECT_FALSE(a.has("picture"));
    EXPECT_EQ(Style::named("b").number("size"), 2);
    EXPECT_FALSE(Style::named("new").has("size"));
}

TEST_F(Styles, AnyWidgetGetsItsBoxAndHandsItsTextLookDown)
{
    install(u"global { color: #FFFFFF; fontSize: 10 }"
            u".box { backgroundColor: #102030; color: #00FF00; fontSize: 21 }");
    auto *box = new QWidget;
    auto *label = new Label(u"."_s, box);
    Style::setName(box, "box");
    box->resize(200, 100);
    open(box);

    const QImage shown = stage.grab().toImage();
    // The box's middle, in the picture's pixels.
    const QPointF middle = box->mapTo(&stage, QPointF(box->rect().center()));
    EXPECT_EQ(shown.pixelColor((middle * shown.devicePixelRatio()).toPoint()), QColor(0x102030));
    EXPECT_EQ(label->font().pixelSize(), 21);
    EXPECT_EQ(label->palette().windowText().color(), QColor(0x00FF00));

    Style::setName(box, "");
    EXPECT_EQ(label->font().pixelSize(), 10);
    EXPECT_EQ(label->palette().windowText().color(), QColor(0xFFFFFF));
}

TEST_F(Styles, ABoxAsWideAsTheStageCoversItsLastPixelsWhereAUnitIsNoWholeNumberOfThem)
{
    // As the information box lies over the picture, rounded and from edge to edge.
    install(u".strip { backgroundColor: #FF0000; cornerRadius: 2 }");
    auto *strip = new QWidget;
    Style::setName(strip, "strip");
    open(strip, Modality::Modeless);
    strip->setGeometry(0, 440, stage.width(), 70);
    settle();

    const QImage shown = Downscale::picture(&stage).toImage();
    // The pixels that Qt gives the widget, rounding each of its edges.
    const QRectF exact(QPointF(strip->pos()) * shown.devicePixelRatio(),
                       QSizeF(strip->size()) * shown.devicePixelRatio());
    const QRect pixels(QPoint(qRound(exact.left()), qRound(exact.top())),
                       QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
    ASSERT_EQ(pixels.right(), shown.width() - 1);
    // Beside the rounded corners, each edge's pixels are the box's own colour.
    for (const int y : {pixels.center().y(), pixels.top() + 5, pixels.bottom() - 5}) {
        for (const int x : {pixels.left(), pixels.right()})
            EXPECT_EQ(shown.pixelColor(x, y), QColor(0xFF0000)) << x << "," << y;
    }
    for (const int x : {pixels.left() + 5, pixels.center().x(), pixels.right() - 5}) {
        for (const int y : {pixels.top(), pixels.bottom()})
            EXPECT_EQ(shown.pixelColor(x, y), QColor(0xFF0000)) << x << "," << y;
    }
}

TEST_F(Styles, AToolTipIsPlainTextInsideTheStageAndCanBeSwitchedOff)
{
    auto *button = open(new Button);
    button->move(940, 520);
    button->setToolTip(u"<b>tip</b>"_s);
    const auto tip = [&] {
        QHelpEvent request(QEvent::ToolTip, {5, 5}, {});
        QCoreApplication::sendEvent(button, &request);
        settle();
        return stage.findChild<Label *>();
    };

    const Label *shown = tip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
    EXPECT_TRUE(stage.rect().contains(shown->geometry()));
    stage.toolTips().setEnabled(false);
    EXPECT_FALSE(tip());
}

TEST(Html, KeepsFormattingAndNothingThatLoads)
{
    const std::pair<QString, QString> cases[] = {
        {u"<B>a</B><br/>1 < 2"_s, u"<b>a</b><br>1 &lt; 2"_s},
        {u"<font color='#f00' size=14>a"_s, uR"(<font color="#f00" style="font-size:14px">a)"_s},
        {u"a<img src='/etc/passwd'>b<link href=x.css>"_s, u"ab"_s},
        {u"<<img>img src=x>"_s, u"&lt;img src=x>"_s},
        {u"<td background=x.png style='background-image:url(x)'>"_s, u"<td>"_s},
        {u"<style>@import 'x';</style><a href='file:///x'>a</a>"_s, u"<a>a</a>"_s},
        {u"<a href='https://a.example/?b=1'>"_s, uR"(<a href="https://a.example/?b=1">)"_s},
    };
    for (const auto &[html, expected] : cases)
        EXPECT_EQ(Html::sanitized(html), expected);
}

TEST(Filters, GreyKeepsTransparencyAndLeavesNoColour)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(200, 30, 60, 128));
    EXPECT_EQ(ColorFilter().applied(image), image);

    const QColor grey = kGreyFilter.applied(image).pixelColor(0, 0);
    EXPECT_EQ(grey.saturation(), 0);
    EXPECT_EQ(grey.alpha(), 128);
}

/// Gives `widget` a white background of its own, on which what is painted over it shows.
void fillWhite(QWidget &widget)
{
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    widget.setPalette(white);
    widget.setAutoFillBackground(true);
}

/// Makes `window` draw itself as the stage does, also on a screen of fewer pixels than units, and
/// gives what it shows.
void drawAsTheStage(QWidget &window)
{
    Downscale::install(&window);
}

QImage shownBy(QWidget &window)
{
    return Downscale::picture(&window).toImage();
}

/// The columns where the image shows a red halo over white.
std::optional<std::pair<int, int>> reddenedColumns(const QImage &image)
{
    std::optional<std::pair<int, int>> span;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (color.red() - color.green() < 60)
                continue;
            span = span ? std::pair(std::min(span->first, x), std::max(span->second, x))
                        : std::pair(x, x);
        }
    }
    return span;
}

TEST(Filters, AGlowIsDrawnOnceForEachChangeOfItsWidgetAndFollowsIt)
{
    QWidget parent;
    drawAsTheStage(parent);
    parent.resize(300, 60);
    fillWhite(parent);
    auto *label = new Label(u"I"_s, &parent);
    label->setGeometry(20, 0, 260, 60);
    Style::set(label, "fontSize", 40);
    Style::set(label, "color", QColor(Qt::black));
    setGlow(label, Qt::red, 4);
    const auto *counter = new PaintCounter(label);
    parent.show();

    // The columns are the picture's pixels; units are turned into them.
    const qreal ratio = parent.devicePixelRatioF();
    const auto pixels = [ratio](int units) { return units * ratio; };
    const std::optional<std::pair<int, int>> one = reddenedColumns(shownBy(parent));
    ASSERT_TRUE(one);
    // Beside the letter, not over it, and not beyond its reach.
    EXPECT_GE(one->first, pixels(20 - 2));
    EXPECT_LT(one->second - one->first, pixels(40));
    const int before = counter->paints();
    shownBy(parent);
    shownBy(parent);
    // Twice for the label itself, and not for its halo.
    EXPECT_EQ(counter->paints(), before + 2);

    label->setText(u"IIIIII"_s);
    const std::optional<std::pair<int, int>> six = reddenedColumns(shownBy(parent));
    ASSERT_TRUE(six);
    EXPECT_GT(six->second, one->second + pixels(40));
    label->move(60, 0);
    const std::optional<std::pair<int, int>> moved = reddenedColumns(shownBy(parent));
    ASSERT_TRUE(moved);
    // Where 40 units are no whole number of pixels, either edge may be rounded either way.
    const qreal shift = pixels(40);
    const qreal rounding = shift == std::round(shift) ? 0 : 1;
    EXPECT_NEAR(moved->first, six->first + shift, rounding);
    EXPECT_NEAR(moved->second, six->second + shift, rounding);
    Style::set(label, "fontSize", 10);
    EXPECT_LT(reddenedColumns(shownBy(parent))->second, moved->second - pixels(20))
        << one->first << " " << one->second << " " << six->second;
}

/// A white window that draws itself as the stage does, for a cache above it. Below a ratio of 1
/// the cache stands aside and its widget paints as usual, through the stage's painter.
class CachedPicture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        drawAsTheStage(parent);
        if (parent.devicePixelRatioF() < 1)
            GTEST_SKIP()
                << "Below a ratio of 1 the widget paints as usual, through the stage's painter";
        fillWhite(parent);
    }

    QWidget parent;
};

TEST_F(CachedPicture, PaintsAWidgetAndWhatLiesOnItFromAPictureUntilItChanges)
{
    parent.resize(300, 60);
    // A quarter black, which Qt paints beneath the box's own paint.
    auto *box = new QWidget(&parent);
    box->setGeometry(10, 10, 200, 40);
    QPalette veil;
    veil.setColor(QPalette::Window, QColor(0, 0, 0, 64));
    box->setPalette(veil);
    box->setAutoFillBackground(true);
    auto *label = new Label(u"I"_s, box);
    label->setGeometry(0, 0, 200, 40);
    Style::set(label, "fontSize", 30);
    Style::set(label, "color", QColor(Qt::black));
    // Counted where the label paints, after the cache has seen the event.
    const auto *counter = new PaintCounter(label);
    auto *cache = new PaintCache(box);
    parent.show();
    const auto darkColumns = [&] {
        QCoreApplication::processEvents();
        const QImage image = shownBy(parent);
        // The box's background is painted once, and stays as translucent as it is.
        EXPECT_NEAR(qGray(image.pixel((QPointF(200, 30) * image.devicePixelRatio()).toPoint())),
                    191, 3);
        int dark = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) < 128) {
                    ++dark;
                    break;
                }
            }
        }
        return dark;
    };

    // The first paint goes as usual, and the picture is drawn after it.
    const int one = darkColumns();
    EXPECT_GT(one, 0);
    EXPECT_EQ(darkColumns(), one);
    const int painted = counter->paints();
    EXPECT_EQ(darkColumns(), one);
    EXPECT_EQ(darkColumns(), one);
    EXPECT_EQ(counter->paints(), painted);

    // A text that the cache does not see changes only after a refresh.
    label->setText(u"IIIIII"_s);
    EXPECT_EQ(darkColumns(), one);
    cache->refresh();
    const int six = darkColumns();
    EXPECT_GT(six, one);
    EXPECT_EQ(darkColumns(), six);
    const int repainted = counter->paints();
    EXPECT_EQ(darkColumns(), six);
    EXPECT_EQ(counter->paints(), repainted);
    // What it sees by itself.
    label->resize(20, 40);
    EXPECT_LT(darkColumns(), six);
    label->hide();
    EXPECT_EQ(darkColumns(), 0);
    box->move(50, 10);
    EXPECT_EQ(darkColumns(), 0);
}

/// Counts how often Qt draws its widget through it.
class CountedOpacity final : public QGraphicsOpacityEffect
{
public:
    using QGraphicsOpacityEffect::QGraphicsOpacityEffect;
    int draws = 0;

private:
    void draw(QPainter *painter) override
    {
        ++draws;
        QGraphicsOpacityEffect::draw(painter);
    }
};

/// Black all over, by its own paint.
class Blackened final : public QWidget
{
public:
    using QWidget::QWidget;

private:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::black); }
};

/// A cached box at the left of the parent with two black squares on it, and a sibling box beside
/// it, at `siblingLeft` to the parent's right edge, where a square can move.
struct TwoSquares
{
    QWidget *box;
    QWidget *sibling;
    Blackened *first;
    Blackened *second;
};

TwoSquares twoSquaresIn(QWidget &parent, int siblingLeft)
{
    parent.resize(300, 60);
    auto *box = new QWidget(&parent);
    box->setGeometry(0, 0, 100, 60);
    auto *sibling = new QWidget(&parent);
    sibling->setGeometry(siblingLeft, 0, 300 - siblingLeft, 60);
    auto *first = new Blackened(box);
    first->setGeometry(10, 10, 20, 20);
    auto *second = new Blackened(box);
    second->setGeometry(40, 10, 20, 20);
    return {box, sibling, first, second};
}

TEST_F(CachedPicture, LeavesThePaintsOfWhatIsNotInItsPictureToThoseWidgets)
{
    // Named apart: a lambda below takes the box, which it could not as a structured binding.
    const TwoSquares squares = twoSquaresIn(parent, 200);
    QWidget *box = squares.box;
    QWidget *sibling = squares.sibling;
    Blackened *moved = squares.first;
    Blackened *madeWindow = squares.second;
    // Each counted where it paints, after the cache has seen the event.
    const auto *movedPaints = new PaintCounter(moved);
    const auto *madeWindowPaints = new PaintCounter(madeWindow);
    auto *window = new Blackened;
    window->resize(20, 20);
    const auto *windowPaints = new PaintCounter(window);
    new PaintCache(box);
    parent.show();
    QCoreApplication::processEvents();

    moved->setParent(sibling);
    moved->show();
    madeWindow->setWindowFlag(Qt::Window);
    madeWindow->show();
    window->setParent(box, Qt::Window);
    window->show();
    for (QWidget *shown : {madeWindow, window})
        ASSERT_TRUE(waitFor([&] { return shown->windowHandle()->isExposed(); }));
    const auto paintsOf = [&](QWidget *widget, const PaintCounter *counter) {
        QCoreApplication::processEvents();
        const int before = counter->paints();
        for (int paint = 0; paint < 5; ++paint) {
            widget->update();
            QCoreApplication::processEvents();
            box->update();
            QCoreApplication::processEvents();
        }
        return counter->paints() - before;
    };
    EXPECT_GE(paintsOf(moved, movedPaints), 5);
    EXPECT_GE(paintsOf(madeWindow, madeWindowPaints), 5);
    EXPECT_GE(paintsOf(window, windowPaints), 5);
}

TEST_F(CachedPicture, IsNotDrawnAnewForTheChangesOfWhatHasLeftIt)
{
    const auto [box, sibling, stays, leaves] = twoSquaresIn(parent, 100);
    // Counted where it paints, after the cache has seen the event: as the picture is drawn.
    const auto *drawings = new PaintCounter(stays);
    new PaintCache(box);
    parent.show();
    leaves->setParent(sibling);
    leaves->show();
    settle();

    const int drawn = drawings->paints();
    for (int size = 21; size < 26; ++size) {
        leaves->resize(size, size);
        leaves->setVisible(size % 2 == 0);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(drawings->paints(), drawn);
    stays->resize(21, 21);
    QCoreApplication::processEvents();
    EXPECT_GT(drawings->paints(), drawn);
}

TEST_F(CachedPicture, DrawsTheEffectsOfWhatLiesOnItOnlyIntoItsPicture)
{
    parent.resize(120, 60);
    auto *box = new QWidget(&parent);
    box->setGeometry(10, 10, 100, 40);
    auto *veiled = new Blackened(box);
    veiled->setGeometry(0, 0, 50, 40);
    auto *effect = new CountedOpacity(veiled);
    effect->setOpacity(0.5);
    veiled->setGraphicsEffect(effect);
    new PaintCache(box);
    parent.show();
    const auto grey = [&] {
        QCoreApplication::processEvents();
        const QImage image = shownBy(parent);
        return qGray(image.pixel((QPointF(30, 30) * image.devicePixelRatio()).toPoint()));
    };
    const auto drawnOnce = [&](int expected) {
        EXPECT_NEAR(grey(), expected, 3);
        const int draws = effect->draws;
        for (int paint = 0; paint < 3; ++paint)
            EXPECT_NEAR(grey(), expected, 3);
        EXPECT_EQ(effect->draws, draws);
    };

    drawnOnce(128);
    // Its owner's choice holds, and is in the picture once that is drawn anew.
    effect->setOpacity(1);
    effect->setEnabled(false);
    veiled->resize(60, 40);
    EXPECT_LT(grey(), 3);
    veiled->resize(50, 40);
    EXPECT_LT(grey(), 3);
    EXPECT_FALSE(effect->isEnabled());
    effect->setOpacity(0.25);
    effect->setEnabled(true);
    veiled->resize(60, 40);
    drawnOnce(191);
}

/// The rows and columns in which `image` is black.
QRect blackArea(const QImage &image)
{
    QRect black;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 16)
                black |= QRect(x, y, 1, 1);
        }
    }
    return black;
}

TEST(PaintCache, CoversThePixelsThatItsWidgetCoversWhereItsEdgesFallBetweenThem)
{
    // A control bar at the foot of a stage of 1000 x 562 units, which a screen of 1366 x 768
    // shows at 1.3657 pixels a unit: its top lies at 699.2 pixels and its foot at 767.5.
    QWidget parent;
    drawAsTheStage(parent);
    parent.resize(1000, 562);
    fillWhite(parent);
    auto *bar = new QWidget(&parent);
    bar->setGeometry(0, 512, 1000, 50);
    (new Blackened(bar))->setGeometry(bar->rect());
    parent.show();
    // What the window shows, as Qt paints it for the screen.
    const auto shown = [&] {
        QCoreApplication::processEvents();
        const auto *store = dynamic_cast<const QImage *>(parent.backingStore()->paintDevice());
        return store ? blackArea(*store) : QRect();
    };
    const QRect painted = shown();
    ASSERT_FALSE(painted.isEmpty());

    new PaintCache(bar);
    for (int paint = 0; paint < 3; ++paint) {
        bar->update();
        EXPECT_EQ(shown(), painted) << "at " << parent.devicePixelRatioF() << ", paint " << paint;
    }
}

TEST(DevicePixels, AreThoseOnWhichQtPaintsAWidget)
{
    QWidget window;
    window.resize(200, 100);
    fillWhite(window);
    auto *black = new Blackened(&window);
    window.show();
    const qreal ratio = window.devicePixelRatioF();
    if (ratio < 1)
        GTEST_SKIP() << "Below a ratio of 1 the stage paints itself through a painter of its own";
    // Corners and sizes that fall at every place within a pixel at the ratios that the tests run
    // at, halves included.
    for (const QRect units : {QRect(0, 0, 1, 1), QRect(1, 1, 5, 3), QRect(3, 5, 107, 13),
                              QRect(7, 2, 13, 51), QRect(11, 9, 66, 9), QRect(50, 40, 75, 45)}) {
        black->setGeometry(units);
        QCoreApplication::processEvents();
        const auto *store = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
        ASSERT_TRUE(store);
        EXPECT_EQ(blackArea(*store), DevicePixels::covered(QRectF(QPointF(units.topLeft()) * ratio,
                                                                  QSizeF(units.size()) * ratio)))
            << "at " << ratio << ", " << testing::PrintToString(units);
    }
}

TEST_F(CachedPicture, DrawsItsPictureOnlyOnceItsWidgetRestsWhereItSlidesBetweenPixels)
{
    // A caption that slides up a unit at a time over a picture, which repaints it at every frame.
    // At 1.3657 pixels a unit, as on a screen of 1366 x 768, each step ends elsewhere within a
    // pixel, where a picture drawn at the step before would not fit.
    parent.resize(400, 300);
    auto *caption = new QWidget(&parent);
    caption->setGeometry(0, 200, 400, 60);
    auto *text = new Blackened(caption);
    text->setGeometry(100, 20, 200, 20);
    const auto *counter = new PaintCounter(text);
    new PaintCache(caption);
    parent.show();
    // A frame's paint, and what the event loop does after it before the next.
    const auto frame = [&] {
        caption->update();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const auto *store = dynamic_cast<const QImage *>(parent.backingStore()->paintDevice());
        return store ? blackArea(*store) : QRect();
    };
    frame();
    const QRect resting = frame();
    ASSERT_FALSE(resting.isEmpty());
    const int rested = counter->paints();

    constexpr int kSteps = 12;
    QRect shown;
    for (int step = 1; step <= kSteps; ++step) {
        caption->move(0, 200 - step);
        shown = frame();
        // Shown at each step where it is.
        EXPECT_LE(shown.top(), resting.top() - step) << "step " << step;
        EXPECT_NEAR(shown.height(), resting.height(), 1) << "step " << step;
    }
    // At most the paint of each step; not a picture drawn anew at each as well.
    const int slid = counter->paints();
    EXPECT_LE(slid - rested, kSteps) << "at " << parent.devicePixelRatioF();

    // Once it rests, at most one paint more and its picture.
    for (int paint = 0; paint < 3; ++paint)
        EXPECT_EQ(frame(), shown) << "paint " << paint;
    const int drawn = counter->paints();
    EXPECT_LE(drawn - slid, 2);
    for (int paint = 0; paint < 3; ++paint)
        EXPECT_EQ(frame(), shown) << "paint " << paint;
    EXPECT_EQ(counter->paints(), drawn);
}

TEST(Icons, ANameBecomesOneGlyphInTheMiddle)
{
    const QImage stop = Icons::glyph("stop", Qt::red).pixmap(48).toImage();
    // In the picture's pixels, which are as many to a unit as the screen has.
    const auto at = [&](int x, int y) {
        return stop.pixelColor((QPointF(x, y) * stop.devicePixelRatio()).toPoint());
    };
    EXPECT_EQ(at(24, 24), QColor(Qt::red));
    EXPECT_EQ(at(6, 24).alpha(), 0);
}

} // namespace
