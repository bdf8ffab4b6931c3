#include "util/kept_game_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/file_presence.h"
#include "platform/folder.h"
#include "util/file_operations.h"
#include "util/open_game.h"

namespace kept_game_file_impl
{
constexpr const char* STORED_SUFFIX = ".gz";
constexpr const char* TEMPORARY_SUFFIX = ".gz.part";
constexpr unsigned PIECE = 65536;

bool read_compressed(const std::string& path, std::string* text, size_t limit)
{
    gzFile in = gzopen(path.c_str(), "rb");
    if (in == nullptr)
        return false;
    gzbuffer(in, PIECE);
    std::string result;
    char piece[PIECE];
    bool ok = true;
    for (;;)
    {
        const int got = gzread(in, piece, PIECE);
        if (got < 0)
        {
            ok = false;
            break;
        }
        if (got == 0)
        {
            // A file cut short reads as its end without an error from gzread: gzclose
            // tells.
            break;
        }
        if (result.size() + static_cast<size_t>(got) > limit)
        {
            ok = false;
            break;
        }
        result.append(piece, static_cast<size_t>(got));
    }
    // zlib reads a file that is not gzip as it stands: a stored name holds only what
    // the writer compressed.
    if (gzdirect(in) != 0)
        ok = false;
    int error = Z_OK;
    gzerror(in, &error);
    if (error != Z_OK)
        ok = false;
    if (gzclose(in) != Z_OK)
        ok = false;
    if (ok)
        *text = std::move(result);
    return ok;
}

bool read_plain(const std::string& path, std::string* text, size_t limit)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::string result;
    char piece[PIECE];
    bool ok = true;
    size_t got = 0;
    while ((got = std::fread(piece, 1, sizeof piece, file)) > 0)
    {
        if (result.size() + got > limit)
        {
            ok = false;
            break;
        }
        result.append(piece, got);
    }
    if (std::ferror(file))
        ok = false;
    std::fclose(file);
    if (ok)
        *text = std::move(result);
    return ok;
}

// The written temporary takes the kept name. A game id comes back every season, so from
// the second season on the name mostly holds an earlier season's file: renamed over, the
// file system writes the new file out at once (its guard against a replaced file left
// empty by a crash), a wait on the disk for every game of the day. The earlier season's
// file goes first instead, and the new one is written out with the rest.
bool move_into_place(const FOLDER& folder, const char* temporary, const char* name)
{
    folder.delete_file(name);
    return folder.rename_file(temporary, folder, name);
}

// What writing a file without a name came to.
enum class UNNAMED_WRITE
{
    DONE,
    FAILED,      // the name was given and then lost: nothing of the file stays
    NOT_WRITTEN, // nothing changed in the folder: the named temporary is the way
};

bool write_whole(int descriptor, const char* data, size_t length)
{
    while (length > 0)
    {
        const ssize_t wrote = ::write(descriptor, data, length);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        data += wrote;
        length -= static_cast<size_t>(wrote);
    }
    return true;
}

#ifdef O_TMPFILE
// Whether a file without a name is named straight from its handle (the kernel allows it
// the process that made the file from Linux 6.10 on, and any process with the right to
// read every folder), else through its entry among the process's handles in /proc: the
// handle alone spares the kernel the walk of a /proc path and the link it leads to, for
// every kept file. Once the handle is refused where the /proc way names the file, every
// later file takes the /proc way.
bool may_name_by_handle = true;

// Gives the file the name path; false with errno set as linkat left it.
bool give_unnamed_file_name(int descriptor, const char* path)
{
    const bool tried_handle = may_name_by_handle;
    if (tried_handle)
    {
        if (::linkat(descriptor, "", AT_FDCWD, path, AT_EMPTY_PATH) == 0)
            return true;
        // How an older kernel refuses it (or one without the call); any other failure is
        // the name's own.
        if (errno != ENOENT && errno != EPERM && errno != EINVAL)
            return false;
    }
    char handle[64];
    std::snprintf(handle, sizeof handle, "/proc/self/fd/%d", descriptor);
    if (::linkat(AT_FDCWD, handle, AT_FDCWD, path, AT_SYMLINK_FOLLOW) != 0)
        return false;
    if (tried_handle)
        may_name_by_handle = false;
    return true;
}
#endif

// The bytes into a file of the folder that has no name until it is whole, when the file
// system makes such files: every game of the day keeps two files, and a named temporary
// costs the folder an entry made and another renamed over, two searches of a folder of
// thousands of files, where the unnamed file is given its name once. A reader never
// meets a file cut short, as with the temporary.
UNNAMED_WRITE write_unnamed_into_place(const FOLDER& folder, const char* data, size_t length, const char* name)
{
#ifdef O_TMPFILE
    if (std::strchr(name, '/') != nullptr)
        return UNNAMED_WRITE::NOT_WRITTEN;
    const int descriptor = ::open(folder.path_text(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return UNNAMED_WRITE::NOT_WRITTEN;
    if (!write_whole(descriptor, data, length))
    {
        ::close(descriptor);
        return UNNAMED_WRITE::NOT_WRITTEN;
    }
    const std::string path = folder.get_path(name);
    const auto give_name = [descriptor, &path]() { return give_unnamed_file_name(descriptor, path.c_str()); };
    // The name is given at once, and only a name an earlier season's file still holds
    // (the link refuses it) is cleared first, as with the temporary: asked for a name it
    // does not hold, a folder of thousands of files is searched on disk all the same, a
    // search for every game's file in a world's first season.
    bool named = give_name();
    if (!named && errno == EEXIST && folder.delete_file(name))
        named = give_name();
    if (!named)
    {
        // Without the process's handles to name the file by (no /proc), the temporary.
        ::close(descriptor);
        return UNNAMED_WRITE::NOT_WRITTEN;
    }
    note_file_created(folder.path_text(), name);
    if (::close(descriptor) != 0)
    {
        // A file system that tells a failed write only at the close: the file is not whole.
        folder.delete_file(name);
        return UNNAMED_WRITE::FAILED;
    }
    return UNNAMED_WRITE::DONE;
#else
    (void)folder;
    (void)data;
    (void)length;
    (void)name;
    return UNNAMED_WRITE::NOT_WRITTEN;
#endif
}

// The bytes under name: into a file without a name first, else into the temporary,
// then renamed; the temporary removed when anything fails.
bool write_into_place(const FOLDER& folder, const std::string& temporary, const std::string& temporary_path,
                      const char* data, size_t length, const char* name)
{
    if (const UNNAMED_WRITE unnamed = write_unnamed_into_place(folder, data, length, name);
        unnamed != UNNAMED_WRITE::NOT_WRITTEN)
        return unnamed == UNNAMED_WRITE::DONE;
    std::FILE* file = std::fopen(temporary_path.c_str(), "wb");
    bool ok = file != nullptr && (length == 0 || std::fwrite(data, 1, length, file) == length);
    if (file != nullptr && std::fclose(file) != 0)
        ok = false;
    if (ok)
        ok = move_into_place(folder, temporary.c_str(), name);
    if (!ok)
        folder.delete_file(temporary.c_str());
    return ok;
}

// The whole text compressed into gzip form in memory, by one compressor and one buffer
// kept for the thread (the packed bytes stay there until the next call): every game of
// the day writes its log, and making a compressor afresh for each costs more than the
// small log it packs. The whole text is at hand, so a whole-buffer compressor does the
// work in a fraction of a streaming one's instructions; its fastest level packs a log
// as small as the streaming one's fastest, and any reader of gzip reads it.
bool compress_to_gzip(const char* data, size_t length, const char** packed_data, size_t* packed_length)
{
    struct COMPRESSOR
    {
        libdeflate_compressor* state = libdeflate_alloc_compressor(1);
        COMPRESSOR() = default;
        ~COMPRESSOR()
        {
            if (state != nullptr)
                libdeflate_free_compressor(state);
        }
        COMPRESSOR(const COMPRESSOR&) = delete;
        COMPRESSOR& operator=(const COMPRESSOR&) = delete;
    };
    static thread_local COMPRESSOR compressor;
    static thread_local std::vector<char> buffer;
    if (compressor.state == nullptr)
        return false;
    // Grown only: a buffer as large as the last log's needs no filling again.
    if (const size_t bound = libdeflate_gzip_compress_bound(compressor.state, length); buffer.size() < bound)
        buffer.resize(bound);
    const size_t out = libdeflate_gzip_compress(compressor.state, data, length, buffer.data(), buffer.size());
    if (out == 0)
        return false;
    *packed_data = buffer.data();
    *packed_length = out;
    return true;
}
} // namespace kept_game_file_impl

std::string get_kept_file_stored_name(const char* name)
{
    return std::string(name != nullptr ? name : "") + kept_game_file_impl::STORED_SUFFIX;
}

bool write_kept_file(const FOLDER& folder, const char* name, const char* data, size_t length, bool compressed)
{
    using namespace kept_game_file_impl;
    if (name == nullptr || *name == '\0' || (data == nullptr && length > 0))
        return false;
    const std::string stored = get_kept_file_stored_name(name);
    const std::string temporary = std::string(name) + TEMPORARY_SUFFIX;
    const std::string temporary_path = folder.get_path(temporary.c_str());
    if (!compressed)
    {
        if (!write_into_place(folder, temporary, temporary_path, data, length, name))
            return false;
        // The other form of the name, if an older save left one (mostly none is there:
        // the removal asks the file system once, where a look first asks twice).
        folder.delete_file(stored.c_str());
        return true;
    }
    const char* packed = nullptr;
    size_t packed_length = 0;
    if (!compress_to_gzip(data, length, &packed, &packed_length) ||
        !write_into_place(folder, temporary, temporary_path, packed, packed_length, stored.c_str()))
        return false;
    // The plain page of an older save is replaced by this one.
    folder.delete_file(name);
    return true;
}

bool read_kept_file(const FOLDER& folder, const char* name, std::string* text, size_t limit)
{
    using namespace kept_game_file_impl;
    if (name == nullptr || *name == '\0' || text == nullptr)
        return false;
    const std::string stored = get_kept_file_stored_name(name);
    const std::string stored_path = folder.get_path(stored.c_str());
    if (read_compressed(stored_path, text, limit))
        return true;
    return read_plain(folder.get_path(name), text, limit);
}

bool does_kept_file_exist(const char* name, const FOLDER& folder)
{
    if (name == nullptr || *name == '\0')
        return false;
    return does_file_exist(get_kept_file_stored_name(name).c_str(), folder) || does_file_exist(name, folder);
}

bool delete_kept_file(const FOLDER& folder, const char* name)
{
    if (name == nullptr || *name == '\0')
        return false;
    const std::string stored = get_kept_file_stored_name(name);
    if (does_file_exist(stored.c_str(), folder))
        folder.delete_file(stored.c_str());
    if (does_file_exist(name, folder))
        folder.delete_file(name);
    return !does_kept_file_exist(name, folder);
}

bool copy_kept_file_expanded(const FOLDER& source, const char* name, const FOLDER& target)
{
    std::string text;
    if (!read_kept_file(source, name, &text))
        return false;
    const std::string path = target.get_path(name);
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fclose(file) == 0 && ok;
    if (ok)
        ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}

bool get_browsable_folder(const FOLDER& folder, const char* name, FOLDER* shown)
{
    *shown = folder;
    if (name == nullptr || *name == '\0' || does_file_exist(name, folder) ||
        !does_file_exist(get_kept_file_stored_name(name).c_str(), folder))
        return true;
    const FOLDER* pages = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
    if (pages == nullptr)
        return false;
    FOLDER temp(*pages);
    if (!temp.enter("temp", true) || !copy_kept_file_expanded(folder, name, temp))
        return false;
    *shown = temp;
    return true;
}
