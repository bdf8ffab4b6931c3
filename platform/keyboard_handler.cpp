#include "platform/keyboard_handler.h"

#include "platform/platform_poll.h"
#include "platform/window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace keyboard_handler_impl
{
// Everything here is plain data with constant initial values, so the static
// KEYBOARD_HANDLER below can use it during start-up whatever the order of the
// program's static constructors.
int32_t last_key = 0;
time_t last_key_time = 0;
uint8_t last_typed_char = 0;
uint8_t* typed_chars = nullptr;
int32_t typed_capacity = 0;
int32_t typed_newest = -1;  // index of the newest character; -1 when empty
int16_t key_queue_users = 0;
uint8_t key_state_map[32] = {};
bool keyboard_focus_known = false;  // the focus was looked up since the map was read
bool keyboard_focus = false;

// Server key code -> PC key code, and the key symbol of each server code (level 0).
bool translation_built = false;
int32_t server_to_pc[256] = {};
unsigned long server_keysym[256] = {};
char key_name_buffer[64] = {};

// Key symbols of a US PC keyboard and the PC key code of the key that carries each.
// Keypad keys appear with both their navigation and their digit symbols.
struct KEYSYM_CODE
{
    unsigned long keysym;
    int32_t code;
};
constexpr KEYSYM_CODE keysym_codes[] = {
    {XK_Escape, 9},       {XK_1, 10},          {XK_2, 11},           {XK_3, 12},           {XK_4, 13},
    {XK_5, 14},           {XK_6, 15},          {XK_7, 16},           {XK_8, 17},           {XK_9, 18},
    {XK_0, 19},           {XK_minus, 20},      {XK_equal, 21},       {XK_BackSpace, 22},   {XK_Tab, 23},
    {XK_ISO_Left_Tab, 23}, {XK_q, 24},         {XK_w, 25},           {XK_e, 26},           {XK_r, 27},
    {XK_t, 28},           {XK_y, 29},          {XK_u, 30},           {XK_i, 31},           {XK_o, 32},
    {XK_p, 33},           {XK_bracketleft, 34}, {XK_bracketright, 35}, {XK_Return, 36},    {XK_Control_L, 37},
    {XK_a, 38},           {XK_s, 39},          {XK_d, 40},           {XK_f, 41},           {XK_g, 42},
    {XK_h, 43},           {XK_j, 44},          {XK_k, 45},           {XK_l, 46},           {XK_semicolon, 47},
    {XK_apostrophe, 48},  {XK_grave, 49},      {XK_Shift_L, 50},     {XK_backslash, 51},   {XK_z, 52},
    {XK_x, 53},           {XK_c, 54},          {XK_v, 55},           {XK_b, 56},           {XK_n, 57},
    {XK_m, 58},           {XK_comma, 59},      {XK_period, 60},      {XK_slash, 61},       {XK_Shift_R, 62},
    {XK_KP_Multiply, 63}, {XK_Alt_L, 64},      {XK_Meta_L, 64},      {XK_space, 65},       {XK_Caps_Lock, 66},
    {XK_F1, 67},          {XK_F2, 68},         {XK_F3, 69},          {XK_F4, 70},          {XK_F5, 71},
    {XK_F6, 72},          {XK_F7, 73},         {XK_F8, 74},          {XK_F9, 75},          {XK_F10, 76},
    {XK_Num_Lock, 77},    {XK_Scroll_Lock, 78}, {XK_KP_Home, 79},    {XK_KP_7, 79},        {XK_KP_Up, 80},
    {XK_KP_8, 80},        {XK_KP_Prior, 81},   {XK_KP_9, 81},        {XK_KP_Subtract, 82}, {XK_KP_Left, 83},
    {XK_KP_4, 83},        {XK_KP_Begin, 84},   {XK_KP_5, 84},        {XK_KP_Right, 85},    {XK_KP_6, 85},
    {XK_KP_Add, 86},      {XK_KP_End, 87},     {XK_KP_1, 87},        {XK_KP_Down, 88},     {XK_KP_2, 88},
    {XK_KP_Next, 89},     {XK_KP_3, 89},       {XK_KP_Insert, 90},   {XK_KP_0, 90},        {XK_KP_Delete, 91},
    {XK_KP_Decimal, 91},  {XK_less, 94},       {XK_F11, 95},         {XK_F12, 96},         {XK_Home, 97},
    {XK_Up, 98},          {XK_Prior, 99},      {XK_Left, 100},       {XK_Right, 102},      {XK_End, 103},
    {XK_Down, 104},       {XK_Next, 105},      {XK_Insert, 106},     {XK_Delete, 107},     {XK_KP_Enter, 108},
    {XK_Control_R, 109},  {XK_Pause, 110},     {XK_Break, 110},      {XK_Print, 111},      {XK_Sys_Req, 111},
    {XK_KP_Divide, 112},  {XK_Alt_R, 113},     {XK_ISO_Level3_Shift, 113}, {XK_Mode_switch, 113},
    {XK_Super_L, 115},    {XK_Super_R, 116},   {XK_Menu, 117},
};

void set_identity_translation()
{
    for (int i = 0; i < 256; ++i)
    {
        server_to_pc[i] = i;
        server_keysym[i] = 0;
    }
    translation_built = false;
}

struct IDENTITY_INIT
{
    IDENTITY_INIT() { set_identity_translation(); }
};
IDENTITY_INIT identity_init;

bool is_focus_ours()
{
    if (keyboard_focus_known)
        return keyboard_focus;
    Display* display = get_x_display();
    Window window = get_x_window();
    keyboard_focus_known = true;
    keyboard_focus = false;
    if (display == nullptr || window == 0)
        return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == window)
        keyboard_focus = true;
    else if (focus == PointerRoot)
    {
        // Keys go to whichever window the pointer is over.
        Window root = 0, child = 0;
        int root_x = 0, root_y = 0, x = 0, y = 0;
        unsigned int mask = 0;
        if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &root_x, &root_y, &x, &y, &mask))
            keyboard_focus = (child == window);
    }
    return keyboard_focus;
}
} // namespace keyboard_handler_impl

namespace kh = keyboard_handler_impl;

// ---- Last key -------------------------------------------------------------------------

void set_last_key(int32_t key_code)
{
    kh::last_key = key_code;
    kh::last_key_time = time(nullptr);
}

int32_t get_last_key()
{
    int32_t key = kh::last_key;
    kh::last_key = 0;
    return key;
}

int32_t peek_last_key() { return kh::last_key; }

time_t get_last_key_time() { return kh::last_key_time; }

// ---- Typed characters -----------------------------------------------------------------

void push_typed_char(uint32_t code)
{
    kh::last_key_time = time(nullptr);
    uint8_t c;
    if (code > 255 && code < 0xFFFFFF80u)
        c = '?';
    else
        c = static_cast<uint8_t>(code & 0xFFu);  // the character map is the identity
    kh::last_typed_char = c;
    if (kh::typed_chars != nullptr && c != 0 && kh::typed_newest < kh::typed_capacity - 1)
    {
        ++kh::typed_newest;
        kh::typed_chars[kh::typed_newest] = c;
    }
}

uint8_t read_typed_char()
{
    if (kh::typed_chars == nullptr || kh::typed_newest < 0)
        return 0;
    uint8_t c = kh::typed_chars[0];
    if (kh::typed_newest > 0)
        std::memmove(kh::typed_chars, kh::typed_chars + 1, static_cast<size_t>(kh::typed_newest));
    --kh::typed_newest;
    return c;
}

uint8_t peek_typed_char()
{
    if (kh::typed_chars == nullptr || kh::typed_newest < 0)
        return 0;
    return kh::typed_chars[0];
}

uint8_t get_last_typed_char() { return kh::last_typed_char; }

uint8_t* set_typed_char_buffer(int32_t size)
{
    if (size < 0)
        return nullptr;
    if (size == kh::typed_capacity)
    {
        kh::typed_newest = -1;
        return nullptr;
    }
    std::free(kh::typed_chars);
    kh::typed_chars = nullptr;
    kh::typed_capacity = 0;
    kh::typed_newest = -1;
    if (size > 0)
    {
        kh::typed_chars = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(size), 1));
        if (kh::typed_chars != nullptr)
            kh::typed_capacity = size;
    }
    return kh::typed_chars;
}

int32_t get_typed_char_capacity() { return kh::typed_capacity; }

int32_t get_typed_char_count() { return kh::typed_chars ? kh::typed_newest + 1 : 0; }

void take_key_queue()
{
    if (kh::typed_chars == nullptr)
        set_typed_char_buffer(10);
    ++kh::key_queue_users;
}

void release_key_queue()
{
    if (kh::key_queue_users <= 0)
        return;
    if (--kh::key_queue_users == 0)
        set_typed_char_buffer(0);
}

int16_t get_key_queue_users() { return kh::key_queue_users; }

KEYBOARD_HANDLER::KEYBOARD_HANDLER() { take_key_queue(); }

KEYBOARD_HANDLER::~KEYBOARD_HANDLER() { release_key_queue(); }

namespace keyboard_handler_impl
{
// The queue of 10 characters exists for the whole run.
KEYBOARD_HANDLER program_keyboard_handler;
} // namespace keyboard_handler_impl

// ---- Key-state map --------------------------------------------------------------------

bool is_key_down(int32_t key_code)
{
    if (key_code < 0 || key_code > 255)
        return false;
    const bool held = (kh::key_state_map[key_code >> 3] & (1u << (key_code & 7))) != 0;
    if (get_x_window() == 0)
        return held && is_headless_screen_open();
    if (!held)
        return false;
    // Only a held key costs a focus look-up, and only once per platform step.
    return kh::is_focus_ours();
}

const uint8_t* get_key_state_map() { return kh::key_state_map; }

void set_key_held(int32_t key_code, bool held)
{
    if (key_code < 0 || key_code > 255)
        return;
    const uint8_t bit = static_cast<uint8_t>(1u << (key_code & 7));
    if (held)
        kh::key_state_map[key_code >> 3] |= bit;
    else
        kh::key_state_map[key_code >> 3] &= static_cast<uint8_t>(~bit);
}

void set_key_state_from_server_map(const char server_map[32])
{
    std::memset(kh::key_state_map, 0, sizeof kh::key_state_map);
    for (int server = 0; server < 256; ++server)
    {
        if ((static_cast<uint8_t>(server_map[server >> 3]) & (1u << (server & 7))) == 0)
            continue;
        int32_t pc = kh::server_to_pc[server];
        if (pc > 0 && pc < 256)
            kh::key_state_map[pc >> 3] |= static_cast<uint8_t>(1u << (pc & 7));
    }
    kh::keyboard_focus_known = false;
}

void read_key_state_map()
{
    Display* display = get_x_display();
    if (display == nullptr)
        return;
    char server_map[32] = {};
    XQueryKeymap(display, server_map);
    set_key_state_from_server_map(server_map);
}

void set_keyboard_focus(bool focused)
{
    kh::keyboard_focus = focused;
    kh::keyboard_focus_known = true;
}

bool has_keyboard_focus() { return get_x_window() != 0 && kh::is_focus_ours(); }

// ---- Key names ------------------------------------------------------------------------

const char* get_key_name(int32_t key_code, bool upper)
{
    kh::key_name_buffer[0] = 0;
    uint32_t server = get_server_key_code(key_code);
    if (server == 0 || server > 255 || get_x_display() == nullptr)
        return kh::key_name_buffer;
    KeySym keysym = kh::server_keysym[server];
    if (keysym == NoSymbol)
        return kh::key_name_buffer;
    KeySym lower = NoSymbol, upper_sym = NoSymbol;
    XConvertCase(keysym, &lower, &upper_sym);
    const char* name = XKeysymToString(upper ? upper_sym : lower);
    if (name == nullptr)
        name = XKeysymToString(keysym);
    if (name != nullptr)
    {
        std::strncpy(kh::key_name_buffer, name, sizeof kh::key_name_buffer - 1);
        kh::key_name_buffer[sizeof kh::key_name_buffer - 1] = 0;
    }
    return kh::key_name_buffer;
}

char get_key_name_initial(int32_t key_code, bool upper) { return get_key_name(key_code, upper)[0]; }

// ---- Line editing ---------------------------------------------------------------------

int32_t read_text_line(bool wait, int16_t* position, uint8_t* buffer, int32_t length, TEXT_LINE_CALLBACK callback,
                       intptr_t user_data)
{
    if (position == nullptr || buffer == nullptr)
        return 1;
    for (;;)
    {
        uint8_t c = read_typed_char();
        if (c == 0)
        {
            if (!wait)
                return 3;
            platform_poll();
            if (callback != nullptr && !callback(0, buffer, user_data))
                return 1;
            continue;
        }
        if (c == '\n')
        {
            if (buffer[*position] != 0)
            {
                buffer[*position] = 0;
                ++*position;
            }
            if (callback == nullptr || callback(1, buffer, user_data))
                return 2;
            return 1;
        }
        bool changed = false;
        if (c == 8)
        {
            if (*position > 0)
            {
                --*position;
                buffer[*position] = 0;
                changed = true;
            }
        }
        else if (c >= 32 && *position < length - 1)
        {
            buffer[*position] = c;
            ++*position;
            buffer[*position] = 0;
            changed = true;
        }
        if (changed && callback != nullptr && !callback(1, buffer, user_data))
            return 1;
        if (!wait)
            return 4;
    }
}

void start_text_input() {}

void finish_text_input() {}

// ---- Key-code translation -------------------------------------------------------------

int32_t get_pc_key_code_for_keysym(unsigned long keysym)
{
    for (const kh::KEYSYM_CODE& entry : kh::keysym_codes)
        if (entry.keysym == keysym)
            return entry.code;
    return 0;
}

void build_key_code_translation(Display* display)
{
    kh::set_identity_translation();
    if (display == nullptr)
        return;
    int min_code = 0, max_code = 0;
    XDisplayKeycodes(display, &min_code, &max_code);
    if (min_code < 8)
        min_code = 8;
    if (max_code > 255)
        max_code = 255;
    if (max_code < min_code)
        return;
    int per_code = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(min_code), max_code - min_code + 1, &per_code);
    if (map == nullptr)
        return;
    bool taken[256] = {};
    for (int server = 0; server < 256; ++server)
        kh::server_to_pc[server] = 0;
    for (int server = min_code; server <= max_code; ++server)
    {
        KeySym keysym = per_code > 0 ? map[(server - min_code) * per_code] : NoSymbol;
        kh::server_keysym[server] = keysym;
        int32_t pc = keysym != NoSymbol ? get_pc_key_code_for_keysym(keysym) : 0;
        kh::server_to_pc[server] = pc;
        if (pc > 0)
            taken[pc] = true;
    }
    // Keys without a PC counterpart keep their server code unless a translated key
    // already answers to that number.
    for (int server = min_code; server <= max_code; ++server)
    {
        if (kh::server_to_pc[server] == 0 && !taken[server])
        {
            kh::server_to_pc[server] = server;
            taken[server] = true;
        }
    }
    XFree(map);
    kh::translation_built = true;
}

int32_t translate_server_key_code(uint32_t server_key_code)
{
    if (server_key_code > 255)
        return 0;
    return kh::server_to_pc[server_key_code];
}

uint32_t get_server_key_code(int32_t pc_key_code)
{
    if (pc_key_code <= 0 || pc_key_code > 255)
        return 0;
    for (int server = 0; server < 256; ++server)
        if (kh::server_to_pc[server] == pc_key_code)
            return static_cast<uint32_t>(server);
    return 0;
}

void reset_keyboard_state()
{
    kh::last_key = 0;
    kh::last_key_time = 0;
    kh::last_typed_char = 0;
    set_typed_char_buffer(10);  // at the same size this only empties the queue
    kh::key_queue_users = 1;
    std::memset(kh::key_state_map, 0, sizeof kh::key_state_map);
    kh::keyboard_focus_known = false;
    kh::keyboard_focus = false;
}
