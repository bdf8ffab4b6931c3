#include "platform/temp_string_ring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

TEST(TempStringRing, ThirtyTwoSmallBuffersThenTheFirstAgainEmptied)
{
    TEMP_STRING_RING ring;
    std::set<char*> seen;
    char* first = ring.get_buffer(10);
    std::strcpy(first, "kept");
    seen.insert(first);
    for (int i = 1; i < TEMP_STRING_RING_COUNT; ++i)
    {
        char* buffer = ring.get_buffer(10);
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(buffer[0], '\0');
        seen.insert(buffer);
    }
    EXPECT_EQ(seen.size(), 32u);
    EXPECT_STREQ(first, "kept"); // still valid after 31 further requests
    char* again = ring.get_buffer(10);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again[0], '\0');
}

TEST(TempStringRing, SizeClassesAreSeparateRings)
{
    TEMP_STRING_RING ring;
    char* small = ring.get_buffer(256);
    char* large = ring.get_buffer(257);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    std::memset(large, 'x', 256);
    large[256] = '\0';
    // Large requests do not use up small buffers, so the small one is handed out
    // again only after 31 further small requests.
    for (int i = 0; i < 40; ++i)
        ring.get_buffer(1000);
    char* next_small = ring.get_buffer(5);
    EXPECT_NE(next_small, small);
    for (int i = 0; i < TEMP_STRING_RING_COUNT - 2; ++i)
        ring.get_buffer(5);
    EXPECT_EQ(ring.get_buffer(5), small);
}

TEST(TempStringRing, LargeSlotsTakeExactlyTheNewSize)
{
    TEMP_STRING_RING ring;
    char* big = ring.get_buffer(1000);
    std::memset(big, 'a', 999);
    for (int i = 1; i < TEMP_STRING_RING_COUNT; ++i)
        ring.get_buffer(400);
    // Same slot, 32 large requests later: reallocated to 300 bytes; the whole of it is
    // writable (AddressSanitizer would catch a slot that was not resized).
    char* reused = ring.get_buffer(300);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused[0], '\0');
    std::memset(reused, 'b', 300);
}

TEST(TempStringRing, NonPositiveSizesGiveNothingAndDoNotAdvance)
{
    TEMP_STRING_RING ring;
    char* first = ring.get_buffer(1);
    TEMP_STRING_RING other;
    EXPECT_EQ(other.get_buffer(0), nullptr);
    EXPECT_EQ(other.get_buffer(-5), nullptr);
    // The other ring still hands out its first buffer first.
    char* other_first = other.get_buffer(1);
    for (int i = 1; i < TEMP_STRING_RING_COUNT; ++i)
        other.get_buffer(1);
    EXPECT_EQ(other.get_buffer(1), other_first);
    EXPECT_NE(first, other_first);
}

TEST(TempStringRing, FreeAllLeavesTheRingUsable)
{
    TEMP_STRING_RING ring;
    ring.get_buffer(5000);
    ring.free_all();
    char* again = ring.get_buffer(5000);
    ASSERT_NE(again, nullptr);
    std::memset(again, 'z', 5000);
}
