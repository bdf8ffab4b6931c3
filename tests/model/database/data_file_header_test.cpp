/*
 * Writes data file headers with DATABASE::write_dat_header, checks them byte by byte and reads
 * them back with read_dat_header, whole, damaged and byte-swapped. Most tests take one path:
 * write_file makes a file of header and one record, the test patches the returned bytes,
 * replace_file puts them back and read_header reads the result. Two ways of counting are in use.
 * Offsets into the file's bytes include the marker byte at 0, while get_position() starts after
 * it, so the end of the name is offset 75 but position 74.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "model/database/data_file_header.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace data_file_header_test
{
// Builds the value from single bytes by shifting, so the result does not depend on the byte order
// of the machine running the test: 2A 00 00 00 gives 42. The length is not checked; the caller
// must have four bytes at offset.
int32_t get_int32_at(const std::string& bytes, size_t offset, bool big_endian = false)
{
    uint8_t b[4];
    std::memcpy(b, bytes.data() + offset, 4);
    if (big_endian)
        return static_cast<int32_t>(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]);
    return static_cast<int32_t>(uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0]);
}

// Overwrites four bytes in place, lowest first, so the length and later offsets stay the same:
// 1233 (0x4D1) becomes D1 04 00 00. The unsigned cast gives negative values a defined bit pattern,
// -5 becoming FB FF FF FF.
void put_int32_at(std::string& bytes, size_t offset, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
}

class DataFileHeaderTest : public ::testing::Test
{
  protected:
    // Members are initialised in the order declared, so the test paths are registered before the
    // database is built.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string folder_path = kwel_test::make_temp_folder("header");
    FOLDER folder = kwel_test::folder_at(folder_path);
    DATABASE database{"header.lg"};
    RECORDING_HOOKS hooks;

    void TearDown() override { database_test_paths::remove_database_test_paths(); }

    // A file holding the header and one int32 record 4711.
    std::string write_file(const char* name, int32_t version, int32_t count)
    {
        DATA_FILE* file = folder.open_data_file(name, DATA_FILE_CREATE);
        EXPECT_NE(file, nullptr);
        EXPECT_TRUE(database.write_dat_header(file, name, version, count));
        file->write_long(4711u);
        // The file is closed before its bytes are read back, since records may still sit in the
        // buffer until then.
        EXPECT_TRUE(close_data_file(file));
        return kwel_test::read_file(folder_path + "/" + name);
    }

    void replace_file(const char* name, const std::string& bytes)
    {
        kwel_test::write_file(folder_path + "/" + name, bytes);
    }

    // The 99s are values no test writes, so an output the reader left alone can be told from a
    // real value and from the -1 it sets on failure. A position of -1 means the file did not open.
    struct READ_RESULT
    {
        bool ok = false;
        int32_t version = 99;
        int32_t count = 99;
        int16_t byte_order = 99;
        int32_t position_after = -1;
    };

    // file_name is the file on disk and expected the name its header should carry; they differ
    // only when a test wants a mismatch.
    READ_RESULT read_header(const char* file_name, const char* expected)
    {
        READ_RESULT result;
        DATA_FILE* file = folder.open_data_file(file_name, DATA_FILE_READ);
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return result;
        result.ok =
            database.read_dat_header(file, expected, &result.version, &result.count, &result.byte_order);
        result.position_after = file->get_position();
        close_data_file(file);
        return result;
    }
};

TEST_F(DataFileHeaderTest, LayoutOfAWrittenHeader)
{
    database.world = new WORLD();
    // Day, month and year are all different, so fields written in the wrong order would show.
    database.world->date.set_date(3, 4, 2009);
    const std::string bytes = write_file("players.dat", 7, 42);

    // One marker byte, the header and one int32 record. The 172 are 4 for the magic, 20 for the
    // constants, 50 for the name, 12 for the world date, 24 for the save time, 8 for version and
    // count, 1 for the byte-order code, 49 zeros and 4 for the end marker.
    ASSERT_EQ(bytes.size(), 1u + 172u + 4u);
    EXPECT_EQ(bytes[0], '\0') << "byte-order marker";
    EXPECT_EQ(bytes.substr(1, 4), "VORN");
    const int32_t constants[5] = {9, 2, 13, 50, 3};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(get_int32_at(bytes, 5 + 4 * i), constants[i]);
    // The name field is 50 bytes wide and padded with NULs: 11 letters and 39 zeros here.
    EXPECT_EQ(bytes.substr(25, 50), std::string("players.dat") + std::string(39, '\0'));
    EXPECT_EQ(get_int32_at(bytes, 75), 3);
    EXPECT_EQ(get_int32_at(bytes, 79), 4);
    EXPECT_EQ(get_int32_at(bytes, 83), 2009);
    // The save time is the clock's: only its shape can be checked.
    EXPECT_GE(get_int32_at(bytes, 87), 1);
    EXPECT_LE(get_int32_at(bytes, 87), 31);
    EXPECT_GE(get_int32_at(bytes, 95), 2000);
    EXPECT_EQ(get_int32_at(bytes, 111), 7);
    EXPECT_EQ(get_int32_at(bytes, 115), 42);
    EXPECT_EQ(bytes[119], '\1');
    EXPECT_EQ(bytes.substr(120, 49), std::string(49, '\0'));
    EXPECT_EQ(get_int32_at(bytes, 169), 1234);
    EXPECT_EQ(get_int32_at(bytes, 173), 4711) << "the first record starts at offset 173";
}

TEST_F(DataFileHeaderTest, WorldDateIsZeroWithoutAFullyDatedWorld)
{
    struct CASE
    {
        bool has_world;
        int8_t day, month;
        int16_t year;
    } cases[] = {{false, 0, 0, 0}, {true, 0, 0, 0}, {true, 0, 5, 2010}};
    // The last case has a month and a year but no day, and still all three fields must be zero: a
    // partial date is not written in part.
    for (const CASE& c : cases)
    {
        delete database.world;
        // Cleared after the delete, so the case without a world sees a null pointer and not the
        // freed object.
        database.world = nullptr;
        if (c.has_world)
        {
            database.world = new WORLD();
            database.world->date.set_date(c.day, c.month, c.year);
        }
        const std::string bytes = write_file("teams.dat", 3, 0);
        ASSERT_GE(bytes.size(), 173u);
        EXPECT_EQ(get_int32_at(bytes, 75), 0) << c.has_world << int(c.month);
        EXPECT_EQ(get_int32_at(bytes, 79), 0);
        EXPECT_EQ(get_int32_at(bytes, 83), 0);
    }
}

TEST_F(DataFileHeaderTest, ReadBackGivesVersionCountAndLeavesTheFileAtTheFirstRecord)
{
    write_file("coaches.dat", 5, 12);
    // Opened directly and not through read_header, which closes the file, because the record after
    // the header is read next.
    DATA_FILE* file = folder.open_data_file("coaches.dat", DATA_FILE_READ);
    ASSERT_NE(file, nullptr);
    int32_t version = 1; // the current version of the kind, replaced by the header's
    int32_t count = 0;
    int16_t byte_order = 9;
    EXPECT_TRUE(database.read_dat_header(file, "coaches.dat", &version, &count, &byte_order));
    EXPECT_EQ(version, 5);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(byte_order, 0);
    int32_t record = 0;
    // This gives 4711 only if the header reader consumed exactly the whole header.
    EXPECT_TRUE(file->read_long(&record));
    EXPECT_EQ(record, 4711);
    close_data_file(file);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(DataFileHeaderTest, FileOfAnotherKindFailsAtTheName)
{
    write_file("players.dat", 5, 12);
    READ_RESULT result = read_header("players.dat", "retired.dat");
    EXPECT_FALSE(result.ok);
    // Version and count lie behind the name and are never reached, so both are -1 and not the 5
    // and 12 in the file.
    EXPECT_EQ(result.version, -1);
    EXPECT_EQ(result.count, -1);
    EXPECT_EQ(result.position_after, 4 + 5 * 4 + 50) << "stops right after the name";
    ASSERT_EQ(hooks.errors.size(), 1u);
    // rfind with a start of 0 can match only at the beginning, so this checks that the message
    // starts with the text.
    EXPECT_EQ(hooks.errors[0].rfind("DATABASE::read_dat_header - ", 0), 0u) << hooks.errors[0];
    EXPECT_NE(hooks.errors[0].find("retired.dat"), std::string::npos);
}

TEST_F(DataFileHeaderTest, DamagedEndMarkerFailsButHandsBackVersionAndCount)
{
    std::string bytes = write_file("parks.dat", 6, 30);
    // The end marker is the header's last int32, read after version and count. A caller must
    // therefore go by the return value: the outputs can look right in a header that was refused.
    put_int32_at(bytes, 169, 1233);
    replace_file("parks.dat", bytes);
    READ_RESULT result = read_header("parks.dat", "parks.dat");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.version, 6);
    EXPECT_EQ(result.count, 30);
    EXPECT_EQ(hooks.errors.size(), 1u);
}

TEST_F(DataFileHeaderTest, TruncatedHeaderFailsWithAnError)
{
    const std::string whole = write_file("faces.dat", 2, 1);
    // The cuts fall after the marker byte, inside the constants, right after the name, right after
    // the byte-order code, and one byte short of the full 173.
    for (size_t length : {size_t(1), size_t(10), size_t(75), size_t(120), size_t(172)})
    {
        hooks.errors.clear();
        replace_file("faces.dat", whole.substr(0, length));
        READ_RESULT result = read_header("faces.dat", "faces.dat");
        EXPECT_FALSE(result.ok) << length;
        ASSERT_EQ(hooks.errors.size(), 1u) << length;
        EXPECT_NE(hooks.errors[0].find("DATABASE::read_dat_header - "), std::string::npos);
    }
}

TEST_F(DataFileHeaderTest, NegativeRecordCountOrVersionIsRefused)
{
    // 111 is the version and 115 the count. The file is written anew each time, so only one of
    // them is negative.
    for (size_t offset : {size_t(111), size_t(115)})
    {
        hooks.errors.clear();
        std::string bytes = write_file("offers.dat", 2, 3);
        put_int32_at(bytes, offset, -5);
        replace_file("offers.dat", bytes);
        EXPECT_FALSE(read_header("offers.dat", "offers.dat").ok) << offset;
        EXPECT_EQ(hooks.errors.size(), 1u);
    }
}

TEST_F(DataFileHeaderTest, ByteOrderCodeIsMapped)
{
    struct CASE
    {
        uint8_t code;
        int16_t expected;
    } cases[] = {{1, 0}, {2, 1}, {7, -1}, {0, -1}};
    // Code 1 gives 0, code 2 gives 1 and other values give -1. An unknown code does not fail the
    // header, so the caller has to look at the result.
    for (const CASE& c : cases)
    {
        std::string bytes = write_file("trades.dat", 2, 0);
        bytes[119] = static_cast<char>(c.code);
        replace_file("trades.dat", bytes);
        READ_RESULT result = read_header("trades.dat", "trades.dat");
        EXPECT_TRUE(result.ok) << int(c.code);
        EXPECT_EQ(result.byte_order, c.expected) << int(c.code);
    }
}

TEST_F(DataFileHeaderTest, SwappedFileIsReadWithEveryInt32Swapped)
{
    // A file written on a machine of the other byte order: non-zero marker, every int32
    // big-endian; magic, name and code byte are single bytes and read the same.
    std::string bytes = write_file("names.dat", 0, 0);
    // The first loop turns round the five constants and the second the eleven int32s from the
    // world date to the count. The name between them is text and stays as it is.
    for (size_t offset = 5; offset < 25; offset += 4)
        std::swap(bytes[offset], bytes[offset + 3]), std::swap(bytes[offset + 1], bytes[offset + 2]);
    for (size_t offset = 75; offset < 119; offset += 4)
        std::swap(bytes[offset], bytes[offset + 3]), std::swap(bytes[offset + 1], bytes[offset + 2]);
    bytes[0] = 1;
    // Set after the swapping and directly in big-endian order, high byte first: 01 02 is 1 * 256 +
    // 2 = 258.
    bytes[112] = 0, bytes[111] = 0, bytes[113] = 0, bytes[114] = 9;                          // version 9
    bytes[115] = 0, bytes[116] = 0, bytes[117] = 0x01, bytes[118] = 0x02;                    // count 258
    bytes[169] = 0, bytes[170] = 0, bytes[171] = 0x04, bytes[172] = static_cast<char>(0xD2); // 1234
    replace_file("names.dat", bytes);
    READ_RESULT result = read_header("names.dat", "names.dat");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.version, 9);
    EXPECT_EQ(result.count, 258);
    // The code byte is still 1, so this is 0 as in an unswapped file; the swapping follows the
    // marker byte and not this code.
    EXPECT_EQ(result.byte_order, 0);
}

TEST_F(DataFileHeaderTest, WriterRefusesBadArgumentsWithoutWriting)
{
    DATA_FILE* file = folder.open_data_file("weather.dat", DATA_FILE_CREATE);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(database.write_dat_header(nullptr, "weather.dat", 2, 0));
    EXPECT_FALSE(database.write_dat_header(file, nullptr, 2, 0));
    const std::string fifty(50, 'x');
    EXPECT_FALSE(database.write_dat_header(file, fifty.c_str(), 2, 0)) << "the name field keeps a NUL";
    // None of the refused calls wrote a byte, so the same file can still take a proper header
    // below.
    EXPECT_EQ(file->get_position(), 0);
    const std::string forty_nine(49, 'y');
    EXPECT_TRUE(database.write_dat_header(file, forty_nine.c_str(), 2, 0));
    EXPECT_EQ(file->get_position(), DAT_FILE_HEADER_SIZE);
    EXPECT_TRUE(close_data_file(file));
}

TEST_F(DataFileHeaderTest, WriterFailsOnAFailedDevice)
{
    // A record that fell short earlier in the file must fail the save when the header of
    // the next part is written; so must a device that refuses the header's own bytes.
    DATA_FILE* file = folder.open_data_file("scouting.dat", DATA_FILE_CREATE);
    ASSERT_NE(file, nullptr);
    file->mark_failed();
    EXPECT_FALSE(database.write_dat_header(file, "scouting.dat", 2, 0));
    close_data_file(file);

    // A full disk met while the header's own bytes go out (a small buffer that has to
    // be written through while the header is written).
    FOLDER dev;
    // /dev/full is the Linux device that accepts an open but fails writes as a full disk would.
    ASSERT_TRUE(dev.set_from_absolute_path("/dev"));
    DATA_FILE full(1024);
    ASSERT_TRUE(dev.open_data_file_into("full", DATA_FILE_CREATE, DATA_FILE_MARKER, &full));
    // 1000 bytes fit the 1024-byte buffer, so nothing reaches the device yet. The header's 172
    // bring it to 1172, which forces a write and meets the error inside write_dat_header.
    const std::string record(1000, 'r');
    full.write(record.data(), static_cast<int32_t>(record.size()));
    EXPECT_FALSE(full.has_failed()) << "still buffered";
    EXPECT_FALSE(database.write_dat_header(&full, "scouting.dat", 2, 0));
    full.close();
}

TEST_F(DataFileHeaderTest, ReaderRefusesMissingArguments)
{
    write_file("options.dat", 2, 1);
    DATA_FILE* file = folder.open_data_file("options.dat", DATA_FILE_READ);
    ASSERT_NE(file, nullptr);
    int32_t version = 5, count = 5;
    // Even without a file the outputs are set to -1, so the 5s do not survive as if they had been
    // read.
    EXPECT_FALSE(database.read_dat_header(nullptr, "options.dat", &version, &count, nullptr));
    EXPECT_EQ(version, -1);
    EXPECT_EQ(count, -1);
    EXPECT_FALSE(database.read_dat_header(file, nullptr, &version, &count, nullptr));
    EXPECT_EQ(file->get_position(), 0);
    // The byte-order output may be null. The refusal just before consumed nothing, so the same
    // open file still reads from its start.
    EXPECT_TRUE(database.read_dat_header(file, "options.dat", &version, &count, nullptr));
    EXPECT_EQ(count, 1);
    close_data_file(file);
}
} // namespace data_file_header_test
