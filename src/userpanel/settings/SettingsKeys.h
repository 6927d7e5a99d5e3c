#pragma once

#include "controls/FocusMap.h"

#include <QObject>

namespace orvelin {

class SettingsForm;

/// Works a SettingsForm by remote control: where the arrows take the focus, what Enter clicks, and
/// which keys go on to the panel. The form must outlive it.
class SettingsKeys final : public QObject
{
public:
    explicit SettingsKeys(SettingsForm &form);

private:
    void mapStreamAndDisplay();
    void mapTimeShift();
    void mapButtons();
    void onKeyboardKeyDown(KeyEvent &event);

    SettingsForm &m_form;
    FocusMap m_focusMap;
};

} // namespace orvelin
