/*
 * Ties the settings form to a draft of the user's settings and carries out Save, Restore and the
 * change of language. init() loads the draft from the shared record; from then on each edit
 * changes the draft and the form is shown anew from it. save() has the draft checked, copies the
 * result into the shared record and raises a signal that tells the owner what has to restart,
 * reload or close. The language bypasses the draft. The constructor only builds and connects, so
 * init() has to run before the controls hold the user's values.
 */
#include "userpanel/UserPanelSetTab.h"

#include "account/ChangePassword.h"
#include "account/ChangePinCode.h"
#include "account/UserInfoVO.h"
#include "controls/VirtualKeyboardLetters.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/UserSettings.h"
#include "platform/base/Texts.h"
#include "platform/base/Timer.h"
#include "platform/host/Host.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Stage.h"
#include "userpanel/UserPanelController.h"
#include "userpanel/settings/SettingsForm.h"
#include "userpanel/settings/SettingsKeys.h"

#include <QVBoxLayout>

namespace orvelin {
namespace {

constexpr auto kLanguageReportDelay = 200ms;

} // namespace

// The records are kept by reference and stay shared with the caller. m_keys is initialised from
// *m_form, so m_form must stay declared before it in the class.
UserPanelSetTab::UserPanelSetTab(const CoreContext &core, const UserInfoVO &userInfo,
                                 const PlayerSettingsVO &playerSettings,
                                 SettingsModel &userSettings,
                                 const SettingsModel &defaultUserSettings, bool isDemo,
                                 UserPanelController &controller, QWidget *parent)
    : QWidget(parent)
    , m_core(core)
    , m_userInfo(userInfo)
    , m_playerSettings(playerSettings)
    , m_userSets(userSettings)
    , m_defaultUserSettings(defaultUserSettings)
    , m_isDemo(isDemo)
    , m_controller(controller)
    , m_form(new SettingsForm(core.agent, this))
    , m_keys(std::make_unique<SettingsKeys>(*m_form))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_form);
    // The size hint of the form is ignored, so its content cannot enlarge the panel; it gets the
    // space that the tab has.
    m_form->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    connectStream();
    connectDisplay();
    connectTimeShift();
    connectButtons();
}

// Defined here because deleting through the unique_ptr needs the complete SettingsKeys, which the
// header only declares.
UserPanelSetTab::~UserPanelSetTab() = default;

void UserPanelSetTab::init()
{
    // The draft comes first: offer() takes its options from it and present() its values.
    m_draft.load(SettingsOptions::of(m_playerSettings, m_userInfo.isAdmin(), m_core.host.isPage()),
                 m_userSets);
    m_form->offer(m_draft.options(), m_isDemo);
    m_form->present(m_draft);
    // The language is set straight from the record. Should this raise a change, switchLanguage()
    // finds the same id there and returns.
    m_form->cbLocale->selectData(m_userSets.languageID);
}

void UserPanelSetTab::focusPageControl()
{
    // Each step in the open language list has the tab loaded anew, and the list keeps the keys.
    if (m_form->cbLocale->isOpen())
        return;
    Focus::showIndicator();
    // The focus goes to the control after the buffer slider, not to the slider itself.
    Focus::set(Focus::after(m_form->slSigBufferSize));
}

// Editing

template <typename Control, typename Signal, typename Edit>
void UserPanelSetTab::onEdit(Control *control, Signal signal, Edit edit)
{
    // Slots run in the order in which they were connected, so the edit reaches the draft before
    // present() shows it. The other way round the form would show the state from before the edit.
    connect(control, signal, this, edit);
    connect(control, signal, this, [this] { m_form->present(m_draft); });
}

void UserPanelSetTab::connectStream()
{
    const SettingsForm *form = m_form;
    onEdit(form->slSigBufferSize, &Slider::change,
           [this] { m_draft.moveBuffer(m_form->slSigBufferSize->value()); });
    onEdit(form->cbConnProtocol, &JexCombobox::change,
           [this] { m_draft.chooseProtocol(m_form->cbConnProtocol->selectedData().toInt()); });
    // The arrows step the draft, not the list; the list follows when the form is presented again.
    onEdit(form->navConProtLeft, &Button::clicked, [this] { m_draft.stepProtocol(-1); });
    onEdit(form->navConProtRight, &Button::clicked, [this] { m_draft.stepProtocol(1); });
    onEdit(form->cConnProtocolAutoFind, &CheckBox::change,
           [this] { m_draft.setAutoFind(m_form->cConnProtocolAutoFind->isSelected()); });
    onEdit(form->nsStreamCount, &JexSpinner::spinnerValueChanged,
           [this] { m_draft.plain.streamCount = m_form->nsStreamCount->value(); });
    onEdit(form->nsStreamChannel, &JexSpinner::spinnerValueChanged,
           [this] { m_draft.setStreamChannel(m_form->nsStreamChannel->value()); });
    onEdit(form->rbgJustKeyFrames, &RadioButtonGroup::change,
           [this](int choice) { m_draft.chooseKeyFrames(choice); });
}

void UserPanelSetTab::connectDisplay()
{
    // The lambda holds a reference into m_draft, which is a member and so lives as long as the
    // tab. Binding to a field of a local copy would leave it dangling. The type of the field is
    // deduced for each group.
    const auto bind = [this](RadioButtonGroup *group, auto &choice) {
        onEdit(group, &RadioButtonGroup::change, [&choice](int value) { choice = value; });
    };
    SettingsDraft::Plain &plain = m_draft.plain;
    bind(m_form->rbgGUIStyle, plain.guiStyle);
    bind(m_form->rbgColorTheme, plain.colorTheme);
    bind(m_form->rbgFontSize, plain.fontSize);
    bind(m_form->rbgCntrlSize, plain.cntrlBarSize);
    bind(m_form->rbgWantFullScreenInteractive, plain.wantFullScreenInteractive);
    bind(m_form->rbgOneClickChannelStart, plain.oneClickChannelStart);
    bind(m_form->rbgAutoClosePanelsOnPlaying, plain.autoClosePanelsOnPlaying);
}

void UserPanelSetTab::connectTimeShift()
{
    // The group reports a number: 1 means on, and anything else counts as off.
    onEdit(m_form->rbgEpgTimeDelta, &RadioButtonGroup::change,
           [this](int on) { m_draft.setTimeShiftOn(on == 1); });
    onEdit(m_form->tiEpgTimeLabel, &TextInput::change,
           [this] { m_draft.plain.epgTimeLabel = m_form->tiEpgTimeLabel->text(); });
    // A change of either list sends both parts, since the draft takes the offset as a whole. With
    // 2 and 30 selected, moving the minutes to 45 calls setOffset(2, 45).
    for (JexCombobox *part : {m_form->cbEpgTimeHours, m_form->cbEpgTimeMinutes}) {
        onEdit(part, &JexCombobox::change, [this] {
            m_draft.setOffset(m_form->cbEpgTimeHours->selectedData().toInt(),
                              m_form->cbEpgTimeMinutes->selectedData().toInt());
        });
    }
    onEdit(m_form->rbgLiveByLocation, &RadioButtonGroup::change,
           [this](int yes) { m_draft.plain.liveByLocation = yes == 1; });
    // No edit in itself: the keyboard is handed the label field, and the draft changes when that
    // field reports a change.
    connect(m_form->btnVKLocationName, &Button::clicked, this,
            &UserPanelSetTab::onVirtualKeyboardShow);
}

void UserPanelSetTab::onVirtualKeyboardShow()
{
    KeyboardFrame::open<VirtualKeyboardLetters>()->initKeyboard(
        m_playerSettings.epgFontSize, m_form->tiEpgTimeLabel,
        qtTrId("settings.epgTimeDeltaLocation.toolTip"));
}

// Buttons

template <typename Form>
Form *UserPanelSetTab::openSecretForm()
{
    // Form must be constructible from the context, the user id and the player settings. The pop-up
    // layer creates it, not this tab.
    Form *form = m_core.stage.popUps().create<Form>(Modality::Modal, m_core, m_userInfo.userID,
                                                    m_playerSettings);
    form->positionScreenToCenter();
    return form;
}

void UserPanelSetTab::connectButtons()
{
    connect(m_form->cbLocale, &JexCombobox::change, this, &UserPanelSetTab::switchLanguage);
    connect(m_form->btnSave, &Button::clicked, this, &UserPanelSetTab::save);
    connect(m_form->btnRestore, &Button::clicked, this, &UserPanelSetTab::restore);
    connect(m_form->btnClose, &Button::clicked, this, &UserPanelSetTab::closeUserPanel);
    connect(m_form->btnLogout, &Button::clicked, this, &UserPanelSetTab::logout);
    connect(m_form->btnChangePassword, &Button::clicked, this,
            [this] { openSecretForm<ChangePassword>(); });
    connect(m_form->btnChangePinCode, &Button::clicked, this, [this] {
        // The new PIN counts also when the form outlives the panel.
        auto *form = openSecretForm<ChangePinCode>();
        // The form itself is the context and the controller is captured directly, so the
        // connection does not need the tab. With the tab as context it would end when the panel is
        // removed.
        connect(form, &ChangePinCode::pinChanged, form,
                [&controller = m_controller](const QString &pin) { controller.onPinChanged(pin); });
    });
}

void UserPanelSetTab::save()
{
    // Holds either a refusal, which leaves the record untouched, or the complete record to store
    // with a code for what must follow.
    const auto decision = decideSave(m_userSets, m_draft, qtTrId("settings.notSet"));
    if (const auto *refusal = std::get_if<SaveRefusal>(&decision))
        return refuse(*refusal);

    const SavedSettings &saved = std::get<SavedSettings>(decision);
    // Removes the tip that an earlier refusal may have left on the field.
    m_form->tiEpgTimeLabel->setErrorTip({});
    // Kept for the case below in which a restart is needed but storing has failed.
    const SettingsModel before = m_userSets;
    m_userSets = saved.record;
    // For CLOSE_USER_PANEL the || skips the storing, and the result counts as stored.
    const bool stored = saved.code == SavedSettings::CLOSE_USER_PANEL
                        || m_core.userSettings.saveUserChange(m_userSets);

    switch (saved.code) {
    case SavedSettings::CLOSE_USER_PANEL:
        return emit closeUserPanel();
    case SavedSettings::RESTART_APP:
        if (stored)
            return emit restartPlayer();
        // Only a restart would put it in force, and that would read the old settings. The user
        // has been told instead.
        m_userSets = before;
        m_core.userSettings.saveConfiguration(before);
        return;
    // This and the next case do not look at whether storing succeeded: the shared record already
    // holds the new settings.
    case SavedSettings::RESTART_STREAM:
        return emit restartStream();
    case SavedSettings::RELOAD_SETS:
        return emit reloadPlayerSettings();
    }
}

void UserPanelSetTab::refuse(SaveRefusal refusal)
{
    const bool empty = refusal == SaveRefusal::LabelEmpty;
    TextInput *field = m_form->tiEpgTimeLabel;
    // A label that is not allowed gets its own, separate tip at once. An empty one gets the text
    // of the box as its tip, once the box has closed.
    if (!empty)
        field->setErrorTip(qtTrId("settings.value.notAllowed2"));

    const QString text =
        empty ? qtTrId("settings.value.noEmpty") : qtTrId("settings.value.notAllowed");
    const AlertDialog *box =
        AlertDialog::show(AlertDialog::STYLE_INFO, text, qtTrId("alert.header.attention"));
    // The box keeps the focus while it is up, or a remote control could not close it.
    connect(box, &AlertDialog::closed, field, [field, empty, text] {
        if (empty)
            field->setErrorTip(text);
        Focus::set(field);
    });
}

void UserPanelSetTab::restore()
{
    // Takes effect on the shared record at once, without waiting for Save. The calls after it read
    // that record, so the assignment has to come first.
    m_userSets = m_draft.restore(m_defaultUserSettings, m_form->cbLocale->selectedData().toInt());
    m_core.userSettings.loadConfiguration(m_userSets);
    m_draft.compareStyleWith(m_userSets);
    m_form->present(m_draft);
}

void UserPanelSetTab::switchLanguage()
{
    // The selected position indexes the agent's languages directly, so the list must hold the same
    // languages in the same order.
    const LanguageOption &language =
        SettingsOptions::languages(m_core.agent)[m_form->cbLocale->selectedIndex()];
    // Writes the new id and compares the old one in a single step. With 2 in the record, choosing
    // 5 stores 5 and goes on; choosing 5 again returns here.
    if (std::exchange(m_userSets.languageID, language.id) == language.id)
        return;

    // Only the language is changed in a freshly loaded copy, so other values in the shared record
    // are not stored along with it.
    auto stored = m_core.userSettings.load<SettingsModel>();
    stored.languageID = language.id;
    m_core.userSettings.saveUserChange(stored);
    Texts::setLocale(language.locale);
    Timer::singleShot(kLanguageReportDelay, this, [this] { emit changeLanguage(); });
}

} // namespace orvelin
