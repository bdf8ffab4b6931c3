/*
 * Checks when an update run writes a club's pages again and when it leaves the stored files alone.
 * KINDS pairs each page's file name with its maker, and run() makes them all within one run while
 * the page marks are held, moving the world's date on by a day for an update. The date is printed
 * on the pages, so an old date in a stored file shows it was left and a new one that it was
 * rewritten. A full run has to come first, as an update is measured against it. Marks, rating
 * scales and world settings are shared, so the fixture sets them up and clears the marks and
 * scales afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_site_changes.h"
#include "reports/team/team_personnel_page.h"
#include "reports/team/team_positional_strength_overview.h"
#include "reports/team/team_prospect_pages.h"
#include "reports/team/team_ratings_reports.h"
#include "reports/team/team_roster_page.h"
#include "tests/common/test_files.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "util/rating_scales.h"

namespace team_page_marks_test
{
// The club pages an update leaves alone when they would show nothing new but the date.
struct KIND
{
    const char* page; // the file name after "team_<id>_"
    // A plain function pointer, so a table entry can be a maker itself or a lambda without
    // captures.
    KWEL_STRING (*make)(int32_t team_id);
};
// The order matters: tests pick pages by index, with 0 for personnel, 4 for the roster and 5 for
// the top prospects. The two ratings makers take a second argument, so lambdas fit them to the
// one-argument form.
const KIND KINDS[] = {
    {"personnel", make_team_personnel_report},
    {"positional_strength_overview", make_team_positional_strength_overview},
    {"ratings_report", [](int32_t team_id) { return make_team_ratings_report(team_id, -1); }},
    {"potential_ratings_report",
     [](int32_t team_id) { return make_team_potential_ratings_report(team_id, -1); }},
    {"roster_page", make_team_roster_page},
    {"top_prospects", make_team_top_prospects_page},
};

// A run of a site's set over the first club's pages: a full one, or an update a day later
// (so a page written again shows the new date, one left as it stood the old).
class TeamPageMarksTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    COACH* coach = nullptr;
    PLAYER* prospect = nullptr;

    void SetUp() override
    {
        // Has to come first, since everything below works on the clubs, players and database the
        // base fixture provides.
        LeaguePagesTest::SetUp();
        // All three scales start at 1 to 100, so the later cases that switch one of them really
        // change something.
        rating_display_settings.player_actual_scale = RATING_SCALE_1_TO_100;
        rating_display_settings.player_potential_scale = RATING_SCALE_1_TO_100;
        rating_display_settings.other_player_scale = RATING_SCALE_1_TO_100;
        // Scouting starts off and coaching on, the opposite of what two of the cases below switch
        // them to.
        database->world->complete_scouting_system = 0;
        database->world->complete_coaching_system = 1;
        database->world->dynamic_top_prospects = 0;
        // Takes the other coaches off their clubs, so the coach made below is the one this club
        // has.
        for (int32_t i = 0; i < database->coaches.count; ++i)
            if (auto* other = static_cast<COACH*>(database->coaches.items[i]))
                other->team_id = 0;
        coach = new COACH();
        coach->set_first_name("Al", database);
        coach->set_last_name("Coach", database);
        database->add_coach(coach);
        coach->team_id = own()->team_id;
        coach->position = 2;
        coach->occupation = 2;
        coach->contract_salary = 1500000;
        coach->contract_years = 2;
        coach->date_of_birth.set_date(10, 3, 1960);
        int16_t rating = 40;
        // Gives each man a rating one higher than the last, pitchers first, so no two of them tie.
        // The salaries follow the rating: the first pitcher, at 40, gets 440,000 this year and
        // 540,000 the next.
        for (auto* list : {&pitchers[0], &hitters[0]})
            for (PLAYER* player : *list)
            {
                player->organization_id = own()->team_id;
                player->batting_ratings_overall.contact = rating;
                player->batting_ratings_talent.contact = rating;
                player->pitching_ratings_overall.stuff = rating;
                player->contract.is_major = 1;
                player->contract.years = 2;
                player->contract.salary0 = 400000 + 1000 * rating;
                player->contract.salary1 = 500000 + 1000 * rating;
                rating = static_cast<int16_t>(rating + 1);
            }
        // A bench player aged 21 with rank 1, chosen so that the top prospects page has someone to
        // show; the first test checks that it does.
        prospect = hitters[0][game_fixture::BENCH_INFIELDER];
        prospect->age = 21;
        prospect->prospect_rank = 1;
    }
    void TearDown() override
    {
        // Drops the marks so that the next test's first run starts without any from this one. The
        // base fixture is taken down last.
        forget_report_page_marks();
        reset_rating_display_settings();
        LeaguePagesTest::TearDown();
    }
    TEAM* own() const { return teams[0]; }
    std::string name(const KIND& kind) const
    {
        return "team_" + std::to_string(own()->team_id) + "_" + kind.page + ".html";
    }
    std::string path(const KIND& kind) const
    {
        return folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/" + name(kind);
    }
    // Does one run over the club's pages. The date has to move before the pages are made, or a
    // rewritten page would look the same as one left alone.
    void run(bool update)
    {
        if (update)
            database->world->date.add_days(1);
        REPORT_RUN_TEAM_INDEX_SCOPE scope;
        // Both kinds of run use the same site key, which lets an update find what the run before
        // it noted. The marks are held before the first page is made and released after the last.
        hold_report_page_marks("site", update);
        // The maker answers the file name whether it writes the page or leaves it, so this check
        // holds in both kinds of run.
        for (const KIND& kind : KINDS)
            EXPECT_STREQ(kind.make(own()->team_id).c_str(), name(kind).c_str());
        release_report_page_marks();
    }
    std::string stored(const KIND& kind) const { return kwel_test::read_file(path(kind)); }
    std::vector<std::string> stored_all() const
    {
        std::vector<std::string> pages;
        for (const KIND& kind : KINDS)
            pages.push_back(stored(kind));
        return pages;
    }
    // The page as one made now, outside any run, is.
    std::string made_now(const KIND& kind)
    {
        // Overwrites the stored file, so a test that wants the run's own page has to read it
        // before calling this.
        kind.make(own()->team_id);
        return stored(kind);
    }
    static std::string date_cell(const std::string& date) { return "<td class=\"date\">" + date + "</td>"; }
};

TEST_F(TeamPageMarksTest, AnUpdateLeavesThePagesThatWouldShowNothingNewButTheDate)
{
    run(false);
    const std::string old_date = get_world_date_text(2).c_str();
    const std::vector<std::string> before = stored_all();
    run(true);
    const std::string new_date = get_world_date_text(2).c_str();
    // If both dates read the same, a page left alone couldn't be told from a rewritten one, and
    // the checks below would prove nothing.
    ASSERT_NE(old_date, new_date);
    for (size_t i = 0; i < std::size(KINDS); ++i)
    {
        SCOPED_TRACE(KINDS[i].page);
        EXPECT_NE(before[i].find(date_cell(old_date)), std::string::npos);
        // Reads the file before made_now() replaces it. Full equality includes the old date, so
        // the page can't have been written again.
        EXPECT_EQ(stored(KINDS[i]), before[i]);
        // The page stands as it was, and differs from one made now only by the date.
        std::string now = made_now(KINDS[i]);
        const size_t at = now.find(date_cell(new_date));
        ASSERT_NE(at, std::string::npos);
        // Swaps just the one date cell back. Any other difference, even a second place where the
        // new date shows, fails the comparison that follows.
        now.replace(at, date_cell(new_date).size(), date_cell(old_date));
        EXPECT_EQ(now, before[i]);
    }
    // The prospect and the coach the pages rest on are really shown.
    EXPECT_NE(before[5].find("player_" + std::to_string(prospect->id) + ".html"), std::string::npos);
    EXPECT_NE(before[0].find("Al Coach"), std::string::npos);
}

TEST_F(TeamPageMarksTest, WhatAPageShowsChangingMakesItAgain)
{
    PLAYER* hitter = hitters[0][game_fixture::FIRST_BASE];
    PLAYER* pitcher = pitchers[0][game_fixture::CLOSER];
    // The roster page's line template in the custom folder; one case below appends a comment to
    // it.
    const std::string roster_line = paths.custom + "/templates/team_roster_page_data_line.tpl";
    const std::string all = "personnel positional_strength_overview ratings_report "
                            "potential_ratings_report roster_page top_prospects";
    const struct
    {
        const char* change;
        // Runs only when the loop calls it, not when the table is built, so each change falls
        // between two updates.
        std::function<void()> make;
        // Page names parted by single spaces. Pages not named here aren't checked after the
        // change, so the list says what must be made again, not what must stay.
        std::string remade; // the pages that show it
    } cases[] = {
        {"a batter's rating", [&] { hitter->batting_ratings_overall.contact = 99; }, "ratings_report"},
        {"a batter's potential", [&] { hitter->batting_ratings_talent.contact = 99; },
         "potential_ratings_report"},
        {"a pitcher's rating", [&] { pitcher->pitching_ratings_overall.stuff = 99; }, "ratings_report"},
        {"a prospect's potential", [&] { prospect->batting_ratings_talent.power = 90; },
         "potential_ratings_report top_prospects"},
        // What the ratings rows read beside the ratings themselves: a man's rows kept from
        // the last run serve only while every one of these reads as it did.
        {"a pitcher's velocity", [&] { pitcher->pitching_ratings_misc.velocity = 9; }, "ratings_report"},
        {"a batter's speed", [&] { hitter->running_ratings.speed = 140; },
         "ratings_report potential_ratings_report"},
        {"a batter's infield ratings",
         [&]
         {
             hitter->fielding_ratings.infield_range = 150;
             hitter->fielding_ratings.infield_arm = 150;
             hitter->fielding_ratings.infield_error = 150;
             hitter->fielding_ratings.turn_doubleplay = 150;
             // Experience at index 4, second base, is put to 0 here, so the next case, which sets
             // it to 200, changes that one value and nothing else.
             hitter->fielding_experience[4] = 0;
         },
         "ratings_report"},
        // Only the rating at the position, scaled by it, shows it.
        {"a batter's experience at second base", [&] { hitter->fielding_experience[4] = 200; }, "ratings_report"},
        {"a pitcher's role", [&] { pitcher->role = 11; }, "ratings_report potential_ratings_report"},
        {"the actual ratings' scale", [&] { rating_display_settings.player_actual_scale = RATING_SCALE_2_TO_8; },
         "ratings_report"},
        {"the potential ratings' scale",
         [&] { rating_display_settings.player_potential_scale = RATING_SCALE_1_TO_10; },
         "potential_ratings_report"},
        {"the other ratings' scale", [&] { rating_display_settings.other_player_scale = RATING_SCALE_1_TO_5; },
         "ratings_report potential_ratings_report"},
        // From here on the scouts' reports show, and the players have none.
        {"the scouting system turned on", [&] { database->world->complete_scouting_system = 1; },
         "ratings_report potential_ratings_report"},
        {"this year's salary", [&] { hitter->contract.salary0 = 3000000; }, "roster_page"},
        {"an injury puts a man on the disabled list", [&] { own()->disabled_list[0] = hitter->id; },
         "roster_page"},
        {"the secondary roster limit", [&] { league->rules_secondary_roster_limit = 0; }, "roster_page"},
        {"a player renamed",
         [&]
         {
             // The renamed man is the prospect, which is why the top prospects page is on this
             // case's list as well.
             prospect->set_first_name("New", database);
             prospect->set_last_name("Name", database);
         },
         "ratings_report potential_ratings_report roster_page top_prospects"},
        {"a prospect's age", [&] { prospect->age = 22; },
         "ratings_report potential_ratings_report roster_page top_prospects"},
        {"a uniform number", [&] { hitter->uniform_number = 77; }, "roster_page"},
        {"the coach's contract", [&] { coach->contract_years = 5; }, "personnel"},
        {"the coaching system turned off", [&] { database->world->complete_coaching_system = 0; },
         "personnel"},
        {"the club renamed", [&] { own()->nickname = "Renamed"; }, all},
        {"the club's colours", [&] { own()->set_background_color(0x123456); }, all},
        {"the computer's date", [&] { set_wall_clock(report_page_fixture::FIXED_WALL_CLOCK + 2 * 86400); },
         all},
        {"a line template edited",
         [&] { kwel_test::write_file(roster_line, kwel_test::read_file(roster_line) + "<!-- edited -->"); },
         "roster_page"},
        {"the files deleted",
         [&]
         {
             // With the files gone there is nothing to leave standing, so the update has to write
             // all six again though no data changed.
             for (const KIND& kind : KINDS)
                 std::filesystem::remove(path(kind));
         },
         all},
        {"the sites' snapshots were reset", [&] { reset_report_site_snapshots(); }, all},
    };
    // Changes are never undone, so each case builds on those before it and their order counts. The
    // full run at the top of a case takes the current state as the new starting point.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        run(false);
        // Nothing changed: the update leaves every page.
        const std::vector<std::string> before = stored_all();
        run(true);
        // Shows that an idle update touches nothing, so a rewrite after the change can only come
        // from the change. A failure here ends the whole test, and the cases after it don't run.
        ASSERT_TRUE(stored_all() == before);
        c.make();
        run(true);
        const std::string date = date_cell(get_world_date_text(2).c_str());
        for (size_t i = 0; i < std::size(KINDS); ++i)
        {
            // The spaces on both sides make it match whole names. Without them "ratings_report"
            // would also be found inside "potential_ratings_report", and the wrong page would be
            // checked.
            if ((" " + c.remade + " ").find(std::string(" ") + KINDS[i].page + " ") == std::string::npos)
                continue;
            SCOPED_TRACE(KINDS[i].page);
            const std::string page = stored(KINDS[i]);
            // The new date proves the page was written in the last update.
            EXPECT_NE(page.find(date), std::string::npos);
            // Equality with a page made outside a run shows that nothing old was carried over into
            // it, such as rows kept from the run before. Both are made on the same world date, so
            // no date needs swapping.
            EXPECT_TRUE(made_now(KINDS[i]) == page);
        }
    }
    // The template edit is still in place at the end, so the roster page must carry it even after
    // the cases that followed.
    EXPECT_NE(stored(KINDS[4]).find("<!-- edited -->"), std::string::npos);
}

TEST_F(TeamPageMarksTest, TheCoachsBirthdayMakesThePersonnelPageAgain)
{
    // Fifty on the day after tomorrow: the age changes with the date alone.
    CALENDAR_DATE birthday = database->world->date;
    // The full run takes place today, the first update a day later and the second on the birthday
    // itself, so only the last one may show the new age.
    birthday.add_days(2);
    coach->date_of_birth.set_date(birthday.get_day(), birthday.get_month(),
                                  static_cast<int16_t>(birthday.get_year() - 50));
    const KIND& personnel = KINDS[0];
    // Reads the stored file at each call, so the same check serves before and after the updates.
    const auto age_cell = [&](int32_t age)
    { return stored(personnel).find("<td>" + std::to_string(age) + "</td>") != std::string::npos; };
    run(false);
    ASSERT_TRUE(age_cell(49));
    const std::string before = stored(personnel);
    run(true);
    // Equal down to the date: at 49 on both days, the coach gives the page nothing new to show.
    EXPECT_EQ(stored(personnel), before);
    run(true);
    // No field of the coach was touched in between. The page has to be made again because an age
    // worked out from the date changed from 49 to 50.
    EXPECT_TRUE(age_cell(50));
    EXPECT_EQ(made_now(personnel), stored(personnel));
}
} // namespace team_page_marks_test
