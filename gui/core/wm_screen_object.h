#pragma once
// WM_SCREEN_OBJECT: the root of everything the toolkit shows. An object is a rectangle
// in screen pixels with visibility and paint flags, an owned ordered list of children,
// the id of its screen area, a bit set naming its toolkit class and up to three
// callbacks. Besides the tree, one global list holds the top-level objects (open
// dialogs and pop-ups): drawn above every area and given the input first.
//
// Objects never paint when they change: they queue their rectangle (redraw) and are
// painted when the frame paints the queue (wm_dirty_rectangles.h).
//
// Deletion during a frame: an object removed with delete while a process or monitor
// pass is under way (a button whose callback removes its own parent, say) is hidden
// and unlinked at once, and freed when the pass ends (WM_PASS_GUARD), so no caller
// up the stack is left holding a freed object.
//
// Main thread only.
#include <cstdint>
#include <ctime>
#include <vector>

#include "gui/core/shaded_box.h"
#include "gui/core/wm_types.h"
#include "platform/include/colour.h"

class IMAGE;
class IMAGE_FRAME_SET;

class WM_SCREEN_OBJECT
{
  public:
    WM_SCREEN_OBJECT(bool visible, WM_CALLBACK callback = nullptr, intptr_t user_data_1 = 0,
                     intptr_t user_data_2 = 0);
    virtual ~WM_SCREEN_OBJECT();
    WM_SCREEN_OBJECT(const WM_SCREEN_OBJECT&) = delete;
    WM_SCREEN_OBJECT& operator=(const WM_SCREEN_OBJECT&) = delete;

    // ---- The virtual operations, in slot order ----------------------------------------
    virtual void refresh();
    virtual void hide(bool hide_top_level, bool hide_children);
    virtual WM_RESULT_CODE monitor();
    virtual WM_RESULT_CODE process(bool top_level);
    virtual bool contains_point(int16_t px, int16_t py);
    virtual bool is_inside_rectangle(int16_t px, int16_t py);
    virtual bool is_inside_child(int16_t px, int16_t py);
    virtual WM_SCREEN_OBJECT* find_object_at(int16_t px, int16_t py);
    virtual void move_to(int16_t new_x, int16_t new_y);
    virtual void resize(int16_t new_width, int16_t new_height, bool resize_children);
    virtual void set_area_id(WM_AREA_ID id);
    virtual void add_object(WM_SCREEN_OBJECT* child, bool relative);
    virtual void remove_object(WM_SCREEN_OBJECT* child, bool delete_it, bool relative);
    virtual bool can_take_focus();
    virtual void set_focus();
    virtual void set_state(uint8_t new_state);
    virtual int16_t get_x() { return x; }
    virtual int16_t get_y() { return y; }
    virtual int16_t get_width() { return width; }
    virtual int16_t get_height() { return height; }
    virtual void draw();
    virtual void draw_top_level_objects();
    // Paints the object itself (its children are painted by draw); nothing here.
    virtual void render() {}
    // A top-level object on its way out (a closing fade or slide still drawn) takes no
    // more input: the pointer and keys of those frames belong to what shows beneath, so a
    // click made while a menu or box is going is not lost on it.
    virtual bool is_leaving() const { return false; }

    // ---- Children and top-level objects -------------------------------------------------
    void add_top_level_object(WM_SCREEN_OBJECT* object, bool relative);
    void remove_top_level_object(WM_SCREEN_OBJECT* object, bool delete_it, bool relative);
    void remove_all_objects(bool top_level, bool children_too);
    WM_RESULT_CODE fire_callback();
    // The child at a 0-based position; null outside the list.
    WM_SCREEN_OBJECT* get_object(int32_t index) const;
    int32_t get_object_count() const { return static_cast<int32_t>(children.size()); }
    const std::vector<WM_SCREEN_OBJECT*>& get_children() const { return children; }
    bool is_in_top_level_list() const { return in_top_level_list; }

    // ---- Dirty rectangles ----------------------------------------------------------------
    void redraw();
    void redraw_area(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    void redraw_screen();
    // A current dirty rectangle exists and meets the object's rectangle.
    bool meets_dirty_rectangle();
    // A filled arrow triangle in the target image: direction 0 up, 1 down, 2 left,
    // 3 right; margins -1 mean a third of the box.
    void draw_arrow(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour, int16_t direction,
                    int16_t margin_x, int16_t margin_y);

    // ---- Shaded boxes (drawn by the shaded-box renderer) ---------------------------------
    void draw_shaded_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t border_flags,
                         const COLOUR& base_colour, WM_SHADING_TYPE type, int16_t corner_radius);
    void get_shading_colours(const COLOUR& base_colour, COLOUR* dark_out, COLOUR* light_out) const;
    // Border width of a shading type; 1 is the object's own type, then the default.
    int16_t get_border_width(WM_SHADING_TYPE type) const;

    // The hit test of widgets with pictures: visible, and a child holds the point, or
    // the rectangle does and (with a loaded mask) the mask drawn at the object's size
    // shows a pixel there.
    bool contains_point_masked(int16_t px, int16_t py, const IMAGE_FRAME_SET* mask);

    // Clears the focus (calling the focus callback) and the pressed object when they
    // name this object. Every derived destructor calls it first, so the focus callback
    // still sees the whole object.
    void drop_focus_and_press();

    // ---- Fields (subclasses and owners assign them directly) -----------------------------
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    uint8_t state = 0;
    bool visible = false;
    bool dirty = false;
    bool drawn = false;
    bool not_owned = false;
    COLOUR border_colour = COLOUR_INVISIBLE;
    std::vector<WM_SCREEN_OBJECT*> children;
    WM_AREA_ID area_id = -1;
    uint32_t kind_flags = 0;
    WM_SHADING_TYPE shading_type = 1;
    WM_CALLBACK callback = nullptr;
    WM_CALLBACK right_callback = nullptr;
    int32_t click_mode = 2;
    intptr_t user_data_1 = 0;
    intptr_t user_data_2 = 0;
    intptr_t right_user_data_1 = 0;
    intptr_t right_user_data_2 = 0;
    bool return_was_down = false;
    WM_FOCUS_CALLBACK focus_callback = nullptr;
    intptr_t focus_user_data = 0;
    bool focusable = false;

  private:
    friend void set_top_level_membership(WM_SCREEN_OBJECT* object, bool member);
    bool in_top_level_list = false;
};

// An image's clip rectangle, kept to be put back after drawing with a narrower one
// (an empty clip is put back empty).
class WM_SAVED_CLIP
{
  public:
    explicit WM_SAVED_CLIP(IMAGE* image);
    void restore() const;

  private:
    IMAGE* image;
    int16_t left, top, right, bottom;
    bool empty;
};

// ---- Toolkit globals ---------------------------------------------------------------------
// Open top-level objects, oldest first; removal through the toolkit decides ownership.
extern std::vector<WM_SCREEN_OBJECT*> top_level_list;
extern WM_SCREEN_OBJECT* pressed_object;
extern WM_SCREEN_OBJECT* focused_object;
extern bool focus_settled;
extern bool top_level_dispatch_enabled;
// get_milliseconds of the current frame and its blink phases (bit 0: 50 ms halves;
// bit k: 125 x 2^(k-1) ms halves).
extern uint32_t frame_time;
// The wall-clock second of the last main-loop step that a long operation ran through a
// progress bar; one value for all bars so the step runs at most once a second.
extern time_t keep_alive_second;
extern uint8_t flash_bits;
// The key that, with Control, clicks the focused object (Return).
extern int32_t activation_key;

// The image all toolkit drawing goes to: the screen image of screen 0 unless set.
IMAGE* get_target_image();
void set_target_image(IMAGE* image);

int16_t count_visible_top_level_objects();
WM_AREA_ID get_top_level_area();
// The newest visible top-level object that takes input (none leaving), or null.
WM_SCREEN_OBJECT* get_input_top_level_object();
bool is_top_level_object(const WM_SCREEN_OBJECT* object);
WM_SCREEN_OBJECT* find_top_level_object(uint32_t kind_mask);

// Takes the object out of the top-level list without deleting it and without a
// redraw; its area id is decoded again. Nothing when it is not there.
void take_out_of_top_level_list(WM_SCREEN_OBJECT* object);

// The left mouse button as a frame found it: its press count and whether it was down.
struct WM_LEFT_BUTTON_SEEN
{
    uint32_t presses = 0;
    bool down = false;
};
// As the frame before the current one found it; a box's own loop counts its frames too.
extern WM_LEFT_BUTTON_SEEN previous_frame_left;
// Counts the frames begun; a widget that notes the one it last watched knows it missed some.
extern uint32_t input_frame_serial;
// A frame starts (a page frame, or a step of a box's own loop): the serial moves on, what
// the frame before found of the left button becomes previous_frame_left, and the button
// is looked at anew.
void begin_input_frame();

// Sets frame_time from the clock and recomputes flash_bits.
void update_frame_time();

// Deletes the object now, or, while a pass guard is held, hides and unlinks it at
// once and frees it when the outermost guard ends. Null does nothing.
void dispose_screen_object(WM_SCREEN_OBJECT* object);
// Runs release (page) now, or after the outermost pass guard when one is held; pages
// replaced from their own widgets' callbacks are freed that way.
void dispose_later_or_now(void (*release)(void*), void* data);
bool is_pass_under_way();

// Held around process and monitor passes (the frame holds one; modal loops take their
// own). The outermost guard frees what was disposed meanwhile.
class WM_PASS_GUARD
{
  public:
    WM_PASS_GUARD();
    ~WM_PASS_GUARD();
    WM_PASS_GUARD(const WM_PASS_GUARD&) = delete;
    WM_PASS_GUARD& operator=(const WM_PASS_GUARD&) = delete;
};

// Tests: empties the top-level list (without deleting), clears the globals and the
// dirty-rectangle queue, and points the target image at the screen again.
void reset_toolkit_state();

// Where the pointer reaches the buttons being monitored: a scrolling grid narrows it to
// its own rectangle while its cells look at the pointer, so that a cell scrolled past the
// grid's edge (a page's link above the view, under the top bar's buttons) does not take
// a click meant for what shows there. The whole screen while no grid narrows it.
bool is_pointer_within_monitor_clip(int16_t px, int16_t py);
class WM_POINTER_CLIP
{
  public:
    // The rectangle's corners, both inclusive; it narrows the clip already held.
    WM_POINTER_CLIP(int32_t left, int32_t top, int32_t right, int32_t bottom);
    ~WM_POINTER_CLIP();
    WM_POINTER_CLIP(const WM_POINTER_CLIP&) = delete;
    WM_POINTER_CLIP& operator=(const WM_POINTER_CLIP&) = delete;

  private:
    int32_t saved[4];
};
