// The game strategy tab and its sliders: the notice for another club, the Action
// entries with and without the complete coaching system, the coach commands into all
// 36 records, the copies touching exactly their records, Reset, and a slider writing
// into the team at once (and never into a team the manager may no longer control).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/core/wm_scrollbar.h"
#include "gui/widgets/wm_menu.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_value.h"
#include "gui/app/panel_frame.h"
#include "model/people/coach.h"
#include "model/world/world.h"
#include "pages/list_panels/panel_slider.h"
#include "tests/pages/team/team_page_fixture.h"

using namespace team_page_fixture;

namespace
{
// Drives the strategy tab (tab 22) through its command handler and its slider callback, then
// checks what ended up in the fixture team's strategy records. The records are filled so that no
// two cells are equal, which makes a copy landing in the wrong cell visible. Where a test picks a
// record, the inning group and score situation are set before show(), because the page binds its
// sliders straight to fields of that record. Whole records are compared by their bytes, the roster
// preferences field by field.
class StrategyTabTest : public TeamPageTest
{
  protected:
    static bool same(const TEAM_STRATEGY& a, const TEAM_STRATEGY& b)
    {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    // Writes the record as a run of 32-bit words cycling through base, base + 1 and base + 2, so
    // pattern(22) starts 22, 23, 24, 22. Two different bases differ in every word, so their
    // records cannot compare equal.
    static TEAM_STRATEGY pattern(int32_t base)
    {
        TEAM_STRATEGY s;
        auto* words = reinterpret_cast<int32_t*>(&s);
        for (size_t i = 0; i < sizeof s / sizeof(int32_t); ++i)
            words[i] = base + static_cast<int32_t>(i % 3);
        return s;
    }
    // Cell [g][s] gets base g * 10 + s, which is unique as long as there are at most ten
    // situations. The roster preferences get non-zero values, so both an unwanted overwrite and a
    // Reset can be seen.
    void fill_distinct()
    {
        for (int32_t g = 0; g < TEAM_INNING_GROUPS; ++g)
            for (int32_t s = 0; s < TEAM_SCORE_SITUATIONS; ++s)
                top->manager_strategies[g][s] = pattern(g * 10 + s);
        top->gm_preferences.num_pitchers = 12;
        top->gm_preferences.num_hitters = 13;
        top->gm_preferences.favor_avg_to_obp = 4;
    }
};

TEST_F(StrategyTabTest, AnotherClubGetsTheNoticeAndNoControls)
{
    TEAM_PAGE* page = show(rival, 22);
    EXPECT_TRUE(page->strategy_sliders.empty());
    EXPECT_EQ(page->action_menu, nullptr);
    EXPECT_EQ(page->strategy_time_menu, nullptr);
    // Its commands change nothing either.
    const std::string before = state();
    // These are the commands that the menus offer on the manager's own team. They are sent
    // directly here, so the refusal has to come from the handler and not from a menu that is
    // absent.
    for (int32_t c = 162; c <= 167; ++c)
        page->handle_page(nullptr, c, 0);
    EXPECT_TRUE(state() == before);
}

TEST_F(StrategyTabTest, TheActionEntriesFollowTheCoachingSystemAndTheCoachesAreAsked)
{
    database->world->complete_coaching_system = 1;
    TEAM_PAGE* page = show(top, 22);
    EXPECT_EQ(menu_commands(page->action_menu), (std::vector<int32_t>{162, 167, 163}));
    // Fatal on failure, because the next line indexes the second bottom object.
    ASSERT_GE(page->panel_frame->bottom_objects.count, 2);
    EXPECT_EQ(menu_commands(static_cast<WM_MENU*>(page->panel_frame->bottom_objects.items[1])),
              (std::vector<int32_t>{164, 165, 166}));
    EXPECT_EQ(page->strategy_sliders.size(), 25u);
    database->world->complete_coaching_system = 0;
    page = show(top, 22);
    EXPECT_EQ(menu_commands(page->action_menu), (std::vector<int32_t>{167, 163}));
    // No bench coach: the message, nothing changed.
    top->bench_coach = 0;
    fill_distinct();
    const std::string before = state();
    // Forgets boxes recorded by earlier steps, so the single box counted below belongs to command
    // 167.
    boxes.clear();
    EXPECT_EQ(page->handle_page(nullptr, 167, 0), WM_RESULT_NOTHING);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You have no bench coach!");
    EXPECT_TRUE(state() == before);
    // The manager's preferences go into all 36 records and the roster strategy.
    auto* coach = new COACH();
    database->add_coach(coach);
    // Four different values, two of them negative, so a field copied to the wrong place or without
    // its sign shows up. The first two go into the game records, the other two into the roster
    // preferences.
    coach->stealing = 4;
    coach->closer = -3;
    coach->num_pitchers = 11;
    coach->favor_speed_to_power = -7;
    top->manager = coach->id;
    // The page was built with the coaching system off, so its menu lacks 162, yet the handler
    // still carries the command out.
    EXPECT_EQ(page->handle_page(nullptr, 162, 0), WM_RESULT_RECREATE_PAGE);
    for (const auto& group : top->manager_strategies)
        for (const TEAM_STRATEGY& record : group)
        {
            EXPECT_EQ(record.stealing, 4);
            EXPECT_EQ(record.closer, -3);
        }
    EXPECT_EQ(top->gm_preferences.num_pitchers, 11);
    EXPECT_EQ(top->gm_preferences.favor_speed_to_power, -7);
}

TEST_F(StrategyTabTest, CopiesTouchExactlyTheirRecordsAndResetClearsEverything)
{
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    settings.strategy_inning_group = 2;    // "Inning 7 & 8"
    settings.strategy_score_situation = 2; // "Trailing by 2 Runs"
    struct ROW
    {
        int32_t command;
        bool (*touched)(int32_t g, int32_t s);
    };
    // With group 2 and situation 2 on show, 165 keeps to one situation across the inning groups
    // and 166 to one inning group across the situations. Cell [0][2] is therefore overwritten by
    // 165 and kept by 166.
    const ROW rows[] = {
        {164, [](int32_t, int32_t) { return true; }},
        {165, [](int32_t, int32_t s) { return s == 2; }},
        {166, [](int32_t g, int32_t) { return g == 2; }},
    };
    for (const ROW& row : rows)
    {
        // Filled again for each command, since the one before has overwritten cells.
        fill_distinct();
        TEAM_PAGE* page = show(top, 22);
        EXPECT_EQ(page->handle_page(nullptr, row.command, 0), WM_RESULT_RECREATE_PAGE);
        // The record on show is cell [2][2], filled with base 2 * 10 + 2 = 22. The 22 given to
        // show() is the tab number and has nothing to do with it.
        const TEAM_STRATEGY shown = pattern(22);
        for (int32_t g = 0; g < TEAM_INNING_GROUPS; ++g)
            for (int32_t s = 0; s < TEAM_SCORE_SITUATIONS; ++s)
                EXPECT_TRUE(
                    same(top->manager_strategies[g][s], row.touched(g, s) ? shown : pattern(g * 10 + s)))
                    << row.command << " " << g << " " << s;
        EXPECT_EQ(top->gm_preferences.num_pitchers, 12) << row.command;
        EXPECT_EQ(top->gm_preferences.num_hitters, 13) << row.command;
    }
    fill_distinct();
    show(top, 22)->handle_page(nullptr, 163, 0);
    for (const auto& group : top->manager_strategies)
        for (const TEAM_STRATEGY& record : group)
            EXPECT_TRUE(same(record, TEAM_STRATEGY()));
    // Unlike the copies, Reset reaches the roster preferences as well: the 12 and the 4 go back to
    // 0.
    EXPECT_EQ(top->gm_preferences.num_pitchers, 0);
    EXPECT_EQ(top->gm_preferences.favor_avg_to_obp, 0);
}

TEST_F(StrategyTabTest, ASliderWritesAtOnceOnlyWhileTheTeamMayBeControlled)
{
    team_page_settings().strategy_inning_group = 1;
    team_page_settings().strategy_score_situation = 5;
    top->manager_strategies[1][5] = TEAM_STRATEGY();
    TEAM_PAGE* page = show(top, 22);
    ASSERT_FALSE(page->strategy_sliders.empty());
    PANEL_SLIDER* stealing = page->strategy_sliders[0];
    // The slider holds the address of the field inside the team, so no later step is needed to
    // store its value.
    EXPECT_EQ(stealing->target, &top->manager_strategies[1][5].stealing);
    stealing->value->set_value(4);
    // Called the way the scroll bar would call it, with the owning slider passed as an integer.
    PANEL_SLIDER::handle_callback(stealing->scroll_bar, reinterpret_cast<intptr_t>(stealing), 0);
    EXPECT_EQ(top->manager_strategies[1][5].stealing, 4);
    // The manager changed: the page left over writes nothing.
    database->current_manager = other_user.get();
    // Differs from the stored 4, so a write that got through would be noticed.
    stealing->value->set_value(-2);
    PANEL_SLIDER::handle_callback(stealing->scroll_bar, reinterpret_cast<intptr_t>(stealing), 0);
    EXPECT_EQ(top->manager_strategies[1][5].stealing, 4);
    database->current_manager = user.get();
    // Without an owner nothing is written.
    EXPECT_EQ(PANEL_SLIDER::handle_callback(stealing->scroll_bar, 0, 0), 0);
    EXPECT_EQ(top->manager_strategies[1][5].stealing, 4);
}

TEST_F(StrategyTabTest, AResizeToTheSameSizeKeepsTheBarAndAnotherRebuildsItAtTheValue)
{
    int32_t number = 3;
    PANEL_SLIDER slider(&get_gui_skin(), 0, 0, 250, 19, &number, -5, 5, 1, nullptr, nullptr, 0, 0);
    WM_SCROLLBAR* bar = slider.scroll_bar;
    ASSERT_NE(bar, nullptr);
    // Corners 0 to 250 and 0 to 19 are inclusive, so the slider already measures 251 by 20 and
    // keeps its bar.
    slider.resize(251, 20, false);
    EXPECT_EQ(slider.scroll_bar, bar);
    slider.resize(120, 20, false);
    ASSERT_NE(slider.scroll_bar, nullptr);
    // A width of 120 from left edge 0 ends at pixel 119. The old bar pointer is not compared here,
    // as a new bar could be allocated at the same address.
    EXPECT_EQ(slider.right, 119);
    EXPECT_EQ(slider.value->get_value(), 3);
    // Disabled: the bar takes no mouse.
    PANEL_SLIDER off(&get_gui_skin(), 0, 0, 250, 19, &number, -5, 5, 0, nullptr, nullptr, 0, 0);
    EXPECT_FALSE(off.scroll_bar->enabled);
}
} // namespace
