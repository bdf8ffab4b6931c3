/*
 * Keeps a process-wide registry of extra text files that other code adds to a game's folder
 * through callbacks. Saving asks each entry for its text and writes it under a temporary name
 * within the save set in progress, so it is renamed into place with the rest of the save. Loading
 * reads the registered files first and only then hands out their texts. The callbacks run while
 * the registry is being walked, so they must not register or unregister entries.
 */
#include "model/database/database_side_files.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_save_set.h"
#include "platform/folder.h"
#include "util/file_operations.h"

namespace database_side_files_impl
{
std::vector<DATABASE_SIDE_FILE>& registry()
{
    // Built on first call, so registering from another file's static initializer works whatever
    // the initialization order.
    static std::vector<DATABASE_SIDE_FILE> files;
    return files;
}

// Writes the text whole to the path and makes it reach the disk.
bool write_whole(const std::string& path, const std::string& text)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // The call stands left of && so that it runs even after an earlier failure; the same order
    // below ensures the file is closed on every path.
    ok = std::fflush(out) == 0 && ok;
    ok = ::fsync(fileno(out)) == 0 && ok;
    return std::fclose(out) == 0 && ok;
}

// Reads the file whole within the budget; false when it cannot be read or is larger.
bool read_whole(const std::string& path, std::string* text)
{
    FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr)
        return false;
    text->clear();
    char buffer[16384];
    bool ok = true;
    for (;;)
    {
        const size_t got = std::fread(buffer, 1, sizeof(buffer), in);
        // Zero means end of file or a read error; ferror after the loop tells them apart.
        if (got == 0)
            break;
        // Tested before appending, so text never grows past the budget: a file of exactly the
        // maximum passes, one byte more fails.
        if (static_cast<long long>(text->size() + got) > DATABASE_SIDE_FILE_MAX_BYTES)
        {
            ok = false;
            break;
        }
        text->append(buffer, got);
    }
    ok = ok && std::ferror(in) == 0;
    std::fclose(in);
    return ok;
}
} // namespace database_side_files_impl

namespace dsfi = database_side_files_impl;

void register_database_side_file(const DATABASE_SIDE_FILE& file)
{
    if (file.name == nullptr)
        return;
    // Registering a name again replaces its entry and moves it to the end; with both callbacks
    // null it only removes it.
    unregister_database_side_file(file.name);
    if (file.text_to_save != nullptr || file.take_loaded != nullptr)
        dsfi::registry().push_back(file);
}

void unregister_database_side_file(const char* name)
{
    if (name == nullptr)
        return;
    std::erase_if(dsfi::registry(), [name](const DATABASE_SIDE_FILE& f) { return std::strcmp(f.name, name) == 0; });
}

bool save_database_side_files(DATABASE* database, std::string* problem)
{
    DATABASE_SAVE_SET* set = get_database_save_set(database);
    if (database == nullptr || database->game_folder == nullptr || set == nullptr)
        return true;
    for (const DATABASE_SIDE_FILE& file : dsfi::registry())
    {
        if (file.text_to_save == nullptr)
            continue;
        const std::string text = file.text_to_save(database);
        if (text.empty())
            continue;
        const std::string temporary = set->add_folder_file(*database->game_folder, file.name);
        if (temporary.empty() ||
            !dsfi::write_whole(std::string(database->game_folder->path_text()) + "/" + temporary, text))
        {
            // A failed set cannot be committed, so one unwritten side file stops the whole save.
            set->mark_failed();
            if (problem != nullptr)
                *problem = std::string("could not save ") + file.name;
            return false;
        }
    }
    return true;
}

bool load_database_side_files(DATABASE* database, std::string* problem)
{
    if (database == nullptr)
        return true;
    std::vector<std::pair<const DATABASE_SIDE_FILE*, std::string>> read;
    for (const DATABASE_SIDE_FILE& file : dsfi::registry())
    {
        std::string text;
        if (database->game_folder != nullptr && does_file_exist(file.name, *database->game_folder) &&
            !dsfi::read_whole(std::string(database->game_folder->path_text()) + "/" + file.name, &text))
        {
            if (problem != nullptr)
                *problem = std::string("could not load ") + file.name;
            return false;
        }
        // A missing file is no error: its entry gets empty text.
        read.emplace_back(&file, std::move(text));
    }
    // Handed over only when every file read.
    for (const auto& [file, text] : read)
        if (file->take_loaded != nullptr)
            file->take_loaded(database, text);
    return true;
}

void forget_database_side_files(DATABASE* database)
{
    for (const DATABASE_SIDE_FILE& file : dsfi::registry())
        if (file.take_loaded != nullptr)
            file.take_loaded(database, std::string());
}
