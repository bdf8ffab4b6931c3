// The history cache's leader lists are the league model's best-season and career lists,
// entry for entry: the same qualification, order and tie order, over seasons spread
// across clubs, years and fielding positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/player_league_leader.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/stat_codes.h"
#include "platform/ptrarray.h"
#include "reports/history/history_cache.h"
#include "reports/history/history_leaderboard.h"
#include "reports/history/history_report.h"
#include "tests/reports/history/history_world.h"

namespace history_cache_test
{
class HistoryCacheTest : public history_world::HistoryWorldTest
{
  protected:
    uint32_t seed = 7;
    // Small draws, so that values often tie.
    int16_t draw(int32_t below)
    {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int16_t>((seed >> 16) % static_cast<uint32_t>(below));
    }

    // Three seasons for every player, some split between both clubs, with fielding at
    // one or two positions.
    void give_seasons()
    {
        league->rules_schedule_games_per_team = 10;
        for (int32_t side = 0; side < 2; ++side)
            for (auto* list : {&hitters[side], &pitchers[side]})
                for (PLAYER* player : *list)
                    for (int16_t year = 2009; year <= 2011; ++year)
                    {
                        if (draw(5) == 0)
                            continue;
                        const int32_t clubs = draw(4) == 0 ? 2 : 1;
                        for (int32_t c = 0; c < clubs; ++c)
                        {
                            const int32_t team_id = teams[static_cast<size_t>((side + c) % 2)]->team_id;
                            auto* b = give_batting(player, static_cast<int16_t>(1 + draw(10)),
                                                   static_cast<int16_t>(10 + draw(30)), draw(12), draw(3));
                            b->year = year;
                            b->team_id = team_id;
                            b->bb = draw(5);
                            b->pa = static_cast<int16_t>(b->ab + b->bb);
                            b->d = draw(3);
                            b->sb = draw(3);
                            b->r = draw(6);
                            b->rbi = draw(6);
                            b->k = draw(8);
                            if (list == &pitchers[side])
                            {
                                auto* p = give_pitching(player, static_cast<int16_t>(1 + draw(5)),
                                                        static_cast<int16_t>(draw(20)), draw(9));
                                p->year = year;
                                p->team_id = team_id;
                                p->ipf = static_cast<uint8_t>(draw(3));
                                p->w = static_cast<uint8_t>(draw(4));
                                p->l = static_cast<uint8_t>(draw(4));
                                p->k = draw(20);
                                p->bb = draw(8);
                                p->ha = draw(20);
                                p->ab = static_cast<int16_t>(p->ip * 3 + p->ha);
                            }
                            for (int32_t f = 0; f < 1 + draw(2); ++f)
                            {
                                auto* line = new BASIC_FIELDING_STATS();
                                line->year = year;
                                line->league_id = league->league_id;
                                line->team_id = team_id;
                                line->split_id = 1;
                                line->position = list == &pitchers[side] ? 1 : static_cast<int16_t>(2 + draw(8));
                                line->g = static_cast<int16_t>(1 + draw(10));
                                line->ip = static_cast<int16_t>(10 + draw(60));
                                line->ipf = draw(3);
                                line->po = draw(20);
                                line->a = draw(10);
                                line->e = draw(3);
                                line->tc = static_cast<int16_t>(line->po + line->a + line->e);
                                line->sba = draw(5);
                                line->rto = draw(3);
                                player->yearly_fielding_records.add(line);
                            }
                        }
                    }
    }
};

TEST_F(HistoryCacheTest, ListsAreTheLeagueModelsListsEntryForEntry)
{
    give_seasons();
    HISTORY_CACHE cache(league);
    std::vector<HISTORY_LEADER_ROW> rows;
    int32_t compared = 0;
    for (int32_t stat = 101; stat <= 313; ++stat)
    {
        const int32_t category = get_history_leaderboard_category(stat);
        if (category == 0)
            continue;
        ASSERT_TRUE(HISTORY_CACHE::holds_category(category)) << category;
        for (int32_t position : {0, 2, 3, 6, 9})
        {
            SCOPED_TRACE("category " + std::to_string(category) + " position " + std::to_string(position));
            PTRARRAY seasons(10);
            league->get_single_season_leaders(&seasons, -1, category, position);
            cache.get_leaders(&rows, category, position, true, 100);
            ASSERT_EQ(rows.size(), static_cast<size_t>(std::min(seasons.count, 100)));
            for (size_t i = 0; i < rows.size(); ++i)
            {
                const auto* entry = static_cast<const PLAYER_LEAGUE_LEADER*>(seasons.items[i]);
                EXPECT_EQ(rows[i].player_id, entry->player_id) << i;
                EXPECT_EQ(rows[i].first_year, entry->year) << i;
                EXPECT_DOUBLE_EQ(rows[i].value, entry->amount) << i;
            }
            compared += seasons.count;
            for (int32_t i = 0; i < seasons.count; ++i)
                delete static_cast<PLAYER_LEAGUE_LEADER*>(seasons.items[i]);

            cache.get_leaders(&rows, category, position, false, 100);
            PTRARRAY careers(10);
            league->build_career_leader_list(&careers, category, position);
            ASSERT_EQ(rows.size(), static_cast<size_t>(std::min(careers.count, 100)));
            for (size_t i = 0; i < rows.size(); ++i)
            {
                auto* player = static_cast<PLAYER*>(careers.items[i]);
                EXPECT_EQ(rows[i].player_id, player->id) << i;
                EXPECT_DOUBLE_EQ(rows[i].value, get_player_stat_value(player, category)) << i;
            }
            compared += careers.count;
        }
    }
    // The lists were not all empty: the draws give qualifying seasons and careers.
    EXPECT_GT(compared, 2000);
}

// A single list stops at its limit; a category outside the leaderboards' is empty.
TEST_F(HistoryCacheTest, ListsAreCutAndUnknownCategoriesAreEmpty)
{
    give_seasons();
    HISTORY_CACHE cache(league);
    std::vector<HISTORY_LEADER_ROW> rows;
    cache.get_leaders(&rows, 501, 0, true, 5);
    EXPECT_EQ(rows.size(), 5u);
    cache.get_leaders(&rows, 529, 0, true, 100);
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(HISTORY_CACHE::holds_category(529));
}

// A retired player whose records cannot be read from retired.dat is left out; the page
// is written with the others and his summary is not touched.
TEST_F(HistoryCacheTest, AnUnreadableRetiredPlayerIsLeftOut)
{
    give_seasons();
    PLAYER* gone = hitters[0][0];
    const int32_t lines = gone->yearly_batting_records.count;
    std::vector<HISTORY_LEADER_ROW> rows;
    HISTORY_CACHE before(league);
    before.get_leaders(&rows, 501, 0, false, 100);
    const size_t everybody = rows.size();
    // His records are said to live in a retired.dat the game folder does not hold.
    gone->retired = 1;
    gone->records_loaded = 0;
    gone->retired_record_offset = 4096;
    HISTORY_CACHE cache(league);
    cache.get_leaders(&rows, 501, 0, false, 100);
    EXPECT_EQ(rows.size() + 1, everybody);
    for (const HISTORY_LEADER_ROW& row : rows)
        EXPECT_NE(row.player_id, gone->id);
    EXPECT_EQ(gone->yearly_batting_records.count, lines);
    gone->records_loaded = 1;
    gone->retired_record_offset = 0;
}

// A career rate board asks the league's career minimum: 40 games a season and ten kept
// seasons (with the running one eleven quarters of 40 games: 110) make 341 plate
// appearances and 110 innings. A better rate just under the minimum never ranks.
TEST_F(HistoryCacheTest, ACareerUnderTheLeaguesMinimumNeverRanksOnARateBoard)
{
    league->rules_schedule_games_per_team = 40;
    for (int32_t year = 2001; year <= 2008; ++year)
        add_league_season(year, 0, 0, 0, 0, teams[0]->team_id);
    ASSERT_EQ(league->history.count, 10);
    const LEAGUE::LEADER_MINIMUMS least = league->get_career_leader_minimums(0);
    ASSERT_EQ(least.plate_appearances, 341);
    ASSERT_EQ(least.innings_pitched, 110);
    // Each career is two seasons, so the minimum is met only by the sum.
    auto career_bat = [](PLAYER* player, int16_t at_bats, int16_t hits)
    {
        give_batting(player, 20, static_cast<int16_t>(at_bats - 100), static_cast<int16_t>(hits - 30), 0)->year =
            2010;
        give_batting(player, 20, 100, 30, 0);
    };
    auto career_pitch = [](PLAYER* player, int16_t innings, int16_t earned_runs)
    {
        give_pitching(player, 10, static_cast<int16_t>(innings - 50), static_cast<int16_t>(earned_runs - 5))->year =
            2010;
        give_pitching(player, 10, 50, 5);
    };
    career_bat(hitters[0][0], 340, 200); // .588, one short
    career_bat(hitters[0][1], 341, 100); // .293
    career_bat(hitters[1][0], 400, 100); // .250
    career_pitch(pitchers[0][0], 109, 10); // 0.83, one short
    career_pitch(pitchers[0][1], 110, 40); // 3.27
    const struct
    {
        int32_t category;
        std::vector<PLAYER*> ranked;
    } boards[] = {
        {526, {hitters[0][1], hitters[1][0]}},
        {634, {pitchers[0][1]}},
    };
    for (const auto& board : boards)
    {
        SCOPED_TRACE(board.category);
        HISTORY_CACHE cache(league);
        std::vector<HISTORY_LEADER_ROW> rows;
        cache.get_leaders(&rows, board.category, 0, false, 100);
        ASSERT_EQ(rows.size(), board.ranked.size());
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].player, board.ranked[i]) << i;
    }
    // A counting board takes everybody who played.
    HISTORY_CACHE cache(league);
    std::vector<HISTORY_LEADER_ROW> rows;
    cache.get_leaders(&rows, 505, 0, false, 100);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].player, hitters[0][0]);
}

// A report run keeps one cache per league; the run's end drops it.
TEST_F(HistoryCacheTest, ARunKeepsTheCacheUntilItEnds)
{
    EXPECT_EQ(get_history_cache(league), nullptr);
    {
        HISTORY_CACHE_RUN run;
        HISTORY_CACHE* first = get_history_cache(league);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(get_history_cache(league), first);
        EXPECT_EQ(first->get_league_id(), league->league_id);
    }
    EXPECT_EQ(get_history_cache(league), nullptr);
}
} // namespace history_cache_test
