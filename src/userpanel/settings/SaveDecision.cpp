/*
 * Turns a record and a draft into a new record with a code for what has to follow, or into a
 * refusal. The time shift comes first, as it alone can be refused. The stream, view and look
 * fields are then copied in groups, each of which reports whether it changed. The code is picked
 * after that, so a change of several kinds is stored in full.
 */
#include "userpanel/settings/SaveDecision.h"

#include "userpanel/settings/SettingsDraft.h"

namespace orvelin {
namespace {

using namespace GlobalConsts;

bool namesBroadcastPlace(const QString &label)
{
    // The whole label has to match, in any letter case: "VILNIUS" is caught, "Vilnius 2" is not.
    const QString place = label.toLower();
    return place == "vilnius"_L1 || place == "vilniuje"_L1;
}

bool timeShiftDiffers(const SettingsModel &record, const SettingsDraft &draft)
{
    // A shift that is on while the record's label is blank counts as a difference even without an
    // edit, so that decideSave() reaches its check for an empty label.
    return draft.isTimeShiftOn() != record.epgTimeDeltaOn
           || draft.plain.epgTimeLabel.trimmed() != record.epgTimeLabel
           || draft.offsetMinutes() != record.epgTimeDeltaMins
           || (draft.isTimeShiftOn() && record.epgTimeLabel.trimmed().isEmpty());
}

/// These two say whether they changed the record.
bool takeStream(SettingsModel &record, const SettingsDraft &draft)
{
    const SettingsModel before = record;
    record.sigBufferSize2 = draft.buffer();
    record.justKeyFrames2 = draft.keyFrames().value_or(record.justKeyFrames2);
    record.connProtocol4 = draft.protocol();
    record.streamCount = draft.plain.streamCount;
    // The record counts channels from 0 and the draft from 1, so channel 2 is stored as 1.
    record.pluginNdx = draft.streamChannel() - 1;
    return record != before;
}

bool takeView(SettingsModel &record, const SettingsDraft &draft)
{
    const SettingsModel before = record;
    const SettingsDraft::Plain &plain = draft.plain;
    record.cntrlBarSize = plain.cntrlBarSize.value_or(record.cntrlBarSize);
    record.autoClosePanelsOnPlaying =
        plain.autoClosePanelsOnPlaying.value_or(record.autoClosePanelsOnPlaying);
    record.fontSize = plain.fontSize.value_or(record.fontSize);
    record.oneClickChannelStart = plain.oneClickChannelStart;
    record.wantFullScreenInteractive = plain.wantFullScreenInteractive;
    record.liveByLocation = plain.liveByLocation;
    record.connProtocolAutoFind = draft.autoFind() ? 1 : 0;
    return record != before;
}

// Compared with what was shown, not with the record, which can say the same in several ways.
bool takeLook(SettingsModel &record, const SettingsDraft &draft)
{
    const int style = draft.plain.guiStyle.value_or(draft.loadedGuiStyle());
    const bool styleDiffers = style != draft.loadedGuiStyle();
    if (styleDiffers) {
        // The record keeps touch as GUI_STYLE_STB with mobileMode2 at 1, so both fields have to be
        // written together.
        const bool touch = style == GUI_STYLE_STB_TOUCH;
        record.GUIStyle = touch ? GUI_STYLE_STB : style;
        record.mobileMode2 = touch ? 1 : 0;
    }
    const bool themeDiffers = draft.plain.colorTheme != draft.loadedColorTheme();
    if (themeDiffers)
        record.colorTheme = draft.plain.colorTheme;
    return styleDiffers || themeDiffers;
}

} // namespace

std::variant<SavedSettings, SaveRefusal>
decideSave(const SettingsModel &record, const SettingsDraft &draft, const QString &notSetText)
{
    SavedSettings saved{.record = record};
    saved.record.hardwareAcceleration = true;
    saved.record.maximizeScrCntrlInFullScr = 1;

    const bool timeShift = timeShiftDiffers(record, draft);
    if (timeShift) {
        const QString typed = draft.plain.epgTimeLabel.trimmed();
        const QString label = typed == notSetText ? QString() : typed;
        if (namesBroadcastPlace(label))
            return SaveRefusal::LabelNotAllowed;
        if (draft.isTimeShiftOn() && label.isEmpty())
            return SaveRefusal::LabelEmpty;
        saved.record.epgTimeDeltaOn = draft.isTimeShiftOn();
        saved.record.epgTimeLabel = label;
        saved.record.epgTimeDeltaMins = draft.offsetMinutes();
    }
    // The copy already holds the two fixed values and the time shift here, so these do not count
    // as a change of stream or view.
    const bool stream = takeStream(saved.record, draft);
    const bool view = takeView(saved.record, draft);
    const bool look = takeLook(saved.record, draft);

    // One code has to stand for all changes, so the order is the priority: a new look together
    // with a new protocol gives RESTART_APP. In the classic style a time shift alone needs no more
    // than RELOAD_SETS.
    if (look || (timeShift && !draft.isClassic()))
        saved.code = SavedSettings::RESTART_APP;
    else if (stream)
        saved.code = SavedSettings::RESTART_STREAM;
    else if (view || timeShift)
        saved.code = SavedSettings::RELOAD_SETS;
    return saved;
}

} // namespace orvelin
