// Style sets in their ".ss" text form: one settings file per style set.
#include <cstdio>
#include <cstring>

#include "code/config_file.h"
#include "gui/core/wm_skin_folders.h"
#include "gui/core/wm_stored_text.h"
#include "gui/core/wm_style_set.h"
#include "platform/folder.h"

namespace
{
// One row ties a settings key to the bit it switches. The bit is held in 32 bits so that the same
// row type serves the two 32-bit flag words and the 8-bit retain word; SS_READER::flags casts the
// result back to the width of the word.
struct FLAG_KEY
{
    const char* key;
    uint32_t bit;
};

// style_flags keys in reading (and writing) order: bits 0 to 7, 26 and 27, 8 to 19.
constexpr FLAG_KEY style_flag_keys[] = {
    {"ssf_draw_border", ssf_draw_border},
    {"ssf_indent_border", ssf_indent_border},
    {"ssf_outstanding_border", ssf_outstanding_border},
    {"ssf_hfading", ssf_hfading},
    {"ssf_vfading", ssf_vfading},
    {"ssf_darkened_background", ssf_darkened_background},
    {"ssf_left_justify_text", ssf_left_justify_text},
    {"ssf_right_justify_text", ssf_right_justify_text},
    {"ssf_top_align_text", ssf_top_align_text},
    {"ssf_bottom_align_text", ssf_bottom_align_text},
    {"ssf_use_text_colour_for_outline", ssf_use_text_colour_for_outline},
    {"ssf_shadow_text", ssf_shadow_text},
    {"ssf_inset_text", ssf_inset_text},
    {"ssf_chiseled_text", ssf_chiseled_text},
    {"ssf_disabled", ssf_disabled},
    {"ssf_icon_left", ssf_icon_left},
    {"ssf_icon_right", ssf_icon_right},
    {"ssf_icon_top", ssf_icon_top},
    {"ssf_icon_bottom", ssf_icon_bottom},
    {"ssf_icon_attach_to_text", ssf_icon_attach_to_text},
    {"ssf_wrap_text", ssf_wrap_text},
    {"ssf_dont_resize_image", ssf_dont_resize_image},
};

// Older names of extended bits, read but never written; the "ssef_" keys read after
// them win.
constexpr FLAG_KEY older_extended_keys[] = {
    {"ssf_invert_vfading_on_press", ssef_invert_vfading_on_press},
    {"ssf_indent_when_active", ssef_indent_when_active},
    {"ssf_left_arrow", ssef_left_arrow},
    {"ssf_right_arrow", ssef_right_arrow},
    {"ssf_up_arrow", ssef_up_arrow},
    {"ssf_down_arrow", ssef_down_arrow},
    {"ssf_auto_depress", ssef_auto_depress},
    {"ssf_auto_actiavte", ssef_auto_actiavte},
    {"ssf_sb_horizontal", ssef_sb_horizontal},
    {"ssf_sb_with_buttons", ssef_sb_with_buttons},
    {"ssf_te_password", ssef_te_password},
    {"ssf_grid_fix_top_row", ssef_grid_fix_top_row},
    {"ssf_grid_two_tone", ssef_grid_two_tone},
    {"ssf_grid_type_lines", ssef_grid_type_lines},
    {"ssf_grid_type_cells", ssef_grid_type_cells},
};

// extended_flags keys: bits 0 to 18, 25, 19 to 24.
constexpr FLAG_KEY extended_flag_keys[] = {
    {"ssef_invert_vfading_on_press", ssef_invert_vfading_on_press},
    {"ssef_indent_when_active", ssef_indent_when_active},
    {"ssef_left_arrow", ssef_left_arrow},
    {"ssef_right_arrow", ssef_right_arrow},
    {"ssef_up_arrow", ssef_up_arrow},
    {"ssef_down_arrow", ssef_down_arrow},
    {"ssef_auto_depress", ssef_auto_depress},
    {"ssef_auto_actiavte", ssef_auto_actiavte},
    {"ssef_dont_mask_click", ssef_dont_mask_click},
    {"ssef_sb_horizontal", ssef_sb_horizontal},
    {"ssef_sb_with_buttons", ssef_sb_with_buttons},
    {"ssef_te_password", ssef_te_password},
    {"ssef_grid_fix_top_row", ssef_grid_fix_top_row},
    {"ssef_grid_two_tone", ssef_grid_two_tone},
    {"ssef_grid_type_lines", ssef_grid_type_lines},
    {"ssef_grid_type_cells", ssef_grid_type_cells},
    {"ssef_grid_scroll_by_line", ssef_grid_scroll_by_line},
    {"ssef_grid_no_scrollbar", ssef_grid_no_scrollbar},
    {"ssef_grid_only_draw_used_lines", ssef_grid_only_draw_used_lines},
    {"ssef_grid_dont_shorten_scrollbar", ssef_grid_dont_shorten_scrollbar},
    {"ssef_pb_only_draw_bar", ssef_pb_only_draw_bar},
    {"ssef_pb_vertical", ssef_pb_vertical},
    {"ssef_pb_no_shading", ssef_pb_no_shading},
    {"ssef_pb_position_text_on_bar", ssef_pb_position_text_on_bar},
    {"ssef_pb_draw_alt_percentage", ssef_pb_draw_alt_percentage},
    {"ssef_fm_hide_scrolling_arrows", ssef_fm_hide_scrolling_arrows},
};

// The reader starts from 0xEE, binary 1110 1110, so a file with none of these keys ends with every
// retain bit set except bit 0 (width) and bit 4 (height).
constexpr FLAG_KEY retain_flag_keys[] = {
    {"sssf_retain_width", sssf_retain_width},
    {"sssf_retain_left_border", sssf_retain_left_border},
    {"sssf_retain_right_border", sssf_retain_right_border},
    {"sssf_retain_x_font_size", sssf_retain_x_font_size},
    {"sssf_retain_height", sssf_retain_height},
    {"sssf_retain_top_border", sssf_retain_top_border},
    {"sssf_retain_bottom_border", sssf_retain_bottom_border},
    {"sssf_retain_y_font_size", sssf_retain_y_font_size},
};

// The member pointer lets the reader and the writer walk one table, so a colour added there is
// both read and written. A missing required key ends the reading; a missing optional one makes the
// colour invisible.
struct COLOUR_KEY
{
    const char* key;
    COLOUR WM_STYLE_SET::*field;
    bool required;
};
constexpr COLOUR_KEY colour_keys[] = {
    {"fg_colour", &WM_STYLE_SET::fg_colour, true},
    {"bg_colour", &WM_STYLE_SET::bg_colour, true},
    {"fading_colour", &WM_STYLE_SET::fading_colour, true},
    {"highlight_colour", &WM_STYLE_SET::highlight_colour, true},
    {"highlight_text_colour", &WM_STYLE_SET::highlight_text_colour, true},
    {"active_colour", &WM_STYLE_SET::active_colour, true},
    {"active_text_colour", &WM_STYLE_SET::active_text_colour, false},
    {"mouse_over_colour", &WM_STYLE_SET::mouse_over_colour, false},
    {"mouse_over_text_colour", &WM_STYLE_SET::mouse_over_text_colour, false},
    {"flashing_colour", &WM_STYLE_SET::flashing_colour, false},
    {"flashing_text_colour", &WM_STYLE_SET::flashing_text_colour, false},
    {"underline_colour", &WM_STYLE_SET::underline_colour, false},
};

// Every size is a signed 16-bit field, so the "not set" value -1 passes through the file unchanged
// in both directions.
struct SIZE_KEY
{
    const char* key;
    int16_t WM_STYLE_SET::*field;
};
// All of these keys are required. A row added here makes the reader answer false for every file
// that lacks the new key.
constexpr SIZE_KEY size_keys[] = {
    {"border_left_gap", &WM_STYLE_SET::border_left_gap},
    {"border_right_gap", &WM_STYLE_SET::border_right_gap},
    {"border_top_gap", &WM_STYLE_SET::border_top_gap},
    {"border_bottom_gap", &WM_STYLE_SET::border_bottom_gap},
    {"cell_left_gap", &WM_STYLE_SET::cell_left_gap},
    {"cell_right_gap", &WM_STYLE_SET::cell_right_gap},
    {"cell_top_gap", &WM_STYLE_SET::cell_top_gap},
    {"cell_bottom_gap", &WM_STYLE_SET::cell_bottom_gap},
    {"x_spacing", &WM_STYLE_SET::x_spacing},
    {"y_spacing", &WM_STYLE_SET::y_spacing},
    {"scrollbar_button_width", &WM_STYLE_SET::scrollbar_button_width},
    {"scrollbar_slider_width", &WM_STYLE_SET::scrollbar_slider_width},
    {"grid_scrollbar_width", &WM_STYLE_SET::grid_scrollbar_width},
    {"grid_two_tone_value", &WM_STYLE_SET::grid_two_tone_value},
};

// Reading one style file: the file, the folder that holds it.
struct SS_READER
{
    CONFIG_FILE* file;
    // A reference, so the folder must outlive the reader.
    const FOLDER& folder;
    // The one buffer for all look-ups: the next text, number, field or flags call reuses it, so a
    // value must be used or copied before another key is read.
    char value[CONFIG_VALUE_LIMIT + 1] = {};

    // The key's value text; false when the key is missing.
    bool text(const char* key) { return file->get_value(folder, key, value); }
    // The key's value as "%ld"; a value that holds no number counts as missing.
    bool number(const char* key, long* out)
    {
        // The scan skips leading blanks and stops at the first character that doesn't fit, so
        // "12px" counts as 12.
        return text(key) && std::sscanf(value, "%ld", out) == 1;
    }
    // Leaves the field untouched when it answers false, which is why a failed reading keeps the
    // earlier values. The narrowing wraps: "-1" read into the 8-bit font_id becomes 255, its "not
    // set" value, and read into a 16-bit size it stays -1.
    template <class FIELD> bool field(const char* key, FIELD* out)
    {
        long n = 0;
        if (!number(key, &n))
            return false;
        // The low bits of the number, as wide as the field.
        *out = static_cast<FIELD>(static_cast<uint64_t>(n));
        return true;
    }
    // Changes only the bits whose key is present. A missing key leaves the bit as an earlier step
    // set it, so several passes over the same word can be layered, the last one winning.
    template <class WORD> void flags(const FLAG_KEY* keys, size_t count, WORD* word)
    {
        for (size_t i = 0; i < count; ++i)
        {
            long n = 0;
            if (!number(keys[i].key, &n))
                continue;
            // Only the low byte decides: 1 and 255 set the bit, while 0 and 256 clear it.
            if ((n & 0xFF) != 0)
                *word = static_cast<WORD>(*word | keys[i].bit);
            else
                *word = static_cast<WORD>(*word & ~keys[i].bit);
        }
    }
};

// The folder a style file's image_path names, as a path expression; empty when it
// does not lie inside $APPDATA. "$HERE" stands for the folder of the file.
void resolve_image_path(const char* value, const FOLDER& here, char* out)
{
    // Emptied first, so every path that refuses the folder leaves an empty expression. The buffer
    // must hold FOLDER_PATH_SIZE characters, as the size isn't passed in.
    out[0] = '\0';
    FOLDER folder;
    // The character after "$HERE" must end the text or be a slash, so "$HERE/images" is relative
    // but "$HERE2/images" is not.
    const bool relative = std::strncmp(value, "$HERE", 5) == 0 && (value[5] == '\0' || value[5] == '/');
    if (relative)
    {
        folder = here;
        // A missing folder on the way stops there; that folder is what the file gets.
        folder.set_from_path(value, false, &here);
        // The test is made on the folder reached, not on the text, because the steps after "$HERE"
        // may lead elsewhere.
        if (is_inside_app_data(folder))
            folder.make_path_expression(out);
        return;
    }
    // Any other path is kept in its own wording once it has been accepted; the resolved folder
    // serves only for this check.
    if (resolve_skin_folder(value, &folder))
    {
        set_folder_field(out, FOLDER_PATH_SIZE, value);
    }
}
} // namespace

// Fills the fields in a fixed order: names and pictures, shading and colours, the packed flag
// word, fonts, sizes, then the single flag keys. Each group is stored as it is read, so a false
// answer leaves a mixture of new and earlier values, and callers should not use such a style set
// as if it were complete.
bool WM_STYLE_SET::read_from_config_file(CONFIG_FILE* file, WM_FONT_ID_LOOKUP lookup, WM_PTM_APP_INFO* skin,
                                         const FOLDER& folder)
{
    if (!file)
        return false;
    SS_READER r{file, folder};
    // The flag words need a known start because the flag keys change only the bits they name;
    // otherwise a style set read a second time would keep bits of its former look.
    style_flags = 0;
    extended_flags = 0;
    retain_flags = 0xEE;

    // The name is optional: without the key the present name stays, whereas an empty value clears
    // it.
    if (r.text("name"))
        set_name(r.value);
    if (!r.text("image_filename"))
        return false;
    set_image_filename(r.value);
    if (!r.text("image_path"))
        return false;
    char path[FOLDER_PATH_SIZE];
    resolve_image_path(r.value, folder, path);
    set_image_path(path);
    // Needs both the image file name and the path, so it must follow them. It runs before the
    // remaining required keys are checked, so pictures may be loaded even though the reading then
    // answers false.
    load_state_images();

    if (!r.field("shading_type", &shading_type))
        return false;
    for (const COLOUR_KEY& c : colour_keys)
    {
        // An optional colour is overwritten even when its key is missing, so no colour from an
        // earlier reading survives.
        if (r.text(c.key))
            parse_colour(&(this->*c.field), r.value);
        else if (c.required)
            return false;
        else
            this->*c.field = COLOUR_INVISIBLE;
    }
    if (!r.field("visible", &visible) || !r.field("shading_flags", &shading_flags))
        return false;
    // One packed word for both flag sets: the low 16 bits go to style_flags, the high 16 to
    // extended_flags. For example 65541 is 0x00010005: style bits 0 and 2 (border, outstanding)
    // and extended bit 0. Bits 16 and up of either word don't fit in it and come only from their
    // own keys.
    uint32_t drawing_flags = 0;
    if (r.field("drawing_flags", &drawing_flags))
    {
        style_flags = drawing_flags & 0xFFFFu;
        extended_flags = drawing_flags >> 16;
    }
    if (!r.field("font_id", &font_id) || !r.field("font_x_sz", &font_x_sz) || !r.field("font_y_sz", &font_y_sz))
        return false;
    // A font name outranks the number just read. A name the skin doesn't know gives 255 (not set)
    // and does not fall back to that number; an empty name leaves the number in force.
    if (lookup && r.text("font_name") && r.value[0])
    {
        const int id = lookup(r.value, skin);
        font_id = id < 0 ? 255 : static_cast<uint8_t>(id);
    }
    for (const SIZE_KEY& s : size_keys)
        if (!r.field(s.key, &(this->*s.field)))
            return false;
    // These passes must stay after the packed word, which assigns both words whole and would wipe
    // out the single keys.
    r.flags(style_flag_keys, std::size(style_flag_keys), &style_flags);
    r.flags(older_extended_keys, std::size(older_extended_keys), &extended_flags);
    r.flags(extended_flag_keys, std::size(extended_flag_keys), &extended_flags);
    r.flags(retain_flag_keys, std::size(retain_flag_keys), &retain_flags);
    return true;
}

// Walks the same tables as the reader, so whatever is written here is found again there. The
// packed "drawing_flags" is not written, since each bit has a key of its own. Keys set before a
// failure are not taken back.
bool WM_STYLE_SET::write_to_config_file(CONFIG_FILE* file, WM_FONT_NAME_LOOKUP lookup, WM_PTM_APP_INFO* skin,
                                        const FOLDER& folder)
{
    if (!file)
        return false;
    // A null value is stored as an empty text, so an unset name comes back as unset.
    auto text = [&](const char* key, const char* value) { return file->set_value(folder, key, value ? value : ""); };
    auto number = [&](const char* key, int32_t value) { return file->set_number(folder, key, value, false); };
    // Clear bits are written too, as "0", because the reader takes a missing key as "leave as it
    // is".
    auto flag = [&](const char* key, bool set) { return text(key, set ? "1" : "0"); };

    if (!text("name", get_name()) || !text("image_filename", get_image_filename()))
        return false;
    char path[FOLDER_PATH_SIZE] = {};
    FOLDER images;
    // A path that resolves is written relative to the file's folder, so a style file can be moved
    // together with its pictures. A path that is empty or doesn't resolve is stored as it stands.
    if (image_path[0] && images.set_from_stored_expression(image_path))
        images.make_relative_path_expression(path, folder);
    else
        set_folder_field(path, sizeof(path), image_path);
    if (!text("image_path", path) || !number("shading_type", shading_type))
        return false;
    for (const COLOUR_KEY& c : colour_keys)
    {
        // Room for "#", eight hex digits and the closing zero; the default background is written
        // as "#FF000000".
        char colour[16];
        std::snprintf(colour, sizeof(colour), "#%08lX", static_cast<unsigned long>(this->*c.field));
        if (!text(c.key, colour))
            return false;
    }
    // The font id goes out as a signed byte, so 255 is written as -1 and the reader's narrowing
    // turns it into 255 again. Without a look-up or a known name, "font_name" is empty and the
    // number alone counts on reading.
    if (!number("visible", visible) || !number("shading_flags", shading_flags) ||
        !number("font_id", static_cast<int8_t>(font_id)) || !number("font_x_sz", font_x_sz) ||
        !number("font_y_sz", font_y_sz) || !text("font_name", lookup ? lookup(font_id, skin) : nullptr))
        return false;
    for (const SIZE_KEY& s : size_keys)
        if (!number(s.key, this->*s.field))
            return false;
    for (const FLAG_KEY& f : style_flag_keys)
        if (!flag(f.key, style_flags & f.bit))
            return false;
    for (const FLAG_KEY& f : extended_flag_keys)
        if (!flag(f.key, extended_flags & f.bit))
            return false;
    for (const FLAG_KEY& f : retain_flag_keys)
        if (!flag(f.key, retain_flags & f.bit))
            return false;
    return true;
}
