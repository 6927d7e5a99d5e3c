#pragma once

#include <QString>

namespace orvelin {

class KeyEvent;

/// What the guides ask of the main controller.
class GuideController
{
public:
    /// Where in a guide a key went down.
    enum KeyContext {
        MENU_CONTEXT_EPG_MAIN = 2,
        MENU_CONTEXT_EPG_BM = 6,
        MENU_CONTEXT_EPG_LVI = 7,
        MENU_CONTEXT_EPG_SEARCH = 8,
        MENU_CONTEXT_EPG_SEARCH_TI = 9,
    };

    virtual ~GuideController() = default;

    /// Offers a key-down to the control menu's key mapper. True when that has taken it.
    virtual bool processKbEvent(KeyContext context, KeyEvent &event) = 0;
    /// Whether a window lies above the guide; that window is given the focus.
    virtual bool isPopupVisible() = 0;

    /// Why this user may not watch a channel.
    virtual QString getDisabledChannelInfoMsg(bool isDemoReg) const = 0;
    /// Of the selected channel.
    virtual int getAudioLangCount() const = 0;

    virtual void showControlMenu() = 0;
    virtual void showChannelList() = 0;
    virtual void showUserPanelTab(int tab) = 0;
};

} // namespace orvelin
