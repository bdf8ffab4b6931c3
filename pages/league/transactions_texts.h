#pragma once
// The texts of the transactions page's tables as plain functions: what a pending trade
// gives on each side, which trades wait for something, how a player or a staff member
// has answered an offer, and money that may pass 32 bits.
#include <cstdint>
#include <string>
#include <vector>

class COACH;
class COACH_CONTRACT;
class CONTRACT_OFFER;
class LEAGUE;
class PLAYER;
class TRADE;

// Submitted and not yet answered (or answered, accepted and waiting for waivers), or an
// accepted offer of a computer-run club that stands open; never a deleted one.
bool is_pending_trade(const TRADE& trade);
// "SP J.Smith, C A.Jones, 1st rd pick, $500,000"; a player who no longer exists keeps
// his separator.
std::string describe_pending_trade_side(const TRADE& trade, int32_t side);

// The money text of a 64-bit amount, as format_money writes a 32-bit one.
std::string format_money_64(int64_t amount);
// Total over years, rounded halves away from zero; 0 for no years.
int64_t get_average_salary(int64_t total, int32_t years);
// The reaction cell of a player's offer, "-" for a code without a text.
std::string get_player_offer_reaction(const PLAYER& player, const CONTRACT_OFFER& offer);
// The reaction cell of a staff offer.
std::string get_staff_offer_reaction(const COACH& coach, const COACH_CONTRACT& offer);
// Whether the player offer is listed: the manager's club's, standing, not broken off.
bool is_listed_player_offer(const CONTRACT_OFFER& offer, int32_t team_id);

// One entry of the draft order shown.
struct SHOWN_PICK
{
    int32_t round = 0;
    int32_t pick = 0;
    int32_t team_id = 0;
};
// The league's pending draft in the order the tab shows it, worked out on a copy: the
// first-year draft ordered by record (ties by team id) unless its draft day is today,
// then the traded picks applied. The league's stored draft is left as it was.
std::vector<SHOWN_PICK> compute_shown_draft_order(LEAGUE* league, int32_t* rounds);
