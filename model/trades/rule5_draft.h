#pragma once
// The state of a league's Rule 5 draft: order, the pick on the clock and the players
// that may be taken. Embedded in every league after its two drafts.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/trades/draft.h"
#include "platform/calendar_date.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class RULE5_DRAFT final : public DATA_DEVICE_CLIENT
{
  public:
    KWEL_STRING reserved_text; // always empty; stored
    int16_t current_round = 0;
    int16_t rounds = 10;
    int16_t reserved_a = 0;
    int16_t reserved_b = 0;
    int16_t current_pick = 0;
    uint8_t started = 0;
    uint8_t finished = 0;
    uint8_t pick_made_in_round = 0;
    int32_t reserved_table_a[DRAFT_RESERVED_ROWS][DRAFT_RESERVED_A_COLUMNS] = {};
    int32_t reserved_table_b[DRAFT_RESERVED_ROWS][DRAFT_RESERVED_B_COLUMNS] = {};
    int32_t league_id = 0;
    int32_t last_drafted_player_id = 0; // -1 after a pass
    PTRARRAY eligible{10};              // PLAYER*, borrowed
    PTRARRAY picks{10};                 // DRAFT_PICK*, owned

    RULE5_DRAFT() = default;
    ~RULE5_DRAFT();
    RULE5_DRAFT(const RULE5_DRAFT&) = delete;
    RULE5_DRAFT& operator=(const RULE5_DRAFT&) = delete;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // --- the draft (rule5_draft_picks.cpp) ---
    class DRAFT_PICK* find_pick(int32_t pick, int32_t round) const;
    class TEAM* get_team_on_the_clock() const;
    int32_t get_team_id_on_the_clock() const;
    bool is_eligible(int32_t player_id) const;
    // Every unprotected player of the league's organisations: off the secondary roster,
    // not on the 60-day list, served his protected years, not bound to the active roster.
    void build_eligible_list();
    // Worst last-season record first, each round the same order.
    void set_up_order_by_record();
    void set_up_order();
    // The computer's choice for the team on the clock; never a player of its own
    // organisation. Null when nobody fits.
    class PLAYER* choose_player();
    int32_t suggest_player();
    // Takes the player for the team on the clock (null: a pass), then advances.
    void draft_player(class PLAYER* player);
    // A pick by id (0 passes). Refused: nobody on the clock, a full secondary roster, a
    // player not eligible, or one of the picking organisation's own.
    bool draft_player_by_id(int32_t player_id);
    void make_next_pick();
    void advance_to_next_pick();
    void run_until_human_pick();
    void run_until_round_end();
    void run_to_end();
    // Forgets a player the database is deleting.
    void forget_player(const class PLAYER* player);

    // The working memory of a draft day, never stored: what each computer club's judge
    // made of a player, its roster answers for an organisation that has not changed since,
    // and whether the eligible list is current, so that a pick refreshes only the two
    // organisations it changed. Off, every pick judges everyone again, as the rules
    // describe it; the picks are the same either way.
    bool use_working_memory = true;

  private:
    struct ROSTER_ANSWER
    {
        uint64_t signature = 0;
        bool makes_roster = false;
    };
    // By club, each player's judged value by his id (NOT_JUDGED until judged).
    std::unordered_map<int32_t, std::vector<int16_t>> judged_values;
    std::unordered_map<int64_t, ROSTER_ANSWER> roster_answers;
    // The eligible list's players with what each choice reads of them, made again
    // whenever the list changes.
    struct ELIGIBLE_ENTRY
    {
        class PLAYER* player;
        int32_t id;
        int32_t organization_id;
        uint8_t code;
    };
    std::vector<ELIGIBLE_ENTRY> eligible_entries;
    bool entries_current = false;
    CALENDAR_DATE working_date;
    bool eligible_current = false;
    int32_t changed_organizations[2] = {};

    void start_working_day();
    void refresh_changed_organizations();
    // The roster answer; the club's trial is made on the first answer not remembered.
    bool would_make_roster(class TEAM* team, class PLAYER* candidate, uint64_t organization_signature,
                           std::unique_ptr<class TEAM_ROSTER_TRIAL>* trial);
};
