/*
 * Gathers the controls of the settings tab in one widget and exposes them as public pointers,
 * through which SettingsKeys wires keys and focus. Each pointer is const and each control is a
 * child of the form, so Qt deletes the controls with it. Data comes in by two calls: offer()
 * brings what may be chosen here, and present() then brings the draft to show.
 */
#pragma once

#include "controls/CheckBox.h"
#include "controls/IconComboBox.h"
#include "controls/JexSpinner.h"
#include "controls/MLButton.h"
#include "controls/PictureButtons.h"
#include "controls/RadioButtonGroup.h"
#include "controls/Slider.h"
#include "controls/TextInput.h"
#include "platform/ui/Label.h"
#include "userpanel/settings/BoxHeights.h"
#include "userpanel/settings/SettingsOptions.h"

#include <QWidget>

// Enough while the layout is held only by pointer; code that works with Row::controls has to
// include the Qt header itself.
class QHBoxLayout;

namespace orvelin {

class SettingsDraft;

/// The controls of the settings tab. It shows a draft and decides nothing. The focus order is that
/// of the members below; a yes-or-no group has the values 1 and 0.
class SettingsForm final : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsForm(const AgentTraits &build, QWidget *parent = nullptr);

    /// Before present(), whenever the options may have changed.
    void offer(const SettingsOptions &options, bool isDemo);
    /// Raises no control's change signal.
    void present(const SettingsDraft &draft);

    // These initializers run in the order of declaration, and Qt appends each new child widget to
    // the end of the focus chain. Moving a line therefore changes the order in which
    // Focus::after() and the Next and Previous steps of SettingsKeys visit the controls.
    Slider *const slSigBufferSize = new Slider(this);
    NavButtonLeft *const navConProtLeft = new NavButtonLeft(this);
    JexCombobox *const cbConnProtocol = new JexCombobox(this);
    NavButtonRight *const navConProtRight = new NavButtonRight(this);
    CheckBox *const cConnProtocolAutoFind = new CheckBox({}, this);
    JexSpinner *const nsStreamCount = new JexSpinner(this);
    JexSpinner *const nsStreamChannel = new JexSpinner(this);
    RadioButtonGroup *const rbgJustKeyFrames = new RadioButtonGroup(this);

    RadioButtonGroup *const rbgGUIStyle = new RadioButtonGroup(this);
    RadioButtonGroup *const rbgColorTheme = new RadioButtonGroup(this);
    RadioButtonGroup *const rbgFontSize = new RadioButtonGroup(this);
    RadioButtonGroup *const rbgCntrlSize = new RadioButtonGroup(this);
    RadioButtonGroup *const rbgWantFullScreenInteractive = new RadioButtonGroup(this);
    RadioButtonGroup *const rbgOneClickChannelStart = new RadioButtonGroup(this);
    RadioButtonGroup *const rbgAutoClosePanelsOnPlaying = new RadioButtonGroup(this);

    // SettingsKeys addresses the radios of this group by index, 0 and 1, so the group needs both
    // of them, in a fixed order, before the key map is built.
    RadioButtonGroup *const rbgEpgTimeDelta = new RadioButtonGroup(this);
    TextInput *const tiEpgTimeLabel = new TextInput(this);
    // Also clicked by SettingsKeys when Enter is released in the text field declared above.
    VirtualKeyboardButton *const btnVKLocationName = new VirtualKeyboardButton(this);
    JexCombobox *const cbEpgTimeHours = new JexCombobox(this);
    JexCombobox *const cbEpgTimeMinutes = new JexCombobox(this);
    RadioButtonGroup *const rbgLiveByLocation = new RadioButtonGroup(this);

    IconComboBox *const cbLocale = new IconComboBox(this);
    MLButton *const btnRestore = new MLButton({}, "blueButton", this);
    MLButton *const btnChangePassword = new MLButton({}, "blueButton", this);
    MLButton *const btnChangePinCode = new MLButton({}, "blueButton", this);
    Button *const btnLogout = new Button({}, "redButton", this);
    Button *const btnSave = new Button({}, "greenButton", this);
    Button *const btnClose = new Button({}, "yellowButton", this);

private:
    // The parts of one line of a box. All three pointers are null until the row is built.
    struct Row
    {
        QWidget *widget = nullptr;
        Label *caption = nullptr;
        QHBoxLayout *controls = nullptr;
    };

    struct Choice
    {
        // Has no default, so a Choice declared without braces holds an indeterminate number here.
        int value;
        /// A text's id, or the text itself where it is the same in every language.
        QString label;
    };

    void resizeEvent(QResizeEvent *event) override;

    Row addRow(QWidget *box, const char *captionId);
    Row addChoices(QWidget *box, const char *captionId, RadioButtonGroup *group,
                   const QList<Choice> &choices);
    void buildStreamBox();
    void buildDisplayBox();
    void buildTimeBox();
    QLayout *buildSideColumn(const AgentTraits &build);
    QWidget *buildButtonBar();
    void relabel();

    void presentStream(const SettingsDraft &draft);
    void presentDisplay(const SettingsDraft &draft);
    void presentTimeShift(const SettingsDraft &draft);
    void setRowShown(QWidget *row, bool shown);
    void resizeMiddleBoxes();

    // Const and without an initializer here, so the constructor's initializer list must set these
    // three. By then the public controls above already exist.
    QWidget *const m_boxSettingsTop;
    QWidget *const m_boxMiddle;
    QWidget *const m_boxTime;
    QWidget *const m_boxLanguage = new QWidget(this);
    QWidget *const m_boxSideButtons = new QWidget(this);
    QWidget *const m_btnLogoutBox = new QWidget(this);

    /// The protocol and the two steppers, none of which matters to HLS.
    QList<QWidget *> m_ownProtocolRows;
    // Null until their rows are built, so code that shows or hides a row must run after the
    // building.
    QWidget *m_boxGUIStyle = nullptr;
    QWidget *m_boxColorTheme = nullptr;
    QWidget *m_boxFontSize = nullptr;
    QWidget *m_boxCntrlSize = nullptr;
    Row m_boxFullScreenMode;
    QWidget *m_boxAutoClosePanelsOnPlaying = nullptr;

    // Until it is assigned, this holds the defaults of SettingsOptions: no admin rights, no HLS,
    // and display, time shift and language all offered.
    SettingsOptions m_options;
    BoxHeights m_heights;
};

} // namespace orvelin
