#include "core/MiscSettingsStorage.h"
#include "core/SettingsModel.h"
#include "core/UserSettings.h"
#include "support/base/Printers.h"
#include "support/base/SmallDisk.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

class Stores : public testing::Test
{
protected:
    QTemporaryDir directory;
    FileStore settingsFile{directory.path(), u"asp32mfwo91ej24znaj4xs"_s};
    FileStore miscFile{directory.path(), u"MiscSettingsStorageSO"_s};
    UserSettings settings{directory.path()};
};

TEST_F(Stores, AllThirtySettingsSurviveARestart)
{
    // Every member differs from its default and, where it can, from all others.
    const SettingsModel changed{
        101,         false, true,        102,  103,  104, 105, 106, true, true,
        u"Čikaga"_s, -420,  u"1.11.2"_s, true, true, 107, 108, 109, 110,  111,
        112,         113,   114,         115,  116,  117, 118, 119, 120,  true,
    };
    settings.saveConfiguration(changed);

    EXPECT_TRUE(UserSettings(directory.path()).load<SettingsModel>() == changed);
    EXPECT_EQ(settingsFile.load().size(), 30);
    EXPECT_EQ(settingsFile.load()[u"sigBufferSize2"_s], Value(104));
}

TEST_F(Stores, LoadingTakesOnlyWhatIsStoredAndSavingKeepsForeignEntries)
{
    settingsFile.save({{u"epgTimeDeltaMins"_s, 0},
                       {u"epgTimeLabel"_s, ""},
                       {u"streamCount"_s, "4"},
                       {u"fontSize"_s, nullptr},
                       {u"foreign"_s, 1}});
    SettingsModel model{.fontSize = 16, .epgTimeLabel = u"Oslo"_s, .epgTimeDeltaMins = 60};
    settings.loadConfiguration(model);
    EXPECT_TRUE(model == (SettingsModel{.fontSize = 16, .streamCount = 4}));

    settings.saveConfiguration(model);
    EXPECT_TRUE(settingsFile.load().contains(u"foreign"_s));
    settings.clearConfiguration();
    EXPECT_TRUE(settingsFile.load().isEmpty());
}

TEST_F(Stores, AStoreThatCannotBeWrittenChangesNothing)
{
    UserSettings broken(u"/dev/null/nowhere"_s);
    broken.saveConfiguration(SettingsModel{.fontSize = 16});
    EXPECT_FALSE(broken.canWrite());
    EXPECT_TRUE(broken.load<SettingsModel>() == SettingsModel());
    EXPECT_TRUE(settings.canWrite());
}

TEST_F(Stores, MiscSettingsAreExactlyElevenEntries)
{
    miscFile.save({{u"mediaScaleModeNdx"_s, 0}, {u"stability_factor"_s, "id"}, {u"foreign"_s, 1}});
    MiscSettingsStorage misc(directory.path());
    EXPECT_EQ(misc.mediaScaleModeNdx, GlobalConsts::SCALE_MODE_16_9_NDX);
    EXPECT_EQ(misc.userCookie, u"id"_s);

    misc.channelScaleModes_ = {{7, 3}, {184, 1}};
    misc.autoPlayLastItem = true;
    misc.saveItems();
    EXPECT_EQ(miscFile.load().keys().join(u' '),
              u"apli calx csmx etdo mediaScaleModeNdx mwnd_H mwnd_L mwnd_T mwnd_W "
              u"selectedChannelID stability_factor"_s);

    const MiscSettingsStorage restored(directory.path());
    EXPECT_EQ(restored.channelScaleModes_, misc.channelScaleModes_);
    EXPECT_TRUE(restored.channelAudioLangs.isEmpty());
    EXPECT_TRUE(restored.autoPlayLastItem);
}

TEST_F(Stores, MiscSettingsTakeOnlyNumbersThatTheirFieldsAllow)
{
    miscFile.save({{u"mediaScaleModeNdx"_s, -99999999999.0},
                   {u"selectedChannelID"_s, -5},
                   {u"csmx"_s, ValueRecord{{u"7"_s, 3}, {u"8"_s, 5}, {u"x"_s, 1}, {u"9"_s, 0}}},
                   {u"calx"_s, ValueRecord{{u"7"_s, 7}, {u"8"_s, 8}, {u"9"_s, "2"}}}});
    MiscSettingsStorage misc(directory.path());
    EXPECT_EQ(misc.mediaScaleModeNdx, GlobalConsts::SCALE_MODE_16_9_NDX);
    EXPECT_EQ(misc.selectedChannelID, 0);
    EXPECT_EQ(misc.channelScaleModes_, (ChannelChoices{{7, 3}}));
    EXPECT_EQ(misc.channelAudioLangs, (ChannelChoices{{7, 7}, {9, 2}}));

    miscFile.save({{u"mediaScaleModeNdx"_s, 4}});
    EXPECT_EQ(MiscSettingsStorage(directory.path()).mediaScaleModeNdx,
              GlobalConsts::SCALE_MODE_STRETCH_NDX);
}

TEST(StoresOnAFullDisk, KeepWhatTheyHeldAndTheRecordInMemory)
{
    test::SmallDisk disk(64 * 1024);
    if (!disk.isMounted())
        GTEST_SKIP() << "Cannot mount a file system here";
    UserSettings settings(disk.path());
    MiscSettingsStorage misc(disk.path());
    settings.saveConfiguration(SettingsModel{.streamCount = 3});
    misc.userCookie = u"installation"_s;
    misc.saveItems();
    disk.fill();

    settings.saveConfiguration(SettingsModel{.streamCount = 5});
    EXPECT_FALSE(settings.canWrite());
    misc.userCookie = u"another"_s;
    misc.channelScaleModes_ = {{7, 3}};
    misc.saveItems();

    EXPECT_EQ(settings.load<SettingsModel>().streamCount, 3);
    EXPECT_EQ(MiscSettingsStorage(disk.path()).userCookie, u"installation"_s);
    EXPECT_EQ(misc.userCookie, u"another"_s);
}

} // namespace
} // namespace orvelin::test
