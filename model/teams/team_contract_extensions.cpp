// The computer general manager's extension offers to players of the active roster in
// the last year of a major league contract.
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace team_contract_extensions_impl
{
// Parent clubs alone reach the check that uses this, so the answer turns on the club's own human
// manager and his settings, or is yes when there is none.
constexpr int32_t TRANSACTIONS_ASPECT = 3;
constexpr uint8_t REBUILDING = 2;
constexpr int16_t OLDEST_FOR_A_REBUILDING_CLUB = 34;
constexpr uint8_t STATE_PRESEASON = 0;
constexpr uint8_t STATE_OFFSEASON = 4;
constexpr int32_t ATTRACTIVENESS_NEEDED = 50;

// The current year counts from 0: a three-year contract is in its last year when current_year is
// 2, since 3 - 2 == 1.
bool in_last_major_year_without_extension(const PLAYER& player)
{
    return player.contract.is_major && player.contract.years - player.contract.current_year == 1 &&
           player.contract_extension.years == 0;
}

// Whether he qualifies by service time: arbitration-eligible stars by a fixed coin of
// his own, nobody in pre-arbitration, the others when free agency is (nearly) theirs.
bool qualifies_by_service(const TEAM& team, const LEAGUE& governing, PLAYER& player, int32_t games_left)
{
    // The coin is the parity of two stored numbers, so repeated calls agree while both stay the
    // same: team 7 with hidden value 4 gives 11, odd, and he qualifies; hidden value 5 gives 12
    // and he does not.
    if (governing.is_arbitration_eligible(player.id))
        return player.get_ability_class() > 4 && (team.team_id + player.hidden_value_1) % 2 != 0;
    if (governing.is_pre_arbitration(player.id))
        return false;
    const int32_t needed = governing.rules_fa_minimum_years;
    if (needed == 0)
        return false;
    if (player.mlb_service_years >= needed)
        return true;
    // One year short: this season's days still to come may complete the missing year.
    if (player.mlb_service_years + 1 != needed || governing.rules_min_service_days == 0)
        return false;
    // Each remaining game counts as one service day. With 172 days needed, 120 served and 60 games
    // left make 180 and qualify; 110 served make 170 and do not. The zero divisor was turned away
    // above.
    return (player.mlb_service_days + games_left) / governing.rules_min_service_days >= 1;
}

} // namespace team_contract_extensions_impl

// Works in two passes: the first picks the players, the second writes the offers. True means the
// round was run, even if nobody received an offer; false means the club or its league takes no
// part.
bool TEAM::offer_contract_extensions(bool everyone_eligible)
{
    using namespace team_contract_extensions_impl;
    if (db == nullptr || parent_team_id != 0 || !is_computer_controlled(TRANSACTIONS_ASPECT))
        return false;
    LEAGUE* own = db->get_league(league_id);
    if (own == nullptr)
        return false;
    // A league with a parent takes its finance, service time and season state rules from that
    // parent.
    LEAGUE* governing = own->parent_league_id != 0 ? db->get_league(own->parent_league_id) : own;
    if (governing == nullptr || !governing->rules_financials)
        return false;

    build_active_roster_player_list();
    std::vector<PLAYER*> roster;
    for (int32_t i = 0; i < player_list.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(player_list.items[i]))
            roster.push_back(player);
    const int32_t games_left = governing->rules_schedule_games_per_team - record.g;

    struct CANDIDATE
    {
        PLAYER* player;
        const CONTRACT_OFFER* answered;
    };
    std::vector<CANDIDATE> offers;
    for (PLAYER* player : roster)
    {
        const bool last_year = in_last_major_year_without_extension(*player);
        // This pointer is kept until the second pass copies its terms, so the accepted offer must
        // stay alive until then.
        const CONTRACT_OFFER* answered = player->find_accepted_offer_from(team_id, CONTRACT_OFFER_EXTENSION);
        // This branch skips the refusal, pending offer, age, random, attractiveness and season
        // state tests; the checks of the second pass still apply.
        if (everyone_eligible)
        {
            // After an expansion draft every veteran in his last year hears from the club.
            if (last_year && !governing->is_arbitration_eligible(player->id) &&
                !governing->is_pre_arbitration(player->id))
                offers.push_back({player, answered});
            continue;
        }
        const bool candidate = last_year && !player->will_test_free_agency(team_id) &&
                               !player->has_pending_offer_from(team_id, CONTRACT_OFFER_EXTENSION) &&
                               !player->refuses_offers_from(team_id) &&
                               (team_focus != REBUILDING || player->age <= OLDEST_FOR_A_REBUILDING_CLUB) &&
                               qualifies_by_service(*this, *governing, *player, games_left);
        if (!candidate)
            continue;
        // The draw comes first in the condition, so every candidate uses one random number; an
        // earlier answer or a trade only overrides a failed draw.
        if (get_random_number(10) != 1 && answered == nullptr && !player->was_traded)
            continue;
        if (player->rate_team_attractiveness(team_id, false) <= ATTRACTIVENESS_NEEDED ||
            player->get_current_season_performance() < 0.0)
            continue;
        // Before the season only players who already answered go on. In the offseason so do those
        // whose second hidden value leaves 1 when divided by 3, such as 7 but not 8. In other
        // states nobody waits.
        bool now = true;
        if (governing->league_state == STATE_PRESEASON)
            now = answered != nullptr;
        else if (governing->league_state == STATE_OFFSEASON)
            now = player->hidden_value_2 % 3 == 1 || answered != nullptr;
        if (now)
            offers.push_back({player, answered});
    }

    for (const CANDIDATE& c : offers)
    {
        PLAYER* player = c.player;
        if (player->has_best_offer_from(team_id) || !governing->is_player_allowed(player->id, team_id, true))
            continue;
        player->trade_status = 0;
        if (c.answered != nullptr)
        {
            // He answered before: the same terms, one percent more each year.
            CONTRACT_OFFER* offer = player->get_or_create_offer(team_id, CONTRACT_OFFER_EXTENSION);
            if (offer == nullptr)
                continue;
            offer->take_terms(*c.answered);
            offer->scale_salaries(1.01, governing->salary_unit);
            player->register_contract_offer(offer);
            continue;
        }
        auto* offer = new CONTRACT_OFFER();
        offer->init(player->id, team_id, CONTRACT_OFFER_EXTENSION, false);
        offer->take_terms(player->make_contract_offer_for_team(team_id));
        // Affordability is tested first, so an offer too dear never enters the database. Until the
        // database accepts it, this function owns the offer and must delete it; a result of 0
        // means it was not taken.
        if (!can_afford_contract(*offer) || db->add_contract_offer(offer) == 0)
        {
            delete offer;
            continue;
        }
        // Reached only once the database holds the offer, so the player is never tied to one that
        // gets deleted.
        player->attach_contract_offer(offer);
        player->register_contract_offer(offer);
    }
    return true;
}
