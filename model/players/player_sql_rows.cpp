// The rows a player writes into the SQL dump's eight player tables, and the rows of his
// awards, streaks and league-leader places. Each sets its columns by name; the dump's
// column list gives their order.
#include <cstdio>

#include "model/database/database.h"
#include "model/database/player_award.h"
#include "model/database/player_league_leader.h"
#include "model/database/sql_column_setter.h"
#include "model/players/player.h"
#include "model/players/player_streak.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "util/random_numbers.h"

namespace player_sql_rows_impl
{
// "stem" followed by the index, for the numbered columns.
const char* numbered(char (&buffer)[64], const char* stem, int32_t index)
{
    std::snprintf(buffer, sizeof buffer, "%s%d", stem, static_cast<int>(index));
    return buffer;
}

void set_batting_set(SQL_COLUMN_SETTER* table, const char* set, const BATTING_RATINGS& ratings)
{
    char column[64];
    const auto name = [&](const char* rating)
    {
        std::snprintf(column, sizeof column, "batting_ratings_%s_%s", set, rating);
        return column;
    };
    table->set_uchar(name("contact"), ratings.contact);
    table->set_uchar(name("gap"), ratings.gap);
    table->set_uchar(name("eye"), ratings.eye);
    table->set_uchar(name("strikeouts"), ratings.strikeouts);
    table->set_uchar(name("hp"), ratings.hp);
    table->set_short(name("power"), ratings.power);
    table->set_uchar(name("babip"), ratings.babip);
}

void set_pitching_set(SQL_COLUMN_SETTER* table, const char* set, const PITCHING_RATINGS& ratings)
{
    char column[64];
    const auto name = [&](const char* rating)
    {
        std::snprintf(column, sizeof column, "pitching_ratings_%s_%s", set, rating);
        return column;
    };
    table->set_uchar(name("stuff"), ratings.stuff);
    table->set_uchar(name("control"), ratings.control);
    table->set_uchar(name("movement"), ratings.movement);
    table->set_uchar(name("balk"), ratings.balk);
    table->set_uchar(name("hp"), ratings.hp);
    table->set_uchar(name("wild_pitch"), ratings.wild_pitch);
}

// Current-season money: the stored amount in the world's currency, halves away from zero.
int32_t in_currency(int32_t amount)
{
    const double factor = db != nullptr && db->world != nullptr ? db->world->currency_factor : 1.0;
    return round_to_long(static_cast<double>(amount) * factor);
}

void set_contract(SQL_COLUMN_SETTER* table, const PLAYER_CONTRACT& contract)
{
    char column[64];
    table->set_uchar("is_major", contract.is_major);
    table->set_uchar("no_trade", contract.no_trade);
    table->set_uchar("last_year_team_option", contract.last_year_team_option);
    table->set_uchar("last_year_player_option", contract.last_year_player_option);
    table->set_long("contract_team_id", contract.contract_team_id);
    table->set_long("contract_league_id", contract.contract_league_id);
    table->set_long("season_year", contract.season_year);
    for (int32_t year = 0; year < PLAYER_CONTRACT_MAX_YEARS; ++year)
        table->set_long(numbered(column, "salary", year),
                        in_currency(contract.*player_contract_salary_members[year]));
    table->set_uchar("years", contract.years);
    table->set_uchar("current_year", contract.current_year);
    table->set_short("minimum_pa", contract.minimum_pa);
    table->set_long("minimum_pa_bonus", in_currency(contract.minimum_pa_bonus));
    table->set_short("minimum_ip", contract.minimum_ip);
    table->set_long("minimum_ip_bonus", in_currency(contract.minimum_ip_bonus));
    table->set_long("mvp_bonus", in_currency(contract.mvp_bonus));
    table->set_long("cyyoung_bonus", in_currency(contract.cyyoung_bonus));
}
} // namespace player_sql_rows_impl

bool PLAYER::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t table_type)
{
    using namespace player_sql_rows_impl;
    if (table == nullptr)
    {
        error_msgbox("PLAYER::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("player_id", id);
    table->set_long("team_id", team_id);
    table->set_long("league_id", league_id);
    char column[64];
    switch (table_type)
    {
    case 0:
    {
        table->set_text("first_name", get_first_name());
        table->set_text("last_name", get_last_name());
        table->set_text("nick_name", get_nick_name());
        // The age is brought up to the world's date, and kept.
        if (db != nullptr && db->world != nullptr)
            update_age(db->world->date);
        table->set_short("age", age);
        table->set_date("date_of_birth", date_of_birth);
        table->set_long("city_of_birth_id", city_of_birth_id);
        table->set_long("nation_id", nation_id);
        table->set_long("second_nation_id", second_nation_id);
        table->set_short("weight", weight);
        table->set_short("height", height);
        table->set_uchar("retired", retired);
        table->set_uchar("free_agent", free_agent);
        table->set_long("last_league_id", last_league_id);
        table->set_long("last_team_id", last_team_id);
        table->set_long("organization_id", organization_id);
        table->set_long("last_organization_id", last_organization_id);
        table->set_long("language_ids0", language_ids0);
        table->set_long("language_ids1", language_ids1);
        table->set_uchar("Uniform Number", uniform_number);
        table->set_short("experience", experience);
        table->set_uchar("person_type", person_type);
        table->set_char("bats", bats);
        table->set_char("throws", throws);
        table->set_uchar("personality_greed", personality_greed);
        table->set_uchar("personality_loyalty", personality_loyalty);
        table->set_uchar("personality_play_for_winner", personality_play_for_winner);
        table->set_uchar("personality_work_ethic", personality_work_ethic);
        table->set_uchar("personality_intelligence", personality_intelligence);
        table->set_uchar("personality_leader", personality_leader);
        table->set_text("historical_id", historical_id.c_str());
        table->set_text("historical_team_id", historical_team_id.c_str());
        table->set_long("best_contract_offer_id", best_contract_offer_id);
        table->set_uchar("injury_is_injured", injury_is_injured);
        table->set_uchar("injury_dtd_injury", injury_dtd_injury);
        table->set_uchar("injury_career_ending", injury_career_ending);
        table->set_uchar("injury_dl_left", injury_dl_left);
        table->set_short("injury_left", injury_left);
        table->set_short("dtd_injury_effect", dtd_injury_effect);
        table->set_long("injury_id", injury_id);
        table->set_uchar("prone_overall", prone_overall);
        table->set_uchar("prone_leg", prone_leg);
        table->set_uchar("prone_back", prone_back);
        table->set_uchar("prone_arm", prone_arm);
        for (int32_t i = 0; i < 6; ++i)
            table->set_ushort(numbered(column, "fatigue_pitches", i), fatigue_pitches[i]);
        table->set_ushort("fatigue_points", fatigue_points);
        table->set_uchar("fatigue_played_today", fatigue_played_today);
        table->set_uchar("running_ratings_speed", running_ratings.speed);
        table->set_uchar("running_ratings_stealing", running_ratings.stealing);
        table->set_uchar("running_ratings_baserunning", running_ratings.baserunning);
        table->set_uchar("position", position);
        table->set_uchar("role", role);
        table->set_uchar("college", college);
        table->set_ushort("draft_year", draft_year);
        table->set_uchar("draft_round", draft_round);
        table->set_uchar("draft_pick", draft_pick);
        table->set_uchar("draft_eligible", draft_eligible);
        table->set_uchar("hidden", hidden);
        table->set_long("draft_league_id", draft_league_id);
        table->set_long("draft_team_id", draft_team_id);
        table->set_uchar("turned_coach", turned_coach);
        table->set_uchar("hall_of_fame", hall_of_fame);
        table->set_short("rust", rust);
        table->set_short("inducted", inducted);
        table->set_uchar("strategy_override_team", strategy_override_team);
        table->set_long("strategy_stealing", strategy_stealing);
        table->set_long("strategy_running", strategy_running);
        table->set_long("strategy_bunt_for_hit", strategy_bunt_for_hit);
        table->set_long("strategy_sac_bunt", strategy_sac_bunt);
        table->set_long("strategy_hit_run", strategy_hit_run);
        table->set_long("strategy_hook_start", strategy_hook_start);
        table->set_long("strategy_hook_relief", strategy_hook_relief);
        table->set_long("strategy_pitch_count", strategy_pitch_count);
        table->set_uchar("strategy_only_allow_single_inning_saves", strategy_only_allow_single_inning_saves);
        table->set_long("strategy_pitch_around", strategy_pitch_around);
        table->set_uchar("strategy_sticky_lineup", strategy_sticky_lineup);
        table->set_uchar("strategy_sticky_position", strategy_sticky_position);
        table->set_uchar("strategy_no_pinch_if_rested", strategy_no_pinch_if_rested);
        table->set_uchar("strategy_never_pinch_hit", strategy_never_pinch_hit);
        table->set_uchar("strategy_defensive_sub", strategy_defensive_sub);
        table->set_uchar("strategy_never_defensive_sub_for", strategy_never_defensive_sub_for);
        table->set_uchar("local_pop", local_pop);
        table->set_uchar("national_pop", national_pop);
        table->set_uchar("draft_protected", draft_protected);
        table->set_short("morale", morale);
        table->set_short("morale_player_performance", morale_player_performance);
        table->set_short("morale_team_performance", morale_team_performance);
        table->set_short("morale_team_transactions", morale_team_transactions);
        table->set_uchar("expectation", expectation);
        table->set_short("morale_player_role", morale_player_role);
        return true;
    }
    case 1:
        set_batting_set(table, "overall", batting_ratings_overall);
        set_batting_set(table, "vsr", batting_ratings_vsr);
        set_batting_set(table, "vsl", batting_ratings_vsl);
        set_batting_set(table, "talent", batting_ratings_talent);
        table->set_uchar("batting_ratings_misc_bunt", batting_ratings_misc.bunt);
        table->set_uchar("batting_ratings_misc_bunt_for_hit", batting_ratings_misc.bunt_for_hit);
        table->set_uchar("batting_ratings_misc_hitter_type", batting_ratings_misc.hitter_type);
        table->set_uchar("batting_ratings_misc_groundball_pct", batting_ratings_misc.groundball_pct);
        return true;
    case 2:
    {
        set_pitching_set(table, "overall", pitching_ratings_overall);
        set_pitching_set(table, "vsr", pitching_ratings_vsr);
        set_pitching_set(table, "vsl", pitching_ratings_vsl);
        set_pitching_set(table, "talent", pitching_ratings_talent);
        const PITCHING_MISC_RATINGS& misc = pitching_ratings_misc;
        const struct
        {
            const char* column;
            uint8_t value;
        } pitches[] = {
            {"pitching_ratings_misc_velocity", misc.velocity},
            {"pitching_ratings_misc_fastball", misc.fastball},
            {"pitching_ratings_misc_slider", misc.slider},
            {"pitching_ratings_misc_curveball", misc.curveball},
            {"pitching_ratings_misc_screwball", misc.screwball},
            {"pitching_ratings_misc_forkball", misc.forkball},
            {"pitching_ratings_misc_changeup", misc.changeup},
            {"pitching_ratings_misc_sinker", misc.sinker},
            {"pitching_ratings_misc_splitter", misc.splitter},
            {"pitching_ratings_misc_knuckleball", misc.knuckleball},
            {"pitching_ratings_misc_cutter", misc.cutter},
            {"pitching_ratings_misc_circlechange", misc.circlechange},
            {"pitching_ratings_misc_knucklecurve", misc.knucklecurve},
            {"pitching_ratings_misc_endurance", misc.endurance},
            {"pitching_ratings_misc_ground_fly", misc.ground_fly},
            {"pitching_ratings_misc_hold", misc.hold},
        };
        for (const auto& pitch : pitches)
            table->set_uchar(pitch.column, pitch.value);
        return true;
    }
    case 3:
    {
        const FIELDING_RATINGS& f = fielding_ratings;
        table->set_uchar("fielding_ratings_infield_range", f.infield_range);
        table->set_uchar("fielding_ratings_infield_arm", f.infield_arm);
        table->set_uchar("fielding_ratings_turn_doubleplay", f.turn_doubleplay);
        table->set_uchar("fielding_ratings_outfield_range", f.outfield_range);
        table->set_uchar("fielding_ratings_outfield_arm", f.outfield_arm);
        table->set_uchar("fielding_ratings_catcher_arm", f.catcher_arm);
        table->set_uchar("fielding_ratings_catcher_ability", f.catcher_ability);
        table->set_uchar("fielding_ratings_infield_error", f.infield_error);
        table->set_uchar("fielding_ratings_outfield_error", f.outfield_error);
        for (int32_t i = 0; i < 10; ++i)
            table->set_uchar(numbered(column, "fielding_experience", i), fielding_experience[i]);
        for (int16_t p = 1; p <= 9; ++p)
            table->set_short(numbered(column, "fielding_rating_pos", p), get_fielding_rating_at(p, true));
        return true;
    }
    case 4:
        table->set_uchar("Uniform Number", roster_uniform_number);
        table->set_uchar("playing_level", playing_level);
        table->set_uchar("is_active", is_active);
        table->set_uchar("is_on_secondary", is_on_secondary);
        table->set_uchar("is_on_dl", is_on_dl);
        table->set_uchar("is_on_dl60", is_on_dl60);
        table->set_uchar("must_be_active", must_be_active);
        table->set_uchar("just_signed", just_signed);
        table->set_uchar("was_on_active", was_on_active);
        table->set_uchar("was_on_secondary", was_on_secondary);
        table->set_uchar("was_on_dl", was_on_dl);
        table->set_uchar("mlb_service_years", mlb_service_years);
        table->set_uchar("secondary_service_years", secondary_service_years);
        table->set_uchar("pro_service_years", pro_service_years);
        table->set_short("mlb_service_days", mlb_service_days);
        table->set_short("secondary_service_days", secondary_service_days);
        table->set_short("pro_service_days", pro_service_days);
        table->set_short("mlb_service_days_this_year", mlb_service_days_this_year);
        table->set_short("secondary_service_days_this_year", secondary_service_days_this_year);
        table->set_short("pro_service_days_this_year", pro_service_days_this_year);
        table->set_short("dl_days_this_year", dl_days_this_year);
        table->set_short("years_protected_from_rule_5", years_protected_from_rule_5);
        table->set_uchar("is_on_waivers", is_on_waivers);
        table->set_uchar("designated_for_assignment", designated_for_assignment);
        table->set_uchar("irrevocable_waivers", irrevocable_waivers);
        table->set_uchar("days_on_waivers", days_on_waivers);
        table->set_uchar("days_on_waivers_left", days_on_waivers_left);
        table->set_uchar("days_on_dfa_left", days_on_dfa_left);
        table->set_long("claimed_team_id", claimed_team_id);
        table->set_short("last_day_on_waivers", last_day_on_waivers);
        table->set_short("options_used", options_used);
        table->set_uchar("option_used_this_year", option_used_this_year);
        table->set_uchar("has_received_arbitration", has_received_arbitration);
        table->set_uchar("was_traded", was_traded);
        table->set_uchar("trade_status", trade_status);
        return true;
    case 5:
        set_contract(table, contract);
        return true;
    case 6:
        set_contract(table, contract_extension);
        return true;
    case 7:
    {
        const PLAYER_VALUES& v = values;
        const struct
        {
            const char* column;
            int16_t value;
        } shorts[] = {
            {"offensive_value", v.offensive_value},
            {"offensive_value_talent", v.offensive_value_talent},
            {"offensive_value_vsl", v.offensive_value_vsl},
            {"offensive_value_vsr", v.offensive_value_vsr},
            {"pitching_value", v.pitching_value},
            {"pitching_value_talent", v.pitching_value_talent},
            {"pitching_value_vsl", v.pitching_value_vsl},
            {"pitching_value_vsr", v.pitching_value_vsr},
            {"overall_value", v.overall_value},
            {"overall_value_vsl", v.overall_value_vsl},
            {"overall_value_vsr", v.overall_value_vsr},
            {"talent_value", v.talent_value},
            {"career_value", v.career_value},
            {"leadoff_value_vsl", v.leadoff_value_vsl},
            {"leadoff_value_vsr", v.leadoff_value_vsr},
            {"running_value", v.running_value},
            {"stealing_value", v.stealing_value},
            {"stats_value", v.stats_value},
            {"stats_mod", v.stats_mod},
            {"ratings_value", v.ratings_value},
        };
        for (const auto& value : shorts)
            table->set_short(value.column, value.value);
        table->set_double("season_performance", v.season_performance);
        return true;
    }
    default:
        break;
    }
    error_msgbox("PLAYER::sqldb_copy_values_into_table_object - unknown table type");
    return false;
}

bool PLAYER_AWARD::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const
{
    if (table == nullptr)
    {
        error_msgbox("PLAYER_AWARD::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("player_id", player_id);
    table->set_long("league_id", league_id);
    table->set_long("team_id", team_id);
    table->set_uchar("sub_league_id", sub_league_id);
    table->set_uchar("award_id", award_id);
    table->set_short("year", year);
    table->set_short("season", season);
    table->set_uchar("position", position);
    table->set_uchar("day", day);
    table->set_uchar("month", month);
    return true;
}

bool PLAYER_LEAGUE_LEADER::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table,
                                                               int32_t owner_id) const
{
    if (table == nullptr)
    {
        error_msgbox("PLAYER_LEAGUE_LEADER::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // The board's league is not a column of the table.
    table->set_long("player_id", owner_id);
    table->set_uchar("sub_league_id", sub_league_id);
    table->set_short("year", year);
    table->set_uchar("category", category);
    table->set_uchar("place", place);
    table->set_double("amount", amount);
    return true;
}

bool PLAYER_STREAK::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const
{
    if (table == nullptr)
    {
        error_msgbox("PLAYER_STREAK::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("player_id", player_id);
    table->set_long("league_id", league_id);
    table->set_uchar("streak_id", kind);
    table->set_uchar("value", length);
    table->set_uchar("has_ended", ended);
    table->set_date("started", start_date);
    table->set_date("ended", end_date);
    return true;
}
