#pragma once
// The mail and news of trades: the network's item on a trade carried out, a computer
// club's proposal to a human manager, and a computer club's answer to a human manager's
// proposal. Side 0 proposes, side 1 is asked. Each side is told as what it gives:
// players by age, level, position and link, its draft picks, its cash.
//
// Recipients: the proposal goes to the human_id of the club asked, the answer to the
// human_id of the proposing club; both carry the trade's id and wait for an answer.
#include <string>

class TEAM;
class TRADE;

// What the side gives, "a, b and c", every pick of the side named; news_form writes
// " minor league " with its own blanks, the mail "minor league ".
std::string get_trade_side_text(const TRADE* trade, int32_t side, bool news_form);
// The news of a trade carried out (every player already with his new club). Nothing
// when a club or the first club's league is missing.
void post_trade_news(TRADE* trade);
// The proposing computer club offers the human-run club asked the trade.
void post_trade_proposal_message(TEAM* proposer, TEAM* asked, TRADE* trade);
// The answering club's verdict (TRADE_VERDICT; below 0 a refusal, which suggests the
// proposer's players who alone would make the deal acceptable).
void post_trade_reaction_message(TEAM* proposer, TEAM* answering, TRADE* trade, int32_t verdict);
