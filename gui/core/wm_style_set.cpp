// Style sets: defaults, copies, state pictures, gaps and text sizes, stored record.
#include "gui/core/wm_style_set.h"

#include <cstring>
#include <string>

#include "gui/core/wm_skin_folders.h"
#include "gui/core/wm_stored_text.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/image_frame_set.h"
#include "platform/window.h"

// load_state_images reads these two globals on each call: the first is handed to each picture
// load, the second limits the folders it accepts. They apply to all style sets, so a caller that
// changes them affects later loads until reset_style_set_image_load_mode puts the defaults back.
uint8_t style_set_image_load_mode = 1;
bool style_set_images_inside_app_data_only = false;

void reset_style_set_image_load_mode()
{
    style_set_image_load_mode = 1;
    style_set_images_inside_app_data_only = false;
}

namespace
{
// How each state slot's frame name is formed from the image file name; slot 0 is the
// name itself. Slot 10 falls back to "_alt" when "_alternate" is missing.
constexpr const char* state_suffixes[WM_STATE_COUNT] = {
    "",
    "_up",
    "_down",
    "_disabled",
    "_over",
    "_active_up",
    "_active_down",
    "_active_disabled",
    "_active_over",
    "_highlighted",
    "_alternate",
    "_flashing",
    "_dragging",
    "_bg",
    "_empty",
    "_full",
    "_bar",
    "_bar_disabled",
    "_bar_over",
    "_slider_up",
    "_slider_down",
    "_slider_disabled",
    "_slider_over",
    "_less_up",
    "_less_down",
    "_less_disabled",
    "_less_over",
    "_more_up",
    "_more_down",
    "_more_disabled",
    "_more_over",
};
constexpr const char* alternate_fallback_suffix = "_alt";

// Half of a 16-bit gap total where one side is not set.
int16_t total_gap(int16_t first, int16_t second, int16_t unset_both, int16_t unset_one)
{
    // -1 marks a side that is not set, while 0 is a real gap and is added as it stands.
    if (first != -1 && second != -1)
        return static_cast<int16_t>(first + second);
    if (first == -1 && second == -1)
        return unset_both;
    // The set side is kept and unset_one stands in for the other. For a font width of 8 the
    // horizontal caller passes 8 and 4: gaps of 3 and -1 give 7, and two unset sides give 8.
    return static_cast<int16_t>(unset_one + (first == -1 ? second : first));
}

// The colours of the record in stored order, with the first version that carries each.
struct STORED_COLOUR
{
    // A pointer to member lets copying, reading and writing walk one table, so the three cannot
    // disagree about which colours exist or in what order.
    COLOUR WM_STYLE_SET::*field;
    int32_t first_version;
};
// The order here is the order in the file. Moving an entry breaks existing files, and a new one
// needs a first version above those already written. A version 4 record, for example, holds
// flashing_colour but neither active_text_colour nor underline_colour.
constexpr STORED_COLOUR stored_colours[] = {
    {&WM_STYLE_SET::fg_colour, 1},
    {&WM_STYLE_SET::bg_colour, 1},
    {&WM_STYLE_SET::fading_colour, 1},
    {&WM_STYLE_SET::highlight_colour, 1},
    {&WM_STYLE_SET::highlight_text_colour, 1},
    {&WM_STYLE_SET::active_colour, 1},
    {&WM_STYLE_SET::active_text_colour, 5},
    {&WM_STYLE_SET::border_colour, 1},
    {&WM_STYLE_SET::mouse_over_colour, 2},
    {&WM_STYLE_SET::mouse_over_text_colour, 2},
    {&WM_STYLE_SET::flashing_colour, 4},
    {&WM_STYLE_SET::flashing_text_colour, 3},
    {&WM_STYLE_SET::underline_colour, 8},
};

// The 16 sizes in stored order.
constexpr int16_t WM_STYLE_SET::*stored_sizes[] = {
    &WM_STYLE_SET::font_x_sz,
    &WM_STYLE_SET::font_y_sz,
    &WM_STYLE_SET::border_left_gap,
    &WM_STYLE_SET::border_right_gap,
    &WM_STYLE_SET::border_top_gap,
    &WM_STYLE_SET::border_bottom_gap,
    &WM_STYLE_SET::cell_left_gap,
    &WM_STYLE_SET::cell_right_gap,
    &WM_STYLE_SET::cell_top_gap,
    &WM_STYLE_SET::cell_bottom_gap,
    &WM_STYLE_SET::x_spacing,
    &WM_STYLE_SET::y_spacing,
    &WM_STYLE_SET::scrollbar_button_width,
    &WM_STYLE_SET::scrollbar_slider_width,
    &WM_STYLE_SET::grid_scrollbar_width,
    &WM_STYLE_SET::grid_two_tone_value,
};
// The sizes carry no first version and the record stores no count, so another entry would shift
// the reading of every older record. The assertion makes such a change stop the build.
static_assert(sizeof(stored_sizes) / sizeof(stored_sizes[0]) == 16);
} // namespace

WM_STYLE_SET::WM_STYLE_SET() = default;

WM_STYLE_SET::~WM_STYLE_SET()
{
    release_state_images();
}

void WM_STYLE_SET::set_name(const char* text)
{
    name.assign(text ? text : "");
}

// Only the text changes here; pictures for the new name appear after a call of load_state_images.
void WM_STYLE_SET::set_image_filename(const char* text)
{
    image_filename.assign(text ? text : "");
}

void WM_STYLE_SET::set_image_path(const char* expression)
{
    set_folder_field(image_path, sizeof(image_path), expression);
}

// Copies the settings and makes separate copies of the loaded pictures, without going back to the
// picture files. The colours and sizes follow the stored-record tables, so a field added there is
// copied too. Returns this set.
WM_STYLE_SET* WM_STYLE_SET::copy_from(const WM_STYLE_SET& other)
{
    // Without this test, a copy onto itself would release the very pictures it is about to copy.
    if (&other == this)
        return this;
    std::memcpy(image_path, other.image_path, sizeof(image_path));
    shading_type = other.shading_type;
    for (const STORED_COLOUR& colour : stored_colours)
        this->*colour.field = other.*colour.field;
    visible = other.visible;
    style_flags = other.style_flags;
    extended_flags = other.extended_flags;
    retain_flags = other.retain_flags;
    shading_flags = other.shading_flags;
    font_id = other.font_id;
    for (int16_t WM_STYLE_SET::*size : stored_sizes)
        this->*size = other.*size;
    image_filename = other.image_filename;
    name = other.name;
    release_state_images();
    for (int32_t i = 0; i < WM_STATE_COUNT; ++i)
    {
        if (!other.state_images[i])
            continue;
        // Each style set deletes its own frame sets, so the copy needs a new object. Sharing the
        // pointer would delete it twice. The new object uses the same image cache as its source.
        state_images[i] = new IMAGE_FRAME_SET(other.state_images[i]->get_cache());
        state_images[i]->copy(*other.state_images[i]);
    }
    // The flag is taken over rather than set to true, so a copy of a set that has not loaded its
    // pictures still counts as not loaded.
    state_images_loaded = other.state_images_loaded;
    return this;
}

// Looks for one picture per state, named by the image file name plus the state's suffix: "knob"
// leads to "knob", "knob_up", "knob_down" and so on. A state without a picture keeps a null slot,
// so users of state_images must test for null.
void WM_STYLE_SET::load_state_images()
{
    if (image_filename.empty())
        return;
    release_state_images();
    // The field is used as a C string below, so its last byte is forced to zero whatever was put
    // into it.
    image_path[sizeof(image_path) - 1] = '\0';
    // The path comes from a skin file: one that names no allowed folder loads nothing
    // rather than reaching the folder code, which stops the program on unknown names.
    FOLDER check;
    if (!check.set_from_stored_expression(image_path) ||
        (style_set_images_inside_app_data_only && !is_inside_app_data(check)))
    {
        // The flag means that loading was attempted, not that pictures were found, so a refused
        // folder also counts as done.
        state_images_loaded = true;
        return;
    }
    // One frame-set object goes from name to name until a picture is found for it.
    IMAGE_FRAME_SET* spare = nullptr;
    // Creates a frame set only when none is at hand. A failed name leaves the object in spare for
    // the next attempt, which saves an allocation for each missing state.
    auto try_load = [&](const std::string& frame_name)
    {
        if (!spare)
            spare = new IMAGE_FRAME_SET(&get_image_cache());
        spare->load(image_path, frame_name.c_str(), style_set_image_load_mode);
        return spare->is_loaded();
    };
    for (int32_t i = 0; i < WM_STATE_COUNT; ++i)
    {
        bool found = try_load(image_filename + state_suffixes[i]);
        if (!found && i == WM_STATE_ALTERNATE)
            found = try_load(image_filename + alternate_fallback_suffix);
        if (found)
        {
            // The slot now owns the object. Clearing spare makes the next attempt create a new one
            // instead of loading over this picture.
            state_images[i] = spare;
            spare = nullptr;
        }
    }
    // An object is left over when the last name tried had no picture. No slot owns it, so it is
    // freed here.
    if (spare)
    {
        spare->release();
        delete spare;
    }
    state_images_loaded = true;
}

void WM_STYLE_SET::release_state_images()
{
    // The loop variable is a reference to the pointer, so setting it to null clears the slot
    // itself and a second call finds nothing to free.
    for (IMAGE_FRAME_SET*& frames : state_images)
    {
        if (!frames)
            continue;
        frames->release();
        delete frames;
        frames = nullptr;
    }
    state_images_loaded = false;
}

// Translates the text bits of style_flags into the smaller flag set used for text. Each bit is
// tested on its own, so several can be combined: shadow with left justify gives 0x01 + 0x20 =
// 0x21.
int16_t WM_STYLE_SET::get_text_flags() const
{
    struct TEXT_FLAG
    {
        uint32_t style;
        int16_t text;
    };
    static constexpr TEXT_FLAG text_flags[] = {
        {ssf_shadow_text, 0x01},     {ssf_inset_text, 0x02},        {ssf_chiseled_text, 0x04},
        {ssf_top_align_text, 0x08},  {ssf_bottom_align_text, 0x10}, {ssf_left_justify_text, 0x20},
        {ssf_right_justify_text, 0x40},
    };
    int16_t flags = 0;
    for (const TEXT_FLAG& f : text_flags)
        if (style_flags & f.style)
            flags = static_cast<int16_t>(flags | f.text);
    return flags;
}

// Gives the left and right gaps together. With both sides unset the total is one character width,
// with one unset that side counts as half a width. A font width of -1 takes the screen's default
// glyph width, or 0 when there is no screen.
void WM_STYLE_SET::get_horizontal_gap(int16_t* out) const
{
    int16_t font_width = font_x_sz;
    if (font_width == -1)
    {
        const IMAGE* screen = get_screen_image(0);
        font_width = screen ? screen->get_default_glyph_width() : 0;
    }
    if (out)
        *out = total_gap(border_left_gap, border_right_gap, font_width, static_cast<int16_t>(font_width / 2));
}

// Each unset side counts as default_gap: with a default of 3, a top gap of 5 and no bottom gap the
// total is 8, and with neither set it is 6.
void WM_STYLE_SET::get_vertical_gap(int16_t default_gap, int16_t* out) const
{
    if (out)
        *out = total_gap(border_top_gap, border_bottom_gap, static_cast<int16_t>(2 * default_gap), default_gap);
}

void WM_STYLE_SET::get_text_size(const char* text, int16_t* width_out, int16_t* height_out) const
{
    IMAGE* screen = get_screen_image(0);
    // A font_id of 255 selects the screen's default font; without a screen that becomes -1.
    const int8_t font = font_id == 255 ? (screen ? screen->get_default_font_id() : -1) : static_cast<int8_t>(font_id);
    const int16_t fw = font_x_sz != -1 ? font_x_sz : screen ? screen->get_default_glyph_width() : 0;
    const int16_t fh = font_y_sz != -1 ? font_y_sz : screen ? screen->get_default_glyph_height() : 0;
    // The gap is worked out from fw, the same width the text is measured with, so the two parts of
    // the result agree.
    const int16_t horizontal = total_gap(border_left_gap, border_right_gap, fw, static_cast<int16_t>(fw / 2));
    const int16_t text_width = screen ? screen->get_text_width(font, fw, fh, text) : 0;
    int16_t vertical = 0;
    // An unset top or bottom gap falls back to the width of the shading border, not to a share of
    // the font height as the horizontal gap does with the font width.
    get_vertical_gap(get_shading_border_width(shading_type), &vertical);
    // With a font width of 8, both side gaps unset and a text 40 wide, the result is 8 + 40 + 1 =
    // 49. Without a screen the text counts as 0 wide.
    if (width_out)
        *width_out = static_cast<int16_t>(horizontal + text_width + 1);
    if (height_out)
        *height_out = static_cast<int16_t>(vertical + fh + 1);
}

// ---------------------------------------------------------------------------------
// Stored record

bool WM_STYLE_SET::get_from_data_device(DATA_DEVICE* device)
{
    // The reads below must follow the order of put_to_data_device, as the record has no field
    // tags. Fields are filled as they arrive, so a false answer can leave the set partly changed.
    if (!device)
        return false;
    int32_t version = 0;
    if (!device->read_long(&version))
        return false;
    // An unknown version has an unknown layout, so the device is marked failed before any further
    // field is read.
    if (version < 1 || version > WM_STYLE_SET_VERSION)
    {
        device->mark_failed();
        return false;
    }
    if (!read_stored_text(device, &image_filename) || !read_stored_text(device, &name))
        return false;
    // Records up to version 5 hold a folder record instead of the fixed text field. It is turned
    // into a path expression, so the rest of the class deals with one form only.
    if (version <= 5)
    {
        FOLDER folder;
        // A stored folder that names no allowed place leaves the folder at $APP; only a
        // short read fails the record.
        folder.get_from_data_device(device);
        if (device->has_failed())
            return false;
        char expression[FOLDER_PATH_SIZE] = {};
        folder.make_path_expression(expression);
        set_image_path(expression);
    }
    else
    {
        if (!read_stored_folder(device, image_path, WM_STYLE_SET_PATH_SIZE))
            return false;
    }
    if (!device->read_long(&shading_type))
        return false;
    for (const STORED_COLOUR& colour : stored_colours)
    {
        // A colour missing from an older record is set explicitly, or a reused object would keep
        // the one it had before. No bytes are consumed for it.
        if (version < colour.first_version)
            this->*colour.field = COLOUR_INVISIBLE;
        else if (!device->read_long(&(this->*colour.field)))
            return false;
    }
    if (!device->read_byte(&visible) || !device->read_long(&style_flags) || !device->read_long(&extended_flags))
        return false;
    if (version >= 7)
    {
        if (!device->read_byte(&retain_flags))
            return false;
    }
    else
        retain_flags = 0xEE;
    if (!device->read_short(&shading_flags) || !device->read_byte(&font_id))
        return false;
    for (int16_t WM_STYLE_SET::*size : stored_sizes)
        if (!device->read_short(&(this->*size)))
            return false;
    // Pictures are not part of the record and are loaded from the folder and name just read.
    // Missing ones do not fail the record.
    load_state_images();
    return true;
}

// Writes the current version only, so the record has the fixed folder field, all the colours and
// retain_flags. A change in this sequence needs a higher WM_STYLE_SET_VERSION and a matching
// branch in get_from_data_device.
bool WM_STYLE_SET::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    // The path: the text, its zero and zero bytes to the end of the field.
    if (!device->write_long(static_cast<uint32_t>(WM_STYLE_SET_VERSION)) ||
        !write_stored_text(device, image_filename) || !write_stored_text(device, name) ||
        !write_stored_folder(device, image_path, WM_STYLE_SET_PATH_SIZE))
        return false;
    if (!device->write_long(static_cast<uint32_t>(shading_type)))
        return false;
    for (const STORED_COLOUR& colour : stored_colours)
        if (!device->write_long(this->*colour.field))
            return false;
    if (!device->write_byte(visible) || !device->write_long(style_flags) || !device->write_long(extended_flags) ||
        !device->write_byte(retain_flags) || !device->write_short(shading_flags) || !device->write_byte(font_id))
        return false;
    // The cast keeps the bit pattern: an unset size of -1 goes out as 65535 and is -1 again when
    // read into a signed 16-bit field.
    for (int16_t WM_STYLE_SET::*size : stored_sizes)
        if (!device->write_short(static_cast<uint16_t>(this->*size)))
            return false;
    return true;
}

// ---- Sizes around grids ------------------------------------------------------------------

static int16_t cell_gap_or_zero(int16_t gap) { return gap < 0 ? 0 : gap; }

// An unset side adds nothing here, unlike in the text gaps: left -1 and right 4 give 4.
int16_t WM_STYLE_SET::get_cell_gap_width() const
{
    return static_cast<int16_t>(cell_gap_or_zero(cell_left_gap) + cell_gap_or_zero(cell_right_gap));
}

int16_t WM_STYLE_SET::get_cell_gap_height() const
{
    return static_cast<int16_t>(cell_gap_or_zero(cell_top_gap) + cell_gap_or_zero(cell_bottom_gap));
}

// Resolves one side of the grid border. A gap of 0 or more is used as it is. An unset one becomes
// the shading border width plus 1 if the style draws a border, else 1: a border width of 2 gives
// 3.
static int16_t grid_border_gap(const WM_STYLE_SET& s, int16_t gap)
{
    if (gap >= 0)
        return gap;
    return (s.style_flags & ssf_draw_border) ? static_cast<int16_t>(get_shading_border_width(s.shading_type) + 1) : 1;
}

// Each side is resolved separately before adding, so a left gap of 5 with an unset right side and
// a drawn border 2 wide gives 5 + 3 = 8.
int16_t WM_STYLE_SET::get_grid_border_width() const
{
    return static_cast<int16_t>(grid_border_gap(*this, border_left_gap) + grid_border_gap(*this, border_right_gap));
}

int16_t WM_STYLE_SET::get_grid_border_height() const
{
    return static_cast<int16_t>(grid_border_gap(*this, border_top_gap) + grid_border_gap(*this, border_bottom_gap));
}
