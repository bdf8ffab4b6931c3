/*
 * Resolves folder expressions that start with a variable such as $APP into absolute paths, moves
 * between folders, opens files in them and writes a folder back as an expression. set_variable
 * looks at the registered variables first and then at the built-in places, and set_from_path walks
 * the remaining components with enter and go_to_parent. The registered variables, the base and
 * icon overrides and the trace stream live in one process-wide state without a lock.
 * register_program_path_variables fills it in a fixed order, the base path first, because later
 * places are derived from it.
 */
#include "platform/folder.h"

#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/debug_stream.h"
#include "platform/drive_list.h"
#include "platform/fatal_error.h"
#include "platform/file_presence.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

const char* const APPLICATION_PATH_NAME = "Vornworks/VORN Baseball 9";

namespace folder_impl
{
struct PATH_VARIABLE_ENTRY
{
    // False for the entry registered under a null name, which find_registered passes over; name is
    // then empty text.
    bool has_name = false;
    std::string name;
    std::string path;
};

struct FOLDER_STATE
{
    std::vector<PATH_VARIABLE_ENTRY> variables;
    bool base_set = false;
    std::string base_path;
    // Takes the place of the program file's name in the /opt, home and temporary places while
    // base_set is true, even when it is empty.
    std::string base_name;
    bool icon_set = false;
    std::string icon_path;
    bool paths_traced = false;
    bool font_system_started = false;
    // Owned here: made by trace_stream and deleted by reset_path_variables.
    DEBUG_STREAM* trace = nullptr;
    bool trace_creating = false;
};

// Reached through a function so that folders built before main (static objects of
// other files) find the state already made.
FOLDER_STATE& state()
{
    static FOLDER_STATE s;
    return s;
}

// One buffer for every get_path result: the next call on any folder overwrites the text, so a
// caller that keeps it must copy it first. expand_path_expression has its own buffer, so one
// result of each can be used together.
char g_path_buffer[FOLDER_PATH_SIZE + 256];
char g_expand_buffer[FOLDER_PATH_SIZE + 256];

// The "Default Path Trace" stream, made on first use. Its settings are read through a
// folder, so a resolution that happens while it is being made must not come back here.
DEBUG_STREAM* trace_stream()
{
    FOLDER_STATE& s = state();
    if (s.trace == nullptr && !s.trace_creating)
    {
        // The guard is raised before the constructor runs, because a resolution made inside it can
        // reach write_trace or print_default_paths; both then get null from here and print
        // nothing.
        s.trace_creating = true;
        s.trace = new DEBUG_STREAM("Default Path Trace", 0, true);
        s.trace_creating = false;
    }
    return s.trace;
}

void write_trace(const char* text)
{
    DEBUG_STREAM* stream = trace_stream();
    if (stream != nullptr && stream->is_enabled())
        stream->write(nullptr, 0, text, false);
}

// HOME without trailing "/" ("/" for a HOME of "/"); empty when unset.
std::string home_path()
{
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0')
        return std::string();
    std::string h = home;
    while (h.size() > 1 && h.back() == '/')
        h.pop_back();
    return h;
}

// Null and empty text both become "/", and "/" itself stays; "/a//" gives "/a". Path comparisons
// below rely on both sides having gone through here.
std::string strip_trailing_slash(const char* p)
{
    std::string s = p ? p : "";
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    if (s.empty())
        s = "/";
    return s;
}

// The program file, from /proc/self/exe: its folder and its name. The file a running
// program was started from does not change, and folder look-ups ask for it on every
// path they build, so it is read once.
bool read_program_file(std::string* folder, std::string* name)
{
    struct PROGRAM_FILE
    {
        bool known = false;
        std::string folder;
        std::string name;
    };
    static const PROGRAM_FILE program = []
    {
        PROGRAM_FILE p;
        char target[FOLDER_PATH_SIZE];
        // readlink writes no terminator, so one byte is kept back for the one set below.
        const ssize_t n = readlink("/proc/self/exe", target, sizeof(target) - 1);
        if (n <= 0)
            return p;
        target[n] = '\0';
        const char* slash = std::strrchr(target, '/');
        if (slash == nullptr)
            return p;
        p.known = true;
        p.name = slash + 1;
        // A program directly under the root has its only slash at the start, and its folder must
        // then be "/" rather than empty text.
        p.folder = (slash == target) ? std::string("/") : std::string(target, slash - target);
        return p;
    }();
    if (!program.known)
        return false;
    if (name)
        *name = program.name;
    if (folder)
        *folder = program.folder;
    return true;
}

// The name the /opt and home places are built from.
std::string application_name()
{
    FOLDER_STATE& s = state();
    if (s.base_set)
        return s.base_name;
    std::string name;
    if (read_program_file(nullptr, &name))
        return name;
    return "KWEL Application";
}

// One path component: not empty, not "." or "..", no "/".
bool is_single_component(const char* name)
{
    if (name == nullptr || name[0] == '\0')
        return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    return std::strchr(name, '/') == nullptr;
}

// An application name made of safe components ("a/b" nests folders).
bool is_safe_application_name(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.back() == '/')
        return false;
    // An empty part is refused too, so "a//b" fails on its second part while "a/b" passes with
    // two. The name later becomes folders to create, and a ".." in it would lead out of the
    // intended place.
    size_t start = 0;
    while (start <= name.size())
    {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        std::string part = name.substr(start, end - start);
        if (!is_single_component(part.c_str()))
            return false;
        start = end + 1;
    }
    return true;
}

// A folder of ours that nobody else can change: a real folder (not a link), owned by
// this user, not writable by group or others.
bool is_private_folder(const std::string& p)
{
    // lstat looks at a link itself, so a link fails S_ISDIR. The mask 022 picks the write bits of
    // group and others: 0755 leaves 0 and passes, 0775 leaves 020 and fails.
    struct stat st;
    if (lstat(p.c_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 022) == 0;
}

bool is_same_text_path(const char* a, const char* b)
{
    return strip_trailing_slash(a) == strip_trailing_slash(b);
}

// p lies at or below base, comparing whole components.
bool is_path_inside(const std::string& p, const std::string& base)
{
    if (base == "/")
        return !p.empty() && p[0] == '/';
    if (p.compare(0, base.size(), base) != 0)
        return false;
    // A matching prefix must end at a component: with base "/a/b", "/a/b/c" has a "/" there and is
    // inside, while "/a/bc" has a "c" and is not. base must come without a trailing slash.
    return p.size() == base.size() || p[base.size()] == '/';
}

// The built-in variable names, case ignored.
enum BUILT_IN_VARIABLE
{
    VAR_UNKNOWN,
    VAR_APP,
    VAR_SYSAPP,
    VAR_INSTDATA,
    VAR_APPDATA,
    VAR_USERDATA,
    VAR_USERPREFS,
    VAR_TEMP,
    VAR_ROOT,
    VAR_FONTDATA,
    VAR_ICONDATA,
    VAR_HERE,
};

struct BUILT_IN_NAME
{
    const char* name;
    BUILT_IN_VARIABLE variable;
};

constexpr BUILT_IN_NAME built_in_names[] = {
    {"$APP", VAR_APP},
    {"$BASE", VAR_APP},
    {"$SYSAPP", VAR_SYSAPP},
    {"$INSTDATA", VAR_INSTDATA},
    {"$APPDATA", VAR_APPDATA},
    {"$USERDATA", VAR_USERDATA},
    {"$USERPREFS", VAR_USERPREFS},
    {"$TEMP", VAR_TEMP},
    {"$FONTDATA", VAR_FONTDATA},
    {"$ICONDATA", VAR_ICONDATA},
    {"$HERE", VAR_HERE},
};

BUILT_IN_VARIABLE find_built_in(const char* name)
{
    for (const BUILT_IN_NAME& row : built_in_names)
        if (strcasecmp(name, row.name) == 0)
            return row.variable;
    // Only the first five characters are compared, since a drive number follows. Text such as
    // "$ROOTx" also lands here and is turned down by the number parsing in set_variable.
    if (strncasecmp(name, "$ROOT", 5) == 0)
        return VAR_ROOT;
    return VAR_UNKNOWN;
}

// The comparison is by exact case, unlike that of the built-in names, so "$appdata" misses a
// registered "$APPDATA" and reaches the built-in place.
const PATH_VARIABLE_ENTRY* find_registered(const char* name)
{
    for (const PATH_VARIABLE_ENTRY& e : state().variables)
        if (e.has_name && e.name == name)
            return &e;
    return nullptr;
}

// The system place of a kind for an application name (kinds 1 to 5).
bool make_system_place(int32_t kind, const std::string& name, std::string* parent, std::string* rest)
{
    // The place is split in two because set_system_folder creates only what lies in rest; parent
    // must exist already. For the name "a/b", kind 4 gives HOME and ".a/b/data": the dot goes
    // before the first component only.
    std::string home = home_path();
    switch (kind)
    {
    case 1:
        *parent = "/opt";
        *rest = name + "/bin";
        return true;
    case 2:
        *parent = "/opt";
        *rest = name + "/data";
        return true;
    case 3:
        *parent = "/opt";
        *rest = name + "/shared";
        return true;
    case 4:
        if (home.empty())
            return false;
        *parent = home;
        *rest = "." + name + "/data";
        return true;
    case 5:
        if (home.empty())
            return false;
        *parent = home;
        *rest = "." + name + "/config";
        return true;
    default:
        return false;
    }
}

std::string join_path(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// The temporary folder: HOME/tmp/NAME when HOME/tmp is a folder, else /tmp/NAME. Each
// level below the base is made 0700 and must turn out to be a private folder of ours,
// so that another user cannot hand us a folder or a link of theirs in /tmp.
bool resolve_temp_folder(const std::string& name, bool create, std::string* out)
{
    std::string home = home_path();
    std::string base = "/tmp";
    if (!home.empty() && FOLDER::is_folder(join_path(home, "tmp").c_str()))
        base = join_path(home, "tmp");
    std::string p = base;
    size_t start = 0;
    while (start < name.size())
    {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        p = join_path(p, name.substr(start, end - start));
        start = end + 1;
        struct stat st;
        if (lstat(p.c_str(), &st) != 0)
        {
            // Only a missing level is made, and only on request. EEXIST from mkdir is let through,
            // since another process may have made the folder in between; the ownership test below
            // decides about it as about one that was there before.
            if (!create || errno != ENOENT)
                return false;
            if (mkdir(p.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        }
        // Tested on each level, not just the last: for "a/b" both "a" and "a/b" must pass, since
        // whoever can write to "a" can replace what lies in it.
        if (!is_private_folder(p))
            return false;
    }
    *out = p;
    return true;
}

// Splits an expression's components at "/" (runs of "/" count as one).
std::vector<std::string> split_components(const char* text)
{
    // "/a//b/" gives "a" and "b", so leading, doubled and trailing slashes make no empty
    // component, which enter would refuse.
    std::vector<std::string> parts;
    const char* p = text;
    while (*p)
    {
        while (*p == '/')
            ++p;
        if (!*p)
            break;
        const char* start = p;
        while (*p && *p != '/')
            ++p;
        parts.emplace_back(start, p - start);
    }
    return parts;
}

void copy_text(char* buffer, size_t size, const char* text)
{
    if (buffer == nullptr || size == 0)
        return;
    std::snprintf(buffer, size, "%s", text ? text : "");
}

} // namespace folder_impl

// ---------------------------------------------------------------------------------
// FOLDER: construction and positions

FOLDER::FOLDER()
{
    // set_raw_path leaves path untouched when it refuses a text, so path must hold a valid empty
    // string first.
    path[0] = '\0';
    set_from_path("$APP");
}

FOLDER::FOLDER(const char* expression, bool create_folders, const FOLDER* here)
{
    path[0] = '\0';
    // A null expression makes set_from_path return before it moves, hence the second call. After
    // any other failure a position is already set: $APP when the start was bad, or the last folder
    // reached when a component failed.
    if (!set_from_path(expression, create_folders, here, false, false) && expression == nullptr)
        set_from_path("$APP");
}

FOLDER::FOLDER(const FOLDER& other)
{
    std::memcpy(path, other.path, sizeof(path));
}

FOLDER& FOLDER::operator=(const FOLDER& other)
{
    if (this != &other)
        std::memcpy(path, other.path, sizeof(path));
    return *this;
}

FOLDER::~FOLDER() = default;

void FOLDER::set_raw_path(const char* absolute_path)
{
    std::string p = folder_impl::strip_trailing_slash(absolute_path);
    // A text too long for the member is dropped silently and the old position stays, so callers
    // that must know test the length first.
    if (p.size() >= sizeof(path))
        return;
    std::memcpy(path, p.c_str(), p.size() + 1);
}

bool FOLDER::is_folder(const char* absolute_path)
{
    if (absolute_path == nullptr || absolute_path[0] == '\0')
        return false;
    struct stat st;
    return stat(absolute_path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool FOLDER::set_from_absolute_path(const char* absolute_path)
{
    if (absolute_path == nullptr || absolute_path[0] != '/' || std::strlen(absolute_path) >= sizeof(path))
        return false;
    if (!is_folder(absolute_path))
        return false;
    set_raw_path(absolute_path);
    return true;
}

void FOLDER::set_to_program_folder(char* name_buffer, size_t buffer_size)
{
    std::string folder, name;
    if (folder_impl::read_program_file(&folder, &name))
    {
        set_raw_path(folder.c_str());
        folder_impl::copy_text(name_buffer, buffer_size, name.c_str());
        return;
    }
    std::string home = folder_impl::home_path();
    set_raw_path(home.empty() ? "/" : home.c_str());
    folder_impl::copy_text(name_buffer, buffer_size, "KWEL Application");
}

bool FOLDER::enter(const char* name, bool create)
{
    // Refusing "..", "." and "/" makes this a step down by one level; go_to_parent is the way up,
    // with its own limits.
    if (!folder_impl::is_single_component(name))
        return false;
    std::string target = folder_impl::join_path(path_text(), name);
    if (target.size() >= sizeof(path))
        return false;
    if (!is_folder(target.c_str()))
    {
        if (!create)
            return false;
        // The process umask narrows 0777. EEXIST may mean that another process made the folder
        // first or that a plain file has the name, and the second is_folder call tells them apart.
        if (mkdir(target.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        if (!is_folder(target.c_str()))
            return false;
    }
    set_raw_path(target.c_str());
    return true;
}

// Works on the path text, so a folder reached through a link goes back to where the link lies. It
// refuses at "/", at HOME and at $TEMP, which is what ends the upward searches in set_variable and
// in the expression writers.
bool FOLDER::go_to_parent()
{
    std::string p = folder_impl::strip_trailing_slash(path_text());
    if (p == "/")
        return false;
    std::string home = folder_impl::home_path();
    if (!home.empty() && p == home)
        return false;
    // A copy is moved, since resolving a variable changes the folder it is called on. The look-up
    // creates the temporary folder when that is missing, so even a step up can write to the disk.
    FOLDER temp = *this;
    if (temp.set("$TEMP") && p == folder_impl::strip_trailing_slash(temp.path_text()))
        return false;
    size_t slash = p.rfind('/');
    if (slash == std::string::npos)
        return false;
    std::string parent = slash == 0 ? std::string("/") : p.substr(0, slash);
    if (!is_folder(parent.c_str()))
        return false;
    set_raw_path(parent.c_str());
    return true;
}

const char* FOLDER::get_path(const char* file_name) const
{
    std::string p = folder_impl::strip_trailing_slash(path_text());
    if (file_name != nullptr)
        p = folder_impl::join_path(p, file_name);
    folder_impl::copy_text(folder_impl::g_path_buffer, sizeof(folder_impl::g_path_buffer), p.c_str());
    return folder_impl::g_path_buffer;
}

bool FOLDER::is_same_folder(const FOLDER& other) const
{
    return folder_impl::is_same_text_path(path_text(), other.path_text());
}

// ---------------------------------------------------------------------------------
// System places and variables

bool FOLDER::set_system_folder(int32_t kind, const char* application_name, bool create)
{
    // Kind 0 is the program's own folder and cannot fail. Kinds 1 to 5 are the places of
    // make_system_place, and 6 is the temporary folder. The position changes only on success, so a
    // caller can try another place from where it stood.
    if (kind == 0)
    {
        set_to_program_folder(nullptr, 0);
        return true;
    }
    if (kind < 1 || kind > 6)
        return false;
    std::string name;
    if (application_name != nullptr)
        name = application_name;
    else
    {
        std::string folder;
        if (!folder_impl::read_program_file(&folder, &name))
            name = "KWEL Application";
    }
    if (!folder_impl::is_safe_application_name(name))
        return false;

    if (kind == 6)
    {
        std::string temp;
        if (!folder_impl::resolve_temp_folder(name, create, &temp) || temp.size() >= sizeof(path))
            return false;
        set_raw_path(temp.c_str());
        return true;
    }

    std::string parent, rest;
    if (!folder_impl::make_system_place(kind, name, &parent, &rest))
        return false;
    std::string place = folder_impl::join_path(parent, rest);
    if (place.size() >= sizeof(path))
        return false;
    if (!is_folder(place.c_str()))
    {
        if (!create || !is_folder(parent.c_str()))
            return false;
        FOLDER here = *this;
        here.set_raw_path(parent.c_str());
        FOLDER made = *this;
        // The two copies keep this folder where it is if a step fails. For kind 4 and the name
        // "a/b" the expression is "$HERE/.a/b/data", and set_from_path makes the three levels one
        // by one below the parent.
        std::string expression = "$HERE/" + rest;
        if (!made.set_from_path(expression.c_str(), true, &here, false, false) || !is_folder(place.c_str()))
            return false;
    }
    set_raw_path(place.c_str());

    if (kind == 5)
    {
        // A link in HOME/Documents lets the user find the settings from the desktop.
        std::string documents = folder_impl::join_path(folder_impl::home_path(), "Documents");
        if (is_folder(documents.c_str()))
        {
            std::string link_name = name;
            for (char& c : link_name)
                if (c == '/')
                    c = '-';
            std::string link = folder_impl::join_path(documents, link_name);
            struct stat st;
            // Only ENOENT leads to a link, so whatever already has that name is left alone. Just
            // the call that makes the link ends at its path in Documents; later calls find it
            // there and keep the direct path.
            if (lstat(link.c_str(), &st) != 0 && errno == ENOENT && link.size() < sizeof(path) &&
                symlink(place.c_str(), link.c_str()) == 0)
                set_raw_path(link.c_str());
        }
    }
    return true;
}

bool FOLDER::set(const char* name, bool create, const FOLDER* here, bool no_fallback)
{
    bool known = true;
    // Through here an unknown name ends the program; set_from_stored_expression calls set_variable
    // itself to get an answer instead.
    return set_variable(name, create, here, no_fallback, true, &known);
}

// Moves this folder to the place of a variable; registered names win over built-in ones. With
// no_fallback a missing system place gives false without a move. Otherwise the search goes on to
// places near $APP, and a final failure leaves the folder at $APP.
bool FOLDER::set_variable(const char* name, bool create, const FOLDER* here, bool no_fallback,
                          bool unknown_is_fatal, bool* known)
{
    using namespace folder_impl;
    FOLDER_STATE& s = state();
    if (known)
        *known = true;
    // The nested call asks for "$APP", which succeeds whether it is registered, overridden or
    // built in, so the recursion ends after one level.
    auto fail_at_app = [this]()
    {
        set_variable("$APP", false, nullptr, false, false, nullptr);
        return false;
    };
    if (name == nullptr)
        return fail_at_app();

    if (const PATH_VARIABLE_ENTRY* entry = find_registered(name))
    {
        set_raw_path(entry->path.c_str());
        return true;
    }

    const char* override_name = s.base_set ? s.base_name.c_str() : nullptr;
    BUILT_IN_VARIABLE variable = find_built_in(name);
    switch (variable)
    {
    case VAR_APP:
        if (s.base_set)
            set_raw_path(s.base_path.c_str());
        else
            set_system_folder(0, nullptr, false);
        return true;

    case VAR_SYSAPP:
    case VAR_INSTDATA:
    case VAR_APPDATA:
    case VAR_USERDATA:
    case VAR_USERPREFS:
    case VAR_TEMP:
    {
        // Indexed by the enum value, so the two orders must stay in step: VAR_TEMP is 7, and
        // kinds[7] is 6.
        static constexpr int32_t kinds[] = {0, 0, 1, 2, 3, 4, 5, 6};
        int32_t kind = kinds[variable];
        if (set_system_folder(kind, override_name, kind == 6 ? true : create))
            return true;
        if (no_fallback)
            return false;
        if (variable == VAR_SYSAPP)
        {
            set_variable("$APP", false, nullptr, false, false, nullptr);
            return true;
        }
        if (variable == VAR_TEMP)
        {
            set_variable("$APP", false, nullptr, false, false, nullptr);
            if (enter("temp", true))
                return true;
            return fail_at_app();
        }
        // The nearest "data" folder at or above $APP.
        set_variable("$APP", false, nullptr, false, false, nullptr);
        // From /x/app/bin this tries /x/app/bin/data, /x/app/data, /x/data and /data, unless
        // go_to_parent stops earlier at HOME or $TEMP. A failed enter does not move, so the climb
        // goes on from the same level.
        for (;;)
        {
            if (enter("data", false))
                return true;
            if (!go_to_parent())
                break;
        }
        return fail_at_app();
    }

    case VAR_ROOT:
    {
        short number = 0;
        char extra = 0;
        // The extra character catches trailing text: "$ROOT2" converts one item and passes,
        // "$ROOT2x" converts two, and "$ROOT" has no number to convert.
        if (std::sscanf(name + 5, "%hd%c", &number, &extra) != 1)
            return fail_at_app();
        FOLDER root = *this;
        if (!get_drive_list_entry_path(&root, number))
            return fail_at_app();
        *this = root;
        return true;
    }

    case VAR_FONTDATA:
    case VAR_ICONDATA:
    {
        const char* leaf = variable == VAR_FONTDATA ? "fonts" : "icons";
        if (variable == VAR_ICONDATA && s.icon_set)
        {
            set_raw_path(s.icon_path.c_str());
            return true;
        }
        // The user's own data folder comes first, then the shared and data folders under /opt.
        // set_system_folder is called directly, so a registered $USERDATA or $APPDATA does not
        // change this part of the search.
        static constexpr int32_t places[] = {4, 3, 2};
        for (int32_t kind : places)
        {
            FOLDER place = *this;
            if (place.set_system_folder(kind, override_name, false) && place.enter(leaf, false))
            {
                *this = place;
                return true;
            }
        }
        // Searched upward from $APP also when no fallback is asked: a program run
        // from its build or source tree finds its fonts beside it.
        FOLDER level = *this;
        level.set_variable("$APP", false, nullptr, false, false, nullptr);
        for (;;)
        {
            // Each try needs a fresh copy, because entering "data" may succeed and move probe
            // before the leaf is missed.
            FOLDER probe = level;
            if (probe.enter("data", false) && probe.enter(leaf, false))
            {
                *this = probe;
                return true;
            }
            probe = level;
            if (probe.enter("kwel_libs", false) && probe.enter("data", false) && probe.enter(leaf, false))
            {
                *this = probe;
                return true;
            }
            if (!level.go_to_parent())
                break;
        }
        return fail_at_app();
    }

    case VAR_HERE:
        if (here != nullptr)
            *this = *here;
        return true;

    case VAR_UNKNOWN:
        break;
    }

    // Reached only for an unknown name; the other ways out leave known true, which lets a caller
    // tell a name nobody defined from a place that is missing.
    if (known)
        *known = false;
    if (unknown_is_fatal)
        report_fatal_error(0x0C, nullptr);
    return fail_at_app();
}

// ---------------------------------------------------------------------------------
// Expressions

bool FOLDER::set_from_path(const char* expression, bool create_folders, const FOLDER* here,
                           bool create_variable_folder, bool no_fallback)
{
    using namespace folder_impl;
    FOLDER_STATE& s = state();
    if (!s.paths_traced && s.font_system_started)
    {
        // The flag is set before printing, since print_default_paths builds folders that come back
        // through this function and would start the trace again.
        s.paths_traced = true;
        write_trace("\nStarting Default Paths:\n\n");
        print_default_paths();
    }
    if (expression == nullptr)
        return false;

    const char* rest = expression;
    if (expression[0] == '$')
    {
        char name[256];
        size_t length = std::strcspn(expression, "/");
        size_t kept = length < sizeof(name) - 1 ? length : sizeof(name) - 1;
        std::memcpy(name, expression, kept);
        name[kept] = '\0';
        // The first try creates nothing and takes no fallback, so an existing place is used
        // whatever the flags say; the second applies the caller's flags. An unknown name ends the
        // program in the first try.
        if (!set(name, false, here, true) && !set(name, create_variable_folder, here, no_fallback))
        {
            set("$APP");
            return false;
        }
        rest = expression + length;
    }
    else if (std::strncmp(expression, "..", 2) != 0)
    {
        set("$APP");
        // A plain name or an absolute path is no expression; only "$" and ".." may start one, and
        // ".." walks from the current position.
        return false;
    }

    for (const std::string& component : split_components(rest))
    {
        // A failure leaves the position at the last component that worked, and folders made on the
        // way stay.
        bool ok = component == ".." ? go_to_parent() : enter(component.c_str(), create_folders);
        if (!ok)
            return false;
    }
    return true;
}

bool FOLDER::set_from_stored_expression(const char* expression)
{
    using namespace folder_impl;
    // Stored expressions come from files that may have been made elsewhere (templates,
    // league files, quick-start games). They may only start at a known variable and
    // step down from it; our own writer never stores anything else.
    if (expression == nullptr || expression[0] != '$')
    {
        set("$APP");
        return false;
    }
    char name[256];
    size_t length = std::strcspn(expression, "/");
    if (length >= sizeof(name))
    {
        set("$APP");
        return false;
    }
    std::memcpy(name, expression, length);
    name[length] = '\0';
    std::vector<std::string> components = split_components(expression + length);
    // All components are tested before the first move, so ".." is refused wherever it stands:
    // "$APP/a/.." never enters "a".
    for (const std::string& component : components)
        if (!is_single_component(component.c_str()))
        {
            set("$APP");
            return false;
        }
    bool known = true;
    // An unknown name answers false here instead of ending the program. A known one whose place is
    // missing gets a second try with fallbacks, so the result false is left for malformed text and
    // unknown names.
    if (!set_variable(name, false, nullptr, true, false, &known))
    {
        if (!known)
            return false;
        if (!set_variable(name, false, nullptr, false, false, &known))
            return true; // a place that is gone on this machine loads as $APP
    }
    for (const std::string& component : components)
        if (!enter(component.c_str(), false))
        {
            set("$APP");
            return true;
        }
    return true;
}

// Climbs from this folder until a level equals the place of a variable, then writes that name and
// the part climbed. With $APPDATA at /d and the folder /d/x/y, rest grows from "/y" to "/x/y" and
// the result is "$APPDATA/x/y". buffer must hold FOLDER_PATH_SIZE bytes.
void FOLDER::make_absolute_path_expression(char* buffer) const
{
    using namespace folder_impl;
    if (buffer == nullptr)
        return;
    // The order matters when two names share a place: a missing $SYSAPP falls back to $APP, and
    // the scan then finds "$APP" first.
    static constexpr const char* names[] = {"$APP",  "$SYSAPP",   "$APPDATA", "$USERDATA",
                                            "$TEMP", "$FONTDATA", "$ICONDATA"};
    std::string places[7];
    for (int i = 0; i < 7; ++i)
    {
        FOLDER f = *this;
        f.set(names[i]);
        places[i] = strip_trailing_slash(f.path_text());
    }

    FOLDER current = *this;
    std::string rest;
    for (;;)
    {
        std::string p = strip_trailing_slash(current.path_text());
        for (int i = 0; i < 7; ++i)
            if (p == places[i])
            {
                copy_text(buffer, FOLDER_PATH_SIZE, (std::string(names[i]) + rest).c_str());
                return;
            }
        size_t slash = p.rfind('/');
        std::string last = slash == std::string::npos ? p : p.substr(slash + 1);
        FOLDER parent = current;
        // When the climb stops, the last component is not yet in rest; it is still part of
        // current's path and comes back through below.
        if (!parent.go_to_parent())
            break;
        rest = "/" + last + rest;
        current = parent;
    }

    // No variable holds it: name it from the root of its drive.
    FOLDER drive = current;
    int16_t index = get_drive_list_index(&drive);
    std::string root = strip_trailing_slash(drive.path_text());
    FOLDER root_folder = current;
    if (get_drive_list_entry_path(&root_folder, index))
        root = strip_trailing_slash(root_folder.path_text());
    std::string p = strip_trailing_slash(current.path_text());
    std::string below;
    // rest holds what lies under current, and below what lies between the drive's root and
    // current. With root "/", index 0, current /home/u and rest "/x", the result is
    // "$ROOT0/home/u/x".
    if (root != "/" && is_path_inside(p, root))
        below = p.substr(root.size());
    else if (root == "/" && p != "/")
        below = p;
    char head[32];
    std::snprintf(head, sizeof(head), "$ROOT%d", static_cast<int>(index));
    copy_text(buffer, FOLDER_PATH_SIZE, (std::string(head) + below + rest).c_str());
}

void FOLDER::make_relative_path_expression(char* buffer, const FOLDER& base) const
{
    using namespace folder_impl;
    if (buffer == nullptr)
        return;
    FOLDER mine = *this;
    FOLDER theirs = base;
    if (get_drive_list_index(&mine) != get_drive_list_index(&theirs))
    {
        make_absolute_path_expression(buffer);
        return;
    }
    std::string target = strip_trailing_slash(path_text());
    FOLDER ancestor = base;
    int ups = 0;
    // From base /a/b/c to target /a/x/y the climb passes /a/b and stops at /a, so ups is 2 and the
    // result is "$HERE/../../x/y". Equal folders give plain "$HERE".
    while (!is_path_inside(target, strip_trailing_slash(ancestor.path_text())))
    {
        if (!ancestor.go_to_parent())
        {
            make_absolute_path_expression(buffer);
            return;
        }
        ++ups;
    }
    std::string top = strip_trailing_slash(ancestor.path_text());
    std::string below = target.substr(top.size());
    while (!below.empty() && below.front() == '/')
        below.erase(below.begin());
    std::string expression = "$HERE";
    for (int i = 0; i < ups; ++i)
        expression += "/..";
    if (!below.empty())
        expression += "/" + below;
    copy_text(buffer, FOLDER_PATH_SIZE, expression.c_str());
}

void FOLDER::make_path_expression(char* buffer, const FOLDER* base) const
{
    if (base != nullptr)
        make_relative_path_expression(buffer, *base);
    else
        make_absolute_path_expression(buffer);
}

// The folders and the file need not exist: names are joined as text, and ".." has no stop at HOME
// or $TEMP as in go_to_parent. An expression without a variable starts at $APP.
const char* FOLDER::expand_path_expression(const char* expression, const char* file_name)
{
    using namespace folder_impl;
    FOLDER app;
    std::string text = strip_trailing_slash(app.path_text());
    if (expression != nullptr)
    {
        const char* p = expression;
        while (*p)
        {
            const char* start = p;
            while (*p && *p != '/')
                ++p;
            std::string component(start, p - start);
            if (*p == '/')
                ++p;
            if (component.empty())
                continue;
            // A variable replaces everything gathered so far, wherever it stands. f starts at $APP
            // and no here folder is passed, so "$HERE" means $APP, and an unknown name ends the
            // program.
            if (component[0] == '$')
            {
                FOLDER f = app;
                f.set(component.c_str());
                text = strip_trailing_slash(f.path_text());
            }
            else if (component == "..")
            {
                size_t slash = text.rfind('/');
                if (slash != std::string::npos)
                    text = slash == 0 ? std::string("/") : text.substr(0, slash);
            }
            else
                text = join_path(text, component);
        }
    }
    if (file_name != nullptr)
        text = join_path(text, file_name);
    copy_text(g_expand_buffer, sizeof(g_expand_buffer), text.c_str());
    return g_expand_buffer;
}

// ---------------------------------------------------------------------------------
// Stored form

bool FOLDER::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    // The record is one id byte and a field of FOLDER_PATH_SIZE bytes, which get_from_data_device
    // reads in the same order. The absolute form is used because a relative one may hold "..",
    // which set_from_stored_expression refuses.
    char expression[FOLDER_PATH_SIZE];
    std::memset(expression, 0, sizeof(expression));
    make_absolute_path_expression(expression);
    expression[FOLDER_PATH_SIZE - 1] = '\0';
    size_t used = std::strlen(expression);
    std::memset(expression + used, 0, sizeof(expression) - used);
    if (!device->write_byte(FOLDER_STORED_EXPRESSION))
        return false;
    return device->check_transfer(device->write(expression, FOLDER_PATH_SIZE), FOLDER_PATH_SIZE);
}

bool FOLDER::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    uint8_t id = 0;
    if (!device->read_byte(&id))
        return false;
    char field[FOLDER_PATH_SIZE];
    // The field is read before the id is judged, so the device stands behind the record even when
    // the id is refused.
    if (!device->check_transfer(device->read(field, FOLDER_PATH_SIZE), FOLDER_PATH_SIZE))
        return false;
    field[FOLDER_PATH_SIZE - 1] = '\0';
    if (id != FOLDER_STORED_EXPRESSION)
    {
        // A raw absolute path from a file could name any folder on this machine.
        set("$APP");
        return false;
    }
    if (!set_from_stored_expression(field))
        return false;
    if (!is_folder(path_text()))
        set("$APP");
    return true;
}

// ---------------------------------------------------------------------------------
// Opening files

FILE* FOLDER::open_file(const char* name, const char* mode) const
{
    if (name == nullptr || name[0] == '\0' || mode == nullptr || mode[0] == '\0')
        return nullptr;
    std::string full = folder_impl::join_path(path_text(), name);
    FILE* stream = std::fopen(full.c_str(), mode);
    // Update mode on a file that is not there yet creates it, still open for reading
    // and writing; any other failure (a folder, no permission) must not truncate.
    if (stream == nullptr && errno == ENOENT)
    {
        if (std::strcmp(mode, "r+b") == 0)
            stream = std::fopen(full.c_str(), "w+b");
        else if (std::strcmp(mode, "r+") == 0)
            stream = std::fopen(full.c_str(), "w+");
    }
    // Every mode but reading may have made the file.
    if (stream != nullptr && (mode[0] != 'r' || std::strchr(mode, '+') != nullptr))
        note_file_created(path_text(), name);
    return stream;
}

bool FOLDER::open_data_file_into(const char* name, int32_t mode, int32_t byte_order, DATA_FILE* file,
                                 bool gzip) const
{
    if (name == nullptr || name[0] == '\0' || file == nullptr || file->is_open())
        return false;
    const char* stdio_mode = get_data_file_stdio_mode(mode);
    if (stdio_mode == nullptr)
        return false;
    // A page of a report run over its former self: rewritten in place, so that an
    // unchanged one is left as it is (see hold_in_place_rewrites).
    if (mode == DATA_FILE_CREATE && !gzip && byte_order != DATA_FILE_MARKER && are_in_place_rewrites_held())
        if (FILE* existing = std::fopen(folder_impl::join_path(path_text(), name).c_str(), "r+b"))
        {
            // This way goes round open_file, which otherwise reports the file, so a held listing
            // must be told here.
            note_file_created(path_text(), name);
            if (!file->open_stream(existing, mode, byte_order, false))
                return false;
            file->rewrite_in_place();
            return true;
        }
    FILE* stream = open_file(name, stdio_mode);
    if (stream == nullptr)
        return false;
    return file->open_stream(stream, mode, byte_order, gzip);
}

DATA_FILE* FOLDER::open_data_file(const char* name, int32_t mode, int32_t byte_order, bool gzip) const
{
    // A file read as it is needs no buffer larger than itself: the pictures and texts read
    // at start-up are mostly a few kilobytes, and a full-size buffer for each costs more
    // than reading it.
    int32_t buffer_size = -1;
    struct stat status;
    // The extra byte keeps the buffer from being 0 long for an empty file; a file of 3000 bytes
    // gets 3001.
    if (mode == DATA_FILE_READ && !gzip && name != nullptr && name[0] != '\0' &&
        ::stat(folder_impl::join_path(path_text(), name).c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_size < DATA_FILE_DEFAULT_BUFFER_SIZE)
        buffer_size = static_cast<int32_t>(status.st_size) + 1;
    // On success the object passes to the caller, who must delete it; on failure it is deleted
    // here and null goes back.
    DATA_FILE* file = new DATA_FILE(buffer_size);
    if (!open_data_file_into(name, mode, byte_order, file, gzip))
    {
        delete file;
        return nullptr;
    }
    return file;
}

// ---------------------------------------------------------------------------------
// The registry and the overrides

void set_path_variable(const char* name, const FOLDER& folder)
{
    using namespace folder_impl;
    // One entry per name: a second call replaces the path. The null name is an entry of its own,
    // apart from the empty name. A registered built-in name hides the built-in place until it is
    // removed.
    std::vector<PATH_VARIABLE_ENTRY>& variables = state().variables;
    for (PATH_VARIABLE_ENTRY& e : variables)
        if ((name == nullptr && !e.has_name) || (name != nullptr && e.has_name && e.name == name))
        {
            e.path = folder.path_text();
            return;
        }
    PATH_VARIABLE_ENTRY entry;
    entry.has_name = name != nullptr;
    entry.name = name ? name : "";
    entry.path = folder.path_text();
    variables.push_back(entry);
}

void remove_path_variable(const char* name)
{
    using namespace folder_impl;
    std::vector<PATH_VARIABLE_ENTRY>& variables = state().variables;
    for (size_t i = 0; i < variables.size(); ++i)
    {
        const PATH_VARIABLE_ENTRY& e = variables[i];
        if ((name == nullptr && !e.has_name) || (name != nullptr && e.has_name && e.name == name))
        {
            variables.erase(variables.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void set_base_path(const FOLDER& folder, const char* application_name)
{
    using namespace folder_impl;
    FOLDER_STATE& s = state();
    s.base_set = true;
    s.base_path = folder.path_text();
    // A null name becomes empty text, which is_safe_application_name refuses, so system places 1
    // to 6 then all fail and their variables use the fallbacks. A long name is cut to 255 bytes.
    s.base_name = application_name ? std::string(application_name).substr(0, 255) : std::string();
    write_trace("\nBase Path Changed:\n\n");
    print_default_paths();
}

void clear_base_path()
{
    using namespace folder_impl;
    FOLDER_STATE& s = state();
    s.base_set = false;
    s.base_path.clear();
    s.base_name.clear();
    write_trace("\nBase Path Changed:\n\n");
    print_default_paths();
}

bool get_base_path(FOLDER* folder, char* name_buffer, int32_t buffer_size)
{
    using namespace folder_impl;
    FOLDER_STATE& s = state();
    if (!s.base_set)
        return false;
    // folder keeps its old position when the base folder is no longer there, and the answer is
    // still true.
    if (folder != nullptr)
        folder->set_from_absolute_path(s.base_path.c_str());
    // The test comes before the cast, as a negative size would turn into a huge size_t.
    if (buffer_size > 0)
        copy_text(name_buffer, static_cast<size_t>(buffer_size), s.base_name.c_str());
    return true;
}

void set_icon_path(const FOLDER& folder)
{
    using namespace folder_impl;
    FOLDER_STATE& s = state();
    s.icon_set = true;
    s.icon_path = folder.path_text();
    write_trace("\nIcon Path Changed:\n\n");
    print_default_paths();
}

void clear_icon_path()
{
    using namespace folder_impl;
    FOLDER_STATE& s = state();
    s.icon_set = false;
    s.icon_path.clear();
    write_trace("\nIcon Path Changed:\n\n");
    print_default_paths();
}

bool get_icon_path(FOLDER* folder)
{
    using namespace folder_impl;
    FOLDER_STATE& s = state();
    if (!s.icon_set)
        return false;
    if (folder != nullptr)
        folder->set_from_absolute_path(s.icon_path.c_str());
    return true;
}

void print_default_paths()
{
    using namespace folder_impl;
    // Resolving creates $TEMP and may link $USERPREFS into Documents: only do it when
    // the trace goes somewhere.
    DEBUG_STREAM* stream = trace_stream();
    if (stream == nullptr || !stream->is_enabled())
        return;
    static constexpr const char* names[] = {"$APP",       "$SYSAPP", "$INSTDATA", "$APPDATA",  "$USERDATA",
                                            "$USERPREFS", "$TEMP",   "$ROOT0",    "$FONTDATA", "$ICONDATA"};
    for (const char* name : names)
    {
        FOLDER scratch;
        scratch.set(name);
        // Room for the longest path get_path answers besides the variable's name.
        char line[sizeof(g_path_buffer) + 32];
        // The longest name, "$USERPREFS", takes 10 characters, " => " 4 and the line end 1, so 15
        // of the 32 extra bytes are used.
        std::snprintf(line, sizeof(line), "%s => %s\n", name, scratch.get_path());
        stream->write(nullptr, 0, line, false);
    }
}

void note_font_system_started(bool started)
{
    folder_impl::state().font_system_started = started;
}

void reset_path_variables()
{
    using namespace folder_impl;
    FOLDER_STATE& s = state();
    s.variables.clear();
    s.base_set = false;
    s.base_path.clear();
    s.base_name.clear();
    s.icon_set = false;
    s.icon_path.clear();
    // Clearing both flags lets the default paths be traced once more, after the font system has
    // been noted as started again.
    s.paths_traced = false;
    s.font_system_started = false;
    // Made again on next use, with the settings found then.
    delete s.trace;
    s.trace = nullptr;
}

// ---------------------------------------------------------------------------------
// The program's own variables

namespace folder_impl
{
bool report_problem(char* problem, size_t size, const std::string& text)
{
    copy_text(problem, size, text.c_str());
    return false;
}
} // namespace folder_impl

// Registers the program's variables, each step building on the earlier ones. A false answer leaves
// the variables registered up to then in place and puts the reason into problem.
bool register_program_path_variables(const PROGRAM_PATHS_SETUP& setup, char* problem, size_t problem_size)
{
    using folder_impl::report_problem;
    if (problem != nullptr && problem_size > 0)
        problem[0] = '\0';

    // The base folder and the application path name: every per-user place derives
    // from them.
    FOLDER base;
    if (setup.base_folder != nullptr)
        base = *setup.base_folder;
    else
        base.set_system_folder(0, nullptr, false);
    // Must come before the look-ups of $APP and $USERDATA below, which read the base path and
    // name.
    set_base_path(base, setup.application_name ? setup.application_name : APPLICATION_PATH_NAME);

    FOLDER my_base;
    if (my_base.set("$APP"))
        set_path_variable("$MYBASE", my_base);

    // The program data: "data" in the installation folder or in its parent.
    FOLDER base_data = my_base;
    if (!base_data.enter("data", false))
    {
        base_data = my_base;
        if (!base_data.go_to_parent() || !base_data.enter("data", false))
            return report_problem(problem, problem_size,
                                  "Unable to open the program data folder! Please reinstall Vorn Baseball.");
    }
    set_path_variable("$MYBASEDATA", base_data);
    // From here on $APPDATA means the program data and no longer the shared folder under /opt.
    set_path_variable("$APPDATA", base_data);

    // The per-user application data with its configuration folder.
    FOLDER app_data;
    // No fallback is allowed: otherwise a missing per-user place would quietly become a "data"
    // folder near $APP, perhaps the program data itself. The place may be created instead.
    if (!app_data.set_from_path("$USERDATA", true, nullptr, true, true))
        return report_problem(
            problem, problem_size,
            "Unable to open or create the application data folder! Please reinstall Vorn Baseball.");
    set_path_variable("$MYAPPDATA", app_data);
    // This folder lies inside the application data, HOME/.a/b/data/config for the name "a/b", and
    // is not the $USERPREFS place HOME/.a/b/config.
    FOLDER config = app_data;
    if (!config.enter("config", true))
        return report_problem(problem, problem_size,
                              std::string("Unable to open or create the application data folder in ") +
                                  app_data.get_path() + "! Please reinstall Vorn Baseball.");

    // Folders the user chose in the paths settings are opened, never created.
    bool have_cust = false;
    bool have_user = false;
    if (setup.cust_data_path != nullptr && setup.cust_data_path[0] != '\0')
    {
        FOLDER f;
        if (!f.set_from_absolute_path(setup.cust_data_path))
            return report_problem(
                problem, problem_size,
                std::string("APP_FRAMEWORK::startup - unable to open the path_cust_data folder ") +
                    setup.cust_data_path);
        set_path_variable("$MYCUSTDATA", f);
        have_cust = true;
    }
    if (setup.user_data_path != nullptr && setup.user_data_path[0] != '\0')
    {
        FOLDER f;
        if (!f.set_from_absolute_path(setup.user_data_path))
            return report_problem(
                problem, problem_size,
                std::string("APP_FRAMEWORK::startup - unable to open the path_user_data folder ") +
                    setup.user_data_path);
        set_path_variable("$MYUSERDATA", f);
        have_user = true;
    }

    auto holds = [](const FOLDER& folder, const char* name)
    {
        FOLDER probe = folder;
        return probe.enter(name, false);
    };
    FOLDER prefs;
    // Nothing is created and no fallback is taken, so prefs_ok tells whether the per-user
    // configuration folder is there already.
    bool prefs_ok = prefs.set_from_path("$USERPREFS", false, nullptr, false, true);

    if (!have_cust)
    {
        // The per-user folder wins over the program data. The variable names the folder that holds
        // "database", not "database" itself.
        if (prefs_ok && holds(prefs, "database"))
            set_path_variable("$MYCUSTDATA", prefs);
        else if (holds(base_data, "database"))
            set_path_variable("$MYCUSTDATA", base_data);
        else
            return report_problem(
                problem, problem_size,
                "APP_FRAMEWORK::startup - unable to find the folder 'database'. Please reinstall "
                "Vornworks.");
    }

    FOLDER user_data;
    if (have_user)
        user_data.set("$MYUSERDATA");
    else
    {
        if (prefs_ok && holds(prefs, "saved_games"))
            user_data = prefs;
        else if (holds(base_data, "saved_games"))
            user_data = base_data;
        else
        {
            // Last choice: make saved_games in the user's configuration folder.
            FOLDER made;
            FOLDER games;
            // games steps into saved_games while made stays in the configuration folder, since
            // $MYUSERDATA must name the parent.
            bool ok = made.set_from_path("$USERPREFS", false, nullptr, true, true);
            games = made;
            if (!ok || !games.enter("saved_games", true))
                return report_problem(
                    problem, problem_size,
                    "APP_FRAMEWORK::startup - unable to find the folder 'saved_games'. Please "
                    "reinstall Vornworks.");
            user_data = made;
        }
        set_path_variable("$MYUSERDATA", user_data);
    }

    // Creates the folder when a chosen user_data_path has none; in the other cases it was found or
    // made above.
    FOLDER saved_games = user_data;
    if (!saved_games.enter("saved_games", true))
        return report_problem(
            problem, problem_size,
            std::string("APP_FRAMEWORK::startup - unable to open or create the saved_games folder in ") +
                user_data.get_path());
    set_path_variable("$SAVEDGAMES", saved_games);
    return true;
}
