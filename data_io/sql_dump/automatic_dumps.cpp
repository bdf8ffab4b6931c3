/*
 * Runs the dumps that the world's flags ask for at a month's or year's end and ties them to the
 * day step. Once installed, the hook fetches fresh options from the stored source and calls
 * run_automatic_dumps on the open game. That call goes through the table of passes, gives each
 * enabled one its own engine, and sends every engine into the same dated folder. Failures end up
 * as lines in the returned report and in the application's log hook, so the caller needs no return
 * code.
 */
#include "data_io/sql_dump/automatic_dumps.h"

#include <cstdio>

#include "data_io/sql_dump/db_dump_engine.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "season/engine/world_day_step.h"

namespace automatic_dumps_impl
{
// Pointers to members let one loop read either the monthly or the yearly flag of a format, so a
// new format needs only a new row in the table below.
struct PASS
{
    uint8_t WORLD::*monthly;
    uint8_t WORLD::*yearly;
    const char* monthly_profile;
    const char* yearly_profile;
    DUMP_FORMAT format;
    const char* form; // for the report line
};
constexpr PASS PASSES[] = {
    {&WORLD::monthly_dump_csv, &WORLD::yearly_dump_csv, "db_monthly_dump_csv", "db_yearly_dump_csv",
     DUMP_FORMAT_CSV, "CSV"},
    {&WORLD::monthly_dump_access, &WORLD::yearly_dump_access, "db_monthly_dump_access",
     "db_yearly_dump_access", DUMP_FORMAT_ACCESS, "Access"},
    {&WORLD::monthly_dump_mysql, &WORLD::yearly_dump_mysql, "db_monthly_dump_mysql", "db_yearly_dump_mysql",
     DUMP_FORMAT_MYSQL, "MySQL"},
};

// Null means not installed; run_for_open_game then returns without dumping.
AUTOMATIC_DUMP_OPTIONS_SOURCE options_source = nullptr;

void tell(AUTOMATIC_DUMP_REPORT& report, const std::string& line)
{
    report.lines.push_back(line);
    app_hooks().log_repeated_error(line.c_str());
}

void run_for_open_game(bool yearly, int32_t month, int32_t year)
{
    if (options_source == nullptr)
        return;
    DUMP_OPTIONS options = options_source();
    run_automatic_dumps(db, yearly ? 1 : 0, static_cast<uint8_t>(month), static_cast<int16_t>(year), options);
}
} // namespace automatic_dumps_impl

std::string get_automatic_dump_folder_name(bool yearly, int32_t month, int32_t year)
{
    // Large enough for any int32_t: the longest case, a monthly name with two 11-character
    // numbers, takes 28 characters and the terminator.
    char name[40];
    if (yearly)
        std::snprintf(name, sizeof name, "dump_%d_yearly", static_cast<int>(year));
    else
        std::snprintf(name, sizeof name, "dump_%d_%02d", static_cast<int>(year), static_cast<int>(month));
    return name;
}

AUTOMATIC_DUMP_REPORT run_automatic_dumps(DATABASE* database, int32_t kind, uint8_t month, int16_t year,
                                          const DUMP_OPTIONS& given)
{
    using namespace automatic_dumps_impl;
    AUTOMATIC_DUMP_REPORT report;
    if (database == nullptr || database->world == nullptr || (kind != 0 && kind != 1))
        return report;
    const bool yearly = kind == 1;
    const WORLD& world = *database->world;
    DUMP_OPTIONS options = given;
    // Makes the engine keep its problems in the result, with no message box or log line of its
    // own, so that the single line built below is the only one told for a pass.
    options.automatic = true;
    // The name is made of numbers alone, and the folder is entered step by step from
    // the game's own folder: nothing outside the game can be reached.
    const std::string name = get_automatic_dump_folder_name(yearly, month, year);
    FOLDER folder;
    bool folder_made = false;
    for (const PASS& pass : PASSES)
    {
        if (world.*(yearly ? pass.yearly : pass.monthly) == 0)
            continue;
        // Made on the first enabled pass, so a game with all flags off gets no empty folder.
        if (!folder_made)
        {
            // One folder for every pass of the call; when it cannot be made no pass runs.
            if (database->game_folder == nullptr)
                return report;
            folder = *database->game_folder;
            if (!folder.enter("dump", true) || !folder.enter(name.c_str(), true))
            {
                report.folder_failed = true;
                tell(report, "run_automatic_dumps - could not make the folder 'dump/" + name +
                                 "' in the game's folder: no automatic dump was written");
                return report;
            }
            folder_made = true;
        }
        DB_DUMP_ENGINE engine(yearly ? pass.yearly_profile : pass.monthly_profile, pass.format, folder,
                              options, database);
        // Zero means that the run never began, for example because the world has no league, so the
        // pass isn't counted.
        if (engine.dump() == 0)
            continue;
        ++report.passes;
        const DUMP_RESULT& result = engine.get_result();
        if (result.is_complete())
        {
            ++report.passes_complete;
            continue;
        }
        // One line for the pass, whatever number of its tables went wrong.
        std::string line = std::string("run_automatic_dumps - the ") + (yearly ? "yearly " : "monthly ") +
                           pass.form + " dump into 'dump/" + name + "' wrote " +
                           std::to_string(result.tables_written) + " of " + std::to_string(result.steps) +
                           " tables";
        if (result.stopped)
            line += ", stopped by ESC";
        // Just the first problem is quoted, which keeps the line short even if many tables failed.
        if (!result.problems.empty())
            line += ": " + result.problems.front();
        tell(report, line);
    }
    return report;
}

void install_automatic_dumps(AUTOMATIC_DUMP_OPTIONS_SOURCE source)
{
    // Set before the hook goes in, so the hook finds its source from the first day it runs.
    automatic_dumps_impl::options_source = source;
    install_automatic_dump_hook(source != nullptr ? automatic_dumps_impl::run_for_open_game : nullptr);
}
