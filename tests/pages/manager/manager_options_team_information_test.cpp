// The "Team Information" grid of the "Manager Options" tab: the record rows with and
// without wild cards (the stored standings shown, the division standings put back after
// the wild-card pass), the splits, only the months with games, and the sub-league ranks
// with their ties and double blanks; a manager without a team.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "pages/manager/manager_home_page.h"
#include "tests/pages/manager/manager_pages_fixture.h"

using namespace manager_pages_fixture;

namespace manager_options_team_information_test
{
std::string text_of(const WM_SCREEN_OBJECT* o)
{
    const auto* l = dynamic_cast<const WM_SCRIPT*>(o);
    return l != nullptr && l->text.value.text != nullptr ? l->text.value.text : "";
}

class TeamInformationTest : public ManagerPagesTest
{
  protected:
    void SetUp() override
    {
        ManagerPagesTest::SetUp();
        auto* division = new DIVISION();
        for (TEAM* t : {club, rival, third})
        {
            division->add_team_id(t->team_id);
            t->sub_league_id = 0;
        }
        static_cast<SUB_LEAGUE*>(major->sub_leagues.items[0])->divisions.add(division);
        set_record(club, 10, 5);
        set_record(rival, 8, 7);
        set_record(third, 5, 10);
    }
    static void set_record(TEAM* t, int w, int l)
    {
        t->record.g = static_cast<int16_t>(w + l);
        t->record.w = static_cast<int16_t>(w);
        t->record.l = static_cast<int16_t>(l);
        t->record.pct = static_cast<double>(w) / (w + l);
    }
    std::vector<std::string> rows()
    {
        MANAGER_HOME_PAGE* page = show_home(2);
        std::vector<std::string> out;
        for (WM_SCREEN_OBJECT* o : page->frame->get_content()->get_children())
            if (auto* g = dynamic_cast<WM_GRID*>(o); g != nullptr && text_of(g->get_cell(0, 0)) == "Team Information")
                for (int32_t r = 0; r < g->row_count; ++r)
                {
                    std::string line = text_of(g->get_cell(0, r));
                    if (const std::string value = text_of(g->get_cell(1, r)); !value.empty())
                        line += " = " + value;
                    out.push_back(line);
                }
        return out;
    }
    static const std::string* find(const std::vector<std::string>& rows, const std::string& label)
    {
        for (const std::string& r : rows)
            if (r.rfind(label + " = ", 0) == 0)
                return &r;
        return nullptr;
    }
};

TEST_F(TeamInformationTest, AManagerWithoutATeamIsToldSo)
{
    hm->team_id = 0;
    EXPECT_EQ(rows(), (std::vector<std::string>{"Team Information", "You do not manage a team."}));
}

TEST_F(TeamInformationTest, WithoutWildCardsTheSplitsFollowTheDivisionPlace)
{
    club->record.pos = 2;
    club->record.gb = 1.5;
    const std::vector<std::string> r = rows();
    ASSERT_GE(r.size(), 10u);
    EXPECT_EQ(r[1], "Overall record = 10-5, .667 PCT, 1.5 GB");
    EXPECT_EQ(r[2], "Position in Division = 2nd place");
    // No wild-card row: the home split is the third row, and a split without games
    // still shows .000.
    EXPECT_EQ(r[3], "Record at home = 0-0, .000 PCT");
    EXPECT_EQ(r[4], "Record on the road = 0-0, .000 PCT");
    EXPECT_EQ(r[9], "Record last 10 games = 0-0, .000 PCT");
    EXPECT_EQ(r[10], "Team Batting Stats & Rankings");
    // Nothing recomputed the standings.
    EXPECT_EQ(club->record.pos, 2);
    EXPECT_EQ(club->record.gb, 1.5);
}

TEST_F(TeamInformationTest, TheWildCardRaceIsShownAndTheDivisionStandingsPutBack)
{
    major->playoffs.num_wild_cards = 1;
    // Stored values that the recomputation would change: the rows show these.
    club->record.pos = 3;
    club->record.gb = 3.0;
    std::vector<std::string> r = rows();
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[1], "Overall record = 10-5, .667 PCT, 3 GB");
    EXPECT_EQ(r[2], "Position in Division = 3rd place");
    EXPECT_EQ(r[3], "Position in Wildcard-Race = None, leads Division");
    EXPECT_EQ(r[4].rfind("Record at home = ", 0), 0u) << r[4];
    // The division standings, as every other page reads them.
    EXPECT_EQ(club->record.pos, 1);
    EXPECT_EQ(club->record.gb, 0.0);
    EXPECT_EQ(rival->record.pos, 2);
    EXPECT_EQ(rival->record.gb, 2.0);

    // The second club is first in the race for the one wild card.
    hm->team_id = rival->team_id;
    r = rows();
    EXPECT_EQ(r[1], "Overall record = 8-7, .533 PCT, 2 GB");
    EXPECT_EQ(r[3], "Position in Wildcard-Race = 1st place");
    EXPECT_EQ(rival->record.pos, 2);
}

TEST_F(TeamInformationTest, OnlyMonthsWithGamesHaveARow)
{
    for (int day : {10, 12})
    {
        SCHEDULED_GAME* g = add_game(club, rival, day, 4, 9, true);
        g->runs0 = 5;
        g->runs1 = 2;
    }
    SCHEDULED_GAME* may = add_game(rival, club, 3, 5, 9, true);
    may->runs0 = 4;
    may->runs1 = 1;
    add_game(club, rival, 3, 6, 9, false); // not played: June stays out
    const std::vector<std::string> r = rows();
    std::vector<std::string> months;
    for (const std::string& line : r)
        if (line.rfind("Record in ", 0) == 0 && line.find("games") == std::string::npos)
            months.push_back(line);
    EXPECT_EQ(months, (std::vector<std::string>{"Record in April = 2-0, 1.000 PCT", "Record in May = 0-1, .000 PCT"}));
    ASSERT_NE(find(r, "Record on the road"), nullptr);
    EXPECT_EQ(*find(r, "Record on the road"), "Record on the road = 2-0, 1.000 PCT");
}

TEST_F(TeamInformationTest, RanksCarryTiesAndTheSubLeague)
{
    club->batting_stats.hr = 20;
    rival->batting_stats.hr = 20;
    third->batting_stats.hr = 10;
    club->batting_stats.r = 50;
    rival->batting_stats.r = 70;
    third->batting_stats.r = 60;
    std::vector<std::string> r = rows();
    ASSERT_NE(find(r, "Home Runs"), nullptr);
    // The pieces as they stand: two blanks after the hyphen of a tie and before " in ".
    EXPECT_EQ(*find(r, "Home Runs"), "Home Runs = 20 -  tied for 1st  in AL");
    EXPECT_EQ(*find(r, "Runs Scored"), "Runs Scored = 50 - 3rd  in AL");
    size_t batting = 0, pitching = 0;
    for (size_t i = 0; i < r.size(); ++i)
    {
        if (r[i] == "Team Batting Stats & Rankings")
            batting = i;
        if (r[i] == "Team Pitching Stats & Rankings")
            pitching = i;
    }
    EXPECT_EQ(pitching - batting, 12u); // eleven batting categories
    EXPECT_EQ(r.size() - pitching, 11u); // ten pitching categories
    // The last category's values stay in the clubs' sort values.
    EXPECT_EQ(third->sort_value, static_cast<double>(third->pitching_stats[0].k));

    // Without an abbreviation the text ends in a blank.
    static_cast<SUB_LEAGUE*>(major->sub_leagues.items[0])->abbr = "";
    r = rows();
    EXPECT_EQ(*find(r, "Runs Scored"), "Runs Scored = 50 - 3rd ");
}
} // namespace manager_options_team_information_test
