#include "platform/file_presence.h"

#include "platform/folder.h"

#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace file_presence_impl
{
enum class KIND : uint8_t
{
    GONE,    // listed once, removed since
    REGULAR, // a regular file or a link to one
    OTHER,   // folders, devices, broken links: asked the ordinary way
};

// The names of one folder. A report run asks for box scores and pictures in folders of
// thousands of files, over and over: one flat table with the names in a single pool
// answers a question from two places in memory, where a set of strings takes a string
// made for the question and a walk through separately allocated nodes.
class NAME_TABLE
{
  public:
    KIND find(std::string_view name) const
    {
        if (slots.empty())
            return KIND::GONE;
        const uint64_t hash = hash_of(name);
        for (size_t at = hash & mask();; at = (at + 1) & mask())
        {
            const SLOT& slot = slots[at];
            if (slot.entry == 0)
                return KIND::GONE;
            if (slot.hash == static_cast<uint32_t>(hash) && name_of(slot.entry - 1) == name)
                return entries[slot.entry - 1].kind;
        }
    }

    void set(std::string_view name, KIND kind)
    {
        // At most half full, so that a probe ends soon.
        if (2 * (entries.size() + 1) > slots.size())
            grow();
        const uint64_t hash = hash_of(name);
        for (size_t at = hash & mask();; at = (at + 1) & mask())
        {
            SLOT& slot = slots[at];
            if (slot.entry == 0)
            {
                // A removed name keeps its entry (as gone): nothing is ever taken out.
                if (kind == KIND::GONE)
                    return;
                entries.push_back(
                    {static_cast<uint32_t>(pool.size()), static_cast<uint32_t>(name.size()), kind});
                pool.append(name);
                slot.hash = static_cast<uint32_t>(hash);
                slot.entry = static_cast<uint32_t>(entries.size());
                return;
            }
            if (slot.hash == static_cast<uint32_t>(hash) && name_of(slot.entry - 1) == name)
            {
                entries[slot.entry - 1].kind = kind;
                return;
            }
        }
    }

  private:
    struct SLOT
    {
        uint32_t hash = 0;  // the low half of the name's hash
        uint32_t entry = 0; // 1 + index in entries; 0 for an empty slot
    };
    struct ENTRY
    {
        uint32_t offset;
        uint32_t length;
        KIND kind;
    };

    static uint64_t hash_of(std::string_view name) { return std::hash<std::string_view>{}(name); }
    size_t mask() const { return slots.size() - 1; }
    std::string_view name_of(uint32_t index) const
    {
        return std::string_view(pool).substr(entries[index].offset, entries[index].length);
    }
    void grow()
    {
        std::vector<SLOT> old;
        old.swap(slots);
        slots.resize(old.empty() ? 64 : 2 * old.size());
        for (const SLOT& slot : old)
            if (slot.entry != 0)
            {
                size_t at = hash_of(name_of(slot.entry - 1)) & mask();
                while (slots[at].entry != 0)
                    at = (at + 1) & mask();
                slots[at] = slot;
            }
    }

    std::vector<SLOT> slots; // a power of two long
    std::vector<ENTRY> entries;
    std::string pool;
};

struct LISTING
{
    bool listed = false;
    NAME_TABLE names;
};

struct STATE
{
    int holds = 0;
    std::unordered_map<std::string, LISTING> folders;
    // The folder asked last: a page asks for a run of names in the same folder.
    std::string last_path;
    LISTING* last = nullptr;
};

STATE& state()
{
    static STATE s;
    return s;
}

void forget_listings(STATE& s)
{
    s.folders.clear();
    s.last_path.clear();
    s.last = nullptr;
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
        listing.names.set(name, file ? KIND::REGULAR : KIND::OTHER);
    }
    closedir(dir);
    listing.listed = true;
    return listing;
}

LISTING* find_listing(STATE& s, const char* path)
{
    if (s.last != nullptr && s.last_path == path)
        return s.last;
    auto found = s.folders.find(path);
    if (found == s.folders.end())
        return nullptr;
    s.last_path = path;
    s.last = &found->second;
    return s.last;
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
    forget_listings(s);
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
    LISTING* listing = find_listing(s, path);
    if (listing == nullptr)
    {
        s.folders.emplace(path, list_folder(path));
        listing = find_listing(s, path);
    }
    // A folder that could not be listed (missing, no permission) is asked file by file,
    // as without the hold: its answers may differ from a listing's.
    if (!listing->listed)
        return -1;
    switch (listing->names.find(name))
    {
    case KIND::REGULAR:
        return 1;
    case KIND::OTHER:
        return -1;
    default:
        return 0;
    }
}

void note_file_created(const char* folder_path, const char* name, bool regular)
{
    using namespace file_presence_impl;
    STATE& s = state();
    if (s.folders.empty())
        return;
    if (folder_path == nullptr || !is_plain(name))
    {
        forget_listings(s);
        return;
    }
    LISTING* listing = find_listing(s, folder_path);
    if (listing == nullptr || !listing->listed)
        return;
    listing->names.set(name, regular ? KIND::REGULAR : KIND::OTHER);
}

void note_file_removed(const char* folder_path, const char* name)
{
    using namespace file_presence_impl;
    STATE& s = state();
    if (s.folders.empty())
        return;
    if (folder_path == nullptr || !is_plain(name))
    {
        forget_listings(s);
        return;
    }
    if (LISTING* listing = find_listing(s, folder_path))
        listing->names.set(name, KIND::GONE);
}

void forget_file_presence()
{
    forget_listings(file_presence_impl::state());
}
