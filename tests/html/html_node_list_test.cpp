#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "html/html_node_list.h"
#include "platform/ptrarray.h"

namespace
{
void* item(intptr_t n) { return reinterpret_cast<void*>(n); }

std::vector<intptr_t> contents(const HTML_NODE_LIST& list)
{
    std::vector<intptr_t> out;
    for (int32_t i = 0; i < list.count; ++i)
        out.push_back(reinterpret_cast<intptr_t>(list.items[i]));
    return out;
}

// Growth out of the list's own slot, removals at the ends and inside, emptying and
// refilling: the list always holds what a plain vector given the same steps holds.
TEST(HtmlNodeList, KeepsItsItemsInOrderThroughGrowthRemovalsAndRefills)
{
    HTML_NODE_LIST list;
    list.grow_step = 3;  // several growths within a few items
    std::vector<intptr_t> model;
    auto add = [&](intptr_t n) {
        ASSERT_TRUE(list.add(item(n)));
        model.push_back(n);
    };
    auto remove = [&](int32_t at) {
        ASSERT_TRUE(list.remove_at(at));
        model.erase(model.begin() + at);
    };
    add(1);
    EXPECT_EQ(contents(list), model);
    for (intptr_t n = 2; n <= 12; ++n)
        add(n);
    EXPECT_EQ(contents(list), model) << "the first item survives the move out of the list's own slot";
    remove(0);
    remove(5);
    remove(static_cast<int32_t>(model.size()) - 1);
    EXPECT_EQ(contents(list), model);
    EXPECT_FALSE(list.remove_at(-1));
    EXPECT_FALSE(list.remove_at(list.count));
    EXPECT_EQ(contents(list), model);

    list.free_all();
    model.clear();
    EXPECT_EQ(list.count, 0);
    add(7);
    add(8);
    EXPECT_EQ(contents(list), model) << "a freed list takes items again";
    list.clear();
    model.clear();
    add(9);
    EXPECT_EQ(contents(list), model);
}

int32_t by_tens(const void* a, const void* b, int32_t descending)
{
    const intptr_t x = reinterpret_cast<intptr_t>(a) / 10, y = reinterpret_cast<intptr_t>(b) / 10;
    const int32_t order = x < y ? -1 : x > y ? 1 : 0;
    return descending ? -order : order;
}

// Sorting a table's rows must give the toolkit list's order, ties included, in both
// directions (a second click on a head reverses).
TEST(HtmlNodeList, SortsAsTheToolkitListDoesTiesIncluded)
{
    const std::vector<intptr_t> values = {31, 12, 35, 10, 17, 33, 11, 52, 19, 30, 14, 56};
    for (int32_t descending : {0, 1})
    {
        HTML_NODE_LIST list;
        PTRARRAY reference(10);
        for (intptr_t v : values)
        {
            list.add(item(v));
            reference.add(item(v));
        }
        list.sort(by_tens, descending);
        reference.sort(by_tens, descending);
        std::vector<intptr_t> expected;
        for (int32_t i = 0; i < reference.count; ++i)
            expected.push_back(reinterpret_cast<intptr_t>(reference.items[i]));
        EXPECT_EQ(contents(list), expected) << "descending " << descending;
    }
}
} // namespace
