/*
 * Plays effects on a widget under the manual clock, and counts how often their ends are reported
 * and what state they leave behind.
 */
#include "platform/ui/Effects.h"

#include "support/ui/StageTest.h"

using namespace orvelin;

namespace {

class EffectsTest : public test::StageTest
{
protected:
    QWidget *widget = open(new QWidget);
    int ends = 0;
    Effects::Done count = [this] { ++ends; };
};

TEST_F(EffectsTest, ReportTheirEndLaterAlsoWhenHiddenOrInstant)
{
    widget->hide();
    Effects::slide(widget, {10, 20}, count, 0ms);
    Effects::fade(widget, 0.5, count);
    // Even a slide of no length on a hidden widget may not call back from inside its own call.
    EXPECT_EQ(ends, 0);

    clock.advance(100ms);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(widget->pos(), QPoint(10, 20));
    // After 100 ms the fade is still between 1 and 0.5; 200 ms complete it.
    EXPECT_GT(Effects::opacity(widget), 0.5);
    EXPECT_LT(Effects::opacity(widget), 1);

    clock.advance(100ms);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(Effects::opacity(widget), 0.5);
}

TEST_F(EffectsTest, AFadeInCallsOffAFadeOutWhichStillReports)
{
    Effects::fadeOut(widget, count);
    clock.advance(50ms);
    Effects::fadeIn(widget, count);
    clock.advance(1s);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(Effects::opacity(widget), 1);
}

TEST_F(EffectsTest, EndingJumpsToTheGoalAndAFixedSizeStaysFixed)
{
    widget->setFixedSize(10, 10);
    Effects::resize(widget, {50, 60}, count);
    Effects::end(widget);
    // A fixed size is an equal minimum and maximum, so growing to 50 by 60 has to move the minimum
    // too.
    EXPECT_EQ(widget->minimumSize(), QSize(50, 60));
    EXPECT_FALSE(Effects::isPlaying(widget));
    clock.advance(1s);
    EXPECT_EQ(ends, 1);
}

TEST_F(EffectsTest, TheEndMayDeleteTheWidget)
{
    Effects::fadeOut(widget, [this] { delete widget; });
    Effects::slide(widget, {1, 1}, count, 1s);
    clock.advance(2s);
    // The slide is still running when the widget goes, so its end is not reported.
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(stage.popUps().all().isEmpty());
}

} // namespace
