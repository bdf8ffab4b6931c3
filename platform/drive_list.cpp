#include "platform/drive_list.h"

#include "platform/folder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace drive_list_impl
{
std::string g_mounts_file = "/proc/mounts";
char g_name_buffer[1024];

struct MOUNT
{
    std::string device;
    std::string point;
    std::string type;
};

struct TYPE_KIND
{
    const char* type;
    int16_t kind;
};

// The file-system types that are offered, with the kind each gives.
constexpr TYPE_KIND known_types[] = {
    {"ext", DRIVE_KIND_LINUX},  {"ext2", DRIVE_KIND_LINUX},    {"ext3", DRIVE_KIND_LINUX},
    {"hfs", DRIVE_KIND_HFS},    {"hpfs", DRIVE_KIND_HPFS},     {"iso9660", DRIVE_KIND_OPTICAL},
    {"msdos", DRIVE_KIND_FAT},  {"nfs", DRIVE_KIND_NETWORK},   {"nfs4", DRIVE_KIND_NETWORK},
    {"ntfs", DRIVE_KIND_NTFS},  {"smbfs", DRIVE_KIND_NETWORK}, {"sysv", DRIVE_KIND_SYSV_XFS},
    {"umsdos", DRIVE_KIND_FAT}, {"vfat", DRIVE_KIND_FAT},      {"xfs", DRIVE_KIND_SYSV_XFS},
};

const TYPE_KIND* find_type(const std::string& type)
{
    for (const TYPE_KIND& row : known_types)
        if (type == row.type)
            return &row;
    return nullptr;
}

std::string without_trailing_slash(const char* p)
{
    std::string s = p ? p : "";
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

std::string home_folder()
{
    return without_trailing_slash(std::getenv("HOME"));
}

std::string temp_folder()
{
    FOLDER temp;
    temp.set("$TEMP");
    return without_trailing_slash(temp.path_text());
}

// p is base or lies below it: whole components only, so /home/u/tmpx is not inside
// /home/u/tmp.
bool is_inside(const std::string& p, const std::string& base)
{
    if (base.empty())
        return false;
    if (base == "/")
        return !p.empty() && p[0] == '/';
    if (p.compare(0, base.size(), base) != 0)
        return false;
    return p.size() == base.size() || p[base.size()] == '/';
}

// The table writes blanks and other special characters of a field as "\ooo".
std::string decode_octal_escapes(const char* field)
{
    std::string out;
    for (const char* p = field; *p; ++p)
    {
        if (p[0] == '\\' && p[1] >= '0' && p[1] <= '3' && p[2] >= '0' && p[2] <= '7' && p[3] >= '0' &&
            p[3] <= '7')
        {
            out += static_cast<char>((p[1] - '0') * 64 + (p[2] - '0') * 8 + (p[3] - '0'));
            p += 3;
        }
        else
            out += *p;
    }
    return out;
}

// The qualifying mounts in table order; false when the table cannot be read.
bool read_mounts(std::vector<MOUNT>* mounts)
{
    FILE* f = std::fopen(g_mounts_file.c_str(), "r");
    if (f == nullptr)
        return false;
    std::string home = home_folder();
    std::string temp = temp_folder();
    char line[1024];
    while (std::fgets(line, sizeof(line), f) != nullptr)
    {
        char device[1024], point[1024], type[1024];
        if (std::sscanf(line, "%1023s %1023s %1023s", device, point, type) != 3)
            continue;
        if (find_type(type) == nullptr)
            continue;
        std::string p = without_trailing_slash(decode_octal_escapes(point).c_str());
        if (p == home || p == temp || p == "/")
            continue;
        mounts->push_back(MOUNT{decode_octal_escapes(device), p, type});
    }
    std::fclose(f);
    return true;
}
} // namespace drive_list_impl

void set_drive_list_mounts_file(const char* path)
{
    drive_list_impl::g_mounts_file = path ? path : "/proc/mounts";
}

int16_t get_drive_list_count()
{
    std::vector<drive_list_impl::MOUNT> mounts;
    if (!drive_list_impl::read_mounts(&mounts))
        return 3;
    return static_cast<int16_t>(3 + mounts.size());
}

const char* get_drive_list_entry_name(int16_t index)
{
    using namespace drive_list_impl;
    std::vector<MOUNT> mounts;
    if (!read_mounts(&mounts))
        return nullptr;
    if (index == 1)
        return "Temp";
    if (index == 2)
        return "File System";
    if (index < 3)
        return "Home";
    size_t i = static_cast<size_t>(index - 3);
    if (i >= mounts.size())
        return nullptr;
    std::snprintf(g_name_buffer, sizeof(g_name_buffer), "%s", mounts[i].point.c_str());
    return g_name_buffer;
}

bool get_drive_list_entry_path(FOLDER* folder, int16_t index)
{
    using namespace drive_list_impl;
    if (folder == nullptr)
        return false;
    std::string p;
    if (index == 1)
        p = temp_folder();
    else if (index == 2)
        p = "/";
    else if (index < 3)
    {
        p = home_folder();
        if (p.empty())
            return false;
    }
    else
    {
        std::vector<MOUNT> mounts;
        if (!read_mounts(&mounts))
            return false;
        size_t i = static_cast<size_t>(index - 3);
        if (i >= mounts.size())
            return false;
        p = mounts[i].point;
    }
    if (p.size() >= FOLDER_PATH_SIZE)
        return false;
    folder->set_raw_path(p.c_str());
    return true;
}

int16_t get_drive_list_index(FOLDER* folder)
{
    using namespace drive_list_impl;
    if (folder == nullptr)
        return 2;
    std::string p = without_trailing_slash(folder->path_text());
    // The temporary folder first: it usually lies inside the home folder.
    if (is_inside(p, temp_folder()))
        return 1;
    if (is_inside(p, home_folder()))
        return 0;
    std::vector<MOUNT> mounts;
    if (!read_mounts(&mounts))
        return 3;
    for (size_t i = 0; i < mounts.size(); ++i)
        if (is_inside(p, mounts[i].point))
        {
            folder->set_raw_path(mounts[i].point.c_str());
            return static_cast<int16_t>(3 + i);
        }
    return 2;
}

int16_t get_drive_list_entry_kind(int16_t index)
{
    using namespace drive_list_impl;
    std::vector<MOUNT> mounts;
    if (!read_mounts(&mounts))
        return DRIVE_KIND_NONE;
    if (index < 3)
        return DRIVE_KIND_LINUX;
    size_t i = static_cast<size_t>(index - 3);
    if (i >= mounts.size())
        return DRIVE_KIND_NONE;
    const MOUNT& m = mounts[i];
    if (m.device.compare(0, 10, "/dev/cdrom") == 0)
        return DRIVE_KIND_OPTICAL;
    if (m.device.compare(0, 11, "/dev/floppy") == 0 || m.device.compare(0, 7, "/dev/fd") == 0)
        return DRIVE_KIND_FLOPPY;
    const TYPE_KIND* row = find_type(m.type);
    return row ? row->kind : static_cast<int16_t>(DRIVE_KIND_NONE);
}
