// Pictures in files: loading by base name, the named-file wrappers of the coders, PCX,
// embedded image data, the byte-table listing, numbered strips and frame-set parts.
// PNG is in image_png.cpp, JPEG in image_jpeg.cpp, the raw record in image.cpp.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/app_hooks.h"
#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file_counts.h"
#include "platform/image_file_limits.h"
#include "platform/text_file.h"

namespace image_files_impl
{
// Loads and saves pictures in files, and turns them into and out of byte arrays. A load opens its
// file through open_for_reading, which counts opens and misses, and hands it to the coder for the
// format. load_named_file picks the coder by file ending and falls back to load_file, which tries
// the formats in turn; both resample the result to the wanted size. load_strip builds on load_file
// to join numbered pictures. load_pcx checks the size in the header against this budget before it
// allocates pixels. The budget and the open counts are plain globals shared by the whole program.
int64_t pixel_budget = DEFAULT_IMAGE_PIXEL_BUDGET;
}

// The stored budget stays above 0 whatever is passed, so the size check needs no case for an unset
// budget. A change counts from the next check on; pictures already loaded keep their pixels.
void set_image_pixel_budget(int64_t budget)
{
    image_files_impl::pixel_budget = budget > 0 ? budget : DEFAULT_IMAGE_PIXEL_BUDGET;
}

int64_t get_image_pixel_budget()
{
    return image_files_impl::pixel_budget;
}

bool is_image_file_size_sane(int64_t width, int64_t height)
{
    // The sides are tested before the area and && stops at the first failure, so the product is at
    // most 32767 * 32767 = 1073676289 and cannot overflow, however large the arguments are. With
    // the default budget 4000 x 4000 = 16000000 passes and 4001 x 4000 = 16004000 does not.
    return width > 0 && height > 0 && width <= IMAGE_FILE_MAX_SIDE && height <= IMAGE_FILE_MAX_SIDE &&
           width * height <= image_files_impl::pixel_budget;
}

bool check_image_file_size(const char* where, int64_t width, int64_t height)
{
    if (is_image_file_size_sane(width, height))
        return true;
    char text[256];
    // When both sides are in range, only the area can have failed, so the message names the
    // budget. With the default budget 20000 x 1000 gets this text, while 40000 x 10 is called
    // impossible because of its width.
    if (width > 0 && height > 0 && width <= IMAGE_FILE_MAX_SIDE && height <= IMAGE_FILE_MAX_SIDE)
        std::snprintf(text, sizeof(text), "%s - the picture's %lld x %lld pixels are over the budget of %lld pixels",
                      where, static_cast<long long>(width), static_cast<long long>(height),
                      static_cast<long long>(image_files_impl::pixel_budget));
    else
        std::snprintf(text, sizeof(text), "%s - the file gives an impossible picture size (%lld x %lld)", where,
                      static_cast<long long>(width), static_cast<long long>(height));
    error_msgbox(text);
    return false;
}

int64_t get_bytes_left(DATA_DEVICE* device)
{
    // Read before the seek to the end, since the seek loses it and the last set_position needs it
    // to put the device back.
    const int32_t here = device->get_position();
    device->set_position(0, true);
    const int32_t end = device->get_position();
    device->set_position(here, false);
    // A position at or past the end gives 0, so callers can compare the result with a needed
    // length without a negative case.
    return end > here ? static_cast<int64_t>(end) - here : 0;
}

namespace image_files_impl
{
// Names longer than this are no file names.
constexpr size_t max_name_length = 4096;

// The palette colour that PCX pictures use for "no pixel".
constexpr uint8_t pcx_key_red = 139;
constexpr uint8_t pcx_key_green = 154;
constexpr uint8_t pcx_key_blue = 37;

IMAGE_FILE_OPEN_COUNTS open_counts;
bool recording_opens = false;

// The loaders here open their files through this function so that the counts stay complete. On
// success the caller has the open file and must pass it to close_data_file.
DATA_FILE* open_for_reading(FOLDER* folder, const char* name, int32_t byte_order)
{
    // A request without a folder or a name is turned away before anything is counted: absent
    // stands for names that were really tried.
    if (!folder || !name || !*name)
        return nullptr;
    DATA_FILE* file = folder->open_data_file(name, DATA_FILE_READ, byte_order);
    if (!file)
    {
        ++open_counts.absent;
        return nullptr;
    }
    ++open_counts.opened;
    // The map gains an entry for each distinct path, which is why it is filled only on request. A
    // new key starts at 0, so the first open makes it 1 and a second open of the same name makes
    // it 2.
    if (recording_opens)
        ++open_counts.by_path[std::string(folder->path_text()) + "/" + name];
    return file;
}

// Only text is lowered, so ending must be given in lower case: "HERO.Png" matches ".png", but
// ".PNG" as the ending would match nothing.
bool ends_with_no_case(const std::string& text, const char* ending)
{
    const size_t length = std::strlen(ending);
    if (text.size() < length)
        return false;
    // tolower accepts unsigned char values and EOF, and a char above 127 may be negative, hence
    // the cast.
    for (size_t i = 0; i < length; ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - length + i])) != ending[i])
            return false;
    return true;
}
} // namespace image_files_impl

const IMAGE_FILE_OPEN_COUNTS& get_image_file_open_counts() { return image_files_impl::open_counts; }

void reset_image_file_open_counts(bool record_paths)
{
    // The fresh value also drops the recorded paths, so a recording starts empty. The object
    // itself stays, so references from get_image_file_open_counts remain valid and see the zeroes.
    image_files_impl::open_counts = IMAGE_FILE_OPEN_COUNTS();
    image_files_impl::recording_opens = record_paths;
}

// A known ending settles the coder, with no second try: a JPEG stored as "a.png" fails here,
// though load_file would go on to offer it to the JPEG reader.
bool IMAGE::load_named_file(FOLDER* folder, const char* file_name, int16_t target_width, int16_t target_height)
{
    using namespace image_files_impl;
    if (!file_name)
        return false;
    const std::string name = file_name;
    bool ok = false;
    if (ends_with_no_case(name, ".png"))
        ok = load_png_file(folder, file_name);
    else if (ends_with_no_case(name, ".jpg") || ends_with_no_case(name, ".jpeg"))
        ok = load_jpeg_file(folder, file_name, target_width, target_height);
    else if (ends_with_no_case(name, ".pcx"))
        ok = load_pcx_file(folder, file_name);
    else if (ends_with_no_case(name, ".raw"))
        ok = load_raw_file(folder, file_name);
    else
        return load_file(folder, file_name, target_width, target_height);
    // An unknown ending has already returned through load_file, which resamples by itself, so only
    // the four named formats get here and the picture is not resampled twice.
    if (!ok)
        return false;
    resample(target_width, target_height, !fast_image_scaling);
    return true;
}

// Tries PNG, JPEG, PCX and raw in that order, each with the bare name and then with the ending
// added. Each try opens the file again, so a coder starts at the first byte whatever the one
// before it has read. With a usable folder, a picture that is nowhere to be found costs eight
// tries and adds 8 to the absent count.
bool IMAGE::load_file(FOLDER* folder, const char* name, int16_t target_width, int16_t target_height)
{
    using namespace image_files_impl;
    if (!name)
        return false;
    const size_t length = std::strlen(name);
    if (length == 0 || length > max_name_length)
        return false;
    const std::string with_png = std::string(name) + ".png";
    const std::string with_jpg = std::string(name) + ".jpg";
    const std::string with_pcx = std::string(name) + ".pcx";
    const std::string with_raw = std::string(name) + ".raw";

    bool ok = false;
    if (DATA_FILE* file = open_for_reading(folder, name, 0))
    {
        ok = load_png(file);
        close_data_file(file);
    }
    // Once ok is true, || skips the remaining tries, so a later coder cannot replace the picture
    // that was loaded.
    ok = ok || load_png_file(folder, with_png.c_str());
    ok = ok || load_jpeg_file(folder, name, target_width, target_height);
    ok = ok || load_jpeg_file(folder, with_jpg.c_str(), target_width, target_height);
    ok = ok || load_pcx_file(folder, name);
    ok = ok || load_pcx_file(folder, with_pcx.c_str());
    ok = ok || load_raw_file(folder, name);
    ok = ok || load_raw_file(folder, with_raw.c_str());
    if (!ok)
        return false;
    resample(target_width, target_height, !fast_image_scaling);
    return true;
}

bool IMAGE::load_png_file(FOLDER* folder, const char* name)
{
    DATA_FILE* file = image_files_impl::open_for_reading(folder, name, 0);
    if (!file)
        return false;
    // The result is kept in a variable so that the file is closed after a failed decode too.
    const bool ok = load_png(file);
    close_data_file(file);
    return ok;
}

bool IMAGE::load_jpeg_file(FOLDER* folder, const char* name, int16_t target_width, int16_t target_height)
{
    DATA_FILE* file = image_files_impl::open_for_reading(folder, name, 0);
    if (!file)
        return false;
    const bool ok = load_jpeg(file, target_width, target_height);
    close_data_file(file);
    return ok;
}

bool IMAGE::load_pcx_file(FOLDER* folder, const char* name)
{
    DATA_FILE* file = image_files_impl::open_for_reading(folder, name, 0);
    if (!file)
        return false;
    const bool ok = load_pcx(file);
    close_data_file(file);
    return ok;
}

bool IMAGE::load_raw_file(FOLDER* folder, const char* name)
{
    DATA_FILE* file = image_files_impl::open_for_reading(folder, name, DATA_FILE_MARKER);
    if (!file)
        return false;
    // A file that starts with the raw magic but does not read is damaged; any other
    // file is simply not a raw picture.
    char magic[10] = {};
    // The full 10 bytes are asked for before the comparison, so a file shorter than the magic
    // counts as not raw.
    const bool is_raw = file->read(magic, 10) == 10 && std::memcmp(magic, "kwelrawimg", 10) == 0;
    // The magic was only looked at. The record reader has to start at the first byte again, with
    // the magic still ahead of it.
    file->set_position(0, false);
    const bool ok = is_raw && get_from_data_device(file);
    if (!ok)
        file->mark_failed();
    close_data_file(file);
    // load_file sends files here that the other coders refused, so without the is_raw test the box
    // would also appear for files that were never raw pictures.
    if (is_raw && !ok)
        error_msgbox("IMAGE::load_raw_file - the raw picture file is damaged");
    return ok;
}

bool IMAGE::save_png_file(FOLDER* folder, const char* name)
{
    if (!folder || !name || !*name)
        return false;
    DATA_FILE* file = folder->open_data_file(name, DATA_FILE_CREATE, 0);
    if (!file)
        return false;
    const bool written = save_png(file);
    // The file is closed whether or not the coder succeeded, and both results count: a failure
    // reported at closing also makes the save fail.
    const bool closed = close_data_file(file);
    return written && closed;
}

bool IMAGE::load_pcx(DATA_DEVICE* device)
{
    using namespace image_files_impl;
    if (!device)
        return false;
    // The smallest PCX holds its 128-byte header, the marker and the 768-byte palette.
    device->set_position(0, true);
    const int32_t size = device->get_position();
    // That is 897 bytes. In a shorter file the seek to 769 before the end would land inside the
    // header or before the start.
    if (size < 128 + 769)
        return false;
    // The palette lies behind the pixels: one marker byte and 256 colours of 3 bytes make 769
    // bytes, counted from the end.
    device->set_position(-769, true);
    uint8_t marker = 0;
    if (!device->read_byte(&marker) || marker != 12)
        return false;
    uint8_t palette[768];
    if (!device->check_transfer(device->read(palette, 768), 768))
        return false;

    device->set_position(0, false);
    uint8_t manufacturer = 0, version = 0, encoding = 0, bits = 0, reserved = 0, planes = 0;
    int16_t x_min = 0, y_min = 0, x_max = 0, y_max = 0, h_res = 0, v_res = 0, bytes_per_line = 0, palette_info = 0;
    uint8_t ega_palette[48];
    uint8_t filler[58];
    // The reads follow the order of the header fields, and && stops at the first one that fails.
    // The fields add up to 128 bytes, which leaves the device at the first pixel byte; next_byte
    // relies on that, as it starts counting at 128 without a seek.
    const bool header_ok = device->read_byte(&manufacturer) && device->read_byte(&version) &&
                           device->read_byte(&encoding) && device->read_byte(&bits) && device->read_short(&x_min) &&
                           device->read_short(&y_min) && device->read_short(&x_max) && device->read_short(&y_max) &&
                           device->read_short(&h_res) && device->read_short(&v_res) &&
                           device->check_transfer(device->read(ega_palette, 48), 48) &&
                           device->read_byte(&reserved) && device->read_byte(&planes) &&
                           device->read_short(&bytes_per_line) && device->read_short(&palette_info) &&
                           device->check_transfer(device->read(filler, 58), 58);
    if (!header_ok || manufacturer != 10)
        return false;
    // The corners are inclusive, so 0 to 639 is 640 pixels. The sum is done in 32 bits because the
    // extremes, -32768 and 32767, give 65536, which the size check then refuses.
    const int32_t w = static_cast<int32_t>(x_max) - x_min + 1;
    const int32_t h = static_cast<int32_t>(y_max) - y_min + 1;
    if (!check_image_file_size("IMAGE::load_pcx", w, h))
        return false;
    if (bytes_per_line <= 0)
    {
        error_msgbox("IMAGE::load_pcx - the PCX file gives an impossible line length");
        return false;
    }
    // Two bytes code at most 63 pixels, so a header that asks for more pixels than the
    // data could hold is refused before the picture is allocated.
    const int32_t data_end = size - 769;
    // Counted by bytes_per_line and not by w, because the padding of a row is coded too. 480 rows
    // of 640 bytes make 307200 positions, and 307200 / 63 * 2 = 9752 bytes are the least that
    // could hold them. The division rounds down, so a borderline file passes here and is left to
    // the cut-short checks in the loop.
    const int64_t positions = static_cast<int64_t>(h) * bytes_per_line;
    if (static_cast<int64_t>(data_end - 128) < positions / 63 * 2)
    {
        error_msgbox("IMAGE::load_pcx - the PCX file is too short for the picture it declares");
        return false;
    }
    // A picture with a locked size accepts only a file of exactly that size.
    if (size_locked && (w != width || h != height))
        return false;
    // Decoded aside: a file that fails halfway leaves the picture as it was.
    IMAGE decoded(static_cast<int16_t>(w), static_cast<int16_t>(h));

    COLOUR colours[256];
    for (int i = 0; i < 256; ++i)
    {
        const uint8_t r = palette[i * 3], g = palette[i * 3 + 1], b = palette[i * 3 + 2];
        // All three parts must match exactly. The key colour gets alpha 0 but keeps its red, green
        // and blue; the other entries become fully opaque.
        const bool key = r == pcx_key_red && g == pcx_key_green && b == pcx_key_blue;
        colours[i] = make_colour(key ? 0 : 255, r, g, b);
    }

    // One run counter for the whole picture: a run may go on from one row to the next.
    // A run byte of 192 (length 0) is taken as a run of one. The pixel data ends where
    // the palette marker begins; a picture that needs more is cut short.
    int32_t position = 128;
    // Fails at data_end as well as on a read error, so the marker and the palette are not decoded
    // as pixels.
    const auto next_byte = [&](uint8_t* out) {
        if (position >= data_end || !device->read_byte(out))
            return false;
        ++position;
        return true;
    };
    int32_t run = 0;
    uint8_t value = 0;
    for (int32_t y = 0; y < h; ++y)
    {
        COLOUR* row = decoded.get_row(static_cast<int16_t>(y));
        // Goes over the coded line, not the picture width: padding at the end of a row must be
        // taken from the data as well, or the next row would start in the wrong place. The test i
        // < w keeps it out of the picture.
        for (int32_t i = 0; i < bytes_per_line; ++i)
        {
            if (run > 0)
            {
                --run;
            }
            else
            {
                uint8_t byte = 0;
                if (!next_byte(&byte))
                {
                    error_msgbox("IMAGE::load_pcx - the PCX file is cut short");
                    return false;
                }
                if (byte >= 192)
                {
                    // The low six bits are the run length. This pass uses up one pixel itself, so
                    // the counter gets one less: 197 & 63 = 5, the first pixel is written now and
                    // run = 4 covers the next four.
                    run = (byte & 63) > 0 ? (byte & 63) - 1 : 0;
                    if (!next_byte(&value))
                    {
                        error_msgbox("IMAGE::load_pcx - the PCX file is cut short");
                        return false;
                    }
                }
                else
                {
                    value = byte;
                }
            }
            if (i < w)
                row[i] = colours[value];
        }
    }
    return adopt_pixels(decoded);
}

// Writes the layout load_pcx reads: 128 header bytes, the coded rows, the marker and the palette.
// As alpha is dropped, a pixel comes back transparent only if its colour is the key colour, and
// opaque otherwise.
bool IMAGE::save_pcx(DATA_DEVICE* device)
{
    if (!device)
        return false;
    const int16_t w = width;
    const int16_t h = height;
    device->write_byte(10);
    device->write_byte(5);
    device->write_byte(1);
    device->write_byte(8);
    device->write_short(static_cast<uint16_t>(0));
    device->write_short(static_cast<uint16_t>(0));
    // The last column and row, not the size; load_pcx adds the 1 back.
    device->write_short(static_cast<uint16_t>(w - 1));
    device->write_short(static_cast<uint16_t>(h - 1));
    device->write_short(static_cast<uint16_t>(w));
    device->write_short(static_cast<uint16_t>(h));
    const uint8_t zeros[58] = {};
    device->check_transfer(device->write(zeros, 48), 48);
    device->write_byte(0);
    device->write_byte(1);
    // The line length equals the width, so the rows written below carry no padding.
    device->write_short(static_cast<uint16_t>(w));
    device->write_short(static_cast<uint16_t>(1));
    device->check_transfer(device->write(zeros, 58), 58);

    // The palette is built as colours are met; a colour met when 255 are in use is
    // written as index 0. Alpha is not kept.
    uint32_t palette[256] = {};
    int32_t used = 0;
    for (int32_t y = 0; y < h && pixels; ++y)
    {
        const COLOUR* row = get_row(static_cast<int16_t>(y));
        for (int32_t x = 0; x < w; ++x)
        {
            const uint32_t rgb = row[x] & 0x00FFFFFFu;
            int32_t index = -1;
            // Only the entries in use are compared. The rest are still 0 and would otherwise pass
            // for black.
            for (int32_t k = 0; k < used; ++k)
            {
                if (palette[k] == rgb)
                {
                    index = k;
                    break;
                }
            }
            if (index < 0)
            {
                if (used < 255)
                {
                    palette[used] = rgb;
                    index = used++;
                }
                else
                {
                    index = 0;
                }
            }
            // A byte of 192 or more reads as a run, so such an index cannot stand alone. From 64
            // on, a run of one is written first (192 + 1 = 193): index 200 becomes the bytes 193,
            // 200, while index 10 is the single byte 10.
            if (index >= 64)
                device->write_byte(193);
            device->write_byte(static_cast<uint8_t>(index));
        }
    }
    device->write_byte(12);
    // All 256 entries are written, used or not, because load_pcx finds the marker by going back
    // 769 bytes from the end.
    for (int32_t k = 0; k < 256; ++k)
    {
        device->write_byte(static_cast<uint8_t>(palette[k] >> 16));
        device->write_byte(static_cast<uint8_t>(palette[k] >> 8));
        device->write_byte(static_cast<uint8_t>(palette[k]));
    }
    return true;
}

// Reads the layout write_source_listing prints: a first byte that is skipped here, width and
// height with the high byte first, then four bytes a pixel. The array carries no length, so the
// caller must pass at least 5 + 4 * width * height bytes.
bool IMAGE::load_embedded(const uint8_t* data)
{
    if (!data)
        return false;
    // The bytes 0x01, 0x40 give 1 * 256 + 64 = 320.
    const int16_t w = static_cast<int16_t>((data[1] << 8) | data[2]);
    const int16_t h = static_cast<int16_t>((data[3] << 8) | data[4]);
    set_size(w, h);
    if (h <= 0 || !pixels || width != w || height != h)
        return true;
    // The pixels are stored lowest byte first and joined by shifts, so the result does not depend
    // on the byte order of the machine and the data needs no alignment.
    const uint8_t* p = data + 5;
    for (int32_t y = 0; y < h; ++y)
    {
        COLOUR* row = get_row(static_cast<int16_t>(y));
        for (int32_t x = 0; x < w; ++x, p += 4)
            row[x] = static_cast<COLOUR>(p[0]) | (static_cast<COLOUR>(p[1]) << 8) | (static_cast<COLOUR>(p[2]) << 16) |
                     (static_cast<COLOUR>(p[3]) << 24);
    }
    return true;
}

bool IMAGE::write_source_listing(TEXT_FILE* file, const char* name)
{
    if (!file || !name)
        return false;
    char text[512];
    bool ok = true;
    // write_text stands before && ok, so later pieces are still written after a failure, and one
    // failure keeps ok false to the end.
    const auto put = [&](const char* t) { ok = file->write_text(t) && ok; };
    // Four bytes a pixel and five for the size header: a 2 x 2 picture declares 4 * 2 * 2 + 5 = 21
    // elements.
    std::snprintf(text, sizeof(text), "static INT_U8 %s[%ld] =\n{\n\t", name,
                  4L * static_cast<long>(width) * static_cast<long>(height) + 5L);
    put(text);
    std::snprintf(text, sizeof(text), "0x%02X,0x%02X,0x%02X,0x%02X,0x%02X", 1u, (static_cast<uint16_t>(width) >> 8) & 0xFFu,
                  static_cast<uint16_t>(width) & 0xFFu, (static_cast<uint16_t>(height) >> 8) & 0xFFu,
                  static_cast<uint16_t>(height) & 0xFFu);
    put(text);
    for (int32_t y = 0; y < height && pixels; ++y)
    {
        // The comma goes in front of a row, so the last row ends without one.
        put(",\n\t");
        const COLOUR* row = get_row(static_cast<int16_t>(y));
        for (int32_t x = 0; x < width; ++x)
        {
            const COLOUR c = row[x];
            std::snprintf(text, sizeof(text), "%s0x%02X,0x%02X,0x%02X,0x%02X", x > 0 ? "," : "", c & 0xFFu,
                          (c >> 8) & 0xFFu, (c >> 16) & 0xFFu, (c >> 24) & 0xFFu);
            put(text);
        }
    }
    put("\n};\n");
    return ok;
}

// The pattern is a printf format that takes one int, such as "walk%d". A last number of -1 leaves
// the end open.
void IMAGE::load_strip(FOLDER* folder, const char* pattern, int16_t first, int16_t last)
{
    if (!pattern || (last != -1 && last < first))
    {
        set_size(-1, -1);
        return;
    }
    IMAGE* newest = nullptr;
    int32_t count = 0;
    char name[1024];
    // The counter is 32 bits wide so that it can go past 32767 and end the loop, which a 16-bit
    // one could not.
    for (int32_t k = first; k <= 32767; ++k)
    {
        if (last != -1 && k > last)
            break;
        std::snprintf(name, sizeof(name), pattern, static_cast<int>(k));
        IMAGE* picture = new IMAGE();
        if (!picture->load_file(folder, name, -1, -1))
        {
            delete picture;
            // With an open end the first number that does not load ends the strip. With a given
            // last number the gap is skipped and the later pictures close up.
            if (last == -1)
                break;
            continue;
        }
        // The list runs from the newest picture back to the first, which is why the strip is
        // filled from right to left below.
        picture->set_next_image(newest);
        newest = picture;
        ++count;
        // A strip wider than an image can be is not built.
        if (static_cast<int64_t>(count) * newest->get_width() > IMAGE_FILE_MAX_SIDE)
            break;
    }
    if (count == 0)
    {
        set_size(-1, -1);
        return;
    }
    // The width is that of the newest picture times the count, so the pictures are expected to be
    // equally wide.
    const int64_t total = static_cast<int64_t>(count) * newest->get_width();
    // The loop may have stopped with a total above 32767. The test fails then, before the total is
    // cut to 16 bits.
    if (is_image_file_size_sane(total, newest->get_height()))
    {
        set_size(static_cast<int16_t>(total), newest->get_height());
        // Starts out transparent, so the area under a picture lower than the strip stays
        // invisible.
        fill_rect(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), COLOUR_INVISIBLE, false);
    }
    else
    {
        set_size(-1, -1);
    }
    // Three pictures 32 wide give 96 and land at 64, 32 and 0. The loop also runs when no strip
    // was made, because it is what deletes the pictures.
    int32_t x = static_cast<int32_t>(total);
    while (newest)
    {
        IMAGE* earlier = static_cast<IMAGE*>(newest->get_next_image());
        x -= newest->get_width();
        if (pixels)
            blit(newest, 0, 0, static_cast<int16_t>(x), 0, newest->get_width(), newest->get_height(), BLIT_MODE_COPY);
        newest->set_next_image(nullptr);
        delete newest;
        newest = earlier;
    }
}

// Cuts the picture into corners, edges and a centre, named with the endings IMAGE_FRAME_SET::load
// looks for in its nine-piece layout. Edges are one pixel thick in the direction in which the
// frame set tiles them.
void IMAGE::save_frame_set(FOLDER* folder, const char* name)
{
    if (!folder || !name || !pixels)
        return;
    // A 33 x 21 picture gives 16 and 10: columns 0 to 15 go left, column 16 is the middle and
    // columns 17 to 32 go right.
    const int16_t a = static_cast<int16_t>(width / 2);
    const int16_t b = static_cast<int16_t>(height / 2);
    struct PART
    {
        const char* suffix;
        int16_t x, y, w, h;
    };
    const PART parts[9] = {
        {"_top_left.png", 0, 0, a, b},
        {"_bottom_left.png", 0, static_cast<int16_t>(b + 1), a, b},
        {"_top_right.png", static_cast<int16_t>(a + 1), 0, a, b},
        {"_bottom_right.png", static_cast<int16_t>(a + 1), static_cast<int16_t>(b + 1), a, b},
        {"_mid_left.png", 0, b, a, 1},
        {"_mid_right.png", static_cast<int16_t>(a + 1), b, a, 1},
        {"_top_mid.png", a, 0, 1, b},
        {"_bottom_mid.png", a, static_cast<int16_t>(b + 1), 1, b},
        {"_mid_mid.png", a, b, 1, 1},
    };
    for (const PART& part : parts)
    {
        IMAGE piece(part.w, part.h);
        if (!piece.has_pixels())
            continue;
        // Cleared first, so a pixel the blit does not write is transparent.
        piece.fill_rect(0, 0, static_cast<int16_t>(part.w - 1), static_cast<int16_t>(part.h - 1), COLOUR_INVISIBLE,
                        false);
        piece.blit(this, part.x, part.y, 0, 0, part.w, part.h, BLIT_MODE_COPY);
        const std::string file_name = std::string(name) + part.suffix;
        DATA_FILE* file = folder->open_data_file(file_name.c_str(), DATA_FILE_CREATE, 0);
        if (!file)
            continue;
        piece.save_png(file);
        close_data_file(file);
    }
}
