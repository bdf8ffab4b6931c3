#pragma once
// Copy and paste through the X11 CLIPBOARD selection. The program keeps its own copy
// of the last text it copied and owns the selection while that copy exists. Text
// travels as plain bytes both ways.
#include <cstdint>

typedef union _XEvent XEvent;
typedef struct _XDisplay Display;

// Replaces the own copy (null drops it without giving up the selection) and, with a
// text, claims CLIPBOARD for the window.
void set_clipboard_text(const char* text);
// At most size - 1 bytes and a terminating zero; the own copy when there is one,
// else the selection owner's answer; false when no text could be had.
bool get_clipboard_text(uint8_t* buffer, uint32_t size);
bool has_clipboard_text();

// Interns the selection atoms; called when the display opens.
void intern_clipboard_atoms(Display* display);
// Selection clear and selection request events, from the X event handling.
void handle_selection_clear(XEvent* event);
void handle_selection_request(XEvent* event);

// Frees the own copy (shutdown).
void free_clipboard_text();
// Tests: the own copy, or null.
const char* get_own_clipboard_copy();
