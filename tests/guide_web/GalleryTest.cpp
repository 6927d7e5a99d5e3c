/*
 * Takes screenshots of the web guide's tabs in both themes and at four font sizes, and checks at
 * each stop that the panel needs no more than its minimum width. Language, theme, rewritten
 * answers and bookmarks are set before the panel opens, because it takes its first rows while
 * starting. One programme is then played so that the tour has a playing row and a history to show.
 */
#include "PanelTest.h"
#include "guide_web/days/Calendar.h"
#include "platform/base/Texts.h"
#include "skins/InitCSS.h"

#include <QScopeGuard>

namespace orvelin::test {
namespace {

/// The parameter says whether the theme is the light one.
class Gallery : public PanelTest, public testing::WithParamInterface<bool>
{};

/// Walks through every tab at every font size, in the language with the longest words.
TEST_P(Gallery, EveryTabFitsTheNarrowestPanel)
{
    Texts::setLocale(u"ru_RU"_s);
    // The locale is shared by the whole process, so it is put back even if an assertion ends the
    // test early.
    const auto cleanUp = qScopeGuard([] { Texts::setLocale(u"en_US"_s); });
    restart({.page = u"https://tv.example/"_s});
    if (GetParam())
        InitCSS::applyLightCSS();

    const auto lengthen = [](const Value &answer, const devserver::Call &) {
        ValueList rows = answer.toList();
        // Rows 1, 4, 7 and so on get the long title, so that long and ordinary rows stand side by
        // side in one list.
        for (qsizetype index = 1; index < rows.size(); index += 3) {
            ValueRecord row = rows.at(index).toRecord();
            row[u"TITLE"_s] = row[u"PRG_TITLE"_s] =
                u"Необыкновенные приключения естествоиспытателя в Верхнеуральске"_s;
            row[u"REF_USER_EMAIL"_s] = "friend@example.com";
            rows[index] = row;
        }
        return Value(rows);
    };
    for (const char *operation : {kDay, "getNowOn", "getBookmarks", "searchEPG"})
        service.gateway.rewrite(QLatin1String(operation), lengthen);
    for (const int channel : {18, 28, 2, 5})
        addBookmark(channel, 9000 * (channel % 7 + 1));

    start();
    epg->playLastAvailableItem();
    nextPlay();
    ASSERT_TRUE(clock.advanceUntil([&] { return rig->player.mediaPlayer.streamTime() > 20; }));
    epg->setAudioLangInfo(u"Литовский;Русский"_s);
    epg->showStreamDelay(0, 12, u"A1"_s);

    for (const int size : {10, 12, 14, 16}) {
        const auto look = [&](const char *name) {
            settle();
            screenshot(u"web-%1-%2-%3"_s.arg(GetParam() ? "light"_L1 : "dark"_L1,
                                             QString::number(size), QLatin1String(name)));
            // Any widget whose smallest width exceeds the panel's raises this hint, so one
            // comparison covers the whole tab.
            EXPECT_LE(epg->minimumSizeHint().width(), epg->minWidth()) << size << name;
        };
        rig->settings.epgFontSize = size;
        epg->setEpgFontSizes();
        // Has to follow the new font size, since it reads minWidth() again.
        place();
        epg->positionPlayingItem();
        settle();
        const int playing = grid().indexOfItem(epg->playingItem().itemID);
        grid().scrollToRow(playing, InfoGrid::PositionAtCenter);
        // The selected row, the playing row and the row under the mouse are three different ones,
        // so a single picture shows all three looks.
        grid().setSelectedIndex(playing - 2);
        hover(grid().viewport(), cell(playing + 1, 2));
        look("guide");
        epg->showArchiveCalendar();
        look("calendar");
        press(Key::Escape);

        epg->showNowOn();
        waitForRows();
        look("now");
        epg->showLastViewedItems();
        look("history");
        epg->searchForCurrItem();
        waitForRows();
        look("search");
        epg->bookmarksTab();
        waitForRows();
        press(Key::Down);
        look("bookmarks");
    }
}

// Bool() runs the test twice, with false for the dark theme and true for the light one.
INSTANTIATE_TEST_SUITE_P(Themes, Gallery, testing::Bool(), themeCaseName);

} // namespace
} // namespace orvelin::test
