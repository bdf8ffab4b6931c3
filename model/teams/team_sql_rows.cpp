// The rows a club writes into the SQL dump: its ten own tables chosen by type, and one
// row per season of its history in the six history tables. The affiliation and roster
// rows are the dump's own.
#include "model/teams/team_sql_rows.h"

#include <cstdio>

#include "model/database/database.h"
#include "model/database/sql_column_setter.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "util/random_numbers.h"

namespace team_sql_rows_impl
{
// "#RRGGBB": the colour's low 24 bits, the alpha byte dropped.
void set_colour(SQL_COLUMN_SETTER* table, const char* column, int32_t colour)
{
    // The value is made unsigned before the mask, so a colour with its top byte set, negative as
    // an int32_t, formats cleanly: 0xFF102030 becomes "#102030". The zero padding keeps six digits
    // for dark colours, 0xFF giving "#0000FF". Seven characters and the terminator fit the buffer
    // with room to spare.
    char text[16];
    std::snprintf(text, sizeof text, "#%06lX",
                  static_cast<unsigned long>(static_cast<uint32_t>(colour) & 0xFFFFFFu));
    table->set_text(column, text);
}
} // namespace team_sql_rows_impl

// Sets no key columns: both callers, TEAM's type 6 and TEAM_HISTORY's type 4, add their own ids
// after it.
void set_team_record_columns(SQL_COLUMN_SETTER* table, const TEAM_RECORD& record)
{
    table->set_short("g", record.g);
    table->set_short("w", record.w);
    table->set_short("l", record.l);
    table->set_short("pos", record.pos);
    table->set_double("pct", record.pct);
    table->set_double("gb", record.gb);
    table->set_short("streak", record.streak);
    table->set_short("magic_number", record.magic_number);
}

void set_team_finance_columns(SQL_COLUMN_SETTER* table, const TEAM_FINANCES& f, double factor,
                              bool with_reserve)
{
    // Each amount is rounded on its own, so converted columns need not add up exactly to a
    // converted total. With a factor of 0.5, 1001 is 500.5 and goes out as 501.
    const auto money = [factor](int32_t amount)
    { return round_to_long(static_cast<double>(amount) * factor); };
    table->set_long("gate_revenue", money(f.gate_revenue));
    table->set_long("media_revenue", money(f.media_revenue));
    table->set_long("merchandising_revenue", money(f.merchandising_revenue));
    table->set_long("other_revenue", money(f.other_revenue));
    table->set_long("revenue_sharing", money(f.revenue_sharing));
    table->set_long("playoff_revenue", money(f.playoff_revenue));
    table->set_long("cash", money(f.cash));
    table->set_long("player_expenses", money(f.player_expenses));
    table->set_long("staff_expenses", money(f.staff_expenses));
    table->set_long("stadium_expenses", money(f.stadium_expenses));
    // Attendance, the fan ratings, the contract's expiry, the market and the owner's expectation
    // are not money, so the factor must stay away from them.
    table->set_long("attendance", f.attendance);
    table->set_short("fan_interest", f.fan_interest);
    table->set_short("fan_loyalty", f.fan_loyalty);
    table->set_short("fan_modifier", f.fan_modifier);
    // A price has a fraction that matters, so it skips the rounding of the money columns.
    table->set_double("ticket_price", f.ticket_price * factor);
    table->set_long("media_contract", money(f.media_contract));
    table->set_long("media_contract_expires", f.media_contract_expires);
    table->set_long("budget", money(f.budget));
    table->set_short("market", f.market);
    table->set_short("owner_expectation", f.owner_expectation);
    // The six columns below go out as stored, without the factor. The history table, which asks
    // for them, passes a factor of 1.0, so its row stays in one currency.
    if (!with_reserve)
        return;
    table->set_long("previous_balance", f.previous_balance);
    table->set_long("scouting_budget", f.scouting_budget);
    table->set_long("scouting_amateur", f.scouting_amateur);
    table->set_long("scouting_major", f.scouting_major);
    table->set_long("scouting_minor", f.scouting_minor);
    table->set_long("scouting_international", f.scouting_international);
}

// Fills one row for the table chosen by number: 0 to 8 and 11 are known here, and 9 and 10 end in
// the default branch as errors. False means a null table or an unknown type.
bool TEAM::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t table_type)
{
    using namespace team_sql_rows_impl;
    if (table == nullptr)
    {
        error_msgbox("TEAM::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // With no database or world loaded the factor is 1.0, which leaves amounts unchanged.
    const double factor = db != nullptr && db->world != nullptr ? db->world->currency_factor : 1.0;
    // The totals records carry ids of their own: the club's id is set after them.
    switch (table_type)
    {
    case 0:
        table->set_text("name", get_name(false).c_str());
        table->set_text("abbr", abbr.c_str());
        table->set_text("nickname", nickname.c_str());
        table->set_text("logo_file", logo_file.c_str());
        table->set_text("logo_path", logo_path.c_str());
        table->set_long("city_id", city_id);
        table->set_long("park_id", park_id);
        table->set_long("league_id", league_id);
        table->set_long("sub_league_id", sub_league_id);
        table->set_long("nation_id", nation_id);
        table->set_long("parent_team_id", parent_team_id);
        table->set_long("level", level);
        table->set_uchar("prevent_any_moves", prevent_any_moves);
        table->set_uchar("human_team", human_team);
        table->set_long("human_id", human_id);
        table->set_long("gender", gender);
        set_colour(table, "background_color_id", background_color);
        set_colour(table, "text_color_id", text_color);
        // The getters fill an unset uniform colour from the palette and keep it.
        set_colour(table, "ballcaps_main_color_id", get_cap_main_color());
        // Because these getters may store a colour, writing the row can change the club; the
        // method is not const, while TEAM_HISTORY's is.
        set_colour(table, "ballcaps_visor_color_id", get_cap_visor_color());
        set_colour(table, "jersey_main_color_id", get_jersey_main_color());
        set_colour(table, "jersey_secondary_color_id", get_jersey_secondary_color());
        set_colour(table, "jersey_pin_stripes_color_id", get_jersey_pin_stripes_color());
        table->set_uchar("allstar_team", allstar_team);
        table->set_text("historical_id", historical_id.c_str());
        break;
    case 1:
        batting_stats.sqldb_copy_values_into_table_object(table);
        break;
    case 2:
    case 3:
    case 4:
        // Types 2, 3 and 4 take pitching totals 0, 1 and 2. The three case labels are what keep
        // the index in range, so a new label here needs a matching element.
        pitching_stats[table_type - 2].sqldb_copy_values_into_table_object(table);
        break;
    case 5:
        // League and year come from the totals record itself, not from the club, and the sub
        // league is passed as 0. The history version passes the season's own three keys instead.
        fielding_stats.sqldb_copy_values_into_table_object(table, fielding_stats.league_id,
                                                           fielding_stats.year, 0);
        table->set_short("year", fielding_stats.year);
        break;
    case 6:
        set_team_record_columns(table, record);
        break;
    case 7:
        set_team_finance_columns(table, finances, factor, false);
        break;
    case 8:
        // Last season's finances are converted with the same current factor as this season's, so
        // the two tables can be compared.
        set_team_finance_columns(table, last_finances, factor, false);
        break;
    case 11:
    {
        // Each column name sits beside the id it takes. A vacant job holds 0 and is written as 0,
        // so the row has the same columns for every club.
        const struct
        {
            const char* column;
            int32_t id;
        } staff[] = {
            {"head_scout", head_scout},
            {"scouts0", scouts0},
            {"scouts1", scouts1},
            {"scouts2", scouts2},
            {"scouts3", scouts3},
            {"scouts4", scouts4},
            {"manager", manager},
            {"general_manager", general_manager},
            {"pitching_coach", pitching_coach},
            {"hitting_coach", hitting_coach},
            {"bench_coach", bench_coach},
            {"owner", owner},
            {"doctor", doctor},
        };
        for (const auto& slot : staff)
            table->set_long(slot.column, slot.id);
        break;
    }
    default:
        // The id is set on this path too: a false return does not mean that the table object was
        // left untouched.
        table->set_long("team_id", team_id);
        error_msgbox("TEAM::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    table->set_long("team_id", team_id);
    return true;
}

// The type numbers are not those of the TEAM method: here 2 is the single pitching total, 3
// fielding, 4 the standings and 5 the finances.
bool TEAM_HISTORY::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t table_type) const
{
    if (table == nullptr)
    {
        error_msgbox("TEAM_HISTORY::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // Everything as stored: a past season's money stays in the currency it was kept in.
    switch (table_type)
    {
    case 0:
        table->set_text("name", name.c_str());
        table->set_text("abbr", abbr.c_str());
        table->set_text("nickname", nickname.c_str());
        table->set_long("best_hitter_id", best_hitter_id);
        table->set_long("best_pitcher_id", best_pitcher_id);
        table->set_long("best_rookie_id", best_rookie_id);
        table->set_long("manager_id", manager_id);
        table->set_uchar("made_playoffs", made_playoffs);
        table->set_uchar("won_playoffs", won_playoffs);
        table->set_uchar("fired", fired);
        table->set_uchar("position_in_division", position_in_division);
        break;
    case 1:
        batting_stats.sqldb_copy_values_into_table_object(table);
        break;
    case 2:
        pitching_stats.sqldb_copy_values_into_table_object(table);
        break;
    case 3:
        fielding_stats.sqldb_copy_values_into_table_object(table, league_id, year, sub_league_id);
        break;
    case 4:
        set_team_record_columns(table, record);
        break;
    case 5:
        // A factor of 1.0 passes every int32_t through the double and back unchanged, since a
        // double holds all of them exactly.
        set_team_finance_columns(table, finances, 1.0, true);
        break;
    default:
        // An unknown type does not return here: the keys below are still set, and the range test
        // after them reports the error.
        break;
    }
    // The season's own keys after the totals records' ids.
    table->set_long("team_id", team_id);
    // The year is kept wider than the column and is narrowed to 16 bits, which holds years up to
    // 32767.
    table->set_short("year", static_cast<int16_t>(year));
    table->set_long("league_id", league_id);
    table->set_long("sub_league_id", sub_league_id);
    table->set_long("division_id", division_id);
    // These bounds repeat the case labels above. A new table type must widen them as well, or its
    // row would be filled and still reported as unknown.
    if (table_type < 0 || table_type > 5)
    {
        error_msgbox("TEAM_HISTORY::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    return true;
}
