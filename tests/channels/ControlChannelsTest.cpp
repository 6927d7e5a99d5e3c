/*
 * Tests the channel model without a screen: loading and filtering the line-up, ordering it by
 * profiles, moving channels, stepping between them, and reading locks and audio entries. Canned
 * answers are put into the service's gateway, load() sends the request and waits for the model's
 * signal, and the tests then read the line-up back as a list of ids. Loading alone leaves the
 * channels in the service's order; a stored profile order takes effect with
 * initializeChannelsOrder. Steps are announced after a delay, so those tests advance the clock by
 * hand.
 */
#include "channels/ControlChannels.h"

#include "account/UserInfoVO.h"
#include "core/overlays/JexSplashScreen.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"

#include <QAbstractItemModelTester>

#include <gmock/gmock.h>

#include <numeric>

namespace orvelin::test {
namespace {

using testing::ElementsAre;

// Both ends are included: range(21, 25) has five ids. A last one just below the first gives an
// empty list; anything lower would ask for a negative size.
QList<int> range(int first, int last)
{
    QList<int> ids(last - first + 1);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

// Gives the comma-separated form in which a profile stores its order, such as "1,2,3", without a
// comma at the end.
QString orderText(const QList<int> &ids)
{
    QStringList pieces;
    for (const int id : ids)
        pieces.append(QString::number(id));
    return pieces.join(u',');
}

/// Plain active channels with the ids from 1; `changes` sets fields of single ones.
ValueList rows(int count, const QMap<int, ValueRecord> &changes = {})
{
    ValueList list;
    for (int id = 1; id <= count; ++id) {
        // Ten ids share a group: 1 to 10 are in group 1 and 11 starts group 2. ACTIVE is text here
        // but a number in kInactive, so the model has to read both.
        ValueRecord row{{u"CHANNEL_ID"_s, id},
                        {u"ORDER_NUM"_s, id},
                        {u"VISIBLE"_s, 1},
                        {u"ACTIVE"_s, "1"},
                        {u"GROUP_NUM"_s, 1 + (id - 1) / 10}};
        // An id without changes yields an empty record, which leaves the row as it is; fields that
        // are given replace those set above.
        row.insert(changes.value(id));
        list.append(row);
    }
    return list;
}

const ValueRecord kInactive{{u"ACTIVE"_s, 0}};

// Holds the model in an optional so that it is built by the first load and reused by later ones,
// which lets tests check what a second load clears. A test that restarts the service resets the
// model first and gets a new one from the next load.
class ChannelModel : public CoreTest
{
protected:
    ChannelModel()
    {
        user.setValues(service.logIn());
        playerSettings().profileID = 0;
    }

    void load()
    {
        if (!model) {
            model.emplace(core());
            // The tester checks the line-up's signals and indexes during each change the tests
            // make. The model is its parent, so resetting the model deletes it too.
            new QAbstractItemModelTester(&model->lineUp(), &*model);
        }
        // The log is set up before the request, so a signal that came at once would still be
        // counted.
        const SignalLog ready(&*model, &ControlChannels::channelsInitializedEvent);
        model->setParamsAndGetInfo(playerSettings(), u""_s, user);
        ASSERT_TRUE(waitFor([&] { return ready.count() == 1; }));
    }

    // The answer stays in place: a later load() without arguments gets the same rows again.
    void load(const Value &answer)
    {
        service.gateway.answerWith(u"getChannelInfo"_s, answer);
        load();
    }

    QList<int> ids() const
    {
        QList<int> list;
        for (const ChannelButton &channel : model->channelButtonArray())
            list.append(channel.channelID);
        return list;
    }

    void select(int id) { model->setSelectedChannelButton(model->getChannelButton(id)); }
    int selectedID() const { return model->selectedChannelButton()->channelID; }

    UserInfoVO user;
    std::optional<ControlChannels> model;
};

TEST_F(ChannelModel, BuildsTheServicesLineUp)
{
    load();
    EXPECT_EQ(ids(), range(1, 35));
    // One record of the 36 received is not shown, yet it stays in the raw array.
    EXPECT_EQ(model->rawChannelArray().size(), 36);
    EXPECT_EQ(service.waitForCall(u"getChannelInfo"_s),
              (ValueList{devserver::kSubscriber, "", "1.11.2", 20}));
    EXPECT_FALSE(core().busy.splash()->showsSpinner());

    const ChannelButton channel = model->getChannelButton(21);
    // The number is 21 + 9 = 30, and ids 21 to 30 form the third group.
    EXPECT_EQ(std::tuple(channel.shortcutNumber, channel.groupID, channel.orderNumber),
              std::tuple(30, 3, 210));
    EXPECT_FALSE(channel.buttonSkin.isNull());
    EXPECT_EQ(model->getChannelIDfromShortcut(30), 21);
    EXPECT_FALSE(model->isChannelActive(devserver::kInactiveChannel));
    EXPECT_EQ(model->getChannelSdMode(devserver::kSdChannel), GlobalConsts::SD_MODE_1_NDX);
    EXPECT_EQ(model->getChannelSdMode(devserver::kHdChannel), GlobalConsts::SD_MODE_2_NDX);
}

TEST_F(ChannelModel, SortsByOrderNumberButKeepsTheArrivalOrderAsTheDefaultProfile)
{
    // Channel 4 has group 0 and channel 5 has VISIBLE 2, so both are left out. Channels 1 and 3
    // share order number 3 and keep the order in which they arrived, after channel 2. The default
    // profile ignores order numbers and lists 1,2,3.
    load(rows(5,
              {{1, {{u"ORDER_NUM"_s, 3}}}, {4, {{u"GROUP_NUM"_s, 0}}}, {5, {{u"VISIBLE"_s, 2}}}}));
    EXPECT_THAT(ids(), ElementsAre(2, 1, 3));
    EXPECT_EQ(model->profilesArray().first().channelsOrder, u"1,2,3"_s);
}

TEST_F(ChannelModel, CountsGroupsOverAllRecords)
{
    for (const auto &[active, activeGroups, visibleGroups] :
         {std::tuple{41, 5, 5}, {10, 1, 6}, {11, 2, 6}}) {
        // Channel 1 is put into group 0, but 2 to 10 still make up group 1. With 10 active
        // channels one group is active, with 11 two, and with 41 five, which is enough for the
        // full list.
        QMap<int, ValueRecord> changes{{1, {{u"GROUP_NUM"_s, 0}}}};
        for (const int id : range(active + 1, 55))
            changes[id] = kInactive;
        load(rows(55, changes));
        EXPECT_EQ(model->channelActiveGroupCount(), activeGroups);
        EXPECT_EQ(model->channelVisibleGroupCount(), visibleGroups);
        EXPECT_EQ(model->showFullList(), activeGroups > 4);
    }
}

TEST_F(ChannelModel, ADemoUserLosesEverythingFromTheThirdGroupOn)
{
    QMap<int, ValueRecord> changes;
    for (const int id : range(21, 25))
        changes[id] = kInactive;
    // Channel 25 stays inactive but now claims group 1. It is cut all the same, because it comes
    // after the start of the third group.
    changes[25][u"GROUP_NUM"_s] = 1;
    load(rows(25, changes));
    EXPECT_EQ(ids().size(), 25);

    user.setAsDemo();
    load();
    EXPECT_EQ(ids(), range(1, 20));

    model.reset();
    // The user is still a demo user, but with this agent nothing is cut.
    restart({.agent = GlobalConsts::AGENT_LOTRA});
    load();
    EXPECT_EQ(ids().size(), 25);

    model.reset();
    restart();
    // Now channels 21 to 25 are active, and for the same demo user the third group stays.
    load(rows(25));
    EXPECT_EQ(ids().size(), 25);
}

TEST_F(ChannelModel, ASecondLoadStartsFromNothing)
{
    service.account().profiles = {{7, u"Mine"_s, u"2,1"_s}};
    load();
    select(1);
    EXPECT_EQ(model->profilesArray().size(), 2);

    // Null answers stand for a service that sends nothing. The default profile remains as the
    // single entry, and the selection and channels of the first load must be gone, which the two
    // results of -1 show.
    service.gateway.answerWith(u"getProfiles"_s, nullptr);
    load(nullptr);
    ASSERT_EQ(model->profilesArray().size(), 1);
    EXPECT_EQ(model->profilesArray().first().channelsOrder, QString());
    EXPECT_EQ(model->selectedChannelButtonIndex(), -1);
    EXPECT_EQ(model->getFirstActiveChannelID(), -1);
}

TEST_F(ChannelModel, AFaultShowsItsBoxAndKeepsTheLineUp)
{
    load();
    service.gateway.fail(u"getChannelInfo"_s);
    // The request is sent directly because load() waits for a signal that a failed request does
    // not bring.
    model->setParamsAndGetInfo(playerSettings(), u""_s, user);
    EXPECT_EQ(dismissBox(), u"Connection error #2"_s);
    EXPECT_FALSE(core().busy.splash());
    EXPECT_EQ(ids().size(), 35);
}

TEST_F(ChannelModel, AnEmptyModelAnswersNothing)
{
    load();
    select(1);
    // Leaves a step waiting for its announcement when the model is emptied. Neither this one nor
    // the step asked for afterwards may be announced in the second that follows.
    model->clickNextChannel();
    model->destroy();
    const SignalLog steps(&*model, &ControlChannels::clickNextChannelEvent);
    model->clickNextChannel();
    model->moveChannel(1, 2);
    clock.advance(1s);

    EXPECT_EQ(steps.count(), 0);
    EXPECT_EQ(model->selChanGroupNdx(), 0);
    EXPECT_FALSE(model->isSelectedChannelActive());
    EXPECT_EQ(model->getSelectedChannelAudioCount(), 1);
    EXPECT_FALSE(model->channelsOrderChanged());
    // An unknown id gives a blank button that carries the id asked for, not a failure.
    EXPECT_EQ(model->getChannelButton(100).channelID, 100);
    EXPECT_TRUE(model->getChannelButton(100).buttonSkin.isNull());
}

TEST_F(ChannelModel, AMovedChannelLandsBeforeItsTargetAndIsSelected)
{
    load(rows(6));
    // A persistent index follows its row through a reported move, here from row 1 to 3, but
    // becomes invalid on a reset. So it proves that views can keep their place.
    const QPersistentModelIndex watched = model->lineUp().index(1);
    model->moveChannel(2, 5);
    EXPECT_THAT(ids(), ElementsAre(1, 3, 4, 2, 5, 6));
    EXPECT_EQ(watched.row(), 3);
    model->moveChannel(6, 1);
    EXPECT_THAT(ids(), ElementsAre(6, 1, 3, 4, 2, 5));
    EXPECT_EQ(selectedID(), 6);
    EXPECT_TRUE(model->channelsOrderChanged());
}

TEST_F(ChannelModel, AnOrderPutsItsActiveChannelsFirstAndTheIndexFollows)
{
    load(rows(6, {{5, kInactive}}));
    select(1);
    // 5 is inactive, x and the empty piece are no ids, and 99 is no channel, so only 2 and 4 go to
    // the front and the rest follow. Channel 1 stays selected while its index changes from 0 to 2.
    model->applyChannelsOrder(u"5, 4 ,x,,99,2,4"_s);
    EXPECT_THAT(ids(), ElementsAre(2, 4, 1, 3, 5, 6));
    EXPECT_EQ(model->selectedChannelButtonIndex(), 2);
    model->applyChannelsOrder(u" "_s);
    EXPECT_THAT(ids(), ElementsAre(1, 2, 3, 4, 6, 5));
}

TEST_F(ChannelModel, ListedChannelsAndNowOnRowsComeFirstAtAnySize)
{
    service.account().profiles = {{7, u"Mine"_s, orderText(range(11, 184))}};
    playerSettings().profileID = 7;
    load(rows(184, {{11, kInactive}}));
    const ValueList nowOn = rows(185);
    // Before an order has been applied the rows come back unchanged, even row 185, which has no
    // channel.
    EXPECT_EQ(model->initializeNowOnChannelOrder(nowOn), nowOn);

    model->initializeChannelsOrder();
    EXPECT_EQ(model->profileNdx(), 1);
    // 11 is listed first but inactive, so it joins the unlisted 1 to 10 behind the others. The
    // now-on rows then take the same order, with the unknown 185 last.
    EXPECT_EQ(ids(), range(12, 184) + range(1, 11));
    EXPECT_EQ(model->initializeNowOnChannelOrder(range(1, 185), std::identity()),
              ids() + QList<int>{185});
}

TEST_F(ChannelModel, AReorderedLineUpComesBackFromTheServiceInTheSameOrder)
{
    service.state.channels = devserver::numberedLineUp(184);
    load();
    model->initializeChannelsOrder();
    // Each channel goes before the one that is first at that moment: 2,1,3 and then 3,2,1, until
    // the whole line-up runs backwards.
    for (int id = 2; id <= 184; ++id)
        model->moveChannel(id, id - 1);

    const SignalLog asked(&*model, &ControlChannels::profileNameRequested);
    const SignalLog created(&*model, &ControlChannels::focusEvent);
    // The default profile is in use, so saving creates nothing yet: it asks for a name, and
    // createProfile completes it.
    model->saveChannelsOrder();
    EXPECT_FALSE(model->channelsOrderChanged());
    EXPECT_THAT(asked.entries(), ElementsAre(std::tuple(u"Profilis-1"_s, user.userID)));
    model->createProfile(u"Backwards"_s);
    ASSERT_TRUE(waitFor([&] { return created.count() == 1; }));
    EXPECT_EQ(playerSettings().profileID, model->profilesArray()[model->profileNdx()].profileID);
    EXPECT_TRUE(model->profileIDChanged());

    // A second save goes into that profile, and applying it again does not undo it.
    model->moveChannel(1, 184);
    const QList<int> saved = ids();
    model->saveChannelsOrder();
    model->initializeChannelsOrder();
    EXPECT_EQ(ids(), saved);
    // The second save must have reached the service before the model is dropped, or the reload
    // below could read the older order.
    service.waitForCall(u"changeProfile"_s);

    model.reset();
    load();
    EXPECT_EQ(ids(), range(1, 184));
    model->initializeChannelsOrder();
    EXPECT_EQ(ids(), saved);
    EXPECT_EQ(model->profilesArray().last().profileName, u"Backwards"_s);
}

TEST_F(ChannelModel, NotNamingTheNewProfileBringsTheDefaultOrderBack)
{
    load(rows(3));
    model->moveChannel(3, 1);
    model->saveChannelsOrder();
    const SignalLog dropped(&*model, &ControlChannels::usersChannelsOrderDropped);
    model->cancelNewProfile();
    EXPECT_EQ(ids(), range(1, 3));
    EXPECT_EQ(dropped.count(), 1);
}

TEST_F(ChannelModel, StepsSkipInactiveChannelsAndRowsKeepTheirColumn)
{
    load(rows(25, {{1, kInactive}, {14, kInactive}, {16, kInactive}}));
    const struct
    {
        // 13 plus 1 skips the inactive 14, and 25 plus 1 wraps past the inactive 1 to 2. 4 plus 10
        // would be 14, so it goes on to 24; 18 plus 10 overshoots and ends on 25, but 23 is in the
        // last row already and stays. Going up from 8 or 11 finds no active channel in the column,
        // so the selection stays and the result is 1.
        int from, distance, to, result;
    } cases[] = {
        {13, 1, 15, 0},  {25, 1, 2, 0},  {2, -1, 25, 0}, {13, 10, 23, 0}, {18, 10, 25, 0},
        {23, 10, 23, 0}, {4, 10, 24, 0}, {6, 10, 25, 0}, {8, -10, 8, 1},  {11, -10, 11, 1},
    };
    for (const auto &c : cases) {
        select(c.from);
        EXPECT_EQ(model->selectNextChannel(c.distance < 0, qAbs(c.distance), false), c.result);
        EXPECT_EQ(selectedID(), c.to) << c.from << " by " << c.distance;
    }
    EXPECT_EQ(std::ranges::count_if(model->channelButtonArray(), &ChannelButton::selected), 1);
}

TEST_F(ChannelModel, SteppingWithoutAnActiveChannelChangesNothing)
{
    load(rows(2, {{1, kInactive}, {2, kInactive}}));
    select(2);
    model->clickNextChannel();
    clock.advance(1s);
    EXPECT_EQ(selectedID(), 2);
    // The flag must not stay up after a step that led nowhere, because it blocks further steps.
    EXPECT_FALSE(model->clickNextChannelInProgress());
}

TEST_F(ChannelModel, ARunOfStepsIsAnnouncedOnceAndBlocksFurtherSteps)
{
    load(rows(100));
    select(89);
    const SignalLog steps(&*model, &ControlChannels::clickNextChannelEvent);
    // Each step starts the 300 ms again, so three steps at 299 ms intervals stay silent for 897
    // ms, and the next millisecond announces only the last. 89 + 3 is channel 92, whose number 101
    // means group 10, place 1.
    for (int i = 0; i < 3; ++i) {
        model->clickNextChannel();
        clock.advance(299ms);
    }
    EXPECT_EQ(steps.count(), 0);
    clock.advance(1ms);
    ASSERT_EQ(steps.count(), 1);
    EXPECT_EQ(steps.last().channelID, 92);
    EXPECT_EQ(std::pair(model->selChanGroupNdx(), model->selChanNdxInGroup()), std::pair(10, 1));
    EXPECT_EQ(std::pair(steps.last().groupNdx, steps.last().channelNdx), std::pair(10, 1));

    // After the announcement steps are ignored until the flag is cleared, so the selection stays
    // on 92.
    model->clickNextChannel();
    EXPECT_EQ(selectedID(), 92);

    model->setClickNextChannelInProgress(false);
    model->clickNextChannel();
    // Selecting directly cancels the announcement that the click before it had started, which
    // keeps the count at 1.
    model->selectNextChannel(false, 1, false);
    clock.advance(1s);
    EXPECT_EQ(steps.count(), 1);
}

TEST_F(ChannelModel, AnUnlockLastsWhileTheChannelIsSelected)
{
    load();
    select(devserver::kLockedChannel);
    model->unlockChannel(devserver::kLockedChannel);
    // Unlocking a channel that is not selected must not end the unlock of the one that is, and
    // neither must selecting the same channel again.
    model->unlockChannel(devserver::kPlainChannel);
    select(devserver::kLockedChannel);
    EXPECT_FALSE(model->isChannelLocked(devserver::kLockedChannel));

    model->clickNextChannel();
    EXPECT_TRUE(model->isChannelLocked(devserver::kLockedChannel));
    EXPECT_FALSE(model->isChannelLocked(devserver::kPlainChannel));
}

TEST_F(ChannelModel, AudioEntriesAndTheirCodesAreReadFromTheRecord)
{
    // Entries are split at semicolons and their codes are given in capitals. The semicolon at the
    // end leaves an empty third entry, which counts too. Channel 2 has no audio field and reports
    // one track with an empty list.
    load(rows(2, {{1, {{u"AUDIO_INFO_2"_s, "Lietuvių (lt);English (en) ();"}}}}));
    select(1);
    EXPECT_THAT(model->selectedChannelButton()->chanAudioList,
                ElementsAre(u"LT"_s, u"EN"_s, u""_s));
    EXPECT_EQ(model->getSelectedChannelAudioCount(), 3);
    select(2);
    EXPECT_EQ(model->getSelectedChannelAudioCount(), 1);
    EXPECT_TRUE(model->getChanAudioLangList().isEmpty());
}

} // namespace
} // namespace orvelin::test
