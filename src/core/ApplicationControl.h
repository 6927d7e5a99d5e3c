#pragma once

namespace orvelin {

/// What the core services ask of the application that they run in.
class ApplicationControl
{
public:
    virtual ~ApplicationControl() = default;

    /// Whether there is a main controller yet, and so a session to end.
    virtual bool hasMainController() const = 0;
    /// Ends the session and starts the program anew. Only called while there is a main controller.
    virtual void restartPlayer() = 0;
    /// Ends the session, if there is one, and leaves the program.
    virtual void terminatePlayer() = 0;
    /// Leaves the program without a word to the service.
    virtual void exitApplication() = 0;
};

} // namespace orvelin
