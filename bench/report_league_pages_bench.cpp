// The league pages of the report site, family by family, for a 30-team league after its
// full season: 2,430 played games, 780 players with season lines and a line of every
// game they played, two sub-leagues of three divisions.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_game_root.h"
#include "bench/bench_report_templates.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "reports/frame/report_boxes.h"
#include "reports/league/league_player_block_pages.h"
#include "reports/league/league_positional_strength_pages.h"
#include "reports/league/league_scores_page.h"
#include "reports/league/league_stats_page.h"
#include "reports/league/league_team_stats_reports.h"
#include "reports/league/league_team_vs_team_page.h"
#include "reports/league/league_teams_page.h"
#include "reports/league/league_top_game_performances_page.h"
#include "reports/league/league_top_minor_league_systems_page.h"
#include "tests/sim/engine/game_fixture_league.h"
#include "util/open_game.h"

namespace report_league_pages_bench
{
// The league's id and the team count are both 30 but unrelated: LEAGUE_ID only tags records and
// selects the league for the pages, while TEAMS is a divisor and index bound in play_season.
constexpr int32_t LEAGUE_ID = 30;
// Must equal the teams the constructor builds, 2 sub-leagues x 3 divisions x 5 teams, because
// play_season indexes the teams vector with values up to TEAMS - 1.
constexpr int32_t TEAMS = 30;
// 30 teams x 162 games, halved because each game has two sides, gives 2,430. A change here also
// shifts the last game day and the 162 set on the league.
constexpr int32_t GAMES = 2430;
constexpr int32_t HITTERS = 13;
constexpr int32_t PITCHERS = 13;

// Builds the whole league in memory, once, in its constructor: teams and players first, then
// play_season fills in games, game lines and season totals. The results are fixed arithmetic on
// the game and player numbers, with no random source, so runs measure the same data.
struct SITE_WORLD
{
    game_fixture::FIXTURE_LEAGUE fixture;
    std::vector<TEAM*> teams;
    // Both run parallel to teams: index t means the same club in all three. The inner order
    // matters too, as play_season uses hitters 0 to 8 as the lineup and pitchers 0 to 4 as the
    // starters.
    std::vector<std::vector<PLAYER*>> hitters, pitchers;

    // Takes n, a running number over the whole league, and derives age and ratings from it so that
    // players differ and ranked lists have something to sort.
    PLAYER* add_player(TEAM* team, uint8_t position, int32_t n)
    {
        PLAYER* player = new PLAYER();
        fixture.database->add_player(player);
        player->position = position;
        player->age = static_cast<int16_t>(21 + n % 14);
        player->assign_to_team(team->team_id, 0, LEAGUE_ID);
        player->is_active = 1;
        // Ratings fall between 100 and 399. For n = 10, 370 % 300 gives an overall value of 170,
        // and the other multiplier gives a talent value of 330, so the two orders are not the
        // same.
        player->values.overall_value = static_cast<int16_t>(100 + (n * 37) % 300);
        player->values.pitching_value = player->values.overall_value;
        player->values.talent_value = static_cast<int16_t>(100 + (n * 53) % 300);
        // A zero marks a free slot. The loop takes slots by reference so that the write lands in
        // the roster itself, and stops at the first free one; with no free slot the player is
        // simply not listed.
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

    SITE_WORLD()
    {
        install_bench_report_templates(bench_game_root("report_league_pages_bench"));
        fixture.build(new DATABASE("bench.lg"));
        // Read only after build has been given the new database; everything below works through
        // this pointer.
        DATABASE* database = fixture.database;
        database->game_loaded = 1;
        database->create_folder_tree();
        install_database_open_game_hooks();
        // The arguments are day, month, year. 1 October lies after the last game, which falls on 9
        // September, so the pages see a finished season.
        database->world->date.set_date_and_time(1, 10, 2011, 12, 0, 0);
        auto* league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->league_level = 1;
        league->name = "Thirty Team League";
        league->abbr = "TTL";
        league->season_year = 2011;
        league->stats_detail = 1;
        league->rules_schedule_games_per_team = 162;
        database->world->leagues.add(league);
        // Follows directly on the add, so that nothing cached before the league existed can answer
        // a later lookup.
        database->clear_league_cache();
        // Not reset per team: it runs from 0 to 779 over all 30 clubs, which keeps the derived
        // ratings from being identical in every team.
        int32_t n = 0;
        for (int32_t s = 0; s < 2; ++s)
        {
            auto* sub_league = new SUB_LEAGUE();
            sub_league->name = s == 0 ? "American" : "National";
            for (int32_t d = 0; d < 3; ++d)
            {
                auto* division = new DIVISION();
                division->name = d == 0 ? "East" : d == 1 ? "Central" : "West";
                for (int32_t t = 0; t < 5; ++t)
                {
                    TEAM* team = new TEAM("City", "CTY", "Club");
                    database->add_team(team, false);
                    team->league_id = LEAGUE_ID;
                    // Matches the order in which the sub-leagues are added, and the 0 and 1 that
                    // the standings benchmark passes.
                    team->sub_league_id = s;
                    team->level = 1;
                    division->add_team_id(team->team_id);
                    // The three vectors must grow together, since hitters.back() and
                    // pitchers.back() below have to belong to this team.
                    teams.push_back(team);
                    hitters.emplace_back();
                    pitchers.emplace_back();
                    // The first nine entries are the players who get a line in every game. The
                    // last four are bench players who end with season lines of zero games.
                    const uint8_t positions[HITTERS] = {2, 3, 4, 5, 6, 7, 8, 9, 3, 2, 6, 8, 3};
                    for (int32_t i = 0; i < PITCHERS; ++i)
                    {
                        PLAYER* p = add_player(team, 1, n++);
                        // Gives five pitchers role 11, seven role 12 and the last one role 13. The
                        // five with role 11 are the ones play_season picks starters from.
                        p->role = static_cast<uint8_t>(i < 5 ? 11 : i == 12 ? 13 : 12);
                        pitchers.back().push_back(p);
                    }
                    for (uint8_t position : positions)
                        hitters.back().push_back(add_player(team, position, n++));
                }
                sub_league->divisions.add(division);
            }
            league->sub_leagues.add(sub_league);
        }
        // Has to come last, as it indexes the full set of teams and their players.
        play_season();
    }

    // Every game with its line score, decisions and a line of each batter and starter.
    void play_season()
    {
        DATABASE* database = fixture.database;
        for (int32_t g = 0; g < GAMES; ++g)
        {
            auto* game = new SCHEDULED_GAME();
            game->league_id = LEAGUE_ID;
            const int32_t home = g % TEAMS;
            // 7 shares no factor with 30, so each run of 30 games has every team once at home and
            // once away; 81 such runs make 162 games per team. Game 5 has team 5 at home and team
            // 38 % 30 = 8 away. The other branch keeps a team from meeting itself if TEAMS
            // changes.
            const int32_t away = (g * 7 + 3) % TEAMS == home ? (home + 1) % TEAMS : (g * 7 + 3) % TEAMS;
            game->home_team = teams[static_cast<size_t>(home)]->team_id;
            game->away_team = teams[static_cast<size_t>(away)]->team_id;
            CALENDAR_DATE date;
            date.set_date_and_time(1, 4, 2011, 0, 0, 0);
            // Fifteen games a day spread the season over 162 days from 1 April, with offsets 0 to
            // 161.
            date.add_days(g / 15);
            game->day = static_cast<uint8_t>(date.get_day());
            game->month = static_cast<uint8_t>(date.get_month());
            game->year = date.get_year();
            game->time = 1905;
            game->innings = static_cast<uint8_t>(g % 11 == 0 ? 10 : 9);
            // Innings count from 1, so index 0 of the line scores is left alone. Suffix 0 is the
            // away side and 1 the home side.
            for (int32_t k = 1; k <= game->innings; ++k)
            {
                game->line_score0[k] = static_cast<uint8_t>((g + k) % 4 == 0);
                game->line_score1[k] = static_cast<uint8_t>((g * 3 + k) % 5 == 0);
                game->runs0 = static_cast<uint8_t>(game->runs0 + game->line_score0[k]);
                game->runs1 = static_cast<uint8_t>(game->runs1 + game->line_score1[k]);
            }
            // A level score would otherwise count as an away win, since home_won tests for
            // strictly more. Game 1 comes out at 2-2 and becomes 3-2 for the home team.
            if (game->runs0 == game->runs1)
                ++game->runs1;
            game->played = 1;
            database->world->scheduled_games.add(game);
            // Taken after the add, so the count includes this game. It must be set before the
            // lines below copy it.
            game->game_id = database->world->scheduled_games.count;
            const bool home_won = game->runs1 > game->runs0;
            // Same order as runs0 and runs1, so side 0 is away and side 1 is home throughout the
            // loop.
            const int32_t sides[2] = {away, home};
            for (int32_t side = 0; side < 2; ++side)
            {
                const size_t t = static_cast<size_t>(sides[side]);
                TEAM* team = teams[t];
                // True for the home side of a home win and for the away side of an away win, so
                // exactly one of the two sides wins.
                const bool won = (side == 1) == home_won;
                ++team->record.g;
                ++(won ? team->record.w : team->record.l);
                team->batting_stats.r += side == 0 ? game->runs0 : game->runs1;
                // Runs allowed are the other side's runs, hence the reversed choice compared with
                // the batting total above.
                team->pitching_stats[0].r += side == 0 ? game->runs1 : game->runs0;
                // Nine lines per side and game make 43,740 batting lines over the season. Hits
                // cycle through 0 to 3, and a home run comes up when g + i is a multiple of 23.
                for (int32_t i = 0; i < 9; ++i)
                {
                    auto* line = new BASIC_BATTING_STATS();
                    line->game_id = game->game_id;
                    line->league_id = LEAGUE_ID;
                    line->team_id = team->team_id;
                    line->ab = 4;
                    line->h = static_cast<int16_t>((g + i) % 4);
                    line->hr = static_cast<uint8_t>((g + i) % 23 == 0);
                    line->r = static_cast<int16_t>(line->hr);
                    line->rbi = static_cast<int16_t>(line->hr);
                    hitters[t][static_cast<size_t>(i)]->game_batting_lines.add(line);
                }
                // As 30 is a multiple of 5, g % 5 is fixed by the home team, so a pitcher ends up
                // with 0, 81 or 162 game lines.
                PLAYER* starter = pitchers[t][static_cast<size_t>(g % 5)];
                auto* line = new BASIC_PITCHING_STATS();
                line->game_id = game->game_id;
                line->league_id = LEAGUE_ID;
                line->team_id = team->team_id;
                line->ip = static_cast<int16_t>(5 + g % 4);
                line->k = static_cast<int16_t>(g % 9);
                line->ha = static_cast<int16_t>(g % 8);
                line->w = static_cast<uint8_t>(won);
                line->l = static_cast<uint8_t>(!won);
                starter->game_pitching_lines.add(line);
                (won ? game->winning_pitcher : game->losing_pitcher) = starter->id;
            }
        }
        // The season lines the leader lists total.
        for (size_t t = 0; t < teams.size(); ++t)
        {
            TEAM* team = teams[t];
            // Needs the finished game loop: by now each team has 162 games, so the divisor is not
            // zero.
            team->record.pct = static_cast<double>(team->record.w) / team->record.g;
            for (PLAYER* p : hitters[t])
            {
                auto* line = new BASIC_BATTING_STATS();
                line->year = 2011;
                line->league_id = LEAGUE_ID;
                line->level_id = 1;
                line->team_id = team->team_id;
                line->split_id = 1;
                line->g = static_cast<int16_t>(p->game_batting_lines.count);
                // Four at-bats per game line, the same figure the game lines carry; a regular
                // reaches 4 x 162 = 648. The hits and home runs are summed from the lines
                // themselves.
                line->pa = line->ab = static_cast<int16_t>(4 * p->game_batting_lines.count);
                for (int32_t k = 0; k < p->game_batting_lines.count; ++k)
                {
                    const auto* game_line =
                        static_cast<const BASIC_BATTING_STATS*>(p->game_batting_lines.items[k]);
                    line->h = static_cast<int16_t>(line->h + game_line->h);
                    line->hr = static_cast<uint8_t>(line->hr + game_line->hr);
                }
                p->yearly_batting_records.add(line);
            }
            for (PLAYER* p : pitchers[t])
            {
                auto* line = new BASIC_PITCHING_STATS();
                line->year = 2011;
                line->league_id = LEAGUE_ID;
                line->level_id = 1;
                line->team_id = team->team_id;
                line->split_id = 1;
                // The field has eight bits, so the value is capped before narrowing. The constants
                // added here and below give pitchers without a start a line as well: 1 game and 20
                // innings.
                line->g = static_cast<uint8_t>(std::min<int32_t>(255, p->game_pitching_lines.count + 1));
                line->ip = static_cast<int16_t>(6 * p->game_pitching_lines.count + 20);
                line->er = static_cast<int16_t>(2 * p->game_pitching_lines.count + 5);
                line->k = static_cast<int16_t>(5 * p->game_pitching_lines.count + 10);
                p->yearly_pitching_records.add(line);
            }
        }
    }
};

SITE_WORLD& get_world()
{
    // Built on the first call and shared by all benchmarks in the process. The pointer is never
    // deleted, so no teardown of the world runs at exit.
    static SITE_WORLD* world = new SITE_WORLD();
    return *world;
}

template <typename MAKER> void run_page(benchmark::State& state, MAKER make)
{
    // Called ahead of the loop so that building the world, if this is the first benchmark to run,
    // stays out of the measured time.
    get_world();
    for (auto _ : state)
        benchmark::DoNotOptimize(make());
}

void BM_StatsPage(benchmark::State& state)
{
    run_page(state, [] { return make_league_stats_page(LEAGUE_ID); });
}
BENCHMARK(BM_StatsPage)->Unit(benchmark::kMillisecond);

void BM_TeamBattingPitchingFieldingReports(benchmark::State& state)
{
    // The time reported is the sum of the three reports; only the last result goes back to
    // run_page.
    run_page(state,
             []
             {
                 make_league_batting_report(LEAGUE_ID);
                 make_league_pitching_report(LEAGUE_ID);
                 return make_league_fielding_report(LEAGUE_ID);
             });
}
BENCHMARK(BM_TeamBattingPitchingFieldingReports)->Unit(benchmark::kMillisecond);

// A day of fifteen played games in mid-season.
void BM_ScoresPage(benchmark::State& state)
{
    // 15 June is day 75 from 1 April, so the page covers games 1125 to 1139.
    run_page(state, [] { return make_league_scores_page(LEAGUE_ID, 2011, 6, 15); });
}
BENCHMARK(BM_ScoresPage)->Unit(benchmark::kMillisecond);

void BM_TeamVsTeamPage(benchmark::State& state)
{
    run_page(state, [] { return make_league_team_vs_team(LEAGUE_ID); });
}
BENCHMARK(BM_TeamVsTeamPage)->Unit(benchmark::kMillisecond);

void BM_TeamsAndHistoryPages(benchmark::State& state)
{
    run_page(state,
             []
             {
                 make_league_history_page(LEAGUE_ID);
                 return make_league_teams_page(LEAGUE_ID, 0);
             });
}
BENCHMARK(BM_TeamsAndHistoryPages)->Unit(benchmark::kMillisecond);

void BM_TopPlayersTradingBlockWaiverWire(benchmark::State& state)
{
    run_page(state,
             []
             {
                 make_league_top_players_page(LEAGUE_ID);
                 make_league_trading_block_page(LEAGUE_ID);
                 return make_league_waiver_wire_block_page(LEAGUE_ID);
             });
}
BENCHMARK(BM_TopPlayersTradingBlockWaiverWire)->Unit(benchmark::kMillisecond);

void BM_PositionalStrengthPositions(benchmark::State& state)
{
    run_page(state, [] { return make_league_positional_strength_overview_positions(LEAGUE_ID, false); });
}
BENCHMARK(BM_PositionalStrengthPositions)->Unit(benchmark::kMillisecond);

void BM_PositionalStrengthTeams(benchmark::State& state)
{
    run_page(state, [] { return make_league_positional_strength_overview_teams(LEAGUE_ID, false); });
}
BENCHMARK(BM_PositionalStrengthTeams)->Unit(benchmark::kMillisecond);

void BM_TopGamePerformancesPage(benchmark::State& state)
{
    run_page(state, [] { return make_league_top_game_performances_page(LEAGUE_ID); });
}
BENCHMARK(BM_TopGamePerformancesPage)->Unit(benchmark::kMillisecond);

void BM_TopMinorLeagueSystemsPage(benchmark::State& state)
{
    run_page(state, [] { return make_league_top_minor_league_systems_page(LEAGUE_ID); });
}
BENCHMARK(BM_TopMinorLeagueSystemsPage)->Unit(benchmark::kMillisecond);

// The boxes a league home page asks for: two standings boxes and six leader boxes.
void BM_StandingsAndLeaderBoxes(benchmark::State& state)
{
    run_page(state,
             []
             {
                 // Made anew in each iteration, so text from one pass cannot pile up in the next;
                 // all eight calls receive this same string.
                 KWEL_STRING box;
                 for (int32_t s = 0; s < 2; ++s)
                     add_league_standings_box(LEAGUE_ID, s, box);
                 for (int32_t category = 0; category < 6; ++category)
                     get_leader_box(true, LEAGUE_ID, category, box);
                 return box;
             });
}
BENCHMARK(BM_StandingsAndLeaderBoxes)->Unit(benchmark::kMillisecond);
} // namespace report_league_pages_bench
