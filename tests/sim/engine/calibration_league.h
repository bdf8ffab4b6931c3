#pragma once
// A modern league of generated players, quick to build without the new game's creation
// path (the player generator's scales are measured on the league a new game builds, in
// tests/data_io/creation/new_world_realism_test.cpp, not on this one): thirty teams in
// two sub-leagues (fourteen of them with the designated hitter, as in 2005), neutral
// open parks, every roster filled by the player generator and then evened out by a draft,
// with pitching staffs, depth charts and lineups built as the computer builds them. The
// league plays a 162-game season of three-game series with days off, the players resting
// and healing and the computer managers setting their clubs each day; the games are
// played headless and their batting and fielding lines added up against the 2005
// reference line. A smaller league of the same kind, or one set to another year before
// its players are made, is built the same way.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/database/game_result.h"
#include "model/database/person_name.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "sim/engine/game.h"
#include "util/random_numbers.h"

namespace calibration
{
constexpr int32_t TEAMS = 30;
// Teams 1..16 play without the designated hitter, 17..30 with it; a smaller league
// splits the same way, its first half without.
constexpr int32_t TEAMS_WITHOUT_DH = 16;
constexpr int32_t GAMES_PER_TEAM = 162;
constexpr int32_t SERIES_LENGTH = 3;

// Per team-game: what the 2005 major leagues averaged.
struct LINE
{
    double team_games = 0;
    double runs = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hbp = 0, sf = 0, k = 0, errors = 0;
    // The running game and the outs that move runners.
    double sb = 0, cs = 0, gdp = 0, sh = 0;
    // Outs the pitchers recorded.
    double outs = 0;
    double avg() const { return ab > 0 ? h / ab : 0; }
    double obp() const { return ab + bb + hbp + sf > 0 ? (h + bb + hbp) / (ab + bb + hbp + sf) : 0; }
    double slg() const { return ab > 0 ? (h + d + 2 * t + 3 * hr) / ab : 0; }
    double per_game(double total) const { return team_games > 0 ? total / team_games : 0; }
    // When set: every player's plate appearances and batters faced.
    std::map<const PLAYER*, std::pair<double, double>>* playing_time = nullptr;
};

// The place a player fills on a roster: his fielding position, or for a pitcher
// starter or reliever.
inline int32_t roster_place(const PLAYER& player, int32_t league_id)
{
    if (player.position != POSITION_PITCHER)
        return player.position;
    return player.is_starter_capable(league_id) ? 11 : 12;
}

// Clubs filled one by one from the generator differ far more than the clubs of a real
// league, which compete for the same players year after year: their winning percentages
// spread half as wide again as in 2005. So each club keeps about one generated player in
// four, and the others are pooled and drafted back. A club keeps the shape of its roster
// (so many catchers, starters, relievers, ...) and, in one order drawn for every round,
// takes the player left that its scouts value most for one of its open places; the
// scouts misjudge a player's value by up to 60% either way.
inline void hold_draft(DATABASE* database)
{
    const int32_t teams = database->teams.count;
    constexpr int32_t KEPT_PER_MILLE = 250;
    constexpr double SCOUTING_ERROR = 0.6;
    std::vector<PLAYER*> pool;
    std::vector<std::vector<int32_t>> places(teams);
    for (int32_t id = 1; id <= teams; ++id)
    {
        TEAM* team = database->get_team(id);
        std::vector<PLAYER*> players;
        for (int32_t player_id : team->roster)
            if (PLAYER* player = player_id > 0 ? database->get_player(player_id) : nullptr)
                players.push_back(player);
        for (PLAYER* player : players)
        {
            if (get_random_number(1000) <= KEPT_PER_MILLE)
                continue;
            player->calculate_values(nullptr, nullptr, false, roster_place(*player, 1) == 11);
            places[id - 1].push_back(roster_place(*player, 1));
            team->remove_player_from_organization(player, false, false);
            pool.push_back(player);
        }
    }
    // What each club's scouts make of each player's value.
    std::vector<std::vector<double>> judged(teams, std::vector<double>(pool.size()));
    for (std::vector<double>& club : judged)
        for (size_t i = 0; i < pool.size(); ++i)
            club[i] = pool[i]->values.overall_value *
                      (1.0 + SCOUTING_ERROR * (get_random_number(2001) - 1001) / 1000.0);
    std::vector<bool> taken(pool.size(), false);
    std::vector<int32_t> order(teams);
    for (int32_t i = 0; i < teams; ++i)
        order[i] = i;
    for (int32_t i = teams - 1; i > 0; --i)
        std::swap(order[i], order[get_random_number(i + 1) - 1]);
    // A round in which nobody signs ends the draft (it cannot happen while every pooled
    // player left an open place of his kind behind, but a loop must not hang a test).
    for (size_t signed_up = 0, before = 1; signed_up < pool.size() && signed_up != before;)
    {
        before = signed_up;
        for (const int32_t club : order)
        {
            std::vector<int32_t>& open = places[club];
            size_t best = pool.size();
            for (size_t i = 0; i < pool.size(); ++i)
                if (!taken[i] &&
                    std::find(open.begin(), open.end(), roster_place(*pool[i], 1)) != open.end() &&
                    (best == pool.size() || judged[club][i] > judged[club][best]))
                    best = i;
            if (best == pool.size())
                continue;
            taken[best] = true;
            ++signed_up;
            open.erase(std::find(open.begin(), open.end(), roster_place(*pool[best], 1)));
            database->get_team(club + 1)->sign_free_agent(pool[best], nullptr, 0, false, false, false);
        }
    }
}

// The players come to opening day in the moods a new world's league brings to it:
// signing with their clubs has made them all elated, and from New Year's Day to the
// opening day (96 days for a new world starting in 2008) the clubs are out of season and
// the daily mood review lets their morale drift back, so that at the first game only a
// few are still elated (a new world's league: 6%, mean morale 81). In the season the
// review runs every day as the day step runs it.
inline void spend_winter(DATABASE* database)
{
    LEAGUE* league = database->get_league(1);
    const uint8_t state = league->league_state;
    league->league_state = 1; // out of season: the review lets moods drift
    CALENDAR_DATE day;
    day.set_date_and_time(1, 1, league->start_date.get_year(), 0, 0, 0);
    for (; day.is_before(league->start_date); day.add_days(1))
        for (int32_t id = 1; id <= database->teams.count; ++id)
            if (TEAM* team = database->get_team(id))
                team->update_player_roles_morale();
    league->league_state = state;
}

// What a caller does to the league before its players are made (sets it to a year).
using LEAGUE_SET_UP = std::function<void(WORLD& world, LEAGUE& league)>;

// The league of `teams` clubs (an even number).
inline void build_world(DATABASE* database, int32_t teams = TEAMS, const LEAGUE_SET_UP& set_up = nullptr)
{
    db = database;
    database->world = new WORLD();
    database->world->date.set_date_and_time(3, 4, 2005, 12, 0, 0);
    database->world->box_scores_from = 0;
    for (int32_t i = 0; i < 20; ++i)
    {
        database->add_first_name(("First" + std::to_string(i)).c_str());
        database->add_last_name(("Last" + std::to_string(i)).c_str());
    }
    NATION* nation = new NATION();
    nation->nation_id = 1;
    nation->name = "Home Nation";
    nation->continent_id = 4;
    nation->baseball_quality = 5;
    nation->language_ids[0] = 0;
    nation->language_ids_pct[0] = 100;
    nation->language_pct_total = 100;
    database->world->nations.add(nation);

    LEAGUE* league = new LEAGUE();
    league->league_id = 1;
    league->nation_id = 1;
    league->league_level = 1;
    league->season_year = 2005;
    league->league_state = 2;
    league->stats_detail = 0;
    league->foreigner_percentage = 0;
    league->rules_active_roster_limit = 25;
    league->league_totals_mod_rp_endurance = 1.0;
    league->league_totals_mod_sp_endurance = 1.0;
    league->start_date.set_date_and_time(3, 4, 2005, 0, 0, 0);
    league->rules_schedule_games_per_team = GAMES_PER_TEAM;
    // The league's reference line is the 2005 season, the line players made with the
    // modifiers a new league has (all 1.0) describe.
    league->set_default_totals();
    database->world->leagues.add(league);
    for (int32_t s = 0; s < 2; ++s)
    {
        SUB_LEAGUE* sub = new SUB_LEAGUE();
        sub->sub_league_id = s;
        sub->designated_hitter = s == 1;
        league->sub_leagues.add(sub);
    }
    if (set_up)
        set_up(*database->world, *league);

    const int32_t without_dh = teams == TEAMS ? TEAMS_WITHOUT_DH : teams / 2;
    for (int32_t i = 0; i < teams; ++i)
    {
        PARK* park = new PARK();
        park->type = PARK_TYPE_OPEN;
        park->avg = park->avg_l = park->avg_r = park->d = park->t = 1.0;
        park->hr = park->hr_l = park->hr_r = 1.0;
        for (int32_t m = 0; m < 12; ++m)
        {
            park->temperature[m] = 72;
            park->rain[m] = 0;
        }
        database->parks.add(park);
        const std::string number = std::to_string(i + 1);
        const std::string name = std::string("Team").append(number);
        const std::string abbreviation = std::string("T").append(number);
        TEAM* team = new TEAM(name.c_str(), abbreviation.c_str(), name.c_str());
        database->add_team(team, false);
        team->league_id = 1;
        team->sub_league_id = i < without_dh ? 0 : 1;
        team->park_id = database->parks.count;
        team->level = 1;
        team->fill_roster_with_generated_players();
    }
    hold_draft(database);
    for (int32_t id = 1; id <= teams; ++id)
    {
        TEAM* team = database->get_team(id);
        team->run_computer_manager(false, false);
        team->build_active_roster_player_list();
    }
    spend_winter(database);
}

// The season: rounds of three-game series in which every club plays once, taken from a
// circle round robin (one club fixed, the others turning); each of the first 27 rounds
// is played twice, home and away swapped the second time, so every club plays 162 games,
// 81 at home. After every third round all clubs have a day off, and the all-star break
// gives three more at mid-season. The games are added to the world's schedule.
inline void add_schedule(DATABASE* database)
{
    constexpr int32_t ROUNDS = GAMES_PER_TEAM / SERIES_LENGTH / 2;
    const int32_t teams = database->teams.count;
    CALENDAR_DATE day = database->get_league(1)->start_date;
    auto add_game = [&](int32_t away, int32_t home)
    {
        auto* scheduled = new SCHEDULED_GAME();
        scheduled->league_id = 1;
        scheduled->away_team = away;
        scheduled->home_team = home;
        scheduled->day = static_cast<uint8_t>(day.get_day());
        scheduled->month = static_cast<uint8_t>(day.get_month());
        scheduled->year = day.get_year();
        scheduled->time = 1905;
        database->world->add_scheduled_game(scheduled);
    };
    for (int32_t half = 0; half < 2; ++half)
        for (int32_t round = 0; round < ROUNDS; ++round)
        {
            std::vector<int32_t> seat(teams);
            seat[0] = 1;
            for (int32_t k = 1; k < teams; ++k)
                seat[k] = 2 + (k - 1 + round) % (teams - 1);
            for (int32_t game = 0; game < SERIES_LENGTH; ++game)
            {
                for (int32_t i = 0; i < teams / 2; ++i)
                {
                    int32_t away = seat[i];
                    int32_t home = seat[teams - 1 - i];
                    if ((round + i + half) % 2 != 0)
                        std::swap(away, home);
                    add_game(away, home);
                }
                day.add_days(1);
            }
            if (round % 3 == 2)
                day.add_days(1);
            if (half == 0 && round == ROUNDS - 1)
                day.add_days(3);
        }
}

// The end of a day and the start of the next: the players rest, heal and have their
// day, and every computer manager sets his club for the games ahead.
inline void start_next_day(DATABASE* database)
{
    database->world->date.add_days(1);
    for (int32_t i = 0; i < database->players.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(database->players.items[i]);
            player != nullptr && player->team_id > 0)
            player->do_daily_update();
    for (int32_t id = 1; id <= database->teams.count; ++id)
        if (TEAM* team = database->get_team(id))
        {
            team->run_computer_manager(true, false);
            team->update_player_roles_morale();
        }
}

// The batting and fielding lines of both teams of a game that has just ended.
inline void add_game_lines(GAME& game, LINE& line)
{
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        TEAM* team = game.teams[side];
        if (team == nullptr)
            continue;
        line.team_games += 1;
        if (game.scheduled_game != nullptr)
            line.runs += side == 0 ? game.scheduled_game->runs0 : game.scheduled_game->runs1;
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            const PLAYER* p = static_cast<const PLAYER*>(team->player_list.items[i]);
            if (const BASIC_BATTING_STATS* b = p->game_batting_line; b != nullptr)
            {
                line.ab += b->ab;
                line.h += b->h;
                line.d += b->d;
                line.t += b->t;
                line.hr += b->hr;
                line.bb += b->bb;
                line.hbp += b->hp;
                line.sf += b->sf;
                line.k += b->k;
                line.sb += b->sb;
                line.cs += b->cs;
                line.gdp += b->gdp;
                line.sh += b->sh;
            }
            if (const BASIC_FIELDING_STATS* f = p->game_fielding_line; f != nullptr)
                line.errors += f->e;
            if (const BASIC_PITCHING_STATS* pitching = p->game_pitching_line; pitching != nullptr)
                line.outs += 3.0 * pitching->ip + pitching->ipf;
            if (line.playing_time != nullptr)
            {
                auto& [pa, bf] = (*line.playing_time)[p];
                pa += p->game_batting_line != nullptr ? p->game_batting_line->pa : 0;
                bf += p->game_pitching_line != nullptr ? p->game_pitching_line->bf : 0;
            }
        }
    }
}

// One game nobody watches, played to its end; its lines are added before the game lets
// go of them. False when the game could not be set up or did not end.
inline bool play_game(DATABASE* database, SCHEDULED_GAME* scheduled, LINE& line)
{
    const TEAM* home = database->get_team(scheduled->home_team);
    GAME_OPTIONS options;
    options.auto_play = 1;
    options.park_id = home->park_id;
    options.designated_hitter = database->get_league(1)->sub_league_uses_dh(home->sub_league_id) ? 1 : 0;
    GAME game(scheduled, &options);
    if (!game.prepare_game())
        return false;
    game.start_game();
    for (int32_t pitch = 0; !game.game_over && pitch < 2000; ++pitch)
        game.step(0);
    if (!game.game_over)
        return false;
    add_game_lines(game, line);
    game.finish_game();
    return true;
}

// The schedule played day by day, at most `most_games` games (the whole schedule when
// it is 0). Answers the games played; stops at the first game that fails.
inline int32_t play_season(DATABASE* database, LINE& line, int32_t most_games = 0)
{
    const int32_t scheduled = database->world->scheduled_games.count;
    const int32_t wanted = most_games > 0 && most_games < scheduled ? most_games : scheduled;
    int32_t games = 0;
    PTRARRAY today(20);
    for (int32_t days = 0; games < wanted && days < 366; ++days)
    {
        database->world->get_games_on_date(&today, 1, database->world->date);
        for (int32_t i = 0; i < today.count && games < wanted; ++i)
        {
            if (!play_game(database, static_cast<SCHEDULED_GAME*>(today.items[i]), line))
                return games;
            ++games;
        }
        start_next_day(database);
    }
    return games;
}

// The standard deviation of the clubs' winning percentages.
inline double winning_percentage_spread(DATABASE* database)
{
    const int32_t teams = database->teams.count;
    double sum = 0, squares = 0;
    for (int32_t id = 1; id <= teams; ++id)
    {
        const TEAM_RECORD& record = database->get_team(id)->record;
        sum += record.pct;
        squares += record.pct * record.pct;
    }
    const double mean = sum / teams;
    return std::sqrt(std::max(0.0, squares / teams - mean * mean));
}
} // namespace calibration
