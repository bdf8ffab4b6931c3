/*
 * Exercises a growable array of untyped pointers: how it allocates, removes, clears, sorts and
 * searches. The items point at variables owned by each test, and the array learns about them
 * through callbacks: a delete callback that is told which item leaves and from which index, and
 * comparators that get two items plus a number chosen by the caller. Deletions are logged in one
 * list shared by the tests, so it is emptied before each step that is checked. Searches run on an
 * array already sorted with the same comparator and number.
 */
#include "platform/ptrarray.h"

#include "platform/kwel_string.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
std::vector<std::pair<void*, int32_t>> g_deleted;

// Logs the item together with its index, so a test can check which items were reported, from where
// and in what order.
void record_delete(void* item, int32_t index) { g_deleted.emplace_back(item, index); }

std::string letters(const PTRARRAY& a)
{
    std::string s;
    // Reads the item slots directly up to the count; slots beyond it may be allocated but hold no
    // item.
    for (int32_t i = 0; i < a.count; ++i)
        s += *static_cast<const char*>(a.items[i]);
    return s;
}

struct SALARY
{
    int32_t amount;
};

// Differences of millions: these only sort right when the whole int counts.
int32_t compare_salaries(const void* a, const void* b, int32_t descending)
{
    // The difference must fit in 32 bits. Amounts here run from -1 to 2000000000, so the largest
    // gap is 2000000001, below the limit of 2147483647.
    int32_t d = static_cast<const SALARY*>(a)->amount - static_cast<const SALARY*>(b)->amount;
    return descending ? -d : d;
}

// Hands the caller's number back as the comparison result, which lets a test choose that result
// through the last argument of the search.
int32_t return_fixed(const void*, const void*, int32_t value) { return value; }
} // namespace

TEST(PtrArray, GrowStepIsTakenAs16BitsAndKeptFrom1To1024)
{
    // 65537 is 0x10001, so its low 16 bits are 1, which is in range and kept. 0, 1025 and -5 lie
    // outside 1 to 1024 and become 10.
    const std::pair<int32_t, int16_t> cases[] = {{0, 10}, {1025, 10}, {-5, 10}, {1, 1}, {1024, 1024}, {65537, 1}};
    for (auto [given, kept] : cases)
        EXPECT_EQ(PTRARRAY(given, 0).grow_step, kept) << given;
    EXPECT_EQ(PTRARRAY(10, -3).initial_size, 0);
}

TEST(PtrArray, FirstAllocationTakesInitialSizeThenGrowsByStep)
{
    PTRARRAY a(10, 100);
    char c = 'x';
    a.add(&c);
    EXPECT_EQ(a.capacity, 100);
    // Together with the first add this makes 100 items, which fill the first allocation exactly;
    // the capacity must not move yet.
    for (int i = 1; i < 100; ++i)
        a.add(&c);
    EXPECT_EQ(a.capacity, 100);
    // Item 101 does not fit into 100 slots, so one step of 10 is added: 100 + 10 = 110.
    a.add(&c);
    EXPECT_EQ(a.capacity, 110);
    EXPECT_EQ(a.count, 101);

    // With an initial size of 0 the first allocation falls back to the grow step.
    PTRARRAY b(10, 0);
    b.add(&c);
    EXPECT_EQ(b.capacity, 10);
    EXPECT_EQ(b.items[1], nullptr);  // new slots start null
}

TEST(PtrArray, RemoveKeepsOrderOrMovesTheLastItem)
{
    static char text[] = "abcd";
    PTRARRAY kept, fast;
    for (int i = 0; i < 4; ++i)
    {
        kept.add(&text[i]);
        fast.add(&text[i]);
    }
    g_deleted.clear();
    kept.delete_callback = record_delete;
    // Index 1 holds 'b'. The ordered removal closes the gap and leaves "acd"; the fast one moves
    // the last item 'd' into the gap and leaves "adc".
    EXPECT_TRUE(kept.remove_at(1));
    EXPECT_TRUE(fast.remove_fast(1));
    EXPECT_EQ(letters(kept), "acd");
    EXPECT_EQ(letters(fast), "adc");
    ASSERT_EQ(g_deleted.size(), 1u);
    // The callback sees the index the item had before the removal, here 1.
    EXPECT_EQ(g_deleted[0], std::make_pair(static_cast<void*>(&text[1]), 1));

    g_deleted.clear();
    // Three items are left, so 3 is the first index past the end. A refused index must neither
    // change the array nor reach the callback.
    for (int32_t bad : {-1, 3, 4})
    {
        EXPECT_FALSE(kept.remove_at(bad));
        EXPECT_FALSE(kept.remove_fast(bad));
    }
    EXPECT_TRUE(g_deleted.empty());
    EXPECT_EQ(letters(kept), "acd");
}

TEST(PtrArray, ClearKeepsStorageFreeAllReleasesItAndBothTellTheCallback)
{
    static char text[] = "abc";
    PTRARRAY a(5, 20);
    a.delete_callback = record_delete;
    for (int i = 0; i < 3; ++i)
        a.add(&text[i]);
    g_deleted.clear();
    a.clear();
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(a.capacity, 20);
    ASSERT_EQ(g_deleted.size(), 3u);
    // Items are reported from the first to the last, each with its own index, although the whole
    // array is emptied.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(g_deleted[i], std::make_pair(static_cast<void*>(&text[i]), i));

    for (int i = 0; i < 3; ++i)
        a.add(&text[i]);
    g_deleted.clear();
    // Unlike clearing, this gives up the slots as well, so the pointer becomes null and the
    // capacity 0.
    a.free_all();
    EXPECT_EQ(g_deleted.size(), 3u);
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(a.capacity, 0);
    a.add(&text[0]);
    EXPECT_EQ(a.capacity, 20);  // the first allocation again
}

TEST(PtrArray, SortUsesTheWholeComparatorResult)
{
    // The low 16 bits of 65536 are all zero, so a result cut to 16 bits would call it equal to 0
    // and could leave the two unsorted.
    SALARY s[] = {{1500000}, {250000}, {98000000}, {65536}, {0}, {4200000}};
    PTRARRAY a;
    for (SALARY& x : s)
        a.add(&x);
    a.sort(compare_salaries, 0);
    std::vector<int32_t> got;
    for (int32_t i = 0; i < a.count; ++i)
        got.push_back(static_cast<SALARY*>(a.items[i])->amount);
    EXPECT_EQ(got, (std::vector<int32_t>{0, 65536, 250000, 1500000, 4200000, 98000000}));

    // The number 1 reaches the comparator as its descending flag, which flips the sign and puts
    // the largest amount first.
    a.sort(compare_salaries, 1);
    EXPECT_EQ(static_cast<SALARY*>(a.items[0])->amount, 98000000);
    EXPECT_EQ(static_cast<SALARY*>(a.items[5])->amount, 0);
}

struct KEYED
{
    int32_t key;
    int32_t order;
};

int32_t compare_keys(const void* a, const void* b, int32_t)
{
    const int32_t x = static_cast<const KEYED*>(a)->key;
    const int32_t y = static_cast<const KEYED*>(b)->key;
    // Yields -1, 0 or 1 without a subtraction, so it cannot overflow for any pair of keys.
    return (x > y) - (x < y);
}

// Answers at random, ignoring its items: no order exists, yet the sort must finish
// within the array and keep every item.
uint32_t chaos_state = 12345;
int32_t compare_at_random(const void*, const void*, int32_t)
{
    // The unsigned state wraps by definition and starts from a fixed value, so the sequence can be
    // repeated. The upper bits modulo 3, minus 1, give -1, 0 or 1.
    chaos_state = chaos_state * 1103515245u + 12345u;
    return static_cast<int32_t>((chaos_state >> 16) % 3) - 1;
}

TEST(PtrArray, SortKeepsEqualItemsInTheirOrder)
{
    std::vector<KEYED> items;
    // Keys run from 0 to 4 over 37 items, so each key occurs several times: items 0, 5 and 10 all
    // get key 0. The order field remembers where each item started.
    for (int32_t i = 0; i < 37; ++i)
        items.push_back({(i * 7) % 5, i});
    PTRARRAY a;
    for (KEYED& item : items)
        a.add(&item);
    a.sort(compare_keys, 0);
    for (int32_t i = 1; i < a.count; ++i)
    {
        const auto* before = static_cast<KEYED*>(a.items[i - 1]);
        const auto* after = static_cast<KEYED*>(a.items[i]);
        ASSERT_LE(before->key, after->key);
        if (before->key == after->key)
        {
            EXPECT_LT(before->order, after->order);
        }
    }
}

// The sorted head is the stable sort cut short: the same items in the same order, ties
// in their first order, for heads shorter, equal to and longer than the array; every
// item stays, and sorting the result whole gives the stable sort.
TEST(PtrArray, SortHeadIsTheHeadOfTheStableSort)
{
    for (int32_t n : {0, 1, 5, 37, 400})
        for (int32_t keep : {1, 3, 24, 37, 500})
        {
            std::vector<KEYED> items;
            for (int32_t i = 0; i < n; ++i)
                items.push_back({(i * 7919) % 11, i});
            PTRARRAY sorted;
            PTRARRAY head;
            for (KEYED& item : items)
            {
                sorted.add(&item);
                head.add(&item);
            }
            sorted.sort(compare_keys, 0);
            head.sort_head(compare_keys, 0, keep);
            ASSERT_EQ(head.count, n);
            // Sets of pointers ignore order, so this compares membership alone: the part behind
            // the head may be in any order but must not lose an item.
            EXPECT_EQ(std::set<void*>(head.items, head.items + head.count),
                      std::set<void*>(sorted.items, sorted.items + sorted.count));
            for (int32_t i = 0; i < std::min(n, keep); ++i)
                EXPECT_EQ(head.items[i], sorted.items[i]) << "n " << n << " keep " << keep << " at " << i;
            head.sort(compare_keys, 0);
            for (int32_t i = 0; i < n; ++i)
                EXPECT_EQ(head.items[i], sorted.items[i]) << "sorted whole after the head, n " << n << " at " << i;
        }
}

TEST(PtrArray, SortWithAnInconsistentComparatorKeepsEveryItem)
{
    for (int32_t n : {2, 3, 17, 200, 1000})
    {
        std::vector<KEYED> items(static_cast<size_t>(n));
        PTRARRAY a;
        for (KEYED& item : items)
            a.add(&item);
        a.sort(compare_at_random, 0);
        // A set drops duplicates, so its size reaches n only if no pointer was lost or overwritten
        // by a copy of another.
        std::set<const void*> seen(a.items, a.items + a.count);
        EXPECT_EQ(static_cast<int32_t>(seen.size()), n);
        EXPECT_EQ(a.count, n);
    }
}

TEST(PtrArray, BinarySearchFindsEveryItemAndMissesAbsentKeys)
{
    std::vector<SALARY> s;
    for (int32_t i = 0; i < 50; ++i)
        s.push_back({i * 100000 + 7});
    PTRARRAY a(3, 0);
    // Adding from the largest to the smallest means the expected indexes hold only after the sort
    // has reversed the items.
    for (int32_t i = 49; i >= 0; --i)
        a.add(&s[i]);
    a.sort(compare_salaries, 0);
    for (int32_t i = 0; i < 50; ++i)
    {
        SALARY key{i * 100000 + 7};
        EXPECT_EQ(a.binary_search(&key, compare_salaries, 0), i);
    }
    // -1 lies below every amount, 8 just above the first amount 7, and 4900008 just above the
    // last, 4900007. 65543 is 65536 + 7, so its low 16 bits equal those of the existing amount 7.
    for (int32_t absent : {-1, 8, 65543, 4900008, 2000000000})
    {
        SALARY key{absent};
        EXPECT_EQ(a.binary_search(&key, compare_salaries, 0), -1) << absent;
    }
    PTRARRAY empty;
    SALARY key{7};
    EXPECT_EQ(empty.binary_search(&key, compare_salaries, 0), -1);
}

TEST(PtrArray, ComparatorResultCountsBySign)
{
    int x = 0;
    PTRARRAY a;
    a.add(&x);
    // 65536 and -65535 are unequal results, whatever their low 16 bits say.
    EXPECT_EQ(a.binary_search(&x, return_fixed, 0), 0);
    EXPECT_EQ(a.binary_search(&x, return_fixed, 65536), -1);
    EXPECT_EQ(a.binary_search(&x, return_fixed, -65535), -1);
}

TEST(PtrArray, GetStringGivesTheItemOrASharedEmptyString)
{
    KWEL_STRING first("first");
    PTRARRAY a;
    a.add(&first);
    EXPECT_EQ(&a.get_string(0), &first);
    // An index out of range still has to yield a reference, so one empty string stands in for
    // every miss; below zero and past the end must give the same object.
    KWEL_STRING& none = a.get_string(-1);
    EXPECT_EQ(&a.get_string(1), &none);
    EXPECT_FALSE(none.has_buffer());
    EXPECT_EQ(none.length(), 0);
}
