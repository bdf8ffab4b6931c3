// The earlier seasons' sums kept by player id: each man's sums are his own however far
// apart the ids lie and in whatever order they are asked, a change of one man's lines
// (his lists let go among them) sums him again and no one else, another game opened sums
// everyone again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/past_season_lines.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace past_season_lines_test
{
constexpr int32_t OPEN_SEASON = 2010;

struct HITS
{
    int64_t hits = 0;
};

class PastSeasonLines : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    PAST_LINES_KEEPER<HITS> keeper;
    // Lines each ask walked: a kept answer walks none.
    int32_t walked = 0;
    std::vector<PLAYER*> players;

    void SetUp() override
    {
        db = new DATABASE("past.lg");
        reset_season_player_index();
    }
    void TearDown() override
    {
        for (PLAYER* player : players)
        {
            for (int32_t i = 0; i < player->yearly_batting_records.count; ++i)
                delete static_cast<BASIC_BATTING_STATS*>(player->yearly_batting_records.items[i]);
            player->yearly_batting_records.clear();
            delete player;
        }
        reset_season_player_index();
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    // Seasons 2005-2010 of `hits` hits each; 2010 is the open one, not summed.
    PLAYER* add_player(int32_t id, int16_t hits)
    {
        auto* player = new PLAYER();
        player->id = id;
        for (int16_t year = 2005; year <= OPEN_SEASON; ++year)
        {
            auto* line = new BASIC_BATTING_STATS();
            line->year = year;
            line->h = hits;
            player->yearly_batting_records.add(line);
        }
        players.push_back(player);
        season_line_clock().note_change(id);
        return player;
    }
    int64_t ask(const PLAYER& player)
    {
        const auto part = keeper.get<BASIC_BATTING_STATS>(
            player, player.id, player.yearly_batting_records, 0, OPEN_SEASON,
            [this](HITS& sums, const BASIC_BATTING_STATS& line)
            {
                ++walked;
                sums.hits += line.h;
            });
        EXPECT_EQ(part.lines, 5);
        return part.sums.hits;
    }
};

TEST_F(PastSeasonLines, EachManKeepsHisOwnSumsWhereverHisIdLies)
{
    // Ids far apart and asked out of their order: the table grows under kept sums.
    PLAYER* low = add_player(3, 10);
    PLAYER* high = add_player(40'000, 20);
    PLAYER* middle = add_player(700, 30);
    EXPECT_EQ(ask(*low), 50);
    EXPECT_EQ(ask(*high), 100);
    EXPECT_EQ(ask(*middle), 150);
    walked = 0;
    EXPECT_EQ(ask(*high), 100);
    EXPECT_EQ(ask(*low), 50);
    EXPECT_EQ(ask(*middle), 150);
    EXPECT_EQ(walked, 0) << "every sum was kept";

    // One man's earlier line changed: he alone is summed again.
    static_cast<BASIC_BATTING_STATS*>(high->yearly_batting_records.items[0])->h += 7;
    season_line_clock().note_change(high->id);
    EXPECT_EQ(ask(*high), 107);
    EXPECT_EQ(walked, 5);
    EXPECT_EQ(ask(*low), 50);
    EXPECT_EQ(ask(*middle), 150);
    EXPECT_EQ(walked, 5);

    // Another game opened: nothing kept answers for it.
    delete db;
    db = new DATABASE("other.lg");
    walked = 0;
    EXPECT_EQ(ask(*low), 50);
    EXPECT_EQ(ask(*middle), 150);
    EXPECT_EQ(walked, 10);
}

// A retired man's lists let go at a save take no one else's sums; the man whose own
// lines were erased is summed again, even when other lines stand in the very slots and
// end with the very line his sums ended with (the clock not told of them).
TEST_F(PastSeasonLines, ListsLetGoForgetTheirOwnManAlone)
{
    PLAYER* kept = add_player(3, 10);
    PLAYER* erased = add_player(8, 20);
    static_cast<BASIC_BATTING_STATS*>(erased->yearly_batting_records.items[0])->league_id = 5;
    PLAYER* retired = add_player(40, 30);
    EXPECT_EQ(ask(*kept), 50);
    EXPECT_EQ(ask(*erased), 100);
    EXPECT_EQ(ask(*retired), 150);
    walked = 0;
    retired->free_stats_records();
    EXPECT_EQ(ask(*kept), 50);
    EXPECT_EQ(walked, 0);

    // His first season's line erased, the others moved up in place; a line of 2005 with
    // other hits put back in front: the same slots, count and last line summed.
    PTRARRAY& lines = erased->yearly_batting_records;
    void* const* slots = lines.items;
    const void* last_summed = lines.items[4];
    erased->erase_statistics(5);
    ASSERT_EQ(lines.count, 5);
    auto* again = new BASIC_BATTING_STATS();
    again->year = 2005;
    again->h = 7;
    lines.add(again);
    for (int32_t i = lines.count - 1; i > 0; --i)
        lines.items[i] = lines.items[i - 1];
    lines.items[0] = again;
    ASSERT_EQ(lines.items, slots);
    ASSERT_EQ(lines.items[4], last_summed);
    EXPECT_EQ(ask(*erased), 87);
    EXPECT_EQ(walked, 5);
    EXPECT_EQ(ask(*kept), 50);
    EXPECT_EQ(walked, 5);
}

TEST_F(PastSeasonLines, AManWithoutAnIdIsSummedEachTimeAndTakesNoOnesPlace)
{
    PLAYER* kept = add_player(0, 10);
    PLAYER* unnumbered = add_player(-1, 40);
    EXPECT_EQ(ask(*kept), 50);
    EXPECT_EQ(ask(*unnumbered), 200);
    walked = 0;
    EXPECT_EQ(ask(*unnumbered), 200);
    EXPECT_EQ(walked, 5);
    EXPECT_EQ(ask(*kept), 50);
    EXPECT_EQ(walked, 5);
}
} // namespace past_season_lines_test
