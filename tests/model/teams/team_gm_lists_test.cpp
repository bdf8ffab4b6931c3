// The computer manager's best-first order: descending by the key, equal keys by the
// higher id first, the same for packed integer keys (negative ones and ties included)
// as for any other key.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "model/teams/team_gm_lists.h"
#include "model/teams/team_roster_selection.h"
#include "util/random_numbers.h"

namespace
{
TEST(TeamGmListsTest, BestFirstOrdersByKeyThenHigherIdForEveryKeyType)
{
    seed_random_generator(11);
    std::vector<std::unique_ptr<PLAYER>> owned;
    team_gm_lists::PLAYER_LIST players;
    for (int32_t i = 0; i < 300; ++i)
    {
        owned.push_back(std::make_unique<PLAYER>());
        PLAYER* p = owned.back().get();
        p->id = i % 5 == 0 ? -i : 7 * i + 1;                                             // a few negative ids
        p->team_values.overall_value = static_cast<int16_t>(get_random_number(41) - 21); // many ties
        p->values.season_performance = (get_random_number(9) - 5) * 0.5;
        players.push_back(p);
    }
    auto reference = [](team_gm_lists::PLAYER_LIST list, auto key)
    {
        std::sort(list.begin(), list.end(),
                  [&key](const PLAYER* a, const PLAYER* b)
                  { return key(a) != key(b) ? key(a) > key(b) : a->id > b->id; });
        return list;
    };
    auto by_short = [](const PLAYER* p) { return p->team_values.overall_value; };
    auto by_int = [](const PLAYER* p) { return static_cast<int32_t>(p->team_values.overall_value) * 1000; };
    auto by_double = [](const PLAYER* p) { return p->values.season_performance; };

    team_gm_lists::PLAYER_LIST sorted = players;
    team_gm_lists::sort_best_first(&sorted, by_short);
    EXPECT_TRUE(sorted == reference(players, by_short));
    sorted = players;
    team_gm_lists::sort_best_first(&sorted, by_int);
    EXPECT_TRUE(sorted == reference(players, by_int));
    sorted = players;
    team_gm_lists::sort_best_first(&sorted, by_double);
    EXPECT_TRUE(sorted == reference(players, by_double));
    sorted = players;
    sort_players_by(sorted,
                    [](const PLAYER* p) { return static_cast<int32_t>(p->team_values.overall_value); });
    EXPECT_TRUE(sorted == reference(players, by_short));
    reset_random_generator();
}
} // namespace
