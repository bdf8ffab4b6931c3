#pragma once
// A fixture league for game tests: one league (id 1) in its regular season on
// Wednesday 15 June 2011, a neutral open park (id 1: 70 degrees every month, no rain, no
// wind), and two 26-man teams, the visitors (id 1) and the home team (id 2). Each team
// has 13 pitchers (five starters of endurance 83, two mop-up men, four middle relievers,
// a setup man and a closer) and 13 position players: the eight regulars (catcher to
// right fielder), a designated hitter and four bench players (a catcher, two infielders
// and an outfielder). The four stored lineups and depth charts are set by hand; one
// scheduled game (id 1) between them. Every draw can be scripted with raw_draw.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "sim/engine/game.h"

namespace game_fixture
{
// Indexes of a team's position players (hitter()).
enum HITTER : int32_t
{
    CATCHER = 0,
    FIRST_BASE,
    SECOND_BASE,
    THIRD_BASE,
    SHORTSTOP,
    LEFT_FIELD,
    CENTER_FIELD,
    RIGHT_FIELD,
    DESIGNATED_HITTER,
    BENCH_CATCHER,
    BENCH_INFIELDER,
    BENCH_OUTFIELDER,
    BENCH_FIRST_BASE,
};
// Indexes of a team's pitchers (pitcher()).
constexpr int32_t FIRST_STARTER = 0; // 0..4 the rotation
constexpr int32_t FIRST_MOP_UP = 5;  // 5, 6
constexpr int32_t FIRST_MIDDLE = 7;  // 7..10
constexpr int32_t SETUP_MAN = 11;
constexpr int32_t CLOSER = 12;

// The raw draw that makes get_random_number(n) answer k.
inline int32_t raw_draw(int32_t k, int32_t n)
{
    return static_cast<int32_t>((static_cast<double>(k) - 0.5) / n * 2147483647.0);
}

// The fixture league itself, without the test framework: the benchmarks build it too.
struct FIXTURE_LEAGUE
{
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    PARK* park = nullptr;
    TEAM* teams[2] = {};
    SCHEDULED_GAME* scheduled = nullptr;
    GAME_OPTIONS options;
    std::vector<PLAYER*> pitchers[2];
    std::vector<PLAYER*> hitters[2];

    // Fills the database (which becomes the open game's) with the fixture league.
    void build(DATABASE* target)
    {
        database = target;
        db = database;
        database->world = new WORLD();
        database->world->date.set_date_and_time(15, 6, 2011, 12, 0, 0);
        database->world->box_scores_from = 0;

        league = new LEAGUE();
        league->league_id = 1;
        league->league_level = 1;
        league->season_year = 2011;
        league->league_state = 2;
        league->stats_detail = 0;
        league->league_totals_mod_rp_endurance = 1.0;
        league->league_totals_mod_sp_endurance = 1.0;
        league->start_date.set_date_and_time(1, 4, 2011, 0, 0, 0);
        database->world->leagues.add(league);

        park = new PARK();
        park->type = PARK_TYPE_OPEN;
        for (int32_t m = 0; m < 12; ++m)
        {
            park->temperature[m] = 70;
            park->rain[m] = 0;
        }
        database->parks.add(park);

        for (int32_t side = 0; side < 2; ++side)
            add_team(side);

        scheduled = new SCHEDULED_GAME();
        scheduled->league_id = 1;
        scheduled->away_team = teams[0]->team_id;
        scheduled->home_team = teams[1]->team_id;
        scheduled->day = 15;
        scheduled->month = 6;
        scheduled->year = 2011;
        scheduled->time = 1305;
        database->world->scheduled_games.add(scheduled);
        scheduled->game_id = database->world->scheduled_games.count;

        options.auto_play = 1;
        options.park_id = 1;
    }

    PLAYER* pitcher(int32_t side, int32_t index) { return pitchers[side][static_cast<size_t>(index)]; }
    PLAYER* hitter(int32_t side, int32_t index) { return hitters[side][static_cast<size_t>(index)]; }

    PLAYER* add_player(TEAM* team, uint8_t position)
    {
        PLAYER* player = new PLAYER();
        database->add_player(player);
        player->position = position;
        player->bats = 1;
        player->throws = 1;
        player->age = 27;
        player->assign_to_team(team->team_id, 0, team->league_id);
        player->is_active = 1;
        for (int32_t& slot : team->roster)
            if (slot == 0)
            {
                slot = player->id;
                break;
            }
        for (int32_t& slot : team->active_roster)
            if (slot == 0)
            {
                slot = player->id;
                break;
            }
        return player;
    }

    void add_team(int32_t side)
    {
        TEAM* team =
            new TEAM(side == 0 ? "Away" : "Home", side == 0 ? "AWY" : "HOM", side == 0 ? "Away" : "Home");
        database->add_team(team, false);
        team->league_id = 1;
        team->park_id = 1;
        team->level = 1;
        teams[side] = team;

        for (int32_t i = 0; i < 13; ++i)
        {
            PLAYER* p = add_player(team, POSITION_PITCHER);
            const bool starter = i < 5;
            p->pitching_ratings_misc.endurance = starter ? 83 : 40;
            p->role = starter ? ROLE_STARTER : (i == CLOSER ? ROLE_CLOSER : ROLE_RELIEVER);
            p->values.pitching_value = static_cast<int16_t>(100 + 10 * i);
            p->values.pitching_value_vsl = static_cast<int16_t>(100 + 10 * i);
            p->values.pitching_value_vsr = static_cast<int16_t>(100 + 10 * i);
            pitchers[side].push_back(p);
        }
        const uint8_t positions[13] = {2, 3, 4, 5, 6, 7, 8, 9, 3, 2, 6, 8, 3};
        for (int32_t i = 0; i < 13; ++i)
        {
            PLAYER* p = add_player(team, positions[i]);
            const int16_t value = static_cast<int16_t>(i < 9 ? 300 - 10 * i : 150 - 10 * (i - 9));
            p->values.overall_value = p->values.overall_value_vsl = p->values.overall_value_vsr = value;
            p->values.offensive_value = p->values.offensive_value_vsl = p->values.offensive_value_vsr = value;
            hitters[side].push_back(p);
        }

        TEAM_PITCHING_STAFF& staff = team->pitching_staff;
        for (int32_t i = 0; i < 5; ++i)
            staff.rotation[i] = pitcher(side, FIRST_STARTER + i)->id;
        staff.mop_up[0] = pitcher(side, FIRST_MOP_UP)->id;
        staff.mop_up[1] = pitcher(side, FIRST_MOP_UP + 1)->id;
        for (int32_t i = 0; i < 4; ++i)
            staff.middle_relief[i] = pitcher(side, FIRST_MIDDLE + i)->id;
        staff.setup[0] = pitcher(side, SETUP_MAN)->id;
        staff.closers[0] = pitcher(side, CLOSER)->id;
        staff.rotation_size = 5;
        staff.next_starter = 1;

        // Batting orders: against right-handers the first baseman bats third, against
        // left-handers the designated hitter plays first base in his place.
        const int32_t order[8] = {CENTER_FIELD, SHORTSTOP,  FIRST_BASE,  RIGHT_FIELD,
                                  THIRD_BASE,   LEFT_FIELD, SECOND_BASE, CATCHER};
        for (int32_t kind = 0; kind < TEAM_CHART_COUNT; ++kind)
        {
            const bool vs_left = kind % 2 == 1;
            for (int32_t spot = 0; spot < 8; ++spot)
            {
                int32_t who = order[spot];
                if (vs_left && who == FIRST_BASE)
                    who = DESIGNATED_HITTER;
                team->lineups[kind][spot] =
                    TEAM_LINEUP_SPOT{hitter(side, who)->id, static_cast<uint8_t>(order[spot] + 2)};
            }
            if (kind >= 2)
                team->lineups[kind][8] = TEAM_LINEUP_SPOT{
                    hitter(side, vs_left ? FIRST_BASE : DESIGNATED_HITTER)->id, GAME_POSITION_DH};
            for (int32_t p = 2; p <= 9; ++p)
            {
                TEAM_DEPTH_CHART_ENTRY& entry = team->depth_charts[kind][p];
                entry.starter = hitter(side, p - 2)->id;
                const int32_t bench = p == 2   ? BENCH_CATCHER
                                      : p == 3 ? BENCH_FIRST_BASE
                                      : p <= 6 ? BENCH_INFIELDER
                                               : BENCH_OUTFIELDER;
                entry.utility1.player_id = hitter(side, bench)->id;
                entry.defensive_sub.player_id = hitter(side, bench)->id;
            }
        }
    }

    std::unique_ptr<GAME> make_game() { return std::make_unique<GAME>(scheduled, &options); }

    // The preparation a scheduled game runs before its first pitch: starters, then
    // lineups, visitors first.
    void prepare_lineups(GAME* game)
    {
        for (int32_t side = 0; side < 2; ++side)
        {
            if (!game->dh_in_use)
                game->pitcher_spot[side] = -1;
            game->choose_rotation_starter(side);
            if (!options.manual_lineup[side])
                game->choose_starting_pitcher(side);
        }
        for (int32_t side = 0; side < 2; ++side)
        {
            game->set_game_lineup(side);
            if (options.manual_lineup[side])
                game->rest_regulars(side);
            else
                game->build_lineup(side);
        }
    }

    // Prepared and started: both starters and lineups in the game.
    std::unique_ptr<GAME> start_game()
    {
        std::unique_ptr<GAME> game = make_game();
        prepare_lineups(game.get());
        game->put_in_starting_pitchers();
        game->put_lineups_in_game();
        game->not_started = 0;
        return game;
    }

    // The scheduled game as it was before it was played, the rotations back at the start.
    void unplay_scheduled_game()
    {
        SCHEDULED_GAME& s = *scheduled;
        s.played = 0;
        s.innings = 0;
        s.runs0 = s.runs1 = s.hits0 = s.hits1 = s.errors0 = s.errors1 = 0;
        for (int32_t i = 0; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
            s.line_score0[i] = s.line_score1[i] = 0;
        for (TEAM* team : teams)
            team->pitching_staff.next_starter = 1;
    }

    int32_t lineup_id(int32_t side, int32_t spot) const { return teams[side]->game_lineup[spot].player_id; }
    int32_t lineup_position(int32_t side, int32_t spot) const
    {
        return teams[side]->game_lineup[spot].position;
    }
};

} // namespace game_fixture
