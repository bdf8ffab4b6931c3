// The player strategy tab: the player chosen by a drop, his overrides written by the
// tab's commands, the pitch count as typed, the forced position list, and nothing
// changed for a club the manager does not control.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_list_box.h"
#include "pages/list_panels/panel_slider.h"
#include "tests/pages/team/team_page_fixture.h"

using namespace team_page_fixture;

namespace
{
using PlayerStrategyTabTest = TeamPageTest;

// Drives the player strategy tab through its drop area and its command handler, then reads the
// player's record to see what was written. The tab works on the player whose id the page holds in
// strategy_player_id, so the tests set that id and, where they need his controls, call
// create_page() again. Widgets made on the spot stand in for the page's own: they are given a
// value and passed to handle_page() with a command number.
TEST_F(PlayerStrategyTabTest, ADropChoosesThePlayerAndTheTabShowsHisControls)
{
    TEAM_PAGE* page = show(top, 23);
    ASSERT_NE(page->strategy_drop_area, nullptr);
    EXPECT_TRUE(page->strategy_sliders.empty()); // "DRAG & DROP a Player here!"
    PLAYER* first = player_of(top, 2);
    WM_SCREEN_OBJECT roster_entry(false);
    DROP_SCENE scene;
    scene.page = page;
    scene.page_id = 3;
    dispatch_drop(scene, &roster_entry, page->strategy_drop_area, 10, 10, first->id, 0);
    EXPECT_EQ(page->strategy_player_id, first->id);
    page = show(top, 23);
    page->strategy_player_id = first->id;
    page->create_page();
    EXPECT_EQ(page->strategy_sliders.size(), 7u);
    // The slider points at the player's own field, not at a copy held by the page.
    EXPECT_EQ(page->strategy_sliders[0]->target, &first->strategy_stealing);
}

TEST_F(PlayerStrategyTabTest, TheCommandsWriteTheRecordAndThePitchCountIsStoredAsTyped)
{
    PLAYER* p = player_of(top, 4);
    TEAM_PAGE* page = show(top, 23);
    page->strategy_player_id = p->id;
    page->create_page();
    struct ROW
    {
        const char* text;
        int32_t stored;
    };
    // Text without a number, empty or not, gives 0, and one too large for 32 bits stops at
    // INT32_MAX.
    const ROW rows[] = {{"1", 1}, {"12", 12}, {"120", 120}, {"", 0}, {"abc", 0}, {"99999999999", INT32_MAX}};
    WM_TEXT_EDIT edit(0, 0, 40, 50, "", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
    for (const ROW& row : rows)
    {
        edit.text = row.text;
        // The result asks for no rebuild, unlike command 174 below.
        EXPECT_EQ(page->handle_page(&edit, 173, 0), WM_RESULT_NOTHING);
        EXPECT_EQ(p->strategy_pitch_count, row.stored) << row.text;
    }
    WM_CHECK_BOX box(0, 0, get_gui_skin().get_style_set("DIALOG_CHECK_BOX"), "x", nullptr, 0, 0);
    box.set_checked(true);
    page->handle_page(&box, 172, 0);
    EXPECT_EQ(p->strategy_never_pinch_hit, 1);
    page->handle_page(&box, 171, 0);
    EXPECT_EQ(p->strategy_no_pinch_if_rested, 1);
    // A chosen pitcher or designated hitter is never stored as a forced position.
    WM_LIST_BOX list(0, 0, 100, 19, 0, 0, nullptr, -1, get_gui_skin().get_style_set("DIALOG_LIST_BOX_BUTTON"),
                     get_gui_skin().get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr, nullptr,
                     nullptr, nullptr, 0, 0, nullptr);
    for (int32_t v : {0, 1, 6, 10})
        list.add_item(std::to_string(v).c_str(), v);
    struct FORCE
    {
        int32_t chosen, stored;
    };
    // 6 comes first so that the 0 expected for 10 has to be written over it; a command that merely
    // ignored 10 would leave 6 behind.
    for (const FORCE& f : {FORCE{6, 6}, FORCE{10, 0}, FORCE{1, 0}, FORCE{0, 0}})
    {
        list.select_value(f.chosen, true);
        page->handle_page(&list, 185, 0);
        EXPECT_EQ(p->strategy_extra, f.stored) << f.chosen;
        // Command 185 must leave this neighbouring field alone.
        EXPECT_EQ(p->strategy_defensive_sub, 0) << f.chosen;
    }
    list.select_value(1, true);
    // Switching the override asks for the page to be built again.
    EXPECT_EQ(page->handle_page(&list, 174, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(p->strategy_override_team, 1);
}

TEST_F(PlayerStrategyTabTest, AnotherClubsPlayerAndPageChangeNothing)
{
    PLAYER* theirs = database->get_player(rival->roster[0]);
    TEAM_PAGE* page = show(rival, 23);
    page->strategy_player_id = theirs->id;
    EXPECT_TRUE(page->strategy_sliders.empty());
    const std::string before = state();
    // 77 differs from the 0 expected at the end, so a write that got through would show.
    WM_TEXT_EDIT edit(0, 0, 40, 50, "77", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
    page->handle_page(&edit, 173, 0);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both snapshots in full, as
    // EXPECT_EQ would.
    EXPECT_TRUE(state() == before);
    // A player of another organisation on the user's own page: nothing either.
    page = show(top, 23);
    page->strategy_player_id = theirs->id;
    // A new snapshot is taken after the page is shown and the id set, so a difference can come
    // from the command alone.
    const std::string shown = state();
    page->handle_page(&edit, 173, 0);
    EXPECT_TRUE(state() == shown);
    EXPECT_EQ(theirs->strategy_pitch_count, 0);
}
} // namespace
