// Folder listings and the file operations of a FOLDER.
#include "platform/folder_scan.h"

#include "platform/file_presence.h"
#include "platform/file_stream.h"
#include "platform/folder.h"
#include "platform/platform_clock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace folder_scan_impl
{
// The texts returned by get_display_name, get_file_time_text and format_byte_size live in these
// three buffers. The next call of the same function overwrites its text, so a caller that needs
// two at once must copy the first.
char g_display_name[FOLDER_PATH_SIZE];
char g_time_text[64];
char g_size_text[64];

// Names handed to the file operations are plain names inside the folder.
bool is_plain_name(const char* name)
{
    // An empty name would make join give the folder's own path with a slash after it, so the
    // operation would act on the folder instead of an entry in it.
    if (name == nullptr || name[0] == '\0')
        return false;
    // These two hold no slash, so the test below would let them through, and remove_folder would
    // then act on the folder itself or on its parent.
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    return std::strchr(name, '/') == nullptr;
}

std::string join(const char* folder, const char* name)
{
    // "/tmp" and "a" give "/tmp/a", while "/" and "a" give "/a" with no doubled slash. The empty
    // test must come first because back() needs at least one character.
    std::string f = folder;
    if (!f.empty() && f.back() == '/')
        return f + name;
    return f + "/" + name;
}

void fill_info(const char* name, const struct stat& st, bool is_link, FILE_INFO* info)
{
    info->is_folder = S_ISDIR(st.st_mode);
    info->hidden = name[0] == '.';
    info->is_link = is_link;
    // Only the owner's bits survive: a mode of 0644 is stored as 0600. get_entry_list later tests
    // 0200 in this value to set read_only.
    info->permissions = static_cast<uint16_t>(st.st_mode & 0700);
    info->size = static_cast<int32_t>(st.st_size);
    info->modified = static_cast<int32_t>(st.st_mtime);
}

// The status of an entry, at a path relative to the folder descriptor (AT_FDCWD for a
// whole path): a link reports its target's kind and size when the target exists, and
// itself when it dangles; is_link tells either way.
bool read_entry_status(int folder, const char* at, const char* name, FILE_INFO* info)
{
    struct stat link_status;
    // The entry itself is asked first, without following, because a status read through a link no
    // longer shows that there was a link.
    if (fstatat(folder, at, &link_status, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    bool is_link = S_ISLNK(link_status.st_mode);
    struct stat st;
    // For a dangling link the second call fails and the link's own status is used, so is_folder is
    // false and the entry is still listed.
    if (is_link && fstatat(folder, at, &st, 0) == 0)
        fill_info(name, st, true, info);
    else
        fill_info(name, link_status, is_link, info);
    return true;
}

bool ends_with(const char* text, const char* tail, bool no_case)
{
    size_t n = std::strlen(text);
    size_t m = std::strlen(tail);
    // Without this test n - m would wrap around, both being unsigned, and the comparison would
    // start outside the text.
    if (m > n)
        return false;
    // For "a.log" and ".log", n is 5 and m is 4, so the comparison starts at offset 1 and runs to
    // the end of both strings.
    return no_case ? strcasecmp(text + n - m, tail) == 0 : std::strcmp(text + n - m, tail) == 0;
}

bool contains_no_case(const char* text, const char* part)
{
    size_t m = std::strlen(part);
    // The part is tried at each offset in turn. strncasecmp stops at the end of the text, so a
    // part longer than what remains does not match and nothing past the end is read.
    for (const char* p = text; *p; ++p)
        if (strncasecmp(p, part, m) == 0)
            return true;
    // Reached with m at 0 only when the text is empty too: an empty part is contained in
    // everything.
    return m == 0;
}

bool name_matches(const char* name, const char* filter, int32_t match)
{
    switch (match)
    {
    case FOLDER_MATCH_END_NO_CASE:
        return ends_with(name, filter, true);
    case FOLDER_MATCH_BEGIN:
        return std::strncmp(name, filter, std::strlen(filter)) == 0;
    case FOLDER_MATCH_BEGIN_NO_CASE:
        return strncasecmp(name, filter, std::strlen(filter)) == 0;
    case FOLDER_MATCH_CONTAIN:
        return std::strstr(name, filter) != nullptr;
    case FOLDER_MATCH_CONTAIN_NO_CASE:
        return contains_no_case(name, filter);
    case FOLDER_MATCH_EQUAL:
        return std::strcmp(name, filter) == 0;
    case FOLDER_MATCH_EQUAL_NO_CASE:
        return strcasecmp(name, filter) == 0;
    // FOLDER_MATCH_END arrives here, and so does any number outside the enum, since match is a
    // plain int32_t.
    default:
        return ends_with(name, filter, false);
    }
}

// Removes everything inside the folder at full without following any link: a link is
// removed as a link, a folder emptied and removed. Answers whether all went.
bool remove_tree_contents(const std::string& full)
{
    // opendir would follow a link, so the path must already be known as a real folder.
    // empty_folder and the recursion below both establish that with lstat.
    DIR* dir = opendir(full.c_str());
    if (dir == nullptr)
        return false;
    std::vector<std::string> names;
    while (struct dirent* e = readdir(dir))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    // All names are gathered and the folder closed before anything is removed. Removals therefore
    // cannot disturb the reading, and a deep tree does not hold one open folder per level.
    closedir(dir);
    bool all = true;
    // Sub-folders first, then the files, as the listing would.
    for (int pass = 0; pass < 2; ++pass)
        for (const std::string& name : names)
        {
            std::string p = join(full.c_str(), name.c_str());
            struct stat st;
            // An entry whose status cannot be read, for instance because it has just vanished, is
            // skipped and does not count as a failure.
            if (lstat(p.c_str(), &st) != 0)
                continue;
            bool folder = S_ISDIR(st.st_mode);
            if (pass == 0 && folder)
            {
                // rmdir is tried only once the contents are gone. A failure is remembered in all,
                // but the loop goes on and removes what it still can.
                if (!remove_tree_contents(p) || rmdir(p.c_str()) != 0)
                    all = false;
            }
            else if (pass == 1 && !folder)
            {
                if (unlink(p.c_str()) != 0)
                    all = false;
            }
        }
    return all;
}

int sort_names(const struct dirent** a, const struct dirent** b)
{
    // alphasort compares as strcoll does, so the order of a listing follows the program's locale.
    return alphasort(a, b);
}

// "." and ".." are never listed, so a folder that holds nothing gives no scan.
int is_real_entry(const struct dirent* e)
{
    return std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0;
}
} // namespace folder_scan_impl

// ---------------------------------------------------------------------------------
// FOLDER_SCAN

FOLDER_SCAN::~FOLDER_SCAN()
{
    for (int32_t i = 0; i < count; ++i)
        std::free(entries[i]);
    std::free(entries);
    // Both -1 (not opened yet) and -2 (could not be opened) mean there is nothing to close.
    if (descriptor >= 0)
        ::close(descriptor);
}

void FOLDER_SCAN::destroy()
{
    // The destructor is private, so code outside the class ends a scan through here. Names handed
    // out in FOLDER_SCAN_ENTRY point into the scan and end with it.
    delete this;
}

bool FOLDER_SCAN::get_next_entry(FOLDER_SCAN_ENTRY* entry)
{
    using namespace folder_scan_impl;
    // The scan keeps only a pointer to its FOLDER and asks it for the path here, so the FOLDER
    // must outlive the scan.
    if (entry == nullptr || folder == nullptr)
        return false;
    // Each entry's status is read by its name in the folder: a listing of thousands of
    // game logs would otherwise walk the whole path from the root once per file.
    if (descriptor == -1 && index < count)
    {
        descriptor = open(folder->path_text(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The value -2 differs from -1 so that a failed open is not repeated on later calls;
        // statuses are then read by whole path instead.
        if (descriptor < 0)
            descriptor = -2;
    }
    while (index < count)
    {
        // The index moves on before any test, so each continue below goes to the next name. A scan
        // runs once and cannot be rewound.
        const char* name = entries[index++];
        if (name[0] == '.' && !show_hidden)
            continue;
        // A filter that holds for folders too is decided by the name alone: the names it
        // refuses (the game logs beside a few history files) need no status.
        const bool filtered = filter[0] != '\0' && !name_matches(name, filter, match);
        // When folders are exempt from the filter, a refused name may still belong to a folder.
        // The decision then waits until the status is known, at the is_folder test below.
        if (filtered && filter_folders)
            continue;
        FILE_INFO info;
        const bool read =
            descriptor >= 0
                ? read_entry_status(descriptor, name, name, &info)
                : read_entry_status(AT_FDCWD, join(folder->path_text(), name).c_str(), name, &info);
        // The names were collected when the scan began, so an entry may have been removed since;
        // it is passed over and the scan continues.
        if (!read)
            continue;
        if (filtered && !info.is_folder)
            continue;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        entry->folder = folder;
        entry->name = name;
        entry->info = info;
        return true;
    }
    return false;
}

// Gives null when the folder cannot be read, is empty, or no name could be copied. Hidden names
// and the filter are judged later by get_next_entry, so a scan that is not null may still yield no
// entry. The caller must end it with destroy.
FOLDER_SCAN* FOLDER::begin_scan(const char* filter, bool show_hidden, int32_t match,
                                bool filter_folders) const
{
    struct dirent** list = nullptr;
    int n = scandir(path_text(), &list, folder_scan_impl::is_real_entry, folder_scan_impl::sort_names);
    if (n < 0)
        return nullptr;
    if (n == 0)
    {
        // scandir can hand back an allocated array even when it selected nothing.
        std::free(list);
        return nullptr;
    }
    FOLDER_SCAN* scan = new FOLDER_SCAN();
    scan->entries = static_cast<char**>(std::calloc(static_cast<size_t>(n), sizeof(char*)));
    if (scan->entries != nullptr)
        for (int i = 0; i < n; ++i)
        {
            char* copy = strdup(list[i]->d_name);
            // Only copies that succeeded are stored and counted, so the first count slots are
            // never null, which get_next_entry relies on.
            if (copy != nullptr)
                scan->entries[scan->count++] = copy;
        }
    for (int i = 0; i < n; ++i)
        std::free(list[i]);
    std::free(list);
    if (scan->count == 0)
    {
        scan->destroy();
        return nullptr;
    }
    scan->show_hidden = show_hidden;
    // A null filter becomes the empty one, which lets every name pass. A filter longer than 258
    // characters is cut to fit.
    std::snprintf(scan->filter, sizeof(scan->filter), "%s", filter ? filter : "");
    scan->match = match;
    scan->folder = this;
    scan->filter_folders = filter_folders;
    return scan;
}

void FOLDER::get_entry_list(bool folders, bool show_hidden, bool append, FOLDER_ENTRY** entries,
                            int32_t* count, const char* filter, int32_t match, int32_t initial_size,
                            int32_t grow_step) const
{
    // Without append the old array is freed, so *entries must be null or a block from malloc or an
    // earlier call, never an uninitialised pointer. With append, *count must be the number of
    // entries the array holds.
    if (entries == nullptr || count == nullptr)
        return;
    if (!append)
    {
        std::free(*entries);
        *entries = nullptr;
        *count = 0;
    }
    if (initial_size < 1)
        initial_size = 1;
    if (grow_step < 1)
        grow_step = 1;
    // The array's size is not stored with it: an appended array is taken as full, so
    // the first new entry grows it.
    int32_t capacity = *count;
    // The last argument exempts folders from the filter, so a filter narrows only listings of
    // files. When there is no scan, an appended array stays as it was and a fresh one stays empty.
    FOLDER_SCAN* scan = begin_scan(filter, show_hidden, match, false);
    if (scan == nullptr)
        return;
    FOLDER_SCAN_ENTRY entry;
    while (scan->get_next_entry(&entry))
    {
        // One call collects either folders or files. To get both in one array, call twice, the
        // second time with append.
        if (entry.info.is_folder != folders)
            continue;
        if (*count >= capacity)
        {
            // With initial_size 10 and grow_step 5 a new array has room for 10, 15, then 20
            // entries. Appending to 7 entries first grows it to 12.
            int32_t wanted = *entries == nullptr ? initial_size : *count + grow_step;
            if (wanted <= *count)
                wanted = *count + 1;
            void* grown = std::realloc(*entries, static_cast<size_t>(wanted) * sizeof(FOLDER_ENTRY));
            // realloc leaves the old block valid when it fails, so the entries collected so far
            // and their count still stand, and the scan is still destroyed after the loop.
            if (grown == nullptr)
                break;
            *entries = static_cast<FOLDER_ENTRY*>(grown);
            capacity = wanted;
        }
        // This reference holds only for the current round, since the next realloc may move the
        // array.
        FOLDER_ENTRY& e = (*entries)[*count];
        std::memset(&e, 0, sizeof(e));
        std::snprintf(e.folder_path, sizeof(e.folder_path), "%s", path_text());
        std::snprintf(e.name, sizeof(e.name), "%s", entry.name);
        e.is_folder = entry.info.is_folder;
        e.hidden = entry.info.hidden;
        e.read_only = (entry.info.permissions & 0200) == 0;
        e.size = entry.info.size;
        e.modified = entry.info.modified;
        e.is_link = entry.info.is_link;
        ++*count;
    }
    scan->destroy();
}

void free_entry_list(FOLDER_ENTRY** entries)
{
    if (entries == nullptr)
        return;
    std::free(*entries);
    *entries = nullptr;
}

// ---------------------------------------------------------------------------------
// File operations

bool FOLDER::get_file_info(const char* name, FILE_INFO* info) const
{
    using namespace folder_scan_impl;
    if (info == nullptr || !is_plain_name(name))
        return false;
    return read_entry_status(AT_FDCWD, join(path_text(), name).c_str(), name, info);
}

bool FOLDER::set_file_mode(const char* name, uint32_t mode) const
{
    using namespace folder_scan_impl;
    if (!is_plain_name(name))
        return false;
    // Never through a link: the mode would land on whatever it points at.
    std::string full = join(path_text(), name);
    struct stat st;
    if (lstat(full.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
        return false;
    return chmod(full.c_str(), static_cast<mode_t>(mode & 0xFFFF)) == 0;
}

bool FOLDER::rename_file(const char* name, const FOLDER& target, const char* new_name) const
{
    using namespace folder_scan_impl;
    // A null new_name keeps the name, for a plain move to another folder. copy_file has no such
    // default and refuses null.
    if (new_name == nullptr)
        new_name = name;
    if (!is_plain_name(name) || !is_plain_name(new_name))
        return false;
    std::string from = join(path_text(), name);
    std::string to = join(target.path_text(), new_name);
    // rename replaces an existing file at the new name and fails between different file systems.
    // The presence notes below are made only after success.
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    // What moved may have been a link: the next question asks the ordinary way.
    note_file_removed(path_text(), name);
    note_file_created(target.path_text(), new_name, false);
    return true;
}

bool FOLDER::copy_file(const char* name, const FOLDER& target, const char* new_name) const
{
    using namespace folder_scan_impl;
    if (!is_plain_name(name) || !is_plain_name(new_name))
        return false;
    std::string from = join(path_text(), name);
    std::string to = join(target.path_text(), new_name);
    struct stat st;
    if (lstat(from.c_str(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode))
    {
        // A link is copied as a link, pointing where the original points.
        std::vector<char> link_target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4095) + 1);
        // readlink writes no terminator, so one byte is held back for it. The room comes from the
        // link's reported length, or 4095 when that is 0.
        ssize_t n = readlink(from.c_str(), link_target.data(), link_target.size() - 1);
        if (n < 0)
            return false;
        link_target[static_cast<size_t>(n)] = '\0';
        struct stat existing;
        // symlink fails on a name that exists, so whatever stands there is removed first, except a
        // folder, which makes the copy fail.
        if (lstat(to.c_str(), &existing) == 0 && (S_ISDIR(existing.st_mode) || unlink(to.c_str()) != 0))
            return false;
        if (symlink(link_target.data(), to.c_str()) != 0)
            return false;
        note_file_created(target.path_text(), new_name, false);
        return true;
    }
    // Links were handled above, so this refuses folders, devices, pipes and the like.
    if (!S_ISREG(st.st_mode))
        return false;
    // Copying a file onto itself (the same name, or the same file reached through
    // another path) would truncate it before reading it.
    struct stat same;
    // Device and inode together identify a file, so a hard link or a link leading back to the
    // source is caught even though the paths differ. The copy then counts as done and nothing is
    // touched.
    if (from == to || (stat(to.c_str(), &same) == 0 && same.st_dev == st.st_dev && same.st_ino == st.st_ino))
        return true;

    // The source is opened before the target is changed, so an unreadable source leaves a link at
    // the target name in place.
    FILE* in = std::fopen(from.c_str(), "rb");
    if (in == nullptr)
        return false;
    // A link standing at the target name is replaced, never written through.
    struct stat existing;
    if (lstat(to.c_str(), &existing) == 0 && S_ISLNK(existing.st_mode) && unlink(to.c_str()) != 0)
    {
        close_file_stream(in);
        return false;
    }
    FILE* out = std::fopen(to.c_str(), "wb");
    if (out == nullptr)
    {
        close_file_stream(in);
        return false;
    }
    bool ok = true;
    char block[65536];
    for (;;)
    {
        size_t n = std::fread(block, 1, sizeof(block), in);
        // The test of n matters when the size is an exact multiple of the block: a file of 65536
        // bytes gives one full read, then a read of 0 with nothing to write.
        if (n > 0 && std::fwrite(block, 1, n, out) != n)
        {
            ok = false;
            break;
        }
        // A short read means either the end or an error, and ferror tells which. A file of 100000
        // bytes is read as 65536 and then 34464, which ends the loop.
        if (n < sizeof(block))
        {
            if (std::ferror(in))
                ok = false;
            break;
        }
    }
    close_file_stream(in);
    // Buffered data may reach the disk only on closing, so a full disk can first show here and
    // must count as a failed copy.
    if (close_file_stream(out) != 0)
        ok = false;
    // Even a failed copy leaves a file at the name.
    note_file_created(target.path_text(), new_name);
    return ok;
}

bool FOLDER::delete_file(const char* name) const
{
    using namespace folder_scan_impl;
    if (!is_plain_name(name))
        return false;
    // remove also takes an empty folder, and it removes a link itself, not its target.
    if (std::remove(join(path_text(), name).c_str()) != 0)
        return false;
    note_file_removed(path_text(), name);
    return true;
}

bool FOLDER::empty_folder(const char* name) const
{
    using namespace folder_scan_impl;
    if (!is_plain_name(name))
        return false;
    std::string full = join(path_text(), name);
    struct stat st;
    // A link to a folder is not emptied: that would remove what lies elsewhere.
    if (lstat(full.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // The result is not passed on: true from this method means the folder was found and emptying
    // was tried, not that nothing is left.
    remove_tree_contents(full);
    // Any number of names may have gone at any depth, so the presence notes are dropped as a whole
    // instead of name by name.
    forget_file_presence();
    return true;
}

bool FOLDER::remove_folder(const char* name, bool with_contents) const
{
    using namespace folder_scan_impl;
    if (!is_plain_name(name))
        return false;
    std::string full = join(path_text(), name);
    struct stat st;
    if (lstat(full.c_str(), &st) != 0)
        return false;
    forget_file_presence();
    // rmdir refuses a link even when it leads to a folder, so the link is unlinked and its target
    // keeps its contents.
    if (S_ISLNK(st.st_mode))
        return unlink(full.c_str()) == 0;
    if (with_contents && !empty_folder(name))
        return false;
    // rmdir takes only an empty folder, so anything empty_folder left behind, or contents present
    // when with_contents is false, gives false here.
    return rmdir(full.c_str()) == 0;
}

bool FOLDER::make_unique_file_name(char* buffer, int16_t buffer_size, const char* suffix) const
{
    if (buffer == nullptr)
        return false;
    if (suffix == nullptr)
        suffix = "";
    // Eight hex digits and the terminator need 9 bytes, so ".tmp" requires a buffer of at least
    // 13. The negative test comes first because the cast would turn such a size into a huge one.
    if (buffer_size < 0 || static_cast<size_t>(buffer_size) < std::strlen(suffix) + 9)
        return false;
    uint32_t number = get_milliseconds();
    // At most 65536 successive numbers are tried; being unsigned, the number wraps from FFFFFFFF
    // to 00000000.
    for (uint32_t tries = 0; tries < 0x10000; ++tries, ++number)
    {
        std::snprintf(buffer, static_cast<size_t>(buffer_size), "%08X%s", number, suffix);
        std::string full = folder_scan_impl::join(path_text(), buffer);
        struct stat st;
        // Only "no such entry" counts as free; other errors, such as a denied search, do not.
        // lstat makes a dangling link count as taken. The file is not created here, only its name
        // is written to the buffer.
        if (lstat(full.c_str(), &st) != 0 && errno == ENOENT)
            return true;
    }
    return false;
}

const char* FOLDER::get_display_name() const
{
    using namespace folder_scan_impl;
    std::string p = path_text();
    // Trailing slashes go so that "/tmp/" and "/tmp" compare equal; the size test keeps the root
    // as "/".
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const char* home = std::getenv("HOME");
    std::string h = home ? home : "";
    while (h.size() > 1 && h.back() == '/')
        h.pop_back();
    // The "$TEMP" path is worked out in a copy, so this const folder keeps its own path.
    FOLDER temp = *this;
    const char* text;
    // Declared outside the branch below because text may point into it until the final snprintf.
    std::string last;
    // Home is tested first and wins if it coincides with the temporary folder or the root. With
    // HOME unset, h is empty and the test is passed over.
    if (!h.empty() && p == h)
        text = "Home";
    else if (temp.set("$TEMP") && p == std::string(temp.get_path()))
        text = "Temp";
    else if (p == "/")
        text = "File System";
    else
    {
        // "/var/log" gives "log", the part after the last slash.
        size_t slash = p.rfind('/');
        last = slash == std::string::npos ? std::string("/") : p.substr(slash + 1);
        text = last.c_str();
    }
    std::snprintf(g_display_name, sizeof(g_display_name), "%s", text);
    return g_display_name;
}

const char* get_file_time_text(const FILE_INFO& info)
{
    using namespace folder_scan_impl;
    time_t t = static_cast<time_t>(info.modified);
    char buffer[64];
    // Cleared first, so a time that cannot be converted gives an empty text and not the one from
    // the previous call.
    g_time_text[0] = '\0';
    if (ctime_r(&t, buffer) != nullptr)
    {
        size_t n = std::strlen(buffer);
        if (n > 0 && buffer[n - 1] == '\n')
            buffer[n - 1] = '\0';
        std::snprintf(g_time_text, sizeof(g_time_text), "%s", buffer);
    }
    return g_time_text;
}

const char* format_byte_size(const FILE_INFO& info)
{
    using namespace folder_scan_impl;
    double size = info.size;
    // The comparisons are strict, so exactly 1024 bytes still reads "1024.0 b", while 1536 bytes
    // gives 1536 / 1024 = "1.5 k".
    if (info.size > 1073741824)
        std::snprintf(g_size_text, sizeof(g_size_text), "%.1lf %s", size / 1073741824.0, "G");
    else if (info.size > 1048576)
        std::snprintf(g_size_text, sizeof(g_size_text), "%.1lf %s", size / 1048576.0, "M");
    else if (info.size > 1024)
        std::snprintf(g_size_text, sizeof(g_size_text), "%.1lf %s", size / 1024.0, "k");
    else
        std::snprintf(g_size_text, sizeof(g_size_text), "%.1lf %s", size, "b");
    return g_size_text;
}
