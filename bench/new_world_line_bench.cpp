// The created world's top league across seeds: for every seed a new world of the preset
// major league (its minor leagues left out, as the realism test makes it) is created with
// the era files read, plays its inaugural draft and its regular season through the day
// step, and its clubs' season line is printed beside the start year's real line. At the
// end, per rate, the mean, spread and extremes of the worlds against the real line, how
// many worlds leave the bands of the realism test (runs and the averages 3%, the counting
// rates 8%, the clubs' winning percentages spread .051 to .081), and how many hold all.
//
// Beside the line, where the league's players come from: the inaugural draft's pool is
// every club's 25 roster players and its 21 reserves (11 young established, 5 prospects,
// 5 established), and each group's expected lines (per 550 at-bats, from the players'
// ratings) are printed for the pool, and for those who played weighted by their plate
// appearances and batters faced, with the ratings of the draft's end and of the season's
// end.
//
// KWEL_LINE_SEEDS=1-8 (the default) or 3,5,10-12 names the worlds; KWEL_LINE_GAMES stops
// each season after so many of the league's games; KWEL_LINE_NO_DEVELOPMENT switches the
// world's player development off; KWEL_LINE_DRY_PARKS gives every park 72 degrees, no
// rain and no wind all year (the climate the calibration league plays in); KWEL_LINE_YEAR
// types another start year on the new game page (2005 gives the modern line itself);
// KWEL_LINE_ERA_RULES switches the league's era adjustments on (creation modifiers,
// totals modifiers and strategy following the years).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_new_world.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "season/engine/draft_season_hooks.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/data_io/creation/season_line.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t TOP_LEAGUE = 1;
constexpr int32_t ROSTER = 25;
constexpr int32_t RESERVES = 21;
constexpr int32_t KINDS = 4;
constexpr const char* KIND_NAMES[KINDS] = {"roster (established)", "reserves young established",
                                           "reserves prospects", "reserves established"};

// The reserve group of the player made at `index` among his club's generated players:
// the roster first, then 6 + 5 young established, 3 + 2 prospects, 3 + 2 established.
int32_t kind_at(int32_t index)
{
    if (index < ROSTER)
        return 0;
    if (index < ROSTER + 11)
        return 1;
    if (index < ROSTER + 16)
        return 2;
    return 3;
}

// Expected lines per 550 at-bats from the ratings, weighted.
struct EXPECTED
{
    double weight = 0, players = 0, hits = 0, home_runs = 0, walks = 0, strikeouts = 0;

    void add_batter(const PLAYER& player, const BATTING_RATINGS& ratings, double w)
    {
        BATTING_RATES r;
        BATTING_RATINGS copy = ratings;
        player.batting_ratings_to_rates(&r, &copy, 550, false);
        add(w, r.average * 550.0, r.home_runs, r.walks, r.strikeouts);
    }
    void add_pitcher(const PLAYER& player, const PITCHING_RATINGS& ratings, double w)
    {
        PITCHING_RATES r;
        player.pitching_ratings_to_rates(&r, &ratings, 0.298, 550, true);
        add(w, r.hits, r.home_runs, r.walks, r.strikeouts);
    }
    void add(double w, double h, double hr, double bb, double k)
    {
        weight += w;
        players += 1;
        hits += w * h;
        home_runs += w * hr;
        walks += w * bb;
        strikeouts += w * k;
    }
    void print(const char* what, const char* group) const
    {
        if (weight > 0)
            std::printf("  %-34s %-27s %4.0f  H %5.1f  HR %4.1f  BB %4.1f  SO %5.1f\n", what, group, players,
                        hits / weight, home_runs / weight, walks / weight, strikeouts / weight);
    }
};

std::vector<uint32_t> wanted_seeds()
{
    std::vector<uint32_t> seeds;
    const char* text = std::getenv("KWEL_LINE_SEEDS");
    std::stringstream items(text != nullptr ? text : "1-8");
    std::string item;
    while (std::getline(items, item, ','))
    {
        int32_t first = 0, last = 0;
        const int32_t read = std::sscanf(item.c_str(), "%d-%d", &first, &last);
        for (int32_t seed = first; read > 0 && seed <= (read == 2 ? last : first); ++seed)
            seeds.push_back(static_cast<uint32_t>(seed));
    }
    return seeds;
}

void dry_parks()
{
    for (int32_t i = 0; i < db->parks.count; ++i)
        if (PARK* park = static_cast<PARK*>(db->parks.items[i]))
        {
            park->wind = 0;
            for (int32_t m = 0; m < PARK_MONTHS; ++m)
            {
                park->temperature[m] = 72;
                park->rain[m] = 0;
            }
        }
}

// The league's players as made, in the order the roster step made them: club by club,
// 25 roster players and 21 reserves each. Empty when the pool is not of that shape.
std::map<int32_t, int32_t> kinds_of_pool()
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < db->players.count; ++i)
        if (const PLAYER* p = static_cast<const PLAYER*>(db->players.items[i]);
            p != nullptr && p->last_league_id == TOP_LEAGUE && p->draft_eligible)
            ids.push_back(p->id);
    std::sort(ids.begin(), ids.end());
    std::map<int32_t, int32_t> kinds;
    if (ids.empty() || ids.size() % (ROSTER + RESERVES) != 0)
        return kinds;
    for (size_t i = 0; i < ids.size(); ++i)
        kinds[ids[i]] = kind_at(static_cast<int32_t>(i % (ROSTER + RESERVES)));
    return kinds;
}

// Plate appearances and batters faced in the league this season.
std::pair<double, double> playing_time(const PLAYER& p)
{
    double pa = 0, bf = 0;
    for (int32_t i = 0; i < p.yearly_batting_records.count; ++i)
        if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p.yearly_batting_records.items[i]);
            l->league_id == TOP_LEAGUE && l->split_id != 0)
            pa += l->pa;
    for (int32_t i = 0; i < p.yearly_pitching_records.count; ++i)
        if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p.yearly_pitching_records.items[i]);
            l->league_id == TOP_LEAGUE && l->split_id != 0)
            bf += l->bf;
    return {pa, bf};
}

bool draft_done()
{
    const LEAGUE* league = db->get_league(TOP_LEAGUE);
    return league != nullptr && league->expansion_draft.finished != 0;
}

struct WORLD_LINE
{
    uint32_t seed = 0;
    double rates[8] = {};
    double real[8] = {};
    double spread = 0;
};

// One world: created, drafted, played; its line, and where its players came from.
bool play_world(uint32_t seed, int32_t games, WORLD_LINE* out, std::string* error)
{
    bench_new_world::prepare_folders(("kwel_new_world_line." + std::to_string(getpid())).c_str());
    // The end of the inaugural draft does its season work as start-up installs it: the
    // leagues' values measured again, the computer managers' run, the new league's books.
    install_draft_season_work(true);
    seed_random_generator(seed);
    const char* typed_year = std::getenv("KWEL_LINE_YEAR");
    const bool era_rules = std::getenv("KWEL_LINE_ERA_RULES") != nullptr;
    const auto set_up = [era_rules](LEAGUE& league)
    {
        league.rules_import_creation_modifiers = era_rules;
        league.rules_adjust_totals_modifiers = era_rules;
        league.rules_auto_adjust_strategy = era_rules;
    };
    if (!new_world_runner::create_world({TOP_LEAGUE}, error, typed_year != nullptr ? std::atoi(typed_year) : 0,
                                        era_rules ? set_up : std::function<void(LEAGUE&)>()))
        return false;
    if (std::getenv("KWEL_LINE_NO_DEVELOPMENT") != nullptr)
        db->world->player_development_disabled = 1;
    if (std::getenv("KWEL_LINE_DRY_PARKS") != nullptr)
        dry_parks();
    const std::map<int32_t, int32_t> kinds = kinds_of_pool();
    EXPECTED pool_batters[KINDS], pool_pitchers[KINDS];
    for (const auto& [id, kind] : kinds)
        if (const PLAYER* p = db->get_player(id); p != nullptr)
        {
            if (p->position == POSITION_PITCHER)
                pool_pitchers[kind].add_pitcher(*p, p->pitching_ratings_overall, 1);
            else
                pool_batters[kind].add_batter(*p, p->batting_ratings_overall, 1);
        }

    std::map<int32_t, std::pair<BATTING_RATINGS, PITCHING_RATINGS>> at_draft;
    const int32_t scheduled = new_world_runner::unplayed_games(TOP_LEAGUE);
    const int32_t wanted = games > 0 ? std::min(games, scheduled) : scheduled;
    for (int32_t day = 0; day < 400 && scheduled - new_world_runner::unplayed_games(TOP_LEAGUE) < wanted;
         ++day)
    {
        if (!db->world->simulate_day(false))
        {
            *error = "a day did not end";
            return false;
        }
        if (at_draft.empty() && draft_done())
            for (const auto& [id, kind] : kinds)
                if (const PLAYER* p = db->get_player(id); p != nullptr)
                    at_draft[id] = {p->batting_ratings_overall, p->pitching_ratings_overall};
    }

    EXPECTED then_batters[KINDS], then_pitchers[KINDS], now_batters[KINDS], now_pitchers[KINDS];
    EXPECTED then_all[2], now_all[2];
    for (const auto& [id, kind] : kinds)
    {
        const PLAYER* p = db->get_player(id);
        const auto drafted = at_draft.find(id);
        if (p == nullptr || drafted == at_draft.end())
            continue;
        const auto [pa, bf] = playing_time(*p);
        if (p->position == POSITION_PITCHER && bf > 0)
        {
            then_pitchers[kind].add_pitcher(*p, drafted->second.second, bf);
            now_pitchers[kind].add_pitcher(*p, p->pitching_ratings_overall, bf);
            then_all[1].add_pitcher(*p, drafted->second.second, bf);
            now_all[1].add_pitcher(*p, p->pitching_ratings_overall, bf);
        }
        else if (p->position != POSITION_PITCHER && pa > 0)
        {
            then_batters[kind].add_batter(*p, drafted->second.first, pa);
            now_batters[kind].add_batter(*p, p->batting_ratings_overall, pa);
            then_all[0].add_batter(*p, drafted->second.first, pa);
            now_all[0].add_batter(*p, p->batting_ratings_overall, pa);
        }
    }

    const int32_t year = db->world->start_year;
    const season_line::SEASON_LINE real =
        season_line::read_real_line(bench_new_world::data_folder() + "/era_stats.txt", year);
    const season_line::SEASON_LINE m = season_line::measure_league(TOP_LEAGUE, &out->spread);
    const double measured[8] = {m.runs, m.avg, m.obp, m.slg, m.home_runs, m.walks, m.strikeouts, m.errors};
    const double reals[8] = {real.runs,      real.avg,   real.obp,        real.slg,
                             real.home_runs, real.walks, real.strikeouts, real.errors};
    out->seed = seed;
    std::copy(measured, measured + 8, out->rates);
    std::copy(reals, reals + 8, out->real);
    std::printf(
        "seed %u, %d, per team-game (real): R %.2f (%.2f) AVG %.3f (%.3f) OBP %.3f (%.3f) SLG %.3f (%.3f) "
        "HR %.2f (%.2f) BB %.2f (%.2f) SO %.2f (%.2f) E %.2f (%.2f) win%% SD %.3f\n",
        seed, year, m.runs, real.runs, m.avg, real.avg, m.obp, real.obp, m.slg, real.slg, m.home_runs,
        real.home_runs, m.walks, real.walks, m.strikeouts, real.strikeouts, m.errors, real.errors,
        out->spread);
    for (int32_t k = 0; k < KINDS; ++k)
    {
        pool_batters[k].print("pool batters", KIND_NAMES[k]);
        then_batters[k].print("played batters, at the draft's end", KIND_NAMES[k]);
        now_batters[k].print("played batters, at the season's end", KIND_NAMES[k]);
        pool_pitchers[k].print("pool pitchers", KIND_NAMES[k]);
        then_pitchers[k].print("played pitchers, at the draft's end", KIND_NAMES[k]);
        now_pitchers[k].print("played pitchers, at the season's end", KIND_NAMES[k]);
    }
    then_all[0].print("played batters, at the draft's end", "all");
    now_all[0].print("played batters, at the season's end", "all");
    then_all[1].print("played pitchers, at the draft's end", "all");
    now_all[1].print("played pitchers, at the season's end", "all");
    std::fflush(stdout);
    reset_databases();
    install_draft_season_work(false);
    return true;
}

void BM_new_world_line(benchmark::State& state)
{
    const int32_t games =
        std::getenv("KWEL_LINE_GAMES") != nullptr ? std::atoi(std::getenv("KWEL_LINE_GAMES")) : 0;
    for (auto _ : state)
    {
        std::vector<WORLD_LINE> worlds;
        for (const uint32_t seed : wanted_seeds())
        {
            WORLD_LINE line;
            std::string error;
            if (!play_world(seed, games, &line, &error))
            {
                state.SkipWithError(("seed " + std::to_string(seed) + ": " + error).c_str());
                return;
            }
            worlds.push_back(line);
        }
        if (worlds.empty())
            continue;
        constexpr const char* NAMES[8] = {"R", "AVG", "OBP", "SLG", "HR", "BB", "SO", "E"};
        constexpr double BANDS[8] = {0.03, 0.03, 0.03, 0.03, 0.08, 0.08, 0.08, 0.08};
        std::printf("\n%zu worlds, measured / real - 1:\n", worlds.size());
        std::vector<bool> inside(worlds.size(), true);
        for (int32_t i = 0; i < 8; ++i)
        {
            double sum = 0, squares = 0, low = 1e9, high = -1e9;
            int32_t out_of_band = 0;
            for (size_t w = 0; w < worlds.size(); ++w)
            {
                const double off = worlds[w].real[i] > 0 ? worlds[w].rates[i] / worlds[w].real[i] - 1.0 : 0.0;
                sum += off;
                squares += off * off;
                low = std::min(low, off);
                high = std::max(high, off);
                if (std::fabs(off) > BANDS[i])
                {
                    ++out_of_band;
                    inside[w] = false;
                }
            }
            const double n = static_cast<double>(worlds.size());
            const double mean = sum / n;
            std::printf(
                "%-4s mean %+5.1f%%  SD %4.1f%%  lowest %+5.1f%%  highest %+5.1f%%  outside the band %d\n",
                NAMES[i], 100 * mean, 100 * std::sqrt(std::max(0.0, squares / n - mean * mean)), 100 * low,
                100 * high, out_of_band);
        }
        int32_t spread_out = 0, all_in = 0;
        for (size_t w = 0; w < worlds.size(); ++w)
        {
            if (worlds[w].spread < 0.051 || worlds[w].spread > 0.081)
            {
                ++spread_out;
                inside[w] = false;
            }
            all_in += inside[w] ? 1 : 0;
        }
        std::printf("win%% SD outside .051-.081: %d; worlds inside every band: %d of %zu\n", spread_out,
                    all_in, worlds.size());
        state.counters["worlds_inside"] = all_in;
    }
}
BENCHMARK(BM_new_world_line)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
