#pragma once

#include "core/overlays/OverlaySlot.h"
#include "platform/ui/CursorStack.h"

#include <functional>
#include <memory>

namespace orvelin {

class JexCanvas;
class JexSplashProgress;
class JexSplashScreen;
class Stage;

/// A function to run once a busy overlay has been painted: 50 ms after it is shown, or when it is
/// hidden if that comes first. It lapses with its owner.
struct AfterSplash
{
    QPointer<const QObject> owner{};
    std::function<void()> function{};
};

struct SplashOptions
{
    /// A key or a ready text.
    QString msgKey{};
    AfterSplash afterFn{};
    bool msgOnTimeout = false;
    bool showSpinner = true;
    bool modal = true;
};

/// The program's one busy splash and one progress bar. Both hide the pointer and leave by
/// themselves after 50 s. Hiding what is not shown is harmless.
class BusyOverlays final : public QObject
{
    Q_OBJECT

public:
    explicit BusyOverlays(Stage &stage);
    ~BusyOverlays() override;

    /// With a message this replaces a splash that is shown; without one it only raises it.
    void showGlobalSplash(const SplashOptions &options = {});
    void hideGlobalSplash();
    void centerGlobalSplash();
    void refreshGlobalSplash();

    /// A new bar starts empty; `percent` applies to one that is shown.
    void showGlobalProgress(int percent = 0, const AfterSplash &afterFn = {},
                            bool msgOnTimeout = false);
    void hideGlobalProgress();

    /// Null when not shown.
    JexSplashScreen *splash() const;
    JexSplashProgress *progress() const;

signals:
    /// A splash that was to complain on its time-out has done so, and the user has closed the
    /// message: whatever waited behind the splash is to let the user on all the same.
    void stallConfirmed();

private:
    struct Busy
    {
        explicit Busy(PopUpStack &popUps);

        OverlaySlot slot;
        CursorStack::Id emptyCursorID = 0;
        bool showMessageOnTimeout = false;
    };

    void open(Busy &busy, JexCanvas *overlay, bool modal, bool msgOnTimeout);
    void hide(Busy &busy);
    void restoreCursor(Busy &busy);
    void runSplashFunction(const AfterSplash &afterFn);

    Stage &m_stage;
    Busy m_splash;
    Busy m_progress;
    /// The latest function armed, which a hide runs early. It empties itself when it runs.
    std::shared_ptr<AfterSplash> m_pending;
};

} // namespace orvelin
