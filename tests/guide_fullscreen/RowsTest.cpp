/*
 * Checks the rows of the guide's lists and its header clock: which picture a programme gets, which
 * row a day opens at, and how titles, logos and themes look when drawn. The first two tests call
 * the renderer and rowToSelect() directly, without building a guide. The drawing tests grab pixels
 * from the running guide and compare images, brightness or contrast.
 */
#include "ComboTest.h"
#include "guide/TimeShift.h"
#include "guide_fullscreen/RowChoice.h"
#include "guide_fullscreen/renderers/ComboEPG_Channels_lotra.h"
#include "guide_fullscreen/renderers/ComboEPG_TmTitle.h"
#include "guide_fullscreen/widgets/DescriptionBox.h"
#include "platform/base/Texts.h"
#include "platform/ui/Downscale.h"
#include "skins/InitCSS.h"

namespace orvelin::test {
namespace {

using Rows = ComboTest;
using Icon = ComboEPG_TmTitle::Icon;

/// Where a row's playing marker goes, left of its text.
constexpr int kMarkerWidth = 26;

TEST_F(Rows, AProgrammesPictureFollowsTheGuidesClock)
{
    ControlChannels channels(core());
    TimeShift shift(playerSettings());
    AgentTraits agent;
    InfoList list;
    const ComboEPG_TmTitle renderer(list, {channels, shift, agent});
    playerSettings().setServerTime(Clock::now());
    const auto iconOf = [&](int minutesAgo, const char *rank = "") {
        GuideRow row;
        row.start = Clock::now().addSecs(-60 * minutesAgo);
        row.duration = 3600;
        row.iconNdx = QLatin1String(rank);
        return renderer.iconOf(row);
    };
    // Both ends of a one-hour row: starting this very moment it has no picture yet, after 59
    // minutes it is live, and at 60 it is over and shows its rank. A rank of 6 has no picture.
    EXPECT_EQ(iconOf(0, "3"), Icon::None);
    EXPECT_EQ(iconOf(59, "3"), Icon::LiveIcon);
    EXPECT_EQ(iconOf(60, "3"), Icon::Rank);
    EXPECT_EQ(iconOf(60, "6"), Icon::None);
    EXPECT_FALSE(renderer.isAvailable({}));

    playerSettings().epgTimeDeltaMins = -120;
    shift.setOn(true);
    EXPECT_EQ(iconOf(30), Icon::LiveTimeShiftIcon);
    playerSettings().liveByLocation_ = true;
    EXPECT_EQ(iconOf(30), Icon::None);
    agent.liveIconWhileShifted = true;
    // The guide's clock stands 120 minutes back, which is 30 minutes into a row that began 150
    // minutes ago, so that row is the live one.
    EXPECT_EQ(iconOf(150), Icon::LiveIcon);
}

TEST_F(Rows, AnotherDayOpensAtTheSameTimeOfDay)
{
    GuideDay day;
    // Hours after the midnight that begins 1 March; 25 is 01:00 the next morning, still listed
    // under this day.
    for (const int hour : {6, 12, 23, 25}) {
        GuideRow row;
        row.itemID = hour;
        row.start = QDate(2024, 3, 1).startOfDay().addSecs(3600LL * hour);
        day.rows.append(row);
    }
    // An hour before the first row counts as the night at the end of the day: 0 becomes 24 and
    // falls in the row of 23, while 3 becomes 27 and falls in the row of 25.
    const std::pair<int, int> cases[] = {{6, 0}, {11, 0}, {12, 1}, {23, 2}, {0, 2}, {3, 3}};
    for (const auto &[hour, index] : cases)
        EXPECT_EQ(rowToSelect(day, -1, {{2024, 3, 15}, {hour, 0}}), index) << hour;
    // A known item goes before the time of day: 07:00 alone would give row 0.
    EXPECT_EQ(rowToSelect(day, 23, {{2024, 3, 15}, {7, 0}}), 2);
}

TEST_F(Rows, ALongTitleScrollsWhileItIsSelected)
{
    service.state.guide.setSchedule(1, {2024, 3, 15},
                                    {{u"One two three four. "_s.repeated(9), 80000}});
    start();
    QWidget *rows = form().grdEPG->list().viewport();
    clock.advance(50ms);
    const QImage atRest = rows->grab().toImage();
    clock.advance(2s);
    // The first picture was taken after 50 ms, before the title set off; two seconds later it must
    // have moved.
    EXPECT_NE(rows->grab().toImage(), atRest);
}

TEST_F(Rows, TheLogoOnlyRowFadesInAListWithoutTheFocus)
{
    start();
    InfoList &strip = form().tlChannels->list();
    const TimeShift shift(rig->settings);
    strip.setRenderer(new ComboEPG_Channels_lotra(strip, {rig->channels, shift, core().agent}));
    const auto brightness = [&] {
        clock.advance(30ms);
        QRect row(0, 0, 40, 40);
        row.moveCenter(strip.visualRect(strip.model()->index(1, 0)).center());
        const QImage image =
            guide().grab({strip.viewport()->mapTo(&guide(), row.topLeft()), row.size()}).toImage();
        // Scaling down to one pixel averages the 40 x 40 square around the second row's middle,
        // giving one grey value to compare.
        return qGray(
            image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0));
    };
    const int unfocused = brightness();
    press(Key::Left);
    EXPECT_GT(brightness(), unfocused + 10);
}

TEST_F(Rows, EveryListAndTheDescriptionReadInBothThemes)
{
    // The programmes lie on the black of their focused frame; the strip of dates and the
    // description lie on the guide's own ground, which is light in the light theme.
    for (const bool light : {false, true}) {
        SCOPED_TRACE(light ? "light" : "dark");
        // The old guide goes before the theme is switched, and start() builds a new one under the
        // new theme.
        rig.reset();
        light ? InitCSS::applyLightCSS() : InitCSS::applyDarkCSS();
        start();
        clock.advance(30ms);
        const QImage picture = Downscale::picture(&stage).toImage();
        const auto measure = [&](const QWidget *widget, QRect area) {
            area.moveTopLeft(widget->mapTo(&stage, area.topLeft()));
            return textContrast(picture, pixelsOf(picture, area));
        };
        for (const GuideList *area : {form().grdEPG, form().grdDates}) {
            const InfoList &list = area->list();
            const int first = list.indexAt(QPoint(5, 5)).row();
            for (int index = first; index < first + 4; ++index) {
                const QRect row = list.visualRect(list.model()->index(index, 0));
                // The left 26 pixels are left out so that a playing marker does not count as text.
                EXPECT_GE(measure(list.viewport(), row.adjusted(kMarkerWidth, 2, -2, -2)), 3)
                    << qPrintable(list.objectName()) << " row " << index;
            }
        }
        EXPECT_GE(measure(form().boxDescription, form().boxDescription->rect()), 4.5);
    }
}

TEST_F(Rows, TheClockIsWrittenInTheAgentsStyleAndShifted)
{
    const struct
    {
        int agent;
        const char *locale;
        const char *clock;
    } cases[] = {{GlobalConsts::AGENT_RUKSO, "en_US", "2024-03-16 01:00:0"},
                 {GlobalConsts::AGENT_LOTRA, "en_US", "16 Mar, 2024 1:00:0"},
                 {GlobalConsts::AGENT_MIRNAK, "en_US", "Mar 16, 2024 1:00:0"},
                 {GlobalConsts::AGENT_MIRNAK, "ru_RU", "2024-03-16 01:00:0"}};
    for (const auto &expected : cases) {
        // The rig was built on the core that restart() replaces, so it has to go first.
        rig.reset();
        restart({.agent = expected.agent});
        clock.setNow({{2024, 3, 15}, {12, 0}});
        launch();
        Texts::setLocale(QLatin1String(expected.locale));
        // 13 hours after noon is 01:00 on 16 March, so the date must change too, and the hour
        // shows whether the style writes 01 or 1. The expected texts stop after the first digit of
        // the seconds, which leaves room for a few to pass.
        rig->settings.epgTimeDeltaMins = 13 * 60;
        guide().setEpgTimeDeltaOn(true);
        // The language was changed after the guide was built, so the guide is told before the
        // clock is written again.
        guide().languageChange();
        guide().updateTime();
        const GuideHeader &header = *form().header;
        EXPECT_THAT((header.lDate->text() + u' ' + header.lTime->text()).toStdString(),
                    testing::StartsWith(expected.clock));
    }
    Texts::setLocale(u"en_US"_s);
}

} // namespace
} // namespace orvelin::test
