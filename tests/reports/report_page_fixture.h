#pragma once
// The fixture league with an open game: its report folders exist, the shipped report
// templates are the installation's, the wall clock stands on Sunday 5 January 2025 at
// noon (UTC) and the world's date is Wednesday 15 June 2011. Pages are compared with the
// golden files under tests/reports/golden; KWEL_UPDATE_GOLDEN=1 writes them instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/games/box_score_notes.h"
#include "reports/games/box_score_page.h"
#include "platform/ptrarray.h"
#include "platform/platform_clock.h"
#include "tests/common/test_files.h"
#include "tests/sim/engine/game_fixture.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "text/text_settings.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/kept_game_file.h"

namespace report_page_fixture
{
// Sunday, January 5th, 2025, 12:00:00 UTC.
constexpr time_t FIXED_WALL_CLOCK = 1736078400;

inline void copy_shipped_templates(const std::string& custom)
{
    const std::filesystem::path target = custom + "/templates";
    std::filesystem::create_directories(target);
    // the templates only: the site's images and script are copied by the game's folder tree
    for (const auto& entry : std::filesystem::directory_iterator(kwel_test::source_folder() + "/data/templates"))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), target / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
}

inline std::string golden_path(const std::string& name)
{
    return kwel_test::source_folder() + "/tests/reports/golden/" + name;
}

// The page equals its golden file (or becomes it when asked to update).
inline void expect_golden(const std::string& page, const std::string& name)
{
    const char* update = std::getenv("KWEL_UPDATE_GOLDEN");
    if (update && std::string(update) == "1")
    {
        kwel_test::write_file(golden_path(name), page);
        return;
    }
    const std::string golden = kwel_test::read_file(golden_path(name));
    if (page == golden)
        return;
    size_t at = 0;
    while (at < page.size() && at < golden.size() && page[at] == golden[at])
        ++at;
    const size_t from = at > 60 ? at - 60 : 0;
    ADD_FAILURE() << "page differs from golden file " << name << " at byte " << at << "\n page:   "
                  << page.substr(from, 160) << "\n golden: " << golden.substr(from, 160);
}

class ReportPageTest : public game_fixture::GameFixture
{
  protected:
    std::string old_tz;
    bool had_tz = false;

    void SetUp() override
    {
        GameFixture::SetUp();
        if (const char* tz = std::getenv("TZ"))
        {
            had_tz = true;
            old_tz = tz;
        }
        setenv("TZ", "UTC", 1);
        tzset();
        set_wall_clock(FIXED_WALL_CLOCK);
        reset_text_settings();
        reset_missing_template_reports();
        reset_number_buffers();
        clear_templates();
        forget_kept_box_score_links();
        forget_kept_box_score_parts();
        copy_shipped_templates(paths.custom);
        league->name = "Fixture League";
        league->abbr = "FXL";
        park->name = "Fixture Park";
        database->game_loaded = 1;
        database->create_folder_tree();
        install_database_open_game_hooks();
    }

    void TearDown() override
    {
        clear_templates();
        install_open_game_hooks(nullptr);
        reset_text_settings();
        reset_platform_clock();
        if (had_tz)
            setenv("TZ", old_tz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        GameFixture::TearDown();
    }

    std::string folder_path(OPEN_GAME_FOLDER which) const { return get_open_game_folder(which)->get_path(); }
    // A page as its readers get it: the kept box scores and logs are stored compressed.
    std::string read_page(OPEN_GAME_FOLDER which, const std::string& name) const
    {
        FOLDER folder;
        folder.set_from_absolute_path(folder_path(which).c_str());
        std::string text;
        return read_kept_file(folder, name.c_str(), &text) ? text : std::string();
    }
    // Gives every played game a kept box score and game log, as a world that keeps them
    // all has: pages link those only where they were kept. An id of `except` keeps none.
    void keep_box_scores_and_logs(int32_t except = -1) const
    {
        const std::string boxes = folder_path(OPEN_GAME_FOLDER_HTML_BOX_SCORES);
        const std::string logs = folder_path(OPEN_GAME_FOLDER_TXT_LEAGUES);
        std::filesystem::create_directories(boxes);
        std::filesystem::create_directories(logs);
        const PTRARRAY& games = database->world->scheduled_games;
        for (int32_t i = 0; i < games.count; ++i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            if (game == nullptr || !game->played || game->game_id == except)
                continue;
            const std::string id = std::to_string(game->game_id);
            const std::string box = boxes + "/game_box_" + id + ".html";
            const std::string log = logs + "/log_" + id + ".txt";
            if (!std::filesystem::exists(box))
                std::ofstream(box) << "box";
            if (!std::filesystem::exists(log))
                std::ofstream(log) << "log";
        }
    }
};
} // namespace report_page_fixture
