#pragma once
// The keyboard half of the input state: the last key, the queue of typed characters
// and the key-state map. The interface reads it; the X event handling fills it.
//
// Key codes are the PC keyboard's numbers (9 Escape, 22 BackSpace, 23 Tab, 36 Return,
// 37 and 109 Control, 50 and 62 Shift, 67 F1, 97 Home, 98 Up, 100 Left, 102 Right,
// 103 End, 104 Down, 107 Delete, ...). Current X servers send other codes, so the X
// layer translates every server key code through its key symbol into these numbers.
#include <cstdint>
#include <ctime>

typedef struct _XDisplay Display;

// Key codes the program tests by number.
enum PC_KEY_CODE : int32_t
{
    PC_KEY_ESCAPE = 9,
    PC_KEY_BACKSPACE = 22,
    PC_KEY_TAB = 23,
    PC_KEY_RETURN = 36,
    PC_KEY_LEFT_CONTROL = 37,
    PC_KEY_LEFT_SHIFT = 50,
    PC_KEY_RIGHT_SHIFT = 62,
    PC_KEY_SPACE = 65,
    PC_KEY_F1 = 67,
    PC_KEY_F8 = 74,
    PC_KEY_HOME = 97,
    PC_KEY_UP = 98,
    PC_KEY_PAGE_UP = 99,
    PC_KEY_LEFT = 100,
    PC_KEY_RIGHT = 102,
    PC_KEY_END = 103,
    PC_KEY_DOWN = 104,
    PC_KEY_PAGE_DOWN = 105,
    PC_KEY_INSERT = 106,
    PC_KEY_DELETE = 107,
    PC_KEY_KEYPAD_ENTER = 108,
    PC_KEY_RIGHT_CONTROL = 109,
};

// Stores the key code and the current time as the last key.
void set_last_key(int32_t key_code);
// The last key code, cleared to 0 by the call.
int32_t get_last_key();
// The last key code without clearing it (widgets look before they take).
int32_t peek_last_key();
// Calendar seconds of the last key press (0 before any).
time_t get_last_key_time();

// Queues one typed character: codes above 255 that are not sign-extended bytes
// become '?'; 0 is never queued; a full queue drops the character.
void push_typed_char(uint32_t code);
// The oldest queued character, removed; 0 when the queue is empty or missing.
uint8_t read_typed_char();
// The oldest queued character without taking it; 0 when none.
uint8_t peek_typed_char();
// The character most recently passed to push_typed_char (after translation).
uint8_t get_last_typed_char();
// Negative: nothing, null. The current capacity: empties the queue, null. Otherwise
// frees the old queue and makes a new empty one of that size (0: none); answers it.
uint8_t* set_typed_char_buffer(int32_t size);
int32_t get_typed_char_capacity();
int32_t get_typed_char_count();

// Users of the shared queue: a reader takes a user (after making the queue for 10
// characters when there is none) and gives it back with release_key_queue; the last
// user's release frees the queue.
void take_key_queue();
void release_key_queue();
int16_t get_key_queue_users();

// Made around input handling: ensures the queue exists while it lives. One static
// instance lives for the whole run, so the queue of 10 characters always exists.
class KEYBOARD_HANDLER
{
  public:
    KEYBOARD_HANDLER();
    ~KEYBOARD_HANDLER();
    KEYBOARD_HANDLER(const KEYBOARD_HANDLER&) = delete;
    KEYBOARD_HANDLER& operator=(const KEYBOARD_HANDLER&) = delete;
};

// True while the key is held: false without a window or while the window does not
// have the X input focus. On the headless screen the held keys are the ones set with
// set_key_held.
bool is_key_down(int32_t key_code);
// Headless back end (and tests): marks the PC key code held or released in the
// key-state map. The platform step leaves the map alone while no display is open.
void set_key_held(int32_t key_code, bool held);
// The key-state map: bit (k mod 8) of byte k / 8 set while PC key code k is held.
const uint8_t* get_key_state_map();
// Refreshes the map from the server (called by the platform step).
void read_key_state_map();
// Replaces the map from a server key map (32 bytes by server key code), translating
// each held key into its PC code.
void set_key_state_from_server_map(const char server_map[32]);
// Whether the window has the X input focus (kept from focus events).
void set_keyboard_focus(bool focused);
bool has_keyboard_focus();

// The name of the key's first key symbol, lower-case or upper-case, in one static
// buffer ("" when it has none); and its first character (0 when none).
const char* get_key_name(int32_t key_code, bool upper);
char get_key_name_initial(int32_t key_code, bool upper);

// Line editing from the typed-character queue; answers 1 when the callback refused,
// 2 when a line feed ended the line, 3 with nothing queued and no wait, 4 after one
// character without wait. The callback gets (0 idle / 1 changed or confirmed, buffer,
// user data) and answers whether to go on.
typedef bool (*TEXT_LINE_CALLBACK)(int32_t reason, uint8_t* buffer, intptr_t user_data);
int32_t read_text_line(bool wait, int16_t* position, uint8_t* buffer, int32_t length, TEXT_LINE_CALLBACK callback,
                       intptr_t user_data);
// Called by the text-entry widget on taking the focus and on Return; nothing to do
// on this platform.
void start_text_input();
void finish_text_input();

// Key-code translation between the server and the PC numbers. Built from the
// display's keyboard mapping when the display opens (and again when the mapping
// changes); without it server codes pass unchanged.
void build_key_code_translation(Display* display);
int32_t translate_server_key_code(uint32_t server_key_code);
// The PC code of a key symbol (0 when the symbol has no PC key).
int32_t get_pc_key_code_for_keysym(unsigned long keysym);
// The server code of a PC key code (0 when no server key gives it).
uint32_t get_server_key_code(int32_t pc_key_code);

// Tests: empty queue of capacity 10 with one user (the static instance), no last key,
// key map cleared, no focus, identity translation.
void reset_keyboard_state();
