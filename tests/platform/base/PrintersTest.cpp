#include "support/base/Printers.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

// A failed comparison of geometry must say its figures, not the bytes that hold them.
TEST(Printers, ShowGeometryByItsFigures)
{
    EXPECT_EQ(testing::PrintToString(QPoint(3, -4)), "QPoint(3,-4)");
    EXPECT_EQ(testing::PrintToString(QSize(16, 9)), "QSize(16, 9)");
    EXPECT_EQ(testing::PrintToString(QRect(1, 2, 30, 40)), "QRect(1,2 30x40)");
    EXPECT_EQ(testing::PrintToString(QPointF(0.5, -2)), "QPointF(0.5,-2)");
    EXPECT_EQ(testing::PrintToString(QSizeF(1279.5, 719.25)), "QSizeF(1279.5, 719.25)");
    EXPECT_EQ(testing::PrintToString(QRectF(0.5, 0, 999.1, 562)), "QRectF(0.5,0 999.1x562)");
}

// Named as Qt names them, so that the text printed reads back as the same colour.
TEST(Printers, ShowColoursByTheirNames)
{
    EXPECT_EQ(testing::PrintToString(QColor(0x10A0FF)), "#10a0ff");
    EXPECT_EQ(testing::PrintToString(QColor::fromRgba(0x8010A0FF)), "#8010a0ff");
    EXPECT_EQ(testing::PrintToString(QColor(Qt::transparent)), "#00000000");
    EXPECT_EQ(testing::PrintToString(QColor()), "QColor(Invalid)");
}

// What compares unequal to a colour of the same name prints unlike it.
TEST(Printers, ShowColoursThatNoNameHoldsByAllTheirParts)
{
    const QColor red(Qt::red);
    for (const QColor &other : {red.toHsv(), QColor::fromRgba64(0xFFFF, 0, 0x0001)}) {
        EXPECT_NE(testing::PrintToString(other), testing::PrintToString(red)) << other.spec();
        EXPECT_THAT(testing::PrintToString(other), testing::StartsWith("QColor("));
    }
}

TEST(Printers, ShowTimesImagesAndVariantsAsQtDoes)
{
    EXPECT_EQ(testing::PrintToString(QDate(2024, 3, 31)), "QDate(\"2024-03-31\")");
    EXPECT_EQ(testing::PrintToString(QTime(1, 10)), "QTime(\"01:10:00.000\")");
    EXPECT_EQ(testing::PrintToString(QMargins(4, 1, 0, 2)), "QMargins(4, 1, 0, 2)");
    EXPECT_EQ(testing::PrintToString(QVariant(7)), "QVariant(int, 7)");
    EXPECT_THAT(testing::PrintToString(QImage(16, 9, QImage::Format_RGB32)),
                testing::StartsWith("QImage(QSize(16, 9),format=QImage::Format_RGB32"));
}

} // namespace
} // namespace orvelin::test
