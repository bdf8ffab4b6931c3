#pragma once
// Shopping a player around: the computer-run organisations that may trade with the
// manager's, and the one-for-one offers they make. Fielding judges a deal for every
// player within the value window of every such organisation, so it runs only when the
// shopped player changes; the answer is kept in the program's one shop-around.
#include <cstdint>
#include <vector>

class PLAYER;
class TEAM;

// What the shop compares: the overall value, or the talent value when that is higher
// and the player is 26 or younger.
int32_t get_shop_value(const PLAYER& player);
// The organisations that may answer, in database order.
std::vector<TEAM*> list_shop_candidates(const TEAM* own);
// The offers for the player: at most five per organisation, each the first in falling
// career value (ties by higher id) within the window that both clubs would accept.
// with_progress: behind the progress bar, one step per organisation.
std::vector<int32_t> field_shop_offers(int32_t player_id, const TEAM* own, bool with_progress);
// An organisation's players in the order its offers are listed.
std::vector<PLAYER*> list_organization_by_career(TEAM* team);
