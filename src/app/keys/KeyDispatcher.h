#pragma once

#include "app/keys/KeyProcessor.h"

#include <QObject>

namespace orvelin {

class MirnakMenu;

/// Takes the keys that no screen has stopped, and routes the commands made of them: to the window
/// on top if there is one, else through the key table to the user's commands.
class KeyDispatcher final : public QObject
{
public:
    explicit KeyDispatcher(MirnakMenu &menu);

private:
    void checkPassKey(KeyEvent &event);
    void onKeyCommand(const KeyCommand &command);
    bool offerToWindows(const KeyCommand &command);

    MirnakMenu &m_menu;
    KeyProcessor m_processor;
    bool m_offering = false;
};

} // namespace orvelin
