// The game logs on a real run: a small league plays its first days through the day
// step, and for every player who batted or pitched the last running AVG, OBP, SLG and
// OPS of his batting log, and the last running ERA of his pitching log, read as the
// season totals the recording kept in his yearly records.
#include <gtest/gtest.h>

#include <string>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/player/player_log_lines.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/number_texts.h"

namespace
{
using namespace schedule_pages_fixture;
// The split of a season's regular-season games in the yearly records; the world has
// played only this season.
constexpr uint8_t SPLIT_OVERALL = 1;

class PlayerLogSeason : public SchedulePagesTest
{
};

// Whether every line is of a regular-season game at one level, the case in which the
// log's running figures and the season record cover the same games.
template <typename BASIC> bool one_regular_season_level(const PTRARRAY& lines, uint8_t* level)
{
    for (int32_t i = 0; i < lines.count; ++i)
    {
        const auto* line = static_cast<const BASIC*>(lines.items[i]);
        const SCHEDULED_GAME* game = db->get_scheduled_game(line->game_id);
        if (game == nullptr || game->game_type != 0 || (i > 0 && line->level_id != *level))
            return false;
        *level = line->level_id;
    }
    return lines.count > 0;
}

TEST_F(PlayerLogSeason, TheLastRunningFiguresOfEveryLogAreTheSeasonTotals)
{
    CALENDAR_DATE until = league->start_date;
    until.add_days(6);
    simulate_until(until);
    int32_t hitters = 0, pitchers = 0;
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        const auto* p = static_cast<const PLAYER*>(database->players.items[i]);
        uint8_t level = 0;
        if (one_regular_season_level<BASIC_BATTING_STATS>(p->game_batting_lines, &level))
        {
            BATTING_STATS season;
            for (int32_t r = 0; r < p->yearly_batting_records.count; ++r)
                if (const auto* rec =
                        static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[r]);
                    rec->level_id == level && rec->split_id == SPLIT_OVERALL)
                    season.add_basic(rec);
            const STAT_LINES log = build_batting_game_log_lines(p->game_batting_lines);
            ASSERT_GE(log.size(), 2u);
            const STAT_LINE& last = log.back();
            EXPECT_EQ(last.cells[13].text, get_double_string(season.avg, 3).c_str()) << p->id;
            EXPECT_EQ(last.cells[14].text, get_double_string(season.obp, 3).c_str()) << p->id;
            EXPECT_EQ(last.cells[15].text, get_double_string(season.slg, 3).c_str()) << p->id;
            EXPECT_EQ(last.cells[16].text, get_double_string(season.ops, 3).c_str()) << p->id;
            ++hitters;
        }
        if (one_regular_season_level<BASIC_PITCHING_STATS>(p->game_pitching_lines, &level))
        {
            PITCHING_STATS season;
            for (int32_t r = 0; r < p->yearly_pitching_records.count; ++r)
                if (const auto* rec =
                        static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[r]);
                    rec->level_id == level && rec->split_id == SPLIT_OVERALL)
                    season.add_basic(rec);
            const STAT_LINES log = build_pitching_game_log_lines(p->game_pitching_lines, p->id);
            ASSERT_GE(log.size(), 2u);
            EXPECT_EQ(log.back().cells[16].text, get_double_string(season.era, 2).c_str()) << p->id;
            EXPECT_EQ(log.back().cells[16].text.find("nan"), std::string::npos);
            ++pitchers;
        }
    }
    // Eight clubs over six days: most of each lineup and staff played.
    EXPECT_GT(hitters, 60);
    EXPECT_GT(pitchers, 30);
}
} // namespace
