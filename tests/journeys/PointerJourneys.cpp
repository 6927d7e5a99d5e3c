#include "Journey.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using namespace devserver;

using Pointer = Journey;

TEST_F(Pointer, OnTheTelevisionGoesWithItsHoverWhenIdleAndComesBackWhenMoved)
{
    // The fourth and the sixth row of the full-screen guide's programmes, right of their texts.
    // The programme on now is selected and lit already, and which row it takes depends on the
    // time of day, so the pointer goes to whichever of the two is not selected.
    constexpr QRect kFourthRow{700, 276, 280, 28};
    constexpr QRect kSixthRow{700, 374, 280, 28};
    rememberLogin(GUI_STYLE_STB);
    start();
    waitUntilReady();
    typeChannel(kPlainChannel);
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    keys({"i"});
    runFor(2s);
    const QImage bare = display.grab();
    const bool fourthSelected = bare.pixelColor(kFourthRow.center()).lightness() > 160;
    const QRect row = fourthSelected ? kSixthRow : kFourthRow;
    const QString rowY = QString::number(row.center().y());

    display.input({"mousemove", "600", rowY});
    runFor(500ms);
    ASSERT_TRUE(differs(bare, row)) << "the row under the pointer lights up";
    const QImage hovered = display.grab();
    screenshot("pointer-hover");

    runFor(2500ms);
    EXPECT_TRUE(differs(hovered, row)) << "an idle pointer lights nothing";
    screenshot("pointer-idle");

    display.input({"mousemove", "604", QString::number(row.center().y() + 2)});
    runFor(500ms);
    EXPECT_TRUE(differs(bare, row)) << "a moved pointer lights its row again";
}

} // namespace
} // namespace orvelin::test
