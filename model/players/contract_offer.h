#pragma once
// A club's offer of a contract to a player: the contract terms plus the offer's id,
// kind, state, the player's reply and the date. The database owns every offer (in
// offers.dat); a player keeps a list of those that concern him.
//
// States: open (nothing set), pending (submitted), answered (submitted and answered),
// withdrawn (withdrawn set, whatever else).
//
// Stored form (105 bytes): the 82-byte contract, then offer_id int32, withdrawn,
// offer_kind, answered, submitted (bytes), reply_code, times_offered,
// reply_length_wish, reply_salary_verdict (int16), offer_date (7 bytes).
#include <cstdint>

#include "model/players/player_contract.h"
#include "platform/calendar_date.h"

constexpr int32_t CONTRACT_OFFER_STORED_SIZE = 105;

// offer_kind values.
constexpr uint8_t CONTRACT_OFFER_NEW_CONTRACT = 0;
constexpr uint8_t CONTRACT_OFFER_EXTENSION = 1;

// A player's answer to an offer (CONTRACT_OFFER::evaluate_reply). Codes: 0 no verdict,
// 1 accepted, 2 wants a better offer, 3 refused, 7 lacks the no-trade clause he insists
// on, 8 will not negotiate with the club any longer, 10 tests free agency, 11 turns
// the extension down.
struct OFFER_REPLY
{
    int16_t reply_code = 0;
    int16_t reply_salary_verdict = 0; // -3, -2, -1; 0 not compared
    int16_t reply_length_wish = 0;    // -3..1; 2 he will not sign for that length
};

class CONTRACT_OFFER final : public PLAYER_CONTRACT
{
  public:
    CONTRACT_OFFER() = default;
    ~CONTRACT_OFFER() = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Sets offer_date to the world's current date and time (left as it is when no
    // world is open).
    void stamp_date();
    // Sets offer_date to the given date and time.
    void stamp_date(const CALENDAR_DATE& now) { offer_date = now; }
    // Takes the terms of another contract, keeping this offer's player and club.
    void take_terms(const PLAYER_CONTRACT& terms)
    {
        const int32_t team_id = contract_team_id;
        const int32_t for_player_id = player_id;
        static_cast<PLAYER_CONTRACT&>(*this) = terms;
        contract_team_id = team_id;
        player_id = for_player_id;
    }

    // --- filling and judging (player_contract_offers.cpp, player_offer_replies.cpp) ---
    // Player, club, kind and today's date; with one_year a one-year deal at the club's
    // league minimum; the first season from the club's league.
    void init(int32_t for_player_id, int32_t team_id, uint8_t kind, bool one_year);
    // The player's answer to this offer measured against his best offer (null: none).
    void evaluate_reply(const CONTRACT_OFFER* best, OFFER_REPLY* reply) const;

    bool is_open() const { return !withdrawn && !submitted && !answered; }
    bool is_pending() const { return !withdrawn && submitted && !answered; }
    bool is_answered() const { return !withdrawn && submitted && answered; }
    bool is_withdrawn() const { return withdrawn != 0; }

    uint8_t answered = 0;
    uint8_t submitted = 0;
    int16_t times_offered = 0;
    int16_t reply_code = 0;           // 8: he refuses to negotiate with this club
    int16_t reply_salary_verdict = 0; // -3, -2 or -1
    int16_t reply_length_wish = 0;
    CALENDAR_DATE offer_date;
    uint8_t offer_kind = CONTRACT_OFFER_NEW_CONTRACT;
    int32_t offer_id = 0; // 1-based slot in the database's offer array
    uint8_t withdrawn = 0;
    // Counts the offers DATABASE::add_contract_offer took (a class-wide count, not
    // stored): an offer joins a player's list only once it was taken.
    static inline uint64_t offers_added = 0;
};
