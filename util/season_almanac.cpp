#include "util/season_almanac.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/app_hooks.h"
#include "platform/desktop.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/text_file.h"
#include "util/file_operations.h"
#include "util/folder_utilities.h"
#include "util/open_game.h"
#include "util/kept_game_file.h"

const char* const SEASON_ALMANAC_REPORT_SET = "reports_set_season_almanac";

namespace season_almanac_impl
{
constexpr int16_t LIST_LINE_LIMIT = 1024;

// Until the report layer is installed there is no report set to run.
class NO_REPORT_SETS : public REPORT_SET_HOOKS
{
  public:
    bool load_report_set(const char*) override { return false; }
    bool create_reports(const char*) override { return false; }
    void free_report_set() override {}
};

NO_REPORT_SETS default_report_sets;
REPORT_SET_HOOKS* installed_report_sets = nullptr;

struct ALMANAC_CODE
{
    char code;
    OPEN_GAME_FOLDER source;
    const char* source_sub; // sub-folder of the source folder; null: the folder itself
    const char* target;     // sub-folder of the almanac folder; null: the folder itself
    // Copied rather than moved: what the live folder's next pages share, and the box
    // scores, which are written once when their game ends and cannot be made again.
    bool copy;
};
constexpr ALMANAC_CODE CODES[] = {
    {'a', OPEN_GAME_FOLDER_HTML, nullptr, nullptr, false},
    {'b', OPEN_GAME_FOLDER_HTML_LEAGUES, nullptr, "leagues", false},
    {'c', OPEN_GAME_FOLDER_HTML_TEAMS, nullptr, "teams", false},
    {'d', OPEN_GAME_FOLDER_HTML_PLAYERS, nullptr, "players", false},
    {'e', OPEN_GAME_FOLDER_HTML_BOX_SCORES, nullptr, "box_scores", true},
    {'f', OPEN_GAME_FOLDER_HTML_GAME_LOGS, nullptr, "game_logs", false},
    {'g', OPEN_GAME_FOLDER_HTML_COACHES, nullptr, "coaches", false},
    {'h', OPEN_GAME_FOLDER_HTML_HISTORY, nullptr, "history", false},
    {'i', OPEN_GAME_FOLDER_HTML_IMAGES, nullptr, "images", true},
    {'j', OPEN_GAME_FOLDER_HTML, "scripts", "scripts", true},
};
// Files of the site's own folder that every page of the live folder refers to.
constexpr const char* SHARED_SITE_FILES[] = {"styles.css"};

bool is_shared_site_file(char code, const std::string& name)
{
    if (code != 'a')
        return false;
    for (const char* shared : SHARED_SITE_FILES)
        if (name == shared)
            return true;
    return false;
}

std::string almanac_folder_name(int32_t year)
{
    return "almanac_" + std::to_string(year);
}

// The game folder's news/almanac_<year>, the almanac folder created when missing.
bool open_almanac_folder(FOLDER& folder, int32_t year, bool report)
{
    const FOLDER* game = get_open_game_folder(OPEN_GAME_FOLDER_GAME);
    if (game == nullptr)
        return false;
    folder = *game;
    if (!folder.enter("news", false))
    {
        if (report)
            error_msgbox("move_files_to_almanac - could not open /news folder");
        return false;
    }
    if (!folder.enter(almanac_folder_name(year).c_str(), true))
    {
        if (report)
            error_msgbox("move_files_to_almanac - could not open almanac folder");
        return false;
    }
    return true;
}

// The lines of the report file list that name a file: a code, a TAB, the name.
std::vector<std::pair<char, std::string>> read_file_list(TEXT_FILE* list, int32_t* line_count)
{
    std::vector<std::pair<char, std::string>> files;
    std::vector<char> line(LIST_LINE_LIMIT + 1, 0);
    *line_count = 0;
    while (list->read_line(line.data()))
    {
        ++*line_count;
        size_t length = std::strlen(line.data());
        if (length <= 2 || line[1] != '\t')
            continue;
        files.emplace_back(line[0], std::string(line.data() + 2));
    }
    return files;
}
} // namespace season_almanac_impl

REPORT_SET_HOOKS& report_set_hooks()
{
    using namespace season_almanac_impl;
    return installed_report_sets ? *installed_report_sets : default_report_sets;
}

REPORT_SET_HOOKS* install_report_set_hooks(REPORT_SET_HOOKS* hooks)
{
    using namespace season_almanac_impl;
    REPORT_SET_HOOKS* before = installed_report_sets;
    installed_report_sets = hooks;
    return before;
}

bool create_season_almanac(int32_t year)
{
    using namespace season_almanac_impl;
    REPORT_SET_HOOKS& sets = report_set_hooks();
    bool filed = false;
    if (sets.load_report_set(SEASON_ALMANAC_REPORT_SET))
    {
        bool created = sets.create_reports("Generating Almanac reports... (Hit ESC to cancel)");
        sets.free_report_set();
        if (created)
            filed = move_files_to_almanac(year);
    }
    else
        sets.free_report_set();
    open_game().load_almanac_list();
    if (!filed)
        return false;
    FOLDER almanac;
    if (open_almanac_folder(almanac, year, false) && does_file_exist("index.html", almanac))
    {
        const std::string text = "The almanac of " + std::to_string(year) + " was written to\n" +
                                 get_almanac_home_page(year) + "\n\nOpen it in your web browser now?";
        // Only a folder of the program's own, handed to the desktop's opener as one word.
        if (app_msgbox("Almanac", text.c_str(), MSGBOX_YES_NO) == MSGBOX_ANSWER_YES)
            open_document(&almanac, "index.html");
    }
    return true;
}

std::string get_almanac_home_page(int32_t year)
{
    using namespace season_almanac_impl;
    const FOLDER* game = get_open_game_folder(OPEN_GAME_FOLDER_GAME);
    if (game == nullptr)
        return std::string();
    FOLDER almanac(*game);
    if (!almanac.enter("news", false) || !almanac.enter(almanac_folder_name(year).c_str(), false))
        return std::string(game->get_path()) + "/news/" + almanac_folder_name(year) + "/index.html";
    return std::string(almanac.get_path("index.html"));
}

bool move_files_to_almanac(int32_t year)
{
    using namespace season_almanac_impl;
    const FOLDER* import_export = get_open_game_folder(OPEN_GAME_FOLDER_IMPORT_EXPORT);
    if (!is_game_open() || import_export == nullptr)
        return false;
    std::string list_name = std::string(SEASON_ALMANAC_REPORT_SET) + "_files.txt";
    TEXT_FILE* list = import_export->open_text_file(list_name.c_str(), 0, false);
    if (list == nullptr)
    {
        error_msgbox("move_files_to_almanac - could not open file list");
        return false;
    }
    list->line_limit = LIST_LINE_LIMIT;
    int32_t line_count = 0;
    std::vector<std::pair<char, std::string>> files = read_file_list(list, &line_count);
    close_text_file(list);
    if (line_count == 0)
    {
        app_hooks().close_progress_bar();
        return true;
    }

    FOLDER almanac;
    if (!open_almanac_folder(almanac, year, true))
        return false;

    app_hooks().show_progress_bar("Please wait...", "Moving files to almanac...", line_count / 10, false);
    const FOLDER* images = get_open_game_folder(OPEN_GAME_FOLDER_HTML_IMAGES);
    prepare_almanac_folder(images, year, false);

    // A live folder kept whole after every day keeps its pages; otherwise the pages go,
    // so that no home page is left there pointing at pages that left with the almanac.
    const bool keep_live = report_set_hooks().keeps_live_site();
    int32_t handled = 0;
    for (const ALMANAC_CODE& code : CODES)
    {
        FOLDER target(almanac);
        if (code.target != nullptr && !target.enter(code.target, true))
            continue;
        const FOLDER* named = get_open_game_folder(code.source);
        if (named == nullptr)
            continue;
        FOLDER source(*named);
        if (code.source_sub != nullptr && !source.enter(code.source_sub, false))
            continue;
        for (const auto& [letter, name] : files)
        {
            if (letter != code.code)
                continue;
            // A file that cannot be filed is passed over; the others still go.
            // The almanac is opened from disk by the desktop's browser: the kept box
            // scores go there plain.
            if (letter == 'e')
                copy_kept_file_expanded(source, name.c_str(), target);
            else if (code.copy || keep_live || is_shared_site_file(letter, name))
                source.copy_file(name.c_str(), target, name.c_str());
            else
                source.rename_file(name.c_str(), target, name.c_str());
            if (++handled % 10 == 0)
                app_hooks().step_progress_bar();
        }
    }
    const std::string home = get_almanac_home_page(year);
    app_hooks().set_progress_bar_message(("The almanac is in " + home).c_str());
    app_hooks().close_progress_bar();
    return true;
}

bool prepare_almanac_folder(const FOLDER* source, int32_t year, bool overwrite)
{
    using namespace season_almanac_impl;
    if (source == nullptr)
        return false;
    std::string path = source->path_text();
    size_t slash = path.find_last_of('/');
    std::string own_name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (own_name.empty())
        return false;
    FOLDER folder;
    if (!open_almanac_folder(folder, year, false) || !folder.enter(own_name.c_str(), true))
        return false;
    copy_report_images(*source, folder, overwrite);
    KWEL_STRING caption(("Almanac " + std::to_string(year)).c_str());
    stamp_menu_images(folder, caption);
    return true;
}
