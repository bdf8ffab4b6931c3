// The game setup page's league functions: deleting the league, new cities, nicknames
// and player names, a new scouting pass, fictional finances and contracts, releasing
// and filling rosters, the computer managers, the clubs' permission for computer roster
// moves, taking over and giving back every club of the league, and the inaugural draft.
// Destructive ones ask first; their OK button sends the follow-up command.
#include <algorithm>
#include <string>
#include <vector>

#include "app/framework/local_user.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "platform/app_hooks.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"

namespace game_setup_functions_impl
{
constexpr int32_t RESCOUT_STEP = 50;
constexpr int32_t DEFAULT_ROSTER_LIMIT = 25;
constexpr int32_t NO_AFFILIATE_EXTRA_ROUNDS = 20;

struct QUESTION
{
    int32_t command;
    int32_t answer;
    const char* consequence;
    int32_t help;
};
// The functions that destroy data: the question each asks and the command its OK sends.
constexpr QUESTION questions[] = {
    {GAME_SETUP_DELETE_LEAGUE, GAME_SETUP_DELETE_LEAGUE_OK,
     "This will delete the league, its teams and release all their players.", 0},
    {GAME_SETUP_FICTIONAL_FINANCES, GAME_SETUP_FICTIONAL_FINANCES_OK,
     "This will reset all team financials and set them to calculated fictional values, based on payroll!", 20000050},
    {GAME_SETUP_FICTIONAL_CONTRACTS, GAME_SETUP_FICTIONAL_CONTRACTS_OK,
     "This will turn all player contracts into fictional calculated contracts based on player ratings/value.",
     20000051},
    {GAME_SETUP_FICTIONAL_STAFF_CONTRACTS, GAME_SETUP_FICTIONAL_STAFF_CONTRACTS_OK,
     "This will turn all personnel contracts into fictional calculated contracts based on ratings/value.", 20000049},
    {GAME_SETUP_RELEASE_ALL, GAME_SETUP_RELEASE_ALL_OK,
     "This will reset all rosters and turn all players to free agents!", 20000053},
    {GAME_SETUP_FILL_ROSTERS, GAME_SETUP_FILL_ROSTERS_OK,
     "This will fill up all teams of this league with fictional players.", 20000052},
    {GAME_SETUP_TAKE_ALL_TEAMS, GAME_SETUP_TAKE_ALL_TEAMS_OK,
     "This will put you in the GM spot of every team and fires every other human manager controlling a team in "
     "this league!",
     20000047},
    {GAME_SETUP_INAUGURAL_DRAFT, GAME_SETUP_INAUGURAL_DRAFT_OK,
     "This will reset all rosters, turn all players to free agents and schedule the inaugural draft!", 20000055},
};

const QUESTION* find_question(int32_t command)
{
    for (const QUESTION& q : questions)
        if (q.command == command)
            return &q;
    return nullptr;
}

std::vector<TEAM*> teams_of(const LEAGUE& league)
{
    PTRARRAY list(50);
    league.get_teams(&list);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.items[i]))
            teams.push_back(team);
    return teams;
}

// The commissioner's functions are refused to anyone else, and to everyone while the
// world waits for its password, whatever sent them.
bool may_run_commissioner_function(const DATABASE* game)
{
    const HUMAN_MANAGER* user = game != nullptr ? game->current_manager : nullptr;
    return user != nullptr && user->is_commissioner() && game->world != nullptr && !game->world->is_locked();
}
} // namespace game_setup_functions_impl

namespace gsfi = game_setup_functions_impl;

int32_t get_inaugural_draft_rounds(const LEAGUE& league)
{
    const int32_t limit = league.rules_active_roster_limit != 0 ? static_cast<uint16_t>(league.rules_active_roster_limit)
                                                                : gsfi::DEFAULT_ROSTER_LIMIT;
    int32_t largest = 0;
    for (const TEAM* team : gsfi::teams_of(league))
    {
        int32_t size = 1;
        for (int32_t affiliate : team->affiliates)
            if (affiliate > 0)
                ++size;
        largest = std::max(largest, size);
    }
    const int32_t rounds = largest * limit;
    // Clubs without affiliates draft a bench beyond their roster too.
    if (rounds == static_cast<uint16_t>(league.rules_active_roster_limit))
        return rounds + gsfi::NO_AFFILIATE_EXTRA_ROUNDS;
    return rounds;
}

void schedule_inaugural_draft(DATABASE* game, LEAGUE& league)
{
    if (game == nullptr || game->world == nullptr)
        return;
    // The free agents last seen in the league or one of its minor leagues join the pool.
    for (int32_t i = 0; i < game->active_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(game->active_players.items[i]);
        if (player == nullptr || !player->free_agent)
            continue;
        const LEAGUE* last = player->last_league_id > 0 ? game->get_league(player->last_league_id) : nullptr;
        if (player->last_league_id == league.league_id ||
            (last != nullptr && last->parent_league_id == league.league_id))
        {
            player->draft_eligible = 1;
            player->draft_league_id = league.league_id;
        }
    }
    league.release_all_players(true);
    DRAFT& draft = league.expansion_draft;
    draft.type = 1;
    draft.rounds = static_cast<int16_t>(get_inaugural_draft_rounds(league));
    draft.started = 0;
    draft.finished = 0;
    draft.league_id = league.league_id;
    league.next_draft_type = 1;
    draft.set_up_order();
    // Asked twice, it is still one draft.
    game->world->delete_events(LEAGUE_EVENT_INAUGURAL_DRAFT, league.league_id);
    const std::string name = std::string(league.abbr.c_str()) + translate(" Inaugural Draft");
    game->world->add_event(game->world->date, LEAGUE_EVENT_INAUGURAL_DRAFT, league.league_id, name.c_str());
}

int32_t pick_league_after_deletion(const DATABASE* game)
{
    int32_t chosen = 0;
    const WORLD* world = game != nullptr ? game->world : nullptr;
    for (int32_t i = 0; world != nullptr && i < world->leagues.count; ++i)
        if (const auto* l = static_cast<const LEAGUE*>(world->leagues.items[i]); l != nullptr && !l->deleted)
            chosen = l->league_id;
    return chosen;
}

WM_RESULT_CODE GAME_SETUP_PAGE::run_function_case(int32_t command)
{
    if (db == nullptr || db->world == nullptr)
        return WM_RESULT_NOTHING;
    LEAGUE* league = get_league();
    if (league == nullptr)
        return WM_RESULT_NOTHING;
    const auto done = [this](const char* text) { message_box_ok_help(translate("Information"), translate(text), 0); };
    const bool commissioner_only = command == GAME_SETUP_TAKE_ALL_TEAMS || command == GAME_SETUP_TAKE_ALL_TEAMS_OK ||
                                   command == GAME_SETUP_RELEASE_ALL_TEAMS;
    if (commissioner_only && !gsfi::may_run_commissioner_function(db))
    {
        message_box_ok_help(translate("Error!"),
                            translate("Only the commissioner may change who controls the teams of a league!"), 0);
        return WM_RESULT_NOTHING;
    }
    if (command == GAME_SETUP_DELETE_LEAGUE)
    {
        int32_t left = 0;
        for (int32_t i = 0; i < db->world->leagues.count; ++i)
            if (const auto* l = static_cast<const LEAGUE*>(db->world->leagues.items[i]); l != nullptr && !l->deleted)
                ++left;
        if (left < 2)
        {
            message_box_ok_help(translate("Error!"), translate("Cannot delete the only league!"), 0);
            return WM_RESULT_NOTHING;
        }
    }
    if (const gsfi::QUESTION* q = gsfi::find_question(command))
    {
        const std::string text = std::string(translate("ARE YOU SURE?")) + "\n" + translate(q->consequence);
        message_box_ok_cancel(translate("Question"), text.c_str(), q->answer, GAME_SETUP_CLOSE, q->help);
        return WM_RESULT_NOTHING;
    }
    const std::vector<TEAM*> teams = gsfi::teams_of(*league);
    HUMAN_MANAGER* user = db->current_manager;
    switch (command)
    {
    case GAME_SETUP_DELETE_LEAGUE_OK:
        db->remove_league(league->league_id, false);
        league_id = pick_league_after_deletion(db);
        local_user.current_league_id = league_id;
        request_rebuild_all();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SETUP_RANDOM_CITIES:
        db->assign_team_cities(league_id);
        return WM_RESULT_RECREATE_PAGE;
    case GAME_SETUP_RANDOM_NICKNAMES:
        db->assign_random_nicknames(league_id);
        return WM_RESULT_RECREATE_PAGE;
    case GAME_SETUP_RANDOM_PLAYER_NAMES:
        db->randomize_player_names();
        return WM_RESULT_RECREATE_PAGE;
    case GAME_SETUP_RESCOUT:
    {
        const int32_t count = db->active_players.count;
        app_hooks().show_progress_bar(translate("Please wait..."), translate("VSA Scouting Players"),
                                      count / gsfi::RESCOUT_STEP, false);
        for (int32_t i = 0; i < count; ++i)
        {
            if (const auto* player = static_cast<const PLAYER*>(db->active_players.items[i]))
                scout_player(player->id, -1, false, false);
            if (i % gsfi::RESCOUT_STEP == 0)
                app_hooks().step_progress_bar();
        }
        app_hooks().close_progress_bar();
        return WM_RESULT_NOTHING;
    }
    case GAME_SETUP_FICTIONAL_FINANCES_OK:
        league->compute_team_finances(nullptr);
        done("Operation complete!");
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SETUP_FICTIONAL_CONTRACTS_OK:
        league->create_initial_contracts(nullptr);
        done("Operation complete!");
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SETUP_FICTIONAL_STAFF_CONTRACTS_OK:
        league->set_staff_contracts(nullptr);
        done("Operation complete!");
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SETUP_RELEASE_ALL_OK:
        league->release_all_players(false);
        done("Operation complete!");
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SETUP_FILL_ROSTERS_OK:
        for (TEAM* team : teams)
            team->fill_roster_with_free_agents();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SETUP_RUN_MANAGERS:
        for (TEAM* team : teams)
            team->run_computer_manager(false, false);
        done("Operation complete!");
        return WM_RESULT_NOTHING;
    case GAME_SETUP_PREVENT_AI_MOVES:
        for (TEAM* team : teams)
            team->prevent_any_moves = 1;
        done("Operation complete! No teams in this league allow any AI roster moves.");
        return WM_RESULT_NOTHING;
    case GAME_SETUP_ALLOW_AI_MOVES:
        for (TEAM* team : teams)
        {
            team->prevent_any_moves = 0;
            for (int32_t affiliate : team->affiliates)
                if (TEAM* a = affiliate > 0 ? db->get_team(affiliate) : nullptr)
                    a->prevent_any_moves = 0;
        }
        done("Operation complete! All computer controlled teams are allowed to make roster changes.");
        return WM_RESULT_NOTHING;
    case GAME_SETUP_TAKE_ALL_TEAMS_OK:
        for (TEAM* team : teams)
        {
            if (team->human_id != 0 && team->human_id != user->id)
                team->fire_general_manager();
            team->human_team = 1;
            team->human_id = user->id;
        }
        done("Operation complete! You now control every team in this league!");
        request_rebuild_all();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SETUP_RELEASE_ALL_TEAMS:
    {
        for (TEAM* team : teams)
            if (team->human_id == user->id)
            {
                team->human_team = 0;
                team->human_id = 0;
            }
        // He keeps his job where he still runs a club of another league.
        bool runs_other = false;
        for (int32_t i = 0; i < db->teams.count; ++i)
            if (const auto* t = static_cast<const TEAM*>(db->teams.items[i]);
                t != nullptr && !t->deleted && t->human_id == user->id && t->league_id != league->league_id)
                runs_other = true;
        if (!runs_other)
            user->release_to_free_agency();
        done("Operation complete! All teams in this league controlled by you are now computer-controlled again!");
        request_rebuild_all();
        return WM_RESULT_NOTHING;
    }
    case GAME_SETUP_INAUGURAL_DRAFT_OK:
        schedule_inaugural_draft(db, *league);
        done("Operation complete! The draft takes place today and is available now in the league menu!");
        request_rebuild_all();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        return WM_RESULT_NOTHING;
    }
}
