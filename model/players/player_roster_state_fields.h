#pragma once
// The roster state of a player record (uniform, level, lists, service time, waivers,
// options), in the one order the game's player file and the team file both keep it.
// Used inside the record tables of both, where record_field is in scope.
#define PLAYER_ROSTER_STATE_FIELDS \
    record_field<&PLAYER::roster_uniform_number>(), \
    record_field<&PLAYER::playing_level>(), \
    record_field<&PLAYER::is_active>(), \
    record_field<&PLAYER::is_on_secondary>(), \
    record_field<&PLAYER::is_on_dl>(), \
    record_field<&PLAYER::is_on_dl60>(), \
    record_field<&PLAYER::just_signed>(), \
    record_field<&PLAYER::must_be_active>(), \
    record_field<&PLAYER::designated_for_assignment>(), \
    record_field<&PLAYER::mlb_service_years>(), \
    record_field<&PLAYER::secondary_service_years>(), \
    record_field<&PLAYER::pro_service_years>(), \
    record_field<&PLAYER::mlb_service_days>(), \
    record_field<&PLAYER::secondary_service_days>(), \
    record_field<&PLAYER::pro_service_days>(), \
    record_field<&PLAYER::mlb_service_days_this_year>(), \
    record_field<&PLAYER::secondary_service_days_this_year>(), \
    record_field<&PLAYER::pro_service_days_this_year>(), \
    record_field<&PLAYER::dl_days_this_year>(), \
    record_field<&PLAYER::is_on_waivers>(), \
    record_field<&PLAYER::irrevocable_waivers>(), \
    record_field<&PLAYER::days_on_waivers>(), \
    record_field<&PLAYER::days_on_waivers_left>(), \
    record_field<&PLAYER::days_on_dfa_left>(), \
    record_field<&PLAYER::claimed_team_id>(), \
    record_field<&PLAYER::last_day_on_waivers>(), \
    record_field<&PLAYER::options_used>(), \
    record_field<&PLAYER::option_used_this_year>(), \
    record_field<&PLAYER::years_protected_from_rule_5>()
