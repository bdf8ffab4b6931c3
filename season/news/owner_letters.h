#pragma once
// The owner of a human-run club writes to its manager: his expectation for the season,
// the next season's budget, the fans' loyalty and the market size moving, and the fans'
// reaction to a popular player joining, leaving or extending. Personal mail sent by the
// club to its human_id only (a club without one gets nothing), no ids, no answer asked.
// The owner's own words are not translated; the fans' reactions are.
class PLAYER;
class TEAM;

void post_owner_expectation_message(TEAM* team);
void post_owner_budget_message(TEAM* team);
// dropped: the figure fell one step; else it rose.
void post_fan_loyalty_message(TEAM* team, bool dropped);
void post_market_size_message(TEAM* team, bool dropped);
// level: the player's popularity 3 to 6 (below 3 nothing, and nothing above 6, where
// the scale turns to "Disliked"). The
// extension flag wins over the loss flag; with neither the move is an acquisition.
void post_fan_reaction_message(TEAM* team, PLAYER* player, int32_t level, bool loss, bool extension);
