// The league tables of the dump: leagues, sub-leagues, divisions, team placements,
// events, the yearly history with its all-stars and totals, and the playoffs.
#include <cstdio>
#include <string>

#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/sql_table_object.h"
#include "model/database/database.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/league_history.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"

namespace
{
// The number of sub-leagues a league has now (history rows follow it, also for old
// years), at most the two slots a history record keeps.
int32_t history_sub_league_count(const LEAGUE& league)
{
    // Empty entries are not counted: a list of a sub-league, a null and another sub-league gives
    // 2. Three filled entries also give 2, because the callers use the result as the bound for
    // indexing the per-sub-league arrays of a history record, which end there.
    int32_t count = 0;
    for (int32_t i = 0; i < league.sub_leagues.count; ++i)
        count += league.sub_leagues.items[i] != nullptr ? 1 : 0;
    return count < LEAGUE_HISTORY_SUB_LEAGUES ? count : LEAGUE_HISTORY_SUB_LEAGUES;
}

// The list holds untyped pointers and the cast is unchecked, so the caller must name the type the
// list really stores and keep the index below its count. An empty entry comes back as null, which
// the callers test before using it.
template <typename T>
T* item(const PTRARRAY& list, int32_t index)
{
    return static_cast<T*>(list.items[index]);
}
} // namespace

// The vector holds the world's own pointers, not copies of the leagues, so it is good only as long
// as the world keeps them. Without a database or a world it is empty, and a loop over it writes no
// rows.
std::vector<LEAGUE*> DB_DUMP_ENGINE::get_live_leagues() const
{
    std::vector<LEAGUE*> leagues;
    if (database == nullptr || database->world == nullptr)
        return leagues;
    const PTRARRAY& list = database->world->leagues;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* league = item<LEAGUE>(list, i); league != nullptr && !league->deleted)
            leagues.push_back(league);
    return leagues;
}

bool DB_DUMP_ENGINE::dump_leagues(int32_t table_type)
{
    // The step table hands every writer a type, and this one knows only type 0. The test comes
    // before begin_table so that a wrong type creates no file.
    if (table_type != 0)
    {
        error_msgbox("DB_DUMP_ENGINE::dump_leagues - unknown table type");
        return false;
    }
    SQL_TABLE_OBJECT table("leagues", format, replace_accents);
    if (!begin_table(table))
        return false;
    for (LEAGUE* league : get_live_leagues())
    {
        // Has to run ahead of the filler, so that whatever it updates in the league is in place
        // when the row is read.
        league->compute_games_behind();
        table.begin_row();
        if (league->sqldb_copy_values_into_table_object(&table, 0))
            write_row(table);
    }
    // The answer depends on the file, not on the number of rows: a world without live leagues
    // still gives a whole file, while a failed write makes this false although the loop ran to its
    // end.
    return end_table();
}

bool DB_DUMP_ENGINE::dump_sub_leagues(int32_t)
{
    SQL_TABLE_OBJECT table("sub_leagues", format, replace_accents);
    if (!begin_table(table))
        return false;
    for (const LEAGUE* league : get_live_leagues())
        for (int32_t s = 0; s < league->sub_leagues.count; ++s)
            if (const auto* sub = item<SUB_LEAGUE>(league->sub_leagues, s))
            {
                // The columns are set by name, in the order in which the column list declares
                // them. A column added here needs its entry at the same place in that list,
                // because begin_table fills the table object from it.
                table.begin_row();
                table.set_long("league_id", league->league_id);
                table.set_long("sub_league_id", sub->sub_league_id);
                table.set_text("name", sub->name.c_str());
                table.set_text("abbr", sub->abbr.c_str());
                table.set_long("gender", sub->gender);
                table.set_uchar("designated_hitter", sub->designated_hitter ? 1 : 0);
                write_row(table);
            }
    return end_table();
}

// Goes down from league to sub-league to division, skipping empty entries at both lower levels.
// The row carries the ids of both parents beside its own, so it can be joined to leagues and
// sub_leagues.
bool DB_DUMP_ENGINE::dump_divisions(int32_t)
{
    SQL_TABLE_OBJECT table("divisions", format, replace_accents);
    if (!begin_table(table))
        return false;
    for (const LEAGUE* league : get_live_leagues())
        for (int32_t s = 0; s < league->sub_leagues.count; ++s)
            if (const auto* sub = item<SUB_LEAGUE>(league->sub_leagues, s))
                for (int32_t d = 0; d < sub->divisions.count; ++d)
                    if (const auto* division = item<DIVISION>(sub->divisions, d))
                    {
                        table.begin_row();
                        table.set_long("league_id", league->league_id);
                        table.set_long("sub_league_id", sub->sub_league_id);
                        table.set_long("division_id", division->division_id);
                        table.set_text("name", division->name.c_str());
                        table.set_long("gender", division->gender);
                        write_row(table);
                    }
    return end_table();
}

// One row for each team placed in a division. A league whose divisions hold no teams adds nothing
// to this table.
bool DB_DUMP_ENGINE::dump_team_relations(int32_t)
{
    SQL_TABLE_OBJECT table("team_relations", format, replace_accents);
    if (!begin_table(table))
        return false;
    for (const LEAGUE* league : get_live_leagues())
        for (int32_t s = 0; s < league->sub_leagues.count; ++s)
            if (const auto* sub = item<SUB_LEAGUE>(league->sub_leagues, s))
                for (int32_t d = 0; d < sub->divisions.count; ++d)
                    if (const auto* division = item<DIVISION>(sub->divisions, d))
                        for (int32_t t = 0; t < division->teams.count; ++t)
                            if (const auto* team_id = item<int32_t>(division->teams, t))
                            {
                                // The teams list of a division stores pointers to team ids, not
                                // team objects, which is why the entry is read as an int32_t and
                                // dereferenced for the team_id column.
                                table.begin_row();
                                table.set_long("league_id", league->league_id);
                                table.set_long("sub_league_id", sub->sub_league_id);
                                table.set_long("division_id", division->division_id);
                                table.set_long("team_id", *team_id);
                                write_row(table);
                            }
    return end_table();
}

// Reads the world's event list directly instead of going through get_live_leagues, so an open
// world is a precondition here.
bool DB_DUMP_ENGINE::dump_league_events(int32_t)
{
    SQL_TABLE_OBJECT table("league_events", format, replace_accents);
    if (!begin_table(table))
        return false;
    // Every event is written, deleted ones with their flag, also those of deleted leagues.
    const PTRARRAY& events = database->world->events;
    for (int32_t i = 0; i < events.count; ++i)
        if (const auto* event = item<LEAGUE_EVENT>(events, i))
        {
            table.begin_row();
            if (event->sqldb_copy_values_into_table_object(&table))
                write_row(table);
        }
    return end_table();
}

// One row per history record and sub-league slot: a league with 2 sub-leagues and 50 records gives
// 100 rows. A league without sub-leagues gives none, whatever its history holds.
bool DB_DUMP_ENGINE::dump_league_history(int32_t)
{
    SQL_TABLE_OBJECT table("league_history", format, replace_accents);
    if (!begin_table(table))
        return false;
    // Reused for the numbered column names. The longest prefix, best_fielder_id, has 15
    // characters, so any int and the closing zero still fit.
    char column[32];
    for (const LEAGUE* league : get_live_leagues())
    {
        const int32_t subs = history_sub_league_count(*league);
        for (int32_t h = 0; h < league->history.count; ++h)
            if (const auto* record = item<LEAGUE_HISTORY>(league->history, h))
                for (int32_t s = 0; s < subs; ++s)
                {
                    table.begin_row();
                    table.set_long("league_id", league->league_id);
                    // This is the slot in the record's arrays, starting at 0, and not the
                    // sub_league_id member that the sub_leagues table writes.
                    table.set_long("sub_league_id", s);
                    table.set_long("year", record->year);
                    table.set_long("best_hitter_id", record->best_hitter_id[s]);
                    table.set_long("best_pitcher_id", record->best_pitcher_id[s]);
                    table.set_long("best_rookie_id", record->best_rookie_id[s]);
                    table.set_long("best_manager_id", record->best_manager_id[s]);
                    for (int32_t f = 0; f < LEAGUE_HISTORY_FIELDERS; ++f)
                    {
                        // Builds best_fielder_id0, best_fielder_id1 and so on, up to one below
                        // LEAGUE_HISTORY_FIELDERS. The column list has to declare the same names,
                        // so the constant and the list must change together.
                        std::snprintf(column, sizeof column, "best_fielder_id%d", static_cast<int>(f));
                        table.set_long(column, record->best_fielder_id[s][f]);
                    }
                    write_row(table);
                }
    }
    return end_table();
}

// A slot whose player id is zero or negative gets no row, so the number of rows varies from year
// to year. The position is the slot number and is not closed up: with slots 0 and 2 filled and
// slot 1 empty, the rows carry all_star_pos 0 and 2.
bool DB_DUMP_ENGINE::dump_league_history_all_star(int32_t)
{
    SQL_TABLE_OBJECT table("league_history_all_star", format, replace_accents);
    if (!begin_table(table))
        return false;
    for (const LEAGUE* league : get_live_leagues())
    {
        const int32_t subs = history_sub_league_count(*league);
        for (int32_t h = 0; h < league->history.count; ++h)
            if (const auto* record = item<LEAGUE_HISTORY>(league->history, h))
                for (int32_t s = 0; s < subs; ++s)
                    for (int32_t slot = 0; slot < LEAGUE_HISTORY_ALL_STARS; ++slot)
                        if (record->all_stars[s][slot] > 0)
                        {
                            table.begin_row();
                            table.set_long("league_id", league->league_id);
                            table.set_long("sub_league_id", s);
                            table.set_long("year", record->year);
                            table.set_long("all_star_pos", slot);
                            table.set_long("all_star", record->all_stars[s][slot]);
                            write_row(table);
                        }
    }
    return end_table();
}

// This writer sets no column itself. The filler of the totals receives only the table, so the
// values that tell the rows apart must come from the totals as well.
bool DB_DUMP_ENGINE::dump_league_history_batting_stats(int32_t)
{
    SQL_TABLE_OBJECT table("league_history_batting_stats", format, replace_accents);
    if (!begin_table(table))
        return false;
    for (const LEAGUE* league : get_live_leagues())
    {
        const int32_t subs = history_sub_league_count(*league);
        for (int32_t h = 0; h < league->history.count; ++h)
            if (const auto* record = item<LEAGUE_HISTORY>(league->history, h))
                for (int32_t s = 0; s < subs; ++s)
                {
                    table.begin_row();
                    if (record->batting_totals[s].sqldb_copy_values_into_table_object(&table))
                        write_row(table);
                }
    }
    return end_table();
}

// Follows the same path as the batting totals, with the row again left entirely to the filler;
// totals whose filler answers false are left out.
bool DB_DUMP_ENGINE::dump_league_history_pitching_stats(int32_t)
{
    SQL_TABLE_OBJECT table("league_history_pitching_stats", format, replace_accents);
    if (!begin_table(table))
        return false;
    for (const LEAGUE* league : get_live_leagues())
    {
        const int32_t subs = history_sub_league_count(*league);
        for (int32_t h = 0; h < league->history.count; ++h)
            if (const auto* record = item<LEAGUE_HISTORY>(league->history, h))
                for (int32_t s = 0; s < subs; ++s)
                {
                    table.begin_row();
                    if (record->pitching_totals[s].sqldb_copy_values_into_table_object(&table))
                        write_row(table);
                }
    }
    return end_table();
}

bool DB_DUMP_ENGINE::dump_league_history_fielding_stats(int32_t)
{
    SQL_TABLE_OBJECT table("league_history_fielding_stats", format, replace_accents);
    if (!begin_table(table))
        return false;
    for (const LEAGUE* league : get_live_leagues())
    {
        const int32_t subs = history_sub_league_count(*league);
        for (int32_t h = 0; h < league->history.count; ++h)
            if (const auto* record = item<LEAGUE_HISTORY>(league->history, h))
                for (int32_t s = 0; s < subs; ++s)
                {
                    table.begin_row();
                    // Unlike the batting and pitching fillers, this one is handed the league id,
                    // the year and the slot by the caller. The slot is again the array position,
                    // as in league_history.
                    if (record->fielding_totals[s].sqldb_copy_values_into_table_object(&table, league->league_id,
                                                                                       record->year, s))
                        write_row(table);
                }
    }
    return end_table();
}

// Fixtures still to be decided are written too, with finished as 0, so a reader of the table has
// to look at that flag before using winner.
bool DB_DUMP_ENGINE::dump_league_playoff_fixtures(int32_t)
{
    SQL_TABLE_OBJECT table("league_playoff_fixtures", format, replace_accents);
    if (!begin_table(table))
        return false;
    for (const LEAGUE* league : get_live_leagues())
        for (int32_t f = 0; f < league->playoff_fixtures.count; ++f)
            if (const auto* fixture = item<PLAYOFF_FIXTURE>(league->playoff_fixtures, f))
            {
                table.begin_row();
                table.set_long("league_id", league->league_id);
                // The team ids and the winner are set as unsigned 32-bit values, so their columns
                // must be declared DOUBLE in the column list to hold the whole range.
                table.set_ulong("team_id0", fixture->team_id0);
                table.set_ulong("team_id1", fixture->team_id1);
                table.set_ulong("winner", fixture->winner);
                table.set_uchar("finished", fixture->finished ? 1 : 0);
                table.set_uchar("best_of", fixture->best_of);
                table.set_uchar("played", fixture->played);
                table.set_uchar("round", fixture->round);
                table.set_uchar("result0", fixture->result0);
                table.set_uchar("result1", fixture->result1);
                write_row(table);
            }
    return end_table();
}

// The playoffs are a member of the league and not a list, so every live league gets exactly one
// row, also when its playoffs have not begun.
bool DB_DUMP_ENGINE::dump_league_playoffs(int32_t)
{
    SQL_TABLE_OBJECT table("league_playoffs", format, replace_accents);
    if (!begin_table(table))
        return false;
    char column[32];
    for (const LEAGUE* league : get_live_leagues())
    {
        const LEAGUE_PLAYOFFS& playoffs = league->playoffs;
        table.begin_row();
        table.set_long("league_id", league->league_id);
        // Unsigned 16-bit values go into columns declared LONG, since a signed 16-bit column could
        // not hold values above 32767.
        table.set_ushort("play_off_mode", playoffs.play_off_mode);
        table.set_ushort("round", playoffs.round);
        table.set_ushort("max_round", playoffs.max_round);
        table.set_ushort("num_wild_cards", playoffs.num_wild_cards);
        // The numbers run from 0, so the first round is best_of0 and the last is PLAYOFF_ROUNDS
        // less one.
        for (int32_t r = 0; r < PLAYOFF_ROUNDS; ++r)
        {
            std::snprintf(column, sizeof column, "best_of%d", static_cast<int>(r));
            table.set_ushort(column, playoffs.best_of[r]);
        }
        // A second loop over the same rounds, because the row has all the best_of columns first
        // and the round_names columns after them. Joining the two loops would set them alternately
        // and break the declared order.
        for (int32_t r = 0; r < PLAYOFF_ROUNDS; ++r)
        {
            std::snprintf(column, sizeof column, "round_names%d", static_cast<int>(r));
            table.set_text(column, playoffs.round_names[r].c_str());
        }
        table.set_uchar("split_season", playoffs.split_season ? 1 : 0);
        table.set_uchar("allstar_winner_homefield", playoffs.allstar_winner_homefield ? 1 : 0);
        table.set_long("allstar_winner", playoffs.allstar_winner);
        table.set_long("winner", playoffs.winner);
        write_row(table);
    }
    return end_table();
}
