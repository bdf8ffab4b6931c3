// The pick order: random and by record, the serpentine numbering, the fallback of
// find_pick, traded picks moving (or staying when protected), and the stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "model/trades/draft.h"
#include "model/trades/draft_pick.h"
#include "model/trades/traded_pick.h"
#include "platform/message.h"
#include "tests/model/trades/draft_fixture.h"
#include "util/random_numbers.h"

namespace draft_order_test
{
using draft_fixture::DRAFT_SHAPE;

class DraftOrderTest : public draft_fixture::DraftTest
{
};

TEST_F(DraftOrderTest, RandomOrderListsEveryClubOncePerRoundInTheSameOrder)
{
    build(DRAFT_SHAPE{.clubs = 6});
    DRAFT& draft = league->expansion_draft;
    draft.rounds = 3;
    draft.current_round = 2;
    draft.current_pick = 4;
    draft.last_drafted_player_id = 9;
    draft.set_up_order();
    ASSERT_EQ(draft.picks.count, 18);
    const std::vector<int32_t> first = round_order(draft, 1);
    EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()).size(), 6u);
    for (int32_t round = 2; round <= 3; ++round)
        EXPECT_EQ(round_order(draft, round), first);
    EXPECT_EQ(draft.current_round, 1);
    EXPECT_EQ(draft.current_pick, 1);
    EXPECT_EQ(draft.last_drafted_player_id, 0);
    EXPECT_EQ(draft.get_team_id_on_the_clock(), first[0]);

    // An expansion draft orders only the new clubs; without any the order stays.
    draft.type = 2;
    clubs[2]->expansion_team = 1;
    clubs[4]->expansion_team = 1;
    draft.set_up_order();
    ASSERT_EQ(draft.picks.count, 6);
    const std::vector<int32_t> expansion = round_order(draft, 1);
    EXPECT_EQ(std::set<int32_t>(expansion.begin(), expansion.end()),
              (std::set<int32_t>{clubs[2]->team_id, clubs[4]->team_id}));
    clubs[2]->expansion_team = 0;
    clubs[4]->expansion_team = 0;
    draft.set_up_order();
    EXPECT_EQ(draft.picks.count, 6);
}

TEST_F(DraftOrderTest, OrderByRecordPutsTheWorstRecordFirst)
{
    build(DRAFT_SHAPE{.clubs = 4});
    DRAFT& draft = league->draft;
    draft.rounds = 2;
    const double pct[] = {0.600, 0.450, 0.520, 0.380};
    for (int32_t c = 0; c < 4; ++c)
        clubs[static_cast<size_t>(c)]->record.pct = pct[c];
    draft.set_up_order_by_record();
    const std::vector<int32_t> expected = {clubs[3]->team_id, clubs[1]->team_id, clubs[2]->team_id, clubs[0]->team_id};
    EXPECT_EQ(round_order(draft, 1), expected);
    EXPECT_EQ(round_order(draft, 2), expected);
    EXPECT_EQ(clubs[3]->last_season_pct, 380);
}

TEST_F(DraftOrderTest, AllZeroRecordsDrawARandomOrderOnlyWithoutEntries)
{
    build(DRAFT_SHAPE{.clubs = 8});
    DRAFT& draft = league->draft;
    draft.rounds = 1;
    std::set<std::vector<int32_t>> orders;
    for (uint32_t seed = 1; seed <= 6; ++seed)
    {
        seed_random_generator(seed);
        free_draft_pick_list(&draft.picks);
        draft.set_up_order_by_record();
        orders.insert(round_order(draft, 1));
    }
    EXPECT_GT(orders.size(), 1u) << "no entries yet: a random order";
    // With entries the zero keys are sorted: the league's team order.
    draft.set_up_order_by_record();
    std::vector<int32_t> league_order;
    for (TEAM* club : clubs)
        league_order.push_back(club->team_id);
    EXPECT_EQ(round_order(draft, 1), league_order);
}

TEST_F(DraftOrderTest, SerpentineNumbersAndFindPickFallback)
{
    build(DRAFT_SHAPE{.clubs = 4});
    DRAFT& draft = league->draft;
    draft.rounds = 7;
    draft.mode = 1;
    draft.set_up_order();
    struct CASE
    {
        int32_t round, pick, displayed, overall;
    };
    const CASE cases[] = {{1, 1, 1, 1}, {1, 4, 4, 4}, {2, 4, 1, 5}, {2, 1, 4, 8}, {3, 2, 2, 10}};
    for (const CASE& c : cases)
    {
        EXPECT_EQ(draft.get_displayed_pick(c.round, c.pick), c.displayed) << c.round << "/" << c.pick;
        EXPECT_EQ(draft.get_overall_pick(c.round, c.pick), c.overall) << c.round << "/" << c.pick;
    }
    draft.mode = 0;
    EXPECT_EQ(draft.get_displayed_pick(2, 4), 4);

    // Round 7 without its pick 3: the first entry with pick 3 in list order.
    for (int32_t i = 0; i < draft.picks.count; ++i)
        if (DRAFT_PICK* entry = static_cast<DRAFT_PICK*>(draft.picks.items[i]); entry->round == 7 && entry->pick == 3)
        {
            delete entry;
            draft.picks.remove_at(i);
            break;
        }
    const DRAFT_PICK* found = draft.find_pick(3, 7);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->round, 1);
    EXPECT_EQ(found->pick, 3);
    EXPECT_EQ(draft.find_pick(5, 1), nullptr);
    EXPECT_EQ(draft.count_picks_owned(clubs[0]->team_id, 8), 0);
    EXPECT_FALSE(draft.has_pick_in_round(clubs[0]->team_id, 8));
    EXPECT_TRUE(draft.has_pick_in_round(clubs[0]->team_id, 7));
}

TEST_F(DraftOrderTest, TradedPicksMoveUnlessProtectedInTheFirstHalfOfRoundOne)
{
    build(DRAFT_SHAPE{.clubs = 20});
    DRAFT& draft = league->draft;
    draft.rounds = 2;
    draft.set_up_order();
    const std::vector<int32_t> order = round_order(draft, 1);
    const int32_t fifth = order[4], eleventh = order[10], receiver = order[0];
    draft.add_traded_pick(fifth, receiver, 1, false);    // compensation: stays
    draft.add_traded_pick(eleventh, receiver, 1, false); // second half: moves
    draft.add_traded_pick(fifth, receiver, 2, false);    // a later round: moves
    draft.add_traded_pick(order[2], order[3], 1, true);  // a trade: moves
    draft.add_traded_pick(order[2], order[3], 1, true);  // nothing left to move
    draft.apply_traded_picks(false);
    std::vector<int32_t> expected = order;
    expected[10] = receiver;
    expected[2] = order[3];
    EXPECT_EQ(round_order(draft, 1), expected);
    std::vector<int32_t> second = order;
    second[4] = receiver;
    EXPECT_EQ(round_order(draft, 2), second);
    EXPECT_EQ(draft.traded_picks.count, 5);
    draft.apply_traded_picks(true);
    EXPECT_EQ(draft.traded_picks.count, 0);
}

// The stored form, written, read and written again.
std::vector<uint8_t> stored_bytes(DRAFT& draft, int32_t swap)
{
    MESSAGE message;
    message.set_swap(swap);
    EXPECT_TRUE(draft.put_to_data_device(&message));
    const uint8_t* data = message.get_data();
    return std::vector<uint8_t>(data, data + message.get_size());
}

// What the walk of the list finds for every pick and round near the list's own, misses
// and negatives included.
std::vector<const DRAFT_PICK*> find_every_pick(DRAFT& draft)
{
    std::vector<const DRAFT_PICK*> found;
    for (int32_t round = -1; round <= 9; ++round)
        for (int32_t pick = -1; pick <= 12; ++pick)
            found.push_back(draft.find_pick(pick, round));
    return found;
}

// A run indexes its pick order once; over random lists (repeated, missing and null
// entries) the index finds what the walk finds, and a list that gains or loses an entry,
// is rebuilt or is freed is walked again.
TEST(DraftRunPickIndexTest, TheIndexFindsWhatTheWalkFindsOverRandomLists)
{
    seed_random_generator(41);
    int32_t indexed = 0;
    for (int32_t trial = 0; trial < 200; ++trial)
    {
        DRAFT draft;
        const int32_t entries = get_random_number(60) - 1;
        for (int32_t i = 0; i < entries; ++i)
        {
            if (get_random_number(12) == 1)
            {
                draft.picks.add(nullptr);
                continue;
            }
            DRAFT_PICK* entry = new DRAFT_PICK;
            entry->round = get_random_number(8) - 1;
            entry->pick = get_random_number(11) - 1;
            entry->team_id = i + 1;
            draft.picks.add(entry);
        }
        const std::vector<const DRAFT_PICK*> walked = find_every_pick(draft);
        draft.index_run_picks();
        draft.run_pool_active = true;
        if (!draft.run_first_of_pick.empty())
            ++indexed;
        EXPECT_EQ(find_every_pick(draft), walked) << "trial " << trial;
        // One more entry at the front: the index no longer matches the list.
        DRAFT_PICK* front = new DRAFT_PICK;
        front->round = 2;
        front->pick = 3;
        draft.picks.add(front);
        std::rotate(draft.picks.items, draft.picks.items + draft.picks.count - 1,
                    draft.picks.items + draft.picks.count);
        draft.run_pool_active = false;
        const std::vector<const DRAFT_PICK*> walked_again = find_every_pick(draft);
        draft.run_pool_active = true;
        EXPECT_EQ(find_every_pick(draft), walked_again) << "trial " << trial;
        draft.run_pool_active = false;
    }
    EXPECT_GT(indexed, 180);
    reset_random_generator();
}

TEST_F(DraftOrderTest, ARebuiltOrFreedOrderDropsTheRunsIndex)
{
    build(DRAFT_SHAPE{.clubs = 4});
    DRAFT& draft = league->draft;
    draft.rounds = 3;
    draft.set_up_order();
    draft.index_run_picks();
    EXPECT_FALSE(draft.run_first_of_pick.empty());
    draft.set_up_order();
    EXPECT_TRUE(draft.run_first_of_pick.empty());
    draft.index_run_picks();
    draft.free_picks();
    EXPECT_TRUE(draft.run_first_of_pick.empty());
    EXPECT_EQ(draft.run_indexed_items, nullptr);
    // Picks beyond the index's bounds leave the list to the walk.
    DRAFT_PICK* far = new DRAFT_PICK;
    far->round = 1;
    far->pick = 100000;
    draft.picks.add(far);
    draft.index_run_picks();
    EXPECT_TRUE(draft.run_first_of_pick.empty());
    draft.run_pool_active = true;
    EXPECT_EQ(draft.find_pick(100000, 1), far);
    draft.run_pool_active = false;
}

TEST(DraftStoredFormTest, ReservedFieldsAndTablesSurviveARoundTrip)
{
    for (int32_t swap : {0, 1})
    {
        DRAFT draft;
        draft.reserved_text = "kept";
        draft.reserved_a = 3;
        draft.reserved_b = -4;
        draft.rounds = 5;
        draft.current_round = 2;
        draft.current_pick = 3;
        draft.mode = 1;
        draft.type = 1;
        draft.league_id = 7;
        draft.reserved_table_a[0][0] = 1;
        draft.reserved_table_a[199][299] = -2;
        draft.reserved_table_a[57][123] = 0x01020304;
        draft.reserved_table_b[199][9] = 77;
        draft.add_traded_pick(1, 2, 3, true);
        auto* entry = new DRAFT_PICK{4, 2, 9};
        draft.picks.add(entry);
        const std::vector<uint8_t> first = stored_bytes(draft, swap);
        // 4 + 4 text, 5 shorts, 2 bytes, 3 longs, 4 + 12 picks, the tables, 4 + 12 traded.
        EXPECT_EQ(first.size(), 8u + 10u + 2u + 12u + 16u + 4u * 62000u + 16u);

        MESSAGE message;
        message.set_swap(swap);
        message.write(first.data(), static_cast<int32_t>(first.size()));
        message.set_position(0, false);
        DRAFT read;
        ASSERT_TRUE(read.get_from_data_device(&message));
        EXPECT_EQ(read.reserved_table_a[57][123], 0x01020304);
        EXPECT_EQ(read.reserved_table_a[199][299], -2);
        EXPECT_EQ(read.reserved_table_b[199][9], 77);
        EXPECT_EQ(std::string(read.reserved_text.c_str()), "kept");
        EXPECT_EQ(stored_bytes(read, swap), first) << "swap " << swap;
    }
}

TEST(DraftStoredFormTest, CountsBeyondTheBytesLeftAreRefused)
{
    DRAFT draft;
    draft.add_traded_pick(1, 2, 1, true);
    MESSAGE message;
    ASSERT_TRUE(draft.put_to_data_device(&message));
    std::vector<uint8_t> bytes(message.get_data(),
                               message.get_data() + message.get_size());
    // The traded-pick count stands 16 bytes before the end; claim a million.
    const size_t at = bytes.size() - 16;
    bytes[at] = 0x40;
    bytes[at + 1] = 0x42;
    bytes[at + 2] = 0x0f;
    bytes[at + 3] = 0;
    MESSAGE damaged;
    damaged.write(bytes.data(), static_cast<int32_t>(bytes.size()));
    damaged.set_position(0, false);
    DRAFT read;
    EXPECT_FALSE(read.get_from_data_device(&damaged));
    EXPECT_EQ(read.traded_picks.count, 0);

    // A truncated table fails too.
    MESSAGE truncated;
    truncated.write(bytes.data(), 100000);
    truncated.set_position(0, false);
    DRAFT short_read;
    EXPECT_FALSE(short_read.get_from_data_device(&truncated));
}
} // namespace draft_order_test
