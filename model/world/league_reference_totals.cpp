/*
 * Copies the league_totals fields of one league over those of another, one assignment each, and
 * leaves the receiver's other fields as they were.
 */
#include "model/world/league.h"

// Values are replaced, not added up. A league_totals field added later is carried over only if it
// gets its own line here.
void LEAGUE::copy_reference_totals(const LEAGUE& from)
{
    league_totals_ab = from.league_totals_ab;
    league_totals_h = from.league_totals_h;
    league_totals_d = from.league_totals_d;
    league_totals_t = from.league_totals_t;
    league_totals_hr = from.league_totals_hr;
    league_totals_bb = from.league_totals_bb;
    league_totals_hp = from.league_totals_hp;
    league_totals_k = from.league_totals_k;
    league_totals_pa = from.league_totals_pa;
    league_totals_babip = from.league_totals_babip;
    // The mod fields must come from the same league as the totals above; stopping before them
    // would pair new totals with the receiver's old mod values.
    league_totals_mod_h = from.league_totals_mod_h;
    league_totals_mod_d = from.league_totals_mod_d;
    league_totals_mod_t = from.league_totals_mod_t;
    league_totals_mod_hr = from.league_totals_mod_hr;
    league_totals_mod_bb = from.league_totals_mod_bb;
    league_totals_mod_hp = from.league_totals_mod_hp;
    league_totals_mod_k = from.league_totals_mod_k;
    league_totals_mod_babip = from.league_totals_mod_babip;
    // From here on the mod fields have no plain total of the same name among those copied above.
    league_totals_mod_errors = from.league_totals_mod_errors;
    league_totals_mod_sp_endurance = from.league_totals_mod_sp_endurance;
    league_totals_mod_rp_endurance = from.league_totals_mod_rp_endurance;
    league_totals_mod_groundballs = from.league_totals_mod_groundballs;
    league_totals_mod_wild_pitches = from.league_totals_mod_wild_pitches;
    league_totals_mod_passed_balls = from.league_totals_mod_passed_balls;
    league_totals_mod_balks = from.league_totals_mod_balks;
    league_totals_mod_sac_bunts = from.league_totals_mod_sac_bunts;
    league_totals_mod_sac_flies = from.league_totals_mod_sac_flies;
    league_totals_mod_sb_attempts = from.league_totals_mod_sb_attempts;
    league_totals_mod_sb_success = from.league_totals_mod_sb_success;
    league_totals_mod_double_plays = from.league_totals_mod_double_plays;
}
