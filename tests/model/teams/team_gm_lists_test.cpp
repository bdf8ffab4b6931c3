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

namespace
{
// Removing the placed players' first entries in one walk leaves what removing them one
// by one leaves: duplicates in the list and in the removals, absent ones, an empty list,
// and an array with a delete callback, told of each entry in the same order.
std::vector<std::pair<void*, int32_t>> told;
void note_deleted(void* item, int32_t index)
{
    told.emplace_back(item, index);
}

TEST(TeamGmListsTest, RemovingFirstEntriesInOneWalkMatchesRemovingThemOneByOne)
{
    seed_random_generator(29);
    int32_t pool[40];
    for (int32_t round = 0; round < 400; ++round)
    {
        const bool with_callback = round % 10 == 9;
        PTRARRAY walked(16);
        PTRARRAY one_by_one(16);
        const int32_t length = get_random_number(61) - 1; // 0 .. 60 entries
        for (int32_t i = 0; i < length; ++i)
        {
            void* item = &pool[get_random_number(round % 2 == 0 ? 12 : 40) - 1]; // few or many duplicates
            walked.add(item);
            one_by_one.add(item);
        }
        std::vector<const void*> gone;
        const int32_t removals = get_random_number(25) - 1;
        for (int32_t i = 0; i < removals; ++i)
            gone.push_back(&pool[get_random_number(40) - 1]);

        std::vector<std::pair<void*, int32_t>> expected_told;
        if (with_callback)
        {
            walked.delete_callback = note_deleted;
            one_by_one.delete_callback = note_deleted;
        }
        told.clear();
        for (const void* p : gone)
            for (int32_t i = 0; i < one_by_one.count; ++i)
                if (one_by_one.items[i] == p)
                {
                    one_by_one.remove_at(i);
                    break;
                }
        expected_told.swap(told);
        team_gm_lists::remove_first_entries(walked, gone);
        ASSERT_EQ(walked.count, one_by_one.count) << "round " << round;
        for (int32_t i = 0; i < walked.count; ++i)
            ASSERT_EQ(walked.items[i], one_by_one.items[i]) << "round " << round << " entry " << i;
        EXPECT_EQ(told, expected_told) << "round " << round;
        walked.delete_callback = nullptr;
        one_by_one.delete_callback = nullptr;
    }
}
} // namespace
