/*
 * Creates the progress display lazily: both progress calls go through showIfDue(), which puts it
 * on the stage once the wait is over, and later calls reuse it.
 */
#include "app/windows/PreloaderAPK.h"

#include "app/windows/PreloaderDisplay.h"
#include "platform/base/Literals.h"

#include <algorithm>

namespace orvelin {
namespace {

constexpr auto kUnnoticedWait = 700ms;
constexpr int kOffsetBelowCentre = 15;

} // namespace

PreloaderAPK::PreloaderAPK(QWidget &stage, Clock::Duration programStart)
    : m_stage(stage)
    , m_programStart(programStart)
{}

PreloaderAPK::~PreloaderAPK()
{
    // The stage may have destroyed the display first, as its parent; the QPointer is then null and
    // nothing is deleted twice.
    delete m_display;
}

void PreloaderAPK::setDownloadProgress(qint64 loaded, qint64 total)
{
    // The total is tested first, so that a total of 0 neither divides nor brings the display up.
    // 350 of 1400 gives 0.25 and "25%".
    if (total <= 0 || !showIfDue())
        return;
    const double fraction = double(loaded) / double(total);
    m_display->setMainProgress(fraction);
    m_display->setText(QString::number(qRound(fraction * 100)) + u'%');
}

void PreloaderAPK::initProgress()
{
    // Counted even while nothing is shown: a display that first appears at the second step starts
    // its bar at 2/3.
    ++m_initSteps;
    if (!showIfDue())
        return;
    m_display->setMainProgress(1);
    m_display->setInitalizeProgress(double(m_initSteps) / kInitSteps);
    m_display->setText({});
    // The setters only schedule a paint, which would wait for an event loop, so this paints at
    // once.
    m_display->repaint();
}

PreloaderDisplay *PreloaderAPK::display() const
{
    return m_display;
}

bool PreloaderAPK::showIfDue()
{
    if (!m_display && !m_stage.size().isNull()
        && Clock::uptime() - m_programStart > kUnnoticedWait) {
        m_display = new PreloaderDisplay(&m_stage);
        const QSize margin = (m_stage.size() - m_display->size()) / 2;
        // On a stage of 800 x 600 the display of 275 x 40 goes to (263, 295). A stage 4 pixels
        // high would give -3, which becomes 0.
        m_display->move(margin.width(), std::max(margin.height() + kOffsetBelowCentre, 0));
        m_display->show();
    }
    return m_display;
}

} // namespace orvelin
