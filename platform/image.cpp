// IMAGE: construction, size, the clip and changed rectangles, presentation and the
// raw image record.
#include "platform/image.h"

#include <cstring>
#include <new>
#include <utility>

#include "platform/data_device.h"
#include "platform/fatal_error.h"
#include "platform/image_file_limits.h"
#include "platform/window.h"

bool fast_image_scaling = true;

void reset_fast_image_scaling()
{
    fast_image_scaling = true;
}

namespace image_impl
{
constexpr char raw_image_magic[10] = {'k', 'w', 'e', 'l', 'r', 'a', 'w', 'i', 'm', 'g'};

// Limits a coordinate to 0..limit - 1: with a limit of 640, 700 becomes 639 and -5 becomes 0. The
// limit must be at least 1, which is why callers deal with an image without area first.
int16_t clamp_coordinate(int32_t v, int32_t limit)
{
    if (v < 0)
        return 0;
    if (v > limit - 1)
        return static_cast<int16_t>(limit - 1);
    return static_cast<int16_t>(v);
}
} // namespace image_impl

// A size of -1 takes the empty branch of set_size: no pixels, no area and an empty clip.
IMAGE::IMAGE()
{
    create(-1, -1);
}

IMAGE::IMAGE(int16_t width_, int16_t height_)
{
    create(width_, height_);
}

IMAGE::~IMAGE()
{
    release_pixels();
    next_image = nullptr;
}

void IMAGE::release_pixels()
{
    delete[] pixels;
    pixels = nullptr;
}

// Puts every setting back to its start value before set_size allocates. The lock has to be cleared
// first, or set_size would return at once, and with width and height at 0 no old area is recorded
// as changed.
void IMAGE::create(int16_t width_, int16_t height_)
{
    release_pixels();
    width = 0;
    height = 0;
    stride = 0;
    size_locked = false;
    keep_aspect_ratio = false;
    maximum_width = 0;
    maximum_height = 0;
    default_font_id = 10;
    default_glyph_width = 22;
    default_glyph_height = 22;
    next_image = nullptr;
    clip_left = clip_right = clip_top = clip_bottom = -1;
    changed_left = changed_right = changed_top = changed_bottom = -1;
    set_size(width_, height_);
}

void IMAGE::set_size(int16_t new_width, int16_t new_height)
{
    if (size_locked)
        return;
    maximum_width = 0;
    maximum_height = 0;
    // With an unchanged size the pixels are kept, not cleared; the whole image is merely marked as
    // changed. With any other size the old picture is lost.
    if (new_width == width && new_height == height && pixels != nullptr)
    {
        add_dirty_rect(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1));
        reset_clip();
        return;
    }
    release_pixels();
    if (new_width <= 0 || new_height <= 0)
    {
        width = height = stride = 0;
        changed_left = changed_right = changed_top = changed_bottom = -1;
        reset_clip();
        return;
    }
    // The old area needs showing again; the new area is the owner's to draw.
    if (width > 0 && height > 0)
        add_dirty_rect(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1));
    // The size may change only now: add_dirty_rect limits its rectangle to the current width and
    // height, which had to be the old ones.
    width = new_width;
    height = new_height;
    // Rows are padded to an even number of pixels: a width of 5 gives 6, a width of 6 stays 6. The
    // sum is done in 32 bits because 32767 + 1 does not fit an int16_t.
    stride = (static_cast<int32_t>(new_width) + 1) & ~1;
    const size_t count = static_cast<size_t>(stride) * static_cast<size_t>(height);
    // The empty parentheses make the new pixels start at zero.
    pixels = new (std::nothrow) COLOUR[count]();
    if (pixels == nullptr)
        report_fatal_error(0x20, nullptr);
    // Cuts the area recorded under the old size to the new one. Going from 100 x 100 to 50 x 80,
    // the rectangle 0,0,99,99 becomes 0,0,49,79.
    fit_changed_rect();
    reset_clip();
}

void IMAGE::fit_changed_rect()
{
    // A size change can leave the old changed rectangle outside the new bounds.
    if (changed_left == -1 || changed_right == -1 || changed_top == -1 || changed_bottom == -1)
        return;
    if (changed_left >= width || changed_top >= height)
        changed_left = changed_right = changed_top = changed_bottom = -1;
    else
    {
        if (changed_right >= width)
            changed_right = static_cast<int16_t>(width - 1);
        if (changed_bottom >= height)
            changed_bottom = static_cast<int16_t>(height - 1);
    }
}

// Takes over the pixel array of another image instead of copying it, and leaves that image empty.
// A locked image keeps its own array, so there the rows are copied, and only when both sizes are
// equal. On false, neither image has changed.
bool IMAGE::adopt_pixels(IMAGE& decoded)
{
    if (decoded.pixels == nullptr || decoded.width <= 0 || decoded.height <= 0)
        return false;
    if (size_locked)
    {
        if (pixels == nullptr || decoded.width != width || decoded.height != height)
            return false;
        for (int32_t y = 0; y < height; ++y)
            std::memcpy(get_row(static_cast<int16_t>(y)), decoded.get_row(static_cast<int16_t>(y)),
                        static_cast<size_t>(width) * sizeof(COLOUR));
        add_dirty_rect(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1));
        reset_clip();
        return true;
    }
    maximum_width = 0;
    maximum_height = 0;
    // As set_size: the old area is to be shown again (all of it when the size stays).
    if (width > 0 && height > 0)
        add_dirty_rect(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1));
    release_pixels();
    width = decoded.width;
    height = decoded.height;
    stride = decoded.stride;
    pixels = decoded.pixels;
    // Ownership has moved; without this the destructor of the other image would free the array now
    // used here.
    decoded.pixels = nullptr;
    decoded.width = decoded.height = 0;
    decoded.stride = 0;
    decoded.reset_clip();
    fit_changed_rect();
    reset_clip();
    return true;
}

// Unless the size is locked, set_size also resets the clip, so a clip set earlier is gone before
// the blit.
IMAGE& IMAGE::copy_from(const IMAGE& other)
{
    if (&other == this)
        return *this;
    set_size(other.width, other.height);
    blit(&other, 0, 0, 0, 0, other.width, other.height, BLIT_MODE_COPY);
    return *this;
}

// Clip edges are inclusive, so the right edge of an image 100 pixels wide is 99. Four times -1
// stands for an empty clip.
void IMAGE::reset_clip()
{
    if (width <= 0 || height <= 0)
    {
        clip_left = clip_right = clip_top = clip_bottom = -1;
        return;
    }
    clip_left = 0;
    clip_top = 0;
    clip_right = static_cast<int16_t>(width - 1);
    clip_bottom = static_cast<int16_t>(height - 1);
}

// Replaces the clip, with the corners in any order. Each edge is limited on its own, so a
// rectangle beyond the right side becomes the last column: at a width of 100, 150..200 turns into
// 99..99.
void IMAGE::set_clip(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (width <= 0 || height <= 0)
    {
        clip_left = clip_right = clip_top = clip_bottom = -1;
        return;
    }
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    clip_left = image_impl::clamp_coordinate(x1, width);
    clip_right = image_impl::clamp_coordinate(x2, width);
    clip_top = image_impl::clamp_coordinate(y1, height);
    clip_bottom = image_impl::clamp_coordinate(y2, height);
}

// Can only narrow the clip: 10..50 combined with 40..80 leaves 40..50. As edges are inclusive,
// rectangles that share one column still overlap. An empty clip stays empty until set_clip or
// reset_clip.
void IMAGE::intersect_clip(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // Overlap is judged before limiting to the image: a rectangle wholly outside the
    // image must not shrink onto the image's edge.
    if (is_clip_empty() || width <= 0 || height <= 0 || x1 > clip_right || x2 < clip_left ||
        y1 > clip_bottom || y2 < clip_top)
    {
        clip_left = clip_right = clip_top = clip_bottom = -1;
        return;
    }
    // No limiting to the image is needed, because the present clip already lies inside it and its
    // edges only move inwards.
    if (x1 > clip_left)
        clip_left = x1;
    if (x2 < clip_right)
        clip_right = x2;
    if (y1 > clip_top)
        clip_top = y1;
    if (y2 < clip_bottom)
        clip_bottom = y2;
}

void IMAGE::add_dirty_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (width <= 0 || height <= 0)
        return;
    x1 = image_impl::clamp_coordinate(x1, width);
    x2 = image_impl::clamp_coordinate(x2, width);
    y1 = image_impl::clamp_coordinate(y1, height);
    y2 = image_impl::clamp_coordinate(y2, height);
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (changed_left == -1 || x1 < changed_left)
        changed_left = x1;
    if (changed_right == -1 || x2 > changed_right)
        changed_right = x2;
    if (changed_top == -1 || y1 < changed_top)
        changed_top = y1;
    if (changed_bottom == -1 || y2 > changed_bottom)
        changed_bottom = y2;
}

void IMAGE::clear_changed_rect()
{
    changed_left = changed_right = changed_top = changed_bottom = -1;
}

// A third of the shorter side, rounded down. The rectangle 0,0,29,59 is 30 x 60 pixels, which
// gives 10 and 20, so the answer is 10.
int16_t IMAGE::get_frame_corner_size(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    const int32_t a = (static_cast<int32_t>(x2) - x1 + 1) / 3;
    const int32_t b = (static_cast<int32_t>(y2) - y1 + 1) / 3;
    return static_cast<int16_t>(a < b ? a : b);
}

// The output has no row padding and must hold width x height values. With a height of 3, row 0
// goes to the third row of the output.
void IMAGE::copy_pixels_bottom_up(uint32_t* out) const
{
    if (out == nullptr || pixels == nullptr)
        return;
    for (int32_t r = 0; r < height; ++r)
        std::memcpy(out + static_cast<size_t>(height - 1 - r) * width, get_row(static_cast<int16_t>(r)),
                    static_cast<size_t>(width) * sizeof(COLOUR));
}

bool IMAGE::check_drawable() const
{
    // Tested before the pixels, because an image without area has an empty clip too and is simply
    // not drawn. A clip with area but no pixels is a broken state and ends the program.
    if (is_clip_empty())
        return false;
    if (pixels == nullptr)
        report_fatal_error(0x02, nullptr);
    return true;
}

// The record is the 10 magic bytes, a version byte of 1, width and height as shorts, then the rows
// from top to bottom at 4 bytes a pixel without the row padding. An image without pixels ends
// after the height.
bool IMAGE::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    if (!device->check_transfer(device->write(image_impl::raw_image_magic, 10), 10))
        return false;
    if (!device->write_byte(1) || !device->write_short(static_cast<uint16_t>(width)) ||
        !device->write_short(static_cast<uint16_t>(height)))
        return false;
    if (pixels == nullptr || width <= 0 || height <= 0)
        return true;
    // Rows are passed as raw bytes, so the device's swap setting is applied here, turning
    // 0x11223344 into 0x44332211. A row buffer is used so that the picture itself is not altered.
    const bool swap = device->get_swap() != 0;
    COLOUR* row_buffer = new (std::nothrow) COLOUR[static_cast<size_t>(width)];
    if (row_buffer == nullptr)
        return false;
    bool ok = true;
    const int32_t row_bytes = static_cast<int32_t>(width) * 4;
    for (int32_t y = 0; y < height && ok; ++y)
    {
        const COLOUR* row = get_row(static_cast<int16_t>(y));
        for (int32_t x = 0; x < width; ++x)
            row_buffer[x] = swap ? __builtin_bswap32(row[x]) : row[x];
        ok = device->check_transfer(device->write(row_buffer, row_bytes), row_bytes);
    }
    delete[] row_buffer;
    return ok;
}

// Reads what put_to_data_device writes. Every check comes before the picture is touched, and
// adopt_pixels is called only after the last row has arrived.
bool IMAGE::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    char magic[10];
    if (!device->check_transfer(device->read(magic, 10), 10) ||
        std::memcmp(magic, image_impl::raw_image_magic, 10) != 0)
        return false;
    uint8_t version = 0;
    if (!device->read_byte(&version) || version != 1)
        return false;
    int16_t w = 0, h = 0;
    if (!device->read_short(&w) || !device->read_short(&h))
        return false;
    if (w < 0 || h < 0)
        return false;
    if (w == 0 || h == 0)
    {
        set_size(w, h);
        return true;
    }
    // A corrupt size must not turn into a huge allocation: the size must be within the
    // pixel budget, and the pixels have to be there.
    if (!check_image_file_size("IMAGE::get_from_data_device", w, h))
        return false;
    // Computed in 64 bits, since the largest sizes would overflow 32. A record of 100 x 50 needs
    // 20000 more bytes.
    if (get_bytes_left(device) < static_cast<int64_t>(w) * h * 4)
        return false;
    if (size_locked && (w != width || h != height))
        return false; // a locked image keeps its size and cannot take the record
    // Read aside: a record that breaks off leaves the picture as it was.
    IMAGE decoded(w, h);
    const bool swap = device->get_swap() != 0;
    const int32_t row_bytes = static_cast<int32_t>(w) * 4;
    for (int32_t y = 0; y < h; ++y)
    {
        COLOUR* row = decoded.get_row(static_cast<int16_t>(y));
        if (!device->check_transfer(device->read(row, row_bytes), row_bytes))
            return false;
        if (swap)
            for (int32_t x = 0; x < w; ++x)
                row[x] = __builtin_bswap32(row[x]);
    }
    return adopt_pixels(decoded);
}

// Divides the coordinate space into 8 x 8 cells of 4096 units, numbered down each column. The
// point 5000, 9000 lies in column 1, row 2, which is 1 * 8 + 2 = 10. Coordinates from 32768 up
// wrap round to the first cells.
int get_screen_index(int x, int y)
{
    if (x < 0 || y < 0)
        return 0;
    return ((x / 4096) % 8) * 8 + ((y / 4096) % 8);
}

// The inverse of get_screen_index for 0 to 63: number 10 gives 4096 here and 8192 for y.
int get_screen_origin_x(int n)
{
    return ((n / 8) % 8) * 4096;
}

int get_screen_origin_y(int n)
{
    return (n % 8) * 4096;
}

bool open_screen(const char* title, int16_t w, int16_t h, bool full_screen, int16_t screen)
{
    WINDOW_DESCRIPTION description;
    description.title = title;
    description.width = w;
    description.height = h;
    description.full_screen = full_screen;
    description.min_width = description.max_width = description.min_height = description.max_height = -1;
    description.undecorated = false;
    return open_window(description, screen);
}

bool close_screen(int16_t screen)
{
    // The one real screen stays open until the program closes its window itself.
    if (screen == 0)
        return true;
    // The answer tells the cases apart: false after a close, true for screen 0, which was left
    // alone.
    close_window(screen);
    return false;
}

// Unlike close_screen this closes screen 0 as well. True means that none of the 64 screen numbers
// is open any more.
bool close_screen_and_check(int16_t screen)
{
    close_window(screen);
    for (int16_t n = 0; n < 64; ++n)
        if (is_screen_open(n))
            return false;
    return true;
}
