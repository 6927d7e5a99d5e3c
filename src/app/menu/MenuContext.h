#pragma once

#include "app/commands/UserCommand.h"
#include "app/menu/ControlMenu.h"
#include "guide/GuideController.h"

#include <array>

namespace orvelin {

class Guide;
class Layout;
class LocalSettings;
class PlaybackState;
class PlayerSettingsVO;
class UserInfoVO;
class VideoView;
struct CoreContext;

/// The on-screen control menu: what its menus offer, and which item of each was chosen last. An
/// item gives a user's command, or asks the session for something, by a signal.
class MenuContext final : public QObject
{
    Q_OBJECT

public:
    /// What it gives orders to.
    struct Parts
    {
        const CoreContext &core;
        const PlaybackState &playerState;
        VideoView &playerView;
        const PlayerSettingsVO &settings;
        const UserInfoVO &user;
        Layout &layout;
        LocalSettings &localSettings;
    };

    explicit MenuContext(const Parts &parts);

    /// Opens the main menu behind a short splash, where the runtime has a control menu. A menu that
    /// is open is only given the focus.
    void showMain();
    /// The open menu, or null.
    ControlMenu *window() const;
    bool isVisible() const { return window() != nullptr; }

    /// Hands a key of a guide that is hidden to the application's commands. True if it did.
    bool processKbEvent(GuideController::KeyContext context, KeyEvent &event);

    // Actions that no menu offers at present. Each gives a user's command.
    void jumpBackCustom(int minutes);
    void jumpForthCustom(int minutes);
    /// The length that a custom jump's item starts with.
    int jumpBackCustomCounter() const;
    int jumpForthCustomCounter() const;
    void uploadToFacebook();
    void showNextChannel();
    void showPrevChannel();

signals:
    void commandChosen(const orvelin::CommandCall &call);
    /// The main menu has been up for a moment for the first time.
    void menuLoaded();
    /// The administrator has asked for the updater.
    void updaterWanted();
    /// The program is to end.
    void terminationWanted();
    /// The menu has closed: the window below is to have the focus.
    void focusWanted();

private:
    enum Slot {
        MIX_MAIN_,
        MIX_PLAY_CONTROL_,
        MIX_EPG_CONTROL_,
        MIX_ASPECT_,
        MIX_OTHER_,
        MIX_AUDLANG
    };

    struct Entry
    {
        QString label;
        std::function<void()> action;
        bool present = true;
        bool enabled = true;
        bool closes = true;
        /// Without one the entry takes the next digit.
        Key hotkey = Key::None;
    };

    struct Page
    {
        Slot slot;
        const char *title;
        std::vector<Entry> entries;
        bool pinsControlBar = false;
        /// Without one the entry that was chosen last.
        std::optional<int> preselected;
    };

    using PageMaker = Page (MenuContext::*)();

    Page mainMenu();
    Page playControlMenu();
    Page epgControlMenu();
    Page aspectRatioMenu();
    Page chanLangMenu();
    Page otherMenus();
    Entry qualityEntry();
    std::function<void()> opener(PageMaker page);
    /// An item's action that gives the command.
    std::function<void()> give(UserCommand command, int value = 0);
    /// Whether the layout has what the command acts on.
    bool offers(UserCommand command) const;

    bool hasPlayback() const;
    /// The guide of the layout, null until there is one.
    Guide *guide() const;
    void open(const Page &page);
    void onCloseMenu(int startupOption);

    Parts m_parts;
    QPointer<ControlMenu> m_window;
    std::array<int, 6> m_menuItemNdxs{};
    bool m_mainMenuFirstShow = true;
};

} // namespace orvelin
