// JPEG reading and writing for IMAGE through libjpeg, over any DATA_DEVICE.
//
// libjpeg's fatal errors would end the process; ours jump back to the coder that
// called it, which frees libjpeg's structures and answers false. Data that ends
// early is an error too (libjpeg would pad it with grey and carry on).
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "platform/app_hooks.h"
#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/image.h"
#include "platform/image_file_limits.h"

namespace image_jpeg_impl
{
constexpr size_t io_buffer_size = 16384;

// libjpeg's own memory for one picture: a progressive picture keeps every coefficient
// (two bytes a sample, up to four samples a pixel) until its last scan.
int64_t get_decoder_memory_limit()
{
    return get_image_pixel_budget() * 8 + (32 << 20);
}

struct JPEG_ERROR
{
    jpeg_error_mgr manager;
    jmp_buf recovery;
};

struct JPEG_SOURCE
{
    jpeg_source_mgr manager;
    DATA_DEVICE* device;
    JOCTET buffer[io_buffer_size];
    bool at_start;
};

struct JPEG_DESTINATION
{
    jpeg_destination_mgr manager;
    DATA_DEVICE* device;
    JOCTET buffer[io_buffer_size];
};

// Everything a coder allocates, so the error path can free it.
struct JPEG_CONTEXT
{
    JPEG_ERROR error;
    jpeg_decompress_struct decompress;
    jpeg_compress_struct compress;
    bool decompress_made = false;
    bool compress_made = false;
    JPEG_SOURCE* source = nullptr;
    JPEG_DESTINATION* destination = nullptr;
    JSAMPLE* scanline = nullptr;
    // The picture being read: decoded aside and handed over only when it is whole.
    IMAGE* decoded = nullptr;
    bool cut_short = false;
};

void jpeg_error_exit(j_common_ptr info)
{
    JPEG_ERROR* error = reinterpret_cast<JPEG_ERROR*>(info->err);
    longjmp(error->recovery, 1);
}

// libjpeg prints its warnings on standard error; a picture that only warns is fine.
void ignore_message(j_common_ptr, int) {}

void init_source(j_decompress_ptr) {}

boolean fill_input_buffer(j_decompress_ptr info)
{
    JPEG_SOURCE* src = reinterpret_cast<JPEG_SOURCE*>(info->src);
    const int32_t got = src->device->read(src->buffer, static_cast<int32_t>(io_buffer_size));
    if (got <= 0)
        ERREXIT(info, JERR_INPUT_EOF);
    src->manager.next_input_byte = src->buffer;
    src->manager.bytes_in_buffer = static_cast<size_t>(got);
    src->at_start = false;
    return TRUE;
}

void skip_input_data(j_decompress_ptr info, long count)
{
    JPEG_SOURCE* src = reinterpret_cast<JPEG_SOURCE*>(info->src);
    if (count <= 0)
        return;
    while (count > static_cast<long>(src->manager.bytes_in_buffer))
    {
        count -= static_cast<long>(src->manager.bytes_in_buffer);
        fill_input_buffer(info);
    }
    src->manager.next_input_byte += count;
    src->manager.bytes_in_buffer -= static_cast<size_t>(count);
}

void term_source(j_decompress_ptr) {}

void init_destination(j_compress_ptr info)
{
    JPEG_DESTINATION* dst = reinterpret_cast<JPEG_DESTINATION*>(info->dest);
    dst->manager.next_output_byte = dst->buffer;
    dst->manager.free_in_buffer = io_buffer_size;
}

void write_block(j_compress_ptr info, size_t count)
{
    JPEG_DESTINATION* dst = reinterpret_cast<JPEG_DESTINATION*>(info->dest);
    if (count == 0)
        return;
    if (dst->device->write(dst->buffer, static_cast<int32_t>(count)) != static_cast<int32_t>(count))
    {
        dst->device->mark_failed();
        ERREXIT(info, JERR_FILE_WRITE);
    }
}

boolean empty_output_buffer(j_compress_ptr info)
{
    JPEG_DESTINATION* dst = reinterpret_cast<JPEG_DESTINATION*>(info->dest);
    write_block(info, io_buffer_size);
    dst->manager.next_output_byte = dst->buffer;
    dst->manager.free_in_buffer = io_buffer_size;
    return TRUE;
}

void term_destination(j_compress_ptr info)
{
    JPEG_DESTINATION* dst = reinterpret_cast<JPEG_DESTINATION*>(info->dest);
    write_block(info, io_buffer_size - dst->manager.free_in_buffer);
}

void free_context(JPEG_CONTEXT* ctx)
{
    if (ctx->decompress_made)
        jpeg_destroy_decompress(&ctx->decompress);
    if (ctx->compress_made)
        jpeg_destroy_compress(&ctx->compress);
    ctx->decompress_made = false;
    ctx->compress_made = false;
    std::free(ctx->scanline);
    ctx->scanline = nullptr;
    delete ctx->decoded;
    ctx->decoded = nullptr;
    delete ctx->source;
    ctx->source = nullptr;
    delete ctx->destination;
    ctx->destination = nullptr;
}

COLOUR make_pixel(const JSAMPLE* sample, int components, bool cmyk)
{
    if (components >= 3 && !cmyk)
        return make_colour(255, sample[0], sample[1], sample[2]);
    if (cmyk && components == 4)
    {
        // Adobe's CMYK JPEGs store the channels inverted: 255 means no ink.
        const uint32_t k = sample[3];
        return make_colour(255, sample[0] * k / 255, sample[1] * k / 255, sample[2] * k / 255);
    }
    return make_colour(255, sample[0], sample[0], sample[0]);
}

// Decodes into image at (target_width, target_height) (below 1: the picture's own).
// ctx belongs to the caller, so nothing that changes after setjmp lives in this frame.
bool read_jpeg(IMAGE& image, DATA_DEVICE* device, int16_t target_width, int16_t target_height, JPEG_CONTEXT* ctx)
{
    jpeg_decompress_struct* cinfo = &ctx->decompress;
    cinfo->err = jpeg_std_error(&ctx->error.manager);
    ctx->error.manager.error_exit = jpeg_error_exit;
    ctx->error.manager.emit_message = ignore_message;
    if (setjmp(ctx->error.recovery))
    {
        char text[JMSG_LENGTH_MAX + 64];
        char detail[JMSG_LENGTH_MAX];
        detail[0] = 0;
        ctx->error.manager.format_message(reinterpret_cast<j_common_ptr>(cinfo), detail);
        std::snprintf(text, sizeof(text), "IMAGE::load_jpeg - the JPEG file is damaged (%s)", detail);
        error_msgbox(text);
        return false;
    }
    jpeg_create_decompress(cinfo);
    ctx->decompress_made = true;
    cinfo->mem->max_memory_to_use = static_cast<long>(get_decoder_memory_limit());

    ctx->source = new JPEG_SOURCE();
    ctx->source->device = device;
    ctx->source->at_start = true;
    ctx->source->manager.init_source = init_source;
    ctx->source->manager.fill_input_buffer = fill_input_buffer;
    ctx->source->manager.skip_input_data = skip_input_data;
    ctx->source->manager.resync_to_restart = jpeg_resync_to_restart;
    ctx->source->manager.term_source = term_source;
    ctx->source->manager.bytes_in_buffer = 0;
    ctx->source->manager.next_input_byte = nullptr;
    cinfo->src = &ctx->source->manager;

    jpeg_read_header(cinfo, TRUE);
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    if (cmyk)
        cinfo->out_color_space = JCS_CMYK;
    else if (cinfo->jpeg_color_space != JCS_GRAYSCALE)
        cinfo->out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(cinfo);
    const uint32_t out_w = cinfo->output_width;
    const uint32_t out_h = cinfo->output_height;
    const int components = cinfo->output_components;
    if (out_w == 0 || out_h == 0)
        return false;
    if (!check_image_file_size("IMAGE::load_jpeg", out_w, out_h))
        return false;
    const int32_t tw = target_width < 1 ? static_cast<int32_t>(out_w) : target_width;
    const int32_t th = target_height < 1 ? static_cast<int32_t>(out_h) : target_height;
    if (!check_image_file_size("IMAGE::load_jpeg", tw, th))
        return false;
    // A progressive picture is held whole while its scans arrive, and that memory is
    // taken when the decoder starts. Its first scans give every block at least one bit
    // of Huffman code, so a file too short for that is refused before the start.
    if (cinfo->progressive_mode && !cinfo->arith_code)
    {
        int64_t blocks = 0;
        for (int ci = 0; ci < cinfo->num_components; ++ci)
            blocks += static_cast<int64_t>(cinfo->comp_info[ci].width_in_blocks) *
                      cinfo->comp_info[ci].height_in_blocks;
        const int64_t bytes = get_bytes_left(device) + static_cast<int64_t>(ctx->source->manager.bytes_in_buffer);
        if (bytes * 8 < blocks)
        {
            error_msgbox("IMAGE::load_jpeg - the JPEG file is too short for the picture it declares");
            return false;
        }
    }
    if (image.is_size_locked() && (image.get_width() != tw || image.get_height() != th))
        return false; // a size-locked image cannot take the picture
    ctx->decoded = new IMAGE(static_cast<int16_t>(tw), static_cast<int16_t>(th));
    IMAGE& target = *ctx->decoded;

    ctx->scanline = static_cast<JSAMPLE*>(std::malloc(static_cast<size_t>(out_w) * static_cast<size_t>(components)));
    if (!ctx->scanline)
        return false;
    jpeg_start_decompress(cinfo);
    JSAMPROW row_pointer[1] = {ctx->scanline};

    if (static_cast<uint32_t>(tw) == out_w && static_cast<uint32_t>(th) == out_h)
    {
        while (cinfo->output_scanline < out_h)
        {
            const int32_t y = static_cast<int32_t>(cinfo->output_scanline);
            jpeg_read_scanlines(cinfo, row_pointer, 1);
            COLOUR* row = target.get_row(static_cast<int16_t>(y));
            for (uint32_t k = 0; k < out_w; ++k)
                row[k] = make_pixel(ctx->scanline + static_cast<size_t>(k) * components, components, cmyk);
        }
    }
    else
    {
        // Nearest-row, nearest-column stretch while decoding: a source row (column)
        // lands on (target - 1) x index / (source - 1); target rows (columns) between
        // two landed ones repeat the earlier one, and of several source rows (columns)
        // landing on one target row (column) the first wins. A source one pixel high
        // (wide) lands on row (column) 0 and is repeated to the end.
        int32_t r = 0;
        for (uint32_t s = 1; s <= out_h; ++s)
        {
            jpeg_read_scanlines(cinfo, row_pointer, 1);
            const int32_t t =
                out_h > 1 ? static_cast<int32_t>(static_cast<uint32_t>(th - 1) * (s - 1) / (out_h - 1)) : 0;
            while (r < t)
            {
                std::memcpy(target.get_row(static_cast<int16_t>(r)), target.get_row(static_cast<int16_t>(r - 1)),
                            sizeof(COLOUR) * static_cast<size_t>(tw));
                ++r;
            }
            if (r != t)
                continue;
            COLOUR* row = target.get_row(static_cast<int16_t>(r));
            int32_t c = 0;
            for (uint32_t k = 0; k < out_w; ++k)
            {
                const int32_t u =
                    out_w > 1 ? static_cast<int32_t>(static_cast<uint32_t>(tw - 1) * k / (out_w - 1)) : 0;
                while (c < u)
                {
                    row[c] = row[c - 1];
                    ++c;
                }
                if (c == u)
                {
                    row[c] = make_pixel(ctx->scanline + static_cast<size_t>(k) * components, components, cmyk);
                    ++c;
                }
            }
            for (; c < tw; ++c)
                row[c] = row[c - 1];
            ++r;
        }
        for (; r < th; ++r)
            std::memcpy(target.get_row(static_cast<int16_t>(r)), target.get_row(static_cast<int16_t>(r - 1)),
                        sizeof(COLOUR) * static_cast<size_t>(tw));
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

bool write_jpeg(const IMAGE& image, DATA_DEVICE* device, uint8_t quality, bool progressive, JPEG_CONTEXT* ctx)
{
    jpeg_compress_struct* cinfo = &ctx->compress;
    cinfo->err = jpeg_std_error(&ctx->error.manager);
    ctx->error.manager.error_exit = jpeg_error_exit;
    ctx->error.manager.emit_message = ignore_message;
    if (setjmp(ctx->error.recovery))
        return false;
    jpeg_create_compress(cinfo);
    ctx->compress_made = true;

    ctx->destination = new JPEG_DESTINATION();
    ctx->destination->device = device;
    ctx->destination->manager.init_destination = init_destination;
    ctx->destination->manager.empty_output_buffer = empty_output_buffer;
    ctx->destination->manager.term_destination = term_destination;
    cinfo->dest = &ctx->destination->manager;

    const int32_t w = image.get_width();
    const int32_t h = image.get_height();
    cinfo->image_width = static_cast<JDIMENSION>(w);
    cinfo->image_height = static_cast<JDIMENSION>(h);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(cinfo);

    ctx->scanline = static_cast<JSAMPLE*>(std::malloc(static_cast<size_t>(w) * 3));
    if (!ctx->scanline)
        return false;
    jpeg_start_compress(cinfo, TRUE);
    JSAMPROW row_pointer[1] = {ctx->scanline};
    for (int32_t y = 0; y < h; ++y)
    {
        const COLOUR* row = image.get_row(static_cast<int16_t>(y));
        for (int32_t x = 0; x < w; ++x)
        {
            ctx->scanline[x * 3] = get_red(row[x]);
            ctx->scanline[x * 3 + 1] = get_green(row[x]);
            ctx->scanline[x * 3 + 2] = get_blue(row[x]);
        }
        jpeg_write_scanlines(cinfo, row_pointer, 1);
    }
    jpeg_finish_compress(cinfo);
    return true;
}
} // namespace image_jpeg_impl

bool IMAGE::load_jpeg(DATA_FILE* file, int16_t target_width, int16_t target_height)
{
    using namespace image_jpeg_impl;
    if (!file)
        return false;
    // Only a file that starts like a JPEG is decoded; anything else is simply not one
    // (IMAGE::load_file tries the formats in turn) and gets no error box.
    const int32_t start = file->get_position();
    uint8_t marker[2] = {0, 0};
    const int32_t got = file->read(marker, 2);
    file->set_position(start, false);
    if (got != 2 || marker[0] != 0xFF || marker[1] != 0xD8)
        return false;
    JPEG_CONTEXT* ctx = new JPEG_CONTEXT();
    const bool ok = read_jpeg(*this, file, target_width, target_height, ctx) && adopt_pixels(*ctx->decoded);
    free_context(ctx);
    delete ctx;
    return ok;
}

bool IMAGE::save_jpeg(DATA_FILE* file, uint8_t quality, bool progressive)
{
    using namespace image_jpeg_impl;
    if (quality > 100 || !file || !pixels || width <= 0 || height <= 0)
        return false;
    JPEG_CONTEXT* ctx = new JPEG_CONTEXT();
    const bool ok = write_jpeg(*this, file, quality, progressive, ctx);
    free_context(ctx);
    delete ctx;
    return ok;
}
