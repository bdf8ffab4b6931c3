#include "util/kept_game_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "platform/file_presence.h"
#include "platform/folder.h"
#include "util/file_operations.h"
#include "util/open_game.h"
#include "util/quick_gzip.h"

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

// Gives the file the name in the folder open as folder_descriptor; false with errno set
// as linkat left it.
bool give_unnamed_file_name(int descriptor, int folder_descriptor, const char* name)
{
    const bool tried_handle = may_name_by_handle;
    if (tried_handle)
    {
        if (::linkat(descriptor, "", folder_descriptor, name, AT_EMPTY_PATH) == 0)
            return true;
        // How an older kernel refuses it (or one without the call); any other failure is
        // the name's own.
        if (errno != ENOENT && errno != EPERM && errno != EINVAL)
            return false;
    }
    char handle[64];
    std::snprintf(handle, sizeof handle, "/proc/self/fd/%d", descriptor);
    if (::linkat(AT_FDCWD, handle, folder_descriptor, name, AT_SYMLINK_FOLLOW) != 0)
        return false;
    if (tried_handle)
        may_name_by_handle = false;
    return true;
}

bool are_same_stamps(const struct stat& a, const struct stat& b)
{
    return a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// A folder the kept files are written into, held open and known by its names. Every game
// of the day writes a box score and a log, each a name in a folder of thousands, and asks
// to remove the other form of its name, which is mostly not there: a question the file
// system answers by searching the folder. One listing of the folder answers it instead,
// and whether the name still holds an earlier season's file.
//
// The listing is trusted only while the folder's change stamps are the ones seen just
// after this module's own last change: any other writer (a league file unpacked, a file
// removed by hand, the folder made anew) moves them, and the folder is listed again.
// That holds only where a change after a look at the stamps always gets a later stamp;
// a file system that stamps by the kernel's coarse clock gives two changes within one
// tick the same stamp, so the listing is used only once a stamp of this module's own
// change has been seen finer than that clock.
//
// While the day's games write (a hold, below), the folder is looked at by its path once,
// at its first write of the hold, and its stamps taken once, at the hold's end: a day
// writes some eighty files into each folder, and the two looks were a tenth of the
// kernel's time for each. Within a hold the listing follows this module's own changes
// only; what another writer does meanwhile goes unseen until the next hold, except a
// folder gone (the file cannot be named in it, and the next write looks by the path).
struct KEPT_FOLDER
{
    std::string path;
    int descriptor = -1;
    struct stat seen{};   // the folder's identity and stamps after the last change made here
    bool fine_stamps = false;
    bool listed = false;  // names is the folder's whole listing as of seen
    std::unordered_set<std::string> names;
    uint64_t last_used = 0;
    uint32_t writes_since_listing = 0;
    bool ever_listed = false;
    uint64_t looked_at_in_hold = 0; // the hold whose first write looked at the folder by its path
    bool stamps_owed = false;       // changed in the hold: seen is taken at its end
    bool spare = false;             // an earlier season's file waits under SPARE_NAME (in a hold)
};

// From the second season on nearly every game's box score and log replace a file of the
// same name from a year before, and removing that file (its entry searched for and taken
// out of a folder of thousands, its inode and blocks given back) cost the kernel more than
// writing the new one: the day's games of a tenth season spent their largest growth
// there. Within a hold the first earlier file met is set aside under this name instead;
// each later file that replaces one is written over it and swapped with the file it
// replaces in one step (the name never holds a file cut short), and the one set aside
// then is the next to be written over. It is removed when the hold ends.
constexpr const char* SPARE_NAME = ".kept_spare.part";

// A listing of a folder of thousands of names costs about what some hundreds of questions
// for absent names cost: a folder that another writer keeps changing is not listed anew
// for every write, but written to as if unknown until this many writes have passed.
constexpr uint32_t WRITES_BEFORE_LISTING_AGAIN = 256;

// The day step writes into two folders and a report run into one: a few held open are
// enough, and a test's many temporary folders are not all held.
constexpr size_t KEPT_FOLDERS = 4;

struct KEPT_FOLDERS_STATE
{
    KEPT_FOLDER folders[KEPT_FOLDERS];
    uint64_t uses = 0;
    int32_t holds = 0;    // nested holds of the looks
    uint64_t hold = 0;    // the present (or last) hold's number, from 1
};

KEPT_FOLDERS_STATE& kept_folders()
{
    static KEPT_FOLDERS_STATE state;
    return state;
}

// Removes the file set aside, if any.
void drop_spare(KEPT_FOLDER* kept)
{
    if (!kept->spare)
        return;
    kept->spare = false;
    if (kept->descriptor >= 0 && ::unlinkat(kept->descriptor, SPARE_NAME, 0) != 0 && errno != ENOENT)
        kept->listed = false;
    kept->names.erase(SPARE_NAME);
}

void close_kept_folder(KEPT_FOLDER* kept)
{
    drop_spare(kept);
    if (kept->descriptor >= 0)
        ::close(kept->descriptor);
    kept->descriptor = -1;
    kept->path.clear();
    kept->fine_stamps = false;
    kept->listed = false;
    kept->names.clear();
    kept->writes_since_listing = 0;
    kept->ever_listed = false;
    kept->looked_at_in_hold = 0;
    kept->stamps_owed = false;
}

bool list_kept_folder(KEPT_FOLDER* kept)
{
    kept->names.clear();
    kept->listed = false;
    kept->ever_listed = true;
    kept->writes_since_listing = 0;
    const int own = ::openat(kept->descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0)
        return false;
    DIR* dir = ::fdopendir(own);
    if (dir == nullptr)
    {
        ::close(own);
        return false;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            kept->names.emplace(entry->d_name);
    const bool whole = errno == 0;
    ::closedir(dir);
    if (!whole)
    {
        kept->names.clear();
        return false;
    }
    kept->listed = true;
    return true;
}

// The folder at path held open, its listing current where it can be trusted; null when
// the folder cannot be opened or looked at.
KEPT_FOLDER* find_kept_folder(const char* path)
{
    KEPT_FOLDERS_STATE& state = kept_folders();
    if (state.holds > 0)
        for (KEPT_FOLDER& held : state.folders)
            if (held.descriptor >= 0 && held.looked_at_in_hold == state.hold && held.path == path)
            {
                held.last_used = ++state.uses;
                if (held.writes_since_listing < WRITES_BEFORE_LISTING_AGAIN)
                    ++held.writes_since_listing;
                if (!held.listed && held.fine_stamps &&
                    (!held.ever_listed || held.writes_since_listing >= WRITES_BEFORE_LISTING_AGAIN))
                    list_kept_folder(&held);
                return &held;
            }
    struct stat now;
    if (::stat(path, &now) != 0 || !S_ISDIR(now.st_mode))
        return nullptr;
    KEPT_FOLDER* kept = nullptr;
    for (KEPT_FOLDER& held : state.folders)
        if (held.descriptor >= 0 && held.path == path)
            kept = &held;
    // The same path may name another folder now (the old one removed or moved away).
    if (kept != nullptr && (kept->seen.st_dev != now.st_dev || kept->seen.st_ino != now.st_ino))
        close_kept_folder(kept);
    if (kept == nullptr || kept->descriptor < 0)
    {
        if (kept == nullptr)
        {
            kept = &state.folders[0];
            for (KEPT_FOLDER& held : state.folders)
                if (held.descriptor < 0 || held.last_used < kept->last_used)
                    kept = &held;
            close_kept_folder(kept);
        }
        const int descriptor = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            return nullptr;
        struct stat opened;
        if (::fstat(descriptor, &opened) != 0 || opened.st_dev != now.st_dev || opened.st_ino != now.st_ino)
        {
            ::close(descriptor);
            return nullptr;
        }
        kept->path = path;
        kept->descriptor = descriptor;
        kept->seen = opened;
    }
    kept->last_used = ++state.uses;
    if (!are_same_stamps(kept->seen, now))
        kept->listed = false;
    kept->seen = now;
    if (kept->writes_since_listing < WRITES_BEFORE_LISTING_AGAIN)
        ++kept->writes_since_listing;
    if (!kept->listed && kept->fine_stamps &&
        (!kept->ever_listed || kept->writes_since_listing >= WRITES_BEFORE_LISTING_AGAIN))
        list_kept_folder(kept);
    if (state.holds > 0)
        kept->looked_at_in_hold = state.hold;
    return kept;
}

// After this module's own change of the folder: the stamps a later look compares with,
// and whether they show the file system's fine stamps.
void note_own_change(KEPT_FOLDER* kept)
{
    // Where the stamps were seen to be fine, the hold's end takes them once for all its
    // changes.
    const KEPT_FOLDERS_STATE& state = kept_folders();
    if (state.holds > 0 && kept->fine_stamps && kept->looked_at_in_hold == state.hold)
    {
        kept->stamps_owed = true;
        return;
    }
    kept->stamps_owed = false;
    struct stat after;
    if (::fstat(kept->descriptor, &after) != 0)
    {
        kept->listed = false;
        return;
    }
    // A stamp later than the coarse clock read after it was not taken from that clock.
    timespec coarse{};
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &coarse) == 0 &&
        (after.st_mtim.tv_sec > coarse.tv_sec ||
         (after.st_mtim.tv_sec == coarse.tv_sec && after.st_mtim.tv_nsec > coarse.tv_nsec)))
        kept->fine_stamps = true;
    kept->seen = after;
}

// Whether name may stand in the folder: false only when the listing says it does not.
bool may_hold(const KEPT_FOLDER& kept, const std::string& name)
{
    return !kept.listed || kept.names.count(name) != 0;
}

// Removes name from the folder; true when it was there and is gone.
bool remove_from_kept_folder(KEPT_FOLDER* kept, const char* folder_path, const std::string& name)
{
    if (::unlinkat(kept->descriptor, name.c_str(), 0) != 0)
    {
        if (errno != ENOENT)
            kept->listed = false;
        return false;
    }
    kept->names.erase(name);
    note_file_removed(folder_path, name.c_str());
    return true;
}

// Writes all of data from the file's start.
bool write_whole_from_start(int descriptor, const char* data, size_t length)
{
    off_t at = 0;
    while (length > 0)
    {
        const ssize_t wrote = ::pwrite(descriptor, data, length, at);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        data += wrote;
        at += wrote;
        length -= static_cast<size_t>(wrote);
    }
    return true;
}

// The bytes written over the file set aside, which then takes the name from the earlier
// file in one swap, leaving that one set aside in turn; false when nothing of the name
// changed. Written from its start and cut to the new length, never emptied first: a file
// emptied and written again is written out to the disk at its close, as one renamed over
// another is. Only a file longer than the new bytes is cut: a cut to the length a file
// already has still costs the file system a pass over its blocks and its journal, and
// half of the earlier files are not longer.
bool write_over_spare(KEPT_FOLDER* kept, const char* data, size_t length, const std::string& stored)
{
    const int descriptor = ::openat(kept->descriptor, SPARE_NAME, O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    const off_t earlier = descriptor >= 0 ? ::lseek(descriptor, 0, SEEK_END) : -1;
    bool ok = descriptor >= 0 && write_whole_from_start(descriptor, data, length) &&
              ((earlier >= 0 && earlier <= static_cast<off_t>(length)) ||
               ::ftruncate(descriptor, static_cast<off_t>(length)) == 0);
    if (descriptor >= 0 && ::close(descriptor) != 0)
        ok = false;
    if (ok && ::renameat2(kept->descriptor, SPARE_NAME, kept->descriptor, stored.c_str(), RENAME_EXCHANGE) == 0)
        return true;
    // The name holds no file (the folder's names were not known): the file set aside
    // waits for the next. A file system that cannot swap two names refuses it, and the
    // files are written as without one.
    if (!(ok && errno == ENOENT))
        drop_spare(kept);
    return false;
}

// The earlier season's file of the name out of the way: set aside within a hold when
// nothing is, else removed; true when the name is free.
bool clear_earlier_file(KEPT_FOLDER* kept, const char* folder_path, const std::string& stored)
{
    if (kept_folders().holds > 0 && !kept->spare &&
        ::renameat(kept->descriptor, stored.c_str(), kept->descriptor, SPARE_NAME) == 0)
    {
        kept->spare = true;
        kept->names.erase(stored);
        kept->names.insert(SPARE_NAME);
        note_file_removed(folder_path, stored.c_str());
        return true;
    }
    return remove_from_kept_folder(kept, folder_path, stored);
}
#endif

// The bytes into a file of the folder that has no name until it is whole, given the name
// stored, and the other form of the name removed, when the file system makes such files:
// every game of the day keeps two files, and a named temporary costs the folder an entry
// made and another renamed over, two searches of a folder of thousands of files, where the
// unnamed file is given its name once. A reader never meets a file cut short, as with the
// temporary.
UNNAMED_WRITE write_unnamed_into_place(const FOLDER& folder, const char* data, size_t length,
                                       const std::string& stored, const std::string& other)
{
#ifdef O_TMPFILE
    if (stored.find('/') != std::string::npos || other.find('/') != std::string::npos)
        return UNNAMED_WRITE::NOT_WRITTEN;
    const std::string folder_path = folder.path_text();
    KEPT_FOLDER* kept = find_kept_folder(folder_path.c_str());
    if (kept == nullptr)
        return UNNAMED_WRITE::NOT_WRITTEN;
    if (kept->spare && (!kept->listed || kept->names.count(stored) != 0) &&
        write_over_spare(kept, data, length, stored))
    {
        note_file_created(folder_path.c_str(), stored.c_str());
        if (may_hold(*kept, other))
            remove_from_kept_folder(kept, folder_path.c_str(), other);
        note_own_change(kept);
        return UNNAMED_WRITE::DONE;
    }
    const int descriptor = ::openat(kept->descriptor, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0)
    {
        // The folder held may be gone: the next write looks at the path again.
        kept->looked_at_in_hold = 0;
        return UNNAMED_WRITE::NOT_WRITTEN;
    }
    if (!write_whole(descriptor, data, length))
    {
        ::close(descriptor);
        return UNNAMED_WRITE::NOT_WRITTEN;
    }
    // A name an earlier season's file still holds is cleared first, as with the
    // temporary; where the folder is not known by its listing, the link tells (it refuses
    // a name that is held) and a name it does not hold is not searched for twice.
    if (kept->listed && kept->names.count(stored) != 0)
        clear_earlier_file(kept, folder_path.c_str(), stored);
    bool named = give_unnamed_file_name(descriptor, kept->descriptor, stored.c_str());
    if (!named && errno == EEXIST)
    {
        kept->listed = false;
        if (clear_earlier_file(kept, folder_path.c_str(), stored))
            named = give_unnamed_file_name(descriptor, kept->descriptor, stored.c_str());
    }
    if (!named)
    {
        // Without the process's handles to name the file by (no /proc), or in a folder
        // removed since it was opened (a name is refused there), the temporary, by the
        // path; the next write looks at the path again.
        ::close(descriptor);
        kept->looked_at_in_hold = 0;
        note_own_change(kept);
        kept->listed = false;
        return UNNAMED_WRITE::NOT_WRITTEN;
    }
    kept->names.insert(stored);
    note_file_created(folder_path.c_str(), stored.c_str());
    if (::close(descriptor) != 0)
    {
        // A file system that tells a failed write only at the close: the file is not whole.
        remove_from_kept_folder(kept, folder_path.c_str(), stored);
        note_own_change(kept);
        return UNNAMED_WRITE::FAILED;
    }
    // The other form of the name, if an older save left one.
    if (may_hold(*kept, other))
        remove_from_kept_folder(kept, folder_path.c_str(), other);
    note_own_change(kept);
    return UNNAMED_WRITE::DONE;
#else
    (void)folder;
    (void)data;
    (void)length;
    (void)stored;
    (void)other;
    return UNNAMED_WRITE::NOT_WRITTEN;
#endif
}

// The bytes under name, the other form of the name removed: into a file without a name
// first, else into the temporary, then renamed; the temporary removed when anything
// fails.
bool write_into_place(const FOLDER& folder, const char* data, size_t length, const std::string& stored,
                      const std::string& other, const std::string& temporary)
{
    if (const UNNAMED_WRITE unnamed = write_unnamed_into_place(folder, data, length, stored, other);
        unnamed != UNNAMED_WRITE::NOT_WRITTEN)
        return unnamed == UNNAMED_WRITE::DONE;
    const std::string temporary_path = folder.get_path(temporary.c_str());
    std::FILE* file = std::fopen(temporary_path.c_str(), "wb");
    bool ok = file != nullptr && (length == 0 || std::fwrite(data, 1, length, file) == length);
    if (file != nullptr && std::fclose(file) != 0)
        ok = false;
    if (ok)
        ok = move_into_place(folder, temporary.c_str(), stored.c_str());
    if (!ok)
    {
        folder.delete_file(temporary.c_str());
        return false;
    }
    // Mostly none is there: the removal asks the file system once, where a look first
    // asks twice.
    folder.delete_file(other.c_str());
    return true;
}

// The whole text compressed into gzip form in memory, by one packer and buffer kept for
// the thread (the packed bytes stay there until the next call): every game of the day
// writes its log, and the log's own repeated lines are most of what packs. The quick
// pass takes a third of the instructions and half the processor time of a general
// compressor's fastest level, for a file some fifth larger, still mostly inside the one
// block of disk a file takes; any reader of gzip reads it.
QUICK_GZIP& get_packer()
{
    static thread_local QUICK_GZIP packer;
    return packer;
}

bool compress_to_gzip(const char* data, size_t length, const char** packed_data, size_t* packed_length)
{
    QUICK_GZIP& packer = get_packer();
    *packed_length = packer.pack(data, length);
    *packed_data = reinterpret_cast<const char*>(packer.packed());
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
    const std::string plain(name);
    const std::string stored = get_kept_file_stored_name(name);
    const std::string temporary = plain + TEMPORARY_SUFFIX;
    if (!compressed)
        return write_into_place(folder, data, length, plain, stored, temporary);
    const char* packed = nullptr;
    size_t packed_length = 0;
    // The plain page of an older save is replaced by this one.
    return compress_to_gzip(data, length, &packed, &packed_length) &&
           write_into_place(folder, packed, packed_length, stored, plain, temporary);
}

KEPT_TEXT_WRITE write_kept_plain_text_file(const FOLDER& folder, const char* name, const char* data, size_t length,
                                           char other)
{
    using namespace kept_game_file_impl;
    if (name == nullptr || *name == '\0' || (data == nullptr && length > 0))
        return KEPT_TEXT_WRITE::FAILED;
    const char* packed = nullptr;
    size_t packed_length = 0;
    compress_to_gzip(data, length, &packed, &packed_length);
    const QUICK_GZIP& packer = get_packer();
    if (packer.held_any_from(0x80) || packer.held(static_cast<unsigned char>(other)))
        return KEPT_TEXT_WRITE::NOT_PLAIN;
    const std::string plain(name);
    const std::string stored = get_kept_file_stored_name(name);
    return write_into_place(folder, packed, packed_length, stored, plain, plain + TEMPORARY_SUFFIX)
               ? KEPT_TEXT_WRITE::WRITTEN
               : KEPT_TEXT_WRITE::FAILED;
}

void hold_kept_folder_looks(bool hold)
{
#ifdef O_TMPFILE
    using namespace kept_game_file_impl;
    KEPT_FOLDERS_STATE& state = kept_folders();
    if (hold)
    {
        if (state.holds++ == 0)
            ++state.hold;
        return;
    }
    if (state.holds == 0 || --state.holds > 0)
        return;
    for (KEPT_FOLDER& kept : state.folders)
    {
        if (kept.spare)
        {
            drop_spare(&kept);
            if (kept.descriptor >= 0)
                note_own_change(&kept);
            continue;
        }
        if (kept.descriptor >= 0 && kept.stamps_owed)
            note_own_change(&kept);
    }
#else
    (void)hold;
#endif
}

void forget_kept_folders()
{
#ifdef O_TMPFILE
    using namespace kept_game_file_impl;
    for (KEPT_FOLDER& kept : kept_folders().folders)
        close_kept_folder(&kept);
#endif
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
