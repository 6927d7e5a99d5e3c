#include "platform/base/Assets.h"
#include "platform/ui/Style.h"
#include "skins/ArrowButtonSkin.h"
#include "skins/BoxSkins.h"
#include "skins/FieldSkin.h"
#include "skins/FocusFrameSkin.h"
#include "skins/HaloFocusRect.h"
#include "skins/InitCSS.h"
#include "skins/MenuItemSkin.h"
#include "skins/Palette.h"
#include "skins/TabSkin.h"
#include "skins/ToggleSkin.h"
#include "support/base/Files.h"
#include "support/base/Printers.h"
#include "support/ui/StageTest.h"

#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionSlider>

using namespace orvelin;
using namespace orvelin::test;

namespace {

class Skins : public StageTest
{
protected:
    static QImage painted(const Skin &skin, const QVariantHash &styles, QSize size = {40, 40},
                          SkinState state = {})
    {
        QWidget owner;
        for (const auto &[property, value] : styles.asKeyValueRange())
            Style::set(&owner, property, value);
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        skin.paint(painter, QRectF({}, size), Style::of(&owner), state);
        return image;
    }
};

qreal luminance(const QColor &color)
{
    const auto linear = [](qreal value) { return std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF())
           + 0.0722 * linear(color.blueF());
}

qreal contrast(const QColor &one, const QColor &other)
{
    const qreal ratio = (luminance(one) + 0.05) / (luminance(other) + 0.05);
    return qMax(ratio, 1 / ratio);
}

TEST_F(Skins, EveryRuleOfTheLightSheetFindsItsDeclaration)
{
    const QString sheet = QString::fromUtf8(readFile(assetPath(u"styles/light.css"_s)));
    const QRegularExpression name(uR"(\bname: (?:\w+::)?([.\w]+);)"_s);
    int rules = 0;
    for (const QRegularExpressionMatch &match : name.globalMatch(sheet)) {
        EXPECT_TRUE(Style::sheet().find(match.captured(1))) << qPrintable(match.captured(1));
        ++rules;
    }
    EXPECT_EQ(rules, sheet.count(u'{'));
}

TEST_F(Skins, TextsAreLegibleInBothThemes)
{
    for (const bool light : {false, true}) {
        if (light)
            InitCSS::applyLightCSS();
        const Palette palette = Palette::current();
        EXPECT_EQ(palette.isLight, light);

        for (const QColor &ground : {palette.surface, palette.raised}) {
            for (const QColor &ink : {palette.text, palette.muted, palette.accent, palette.good,
                                      palette.warning, palette.error})
                EXPECT_GE(contrast(ink, ground), 4.5) << qPrintable(ink.name());
            EXPECT_GE(contrast(palette.focusFill, ground), 4.5);
        }
        EXPECT_GE(contrast(palette.focusText, palette.focusFill), 4.5);
        for (const char *button : {"greenButton", "blueButton", "redButton", "alertButton"}) {
            const Style style = Style::named(button);
            EXPECT_GE(contrast(style.color("color"), style.color("backgroundColor")), 4.5)
                << button;
        }
    }
}

TEST_F(Skins, OnlyTheLightGridScrollBarHasArrows)
{
    QScrollBar bar;
    Style::setName(&bar, "gridVScrollBar");
    bar.resize(15, 200);
    const auto arrowHeight = [&] {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = Qt::Vertical;
        return bar.style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, &bar)
            .height();
    };
    EXPECT_EQ(arrowHeight(), 0);
    InitCSS::applyLightCSS();
    EXPECT_EQ(arrowHeight(), 15);
}

TEST_F(Skins, AScrollBarFadesWhenItHasNothingToScrollAndThenShowsNoThumb)
{
    const auto drawn = [](int maximum, bool enabled) {
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, maximum);
        bar.setPageStep(100);
        bar.setEnabled(enabled);
        bar.resize(15, 200);
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        bar.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    const auto strongest = [](const QImage &image, int from, int to) {
        qreal alpha = 0;
        for (int y = from; y < to; ++y)
            alpha = qMax(alpha, image.pixelColor(7, y).alphaF());
        return alpha;
    };
    // The thumb fills the top half of a bar that scrolls one page.
    const QImage scrolling = drawn(100, true);
    const QImage disabled = drawn(100, false);
    const QImage fitting = drawn(0, true);
    const qreal track = strongest(scrolling, 100, 200);
    EXPECT_NEAR(strongest(disabled, 100, 200), track * 0.3, 0.02);
    EXPECT_GT(strongest(disabled, 0, 100), strongest(disabled, 100, 200) + 0.1);
    EXPECT_NEAR(strongest(fitting, 100, 200), track * 0.3, 0.02);
    EXPECT_NEAR(strongest(fitting, 0, 100), strongest(fitting, 100, 200), 0.02);
}

TEST_F(Skins, AFocusRingHasTwoBandsAndRoundsTheChosenCorners)
{
    const QImage ring = painted(
        HaloFocusRectBlueDark,
        {{u"cornerRadius"_s, 4}, {u"focusThickness"_s, 4}, {u"focusRoundedCorners"_s, u"tr tl"_s}});
    EXPECT_NEAR(ring.pixelColor(20, 1).alphaF(), 0.3, 0.01);
    EXPECT_NEAR(ring.pixelColor(20, 2).alphaF(), 0.86, 0.01);
    EXPECT_EQ(ring.pixelColor(20, 4).alpha(), 0);
    EXPECT_EQ(ring.pixelColor(39, 0).alpha(), 0);
    EXPECT_NEAR(ring.pixelColor(39, 39).alphaF(), 0.3, 0.01);
}

TEST_F(Skins, AFocusFrameWithoutATargetDrawsNothing)
{
    const QImage nothing = painted(SelectedTabSkin, {}, {0, 0});
    EXPECT_EQ(painted(MenuCheckBoxFocusSkin, {}, {0, 0}), nothing);
    EXPECT_NE(painted(TextInputFocusSkin, {}), nothing);
}

TEST_F(Skins, AFieldIsFramedOnlyWhenItsBorderIsVisible)
{
    const QVariantHash plain{{u"contentBackgroundColor"_s, 0xFF0000},
                             {u"borderColor"_s, 0x0000FF},
                             {u"paddingLeft"_s, 3}};
    QVariantHash framed = plain;
    framed.insert(u"borderVisible"_s, true);
    QWidget owner;
    for (const auto &[property, value] : framed.asKeyValueRange())
        Style::set(&owner, property, value);
    EXPECT_EQ(FieldSkin::textMargins(Style::of(&owner)), QMargins(4, 1, 1, 1));
    Style::set(&owner, "borderVisible", false);
    EXPECT_EQ(FieldSkin::textMargins(Style::of(&owner)), QMargins(3, 0, 0, 0));

    EXPECT_EQ(painted(TextInputSkin, plain).pixelColor(0, 20), QColor(0xFF0000));
    EXPECT_GT(painted(TextInputSkin, framed).pixelColor(0, 20).blue(), 100);
    EXPECT_NEAR(
        painted(TextInputSkin, plain, {40, 40}, {SkinState::Disabled}).pixelColor(20, 20).alphaF(),
        0.5, 0.01);

    // A spinner's value field keeps its own colour and corners.
    QVariantHash rounded = plain;
    rounded.insert(u"cornerRadius"_s, 10);
    EXPECT_LT(painted(TextInputSkin, rounded).pixelColor(2, 2).alpha(), 16);
    EXPECT_EQ(painted(SpinnerTextInputSkin, rounded).pixelColor(2, 2).alpha(), 255);
    EXPECT_EQ(painted(SpinnerTextInputSkin, rounded).pixelColor(20, 20), QColor(0xFFFFFF));
}

TEST_F(Skins, AGradientBorderFallsBackToGreyAndLosesItsThicknessOnTheRight)
{
    const auto with = [](const QVariant &colors) {
        return painted(SimpleGradientBorder, {{u"fillColors"_s, colors}});
    };
    for (const QVariant &tooFew :
         {QVariant(), QVariant(0xFF0000), QVariant(QVariantList{0xFF0000})})
        EXPECT_EQ(with(tooFew).pixelColor(20, 20), QColor(0xD8D8D8));

    const QImage gradient = with(QVariantList{0xFF0000, 0x0000FF});
    EXPECT_GT(gradient.pixelColor(0, 0).red(), 245);
    EXPECT_GT(gradient.pixelColor(38, 39).blue(), 245);
    EXPECT_EQ(gradient.pixelColor(39, 20).alpha(), 0);
}

TEST_F(Skins, ATabShowsItsStateInTheFillTheShadingOrTheLabel)
{
    const QPainterPath square = TabSkin::borderTop({40, 20}, 0);
    EXPECT_EQ(QPointF(square.elementAt(0)), QPointF(0, 20));
    EXPECT_EQ(QPointF(square.elementAt(square.elementCount() - 1)), QPointF(40, 20));
    EXPECT_EQ(square.boundingRect(), QRectF(0, 0.5, 40, 19.5));
    EXPECT_TRUE(TabSkin::borderTop({40, 20}, 4).contains(QPointF(20, 2)));
    EXPECT_FALSE(TabSkin::borderTop({40, 20}, 4).contains(QPointF(0.2, 0.8)));

    const auto label = [](const TabSkin &skin, SkinState state) {
        return skin.labelColor(state) == QColor(Qt::black);
    };
    for (const TabSkin *blue : {&TabNavBlueSkin, &TabNavBlueSkinLight}) {
        EXPECT_TRUE(label(*blue, {SkinState::Over}));
        EXPECT_TRUE(label(*blue, {SkinState::Disabled, true}));
        EXPECT_FALSE(label(*blue, {SkinState::Up}) || label(*blue, {SkinState::Down})
                     || label(*blue, {SkinState::Disabled}));
    }
    EXPECT_FALSE(label(TabNavSkin, {SkinState::Over}));

    const auto middle = [](SkinState state) {
        return painted(TabNavSkin, {{u"cornerRadius"_s, 4}}, {40, 40}, state).pixelColor(20, 20);
    };
    EXPECT_EQ(middle({SkinState::Down}), middle({SkinState::Up}));
    EXPECT_EQ(middle({SkinState::Up, true}).rgb(), 0xFFB1D9FF);
    EXPECT_EQ(middle({SkinState::Over, true}), middle({SkinState::Down, true}));
    EXPECT_NEAR(middle({SkinState::Disabled, true}).alphaF(), 0.5, 0.01);
}

TEST_F(Skins, ADisabledArrowIsFaintInTheLightThemeAndGoneInTheDark)
{
    const auto arrow = [](const ArrowButtonSkin &skin, SkinState::Phase phase) {
        return painted(skin, {}, {40, 40}, {phase}).pixelColor(20, 20);
    };
    EXPECT_EQ(arrow(SpinnerButtonSkinDark, SkinState::Disabled).alpha(), 0);
    EXPECT_GT(arrow(SpinnerButtonSkinDark, SkinState::Up).alpha(), 0);
    EXPECT_NEAR(arrow(SpinnerButtonSkin, SkinState::Disabled).alphaF(),
                arrow(SpinnerButtonSkin, SkinState::Up).alphaF() / 2, 0.01);
    EXPECT_NE(arrow(SpinnerButtonSkin, SkinState::Over), arrow(SpinnerButtonSkin, SkinState::Up));
}

TEST_F(Skins, ATickBoxShowsOnlyItsSelectionAndWhetherItIsEnabled)
{
    const auto picture = [](const ToggleSkin &skin, SkinState state) {
        return painted(skin, {}, {16, 16}, state);
    };
    const auto strongest = [](const QImage &image) {
        int alpha = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                alpha = qMax(alpha, image.pixelColor(x, y).alpha());
        }
        return alpha;
    };
    const QImage on = picture(MenuCheckBoxSkin, {SkinState::Up, true});
    EXPECT_NE(on, picture(MenuCheckBoxSkin, {SkinState::Up}));
    EXPECT_EQ(picture(MenuCheckBoxSkin, {SkinState::Over, true}), on);
    EXPECT_EQ(picture(MenuCheckBoxSkin, {SkinState::Down, true}), on);
    EXPECT_NEAR(strongest(picture(MenuCheckBoxSkin, {SkinState::Disabled, true})),
                strongest(on) / 2, 2);

    // A disabled radio button borrows the dark theme's picture in the light one.
    const QImage dark = picture(RadioButtonSkin, {SkinState::Up, true});
    EXPECT_NE(picture(RadioButtonSkin, {SkinState::Disabled, true}), dark);
    InitCSS::applyLightCSS();
    EXPECT_EQ(picture(RadioButtonSkin, {SkinState::Disabled, true}), dark);
    EXPECT_NE(picture(RadioButtonSkin, {SkinState::Up, true}), dark);
}

TEST_F(Skins, AMenuItemHasTheColoursOfItsThemeAndState)
{
    const MenuItemSkin &dark = MenuItemSkin::forTheme(u"darkTheme"_s);
    const MenuItemSkin &other = MenuItemSkin::forTheme(u"sepia"_s);

    const MenuItemSkin::Look selected = dark.look({SkinState::Disabled, true});
    EXPECT_EQ(selected.entries[1].rgb(), 0xFFFFFFFF);
    EXPECT_NEAR(selected.entries[3].alphaF(), 0.6, 0.001);
    EXPECT_EQ(selected.opacity, 0.2);
    EXPECT_EQ(selected.hotkey, QColor(0x7A7A7A));
    EXPECT_EQ(other.look({SkinState::Down, true}).entries[1].rgb(), 0xFF555555);
    EXPECT_EQ(other.look({SkinState::Over}).hotkey, QColor(0x00AA00));

    // The shadow's loud colour must stay covered.
    EXPECT_EQ(dark.look({}).entries[1], QColor(0x0FF000));
    const QImage idle = painted(dark, {});
    for (int i = 0; i < 40; ++i)
        EXPECT_LE(idle.pixelColor(i, i).green(), idle.pixelColor(i, i).blue()) << i;
}

} // namespace
