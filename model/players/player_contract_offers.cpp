// Filling a new offer and the book-keeping of the offers made to a player.
#include <cstdint>

#include "model/database/database.h"
#include "model/players/contract_offer.h"
#include "model/players/contract_support.h"
#include "model/players/player.h"
#include "model/players/player_news_hooks.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

// Prepares a contract offer and keeps a player's list of offers through drafting, submission and
// lookup. An offer starts as an open draft from get_or_create_offer, which fills it, enters it in
// the database and then attaches it to the list in id order. Submitting it through
// register_contract_offer withdraws rival submitted offers of the same club and marks it as
// unanswered. The finders then tell the stages apart by the submitted and answered flags alone,
// while the best offer is looked up by id in the database and must still be in the player's list.
void CONTRACT_OFFER::init(int32_t for_player_id, int32_t team_id, uint8_t kind, bool one_year)
{
    using namespace contract_support;
    player_id = for_player_id;
    contract_team_id = team_id;
    offer_kind = kind;
    stamp_date();
    const LEAGUE* league = find_club_league(find_team(team_id));
    if (one_year)
    {
        years = 1;
        if (league != nullptr)
            salary0 = static_cast<int32_t>(league->rules_minimum_salary);
    }
    if (league == nullptr)
        return;
    if (kind == CONTRACT_OFFER_EXTENSION)
    {
        // An extension starts when the running deal ends: 5 contract years with current_year 2
        // leave 3, so an extension made in season 2030 is dated 2033. An unknown player counts as
        // having nothing left.
        const PLAYER* player = db->get_player(for_player_id);
        const int32_t left = player != nullptr ? player->contract.get_years() - player->contract.current_year : 0;
        season_year = league->season_year + left;
    }
    else
        season_year = league->season_year + (league->league_state == 4 ? 1 : 0);
}

namespace
{
CONTRACT_OFFER* offer_at(const PTRARRAY& list, int32_t index)
{
    return static_cast<CONTRACT_OFFER*>(list.items[index]);
}
} // namespace

CONTRACT_OFFER* PLAYER::get_or_create_offer(int32_t team_id, uint8_t offer_kind)
{
    // An open draft of the same club and kind is handed back instead of a second one; submitted or
    // withdrawn offers don't qualify.
    for (int32_t i = 0; i < contract_offers.count; ++i)
    {
        CONTRACT_OFFER* offer = offer_at(contract_offers, i);
        if (offer != nullptr && offer->contract_team_id == team_id && offer->offer_kind == offer_kind &&
            !offer->submitted && !offer->withdrawn)
            return offer;
    }
    if (db == nullptr)
        return nullptr;
    auto* offer = new CONTRACT_OFFER();
    offer->init(id, team_id, offer_kind, true);
    // A result of 0 means the database didn't take the offer, so it still belongs to this method
    // and must be deleted here.
    if (db->add_contract_offer(offer) == 0)
    {
        delete offer;
        return nullptr;
    }
    attach_contract_offer(offer);
    return offer;
}

void PLAYER::attach_contract_offer(CONTRACT_OFFER* offer)
{
    if (offer == nullptr || !contract_offers.add(offer))
        return;
    // The new entry sits at the end and moves forward past larger ids: 5 added to 3, 7, 9 passes 9
    // and 7 and stops behind 3. An empty slot also stops it.
    for (int32_t i = contract_offers.count - 1; i > 0; --i)
    {
        const CONTRACT_OFFER* before = offer_at(contract_offers, i - 1);
        if (before == nullptr || before->offer_id <= offer->offer_id)
            break;
        contract_offers.items[i] = contract_offers.items[i - 1];
        contract_offers.items[i - 1] = offer;
    }
}

void PLAYER::register_contract_offer(CONTRACT_OFFER* offer)
{
    if (offer == nullptr)
        return;
    for (int32_t i = 0; i < contract_offers.count;)
    {
        CONTRACT_OFFER* other = offer_at(contract_offers, i);
        if (other != nullptr && other != offer && other->contract_team_id == offer->contract_team_id &&
            other->submitted && other->offer_id != offer->offer_id)
        {
            other->withdrawn = 1;
            // The index stays put after a removal, so the entry now at this position is examined
            // too. The kind of offer plays no part in the match.
            contract_offers.remove_at(i);
            continue;
        }
        ++i;
    }
    const int16_t submitted_before = offer->times_offered;
    offer->times_offered++;
    offer->submitted = 1;
    // Clearing the answer makes a resubmitted offer pending again, so find_accepted_offer_from no
    // longer returns it.
    offer->answered = 0;
    offer->stamp_date();
    if (get_random_number(15) != 1)
        return;
    // The count from before this submission is tested, so news is possible for the first two
    // submissions (0 and 1) but not for the third.
    if (get_random_number(10) < get_ability_class() && submitted_before <= 1)
    {
        TEAM* team = contract_support::find_team(offer->contract_team_id);
        player_news_hooks().post_contract_message(this, team, contract_support::find_club_league(team), offer, 1);
    }
}

CONTRACT_OFFER* PLAYER::find_pending_offer_from(int32_t team_id, uint8_t offer_kind) const
{
    for (int32_t i = 0; i < contract_offers.count; ++i)
    {
        CONTRACT_OFFER* offer = offer_at(contract_offers, i);
        if (offer != nullptr && offer->contract_team_id == team_id && offer->offer_kind == offer_kind &&
            offer->submitted && !offer->answered)
            return offer;
    }
    return nullptr;
}

bool PLAYER::has_pending_offer_from(int32_t team_id, uint8_t offer_kind) const
{
    return find_pending_offer_from(team_id, offer_kind) != nullptr;
}

CONTRACT_OFFER* PLAYER::find_accepted_offer_from(int32_t team_id, uint8_t offer_kind) const
{
    for (int32_t i = 0; i < contract_offers.count; ++i)
    {
        CONTRACT_OFFER* offer = offer_at(contract_offers, i);
        if (offer != nullptr && offer->contract_team_id == team_id && offer->offer_kind == offer_kind &&
            offer->submitted && offer->answered)
            return offer;
    }
    return nullptr;
}

CONTRACT_OFFER* PLAYER::get_best_contract_offer() const
{
    if (best_contract_offer_id <= 0 || db == nullptr)
        return nullptr;
    CONTRACT_OFFER* offer = db->get_contract_offer(best_contract_offer_id);
    // The id may name a slot that was reused for another player's offer, or an offer
    // that has been withdrawn since: neither counts.
    if (offer == nullptr || offer->withdrawn || offer->player_id != id)
        return nullptr;
    // The offer must also still be in his own list, compared by pointer, because
    // register_contract_offer takes replaced offers out of it.
    for (int32_t i = 0; i < contract_offers.count; ++i)
        if (contract_offers.items[i] == offer)
            return offer;
    return nullptr;
}

bool PLAYER::has_best_offer_from(int32_t team_id) const
{
    const CONTRACT_OFFER* best = get_best_contract_offer();
    return best != nullptr && best->contract_team_id == team_id;
}
