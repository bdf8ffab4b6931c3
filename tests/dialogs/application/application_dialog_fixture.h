/*
 * Gives dialog tests a database game, a headless 1280 by 1024 screen, fixed clocks and a small set
 * of skin constants. Opened dialogs stand in top_level_list; newest() and count_open() search it
 * by type, press() and button_enabled() reach a dialog's buttons through its records, and
 * text_of() reads what a box shows. save_game() writes the game to disk and must run before
 * copy_game(), which copies that folder. snapshot() takes a folder's state, to be compared with a
 * later one directly or through expect_same_save().
 */
#pragma once
// The application dialogs headless over a small saved game in a temporary $SAVEDGAMES:
// a screen without a window, the skin's measures the dialogs read, the error boxes
// recorded, and the dialogs' own boxes read back from the top-level objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "gui/app/dialog_base.h"
#include "gui/app/message_box.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "gui/skin/gui_skin.h"
#include "gui/skin_test_entries.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/people/new_manager_defaults.h"
#include "platform/font.h"
#include "platform/keyboard_handler.h"
#include "platform/mouse_handler.h"
#include "platform/platform_clock.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace application_dialog_test
{
namespace fs = std::filesystem;

class ApplicationDialogTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        init_font_system();
        reset_window_state();
        reset_toolkit_state();
        reset_keyboard_state();
        reset_mouse_state();
        // If the screen cannot be opened, this fatal failure leaves SetUp and googletest skips the
        // test body.
        ASSERT_TRUE(open_headless_screen(1280, 1024));
        // Both clocks are set to constants, so what the dialogs read from them does not depend on
        // when the test runs. TearDown resets them.
        set_milliseconds_clock(100000);
        set_wall_clock(1700000000);
        // The reset comes before the constants are added, so that the skin starts from its reset
        // state and then holds the measures below.
        reset_gui_skin();
        const std::pair<const char*, int32_t> constants[] = {
            {"LOAD_GAME_DIALOG_WIDTH", 600},
            {"LOAD_GAME_DIALOG_HEIGHT", 320},
            {"LOAD_GAME_DIALOG_NUMBER_OF_COLUMNS", 2},
            {"BOOKMARKS_DIALOG_WIDTH", 450},
            {"BOOKMARKS_DIALOG_HEIGHT", 400},
            {"BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS", 3},
            {"BOOKMARKS_DIALOG_NUMBER_OF_ROWS", 10},
            {"PREFERENCES_DIALOG_WIDTH", 640},
            {"PREFERENCES_DIALOG_HEIGHT", 420},
            {"PROFILE_PANEL_ROW_HEIGHT", 18},
            {"MIDDLE_AREA_PANEL_X_GAP", 6},
            {"MIDDLE_AREA_PANEL_Y_GAP", 6},
            {"ENTER_TEXT_DIALOG_WIDTH", 300},
            {"ENTER_TEXT_DIALOG_HEIGHT", 120},
            {"MESSAGE_BOX_WIDTH", 400},
            {"MESSAGE_BOX_HEIGHT", 160},
            {"DIALOG_DEFAULT_CONTROL_WIDTH", 100},
            {"DIALOG_DEFAULT_CONTROL_HEIGHT", 20},
        };
        for (const auto& c : constants)
            kwel_test::add_skin_constant(c.first, c.second);
        reset_new_manager_defaults();
    }
    void TearDown() override
    {
        // Dialogs are deleted first, while the toolkit, skin, window and fonts they were built on
        // are still in place. The base teardown comes last, mirroring SetUp.
        close_all();
        reset_toolkit_state();
        reset_gui_skin();
        reset_new_manager_defaults();
        reset_platform_clock();
        reset_window_state();
        reset_program_entry_state();
        close_font_system();
        DatabaseGameTest::TearDown();
    }

    // Every top-level object deleted, newest first.
    void close_all()
    {
        // Works on a copy, because removing an object changes top_level_list and would upset a
        // loop running over it. Objects marked not_owned are left alone, as somebody else deletes
        // them.
        std::vector<WM_SCREEN_OBJECT*> open(top_level_list);
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (!(*it)->not_owned)
            {
                (*it)->remove_top_level_object(*it, false, false);
                delete *it;
            }
    }
    // The newest top-level object of the type, null for none.
    template <typename T> T* newest() const
    {
        // Walks from the end, where the latest object stands. The dynamic_cast also accepts types
        // derived from T, so asking for a base type can return any dialog built on it.
        for (auto it = top_level_list.rbegin(); it != top_level_list.rend(); ++it)
            if (auto* object = dynamic_cast<T*>(*it))
                return object;
        return nullptr;
    }
    template <typename T> int count_open() const
    {
        int n = 0;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            n += dynamic_cast<T*>(o) != nullptr ? 1 : 0;
        return n;
    }
    // The text a box shows (its first text box below it).
    static std::string text_of(const WM_SCREEN_OBJECT* object)
    {
        // A text box answers with its own text, even an empty one, and its children are not
        // searched. For other objects the children are tried in order, depth first, and empty
        // answers are passed over: with children giving "", "" and "Yes" the result is "Yes".
        if (const auto* box = dynamic_cast<const TEXT_BOX_BASE*>(object))
            return box->get_text();
        for (const WM_SCREEN_OBJECT* child : object->get_children())
        {
            std::string text = text_of(child);
            if (!text.empty())
                return text;
        }
        return "";
    }
    // Presses the dialog button of the kind.
    static WM_RESULT_CODE press(DIALOG_BASE* dialog, DIALOG_BUTTON_KIND kind)
    {
        // Calls the callback directly with the first record of that kind, so no mouse event or
        // screen position is needed. With no such button it returns 0, which can also be a real
        // result; the recorded failure is what marks the miss.
        for (int32_t i = 0; i < dialog->record_count; ++i)
            if (dialog->records[i].kind == kind)
                return DIALOG_BASE::handle_button_callback(dialog->records[i].button,
                                                           reinterpret_cast<intptr_t>(dialog), 0);
        ADD_FAILURE() << "no button of kind " << int(kind);
        return 0;
    }
    static bool button_enabled(const DIALOG_BASE* dialog, DIALOG_BUTTON_KIND kind)
    {
        // A missing button also gives false and records no failure, so false alone does not tell a
        // disabled button from an absent one.
        for (int32_t i = 0; i < dialog->record_count; ++i)
            if (dialog->records[i].kind == kind)
                return dialog->records[i].button->enabled;
        return false;
    }

    // The fixture's game saved, and copied into further game folders beside it.
    void save_game() { ASSERT_TRUE(db->save_database(false)); }
    void copy_game(const std::string& name)
    {
        // The name is the whole folder name, with its ".lg". The recursive option is needed to
        // bring subfolders along, and a file already present in the target makes the copy throw.
        fs::copy(game_path(), saved_games + "/" + name, fs::copy_options::recursive);
    }
    // Every file below the folder with its bytes.
    static std::map<std::string, std::string> snapshot(const std::string& root)
    {
        std::map<std::string, std::string> files;
        // A missing folder gives an empty map, where the iterator would throw.
        if (!fs::exists(root))
            return files;
        // Keys are relative to the root, so snapshots of different folders can be compared. A
        // folder is entered as "/", which makes an added or removed empty folder show up as well.
        for (const auto& entry : fs::recursive_directory_iterator(root))
            files[fs::relative(entry.path(), root).string()] =
                entry.is_regular_file() ? kwel_test::read_file(entry.path().string()) : "/";
        return files;
    }
    // Two snapshots hold the same files with the same bytes, a data file's save time
    // aside (a save rewrites it even when nothing changed).
    static void expect_same_save(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after)
    {
        using database_game_fixture::Bytes;
        using database_game_fixture::without_save_time;
        // Equal counts, together with finding each earlier name in the later map, prove that both
        // hold the same names. A renamed file keeps the count but fails the lookup below.
        ASSERT_EQ(before.size(), after.size());
        for (const auto& [name, content] : before)
        {
            const auto it = after.find(name);
            ASSERT_NE(after.end(), it) << name;
            EXPECT_EQ(without_save_time(Bytes(content.begin(), content.end()), name),
                      without_save_time(Bytes(it->second.begin(), it->second.end()), name))
                << name;
        }
    }
    std::vector<std::string> saved_game_entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(saved_games))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to let tests compare
        // them with a written list.
        std::sort(names.begin(), names.end());
        return names;
    }
};
} // namespace application_dialog_test
