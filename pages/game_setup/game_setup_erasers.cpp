// The game setup page's erasers: the service time of every player, one league's or
// every league's career statistics, and the whole history of the game. Each asks
// first; the three that erase statistics or history save the game at once, so leaving
// without saving cannot bring the data back. A save that fails says the erase holds in
// memory only, and a retired player whose record cannot be read is left alone (his
// stored record stays as it was) and named.
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "platform/translation.h"
#include "util/txt_file_cache.h"

namespace game_setup_erasers_impl
{
struct ERASER
{
    int32_t command;
    int32_t answer;
    const char* consequence;
    int32_t help;
};
constexpr ERASER erasers[] = {
    {GAME_SETUP_ERASE_SERVICE_TIME, GAME_SETUP_ERASE_SERVICE_TIME_OK, "This will erase the service time of every player!",
     20000048},
    {GAME_SETUP_ERASE_LEAGUE_STATS, GAME_SETUP_ERASE_LEAGUE_STATS_OK,
     "This will erase this league's career stats of every player!", 20000046},
    {GAME_SETUP_ERASE_ALL_STATS, GAME_SETUP_ERASE_ALL_STATS_OK,
     "This will erase the entire career stats of every player!", 20000044},
    {GAME_SETUP_ERASE_HISTORY, GAME_SETUP_ERASE_HISTORY_OK,
     "This will erase the entire history of all leagues/teams/players of the game!", 20000045},
};

void erase_service_time(PLAYER& player)
{
    player.mlb_service_years = 0;
    player.secondary_service_years = 0;
    player.pro_service_years = 0;
    player.mlb_service_days = 0;
    player.secondary_service_days = 0;
    player.pro_service_days = 0;
    player.mlb_service_days_this_year = 0;
    player.secondary_service_days_this_year = 0;
    player.pro_service_days_this_year = 0;
    player.options_used = 0;
    player.option_used_this_year = 0;
}

// Every player's statistics of the league (every league for 0), retired players read
// first; the names of those whose record could not be read, who keep everything.
std::vector<std::string> erase_statistics(DATABASE& game, int32_t league_id, bool with_history)
{
    std::vector<std::string> unread;
    for (int32_t i = 0; i < game.players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(game.players.items[i]);
        if (player == nullptr)
            continue;
        if (player->records_loaded == 0 && player->retired_record_offset != 0 && !game.load_retired_player(player))
        {
            unread.emplace_back(player->get_full_name(false).c_str());
            continue;
        }
        player->erase_statistics(league_id);
        player->records_loaded = 1;
        if (with_history)
        {
            player->draft_year = 0;
            player->draft_round = 0;
            player->draft_pick = 0;
            write_player_history(player->id, "");
        }
    }
    return unread;
}

void erase_history(DATABASE& game)
{
    for (int32_t i = 0; i < game.coaches.count; ++i)
        if (auto* coach = static_cast<COACH*>(game.coaches.items[i]))
            free_history_seasons(&coach->history);
    for (int32_t i = 0; i < game.human_managers.count; ++i)
        if (auto* manager = static_cast<HUMAN_MANAGER*>(game.human_managers.items[i]))
            free_history_seasons(&manager->history);
    for (int32_t i = 0; i < game.teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(game.teams.items[i]))
            free_history_seasons(&team->team_histories);
    if (game.world != nullptr)
        for (int32_t i = 0; i < game.world->leagues.count; ++i)
            if (auto* league = static_cast<LEAGUE*>(game.world->leagues.items[i]))
                league->free_history();
}
} // namespace game_setup_erasers_impl

namespace gsei2 = game_setup_erasers_impl;

WM_RESULT_CODE GAME_SETUP_PAGE::run_eraser_case(int32_t command)
{
    if (db == nullptr || db->world == nullptr)
        return WM_RESULT_NOTHING;
    for (const gsei2::ERASER& eraser : gsei2::erasers)
        if (eraser.command == command)
        {
            const std::string text = std::string(translate("ARE YOU SURE?")) + "\n" + translate(eraser.consequence);
            message_box_ok_cancel(translate("Question"), text.c_str(), eraser.answer, GAME_SETUP_CLOSE, eraser.help);
            return WM_RESULT_NOTHING;
        }
    std::vector<std::string> unread;
    bool saved = true;
    switch (command)
    {
    case GAME_SETUP_ERASE_SERVICE_TIME_OK:
        // Retired players keep theirs: it is part of their career as it ended.
        for (int32_t i = 0; i < db->active_players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(db->active_players.items[i]))
                gsei2::erase_service_time(*player);
        break;
    case GAME_SETUP_ERASE_LEAGUE_STATS_OK:
    case GAME_SETUP_ERASE_ALL_STATS_OK:
        unread = gsei2::erase_statistics(*db, command == GAME_SETUP_ERASE_LEAGUE_STATS_OK ? league_id : 0, false);
        saved = db->save_database(false);
        break;
    case GAME_SETUP_ERASE_HISTORY_OK:
        if (txt_file_cache != nullptr)
            txt_file_cache->flush_txt_file_cache();
        unread = gsei2::erase_statistics(*db, 0, true);
        gsei2::erase_history(*db);
        saved = db->save_database(false);
        break;
    default:
        return WM_RESULT_NOTHING;
    }
    std::string report = saved ? translate("Operation complete!")
                               : translate("The data has been erased in memory only; saving failed.");
    if (!unread.empty())
    {
        report += std::string("\n") + translate("These retired players could not be read and keep their data:");
        for (size_t i = 0; i < unread.size(); ++i)
            report += (i == 0 ? " " : ", ") + unread[i];
    }
    message_box_ok_help(translate("Information"), report.c_str(), 0);
    request_rebuild_all();
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

WM_RESULT_CODE GAME_SETUP_PAGE::run_reimport_case(int32_t command)
{
    if (db == nullptr)
        return WM_RESULT_NOTHING;
    switch (command)
    {
    case GAME_SETUP_REIMPORT_NAMES:
    case GAME_SETUP_REIMPORT_INJURIES:
    {
        const char* consequence = command == GAME_SETUP_REIMPORT_NAMES
                                      ? "This will re-import the complete name & ethnicity database."
                                      : "This will re-import the complete injury database.";
        const std::string text = std::string(translate("ARE YOU SURE?")) + "\n" + translate(consequence);
        message_box_ok_cancel(translate("Question"), text.c_str(), command + 1, GAME_SETUP_CLOSE, -1);
        return WM_RESULT_NOTHING;
    }
    case GAME_SETUP_REIMPORT_NAMES_OK:
        // The tables report their own errors.
        db->import_name_files();
        request_rebuild_all();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SETUP_REIMPORT_INJURIES_OK:
        db->load_injuries_txt();
        message_box_ok_help(translate("Information"), translate("Reimport done!"), 0);
        request_rebuild_all();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        return WM_RESULT_NOTHING;
    }
}
