#pragma once
// The pointer half of the input state: position, buttons, wheel, the time of the last
// input and the pointer's shape.
#include <cstdint>
#include <ctime>

// Buttons: 1 left, 2 right, 3 middle; bit (button - 1) of the button bits.
enum MOUSE_BUTTON : int16_t
{
    MOUSE_BUTTON_LEFT = 1,
    MOUSE_BUTTON_RIGHT = 2,
    MOUSE_BUTTON_MIDDLE = 3,
};

// Pointer position in screen pixels; (-1, -1) while outside the screen area.
int16_t get_mouse_x();
int16_t get_mouse_y();
// Records the position and the time of the last input.
void set_mouse_position(int16_t x, int16_t y);
// The pointer left the screen area: (-1, -1) and every button released (no time).
void set_mouse_outside();

int32_t get_mouse_buttons();
bool is_mouse_button_down(int16_t button);
// Records the time of the last input; buttons 1 to 32 set or clear their bit.
void set_mouse_button_state(int16_t button, bool pressed);
void clear_mouse_buttons();
// Counts every time button 1..32 went from up to down; widgets that keep an edge memory
// of a button tell by it whether a press they see is the one they remember.
uint32_t get_mouse_press_count(int16_t button);
// Sets the button bits after a look with a button held off: no press is counted, the
// button never really went up.
void restore_mouse_buttons(int32_t bits);

// Plus one per notch up, minus one per notch down; readers reset it after use.
int32_t get_mouse_wheel();
void add_mouse_wheel(int32_t notches);
void reset_mouse_wheel();

// Calendar seconds of the last pointer move, button change, wheel notch or warp.
time_t get_last_mouse_input_time();
void touch_last_mouse_input_time();

int16_t get_mouse_button_count();  // 3

// Made by input-reading functions; the first fixes the button count.
class MOUSE_HANDLER
{
  public:
    MOUSE_HANDLER();
    ~MOUSE_HANDLER() = default;
};
int16_t get_known_mouse_button_count();  // 0 until the first MOUSE_HANDLER

// Pointer shapes: 0 default, 1 hand (link), 2 hand (press), 3 sizing, 4 move,
// 5 text, 6 busy; 255 frees every shape made.
bool set_mouse_cursor(uint8_t kind, bool remember_only);
uint8_t get_mouse_cursor_kind();
bool show_mouse_pointer(bool show);
bool is_mouse_pointer_hidden();
// The interface layer's own bookkeeping of visibility and of the kind it asked for.
void hide_pointer();
void show_pointer();
bool is_pointer_visible();
extern uint8_t requested_pointer_kind;  // 255 until the interface asks for a shape
// Moves the pointer inside the window and records it as the position.
void warp_mouse_pointer(int16_t x, int16_t y);

// Tests: pointer outside, no buttons, wheel 0, shapes freed, visible, kind 255.
void reset_mouse_state();
