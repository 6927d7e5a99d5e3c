#pragma once

#include "core/JexCanvas.h"

namespace orvelin {

class ProgressBar;

/// The busy splash's twin for work whose progress is known. BusyOverlays shows it.
class JexSplashProgress final : public JexCanvas
{
    Q_OBJECT

public:
    JexSplashProgress();

    int progress() const;
    /// Paints at once, since the work in hand may keep the event loop waiting.
    void setProgress(int percent);

private:
    ProgressBar *m_prgBar;
};

} // namespace orvelin
