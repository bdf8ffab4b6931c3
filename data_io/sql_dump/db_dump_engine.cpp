/*
 * Writes the game's data as text files, one per table, in CSV, Access SQL or MySQL form. The
 * constructor fixes the quoting and reads the settings profile; dump() then walks the step table
 * and calls the writer of each step that the profile switches on. Table output goes through
 * begin_table, write_row and end_table in that order, and these share one open file, its name and
 * a failure flag. Problems gather in the result, which get_dump_result_message turns into text for
 * the user after a manual run.
 */
#include "data_io/sql_dump/db_dump_engine.h"

#include <iterator>

#include "data_io/sql_dump/dump_columns.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "data_io/sql_dump/sql_table_object.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_poll.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "util/file_operations.h"

namespace
{
using ENGINE = DB_DUMP_ENGINE;

// The run's steps in their order, one per table; a writer that serves several tables
// takes the table type.
constexpr ENGINE::STEP STEPS[] = {
    {3, ": Leagues 1", &ENGINE::dump_leagues, 0, "leagues"},
    {4, ": League Events", &ENGINE::dump_league_events, 0, "league_events"},
    {5, ": League History", &ENGINE::dump_league_history, 0, "league_history"},
    {6, ": League History All-Star", &ENGINE::dump_league_history_all_star, 0, "league_history_all_star"},
    {7, ": League History Batting Stats", &ENGINE::dump_league_history_batting_stats, 0,
     "league_history_batting_stats"},
    {8, ": League History Pitching Stats", &ENGINE::dump_league_history_pitching_stats, 0,
     "league_history_pitching_stats"},
    {9, ": League History Fielding Stats", &ENGINE::dump_league_history_fielding_stats, 0,
     "league_history_fielding_stats"},
    {10, ": League Playoff Fixtures", &ENGINE::dump_league_playoff_fixtures, 0, "league_playoff_fixtures"},
    {11, ": League Playoffs", &ENGINE::dump_league_playoffs, 0, "league_playoffs"},
    {12, ": Sub Leagues", &ENGINE::dump_sub_leagues, 0, "sub_leagues"},
    {13, ": Divisions", &ENGINE::dump_divisions, 0, "divisions"},
    {14, ": Team  Relations", &ENGINE::dump_team_relations, 0, "team_relations"},
    {15, ": Games 1", &ENGINE::dump_games, 0, "games"},
    {16, ": Games 2", &ENGINE::dump_games, 1, "games_score"},
    {17, ": Human Managers 1", &ENGINE::dump_human_managers, 0, "human_managers"},
    {18, ": Human Managers 2", &ENGINE::dump_human_managers, 1, "human_manager_history"},
    {19, ": Human Managers 3", &ENGINE::dump_human_managers, 2, "human_manager_history_batting_stats"},
    {20, ": Human Managers 4", &ENGINE::dump_human_managers, 3, "human_manager_history_pitching_stats"},
    {21, ": Human Managers 5", &ENGINE::dump_human_managers, 4, "human_manager_history_fielding_stats_stats"},
    {22, ": Human Managers 6", &ENGINE::dump_human_managers, 5, "human_manager_history_record"},
    {23, ": Human Managers 7", &ENGINE::dump_human_managers, 6, "human_manager_history_financials"},
    {24, ": Coaches", &ENGINE::dump_coaches, 0, "coaches"},
    {25, ": Parks", &ENGINE::dump_parks, 0, "parks"},
    {26, ": Nations", &ENGINE::dump_nations, 0, "nations"},
    {27, ": Cities", &ENGINE::dump_cities, 0, "cities"},
    {28, ": Players 1", &ENGINE::dump_players, 0, "players"},
    {29, ": Players 2", &ENGINE::dump_players, 1, "players_batting"},
    {30, ": Players 3", &ENGINE::dump_players, 2, "players_pitching"},
    {31, ": Players 4", &ENGINE::dump_players, 3, "players_fielding"},
    {32, ": Players 5", &ENGINE::dump_players, 4, "players_roster_status"},
    {33, ": Players 6", &ENGINE::dump_players, 5, "players_contract"},
    {34, ": Players 7", &ENGINE::dump_players, 6, "players_contract_extension"},
    {35, ": Players 8", &ENGINE::dump_players, 7, "players_value"},
    {36, ": Players Career Batting", &ENGINE::dump_players_career_batting_stats, 0, "players_career_batting_stats"},
    {37, ": Players Game Batting", &ENGINE::dump_players_game_batting, 0, "players_game_batting"},
    {38, ": Players Individual Batting", &ENGINE::dump_players_individual_batting_stats, 0,
     "players_individual_batting_stats"},
    {39, ": Players At Bat Batting", &ENGINE::dump_players_at_bat_batting_stats, 0, "players_at_bat_batting_stats"},
    {40, ": Players Career Pitching", &ENGINE::dump_players_career_pitching_stats, 0, "players_career_pitching_stats"},
    {41, ": Players Game Pitching", &ENGINE::dump_players_game_pitching_stats, 0, "players_game_pitching_stats"},
    {42, ": Players Career Fielding", &ENGINE::dump_players_career_fielding_stats, 0, "players_career_fielding_stats"},
    {43, ": Players Awards", &ENGINE::dump_players_awards, 0, "players_awards"},
    {44, ": Players Streak", &ENGINE::dump_players_streak, 0, "players_streak"},
    {45, ": Players League Leader", &ENGINE::dump_players_league_leader, 0, "players_league_leader"},
    {46, ": Teams 1", &ENGINE::dump_teams, 0, "teams"},
    {47, ": Teams 2", &ENGINE::dump_teams, 1, "team_batting_stats"},
    {48, ": Teams 3", &ENGINE::dump_teams, 2, "team_pitching_stats"},
    {49, ": Teams 4", &ENGINE::dump_teams, 3, "team_bullpen_pitching_stats"},
    {50, ": Teams 5", &ENGINE::dump_teams, 4, "team_starting_pitching_stats"},
    {51, ": Teams 6", &ENGINE::dump_teams, 5, "team_fielding_stats_stats"},
    {52, ": Teams 7", &ENGINE::dump_teams, 6, "team_record"},
    {53, ": Teams 8", &ENGINE::dump_teams, 7, "team_financials"},
    {54, ": Teams 9", &ENGINE::dump_teams, 8, "team_last_financials"},
    {55, ": Teams 10", &ENGINE::dump_teams, 9, "team_affiliations"},
    {56, ": Teams 11", &ENGINE::dump_teams, 10, "team_roster"},
    {57, ": Teams 12", &ENGINE::dump_teams, 11, "team_roster_staff"},
    {58, ": Teams history 1", &ENGINE::dump_team_history, 0, "team_history"},
    {59, ": Teams history 2", &ENGINE::dump_team_history, 1, "team_history_batting_stats"},
    {60, ": Teams history 3", &ENGINE::dump_team_history, 2, "team_history_pitching_stats"},
    {61, ": Teams history 4", &ENGINE::dump_team_history, 3, "team_history_fielding_stats_stats"},
    {62, ": Teams history 5", &ENGINE::dump_team_history, 4, "team_history_record"},
    {63, ": Teams history 6", &ENGINE::dump_team_history, 5, "team_history_financials"},
};

// Gives the column type in the words of the target database. For text fields the returned pointer
// points into scratch, so it holds only until scratch changes: size 50 gives VARCHAR(50) for MySQL
// and TEXT(50) for Access. Null comes back for a type the switch doesn't know.
const char* type_word(DUMP_FORMAT format, const SQL_TABLE_FIELD& field, std::string& scratch)
{
    const bool access = format == DUMP_FORMAT_ACCESS;
    switch (field.type)
    {
    case SQL_FIELD_BIT: return access ? "BIT" : "TINYINT";
    case SQL_FIELD_TEXT:
        scratch = (access ? "TEXT(" : "VARCHAR(") + std::to_string(field.size) + ")";
        return scratch.c_str();
    case SQL_FIELD_LONG: return access ? "LONG" : "INT";
    // An Access BYTE reaches 255 while a signed MySQL TINYINT ends at 127, so the MySQL side needs
    // the wider SMALLINT.
    case SQL_FIELD_BYTE: return access ? "BYTE" : "SMALLINT";
    case SQL_FIELD_SHORT: return access ? "SHORT" : "SMALLINT";
    case SQL_FIELD_DOUBLE: return "DOUBLE";
    case SQL_FIELD_DATE: return access ? "DATETIME" : "DATE";
    }
    return nullptr;
}
} // namespace

// The format is part of the extension, so an Access and a MySQL dump of the same table can lie in
// one folder: leagues.access.sql beside leagues.mysql.sql. The automatic passes depend on this, as
// they share a folder.
const char* get_dump_file_extension(DUMP_FORMAT format)
{
    switch (format)
    {
    case DUMP_FORMAT_ACCESS: return ".access.sql";
    case DUMP_FORMAT_MYSQL: return ".mysql.sql";
    case DUMP_FORMAT_CSV: return ".csv";
    }
    return ".csv";
}

const DB_DUMP_ENGINE::STEP* DB_DUMP_ENGINE::get_steps(int32_t* count)
{
    if (count != nullptr)
        *count = static_cast<int32_t>(std::size(STEPS));
    return STEPS;
}

// Prepares the run but writes no table. Without a database, a settings folder or a profile name it
// returns early with profile_ready still false, and dump() later refuses to run.
DB_DUMP_ENGINE::DB_DUMP_ENGINE(const char* profile_name, DUMP_FORMAT format, const FOLDER& folder,
                               const DUMP_OPTIONS& options, DATABASE* database)
    : database(database), folder(folder), format(format), options(options)
{
    // Access puts names in square brackets and MySQL in backticks. For other formats both strings
    // are empty, so names stay bare.
    open_quote = format == DUMP_FORMAT_ACCESS ? "[" : format == DUMP_FORMAT_MYSQL ? "`" : "";
    close_quote = format == DUMP_FORMAT_ACCESS ? "]" : format == DUMP_FORMAT_MYSQL ? "`" : "";
    if (database == nullptr || database->settings_folder == nullptr || profile_name == nullptr ||
        *profile_name == '\0')
        return;
    const std::string profile_file = std::string(profile_name) + ".cfg";
    const FOLDER& settings = *database->settings_folder;
    // Set before the file is tried, so that a profile that could not be written still lets dump()
    // start and report that particular problem instead of the general one about loading.
    profile_ready = true;
    // The defaults are written only when the file is missing; an existing profile keeps the user's
    // choices.
    if (!does_file_exist(profile_file.c_str(), settings) && write_default_dump_profile(settings, profile_name) == 0)
    {
        // The profile stays empty: the dump then writes no table.
        const std::string problem =
            "DB_DUMP_ENGINE::DB_DUMP_ENGINE - could not write the settings profile '" + profile_file + "'";
        // Kept aside because dump() starts with an empty result; it copies this text in once the
        // run has begun.
        if (options.automatic)
            profile_problem = problem;
        else
            error_msgbox(problem.c_str());
        profile.set_file(settings, profile_file.c_str());
        return;
    }
    profile.set_file(settings, profile_file.c_str());
    profile.load();
    replace_accents = profile.get_value(DUMP_ITEM_REPLACE_ACCENTS) != 0;
}

// Covers an engine that goes away with a file still open. A normal run has nothing left here,
// since dump() ends with close_file.
DB_DUMP_ENGINE::~DB_DUMP_ENGINE()
{
    if (output != nullptr)
        close_text_file(output);
}

void DB_DUMP_ENGINE::start_running()
{
    running = true;
    // The returned key is thrown away: the call uses up a key pressed before the run, so that an
    // old ESC doesn't cancel it at once.
    get_last_key();
}

// Despite the name, true means carry on and false means cancelled or not running. After an ESC the
// running flag stays down, so later calls return false without polling again.
bool DB_DUMP_ENGINE::check_cancel()
{
    if (!running)
        return false;
    // Must come before the key is looked at: the run keeps the main loop busy, and without the
    // poll a new key press would not be noticed.
    platform_poll();
    if (peek_last_key() == PC_KEY_ESCAPE)
    {
        running = false;
        get_last_key();
    }
    return running;
}

// Returns 1 once the run has begun, even if tables failed or the user stopped it, and 0 if it
// never began. How well it went is found only in the result, which each call starts afresh.
int32_t DB_DUMP_ENGINE::dump()
{
    result = DUMP_RESULT();
    if (database == nullptr || database->game_loaded == 0 || database->world == nullptr)
        return 0;
    bool any_league = false;
    // The list may hold null slots, so its count alone doesn't prove that a league exists.
    for (int32_t i = 0; i < database->world->leagues.count; ++i)
        any_league = any_league || database->world->leagues.items[i] != nullptr;
    if (!any_league)
        return 0;
    if (!profile_ready)
    {
        if (options.automatic)
            result.problems.emplace_back("DB_DUMP_ENGINE::dump - Could not load settings profile");
        else
            error_msgbox("DB_DUMP_ENGINE::dump - Could not load settings profile");
        return 0;
    }
    // Problems go into the result, one line per table; nothing holds the run up.
    APP_BATCH_SCOPE batch;
    // From here on the result describes a real run; get_dump_result_message uses this flag to
    // choose between a summary and a plain refusal.
    result.ran = true;
    if (!profile_problem.empty())
        result.problems.push_back(profile_problem);
    start_running();
    int32_t steps = 0;
    // Counted ahead with the same test as the loop below, so the bar's length and the "out of"
    // number agree with the steps really taken. A change to one condition must be made to the
    // other as well.
    for (const STEP& step : STEPS)
        if (step.writer != nullptr && profile.get_value(step.switch_id) != 0)
            ++steps;
    result.steps = steps;
    app_hooks().show_progress_bar(translate("Please wait... (Hit ESC to cancel)"),
                                  translate("Generating Database Dump..."), steps, false);
    int32_t done = 0;
    for (const STEP& step : STEPS)
    {
        if (step.writer == nullptr || profile.get_value(step.switch_id) == 0)
            continue;
        // The loop goes on after a cancel in order to count what was missed. With 10 steps and an
        // ESC seen before the fifth, 4 tables were handled and tables_not_reached ends at 6, which
        // together make up steps.
        if (!running || !check_cancel())
        {
            result.stopped = true;
            ++result.tables_not_reached;
            continue;
        }
        app_hooks().step_progress_bar();
        ++done;
        const std::string message = "Step " + std::to_string(done) + " out of " + std::to_string(steps) + step.label;
        app_hooks().set_progress_bar_message(message.c_str());
        // The table type tells a shared writer which of its tables to write; dump_games, for
        // instance, gets 0 for games and 1 for games_score.
        if ((this->*step.writer)(step.table_type))
            ++result.tables_written;
        else
            ++result.tables_failed;
    }
    app_hooks().close_progress_bar();
    // Does nothing if the last table was ended properly; otherwise it closes the leftover file and
    // records a failed write.
    close_file();
    return 1;
}

// Each problem goes into the result. Only a manual run also logs it here, because the caller of an
// automatic run tells one line for the whole pass.
void DB_DUMP_ENGINE::note_problem(const std::string& text)
{
    result.problems.push_back(text);
    if (!options.automatic)
        app_hooks().log_repeated_error(text.c_str());
}

// Ends any file still open before starting the next, as the engine holds one at a time. On failure
// it notes the problem, clears the name and returns false, and later write_text calls are dropped
// because output is null.
bool DB_DUMP_ENGINE::open_file(const char* table_name)
{
    close_file();
    file_name = std::string(table_name ? table_name : "") + get_dump_file_extension(format);
    file_failed = false;
    output = folder.open_text_file(file_name.c_str(), 1);
    if (output == nullptr)
    {
        note_problem("Problem during database dump: Could not open file '" + file_name +
                     "'. Maybe it's write-protected or in use?");
        file_name.clear();
        return false;
    }
    return true;
}

// True means that the file is whole, or that none was open, so an extra call does no harm. This is
// where failed writes come to light, since write_text returns nothing.
bool DB_DUMP_ENGINE::close_file()
{
    if (output == nullptr)
        return true;
    // The close stands first on purpose: with the operands swapped, an earlier write failure would
    // skip it and leave the file open while it is being deleted.
    const bool closed = close_text_file(output) && !file_failed;
    if (!closed)
    {
        // A file cut short must not pass for a table: it goes, and the failure is told
        // once for it.
        folder.delete_file(file_name.c_str());
        note_problem("DB_DUMP_ENGINE::close_file - could not write the file '" + file_name + "'");
    }
    file_failed = false;
    // Cleared last, because the deletion and the problem text above still need the name.
    file_name.clear();
    return closed;
}

// After the first failed write the rest of the table is skipped, and the flag stays up until
// close_file reports it or another file is opened.
void DB_DUMP_ENGINE::write_text(const std::string& text)
{
    if (output == nullptr || file_failed)
        return;
    if (!output->write_text(text.c_str()))
        file_failed = true;
}

std::string DB_DUMP_ENGINE::make_drop_table(const SQL_TABLE_OBJECT& table) const
{
    if (format == DUMP_FORMAT_CSV)
        return std::string();
    // MariaDB refuses to drop a table that is not there, and its client stops at that
    // first error, so the MySQL form asks IF EXISTS.
    return std::string(format == DUMP_FORMAT_MYSQL ? "DROP TABLE IF EXISTS " : "DROP TABLE ") + open_quote +
           table.get_name() + close_quote + ";\n";
}

// For CSV this is the heading line of field names, and for SQL a CREATE TABLE statement on one
// line. The table must have its fields already, because the text is built from them alone.
std::string DB_DUMP_ENGINE::make_create_structure(const SQL_TABLE_OBJECT& table) const
{
    std::string text;
    if (format == DUMP_FORMAT_CSV)
    {
        for (int32_t i = 0; i < table.get_field_count(); ++i)
        {
            if (i > 0)
                text += options.delimiter;
            text += table.get_field(i).name;
        }
        text += '\n';
        return text;
    }
    text = std::string("CREATE TABLE ") + open_quote + table.get_name() + close_quote + " (";
    // Declared outside the loop because type_word may return a pointer into it; each word is
    // appended before the next call overwrites it.
    std::string scratch;
    std::string key_names;
    std::string key_columns;
    for (int32_t i = 0; i < table.get_field_count(); ++i)
    {
        const SQL_TABLE_FIELD& field = table.get_field(i);
        if (i > 0)
            text += ", ";
        text += open_quote + field.name + close_quote + " ";
        if (const char* word = type_word(format, field, scratch))
            text += word;
        else
            error_msgbox("DB_DUMP_ENGINE::write_create_structure - unknown field type");
        // Key fields are gathered in field order, so a key may span several columns. Keys a and b
        // give the name a_b and, for MySQL, the column list `a`, `b`.
        if (field.key != 0)
        {
            key_names += (key_names.empty() ? "" : "_") + field.name;
            key_columns += (key_columns.empty() ? "" : ", ") + (open_quote + field.name + close_quote);
        }
    }
    if (!key_columns.empty())
    {
        text += ",";
        // Access gets a named constraint and MySQL an unnamed key. With keys a and b the Access
        // text ends in CONSTRAINT [a_b] PRIMARY KEY ([a], [b]).
        if (format == DUMP_FORMAT_ACCESS)
            text += std::string(" CONSTRAINT ") + open_quote + key_names + close_quote;
        text += " PRIMARY KEY (" + key_columns + ")";
    }
    text += ");\n";
    return text;
}

// Returns one row as a new string; the row-by-row path calls append_insert_command directly to
// reuse its buffer.
std::string DB_DUMP_ENGINE::make_insert_command(const SQL_TABLE_OBJECT& table) const
{
    std::string text;
    append_insert_command(table, text);
    return text;
}

// Adds one row to the end of text without clearing it first. Values are copied as they stand, so
// any quotes or escapes a text value needs must already be part of field.value.
void DB_DUMP_ENGINE::append_insert_command(const SQL_TABLE_OBJECT& table, std::string& text) const
{
    const int32_t count = table.get_field_count();
    if (format == DUMP_FORMAT_CSV)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            if (i > 0)
                text += options.delimiter;
            text += table.get_field(i).value; // NULL is an empty field
        }
        text += '\n';
        return;
    }
    text += "insert into ";
    text += open_quote;
    text += table.get_name();
    text += close_quote;
    // Without the names the database matches values to columns by position, so the fields must be
    // in the same order as in the created table. With them, a row of fields a and b reads: insert
    // into [t] ([a], [b]) VALUES (1, NULL);
    if (options.include_field_names)
    {
        text += " (";
        for (int32_t i = 0; i < count; ++i)
        {
            if (i > 0)
                text += ", ";
            text += open_quote;
            text += table.get_field(i).name;
            text += close_quote;
        }
        text += ")";
    }
    text += " VALUES (";
    for (int32_t i = 0; i < count; ++i)
    {
        if (i > 0)
            text += ", ";
        const SQL_TABLE_FIELD& field = table.get_field(i);
        // Written as a bare word without quotes, which SQL reads as a missing value and not as
        // text.
        if (field.null)
            text += "NULL";
        else
            text += field.value;
    }
    text += ");\n";
}

// Like the two writers after it, it reports a null table and leaves the file untouched.
void DB_DUMP_ENGINE::write_drop_table(const SQL_TABLE_OBJECT* table)
{
    if (table == nullptr)
    {
        error_msgbox("DB_DUMP_ENGINE::write_drop_table - empty table object");
        return;
    }
    write_text(make_drop_table(*table));
}

void DB_DUMP_ENGINE::write_create_structure(const SQL_TABLE_OBJECT* table)
{
    if (table == nullptr)
    {
        error_msgbox("DB_DUMP_ENGINE::write_create_structure - empty table object");
        return;
    }
    write_text(make_create_structure(*table));
}

void DB_DUMP_ENGINE::write_insert_command(const SQL_TABLE_OBJECT* table)
{
    if (table == nullptr)
    {
        error_msgbox("DB_DUMP_ENGINE::write_insert_command - empty table object");
        return;
    }
    // The buffer is a member, so the room it gained for earlier rows is used again and a long
    // table needs few allocations.
    statement.clear();
    append_insert_command(*table, statement);
    write_text(statement);
}

// Opens the table's file and writes what comes before the rows. When it returns false there is no
// file, and rows written afterwards would be lost without a message.
bool DB_DUMP_ENGINE::begin_table(SQL_TABLE_OBJECT& table)
{
    if (!open_file(table.get_name().c_str()))
        return false;
    // The fields have to be added before the structure is written, which lists them. A table with
    // no registered columns gets none here.
    if (const DUMP_TABLE_COLUMNS* columns = find_dump_table_columns(table.get_name().c_str()))
        table.add_fields(columns->columns, columns->count);
    if (options.drop_table && format != DUMP_FORMAT_CSV)
        write_drop_table(&table);
    // For CSV this option decides whether the file has a heading line; switched off, the file
    // starts with the first row.
    if (options.create_structure)
        write_create_structure(&table);
    return true;
}

void DB_DUMP_ENGINE::write_row(const SQL_TABLE_OBJECT& table) { write_insert_command(&table); }

// The table's outcome is known only now: false means that a write or the close failed and the file
// was deleted.
bool DB_DUMP_ENGINE::end_table() { return close_file(); }

// Dumps into the import/export folder with the standard profile for the format. A refusal comes
// back as a result whose ran flag was never set, with a reason only in the password case.
DUMP_RESULT run_manual_dump(DUMP_FORMAT format, DATABASE* database, const DUMP_OPTIONS& options,
                            bool commissioner_verified)
{
    DUMP_RESULT refused;
    if (database == nullptr || database->world == nullptr || database->import_export_folder == nullptr)
        return refused;
    const WORLD& world = *database->world;
    // Refused only when all three hold: a password is set, the world is still locked and the
    // caller has not verified the commissioner. A world without a password passes straight
    // through.
    if (world.password.length() > 0 && world.unlocked == 0 && !commissioner_verified)
    {
        refused.problems.emplace_back("run_manual_dump - the commissioner password was not given");
        return refused;
    }
    const char* profile = format == DUMP_FORMAT_ACCESS  ? DUMP_PROFILE_STANDARD_ACCESS
                          : format == DUMP_FORMAT_MYSQL ? DUMP_PROFILE_STANDARD_MYSQL
                                                        : DUMP_PROFILE_STANDARD_CSV;
    DB_DUMP_ENGINE engine(profile, format, *database->import_export_folder, options, database);
    // The return value can be ignored, because the result already shows through ran whether the
    // run began.
    engine.dump();
    DUMP_RESULT result = engine.get_result();
    // Filled in here because the engine doesn't record where it wrote; the message below needs the
    // path.
    result.folder = database->import_export_folder->get_path();
    return result;
}

// Builds the text shown after a dump. A run that never began gives its first problem, or an empty
// string if there is none, so a caller must be ready for empty text.
std::string get_dump_result_message(const DUMP_RESULT& result, DUMP_FORMAT format)
{
    if (!result.ran)
        return result.problems.empty() ? std::string() : result.problems.front();
    const char* kind = format == DUMP_FORMAT_ACCESS  ? "Access SQL"
                       : format == DUMP_FORMAT_MYSQL ? "MySQL"
                                                     : "CSV";
    std::string where = result.folder;
    // The slash is added only where it is missing, so a path that already ends in one doesn't get
    // two.
    if (!where.empty() && where.back() != '/')
        where += '/';
    const std::string files =
        std::to_string(result.tables_written) + (result.tables_written == 1 ? " file" : " files");
    std::string text;
    if (result.is_complete())
        text = "Dump complete: " + files + " (" + kind + ", *" + get_dump_file_extension(format) +
               ") written to " + where;
    else
    {
        // Four tables written out of 10 before an ESC read "Dump stopped: 4 files of 10 (MySQL)
        // written to" and the folder.
        text = std::string(result.stopped ? "Dump stopped: " : "Dump incomplete: ") + files + " of " +
               std::to_string(result.steps) + " (" + kind + ") written to " + where;
        if (result.tables_failed > 0)
            text += "\n" + std::to_string(result.tables_failed) + " could not be written:";
        // Listed even when no table failed, since a problem such as an unwritten settings profile
        // belongs to no table.
        for (const std::string& problem : result.problems)
            text += "\n" + problem;
    }
    return text;
}
