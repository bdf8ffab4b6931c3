// The team page's Personnel tab: which staff tables an organisation, a human-run
// organisation and affiliates show under the world's staff systems, the person's row
// with his contract's last season, and the empty posts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/people/coach.h"
#include "model/world/world.h"
#include "pages/team/team_page_commands.h"
#include "tests/pages/team/team_page_fixture.h"

using namespace team_page_fixture;

namespace
{
// Checks the staff tables of the Personnel tab by reading their cells back as text. A test first
// sets the world's two staff switches and fills posts or gives a club a human manager, then calls
// titles(), which has the fixture show the tab and walks the grids among the page's content. Since
// the tab is shown afresh on each call, changes to the world, club or league must come before it.
// text_of() reduces labels and buttons to strings, so a whole row compares with a plain list.
std::string text_of(const WM_SCREEN_OBJECT* object)
{
    if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object))
        return label->text.value.text != nullptr ? label->text.value.text : "";
    if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
        return button->get_text();
    // A null cell ends here too, since dynamic_cast of a null pointer gives null. The marker keeps
    // a missing or other kind of object apart from a label whose text is empty.
    return "<none>";
}

class PersonnelTabTest : public TeamPageTest
{
  protected:
    void SetUp() override
    {
        TeamPageTest::SetUp();
        vorn_layout.PROFILE_PANEL_ROW_HEIGHT = 18;
    }
    // The pointer to member picks the post to fill, so one helper serves the general manager and
    // the head scout alike. The post holds the coach's id, not a pointer, and that id is read
    // after add_coach() has taken him in.
    COACH* hire(TEAM* team, int32_t TEAM::*post, uint8_t years)
    {
        auto* coach = new COACH();
        database->add_coach(coach);
        coach->team_id = team->team_id;
        coach->contract_years = years;
        coach->contract_salary = 250000;
        coach->age = 51;
        coach->experience = 7;
        team->*post = coach->id;
        return coach;
    }
    // The posts' titles, top to bottom, and each table's second row as text.
    std::vector<std::string> titles(TEAM* team, std::vector<std::vector<std::string>>* rows = nullptr)
    {
        TEAM_PAGE* page = show(team, team_page::TAB_PERSONNEL);
        std::vector<std::string> out;
        for (WM_SCREEN_OBJECT* child : page->panel_frame->get_content()->get_children())
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
            {
                out.push_back(text_of(grid->get_cell(0, 0)));
                if (rows != nullptr)
                {
                    std::vector<std::string> row;
                    // Reading stops at the first missing cell, so the row's length tells its kind:
                    // 9 cells for the scout, 5 for a human manager, 1 for an empty post.
                    for (int16_t c = 0; c < 11 && grid->get_cell(c, 1) != nullptr; ++c)
                        row.push_back(text_of(grid->get_cell(c, 1)));
                    // Rows are appended to what the caller passes, so a vector used twice has to
                    // be cleared in between.
                    rows->push_back(row);
                }
            }
        return out;
    }
};

TEST_F(PersonnelTabTest, TablesFollowTheClubAndTheStaffSystems)
{
    using V = std::vector<std::string>;
    struct CASE
    {
        uint8_t coaching, scouting;
        bool affiliate;
        V expected;
    };
    const CASE cases[] = {
        {1, 1, false,
         V{"General Manager", "Manager", "Bench Coach", "Hitting Coach", "Pitching Coach", "Scouting Director",
           "Team Trainer"}},
        {1, 1, true, V{"Manager", "Hitting Coach", "Pitching Coach"}},
        {0, 1, false, V{"Scouting Director"}},
        {0, 1, true, V{}},
        {0, 0, false, V{}},
    };
    for (const CASE& c : cases)
    {
        database->world->complete_coaching_system = c.coaching;
        database->world->complete_scouting_system = c.scouting;
        // The switches are uint8_t, which a stream would print as characters; the casts make a
        // failure show 0 or 1.
        EXPECT_EQ(titles(c.affiliate ? high_a : top), c.expected) << int(c.coaching) << int(c.scouting) << c.affiliate;
    }
}

TEST_F(PersonnelTabTest, HumanManagersTakeTheirBoxAndEmptyPostsSaySo)
{
    database->world->complete_coaching_system = 1;
    database->world->complete_scouting_system = 0;
    auto* boss = new HUMAN_MANAGER(); // the database's
    database->add_human_manager(boss);
    ASSERT_NE(database->get_human_manager(boss->id), nullptr);
    boss->age = 40;
    boss->experience = 3;
    top->human_id = boss->id;
    // A hired coach competes for the post, so the first row shows which of the two wins.
    hire(top, &TEAM::general_manager, 2); // the human takes the box all the same
    std::vector<std::vector<std::string>> rows;
    EXPECT_EQ(titles(top, &rows),
              (std::vector<std::string>{"General Manager", "Manager", "Bench Coach", "Hitting Coach",
                                        "Pitching Coach", "Team Trainer"}));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{boss->get_full_name(false).c_str(), "40", "3", "-", "-"}));
    // A single cell: the text stands alone, with no age or experience beside it.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"No Manager"}));
    // An affiliate run by a human: his box first, then the two coaches.
    high_a->human_team = 1;
    high_a->human_id = boss->id;
    rows.clear();
    EXPECT_EQ(titles(high_a, &rows), (std::vector<std::string>{"Manager", "Hitting Coach", "Pitching Coach"}));
    EXPECT_EQ(rows[0].size(), 5u);
    EXPECT_EQ(rows[0][4], "-");
}

TEST_F(PersonnelTabTest, ThroughIsTheContractsLastSeason)
{
    database->world->complete_coaching_system = 0;
    database->world->complete_scouting_system = 1;
    COACH* scout = hire(top, &TEAM::head_scout, 3);
    scout->scout_major = 0;
    // The contract stays at 3 years throughout, so the league's state alone moves the last season:
    // 2012 in states 0 and 2, 2013 in state 4.
    for (uint8_t state : {uint8_t{0}, uint8_t{2}, uint8_t{4}})
    {
        league(1)->league_state = state;
        // Declared inside the loop so that each pass starts empty; otherwise the second pass would
        // find two rows.
        std::vector<std::vector<std::string>> rows;
        titles(top, &rows);
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_EQ(rows[0].size(), 9u);
        EXPECT_EQ(rows[0][0], scout->get_full_name(false).c_str());
        EXPECT_EQ(rows[0][3], "-"); // a rating of 0
        EXPECT_EQ(rows[0][7], "$250,000");
        EXPECT_EQ(rows[0][8], state == 4 ? "2013" : "2012") << int(state);
    }
}
} // namespace
