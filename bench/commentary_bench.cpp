// What telling a game costs. A fixture game (two 26-man clubs of league-average players,
// replayed with a new seed each time, a new season every 162 games) narrated with the
// shipped text file and its replay recorded and written, the same in the short mode, and
// the silent game beside them; the replay file's size; and the ballpark sound sorting a
// folder of 40 files into its banks.
//
// Targets: a narrated game with its replay under 2 ms, in the short mode under 1 ms;
// replays (median of 50 seeded games) under 250 KB, each read back and written again
// under 3 ms; the sound folder sorted under 5 ms; one cue played, its file loaded, under
// 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/sound.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/game_replay.h"
#include "sim/playbyplay/game_sound.h"
#include "tests/sim/engine/average_players.h"
#include "text/text_engine.h"
#include "util/random_numbers.h"

namespace commentary_bench
{
struct BENCH_LEAGUE
{
    game_fixture::FIXTURE_LEAGUE league;
    FOLDER replays;
    std::string replays_path;
};

BENCH_LEAGUE& get_league()
{
    static BENCH_LEAGUE* bench = nullptr;
    if (bench == nullptr)
    {
        const std::string root = bench_game_root("commentary_bench");
        bench = new BENCH_LEAGUE();
        game_fixture::FIXTURE_LEAGUE& league = bench->league;
        league.build(new DATABASE("bench.lg"));
        league.database->world->box_scores_from = 4;
        league.database->world->game_logs_from = 4;
        league.league->rules_active_roster_limit = 26;
        game_fixture::make_league_average(league);
        bench->replays_path = root + "/replays";
        std::filesystem::create_directories(bench->replays_path);
        bench->replays.set_from_absolute_path(bench->replays_path.c_str());
        league.database->replays_folder = &bench->replays;
        load_shipped_text_engine();
        seed_random_generator(20261229);
    }
    return *bench;
}

void start_new_season_every_162_games(game_fixture::FIXTURE_LEAGUE& league)
{
    static int64_t played = 0;
    if (++played % 162 != 0)
        return;
    for (int32_t side = 0; side < 2; ++side)
        for (auto* list : {&league.pitchers[side], &league.hitters[side]})
            for (PLAYER* player : *list)
                player->clear_game_logs(0);
    for (TEAM* team : league.teams)
        team->game_results.free_all();
}

// replays_from 0 covers every game: each is narrated and its replay written.
void play_games(benchmark::State& state, uint8_t replays_from, bool short_mode)
{
    BENCH_LEAGUE& bench = get_league();
    game_fixture::FIXTURE_LEAGUE& league = bench.league;
    league.database->world->replays_from = replays_from;
    game_short_pbp_switch = short_mode ? 1 : 0;
    int64_t games = 0;
    for (auto _ : state)
    {
        start_new_season_every_162_games(league);
        league.scheduled->clear_result();
        play_scheduled_game(league.scheduled);
        benchmark::DoNotOptimize(league.scheduled->runs1);
        ++games;
    }
    game_short_pbp_switch = 0;
    league.database->world->replays_from = 4;
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}

// KWEL_BENCH_GAMES plays that many games exactly, so that two builds can be compared game
// for game under an instruction counter, which a loaded machine does not disturb.
void fixed_games(benchmark::internal::Benchmark* benchmark)
{
    if (const char* games = std::getenv("KWEL_BENCH_GAMES"); games != nullptr && std::atoi(games) > 0)
        benchmark->Iterations(std::atoi(games));
}

void BM_SilentGame(benchmark::State& state) { play_games(state, 4, false); }
BENCHMARK(BM_SilentGame)->Apply(fixed_games)->Unit(benchmark::kMicrosecond);

void BM_NarratedGameWithReplay(benchmark::State& state)
{
    play_games(state, 0, false);
    // The replay of the last game, as the file stands.
    BENCH_LEAGUE& bench = get_league();
    std::vector<uintmax_t> sizes;
    for (const auto& entry : std::filesystem::directory_iterator(bench.replays_path))
        sizes.push_back(entry.file_size());
    if (!sizes.empty())
    {
        std::sort(sizes.begin(), sizes.end());
        state.counters["replay_KB"] = static_cast<double>(sizes[sizes.size() / 2]) / 1024.0;
    }
}
BENCHMARK(BM_NarratedGameWithReplay)->Apply(fixed_games)->Unit(benchmark::kMicrosecond);

void BM_ShortModeGameWithReplay(benchmark::State& state) { play_games(state, 0, true); }
BENCHMARK(BM_ShortModeGameWithReplay)->Apply(fixed_games)->Unit(benchmark::kMicrosecond);

// A null sink: the sorting alone is timed.
struct NULL_SINK final : GAME_SOUND_SINK
{
    void play(int32_t, const FOLDER&, const char*, int32_t, bool) override {}
    bool is_playing(int32_t) override { return false; }
    void set_volume(int32_t, int32_t) override {}
    void stop(int32_t) override {}
};

void BM_SortSoundFolder(benchmark::State& state)
{
    const std::string path = bench_game_root("commentary_bench") + "/sounds";
    std::filesystem::create_directories(path);
    static const char* const words[] = {"cheer_light", "cheer_heavy", "boo_light", "boo_heavy", "catch_ball",
                                        "bunt",        "hit_normal",  "hit_hard",  "ooh",       "rally",
                                        "out",         "safe",        "strike_three", "slide",  "name"};
    for (int32_t i = 0; i < 40; ++i)
        std::ofstream(path + "/" + words[i % 15] + "_" + std::to_string(i) + ".wav") << "RIFF";
    FOLDER folder;
    folder.set_from_absolute_path(path.c_str());
    NULL_SINK sink;
    for (auto _ : state)
    {
        GAME_SOUND sound(&sink, folder);
        benchmark::DoNotOptimize(sound.get_bank(13).size());
    }
}
BENCHMARK(BM_SortSoundFolder)->Unit(benchmark::kMicrosecond);

// 50 seeded games, each told and its replay kept: the median and the largest file, and
// a replay read back and written again (each under 3 ms).
void BM_ReplayReadAndWrite(benchmark::State& state)
{
    BENCH_LEAGUE& bench = get_league();
    game_fixture::FIXTURE_LEAGUE& league = bench.league;
    static std::vector<std::string> kept;
    static std::vector<uintmax_t> sizes;
    if (kept.empty())
    {
        league.database->world->replays_from = 0;
        const std::string automatic = get_replay_file_name(league.scheduled->game_id).c_str();
        for (int32_t game = 0; game < 50; ++game)
        {
            seed_random_generator(static_cast<uint32_t>(9000 + game));
            start_new_season_every_162_games(league);
            league.scheduled->clear_result();
            play_scheduled_game(league.scheduled);
            const std::string name = "seeded_" + std::to_string(game) + ".rpl";
            std::filesystem::rename(bench.replays_path + "/" + automatic, bench.replays_path + "/" + name);
            kept.push_back(name);
            sizes.push_back(std::filesystem::file_size(bench.replays_path + "/" + name));
        }
        league.database->world->replays_from = 4;
        std::sort(sizes.begin(), sizes.end());
    }
    size_t next = 0;
    for (auto _ : state)
    {
        const std::string& name = kept[next++ % kept.size()];
        GAME_REPLAY* replay = read_replay_file(bench.replays, name.c_str());
        if (replay == nullptr)
        {
            state.SkipWithError("a kept replay did not read back");
            break;
        }
        const bool written = write_replay_file(*replay, bench.replays, "again.rpl");
        delete replay;
        if (!written)
        {
            state.SkipWithError("a replay read back could not be written");
            break;
        }
    }
    state.counters["median_KB"] = static_cast<double>(sizes[sizes.size() / 2]) / 1024.0;
    state.counters["largest_KB"] = static_cast<double>(sizes.back()) / 1024.0;
}
BENCHMARK(BM_ReplayReadAndWrite)->Unit(benchmark::kMicrosecond);

// One cue as a shown line plays it: the program's own mixer (on ALSA's "null" device),
// the shipped sounds, the cue's file loaded and started on its channel.
void BM_PlayOneCue(benchmark::State& state)
{
    get_league(); // the shipped data folder as $MYCUSTDATA
    set_sound_device_name("null");
    GAME_SOUND sound;
    sound.load_custom_data_sounds();
    game_sound_enabled = true;
    GAME_PBP_SOUND cue;
    cue.category = 9; // the "hit_normal" bank
    cue.volume = 80;
    if (sound.get_bank(cue.category).empty())
    {
        state.SkipWithError("the shipped sounds have no file for the cue");
        return;
    }
    for (auto _ : state)
    {
        sound.stop_channel(cue.category);
        sound.play_cue(cue);
    }
    sound.stop_all();
}
BENCHMARK(BM_PlayOneCue)->Unit(benchmark::kMicrosecond);
} // namespace commentary_bench
