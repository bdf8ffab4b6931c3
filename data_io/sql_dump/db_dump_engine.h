#pragma once
// The SQL dump: the open game's database written table by table, one file per table, as
// SQL for Access, SQL for MySQL or CSV. A settings profile of 64 items says which
// tables are written; the statement options come from the caller.
//
// Every dump builds one engine, calls dump once and destroys it. The run happens on the
// main thread inside the caller's action, in a batch scope (no box holds it up); between
// tables it polls the platform so that Escape can stop it, and its progress shows in the
// progress bar. What happened, table by table, is in the result.
#include <cstdint>
#include <string>
#include <vector>

#include "data_io/sql_dump/dump_options.h"
#include "data_io/sql_dump/dump_result.h"
#include "data_io/sql_dump/sql_dump_types.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "util/settings_profile.h"

class DATABASE;
class LEAGUE;
class PLAYER;
class SQL_TABLE_OBJECT;
class TEXT_FILE;
struct DUMP_TABLE_COLUMNS;

class DB_DUMP_ENGINE
{
  public:
    // One step of a run: the profile item that switches it, its progress label, its
    // writer and table type, and its table (also the file name before the extension).
    // Steps whose tables this build does not write yet have no writer: they are never
    // counted nor run.
    struct STEP
    {
        int32_t switch_id;
        const char* label;
        bool (DB_DUMP_ENGINE::*writer)(int32_t table_type);
        int32_t table_type;
        const char* table;
    };
    static const STEP* get_steps(int32_t* count);

    // Loads the profile from the game's settings folder, writing it with its defaults
    // first when its file is missing. The folder receives the files.
    DB_DUMP_ENGINE(const char* profile_name, DUMP_FORMAT format, const FOLDER& folder, const DUMP_OPTIONS& options,
                   DATABASE* database);
    ~DB_DUMP_ENGINE();
    DB_DUMP_ENGINE(const DB_DUMP_ENGINE&) = delete;
    DB_DUMP_ENGINE& operator=(const DB_DUMP_ENGINE&) = delete;

    // 1 when the run took place (also when Escape stopped it or tables failed), 0 when
    // nothing was done: no open game, no league, or no profile.
    int32_t dump();
    const DUMP_RESULT& get_result() const { return result; }
    const SETTINGS_PROFILE& get_profile() const { return profile; }
    DUMP_FORMAT get_format() const { return format; }

    // --- the statements (public for the tests of their text) ---
    // Creates the table's file (table name plus the format's extension); false, with the
    // problem noted in the result, when it cannot be made.
    bool open_file(const char* table_name);
    // Closes the open file; false when anything written to it failed, which is noted
    // once for the file and removes it.
    bool close_file();
    void write_drop_table(const SQL_TABLE_OBJECT* table);
    void write_create_structure(const SQL_TABLE_OBJECT* table);
    void write_insert_command(const SQL_TABLE_OBJECT* table);
    // The statement texts themselves, as the writers above write them.
    std::string make_drop_table(const SQL_TABLE_OBJECT& table) const;
    std::string make_create_structure(const SQL_TABLE_OBJECT& table) const;
    std::string make_insert_command(const SQL_TABLE_OBJECT& table) const;
    // The same, appended to a text the caller keeps for the next row.
    void append_insert_command(const SQL_TABLE_OBJECT& table, std::string& text) const;

    // One poll of the platform; Escape ends the run. Answers whether it still runs.
    bool check_cancel();
    void start_running();

    // --- the table writers: true when the table's file was written whole ---
    bool dump_leagues(int32_t table_type = 0);
    bool dump_league_events(int32_t table_type = 0);
    bool dump_league_history(int32_t table_type = 0);
    bool dump_league_history_all_star(int32_t table_type = 0);
    bool dump_league_history_batting_stats(int32_t table_type = 0);
    bool dump_league_history_pitching_stats(int32_t table_type = 0);
    bool dump_league_history_fielding_stats(int32_t table_type = 0);
    bool dump_league_playoff_fixtures(int32_t table_type = 0);
    bool dump_league_playoffs(int32_t table_type = 0);
    bool dump_sub_leagues(int32_t table_type = 0);
    bool dump_divisions(int32_t table_type = 0);
    bool dump_team_relations(int32_t table_type = 0);
    bool dump_nations(int32_t table_type = 0);
    bool dump_cities(int32_t table_type = 0);
    bool dump_parks(int32_t table_type = 0);
    // The eight player tables by type (0 players .. 7 players_value).
    bool dump_players(int32_t table_type);
    // The ten tables of the players' own records, one row per record.
    bool dump_players_career_batting_stats(int32_t table_type = 0);
    bool dump_players_game_batting(int32_t table_type = 0);
    bool dump_players_individual_batting_stats(int32_t table_type = 0);
    bool dump_players_at_bat_batting_stats(int32_t table_type = 0);
    bool dump_players_career_pitching_stats(int32_t table_type = 0);
    bool dump_players_game_pitching_stats(int32_t table_type = 0);
    bool dump_players_career_fielding_stats(int32_t table_type = 0);
    bool dump_players_awards(int32_t table_type = 0);
    bool dump_players_streak(int32_t table_type = 0);
    bool dump_players_league_leader(int32_t table_type = 0);
    // The twelve team tables by type (0 teams .. 11 team_roster_staff).
    bool dump_teams(int32_t table_type);
    // The six team history tables by type (0 team_history .. 5 team_history_financials).
    bool dump_team_history(int32_t table_type);
    // The seven human manager tables by type (0 human_managers, 1..6 the career tables).
    bool dump_human_managers(int32_t table_type);
    bool dump_coaches(int32_t table_type = 0);
    // 0 games, 1 games_score.
    bool dump_games(int32_t table_type);

  private:
    // Opens the table's file, fills the table object's columns from the column list and
    // writes DROP and CREATE as the options say; false when the file did not open.
    bool begin_table(SQL_TABLE_OBJECT& table);
    // Ends the table's file; true when it was written whole.
    bool end_table();
    // Writes the row the table object holds.
    void write_row(const SQL_TABLE_OBJECT& table);
    void write_text(const std::string& text);
    void note_problem(const std::string& text);
    // The leagues of the world that are neither empty nor deleted, in list order.
    std::vector<LEAGUE*> get_live_leagues() const;
    // One row per record of a list every non-deleted player keeps (hidden players
    // included). A retired player held as a summary is read from retired.dat for his
    // rows and given back to the summary form once they are written.
    using RECORD_FILLER = bool (*)(const void* record, SQL_TABLE_OBJECT& table, int32_t player_id);
    bool dump_player_records(const char* table_name, PTRARRAY PLAYER::*list, RECORD_FILLER fill);

    DATABASE* database;
    FOLDER folder;
    DUMP_FORMAT format;
    DUMP_OPTIONS options;
    SETTINGS_PROFILE profile;
    bool profile_ready = false;
    bool replace_accents = false;
    bool running = false;
    TEXT_FILE* output = nullptr;
    std::string file_name;
    std::string statement; // the row being written, kept for the next
    bool file_failed = false;
    std::string profile_problem; // an automatic pass's profile that could not be written
    const char* open_quote;
    const char* close_quote;
    DUMP_RESULT result;
};

// The dump the dump buttons start: the standard profile of the format into the game's
// import_export folder, options from the application's settings. Nothing is written
// when the world has a commissioner password that was not verified.
DUMP_RESULT run_manual_dump(DUMP_FORMAT format, DATABASE* database, const DUMP_OPTIONS& options,
                            bool commissioner_verified);
// The closing message of a dump started by the user: what was written and where, or how far
// a stopped or failing run got. Empty when nothing ran (the caller has said why already).
std::string get_dump_result_message(const DUMP_RESULT& result, DUMP_FORMAT format);
// The file extension of a format, with its leading point.
const char* get_dump_file_extension(DUMP_FORMAT format);
