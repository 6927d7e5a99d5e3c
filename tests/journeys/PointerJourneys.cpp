/*
 * Checks the screen against two earlier grabs to show that a guide row lights up under the
 * pointer, loses that light once the pointer rests and gains it again at the next small move.
 */
#include "Journey.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using namespace devserver;

using Pointer = Journey;

TEST_F(Pointer, OnTheTelevisionGoesWithItsHoverWhenIdleAndComesBackWhenMoved)
{
    // The fourth row of the full-screen guide's programmes, right of its text.
    constexpr QRect kRowBackground{700, 276, 280, 28};
    rememberLogin(GUI_STYLE_STB);
    start();
    waitUntilReady();
    typeChannel(kPlainChannel);
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    keys({"i"});
    runFor(2s);
    const QImage bare = display.grab();

    display.input({"mousemove", "600", "290"});
    runFor(500ms);
    ASSERT_TRUE(differs(bare, kRowBackground)) << "the row under the pointer lights up";
    const QImage hovered = display.grab();
    screenshot("pointer-hover");

    // With the 500 ms above, the pointer has now rested for about three seconds. The comparison
    // turns to the hovered grab, since that look has to go.
    runFor(2500ms);
    EXPECT_TRUE(differs(hovered, kRowBackground)) << "an idle pointer lights nothing";
    screenshot("pointer-idle");

    display.input({"mousemove", "604", "292"});
    runFor(500ms);
    EXPECT_TRUE(differs(bare, kRowBackground)) << "a moved pointer lights its row again";
}

} // namespace
} // namespace orvelin::test
