// Runs by base-out state on the worlds users make: worlds of the whole major-league
// structure made as Start Game makes them (start year 2008), seeds 1 to N, played through
// the day step for a few seasons. The top league's regular-season games are played pitch
// by pitch here (the day's other games as the day step plays them), and between pitches
// the bench reads the bases, the outs and the score. For every season it prints the run
// expectancy of the 24 base-out states (the runs scored from the state to the end of
// the half-inning, innings 1 to 8, at the start of each plate appearance) beside a
// public table of the real game, the share of plate appearances that start in each
// state, and where the plate appearances of each state lead (the state at the next
// plate appearance, with the runs scored on the way): the measure that shows which
// states and which plays make runs when the batting line itself is held.
//
// Each world is a process of its own. KWEL_RE_WORLDS (4) worlds, KWEL_RE_SEASONS (2)
// seasons each, KWEL_RE_JOBS (4) at once. It takes minutes; it is no part of CI.
#include <benchmark/benchmark.h>


#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_new_world.h"
#include "bench/bench_world_processes.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "season/engine/world_day_step.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;
using bench_world_processes::env_int;
constexpr int32_t TOP = 1;
constexpr int32_t STATES = 24;
constexpr int32_t HALF_OVER = 24; // the state after the third out
constexpr int32_t MAX_PITCHES_OF_GAME = 2000;

// State = outs × 8 + bases (1 first, 2 second, 4 third).
int32_t state_of(const GAME& game)
{
    if (game.outs >= 3)
        return HALF_OVER;
    return game.outs * 8 + (game.runner_on[0] != nullptr ? 1 : 0) + (game.runner_on[1] != nullptr ? 2 : 0) +
           (game.runner_on[2] != nullptr ? 4 : 0);
}

// One season's tallies of one world.
struct TALLY
{
    double games = 0;
    double runs = 0;
    double plate_appearances = 0;
    double re_runs[STATES] = {};
    double re_count[STATES] = {};
    double starts[STATES] = {};
    double next[STATES][STATES + 1] = {};
    double next_runs[STATES] = {};

    void add(const TALLY& other)
    {
        games += other.games, runs += other.runs, plate_appearances += other.plate_appearances;
        for (int32_t s = 0; s < STATES; ++s)
        {
            re_runs[s] += other.re_runs[s], re_count[s] += other.re_count[s], starts[s] += other.starts[s];
            next_runs[s] += other.next_runs[s];
            for (int32_t e = 0; e <= STATES; ++e)
                next[s][e] += other.next[s][e];
        }
    }
};

// Watches one game between its pitches.
struct WATCH
{
    TALLY* tally;
    int32_t half = -1;
    std::vector<std::pair<int32_t, int32_t>> starts; // state and runs at each plate appearance's start
    int32_t open_state = -1, open_runs = 0;
    const PLAYER* open_batter = nullptr;

    void before(const GAME& game)
    {
        const int32_t key = game.get_inning() * 2 + game.batting_side;
        if (key != half)
        {
            half = key;
            starts.clear();
            open_state = -1;
        }
        if (!game.new_pa_pending || game.outs >= 3)
            return;
        const int32_t state = state_of(game);
        const int32_t runs = game.get_runs(game.batting_side);
        // A dropped foul fly draws the plate appearance's outcome again: the same one.
        if (open_state == state && open_runs == runs && open_batter == game.current_batter)
            return;
        close_open(state, runs);
        starts.emplace_back(state, runs);
        tally->starts[state] += 1;
        tally->plate_appearances += 1;
        open_state = state, open_runs = runs, open_batter = game.current_batter;
    }

    void close_open(int32_t state, int32_t runs)
    {
        if (open_state < 0)
            return;
        tally->next[open_state][state] += 1;
        tally->next_runs[open_state] += runs - open_runs;
        open_state = -1;
    }

    // After the pitch: a half-inning that ended with its third out counts to the table.
    void after(const GAME& game, int32_t side_before, int32_t inning_before, int32_t runs_before_switch)
    {
        const bool switched = game.batting_side != side_before || game.get_inning() != inning_before;
        if (!switched && !game.game_over)
            return;
        const int32_t final_runs = runs_before_switch;
        close_open(HALF_OVER, final_runs);
        const bool three_outs = switched || game.outs >= 3;
        if (three_outs && inning_before <= 8)
            for (const auto& [state, runs] : starts)
            {
                tally->re_runs[state] += final_runs - runs;
                tally->re_count[state] += 1;
            }
        starts.clear();
        half = -1;
    }
};

// Plays a game of the top league pitch by pitch, as the driver plays a game nobody
// watches, watching it between the pitches.
void play_watched(SCHEDULED_GAME* scheduled, TALLY* tally)
{
    GAME_OPTIONS options;
    options.auto_play = 1;
    options.live_display = 0;
    if (const TEAM* home = db->get_team(scheduled->home_team); home != nullptr)
    {
        options.park_id = home->park_id;
        if (const LEAGUE* league = db->get_league(scheduled->league_id); league != nullptr)
            options.designated_hitter = league->sub_league_uses_dh(home->sub_league_id) ? 1 : 0;
    }
    GAME game(scheduled, &options);
    if (!game.prepare_game())
        return;
    game.start_game();
    game.plays_in_one_go = 1;
    WATCH watch{tally};
    for (int32_t pitches = 0; !game.game_over && pitches < MAX_PITCHES_OF_GAME; ++pitches)
    {
        watch.before(game);
        const int32_t side = game.batting_side, inning = game.get_inning();
        // The runs of the side at bat once the pitch is over, read before the switch.
        game.step(0);
        const int32_t runs = game.get_runs(side);
        watch.after(game, side, inning, runs);
    }
    game.settle_league_rates();
    game.plays_in_one_go = 0;
    game.finish_game();
    tally->games += 1;
    tally->runs += game.get_runs(0) + game.get_runs(1);
}

// The day step's games, with the top league's regular season watched.
class WATCHING_DAY final : public DAY_STEP_ROUTINES
{
  public:
    std::map<int32_t, TALLY> seasons; // by the season's year
    void play_todays_games(WORLD& world, bool) override
    {
        for (int32_t i = 0; i < world.scheduled_games.count; ++i)
        {
            auto* scheduled = static_cast<SCHEDULED_GAME*>(world.scheduled_games.items[i]);
            if (scheduled == nullptr || scheduled->played || scheduled->deleted ||
                scheduled->day != world.date.get_day() || scheduled->month != world.date.get_month() ||
                scheduled->year != world.date.get_year())
                continue;
            const LEAGUE* league = db->get_league(scheduled->league_id);
            if (league == nullptr || league->deleted)
            {
                scheduled->deleted = 1;
                continue;
            }
            if (scheduled->league_id == TOP && scheduled->game_type == GAME_TYPE_REGULAR_SEASON)
                play_watched(scheduled, &seasons[scheduled->year]);
            else
                play_scheduled_game(scheduled);
        }
        for (int32_t i = 0; i < world.leagues.count; ++i)
            if (auto* league = static_cast<LEAGUE*>(world.leagues.items[i]); league != nullptr)
                league->compute_games_behind();
    }
};

fs::path tally_file(int32_t world)
{
    return bench_new_world::folder_root("run_expectancy_bench") / ("world_" + std::to_string(world) + ".txt");
}

void write_tally(std::ofstream& file, int32_t year, const TALLY& t)
{
    file << year << ' ' << t.games << ' ' << t.runs << ' ' << t.plate_appearances;
    for (int32_t s = 0; s < STATES; ++s)
    {
        file << ' ' << t.re_runs[s] << ' ' << t.re_count[s] << ' ' << t.starts[s] << ' ' << t.next_runs[s];
        for (int32_t e = 0; e <= STATES; ++e)
            file << ' ' << t.next[s][e];
    }
    file << '\n';
}

bool read_tally(std::ifstream& file, int32_t* year, TALLY* t)
{
    if (!(file >> *year >> t->games >> t->runs >> t->plate_appearances))
        return false;
    for (int32_t s = 0; s < STATES; ++s)
    {
        file >> t->re_runs[s] >> t->re_count[s] >> t->starts[s] >> t->next_runs[s];
        for (int32_t e = 0; e <= STATES; ++e)
            file >> t->next[s][e];
    }
    return static_cast<bool>(file);
}

int play_world(int32_t world, int32_t seasons)
{
    const std::string name = "run_expectancy_world_" + std::to_string(world);
    bench_new_world::prepare_folders(name.c_str());
    seed_random_generator(static_cast<uint32_t>(world));
    std::string error;
    if (!new_world_runner::create_world(new_world_runner::major_league_structure(), &error, 2008))
    {
        std::fprintf(stderr, "world %d: %s\n", world, error.c_str());
        return 1;
    }
    WATCHING_DAY days;
    DAY_STEP_ROUTINES* before = install_day_step_routines(&days);
    const int32_t first_year = db->world->date.get_year();
    for (int32_t day = 0; day < 400 * seasons && db->world->date.get_year() < first_year + seasons; ++day)
        if (!db->world->simulate_day(false))
        {
            install_day_step_routines(before);
            std::fprintf(stderr, "world %d: a day did not end\n", world);
            return 1;
        }
    install_day_step_routines(before);
    std::ofstream file(tally_file(world));
    for (const auto& [year, tally] : days.seasons)
        if (year < first_year + seasons)
            write_tally(file, year, tally);
    return file ? 0 : 1;
}

bool play_worlds(int32_t worlds, int32_t seasons, int32_t jobs)
{
    return bench_world_processes::run(worlds, jobs, [seasons](int32_t world) {
        const int status = play_world(world, seasons);
        reset_databases();
        std::error_code ignored;
        fs::remove_all(bench_new_world::folder_root(("run_expectancy_world_" + std::to_string(world)).c_str()),
                       ignored);
        return status;
    });
}

// A real table to read the worlds' against: the mean of the public run-expectancy tables
// of 1993-2010 and of 2010-2015 (major leagues, Retrosheet play-by-play), which brackets
// the run levels of 2008-2010 (4.4 to 4.7 runs a team-game). Bases in the order of the
// state (empty, 1, 2, 12, 3, 13, 23, 123); outs 0, 1, 2.
constexpr double REAL_TABLE[8][3] = {
    {0.512, 0.272, 0.105}, {0.900, 0.536, 0.234}, {1.135, 0.693, 0.334}, {1.497, 0.923, 0.450},
    {1.395, 0.970, 0.369}, {1.819, 1.171, 0.504}, {2.007, 1.411, 0.603}, {2.341, 1.586, 0.783}};
const char* const BASES[8] = {"---", "1--", "-2-", "12-", "--3", "1-3", "-23", "123"};

void report(const std::map<int32_t, TALLY>& seasons, int32_t worlds)
{
    for (const auto& [year, t] : seasons)
    {
        const double team_games = 2 * t.games;
        std::printf("\nseason %d, %d worlds, %.0f games: R/G %.3f, plate appearances begun a team-game %.2f\n", year,
                    worlds, t.games, t.runs / team_games, t.plate_appearances / team_games);
        std::printf("  run expectancy (innings 1-8)          | share of plate appearances\n");
        std::printf("  bases   0 out (real)   1 out (real)   2 out (real) |  0 out  1 out  2 out\n");
        for (int32_t b = 0; b < 8; ++b)
        {
            std::printf("  %s ", BASES[b]);
            for (int32_t o = 0; o < 3; ++o)
            {
                const int32_t s = o * 8 + b;
                const double re = t.re_count[s] > 0 ? t.re_runs[s] / t.re_count[s] : 0;
                std::printf("  %5.3f (%5.3f)", re, REAL_TABLE[b][o]);
            }
            std::printf(" |");
            for (int32_t o = 0; o < 3; ++o)
                std::printf(" %5.1f%%", 100.0 * t.starts[o * 8 + b] / std::max(1.0, t.plate_appearances));
            std::printf("\n");
        }
        std::printf("  where a plate appearance leads: the state of the next one (share), runs on the way\n");
        for (int32_t s = 0; s < STATES; ++s)
        {
            double total = 0;
            for (int32_t e = 0; e <= STATES; ++e)
                total += t.next[s][e];
            if (total <= 0)
                continue;
            std::printf("  %d out %s: runs %.3f ->", s / 8, BASES[s % 8], t.next_runs[s] / total);
            std::vector<std::pair<double, int32_t>> ends;
            for (int32_t e = 0; e <= STATES; ++e)
                if (t.next[s][e] > 0)
                    ends.emplace_back(t.next[s][e] / total, e);
            std::sort(ends.rbegin(), ends.rend());
            for (size_t i = 0; i < ends.size() && i < 6; ++i)
            {
                const int32_t e = ends[i].second;
                if (e == HALF_OVER)
                    std::printf("  over %.3f", ends[i].first);
                else
                    std::printf("  %d %s %.3f", e / 8, BASES[e % 8], ends[i].first);
            }
            std::printf("\n");
        }
    }
}

void BM_RunExpectancy(benchmark::State& state)
{
    const int32_t worlds = env_int("KWEL_RE_WORLDS", 4);
    const int32_t seasons = env_int("KWEL_RE_SEASONS", 2);
    const int32_t jobs = std::max(1, env_int("KWEL_RE_JOBS", 4));
    for (auto _ : state)
    {
        fs::create_directories(bench_new_world::folder_root("run_expectancy_bench"));
        std::fflush(nullptr);
        if (!play_worlds(worlds, seasons, jobs))
        {
            state.SkipWithError("a world did not play its seasons");
            return;
        }
        std::map<int32_t, TALLY> all;
        for (int32_t world = 1; world <= worlds; ++world)
        {
            std::ifstream file(tally_file(world));
            int32_t year = 0;
            TALLY tally;
            while (read_tally(file, &year, &tally))
            {
                all[year].add(tally);
                tally = TALLY();
            }
        }
        report(all, worlds);
        std::error_code ignored;
        fs::remove_all(bench_new_world::folder_root("run_expectancy_bench"), ignored);
    }
}
BENCHMARK(BM_RunExpectancy)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
} // namespace
