#pragma once
// WM_BUTTON: the toolkit's push button. It follows the pointer, the left and right
// mouse buttons, Return on the focused button and its shortcut key every frame, and
// calls its click callback on press, release, auto-repeat or release outside as its
// click flags ask. It also offers a hint label shown while the pointer rests on it,
// drag and drop with a drag callback, a state callback that drives its active look,
// and a request for the pointer shape. Drawing is in wm_button_render.cpp.
#include <cstdint>
#include <memory>
#include <string>

#include "gui/core/wm_screen_object.h"
#include "platform/image.h"
#include "platform/image_frame_set.h"

class WM_STYLE_SET;
class WM_SCRIPT;

// Events of click_flags.
enum : uint8_t
{
    WM_CLICK_PRESS = 1,
    WM_CLICK_RELEASE = 2,
    WM_CLICK_REPEAT = 4,
    WM_CLICK_RELEASE_OUTSIDE = 8,
};

// Bits of button_flags (look and layout).
enum : uint32_t
{
    WM_BUTTON_LEFT = 0x1,
    WM_BUTTON_RIGHT = 0x2,
    WM_BUTTON_TOP = 0x4,
    WM_BUTTON_BOTTOM = 0x8,
    WM_BUTTON_LEFT_ARROW = 0x10,
    WM_BUTTON_RIGHT_ARROW = 0x20,
    WM_BUTTON_UP_ARROW = 0x40,
    WM_BUTTON_DOWN_ARROW = 0x80,
    WM_BUTTON_DARKENED = 0x100,
    WM_BUTTON_FIXED_BORDER = 0x200,
    WM_BUTTON_HFADING = 0x400,
    WM_BUTTON_VFADING = 0x800,
    WM_BUTTON_INVERT_VFADING = 0x1000,
    WM_BUTTON_TEXT_OUTLINE = 0x2000,
    WM_BUTTON_SHADOW_TEXT = 0x4000,
    WM_BUTTON_INSET_TEXT = 0x8000,
    WM_BUTTON_CHISELED_TEXT = 0x10000,
    WM_BUTTON_ICON_LEFT = 0x20000,
    WM_BUTTON_ICON_RIGHT = 0x40000,
    WM_BUTTON_ICON_TOP = 0x80000,
    WM_BUTTON_ICON_BOTTOM = 0x100000,
    WM_BUTTON_ICON_ATTACHED = 0x200000,
    WM_BUTTON_WRAP = 0x400000,
    WM_BUTTON_DONT_RESIZE_IMAGES = 0x800000,
    WM_BUTTON_DONT_MASK_CLICK = 0x1000000,
};

// Slots of WM_BUTTON::state_frames.
enum WM_BUTTON_FRAME : int
{
    WM_BUTTON_FRAME_UP = 0,
    WM_BUTTON_FRAME_DOWN,
    WM_BUTTON_FRAME_DISABLED,
    WM_BUTTON_FRAME_OVER,
    WM_BUTTON_FRAME_ACTIVE_UP,
    WM_BUTTON_FRAME_ACTIVE_DOWN,
    WM_BUTTON_FRAME_ACTIVE_DISABLED,
    WM_BUTTON_FRAME_ACTIVE_OVER,
    WM_BUTTON_FRAME_HIGHLIGHTED,
    WM_BUTTON_FRAME_FLASHING,
    WM_BUTTON_FRAME_DRAGGING,
    WM_BUTTON_FRAME_COUNT
};

// Drag events (bits of drag_events and the code handed to the drag callback).
enum : uint8_t
{
    WM_DRAG_STARTED = 1,
    WM_DRAG_RELEASED_AT_START = 2,
    WM_DRAG_RELEASED_OVER_OTHER = 4,
    WM_DRAG_RELEASED_OVER_SELF = 8,
};

class WM_BUTTON;
typedef uint8_t (*WM_BUTTON_STATE_CALLBACK)(WM_BUTTON* button, void* data);
typedef int32_t (*WM_DRAG_CALLBACK)(WM_BUTTON* button, WM_SCREEN_OBJECT* target, int16_t px, int16_t py,
                                    int32_t event, intptr_t user_data_1, intptr_t user_data_2);

// The look of hint labels: built-in until the application copies its skin's "HINT"
// style over it and sets hint_style_filled.
WM_STYLE_SET& get_hint_style_set();
extern bool hint_style_filled;

class WM_BUTTON : public WM_SCREEN_OBJECT
{
  public:
    // Style-set form.
    WM_BUTTON(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const WM_STYLE_SET& style, const char* caption,
              const char* hint, WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2,
              uint8_t click_flags);
    // Colour forms (font id -1 and sizes -1: the screen's).
    WM_BUTTON(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& background, const COLOUR& text,
              const char* caption, int32_t hover_mode, uint32_t button_flags, uint16_t shading_flags,
              WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2, bool visible, uint8_t click_flags);
    WM_BUTTON(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& background, const COLOUR& text,
              const char* caption, int8_t font, int16_t font_x, int16_t font_y, int32_t hover_mode,
              uint32_t button_flags, uint16_t shading_flags, WM_CALLBACK callback, intptr_t user_data_1,
              intptr_t user_data_2, bool visible, uint8_t click_flags);
    ~WM_BUTTON() override;

    void initialise(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* caption, const COLOUR& background,
                    const COLOUR& active, const COLOUR& highlight, int32_t hover_mode, int8_t font, int16_t font_x,
                    int16_t font_y, int16_t left_gap, int16_t right_gap, int16_t top_gap, int16_t bottom_gap,
                    int16_t spacing_x, int16_t spacing_y, uint8_t click_flags);

    bool set_text(const char* text, bool grow);
    // A new caption colour; a shown button is drawn again with it.
    void set_text_colour(COLOUR colour);
    // The caption cut at its end to the button's inner width (null: empty).
    void set_fitted_text(const char* text);
    // The text cut as set_fitted_text would show it at the button's present width.
    std::string fit_caption(const char* text);
    const char* get_text() const { return caption.c_str(); }
    void set_hint_text(const char* text);
    WM_SCRIPT* get_hint_label() const { return hint_label; }
    void set_enabled(bool enable);
    bool load_state_images(const char* folder_path, const char* base_name, const WM_STYLE_SET* style);
    void release_state_images();
    bool has_state_images() const;
    void clear_press_state();
    void request_pointer_shape(WM_PAGE_MANAGER* manager, int8_t shape);

    void refresh() override;
    void hide(bool hide_top_level, bool hide_children) override;
    WM_RESULT_CODE monitor() override;
    bool contains_point(int16_t px, int16_t py) override;
    bool can_take_focus() override { return enabled && focusable; }
    void render() override;
    virtual void set_shortcut_key(int32_t key_code) { shortcut_key = key_code; }

    // Rendering helpers (wm_button_render.cpp). The caption's left edge before the
    // pressed shift; the shift (0 or 1) a press moves caption and icon by.
    int16_t get_corner_radius() const;
    // The width at the right end an icon without a placement takes beside a caption
    // (an arrow of a menu button), 0 where the icon is placed or there is no caption.
    int16_t get_icon_side_room() const;
    // Grows the button so that its one-line caption and such an icon both fit; true
    // when it grew. Owners that lay buttons out call it before placing them.
    bool widen_for_side_icon();
    int32_t get_caption_x();
    int16_t get_caption_shift() const;

    bool indent_when_active = false;
    uint16_t shading_flags = 15;
    std::string caption;
    COLOUR background_colour = COLOUR_INVISIBLE;
    COLOUR active_colour = COLOUR_INVISIBLE;
    COLOUR active_text_colour = COLOUR_INVISIBLE;
    COLOUR highlight_colour = COLOUR_INVISIBLE;
    COLOUR text_colour = COLOUR_BLACK;
    COLOUR highlight_text_colour = COLOUR_INVISIBLE;
    COLOUR fading_colour = COLOUR_BLACK;
    COLOUR mouse_over_colour = COLOUR_INVISIBLE;
    COLOUR mouse_over_text_colour = COLOUR_INVISIBLE;
    COLOUR underline_colour = COLOUR_INVISIBLE;
    bool pressed = false;
    bool left_was_down = false;
    // The mouse's press count when left_was_down was last written: another count means
    // the button went up and down again while this button was not watching.
    uint32_t left_press_count = 0;
    // input_frame_serial of the last frame that watched the button to the end.
    uint32_t watched_frame = 0;
    bool right_was_down = false;
    bool armed = false;
    bool release_arms = false;
    bool enabled = true;
    bool hovered = false;
    WM_BUTTON_STATE_CALLBACK state_callback = nullptr;
    void* state_callback_data = nullptr;
    int32_t hover_mode = 0;
    uint32_t button_flags = 0;
    int8_t font_id = -1;
    int16_t font_x_sz = -1;
    int16_t font_y_sz = -1;
    WM_SCRIPT* hint_label = nullptr;
    int32_t hint_start_time = 0;
    int16_t hint_anchor_x = -1;
    int16_t hint_anchor_y = -1;
    int16_t border_left_gap = 0;
    int16_t border_right_gap = 0;
    int16_t border_top_gap = 0;
    int16_t border_bottom_gap = 0;
    int16_t x_spacing = 0;
    int16_t y_spacing = 0;
    uint8_t click_flags = WM_CLICK_RELEASE;
    bool fired_by_release = false;
    bool return_key_was_down = false;
    int32_t shortcut_key = 0;
    bool shortcut_key_was_down = false;
    uint32_t repeat_time = 0;
    bool repeating = false;
    bool right_drag = true;
    bool drag_started = false;
    int16_t drag_pointer_x = -1;
    int16_t drag_pointer_y = -1;
    int16_t drag_offset_x = 0;
    int16_t drag_offset_y = 0;
    WM_DRAG_CALLBACK drag_callback = nullptr;
    intptr_t drag_user_data_1 = 0;
    intptr_t drag_user_data_2 = 0;
    uint8_t drag_events = 0;
    IMAGE icon;
    // A picture many buttons show alike (a nation's flag in each of a page's lists of
    // nations), held once for all of them instead of copied into each; shown while the
    // button's own icon has no pixels.
    std::shared_ptr<const IMAGE> shared_icon;
    // The icon the button shows: its own, else the shared one.
    const IMAGE& get_shown_icon() const
    {
        return icon.has_pixels() || shared_icon == nullptr ? icon : *shared_icon;
    }
    // The state pictures (up, down, over ...), made on first need: most buttons, a page's
    // links among them, show none, and a button without them is 1.4 KB smaller.
    IMAGE_FRAME_SET& state_frame(int frame);
    bool is_state_frame_loaded(int frame) const
    {
        return state_frames != nullptr && state_frames->sets[frame].is_loaded();
    }

  private:
    struct STATE_FRAMES
    {
        STATE_FRAMES();
        IMAGE_FRAME_SET sets[WM_BUTTON_FRAME_COUNT];
    };
    std::unique_ptr<STATE_FRAMES> state_frames;

    void render_background(IMAGE* screen, const COLOUR& fill, bool over, bool indented, int16_t radius);
    void render_icon(IMAGE* screen, int32_t& tx, int32_t& ty, int32_t W, int32_t H, int16_t shift);
    void render_arrows(const COLOUR& dark, const COLOUR& light, const COLOUR& text, int16_t shift);
    void render_drag_image(IMAGE* screen);
    void remove_hint_label();
    bool has_over_look() const;
    WM_RESULT_CODE run_drag(int16_t px, int16_t py, bool left, bool right, bool hover);
    void run_hint(int16_t px, int16_t py, bool left);
    void refresh_if_visible()
    {
        if (visible)
            refresh();
    }
};
