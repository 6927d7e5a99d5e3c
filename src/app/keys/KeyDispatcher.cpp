#include "app/keys/KeyDispatcher.h"

#include "app/MirnakMenu.h"
#include "app/commands/UserCommands.h"
#include "app/controller/Screens.h"
#include "app/keys/KeyCommandTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Stage.h"
#include "player/FastForwardHelper.h"

#include <QScopedValueRollback>

namespace orvelin {

KeyDispatcher::KeyDispatcher(MirnakMenu &menu)
    : m_menu(menu)
    , m_processor([this](const KeyCommand &command) { onKeyCommand(command); })
{
    m_processor.setKeyRepIncFunc(
        [](double step) { FastForwardHelper::getHelper().onRepetition(step); });
    m_processor.setKeyRepCompFunc([] { FastForwardHelper::getHelper().onCompletion(); });
    Keys::onDown(&menu.core().stage, this, &KeyDispatcher::checkPassKey);
    Keys::onUp(&menu.core().stage, this, &KeyDispatcher::checkPassKey);
}

void KeyDispatcher::checkPassKey(KeyEvent &event)
{
    // What is sent on to a window would otherwise come back as a new command, for ever. Until the
    // player has loaded, Back is still the way out of the window on top, such as a keyboard over
    // the login: nothing else would close it on a device.
    if (m_offering || (!m_menu.playerFullyLoaded() && event.key() != Key::Back))
        return;
    if (Keys::isTextEntry(event.target()) && event.target()->isVisible())
        return;
    // A press that closed a window has done its work, and on a device so has the Back that pairs
    // with it. A held seek key must still be let go.
    if (event.wasPressedElsewhere() && !m_processor.isSeekKeyHeld())
        return;
    m_processor.checkKey(event, m_menu.isEpgPanelVisible());
}

void KeyDispatcher::onKeyCommand(const KeyCommand &command)
{
    if (offerToWindows(command) || !m_menu.playerFullyLoaded())
        return;
    if (const std::optional<CommandCall> call = commandOf(m_menu.keyState(), command))
        m_menu.commands().run(*call);
}

bool KeyDispatcher::offerToWindows(const KeyCommand &command)
{
    const QScopedValueRollback offering(m_offering, true);
    Screens &screens = m_menu.screens();
    if (command.key1 == Key::Back) {
        if (QWidget *window = screens.windowClosedByBack()) {
            Keys::send(window, KeyEvent::Up, Key::Back);
            return true;
        }
    }
    if (!m_menu.playerFullyLoaded())
        return false;
    return screens.giveKeysToWindow(command.key1);
}

} // namespace orvelin
