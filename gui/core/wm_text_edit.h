#pragma once
// WM_TEXT_EDIT: the one-line text entry field. It holds a text of bounded length,
// scrolls it sideways to keep the cursor in view, and edits it from the keyboard and
// the mouse: typing, Backspace and Delete, cursor and word moves, selection with Shift
// and by dragging, copy, cut, paste, select all and undo through the clipboard, and
// Return to confirm (the callback then sees return_pressed). A style flag makes it a
// password field that shows stars and takes no cursor keys; an optional character
// filter limits what may be typed or pasted.
#include <cstdint>

#include "gui/core/wm_screen_object.h"
#include "platform/image.h"
#include "platform/image_frame_set.h"
#include "platform/kwel_string.h"

class FOLDER;
class WM_STYLE_SET;

typedef bool (*WM_CHAR_FILTER)(uint16_t character);

// The filters offered with the field.
bool text_filter_number(uint16_t c);
bool text_filter_name_digits(uint16_t c);
bool text_filter_letters(uint16_t c);
bool text_filter_name(uint16_t c);
bool text_filter_file_name(uint16_t c);

// Bits of WM_TEXT_EDIT::draw_flags.
enum : uint16_t
{
    WM_TE_INDENTED_BORDER = 0x001,
    WM_TE_RAISED_BORDER = 0x002,
    WM_TE_PASSWORD = 0x004,
    WM_TE_ICON_LEFT = 0x008,
    WM_TE_ICON_RIGHT = 0x010,
    WM_TE_ICON_TOP = 0x020,
    WM_TE_ICON_BOTTOM = 0x040,
    WM_TE_KEEP_IMAGE_SIZE = 0x080,
    WM_TE_DARKENED = 0x100,
};

class WM_TEXT_EDIT : public WM_SCREEN_OBJECT
{
  public:
    WM_TEXT_EDIT(int16_t x, int16_t y, int16_t width, int16_t max_length, const char* text,
                 const WM_STYLE_SET& style, WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2);
    ~WM_TEXT_EDIT() override;

    void set_text(const char* new_text);
    void set_max_length(int16_t n);
    int16_t char_index_at(int16_t px);
    void clear_selection();
    void select_all();
    bool load_image(const char* folder_path, const char* name, const WM_STYLE_SET* style);
    bool load_image_from_folder(const FOLDER* folder, const char* name, const WM_STYLE_SET* style);
    bool has_image() const { return background_image.is_loaded(); }
    void release_image() { background_image.release(); }
    // The first character shown: the text scrolls only as far as the cursor needs.
    int16_t get_first_shown_char();

    WM_RESULT_CODE monitor() override;
    bool can_take_focus() override { return enabled && focusable; }
    void set_focus() override;
    int16_t get_x() override { return x; }
    int16_t get_y() override { return y; }
    void render() override;

    KWEL_STRING text;
    KWEL_STRING undo_text;
    int16_t max_length = 0;
    int16_t cursor = 0;
    bool return_pressed = false;
    WM_CHAR_FILTER char_filter = nullptr;
    bool enabled = true;
    COLOUR text_colour = COLOUR_BLACK;
    COLOUR background_colour = COLOUR_INVISIBLE;
    COLOUR cursor_colour = COLOUR_BLACK;
    COLOUR selection_colour = COLOUR_INVISIBLE;
    bool button_was_down = false;
    bool notify_changes = false;
    int8_t font_id = -1;
    int16_t font_x_size = -1;
    int16_t font_y_size = -1;
    int16_t left_gap = 0;
    int16_t right_gap = 0;
    int16_t top_gap = 0;
    int16_t bottom_gap = 0;
    int16_t selection_start = -1;
    int16_t selection_end = -1;
    int16_t drag_anchor_x = -1;
    uint16_t draw_flags = 0;
    IMAGE icon;
    IMAGE_FRAME_SET background_image;

  private:
    int16_t length() const { return static_cast<int16_t>(text.length()); }
    bool has_selection() const { return selection_start != -1; }
    void delete_selection();
    void clamp_selection();
    WM_RESULT_CODE notify();
    WM_RESULT_CODE handle_key(bool shift, bool control);
    WM_RESULT_CODE handle_char(bool control);
    void move_cursor(int32_t key, bool shift, bool control);
    int16_t text_width(const char* t, int16_t count = -1);
    void render_normal(IMAGE* screen);
    void render_password(IMAGE* screen);
};
