// "Create Fictional Player(s)" in a real window on a private X server with the shipped
// skin: "Closer" chosen in the position list by two clicks, the count field emptied and
// "3" typed with key events sent by another client, then "Create Player(s)" clicked:
// three closers join the game, the notice names them by their role and the dialog is
// gone.
#include <gtest/gtest.h>

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "dialogs/league/create_player_dialog.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_text_edit.h"
#include "gui/display_gui.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_list_box.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "platform/font.h"
#include "platform/image_cache.h"
#include "platform/input_state.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_screen.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/teams/gm_world.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace
{
// The window, page background and saved picture share this size, so a widget's coordinates are
// used directly as event coordinates in the window.
constexpr int16_t W = 1024, H = 768;

// Runs the dialog through the real event path: SetUp opens the program's window plus a second X
// connection, the peer, and installs a generated world in the globals. The test then sends events
// over the peer and runs frames until their effect is seen in the widgets, the dialog or the
// database. TearDown undoes the globals, because they outlive the fixture.
class CreatePlayerDialogOnDisplay : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    RECORDING_HOOKS hooks;
    // Captured while the fixture is constructed, before SetUp replaces the global, so that
    // TearDown can put it back.
    DATABASE* saved = db;
    DATABASE* database = nullptr;
    HUMAN_MANAGER* human = nullptr;
    Display* peer = nullptr;
    Window window = 0;
    std::unique_ptr<WM_PAGE_MANAGER> manager;

    void SetUp() override
    {
        KWEL_REQUIRE_DISPLAY(24);
        init_font_system();
        reset_toolkit_state();
        reset_gui_skin();
        reset_skin_database_state();
        ASSERT_TRUE(kwel_test::open_window_with_peer(W, H, &peer));
        window = get_x_window();
        ASSERT_TRUE(program_screen::load_shipped_skin("create_player_skin"));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        manager->backgrounds[0].set_size(W, H);
        manager->backgrounds[0].clear(COLOUR_BLACK, true);
        app_page_manager = manager.get();
        reset_pending_alert();
        // Seeded before the world is built and before players are created, so draws from this
        // generator start at the same point on each run.
        seed_random_generator(31);
        database = new DATABASE("display.lg");
        // The dialog is constructed without a database argument, so the test's database has to be
        // the global one before a dialog is made.
        db = database;
        gm_world::WORLD_SHAPE shape;
        shape.organizations = 4;
        shape.affiliates = 0;
        shape.free_agents = 0;
        gm_world::build(database, shape);
        human = new HUMAN_MANAGER();
        database->add_human_manager(human);
        // Without this right the Create button closes the dialog and makes nobody, as
        // OnlyTheCommissionerCreates checks.
        human->set_commissioner_mode(true);
        database->current_manager = human;
        local_user.current_league_id = 1;
    }
    void TearDown() override
    {
        // A test skipped in SetUp leaves before the window, manager and database are made, and the
        // steps below are for those.
        if (IsSkipped())
            return;
        // Walks a copy, because deleting an object may change top_level_list during the loop.
        // Objects marked not_owned are left to their owner. This also removes a dialog left open
        // by a failed assertion.
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        manager.reset();
        app_page_manager = nullptr;
        reset_pending_alert();
        delete database;
        db = saved;
        local_user.reset();
        reset_random_generator();
        reset_gui_skin();
        reset_skin_database_state();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        kwel_test::close_window_with_peer(&peer);
        database_test_paths::remove_database_test_paths();
    }

    // Runs n turns of the program's loop. The first XSync makes the server process what the peer
    // sent before platform_poll reads the queue; without it an event could arrive some frames
    // late. The second does the same for the program's own drawing requests.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            XSync(peer, False);
            platform_poll();
            manager->run_frame(true);
            XSync(get_x_display(), False);
            usleep(2000);
        }
    }
    // Frames until the condition holds (at most a few seconds).
    template <typename F> bool frames_until(F&& done)
    {
        // Each frame sleeps at least 2 ms, so 1500 of them give the condition at least 3 seconds.
        // A condition that already holds runs no frame, and the check after the loop also counts
        // the effect of the last frame.
        for (int i = 0; i < 1500 && !done(); ++i)
            frames(1);
        return done();
    }
    // Sends motion, press and release as separate steps with frames between them, so the widget
    // under the point can notice the pointer before the press, and the press before the release.
    void click(const program_driver::POINT& p)
    {
        XEvent e{};
        e.xmotion.type = MotionNotify;
        e.xmotion.display = peer;
        e.xmotion.window = window;
        e.xmotion.root = DefaultRootWindow(peer);
        e.xmotion.x = p.x;
        e.xmotion.y = p.y;
        e.xmotion.same_screen = True;
        // With propagation off, the server hands the event to clients that selected pointer motion
        // on this window. The real pointer does not move.
        XSendEvent(peer, window, False, PointerMotionMask, &e);
        frames(2);
        kwel_test::send_x_button_event(peer, window, ButtonPress, 1, p.x, p.y);
        frames(2);
        kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, p.x, p.y);
        frames(3);
    }
    // Looks for the dialog by type in the top-level list instead of using a kept pointer, which
    // would dangle once the dialog is closed and deleted.
    bool dialog_open() const
    {
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (dynamic_cast<CREATE_PLAYER_DIALOG*>(o) != nullptr)
                return true;
        return false;
    }
};

TEST_F(CreatePlayerDialogOnDisplay, ThreeClosersChosenTypedAndCreatedByEvents)
{
    auto* dialog = new CREATE_PLAYER_DIALOG();
    // From here the dialog belongs to the toolkit; the test keeps a plain pointer that is good
    // only while the dialog is open.
    manager->get_area_container(0)->add_top_level_object(dialog, false);
    frames(5);
    std::vector<WM_SCREEN_OBJECT*> all;
    program_driver::collect(dialog, all);
    WM_LIST_BOX* positions = nullptr;
    WM_TEXT_EDIT* count = nullptr;
    WM_BUTTON* create = nullptr;
    for (WM_SCREEN_OBJECT* o : all)
    {
        // The controls are recognised by the command they report, not by place or caption. A list
        // box carries it in change_user_data_2, the text field and the button in user_data_2.
        if (auto* l = dynamic_cast<WM_LIST_BOX*>(o); l != nullptr && l->change_user_data_2 == CREATE_PLAYER_DIALOG::POSITION_COMMAND)
            positions = l;
        if (auto* e = dynamic_cast<WM_TEXT_EDIT*>(o); e != nullptr && e->user_data_2 == CREATE_PLAYER_DIALOG::COUNT_COMMAND)
            count = e;
        if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_2 == CREATE_PLAYER_DIALOG::CREATE_COMMAND)
            create = b;
    }
    ASSERT_NE(positions, nullptr);
    ASSERT_NE(count, nullptr);
    ASSERT_NE(create, nullptr);
    // The position list opened by a click, "Closer" chosen by another.
    click(program_driver::centre_of(positions));
    ASSERT_TRUE(frames_until([&] { return positions->popup_menu != nullptr && positions->popup_menu->visible; }))
        << "the list did not open";
    WM_BUTTON* closer = nullptr;
    // Each row's button holds its position value in user_data_2; 13 is the closer, so the search
    // does not depend on row order or wording.
    for (int32_t row = 0; row < positions->popup_menu->line_count; ++row)
        if (WM_BUTTON* item = positions->popup_menu->get_item(row); item != nullptr && item->user_data_2 == 13)
            closer = item;
    ASSERT_NE(closer, nullptr);
    // The click goes to the item's centre, which means something only once the item is laid out
    // with a real width.
    ASSERT_TRUE(frames_until([&] { return closer->visible && closer->width > 0; }));
    click(program_driver::centre_of(closer));
    ASSERT_TRUE(frames_until([&] { return dialog->position_kind == 13; })) << "Closer was not chosen";
    // The count: the field clicked at its end, emptied and typed.
    click({count->x + count->width - 3, count->y + count->height / 2});
    for (int i = 0; i < 3; ++i)
        kwel_test::send_program_key(peer, window, XK_BackSpace, 0, 2000, 2000);
    kwel_test::send_program_text(peer, window, "3", 2000, 2000);
    // Both are awaited because the field can read "3" before the dialog has taken the number over,
    // and Create works from player_count.
    ASSERT_TRUE(frames_until([&] { return std::string(count->text.c_str()) == "3" && dialog->player_count == 3; }))
        << "the field reads \"" << count->text.c_str() << "\"";
    // Kept for a person to look at.
    {
        const std::filesystem::path folder = std::filesystem::current_path() / "test_work" / "create_player_dialog";
        std::filesystem::create_directories(folder);
        program_screen::save_window_png(peer, window, W, H, folder.string(), "typed.png");
    }
    const int32_t before = database->players.count;
    click(program_driver::centre_of(create));
    // After this the dialog and the widgets found in it must not be touched; the remaining checks
    // use the database and the notice.
    ASSERT_TRUE(frames_until([&] { return !dialog_open(); })) << "the dialog stayed open";
    EXPECT_EQ(database->players.count - before, 3);
    ASSERT_TRUE(is_pending_alert());
    const std::string report = get_pending_alert().text.c_str();
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(report.rfind("Created: CL ", 0), 0u) << report;
    size_t closers = 0;
    // Steps past the three characters of each match: "CL " before each of three names gives 3.
    for (size_t at = report.find("CL "); at != std::string::npos; at = report.find("CL ", at + 3))
        ++closers;
    EXPECT_EQ(closers, 3u) << report;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}
} // namespace
