/*
 * Checks how buttons look and react. The painter's colours and rectangles are computed from plain
 * values without a widget, while the other tests build real controls, many of them on a stage, and
 * send them pointer and key input. Looks are compared by skin state, picture tone or grabbed
 * image. Within a test the state carries over from step to step, so the order of the calls
 * matters.
 */
#include "controls/ChannelPainter.h"
#include "controls/ImageButton.h"
#include "controls/JexRadioButton.h"
#include "controls/LogoButton.h"
#include "controls/PictureButtons.h"
#include "controls/SpinnerButton.h"
#include "controls/TwoLabelButton.h"
#include "logos/ChannelLogos.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Style.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/ui/StageTest.h"

#include <QHBoxLayout>

using namespace orvelin;
using namespace orvelin::test;

namespace {

using Buttons = StageTest;

// Sets the flags that go with a shown number, so that callers vary the number alone. A negative
// number passes through as it is, and the badge test uses that for a channel without decoration.
ChannelButton numbered(int number)
{
    ChannelButton channel = ChannelLogos::createButton(1);
    channel.channelEnabled = channel.showNumber = true;
    channel.shortcutNumber = number;
    return channel;
}

TEST(ChannelHighlight, FollowsPointerSelectionAndReorderMode)
{
    // The empty colour stands for no highlight: value(0) gives the same invalid QColor when the
    // returned list has no entries.
    const struct
    {
        SkinState::Phase phase;
        bool selected, moveMode, moving;
        QColor color;
    } cases[] = {
        {SkinState::Up, false, false, false, {}},
        {SkinState::Down, true, false, false, {}},
        {SkinState::Over, false, true, false, 0xFFFF99},
        {SkinState::Over, false, true, true, 0xFF0000},
        {SkinState::Up, true, false, false, 0xFFFFFF},
        {SkinState::Over, true, false, false, 0xFFFF99},
        {SkinState::Over, true, true, false, 0xD8D8D8},
        {SkinState::Up, true, true, true, 0xFF8282},
    };
    for (const auto &each : cases) {
        const QList<QColor> colors = ChannelPainter::highlight(
            {.channelStatus = each.moving}, {{each.phase, each.selected}, each.moveMode});
        // The distance from the start of the array is the index of the failing case.
        EXPECT_EQ(colors.value(0), each.color) << "case " << &each - cases;
    }
}

TEST(ChannelBadge, ScalesWithTheLogoAndSparesAnActivePreview)
{
    EXPECT_EQ(ChannelPainter::badgeRect({0, 0, 50, 50}, numbered(99)), QRectF(2, 2, 23, 15));
    ChannelButton channel = numbered(100);
    channel.shortcutNumberPosition = ChannelButton::POS_LOWER_LEFT;
    channel.osType = u"GTV"_s;
    // The height doubles with the logo, from 15 to 30, while the left margin stays at 2. In the
    // lower corner 100 - 66 - 30 = 4 pixels remain below the badge.
    EXPECT_EQ(ChannelPainter::badgeRect({0, 0, 100, 100}, channel), QRectF(2, 66, 60, 30));

    channel.isPreview = true;
    EXPECT_TRUE(ChannelPainter::isDecorated(channel));
    // The copy is no longer decorated, so clone() does not carry over everything that the
    // decoration depends on.
    EXPECT_FALSE(ChannelPainter::isDecorated(channel.clone()));
    channel.isActive = true;
    EXPECT_FALSE(ChannelPainter::isDecorated(channel));
    EXPECT_FALSE(ChannelPainter::isDecorated(numbered(-1)));
}

TEST_F(Buttons, ALogoKeepsNoTraceOfHoveringOrOfAnOldNumber)
{
    auto *logo = open(new LogoButton);
    logo->setChannel(numbered(12));
    hover(&stage, QPoint(2, 2));
    // The pointer rests on the bare stage by now, so the reference shows number 12 without any
    // hover effect.
    const QImage clean = logo->grab().toImage();

    logo->setChannel(numbered(108));
    hover(logo);
    // Without this difference the equality at the end would prove nothing, as hovering and the
    // other number might leave no mark at all.
    EXPECT_NE(logo->grab().toImage(), clean);
    hover(&stage, QPoint(1, 1));
    logo->setChannel(numbered(12));
    EXPECT_EQ(logo->grab().toImage(), clean);
}

TEST_F(Buttons, APictureButtonShowsThePictureOfItsStateAndAClickDoesNotSelectIt)
{
    auto *search = open(new SearchButton);
    click(search);
    // A click alone gives Lit, and Chosen takes an explicit setSelected(). The button is still
    // selected when it is disabled below, so Faint outranks Chosen.
    EXPECT_EQ(search->currentPicture().tone, Picture::Lit);
    search->setSelected(true);
    EXPECT_EQ(search->currentPicture().tone, Picture::Chosen);
    search->setEnabled(false);
    EXPECT_EQ(search->currentPicture().tone, Picture::Faint);

    MenuButtonPlain2 touched;
    touched.setPicture(PictureButton::upSkin, touched.picture(PictureButton::overSkin));
    // The comparison with a fresh button shows that a replaced picture takes effect at once and
    // stays with the one instance.
    EXPECT_NE(touched.currentPicture(), MenuButtonPlain2().currentPicture());
}

TEST_F(Buttons, TabLeavesOnlyAFocusablePictureButton)
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    const QList<QWidget *> buttons{new CloseButton, new RefreshButton, new SearchButton};
    for (QWidget *button : buttons)
        row->addWidget(button);
    open(bar);

    // Pairs of start and expected end, as indices into buttons. CloseButton at 0 keeps the focus
    // when Tab is pressed on it, and Tab from the last button goes past it to 1.
    for (const auto &[from, to] : {std::pair{0, 0}, {1, 2}, {2, 1}}) {
        Focus::set(buttons[from]);
        press(Key::Tab);
        EXPECT_EQ(Focus::current(), buttons[to]);
    }
}

TEST_F(Buttons, AMenuItemStepsItsValueWithoutBeingClicked)
{
    auto *item = new TwoLabelButton(u"Jump"_s);
    // The hash is shared with the item, which writes its value into it under a key of its own. The
    // test reads the results from there.
    const auto arguments = std::make_shared<QVariantHash>();
    item->setSpinner({.value = 28, .privArgs = arguments});
    item->resize(390, 35);
    Focus::set(open(item));
    SignalLog clicks(item, &Button::clicked);

    press({Key::Right, Key::Space});
    // After Right and Space the value is still 28. The click on the arrow button and the Left key
    // below then take it down by 10 together, to 18, and the item itself reports no click for any
    // of this.
    EXPECT_EQ(arguments->value(u"jumpCustomCounter"_s), 28);
    click(item->btnSpinLeft);
    press(Key::Left);
    EXPECT_EQ(arguments->value(u"jumpCustomCounter"_s), 18);
    EXPECT_EQ(clicks.count(), 0);
    // Left is used up by the stepper even without a click, whereas Down travels on, so that a
    // surrounding container can still act on it.
    EXPECT_TRUE(stage.sendKey(KeyEvent::Down, Key::Left).isPropagationStopped());
    EXPECT_FALSE(stage.sendKey(KeyEvent::Down, Key::Down).isPropagationStopped());
}

TEST_F(Buttons, AMenuItemFlashesPressedWhateverElseHolds)
{
    TwoLabelButton item;
    item.setChecked(true);
    item.setEnabled(false);
    item.setIsKeyDown(true);
    // While the key is held, the phase is Down and the selection is left out, although the item is
    // both checked and disabled. Both show again after the release.
    EXPECT_EQ(item.skinState(), SkinState{.phase = SkinState::Down});
    item.setIsKeyDown(false);
    EXPECT_EQ(item.skinState(), (SkinState{SkinState::Disabled, true}));
}

TEST_F(Buttons, AnImageButtonKeepsItsPictureBesideItsLabelAndNeverShowsATip)
{
    ImageButton button;
    button.resize(100, 30);
    button.setImageSource(Icons::glyph("calendar_month"));
    // The picture is centred while there is no label: (100 - 22) / 2 = 39 across and (30 - 22) / 2
    // = 4 down. With a label it moves to the left edge, at 10.
    EXPECT_EQ(button.pictureRect(), QRect(39, 4, 22, 22));

    SignalLog changes(&button, &ImageButton::htmlLabelChanged);
    button.setHtmlLabel(u"<b>13</b>"_s);
    button.setHtmlLabel(u"<b>13</b>"_s);
    // Setting the same label a second time sends no signal.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(button.label(), u"<b>13</b>"_s);
    EXPECT_EQ(button.pictureRect(), QRect(10, 4, 22, 22));

    button.setToolTip(u"13"_s);
    EXPECT_EQ(button.toolTip(), QString());
}

TEST_F(Buttons, ARadioButtonMeasuresItsWholeLabelAndItsVerticalPaddings)
{
    JexRadioButton button(u"Подписка на двенадцать месяцев"_s);
    Style::set(&button, "paddingTop", 2);
    Style::set(&button, "paddingBottom", 2);
    Style::set(&button, "paddingLeft", 40);
    // Polishing comes before the measuring, so that the size hint and the font metrics below both
    // use the final style. The text width is taken from the button's own font, which keeps the
    // expectation independent of the fonts installed.
    button.ensurePolished();
    EXPECT_EQ(button.sizeHint().width(),
              button.fontMetrics().horizontalAdvance(button.text()) + 104);
}

} // namespace
