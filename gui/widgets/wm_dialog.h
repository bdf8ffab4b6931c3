#pragma once
// WM_DIALOG: the toolkit's movable window. A background from its style set (or nine-part
// frame pictures), an optional title label along the top and a client area that holds
// its controls. Opened by handing it to the top-level list, it is drawn above the areas,
// takes all input while it is the newest visible top-level object, can be dragged by
// its title or bare background, and fades and slides in and out (WM_TRANSITION).
//
// Opacity runs 0 (invisible) to 255 (opaque); begin_fade takes such a target. get_x
// and get_y report the rest position, not the position of the moment in a slide.
#include <cstdint>

#include "gui/core/wm_screen_object.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_transition.h"
#include "platform/image.h"
#include "platform/image_frame_set.h"

class WM_SCRIPT;

extern WM_STYLE_SET default_dialog_background_style;
extern WM_STYLE_SET default_dialog_title_style;
extern WM_STYLE_SET default_dialog_item_style;
extern bool dialog_defaults_set;

// Whether the focused object sits in a visible row of a pop-up menu's grid; installed
// by the pop-up menu, so a menu keeps the focus on its rows.
extern bool (*focused_cell_check)(WM_SCREEN_OBJECT* menu);

class WM_DIALOG : public WM_SCREEN_OBJECT
{
  public:
    // x or y -1 centres the dialog on screen 0; null styles and transition take the
    // defaults; a null title builds no title label.
    WM_DIALOG(int16_t x, int16_t y, int16_t width, int16_t height, const char* title,
              const WM_STYLE_SET* background_style, const WM_STYLE_SET* title_style,
              const WM_STYLE_SET* item_style, const WM_TRANSITION* transition);
    ~WM_DIALOG() override;

    static void init_defaults();
    // Tests: the defaults are built anew at the next init_defaults.
    static void reset_defaults();

    void hide(bool hide_top_level, bool hide_children) override;
    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE process(bool top_level) override;
    void move_to(int16_t new_x, int16_t new_y) override;
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    void add_object(WM_SCREEN_OBJECT* child, bool relative) override;
    void remove_object(WM_SCREEN_OBJECT* child, bool delete_it, bool relative) override;
    bool can_take_focus() override { return false; }
    bool is_leaving() const override;
    int16_t get_x() override { return sliding_in ? slide_to_x : slide_from_x; }
    int16_t get_y() override { return sliding_in ? slide_to_y : slide_from_y; }
    int16_t get_width() override { return width; }
    int16_t get_height() override { return height; }
    void draw() override;
    void render() override;
    virtual bool title_contains_point(int16_t px, int16_t py);
    virtual void set_title(const char* text);
    virtual const char* get_title();

    int16_t get_title_height() const;
    void close(bool close_when_hidden);
    void begin_fade(uint8_t target);
    void begin_slide(bool slide_in);
    // Ends a closing fade or slide and stands the dialog at its rest point, fully shown:
    // a drop-down's pop-up opened again while it was going, or after a close made with
    // its transitions skipped (which leaves it at opacity 0).
    void stand_shown();
    // The dialog's position equals the slide's end point.
    bool at_slide_end() const { return x == slide_to_x && y == slide_to_y; }
    WM_SCREEN_OBJECT* get_client_area() const { return client_area; }

    bool dragging = false;
    WM_STYLE_SET background_style;
    WM_STYLE_SET title_style;
    WM_STYLE_SET item_style;
    WM_SCRIPT* title = nullptr;
    int16_t drag_offset_x = 0;
    int16_t drag_offset_y = 0;
    WM_SCREEN_OBJECT* client_area = nullptr;
    bool draggable = true;
    bool button_was_down = false;
    bool transition_turn = true;
    IMAGE_FRAME_SET background_frame;
    WM_TRANSITION transition;
    uint32_t current_duration = 0;
    uint32_t start_time = 0;
    bool close_when_hidden = false;
    bool skip_transitions = false;
    uint8_t opacity = 255;
    uint8_t start_opacity = 0;
    uint8_t target_opacity = 255;
    IMAGE blend_image;
    int16_t slide_from_x = -1;
    int16_t slide_from_y = -1;
    int16_t slide_to_x = -1;
    int16_t slide_to_y = -1;
    bool sliding_in = true;

  private:
    void setup(int16_t x, int16_t y, int16_t width, int16_t height, const char* title,
               const WM_TRANSITION* transition);
    void lay_out();
    void end_slide();
    bool in_drag_region(int16_t px, int16_t py);
    // The off position of a slide from or to the rest point (rx, ry).
    void get_off_position(int16_t rx, int16_t ry, int16_t* ox, int16_t* oy) const;
    void move_keeping_title_on_screen(int32_t nx, int32_t ny);
};
