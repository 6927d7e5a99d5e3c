#include "core/overlays/BusyOverlays.h"

#include "core/AlertDialog.h"
#include "core/funcs/Wording.h"
#include "core/overlays/JexSplashProgress.h"
#include "core/overlays/JexSplashScreen.h"
#include "platform/ui/Stage.h"

namespace orvelin {

namespace {

constexpr auto kLifetime = 50s;
constexpr auto kTimeToPaint = 50ms;

void runOnce(AfterSplash &pending)
{
    // Taken out first: the function may itself hide or replace the overlay.
    const AfterSplash taken = std::exchange(pending, {});
    if (taken.owner)
        taken.function();
}

} // namespace

BusyOverlays::Busy::Busy(PopUpStack &popUps)
    : slot(popUps, kLifetime)
{}

BusyOverlays::BusyOverlays(Stage &stage)
    : m_stage(stage)
    , m_splash(stage.popUps())
    , m_progress(stage.popUps())
{
    for (Busy *busy : {&m_splash, &m_progress})
        connect(&busy->slot, &OverlaySlot::emptied, this, [this, busy] { restoreCursor(*busy); });

    connect(&m_splash.slot, &OverlaySlot::timedOut, this, [this] {
        if (!m_splash.showMessageOnTimeout)
            return;
        connect(AlertDialog::showError(GlobalFuncs::connectionError("71. ")), &AlertDialog::closed,
                this, &BusyOverlays::stallConfirmed);
    });
    connect(&m_progress.slot, &OverlaySlot::timedOut, this, [this] {
        if (m_progress.showMessageOnTimeout)
            AlertDialog::showError(GlobalFuncs::connectionError("72. "));
    });
}

BusyOverlays::~BusyOverlays()
{
    restoreCursor(m_splash);
    restoreCursor(m_progress);
}

void BusyOverlays::showGlobalSplash(const SplashOptions &options)
{
    if (!options.msgKey.isEmpty())
        hideGlobalSplash();

    if (options.msgKey.isEmpty() && splash()) {
        m_splash.slot.bringToFront();
    } else {
        open(m_splash, new JexSplashScreen(options.msgKey, options.showSpinner), options.modal,
             options.msgOnTimeout);
    }
    runSplashFunction(options.afterFn);
}

void BusyOverlays::hideGlobalSplash()
{
    hide(m_splash);
}

void BusyOverlays::centerGlobalSplash()
{
    if (splash())
        splash()->positionScreenToCenter();
}

void BusyOverlays::refreshGlobalSplash()
{
    if (splash())
        splash()->refreshVisuals();
}

void BusyOverlays::showGlobalProgress(int percent, const AfterSplash &afterFn, bool msgOnTimeout)
{
    if (progress()) {
        progress()->setProgress(percent);
        m_progress.slot.bringToFront();
    } else {
        open(m_progress, new JexSplashProgress, true, msgOnTimeout);
    }
    runSplashFunction(afterFn);
}

void BusyOverlays::hideGlobalProgress()
{
    hide(m_progress);
}

JexSplashScreen *BusyOverlays::splash() const
{
    return m_splash.slot.get<JexSplashScreen>();
}

JexSplashProgress *BusyOverlays::progress() const
{
    return m_progress.slot.get<JexSplashProgress>();
}

void BusyOverlays::open(Busy &busy, JexCanvas *overlay, bool modal, bool msgOnTimeout)
{
    busy.slot.fill(overlay, modal ? Modality::Modal : Modality::Modeless);
    busy.emptyCursorID = m_stage.cursors().push(Qt::BlankCursor);
    busy.showMessageOnTimeout = msgOnTimeout;
    overlay->positionScreenToCenter();
}

void BusyOverlays::hide(Busy &busy)
{
    const QPointer<QWidget> shown = busy.slot.get<QWidget>();
    if (!shown)
        return;
    if (const auto pending = std::exchange(m_pending, nullptr))
        runOnce(*pending);
    // An overlay that the function has put up in its place stays.
    if (shown && shown == busy.slot.get<QWidget>())
        busy.slot.clear();
}

void BusyOverlays::restoreCursor(Busy &busy)
{
    m_stage.cursors().remove(std::exchange(busy.emptyCursorID, 0));
}

void BusyOverlays::runSplashFunction(const AfterSplash &afterFn)
{
    if (!afterFn.function)
        return;
    m_pending = std::make_shared<AfterSplash>(afterFn);
    if (!m_pending->owner)
        m_pending->owner = this;
    Timer::singleShot(kTimeToPaint, this, [pending = m_pending] { runOnce(*pending); });
}

} // namespace orvelin
