// The stored games dialog of the start screen in the program's window on a private X
// server with the shipped skin: its game buttons stand in two columns on the screen, a
// click highlights one, a rename to "a/b" is refused with the folders left as they
// were, and OK opens the game with the top area shown.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/app_test_install.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "app/skin/shipped_skin.h"
#include "dialogs/application/load_game_dialog.h"
#include "dialogs/application/shell_commands.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/message_box.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "pages/shell/shell_pages.h"
#include "platform/mouse_handler.h"
#include "platform/platform_poll.h"
#include "platform/x_test_support.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace
{
namespace fs = std::filesystem;

// The small game of the database tests, built here into the program's saved games.
struct GAME_BUILDER : database_game_fixture::DatabaseGameTest
{
    using DatabaseGameTest::build_game;
};

Display* peer = nullptr;

bool open_window_and_peer(const WINDOW_DESCRIPTION& description)
{
    if (!open_window(description, 0))
        return false;
    peer = XOpenDisplay(nullptr);
    return peer != nullptr;
}

std::string text_below(const WM_SCREEN_OBJECT* object)
{
    if (const auto* box = dynamic_cast<const TEXT_BOX_BASE*>(object))
        return box->get_text();
    for (const WM_SCREEN_OBJECT* child : object->get_children())
    {
        std::string text = text_below(child);
        if (!text.empty())
            return text;
    }
    return "";
}

class StoredGamesOnDisplay : public app_test::APP_INSTALL
{
  protected:
    void SetUp() override
    {
        KWEL_REQUIRE_DISPLAY(24);
        APP_INSTALL::SetUp();
        fs::remove_all(data + "/skins/vorn modern");
        kwel_test::install_shipped_skin(data, "vorn modern");
        app_window_opener = open_window_and_peer;
        install_shell();
        ASSERT_TRUE(start()) << problem.c_str();
        // Error boxes are written down: a box of its own would wait for a click.
        boxes_ = std::make_unique<RECORDING_HOOKS>();
        set_idle_wait(0);
        local_user.show_start_dialog = 0;
        APP_FRAMEWORK::logo_displaying();
        APP_FRAMEWORK::create_starting_pages();
        app_page_manager->show_area(app_page_manager->current_area_index);
        // Two saved games; none is open.
        FOLDER saved;
        APP_FRAMEWORK::open_saved_games_folder(&saved);
        saved_games = saved.path_text();
        delete db;
        db = new DATABASE("league.lg");
        GAME_BUILDER::build_game(*db);
        db->game_loaded = 1;
        db->create_folder_tree();
        ASSERT_TRUE(db->save_database(true)) << (boxes_->errors.empty() ? "" : boxes_->errors.back());
        delete db;
        db = nullptr;
        fs::copy(saved_games + "/league.lg", saved_games + "/second.lg", fs::copy_options::recursive);
        // Fourteen more entries fill the first column.
        for (int i = 10; i < 24; ++i)
            fs::create_directories(saved_games + "/g" + std::to_string(i) + ".lg");
        for (int i = 0; i < 5; ++i)
            frames(1);
    }
    void TearDown() override
    {
        // The pointer shapes made on this window's connection die with it: the next
        // case's window must not be handed them.
        reset_mouse_state();
        if (peer != nullptr)
            XCloseDisplay(peer);
        peer = nullptr;
        reset_shell();
        reset_databases();
        boxes_.reset();
        APP_INSTALL::TearDown();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            XSync(get_x_display(), False);
            platform_poll();
            APP_FRAMEWORK::run_gui_frame();
            XSync(get_x_display(), False);
        }
    }
    void click(const WM_SCREEN_OBJECT* object)
    {
        const int px = object->x + object->width / 2, py = object->y + object->height / 2;
        XEvent e{};
        e.xmotion.type = MotionNotify;
        e.xmotion.display = peer;
        e.xmotion.window = get_x_window();
        e.xmotion.root = DefaultRootWindow(peer);
        e.xmotion.x = px;
        e.xmotion.y = py;
        e.xmotion.same_screen = True;
        XSendEvent(peer, get_x_window(), False, PointerMotionMask, &e);
        XSync(peer, False);
        frames(2);
        kwel_test::send_x_button_event(peer, get_x_window(), ButtonPress, 1, px, py);
        XSync(peer, False);
        frames(2);
        kwel_test::send_x_button_event(peer, get_x_window(), ButtonRelease, 1, px, py);
        XSync(peer, False);
        frames(3);
    }
    // Frames until the object stands still inside the window (dialogs slide in).
    void settle(const WM_SCREEN_OBJECT* object)
    {
        int16_t last_x = -32000, last_y = -32000;
        int still = 0;
        kwel_test::wait_until(
            4000, [&] { return still >= 3; },
            [&]
            {
                frames(1);
                still = object->x == last_x && object->y == last_y && object->y >= 0 ? still + 1 : 0;
                last_x = object->x;
                last_y = object->y;
            });
    }
    uint32_t pixel(int px, int py)
    {
        XImage* image = XGetImage(peer, get_x_window(), px, py, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr)
            return 0xDEADBEEF;
        const uint32_t p = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu;
        XDestroyImage(image);
        return p;
    }
    template <typename T> T* newest() const
    {
        for (auto it = top_level_list.rbegin(); it != top_level_list.rend(); ++it)
            if (auto* object = dynamic_cast<T*>(*it))
                return object;
        return nullptr;
    }
    // The start screen's "Load Game" row, and the dialog it opens once it stands still;
    // null (with the failure written down) when it opened none.
    LOAD_GAME_DIALOG* open_load_game_dialog()
    {
        WM_RESULT_CODE result = 0;
        const bool ran = run_shell_command(
            SHELL_COMMAND_CALL{nullptr, 2, 0, SHELL_START_SCREEN, AREA_START_SCREEN}, &result);
        EXPECT_TRUE(ran) << "the start screen's Load Game row";
        if (!ran)
            return nullptr;
        frames(3);
        auto* dialog = newest<LOAD_GAME_DIALOG>();
        if (dialog != nullptr)
            settle(dialog);
        return dialog;
    }
    std::set<std::string> folders() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(saved_games))
            names.insert(entry.path().filename().string());
        return names;
    }
    WM_BUTTON* positive_button(DIALOG_BASE* dialog) const
    {
        for (int32_t i = 0; i < dialog->record_count; ++i)
            if (dialog->records[i].kind == DIALOG_BUTTON_POSITIVE)
                return dialog->records[i].button;
        return nullptr;
    }

    std::string saved_games;
    std::unique_ptr<RECORDING_HOOKS> boxes_;
};

// Sixteen games, fifteen rows a column, the list a pixel taller than the grid: turned
// with the wheel to its end it shows the first column's last game whole, and a click
// there selects that game, which stays whole when the list is made again.
TEST_F(StoredGamesOnDisplay, TurnedToItsEndTheListShowsItsLastRowWholeForAClick)
{
    auto* dialog = open_load_game_dialog();
    ASSERT_NE(nullptr, dialog);
    WM_GRID* grid = dialog->get_grid();
    ASSERT_EQ(15, dialog->get_rows_per_column());
    ASSERT_TRUE(grid->is_scrolling()) << "the skin's list fits: nothing to turn";
    EXPECT_EQ(0, grid->get_offset()) << "opened at the top";
    const int px = grid->x + grid->width / 4, py = grid->y + grid->height / 2;
    for (int turn = 0; turn < 3; ++turn)
    {
        kwel_test::send_x_button_event(peer, get_x_window(), ButtonPress, 5, px, py);
        kwel_test::send_x_button_event(peer, get_x_window(), ButtonRelease, 5, px, py);
        XSync(peer, False);
        frames(2);
    }
    ASSERT_EQ(grid->scroll.get_maximum(), grid->get_offset()) << "at the end";
    const int inner_bottom = grid->y + grid->height - 1 - grid->style.border_bottom_gap;
    auto* last = dynamic_cast<WM_BUTTON*>(grid->get_cell(0, 14));
    ASSERT_NE(nullptr, last);
    EXPECT_EQ(14, grid->last_visible_row);
    EXPECT_LE(last->y + last->height - 1, inner_bottom) << "the last row cut at the grid's foot";
    click(last);
    ASSERT_TRUE(dialog->is_selected());
    EXPECT_EQ(14, dialog->get_selected_index());
    frames(2);
    last = dynamic_cast<WM_BUTTON*>(grid->get_cell(0, 14));
    ASSERT_NE(nullptr, last);
    EXPECT_EQ(14, grid->last_visible_row) << "made again";
    EXPECT_LE(last->y + last->height - 1, inner_bottom) << "made again";
}

TEST_F(StoredGamesOnDisplay, TwoColumnsAClickHighlightsARefusedRenameAndOKOpensTheGame)
{
    auto* dialog = open_load_game_dialog();
    ASSERT_NE(nullptr, dialog);
    ASSERT_EQ(16, dialog->get_game_count());
    WM_GRID* grid = dialog->get_grid();
    ASSERT_EQ(2, grid->column_count) << "the shipped skin's two columns";
    const int32_t rows = dialog->get_rows_per_column();
    ASSERT_EQ(15, rows) << "sixteen games need the second column";
    // Column by column: the 16th game, "second", opens the second column.
    auto* first = dynamic_cast<WM_BUTTON*>(grid->get_cell(0, 0));
    auto* second = dynamic_cast<WM_BUTTON*>(grid->get_cell(1, 0));
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_STREQ("second", second->get_text());
    EXPECT_EQ(first->y, second->y);
    EXPECT_GT(second->x, first->x + first->width / 2) << "the second column lies right of the first";
    const int16_t first_x = static_cast<int16_t>(first->x + 3),
                  row_y = static_cast<int16_t>(first->y + first->height / 2);
    const int16_t second_x = static_cast<int16_t>(second->x + 3);
    int16_t e1 = 0, e2 = 0, e3 = 0, e4 = 0;
    ASSERT_TRUE(grid->get_cell_area(1, 1, &e1, &e2, &e3, &e4));
    const int16_t empty_x = static_cast<int16_t>(e1 + 3), empty_y = static_cast<int16_t>((e2 + e4) / 2);
    // Read back from the server: both columns show a button, the cell below the second
    // column's only game shows none.
    const uint32_t plain = pixel(first_x, row_y);
    EXPECT_NE(0xDEADBEEFu, plain);
    EXPECT_EQ(plain, pixel(second_x, row_y)) << "a button in the second column";
    EXPECT_NE(plain, pixel(empty_x, empty_y)) << "an empty cell below it";

    // A click on the second column's game highlights it on the screen.
    click(second);
    ASSERT_TRUE(dialog->is_selected());
    EXPECT_STREQ("second.lg", dialog->get_game_name(dialog->get_selected_index()).c_str());
    EXPECT_NE(plain, pixel(second_x, row_y)) << "highlighted";
    EXPECT_EQ(plain, pixel(first_x, row_y)) << "the others stay plain";

    // Rename to "a/b": refused, nothing moves.
    const auto games = folders();
    click(dialog->get_rename_button());
    auto* prompt = newest<ENTER_TEXT_DIALOG>();
    ASSERT_NE(nullptr, prompt);
    settle(prompt);
    prompt->input->set_text("a/b");
    click(positive_button(prompt));
    auto* refusal = newest<MESSAGE_BOX>();
    ASSERT_NE(nullptr, refusal);
    settle(refusal);
    EXPECT_EQ("A name must not contain \"/\" or \"\\\".", text_below(refusal));
    EXPECT_EQ(games, folders());
    click(positive_button(refusal));
    EXPECT_EQ(nullptr, newest<MESSAGE_BOX>());
    ASSERT_EQ(prompt, newest<ENTER_TEXT_DIALOG>()) << "the prompt waits for a correction";
    prompt->remove_top_level_object(prompt, true, false);
    frames(2);

    // OK opens the selected game; the top area shows.
    WM_BUTTON* ok = positive_button(dialog);
    ASSERT_NE(nullptr, ok);
    EXPECT_TRUE(ok->enabled);
    click(ok);
    frames(5);
    ASSERT_NE(nullptr, db);
    EXPECT_TRUE(db->game_loaded);
    EXPECT_STREQ("second.lg", db->game_name.c_str());
    // The dialogs close with their transitions.
    EXPECT_TRUE(kwel_test::wait_until(
        4000, [&] { return newest<LOAD_GAME_DIALOG>() == nullptr; }, [&] { frames(1); }));
    WM_MANAGER* top = app_page_manager->get_area_container(AREA_TOP);
    ASSERT_NE(nullptr, top);
    EXPECT_TRUE(top->visible);
    EXPECT_FALSE(app_page_manager->get_area_container(AREA_START_SCREEN)->visible);
}
} // namespace
