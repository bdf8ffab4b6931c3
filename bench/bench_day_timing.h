#pragma once
// The day step's routines of the new-world benchmarks, each timed in wall-clock and in
// processor seconds into its own share: games, each daily routine, the off-season's work
// (its events and the drafts of the day's preparations while the top league is out of its
// regular season and playoffs, and 1 January's scouting pass) and each save. The events
// before the first opening day (the inaugural draft) are the world's creation finishing,
// a share of their own. Processor
// time is the figure to compare between two builds on a shared machine; the wall-clock
// time beside it shows how much the machine's load took. Processor time is the whole
// process's, so a save's worker threads count in it.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "season/engine/world_day_step.h"
#include "util/date_texts.h"

namespace bench_day_timing
{
constexpr uint8_t STATE_REGULAR_SEASON = 2;
constexpr uint8_t STATE_PLAYOFFS = 3;

// Wall-clock and processor seconds of a span of work.
struct STAMP
{
    std::chrono::steady_clock::time_point wall;
    double cpu = 0.0;
};

inline double process_cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

inline STAMP stamp()
{
    return STAMP{std::chrono::steady_clock::now(), process_cpu_seconds()};
}

struct SPAN
{
    double wall = 0.0;
    double cpu = 0.0;
    int64_t calls = 0;

    void add(const STAMP& from, const STAMP& to)
    {
        wall += std::chrono::duration<double>(to.wall - from.wall).count();
        cpu += to.cpu - from.cpu;
        ++calls;
    }
    void add(const SPAN& other)
    {
        wall += other.wall;
        cpu += other.cpu;
        calls += other.calls;
    }
};

inline double peak_megabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The shares, in the day step's order. The daily routines are every share but games,
// the off-season's and the saves.
enum SHARE : int32_t
{
    GAMES,
    DAY_CHECKS,        // check_day_can_start, the date's log, the almanac, the report site
    EVENTS,            // the day's preparations and events while the top league plays
    OFFSEASON_EVENTS,  // the same out of season: events 16-25 and the drafts
    FIRST_PRESEASON,   // the same before the first opening day: the inaugural draft
    NEW_YEAR_SCOUTING, // 1 January's scouting of every player
    TEAMS_DAILY,
    SEASON_STATES,
    PLAYERS_DAILY,
    COACHES_DAILY, // each coach's day and the human managers' ages
    MANAGER_JOBS,
    COMPUTER_MANAGERS,
    POPULARITY,
    WEEKLY_VALUES,
    MONTHLY_SCOUTING,
    WAIVERS,
    SIGNINGS,
    STAFF_VACANCIES,
    COMPUTER_TRADES,
    SAVES,
    SHARE_COUNT
};

inline const char* share_name(int32_t share)
{
    static constexpr std::array<const char*, SHARE_COUNT> names = {
        "games",           "day_checks",        "events",           "offseason_events",
        "first_preseason", "new_year_scouting", "teams_daily",      "season_states",
        "players_daily",   "coaches_daily",     "manager_jobs",     "computer_managers",
        "popularity",      "weekly_values",     "monthly_scouting", "waivers",
        "signings",        "staff_vacancies",   "computer_trades",  "saves"};
    static_assert(names[SHARE_COUNT - 1] != nullptr, "a share without a name");
    return share >= 0 && share < SHARE_COUNT ? names[static_cast<size_t>(share)] : "?";
}

inline bool is_daily_share(int32_t share)
{
    return share != GAMES && share != OFFSEASON_EVENTS && share != FIRST_PRESEASON &&
           share != NEW_YEAR_SCOUTING && share != SAVES;
}

using SHARES = std::array<SPAN, SHARE_COUNT>;

struct SAVE_TIME
{
    std::string date;
    double wall = 0.0;
    double cpu = 0.0;
};

class TIMED_ROUTINES final : public DAY_STEP_ROUTINES
{
  public:
    SHARES shares{};
    std::vector<SAVE_TIME> saves;
    int64_t free_agents_listed = 0; // the leagues' free-agent lists after each daily pass
    int64_t signing_passes = 0;
    // The league whose season tells the events in season from those out of it.
    int32_t top_league_id = 1;

    void play_todays_games(WORLD& world, bool show_progress) override
    {
        timed(GAMES, [&] { DAY_STEP_ROUTINES::play_todays_games(world, show_progress); });
    }
    bool check_day_can_start(WORLD& world) override
    {
        bool can = false;
        timed(DAY_CHECKS, [&] { can = DAY_STEP_ROUTINES::check_day_can_start(world); });
        return can;
    }
    void prepare_todays_events(WORLD& world) override
    {
        timed(event_share(), [&] { DAY_STEP_ROUTINES::prepare_todays_events(world); });
    }
    void write_last_date_simulated() override
    {
        timed(DAY_CHECKS, [&] { DAY_STEP_ROUTINES::write_last_date_simulated(); });
    }
    void create_season_almanac(int32_t year) override
    {
        timed(DAY_CHECKS, [&] { DAY_STEP_ROUTINES::create_season_almanac(year); });
    }
    void update_report_site() override
    {
        timed(DAY_CHECKS, [&] { DAY_STEP_ROUTINES::update_report_site(); });
    }
    void scout_all_players(WORLD& world) override
    {
        timed(NEW_YEAR_SCOUTING, [&] { DAY_STEP_ROUTINES::scout_all_players(world); });
    }
    void process_todays_events(WORLD& world) override
    {
        timed(event_share(), [&] { DAY_STEP_ROUTINES::process_todays_events(world); });
    }
    void update_teams_daily(WORLD& world) override
    {
        timed(TEAMS_DAILY, [&] { DAY_STEP_ROUTINES::update_teams_daily(world); });
    }
    void update_season_states(WORLD& world) override
    {
        timed(SEASON_STATES, [&] { DAY_STEP_ROUTINES::update_season_states(world); });
    }
    void update_players_daily(WORLD& world) override
    {
        timed(PLAYERS_DAILY, [&] { DAY_STEP_ROUTINES::update_players_daily(world); });
        // The coaches' days and the managers' ages follow one by one: timed as one span
        // up to the next routine, rather than a clock reading around each of thousands.
        after_players = stamp();
    }
    void offer_manager_jobs(WORLD& world) override
    {
        shares[COACHES_DAILY].add(after_players, stamp());
        timed(MANAGER_JOBS, [&] { DAY_STEP_ROUTINES::offer_manager_jobs(world); });
    }
    void run_daily_computer_managers(WORLD& world) override
    {
        timed(COMPUTER_MANAGERS, [&] { DAY_STEP_ROUTINES::run_daily_computer_managers(world); });
    }
    void update_all_player_popularity(WORLD& world) override
    {
        timed(POPULARITY, [&] { DAY_STEP_ROUTINES::update_all_player_popularity(world); });
    }
    void update_weekly_league_values(WORLD& world) override
    {
        timed(WEEKLY_VALUES, [&] { DAY_STEP_ROUTINES::update_weekly_league_values(world); });
    }
    void run_monthly_scouting(WORLD& world) override
    {
        timed(MONTHLY_SCOUTING, [&] { DAY_STEP_ROUTINES::run_monthly_scouting(world); });
    }
    void clear_trade_marks() override
    {
        timed(COMPUTER_TRADES, [&] { DAY_STEP_ROUTINES::clear_trade_marks(); });
    }
    void process_waivers(LEAGUE& league) override
    {
        timed(WAIVERS, [&] { DAY_STEP_ROUTINES::process_waivers(league); });
    }
    void run_daily_signings(LEAGUE& league) override
    {
        timed(SIGNINGS, [&] { DAY_STEP_ROUTINES::run_daily_signings(league); });
        free_agents_listed += league.free_agents.count;
        ++signing_passes;
    }
    void fill_staff_vacancies(LEAGUE& league) override
    {
        timed(STAFF_VACANCIES, [&] { DAY_STEP_ROUTINES::fill_staff_vacancies(league); });
    }
    void process_computer_trades(LEAGUE& league) override
    {
        timed(COMPUTER_TRADES, [&] { DAY_STEP_ROUTINES::process_computer_trades(league); });
    }
    void save_game() override
    {
        const STAMP start = stamp();
        DAY_STEP_ROUTINES::save_game();
        const STAMP end = stamp();
        shares[SAVES].add(start, end);
        SAVE_TIME save;
        if (db != nullptr && db->world != nullptr)
            save.date = get_date_string(db->world->date, DATE_FORMAT_MDY_DIGITS).c_str();
        save.wall = std::chrono::duration<double>(end.wall - start.wall).count();
        save.cpu = end.cpu - start.cpu;
        saves.push_back(save);
    }

    SPAN daily() const
    {
        SPAN total;
        for (int32_t share = 0; share < SHARE_COUNT; ++share)
            if (is_daily_share(share))
                total.add(shares[static_cast<size_t>(share)]);
        return total;
    }
    SPAN offseason() const
    {
        SPAN total = shares[OFFSEASON_EVENTS];
        total.add(shares[NEW_YEAR_SCOUTING]);
        return total;
    }
    double longest_save() const
    {
        double longest = 0.0;
        for (const SAVE_TIME& save : saves)
            longest = std::max(longest, save.wall);
        return longest;
    }

  private:
    STAMP after_players;
    mutable bool season_seen = false; // the top league has played its regular season

    int32_t event_share() const
    {
        const LEAGUE* top = db != nullptr ? db->get_league(top_league_id) : nullptr;
        const bool in_season = top != nullptr && (top->league_state == STATE_REGULAR_SEASON ||
                                                  top->league_state == STATE_PLAYOFFS);
        season_seen = season_seen || in_season;
        return in_season ? EVENTS : season_seen ? OFFSEASON_EVENTS : FIRST_PRESEASON;
    }

    template <typename WORK> void timed(int32_t share, WORK work)
    {
        const STAMP start = stamp();
        work();
        shares[static_cast<size_t>(share)].add(start, stamp());
    }
};

// The shares gathered since `before` was taken.
inline SHARES since(const SHARES& now, const SHARES& before)
{
    SHARES out = now;
    for (size_t i = 0; i < out.size(); ++i)
    {
        out[i].wall -= before[i].wall;
        out[i].cpu -= before[i].cpu;
        out[i].calls -= before[i].calls;
    }
    return out;
}

// The breakdown as a table on standard output: `title` heads it; `whole` is the run's
// own span, of which whatever no share holds is the day step's own rest. `saves` lists
// each save when given.
inline void print_breakdown(const char* title, const SHARES& shares, const SPAN& whole,
                            const std::vector<SAVE_TIME>* saves)
{
    std::printf("%s (wall s, cpu s, calls):\n", title);
    SPAN held, day, off;
    for (int32_t share = 0; share < SHARE_COUNT; ++share)
    {
        const SPAN& span = shares[static_cast<size_t>(share)];
        held.add(span);
        if (is_daily_share(share))
            day.add(span);
        if (share == OFFSEASON_EVENTS || share == NEW_YEAR_SCOUTING)
            off.add(span);
        std::printf("  %-20s %8.3f %8.3f %8lld%s\n", share_name(share), span.wall, span.cpu,
                    static_cast<long long>(span.calls),
                    is_daily_share(share)                                     ? "  daily"
                    : share == FIRST_PRESEASON                                ? "  creation's tail"
                    : share == OFFSEASON_EVENTS || share == NEW_YEAR_SCOUTING ? "  off-season"
                                                                              : "");
    }
    const SPAN& games = shares[GAMES];
    const SPAN& saved = shares[SAVES];
    std::printf("  %-20s %8.3f %8.3f\n", "= games", games.wall, games.cpu);
    std::printf("  %-20s %8.3f %8.3f\n", "= daily routines", day.wall, day.cpu);
    std::printf("  %-20s %8.3f %8.3f\n", "= off-season", off.wall, off.cpu);
    std::printf("  %-20s %8.3f %8.3f\n", "= first preseason", shares[FIRST_PRESEASON].wall,
                shares[FIRST_PRESEASON].cpu);
    std::printf("  %-20s %8.3f %8.3f %8lld\n", "= saves", saved.wall, saved.cpu,
                static_cast<long long>(saved.calls));
    std::printf("  %-20s %8.3f %8.3f\n", "= rest of the step", whole.wall - held.wall, whole.cpu - held.cpu);
    std::printf("  %-20s %8.3f %8.3f\n", "= whole", whole.wall, whole.cpu);
    if (saves != nullptr)
        for (const SAVE_TIME& save : *saves)
            std::printf("  save %-15s %8.3f %8.3f\n", save.date.c_str(), save.wall, save.cpu);
    std::printf("  peak memory %.1f MB\n", peak_megabytes());
    std::fflush(stdout);
}

// The main figures as the benchmark's counters.
template <typename STATE> void add_counters(STATE& state, const TIMED_ROUTINES& timed)
{
    const SPAN day = timed.daily();
    const SPAN off = timed.offseason();
    state.counters["games_s"] = timed.shares[GAMES].wall;
    state.counters["games_cpu_s"] = timed.shares[GAMES].cpu;
    state.counters["daily_s"] = day.wall;
    state.counters["daily_cpu_s"] = day.cpu;
    state.counters["offseason_s"] = off.wall;
    state.counters["offseason_cpu_s"] = off.cpu;
    state.counters["first_preseason_cpu_s"] = timed.shares[FIRST_PRESEASON].cpu;
    state.counters["saves"] = static_cast<double>(timed.saves.size());
    state.counters["saves_s"] = timed.shares[SAVES].wall;
    state.counters["saves_cpu_s"] = timed.shares[SAVES].cpu;
    state.counters["longest_save_s"] = timed.longest_save();
    state.counters["managers_cpu_s"] = timed.shares[COMPUTER_MANAGERS].cpu;
    state.counters["players_cpu_s"] = timed.shares[PLAYERS_DAILY].cpu;
    state.counters["signings_cpu_s"] = timed.shares[WAIVERS].cpu + timed.shares[SIGNINGS].cpu;
}
} // namespace bench_day_timing
