/*
 * Unpacks a tar file entry by entry, putting each header through a type check, a name check and a
 * size budget before its data is written. The first problem fills a reason string, which ends the
 * loop and decides both the error text and the result. Files unpacked before that point stay in
 * the staging folder.
 */
#include "net/online/league_archive.h"

#include <string_view>

#include "platform/folder.h"
#include "platform/tar_file.h"

namespace league_archive_impl
{
// The data files a save writes, and the faces and ethnic names every copy shares.
constexpr std::string_view ROOT_FILES[] = {
    "coaches.dat",  "human_managers.dat", "injuries.dat", "messages.dat", "names.dat",   "nations2.dat",
    "offers.dat",   "options.dat",        "parks.dat",    "players.dat",  "retired.dat", "scouting.dat",
    "teams.dat",    "trades.dat",         "weather.dat",  "world.dat",    "ethnicities.dat", "faces.dat",
};

// Compared whole and without a trailing slash, so a subfolder of a listed folder is not covered by
// it.
constexpr std::string_view FOLDERS[] = {
    "news/html/images", "news/txt/leagues", "news/txt/teams", "news/txt/players",
    "news/html/box_scores", "replays", "messages",
};

// Folders that only lead to the ones above.
constexpr std::string_view PARENT_FOLDERS[] = {"news", "news/html", "news/txt"};

// The game's own pictures carry blanks in their names ("FBL Triple A.png"), so a
// blank may stand inside a name, never at either end; it means nothing to a path.
bool is_plain_name(std::string_view name)
{
    // Refusing a leading dot shuts out "." and ".." along with hidden names.
    if (name.empty() || name.front() == '.' || name.front() == ' ' || name.back() == ' ' || name.size() > 255)
        return false;
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
              c == '-' || c == ' '))
            return false;
    return true;
}
} // namespace league_archive_impl

namespace lai = league_archive_impl;

bool is_league_archive_entry_allowed(const std::string& entry, bool is_folder)
{
    std::string_view name(entry);
    // A folder may be stored as "news/html/"; it is compared as "news/html". A name made only of
    // slashes ends up empty and is refused.
    while (!name.empty() && name.back() == '/')
        name.remove_suffix(1);
    if (name.empty())
        return false;
    if (is_folder)
    {
        for (std::string_view folder : lai::FOLDERS)
            if (name == folder)
                return true;
        for (std::string_view folder : lai::PARENT_FOLDERS)
            if (name == folder)
                return true;
        return false;
    }
    const size_t slash = name.find_last_of('/');
    if (slash == std::string_view::npos)
    {
        for (std::string_view file : lai::ROOT_FILES)
            if (name == file)
                return true;
        return false;
    }
    // Splitting at the last slash leaves the whole path before it to match: "replays/a/b.dat"
    // gives "replays/a", which is not listed, and "/players.dat" gives an empty folder, so both
    // are refused.
    const std::string_view folder = name.substr(0, slash);
    bool known = false;
    for (std::string_view allowed : lai::FOLDERS)
        known = known || folder == allowed;
    return known && lai::is_plain_name(name.substr(slash + 1));
}

bool unpack_league_archive(const char* tar_name, const FOLDER& source, const FOLDER& staging,
                           const LEAGUE_ARCHIVE_BUDGET& budget, std::string* error, int32_t* file_count)
{
    std::string reason;
    int32_t files = 0;
    TAR_FILE tar;
    if (!tar.open(tar_name, &source))
        reason = "could not open archive file";
    int64_t total = 0;
    int32_t entries = 0;
    while (reason.empty() && tar.read_header())
    {
        const std::string name = tar.get_entry_name();
        const char type = tar.get_entry_type();
        // Tar marks a folder with type 5, older archives only by a trailing slash; types 0, NUL
        // and 7 are file contents.
        const bool folder = type == '5' || (!name.empty() && name.back() == '/');
        const bool file = !folder && (type == '0' || type == '\0' || type == '7');
        // The order matters: the size is added to the total only once the entry has passed the
        // other checks. With the default budget four files of exactly 1 GiB pass, and one more
        // byte is refused.
        if (++entries > budget.entry_limit)
            reason = "too many entries";
        else if (!folder && !file)
            reason = "refused link or special entry: " + name;
        else if (!is_league_archive_entry_allowed(name, folder))
            reason = "refused entry: " + name;
        else if (tar.is_entry_too_large() || tar.get_entry_size() > budget.file_limit ||
                 (total += tar.get_entry_size()) > budget.total_limit)
            reason = "entry past the size budget: " + name;
        else
        {
            const int result = tar.unpack_file(&staging);
            if (result == TAR_UNPACK_ERROR)
                reason = tar.last_error.c_str();
            else if (result == TAR_UNPACK_FILE || result == TAR_UNPACK_EMPTY_FILE)
                ++files;
        }
    }
    tar.close();
    // An archive of nothing but folders counts as a failure; an earlier reason is kept.
    if (reason.empty() && files == 0)
        reason = "the archive holds no file";
    if (error != nullptr)
        *error = reason;
    // Set on failure too, so a count above zero does not mean success.
    if (file_count != nullptr)
        *file_count = files;
    return reason.empty();
}
