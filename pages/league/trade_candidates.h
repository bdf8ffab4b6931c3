#pragma once
// The players of the manager's organisation who would each make a deal acceptable to
// the second club: cheapest career value first (ties by id), at most 20. The answer is
// kept for the deal's contents, the world's date and the chosen scout; a search for
// the same three answers from there without judging a deal again.
#include <cstdint>
#include <vector>

class TRADE;

// with_progress: behind the program's progress bar, stepped every fifth player.
std::vector<int32_t> find_trade_candidates(const TRADE& trade, int32_t scout, bool with_progress);
// How many deals the searches have judged since the last reset.
int64_t count_candidate_evaluations();
// Forgets the kept answer (a game opens, tests).
void reset_trade_candidate_cache();
