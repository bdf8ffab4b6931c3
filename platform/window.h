#pragma once
// The program's one X11 window and the screen bitmap it shows. The whole interface is
// drawn into `screen_image` (an IMAGE); presentation converts it to the display's
// pixel format and sends it whole whenever its changed rectangle is not empty.
//
// Screens are numbered: only screen 0 exists, and -1 means every screen where an
// operation accepts it.
#include <cstdint>

class IMAGE;
typedef struct _XDisplay Display;

struct WINDOW_DESCRIPTION
{
    const char* title = nullptr;  // null shows the empty title
    int16_t width = -1;           // -1: the desktop's width
    int16_t height = -1;          // -1: the desktop's height
    bool full_screen = false;
    int16_t min_width = -1;  // -1: no limit (each of the four)
    int16_t max_width = -1;
    int16_t min_height = -1;
    int16_t max_height = -1;
    bool undecorated = false;
};

// Opens screen 0, or changes the open window to the description (a change between
// windowed and full screen rebuilds the window). Any other screen answers false.
bool open_window(const WINDOW_DESCRIPTION& description, int16_t screen);
// Screen 0 or -1 closes the window (restoring the desktop video mode after full
// screen); the display stays open and the screen image keeps its size and pixels.
void close_window(int16_t screen);
// Screen 0 or -1: sends the whole screen image when its changed rectangle is not empty.
void present_screen(int16_t screen);
// Screen 0 only: the text becomes both the window name and the icon name.
void set_window_title(const char* text, int16_t screen);

IMAGE* get_screen_image(int16_t screen);  // null for any screen but 0
int16_t get_screen_width(int16_t screen);  // 0 for any screen but 0
int16_t get_screen_height(int16_t screen);
bool is_screen_open(int16_t screen);  // screen 0 and a window exists

// Headless back end: gives the screen image of screen 0 that size without any window
// (any size above 0 x 0); drawing, painting and presenting then work in memory only
// (presenting does nothing), and held keys come from set_key_held. False for another
// screen, a bad size, or while a real window is open.
bool open_headless_screen(int16_t width, int16_t height, int16_t screen = 0);
bool is_headless_screen_open();

bool is_full_screen();   // a video-mode switch made by open_window is in force
bool is_window_open();
// Someone else destroyed the window (another client, the window manager): frees what
// belonged to it without sending the window any further request, as close_window
// would otherwise. Nothing happens for another window id.
void forget_destroyed_window(unsigned long window);
// The last window forget_destroyed_window let go of (0 when none): X errors about it
// may still arrive.
unsigned long get_lost_x_window();
// The window is always presented through an X image; no GL context is ever made.
bool has_gl_context();
void force_screen_redraw(bool redraw);

// The application's own XPM icon (null or empty data: the platform's built-in icon).
// Takes effect for the next window that is created.
void set_application_icon(const char* const* xpm_data);

// The X connection and the window, for the other parts of the X layer (events,
// input, clipboard). Null / 0 when not open.
Display* get_x_display();
unsigned long get_x_window();
// The 8 x 8 blank pointer made with the window (0 without a window).
unsigned long get_blank_pointer();
// Whether the video-mode extension answered when the display was opened.
bool has_video_mode_extension();

// Grabs the keyboard and the pointer for the window (pointer confined to it), or
// releases both grabs. Used in a switched full-screen mode only.
void grab_window_input();
void release_window_input();

// Closes the X connection when it is open (after freeing the saved desktop mode).
// The window must be closed first.
void close_display();

// How screen pixels become the window's pixels: 16 or 32 bits, and per channel the
// bit position of its mask (shift) and 8 minus the mask's width (loss; 0 at 32 bits).
struct WINDOW_PIXEL_FORMAT
{
    int16_t bits_per_pixel = 0;
    int16_t red_shift = 0, green_shift = 0, blue_shift = 0;
    int16_t red_loss = 0, green_loss = 0, blue_loss = 0;
};
// The format from an X image's pixel size and channel masks; false for a pixel size
// other than 16 or 32 bits.
bool make_window_pixel_format(int bits_per_pixel, unsigned long red_mask, unsigned long green_mask,
                              unsigned long blue_mask, WINDOW_PIXEL_FORMAT* format);
// The open window's format (all 0 without a window).
WINDOW_PIXEL_FORMAT get_window_pixel_format();
// Converts width x height screen pixels (rows `source_stride` pixels apart) into
// `target` (rows `target_bytes_per_line` apart); the alpha byte is dropped.
void convert_screen_pixels(const uint32_t* source, int32_t source_stride, int32_t width, int32_t height,
                           const WINDOW_PIXEL_FORMAT& format, uint8_t* target, int32_t target_bytes_per_line);
// Frames actually sent to the window since the program started.
uint32_t get_presented_frame_count();

// Tests: closes the window and the display and forgets the icon and every flag;
// the screen image is emptied.
void reset_window_state();
