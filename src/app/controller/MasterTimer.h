#pragma once

#include "platform/base/Timer.h"

#include <QDateTime>

namespace orvelin {

class MirnakMenu;

/// The one-second beat: it advances the servers' clock and the guide's, and forces the restart that
/// the service asks for after a long run.
class MasterTimer final : public QObject
{
public:
    explicit MasterTimer(MirnakMenu &menu);

    void start() { m_timer.start(); }

private:
    void timerTick();
    bool isRestartDue() const;
    void forceRestart();

    MirnakMenu &m_menu;
    Timer m_timer;
    /// By the servers' clock.
    QDateTime m_appStartTime;
};

} // namespace orvelin
