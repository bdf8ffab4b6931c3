/*
 * Checks the comparators that order table rows, and the functions that turn a money or height cell
 * into a number. ROWS builds one node per cell text, sorts pointers to them with a given
 * comparator and returns the texts in their new order. Fixed tables cover the expected order of
 * each column kind in both directions. The last test compares mixed cells pair by pair and in
 * threes, to show that each comparator is a consistent order whatever the cells hold.
 */
#include "html/table_sort_comparators.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "html/html_element_node.h"
#include "platform/ptrarray.h"

namespace
{
// Rows of one sortable block holding the given cells; sorted by the comparator, the
// cells in their new order.
class ROWS
{
  public:
    explicit ROWS(const std::vector<std::string>& cells)
    {
        for (const std::string& cell : cells)
        {
            nodes.push_back(std::make_unique<HTML_ELEMENT_NODE>(0, nullptr));
            nodes.back()->sort_text = cell.c_str();
            // Reads the leading number only, so "1B" gives 1 and a cell such as "Smith" or an
            // empty one gives 0.
            nodes.back()->sort_value = std::strtof(cell.c_str(), nullptr);
            // All rows start in the same group, which lets them change places freely; a test that
            // needs fixed rows alters the group afterwards.
            nodes.back()->sort_group = 1;
        }
    }
    // Sorts a separate list of pointers and leaves nodes as built, so the same ROWS can be sorted
    // again in the other direction from the original order.
    std::vector<std::string> sorted(TABLE_ROW_COMPARATOR comparator, bool descending)
    {
        PTRARRAY list(static_cast<int32_t>(nodes.size()));
        for (auto& node : nodes)
            list.add(node.get());
        list.sort(comparator, descending ? 1 : 0);
        std::vector<std::string> cells;
        for (int32_t i = 0; i < list.count; ++i)
            cells.emplace_back(static_cast<HTML_ELEMENT_NODE*>(list.items[i])->sort_text.c_str());
        return cells;
    }
    std::vector<std::unique_ptr<HTML_ELEMENT_NODE>> nodes;
};

using CELLS = std::vector<std::string>;

// Descending is not simply ascending reversed: empty text and position cells stay last both ways,
// and so does the date 1-1-2000. In the date rows 26-11-1997 comes before 25-12-1997, as the month
// counts before the day. Positions go P, C, SS, RF, not by alphabet.
TEST(TableSortComparators, EachKindOrdersItsCellsBothWaysWithEmptyCellsLast)
{
    const struct
    {
        int32_t type;
        CELLS cells;
        CELLS ascending;
        CELLS descending;
    } cases[] = {
        {TABLE_SORT_TEXT,
         {"Smithson", "", "Smith", "Adams"},
         {"Adams", "Smith", "Smithson", ""},
         {"Smithson", "Smith", "Adams", ""}},
        {TABLE_SORT_DATE,
         {"26-11-1997", "1-1-2000", "25-12-1997", "01-02-1990"},
         {"01-02-1990", "26-11-1997", "25-12-1997", "1-1-2000"},
         {"25-12-1997", "26-11-1997", "01-02-1990", "1-1-2000"}},
        {TABLE_SORT_MONEY,
         {"$1,200", "-$500", "$980", "$99,999,999,999", "$1,2"},
         {"-$500", "$1,2", "$980", "$1,200", "$99,999,999,999"},
         {"$99,999,999,999", "$1,200", "$980", "$1,2", "-$500"}},
        {TABLE_SORT_HEIGHT,
         {"6'2\"", "5'11\"", "6'", "'4\""},
         {"'4\"", "5'11\"", "6'", "6'2\""},
         {"6'2\"", "6'", "5'11\"", "'4\""}},
        {TABLE_SORT_POSITION,
         {"RF", "SS", "P", "C", ""},
         {"P", "C", "SS", "RF", ""},
         {"RF", "SS", "C", "P", ""}},
        {TABLE_SORT_NUMBER, {"10", "-1", "2.5"}, {"-1", "2.5", "10"}, {"10", "2.5", "-1"}},
    };
    for (const auto& c : cases)
    {
        ROWS rows(c.cells);
        EXPECT_EQ(rows.sorted(get_table_row_comparator(c.type), false), c.ascending) << c.type;
        EXPECT_EQ(rows.sorted(get_table_row_comparator(c.type), true), c.descending) << c.type;
    }
    // Numbers outside the known kinds have no comparator, so a caller has to expect null.
    EXPECT_EQ(get_table_row_comparator(0), nullptr);
    EXPECT_EQ(get_table_row_comparator(7), nullptr);
}

// Money drops the commas wherever they stand, so "$1,2" is 12, and an amount too large for int32
// is held at INT32_MAX. A height is feet times 100 plus inches: 6'2" is 602 and 5'11" is 511,
// which keeps it below 6' at 600.
TEST(TableSortComparators, CellValuesAsTheColumnsReadThem)
{
    EXPECT_EQ(read_money_cell("$1,200"), 1200);
    EXPECT_EQ(read_money_cell("-$500"), -500);
    EXPECT_EQ(read_money_cell("$1,2"), 12);
    EXPECT_EQ(read_money_cell("$99,999,999,999"), INT32_MAX);
    EXPECT_EQ(read_height_cell("6'2\""), 602);
    EXPECT_EQ(read_height_cell("5'11\""), 511);
    EXPECT_EQ(read_height_cell("6'"), 600);
    EXPECT_EQ(read_height_cell("'4\""), 4);
}

// Accents fold, groups keep other rows in place, and every order is strict.
TEST(TableSortComparators, OrdersAreStrictAndGroupsKeepTheirPlaces)
{
    ROWS accents({"M\xfcller", "Muller"});
    EXPECT_EQ(compare_table_rows_by_text(accents.nodes[0].get(), accents.nodes[1].get(), 0), 0);

    ROWS rows({"b", "a", "c", "", "0", "x"});
    rows.nodes[0]->sort_group = 0; // a row above the block
    rows.nodes[5]->sort_group = 2; // a row after its end
    // The group is compared before the text and ignores the direction: b in group 0 stays on top
    // and x in group 2 at the bottom, while the block between them sorts downwards with its empty
    // cell last.
    EXPECT_EQ(rows.sorted(compare_table_rows_by_text, true), (CELLS{"b", "c", "a", "0", "", "x"}));

    // Most of these do not suit the kind they are compared as, which is intended: a column may
    // hold odd cells and the order must still hold.
    const CELLS samples = {"", "1B", "C", "x", "10-10-2010", "9-9-99", "$5", "6'1\"", "Ab", "A", "12"};
    // Walks the kinds by number, so they must be consecutive and each have a comparator; a gap
    // would mean calling a null pointer.
    for (int32_t type = TABLE_SORT_NUMBER; type <= TABLE_SORT_POSITION; ++type)
        for (int32_t descending = 0; descending < 2; ++descending)
        {
            const TABLE_ROW_COMPARATOR compare = get_table_row_comparator(type);
            ROWS all(samples);
            for (auto& a : all.nodes)
                for (auto& b : all.nodes)
                {
                    const int32_t ab = compare(a.get(), b.get(), descending);
                    EXPECT_TRUE(ab >= -1 && ab <= 1);
                    // Swapping the two rows must flip the sign. As a and b also run over the same
                    // row, this proves that a row compares equal to itself.
                    EXPECT_EQ(ab, -compare(b.get(), a.get(), descending))
                        << type << " " << a->sort_text.c_str() << " " << b->sort_text.c_str();
                    for (auto& c : all.nodes)
                    {
                        // If a is not after b and b is not after c, a must not be after c;
                        // otherwise the sorted result would depend on the order the rows came in.
                        // Eleven samples make 1331 triples for each kind and direction.
                        if (ab <= 0 && compare(b.get(), c.get(), descending) <= 0)
                        {
                            EXPECT_LE(compare(a.get(), c.get(), descending), 0) << type;
                        }
                    }
                }
        }
}
} // namespace
