/*
 * Checks the list of programmes that were left midway: which position is offered again, how many
 * items are kept and what a later run gets back. programme() builds a request and watch() plays it
 * up to a given second, after which checkItem() returns the offset to offer, or 0 for none. Every
 * store() opens the same directory and name, so one LastItems can read what another has saved.
 */
#include "player/LastItems.h"

#include "platform/base/FileStore.h"
#include "support/base/Printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace orvelin {
namespace {

class LastItemsTest : public testing::Test
{
protected:
    // Programme n starts at n * 1800 and lasts 1800 seconds, so no two numbers share a position.
    static PlayRequestVO programme(int number, int offset = 0, int channel = 3)
    {
        PlayingItemVO item;
        item.setBase(channel, 0, 1);
        item.init(ValueRecord{{u"FILE_NAME"_s, "052715-161733.flv"},
                              {u"START_OFFSET"_s, number * 1800},
                              {u"DURATION"_s, 1800},
                              {u"ITEM_ID"_s, number},
                              {u"BM_OFFSET"_s, offset}});
        return PlayRequestVO(item);
    }

    void watch(const PlayRequestVO &request, double seconds)
    {
        items.checkItem(request);
        items.trackItem(request, request.itemStartPos + seconds, 2, 4);
    }

    std::unique_ptr<FileStore> store() const
    {
        return std::make_unique<FileStore>(directory.path(), LastItems::kStoreName);
    }

    // Must stay ahead of items: members are initialised in this order, and store() needs the
    // directory's path.
    QTemporaryDir directory;
    LastItems items{store()};
};

TEST_F(LastItemsTest, OffersOnlyWhatWasLeftWellInsideAProgramme)
{
    int number = 0;
    // The offer goes back 5 seconds, from 20 to 15. Nothing is offered after only 14 seconds, nor
    // at 1785, which is 15 before the end.
    for (const auto &[watched, offer] : {std::pair{14, 0}, {20, 15}, {1784, 1779}, {1785, 0}}) {
        watch(programme(++number), watched);
        // Another programme in between makes the first one an item that was left.
        watch(programme(99), 1);
        EXPECT_EQ(items.checkItem(programme(number)), offer) << watched;
    }
}

TEST_F(LastItemsTest, AnExplicitOffsetIsNeverQuestionedAndMovesThePosition)
{
    watch(programme(1), 600);
    items.trackItem(programme(1), 1800 + 500, 1, 1);
    EXPECT_EQ(items.checkItem(programme(1)), 600);
    // A request that brings its own offset gets no offer, but its 100 becomes the remembered
    // position.
    EXPECT_EQ(items.checkItem(programme(1, 100)), 0);
    EXPECT_EQ(items.checkItem(programme(1)), 100);
}

TEST_F(LastItemsTest, KeepsTheNewestFiftyAcrossRunsButNoneWithoutAChannel)
{
    for (int number = 1; number <= 52; ++number)
        watch(programme(number, 0, number == 10 ? 0 : 3), 100);
    // Of 52 programmes the oldest two have dropped out. Saving then takes number 10 off the list,
    // as it has no channel.
    EXPECT_EQ(items.itemsLength(), 50);
    items.saveItems_();
    EXPECT_EQ(items.itemsLength(), 49);
    EXPECT_EQ(store()->load().size(), 50 * 11);
    EXPECT_EQ(store()->load().value(u"49_curr_time"_s), Value(52 * 1800 + 100));

    LastItems next(store());
    next.restoreItems();
    EXPECT_EQ(next.itemsLength(), 49);
    ValueRecord row;
    // With 49 items the valid indexes run from 0 to 48, and 0 is the oldest one kept, number 3.
    EXPECT_FALSE(next.setItemForPlay_(-1, row));
    EXPECT_FALSE(next.setItemForPlay_(49, row));
    ASSERT_TRUE(next.setItemForPlay_(0, row));
    EXPECT_EQ(row.value(u"ITEM_ID"_s), Value(3));
    EXPECT_EQ(row.value(u"aud_lang_ndx"_s), Value(2));
    EXPECT_EQ(row.value(u"START_OFFSET"_s), Value(3 * 1800));
}

TEST_F(LastItemsTest, RestoresOnlyTheLanguagesAndModesThatThereAre)
{
    struct Case
    {
        Value stored;
        int language;
        int scaleMode;
    };
    // One stored value serves as language and as scale mode. 7 is a valid language but no mode,
    // and numbers beyond the range, NaN and a record fall back to 0, while the text "2" is read as
    // a number.
    const Case cases[] = {
        {3, 3, 3},     {7, 7, 0},        {-99999999999.0, 0, 0}, {99999999999.0, 0, 0},
        {1e300, 0, 0}, {u"NaN"_s, 0, 0}, {u"2"_s, 2, 2},         {ValueRecord{{u"1"_s, 1}}, 0, 0},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(qPrintable(each.stored.toString()));
        ASSERT_TRUE(store()->save({{u"0_res_file"_s, "052715-161733.flv"},
                                   {u"0_CHANNEL_ID"_s, 3},
                                   {u"0_aud_lang_ndx"_s, each.stored},
                                   {u"0_scale_ndx"_s, each.stored}}));
        LastItems restored(store());
        restored.restoreItems();
        ValueRecord row;
        ASSERT_TRUE(restored.setItemForPlay_(0, row));
        EXPECT_EQ(row.value(u"aud_lang_ndx"_s), Value(each.language));
        EXPECT_EQ(row.value(u"scale_ndx"_s), Value(each.scaleMode));
    }
}

} // namespace
} // namespace orvelin
