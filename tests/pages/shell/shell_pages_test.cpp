// The shell's area pages headless: the top area's title, the manager selection with its
// passwords, the bottom bar's news count and keys, the start screen's one report per
// frame, the data folder's write check and the credits page's tabs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "dialogs/application/select_manager_dialog.h"
#include "dialogs/application/shell_commands.h"
#include "dialogs/application/start_dialog.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/message_box.h"
#include "gui/app/panel_frame.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/people/human_manager.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/shell/credits_page.h"
#include "pages/shell/entry_page.h"
#include "pages/shell/entry_page_write_check.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/folder.h"
#include "platform/keyboard_handler.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/data_archive.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;

// Fixture for the shell pages on a headless GUI. SetUp builds a fresh database with one league and
// installs the shell over emptied registries; the tests then create pages with new, show their
// area and call monitor() or handle() themselves, one call standing for one frame or one click.
// Much of the state is global (db, local_user, the registries, the request flags), so whatever a
// test changes there must be put back in TearDown or the next test starts from it.
class ShellTest : public kwel_test::HEADLESS_GUI
{
  protected:
    // A member initialiser, so the path variables are registered before SetUp runs; SetUp relies
    // on this when it replaces one of them.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // The global database from before the test. TearDown deletes the test's own and puts this
    // pointer back.
    DATABASE* saved = db;

    void SetUp() override
    {
        // The base class comes first because the next line reads the manager.
        kwel_test::HEADLESS_GUI::SetUp();
        app_page_manager = manager.get();
        // The resets empty process-wide tables that an earlier test may have filled. They stand
        // before install_shell(), which would otherwise add to old entries or have its own wiped.
        reset_page_base_state();
        reset_page_link_lists();
        reset_page_registry();
        reset_shell();
        local_user.reset();
        install_shell();
        install_page_link_factory(make_page_from_link);
        // Saved games go to a new temporary folder, so no test sees the files of another.
        set_path_variable("$SAVEDGAMES",
                          database_test_paths::folder_at_path(kwel_test::make_temp_folder("saved")));
        db = new DATABASE("shell.lg");
        db->world = new WORLD();
        auto* league = new LEAGUE();
        league->league_id = 100;
        league->name = "Major League";
        db->world->leagues.add(league);
        // Must match the league_id given to the league above, as this number is the only tie
        // between the user and that league.
        local_user.current_league_id = 100;
        page_history = new BROWSER_HISTORY();
    }
    void TearDown() override
    {
        // Screen objects go first, then the manager, then the database, so that pages and dialogs
        // are gone before the data they show. The loop walks a copy of top_level_list, which lets
        // the list itself change while objects are deleted; objects marked not_owned belong to
        // someone else and are left alone.
        manager->close_all_dialogs(true);
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        manager.reset();
        delete db;
        db = saved;
        free_browser_histories();
        reset_page_base_state();
        reset_page_link_lists();
        reset_page_registry();
        reset_shell();
        install_page_link_factory(nullptr);
        local_user.reset();
        // These globals are set by the tests themselves and SetUp does not touch them. Note that
        // data_file_update_result goes back to 0, while the start screen tests use -2 for "no
        // update to report", so a test that wants a quiet start screen has to set -2 itself.
        quit_requested = 0;
        continue_current_league = false;
        create_data_file_mode = 0;
        data_file_update_result = 0;
        app_page_manager = nullptr;
        kwel_test::HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }

    // Adds a manager to the global db. A null password leaves use_password untouched, so the
    // manager can be chosen without a prompt; any other string switches it on and must be accepted
    // by set_password.
    HUMAN_MANAGER* add_manager(const char* first, const char* last, const char* password)
    {
        auto* m = new HUMAN_MANAGER();
        m->set_first_name(first, db);
        m->set_last_name(last, db);
        db->add_human_manager(m);
        if (password != nullptr)
        {
            m->use_password = 1;
            EXPECT_TRUE(m->set_password(password));
        }
        return m;
    }

    // Copies the pointers in array order, so two snapshots compare equal only when the same
    // managers stand in the same places. The selection test uses this to show that sorting the
    // grid leaves the database array alone.
    std::vector<HUMAN_MANAGER*> managers_in_array() const
    {
        std::vector<HUMAN_MANAGER*> out;
        for (int32_t i = 0; i < db->human_managers.count; ++i)
            out.push_back(static_cast<HUMAN_MANAGER*>(db->human_managers.items[i]));
        return out;
    }

    // True when no area lacks a rebuild request. Its negation is weak: it says that at least one
    // area was not asked, not that none was.
    bool every_area_rebuilds() const
    {
        for (int16_t a = 0; a < manager->area_count; ++a)
            if (!manager->get_area(a)->rebuild_request)
                return false;
        return true;
    }
    // Call this right before the action under test, so that requests found afterwards come from
    // that action.
    void clear_rebuilds()
    {
        for (int16_t a = 0; a < manager->area_count; ++a)
            manager->get_area(a)->rebuild_request = false;
    }
};

// Covers both layouts of the title: alone it stands in title_centre, with a sub title it moves to
// title_main and title_sub and title_centre is emptied.
TEST_F(ShellTest, TheTitleShowsItsColoursOpaqueOnAHalfClearBackgroundAndOneLogoOnce)
{
    auto* top = new UPPER_AREA_PAGE();
    // Before the first create only the stored title changes.
    EXPECT_TRUE(top->set_title("Early", nullptr, 0, 0, nullptr, nullptr, nullptr));
    // The title widgets do not exist until show_area() creates them. The text set before is kept
    // and appears on creation.
    EXPECT_EQ(nullptr, top->title_centre);
    manager->show_area(AREA_TOP);
    ASSERT_NE(nullptr, top->title_centre);
    EXPECT_STREQ("Early", top->title_centre->text.value.text);

    IMAGE logo(10, 10);
    logo.fill_rect(0, 0, 9, 9, make_colour(255, 1, 2, 3), false);
    // One title call and what must be seen after it. A colour of 0 stands for "none given".
    struct CASE
    {
        const char* what;
        const char* sub;
        COLOUR colour;
        COLOUR background;
        bool same_image;
        COLOUR shown_text;
        COLOUR shown_background;
        bool right_visible;
    };
    // Read from the skin instead of written as a number, so a changed skin does not break the
    // test.
    const COLOUR skin_text = get_gui_skin().get_colour("DEFAULT_TITLE_TEXT_COLOUR");
    // Text loses its transparency: 0x80112233 becomes 0xFF112233. The background keeps its colour
    // but gets alpha 190, which is 0xBE: 0xFF445566 becomes 0xBE445566, and a background of 0
    // becomes white, 0xBEFFFFFF.
    const CASE cases[] = {
        {"no colour: the skin's text colour, white at 190", nullptr, 0, 0, false, skin_text, 0xBEFFFFFFu,
         true},
        {"alpha 80 shows opaque", "Sub", 0x80112233u, 0xFF445566u, false, 0xFF112233u, 0xBE445566u, true},
        {"one image given twice shows once", "Sub", 0xFF010203u, 0, true, 0xFF010203u, 0xBEFFFFFFu, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        IMAGE other(10, 10);
        other.fill_rect(0, 0, 9, 9, make_colour(255, 9, 9, 9), false);
        // For the "same image" case both arguments are the same address, and then the right widget
        // must be hidden. The other cases pass a separate image object.
        const IMAGE* right = c.same_image ? &logo : &other;
        ASSERT_TRUE(top->set_title("Main", c.sub, c.colour, c.background, nullptr, &logo, right));
        // Picks the widget that carries the main title in this case. The background is checked on
        // title_centre in both layouts, even when its text is empty.
        WM_SCRIPT* text_script = c.sub != nullptr ? top->title_main : top->title_centre;
        EXPECT_EQ(c.shown_text, text_script->text_colour);
        EXPECT_EQ(c.shown_background, top->title_centre->bg_colour);
        EXPECT_EQ(c.shown_background, top->get_background_colour());
        EXPECT_STREQ(c.sub != nullptr ? "" : "Main", top->title_centre->text.value.text);
        if (c.sub != nullptr)
        {
            EXPECT_STREQ("Main", top->title_main->text.value.text);
            EXPECT_STREQ("Sub", top->title_sub->text.value.text);
        }
        EXPECT_TRUE(top->left_image_widget->visible);
        // The image is 10 pixels wide and the widget 75, so the widget's size does not follow the
        // image.
        EXPECT_EQ(75, top->left_image_widget->width);
        EXPECT_EQ(c.right_visible, top->right_image_widget->visible);
    }
    // The framework's title hook reaches the top area.
    ASSERT_NE(nullptr, page_base_services().set_upper_title);
    // The hook takes no page, so the call has to find the top area by itself; top is only used to
    // read the result.
    page_base_services().set_upper_title("From a page", nullptr, 0, 0, nullptr);
    EXPECT_EQ("From a page", top->get_main_title());
}

// Drives the dialog through its static callback with the ids its widgets would send: a row number
// for a click in the grid, 1001 to confirm the choice and 1003 to answer the password prompt.
TEST_F(ShellTest, TheManagerSelectionChoosesByPasswordAndKeepsTheArrayInIdOrder)
{
    HUMAN_MANAGER* smith_1 = add_manager("Ann", "Smith", nullptr);
    HUMAN_MANAGER* adams = add_manager("Bob", "Adams", "secret");
    HUMAN_MANAGER* smith_2 = add_manager("Cy", "Smith", nullptr);
    smith_1->set_commissioner_mode(true);
    // Taken before any dialog exists. The managers were added as Smith, Adams, Smith, so the array
    // differs from the shown order and a sort of the array itself would be noticed.
    const std::vector<HUMAN_MANAGER*> order = managers_in_array();
    struct CASE
    {
        const char* what;
        bool must_choose;
        int32_t row;       // in the shown order: Adams, Smith (Ann), Smith (Cy)
        const char* typed; // null: no password asked
        // Null means the choice is refused and the current manager must stay as it was.
        HUMAN_MANAGER* expected;
        WM_RESULT_CODE result;
    };
    // The result code alone does not tell success from refusal: a choice without a password and a
    // wrong password both end in WM_RESULT_CLOSE_TOP_LEVEL. That is why the current manager and
    // the rebuild requests are checked as well.
    const CASE cases[] = {
        {"no password", false, 1, nullptr, smith_1, WM_RESULT_CLOSE_TOP_LEVEL},
        {"right password", false, 0, "secret", adams, WM_RESULT_CLOSE_DIALOGS},
        {"wrong password", false, 0, "guess", nullptr, WM_RESULT_CLOSE_TOP_LEVEL},
        {"empty password", true, 0, "", nullptr, WM_RESULT_CLOSE_TOP_LEVEL},
        {"equal last names in id order", true, 2, nullptr, smith_2, WM_RESULT_CLOSE_TOP_LEVEL},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts from smith_2. In the last case smith_2 is also the one chosen, so there
        // the pointer comparison proves nothing and only the rebuild requests show that the choice
        // took effect.
        set_current_human_manager(db, smith_2);
        HUMAN_MANAGER* before = db->current_manager;
        // Cleared after the manager is set, so a request made by that call cannot be mistaken for
        // one from the dialog.
        clear_rebuilds();
        auto* dialog = new SELECT_MANAGER_DIALOG(c.must_choose);
        EXPECT_EQ(c.must_choose, dialog->cancel_button == nullptr);
        // The grid's rows and the state of the select button are read after a monitor() pass. The
        // same holds after the row click below: the button is enabled once monitor() has run
        // again.
        dialog->monitor();
        ASSERT_EQ(3, dialog->grid->row_count);
        EXPECT_FALSE(dialog->select_button->enabled);
        EXPECT_EQ(order, managers_in_array());
        // The callback is static and receives its dialog as an integer.
        const auto owner = reinterpret_cast<intptr_t>(dialog);
        SELECT_MANAGER_DIALOG::handle_callback(dialog, owner, c.row);
        dialog->monitor();
        EXPECT_TRUE(dialog->select_button->enabled);
        WM_RESULT_CODE result = SELECT_MANAGER_DIALOG::handle_callback(dialog, owner, 1001);
        if (c.typed != nullptr)
        {
            // Confirming a manager with a password decides nothing yet; it opens the prompt, which
            // is reached through the static password_dialog, and the decision comes with 1003.
            ASSERT_EQ(WM_RESULT_NOTHING, result);
            ENTER_TEXT_DIALOG* prompt = SELECT_MANAGER_DIALOG::password_dialog;
            ASSERT_NE(nullptr, prompt);
            EXPECT_NE(0, prompt->flags & ENTER_TEXT_PASSWORD);
            prompt->get_input()->set_text(c.typed);
            result = SELECT_MANAGER_DIALOG::handle_callback(dialog, owner, 1003);
        }
        EXPECT_EQ(c.result, result);
        if (c.expected != nullptr)
        {
            EXPECT_EQ(c.expected, db->current_manager);
            EXPECT_TRUE(every_area_rebuilds());
        }
        else
        {
            EXPECT_EQ(before, db->current_manager);
            EXPECT_FALSE(every_area_rebuilds());
        }
        EXPECT_EQ(order, managers_in_array());
        if (c.expected == smith_1)
        {
            EXPECT_EQ(smith_1->is_commissioner(), db->current_manager->is_commissioner());
        }
        // Any open prompt is removed before the next case. The selection dialog was never added to
        // an area here, so the test owns it and deletes it itself.
        manager->close_all_dialogs(true);
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            delete o;
        delete dialog;
    }
}

TEST_F(ShellTest, EscapeDoesNotCloseAManagerSelectionThatMustChoose)
{
    add_manager("Ann", "Smith", nullptr);
    auto* dialog = new SELECT_MANAGER_DIALOG(true);
    // Unlike in the test above, the dialog is put into an area, which then owns it; TearDown
    // clears it away.
    manager->get_area_container(AREA_TOP)->add_top_level_object(dialog, false);
    set_last_key(9);
    // Only closing is ruled out; any other result passes.
    EXPECT_NE(WM_RESULT_CLOSE_TOP_LEVEL, dialog->monitor());
}

TEST_F(ShellTest, TheNewsCountShowsUnreadMessagesAndTheBookmarkKeysOpenOnRelease)
{
    db->game_loaded = 1;
    HUMAN_MANAGER* me = add_manager("Ann", "Smith", nullptr);
    set_current_human_manager(db, me);
    auto* upper = new UPPER_AREA_PAGE();
    auto* bar = new LOWER_AREA_PAGE();
    manager->show_area(AREA_TOP);
    manager->show_area(AREA_BOTTOM_BAR);
    ASSERT_NE(nullptr, bar->news_count);
    // With no unread message the counter is hidden, not shown as 0.
    EXPECT_FALSE(bar->news_count->visible);
    // A message counts for a manager through a recipient record that holds both ids, so the
    // message is added first to get its id. Seven pairs give the "7" expected below.
    for (int i = 0; i < 7; ++i)
    {
        auto* message = new MAIL_MESSAGE();
        const int32_t id = db->add_message(message);
        auto* recipient = new MESSAGE_RECIPIENT();
        recipient->message_id = id;
        recipient->manager_id = me->id;
        db->add_message_recipient(recipient);
    }
    bar->refresh_news_button();
    EXPECT_EQ(7, count_unread_news());
    EXPECT_TRUE(bar->news_count->visible);
    EXPECT_STREQ("7", bar->news_count->text.value.text);
    // The counter is sized to its text: text width plus left and right gap of the style. A text 6
    // wide with gaps of 4 and 4 would give 14.
    const WM_STYLE_SET& style = get_gui_skin().get_style_set("INFO_BAR_NEWS_COUNT");
    int16_t w = 0, h = 0;
    style.get_text_size("7", &w, &h);
    int16_t gaps[2] = {0, 0};
    style.get_horizontal_gap(gaps);
    EXPECT_EQ(w + gaps[0] + gaps[1], bar->news_count->width);

    // Three bookmarks: F3 opens the second once it is let go; F5 is nobody's.
    // The second names a page without a maker here, so its placeholder shows which link
    // opened.
    PAGE_ID unbuilt = 0;
    // Looks for a page id that has a class name but no maker. 13 and 15 are passed over because
    // the first and third bookmark use them, and the opened link must be recognisable by its id
    // alone.
    for (PAGE_ID id = 1; id <= PAGE_ID_LAST && unbuilt == 0; ++id)
        if (get_page_class_name(id) != nullptr && get_page_maker(id) == nullptr && id != 13 && id != 15)
            unbuilt = id;
    ASSERT_NE(unbuilt, 0);
    for (int i = 0; i < 3; ++i)
    {
        PAGE_LINK link;
        // The three bookmarks get the ids 13, unbuilt and 15.
        link.page_id = static_cast<PAGE_ID>(i == 1 ? unbuilt : 13 + i);
        link.write_long(static_cast<uint32_t>(i));
        link.set_title_string(("Mark " + std::to_string(i)).c_str());
        APP_FRAMEWORK::add_bookmark_page_link(link);
    }
    // F3 belongs to the second bookmark, so F5 would be the fourth, and there are three. Two
    // frames with the key down and one after its release must all do nothing.
    set_key_held(71, true);
    EXPECT_EQ(WM_RESULT_NOTHING, bar->monitor());
    EXPECT_EQ(WM_RESULT_NOTHING, bar->monitor());
    EXPECT_STREQ("", get_placeholder_text());
    set_key_held(71, false);
    EXPECT_EQ(WM_RESULT_NOTHING, bar->monitor());
    set_key_held(69, true);
    EXPECT_EQ(WM_RESULT_NOTHING, bar->monitor());
    set_key_held(69, false);
    // The link opens in the frame that sees the key released, not while it is held, and the next
    // frame must not open it again.
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, bar->monitor());
    ASSERT_NE(get_placeholder_link(), nullptr);
    EXPECT_EQ(unbuilt, get_placeholder_link()->page_id);
    EXPECT_EQ(WM_RESULT_NOTHING, bar->monitor());

    // Backspace on the new game page does nothing; Backspace while typing neither.
    reset_page_registry();
    // Here 22 is a page id, while the 22 given to set_last_key() below is a key code; the two are
    // unrelated.
    open_page_with_values(22, nullptr, 0);
    manager->show_area(AREA_CONTENT);
    set_last_key(22);
    EXPECT_EQ(WM_RESULT_NOTHING, bar->monitor());
    // The bar uses the key up although it does nothing with it.
    EXPECT_EQ(0, peek_last_key());
    upper->search_box->set_focus();
    set_last_key(22);
    EXPECT_EQ(WM_RESULT_NOTHING, bar->monitor());
    // With the focus in the search box the key must stay pending, so that the text field can still
    // take it.
    EXPECT_EQ(22, peek_last_key());
    set_last_key(0);
}

// Each case sets several requests at once and lists the box titles expected frame after frame,
// which fixes their priority and shows that each is reported once.
TEST_F(ShellTest, TheStartScreenReportsOneThingPerFrameInItsOrder)
{
    // The write check always succeeds and touches no folder, so it adds no question of its own.
    write_check_services.probe = [](const FOLDER&) { return true; };
    struct CASE
    {
        const char* what;
        bool welcome;
        bool quit;
        bool continue_switch;
        bool continue_opens;
        bool banner;
        int32_t archive_request;
        // -2 means no update took place, -1 a failed one, and 3 an update of three files.
        int32_t patch;
        // One title per frame; an empty title means that the frame reported nothing.
        std::vector<std::string> boxes;
        bool help_key = false;
        bool dialog_open = false;
        bool archive_list = false;
    };
    // In the second case quit and banner are both set: the first frame asks "Quit Program", the
    // second shows "Debug Info", the third is silent. A failed "continue" swallows the banner
    // altogether, so its first frame is already silent.
    const CASE cases[] = {
        {"welcome once, then nothing", true, false, false, false, false, 0, -2, {"START_DIALOG", ""}},
        {"quit before the banner",
         false,
         true,
         false,
         false,
         true,
         0,
         -2,
         {"Quit Program", "Debug Info", ""}},
        {"continue failing, then the banner is skipped", false, false, true, false, true, 0, -2, {""}},
        {"archive list missing", false, false, false, false, false, 1, -2, {"Create data files archive", ""}},
        {"patch failed", false, false, false, false, false, 0, -1, {"Install update", ""}},
        {"patch of 3 files", false, false, false, false, false, 0, 3, {"Patch installed", ""}},
        {"help key", false, false, false, false, false, 0, -2, {"HELP", ""}, true},
        {"help key under a dialog: the quit question comes",
         false,
         true,
         false,
         false,
         false,
         0,
         -2,
         {"Quit Program"},
         true,
         true},
        {"archive list present",
         false,
         false,
         false,
         false,
         false,
         2,
         -2,
         {"Create data files archive", ""},
         false,
         false,
         true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        local_user.show_start_dialog = c.welcome ? 1 : 0;
        // This flag lasts for the whole run, beyond a single page, so each case has to clear it to
        // get its welcome dialog.
        start_dialog_shown = false;
        auto* page = new ENTRY_PAGE();
        page->debug_info = c.banner ? "Trace mode is enabled\n" : "";
        page->show_debug_info = c.banner;
        quit_requested = c.quit ? 1 : 0;
        continue_current_league = c.continue_switch;
        create_data_file_mode = c.archive_request;
        data_file_update_result = c.patch;
        // The folder outlives a case, so it is removed every time and the list is written only
        // where the case asks for it.
        const std::string install = std::string(FOLDER("$MYBASEDATA").get_path()) + "/install";
        fs::remove_all(install);
        if (c.archive_list)
        {
            fs::create_directories(install);
            kwel_test::write_file(install + "/complete_data_files_list.txt", "a\n");
        }
        manager->show_area(AREA_START_SCREEN);
        // The first monitor() call is spent on the write check and reports nothing; the expected
        // boxes start with the second call.
        EXPECT_EQ(WM_RESULT_NOTHING, page->monitor()) << "the write check comes first";
        for (const std::string& box : c.boxes)
        {
            // Title and boxes of the previous frame are cleared, so what is read below was made by
            // this frame.
            page->last_box_title.clear();
            manager->close_all_dialogs(true);
            for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
                delete o;
            if (c.dialog_open)
                manager->get_area_container(AREA_START_SCREEN)
                    ->add_top_level_object(new MESSAGE_BOX(&get_gui_skin(), "Open", "A dialog"), false);
            // The key is pressed in the first frame only. Comparing addresses works because box is
            // a reference into c.boxes.
            if (c.help_key && &box == &c.boxes.front())
                set_last_key(67);
            EXPECT_EQ(WM_RESULT_NOTHING, page->monitor());
            set_last_key(0);
            EXPECT_EQ(box, page->last_box_title);
        }
    }
    // The welcome dialog does not come back in the same run, on a later start screen.
    local_user.show_start_dialog = 1;
    // Cleared once for both pages below: the first one shows the dialog and sets the flag, and the
    // second must then stay silent although the user's setting still asks for it.
    start_dialog_shown = false;
    auto* first = new ENTRY_PAGE();
    manager->show_area(AREA_START_SCREEN);
    first->monitor();
    first->monitor();
    EXPECT_EQ("START_DIALOG", first->last_box_title);
    auto* again = new ENTRY_PAGE();
    manager->show_area(AREA_START_SCREEN);
    again->monitor();
    again->last_box_title.clear();
    again->monitor();
    EXPECT_EQ("", again->last_box_title);
}

TEST_F(ShellTest, TheContinueCaptionNamesTheGameWithoutItsExtension)
{
    // "abc" is as long as ".lg" and "ab" is shorter, so a cut by length alone would damage them.
    // Only a real extension is removed, and an empty name drops the brackets too.
    EXPECT_EQ("Continue Game (ab)", ENTRY_PAGE::make_continue_caption("ab"));
    EXPECT_EQ("Continue Game (abc)", ENTRY_PAGE::make_continue_caption("abc"));
    EXPECT_EQ("Continue Game (League)", ENTRY_PAGE::make_continue_caption("League.lg"));
    EXPECT_EQ("Continue Game", ENTRY_PAGE::make_continue_caption(""));
}

// The write check against injected faults (the tests may run as root, for whom no mode
// bit forbids a write).
struct WRITE_CHECK_LOG
{
    int asked = 0;
    // What the replaced question returns: 3 is no, 2 is yes.
    int answer = 3;
    std::vector<std::string> copied;
    // Name of the one folder whose copy is to report failure.
    std::string fail_copy_of;
};
// At namespace scope because the replacement services are lambdas without captures. Each scenario
// assigns a fresh object first, or the counts would add up.
WRITE_CHECK_LOG write_log;

// check_write_permissions() returns true only when the paths were switched to the user's folder. A
// writable folder, a "no" and a failed copy all give false.
TEST_F(ShellTest, TheWriteCheckProvesTheFolderWithAFreshFileAndCopiesOnlyWhenAsked)
{
    const std::string prefs = kwel_test::make_temp_folder("prefs");
    set_path_variable("$USERPREFS", database_test_paths::folder_at_path(prefs));
    FOLDER custom("$MYCUSTDATA");
    const std::string folder = custom.get_path();
    // A leftover check.txt proves nothing: the real probe writes and removes its own file.
    fs::create_directories(folder + "/help/temp");
    kwel_test::write_file(folder + "/help/temp/check.txt", "old");
    // The entries are counted before and after, which shows that the real probe leaves none of its
    // own behind.
    const auto before = std::distance(fs::directory_iterator(folder), fs::directory_iterator{});
    EXPECT_FALSE(ENTRY_PAGE::check_write_permissions());
    EXPECT_EQ(before, std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));

    write_check_services.probe = [](const FOLDER&) { return false; };
    write_check_services.ask = [](const char*, const char*, int, const char*)
    {
        ++write_log.asked;
        return write_log.answer;
    };
    // Notes each folder's last path part before deciding, so the failing copy appears in the list
    // as well.
    write_check_services.copy = [](const FOLDER& source, const FOLDER&)
    {
        const std::string name = fs::path(source.get_path()).filename().string();
        write_log.copied.push_back(name);
        return name != write_log.fail_copy_of;
    };
    CONFIG_FILE& paths = get_paths_config();
    char value[1100] = {};
    // Both keys get a known value, so any write to them shows.
    ASSERT_TRUE(paths.set_value(paths, "path_user_data", "before"));
    ASSERT_TRUE(paths.set_value(paths, "path_cust_data", "before"));
    auto unchanged = [&]
    {
        // Both reads share one buffer, so each comparison must directly follow its own read; &&
        // keeps that order.
        return paths.get_value(paths, "path_user_data", value) && std::string(value) == "before" &&
               paths.get_value(paths, "path_cust_data", value) && std::string(value) == "before";
    };
    // No: nothing changes.
    write_log = WRITE_CHECK_LOG{};
    EXPECT_FALSE(ENTRY_PAGE::check_write_permissions());
    EXPECT_EQ(1, write_log.asked);
    EXPECT_TRUE(write_log.copied.empty());
    EXPECT_TRUE(unchanged());
    // Yes with only two of the 18 folders present, the second failing: nothing switched.
    fs::create_directories(folder + "/logos");
    write_log = WRITE_CHECK_LOG{};
    write_log.answer = 2;
    write_log.fail_copy_of = "logos";
    EXPECT_FALSE(ENTRY_PAGE::check_write_permissions());
    EXPECT_EQ((std::vector<std::string>{"help", "logos"}), write_log.copied);
    EXPECT_TRUE(unchanged());
    // Yes: both path keys name the user's folder.
    write_log = WRITE_CHECK_LOG{};
    write_log.answer = 2;
    EXPECT_TRUE(ENTRY_PAGE::check_write_permissions());
    // A successful run asks twice, a refused one once.
    EXPECT_EQ(2, write_log.asked);
    ASSERT_TRUE(paths.get_value(paths, "path_user_data", value));
    // Copied out because the next read overwrites the buffer.
    const std::string user = value;
    ASSERT_TRUE(paths.get_value(paths, "path_cust_data", value));
    EXPECT_EQ(user, std::string(value));
    EXPECT_EQ(std::string(FOLDER("$USERPREFS").get_path()), user);
}

TEST_F(ShellTest, ACreditsTabBuildsANewPageAndF1AsksForItsHelp)
{
    auto* upper = new UPPER_AREA_PAGE();
    new LOWER_AREA_PAGE();
    manager->show_area(AREA_TOP);
    manager->show_area(AREA_BOTTOM_BAR);
    auto* credits = new CREDITS_PAGE(1);
    manager->show_area(AREA_CONTENT);
    ASSERT_NE(nullptr, credits->credits_frame);
    EXPECT_EQ("Credits", upper->get_main_title());
    // Stands for a click on the second tab: the frame holds the new selection and the page reads
    // it in its handler.
    credits->credits_frame->selected_id = 2;
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, credits->handle_page(credits->credits_frame, 0, 0));
    manager->show_area(AREA_CONTENT);
    // The shown page is fetched again, since the tab change builds a new CREDITS_PAGE and the old
    // pointer must not be used any more.
    auto* shown = dynamic_cast<CREDITS_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(2, shown->credits_tab);
    EXPECT_EQ("Special Thanks", upper->get_sub_title());
    set_last_key(67);
    shown->monitor_page();
    EXPECT_EQ(40, credits_page_help_request[0]);
    // The second number of the request follows the shown tab.
    EXPECT_EQ(2, credits_page_help_request[1]);
}

// Escape on the start screen asks the quit question, as "Exit Game" does; under an open
// dialog the key is the dialog's and no question is stacked on it.
TEST_F(ShellTest, EscapeOnTheStartScreenAsksWhetherToQuit)
{
    write_check_services.probe = [](const FOLDER&) { return true; };
    local_user.show_start_dialog = 0;
    // Nothing else to report: no installed update, no archive request.
    data_file_update_result = -2;
    auto* page = new ENTRY_PAGE();
    manager->show_area(AREA_START_SCREEN);
    EXPECT_EQ(WM_RESULT_NOTHING, page->monitor()) << "the write check comes first";
    for (const bool under_dialog : {false, true})
    {
        SCOPED_TRACE(under_dialog ? "under a dialog" : "on the start screen");
        // The first pass leaves its quit question open, which would count as a dialog in the next
        // one.
        manager->close_all_dialogs(true);
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            delete o;
        if (under_dialog)
            manager->get_area_container(AREA_START_SCREEN)
                ->add_top_level_object(new MESSAGE_BOX(&get_gui_skin(), "Open", "A dialog"), false);
        page->last_box_title.clear();
        set_last_key(PC_KEY_ESCAPE);
        EXPECT_EQ(WM_RESULT_NOTHING, page->monitor()) << "asked, never ended unasked";
        EXPECT_EQ(under_dialog ? "" : "Quit Program", page->last_box_title);
        // The pending key tells who handled it: 0 when the page used it up, still Escape when it
        // was left for the dialog.
        EXPECT_EQ(under_dialog ? PC_KEY_ESCAPE : 0, peek_last_key());
        set_last_key(0);
        // Asking is not quitting; the flag must stay 0 in both passes.
        EXPECT_EQ(0, quit_requested);
    }
}

TEST_F(ShellTest, ACommandRegisteredInTheTableRunsInPlaceOfTheOwnCase)
{
    static int ran = 0;
    // A static is initialised once per process, so it is set again here in case the test is
    // repeated.
    ran = 0;
    // The replacement returns a result that the built-in case does not give, so the result shows
    // which of the two ran.
    register_shell_command(SHELL_MAIN_MENU, 62,
                           [](const SHELL_COMMAND_CALL& call) -> WM_RESULT_CODE
                           {
                               ran = call.command;
                               return WM_RESULT_CLOSE_TOP_LEVEL;
                           });
    auto* upper = new UPPER_AREA_PAGE();
    manager->show_area(AREA_TOP);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, upper->handle(upper->menu_bar, 62, 0));
    EXPECT_EQ(62, ran);
    // The built-in case sets this flag, so 0 shows that it did not run in addition.
    EXPECT_EQ(0, quit_requested);
    // Registering null removes the entry and the built-in case takes over again.
    register_shell_command(SHELL_MAIN_MENU, 62, nullptr);
    EXPECT_EQ(WM_RESULT_NOTHING, upper->handle(upper->menu_bar, 62, 0));
    EXPECT_EQ(1, quit_requested);
    EXPECT_TRUE(is_main_menu_command_available(34));
    // The save-quick-start entry is offered through its dialog's registration alone.
    EXPECT_TRUE(is_main_menu_command_available(44));
    register_shell_command(SHELL_MAIN_MENU, 44, nullptr);
    EXPECT_FALSE(is_main_menu_command_available(44));
    // What the function does is irrelevant here; being registered is enough to make the entry
    // available.
    register_shell_command(SHELL_MAIN_MENU, 44,
                           [](const SHELL_COMMAND_CALL&) -> WM_RESULT_CODE { return WM_RESULT_NOTHING; });
    EXPECT_TRUE(is_main_menu_command_available(44));
}
} // namespace

namespace
{
TEST_F(ShellTest, ARecentOrBookmarksLineThatEmptiesItsOwnMenuRunsClean)
{
    db->game_loaded = 1;
    auto* upper = new UPPER_AREA_PAGE();
    manager->show_area(AREA_TOP);
    for (int i = 0; i < 3; ++i)
    {
        PAGE_LINK link;
        // The second names a page not built yet, so its placeholder shows which link opened.
        link.page_id = static_cast<PAGE_ID>(i == 1 ? 19 : 13 + i);
        link.set_title_string(("Page " + std::to_string(i)).c_str());
        APP_FRAMEWORK::add_recent_page_link(link);
        APP_FRAMEWORK::add_bookmark_page_link(link);
    }
    page_link_lists.current_link.page_id = 13;
    ASSERT_TRUE(upper->refresh_recent_menu());
    ASSERT_TRUE(upper->refresh_bookmark_menu());
    // The lines fire their own callbacks, as a click does; the menus are refilled on the
    // next frame, after the callback is over.
    for (MAIN_MENU_ID id : {MENU_RECENT, MENU_BOOKMARKS})
    {
        // Some rows hold no button, and others carry a different command. The first row with 58
        // (recent) or 75 (bookmarks) is the one fired.
        WM_FLOATING_MENU* popup = get_popup_of(upper->menus[id]);
        ASSERT_NE(nullptr, popup);
        for (int32_t row = 0; row < popup->line_count; ++row)
        {
            WM_BUTTON* line = popup->get_item(row);
            if (line == nullptr || line->user_data_1 != (id == MENU_RECENT ? 58 : 75))
                continue;
            // Fired through the button itself, because the case at stake is a line whose own
            // callback changes the menu it sits in. After monitor() has refilled the menu, line
            // may no longer be valid, so the loop must end there.
            line->fire_callback();
            upper->monitor();
            break;
        }
    }
    // "Clear Recent Pages" empties the list; the menu holds only that line and its separator.
    upper->handle(upper->menu_bar, 59, 0);
    upper->monitor();
    EXPECT_TRUE(page_link_lists.recent.empty());
    EXPECT_EQ(2, get_popup_of(upper->menus[MENU_RECENT])->line_count);
}

TEST_F(ShellTest, FinishTodayMovesTheDateOneDay)
{
    db->game_loaded = 1;
    // The order is day, month, year. The 10th lies inside the month, so only the day may change.
    db->world->date.set_date_and_time(10, 5, 2010, 12, 0, 0);
    auto* bar = new LOWER_AREA_PAGE();
    new UPPER_AREA_PAGE();
    manager->show_area(AREA_TOP);
    manager->show_area(AREA_BOTTOM_BAR);
    ASSERT_NE(nullptr, bar->finish_button);
    EXPECT_EQ(WM_RESULT_RECREATE_ALL_PAGES, bar->handle(bar->finish_button, LOWER_FINISH_TODAY, 0));
    EXPECT_EQ(11, db->world->date.get_day());
    EXPECT_EQ(5, db->world->date.get_month());
}
// The new game page keeps the menus off after a template is loaded by switching them off
// every frame: a switch that changes nothing must queue no repaint, or the program draws
// and sends its unchanged screen every frame while the page stands.
TEST_F(ShellTest, SwitchingTheBarsMenusOffAgainQueuesNoRepaint)
{
    db->game_loaded = 1;
    set_current_human_manager(db, add_manager("Ann", "Smith", nullptr));
    new UPPER_AREA_PAGE();
    new LOWER_AREA_PAGE();
    manager->show_area(AREA_TOP);
    manager->show_area(AREA_BOTTOM_BAR);
    // Draws the newly created pages, and the frame after the first switch uses up that switch's
    // own repaints. Only then is the counter set to 0, so what it shows comes from the repeated
    // call alone.
    frame();
    enable_shell_menus(false);
    frame();
    dirty_rectangle_count = 0;
    enable_shell_menus(false);
    EXPECT_EQ(0, dirty_rectangle_count) << "switched off again";
    // The counter-check: a real change does raise the count, so the 0 above is not just a counter
    // that never moves.
    enable_shell_menus(true);
    EXPECT_GT(dirty_rectangle_count, 0) << "switched on";
}
} // namespace
