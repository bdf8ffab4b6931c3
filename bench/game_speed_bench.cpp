// Whole games nobody watches, played from the roster check to the end (no box score,
// play-by-play or sound), on one core, with the computer manager on both sides and every
// play of its own: the number the season's day loop lives by.
//
// Two worlds. BM_SeasonOfGeneratedLeague plays a season of a league made the way a new
// game makes one (thirty clubs of generated players, drafted even, computer-set staffs
// and lineups, a 162-game schedule, every game keeping its scoring log): the figure that
// stands for a user's season, with the league's runs a game beside it (about 9.4, a real
// league's line). The others use a small fixture: one scheduled game between two 26-man
// clubs of league-average players, replayed with a new seed each time, a new season every
// 162 games. It scores far more than a real league (some 16 runs a game), so its games
// are longer; it serves to time the parts of a game on their own: building and preparing
// it, one pitch, and what the scoring log and its file cost.
//
// Where a game of the generated league's season goes (instructions counted over the whole
// season inside the games, optimised build without link-time optimisation, callgrind
// collecting inside play_scheduled_game; some 866,000 a game): balls in play and their
// plays 14%, the pitch itself a tenth, the plate appearance's outcome draw 9%, the
// scoring log's lines 8%, the decisions around each pitch about a fifth (the defence's
// changes 6%, the running game 4%, the offence's pinch-hitting and running checks 4%,
// the pitching strategy 3.5%), building the game 4.2%, its end (season values, streaks,
// milestones, results) some 8%.
// The season is played with the answers start-up gives a game's records, so that every
// line is filed under its season and splits as in a user's game. No part holds more than
// a few percent on its own. Measured by the clock the game's set-up and end weigh more
// (their players' records lie far apart in memory): with a second-level cache of 1 MB,
// as this machine's cores have, a cache simulation finds some 4.9 million data misses of
// it a season, a third of them in building the game and one in fourteen in its post-game
// step; at some 45 cycles each, and far more when the machine's memory is busy, they
// weigh more than their share of the instructions. They were 8.9 million before a game
// made the season totals of only the players it quotes and the player's record was laid
// out by what a game touches, and 5.4 million before the post-game step bounded a career
// before totalling it and found a player's streaks by their places in his list. No news
// is posted here (no composers installed); posting a message costs about half a
// microsecond (message_posting_bench).
//
// BM_SeededGamesDigest is no timing: it folds two seeded seasons of the fixture into one
// number, which a change made for speed must leave as it was.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_game_root.h"
#include "data_io/creation/creation_steps.h"
#include "data_io/history/era_file_hooks.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/sim/engine/calibration_league.h"
#include "tests/sim/engine/average_players.h"
#include "util/open_game.h"
#include "util/random_numbers.h"

namespace game_speed_bench
{
game_fixture::FIXTURE_LEAGUE& get_league()
{
    static game_fixture::FIXTURE_LEAGUE* league = nullptr;
    if (league == nullptr)
    {
        bench_game_root("game_speed_bench");
        league = new game_fixture::FIXTURE_LEAGUE();
        league->build(new DATABASE("bench.lg"));
        league->database->world->box_scores_from = 4; // nobody gets a box score
        league->database->world->game_logs_from = 4;  // nor a scoring log
        league->league->rules_active_roster_limit = 26;
        game_fixture::make_league_average(*league);
        seed_random_generator(20110615);
    }
    return *league;
}


// The same game replayed without end would pile up every player's game lines far beyond
// a season's; a new season starts every 162 games, as in a real league.
void start_new_season_every_162_games(game_fixture::FIXTURE_LEAGUE& league)
{
    static int64_t played = 0;
    if (++played % 162 != 0)
        return;
    for (int32_t side = 0; side < 2; ++side)
        for (auto* list : {&league.pitchers[side], &league.hitters[side]})
            for (PLAYER* player : *list)
                player->clear_game_logs(0);
    // The clubs' results lists start again with the season too.
    for (TEAM* team : league.teams)
        team->game_results.free_all();
}

void BM_WholeGame(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    int64_t games = 0;
    for (auto _ : state)
    {
        start_new_season_every_162_games(league);
        league.scheduled->clear_result();
        play_scheduled_game(league.scheduled);
        benchmark::DoNotOptimize(league.scheduled->runs1);
        ++games;
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMicrosecond);

// What the scoring log costs: BM_WholeGame keeps none; these play the same games keeping
// one for every game (the world's default "game logs from" setting) with no open game to
// write it to, and keeping one and writing log_<id>.txt each time.
void play_with_game_logs(benchmark::State& state, uint8_t game_logs_from)
{
    uint8_t& setting = get_league().database->world->game_logs_from;
    const uint8_t before = setting;
    setting = game_logs_from;
    BM_WholeGame(state);
    setting = before;
}

void BM_WholeGameKeepingScoringLog(benchmark::State& state)
{
    play_with_game_logs(state, 0);
}
BENCHMARK(BM_WholeGameKeepingScoringLog)->Unit(benchmark::kMicrosecond);

// An open game whose only folder is the league text folder the game log goes to.
class LOG_FOLDER_GAME final : public OPEN_GAME_HOOKS
{
  public:
    FOLDER leagues;
    bool is_game_open() const override { return true; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER which) const override
    {
        return which == OPEN_GAME_FOLDER_TXT_LEAGUES ? &leagues : nullptr;
    }
    void load_almanac_list() override {}
};

// Each game writes a new file, as in a season (rewriting one file over and over would
// time the file system's flush of a replaced file instead).
void BM_WholeGameWritingGameLog(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    const int32_t game_id = league.scheduled->game_id;
    const std::string path = bench_game_root("game_speed_bench") + "/saved/news/txt/leagues";
    std::filesystem::create_directories(path);
    LOG_FOLDER_GAME open_game;
    open_game.leagues.set_from_absolute_path(path.c_str());
    OPEN_GAME_HOOKS* before = install_open_game_hooks(&open_game);
    uint8_t& setting = league.database->world->game_logs_from;
    const uint8_t setting_before = setting;
    setting = 0;
    int64_t games = 0;
    for (auto _ : state)
    {
        start_new_season_every_162_games(league);
        league.scheduled->clear_result();
        league.scheduled->game_id = static_cast<int32_t>(1000000 + games % 100000);
        play_scheduled_game(league.scheduled);
        benchmark::DoNotOptimize(league.scheduled->runs1);
        ++games;
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    setting = setting_before;
    league.scheduled->game_id = game_id;
    install_open_game_hooks(before);
    std::filesystem::remove_all(path);
}
BENCHMARK(BM_WholeGameWritingGameLog)->Unit(benchmark::kMicrosecond);

// Not a timing: the games of a fixed seed played the way BM_WholeGameWritingGameLog plays
// them, folded into one number (every scoring log line, the final score and the
// generator's state after each game). A change made for speed must leave it as it was:
// a draw added, dropped or moved, or any play told differently, changes it.
// Run it on its own (--benchmark_filter=SeededGamesDigest: the games before it would have
// changed the players it starts from); the number is the run's label.
void BM_SeededGamesDigest(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    const int32_t game_id = league.scheduled->game_id;
    const std::string path = bench_game_root("game_speed_bench") + "/saved/news/txt/digest";
    std::filesystem::create_directories(path);
    LOG_FOLDER_GAME open_game;
    open_game.leagues.set_from_absolute_path(path.c_str());
    OPEN_GAME_HOOKS* before = install_open_game_hooks(&open_game);
    uint8_t& setting = league.database->world->game_logs_from;
    const uint8_t setting_before = setting;
    setting = 0;
    uint64_t digest = 1469598103934665603ULL;
    auto fold = [&digest](const char* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i)
            digest = (digest ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ULL;
    };
    for (auto _ : state)
    {
        seed_random_generator(19990401);
        for (int32_t season = 0; season < 2; ++season)
        {
            for (int32_t side = 0; side < 2; ++side)
                for (auto* list : {&league.pitchers[side], &league.hitters[side]})
                    for (PLAYER* player : *list)
                        player->clear_game_logs(0);
            for (TEAM* team : league.teams)
                team->game_results.free_all();
            for (int32_t game = 0; game < 162; ++game)
            {
                league.scheduled->clear_result();
                league.scheduled->game_id = 2000000 + season * 1000 + game;
                play_scheduled_game(league.scheduled);
                const std::string file = path + "/log_" + std::to_string(league.scheduled->game_id) + ".txt";
                std::ifstream in(file, std::ios::binary);
                const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                fold(text.data(), text.size());
                const int32_t score[2] = {league.scheduled->runs0, league.scheduled->runs1};
                fold(reinterpret_cast<const char*>(score), sizeof(score));
                random_numbers_impl::ADDITIVE_GENERATOR copy = random_numbers_impl::generator;
                const int32_t next = copy.next();
                fold(reinterpret_cast<const char*>(&next), sizeof(next));
                std::filesystem::remove(file);
            }
        }
    }
    char label[32];
    std::snprintf(label, sizeof(label), "%016" PRIx64, digest);
    state.SetLabel(label);
    setting = setting_before;
    league.scheduled->game_id = game_id;
    install_open_game_hooks(before);
    std::filesystem::remove_all(path);
}
BENCHMARK(BM_SeededGamesDigest)->Iterations(1)->Unit(benchmark::kMillisecond);

// A league made the way a new game makes one: thirty clubs of generated players evened
// out by a draft, their staffs, depth charts and lineups set by the computer managers,
// fourteen with the designated hitter, neutral parks, a 162-game schedule. Its rates are
// a real league's (the fixture league above, all average players and two clubs, scores
// far more). One iteration is one game of the season in schedule order, every one keeping
// its scoring log; the days between are passed outside the timing, as the season's day
// loop does its own work between them. "runs/game" is both clubs' runs; the label folds
// every game's score and the generator's next draw, and the clubs' season totals at the
// end, which a change made for speed must leave as they were. Each run plays the league
// made afresh, so repetitions (--benchmark_repetitions) play the same season again and
// their median stands for the figure; one season swings by tens of percent here with
// the host's memory load.
DATABASE* get_generated_league()
{
    static DATABASE* database = nullptr;
    static bool played = false;
    if (played)
    {
        DATABASE* fixture_database = db;
        db = database;
        delete database;
        database = nullptr;
        db = fixture_database;
    }
    played = true;
    if (database == nullptr)
    {
        DATABASE* fixture_database = get_league().database;
        seed_random_generator(1);
        // The answers start-up gives a game's records (the league's season year, level
        // and detail): without them every line is filed under year 0 and no split, and a
        // game's set-up finds no season to total, a cheaper game than any user plays.
        install_game_recording_answers();
        database = new DATABASE("generated.lg");
        // The league follows the year a new game's top league follows (a league's own
        // default year) as a new game sets it: the year's reference line and creation
        // modifiers, read from the shipped era files before its players are made. On the
        // untouched modern line instead it scores some 6% above any real season near it.
        const std::string era_folder = bench_game_root("game_speed_bench") + "/data/database";
        for (const char* name : {"era_stats.txt", "era_modifiers.txt"})
            std::filesystem::copy_file(std::filesystem::path(KWEL_SOURCE_DIR) / "data" / "database" / name,
                                       std::filesystem::path(era_folder) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        install_era_file_readers(true);
        calibration::build_world(database, calibration::TEAMS,
                                 [](WORLD& world, LEAGUE& league)
                                 {
                                     league.rules_adjust_totals_modifiers = true;
                                     set_up_league_era(world, league);
                                 });
        install_era_file_readers(false);
        calibration::add_schedule(database);
        database->world->box_scores_from = 4;
        database->world->game_logs_from = 0;
        db = fixture_database;
    }
    return database;
}

void BM_SeasonOfGeneratedLeague(benchmark::State& state)
{
    DATABASE* fixture_database = db;
    DATABASE* database = get_generated_league();
    db = database;
    seed_random_generator(20110615);
    PTRARRAY today(20);
    int32_t next = 0;
    int64_t games = 0;
    int64_t runs = 0;
    uint64_t digest = 1469598103934665603ULL;
    for (auto _ : state)
    {
        if (next >= today.count)
        {
            state.PauseTiming();
            if (games > 0)
                calibration::start_next_day(database);
            database->world->get_games_on_date(&today, 1, database->world->date);
            for (int32_t days = 0; today.count == 0 && days < 7; ++days)
            {
                calibration::start_next_day(database);
                database->world->get_games_on_date(&today, 1, database->world->date);
            }
            next = 0;
            state.ResumeTiming();
            if (today.count == 0)
            {
                state.SkipWithError("the season's schedule ran out");
                break;
            }
        }
        auto* scheduled = static_cast<SCHEDULED_GAME*>(today.items[next++]);
        play_scheduled_game(scheduled);
        runs += scheduled->runs0 + scheduled->runs1;
        ++games;
        // The score and the generator's next draw after each game, folded: a change made
        // for speed leaves the label as it was.
        random_numbers_impl::ADDITIVE_GENERATOR copy = random_numbers_impl::generator;
        const int64_t fold[3] = {scheduled->runs0, scheduled->runs1, copy.next()};
        for (const int64_t value : fold)
            digest = (digest ^ static_cast<uint64_t>(value)) * 1099511628211ULL;
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["runs/game"] = games > 0 ? static_cast<double>(runs) / static_cast<double>(games) : 0.0;
    // The clubs' season totals, rates included, which each game's end adds its lines to.
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(database->teams.items[i]))
        {
            const double values[] = {team->batting_stats.avg,    team->batting_stats.obp,  team->batting_stats.slg,
                                     team->batting_stats.rc,     team->batting_stats.tavg, team->batting_stats.sbp,
                                     team->pitching_stats[0].era, team->pitching_stats[0].whip,
                                     team->pitching_stats[0].babip, team->pitching_stats[0].pig,
                                     static_cast<double>(team->batting_stats.h + team->pitching_stats[0].tb +
                                                         team->fielding_stats.g)};
            for (const double value : values)
            {
                uint64_t bits = 0;
                std::memcpy(&bits, &value, sizeof(bits));
                digest = (digest ^ bits) * 1099511628211ULL;
            }
        }
    char label[32];
    std::snprintf(label, sizeof(label), "%016" PRIx64, digest);
    state.SetLabel(label);
    db = fixture_database;
}
// A whole season, as many games as the schedule holds.
BENCHMARK(BM_SeasonOfGeneratedLeague)->Iterations(calibration::TEAMS * calibration::GAMES_PER_TEAM / 2)->Unit(benchmark::kMicrosecond);

// Building, preparing and starting a game without playing it.
void BM_GameBuildAndStart(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    for (auto _ : state)
    {
        league.scheduled->clear_result();
        GAME game(league.scheduled, &league.options);
        if (game.prepare_game())
            game.start_game();
        benchmark::DoNotOptimize(game.current_batter);
    }
}
BENCHMARK(BM_GameBuildAndStart)->Unit(benchmark::kMicrosecond);

// One pitch of a game in progress (a new game is started whenever one ends, outside the
// timing).
void BM_OnePitch(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    league.scheduled->clear_result();
    auto game = std::make_unique<GAME>(league.scheduled, &league.options);
    game->prepare_game();
    game->start_game();
    for (auto _ : state)
    {
        if (game->game_over)
        {
            state.PauseTiming();
            game.reset();
            league.scheduled->clear_result();
            game = std::make_unique<GAME>(league.scheduled, &league.options);
            game->prepare_game();
            game->start_game();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(game->step(0));
    }
}
BENCHMARK(BM_OnePitch);
} // namespace game_speed_bench
