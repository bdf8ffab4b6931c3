/*
 * Holds one process-wide record of the pointer's position, buttons, wheel and shape, and passes
 * changes of shape, visibility and place on to the X window. The event code in platform_poll.cpp
 * writes the record through the setters, and readers take it from the getters at any later moment.
 * The shape calls remember the kind asked for even while the pointer is hidden, so showing it
 * again can restore that kind. The globals carry no lock, so all calls must come from one thread.
 */
#include "platform/mouse_handler.h"

#include "platform/platform_poll.h"
#include "platform/window.h"

#include <X11/Xlib.h>

uint8_t requested_pointer_kind = 255;

namespace mouse_handler_impl
{
int16_t mouse_x = -1;
int16_t mouse_y = -1;
int32_t mouse_buttons = 0;
// Indexed by button - 1. Nothing here sets these back to zero, so a reader compares two readings
// rather than testing for a fixed value.
uint32_t press_counts[32] = {};
int32_t mouse_wheel = 0;
time_t last_input_time = 0;
int16_t mouse_button_count = 0;
uint8_t cursor_kind = 0;
// What the window shows now; pointer_visible below is the separate record that hide_pointer and
// show_pointer keep.
bool pointer_hidden = false;
uint8_t pointer_visible = 1;
// Filled on first use, with 0 meaning not made yet. Slot 0 stays empty because kind 0 removes the
// window's cursor instead of defining one.
Cursor cursor_shapes[7] = {};

// X cursor-font glyphs of the shapes 1 to 6: hand2, hand1, sizing, fleur-like move
// (91, not 90), xterm, watch.
constexpr unsigned int cursor_glyphs[7] = {0, 60, 58, 120, 91, 152, 150};

void free_cursor_shapes()
{
    Display* display = get_x_display();
    for (Cursor& shape : cursor_shapes)
    {
        // Without a display the ids are just forgotten, as there is no connection left to free
        // them on.
        if (shape != 0 && display != nullptr)
            XFreeCursor(display, shape);
        shape = 0;
    }
}

// A shape change is visible activity: the step that shows it does not rest. The shape
// goes to the server now; the queued input waits for the main loop's step, since the
// frames change shape as the pointer arrives and taking input here would hand a quick
// click's press and release to the same frame, which then sees neither.
void poll_after_shape_change()
{
    set_skip_idle_wait();
    if (Display* display = get_x_display(); display != nullptr)
        XFlush(display);
}

MOUSE_HANDLER program_mouse_handler;
} // namespace mouse_handler_impl

namespace mh = mouse_handler_impl;

int16_t get_mouse_x() { return mh::mouse_x; }

int16_t get_mouse_y() { return mh::mouse_y; }

void set_mouse_position(int16_t x, int16_t y)
{
    mh::mouse_x = x;
    mh::mouse_y = y;
    mh::last_input_time = time(nullptr);
}

void set_mouse_outside()
{
    mh::mouse_x = -1;
    mh::mouse_y = -1;
    mh::mouse_buttons = 0;
}

int32_t get_mouse_buttons() { return mh::mouse_buttons; }

bool is_mouse_button_down(int16_t button)
{
    // This check also keeps the shift below within 0 to 31; a wider shift of a 32-bit value is
    // undefined.
    if (button < 1 || button > 32)
        return false;
    return (static_cast<uint32_t>(mh::mouse_buttons) & (1u << (button - 1))) != 0;
}

void set_mouse_button_state(int16_t button, bool pressed)
{
    // Stamped before the range check, so a button outside 1 to 32 still counts as input activity.
    mh::last_input_time = time(nullptr);
    if (button < 1 || button > 32)
        return;
    uint32_t bits = static_cast<uint32_t>(mh::mouse_buttons);
    uint32_t bit = 1u << (button - 1);
    // Only a change from up to down counts: press, press, release, press of button 1 adds 2, not
    // 3.
    if (pressed && (bits & bit) == 0)
        ++mh::press_counts[button - 1];
    bits = pressed ? (bits | bit) : (bits & ~bit);
    mh::mouse_buttons = static_cast<int32_t>(bits);
}

void clear_mouse_buttons() { mh::mouse_buttons = 0; }

void restore_mouse_buttons(int32_t bits) { mh::mouse_buttons = bits; }

uint32_t get_mouse_press_count(int16_t button)
{
    return button >= 1 && button <= 32 ? mh::press_counts[button - 1] : 0;
}

int32_t get_mouse_wheel() { return mh::mouse_wheel; }

void add_mouse_wheel(int32_t notches)
{
    mh::mouse_wheel += notches;
    mh::last_input_time = time(nullptr);
}

void reset_mouse_wheel() { mh::mouse_wheel = 0; }

time_t get_last_mouse_input_time() { return mh::last_input_time; }

void touch_last_mouse_input_time() { mh::last_input_time = time(nullptr); }

int16_t get_mouse_button_count() { return 3; }

MOUSE_HANDLER::MOUSE_HANDLER()
{
    if (mh::mouse_button_count == 0)
        mh::mouse_button_count = get_mouse_button_count();
}

int16_t get_known_mouse_button_count() { return mh::mouse_button_count; }

bool set_mouse_cursor(uint8_t kind, bool remember_only)
{
    Display* display = get_x_display();
    Window window = get_x_window();
    // Kind 255 goes on without a window, because the shapes made earlier still have to be dropped.
    if (window == 0 && kind != 255)
        return false;
    if (kind == 0)
    {
        mh::cursor_kind = 0;
        if (!mh::pointer_hidden)
        {
            XUndefineCursor(display, window);
            mh::poll_after_shape_change();
        }
        return true;
    }
    if (kind >= 1 && kind <= 6)
    {
        mh::cursor_kind = kind;
        // Each shape is made once and reused until kind 255 or a reset frees it.
        if (mh::cursor_shapes[kind] == 0)
        {
            mh::cursor_shapes[kind] = XCreateFontCursor(display, mh::cursor_glyphs[kind]);
            if (mh::cursor_shapes[kind] == 0)
                return false;
        }
        // With remember_only or a hidden pointer, the shape is made and remembered but the window
        // keeps its present cursor.
        if (!remember_only && !mh::pointer_hidden)
        {
            XDefineCursor(display, window, mh::cursor_shapes[kind]);
            mh::poll_after_shape_change();
        }
        return true;
    }
    if (kind == 255)
    {
        mh::cursor_kind = 0;
        // A hidden pointer keeps its blank cursor here; clearing the window's cursor would make
        // the pointer appear.
        if (window != 0 && display != nullptr && !mh::pointer_hidden)
        {
            XUndefineCursor(display, window);
            mh::poll_after_shape_change();
        }
        mh::free_cursor_shapes();
        return true;
    }
    return false;
}

uint8_t get_mouse_cursor_kind() { return mh::cursor_kind; }

bool show_mouse_pointer(bool show)
{
    // Comes before the early returns, so the next step skips its rest even when nothing changes or
    // there is no window.
    set_skip_idle_wait();
    Display* display = get_x_display();
    Window window = get_x_window();
    if (window == 0 || display == nullptr)
        return false;
    if (mh::pointer_hidden == !show)
        return true;
    if (show)
    {
        // Must be cleared before set_mouse_cursor, which leaves the window's cursor alone while
        // this flag is set and would keep the blank one.
        mh::pointer_hidden = false;
        set_mouse_cursor(mh::cursor_kind, false);
    }
    else
    {
        mh::pointer_hidden = true;
        XDefineCursor(display, window, get_blank_pointer());
        XFlush(display);
    }
    return true;
}

bool is_mouse_pointer_hidden() { return mh::pointer_hidden; }

void hide_pointer()
{
    // The flag changes only after the call succeeds, so a hide tried before the window exists can
    // be repeated later.
    if (mh::pointer_visible && show_mouse_pointer(false))
        mh::pointer_visible = 0;
}

void show_pointer()
{
    if (!mh::pointer_visible && show_mouse_pointer(true))
        mh::pointer_visible = 1;
}

bool is_pointer_visible() { return mh::pointer_visible != 0; }

void warp_mouse_pointer(int16_t x, int16_t y)
{
    Display* display = get_x_display();
    Window window = get_x_window();
    if (display == nullptr || window == 0)
        return;
    // With None as the source window the move is unconditional, and x and y count from the
    // window's own top left corner.
    XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
    XFlush(display);
    // Recorded at once, so readers see the new place without waiting for the server's motion
    // event.
    set_mouse_position(x, y);
    set_skip_idle_wait();
}

void reset_mouse_state()
{
    mh::free_cursor_shapes();
    mh::mouse_x = -1;
    mh::mouse_y = -1;
    mh::mouse_buttons = 0;
    mh::mouse_wheel = 0;
    mh::last_input_time = 0;
    mh::cursor_kind = 0;
    mh::pointer_hidden = false;
    mh::pointer_visible = 1;
    requested_pointer_kind = 255;
}
