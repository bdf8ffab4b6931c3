// The clubs' money year after year on the worlds users make: worlds of the whole
// major-league structure (17 preset leagues), each made as Start Game makes it from the
// new game page's defaults and played through the day step alone (the hooks start-up
// installs) for ten years. For every season it prints, over the top league's 30 clubs
// and the worlds: the clubs whose cash the books closed at the league's cash maximum
// (the ceiling) and at minus it (the floor), the clubs in debt, the worlds with a club at
// a limit for more than two season ends in a row so far, opening day's payroll beside
// the budget, and what the books show of why the cash moved: revenue, spending, the
// share, the old and new budgets, the clubs whose new budget the owner held to his
// yearly limits and the clubs that spent beyond the budget.
//
// In the fifth season, on the first day of games on which a club's scouting director (or
// a scout) has found a hidden player and his nation has made the replacement, each world
// is saved, opened again and saved once more, and play goes on from the reopened game;
// the report says for every world whether the second save held the same bytes.
//
// Each world is a process of its own, several at once. It takes minutes; it is no part
// of CI. KWEL_MONEY_WORLDS (24) is the number of worlds, seeds 1 to N; KWEL_MONEY_SEASONS
// (10) the seasons; KWEL_MONEY_JOBS (6) how many worlds play at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_new_world.h"
#include "bench/bench_world_processes.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;
using bench_world_processes::env_int;
constexpr uint8_t STATE_REGULAR_SEASON = 2, STATE_OFFSEASON = 4;
constexpr int32_t TOP = 1;

// A club of the top league that plays (not deleted, not an all-star side), or none.
TEAM* top_league_club(int32_t id)
{
    TEAM* team = db->get_team(id);
    if (team == nullptr || team->deleted || team->allstar_team || team->league_id != TOP)
        return nullptr;
    return team;
}

// One club at one season's close, and its opening day's payroll, budget and the money it
// could still spend that day.
struct CLUB_SEASON
{
    int32_t id = 0;
    double opening_payroll = 0, opening_budget = 0, opening_money = 0;
    double revenue = 0, spent = 0, share = 0, carried = 0, closed_budget = 0, cash = 0, budget = 0;
};

std::string run_name() { return "club_money"; }

std::string world_file(int32_t world)
{
    return (bench_new_world::folder_root(run_name().c_str()) / ("world_" + std::to_string(world) + ".txt")).string();
}

std::string world_folder_name(int32_t world) { return run_name() + "_world_" + std::to_string(world); }

std::string resave_file(int32_t world)
{
    return (bench_new_world::folder_root(run_name().c_str()) / ("resave_" + std::to_string(world) + ".txt")).string();
}

// Every id the nations' pools hold.
std::set<int32_t> pooled_players()
{
    std::set<int32_t> ids;
    for (int32_t n = 0; n < db->world->nations.count; ++n)
        if (const auto* nation = static_cast<const NATION*>(db->world->nations.items[n]))
            for (int32_t i = 0; i < nation->get_pool_size(); ++i)
                ids.insert(nation->get_pool_player_id(i));
    return ids;
}

// Whether a player left the pools known to the world today and a newcomer came in.
bool discovered_today(const std::set<int32_t>& before, const std::set<int32_t>& now)
{
    bool found = false, made = false;
    for (const int32_t id : before)
        if (now.count(id) == 0)
            if (const PLAYER* player = db->get_player(id); player != nullptr && !player->hidden)
                found = true;
    for (const int32_t id : now)
        made = made || before.count(id) == 0;
    return found && made;
}

void take_opening(std::map<int32_t, CLUB_SEASON>* clubs)
{
    clubs->clear();
    for (int32_t id = 1; id <= db->teams.count; ++id)
        if (TEAM* team = top_league_club(id))
        {
            CLUB_SEASON& c = (*clubs)[id];
            c.id = id;
            c.opening_payroll = team->compute_payroll(false);
            c.opening_budget = team->finances.budget;
            c.opening_money = team->get_money_available(false);
        }
}

// The books just closed: the season's figures are last season's now.
void take_close(std::map<int32_t, CLUB_SEASON>* clubs)
{
    for (int32_t id = 1; id <= db->teams.count; ++id)
        if (TEAM* team = top_league_club(id))
        {
            CLUB_SEASON& c = (*clubs)[id];
            c.id = id;
            const TEAM_FINANCES& closed = team->last_finances;
            const TEAM_FINANCES& now = team->finances;
            c.revenue = static_cast<double>(closed.gate_revenue) + closed.media_revenue +
                        closed.merchandising_revenue + closed.playoff_revenue;
            c.spent = static_cast<double>(closed.player_expenses) + closed.staff_expenses + closed.scouting_budget +
                      closed.stadium_expenses;
            c.share = now.revenue_sharing;
            c.carried = closed.cash;
            c.closed_budget = closed.budget;
            c.cash = now.cash;
            c.budget = now.budget;
        }
}

// One world in its own process, made from seed `world` and played `seasons` seasons;
// each closed season is a line of the world's file: its year, then nine figures a club.
int play_world(int32_t world, int32_t seasons)
{
    const std::string saved_games = bench_new_world::prepare_folders(world_folder_name(world).c_str());
    seed_random_generator(static_cast<uint32_t>(world));
    std::string error;
    if (!new_world_runner::create_world(new_world_runner::major_league_structure(), &error))
    {
        std::fprintf(stderr, "world %d: %s\n", world, error.c_str());
        return 1;
    }
    std::ofstream file(world_file(world));
    std::map<int32_t, CLUB_SEASON> clubs;
    uint8_t state_before = db->get_league(TOP)->league_state;
    int32_t played = 0;
    bool opened = false;
    constexpr int32_t RESAVE_SEASON = 5;
    bool resaved = false;
    std::set<int32_t> pooled;
    for (int32_t day = 0; day < 400 * seasons && played < seasons; ++day)
    {
        if (!db->world->simulate_day(false))
        {
            std::fprintf(stderr, "world %d: a day did not end\n", world);
            return 1;
        }
        const LEAGUE* league = db->get_league(TOP);
        const uint8_t state = league->league_state;
        if (!resaved && played == RESAVE_SEASON - 1 && state == STATE_REGULAR_SEASON)
        {
            const std::set<int32_t> now = pooled_players();
            if (!pooled.empty() && discovered_today(pooled, now))
            {
                std::string result = std::to_string(db->world->date.get_day()) + "/" +
                                     std::to_string(db->world->date.get_month()) + "/" +
                                     std::to_string(db->world->date.get_year());
                const std::vector<std::string> differing = new_world_runner::save_reopen_save(saved_games, &error);
                if (!error.empty())
                {
                    std::fprintf(stderr, "world %d: %s\n", world, error.c_str());
                    return 1;
                }
                result += differing.empty() ? " the same bytes" : " changed:";
                for (const std::string& name : differing)
                    result += " " + name;
                std::ofstream(resave_file(world)) << result << '\n';
                resaved = true;
                league = db->get_league(TOP);
            }
            pooled = now;
        }
        if (state != state_before)
        {
            if (state == STATE_REGULAR_SEASON)
            {
                take_opening(&clubs);
                opened = true;
            }
            // The offseason opens with the close of the books.
            if (state == STATE_OFFSEASON && opened)
            {
                take_close(&clubs);
                file << league->season_year << ' ' << league->rules_cash_maximum;
                for (const auto& [id, c] : clubs)
                    file << ' ' << c.id << ' ' << c.opening_payroll << ' ' << c.opening_budget << ' ' << c.opening_money
                         << ' ' << c.revenue
                         << ' ' << c.spent << ' ' << c.share << ' ' << c.carried << ' ' << c.closed_budget << ' '
                         << c.cash << ' ' << c.budget;
                file << '\n';
                file.flush();
                ++played;
                opened = false;
            }
            state_before = state;
        }
    }
    return played == seasons ? 0 : 1;
}

struct WORLD_SEASON
{
    int32_t year = 0;
    double cash_maximum = 0;
    std::vector<CLUB_SEASON> clubs;
};

std::vector<WORLD_SEASON> read_world(int32_t world)
{
    std::vector<WORLD_SEASON> seasons;
    std::ifstream file(world_file(world));
    std::string line;
    while (std::getline(file, line))
    {
        std::stringstream cells(line);
        WORLD_SEASON season;
        cells >> season.year >> season.cash_maximum;
        CLUB_SEASON c;
        while (cells >> c.id >> c.opening_payroll >> c.opening_budget >> c.opening_money >> c.revenue >> c.spent >> c.share >>
               c.carried >> c.closed_budget >> c.cash >> c.budget)
            season.clubs.push_back(c);
        seasons.push_back(season);
    }
    return seasons;
}

void report(int32_t worlds, int32_t seasons)
{
    std::vector<std::vector<WORLD_SEASON>> all;
    for (int32_t w = 1; w <= worlds; ++w)
        all.push_back(read_world(w));
    std::printf("\nThe top league's clubs at each season's close, mean over the worlds (max of a world in "
                "brackets); money in millions\n");
    std::printf("%6s %9s %9s %9s %7s %8s %8s %8s %8s %7s %8s %8s %6s %6s %6s %7s %7s %9s %6s\n", "season",
                "ceiling", "floor", "in debt", "runs>2", "payroll", "budget", "revenue", "spent", "share", "cash",
                "newbudg", "held+", "held-", "overB", "dR debt", "net top", "money top", "worlds");
    // Each club's revenue of the season before, by world and club.
    std::vector<std::map<int32_t, double>> revenue_before(static_cast<size_t>(worlds));
    // Each club's cash after the close before, by world and club: its next opening's cash.
    std::vector<std::map<int32_t, double>> opening_cash(static_cast<size_t>(worlds));
    // A club's run of season ends at a limit, by world and club.
    std::vector<std::map<int32_t, int32_t>> runs(static_cast<size_t>(worlds));
    std::vector<bool> long_run(static_cast<size_t>(worlds), false);
    double cash_maximum = 0;
    // The clubs' runs of three or more season ends at the ceiling and at the floor, each
    // counted once when it reaches its third season end.
    int32_t ceiling_runs = 0, floor_runs = 0;
    std::vector<std::map<int32_t, int32_t>> side_runs(static_cast<size_t>(worlds));
    for (int32_t s = 0; s < seasons; ++s)
    {
        double ceiling = 0, floor = 0, debt = 0, payroll = 0, budget = 0, revenue = 0, spent = 0, share = 0,
               cash = 0, next_budget = 0, held_up = 0, held_down = 0, over = 0, clubs = 0;
        // The revenue change of the clubs that closed in debt (those with a season
        // before), and what the clubs at the ceiling made beyond their spending.
        double debt_swing = 0, swung = 0, top_net = 0, tops = 0;
        // The money the clubs that opened the season with the cash maximum could still
        // spend on opening day.
        double top_money = 0, opened_top = 0;
        int32_t max_ceiling = 0, max_floor = 0, max_debt = 0, counted = 0;
        for (int32_t w = 0; w < worlds; ++w)
        {
            if (static_cast<size_t>(s) >= all[static_cast<size_t>(w)].size())
                continue;
            ++counted;
            int32_t at_ceiling = 0, at_floor = 0, in_debt = 0;
            const WORLD_SEASON& season = all[static_cast<size_t>(w)][static_cast<size_t>(s)];
            cash_maximum = season.cash_maximum;
            for (const CLUB_SEASON& c : season.clubs)
            {
                const bool up = c.cash >= cash_maximum, down = c.cash <= -cash_maximum;
                at_ceiling += up, at_floor += down, in_debt += c.cash < 0;
                int32_t& run = runs[static_cast<size_t>(w)][c.id];
                run = up || down ? run + 1 : 0;
                if (run > 2)
                    long_run[static_cast<size_t>(w)] = true;
                // The same limit season after season: +1 a run at the ceiling, -1 at the floor.
                int32_t& side = side_runs[static_cast<size_t>(w)][c.id];
                side = up ? (side > 0 ? side + 1 : 1) : down ? (side < 0 ? side - 1 : -1) : 0;
                ceiling_runs += side == 3, floor_runs += side == -3;
                payroll += c.opening_payroll, budget += c.opening_budget, revenue += c.revenue, spent += c.spent;
                share += c.share, cash += c.cash, next_budget += c.budget;
                // The owner's yearly limits: the budget rose by 10% or fell by 5%.
                held_up += c.budget >= std::round(1.1 * c.closed_budget) - 1;
                held_down += c.budget <= std::round(0.95 * c.closed_budget) + 1;
                over += c.spent > c.closed_budget;
                ++clubs;
                std::map<int32_t, double>& before = revenue_before[static_cast<size_t>(w)];
                if (c.cash < 0 && before.count(c.id) != 0)
                    debt_swing += c.revenue - before[c.id], ++swung;
                before[c.id] = c.revenue;
                if (up)
                    top_net += c.revenue + c.share - c.spent, ++tops;
                std::map<int32_t, double>& cash_before = opening_cash[static_cast<size_t>(w)];
                if (cash_before.count(c.id) != 0 && cash_before[c.id] >= cash_maximum)
                    top_money += c.opening_money, ++opened_top;
                cash_before[c.id] = c.cash;
            }
            ceiling += at_ceiling, floor += at_floor, debt += in_debt;
            max_ceiling = std::max(max_ceiling, at_ceiling), max_floor = std::max(max_floor, at_floor);
            max_debt = std::max(max_debt, in_debt);
        }
        if (counted == 0)
            continue;
        const double n = counted, m = clubs > 0 ? clubs * 1e6 : 1;
        const auto worlds_long = std::count(long_run.begin(), long_run.end(), true);
        std::printf("%6d %5.1f(%2d) %5.1f(%2d) %5.1f(%2d) %7ld %8.1f %8.1f %8.1f %8.1f %7.2f %8.2f %8.1f %6.1f %6.1f "
                    "%6.1f %7.1f %7.1f %9.1f %6d\n",
                    s + 1, ceiling / n, max_ceiling, floor / n, max_floor, debt / n, max_debt,
                    static_cast<long>(worlds_long), payroll / m, budget / m, revenue / m, spent / m, share / m,
                    cash / m, next_budget / m, held_up / n, held_down / n, over / n,
                    swung > 0 ? debt_swing / swung / 1e6 : 0.0, tops > 0 ? top_net / tops / 1e6 : 0.0,
                    opened_top > 0 ? top_money / opened_top / 1e6 : 0.0, counted);
    }
    std::printf("ceiling/floor: clubs whose cash closed at +/- the cash maximum (%.0f M); in debt: cash below 0;\n"
                "runs>2: worlds with a club at a limit for more than two season ends in a row so far;\n"
                "payroll, budget: opening day's; revenue, spent, share: the closed season's; cash, newbudg: after the "
                "close;\n"
                "held+/held-: clubs whose new budget is the owner's 110%% / 95%% of the old; overB: clubs that spent "
                "beyond the budget;\n"
                "dR debt: the revenue change from the season before of the clubs closing in debt; net top: revenue and "
                "share less spending of the clubs at the ceiling;\n"
                "money top: on opening day, the money the clubs that opened with the cash maximum could still spend.\n",
                cash_maximum / 1e6);
    std::printf("club runs of three or more season ends in a row at the ceiling: %d, at the floor: %d (%d worlds)\n",
                ceiling_runs, floor_runs, worlds);
    std::printf("\nSaved, opened again and saved in season 5 on the day of a discovery:\n");
    for (int32_t w = 1; w <= worlds; ++w)
    {
        std::ifstream file(resave_file(w));
        std::string line;
        std::getline(file, line);
        std::printf("  world %2d: %s\n", w, line.empty() ? "no discovery in the season's games" : line.c_str());
    }
}

void BM_ClubMoney(benchmark::State& state)
{
    const int32_t worlds = env_int("KWEL_MONEY_WORLDS", 24);
    const int32_t seasons = env_int("KWEL_MONEY_SEASONS", 10);
    const int32_t jobs = env_int("KWEL_MONEY_JOBS", 6);
    for (auto _ : state)
    {
        fs::create_directories(bench_new_world::folder_root(run_name().c_str()));
        std::fflush(nullptr);
        const bool all = bench_world_processes::run(worlds, jobs, [seasons](int32_t world) {
            const int status = play_world(world, seasons);
            // A world's saved games take tens of megabytes: only its season lines stay.
            reset_databases();
            std::error_code ignored;
            fs::remove_all(bench_new_world::folder_root(world_folder_name(world).c_str()), ignored);
            return status;
        });
        report(worlds, seasons);
        if (!all)
            state.SkipWithError("a world did not play its seasons");
        std::error_code ignored;
        fs::remove_all(bench_new_world::folder_root(run_name().c_str()), ignored);
    }
}
BENCHMARK(BM_ClubMoney)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
} // namespace
