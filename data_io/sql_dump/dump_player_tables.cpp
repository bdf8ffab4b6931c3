// The player tables of the dump: the eight tables every visible player gives one row
// in, and the ten tables of the records each player keeps in his own lists.
#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/sql_table_object.h"
#include "model/database/database.h"
#include "model/database/player_award.h"
#include "model/database/player_league_leader.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/players/player_streak.h"
#include "model/players/short_batting_stats.h"
#include "platform/app_hooks.h"

namespace dump_player_tables_impl
{
// The position of a name is the table_type of dump_players, and the same number goes on to the
// player's copy method. A name moved here without its counterpart there would put the columns of
// one table under the name of another.
constexpr const char* PLAYER_TABLES[] = {
    "players",
    "players_batting",
    "players_pitching",
    "players_fielding",
    "players_roster_status",
    "players_contract",
    "players_contract_extension",
    "players_value",
};

// Gives the copy methods of the different record classes one common shape, so that
// dump_player_records can call any of them through a RECORD_FILLER. The cast is unchecked because
// the lists hold untyped pointers: RECORD must be the class that the list named in the same call
// really holds.
template <typename RECORD> bool fill_record(const void* record, SQL_TABLE_OBJECT& table, int32_t player_id)
{
    return static_cast<const RECORD*>(record)->sqldb_copy_values_into_table_object(&table, player_id);
}
} // namespace dump_player_tables_impl

// Writes one of the eight one-row-per-player tables. The type picks the table name and then tells
// each player which group of columns to fill in.
bool DB_DUMP_ENGINE::dump_players(int32_t table_type)
{
    using namespace dump_player_tables_impl;
    // Must come before the array is indexed. The upper bound is the last position in
    // PLAYER_TABLES, so it has to grow with the list.
    if (table_type < 0 || table_type > 7)
    {
        error_msgbox("DB_DUMP_ENGINE::dump_players - unknown table type");
        return false;
    }
    SQL_TABLE_OBJECT table(PLAYER_TABLES[table_type], format, replace_accents);
    if (!begin_table(table))
        return false;
    // These rows read nothing of the record lists, so a retired player held as a
    // summary is written as he is, without reading retired.dat.
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(database->players.items[i]);
        // The hidden flag is tested only for these eight tables; dump_player_records goes by
        // deletion alone.
        if (player == nullptr || player->is_deleted() || player->hidden != 0)
            continue;
        table.begin_row();
        // The copy method decides whether the row counts: on false the row begun above is not
        // written and the loop goes on with the next player.
        if (player->sqldb_copy_values_into_table_object(&table, table_type))
            write_row(table);
    }
    return end_table();
}

// Shared body of the ten record tables: the member pointer selects which list of the player to
// walk, and fill turns each entry into a row. The two must agree on the record class, and the
// compiler cannot check that they do.
bool DB_DUMP_ENGINE::dump_player_records(const char* table_name, PTRARRAY PLAYER::*list, RECORD_FILLER fill)
{
    SQL_TABLE_OBJECT table(table_name, format, replace_accents);
    if (!begin_table(table))
        return false;
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(database->players.items[i]);
        if (player == nullptr || player->is_deleted())
            continue;
        // Kept in a constant before loading, because the release at the end of the pass must
        // depend on how the player was found. A player whose records were already in memory is
        // therefore neither loaded nor released here. With an offset of 0 there is nothing to
        // load, and his lists are used as they stand.
        const bool summary = player->records_loaded == 0 && player->retired_record_offset != 0;
        if (summary && !database->load_retired_player(player))
            continue; // his records cannot be read: he has none to write
        // Read after the load, so that the count and items are those of the loaded records. The
        // reference must not be used once the player has been released.
        const PTRARRAY& records = player->*list;
        // An empty list gives no rows, and null entries are passed over.
        for (int32_t r = 0; r < records.count; ++r)
            if (const void* record = records.items[r])
            {
                table.begin_row();
                // The owner's id is handed in beside the record, for the copy method to use in the
                // row.
                if (fill(record, table, player->id))
                    write_row(table);
            }
        // A dump must not leave the game holding every retired player's records.
        if (summary)
            database->release_retired_player(player);
    }
    // Reached even when no player gave a row, so a table that was begun is also ended, and the
    // outcome of ending it is the outcome of the dump.
    return end_table();
}

// The number is ignored here and in the nine methods below, since each serves a single table.
bool DB_DUMP_ENGINE::dump_players_career_batting_stats(int32_t)
{
    return dump_player_records("players_career_batting_stats", &PLAYER::yearly_batting_records,
                               dump_player_tables_impl::fill_record<BASIC_BATTING_STATS>);
}

// Single games use the same record class as the career lines, so only the list and the table name
// differ.
bool DB_DUMP_ENGINE::dump_players_game_batting(int32_t)
{
    return dump_player_records("players_game_batting", &PLAYER::game_batting_lines,
                               dump_player_tables_impl::fill_record<BASIC_BATTING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_individual_batting_stats(int32_t)
{
    return dump_player_records("players_individual_batting_stats", &PLAYER::batter_vs_pitcher_records,
                               dump_player_tables_impl::fill_record<INDIVIDUAL_BATTING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_at_bat_batting_stats(int32_t)
{
    return dump_player_records("players_at_bat_batting_stats", &PLAYER::plate_appearance_records,
                               dump_player_tables_impl::fill_record<SHORT_BATTING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_career_pitching_stats(int32_t)
{
    return dump_player_records("players_career_pitching_stats", &PLAYER::yearly_pitching_records,
                               dump_player_tables_impl::fill_record<BASIC_PITCHING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_game_pitching_stats(int32_t)
{
    return dump_player_records("players_game_pitching_stats", &PLAYER::game_pitching_lines,
                               dump_player_tables_impl::fill_record<BASIC_PITCHING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_career_fielding_stats(int32_t)
{
    return dump_player_records("players_career_fielding_stats", &PLAYER::yearly_fielding_records,
                               dump_player_tables_impl::fill_record<BASIC_FIELDING_STATS>);
}

bool DB_DUMP_ENGINE::dump_players_awards(int32_t)
{
    return dump_player_records("players_awards", &PLAYER::awards,
                               dump_player_tables_impl::fill_record<PLAYER_AWARD>);
}

bool DB_DUMP_ENGINE::dump_players_streak(int32_t)
{
    return dump_player_records("players_streak", &PLAYER::streaks,
                               dump_player_tables_impl::fill_record<PLAYER_STREAK>);
}

bool DB_DUMP_ENGINE::dump_players_league_leader(int32_t)
{
    return dump_player_records("players_league_leader", &PLAYER::league_leaders,
                               dump_player_tables_impl::fill_record<PLAYER_LEAGUE_LEADER>);
}
