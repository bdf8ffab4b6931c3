// The user's own path for games: a new game's world of the whole major-league structure
// (17 preset leagues, 214 clubs, some 6,400 players, made as Start Game makes it) plays
// its top league's regular season through the day step (WORLD::simulate_day), with the
// world's own settings (box scores and scoring logs of every league) and the services
// start-up installs (play-by-play texts, the box-score pages, the post-game news and the
// routines' letters and reports). Every league of the structure plays on the same days,
// so the figure is games of all 17 leagues.
//
// BM_StructureSeasonGames reports the complete games played, their processor and wall
// seconds (the day step's games share: building each game, its pitches, its box score,
// log and news, its end) and games per processor second, the figure the engine is judged
// by; the day's other routines beside them, and how much of the season's processor time
// the kernel took. The world's creation is not timed.
// KWEL_BENCH_DAYS stops after that many days (for profiling a part of the season, or
// with KWEL_BENCH_KEEP_WORLD set for comparing two builds' box scores, logs and saves);
// KWEL_BENCH_PROFILE_YEAR (below) lets a profiler record the same days of two years (of
// the season here, its 31st to 45th days when the list holds 1), or with
// KWEL_BENCH_PROFILE_WHOLE_YEAR set each listed year of the ten whole.
//
// BM_StructureYearOneAndYearTen plays one such world for ten years, opening day to
// opening day, with the world's own yearly save between (on 1 January, as a new game
// saves), and reports year 1's and year
// 10's wall and processor seconds, their daily routines apart, and how much longer year
// 10 took: the history a world gathers (retired players, records, past seasons) must not
// slow the days of its later years. Its table gives every year with the process's
// resident memory at the year's end. The host's own speed drifts over the minute and a
// half between the two years, so year 10 is also set beside the year 1 of a new world of
// the same seed that a second process plays at the same moment on the neighbouring core
// (forked before either world is made, its world made while this one waits after year
// 9): the two years then meet the same host, though they also share its last-level cache
// and memory with each other, which weighs on the larger world, so the figure checks the
// host's drift and is not the user's own case (one world on its core).
// KWEL_BENCH_YEARS plays that many years (2 to 10)
// instead, and KWEL_BENCH_KEEP_WORLD keeps its folders too, so that two builds' worlds
// of the same years (saves, box scores, logs, news) can be compared file by file.
// KWEL_BENCH_REOPEN_YEAR saves the world and opens it again before that year, for
// comparing a year of a world kept open with the same year of one opened from its save;
// KWEL_BENCH_DAYS ends the last year after that many days, and a kept world is saved at
// the end, so that two runs' saves of the same day can be compared.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_day_timing.h"
#include "bench/bench_game_root.h"
#include "bench/bench_major_world.h"
#include "bench/bench_new_world.h"
#include "bench/bench_profiler_control.h"
#include "bench/bench_user_services.h"
#include "model/database/database.h"
#include "model/players/player_values.h"
#include "model/world/hall_of_fame_totals_scope.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "season/engine/world_day_step.h"

namespace
{
using namespace bench_day_timing;

int32_t played_games()
{
    int32_t played = 0;
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            game != nullptr && !game->deleted && game->played)
            ++played;
    return played;
}

int32_t day_limit(int32_t otherwise)
{
    const char* days = std::getenv("KWEL_BENCH_DAYS");
    return days != nullptr ? std::atoi(days) : otherwise;
}

// KWEL_BENCH_PROFILE_YEAR=N (or a list, "1,10") with KWEL_BENCH_PROFILER_FIFO naming a
// profiler's control fifo (perf record --control fifo:PATH -D -1), or under callgrind
// with --instr-atstart=no: the profiler records the 31st to 45th days of year N only (of
// each year listed, callgrind's counts of each written apart), so that runs compare the
// same regular-season days of two years.
bool is_profiled_year(int32_t year)
{
    const char* years = std::getenv("KWEL_BENCH_PROFILE_YEAR");
    for (const char* at = years; at != nullptr && *at != '\0';)
    {
        char* end = nullptr;
        const long listed = std::strtol(at, &end, 10);
        if (end == at)
            break;
        if (listed == year)
            return true;
        at = *end == ',' ? end + 1 : end;
    }
    return false;
}

using bench_profiler_control::tell_profiler;

bool make_user_world(const char* name, std::string* saved, std::string* error)
{
    return bench_user_services::make_user_world(name, 0, saved, error);
}

// The process's processor seconds in its own code and in the kernel (the box scores,
// logs and saves are files): a year that grows in the kernel grows with the files the
// world keeps, not with its own work.
struct KERNEL_SPLIT
{
    double user = 0.0;
    double system = 0.0;
};

KERNEL_SPLIT kernel_split()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return KERNEL_SPLIT{static_cast<double>(usage.ru_utime.tv_sec) + usage.ru_utime.tv_usec / 1e6,
                        static_cast<double>(usage.ru_stime.tv_sec) + usage.ru_stime.tv_usec / 1e6};
}

void BM_StructureSeasonGames(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        std::string saved;
        std::string error;
        if (!make_user_world("kwel_structure_games_bench", &saved, &error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        TIMED_ROUTINES timed;
        install_day_step_routines(&timed);
        const int32_t played_before = played_games();
        const SEASON_PERFORMANCE_COUNTS performances_before = get_season_performance_counts();
        const int32_t limit = day_limit(400);
        state.ResumeTiming();
        const KERNEL_SPLIT split_before = kernel_split();
        const STAMP start = stamp();
        int32_t days = 0;
        bool season_seen = false;
        int32_t season_days = 0;
        for (; days < limit; ++days)
        {
            // The same 31st to 45th days of the regular season as year 1 of the ten
            // years' run, for a profiler.
            if (is_profiled_year(1) && season_days == 30)
                tell_profiler("enable");
            if (is_profiled_year(1) && season_days == 45)
            {
                tell_profiler("disable");
                bench_profiler_control::dump_profile("season days 31-45");
            }
            if (!db->world->simulate_day(false))
            {
                install_day_step_routines(nullptr);
                state.SkipWithError("a day did not end");
                return;
            }
            const LEAGUE* top = db->get_league(1);
            const bool in_season = top != nullptr && top->league_state == STATE_REGULAR_SEASON;
            if (season_seen && !in_season)
                break;
            season_seen = season_seen || in_season;
            if (season_seen)
                ++season_days;
        }
        SPAN whole;
        whole.add(start, stamp());
        const KERNEL_SPLIT split_after = kernel_split();
        install_day_step_routines(nullptr);
        state.PauseTiming();
        const int32_t games = played_games() - played_before;
        const double kernel_s = split_after.system - split_before.system;
        const SPAN& games_span = timed.shares[GAMES];
        state.counters["games"] = games;
        state.counters["days"] = days;
        state.counters["games_per_cpu_s"] = games_span.cpu > 0 ? games / games_span.cpu : 0.0;
        state.counters["games_per_s"] = games_span.wall > 0 ? games / games_span.wall : 0.0;
        state.counters["season_s"] = whole.wall;
        state.counters["season_cpu_s"] = whole.cpu;
        state.counters["season_kernel_s"] = kernel_s;
        add_counters(state, timed);
        std::printf("\n");
        print_breakdown("regular season of the structure", timed.shares, whole, &timed.saves);
        const SEASON_PERFORMANCE_COUNTS performances = get_season_performance_counts();
        // A kept world is also saved, untimed, so that two builds' saves of the same days
        // can be compared beside their box scores and logs.
        if (std::getenv("KWEL_BENCH_KEEP_WORLD") != nullptr && !db->save_database(false))
            std::printf("  the kept world did not save\n");
        std::printf("  season performances of the players' days: %lld kept, %lld worked out (the season "
                    "before of %lld from its kept parts)\n",
                    static_cast<long long>(performances.reused - performances_before.reused),
                    static_cast<long long>(performances.worked_out - performances_before.worked_out),
                    static_cast<long long>(performances.season_before_from_parts -
                                           performances_before.season_before_from_parts));
        std::printf("  of the season's processor seconds %.3f in the kernel (the kept box scores and logs "
                    "are files)\n",
                    kernel_s);
        std::printf("  %d games, %.0f a processor second, %.0f a wall second\n", games,
                    games_span.cpu > 0 ? games / games_span.cpu : 0.0,
                    games_span.wall > 0 ? games / games_span.wall : 0.0);
        reset_databases();
        clear_templates();
        reset_text_engine();
        // KWEL_BENCH_KEEP_WORLD leaves the world's folders where they are, so that two
        // builds' box scores and logs of the same days can be compared file by file.
        if (std::getenv("KWEL_BENCH_KEEP_WORLD") == nullptr)
            bench_user_services::remove_user_world("kwel_structure_games_bench");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StructureSeasonGames)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The year 1 beside the last year: a child process forked before any world is made
// (so it starts as fresh as this one did) waits until this world has played all but its
// last year, then makes a new world of the same seed under its own name, plays it to
// opening day and tells it is ready; at the word it plays its year 1 while this world
// plays its last, each timed by its own process's clock, and sends its seconds back.
struct BESIDE_YEAR
{
    pid_t pid = -1;
    int to_child = -1;
    int from_child = -1;
    int core = -1;
};

struct BESIDE_RESULT
{
    double wall = 0.0;
    double cpu = 0.0;
};

constexpr const char* BESIDE_WORLD = "kwel_structure_years_beside";

bool write_all(int descriptor, const void* data, size_t length)
{
    const char* at = static_cast<const char*>(data);
    while (length > 0)
    {
        const ssize_t written = ::write(descriptor, at, length);
        if (written <= 0)
            return false;
        at += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

bool read_all(int descriptor, void* data, size_t length)
{
    char* at = static_cast<char*>(data);
    while (length > 0)
    {
        const ssize_t got = ::read(descriptor, at, length);
        if (got <= 0)
            return false;
        at += got;
        length -= static_cast<size_t>(got);
    }
    return true;
}

// The core beside the one this process is pinned to (the one below it where there is
// one), or -1 when it is not pinned to a single core.
int neighbouring_core()
{
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) != 0 || CPU_COUNT(&mask) != 1)
        return -1;
    int pinned = -1;
    for (int core = 0; core < CPU_SETSIZE && pinned < 0; ++core)
        if (CPU_ISSET(core, &mask))
            pinned = core;
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    if (pinned > 0)
        return pinned - 1;
    return cores > 1 ? 1 : -1;
}

// The days from the inaugural draft's end to the first opening day, which are the
// world's creation finishing, not a year's work.
bool play_to_opening_day()
{
    for (int32_t days = 0; days < 200; ++days)
    {
        const LEAGUE* top = db->get_league(1);
        if (top != nullptr && top->league_state == STATE_REGULAR_SEASON)
            return true;
        if (!db->world->simulate_day(false))
            return false;
    }
    return true;
}

// One year of the open world, opening day to opening day (or to its stop_day-th day).
bool play_year(int32_t year, int32_t stop_day)
{
    // KWEL_BENCH_PROFILE_WHOLE_YEAR set: the profiler records each listed year whole,
    // opening day to opening day (its off-season and save too).
    const bool whole_year = std::getenv("KWEL_BENCH_PROFILE_WHOLE_YEAR") != nullptr;
    const int32_t first_day = whole_year ? 0 : 30;
    bool left_season = false;
    for (int32_t day = 0; day < 550; ++day)
    {
        if (is_profiled_year(year) && day == first_day)
            tell_profiler("enable");
        if (is_profiled_year(year) && !whole_year && day == 45)
        {
            tell_profiler("disable");
            char name[32];
            std::snprintf(name, sizeof name, "year %d", year);
            bench_profiler_control::dump_profile(name);
            std::printf("profiled 15 days of year %d\n", year);
            std::fflush(stdout);
        }
        if (!db->world->simulate_day(false))
            return false;
        const LEAGUE* top = db->get_league(1);
        const bool in_season = top != nullptr && top->league_state == STATE_REGULAR_SEASON;
        if (!in_season)
            left_season = true;
        else if (left_season)
            break;
        if (stop_day > 0 && day + 1 == stop_day)
            break;
    }
    return true;
}

// The child's whole life: it never returns into the benchmark.
[[noreturn]] void live_beside_year(int from_parent, int to_parent, int core)
{
    if (core >= 0)
    {
        cpu_set_t mask;
        CPU_ZERO(&mask);
        CPU_SET(core, &mask);
        sched_setaffinity(0, sizeof mask, &mask);
    }
    char word = 0;
    std::string saved;
    std::string error;
    BESIDE_RESULT result;
    bool ready = read_all(from_parent, &word, 1) && make_user_world(BESIDE_WORLD, &saved, &error);
    if (ready)
    {
        db->world->auto_save = 1;
        TIMED_ROUTINES timed;
        install_day_step_routines(&timed);
        ready = play_to_opening_day();
        const char told = ready ? 'R' : 'F';
        if (write_all(to_parent, &told, 1) && ready && read_all(from_parent, &word, 1))
        {
            SPAN year;
            const STAMP start = stamp();
            if (play_year(0, 0))
            {
                year.add(start, stamp());
                result = BESIDE_RESULT{year.wall, year.cpu};
                write_all(to_parent, &result, sizeof result);
            }
        }
        install_day_step_routines(nullptr);
    }
    else
    {
        const char told = 'F';
        write_all(to_parent, &told, 1);
    }
    bench_user_services::remove_user_world(BESIDE_WORLD);
    _exit(0);
}

// Not under a profiler (it would follow the child too) nor for a kept world (whose
// folder two builds' runs compare).
BESIDE_YEAR start_beside_year()
{
    BESIDE_YEAR beside;
    if (std::getenv("KWEL_BENCH_PROFILE_YEAR") != nullptr || std::getenv("KWEL_BENCH_KEEP_WORLD") != nullptr)
        return beside;
    // A child that failed closes its end: the word to it must fail, not end the run.
    ::signal(SIGPIPE, SIG_IGN);
    int down[2];
    int up[2];
    if (::pipe2(down, O_CLOEXEC) != 0)
        return beside;
    if (::pipe2(up, O_CLOEXEC) != 0)
    {
        ::close(down[0]);
        ::close(down[1]);
        return beside;
    }
    beside.core = neighbouring_core();
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        ::close(down[1]);
        ::close(up[0]);
        live_beside_year(down[0], up[1], beside.core);
    }
    ::close(down[0]);
    ::close(up[1]);
    if (pid < 0)
    {
        ::close(down[1]);
        ::close(up[0]);
        return beside;
    }
    beside.pid = pid;
    beside.to_child = down[1];
    beside.from_child = up[0];
    return beside;
}

// Before the last year: the child makes its world (untimed, this world waiting) and
// says whether it is ready.
bool beside_year_ready(const BESIDE_YEAR& beside)
{
    const char word = 'M';
    char told = 0;
    return beside.pid > 0 && write_all(beside.to_child, &word, 1) && read_all(beside.from_child, &told, 1) &&
           told == 'R';
}

void start_beside_year_now(const BESIDE_YEAR& beside)
{
    const char word = 'G';
    write_all(beside.to_child, &word, 1);
}

// The child's seconds (none when it did not play its year), the child waited for.
bool end_beside_year(BESIDE_YEAR* beside, bool played, BESIDE_RESULT* result)
{
    if (beside->pid <= 0)
        return false;
    bool got = false;
    if (played)
        got = read_all(beside->from_child, result, sizeof *result);
    ::close(beside->to_child);
    ::close(beside->from_child);
    int status = 0;
    ::waitpid(beside->pid, &status, 0);
    beside->pid = -1;
    return got;
}

// Every way out of the benchmark's iteration ends the child too.
struct BESIDE_YEAR_END
{
    BESIDE_YEAR* beside;
    ~BESIDE_YEAR_END()
    {
        BESIDE_RESULT unused;
        end_beside_year(beside, false, &unused);
    }
};

// The process's resident megabytes now: a world whose memory grows with its history
// walks more of it each day.
double resident_megabytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The open world saved, closed and opened again from its folder.
bool save_and_reopen(std::string* error)
{
    const std::string name = db->game_name.c_str();
    if (!db->save_database(false))
    {
        *error = "the world was not saved before reopening";
        return false;
    }
    reset_databases();
    db = new DATABASE(name.c_str());
    if (!db->open_database())
    {
        *error = "the saved world did not open";
        return false;
    }
    return true;
}

struct YEAR
{
    SPAN whole;
    KERNEL_SPLIT split;
    SPAN daily;
    SPAN games;
    SHARES shares{};
    int32_t players = 0;
    int32_t active = 0;
    int32_t scheduled = 0;
    int32_t saves = 0;
    double resident_mb = 0.0;
};

void BM_StructureYearOneAndYearTen(benchmark::State& state)
{
    constexpr int32_t MOST_YEARS = 10;
    int32_t year_count = MOST_YEARS;
    if (const char* years = std::getenv("KWEL_BENCH_YEARS"); years != nullptr && std::atoi(years) >= 2)
        year_count = std::min(MOST_YEARS, std::atoi(years));
    for (auto _ : state)
    {
        state.PauseTiming();
        // Forked before any world is made, so that its new world starts as this one does.
        BESIDE_YEAR beside = start_beside_year();
        BESIDE_YEAR_END beside_end{&beside};
        bool beside_playing = false;
        std::string saved;
        std::string error;
        if (!make_user_world("kwel_structure_years_bench", &saved, &error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        // The creation helper turns the world's saves off, as tests want; a user's new
        // game saves once a year (the world's own setting unless he changes it), and so
        // do its years here: the save of a grown world is part of its year.
        db->world->auto_save = 1;
        TIMED_ROUTINES timed;
        install_day_step_routines(&timed);
        state.ResumeTiming();
        // The inaugural draft's end up to the first opening day is the world's creation
        // finishing, no year's work.
        if (!play_to_opening_day())
        {
            install_day_step_routines(nullptr);
            state.SkipWithError("a day did not end");
            return;
        }
        YEAR years[MOST_YEARS];
        const char* reopen = std::getenv("KWEL_BENCH_REOPEN_YEAR");
        const int32_t reopen_year = reopen != nullptr ? std::atoi(reopen) : 0;
        const char* stop = std::getenv("KWEL_BENCH_DAYS");
        const int32_t stop_day = stop != nullptr ? std::atoi(stop) : 0;
        for (int32_t year = 0; year < year_count; ++year)
        {
            // KWEL_BENCH_REOPEN_YEAR: the world is saved and opened again before that
            // year (untimed), as a user who closed the game would have it: its records
            // then lie as a load lays them, each player's together.
            if (year + 1 == reopen_year && !save_and_reopen(&error))
            {
                install_day_step_routines(nullptr);
                state.SkipWithError(error.c_str());
                return;
            }
            // The new world beside the last year is made while this one waits, untimed.
            if (year + 1 == year_count && beside.pid > 0)
            {
                state.PauseTiming();
                beside_playing = beside_year_ready(beside);
                if (beside_playing)
                    start_beside_year_now(beside);
                state.ResumeTiming();
            }
            const SHARES before = timed.shares;
            const size_t saves_before = timed.saves.size();
            const KERNEL_SPLIT split_before = kernel_split();
            const STAMP start = stamp();
            if (!play_year(year + 1, year + 1 == year_count ? stop_day : 0))
            {
                install_day_step_routines(nullptr);
                state.SkipWithError("a day did not end");
                return;
            }
            years[year].whole.add(start, stamp());
            const bool whole_year = std::getenv("KWEL_BENCH_PROFILE_WHOLE_YEAR") != nullptr;
            if (is_profiled_year(year + 1) && whole_year)
            {
                tell_profiler("disable");
                char name[32];
                std::snprintf(name, sizeof name, "year %d", year + 1);
                bench_profiler_control::dump_profile(name);
                std::printf("profiled year %d whole\n", year + 1);
                std::fflush(stdout);
            }
            const KERNEL_SPLIT split_after = kernel_split();
            years[year].split =
                KERNEL_SPLIT{split_after.user - split_before.user, split_after.system - split_before.system};
            const SHARES spent = since(timed.shares, before);
            for (int32_t share = 0; share < SHARE_COUNT; ++share)
                if (is_daily_share(share))
                    years[year].daily.add(spent[static_cast<size_t>(share)]);
            years[year].games = spent[GAMES];
            years[year].shares = spent;
            years[year].players = db->players.count;
            years[year].active = db->active_players.count;
            years[year].scheduled = db->world->scheduled_games.count;
            years[year].saves = static_cast<int32_t>(timed.saves.size() - saves_before);
            years[year].resident_mb = resident_megabytes();
        }
        BESIDE_RESULT beside_result;
        const int beside_core = beside.core;
        const bool beside_measured = end_beside_year(&beside, beside_playing, &beside_result);
        install_day_step_routines(nullptr);
        state.PauseTiming();
        if (std::getenv("KWEL_BENCH_KEEP_WORLD") != nullptr && !db->save_database(false))
            std::printf("  the kept world did not save\n");
        const YEAR& first = years[0];
        const YEAR& last = years[year_count - 1];
        state.counters["year1_s"] = first.whole.wall;
        state.counters["year1_cpu_s"] = first.whole.cpu;
        state.counters["year10_s"] = last.whole.wall;
        state.counters["year10_cpu_s"] = last.whole.cpu;
        state.counters["year10_longer_pct"] =
            first.whole.wall > 0 ? 100.0 * (last.whole.wall - first.whole.wall) / first.whole.wall : 0.0;
        state.counters["year10_longer_cpu_pct"] =
            first.whole.cpu > 0 ? 100.0 * (last.whole.cpu - first.whole.cpu) / first.whole.cpu : 0.0;
        if (beside_measured && beside_result.wall > 0 && beside_result.cpu > 0)
        {
            state.counters["beside_year1_s"] = beside_result.wall;
            state.counters["beside_year1_cpu_s"] = beside_result.cpu;
            state.counters["year10_beside_year1_pct"] =
                100.0 * (last.whole.wall - beside_result.wall) / beside_result.wall;
            state.counters["year10_beside_year1_cpu_pct"] =
                100.0 * (last.whole.cpu - beside_result.cpu) / beside_result.cpu;
        }
        state.counters["year1_daily_cpu_s"] = first.daily.cpu;
        state.counters["year10_daily_cpu_s"] = last.daily.cpu;
        state.counters["year10_players"] = last.players;
        state.counters["year1_saves"] = first.saves;
        state.counters["year10_saves"] = last.saves;
        std::printf(
            "\nyears of the structure (wall s, cpu s, of it in the kernel; games cpu s, daily routines "
            "cpu s; players, of them active; games of the schedule; the world's own saves; resident MB "
            "at the year's end):\n");
        for (int32_t year = 0; year < year_count; ++year)
            std::printf("  year %2d %8.3f %8.3f %8.3f %8.3f %8.3f %7d %7d %7d %3d %7.0f\n", year + 1,
                        years[year].whole.wall, years[year].whole.cpu, years[year].split.system,
                        years[year].games.cpu, years[year].daily.cpu, years[year].players, years[year].active,
                        years[year].scheduled, years[year].saves, years[year].resident_mb);
        if (beside_measured)
            std::printf(
                "  year 1 of a new world of the same seed, played beside year %d on core %d: %8.3f wall s, "
                "%8.3f cpu s (year %d %.1f %% longer on the processor)\n",
                year_count, beside_core, beside_result.wall, beside_result.cpu, year_count,
                beside_result.cpu > 0 ? 100.0 * (last.whole.cpu - beside_result.cpu) / beside_result.cpu
                                      : 0.0);
        else
            std::printf("  no year 1 beside year %d (under a profiler, for a kept world, or the second world "
                        "was not made)\n",
                        year_count);
        const SEASON_PERFORMANCE_COUNTS performances = get_season_performance_counts();
        std::printf("  the statistics parts' line sums over the years: kept %lld (of them the latest season "
                    "summed again %lld), summed from the lines %lld\n",
                    static_cast<long long>(performances.line_sums_kept),
                    static_cast<long long>(performances.line_sums_latest_resummed),
                    static_cast<long long>(performances.line_sums_walked));
        // The Hall of Fame test asks about every long-serving man on a roster each day:
        // how often it still walked a career, and lines of earlier seasons, over the years.
        std::printf(
            "  the Hall of Fame test's career walks over the years: %llu, lines of earlier seasons walked "
            "%llu, walks for whether a man played in the league %llu\n",
            static_cast<unsigned long long>(count_hall_of_fame_career_walks()),
            static_cast<unsigned long long>(count_hall_of_fame_earlier_lines_walked()),
            static_cast<unsigned long long>(count_hall_of_fame_played_walks()));
        std::printf("  processor seconds of each share in year 1 and year %d:\n", year_count);
        for (int32_t share = 0; share < SHARE_COUNT; ++share)
            std::printf("    %-18s %8.3f %8.3f\n", share_name(share),
                        first.shares[static_cast<size_t>(share)].cpu,
                        last.shares[static_cast<size_t>(share)].cpu);
        std::fflush(stdout);
        reset_databases();
        clear_templates();
        reset_text_engine();
        if (std::getenv("KWEL_BENCH_KEEP_WORLD") == nullptr)
            bench_user_services::remove_user_world("kwel_structure_years_bench");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StructureYearOneAndYearTen)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
} // namespace
