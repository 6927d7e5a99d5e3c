// From a key to the painted list, in a very large guide against an ordinary one.

#include "bench/Ratio.h"
#include "guide_fullscreen/widgets/GuideList.h"
#include "support/core/CoreTest.h"
#include "support/guide/ComboRig.h"
#include "support/media/FakeEngine.h"

#include <QApplication>

#include <algorithm>
#include <ctime>

using namespace orvelin;
using namespace orvelin::test;

namespace {

// Odd, so that the sorted rounds have a true middle: 15 / 2 is index 7, with seven rounds on
// either side.
constexpr int kRounds = 15;
constexpr int kPresses = 8;

double cpuMilliseconds()
{
    timespec time{};
    // Counts this thread only, so time spent waiting, or used by other threads, stays out of the
    // figure.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// Takes the test fixture for its clock, service and key presses outside a test run, and is a
// QObject so that it can filter the lists' events.
class Session final : CoreTest, QObject
{
public:
    /// The processor time of one key with the painting that follows it, in the median round.
    double millisecondsPerKey(int rows, int channels)
    {
        constexpr int kSecondsPerDay = 24 * 3600;
        service.state.channels = devserver::numberedLineUp(channels);
        // The rows share out one day in whole seconds: 200 rows last 432 s each, 2000 rows last 43
        // s.
        service.state.guide.setSchedule(1, service.state.today(),
                                        std::vector<devserver::Guide::Entry>(
                                            rows, {u"A programme with a title"_s,
                                                   kSecondsPerDay / rows, u"What it is about."_s}));

        FakeEngine engine;
        ComboRig rig(core(), service, engine, 1);
        // Without the row count, a guide that failed to load would be measured as a very fast one.
        if (!rig.becomesIdle(clock) || rig.form.grdEPG->list().count() != rows)
            qFatal("The guide did not load its day");
        // A scroll area's painting reaches its viewport, not the widget itself, so the filter sits
        // there. A paint of either list counts.
        rig.form.grdEPG->list().viewport()->installEventFilter(this);
        rig.form.tlChannels->list().viewport()->installEventFilter(this);

        std::vector<double> rounds;
        for (int round = 0; round < kRounds; ++round) {
            const double start = cpuMilliseconds();
            for (const Key onward : {Key::Left, Key::Right}) {
                pressAndPaint(Key::Down, kPresses);
                pressAndPaint(Key::Up, kPresses);
                pressAndPaint(onward, 1);
            }
            // Each of the two passes presses 8 + 8 + 1 keys, so a round is divided by 34.
            rounds.push_back((cpuMilliseconds() - start) / (4 * kPresses + 2));
        }
        std::sort(rounds.begin(), rounds.end());
        return rounds[kRounds / 2];
    }

private:
    // Has to exist for a Session to be constructed; main calls the measurement directly.
    void TestBody() override {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Accumulates, so that an event after the paint does not clear the flag. Returning false
        // lets the list still handle the event.
        m_painted |= event->type() == QEvent::Paint;
        return false;
    }

    void pressAndPaint(Key key, int times)
    {
        for (int i = 0; i < times; ++i) {
            // Cleared before every key, so that an earlier key's paint cannot stand in for this
            // one's. Settling after each key keeps several keys from sharing one paint.
            m_painted = false;
            press(key);
            settle();
            if (!m_painted)
                qFatal("A key was not followed by painting");
        }
    }

    bool m_painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    // Each Session is a temporary that is gone by the end of its statement, so the ordinary guide
    // is torn down before the large one is built.
    const double ordinary = Session().millisecondsPerKey(200, 18);
    const double large = Session().millisecondsPerKey(2000, 184);
    bench::printRatio("guide-scale", {"large", large, "ms"}, {"ordinary", ordinary, "ms"});
}
