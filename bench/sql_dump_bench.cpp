// The SQL dump and the CSV exchange files on the major-league structure (17 preset
// leagues, 214 clubs, its 30-club top league among them), made as a new game makes it
// and played for KWEL_BENCH_DAYS days (default 130: through spring training and some
// eight weeks of the regular season):
// - the dump's league, structure and world tables in each form, with rows per second
//   for each table;
// - the table object alone, filling and writing a 40-column row;
// - the statistics export of every player and the import of its three files.
// KWEL_BENCH_SEED draws the world from another seed than 2008.
// And on the 30-club league of season_bench.cpp (generated players, a 162-game
// schedule, no affiliates) after its regular season: the full default-profile dump in
// each form with its time, rows per second of each table family, the largest tables and
// the peak memory over the game's; and the three monthly passes the day step runs on the
// first of a month, which is what monthly dumps in every form add to a month.
// And the major-league structure played through ten seasons: the full dump in each form
// with its time, rows, largest tables and peak memory over the game's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_game_root.h"
#include "bench/bench_major_world.h"
#include "data_io/sql_dump/automatic_dumps.h"
#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "data_io/sql_dump/sql_table_object.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "season/engine/schedule_generator2.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
int32_t days_to_play()
{
    const char* days = std::getenv("KWEL_BENCH_DAYS");
    return days != nullptr ? std::atoi(days) : 130;
}

// The world, built once for every benchmark of the run.
bool world_ready(std::string* error)
{
    static bool built = false;
    static std::string failure;
    if (built)
    {
        *error = failure;
        return failure.empty();
    }
    built = true;
    std::string saved;
    if (!bench_new_world::make_major_league_world("kwel_sql_dump_bench", &saved, &failure))
        return *error = failure, false;
    for (int32_t day = 0; day < days_to_play(); ++day)
        if (!db->world->simulate_day(false))
        {
            failure = "a day did not run";
            break;
        }
    *error = failure;
    return failure.empty();
}

void BM_dump_tables(benchmark::State& state)
{
    std::string error;
    if (!world_ready(&error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto format = static_cast<DUMP_FORMAT>(state.range(0));
    const std::string out = (std::filesystem::temp_directory_path() / "kwel_sql_dump_bench_out").string();
    std::filesystem::create_directories(out);
    FOLDER folder;
    folder.set_from_absolute_path(out.c_str());
    DUMP_OPTIONS options;
    options.drop_table = true;
    int64_t rows = 0;
    for (auto _ : state)
    {
        DB_DUMP_ENGINE engine(DUMP_PROFILE_STANDARD_MYSQL, format, folder, options, db);
        engine.dump();
        if (!engine.get_result().is_complete())
        {
            state.SkipWithError("the dump was not complete");
            return;
        }
    }
    // Rows per second of each table, timed one by one.
    int32_t step_count = 0;
    const DB_DUMP_ENGINE::STEP* steps = DB_DUMP_ENGINE::get_steps(&step_count);
    DB_DUMP_ENGINE engine(DUMP_PROFILE_STANDARD_MYSQL, format, folder, options, db);
    for (int32_t i = 0; i < step_count; ++i)
    {
        if (steps[i].writer == nullptr)
            continue;
        const auto start = std::chrono::steady_clock::now();
        (engine.*steps[i].writer)(steps[i].table_type);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string path = out + "/" + steps[i].table + get_dump_file_extension(format);
        int64_t lines = 0;
        if (FILE* f = std::fopen(path.c_str(), "rb"))
        {
            for (int c; (c = std::fgetc(f)) != EOF;)
                lines += c == '\n' ? 1 : 0;
            std::fclose(f);
        }
        rows += lines;
        state.counters[std::string(steps[i].table) + "_rows_per_s"] = seconds > 0 ? lines / seconds : 0;
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_dump_tables)->Arg(DUMP_FORMAT_ACCESS)->Arg(DUMP_FORMAT_MYSQL)->Arg(DUMP_FORMAT_CSV)->Unit(benchmark::kMillisecond)->Iterations(3);

// A 40-column row: 28 whole numbers, 6 doubles, 4 texts and 2 dates, set by name and
// written as an INSERT.
void BM_table_object_row(benchmark::State& state)
{
    static const char* names[40];
    static std::string storage[40];
    SQL_TABLE_OBJECT table("bench", DUMP_FORMAT_MYSQL, false);
    for (int32_t i = 0; i < 40; ++i)
    {
        storage[i] = "column_" + std::to_string(i);
        names[i] = storage[i].c_str();
        const SQL_FIELD_TYPE type = i < 28 ? SQL_FIELD_LONG : i < 34 ? SQL_FIELD_DOUBLE : i < 38 ? SQL_FIELD_TEXT
                                                                                                   : SQL_FIELD_DATE;
        table.add_field(names[i], type, type == SQL_FIELD_TEXT ? 50 : 0, i == 0, 0);
    }
    const FOLDER folder;
    DB_DUMP_ENGINE engine("bench", DUMP_FORMAT_MYSQL, folder, DUMP_OPTIONS(), nullptr);
    CALENDAR_DATE date;
    date.set_date(4, 7, 2011);
    int64_t rows = 0;
    size_t bytes = 0;
    std::string statement;
    for (auto _ : state)
    {
        table.begin_row();
        for (int32_t i = 0; i < 28; ++i)
            table.set_long(names[i], static_cast<int32_t>(rows * 31 + i));
        for (int32_t i = 28; i < 34; ++i)
            table.set_double(names[i], static_cast<double>(rows % 1000) / 7.0 + i);
        table.set_text(names[34], "Riverton");
        table.set_text(names[35], "O'Neil");
        table.set_text(names[36], "Comets");
        table.set_text(names[37], "");
        table.set_date(names[38], date);
        table.set_date(names[39], CALENDAR_DATE());
        statement.clear();
        engine.append_insert_command(table, statement);
        bytes += statement.size();
        ++rows;
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_table_object_row);

void BM_stats_export(benchmark::State& state)
{
    std::string error;
    if (!world_ready(&error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state)
        if (std::string(db->export_stats_csv().c_str()).find("COMPLETED") == std::string::npos)
            state.SkipWithError("the export failed");
    state.counters["players"] = db->players.count;
}
BENCHMARK(BM_stats_export)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_stats_import(benchmark::State& state)
{
    std::string error;
    if (!world_ready(&error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    db->export_stats_csv();
    for (auto _ : state)
        if (std::string(db->import_stats_csv().c_str()) != "Import COMPLETE!")
            state.SkipWithError("the import failed");
    state.counters["players"] = db->players.count;
}
BENCHMARK(BM_stats_import)->Unit(benchmark::kMillisecond)->Iterations(3);
// The resident memory of the process now and at its peak, in MB.
double memory_mb(const char* key)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0.0;
    char line[256];
    double kb = 0.0;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::strncmp(line, key, std::strlen(key)) == 0)
            kb = std::atof(line + std::strlen(key));
    std::fclose(status);
    return kb / 1024.0;
}

int32_t open_games(const DATABASE& database)
{
    int32_t open = 0;
    const PTRARRAY& games = database.world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            game != nullptr && !game->deleted && !game->played)
            ++open;
    return open;
}

// The peak is the process's: an earlier benchmark's world must not count, so the
// high-water mark starts again from the game as it is now.
void reset_peak_memory()
{
    if (FILE* refs = std::fopen("/proc/self/clear_refs", "w"))
    {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// The 30-club league of season_bench.cpp, its regular season played.
std::unique_ptr<DATABASE> make_played_30_club_league()
{
    bench_game_root("kwel_sql_dump_bench");
    auto database = std::make_unique<DATABASE>("dump30.lg");
    db = database.get();
    seed_random_generator(2005);
    gm_world::WORLD_SHAPE shape;
    shape.organizations = 30;
    shape.affiliates = 0;
    shape.free_agents = 150;
    gm_world::build(database.get(), shape);
    LEAGUE* league = database->get_league(1);
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t); team != nullptr)
            team->sub_league_id = t <= 16 ? 0 : 1;
    gm_world::add_one_division_per_sub_league(database.get(), league);
    database->world->auto_save = 0;
    database->create_folder_tree();
    database->game_loaded = 1;
    SCHEDULE_GENERATOR2 generator(1, 162, league->start_date, 3, true, false, 0);
    generator.generate_schedule();
    for (int32_t day = 0; day < 400 && open_games(*database) > 0; ++day)
        database->world->simulate_day(false);
    return database;
}

// The family of a table, for the rows-per-second counters.
const char* family_of(const std::string& table)
{
    if (table.rfind("players_", 0) == 0 && table != "players_batting" && table != "players_pitching" &&
        table != "players_fielding" && table != "players_roster_status" && table.rfind("players_contract", 0) != 0 &&
        table != "players_value")
        return "player_records";
    if (table.rfind("players", 0) == 0)
        return "players";
    if (table.rfind("team_history", 0) == 0)
        return "team_history";
    if (table.rfind("team", 0) == 0)
        return "teams";
    if (table.rfind("human_manager", 0) == 0)
        return "managers";
    if (table.rfind("games", 0) == 0 || table == "coaches")
        return "coaches_games";
    return "league_world";
}

void BM_dump_after_a_season(benchmark::State& state)
{
    DATABASE* major = db;
    const double before_game = memory_mb("VmRSS:");
    auto database = make_played_30_club_league();
    const auto format = static_cast<DUMP_FORMAT>(state.range(0));
    const std::string out = (std::filesystem::temp_directory_path() / "kwel_sql_dump_bench_30").string();
    std::filesystem::create_directories(out);
    FOLDER folder;
    folder.set_from_absolute_path(out.c_str());
    DUMP_OPTIONS options;
    options.drop_table = true;
    reset_peak_memory();
    const double game_mb = memory_mb("VmRSS:");
    double seconds = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        DB_DUMP_ENGINE engine(DUMP_PROFILE_STANDARD_MYSQL, format, folder, options, db);
        engine.dump();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!engine.get_result().is_complete())
            state.SkipWithError("the dump was not complete");
    }
    state.counters["dump_s"] = seconds;
    state.counters["game_MB"] = game_mb - before_game;
    state.counters["peak_over_game_MB"] = memory_mb("VmHWM:") - game_mb;
    // Each table once more on its own, for its rate.
    int32_t step_count = 0;
    const DB_DUMP_ENGINE::STEP* steps = DB_DUMP_ENGINE::get_steps(&step_count);
    DB_DUMP_ENGINE engine(DUMP_PROFILE_STANDARD_MYSQL, format, folder, options, db);
    std::map<std::string, std::pair<double, int64_t>> families;
    std::vector<std::pair<int64_t, std::string>> largest;
    int64_t rows = 0;
    for (int32_t i = 0; i < step_count; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        (engine.*steps[i].writer)(steps[i].table_type);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        int64_t lines = 0;
        if (FILE* f = std::fopen((out + "/" + steps[i].table + get_dump_file_extension(format)).c_str(), "rb"))
        {
            for (int c; (c = std::fgetc(f)) != EOF;)
                lines += c == '\n' ? 1 : 0;
            std::fclose(f);
        }
        rows += lines;
        auto& family = families[family_of(steps[i].table)];
        family.first += took;
        family.second += lines;
        largest.emplace_back(lines, steps[i].table);
    }
    for (const auto& [name, family] : families)
        state.counters[name + "_rows_per_s"] = family.first > 0 ? family.second / family.first : 0;
    std::sort(largest.rbegin(), largest.rend());
    for (size_t i = 0; i < 3 && i < largest.size(); ++i)
        state.counters["largest_" + std::to_string(i + 1) + "_" + largest[i].second] = static_cast<double>(largest[i].first);
    state.counters["rows"] = static_cast<double>(rows);

    // The first of a month with monthly dumps in all three forms.
    if (format == DUMP_FORMAT_MYSQL)
    {
        db->world->monthly_dump_csv = db->world->monthly_dump_access = db->world->monthly_dump_mysql = 1;
        const auto start = std::chrono::steady_clock::now();
        run_automatic_dumps(db, 0, 9, 2005, options);
        state.counters["monthly_passes_s"] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    db = major;
    database.reset();
}
BENCHMARK(BM_dump_after_a_season)->Arg(DUMP_FORMAT_ACCESS)->Arg(DUMP_FORMAT_MYSQL)->Arg(DUMP_FORMAT_CSV)->Unit(benchmark::kSecond)->Iterations(1);
// The major-league structure made as a new game makes it, played year after year
// through the day step (off-seasons, drafts and 1 January included) until the top
// league's tenth regular season is over: ten seasons of histories and records, as a
// user's game holds them after ten years. Built once for the three forms.
DATABASE* ten_season_world(std::string* error, int32_t* games_played)
{
    static bool built = false;
    static std::string failure;
    static int32_t played = 0;
    static std::unique_ptr<DATABASE> kept;
    if (!built)
    {
        built = true;
        DATABASE* before = db;
        db = nullptr;
        std::string saved;
        if (!bench_new_world::make_major_league_world("kwel_sql_dump_bench_10", &saved, &failure))
        {
            db = before;
            *error = failure;
            return nullptr;
        }
        const int16_t last_year = static_cast<int16_t>(db->world->date.get_year() + 9);
        const LEAGUE* top = nullptr;
        top = bench_new_world::first_top_league();
        if (top == nullptr)
        {
            failure = "no top league";
            db = before;
            *error = failure;
            return nullptr;
        }
        constexpr uint8_t STATE_PLAYOFFS = 3;
        for (int32_t day = 0; day < 400 * 10; ++day)
        {
            if (db->world->date.get_year() >= last_year && top->league_state >= STATE_PLAYOFFS)
                break;
            const int32_t open = open_games(*db);
            if (!db->world->simulate_day(false))
            {
                failure = "a day did not run";
                break;
            }
            const int32_t now = open_games(*db);
            played += open > now ? open - now : 0;
        }
        kept.reset(db);
        db = before;
    }
    *error = failure;
    *games_played = played;
    return failure.empty() ? kept.get() : nullptr;
}

void BM_dump_after_ten_seasons(benchmark::State& state)
{
    std::string error;
    int32_t games_played = 0;
    DATABASE* major = db;
    DATABASE* world = ten_season_world(&error, &games_played);
    if (world == nullptr)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    db = world;
    state.counters["games_played"] = games_played;
    state.counters["year"] = db->world->date.get_year();
    const auto format = static_cast<DUMP_FORMAT>(state.range(0));
    const std::string out = (std::filesystem::temp_directory_path() / "kwel_sql_dump_bench_10_out").string();
    std::filesystem::create_directories(out);
    FOLDER folder;
    folder.set_from_absolute_path(out.c_str());
    DUMP_OPTIONS options;
    options.drop_table = true;
    reset_peak_memory();
    const double game_mb = memory_mb("VmRSS:");
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        DB_DUMP_ENGINE engine(DUMP_PROFILE_STANDARD_MYSQL, format, folder, options, db);
        engine.dump();
        state.counters["dump_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!engine.get_result().is_complete())
            state.SkipWithError("the dump was not complete");
    }
    state.counters["peak_over_game_MB"] = memory_mb("VmHWM:") - game_mb;
    int64_t rows = 0;
    int32_t step_count = 0;
    const DB_DUMP_ENGINE::STEP* steps = DB_DUMP_ENGINE::get_steps(&step_count);
    std::vector<std::pair<int64_t, std::string>> largest;
    for (int32_t i = 0; i < step_count; ++i)
    {
        int64_t lines = 0;
        if (FILE* f = std::fopen((out + "/" + steps[i].table + get_dump_file_extension(format)).c_str(), "rb"))
        {
            for (int c; (c = std::fgetc(f)) != EOF;)
                lines += c == '\n' ? 1 : 0;
            std::fclose(f);
        }
        rows += lines;
        largest.emplace_back(lines, steps[i].table);
    }
    std::sort(largest.rbegin(), largest.rend());
    for (size_t i = 0; i < 3 && i < largest.size(); ++i)
        state.counters["largest_" + std::to_string(i + 1) + "_" + largest[i].second] = static_cast<double>(largest[i].first);
    state.counters["rows"] = static_cast<double>(rows);
    db = major;
}
BENCHMARK(BM_dump_after_ten_seasons)->Arg(DUMP_FORMAT_ACCESS)->Arg(DUMP_FORMAT_MYSQL)->Arg(DUMP_FORMAT_CSV)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
