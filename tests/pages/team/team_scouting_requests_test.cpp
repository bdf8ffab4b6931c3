// The Scouting view's requests: the "Send Scout" drop-down with the four tasks of each
// of the organisation's scouts, the information box for a scout already on the task,
// the question naming a busy scout's task and the days it takes, OK giving the task
// kind and its days, and nothing changed for another organisation's coach or a user
// who may not run the club.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "tests/pages/team/team_page_fixture.h"

using namespace team_page_fixture;
using namespace team_page;

namespace team_scouting_requests_test
{
// Drives the Scouting view through TEAM_PAGE::handle_page. A request is a command base plus a
// coach id, and its effects are read from the recorded boxes and from the coach's current_task.
// Each test starts with one idle scout at the user's club and one at the rival's.
class ScoutingRequestTest : public TeamPageTest
{
  protected:
    COACH* scout = nullptr;
    COACH* stranger = nullptr; // the rival's scout
    void SetUp() override
    {
        // The base set-up goes first because the lines below already use database, top and rival.
        TeamPageTest::SetUp();
        vorn_layout.PROFILE_PANEL_ROW_HEIGHT = 18;
        database->world->complete_scouting_system = 1;
        scout = hire(top, &TEAM::scouts0, "Scout");
        stranger = hire(rival, &TEAM::scouts0, "Stranger");
    }
    // The post is a pointer to member, so one helper can fill different TEAM posts. The link is
    // made in both directions: the coach holds the team's id and the team's post holds the coach's
    // id.
    COACH* hire(TEAM* team, int32_t TEAM::*post, const char* last)
    {
        auto* coach = new COACH();
        database->add_coach(coach);
        coach->set_first_name("Sam", database);
        coach->set_last_name(last, database);
        coach->team_id = team->team_id;
        coach->contract_years = 2;
        team->*post = coach->id;
        return coach;
    }
    // Returns the first bottom object that is a menu reading "Send Scout", or null when the page
    // offers none, which is what a club the user does not run must give.
    WM_MENU* send_scout_menu(TEAM_PAGE* page)
    {
        for (int32_t i = 0; i < page->panel_frame->bottom_objects.count; ++i)
            if (auto* menu = dynamic_cast<WM_MENU*>(
                    static_cast<WM_SCREEN_OBJECT*>(page->panel_frame->bottom_objects.items[i]));
                menu != nullptr && std::string(menu->get_text()) == "Send Scout")
                return menu;
        return nullptr;
    }
};

TEST_F(ScoutingRequestTest, TheDropDownOffersEachScoutsFourTasks)
{
    TEAM_PAGE* page = show(top, TAB_SCOUTING);
    WM_MENU* menu = send_scout_menu(page);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->popup_menu, nullptr);
    std::vector<std::pair<std::string, int32_t>> items;
    // Empty rows are skipped and rows past the fourth are read too, so a surplus entry, such as
    // one for the rival's scout, would break the comparison.
    for (int32_t row = 0; row < 20; ++row)
        if (WM_BUTTON* line = menu->popup_menu->get_item(row))
            items.emplace_back(line->get_text(), static_cast<int32_t>(line->user_data_1));
    const std::string name = scout->get_full_name(false).c_str();
    // The vectors compare element by element, so the order of the tasks counts as well as their
    // texts and commands.
    const std::vector<std::pair<std::string, int32_t>> expected = {
        {name + ": Scout Team", CMD_SCOUT_TEAM_BASE + scout->id},
        {name + ": Quick-Scout Team", CMD_QUICK_SCOUT_TEAM_BASE + scout->id},
        {name + ": Scout Organization", CMD_SCOUT_ORGANIZATION_BASE + scout->id},
        {name + ": Quick-Scout Organization", CMD_QUICK_SCOUT_ORGANIZATION_BASE + scout->id},
    };
    EXPECT_EQ(items, expected);
    // Another club's page: not his to send scouts from.
    EXPECT_EQ(send_scout_menu(show(rival, TAB_SCOUTING)), nullptr);
}

TEST_F(ScoutingRequestTest, OkGivesTheTaskOfItsKindWithItsDays)
{
    // One round per task: base opens the question, answer is the command behind its OK, kind is
    // the task that must result, and words is the middle of the question.
    struct CASE
    {
        int32_t base, answer, kind;
        const char* words;
    } cases[] = {
        {CMD_SCOUT_TEAM_BASE, CMD_SCOUT_TEAM_OK, SCOUTING_TASK_TEAM, " to scout the "},
        {CMD_QUICK_SCOUT_TEAM_BASE, CMD_QUICK_SCOUT_TEAM_OK, SCOUTING_TASK_QUICK_TEAM, " to quick-scout the "},
        {CMD_SCOUT_ORGANIZATION_BASE, CMD_SCOUT_ORGANIZATION_OK, SCOUTING_TASK_ORGANIZATION, " to scout the "},
        {CMD_QUICK_SCOUT_ORGANIZATION_BASE, CMD_QUICK_SCOUT_ORGANIZATION_OK, SCOUTING_TASK_QUICK_ORGANIZATION,
         " to quick-scout the "},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.kind);
        // The round before leaves the scout busy, and a busy scout's question starts with his
        // current task, which would spoil the exact text expected below.
        scout->current_task = COACH_TASK();
        boxes.clear();
        TEAM_PAGE* page = show(top, TAB_SCOUTING);
        page->handle_page(nullptr, c.base + scout->id, 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Question");
        // Worked out while the scout is still idle, then held against both the question and the
        // days stored by OK.
        const int32_t days = get_scouting_days(scout->id, c.kind, top->team_id);
        const bool organisation = c.kind == SCOUTING_TASK_ORGANIZATION || c.kind == SCOUTING_TASK_QUICK_ORGANIZATION;
        // For a quick team task of 3 days the text is "Send ", the scout's name, " to quick-scout
        // the ", the club's name and "? This would take 3 day(s)."
        EXPECT_EQ(boxes[0].text, "Send " + std::string(scout->get_full_name(false).c_str()) + c.words +
                                     top->get_name(true).c_str() + (organisation ? " organization?" : "?") +
                                     " This would take " + std::to_string(days) + " day(s).");
        ASSERT_FALSE(boxes[0].commands.empty());
        EXPECT_EQ(boxes[0].commands[0], c.answer);
        // OK carries no coach id; the scout is the one kept in the page's request_scout_id, so it
        // must go to the same page that was asked.
        page->handle_page(nullptr, c.answer, 0);
        EXPECT_EQ(scout->current_task.type, c.kind);
        EXPECT_EQ(scout->current_task.data, top->team_id);
        EXPECT_EQ(scout->current_task.days_left, days);
        EXPECT_NE(scout->current_task.busy, 0);

        // Asked again for the same task: he is on it already.
        boxes.clear();
        // The task is deliberately not reset here, so the same request now meets a scout who
        // already has it.
        page = show(top, TAB_SCOUTING);
        page->handle_page(nullptr, c.base + scout->id, 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Information");
        EXPECT_EQ(boxes[0].text, std::string(top->name.c_str()) + " is already being scouted by " +
                                     scout->get_full_name(false).c_str() + "!");
    }
}

TEST_F(ScoutingRequestTest, ABusyScoutsTaskOpensTheQuestion)
{
    // The task is at the rival club, so it differs from the one requested below and leads to the
    // question, not the information box.
    scout_team(rival->team_id, scout->id, false);
    ASSERT_NE(scout->current_task.busy, 0);
    const std::string task = scout->get_task_description().c_str();
    TEAM_PAGE* page = show(top, TAB_SCOUTING);
    page->handle_page(nullptr, CMD_SCOUT_ORGANIZATION_BASE + scout->id, 0);
    ASSERT_EQ(boxes.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so 0 means the text
    // opens with the task's description.
    EXPECT_EQ(boxes[0].text.rfind(task + " Send ", 0), 0u) << boxes[0].text;
}

TEST_F(ScoutingRequestTest, AnotherOrganisationsCoachOrAUserWithoutTheRightChangesNothing)
{
    // The rival's scout, asked from the user's own page.
    TEAM_PAGE* page = show(top, TAB_SCOUTING);
    page->handle_page(nullptr, CMD_SCOUT_TEAM_BASE + stranger->id, 0);
    EXPECT_TRUE(boxes.empty());
    // Setting the scout by hand skips the question, so this shows that OK refuses by itself and
    // does not rely on the earlier refusal.
    page->request_scout_id = stranger->id;
    page->handle_page(nullptr, CMD_SCOUT_TEAM_OK, 0);
    EXPECT_EQ(stranger->current_task.busy, 0);
    // The user's scout, asked from a club the user does not run.
    page = show(rival, TAB_SCOUTING);
    page->handle_page(nullptr, CMD_SCOUT_TEAM_BASE + scout->id, 0);
    EXPECT_TRUE(boxes.empty());
    // The scout is the user's own this time, so the club shown is the only ground for refusing.
    page->request_scout_id = scout->id;
    page->handle_page(nullptr, CMD_SCOUT_TEAM_OK, 0);
    EXPECT_EQ(scout->current_task.busy, 0);
    // A coach id that names nobody.
    page = show(top, TAB_SCOUTING);
    page->handle_page(nullptr, CMD_SCOUT_TEAM_BASE + 99999, 0);
    EXPECT_TRUE(boxes.empty());
}
} // namespace team_scouting_requests_test
