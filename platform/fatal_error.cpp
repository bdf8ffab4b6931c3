#include "platform/fatal_error.h"

#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fatal_error_impl
{
// The rows with a hint that only says "there is more"; only the presence of a hint
// changes the box, so these carry no text of their own.
constexpr const char* more_info = "";
constexpr const char* memory_hint =
    "Dynamic memory failed to allocate, this is normally due to a lack of free system memory";
constexpr const char* command_line_hint = "Check command line options specified";

constexpr PLATFORM_MESSAGE_ROW warning_table[] = {
    {0x00, true, "DEBUG MESSAGE:", nullptr},
    {0x01, true, "Unable to create debug file", nullptr},
    {0x02, true, "Unable to open debug file", nullptr},
    {0x03, true, "Sound layer was unable to start", nullptr},
    {0x10, false, "Too many colour for a 256 Palette",
     "There were more that 256 colours when tring to save an image, all unsaved colours have been defaulted to "
     "palette entry 0"},
    {0x20, false, "Scrollbar dimentions are invalid", nullptr},
    {0x21, false, "Slider bar width is invalid", nullptr},
    {-1, false, nullptr, nullptr},
};

constexpr PLATFORM_MESSAGE_ROW error_table[] = {
    // platform core
    {0x00, false, "Main window pointer invalid", "Unable to create main window"},
    {0x01, false, "Unable to open screen mode", nullptr},
    {0x02, false, "OpenGraphics() not called", "A graphics routine was called before the graphics were opened"},
    {0x03, false, "COLOUR_INVISIBLE was passed as an invalid argument", more_info},
    {0x04, false, "No MicroSoft mouse driver installed", more_info},
    {0x05, false, "Two mouse handlers declared", more_info},
    {0x06, false, "Three joystick handlers declared", more_info},
    {0x07, false, "Two keyboard handlers declared", more_info},
    {0x08, false, "Unable to allocate keyboard buffer", nullptr},
    {0x09, true, "Unable to open keyboard configuration file", more_info},
    {0x0A, false, "Receive buffer ssize supplied to TCPIP::TCPIP() was invalid", nullptr},
    {0x0B, false, "Unable to allocate dynamic memory for TCP/IP layer", memory_hint},
    {0x0C, false, "Path type constant passed to function FOLDER::set() was invalid", nullptr},
    {0x0D, false, "Platform OS ID read from disk in function FOLDER::get_from_data_device() was invalid", nullptr},
    {0x0E, false, "Attempted to read data from a file that was opened for writing", nullptr},
    {0x0F, false, "Attempted to write to a file that was opened for reading", nullptr},
    {0x10, false, "Unable to create swap image", "XCreateImage() failed to allocate image for swap_screens() function"},
    {0x11, false, "Unable to allocate dynamic memory for colour mapping array", memory_hint},
    {0x12, false, "The desktop colour depth is not supported",
     "The current destop or display is in an unsupported colour mode, change the number of colours and try again"},
    {0x13, true, "Unable to open the window",
     "Check that your graphics card supports the requested mode and if you have changed your disply setting return "
     "them back to defaults"},
    {0x14, false, "Two sound handlers declared",
     "There is only support for one sound device, but application has asked for two"},
    {0x15, false, "Unable to allocate dynamic memory for data file cache", memory_hint},
    // images, fonts, PCX files, sprites, starfield
    {0x20, false, "Unable to allocate dynamic memory for image", memory_hint},
    {0x21, false, "Unable to startup the font system", nullptr},
    {0x22, false, "Unable to load font from disk",
     "The font file was either not found or was corrupt, check all required font files are present and that they "
     "contain valid information"},
    {0x23, false, "Unable to allocate dynamic memory for font", memory_hint},
    {0x24, false, "Unable to set the font pixel size", nullptr},
    {0x25, false, "Unable to render font glyph", nullptr},
    {0x26, true, "Unable to open PCX image file", more_info},
    {0x27, true, "Unable to read PCX header from file", more_info},
    {0x28, false, "Invalid number of sprite images specified", nullptr},
    {0x29, false, "Unable to allocate memory for sprite image", nullptr},
    {0x2A, true, "No PCX palatte found in file", nullptr},
    {0x30, false, "Invalid number of stars specified for starfeild", nullptr},
    {0x31, false, "Invalid starfield dimentions specifed", nullptr},
    {0x32, false, "Unable to allocate memory for starfield", nullptr},
    // command line
    {0x40, true, "Invalid argument format for command line option:", command_line_hint},
    {0x41, true, "No argument for command line option:", command_line_hint},
    {0x42, true, "Unrecognised command line option:", command_line_hint},
    // web client and server sockets
    {0x50, false, "Unable to allocate dynamic memory for http", memory_hint},
    {0x51, false, "Unable to open sockets", "Unable to open the listen sockets to allow incoming TCP/IP connections"},
    // interface toolkit
    {0x60, false, "Screen object has invalid size", "Either the width or height of this screen object was less than zero"},
    {0x61, false, "Unable to allocate memory for button title", nullptr},
    {0x62, false, "Invalid button size or title", nullptr},
    {0x63, false, "Unable to allocate memory for dialog title", nullptr},
    {0x64, false, "Invalid dialog size or title", nullptr},
    {0x65, false, "Unable to allocate memory for script title", nullptr},
    {0x66, false, "Unable to allocate memory for about box close button", nullptr},
    {0x67, false, "Unable to allocate memory for about box scripts", nullptr},
    {0x68, false, "Unable to allocate memory for keypad data members", nullptr},
    {0x69, false, "Invalid area count supplied to page manager",
     "There must be at least one area supplied to the page manager"},
    {0x6A, false, "Two page managers declared", more_info},
    {0x6B, false, "Unable to allocate memory for page manager areas", nullptr},
    {0x6C, false, "Two page tool managers declared", more_info},
    {0x70, false, "Srollbar slew values are invalid", nullptr},
    {0x71, false, "Scrollbar is not on the drawable screen", nullptr},
    {0x72, false, "The scrollbar slew variable pointer is invalid", nullptr},
    {0x73, false, "Scrollbar slew variable is of the wrong type", more_info},
    {0x74, false, "Invalid scrollbar type", nullptr},
    {0x80, false, "Invalid dimensions passed to edit box constructor", nullptr},
    {0x81, false, "Unable to allocate memory for edit box buffer", nullptr},
    {0x90, false, "Unable to allocate memory for text window screen buffer", nullptr},
    {0x91, false, "Unable to allocate memory for text window data buffer", memory_hint},
    {0x100, false, "Invalid number of rows passed to list box", nullptr},
    {0x101, false, "List box start selection not found in list", nullptr},
    {0x110, false, "Invalid dimensions passed to progress bar constructor", nullptr},
    {0x111, false, "Unable to allocate memory for progress bar title", nullptr},
    {-1, false, nullptr, nullptr},
};

constexpr const char* gmessage_path = "/usr/X11R6/bin/gmessage";
constexpr const char* fatal_reason = "Application was unable to continue";

FATAL_ERROR_HOOKS g_hooks;
bool g_debug_file_started = false;
bool g_exiting = false;

const PLATFORM_MESSAGE_ROW* find_row(const PLATFORM_MESSAGE_ROW* table, int32_t code)
{
    for (; table->code != -1; ++table)
        if (table->code == code)
            return table;
    return nullptr;
}

// "PREFIX: %04X:\n%s " and the detail where the row takes one, cut at 1023 characters.
std::string compose_row_text(const char* prefix, const PLATFORM_MESSAGE_ROW& row, const char* detail)
{
    char text[1024];
    int n = std::snprintf(text, sizeof text, "%s: %04" PRIX32 ":\n%s ", prefix, static_cast<uint32_t>(row.code),
                          row.message);
    if (row.append_detail && detail != nullptr && n >= 0 && n < static_cast<int>(sizeof text))
        std::snprintf(text + n, sizeof text - n, "%s", detail);
    return text;
}

std::string vformat_message(const char* format, va_list args)
{
    char text[4096];
    std::vsnprintf(text, sizeof text, format, args);
    return text;
}

// Runs the tool with the argument vector and waits for it. Its output is discarded.
// The exit status, or 127 when it could not be started at all, or -1 when it did not
// end normally.
int run_message_tool(const char* program, bool search_path, char* const argv[])
{
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return 127;
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = search_path ? posix_spawnp(&pid, program, &actions, nullptr, argv, environ)
                         : posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return 127;
    int status = 0;
    for (;;)
    {
        if (waitpid(pid, &status, 0) == pid)
            break;
        if (errno == EINTR)
            continue;
        // Nothing to wait for (SIGCHLD ignored by the program): the tool ran.
        return 2;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return -1;
}

bool is_readable_file(const char* path)
{
    std::FILE* f = std::fopen(path, "r");
    if (f == nullptr)
        return false;
    std::fclose(f);
    return true;
}
} // namespace fatal_error_impl

FATAL_ERROR_HOOKS& fatal_error_hooks() { return fatal_error_impl::g_hooks; }

void reset_fatal_error_hooks() { fatal_error_impl::g_hooks = FATAL_ERROR_HOOKS(); }

void reset_debug_file_state() { fatal_error_impl::g_debug_file_started = false; }

const PLATFORM_MESSAGE_ROW* get_platform_error_table() { return fatal_error_impl::error_table; }

const PLATFORM_MESSAGE_ROW* get_platform_warning_table() { return fatal_error_impl::warning_table; }

void report_fatal_error(int32_t code, const char* detail)
{
    const PLATFORM_MESSAGE_ROW* row = fatal_error_impl::find_row(fatal_error_impl::error_table, code);
    if (row == nullptr)
    {
        show_message_box("Error", "ERROR: Undefined error encountered", nullptr);
        emergency_exit(fatal_error_impl::fatal_reason);
    }
    std::string text = fatal_error_impl::compose_row_text("ERROR", *row, detail);
    show_message_box("Error", text.c_str(), row->hint);
    emergency_exit(fatal_error_impl::fatal_reason);
}

void report_warning(int32_t code, const char* detail)
{
    const PLATFORM_MESSAGE_ROW* row = fatal_error_impl::find_row(fatal_error_impl::warning_table, code);
    if (row == nullptr)
    {
        show_message_box("Warning", "WARNING: Undefined warning encountered", nullptr);
        return;
    }
    std::string text = fatal_error_impl::compose_row_text("WARNING", *row, detail);
    show_message_box("Warning", text.c_str(), row->hint);
}

void fatal_error(const char* format, ...)
{
    if (format == nullptr)
        return;
    va_list args;
    va_start(args, format);
    std::string text = fatal_error_impl::vformat_message(format, args);
    va_end(args);
    emergency_exit(text.c_str());
}

void show_error_printf(const char* format, ...)
{
    if (format == nullptr)
        return;
    va_list args;
    va_start(args, format);
    std::string text = fatal_error_impl::vformat_message(format, args);
    va_end(args);
    show_message_box("Error", text.c_str(), nullptr);
}

void show_message_box(const char* title, const char* message, const char* hint)
{
    if (message == nullptr)
        return;
    if (hint == nullptr)
    {
        show_system_message_box(title, message);
        return;
    }
    std::string text = std::string(message) + "\n\nDo you require more information?";
    show_system_message_box(title, text.c_str());
}

void show_system_message_box(const char* title, const char* message)
{
    if (title == nullptr || message == nullptr)
        return;
    FATAL_ERROR_HOOKS& hooks = fatal_error_impl::g_hooks;
    if (hooks.show_message != nullptr)
    {
        hooks.show_message(title, message);
        return;
    }
    // Runs nobody watches (the tests, scripts/run on its own virtual screen) would wait
    // for ever on a box: they say so in KWEL_NONINTERACTIVE and get the text on stderr.
    if (const char* quiet = std::getenv("KWEL_NONINTERACTIVE"); quiet != nullptr && *quiet != '\0')
    {
        std::fprintf(stderr, "%s: %s\n", title, message);
        std::fflush(stderr);
        return;
    }

    const bool use_gmessage = fatal_error_impl::is_readable_file(fatal_error_impl::gmessage_path);
    if (hooks.release_input_grabs != nullptr)
        hooks.release_input_grabs();

    // One argument, never a shell: quotes and dollar signs are shown as they are. A
    // leading '-' would be taken by the X toolkit for an option.
    std::string text = std::string(title) + ":\n\n" + message;
    if (!text.empty() && text[0] == '-')
        text.insert(0, " ");
    char center[] = "-center";
    char buttons_option[] = "-buttons";
    char buttons[] = "OK:2";
    int status = 0;
    if (use_gmessage)
    {
        char name[] = "gmessage";
        char* argv[] = {name, center, buttons_option, buttons, text.data(), nullptr};
        status = fatal_error_impl::run_message_tool(fatal_error_impl::gmessage_path, false, argv);
    }
    else
    {
        char name[] = "xmessage";
        char* argv[] = {name, buttons_option, buttons, text.data(), nullptr};
        status = fatal_error_impl::run_message_tool("xmessage", true, argv);
    }
    // 1: the tool could not show itself (no display); 127: no tool; -1: it died.
    if (status == 1 || status == 127 || status == -1)
        show_console_message_box(title, message);
}

void show_console_message_box(const char* title, const char* message)
{
    if (title == nullptr || message == nullptr)
        return;
    std::printf("\n*\n*\t%s\n*\n*\t%s\n*\n*  Press Return\n*\n", title, message);
    std::fflush(nullptr);
    // Only a person at a terminal can press Return; a pipe, a file or a closed input
    // must never hold the program (least of all on its way out).
    if (isatty(STDIN_FILENO))
        std::getchar();
}

void emergency_exit(const char* reason)
{
    // A step that fails fatally itself must not run the steps again.
    if (!fatal_error_impl::g_exiting)
    {
        fatal_error_impl::g_exiting = true;
        const FATAL_ERROR_HOOKS hooks = fatal_error_impl::g_hooks;
        if (hooks.close_window != nullptr)
            hooks.close_window();
        if (hooks.stop_sound_mixer != nullptr)
            hooks.stop_sound_mixer();
        if (hooks.close_display != nullptr)
            hooks.close_display();
        if (hooks.close_joysticks != nullptr)
            hooks.close_joysticks();
    }
    if (reason != nullptr)
        std::printf("\nError, unable to continue...\n\n%s\n\n", reason);
    std::fflush(nullptr);
    // No destructors or exit handlers: the state they would tidy is what failed.
    std::_Exit(-1);
}

void print_to_console(const char* text)
{
    if (text != nullptr)
        std::fputs(text, stdout);
    std::fflush(nullptr);
}

void debug_print(const char* source_path, int32_t line, const char* text)
{
    if (source_path != nullptr)
    {
        char prefix[1100];
        std::snprintf(prefix, sizeof prefix, "Debug - File: %s Line %" PRId32 ": = ", source_path, line);
        print_to_console(prefix);
    }
    print_to_console(text);
    print_to_console("\n");
}

void debug_file_printf(const char* source_path, int32_t line, const char* text, const char* file_name)
{
    std::FILE* f = nullptr;
    if (file_name == nullptr && !fatal_error_impl::g_debug_file_started)
    {
        f = std::fopen("debug.txt", "w");
        if (f == nullptr)
        {
            report_warning(0x01, "debug.txt");
            return;
        }
        fatal_error_impl::g_debug_file_started = true;
    }
    else
    {
        const char* name = file_name != nullptr ? file_name : "debug.txt";
        f = std::fopen(name, "a");
        if (f == nullptr)
        {
            report_warning(0x02, name);
            return;
        }
    }
    if (text == nullptr)
        text = "";
    if (source_path != nullptr)
        std::fprintf(f, "Debug - File: %s Line %" PRId32 ": = %s\n", source_path, line, text);
    else
        std::fprintf(f, "%s\n", text);
    std::fclose(f);
}
