// The life of one game: the roster checks, starters and lineups, the start, the pitch
// loop of a game nobody watches, and the bookkeeping once it is over.
#include "sim/engine/game_driver.h"

#include "app/pending_alert.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/game_event_dispatch.h"
#include "sim/engine/game_helpers.h"

namespace game_driver_impl
{
// A game that has not ended after this many pitches is stuck (a side without a batter
// or a pitcher): it is reported and ended instead of holding up the day.
constexpr int32_t MAX_PITCHES = 20000;

void post_roster_notice(const TEAM* team, const char* problem, int32_t count)
{
    KWEL_STRING text = team->get_name(false);
    text.append(problem).append("(").append_long(count).append(")");
    raise_pending_alert(text.c_str(), 0);
}

bool is_human(const TEAM* team)
{
    return team != nullptr && team->human_team != 0;
}

// Whether a game nobody watches keeps a record by one of the world's "from" settings:
// 0 all games, 1 games of leagues with a human team, 2 games of human organisations,
// 3 games of human teams, anything else none.
bool setting_covers_game(int32_t setting, const GAME& game)
{
    const TEAM* const* teams = game.teams;
    switch (setting)
    {
    case 0:
        return true;
    case 1:
        if (db != nullptr && game.league != nullptr)
            for (int32_t i = 0; i < db->teams.count; ++i)
            {
                const TEAM* team = static_cast<const TEAM*>(db->teams.items[i]);
                if (team != nullptr && !team->deleted && team->league_id == game.league->league_id && is_human(team))
                    return true;
            }
        return false;
    case 2:
        for (int32_t side = 0; side < GAME_SIDES; ++side)
            if (is_human(teams[side]) || (teams[side] != nullptr && is_human(teams[side]->get_parent_team(db))))
                return true;
        return false;
    case 3:
        return is_human(teams[0]) || is_human(teams[1]);
    default:
        return false;
    }
}
} // namespace game_driver_impl

bool GAME::check_roster(int32_t side)
{
    using namespace game_driver_impl;
    const int16_t type = get_game_type();
    if (type == GAME_TYPE_ALL_STAR)
        return true;
    TEAM* team = teams[side];
    if (league == nullptr || team == nullptr)
        return false;

    int32_t limit = league->rosters_expanded ? league->rules_expanded_roster_limit : league->rules_active_roster_limit;
    if (type == GAME_TYPE_EXHIBITION || type == GAME_TYPE_SPRING_TRAINING)
        limit = 10000;
    const int32_t count = team->player_list.count;
    // A limit under 20 is taken for unset and never enforced.
    const bool too_many = limit >= 20 && count > limit;
    const bool too_few = count <= 8;
    // Repairing the roster is the general manager's job; until he can, an illegal roster
    // does not play.
    if (too_many || too_few)
    {
        post_roster_notice(team, " has an illegal number of players on the active roster! ", count);
        return false;
    }
    for (int32_t i = 0; i < count; ++i)
    {
        const PLAYER* player = game_helpers::active_player(team, i);
        if (player != nullptr && player->pitching_ratings_misc.endurance > 0)
            return true;
    }
    post_roster_notice(team, " has no pitchers on the active roster!", count);
    return false;
}

bool GAME::prepare_game()
{
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        if (!dh_in_use)
            pitcher_spot[side] = -1;
        if (!check_roster(side))
            return false;
        choose_rotation_starter(side);
        if (options == nullptr || !options->manual_lineup[side])
            choose_starting_pitcher(side);
    }
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        set_game_lineup(side);
        if (options != nullptr && options->manual_lineup[side])
            rest_regulars(side);
        else
            build_lineup(side);
    }
    return true;
}

void GAME::start_game()
{
    using namespace game_driver_impl;
    if (!auto_play)
        for (int32_t side = 0; side < GAME_SIDES; ++side)
            if (!manual_substitutions[side])
            {
                set_game_lineup(side);
                build_lineup(side);
            }
    put_in_starting_pitchers();
    put_lineups_in_game();
    not_started = 0;
    batting_side = 0;
    fielding_side = 1;
    current_pitcher = teams[1] != nullptr ? teams[1]->game_position_player[POSITION_PITCHER] : nullptr;
    current_batter = get_lineup_player(0, lineup_spot[0]);
    if (current_batter != nullptr)
        current_batter->game.game_responsible_pitcher = current_pitcher;
    set_batter_side();
    set_league_reference_rates();
    new_pa_pending = 1;

    // A watched game and an all-star game keep everything; a game nobody watches what
    // the world's settings ask for.
    const WORLD* world = db != nullptr ? db->world : nullptr;
    const bool always = !auto_play || get_game_type() == GAME_TYPE_ALL_STAR;
    if (always || (world != nullptr && setting_covers_game(world->replays_from, *this)))
        pbp_on = 1;
    scoring_log_on = always || (world != nullptr && setting_covers_game(world->game_logs_from, *this)) ? 1 : 0;
    add_pbp_event(GAME_EVENT_HALF_INNING_STARTS);
}

void GAME::finish_game()
{
    free_pitches();
    for (TEAM* team : teams)
    {
        if (team == nullptr)
            continue;
        TEAM_PITCHING_STAFF& staff = team->pitching_staff;
        if (staff.rotation_size > 0)
            staff.next_starter =
                static_cast<uint8_t>(staff.next_starter >= staff.rotation_size ? 1 : staff.next_starter + 1);
        // A game off for every suspended player; exhibitions do not count.
        const int16_t type = get_game_type();
        if (type == GAME_TYPE_EXHIBITION || type == GAME_TYPE_SPRING_TRAINING)
            continue;
        for (const int32_t id : team->roster)
        {
            PLAYER* player = game_helpers::find_player(id);
            if (player == nullptr || !player->suspended)
                continue;
            if (player->games_suspended <= 0)
            {
                player->suspended = 0;
                player->games_suspended = 0;
            }
            else
                --player->games_suspended;
        }
        team->build_active_roster_player_list();
    }
    if (scheduled_game != nullptr)
    {
        scheduled_game->played = 1;
        // The replay recorder does not exist yet: no replay is offered.
        scheduled_game->has_replay = 0;
    }
}

void play_scheduled_game(SCHEDULED_GAME* scheduled)
{
    using namespace game_driver_impl;
    if (scheduled == nullptr)
        return;
    GAME_OPTIONS options;
    options.auto_play = 1;
    options.live_display = 0;
    const TEAM* home = db != nullptr ? db->get_team(scheduled->home_team) : nullptr;
    const LEAGUE* league = db != nullptr ? db->get_league(scheduled->league_id) : nullptr;
    if (home != nullptr)
    {
        options.park_id = home->park_id;
        if (league != nullptr)
            options.designated_hitter = league->sub_league_uses_dh(home->sub_league_id) ? 1 : 0;
    }
    GAME game(scheduled, &options);
    if (!game.prepare_game())
        return;
    game.start_game();
    int32_t pitches = 0;
    while (!game.game_over)
    {
        if (++pitches > MAX_PITCHES)
        {
            error_msgbox("GAME::step - the game does not end");
            game.game_over = 1;
            break;
        }
        game.step(0);
    }
    game.finish_game();
}
