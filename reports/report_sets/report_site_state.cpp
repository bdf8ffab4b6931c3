#include "reports/report_sets/report_site_state.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_file_listener.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/program_build_print.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_site_changes.h"
#include "reports/report_sets/report_state_stream.h"
#include "util/file_operations.h"
#include "util/open_game.h"
#include "util/parallel_work.h"
#include "util/replacing_file.h"

namespace report_site_state_impl
{
constexpr const char* FILE_SUFFIX = "_site_state.dat";
// "kwelsite" as the file's first field.
constexpr uint64_t MAGIC = 0x6B77656C73697465ULL;
// The layout of the fields; a file of any other is not read.
constexpr int32_t FORMAT = 2;

// The file's name, or empty for a set name that cannot name a file of the folder.
std::string state_file_name(const char* set_name)
{
    if (set_name == nullptr || *set_name == '\0' || *set_name == '.' || std::strchr(set_name, '/') != nullptr)
        return "";
    return std::string(set_name) + FILE_SUFFIX;
}

bool is_state_file(std::string_view name)
{
    const std::string_view suffix = FILE_SUFFIX;
    // The temporary a replacement writes first is one too.
    if (name.size() > 4 && name.substr(name.size() - 4) == ".tmp")
        name.remove_suffix(4);
    return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

// Every file of the site as it stands: its path within the site, size and change times,
// in one print that no order of the listing moves (each entry's print summed), with the
// count. The sets' own state files are left out; folders count by their names, since a
// folder's times move whenever a file in it is replaced. Links are listed as links, never
// followed.
struct SITE_LISTING
{
    int32_t entries = 0;
    uint64_t sum[2] = {};
    bool operator==(const SITE_LISTING&) const = default;
};

uint64_t mix(uint64_t value)
{
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDULL;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53ULL;
    value ^= value >> 33;
    return value;
}

void add_entry(SITE_LISTING& listing, const std::string& path, const struct stat& info)
{
    uint64_t name = 14695981039346656037ULL;
    for (const char c : path)
        name = (name ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    uint64_t print = name;
    const bool folder = S_ISDIR(info.st_mode);
    const auto nanoseconds = [folder](const timespec& time) -> int64_t
    { return folder ? 0 : static_cast<int64_t>(time.tv_sec) * 1000000000LL + time.tv_nsec; };
    for (const int64_t part : {static_cast<int64_t>(info.st_mode & S_IFMT),
                               folder ? int64_t{0} : static_cast<int64_t>(info.st_size),
                               nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)})
        print = mix(print ^ static_cast<uint64_t>(part)) + 0x9E3779B97F4A7C15ULL;
    listing.sum[0] += mix(print);
    listing.sum[1] += mix(print ^ 0xA0761D6478BD642FULL) * 3 + name;
    ++listing.entries;
}

// The site's entries, found by one walk of its folders: each folder opened once, each
// entry by its folder and name. Folders are told by the listing's own types where it
// gives them, so only the files' status is left to read.
struct SITE_ENTRIES
{
    std::vector<int> folders; // open, closed with the entries
    struct ENTRY
    {
        int32_t folder;
        std::string path; // within the site
        size_t name;      // where the entry's own name starts in path
    };
    std::vector<ENTRY> files;
    SITE_ENTRIES() = default;
    SITE_ENTRIES(const SITE_ENTRIES&) = delete;
    SITE_ENTRIES& operator=(const SITE_ENTRIES&) = delete;
    ~SITE_ENTRIES()
    {
        for (const int fd : folders)
            ::close(fd);
    }
};

// False when a folder of the site could not be read: a site not wholly seen is not
// known to stand.
bool walk_folder(int32_t index, const std::string& prefix, SITE_ENTRIES& entries, SITE_LISTING& listing,
                 int32_t depth)
{
    if (depth > 16)
        return false;
    const int folder = entries.folders[static_cast<size_t>(index)];
    const int listed = ::dup(folder);
    DIR* names = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (names == nullptr)
    {
        if (listed >= 0)
            ::close(listed);
        return false;
    }
    bool whole = true;
    std::vector<std::string> inner;
    while (const dirent* entry = ::readdir(names))
    {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 ||
            (depth == 0 && is_state_file(name)))
            continue;
        bool is_folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN)
        {
            struct stat info
            {
            };
            if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            {
                whole = false;
                break;
            }
            is_folder = S_ISDIR(info.st_mode);
        }
        if (is_folder)
            inner.emplace_back(name);
        else
            entries.files.push_back({index, prefix + name, prefix.size()});
    }
    ::closedir(names);
    for (const std::string& name : inner)
    {
        if (!whole)
            break;
        // A folder counts by its path: its times move whenever a file in it is replaced.
        struct stat info
        {
        };
        info.st_mode = S_IFDIR;
        add_entry(listing, prefix + name, info);
        const int opened = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (opened < 0)
            return false;
        entries.folders.push_back(opened);
        whole = walk_folder(static_cast<int32_t>(entries.folders.size() - 1), prefix + name + "/", entries,
                            listing, depth + 1);
    }
    return whole;
}

// The status of tens of thousands of files is read on the worker threads, each range of
// them into a listing of its own; the sums add up alike in any order.
bool list_site(const FOLDER& site, SITE_LISTING* listing)
{
    *listing = SITE_LISTING();
    SITE_ENTRIES entries;
    const int root = ::open(site.path_text(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        return false;
    entries.folders.push_back(root);
    if (!walk_folder(0, "", entries, *listing, 0))
        return false;
    constexpr int32_t GRAIN = 1024;
    const auto count = static_cast<int32_t>(entries.files.size());
    std::vector<SITE_LISTING> pieces(static_cast<size_t>((count + GRAIN - 1) / GRAIN));
    std::vector<uint8_t> unread(pieces.size(), 0);
    run_in_parallel(count, GRAIN,
                    [&](int32_t begin, int32_t end)
                    {
                        const auto piece = static_cast<size_t>(begin / GRAIN);
                        for (int32_t i = begin; i < end; ++i)
                        {
                            const SITE_ENTRIES::ENTRY& file = entries.files[static_cast<size_t>(i)];
                            struct stat info
                            {
                            };
                            if (::fstatat(entries.folders[static_cast<size_t>(file.folder)],
                                          file.path.c_str() + file.name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                            {
                                unread[piece] = 1;
                                return;
                            }
                            add_entry(pieces[piece], file.path, info);
                        }
                    });
    for (size_t p = 0; p < pieces.size(); ++p)
    {
        if (unread[p] != 0)
            return false;
        listing->entries += pieces[p].entries;
        listing->sum[0] += pieces[p].sum[0];
        listing->sum[1] += pieces[p].sum[1];
    }
    return true;
}

void write_head(REPORT_STATE_WRITER& out, uint64_t build, uint64_t stamp, const std::string& site,
                const SITE_LISTING& listing)
{
    out.put_int64(MAGIC);
    out.put_long(FORMAT);
    out.put_int64(build);
    out.put_int64(stamp);
    out.put_text(site);
    out.put_long(listing.entries);
    out.put_int64(listing.sum[0]);
    out.put_int64(listing.sum[1]);
}
} // namespace report_site_state_impl

void drop_report_site_state(const char* set_name)
{
    using namespace report_site_state_impl;
    const FOLDER* site = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
    const std::string name = state_file_name(set_name);
    if (site != nullptr && !name.empty() && does_file_exist(name.c_str(), *site))
        site->delete_file(name.c_str());
}

bool keep_report_site_state(const char* set_name)
{
    using namespace report_site_state_impl;
    const FOLDER* site = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
    const std::string name = state_file_name(set_name);
    if (site == nullptr || name.empty())
        return false;
    const REPORT_SITE_SNAPSHOT& snapshot = get_report_site_snapshot(set_name);
    const uint64_t build = get_program_build_print();
    const uint64_t stamp = db != nullptr ? get_database_save_stamp(*db) : 0;
    SITE_LISTING listing;
    // Whatever stood there is of an earlier save: it goes unless this one replaces it.
    if (!snapshot.is_of(db) || build == 0 || stamp == 0 || !list_site(*site, &listing))
    {
        drop_report_site_state(set_name);
        return false;
    }
    DATA_FILE* file = begin_replacing_data_file(*site, name.c_str());
    if (file == nullptr)
    {
        drop_report_site_state(set_name);
        return false;
    }
    REPORT_STATE_WRITER out(*file);
    write_head(out, build, stamp, site->path_text(), listing);
    snapshot.write_state(out);
    write_report_page_marks(set_name, out);
    out.put_sum();
    if (!finish_replacing_data_file(*site, name.c_str(), file))
    {
        drop_report_site_state(set_name);
        return false;
    }
    return true;
}

bool restore_report_site_state(const char* set_name)
{
    using namespace report_site_state_impl;
    const FOLDER* site = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
    const std::string name = state_file_name(set_name);
    if (db == nullptr || site == nullptr || name.empty() || !does_file_exist(name.c_str(), *site))
        return false;
    DATA_FILE* file = site->open_data_file(name.c_str(), DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return false;
    REPORT_STATE_READER in(*file);
    uint64_t magic = 0, build = 0, stamp = 0;
    int32_t format = 0;
    std::string path;
    SITE_LISTING listed;
    // The head first: a file of another save, build or place is not read further.
    bool trusted = in.get_int64(&magic) && magic == MAGIC && in.get_long(&format) && format == FORMAT &&
                   in.get_int64(&build) && build != 0 && build == get_program_build_print() &&
                   in.get_int64(&stamp) && stamp != 0 && stamp == get_database_save_stamp(*db) &&
                   in.get_text(&path) && path == site->path_text() && in.get_long(&listed.entries) &&
                   in.get_int64(&listed.sum[0]) && in.get_int64(&listed.sum[1]);
    REPORT_SITE_SNAPSHOT snapshot;
    REPORT_PAGE_MARKS_READ_PTR marks;
    trusted = trusted && snapshot.read_state(in, *db) && read_report_page_marks(in, &marks) && in.check_sum();
    close_data_file(file);
    SITE_LISTING now;
    if (!trusted || !list_site(*site, &now) || !(now == listed))
        return false;
    get_report_site_snapshot(set_name) = std::move(snapshot);
    put_report_page_marks_read(set_name, std::move(marks));
    return true;
}
