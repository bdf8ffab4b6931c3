#include "platform/platform_poll.h"

#include "platform/clipboard.h"
#include "platform/event_client.h"
#include "platform/image.h"
#include "platform/keyboard_handler.h"
#include "platform/mouse_handler.h"
#include "platform/program_entry.h"
#include "platform/sound.h"
#include "platform/window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/select.h>

namespace platform_poll_impl
{
int16_t platform_button_of(unsigned int x_button);

int32_t idle_wait_ms = 50;
bool skip_idle_wait = false;
int32_t requested_wait_ms = -1;
// The last step handed input to the interface: the frame after it acts on it (a command
// sets what the next frame's pages answer, a question opens, a page is built), so the
// step after it does not rest either.
bool input_last_step = false;
// Set while the application runs a frame: steps taken then are a long operation's.
bool inside_frame = false;

// Buttons pressed or released by events of the running step (bit button - 1). A frame
// reads the buttons as they stand, so a second change of one of them in the same step
// would hide the first from every widget (a short click, the two clicks of a double
// click): that change and every event after it wait for the next step.
int32_t changed_this_step = 0;

// The button an event presses or releases (0 for any other event, and for the wheel).
int16_t button_changed_by(const XEvent& event)
{
    if (event.type != ButtonPress && event.type != ButtonRelease)
        return 0;
    return platform_button_of(event.xbutton.button);
}

// Rests until the X connection has something to read or the idle wait is over. A
// signal also ends the rest early.
void wait_on_connection(Display* display, int32_t wait_ms)
{
    const int fd = ConnectionNumber(display);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval timeout{};
    timeout.tv_sec = wait_ms / 1000;
    timeout.tv_usec = (wait_ms % 1000) * 1000;
    select(fd + 1, &readable, nullptr, nullptr, &timeout);
}

void handle_key_press(XKeyEvent* key)
{
    // Control+letter types the plain letter.
    key->state &= ~static_cast<unsigned int>(ControlMask);
    char text[8] = {};
    KeySym keysym = NoSymbol;
    int count = XLookupString(key, text, sizeof text, &keysym, nullptr);
    uint8_t typed = count > 0 ? static_cast<uint8_t>(text[0]) : 0;
    if (typed == '\r')
        typed = '\n';
    set_last_key(translate_server_key_code(key->keycode));
    if (count > 0)
        push_typed_char(typed);
}

// X buttons 1, 2, 3 are the left, middle and right buttons; the platform numbers
// them 1 left, 2 right, 3 middle.
int16_t platform_button_of(unsigned int x_button)
{
    switch (x_button)
    {
    case 1:
        return MOUSE_BUTTON_LEFT;
    case 2:
        return MOUSE_BUTTON_MIDDLE;
    case 3:
        return MOUSE_BUTTON_RIGHT;
    default:
        return 0;
    }
}
} // namespace platform_poll_impl

namespace pp = platform_poll_impl;

volatile uint8_t network_activity_flag = 0;

void platform_poll()
{
    // Termination signals noted since the last step get their question now.
    serve_pending_signals();
    dispatch_events();
    Display* display = get_x_display();
    if (display != nullptr && get_x_window() != 0)
    {
        XEvent event;
        bool had_events = false;
        bool had_input = false;
        bool held_back = false;
        pp::changed_this_step = 0;
        // A motion event of this step moved the pointer: a press after it waits.
        bool moved_this_step = false;
        // Takes in the queued events up to a second change of a button in this step;
        // that one goes back to the queue's head for the next step.
        auto take_events = [&]
        {
            while (!held_back && XCheckIfEvent(display, &event, accept_any_event, nullptr))
            {
                if (const int16_t button = pp::button_changed_by(event); button != 0)
                {
                    // Widgets find the row or button under the pointer from the frame
                    // before the press: a press that comes with the pointer's arrival
                    // (a quick tap) would land on what was under its old place. The
                    // pointer arrives in this step, the press in the next.
                    if (event.type == ButtonPress && moved_this_step)
                    {
                        set_mouse_position(static_cast<int16_t>(event.xbutton.x),
                                           static_cast<int16_t>(event.xbutton.y));
                        XPutBackEvent(display, &event);
                        held_back = true;
                        had_events = true;
                        break;
                    }
                    const int32_t bit = 1 << (button - 1);
                    if ((pp::changed_this_step & bit) != 0)
                    {
                        XPutBackEvent(display, &event);
                        held_back = true;
                        break;
                    }
                    pp::changed_this_step |= bit;
                }
                if (event.type == MotionNotify)
                    moved_this_step = true;
                had_input = handle_x_event(&event) || had_input;
                had_events = true;
            }
        };
        take_events();
        int32_t wait = pp::idle_wait_ms;
        // The frames asked for are the main loop's: a step inside a frame leaves them
        // for the step after the frame, and rests no longer than its own idle wait.
        if (!pp::inside_frame)
        {
            if (pp::requested_wait_ms >= 0 && pp::requested_wait_ms < wait)
                wait = pp::requested_wait_ms;
            pp::requested_wait_ms = -1;
        }
        // Input that arrived goes to the next frame at once, and so does the frame after
        // one that had input; only an idle step rests, and what ends the rest is taken in
        // before the frame runs.
        if (wait != 0 && !pp::skip_idle_wait && network_activity_flag == 0 && !had_events && !held_back && !pp::input_last_step)
        {
            pp::wait_on_connection(display, wait);
            take_events();
        }
        pp::input_last_step = had_input || held_back;
        read_key_state_map();
        pp::skip_idle_wait = false;
    }
    service_sound_buffers();
    network_activity_flag = 0;
}

int accept_any_event(Display*, XEvent*, char*) { return True; }

bool handle_x_event(XEvent* event)
{
    if (event == nullptr)
        return false;
    if (event->type == MappingNotify)
    {
        // A new keyboard layout: the key codes translate differently from now on.
        XRefreshKeyboardMapping(&event->xmapping);
        if (event->xmapping.request == MappingKeyboard)
            build_key_code_translation(get_x_display());
        return false;
    }
    if (event->xany.window == 0 || event->type > 33)
        return false;
    Display* display = get_x_display();
    const Window window = get_x_window();
    switch (event->type)
    {
    case KeyPress:
        pp::handle_key_press(&event->xkey);
        return true;
    case KeyRelease:
        // The key map read after the events tells who holds what; the release only
        // has to bring the frame that sees it.
        return true;
    case ButtonPress:
    {
        const XButtonEvent& b = event->xbutton;
        set_mouse_position(static_cast<int16_t>(b.x), static_cast<int16_t>(b.y));
        if (b.button == 4)
            add_mouse_wheel(1);
        else if (b.button == 5)
            add_mouse_wheel(-1);
        else if (int16_t button = pp::platform_button_of(b.button); button != 0)
            set_mouse_button_state(button, true);
        return true;
    }
    case ButtonRelease:
    {
        const XButtonEvent& b = event->xbutton;
        set_mouse_position(static_cast<int16_t>(b.x), static_cast<int16_t>(b.y));
        if (int16_t button = pp::platform_button_of(b.button); button != 0)
            set_mouse_button_state(button, false);
        return true;
    }
    case MotionNotify:
    {
        const XMotionEvent& m = event->xmotion;
        if (m.x >= 0 && m.x < get_screen_width(0) && m.y >= 0 && m.y < get_screen_height(0))
            set_mouse_position(static_cast<int16_t>(m.x), static_cast<int16_t>(m.y));
        else
            set_mouse_outside();
        return true;
    }
    case FocusIn:
        if (event->xfocus.display == display && event->xfocus.window == window && is_full_screen())
            grab_window_input();
        return false;
    case FocusOut:
        if (event->xfocus.display == display && event->xfocus.window == window && is_full_screen())
            release_window_input();
        return false;
    case Expose:
    {
        const XExposeEvent& e = event->xexpose;
        IMAGE* image = get_screen_image(0);
        if (image != nullptr)
            image->add_dirty_rect(static_cast<int16_t>(e.x), static_cast<int16_t>(e.y),
                                  static_cast<int16_t>(e.x + e.width - 1), static_cast<int16_t>(e.y + e.height - 1));
        return true;
    }
    case DestroyNotify:
        if (window != 0 && event->xdestroywindow.window == window)
        {
            // Destroyed by someone else: there is nothing left to show or to ask with,
            // so the program ends through its normal shutdown.
            forget_destroyed_window(window);
            set_stop_requested(true);
        }
        return false;
    case SelectionClear:
        handle_selection_clear(event);
        return false;
    case SelectionRequest:
        handle_selection_request(event);
        return false;
    case ClientMessage:
    {
        if (display == nullptr)
            return false;
        const XClientMessageEvent& c = event->xclient;
        const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", True);
        const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", True);
        if (protocols != None && c.message_type == protocols && static_cast<Atom>(c.data.l[0]) == delete_window)
        {
            // The window manager's close button: the application decides; the window
            // comes to the front so that any question it asks is seen.
            ask_close_request_handler();
            if (window != 0)
                XRaiseWindow(display, window);
        }
        return false;
    }
    default:
        return false;
    }
}

int32_t get_idle_wait() { return pp::idle_wait_ms; }

void set_idle_wait(int32_t milliseconds) { pp::idle_wait_ms = milliseconds < 0 ? 0 : milliseconds; }

void request_next_frame(int32_t within_milliseconds)
{
    if (within_milliseconds < 0)
        within_milliseconds = 0;
    if (pp::requested_wait_ms < 0 || within_milliseconds < pp::requested_wait_ms)
        pp::requested_wait_ms = within_milliseconds;
}

int32_t get_requested_frame_wait() { return pp::requested_wait_ms; }

void set_inside_frame(bool inside) { pp::inside_frame = inside; }

void set_skip_idle_wait() { pp::skip_idle_wait = true; }

bool get_skip_idle_wait() { return pp::skip_idle_wait; }

void clear_skip_idle_wait() { pp::skip_idle_wait = false; }

void reset_platform_poll_state()
{
    pp::requested_wait_ms = -1;
    pp::idle_wait_ms = 50;
    pp::skip_idle_wait = false;
    pp::input_last_step = false;
    pp::changed_this_step = 0;
    pp::inside_frame = false;
    network_activity_flag = 0;
}
