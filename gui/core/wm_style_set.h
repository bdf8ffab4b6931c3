#pragma once
// WM_STYLE_SET: a named look that a widget takes at construction: colours for every
// interaction state, shading type and border flags, font and sizes, gaps, spacing,
// scroll-bar widths, three flag words and the frame pictures of its states.
//
// "Not set" values: -1 in a size or gap, 255 in the font id and an invisible colour;
// the widget then uses the screen's current font, a gap derived from the font or the
// shading type, or draws nothing in that colour.
//
// A style set owns its name, its image file name and its frame sets; the pictures
// inside the frame sets belong to the program's image cache.
#include <cstdint>
#include <string>

#include "gui/core/shaded_box.h"
#include "platform/data_device_client.h"
#include "platform/include/colour.h"

class CONFIG_FILE;
class DATA_DEVICE;
class FOLDER;
class IMAGE_FRAME_SET;
class WM_PTM_APP_INFO;

// Font resolvers of the style-set file reader and writer: a font name to the skin's id
// for it (-1 when the skin has none), and an id to the skin's name for it (or null).
typedef int (*WM_FONT_ID_LOOKUP)(const char* name, WM_PTM_APP_INFO* skin);
typedef const char* (*WM_FONT_NAME_LOOKUP)(int id, WM_PTM_APP_INFO* skin);

// style_flags: the look of the box and its text.
enum : uint32_t
{
    ssf_draw_border = 1u << 0,
    ssf_indent_border = 1u << 1,
    ssf_outstanding_border = 1u << 2,
    ssf_hfading = 1u << 3,
    ssf_vfading = 1u << 4,
    ssf_darkened_background = 1u << 5,
    ssf_left_justify_text = 1u << 6,
    ssf_right_justify_text = 1u << 7,
    ssf_use_text_colour_for_outline = 1u << 8,
    ssf_shadow_text = 1u << 9,
    ssf_inset_text = 1u << 10,
    ssf_chiseled_text = 1u << 11,
    ssf_disabled = 1u << 12,
    ssf_icon_left = 1u << 13,
    ssf_icon_right = 1u << 14,
    ssf_icon_top = 1u << 15,
    ssf_icon_bottom = 1u << 16,
    ssf_icon_attach_to_text = 1u << 17,
    ssf_wrap_text = 1u << 18,
    ssf_dont_resize_image = 1u << 19,
    ssf_top_align_text = 1u << 26,
    ssf_bottom_align_text = 1u << 27,
};

// extended_flags: behaviour of particular widgets (sb scroll bar, te text entry, grid,
// pb progress bar, fm pop-up menu; the rest buttons).
enum : uint32_t
{
    ssef_invert_vfading_on_press = 1u << 0,
    ssef_indent_when_active = 1u << 1,
    ssef_left_arrow = 1u << 2,
    ssef_right_arrow = 1u << 3,
    ssef_up_arrow = 1u << 4,
    ssef_down_arrow = 1u << 5,
    ssef_auto_depress = 1u << 6,
    ssef_auto_actiavte = 1u << 7,
    ssef_dont_mask_click = 1u << 8,
    ssef_sb_horizontal = 1u << 9,
    ssef_sb_with_buttons = 1u << 10,
    ssef_te_password = 1u << 11,
    ssef_grid_fix_top_row = 1u << 12,
    ssef_grid_two_tone = 1u << 13,
    ssef_grid_type_lines = 1u << 14,
    ssef_grid_type_cells = 1u << 15,
    ssef_grid_scroll_by_line = 1u << 16,
    ssef_grid_no_scrollbar = 1u << 17,
    ssef_grid_only_draw_used_lines = 1u << 18,
    ssef_pb_only_draw_bar = 1u << 19,
    ssef_pb_vertical = 1u << 20,
    ssef_pb_no_shading = 1u << 21,
    ssef_pb_position_text_on_bar = 1u << 22,
    ssef_pb_draw_alt_percentage = 1u << 23,
    ssef_fm_hide_scrolling_arrows = 1u << 24,
    ssef_grid_dont_shorten_scrollbar = 1u << 25,
};

// retain_flags: kept with the style for skin tools; nothing in the program acts on them.
enum : uint8_t
{
    sssf_retain_width = 1u << 0,
    sssf_retain_left_border = 1u << 1,
    sssf_retain_right_border = 1u << 2,
    sssf_retain_x_font_size = 1u << 3,
    sssf_retain_height = 1u << 4,
    sssf_retain_top_border = 1u << 5,
    sssf_retain_bottom_border = 1u << 6,
    sssf_retain_y_font_size = 1u << 7,
};

// Slots of state_images: the frame set named from image_filename (slot 0 the name
// itself, the others "<name>_up", "<name>_down", ...).
enum WM_STYLE_STATE : int32_t
{
    WM_STATE_NORMAL = 0,
    WM_STATE_UP,
    WM_STATE_DOWN,
    WM_STATE_DISABLED,
    WM_STATE_OVER,
    WM_STATE_ACTIVE_UP,
    WM_STATE_ACTIVE_DOWN,
    WM_STATE_ACTIVE_DISABLED,
    WM_STATE_ACTIVE_OVER,
    WM_STATE_HIGHLIGHTED,
    WM_STATE_ALTERNATE,
    WM_STATE_FLASHING,
    WM_STATE_DRAGGING,
    WM_STATE_BG,
    WM_STATE_EMPTY,
    WM_STATE_FULL,
    WM_STATE_BAR,
    WM_STATE_BAR_DISABLED,
    WM_STATE_BAR_OVER,
    WM_STATE_SLIDER_UP,
    WM_STATE_SLIDER_DOWN,
    WM_STATE_SLIDER_DISABLED,
    WM_STATE_SLIDER_OVER,
    WM_STATE_LESS_UP,
    WM_STATE_LESS_DOWN,
    WM_STATE_LESS_DISABLED,
    WM_STATE_LESS_OVER,
    WM_STATE_MORE_UP,
    WM_STATE_MORE_DOWN,
    WM_STATE_MORE_DISABLED,
    WM_STATE_MORE_OVER,
    WM_STATE_COUNT
};

// Version of the stored record that put_to_data_device writes; 1 to 8 are read.
constexpr int32_t WM_STYLE_SET_VERSION = 8;
// Size of the image_path field (a path expression and its closing zero).
constexpr int32_t WM_STYLE_SET_PATH_SIZE = 2048;

// Image-cache flags with which style sets load their state pictures: 1 loads missing
// pictures from their folder; 8 only takes pictures the cache already holds (a
// compiled skin that brought its pictures along).
extern uint8_t style_set_image_load_mode;
// While set (during the reading of a compiled skin), state pictures load only from
// folders inside $APPDATA: skin files come from users and add-ons.
extern bool style_set_images_inside_app_data_only;
void reset_style_set_image_load_mode();

class WM_STYLE_SET final : public DATA_DEVICE_CLIENT
{
  public:
    WM_STYLE_SET();
    ~WM_STYLE_SET();
    WM_STYLE_SET(const WM_STYLE_SET&) = delete;
    WM_STYLE_SET& operator=(const WM_STYLE_SET&) = delete;

    // Stored form (version 8): version, counted image file name, counted name, the
    // 2048-byte image path, shading type, the 13 colours, visible, style and extended
    // flags, retain flags, shading flags, font id and the 16 sizes. Reading accepts
    // versions 1 to 8, then loads the state pictures. Both stop at the first field that
    // does not move and answer false with the device's failed flag set; fields read
    // before it keep their new values.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The ".ss" text form, a settings file of one key per field (see
    // wm_style_set_file.cpp for the keys). folder holds the file: the base of "$HERE"
    // in image_path. Reading answers false at the first required key that is missing or
    // not a number (the fields read before it keep their values); a present optional
    // key that is not a number counts as missing. An image_path outside $APPDATA is
    // ignored (no pictures). Without a look-up, "font_name" is not used.
    bool read_from_config_file(CONFIG_FILE* file, WM_FONT_ID_LOOKUP lookup, WM_PTM_APP_INFO* skin,
                               const FOLDER& folder);
    // Writes every key (image_path relative to folder as "$HERE/.."); false at the first
    // key that cannot be written.
    bool write_to_config_file(CONFIG_FILE* file, WM_FONT_NAME_LOOKUP lookup, WM_PTM_APP_INFO* skin,
                              const FOLDER& folder);

    // Null or empty clears the text. A new image file name does not reload pictures.
    void set_name(const char* text);
    void set_image_filename(const char* text);
    // Null when not set.
    const char* get_name() const { return name.empty() ? nullptr : name.c_str(); }
    const char* get_image_filename() const { return image_filename.empty() ? nullptr : image_filename.c_str(); }
    // The image folder as a path expression (always zero-terminated).
    void set_image_path(const char* expression);

    // Everything of other, with frame sets of its own over the same cached pictures;
    // nothing is loaded from disk. Returns this style set.
    WM_STYLE_SET* copy_from(const WM_STYLE_SET& other);

    // Loads the frame set of every state from image_path (nothing happens without an
    // image file name). Slots whose picture is missing stay null.
    void load_state_images();
    void release_state_images();
    bool are_state_images_loaded() const { return state_images_loaded; }
    // The frame set of a state slot, or null.
    IMAGE_FRAME_SET* get_state_image(int32_t state) const
    {
        return state >= 0 && state < WM_STATE_COUNT ? state_images[state] : nullptr;
    }

    // Text-drawing flags the style asks for: 0x01 shadow, 0x02 inset, 0x04 chiseled,
    // 0x08 top, 0x10 bottom, 0x20 left, 0x40 right.
    int16_t get_text_flags() const;
    // Left + right border gaps; an unset side is derived from the font width.
    void get_horizontal_gap(int16_t* out) const;
    // Top + bottom border gaps; an unset side is default_gap.
    void get_vertical_gap(int16_t default_gap, int16_t* out) const;
    // Outer size of a one-line text drawn in this style (gaps and border included).
    void get_text_size(const char* text, int16_t* width_out, int16_t* height_out) const;
    // Sizes around a grid drawn in this style: cell gaps (unset sides 0) and border
    // gaps (an unset side 1, or the shading border + 1 with ssf_draw_border).
    int16_t get_cell_gap_width() const;
    int16_t get_cell_gap_height() const;
    int16_t get_grid_border_width() const;
    int16_t get_grid_border_height() const;

    char image_path[WM_STYLE_SET_PATH_SIZE] = {};
    WM_SHADING_TYPE shading_type = 1;
    COLOUR fg_colour = 0xFFFFFFFFu;
    COLOUR bg_colour = 0xFF000000u;
    COLOUR fading_colour = COLOUR_INVISIBLE;
    COLOUR highlight_colour = COLOUR_INVISIBLE;
    COLOUR highlight_text_colour = COLOUR_INVISIBLE;
    COLOUR active_colour = COLOUR_INVISIBLE;
    COLOUR active_text_colour = COLOUR_INVISIBLE;
    COLOUR border_colour = COLOUR_INVISIBLE;
    COLOUR mouse_over_colour = COLOUR_INVISIBLE;
    COLOUR mouse_over_text_colour = COLOUR_INVISIBLE;
    COLOUR flashing_colour = COLOUR_INVISIBLE;
    COLOUR flashing_text_colour = COLOUR_INVISIBLE;
    COLOUR underline_colour = COLOUR_INVISIBLE;
    uint8_t visible = 1;
    uint32_t style_flags = ssf_draw_border | ssf_outstanding_border;
    uint32_t extended_flags = 0;
    uint8_t retain_flags = 0xEE;
    uint16_t shading_flags = 0x00FF;
    uint8_t font_id = 255;
    int16_t font_x_sz = -1;
    int16_t font_y_sz = -1;
    int16_t border_left_gap = -1;
    int16_t border_right_gap = -1;
    int16_t border_top_gap = -1;
    int16_t border_bottom_gap = -1;
    int16_t cell_left_gap = -1;
    int16_t cell_right_gap = -1;
    int16_t cell_top_gap = -1;
    int16_t cell_bottom_gap = -1;
    int16_t x_spacing = 1;
    int16_t y_spacing = 1;
    int16_t scrollbar_button_width = 15;
    int16_t scrollbar_slider_width = 10;
    int16_t grid_scrollbar_width = 15;
    int16_t grid_two_tone_value = 20;

  private:
    IMAGE_FRAME_SET* state_images[WM_STATE_COUNT] = {};
    std::string image_filename;
    std::string name;
    bool state_images_loaded = false;
};
