#pragma once
// A modern league of generated players for calibrating the game engine: two sub-leagues
// of four teams each (the second with the designated hitter), neutral open parks, and
// every roster filled by the player generator with its pitching staff, depth charts and
// lineups built as the computer builds them. Games between them are played headless and
// their batting and fielding lines added up against the 2005 reference line.
#include <cstdint>
#include <memory>
#include <string>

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

namespace calibration
{
constexpr int32_t TEAMS = 8;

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

inline void build_world(DATABASE* database)
{
    db = database;
    database->world = new WORLD();
    database->world->date.set_date_and_time(15, 6, 2005, 12, 0, 0);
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
    league->start_date.set_date_and_time(1, 4, 2005, 0, 0, 0);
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
    // 2005 line.
    league->league_totals_mod_bb = 0.878;
    league->league_totals_mod_h = 0.951;
    league->league_totals_mod_k = 0.999;
    league->league_totals_mod_hr = 1.029;
    league->league_totals_mod_d = 0.918;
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
        team->sub_league_id = i < TEAMS / 2 ? 0 : 1;
        team->park_id = database->parks.count;
        team->level = 1;
        team->fill_roster_with_generated_players();
        team->run_computer_manager(false, false);
        team->build_active_roster_player_list();
    }
}

// A scheduled game between two of the teams (1-based ids), not yet played.
inline SCHEDULED_GAME* add_game(DATABASE* database, int32_t away, int32_t home)
{
    SCHEDULED_GAME* scheduled = new SCHEDULED_GAME();
    scheduled->league_id = 1;
    scheduled->away_team = away;
    scheduled->home_team = home;
    scheduled->day = 15;
    scheduled->month = 6;
    scheduled->year = 2005;
    scheduled->time = 1905;
    database->world->scheduled_games.add(scheduled);
    scheduled->game_id = database->world->scheduled_games.count;
    return scheduled;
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

// Every game of the fixture is played on one date with no days between them, so what a
// finished game leaves for the next one (standings, results on that date, tired regulars,
// the mood a run of wins or losses brings) would pile up as in no season. The reference line is batted by clubs as fresh as the
// modifiers were tuned for, so each game's leftovers are cleared after it.
inline void forget_post_game_effects(GAME& game)
{
    for (TEAM* team : game.teams)
    {
        if (team == nullptr)
            continue;
        team->record = TEAM_RECORD{};
        for (int32_t i = 0; i < team->game_results.count; ++i)
            delete static_cast<GAME_RESULT*>(team->game_results.items[i]);
        team->game_results.free_all();
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            PLAYER* p = static_cast<PLAYER*>(team->player_list.items[i]);
            p->fatigue_points = 0;
            p->fatigue_played_today = 0;
            p->morale_team_performance = 0; // the generated players start at 0
        }
    }
}
} // namespace calibration
