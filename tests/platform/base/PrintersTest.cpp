#include "support/base/Printers.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace orvelin::test
