/*
 * Exercises a MESSAGE, a growable run of bytes with a read and write position, in its three roles:
 * a device for values, a stored form carried by another device, and a hexadecimal text form. Both
 * forms put the message's own swap flag in front of the size and the data, so a decoded message
 * can go on reading its values in the order they were written. bytes_of and message_of translate
 * between messages and plain vectors, which lets the expected contents be spelled out byte by
 * byte. Decoding mostly starts from a message that already holds other bytes, so leftovers would
 * show.
 */
#include "platform/message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "byte_buffer_device.h"

using kwel_test::BYTE_BUFFER_DEVICE;

namespace
{
// Takes the whole data, header included. An empty message can have a null data pointer with size
// 0; adding 0 to it is valid C++, so the result is simply an empty vector.
std::vector<uint8_t> bytes_of(const MESSAGE& message)
{
    return std::vector<uint8_t>(message.get_data(), message.get_data() + message.get_size());
}

// The bytes go in through write, which leaves the position behind the last one, so a test that
// wants to read them has to move the position first.
MESSAGE message_of(std::vector<uint8_t> bytes)
{
    MESSAGE message;
    message.write(bytes.data(), static_cast<int32_t>(bytes.size()));
    return message;
}

// A message with a header, as the network messages use.
class HEADER_MESSAGE : public MESSAGE
{
  public:
    explicit HEADER_MESSAGE(int16_t length) { set_header_length(length); }
};
} // namespace

TEST(MessageDevice, WritesGrowExactlyAndReadsStopAtTheEnd)
{
    MESSAGE message;
    EXPECT_EQ(message.get_position(), 0);
    ASSERT_TRUE(message.write_long(7));
    EXPECT_EQ(message.get_size(), 4);
    EXPECT_EQ(message.get_position(), 4);
    message.set_position(0, false);
    int32_t value = 0;
    ASSERT_TRUE(message.read_long(&value));
    EXPECT_EQ(value, 7);

    // Writing past the end from position 2 grows it to 2 + length.
    message.set_position(2, false);
    ASSERT_TRUE(message.write_long(0x01020304));
    EXPECT_EQ(message.get_size(), 6);

    // A read of 10 bytes at position 1 of a 4-byte message gives 3.
    MESSAGE four = message_of({1, 2, 3, 4});
    four.set_position(1, false);
    uint8_t buffer[10];
    EXPECT_EQ(four.read(buffer, 10), 3);
    EXPECT_EQ(four.read(buffer, 10), 0);

    // Positions are clamped to the data.
    four.set_position(-3, true);
    // With true the move is relative: the reads left the position at 4, and 4 - 3 is 1. The same
    // -3 as an absolute position would be clamped to 0.
    EXPECT_EQ(four.get_position(), 1);
    four.set_position(99, false);
    EXPECT_EQ(four.get_position(), 4);
    four.set_position(-99, false);
    EXPECT_EQ(four.get_position(), 0);
}

TEST(MessageDevice, HeaderBytesComeBeforeDevicePositionZero)
{
    HEADER_MESSAGE message(3);
    ASSERT_TRUE(message.write_short(0xBEEF));
    // The size counts the header and the position does not: 3 header bytes and one short give size
    // 5 but position 2.
    EXPECT_EQ(message.get_size(), 5);
    EXPECT_EQ(message.get_position(), 2);
    EXPECT_EQ(bytes_of(message), (std::vector<uint8_t>{0, 0, 0, 0xEF, 0xBE}));
    message.set_position(0, false);
    uint16_t value = 0;
    ASSERT_TRUE(message.read_short(&value));
    EXPECT_EQ(value, 0xBEEF);
    message.truncate_to_header();
    EXPECT_EQ(message.get_size(), 3);
    EXPECT_EQ(message.get_position(), 0);
}

namespace
{
struct StoredCase
{
    std::vector<uint8_t> data;
    int32_t outer_swap;
    // One byte for the message's swap flag, four for the size, then the data unchanged.
    std::vector<uint8_t> stored;
};
} // namespace

TEST(MessageStoredForm, FlagSizeInOuterOrderThenBytes)
{
    // A size of 2 is stored as 02 00 00 00 when outer_swap is 0 and as 00 00 00 02 when it is 1.
    // The data bytes 01 A0 are the same in both cases, because only the size follows the order of
    // the carrying device.
    const StoredCase cases[] = {
        {{}, 0, {0x00, 0x00, 0x00, 0x00, 0x00}},
        {{0x01, 0xA0}, 0, {0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0xA0}},
        {{0x01, 0xA0}, 1, {0x00, 0x00, 0x00, 0x00, 0x02, 0x01, 0xA0}},
    };
    for (const StoredCase& c : cases)
    {
        MESSAGE message = message_of(c.data);
        BYTE_BUFFER_DEVICE device;
        device.set_swap(c.outer_swap);
        ASSERT_TRUE(message.put_to_data_device(&device));
        EXPECT_EQ(device.bytes, c.stored);

        device.set_position(0, false);
        // Starts with three other bytes, so the empty case also proves that loading replaces the
        // old contents instead of adding to them.
        MESSAGE back = message_of({9, 9, 9});
        ASSERT_TRUE(back.get_from_data_device(&device));
        EXPECT_TRUE(back.equals(message));
        EXPECT_EQ(back.get_position(), 0);
    }
}

TEST(MessageStoredForm, ValuesInsideKeepTheirOwnOrder)
{
    // A message written by a byte-swapping machine is read back the way it was written,
    // whatever the order of the file that carries it.
    MESSAGE inner;
    // Has to come before the write: the flag decides the byte order at the moment a value is
    // written, and is stored along with the bytes.
    inner.set_swap(1);
    ASSERT_TRUE(inner.write_long(0x11223344));
    BYTE_BUFFER_DEVICE file;
    ASSERT_TRUE(inner.put_to_data_device(&file));
    file.set_position(0, false);
    MESSAGE back;
    ASSERT_TRUE(back.get_from_data_device(&file));
    // The flag comes from the stored form, as back was never given one. If it were lost, the long
    // below would come out as 0x44332211.
    EXPECT_EQ(back.get_swap(), 1);
    uint32_t value = 0;
    ASSERT_TRUE(back.read_long(&value));
    EXPECT_EQ(value, 0x11223344u);
}

TEST(MessageStoredForm, CorruptStoredFormsFailWithAnEmptyMessage)
{
    const std::vector<std::vector<uint8_t>> corrupt = {
        {},                                   // no flag
        {0x00, 0x02, 0x00},                   // truncated size
        {0x00, 0xFF, 0xFF, 0xFF, 0xFF},       // negative size
        {0x00, 0x05, 0x00, 0x00, 0x00, 0x01}, // 5 announced, 1 there
        {0x00, 0xF0, 0xFF, 0xFF, 0x7F, 0x01}, // huge size, must not be allocated up front
    };
    for (const auto& bytes : corrupt)
    {
        BYTE_BUFFER_DEVICE device(bytes);
        MESSAGE message = message_of({1, 2, 3});
        EXPECT_FALSE(message.get_from_data_device(&device));
        // Neither the three old bytes nor a partly read new one may remain: the case that
        // announces 5 bytes and supplies 1 also ends at size 0.
        EXPECT_EQ(message.get_size(), 0);
        EXPECT_TRUE(device.has_failed());
    }
}

TEST(MessageTextForm, HexTextNeedsRoomForEveryByteAndTheNul)
{
    MESSAGE message = message_of({0x01, 0xA0});
    char buffer[32];
    // Two bytes need 1 flag digit, 8 size digits and 4 data digits, which is 13 characters, and
    // the NUL makes 14. A buffer of 13 is therefore one short.
    EXPECT_FALSE(message.get_as_string(buffer, 13));
    ASSERT_TRUE(message.get_as_string(buffer, 14));
    EXPECT_STREQ(buffer, "00000000201A0");
    EXPECT_FALSE(message.get_as_string(nullptr, 100));

    MESSAGE empty;
    ASSERT_TRUE(empty.get_as_string(buffer, 10));
    EXPECT_STREQ(buffer, "000000000");
}

namespace
{
struct TextCase
{
    const char* text;
    bool ok;
    std::vector<uint8_t> data;
};
} // namespace

TEST(MessageTextForm, SetFromStringChecksTheTextAgainstTheSize)
{
    const TextCase cases[] = {
        {"00000000201a0", true, {0x01, 0xA0}},
        {"00000000201A0FF", true, {0x01, 0xA0}}, // trailing characters are ignored
        {"00000000201", false, {}},              // too short for its size
        {"0000000000", true, {}},
        {"000000001Z1", true, {0xA1}}, // a bad digit counts as A
        {"080000000", false, {}},      // negative size
        // Sizes whose doubled length overflows 32 bits must not pass the check.
        {"07FFFFFFF00", false, {}},
        {"04000000000", false, {}},
    };
    for (const TextCase& c : cases)
    {
        MESSAGE message = message_of({5, 5});
        EXPECT_EQ(message.set_from_string(c.text), c.ok) << c.text;
        // A text that is long enough to hold a size but is then refused leaves the message empty,
        // so the initial {5, 5} must be gone in the failing cases too.
        EXPECT_EQ(bytes_of(message), c.data) << c.text;
        EXPECT_EQ(message.get_position(), 0);
    }
    // Texts too short to hold a size are refused before the message is touched.
    MESSAGE message = message_of({5});
    // Eight characters are one short of the flag and the eight size digits. Unlike the failures
    // above, this one keeps the old byte.
    EXPECT_FALSE(message.set_from_string("00000000"));
    EXPECT_FALSE(message.set_from_string(nullptr));
    EXPECT_EQ(message.get_size(), 1);
}

TEST(MessageTextForm, TextFormRoundTripsTheSwapFlag)
{
    MESSAGE message = message_of({0x00, 0xFF, 0x7E});
    message.set_swap(1);
    char buffer[64];
    ASSERT_TRUE(message.get_as_string(buffer, sizeof buffer));
    // Flag 1, size 00000003, then two digits for each byte.
    EXPECT_STREQ(buffer, "100000003"
                         "00FF7E");
    MESSAGE back;
    ASSERT_TRUE(back.set_from_string(buffer));
    // Needs its own check, because equals does not compare the flag and would accept a copy that
    // had lost it.
    EXPECT_EQ(back.get_swap(), 1);
    EXPECT_TRUE(back.equals(message));
}

TEST(MessageCompare, EqualityIgnoresSwapAndPosition)
{
    MESSAGE a = message_of({1, 2});
    MESSAGE b = message_of({1, 2});
    b.set_swap(1);
    b.set_position(0, false);
    EXPECT_TRUE(a.equals(b));
    EXPECT_FALSE(a.equals(message_of({1, 3})));
    EXPECT_FALSE(a.equals(MESSAGE()));
    EXPECT_TRUE(MESSAGE().equals(MESSAGE()));

    MESSAGE copy;
    ASSERT_TRUE(copy.assign(b));
    // Assigning carries the swap flag over along with the bytes, even though two messages that
    // differ in it count as equal.
    EXPECT_EQ(copy.get_swap(), 1);
    EXPECT_EQ(bytes_of(copy), (std::vector<uint8_t>{1, 2}));
    copy.assign(MESSAGE());
    EXPECT_EQ(copy.get_size(), 0);
    EXPECT_EQ(copy.get_data(), nullptr);
}
