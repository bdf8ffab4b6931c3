#pragma once
// The state of one league's player draft: kind, rounds, pick order, the pick on the
// clock, the pool still to be taken and the picks that changed hands. Every league
// embeds two: the first-year player draft and the inaugural or expansion draft.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/data_device_client.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

constexpr int32_t DRAFT_RESERVED_ROWS = 200;
constexpr int32_t DRAFT_RESERVED_A_COLUMNS = 300;
constexpr int32_t DRAFT_RESERVED_B_COLUMNS = 10;
// Sane maxima of the stored lists.
constexpr int32_t DRAFT_MAX_STORED_PICKS = 1000000;
constexpr int32_t DRAFT_MAX_STORED_TRADED_PICKS = 100000;

struct PLAYER_VALUES;

// Within a run of picks: a pool player with what a choice tests first, his position code
// (the role of a pitcher) and whether he pitches.
struct DRAFT_RUN_ENTRY
{
    class PLAYER* player = nullptr;
    int32_t code = 0;
    bool pitcher = false;
};

// Within a run: the pool as it stood in the order of one value, and how many players the
// run had dropped from the pool by then.
struct DRAFT_RUN_ORDER
{
    int16_t PLAYER_VALUES::*member = nullptr;
    std::vector<DRAFT_RUN_ENTRY> entries;
    size_t dropped = 0;
};

class DRAFT final : public DATA_DEVICE_CLIENT
{
  public:
    KWEL_STRING reserved_text; // always empty; stored
    int16_t current_round = 0;
    int16_t rounds = 0;
    int16_t reserved_a = 0;
    int16_t reserved_b = 0;
    int16_t current_pick = 0;
    uint8_t started = 0;
    uint8_t finished = 0;
    int32_t type = 0; // 0 first-year player draft, 1 inaugural, 2 expansion
    int32_t mode = 0; // 1 serpentine, else straight
    int32_t reserved_table_a[DRAFT_RESERVED_ROWS][DRAFT_RESERVED_A_COLUMNS] = {};
    int32_t reserved_table_b[DRAFT_RESERVED_ROWS][DRAFT_RESERVED_B_COLUMNS] = {};
    int32_t league_id = 0;
    int32_t last_drafted_player_id = 0;
    PTRARRAY pool{10};         // PLAYER*, borrowed
    PTRARRAY traded_picks{10}; // TRADED_PICK*, owned
    PTRARRAY picks{10};        // DRAFT_PICK*, owned
    // Not stored: set while a run of picks goes on. A run builds the pool from the
    // database once; each pick then only drops the players who left it.
    bool run_pool_active = false;
    // Not stored: within a run, the pool player the last pick went to (a pick changes
    // nobody else, so only he may have left the pool), and the value the pool is known
    // to be in order by (a pick changes no true value; dropping players keeps the order).
    class PLAYER* run_pick_player = nullptr;
    int16_t PLAYER_VALUES::*run_pool_order = nullptr;
    // Not stored: within a run, the pool's entries beside its items in the same order (a
    // pick changes no position or role, so the choice reads a player's need from here
    // rather than from his record), and the other value orders the pool has been put in
    // during the run, which lose the players dropped since when they are put back. Dropped
    // with the run; a choice falls back on the records whenever the entries do not match
    // the pool.
    std::vector<DRAFT_RUN_ENTRY> run_entries;
    std::vector<DRAFT_RUN_ORDER> run_orders;
    std::vector<class PLAYER*> run_dropped;
    // Not stored: within a run, the entry find_pick answers for each round and pick
    // (entry index + 1; 0 for none) and, for a pick with no entry of its round, the first
    // entry of that pick: the run's picks add, drop and move no entry, so the index made at
    // its start holds while the list has the same slots. Empty when the list has picks or
    // rounds outside the index's bounds; find_pick then walks the list.
    std::vector<int32_t> run_pick_places;
    std::vector<int32_t> run_first_of_pick;
    void* const* run_indexed_items = nullptr;
    int32_t run_indexed_count = 0;

    DRAFT() = default;
    ~DRAFT();
    DRAFT(const DRAFT&) = delete;
    DRAFT& operator=(const DRAFT&) = delete;

    // Deletes every pick and traded pick and empties both lists.
    void free_picks();

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // --- traded picks ---
    // The team's picks in the round (1..rounds; 0 outside): its own one, less each one
    // traded away, plus each one received. A record naming the team on both sides
    // counts as given away.
    int32_t count_picks_owned(int32_t team_id, int32_t round) const;
    // Records a pick that changes hands. Trades pass unprotected 1; a free-agent
    // compensation pick passes 0 (a first-round pick in the first half stays put).
    void add_traded_pick(int32_t from_team_id, int32_t to_team_id, int32_t round, bool unprotected);

    // --- the order and the team on the clock (draft_order.cpp) ---
    // The entry of that round and pick; else the first entry with that pick in any
    // round; else null.
    class DRAFT_PICK* find_pick(int32_t pick, int32_t round) const;
    // Makes or drops a run's index of the pick order; a change of the order drops it.
    void index_run_picks();
    void forget_run_picks();
    class TEAM* get_team_on_the_clock() const;
    int32_t get_team_id_on_the_clock() const;
    bool is_in_pool(int32_t player_id) const;
    bool has_pick_in_round(int32_t team_id, int32_t round) const;
    // The taking teams: every team of the league, or an expansion draft's new teams.
    int32_t count_taking_teams() const;
    // The pick number shown for the entry: reversed in an even serpentine round.
    int32_t get_displayed_pick(int32_t round, int32_t pick) const;
    // N x (round - 1) + displayed pick.
    int32_t get_overall_pick(int32_t round, int32_t pick) const;
    void apply_traded_picks(bool clear);
    void set_up_order();
    void set_up_order_by_record();

    // --- making picks, the end of a draft and runs (draft_picks.cpp, draft_end.cpp) ---
    // The team on the clock takes the pool player the league allows it; false when
    // nothing was done.
    bool draft_player(int32_t player_id);
    void assign_player(class PLAYER* player);
    void advance_to_next_pick();
    void make_computer_pick();
    void run_until_human_pick();
    void run_until_round_end();
    void run_to_end();

    // --- the pool and the computer's choice (draft_pool.cpp). A round of 0 means the
    // current one; the team on the clock is always the current pick's. ---
    // Refills the pool from every player of the open game, in the database's order.
    void build_pool();
    // Drops the pool players who no longer qualify, keeping the rest in their order. A
    // pick only takes players out of the pool, so within a run of picks this leaves
    // what build_pool would (the choice sorts the pool by its own key with every tie
    // broken by id), at the cost of the pool rather than of the whole database.
    void prune_pool();
    // Within a run: drops the last pick's player if he no longer qualifies, which leaves
    // what prune_pool would.
    void drop_run_pick_from_pool();
    // Which value ranks the candidates: 0 overall, 1 career, 2 talent, 3 career or
    // pitching by the need, 4..6 offence (all, vs right, vs left).
    int32_t get_value_criterion(int32_t round);
    // The position or role (11 starter, 12 reliever, 13 closer) the team lacks; 0 any.
    int32_t list_team_needs(int32_t round);
    // The player the team on the clock takes, as its judge sees him; null for none.
    class PLAYER* choose_player_for_team(int32_t needed_position, int32_t criterion, int32_t round);
    // Appends every candidate, best first (the caller empties the list).
    void list_suggested_players(int32_t needed_position, int32_t criterion, int32_t round, PTRARRAY* out);
    // The choice for the team on the clock with its own criterion and need; 0 for none.
    int32_t suggest_player();

  private:
    void start_run_pool();
    void stop_run_pool();
    void end_draft();
    // The room step of a pick: the team the player is signed to (null when he is not
    // signed) and the second team tried, if any. Nothing changes when it answers false
    // (no room: the pick is lost).
    bool find_draft_signing(class TEAM* team, class TEAM** second, bool* room) const;
};

// Shared by DRAFT and RULE5_DRAFT: a count of picks then round, pick, team id each.
bool read_draft_pick_list(DATA_DEVICE* device, PTRARRAY* picks);
bool write_draft_pick_list(DATA_DEVICE* device, const PTRARRAY* picks);
void free_draft_pick_list(PTRARRAY* picks);
// The two reserved tables, row by row.
bool read_draft_reserved_table(DATA_DEVICE* device, int32_t* table, int32_t count);
bool write_draft_reserved_table(DATA_DEVICE* device, const int32_t* table, int32_t count);
