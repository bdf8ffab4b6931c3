// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game on the ballpark page (the game's home page): its "Pictures &
// Coordinates" tab picked, the pitcher's marker dragged by (40, 20) moves on screen to
// exactly where the same page built headless draws it after the same move, and the
// pitcher's X and Y fields read the new coordinates. Every point and every expected
// pixel comes from the same page built headless; every wait polls the window's pixels
// with a time-out.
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
#include "model/world/park.h"
#include "pages/world/park_page.h"
#include "pages/world/park_page_commands.h"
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
constexpr int DX = 40;
constexpr int DY = 20;

class ParkProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("parkhome");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        if (database->get_park(1) == nullptr)
        {
            auto* park = new PARK();
            park->generate_random_park(0, 0, 2, 2, 2, true);
            park->name = "Test Park";
            database->add_park(park);
        }
        shown = database->get_park(1);
        ASSERT_NE(shown, nullptr);
        // The pitcher stands in the picture's empty top left, nobody under him before or
        // after the move; no picture file, so both sides draw the markers on the box's
        // own background.
        shown->positions_x[1] = 30;
        shown->positions_y[1] = 20;
        shown->picture = "no_such_picture.png";
        start_x = shown->positions_x[1];
        start_y = shown->positions_y[1];
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        PAGE_LINK link;
        link.page_id = PARK_PAGE_ID;
        link.write_long(0);
        link.write_long(1);
        link.set_title_string("Ballpark");
        page_link_lists.home_link.copy_from(link);
        APP_FRAMEWORK::save_bookmark_page_links();
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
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

    PARK_PAGE* open_headless(int32_t tab)
    {
        new PARK_PAGE(1, tab);
        manager->show_area(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        manager->draw_dirty_rectangles();
        return dynamic_cast<PARK_PAGE*>(content_page());
    }
    // The pitcher's marker and its drag handle on a built page.
    static WM_BUTTON* pitcher_handle(PARK_PAGE* page)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->get_text() != nullptr &&
                                                         std::string(b->get_text()) == "Pitcher")
                return b;
        return nullptr;
    }
    // The pitcher's row of coordinate fields.
    static RECT pitcher_fields(PARK_PAGE* page)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        RECT r{};
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* e = dynamic_cast<WM_TEXT_EDIT*>(o); e != nullptr && e->user_data_1 == PARK_COMMAND_MARKER_X &&
                                                           e->user_data_2 == 1)
                r = {e->x, e->y, e->width, e->height};
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* e = dynamic_cast<WM_TEXT_EDIT*>(o); e != nullptr && e->user_data_1 == PARK_COMMAND_MARKER_Y &&
                                                           e->user_data_2 == 1)
                r.width = e->x + e->width - r.x;
        return r;
    }

    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));

        PARK_PAGE* page = open_headless(PARK_TAB_PROFILE);
        ASSERT_NE(page, nullptr);
        ASSERT_GE(page->panel_frame->tab_buttons.count, 2);
        tab_point = centre_of(static_cast<WM_SCREEN_OBJECT*>(page->panel_frame->tab_buttons.items[1]));
        page = open_headless(PARK_TAB_PICTURES);
        ASSERT_NE(page, nullptr);
        WM_BUTTON* handle = pitcher_handle(page);
        ASSERT_NE(handle, nullptr);
        // The marker's whole card (its handle sits at (8, 1) in it), and where it stands
        // after the move.
        before_rect = {handle->x - 8, handle->y - 1, PARK_MARKER_WIDTH, PARK_MARKER_HEIGHT};
        after_rect = {before_rect.x + DX, before_rect.y + DY, before_rect.width, before_rect.height};
        grab_point = centre_of(handle);
        fields_rect = pitcher_fields(page);
        ASSERT_GT(fields_rect.width, 0);
        before_pixels = headless_rect(before_rect);
        before_fields = headless_rect(fields_rect);
        // The same page after the move.
        shown->positions_x[1] = static_cast<int16_t>(start_x + DX);
        shown->positions_y[1] = static_cast<int16_t>(start_y + DY);
        page = open_headless(PARK_TAB_PICTURES);
        ASSERT_NE(page, nullptr);
        after_pixels = headless_rect(after_rect);
        after_fields = headless_rect(fields_rect);
        ASSERT_NE(before_fields, after_fields);
        shown->positions_x[1] = start_x;
        shown->positions_y[1] = start_y;
    }

    bool quiet(const RECT& r, int polls, int ms) { return wait_for_quiet_rect(peer, window, r, polls, ms); }

    PARK* shown = nullptr;
    int16_t start_x = 0, start_y = 0;
    POINT tab_point, grab_point;
    RECT before_rect, after_rect, fields_rect;
    std::vector<unsigned long> before_pixels, after_pixels, before_fields, after_fields;
};

TEST_F(ParkProgram, ThePitchersMarkerDraggedMovesOnScreenAndItsFieldsReadTheMove)
{
    ASSERT_TRUE(start_program());
    const RECT screen{0, 0, WIDTH, HEIGHT};
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1200, 120000))
        << "the first page did not settle";
    save_picture("park_program", "1_profile.png", WIDTH, HEIGHT);
    send_click(peer, window, tab_point);
    ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, fields_rect) == before_fields; }))
        << "the pictures tab did not open with the pitcher's fields\n"
        << output();
    ASSERT_TRUE(quiet(screen, 6, 30000));
    ASSERT_EQ(grab_rect(peer, window, before_rect), before_pixels) << "the marker is not where the page puts it";
    save_picture("park_program", "2_pictures.png", WIDTH, HEIGHT);
    // The drag service counts the move from where the drag starts, the first of the
    // drag's ten steps: a tenth more brings the pointer (40, 20) past that point.
    send_drag(peer, window, grab_point, {grab_point.x + DX + DX / 10, grab_point.y + DY + DY / 10});
    kwel_test::send_motion(peer, window, WIDTH / 2, 45);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, fields_rect) == after_fields; }))
        << "the pitcher's X and Y fields do not read the move\n"
        << output();
    EXPECT_TRUE(wait_for(10000, [&] { return grab_rect(peer, window, after_rect) == after_pixels; }))
        << "the marker is not drawn where the move puts it";
    save_picture("park_program", "3_moved.png", WIDTH, HEIGHT);
    stop_program_and_expect_clean_output();
}
} // namespace
