/*
 * Forwards the news hooks of the club, trade, player, contract and general manager routines to the
 * free functions that write the letters and news. install_letter_and_notice_composers registers
 * one object per hook interface; from then on a hook call lands in the matching method, which may
 * reorder arguments, look up clubs, players or managers in db, or convert a flag before it calls
 * its function. The methods keep no state between calls. Where a method and its target share a
 * name, the call has a leading :: because the bare name would find the method itself.
 */
#include "season/news/letter_and_notice_composers.h"

#include <cstring>

#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "season/news/compensation_option_letters.h"
#include "season/news/contract_messages.h"
#include "season/news/injury_suspension_news.h"
#include "season/news/league_office_notices.h"
#include "season/news/letter_support.h"
#include "season/news/manager_career_news.h"
#include "season/news/owner_letters.h"
#include "season/news/player_letters.h"
#include "season/news/player_transaction_letter.h"
#include "season/news/season_award_news.h"
#include "season/news/staff_letters.h"
#include "season/news/trade_messages.h"
#include "season/news/waiver_notices.h"
#include "util/auto_play_stop.h"
#include "util/pending_alert.h"

namespace letter_and_notice_composers_impl
{
// An id of 0 or less means no club and gives null without a lookup, as does a missing database;
// callers test that null or pass it on.
TEAM* find_team(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_team(id) : nullptr;
}

PLAYER* player_of(const CONTRACT_OFFER* offer)
{
    return db != nullptr && offer != nullptr ? db->get_player(offer->player_id) : nullptr;
}

// Looks only at human_id, so a club with human_id 0 has no manager here even when the manager
// playing now runs it; get_club_manager_id_or_current has that fallback, this does not.
HUMAN_MANAGER* manager_of(const TEAM* team)
{
    return db != nullptr && team != nullptr && team->human_id != 0 ? db->get_human_manager(team->human_id)
                                                                   : nullptr;
}

// What the player's mood makes him say (send_player_mood_message).
constexpr int32_t MOOD_COMPLAINT = 0;
constexpr int32_t MOOD_TRADE_REQUEST = 1;
constexpr int32_t MOOD_RETIREMENT = 2;
// A contented player in his contract's last year wishes for an extension (a letter only).
constexpr int32_t MOOD_EXTENSION_WISH = 3;
// The page a player notice opens.
constexpr int32_t PLAYER_PAGE = 4;
} // namespace letter_and_notice_composers_impl

// --- clubs ---
void TEAM_LETTER_COMPOSERS::send_waiver_claim_message(TEAM* owner, TEAM* claimer, PLAYER* player)
{
    post_waiver_claim_message(owner, claimer, player);
}

void TEAM_LETTER_COMPOSERS::send_waiver_claim_invalid_message(TEAM* displaced, PLAYER* player)
{
    post_waiver_claim_invalid_message(displaced, player);
}

void TEAM_LETTER_COMPOSERS::send_fan_reaction_message(TEAM* team, PLAYER* player, int32_t popularity,
                                                      bool leaving, int32_t extension_flag)
{
    // Any nonzero extension_flag counts as true, unlike the flag of post_contract_message, where
    // only 1 does.
    post_fan_reaction_message(team, player, popularity, leaving, extension_flag != 0);
}

void TEAM_LETTER_COMPOSERS::send_waiver_claim_revoked_message(TEAM* organization, TEAM* claimer,
                                                              PLAYER* player)
{
    post_waiver_claim_revoked_message(claimer, organization, player);
}

void TEAM_LETTER_COMPOSERS::send_compensation_pick_lost_message(TEAM* signer, TEAM* previous, PLAYER* player,
                                                                int32_t round)
{
    post_compensation_given_message(player, signer, previous, round);
}

void TEAM_LETTER_COMPOSERS::send_compensation_pick_received_message(TEAM* previous, TEAM* signer,
                                                                    PLAYER* player, int32_t round)
{
    // The hook names the previous club first, but the function takes the signer first, as the
    // lost-pick letter does. Both are TEAM pointers, so handing them on in the hook's order would
    // compile and exchange the clubs; the revoked claim above is turned round in the same way.
    post_compensation_received_message(player, signer, previous, round);
}

// The waiving club lost the player to the claim.
void TEAM_LETTER_COMPOSERS::send_waiver_player_lost_message(TEAM* owner, TEAM* claimer, PLAYER* player)
{
    // The "executed" letter serves the club that lost the player and the "accepted" letter the
    // claimer, so function names and hook names do not line up; match them by the club concerned.
    post_waiver_claim_executed_message(owner, claimer, player);
}

// The claimer's claim went through.
void TEAM_LETTER_COMPOSERS::send_waiver_claim_executed_message(TEAM* owner, TEAM* claimer, PLAYER* player)
{
    post_waiver_claim_accepted_message(claimer, owner, player);
}

// The flag is handed on negated, so rising true arrives as false, and likewise for fan loyalty.
// Without the :: the method would call itself without end.
void TEAM_LETTER_COMPOSERS::post_market_size_message(TEAM* team, bool rising)
{
    ::post_market_size_message(team, !rising);
}

void TEAM_LETTER_COMPOSERS::post_fan_loyalty_message(TEAM* team, bool rising)
{
    ::post_fan_loyalty_message(team, !rising);
}

void TEAM_LETTER_COMPOSERS::post_budget_message(TEAM* team)
{
    post_owner_budget_message(team);
}

// --- trades ---
// The manager's promotion is his own news; the club he moves to is already his.
void TEAM_LETTER_COMPOSERS::post_promotion_message(HUMAN_MANAGER* manager, TEAM*)
{
    ::post_promotion_message(manager);
}

void TEAM_LETTER_COMPOSERS::post_personnel_leaving_message(TEAM* club, const char* departures)
{
    ::post_personnel_leaving_message(club, departures);
}

void TEAM_LETTER_COMPOSERS::post_championship_message(LEAGUE* league, PLAYOFF_FIXTURE* series)
{
    post_championship_news(league, series, nullptr);
}

void TRADE_LETTER_COMPOSERS::post_trade_news(TRADE* trade, const char*, const char*)
{
    ::post_trade_news(trade);
}

void TRADE_LETTER_COMPOSERS::send_trade_proposal(TRADE* trade)
{
    using namespace letter_and_notice_composers_impl;
    if (trade != nullptr)
        post_trade_proposal_message(find_team(trade->team_ids[0]), find_team(trade->team_ids[1]), trade);
}

void TRADE_LETTER_COMPOSERS::send_trade_answer(TRADE* trade, bool accepted)
{
    using namespace letter_and_notice_composers_impl;
    if (trade == nullptr)
        return;
    // The verdict the answer was taken from, kept on the answer's side of 0.
    int32_t verdict = trade->evaluate(1);
    // The trade is evaluated afresh, so the sign may differ from the answer already given.
    // Accepted with -3 becomes 0 and refused with 5 becomes -1, while accepted with 5 or refused
    // with -3 stays as it is; otherwise a yes could carry a refusing verdict.
    if (accepted && verdict < 0)
        verdict = 0;
    else if (!accepted && verdict >= 0)
        verdict = -1;
    post_trade_reaction_message(find_team(trade->team_ids[0]), find_team(trade->team_ids[1]), trade, verdict);
}

void TRADE_LETTER_COMPOSERS::send_waiver_trade_result(TRADE* trade, bool completed)
{
    using namespace letter_and_notice_composers_impl;
    if (trade == nullptr)
        return;
    TEAM* sides[2] = {find_team(trade->team_ids[0]), find_team(trade->team_ids[1])};
    for (int32_t s = 0; s < 2; ++s)
    {
        // Only human-run clubs get a letter, so a trade between two of them sends two. The
        // partner, sides[1 - s], is side 1 for s = 0 and side 0 for s = 1, and is null when its id
        // finds no club.
        if (sides[s] == nullptr || !sides[s]->human_team)
            continue;
        if (completed)
            post_waiver_trade_completed_message(sides[s], sides[1 - s]);
        else
            post_waiver_trade_cancelled_message(sides[s], sides[1 - s]);
    }
}

void TRADE_LETTER_COMPOSERS::send_rule5_loss(TEAM* parent, TEAM*, PLAYER* player)
{
    post_rule5_loss_message(parent, player);
}

void TRADE_LETTER_COMPOSERS::send_player_mood_message(TEAM* team, PLAYER* player, int32_t kind)
{
    using namespace letter_and_notice_composers_impl;
    if (team == nullptr || player == nullptr)
        return;
    // Null for a club without a human manager. The branches below test it before a letter but not
    // before news, so a trade request or a retirement is still announced for such a club.
    HUMAN_MANAGER* manager = manager_of(team);
    if (kind == MOOD_COMPLAINT || kind == MOOD_TRADE_REQUEST)
    {
        if (manager != nullptr)
            post_role_complaint_message(player, manager, kind == MOOD_TRADE_REQUEST);
        if (kind == MOOD_TRADE_REQUEST)
            post_trade_demand_news(player, team);
        return;
    }
    if (kind == MOOD_RETIREMENT)
    {
        if (manager != nullptr)
            post_veteran_personal_message(player, manager);
        post_veteran_announcement_news(player, team, get_team_league(team));
        return;
    }
    // This wish makes no news, so without a manager nothing happens; an unknown kind also ends
    // here without effect.
    if (kind == MOOD_EXTENSION_WISH && manager != nullptr)
        post_contract_year_message(player, manager);
}

// --- players ---
void PLAYER_LETTER_COMPOSERS::post_offer_reply_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* offer)
{
    post_offer_answer_message(letter_and_notice_composers_impl::player_of(offer), team, league, offer);
}

void PLAYER_LETTER_COMPOSERS::post_outbid_message(TEAM*, LEAGUE* league, CONTRACT_OFFER* beaten,
                                                  CONTRACT_OFFER* winner)
{
    using namespace letter_and_notice_composers_impl;
    // The player and the signing club are both read from the winning offer, so without one there
    // is nothing to write; beaten is handed on untested.
    if (winner == nullptr)
        return;
    post_offer_superseded_message(player_of(winner), find_team(winner->contract_team_id), league, winner,
                                  beaten);
}

void PLAYER_LETTER_COMPOSERS::post_signed_elsewhere_message(TEAM* team, TEAM* signer, PLAYER* player)
{
    ::post_signed_elsewhere_message(player, team, signer);
}

void PLAYER_LETTER_COMPOSERS::post_signing_thanks_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* offer)
{
    ::post_signing_thanks_message(letter_and_notice_composers_impl::player_of(offer), team, league, offer);
}

// The cast down to CONTRACT_OFFER is not checked at run time: a plain PLAYER_CONTRACT passed here
// would be read as an offer, which is undefined behaviour. Only a flag of exactly 1 becomes true;
// 2 would count as false.
void PLAYER_LETTER_COMPOSERS::post_contract_message(PLAYER* player, TEAM* team, LEAGUE* league,
                                                    const PLAYER_CONTRACT* contract, int32_t flag)
{
    ::post_contract_message(player, team, league, static_cast<const CONTRACT_OFFER*>(contract), flag == 1);
}

void PLAYER_LETTER_COMPOSERS::post_injury_message(PLAYER* player, TEAM* team, bool illness,
                                                  const char* description)
{
    ::post_injury_message(player, team, nullptr, nullptr, illness, description);
}

void PLAYER_LETTER_COMPOSERS::post_game_injury_message(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    ::post_injury_message(player, team, opponent, game, false, "");
}

// The notice interrupts the manager playing now as his own settings ask: not while he is
// on vacation, and for an injury only from the days out (or the day-to-day effect) he
// set. The notice leads to the player's page; one already waiting keeps its text.
void PLAYER_LETTER_COMPOSERS::post_manager_notice(PLAYER* player, int32_t kind, int32_t amount,
                                                  const char* text)
{
    using namespace letter_and_notice_composers_impl;
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    if (player == nullptr || text == nullptr || manager == nullptr || manager->on_vacation != 0 ||
        are_auto_play_stops_ignored())
        return;
    // Stays false for a kind not listed, so an unknown notice raises nothing.
    bool wanted = false;
    switch (kind)
    {
    case PLAYER_NOTICE_OFF_DL_ELIGIBLE:
        wanted = manager->stop_on_dl_return != 0;
        break;
    case PLAYER_NOTICE_INJURY:
        // The switch and the threshold must both agree, and the limit itself counts: with
        // injury_limit 15, an amount of 15 raises the notice and 14 does not.
        wanted = manager->stop_on_injury != 0 && amount >= manager->injury_limit;
        break;
    case PLAYER_NOTICE_DTD_INJURY:
        wanted = manager->stop_on_day_to_day_injury != 0 && amount >= manager->day_to_day_limit;
        break;
    default:
        break;
    }
    if (wanted)
        raise_pending_notice(text, PLAYER_PAGE, player->id, 0);
}

void PLAYER_LETTER_COMPOSERS::post_drug_suspension_news(PLAYER* player, TEAM* team)
{
    ::post_drug_suspension_news(player, team);
}

void PLAYER_LETTER_COMPOSERS::send_trade_demand_message(PLAYER* player, HUMAN_MANAGER* manager)
{
    post_losing_team_complaint_message(player, manager);
}

void PLAYER_LETTER_COMPOSERS::post_arguing_suspension_mail(PLAYER* batter, TEAM* team)
{
    // The mail form has no fielding club or game to name, so both go as null to the function the
    // news form also uses.
    post_ejection_suspension_news(batter, team, nullptr, nullptr);
}

void PLAYER_LETTER_COMPOSERS::post_arguing_suspension_news(PLAYER* batter, TEAM* batting_team,
                                                           TEAM* fielding_team, GAME* game)
{
    post_ejection_suspension_news(batter, batting_team, fielding_team, game);
}

void PLAYER_LETTER_COMPOSERS::post_brawl_suspension_mail(PLAYER* batter, TEAM* batting_team, PLAYER* pitcher,
                                                         TEAM* fielding_team)
{
    post_brawl_suspension_news(batter, batting_team, pitcher, fielding_team);
}

// The player's own notice text names him in plain words; the composer writes the
// office's notice with his link instead.
void PLAYER_LETTER_COMPOSERS::post_suspension_mail(PLAYER* player, TEAM*, const char* text)
{
    // The text serves only to choose the notice. The search is case-sensitive and wants these
    // exact words, so rewording them at the source would turn a drug suspension into the other
    // kind of notice. A null text counts as no drug test.
    const bool drug_test = text != nullptr && std::strstr(text, "drug test") != nullptr;
    post_suspension_notice(player, drug_test);
}

void CONTRACT_LETTER_COMPOSERS::post_arbitration_decision_message(PLAYER* player, TEAM* team)
{
    ::post_arbitration_decision_message(player, team);
}

void TRANSACTION_LETTER_COMPOSERS::post_player_transaction_news(TEAM* affiliate)
{
    post_player_transaction_message(affiliate);
}

namespace letter_and_notice_composers_impl
{
// These objects need static storage because install hands out their addresses and hook calls can
// arrive until they are replaced; local objects would leave the hooks with dangling pointers.
TEAM_LETTER_COMPOSERS team_composers;
TRADE_LETTER_COMPOSERS trade_composers;
PLAYER_LETTER_COMPOSERS player_composers;
CONTRACT_LETTER_COMPOSERS contract_composers;
TRANSACTION_LETTER_COMPOSERS transaction_composers;
} // namespace letter_and_notice_composers_impl

void install_letter_and_notice_composers()
{
    using namespace letter_and_notice_composers_impl;
    install_team_news_hooks(&team_composers);
    install_trade_news_hooks(&trade_composers);
    install_player_news_hooks(&player_composers);
    install_contract_news_hooks(&contract_composers);
    install_team_gm_hooks(&transaction_composers);
}

// Must clear the same five interfaces that install sets; one forgotten would go on writing letters
// through its composer.
void uninstall_letter_and_notice_composers()
{
    install_team_news_hooks(nullptr);
    install_trade_news_hooks(nullptr);
    install_player_news_hooks(nullptr);
    install_contract_news_hooks(nullptr);
    install_team_gm_hooks(nullptr);
}
