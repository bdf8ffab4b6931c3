// The trade search's own ordering of an organisation by value against the stable sort
// by the comparator the role lookups use.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/trades/trade_search.h"
#include "platform/ptrarray.h"

namespace trade_search_test
{
// Random lists with many equal values, some players listed twice and a few negative
// values: both orders must be the same pointer for pointer.
TEST(TradeSearchOrder, PlayersByValueAsTheStableSortOrdersThem)
{
    std::mt19937 random(51);
    for (int32_t round = 0; round < 300; ++round)
    {
        const int32_t n = static_cast<int32_t>(random() % 90);
        const int32_t spread = 1 + static_cast<int32_t>(random() % 12);
        std::vector<std::unique_ptr<PLAYER>> players;
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < n; ++i)
            ids.push_back(1 + i * 3);
        std::shuffle(ids.begin(), ids.end(), random);
        for (int32_t i = 0; i < n; ++i)
        {
            players.push_back(std::make_unique<PLAYER>());
            players.back()->id = ids[static_cast<size_t>(i)];
            players.back()->values.overall_value =
                static_cast<int16_t>(static_cast<int32_t>(random() % spread) - 2);
        }
        PTRARRAY plain(8);
        PTRARRAY keyed(8);
        for (const auto& p : players)
        {
            plain.add(p.get());
            keyed.add(p.get());
            if (random() % 7 == 0)
            {
                plain.add(p.get());
                keyed.add(p.get());
            }
        }
        plain.sort(compare_players_by_overall_value, 0);
        sort_players_by_overall_value(&keyed);
        ASSERT_EQ(plain.count, keyed.count);
        for (int32_t i = 0; i < plain.count; ++i)
            ASSERT_EQ(plain.items[i], keyed.items[i]) << "round " << round << " place " << i;
    }
}
} // namespace trade_search_test
