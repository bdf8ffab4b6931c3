#include "reports/report_sets/live_site_folder.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "util/open_game.h"

namespace live_site_folder_impl
{
namespace fs = std::filesystem;

fs::path without_trailing_slash(const fs::path& path)
{
    fs::path normal = path.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// The game's news/html and the pages folder it names; false while no game is open.
bool live_paths(fs::path* live, fs::path* pages)
{
    const FOLDER* game = get_open_game_folder(OPEN_GAME_FOLDER_GAME);
    const FOLDER* html = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
    if (game == nullptr || html == nullptr)
        return false;
    *live = fs::path(game->get_path()) / "news" / "html";
    *live = without_trailing_slash(*live);
    *pages = without_trailing_slash(fs::path(html->get_path()));
    return true;
}
} // namespace live_site_folder_impl

bool publish_live_site()
{
    using namespace live_site_folder_impl;
    fs::path live, pages;
    if (!live_paths(&live, &pages))
        return false;
    std::error_code failed;
    // The pages folder under another name already (a game folder laid out by hand).
    if (live == pages)
        return true;
    // Named relative to news/, so that a game folder moved or copied whole keeps its site.
    const fs::path target = pages.lexically_relative(live.parent_path());
    const fs::file_status status = fs::symlink_status(live, failed);
    if (fs::is_symlink(status))
    {
        if (fs::read_symlink(live, failed) == target && !failed)
            return true;
        fs::remove(live, failed);
    }
    else if (fs::exists(status))
        return true; // not ours: a folder the user keeps there
    if (target.empty() || *target.begin() == "..")
    {
        error_msgbox("publish_live_site - the pages folder is not inside the news folder");
        return false;
    }
    fs::create_directory_symlink(target, live, failed);
    if (failed)
    {
        error_msgbox(("publish_live_site - could not make news/html: " + failed.message()).c_str());
        return false;
    }
    return true;
}

void withdraw_live_site()
{
    using namespace live_site_folder_impl;
    fs::path live, pages;
    if (!live_paths(&live, &pages))
        return;
    std::error_code failed;
    if (fs::is_symlink(fs::symlink_status(live, failed)))
        fs::remove(live, failed);
}
