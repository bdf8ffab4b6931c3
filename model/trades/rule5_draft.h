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
    // made of a player, kept in order by position group, its roster answers for an
    // organisation that has not changed since, and each organisation's players on the
    // eligible list, so that a pick looks over only the two organisations it changed and
    // a choice reads only the players new on the list. Off, every pick rebuilds the list
    // and judges everyone again; the picks are the same either way.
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
    // A player's place on the eligible list: a stamp given when he comes onto it, kept
    // while he stays on it in the same organisation and position group, so that an entry
    // naming an older stamp (or a player gone from the list) is known to be out of date
    // without reading the player.
    struct PLACE
    {
        class PLAYER* player;
        int32_t id;
        int32_t organization_id;
        uint32_t stamp;
        uint8_t code;
    };
    // Every place given since the memory was last made from the list, in order.
    std::vector<PLACE> places;
    std::vector<uint32_t> stamps; // by player id; 0 off the list
    uint32_t last_stamp = 0;
    // By organisation, its players on the list.
    std::unordered_map<int32_t, std::vector<PLACE>> members;
    // By computer club, the players it may take in each position group, best first (by
    // judged value, then the higher id), with how far it has read the places.
    struct CANDIDATE
    {
        int16_t value;
        int32_t id;
        uint32_t stamp;
        class PLAYER* player;
    };
    struct CLUB_BOARD
    {
        std::vector<CANDIDATE> groups[14];
        size_t places_read = 0;
    };
    std::unordered_map<int32_t, CLUB_BOARD> boards;
    // The list's length as the memory left it: other code only ever takes players off
    // the list (a deleted player, a removed club), which a changed length shows.
    int32_t remembered_count = -1;
    // Set while a run makes pick after pick: nothing but the picks changes the clubs.
    bool running = false;
    CALENDAR_DATE working_date;
    bool eligible_current = false;
    int32_t changed_organizations[2] = {};

    void start_working_day();
    // Made again from the list as it stands: every player a new place, every board empty.
    void remember_eligible_list();
    void give_place(class PLAYER* player, int32_t organization_id, uint8_t code);
    void refresh_changed_organizations();
    void read_new_places(CLUB_BOARD& board, class TEAM* team, const class LEAGUE* league);
    // The roster answer; the club's trial is made on the first answer not remembered.
    bool would_make_roster(class TEAM* team, class PLAYER* candidate, uint64_t organization_signature,
                           std::unique_ptr<class TEAM_ROSTER_TRIAL>* trial);
};
