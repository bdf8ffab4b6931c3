/*
 * Checks the fixed arrays of two and three dimensions: how an index maps to one flat block, how
 * arithmetic behaves at each element width, and how bad sizes and indices are refused. A refused
 * call leaves the elements alone, and its message lands in the errors of the RECORDING_HOOKS
 * object that each test creates first. A refused get returns zero or false, so only the message
 * tells it from a real value.
 */
#include "platform/array_2d_cbool.h"
#include "platform/array_2d_long.h"
#include "platform/array_2d_short.h"
#include "platform/array_2d_uchar.h"
#include "platform/array_3d_short.h"

#include "common/recording_hooks.h"

#include <gtest/gtest.h>

TEST(FixedArray, InitZeroesAndIndexesRowByRow)
{
    RECORDING_HOOKS hooks;
    ARRAY_2D_LONG a;
    ASSERT_TRUE(a.init(3, 2));
    EXPECT_EQ(a.count, 6);
    // Rows follow one another: y * width + x = 1 * 3 + 2 = 5, the last of the six elements.
    EXPECT_EQ(a.index(2, 1), 5);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
            EXPECT_EQ(a.get(x, y), 0);
    a.set(2, 1, -123456789);
    EXPECT_EQ(a.values[5], -123456789);
    a.add(2, 1, 9);
    a.subtract(0, 0, 2000000000);
    EXPECT_EQ(a.get(2, 1), -123456780);
    EXPECT_EQ(a.get(0, 0), -2000000000);
    a.fill(70000);  // all 32 bits are kept
    EXPECT_EQ(a.get(1, 1), 70000);
    EXPECT_TRUE(hooks.errors.empty());

    // Setting up again starts from zero.
    ASSERT_TRUE(a.init(2, 2));
    EXPECT_EQ(a.get(1, 1), 0);
}

TEST(FixedArray, BadIndicesReportTheFirstBadCoordinateAndDoNothing)
{
    RECORDING_HOOKS hooks;
    ARRAY_2D_LONG a;
    a.init(3, 2);
    a.fill(5);
    struct CASE
    {
        int32_t x, y;
        const char* error;
    };
    // x is checked before y, so (-1, 5), bad in both, is reported for x alone.
    const CASE cases[] = {
        {3, 0, "ARRAY_2D_LONG::is_index_ok - invalid element_x"},
        {0, 2, "ARRAY_2D_LONG::is_index_ok - invalid element_y"},
        {-1, 5, "ARRAY_2D_LONG::is_index_ok - invalid element_x"},
        {0, -1, "ARRAY_2D_LONG::is_index_ok - invalid element_y"},
    };
    for (const CASE& c : cases)
    {
        hooks.errors.clear();
        EXPECT_EQ(a.get(c.x, c.y), 0);
        a.set(c.x, c.y, 9);
        a.add(c.x, c.y, 1);
        // One message each from get, set and add: the check stops at the first bad coordinate.
        ASSERT_EQ(hooks.errors.size(), 3u);
        for (const std::string& e : hooks.errors)
            EXPECT_EQ(e, c.error);
    }
    for (int32_t i = 0; i < a.count; ++i)
        EXPECT_EQ(a.values[i], 5);

    hooks.errors.clear();
    a.add(7, 7, 0);  // nothing to add: no check, no message
    a.subtract(7, 7, 0);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST(FixedArray, EachClassNamesItselfInItsMessages)
{
    RECORDING_HOOKS hooks;
    ARRAY_2D_SHORT s;
    ARRAY_2D_UCHAR u;
    ARRAY_2D_CBOOL b;
    s.init(1, 1);
    u.init(1, 1);
    b.init(1, 1);
    s.get(1, 0);
    u.get(0, 1);
    b.get(1, 0);
    ASSERT_EQ(hooks.errors.size(), 3u);
    EXPECT_EQ(hooks.errors[0], "ARRAY_2D_SHORT::is_index_ok - invalid element_x");
    EXPECT_EQ(hooks.errors[1], "ARRAY_2D_UCHAR::is_index_ok - invalid element_y");
    EXPECT_EQ(hooks.errors[2], "ARRAY_2D_CBOOL::is_index_ok - invalid element_x");
}

TEST(FixedArray, ShortAndByteValuesWrapToTheirWidth)
{
    RECORDING_HOOKS hooks;
    ARRAY_2D_SHORT s;
    s.init(2, 2);
    // 40000 does not fit in 16 signed bits and becomes 40000 - 65536 = -25536.
    s.set(0, 0, static_cast<int16_t>(40000));
    EXPECT_EQ(s.get(0, 0), -25536);
    s.set(1, 0, 32767);
    // One past the largest value wraps to the smallest, without a message.
    s.add(1, 0, 1);
    EXPECT_EQ(s.get(1, 0), -32768);
    s.fill(-2);
    for (int32_t i = 0; i < s.count; ++i)
        EXPECT_EQ(s.values[i], -2);
    s.add(5, 5, static_cast<int16_t>(65536));  // low 16 bits are 0: nothing, no message
    EXPECT_TRUE(hooks.errors.empty());

    ARRAY_2D_UCHAR u;
    u.init(4, 1);
    u.set(3, 0, 255);
    EXPECT_EQ(u.get(3, 0), 255);

    ARRAY_2D_CBOOL b;
    b.init(2, 3);
    EXPECT_FALSE(b.get(1, 2));
    b.fill(true);
    EXPECT_TRUE(b.get(1, 2));
    b.set(1, 2, false);
    EXPECT_FALSE(b.get(1, 2));
    EXPECT_TRUE(b.get(0, 2));
}

TEST(FixedArray, ThreeDimensionsIndexByLayer)
{
    RECORDING_HOOKS hooks;
    ARRAY_3D_SHORT a;
    ASSERT_TRUE(a.init(4, 3, 2));
    EXPECT_EQ(a.count, 24);
    // Layers of rows: (z * height + y) * width + x = (1 * 3 + 2) * 4 + 1 = 21.
    EXPECT_EQ(a.index(1, 2, 1), 21);
    a.set(1, 2, 1, 300);
    a.add(1, 2, 1, 5);
    a.subtract(1, 2, 1, 1);
    EXPECT_EQ(a.values[21], 304);
    EXPECT_EQ(a.get(3, 2, 1), 0);
    EXPECT_TRUE(hooks.errors.empty());

    EXPECT_EQ(a.get(1, 1, 2), 0);
    // All three coordinates are bad here, and x is the one named.
    a.set(4, 9, 9, 1);
    a.add(0, 3, 0, 1);
    ASSERT_EQ(hooks.errors.size(), 3u);
    EXPECT_EQ(hooks.errors[0], "ARRAY_3D_SHORT::is_index_ok - invalid element_z");
    EXPECT_EQ(hooks.errors[1], "ARRAY_3D_SHORT::is_index_ok - invalid element_x");
    EXPECT_EQ(hooks.errors[2], "ARRAY_3D_SHORT::is_index_ok - invalid element_y");
}

TEST(FixedArray, SizesThatCannotBeHeldAreReportedAndLeaveTheArrayEmpty)
{
    RECORDING_HOOKS hooks;
    ARRAY_2D_LONG a;
    // The array holds nine elements first, so the failed init below must also give up what was
    // there.
    a.init(3, 3);
    // The product is 4900000000. Cut to 32 bits it would be 605032704, a positive number, so a
    // test of the wrapped count for a negative value would not notice.
    EXPECT_FALSE(a.init(70000, 70000));  // more elements than a 32-bit count holds
    EXPECT_EQ(a.values, nullptr);
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(a.width, 0);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "ARRAY_2D_LONG::init - invalid size 70000 x 70000");
    hooks.errors.clear();
    EXPECT_EQ(a.get(0, 0), 0);  // empty: every index is bad, nothing is touched
    a.set(0, 0, 1);
    // One message from get and one from set.
    EXPECT_EQ(hooks.errors.size(), 2u);

    ARRAY_3D_SHORT c;
    hooks.errors.clear();
    // One negative size is enough for a refusal, and the message names all three sizes.
    EXPECT_FALSE(c.init(2, -1, 2));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "ARRAY_3D_SHORT::init - invalid size 2 x -1 x 2");
    EXPECT_EQ(c.get(0, 0, 0), 0);
}
