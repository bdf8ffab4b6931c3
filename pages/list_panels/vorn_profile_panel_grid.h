#pragma once
// VORN_PROFILE_PANEL_GRID: the boxed list of label and value rows of the profile boxes.
// Row 0 is a title line; every other row lays its label over a value whose style tells
// its quality (very high to very low, cash positive or negative), or is a button (a
// link, or a setting that changes on a click).
#include <cstdint>

#include "gui/core/wm_screen_object.h"

class GUI_SKIN;
class HYPER_TEXT_BASE;
class IMAGE;
class WM_BUTTON;
class WM_GRID;
class WM_IMAGE;
class WM_SCRIPT;
class WM_STYLE_SET;

// The tag in the flag word of a profile panel.
constexpr uint32_t PROFILE_PANEL_KIND = 0x10000000u;

// Row flags: 0x1 greys the label; the first of 0x2 .. 0x100 set chooses the value style.
enum : int32_t
{
    PROFILE_ROW_GREYED = 0x1,
    PROFILE_ROW_VERY_HIGH = 0x2,
    PROFILE_ROW_HIGH = 0x4,
    PROFILE_ROW_MEDIUM = 0x8,
    PROFILE_ROW_LOW = 0x10,
    PROFILE_ROW_VERY_LOW = 0x20,
    PROFILE_ROW_LONG_TEXT = 0x40,
    PROFILE_ROW_POSITIVE_CASH = 0x80,
    PROFILE_ROW_NEGATIVE_CASH = 0x100,
};

// The value style name of row flags.
const char* get_profile_value_style_name(int32_t flags);

class VORN_PROFILE_PANEL_GRID : public WM_SCREEN_OBJECT
{
  public:
    VORN_PROFILE_PANEL_GRID(GUI_SKIN* skin, int16_t left, int16_t top, int16_t right, int16_t bottom,
                            int16_t rows, const char* title, WM_CALLBACK callback, intptr_t user_data_1,
                            intptr_t user_data_2);
    ~VORN_PROFILE_PANEL_GRID() override = default;

    // Null for a row outside 1 .. rows - 1.
    WM_SCRIPT* set_row(int16_t row, const char* label, const char* value, int32_t flags);
    WM_BUTTON* set_row_button(int16_t row, const char* label, const char* value, int32_t flags,
                              WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2);
    WM_SCRIPT* set_row_number(int16_t row, const char* label, int64_t value, int32_t flags);
    // High from value >= high, medium above low, else low.
    WM_SCRIPT* set_row_graded_number(int16_t row, const char* label, int64_t value, int64_t low,
                                     int64_t high);
    WM_BUTTON* set_row_button_number(int16_t row, const char* label, int64_t value, int32_t flags,
                                     WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2);
    WM_BUTTON* set_row_button_graded_number(int16_t row, const char* label, int64_t value, int64_t low,
                                            int64_t high, WM_CALLBACK callback, intptr_t user_data_1,
                                            intptr_t user_data_2);
    // A row of link text: the caller's text object gets the text and the row, the label
    // over it. Null (the object stays the caller's) for a row outside 1 .. rows - 1 or no
    // object.
    HYPER_TEXT_BASE* set_row_hyper_text(int16_t row, const char* label, const char* text,
                                        HYPER_TEXT_BASE* object);
    // Replaces any row, the title included, with a plain line.
    WM_SCRIPT* set_row_line(int16_t row, const char* text);
    // The photo at the left of rows 1 .. rows - 1, scaled down to their height less the
    // skin's border on both sides, framed in black; the labels beside it indented.
    void set_image(const IMAGE& image, WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2);
    void remove_image();
    // The label of a row (null when the row holds none).
    WM_SCRIPT* get_row_label(int16_t row) const;
    WM_SCREEN_OBJECT* get_row_object(int16_t row) const;

    GUI_SKIN* skin = nullptr;
    WM_GRID* grid = nullptr;
    int16_t rows = 0;
    WM_IMAGE* photo = nullptr;

  private:
    void clear_row(int16_t row);
    void add_label(WM_SCREEN_OBJECT* value, const char* label, int32_t flags);
    int16_t photo_border() const;
    int16_t default_left_gap() const;
    // The label's left gap: the default, and the photo's room when they overlap.
    void indent_label(WM_SCRIPT* label);
};
