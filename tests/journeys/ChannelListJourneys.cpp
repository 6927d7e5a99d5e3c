#include "Journey.h"
#include "core/UserSettings.h"

#include <QImage>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using namespace devserver;

/// The web layout's channel list in a page of the smallest size that people watch in, where the
/// stage is drawn smaller, over a picture that plays or over none.
class WebChannelList : public Journey
{
protected:
    WebChannelList()
        : Journey({800, 480})
    {
        videoArea = QRect(0, 53, 508, 286);
    }

    void openPage(int startupOption)
    {
        rememberLogin(GUI_STYLE_WEB);
        SettingsModel settings = storedSettings();
        settings.startupOption = startupOption;
        UserSettings(dataDir.path()).saveConfiguration(settings);
        start({"--page", "https://tv.example/?lang=en", "--screen", "800x480"});
        waitUntilReady();
    }

    /// Whether the highlight's frame is drawn around the cell of this shortcut number: a bright
    /// band just left of its logo, which no logo reaches.
    static bool lit(const QImage &screen, int shortcutNumber)
    {
        const QPoint frame(kFirstFrame.x() + kCellStep * (shortcutNumber % 10),
                           kFirstFrame.y() + kCellStep * (shortcutNumber / 10 - 1));
        int bright = 0;
        for (int y = frame.y() - 10; y <= frame.y() + 10; ++y) {
            for (int x = frame.x() - 2; x <= frame.x() + 3; ++x)
                bright += qGray(screen.pixel(x, y)) > 200 ? 1 : 0;
        }
        return bright >= 10;
    }

    /// Waits until the list has come and faded in, with its rows.
    void openList()
    {
        keys({"k"});
        runFor(2s);
    }

    /// Whether within a second and a half the cell is seen both lit and unlit.
    bool blinksOn(int shortcutNumber, const QString &step)
    {
        bool seenLit = false;
        bool seenUnlit = false;
        for (int i = 0; i < 10 && !(seenLit && seenUnlit); ++i) {
            runFor(150ms);
            const QImage screen = display.grab();
            (lit(screen, shortcutNumber) ? seenLit : seenUnlit) = true;
            if (i == 0)
                screenshot("web-channel-list-" + step);
        }
        return seenLit && seenUnlit;
    }

    /// Where the frame lies beside the logo of shortcut number 10, and how far apart cells are.
    static constexpr QPoint kFirstFrame{147, 177};
    static constexpr int kCellStep = 50;
};

TEST_F(WebChannelList, KeepsItsBlinkingHighlightAfterAChannelHasStarted)
{
    openPage(STARTUP_SHOW_NONE);
    typeChannel(kPlainChannel + 11);
    runFor(3s);
    openList();
    ASSERT_TRUE(blinksOn(21, "on-the-playing-channel"));
    keys({"k"});
    runFor(700ms);

    // The list opens again over the picture of another channel, on that channel.
    typeChannel(kPlainChannel);
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    openList();
    EXPECT_TRUE(blinksOn(10, "over-the-picture"));
    keys({"Right"});
    EXPECT_TRUE(blinksOn(11, "moved-over-the-picture"));
}

TEST_F(WebChannelList, ShowsItsHighlightWhenFirstOpenedAfterTheMenu)
{
    openPage(STARTUP_SHOW_MENU);
    keys({"Escape"});
    runFor(2s);
    openList();
    EXPECT_TRUE(blinksOn(10, "first"));
    keys({"Right"});
    runFor(200ms);
    keys({"Down"});
    EXPECT_TRUE(blinksOn(21, "first-moved"));
}

} // namespace
} // namespace orvelin::test
