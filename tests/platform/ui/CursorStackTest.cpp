/*
 * Checks a stack of cursor shapes by what the application's override cursor shows after each step.
 * Shapes are pushed and removed by id, in and out of order, and with the pointer at rest. The
 * override cursor belongs to the whole process, so each test ends by checking that none is left
 * behind.
 */
#include "platform/ui/CursorStack.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <optional>

namespace orvelin {
namespace {

std::optional<Qt::CursorShape> shown()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

TEST(CursorStacks, RemoveTakesAnyShapeOutByItsIdAndIgnoresAnyOtherId)
{
    CursorStack cursors;
    const CursorStack::Id wait = cursors.push(Qt::WaitCursor);
    const CursorStack::Id cross = cursors.push(Qt::CrossCursor);
    const CursorStack::Id hand = cursors.push(Qt::PointingHandCursor);
    EXPECT_EQ(shown(), Qt::PointingHandCursor);

    cursors.remove(cross);
    EXPECT_EQ(shown(), Qt::PointingHandCursor) << "one beneath the newest";
    // The id just removed, zero, and one past the last given out: none of them is in the stack.
    for (const CursorStack::Id unknown : {cross, 0, hand + 1})
        cursors.remove(unknown);
    EXPECT_EQ(shown(), Qt::PointingHandCursor);

    cursors.remove(hand);
    EXPECT_EQ(shown(), Qt::WaitCursor) << "the newest, which uncovers the one below";
    cursors.remove(wait);
    EXPECT_TRUE(cursors.isEmpty());
    // Had a removal of an unknown id overridden the cursor once more, one would be left here.
    EXPECT_EQ(shown(), std::nullopt);
}

TEST(CursorStacks, RemovingTheLastShapeWhileThePointerRestsLeavesThePointerHidden)
{
    CursorStack cursors;
    cursors.setResting(true);
    const CursorStack::Id busy = cursors.push(Qt::BusyCursor);
    EXPECT_EQ(shown(), Qt::BusyCursor);
    cursors.remove(busy);
    EXPECT_EQ(shown(), Qt::BlankCursor);
    // The id is spent, so this must leave the hidden pointer alone.
    cursors.remove(busy);
    cursors.setResting(false);
    EXPECT_EQ(shown(), std::nullopt);
}

TEST(CursorStacks, AStackThatEndsTakesItsShapesAlong)
{
    {
        // Ends with a shape and the resting state both in force, so the destructor has to undo the
        // two.
        CursorStack cursors;
        cursors.push(Qt::WaitCursor);
        cursors.setResting(true);
    }
    EXPECT_EQ(shown(), std::nullopt);
}

} // namespace
} // namespace orvelin
