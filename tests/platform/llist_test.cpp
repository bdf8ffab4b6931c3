/*
 * Checks a doubly linked list that copies the blocks given to it, and a list built on it that
 * stores plain pointers. Walks run on the list's own cursor: a test sets it to the head or tail,
 * and get_next or get_prev returns the data there and moves on until it gives null. The same
 * cursor decides where insert puts a block. Removal reports to an optional callback, which the
 * tests use to record pointers or delete objects.
 */
#include "platform/llist.h"
#include "platform/ptrllist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The chars of a list of one-char blocks, head to tail.
std::string forward(LLIST& list)
{
    std::string s;
    // The walk uses the list's own cursor and leaves it null, so a later insert goes to the tail.
    list.cursor = list.head;
    while (void* d = list.get_next())
        s += *static_cast<char*>(d);
    return s;
}

std::string backward(LLIST& list)
{
    std::string s;
    list.cursor = list.tail;
    while (void* d = list.get_prev())
        s += *static_cast<char*>(d);
    return s;
}

LLIST_NODE* node_holding(LLIST& list, char c)
{
    for (LLIST_NODE* n = list.head; n; n = n->next)
        if (*static_cast<char*>(n->data) == c)
            return n;
    return nullptr;
}

// Shared between tests, and a list destroyed with nodes left reports them here too, so tests clear
// it before they check it.
std::vector<void*> g_told;
void record(void* data, LLIST_NODE*) { g_told.push_back(data); }
} // namespace

TEST(LList, InsertGoesBeforeTheCursorOrAtTheTail)
{
    LLIST list;
    for (char c : std::string("abc"))
        ASSERT_TRUE(list.insert(&c, 1));  // copies: the local goes away
    EXPECT_EQ(forward(list), "abc");
    list.cursor = node_holding(list, 'b');
    char x = 'x';
    list.insert(&x, 1);
    EXPECT_EQ(list.cursor, node_holding(list, 'b'));  // the cursor stays
    // Inserting before the head also has to move list.head to the new node: "axbc" becomes
    // "yaxbc".
    list.cursor = list.head;
    char y = 'y';
    list.insert(&y, 1);
    EXPECT_EQ(*static_cast<char*>(list.head->data), 'y');
    EXPECT_EQ(forward(list), "yaxbc");
    EXPECT_EQ(backward(list), "cbxay");
    EXPECT_EQ(list.count, 5);
    EXPECT_EQ(list.cursor, nullptr);
    EXPECT_EQ(list.get_next(), nullptr);
}

TEST(LList, InsertRefusesSizesOutside16Bits)
{
    LLIST list;
    std::vector<char> big(40000, 'z');
    // The size must fit a signed 16-bit value, so 32767 is the largest. A refused block adds no
    // node, which is why the count ends at 1.
    EXPECT_FALSE(list.insert(big.data(), 40000));
    EXPECT_FALSE(list.insert(big.data(), -1));
    EXPECT_TRUE(list.insert(big.data(), 32767));
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(static_cast<char*>(list.head->data)[32766], 'z');
}

TEST(LList, RemovingTheCursorNodeClearsTheCursorAndTellsTheCallback)
{
    LLIST list;
    for (char c : std::string("abc"))
        list.insert(&c, 1);
    list.delete_callback = record;
    g_told.clear();
    LLIST_NODE* b = node_holding(list, 'b');
    void* b_data = b->data;
    list.cursor = b;
    // remove takes the address of the stored block, so a second call with the same address finds
    // no node and returns false.
    EXPECT_TRUE(list.remove(b_data));
    EXPECT_EQ(list.cursor, nullptr);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(forward(list), "ac");
    EXPECT_EQ(backward(list), "ca");
    EXPECT_EQ(g_told, std::vector<void*>{b_data});
    EXPECT_FALSE(list.remove(b_data));

    list.remove_node(list.tail);
    list.remove_node(list.head);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    EXPECT_EQ(g_told.size(), 3u);
}

TEST(LList, RemovingTheNodeJustWalkedIsSafe)
{
    LLIST list;
    for (char c : std::string("abcde"))
        list.insert(&c, 1);
    list.cursor = list.head;
    LLIST_NODE* node = nullptr;
    // get_next has already moved the cursor past the node it reports, so removing that node does
    // not clear the cursor and the walk goes on.
    while (void* d = list.get_next(&node))
        if (*static_cast<char*>(d) != 'c')
            list.remove_node(node);
    EXPECT_EQ(forward(list), "c");
}

TEST(LList, ClearDropsEverythingButTheCallback)
{
    LLIST list;
    list.delete_callback = record;
    list.clear();
    EXPECT_EQ(list.count, 0);
    for (char c : std::string("ab"))
        list.insert(&c, 1);
    list.cursor = list.head;
    g_told.clear();
    list.clear();
    EXPECT_EQ(g_told.size(), 2u);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    EXPECT_EQ(list.cursor, nullptr);
    EXPECT_EQ(list.delete_callback, record);
    EXPECT_FALSE(list.remove(&list));
}

TEST(PtrLList, WalksGiveTheStoredPointers)
{
    int a = 1, b = 2, c = 3;
    PTRLLIST list;
    list.add(&a);
    list.add(&b);
    list.add(&c);
    std::vector<void*> got;
    list.cursor = list.head;
    while (void* p = list.get_next())
        got.push_back(p);
    EXPECT_EQ(got, (std::vector<void*>{&a, &b, &c}));
    got.clear();
    LLIST& base = list;  // through the base, as screen objects walk their children
    base.cursor = base.tail;
    while (void* p = base.get_prev())
        got.push_back(p);
    EXPECT_EQ(got, (std::vector<void*>{&c, &b, &a}));
}

TEST(PtrLList, RemoveDropsOnlyTheFirstNodeWithThePointer)
{
    int a = 1, b = 2;
    PTRLLIST list;
    list.add(&a);
    list.add(&b);
    list.add(&a);
    list.delete_callback = record;
    g_told.clear();
    EXPECT_TRUE(list.remove(&a));
    EXPECT_EQ(g_told, std::vector<void*>{&a});
    // From a, b, a the first a is gone, which leaves b at the head and the second a at the tail.
    EXPECT_EQ(PTRLLIST::get_pointer(list.head), &b);
    EXPECT_EQ(PTRLLIST::get_pointer(list.tail), &a);
    EXPECT_EQ(list.count, 2);
    int other = 0;
    EXPECT_FALSE(list.remove(&other));
}

TEST(PtrLList, AWalkStopsAtAStoredNull)
{
    int a = 1, c = 3;
    PTRLLIST list;
    list.add(&a);
    list.add(nullptr);
    list.add(&c);
    int seen = 0;
    list.cursor = list.head;
    // The loop cannot tell a stored null from the end of the list, so it never reaches &c.
    while (list.get_next())
        ++seen;
    EXPECT_EQ(seen, 1);
}

namespace
{
int g_deleted_objects = 0;
struct OWNED
{
    ~OWNED() { ++g_deleted_objects; }
};
// The cast back to OWNED is needed for the destructor to run, since the callback receives a plain
// void pointer.
void delete_owned(void* object, LLIST_NODE*) { delete static_cast<OWNED*>(object); }
} // namespace

TEST(PtrLList, DestructionHandsTheCallbackTheStoredObjects)
{
    g_deleted_objects = 0;
    {
        // The inner scope makes the list's destructor run before the count is read.
        PTRLLIST list;
        list.delete_callback = delete_owned;
        list.add(new OWNED);
        list.add(new OWNED);
    }
    // Under the sanitizers, a block pointer handed over instead would be a bad delete.
    EXPECT_EQ(g_deleted_objects, 2);
}
