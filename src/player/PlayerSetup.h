#pragma once

#include <QtGlobal>

#include <chrono>
#include <memory>

namespace orvelin {

class PlayerParsVO;

/// What the controller puts in force in the shell: the session's parameters, the service's clock,
/// the user's playback settings, and the end of the session. The shell implements it, and stays
/// for as long as the event loop runs.
class PlayerSetup
{
public:
    /// How long the event loop should go on after onCleanUp().
    static constexpr std::chrono::milliseconds kGoodbyeTime{200};

    virtual ~PlayerSetup() = default;

    /// After each login and each change of the playback settings.
    virtual void setParameters(std::unique_ptr<PlayerParsVO> pars) = 0;
    /// The difference of the service's clock to this one, for the next loads.
    virtual void setServerTimeDelta(qint64 delta) = 0;
    virtual void setHardwareDecoding(bool on) = 0;
    virtual void setAutoClosePanelsOnPlaying(bool on) = 0;
    /// Ends the session: stops, saves and says goodbye to the servers. The goodbyes leave only if
    /// the event loop runs a moment longer.
    virtual void onCleanUp() = 0;
};

} // namespace orvelin
