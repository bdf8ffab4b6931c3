// What a finished game leaves behind outside itself: the players' morale and fatigue,
// the clubs' results lists and standings, their managers' season records, and in the
// playoffs the series between the two clubs. The players' statistics were kept during
// the game and are not touched here.
#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/database/game_result.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/teams/team_news_hooks.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "sim/engine/game.h"
#include "sim/engine/game_helpers.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_post_game_impl
{
// Morale events of a club's players after a game.
constexpr int32_t MORALE_CLUB_WON = 12;
constexpr int32_t MORALE_CLUB_LOST = 13;
constexpr int32_t MORALE_PLAYOFF_WIN = 14;
constexpr int32_t MORALE_PLAYOFF_LOSS = 15;

// The scheduled game stores no field of its own for "already counted in its playoff
// series"; the first reserved byte of the visitors' block carries it, so clearing the
// result (which zeroes the reserved bytes) lets a replayed game count again.
uint8_t& series_counted_flag(SCHEDULED_GAME& scheduled)
{
    return scheduled.reserved0[0];
}

void add_fatigue(PLAYER& player, double points)
{
    const int32_t total = player.fatigue_points + round_play_value(points);
    player.fatigue_points = static_cast<uint16_t>(std::clamp(total, 0, 65535));
}

// The fatigue a position player takes home from the game; pitchers' arms are counted by
// their pitches elsewhere.
void apply_game_fatigue(PLAYER& player, int32_t world_fatigue)
{
    const int32_t position = player.game.game_position;
    if (position < 2 || position > 10)
        return;
    double base = world_fatigue / 2.0;
    if (const BASIC_FIELDING_STATS* line = player.game_fielding_line; line != nullptr)
    {
        if (position == 2)
            base *= 2.0;
        else if (position == 3)
            base *= 0.66;
        else if (position == 10)
            base *= 0.4;
        add_fatigue(player, 2.0 * base * (line->ip + 0.333 * line->ipf));
    }
    else if (player.game_batting_line != nullptr && player.game_batting_line->pa > 1)
        add_fatigue(player, 8.0 * base);
    player.fatigue_played_today = 1;
}

void apply_player_effects(TEAM& team, int32_t morale_event, int32_t morale_times, int32_t world_fatigue)
{
    for (int32_t i = 0; i < team.player_list.count; ++i)
    {
        PLAYER* player = game_helpers::active_player(&team, i);
        if (player == nullptr)
            continue;
        for (int32_t n = 0; n < morale_times; ++n)
            player->apply_morale_event(morale_event);
        apply_game_fatigue(*player, world_fatigue);
    }
}

void append_game_result(TEAM& team, const CALENDAR_DATE& today, int32_t opponent_id, int32_t runs,
                        int32_t opponent_runs, bool home)
{
    auto* result = new GAME_RESULT();
    result->day = static_cast<uint8_t>(today.get_day());
    result->month = static_cast<uint8_t>(today.get_month());
    result->opponent_id = opponent_id;
    result->runs = static_cast<uint8_t>(runs);
    result->opponent_runs = static_cast<uint8_t>(opponent_runs);
    result->home_game = home ? 1 : 0;
    if (!team.game_results.add(result))
        delete result;
}

void count_decision(TEAM_RECORD& record, bool won)
{
    ++record.g;
    if (won)
        ++record.w;
    else
        ++record.l;
    record.pct = record.g > 0 ? static_cast<double>(record.w) / record.g : 0.0;
}

// The club's standings line and its managers' season records: a human manager's when a
// person runs the club, the coach's unless a person runs a farm club of an organisation.
void count_regular_season_game(TEAM& team, bool won, int32_t season_year)
{
    TEAM_RECORD& record = team.record;
    count_decision(record, won);
    if (won)
        record.streak = static_cast<int16_t>(record.streak > 0 ? record.streak + 1 : 1);
    else
        record.streak = static_cast<int16_t>(record.streak < 0 ? record.streak - 1 : -1);
    if (db == nullptr)
        return;
    bool coach_counts = true;
    if (team.human_team)
    {
        if (HUMAN_MANAGER* manager = team.human_id > 0 ? db->get_human_manager(team.human_id) : nullptr)
            if (TEAM_HISTORY* season = manager->find_or_add_history(team.team_id, season_year, true))
                count_decision(season->record, won);
        coach_counts = team.parent_team_id == 0;
    }
    if (!coach_counts || team.manager <= 0)
        return;
    if (COACH* coach = db->get_coach(team.manager))
        if (TEAM_HISTORY* season = coach->find_or_add_history(team.team_id, season_year, true))
            count_decision(season->record, won);
}
} // namespace game_post_game_impl

void GAME::apply_post_game_effects()
{
    using namespace game_post_game_impl;
    if (scheduled_game == nullptr || teams[0] == nullptr || teams[1] == nullptr)
        return;
    SCHEDULED_GAME& scheduled = *scheduled_game;
    const int32_t runs[GAME_SIDES] = {scheduled.runs0, scheduled.runs1};
    // A tie goes to the home side.
    const int32_t winner = runs[0] <= runs[1] ? 1 : 0;
    const int32_t loser = 1 - winner;
    const int16_t type = get_game_type();
    const bool regular = type == GAME_TYPE_REGULAR_SEASON;
    const bool playoff = type == GAME_TYPE_PLAYOFF;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    const int32_t world_fatigue = world != nullptr ? world->position_player_fatigue : 0;
    // With the morale system switched off, results leave the players' moods alone.
    const bool morale_on = world == nullptr || world->morale_system;

    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        const bool won = side == winner;
        int32_t event = 0;
        int32_t times = 0;
        if (morale_on && regular)
        {
            // The streak as it stood before this game.
            const int16_t streak = teams[side]->record.streak;
            event = won ? MORALE_CLUB_WON : MORALE_CLUB_LOST;
            times = won ? (streak > 6 ? 2 : 1) : (streak < -4 ? 2 : 1);
        }
        else if (morale_on && playoff)
        {
            event = won ? MORALE_PLAYOFF_WIN : MORALE_PLAYOFF_LOSS;
            times = 1;
        }
        apply_player_effects(*teams[side], event, times, world_fatigue);
    }

    if (!playoff)
    {
        const CALENDAR_DATE today = world != nullptr ? world->date : CALENDAR_DATE();
        for (int32_t side = 0; side < GAME_SIDES; ++side)
            append_game_result(*teams[side], today, teams[1 - side]->team_id, runs[side], runs[1 - side], side == 1);
    }

    if (regular)
    {
        const int32_t year = league != nullptr ? league->season_year : scheduled.year;
        count_regular_season_game(*teams[loser], false, year);
        count_regular_season_game(*teams[winner], true, year);
        return;
    }
    if (!playoff || league == nullptr || series_counted_flag(scheduled))
        return;
    PLAYOFF_FIXTURE* series = league->find_team_relation(teams[0]->team_id, teams[1]->team_id);
    if (series == nullptr)
        return;
    const bool decided_before = series->finished;
    const uint32_t winner_id = static_cast<uint32_t>(teams[winner]->team_id);
    series->played = static_cast<uint8_t>(series->played + 1);
    const bool first_is_winner = series->team_id0 == winner_id;
    uint8_t& winner_wins = first_is_winner ? series->result0 : series->result1;
    const uint8_t other_wins = first_is_winner ? series->result1 : series->result0;
    winner_wins = static_cast<uint8_t>(winner_wins + 1);
    series_sweep_pending = other_wins == 0 ? 1 : 0;
    series_counted_flag(scheduled) = 1;
    // A series that was over before this game has crowned its winner already. This game
    // is marked played only when it finishes, so it is named to stay in the schedule.
    if (league->check_series_decided(series, &scheduled) && !decided_before &&
        league->playoffs.round + 1 == league->playoffs.max_round)
        post_championship_message(league, series);
}

void GAME::post_championship_message(LEAGUE* champion_league, PLAYOFF_FIXTURE* series)
{
    if (champion_league == nullptr || series == nullptr)
        return;
    team_news_hooks().post_championship_message(champion_league, series);
}
