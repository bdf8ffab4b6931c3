// Link texts headless: each kind's commands on the left and right button, letter case,
// the current manager, bad links, and the commands carried through the navigation
// callback to the pages and the action menu.
#include "app/framework/hyper_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "common/recording_hooks.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace hyper_text_test
{
// Filled by the page opener and the action menu service, which have no access to the fixture.
// SetUp clears both before each test.
std::vector<std::vector<int32_t>> opened;
std::vector<int32_t> action_menus;

bool record_player_page(const int32_t* values, int32_t count)
{
    std::vector<int32_t> v{4};
    v.insert(v.end(), values, values + count);
    opened.push_back(v);
    return true;
}

class HyperText : public kwel_test::HEADLESS_GUI
{
  protected:
    // Members are initialised in this order before SetUp runs, so the paths are registered and the
    // old db is remembered before a new database replaces it.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    RECORDING_HOOKS hooks;
    HUMAN_MANAGER* manager = nullptr;

    void SetUp() override
    {
        // Has to be set before the base SetUp runs, or it would come too late to affect it.
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        reset_page_registry();
        reset_page_base_state();
        opened.clear();
        action_menus.clear();
        register_page_opener(4, record_player_page);
        page_base_services().open_player_action_menu = [](int32_t id, int32_t)
        { action_menus.push_back(id); };
        db = new DATABASE("links.lg");
        manager = new HUMAN_MANAGER();
        // The id that manager links are measured against: 7 is the current manager and gives
        // -1015, while 8 is another one and gives -1016.
        manager->id = 7;
        db->current_manager = manager;
    }
    void TearDown() override
    {
        // The text has no parent, so the fixture deletes it, and does so while the GUI is still
        // up. current_manager is cleared before the manager is deleted, so the database is never
        // left with a dangling pointer during its own destruction.
        delete text;
        db->current_manager = nullptr;
        delete manager;
        delete db;
        db = saved;
        reset_page_registry();
        reset_page_base_state();
        reset_gui_skin();
        HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }
    // The text's only link button.
    WM_BUTTON* link_button(const char* tagged)
    {
        // Each call replaces the previous text, so a button returned earlier must not be used
        // after the next call. On the first call text is null and the delete does nothing.
        delete text;
        text = new HYPER_TEXT(nullptr, 0, 0, 299, 99, nullptr);
        text->set_text(tagged);
        for (WM_SCREEN_OBJECT* o : text->get_background()->get_children())
            if (auto* b = dynamic_cast<WM_BUTTON*>(o))
                return b;
        return nullptr;
    }
    HYPER_TEXT* text = nullptr;
};

TEST_F(HyperText, EachKindGivesItsCommands)
{
    struct CASE
    {
        const char* text;
        intptr_t command, argument;     // left click; command 0: no callback
        intptr_t right, right_argument; // right click; 0: none
    };
    // MANAGER and Player show that letter case in the kind is ignored. A value that is no number,
    // such as abc, still gives both commands, with id 0. The last three rows each fail in a
    // different way: a kind that is not known, no kind, and no value. Their order matters, since
    // the error list at the end is compared in sequence.
    const CASE cases[] = {
        {"<Smith:player#12>", -1005, 12, -1006, 12},
        {"<Reds:team#3>", -1004, 3, 0, 0},
        {"<Old Coach:coach#9>", -1010, 9, -1011, 9},
        {"<Me:MANAGER#7>", -1015, 7, 0, 0},
        {"<Him:manager#8>", -1016, 8, 0, 0},
        {"<Nobody:Player#abc>", -1005, 0, -1006, 0},
        {"<Odd:teams#1>", 0, 0, 0, 0},
        {"<Nothing:#1>", 0, 0, 0, 0},
        {"<Empty:player#>", 0, 0, 0, 0},
    };
    for (const CASE& c : cases)
    {
        WM_BUTTON* b = link_button(c.text);
        ASSERT_NE(nullptr, b) << c.text << ": a linked word is always a button";
        // A bad link keeps its button but gets no callback on either side, so there are no
        // commands or arguments to compare.
        if (c.command == 0)
        {
            EXPECT_EQ(nullptr, b->callback) << c.text;
            EXPECT_EQ(nullptr, b->right_callback) << c.text;
            continue;
        }
        EXPECT_EQ(&APP_FRAMEWORK::global_handle_callback, b->callback) << c.text;
        EXPECT_EQ(c.command, b->user_data_1) << c.text;
        EXPECT_EQ(c.argument, b->user_data_2) << c.text;
        EXPECT_EQ(WM_CLICK_RELEASE, b->click_flags) << c.text;
        if (c.right == 0)
            EXPECT_EQ(nullptr, b->right_callback) << c.text;
        else
        {
            EXPECT_EQ(&APP_FRAMEWORK::global_handle_callback, b->right_callback) << c.text;
            EXPECT_EQ(c.right, b->right_user_data_1) << c.text;
            EXPECT_EQ(c.right_argument, b->right_user_data_2) << c.text;
        }
    }
    // The whole list is compared, so it also proves that the six good rows, #abc among them,
    // report nothing.
    EXPECT_EQ((std::vector<std::string>{"HYPER_TEXT::set_button_callback_info - unknown link kind",
                                        "HYPER_TEXT::set_button_callback_info - invalid info1",
                                        "HYPER_TEXT::set_button_callback_info - invalid info2"}),
              hooks.errors);
}

TEST_F(HyperText, TextLinksCarryTheirValueAndClicksReachTheNavigation)
{
    WM_BUTTON* help = link_button("see <Help:help#20000123>");
    ASSERT_NE(nullptr, help);
    // For this kind user_data_2 holds the address of the value's text instead of a number, hence
    // the casts below.
    EXPECT_EQ(-1026, help->user_data_1);
    EXPECT_STREQ("20000123", reinterpret_cast<const char*>(help->user_data_2));
    EXPECT_EQ(text->get_link(0)->value, reinterpret_cast<const char*>(help->user_data_2))
        << "the value stays in the link record, which lives as long as the button";

    // The command is set although the value cannot be used as a page link; the string is only
    // tried when the callback fires, and the error appears then. The check for an empty list comes
    // first because back() on an empty vector is undefined.
    WM_BUTTON* page = link_button("<Elsewhere:link#not a page link>");
    EXPECT_EQ(-1007, page->user_data_1);
    page->fire_callback();
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ("APP_FRAMEWORK::global_handle_callback - unable to set from string", hooks.errors.back());

    WM_BUTTON* player = link_button("<Smith:player#12> homered");
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, player->fire_callback());
    // The right callback is called directly with the button's own right-hand data, so no mouse
    // event is needed to follow the path to the menu.
    player->right_callback(player, player->right_user_data_1, player->right_user_data_2);
    // The link supplies only 12; the 1 and 0 are added on the way to the opener, and the leading 4
    // by the recorder. One row in each list shows that neither click also set off the other's
    // action.
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{4, 12, 1, 0}}), opened);
    EXPECT_EQ((std::vector<int32_t>{12}), action_menus);
}
} // namespace hyper_text_test
