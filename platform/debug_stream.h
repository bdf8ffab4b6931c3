#pragma once
// Named trace channels. Code writes to a stream unconditionally; whether a message goes
// anywhere (standard output, a message box, a file in $USERPREFS/debug) is decided per
// stream by its settings file "<name>_release.cfg" in $USERPREFS/debug, read when the
// stream is created, and can be changed at run time by the debug-tools dialog, which
// lists the registered streams. Without a settings file a stream writes nothing.
//
// The streams "FTP Trace" and "Email Trace" carry protocol dialogues; the arguments of
// USER, PASS and AUTH commands (and the credential lines that follow an AUTH) are
// masked before anything is written.
//
// Main thread only.
#include <cstdint>

// The last-status record and its texts travel with the streams that report them.
#include "platform/platform_status.h"

class TEXT_FILE;

// Output and option bits of DEBUG_STREAM::flags.
enum DEBUG_STREAM_FLAG : uint16_t
{
    DEBUG_TO_CONSOLE = 0x0001,      // "write_to_console"
    DEBUG_TO_POPUP = 0x0002,        // "write_to_popup_dialog"
    DEBUG_TO_FILE = 0x0004,         // "write_to_file"
    DEBUG_TRUNCATE_FIRST = 0x0008,  // "truncate_file_on_first_write"
    DEBUG_KEEP_FILE_OPEN = 0x0010,  // "keep_file_open"
    DEBUG_FILE_HEADER = 0x0020,     // "write_file_header"
    DEBUG_STREAM_NAME = 0x0040,     // "write_stream_name"
    DEBUG_CODE_LOCATION = 0x0080,   // "write_code_location"
    DEBUG_BREAKPOINT = 0x0100,      // "trigger_breakpoint" (only under a debugger)
    DEBUG_ROLLING_BACKUP = 0x0200,  // "file_rolling_backup"
    DEBUG_SAVE_ON_DESTROY = 0x0400, // save the settings when the stream goes
    DEBUG_TIME_STAMP = 0x0800,      // each message begins with the time
};

class DEBUG_STREAM
{
  public:
    // Not registered, no name; init() makes it a stream.
    DEBUG_STREAM();
    // The same as init(name, flags, load_settings).
    DEBUG_STREAM(const char* name, uint16_t flags, bool load_settings);
    // Saves the settings when DEBUG_SAVE_ON_DESTROY is set, leaves the registry and
    // closes the file.
    ~DEBUG_STREAM();
    DEBUG_STREAM(const DEBUG_STREAM&) = delete;
    DEBUG_STREAM& operator=(const DEBUG_STREAM&) = delete;

    // Registers the stream (once) and sets name ("Debug Stream %p" for null), flags,
    // file name "<name>.txt" and rolling limit 100; with load_settings the settings
    // file then decides the flags.
    void init(const char* name, uint16_t flags, bool load_settings);
    // Composes one message ("<name>: ", time, "(file,line) " as the flags ask, then the
    // message, 2047 characters at most) and writes it to every output switched on.
    void write(const char* source_file, int32_t line, const char* message, bool newline);
    // Formats up to 2047 characters and writes them without location or newline.
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // write() with newline, only when any flag is set.
    void write_if_enabled(const char* source_file, int32_t line, const char* message);
    // Any output or option switched on.
    bool is_enabled() const { return flags != 0; }

    // Reads the settings file (see the class comment); false when there is none.
    bool load_settings();
    // Writes every settings key, creating $USERPREFS/debug when missing.
    bool save_settings();

    const char* get_name() const { return name; }

    // --- state ---
    char name[256] = {};
    char file_name[256] = {};
    uint16_t flags = 0;
    bool first_write = true;
    TEXT_FILE* file = nullptr;
    int16_t count = 0;
    int16_t rolling_limit = 100;

  private:
    void write_to_file(const char* text, bool newline);
    void close_file();

    bool registered = false;
    // Credential lines still to mask after an AUTH command (protocol streams only).
    int8_t credential_lines = 0;
};

// The registered stream of that name, or null.
DEBUG_STREAM* find_debug_stream_name(const char* name);
// The live streams in creation order (for the debug-tools dialog).
int16_t get_debug_stream_count();
DEBUG_STREAM* get_debug_stream(int16_t index);

// Whether the process status text (/proc/self/status) names a tracer: a TracerPid
// line with a number other than 0.
bool status_names_tracer(const char* status_text);
// A debugger is attached to this process now.
bool is_debugger_attached();

// The platform's own streams, "KWEL Platform" (failures of the platform's services)
// and "KWEL Modules", created with their settings on first use.
DEBUG_STREAM& get_platform_debug_stream();
DEBUG_STREAM& get_modules_debug_stream();
