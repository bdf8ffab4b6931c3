#pragma once
// Ranking lists of players, best first: established players by their value, prospects
// by their potential. Each player's score and the level of his season are left in his
// list_score and list_level. The list must not own its players (the prospect ranking
// removes the players who are no prospects). Main thread only: the sort keeps its
// comparator in globals.
#include <cstdint>

class PTRARRAY;

// Scores every player as an established player of that season and sorts the list. A
// role above 11 (a reliever or closer) ranks by pitching value.
void score_top_player_list(PTRARRAY& list, int32_t season_year, int32_t role);
// The oldest a prospect is.
constexpr int32_t OLDEST_PROSPECT_AGE = 25;

// Scores every player as a prospect, each on his own, drops those older than
// OLDEST_PROSPECT_AGE or with major league service years, and sorts the rest.
void sort_prospect_list(PTRARRAY& list, int32_t season_year, int32_t role);
// Whether both lists score, drop and order every player alike for the two roles: the
// role only chooses between the pitching value and the overall one.
bool ranks_roles_alike(int32_t role_a, int32_t role_b);

// The score formulas on their own: a value lowered 4% per level step, a prospect's
// age-for-level term (26 - level - age, 5% a year), the performance points in percent
// and a pitcher prospect's 5% discount.
int32_t get_top_player_score(double base, int32_t level, int32_t points);
int32_t get_prospect_score(double base, int32_t level, int32_t age, int32_t points, bool pitcher);
// A season performance as whole points, cut toward zero.
int32_t get_performance_points(double performance);
