// The club tables of the dump: the twelve team tables, the six tables of the clubs'
// past seasons and the seven tables of the human managers and their careers.
#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/sql_table_object.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "platform/app_hooks.h"

namespace dump_team_tables_impl
{
// Indexed by the table_type of dump_teams, which also passes that number to the team's copy
// method, so the order is shared with it.
constexpr const char* TEAM_TABLES[] = {
    "teams",
    "team_batting_stats",
    "team_pitching_stats",
    "team_bullpen_pitching_stats",
    "team_starting_pitching_stats",
    "team_fielding_stats_stats",
    "team_record",
    "team_financials",
    "team_last_financials",
    "team_affiliations",
    "team_roster",
    "team_roster_staff",
};
constexpr const char* TEAM_HISTORY_TABLES[] = {
    "team_history",
    "team_history_batting_stats",
    "team_history_pitching_stats",
    "team_history_fielding_stats_stats",
    "team_history_record",
    "team_history_financials",
};
// Position 0 is the managers' own table and 1 to 6 are those of their past seasons;
// dump_human_managers branches on exactly that split.
constexpr const char* MANAGER_TABLES[] = {
    "human_managers",
    "human_manager_history",
    "human_manager_history_batting_stats",
    "human_manager_history_pitching_stats",
    "human_manager_history_fielding_stats_stats",
    "human_manager_history_record",
    "human_manager_history_financials",
};
// Positions in TEAM_TABLES, to be changed along with it. They mark the two tables whose rows
// dump_teams builds itself.
constexpr int32_t TEAM_AFFILIATIONS = 9, TEAM_ROSTER = 10;

// The clubs that give rows: neither empty nor deleted, in id order.
template <typename VISIT> void visit_live_teams(const DATABASE& database, VISIT visit)
{
    for (int32_t i = 0; i < database.teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(database.teams.items[i]); team != nullptr && team->deleted == 0)
            visit(*team);
}
} // namespace dump_team_tables_impl

// Ten of the twelve types give one row per live team through the team's copy method. Affiliations
// and roster give one row per filled slot instead, so a team may have many rows or none.
bool DB_DUMP_ENGINE::dump_teams(int32_t table_type)
{
    using namespace dump_team_tables_impl;
    // Guards the index into TEAM_TABLES and, since it comes first, a wrong type begins no table.
    if (table_type < 0 || table_type > 11)
    {
        error_msgbox("DB_DUMP_ENGINE::dump_teams - unknown table type");
        return false;
    }
    SQL_TABLE_OBJECT table(TEAM_TABLES[table_type], format, replace_accents);
    if (!begin_table(table))
        return false;
    visit_live_teams(*database,
                     [&](TEAM& team)
                     {
                         if (table_type == TEAM_AFFILIATIONS)
                         {
                             // All slots are looked at, because a slot of 0 or less is skipped
                             // without ending the search: slots 12, 0, 15 give two rows, for 12
                             // and 15.
                             for (int32_t slot = 0; slot < TEAM_MAX_AFFILIATES; ++slot)
                                 if (team.affiliates[slot] > 0)
                                 {
                                     table.begin_row();
                                     table.set_long("team_id", team.team_id);
                                     table.set_long("affiliated_team_id", team.affiliates[slot]);
                                     write_row(table);
                                 }
                             // Leaves only the lambda; the visit goes on with the next team.
                             return;
                         }
                         if (table_type == TEAM_ROSTER)
                         {
                             // The four lists interleaved by slot: slot 0 of lists 1 to 4, then slot 1 ...
                             const int32_t* lists[] = {team.roster, team.active_roster, team.forty_man_roster,
                                                       team.disabled_list};
                             // Each of the four arrays is read up to TEAM_ROSTER_SIZE, so none may
                             // be shorter. A player found in several lists gets a row for each: id
                             // 7 in slot 0 of roster and slot 2 of active_roster gives one row
                             // with list_id 1 and, later, one with list_id 2.
                             for (int32_t slot = 0; slot < TEAM_ROSTER_SIZE; ++slot)
                                 for (int32_t list = 0; list < 4; ++list)
                                     if (lists[list][slot] > 0)
                                     {
                                         table.begin_row();
                                         table.set_long("team_id", team.team_id);
                                         table.set_long("player_id", lists[list][slot]);
                                         // The number is the place in the array above plus one, so
                                         // reordering that array would change what the dumped
                                         // values mean.
                                         table.set_uchar("list_id", static_cast<uint8_t>(list + 1));
                                         write_row(table);
                                     }
                             return;
                         }
                         // The general case, reached only by the types not handled above.
                         table.begin_row();
                         if (team.sqldb_copy_values_into_table_object(&table, table_type))
                             write_row(table);
                     });
    return end_table();
}

// One row for each past season of each live team. A team without seasons gives none, and the
// seasons of a deleted team are left out with it.
bool DB_DUMP_ENGINE::dump_team_history(int32_t table_type)
{
    using namespace dump_team_tables_impl;
    if (table_type < 0 || table_type > 5)
    {
        error_msgbox("DB_DUMP_ENGINE::dump_team_history - unknown table type");
        return false;
    }
    SQL_TABLE_OBJECT table(TEAM_HISTORY_TABLES[table_type], format, replace_accents);
    if (!begin_table(table))
        return false;
    visit_live_teams(*database,
                     [&](TEAM& team)
                     {
                         for (int32_t h = 0; h < team.team_histories.count; ++h)
                             if (const auto* season =
                                     static_cast<const TEAM_HISTORY*>(team.team_histories.items[h]))
                             {
                                 table.begin_row();
                                 // The season fills in its own row, and table_type selects its
                                 // column group by the order of TEAM_HISTORY_TABLES.
                                 if (season->sqldb_copy_values_into_table_object(&table, table_type))
                                     write_row(table);
                             }
                     });
    return end_table();
}

// Type 0 writes one row per manager, the other types one row per season of his career. Type 2, for
// example, walks every history entry and fills "human_manager_history_batting_stats".
bool DB_DUMP_ENGINE::dump_human_managers(int32_t table_type)
{
    using namespace dump_team_tables_impl;
    if (table_type < 0 || table_type > 6)
    {
        error_msgbox("DB_DUMP_ENGINE::dump_human_managers - unknown table type");
        return false;
    }
    SQL_TABLE_OBJECT table(MANAGER_TABLES[table_type], format, replace_accents);
    if (!begin_table(table))
        return false;
    for (int32_t i = 0; i < database->human_managers.count; ++i)
    {
        const auto* manager = static_cast<const HUMAN_MANAGER*>(database->human_managers.items[i]);
        // Skipping the manager here also drops his seasons, in all seven tables.
        if (manager == nullptr || manager->is_deleted())
            continue;
        if (table_type == 0)
        {
            table.begin_row();
            // There is no season behind this row, hence the null argument.
            if (manager->sqldb_copy_values_into_table_object(&table, 0, nullptr))
                write_row(table);
            // Keeps the season loop below from running for the managers' own table.
            continue;
        }
        for (int32_t h = 0; h < manager->history.count; ++h)
            if (const auto* season = static_cast<const TEAM_HISTORY*>(manager->history.items[h]))
            {
                table.begin_row();
                // The entries are TEAM_HISTORY as in dump_team_history, but here the manager does
                // the copying and gets the season as an argument, so the row can draw on both.
                if (manager->sqldb_copy_values_into_table_object(&table, table_type, season))
                    write_row(table);
            }
    }
    return end_table();
}
