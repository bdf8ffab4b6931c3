// How leagues get their games: a fitting pre-defined file or the generator, spring
// training next to the season, refusal before anything changes, played games kept,
// and the season change (another file, a fresh schedule, or the teams shuffled).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "season/engine/schedule_creation.h"
#include "tests/season/engine/schedule_league_fixture.h"

using namespace schedule_fixture;

namespace
{
// A schedule file of one game a day for the first two teams, for a league code.
std::string one_game_file(const std::string& code, int32_t games_per_team, int days = 1)
{
    // The header's games_per_team is just a claim: the number of games in the file is days. A test
    // can therefore make a file that fits a league of 6 games a team yet holds 3 games, and tell
    // from the count that the file was used.
    std::string text = "<SCHEDULE type=\"" + code +
                       "\" inter_league=\"0\" balanced_games=\"1\" games_per_team=\"" +
                       std::to_string(games_per_team) + "\"><GAMES>";
    for (int day = 1; day <= days; ++day)
        text += "<GAME day=\"" + std::to_string(day) + "\" time=\"1905\" away=\"1\" home=\"2\" />";
    return text + "</GAMES></SCHEDULE>";
}
} // namespace

class ScheduleCreation : public ScheduleLeague
{
  protected:
    // Passes the league's own rules and start date on to the world, so a test sets the rules on
    // the league before it calls this. With refuse set, unsupported settings make the call return
    // false; without it the generator takes them.
    bool generate(bool refuse = false)
    {
        return db->world->generate_schedule(LEAGUE_ID, league->rules_schedule_games_per_team, league->start_date,
                                            league->rules_schedule_typical_series, league->rules_schedule_balanced,
                                            league->rules_schedule_inter_league, 0, refuse);
    }
};

TEST_F(ScheduleCreation, FittingFileIsPreferredToTheGenerator)
{
    build({{4}}, 6);
    // The header claims 6 games a team, but the file holds 3 games. The generator would make 4 * 6
    // / 2 = 12, so the count of 3 below shows where the season came from. The second file is for 8
    // games a team and must be passed over.
    write_schedule("iln_bgy_g6_t4_c_one.lsdl", one_game_file("ILN_BGY_G6_T4_C_", 6, 3));
    write_schedule("iln_bgy_g8_t4_c_other.lsdl", one_game_file("ILN_BGY_G8_T4_C_", 8));
    ASSERT_TRUE(generate());
    EXPECT_EQ(games(0).size(), 3u);
    EXPECT_STREQ(league->schedule_file_1.c_str(), "iln_bgy_g6_t4_c_one.lsdl");
    EXPECT_EQ(league->schedule_file_2.length(), 0);
    EXPECT_EQ(calendar_builds, 1);
}

TEST_F(ScheduleCreation, WithoutAFileTheGeneratorMakesTheSeason)
{
    build({{4}}, 6);
    // This file is for 8 games a team while the league plays 6, so it does not fit, and its name
    // must not end up in schedule_file_1.
    write_schedule("iln_bgy_g8_t4_c_other.lsdl", one_game_file("ILN_BGY_G8_T4_C_", 8));
    ASSERT_TRUE(generate());
    EXPECT_EQ(games(0).size(), 4u * 6 / 2);
    EXPECT_EQ(league->schedule_file_1.length(), 0);
    EXPECT_EQ(calendar_builds, 1);
}

TEST_F(ScheduleCreation, PlayedGamesAreNeverDeleted)
{
    build({{4}}, 6);
    const int32_t a = team_id(0, 0, 0), b = team_id(0, 0, 1);
    // The first club is the home team, type 2 is spring training and the last argument marks the
    // game as played. Both pointers are read after the new schedule is made, which relies on
    // played games keeping their objects; the pointer of the unplayed game is not kept.
    const SCHEDULED_GAME* played = add_game(a, b, date_of(6, 4, 2010), 0, true);
    const SCHEDULED_GAME* played_spring = add_game(b, a, date_of(2, 3, 2010), 2, true);
    add_game(b, a, date_of(7, 4, 2010));
    ASSERT_TRUE(generate());
    EXPECT_FALSE(played->deleted);
    EXPECT_EQ(played->played, 1);
    EXPECT_FALSE(played_spring->deleted);
    // The generated season plus the played game; the unplayed one has gone.
    EXPECT_EQ(games(0).size(), 4u * 6 / 2 + 1);
    EXPECT_EQ(games(2).size(), 1u);
}

TEST_F(ScheduleCreation, UnsupportedSettingsAreRefusedBeforeAnythingChanges)
{
    const struct
    {
        bool balanced;
        bool inter_league;
        // True as soon as the settings depart from balanced play without interleague games, in
        // either of the two or in both.
        bool refused;
    } cases[] = {{true, false, false}, {true, true, true}, {false, false, true}, {false, true, true}};
    for (const auto& c : cases)
    {
        fresh();
        // The list is emptied for each case, so that the size of 1 checked below counts this
        // case's message alone.
        hooks.errors.clear();
        build({{4}}, 6);
        league->rules_schedule_balanced = c.balanced;
        league->rules_schedule_inter_league = c.inter_league;
        add_game(team_id(0, 0, 0), team_id(0, 0, 1), date_of(9, 4, 2010));
        add_game(team_id(0, 0, 1), team_id(0, 0, 0), date_of(2, 3, 2010), 2);
        // Taken after both games are added and before the call, so a refusal that came too late,
        // with a game already deleted, would show up as a difference.
        const auto before = game_keys();
        EXPECT_EQ(generate(true), !c.refused);
        if (c.refused)
        {
            EXPECT_EQ(game_keys(), before);
            ASSERT_EQ(hooks.errors.size(), 1u);
            // With position 0, rfind can match at the start of the string and nowhere else, so
            // this tests a prefix. The same message is expected when the schedule is unbalanced
            // and interleague play is off.
            EXPECT_EQ(hooks.errors[0].rfind("Cannot generate schedule for league with interleague play enabled", 0),
                      0u);
            EXPECT_EQ(calendar_builds, 0);
        }
        else
            EXPECT_EQ(games(0).size(), 12u);
        // Without refusal the generator serves any setting, inside each sub-league.
        hooks.errors.clear();
        // For the supported case this is the second run on the same league, and it must still end
        // with 12 games, not 24: the unplayed season games already there are replaced.
        EXPECT_TRUE(generate(false));
        EXPECT_EQ(games(0).size(), 12u);
        EXPECT_TRUE(hooks.errors.empty());
    }
}

TEST_F(ScheduleCreation, SpringTrainingAddsTwentyFourSingleGamesNextToTheSeason)
{
    // One sub-league with two divisions of three teams. The season has 6 * 6 / 2 = 18 games, and
    // spring training adds 6 * 24 / 2 = 72 of type 2.
    build({{3, 3}}, 6);
    ASSERT_TRUE(generate());
    const auto season = game_keys(0);
    // The season has already built the calendar once, so the count is remembered here; spring
    // training must not add to it.
    const int before_builds = calendar_builds;
    // A file that fits the league's season is not looked for.
    write_schedule("iln_bgy_g6_t6_c_.lsdl", one_game_file("ILN_BGY_G6_T6_C_", 6));
    ASSERT_TRUE(league->create_spring_training_schedule());
    EXPECT_EQ(game_keys(0), season);
    EXPECT_EQ(calendar_builds, before_builds);
    std::map<int32_t, int> per_team;
    std::set<std::pair<int32_t, std::tuple<int, int, int>>> team_days;
    for (const SCHEDULED_GAME* game : games(2))
    {
        ++per_team[game->home_team];
        ++per_team[game->away_team];
        EXPECT_FALSE(game->get_date().is_before(db->world->date));
        // One game a team a day: single games, not series.
        EXPECT_TRUE(team_days.insert({game->home_team, {game->day, game->month, game->year}}).second);
        EXPECT_TRUE(team_days.insert({game->away_team, {game->day, game->month, game->year}}).second);
    }
    // A team without a spring game would have no entry in the map, and the loop below would not
    // notice it, so the number of teams is checked first.
    ASSERT_EQ(per_team.size(), 6u);
    for (const auto& [team, count] : per_team)
        EXPECT_EQ(count, 24) << team;
}

TEST_F(ScheduleCreation, SeasonChangeShufflesEachDivisionAndKeepsTheRhythm)
{
    build({{3, 1}}, 6);
    const int32_t a = team_id(0, 0, 0), b = team_id(0, 0, 1), c = team_id(0, 0, 2), solo = team_id(0, 1, 0);
    add_game(a, b, date_of(5, 4, 2009));
    add_game(b, c, date_of(8, 4, 2009));
    // A division of one team can only be shuffled onto itself, so this game must come back with
    // the same club on both sides.
    add_game(solo, solo, date_of(9, 4, 2009));
    // 9999 is no club of the league, so the shuffle has nothing to put in its place and the game
    // must be deleted.
    const SCHEDULED_GAME* stray = add_game(a, 9999, date_of(10, 4, 2009));
    const SCHEDULED_GAME* spring = add_game(a, b, date_of(1, 3, 2010), 2);
    // The season moves with its start: the games lie 0, 3 and 4 days after 5 April 2009, so they
    // must land on 5, 8 and 9 April 2010.
    league->start_date = date_of(5, 4, 2010);
    league->alter_schedule(false);

    EXPECT_TRUE(stray->deleted);
    EXPECT_EQ(spring->home_team, a);
    EXPECT_EQ(spring->day, 1);
    std::vector<const SCHEDULED_GAME*> season = games(0);
    ASSERT_EQ(season.size(), 3u);
    // Slot order is not part of the check. The day alone serves as the key because the three games
    // are expected in the same month.
    std::sort(season.begin(), season.end(),
              [](const SCHEDULED_GAME* x, const SCHEDULED_GAME* y) { return x->day < y->day; });
    const int expected_days[] = {5, 8, 9};
    for (size_t i = 0; i < season.size(); ++i)
    {
        EXPECT_EQ(season[i]->day, expected_days[i]);
        EXPECT_EQ(season[i]->year, 2010);
    }
    // The shuffle is a permutation of the three-team division; the lone team stays.
    EXPECT_EQ(season[2]->home_team, solo);
    const std::set<int32_t> division = {a, b, c};
    EXPECT_TRUE(division.count(season[0]->home_team) && division.count(season[0]->away_team));
    EXPECT_NE(season[0]->home_team, season[0]->away_team);
    // Club b was away in the first game and at home in the second. Whichever club takes its place
    // must do so in both, which a separate draw for each game would not ensure.
    EXPECT_EQ(season[0]->away_team, season[1]->home_team);
}

TEST_F(ScheduleCreation, SeasonChangeRegeneratesOnRequest)
{
    build({{4}}, 6);
    add_game(team_id(0, 0, 0), team_id(0, 0, 1), date_of(5, 4, 2009));
    league->regenerate_schedule_next_season = 1;
    league->alter_schedule(true);
    // The request is used up by one season change; left at 1, it would make the next change
    // regenerate as well.
    EXPECT_EQ(league->regenerate_schedule_next_season, 0);
    EXPECT_EQ(games(0).size(), 12u);
    for (const SCHEDULED_GAME* game : games(0))
        EXPECT_EQ(game->year, 2010);
}

TEST_F(ScheduleCreation, SeasonChangeLoadsTheNextFileOfTheFamily)
{
    build({{4}}, 6);
    // The files differ in their number of days, so one game or two tells which of them was loaded.
    write_schedule("test league_aaa_c_1.lsdl", one_game_file("ILN_BGY_G6_T4_C_", 6, 1));
    write_schedule("test league_aaa_c_2.lsdl", one_game_file("ILN_BGY_G6_T4_C_", 6, 2));
    league->schedule_file_1 = "test league_aaa_c_1.lsdl";
    league->alter_schedule(true);
    EXPECT_STREQ(league->schedule_file_1.c_str(), "test league_aaa_c_2.lsdl");
    EXPECT_EQ(games(0).size(), 2u);
    // A stored name with capitals never equals a search result, so the one file left
    // counts as an alternative; a lower-case one has none, and the teams are shuffled.
    std::remove((schedules_path() + "/test league_aaa_c_2.lsdl").c_str());
    league->schedule_file_1 = "Test League_AAA_c_1.lsdl";
    league->alter_schedule(true);
    EXPECT_STREQ(league->schedule_file_1.c_str(), "test league_aaa_c_1.lsdl");
    EXPECT_EQ(games(0).size(), 1u);
    league->alter_schedule(true);
    EXPECT_STREQ(league->schedule_file_1.c_str(), "test league_aaa_c_1.lsdl");
    EXPECT_EQ(games(0).size(), 1u);
}

TEST_F(ScheduleCreation, NormalSearchOrder)
{
    // Files present -> the one chosen, for a level-1 league named "Test League" whose
    // start date lies in 2010, one sub-league of 4 teams, 6 games.
    const struct
    {
        std::vector<std::string> files;
        // In order, the cases show: the name with the start year wins over the league's other
        // files; of two league files the alphabetically first is taken; a major_league file comes
        // before one named by the code; a found name is stored in lower case; a file for 8 games a
        // team does not fit.
        std::string chosen;
    } cases[] = {
        {{"Test League_ML_c_2010.lsdl", "test league_ml_c_a.lsdl", "major_league_ml_c_2010.lsdl",
          "iln_bgy_g6_t4_c_x.lsdl"},
         "Test League_ML_c_2010.lsdl"},
        {{"test league_ml_c_b.lsdl", "test league_ml_c_a.lsdl", "major_league_ml_c_2010.lsdl"},
         "test league_ml_c_a.lsdl"},
        {{"major_league_ml_c_2010.lsdl", "iln_bgy_g6_t4_c_x.lsdl"}, "major_league_ml_c_2010.lsdl"},
        {{"ILN_BGY_G6_T4_C_X.lsdl"}, "iln_bgy_g6_t4_c_x.lsdl"},
        {{"iln_bgy_g8_t4_c_x.lsdl"}, ""},
    };
    for (const auto& c : cases)
    {
        fresh();
        // A file left over from the case before would be found again: the first case's "Test
        // League_ML_c_2010.lsdl" would win the second.
        std::filesystem::remove_all(schedules_path());
        build({{4}}, 6);
        // The level decides the middle part of the names searched for: "ML" for level 1, while the
        // season change test, which leaves the level alone, works with "aaa".
        league->league_level = 1;
        for (const std::string& file : c.files)
            write_schedule(file, one_game_file("ILN_BGY_G6_T4_C_", 6));
        EXPECT_EQ(league->load_default_schedule(false), !c.chosen.empty());
        EXPECT_STREQ(league->schedule_file_1.c_str(), c.chosen.c_str());
    }
}

TEST_F(ScheduleCreation, TwoSubLeaguesWithoutInterleagueUseAFileEach)
{
    build({{3}, {2}}, 6);
    write_schedule("iln_bgy_g6_t3_c_a.lsdl", one_game_file("ILN_BGY_G6_T3_C_", 6));
    write_schedule("iln_bgy_g6_t2_c_b.lsdl", one_game_file("ILN_BGY_G6_T2_C_", 6));
    ASSERT_TRUE(league->load_default_schedule(false));
    EXPECT_STREQ(league->schedule_file_1.c_str(), "iln_bgy_g6_t3_c_a.lsdl");
    EXPECT_STREQ(league->schedule_file_2.c_str(), "iln_bgy_g6_t2_c_b.lsdl");
    std::set<int32_t> homes;
    for (const SCHEDULED_GAME* game : games(0))
        homes.insert(game->home_team);
    // Both files hold the same game, team 1 at team 2. Two different home clubs, the second of
    // each sub-league, show that each file's numbers were read within its own sub-league.
    EXPECT_EQ(homes, (std::set<int32_t>{team_id(0, 0, 1), team_id(1, 0, 1)}));
}

TEST_F(ScheduleCreation, RebuildIsRefusedOncePlayed)
{
    build({{4}}, 6);
    schedule_rebuild(999);
    // One played game is enough to block the rebuild. The unknown league 999 was reported first,
    // so the two messages are expected in this order.
    add_game(team_id(0, 0, 0), team_id(0, 0, 1), date_of(6, 4, 2010), 0, true);
    schedule_rebuild(LEAGUE_ID);
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"schedule_rebuild - league id not found",
                                                      "Could not rebuild schedule because games have already been "
                                                      "played"}));
    EXPECT_EQ(games(0).size(), 1u);
    fresh();
    build({{4}}, 6);
    schedule_rebuild(LEAGUE_ID);
    EXPECT_EQ(games(0).size(), 12u);
}

TEST_F(ScheduleCreation, NewScheduleLaysOutTheSeasonCalendar)
{
    build({{4}}, 6);
    install_season_events_builder(nullptr); // the real calendar
    // Without this the last check would prove nothing, as the events could have been there before
    // the schedule was made.
    ASSERT_FALSE(db->world->has_league_events(LEAGUE_ID));
    ASSERT_TRUE(generate());
    EXPECT_TRUE(db->world->has_league_events(LEAGUE_ID));
}
