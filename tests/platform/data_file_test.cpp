/*
 * Runs DATA_FILE against real files in a temporary folder and checks the bytes on disk as well as
 * the values read back. The usual path is to open, write fields through the buffer, close with
 * close_data_file, then compare the file or read it through a second DATA_FILE. Closing pushes out
 * what is still buffered, so its result belongs to the save. Positions and sizes leave out the
 * one-byte order marker, which makes a marker file one byte longer on disk than get_size says. The
 * later tests cover write watchers and in-place rewrites, the latter switched on and off by a
 * setting that lives outside any one file.
 */
#include "platform/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"

namespace
{
class DataFileTest : public ::testing::Test
{
  protected:
    // gtest builds a new fixture object for each test, so the helper is called again for every
    // one.
    std::string folder = kwel_test::make_temp_folder("data_file");

    std::string path(const char* name) const { return folder + "/" + name; }

    // Opens the way FOLDER::open_data_file does: the stdio mode of the data-file mode,
    // an update of a missing file creating it.
    static DATA_FILE* open(const std::string& file_path, int32_t mode, int32_t byte_order, bool gzip = false,
                           int32_t buffer_size = -1)
    {
        FILE* stream = std::fopen(file_path.c_str(), get_data_file_stdio_mode(mode));
        // "r+b" does not create a missing file, while "w+b" empties an existing one, so the second
        // may only be tried after the first has failed.
        if (!stream && mode == DATA_FILE_UPDATE)
            stream = std::fopen(file_path.c_str(), "w+b");
        if (!stream)
            return nullptr;
        DATA_FILE* file = new DATA_FILE(buffer_size);
        if (!file->open_stream(stream, mode, byte_order, gzip))
        {
            // The caller gets only nullptr and could not free the object itself.
            delete file;
            return nullptr;
        }
        return file;
    }

    static std::vector<uint8_t> read_bytes(const std::string& file_path)
    {
        std::ifstream in(file_path, std::ios::binary);
        // Stream-buffer iterators keep whitespace bytes, which formatted extraction would skip. A
        // missing file gives an empty vector, just like an empty file.
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    static void write_bytes(const std::string& file_path, const std::vector<uint8_t>& bytes)
    {
        // Opening this way empties an existing file first, and the destructor closes it, so the
        // bytes are in place on return.
        std::ofstream out(file_path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Sees only what has reached the file, not bytes still held in a buffer, which is what the
    // flush tests rely on. A missing file gives -1, distinct from an empty one.
    static off_t disk_size(const std::string& file_path)
    {
        struct stat info;
        return stat(file_path.c_str(), &info) == 0 ? info.st_size : -1;
    }
};

// One record of every field width, as a save writes it.
void write_record(DATA_DEVICE* device)
{
    // The record is 31 bytes: 1 + 2 + 4 + 8 + 8 and a text of 4 + 4. A failed ASSERT leaves only
    // this helper; the calling test goes on.
    ASSERT_TRUE(device->write_byte(0x7F));
    ASSERT_TRUE(device->write_short(0x1234));
    ASSERT_TRUE(device->write_long(0xA1B2C3D4u));
    ASSERT_TRUE(device->write_int64(0x0102030405060708ull));
    ASSERT_TRUE(device->write_double(1.0));
    ASSERT_TRUE(KWEL_STRING("Vorn").put_to_data_device(device));
}

// Must read in the order write_record writes, since the fields carry no tags. The reads come
// first, so a failed one returns before values are compared.
void check_record(DATA_DEVICE* device)
{
    uint8_t byte = 0;
    uint16_t half = 0;
    uint32_t word = 0;
    uint64_t wide = 0;
    double real = 0;
    KWEL_STRING text;
    ASSERT_TRUE(device->read_byte(&byte));
    ASSERT_TRUE(device->read_short(&half));
    ASSERT_TRUE(device->read_long(&word));
    ASSERT_TRUE(device->read_int64(&wide));
    ASSERT_TRUE(device->read_double(&real));
    ASSERT_TRUE(text.get_from_data_device(device));
    EXPECT_EQ(byte, 0x7F);
    EXPECT_EQ(half, 0x1234);
    EXPECT_EQ(word, 0xA1B2C3D4u);
    EXPECT_EQ(wide, 0x0102030405060708ull);
    EXPECT_EQ(real, 1.0);
    EXPECT_STREQ(text.c_str(), "Vorn");
}

// The record above in a marker file written on this machine.
const std::vector<uint8_t> golden_little = {
    0x00,                                           // byte-order marker
    0x7F,                                           // byte
    0x34, 0x12,                                     // short
    0xD4, 0xC3, 0xB2, 0xA1,                         // long
    0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, // int64
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, // double 1.0
    0x04, 0x00, 0x00, 0x00, 'V',  'o',  'r',  'n',  // text
};
// The same record as a byte-swapping writer leaves it.
const std::vector<uint8_t> golden_big = {
    0x01, 0x7F, 0x12, 0x34, 0xA1, 0xB2, 0xC3, 0xD4, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
    0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 'V',  'o',  'r',  'n',
};
} // namespace

TEST_F(DataFileTest, MarkerFileHasGoldenBytesAndRoundTripsByteForByte)
{
    DATA_FILE* file = open(path("record.dat"), DATA_FILE_CREATE, DATA_FILE_MARKER);
    ASSERT_NE(file, nullptr);
    write_record(file);
    // 31, not 32: the marker is not counted.
    EXPECT_EQ(file->get_size(), static_cast<int32_t>(golden_little.size()) - 1);
    // The close writes out the buffer, frees the object and sets the pointer to null, so the file
    // may be compared only after it.
    ASSERT_TRUE(close_data_file(file));
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(read_bytes(path("record.dat")), golden_little);

    // Read it, write it again: the copy is the same file.
    DATA_FILE* in = open(path("record.dat"), DATA_FILE_READ, DATA_FILE_MARKER);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->get_swap(), 0);
    // The open has already consumed the marker; position 0 is the first field.
    EXPECT_EQ(in->get_position(), 0);
    check_record(in);
    uint8_t extra;
    EXPECT_FALSE(in->read_byte(&extra));
    EXPECT_TRUE(in->is_end_of_file());
    // Running off the end while reading does not turn the close into a failure.
    EXPECT_TRUE(close_data_file(in));
}

TEST_F(DataFileTest, SwappedMarkerFileReadsTheSameValues)
{
    write_bytes(path("big.dat"), golden_big);
    DATA_FILE* in = open(path("big.dat"), DATA_FILE_READ, DATA_FILE_MARKER);
    ASSERT_NE(in, nullptr);
    // The marker is 1 here, so the reader turns swapping on by itself.
    EXPECT_EQ(in->get_swap(), 1);
    check_record(in);
    EXPECT_TRUE(close_data_file(in));

    // Without marker mode the marker is the first data byte and the order is the caller's.
    DATA_FILE* raw = open(path("big.dat"), DATA_FILE_READ, 1);
    ASSERT_NE(raw, nullptr);
    uint8_t marker = 0;
    uint32_t five = 0;
    ASSERT_TRUE(raw->read_byte(&marker));
    EXPECT_EQ(marker, 1);
    // All 32 bytes count now, as no marker is set apart.
    EXPECT_EQ(raw->get_size(), static_cast<int32_t>(golden_big.size()));
    close_data_file(raw);

    // After the marker come 00 00 00 05, which is 5 when swapped; read unswapped they would give
    // 0x05000000.
    write_bytes(path("five.dat"), {0x01, 0x00, 0x00, 0x00, 0x05});
    in = open(path("five.dat"), DATA_FILE_READ, DATA_FILE_MARKER);
    ASSERT_NE(in, nullptr);
    ASSERT_TRUE(in->read_long(&five));
    EXPECT_EQ(five, 5u);
    close_data_file(in);
}

TEST_F(DataFileTest, EmptyMarkerFileAndMissingMarker)
{
    DATA_FILE* file = open(path("empty.dat"), DATA_FILE_CREATE, DATA_FILE_MARKER);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(close_data_file(file));
    // The marker is written even though no field ever was, so an empty save can still be opened.
    EXPECT_EQ(read_bytes(path("empty.dat")), std::vector<uint8_t>{0x00});

    DATA_FILE* in = open(path("empty.dat"), DATA_FILE_READ, DATA_FILE_MARKER);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->get_size(), 0);
    EXPECT_EQ(in->get_position(), 0);
    EXPECT_EQ(in->get_swap(), 0);
    int32_t value = 0;
    EXPECT_FALSE(in->read_long(&value));
    close_data_file(in);

    // A zero-byte file has no marker: it is not one of our data files.
    write_bytes(path("zero.dat"), {});
    EXPECT_EQ(open(path("zero.dat"), DATA_FILE_READ, DATA_FILE_MARKER), nullptr);
}

TEST_F(DataFileTest, UpdateModeCreatesOrAppendsAndOverwritesInPlace)
{
    DATA_FILE* file = open(path("update.dat"), DATA_FILE_UPDATE, DATA_FILE_MARKER);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->get_position(), 0);
    EXPECT_EQ(file->get_size(), 0);
    ASSERT_TRUE(file->write_long(1));
    ASSERT_TRUE(file->write_long(2));
    ASSERT_TRUE(close_data_file(file));
    // The marker, then 1 and 2 as four little-endian bytes each.
    EXPECT_EQ(read_bytes(path("update.dat")), (std::vector<uint8_t>{0, 1, 0, 0, 0, 2, 0, 0, 0}));

    file = open(path("update.dat"), DATA_FILE_UPDATE, DATA_FILE_MARKER);
    ASSERT_NE(file, nullptr);
    // Reopening for update starts at the end: 9 bytes on disk less the marker.
    EXPECT_EQ(file->get_position(), 8);
    EXPECT_EQ(file->get_position(), file->get_size());
    ASSERT_TRUE(file->write_long(3));
    // Offset 4 is the second long, since offsets skip the marker; on disk it starts at byte 5. The
    // long just appended at offset 8 must survive this.
    file->set_position(4, false);
    ASSERT_TRUE(file->write_long(0x22));
    // Update mode allows reading what was just written, without closing in between; the seek takes
    // the position back to the first long.
    file->set_position(0, false);
    int32_t first = 0, second = 0, third = 0;
    ASSERT_TRUE(file->read_long(&first));
    ASSERT_TRUE(file->read_long(&second));
    ASSERT_TRUE(file->read_long(&third));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0x22);
    EXPECT_EQ(third, 3);
    ASSERT_TRUE(close_data_file(file));
    EXPECT_EQ(read_bytes(path("update.dat")),
              (std::vector<uint8_t>{0, 1, 0, 0, 0, 0x22, 0, 0, 0, 3, 0, 0, 0}));
}

TEST_F(DataFileTest, FolderOpensAndClosesDataFiles)
{
    FOLDER place;
    ASSERT_TRUE(place.set_from_absolute_path(folder.c_str()));
    DATA_FILE* file = place.open_data_file("through_folder.dat", DATA_FILE_CREATE, DATA_FILE_MARKER);
    ASSERT_NE(file, nullptr);
    write_record(file);
    ASSERT_TRUE(close_data_file(file));
    // Opening through a folder must give the same bytes as opening the stream directly.
    EXPECT_EQ(read_bytes(path("through_folder.dat")), golden_little);

    file = place.open_data_file("through_folder.dat", DATA_FILE_READ, DATA_FILE_MARKER);
    ASSERT_NE(file, nullptr);
    check_record(file);
    EXPECT_TRUE(close_data_file(file));
    // Only an update or a create may bring a file into being; reading a missing one returns null.
    EXPECT_EQ(place.open_data_file("missing.dat", DATA_FILE_READ, DATA_FILE_MARKER), nullptr);
}

TEST_F(DataFileTest, UpdateModeThroughAFolderCreatesAFileThatReadsBack)
{
    FOLDER place;
    ASSERT_TRUE(place.set_from_absolute_path(folder.c_str()));
    DATA_FILE* file = place.open_data_file("new_update.dat", DATA_FILE_UPDATE, DATA_FILE_MARKER);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->write_long(77));
    // The value is read back before any close, so it must be found wherever the write left it, in
    // the buffer or in the file.
    file->set_position(0, false);
    int32_t value = 0;
    EXPECT_TRUE(file->read_long(&value));
    EXPECT_EQ(value, 77);
    EXPECT_TRUE(close_data_file(file));
}

TEST_F(DataFileTest, BufferSizesAreClamped)
{
    // A negative size picks the default of 512 KiB; 100 is raised to the 1 KiB minimum and
    // 100000000 is cut to the 50 MiB maximum.
    EXPECT_EQ(DATA_FILE(-1).get_buffer_size(), 524288);
    EXPECT_EQ(DATA_FILE(100).get_buffer_size(), 1024);
    EXPECT_EQ(DATA_FILE(100000000).get_buffer_size(), 52428800);
}

TEST_F(DataFileTest, WritesThatFillTheBufferFlushFirstAndLargeBlocksBypassIt)
{
    DATA_FILE* file = open(path("buffer.dat"), DATA_FILE_CREATE, DATA_FILE_MARKER, false, 1024);
    ASSERT_NE(file, nullptr);
    std::vector<uint8_t> block(3000);
    // The pattern repeats only every 256 bytes, so a lost or misplaced part would show in the
    // final comparison.
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<uint8_t>(i * 7);
    ASSERT_EQ(file->write(block.data(), 1000), 1000);
    EXPECT_LE(disk_size(path("buffer.dat")), 1); // at most the marker so far
    // 1000 + 24 would fill the buffer exactly: the 1000 go out first.
    ASSERT_EQ(file->write(block.data() + 1000, 24), 24);
    // The marker and the first 1000 bytes are out; the 24 are still waiting in the buffer.
    EXPECT_EQ(disk_size(path("buffer.dat")), 1001);
    // A block of the buffer's size or more goes to the file at once.
    ASSERT_EQ(file->write(block.data() + 1024, 1976), 1976);
    // The waiting 24 bytes had to go out before the large block, or the order in the file would be
    // wrong: 1 + 1000 + 24 + 1976 = 3001.
    EXPECT_EQ(disk_size(path("buffer.dat")), 3001);
    EXPECT_EQ(file->get_position(), 3000);
    ASSERT_TRUE(close_data_file(file));

    std::vector<uint8_t> expected = {0};
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_EQ(read_bytes(path("buffer.dat")), expected);
}

TEST_F(DataFileTest, SeekingBackInsideTheBufferKeepsUnwrittenBytes)
{
    DATA_FILE* file = open(path("seek.dat"), DATA_FILE_CREATE, DATA_FILE_MARKER, false, 1024);
    ASSERT_NE(file, nullptr);
    // Ten longs are 40 bytes, far below the buffer, so all of them are still unwritten when the
    // seek happens.
    for (int32_t i = 0; i < 10; ++i)
        ASSERT_TRUE(file->write_long(static_cast<uint32_t>(i)));
    // Offset 8 is the long with index 2, the one expected to read 99 below.
    file->set_position(8, false);
    ASSERT_TRUE(file->write_long(99));
    // true counts from the end. The end must be the furthest byte written, 40, and not 12, where
    // the patch stopped.
    file->set_position(0, true);
    EXPECT_EQ(file->get_position(), 40);
    EXPECT_EQ(file->get_size(), 40);
    ASSERT_TRUE(file->flush());
    // 40 bytes and the marker: the flush sends the whole buffer, including what lies behind the
    // patch.
    EXPECT_EQ(disk_size(path("seek.dat")), 41);
    ASSERT_TRUE(close_data_file(file));

    DATA_FILE* in = open(path("seek.dat"), DATA_FILE_READ, DATA_FILE_MARKER, false, 1024);
    ASSERT_NE(in, nullptr);
    for (int32_t i = 0; i < 10; ++i)
    {
        int32_t value = -1;
        ASSERT_TRUE(in->read_long(&value));
        EXPECT_EQ(value, i == 2 ? 99 : i);
    }
    close_data_file(in);
}

// Fields that moved only inside the buffer still count in the position, the size and
// the end of the file.
TEST_F(DataFileTest, FieldsInsideTheBufferCountInPositionSizeAndEnd)
{
    DATA_FILE* file = open(path("window.dat"), DATA_FILE_CREATE, DATA_FILE_MARKER);
    ASSERT_NE(file, nullptr);
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_TRUE(file->write_long(static_cast<uint32_t>(i + 1)));
    EXPECT_EQ(file->get_position(), 12);
    EXPECT_EQ(file->get_size(), 12);
    EXPECT_EQ(file->get_bytes_left(), 0);
    file->set_position(4, false);
    // Overwrites the low half of the second long, at offsets 4 and 5. The position moves to 6
    // while the size stays 12, because the write ends before the old end.
    ASSERT_TRUE(file->write_short(0x7777));
    EXPECT_EQ(file->get_position(), 6);
    EXPECT_EQ(file->get_size(), 12);
    ASSERT_TRUE(close_data_file(file));
    EXPECT_EQ(disk_size(path("window.dat")), 13);

    DATA_FILE* in = open(path("window.dat"), DATA_FILE_READ, DATA_FILE_MARKER);
    ASSERT_NE(in, nullptr);
    int32_t first = 0;
    int16_t patched = 0;
    ASSERT_TRUE(in->read_long(&first) && in->read_short(&patched));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(patched, 0x7777);
    EXPECT_EQ(in->get_position(), 6);
    // 12 bytes less the 6 read, though a single buffer fill may already have taken in the whole
    // file.
    EXPECT_EQ(in->get_bytes_left(), 6);
    EXPECT_FALSE(in->is_end_of_file());
    // Skips the upper half of the patched long to reach the third one.
    in->set_position(8, false);
    int32_t last = 0;
    ASSERT_TRUE(in->read_long(&last));
    EXPECT_EQ(last, 3);
    EXPECT_EQ(in->get_bytes_left(), 0);
    // Reading exactly up to the end was fine; only this read beyond it fails and sets the flag.
    EXPECT_FALSE(in->read_long(&last));
    EXPECT_TRUE(in->has_failed());
    close_data_file(in);
}

TEST_F(DataFileTest, ManyBuffersOfFieldsRoundTripThroughASmallBuffer)
{
    // Fields straddle buffer boundaries in both directions.
    DATA_FILE* file = open(path("many.dat"), DATA_FILE_CREATE, DATA_FILE_MARKER, false, 1024);
    ASSERT_NE(file, nullptr);
    for (int32_t i = 0; i < 2000; ++i)
    {
        // Each round is 1 + 4 + 8 = 13 bytes, and 1024 is no multiple of 13, so field boundaries
        // drift against the buffer's. The byte wraps at 256 and is compared with the same cast
        // below.
        ASSERT_TRUE(file->write_byte(static_cast<uint8_t>(i)));
        ASSERT_TRUE(file->write_long(static_cast<uint32_t>(i * 3)));
        // Halves are exact in a double, so the read can be compared for equality.
        ASSERT_TRUE(file->write_double(i * 0.5));
    }
    ASSERT_TRUE(close_data_file(file));
    EXPECT_EQ(disk_size(path("many.dat")), 1 + 2000 * 13);

    DATA_FILE* in = open(path("many.dat"), DATA_FILE_READ, DATA_FILE_MARKER, false, 1024);
    ASSERT_NE(in, nullptr);
    for (int32_t i = 0; i < 2000; ++i)
    {
        uint8_t byte = 0;
        int32_t word = 0;
        double real = 0;
        ASSERT_TRUE(in->read_byte(&byte) && in->read_long(&word) && in->read_double(&real)) << i;
        ASSERT_EQ(byte, static_cast<uint8_t>(i));
        ASSERT_EQ(word, i * 3);
        ASSERT_EQ(real, i * 0.5);
    }
    EXPECT_FALSE(in->has_failed());
    close_data_file(in);
}

TEST_F(DataFileTest, BytesLeftFollowsTheReadAcrossBuffersAndAgreesWithTheSeekingDefault)
{
    DATA_FILE* file = open(path("left.dat"), DATA_FILE_CREATE, DATA_FILE_MARKER, false, 1024);
    ASSERT_NE(file, nullptr);
    // 4000 bytes, nearly four buffers, so the count is checked across several refills.
    for (int32_t i = 0; i < 1000; ++i)
        ASSERT_TRUE(file->write_long(static_cast<uint32_t>(i)));
    EXPECT_EQ(file->get_bytes_left(), 0);
    ASSERT_TRUE(close_data_file(file));

    DATA_FILE* in = open(path("left.dat"), DATA_FILE_READ, DATA_FILE_MARKER, false, 1024);
    ASSERT_NE(in, nullptr);
    for (int32_t i = 0; i < 1000; ++i)
    {
        ASSERT_EQ(in->get_bytes_left(), (1000 - i) * 4) << i;
        // The qualified call runs the base class version on the same file. Both must give the same
        // number, 4000 before the first read and 4 before the last, and neither may move the
        // position, or the next read would get a wrong value.
        ASSERT_EQ(in->DATA_DEVICE::get_bytes_left(), (1000 - i) * 4) << i;
        int32_t word = 0;
        ASSERT_TRUE(in->read_long(&word));
    }
    EXPECT_EQ(in->get_bytes_left(), 0);
    close_data_file(in);
}

TEST_F(DataFileTest, TruncatedFileFailsTheReadWithoutCrashing)
{
    // Drops the last two letters: the text still promises 4 bytes but only "Vo" follows.
    std::vector<uint8_t> cut(golden_little.begin(), golden_little.end() - 2);
    write_bytes(path("cut.dat"), cut);
    DATA_FILE* in = open(path("cut.dat"), DATA_FILE_READ, DATA_FILE_MARKER);
    ASSERT_NE(in, nullptr);
    uint8_t byte;
    uint16_t half;
    uint32_t word;
    uint64_t wide;
    double real;
    // These fields lie before the cut and must still read normally.
    ASSERT_TRUE(in->read_byte(&byte) && in->read_short(&half) && in->read_long(&word) &&
                in->read_int64(&wide) && in->read_double(&real));
    KWEL_STRING text;
    EXPECT_FALSE(text.get_from_data_device(in));
    EXPECT_TRUE(in->has_failed());
    close_data_file(in);
}

TEST_F(DataFileTest, AFullDiskIsReportedAndTheFailureSticks)
{
    // On Linux this device opens normally and refuses writes with a "no space left" error.
    FILE* stream = std::fopen("/dev/full", "wb");
    ASSERT_NE(stream, nullptr);
    DATA_FILE* file = new DATA_FILE(1024);
    ASSERT_TRUE(file->open_stream(stream, DATA_FILE_CREATE, DATA_FILE_MARKER, false));
    bool all_fields_accepted = true;
    // 4000 bytes overrun the 1024-byte buffer several times, so the refusal must surface inside
    // this loop.
    for (int32_t i = 0; i < 1000; ++i)
        all_fields_accepted = file->write_long(static_cast<uint32_t>(i)) && all_fields_accepted;
    // Buffered fields are accepted; the refusal shows when the buffer goes out...
    EXPECT_TRUE(file->has_failed());
    // ...and later successful operations do not hide it.
    EXPECT_TRUE(file->write_byte(1));
    EXPECT_TRUE(file->has_failed());
    // Passes if the flush reports failure or the flag is still set; a successful flush alone must
    // not wipe out the earlier error.
    EXPECT_FALSE(file->flush() && !file->has_failed());
    // A failed close still frees the object and nulls the pointer, so the caller must not delete
    // it again.
    EXPECT_FALSE(close_data_file(file));
    EXPECT_EQ(file, nullptr);
}

TEST_F(DataFileTest, AFullDiskAtCloseIsReported)
{
    // Fewer bytes than one buffer: nothing fails until the close.
    FILE* stream = std::fopen("/dev/full", "wb");
    ASSERT_NE(stream, nullptr);
    // The default buffer is 524288 bytes and the record only 31.
    DATA_FILE* file = new DATA_FILE(-1);
    ASSERT_TRUE(file->open_stream(stream, DATA_FILE_CREATE, DATA_FILE_MARKER, false));
    write_record(file);
    EXPECT_FALSE(file->has_failed());
    // The result of the close is the only sign that this save was lost, which is why callers have
    // to look at it.
    EXPECT_FALSE(close_data_file(file));
}

TEST_F(DataFileTest, AStreamThatRefusesWritesFailsTheSave)
{
    // A stream open only for reading refuses every write, as a file on a read-only
    // place would; a large block goes straight to it and is refused at once.
    write_bytes(path("readonly.dat"), {0});
    FILE* stream = std::fopen(path("readonly.dat").c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    DATA_FILE* file = new DATA_FILE(1024);
    // Update mode makes the DATA_FILE accept writes, so the refusal comes from the stream below.
    // Byte order 0 keeps a marker out of the picture.
    ASSERT_TRUE(file->open_stream(stream, DATA_FILE_UPDATE, 0, false));
    std::vector<uint8_t> block(4096, 0xAB);
    EXPECT_EQ(file->write(block.data(), 4096), 0);
    EXPECT_TRUE(file->has_failed());
    // A small field only enters the buffer and is accepted, even after the refusal.
    EXPECT_TRUE(file->write_long(5));
    EXPECT_FALSE(close_data_file(file));
    EXPECT_EQ(read_bytes(path("readonly.dat")), std::vector<uint8_t>{0});
}

TEST_F(DataFileTest, OpenRefusesBadArgumentsAndClosingNullIsHarmless)
{
    DATA_FILE file;
    EXPECT_FALSE(file.open_stream(nullptr, DATA_FILE_READ, 0, false));
    // 3 is not one of the open modes, so a good stream is refused as well.
    EXPECT_FALSE(file.open_stream(std::fopen(path("x").c_str(), "wb"), 3, 0, false));
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(get_data_file_stdio_mode(3), nullptr);
    EXPECT_STREQ(get_data_file_stdio_mode(DATA_FILE_UPDATE), "r+b");
    // A file that was never opened answers as an empty one: size 0, at its end, and reads that
    // return 0 bytes.
    EXPECT_EQ(file.get_size(), 0);
    EXPECT_TRUE(file.is_end_of_file());
    EXPECT_EQ(file.read(nullptr, 4), 0);
    // A named pointer is needed because the close sets the caller's pointer to null. With nothing
    // to close it returns false.
    DATA_FILE* none = nullptr;
    EXPECT_FALSE(close_data_file(none));
}

TEST_F(DataFileTest, GzipMarkerFileRoundTrips)
{
    DATA_FILE* file = open(path("packed.dat"), DATA_FILE_CREATE, DATA_FILE_MARKER, true);
    ASSERT_NE(file, nullptr);
    for (int i = 0; i < 100; ++i)
        write_record(file);
    ASSERT_TRUE(close_data_file(file));
    std::vector<uint8_t> bytes = read_bytes(path("packed.dat"));
    ASSERT_GE(bytes.size(), 2u);
    // Byte 0 being 0x1F and not the marker shows that the marker goes inside the compressed
    // stream.
    EXPECT_EQ(bytes[0], 0x1F); // gzip magic
    EXPECT_EQ(bytes[1], 0x8B);

    DATA_FILE* in = open(path("packed.dat"), DATA_FILE_READ, DATA_FILE_MARKER, true);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->get_swap(), 0);
    for (int i = 0; i < 100; ++i)
        check_record(in);
    // Position counts unpacked bytes without the marker, 100 * 31 = 3100, whatever the packed size
    // on disk.
    EXPECT_EQ(in->get_position(), 100 * static_cast<int32_t>(golden_little.size() - 1));
    close_data_file(in);
}

TEST_F(DataFileTest, MisuseOfTheOpenModeEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Called inside the death-test statement, so the message hook is replaced only in the child
    // process.
    auto quiet = [] { fatal_error_hooks().show_message = [](const char*, const char*) {}; };
    std::string written = path("misuse.dat");
    // Reading from a file opened for creation is a programming error: the process exits with code
    // 255 and no error is returned to the caller.
    EXPECT_EXIT(
        {
            quiet();
            DATA_FILE* file = open(written, DATA_FILE_CREATE, DATA_FILE_MARKER);
            int32_t value;
            file->read_long(&value);
        },
        ::testing::ExitedWithCode(255), "");
    // A lone marker makes the file valid to open, so the write is what ends the program.
    write_bytes(path("misuse_read.dat"), {0});
    std::string read_only = path("misuse_read.dat");
    EXPECT_EXIT(
        {
            quiet();
            DATA_FILE* file = open(read_only, DATA_FILE_READ, DATA_FILE_MARKER);
            file->write_long(1);
        },
        ::testing::ExitedWithCode(255), "");
}

namespace
{
// What a write watcher was told, laid out by offset; false once a block did not follow
// the one before it.
struct WATCHED_BYTES
{
    std::vector<uint8_t> bytes;
    bool in_order = true;

    // Static, so that it can be passed as a plain callback, with the object handed back through
    // context. Offsets here count from the file's first byte, marker included.
    static void note(void* context, int64_t raw_offset, const uint8_t* data, int32_t length)
    {
        auto* watched = static_cast<WATCHED_BYTES*>(context);
        // The next block must begin where the known bytes end. After a marker and 1000 bytes, the
        // only offset in order is 1001; a block at offset 1 clears the flag for good.
        if (raw_offset != static_cast<int64_t>(watched->bytes.size()))
            watched->in_order = false;
        // Only grows: a block written back over earlier bytes replaces them in place, keeping the
        // copy equal to the file.
        if (watched->bytes.size() < static_cast<size_t>(raw_offset + length))
            watched->bytes.resize(static_cast<size_t>(raw_offset + length));
        std::copy(data, data + length, watched->bytes.begin() + raw_offset);
    }
};
} // namespace

// A save sums each file from what the watcher is told: it must be every byte of the
// file, the marker included, in order, through fields, buffer flushes and blocks that
// bypass the buffer; a write back over flushed bytes must show as out of order.
TEST_F(DataFileTest, WriteWatcherIsToldEveryByteTheFileHolds)
{
    // With a marker, offset 0 is the marker; without one it is the first field. The watcher's copy
    // must match the file in both cases.
    for (int32_t byte_order : {DATA_FILE_MARKER, 0})
    {
        SCOPED_TRACE(byte_order);
        DATA_FILE* file = open(path("watched.dat"), DATA_FILE_CREATE, byte_order, false, 1024);
        ASSERT_NE(file, nullptr);
        WATCHED_BYTES watched;
        // Has to come straight after the open, before the first write.
        ASSERT_TRUE(file->set_write_watcher(&WATCHED_BYTES::note, &watched));
        std::vector<uint8_t> block(2500);
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<uint8_t>(i * 13);
        for (int32_t i = 0; i < 300; ++i)
            write_record(file);
        // 700 bytes fit the buffer; the 2500 that follow exceed it and take the direct route, so
        // both paths must report to the watcher.
        ASSERT_EQ(file->write(block.data(), 700), 700);
        ASSERT_EQ(file->write(block.data(), 2500), 2500);
        write_record(file);
        // Steps back onto the last four letters of the record. They have not gone out yet, so the
        // long replaces them in the buffer and the watcher sees just the final bytes, still in
        // order.
        file->set_position(file->get_position() - 4, false); // still in the buffer
        ASSERT_TRUE(file->write_long(7));
        ASSERT_TRUE(close_data_file(file));
        EXPECT_TRUE(watched.in_order);
        EXPECT_EQ(watched.bytes, read_bytes(path("watched.dat")));
    }

    DATA_FILE* file = open(path("rewritten.dat"), DATA_FILE_CREATE, DATA_FILE_MARKER, false, 1024);
    ASSERT_NE(file, nullptr);
    WATCHED_BYTES watched;
    ASSERT_TRUE(file->set_write_watcher(&WATCHED_BYTES::note, &watched));
    // 1600 bytes exceed the 1024-byte buffer, so the first ones have been reported before the
    // seek.
    for (int32_t i = 0; i < 400; ++i)
        ASSERT_TRUE(file->write_long(static_cast<uint32_t>(i)));
    file->set_position(0, false); // back over bytes already in the file
    ASSERT_TRUE(file->write_long(99));
    ASSERT_TRUE(close_data_file(file));
    // A running sum cannot take back bytes it has already counted, so a user of the watcher must
    // check for this case.
    EXPECT_FALSE(watched.in_order);
}

// A watcher goes only on a file just created: one already written to, one being read
// and a gzip stream are refused.
TEST_F(DataFileTest, WriteWatcherIsRefusedWhereItCouldNotSeeEveryByte)
{
    WATCHED_BYTES watched;
    DATA_FILE* written = open(path("started.dat"), DATA_FILE_CREATE, DATA_FILE_MARKER, false, 1024);
    ASSERT_NE(written, nullptr);
    // One long still sitting in the buffer is enough to count as started.
    ASSERT_TRUE(written->write_long(1));
    EXPECT_FALSE(written->set_write_watcher(&WATCHED_BYTES::note, &watched));
    ASSERT_TRUE(close_data_file(written));

    DATA_FILE* reading = open(path("started.dat"), DATA_FILE_READ, DATA_FILE_MARKER);
    ASSERT_NE(reading, nullptr);
    EXPECT_FALSE(reading->set_write_watcher(&WATCHED_BYTES::note, &watched));
    close_data_file(reading);

    DATA_FILE* packed = open(path("packed.dat"), DATA_FILE_CREATE, DATA_FILE_MARKER, true);
    ASSERT_NE(packed, nullptr);
    EXPECT_FALSE(packed->set_write_watcher(&WATCHED_BYTES::note, &watched));
    ASSERT_TRUE(close_data_file(packed));
    // A refused watcher must not stay attached: neither the later writes nor the closes told it
    // anything.
    EXPECT_TRUE(watched.bytes.empty());
}

namespace
{
// A page written over its former self while in-place rewrites are held: whatever the two
// texts, the file ends up holding exactly the new one, as a fresh write would leave it.
TEST_F(DataFileTest, HeldRewritesLeaveExactlyTheNewBytes)
{
    FOLDER at;
    ASSERT_TRUE(at.set_from_absolute_path(folder.c_str()));
    // Nearly three buffers of 1024, so the cases using that size cross several block boundaries
    // before or after the change.
    const std::string block(3000, 'a');
    // The pairs vary both the place of the first difference and the lengths. A longer old text
    // must be cut, a shorter one extended, and equal stretches before or after a change must come
    // out intact.
    const struct
    {
        const char* what;
        std::string before;
        std::string after;
        int32_t buffer_size; // below the page's length: it reaches the stream in blocks
    } cases[] = {
        {"unchanged", "<html>same</html>", "<html>same</html>", -1},
        {"shorter", "<html>a longer page</html>", "<html>short</html>", -1},
        {"longer", "<html>x</html>", "<html>much longer than before</html>", -1},
        {"changed inside", "<html>1234</html>", "<html>1294</html>", -1},
        {"new prefix of the old", block + "tail", block, 1024},
        {"first block equal, then changed", block + "old end", block + "NEW END!", 1024},
        {"first block changed, then equal", "b" + block, "c" + block, 1024},
        {"emptied", "<html>gone</html>", "", -1},
        {"changed in two places far apart", block + "1" + block + "2" + block,
         block + "3" + block + "4" + block, -1},
        {"changed in its first byte only", "x" + block, "y" + block, -1},
        {"changed in its last byte only", block + "x", block + "y", -1},
        {"longer, its old part changed", "12" + block, "13" + block + "more", -1},
    };
    // From here on, creating an existing file without a marker rewrites it over its old bytes and
    // does not empty it first.
    hold_in_place_rewrites(true);
    for (const auto& c : cases)
    {
        write_bytes(path("page.html"), std::vector<uint8_t>(c.before.begin(), c.before.end()));
        DATA_FILE* file = new DATA_FILE(c.buffer_size);
        ASSERT_TRUE(at.open_data_file_into("page.html", DATA_FILE_CREATE, 0, file)) << c.what;
        // The old page counts for nothing: the new file starts empty as far as the writer can see.
        EXPECT_EQ(file->get_size(), 0) << c.what;
        // In pieces, as a page's parts are written.
        for (size_t from = 0; from < c.after.size(); from += 500)
        {
            // The last piece may be shorter: 3008 bytes go out as six pieces of 500 and one of 8.
            // For the emptied page the loop never runs, so the close alone has to remove the old
            // text.
            const auto part = static_cast<int32_t>(std::min<size_t>(500, c.after.size() - from));
            EXPECT_EQ(file->write(c.after.data() + from, part), part) << c.what;
        }
        EXPECT_TRUE(close_data_file(file)) << c.what;
        EXPECT_EQ(read_bytes(path("page.html")), std::vector<uint8_t>(c.after.begin(), c.after.end())) << c.what;
    }
    // The setting is not tied to a file object, so it must be switched off or later files would be
    // opened under it.
    hold_in_place_rewrites(false);
}

// An unchanged page is not written at all: it keeps its modification time. A data file
// with its marker is written afresh even while held.
TEST_F(DataFileTest, AnUnchangedPageIsLeftAsItWas)
{
    FOLDER at;
    ASSERT_TRUE(at.set_from_absolute_path(folder.c_str()));
    const std::string page = "<html>the same page</html>";
    write_bytes(path("page.html"), std::vector<uint8_t>(page.begin(), page.end()));
    // A full day back, so that any write gives a clearly different time however coarse the file
    // system's clock is.
    const auto old_time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // Must follow write_bytes, which would itself renew the time.
    std::filesystem::last_write_time(path("page.html"), old_time);
    hold_in_place_rewrites(true);
    DATA_FILE* file = at.open_data_file("page.html", DATA_FILE_CREATE, 0);
    ASSERT_NE(file, nullptr);
    file->write(page.data(), static_cast<int32_t>(page.size()));
    EXPECT_TRUE(close_data_file(file));
    EXPECT_EQ(std::filesystem::last_write_time(path("page.html")), old_time);

    // The new contents, a marker and one 9, are a prefix of these bytes, so leftovers of the old
    // file would show as extra nines.
    write_bytes(path("data.dat"), {0, 9, 9, 9});
    DATA_FILE* data = at.open_data_file("data.dat", DATA_FILE_CREATE, DATA_FILE_MARKER);
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->write_byte(9));
    EXPECT_TRUE(close_data_file(data));
    hold_in_place_rewrites(false);
    EXPECT_EQ(read_bytes(path("data.dat")), (std::vector<uint8_t>{0, 9}));

    // Outside the hold a page is written afresh.
    file = at.open_data_file("page.html", DATA_FILE_CREATE, 0);
    ASSERT_NE(file, nullptr);
    file->write(page.data(), static_cast<int32_t>(page.size()));
    EXPECT_TRUE(close_data_file(file));
    // The bytes are the same as before; only the changed time shows that the page was really
    // written.
    EXPECT_NE(std::filesystem::last_write_time(path("page.html")), old_time);
}
} // namespace

namespace
{
// A file rewritten in place goes to its offsets past the stream: a write after a seek
// back (a count filled in once known) and large blocks that bypass the buffer land where
// they would in a file written afresh, over an old file longer, shorter or as long.
TEST_F(DataFileTest, HeldRewritesPutSeekedAndLargeWritesWhereAFreshFileHasThem)
{
    FOLDER at;
    ASSERT_TRUE(at.set_from_absolute_path(folder.c_str()));
    // Gives 700 + 2500 + 5 = 3205 bytes, with COUNT over offsets 10 to 14. The large write pushes
    // the head out of the buffer first, so the later seek goes back over bytes already in the
    // file.
    const auto write_page = [&](DATA_FILE* file)
    {
        const std::string head(700, 'h');
        const std::string large(2500, 'L'); // more than the buffer: straight to the file
        EXPECT_EQ(file->write(head.data(), 700), 700);
        EXPECT_EQ(file->write(large.data(), 2500), 2500);
        file->set_position(10, false);
        EXPECT_EQ(file->write("COUNT", 5), 5);
        // Returns to the end; without this the closing text would land at offset 15, right behind
        // COUNT.
        file->set_position(0, true);
        EXPECT_EQ(file->write("<end>", 5), 5);
    };
    // The reference is written before the hold begins, so it comes from the ordinary path.
    DATA_FILE* fresh = new DATA_FILE(1024);
    ASSERT_TRUE(at.open_data_file_into("fresh.html", DATA_FILE_CREATE, 0, fresh));
    write_page(fresh);
    ASSERT_TRUE(close_data_file(fresh));
    const std::vector<uint8_t> expected = read_bytes(path("fresh.html"));
    ASSERT_EQ(expected.size(), 3205u);

    std::vector<uint8_t> same_length = expected;
    // Offset 3000 lies inside the large block, which runs from 700 to 3199, so the one difference
    // falls in the part that bypasses the buffer.
    same_length[3000] = 'x';
    // In turn: longer than the new page, shorter, equal in length with one byte changed, and
    // identical.
    const std::vector<uint8_t> olds[] = {std::vector<uint8_t>(9000, 'o'), std::vector<uint8_t>(12, 'o'),
                                         same_length, expected};
    hold_in_place_rewrites(true);
    for (const auto& old : olds)
    {
        write_bytes(path("page.html"), old);
        DATA_FILE* file = new DATA_FILE(1024);
        ASSERT_TRUE(at.open_data_file_into("page.html", DATA_FILE_CREATE, 0, file)) << old.size();
        write_page(file);
        EXPECT_TRUE(close_data_file(file)) << old.size();
        EXPECT_EQ(read_bytes(path("page.html")), expected) << old.size();
    }
    hold_in_place_rewrites(false);
}

// A page rewritten in place over a descriptor that refuses writes fails its close and
// the file keeps its old bytes.
TEST_F(DataFileTest, AHeldRewriteThatIsRefusedFailsAndKeepsTheOldPage)
{
    write_bytes(path("page.html"), {'o', 'l', 'd'});
    // Opened for reading only, so the descriptor refuses the rewrite when it is finally attempted.
    FILE* stream = std::fopen(path("page.html").c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    DATA_FILE* file = new DATA_FILE(-1);
    ASSERT_TRUE(file->open_stream(stream, DATA_FILE_CREATE, 0, false));
    // Asks for the in-place rewrite on this one file directly, without the global hold or a
    // folder.
    ASSERT_TRUE(file->rewrite_in_place());
    // Three bytes stay in the default-size buffer, so the write is accepted and the refusal
    // appears only at the close.
    EXPECT_EQ(file->write("new", 3), 3);
    EXPECT_FALSE(close_data_file(file));
    // The new text is as long as the old one, so the contents and not the length prove that
    // nothing was overwritten.
    EXPECT_EQ(read_bytes(path("page.html")), (std::vector<uint8_t>{'o', 'l', 'd'}));
}
} // namespace
