#include "platform/desktop.h"

#include "platform/folder.h"
#include "platform/message.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace desktop_impl
{
constexpr const char* SYSTEM_MENU_FOLDER = "/usr/lib/menu";
constexpr const char* XDG_DESKTOP_MENU = "/usr/bin/xdg-desktop-menu";
constexpr const char* UPDATE_MENUS = "/usr/bin/update-menus";

// The variables whose folders count as the program's own: the built-in places and
// the ones the application registers at start-up.
constexpr const char* OWN_FOLDER_VARIABLES[] = {
    "$APP",      "$SYSAPP",     "$INSTDATA",  "$APPDATA",    "$USERDATA",   "$USERPREFS", "$TEMP",
    "$MYBASE",   "$MYBASEDATA", "$MYAPPDATA", "$MYCUSTDATA", "$MYUSERDATA", "$SAVEDGAMES",
};

bool starts_with_nocase(const char* text, const char* prefix)
{
    for (; *prefix; ++prefix, ++text)
    {
        if (std::tolower(static_cast<unsigned char>(*text)) != std::tolower(static_cast<unsigned char>(*prefix)))
            return false;
    }
    return true;
}

bool has_control_characters(const char* text)
{
    for (; *text; ++text)
    {
        unsigned char c = static_cast<unsigned char>(*text);
        if (c < 0x20 || c == 0x7F)
            return true;
    }
    return false;
}

std::string get_real_path(const char* path)
{
    char resolved[PATH_MAX];
    if (path == nullptr || realpath(path, resolved) == nullptr)
        return std::string();
    return resolved;
}

// A variable's folder, or "" when the variable is not known. Resolved the way stored
// folders are, so an unregistered name is a plain "no" rather than a fatal error.
std::string get_variable_folder(const char* name)
{
    MESSAGE message;
    char expression[FOLDER_PATH_SIZE] = {};
    std::snprintf(expression, sizeof expression, "%s", name);
    message.write_byte(FOLDER_STORED_EXPRESSION);
    message.write(expression, FOLDER_PATH_SIZE);
    message.set_position(0, false);
    FOLDER folder;
    if (!folder.get_from_data_device(&message))
        return std::string();
    return get_real_path(folder.path_text());
}

bool is_inside_own_folders(const std::string& real_path)
{
    if (real_path.empty())
        return false;
    for (const char* variable : OWN_FOLDER_VARIABLES)
    {
        std::string root = get_variable_folder(variable);
        if (root.empty() || root == "/")
            continue;
        if (real_path == root || (real_path.size() > root.size() && real_path.compare(0, root.size(), root) == 0 &&
                                  real_path[root.size()] == '/'))
            return true;
    }
    return false;
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The local path a file: URL names ("" when it names none): query and fragment cut,
// %XX decoded, only "file:/path", "file:///path" and "file://localhost/path".
std::string get_file_url_path(const char* url)
{
    std::string rest(url + 5);
    if (rest.compare(0, 2, "//") == 0)
    {
        rest.erase(0, 2);
        if (starts_with_nocase(rest.c_str(), "localhost/"))
            rest.erase(0, 9);
        else if (rest.empty() || rest[0] != '/')
            return std::string();
    }
    size_t cut = rest.find_first_of("?#");
    if (cut != std::string::npos)
        rest.erase(cut);
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i)
    {
        if (rest[i] == '%' && i + 2 < rest.size() + 0 && hex_value(rest[i + 1]) >= 0 && hex_value(rest[i + 2]) >= 0)
        {
            char decoded = static_cast<char>(hex_value(rest[i + 1]) * 16 + hex_value(rest[i + 2]));
            if (decoded == '\0')
                return std::string();
            path += decoded;
            i += 2;
        }
        else
            path += rest[i];
    }
    if (path.empty() || path[0] != '/')
        return std::string();
    return path;
}

// A scheme at the start ("http:", "mailto:"): letters, digits, '+', '-', '.' before ':'.
bool has_scheme(const char* location)
{
    if (!std::isalpha(static_cast<unsigned char>(location[0])))
        return false;
    for (const char* p = location + 1; *p; ++p)
    {
        if (*p == ':')
            return true;
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '+' && *p != '-' && *p != '.')
            return false;
    }
    return false;
}

// The program's full path: the name itself when it holds a "/", else the first
// executable of that name on PATH; "" when there is none.
std::string find_program(const std::string& name)
{
    if (name.empty())
        return std::string();
    if (name.find('/') != std::string::npos)
        return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* search = std::getenv("PATH");
    std::string path_list = (search && *search) ? search : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= path_list.size())
    {
        size_t end = path_list.find(':', start);
        if (end == std::string::npos)
            end = path_list.size();
        std::string folder = path_list.substr(start, end - start);
        if (folder.empty())
            folder = ".";
        std::string candidate = folder + "/" + name;
        struct stat status;
        if (stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::string();
}

void close_inherited_descriptors()
{
#ifdef SYS_close_range
    if (syscall(SYS_close_range, 3u, ~0u, 0u) == 0)
        return;
#endif
    long limit = sysconf(_SC_OPEN_MAX);
    for (int fd = 3; fd < (limit > 0 ? limit : 1024); ++fd)
        close(fd);
}

// Starts the program with the argument vector. In the background, the program is
// handed to init through a second fork, so it never becomes our zombie. With wait set
// the call returns when the program has ended instead. No shell is involved.
bool run_external_program(const std::vector<std::string>& args, bool wait)
{
    if (args.empty())
        return false;
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
    {
        // Only async-signal-safe calls from here on: the mixer thread may hold locks.
        if (!wait && fork() != 0)
            _exit(0);
        if (!wait)
            setsid();
        int null_fd = open("/dev/null", O_RDWR);
        if (null_fd >= 0)
            dup2(null_fd, 0);
        close_inherited_descriptors();
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    return true;
}

// Writes the whole text to folder/name through a fresh file made with mkstemp in the
// same folder and renamed into place, so an existing link or file of that name is
// replaced, never written through.
bool write_file_safely(const std::string& folder, const std::string& name, const std::string& text)
{
    std::string temp = folder + "/.kwel-XXXXXX";
    std::vector<char> pattern(temp.begin(), temp.end());
    pattern.push_back('\0');
    int fd = mkstemp(pattern.data());
    if (fd < 0)
        return false;
    bool ok = fchmod(fd, 0644) == 0;
    size_t done = 0;
    while (ok && done < text.size())
    {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    if (close(fd) != 0)
        ok = false;
    std::string target = folder + "/" + name;
    if (ok && rename(pattern.data(), target.c_str()) != 0)
        ok = false;
    if (!ok)
        unlink(pattern.data());
    return ok;
}

std::string get_home_folder()
{
    const char* home = std::getenv("HOME");
    return (home && *home) ? home : std::string();
}

std::string make_safe_name(const char* title)
{
    char buffer[512];
    make_desktop_safe_name(title, buffer, sizeof buffer);
    return buffer;
}

// A Desktop Entry string value: one line, backslashes escaped.
std::string escape_entry_value(const char* text)
{
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p)
    {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F)
            out += ' ';
        else if (c == '\\')
            out += "\\\\";
        else
            out += static_cast<char>(c);
    }
    return out;
}

// One argument of a Desktop Entry Exec key: quoted when it holds a reserved character,
// '%' doubled so that it is never taken for a field code.
std::string quote_exec_argument(const std::string& arg)
{
    static const char* const RESERVED = " \t\"'\\><~|&;$*?#()`";
    std::string text;
    for (char c : arg)
    {
        if (c == '%')
            text += "%%";
        else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            text += c;
    }
    if (!text.empty() && text.find_first_of(RESERVED) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
    {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// A whole Exec value (quoting rules, then the string escapes of every value).
std::string make_exec_value(const std::vector<std::string>& args)
{
    std::string line;
    for (const std::string& arg : args)
    {
        if (!line.empty())
            line += ' ';
        line += quote_exec_argument(arg);
    }
    return escape_entry_value(line.c_str());
}

// One word for /bin/sh: single-quoted, no control characters.
std::string quote_shell_word(const std::string& word)
{
    std::string out = "'";
    for (char c : word)
    {
        if (c == '\'')
            out += "'\\''";
        else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            out += c;
    }
    out += '\'';
    return out;
}

// A quoted field of a Debian menu line.
std::string escape_menu_field(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            out += ' ';
        else if (c == '"' || c == '\\')
        {
            out += '\\';
            out += c;
        }
        else
            out += c;
    }
    return out;
}

std::vector<std::string> split_words(const char* text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char* p = text ? text : ""; ; ++p)
    {
        if (*p == '\0' || *p == ' ' || *p == '\t')
        {
            if (!word.empty())
                words.push_back(word);
            word.clear();
            if (*p == '\0')
                break;
        }
        else
            word += *p;
    }
    return words;
}

std::string join_path(FOLDER* folder, const char* file)
{
    std::string target;
    if (folder != nullptr)
    {
        target = folder->path_text();
        if (target.empty() || target.back() != '/')
            target += '/';
    }
    target += file ? file : "";
    return target;
}

std::string get_icon(FOLDER* icon_folder, const char* icon_file, const char* fallback)
{
    if (icon_folder != nullptr && icon_file != nullptr && *icon_file)
        return join_path(icon_folder, icon_file);
    return fallback;
}

// The desktop's document opener, in the order tried: the desktop's own, then the
// freedesktop one; only the first that exists is started.
std::vector<std::vector<std::string>> get_document_openers()
{
    switch (get_desktop_environment())
    {
    case DESKTOP_ENVIRONMENT::kde:
        return {{"kfmclient", "exec"}, {"xdg-open"}};
    case DESKTOP_ENVIRONMENT::gnome:
        return {{"gnome-open"}, {"xdg-open"}};
    default:
        return {{"xdg-open"}, {"konqueror"}};
    }
}

// Starts the first opener that exists with the location as its last argument.
bool start_first_opener(const std::vector<std::vector<std::string>>& openers, const std::string& location)
{
    for (const std::vector<std::string>& opener : openers)
    {
        if (opener.empty())
            continue;
        std::string program = find_program(opener[0]);
        if (program.empty())
            continue;
        std::vector<std::string> args = opener;
        args[0] = program;
        bool placed = false;
        for (std::string& arg : args)
        {
            // A "%s" in a BROWSER command marks where the address goes.
            size_t at = arg.find("%s");
            if (at != std::string::npos && &arg != &args[0])
            {
                arg.replace(at, 2, location);
                placed = true;
            }
        }
        if (!placed)
            args.push_back(location);
        return run_external_program(args, false);
    }
    return false;
}

// Menu directory ids of a section path ("Games/Strategy" gives "Games" and
// "Games-Strategy") with the level names.
void get_section_levels(const char* section, std::vector<std::string>* ids, std::vector<std::string>* names)
{
    std::string so_far;
    std::string level;
    for (const char* p = section ? section : ""; ; ++p)
    {
        if (*p == '/' || *p == '\0')
        {
            if (!level.empty())
            {
                so_far += so_far.empty() ? level : "-" + level;
                std::string id;
                for (char c : so_far)
                    id += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
                ids->push_back(id);
                names->push_back(level);
            }
            level.clear();
            if (*p == '\0')
                break;
        }
        else
            level += *p;
    }
}

// A private folder below /tmp for the XDG files, so their fixed names cannot be taken
// over by anyone else.
std::string make_private_temp_folder()
{
    char pattern[] = "/tmp/kwel-menu-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : std::string();
}

std::string get_document_command_for_menu(const std::string& target)
{
    switch (get_desktop_environment())
    {
    case DESKTOP_ENVIRONMENT::kde:
        return "kfmclient exec " + quote_shell_word(target) + " &";
    case DESKTOP_ENVIRONMENT::gnome:
        return "gnome-open " + quote_shell_word(target) + " &";
    default:
        return "konqueror " + quote_shell_word(target) + " &";
    }
}
} // namespace desktop_impl

DESKTOP_ENVIRONMENT get_desktop_environment()
{
    const char* value = std::getenv("DESKTOP");
    if (value == nullptr)
        value = std::getenv("DESKTOP_SESSION");
    if (value == nullptr)
        return DESKTOP_ENVIRONMENT::neither;
    if (std::strstr(value, "kde") || std::strstr(value, "KDE"))
        return DESKTOP_ENVIRONMENT::kde;
    if (std::strstr(value, "gnome") || std::strstr(value, "GNOME"))
        return DESKTOP_ENVIRONMENT::gnome;
    return DESKTOP_ENVIRONMENT::neither;
}

bool is_location_allowed(const char* location)
{
    using namespace desktop_impl;
    if (location == nullptr || *location == '\0' || *location == '-' || has_control_characters(location))
        return false;
    if (starts_with_nocase(location, "http://") || starts_with_nocase(location, "https://"))
        return std::strlen(location) > (starts_with_nocase(location, "http://") ? 7u : 8u);
    if (starts_with_nocase(location, "mailto:"))
        return location[7] != '\0' && location[7] != '-';
    if (starts_with_nocase(location, "file:"))
        return is_inside_own_folders(get_real_path(get_file_url_path(location).c_str()));
    if (has_scheme(location))
        return false;
    return is_inside_own_folders(get_real_path(location));
}

void make_desktop_safe_name(const char* title, char* out, int32_t out_size)
{
    if (out == nullptr || out_size <= 0)
        return;
    int32_t n = 0;
    for (const char* p = title ? title : ""; *p && n < out_size - 1; ++p)
        out[n++] = std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    out[n] = '\0';
}

void open_document(FOLDER* folder, const char* name)
{
    if (name == nullptr || *name == '\0')
        return;
    std::string location = folder ? std::string(folder->get_path(name)) : std::string(name);
    if (!is_location_allowed(location.c_str()))
        return;
    desktop_impl::start_first_opener(desktop_impl::get_document_openers(), location);
}

int32_t open_url_in_browser(const char* url)
{
    if (url == nullptr)
        return 0;
    std::string address;
    for (const char* p = url; *p; ++p)
    {
        if (*p == ' ')
            address += "%20";
        else
            address += *p;
    }
    if (!is_location_allowed(address.c_str()))
        return 0;
    // BROWSER may list several commands separated by ':'; each may carry its own words.
    std::vector<std::vector<std::string>> openers;
    const char* browser = std::getenv("BROWSER");
    if (browser != nullptr && *browser)
    {
        std::string list = browser;
        size_t start = 0;
        while (start <= list.size())
        {
            size_t end = list.find(':', start);
            if (end == std::string::npos)
                end = list.size();
            std::vector<std::string> words = desktop_impl::split_words(list.substr(start, end - start).c_str());
            if (!words.empty())
                openers.push_back(words);
            start = end + 1;
        }
    }
    openers.push_back({"xdg-open"});
    return desktop_impl::start_first_opener(openers, address) ? 1 : 0;
}

int32_t create_menu_entry(uint8_t kind, const char* file, const char* arguments, const char* title,
                          const char* section, FOLDER* icon_folder, const char* icon_file, FOLDER* folder)
{
    using namespace desktop_impl;
    if (file == nullptr || title == nullptr)
        return 0;
    std::string safe = make_safe_name(title);
    std::string id = "local." + safe;
    std::string target = join_path(folder, file);
    const char* default_icon = kind == DESKTOP_KIND_APPLICATION ? "exec" : (kind == DESKTOP_KIND_WEB_LINK ? "www" : "ascii");
    std::string icon = get_icon(icon_folder, icon_file, default_icon);

    // The Debian menu runs its command through the shell: every word is quoted.
    std::string command;
    std::vector<std::string> exec_args;
    if (kind == DESKTOP_KIND_APPLICATION)
    {
        command = quote_shell_word(target);
        exec_args.push_back(target);
        for (const std::string& word : split_words(arguments))
        {
            command += " " + quote_shell_word(word);
            exec_args.push_back(word);
        }
    }
    else if (kind == DESKTOP_KIND_WEB_LINK)
    {
        command = "$BROWSER " + quote_shell_word(target);
        exec_args = {"xdg-open", target};
    }
    else
    {
        command = get_document_command_for_menu(target);
        exec_args = {"xdg-open", target};
    }

    std::string menu_line = "?package(" + escape_menu_field(id) + "): command=\"" + escape_menu_field(command) +
                            "\" icon=\"" + escape_menu_field(icon) + "\" section=\"" +
                            escape_menu_field(section ? section : "") + "\" title=\"" + escape_menu_field(title) +
                            "\" needs=\"x11\" startup_notify=\"true\"\n";
    bool written = write_file_safely(SYSTEM_MENU_FOLDER, id + ".desktop", menu_line);
    if (!written)
    {
        std::string home = get_home_folder();
        if (!home.empty())
        {
            std::string user_menu = home + "/.menu";
            mkdir(user_menu.c_str(), 0777);
            written = write_file_safely(user_menu, id + ".desktop", menu_line);
        }
    }

    if (access(XDG_DESKTOP_MENU, X_OK) == 0)
    {
        std::string temp = make_private_temp_folder();
        if (!temp.empty())
        {
            std::vector<std::string> args = {XDG_DESKTOP_MENU, "install"};
            std::vector<std::string> files;
            std::vector<std::string> ids;
            std::vector<std::string> names;
            get_section_levels(section, &ids, &names);
            bool ok = true;
            for (size_t i = 0; i < ids.size() && ok; ++i)
            {
                std::string name = "kwel-" + ids[i] + ".directory";
                ok = write_file_safely(temp, name,
                                       "[Desktop Entry]\nValue=1.0\nType=Directory\nName=" +
                                           escape_entry_value(names[i].c_str()) + "\nIcon=folder\n");
                files.push_back(temp + "/" + name);
            }
            std::string entry_name = "kwel-" + safe + ".desktop";
            ok = ok && write_file_safely(temp, entry_name,
                                         "[Desktop Entry]\nValue=1.0\nType=Application\nName=" +
                                             escape_entry_value(title) + "\nExec=" + make_exec_value(exec_args) +
                                             "\nIcon=" + escape_entry_value(icon.c_str()) + "\n");
            if (ok)
            {
                args.insert(args.end(), files.begin(), files.end());
                args.push_back(temp + "/" + entry_name);
                run_external_program(args, true);
            }
            for (const std::string& made : files)
                unlink(made.c_str());
            unlink((temp + "/" + entry_name).c_str());
            rmdir(temp.c_str());
        }
    }
    if (access(UPDATE_MENUS, X_OK) == 0)
        run_external_program({UPDATE_MENUS}, false);
    return written ? 1 : 0;
}

int32_t remove_menu_entry(const char* title, const char* section)
{
    using namespace desktop_impl;
    if (title == nullptr)
        return 0;
    std::string safe = make_safe_name(title);
    std::string name = "local." + safe + ".desktop";
    unlink((std::string(SYSTEM_MENU_FOLDER) + "/" + name).c_str());
    std::string home = get_home_folder();
    if (!home.empty())
        unlink((home + "/.menu/" + name).c_str());
    if (access(XDG_DESKTOP_MENU, X_OK) == 0)
    {
        // Uninstalling goes by the files' names; the files themselves need not exist.
        std::vector<std::string> args = {XDG_DESKTOP_MENU, "uninstall"};
        std::vector<std::string> ids;
        std::vector<std::string> names;
        get_section_levels(section, &ids, &names);
        for (const std::string& id : ids)
            args.push_back("kwel-" + id + ".directory");
        args.push_back("kwel-" + safe + ".desktop");
        run_external_program(args, true);
    }
    if (access(UPDATE_MENUS, X_OK) == 0)
        run_external_program({UPDATE_MENUS}, false);
    return 1;
}

int32_t create_desktop_link(uint8_t kind, const char* file, const char* arguments, const char* title,
                            FOLDER* icon_folder, const char* icon_file, FOLDER* folder)
{
    using namespace desktop_impl;
    std::string home = get_home_folder();
    if (home.empty() || title == nullptr || file == nullptr)
        return 0;
    std::string desktop = home + "/Desktop";
    std::string target = join_path(folder, file);
    std::string text;
    if (kind == DESKTOP_KIND_WEB_LINK || kind == DESKTOP_KIND_DOCUMENT)
    {
        std::string icon = get_icon(icon_folder, icon_file, kind == DESKTOP_KIND_WEB_LINK ? "www" : "ascii");
        text = "[Desktop Entry]\nEncoding=UTF-8\nValue=1.0\nType=Link\nName=" + escape_entry_value(title) +
               "\nIcon=" + escape_entry_value(icon.c_str()) + "\nURL=" + escape_entry_value(target.c_str()) + "\n";
    }
    else if (kind == DESKTOP_KIND_APPLICATION)
    {
        std::string icon = get_icon(icon_folder, icon_file, "");
        std::vector<std::string> exec_args = {target};
        for (const std::string& word : split_words(arguments))
            exec_args.push_back(word);
        text = "[Desktop Entry]\nEncoding=UTF-8\nValue=1.0\nType=Application\nName=" + escape_entry_value(title) +
               "\nComment=" + escape_entry_value(title) + "\nExec=" + make_exec_value(exec_args) +
               "\nIcon=" + escape_entry_value(icon.c_str()) + "\n";
    }
    return write_file_safely(desktop, make_safe_name(title) + ".desktop", text) ? 1 : 0;
}

int32_t remove_desktop_link(const char* title)
{
    std::string home = desktop_impl::get_home_folder();
    if (home.empty() || title == nullptr)
        return 0;
    std::string path = home + "/Desktop/" + desktop_impl::make_safe_name(title) + ".desktop";
    return (unlink(path.c_str()) == 0 || errno == ENOENT) ? 1 : 0;
}
