/*
 * Checks how HTML_TABLE sizes columns, by feeding widths in and reading them back with no page or
 * parser involved. Columns start one pixel wide and grow by increments, by minimums for a column
 * or span, or by spreading the table to a total. A fixed column keeps its width while the others
 * take up the change. Where error hooks are asserted, they also show which calls stay silent.
 */
#include "html/html_table.h"

#include "common/recording_hooks.h"

#include <gtest/gtest.h>

TEST(HtmlTable, ColumnsGrowRaiseAndSpread)
{
    RECORDING_HOOKS hooks;
    HTML_TABLE t;
    t.set_current_column(3);
    ASSERT_EQ(t.get_column_count(), 4);
    EXPECT_EQ(t.get_column_width(2), 1);
    EXPECT_FALSE(t.is_column_fixed(2));

    t.increase_column_width(0, 29);  // 30
    t.set_min_column_width(0, 80, 1);
    EXPECT_EQ(t.get_column_width(0), 80);
    t.set_min_column_width(0, 50, 1);
    EXPECT_EQ(t.get_column_width(0), 80);

    // Fixing pins the width at 50: the later minimum of 80 leaves it there and shows up only in
    // get_fixed_width.
    t.fix_column(1, 50);
    t.increase_column_width(1, 49);  // 50, fixed
    t.set_min_column_width(1, 80, 1);
    EXPECT_EQ(t.get_column_width(1), 50);
    EXPECT_EQ(t.get_fixed_width(1), 80);

    HTML_TABLE two;
    two.set_column_count(2);
    // A minimum for a cell spanning three columns only makes the table reach 1 + 3 = 4 columns;
    // column 1 stays at one pixel.
    two.set_min_column_width(1, 300, 3);  // column 1 spanning 3
    EXPECT_EQ(two.get_column_count(), 4);
    EXPECT_EQ(two.get_column_width(1), 1);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST(HtmlTable, SpanWidthsShareTheMissingPart)
{
    RECORDING_HOOKS hooks;
    struct CASE
    {
        bool first_fixed;
        int16_t expected[3];
    } cases[] = {{false, {33, 33, 34}}, {true, {10, 45, 45}}};
    for (const CASE& c : cases)
    {
        HTML_TABLE t;
        t.set_column_count(3);
        for (int i = 0; i < 3; ++i)
            t.increase_column_width(i, 9);
        if (c.first_fixed)
            t.fix_column(0, 10);
        // Three columns of 10 make 30, so 70 is missing: 23 each with the odd pixel going last, or
        // 35 for each of two when the first is fixed.
        t.set_min_span_width(0, 100, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(t.get_column_width(i), c.expected[i]) << i;
        t.set_min_span_width(0, 100, 3);  // already wide enough: nothing changes
        EXPECT_EQ(t.get_span_width(0, 3), 100);
    }
    HTML_TABLE t;
    t.set_column_count(2);
    // The span runs past the two columns, so only column 1 counts.
    EXPECT_EQ(t.get_span_width(1, 3), 1);
}

TEST(HtmlTable, SpreadAndNarrowKeepOnePixel)
{
    RECORDING_HOOKS hooks;
    HTML_TABLE t;
    t.set_column_count(3);
    t.increase_column_width(0, 29);
    t.increase_column_width(1, 29);
    t.increase_column_width(2, 39);
    // The missing 100 is shared equally, not by width: 33, 33 and 34.
    t.spread_to_width(200);
    EXPECT_EQ(t.get_column_width(0), 63);
    EXPECT_EQ(t.get_column_width(1), 63);
    EXPECT_EQ(t.get_column_width(2), 74);

    HTML_TABLE f;
    f.set_column_count(3);
    f.increase_column_width(0, 29);
    f.increase_column_width(1, 29);
    f.fix_column(1, 30);
    f.increase_column_width(2, 39);
    // With column 1 fixed, the other two gain 50 each.
    f.spread_to_width(200);
    EXPECT_EQ(f.get_column_width(0), 80);
    EXPECT_EQ(f.get_column_width(1), 30);
    EXPECT_EQ(f.get_column_width(2), 90);

    HTML_TABLE n;
    n.set_column_count(3);
    n.increase_column_width(0, 499);
    n.spread_to_width(10);  // far narrower than the content
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(n.get_column_width(i), 1);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST(HtmlTable, GrowingPast50KeepsWidthsAndZeroWidthIsReportedOnce)
{
    RECORDING_HOOKS hooks;
    HTML_TABLE t;
    t.set_column_count(50);
    t.increase_column_width(49, 41);
    t.set_column_count(60);
    EXPECT_EQ(t.get_column_width(49), 42);
    EXPECT_EQ(t.get_column_width(59), 1);
    // Takes the column from one to zero; reading it twice still leaves a single recorded error.
    t.increase_column_width(0, -1);
    EXPECT_EQ(t.get_column_width(0), 0);
    EXPECT_EQ(t.get_column_width(0), 0);
    EXPECT_EQ(hooks.errors.size(), 1u);
    t.set_column_count(100000);
    EXPECT_EQ(t.get_column_count(), HTML_TABLE_MAX_COLUMNS);
}
