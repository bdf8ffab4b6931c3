// PNG reading and writing for IMAGE through libpng, over any DATA_DEVICE.
//
// libpng reports errors by jumping back to the setjmp point of the call, so the
// coders below keep only plain locals between setjmp and the end, and everything
// they allocate is reachable from the one context record that the error path frees.
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "platform/app_hooks.h"
#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/image.h"
#include "platform/image_file_limits.h"

namespace image_png_impl
{
// The two text chunks every written PNG carries.
constexpr const char* png_author_text = "Vorn Baseball";
constexpr const char* png_website_text = "https://www.vorn-baseball.example/";

// Limits handed to libpng before it reads anything: the largest side an IMAGE can
// have, the largest ancillary chunk (text, profile) it may allocate or inflate, and how
// many ancillary chunks it may keep.
constexpr png_alloc_size_t chunk_malloc_max = 4u << 20;
constexpr png_uint_32 chunk_cache_max = 128;

// Ancillary chunks the reader has no use for (texts, profiles, times, layout hints):
// only the header, palette, transparency, gamma, sRGB and the data matter.
constexpr png_byte ignored_chunks[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf\0tIME\0pHYs\0hIST\0bKGD\0"
                                      "cHRM\0oFFs\0pCAL\0sCAL\0sBIT";

// Deflate codes at most 1032 bytes in one byte of input (a 258-byte match in two
// bits), so fewer compressed bytes than this cannot hold the declared rows.
constexpr int64_t deflate_max_ratio = 1032;

// Samples per pixel of each PNG colour type as stored in the file.
int png_channels_of(int colour_type)
{
    switch (colour_type)
    {
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    default:
        return 1; // grey, palette
    }
}

// Gamma assumed for files that do not say (and for sRGB files), and the screen's.
constexpr double default_file_gamma = 0.45455;
constexpr double screen_gamma = 2.2;

struct PNG_CONTEXT
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_bytep* rows = nullptr;
    DATA_DEVICE* device = nullptr;
    // The picture being read: decoded aside and handed over only when it is whole.
    IMAGE* decoded = nullptr;
    bool short_read = false;
    bool write_failed = false;
};

void read_from_device(png_structp png, png_bytep data, png_size_t length)
{
    PNG_CONTEXT* ctx = static_cast<PNG_CONTEXT*>(png_get_io_ptr(png));
    size_t done = 0;
    while (done < length)
    {
        const size_t want = length - done > 0x40000000u ? 0x40000000u : length - done;
        const int32_t got = ctx->device->read(data + done, static_cast<int32_t>(want));
        if (got <= 0)
        {
            ctx->short_read = true;
            png_error(png, "the file ends before the picture");
        }
        done += static_cast<size_t>(got);
    }
}

void write_to_device(png_structp png, png_bytep data, png_size_t length)
{
    PNG_CONTEXT* ctx = static_cast<PNG_CONTEXT*>(png_get_io_ptr(png));
    size_t done = 0;
    while (done < length)
    {
        const size_t want = length - done > 0x40000000u ? 0x40000000u : length - done;
        const int32_t put = ctx->device->write(data + done, static_cast<int32_t>(want));
        if (put <= 0)
        {
            ctx->write_failed = true;
            ctx->device->mark_failed();
            png_error(png, "the file refused the picture");
        }
        done += static_cast<size_t>(put);
    }
}

void flush_device(png_structp) {}

// libpng would print warnings on standard error; a picture that only warns is fine.
void ignore_warning(png_structp, png_const_charp) {}

void report_png_error(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void free_read_context(PNG_CONTEXT* ctx)
{
    std::free(ctx->rows);
    ctx->rows = nullptr;
    delete ctx->decoded;
    ctx->decoded = nullptr;
    if (ctx->png)
        png_destroy_read_struct(&ctx->png, ctx->info ? &ctx->info : nullptr, nullptr);
    ctx->png = nullptr;
    ctx->info = nullptr;
}

void free_write_context(PNG_CONTEXT* ctx)
{
    std::free(ctx->rows);
    ctx->rows = nullptr;
    if (ctx->png)
        png_destroy_write_struct(&ctx->png, ctx->info ? &ctx->info : nullptr);
    ctx->png = nullptr;
    ctx->info = nullptr;
}
// The reader made and set up: limits, chunks passed over, the input through ctx's
// device, which has given the signature's first four bytes.
bool create_reader(PNG_CONTEXT* ctx)
{
    ctx->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, report_png_error, ignore_warning);
    if (!ctx->png)
        return false;
    ctx->info = png_create_info_struct(ctx->png);
    return ctx->info != nullptr;
}

void report_read_failure(const PNG_CONTEXT* ctx)
{
    error_msgbox(ctx->short_read ? "IMAGE::load_png - the PNG file is cut short"
                                 : "IMAGE::load_png - the PNG file is damaged");
}

// Everything before the rows: called below the caller's setjmp point, which libpng's
// errors jump back to. False, after an error box, when the header declares a picture
// that may not be read.
bool read_header(PNG_CONTEXT* ctx, png_uint_32& w, png_uint_32& h, int& bit_depth, int& colour_type)
{
    png_set_read_fn(ctx->png, ctx, read_from_device);
    png_set_sig_bytes(ctx->png, 4);
    png_set_user_limits(ctx->png, IMAGE_FILE_MAX_SIDE, IMAGE_FILE_MAX_SIDE);
    png_set_chunk_malloc_max(ctx->png, chunk_malloc_max);
    png_set_chunk_cache_max(ctx->png, chunk_cache_max);
    // Chunks the picture does not need are passed over unread, whatever size they
    // claim, rather than allocated and kept.
    png_set_keep_unknown_chunks(ctx->png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(ctx->png, PNG_HANDLE_CHUNK_NEVER, ignored_chunks,
                                static_cast<int>(sizeof(ignored_chunks) / 5));
    // Every data chunk carries its own CRC, which is still checked, so a damaged file
    // is refused all the same; the stream's second checksum over the inflated rows only
    // costs time. Opening a game reads every club's logo (hundreds in a large world),
    // and that sum was a fifth of each picture's decoding.
    png_set_option(ctx->png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(ctx->png, ctx->info);

    int interlace = 0;
    png_get_IHDR(ctx->png, ctx->info, &w, &h, &bit_depth, &colour_type, &interlace, nullptr, nullptr);
    if (!check_image_file_size("IMAGE::load_png", w, h))
        return false;
    const int64_t row_bytes =
        (static_cast<int64_t>(w) * png_channels_of(colour_type) * bit_depth + 7) / 8 + 1; // with its filter byte
    if (get_bytes_left(ctx->device) * deflate_max_ratio < row_bytes * h)
    {
        error_msgbox("IMAGE::load_png - the PNG file is too short for the picture it declares");
        return false;
    }
    return true;
}

uint32_t read_big_endian(const png_byte* bytes)
{
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | bytes[3];
}

// The chunks from just past the signature to IEND: each inside the device, and each
// critical one (IHDR, PLTE, IDAT, IEND: a capital first letter) with its CRC whole, the
// two faults on which libpng refuses a file while reading its rows. Ancillary chunks'
// CRCs are libpng's warnings only, so they are not asked for here either.
bool check_chunks(DATA_DEVICE* device)
{
    png_byte head[8];
    for (;;)
    {
        if (device->read(head, 8) != 8)
        {
            error_msgbox("IMAGE::load_png - the PNG file is cut short");
            return false;
        }
        const uint32_t length = read_big_endian(head);
        if (length > PNG_UINT_31_MAX)
        {
            error_msgbox("IMAGE::load_png - the PNG file is damaged");
            return false;
        }
        const bool critical = (head[4] & 0x20) == 0;
        uLong crc = crc32(0, head + 4, 4);
        png_byte part[4096];
        for (uint32_t left = length; left > 0;)
        {
            const int32_t want = static_cast<int32_t>(left < sizeof(part) ? left : sizeof(part));
            if (device->read(part, want) != want)
            {
                error_msgbox("IMAGE::load_png - the PNG file is cut short");
                return false;
            }
            if (critical)
                crc = crc32(crc, part, static_cast<uInt>(want));
            left -= static_cast<uint32_t>(want);
        }
        png_byte stored[4];
        if (device->read(stored, 4) != 4)
        {
            error_msgbox("IMAGE::load_png - the PNG file is cut short");
            return false;
        }
        if (critical && read_big_endian(stored) != static_cast<uint32_t>(crc))
        {
            error_msgbox("IMAGE::load_png - the PNG file is damaged");
            return false;
        }
        if (std::memcmp(head + 4, "IEND", 4) == 0)
            return true;
    }
}

// check_png's libpng part; ctx is owned by the caller, as in read_png. The setjmp has to
// sit in the frame that makes the libpng calls, so this and read_png each open the reader
// and read the header themselves instead of sharing a step that would return past it.
bool check_header(PNG_CONTEXT* ctx)
{
    if (!create_reader(ctx))
        return false;
    if (setjmp(png_jmpbuf(ctx->png)))
    {
        report_read_failure(ctx);
        return false;
    }
    png_uint_32 w = 0, h = 0;
    int bit_depth = 0, colour_type = 0;
    return read_header(ctx, w, h, bit_depth, colour_type);
}

// The reading steps; ctx is owned by the caller, so nothing that changes after
// setjmp lives in this frame.
bool read_png(IMAGE& image, PNG_CONTEXT* ctx)
{
    if (!create_reader(ctx))
        return false;
    if (setjmp(png_jmpbuf(ctx->png)))
    {
        report_read_failure(ctx);
        return false;
    }
    png_uint_32 w = 0, h = 0;
    int bit_depth = 0, colour_type = 0;
    if (!read_header(ctx, w, h, bit_depth, colour_type))
        return false;

    // Whatever the file holds becomes 8-bit blue, green, red, alpha in memory, which is
    // a COLOUR with alpha in the top byte; files without transparency get alpha 255.
    png_set_strip_16(ctx->png);
    png_set_packing(ctx->png);
    if (colour_type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(ctx->png);
    if ((colour_type & PNG_COLOR_MASK_COLOR) == 0 && bit_depth < 8)
        png_set_expand_gray_1_2_4_to_8(ctx->png);
    if (png_get_valid(ctx->png, ctx->info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(ctx->png);
    if ((colour_type & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(ctx->png);

    double file_gamma = default_file_gamma;
    int srgb_intent = 0;
    if (!png_get_sRGB(ctx->png, ctx->info, &srgb_intent))
    {
        double stored = 0.0;
        if (png_get_gAMA(ctx->png, ctx->info, &stored) && stored > 0.0)
            file_gamma = stored;
    }
    png_set_gamma(ctx->png, screen_gamma, file_gamma);

    png_set_bgr(ctx->png);
    png_set_filler(ctx->png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(ctx->png);
    png_read_update_info(ctx->png, ctx->info);
    if (png_get_rowbytes(ctx->png, ctx->info) != static_cast<size_t>(w) * 4)
        png_error(ctx->png, "unexpected row layout");

    if (image.is_size_locked() && (image.get_width() != static_cast<int32_t>(w) ||
                                   image.get_height() != static_cast<int32_t>(h)))
        return false; // a size-locked image cannot take the picture
    ctx->decoded = new IMAGE(static_cast<int16_t>(w), static_cast<int16_t>(h));
    ctx->rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
    if (!ctx->rows)
        png_error(ctx->png, "out of memory");
    for (png_uint_32 r = 0; r < h; ++r)
        ctx->rows[r] = reinterpret_cast<png_bytep>(ctx->decoded->get_row(static_cast<int16_t>(r)));
    png_read_image(ctx->png, ctx->rows);
    png_read_end(ctx->png, nullptr);
    return true;
}

bool write_png(IMAGE& image, PNG_CONTEXT* ctx)
{
    ctx->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, report_png_error, ignore_warning);
    if (!ctx->png)
        return false;
    ctx->info = png_create_info_struct(ctx->png);
    const int32_t h = image.get_height();
    ctx->rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * static_cast<size_t>(h)));
    if (!ctx->info || !ctx->rows)
        return false;
    if (setjmp(png_jmpbuf(ctx->png)))
        return false;
    png_set_write_fn(ctx->png, ctx, write_to_device, flush_device);
    png_set_IHDR(ctx->png, ctx->info, static_cast<png_uint_32>(image.get_width()), static_cast<png_uint_32>(h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color_8 significant;
    std::memset(&significant, 0, sizeof(significant));
    significant.red = 8;
    significant.green = 8;
    significant.blue = 8;
    significant.alpha = 8;
    png_set_sBIT(ctx->png, ctx->info, &significant);
    png_text texts[2];
    std::memset(texts, 0, sizeof(texts));
    texts[0].compression = PNG_TEXT_COMPRESSION_NONE;
    texts[0].key = const_cast<png_charp>("Author");
    texts[0].text = const_cast<png_charp>(png_author_text);
    texts[1].compression = PNG_TEXT_COMPRESSION_NONE;
    texts[1].key = const_cast<png_charp>("Website");
    texts[1].text = const_cast<png_charp>(png_website_text);
    png_set_text(ctx->png, ctx->info, texts, 2);
    png_write_info(ctx->png, ctx->info);
    // Memory holds blue, green, red, alpha; the file wants red, green, blue, alpha.
    png_set_bgr(ctx->png);
    for (int32_t r = 0; r < h; ++r)
        ctx->rows[r] = reinterpret_cast<png_bytep>(image.get_row(static_cast<int16_t>(r)));
    png_write_image(ctx->png, ctx->rows);
    png_write_end(ctx->png, nullptr);
    return !ctx->write_failed;
}
} // namespace image_png_impl

bool IMAGE::load_png(DATA_DEVICE* file)
{
    using namespace image_png_impl;
    if (!file)
        return false;
    png_byte signature[4];
    if (!file->check_transfer(file->read(signature, 4), 4) || png_sig_cmp(signature, 0, 4) != 0)
        return false;
    PNG_CONTEXT ctx;
    ctx.device = file;
    const bool ok = read_png(*this, &ctx) && adopt_pixels(*ctx.decoded);
    free_read_context(&ctx);
    return ok;
}

bool IMAGE::check_png(DATA_DEVICE* device)
{
    using namespace image_png_impl;
    if (!device)
        return false;
    const int32_t start = device->get_position();
    png_byte signature[4];
    bool ok = device->check_transfer(device->read(signature, 4), 4) && png_sig_cmp(signature, 0, 4) == 0;
    if (ok)
    {
        PNG_CONTEXT ctx;
        ctx.device = device;
        ok = check_header(&ctx);
        free_read_context(&ctx);
    }
    if (ok)
    {
        device->set_position(start + 8, false);
        ok = check_chunks(device);
    }
    device->set_position(start, false);
    return ok;
}

bool IMAGE::save_png(DATA_FILE* file)
{
    using namespace image_png_impl;
    if (!file || !pixels || width <= 0 || height <= 0)
        return false;
    PNG_CONTEXT ctx;
    ctx.device = file;
    const bool ok = write_png(*this, &ctx);
    free_write_context(&ctx);
    return ok;
}
