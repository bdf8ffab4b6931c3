// A player's yes-or-no judgements about his contract and his place in an
// organisation: minor league deals, clubs he will not talk to, demotions, the
// secondary roster, trade protection, the leagues that may sign him and whether he
// will test free agency.
#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/players/contract_offer.h"
#include "model/players/contract_support.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_signing_need.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

using namespace contract_support;

// Forced skips only the last-team and affiliate tests; a paid major contract or a high enough
// value still makes him decline. The value test has three bands around the league's threshold for
// his code: from 80% up he refuses, below 50% he accepts, and in between his service years tip the
// answer.
bool PLAYER::would_accept_minor_league_contract(int32_t team_id, bool forced)
{
    if (contract.is_major && contract.get_salary(contract.current_year) > 0)
        return false;
    if (!forced && free_agent)
        if (const TEAM* last = find_team(last_team_id); last != nullptr && last->level == 1)
            return false;
    TEAM* club = find_team(team_id);
    if (club == nullptr)
        return false;
    // An affiliate is judged as its parent: the affiliate test and the threshold's league both
    // come from the parent club. If the parent cannot be found, the affiliate itself is judged.
    if (club->parent_team_id > 0)
        if (TEAM* parent = find_team(club->parent_team_id))
            club = parent;
    if (!forced && !club->has_affiliates())
        return false;
    const int32_t thr = get_threshold(db->get_league(club->league_id), get_threshold_code(*this));
    const int32_t v = values.overall_value;
    if (v >= round_to_long(0.8 * thr))
        return false;
    if (v < round_to_long(0.5 * thr))
        return true;
    // Service pushes the value towards the refusal line. With a threshold of 100 and a value of
    // 75, 8 years add 3 and 78 is still below 80, so he accepts; 16 years add 6 and 81 refuses.
    return v + round_to_long(v * mlb_service_years / 200.0) < round_to_long(0.8 * thr);
}

bool PLAYER::refuses_offers_from(int32_t team_id)
{
    // This runs before the free agent test, so an answered offer with this reply code bars the
    // club even for a player who is under contract.
    for (int32_t i = 0; i < contract_offers.count; ++i)
    {
        const auto* offer = static_cast<const CONTRACT_OFFER*>(contract_offers.items[i]);
        if (offer != nullptr && offer->contract_team_id == team_id && offer->answered &&
            offer->reply_code == 8)
            return true;
    }
    if (!free_agent)
        return false;
    const TEAM* team = find_team(team_id);
    const LEAGUE* league = team != nullptr && db != nullptr ? db->get_league(team->league_id) : nullptr;
    // The cheap tests first: outside the regular season nobody holds a grudge, and the
    // player's records need not be walked; in a signing pass each free agent's are
    // walked once for all clubs, and only one who played this season is asked again.
    if (league == nullptr || league->league_state != 2 ||
        team_signing_need::surely_no_record_of_year(*this, league->season_year) ||
        !has_played_for_team_in_year(team_id, league->season_year))
        return false;
    return get_team_attachment(team_id) < 50;
}

bool PLAYER::refuses_demotion(int32_t team_id)
{
    // A team id of 0 asks about his present team.
    const TEAM* team = find_team(team_id != 0 ? team_id : this->team_id);
    const LEAGUE* league = find_club_league(team);
    if (league == nullptr || league->rules_refuse_assignment_disabled)
        return false;
    if (const TEAM* own = find_team(this->team_id); own != nullptr && !own->has_affiliates())
        return false;
    if (mlb_service_years <= 4 || !contract.is_major || contract.get_salary(contract.current_year) <= 0)
        return false;
    // Loyalty buys patience: at 60 the limit is 2 + 6 = 8, so he refuses outright from his ninth
    // year of service. At 0 the limit is 6.
    if (round_to_long(personality_loyalty / 30.0) + 6 < mlb_service_years)
        return true;
    const int32_t d = round_to_long(0.75 * get_threshold(league, get_threshold_code(*this)));
    const int32_t a = rate_team_attractiveness(team->team_id, false);
    // A more attractive club raises the value he needs before he refuses. With a threshold of 80,
    // d is 60; an attractiveness of 100 takes 30 off his value, so he refuses only from 90, while
    // at 0 he refuses from 60.
    return values.overall_value - round_to_long(d * a / 200.0) >= d;
}

bool PLAYER::refuses_secondary_roster_removal()
{
    const LEAGUE* league = find_league_with_parent(league_id);
    if (league == nullptr || league->rules_secondary_roster_limit == 0)
        return false;
    if (mlb_service_years <= 2 || is_on_dl60)
        return false;
    // The same weighing as in refuses_demotion, but against 80% of the threshold and with the
    // organisation's attractiveness instead of a team's.
    const int32_t b = round_to_long(0.8 * get_threshold(league, get_threshold_code(*this)));
    const int32_t a = rate_team_attractiveness(organization_id, false);
    return values.overall_value - round_to_long(b * a / 200.0) >= b;
}

bool PLAYER::is_trade_protected() const
{
    const LEAGUE* league = find_league_with_parent(league_id);
    const TEAM* club = find_team(team_id);
    // The parent's games played decide the early-season test below, even when he is on an
    // affiliate.
    if (club != nullptr && club->parent_team_id > 0)
        club = find_team(club->parent_team_id);
    if (league == nullptr || club == nullptr || db->world == nullptr)
        return false;
    if (league->season_year == db->world->start_year)
        return false;
    // The division is whole: with 162 scheduled games the protection ends once the club has played
    // 54.
    if (contract.is_major && contract.season_year == league->season_year && league->league_state <= 3 &&
        club->record.g < league->rules_schedule_games_per_team / 3)
        return true;
    if (pro_service_years == 0 && draft_year == league->season_year)
        return league->league_state <= 3;
    return false;
}

// Asking can change the player: a draft league that is no longer found is cleared to 0, which then
// lets any league that exists sign him.
bool PLAYER::may_sign_with_league(int32_t league)
{
    const LEAGUE* signing = find_league_with_parent(league);
    if (signing == nullptr)
        return false;
    const LEAGUE* draft = find_league_with_parent(draft_league_id);
    if (draft == nullptr)
        draft_league_id = 0;
    if (draft_league_id == 0 || draft_league_id == signing->league_id)
        return true;
    // Two different ids can lead to the same league through the lookup, which the id comparison
    // above does not catch.
    if (draft == signing)
        return true;
    // Both sides must agree: his draft league lets free agents leave and the signing league takes
    // them in.
    if (draft->rules_free_agents_leave_other_leagues)
        return signing->rules_free_agents_from_other_leagues;
    return false;
}

bool PLAYER::will_test_free_agency(int32_t team_id)
{
    // Only the last contract year counts, with current_year counted from 0: year 2 of a three-year
    // deal passes. An extension already agreed rules it out.
    if (!contract.is_major || contract.get_years() - contract.current_year != 1 ||
        contract_extension.years != 0)
        return false;
    const LEAGUE* league = find_league_with_parent(league_id);
    if (league == nullptr || !league->rules_financials || league->rules_fa_minimum_years == 0 ||
        mlb_service_years < league->rules_fa_minimum_years)
        return false;
    const int32_t at = get_team_attachment(team_id);
    const int32_t m = calculate_morale();
    // Low morale decides before attachment can hold him. Morale 22 with attachment 21 gives 22 + 7
    // = 29, so he leaves.
    if (m < 20 || m + at / 3 < 30)
        return true;
    if (at > personality_greed / 10 + 50)
        return false;
    // Ability and greed raise p, attachment lowers it. Class 4, greed 100 and attachment 50 give 4
    // * 15 * 50 / 100 = 30.
    const int32_t p =
        round_to_long(get_ability_class() * 15 * ((personality_greed / 2 - at + 100) / 2) / 100.0);
    // Comparing with a value held on the player instead of a fresh roll keeps the answer the same
    // while its inputs do. With p at 30, remainders 31 to 99 stay; the rest go on to the morale
    // test.
    if (p < hidden_value_1 % 100)
        return false;
    return m <= 64;
}
