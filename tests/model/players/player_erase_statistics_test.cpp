// PLAYER::erase_statistics: one league's records go from every list and the others
// stay in their order; league 0 takes every record, the game log's plate appearances
// and the lines against pitchers with them.
#include <gtest/gtest.h>

#include "model/database/player_award.h"
#include "model/database/player_league_leader.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/players/player_streak.h"
#include "model/players/short_batting_stats.h"

namespace
{
// The list stores its records without their type, so RECORD must match what the PLAYER list really
// holds: leagues_of later casts the items back with no check.
template <typename RECORD> void add(PTRARRAY& list, int32_t league_id, int16_t year)
{
    auto* record = new RECORD();
    record->league_id = league_id;
    // Decided at compile time, so a record type without a year member still builds and its year
    // argument is ignored.
    if constexpr (requires { record->year; })
        record->year = year;
    list.add(record);
}

void fill(PLAYER& p)
{
    // League 1 stands on both sides of league 2, so an erase that stopped at its first match would
    // leave {2, 1} instead of {2}, and one that skipped an item after removing one would show too.
    for (int32_t league : {1, 2, 1})
    {
        const int16_t year = static_cast<int16_t>(2000 + league);
        add<BASIC_BATTING_STATS>(p.yearly_batting_records, league, year);
        add<BASIC_BATTING_STATS>(p.game_batting_lines, league, year);
        add<BASIC_PITCHING_STATS>(p.yearly_pitching_records, league, year);
        add<BASIC_PITCHING_STATS>(p.game_pitching_lines, league, year);
        add<BASIC_FIELDING_STATS>(p.yearly_fielding_records, league, year);
        add<PLAYER_AWARD>(p.awards, league, year);
        add<PLAYER_STREAK>(p.streaks, league, year);
        add<PLAYER_LEAGUE_LEADER>(p.league_leaders, league, year);
    }
    // These two get no league here, and one record each is enough to tell kept from erased.
    p.plate_appearance_records.add(new SHORT_BATTING_STATS());
    p.batter_vs_pitcher_records.add(new INDIVIDUAL_BATTING_STATS());
}

// Ids come back in list order, so one comparison checks both which records are left and their
// order.
template <typename RECORD> std::vector<int32_t> leagues_of(const PTRARRAY& list)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.count; ++i)
        out.push_back(static_cast<const RECORD*>(list.items[i])->league_id);
    return out;
}

TEST(PlayerEraseStatistics, OneLeaguesRecordsGoFromEveryListAndTheRestStay)
{
    struct CASE
    {
        int32_t league;
        std::vector<int32_t> left;
        int32_t plate_appearances;
    };
    // League 3 has no records, so its erase must change nothing; league 0 must leave even these
    // two logs empty.
    for (const CASE& c : {CASE{1, {2}, 1}, CASE{2, {1, 1}, 1}, CASE{3, {1, 2, 1}, 1}, CASE{0, {}, 0}})
    {
        SCOPED_TRACE(c.league);
        // Each case needs a newly filled player, because the erase changes the lists.
        PLAYER p;
        fill(p);
        p.erase_statistics(c.league);
        EXPECT_EQ(c.left, leagues_of<BASIC_BATTING_STATS>(p.yearly_batting_records));
        EXPECT_EQ(c.left, leagues_of<BASIC_BATTING_STATS>(p.game_batting_lines));
        EXPECT_EQ(c.left, leagues_of<BASIC_PITCHING_STATS>(p.yearly_pitching_records));
        EXPECT_EQ(c.left, leagues_of<BASIC_PITCHING_STATS>(p.game_pitching_lines));
        EXPECT_EQ(c.left, leagues_of<BASIC_FIELDING_STATS>(p.yearly_fielding_records));
        EXPECT_EQ(c.left, leagues_of<PLAYER_AWARD>(p.awards));
        EXPECT_EQ(c.left, leagues_of<PLAYER_STREAK>(p.streaks));
        EXPECT_EQ(c.left, leagues_of<PLAYER_LEAGUE_LEADER>(p.league_leaders));
        // One expected count serves both lists, since fill adds a single record to each.
        EXPECT_EQ(c.plate_appearances, p.plate_appearance_records.count);
        EXPECT_EQ(c.plate_appearances, p.batter_vs_pitcher_records.count);
    }
}
} // namespace
