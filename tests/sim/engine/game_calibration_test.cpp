// Calibration: a few hundred games of a generated modern league must bat the 2005 line
// per team-game (runs 4.59, AVG .264, OBP .330, SLG .419, HR 1.03, BB 3.13, SO 6.30,
// errors 0.63). A change to the engine that moves the line needs the league's modifiers
// tuned again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/sim/engine/calibration_league.h"
#include "tests/sim/engine/game_fixture.h"
#include "util/random_numbers.h"

namespace
{
class GameCalibration : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    game_fixture::RECORDING_HOOKS hooks;
    APP_HOOKS* hooks_before = nullptr;
    DATABASE* database = nullptr;

    void SetUp() override
    {
        reset_random_generator();
        hooks_before = install_app_hooks(&hooks);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        database = new DATABASE("league.lg");
        seed_random_generator(2005);
        calibration::build_world(database);
    }

    void TearDown() override
    {
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        install_app_hooks(hooks_before);
        reset_random_generator();
    }
};

TEST_F(GameCalibration, BatsTheReferenceLinePerTeamGame)
{
    calibration::LINE line;
    int32_t games = 0;
    for (int32_t round = 0; games < 300; ++round)
        for (int32_t away = 1; away <= calibration::TEAMS && games < 300; ++away)
            for (int32_t home = 1; home <= calibration::TEAMS && games < 300; ++home)
            {
                if (away == home || (away + home + round) % 2 != 0)
                    continue;
                SCHEDULED_GAME* scheduled = calibration::add_game(database, away, home);
                GAME_OPTIONS options;
                options.auto_play = 1;
                options.park_id = database->get_team(home)->park_id;
                options.designated_hitter =
                    database->get_league(1)->sub_league_uses_dh(database->get_team(home)->sub_league_id) ? 1 : 0;
                GAME game(scheduled, &options);
                ASSERT_TRUE(game.prepare_game()) << (hooks.errors.empty() ? "" : hooks.errors.back());
                game.start_game();
                for (int32_t pitch = 0; !game.game_over && pitch < 2000; ++pitch)
                    game.step(0);
                ASSERT_TRUE(game.game_over);
                calibration::add_game_lines(game, line);
                calibration::forget_post_game_effects(game);
                game.finish_game();
                ++games;
            }
    EXPECT_TRUE(hooks.errors.empty()) << (hooks.errors.empty() ? "" : hooks.errors[0]);
    char report[400];
    std::snprintf(report, sizeof report,
                  "per team-game over %d games: R %.2f (4.59) AVG %.3f (.264) OBP %.3f (.330) SLG %.3f (.419) "
                  "HR %.2f (1.03) BB %.2f (3.13) SO %.2f (6.30) E %.2f (0.63)",
                  games, line.per_game(line.runs), line.avg(), line.obp(), line.slg(), line.per_game(line.hr),
                  line.per_game(line.bb), line.per_game(line.k), line.per_game(line.errors));
    std::printf("%s\n", report);
    RecordProperty("calibration", report);
    EXPECT_EQ(games, 300);
    // Rates within 3%, counts per team-game within 8%.
    auto within = [](double value, double target, double share) { return std::fabs(value - target) <= target * share; };
    EXPECT_TRUE(within(line.avg(), 0.264, 0.03)) << report;
    EXPECT_TRUE(within(line.obp(), 0.330, 0.03)) << report;
    EXPECT_TRUE(within(line.slg(), 0.419, 0.03)) << report;
    EXPECT_TRUE(within(line.per_game(line.hr), 1.03, 0.08)) << report;
    EXPECT_TRUE(within(line.per_game(line.bb), 3.13, 0.08)) << report;
    EXPECT_TRUE(within(line.per_game(line.k), 6.30, 0.08)) << report;
    EXPECT_TRUE(within(line.per_game(line.errors), 0.63, 0.08)) << report;
}
} // namespace
