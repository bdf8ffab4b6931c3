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
        // Mostly a few removals; now and then more than the small table takes.
        const int32_t removals = get_random_number(round % 4 == 3 ? 90 : 25) - 1;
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

namespace
{
// Orders made from keys read once give what sorting the list afresh gives, in any
// sequence of sorts, for ties, negative ids and duplicated entries; a value the orders
// were not made with is sorted the ordinary way.
TEST(TeamGmListsTest, KeptValueOrdersMatchSortingAfresh)
{
    seed_random_generator(31);
    std::vector<std::unique_ptr<PLAYER>> owned;
    for (int32_t i = 0; i < 120; ++i)
    {
        owned.push_back(std::make_unique<PLAYER>());
        PLAYER* p = owned.back().get();
        p->id = i % 7 == 0 ? -i - 1 : 3 * i + 2;
        PLAYER_VALUES& v = p->team_values;
        v.overall_value = static_cast<int16_t>(get_random_number(21) - 6);
        v.pitching_value = static_cast<int16_t>(get_random_number(9));
        v.offensive_value = static_cast<int16_t>(get_random_number(300) - 150);
        v.talent_value = static_cast<int16_t>(get_random_number(5));
        v.career_value = static_cast<int16_t>(get_random_number(50));
    }
    int16_t PLAYER_VALUES::*const members[] = {&PLAYER_VALUES::overall_value, &PLAYER_VALUES::pitching_value,
                                               &PLAYER_VALUES::offensive_value, &PLAYER_VALUES::talent_value,
                                               &PLAYER_VALUES::career_value};
    for (int32_t round = 0; round < 60; ++round)
    {
        PTRARRAY kept(16);
        PTRARRAY afresh(16);
        const int32_t length = get_random_number(80) - 1;
        for (int32_t i = 0; i < length; ++i)
        {
            void* p = owned[static_cast<size_t>(get_random_number(120) - 1)].get();
            kept.add(p);
            afresh.add(p);
        }
        team_gm_lists::TEAM_VALUE_ORDERS orders(kept, {members[0], members[1], members[2], members[3]});
        for (int32_t step = 0; step < 12; ++step)
        {
            int16_t PLAYER_VALUES::*member = members[get_random_number(5) - 1];
            orders.sort_by(member);
            team_gm_lists::sort_by_team_value(afresh, member);
            ASSERT_EQ(kept.count, afresh.count);
            for (int32_t i = 0; i < kept.count; ++i)
                ASSERT_EQ(kept.items[i], afresh.items[i])
                    << "round " << round << " step " << step << " at " << i;
        }
    }
}
} // namespace
