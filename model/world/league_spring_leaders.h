#pragma once
// The spring leader lists of a league for many boards at once: everybody with a spring
// game of the league is found and totalled once (gather), and each board picks and
// sorts its list from that pool (pick), as LEAGUE::build_spring_leader_list does for one.
#include <cstdint>
#include <vector>

class LEAGUE;
class PLAYER;
class PTRARRAY;

// The players with a spring game of the league, each with his spring batting and
// pitching lines totalled into his working statistics, and his club's decided spring
// games.
struct SPRING_LEADER_POOL
{
    std::vector<PLAYER*> players;
    std::vector<int32_t> club_games;
};
void gather_spring_leader_pool(const LEAGUE& league, SPRING_LEADER_POOL* pool);
// The leaders of a code from a gathered pool, sorted; kinds as build_leader_list. The
// pool's totals must still be the players' working statistics. With `keep` above 0 only
// the first `keep` places are sorted (as the whole sort puts them) and the rest follow
// unsorted: a board that shows ten names need not sort a thousand.
void pick_spring_leaders(const LEAGUE& league, PTRARRAY* list, const SPRING_LEADER_POOL& pool, int32_t code,
                         int32_t position, int32_t kind, int32_t keep = 0);
