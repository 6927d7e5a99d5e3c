/*
 * Checks a list view by its scroll position, its selection and the moment its delayed effects
 * appear. The fixture gives the focus to a list of one hundred equal rows, 450 high, and tests
 * change the model, size or renderer where they need other conditions. Delays are run on the test
 * clock, several of them checked 1 ms before they are due and again when they are.
 */
#include "controls/InfoList.h"

#include "core/PlayerSettingsVO.h"
#include "platform/host/Capabilities.h"
#include "platform/ui/Focus.h"
#include "platform/ui/KeyEvent.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/ui/StageTest.h"

#include <QStringListModel>

#include <gmock/gmock.h>

using namespace orvelin;
using namespace orvelin::test;
using testing::ElementsAre;

namespace {

class InfoLists : public StageTest
{
protected:
    InfoLists()
    {
        list->resize(676, 450);
        list->setModel(&rows);
        open(list);
        Focus::set(list);
    }

    QRect rowRect(int row) const { return list->visualRect(rows.index(row)); }

    QStringListModel rows{QStringList(100, u"row"_s)};
    InfoList *list = new InfoList;
};

TEST_F(InfoLists, CentreTheSelectedRow)
{
    // Height to centre in, selected row and expected position. Rows are 30 high, so 450 holds 15:
    // for row 9 the view starts at row 2, 2 * 30 = 60, with seven rows on either side. Row 3 is
    // too near the top to be centred and gives 0, as does no selection. With a height of 0 the
    // position is the lower edge of row 4, 5 * 30 = 150.
    const std::tuple<int, int, int> cases[] = {
        {450, 3, 0}, {450, 9, 60}, {450, 20, 390}, {450, -1, 0}, {0, 4, 150}};
    for (const auto &[height, selected, position] : cases) {
        list->setSelectedIndex(selected);
        list->scrollToSelectedItem(height);
        EXPECT_EQ(list->verticalScrollPosition(), position) << selected;
    }
}

TEST_F(InfoLists, DoNotScrollForTouchWhenAllRowsFit)
{
    PlayerSettingsVO settings{Capabilities()};
    rows.setStringList(QStringList(10, u"row"_s));
    // Ten rows take 300, which fits into the 450 passed below but not into the real height of 100.
    // The list could therefore scroll in both cases, and the touch setting alone decides.
    list->resize(300, 100);
    list->plrSettings = &settings;
    list->setSelectedIndex(9);
    for (const auto &[touch, position] : {std::pair{1, 0}, {0, 60}}) {
        settings.mobileMode_ = touch;
        list->scrollToSelectedItem(450);
        EXPECT_EQ(list->verticalScrollPosition(), position);
    }
}

TEST_F(InfoLists, StayHiddenWhileBusyAndTheProgrammeListALittleLonger)
{
    list->setObjectName("grdEPG");
    list->setSelectedIndex(20);
    list->setListBusy(true);
    // A scroll requested while the list is busy is not lost: the position at the end is that of
    // row 20.
    list->scrollToSelectedItem(450);
    clock.advance(250ms);
    // The 250 ms spent busy do not count. The list appears 200 ms after this call.
    list->setListBusy(false);
    clock.advance(199ms);
    EXPECT_FALSE(list->isVisible());
    clock.advance(1ms);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->verticalScrollPosition(), 390);
}

TEST_F(InfoLists, TimersGoWithTheList)
{
    list->setListBusy(true);
    list->scrollToSelectedItem(450);
    list->setFocused(0);
    // The three calls above may leave delayed work behind. Running the clock for a second shows
    // that none of it reaches the deleted list, and that no busy pop-up stays on the stage.
    delete list;
    clock.advance(1s);
    EXPECT_TRUE(stage.popUps().all().isEmpty());
}

TEST_F(InfoLists, RowsFollowTheFocusedFlagLater)
{
    // Counts how often the list asks its rows to refresh their look.
    struct Renderer : RowRenderer
    {
        using RowRenderer::RowRenderer;
        void setTransparency() override { ++refreshes; }
        int refreshes = 0;
    };
    auto *renderer = new Renderer({0, 30});
    list->setRenderer(renderer);

    // Two calls with the same value lead to one refresh, 30 ms later.
    list->setFocused(0);
    list->setFocused(0);
    clock.advance(29ms);
    EXPECT_TRUE(list->rowsLookFocused());
    clock.advance(1ms);
    EXPECT_FALSE(list->rowsLookFocused());

    // The reset causes no refresh by itself, but the list forgets the last value, so the same 0
    // counts as new afterwards and brings the second refresh.
    list->resetFocusedValue();
    clock.advance(1s);
    EXPECT_EQ(renderer->refreshes, 1);
    list->setFocused(0);
    clock.advance(30ms);
    EXPECT_EQ(renderer->refreshes, 2);
}

TEST_F(InfoLists, KeysMoveTheSelectionUnlessTheHookTakesThem)
{
    SignalLog changes(list, &InfoList::change);
    list->onKeyDown = [](const KeyEvent &event) { return event.key() == Key::Home; };
    list->setSelectedIndex(1);
    // From row 1, Up goes to 0 and the second Up stays there. Right does nothing, PageDown moves
    // by the 15 visible rows, End goes to 99 and Down stays. The hook takes Home, so no fourth
    // change follows.
    press({Key::Up, Key::Up, Key::Right, Key::PageDown, Key::End, Key::Down, Key::Home});
    EXPECT_THAT(changes.entries(), ElementsAre(0, 15, 99));
    EXPECT_TRUE(list->viewport()->rect().contains(rowRect(99)));
}

TEST_F(InfoLists, WithoutRowsNothingHappens)
{
    list->setModel(nullptr);
    // Hidden on purpose: the scroll request must show the list again even when there is no row to
    // go to.
    list->hide();
    press({Key::Up, Key::Down});
    list->scrollToSelectedItem(450);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->skinState(), u"normalEmpty"_s);
}

TEST_F(InfoLists, BothClicksOfADoubleClickCount)
{
    SignalLog clicks(list, &InfoList::itemClick);
    SignalLog changes(list, &InfoList::change);
    doubleClick(list->viewport(), rowRect(4).center());
    EXPECT_THAT(clicks.entries(), ElementsAre(4, 4));
    // The second click finds row 4 already selected, so it is reported as a click but not as a
    // change.
    EXPECT_THAT(changes.entries(), ElementsAre(4));
}

TEST_F(InfoLists, TilesAreTenToARowAtAnyWidthAndScrollBarSetting)
{
    list->setRenderer(new RowRenderer({55, 55}));
    // The tiles are 55 wide but stand 62 apart, so ten take 620. That fits the narrowest width of
    // 646, and at 900, where fourteen would fit, the eleventh tile must still start a new row.
    list->setTiles(62);
    for (const auto policy :
         {Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded}) {
        for (const int width : {646, 667, 900}) {
            list->setVerticalScrollBarPolicy(policy);
            list->resize(width, 450);
            // The new width takes effect in the layout before the rectangles are read.
            settle();
            EXPECT_EQ(rowRect(9).top(), rowRect(0).top()) << policy << ' ' << width;
            EXPECT_EQ(rowRect(10).topLeft(), rowRect(0).topLeft() + QPoint(0, 62))
                << policy << ' ' << width;
        }
    }
}

} // namespace
