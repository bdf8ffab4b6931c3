/*
 * Keeps the program's single X11 window and the in-memory screen image shown in it. Opening
 * connects to the server when needed, settles size and place, may switch the video mode, and then
 * builds the graphics context and the transfer image. Drawing goes into the screen image;
 * presenting converts its pixels to the server's layout and sends them whole. The functions share
 * one state record whose zero or null handles mean "not there", which is how the release code
 * knows what to free. The window has to be closed before the display, because closing it and
 * restoring the desktop's video mode both use the connection.
 */
#include "platform/window.h"

#include "platform/clipboard.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/joystick.h"
#include "platform/keyboard_handler.h"
#include "platform/mouse_handler.h"
#include "platform/platform_poll.h"
#include "platform/window_icon.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/xf86vmode.h>
#include <X11/xpm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace window_impl
{
// All that is known about the connection, the window and the resources kept beside it. A handle is
// set back to zero or null when it is released, so the closing functions may be called repeatedly.
struct WINDOW_STATE
{
    Display* display = nullptr;
    Window window = 0;
    // Set by open_window only after a real video mode switch; a borderless window in the desktop's
    // own mode leaves it false. close_window restores the desktop mode only when it is true.
    bool full_screen = false;
    bool video_mode_extension = false;
    // The desktop's video mode, read once when the display opens.
    bool desktop_mode_read = false;
    int desktop_dot_clock = 0;
    XF86VidModeModeLine desktop_mode_line{};
    int16_t desktop_width = 0;
    int16_t desktop_height = 0;
    int16_t side_border = 0;
    int16_t top_border = 0;
    int16_t title_bar = 0;
    // Whether the no-decoration properties are on the present window, so that they are set once
    // and deleted once.
    bool decorations_removed = false;
    Pixmap blank_bitmap = 0;
    Cursor blank_pointer = 0;
    Pixmap icon_pixmap = 0;
    Pixmap icon_mask = 0;
    GC gc = nullptr;
    XImage* x_image = nullptr;
    // All zero while there is no window; convert_screen_pixels does nothing with such a format.
    WINDOW_PIXEL_FORMAT format{};
    bool force_redraw = false;
    // Borrowed, not copied: the data has to stay valid for as long as windows may be created.
    const char* const* application_icon = nullptr;
    uint32_t presented_frames = 0;
    bool headless = false;  // the screen image was sized without a window
    // The window is already gone on the server: close_window sends it nothing.
    bool destroyed = false;
    // Id of the last window destroyed from outside. It outlives the window itself and is cleared
    // only by reset_window_state.
    Window lost_window = 0;
};

WINDOW_STATE state;

// The screen bitmap: built empty on first use, locked against resizing by anyone but
// this file, freed at program end.
IMAGE& screen_image()
{
    static IMAGE image;
    // The comma expression ties the lock to the initialisation of a static, so it runs exactly
    // once, after the image exists.
    static bool locked = (image.set_size_locked(true), true);
    (void)locked;
    return image;
}

// Names of the three properties that ask window managers for no decorations.
constexpr const char* decoration_property_names[3] = {"_MOTIF_WM_HINTS", "KWM_WIN_DECORATION", "_WIN_HINTS"};

void delete_decoration_properties()
{
    for (const char* name : decoration_property_names)
    {
        // With True the server only looks the name up. A name nobody has registered cannot be on
        // the window, so there is nothing to delete.
        Atom atom = XInternAtom(state.display, name, True);
        if (atom != None)
            XDeleteProperty(state.display, state.window, atom);
    }
}

void set_decoration_properties()
{
    for (const char* name : decoration_property_names)
    {
        // A name unknown to the server means that no client has registered it, so setting the
        // property would serve nobody.
        Atom atom = XInternAtom(state.display, name, True);
        if (atom == None)
            continue;
        if (std::strcmp(name, "_MOTIF_WM_HINTS") == 0)
        {
            // Flags: decorations given; decorations: none.
            long hints[5] = {2, 0, 0, 0, 0};
            // Xlib takes format 32 data as an array of long, even where a long has 64 bits; an
            // array of int32_t would be misread there.
            XChangeProperty(state.display, state.window, atom, atom, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(hints), 5);
        }
        else
        {
            long value = 0;
            XChangeProperty(state.display, state.window, atom, atom, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&value), 1);
        }
    }
}

void free_desktop_mode()
{
    // The private part of a mode line is allocated by the library and has to be freed separately.
    // Clearing the record afterwards makes a second call harmless.
    if (state.desktop_mode_read && state.desktop_mode_line.privsize > 0 && state.desktop_mode_line.c_private != nullptr)
        XFree(state.desktop_mode_line.c_private);
    state.desktop_mode_line = XF86VidModeModeLine{};
    state.desktop_mode_read = false;
}

void restore_desktop_mode()
{
    const int screen = DefaultScreen(state.display);
    // switch_video_mode leaves mode switching locked, so the lock has to go before the desktop
    // mode can be set.
    XF86VidModeLockModeSwitch(state.display, screen, False);
    XF86VidModeModeInfo mode{};
    const XF86VidModeModeLine& line = state.desktop_mode_line;
    // The server reports the dot clock apart from the mode line, while the switch wants both in
    // one record, so that record is put together here. The private data is only lent to it and
    // stays owned by the state.
    mode.dotclock = static_cast<unsigned int>(state.desktop_dot_clock);
    mode.hdisplay = line.hdisplay;
    mode.hsyncstart = line.hsyncstart;
    mode.hsyncend = line.hsyncend;
    mode.htotal = line.htotal;
    mode.hskew = line.hskew;
    mode.vdisplay = line.vdisplay;
    mode.vsyncstart = line.vsyncstart;
    mode.vsyncend = line.vsyncend;
    mode.vtotal = line.vtotal;
    mode.flags = line.flags;
    mode.privsize = line.privsize;
    mode.c_private = line.c_private;
    XF86VidModeSwitchToMode(state.display, screen, &mode);
    XF86VidModeSetViewPort(state.display, screen, 0, 0);
    XFlush(state.display);
}

// Switches to the first video mode of exactly w x h; false when none has that size
// (or no mode can be switched at all).
bool switch_video_mode(int16_t w, int16_t h, bool* list_empty)
{
    *list_empty = false;
    // list_empty stays false here: open_window then carries on in the desktop's mode, whereas an
    // empty mode list makes it give up.
    if (!state.video_mode_extension)
        return false;
    const int screen = DefaultScreen(state.display);
    int count = 0;
    XF86VidModeModeInfo** modes = nullptr;
    if (!XF86VidModeGetAllModeLines(state.display, screen, &count, &modes) || count <= 0 || modes == nullptr)
    {
        if (modes != nullptr)
            XFree(modes);
        *list_empty = true;
        return false;
    }
    bool switched = false;
    for (int i = 0; i < count; ++i)
    {
        if (modes[i]->hdisplay == w && modes[i]->vdisplay == h)
        {
            XF86VidModeSwitchToMode(state.display, screen, modes[i]);
            XF86VidModeSetViewPort(state.display, screen, 0, 0);
            // Locked only after the switch, so that mode changes from the keyboard cannot disturb
            // the program until restore_desktop_mode unlocks it.
            XF86VidModeLockModeSwitch(state.display, screen, True);
            XFlush(state.display);
            switched = true;
            break;
        }
    }
    XFree(modes);
    return switched;
}

// Hands the fatal-error code the functions it needs to give back the screen, the devices and the
// input, so that it need not know this state.
void register_fatal_steps()
{
    FATAL_ERROR_HOOKS& hooks = fatal_error_hooks();
    hooks.close_window = [] { close_window(-1); };
    hooks.close_display = close_display;
    hooks.close_joysticks = close_joystick_devices;
    hooks.release_input_grabs = [] {
        // open_window grabs the input only after a video mode switch, so a windowed program has no
        // grab of its making to release.
        if (state.full_screen && state.window != 0)
        {
            release_window_input();
            platform_poll();
        }
    };
}

bool open_display()
{
    state.display = XOpenDisplay(nullptr);
    if (state.display == nullptr)
        return false;
    // Atoms and key codes belong to one connection. They are looked up as soon as it opens and
    // given up with a null display whenever it closes, here on failure and in close_display.
    intern_clipboard_atoms(state.display);
    build_key_code_translation(state.display);
    int event_base = 0, error_base = 0;
    state.video_mode_extension = XF86VidModeQueryExtension(state.display, &event_base, &error_base);
    // The desktop mode only matters for switching back after full screen, so a server
    // without the video-mode extension still gets its window.
    if (state.video_mode_extension)
    {
        state.desktop_mode_read = XF86VidModeGetModeLine(state.display, DefaultScreen(state.display),
                                                         &state.desktop_dot_clock, &state.desktop_mode_line);
        if (!state.desktop_mode_read)
        {
            intern_clipboard_atoms(nullptr);
            build_key_code_translation(nullptr);
            XCloseDisplay(state.display);
            state.display = nullptr;
            return false;
        }
    }
    register_fatal_steps();
    return true;
}

// Another client (a window manager, a window killer) may destroy our window at any
// moment, and the server may carry that out before it reads a request of ours that names
// the window. The window's own requests then fail harmlessly, but a graphics context or
// pixmap made on the window would never come into being, and freeing it later would end
// the program with a BadGC or BadPixmap. So every resource we keep beside the window is
// made on the root window: same screen, same depth (the window takes its depth from the
// root), and no other client can take it away before we free it.
Window resource_parent() { return DefaultRootWindow(state.display); }

// Uses the built-in picture when the application gave none or its first string is empty. If the
// picture cannot be turned into pixmaps, the window simply has no icon.
void make_window_icon(Window window)
{
    const char* const* data = state.application_icon;
    if (data == nullptr || data[0] == nullptr || data[0][0] == 0)
        data = window_icon_impl::builtin_icon_xpm;
    Pixmap pixmap = 0, mask = 0;
    if (XpmCreatePixmapFromData(state.display, resource_parent(), const_cast<char**>(data), &pixmap, &mask,
                                nullptr) !=
        XpmSuccess)
        return;
    // The hints refer to these pixmaps by id, so they are kept until close_window has got rid of
    // the window.
    state.icon_pixmap = pixmap;
    state.icon_mask = mask;
    XWMHints* hints = XAllocWMHints();
    if (hints == nullptr)
        return;
    hints->flags = IconPixmapHint | IconMaskHint;
    hints->icon_pixmap = pixmap;
    hints->icon_mask = mask;
    XSetWMHints(state.display, window, hints);
    XFree(hints);
}

void set_fixed_size_hints(int16_t w, int16_t h)
{
    XSizeHints* hints = XAllocSizeHints();
    if (hints == nullptr)
        return;
    // With minimum, maximum and base size all equal, the window manager is told that the user may
    // not resize the window.
    hints->flags = PMinSize | PMaxSize | PBaseSize;
    hints->min_width = hints->max_width = hints->base_width = w;
    hints->min_height = hints->max_height = hints->base_height = h;
    XSetWMNormalHints(state.display, state.window, hints);
    XFree(hints);
}

void send_full_screen_request(bool full_screen)
{
    Atom wm_state = XInternAtom(state.display, "_NET_WM_STATE", False);
    Atom fullscreen = XInternAtom(state.display, "_NET_WM_STATE_FULLSCREEN", False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = state.window;
    event.xclient.message_type = wm_state;
    event.xclient.format = 32;
    // 1 adds the state and 0 removes it. The message goes to the root window with the substructure
    // masks because that is where a window manager listens for such requests.
    event.xclient.data.l[0] = full_screen ? 1 : 0;
    event.xclient.data.l[1] = static_cast<long>(fullscreen);
    event.xclient.data.l[2] = 0;
    event.xclient.data.l[3] = 0;
    XSendEvent(state.display, DefaultRootWindow(state.display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

void create_window(int16_t x, int16_t y, int16_t w, int16_t h, bool full_screen, const char* title,
                   const XWindowAttributes& root_attributes, Window root)
{
    Window window = XCreateSimpleWindow(state.display, root, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                        static_cast<unsigned>(root_attributes.border_width), 0xFFFFFFFFul, 0);
    if (window == 0)
        report_fatal_error(0x00, nullptr);
    // Stored before the title is set, because set_window_title returns without doing anything
    // while no window is recorded.
    state.window = window;
    XSetWindowAttributes attributes{};
    // A full-screen window bypasses the window manager. The attribute has to be set before
    // mapping, as that is when it is looked at.
    attributes.override_redirect = full_screen ? True : False;
    XChangeWindowAttributes(state.display, window, CWOverrideRedirect, &attributes);
    set_window_title(title, 0);
    make_window_icon(window);
    // Registering this protocol makes the close button send a message to the program; without it a
    // window manager may cut the connection instead.
    Atom delete_window = XInternAtom(state.display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(state.display, window, &delete_window, 1);
    // Key releases are asked for although the keys are read from the server's key map:
    // a menu or a button acts when a key is let go, and without the event nothing would
    // wake the idle loop to see it, so the release waited for the next input (a click on
    // the menu bar after Escape was taken by the still open menu).
    XSelectInput(state.display, window,
                 KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | ExposureMask |
                     StructureNotifyMask | SubstructureNotifyMask | SubstructureRedirectMask | FocusChangeMask);
    XMapWindow(state.display, window);
    // A window manager may choose its own place when the window is mapped, so the wanted place and
    // size are asked for again afterwards.
    XMoveResizeWindow(state.display, window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h));
    static char blank_bits[8] = {};
    state.blank_bitmap = XCreateBitmapFromData(state.display, resource_parent(), blank_bits, 8, 8);
    XColor black{}, white{};
    white.red = white.green = white.blue = 0xFFFF;
    // The same empty bitmap serves as shape and as mask. A mask without set bits draws no pixel,
    // so the pointer is invisible and the two colours do not matter.
    state.blank_pointer =
        XCreatePixmapCursor(state.display, state.blank_bitmap, state.blank_bitmap, &black, &white, 0, 0);
}

void make_x_image()
{
    IMAGE& image = screen_image();
    const int screen = DefaultScreen(state.display);
    const int depth = DefaultDepth(state.display, screen);
    // Made without pixel memory, so that Xlib works out the bytes per line first and the buffer
    // can be sized from them: a row of 640 pixels at 32 bits takes 2560 bytes. The memory has to
    // come from the malloc family, because XDestroyImage frees it.
    XImage* x_image = XCreateImage(state.display, DefaultVisual(state.display, screen), static_cast<unsigned>(depth),
                                   ZPixmap, 0, nullptr, static_cast<unsigned>(image.get_width()),
                                   static_cast<unsigned>(image.get_height()), 32, 0);
    if (x_image == nullptr)
        report_fatal_error(0x10, nullptr);
    // Rows as the server's pixel format for this depth wants them (depth 24 is stored
    // in 32 bits).
    x_image->data = static_cast<char*>(
        std::calloc(static_cast<size_t>(x_image->bytes_per_line) * static_cast<size_t>(image.get_height()), 1));
    if (x_image->data == nullptr)
    {
        XDestroyImage(x_image);
        report_fatal_error(0x10, nullptr);
    }
    state.x_image = x_image;
    if (!make_window_pixel_format(x_image->bits_per_pixel, x_image->red_mask, x_image->green_mask,
                                  x_image->blue_mask, &state.format))
        report_fatal_error(0x12, nullptr);
}

// Used when an open window is set up again: both objects are dropped before new ones are made, as
// the transfer image has a fixed size. Xlib structures live on the program's side, so the pointers
// are nulled against a second release.
void release_graphics()
{
    if (state.gc != nullptr)
    {
        XFreeGC(state.display, state.gc);
        state.gc = nullptr;
    }
    if (state.x_image != nullptr)
    {
        XDestroyImage(state.x_image);  // frees its pixel memory too
        state.x_image = nullptr;
    }
}

int count_zero_bits_below(unsigned long mask)
{
    // Without this check an empty mask would keep the loop below running for ever. The mask 0xF800
    // gives 11.
    if (mask == 0)
        return 0;
    int n = 0;
    while ((mask & 1ul) == 0)
    {
        mask >>= 1;
        ++n;
    }
    return n;
}

int count_one_bits(unsigned long mask) { return __builtin_popcountl(mask); }
} // namespace window_impl

namespace wi = window_impl;

// ---- Pixel format ---------------------------------------------------------------------

bool make_window_pixel_format(int bits_per_pixel, unsigned long red_mask, unsigned long green_mask,
                              unsigned long blue_mask, WINDOW_PIXEL_FORMAT* format)
{
    // Works out how far to move each 8-bit colour and how many low bits to drop. The 16-bit masks
    // 0xF800, 0x07E0 and 0x001F give shifts 11, 5, 0 and losses 3, 2, 3. At 32 bits the losses
    // stay zero and are not used. A refused depth yields the all-zero format.
    WINDOW_PIXEL_FORMAT f{};
    if (bits_per_pixel != 16 && bits_per_pixel != 32)
    {
        if (format != nullptr)
            *format = f;
        return false;
    }
    f.bits_per_pixel = static_cast<int16_t>(bits_per_pixel);
    f.red_shift = static_cast<int16_t>(wi::count_zero_bits_below(red_mask));
    f.green_shift = static_cast<int16_t>(wi::count_zero_bits_below(green_mask));
    f.blue_shift = static_cast<int16_t>(wi::count_zero_bits_below(blue_mask));
    if (bits_per_pixel == 16)
    {
        f.red_loss = static_cast<int16_t>(8 - wi::count_one_bits(red_mask));
        f.green_loss = static_cast<int16_t>(8 - wi::count_one_bits(green_mask));
        f.blue_loss = static_cast<int16_t>(8 - wi::count_one_bits(blue_mask));
    }
    if (format != nullptr)
        *format = f;
    return true;
}

WINDOW_PIXEL_FORMAT get_window_pixel_format() { return wi::state.window != 0 ? wi::state.format : WINDOW_PIXEL_FORMAT{}; }

void convert_screen_pixels(const uint32_t* source, int32_t source_stride, int32_t width, int32_t height,
                           const WINDOW_PIXEL_FORMAT& format, uint8_t* target, int32_t target_bytes_per_line)
{
    if (source == nullptr || target == nullptr || width <= 0 || height <= 0)
        return;
    if (format.bits_per_pixel == 32)
    {
        const int rs = format.red_shift, gs = format.green_shift, bs = format.blue_shift;
        const bool native = rs == 16 && gs == 8 && bs == 0;
        for (int32_t y = 0; y < height; ++y)
        {
            // The source stride counts pixels and the target stride counts bytes, since the server
            // may pad its rows. Both offsets are computed in pointer width, so large images do not
            // overflow.
            const uint32_t* s = source + static_cast<intptr_t>(y) * source_stride;
            uint32_t* t = reinterpret_cast<uint32_t*>(target + static_cast<intptr_t>(y) * target_bytes_per_line);
            if (native)
            {
                // The common layout: the pixel already is red, green, blue; only the
                // alpha byte goes.
                for (int32_t x = 0; x < width; ++x)
                    t[x] = s[x] & 0x00FFFFFFu;
            }
            else
            {
                for (int32_t x = 0; x < width; ++x)
                {
                    const uint32_t p = s[x];
                    // Source pixels hold red in bits 16 to 23, green in 8 to 15 and blue in 0 to
                    // 7. With shifts 0, 8 and 16, the pixel 0x00112233 becomes 0x00332211.
                    t[x] = (((p >> 16) & 0xFFu) << rs) | (((p >> 8) & 0xFFu) << gs) | ((p & 0xFFu) << bs);
                }
            }
        }
    }
    else if (format.bits_per_pixel == 16)
    {
        const int rs = format.red_shift, gs = format.green_shift, bs = format.blue_shift;
        const int rl = format.red_loss, gl = format.green_loss, bl = format.blue_loss;
        for (int32_t y = 0; y < height; ++y)
        {
            const uint32_t* s = source + static_cast<intptr_t>(y) * source_stride;
            uint16_t* t = reinterpret_cast<uint16_t*>(target + static_cast<intptr_t>(y) * target_bytes_per_line);
            for (int32_t x = 0; x < width; ++x)
            {
                const uint32_t p = s[x];
                // Each colour loses its low bits before it moves into place. With shifts 11, 5, 0
                // and losses 3, 2, 3, the pixel 0x00FF8040 gives 31, 32 and 8, packed as 0xFC08.
                t[x] = static_cast<uint16_t>(((((p >> 16) & 0xFFu) >> rl) << rs) | ((((p >> 8) & 0xFFu) >> gl) << gs) |
                                             (((p & 0xFFu) >> bl) << bs));
            }
        }
    }
}

uint32_t get_presented_frame_count() { return wi::state.presented_frames; }

// ---- Window ---------------------------------------------------------------------------

bool open_window(const WINDOW_DESCRIPTION& d, int16_t screen)
{
    // Creates the window, or resizes and retitles the present one when the full-screen state has
    // not changed. Afterwards the graphics context and the transfer image are rebuilt for the
    // final size.
    wi::WINDOW_STATE& s = wi::state;
    if (screen != 0)
        return false;
    const char* title = d.title != nullptr ? d.title : "";
    int16_t w = d.width;
    int16_t h = d.height;
    const bool fs = d.full_screen;
    // Switching between windowed and full screen always rebuilds the window.
    if (fs != s.full_screen)
        close_window(0);
    if (s.display == nullptr && !wi::open_display())
        return false;

    Window root = DefaultRootWindow(s.display);
    XWindowAttributes root_attributes{};
    if (root == 0 || !XGetWindowAttributes(s.display, root, &root_attributes))
        report_fatal_error(0x00, nullptr);
    s.desktop_width = static_cast<int16_t>(root_attributes.width);
    s.desktop_height = static_cast<int16_t>(root_attributes.height);
    // A width or height of -1 asks for the size of the desktop.
    if (w == -1)
        w = s.desktop_width;
    if (h == -1)
        h = s.desktop_height;

    const bool undecorated = d.undecorated || fs;
    // A decorated window is wanted where an undecorated one is already open, so the properties are
    // taken off it; on a new window there would be nothing to delete.
    if (s.decorations_removed && !undecorated && s.window != 0)
    {
        wi::delete_decoration_properties();
        s.decorations_removed = false;
    }

    bool switched = false;
    if (fs && !s.full_screen)
    {
        // Moved to the middle of the requested size before the switch, so that the pointer is
        // within the area shown even when it comes from a far corner of a larger desktop.
        XWarpPointer(s.display, None, root, 0, 0, 0, 0, w / 2, h / 2);
        bool list_empty = false;
        switched = wi::switch_video_mode(w, h, &list_empty);
        if (list_empty)
            return false;
        if (switched)
            s.full_screen = true;
        // Without a matching mode (or without the video-mode extension) the window is
        // still undecorated and bypasses the window manager, in the desktop's mode.
    }

    // The maximum is applied after the minimum: a width of 300 with a minimum of 640 becomes 640.
    if (d.min_width != -1 && w < d.min_width)
        w = d.min_width;
    if (d.max_width != -1 && w > d.max_width)
        w = d.max_width;
    if (d.min_height != -1 && h < d.min_height)
        h = d.min_height;
    if (d.max_height != -1 && h > d.max_height)
        h = d.max_height;

    if (undecorated)
        s.side_border = s.top_border = s.title_bar = 0;
    else
    {
        // Fixed allowances for the frame and the title bar; the real frame of the window manager
        // is not measured.
        s.side_border = 5;
        s.top_border = 5;
        s.title_bar = 25;
    }

    int16_t x = 0, y = 0;
    // Tests the video mode, not the request: a full-screen window without a mode switch is also
    // fitted and centred, with zero borders. On a 1920 x 1080 desktop a decorated window may be
    // 1910 x 1050 at most, and one of 800 x 600 is placed at 555, 225.
    if (!s.full_screen)
    {
        const int16_t available_width = static_cast<int16_t>(s.desktop_width - 2 * s.side_border);
        const int16_t available_height = static_cast<int16_t>(s.desktop_height - s.top_border - s.title_bar);
        if (w > available_width)
            w = available_width;
        if (h > available_height)
            h = available_height;
        x = static_cast<int16_t>((available_width - w) / 2);
        y = static_cast<int16_t>((available_height - h) / 2);
    }

    // A window cut to the desktop below its own minimum is refused.
    if ((d.min_width != -1 && w < d.min_width) || (d.max_width != -1 && w > d.max_width) ||
        (d.min_height != -1 && h < d.min_height) || (d.max_height != -1 && h > d.max_height) || w <= 0 || h <= 0)
        return false;

    if (s.window != 0)
    {
        // The size limits change before the resize, because a window manager still holding the old
        // fixed size could refuse the new one.
        wi::set_fixed_size_hints(w, h);
        XMoveResizeWindow(s.display, s.window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h));
        set_window_title(title, 0);
        XFlush(s.display);
    }
    else
    {
        wi::create_window(x, y, w, h, fs, title, root_attributes, root);
        wi::set_fixed_size_hints(w, h);
    }

    wi::send_full_screen_request(fs);

    if (switched)
    {
        // The server refuses a grab for a window that is not yet viewable, so pending events are
        // handled between mapping and grabbing.
        platform_poll();
        grab_window_input();
    }

    if (undecorated && !s.decorations_removed)
    {
        wi::set_decoration_properties();
        s.decorations_removed = true;
    }

    IMAGE& image = wi::screen_image();
    // With an unchanged size the pixels are kept, so a picture drawn before the window was
    // reopened is still there. The size lock is lifted just for the change.
    if (image.get_width() != w || image.get_height() != h || !image.has_pixels())
    {
        image.set_size_locked(false);
        image.set_size(w, h);
        image.set_size_locked(true);
        const COLOUR black = COLOUR_BLACK;
        image.clear(black, true);
    }

    // The old format goes together with the old transfer image; make_x_image fills it in again
    // from the new one.
    s.format = WINDOW_PIXEL_FORMAT{};
    wi::release_graphics();
    s.gc = XCreateGC(s.display, wi::resource_parent(), 0, nullptr);
    wi::make_x_image();
    XFlush(s.display);
    return true;
}

void close_window(int16_t screen)
{
    wi::WINDOW_STATE& s = wi::state;
    // Accepts screen 0 or -1 and does nothing when no window is open, so it can be called at any
    // time.
    if ((screen != 0 && screen != -1) || s.window == 0 || s.display == nullptr)
        return;
    if (s.gc != nullptr)
    {
        XFreeGC(s.display, s.gc);
        s.gc = nullptr;
    }
    // Done while the window and the blank pointer still exist, because both are released below.
    if (requested_pointer_kind != 255)
    {
        requested_pointer_kind = 255;
        if (!s.destroyed)
            set_mouse_cursor(255, false);
    }
    if (s.blank_pointer != 0)
        XFreeCursor(s.display, s.blank_pointer);
    if (s.blank_bitmap != 0)
        XFreePixmap(s.display, s.blank_bitmap);
    s.blank_pointer = 0;
    s.blank_bitmap = 0;
    if (s.x_image != nullptr)
    {
        XDestroyImage(s.x_image);
        s.x_image = nullptr;
    }
    XUngrabPointer(s.display, CurrentTime);
    XUngrabKeyboard(s.display, CurrentTime);
    // When the window was destroyed from outside, the requests naming it are left out. The other
    // resources were made on the root window and are freed in either case.
    if (!s.destroyed)
    {
        XUnmapWindow(s.display, s.window);
        if (s.decorations_removed)
            wi::delete_decoration_properties();
        XDestroyWindow(s.display, s.window);
    }
    s.decorations_removed = false;
    s.window = 0;
    // Freed after the window, whose hints refer to them.
    if (s.icon_pixmap != 0)
        XFreePixmap(s.display, s.icon_pixmap);
    if (s.icon_mask != 0)
        XFreePixmap(s.display, s.icon_mask);
    s.icon_pixmap = 0;
    s.icon_mask = 0;
    s.format = WINDOW_PIXEL_FORMAT{};
    // Comes last, and needs the mode line that close_display throws away.
    if (s.full_screen)
    {
        wi::restore_desktop_mode();
        s.full_screen = false;
    }
    XFlush(s.display);
}

void forget_destroyed_window(unsigned long window)
{
    wi::WINDOW_STATE& s = wi::state;
    // A notice about another id is ignored, so a late one for an earlier window cannot close the
    // present window.
    if (window == 0 || window != s.window)
        return;
    // The mark holds only for the call below; left set, it would keep the next window from being
    // destroyed properly.
    s.destroyed = true;
    s.lost_window = window;
    close_window(0);
    s.destroyed = false;
}

unsigned long get_lost_x_window() { return wi::state.lost_window; }

void present_screen(int16_t screen)
{
    wi::WINDOW_STATE& s = wi::state;
    if ((screen != 0 && screen != -1) || s.window == 0 || s.x_image == nullptr)
        return;
    IMAGE& image = wi::screen_image();
    // An unchanged image costs no transfer and is not counted as a frame.
    if (image.is_changed_rect_empty() || !image.has_pixels())
        return;
    // The extent of the change does not matter: any change sends the whole screen.
    const int32_t w = std::min<int32_t>(image.get_width(), s.x_image->width);
    const int32_t h = std::min<int32_t>(image.get_height(), s.x_image->height);
    // Width and height are the smaller of the image and the transfer image, so neither buffer is
    // overrun if their sizes differ.
    convert_screen_pixels(image.get_pixels(), image.get_stride(), w, h, s.format,
                          reinterpret_cast<uint8_t*>(s.x_image->data), s.x_image->bytes_per_line);
    XPutImage(s.display, s.window, s.gc, s.x_image, 0, 0, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h));
    XFlush(s.display);
    ++s.presented_frames;
    set_skip_idle_wait();
    // Cleared after sending, so that the next call reacts only to drawing done since.
    image.clear_changed_rect();
}

void set_window_title(const char* text, int16_t screen)
{
    wi::WINDOW_STATE& s = wi::state;
    if (screen != 0 || s.window == 0)
        return;
    const char* title = text != nullptr ? text : "";
    XStoreName(s.display, s.window, title);
    XSetIconName(s.display, s.window, title);
}

IMAGE* get_screen_image(int16_t screen) { return screen == 0 ? &wi::screen_image() : nullptr; }

// The screen size is that of the image, not of the X window, so it also answers for a headless
// screen.
int16_t get_screen_width(int16_t screen) { return screen == 0 ? wi::screen_image().get_width() : 0; }

int16_t get_screen_height(int16_t screen) { return screen == 0 ? wi::screen_image().get_height() : 0; }

bool is_screen_open(int16_t screen) { return screen == 0 && wi::state.window != 0; }

bool is_full_screen() { return wi::state.full_screen; }

bool is_window_open() { return wi::state.window != 0; }

bool has_gl_context() { return false; }

void force_screen_redraw(bool redraw) { wi::state.force_redraw = redraw; }

// Takes effect with the next window created; an open window keeps its icon.
void set_application_icon(const char* const* xpm_data) { wi::state.application_icon = xpm_data; }

Display* get_x_display() { return wi::state.display; }

unsigned long get_x_window() { return wi::state.window; }

unsigned long get_blank_pointer() { return wi::state.blank_pointer; }

bool has_video_mode_extension() { return wi::state.video_mode_extension; }

void grab_window_input()
{
    wi::WINDOW_STATE& s = wi::state;
    if (s.display == nullptr || s.window == 0)
        return;
    XGrabKeyboard(s.display, s.window, True, GrabModeAsync, GrabModeAsync, CurrentTime);
    // Naming the window a second time confines the pointer to it. The asynchronous modes let
    // events keep flowing during the grab.
    XGrabPointer(s.display, s.window, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                 GrabModeAsync, s.window, None, CurrentTime);
}

void release_window_input()
{
    wi::WINDOW_STATE& s = wi::state;
    if (s.display == nullptr)
        return;
    // Grabs belong to the connection, so no window is needed here. The flush sends the release at
    // once, even if no event loop runs afterwards.
    XUngrabPointer(s.display, CurrentTime);
    XUngrabKeyboard(s.display, CurrentTime);
    XFlush(s.display);
}

void close_display()
{
    wi::WINDOW_STATE& s = wi::state;
    if (s.display == nullptr)
        return;
    // The window has to be closed before this point: close_window returns early once the display
    // is null, and the window id would then stay in the state.
    wi::free_desktop_mode();
    XCloseDisplay(s.display);
    s.display = nullptr;
    s.video_mode_extension = false;
    intern_clipboard_atoms(nullptr);
    build_key_code_translation(nullptr);
}

bool open_headless_screen(int16_t width, int16_t height, int16_t screen)
{
    wi::WINDOW_STATE& s = wi::state;
    // Refused while a real window is open, since both share the one screen image and resizing it
    // would upset that window.
    if (screen != 0 || width <= 0 || height <= 0 || s.window != 0)
        return false;
    IMAGE& image = wi::screen_image();
    image.set_size_locked(false);
    image.set_size(width, height);
    image.set_size_locked(true);
    image.reset_clip();
    s.headless = true;
    return image.has_pixels();
}

// The headless mark stays set when a window is opened later, so the window is checked too; once it
// is closed, the screen counts as headless again.
bool is_headless_screen_open() { return wi::state.headless && wi::state.window == 0; }

void reset_window_state()
{
    // The window goes first, because closing it needs the display.
    close_window(-1);
    close_display();
    wi::WINDOW_STATE& s = wi::state;
    s.headless = false;
    s.application_icon = nullptr;
    s.lost_window = 0;
    s.force_redraw = false;
    // Repeated here because close_window returns before clearing these flags when there is no
    // window.
    s.decorations_removed = false;
    s.full_screen = false;
    IMAGE& image = wi::screen_image();
    image.set_size_locked(false);
    // A size of zero drops the picture, so the next open_window starts with a black image.
    image.set_size(0, 0);
    image.set_size_locked(true);
}
