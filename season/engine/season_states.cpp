// The daily pass of the leagues' seasons: the fans' day of a regular season, the end of
// the regular season (tie-breakers, the playoffs' start, or a champion by record), and
// the playoffs round by round until a champion is crowned and the offseason calendar
// is laid out.
#include <string>
#include <unordered_set>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/league_news_hooks.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/translation.h"
#include "season/engine/season_calendar.h"
#include "season/engine/world_day_step.h"
#include "util/random_numbers.h"

namespace season_states_impl
{
constexpr uint8_t STATE_REGULAR_SEASON = 2, STATE_PLAYOFFS = 3;
constexpr int32_t EVENT_REGULAR_SEASON_ENDS = 13, EVENT_PLAYOFFS_BEGIN = 15;
constexpr int32_t MORALE_NEXT_ROUND = 9, MORALE_ELIMINATED = 10, MORALE_CHAMPION = 11;

// The leagues that still have a regular-season game to play today or later. Each league's
// games are read from today on, by the schedule's index, up to its first open one; the
// games whose fields make no calendar day are read apart, as a date of them would not
// order as their numbers do.
std::unordered_set<int32_t> leagues_with_open_games(const WORLD& world)
{
    std::unordered_set<int32_t> open;
    const CALENDAR_DATE& now = world.date;
    const int32_t today = now.get_year() * 10000 + now.get_month() * 100 + now.get_day();
    const auto open_from_today = [&](int32_t i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.items[i]);
        return game != nullptr && !game->deleted && !game->played && game->game_type == 0 &&
               game->year * 10000 + game->month * 100 + game->day >= today;
    };
    SCHEDULE_DATE_INDEX& index = world.schedule_date_index;
    for (const int32_t i : index.get_undated(world.scheduled_games))
        if (open_from_today(i))
            open.insert(static_cast<const SCHEDULED_GAME*>(world.scheduled_games.items[i])->league_id);
    for (const int32_t league_id : index.get_leagues(world.scheduled_games))
    {
        if (open.count(league_id) != 0)
            continue;
        for (const int32_t i : index.get_league_from(world.scheduled_games, league_id, now.get_year(),
                                                     now.get_month(), now.get_day()))
            if (open_from_today(i))
            {
                open.insert(league_id);
                break;
            }
    }
    return open;
}

void begin_playoffs(WORLD& world, LEAGUE& league)
{
    world.delete_events(EVENT_PLAYOFFS_BEGIN, league.league_id);
    std::string name = std::to_string(league.season_year) + " " + translate("PLAYOFFS BEGIN");
    world.add_event(world.date, EVENT_PLAYOFFS_BEGIN, league.league_id, name.c_str());
    league.rosters_expanded = false;
    league.run_league_computer_managers(1);
    league.league_state = STATE_PLAYOFFS;
    // The season's end news names the field, which is set only now.
    league_news_hooks().post_league_event_message(EVENT_REGULAR_SEASON_ENDS, &league);
    league_news_hooks().post_league_event_message(EVENT_PLAYOFFS_BEGIN, &league);
    if (league.parent_league_id == 0)
        league.record_season_leaders();
}

// A league without playoffs crowns the best record.
void crown_by_record(LEAGUE& league)
{
    PTRARRAY teams{32};
    league.get_teams(&teams);
    teams.sort(&compare_teams_by_pct, 0);
    if (teams.count > 0)
        league.playoffs.winner = static_cast<TEAM*>(teams.items[0])->team_id;
    create_offseason_events(league);
    if (league.parent_league_id == 0)
        league.record_season_leaders();
}

void end_regular_season(WORLD& world, LEAGUE& league)
{
    if (league.start_playoffs())
    {
        begin_playoffs(world, league);
        return;
    }
    if (league.rules_disable_playoffs && !league.schedule_tie_breakers() && league.playoffs.winner == 0)
        crown_by_record(league);
}

// The team of the id in the open game.
TEAM* team_of(uint32_t id)
{
    return id != 0 && db != nullptr ? db->get_team(static_cast<int32_t>(id)) : nullptr;
}
} // namespace season_states_impl

void DAY_STEP_ROUTINES::update_season_states(WORLD& world)
{
    world.update_season_states();
}

void WORLD::update_season_states()
{
    using namespace season_states_impl;
    bool looked = false;
    std::unordered_set<int32_t> open;
    for (int32_t i = 0; i < leagues.count; ++i)
    {
        LEAGUE* league = static_cast<LEAGUE*>(leagues.items[i]);
        if (league == nullptr || league->deleted)
            continue;
        if (league->league_state == STATE_PLAYOFFS)
        {
            league->advance_playoffs();
            continue;
        }
        if (league->league_state != STATE_REGULAR_SEASON)
            continue;
        if (!looked)
        {
            open = leagues_with_open_games(*this);
            looked = true;
        }
        // A league that crowned its champion by record waits for its offseason.
        if (open.count(league->league_id) == 0 && league->playoffs.winner == 0)
        {
            end_regular_season(*this, *league);
            // Tie-breakers added today keep the season running.
            if (league->league_state == STATE_REGULAR_SEASON)
                open = leagues_with_open_games(*this);
        }
        if (league->league_state == STATE_REGULAR_SEASON)
            day_step_routines().update_fan_interest(*league);
    }
}

bool LEAGUE::advance_playoffs()
{
    using namespace season_states_impl;
    const uint8_t current = static_cast<uint8_t>(playoffs.round);
    std::vector<const PLAYOFF_FIXTURE*> round_fixtures;
    for (int32_t i = 0; i < playoff_fixtures.count; ++i)
        if (const auto* fixture = static_cast<const PLAYOFF_FIXTURE*>(playoff_fixtures.items[i]);
            fixture != nullptr && fixture->round == current)
        {
            if (fixture->winner == 0)
                return false;
            round_fixtures.push_back(fixture);
        }
    if (round_fixtures.empty())
        return false;
    std::vector<TEAM*> winners;
    for (const PLAYOFF_FIXTURE* fixture : round_fixtures)
    {
        if (TEAM* winner = team_of(fixture->winner))
            winners.push_back(winner);
        const uint32_t loser = fixture->winner == fixture->team_id0 ? fixture->team_id1 : fixture->team_id0;
        // Team 0 is the bye: nobody lost.
        if (TEAM* team = team_of(loser))
            team->apply_morale_event_to_all(MORALE_ELIMINATED);
    }
    if (winners.size() == 1)
    {
        TEAM* champion = winners.front();
        playoffs.winner = champion->team_id;
        playoffs.max_round = static_cast<uint16_t>(playoffs.round + 1);
        champion->build_active_roster_player_list();
        champion->apply_morale_event_to_all(MORALE_CHAMPION);
        const int32_t r = playoffs.round < PLAYOFF_ROUNDS ? playoffs.round : PLAYOFF_ROUNDS - 1;
        std::string line = "Won the " + std::to_string(season_year) + " " + name.c_str() + " " +
                           playoffs.round_names[r].c_str() + " with the " +
                           champion->get_html_link(true).c_str() + "!";
        for (int32_t i = 0; i < champion->player_list.count; ++i)
            if (const auto* player = static_cast<const PLAYER*>(champion->player_list.items[i]))
                player->add_history_line(line.c_str());
        create_offseason_events(*this);
        return true;
    }
    playoffs.round = static_cast<uint16_t>(playoffs.round + 1);
    const bool final_round = winners.size() == 2;
    for (size_t i = 0; i + 1 < winners.size(); i += 2)
    {
        TEAM* a = winners[i];
        TEAM* b = winners[i + 1];
        bool a_home = false;
        if (final_round && playoffs.allstar_winner_homefield)
            a_home = playoffs.allstar_winner == 0;
        else if (playoffs.custom_playoffs && !final_round)
            a_home = true;
        else if (a->record.pct != b->record.pct || a->record.gb != b->record.gb)
            a_home = a->record.pct > b->record.pct || a->record.gb < b->record.gb;
        else
            a_home = get_random_bool();
        if (a_home)
            create_playoff_series(b->team_id, a->team_id);
        else
            create_playoff_series(a->team_id, b->team_id);
        if (!playoffs.custom_playoffs)
        {
            a->apply_morale_event_to_all(MORALE_NEXT_ROUND);
            b->apply_morale_event_to_all(MORALE_NEXT_ROUND);
        }
    }
    // The odd winner out waits a round.
    if (winners.size() % 2 != 0)
        add_playoff_bye(winners.back()->team_id);
    count_playoff_rounds();
    return true;
}

void LEAGUE::run_league_computer_managers(uint8_t flag)
{
    PTRARRAY teams{32};
    get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
        static_cast<TEAM*>(teams.items[i])->run_computer_manager(flag != 0, false);
}
