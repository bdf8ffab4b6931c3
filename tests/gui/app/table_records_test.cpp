// The table's stored filter and view records, and the operations on their conditions,
// sort and columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/table_filter.h"
#include "gui/app/table_view.h"
#include "platform/message.h"

namespace table_records_test
{
// Both numbers are exact in binary, so a test can compare them with EXPECT_EQ after a round trip.
// The logical_or argument is stored as given, which lets a test pass a marker such as 7 and see
// whether an operation replaces it.
TABLE_FILTER_CONDITION condition(int16_t id, uint8_t logical_or, uint8_t enabled = 1, const char* text = "")
{
    TABLE_FILTER_CONDITION c;
    c.id = id;
    c.type = TABLE_FILTER_CONTAINS;
    c.set_text(text);
    c.value = 2.5;
    c.secondary_value = -7.25;
    c.enabled = enabled;
    c.logical_or = logical_or;
    return c;
}

// 40 columns, ids 100.., the first three visible at positions 2, 0, 1; column 39
// cannot be sorted, column 38 is always shown.
std::vector<TABLE_VIEW_COLUMN> catalogue()
{
    // Sorted by position, the visible columns read 101, 102, 100, 138, the order that the tests
    // below start from. The width is 40 plus the index, so column 5 has width 45 and a width taken
    // from the wrong column shows up.
    std::vector<TABLE_VIEW_COLUMN> columns;
    for (int16_t i = 0; i < 40; ++i)
    {
        const std::string name = "Column " + std::to_string(i);
        const uint8_t flags = i == 39 ? TABLE_COLUMN_NOT_SORTABLE : i == 38 ? TABLE_COLUMN_FIXED_VISIBILITY : 0;
        const bool shown = i < 3 || i == 38;
        const int16_t position = i == 0 ? 2 : i == 1 ? 0 : i == 2 ? 1 : i == 38 ? 3 : -1;
        columns.emplace_back(name.c_str(), "C", "", static_cast<int16_t>(100 + i), 1, static_cast<int16_t>(40 + i),
                             flags, shown ? 1 : 0, position, -1, 0);
    }
    return columns;
}

// The display order holds indexes into the columns and not ids, so each one is looked up here:
// index 1 gives id 101.
std::vector<int32_t> display_ids(const TABLE_VIEW& view)
{
    std::vector<int32_t> ids;
    for (const int32_t at : view.display_order)
        ids.push_back(view.columns[static_cast<size_t>(at)].id);
    return ids;
}

TEST(TableRecords, FiltersRoundTripInBothByteOrders)
{
    // One device is written and read with the same swap setting, so each pass checks that writer
    // and reader agree on one byte order.
    for (const int32_t swap : {0, 1})
    {
        TABLE_FILTER filter;
        filter.name = "Young arms";
        filter.add_condition(condition(7, 0, 1, "Pitcher"));
        // The second condition is disabled and joined by "or", the opposite of the first in both
        // flags, so a reader that mixes up the two flags or the two conditions fails is_equal.
        filter.add_condition(condition(9, 1, 0));
        MESSAGE device;
        device.set_swap(swap);
        ASSERT_TRUE(filter.put_to_data_device(&device));
        device.set_position(0, false);
        TABLE_FILTER back;
        ASSERT_TRUE(back.get_from_data_device(&device)) << swap;
        EXPECT_TRUE(back.is_equal(filter));
        EXPECT_EQ("Young arms", back.name);
        EXPECT_EQ("Pitcher", back.conditions[0].string);
        EXPECT_EQ(-7.25, back.conditions[1].secondary_value);
        EXPECT_FALSE(device.has_failed());
    }
}

TEST(TableRecords, AnOldConditionALongTextAndBadCountsRead)
{
    // A version 1 condition: an int32 id keeps its low 16 bits; a 300-byte text keeps
    // 255 and the fields after it still read.
    MESSAGE device;
    device.write_byte(1);
    // The value is 65541; its low 16 bits are 5, and the bit above them must be lost without
    // failing the read.
    device.write_long(0x00010005u);
    device.write_byte(TABLE_FILTER_IS);
    // The reader has to consume all 300 bytes though it keeps 255. Were it to stop at 255, the
    // other 45 letters would be taken for the numbers that follow, and secondary_value would not
    // come out as 8.0.
    device.write_long(300);
    const std::string long_text(300, 'x');
    device.write(long_text.data(), 300);
    device.write_double(4.0);
    device.write_double(8.0);
    device.write_byte(1);
    device.write_byte(1);
    device.set_position(0, false);
    TABLE_FILTER_CONDITION c;
    ASSERT_TRUE(c.get_from_data_device(&device));
    EXPECT_EQ(5, c.id);
    EXPECT_EQ(255u, c.string.size());
    EXPECT_EQ(8.0, c.secondary_value);
    EXPECT_EQ(1, c.logical_or);
    MESSAGE again;
    ASSERT_TRUE(c.put_to_data_device(&again));
    EXPECT_EQ(2, again.get_data()[0]) << "written as version 2";
    EXPECT_EQ(5, again.get_data()[1]);
    EXPECT_EQ(0, again.get_data()[2]) << "with an int16 id";

    // Negative and oversized counts fail at once.
    for (const int32_t count : {-1, 1000000})
    {
        // The bytes are a version, a text length of 0 for an empty name, and then the count under
        // test. No entries follow, so the count alone decides the outcome.
        MESSAGE bad;
        bad.write_byte(1);
        bad.write_long(0);
        bad.write_long(static_cast<uint32_t>(count));
        bad.set_position(0, false);
        TABLE_FILTER filter;
        EXPECT_FALSE(filter.get_from_data_device(&bad)) << count;
        EXPECT_TRUE(bad.has_failed());
        MESSAGE bad_view;
        bad_view.write_byte(1);
        bad_view.write_long(0);
        bad_view.write_long(static_cast<uint32_t>(count));
        bad_view.set_position(0, false);
        TABLE_VIEW view;
        EXPECT_FALSE(view.get_from_data_device(&bad_view)) << count;
    }
    MESSAGE negative_text;
    negative_text.write_byte(1);
    negative_text.write_long(static_cast<uint32_t>(-5));
    negative_text.set_position(0, false);
    TABLE_FILTER filter;
    // The name set beforehand shows that a read which fails on the text length leaves the old name
    // in place.
    filter.name = "kept";
    EXPECT_FALSE(filter.get_from_data_device(&negative_text));
    EXPECT_EQ("kept", filter.name);
}

TEST(TableRecords, InsertAndRemoveKeepTheOrGroups)
{
    // A (0), B (1), C (0).
    auto abc = [] {
        // B and C go straight into the vector, so their flags are just the ones given, whatever
        // add_condition does. The caller owns the filter and deletes it.
        auto* f = new TABLE_FILTER();
        f->add_condition(condition(1, 0));
        f->conditions.push_back(condition(2, 1));
        f->conditions.push_back(condition(3, 0));
        return f;
    };
    struct CASE
    {
        const char* what;
        int32_t remove_at;
        std::vector<int> or_flags;
    };
    // B's flag of 1 ties it to A. With A removed, B comes first and its flag turns 0; with B
    // removed, A and C both stay at 0; with C removed, the pair A, B is untouched. Index 3 is one
    // past the last condition and changes nothing.
    const CASE removes[] = {{"remove A", 0, {0, 0}}, {"remove B", 1, {0, 0}}, {"remove C", 2, {0, 1}}, {"outside", 3, {0, 1, 0}}};
    for (const CASE& c : removes)
    {
        TABLE_FILTER* f = abc();
        f->remove_condition(c.remove_at);
        std::vector<int> flags;
        for (const auto& k : f->conditions)
            flags.push_back(k.logical_or);
        EXPECT_EQ(c.or_flags, flags) << c.what;
        delete f;
    }
    struct INSERT
    {
        int32_t at;
        int expected_or;
        size_t count;
    };
    // The insert writes the flag into the condition it is handed. Position 1 falls inside the
    // group of A and B, so the 7 becomes 1; positions 0 and 3, at either end, give 0. Position 4
    // is past the end: the 7 stays and the count remains 3.
    for (const INSERT& c : {INSERT{1, 1, 4}, INSERT{0, 0, 4}, INSERT{3, 0, 4}, INSERT{4, 7, 3}})
    {
        TABLE_FILTER* f = abc();
        TABLE_FILTER_CONDITION n = condition(9, 7);
        f->insert_condition(c.at, n);
        EXPECT_EQ(c.expected_or, n.logical_or) << c.at;
        EXPECT_EQ(c.count, f->conditions.size()) << c.at;
        delete f;
    }
    // An id of -1 marks a condition as unset, so the second add replaces it and does not make a
    // second entry. The comparison further down ignores the filter's name but not the enabled
    // flag.
    TABLE_FILTER f;
    f.add_condition(condition(-1, 0));
    f.add_condition(condition(4, 0));
    EXPECT_EQ(1, f.get_condition_count()) << "an unset last condition is overwritten";
    TABLE_FILTER other;
    other.name = "other";
    other.add_condition(condition(4, 0));
    EXPECT_TRUE(f.is_equal(other));
    other.conditions[0].enabled = 0;
    EXPECT_FALSE(f.is_equal(other));
}

TEST(TableRecords, AStoredViewMergesBackOntoItsTemplate)
{
    const std::vector<TABLE_VIEW_COLUMN> cols = catalogue();
    const TABLE_VIEW_CATEGORY categories[] = {{"Batting", 1}, {"", -1}};
    TABLE_VIEW template_view("All", cols.data(), static_cast<int32_t>(cols.size()), 1, categories, 1);
    EXPECT_EQ((std::vector<int32_t>{101, 102, 100, 138}), display_ids(template_view));

    for (const int32_t swap : {0, 1})
    {
        // The user shows 105, 110 and 120, sorts by the hidden 130, and repeats twice.
        TABLE_VIEW chosen;
        chosen.copy_from(template_view);
        // Column 38 is hidden here as well, so its return after the merge comes from its fixed
        // visibility in the template and not from the stored data.
        for (TABLE_VIEW_COLUMN& c : chosen.columns)
        {
            c.visible = 0;
            c.position = -1;
        }
        chosen.columns[5].visible = 1;
        chosen.columns[5].position = 2;
        chosen.columns[10].visible = 1;
        chosen.columns[10].position = 0;
        chosen.columns[20].visible = 1;
        chosen.columns[20].position = 1;
        // Priority 0 makes this the first sort key, while the other columns keep -1 and are
        // unsorted. The column stays hidden, so it is stored for its sort alone: 5, 10, 20 and 30
        // make the four columns expected below.
        chosen.columns[30].sort_priority = 0;
        chosen.columns[30].sort_reversed = 1;
        chosen.repeat_count = 2;
        MESSAGE device;
        device.set_swap(swap);
        ASSERT_TRUE(chosen.put_to_data_device(&device));
        device.set_position(0, false);
        TABLE_VIEW stored;
        ASSERT_TRUE(stored.get_from_data_device(&device));
        ASSERT_EQ(4u, stored.columns.size()) << "only the visible and the sorted columns are stored";
        EXPECT_EQ("", stored.categories.at(0).name);
        // The merge takes names, widths and categories from the template and visibility, positions
        // and sort from the stored view. Positions 0, 1 and 2 belong to 110, 120 and 105, and 138
        // follows them.
        stored.merge_with_template(template_view);
        ASSERT_EQ(40u, stored.columns.size());
        EXPECT_EQ("Column 5", stored.columns[5].name);
        EXPECT_EQ(45, stored.columns[5].width);
        EXPECT_EQ((std::vector<int32_t>{110, 120, 105, 138}), display_ids(stored)) << "138 is always shown";
        ASSERT_EQ(1u, stored.sort_order.size());
        EXPECT_EQ(130, stored.get_sort_column(0)->id);
        EXPECT_EQ(1, stored.get_sort_column(0)->sort_reversed);
        EXPECT_EQ(2, stored.repeat_count);
        EXPECT_EQ("Batting", stored.categories[0].name);
    }

    // A stored view with an unknown column, none visible, and a sort on an unsortable
    // column keeps the template's visibility and sort.
    TABLE_VIEW odd;
    // Column 999 is marked visible but the template does not have it, so no known column is left
    // visible. Column 139 asks for sort priority 0, which its template flag forbids.
    odd.columns.emplace_back("", "", "", static_cast<int16_t>(999), -1, 0, 0, 1, 0, 0, 0);
    odd.columns.emplace_back("", "", "", static_cast<int16_t>(139), -1, 0, 0, 0, -1, 0, 1);
    odd.merge_with_template(template_view);
    EXPECT_EQ((std::vector<int32_t>{101, 102, 100, 138}), display_ids(odd));
    EXPECT_TRUE(odd.sort_order.empty());
}

TEST(TableRecords, HeadingClicksToggleTheSort)
{
    const std::vector<TABLE_VIEW_COLUMN> cols = catalogue();
    TABLE_VIEW view("All", cols.data(), static_cast<int32_t>(cols.size()), 1, nullptr, 0);
    // Display order: 101, 102, 100, 138.
    view.columns[2].sort_priority = 0;
    // Column 100 is reversed without being a sort key, so the first step can show that a click
    // keeps the direction a column already has. The sort order is derived from the priorities,
    // hence the update after these direct edits.
    view.columns[0].sort_reversed = 1;
    view.update_sort_order();
    struct STEP
    {
        int32_t display_position;
        bool add;
        std::vector<int32_t> sorted; // ids, first key first
        int reversed_of_first;
    };
    // Display position 2 is column 100, which replaces 102 as the only key. Position 0 is column
    // 101. Position 9 lies beyond the four displayed columns.
    const STEP steps[] = {
        {2, false, {100}, 1},      // another column alone, its own direction kept
        {2, false, {100}, 0},      // again: the direction flips
        {0, true, {100, 101}, 0},  // with add: the next priority
        {9, false, {100, 101}, 0}, // outside the display order: nothing
    };
    for (const STEP& s : steps)
    {
        view.toggle_sort(s.display_position, s.add);
        std::vector<int32_t> ids;
        // A null column marks the end of the keys and ends the loop.
        for (int32_t i = 0; TABLE_VIEW_COLUMN* c = view.get_sort_column(i); ++i)
            ids.push_back(c->id);
        EXPECT_EQ(s.sorted, ids) << s.display_position;
        EXPECT_EQ(s.reversed_of_first, view.get_sort_column(0)->sort_reversed) << s.display_position;
    }
    TABLE_VIEW other;
    other.copy_from(view);
    other.clear_sort();
    EXPECT_TRUE(other.is_equal(view)) << "sorting is not compared";

    // A filter whose only condition is off shows nothing more.
    TABLE_FILTER filter;
    filter.add_condition(condition(130, 0, 0));
    view.show_filter_columns(filter);
    EXPECT_EQ(4u, view.display_order.size());
    filter.conditions[0].enabled = 1;
    // Once the condition is enabled, its hidden column 130 joins the four already displayed. The
    // condition on 999 added next has no column in the view, so only the one on 130 survives.
    view.show_filter_columns(filter);
    EXPECT_EQ(5u, view.display_order.size());
    filter.add_condition(condition(999, 0));
    filter.remove_unknown_conditions(view);
    EXPECT_EQ(1, filter.get_condition_count());
    // The repeat count is held to the range 1 to 8, so 0 is raised to 1 and 30 is lowered to 8.
    EXPECT_EQ(1, clamp_table_repeat_count(0));
    EXPECT_EQ(8, clamp_table_repeat_count(30));
}
} // namespace table_records_test
