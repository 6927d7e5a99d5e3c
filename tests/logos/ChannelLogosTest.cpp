/*
 * Checks the channel pictures by comparing raw pixels, and runs the logo generator as a separate
 * program on a temporary folder.
 */
#include "logos/ChannelLogos.h"

#include "platform/base/Literals.h"
#include "support/base/Files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvelin;

namespace {

QByteArray pixelsOf(int channelID)
{
    const QImage image =
        ChannelLogos::createButton(channelID).enabledSkinHiRes.pixmap(24).toImage();
    // The bytes are copied, so they outlive the image. A null image gives an empty array, which
    // the first test looks for.
    return {reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()};
}

TEST(ChannelLogos, EachKnownChannelHasItsOwnAndAnyOtherThatOfChannel49)
{
    QSet<QByteArray> distinct;
    for (int id = 1; id <= 184; ++id)
        distinct.insert(pixelsOf(id));
    // Six of the 184 numbers, 100 to 172 in the list below, share the picture of 49: 184 - 6 =
    // 178.
    EXPECT_EQ(distinct.size(), 178);
    EXPECT_FALSE(distinct.contains(QByteArray()));

    for (const int id : {100, 102, 125, 127, 161, 172, 0, -1, 185, 1000}) {
        EXPECT_EQ(pixelsOf(id), pixelsOf(49)) << id;
        // A borrowed picture does not change the number that the button stands for.
        EXPECT_EQ(ChannelLogos::createButton(id).channelID, id);
    }
}

TEST(ChannelLogos, TheGeneratorLeavesAnOperatorsFileAlone)
{
    const QTemporaryDir folder;
    test::writeFile(folder.filePath(u"7.png"_s), "the operator's");

    const QString generator = QCoreApplication::applicationDirPath() + "/orvelin-logos"_L1;
    ASSERT_EQ(QProcess::execute(generator, {folder.path()}), 0);
    EXPECT_EQ(test::readFile(folder.filePath(u"7.png"_s)), "the operator's");
    // Shows that the generator did write files here, as the kept file alone would also pass if it
    // had done nothing.
    EXPECT_FALSE(QImage(folder.filePath(u"8.png"_s)).isNull());
}

} // namespace
