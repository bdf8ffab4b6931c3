// Saving, opening and checking a large game: 30 leagues, up to 60,000 players (two in
// three retired) with 10 seasons of statistics each. Run with 15,000, 30,000 and 60,000
// players: every operation should grow linearly. The second save of an unchanged game
// must not read and rewrite the retired players. Every save syncs its files to the disk:
// the time spent in fsync is reported apart (fsync_ms, per save). On a busy machine the
// timing thread also waits for a processor: that wait is reported too (queued_ms, per
// iteration, from the kernel's scheduler statistics; 0 where they are not kept).
#include <benchmark/benchmark.h>

#include "bench/bench_game_root.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <string>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/database/database.h"
#include "model/database/database_save_set.h"
#include "model/mail/mail_message.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace database_save_bench_impl
{
constexpr int32_t league_count = 30;
constexpr int32_t teams_per_league = 20;
constexpr int32_t seasons = 10;

std::string bench_root() { return bench_game_root("database_save_bench"); }

DATABASE* build_game(int32_t player_count)
{
    bench_root();
    DATABASE* game = new DATABASE("bench.lg");
    db = game;
    game->world = new WORLD();
    game->world->date.set_date_and_time(1, 4, 2020, 12, 0, 0);
    NATION* nation = new NATION();
    nation->nation_id = 1;
    nation->name = "The United States";
    nation->abbreviation = "USA";
    game->world->nations.add(nation);
    game->add_park(new PARK());
    for (int32_t l = 0; l < league_count; ++l)
    {
        LEAGUE* league = new LEAGUE();
        league->league_id = 100 + l;
        league->name = "League";
        game->world->leagues.add(league);
        for (int32_t t = 0; t < teams_per_league; ++t)
        {
            TEAM* team = new TEAM("Team", "TM", "Nick");
            team->league_id = league->league_id;
            team->park_id = 1;
            game->add_team(team, false);
        }
    }
    game->set_game_title("Bench");
    for (int32_t i = 0; i < player_count; ++i)
    {
        PLAYER* player = new PLAYER();
        player->set_first_name("Joe", game);
        player->set_last_name("Player", game);
        player->retired = i % 3 != 0 ? 1 : 0;
        player->local_pop = 1;
        player->hidden = 1;
        for (int16_t s = 0; s < seasons; ++s)
        {
            BASIC_BATTING_STATS* batting = new BASIC_BATTING_STATS();
            batting->year = static_cast<int16_t>(2010 + s);
            batting->ab = 400;
            batting->h = 110;
            player->yearly_batting_records.add(batting);
            BASIC_FIELDING_STATS* fielding = new BASIC_FIELDING_STATS();
            fielding->year = static_cast<int16_t>(2010 + s);
            player->yearly_fielding_records.add(fielding);
            if (i % 2 == 0)
            {
                BASIC_PITCHING_STATS* pitching = new BASIC_PITCHING_STATS();
                pitching->year = static_cast<int16_t>(2010 + s);
                player->yearly_pitching_records.add(pitching);
            }
        }
        const int32_t id = game->add_player(player);
        if (!player->retired)
        {
            TEAM* team = game->get_team(1 + (id / 3) % (league_count * teams_per_league));
            for (int32_t& slot : team->roster)
                if (slot == 0)
                {
                    slot = id;
                    break;
                }
        }
    }
    game->rebuild_active_players();
    game->game_loaded = 1;
    game->create_folder_tree();
    return game;
}

void drop_game()
{
    reset_databases();
    std::filesystem::remove_all(bench_root() + "/saved/Bench.lg");
}

// Milliseconds spent in fsync since `since` (nanoseconds of the counter), per save.
void report_sync(benchmark::State& state, int64_t since, int64_t saves)
{
    const double total = static_cast<double>(get_database_sync_nanoseconds() - since) / 1e6;
    state.counters["fsync_ms"] = saves > 0 ? total / static_cast<double>(saves) : 0.0;
}

// Nanoseconds this thread has waited runnable for a processor, or 0 when unknown.
int64_t get_queued_nanoseconds()
{
    std::FILE* stats = std::fopen("/proc/thread-self/schedstat", "r");
    if (stats == nullptr)
        return 0;
    unsigned long long running = 0;
    unsigned long long waiting = 0;
    const bool read = std::fscanf(stats, "%llu %llu", &running, &waiting) == 2;
    std::fclose(stats);
    return read ? static_cast<int64_t>(waiting) : 0;
}

// Milliseconds the timed thread waited for a processor (queued_nanoseconds, summed by
// the caller over the timed parts), per iteration.
void report_queued(benchmark::State& state, int64_t queued_nanoseconds)
{
    const double iterations = static_cast<double>(state.iterations());
    state.counters["queued_ms"] = iterations > 0 ? static_cast<double>(queued_nanoseconds) / 1e6 / iterations : 0.0;
}

void BM_save_new_game(benchmark::State& state)
{
    const int64_t since = get_database_sync_nanoseconds();
    int64_t saves = 0;
    int64_t queued = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        DATABASE* game = build_game(static_cast<int32_t>(state.range(0)));
        const int64_t queued_before = get_queued_nanoseconds();
        state.ResumeTiming();
        if (!game->save_database(false))
            state.SkipWithError("save failed");
        ++saves;
        state.PauseTiming();
        queued += get_queued_nanoseconds() - queued_before;
        drop_game();
        state.ResumeTiming();
    }
    report_sync(state, since, saves);
    report_queued(state, queued);
}

// A game built, saved, closed and opened again as db.
void open_saved_game(int32_t player_count)
{
    DATABASE* game = build_game(player_count);
    game->save_database(true);
    delete db;
    db = new DATABASE("Bench.lg");
    db->open_database();
}

// What a day of a season changes: the date, a game line for every active player's
// season totals, and the day's news.
void simulate_day(DATABASE* game, int32_t day)
{
    game->world->date.add_days(1);
    for (int32_t i = 0; i < game->active_players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(game->active_players.items[i]);
        if (player->yearly_batting_records.count > 0)
        {
            BASIC_BATTING_STATS* season = static_cast<BASIC_BATTING_STATS*>(
                player->yearly_batting_records.items[player->yearly_batting_records.count - 1]);
            season->ab = static_cast<int16_t>(season->ab + 4);
            season->h = static_cast<int16_t>(season->h + (day + i) % 3);
        }
    }
    for (int32_t k = 0; k < 20; ++k)
    {
        MAIL_MESSAGE* message = new MAIL_MESSAGE();
        message->subject = "Game Recap";
        message->body = "The home team won again.";
        message->date = game->world->date;
        message->message_id = game->messages.count + 1;
        message->text_changed = 1;
        game->messages.add(message);
    }
}

// The daily automatic save: the game opened, one day played, saved.
void BM_save_after_day(benchmark::State& state)
{
    open_saved_game(static_cast<int32_t>(state.range(0)));
    const int64_t since = get_database_sync_nanoseconds();
    int64_t saves = 0;
    int64_t queued = 0;
    int32_t day = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        simulate_day(db, ++day);
        const int64_t queued_before = get_queued_nanoseconds();
        state.ResumeTiming();
        if (!db->save_database(false))
            state.SkipWithError("save failed");
        ++saves;
        queued += get_queued_nanoseconds() - queued_before;
    }
    report_sync(state, since, saves);
    report_queued(state, queued);
    drop_game();
}

void BM_open_game(benchmark::State& state)
{
    DATABASE* game = build_game(static_cast<int32_t>(state.range(0)));
    game->save_database(true);
    const int64_t queued_before = get_queued_nanoseconds();
    for (auto _ : state)
    {
        delete db;
        db = new DATABASE("Bench.lg");
        if (!db->open_database())
            state.SkipWithError("open failed");
    }
    report_queued(state, get_queued_nanoseconds() - queued_before);
    drop_game();
}

// The game as the player leaves it most days: opened, nothing retired touched, saved.
void BM_save_opened_game(benchmark::State& state)
{
    open_saved_game(static_cast<int32_t>(state.range(0)));
    const int64_t since = get_database_sync_nanoseconds();
    int64_t saves = 0;
    for (auto _ : state)
    {
        if (!db->save_database(false))
            state.SkipWithError("save failed");
        ++saves;
    }
    report_sync(state, since, saves);
    drop_game();
}

void BM_check_database(benchmark::State& state)
{
    DATABASE* game = build_game(static_cast<int32_t>(state.range(0)));
    for (auto _ : state)
        game->check_database();
    game->game_loaded = 0;
    drop_game();
}
} // namespace database_save_bench_impl

BENCHMARK(database_save_bench_impl::BM_save_new_game)->Arg(15000)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(database_save_bench_impl::BM_open_game)->Arg(15000)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(database_save_bench_impl::BM_save_opened_game)->Arg(15000)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(database_save_bench_impl::BM_save_after_day)->Arg(15000)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(database_save_bench_impl::BM_check_database)->Arg(15000)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond);
