#pragma once
// The computer general managers' daily search for trades in one league: the context
// (who may start a deal, who may take part, each partner's needs and depth) and the six
// kinds of deal it looks for. Candidates are put together outside the database; only a
// deal both sides accept is stored, so no trade a human is building is ever touched.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "model/teams/team_needs.h"
#include "platform/ptrarray.h"

class LEAGUE;
class PLAYER;
class TEAM;
class TRADE;

constexpr int32_t TRADE_SEARCH_POSITIONS = 14;

class TRADE_SEARCH
{
  public:
    PTRARRAY own_teams{32};     // TEAM*, borrowed: computer-run clubs that may start a deal
    PTRARRAY partner_teams{32}; // TEAM*, borrowed: every club that may be the other side
    LEAGUE* league = nullptr;
    int32_t frequency = 0; // attempt count base: 1, 3, 5, 10 or 15
    std::vector<TEAM_NEEDS> needs;
    std::map<int32_t, std::array<int32_t, TRADE_SEARCH_POSITIONS>> position_counts; // by team id
    // Counters of the day's work, for the benchmark and the tests.
    int64_t evaluations = 0;
    int64_t candidates = 0;
    int32_t trades_made = 0;
    int32_t proposals_sent = 0;

    // Fills the context anew (every list cleared first); false when no club may start a deal.
    bool prepare(int32_t league_id);
    bool team_wants_player(PLAYER* player, TEAM* team);
    void offer_draft_pick(TRADE* trade, int32_t side);
    void balance_salaries(TRADE* trade);
    // One round: the six routines in their fixed order.
    void run_round();

    void shop_block_player();
    void sell_block_player_for_prospect();
    void swap_starters();
    void sell_backup_for_prospect();
    void trade_backup_for_pitcher();
    void swap_backups();

    // What a routine accepts: own side rejects below own_floor (own_floor_human against a
    // human partner); the partner below partner_floor unless human and at least
    // partner_floor_human. The picks: from the partner when own verdict is below 0
    // (pick_from_partner 1) or exactly -1 (2); from the own side when own >= 0 > partner.
    struct ACCEPT_RULES
    {
        int32_t own_floor;
        int32_t own_floor_human;
        int32_t partner_floor;
        int32_t partner_floor_human;
        int32_t pick_from_partner;
        bool pick_from_own;
    };

  private:
    TEAM* random_own_team();
    TEAM* random_partner();
    int32_t count_at(const TEAM* team, int32_t position) const;
    bool has_depth(const TEAM* team, int32_t position, bool deep_rotation) const;
    bool passes_filter(const PLAYER* player, double share, bool age_limit_29) const;
    int32_t average_at(const PLAYER* player) const;
    // Rates the candidate for both sides under the rules; on acceptance stores and makes
    // (or proposes) it. True when it was taken.
    bool try_deal(TRADE& candidate, TEAM* own, TEAM* partner, const ACCEPT_RULES& rules);
    // Adds the player to the side's first empty slot when he is not in the trade yet.
    static void add_to_side(TRADE& trade, int32_t side, const PLAYER* player);
    bool is_human_partner(const TEAM* partner) const;
};

// Whether two players' overall values lie within a tenth of the larger.
bool has_similar_value(const PLAYER* player, const PLAYER* other);
