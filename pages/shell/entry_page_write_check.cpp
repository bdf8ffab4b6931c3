// ENTRY_PAGE::check_write_permissions: on the start screen's first frame, proves that the
// custom data folder takes a new file, and when it does not, offers to copy the data
// folders into the user's preferences folder and to move the program's data paths there.
//
// The proof is a file of a fresh name made with O_CREAT | O_EXCL in the custom data folder
// itself and removed again: a file left behind by an earlier run, or a folder below that
// happens to be writable, proves nothing about the folder the program writes into.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "code/config_file.h"
#include "gui/app/message_box.h"
#include "pages/shell/entry_page.h"
#include "pages/shell/entry_page_write_check.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "util/folder_utilities.h"

namespace entry_page_write_check_impl
{
constexpr const char* copied_folders[18] = {
    "addons", "ballcaps",  "ballparks", "database",         "facegen",     "help",      "jerseys",
    "logos",  "photos",    "pictures",  "quickstart_games", "saved_games", "schedules", "sounds",
    "stats",  "templates", "text",      "world_templates"};

bool probe_folder(const FOLDER& folder)
{
    static uint32_t counter = 0;
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        char name[96];
        std::snprintf(name, sizeof name, ".vorn_write_check_%ld_%u", static_cast<long>(getpid()), counter++);
        const std::string path = folder.get_path(name);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
        {
            if (errno == EEXIST)
                continue;
            return false;
        }
        static const char line[] = "Successfully written to file\n";
        const bool written = write(fd, line, sizeof line - 1) == static_cast<ssize_t>(sizeof line - 1);
        const bool closed = close(fd) == 0;
        const bool removed = unlink(path.c_str()) == 0;
        return written && closed && removed;
    }
    return false;
}

int ask(const char* title, const char* text, int type, const char* detail)
{
    return msgbox(title, text, type, detail);
}

bool copy(const FOLDER& source, const FOLDER& target)
{
    return copy_folder(source, target, true, false);
}
} // namespace entry_page_write_check_impl

namespace epwc = entry_page_write_check_impl;

WRITE_CHECK_SERVICES write_check_services;

void reset_write_check_services()
{
    write_check_services = WRITE_CHECK_SERVICES{};
}

bool ENTRY_PAGE::check_write_permissions()
{
    auto probe = write_check_services.probe != nullptr ? write_check_services.probe : epwc::probe_folder;
    auto ask = write_check_services.ask != nullptr ? write_check_services.ask : epwc::ask;
    auto copy = write_check_services.copy != nullptr ? write_check_services.copy : epwc::copy;
    FOLDER custom;
    if (!custom.set("$MYCUSTDATA"))
    {
        error_msgbox("ENTRY_PAGE::check_write_permissions - cannot open folder DMPT_CUST_DATA");
        return false;
    }
    if (probe(custom))
        return false;
    const std::string detail = std::string("Current data folder: ") + custom.get_path();
    const int answer = ask(
        "Problem",
        "It looks like you're not allowed to edit or create files in your data folder. You need write "
        "permissions "
        "if you want to customize the game. Should VORN copy the data files into your user data folder now?",
        2, detail.c_str());
    if (answer != 2)
        return false;
    FOLDER target;
    if (!target.set("$USERPREFS", true))
    {
        error_msgbox("ENTRY_PAGE::check_write_permissions - could not create target folder");
        return false;
    }
    APP_FRAMEWORK::show_progress_bar("Please wait", "Copying folders", 18, false);
    for (const char* name : epwc::copied_folders)
    {
        APP_FRAMEWORK::step_progress_bar();
        APP_FRAMEWORK::set_progress_bar_message((std::string("Copying folder '") + name + "'...").c_str());
        FOLDER source(custom);
        if (!source.enter(name, false))
            continue;
        FOLDER destination(target);
        if (!destination.enter(name, true) || !copy(source, destination))
        {
            APP_FRAMEWORK::close_progress_bar();
            error_msgbox("ENTRY_PAGE::check_write_permissions - could not copy folder!",
                         (std::string("The name of the folder is: ") + name).c_str());
            return false;
        }
    }
    APP_FRAMEWORK::close_progress_bar();
    CONFIG_FILE& paths = get_paths_config();
    const std::string absolute = target.get_path();
    paths.set_value(paths, "path_user_data", absolute.c_str());
    paths.set_value(paths, "path_cust_data", absolute.c_str());
    ask("Success", "Please restart the game to load the data from the new folder.", 0, nullptr);
    return true;
}
