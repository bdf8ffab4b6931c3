#include "platform/tar_file.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/data_file.h"
#include "platform/folder_scan.h"

namespace tar_file_impl
{
// Byte offsets of the ustar header fields this program writes or reads.
constexpr int NAME_OFFSET = 0;
constexpr int MODE_OFFSET = 100;
constexpr int OWNER_OFFSET = 108;
constexpr int GROUP_OFFSET = 116;
constexpr int SIZE_OFFSET = 124;
constexpr int SIZE_LAST_DIGIT = 134;
constexpr int TIME_OFFSET = 136;
constexpr int CHECKSUM_OFFSET = 148;
constexpr int TYPE_OFFSET = 156;
constexpr int MAGIC_OFFSET = 257;
constexpr int VERSION_OFFSET = 263;

bool is_all_zero(const uint8_t* bytes, int count)
{
    for (int i = 0; i < count; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

// Whether an entry name could leave the folder it is unpacked into: an absolute name,
// or any ".." component (after backslashes became slashes).
bool is_unsafe_entry_name(const std::string& name)
{
    if (!name.empty() && name[0] == '/')
        return true;
    size_t start = 0;
    while (start <= name.size())
    {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return true;
        start = end + 1;
    }
    return false;
}

const char* find_last_separator(const char* path)
{
    const char* last = nullptr;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\')
            last = p;
    return last;
}
} // namespace tar_file_impl

TAR_FILE::TAR_FILE()
{
    folder.set("$APP");
    std::memset(block, 0, sizeof(block));
    std::memset(entry_name, 0, sizeof(entry_name));
}

TAR_FILE::~TAR_FILE()
{
    // An archive left open would leak its stream; its result no longer matters here.
    if (file != nullptr)
        close_data_file(file);
}

bool TAR_FILE::open(const char* name, const FOLDER* in_folder)
{
    if (name == nullptr || in_folder == nullptr)
        return false;
    if (file != nullptr)
        close_data_file(file);
    archive_name = name;
    folder = *in_folder;
    file = folder.open_data_file(name, DATA_FILE_READ, 0);
    return file != nullptr;
}

bool TAR_FILE::create_archive(const char* name, const FOLDER* in_folder)
{
    if (name == nullptr || in_folder == nullptr)
        return false;
    if (file != nullptr)
        close_data_file(file);
    archive_name = name;
    folder = *in_folder;
    file = folder.open_data_file(name, DATA_FILE_CREATE, 0);
    if (file == nullptr && tar_file_exists(name, &folder))
    {
        // A read-only leftover of an earlier run blocks the creation: replace it.
        folder.delete_file(name);
        file = folder.open_data_file(name, DATA_FILE_CREATE, 0);
    }
    return file != nullptr;
}

bool TAR_FILE::close()
{
    if (file == nullptr)
        return true;
    return close_data_file(file);
}

bool TAR_FILE::write_zeros(int32_t count)
{
    static const uint8_t zeros[TAR_BLOCK_SIZE] = {};
    return count <= 0 || file->write(zeros, count) == count;
}

bool TAR_FILE::add_file(const char* file_name, const char* path, const FOLDER* source_folder)
{
    using namespace tar_file_impl;
    if (file == nullptr || file_name == nullptr || source_folder == nullptr)
        return false;
    std::string stored = (path != nullptr && *path) ? std::string(path) + "/" + file_name : std::string(file_name);
    // Cutting a long name would store the file under another name; refuse it instead.
    if (stored.size() > static_cast<size_t>(TAR_NAME_SIZE))
        return false;

    DATA_FILE* source = source_folder->open_data_file(file_name, DATA_FILE_READ, 0);
    if (source == nullptr)
        return false;
    int32_t size = source->get_size();
    file->set_position(0, true);

    std::memset(block, 0, sizeof(block));
    std::memcpy(block + NAME_OFFSET, stored.data(), stored.size());
    char field[16];
    std::memcpy(block + MODE_OFFSET, "000644 ", 8);
    std::memcpy(block + OWNER_OFFSET, "000000 ", 8);
    std::memcpy(block + GROUP_OFFSET, "000000 ", 8);
    std::snprintf(field, sizeof(field), "%011o ", static_cast<unsigned>(size));
    std::memcpy(block + SIZE_OFFSET, field, 12);
    uint32_t modified = static_cast<uint32_t>(tar_get_file_time(file_name, source_folder));
    std::snprintf(field, sizeof(field), "%011o ", modified);
    std::memcpy(block + TIME_OFFSET, field, 12);
    std::memset(block + CHECKSUM_OFFSET, ' ', 8);
    block[TYPE_OFFSET] = '0';
    std::memcpy(block + MAGIC_OFFSET, "ustar", 6);
    std::memcpy(block + VERSION_OFFSET, "00", 2);
    uint32_t sum = 0;
    for (uint8_t b : block)
        sum += b;
    std::snprintf(field, sizeof(field), "%06o", sum & 0777777u);
    std::memcpy(block + CHECKSUM_OFFSET, field, 6);
    block[CHECKSUM_OFFSET + 6] = 0;
    block[CHECKSUM_OFFSET + 7] = ' ';

    bool ok = file->write(block, TAR_BLOCK_SIZE) == TAR_BLOCK_SIZE;
    int32_t copied = 0;
    int32_t last = 0;
    while (ok && copied < size)
    {
        int32_t want = size - copied < TAR_BLOCK_SIZE ? size - copied : TAR_BLOCK_SIZE;
        last = source->read(block, want);
        if (last != want)
            ok = false;
        else
            ok = file->write(block, last) == last;
        copied += last > 0 ? last : 0;
    }
    if (ok && last > 0 && last < TAR_BLOCK_SIZE)
        ok = write_zeros(TAR_BLOCK_SIZE - last);
    close_data_file(source);
    return ok;
}

bool TAR_FILE::write_end_blocks()
{
    if (file == nullptr)
        return false;
    return write_zeros(TAR_BLOCK_SIZE) && write_zeros(TAR_BLOCK_SIZE);
}

bool TAR_FILE::read_header()
{
    using namespace tar_file_impl;
    if (file == nullptr)
        return false;
    if (file->read(block, TAR_BLOCK_SIZE) != TAR_BLOCK_SIZE)
        return false;
    std::memcpy(entry_name, block + NAME_OFFSET, TAR_NAME_SIZE);
    entry_name[TAR_NAME_SIZE] = 0;
    entry_type = static_cast<char>(block[TYPE_OFFSET]);

    // Each size byte is read alone and then cleared, so that an all-zero block can be
    // told from a header afterwards.
    int64_t size = 0;
    int64_t weight = 1;
    for (int k = SIZE_LAST_DIGIT; k >= SIZE_OFFSET; --k, weight *= 8)
    {
        int value = (block[k] >= '0' && block[k] <= '9') ? block[k] - '0' : 0;
        if (value > 0)
            size += value * weight;
        block[k] = 0;
    }
    entry_too_large = size > INT32_MAX;
    entry_size = entry_too_large ? 0 : static_cast<int32_t>(size);

    size_t name_length = std::strlen(entry_name);
    if (entry_size != 0 || entry_too_large || (name_length > 0 && entry_name[name_length - 1] == '/'))
        return true;
    return !is_all_zero(block, TAR_BLOCK_SIZE);
}

bool TAR_FILE::skip_entry_data()
{
    int64_t blocks = (static_cast<int64_t>(entry_size) + TAR_BLOCK_SIZE - 1) / TAR_BLOCK_SIZE;
    for (int64_t i = 0; i < blocks; ++i)
        if (file->read(block, TAR_BLOCK_SIZE) != TAR_BLOCK_SIZE)
            return false;
    return true;
}

int TAR_FILE::unpack_file(const FOLDER* target)
{
    using namespace tar_file_impl;
    last_error.clear();
    if (file == nullptr || target == nullptr)
    {
        last_error = "TAR_FILE::unpack_file - no archive open";
        return TAR_UNPACK_ERROR;
    }
    std::string name = entry_name;
    for (char& c : name)
        if (c == '\\')
            c = '/';

    if (entry_too_large)
    {
        last_error.append("TAR_FILE::unpack_file - entry too large: ");
        last_error.append(name.c_str());
        return TAR_UNPACK_ERROR;
    }
    // Extended headers of pax archives carry attributes only: pass over their data.
    if (entry_type == 'x' || entry_type == 'g')
    {
        if (skip_entry_data())
            return TAR_UNPACK_NOTHING;
        last_error = "TAR_FILE::unpack_file - tar file is truncated";
        return TAR_UNPACK_ERROR;
    }
    // Links could point anywhere, devices and fifos have no place in a data archive.
    bool unsafe_type = entry_type != '0' && entry_type != '\0' && entry_type != '7' && entry_type != '5';
    if (unsafe_type || is_unsafe_entry_name(name))
    {
        last_error.append(unsafe_type ? "TAR_FILE::unpack_file - refused link or special entry: "
                                      : "TAR_FILE::unpack_file - refused entry outside the target folder: ");
        last_error.append(name.c_str());
        return TAR_UNPACK_ERROR;
    }

    size_t slash = name.find_last_of('/');
    std::string folder_part = slash == std::string::npos ? std::string() : name.substr(0, slash);
    std::string file_part = slash == std::string::npos ? name : name.substr(slash + 1);
    if (entry_type == '5' && !file_part.empty())
    {
        folder_part = name;
        file_part.clear();
    }

    FOLDER where(*target);
    if (!make_tar_path(&where, folder_part.c_str(), true))
    {
        last_error.append("TAR_FILE::unpack_file - cannot make folder ");
        last_error.append(folder_part.c_str());
        return TAR_UNPACK_ERROR;
    }
    if (file_part.empty())
    {
        if (entry_size > 0 && !skip_entry_data())
        {
            last_error = "TAR_FILE::unpack_file - tar file is truncated";
            return TAR_UNPACK_ERROR;
        }
        return TAR_UNPACK_FOLDER;
    }

    DATA_FILE* out = where.open_data_file(file_part.c_str(), DATA_FILE_CREATE, 0);
    if (out == nullptr)
    {
        where.set_file_mode(file_part.c_str(), 0700);
        out = where.open_data_file(file_part.c_str(), DATA_FILE_CREATE, 0);
    }
    if (out == nullptr)
    {
        last_error.append("TAR_FILE::unpack_file - cannot open target file ");
        last_error.append(file_part.c_str());
        return TAR_UNPACK_ERROR;
    }

    if (entry_size > 0)
    {
        int32_t counted = 0;
        const char* problem = nullptr;
        while (counted < entry_size)
        {
            int32_t got = file->read(block, TAR_BLOCK_SIZE);
            int32_t want = entry_size - counted < TAR_BLOCK_SIZE ? entry_size - counted : TAR_BLOCK_SIZE;
            if (got < want)
            {
                problem = "TAR_FILE::unpack_file - tar file is truncated";
                break;
            }
            if (out->write(block, want) != want)
            {
                problem = "TAR_FILE::unpack_file - error writing target file ";
                break;
            }
            counted += want;
        }
        bool closed = close_data_file(out);
        if (problem == nullptr && !closed)
            problem = "TAR_FILE::unpack_file - error writing target file ";
        if (problem != nullptr)
        {
            // A half-written file must not pass for a whole one.
            where.delete_file(file_part.c_str());
            last_error.append(problem);
            if (problem[std::strlen(problem) - 1] == ' ')
                last_error.append(file_part.c_str());
            return TAR_UNPACK_ERROR;
        }
        return TAR_UNPACK_FILE;
    }

    if (!close_data_file(out))
    {
        last_error.append("TAR_FILE::unpack_file - error writing target file ");
        last_error.append(file_part.c_str());
        return TAR_UNPACK_ERROR;
    }
    // An empty entry: look at the next block; the end marker ends the archive.
    int32_t position = file->get_position();
    if (file->read(block, TAR_BLOCK_SIZE) != TAR_BLOCK_SIZE || is_all_zero(block, TAR_BLOCK_SIZE))
        return TAR_UNPACK_NOTHING;
    file->set_position(position, false);
    return TAR_UNPACK_EMPTY_FILE;
}

bool TAR_FILE::unpack_all(const FOLDER* target)
{
    files_unpacked = 0;
    last_error.clear();
    if (file == nullptr)
        return false;
    file->set_position(0, false);
    while (read_header())
    {
        int result = unpack_file(target);
        if (result == TAR_UNPACK_EMPTY_FILE || result == TAR_UNPACK_FILE)
            ++files_unpacked;
        else if (result == TAR_UNPACK_ERROR)
            break;
        else if (result == TAR_UNPACK_NOTHING && last_error.length() == 0 && entry_size == 0 &&
                 entry_name[0] != 0 && entry_type != 'x' && entry_type != 'g')
        {
            // An empty file followed by the end marker: it was written, and the archive
            // ends here.
            ++files_unpacked;
            break;
        }
    }
    return last_error.length() == 0;
}

bool make_tar_path(FOLDER* folder, const char* path, bool create)
{
    if (folder == nullptr || path == nullptr)
        return false;
    bool ok = true;
    int depth = 0;
    const char* p = path;
    if (*p == '/')
        ++p;
    std::string component;
    for (;; ++p)
    {
        if (*p == '/' || *p == '\0')
        {
            if (component == "..")
            {
                if (depth == 0 || !folder->go_to_parent())
                    ok = false;
                else
                    --depth;
            }
            else if (!component.empty() && component != ".")
            {
                if (folder->enter(component.c_str(), create))
                    ++depth;
                else
                    ok = false;
            }
            component.clear();
            if (*p == '\0')
                break;
        }
        else
            component += *p;
    }
    return ok;
}

bool tar_file_exists(const char* name, const FOLDER* folder)
{
    if (name == nullptr || folder == nullptr)
        return false;
    FILE* stream = folder->open_file(name, "rb");
    if (stream == nullptr)
        return false;
    std::fclose(stream);
    return true;
}

const char* tar_get_file_name_part(const char* path)
{
    if (path == nullptr)
        return "";
    const char* last = tar_file_impl::find_last_separator(path);
    return last ? last + 1 : path;
}

const char* tar_get_folder_part(const char* path)
{
    static char buffer[FOLDER_PATH_SIZE];
    buffer[0] = 0;
    if (path == nullptr)
        return buffer;
    const char* last = tar_file_impl::find_last_separator(path);
    if (last == nullptr)
        return buffer;
    size_t length = static_cast<size_t>(last - path);
    if (length >= sizeof(buffer))
        length = sizeof(buffer) - 1;
    std::memcpy(buffer, path, length);
    buffer[length] = 0;
    return buffer;
}

int32_t tar_get_file_time(const char* name, const FOLDER* folder)
{
    if (name == nullptr || folder == nullptr)
        return 0;
    FILE_INFO info;
    if (!folder->get_file_info(name, &info) || info.is_folder)
        return 0;
    return info.modified;
}

void tar_debug_print(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::printf("\n");
    std::fflush(stdout);
}
