#pragma once

#include "platform/ui/Key.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace orvelin {

class ChannelCoordinator;
class Help;
class KeyEvent;
class Layout;
class LocalSettings;
class PlayerSettingsVO;
struct CoreContext;

/// Opens the help page and the web layout's panels, lays everything out after a resize, and decides
/// who has the focus and the keys. The other windows are opened by their owners, and it finds them
/// on the stage.
class Screens final : public QObject
{
    Q_OBJECT

public:
    /// What it gives orders to.
    struct Parts
    {
        const CoreContext &core;
        const PlayerSettingsVO &settings;
        Layout &layout;
        LocalSettings &localSettings;
        const ChannelCoordinator &channelList;
    };

    explicit Screens(const Parts &parts);

    /// With the spinner and without a text.
    void showSplash();
    /// The progress bar too.
    void hideSplash();
    /// Centres a pop-up, brings it to the front and gives it the focus.
    void present(QWidget *popUp);

    /// Gives the user panel's tab the focus again, if the panel is the window on top.
    void refocusUserPanel();

    void toggleHelpScreen();

    void toggleChannelForm();
    /// Shows the web layout's channel bar with its guide panel, or hides them, in place of the busy
    /// splash. Nothing calls them at present.
    void showEPG();
    void hideEPG();

    void resizeComponents();

    /// Gives the focus to the screen on top.
    void setFocus();
    /// Whether a window takes the keys: the top-most modal pop-up other than the busy overlays and
    /// the guide. It changes nothing.
    bool isPopupVisible() const;
    /// Gives the window that takes the keys the focus, where it lacks it; a channel list or the
    /// control menu that gains the focus so also gets the press of `key`. Answers whether there
    /// was such a window.
    bool giveKeysToWindow(Key key = Key::None);
    /// Gives the focus to the login window, a channel list, the user panel's tab or the control
    /// menu, the first of them that is on screen, and a list or the menu also the press of `key`.
    /// True for all but the user panel. Nothing calls it.
    bool isMenuOrChanListVisible(Key key = Key::None);
    /// Whether the full-screen guide is on screen; if so it is given the focus and `event` again.
    /// Nothing calls it.
    bool isComboEPGVisible(const KeyEvent &event);
    /// The pop-up on top, if it is of a kind that the Back key closes.
    QWidget *windowClosedByBack() const;

    /// On top of the stage's own scale: 1, or larger for touch on a device.
    double controlBarScaleFactor() const;

signals:
    /// The screens have moved: the captions are to follow, at once or after the layout settles.
    void captionsRelayoutDue(bool delayed);

private:
    void onCloseHelpScreen();
    /// The top-most modal pop-up, not counting the busy overlays and the full-screen guide.
    QWidget *topWindow() const;
    /// The window of this class while it is on screen, else null.
    template <typename Window>
    Window *shownWindow() const;

    Parts m_parts;
    QPointer<Help> m_helpScreen;
};

} // namespace orvelin
