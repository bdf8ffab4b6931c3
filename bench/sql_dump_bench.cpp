// The SQL dump and the CSV exchange files on the major-league structure (17 preset
// leagues, 214 clubs, its 30-club top league among them), made as a new game makes it
// and played for KWEL_BENCH_DAYS days (default 130: through spring training and some
// eight weeks of the regular season):
// - the dump's league, structure and world tables in each form, with rows per second
//   for each table;
// - the table object alone, filling and writing a 40-column row;
// - the statistics export of every player and the import of its three files.
// KWEL_BENCH_SEED draws the world from another seed than 2008.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_major_world.h"
#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "data_io/sql_dump/sql_table_object.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "tests/data_io/creation/new_world_runner.h"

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
} // namespace
