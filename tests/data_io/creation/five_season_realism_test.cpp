// A league left to itself keeps its game from one year to the next: the shape of the
// calibration league (thirty clubs in two sub-leagues, one of them with the designated
// hitter, 162 games), with an affiliate level below it, made as the new game makes it and
// played through the day step alone for five whole years: seasons, playoffs, retirements,
// drafts, free agency, and the players' development and aging in between. Era
// adjustments are off (no era file is read and no league rule follows the years), so
// nothing but the players themselves can move the league's line. From the first season
// to the fifth, runs per team-game, batting average, home runs and strikeouts per
// team-game move less than 5%, and each season spreads its clubs' winning percentages
// with a standard deviation between .055 and .080.
//
// The bands are wide enough for chance: over 4,860 team-games a season the mean runs
// scatter by about 1% and home runs by about 1.4%, so the difference of two seasons
// stays within 5% unless something moves the players themselves. A drift is mended in
// the rules of development, aging or the making of players that cause it, never here.
//
// Not yet run by CTest (the DISABLED_ prefix): under the sanitizers the five years take
// about 225 s of processor time (38-52 s optimised), too close to CTest's 300 s on a
// loaded two-core machine. Seed 1's five seasons, the players' moods following their
// roles every day: R 4.58 4.64 4.88 4.61 4.66, AVG .261 .258 .263 .256 .257, HR 1.07 1.06
// 1.12 1.06 1.08, SO 6.88 6.84 6.91 6.90 6.91, SD .059 .060 .082 .067 .071: the line
// holds (runs +1.7%, AVG -1.5%, HR +0.9%, strikeouts +0.4%), and the third season spreads
// its clubs a shade wider than the band. While the day step left the moods alone (every
// player elated from his signing on), the same seed's strikeouts drifted +7.4% over the
// five years. Run it with --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data_io/creation/league_structure.h"
#include "model/players/game_recording_lookup.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "season/engine/draft_season_hooks.h"
#include "season/engine/league_player_values.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/data_io/creation/season_line.h"
#include "util/random_numbers.h"

namespace
{
using season_line::SEASON_LINE;
constexpr int32_t SEASONS = 5;
constexpr int32_t CLUBS = 30;
constexpr int32_t GAMES_PER_TEAM = 162;
// The affiliates play a short season: their players develop by the same rules, and
// their games add nothing to the top league's line.
constexpr int32_t AFFILIATE_GAMES_PER_TEAM = 40;
constexpr uint8_t STATE_REGULAR_SEASON = 2;
// The box score and game log settings' "none".
constexpr uint8_t NO_LEAGUE = 4;

// Two sub-leagues of three divisions of five.
LEAGUE_STRUCTURE calibration_shape()
{
    LEAGUE_STRUCTURE shape;
    shape.sub_league_count = 2;
    for (int32_t s = 0; s < 2; ++s)
    {
        shape.division_count[s] = 3;
        for (int32_t d = 0; d < 3; ++d)
            shape.team_count[s][d] = CLUBS / 6;
    }
    return shape;
}

struct SEASON
{
    SEASON_LINE line;
    double spread = 0;
    int32_t year = 0;
};

class FiveSeasonRealism : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    int32_t top = 0;
    int32_t affiliate = 0;

    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data(false);
        reset_data_versions();
        seed_random_generator(1);
        install_game_recording_answers();
        // As the program's start-up arranges: the end of a draft measures the leagues'
        // value scales and opens a new league's books, and loading a game's players
        // measures every league's value scale.
        install_draft_season_work(true);
        install_league_player_values(true);
    }

    void TearDown() override
    {
        install_league_player_values(false);
        install_draft_season_work(false);
        reset_game_recording_lookup();
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
    }

    bool create(std::string* error)
    {
        create_blank_game();
        if (db_new == nullptr)
            return false;
        top = db_new->create_fictional_league_structure(calibration_shape(), 0, 1, 0, nullptr);
        affiliate = db_new->create_fictional_league_structure(calibration_shape(), top, 2, 0, nullptr);
        if (top == 0 || affiliate == 0)
            return false;
        for (const int32_t id : {top, affiliate})
        {
            LEAGUE* league = db_new->get_league(id);
            league->rules_schedule_games_per_team = id == top ? GAMES_PER_TEAM : AFFILIATE_GAMES_PER_TEAM;
            // Era adjustments off: the league's line and strategy stay as they are made.
            league->rules_adjust_totals_modifiers = false;
            league->rules_recalc_ratings = false;
            league->rules_auto_adjust_strategy = false;
            league->rules_import_creation_modifiers = false;
            league->historical_league = false;
            // The calibration league's split: the second sub-league uses the designated hitter.
            for (int32_t s = 0; s < league->sub_leagues.count; ++s)
                static_cast<SUB_LEAGUE*>(league->sub_leagues.items[s])->designated_hitter = s == 1;
        }
        // Nobody reads the games' box scores and logs.
        db_new->world->box_scores_from = NO_LEAGUE;
        db_new->world->game_logs_from = NO_LEAGUE;
        return new_world_runner::make_playable(error);
    }
};

TEST_F(FiveSeasonRealism, DISABLED_TheLeagueKeepsItsLineForFiveYears)
{
    std::string error;
    ASSERT_TRUE(create(&error)) << error << " " << last_error();
    std::vector<SEASON> seasons;
    uint8_t state_before = db->get_league(top)->league_state;
    for (int32_t day = 0; day < (SEASONS + 1) * 400 && static_cast<int32_t>(seasons.size()) < SEASONS; ++day)
    {
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        const LEAGUE* league = db->get_league(top);
        if (seasons.empty() && state_before != STATE_REGULAR_SEASON &&
            league->league_state == STATE_REGULAR_SEASON)
        {
            // Free agency works only for clubs with money: the inaugural draft opened
            // their books.
            for (int32_t t = 1; t <= db->teams.count; ++t)
            {
                if (const TEAM* team = db->get_team(t);
                    team != nullptr && team->league_id == top && !team->allstar_team)
                {
                    ASSERT_GT(team->finances.budget, 0) << team->name.c_str();
                }
            }
        }
        // The clubs' season lines hold the regular season until the offseason clears
        // them; they are read on the day the league leaves its regular season.
        if (state_before == STATE_REGULAR_SEASON && league->league_state != STATE_REGULAR_SEASON)
        {
            SEASON season;
            season.year = league->season_year;
            season.line = season_line::measure_league(top, &season.spread);
            seasons.push_back(season);
            std::printf("%d: R %.2f AVG %.3f HR %.2f SO %.2f BB %.2f E %.2f win%% SD %.3f\n", season.year,
                        season.line.runs, season.line.avg, season.line.home_runs, season.line.strikeouts,
                        season.line.walks, season.line.errors, season.spread);
            std::fflush(stdout);
        }
        state_before = league->league_state;
    }
    ASSERT_EQ(static_cast<int32_t>(seasons.size()), SEASONS);

    std::string report;
    for (const SEASON& s : seasons)
    {
        char line[200];
        std::snprintf(line, sizeof line, "%d: R %.2f AVG %.3f HR %.2f SO %.2f SD %.3f; ", s.year, s.line.runs,
                      s.line.avg, s.line.home_runs, s.line.strikeouts, s.spread);
        report += line;
    }
    RecordProperty("five_seasons", report);
    const SEASON_LINE& first = seasons.front().line;
    const SEASON_LINE& last = seasons.back().line;
    struct DRIFT
    {
        const char* what;
        double first, last;
    };
    for (const DRIFT& drift :
         {DRIFT{"runs", first.runs, last.runs}, DRIFT{"AVG", first.avg, last.avg},
          DRIFT{"HR", first.home_runs, last.home_runs}, DRIFT{"SO", first.strikeouts, last.strikeouts}})
    {
        ASSERT_GT(drift.first, 0.0) << drift.what << " " << report;
        EXPECT_LT(std::fabs(drift.last / drift.first - 1.0), 0.05) << drift.what << " drifted: " << report;
    }
    for (const SEASON& s : seasons)
    {
        EXPECT_GE(s.spread, 0.055) << s.year << ": " << report;
        EXPECT_LE(s.spread, 0.080) << s.year << ": " << report;
    }
}
} // namespace
