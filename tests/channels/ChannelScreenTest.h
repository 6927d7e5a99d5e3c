#pragma once

#include "account/UserInfoVO.h"
#include "channels/ChannelListScreen.h"
#include "channels/ControlChannels.h"
#include "controls/InfoList.h"
#include "core/PopUpUtils.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"

namespace orvelin::test {

/// A subscriber and a channel model. In the line-ups made here the ids count from 1, so a channel's
/// shortcut number is its id plus 9 until something is moved.
class ChannelScreenTest : public CoreTest
{
protected:
    ChannelScreenTest()
    {
        user.setValues(service.logIn());
        playerSettings().profileID = 0;
    }

    /// The screens go before the model that they show.
    ~ChannelScreenTest() override { qDeleteAll(stage.popUps().all()); }

    /// Without this the line-up is the service's own: 14 is a preview, 32 to 35 are inactive.
    void serveLineUp(int count, int activeCount)
    {
        ValueList rows;
        for (int id = 1; id <= count; ++id) {
            rows.append(ValueRecord{{u"CHANNEL_ID"_s, id},
                                    {u"ORDER_NUM"_s, id},
                                    {u"VISIBLE"_s, 1},
                                    {u"ACTIVE"_s, id <= activeCount ? 1 : 0},
                                    {u"GROUP_NUM"_s, 1 + (id - 1) / 10}});
        }
        service.gateway.answerWith(u"getChannelInfo"_s, rows);
    }

    void load()
    {
        const SignalLog ready(&model, &ControlChannels::channelsInitializedEvent);
        model.setParamsAndGetInfo(playerSettings(), u""_s, user);
        ASSERT_TRUE(waitFor([&] { return ready.count() == 1; }));
        core().busy.hideGlobalSplash();
    }

    /// Loads the line-up and opens a list as the main controller does.
    template <typename List>
    List *openList(int channelID)
    {
        load();
        if (channelID > 0)
            model.setSelectedChannelButton(model.getChannelButton(channelID));
        auto *list = open(new List(core(), model, playerSettings(), user));
        QObject::connect(list, &List::enabledChannelClicked, [this](const auto &event) {
            chosen.append({event.groupNdx, event.channelNdx, event.channelID});
        });
        QObject::connect(list, &List::disabledChannelClicked,
                         [this](const auto &channel) { refused.append(channel.channelID); });
        QObject::connect(list, &List::closeChannelListScreen, [this] { ++closeRequests; });
        list->showForm();
        clock.advance(1s);
        return list;
    }

    void clickTile(const ChannelListScreen *list, int index)
    {
        const InfoList *tiles = list->tiles();
        click(tiles->viewport(), tiles->visualRect(tiles->model()->index(index, 0)).center());
    }

    /// In the touch variant, taps a tile of the first and of the second row, each at its top,
    /// middle and bottom, from a selection elsewhere.
    template <typename List>
    void expectTapsToSelectTheirTiles()
    {
        playerSettings().mobileMode_ = 1;
        for (const int index : {2, 15}) {
            auto *list = openList<List>(1);
            InfoList *tiles = list->tiles();
            const QRect tile = tiles->visualRect(tiles->model()->index(index, 0));
            for (const int y : {tile.top() + 1, tile.center().y(), tile.bottom() - 1}) {
                tiles->setSelectedIndex(0);
                click(tiles->viewport(), QPoint(tile.center().x(), y));
                EXPECT_EQ(tiles->selectedIndex(), index) << index << " at " << y - tile.top();
            }
            PopUpUtils::removePopUp(list);
        }
    }

    QList<int> firstIDs(int count) const
    {
        QList<int> ids;
        for (const ChannelButton &channel : model.channelButtonArray().first(count))
            ids.append(channel.channelID);
        return ids;
    }

    int selectedID() const { return model.selectedChannelButton()->channelID; }
    std::vector<devserver::Profile> &storedProfiles()
    {
        return service.state.account(user.userID)->profiles;
    }

    /// Group, place and id.
    using Choice = std::tuple<int, int, int>;

    UserInfoVO user;
    ControlChannels model{core()};
    QList<Choice> chosen;
    QList<int> refused;
    int closeRequests = 0;
};

} // namespace orvelin::test
