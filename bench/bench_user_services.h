#pragma once
// The services start-up installs that a day's games call when they end: the open game's
// folders (the games' box scores, logs and history lines go there), the play-by-play
// texts, the report templates the box-score pages are made of, the box-score pages, the
// post-game feat, streak and milestone news, and the routines' letters, notices, reports
// and awards. A benchmark standing for the user's own path makes its new game's world
// through these, so that its games cost what the running program's games cost: without
// them the engine skips the news and the box-score pages and the figure flatters.
#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/bench_game_root.h"
#include "bench/bench_major_world.h"
#include "bench/bench_new_world.h"
#include "bench/bench_report_templates.h"
#include "model/database/database.h"
#include "reports/games/report_box_score_hooks.h"
#include "season/news/game_news_composers.h"
#include "season/news/letter_and_notice_composers.h"
#include "season/news/report_and_award_composers.h"
#include "sim/engine/game_text_hooks.h"
#include "text/template_cache.h"

namespace bench_user_services
{
inline void install_game_end_services()
{
    install_database_open_game_hooks();
    install_game_text_hooks();
    install_game_news_composers();
    install_letter_and_notice_composers();
    install_report_and_award_composers(true);
    install_report_box_score_hooks();
}

// The shipped report templates in the world's data folder ($MYCUSTDATA/templates),
// loaded as start-up loads them; false with the reason in `error`.
inline bool load_report_templates(const char* name, std::string* error)
{
    namespace fs = std::filesystem;
    const fs::path into = bench_new_world::folder_root(name) / "cust" / "templates";
    std::error_code failed;
    fs::create_directories(into, failed);
    // The site's images and script folders are no templates.
    for (const auto& entry : fs::directory_iterator(fs::path(KWEL_SOURCE_DIR) / "data" / "templates", failed))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), into / entry.path().filename(), fs::copy_options::overwrite_existing,
                          failed);
    clear_templates();
    if (failed || !load_templates())
    {
        *error = "the report templates did not load";
        return false;
    }
    return true;
}

// The new game's world of the whole structure, made with start-up's services and grown
// to `players` players (0: as Start Game fills it); false with the reason in `error`.
inline bool make_user_world(const char* name, int32_t players, std::string* saved, std::string* error)
{
    // The text engine reads the shipped text file; the world's data folders are set
    // after it.
    load_shipped_text_engine();
    install_game_end_services();
    const bool made = players > 0 ? bench_new_world::make_major_league_world_of(name, players, saved, error)
                                  : bench_new_world::make_major_league_world(name, saved, error);
    return made && load_report_templates(name, error);
}

// The world's folders removed (a season of box scores and logs is some 450 MB): a
// benchmark calls this once its world is closed.
inline void remove_user_world(const char* name)
{
    std::error_code failed;
    std::filesystem::remove_all(bench_new_world::folder_root(name), failed);
}
} // namespace bench_user_services
