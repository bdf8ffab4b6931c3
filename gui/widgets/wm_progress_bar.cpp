#include "gui/widgets/wm_progress_bar.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_style_set.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "platform/window.h"

namespace
{
constexpr size_t longest_image_name = 255;

uint8_t bar_flags_of(const WM_STYLE_SET& style)
{
    uint8_t f = 0;
    if (!(style.style_flags & ssf_draw_border))
        f |= WM_PB_NO_FRAME;
    if (style.style_flags & ssf_dont_resize_image)
        f |= WM_PB_DONT_RESIZE_IMAGES;
    static constexpr struct
    {
        uint32_t style_bit;
        uint8_t bar_bit;
    } extended[] = {
        {ssef_pb_only_draw_bar, WM_PB_ONLY_BAR},
        {ssef_pb_vertical, WM_PB_VERTICAL},
        {ssef_pb_no_shading, WM_PB_NO_SHADING},
        {ssef_pb_position_text_on_bar, WM_PB_TEXT_ON_BAR},
        {ssef_pb_draw_alt_percentage, WM_PB_ALT_PERCENTAGE},
    };
    for (const auto& e : extended)
        if (style.extended_flags & e.style_bit)
            f |= e.bar_bit;
    return f;
}

} // namespace

WM_PROGRESS_BAR::WM_PROGRESS_BAR(bool visible_) : WM_SCREEN_OBJECT(visible_)
{
    use_image_cache();
}

void WM_PROGRESS_BAR::use_image_cache()
{
    for (IMAGE_FRAME_SET* set : {&bg_images, &empty_images, &full_images, &alt_images})
        set->set_cache(&get_image_cache());
}

WM_PROGRESS_BAR::WM_PROGRESS_BAR(int16_t x_, int16_t y_, int16_t width_, int16_t height_, const char* title_,
                                 int32_t maximum_, const WM_STYLE_SET& style)
    : WM_SCREEN_OBJECT(style.visible != 0)
{
    use_image_cache();
    shading_type = style.shading_type;
    border_colour = style.border_colour;
    initialise(x_, y_, width_, height_, title_, maximum_, style.bg_colour, style.fg_colour, style.highlight_colour,
               bar_flags_of(style), style.font_id, style.font_x_sz, style.font_y_sz, style.border_left_gap,
               style.border_right_gap, style.border_top_gap, style.border_bottom_gap);
    text_colour = style.highlight_text_colour;
    if (style.get_image_filename() != nullptr)
        set_images(style.image_path, style.get_image_filename(), &style);
}

WM_PROGRESS_BAR::~WM_PROGRESS_BAR()
{
    drop_focus_and_press();
}

void WM_PROGRESS_BAR::initialise(int16_t x_, int16_t y_, int16_t width_, int16_t height_, const char* title_,
                                 int32_t maximum_, const COLOUR& back, const COLOUR& title_c, const COLOUR& fill,
                                 uint8_t flags, uint8_t font, int16_t font_x, int16_t font_y, int16_t left,
                                 int16_t right, int16_t top, int16_t bottom)
{
    // A bar reaching past the screen is pulled onto it rather than ending the program:
    // a caller's layout slip should not cost the user the work in progress.
    IMAGE* screen = get_target_image();
    const int32_t sw = screen->get_width(), sh = screen->get_height();
    x_ = static_cast<int16_t>(std::clamp<int32_t>(x_, 0, std::max(sw - 1, 0)));
    y_ = static_cast<int16_t>(std::clamp<int32_t>(y_, 0, std::max(sh - 1, 0)));
    width_ = static_cast<int16_t>(std::clamp<int32_t>(width_, 0, sw - x_));
    height_ = static_cast<int16_t>(std::clamp<int32_t>(height_, 0, sh - y_));

    x = x_;
    y = y_;
    width = width_;
    height = height_;
    maximum = maximum_;
    position = 0;
    back_colour = back;
    title_colour = title_c;
    fill_colour = fill;
    text_colour = title_c;
    alt_text_colour = title_c;
    bar_flags = flags;
    font_id = font == 255 ? static_cast<uint8_t>(screen->get_default_font_id()) : font;
    font_x_sz = font_x == -1 ? screen->get_default_glyph_width() : font_x;
    font_y_sz = font_y == -1 ? screen->get_default_glyph_height() : font_y;
    left_gap = left == -1 ? static_cast<int16_t>(font_x_sz / 2) : left;
    right_gap = right == -1 ? static_cast<int16_t>(font_x_sz / 2) : right;
    const auto vertical_gap = static_cast<int16_t>(std::max(0, (height - font_y_sz) / 2));
    top_gap = top == -1 ? vertical_gap : top;
    bottom_gap = bottom == -1 ? vertical_gap : bottom;
    has_title = title_ != nullptr && !(flags & WM_PB_VERTICAL);
    title = has_title ? title_ : "";
    last_scroll_x_time = last_scroll_y_time = get_milliseconds();
    kind_flags |= WM_KIND_PROGRESS_BAR;
}

template <typename LOAD> bool WM_PROGRESS_BAR::load_images(const char* name, const WM_STYLE_SET* style, LOAD&& load)
{
    if (style != nullptr && style->are_state_images_loaded())
    {
        const struct
        {
            IMAGE_FRAME_SET* set;
            int32_t state;
        } sets[] = {{&bg_images, WM_STATE_BG},
                    {&empty_images, WM_STATE_EMPTY},
                    {&full_images, WM_STATE_FULL},
                    {&alt_images, WM_STATE_ALTERNATE}};
        for (const auto& s : sets)
            if (const IMAGE_FRAME_SET* from = style->get_state_image(s.state))
                s.set->copy(*from);
            else
                s.set->release();
        return has_images();
    }
    if (name == nullptr)
    {
        bg_images.release();
        empty_images.release();
        full_images.release();
        return false;
    }
    const struct
    {
        IMAGE_FRAME_SET* set;
        const char* suffix;
    } sets[] = {{&bg_images, "_bg"}, {&empty_images, "_empty"}, {&full_images, "_full"}, {&alt_images, "_alt"}};
    for (const auto& s : sets)
    {
        const std::string piece = std::string(name) + s.suffix;
        if (piece.size() > longest_image_name)
            s.set->release();
        else
            load(s.set, piece.c_str());
    }
    return has_images();
}

bool WM_PROGRESS_BAR::set_images(const char* folder_path, const char* name, const WM_STYLE_SET* style)
{
    return load_images(name, style,
                       [&](IMAGE_FRAME_SET* set, const char* piece) { set->load(folder_path, piece); });
}

bool WM_PROGRESS_BAR::set_images_from_folder(const FOLDER* folder, const char* name, const WM_STYLE_SET* style)
{
    return load_images(name, style,
                       [&](IMAGE_FRAME_SET* set, const char* piece) { set->load_from_folder(folder, piece); });
}

void WM_PROGRESS_BAR::set_text(const char* text, bool now)
{
    has_bar_text = text != nullptr;
    bar_text = has_bar_text ? text : "";
    if (now)
    {
        draw_screen_object_now(this);
        present_screen(0);
        keep_alive();
    }
    else if (visible)
        redraw();
}

time_t WM_PROGRESS_BAR::keep_alive()
{
    animate();
    const time_t now = get_wall_clock_seconds();
    if (now != keep_alive_second)
    {
        keep_alive_second = now;
        platform_poll();
    }
    return now;
}

void WM_PROGRESS_BAR::animate()
{
    if (scroll_x_speed == 0 && scroll_y_speed == 0)
        return;
    const uint32_t now = get_milliseconds();
    int32_t fw = 0, fh = 0;
    for (int piece : {IMAGE_FRAME_SET::CENTRED_OVERLAY, IMAGE_FRAME_SET::SCALED_OVERLAY,
                      IMAGE_FRAME_SET::TILED_OVERLAY})
        if (const IMAGE* overlay = full_images.get_piece(piece))
        {
            fw = std::max<int32_t>(fw, overlay->get_width());
            fh = std::max<int32_t>(fh, overlay->get_height());
        }
    // Moves one offset by the pixels the elapsed time is worth, kept within 0 .. size.
    auto scroll = [&](int32_t size, int16_t speed, uint32_t* last, int16_t offset) -> int16_t {
        if (size == 0 || speed == 0 || !(now > *last + static_cast<uint32_t>(scroll_interval)))
            return offset;
        const int64_t step = static_cast<int64_t>((now - *last) / static_cast<uint32_t>(std::abs(speed))) % size;
        int64_t moved = offset + (speed > 0 ? step : -step);
        if (moved > size)
            moved -= size;
        if (moved < 0)
            moved += size;
        *last = now;
        redraw();
        return static_cast<int16_t>(moved);
    };
    const int16_t ox = full_images.get_overlay_offset_x(), oy = full_images.get_overlay_offset_y();
    const int16_t nx = scroll(fw, scroll_x_speed, &last_scroll_x_time, ox);
    const int16_t ny = scroll(fh, scroll_y_speed, &last_scroll_y_time, oy);
    if (nx != ox || ny != oy)
    {
        full_images.set_overlay_offset(nx, ny);
        full_images.set_re_render(true);
    }
}

WM_RESULT_CODE WM_PROGRESS_BAR::process(bool top_level)
{
    animate();
    return WM_SCREEN_OBJECT::process(top_level);
}

int64_t WM_PROGRESS_BAR::get_percentage() const
{
    if (maximum <= 0)
        return 100;
    return std::clamp<int64_t>(static_cast<int64_t>(position) * 100 / maximum, 0, 100);
}

int64_t WM_PROGRESS_BAR::get_remaining_percentage() const
{
    if (maximum <= 0)
        return 0;
    const int64_t p = std::clamp<int64_t>(position, 0, maximum);
    return (static_cast<int64_t>(maximum) - p) * 100 / maximum;
}

int32_t WM_PROGRESS_BAR::get_fill_extent(int32_t trough_size, int32_t inset) const
{
    if (maximum <= 0)
        return trough_size;
    const int64_t p = std::clamp<int64_t>(position, 0, maximum);
    return static_cast<int32_t>(std::max<int64_t>(p * trough_size / maximum + 1, 2 * inset + 1));
}

void WM_PROGRESS_BAR::draw_part(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour)
{
    get_target_image()->fill_rect(x1, y1, x2, y2, colour, true);
    if (!(bar_flags & WM_PB_NO_SHADING))
        draw_shaded_box(x1, y1, x2, y2, 15, colour, 6, -1);
}
