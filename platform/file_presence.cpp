#include "platform/file_presence.h"

#include "platform/folder.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>

namespace file_presence_impl
{
struct LISTING
{
    bool listed = false;
    // Regular files and links to them.
    std::unordered_set<std::string> files;
    // Everything else (folders, devices, broken links): asked the ordinary way.
    std::unordered_set<std::string> others;
};

struct STATE
{
    int holds = 0;
    std::unordered_map<std::string, LISTING> folders;
};

STATE& state()
{
    static STATE s;
    return s;
}

bool is_plain(const char* name)
{
    return name != nullptr && name[0] != '\0' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 &&
           std::strchr(name, '/') == nullptr;
}

LISTING list_folder(const char* path)
{
    LISTING listing;
    DIR* dir = opendir(path);
    if (dir == nullptr)
        return listing;
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir))
    {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        bool file = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
        {
            struct stat st;
            file = fstatat(fd, name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        (file ? listing.files : listing.others).insert(name);
    }
    closedir(dir);
    listing.listed = true;
    return listing;
}
} // namespace file_presence_impl

void hold_file_presence(bool hold)
{
    using namespace file_presence_impl;
    STATE& s = state();
    if (hold)
        ++s.holds;
    else if (s.holds > 0)
        --s.holds;
    s.folders.clear();
}

bool is_file_presence_held()
{
    return file_presence_impl::state().holds > 0;
}

int find_held_file_presence(const FOLDER& folder, const char* name)
{
    using namespace file_presence_impl;
    STATE& s = state();
    if (s.holds == 0 || !is_plain(name))
        return -1;
    const char* path = folder.path_text();
    auto found = s.folders.find(path);
    if (found == s.folders.end())
        found = s.folders.emplace(path, list_folder(path)).first;
    const LISTING& listing = found->second;
    // A folder that could not be listed (missing, no permission) is asked file by file,
    // as without the hold: its answers may differ from a listing's.
    if (!listing.listed)
        return -1;
    if (listing.files.count(name) != 0)
        return 1;
    return listing.others.count(name) != 0 ? -1 : 0;
}

void note_file_created(const char* folder_path, const char* name, bool regular)
{
    using namespace file_presence_impl;
    STATE& s = state();
    if (s.folders.empty())
        return;
    if (folder_path == nullptr || !is_plain(name))
    {
        s.folders.clear();
        return;
    }
    const auto found = s.folders.find(folder_path);
    if (found == s.folders.end() || !found->second.listed)
        return;
    LISTING& listing = found->second;
    listing.others.erase(name);
    listing.files.erase(name);
    (regular ? listing.files : listing.others).insert(name);
}

void note_file_removed(const char* folder_path, const char* name)
{
    using namespace file_presence_impl;
    STATE& s = state();
    if (s.folders.empty())
        return;
    if (folder_path == nullptr || !is_plain(name))
    {
        s.folders.clear();
        return;
    }
    const auto found = s.folders.find(folder_path);
    if (found == s.folders.end())
        return;
    found->second.files.erase(name);
    found->second.others.erase(name);
}

void forget_file_presence()
{
    file_presence_impl::state().folders.clear();
}
