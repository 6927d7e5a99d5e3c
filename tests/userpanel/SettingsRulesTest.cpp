/*
 * Checks the rules between the stored settings, the draft that the panel edits and the decision on
 * saving. A test sets `options` and `record`, loads them into `draft`, edits the draft and reads
 * either its getters or the outcome of `decide`, which is a record to save with a restart code, or
 * a refusal. Options and stored values reach the draft through `load`, so a test that changes them
 * has to load again. The last test stands apart and checks the arithmetic of box heights.
 */
#include "support/base/Printers.h"
#include "userpanel/settings/BoxHeights.h"
#include "userpanel/settings/SaveDecision.h"
#include "userpanel/settings/SettingsDraft.h"

#include <gtest/gtest.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using enum SavedSettings::Code;
using Model = SettingsModel;

// Starts each test from a loaded draft of a web-style record with the main choices spelled out, so
// that the tests don't hang on the model's defaults for these.
struct SettingsRules : testing::Test
{
    SettingsRules() { load(); }

    // Works both ways: loading also writes corrections into `record`, which therefore may differ
    // afterwards from what the test put there.
    void load() { draft.load(options, record); }
    auto decide() const { return decideSave(record, draft, u"Not set"_s); }
    // Throws if the decision is a refusal, which fails the test.
    SavedSettings save() const { return std::get<SavedSettings>(decide()); }

    QString protocolLabels() const
    {
        QStringList labels;
        for (const ProtocolOption &protocol : draft.protocols())
            labels.append(protocol.label);
        return labels.join(u' ');
    }

    SettingsOptions options{.inPage = true};
    Model record{.fontSize = 12,
                 .cntrlBarSize = 2,
                 .connProtocol4 = Model::CONN_PROT_URL_STREAM_D,
                 .autoClosePanelsOnPlaying = 0,
                 .connProtocolAutoFind = 0,
                 .mobileMode2 = 0,
                 .GUIStyle = GUI_STYLE_WEB,
                 .colorTheme = COLOR_THEME_DARK};
    SettingsDraft draft;
};

TEST_F(SettingsRules, OnlyAnAdministratorOnOneConnectionGetsTheStaticProtocols)
{
    draft.setStreamChannel(1);
    EXPECT_EQ(protocolLabels(), "AD BD GD HSP");
    EXPECT_FALSE(draft.canChooseStreamCount());

    // The draft learns of the new option by loading, and the channel is set again because loading
    // takes it from the record.
    options.isAdmin = true;
    load();
    draft.setStreamChannel(1);
    EXPECT_EQ(protocolLabels(), "AD GD AS GS HSP");
    draft.chooseProtocol(Model::CONN_PROT_URL_STREAM_S);
    // Two connections have no static protocol, so another one shows meanwhile, but the choice
    // itself is kept and returns with one connection.
    draft.setStreamChannel(2);
    EXPECT_EQ(draft.protocol(), Model::CONN_PROT_SOCK_NO_HDR_D);
    draft.setStreamChannel(1);
    EXPECT_EQ(draft.protocol(), Model::CONN_PROT_URL_STREAM_S);
}

TEST_F(SettingsRules, WhatARuleOverridesComesBackWhenItNoLongerApplies)
{
    // Overrides stack here: HSP forces the key frames to automatic, and automatic search then
    // hides HSP, so the key frames chosen first show again.
    draft.chooseKeyFrames(KeyFramesYes);
    draft.chooseProtocol(Model::CONN_PROT_HSP);
    EXPECT_EQ(draft.keyFrames(), KeyFramesAuto);
    EXPECT_FALSE(draft.usesOwnProtocol());

    draft.setAutoFind(true);
    EXPECT_EQ(draft.protocol(), Model::CONN_PROT_SOCK_NO_HDR_D);
    EXPECT_EQ(draft.keyFrames(), KeyFramesYes);
    draft.setAutoFind(false);
    EXPECT_EQ(draft.protocol(), Model::CONN_PROT_HSP);

    draft.setStreamChannel(1);
    draft.moveBuffer(50);
    draft.setStreamChannel(2);
    // The 50 set for one connection is not lost while 25 shows for two.
    EXPECT_EQ(draft.buffer(), 25);
    draft.setStreamChannel(1);
    EXPECT_EQ(draft.buffer(), 50);
}

TEST_F(SettingsRules, TheArrowsStopAtTheEndsOfTheList)
{
    // HSP is the last entry and SOCK_NO_HDR_D the first; a step past either end has to leave the
    // choice there instead of wrapping round.
    for (int i = 0; i < 3; ++i)
        draft.stepProtocol(1);
    EXPECT_EQ(draft.protocol(), Model::CONN_PROT_HSP);
    for (int i = 0; i < 5; ++i)
        draft.stepProtocol(-1);
    EXPECT_EQ(draft.protocol(), Model::CONN_PROT_SOCK_NO_HDR_D);
}

TEST_F(SettingsRules, LoadingCorrectsWhatCannotBeShown)
{
    options.isLimitedRuntime = true;
    // Replaces the whole record, so fields not named here take the model's defaults and not the
    // fixture's values.
    record = {.maximizeScrCntrlInFullScr = 0, .sigBufferSize2 = 99, .mobileMode2 = 1};
    load();
    // Loading repairs some fields in the record itself, such as pluginNdx 1, which the draft shows
    // as channel 2. The buffer is treated otherwise: 99 stays stored while the draft shows 65.
    EXPECT_EQ(record, (Model{.cntrlBarSize = 2,
                             .sigBufferSize2 = 99,
                             .mobileMode2 = 1,
                             .pluginNdx = 1,
                             .GUIStyle = GUI_STYLE_STB}));
    EXPECT_EQ(draft.buffer(), 65);
    EXPECT_EQ(draft.streamChannel(), 2);
    EXPECT_EQ(draft.plain.guiStyle, GUI_STYLE_STB_TOUCH);
    EXPECT_EQ(draft.plain.fontSize, options.fontSizeInForce);
}

TEST_F(SettingsRules, HourZeroCountsAsBehindAndOnlyAShiftBehindDelaysLiveTelevision)
{
    // The hours carry the sign, and 0 has none, so a stored 30 splits into 0 and 30 and reads back
    // as -30, while 90 splits into 1 and 30 and stays 90. The empty last case is no shift at all.
    const struct
    {
        int stored, hours, minutes, read;
    } cases[] = {{-90, -1, 30, -90}, {-30, 0, 30, -30}, {30, 0, 30, -30}, {90, 1, 30, 90}, {}};
    // Set in the record for each case, so that the draft has to drop it where the shift is not
    // behind.
    record.epgTimeDeltaOn = record.liveByLocation = true;
    for (const auto &offset : cases) {
        SCOPED_TRACE(offset.stored);
        record.epgTimeDeltaMins = offset.stored;
        load();
        EXPECT_EQ(draft.hours(), offset.hours);
        EXPECT_EQ(draft.minutes(), offset.minutes);
        EXPECT_EQ(draft.offsetMinutes(), offset.read);
        EXPECT_EQ(draft.plain.liveByLocation, offset.read < 0);
        EXPECT_EQ(draft.canChooseLiveByLocation(), offset.read < 0);
    }
}

TEST_F(SettingsRules, EachChangeIsWrittenAndAsksForItsOwnKindOfRestart)
{
    using Draft = SettingsDraft;
    // `edit` changes the draft and `written` makes the same change to a copy of the record. An
    // offset of 2 hours 15 is stored as 135 minutes, and the touch style sets two fields. Where an
    // edit touches two settings, one code must cover both: the touch style together with a new
    // buffer asks for RESTART_APP, not RESTART_STREAM.
    const struct
    {
        std::function<void(Draft &)> edit;
        std::function<void(Model &)> written;
        SavedSettings::Code code;
    } cases[] = {
        {[](Draft &) {}, [](Model &) {}, CLOSE_USER_PANEL},
        {[](Draft &d) { d.moveBuffer(40), d.plain.fontSize = 16; },
         [](Model &m) { m.sigBufferSize2 = 40, m.fontSize = 16; }, RESTART_STREAM},
        {[](Draft &d) { d.chooseKeyFrames(1); }, [](Model &m) { m.justKeyFrames2 = 1; },
         RESTART_STREAM},
        {[](Draft &d) { d.chooseProtocol(5); }, [](Model &m) { m.connProtocol4 = 5; },
         RESTART_STREAM},
        {[](Draft &d) { d.plain.streamCount = 5; }, [](Model &m) { m.streamCount = 5; },
         RESTART_STREAM},
        {[](Draft &d) { d.setStreamChannel(2); }, [](Model &m) { m.pluginNdx = 1; },
         RESTART_STREAM},
        {[](Draft &d) { d.plain.cntrlBarSize = 0; }, [](Model &m) { m.cntrlBarSize = 0; },
         RELOAD_SETS},
        {[](Draft &d) { d.plain.autoClosePanelsOnPlaying = 1; },
         [](Model &m) { m.autoClosePanelsOnPlaying = 1; }, RELOAD_SETS},
        {[](Draft &d) { d.plain.oneClickChannelStart = true; },
         [](Model &m) { m.oneClickChannelStart = true; }, RELOAD_SETS},
        {[](Draft &d) { d.plain.wantFullScreenInteractive = true; },
         [](Model &m) { m.wantFullScreenInteractive = true; }, RELOAD_SETS},
        {[](Draft &d) { d.setOffset(2, 15); }, [](Model &m) { m.epgTimeDeltaMins = 135; },
         RELOAD_SETS},
        {[](Draft &d) { d.plain.guiStyle = GUI_STYLE_STB_TOUCH, d.moveBuffer(5); },
         [](Model &m) { m.GUIStyle = m.mobileMode2 = 1, m.sigBufferSize2 = 5; }, RESTART_APP},
        {[](Draft &d) { d.plain.colorTheme = 1; }, [](Model &m) { m.colorTheme = 1; }, RESTART_APP},
    };
    for (const auto &change : cases) {
        SCOPED_TRACE(&change - cases);
        // Drops the edit of the case before. The expected record is copied after this, so it
        // includes whatever loading corrected.
        load();
        change.edit(draft);
        Model expected = record;
        change.written(expected);
        // Compares whole records, so an edit that also altered an unrelated field would fail.
        EXPECT_EQ(save().record, expected);
        EXPECT_EQ(save().code, change.code);
    }
}

TEST_F(SettingsRules, ATimeShiftNeedsALabelOfItsOwnAndRestartsASetTopBox)
{
    // While the shift is off, a label is refused outright. Once it is on, a blank label and the
    // placeholder text handed to decideSave both count as empty.
    draft.plain.epgTimeLabel = u"Vilnius "_s;
    EXPECT_EQ(std::get<SaveRefusal>(decide()), SaveRefusal::LabelNotAllowed);
    draft.setTimeShiftOn(true);
    for (const QString &label : {u" "_s, u"Not set"_s}) {
        draft.plain.epgTimeLabel = label;
        EXPECT_EQ(std::get<SaveRefusal>(decide()), SaveRefusal::LabelEmpty);
    }

    // Under the web style a new offset asks for RELOAD_SETS; with the set-top box style, turning
    // the shift on takes a restart of the program. The label is stored without the spaces around
    // it.
    record.GUIStyle = GUI_STYLE_STB;
    load();
    draft.setTimeShiftOn(true);
    draft.plain.epgTimeLabel = u" Oslo "_s;
    EXPECT_EQ(save().code, RESTART_APP);
    EXPECT_EQ(save().record.epgTimeLabel, "Oslo");
}

TEST(BoxHeights, TheSideColumnFollowsTheRowsAndSpareRoomIsSharedOut)
{
    // The middle box takes 24 a row: 168 for seven, 96 for four and 48 for two. The side column
    // shrinks with it, but its last box is still 134 at two rows, as at four.
    const BoxHeights seven = BoxHeights::of({}, 7, 0);
    EXPECT_EQ(seven, (BoxHeights{seven.top, 168, 80, seven.top, 168}));
    EXPECT_EQ(BoxHeights::of({}, 4, 0), (BoxHeights{seven.top, 96, 80, seven.top - 34, 134}));
    EXPECT_EQ(BoxHeights::of({.playsHls = true}, 2, 0), (BoxHeights{54, 48, 80, 56, 134}));
    EXPECT_EQ(BoxHeights::of({.offersPinChange = true}, 2, 0).language, 45);

    const BoxHeights roomy = BoxHeights::of({}, 2, 400);
    // The three boxes and the two gaps between them must fill the given height exactly, with no
    // unit lost in sharing out the spare room.
    EXPECT_EQ(roomy.top + roomy.middle + roomy.time + 2 * BoxHeights::kBoxGap, 400);
}

} // namespace
} // namespace orvelin::test
