/*
 * Drives the player as a viewer would, with clicks at fixed points, keys and pictures of the
 * screen, against a development service whose data the tests also read and change. A journey
 * starts the program on a page address, gets it logged in and waits until it is ready before it
 * plays a channel or opens a panel. The program answers in its own time, so steps either wait for
 * an effect or pause for a fixed time.
 */
#include "Journey.h"
#include "core/SimpleConfiguration.h"

#include <QDir>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using namespace devserver;

struct Web : Journey
{
    // These points belong to the 1280x720 screen that openPage() asks for, and must change with
    // it.
    static constexpr QPoint kChoosersOk{640, 444};
    static constexpr QPoint kSecondLogo{668, 32};
    static constexpr QPoint kBookmarksTab{1241, 84};

    Web() { videoArea = QRect(0, 64, 915, 515); }

    void openPage(const QString &query = "lang=en")
    {
        start({"--page", "https://tv.example/?" + query, "--screen", "1280x720"});
    }
};

TEST_F(Web, FromTheFirstRunToAPictureBesideThePanelsAndALoginByCookies)
{
    openPage();
    logInByKeyboard();
    ASSERT_TRUE(waitFor([&] { return showsWindow(580); }));
    runFor(500ms);
    screenshot("web-chooser");
    click(kChoosersOk);
    waitUntilReady();
    screenshot("web-first-screen");
    keys({"Escape"});
    runFor(1s);

    click(kSecondLogo);
    runFor(1s);
    click(kSecondLogo);
    ASSERT_TRUE(pictureMoves(kTwoLanguageChannel));
    screenshot("web-playing");

    powerOff();
    const QDir data(dataDir.path());
    // The store is found by its base name with any ending. Exactly one match is required, and a
    // failure lists the folder. Nothing is typed after the second start, so getting ready shows
    // that the login did not need this file.
    const QStringList loginStores =
        data.entryList({QString(SimpleConfiguration::gc_SOName) + ".*"});
    ASSERT_EQ(loginStores.size(), 1) << data.entryList().join(' ');
    ASSERT_TRUE(QFile::remove(data.filePath(loginStores.first())));
    openPage();
    waitUntilReady(2);
}

TEST_F(Web, ABookmarkIsSavedPlayedFromItsLinkAndDeleted)
{
    // A reference to the service's own list, so the waits below see bookmarks come and go. It is
    // emptied first, so that the first entry can only be the one saved here.
    const auto &bookmarks = service.account().bookmarks;
    service.account().bookmarks.clear();
    rememberLogin(GUI_STYLE_WEB);
    openPage();
    waitUntilReady();
    typeChannel(kTwoLanguageChannel);
    ASSERT_TRUE(pictureMoves(kTwoLanguageChannel));
    keys({"b"});
    runFor(3s);
    screenshot("web-bookmark");
    keys({"Return"});
    ASSERT_TRUE(waitFor([&] { return !bookmarks.empty(); }));
    // A copy, because the entry itself is gone once the bookmark is deleted, and its guid and
    // position are needed after the reopening.
    const Bookmark saved = bookmarks.front();

    openPage("lang=en&bmr=" + saved.guid);
    ASSERT_TRUE(pictureMoves(kTwoLanguageChannel));
    // Playback runs on while the page opens, so the position may be up to 15 seconds off.
    EXPECT_NEAR(counter().value().second, saved.second, 15);

    click(kBookmarksTab);
    service.waitForCall("getBookmarks");
    runFor(1s);
    keys({"Down", "Delete"});
    runFor(1s);
    screenshot("web-delete-bookmark");
    keys({"Return"});
    EXPECT_TRUE(waitFor([&] { return bookmarks.empty(); }));
}

/// A page's window of the smallest size that people watch in, in either layout.
class SmallPage : public Journey, public testing::WithParamInterface<int>
{
protected:
    // Where the settings panel's two close buttons lie while the whole panel is on screen, and a
    // part of the panel that neither the page's layout nor the picture behind it looks like.
    static constexpr QPoint kCloseButton{507, 436};
    static constexpr QPoint kTitleCloseButton{720, 26};
    // Covers x 120 to 679 and y 80 to 379, so both close buttons lie outside it and a change in
    // their own look cannot count as the panel opening or closing.
    static constexpr QRect kPanelArea{120, 80, 560, 300};

    SmallPage()
        : Journey({800, 480})
    {}
};

TEST_P(SmallPage, ShowsTheWholeSettingsPanelWhoseCloseButtonsBothClose)
{
    rememberLogin(GetParam());
    start({"--page", "https://tv.example/?lang=en", "--screen", "800x480"});
    waitUntilReady();
    const struct
    {
        const char *name;
        QPoint button;
    } closeButtons[] = {{"close", kCloseButton}, {"title-close", kTitleCloseButton}};
    for (const auto &[name, button] : closeButtons) {
        SCOPED_TRACE(name);
        const QImage closed = display.grab();
        keys({"n"});
        ASSERT_TRUE(waitFor([&] { return differs(closed, kPanelArea); }));
        runFor(1500ms);
        screenshot(
            u"small-page-settings-%1"_s.arg(GetParam() == GUI_STYLE_WEB ? "web"_L1 : "tv"_L1));
        // Taken only after the pause above: a picture of a panel still moving would differ from
        // the next one even if the click did nothing.
        const QImage open = display.grab();
        click(button);
        EXPECT_TRUE(waitFor([&] { return differs(open, kPanelArea); }));
        // Lets the panel go before the next round takes its picture of the closed state.
        runFor(1s);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SmallPage, testing::Values(GUI_STYLE_WEB, GUI_STYLE_STB),
                         [](const testing::TestParamInfo<int> &info) {
                             return info.param == GUI_STYLE_WEB ? "Web" : "Tv";
                         });

} // namespace
} // namespace orvelin::test
