// The rows the league model writes into the SQL dump: one leagues row per league and
// one league_events row per event. Columns are set by name in the order of the table's
// column list.
#include "model/database/database.h"
#include "model/database/sql_column_setter.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"

// Writes this league as one row, in one pass and without changing the league. False comes back
// only for a null setter or a table type other than 0, each after a message box; true means every
// column below has been handed over. The column names are plain strings that the compiler can't
// check, so renaming a member leaves its column alone, while a misspelt name would show only at
// run time.
bool LEAGUE::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t table_type) const
{
    // Must stay ahead of everything else, since each line below calls through the pointer.
    if (table == nullptr)
    {
        error_msgbox("LEAGUE::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // Set before the table type is checked, so a call that fails on an unknown type has already
    // put the id into the setter. A caller can't take false to mean that the table object is
    // untouched.
    table->set_long("league_id", league_id);
    // 0 is the one type known here. A further league table would need its own branch before this
    // test, or its calls end in the message box.
    if (table_type != 0)
    {
        error_msgbox("LEAGUE::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    // Either the database or its world may be missing. Only the last three columns need the world,
    // and they fall back to fixed values, so a league can still be written without one.
    const WORLD* world = db != nullptr ? db->world : nullptr;
    // The setter gets a pointer into the league's own string, here and for the other text columns.
    // It stays good only until that string is changed or destroyed.
    table->set_text("name", name.c_str());
    table->set_text("abbr", abbr.c_str());
    table->set_long("nation_id", nation_id);
    table->set_long("language_id", language_id);
    table->set_long("gender", gender);
    // Flags go out as the numbers 1 and 0. The same form is used for each bool below, so a reader
    // of the dump can compare or sum these columns as integers.
    table->set_uchar("historical_league", historical_league ? 1 : 0);
    table->set_text("logo_file", logo_file.c_str());
    table->set_text("players_path", players_path.c_str());
    table->set_date("start_date", start_date);
    table->set_date("preferred_start_date", preferred_start_date);
    table->set_text("pitcher_award_name", pitcher_award_name.c_str());
    table->set_text("hitter_award_name", hitter_award_name.c_str());
    table->set_text("rookie_award_name", rookie_award_name.c_str());
    table->set_text("defense_award_name", defense_award_name.c_str());
    table->set_uchar("fictional_players", fictional_players ? 1 : 0);
    table->set_uchar("start_fantasy_draft", start_fantasy_draft ? 1 : 0);
    table->set_uchar("trading_deadline", trading_deadline ? 1 : 0);
    table->set_uchar("winter_meetings", winter_meetings ? 1 : 0);
    table->set_uchar("arbitration_offering", arbitration_offering ? 1 : 0);
    table->set_uchar("show_draft_pool", show_draft_pool ? 1 : 0);
    table->set_uchar("rosters_expanded", rosters_expanded ? 1 : 0);
    table->set_date("draft_date", draft_date);
    table->set_date("rule_5_draft_date", rule_5_draft_date);
    table->set_date("roster_expand_date", roster_expand_date);
    table->set_date("trade_deadline_date", trade_deadline_date);
    table->set_date("allstar_date", allstar_date);
    table->set_long("days_until_deadline", days_until_deadline);
    table->set_long("next_draft_type", next_draft_type);
    table->set_long("parent_league_id", parent_league_id);
    // A state number, not a flag: it is passed on as it stands, and folding it to 1 or 0 like its
    // neighbours would lose every state above 1.
    table->set_uchar("league_state", league_state);
    // The setter called has to suit the column as well as the member: season_year goes through the
    // long setter, historical_year below through the short one.
    table->set_long("season_year", season_year);
    table->set_short("historical_year", historical_year);
    table->set_uchar("league_level", league_level);
    table->set_long("stats_detail", stats_detail);
    table->set_text("historical_import_path", historical_import_path.c_str());
    table->set_short("foreigner_percentage", foreigner_percentage);
    table->set_uchar("was_vorn6", was_vorn6 ? 1 : 0);
    table->set_uchar("was_65", was_65 ? 1 : 0);
    table->set_uchar("allstar_game", allstar_game ? 1 : 0);
    table->set_uchar("auto_schedule_allstar", auto_schedule_allstar ? 1 : 0);
    table->set_long("allstar_team_id0", allstar_team_id0);
    table->set_long("allstar_team_id1", allstar_team_id1);
    table->set_text("schedule_file_1", schedule_file_1.c_str());
    table->set_text("schedule_file_2", schedule_file_2.c_str());
    table->set_uchar("rules_rule_5", rules_rule_5 ? 1 : 0);
    table->set_uchar("rules_minor_league_options", rules_minor_league_options ? 1 : 0);
    table->set_uchar("rules_trading", rules_trading ? 1 : 0);
    table->set_uchar("rules_draft_pick_trading", rules_draft_pick_trading ? 1 : 0);
    table->set_uchar("rules_financials", rules_financials ? 1 : 0);
    table->set_uchar("rules_amateur_draft", rules_amateur_draft ? 1 : 0);
    table->set_uchar("rules_fa_compensation", rules_fa_compensation ? 1 : 0);
    table->set_uchar("rules_schedule_balanced", rules_schedule_balanced ? 1 : 0);
    table->set_uchar("rules_schedule_inter_league", rules_schedule_inter_league ? 1 : 0);
    table->set_uchar("rules_schedule_force_start_day", rules_schedule_force_start_day ? 1 : 0);
    table->set_uchar("rules_trades_other_leagues", rules_trades_other_leagues ? 1 : 0);
    table->set_uchar("rules_free_agents_from_other_leagues", rules_free_agents_from_other_leagues ? 1 : 0);
    table->set_uchar("rules_free_agents_leave_other_leagues", rules_free_agents_leave_other_leagues ? 1 : 0);
    // Takes the same member as the allstar_game column further up, so the two columns of a row
    // always agree. There is no separate rules member behind this one.
    table->set_uchar("rules_allstar_game", allstar_game ? 1 : 0);
    table->set_uchar("rules_spring_training", rules_spring_training ? 1 : 0);
    // The limits, day counts and minimum years from here on go through the unsigned setter, so
    // they have no room for a negative marker value.
    table->set_ushort("rules_active_roster_limit", rules_active_roster_limit);
    table->set_ushort("rules_secondary_roster_limit", rules_secondary_roster_limit);
    table->set_ushort("rules_expanded_roster_limit", rules_expanded_roster_limit);
    table->set_ushort("rules_min_service_days", rules_min_service_days);
    table->set_ushort("rules_waiver_period_length", rules_waiver_period_length);
    table->set_ushort("rules_dfa_period_length", rules_dfa_period_length);
    table->set_ushort("rules_fa_minimum_years", rules_fa_minimum_years);
    table->set_ushort("rules_salary_arbitration_minimum_years", rules_salary_arbitration_minimum_years);
    table->set_ushort("rules_minor_league_fa_minimum_years", rules_minor_league_fa_minimum_years);
    // The one limit in this group that goes through the signed setter, so a negative value keeps
    // its sign. The pitcher and hitter limits that follow are unsigned.
    table->set_short("rules_foreigner_limit", rules_foreigner_limit);
    table->set_ushort("rules_foreigner_pitcher_limit", rules_foreigner_pitcher_limit);
    table->set_ushort("rules_foreigner_hitter_limit", rules_foreigner_hitter_limit);
    table->set_ushort("rules_schedule_games_per_team", rules_schedule_games_per_team);
    table->set_ushort("rules_schedule_typical_series", rules_schedule_typical_series);
    table->set_ushort("rules_schedule_preferred_start_day", rules_schedule_preferred_start_day);
    table->set_ushort("rules_amateur_draft_rounds", rules_amateur_draft_rounds);
    // Whole money amounts use the unsigned long setter; the average ticket price further down is a
    // double because it can hold a fraction.
    table->set_ulong("rules_minimum_salary", rules_minimum_salary);
    table->set_ulong("rules_salary_cap", rules_salary_cap);
    // Eight salary members, 0 to 7, each with a column of its own. They are separate members and
    // not an array, so adding a step means a new member, a new line here and a new column in the
    // table.
    table->set_ulong("rules_player_salary0", rules_player_salary0);
    table->set_ulong("rules_player_salary1", rules_player_salary1);
    table->set_ulong("rules_player_salary2", rules_player_salary2);
    table->set_ulong("rules_player_salary3", rules_player_salary3);
    table->set_ulong("rules_player_salary4", rules_player_salary4);
    table->set_ulong("rules_player_salary5", rules_player_salary5);
    table->set_ulong("rules_player_salary6", rules_player_salary6);
    table->set_ulong("rules_player_salary7", rules_player_salary7);
    table->set_ulong("rules_average_coach_salary", rules_average_coach_salary);
    table->set_ulong("rules_average_attendance", rules_average_attendance);
    table->set_ulong("rules_average_media_contract", rules_average_media_contract);
    table->set_ulong("rules_cash_maximum", rules_cash_maximum);
    table->set_double("rules_average_ticket_price", rules_average_ticket_price);
    // Written as the number it is, unlike the flags around it: a value such as 2 reaches the dump
    // as 2. Adding the usual 1 or 0 test here would flatten it.
    table->set_uchar("rules_revenue_sharing", rules_revenue_sharing);
    table->set_uchar("rules_media_contract_fixed", rules_media_contract_fixed ? 1 : 0);
    table->set_uchar("rules_owner_decides_budget", rules_owner_decides_budget ? 1 : 0);
    table->set_uchar("rules_schedule_auto_adjust_dates", rules_schedule_auto_adjust_dates ? 1 : 0);
    table->set_uchar("rules_historical_import_rookies", rules_historical_import_rookies ? 1 : 0);
    // The thresholds for counted statistics are shorts, while the two that are rates, hof_era and
    // hof_avg, are doubles and keep their decimals.
    table->set_short("hof_hits", hof_hits);
    table->set_short("hof_homeruns", hof_homeruns);
    table->set_short("hof_wins", hof_wins);
    table->set_short("hof_saves", hof_saves);
    table->set_short("hof_vorp", hof_vorp);
    table->set_short("hof_era_wins", hof_era_wins);
    table->set_short("hof_avg_hits", hof_avg_hits);
    table->set_double("hof_era", hof_era);
    table->set_double("hof_avg", hof_avg);
    table->set_long("avg_rating_contact", avg_rating_contact);
    table->set_long("avg_rating_gap", avg_rating_gap);
    table->set_long("avg_rating_power", avg_rating_power);
    table->set_long("avg_rating_eye", avg_rating_eye);
    table->set_long("avg_rating_strikeouts", avg_rating_strikeouts);
    table->set_long("avg_rating_stuff", avg_rating_stuff);
    table->set_long("avg_rating_movement", avg_rating_movement);
    table->set_long("avg_rating_control", avg_rating_control);
    // The digit at the end of the column name is the digit of the member, 0 to 9. Keep the pairs
    // in step: a crossed pair would still compile and would swap two columns unnoticed.
    table->set_long("avg_rating_fielding0", avg_rating_fielding0);
    table->set_long("avg_rating_fielding1", avg_rating_fielding1);
    table->set_long("avg_rating_fielding2", avg_rating_fielding2);
    table->set_long("avg_rating_fielding3", avg_rating_fielding3);
    table->set_long("avg_rating_fielding4", avg_rating_fielding4);
    table->set_long("avg_rating_fielding5", avg_rating_fielding5);
    table->set_long("avg_rating_fielding6", avg_rating_fielding6);
    table->set_long("avg_rating_fielding7", avg_rating_fielding7);
    table->set_long("avg_rating_fielding8", avg_rating_fielding8);
    table->set_long("avg_rating_fielding9", avg_rating_fielding9);
    table->set_long("avg_rating_overall", avg_rating_overall);
    // The only average of this group kept as a double; the ratings before it are whole numbers.
    table->set_double("avg_rating_age", avg_rating_age);
    // The counted totals are whole numbers, and the babip and mod columns after them are doubles.
    // Sending one of those through set_long would cut it down to its whole part, 0.97 becoming 0.
    table->set_long("league_totals_ab", league_totals_ab);
    table->set_long("league_totals_h", league_totals_h);
    table->set_long("league_totals_d", league_totals_d);
    table->set_long("league_totals_t", league_totals_t);
    table->set_long("league_totals_hr", league_totals_hr);
    table->set_long("league_totals_bb", league_totals_bb);
    table->set_long("league_totals_hp", league_totals_hp);
    table->set_long("league_totals_k", league_totals_k);
    table->set_long("league_totals_pa", league_totals_pa);
    table->set_double("league_totals_babip", league_totals_babip);
    table->set_double("league_totals_mod_h", league_totals_mod_h);
    table->set_double("league_totals_mod_d", league_totals_mod_d);
    table->set_double("league_totals_mod_t", league_totals_mod_t);
    table->set_double("league_totals_mod_hr", league_totals_mod_hr);
    table->set_double("league_totals_mod_bb", league_totals_mod_bb);
    table->set_double("league_totals_mod_hp", league_totals_mod_hp);
    table->set_double("league_totals_mod_k", league_totals_mod_k);
    table->set_double("league_totals_mod_babip", league_totals_mod_babip);
    table->set_double("ml_equivalencies_avg", ml_equivalencies_avg);
    table->set_double("ml_equivalencies_hr", ml_equivalencies_hr);
    table->set_double("ml_equivalencies_eb", ml_equivalencies_eb);
    table->set_double("ml_equivalencies_bb", ml_equivalencies_bb);
    table->set_double("ml_equivalencies_k", ml_equivalencies_k);
    table->set_double("ml_equivalencies_hp", ml_equivalencies_hp);
    table->set_double("player_creation_modifier_contact", player_creation_modifier_contact);
    table->set_double("player_creation_modifier_gap", player_creation_modifier_gap);
    table->set_double("player_creation_modifier_power", player_creation_modifier_power);
    table->set_double("player_creation_modifier_eye", player_creation_modifier_eye);
    table->set_double("player_creation_modifier_strikeouts", player_creation_modifier_strikeouts);
    table->set_double("player_creation_modifier_stuff", player_creation_modifier_stuff);
    table->set_double("player_creation_modifier_movement", player_creation_modifier_movement);
    table->set_double("player_creation_modifier_control", player_creation_modifier_control);
    table->set_double("player_creation_modifier_speed", player_creation_modifier_speed);
    table->set_double("player_creation_modifier_fielding", player_creation_modifier_fielding);
    // The last three columns describe the world and not the league, so they are the same in every
    // league's row of one dump. Without a world the coefficient is 1.0, which changes nothing when
    // multiplied by, and the start year is 0.
    table->set_double("financial_coefficient", world != nullptr ? world->financial_coefficient : 1.0);
    table->set_long("world_start_year", world != nullptr ? world->start_year : 0);
    // The default-made date stands in when there is no world, so the column is still set and the
    // row keeps its full set of columns.
    table->set_date("current_date", world != nullptr ? world->date : CALENDAR_DATE());
    // Reports only that the setters were called; none of them is asked here whether it accepted
    // its value.
    return true;
}

// Writes one event as a row. There is a single table for events, so no type is passed and a null
// setter is the only way to fail. Events that are over or deleted aren't filtered here: they are
// written with their flags, and any choice of events is up to the caller.
bool LEAGUE_EVENT::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table) const
{
    // Checked before the first column, so unlike an unknown type for a league row, a failure here
    // has set nothing.
    if (table == nullptr)
    {
        error_msgbox("LEAGUE_EVENT::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // The event carries its league's id itself, and this column is what ties the row to its row in
    // the leagues table.
    table->set_long("league_id", league_id);
    table->set_date("start_date", start_date);
    // The type goes out as its bare number, with no name for it. A change to the numbering would
    // change the meaning of the dump's rows.
    table->set_long("type", type);
    table->set_uchar("event_over", event_over ? 1 : 0);
    // A reader of the dump who wants live events has to test this column, as a deleted event's row
    // looks like the others in everything else.
    table->set_uchar("deleted", deleted ? 1 : 0);
    table->set_text("name", name.c_str());
    table->set_long("gender", gender);
    table->set_uchar("needs_human_action", needs_human_action ? 1 : 0);
    return true;
}
