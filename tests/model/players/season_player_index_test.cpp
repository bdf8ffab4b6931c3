#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace season_player_index_test
{
constexpr int32_t MAJORS = 1;
constexpr int32_t MINORS = 2;
constexpr int32_t YEAR = 2011;

// The open game with players but no leagues: game recording is told the season (2011)
// and the level through its seam.
class SeasonPlayerIndex : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    SCHEDULED_GAME majors_game;

    void SetUp() override
    {
        db = new DATABASE("index.lg");
        db->world = new WORLD();
        reset_season_player_index();
        GAME_RECORDING_LOOKUP lookup;
        lookup.get_league_season_year = [](int32_t) { return YEAR; };
        lookup.get_league_level = [](int32_t league) { return league == MAJORS ? 1 : 2; };
        lookup.league_exists = [](int32_t) { return true; };
        lookup.get_stats_detail = [](int32_t) { return 1; };
        install_game_recording_lookup(lookup);
        majors_game.game_id = 1;
        majors_game.league_id = MAJORS;
        majors_game.home_team = 1;
        majors_game.away_team = 2;
    }
    void TearDown() override
    {
        for (int32_t i = 0; i < db->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(db->players.items[i]))
                player->clear_game_links();
        reset_game_recording_lookup();
        reset_season_player_index();
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    static PLAYER* add_player()
    {
        auto* player = new PLAYER();
        player->team_id = 1;
        db->add_player(player);
        return player;
    }
    static void bat(PLAYER* player, int32_t year, int32_t league)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = static_cast<int16_t>(year);
        line->league_id = league;
        line->team_id = player->team_id;
        line->split_id = 1;
        player->yearly_batting_records.add(line);
    }
    static void pitch(PLAYER* player, int32_t year, int32_t league)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = static_cast<int16_t>(year);
        line->league_id = league;
        line->team_id = player->team_id;
        line->split_id = 1;
        player->yearly_pitching_records.add(line);
    }
    static bool named(const std::vector<int32_t>& ids, const PLAYER* player)
    {
        return std::find(ids.begin(), ids.end(), player->id) != ids.end();
    }
};

// Each league's players of a year, whatever list their record is in; a player of two
// leagues is named by both, once each.
TEST_F(SeasonPlayerIndex, NamesThePlayersOfEachLeagueAndYear)
{
    PLAYER* hitter = add_player();
    bat(hitter, YEAR - 1, MINORS);
    bat(hitter, YEAR, MAJORS);
    PLAYER* pitcher = add_player();
    pitch(pitcher, YEAR, MINORS);
    pitch(pitcher, YEAR, MAJORS);
    bat(pitcher, YEAR, MAJORS);
    PLAYER* idle = add_player();
    bat(idle, YEAR - 1, MAJORS);
    PLAYER* gone = add_player();
    bat(gone, YEAR, MAJORS);
    gone->set_deleted(true);

    SEASON_PLAYER_INDEX& index = season_player_index();
    const std::vector<int32_t> majors = index.get_player_ids(MAJORS, YEAR);
    EXPECT_EQ(majors, (std::vector<int32_t>{hitter->id, pitcher->id}));
    EXPECT_EQ(index.get_player_ids(MINORS, YEAR), std::vector<int32_t>{pitcher->id});
    EXPECT_EQ(index.passes, 1);
    // Another year is a pass of its own.
    const std::vector<int32_t> last_year = index.get_player_ids(MAJORS, YEAR - 1);
    EXPECT_EQ(last_year, std::vector<int32_t>{idle->id});
    EXPECT_EQ(index.get_player_ids(MINORS, YEAR - 1), std::vector<int32_t>{hitter->id});
    EXPECT_EQ(index.passes, 2);
    EXPECT_TRUE(index.get_player_ids(99, YEAR).empty());
}

// A record that game recording makes after the pass is named at once, without another
// pass; one made by other means waits for the index to start over.
TEST_F(SeasonPlayerIndex, KeepsUpWithGameRecording)
{
    PLAYER* regular = add_player();
    bat(regular, YEAR, MAJORS);
    SEASON_PLAYER_INDEX& index = season_player_index();
    EXPECT_EQ(index.get_player_ids(MAJORS, YEAR).size(), 1U);

    PLAYER* called_up = add_player();
    bat(called_up, YEAR, MINORS);
    called_up->enter_game_as_batter(&majors_game, true);
    PLAYER* reliever = add_player();
    reliever->position = 1;
    reliever->enter_game_as_pitcher(&majors_game, false);
    EXPECT_TRUE(called_up->has_played_for_league_in_year(MAJORS, YEAR, -1));
    EXPECT_TRUE(named(index.get_player_ids(MAJORS, YEAR), called_up));
    EXPECT_TRUE(named(index.get_player_ids(MAJORS, YEAR), reliever));
    // His second game makes no new record and names him no second time.
    called_up->clear_game_links();
    called_up->enter_game_as_batter(&majors_game, true);
    EXPECT_EQ(index.get_player_ids(MAJORS, YEAR).size(), 3U);
    EXPECT_EQ(index.passes, 1);

    PLAYER* imported = add_player();
    bat(imported, YEAR, MAJORS);
    EXPECT_FALSE(named(index.get_player_ids(MAJORS, YEAR), imported));
    index.start_over();
    EXPECT_TRUE(named(index.get_player_ids(MAJORS, YEAR), imported));
    EXPECT_EQ(index.passes, 2);
}

// Another open game is passed over afresh, even on the same date.
TEST_F(SeasonPlayerIndex, AnotherGameStartsOver)
{
    PLAYER* first = add_player();
    bat(first, YEAR, MAJORS);
    SEASON_PLAYER_INDEX& index = season_player_index();
    EXPECT_EQ(index.get_player_ids(MAJORS, YEAR), std::vector<int32_t>{first->id});

    delete db;
    db = new DATABASE("other.lg");
    db->world = new WORLD();
    PLAYER* newcomer = add_player();
    EXPECT_TRUE(index.get_player_ids(MAJORS, YEAR).empty());
    // And keeps up with this game from then on.
    newcomer->enter_game_as_batter(&majors_game, true);
    EXPECT_EQ(index.get_player_ids(MAJORS, YEAR), std::vector<int32_t>{newcomer->id});
}

// Game recording changes only the present season's lines: a record it appends or the
// splits it trims of a known league move his layout but leave his earlier seasons'
// lines as they were; a clearing of every league, or any other change, moves them too.
TEST_F(SeasonPlayerIndex, GameRecordingLeavesTheEarlierSeasonsAsTheyWere)
{
    db->world->keep_career_splits = 1; // the majors' splits alone are kept
    struct CASE
    {
        const char* name;
        void (*change)(PLAYER&, const SCHEDULED_GAME&);
        bool earlier_moved;
    };
    const CASE cases[] = {
        {"a game's first record", [](PLAYER& p, const SCHEDULED_GAME& g) { p.enter_game_as_batter(&g, true); },
         false},
        {"the league's splits trimmed", [](PLAYER& p, const SCHEDULED_GAME&) { p.clear_game_logs(MINORS); }, false},
        {"every league cleared", [](PLAYER& p, const SCHEDULED_GAME&) { p.clear_game_logs(0); }, true},
        {"another change", [](PLAYER& p, const SCHEDULED_GAME&) { season_line_clock().note_change(p.id); }, true},
    };
    for (const CASE& c : cases)
    {
        PLAYER* player = add_player();
        bat(player, YEAR - 1, MINORS);
        season_line_clock().note_change(player->id);
        const SEASON_LINE_CLOCK& clock = season_line_clock();
        const uint64_t before = clock.now();
        c.change(*player, majors_game);
        player->clear_game_links();
        EXPECT_GT(clock.layout_changed_at(player->id), before) << c.name;
        EXPECT_EQ(clock.earlier_seasons_changed_at(player->id) > before, c.earlier_moved) << c.name;
    }
}
} // namespace season_player_index_test

namespace season_line_clock_test
{
// Ids come from files before the load checks them: one far out must not size the
// clock's table from it, and every id keeps its own time however the table grows.
TEST(SeasonLineClock, FarIdsKeepTheirTimesWithoutSizingTheTable)
{
    SEASON_LINE_CLOCK clock;
    const int32_t far = 0x40000000;
    clock.note_change(far);
    const uint64_t far_time = clock.changed_at(far);
    EXPECT_GT(far_time, 0u);
    clock.note_change(100000); // beyond the first step: kept aside too
    const uint64_t kept_time = clock.changed_at(100000);
    for (int32_t id = 1; id <= 200000; id += 1000)
        clock.note_counts_added(id); // the table grows over 100000
    EXPECT_EQ(clock.changed_at(far), far_time);
    EXPECT_EQ(clock.layout_changed_at(100000), kept_time);
    EXPECT_EQ(clock.changed_at(0x7fffffff), 0u);
    EXPECT_EQ(clock.changed_at(-1), 0u);
    clock.note_change(-1);
    EXPECT_GT(clock.changed_at(-1), clock.changed_at(far));
}
} // namespace season_line_clock_test
