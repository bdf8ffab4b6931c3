// Pictures in files: PNG, JPEG, PCX and raw round trips, loading by base name, JPEG
// stretching while decoding, damaged and hostile files, embedded data, strips and
// frame-set parts.
#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "platform/byte_buffer_device.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file_limits.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using kwel_test::BYTE_BUFFER_DEVICE;

// Each test gets its own instance, so the folder and the recorded errors start fresh. `dir` and
// `folder` name the same directory: what write_bytes() puts there through standard streams is
// found by the IMAGE loaders through `folder`, and what IMAGE saves there can be read back raw
// with read_bytes().
class ImageFilesTest : public ::testing::Test
{
  protected:
    std::string dir;
    FOLDER folder;
    // Error texts reported while a test runs pile up in `hooks.errors`. Tests that load several
    // bad files clear the list before each load, so that errors[0] belongs to the file at hand.
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        // The name must be stored before `folder` is set from it. A failed ASSERT in SetUp() makes
        // GoogleTest skip the test body, so no test runs without a working folder.
        dir = kwel_test::make_temp_folder("image_files");
        ASSERT_TRUE(folder.set_from_absolute_path(dir.c_str()));
    }

    std::string path(const std::string& name) const { return dir + "/" + name; }

    // A file that cannot be opened gives an empty vector, the same as a file of zero bytes. Tests
    // that expect content therefore check the size or look for a known part of it.
    std::vector<uint8_t> read_bytes(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    void write_bytes(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        // Truncation matters when a name is used again: a longer old file would otherwise leave
        // its tail behind the new bytes. The stream closes on return, so the data is written out
        // before a loader opens the file.
        std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // True only if the file was opened, the encoder succeeded and the file closed without trouble.
    // The quality is narrowed to 8 bits, so 101 reaches save_jpeg() as 101, but 256 would arrive
    // as 0.
    bool save_jpeg_file(IMAGE& image, const char* name, int quality, bool progressive = false)
    {
        DATA_FILE* file = folder.open_data_file(name, DATA_FILE_CREATE, 0);
        if (!file)
            return false;
        const bool ok = image.save_jpeg(file, static_cast<uint8_t>(quality), progressive);
        // The close comes first in the condition on purpose: with `ok` in front, a failed save
        // would short-circuit and leave the file open.
        return close_data_file(file) && ok;
    }
};

// A picture whose every pixel differs, with a spread of alphas.
void fill_test_pattern(IMAGE& image, bool opaque)
{
    for (int y = 0; y < image.get_height(); ++y)
        for (int x = 0; x < image.get_width(); ++x)
        {
            // The factors 37 and 91 scatter the alphas over 0 to 255: pixel (0,0) gets 0, (1,0)
            // gets 37 and (4,2) gets (148 + 182) % 256 = 74. Formats that store no alpha need
            // `opaque`, or the comparison after loading could not hold.
            const uint32_t alpha = opaque ? 255u : static_cast<uint32_t>((x * 37 + y * 91) % 256);
            image.get_row(static_cast<int16_t>(y))[x] =
                make_colour(alpha, static_cast<uint32_t>(x * 40 + 7), static_cast<uint32_t>(y * 50 + 3),
                            static_cast<uint32_t>((x + y) * 20));
        }
}

void expect_same_pixels(const IMAGE& a, const IMAGE& b)
{
    // The sizes are compared first so that the loops never read outside `b`. A failed ASSERT
    // leaves only this helper, at the first differing pixel; the calling test is marked as failed
    // but goes on.
    ASSERT_EQ(a.get_width(), b.get_width());
    ASSERT_EQ(a.get_height(), b.get_height());
    for (int y = 0; y < a.get_height(); ++y)
        for (int x = 0; x < a.get_width(); ++x)
            ASSERT_EQ(a.get_row(static_cast<int16_t>(y))[x], b.get_row(static_cast<int16_t>(y))[x])
                << "at " << x << "," << y;
}

COLOUR pixel(const IMAGE& image, int x, int y) { return image.get_row(static_cast<int16_t>(y))[x]; }

// Writes a PNG of any colour type with libpng itself, so the reader meets files that
// other programs make.
struct PNG_SPEC
{
    // Bit depth counts bits per channel, not per pixel, as in the PNG header: an RGB picture of
    // depth 16 takes 6 bytes per pixel.
    int width, height, colour_type, bit_depth;
    // Packed bytes as PNG stores them, one vector per picture row. libpng gets only a pointer to a
    // row and cannot check its length, so a row must hold at least the bytes that width, colour
    // type and depth call for.
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_color> palette;
    // One alpha per palette entry, in palette order. It is handed to libpng as a table only, so it
    // suits palette pictures and no other colour type.
    std::vector<png_byte> transparency;
};

// Returns false if the file cannot be created or libpng reports an error. The caller must supply
// as many rows as `height` says.
bool write_png_with_libpng(const std::string& file_name, const PNG_SPEC& spec)
{
    FILE* f = std::fopen(file_name.c_str(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where setjmp() then returns non-zero.
    // The branch releases the write structures and the file, which the normal path does at its
    // end.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width), static_cast<png_uint_32>(spec.height),
                 spec.bit_depth, spec.colour_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency have to be set before png_write_info(), because that call writes
    // them out ahead of the picture data. Empty vectors mean the chunk is left out altogether.
    if (!spec.palette.empty())
        png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
    if (!spec.transparency.empty())
        png_set_tRNS(png, info, spec.transparency.data(), static_cast<int>(spec.transparency.size()), nullptr);
    png_write_info(png, info);
    for (const auto& row : spec.rows)
        png_write_row(png, row.data());
    // Finishes the compressed data and writes the closing IEND chunk; without it the file would
    // count as cut off.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

void put_be32(std::vector<uint8_t>& out, uint32_t v)
{
    // PNG stores its numbers with the most significant byte first, whatever the machine: 30000
    // (0x7530) becomes 00 00 75 30.
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// Appends one complete PNG chunk: length, four-letter type, data, checksum. That makes 12 bytes
// plus the data, so an empty IEND takes exactly 12, a figure the tests use when they cut files.
// `type` must have at least four characters.
void put_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    // The length counts the data alone, while the checksum covers type and data together; hence
    // the separate `body`.
    put_be32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put_be32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// A PNG whose header claims the given size (with correct checksums) and whose data is
// a few bytes: a reader that trusts the header allocates before it notices.
std::vector<uint8_t> png_claiming_size(uint32_t width, uint32_t height)
{
    // The eight signature bytes that open a PNG file; without them a reader would take the file
    // for another format and never get to the header.
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put_be32(ihdr, width);
    put_be32(ihdr, height);
    // The rest of the PNG header: 8 bits per channel, colour type 6 (RGB with alpha), then the
    // standard compression and filter methods and no interlacing. These are valid values, so only
    // the size can be the reason for a refusal.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    put_chunk(out, "IHDR", ihdr);
    // The whole result is 61 bytes: 8 of signature, 25 of header chunk, 16 here and 12 for IEND.
    // Claiming 4000 x 4000 pixels thus sets 16 million against 4 bytes of data.
    put_chunk(out, "IDAT", {0x78, 0x9C, 0x03, 0x00});
    put_chunk(out, "IEND", {});
    return out;
}

// A PNG of one pixel whose text chunk claims `length` bytes and holds a few.
std::vector<uint8_t> png_with_text_claiming(uint32_t length)
{
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put_be32(ihdr, 1);
    put_be32(ihdr, 1);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    put_chunk(out, "IHDR", ihdr);
    // Written by hand because put_chunk() would store the true length. The file ends soon after
    // the text, with neither picture data nor an end chunk, so a reader that believes the length
    // runs out of input.
    put_be32(out, length);
    for (char ch : std::string("tEXtComment"))
        out.push_back(static_cast<uint8_t>(ch));
    out.insert(out.end(), {0, 'h', 'i', '!', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    return out;
}

// The frame header of a JPEG made to claim another size (its data stays as it was).
std::vector<uint8_t> jpeg_claiming_size(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height)
{
    // Finds the first start-of-frame marker, FF C0 for baseline or FF C2 for progressive. After
    // its two bytes come two of length and one of precision, so the height lies at i + 5 and the
    // width at i + 7, high byte first. The loop bound keeps i + 8 inside the vector; with no
    // marker the bytes come back unchanged.
    for (size_t i = 0; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2))
        {
            jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<uint8_t>(height);
            jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<uint8_t>(width);
            break;
        }
    return jpeg;
}

// Peak memory of the process so far, in bytes.
int64_t get_peak_memory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes. The value is a high-water mark that does not
    // fall when memory is freed, so the difference of two readings shows how far the peak rose in
    // between.
    return static_cast<int64_t>(usage.ru_maxrss) * 1024;
}

// A minimal 8-bit PCX: header, run-length data as given, marker 12 and a palette whose
// entry i is (i, 2i, 3i) except for the entries set.
std::vector<uint8_t> make_pcx(int16_t x_max, int16_t y_max, int16_t bytes_per_line, const std::vector<uint8_t>& data,
                              const std::vector<std::pair<int, COLOUR>>& palette_entries, uint8_t marker = 12)
{
    // The first 128 bytes are the header. Whatever is not set below stays 0, including the left
    // and top edges, so the picture is x_max + 1 by y_max + 1 pixels: x_max 2 and y_max 1 give 3 x
    // 2.
    std::vector<uint8_t> out(128, 0);
    out[0] = 10;
    out[1] = 5;
    out[2] = 1;
    out[3] = 8;
    // Two-byte fields are stored low byte first. A negative value goes in as its two's complement,
    // which lets a test ask for an impossible right edge such as -5 (FB FF).
    out[8] = static_cast<uint8_t>(x_max);
    out[9] = static_cast<uint8_t>(x_max >> 8);
    out[10] = static_cast<uint8_t>(y_max);
    out[11] = static_cast<uint8_t>(y_max >> 8);
    out[65] = 1;
    out[66] = static_cast<uint8_t>(bytes_per_line);
    out[67] = static_cast<uint8_t>(bytes_per_line >> 8);
    out.insert(out.end(), data.begin(), data.end());
    // The marker stands directly before the 768 palette bytes, 769 bytes from the end of the file.
    // Another value here makes the file one without a 256-colour palette.
    out.push_back(marker);
    std::vector<uint8_t> palette(768);
    for (int i = 0; i < 256; ++i)
    {
        palette[i * 3] = static_cast<uint8_t>(i);
        // Green and blue wrap at 256: entry 9 is (9, 18, 27), but entry 200 is (200, 144, 88).
        palette[i * 3 + 1] = static_cast<uint8_t>(2 * i);
        palette[i * 3 + 2] = static_cast<uint8_t>(3 * i);
    }
    // Overrides single entries after the defaults are in place. An index has to be 0 to 255, and
    // the alpha of the colour is dropped, since the palette has three bytes per entry.
    for (const auto& [index, colour] : palette_entries)
    {
        palette[index * 3] = get_red(colour);
        palette[index * 3 + 1] = get_green(colour);
        palette[index * 3 + 2] = get_blue(colour);
    }
    out.insert(out.end(), palette.begin(), palette.end());
    return out;
}
} // namespace

TEST(ImageFilesLimits, SizesFromFileHeadersAreCheckedBeforeAnyAllocation)
{
    struct CASE
    {
        // 64-bit so that values such as -1, 32768 and 40000 reach the check as they are, and are
        // not first narrowed to a size that looks valid.
        int64_t w, h;
        bool sane;
    };
    // Two limits are probed from both sides. A side may be 1 to 32767. The pixel count may be
    // 16,000,000 (4000 x 4000) but not 16,004,000 (4000 x 4001); likewise 32767 x 488 = 15,990,296
    // passes and 32767 x 489 = 16,023,063 does not.
    const CASE cases[] = {{1, 1, true},          {32767, 2, true},    {4000, 4000, true},  {0, 10, false},
                          {10, 0, false},        {-1, 10, false},     {32768, 1, false},   {1, 40000, false},
                          {30000, 30000, false}, {4000, 4001, false}, {32767, 488, true},  {32767, 489, false}};
    for (const CASE& c : cases)
        EXPECT_EQ(is_image_file_size_sane(c.w, c.h), c.sane) << c.w << " x " << c.h;

    // The budget is a setting; 0 or less restores the default.
    EXPECT_EQ(get_image_pixel_budget(), DEFAULT_IMAGE_PIXEL_BUDGET);
    // The budget itself is still allowed: 10 x 10 is exactly 100 pixels and passes, 11 x 10 is 110
    // and fails.
    set_image_pixel_budget(100);
    EXPECT_TRUE(is_image_file_size_sane(10, 10));
    EXPECT_FALSE(is_image_file_size_sane(11, 10));
    // Also needed as clean-up: a budget of 100 pixels would otherwise carry over to later tests in
    // the same process.
    set_image_pixel_budget(0);
    EXPECT_EQ(get_image_pixel_budget(), DEFAULT_IMAGE_PIXEL_BUDGET);
}

TEST_F(ImageFilesTest, PngRoundTripKeepsEveryPixelAndAlpha)
{
    IMAGE original(5, 3); // odd width: the stored rows have a spare pixel
    fill_test_pattern(original, false);
    // Two extremes on top of the pattern, a fully clear black and an almost clear white. Both have
    // to come back bit for bit, so neither alpha nor the colour beneath it may be altered on the
    // way.
    original.get_row(0)[0] = 0x00000000u;
    original.get_row(0)[1] = 0x01FFFFFFu;
    ASSERT_TRUE(original.save_png_file(&folder, "pattern.png"));
    IMAGE loaded;
    ASSERT_TRUE(loaded.load_png_file(&folder, "pattern.png"));
    expect_same_pixels(original, loaded);
    // The two text chunks are in the file.
    const std::vector<uint8_t> bytes = read_bytes("pattern.png");
    // A plain search in the file works because PNG stores the keywords of text chunks
    // uncompressed.
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("Author"), std::string::npos);
    EXPECT_NE(text.find("Website"), std::string::npos);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(ImageFilesTest, PngOfEveryColourTypeBecomesThirtyTwoBitPixels)
{
    struct CASE
    {
        const char* name;
        PNG_SPEC spec;
        std::vector<COLOUR> expected;
    };
    // Expected colours are 0xAARRGGBB. The 1-bit row 0x40 is 01 in its top two bits, so black then
    // white. Grey 100 with alpha 50 is 0x64 under 0x32. 16-bit channels come down to 8 bits, 80 80
    // to 80. Palette row {1, 0} picks the second entry first. A transparency of 0 clears the alpha
    // but keeps the red underneath.
    const std::vector<CASE> cases = {
        {"grey", {2, 1, PNG_COLOR_TYPE_GRAY, 8, {{0, 200}}, {}, {}}, {0xFF000000u, 0xFFC8C8C8u}},
        {"grey1", {2, 1, PNG_COLOR_TYPE_GRAY, 1, {{0x40}}, {}, {}}, {0xFF000000u, 0xFFFFFFFFu}},
        {"grey_alpha", {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{100, 50}}, {}, {}}, {0x32646464u}},
        {"rgb", {1, 1, PNG_COLOR_TYPE_RGB, 8, {{10, 20, 30}}, {}, {}}, {0xFF0A141Eu}},
        {"rgb16", {1, 1, PNG_COLOR_TYPE_RGB, 16, {{0xFF, 0xFF, 0x80, 0x80, 0, 0}}, {}, {}}, {0xFFFF8000u}},
        {"palette", {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {{1, 0}}, {{255, 0, 0}, {0, 255, 0}}, {}},
         {0xFF00FF00u, 0xFFFF0000u}},
        {"palette_trns", {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {{0, 1}}, {{255, 0, 0}, {0, 0, 255}}, {0, 128}},
         {0x00FF0000u, 0x800000FFu}},
    };
    for (const CASE& c : cases)
    {
        const std::string name = std::string(c.name) + ".png";
        // A failure here means the test file could not be made, which says nothing about the
        // loader; ASSERT keeps the two apart.
        ASSERT_TRUE(write_png_with_libpng(path(name), c.spec)) << c.name;
        IMAGE loaded;
        ASSERT_TRUE(loaded.load_png_file(&folder, name.c_str())) << c.name;
        ASSERT_EQ(loaded.get_width(), c.spec.width) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(pixel(loaded, static_cast<int>(i), 0), c.expected[i]) << c.name << " pixel " << i;
    }
}

TEST_F(ImageFilesTest, JpegRoundTripStaysWithinTolerance)
{
    // 17 rows are two 8-pixel JPEG blocks and one row more, so the partly filled block at the
    // bottom edge is covered too. The gradients are gentle (red up to 230, green up to 192)
    // because JPEG reproduces hard edges less exactly.
    IMAGE original(24, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 24; ++x)
            original.get_row(static_cast<int16_t>(y))[x] =
                make_colour(255, static_cast<uint32_t>(x * 10), static_cast<uint32_t>(y * 12), 128);
    for (bool progressive : {false, true})
    {
        ASSERT_TRUE(save_jpeg_file(original, "smooth.jpg", 95, progressive));
        IMAGE loaded;
        ASSERT_TRUE(loaded.load_jpeg_file(&folder, "smooth.jpg"));
        ASSERT_EQ(loaded.get_width(), 24);
        ASSERT_EQ(loaded.get_height(), 17);
        // Largest difference in a single channel over the whole picture. Collecting it gives one
        // message per encoding instead of one per pixel.
        int worst = 0;
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 24; ++x)
            {
                const COLOUR a = pixel(original, x, y), b = pixel(loaded, x, y);
                // JPEG carries no alpha, so the loader has to make the pixels opaque itself.
                EXPECT_EQ(get_alpha(b), 255);
                worst = std::max({worst, std::abs(get_red(a) - get_red(b)), std::abs(get_green(a) - get_green(b)),
                                  std::abs(get_blue(a) - get_blue(b))});
            }
        EXPECT_LE(worst, 10) << (progressive ? "progressive" : "baseline");
    }
}

TEST_F(ImageFilesTest, JpegQualityAbove100WritesNothing)
{
    IMAGE image(4, 4);
    fill_test_pattern(image, true);
    EXPECT_FALSE(save_jpeg_file(image, "q101.jpg", 101));
    // Holds both for a missing file and for one that was created but left empty, since
    // save_jpeg_file() opens the file before the encoder sees the quality.
    EXPECT_TRUE(read_bytes("q101.jpg").empty());
    EXPECT_TRUE(save_jpeg_file(image, "q100.jpg", 100));
    EXPECT_FALSE(read_bytes("q100.jpg").empty());
}

TEST_F(ImageFilesTest, JpegIsStretchedNearestNeighbourWhileDecoding)
{
    IMAGE original(4, 2);
    fill_test_pattern(original, true);
    ASSERT_TRUE(save_jpeg_file(original, "small.jpg", 100));
    // The stretched picture is compared with the same file decoded at its own size, not with
    // `original`. JPEG loss is then the same on both sides and the pixels can be required to match
    // exactly.
    IMAGE natural, stretched;
    ASSERT_TRUE(natural.load_jpeg_file(&folder, "small.jpg"));
    ASSERT_TRUE(stretched.load_jpeg_file(&folder, "small.jpg", 8, 4));
    ASSERT_EQ(stretched.get_width(), 8);
    ASSERT_EQ(stretched.get_height(), 4);
    // Source column k lands on 7k/3 (0, 2, 4, 7) and covers the columns up to the next
    // one; source rows land on 0 and 3, so target rows 0 to 2 repeat source row 0.
    const int source_column[8] = {0, 0, 1, 1, 2, 2, 2, 3};
    const int source_row[4] = {0, 0, 0, 1};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(pixel(stretched, x, y), pixel(natural, source_column[x], source_row[y])) << x << "," << y;

    // Shrinking keeps the first source row and column that land on a target one.
    IMAGE shrunk;
    // With 2 target columns, source column k lands on k / 3: 0, 0, 0, 1. Target column 0 therefore
    // keeps source column 0, and column 1 can come only from column 3. Both source rows land on
    // row 0, and the first one stays.
    ASSERT_TRUE(shrunk.load_jpeg_file(&folder, "small.jpg", 2, 1));
    EXPECT_EQ(pixel(shrunk, 0, 0), pixel(natural, 0, 0));
    EXPECT_EQ(pixel(shrunk, 1, 0), pixel(natural, 3, 0));
}

TEST_F(ImageFilesTest, JpegOnePixelHighIsRepeatedDownEveryRow)
{
    // A single source row is a special case: placing row k by k / (rows - 1), as for taller
    // pictures, would divide by zero.
    IMAGE original(3, 1);
    fill_test_pattern(original, true);
    ASSERT_TRUE(save_jpeg_file(original, "line.jpg", 100));
    IMAGE natural, stretched;
    ASSERT_TRUE(natural.load_jpeg_file(&folder, "line.jpg"));
    ASSERT_TRUE(stretched.load_jpeg_file(&folder, "line.jpg", 6, 3));
    const int source_column[6] = {0, 0, 1, 1, 1, 2}; // 5k/2: 0, 2, 5
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(pixel(stretched, x, y), pixel(natural, source_column[x], 0)) << x << "," << y;
}

TEST_F(ImageFilesTest, PcxRoundTripKeepsColoursAndTheKeyColourIsTransparent)
{
    // 70 colours: indices from 64 up are written behind a run byte of one.
    IMAGE original(10, 7);
    // Red is y * 10 + x, which runs from 0 to 69 without repeating, so every pixel needs a palette
    // entry of its own.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 10; ++x)
            original.get_row(static_cast<int16_t>(y))[x] =
                make_colour(255, static_cast<uint32_t>(y * 10 + x), static_cast<uint32_t>(x * 20), 77);
    original.get_row(2)[3] = make_colour(255, 139, 154, 37); // the transparent key
    original.get_row(2)[4] = make_colour(255, 139, 154, 38); // one step off: opaque
    DATA_FILE* file = folder.open_data_file("round.pcx", DATA_FILE_CREATE, 0);
    ASSERT_NE(file, nullptr);
    // EXPECT rather than ASSERT, so that the file is still closed when saving fails.
    EXPECT_TRUE(original.save_pcx(file));
    ASSERT_TRUE(close_data_file(file));

    IMAGE loaded;
    ASSERT_TRUE(loaded.load_pcx_file(&folder, "round.pcx"));
    ASSERT_EQ(loaded.get_width(), 10);
    ASSERT_EQ(loaded.get_height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 10; ++x)
        {
            // Only the alpha of the key colour goes to 0; its red, green and blue survive. The
            // neighbour with blue 38 takes the other branch and must stay opaque, so the key is
            // matched exactly.
            if (y == 2 && x == 3)
                EXPECT_EQ(pixel(loaded, x, y), make_colour(0, 139, 154, 37));
            else
                EXPECT_EQ(pixel(loaded, x, y), pixel(original, x, y)) << x << "," << y;
        }
}

TEST_F(ImageFilesTest, PcxRunGoesOnFromOneRowToTheNext)
{
    // 3 x 2, 4 bytes per line: a run of 5 of index 9 covers row 0 (3 pixels and the
    // padding byte) and the first pixel of row 1.
    const std::vector<uint8_t> data = {0xC5, 9, 7, 8, 0};
    // In 0xC5 the two top bits mark a run and the low six give its length, 5. The bytes 7, 8 and 0
    // stand for themselves, the last as padding of row 1. That makes 5 + 3 = 8 bytes, two lines of
    // 4. A decoder that dropped the run at the end of a row would read row 1 wrongly.
    write_bytes("run.pcx", make_pcx(2, 1, 4, data, {}));
    IMAGE loaded;
    ASSERT_TRUE(loaded.load_pcx_file(&folder, "run.pcx"));
    const COLOUR nine = make_colour(255, 9, 18, 27);
    EXPECT_EQ(pixel(loaded, 0, 0), nine);
    EXPECT_EQ(pixel(loaded, 2, 0), nine);
    EXPECT_EQ(pixel(loaded, 0, 1), nine);
    EXPECT_EQ(pixel(loaded, 1, 1), make_colour(255, 7, 14, 21));
    EXPECT_EQ(pixel(loaded, 2, 1), make_colour(255, 8, 16, 24));
}

TEST_F(ImageFilesTest, RawFileRoundTripAndByteSwappedFiles)
{
    IMAGE original(3, 2);
    fill_test_pattern(original, false);
    // Opened with DATA_FILE_MARKER, unlike the JPEG and PCX files: a raw file begins with a byte
    // that tells the byte order of what follows.
    DATA_FILE* file = folder.open_data_file("pic.raw", DATA_FILE_CREATE, DATA_FILE_MARKER);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(original.put_to_data_device(file));
    ASSERT_TRUE(close_data_file(file));
    const std::vector<uint8_t> bytes = read_bytes("pic.raw");
    // One marker byte; 15 bytes of record header, namely ten letters, a version byte and two
    // 16-bit sizes; then 3 x 2 pixels of 4 bytes. The width is therefore at offset 12 and the
    // pixels start at 16.
    ASSERT_EQ(bytes.size(), 1u + 15u + 24u);
    EXPECT_EQ(bytes[0], 0); // marker: written in this machine's order
    EXPECT_EQ(bytes[12], 3); // width, little-endian
    EXPECT_EQ(bytes[13], 0);

    IMAGE loaded;
    ASSERT_TRUE(loaded.load_file(&folder, "pic")); // found as pic.raw after seven misses
    expect_same_pixels(original, loaded);

    // The same record written by a machine of the other byte order: marker 1 and every
    // field reversed.
    std::vector<uint8_t> swapped = {1};
    // Copies the letters and the version unchanged, since single bytes have no byte order. Only
    // the two sizes and the pixels have to be turned round.
    swapped.insert(swapped.end(), bytes.begin() + 1, bytes.begin() + 12);
    swapped.insert(swapped.end(), {0, 3, 0, 2});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
        {
            const COLOUR c = pixel(original, x, y);
            swapped.insert(swapped.end(), {static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16),
                                           static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
        }
    write_bytes("swapped.raw", swapped);
    IMAGE from_other;
    ASSERT_TRUE(from_other.load_raw_file(&folder, "swapped.raw"));
    expect_same_pixels(original, from_other);
}

TEST_F(ImageFilesTest, LoadFileTriesTheFormatsInOrder)
{
    // The different sizes show which of the two files was loaded, without looking at pixels that
    // JPEG may have changed slightly.
    IMAGE red(2, 2), blue(4, 4);
    red.clear(0xFFFF0000u, true);
    blue.clear(0xFF0000FFu, true);
    ASSERT_TRUE(red.save_png_file(&folder, "logo.png"));
    ASSERT_TRUE(save_jpeg_file(blue, "logo.jpg", 90));

    IMAGE image;
    ASSERT_TRUE(image.load_file(&folder, "logo")); // logo.png before logo.jpg
    EXPECT_EQ(image.get_width(), 2);
    ASSERT_TRUE(image.load_file(&folder, "logo.jpg")); // fails as PNG, found as JPEG
    EXPECT_EQ(image.get_width(), 4);
    // A name that matches nothing, an empty name and a null pointer are ordinary failures: false,
    // with no error recorded, as the check below confirms.
    EXPECT_FALSE(image.load_file(&folder, "nothing"));
    EXPECT_FALSE(image.load_file(&folder, ""));
    EXPECT_FALSE(image.load_file(&folder, nullptr));
    // Trying a JPEG as PNG, PCX and raw is no error.
    EXPECT_TRUE(hooks.errors.empty());

    // A size given to load_file scales the picture.
    ASSERT_TRUE(image.load_file(&folder, "logo", 6, 3));
    EXPECT_EQ(image.get_width(), 6);
    EXPECT_EQ(image.get_height(), 3);
}

TEST_F(ImageFilesTest, KeepAspectStretchesJpegExactlyButScalesPngInProportion)
{
    IMAGE wide(4, 2);
    fill_test_pattern(wide, true);
    ASSERT_TRUE(wide.save_png_file(&folder, "wide.png"));
    // Needs a base name of its own. As wide.jpg it would never be reached, because load_file()
    // finds wide.png first.
    ASSERT_TRUE(save_jpeg_file(wide, "wide_j.jpg", 90));
    IMAGE png, jpeg;
    png.set_keep_aspect_ratio(true);
    jpeg.set_keep_aspect_ratio(true);
    // Fitting 4 x 2 into 8 x 8 in proportion allows a factor of 2, limited by the width, hence 8 x
    // 4. The JPEG is stretched to the requested size while it is decoded, so the aspect setting
    // does not change its result.
    ASSERT_TRUE(png.load_file(&folder, "wide", 8, 8));
    ASSERT_TRUE(jpeg.load_file(&folder, "wide_j", 8, 8));
    EXPECT_EQ(png.get_width(), 8);
    EXPECT_EQ(png.get_height(), 4);
    EXPECT_EQ(jpeg.get_width(), 8);
    EXPECT_EQ(jpeg.get_height(), 8);
}

TEST_F(ImageFilesTest, DamagedFilesFailCleanlyWithAnError)
{
    IMAGE source(20, 12);
    fill_test_pattern(source, false);
    ASSERT_TRUE(source.save_png_file(&folder, "good.png"));
    ASSERT_TRUE(save_jpeg_file(source, "good.jpg", 90));
    const std::vector<uint8_t> png = read_bytes("good.png");
    const std::vector<uint8_t> jpeg = read_bytes("good.jpg");

    struct CASE
    {
        std::string name;
        std::vector<uint8_t> bytes;
        const char* error; // part of the expected error text
    };
    // The cuts fall in different places: 20 bytes end inside the PNG header chunk, half the file
    // usually inside the data, and 13 bytes off the end take IEND and one byte of the chunk before
    // it. 40000 x 2 is few pixels but too wide. The PCX with right edge -5 has a negative width,
    // and cut.pcx has 3 bytes of data for 100 pixels.
    std::vector<CASE> cases = {
        {"cut_header.png", std::vector<uint8_t>(png.begin(), png.begin() + 20), "IMAGE::load_png"},
        {"cut_half.png", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),
         "IMAGE::load_png"},
        {"cut_end.png", std::vector<uint8_t>(png.begin(), png.end() - 13), "IMAGE::load_png"},
        {"huge.png", png_claiming_size(30000, 30000), "over the budget"},
        {"too_wide.png", png_claiming_size(40000, 2), "IMAGE::load_png"},
        {"zero.png", png_claiming_size(0, 5), "IMAGE::load_png"},
        {"cut_header.jpg", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 40), "IMAGE::load_jpeg"},
        {"cut_half.jpg", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)),
         "IMAGE::load_jpeg"},
        {"bad_size.pcx", make_pcx(-5, 3, 4, {}, {}), "IMAGE::load_pcx"},
        {"cut.pcx", make_pcx(9, 9, 10, {1, 2, 3}, {}), "IMAGE::load_pcx"},
    };
    // A JPEG whose frame header claims 60000 x 60000 pixels.
    std::vector<uint8_t> huge_jpeg = jpeg;
    for (size_t i = 0; i + 8 < huge_jpeg.size(); ++i)
        if (huge_jpeg[i] == 0xFF && (huge_jpeg[i + 1] == 0xC0 || huge_jpeg[i + 1] == 0xC2))
        {
            // 0xEA60 is 60000, written high byte first into height and then width.
            huge_jpeg[i + 5] = 0xEA;
            huge_jpeg[i + 6] = 0x60;
            huge_jpeg[i + 7] = 0xEA;
            huge_jpeg[i + 8] = 0x60;
            break;
        }
    cases.push_back({"huge.jpg", huge_jpeg, "impossible picture size"});
    // A raw picture whose version is unknown, and one cut inside its pixels.
    std::vector<uint8_t> raw = {0};
    for (char ch : std::string("kwelrawimg"))
        raw.push_back(static_cast<uint8_t>(ch));
    // Version 2, size 1 x 1 and one complete pixel: apart from the version the record is whole, so
    // nothing else can cause the refusal.
    raw.insert(raw.end(), {2, 1, 0, 1, 0, 1, 2, 3, 4});
    cases.push_back({"version.raw", raw, "IMAGE::load_raw_file"});
    // Offset 11 is the version, after the marker and ten letters. The entry pushed above holds its
    // own copy of the bytes, so these changes affect only the second file.
    raw[11] = 1;
    // Brings the pixel data to 6 bytes, where a width of 2 calls for 8.
    raw.insert(raw.end(), {0, 0});
    raw[12] = 2; // two pixels wide, only one and a half there
    cases.push_back({"cut.raw", raw, "IMAGE::load_raw_file"});

    for (const CASE& c : cases)
    {
        hooks.errors.clear();
        write_bytes(c.name, c.bytes);
        IMAGE image;
        EXPECT_FALSE(image.load_file(&folder, c.name.c_str())) << c.name;
        // ASSERT, because the next line reads errors[0].
        ASSERT_FALSE(hooks.errors.empty()) << c.name;
        EXPECT_NE(hooks.errors[0].find(c.error), std::string::npos) << c.name << ": " << hooks.errors[0];
    }
}

// Checking a PNG without decoding it refuses every file that loading refuses before
// (or instead of) decoding the rows, with loading's first error, and leaves the device
// where it was; only damage inside the compressed rows, checksums whole, passes it.
TEST_F(ImageFilesTest, CheckingAPngRefusesWithLoadingsErrorAllButDamagedRows)
{
    IMAGE source(20, 12);
    fill_test_pattern(source, false);
    ASSERT_TRUE(source.save_png_file(&folder, "good.png"));
    const std::vector<uint8_t> png = read_bytes("good.png");
    // Steps from chunk to chunk, starting behind the 8-byte signature; `idat` points at a chunk's
    // length field, with the type 4 bytes further on. Each step skips the data and 12 bytes of
    // length, type and checksum. Only the low two length bytes are read, which is enough as long
    // as the chunks stay below 65536 bytes, as this small picture's do.
    size_t idat = 8;
    while (std::memcmp(&png[idat + 4], "IDAT", 4) != 0)
        idat += 12 + ((size_t{png[idat + 2]} << 8) | png[idat + 3]);
    const size_t idat_length = (size_t{png[idat + 2]} << 8) | png[idat + 3];
    std::vector<uint8_t> flipped = png;
    // Flips one bit in the middle of the data and leaves the checksum alone, so the damage shows
    // without decompressing anything.
    flipped[idat + 8 + idat_length / 2] ^= 0x10;
    std::vector<uint8_t> garbled = png;
    // Data starts at idat + 8. Its first two bytes, the zlib header, are kept, and the rest is
    // overwritten. With the checksum renewed below, only decompression can notice.
    std::fill(garbled.begin() + static_cast<long>(idat + 10), garbled.begin() + static_cast<long>(idat + 8 + idat_length),
              0xFF);
    // The checksum covers the type as well, so it starts 4 bytes before the data and runs over
    // idat_length + 4 bytes. It is stored high byte first, directly after the data.
    const uint32_t crc = static_cast<uint32_t>(crc32(0, &garbled[idat + 4], static_cast<uInt>(idat_length + 4)));
    for (size_t i = 0; i < 4; ++i)
        garbled[idat + 8 + idat_length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    std::vector<uint8_t> no_end = png;
    no_end.resize(png.size() - 12); // IEND gone

    struct CASE
    {
        const char* name;
        std::vector<uint8_t> bytes;
        // What check_png() and load_png() should answer. The two differ in one case, rows_garbled,
        // where a whole file hides data that cannot be decoded.
        bool checks;
        bool loads;
    };
    const CASE cases[] = {
        {"good", png, true, true},
        {"cut_header", std::vector<uint8_t>(png.begin(), png.begin() + 20), false, false},
        {"cut_half", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)), false, false},
        {"cut_end", std::vector<uint8_t>(png.begin(), png.end() - 13), false, false},
        {"no_end", no_end, false, false},
        {"huge", png_claiming_size(30000, 30000), false, false},
        {"zero", png_claiming_size(0, 5), false, false},
        {"16m_in_100_bytes", png_claiming_size(4000, 4000), false, false},
        {"data_crc", flipped, false, false},
        {"rows_garbled", garbled, true, false},
    };
    for (const CASE& c : cases)
    {
        hooks.errors.clear();
        BYTE_BUFFER_DEVICE checked(c.bytes);
        EXPECT_EQ(c.checks, IMAGE::check_png(&checked)) << c.name;
        EXPECT_EQ(0, checked.get_position()) << c.name;
        // Copied before the list is cleared for the load, so that the first errors of both calls
        // can be compared below.
        const std::vector<std::string> check_errors = hooks.errors;
        EXPECT_EQ(c.checks, check_errors.empty()) << c.name;
        hooks.errors.clear();
        // A second device over the same bytes, so the load does not depend on where the check left
        // the first one.
        BYTE_BUFFER_DEVICE loaded(c.bytes);
        IMAGE image;
        EXPECT_EQ(c.loads, image.load_png(&loaded)) << c.name;
        if (!c.checks)
        {
            ASSERT_FALSE(hooks.errors.empty()) << c.name;
            EXPECT_EQ(hooks.errors[0], check_errors[0]) << c.name;
        }
        if (c.loads)
        {
            EXPECT_EQ(20, image.get_width()) << c.name;
        }
    }
}

TEST_F(ImageFilesTest, FilesOfAnotherKindAreRefusedWithoutAnError)
{
    // Not the format at all: each reader answers false and says nothing, so load_file
    // can try the next one.
    write_bytes("text.png", std::vector<uint8_t>(2000, 'x'));
    // Apart from the marker this is a well-formed file: 16 data bytes for 4 lines of 4. The
    // refusal can therefore be traced to the marker alone.
    std::vector<uint8_t> pcx16 = make_pcx(3, 3, 4, std::vector<uint8_t>(16, 1), {}, 0); // marker not 12
    write_bytes("sixteen.pcx", pcx16);
    std::vector<uint8_t> not_pcx = make_pcx(3, 3, 4, std::vector<uint8_t>(16, 1), {});
    not_pcx[0] = 9; // manufacturer
    write_bytes("other.pcx", not_pcx);
    IMAGE image;
    EXPECT_FALSE(image.load_png_file(&folder, "text.png"));
    // The readers go by content, not by the extension, so the same text file serves for PNG, JPEG
    // and raw.
    EXPECT_FALSE(image.load_jpeg_file(&folder, "text.png"));
    EXPECT_FALSE(image.load_pcx_file(&folder, "sixteen.pcx"));
    EXPECT_FALSE(image.load_pcx_file(&folder, "other.pcx"));
    EXPECT_FALSE(image.load_raw_file(&folder, "text.png"));
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(ImageFilesTest, SourceListingIsEmbeddedDataThatReadsBack)
{
    IMAGE one(1, 1);
    one.get_row(0)[0] = make_colour(128, 255, 0, 0);
    TEXT_FILE listing;
    ASSERT_TRUE(listing.open(folder, "img.h", 1, false));
    EXPECT_TRUE(one.write_source_listing(&listing, "img"));
    // The listing has to be closed before it is read back, or text still held in a buffer could be
    // missing from the file.
    ASSERT_TRUE(listing.close());
    const std::vector<uint8_t> bytes = read_bytes("img.h");
    // Nine bytes: width and height in two bytes each, low byte first, one more byte, then the
    // pixel as 00 00 FF 80, which is 0x80FF0000 with its low byte in front.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "static INT_U8 img[9] =\n{\n\t0x01,0x00,0x01,0x00,0x01,\n\t0x00,0x00,0xFF,0x80\n};\n");

    // The same layout with width 2 and height 1, so 5 + 2 * 4 = 13 bytes. The second pixel, 10 20
    // 30 FF, reads as 0xFF302010. load_embedded() gets no length, so the array must hold as much
    // as its sizes claim.
    const uint8_t data[] = {0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0xFF, 0x80, 0x10, 0x20, 0x30, 0xFF};
    IMAGE embedded;
    ASSERT_TRUE(embedded.load_embedded(data));
    ASSERT_EQ(embedded.get_width(), 2);
    EXPECT_EQ(pixel(embedded, 0, 0), 0x80FF0000u);
    EXPECT_EQ(pixel(embedded, 1, 0), 0xFF302010u);
    EXPECT_FALSE(embedded.load_embedded(nullptr));
}

TEST_F(ImageFilesTest, StripJoinsNumberedPicturesLeftToRight)
{
    const COLOUR colours[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    for (int i = 0; i < 3; ++i)
    {
        IMAGE part(2, 3);
        part.clear(colours[i], true);
        char name[32];
        // Numbers start at 1, which leaves number 0 missing for the second call below.
        std::snprintf(name, sizeof(name), "frame%d.png", i + 1);
        ASSERT_TRUE(part.save_png_file(&folder, name));
    }
    IMAGE strip;
    strip.load_strip(&folder, "frame%d", 1, -1); // stops at the first number that is missing
    ASSERT_EQ(strip.get_width(), 6);
    ASSERT_EQ(strip.get_height(), 3);
    // Samples the right-hand column of each 2-pixel part (x = 1, 3, 5) in the bottom row, so a
    // part that is shifted or too short shows up.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pixel(strip, i * 2 + 1, 2), colours[i]);

    strip.load_strip(&folder, "frame%d", 0, 5); // 0, 4 and 5 are missing and skipped
    EXPECT_EQ(strip.get_width(), 6);
    // A last number below the first is an empty range. The strip from the call before must be gone
    // afterwards, not kept.
    strip.load_strip(&folder, "frame%d", 3, 2);
    EXPECT_FALSE(strip.has_pixels());
    strip.load_strip(&folder, "none%d", 1, -1);
    EXPECT_FALSE(strip.has_pixels());
}

TEST_F(ImageFilesTest, FrameSetPartsAreCutAroundTheMiddlePixel)
{
    // Five is odd, so there is a single middle column and row at index 2, with two pixels on
    // either side.
    IMAGE source(5, 5);
    fill_test_pattern(source, true);
    source.save_frame_set(&folder, "box");
    struct PART
    {
        const char* file;
        int x, y, w, h;
    };
    // x and y give the part's top left corner in the source. The nine parts cover the 25 pixels
    // once each: four corners of 4, four edges of 2 and the middle pixel.
    const PART parts[] = {{"box_top_left.png", 0, 0, 2, 2},    {"box_bottom_left.png", 0, 3, 2, 2},
                          {"box_top_right.png", 3, 0, 2, 2},   {"box_bottom_right.png", 3, 3, 2, 2},
                          {"box_mid_left.png", 0, 2, 2, 1},    {"box_mid_right.png", 3, 2, 2, 1},
                          {"box_top_mid.png", 2, 0, 1, 2},     {"box_bottom_mid.png", 2, 3, 1, 2},
                          {"box_mid_mid.png", 2, 2, 1, 1}};
    for (const PART& p : parts)
    {
        IMAGE part;
        ASSERT_TRUE(part.load_png_file(&folder, p.file)) << p.file;
        ASSERT_EQ(part.get_width(), p.w) << p.file;
        ASSERT_EQ(part.get_height(), p.h) << p.file;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                EXPECT_EQ(pixel(part, x, y), pixel(source, p.x + x, p.y + y)) << p.file;
    }
}

TEST(ImageFilesDevice, PcxReadsThroughAnyDeviceAndRefusesShortFiles)
{
    RECORDING_HOOKS hooks;
    IMAGE image;
    // 100 bytes are less than the 128-byte header. This counts as another kind of file, so it is
    // refused without an error.
    BYTE_BUFFER_DEVICE tiny(std::vector<uint8_t>(100, 10));
    EXPECT_FALSE(image.load_pcx(&tiny));
    // A 2 x 1 picture. Index 3 stands for itself, but 200 has its two top bits set and would be
    // taken for a run, so it is written as a run of one (0xC1, 200). Entry 200 is set to the key
    // colour and must come out transparent.
    BYTE_BUFFER_DEVICE pcx(make_pcx(1, 0, 2, {3, 0xC1, 200}, {{200, 0xFF8B9A25u}}));
    ASSERT_TRUE(image.load_pcx(&pcx));
    EXPECT_EQ(pixel(image, 0, 0), make_colour(255, 3, 6, 9));
    EXPECT_EQ(pixel(image, 1, 0), make_colour(0, 139, 154, 37));
    EXPECT_TRUE(hooks.errors.empty());
}

// Files crafted to make a reader allocate or work far beyond what they hold: each is
// refused with an error box, fast and without the memory it claims, and the picture
// that was loaded before stays as it was.
TEST_F(ImageFilesTest, HostileFilesAreRefusedFastAndLeaveTheOldPicture)
{
    IMAGE small(64, 16);
    fill_test_pattern(small, true);
    ASSERT_TRUE(save_jpeg_file(small, "progressive.jpg", 90, true));
    const std::vector<uint8_t> progressive = read_bytes("progressive.jpg");
    // Keeps the comparison meaningful: the sizes claimed in the copies of this file below are far
    // beyond what under 4 KB can hold.
    ASSERT_LT(progressive.size(), 4096u);
    ASSERT_TRUE(small.save_png_file(&folder, "good.png"));
    const std::vector<uint8_t> good_png = read_bytes("good.png");

    // 7746 x 7746 is 60,000,516 pixels, well over the budget though both sides are allowed.
    std::vector<uint8_t> png_60m = png_claiming_size(7746, 7746);
    // Sized so that the file comes to 303 bytes: the claiming PNG has 61, the extra chunk adds 12
    // of framing and 230 of padding.
    std::vector<uint8_t> padding(303 - png_60m.size() - 12, 'x');
    std::vector<uint8_t> padded(png_60m.begin(), png_60m.end() - 12); // before IEND
    // The small first letter marks the chunk as ancillary, so a PNG reader may skip it without
    // knowing it; the refusal must come from the claimed size.
    put_chunk(padded, "zzZz", padding);
    padded.insert(padded.end(), png_60m.end() - 12, png_60m.end());
    ASSERT_EQ(padded.size(), 303u);

    std::vector<uint8_t> raw = {0};
    for (char ch : std::string("kwelrawimg"))
        raw.push_back(static_cast<uint8_t>(ch));
    raw.insert(raw.end(), {1, 0xA0, 0x0F, 0xA1, 0x0F, 1, 2, 3, 4}); // 4000 x 4001

    struct CASE
    {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* error; // part of the expected error text
    };
    // Two separate checks are exercised. Sizes over the budget fail on the header alone. 4000 x
    // 4000 and 3000 x 3000 are within it and must fail because the file is too short: 2000 PCX
    // bytes of 0xFF are at most 1000 runs of 63, or 63,000 pixels out of 16 million. cut.jpg takes
    // 700 bytes, so the progressive file has to be at least that long.
    const std::vector<CASE> cases = {
        {"text_762mb.png", png_with_text_claiming(800000000u), "IMAGE::load_png"},
        {"60m.png", padded, "over the budget"},
        {"16m_in_100_bytes.png", png_claiming_size(4000, 4000), "too short for the picture"},
        {"60m.pcx", make_pcx(7745, 7745, 7746, std::vector<uint8_t>(2000, 0xFF), {}), "over the budget"},
        {"16m_in_2k.pcx", make_pcx(3999, 3999, 4000, std::vector<uint8_t>(2000, 0xFF), {}),
         "too short for the picture"},
        {"23153x2665.jpg", jpeg_claiming_size(progressive, 23153, 2665), "over the budget"},
        {"3000x3000.jpg", jpeg_claiming_size(progressive, 3000, 3000), "too short for the picture"},
        {"4000x4001.raw", raw, "over the budget"},
        {"cut.png", std::vector<uint8_t>(good_png.begin(), good_png.end() - 30), "IMAGE::load_png"},
        {"cut.jpg", std::vector<uint8_t>(progressive.begin(), progressive.begin() + 700), "IMAGE::load_jpeg"},
    };
    IMAGE before(5, 3);
    fill_test_pattern(before, false);
    // Read after the good pictures are made, so that their memory is already part of the starting
    // peak.
    const int64_t memory_at_start = get_peak_memory();
    double slowest_ms = 0;
    for (const CASE& c : cases)
    {
        write_bytes(c.name, c.bytes);
        IMAGE image(5, 3);
        // Gives the image known content, which the comparison at the end of the loop expects to
        // find untouched after the refusal.
        image.copy_from(before);
        hooks.errors.clear();
        // Timing covers load_file() alone, not the writing of the file, and uses a clock that is
        // not affected by changes to the system time.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(image.load_file(&folder, c.name)) << c.name;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowest_ms = std::max(slowest_ms, ms);
        EXPECT_LT(ms, 1000.0) << c.name;
        ASSERT_FALSE(hooks.errors.empty()) << c.name;
        EXPECT_NE(hooks.errors[0].find(c.error), std::string::npos) << c.name << ": " << hooks.errors[0];
        expect_same_pixels(before, image);
    }
    // One limit of 300 MiB for the whole loop. The text chunk alone claims 800,000,000 bytes,
    // about 762 MiB, so honouring that claim in memory would break it.
    EXPECT_LT(get_peak_memory() - memory_at_start, 300LL << 20);
    std::printf("slowest refusal: %.2f ms\n", slowest_ms);
}

// 32767 is the widest an IMAGE can be; its stored rows are 32768 pixels long.
TEST_F(ImageFilesTest, PicturesExactly32767WideLoadInEveryFormat)
{
    IMAGE wide(32767, 2);
    // 32768 is one more than a signed 16-bit number can hold, so row offsets worked out in the
    // type used for the width would overflow.
    ASSERT_EQ(wide.get_stride(), 32768);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 32767; ++x)
            wide.get_row(static_cast<int16_t>(y))[x] = make_colour(255, static_cast<uint32_t>(x % 4) * 60, 0,
                                                                   static_cast<uint32_t>(y) * 200);
    ASSERT_TRUE(wide.save_png_file(&folder, "wide.png"));
    ASSERT_TRUE(save_jpeg_file(wide, "wide.jpg", 90));
    DATA_FILE* file = folder.open_data_file("wide.pcx", DATA_FILE_CREATE, 0);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(wide.save_pcx(file));
    ASSERT_TRUE(close_data_file(file));
    file = folder.open_data_file("wide.raw", DATA_FILE_CREATE, DATA_FILE_MARKER);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(wide.put_to_data_device(file));
    ASSERT_TRUE(close_data_file(file));

    // Full names are used because the base name alone would load wide.png each time.
    for (const char* name : {"wide.png", "wide.jpg", "wide.pcx", "wide.raw"})
    {
        IMAGE loaded;
        ASSERT_TRUE(loaded.load_file(&folder, name)) << name;
        EXPECT_EQ(loaded.get_width(), 32767) << name;
        EXPECT_EQ(loaded.get_height(), 2) << name;
        // JPEG is lossy, so only its size is checked.
        if (std::string(name) != "wide.jpg")
            expect_same_pixels(wide, loaded);
    }
    EXPECT_TRUE(hooks.errors.empty());
}

// The checks against the bytes a file needs are lower bounds: the most compressible
// pictures (one flat colour) still load.
TEST_F(ImageFilesTest, FlatPicturesAsSmallAsTheirFormatAllowsStillLoad)
{
    // A million pixels of one colour compress to very little, which puts these files close to the
    // "too short for the picture" check. A bound set too high would refuse them.
    IMAGE flat(1000, 1000);
    flat.clear(0xFF336699u, true);
    ASSERT_TRUE(save_jpeg_file(flat, "flat.jpg", 75, true));
    ASSERT_TRUE(flat.save_png_file(&folder, "flat.png"));
    for (const char* name : {"flat.jpg", "flat.png"})
    {
        IMAGE loaded;
        ASSERT_TRUE(loaded.load_file(&folder, name)) << name;
        EXPECT_EQ(loaded.get_width(), 1000) << name;
        EXPECT_EQ(loaded.get_height(), 1000) << name;
    }
    EXPECT_TRUE(hooks.errors.empty());
}
