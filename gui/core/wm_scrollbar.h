#pragma once
// WM_SCROLLBAR: moves a numeric WM_VALUE between its minimum and maximum. Horizontal or
// vertical, with or without arrow buttons; the user drags the slider, clicks the track
// for a page step, clicks or holds a button for line steps (with auto-repeat), turns
// the wheel or uses the keys while the bar has the focus. Whoever changes the value,
// the bar notices it in its next monitor pass, redraws and calls its callback.
//
// Getters are signed. A vertical bar has its maximum at the top (slider at the top,
// top button adds, wheel up adds); a horizontal bar has its minimum at the left.
// Drawing is in wm_scrollbar_render.cpp.
#include <cstdint>

#include "gui/core/wm_screen_object.h"
#include "platform/image_frame_set.h"

class FOLDER;
class WM_STYLE_SET;
class WM_VALUE;

// Orientations.
enum : int32_t
{
    WM_SCROLLBAR_HORIZONTAL = 0,
    WM_SCROLLBAR_HORIZONTAL_BUTTONS = 1,
    WM_SCROLLBAR_VERTICAL = 2,
    WM_SCROLLBAR_VERTICAL_BUTTONS = 3,
};

// Step kinds (and repeat modes): 1 line more, 2 line less, 3 page more, 4 page less.
enum : int32_t
{
    WM_STEP_LINE_MORE = 1,
    WM_STEP_LINE_LESS = 2,
    WM_STEP_PAGE_MORE = 3,
    WM_STEP_PAGE_LESS = 4,
};

// Slots of WM_SCROLLBAR::images.
enum : int
{
    WM_SB_BAR = 0,
    WM_SB_BAR_DISABLED,
    WM_SB_BAR_OVER,
    WM_SB_SLIDER_UP,
    WM_SB_SLIDER_DOWN,
    WM_SB_SLIDER_DISABLED,
    WM_SB_SLIDER_OVER,
    WM_SB_LESS_UP,
    WM_SB_LESS_DOWN,
    WM_SB_LESS_DISABLED,
    WM_SB_LESS_OVER,
    WM_SB_MORE_UP,
    WM_SB_MORE_DOWN,
    WM_SB_MORE_DISABLED,
    WM_SB_MORE_OVER,
    WM_SB_IMAGE_COUNT
};

class WM_SCROLLBAR;
typedef int32_t (*WM_STEP_CALLBACK)(WM_SCROLLBAR* bar, int32_t step_kind);

// The bar the mouse wheel moves (one at a time).
extern WM_SCROLLBAR* wheel_target;

class WM_SCROLLBAR : public WM_SCREEN_OBJECT
{
  public:
    WM_SCROLLBAR(int16_t left, int16_t top, int16_t right, int16_t bottom, WM_VALUE* slew_value,
                 const WM_STYLE_SET& style, WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2);
    WM_SCROLLBAR(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t slider_length,
                 int16_t button_length, WM_VALUE* slew_value, int32_t orientation, uint8_t drawing_flags,
                 const COLOUR& bar_colour, const COLOUR& slider_colour, const COLOUR& button_colour,
                 const COLOUR& arrow_colour, bool visible, WM_CALLBACK callback, intptr_t user_data_1,
                 intptr_t user_data_2);
    ~WM_SCROLLBAR() override;

    int32_t get_track_length() const;
    void set_slider_length(int16_t length);
    void update_geometry();
    int32_t get_step(int32_t kind);
    bool load_images(const char* folder_path, const char* base_name, const WM_STYLE_SET* style);
    bool load_images_from_folder(const FOLDER* folder, const char* base_name, const WM_STYLE_SET* style);
    void release_images();
    bool has_images() const;
    void set_wheel_target();
    // The slider position for a value: right edge (horizontal) or top (vertical).
    int16_t get_slider_position(int32_t value) const;
    bool is_vertical() const { return orientation >= WM_SCROLLBAR_VERTICAL; }

    WM_RESULT_CODE monitor() override;
    void move_to(int16_t new_x, int16_t new_y) override;
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    bool can_take_focus() override { return enabled && focusable; }
    void render() override;

    int32_t orientation = WM_SCROLLBAR_VERTICAL;
    WM_VALUE* slew_value = nullptr;
    int32_t last_value = 0;
    int32_t travel = 0;
    int32_t drag_offset = 0;
    int32_t track_start = 0;
    int16_t slider_length = 10;
    int16_t button_length = 0;
    COLOUR bar_colour = COLOUR_INVISIBLE;
    COLOUR slider_colour = COLOUR_INVISIBLE;
    COLOUR button_colour = COLOUR_INVISIBLE;
    COLOUR arrow_colour = COLOUR_INVISIBLE;
    bool dragging = false;
    bool button_was_down = false;
    uint8_t drawing_flags = 0;
    int32_t page_step = 1;
    int32_t line_step = 1;
    bool enabled = true;
    uint32_t repeat_time = 0;
    int32_t repeat_mode = 0;
    bool repeating = false;
    WM_STEP_CALLBACK step_callback = nullptr;
    // The widget the bar belongs to (a grid), for its step callback; null for none.
    WM_SCREEN_OBJECT* owner = nullptr;
    bool value_changed = false;
    int16_t wheel_step = 1;
    bool over_bar = false;
    bool over_slider = false;
    bool over_less = false;
    bool over_more = false;
    IMAGE_FRAME_SET images[WM_SB_IMAGE_COUNT];

  private:
    void render_images(IMAGE* screen, int32_t P);
    void render_painted(IMAGE* screen, int32_t P);
    void set_up(int16_t left, int16_t top, int16_t right, int16_t bottom, WM_VALUE* value, uint8_t flags);
    // Disables a bar whose value range or length leaves nothing to move.
    void disable_as_invalid(const char* problem);
    void apply_step(int32_t mode);
    void update_hover(int16_t mx, int16_t my);
    void handle_keys();
    int32_t current_value() const;
};
