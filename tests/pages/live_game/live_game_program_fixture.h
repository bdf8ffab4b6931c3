#pragma once
// The real program's live game tests: a small game whose starting page is its schedule
// page and whose manager runs a club that plays on the day, saved with the profile that
// makes the program open it; the private X server; and the pages the program will show,
// which each test builds headless at the program's size (compute_points).
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <unistd.h>
#include <sys/wait.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "gui/widgets/wm_grid.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "pages/schedule/schedule_page_commands.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "platform/image_cache.h"
#include "platform/platform_clock.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/common/program_session.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace live_game_program_fixture
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using program_session::PROGRAM;

class LiveGameProgramTest : public schedule_pages_fixture::SchedulePagesTest,
                            protected program_session::PROGRAM_SESSION
{
  protected:
    // A control of a page built headless: where to click it, and its rectangle with the
    // pixels the window must show there.
    struct TARGET
    {
        program_driver::POINT point;
        program_driver::RECT rect;
        std::vector<unsigned long> pixels;
    };
    static TARGET target_of(WM_SCREEN_OBJECT* o)
    {
        TARGET t;
        t.point = program_driver::centre_of(o);
        t.rect = program_driver::rect_of(o);
        t.pixels = program_driver::headless_rect(t.rect);
        return t;
    }
    // The centre of the live page's tab button of that tab (0, 0 when it has none).
    static program_driver::POINT tab_point(GAME_PAGE* page, int32_t tab)
    {
        for (int32_t i = 0; i < page->panel_frame->tab_buttons.count; ++i)
            if (auto* b = static_cast<WM_BUTTON*>(page->panel_frame->tab_buttons.items[i]);
                b != nullptr && b->user_data_2 == tab)
                return program_driver::centre_of(b);
        return {};
    }
    // The button of the screen area that sends the command.
    WM_BUTTON* find_button(int16_t area, intptr_t command)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        program_driver::collect(manager->get_area_container(area), all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_1 == command)
                return b;
        return nullptr;
    }


    // home_tag names the test's home folder; pbp_speed, when not -1, is the play-by-play
    // speed the profile keeps for the program.
    explicit LiveGameProgramTest(const char* tag, int32_t speed = -1) : home_tag(tag), pbp_speed(speed) {}

    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home(home_tag);
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        simulate_until(make_date(2, 4, 2010));
        const std::vector<SCHEDULED_GAME*> today = games_today();
        ASSERT_FALSE(today.empty());
        scheduled = today.front();
        game_id = scheduled->game_id;
        give_the_clubs_a_park();
        TEAM* club = database->get_team(scheduled->away_team);
        ASSERT_NE(club, nullptr);
        human->team_id = club->team_id;
        human->league_id = 1;
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        // The program seeds its draws from the clock: an injury to one of his players
        // would put its notice over the schedule page the path clicks next.
        human->stop_on_injury = 0;
        human->stop_on_day_to_day_injury = 0;
        // For the same reason the world plays without injuries: one to a player of his
        // club in a plate appearance he manages leaves a hole, and the page then holds
        // his lineup tab until he fills it (GameLoopTest covers that path), which the
        // clicks these tests make from pictures of the headless game cannot follow.
        database->world->injuries_enabled = 0;
        club->human_team = 1;
        club->human_id = human->id;
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        PAGE_LINK schedule;
        schedule.page_id = SCHEDULE_PAGE_ID;
        schedule.write_long(1);
        schedule.write_byte(0);
        schedule.set_title_string("Test League Schedule");
        page_link_lists.home_link.copy_from(schedule);
        APP_FRAMEWORK::save_bookmark_page_links();
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1,
                                          [this](LOCAL_USER& profile)
                                          {
                                              if (pbp_speed >= 0)
                                                  profile.live_game_setting_2 = pbp_speed;
                                          }));
        compute_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        manager->close_all_dialogs(true);
        local_user.current_league_id = 0;
        reset_game_page_state();
        install_drag_handler(nullptr);
        reset_platform_clock();
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        SchedulePagesTest::TearDown();
    }

    // The generated clubs have no ballpark and no colours: they share one park with the
    // shipped grass picture and the default spots, so that the broadcast tab shows its
    // field and cards.
    void give_the_clubs_a_park()
    {
        auto* park = new PARK();
        park->set_default_geometry(false);
        park->name = "Test Park";
        park->picture = "default_grass.jpg";
        park->picture_night = "default_grass.jpg";
        park->avg = park->avg_l = park->avg_r = park->d = park->t = park->hr = park->hr_r = park->hr_l = 1.0;
        const int16_t fences[PARK_DIRECTIONS] = {330, 372, 385, 404, 381, 367, 325};
        std::copy(std::begin(fences), std::end(fences), park->distances);
        const int32_t park_id = database->add_park(park);
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (TEAM* team = database->get_team(t))
            {
                team->park_id = park_id;
                // Club colours as a new world gives them: a dark band under white names.
                team->set_background_color(0x1E3C78 + t * 0x10);
                team->set_text_color(0xFFFFFF);
            }
    }

    WM_PAGE_BASE* area_page(int16_t area) const
    {
        return static_cast<WM_PAGE_BASE*>(manager->get_area(area)->current().page);
    }
    GAME_PAGE* game_page() const { return dynamic_cast<GAME_PAGE*>(area_page(3)); }
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            manager->run_frame(false);
        manager->draw_dirty_rectangles();
    }

    // The play-by-play box as the headless page draws it while a play is told: its
    // heading, where the box covers what lies under it, and its lines' area once
    // emptied. The window shows a play's lines when it shows the heading and the lines'
    // area no longer looks empty.
    struct PBP_BOX_LOOK
    {
        program_driver::RECT heading, lines;
        std::vector<unsigned long> heading_pixels, empty_lines;
    };
    static PBP_BOX_LOOK look_of_pbp_box(GAME_PAGE* page)
    {
        PBP_BOX_LOOK look;
        WM_SCREEN_OBJECT* heading = nullptr;
        for (WM_SCREEN_OBJECT* child : page->pbp_box->get_children())
            if (auto* label = dynamic_cast<WM_SCRIPT*>(child);
                label != nullptr && label->text.value.text != nullptr &&
                std::string(label->text.value.text) == "Play-by-Play")
                heading = child;
        EXPECT_NE(heading, nullptr);
        if (heading == nullptr)
            return look;
        look.heading = program_driver::rect_of(heading);
        look.heading_pixels = program_driver::headless_rect(look.heading);
        look.lines = program_driver::rect_of(page->pbp_grid);
        page->pbp_grid->clear(true);
        page->pbp_grid->refresh();
        app_page_manager->draw_dirty_rectangles();
        look.empty_lines = program_driver::headless_rect(look.lines);
        return look;
    }
    static bool shows_pbp_lines(Display* peer, Window window, const PBP_BOX_LOOK& look)
    {
        return !look.heading_pixels.empty() &&
               program_driver::grab_rect(peer, window, look.heading) == look.heading_pixels &&
               program_driver::grab_rect(peer, window, look.lines) != look.empty_lines;
    }

    // A key pressed and let go as a hand does.
    static void send_key(Display* peer, Window window, KeySym symbol)
    {
        XEvent e{};
        e.xkey.type = KeyPress;
        e.xkey.display = peer;
        e.xkey.window = window;
        e.xkey.root = DefaultRootWindow(peer);
        e.xkey.same_screen = True;
        e.xkey.keycode = XKeysymToKeycode(peer, symbol);
        XSendEvent(peer, window, False, KeyPressMask, &e);
        e.xkey.type = KeyRelease;
        XSendEvent(peer, window, False, KeyReleaseMask, &e);
        XFlush(peer);
    }

    // A key pressed and let go as a hand does it on the keyboard: the server's key state
    // changes too, which a sent event leaves alone (a drop-down list reads Return as
    // held).
    static void press_key_by_hand(Display* peer, Window window, KeySym symbol)
    {
        using FAKE_KEY = int (*)(Display*, unsigned int, int, unsigned long);
        static void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
        auto fake = xtest != nullptr ? reinterpret_cast<FAKE_KEY>(dlsym(xtest, "XTestFakeKeyEvent")) : nullptr;
        ASSERT_NE(fake, nullptr) << "no XTest library";
        XSetInputFocus(peer, window, RevertToPointerRoot, CurrentTime);
        const unsigned int code = XKeysymToKeycode(peer, symbol);
        fake(peer, code, True, CurrentTime);
        XFlush(peer);
        usleep(120000);
        fake(peer, code, False, CurrentTime);
        XFlush(peer);
        usleep(120000);
    }

    // The points clicked and the pictures waited for, from the same pages built headless.
    virtual void compute_points() = 0;

    const char* home_tag;
    int32_t pbp_speed;
    SCHEDULED_GAME* scheduled = nullptr;
    int32_t game_id = 0;
};
} // namespace live_game_program_fixture
