// The Reports tab's development report: which players are listed against which earlier
// report, and what their change and rating cells read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/people/coach.h"
#include "model/people/scouting_report.h"
#include "model/world/world.h"
#include "pages/team/team_page_commands.h"
#include "pages/team/team_page_settings.h"
#include "tests/pages/team/team_page_fixture.h"
#include "util/rating_scales.h"

using namespace team_page_fixture;

namespace
{
std::string cell_text(const WM_SCREEN_OBJECT* object)
{
    if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object))
        return label->text.value.text != nullptr ? label->text.value.text : "";
    if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
        return button->get_text();
    return "<none>";
}

class TeamDevelopmentReportTest : public TeamPageTest
{
  protected:
    COACH* scout = nullptr;

    void SetUp() override
    {
        TeamPageTest::SetUp();
        vorn_layout.PROFILE_PANEL_ROW_HEIGHT = 18;
        scout = new COACH();
        database->add_coach(scout);
        scout->team_id = top->team_id;
        top->head_scout = scout->id;
        database->world->complete_scouting_system = 1;
        database->world->overall_rating_display = 1;
        rating_display_settings.player_actual_scale = RATING_SCALE_1_TO_20;
        team_page_settings().selected_report = 37;
    }
    void TearDown() override
    {
        reset_rating_display_settings();
        TeamPageTest::TearDown();
    }
    // A hitter of the club's roster, the n-th one.
    PLAYER* hitter(int32_t n)
    {
        for (int32_t slot = 0; slot < 200; ++slot)
            if (PLAYER* p = player_of(top, slot); p != nullptr && p->position != 1 && n-- == 0)
                return p;
        return nullptr;
    }
    static SCOUTING_REPORT* report(int32_t player_id, int32_t team_id, const CALENDAR_DATE& date, uint8_t contact,
                                   int16_t power, uint8_t eye, int32_t grade)
    {
        auto* r = new SCOUTING_REPORT();
        r->player_id = player_id;
        r->team_id = team_id;
        r->date = date;
        r->batting[RATING_SET_OVERALL].contact = contact;
        r->batting[RATING_SET_OVERALL].power = power;
        r->batting[RATING_SET_OVERALL].eye = eye;
        r->ability_grade = grade;
        return r;
    }
    // The older report archived `days` ago, today's one held by the club.
    void give_reports(PLAYER* p, int32_t days, int32_t team_id)
    {
        const CALENDAR_DATE then = database->world->date;
        CALENDAR_DATE now = then;
        now.add_seconds(days * 86400);
        p->scouting_reports.add(report(p->id, team_id, then, 100, 100, 100, 50));
        top->scouting_reports.add(report(p->id, top->team_id, now, 130, 70, 105, 55));
    }
    WM_GRID* view_grid()
    {
        TEAM_PAGE* page = show(top, team_page::TAB_REPORTS);
        WM_GRID* grid = nullptr;
        for (WM_SCREEN_OBJECT* child : page->panel_frame->get_content()->get_children())
            if (auto* g = dynamic_cast<WM_GRID*>(child))
                grid = g;
        return grid;
    }
    static int32_t row_of(WM_GRID* grid, const PLAYER* p)
    {
        for (int32_t row = 0; row < static_cast<int32_t>(grid->rows.size()); ++row)
            if (const auto* name = dynamic_cast<const WM_BUTTON*>(grid->get_cell(0, row));
                name != nullptr && name->user_data_2 == p->id)
                return row;
        return -1;
    }
};

// The previous report of the organisation is compared; a player whose only earlier
// report another organisation made, or who has no current report, is not listed.
TEST_F(TeamDevelopmentReportTest, PlayersAreListedAgainstTheirOrganisationsEarlierReport)
{
    PLAYER* listed = hitter(0);
    PLAYER* foreign = hitter(1);
    PLAYER* no_current = hitter(2);
    ASSERT_NE(no_current, nullptr);
    give_reports(listed, 30, top->team_id);
    give_reports(foreign, 30, rival->team_id);
    no_current->scouting_reports.add(report(no_current->id, top->team_id, database->world->date, 90, 90, 90, 45));
    WM_GRID* grid = view_grid();
    ASSERT_NE(grid, nullptr);
    const int32_t row = row_of(grid, listed);
    ASSERT_GE(row, 0);
    EXPECT_EQ(row_of(grid, foreign), -1);
    EXPECT_EQ(row_of(grid, no_current), -1);
    // Contact 100 to 130 is 11 to 14 on the 1 to 20 scale, power 100 to 70 is 11 to 8,
    // eye 100 to 105 stays 11: no change cell.
    EXPECT_EQ(cell_text(grid->get_cell(5, row)), "+ 3");
    EXPECT_EQ(cell_text(grid->get_cell(6, row)), "- 3");
    EXPECT_EQ(grid->get_cell(7, row), nullptr);
    EXPECT_EQ(cell_text(grid->get_cell(4, row)), "50 / 80");
    EXPECT_EQ(cell_text(grid->get_cell(9, row)), "55 / 80");
    EXPECT_EQ(cell_text(grid->get_cell(10, row)), "14");
    EXPECT_EQ(cell_text(grid->get_cell(11, row)), "8");
    EXPECT_EQ(cell_text(grid->get_cell(12, row)), "11");
    // One section per team: the club, then its affiliates, each with both headers.
    std::vector<std::string> headers;
    for (int32_t r = 0; r < static_cast<int32_t>(grid->rows.size()); ++r)
        if (cell_text(grid->get_cell(2, r)) == "Change since selected time frame")
            headers.push_back(cell_text(grid->get_cell(0, r)));
    ASSERT_EQ(headers.size(), 6u);
    EXPECT_EQ(headers[0], std::string(top->get_name(true).c_str()) + " Hitters");
    EXPECT_EQ(headers[1], std::string(top->get_name(true).c_str()) + " Pitchers");
}

// With the complete scouting system a club without a scouting director sees one line.
TEST_F(TeamDevelopmentReportTest, NoScoutingDirectorNoReport)
{
    top->head_scout = 0;
    WM_GRID* grid = view_grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rows.size(), 1u);
    EXPECT_EQ(cell_text(grid->get_cell(0, 0)), "You do not have a scouting director!");
}
} // namespace

namespace
{
// Both menus stand at the top of the content panel, the time frame 8 pixels right of the
// ratings menu and above the table, where a click reaches them.
TEST_F(TeamDevelopmentReportTest, BothMenusStandAboveTheTable)
{
    TEAM_PAGE* page = show(top, team_page::TAB_REPORTS);
    ASSERT_NE(page, nullptr);
    WM_MANAGER* content = page->panel_frame->get_content();
    const WM_MENU* ratings = nullptr;
    const WM_MENU* frames = nullptr;
    const WM_GRID* grid = nullptr;
    for (WM_SCREEN_OBJECT* child : content->get_children())
    {
        if (auto* m = dynamic_cast<const WM_MENU*>(child))
            (std::string(m->get_text()).rfind("Time Frame: ", 0) == 0 ? frames : ratings) = m;
        if (auto* g = dynamic_cast<const WM_GRID*>(child))
            grid = g;
    }
    ASSERT_NE(ratings, nullptr);
    ASSERT_NE(frames, nullptr);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(std::string(ratings->get_text()), "Displayed Ratings: Current");
    EXPECT_EQ(ratings->x, content->x);
    EXPECT_EQ(ratings->y, content->y);
    EXPECT_EQ(frames->x, ratings->x + ratings->width + 8);
    EXPECT_EQ(frames->y, ratings->y);
    EXPECT_LE(frames->y + frames->height, grid->y) << "the table covers the time frame menu";
    EXPECT_LE(frames->x + frames->width, content->x + content->width);
}
} // namespace
