// Box backgrounds and bevelled borders in every shading type.
#include "gui/core/shaded_box.h"

#include "gui/core/wm_style_set.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_frame_set.h"

// A changed setting lasts until something puts it back. The default type must not itself be 1,
// which would resolve to itself and match no ring set.
WM_SHADING_TYPE default_shading_type = 6;
COLOUR shading_dark_colour = 0xFF808080u;
COLOUR shading_light_colour = 0xFFFFFFFFu;
COLOUR shading_middle_colour = 0xFF000000u;
COLOUR shading_outline_colour = 0xFFFFFF00u;

// The values repeat the initialisers above by hand, so a new default has to be entered in both
// places.
void reset_shading_settings()
{
    default_shading_type = 6;
    shading_dark_colour = 0xFF808080u;
    shading_light_colour = 0xFFFFFFFFu;
    shading_middle_colour = 0xFF000000u;
    shading_outline_colour = 0xFFFFFF00u;
}

namespace
{
// What one ring of a border is drawn in.
enum RING_KIND : uint8_t
{
    RING_BEVEL,   // upper colour on top and left, lower on bottom and right
    RING_OUTLINE, // the outline colour all round
    RING_MIDDLE,  // the middle colour all round (type 2)
    RING_DARK_LIGHT, // dark on top and left, light on bottom and right (type 2, outer)
};

// At most four rings fit, and draw_shaded_box keeps their colours in an array of the same length;
// a fifth ring needs both enlarged.
struct RING_SET
{
    uint8_t count;
    RING_KIND rings[4];
};

// Rings from the outside in, by shading type; the count is also the border width.
constexpr RING_SET ring_sets[10] = {
    {0, {}},
    {0, {}},
    {3, {RING_DARK_LIGHT, RING_MIDDLE, RING_BEVEL}},
    {1, {RING_OUTLINE}},
    {1, {RING_BEVEL}},
    {2, {RING_OUTLINE, RING_BEVEL}},
    {2, {RING_BEVEL, RING_BEVEL}},
    {3, {RING_OUTLINE, RING_BEVEL, RING_BEVEL}},
    {3, {RING_BEVEL, RING_BEVEL, RING_BEVEL}},
    {4, {RING_OUTLINE, RING_BEVEL, RING_BEVEL, RING_BEVEL}},
};

// Types 0 and 1 have empty rows in the table so that the type can serve as the index. Type 1 gets
// null here, so it has to be resolved before the call.
const RING_SET* get_ring_set(WM_SHADING_TYPE type)
{
    return type >= 2 && type <= 9 ? &ring_sets[type] : nullptr;
}

// Red, green and blue times percent / 100, capped at 255; alpha kept.
COLOUR scale_colour(COLOUR c, uint32_t percent)
{
    auto scale = [percent](uint32_t v)
    {
        // The division is in whole numbers and drops the fraction: 255 at 70 percent is 17850 /
        // 100 = 178. At 130 percent, 200 gives 260, which the cap brings down to 255.
        const uint32_t r = v * percent / 100u;
        return r > 255u ? 255u : r;
    };
    return make_colour(get_alpha(c), scale(get_red(c)), scale(get_green(c)), scale(get_blue(c)));
}

bool is_visible(const COLOUR& c)
{
    return get_alpha(c) != 0;
}

// The two colours of one ring: [0] for the top and left side (and the top arcs), [1]
// for the bottom and right side (and the bottom arcs).
struct RING_COLOURS
{
    COLOUR upper_side;
    COLOUR lower_side;
};

// Only a bevel ring follows upper and lower, which the caller has already swapped for an indented
// box. The dark and light ring gets the unswapped pair, so the outer ring of type 2 looks the same
// pressed in or not.
RING_COLOURS get_ring_colours(RING_KIND kind, const COLOUR& upper, const COLOUR& lower, const COLOUR& dark,
                              const COLOUR& light, bool rounded)
{
    switch (kind)
    {
    case RING_OUTLINE:
        return {shading_outline_colour, shading_outline_colour};
    case RING_MIDDLE:
        return {shading_middle_colour, shading_middle_colour};
    case RING_DARK_LIGHT:
        // A rounded box has no clear light side: the outer ring is dark all round.
        return {dark, rounded ? dark : light};
    case RING_BEVEL:
    default:
        return {upper, lower};
    }
}
} // namespace

WM_SHADING_TYPE resolve_shading_type(WM_SHADING_TYPE type, WM_SHADING_TYPE object_type)
{
    if (type != 1)
        return type;
    return object_type != 1 ? object_type : default_shading_type;
}

// There is no object type to look at here: for an object of type 9, an unresolved 1 gives 2 under
// the default 6, while the border is drawn 4 wide. Where the object has a type, resolve it first.
int16_t get_shading_border_width(WM_SHADING_TYPE type)
{
    if (type == 1)
        type = default_shading_type;
    const RING_SET* set = get_ring_set(type);
    return set ? set->count : 0;
}

// Dark and light are chosen separately, so without a border colour one can come from the toolkit
// setting and the other from the base colour. A border colour of 200, 100, 50 gives dark 140, 70,
// 35 and light 255, 130, 65. Either output pointer may be null.
void get_shading_colours(const COLOUR& border_colour, const COLOUR& base_colour, COLOUR* dark_out,
                         COLOUR* light_out)
{
    COLOUR dark = 0xFF808080u;
    COLOUR light = 0xFFFFFFFFu;
    if (is_visible(border_colour))
        dark = scale_colour(border_colour, 70);
    else if (is_visible(shading_dark_colour))
        dark = shading_dark_colour;
    else if (is_visible(base_colour))
        dark = scale_colour(base_colour, 70);
    if (is_visible(border_colour))
        light = scale_colour(border_colour, 130);
    else if (is_visible(shading_light_colour))
        light = shading_light_colour;
    else if (is_visible(base_colour))
        light = scale_colour(base_colour, 130);
    if (dark_out)
        *dark_out = dark;
    if (light_out)
        *light_out = light;
}

void draw_shaded_box(IMAGE* target, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t border_flags,
                     const COLOUR& base_colour, WM_SHADING_TYPE type, int16_t corner_radius,
                     WM_SHADING_TYPE object_type, const COLOUR& object_border_colour)
{
    COLOUR dark = 0, light = 0;
    get_shading_colours(object_border_colour, base_colour, &dark, &light);
    const RING_SET* set = get_ring_set(resolve_shading_type(type, object_type));
    if (!set || !target)
        return;

    const bool indent = (border_flags & WM_BORDER_INDENT) != 0;
    const COLOUR upper = indent ? dark : light;
    const COLOUR lower = indent ? light : dark;
    const bool top = border_flags & WM_BORDER_TOP;
    const bool bottom = border_flags & WM_BORDER_BOTTOM;
    const bool left = border_flags & WM_BORDER_LEFT;
    const bool right = border_flags & WM_BORDER_RIGHT;
    const bool rounded = (border_flags & WM_BORDER_ROUND_ALL) != 0;

    RING_COLOURS colours[4];
    for (int k = 0; k < set->count; ++k)
        colours[k] = get_ring_colours(set->rings[k], upper, lower, dark, light, rounded);

    // Lines are drawn in a fixed order: where two share a pixel the later one wins, so
    // the corners of a square box take the colour of the left, bottom or right side.
    auto line = [target](int32_t ax, int32_t ay, int32_t bx, int32_t by, const COLOUR& c)
    {
        target->draw_line(static_cast<int16_t>(ax), static_cast<int16_t>(ay), static_cast<int16_t>(bx),
                          static_cast<int16_t>(by), c, 1, true);
    };

    if (!rounded)
    {
        // Ring k is inset by k pixels on each side: for a box from 0, 0 to 99, 19 the top line of
        // ring 1 runs from 1, 1 to 98, 1, and its bottom line lies at y 18.
        if (top)
            for (int k = 0; k < set->count; ++k)
                line(x1 + k, y1 + k, x2 - k, y1 + k, colours[k].upper_side);
        if (left)
            for (int k = 0; k < set->count; ++k)
                line(x1 + k, y1 + k, x1 + k, y2 - k, colours[k].upper_side);
        if (bottom)
            for (int k = 0; k < set->count; ++k)
                line(x1 + k, y2 - k, x2 - k, y2 - k, colours[k].lower_side);
        if (right)
            for (int k = 0; k < set->count; ++k)
                line(x2 - k, y1 + k, x2 - k, y2 - k, colours[k].lower_side);
        return;
    }

    const int32_t radius = corner_radius == -1 ? IMAGE::get_frame_corner_size(x1, y1, x2, y2) : corner_radius;
    const bool round_tl = border_flags & WM_BORDER_ROUND_TOP_LEFT;
    const bool round_tr = border_flags & WM_BORDER_ROUND_TOP_RIGHT;
    const bool round_bl = border_flags & WM_BORDER_ROUND_BOTTOM_LEFT;
    const bool round_br = border_flags & WM_BORDER_ROUND_BOTTOM_RIGHT;
    // A square corner gets 0, so its two lines run right into the corner, while a rounded one
    // shortens them by the radius. With x1 10 and radius 6 the top line of ring 1 starts at 10 + 1
    // + 6 = 17.
    const int32_t r_tl = round_tl ? radius : 0;
    const int32_t r_tr = round_tr ? radius : 0;
    const int32_t r_bl = round_bl ? radius : 0;
    const int32_t r_br = round_br ? radius : 0;
    auto arc = [target, radius](int32_t x, int32_t y, int16_t corner, const COLOUR& c)
    {
        target->draw_corner_arc(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(radius),
                                corner, c);
    };

    // Upper sides and arcs come before the lower ones, so a corner left square at top right or
    // bottom left ends in the lower colour, as it does in the box without rounding.
    if (top)
        for (int k = 0; k < set->count; ++k)
            line(x1 + k + r_tl, y1 + k, x2 - k - r_tr, y1 + k, colours[k].upper_side);
    if (left)
        for (int k = 0; k < set->count; ++k)
            line(x1 + k, y2 - k - r_bl, x1 + k, y1 + k + r_tl, colours[k].upper_side);
    // Arcs depend on the corner flags alone, so a rounded corner is drawn even when the sides that
    // meet there are switched off.
    if (round_tl)
        for (int k = 0; k < set->count; ++k)
            arc(x1 + k, y1 + k, CORNER_TOP_LEFT, colours[k].upper_side);
    if (round_tr)
        for (int k = 0; k < set->count; ++k)
            arc(x2 - k, y1 + k, CORNER_TOP_RIGHT, colours[k].upper_side);
    if (right)
        for (int k = 0; k < set->count; ++k)
            line(x2 - k, y1 + k + r_tr, x2 - k, y2 - k - r_br, colours[k].lower_side);
    if (bottom)
        for (int k = 0; k < set->count; ++k)
            line(x2 - k - r_br, y2 - k, x1 + k + r_bl, y2 - k, colours[k].lower_side);
    if (round_bl)
        for (int k = 0; k < set->count; ++k)
            arc(x1 + k, y2 - k, CORNER_BOTTOM_LEFT, colours[k].lower_side);
    if (round_br)
        for (int k = 0; k < set->count; ++k)
            arc(x2 - k, y2 - k, CORNER_BOTTOM_RIGHT, colours[k].lower_side);
}

void fill_box_background(IMAGE* target, int16_t x1, int16_t y1, int16_t x2, int16_t y2, IMAGE_FRAME_SET* frames,
                         uint32_t style_flags, const COLOUR& fill_colour, const COLOUR& fading_colour,
                         uint16_t border_flags, int16_t corner_radius)
{
    if (!target)
        return;
    if (frames && frames->is_loaded())
    {
        frames->draw(x1, y1, x2, y2, (style_flags & ssf_dont_resize_image) == 0, target, BLIT_MODE_BLEND);
        return;
    }
    // The four corner bits move down from 0x10-0x80 to 1-8: both top corners, 0x30, become 3. Zero
    // selects the unrounded calls below.
    const int16_t corners = static_cast<int16_t>((border_flags & WM_BORDER_ROUND_ALL) >> 4);
    // This comes before the test of fill_colour because darkening does not use that colour: a
    // style may darken with an invisible fill.
    if (style_flags & ssf_darkened_background)
    {
        if (corners)
            target->draw_styled_box(x1, y1, x2, y2, corner_radius, corners, COLOUR_BLACK, COLOUR_BLACK, 50,
                                    BOX_FILL_DARKEN);
        else
            target->darken_rect(x1, y1, x2, y2, 50);
        return;
    }
    if (!is_visible(fill_colour))
        return;
    if (corners)
    {
        // When both fading flags are set the horizontal one wins; the square branch below tests
        // them in the same order, so both shapes of box agree.
        const int16_t kind = (style_flags & ssf_hfading)   ? BOX_FILL_HORIZONTAL_GRADIENT
                             : (style_flags & ssf_vfading) ? BOX_FILL_VERTICAL_GRADIENT
                                                           : BOX_FILL_SOLID;
        target->draw_styled_box(x1, y1, x2, y2, corner_radius, corners, fill_colour, fading_colour, 0, kind);
    }
    else if (style_flags & ssf_hfading)
        target->fill_horizontal_gradient(x1, y1, x2, y2, fill_colour, fading_colour, true);
    else if (style_flags & ssf_vfading)
        target->fill_vertical_gradient(x1, y1, x2, y2, fill_colour, fading_colour, true);
    else
        target->fill_rect(x1, y1, x2, y2, fill_colour, true);
}

// Indented wins when both flags are set. With sides 0x000F it gives 0x800F, and an outstanding
// style turns 0x800F back into 0x000F. On false, out keeps its old value, so the result has to be
// checked before out is read.
bool get_style_border_flags(uint32_t style_flags, uint16_t border_flags, uint16_t* out)
{
    uint16_t flags = border_flags;
    if (style_flags & ssf_indent_border)
        flags = static_cast<uint16_t>(flags | WM_BORDER_INDENT);
    else if (style_flags & ssf_outstanding_border)
        flags = static_cast<uint16_t>(flags & ~WM_BORDER_INDENT);
    else
        return false;
    if (out)
        *out = flags;
    return true;
}

// A loaded style picture is taken even when a name is given as well. The frames pointer itself
// must not be null.
bool load_box_frames(IMAGE_FRAME_SET* frames, const char* folder_path, const char* name, const WM_STYLE_SET* style)
{
    if (style != nullptr && style->are_state_images_loaded() && style->get_state_image(0) != nullptr)
        frames->copy(*style->get_state_image(0));
    else if (name == nullptr)
    {
        // Releasing here keeps a picture from an earlier style from staying on the box.
        frames->release();
        return false;
    }
    else
        frames->load(folder_path, name, 0);
    return frames->is_loaded();
}

bool load_box_frames_from_folder(IMAGE_FRAME_SET* frames, const FOLDER* folder, const char* name,
                                 const WM_STYLE_SET* style)
{
    if (folder == nullptr)
        return load_box_frames(frames, nullptr, name, style);
    char expression[FOLDER_PATH_SIZE];
    folder->make_path_expression(expression);
    return load_box_frames(frames, expression, name, style);
}
