// The training run of an optimised build: the build first makes an instrumented copy
// of the program's libraries, and this run of it records which branches and calls the
// game's year really takes, so that the optimised build lays out its code by that. It
// plays a year of the major-league structure, drawn from another seed than the shipped
// quick-start game, from the inaugural draft's end through the regular season, the
// playoffs, the off-season and its drafts to the next opening day of the top league,
// saving monthly as a player's Auto-Save would. Its games end as the running program's
// games end: start-up's services are installed (the open game's folders, the play-by-play
// texts, the report templates and the box-score pages, the post-game news, the routines'
// letters and reports), so the layout is laid by the work a user's games really do, box
// scores, logs and news with them. Nothing is kept of it but the recorded counts; its
// work folder is removed.
//
// profile_training <source data folder>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "reports/games/report_box_score_hooks.h"
#include "scripts/major_world.h"
#include "season/news/game_news_composers.h"
#include "season/news/letter_and_notice_composers.h"
#include "season/news/report_and_award_composers.h"
#include "sim/engine/game_text_hooks.h"
#include "text/template_cache.h"
#include "text/text_engine.h"

namespace
{
constexpr uint32_t TRAINING_SEED = 1999;
constexpr uint8_t SAVE_MONTHLY = 2;
constexpr uint8_t STATE_REGULAR_SEASON = 2;
constexpr uint8_t STATE_OFFSEASON = 4;
// A year from one opening day to the next is about 470 days; a world that never gets
// there still ends the run.
constexpr int32_t MOST_DAYS = 550;

int fail(const char* text)
{
    std::fprintf(stderr, "profile_training: %s\n", text);
    return 1;
}

// The text engine with the shipped text file and the report templates, both read from
// the work folder's copy of the data, and the services a game's end calls, as start-up
// installs them. False with the problem in *problem.
bool install_game_end_services(const std::filesystem::path& work, const std::filesystem::path& source,
                               std::string* problem)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::copy(source / "text", work / "cust" / "text", fs::copy_options::recursive, error);
    if (error)
    {
        *problem = "cannot copy the data folder text";
        return false;
    }
    reset_text_engine();
    g_text_engine = new TEXT_ENGINE();
    if (!g_text_engine->load_default_text_file())
    {
        *problem = "the text file did not load";
        return false;
    }
    g_text_engine->reset_text_usage();
    if (!load_templates())
    {
        *problem = "the report templates did not load";
        return false;
    }
    install_database_open_game_hooks();
    install_game_text_hooks();
    install_game_news_composers();
    install_letter_and_notice_composers();
    install_report_and_award_composers(true);
    install_report_box_score_hooks();
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    if (argc != 2)
        return fail("usage: profile_training <source data folder>");
    std::string problem;
    const fs::path work =
        major_world::prepare_work_folder("kwel_profile_training", fs::absolute(argv[1]), &problem);
    if (work.empty())
        return fail(problem.c_str());
    if (!install_game_end_services(work, fs::absolute(argv[1]), &problem))
        return fail(problem.c_str());
    if (!major_world::build_major_world(TRAINING_SEED, "Training", &problem))
        return fail(problem.c_str());
    db->world->auto_save = SAVE_MONTHLY;
    bool past_offseason = false;
    int32_t days = 0;
    for (; days < MOST_DAYS; ++days)
    {
        if (!db->world->simulate_day(false))
            return fail("a day did not end");
        const LEAGUE* top = db->get_league(1);
        if (top == nullptr)
            return fail("the world has no top league");
        if (top->league_state == STATE_OFFSEASON)
            past_offseason = true;
        else if (past_offseason && top->league_state == STATE_REGULAR_SEASON)
            break;
    }
    std::printf("profile_training: %d days played\n", days + 1);
    db->game_loaded = 0;
    reset_databases();
    clear_templates();
    reset_text_engine();
    std::error_code error;
    fs::remove_all(work, error);
    return 0;
}
