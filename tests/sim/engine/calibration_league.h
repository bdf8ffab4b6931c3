#pragma once
// A modern league of generated players for calibrating the game engine: thirty teams in
// two sub-leagues (fourteen of them with the designated hitter, as in 2005), neutral
// open parks, every roster filled by the player generator and then evened out by a draft,
// with pitching staffs, depth charts and lineups built as the computer builds them. The
// league plays a 162-game season of three-game series with days off, the players resting
// and healing and the computer managers setting their clubs each day; the games are
// played headless and their batting and fielding lines added up against the 2005
// reference line.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/database/game_result.h"
#include "model/database/person_name.h"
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
// Teams 1..16 play without the designated hitter, 17..30 with it.
constexpr int32_t TEAMS_WITHOUT_DH = 16;
constexpr int32_t GAMES_PER_TEAM = 162;
constexpr int32_t SERIES_LENGTH = 3;

// Per team-game: what the 2005 major leagues averaged.
struct LINE
{
    double team_games = 0;
    double runs = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hbp = 0, sf = 0, k = 0, errors = 0;
    double avg() const { return ab > 0 ? h / ab : 0; }
    double obp() const { return ab + bb + hbp + sf > 0 ? (h + bb + hbp) / (ab + bb + hbp + sf) : 0; }
    double slg() const { return ab > 0 ? (h + d + 2 * t + 3 * hr) / ab : 0; }
    double per_game(double total) const { return team_games > 0 ? total / team_games : 0; }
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
    constexpr int32_t KEPT_PER_MILLE = 250;
    constexpr double SCOUTING_ERROR = 0.6;
    std::vector<PLAYER*> pool;
    std::vector<std::vector<int32_t>> places(TEAMS);
    for (int32_t id = 1; id <= TEAMS; ++id)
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
    std::vector<std::vector<double>> judged(TEAMS, std::vector<double>(pool.size()));
    for (std::vector<double>& club : judged)
        for (size_t i = 0; i < pool.size(); ++i)
            club[i] = pool[i]->values.overall_value *
                      (1.0 + SCOUTING_ERROR * (get_random_number(2001) - 1001) / 1000.0);
    std::vector<bool> taken(pool.size(), false);
    std::vector<int32_t> order(TEAMS);
    for (int32_t i = 0; i < TEAMS; ++i)
        order[i] = i;
    for (int32_t i = TEAMS - 1; i > 0; --i)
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

inline void build_world(DATABASE* database)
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
    // The 2005 major league totals as the league's reference line.
    league->league_totals_ab = 166335;
    league->league_totals_h = 43991;
    league->league_totals_d = 8863;
    league->league_totals_t = 896;
    league->league_totals_hr = 5017;
    league->league_totals_bb = 15207;
    league->league_totals_hp = 1724;
    league->league_totals_k = 30644;
    league->league_totals_pa = 186167;
    // The league's modifiers, tuned so that this league of generated players bats the
    // 2005 line (hit batsmen, triples and double plays at that season's 0.35, 0.18 and
    // about 0.76 per team-game). The engine scores some 3% more runs than these rates
    // bring in the major leagues, so hits and doubles are tuned to about 1% under the
    // line's average and slugging, which keeps runs and rates all near their marks.
    league->league_totals_mod_bb = 0.894;
    league->league_totals_mod_h = 0.942;
    league->league_totals_mod_k = 0.942;
    league->league_totals_mod_hr = 0.827;
    league->league_totals_mod_d = 1.001;
    league->league_totals_mod_errors = 1.02;
    league->league_totals_mod_hp = 0.797;
    league->league_totals_mod_t = 0.9;
    league->league_totals_mod_double_plays = 1.057;
    database->world->leagues.add(league);
    for (int32_t s = 0; s < 2; ++s)
    {
        SUB_LEAGUE* sub = new SUB_LEAGUE();
        sub->sub_league_id = s;
        sub->designated_hitter = s == 1;
        league->sub_leagues.add(sub);
    }

    for (int32_t i = 0; i < TEAMS; ++i)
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
        const std::string name = "Team" + std::to_string(i + 1);
        TEAM* team = new TEAM(name.c_str(), ("T" + std::to_string(i + 1)).c_str(), name.c_str());
        database->add_team(team, false);
        team->league_id = 1;
        team->sub_league_id = i < TEAMS_WITHOUT_DH ? 0 : 1;
        team->park_id = database->parks.count;
        team->level = 1;
        team->fill_roster_with_generated_players();
    }
    hold_draft(database);
    for (int32_t id = 1; id <= TEAMS; ++id)
    {
        TEAM* team = database->get_team(id);
        team->run_computer_manager(false, false);
        team->build_active_roster_player_list();
    }
}

// The season: rounds of three-game series in which every club plays once, taken from a
// circle round robin (one club fixed, the others turning); each of the first 27 rounds
// is played twice, home and away swapped the second time, so every club plays 162 games,
// 81 at home. After every third round all clubs have a day off, and the all-star break
// gives three more at mid-season. The games are added to the world's schedule.
inline void add_schedule(DATABASE* database)
{
    constexpr int32_t ROUNDS = GAMES_PER_TEAM / SERIES_LENGTH / 2;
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
            int32_t seat[TEAMS];
            seat[0] = 1;
            for (int32_t k = 1; k < TEAMS; ++k)
                seat[k] = 2 + (k - 1 + round) % (TEAMS - 1);
            for (int32_t game = 0; game < SERIES_LENGTH; ++game)
            {
                for (int32_t i = 0; i < TEAMS / 2; ++i)
                {
                    int32_t away = seat[i];
                    int32_t home = seat[TEAMS - 1 - i];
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
    for (int32_t id = 1; id <= TEAMS; ++id)
        if (TEAM* team = database->get_team(id))
            team->run_computer_manager(true, false);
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
            }
            if (const BASIC_FIELDING_STATS* f = p->game_fielding_line; f != nullptr)
                line.errors += f->e;
        }
    }
}
} // namespace calibration
