#include "platform/debug_stream.h"

#include "code/config_file.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/http_date.h"
#include "platform/text_file.h"

#include <cctype>
#include <csignal>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <strings.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace debug_stream_impl
{
struct FLAG_KEY
{
    const char* key;
    uint16_t bit;
    bool read_at_creation;
};

// In the order the settings file is written.
constexpr FLAG_KEY flag_keys[] = {
    {"write_to_console", DEBUG_TO_CONSOLE, true},
    {"write_to_popup_dialog", DEBUG_TO_POPUP, true},
    {"write_to_file", DEBUG_TO_FILE, true},
    {"truncate_file_on_first_write", DEBUG_TRUNCATE_FIRST, true},
    {"keep_file_open", DEBUG_KEEP_FILE_OPEN, true},
    {"write_file_header", DEBUG_FILE_HEADER, true},
    {"write_stream_name", DEBUG_STREAM_NAME, true},
    {"write_code_location", DEBUG_CODE_LOCATION, true},
    {"trigger_breakpoint", DEBUG_BREAKPOINT, false},
    {"file_rolling_backup", DEBUG_ROLLING_BACKUP, true},
};
// The bits a settings file can switch on.
constexpr uint16_t SETTINGS_BITS = 0x03FF;

// The registry: plain data, so it is usable by streams built before any constructor of
// this file has run.
DEBUG_STREAM** g_streams = nullptr;
int16_t g_stream_count = 0;
int16_t g_stream_capacity = 0;

void register_stream(DEBUG_STREAM* stream)
{
    if (g_stream_count == g_stream_capacity)
    {
        int16_t capacity = static_cast<int16_t>(g_stream_capacity + 16);
        void* grown = std::realloc(g_streams, sizeof(DEBUG_STREAM*) * static_cast<size_t>(capacity));
        if (grown == nullptr)
            return;
        g_streams = static_cast<DEBUG_STREAM**>(grown);
        g_stream_capacity = capacity;
    }
    g_streams[g_stream_count++] = stream;
}

void unregister_stream(DEBUG_STREAM* stream)
{
    for (int16_t i = 0; i < g_stream_count; ++i)
        if (g_streams[i] == stream)
        {
            std::memmove(g_streams + i, g_streams + i + 1,
                         sizeof(DEBUG_STREAM*) * static_cast<size_t>(g_stream_count - i - 1));
            --g_stream_count;
            break;
        }
    if (g_stream_count == 0)
    {
        std::free(g_streams);
        g_streams = nullptr;
        g_stream_capacity = 0;
    }
}

// The folder of the settings and output files; created when asked.
bool open_debug_folder(FOLDER& folder, bool create)
{
    if (create)
        return folder.set_from_path("$USERPREFS/debug", true, nullptr, true);
    return folder.set_from_path("$USERPREFS/debug");
}

// A file name from the settings must stay inside the debug folder.
bool is_plain_file_name(const char* name)
{
    return name[0] != '\0' && std::strchr(name, '/') == nullptr && std::strcmp(name, ".") != 0 &&
           std::strcmp(name, "..") != 0;
}

// "<name>.txt". A name too long for the buffer is shortened, never the extension, so
// the file keeps its kind; the cut falls on a character boundary of the UTF-8 name.
void set_default_file_name(char* file_name, size_t size, const char* name)
{
    constexpr char extension[] = ".txt";
    if (size < sizeof extension)
    {
        if (size > 0)
            file_name[0] = '\0';
        return;
    }
    size_t stem = std::strlen(name);
    const size_t room = size - sizeof extension;
    if (stem > room)
    {
        stem = room;
        while (stem > 0 && (static_cast<unsigned char>(name[stem]) & 0xC0u) == 0x80u)
            --stem;
    }
    std::memcpy(file_name, name, stem);
    std::memcpy(file_name + stem, extension, sizeof extension);
    for (char* c = file_name; *c; ++c)
        if (*c == '/')
            *c = '_';
}

// --- credential masking of the protocol streams ---

bool is_protocol_stream(const char* name)
{
    return std::strcmp(name, "FTP Trace") == 0 || std::strcmp(name, "Email Trace") == 0;
}

bool is_command_boundary(const std::string& text, size_t position)
{
    if (position == 0)
        return true;
    char before = text[position - 1];
    return before == ' ' || before == '\t' || before == '>' || before == '=' || before == ':' ||
           before == '\n' || before == '\r';
}

// Leading "> " or "= " style markers that the protocol code puts before a line.
size_t skip_line_marker(const std::string& line)
{
    size_t i = 0;
    while (i < line.size() &&
           (line[i] == '>' || line[i] == '<' || line[i] == '=' || line[i] == ' ' || line[i] == '\t'))
        ++i;
    return i;
}

bool is_base64_token(const std::string& line, size_t from, size_t to)
{
    if (from >= to)
        return false;
    for (size_t i = from; i < to; ++i)
    {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (!std::isalnum(c) && c != '+' && c != '/' && c != '=')
            return false;
    }
    return true;
}

// Masks one line (without its line end). After an AUTH command the client answers the
// server's challenges with bare credential lines; those are masked too.
std::string mask_line(const std::string& line, int8_t& credential_lines)
{
    static constexpr const char* commands[] = {"USER ", "PASS ", "AUTH "};
    for (size_t p = 0; p + 5 <= line.size(); ++p)
    {
        if (!is_command_boundary(line, p))
            continue;
        for (const char* command : commands)
        {
            if (strncasecmp(line.c_str() + p, command, 5) != 0)
                continue;
            if (strncasecmp(command, "AUTH", 4) == 0)
                credential_lines = 2;
            return line.substr(0, p + 5) + "****";
        }
    }
    if (credential_lines > 0)
    {
        size_t start = skip_line_marker(line);
        size_t end = line.size();
        if (is_base64_token(line, start, end))
        {
            --credential_lines;
            return line.substr(0, start) + "****";
        }
        bool reply = end - start >= 3 && std::isdigit(static_cast<unsigned char>(line[start])) &&
                     std::isdigit(static_cast<unsigned char>(line[start + 1])) &&
                     std::isdigit(static_cast<unsigned char>(line[start + 2]));
        // A challenge (3xx) keeps the exchange going; anything else ends it.
        if (!reply || line[start] != '3')
            credential_lines = 0;
    }
    return line;
}

std::string mask_credentials(const char* message, int8_t& credential_lines)
{
    std::string text(message);
    std::string out;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find_first_of("\r\n", start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty())
            out += mask_line(line, credential_lines);
        if (end == std::string::npos)
            break;
        size_t next = text.find_first_not_of("\r\n", end);
        out.append(text, end, (next == std::string::npos ? text.size() : next) - end);
        if (next == std::string::npos)
            break;
        start = next;
    }
    return out;
}

bool g_creating_platform_stream = false;
bool g_creating_modules_stream = false;
} // namespace debug_stream_impl

DEBUG_STREAM::DEBUG_STREAM() = default;

DEBUG_STREAM::DEBUG_STREAM(const char* stream_name, uint16_t stream_flags, bool load)
{
    init(stream_name, stream_flags, load);
}

DEBUG_STREAM::~DEBUG_STREAM()
{
    if (registered && (flags & DEBUG_SAVE_ON_DESTROY))
        save_settings();
    if (registered)
        debug_stream_impl::unregister_stream(this);
    registered = false;
    close_file();
}

void DEBUG_STREAM::init(const char* stream_name, uint16_t stream_flags, bool load)
{
    if (!registered)
    {
        debug_stream_impl::register_stream(this);
        registered = true;
    }
    if (stream_name != nullptr)
        std::snprintf(name, sizeof(name), "%s", stream_name);
    else
        std::snprintf(name, sizeof(name), "Debug Stream %p", static_cast<void*>(this));
    close_file();
    flags = stream_flags;
    debug_stream_impl::set_default_file_name(file_name, sizeof(file_name), name);
    rolling_limit = 100;
    count = 0;
    first_write = true;
    credential_lines = 0;
    if (load)
        load_settings();
}

bool DEBUG_STREAM::load_settings()
{
    using namespace debug_stream_impl;
    flags = 0;
    set_default_file_name(file_name, sizeof(file_name), name);
    FOLDER folder;
    if (!open_debug_folder(folder, false))
        return false;
    char settings_name[300];
    std::snprintf(settings_name, sizeof(settings_name), "%s_release.cfg", name);
    CONFIG_FILE settings;
    settings.init(settings_name, true);
    if (!settings.exists(folder))
        return false;

    char value[CONFIG_VALUE_LIMIT + 1];
    if (settings.get_value(folder, "filename", value) && is_plain_file_name(value))
        std::snprintf(file_name, sizeof(file_name), "%s", value);
    int32_t disabled = 0;
    if (settings.get_number(folder, "disabled", &disabled, false) && disabled != 0)
        return true;
    for (const FLAG_KEY& key : flag_keys)
    {
        int32_t on = 0;
        if (key.read_at_creation && settings.get_number(folder, key.key, &on, false) && on != 0)
            flags |= key.bit;
    }
    int32_t limit = 100;
    settings.get_number(folder, "file_rolling_limit", &limit, false);
    rolling_limit = static_cast<int16_t>(limit > 0 && limit <= INT16_MAX ? limit : 100);
    return true;
}

bool DEBUG_STREAM::save_settings()
{
    using namespace debug_stream_impl;
    FOLDER folder;
    if (!open_debug_folder(folder, true))
        return false;
    char settings_name[300];
    std::snprintf(settings_name, sizeof(settings_name), "%s_release.cfg", name);
    CONFIG_FILE settings;
    settings.init(settings_name, true);
    bool ok = settings.set_value(folder, "filename", file_name);
    ok = settings.set_number(folder, "disabled", (flags & SETTINGS_BITS) == 0 ? 1 : 0, false) && ok;
    for (const FLAG_KEY& key : flag_keys)
        ok = settings.set_number(folder, key.key, (flags & key.bit) ? 1 : 0, false) && ok;
    return settings.set_number(folder, "file_rolling_limit", rolling_limit, false) && ok;
}

void DEBUG_STREAM::close_file()
{
    close_text_file(file);
}

void DEBUG_STREAM::write(const char* source_file, int32_t line, const char* message, bool newline)
{
    using namespace debug_stream_impl;
    if (flags == 0)
        return;
    if (message == nullptr)
        message = "";
    std::string masked;
    if (is_protocol_stream(name))
    {
        masked = mask_credentials(message, credential_lines);
        message = masked.c_str();
    }

    char text[2048];
    size_t used = 0;
    size_t name_length = 0;
    auto add = [&](const char* format, auto... arguments)
    {
        if (used < sizeof(text) - 1)
        {
            int n = std::snprintf(text + used, sizeof(text) - used, format, arguments...);
            if (n > 0)
                used += static_cast<size_t>(n);
            if (used > sizeof(text) - 1)
                used = sizeof(text) - 1;
        }
    };
    text[0] = '\0';
    if (flags & DEBUG_STREAM_NAME)
    {
        add("<%s>: ", name);
        name_length = used;
    }
    if (flags & DEBUG_TIME_STAMP)
        add("%s ", format_http_date(std::time(nullptr)));
    if ((flags & DEBUG_CODE_LOCATION) && source_file != nullptr)
        add("(%s,%" PRId32 ") ", source_file, line);
    add("%s", message);

    if (flags & DEBUG_TO_CONSOLE)
    {
        std::fputs(text, stdout);
        if (newline)
            std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (flags & DEBUG_TO_FILE)
        write_to_file(text, newline);
    if (flags & DEBUG_TO_POPUP)
        show_system_message_box(name, text + name_length);
    // A trap without a debugger would end the program; the switch is for whoever
    // watches the process, so it stops only a program that a debugger holds.
    if ((flags & DEBUG_BREAKPOINT) && is_debugger_attached())
        std::raise(SIGTRAP);
}

void DEBUG_STREAM::write_to_file(const char* text, bool newline)
{
    FOLDER folder;
    if (!debug_stream_impl::open_debug_folder(folder, true))
        return;
    if ((flags & DEBUG_ROLLING_BACKUP) && count >= rolling_limit)
    {
        close_file();
        char backup[sizeof(file_name) + 8];
        std::snprintf(backup, sizeof(backup), "%s.bak", file_name);
        folder.delete_file(backup);
        folder.rename_file(file_name, folder, backup);
        count = 0;
    }
    if (file == nullptr)
    {
        int32_t mode = (first_write && (flags & DEBUG_TRUNCATE_FIRST)) ? 1 : 2;
        // Traces can hold user names, server names and folder texts: only the user reads
        // them. The file exists with its mode before a byte is written.
        const int fd = ::open(folder.get_path(file_name), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd != -1)
        {
            ::fchmod(fd, 0600);
            ::close(fd);
        }
        file = open_text_file(folder, file_name, mode, false);
        if (file == nullptr)
            return;
    }
    if (first_write && (flags & DEBUG_FILE_HEADER))
    {
        file->write_text("======================================\n");
        file->printf("> Debug stream: %s\n", name);
        file->printf("> Written: %s\n\n", format_http_date(std::time(nullptr)));
    }
    file->write_text(text);
    if (newline)
        file->write_text("\n");
    ++count;
    if (!(flags & DEBUG_KEEP_FILE_OPEN))
        close_file();
    else
        std::fflush(file->file);
    first_write = false;
}

void DEBUG_STREAM::printf(const char* format, ...)
{
    if (format == nullptr || flags == 0)
        return;
    char text[2048];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    write(nullptr, 0, text, false);
}

void DEBUG_STREAM::write_if_enabled(const char* source_file, int32_t line, const char* message)
{
    if (flags != 0)
        write(source_file, line, message, true);
}

bool status_names_tracer(const char* status_text)
{
    if (status_text == nullptr)
        return false;
    for (const char* line = status_text; line != nullptr && *line != '\0';)
    {
        if (std::strncmp(line, "TracerPid:", 10) == 0)
        {
            const char* p = line + 10;
            while (*p == ' ' || *p == '\t')
                ++p;
            char* end = nullptr;
            const long pid = std::strtol(p, &end, 10);
            return end != p && pid > 0;
        }
        line = std::strchr(line, '\n');
        if (line != nullptr)
            ++line;
    }
    return false;
}

bool is_debugger_attached()
{
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd == -1)
        return false;
    char text[4096];
    size_t used = 0;
    for (ssize_t n; used < sizeof(text) - 1 && (n = ::read(fd, text + used, sizeof(text) - 1 - used)) > 0;)
        used += static_cast<size_t>(n);
    ::close(fd);
    text[used] = '\0';
    return status_names_tracer(text);
}

DEBUG_STREAM* find_debug_stream_name(const char* name)
{
    using namespace debug_stream_impl;
    if (name == nullptr)
        return nullptr;
    for (int16_t i = 0; i < g_stream_count; ++i)
        if (std::strcmp(g_streams[i]->name, name) == 0)
            return g_streams[i];
    return nullptr;
}

int16_t get_debug_stream_count()
{
    return debug_stream_impl::g_stream_count;
}

DEBUG_STREAM* get_debug_stream(int16_t index)
{
    using namespace debug_stream_impl;
    return index >= 0 && index < g_stream_count ? g_streams[index] : nullptr;
}

// Made on first use rather than before main: loading the settings resolves folders,
// whose own state must exist first. A failure reported while the stream is still
// loading its settings finds it switched off.
DEBUG_STREAM& get_platform_debug_stream()
{
    using namespace debug_stream_impl;
    static DEBUG_STREAM stream;
    static bool made = false;
    if (!made && !g_creating_platform_stream)
    {
        g_creating_platform_stream = true;
        stream.init("KWEL Platform", 0, true);
        g_creating_platform_stream = false;
        made = true;
    }
    return stream;
}

DEBUG_STREAM& get_modules_debug_stream()
{
    using namespace debug_stream_impl;
    static DEBUG_STREAM stream;
    static bool made = false;
    if (!made && !g_creating_modules_stream)
    {
        g_creating_modules_stream = true;
        stream.init("KWEL Modules", 0, true);
        g_creating_modules_stream = false;
        made = true;
    }
    return stream;
}
