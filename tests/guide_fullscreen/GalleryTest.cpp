/*
 * Takes a screenshot of the guide at each stop of one long walk, with a real player behind it, and
 * checks that the arrow labels and the form fit their space. The schedule and bookmarks are
 * prepared before the guide is built. After that the order matters, since each stop starts from
 * the focus, selection and settings the last one left.
 */
#include "ComboTest.h"
#include "controls/ClickableLabel.h"
#include "platform/base/Texts.h"
#include "platform/media/MpvEngine.h"
#include "support/remote/Remote.h"

#include <QScopeGuard>

namespace orvelin::test {
namespace {

using Gallery = ComboTest;

/// Walks through every page over a real picture, in the language with the longest words.
TEST_F(Gallery, EveryPageFitsTheStage)
{
    Texts::setLocale(u"ru_RU"_s);
    MpvEngine mpv({.surface = MpvOptions::Surface::Software, .silent = true});
    // The rig belongs to the fixture and would outlive the local player it refers to. This guard
    // is declared after the player and so runs before the player is destroyed.
    const auto cleanUp = qScopeGuard([this] {
        rig.reset();
        Texts::setLocale(u"en_US"_s);
    });
    if (stage.devicePixelRatio() < 2)
        stage.resize(1000, 562);

    constexpr int kChannel = 18;
    const QString longTitle =
        u"Необыкновенные приключения достопочтенного естествоиспытателя в Верхнеуральске. Серия 12"_s;
    std::vector<devserver::Guide::Entry> day;
    for (const Value &row : service.guideRows(kChannel)) {
        day.push_back({row[u"TITLE"_s].toString(), row[u"DURATION"_s].toInt(),
                       row[u"DESCRIPTION"_s].toString()});
        // Each third programme gets the long title and a description of four times that title, so
        // long and ordinary rows stand side by side.
        if (day.size() % 3 == 0)
            day.back() = {longTitle, day.back().duration, (longTitle + ". "_L1).repeated(4)};
    }
    service.state.guide.setSchedule(kChannel, {2024, 3, 15}, day);
    // Spreads the bookmarks over yesterday: channel 18 gives 9000 * (4 + 1) = 45000 seconds,
    // channel 28 gives 9000.
    for (const int channel : {kChannel, 28, 2, 5})
        addBookmark(channel, kYesterday, 9000 * (channel % 7 + 1));

    const auto look = [&](const char *name) {
        clock.advance(250ms);
        settle();
        screenshot(u"guide-"_s + QLatin1String(name));
        for (const Label *label : {form().header->lblArrowLeft, form().header->lblArrowRight})
            EXPECT_LE(label->sizeHint().width(), label->width()) << name;
        EXPECT_LE(form().minimumSizeHint().width(), guide().width()) << name;
        EXPECT_LE(form().minimumSizeHint().height(), guide().height()) << name;
    };

    rig.emplace(core(), service, mpv, kChannel);
    idle();
    clock.advance(2s);
    look("first");
    press(Key::Up, 2);
    nextPlay();
    ASSERT_TRUE(clock.advanceUntil([&] { return rig->player.mediaPlayer.streamTime() > 0.3; }));
    reopen();
    look("programmes");
    press(Key::Down, 3);
    guide().setStreamInfoVisible(true);
    guide().showStreamDelay(0, 45, u"EU0"_s);
    look("future");
    guide().toggleBufferInfo();
    press(Key::Left);
    step(Key::Down, 10);
    look("channels");
    step(Key::End);
    look("inactive");
    step(Key::Home);
    press(Key::Right, 2);
    step(Key::Up, 5);
    look("dates");
    step(Key::Right);
    look("now-on");
    guide().searchForCurrItem();
    idle();
    look("search");
    press({Key::Up, Key::Right, Key::Right});
    look("search-tools");
    guide().bookmarksTab();
    idle();
    // Enter is held down for three seconds, which press() cannot do.
    keyDown(Key::Enter);
    clock.advance(3s);
    keyUp(Key::Enter);
    look("bookmarks");
    press(Key::Enter);
    step(Key::Right);
    look("history");

    step(Key::Right);
    rig->settings.mobileMode_ = 1;
    rig->settings.epgTimeDeltaMins = -420;
    rig->settings.epgTimeLabel = u"Нью-Йорк"_s;
    guide().setGridMode(true);
    guide().setEpgTimeDeltaOn(true);
    press(Key::Right, 2);
    step(Key::Down, 5);
    look("touch-shifted");
    // Comes last because the requests after it are refused.
    service.gateway.refuse();
    step(Key::Up);
    look("fault");
}

} // namespace
} // namespace orvelin::test
