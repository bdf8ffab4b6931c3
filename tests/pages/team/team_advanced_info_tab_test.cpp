// The front office's Advanced Info view: ranks with ties and the clubs without a figure
// last, the change of the crowds against last season, the notice of a league without
// financials, the page actions by commissioner mode, the five-player lists, the roster
// payroll rows, the attendance history newest first and the chart's bars; no cell
// reads "nan", "inf" or a negative from an empty divisor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "tests/pages/team/team_page_fixture.h"

using namespace team_page_fixture;

namespace team_advanced_info_tab_test
{
std::string text_of(const WM_SCREEN_OBJECT* object)
{
    if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
        return button->get_text();
    const auto* label = dynamic_cast<const WM_SCRIPT*>(object);
    return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "";
}

std::vector<WM_GRID*> grids_of(const TEAM_PAGE* page)
{
    std::vector<WM_GRID*> out;
    for (WM_SCREEN_OBJECT* child : page->panel_frame->get_content()->get_children())
        if (auto* grid = dynamic_cast<WM_GRID*>(child))
            out.push_back(grid);
    return out;
}

// Every row of the grid as its cells' texts joined by " | ".
std::vector<std::string> lines_of(const WM_GRID* grid)
{
    std::vector<std::string> out;
    for (int32_t row = 0; row < grid->row_count; ++row)
    {
        std::string line;
        for (int16_t c = 0; c < 3; ++c)
            if (const WM_SCREEN_OBJECT* cell = grid->get_cell(c, row); cell != nullptr)
                line += (c > 0 ? " | " : "") + text_of(cell);
        out.push_back(line);
    }
    return out;
}

int32_t find_line(const std::vector<std::string>& lines, const std::string& start)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(start, 0) == 0)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t count_bottom_buttons(const TEAM_PAGE* page, const char* caption)
{
    int32_t n = 0;
    for (int32_t i = 0; i < page->panel_frame->bottom_objects.count; ++i)
        if (auto* button =
                dynamic_cast<WM_BUTTON*>(static_cast<WM_SCREEN_OBJECT*>(page->panel_frame->bottom_objects.items[i])))
            n += std::string(button->get_text()) == caption ? 1 : 0;
    return n;
}

class AdvancedInfoTest : public TeamPageTest
{
  protected:
    LEAGUE* major = nullptr;
    std::vector<TEAM*> clubs; // the league's clubs in its one division: top, rival, three more
    void SetUp() override
    {
        TeamPageTest::SetUp();
        vorn_layout.PROFILE_PANEL_ROW_HEIGHT = 18;
        major = league(1);
        major->rules_financials = true;
        major->rules_schedule_games_per_team = 162;
        major->rules_minimum_salary = 400000;
        database->world->financial_coefficient = 1.0;
        auto* sub = new SUB_LEAGUE();
        auto* division = new DIVISION();
        sub->divisions.add(division);
        major->sub_leagues.add(sub);
        clubs = {top, rival, add_team("Third", 1, 0, 1), add_team("Fourth", 1, 0, 1), add_team("Fifth", 1, 0, 1)};
        for (TEAM* club : clubs)
            division->add_team_id(club->team_id);
    }
    void pay(PLAYER* p, int32_t salary)
    {
        p->contract.is_major = 1;
        p->contract.years = 1;
        p->contract.current_year = 0;
        p->contract.set_salary(0, salary);
    }
};

TEST_F(AdvancedInfoTest, RanksShareTheirPlaceWithTiesAndSkipTheNext)
{
    PTRARRAY list(8);
    const double keys[] = {50, 40, 40, 30, 30};
    for (size_t i = 0; i < clubs.size(); ++i)
    {
        clubs[i]->sort_value = keys[i];
        list.add(clubs[i]);
    }
    const std::string larger[] = {"1st", "t-2nd", "t-2nd", "t-4th", "t-4th"};
    for (size_t i = 0; i < clubs.size(); ++i)
        EXPECT_EQ(get_team_rank_text(*major, &list, clubs[i]->team_id, true), larger[i]) << i;
    // Smaller first (the costs): the no-figure key of a club without the statistic last.
    const double costs[] = {100000000.0, 2.0, 1.0, 1.0, 3.0};
    for (size_t i = 0; i < clubs.size(); ++i)
        clubs[i]->sort_value = costs[i];
    const std::string smaller[] = {"5th", "3rd", "t-1st", "t-1st", "4th"};
    for (size_t i = 0; i < clubs.size(); ++i)
        EXPECT_EQ(get_team_rank_text(*major, &list, clubs[i]->team_id, false), smaller[i]) << i;
    EXPECT_EQ(get_team_rank_text(*major, &list, 999, true), "-");
}

TEST_F(AdvancedInfoTest, TheChangeOfCrowdsAgainstLastSeason)
{
    struct CASE
    {
        int32_t last, games, now, home;
        const char* text;
        const char* style;
    } cases[] = {
        {20000 * 81, 162, 25000 * 10, 10, "+25.0%", "GRID_ENTRY_GREEN_RIGHT"},
        {20000 * 81, 162, 19000 * 10, 10, "-5.0%", "GRID_ENTRY_RED_RIGHT"},
        {20000 * 81, 162, 20000 * 10, 10, ".0%", "GRID_ENTRY_RIGHT"},
        {0, 162, 20000 * 10, 10, "-", "GRID_ENTRY_RIGHT"},   // no last season
        {20000 * 81, 0, 20000 * 10, 10, "-", "GRID_ENTRY_RIGHT"}, // no season length
        {20000 * 81, 162, 0, 0, "-", "GRID_ENTRY_RIGHT"},    // no home game yet
    };
    for (const CASE& c : cases)
    {
        const char* style = nullptr;
        EXPECT_EQ(get_attendance_change_text(c.last, c.games, c.now, c.home, &style), c.text) << c.now;
        EXPECT_STREQ(style, c.style) << c.now;
    }
}

TEST_F(AdvancedInfoTest, ALeagueWithoutFinancialsShowsOnlyItsNotice)
{
    major->rules_financials = false;
    user->set_commissioner_mode(true);
    TEAM_PAGE* page = show(top, team_page::TAB_ADVANCED);
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(lines_of(grids[0]), std::vector<std::string>{"No financials in this league!"});
    EXPECT_EQ(count_bottom_buttons(page, "Player Salary Report"), 0);
    EXPECT_EQ(count_bottom_buttons(page, "Edit Financials"), 0);
}

TEST_F(AdvancedInfoTest, TheThreeColumnsFollowTheClubAndItsLeague)
{
    // Salaries of seven players of the organisation, the last on the farm.
    const int32_t salaries[] = {900000, 5000000, 700000, 3000000, 1000000, 2000000};
    for (int32_t i = 0; i < 6; ++i)
        pay(player_of(top, i), salaries[i]);
    PLAYER* farmhand = database->get_player(high_a->roster[0]);
    pay(farmhand, 4000000);
    top->record.w = 0; // no win yet: no cost per win
    top->record.l = 3;
    top->finances.player_expenses = 3000000;
    rival->record.w = 2;
    rival->finances.player_expenses = 1000000;
    top->finances.attendance = 250000;
    top->last_finances.attendance = 20000 * 81;
    for (int32_t year = 1998; year < 2010; ++year)
    {
        auto* season = new TEAM_HISTORY();
        season->year = year;
        season->finances.attendance = 1000000 + year;
        top->team_histories.add(season);
    }
    // Home games: two regular-season, a playoff, a spring game and an away game.
    const int16_t types[] = {0, 0, 3, 2, 0};
    for (int32_t i = 0; i < 5; ++i)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = 1;
        game->home_team = i < 4 ? top->team_id : rival->team_id;
        game->away_team = i < 4 ? rival->team_id : top->team_id;
        game->game_type = types[i];
        game->played = 1;
        game->attendance = 30000;
        game->day = static_cast<uint8_t>(1 + i);
        game->month = 5;
        game->year = 2010;
        database->world->add_scheduled_game(game);
    }

    TEAM_PAGE* page = show(top, team_page::TAB_ADVANCED);
    EXPECT_EQ(count_bottom_buttons(page, "Player Salary Report"), 1);
    EXPECT_EQ(count_bottom_buttons(page, "Edit Financials"), 0);
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_EQ(grids.size(), 3u);
    const std::vector<std::string> one = lines_of(grids[0]), two = lines_of(grids[1]), three = lines_of(grids[2]);
    for (const auto* lines : {&one, &two, &three})
        for (const std::string& line : *lines)
        {
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
            EXPECT_EQ(line.find("inf"), std::string::npos) << line;
            EXPECT_EQ(line.find("$-"), std::string::npos) << line;
        }

    // Five highest paid, the farmhand among them, dearest first.
    const int32_t paid = find_line(one, "Highest Paid Players");
    ASSERT_GE(paid, 0);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(one[static_cast<size_t>(paid + 1 + i)].rfind(std::to_string(i + 1) + ") ", 0), 0u)
            << one[static_cast<size_t>(paid + 1 + i)];
    EXPECT_NE(one[static_cast<size_t>(paid + 1)].find("$5,000,000"), std::string::npos) << one[paid + 1];
    EXPECT_NE(one[static_cast<size_t>(paid + 2)].find("$4,000,000"), std::string::npos) << one[paid + 2];
    EXPECT_EQ(one[static_cast<size_t>(paid + 6)], "Payroll by Roster");
    // The club has affiliates: their payroll is the minor leagues'.
    EXPECT_GE(find_line(one, "Minor Leagues | $4,000,000"), 0);
    EXPECT_EQ(find_line(one, "Reserve Roster"), -1);
    EXPECT_GE(find_line(one, "Most Popular Players"), 0);

    // No win: no cost per win, and the last place behind every club with one; the
    // other clubs without wins share that place.
    EXPECT_GE(find_line(two, "Cost per Win | t-2nd | -"), 0);
    EXPECT_GE(find_line(two, "Cost per Loss | 1st | $1,000,000"), 0);
    EXPECT_GE(find_line(two, "..."), 0);

    // Attendance: two regular-season home games; +25.0% against 20,000 a game.
    EXPECT_GE(find_line(three, "Total Attendance | 1st | 250,000"), 0);
    EXPECT_GE(find_line(three, "Attendance per Game | 125,000"), 0);
    EXPECT_GE(find_line(three, "Change from 2009 | +525.0%"), 0);
    const int32_t history = find_line(three, "Attendance History");
    ASSERT_GE(history, 0);
    ASSERT_EQ(three.size(), static_cast<size_t>(history + 11));
    EXPECT_EQ(three[static_cast<size_t>(history + 1)], "2009 | 1,002,009");
    EXPECT_EQ(three[static_cast<size_t>(history + 10)], "2000 | 1,002,000");

    // The chart: a bar for each regular-season and playoff home game.
    int32_t bars = 0;
    for (WM_SCREEN_OBJECT* child : page->panel_frame->get_content()->get_children())
        for (WM_SCREEN_OBJECT* inner : child->get_children())
            if (inner->width == 1 && inner->height > 1 && inner->height < 100)
                ++bars;
    EXPECT_EQ(bars, 3);

    user->set_commissioner_mode(true);
    page = show(top, team_page::TAB_ADVANCED);
    EXPECT_EQ(count_bottom_buttons(page, "Edit Financials"), 1);
}

TEST_F(AdvancedInfoTest, AClubWithoutAffiliatesShowsItsReserveRoster)
{
    const std::vector<std::string> lines = lines_of(grids_of(show(rival, team_page::TAB_ADVANCED))[0]);
    EXPECT_GE(find_line(lines, "Reserve Roster"), 0);
    EXPECT_EQ(find_line(lines, "Minor Leagues"), -1);
}
} // namespace team_advanced_info_tab_test
