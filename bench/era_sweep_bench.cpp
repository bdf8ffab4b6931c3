// One season for every year of the era files (1975 to 2019): a 30-team league of
// generated players is set to the year as a new world sets a league that follows a real
// season (its historical year, the era switches on, the year's reference line and
// player-creation modifiers, the era step of its first preseason), its players are made,
// and it plays a 162-game season. Prints the measured line per team-game beside the
// year's real one and, at the end, the three years furthest off for every rate. The
// target is under 2 minutes on one core for all 45 seasons (optimised build).
//
// Every year's league is drawn from the same seed. KWEL_ERA_YEARS=1976,1990-1999 plays
// only those years; KWEL_ERA_SEED draws from another seed than 2005; KWEL_ERA_TEAMS and
// KWEL_ERA_GAMES make the league of another (even) number of clubs and stop it after so
// many games (the tests' smaller samples); KWEL_ERA_SCALE=c,s,f multiplies the year's contact, speed
// and fielding modifiers; KWEL_ERA_RUNNING also prints the running
// game's steals, caught stealing, double plays, sacrifice bunts and flies, plate
// appearances and the pitchers' outs per team-game. With KWEL_ERA_RATINGS naming a file,
// the 2005 season also writes there how the batters' babip ratings are spread, weighted
// by how much they played; the era file generator (scripts/make_era_files.py) derives
// the contact modifier from it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_game_root.h"
#include "data_io/creation/creation_steps.h"
#include "data_io/history/era_file_hooks.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "tests/sim/engine/calibration_league.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;

constexpr int32_t FIRST_YEAR = 1975;
constexpr int32_t LAST_YEAR = 2019;

// Error boxes are counted, never shown.
class QUIET_HOOKS final : public APP_HOOKS
{
  public:
    int32_t errors = 0;
    void error_msgbox(const char*, const char*) override { ++errors; }
    int msgbox(const char*, const char*, int, const char*, int32_t) override { return 0; }
    void show_progress_bar(const char*, const char*, int32_t, bool) override {}
    void set_progress_bar_message(const char*) override {}
    void step_progress_bar() override {}
    void close_progress_bar() override {}
};

// The rates compared, per team-game except the three averages.
constexpr const char* RATE_NAMES[] = {"R", "AVG", "OBP", "SLG", "HR", "BB", "SO", "E"};
constexpr int32_t RATES = 8;

struct YEAR_LINE
{
    double rates[RATES] = {};
};

std::string source_data_folder()
{
    return (fs::path(KWEL_SOURCE_DIR) / "data" / "database").string();
}

// The real lines of era_stats.txt by year: runs, hits, walks, strikeouts and errors over
// the team games, the printed averages.
std::map<int32_t, YEAR_LINE> read_real_lines(const std::string& path)
{
    std::map<int32_t, YEAR_LINE> lines;
    std::ifstream file(path);
    std::string text;
    while (std::getline(file, text))
    {
        std::vector<double> c;
        std::stringstream columns(text);
        std::string cell;
        while (std::getline(columns, cell, ','))
            c.push_back(std::atof(cell.c_str()));
        if (c.size() < 31 || c[19] <= 0)
            continue;
        const double games = c[19];
        YEAR_LINE& line = lines[static_cast<int32_t>(c[0])];
        const double values[RATES] = {c[9] / games, c[27], c[28], c[30], c[5] / games, c[6] / games, c[8] / games,
                                      c[17] / games};
        std::copy(values, values + RATES, line.rates);
    }
    return lines;
}

YEAR_LINE measured_line(const calibration::LINE& line)
{
    YEAR_LINE y;
    const double values[RATES] = {line.per_game(line.runs), line.avg(), line.obp(), line.slg(),
                                  line.per_game(line.hr), line.per_game(line.bb), line.per_game(line.k),
                                  line.per_game(line.errors)};
    std::copy(values, values + RATES, y.rates);
    return y;
}

// A league that follows the year: the switches a user sets for it, then the era of the
// year as a new world reads it.
void set_to_year(WORLD& world, LEAGUE& league, int32_t year)
{
    league.historical_year = static_cast<int16_t>(year);
    league.rules_import_creation_modifiers = true;
    league.rules_adjust_totals_modifiers = true;
    league.rules_auto_adjust_strategy = true;
    set_up_league_era(world, league);
    // KWEL_ERA_SCALE=c,s,f moves the year's contact, speed and fielding modifiers by those
    // factors, to see how a league's line answers each of them.
    if (const char* scale = std::getenv("KWEL_ERA_SCALE"); scale != nullptr)
    {
        double c = 1, s = 1, f = 1;
        if (std::sscanf(scale, "%lf,%lf,%lf", &c, &s, &f) == 3)
        {
            league.player_creation_modifier_contact *= c;
            league.player_creation_modifier_speed *= s;
            league.player_creation_modifier_fielding *= f;
        }
    }
}

// Weighted quantiles (2.5% steps) and the weighted mean of one rating.
void write_spread(std::ofstream& out, const char* name, std::vector<std::pair<double, double>> values)
{
    std::sort(values.begin(), values.end());
    double total = 0, sum = 0;
    for (const auto& [value, weight] : values)
    {
        total += weight;
        sum += value * weight;
    }
    out << name << ",mean," << (total > 0 ? sum / total : 0.0);
    double running = 0;
    size_t i = 0;
    for (int32_t q = 1; q < 40; ++q)
    {
        const double wanted = total * q / 40.0;
        while (i + 1 < values.size() && running + values[i].second < wanted)
            running += values[i++].second;
        out << "," << (values.empty() ? 0.0 : values[i].first);
    }
    out << "\n";
}

// How the babip ratings of the batters who played are spread, weighted by their plate
// appearances (each on his overall rating).
void write_rating_spread(const std::map<const PLAYER*, std::pair<double, double>>& playing_time,
                         const char* path)
{
    std::vector<std::pair<double, double>> babip;
    for (const auto& [player, usage] : playing_time)
        if (usage.first > 0)
            babip.emplace_back(player->batting_ratings_overall.babip, usage.first);
    std::ofstream out(path);
    out << "# rating,mean,then the 39 quantiles at 2.5% steps, weighted by plate appearances"
           " (bench/era_sweep_bench.cpp, the 2005 season)\n";
    write_spread(out, "babip", babip);
}

void BM_era_sweep(benchmark::State& state)
{
    QUIET_HOOKS hooks;
    APP_HOOKS* before = install_app_hooks(&hooks);
    const std::string root = bench_game_root("era_sweep_bench");
    for (const char* name : {"era_stats.txt", "era_modifiers.txt"})
        fs::copy_file(fs::path(source_data_folder()) / name, fs::path(root) / "data" / "database" / name,
                      fs::copy_options::overwrite_existing);
    const std::map<int32_t, YEAR_LINE> real = read_real_lines(source_data_folder() + "/era_stats.txt");
    install_era_file_readers(true);
    const char* spread_path = std::getenv("KWEL_ERA_RATINGS");
    const uint32_t seed = std::getenv("KWEL_ERA_SEED") != nullptr
                              ? static_cast<uint32_t>(std::atoi(std::getenv("KWEL_ERA_SEED")))
                              : 2005;
    const int32_t teams = std::getenv("KWEL_ERA_TEAMS") != nullptr
                              ? std::max(2, std::atoi(std::getenv("KWEL_ERA_TEAMS")) / 2 * 2)
                              : calibration::TEAMS;
    const int32_t most_games = std::getenv("KWEL_ERA_GAMES") != nullptr ? std::atoi(std::getenv("KWEL_ERA_GAMES")) : 0;
    std::vector<int32_t> years;
    if (const char* wanted = std::getenv("KWEL_ERA_YEARS"); wanted != nullptr)
    {
        std::stringstream items(wanted);
        std::string item;
        while (std::getline(items, item, ','))
        {
            int32_t first = 0, last = 0;
            const int32_t read = std::sscanf(item.c_str(), "%d-%d", &first, &last);
            for (int32_t year = first; read > 0 && year <= (read == 2 ? last : first); ++year)
                years.push_back(year);
        }
    }
    else
        for (int32_t year = FIRST_YEAR; year <= LAST_YEAR; ++year)
            years.push_back(year);

    for (auto _ : state)
    {
        std::map<int32_t, YEAR_LINE> measured;
        const auto start = std::chrono::steady_clock::now();
        std::printf("year     R            AVG            OBP            SLG            HR           BB           "
                    "SO           E\n");
        for (const int32_t year : years)
        {
            DATABASE* database = new DATABASE("era.lg");
            seed_random_generator(seed);
            calibration::build_world(database, teams,
                                     [year](WORLD& world, LEAGUE& league) { set_to_year(world, league, year); });
            calibration::add_schedule(database);
            calibration::LINE line;
            std::map<const PLAYER*, std::pair<double, double>> playing_time;
            line.playing_time = &playing_time;
            calibration::play_season(database, line, most_games);
            measured[year] = measured_line(line);
            if (year == 2005 && spread_path != nullptr)
                write_rating_spread(playing_time, spread_path);
            reset_databases();

            const auto found = real.find(year);
            const YEAR_LINE& r = found != real.end() ? found->second : YEAR_LINE();
            const YEAR_LINE& m = measured[year];
            std::printf("%d", year);
            for (int32_t i = 0; i < RATES; ++i)
                std::printf(i >= 1 && i <= 3 ? "  %.3f/%.3f" : "  %5.2f/%5.2f", m.rates[i], r.rates[i]);
            std::printf("\n");
            if (std::getenv("KWEL_ERA_RUNNING") != nullptr)
                std::printf("      SB %.2f CS %.2f GDP %.2f SH %.2f SF %.2f PA %.2f outs %.2f\n", line.per_game(line.sb),
                            line.per_game(line.cs), line.per_game(line.gdp), line.per_game(line.sh),
                            line.per_game(line.sf),
                            line.per_game(line.ab + line.bb + line.hbp + line.sf + line.sh), line.per_game(line.outs));
            std::fflush(stdout);
        }
        state.counters["seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        // The three years furthest off for every rate, as measured over real, minus 1.
        std::printf("\nworst three years per rate (measured / real - 1):\n");
        for (int32_t i = 0; i < RATES; ++i)
        {
            std::vector<std::pair<double, int32_t>> off;
            for (const auto& [year, m] : measured)
                if (const auto r = real.find(year); r != real.end() && r->second.rates[i] > 0)
                    off.emplace_back(m.rates[i] / r->second.rates[i] - 1.0, year);
            std::sort(off.begin(), off.end(),
                      [](const auto& a, const auto& b) { return std::fabs(a.first) > std::fabs(b.first); });
            std::printf("%-4s", RATE_NAMES[i]);
            for (size_t k = 0; k < off.size() && k < 3; ++k)
                std::printf("  %d %+5.1f%%", off[k].second, 100.0 * off[k].first);
            std::printf("\n");
        }
    }
    state.counters["error_boxes"] = hooks.errors;
    install_era_file_readers(false);
    install_app_hooks(before);
}
BENCHMARK(BM_era_sweep)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
