#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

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
    // Every case again from one walk of the club's games per game type and opponent, each
    // split among all the others, the newest games' splits first and last.
    for (const auto& c : cases)
    {
        std::vector<int32_t> splits = {22, 21};
        std::vector<const std::remove_reference_t<decltype(c)>*> asked;
        for (const auto& other : cases)
            if (other.game_type == c.game_type && other.opponent == c.opponent)
            {
                splits.push_back(other.split);
                asked.push_back(&other);
            }
        splits.push_back(22);
        std::vector<TEAM_RECORD> records(splits.size());
        records[1].w = 99;
        a->compute_record_splits(records.data(), c.game_type, splits.data(),
                                 static_cast<int32_t>(splits.size()), c.opponent);
        for (size_t i = 0; i < asked.size(); ++i)
        {
            const TEAM_RECORD& record = records[i + 2];
            EXPECT_EQ(record.g, asked[i]->g) << asked[i]->what << " among " << splits.size();
            EXPECT_EQ(record.w, asked[i]->w) << asked[i]->what;
            EXPECT_EQ(record.l, asked[i]->l) << asked[i]->what;
        }
        TEAM_RECORD last_game, last_ten;
        a->compute_record_split(&last_game, c.game_type, 22, c.opponent);
        a->compute_record_split(&last_ten, c.game_type, 21, c.opponent);
        EXPECT_EQ(records[0].w * 100 + records[0].l, last_game.w * 100 + last_game.l) << c.what;
        EXPECT_EQ(records.back().w * 100 + records.back().l, last_game.w * 100 + last_game.l) << c.what;
        EXPECT_EQ(records[1].w * 100 + records[1].l, last_ten.w * 100 + last_ten.l) << c.what;
    }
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

// The record walks only the club's own games, found once; every change to the list that
// may bring the club another game is seen, whatever happens to the games themselves.
TEST_F(TeamRecordSplitTest, TheClubsGamesAreFollowedThroughScheduleChanges)
{
    // The count over every game of the list, as the record was kept before it knew the
    // club's games: games, wins, home games and the newest game's win.
    struct COUNT
    {
        int16_t g = 0, w = 0, home = 0, last_won = 0;
    };
    const auto counted = [this]
    {
        COUNT count;
        const PTRARRAY& games = db->world->scheduled_games;
        for (int32_t i = games.count - 1; i >= 0; --i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            if (game == nullptr || !game->played || game->deleted || game->league_id != LEAGUE_ID ||
                game->game_type != 0 || (game->home_team != 1 && game->away_team != 1))
                continue;
            const bool won = game->home_team == 1 ? game->runs1 > game->runs0 : game->runs0 > game->runs1;
            if (count.g == 0)
                count.last_won = won ? 1 : 0;
            ++count.g;
            count.w = static_cast<int16_t>(count.w + (won ? 1 : 0));
            count.home = static_cast<int16_t>(count.home + (game->home_team == 1 ? 1 : 0));
        }
        return count;
    };
    const auto expect_counted = [&](const char* after)
    {
        const COUNT count = counted();
        TEAM_RECORD all, home, last;
        a->compute_record_split(&all, 0, 0, 0);
        a->compute_record_split(&home, 0, 1, 0);
        a->compute_record_split(&last, 0, 22, 0);
        EXPECT_EQ(all.g, count.g) << after;
        EXPECT_EQ(all.w, count.w) << after;
        EXPECT_EQ(home.g, count.home) << after;
        EXPECT_EQ(last.w, count.last_won) << after;
    };
    // A home win, B at C, an away loss.
    add_games({{2, 1, 3, 5, 4, 9, 0, 0}, {2, 3, 5, 0, 4, 9, 0, 0}, {1, 2, 2, 3, 4, 9, 0, 0}});
    expect_counted("the first games");
    WORLD* world = db->world;
    SCHEDULE_TEAM_INDEX& index = world->schedule_team_index;
    const int32_t passes = index.passes;
    const auto game_at = [world](int32_t slot)
    { return static_cast<SCHEDULED_GAME*>(world->scheduled_games.items[slot]); };

    game_at(0)->runs0 = 9; // a result changed: read from the game itself
    expect_counted("a changed result");
    game_at(2)->deleted = 1;
    expect_counted("a deleted game");
    EXPECT_EQ(index.passes, passes) << "results and flags need no new pass";

    add_games({{3, 1, 1, 2, 5, 9, 0, 0}}); // appended to the list
    expect_counted("an appended game");

    // B at C is called off, and a new game of A's takes its slot: the list keeps its
    // length.
    game_at(1)->deleted = 1;
    auto* slot_taker = new SCHEDULED_GAME();
    slot_taker->home_team = 3;
    slot_taker->away_team = 1;
    slot_taker->runs0 = 4;
    slot_taker->league_id = LEAGUE_ID;
    slot_taker->played = 1;
    const int32_t count = world->scheduled_games.count;
    EXPECT_EQ(world->add_scheduled_game(slot_taker), 2);
    EXPECT_EQ(world->scheduled_games.count, count);
    expect_counted("a game in a reused slot");

    // B at C becomes A at C when the divisions are mixed.
    add_games({{2, 3, 0, 6, 6, 9, 0, 0}});
    expect_counted("another clubs' game");
    game_at(4)->away_team = 1;
    world->note_schedule_changed();
    expect_counted("teams changed in place");
    const int32_t before_swap = index.passes;

    // Home and away swapped between the same clubs: still the club's game.
    std::swap(game_at(4)->home_team, game_at(4)->away_team);
    expect_counted("home and away swapped");
    EXPECT_EQ(index.passes, before_swap);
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
