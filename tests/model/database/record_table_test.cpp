/*
 * Checks the tables that describe how a struct is stored: write_record_fields and
 * read_record_fields walk a RECORD_FIELD array in order and skip entries outside the given
 * version. SAMPLE covers the kinds of entry, such as narrowed members, padding, strings, version
 * ranges and custom callbacks. PLAIN covers runs of simple members that move as one block,
 * compared with a writer that stores them one by one. The remaining tests cut the input short,
 * fill the device or store bad counts, and expect both a false result and a failed device.
 */
#include "model/database/record_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/test_support.h"
#include "model/database/record_buffer_device.h"
#include "platform/byte_buffer_device.h"
#include "platform/data_file.h"

namespace record_table_test
{
// Each member stands for one way of storing a value, and the table below fixes the order and width
// in the record. The member types alone do not: level is an int32_t here but one byte there.
struct SAMPLE
{
    int32_t id = 0;
    int32_t level = 0; // stored as one byte
    uint16_t rounds[3] = {};
    double scale = 1.0;
    KWEL_STRING name;
    CALENDAR_DATE date;
    int16_t newer = 0;     // version 3 on
    uint8_t dropped = 0;   // versions 1 and 2 only
    uint8_t defaulted = 7; // version 5 on; older files mean 15
    int32_t custom = 0;
};

// Adds the version times 1000 to prove that the callback receives the record's version: 12 read at
// version 5 becomes 5012. On short input it returns false before touching the record.
bool read_custom(DATA_DEVICE* device, void* record, int32_t version)
{
    int32_t value = 0;
    if (!device->read_long(&value))
        return false;
    static_cast<SAMPLE*>(record)->custom = value + version * 1000;
    return true;
}

// Stores the bare value in four bytes whatever the version, so the difference after a round trip
// comes from reading alone.
bool write_custom(DATA_DEVICE* device, const void* record, int32_t)
{
    return device->write_long(static_cast<uint32_t>(static_cast<const SAMPLE*>(record)->custom));
}

// The order of the entries is the order of the bytes. Version bounds are inclusive: (3) means from
// 3 on, (1, 2) means 1 and 2. When a record's version lacks a field, nothing is read for it and
// the member keeps its value, unless the entry has a default function like the one that sets
// defaulted to 15.
constexpr RECORD_FIELD sample_fields[] = {
    record_field<&SAMPLE::id>(),
    record_field<&SAMPLE::level, uint8_t>(),
    record_field<&SAMPLE::rounds>(),
    record_padding<3>("reserved"),
    record_field<&SAMPLE::scale>(),
    record_field<&SAMPLE::name>(),
    record_field<&SAMPLE::date>(),
    record_field<&SAMPLE::newer>(3),
    record_field<&SAMPLE::dropped>(1, 2),
    record_field<&SAMPLE::defaulted>(5, RECORD_VERSION_MAX,
                                      [](void* r) { static_cast<SAMPLE*>(r)->defaulted = 15; }),
    record_custom("custom", read_custom, write_custom),
};

SAMPLE make_sample()
{
    SAMPLE s;
    s.id = 77;
    s.level = 300; // does not fit a byte: stored as 44
    s.rounds[0] = 5;
    s.rounds[1] = 7;
    s.rounds[2] = 65535;
    s.scale = 2.5;
    s.name = "North";
    s.date.set_date(3, 4, 2009);
    s.newer = -9;
    s.dropped = 4;
    s.defaulted = 9;
    s.custom = 12;
    return s;
}

TEST(LeagueRecordTable, RoundTripsByVersion)
{
    struct CASE
    {
        int32_t version;
        // The 42 common bytes plus what the version adds: one for dropped in version 1, two for
        // newer in version 3, and one more for defaulted in version 5.
        int32_t size;
        int16_t newer;
        uint8_t dropped;
        uint8_t defaulted;
    };
    // id 4, level 1, rounds 6, pad 3, scale 8, string 4+5, date 7, custom 4 = 42
    const CASE cases[] = {
        {1, 42 + 1, 0, 4, 15},
        {3, 42 + 2, -9, 0, 15},
        {5, 42 + 2 + 1, -9, 0, 9},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.version);
        SAMPLE source = make_sample();
        kwel_test::BYTE_BUFFER_DEVICE device;
        ASSERT_TRUE(write_record_fields(&device, &source, sample_fields, c.version));
        EXPECT_EQ(static_cast<int32_t>(device.bytes.size()), c.size);
        // Reading starts again at the first byte of what was just written.
        device.position = 0;
        // A newly made target shows the member's own initial value wherever the version stores
        // nothing, for example 0 for newer in version 1.
        SAMPLE target;
        ASSERT_TRUE(read_record_fields(&device, &target, sample_fields, c.version));
        // Reading must use up exactly the bytes written, or the next record in a file would start
        // at the wrong place.
        EXPECT_EQ(device.position, c.size);
        EXPECT_EQ(target.id, 77);
        EXPECT_EQ(target.level, 44);
        EXPECT_EQ(target.rounds[2], 65535);
        EXPECT_EQ(target.scale, 2.5);
        EXPECT_STREQ(target.name.c_str(), "North");
        EXPECT_EQ(target.date.get_year(), 2009);
        EXPECT_EQ(target.newer, c.newer);
        EXPECT_EQ(target.dropped, c.dropped);
        EXPECT_EQ(target.defaulted, c.defaulted);
        EXPECT_EQ(target.custom, 12 + c.version * 1000);
    }
}

TEST(LeagueRecordTable, PaddingIsZeroAndSkipped)
{
    SAMPLE source = make_sample();
    kwel_test::BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(write_record_fields(&device, &source, sample_fields, 1));
    // The id takes bytes 0 to 3, level byte 4 and rounds bytes 5 to 10, so the padding is at 11 to
    // 13.
    EXPECT_EQ(device.bytes[11], 0);
    EXPECT_EQ(device.bytes[12], 0);
    EXPECT_EQ(device.bytes[13], 0);
    device.bytes[12] = 0xFF; // anything there is ignored on reading
    device.position = 0;
    SAMPLE target;
    EXPECT_TRUE(read_record_fields(&device, &target, sample_fields, 1));
    // scale comes straight after the padding, so a wrong skip would spoil it.
    EXPECT_EQ(target.scale, 2.5);
}

TEST(LeagueRecordTable, TruncatedInputFailsAtEveryCut)
{
    SAMPLE source = make_sample();
    kwel_test::BYTE_BUFFER_DEVICE full;
    ASSERT_TRUE(write_record_fields(&full, &source, sample_fields, 5));
    // Runs from an empty device up to one byte short of the full record. The last field needs all
    // of its four bytes, so even the longest cut has to fail.
    for (size_t cut = 0; cut < full.bytes.size(); cut++)
    {
        SCOPED_TRACE(cut);
        kwel_test::BYTE_BUFFER_DEVICE device(
            std::vector<uint8_t>(full.bytes.begin(), full.bytes.begin() + static_cast<long>(cut)));
        SAMPLE target;
        EXPECT_FALSE(read_record_fields(&device, &target, sample_fields, 5));
        EXPECT_TRUE(device.has_failed());
    }
}

TEST(LeagueRecordTable, WriteStopsOnFullDevice)
{
    SAMPLE source = make_sample();
    kwel_test::BYTE_BUFFER_DEVICE device;
    // The entries before scale take 14 bytes and scale would end at 22, so the limit is hit in the
    // middle of the record.
    device.limit = 20;
    EXPECT_FALSE(write_record_fields(&device, &source, sample_fields, 5));
    EXPECT_TRUE(device.has_failed());
}

TEST(LeagueRecordTable, FixedSizeCountsWidths)
{
    // Strings and custom fields have no fixed width and are left out. Version 1 gives 30, which is
    // the full 43 bytes less 9 for the string and 4 for the custom value; version 5 gives 32.
    EXPECT_EQ(get_record_fixed_size(sample_fields, 1), 4 + 1 + 6 + 3 + 8 + 7 + 1);
    EXPECT_EQ(get_record_fixed_size(sample_fields, 5), 4 + 1 + 6 + 3 + 8 + 7 + 2 + 1);
}

// Plain members stored as themselves move in blocks; what reaches the device must be
// what moving them one field at a time gives, in either byte order.
struct PLAIN
{
    int32_t a = 0;
    bool flag = false;
    uint8_t bytes[3] = {};
    int16_t small = 0;
    // In the record this follows small directly, at byte 10. In memory the compiler normally
    // leaves a gap to align the double, so a block cannot be a plain copy of the struct.
    double real = 0;
    int64_t big = 0;
    KWEL_STRING name; // not plain: cuts the block
    int32_t after = 0;
    int16_t late = 0; // version 2 on; older records mean 5
};

// The first six entries can form one block of 26 bytes. The string ends it, and the fields behind
// it have to be picked up again at the right place.
constexpr RECORD_FIELD plain_fields[] = {
    record_field<&PLAIN::a>(),     record_field<&PLAIN::flag>(), record_field<&PLAIN::bytes>(),
    record_field<&PLAIN::small>(), record_field<&PLAIN::real>(), record_field<&PLAIN::big>(),
    record_field<&PLAIN::name>(),  record_field<&PLAIN::after>(),
    record_field<&PLAIN::late>(2, RECORD_VERSION_MAX, [](void* r) { static_cast<PLAIN*>(r)->late = 5; }),
};

PLAIN make_plain()
{
    PLAIN p;
    p.a = -123456;
    p.flag = true;
    p.bytes[0] = 1;
    p.bytes[1] = 200;
    p.bytes[2] = 3;
    p.small = -2;
    p.real = 0.25;
    // All eight bytes differ, so any mistake in the byte order shows. The negative values do the
    // same for the sign, which passes through unsigned writes.
    p.big = 0x0102030405060708LL;
    p.name = "Ann";
    p.after = 99;
    p.late = 77;
    return p;
}

// The reference for the block code: one device call per value, in the order of plain_fields. A
// change to that table has to be made here too, or the comparisons fail.
void write_plain_by_hand(DATA_DEVICE* device, const PLAIN& p, int32_t version)
{
    device->write_long(static_cast<uint32_t>(p.a));
    device->write_byte(p.flag ? 1 : 0);
    for (uint8_t byte : p.bytes)
        device->write_byte(byte);
    device->write_short(static_cast<uint16_t>(p.small));
    device->write_double(p.real);
    device->write_int64(static_cast<uint64_t>(p.big));
    // p is const, so the string is written from a copy.
    KWEL_STRING name = p.name;
    name.put_to_data_device(device);
    device->write_long(static_cast<uint32_t>(p.after));
    if (version >= 2)
        device->write_short(static_cast<uint16_t>(p.late));
}

TEST(LeagueRecordTable, PlainFieldsMoveAsTheyWouldOneByOne)
{
    for (int32_t swap : {0, 1})
        for (int32_t version : {1, 2})
        {
            // The trace reads as two digits: 12 means swapped bytes at version 2.
            SCOPED_TRACE(swap * 10 + version);
            const PLAIN source = make_plain();
            kwel_test::BYTE_BUFFER_DEVICE device({}, swap);
            ASSERT_TRUE(write_record_fields(&device, &source, plain_fields, version));
            kwel_test::BYTE_BUFFER_DEVICE expected({}, swap);
            write_plain_by_hand(&expected, source, version);
            EXPECT_EQ(device.bytes, expected.bytes);

            device.position = 0;
            PLAIN target;
            ASSERT_TRUE(read_record_fields(&device, &target, plain_fields, version));
            EXPECT_EQ(device.position, static_cast<int32_t>(device.bytes.size()));
            EXPECT_EQ(target.a, -123456);
            EXPECT_TRUE(target.flag);
            EXPECT_EQ(target.bytes[1], 200);
            EXPECT_EQ(target.small, -2);
            EXPECT_EQ(target.real, 0.25);
            EXPECT_EQ(target.big, 0x0102030405060708LL);
            EXPECT_STREQ(target.name.c_str(), "Ann");
            EXPECT_EQ(target.after, 99);
            // Version 1 stores nothing for late, so the default function of its entry supplies 5.
            EXPECT_EQ(target.late, version >= 2 ? 77 : 5);
        }
}

// Blocks move straight through a device's window when it lends one (a data file, a
// record buffer of a save): the same bytes and values as through a plain device.
TEST(LeagueRecordTable, PlainFieldsMoveThroughADeviceWindowAsWithoutOne)
{
    const std::string folder = kwel_test::make_temp_folder("record_table");
    const std::string path = folder + "/plain.dat";
    for (int32_t version : {1, 2})
    {
        SCOPED_TRACE(version);
        PLAIN source = make_plain();
        RECORD_BUFFER_DEVICE buffer;
        kwel_test::BYTE_BUFFER_DEVICE expected;
        for (int32_t i = 0; i < 3; ++i)
        {
            // The number and the flag change from record to record, so reading one from the wrong
            // place is noticed. The flag is false only in the middle one.
            source.a = i;
            source.flag = i != 1;
            ASSERT_TRUE(write_record_fields(&buffer, &source, plain_fields, version));
            write_plain_by_hand(&expected, source, version);
        }
        ASSERT_EQ(buffer.get_size(), static_cast<int32_t>(expected.bytes.size()));
        EXPECT_TRUE(std::equal(expected.bytes.begin(), expected.bytes.end(), buffer.get_data()));

        // The file is filled from the buffer's bytes, so one pass covers writing through the
        // buffer and reading through a data file.
        DATA_FILE file;
        ASSERT_TRUE(kwel_test::open_bytes_for_reading(file, path, buffer.get_data(),
                                                     static_cast<size_t>(buffer.get_size())));
        for (int32_t i = 0; i < 3; ++i)
        {
            PLAIN target;
            ASSERT_TRUE(read_record_fields(&file, &target, plain_fields, version));
            EXPECT_EQ(target.a, i);
            EXPECT_EQ(target.flag, i != 1);
            EXPECT_EQ(target.bytes[1], 200);
            EXPECT_EQ(target.small, -2);
            EXPECT_EQ(target.real, 0.25);
            EXPECT_EQ(target.big, 0x0102030405060708LL);
            EXPECT_STREQ(target.name.c_str(), "Ann");
            EXPECT_EQ(target.after, 99);
            EXPECT_EQ(target.late, version >= 2 ? 77 : 5);
        }
        // Three records read must end exactly at the last byte, which shows that the position
        // keeps up with the blocks.
        EXPECT_EQ(file.get_position(), buffer.get_size());
    }
}

TEST(LeagueRecordTable, AnyNonZeroFlagByteReadsTrueAndIsWrittenAsOne)
{
    const PLAIN source = make_plain();
    kwel_test::BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(write_record_fields(&device, &source, plain_fields, 2));
    // Byte 4 is the flag, right after the four bytes of a. A bool in memory may only hold 0 or 1,
    // so a block read has to convert this byte and not copy it.
    device.bytes[4] = 0x80;
    device.position = 0;
    PLAIN target;
    ASSERT_TRUE(read_record_fields(&device, &target, plain_fields, 2));
    EXPECT_TRUE(target.flag);
    kwel_test::BYTE_BUFFER_DEVICE again;
    ASSERT_TRUE(write_record_fields(&again, &target, plain_fields, 2));
    EXPECT_EQ(again.bytes[4], 1);
}

// A short block keeps the values read whole, element by element, and no more.
TEST(LeagueRecordTable, ShortBlockKeepsOnlyTheValuesReadWhole)
{
    const PLAIN source = make_plain();
    kwel_test::BYTE_BUFFER_DEVICE full;
    ASSERT_TRUE(write_record_fields(&full, &source, plain_fields, 2));
    struct CASE
    {
        int32_t cut;
        bool a, flag;
        int32_t bytes_read;
        bool small;
    };
    // The values end at bytes 4, 5, 8 and 10. A cut at 6 therefore keeps a, flag and the first
    // array element, while a cut at 9 has only half of small and must leave it alone.
    const CASE cases[] = {
        {3, false, false, 0, false}, {4, true, false, 0, false}, {6, true, true, 1, false},
        {8, true, true, 3, false},   {9, true, true, 3, false},  {10, true, true, 3, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.cut);
        kwel_test::BYTE_BUFFER_DEVICE device(
            std::vector<uint8_t>(full.bytes.begin(), full.bytes.begin() + c.cut));
        PLAIN target;
        // Both start at 1, a value the record does not hold, so an untouched member can be told
        // from one that was overwritten or zeroed.
        target.a = 1;
        target.small = 1;
        EXPECT_FALSE(read_record_fields(&device, &target, plain_fields, 2));
        EXPECT_TRUE(device.has_failed());
        EXPECT_EQ(target.a, c.a ? -123456 : 1);
        EXPECT_EQ(target.flag, c.flag);
        // The source bytes 1, 200 and 3 are all nonzero, so a 0 means that the element was not
        // read.
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(target.bytes[i], i < c.bytes_read ? source.bytes[i] : 0) << i;
        EXPECT_EQ(target.small, c.small ? -2 : 1);
    }
}

TEST(LeagueRecordTable, CountsAreBoundedByBytesLeftAndMaximum)
{
    struct CASE
    {
        int32_t stored;
        int32_t extra_bytes;
        bool ok;
    };
    // With at least 5 bytes for each entry, 3 entries fit in 15 bytes and 4 would need 20. 100 is
    // the highest count accepted, so 101 fails although 1000 bytes would hold it. Negative counts
    // fail however much follows.
    const CASE cases[] = {
        {0, 0, true},   {3, 15, true},  {4, 15, false}, {-1, 100, false},
        {101, 1000, false}, {100, 500, true}, {INT32_MAX, 0, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.stored);
        kwel_test::BYTE_BUFFER_DEVICE device;
        device.write_long(static_cast<uint32_t>(c.stored));
        // Only the number of bytes behind the count matters, not their content.
        device.bytes.resize(device.bytes.size() + static_cast<size_t>(c.extra_bytes));
        device.position = 0;
        // Starting at -5 shows that the count is written on failure too: it becomes 0, so a caller
        // looping over it does nothing.
        int32_t count = -5;
        EXPECT_EQ(read_record_count(&device, &count, 100, 5), c.ok);
        EXPECT_EQ(count, c.ok ? c.stored : 0);
        EXPECT_EQ(device.has_failed(), !c.ok);
        EXPECT_EQ(device.position, 4); // the position is kept after measuring
    }
}
} // namespace record_table_test
