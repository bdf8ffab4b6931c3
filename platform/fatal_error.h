#pragma once
// Numbered fatal errors and warnings, the system message box that works with or
// without the interface, the emergency exit, and the small console and debug-file
// writers.
//
// The message box is an external X message tool (gmessage, else xmessage) run with an
// argument vector; when neither can show it, the text goes to the console. The window,
// the sound mixer, the display and the joysticks live above this file, so their
// owners register the steps the fatal path needs in fatal_error_hooks().
#include <cstdint>

// One row of the warning table and of the error table.
struct PLATFORM_MESSAGE_ROW
{
    int32_t code;         // -1 in the row that ends the table
    bool append_detail;   // the caller's detail text follows the message
    const char* message;
    const char* hint;     // only its presence counts: the box then asks for more information
};

// Steps owned by higher parts of the platform. Every pointer may stay null (nothing
// to do); owners set theirs when they start and clear them when they stop.
struct FATAL_ERROR_HOOKS
{
    // Emergency exit, in this order: close every window (close_window(-1), which also
    // restores the desktop video mode), stop the sound mixer thread, close the display
    // when it is open (and record it closed), close the open joystick devices.
    void (*close_window)() = nullptr;
    void (*stop_sound_mixer)() = nullptr;
    void (*close_display)() = nullptr;
    void (*close_joysticks)() = nullptr;
    // Called before the message tool starts. In a switched full-screen mode the window
    // owner releases the pointer and keyboard grabs and polls once, so the tool's
    // window can take input; otherwise it does nothing.
    void (*release_input_grabs)() = nullptr;
    // When set, shows every system message box instead of the external tool and the
    // console (the headless back end answers from its script; tests record). Must
    // return without waiting on a person.
    void (*show_message)(const char* title, const char* message) = nullptr;
};

// The registered steps (all null until their owners set them).
FATAL_ERROR_HOOKS& fatal_error_hooks();
// Back to all null.
void reset_fatal_error_hooks();
// Forgets that debug.txt was started this run, so the next debug_file_printf without
// a file name creates it empty again.
void reset_debug_file_state();

// The tables, each ended by a row with code -1.
const PLATFORM_MESSAGE_ROW* get_platform_error_table();
const PLATFORM_MESSAGE_ROW* get_platform_warning_table();

// Shows the error's box ("ERROR: %04X:\n%s " plus the detail where the row takes one)
// and ends the process through emergency_exit. detail may be null.
[[noreturn]] void report_fatal_error(int32_t code, const char* detail);
// Shows the warning's box ("WARNING: %04X:\n%s " ...) and returns when it is closed.
void report_warning(int32_t code, const char* detail);
// A formatted message (at most 4095 characters) on the console, then the emergency
// exit. With a null format it returns at once.
void fatal_error(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A formatted "Error" box; the program goes on. With a null format nothing happens.
void show_error_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A box with an OK button; a hint adds "\n\nDo you require more information?".
void show_message_box(const char* title, const char* message, const char* hint);
// The external message tool, else the console. With a null title or message nothing
// happens; otherwise returns when the box is closed. With KWEL_NONINTERACTIVE set (not
// empty) the text goes to standard error and the call returns at once.
void show_system_message_box(const char* title, const char* message);
// The console form of the box: the lines between "*", then one character of standard
// input when it is a terminal (without one it returns at once).
void show_console_message_box(const char* title, const char* message);
// Takes the window, the mixer, the display and the joysticks down, prints the reason
// (when given) on standard output and ends the process with status -1. Nothing is saved.
[[noreturn]] void emergency_exit(const char* reason);

// Writes the text to standard output and flushes every output stream.
void print_to_console(const char* text);
// A console debug line, with "Debug - File: %s Line %ld: = " in front when a source
// path is given.
void debug_print(const char* source_path, int32_t line, const char* text);
// A debug line into "debug.txt" in the working folder (emptied by the first call of
// the run) or into the named file (appended).
void debug_file_printf(const char* source_path, int32_t line, const char* text, const char* file_name);
