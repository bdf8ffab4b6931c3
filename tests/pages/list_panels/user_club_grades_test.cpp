// A new game made the way Start Game makes it, its manager running a club: the player
// list of the inaugural draft's pool shows every player's overall and potential grade
// through his scouting director's reports, none of them hidden.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data_io/creation/creation_steps.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/world/world_data_versions.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/scout_selection.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/platform_clock.h"
#include "platform/window.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace
{
// Makes a world from a preset league, gives a club to a human manager and builds a draft pool list
// over sixty of its players. The checks then read what building the list left behind: the static
// list_scout_id and the two list grades on each player. The fixture sets the process-wide state
// this rests on before the world is made and resets it afterwards.
constexpr int32_t MAL = 1;

class UserClubGrades : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data();
        reset_data_versions();
        // Seeded before the world is created, so its random draws repeat and the count and spread
        // checks meet the same players each run.
        seed_random_generator(2008);
        init_font_system();
        reset_window_state();
        // A failure here leaves SetUp at once; gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(open_headless_screen(1280, 1024));
        set_milliseconds_clock(100000);
        PLAYER_LIST_PANEL::reset_list_state();
    }
    void TearDown() override
    {
        PLAYER_LIST_PANEL::reset_list_state();
        reset_gui_skin();
        reset_platform_clock();
        reset_window_state();
        close_font_system();
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
    }
};

TEST_F(UserClubGrades, TheUsersDirectorGradesTheDraftPool)
{
    std::string error;
    create_blank_game();
    ASSERT_NE(db_new, nullptr);
    ASSERT_NE(build_preset_league(db_new, MAL), nullptr);
    add_default_human_manager(); // on the first club
    // The steps above work on db_new; from here on the test reads db, so manager and club are
    // looked up there.
    ASSERT_TRUE(new_world_runner::make_playable(&error)) << error << " " << last_error();
    ASSERT_GT(db->human_managers.count, 0);
    auto* user = static_cast<HUMAN_MANAGER*>(db->human_managers.items[0]);
    set_current_human_manager(db, user);
    TEAM* club = db->get_team(user->team_id);
    ASSERT_NE(club, nullptr);
    ASSERT_NE(db->world->complete_scouting_system, 0) << "a new game scouts completely";
    // The pool the club drafts from, as the draft pool's list shows it.
    PTRARRAY players(64);
    // Stops at 60, so the check below passes only with exactly 60. The array holds the world's own
    // PLAYER objects, which is how grades set through the list are seen here.
    for (int32_t i = 0; i < db->players.count && players.count < 60; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]);
            p != nullptr && !p->is_deleted() && p->draft_eligible != 0 && p->draft_league_id == MAL)
            players.add(p);
    ASSERT_GE(players.count, 60);
    PANEL_FRAME frame(&get_gui_skin(), 0, 0, 639, 479, "Players", nullptr, 0, -1, 0, 0, nullptr, nullptr, 0, 0);
    PLAYER_LIST_PANEL list(0, 0, 639, 459, PLAYER_LIST_DRAFT_POOL, &players, 0, &frame, 0, 0);
    EXPECT_EQ(PLAYER_LIST_PANEL::list_scout_id, club->get_head_scout_id());
    // Equality alone would also hold if both ids were 0.
    EXPECT_GT(PLAYER_LIST_PANEL::list_scout_id, 0);
    std::set<int32_t> grades;
    for (int32_t i = 0; i < players.count; ++i)
    {
        const auto* p = static_cast<const PLAYER*>(players.items[i]);
        EXPECT_GE(p->list_ability_grade, 20) << p->id;
        EXPECT_LE(p->list_ability_grade, 80) << p->id;
        EXPECT_GE(p->list_potential_grade, p->list_ability_grade) << p->id;
        grades.insert(p->list_ability_grade);
    }
    // The set drops repeats: sixty players all graded 50 pass the range checks but give size 1 and
    // fail here.
    EXPECT_GE(grades.size(), 4u) << "grades that tell the players apart";
    db->world->overall_rating_display = 1; // values 20 to 80
    const WM_STYLE_SET& style = get_gui_skin().get_style_set("TABLE_CELL");
    auto* first = static_cast<PLAYER*>(players.items[0]);
    WM_SCREEN_OBJECT* cell = make_styled_player_cell(first, 29, style, style, false, PLAYER_LIST_DRAFT_POOL);
    const auto* label = dynamic_cast<const WM_SCRIPT*>(cell);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(label->text.value.text), std::to_string(first->list_ability_grade));
    // The cell was never handed to a grid or panel, so the test deletes it.
    delete cell;
}
} // namespace
