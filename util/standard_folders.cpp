#include "util/standard_folders.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/app_hooks.h"
#include "platform/folder_scan.h"
#include "util/open_game.h"

STANDARD_FOLDER standard_folders[STANDARD_FOLDER_MAX];
int16_t standard_folder_count = 0;
FOLDER program_ballcaps_folder;
FOLDER program_jerseys_folder;

namespace standard_folders_impl
{
void set_entry(int32_t index, const FOLDER& folder, const char* caption, bool separator_before)
{
    STANDARD_FOLDER& entry = standard_folders[index];
    entry.folder = folder;
    std::snprintf(entry.caption, sizeof(entry.caption), "%s", caption);
    entry.is_standard = true;
    entry.separator_before = separator_before;
}

// $MYCUSTDATA, or $MYCUSTDATA/sub when that sub-folder exists (never created).
FOLDER custom_data_folder(const char* sub)
{
    FOLDER folder("$MYCUSTDATA");
    if (sub != nullptr)
        folder.enter(sub, false);
    return folder;
}

struct DELETE_PROGRESS
{
    std::string title = "Deleting";
    std::string message;
};

bool delete_folder_contents(FOLDER& folder, const char* name, bool quiet, const DELETE_PROGRESS& progress)
{
    bool result = true;
    // The names are taken first: removing entries while a scan is open would change
    // what it lists.
    std::vector<std::pair<std::string, FILE_INFO>> entries;
    FOLDER_SCAN* scan = folder.begin_scan(nullptr, true, 0, false);
    if (scan != nullptr)
    {
        FOLDER_SCAN_ENTRY entry;
        while (scan->get_next_entry(&entry))
            entries.emplace_back(entry.name, entry.info);
        scan->destroy();
    }
    for (const auto& [entry_name, info] : entries)
    {
        if (info.is_folder && !info.is_link)
        {
            FOLDER copy(folder);
            result = delete_folder(copy, entry_name.c_str(), quiet);
            if (!quiet)
                app_hooks().show_progress_bar(progress.title.c_str(), progress.message.c_str(), 0, false);
        }
        else if (!folder.delete_file(entry_name.c_str()))
        {
            // A link is removed as a link here, whatever it points at.
            error_msgbox("Could not delete file! Obviously it's write-protected or opened.", entry_name.c_str());
            result = false;
        }
        if (!result)
            break;
    }
    return result;
}
} // namespace standard_folders_impl

bool init_program_picture_folders()
{
    FOLDER caps("$MYCUSTDATA");
    FOLDER jerseys("$MYCUSTDATA");
    bool ok = caps.enter("ballcaps", true);
    ok = jerseys.enter("jerseys", true) && ok;
    program_ballcaps_folder = caps;
    program_jerseys_folder = jerseys;
    return ok;
}

void init_standard_folders()
{
    using namespace standard_folders_impl;
    set_entry(0, FOLDER("$MYCUSTDATA"), "Data Folder", false);
    set_entry(1, FOLDER("$MYBASE"), "Program Folder", false);
    set_entry(2, FOLDER("$SAVEDGAMES"), "Saved Games", false);
    set_entry(3, custom_data_folder("quickstart_games"), "Quick-Start Games", false);
    set_entry(4, custom_data_folder("schedules"), "Schedules", false);
    set_entry(5, custom_data_folder("logos"), "Logos", true);
    set_entry(6, program_ballcaps_folder, "Caps", false);
    set_entry(7, program_jerseys_folder, "Jerseys", false);
    standard_folder_count = 8;

    const FOLDER* images = get_open_game_folder(OPEN_GAME_FOLDER_HTML_IMAGES);
    const FOLDER* caps = get_open_game_folder(OPEN_GAME_FOLDER_BALLCAPS);
    const FOLDER* jerseys = get_open_game_folder(OPEN_GAME_FOLDER_JERSEYS);
    if (is_game_open() && images != nullptr && caps != nullptr && jerseys != nullptr)
    {
        set_entry(8, *images, "League Images", true);
        set_entry(9, *caps, "League Caps", false);
        set_entry(10, *jerseys, "League Jerseys", false);
        standard_folder_count = 11;
    }
}

void reset_standard_folders()
{
    for (STANDARD_FOLDER& entry : standard_folders)
    {
        entry.folder = FOLDER();
        entry.caption[0] = 0;
        entry.is_standard = false;
        entry.separator_before = false;
    }
    standard_folder_count = 0;
    program_ballcaps_folder = FOLDER();
    program_jerseys_folder = FOLDER();
}

bool delete_folder(FOLDER& parent, const char* name, bool quiet)
{
    using namespace standard_folders_impl;
    if (name == nullptr || *name == '\0')
        return false;
    FILE_INFO info;
    if (!parent.get_file_info(name, &info))
        return true;
    if (info.is_link)
    {
        // The link goes, never what it points at.
        if (parent.delete_file(name))
            return true;
        error_msgbox("Could not delete folder! Obviously it's write-protected or not empty.", name);
        return false;
    }
    FOLDER folder(parent);
    if (!folder.enter(name, false))
        return true;

    DELETE_PROGRESS progress;
    progress.message = std::string("Please wait... deleting folder '") + name + "'";
    if (!quiet)
        app_hooks().show_progress_bar(progress.title.c_str(), progress.message.c_str(), 0, false);

    bool result = delete_folder_contents(folder, name, quiet, progress);
    if (result && !parent.remove_folder(name, false))
    {
        error_msgbox("Could not delete folder! Obviously it's write-protected or not empty.", name);
        result = false;
    }
    return result;
}
