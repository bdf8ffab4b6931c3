// The rows the statistics totals write into the SQL dump. Each record sets its columns
// by name in the order of the table's column list.
#include "model/database/sql_column_setter.h"
#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/pitching_stats.h"
#include "platform/app_hooks.h"

// Copies the record as it stands and computes nothing, so the rates must already match the counts
// when this is called. The result is false only for a null table; the setters' own outcome is not
// looked at, so true means that every column was handed over.
bool BATTING_STATS::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table) const
{
    // Tested before the first setter, so a failed call has set no column at all.
    if (table == nullptr)
    {
        error_msgbox("BATTING_STATS::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // The keys of a total filled through take_line_keys are those of the line added last: in a
    // summed row, team_id and game_id name that one line and not all the lines behind the sums.
    table->set_short("year", year);
    table->set_long("team_id", team_id);
    table->set_long("game_id", game_id);
    table->set_long("league_id", league_id);
    table->set_uchar("level_id", level_id);
    table->set_uchar("split_id", split_id);
    table->set_long("pa", pa);
    table->set_long("ab", ab);
    table->set_long("h", h);
    table->set_long("k", k);
    table->set_long("tb", tb);
    table->set_long("s", s);
    table->set_long("d", d);
    table->set_long("t", t);
    table->set_long("hr", hr);
    table->set_long("sb", sb);
    table->set_long("cs", cs);
    table->set_long("rbi", rbi);
    table->set_long("r", r);
    table->set_long("bb", bb);
    table->set_long("ibb", ibb);
    table->set_long("hp", hp);
    table->set_long("sh", sh);
    table->set_long("sf", sf);
    table->set_long("ci", ci);
    table->set_long("gdp", gdp);
    table->set_long("g", g);
    table->set_long("gs", gs);
    table->set_long("ebh", ebh);
    table->set_long("pitches_seen", pitches_seen);
    // From here on the columns are doubles read from stored fields. Counts added after the rates
    // were last worked out would go into the row beside the old rates.
    table->set_double("avg", avg);
    table->set_double("obp", obp);
    table->set_double("slg", slg);
    table->set_double("rc", rc);
    table->set_double("rc27", rc27);
    table->set_double("iso", iso);
    table->set_double("tavg", tavg);
    table->set_double("ops", ops);
    table->set_double("sbp", sbp);
    table->set_double("ws", ws);
    table->set_double("vorp", vorp);
    return true;
}

// Works as the batting row does, with the same null test and the same need for rates brought up to
// date beforehand.
bool PITCHING_STATS::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table) const
{
    if (table == nullptr)
    {
        error_msgbox("PITCHING_STATS::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_short("year", year);
    table->set_long("team_id", team_id);
    table->set_long("game_id", game_id);
    table->set_long("league_id", league_id);
    table->set_uchar("level_id", level_id);
    table->set_uchar("split_id", split_id);
    table->set_long("ab", ab);
    // Innings take two columns: whole innings here and the leftover thirds in ipf, further down in
    // the list. 6 and 2 stand for six and two thirds innings, or 20 outs, so neither column is
    // enough alone.
    table->set_long("ip", ip);
    table->set_long("bf", bf);
    table->set_long("tb", tb);
    table->set_long("ha", ha);
    table->set_long("k", k);
    table->set_long("rs", rs);
    table->set_long("bb", bb);
    table->set_long("r", r);
    table->set_long("er", er);
    table->set_long("gb", gb);
    table->set_long("fb", fb);
    table->set_long("pi", pi);
    // add_innings carries three thirds into a whole inning: 5 and 2 plus 1 and 2 gives 6 and 4,
    // stored as 7 and 1. Lines that each hold 0 to 2 thirds therefore keep this column within 0 to
    // 2.
    table->set_long("ipf", ipf);
    table->set_long("g", g);
    table->set_long("gs", gs);
    table->set_long("w", w);
    table->set_long("l", l);
    table->set_long("s", s);
    table->set_long("sa", sa);
    table->set_long("da", da);
    table->set_long("sh", sh);
    table->set_long("sf", sf);
    table->set_long("ta", ta);
    table->set_long("hra", hra);
    table->set_long("bk", bk);
    table->set_long("ci", ci);
    table->set_long("iw", iw);
    table->set_long("wp", wp);
    table->set_long("hp", hp);
    table->set_long("gf", gf);
    table->set_long("dp", dp);
    table->set_long("qs", qs);
    table->set_long("svo", svo);
    table->set_long("bs", bs);
    table->set_long("ra", ra);
    table->set_long("cg", cg);
    table->set_long("sho", sho);
    table->set_long("sb", sb);
    table->set_long("cs", cs);
    table->set_long("hld", hld);
    // The stored rates begin here, after the last count; ERA and the others are not derived again
    // from er, ip and ipf.
    table->set_double("r9", r9);
    table->set_double("avg", avg);
    table->set_double("obp", obp);
    table->set_double("slg", slg);
    table->set_double("ops", ops);
    table->set_double("h9", h9);
    table->set_double("k9", k9);
    table->set_double("hr9", hr9);
    table->set_double("bb9", bb9);
    table->set_double("cgp", cgp);
    table->set_double("cera", cera);
    table->set_double("qsp", qsp);
    table->set_double("winp", winp);
    table->set_double("rsg", rsg);
    table->set_double("svp", svp);
    table->set_double("bsvp", bsvp);
    table->set_double("gfp", gfp);
    table->set_double("era", era);
    table->set_double("pig", pig);
    table->set_double("ws", ws);
    table->set_double("whip", whip);
    table->set_double("gbfbp", gbfbp);
    table->set_double("kbb", kbb);
    table->set_double("babip", babip);
    table->set_double("vorp", vorp);
    return true;
}

// League, year and sub-league come from the caller and are written unchecked, while team, level,
// split and position come from the record. Unlike the batting and pitching rows, this one has no
// game_id column.
bool FIELDING_STATS::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t league_id_given,
                                                         int32_t year_given, int32_t sub_league_id) const
{
    if (table == nullptr)
    {
        error_msgbox("FIELDING_STATS::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // The year goes through set_long here, where the other two rows use set_short.
    table->set_long("year", year_given);
    table->set_long("team_id", team_id);
    table->set_long("league_id", league_id_given);
    table->set_long("sub_league_id", sub_league_id);
    table->set_uchar("level_id", level_id);
    table->set_uchar("split_id", split_id);
    table->set_short("position", position);
    table->set_long("g", g);
    table->set_long("gs", gs);
    table->set_long("tc", tc);
    table->set_long("a", a);
    table->set_long("po", po);
    table->set_long("e", e);
    table->set_long("dp", dp);
    table->set_long("tp", tp);
    table->set_long("pb", pb);
    table->set_long("sba", sba);
    table->set_long("rto", rto);
    table->set_long("er", er);
    // Whole innings and thirds again, side by side this time; add_fielding_counts carries them by
    // the same add_innings.
    table->set_long("ip", ip);
    table->set_long("ipf", ipf);
    table->set_double("pct", pct);
    table->set_double("range", range);
    table->set_double("rtop", rtop);
    table->set_double("cera", cera);
    return true;
}
