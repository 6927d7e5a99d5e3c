#pragma once

#include "platform/ui/Key.h"
#include "userpanel/UserPanelController.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace orvelin {

class Guide;
class Help;
class KeyEvent;
class MirnakMenu;
class UserPanel;

/// Opens the windows that both layouts share, lays everything out after a resize, and decides who
/// has the focus and the keys.
class Screens final : public QObject, private UserPanelController
{
public:
    explicit Screens(MirnakMenu &menu);

    /// With the spinner and without a text.
    void showSplash();
    /// The progress bar too.
    void hideSplash();
    /// Centres a pop-up, brings it to the front and gives it the focus.
    void present(QWidget *popUp);

    /// Opens the user panel on this tab, or closes it if it is open.
    void showUserPanel(int tab);
    /// The same a moment later, clear of the key or click that asked for it.
    void showUserPanelTab(int tab);
    void removeUserPanel();
    void refocusUserPanel();
    bool isUserPanelVisible() const;

    void toggleHelpScreen();
    void showControlMenu();

    void toggleChannelForm();
    /// Shows the web layout's channel bar with its guide panel, or hides them, in place of the busy
    /// splash. Nothing calls them at present.
    void showEPG();
    void hideEPG();
    /// Does nothing if the guide is on screen.
    void showGuide();
    /// Shows the guide and goes to one of its areas.
    void openGuideAt(void (Guide::*area)());
    void epgBufferSeqsClick();

    void resizeComponents();

    /// Gives the focus to the screen on top.
    void setFocus();
    /// Whether a window or a channel list takes the keys; if so it is given the focus, and a list
    /// or the menu also the press of `key`.
    bool isPopupVisible(Key key = Key::None);
    /// Of isPopupVisible()'s windows only the login window, the channel lists, the user panel and
    /// the control menu; true for all but the user panel, whose tab still gets the key. Nothing
    /// calls it.
    bool isMenuOrChanListVisible(Key key = Key::None);
    /// Whether the full-screen guide is on screen; if so it is given the focus and `event` again.
    /// Nothing calls it.
    bool isComboEPGVisible(const KeyEvent &event);
    /// The pop-up on top, if it is of a kind that the Back key closes.
    QWidget *windowClosedByBack() const;

private:
    const QivStreamResource &getResource() const override;
    void stopPlayback() override;
    double getControlBarScaleFactor() const override;
    void onPinChanged(const QString &pin) override;

    void createUserPanel(int tab);
    void openUserPanel(int tab);
    void onUserPanelClose();
    void onCloseHelpScreen();
    /// The top-most modal pop-up, not counting the busy overlays and the full-screen guide.
    QWidget *topWindow() const;

    MirnakMenu &m_menu;
    QPointer<UserPanel> m_userPanel;
    QPointer<Help> m_helpScreen;
};

} // namespace orvelin
