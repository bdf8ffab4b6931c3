#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace team_record_split_test
{
constexpr int32_t LEAGUE_ID = 100;

struct GAME_LINE
{
    int32_t away, home;
    uint8_t runs_away, runs_home;
    uint8_t month;
    uint8_t innings;
    int32_t starter_away, starter_home;
    int16_t game_type = 0;
    int32_t league_id = LEAGUE_ID;
    uint8_t played = 1;
    uint8_t deleted = 0;
};

// The open game with teams A (1), B (2) and C (3) of league 100, a left-handed (1) and
// a right-handed (2) starting pitcher.
class TeamRecordSplitTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    TEAM* a = nullptr;
    int32_t lefty = 0;
    int32_t righty = 0;

    void SetUp() override
    {
        db = new DATABASE("split.lg");
        db->world = new WORLD();
        for (const char* name : {"A", "B", "C"})
        {
            TEAM* team = new TEAM(name);
            team->league_id = LEAGUE_ID;
            db->add_team(team, false);
        }
        a = db->get_team(1);
        auto* left = new PLAYER();
        left->throws = 2;
        lefty = db->add_player(left);
        auto* right = new PLAYER();
        right->throws = 1;
        righty = db->add_player(right);
    }
    void TearDown() override
    {
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    void add_games(std::initializer_list<GAME_LINE> lines)
    {
        for (const GAME_LINE& line : lines)
        {
            auto* game = new SCHEDULED_GAME();
            game->away_team = line.away;
            game->home_team = line.home;
            game->runs0 = line.runs_away;
            game->runs1 = line.runs_home;
            game->month = line.month;
            game->day = 1;
            game->year = 2012;
            game->innings = line.innings;
            game->starter0 = line.starter_away;
            game->starter1 = line.starter_home;
            game->game_type = line.game_type;
            game->league_id = line.league_id;
            game->played = line.played;
            game->deleted = line.deleted;
            db->world->scheduled_games.add(game);
        }
    }
};

TEST_F(TeamRecordSplitTest, SplitsOfASeason)
{
    // A's games, oldest first, then newer games that are not A's counted games.
    add_games({
        {2, 1, 3, 5, 4, 9, lefty, 0},         // April, home win vs a lefty
        {1, 2, 2, 3, 4, 9, 0, righty},        // April, one-run loss away vs a righty
        {3, 1, 4, 4, 5, 11, lefty, 0},        // May, home tie in extra innings: a loss
        {1, 3, 7, 1, 5, 9, 0, righty},        // May, away win vs a righty
        {2, 1, 5, 6, 6, 9, 999, 0},           // June, one-run home win, starter unknown
        {2, 3, 1, 0, 6, 9, 0, 0},             // B at C
        {2, 1, 9, 0, 6, 9, 0, 0, 0, LEAGUE_ID, 0},    // not played yet
        {2, 1, 9, 0, 6, 9, 0, 0, 0, LEAGUE_ID, 1, 1}, // deleted
        {2, 1, 9, 0, 6, 9, 0, 0, 0, 200},             // another league's game
        {1, 3, 2, 0, 3, 9, 0, 0, 2},                  // spring training win
    });
    struct
    {
        const char* what;
        int32_t game_type, split, opponent;
        int16_t g, w, l;
    } cases[] = {
        {"all", 0, 0, 0, 5, 3, 2},
        {"home", 0, 1, 0, 3, 2, 1},
        {"away", 0, 2, 0, 2, 1, 1},
        {"extra innings", 0, 3, 0, 1, 0, 1},
        {"one-run", 0, 4, 0, 2, 1, 1},
        {"March", 0, 7, 0, 0, 0, 0},
        {"April", 0, 8, 0, 2, 1, 1},
        {"May", 0, 9, 0, 2, 1, 1},
        {"June", 0, 10, 0, 1, 1, 0},
        {"vs left starter", 0, 19, 0, 2, 1, 1},
        {"vs right starter", 0, 20, 0, 2, 1, 1},
        {"last ten", 0, 21, 0, 5, 3, 2},
        {"last game", 0, 22, 0, 1, 1, 0},
        {"split 17", 0, 17, 0, 0, 0, 0},
        {"split 18", 0, 18, 0, 0, 0, 0},
        {"unknown split", 0, 40, 0, 0, 0, 0},
        {"against B", 0, 0, 2, 3, 2, 1},
        {"against C at home", 0, 1, 3, 1, 0, 1},
        // The last team game was against B: the last game against C is not it.
        {"last game against C", 0, 22, 3, 0, 0, 0},
        {"spring training", 2, 0, 0, 1, 1, 0},
        {"playoffs", 3, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        TEAM_RECORD record;
        record.gb = 7.5;
        record.pos = 4;
        record.streak = 3;
        record.magic_number = 12;
        a->compute_record_split(&record, c.game_type, c.split, c.opponent);
        EXPECT_EQ(record.g, c.g) << c.what;
        EXPECT_EQ(record.w, c.w) << c.what;
        EXPECT_EQ(record.l, c.l) << c.what;
        const double pct = c.g > 0 ? static_cast<double>(c.w) / c.g : 0.0;
        EXPECT_DOUBLE_EQ(record.pct, pct) << c.what;
        EXPECT_EQ(record.gb, 0.0) << c.what;
        EXPECT_EQ(record.pos, 0) << c.what;
        EXPECT_EQ(record.streak, 0) << c.what;
        EXPECT_EQ(record.magic_number, 0) << c.what;
    }
}

TEST_F(TeamRecordSplitTest, LastTenAreTheNewestTenTeamGames)
{
    // Two old wins, then ten losses with other teams' games in between.
    add_games({{2, 1, 0, 5, 4, 9, 0, 0}, {2, 1, 0, 5, 4, 9, 0, 0}});
    for (int i = 0; i < 10; ++i)
        add_games({{2, 1, 5, 0, 5, 9, 0, 0}, {2, 3, 5, 0, 5, 9, 0, 0}});
    TEAM_RECORD record;
    a->compute_record_split(&record, 0, 21, 0);
    EXPECT_EQ(record.g, 10);
    EXPECT_EQ(record.w, 0);
    EXPECT_EQ(record.l, 10);
    a->compute_record_split(&record, 0, 0, 0);
    EXPECT_EQ(record.g, 12);
    EXPECT_EQ(record.w, 2);
}

TEST_F(TeamRecordSplitTest, NoGamesGivesAnEmptyRecordWithoutDividingByZero)
{
    TEAM_RECORD record;
    record.pct = 0.5;
    a->compute_record_split(&record, 0, 0, 0);
    EXPECT_EQ(record.g, 0);
    EXPECT_EQ(record.pct, 0.0);
}
} // namespace team_record_split_test
