#include "core/UnsavedChangeNotice.h"
#include "platform/base/Texts.h"
#include "support/base/FileModes.h"
#include "support/base/Files.h"
#include "support/base/SmallDisk.h"
#include "support/core/CoreTest.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvelin::test {
namespace {

/// What a full disk or a read-only folder does to a store.
struct Damage
{
    const char *name;
    SaveResult::Problem problem;
    const char *reasonId;
    std::function<bool(SmallDisk &)> apply;
};

const Damage kDamages[] = {
    {"a full disk", SaveResult::Problem::Full, "store.notSaved.full",
     [](SmallDisk &disk) {
         disk.fill();
         return true;
     }},
    {"a read-only folder", SaveResult::Problem::ReadOnly, "store.notSaved.readOnly",
     [](SmallDisk &disk) { return disk.makeReadOnly(); }},
};

struct RecordingListener final : UnsavedChangeListener
{
    void changeNotSaved(const SaveResult &result) override { results.push_back(result); }
    std::vector<SaveResult> results;
};

TEST(UnsavedChanges, OnlyTheUsersOwnAreReported)
{
    for (const Damage &damage : kDamages) {
        SCOPED_TRACE(damage.name);
        SmallDisk disk(64 * 1024);
        if (!disk.isMounted())
            GTEST_SKIP() << "Cannot mount a file system here";
        RecordingListener listener;
        UserSettings settings(disk.path(), &listener);
        ASSERT_TRUE(settings.saveUserChange(SettingsModel{.streamCount = 3}));
        ASSERT_TRUE(damage.apply(disk));

        settings.saveConfiguration(SettingsModel{.streamCount = 4});
        EXPECT_TRUE(listener.results.empty());
        EXPECT_EQ(settings.load<SettingsModel>().streamCount, 3);

        EXPECT_FALSE(settings.saveUserChange(SettingsModel{.streamCount = 5}));
        ASSERT_EQ(listener.results.size(), 1u);
        EXPECT_EQ(listener.results[0].problem(), damage.problem);
        EXPECT_EQ(listener.results[0].folder(), disk.path());
        // In force for the run, for every reader of this store, but not stored.
        EXPECT_EQ(settings.load<SettingsModel>().streamCount, 5);
        EXPECT_EQ(UserSettings(disk.path()).load<SettingsModel>().streamCount, 3);

        // What the program saves later is newer, though it is not kept either.
        settings.saveConfiguration(SettingsModel{.streamCount = 6});
        EXPECT_EQ(settings.load<SettingsModel>().streamCount, 6);
        EXPECT_EQ(listener.results.size(), 1u);
    }
}

struct UnsavedChangesOnScreen : CoreTest
{};

TEST_F(UnsavedChangesOnScreen, AreToldOnceARunWithTheReasonAndTheFolder)
{
    for (const Damage &damage : kDamages) {
        SCOPED_TRACE(damage.name);
        SmallDisk disk(64 * 1024, dataDir.path());
        if (!disk.isMounted())
            GTEST_SKIP() << "Cannot mount a file system here";
        restart();
        ASSERT_TRUE(damage.apply(disk));

        core().miscSettings.saveItems();
        EXPECT_FALSE(popUp<AlertDialog>());
        EXPECT_FALSE(core().userSettings.saveUserChange(SettingsModel{.streamCount = 5}));
        const AlertDialog *box = popUp<AlertDialog>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->alertStyle(), AlertDialog::STYLE_WARNING);
        EXPECT_TRUE(box->text().contains(qtTrId("store.notSaved"))) << box->text();
        EXPECT_TRUE(box->text().contains(qtTrId(damage.reasonId))) << box->text();
        EXPECT_TRUE(box->text().contains(dataDir.path())) << box->text();
        screenshot(u"core-unsaved-change"_s);
        dismissBox();

        EXPECT_FALSE(core().userSettings.saveUserChange(SettingsModel{.streamCount = 4}));
        EXPECT_FALSE(popUp<AlertDialog>());
    }
}

TEST(UnsavedChanges, GoToTheStoreWithTheNextSaveThatSucceeds)
{
    const QTemporaryDir directory;
    const QString blocked = directory.filePath("blocked");
    writeFile(blocked, "");
    UserSettings settings(blocked + "/data", nullptr);
    EXPECT_FALSE(settings.saveUserChange(SettingsModel{.streamCount = 5}));

    ASSERT_TRUE(QFile::remove(blocked));
    EXPECT_TRUE(settings.canWrite());
    EXPECT_EQ(UserSettings(blocked + "/data").load<SettingsModel>().streamCount, 5);
}

TEST(UnsavedChanges, OfAStoreThatCannotBeReadLeaveItAsItIsAndSayWhy)
{
    const QTemporaryDir directory;
    UserSettings(directory.path()).saveConfiguration(SettingsModel{.streamCount = 3});
    const QString file = directory.filePath(UserSettings::fileName + ".json"_L1);
    const QByteArray bytes = readFile(file);
    ASSERT_TRUE(QFile::setPermissions(file, {}));
    {
        const FileModesHold modes;
        ASSERT_TRUE(modes);
        RecordingListener listener;
        UserSettings settings(directory.path(), &listener);
        EXPECT_FALSE(settings.saveUserChange(SettingsModel{.streamCount = 5}));
        ASSERT_EQ(listener.results.size(), 1u);
        EXPECT_EQ(listener.results[0].problem(), SaveResult::Problem::Unreadable);
        EXPECT_TRUE(UnsavedChangeNotice::textFor(listener.results[0])
                        .contains(qtTrId("store.notSaved.unreadable").arg(std::strerror(EACCES))));
        EXPECT_EQ(settings.load<SettingsModel>().streamCount, 5);
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(readFile(file), bytes);
}

TEST(UnsavedChanges, NameWhatTheSystemSaysWhenNoReasonOfOursFits)
{
    const QString text = UnsavedChangeNotice::textFor(SaveResult::failed(EIO, u"/data"_s));
    EXPECT_TRUE(text.contains(qtTrId("store.notSaved.other").arg(std::strerror(EIO)))) << text;
    EXPECT_TRUE(UnsavedChangeNotice::textFor(SaveResult::notAFile(u"/data"_s))
                    .contains(qtTrId("store.notSaved.notAFile")));
}

} // namespace
} // namespace orvelin::test
