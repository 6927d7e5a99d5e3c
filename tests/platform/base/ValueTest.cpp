/*
 * Checks how a loosely typed value reads as integer, number, text or truth, how it compares, and
 * how lookups behave where nothing is found.
 */
#include "platform/base/Value.h"
#include "support/base/Printers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace orvelin::test {
namespace {

TEST(Values, ReadAsAnyKind)
{
    // Integers drop the fraction, so -7.9 gives -7, and stop at the limits of int, so 1e300 gives
    // INT_MAX. Text yields the number it starts with: " 012.5abc" gives 12.5. Truth does not
    // follow that number, as "x1" reads as 0 and yet is true.
    const struct
    {
        Value value;
        int integer;
        double number;
        const char *text;
        bool truth;
    } cases[] = {
        {{}, 0, 0, "", false},
        {true, 1, 1, "true", true},
        {-7.9, -7, -7.9, "-7.9", true},
        {20240315, 20240315, 20240315, "20240315", true},
        {1e300, INT_MAX, 1e300, "1e+300", true},
        {NAN, 0, 0, "0", false},
        {" 012.5abc", 12, 12.5, " 012.5abc", true},
        {"-99999999999999999999", INT_MIN, -1e20, "-99999999999999999999", true},
        {"x1", 0, 0, "x1", true},
        {"0", 0, 0, "0", false},
        {ValueList{1}, 0, 0, "", true},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.value));
        EXPECT_EQ(expected.value.toInt(), expected.integer);
        EXPECT_EQ(expected.value.toNumber(), expected.number);
        EXPECT_EQ(expected.value.toString(), expected.text);
        EXPECT_EQ(expected.value.toBool(), expected.truth);
    }
}

TEST(Values, ANumberLooselyEqualsItsTextButNothingEqualsEmptiness)
{
    EXPECT_TRUE(Value(7).looselyEquals("7"));
    EXPECT_NE(Value(7), Value("7"));
    EXPECT_FALSE(Value(7).looselyEquals("7a"));
    EXPECT_FALSE(Value(0).looselyEquals(""));
    EXPECT_FALSE(Value(0).looselyEquals({}));
    EXPECT_FALSE(Value("").looselyEquals({}));
}

TEST(Values, WhatIsAbsentIsNullAtAnyDepth)
{
    const Value answer = ValueRecord{{"rows", ValueList{ValueRecord{{"ID", 3}}}}};
    EXPECT_EQ(answer["rows"].at(0)["ID"], 3);
    // Index 1 is past the only row; each further step from the null it gives, even index -1, is
    // null again.
    EXPECT_TRUE(answer["rows"].at(1)["ID"].at(-1).isNull());
}

} // namespace
} // namespace orvelin::test
