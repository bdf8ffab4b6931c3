#pragma once
// A trade between two teams, from the moment it is put together until it is carried
// out, refused, expired or cancelled. Side 0 proposes, side 1 answers.
//
// Stored form (trades.dat, 166 bytes, one layout): id int32; deleted, submitted,
// answered, accepted bytes; date (7 bytes); days_pending int32; then per side team id,
// cash, 5 draft pick rounds and 10 player ids (int32 each); waiting_for_waivers and
// computer_proposal bytes; 9 reserved zero bytes.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

class DATA_DEVICE;

constexpr int32_t TRADE_PLAYERS_PER_SIDE = 10;
constexpr int32_t TRADE_PICKS_PER_SIDE = 5;
constexpr int32_t TRADE_STORED_SIZE = 166;
// Closed trades give their slots to new ones, so a game holds a few thousand at most.
// The database makes no more than this, and a larger count in trades.dat is damage.
constexpr int32_t TRADE_MAX_COUNT = 1 << 20;

// The budgets clubs have before any deal, kept by a caller that checks many trades of an
// unchanged game in a row (the computer's search of a day) so each is worked out once.
// The keeper clears it whenever anything a budget reads may have changed: a deal made or
// proposed, a player signed, released or moved, money spent.
struct TRADE_BUDGETS_BEFORE
{
    std::vector<std::pair<int32_t, int32_t>> known; // team id, budget
    // Each organisation's players as its player list holds them, with what each adds to
    // the club's payroll and to the payroll of a list, his major-league salary, and the
    // club's standing offers: the budget before a deal is worked out from these, and the
    // budget after it from these less the players leaving plus those coming.
    struct LISTED
    {
        int32_t player_id;
        int32_t payroll_share;
        int32_t list_share;
        int32_t major_salary;
    };
    struct ORGANIZATION
    {
        int32_t team_id = 0;
        std::vector<void*> players;
        std::vector<LISTED> listed;
        int32_t pending_offers = 0;
    };
    std::vector<ORGANIZATION> organizations;
    std::vector<std::pair<int32_t, int32_t>> next_payrolls; // team id, next season's payroll
    void clear()
    {
        known.clear();
        organizations.clear();
        next_payrolls.clear();
    }
};

class TRADE final : public DATA_DEVICE_CLIENT
{
  public:
    // Everything 0, the date all zero.
    TRADE() = default;
    TRADE(int32_t first_team_id, int32_t second_team_id);
    ~TRADE() = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Puts a player of either side's organisation into that side's first empty slot.
    // False, with nothing changed, for an unknown player, one already in the trade, one
    // locked by another trade, one of neither organisation, or a full side.
    bool add_player(int32_t player_id);
    // An unsubmitted trade that can no longer go through: a side giving players plays
    // in a league past its deadline that has no waiver period. Never while waiting for
    // waivers.
    bool is_stale() const;
    // Whether a side giving players plays in a league past its deadline with a waiver
    // period, so its players must clear waivers first.
    bool needs_waivers() const;

    // Not deleted, submitted, and either not yet answered or accepted: its players are
    // locked against other trades.
    bool is_active() const { return !deleted && submitted && (!answered || accepted); }
    // Whether either side lists the player.
    bool lists_player(int32_t player_id) const;
    // Whether the side gives at least one player.
    bool gives_players(int32_t side) const;
    // Whether the side gives anything: a player, a draft pick or cash.
    bool offers_anything(int32_t side) const;

    // --- judging the deal (trade_evaluation.cpp) ---
    // How the side's organisation would fare, 5 clear gain .. -5 clear loss, -6 .. -9
    // vetoes (TRADE_VERDICT). Refills the side's team's organisation list.
    int32_t evaluate(int32_t side) const;
    // The weighted strength ratio after / before that evaluate bands; 0 when the side
    // has no team. Kept apart so the search can check what it accepted.
    double rate_strength_ratio(int32_t side) const;

    // --- validity and money (trade_checks.cpp) ---
    // With budgets, each club's budget before the deal is taken from there or noted there.
    bool check_allowed(bool strict, TRADE_BUDGETS_BEFORE* budgets = nullptr) const;
    bool can_pay_cash(int32_t side) const;
    bool can_afford(int32_t side, TRADE_BUDGETS_BEFORE* budgets = nullptr) const;
    // Writes the budget before and after the deal only where money rules apply.
    void get_budget_room(int32_t side, int32_t* before, int32_t* after) const;
    bool is_still_valid() const;
    int32_t find_no_trade_blocker() const;
    int32_t find_recently_drafted_player() const;

    // --- carrying it out (trade_execution.cpp) ---
    // True when carried out at once; false when it waits for waivers or could not be
    // made (then it is deleted and reported).
    bool execute();
    // False when the trade could no longer be made: it is deleted, nothing moves.
    bool carry_out();
    KWEL_STRING get_history_text(int32_t player_id, int32_t side) const;

    int32_t team_ids[2] = {};
    int32_t player_ids[2][TRADE_PLAYERS_PER_SIDE] = {};
    int32_t draft_pick_rounds[2][TRADE_PICKS_PER_SIDE] = {}; // round number, 0 = empty slot
    int32_t cash[2] = {};                                    // what each side pays the other
    uint8_t waiting_for_waivers = 0;
    uint8_t computer_proposal = 0; // the computer's search proposed it to a human manager
    CALENDAR_DATE date;            // when the trade was created
    uint8_t submitted = 0;         // sent to side 1
    uint8_t answered = 0;
    uint8_t accepted = 0;
    int32_t days_pending = 0; // days a submitted proposal waited for a computer team's answer
    int32_t id = 0;           // 1-based slot in the database's trade array
    uint8_t deleted = 0;
};
