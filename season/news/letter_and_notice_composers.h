#pragma once
// The composers the model's roster, contract, trade, injury and suspension routines
// reach through their news hooks: the league office's notices, the players' and owners'
// letters, the contract and trade mail and the injury and suspension news. The hook
// methods keep the routines' names and hand over to the composers of season/news.
#include <cstdint>

#include "model/players/player_news_hooks.h"
#include "model/teams/team_gm_hooks.h"
#include "model/teams/team_news_hooks.h"
#include "model/trades/trade_news_hooks.h"
#include "season/engine/contract_renewal.h"

// The club's waiver notices, owner letters, fan reactions and compensation letters.
// Promotions, departing staff and championships are told by other composers.
class TEAM_LETTER_COMPOSERS final : public TEAM_NEWS_HOOKS
{
  public:
    void send_waiver_claim_message(TEAM* owner, TEAM* claimer, PLAYER* player) override;
    void send_waiver_claim_invalid_message(TEAM* displaced, PLAYER* player) override;
    void send_fan_reaction_message(TEAM* team, PLAYER* player, int32_t popularity, bool leaving,
                                   int32_t extension_flag) override;
    void send_waiver_claim_revoked_message(TEAM* organization, TEAM* claimer, PLAYER* player) override;
    void send_compensation_pick_lost_message(TEAM* signer, TEAM* previous, PLAYER* player,
                                             int32_t round) override;
    void send_compensation_pick_received_message(TEAM* previous, TEAM* signer, PLAYER* player,
                                                 int32_t round) override;
    void send_waiver_player_lost_message(TEAM* owner, TEAM* claimer, PLAYER* player) override;
    void send_waiver_claim_executed_message(TEAM* owner, TEAM* claimer, PLAYER* player) override;
    void post_market_size_message(TEAM* team, bool rising) override;
    void post_fan_loyalty_message(TEAM* team, bool rising) override;
    void post_budget_message(TEAM* team) override;
    void post_promotion_message(HUMAN_MANAGER* manager, TEAM* new_club) override;
    void post_personnel_leaving_message(TEAM* club, const char* departures) override;
    void post_championship_message(LEAGUE* league, PLAYOFF_FIXTURE* series) override;
};

class TRADE_LETTER_COMPOSERS final : public TRADE_NEWS_HOOKS
{
  public:
    // The side texts are built again from the trade, as the news tells them.
    void post_trade_news(TRADE* trade, const char* side0_gives, const char* side1_gives) override;
    void send_trade_proposal(TRADE* trade) override;
    void send_trade_answer(TRADE* trade, bool accepted) override;
    void send_waiver_trade_result(TRADE* trade, bool completed) override;
    void send_rule5_loss(TEAM* parent, TEAM* drafter, PLAYER* player) override;
    void send_player_mood_message(TEAM* team, PLAYER* player, int32_t kind) override;
};

class PLAYER_LETTER_COMPOSERS final : public PLAYER_NEWS_HOOKS
{
  public:
    void post_offer_reply_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* offer) override;
    void post_outbid_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* beaten,
                             CONTRACT_OFFER* winner) override;
    void post_signed_elsewhere_message(TEAM* team, TEAM* signer, PLAYER* player) override;
    void post_signing_thanks_message(TEAM* team, LEAGUE* league, CONTRACT_OFFER* offer) override;
    // Every caller passes an offer (CONTRACT_OFFER) as the contract.
    void post_contract_message(PLAYER* player, TEAM* team, LEAGUE* league, const PLAYER_CONTRACT* contract,
                               int32_t flag) override;
    void post_injury_message(PLAYER* player, TEAM* team, bool illness, const char* description) override;
    void post_game_injury_message(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game) override;
    void post_drug_suspension_news(PLAYER* player, TEAM* team) override;
    void send_trade_demand_message(PLAYER* player, HUMAN_MANAGER* manager) override;
    // The routines' notices to the manager playing now, as his settings ask.
    void post_manager_notice(PLAYER* player, int32_t kind, int32_t amount, const char* text) override;
    void post_arguing_suspension_mail(PLAYER* batter, TEAM* team) override;
    void post_arguing_suspension_news(PLAYER* batter, TEAM* batting_team, TEAM* fielding_team,
                                      GAME* game) override;
    void post_brawl_suspension_mail(PLAYER* batter, TEAM* batting_team, PLAYER* pitcher,
                                    TEAM* fielding_team) override;
    void post_suspension_mail(PLAYER* player, TEAM* team, const char* text) override;
};

class CONTRACT_LETTER_COMPOSERS final : public CONTRACT_NEWS_HOOKS
{
  public:
    void post_arbitration_decision_message(PLAYER* player, TEAM* team) override;
};

// The computer general manager's own run stays; only its letter to an affiliate is new.
class TRANSACTION_LETTER_COMPOSERS final : public TEAM_GM_HOOKS
{
  public:
    void post_player_transaction_news(TEAM* affiliate) override;
};

// Start-up: the routines' letters, notices and news go through these composers.
void install_letter_and_notice_composers();
// Back to the silent defaults (tests).
void uninstall_letter_and_notice_composers();
