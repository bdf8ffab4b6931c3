/*
 * Packs the files named in a list into one compressed tar per platform, and at start-up unpacks
 * such an archive over the user's data. The two halves meet in number_of_files.txt: the builder
 * writes the number of packed files into it and adds it last, and the installer compares that
 * number with what it unpacked and again with what it moved. The installer works through a staging
 * folder and records the archive's modification time only after the last check, so a failed run
 * leaves the recorded time as it was. Builder failures go to an error box, installer failures to
 * the log and data_update_message.
 */
#include "util/data_archive.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/gzip_file.h"
#include "platform/kwel_string.h"
#include "platform/tar_file.h"
#include "platform/text_file.h"
#include "util/app_config_hooks.h"
#include "util/file_operations.h"
#include "util/log_file.h"

KWEL_STRING data_update_message;

namespace data_archive_impl
{
constexpr const char* ARCHIVE_NAME = "data_archive.tar";
constexpr const char* COMPRESSED_NAME = "data_archive.tar.gz";
constexpr const char* COUNT_FILE_NAME = "number_of_files.txt";
// The builder stores the count file under this path in the archive and the installer looks for it
// there, so both sides must use the same value.
constexpr const char* COUNT_FILE_PATH = "data/install";
// Configuration key holding the modification time of the last archive installed completely, as
// decimal text.
constexpr const char* PATCH_KEY = "patch_installed";
constexpr const char* UPDATE_TAG = "check_for_data_files_update";
// Hidden folder beside the user's data where an update is unpacked and checked before
// anything of it is moved into place; "unpacked" inside it mirrors the parent folder.
constexpr const char* STAGING_NAME = ".data_update_staging";
// The archive is unpacked one level below the staging folder, because the staging folder also
// holds the copied .tar.gz and the .tar, which must not be moved into the user's data.
constexpr const char* STAGING_ROOT = "unpacked";
constexpr int16_t LIST_LINE_LIMIT = 1024;
constexpr int16_t COUNT_LINE_LIMIT = 128;

// What differs between the two builds: the output folder below data, the progress bar title, and
// the folder that stands in for files missing from "facegen".
struct ARCHIVE_PLATFORM
{
    const char* sub_folder;
    const char* title;
    const char* face_folder;
};
// The order matters: create_data_files_list returns the count of the last entry.
constexpr ARCHIVE_PLATFORM PLATFORMS[2] = {{"install_pc", "Creating PC archive", "facegen_pc"},
                                           {"install_mac", "Creating MAC archive", "facegen_mac"}};

// The parent folder of $MYBASE.
FOLDER get_base_parent()
{
    FOLDER folder("$MYBASE");
    folder.go_to_parent();
    return folder;
}

std::string trim(const char* text)
{
    std::string s = text;
    // Carriage returns are stripped too, so a list with Windows line ends gives clean names: "
    // a/b\r\n" has first = 1 and last = 3 and becomes "a/b".
    size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    size_t last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Failure of the archive builder: box, progress bar closed, -1.
int32_t fail_build(const std::string& text)
{
    // Closes only the progress bar; callers close their list and tar themselves before or after
    // building the text, since this function knows nothing of them.
    error_msgbox(text.c_str());
    app_hooks().close_progress_bar();
    return -1;
}

// Enters each component of a "/"- or "\"-separated path ("..": up), creating nothing.
bool walk_folder_part(FOLDER& folder, const std::string& part)
{
    // "data\logos" enters data, then logos. Empty components and "." are skipped, so a leading or
    // doubled separator changes nothing. After a failure the folder stays wherever the walk
    // stopped, so the caller should discard it.
    size_t start = 0;
    while (start < part.size())
    {
        size_t end = part.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = part.size();
        std::string component = part.substr(start, end - start);
        if (component == "..")
        {
            if (!folder.go_to_parent())
                return false;
        }
        else if (!component.empty() && component != ".")
        {
            if (!folder.enter(component.c_str(), false))
                return false;
        }
        // For the last component end is part.size(), so start passes the size and the loop ends.
        start = end + 1;
    }
    return true;
}

bool file_exists(const FOLDER& folder, const char* name)
{
    FILE_INFO info;
    // A folder of that name does not count as a file.
    return folder.get_file_info(name, &info) && !info.is_folder;
}

// The last component of the folder's path.
std::string own_name(const FOLDER& folder)
{
    std::string path = folder.path_text();
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int32_t build_archive(const ARCHIVE_PLATFORM& platform, const char* list_name, const FOLDER& base_parent,
                      const FOLDER& install)
{
    // The bar has two steps: one taken at once, the other after the tar is closed and before it is
    // compressed.
    app_hooks().show_progress_bar(platform.title, "Please wait...", 2, false);
    app_hooks().step_progress_bar();

    TEXT_FILE* list = install.open_text_file(list_name, 0, false);
    if (list == nullptr)
        return fail_build(std::string("create_data_files_list - could not open file '") + install.get_path(list_name) +
                          "'");
    // The buffer passed to read_line below has one character more than this limit, for the
    // terminator; change the two together.
    list->line_limit = LIST_LINE_LIMIT;

    FOLDER target(base_parent);
    if (!target.enter("data", false))
    {
        close_text_file(list);
        return fail_build("create_data_files_list - could not open folder /data");
    }
    // Unlike data, the platform's output folder is created when it is missing.
    if (!target.enter(platform.sub_folder, true))
    {
        close_text_file(list);
        return fail_build(std::string("create_data_files_list - could not open folder /data/") + platform.sub_folder);
    }
    std::string target_name = own_name(target);
    // Results of an earlier build go first. A missing file is fine, but one that cannot be deleted
    // stops the build before a new tar is begun.
    for (const char* old_name : {ARCHIVE_NAME, COMPRESSED_NAME})
        if (file_exists(target, old_name) && !target.delete_file(old_name))
        {
            close_text_file(list);
            return fail_build("create_data_files_list - could not delete old target file /" + target_name + "/" +
                              old_name);
        }

    TAR_FILE tar;
    if (!tar.create_archive(ARCHIVE_NAME, &target))
    {
        close_text_file(list);
        return fail_build("create_data_files_list - could not create tar file /" + target_name + "/" + ARCHIVE_NAME);
    }

    int32_t count = 0;
    std::vector<char> buffer(LIST_LINE_LIMIT + 1, 0);
    while (list->read_line(buffer.data()))
    {
        std::string line = trim(buffer.data());
        if (line.empty())
            continue;
        // Splits at the last separator of either kind: "data\logos\*" gives the folder
        // "data\logos" and the name "*". A line without a separator names a file directly in the
        // base parent folder.
        size_t separator = line.find_last_of("/\\");
        std::string folder_part = separator == std::string::npos ? std::string() : line.substr(0, separator);
        std::string name_part = separator == std::string::npos ? line : line.substr(separator + 1);
        // The path stored in the tar uses forward slashes whichever kind the list has; folder_part
        // keeps its own, as walk_folder_part accepts both.
        std::string archive_path = folder_part;
        for (char& c : archive_path)
            if (c == '\\')
                c = '/';

        // A fresh copy for each line, so list paths are relative to the base parent and not to the
        // previous line's folder.
        FOLDER source(base_parent);
        if (!walk_folder_part(source, folder_part))
        {
            close_text_file(list);
            tar.close();
            return fail_build("create_data_files_list - could not go to folder '" + folder_part + "'");
        }
        std::vector<std::string> names;
        // "*" stands for the plain files directly in the folder; sub-folders and links are left
        // out. The names are copied into strings before the entry list is freed.
        if (name_part == "*")
        {
            FOLDER_ENTRY* entries = nullptr;
            int32_t entry_count = 0;
            source.get_entry_list(false, false, false, &entries, &entry_count, nullptr, 0, 20, 20);
            for (int32_t i = 0; i < entry_count; ++i)
                if (!entries[i].is_folder && !entries[i].is_link)
                    names.emplace_back(entries[i].name);
            free_entry_list(&entries);
        }
        else
            names.push_back(name_part);

        // In a folder named "facegen", a file that is missing is looked for in the sibling
        // facegen_pc or facegen_mac. It is still stored under archive_path, so it unpacks into
        // facegen on either platform.
        bool is_face_folder = own_name(source) == "facegen";
        for (const std::string& name : names)
        {
            // Copied per file, so that switching to the sibling for one name does not affect the
            // next.
            FOLDER from(source);
            if (is_face_folder && !file_exists(from, name.c_str()))
            {
                FOLDER sibling(source);
                if (sibling.go_to_parent() && sibling.enter(platform.face_folder, false))
                    from = sibling;
            }
            // The message changes only at every tenth file: 0, 10, 20 and so on.
            if (count % 10 == 0)
            {
                std::string message = "Adding file " + std::to_string(count) + "...";
                app_hooks().set_progress_bar_message(message.c_str());
            }
            ++count;
            if (!tar.add_file(name.c_str(), archive_path.c_str(), &from))
            {
                close_text_file(list);
                tar.close();
                return fail_build("create_data_files_list - could not write file '" + line + "' to tar file");
            }
        }
    }
    close_text_file(list);

    // Written only now because the total is not known earlier. The file lies in the install
    // folder, so the second platform's build overwrites the first one's.
    TEXT_FILE* count_file = install.open_text_file(COUNT_FILE_NAME, 1, false);
    if (count_file == nullptr)
    {
        tar.close();
        return fail_build("create_data_files_list - could not open file number_of_files.txt for writing");
    }
    std::string count_text = std::to_string(count) + "\n";
    bool written = count_file->write_text(count_text.c_str());
    // The close comes first in the condition so that the file is closed even when the write
    // failed; a failure of either one ends the build.
    if (!close_text_file(count_file) || !written)
    {
        tar.close();
        return fail_build("create_data_files_list - could not write into file number_of_files.txt");
    }
    // The count file is not included in its own number: with 120 listed files it says 120 while
    // the tar holds 121. The installer subtracts one to match.
    if (!tar.add_file(COUNT_FILE_NAME, COUNT_FILE_PATH, &install))
    {
        tar.close();
        return fail_build("create_data_files_list - could not add file 'number_of_files.txt' to tar file");
    }

    bool finished = tar.write_end_blocks();
    // close() stands on the left so that it runs even when writing the end blocks failed.
    finished = tar.close() && finished;
    app_hooks().step_progress_bar();
    if (!finished || !gzip_file(ARCHIVE_NAME, &target))
        return fail_build("create_data_files_list - could not compress tar file /" + target_name + "/" + ARCHIVE_NAME);
    // Only the compressed file is needed from here on. The result is not checked, so a tar that
    // stays behind does not fail the build; the next build deletes it.
    target.delete_file(ARCHIVE_NAME);
    app_hooks().close_progress_bar();
    return count;
}

// The installer's failure: logged, kept for the start screen, -1.
int32_t fail_update(const std::string& text)
{
    add_to_log_file(UPDATE_TAG, text.c_str());
    data_update_message = text.c_str();
    return DATA_UPDATE_FAILED;
}

// Moves every file below source into the same place below target, creating folders.
// Counts the files moved; false at the first one that cannot be moved.
bool move_tree(const FOLDER& source, const FOLDER& target, int32_t* moved)
{
    // The folder is listed completely and the scan ended before the first move, because moving
    // files out would change the folder while it is being read.
    std::vector<std::pair<std::string, FILE_INFO>> entries;
    FOLDER_SCAN* scan = source.begin_scan(nullptr, true, 0, false);
    if (scan != nullptr)
    {
        FOLDER_SCAN_ENTRY entry;
        while (scan->get_next_entry(&entry))
            entries.emplace_back(entry.name, entry.info);
        scan->destroy();
    }
    for (const auto& [name, info] : entries)
    {
        // Links are neither followed nor moved, and they are not counted.
        if (info.is_link)
            continue;
        if (info.is_folder)
        {
            FOLDER sub_source(source);
            FOLDER sub_target(target);
            if (!sub_source.enter(name.c_str(), false) || !sub_target.enter(name.c_str(), true))
                return false;
            // All levels add to the same counter. A failure below ends the whole move, and files
            // moved until then stay in the target.
            if (!move_tree(sub_source, sub_target, moved))
                return false;
            continue;
        }
        if (!source.rename_file(name.c_str(), target, name.c_str()))
            return false;
        ++*moved;
    }
    return true;
}

// Used for both count checks: after unpacking, installed is the number unpacked, and after moving,
// the number that reached the user's data.
std::string files_missing_text(int32_t expected, int32_t installed)
{
    return "There are " + std::to_string(expected) + " files in the patch, but only " + std::to_string(installed) +
           " were installed successfully. Some of the files may be in use or write-protected. Please reboot your "
           "computer and try the patching process again.";
}

int32_t install_from_staging(const FOLDER& install, const FOLDER& parent, FOLDER& staging, uint32_t archive_time)
{
    std::string archive_path = install.get_path(COMPRESSED_NAME);
    // The program's own archive is never changed: its copy is expanded in the staging
    // folder.
    if (!install.copy_file(COMPRESSED_NAME, staging, COMPRESSED_NAME) ||
        !ungzip_file(COMPRESSED_NAME, ARCHIVE_NAME, &staging))
        return fail_update("Could not unpack " + archive_path);

    TAR_FILE tar;
    std::string tar_path = staging.get_path(ARCHIVE_NAME);
    if (!tar.open(ARCHIVE_NAME, &staging))
        return fail_update("Could not open tar file " + tar_path);
    FOLDER root(staging);
    if (!root.enter(STAGING_ROOT, true))
        return fail_update("Could not unpack archive " + tar_path);
    bool unpacked = tar.unpack_all(&root);
    // One less for the count file itself, which the archive holds but its number leaves out.
    int32_t files = tar.get_file_count() - 1;
    // Closed before the result is looked at, so the returns below leave no open tar in a staging
    // folder that the caller is about to remove.
    tar.close();
    if (!unpacked)
    {
        add_to_log_file(UPDATE_TAG, tar.last_error.c_str());
        return fail_update("Could not unpack archive " + tar_path);
    }

    FOLDER count_folder(root);
    TEXT_FILE* count_file = nullptr;
    if (walk_folder_part(count_folder, COUNT_FILE_PATH))
        count_file = count_folder.open_text_file(COUNT_FILE_NAME, 0, false);
    if (count_file == nullptr)
        return fail_update("Could not open file number_of_files.txt for reading");
    count_file->line_limit = COUNT_LINE_LIMIT;
    char line[COUNT_LINE_LIMIT + 1] = {};
    bool read = count_file->read_line(line);
    close_text_file(count_file);
    char* end = nullptr;
    // end == line means that no digit was found, so an empty or non-numeric line is a failure of
    // its own and is not taken as a count of 0.
    long expected = read ? std::strtol(line, &end, 10) : 0;
    if (!read || end == line)
        return fail_update("Could not read number of files from file");
    // Nothing has been moved yet, so a mismatch here leaves the user's files as they were.
    if (expected != files)
        return fail_update(files_missing_text(static_cast<int32_t>(expected), files));

    // Everything arrived: only now does anything of the update reach the user's data.
    int32_t moved = 0;
    // root mirrors parent, so an archive path such as data/install/number_of_files.txt lands in
    // the same place below parent.
    bool all_moved = move_tree(root, parent, &moved);
    // moved includes the count file: 120 data files give moved = 121, and 121 - 1 must equal
    // files. The lower bound of 0 keeps the message from reporting -1 when nothing was moved.
    if (!all_moved || moved - 1 != files)
        return fail_update(files_missing_text(static_cast<int32_t>(expected), moved > 0 ? moved - 1 : 0));

    std::string done = "Updated or added files from /data/install. Number of files: " + std::to_string(files);
    add_to_log_file(UPDATE_TAG, done.c_str());
    char stamp[24];
    std::snprintf(stamp, sizeof(stamp), "%lu", static_cast<unsigned long>(archive_time));
    // Must stay the last step: once this time is stored, check_for_data_files_update skips the
    // archive at later starts.
    app_config_hooks().write_app_config_string(PATCH_KEY, stamp);
    return files;
}
} // namespace data_archive_impl

// Builds both platforms from the same list and the same install folder. A failure in the first
// build returns before the second begins, and an archive already finished stays on disk.
int32_t create_data_files_list(bool complete)
{
    using namespace data_archive_impl;
    const char* list_name = complete ? "complete_data_files_list.txt" : "patch_data_files_list.txt";
    FOLDER base_parent = get_base_parent();
    FOLDER install(base_parent);
    if (!install.enter("data", false))
        return fail_build("create_data_files_list - could not open folder /data");
    if (!install.enter("install", false))
        return fail_build("create_data_files_list - could not open folder /data/install");
    int32_t count = -1;
    for (const ARCHIVE_PLATFORM& platform : PLATFORMS)
    {
        count = build_archive(platform, list_name, base_parent, install);
        if (count < 0)
            return -1;
    }
    return count;
}

bool is_user_data_installed()
{
    FOLDER folder("$MYCUSTDATA");
    // enter moves the folder object itself, so path_text() below already ends in database; the
    // other branch has to compose that path with get_path.
    if (folder.enter("database", false))
    {
        std::string text = std::string("Path exists: ") + folder.path_text();
        add_to_log_file("is_user_data_installed", text.c_str());
        return true;
    }
    std::string text = std::string("Path DOES NOT exist: ") + folder.get_path("database");
    add_to_log_file("is_user_data_installed", text.c_str());
    return false;
}

// Goes through the reasons to do nothing before it changes anything: no user data, no archive, or
// an archive already installed. Only then are old help templates deleted, the staging folder made
// afresh and the archive installed.
int32_t check_for_data_files_update()
{
    using namespace data_archive_impl;
    if (!is_user_data_installed())
        return DATA_UPDATE_NOTHING;

    // Only the program's own installation may carry an update: a folder the user (or
    // anything running as the user) can write to must not be able to replace data.
    FOLDER install("$MYBASEDATA");
    if (!install.enter("install", false) || !file_exists(install, COMPRESSED_NAME))
        return DATA_UPDATE_NOTHING;

    FILE_INFO info;
    if (!install.get_file_info(COMPRESSED_NAME, &info))
        return DATA_UPDATE_NOTHING;
    // The time is cut to 32 bits here, and the stamp is written from this same value, so both
    // sides of the later comparison are cut alike.
    uint32_t archive_time = static_cast<uint32_t>(info.modified);
    KWEL_STRING installed;
    if (app_config_hooks().read_app_config_string(PATCH_KEY, installed) && installed.length() > 0)
    {
        char* end = nullptr;
        unsigned long stamp = std::strtoul(installed.c_str(), &end, 10);
        // Only an equal time counts as installed: with "500" stored, an archive of time 500 is
        // skipped, while 499 and 501 are both installed. A stored text without a number also leads
        // to an install.
        if (end != installed.c_str() && stamp == archive_time)
            return DATA_UPDATE_NOTHING;
    }

    delete_obsolete_help_templates();

    FOLDER parent("$MYCUSTDATA");
    parent.go_to_parent();
    // A staging folder left by an interrupted run goes first.
    FILE_INFO staging_info;
    // Left-over files would be moved and counted along with the new ones, and the moved count
    // would no longer match the archive.
    if (parent.get_file_info(STAGING_NAME, &staging_info))
        parent.remove_folder(STAGING_NAME, true);
    FOLDER staging(parent);
    if (!staging.enter(STAGING_NAME, true))
        return fail_update(std::string("Could not unpack ") + install.get_path(COMPRESSED_NAME));

    int32_t result = install_from_staging(install, parent, staging, archive_time);
    // Runs after success and failure alike; by now install_from_staging has returned and its tar
    // object is gone.
    parent.remove_folder(STAGING_NAME, true);
    return result;
}

void reset_data_archive_state()
{
    data_update_message.clear();
}
