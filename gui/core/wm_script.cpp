/*
 * Builds and paints text labels: a box or a picture, an optional icon, and one text that can
 * alternate with a second one on the frame clock. Colours, gaps and flags come from a style set,
 * or are copied from a finished label; process flips the flashing state and queues a redraw, and
 * render later picks the text, pictures and colours that belong to that state. Geometry is settled
 * at construction, after the font and the gaps, because a label without a given size measures its
 * own caption. place_text is the one place where text and icon positions are worked out, for
 * painting and for callers that only want the origin. Fixed-size labels take their memory from a
 * block pool and their look from a cache of four model labels, keyed by the resolved style.
 */
#include "gui/core/wm_script.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "gui/core/shaded_box.h"
#include "gui/core/wm_block_pool.h"
#include "gui/core/wm_style_set.h"
#include "platform/platform_poll.h"
#include "platform/folder.h"
#include "platform/image_cache.h"

// Translates style bits into label bits. The border bits need two style bits at once, so they are
// tested by hand; the rest map one to one through the table. A style that asks for a border but
// neither for an indented nor for an outstanding one gets no border bit here.
uint32_t get_label_flags_of_style(const WM_STYLE_SET& style)
{
    const uint32_t s = style.style_flags;
    uint32_t f = 0;
    if ((s & ssf_draw_border) && (s & ssf_indent_border))
        f |= WM_LABEL_INDENTED_BORDER;
    if ((s & ssf_draw_border) && (s & ssf_outstanding_border))
        f |= WM_LABEL_RAISED_BORDER;
    static constexpr struct
    {
        uint32_t style;
        uint32_t label;
    } table[] = {
        {ssf_left_justify_text, WM_LABEL_LEFT},         {ssf_right_justify_text, WM_LABEL_RIGHT},
        {ssf_darkened_background, WM_LABEL_DARKENED},   {ssf_hfading, WM_LABEL_HFADING},
        {ssf_vfading, WM_LABEL_VFADING},                {ssf_use_text_colour_for_outline, WM_LABEL_TEXT_OUTLINE},
        {ssf_shadow_text, WM_LABEL_SHADOW_TEXT},         {ssf_inset_text, WM_LABEL_INSET_TEXT},
        {ssf_chiseled_text, WM_LABEL_CHISELED_TEXT},     {ssf_icon_left, WM_LABEL_ICON_LEFT},
        {ssf_icon_right, WM_LABEL_ICON_RIGHT},           {ssf_icon_top, WM_LABEL_ICON_TOP},
        {ssf_icon_bottom, WM_LABEL_ICON_BOTTOM},         {ssf_icon_attach_to_text, WM_LABEL_ICON_ATTACHED},
        {ssf_wrap_text, WM_LABEL_WRAP},                  {ssf_dont_resize_image, WM_LABEL_DONT_RESIZE_IMAGES},
    };
    for (const auto& row : table)
        if (s & row.style)
            f |= row.label;
    return f;
}

// The indent bit of the style's own shading flags is dropped and set again only when the style
// both draws a border and indents it, so a stray indent bit without a border has no effect.
uint16_t get_label_shading_flags_of_style(const WM_STYLE_SET& style)
{
    uint16_t f = static_cast<uint16_t>(style.shading_flags & ~WM_BORDER_INDENT);
    if ((style.style_flags & ssf_draw_border) && (style.style_flags & ssf_indent_border))
        f |= WM_BORDER_INDENT;
    return f;
}

// Half the frame corner size, capped at 20: a corner size of 39 gives 19, and 40 or more gives 20.
int16_t get_widget_corner_radius(int16_t x, int16_t y, int16_t width, int16_t height)
{
    const int16_t k =
        IMAGE::get_frame_corner_size(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1));
    return k > 39 ? 20 : static_cast<int16_t>(k / 2);
}

WM_SCRIPT_PICTURES::WM_SCRIPT_PICTURES() : images(&get_image_cache()), flashing_images(&get_image_cache()) {}

WM_SCRIPT::WM_SCRIPT(bool is_visible) : WM_SCREEN_OBJECT(is_visible)
{
    text.set_text("");
    flashing_text.set_text("");
    kind_flags |= WM_KIND_SCRIPT;
}

// Order matters here: initialise resets the underline, flashing text and fading colours and the
// shading flags to defaults, so what the style says about them is applied after it. A style colour
// with zero alpha counts as unset and leaves the default standing.
WM_SCRIPT::WM_SCRIPT(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const WM_STYLE_SET& style, const char* caption)
    : WM_SCREEN_OBJECT(style.visible != 0)
{
    flashing_text.set_text("");
    // The gaps derive from the style's shading type, so it is taken first.
    shading_type = style.shading_type;
    initialise(x1, y1, x2, y2, caption, style.font_id, style.font_x_sz, style.font_y_sz, style.fg_colour,
               style.bg_colour, style.border_left_gap, style.border_right_gap, style.border_top_gap,
               style.border_bottom_gap, style.x_spacing, style.y_spacing);
    if (get_alpha(style.underline_colour) != 0)
        underline_colour = style.underline_colour;
    if (get_alpha(style.fading_colour) != 0)
        fading_colour = style.fading_colour;
    if (get_alpha(style.flashing_text_colour) != 0)
        flashing_text_colour = style.flashing_text_colour;
    label_flags = get_label_flags_of_style(style);
    shading_flags = get_label_shading_flags_of_style(style);
    if (get_alpha(style.border_colour) != 0)
        border_colour = style.border_colour;
    // The style itself goes along, so state images it has already loaded are copied instead of
    // being loaded by name.
    if (style.get_image_filename() != nullptr)
        set_images(style.image_path, style.get_image_filename(), &style);
}

// Copies the look of a finished label but takes its own rectangle and caption. Pictures,
// callbacks, the attached object and the flashing text are not taken over, so a model should have
// none that matter. A look field added to the class must be copied here too, or cached labels lose
// it.
WM_SCRIPT::WM_SCRIPT(const WM_SCRIPT& model, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* caption)
    : WM_SCREEN_OBJECT(model.visible)
{
    shading_type = model.shading_type;
    border_colour = model.border_colour;
    kind_flags = model.kind_flags;
    text.set_text(caption != nullptr ? caption : "");
    // Typed as a string so that process and render treat it as text; the flashing text itself is
    // not copied from the model.
    flashing_text.type = STRING_TYPE;
    text_colour = model.text_colour;
    underline_colour = model.underline_colour;
    bg_colour = model.bg_colour;
    fading_colour = model.fading_colour;
    flashing_colour = model.flashing_colour;
    flashing_text_colour = model.flashing_text_colour;
    draw_background = model.draw_background;
    font_id = model.font_id;
    font_x_sz = model.font_x_sz;
    font_y_sz = model.font_y_sz;
    border_left_gap = model.border_left_gap;
    border_right_gap = model.border_right_gap;
    border_top_gap = model.border_top_gap;
    border_bottom_gap = model.border_bottom_gap;
    icon_x_gap = model.icon_x_gap;
    icon_y_gap = model.icon_y_gap;
    label_flags = model.label_flags;
    shading_flags = model.shading_flags;
    enabled = model.enabled;
    flash_mask = model.flash_mask;
    // Last, because a label that sizes itself reads the font and the gaps copied above.
    set_rectangle(x1, y1, x2, y2, get_target_image(), text.value.text);
}

// Corners are inclusive: x1 = 10 and x2 = 109 give a width of 100. A second corner left of or
// above the first asks for the natural size on that axis, so x1 = 10 with x2 = -1 measures the
// text. Equal corners are a real size of 1, not a request to measure.
void WM_SCRIPT::set_rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, IMAGE* screen, const char* shown)
{
    x = x1;
    y = y1;
    const int32_t dx = x2 - x1;
    const int32_t dy = y2 - y1;
    // A difference of 32767 would make a width of 32768, which an int16_t cannot hold, so it is
    // treated like a missing corner; 32766 is the largest that still fits.
    if (dx < 0 || dx >= 32767)
        width = static_cast<int16_t>(border_left_gap + border_right_gap +
                                     screen->get_text_width(static_cast<int8_t>(font_id), font_x_sz, font_y_sz, shown));
    else
        width = static_cast<int16_t>(dx + 1);
    // The natural height is a single line of the font plus both gaps, whatever the text.
    if (dy < 0 || dy >= 32767)
        height = static_cast<int16_t>(font_y_sz + border_top_gap + border_bottom_gap);
    else
        height = static_cast<int16_t>(dy + 1);
}

WM_SCRIPT::~WM_SCRIPT()
{
    // The two frame sets release their pictures as they go.
    drop_focus_and_press();
}

// Fills in the defaults and then the rectangle. Font id 255 and a value of -1 for a font size or
// gap mean "not given". Shading type must be set beforehand when the border gaps are left at -1,
// since their default is the border width of that type.
void WM_SCRIPT::initialise(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* caption, uint8_t font,
                           int16_t font_x, int16_t font_y, const COLOUR& colour, const COLOUR& bg, int16_t left_gap,
                           int16_t right_gap, int16_t top_gap, int16_t bottom_gap, int16_t icon_x, int16_t icon_y)
{
    IMAGE* screen = get_target_image();
    text.free_text();
    text.set_text(caption != nullptr ? caption : "");
    font_id = font == 255 ? static_cast<uint8_t>(screen->get_default_font_id()) : font;
    font_x_sz = font_x == -1 ? screen->get_default_glyph_width() : font_x;
    font_y_sz = font_y == -1 ? screen->get_default_glyph_height() : font_y;
    const int16_t border = get_border_width(1);
    border_left_gap = left_gap == -1 ? border : left_gap;
    border_right_gap = right_gap == -1 ? border : right_gap;
    border_top_gap = top_gap == -1 ? border : top_gap;
    border_bottom_gap = bottom_gap == -1 ? border : bottom_gap;
    // The icon gaps fall back on the border gaps just resolved, not on the raw arguments: with a
    // border width of 2 and both the left gap and icon_x at -1, each becomes 2.
    icon_x_gap = icon_x == -1 ? border_left_gap : icon_x;
    icon_y_gap = icon_y == -1 ? border_top_gap : icon_y;
    set_rectangle(x1, y1, x2, y2, screen,
                  text.type == STRING_TYPE && text.value.text != nullptr ? text.value.text : "");
    text_colour = colour;
    bg_colour = bg;
    underline_colour = COLOUR_INVISIBLE;
    flashing_text_colour = COLOUR_INVISIBLE;
    fading_colour = COLOUR_BLACK;
    shading_flags = 15;
    enabled = true;
    flashing = false;
    // Bit 5 of flash_bits, which by the blink table is 125 x 16 = 2000 ms for each half of the
    // cycle.
    flash_mask = 32;
    attached_object = nullptr;
    kind_flags |= WM_KIND_SCRIPT;
}

// Finds the pictures in one of two ways and returns whether a normal set ended up loaded; the
// flashing set is optional and does not influence the result. When the style has its state images
// loaded, folder and name are ignored.
bool WM_SCRIPT::set_images(const char* folder_path, const char* name, const WM_STYLE_SET* style)
{
    if (style != nullptr && style->are_state_images_loaded())
    {
        WM_SCRIPT_PICTURES& p = get_pictures();
        p.images.release();
        p.flashing_images.release();
        if (IMAGE_FRAME_SET* base = style->get_state_image(WM_STATE_NORMAL))
            p.images.copy(*base);
        if (IMAGE_FRAME_SET* f = style->get_state_image(WM_STATE_FLASHING))
            p.flashing_images.copy(*f);
        // A style without a normal picture shows its unpressed one instead.
        if (!p.images.is_loaded())
            if (IMAGE_FRAME_SET* up = style->get_state_image(WM_STATE_UP))
                p.images.copy(*up);
        return p.images.is_loaded();
    }
    // No name means no pictures: what was shown before is released, and the icon is left alone.
    if (name == nullptr || name[0] == 0)
    {
        release_images();
        return false;
    }
    // Names come from skins: built as strings, never into fixed buffers.
    const std::string base = name;
    const char* folder = folder_path != nullptr ? folder_path : "";
    WM_SCRIPT_PICTURES& p = get_pictures();
    // For a name of "panel" this tries "panel" and then "panel_up"; the flashing set is looked for
    // as "panel_flashing".
    if (!p.images.load(folder, base.c_str(), 0) || !p.images.is_loaded())
        p.images.load(folder, (base + "_up").c_str(), 0);
    p.flashing_images.load(folder, (base + "_flashing").c_str(), 0);
    return p.images.is_loaded();
}

bool WM_SCRIPT::set_images_from_folder(const FOLDER* folder, const char* name, const WM_STYLE_SET* style)
{
    // Zeroed, so that a null folder passes on an empty path.
    char expression[2048] = {};
    if (folder != nullptr)
        folder->make_path_expression(expression, nullptr);
    return set_images(expression, name, style);
}

void WM_SCRIPT::release_images()
{
    if (!pictures)
        return;
    pictures->images.release();
    pictures->flashing_images.release();
}

// The third colour matters only when there are pictures and recolour is set; otherwise pictures
// are merely tinted with the background colour. Labels without pictures just keep the new colours
// for the next paint.
void WM_SCRIPT::set_colours(const COLOUR& bg, const COLOUR& colour, const COLOUR& third, bool recolour)
{
    bg_colour = bg;
    text_colour = colour;
    if (has_images())
    {
        if (recolour)
            pictures->images.recolour(bg, colour, third);
        else
            pictures->images.tint(bg);
    }
    redraw();
}

// Unlike release_images, this also drops the icon, by shrinking it to nothing, and then refreshes
// a label that is visible.
void WM_SCRIPT::clear_image()
{
    if (pictures)
        pictures->icon.set_size(0, 0);
    release_images();
    if (visible)
        refresh();
}

// Replaces the text and, when asked to fit, widens the label but never narrows it: at width 80, a
// text measuring 99 gives 100, while one measuring 50 leaves 80. Returns the resulting width, or 0
// when no fit was asked for, though the text has changed then as well.
int16_t WM_SCRIPT::set_string_and_fit(const char* caption, bool fit)
{
    if (visible)
        redraw();
    text.set_from_text(text.value, caption);
    if (!fit)
        return 0;
    IMAGE* screen = get_target_image();
    const int16_t w = static_cast<int16_t>(screen->get_text_width(-1, -1, -1, caption) + 1);
    if (w > width)
        width = w;
    return width;
}

// Drives the blinking. Only a visible label with a non-empty flashing text takes part, so others
// request no extra frames, and the pass over top-level objects is skipped.
WM_RESULT_CODE WM_SCRIPT::process(bool top_level)
{
    if (!top_level && visible && flashing_text.type == STRING_TYPE && flashing_text.value.text != nullptr &&
        flashing_text.value.text[0] != 0)
    {
        const bool phase = (flash_bits & flash_mask) != 0;
        // The text blinks on the frame clock: ask for the frame of the next change.
        request_next_frame(50);
        // A redraw is queued only when the phase turns over; the frames in between cost no
        // painting.
        if (phase != flashing)
        {
            flashing = phase;
            redraw();
        }
    }
    return WM_SCREEN_OBJECT::process(top_level);
}

// The attached object looks at the input first, and a nonzero result from it ends the pass before
// this label or its children see anything.
WM_RESULT_CODE WM_SCRIPT::monitor()
{
    if (attached_object != nullptr)
    {
        const WM_RESULT_CODE r = attached_object->monitor();
        if (r != 0)
            return r;
    }
    return WM_SCREEN_OBJECT::monitor();
}

// The mask is the normal picture set even while the flashing pictures are shown, so the area that
// can be hit does not change with the blinking. With the rectangle flag, or with no pictures, the
// whole rectangle counts.
bool WM_SCRIPT::contains_point(int16_t px, int16_t py)
{
    return contains_point_masked(px, py,
                                 (label_flags & WM_LABEL_HIT_BY_RECTANGLE) == 0 && pictures ? &pictures->images
                                                                                            : nullptr);
}

// Null tells render to paint a box instead. A flashing label without flashing pictures goes on
// showing its normal ones.
IMAGE_FRAME_SET* WM_SCRIPT::get_shown_frames() const
{
    if (!pictures)
        return nullptr;
    IMAGE_FRAME_SET* frames =
        flashing && pictures->flashing_images.is_loaded() ? &pictures->flashing_images : &pictures->images;
    return frames->is_loaded() ? frames : nullptr;
}

// Paints from back to front: picture or box, icon, then text. The clip is narrowed twice, first to
// the label and then to the area inside the gaps, and each way out after that has to restore it,
// or later objects would be painted with this label's clip.
void WM_SCRIPT::render()
{
    IMAGE* target = get_target_image();
    if (target == nullptr || !target->has_pixels())
        return;
    const int16_t radius = get_widget_corner_radius(x, y, width, height);
    const int16_t x2 = static_cast<int16_t>(x + width - 1);
    const int16_t y2 = static_cast<int16_t>(y + height - 1);
    const WM_SAVED_CLIP saved(target);
    target->intersect_clip(x, y, x2, y2);
    // A visible flashing colour replaces the background and also switches the darkening off below,
    // so it appears as given.
    const bool flash_fill = flashing && get_alpha(flashing_colour) != 0;
    const COLOUR fill = flash_fill ? flashing_colour : bg_colour;

    // A loaded picture replaces background and border altogether; the box flags then have no
    // effect.
    if (IMAGE_FRAME_SET* frames = get_shown_frames())
        frames->draw(x, y, x2, y2, (label_flags & WM_LABEL_DONT_RESIZE_IMAGES) == 0, target, BLIT_MODE_BLEND);
    else
    {
        if (draw_background)
        {
            uint32_t style_flags = 0;
            if ((label_flags & WM_LABEL_DARKENED) && !flash_fill)
                style_flags |= ssf_darkened_background;
            if (label_flags & WM_LABEL_HFADING)
                style_flags |= ssf_hfading;
            if (label_flags & WM_LABEL_VFADING)
                style_flags |= ssf_vfading;
            fill_box_background(target, x, y, x2, y2, nullptr, style_flags, fill, fading_colour, shading_flags,
                                radius);
        }
        if (label_flags & (WM_LABEL_INDENTED_BORDER | WM_LABEL_RAISED_BORDER))
        {
            // The label's own flag decides the direction of the border, and indented wins when
            // both are set.
            const uint16_t flags = (label_flags & WM_LABEL_INDENTED_BORDER)
                                       ? static_cast<uint16_t>(shading_flags | WM_BORDER_INDENT)
                                       : static_cast<uint16_t>(shading_flags & ~WM_BORDER_INDENT);
            // The outline colour is lent to the box drawing through a field of the object, so it
            // is put back straight afterwards.
            const COLOUR saved_outline = shading_outline_colour;
            if (label_flags & WM_LABEL_TEXT_OUTLINE)
                shading_outline_colour = text_colour;
            draw_shaded_box(x, y, x2, y2, flags, fill, 1, radius);
            shading_outline_colour = saved_outline;
        }
    }

    const WM_VALUE& shown = flashing ? flashing_text : text;
    // A null text ends here, before the icon is drawn. An empty string goes on, which lets a label
    // show an icon alone.
    if (shown.type != STRING_TYPE || shown.value.text == nullptr)
    {
        saved.restore();
        return;
    }
    const char* t = shown.value.text;
    int16_t tx = 0, ty = 0, tw = 0, th = 0;
    // This call also paints the icon, while the clip is still the whole label; the narrower text
    // clip set further down would cut an icon that sits in the gaps.
    place_text(t, true, &tx, &ty, &tw, &th);
    // A one-line text wider than the label is cut by the toolkit's rule and placed again.
    std::string fitted;
    // For a width of 100 and gaps of 4 and 4 the room is 92. Wrapped texts and labels with an icon
    // are not shortened, only clipped. The shortened string must outlive the drawing calls, since
    // t points into it.
    const int32_t room = width - border_left_gap - border_right_gap;
    if (!(label_flags & WM_LABEL_WRAP) && tw > room && get_icon_width() == 0)
    {
        fitted = target->fit_text(static_cast<int8_t>(font_id), font_x_sz, font_y_sz, t, room);
        t = fitted.c_str();
        place_text(t, false, &tx, &ty, &tw, &th);
    }

    target->intersect_clip(static_cast<int16_t>(x + border_left_gap), static_cast<int16_t>(y + border_top_gap),
                           static_cast<int16_t>(x + width - border_right_gap - 1),
                           static_cast<int16_t>(y + height - border_bottom_gap - 1));
    int16_t flags = 0;
    if (label_flags & WM_LABEL_LEFT)
        flags |= 0x20;
    if (label_flags & WM_LABEL_RIGHT)
        flags |= 0x40;
    if (label_flags & WM_LABEL_TOP)
        flags |= 0x08;
    if (label_flags & WM_LABEL_BOTTOM)
        flags |= 0x10;
    // A disabled label ignores its own text effects and takes the chiselled one, which is how it
    // is told apart from an enabled label.
    if (enabled)
    {
        if (label_flags & WM_LABEL_SHADOW_TEXT)
            flags |= 0x01;
        if (label_flags & WM_LABEL_INSET_TEXT)
            flags |= 0x02;
        if (label_flags & WM_LABEL_CHISELED_TEXT)
            flags |= 0x04;
    }
    else
        flags |= 0x04;
    const COLOUR colour = flashing && get_alpha(flashing_text_colour) != 0 ? flashing_text_colour : text_colour;
    const COLOUR second = COLOUR_INVISIBLE;
    // Wrapped text is laid out by the image within the inner box using the alignment flags; the
    // position from place_text is used only for a single line.
    if (label_flags & WM_LABEL_WRAP)
        target->draw_text(static_cast<int16_t>(x + border_left_gap), static_cast<int16_t>(y + border_top_gap),
                          static_cast<int16_t>(x + width - border_right_gap - 1),
                          static_cast<int16_t>(y + height - border_bottom_gap - 1), colour, &second, &underline_colour,
                          static_cast<int8_t>(font_id), font_x_sz, font_y_sz, t, flags);
    else
        target->draw_text_with_effects(tx, ty, colour, &second, &underline_colour, static_cast<int8_t>(font_id),
                                       font_x_sz, font_y_sz, t, flags, -1);
    saved.restore();
}

// Gives the origin of the text currently shown without painting, so it can be called outside a
// frame's paint. A missing text is placed as an empty one.
void WM_SCRIPT::get_text_origin(int16_t* tx, int16_t* ty)
{
    const WM_VALUE& shown = flashing ? flashing_text : text;
    const char* t = shown.type == STRING_TYPE && shown.value.text != nullptr ? shown.value.text : "";
    int16_t tw = 0, th = 0;
    place_text(t, false, tx, ty, &tw, &th);
}

// Works out the top-left corner and size of a one-line text and, on request, draws the icon. The
// text is placed first as if alone, then an attached icon pushes it aside; an unattached icon
// leaves it where it is.
void WM_SCRIPT::place_text(const char* t, bool draw_icon, int16_t* tx_out, int16_t* ty_out, int16_t* tw_out,
                           int16_t* th_out)
{
    IMAGE* target = get_target_image();
    const int32_t tw = target->get_text_width(static_cast<int8_t>(font_id), font_x_sz, font_y_sz, t);
    const int32_t th = font_y_sz == -1 ? target->get_default_glyph_height() : font_y_sz;
    const int32_t L = border_left_gap, R = border_right_gap, T = border_top_gap, B = border_bottom_gap;
    const bool left = label_flags & WM_LABEL_LEFT, right = label_flags & WM_LABEL_RIGHT;
    const bool top = label_flags & WM_LABEL_TOP, bottom = label_flags & WM_LABEL_BOTTOM;
    // With x = 10, width = 100, gaps of 4 and a text 40 wide, tx is 14 at the left, 65 at the
    // right and 14 + (92 - 40) / 2 = 40 in the centre. Left wins over right and top over bottom
    // when both flags are set.
    int32_t tx = left ? x + L : right ? x + width - R - tw - 1 : x + L + (width - L - R - tw) / 2;
    int32_t ty = top ? y + T : bottom ? y + height - B - th - 1 : y + T + (height - T - B - th) / 2;

    if (get_icon_width() > 0)
    {
        const IMAGE& icon = pictures->icon;
        const int32_t iw = icon.get_width(), ih = icon.get_height();
        int32_t bl = x, br = x + width - 1, bt = y, bb = y + height - 1;
        const bool icon_left = label_flags & WM_LABEL_ICON_LEFT, icon_right = label_flags & WM_LABEL_ICON_RIGHT;
        const bool icon_top = label_flags & WM_LABEL_ICON_TOP, icon_bottom = label_flags & WM_LABEL_ICON_BOTTOM;
        if (label_flags & WM_LABEL_ICON_ATTACHED)
        {
            const int32_t step_x = iw + icon_x_gap, step_y = ih + icon_y_gap;
            if (icon_left)
            {
                // The text gives way by the icon and its gap, by half of that when centred, and
                // not at all when it is aligned to the far side. In the centred example with an
                // icon 16 wide and a gap of 4, the step is 20: the text moves from 40 to 50 and
                // the icon starts at 50 - 16 - 4 = 30, so the pair stays centred as a whole.
                tx += left ? step_x : right ? 0 : step_x / 2;
                bl = tx - iw - icon_x_gap;
                br = tx - icon_x_gap;
            }
            else if (icon_right)
            {
                tx -= right ? step_x : left ? 0 : step_x / 2;
                bl = tx + tw + icon_x_gap - 1;
                br = tx + tw + iw + icon_x_gap - 1;
            }
            else
            {
                bl = tx;
                br = tx + tw - 1;
            }
            if (icon_top)
            {
                ty += top ? step_y : bottom ? 0 : step_y / 2;
                bt = ty - icon_y_gap - ih;
                bb = ty - icon_y_gap;
            }
            else if (icon_bottom)
            {
                ty -= bottom ? step_y : top ? 0 : step_y / 2;
                bt = ty + th + icon_y_gap - 1;
                bb = ty + th + icon_y_gap + ih - 1;
            }
            else
            {
                // An icon with no vertical side is centred on the line of text, whose lower edge
                // is held inside the label.
                bt = ty;
                bb = std::min<int32_t>(ty + th - 1, y + height - 1);
            }
        }
        else
        {
            // An unattached icon lives in the border gap itself, so that gap must be made wide
            // enough for it. With x = 10, a left gap of 24 and an icon 16 wide, the strip runs
            // from 10 to 34 and the icon is drawn at 14.
            if (icon_left)
                br = x + L;
            else if (icon_right)
                bl = x + width - 1 - R;
            if (icon_top)
                bb = y + T;
            else if (icon_bottom)
                bt = y + height - 1 - B;
        }
        // The icon is clipped to its strip only on the axis where it has a side; on the other it
        // may use the whole label. The clip is restored before returning because render still has
        // the text to draw.
        const WM_SAVED_CLIP saved(target);
        const bool side_x = icon_left || icon_right, side_y = icon_top || icon_bottom;
        if (draw_icon)
        {
        target->intersect_clip(static_cast<int16_t>(side_x ? bl : x), static_cast<int16_t>(side_y ? bt : y),
                               static_cast<int16_t>(side_x ? br : x + width - 1),
                               static_cast<int16_t>(side_y ? bb : y + height - 1));
        icon.draw_to(static_cast<int16_t>(bl + (br - bl - iw) / 2), static_cast<int16_t>(bt + (bb - bt - ih) / 2),
                     target, BLIT_MODE_BLEND);
        saved.restore();
        }
    }
    *tx_out = static_cast<int16_t>(tx);
    *ty_out = static_cast<int16_t>(ty);
    *tw_out = static_cast<int16_t>(tw);
    *th_out = static_cast<int16_t>(th);
}

namespace
{
// Never destroyed, so a label freed late at exit still finds it.
WM_BLOCK_POOL<sizeof(FIXED_SIZE_WM_SCRIPT), 512>& fixed_label_pool()
{
    static auto* pool = new WM_BLOCK_POOL<sizeof(FIXED_SIZE_WM_SCRIPT), 512>();
    return *pool;
}
} // namespace

namespace
{
// What the style-set constructor reads of the style and of its surroundings (the
// target's default font and the border width of the style's shading), resolved.
// Without padding, so keys compare as bytes.
struct LABEL_LOOK_KEY
{
    const IMAGE* target = nullptr;
    COLOUR colours[6] = {};
    uint32_t style_flags = 0;
    WM_SHADING_TYPE shading_type = 0;
    int16_t font_x_sz = 0;
    int16_t font_y_sz = 0;
    int16_t gaps[4] = {};
    int16_t x_spacing = 0;
    int16_t y_spacing = 0;
    int16_t border = 0;
    uint16_t shading_flags = 0;
    uint8_t visible = 0;
    uint8_t font_id = 0;
    // Takes up the bytes that would otherwise be padding with undefined contents, which would make
    // equal keys compare unequal.
    uint8_t unused[2] = {};

    bool operator==(const LABEL_LOOK_KEY& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
};
// Stops the build when a changed field brings padding back, or when a type is used whose equal
// values can differ in their bytes.
static_assert(std::has_unique_object_representations_v<LABEL_LOOK_KEY>);

// The label of each of the last few keys; never attached to anything, and not from the
// labels' pool (which gives its slabs back once a page's labels are all gone).
struct LABEL_LOOK
{
    LABEL_LOOK_KEY key;
    WM_SCRIPT* model = nullptr;
};
constexpr int32_t kept_look_count = 4;
LABEL_LOOK* kept_looks()
{
    // Never freed, as the label pool is not: labels may outlive every other static.
    static auto* looks = new LABEL_LOOK[kept_look_count];
    return looks;
}
// The slot to be replaced next and the slot that matched last. Replacement goes round in order of
// creation, without regard to how recently a look was used.
int32_t next_look = 0;
int32_t last_look = 0;

// False for a style whose labels load pictures: those are made in full.
bool make_look_key(const WM_STYLE_SET& style, LABEL_LOOK_KEY* key)
{
    if (style.get_image_filename() != nullptr)
        return false;
    IMAGE* target = get_target_image();
    if (target == nullptr)
        return false;
    key->target = target;
    key->visible = style.visible != 0 ? 1 : 0;
    // Defaults are resolved to real values, so a change of the target's default font gives a new
    // key instead of finding a model made with the old one.
    key->font_id = style.font_id == 255 ? static_cast<uint8_t>(target->get_default_font_id()) : style.font_id;
    key->shading_type = style.shading_type;
    key->font_x_sz = style.font_x_sz == -1 ? target->get_default_glyph_width() : style.font_x_sz;
    key->font_y_sz = style.font_y_sz == -1 ? target->get_default_glyph_height() : style.font_y_sz;
    key->gaps[0] = style.border_left_gap;
    key->gaps[1] = style.border_right_gap;
    key->gaps[2] = style.border_top_gap;
    key->gaps[3] = style.border_bottom_gap;
    key->x_spacing = style.x_spacing;
    key->y_spacing = style.y_spacing;
    // The border width counts only when some gap is left to default to it; otherwise 0 is stored,
    // so that a change of border width does not cost a needless miss.
    const bool any_unset = style.border_left_gap == -1 || style.border_right_gap == -1 ||
                           style.border_top_gap == -1 || style.border_bottom_gap == -1;
    key->border = any_unset ? get_shading_border_width(resolve_shading_type(1, style.shading_type)) : 0;
    key->shading_flags = style.shading_flags;
    key->style_flags = style.style_flags;
    key->colours[0] = style.fg_colour;
    key->colours[1] = style.bg_colour;
    key->colours[2] = style.underline_colour;
    key->colours[3] = style.fading_colour;
    key->colours[4] = style.flashing_text_colour;
    key->colours[5] = style.border_colour;
    return true;
}
} // namespace

// Makes a label by copying a cached model with the same look, which saves working out the style
// again for each label. Styles with pictures, or a missing target image, take the full
// constructor.
FIXED_SIZE_WM_SCRIPT* FIXED_SIZE_WM_SCRIPT::make(int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                                 const WM_STYLE_SET& style, const char* caption)
{
    LABEL_LOOK_KEY key;
    if (!make_look_key(style, &key))
        return new FIXED_SIZE_WM_SCRIPT(x1, y1, x2, y2, style, caption);
    LABEL_LOOK* looks = kept_looks();
    const WM_SCRIPT* model = nullptr;
    // The last match is tried first, as neighbouring labels often share a style; then all four
    // slots are searched.
    if (looks[last_look].model != nullptr && looks[last_look].key == key)
        model = looks[last_look].model;
    for (int32_t i = 0; i < kept_look_count && model == nullptr; ++i)
        if (looks[i].model != nullptr && looks[i].key == key)
        {
            model = looks[i].model;
            last_look = i;
        }
    if (model == nullptr)
    {
        LABEL_LOOK& look = looks[next_look];
        last_look = next_look;
        next_look = (next_look + 1) % kept_look_count;
        // Labels made from the old model copied its fields and hold no pointer to it, so it can
        // go. Deleting null, for a slot not yet used, does nothing.
        delete look.model;
        // The rectangle and caption are placeholders, since the copying constructor sets both anew
        // for each label.
        look.model = new WM_SCRIPT(0, 0, 0, 0, style, "");
        look.key = key;
        model = look.model;
    }
    return new FIXED_SIZE_WM_SCRIPT(*model, x1, y1, x2, y2, caption);
}

// The pool's blocks fit exactly this class, so a derived class of another size goes to the global
// heap.
void* FIXED_SIZE_WM_SCRIPT::operator new(size_t size)
{
    return size == sizeof(FIXED_SIZE_WM_SCRIPT) ? fixed_label_pool().take() : ::operator new(size);
}

// Makes the same size test as operator new, and the two must stay in step: the virtual destructor
// supplies the size of the real object, which sends each block back to where it came from.
void FIXED_SIZE_WM_SCRIPT::operator delete(void* block, size_t size)
{
    if (size == sizeof(FIXED_SIZE_WM_SCRIPT))
        fixed_label_pool().give(block);
    else
        ::operator delete(block);
}
