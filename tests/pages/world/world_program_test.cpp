// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game on the world page (the game's home page): a nation's name
// opens its nation page, whose profile shows the nation's flag (loaded from the shipped
// flags: the game was saved and opened again, and flags are not stored) exactly as the
// same page built headless draws it. Every point and every expected pixel comes from
// the pages built headless; every wait polls the window's pixels with a time-out.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "gui/core/wm_script.h"
#include "pages/world/nation_page.h"
#include "pages/world/world_page.h"
#include "tests/common/test_support.h"
#include "platform/image_cache.h"
#include "platform/window.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/app/program_screen.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

// Gives the text of a button or a script label. Another kind of object, a null pointer
// (dynamic_cast then yields null) or a null text gives an empty string, so callers can compare the
// result without checking first.
std::string text_of(WM_SCREEN_OBJECT* o)
{
    if (auto* button = dynamic_cast<WM_BUTTON*>(o))
        return button->get_text() != nullptr ? button->get_text() : "";
    auto* label = dynamic_cast<WM_SCRIPT*>(o);
    return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "";
}

class WorldProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp here, before the base set-up has run. TearDown therefore
        // leaves early for a skipped test, as there is nothing to undo.
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("worldhome");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        ASSERT_GT(world()->nations.count, 0);
        shown = static_cast<NATION*>(world()->nations.items[0]);
        // A nation whose flag the installation ships.
        shown->abbreviation = "CAN";
        // The program runs as a separate process and sees only what is on disk, so the changed
        // abbreviation has to be set before this save.
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        PAGE_LINK link;
        link.page_id = WORLD_PAGE::PAGE_ID;
        link.write_long(0);
        link.set_title_string("World");
        // The home link is what makes the program open on the world page, where the test expects
        // the nation's link.
        page_link_lists.home_link.copy_from(link);
        APP_FRAMEWORK::save_bookmark_page_links();
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        // The headless pages find the same flag in their own data folder.
        const std::string flags = paths.custom + "/database/nation_flags";
        fs::create_directories(flags);
        fs::copy_file(kwel_test::source_folder() + "/data/database/nation_flags/can.png", flags + "/can.png",
                      fs::copy_options::overwrite_existing);
        // A failed ASSERT inside compute_points returns only from that function. It stands last in
        // SetUp so that nothing runs on half-filled points, and the recorded fatal failure keeps
        // the test body from starting.
        compute_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        manager->close_all_dialogs(true);
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        SchedulePagesTest::TearDown();
    }

    // Builds the world page and then the nation page on a headless screen, and notes for both
    // where the interesting object lies and which pixels it shows. The test later compares the
    // same rectangles of the program's window with these pixels.
    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));

        new WORLD_PAGE();
        manager->show_area(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        manager->draw_dirty_rectangles();
        auto* world_page = dynamic_cast<WORLD_PAGE*>(content_page());
        ASSERT_NE(world_page, nullptr);
        ASSERT_NE(world_page->grid, nullptr);
        // The link expected here is that of the first nation in the list, the one SetUp chose as
        // shown. The text check below stops the test if the cell holds another name.
        WM_SCREEN_OBJECT* link = world_page->grid->get_cell(0, 1);
        ASSERT_NE(link, nullptr);
        ASSERT_EQ(text_of(link), std::string(shown->name.c_str()));
        link_point = centre_of(link);
        link_rect = rect_of(link);
        // The pixels are copied after the dirty rectangles are drawn and before the nation page
        // takes over the same content area; later they would show the other page.
        link_pixels = headless_rect(link_rect);

        new NATION_PAGE(shown->nation_id, 1);
        manager->show_area(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        manager->draw_dirty_rectangles();
        auto* nation_page = dynamic_cast<NATION_PAGE*>(content_page());
        ASSERT_NE(nation_page, nullptr);
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(nation_page->panel_frame, all);
        // The nation's name may stand in several labels, so a label counts only if it also carries
        // an icon with a width. If several match, the last one found is kept.
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* label = dynamic_cast<WM_SCRIPT*>(o);
                label != nullptr && label->icon().get_width() > 0 && text_of(label) == shown->name.c_str())
                name_rect = rect_of(label);
        ASSERT_GT(name_rect.width, 0) << "the profile shows no flag beside the name";
        name_pixels = headless_rect(name_rect);
    }

    bool quiet(const RECT& r, int polls, int ms) { return wait_for_quiet_rect(peer, window, r, polls, ms); }

    // Points into the world's own list of nations; the fixture does not own it.
    NATION* shown = nullptr;
    POINT link_point;
    RECT link_rect, name_rect;
    std::vector<unsigned long> link_pixels, name_pixels;
};

TEST_F(WorldProgram, ANationsNameOpensItsPageWithItsFlagInTheProfile)
{
    ASSERT_TRUE(start_program());
    const RECT screen{0, 0, WIDTH, HEIGHT};
    // Matching the link's pixels proves that the page is up; the quiet wait after it lets the rest
    // of the window stop changing before the click is sent.
    ASSERT_TRUE(wait_for(60000, [&] { return grab_rect(peer, window, link_rect) == link_pixels; }))
        << "the world page did not open with the nation's link\n"
        << output();
    ASSERT_TRUE(quiet(screen, 6, 30000));
    save_picture("world_program", "1_world.png", WIDTH, HEIGHT);
    send_click(peer, window, link_point);
    // Moves the pointer off the clicked spot to the top of the window, so that it does not rest
    // there while the name's pixels are compared.
    kwel_test::send_motion(peer, window, WIDTH / 2, 45);
    // EXPECT rather than ASSERT: after a mismatch the second picture is still saved and the
    // program is still stopped.
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, name_rect) == name_pixels; }))
        << "the nation page does not show the name with its flag\n"
        << output();
    save_picture("world_program", "2_nation.png", WIDTH, HEIGHT);
    stop_program_and_expect_clean_output();
}
} // namespace
