#pragma once

#include "player/PlayerDialogs.h"

namespace orvelin {

class Label;
class ProgressBar;

/// Shows how much of a programme was watched and asks whether to continue or to start over. It
/// signals the answer and then takes itself off the stage; there is no other way out.
class LastItemNotification final : public ResumeWindow
{
    Q_OBJECT

public:
    LastItemNotification();

    void init(int programmeSeconds, int watchedSeconds) override;

    Button *btnContinue() const { return leftButton(); }
    Button *btnStartOver() const { return rightButton(); }

private:
    void answer(bool startOver);

    ProgressBar *m_prgBar;
    Label *m_tMessage;
};

} // namespace orvelin
