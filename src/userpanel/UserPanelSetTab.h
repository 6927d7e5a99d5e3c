#pragma once

#include "userpanel/settings/SaveDecision.h"
#include "userpanel/settings/SettingsDraft.h"

#include <QWidget>

namespace orvelin {

class SettingsForm;
class SettingsKeys;
class UserInfoVO;
class UserPanelController;
struct CoreContext;

/// Edits the user's settings. The edits live in a draft until Save writes them into the main
/// controller's record and stores it; only the language is stored and applied at once.
class UserPanelSetTab final : public QWidget
{
    Q_OBJECT

public:
    /// The records and the controller must outlive the tab.
    UserPanelSetTab(const CoreContext &core, const UserInfoVO &userInfo,
                    const PlayerSettingsVO &playerSettings, SettingsModel &userSettings,
                    const SettingsModel &defaultUserSettings, bool isDemo,
                    UserPanelController &controller, QWidget *parent = nullptr);
    ~UserPanelSetTab() override;

    /// Fills the controls from the record, dropping what was not saved.
    void init();
    void focusPageControl();

    SettingsForm &form() const { return *m_form; }

signals:
    /// A Save that is not refused raises exactly one of these four.
    void closeUserPanel();
    void restartPlayer();
    void restartStream();
    void reloadPlayerSettings();

    /// A moment after the texts have switched.
    void changeLanguage();
    void logout();

private:
    void connectStream();
    void connectDisplay();
    void connectTimeShift();
    void connectButtons();
    /// Has each change of a control edit the draft, and then shows the draft.
    template <typename Control, typename Signal, typename Edit>
    void onEdit(Control *control, Signal signal, Edit edit);

    void save();
    void refuse(SaveRefusal refusal);
    void restore();
    void switchLanguage();
    void onVirtualKeyboardShow();
    template <typename Form>
    Form *openSecretForm();

    const CoreContext &m_core;
    const UserInfoVO &m_userInfo;
    const PlayerSettingsVO &m_playerSettings;
    SettingsModel &m_userSets;
    const SettingsModel &m_defaultUserSettings;
    const bool m_isDemo;
    UserPanelController &m_controller;

    SettingsDraft m_draft;
    SettingsForm *const m_form;
    const std::unique_ptr<SettingsKeys> m_keys;
};

} // namespace orvelin
