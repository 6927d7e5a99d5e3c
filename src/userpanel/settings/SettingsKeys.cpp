/*
 * Fills a focus map with where the arrows lead from the controls of a settings form, and decides
 * how far the other keys travel. The constructor builds the map first and attaches the key
 * handlers afterwards. On a key down in the form, an arrow goes to the map, while the text field
 * and the combo boxes have rules of their own. Many targets are functions instead of fixed
 * widgets, because which controls are enabled and visible changes while the form is in use.
 */
#include "userpanel/settings/SettingsKeys.h"

#include "controls/FormKeys.h"
#include "controls/JexRadioButton.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "userpanel/settings/SettingsForm.h"

namespace orvelin {
namespace {

using enum FocusMap::Step;

// Accepts null, which lets firstChoice() pass in a selection that may be missing. Qt also reports
// a widget as disabled or not visible when one of its ancestors is, so hiding a whole box rules
// out its controls.
bool isReachable(const QWidget *widget)
{
    return widget && widget->isEnabled() && widget->isVisible();
}

/// Of the first of these groups that can be reached: its selected radio, or else its first.
QWidget *firstChoice(const QList<RadioButtonGroup *> &groups)
{
    for (const RadioButtonGroup *group : groups) {
        // The selected radio is tried first and then once more in its usual place, which does no
        // harm. With radios A and B and B selected, the list is B, A, B.
        const QList<JexRadioButton *> radios = QList{group->selection()} + group->buttons();
        if (const auto radio = std::ranges::find_if(radios, isReachable); radio != radios.end())
            return *radio;
    }
    return nullptr;
}

FocusMap::To choiceOf(const QList<RadioButtonGroup *> &groups, QWidget *otherwise = nullptr)
{
    // The list is captured by value, because callers pass a temporary that is gone when the
    // function runs.
    return [groups, otherwise] {
        QWidget *radio = firstChoice(groups);
        return radio ? radio : otherwise;
    };
}

FocusMap::To afterSlider(const SettingsForm &form)
{
    // Looked up when called, since the stop after the slider is the protocol list or, with that
    // disabled, the auto-find box.
    return [&form] { return Focus::after(form.slSigBufferSize); };
}

} // namespace

SettingsKeys::SettingsKeys(SettingsForm &form)
    : m_form(form)
{
    mapStreamAndDisplay();
    mapTimeShift();
    mapButtons();
    Keys::onDown(&form, this, &SettingsKeys::onKeyboardKeyDown);

    // No key-up of these controls reaches the panel.
    FormKeys::clickOnEnter({form.btnSave, form.btnClose, form.btnRestore, form.btnChangePassword,
                            form.btnChangePinCode, form.btnLogout, form.btnVKLocationName,
                            form.cConnProtocolAutoFind});
    for (JexRadioButton *radio : form.rbgGUIStyle->buttons())
        FormKeys::clickOnEnter({radio});
    Keys::onUp(form.nsStreamCount, this, [](KeyEvent &event) { event.stopPropagation(); });
    // The release counts only if the press happened here. Otherwise an Enter that went down on
    // another control, which then handed over the focus, would click the keyboard button too.
    Keys::onUp(form.tiEpgTimeLabel, this, [&form](KeyEvent &event) {
        event.stopPropagation();
        if (event.key() == Key::Enter && !event.wasPressedElsewhere())
            form.btnVKLocationName->click();
    });
}

void SettingsKeys::mapStreamAndDisplay()
{
    const SettingsForm &f = m_form;
    m_focusMap.add({.from = f.slSigBufferSize, .up = {f.btnLogout, f.btnRestore}});
    // Left and Right step to the next stop, while Down skips the auto-find box and takes whichever
    // control follows it at that moment.
    m_focusMap.add({.from = f.cbConnProtocol, .left = Next, .right = Next, .down = [&f] {
                        return Focus::after(f.cConnProtocolAutoFind);
                    }});
    // With the list disabled the box is itself the stop after the slider, and Up must still lead
    // on.
    m_focusMap.add({.from = f.cConnProtocolAutoFind,
                    .left = {f.cbConnProtocol},
                    .up = {f.cbConnProtocol, f.slSigBufferSize}});
    m_focusMap.add({.from = f.nsStreamCount, .up = {f.cbConnProtocol, f.cConnProtocolAutoFind}});
    for (JexRadioButton *radio : f.rbgAutoClosePanelsOnPlaying->buttons())
        m_focusMap.add({.from = radio, .down = choiceOf({f.rbgEpgTimeDelta}, f.btnSave)});
}

void SettingsKeys::mapTimeShift()
{
    const SettingsForm &f = m_form;
    // Listed from the nearest group upward, so with the display rows hidden the search ends at the
    // key frame radios.
    const FocusMap::To up =
        choiceOf({f.rbgAutoClosePanelsOnPlaying, f.rbgOneClickChannelStart, f.rbgJustKeyFrames});
    const FocusMap::To down = choiceOf({f.rbgLiveByLocation}, f.btnSave);
    const auto add = [&](QWidget *from, const FocusMap::To &left, const FocusMap::To &right) {
        m_focusMap.add({from, left, right, up, down, false});
    };

    // By now the radio has moved the choice to On, which enables the field.
    add(f.rbgEpgTimeDelta->button(0), Previous, {f.tiEpgTimeLabel, f.btnSave});
    add(f.rbgEpgTimeDelta->button(1), Stay, Next);
    add(f.tiEpgTimeLabel, Previous, Next);
    add(f.btnVKLocationName, f.tiEpgTimeLabel, f.cbEpgTimeHours);
    add(f.cbEpgTimeHours, Previous, Next);
    add(f.cbEpgTimeMinutes, Previous, Next);
    for (JexRadioButton *radio : f.rbgLiveByLocation->buttons())
        m_focusMap.add({.from = radio, .down = f.btnSave});
}

void SettingsKeys::mapButtons()
{
    const SettingsForm &f = m_form;
    const FocusMap::To lastRow =
        choiceOf({f.rbgLiveByLocation, f.rbgEpgTimeDelta, f.rbgAutoClosePanelsOnPlaying,
                  f.rbgOneClickChannelStart, f.rbgJustKeyFrames});
    // The return type is spelled out because the branches return different pointer types, which a
    // lambda cannot deduce. The result is null if neither the minute list nor a radio of these
    // groups can be reached.
    const auto lastControl = [&f]() -> QWidget * {
        if (isReachable(f.cbEpgTimeMinutes))
            return f.cbEpgTimeMinutes;
        return firstChoice({f.rbgEpgTimeDelta, f.rbgOneClickChannelStart, f.rbgJustKeyFrames});
    };
    // The restore button stands in when the language list cannot be reached.
    const FocusMap::To sideColumn{f.cbLocale, f.btnRestore};

    m_focusMap.add({.from = f.btnSave, .left = lastControl, .right = f.btnClose, .up = lastRow});
    // Given by position: left to Save, right to the side column, up to the last row, down to the
    // side column.
    m_focusMap.add({f.btnClose, f.btnSave, sideColumn, lastRow, sideColumn});
    m_focusMap.add({.from = f.cbLocale, .left = f.btnClose, .right = Next, .up = f.btnClose});
    m_focusMap.add({.from = f.btnLogout, .right = f.slSigBufferSize, .down = afterSlider(f)});
}

void SettingsKeys::onKeyboardKeyDown(KeyEvent &event)
{
    const Key key = event.key();
    const JexCombobox *combo = JexCombobox::around(event.target());
    // Tested first, so the rules below see no arrows. An arrow is consumed whether or not the map
    // moved the focus.
    if (isArrow(key)) {
        m_focusMap.apply(event);
        event.consume();
    } else if (event.target() == m_form.tiEpgTimeLabel) {
        // Search and Menu may travel on from the text field, without their default action. Other
        // keys stop here, so that typing does not trigger anything in the panel.
        if (key == Key::Search || key == Key::Menu)
            event.preventDefault();
        else
            event.stopPropagation();
    } else if (combo && (combo->isOpen() || key == Key::Enter)) {
        // An open list keeps all remaining keys to itself; a closed one keeps only Enter.
        event.stopPropagation();
    }
}

} // namespace orvelin
