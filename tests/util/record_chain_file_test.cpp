/*
 * Writes chains of fixed-size records through RECORD_CHAIN_FILE, then checks both what it reads
 * back and the raw bytes on disk. A slot is the 8 record bytes followed by a 4-byte link, which
 * holds the byte offset of the next slot or -1 at the end. The owner of a chain keeps a pair of
 * offsets, first and last; the write calls update the pair and the read calls take it. The fixture
 * starts with an empty pair, both -1, on a path in a temporary folder, and the helpers turn
 * records into strings so that whole chains can be compared.
 */
#include "util/record_chain_file.h"

#include "platform/llist.h"
#include "platform/ptrarray.h"
#include "common/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr int32_t record_size = 8;
// With the link included a slot takes 12 bytes, so the slots in these tests start at 0, 12, 24 and
// 36.
constexpr int32_t slot = record_size + 4;

struct RECORD
{
    char bytes[record_size];
};

// strncpy fills the rest of the record with zeros, but a text of 8 or more characters leaves no
// terminator. That is why the readers below bound their length with strnlen.
RECORD make_record(const char* text)
{
    RECORD r{};
    std::strncpy(r.bytes, text, record_size);
    return r;
}

std::vector<unsigned char> read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// The link is little-endian and starts 8 bytes into the slot: 0c 00 00 00 reads as 12 and ff ff ff
// ff as -1. The bytes must reach at least slot_offset + 12, since the index is not checked.
int32_t link_at(const std::vector<unsigned char>& bytes, int32_t slot_offset)
{
    const size_t p = static_cast<size_t>(slot_offset + record_size);
    // The top byte becomes unsigned before the shift, because a byte such as 0xff moved up 24 bits
    // does not fit in a signed int.
    return static_cast<int32_t>(bytes[p] | (bytes[p + 1] << 8) | (bytes[p + 2] << 16) |
                                (static_cast<uint32_t>(bytes[p + 3]) << 24));
}

std::string record_text_at(const std::vector<unsigned char>& bytes, int32_t slot_offset)
{
    return std::string(reinterpret_cast<const char*>(bytes.data()) + slot_offset,
                       strnlen(reinterpret_cast<const char*>(bytes.data()) + slot_offset, record_size));
}

std::vector<std::string> texts_of(PTRARRAY& array)
{
    std::vector<std::string> out;
    for (int32_t i = 0; i < array.count; ++i)
        out.emplace_back(static_cast<const char*>(array.items[i]), strnlen(static_cast<const char*>(array.items[i]), record_size));
    return out;
}

// Items must come from malloc. The count goes to zero so that nothing walks over the freed
// pointers later.
void free_items(PTRARRAY& array)
{
    for (int32_t i = 0; i < array.count; ++i)
        std::free(array.items[i]);
    array.count = 0;
}

// Returns the records read before a failure too, so a test that cares whether the walk ended well
// must pass ok. The texts are copied out before the records are freed.
std::vector<std::string> read_chain(RECORD_CHAIN_FILE& file, int32_t first, int32_t last, bool* ok = nullptr)
{
    PTRARRAY array;
    const bool read = file.read_chain_into_array(first, last, array);
    if (ok)
        *ok = read;
    std::vector<std::string> out = texts_of(array);
    free_items(array);
    return out;
}

// A null list comes back as an empty vector, so an empty result can also mean that the read
// failed.
std::vector<std::string> read_list(RECORD_CHAIN_FILE& file, int32_t first, int32_t last)
{
    std::vector<std::string> out;
    LLIST* list = file.read_chain_into_list(first, last);
    if (list == nullptr)
        return out;
    // get_next moves on from the cursor, so the walk has to be set to the head first.
    list->cursor = list->head;
    while (void* data = list->get_next())
        out.emplace_back(static_cast<const char*>(data), strnlen(static_cast<const char*>(data), record_size));
    delete list;
    return out;
}

// The copy comes from malloc because free_items and count_and_free release it with std::free.
void* copy_of(const char* text)
{
    RECORD* r = static_cast<RECORD*>(std::malloc(sizeof(RECORD)));
    *r = make_record(text);
    return r;
}

// Global because the delete callback is a plain function with no place for test state; a test sets
// it to 0 before counting.
int g_deleted = 0;
void count_and_free(void* item, int32_t)
{
    ++g_deleted;
    std::free(item);
}

class RecordChainFile : public ::testing::Test
{
  protected:
    // Must stay above file, whose initializer uses this path; members are initialized in the order
    // they are declared.
    std::string path = kwel_test::make_temp_folder("chain") + "/records.dat";
    RECORD_CHAIN_FILE file{path.c_str(), record_size};
    int32_t first = -1;
    int32_t last = -1;

    // Leaves first at 0 and last at 24. A failed ASSERT returns from this helper alone, and the
    // calling test goes on.
    void write_three()
    {
        const RECORD records[3] = {make_record("one"), make_record("two"), make_record("three")};
        ASSERT_TRUE(file.write_records(first, last, records, 3));
    }
};
} // namespace

TEST_F(RecordChainFile, ThreeRecordsReadBackInOrder)
{
    write_three();
    EXPECT_EQ(first, 0);
    // last is the offset where the last slot starts, 24, not the end of the file at 36.
    EXPECT_EQ(last, 2 * slot);
    using V = std::vector<std::string>;
    EXPECT_EQ(read_chain(file, first, last), (V{"one", "two", "three"}));
    EXPECT_EQ(read_list(file, first, last), (V{"one", "two", "three"}));
    const auto bytes = read_file(path);
    ASSERT_EQ(bytes.size(), 3u * slot);
    EXPECT_EQ(link_at(bytes, 0), slot);
    EXPECT_EQ(link_at(bytes, slot), 2 * slot);
    EXPECT_EQ(link_at(bytes, 2 * slot), -1);
}

TEST_F(RecordChainFile, OneMoreRecordAppendsAndLinksTheOldLast)
{
    write_three();
    const RECORD four = make_record("four");
    ASSERT_TRUE(file.write_record(first, last, &four));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 3 * slot);
    const auto bytes = read_file(path);
    ASSERT_EQ(bytes.size(), 4u * slot);
    // Appending rewrites one old link: the slot at 24 changes from -1 to 36, while first stays 0.
    EXPECT_EQ(link_at(bytes, 2 * slot), 3 * slot);
    EXPECT_EQ(link_at(bytes, 3 * slot), -1);
    EXPECT_EQ(read_chain(file, first, last), (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST_F(RecordChainFile, ArrayOverAShorterHandleReusesOldSlots)
{
    write_three();
    // Only the handle is shortened; the slot at 0 still links to 12. The write follows that link,
    // so new1 replaces "two" at 12. Its own link starts as -1, so new2 finds no old slot to reuse
    // and goes to the end at 36. "three" stays in the file at 24, outside the chain.
    last = first; // the owner cut its chain back to one record
    PTRARRAY array;
    array.add(copy_of("new1"));
    array.add(copy_of("new2"));
    ASSERT_TRUE(file.write_array(first, last, array));
    free_items(array);

    const auto bytes = read_file(path);
    ASSERT_EQ(bytes.size(), 4u * slot);
    EXPECT_EQ(record_text_at(bytes, 0), "one");
    EXPECT_EQ(record_text_at(bytes, slot), "new1");
    EXPECT_EQ(link_at(bytes, slot), 3 * slot); // first -1 written, then linked to the new slot
    EXPECT_EQ(record_text_at(bytes, 3 * slot), "new2");
    EXPECT_EQ(link_at(bytes, 3 * slot), -1);
    EXPECT_EQ(last, 3 * slot);
    EXPECT_EQ(read_chain(file, first, last), (std::vector<std::string>{"one", "new1", "new2"}));
}

TEST_F(RecordChainFile, ArrayOverALongerChainEndsItEarly)
{
    write_three();
    last = first;
    PTRARRAY array;
    array.add(copy_of("only"));
    ASSERT_TRUE(file.write_array(first, last, array));
    free_items(array);
    EXPECT_EQ(last, slot);
    const auto bytes = read_file(path);
    // The file does not shrink: the slot at 24 is merely cut off by the -1 now at 12.
    EXPECT_EQ(bytes.size(), 3u * slot);
    EXPECT_EQ(link_at(bytes, slot), -1);
    // No slot starts at 999, so it is the -1 link that ends this walk.
    EXPECT_EQ(read_chain(file, first, 999), (std::vector<std::string>{"one", "only"}));
}

// Slots are handed out at the end of the file whichever chain asks: a1 at 0, b1 at 12, b2 at 24,
// a2 at 36. The link of a1 therefore jumps over both b slots.
TEST_F(RecordChainFile, InterleavedChainsStayApart)
{
    int32_t first_b = -1, last_b = -1;
    PTRARRAY array;
    array.add(copy_of("b1"));
    array.add(copy_of("b2"));
    const RECORD a1 = make_record("a1"), a2 = make_record("a2");
    ASSERT_TRUE(file.write_record(first, last, &a1));
    ASSERT_TRUE(file.write_array(first_b, last_b, array));
    ASSERT_TRUE(file.write_record(first, last, &a2));
    free_items(array);
    EXPECT_EQ(first_b, slot);
    EXPECT_EQ(last_b, 2 * slot);
    EXPECT_EQ(last, 3 * slot);
    EXPECT_EQ(read_chain(file, first, last), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(read_chain(file, first_b, last_b), (std::vector<std::string>{"b1", "b2"}));
}

TEST_F(RecordChainFile, FirstWithoutLastTakesTheArraysFirstItem)
{
    write_three();
    // A handle with a first but no last names a slot that is there to be filled, here the one at
    // 12.
    int32_t partial_first = slot, partial_last = -1;
    PTRARRAY array;
    array.delete_callback = count_and_free;
    array.add(copy_of("p1"));
    array.add(copy_of("p2"));
    g_deleted = 0;
    ASSERT_TRUE(file.write_array(partial_first, partial_last, array));
    EXPECT_EQ(g_deleted, 1);   // the first item left the array through its callback
    ASSERT_EQ(array.count, 1);
    EXPECT_STREQ(static_cast<const char*>(array.items[0]), "p2");
    // p1 went into the slot at first; the old link there (to "three") was reused for p2.
    EXPECT_EQ(partial_last, 2 * slot);
    EXPECT_EQ(read_chain(file, partial_first, partial_last), (std::vector<std::string>{"p1", "p2"}));
    array.free_all();

    // A single record into such a slot keeps the slot's old link.
    int32_t f = 0, l = -1;
    const RECORD r = make_record("solo");
    ASSERT_TRUE(file.write_record(f, l, &r));
    // last now names a slot whose link is still 12, so the link of a chain's last slot need not be
    // -1.
    EXPECT_EQ(l, 0);
    EXPECT_EQ(link_at(read_file(path), 0), slot);
}

TEST_F(RecordChainFile, EmptyHandlesAndMissingFilesReadNothing)
{
    PTRARRAY array;
    array.add(copy_of("keep"));
    EXPECT_TRUE(file.read_chain_into_array(0, -1, array));
    EXPECT_EQ(array.count, 1); // last -1 leaves the array untouched
    EXPECT_EQ(file.read_chain_into_list(0, -1), nullptr);

    // The file does not exist yet.
    free_items(array);
    array.add(copy_of("gone"));
    // The failed read empties the array without freeing the record, so the pointer is kept to free
    // it here.
    void* old = array.items[0];
    EXPECT_FALSE(file.read_chain_into_array(0, 0, array));
    EXPECT_EQ(array.count, 0);
    std::free(old);
    EXPECT_EQ(file.read_chain_into_list(0, 0), nullptr);

    // Nothing is written for an empty array.
    PTRARRAY empty;
    EXPECT_TRUE(file.write_array(first, last, empty));
    EXPECT_EQ(first, -1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(RecordChainFile, CorruptLinksEndTheWalk)
{
    write_three();
    // Loop: the third slot links back to the first, and the handle's last is never met.
    {
        std::FILE* f = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        // The link of the third slot lies at 24 + 8 = 32. The r+b mode changes these bytes in
        // place and keeps the rest of the file.
        std::fseek(f, 2 * slot + record_size, SEEK_SET);
        const unsigned char zero[4] = {0, 0, 0, 0};
        std::fwrite(zero, 1, 4, f);
        std::fclose(f);
    }
    bool ok = true;
    EXPECT_EQ(read_chain(file, first, 999, &ok).size(), 3u);
    EXPECT_FALSE(ok);

    // A link past the end of the file.
    {
        std::FILE* f = std::fopen(path.c_str(), "r+b");
        std::fseek(f, slot + record_size, SEEK_SET);
        // Little-endian 0x10000000, far beyond the 36 bytes of the file.
        const unsigned char far[4] = {0, 0, 0, 0x10};
        std::fwrite(far, 1, 4, f);
        std::fclose(f);
    }
    EXPECT_EQ(read_chain(file, first, 2 * slot, &ok), (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(ok);
    // The array read keeps the records met before the bad link, while the list read gives back
    // nothing at all.
    EXPECT_EQ(file.read_chain_into_list(first, 2 * slot), nullptr);
    // Writing after a corrupt last slot fails and leaves the handle alone.
    int32_t f = 0, l = slot;
    const RECORD r = make_record("x");
    EXPECT_FALSE(file.write_record(f, l, &r));
    EXPECT_EQ(l, slot);

    // A truncated file: the last slot is cut.
    std::filesystem::resize_file(path, slot + 3);
    EXPECT_EQ(read_chain(file, 0, 2 * slot, &ok).size(), 1u);
    EXPECT_FALSE(ok);
}

TEST_F(RecordChainFile, FailedWritesLeaveTheHandle)
{
    // The folder does not exist, so the file cannot be created and both kinds of write must fail
    // with the pair still at -1.
    RECORD_CHAIN_FILE nowhere("/nonexistent_folder_kwel/x.dat", record_size);
    const RECORD r = make_record("r");
    int32_t f = -1, l = -1;
    EXPECT_FALSE(nowhere.write_record(f, l, &r));
    EXPECT_EQ(f, -1);
    EXPECT_EQ(l, -1);
    PTRARRAY array;
    array.add(copy_of("a"));
    EXPECT_FALSE(nowhere.write_array(f, l, array));
    EXPECT_EQ(f, -1);
    free_items(array);
}
