#pragma once
// The terms of a player's contract: flags, the club, player and league, the first
// season, up to ten yearly salaries, the length and the year reached, and incentive
// bonuses. Money is in the game's base unit; only display and export apply the world's
// currency factor.
//
// Stored form (82 bytes): is_major, no_trade, last_year_player_option,
// last_year_team_option (bytes; note the player option comes first), team, player and
// league ids (int32), salary0..salary9 (int32), years, current_year (bytes),
// season_year int32, minimum_pa int16, minimum_pa_bonus int32, minimum_ip int16,
// minimum_ip_bonus, mvp_bonus, cyyoung_bonus (int32).
#include <cstdint>

#include "platform/data_device_client.h"

class DATA_DEVICE;

constexpr int32_t PLAYER_CONTRACT_MAX_YEARS = 10;
constexpr int32_t PLAYER_CONTRACT_STORED_SIZE = 82;

class PLAYER_CONTRACT : public DATA_DEVICE_CLIENT
{
  public:
    PLAYER_CONTRACT() = default;
    ~PLAYER_CONTRACT() = default;

    // A stored length above ten is read as ten, so no loop over the salaries can run
    // past salary9.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Sum of the salaries of the contract's years (0 for length 0).
    int32_t get_total_value() const;
    // Back to the fresh state: everything 0, is_major 1.
    void clear();
    // Salary of contract year index 0..9; 0 outside.
    int32_t get_salary(int32_t year_index) const;
    void set_salary(int32_t year_index, int32_t amount);
    // Every year's salary times factor, rounded, then down to a multiple of the unit
    // (left as rounded when the unit is 0).
    void scale_salaries(double factor, int32_t unit);
    // years, bounded to 0..10.
    int32_t get_years() const;
    // What the contract is worth to its player: later years count less, a club option
    // costs, incentives count by his chance to earn them (player_offer_replies.cpp).
    int32_t get_value_to_player() const;

    uint8_t is_major = 1;
    uint8_t no_trade = 0;
    uint8_t last_year_team_option = 0;
    uint8_t last_year_player_option = 0;
    int32_t contract_team_id = 0;
    int32_t player_id = 0;
    int32_t contract_league_id = 0;
    int32_t season_year = 0;
    int32_t salary0 = 0;
    int32_t salary1 = 0;
    int32_t salary2 = 0;
    int32_t salary3 = 0;
    int32_t salary4 = 0;
    int32_t salary5 = 0;
    int32_t salary6 = 0;
    int32_t salary7 = 0;
    int32_t salary8 = 0;
    int32_t salary9 = 0;
    uint8_t years = 0;
    uint8_t current_year = 0;
    int16_t minimum_pa = 0;
    int32_t minimum_pa_bonus = 0;
    int16_t minimum_ip = 0;
    int32_t minimum_ip_bonus = 0;
    int32_t mvp_bonus = 0;
    int32_t cyyoung_bonus = 0;

  protected:
    bool read_contract_part(DATA_DEVICE* device);
    bool write_contract_part(DATA_DEVICE* device) const;
};

// The salary members in year order (salary0 .. salary9), for loops over the years.
inline constexpr int32_t PLAYER_CONTRACT::*player_contract_salary_members[PLAYER_CONTRACT_MAX_YEARS] = {
    &PLAYER_CONTRACT::salary0, &PLAYER_CONTRACT::salary1, &PLAYER_CONTRACT::salary2,
    &PLAYER_CONTRACT::salary3, &PLAYER_CONTRACT::salary4, &PLAYER_CONTRACT::salary5,
    &PLAYER_CONTRACT::salary6, &PLAYER_CONTRACT::salary7, &PLAYER_CONTRACT::salary8,
    &PLAYER_CONTRACT::salary9};

// The league's one-year major league contract at its minimum salary; a league that
// does not exist gives a one-year contract without salary or league.
PLAYER_CONTRACT make_default_contract(int32_t league_id);

// --- contract makers (player_contract_market.cpp) ---
// What the player commands on the market of the league (or its parent); with
// own_league_only no other league bids for him. A missing player or league gives a
// fresh one-year contract.
PLAYER_CONTRACT calculate_market_contract(int32_t player_id, int32_t league_id, bool own_league_only);
// The contract he receives when a league's contracts are first made (length 0 when the
// player or league is missing).
PLAYER_CONTRACT make_initial_player_contract(int32_t player_id, int32_t league_id, bool own_league_only);
// Scales an expensive contract down when he has played little (player_contract_demands.cpp).
void adjust_contract_for_playing_time(PLAYER_CONTRACT* contract, int32_t player_id, int32_t league_id);
