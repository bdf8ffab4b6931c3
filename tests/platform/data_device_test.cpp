/*
 * Crosses a table of field cases with two device kinds and both swap settings, so the same
 * expectations hold for a plain buffer and for MESSAGE. Each case writes one value, compares the
 * raw bytes with a hand-written table, rewinds the device and reads the value back through the
 * same swap setting. A further test strings the fields together to show that they neither overlap
 * nor leave gaps. The failure tests then pin the flag that stays set after a short transfer until
 * it is cleared.
 */
#include "platform/data_device.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "byte_buffer_device.h"
#include "platform/kwel_string.h"
#include "platform/message.h"

using kwel_test::BYTE_BUFFER_DEVICE;

namespace
{
// Every field kind the records use, with its bytes in little-endian order. With the
// swap flag set each multi-byte field must come out reversed.
struct FieldCase
{
    // Not just a label: a name containing "text" makes the byte test reverse only the length
    // prefix, so a numeric case must not use that word.
    const char* name;
    std::function<bool(DATA_DEVICE*)> write;
    std::function<bool(DATA_DEVICE*)> read_back; // reads and checks the value
    // The bytes expected with swap 0; the swapped expectation is derived from these.
    std::vector<uint8_t> native_bytes;
};

// Takes its own copy, so the table entry stays in native order. A short {0x34, 0x12} becomes
// {0x12, 0x34}; a text {05 00 00 00 'M' ...} becomes {00 00 00 05 'M' ...}. A text case needs at
// least its 4 length bytes here.
std::vector<uint8_t> reversed(std::vector<uint8_t> bytes, bool is_text)
{
    // A text field: only its 4-byte length turns round.
    if (is_text)
        std::reverse(bytes.begin(), bytes.begin() + 4);
    else
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

std::vector<FieldCase> field_cases()
{
    return {
        {"byte",
         [](DATA_DEVICE* d) { return d->write_byte(0xA5); },
         [](DATA_DEVICE* d)
         {
             uint8_t v = 0;
             return d->read_byte(&v) && v == 0xA5;
         },
         {0xA5}},
        {"signed byte",
         [](DATA_DEVICE* d) { return d->write_byte(static_cast<uint8_t>(int8_t(-2))); },
         [](DATA_DEVICE* d)
         {
             int8_t v = 0;
             return d->read_byte(&v) && v == -2;
         },
         {0xFE}},
        {"short",
         [](DATA_DEVICE* d) { return d->write_short(0x1234); },
         [](DATA_DEVICE* d)
         {
             uint16_t v = 0;
             return d->read_short(&v) && v == 0x1234;
         },
         {0x34, 0x12}},
        {"signed short",
         [](DATA_DEVICE* d) { return d->write_short(static_cast<uint16_t>(int16_t(-300))); },
         [](DATA_DEVICE* d)
         {
             // -300 is 0xFED4 as 16 bits, hence D4 FE in the table; reading into a signed variable
             // checks that the sign survives.
             int16_t v = 0;
             return d->read_short(&v) && v == -300;
         },
         {0xD4, 0xFE}},
        {"long",
         [](DATA_DEVICE* d) { return d->write_long(0x12345678u); },
         [](DATA_DEVICE* d)
         {
             uint32_t v = 0;
             return d->read_long(&v) && v == 0x12345678u;
         },
         {0x78, 0x56, 0x34, 0x12}},
        {"signed long",
         [](DATA_DEVICE* d) { return d->write_long(static_cast<uint32_t>(INT32_MIN + 1)); },
         [](DATA_DEVICE* d)
         {
             // INT32_MIN + 1 is 0x80000001, so a lost top bit or a wrong byte order changes the
             // value.
             int32_t v = 0;
             return d->read_long(&v) && v == INT32_MIN + 1;
         },
         {0x01, 0x00, 0x00, 0x80}},
        {"int64",
         [](DATA_DEVICE* d) { return d->write_int64(0x0102030405060708ull); },
         [](DATA_DEVICE* d)
         {
             // All eight bytes differ, so swapping the two halves or only the bytes within a half
             // would show.
             uint64_t v = 0;
             return d->read_int64(&v) && v == 0x0102030405060708ull;
         },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"signed int64",
         [](DATA_DEVICE* d) { return d->write_int64(static_cast<uint64_t>(int64_t(-2))); },
         [](DATA_DEVICE* d)
         {
             int64_t v = 0;
             return d->read_int64(&v) && v == -2;
         },
         {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"double",
         [](DATA_DEVICE* d) { return d->write_double(1.0); },
         [](DATA_DEVICE* d)
         {
             double v = 0;
             return d->read_double(&v) && v == 1.0;
         },
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}},
        {"text",
         [](DATA_DEVICE* d) { return KWEL_STRING("Mo\xEFse").put_to_data_device(d); },
         [](DATA_DEVICE* d)
         {
             // The length counts the five bytes of the string without a terminator, and the byte
             // above 0x7F must pass through unchanged.
             KWEL_STRING s;
             return s.get_from_data_device(d) && s.equals("Mo\xEFse");
         },
         {0x05, 0x00, 0x00, 0x00, 'M', 'o', 0xEF, 's', 'e'}},
        {"empty text",
         [](DATA_DEVICE* d) { return KWEL_STRING("").put_to_data_device(d); },
         [](DATA_DEVICE* d)
         {
             // Starts non-empty so that a read which left the string untouched would fail the
             // comparison.
             KWEL_STRING s("x");
             return s.get_from_data_device(d) && s.equals("");
         },
         {0x00, 0x00, 0x00, 0x00}},
    };
}

// The devices under test: a plain buffer and the program's own MESSAGE.
struct DeviceKind
{
    const char* name;
    std::function<std::unique_ptr<DATA_DEVICE>()> make;
    // Casts down without a check, so it must only be given a device made by the same entry's make.
    std::function<std::vector<uint8_t>(DATA_DEVICE*)> bytes_of;
};

std::vector<DeviceKind> device_kinds()
{
    return {
        {"buffer", [] { return std::unique_ptr<DATA_DEVICE>(new BYTE_BUFFER_DEVICE()); },
         [](DATA_DEVICE* d) { return static_cast<BYTE_BUFFER_DEVICE*>(d)->bytes; }},
        {"message", [] { return std::unique_ptr<DATA_DEVICE>(new MESSAGE()); },
         [](DATA_DEVICE* d)
         {
             auto* m = static_cast<MESSAGE*>(d);
             return std::vector<uint8_t>(m->get_data(), m->get_data() + m->get_size());
         }},
    };
}
} // namespace

TEST(DataDeviceFields, EachFieldHasExactBytesInBothOrders)
{
    for (const DeviceKind& kind : device_kinds())
        for (int32_t swap : {0, 1})
            for (const FieldCase& c : field_cases())
            {
                SCOPED_TRACE(std::string(kind.name) + " swap " + std::to_string(swap) + " " + c.name);
                std::unique_ptr<DATA_DEVICE> device = kind.make();
                // Set before the write and left alone, so the write and the read back use the same
                // order.
                device->set_swap(swap);
                ASSERT_TRUE(c.write(device.get()));
                bool is_text = std::strstr(c.name, "text") != nullptr;
                std::vector<uint8_t> expected = swap ? reversed(c.native_bytes, is_text) : c.native_bytes;
                EXPECT_EQ(kind.bytes_of(device.get()), expected);
                // The write left the position behind the field; false counts the offset from the
                // start.
                device->set_position(0, false);
                EXPECT_TRUE(c.read_back(device.get()));
                EXPECT_FALSE(device->has_failed());
            }
}

TEST(DataDeviceFields, AWholeRecordRoundTripsInBothOrders)
{
    for (const DeviceKind& kind : device_kinds())
        for (int32_t swap : {0, 1})
        {
            SCOPED_TRACE(std::string(kind.name) + " swap " + std::to_string(swap));
            std::unique_ptr<DATA_DEVICE> device = kind.make();
            device->set_swap(swap);
            std::vector<FieldCase> cases = field_cases();
            size_t total = 0;
            for (const FieldCase& c : cases)
            {
                ASSERT_TRUE(c.write(device.get()));
                total += c.native_bytes.size();
            }
            // The table adds up to 51 bytes, so a field that wrote padding or moved the position
            // wrongly shows here.
            EXPECT_EQ(static_cast<size_t>(device->get_position()), total);
            device->set_position(0, false);
            // Nothing in the stream marks a field's kind, so the reads must follow the order of
            // the writes.
            for (const FieldCase& c : cases)
                EXPECT_TRUE(c.read_back(device.get())) << c.name;
            uint8_t extra;
            // The record used up all the data, so even one more byte must be refused.
            EXPECT_FALSE(device->read_byte(&extra));
        }
}

// With swapping on, the reversal has to happen on a copy; a caller may go on using the variable it
// has just written.
TEST(DataDeviceFields, WritingLeavesTheCallersValueAlone)
{
    BYTE_BUFFER_DEVICE device;
    device.set_swap(1);
    uint32_t value = 0x11223344;
    device.write_long(value);
    EXPECT_EQ(value, 0x11223344u);
    double real = 2.5;
    device.write_double(real);
    EXPECT_EQ(real, 2.5);
}

TEST(DataDeviceFailure, ATruncatedValueFailsInsteadOfReadingHalf)
{
    // Two bytes are present where a long needs four.
    BYTE_BUFFER_DEVICE device({0x01, 0x02});
    int32_t value = 0;
    EXPECT_FALSE(device.read_long(&value));
    EXPECT_TRUE(device.has_failed());
}

TEST(DataDeviceFailure, TheFailedFlagStaysUntilCleared)
{
    BYTE_BUFFER_DEVICE device;
    int32_t value = 0;
    EXPECT_FALSE(device.read_long(&value)); // end of data
    EXPECT_TRUE(device.has_failed());
    EXPECT_TRUE(device.write_long(5)); // this write itself succeeds...
    EXPECT_TRUE(device.has_failed());  // ...but the earlier failure is not forgotten
    device.clear_failed();
    EXPECT_FALSE(device.has_failed());

    // A device that runs full half-way through a record keeps saying so.
    BYTE_BUFFER_DEVICE full;
    // The first long takes 4 bytes, the second would need 8 and is refused, yet a single byte is
    // accepted afterwards. Only the flag still tells that the record is incomplete.
    full.limit = 6;
    EXPECT_TRUE(full.write_long(1));
    EXPECT_FALSE(full.write_long(2));
    EXPECT_TRUE(full.write_byte(3));
    EXPECT_TRUE(full.has_failed());
}

TEST(DataDeviceFailure, CheckTransferMarksShortBlocks)
{
    BYTE_BUFFER_DEVICE device;
    // Equal counts pass and leave the flag alone; 3 out of 4 returns false and sets it.
    EXPECT_TRUE(device.check_transfer(4, 4));
    EXPECT_FALSE(device.has_failed());
    EXPECT_FALSE(device.check_transfer(3, 4));
    EXPECT_TRUE(device.has_failed());
}
