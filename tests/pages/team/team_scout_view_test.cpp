// The scout whose view the team page's lists show: a user who runs a club sees his
// scouting director's grades; without one he sees the league-wide reports' grades; a
// choice made in the ratings menu stays until the user's club or director changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "model/people/coach.h"
#include "model/people/scouting_tasks.h"
#include "model/world/world.h"
#include "pages/list_panels/scout_selection.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "pages/team/team_page_commands.h"
#include "tests/pages/team/team_page_fixture.h"

using namespace team_page_fixture;

namespace
{
std::string text_of(const WM_SCREEN_OBJECT* object)
{
    const auto* label = dynamic_cast<const WM_SCRIPT*>(object);
    return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "<none>";
}

class TeamScoutViewTest : public TeamPageTest
{
  protected:
    void SetUp() override
    {
        TeamPageTest::SetUp();
        database->world->complete_scouting_system = 1;
        database->world->overall_rating_display = 1; // grades as values 20 to 80
        top_director = hire_director(top);
        rival_director = hire_director(rival);
        // Appointed to a club, the director scouts every player at once; the association
        // has scouted them all at the start of the year.
        for (int32_t i = 0; i < database->players.count; ++i)
            if (const auto* p = static_cast<const PLAYER*>(database->players.items[i]); p != nullptr)
            {
                make_scouting_report(p->id, top_director, false);
                make_scouting_report(p->id, rival_director, false);
                make_scouting_report(p->id, -1, false);
            }
    }
    int32_t hire_director(TEAM* team)
    {
        auto* coach = new COACH();
        database->add_coach(coach);
        coach->team_id = team->team_id;
        team->head_scout = coach->id;
        return coach->id;
    }
    // The Overall and Potential cells of the team's player list as the page makes them.
    std::pair<std::string, std::string> list_cells(PLAYER* player)
    {
        const WM_STYLE_SET& style = get_gui_skin().get_style_set("TABLE_CELL");
        const WM_STYLE_SET& icon = get_gui_skin().get_style_set("TABLE_CELL_WITH_ICON");
        WM_SCREEN_OBJECT* overall = make_styled_player_cell(player, 29, style, icon, false, PLAYER_LIST_TEAM);
        WM_SCREEN_OBJECT* potential = make_styled_player_cell(player, 30, style, icon, false, PLAYER_LIST_TEAM);
        std::pair<std::string, std::string> texts{text_of(overall), text_of(potential)};
        delete overall;
        delete potential;
        return texts;
    }
    // The Overall and Potential cells of the first row of a small roster list in ratings.
    std::pair<std::string, std::string> small_list_cells(TEAM* team)
    {
        SMALL_LIST_STATE cell;
        SMALL_PLAYER_LIST_PANEL panel(0, 0, 599, 399, team, team_page_settings().ratings_source, &cell, nullptr,
                                      0, 0);
        EXPECT_NE(panel.grid, nullptr);
        if (panel.grid == nullptr)
            return {};
        return {text_of(panel.grid->get_cell(6, 1)), text_of(panel.grid->get_cell(7, 1))};
    }
    int32_t top_director = 0;
    int32_t rival_director = 0;
};

TEST_F(TeamScoutViewTest, TheUsersClubIsShownThroughItsDirectorsGrades)
{
    ASSERT_NE(show(top, 1), nullptr);
    EXPECT_EQ(PLAYER_LIST_PANEL::list_scout_id, top_director);
    EXPECT_EQ(team_page_settings().ratings_source, top_director);
    PLAYER* player = player_of(top, 0);
    const auto [overall, potential] = list_cells(player);
    EXPECT_EQ(overall, std::to_string(player->list_ability_grade));
    EXPECT_EQ(potential, std::to_string(player->list_potential_grade));
    EXPECT_GE(player->list_potential_grade, player->list_ability_grade);
    const auto [small_overall, small_potential] = small_list_cells(top);
    EXPECT_NE(small_overall, "-");
    EXPECT_NE(small_overall, "<none>");
    EXPECT_NE(small_potential, "-");
    // Another club's page shows the same director's view: the user's scouts judge every
    // player.
    ASSERT_NE(show(rival, 1), nullptr);
    EXPECT_EQ(PLAYER_LIST_PANEL::list_scout_id, top_director);
    EXPECT_NE(list_cells(player_of(rival, 0)).first, "-");
}

TEST_F(TeamScoutViewTest, TheLeagueWideViewHidesGradesAndAChosenViewStaysWhileTheClubStays)
{
    TEAM_PAGE* page = show(top, 1);
    ASSERT_NE(page, nullptr);
    // The user asks for the league-wide reports: the lists hide the grades, also after
    // the page is built again.
    page->handle_page(nullptr, team_page::CMD_RATINGS_SOURCE, -1);
    EXPECT_EQ(team_page_settings().ratings_source, -1);
    EXPECT_EQ(small_list_cells(top).first, "-");
    PLAYER_LIST_PANEL::list_scout_id = -1; // the list's scouting menu, its VSA entry
    ASSERT_NE(show(top, 1), nullptr);
    EXPECT_EQ(team_page_settings().ratings_source, -1);
    EXPECT_EQ(list_cells(player_of(top, 0)).first, "-");
    // He takes over the rival club: its director's view.
    user->team_id = rival->team_id;
    ASSERT_NE(show(rival, 1), nullptr);
    EXPECT_EQ(PLAYER_LIST_PANEL::list_scout_id, rival_director);
    EXPECT_EQ(team_page_settings().ratings_source, rival_director);
    // The club hires a new director: his view.
    const int32_t successor = hire_director(rival);
    for (int32_t id : rival->roster)
        if (id > 0)
            make_scouting_report(id, successor, false);
    ASSERT_NE(show(rival, 1), nullptr);
    EXPECT_EQ(PLAYER_LIST_PANEL::list_scout_id, successor);
}

TEST_F(TeamScoutViewTest, APlayerTheDirectorNeverSawHasNoGrade)
{
    PLAYER* newcomer = add_player(top, true); // joined after the director's last round
    PLAYER* known = player_of(top, 0);
    follow_user_scout();
    PTRARRAY players(4);
    players.add(newcomer);
    players.add(known);
    PANEL_FRAME frame(&get_gui_skin(), 0, 0, 319, 239, "Players", nullptr, 0, -1, 0, 0, nullptr, nullptr, 0, 0);
    {
        PLAYER_LIST_PANEL list(0, 0, 319, 219, PLAYER_LIST_TEAM, &players, 0, &frame, 0, 0);
        EXPECT_EQ(newcomer->list_ability_grade, PLAYER_LIST_NO_GRADE);
        EXPECT_NE(known->list_ability_grade, PLAYER_LIST_NO_GRADE);
        EXPECT_EQ(list_cells(newcomer), std::make_pair(std::string("-"), std::string("-")));
        EXPECT_EQ(list_cells(known).first, std::to_string(known->list_ability_grade));
    }
    // In the small roster list he is the one row without grades.
    SMALL_LIST_STATE cell;
    SMALL_PLAYER_LIST_PANEL panel(0, 0, 599, 399, top, team_page_settings().ratings_source, &cell, nullptr, 0, 0);
    ASSERT_NE(panel.grid, nullptr);
    int32_t without = 0;
    for (int32_t row = 1; row <= panel.players.count; ++row)
        without += text_of(panel.grid->get_cell(6, row)) == "-" ? 1 : 0;
    EXPECT_EQ(without, 1);
}

TEST_F(TeamScoutViewTest, OnlyTheSettingsHideTheGrades)
{
    struct CASE
    {
        const char* what;
        bool with_club;
        bool with_director;
        uint8_t complete_scouting;
        bool dashes;
    };
    const CASE cases[] = {
        {"a club with a director", true, true, 1, false},
        // Without a director of the user's own the league-wide view is all there is:
        // its grades show.
        {"no club: the league-wide reports", false, true, 1, false},
        {"a club without a director", true, false, 1, false},
        {"no complete scouting: the true grades", false, false, 0, false},
    };
    for (const CASE& c : cases)
    {
        reset_team_page_settings();
        PLAYER_LIST_PANEL::reset_list_state();
        database->world->complete_scouting_system = c.complete_scouting;
        user->team_id = c.with_club ? top->team_id : 0;
        top->head_scout = c.with_director ? top_director : 0;
        ASSERT_NE(show(top, 1), nullptr) << c.what;
        EXPECT_EQ(PLAYER_LIST_PANEL::list_scout_id, get_user_scout_id()) << c.what;
        EXPECT_EQ(list_cells(player_of(top, 0)).first == "-", c.dashes) << c.what;
        EXPECT_EQ(small_list_cells(top).first == "-", c.dashes) << c.what;
    }
}
} // namespace
