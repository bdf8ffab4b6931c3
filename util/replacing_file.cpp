/*
 * Carries out a file replacement in two halves: a begin function opens "name.tmp" for the caller
 * to fill, and the matching finish function closes it, syncs it and renames it over the name, or
 * deletes it. Nothing but the open file links the halves, so both need the same folder and name,
 * from which each derives the temporary name again. One process-wide fault hook is consulted at
 * the open, write and rename steps.
 */
#include "util/replacing_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/text_file.h"

namespace replacing_file_impl
{
// A plain global without a lock: change it only while no other thread is replacing a file.
REPLACING_FILE_FAULT installed_fault = nullptr;

bool fails(REPLACING_FILE_STEP step, const char* name)
{
    return installed_fault != nullptr && installed_fault(step, name);
}

constexpr int32_t TEMPORARY_NAME_SIZE = 1024;

// Renames the written temporary over the file, or removes it.
bool put_in_place(const FOLDER& folder, const char* name, const char* temporary, bool written)
{
    // The order of the tests matters: a temporary that was not written whole never reaches the
    // rename, and the hook is not asked about that step.
    bool ok = written && !fails(REPLACING_FILE_RENAME, name) && folder.rename_file(temporary, folder, name);
    if (!ok)
        folder.delete_file(temporary);
    return ok;
}

// The bytes reach the disk before the rename makes them the file.
bool sync_file(const FOLDER& folder, const char* temporary)
{
    const int fd = ::open(folder.get_path(temporary), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // EINVAL means the file does not support syncing, which is no write error, so the replacement
    // goes on. errno is read before close, which could change it.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}
// The temporary name of a file: the name followed by ".tmp".
void make_replacing_file_temporary_name(const char* name, char* buffer, int32_t size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%s.tmp", name ? name : "");
}
} // namespace replacing_file_impl

REPLACING_FILE_FAULT install_replacing_file_fault(REPLACING_FILE_FAULT fault)
{
    using namespace replacing_file_impl;
    REPLACING_FILE_FAULT before = installed_fault;
    installed_fault = fault;
    return before;
}

TEXT_FILE* begin_replacing_text_file(const FOLDER& folder, const char* name)
{
    using namespace replacing_file_impl;
    if (name == nullptr || *name == '\0' || fails(REPLACING_FILE_OPEN, name))
        return nullptr;
    char temporary[TEMPORARY_NAME_SIZE];
    make_replacing_file_temporary_name(name, temporary, sizeof temporary);
    return folder.open_text_file(temporary, 1);
}

bool finish_replacing_text_file(const FOLDER& folder, const char* name, TEXT_FILE*& file)
{
    using namespace replacing_file_impl;
    // A null from the begin function may be passed straight in: nothing is renamed or deleted
    // then.
    if (file == nullptr)
        return false;
    char temporary[TEMPORARY_NAME_SIZE];
    make_replacing_file_temporary_name(name, temporary, sizeof temporary);
    bool written = !file->has_write_failed() && !fails(REPLACING_FILE_WRITE, name);
    // The close stands first in the chain so that it runs even after a failed write; the sync
    // follows it and is skipped when the data is already known to be bad.
    written = close_text_file(file) && written && sync_file(folder, temporary);
    return put_in_place(folder, name, temporary, written);
}

DATA_FILE* begin_replacing_data_file(const FOLDER& folder, const char* name)
{
    using namespace replacing_file_impl;
    if (name == nullptr || *name == '\0' || fails(REPLACING_FILE_OPEN, name))
        return nullptr;
    char temporary[TEMPORARY_NAME_SIZE];
    make_replacing_file_temporary_name(name, temporary, sizeof temporary);
    return folder.open_data_file(temporary, DATA_FILE_CREATE, DATA_FILE_MARKER);
}

bool finish_replacing_data_file(const FOLDER& folder, const char* name, DATA_FILE*& file)
{
    using namespace replacing_file_impl;
    if (file == nullptr)
        return false;
    char temporary[TEMPORARY_NAME_SIZE];
    make_replacing_file_temporary_name(name, temporary, sizeof temporary);
    // The failure state has to be read while the file is still open.
    bool written = !file->has_failed() && !fails(REPLACING_FILE_WRITE, name);
    written = close_data_file(file) && written && sync_file(folder, temporary);
    return put_in_place(folder, name, temporary, written);
}
