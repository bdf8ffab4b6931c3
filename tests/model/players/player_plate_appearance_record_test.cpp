// The plate-appearance record a game files for its batter.
#include <gtest/gtest.h>

#include "model/players/player.h"
#include "model/players/short_batting_stats.h"

namespace
{
TEST(PlateAppearanceRecord, ACopyInTheGamesLogKeptOnlyWhenAsked)
{
    PLAYER player;
    SHORT_BATTING_STATS record;
    record.game_id = 12;
    record.result = PA_RESULT_DOUBLE;
    SHORT_BATTING_STATS* first = player.add_plate_appearance_record(&record, false);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, &record);
    EXPECT_EQ(first->result, PA_RESULT_DOUBLE);
    EXPECT_EQ(player.last_plate_appearance, first);
    EXPECT_EQ(player.game_plate_appearances.count, 1);
    EXPECT_EQ(player.plate_appearance_records.count, 0);

    player.game.game_position = 11; // in as a pinch hitter
    SHORT_BATTING_STATS* second = player.add_plate_appearance_record(&record, true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->pinch_hit, 1);
    EXPECT_EQ(player.last_plate_appearance, second);
    EXPECT_EQ(player.game_plate_appearances.count, 2);
    EXPECT_EQ(player.plate_appearance_records.count, 1);

    // Nothing to copy: no appearance stays open for the next plays' runs.
    EXPECT_EQ(player.add_plate_appearance_record(nullptr, true), nullptr);
    EXPECT_EQ(player.last_plate_appearance, nullptr);
    player.clear_game_links();
}
} // namespace
