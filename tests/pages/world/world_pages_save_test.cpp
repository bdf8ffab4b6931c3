// What the ballpark and nation pages change is saved with the game: a small played
// world, a marker moved and a month's temperature typed on the ballpark page, a nation
// added on the nation page, the game saved through its whole-save path and opened again
// in a fresh database.
#include <gtest/gtest.h>

#include "app/framework/drag_and_drop.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "model/people/human_manager.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/world/nation_page.h"
#include "pages/world/nation_page_commands.h"
#include "pages/world/park_page.h"
#include "pages/world/park_page_commands.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
// Adds nothing to the shared fixture except a suite name of its own.
class WorldPagesSave : public schedule_pages_fixture::SchedulePagesTest
{
};

TEST_F(WorldPagesSave, TheParkAndTheNewNationAreThereAfterReopening)
{
    // Park 1 is generated only when the played world has none, so the steps below can rely on that
    // id either way.
    if (database->get_park(1) == nullptr)
    {
        auto* park = new PARK();
        park->generate_random_park(0, 0, 2, 2, 2, true);
        park->name = "Saved Park";
        database->add_park(park);
    }
    PARK* park = database->get_park(1);
    ASSERT_NE(park, nullptr);
    // A known starting point makes the result independent of where the marker stood before. The
    // drag from (200, 200) to (240, 220) moves it by 40 and 20, so 100, 100 becomes the 140, 120
    // expected after reopening.
    park->positions_x[1] = 100;
    park->positions_y[1] = 100;
    new PARK_PAGE(1, PARK_TAB_PICTURES);
    auto* page = show_content<PARK_PAGE>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->drop_overlay, nullptr);
    DROP_SCENE scene;
    scene.page = page;
    scene.page_id = PARK_PAGE_ID;
    drag_start_x = 200;
    drag_start_y = 200;
    dispatch_drop(scene, nullptr, page->drop_overlay, 240, 220, 1, 0);
    // The edit box is built by hand and passed as the control that raised the command. Its text is
    // the typed value, and the 6 sent with the command is the index into temperature that is read
    // back at the end.
    WM_TEXT_EDIT july(0, 0, 50, 40, "85", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
    page->handle_page(&july, PARK_COMMAND_TEMPERATURE, 6);

    human->set_commissioner_mode(true);
    const int32_t nations_before = world()->nations.count;
    new NATION_PAGE(1, NATION_TAB_EDITOR);
    auto* nation_page = show_content<NATION_PAGE>();
    ASSERT_NE(nation_page, nullptr);
    nation_page->handle_page(nullptr, NATION_COMMAND_ADD, 0);
    // After the command the page stands on the nation it added, so its nation_id is the id to look
    // up again in the reopened database.
    const int32_t added = nation_page->nation_id;
    ASSERT_NE(database->find_nation(added), nullptr);

    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    manager->close_all_dialogs(true);
    manager->set_current_area(AREA_CONTENT);
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    // The park and the nation are fetched again by id, because the pointers taken earlier came
    // from the database that has been replaced.
    PARK* read = database->get_park(1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->positions_x[1], 140);
    EXPECT_EQ(read->positions_y[1], 120);
    EXPECT_EQ(read->temperature[6], 85);
    ASSERT_NE(database->world, nullptr);
    EXPECT_EQ(database->world->nations.count, nations_before + 1);
    const NATION* nation = database->find_nation(added);
    ASSERT_NE(nation, nullptr);
    EXPECT_STREQ(nation->name.c_str(), "New Nation");
    EXPECT_EQ(nation->language_pct_total, 100);
}
} // namespace
