// What a finished game leaves behind: morale, fatigue, results lists, standings, the
// managers' season records and the playoff series, with the championship mail recorded.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/database/game_result.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/teams/team_history.h"
#include "model/teams/team_news_hooks.h"
#include "model/world/playoff_fixture.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"
#include "tests/sim/engine/game_fixture.h"

namespace
{
using game_fixture::GameFixture;

// Runs GAME::apply_post_game_effects on games whose score is set by hand and checks what changes
// in the clubs, players, managers and playoff series. The fixture swaps in a recorder for the team
// news hooks, so a championship message lands in a list the tests can read. Most tests build a
// game with finished_game, note the state before, apply the effects and compare. The rows of a
// table share one schedule entry and the same two clubs, so the loops reset what the next row
// depends on. Index 0 is the visitors and 1 the home club. The last test plays a whole game
// through the driver.
class RECORDING_TEAM_NEWS final : public TEAM_NEWS_HOOKS
{
  public:
    struct CHAMPIONSHIP
    {
        LEAGUE* league;
        PLAYOFF_FIXTURE* series;
    };
    std::vector<CHAMPIONSHIP> championships;
    void post_championship_message(LEAGUE* league, PLAYOFF_FIXTURE* series) override
    {
        championships.push_back({league, series});
    }
};

class GamePostGame : public GameFixture
{
  protected:
    RECORDING_TEAM_NEWS news;
    // The hooks that were installed before this test; TearDown puts them back.
    TEAM_NEWS_HOOKS* news_before = nullptr;

    void SetUp() override
    {
        GameFixture::SetUp();
        // The hooks are held outside the fixture by raw pointer, so the recorder must outlive its
        // installation. It is a member, which keeps it alive until after TearDown.
        news_before = install_team_news_hooks(&news);
    }
    void TearDown() override
    {
        // Must happen before the fixture is destroyed, or the installed pointer would refer to a
        // dead recorder in the next test.
        install_team_news_hooks(news_before);
        GameFixture::TearDown();
    }

    // A game of the type that ended runs0 (visitors) to runs1 (home), nobody on the field.
    std::unique_ptr<GAME> finished_game(int16_t type, uint8_t runs0, uint8_t runs1)
    {
        // The type goes in before make_game so that the game is built with it. The score is
        // written after, so building the game has no chance to disturb it.
        scheduled->game_type = type;
        std::unique_ptr<GAME> game = make_game();
        scheduled->runs0 = runs0;
        scheduled->runs1 = runs1;
        // Position 0 means not in the game, so by default no player gains fatigue. A test that
        // wants a man to have played sets his position after this call.
        for (TEAM* team : teams)
            for (int32_t i = 0; i < team->player_list.count; ++i)
                static_cast<PLAYER*>(team->player_list.items[i])->game.game_position = 0;
        return game;
    }

    // Morale values in the order of the club's player list. Two snapshots can be compared index by
    // index as long as the list is not rebuilt in another order between them.
    std::vector<int16_t> morale(int32_t side) const
    {
        std::vector<int16_t> values;
        for (int32_t i = 0; i < teams[side]->player_list.count; ++i)
            values.push_back(static_cast<PLAYER*>(teams[side]->player_list.items[i])->morale_team_performance);
        return values;
    }

    // Every player's change of morale since `before`, when all changed alike; 999 else.
    int32_t morale_change(int32_t side, const std::vector<int16_t>& before) const
    {
        const std::vector<int16_t> after = morale(side);
        // An empty club gives 999 too. No case expects that value, so a club without players fails
        // the test instead of passing it unnoticed.
        if (after.empty())
            return 999;
        // The first player's change is the yardstick for the others. The snapshot must come from
        // the same side and be at least as long as the present list.
        const int32_t change = after[0] - before[0];
        for (size_t i = 0; i < after.size(); ++i)
            if (after[i] - before[i] != change)
                return 999;
        return change;
    }

    // Gives both clubs an empty results list, so that the next case can expect a count of exactly
    // 0 or 1.
    void clear_results()
    {
        for (TEAM* team : teams)
        {
            // The list holds untyped pointers, so the entries are deleted through their real type
            // before the list itself is emptied.
            for (int32_t i = 0; i < team->game_results.count; ++i)
                delete static_cast<GAME_RESULT*>(team->game_results.items[i]);
            team->game_results.free_all();
        }
    }

    // Takes the visitors' wins before the home club's, but stores the home club in slot 0. For
    // example add_series(7, 0, 3) gives result0 3, result1 0 and played 3. The league's list holds
    // the series afterwards, and the returned pointer is good until that list is freed.
    PLAYOFF_FIXTURE* add_series(uint8_t best_of, uint8_t wins_away, uint8_t wins_home)
    {
        auto* series = new PLAYOFF_FIXTURE();
        series->team_id0 = static_cast<uint32_t>(teams[1]->team_id); // listed home club first
        series->team_id1 = static_cast<uint32_t>(teams[0]->team_id);
        series->best_of = best_of;
        series->result0 = wins_home;
        series->result1 = wins_away;
        series->played = static_cast<uint8_t>(wins_home + wins_away);
        league->playoff_fixtures.add(series);
        return series;
    }
};

TEST_F(GamePostGame, RegularSeasonStandingsStreaksAndMorale)
{
    // The players' personalities (play for a winner 0) make a win worth +5 and a loss -5.
    struct CASE
    {
        // A streak counts wins upward and losses downward from zero, and a result against the run
        // restarts it at 1 or -1. The morale step doubles once the new streak reaches 8 wins or 6
        // losses: 7 becomes 8 and gives +10, while 6 becomes 7 and gives +5.
        uint8_t runs0, runs1;
        int16_t streak0, streak1; // before the game
        int16_t after0, after1;
        int32_t morale0, morale1;
    } const cases[] = {
        {3, 5, 1, 7, -1, 8, -5, 10},   // a winner on seven straight is cheered twice
        {3, 5, 1, 6, -1, 7, -5, 5},    // six straight: once
        {4, 2, -3, -5, 1, -6, 5, -10}, // a loser five down takes it twice
        {4, 2, 0, -4, 1, -5, 5, -5},
        {3, 3, 2, 0, -1, 1, -5, 5},    // a tie goes to the home side
    };
    for (const CASE& c : cases)
    {
        // Both clubs restart at six wins in ten games, so the winner must show 7 of 11 and the
        // loser 6 of 11 in every row.
        for (TEAM* team : teams)
            team->record = TEAM_RECORD{10, 6, 4, 0, 0.6, 0.0, 0, 0};
        teams[0]->record.streak = c.streak0;
        teams[1]->record.streak = c.streak1;
        std::unique_ptr<GAME> game = finished_game(GAME_TYPE_REGULAR_SEASON, c.runs0, c.runs1);
        // Taken after the game is built, so that only the post-game effects can account for a
        // difference.
        const std::vector<int16_t> before0 = morale(0), before1 = morale(1);
        game->apply_post_game_effects();
        const int16_t after[2] = {c.after0, c.after1};
        for (int32_t side = 0; side < 2; ++side)
        {
            const TEAM_RECORD& r = teams[side]->record;
            // The sign of the expected streak also tells who won, so the table needs no column for
            // it. In the tied row the home side expects 1 and counts as the winner.
            const bool won = after[side] > 0;
            EXPECT_EQ(r.streak, after[side]) << int(c.runs0) << "-" << int(c.runs1) << " side " << side;
            EXPECT_EQ(r.g, 11);
            EXPECT_EQ(r.w, won ? 7 : 6);
            EXPECT_EQ(r.l, won ? 4 : 5);
            EXPECT_DOUBLE_EQ(r.pct, (won ? 7.0 : 6.0) / 11.0);
        }
        EXPECT_EQ(morale_change(0, before0), c.morale0) << int(c.runs0) << "-" << int(c.runs1);
        EXPECT_EQ(morale_change(1, before1), c.morale1) << int(c.runs0) << "-" << int(c.runs1);
    }
}

TEST_F(GamePostGame, GameTypesAndResultsLists)
{
    // Only the regular season moves the standings. A playoff game is the one type here that leaves
    // no entry in the results lists, and its morale steps are uneven: +10 for the winner, -30 for
    // the loser.
    struct CASE
    {
        int16_t type;
        bool results_added;
        bool standings;
        int32_t morale_winner, morale_loser;
    } const cases[] = {
        {GAME_TYPE_REGULAR_SEASON, true, true, 5, -5},
        {GAME_TYPE_EXHIBITION, true, false, 0, 0},
        {GAME_TYPE_SPRING_TRAINING, true, false, 0, 0},
        {GAME_TYPE_PLAYOFF, false, false, 10, -30},
        {GAME_TYPE_ALL_STAR, true, false, 0, 0},
    };
    for (const CASE& c : cases)
    {
        // Entries from the previous row would otherwise add to the count and put an old result at
        // index 0.
        clear_results();
        for (TEAM* team : teams)
            team->record = TEAM_RECORD{};
        std::unique_ptr<GAME> game = finished_game(c.type, 7, 2); // the visitors win
        const std::vector<int16_t> before0 = morale(0), before1 = morale(1);
        game->apply_post_game_effects();
        EXPECT_EQ(morale_change(0, before0), c.morale_winner) << c.type;
        EXPECT_EQ(morale_change(1, before1), c.morale_loser) << c.type;
        EXPECT_EQ(teams[0]->record.w, c.standings ? 1 : 0) << c.type;
        EXPECT_EQ(teams[1]->record.l, c.standings ? 1 : 0) << c.type;
        ASSERT_EQ(teams[0]->game_results.count, c.results_added ? 1 : 0) << c.type;
        ASSERT_EQ(teams[1]->game_results.count, c.results_added ? 1 : 0) << c.type;
        // There is no entry to look at for this type, so reading items[0] would go past the end of
        // the list.
        if (!c.results_added)
            continue;
        // Each club stores the game from its own point of view. The 7-2 win reads 7 and 2 for the
        // visitors, 2 and 7 for the home club, and home_game equals the side index.
        for (int32_t side = 0; side < 2; ++side)
        {
            const auto* result = static_cast<GAME_RESULT*>(teams[side]->game_results.items[0]);
            EXPECT_EQ(result->day, 15);
            EXPECT_EQ(result->month, 6);
            EXPECT_EQ(result->opponent_id, teams[1 - side]->team_id);
            EXPECT_EQ(result->runs, side == 0 ? 7 : 2);
            EXPECT_EQ(result->opponent_runs, side == 0 ? 2 : 7);
            EXPECT_EQ(result->home_game, side);
        }
    }
}

TEST_F(GamePostGame, PositionPlayerFatigue)
{
    // With a fielding line the gain is 2 x rate x innings, where the base rate is half the world
    // setting and is doubled for a catcher. At setting 3 the base is 1.5, so a left fielder gains
    // 2 x 1.5 x 9 = 27. Without a fielding line the plate appearances decide: two give 400 at
    // setting 100, one gives nothing.
    struct CASE
    {
        int32_t world_fatigue;
        uint8_t position;
        int16_t ip, ipf; // -1: no fielding line
        int16_t pa;      // -1: no batting line
        int32_t gained;
        bool played;
    } const cases[] = {
        {100, 2, 9, 0, 4, 1800, true}, // a catcher's nine innings: 2 x (2 x 50) x 9
        {100, 3, 9, 0, 4, 594, true},  // first base: 2 x 33 x 9
        {100, 10, 9, 0, 4, 360, true}, // a designated hitter with a fielding line
        {100, 6, 8, 2, 4, 867, true},  // 2 x 50 x 8.666, rounded
        {100, 10, -1, 0, 2, 400, true},
        {100, 10, -1, 0, 1, 0, true},  // one plate appearance: played, no fatigue
        {100, 10, -1, 0, -1, 0, true},
        {2, 2, 9, 0, 4, 36, true},     // the default setting: base 1
        {3, 7, 9, 0, 4, 27, true},     // base 1.5
        {0, 2, 9, 0, 4, 0, true},
        {100, 1, 9, 0, 4, 0, false},   // a pitcher's arm is counted elsewhere
        {100, 0, -1, 0, 2, 0, false},  // not in the game
    };
    for (const CASE& c : cases)
    {
        db->world->position_player_fatigue = c.world_fatigue;
        std::unique_ptr<GAME> game = finished_game(GAME_TYPE_EXHIBITION, 1, 2);
        PLAYER* player = static_cast<PLAYER*>(teams[1]->player_list.items[0]);
        // Starting at 100 shows that the gain is added to the points already there and does not
        // replace them.
        player->fatigue_points = 100;
        player->fatigue_played_today = 0;
        player->game.game_position = c.position;
        // A value of -1 leaves the pointer unset, which is a different case from a line that holds
        // zeros.
        if (c.ip >= 0)
        {
            player->game_fielding_line = new BASIC_FIELDING_STATS();
            player->game_fielding_line->ip = c.ip;
            player->game_fielding_line->ipf = c.ipf;
        }
        if (c.pa >= 0)
        {
            player->game_batting_line = new BASIC_BATTING_STATS();
            player->game_batting_line->pa = c.pa;
        }
        game->apply_post_game_effects();
        EXPECT_EQ(player->fatigue_points, 100 + c.gained) << c.world_fatigue << " at " << int(c.position);
        EXPECT_EQ(player->fatigue_played_today, c.played ? 1 : 0) << int(c.position);
        // The same player serves the next row, and a row with -1 must not find the lines made for
        // this one.
        player->clear_game_links();
    }
}

// A catcher's nine innings at setting 100 add 1800 points. From 65000 that makes 66800, over the
// 16-bit maximum of 65535, and wrapping would leave a worn-out man with 1264. The sum has to stop
// at the maximum.
TEST_F(GamePostGame, FatigueNeverWrapsAround)
{
    db->world->position_player_fatigue = 100;
    std::unique_ptr<GAME> game = finished_game(GAME_TYPE_EXHIBITION, 1, 2);
    PLAYER* player = static_cast<PLAYER*>(teams[0]->player_list.items[0]);
    player->fatigue_points = 65000;
    player->game.game_position = 2;
    player->game_fielding_line = new BASIC_FIELDING_STATS();
    player->game_fielding_line->ip = 9;
    game->apply_post_game_effects();
    EXPECT_EQ(player->fatigue_points, 65535);
    player->clear_game_links();
}

TEST_F(GamePostGame, ManagersSeasonRecords)
{
    // The human manager gets a record only if the club is marked as human-run and also names him.
    // The coach gets his in each of these cases but one: a farm club whose human manager takes the
    // record.
    struct CASE
    {
        bool human_run;
        bool has_human_manager;
        bool farm_club;
        bool human_record;
        bool coach_record;
    } const cases[] = {
        {true, true, false, true, true},
        {true, true, true, true, false}, // a person runs the organisation from the top club
        {true, false, false, false, true},
        {false, true, false, false, true},
        {false, false, true, false, true},
    };
    for (const CASE& c : cases)
    {
        // Fresh people for each row, so that a season record found below was made by this row's
        // games.
        auto* coach = new COACH();
        const int32_t coach_id = db->add_coach(coach);
        auto* manager = new HUMAN_MANAGER();
        const int32_t manager_id = db->add_human_manager(manager);
        TEAM* home = teams[1];
        home->manager = coach_id;
        home->human_team = c.human_run ? 1 : 0;
        home->human_id = c.has_human_manager ? manager_id : 0;
        home->parent_team_id = c.farm_club ? teams[0]->team_id : 0;
        home->record = TEAM_RECORD{};

        std::unique_ptr<GAME> game = finished_game(GAME_TYPE_REGULAR_SEASON, 1, 4); // the home club wins
        game->apply_post_game_effects();
        // The second game is a 6-4 home loss after the 4-1 win. Two games, one win and a .500
        // record show that both went into the same season entry.
        std::unique_ptr<GAME> second = finished_game(GAME_TYPE_REGULAR_SEASON, 6, 4);
        second->apply_post_game_effects();

        // Passing false looks a season up without creating it. A lookup that created one would
        // hide the cases where no record should exist.
        TEAM_HISTORY* human = manager->find_or_add_history(home->team_id, 2011, false);
        TEAM_HISTORY* own = coach->find_or_add_history(home->team_id, 2011, false);
        ASSERT_EQ(human != nullptr, c.human_record) << c.human_run << c.has_human_manager << c.farm_club;
        ASSERT_EQ(own != nullptr, c.coach_record) << c.human_run << c.has_human_manager << c.farm_club;
        for (TEAM_HISTORY* season : {human, own})
            if (season != nullptr)
            {
                EXPECT_EQ(season->record.g, 2);
                EXPECT_EQ(season->record.w, 1);
                EXPECT_EQ(season->record.l, 1);
                EXPECT_DOUBLE_EQ(season->record.pct, 0.5);
            }
        home->human_team = 0;
        home->human_id = 0;
        home->parent_team_id = 0;
    }
}

TEST_F(GamePostGame, PlayoffSeries)
{
    // Four wins decide a best-of-seven. The sweep flag is 1 when the losing side still has no win
    // after this game: 0-0 becomes 1-0 and sets it, 0-2 becomes 1-2 and does not. Rounds count
    // from 0, so round 2 of 3 is the last.
    struct CASE
    {
        uint8_t wins_away, wins_home; // before the game
        uint8_t runs0, runs1;
        uint16_t round;               // of max_round 3
        bool decided;
        uint8_t sweep_pending;
        bool championship;
    } const cases[] = {
        {0, 0, 2, 5, 2, false, 1, false},
        {2, 0, 1, 3, 2, false, 0, false},
        {0, 3, 1, 3, 2, true, 1, true},  // a fourth win of seven ends the league's last round
        {3, 3, 4, 3, 2, true, 0, true},  // the visitors take the seventh game
        {0, 3, 1, 3, 1, true, 1, false}, // an earlier round crowns nobody
        {3, 2, 3, 2, 2, true, 0, true},
    };
    for (const CASE& c : cases)
    {
        // Both clubs meet in each row, so an old series between them has to go before the new one
        // is added.
        free_playoff_fixture_list(&league->playoff_fixtures);
        league->playoffs.round = c.round;
        league->playoffs.max_round = 3;
        news.championships.clear();
        PLAYOFF_FIXTURE* series = add_series(7, c.wins_away, c.wins_home);
        std::unique_ptr<GAME> game = finished_game(GAME_TYPE_PLAYOFF, c.runs0, c.runs1);
        // The same schedule entry is used for each row, so this byte is set back to zero before
        // the effects are applied again.
        scheduled->reserved0[0] = 0;
        game->apply_post_game_effects();

        // A tie would go to the home side, the same reading as in the standings.
        const bool home_won = c.runs0 <= c.runs1;
        EXPECT_EQ(series->played, c.wins_away + c.wins_home + 1);
        EXPECT_EQ(series->result0, c.wins_home + (home_won ? 1 : 0));
        EXPECT_EQ(series->result1, c.wins_away + (home_won ? 0 : 1));
        EXPECT_EQ(series->finished, c.decided) << int(c.wins_away) << "-" << int(c.wins_home);
        // The winner stays 0 while the series is open and becomes the winning club's id once it is
        // decided.
        EXPECT_EQ(series->winner, !c.decided ? 0u : static_cast<uint32_t>(teams[home_won ? 1 : 0]->team_id));
        EXPECT_EQ(game->series_sweep_pending, c.sweep_pending) << int(c.wins_away) << "-" << int(c.wins_home);
        ASSERT_EQ(news.championships.size(), c.championship ? 1u : 0u) << int(c.wins_away) << "-" << int(c.wins_home);
        if (c.championship)
        {
            EXPECT_EQ(news.championships[0].league, league);
            EXPECT_EQ(news.championships[0].series, series);
        }
        EXPECT_EQ(teams[0]->game_results.count, 0);
        EXPECT_EQ(teams[0]->record.g, 0); // the playoffs leave the standings alone
    }
}

TEST_F(GamePostGame, TheGameThatDecidesASeriesStaysInTheSchedule)
{
    // The series' fifth game, unplayed, goes with the decision; the fourth, which decides
    // it and is marked played only when it finishes, stays for the exports and the pages.
    league->playoffs.round = 0;
    // Round 0 of 1 is already the last round, and the home club comes in leading 3-0.
    league->playoffs.max_round = 1;
    add_series(7, 0, 3);
    auto* fifth = new SCHEDULED_GAME();
    fifth->league_id = scheduled->league_id;
    fifth->away_team = scheduled->away_team;
    fifth->home_team = scheduled->home_team;
    fifth->game_type = GAME_TYPE_PLAYOFF;
    database->world->scheduled_games.add(fifth);
    // Game ids are positions in the schedule counted from 1, so the id is the list's count after
    // the game is added.
    fifth->game_id = database->world->scheduled_games.count;
    std::unique_ptr<GAME> game = finished_game(GAME_TYPE_PLAYOFF, 1, 3);
    // The deciding game must still be unplayed here. If it were marked played, its survival would
    // not show that the clean-up spares the current game.
    ASSERT_EQ(scheduled->played, 0);
    game->apply_post_game_effects();
    EXPECT_EQ(scheduled->deleted, 0);
    EXPECT_EQ(fifth->deleted, 1);
}

TEST_F(GamePostGame, APlayoffGameCountsInItsSeriesOnce)
{
    league->playoffs.round = 0;
    league->playoffs.max_round = 1;
    PLAYOFF_FIXTURE* series = add_series(7, 0, 3);
    std::unique_ptr<GAME> game = finished_game(GAME_TYPE_PLAYOFF, 1, 3);
    game->apply_post_game_effects();
    // The repeated call must change nothing: the series stays at four games and four wins instead
    // of five, and no second championship message goes out.
    game->apply_post_game_effects();
    EXPECT_EQ(series->played, 4);
    EXPECT_EQ(series->result0, 4);
    EXPECT_EQ(news.championships.size(), 1u);

    // A game without a series between the two clubs counts nowhere.
    free_playoff_fixture_list(&league->playoff_fixtures);
    scheduled->reserved0[0] = 0;
    std::unique_ptr<GAME> other = finished_game(GAME_TYPE_PLAYOFF, 1, 3);
    other->apply_post_game_effects();
    // Still the one message from the first half of the test, so the game without a series added
    // none.
    EXPECT_EQ(news.championships.size(), 1u);
}

// Goes through the driver, where the effects are applied as part of playing the game. Counts of
// exactly 1 in the standings and results lists would show 2 if they were applied twice.
TEST_F(GamePostGame, AWholeGameAppliesItsEffectsOnce)
{
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    play_scheduled_game(scheduled);
    ASSERT_TRUE(scheduled->played);
    const int32_t home_won = scheduled->runs0 <= scheduled->runs1 ? 1 : 0;
    EXPECT_EQ(teams[0]->record.g, 1);
    EXPECT_EQ(teams[1]->record.g, 1);
    EXPECT_EQ(teams[home_won]->record.w, 1);
    EXPECT_EQ(teams[1 - home_won]->record.l, 1);
    EXPECT_EQ(teams[0]->game_results.count, 1);
    EXPECT_EQ(teams[1]->game_results.count, 1);
    int32_t played_today = 0;
    // A roster slot may hold no id, and an id may find no player, so both are checked before the
    // flag is read. Pitchers are not flagged by the fatigue step.
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t id : teams[side]->active_roster)
            if (PLAYER* player = id > 0 ? db->get_player(id) : nullptr; player != nullptr)
                played_today += player->fatigue_played_today;
    EXPECT_GE(played_today, 16); // eight fielders a side at least
}
} // namespace
