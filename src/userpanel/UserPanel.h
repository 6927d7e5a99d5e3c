#pragma once

#include "account/UserInfoVO.h"
#include "core/GlobalConsts.h"
#include "core/JexTitleWindow.h"

#include <QPointer>

#include <optional>

class QTabWidget;

namespace orvelin {

class KeyEvent;
class PlayerSettingsVO;
class UserPanelAboutTab;
class UserPanelController;
class UserPanelSetTab;
class UserPanelSpeedtestTab;
class UserPanelSubTab;
struct CoreContext;
struct SettingsModel;

/// The window of the settings, the subscription, the about page and the speed test, made anew for
/// each opening. It begins hidden and shows itself after a moment, in place of the busy splash;
/// call setParams() before that. A tab is built when it is first selected.
///
/// It closes by hiding. Its opener removes it on closeUserPanel(), or at any time before.
class UserPanel final : public JexTitleWindow
{
    Q_OBJECT

public:
    /// For openTab(): the panel is fully shown at once, on the tab that it is on.
    static constexpr int kCurrentTab = -1;

    explicit UserPanel(const CoreContext &core);

    /// Once. The user record is copied; everything else must outlive the panel.
    void setParams(const UserInfoVO &userInfo, const PlayerSettingsVO &playerSettings,
                   SettingsModel &userSettings, const SettingsModel &defaultUserSettings,
                   bool isDemo, UserPanelController &controller);
    /// Does nothing for a tab that the account does not have.
    void openTab(int tab = GlobalConsts::USER_PANEL_SETTINGS);
    /// Loads the current tab again and gives it the focus.
    void setTabFocus();
    void centerPanel() { positionScreenToCenter(); }

    /// One of the tab numbers of GlobalConsts.
    int currentTab() const;
    /// Whether it has finished appearing. Until then it does not close.
    bool isLoaded() const { return m_panelLoaded; }

signals:
    /// A moment after the panel has hidden itself.
    void closeUserPanel();

    // These four come right after the panel has hidden itself.
    void restartPlayer();
    void restartStream();
    void reloadPlayerSettings();
    void paymentSuccess();

    // The panel stays open.
    void changeLanguage();
    void logout();
    /// No tab asks for this at present.
    void showWhatsNew();

private:
    struct Params
    {
        UserInfoVO userInfo;
        const PlayerSettingsVO &playerSettings;
        SettingsModel &userSettings;
        const SettingsModel &defaultUserSettings;
        bool isDemo;
        UserPanelController &controller;
    };

    /// In the order of the tab numbers.
    void addPage(const char *captionId);
    void buildCurrentTab();
    QWidget *buildSettingsTab();
    QWidget *buildSubscriptionTab();
    template <typename Tab>
    void closeAndRelay(Tab *tab, void (Tab::*request)(), void (UserPanel::*event)());

    void onTabChange();
    void crossFade();
    void focusCurrentTab();
    bool isCoveredByWindow() const;
    void changeTabs(int step);
    void onKeyUp(KeyEvent &event);

    void showPanel();
    void showPanelEffectEnd();
    void closePanel();

    const CoreContext &m_core;
    std::optional<Params> m_params;
    QTabWidget *const m_tnUPanel;
    QPointer<QWidget> m_shownPage;

    UserPanelSetTab *m_fmUserSettings = nullptr;
    UserPanelSubTab *m_fmSubsInfo = nullptr;
    UserPanelAboutTab *m_fmAboutPlayer = nullptr;
    UserPanelSpeedtestTab *m_fmSpeedtest = nullptr;

    bool m_panelLoaded = false;
    bool m_closing = false;
};

} // namespace orvelin
