#pragma once

#include "platform/base/Clock.h"

#include <QPointer>

class QWidget;

namespace orvelin {

class PreloaderDisplay;

/// Shows how far loading and initialising have come, but only once they take noticeably long. The
/// display leaves with the preloader.
class PreloaderAPK final
{
public:
    static constexpr int kInitSteps = 3;

    /// `programStart` is by Clock::uptime().
    PreloaderAPK(QWidget &stage, Clock::Duration programStart);
    ~PreloaderAPK();
    Q_DISABLE_COPY_MOVE(PreloaderAPK)

    void setDownloadProgress(qint64 loaded, qint64 total);
    /// One of the steps of initialisation is done. The event loop need not be running.
    void initProgress();

    /// Null while nothing is shown.
    PreloaderDisplay *display() const;

private:
    bool showIfDue();

    QWidget &m_stage;
    Clock::Duration m_programStart;
    QPointer<PreloaderDisplay> m_display;
    int m_initSteps = 0;
};

} // namespace orvelin
