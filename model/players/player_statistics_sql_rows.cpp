// The rows the players' own statistics records write into the SQL dump: each record sets
// its columns by name in the order of the table's column list, the owning player's id
// first, given by the dump.
#include "model/database/sql_column_setter.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/short_batting_stats.h"
#include "platform/app_hooks.h"

bool BASIC_BATTING_STATS::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const
{
    if (table == nullptr)
    {
        error_msgbox("BASIC_BATTING_STATS::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("player_id", player_id);
    table->set_short("year", year);
    table->set_long("team_id", team_id);
    table->set_long("game_id", game_id);
    table->set_long("league_id", league_id);
    table->set_uchar("level_id", level_id);
    table->set_uchar("split_id", split_id);
    table->set_uchar("position", position);
    table->set_short("ab", ab);
    table->set_short("h", h);
    table->set_short("k", k);
    table->set_short("pa", pa);
    table->set_short("pitches_seen", pitches_seen);
    table->set_short("g", g);
    table->set_short("gs", gs);
    table->set_uchar("d", d);
    table->set_uchar("t", t);
    table->set_uchar("hr", hr);
    table->set_short("r", r);
    table->set_short("rbi", rbi);
    table->set_short("sb", sb);
    table->set_uchar("cs", cs);
    table->set_short("bb", bb);
    table->set_uchar("ibb", ibb);
    table->set_uchar("gdp", gdp);
    table->set_uchar("sh", sh);
    table->set_uchar("sf", sf);
    table->set_uchar("hp", hp);
    table->set_uchar("ci", ci);
    table->set_double("vorp", vorp);
    return true;
}

bool BASIC_FIELDING_STATS::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const
{
    if (table == nullptr)
    {
        error_msgbox("BASIC_FIELDING_STATS::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("player_id", player_id);
    table->set_short("year", year);
    table->set_long("team_id", team_id);
    table->set_long("league_id", league_id);
    table->set_uchar("level_id", level_id);
    table->set_uchar("split_id", split_id);
    table->set_short("position", position);
    table->set_short("tc", tc);
    table->set_short("a", a);
    table->set_short("po", po);
    table->set_short("er", er);
    table->set_short("ip", ip);
    table->set_short("g", g);
    table->set_short("gs", gs);
    table->set_short("e", e);
    table->set_short("dp", dp);
    table->set_short("tp", tp);
    table->set_short("pb", pb);
    table->set_short("sba", sba);
    table->set_short("rto", rto);
    table->set_short("ipf", ipf);
    return true;
}

bool BASIC_PITCHING_STATS::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const
{
    if (table == nullptr)
    {
        error_msgbox("BASIC_PITCHING_STATS::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("player_id", player_id);
    table->set_short("year", year);
    table->set_long("team_id", team_id);
    table->set_long("game_id", game_id);
    table->set_long("league_id", league_id);
    table->set_uchar("level_id", level_id);
    table->set_uchar("split_id", split_id);
    table->set_short("ip", ip);
    table->set_short("ab", ab);
    table->set_short("tb", tb);
    table->set_short("ha", ha);
    table->set_short("k", k);
    table->set_short("bf", bf);
    table->set_short("rs", rs);
    table->set_short("bb", bb);
    table->set_short("r", r);
    table->set_short("er", er);
    table->set_short("gb", gb);
    table->set_short("fb", fb);
    table->set_short("pi", pi);
    table->set_uchar("ipf", ipf);
    table->set_uchar("g", g);
    table->set_uchar("gs", gs);
    table->set_uchar("w", w);
    table->set_uchar("l", l);
    table->set_uchar("s", s);
    table->set_uchar("sa", sa);
    table->set_uchar("da", da);
    table->set_uchar("sh", sh);
    table->set_uchar("sf", sf);
    table->set_uchar("ta", ta);
    table->set_uchar("hra", hra);
    table->set_uchar("bk", bk);
    table->set_uchar("ci", ci);
    table->set_uchar("iw", iw);
    table->set_uchar("wp", wp);
    table->set_uchar("hp", hp);
    table->set_uchar("gf", gf);
    table->set_uchar("dp", dp);
    table->set_uchar("qs", qs);
    table->set_uchar("svo", svo);
    table->set_uchar("bs", bs);
    table->set_uchar("ra", ra);
    table->set_uchar("cg", cg);
    table->set_uchar("sho", sho);
    table->set_uchar("sb", sb);
    table->set_uchar("cs", cs);
    table->set_uchar("hld", hld);
    table->set_double("vorp", vorp);
    return true;
}

bool INDIVIDUAL_BATTING_STATS::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const
{
    if (table == nullptr)
    {
        error_msgbox("INDIVIDUAL_BATTING_STATS::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("player_id", player_id);
    table->set_long("opponent_id", opponent_id);
    table->set_uchar("ab", ab);
    table->set_uchar("h", h);
    table->set_uchar("hr", hr);
    return true;
}

bool SHORT_BATTING_STATS::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const
{
    if (table == nullptr)
    {
        error_msgbox("SHORT_BATTING_STATS::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("player_id", player_id);
    table->set_long("game_id", game_id);
    table->set_long("opponent_player_id", pitcher_id);
    table->set_ushort("team_id", static_cast<uint16_t>(team_id));
    table->set_uchar("sac", sacrifice);
    table->set_uchar("balls", balls);
    table->set_uchar("strikes", strikes);
    table->set_uchar("result", result);
    table->set_uchar("base1", runner_on_first);
    table->set_uchar("base2", runner_on_second);
    table->set_uchar("base3", runner_on_third);
    table->set_uchar("close", close_game);
    table->set_uchar("pinch", pinch_hit);
    table->set_uchar("inning", inning);
    table->set_uchar("outs", outs);
    table->set_uchar("sb", sb);
    table->set_uchar("cs", cs);
    table->set_uchar("rbi", rbi);
    table->set_uchar("r", r);
    return true;
}
