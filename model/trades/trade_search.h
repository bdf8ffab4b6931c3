#pragma once
// The computer general managers' daily search for trades in one league: the context
// (who may start a deal, who may take part, each partner's needs and depth) and the six
// kinds of deal it looks for. Candidates are put together outside the database; only a
// deal both sides accept is stored, so no trade a human is building is ever touched.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "model/teams/team_needs.h"
#include "model/trades/trade.h"
#include "model/trades/trade_strength_memory.h"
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

    // Whether a search keeps its working memory through the day (the organisations'
    // player lists and strengths, refreshed only for the two clubs of a deal made). The
    // trades are the same either way; tests compare the two.
    static bool remember_by_default;
    bool use_working_memory = remember_by_default;

    TRADE_SEARCH() = default;
    ~TRADE_SEARCH();
    TRADE_SEARCH(const TRADE_SEARCH&) = delete;
    TRADE_SEARCH& operator=(const TRADE_SEARCH&) = delete;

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

    // Told of each deal the routines accept, just before it is made or proposed, with
    // the rules it passed; empty in the running program. The tests rate the deals here.
    std::function<void(const TRADE& deal, const ACCEPT_RULES& rules, bool human_partner)> on_deal;
    // The clubs' budgets before a deal as the search keeps them, for the tests.
    const TRADE_BUDGETS_BEFORE& get_kept_budgets() const { return budgets_before; }

  private:
    TRADE_STRENGTH_MEMORY strength_memory;
    TRADE_STRENGTH_MEMORY* installed_before = nullptr;
    bool memory_installed = false;
    // Each organisation's players in the order the roster walk gives them, and the same
    // list in the order the role lookups sort it to; made on first use.
    std::unordered_map<int32_t, std::vector<void*>> organization_lists;
    std::unordered_map<int32_t, std::vector<void*>> sorted_organization_lists;
    std::vector<int32_t> changed_teams; // the clubs of the last deal made
    // The clubs' budgets before a deal, kept while remembering: nothing changes them
    // between the deals the search makes or proposes, and each of those clears them.
    TRADE_BUDGETS_BEFORE budgets_before;

    // After a deal: the context again, for the two clubs only when remembering.
    void refresh_after_deal();
    // One partner's needs, judged values and position counts.
    void prepare_team(TEAM* team, TEAM_NEEDS* record);
    // The team's player_list as build_organization_player_list leaves it, and as the
    // role lookups leave it sorted.
    void load_organization(TEAM* team);
    void load_sorted_organization(TEAM* team);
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

// Orders the players as a stable sort by compare_players_by_overall_value (best first)
// does, reading each player once.
void sort_players_by_overall_value(PTRARRAY* list);

// Whether two players' overall values lie within a tenth of the larger.
bool has_similar_value(const PLAYER* player, const PLAYER* other);
