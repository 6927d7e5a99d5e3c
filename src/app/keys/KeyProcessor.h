#pragma once

#include "app/keys/KeyCommand.h"
#include "platform/base/Timer.h"

#include <functional>

namespace orvelin {

class KeyEvent;

/// Makes commands of one or two keys from the releases that reach the application, and notices a
/// seek key that is held down.
class KeyProcessor final
{
public:
    /// Called inside `checkKey`, or from a timer when no second key has come.
    explicit KeyProcessor(std::function<void(const KeyCommand &)> onCommand);

    /// Gets the signed steps of a held seek key.
    void setKeyRepIncFunc(std::function<void(double step)> function);
    /// Called when that key is let go.
    void setKeyRepCompFunc(std::function<void()> function);

    /// Stops the event if it takes the key. The guide keeps Up and Down while it is visible.
    void checkKey(KeyEvent &event, bool guideVisible);
    bool isSeekKeyHeld() const { return m_repeatCount > 1; }

private:
    void onKeyDown(KeyEvent &event, bool guideVisible);
    void onKeyUp(KeyEvent &event, bool guideVisible);
    void makeCommand(Key key2);
    void reset();

    std::function<void(const KeyCommand &)> m_onCommand;
    std::function<void(double)> m_onRepetition;
    std::function<void()> m_onCompletion;

    Key m_firstKey = Key::None;
    int m_repeatCount = 0;
    Timer m_commitTimer;
    Timer m_pairTimer;
};

} // namespace orvelin
