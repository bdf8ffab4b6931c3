// The game setup page on a small played world (eight clubs in two sub-leagues) in a
// headless page manager: its one command table and both handlers, the link, the section
// and league frames, the menus and their conditions, minor leagues, the Structure and
// Names & Affiliations tabs, the dumps behind the commissioner's password and templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/framework/app_dump_options.h"
#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "dialogs/application/edit_profile_dialog.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "model/players/player.h"
#include "model/world/city.h"
#include "model/world/division.h"
#include "model/world/league_history.h"
#include "model/world/nation.h"
#include "model/world/sub_league.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_layout.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/game_setup/game_setup_tabs.h"
#include "pages/new_game/new_game_setup.h"
#include "pages/new_game/wizard/wizard_dialog.h"
#include "pages/shell/commissioner_gate.h"
#include "platform/ptrarray.h"
#include "tests/data_io/previous_league/rusk_fixture.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/page_link.h"
#include "util/settings_profile.h"
#include "util/settings_profile_item.h"

namespace
{
using namespace schedule_pages_fixture;
namespace fs = std::filesystem;

// Holds copies of a box's title and text, so a test can still compare them after the strings the
// page passed in are gone.
struct BOX
{
    std::string title, text;
};
// Owns the labels that record_box returns in place of real message boxes. The page gets bare
// pointers to them, so they must outlive it: TearDown empties the list after the base class has
// taken the pages down.
std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> boxes;
// Boxes in the order they were asked for, so back() is the latest one. A test that must tell a new
// box from earlier ones clears the list just before the step it checks.
std::vector<BOX> shown_boxes;
// The first two numbers of each help request; the third is dropped. These lists sit at namespace
// scope because the recording function and lambda capture nothing and can't reach the fixture's
// members.
std::vector<std::pair<int32_t, int32_t>> help_asked;

// Takes the place of the service that makes message boxes. The buttons are ignored, so nothing
// here can press one: a test answers a question by sending the page the OK command itself. The
// page still receives a real object, not null. A null title or text is stored as an empty string,
// since a std::string can't be built from a null pointer.
WM_SCREEN_OBJECT* record_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    shown_boxes.push_back({title != nullptr ? title : "", text != nullptr ? text : ""});
    boxes.push_back(std::make_unique<WM_SCRIPT>(true));
    return boxes.back().get();
}

// Reads a menu's visible entries by walking the rows of its popup's grid until get_row gives null.
// Rows without a button or with an empty text are skipped, so a position in the result need not be
// the row number in the popup. A null menu, or one without a popup, gives an empty list; a test
// that needs entries has to check the count or look an entry up by name.
std::vector<const WM_BUTTON*> entries_of(WM_MENU* menu)
{
    std::vector<const WM_BUTTON*> out;
    if (menu == nullptr || menu->popup_menu == nullptr)
        return out;
    WM_FLOATING_MENU* popup = menu->popup_menu;
    for (int32_t row = 0; popup->get_grid() != nullptr && popup->get_grid()->get_row(row) != nullptr; ++row)
        if (const WM_BUTTON* b = popup->get_item(row); b != nullptr && b->get_text()[0] != 0)
            out.push_back(b);
    return out;
}

// Every text under the object, grid cells included.
std::vector<std::string> all_texts(WM_SCREEN_OBJECT* root)
{
    // The walk keeps its own stack instead of recursing, and takes the last object pushed first.
    // The texts therefore don't come in screen order, and callers ask only whether a text is
    // present.
    std::vector<std::string> out;
    std::vector<WM_SCREEN_OBJECT*> todo{root};
    while (!todo.empty())
    {
        WM_SCREEN_OBJECT* o = todo.back();
        todo.pop_back();
        // Empty grid cells are pushed as null by the loop below and dropped here.
        if (o == nullptr)
            continue;
        if (auto* button = dynamic_cast<WM_BUTTON*>(o))
            out.emplace_back(button->get_text());
        else if (auto* label = dynamic_cast<WM_SCRIPT*>(o))
            out.emplace_back(label->text.value.text != nullptr ? label->text.value.text : "");
        // Grid cells are fetched by column and row as well as through get_children. The loop looks
        // at columns 0 to 4, so a text in a sixth column would not be found.
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                for (int16_t c = 0; c < 5; ++c)
                    todo.push_back(grid->get_cell(c, r));
        for (WM_SCREEN_OBJECT* c : o->get_children())
            todo.push_back(c);
    }
    return out;
}

// Reads the shape of an existing league so that a test can create a minor league of the same
// shape. With LEAGUE_STRUCTURE{} the new league would not be tied to the parent's number of clubs,
// which the affiliation tests depend on.
LEAGUE_STRUCTURE shape_of(const LEAGUE* league)
{
    LEAGUE_STRUCTURE shape;
    read_structure(league, &shape);
    return shape;
}

// Finds an entry by its whole text, or gives null. The match must be exact because some captions
// change with the league's state: "Edit League Structure" and the same words with a suffix are two
// different answers.
const WM_BUTTON* entry_named(WM_MENU* menu, const std::string& text)
{
    for (const WM_BUTTON* b : entries_of(menu))
        if (text == b->get_text())
            return b;
    return nullptr;
}

// Lists the bare names in a folder, subfolders included. The error code overload of is_directory
// doesn't throw, so a folder that doesn't exist gives an empty list, just as an empty folder does.
std::vector<std::string> files_in(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    if (fs::is_directory(folder, error))
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    return names;
}

// Drives the page without mouse or keyboard: a test opens a page, sends commands straight to one
// of its two handlers, and then looks at the world, the controls and the recorded boxes. The
// played world, the manager and the error hooks come from the base class.
class GameSetupPageTest : public SchedulePagesTest
{
  protected:
    // The base class runs first, so the two recorders are the services in place whatever it
    // installs. The lists are cleared because they outlive the fixture object, which is made anew
    // for each test.
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        page_base_services().make_box = record_box;
        page_base_services().open_help = [](int32_t id, int32_t sub, int32_t) { help_asked.emplace_back(id, sub); };
        shown_boxes.clear();
        help_asked.clear();
    }
    // The order matters: the remembered password prompt is dropped first, then the base class
    // takes down the pages, and the labels in boxes go last because a page may hold a pointer to
    // one until then.
    void TearDown() override
    {
        forget_commissioner_prompt();
        SchedulePagesTest::TearDown();
        boxes.clear();
    }

    // The new page isn't kept here because the content area takes it over on construction.
    // show_content then returns the page now showing, and callers check it for null before using
    // it.
    GAME_SETUP_PAGE* open(int32_t league_id, int32_t tab, int32_t section)
    {
        new GAME_SETUP_PAGE(league_id, tab, section);
        return show_content<GAME_SETUP_PAGE>();
    }
    // The page as the next frame rebuilds it.
    GAME_SETUP_PAGE* rebuilt()
    {
        // The frame acts on a pending rebuild request and may put a new page object in place, so
        // callers replace their old pointer with the result. The dynamic_cast gives null if
        // another kind of page is showing.
        frame();
        return dynamic_cast<GAME_SETUP_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(AREA_CONTENT)->current().page));
    }
    // handle_callback takes the page as an integer instead of being a member call, hence the cast.
    // handle_page is an ordinary member, and the tests call it directly. Which of the two a
    // command belongs to is part of what is tested.
    WM_RESULT_CODE call(GAME_SETUP_PAGE* page, WM_SCREEN_OBJECT* object, int32_t command)
    {
        return GAME_SETUP_PAGE::handle_callback(object, reinterpret_cast<intptr_t>(page), command);
    }
    // A handler that changes what the page shows sets this flag instead of rebuilding from inside
    // its own callback; the next frame does the work. Without a content area the answer is false.
    bool rebuild_requested() const
    {
        return manager->get_area(AREA_CONTENT) != nullptr && manager->get_area(AREA_CONTENT)->rebuild_request;
    }
    // An edit of the tab with the command, typed into.
    WM_TEXT_EDIT* edit_for(GAME_SETUP_PAGE* page, int32_t command)
    {
        // Searches both frames for the edit whose user_data_2 is the command and gives null if
        // there is none. Either frame may be missing: a locked page has no section frame, and
        // sections other than League Setup can lack the league frame. Stopping at the first match
        // is enough because commands differ from field to field, for instance GAME_SETUP_TEAM_NAME
        // + 2 for the name of club 2.
        std::vector<WM_SCREEN_OBJECT*> todo;
        for (WM_SCREEN_OBJECT* f : {static_cast<WM_SCREEN_OBJECT*>(page->league_frame), static_cast<WM_SCREEN_OBJECT*>(page->section_frame)})
            if (f != nullptr)
                todo.push_back(f);
        while (!todo.empty())
        {
            WM_SCREEN_OBJECT* o = todo.back();
            todo.pop_back();
            if (auto* e = dynamic_cast<WM_TEXT_EDIT*>(o); e != nullptr && e->user_data_2 == command)
                return e;
            if (auto* grid = dynamic_cast<WM_GRID*>(o))
                for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                    for (int16_t c = 0; c < 5; ++c)
                        if (WM_SCREEN_OBJECT* cell = grid->get_cell(c, r))
                            todo.push_back(cell);
            for (WM_SCREEN_OBJECT* c : o->get_children())
                todo.push_back(c);
        }
        return nullptr;
    }
    TEAM* team(int32_t id) { return database->get_team(id); }
};

// --- the command table ---------------------------------------------------------------

TEST_F(GameSetupPageTest, EachCommandReachesOnlyTheHandlerItsRowNames)
{
    // One command, one handler, and whether the table connects the two. The same command may
    // appear twice with different handlers, because each handler has its own rows.
    struct CASE
    {
        int32_t command;
        GAME_SETUP_HANDLER handler;
        bool wired;
    };
    // Many cases sit on either side of the end of a range, where an error of one would show:
    // 109999 is wired and 110000 is not, 299 and not 300, 1999 and not 2000. Command 1049 is wired
    // in both handlers, while 50000 and 5041 are wired in the page handler and not in the
    // callback.
    const CASE cases[] = {
        {100001, GAME_SETUP_HANDLE_CALLBACK, true},  {109999, GAME_SETUP_HANDLE_CALLBACK, true},
        {110000, GAME_SETUP_HANDLE_CALLBACK, false}, {510, GAME_SETUP_HANDLE_CALLBACK, true},
        {10, GAME_SETUP_HANDLE_CALLBACK, true},      {13, GAME_SETUP_HANDLE_CALLBACK, true},
        {18, GAME_SETUP_HANDLE_CALLBACK, false},     {21, GAME_SETUP_HANDLE_CALLBACK, true},
        {25, GAME_SETUP_HANDLE_CALLBACK, true},      {1049, GAME_SETUP_HANDLE_CALLBACK, true},
        {1049, GAME_SETUP_HANDLE_PAGE, true},        {299, GAME_SETUP_HANDLE_CALLBACK, true},
        {300, GAME_SETUP_HANDLE_CALLBACK, false},    {350, GAME_SETUP_HANDLE_CALLBACK, true},
        {514, GAME_SETUP_HANDLE_CALLBACK, true},     {49999, GAME_SETUP_HANDLE_CALLBACK, true},
        {50000, GAME_SETUP_HANDLE_CALLBACK, false},  {50000, GAME_SETUP_HANDLE_PAGE, true},
        {5020, GAME_SETUP_HANDLE_PAGE, true},        {5039, GAME_SETUP_HANDLE_PAGE, true},
        {5110, GAME_SETUP_HANDLE_CALLBACK, true},    {5041, GAME_SETUP_HANDLE_PAGE, true},
        {5041, GAME_SETUP_HANDLE_CALLBACK, false},   {532, GAME_SETUP_HANDLE_CALLBACK, false},
        {540, GAME_SETUP_HANDLE_CALLBACK, false},    {3031, GAME_SETUP_HANDLE_CALLBACK, true},
        {4083, GAME_SETUP_HANDLE_CALLBACK, false},   {-5, GAME_SETUP_HANDLE_PAGE, false},
        {999, GAME_SETUP_HANDLE_PAGE, false},        {1999, GAME_SETUP_HANDLE_PAGE, true},
        {2000, GAME_SETUP_HANDLE_PAGE, false},
        {20000004, GAME_SETUP_HANDLE_PAGE, false},   {30000008, GAME_SETUP_HANDLE_PAGE, false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.wired, is_game_setup_command_wired(c.command, c.handler)) << c.command;
    // The rows present but unwired keep their controls, disabled.
    for (int32_t present : {5020})
        EXPECT_TRUE(has_game_setup_command(present, GAME_SETUP_HANDLE_PAGE)) << present;
    EXPECT_TRUE(has_game_setup_command(5110, GAME_SETUP_HANDLE_CALLBACK));
    // No two rows of one handler overlap.
    int32_t count = 0;
    // Both ends of a row belong to it, so two rows are apart when one's last is below the other's
    // first. Rows of 10 to 13 and 13 to 18 would fail, since 13 < 13 is false, and command 13
    // would then have two rows. Rows of different handlers may overlap, as 1049 shows.
    const GAME_SETUP_COMMAND_ROW* rows = get_game_setup_commands(&count);
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j)
        {
            if (rows[i].handler == rows[j].handler)
            {
                EXPECT_TRUE(rows[i].last < rows[j].first || rows[j].last < rows[i].first) << rows[i].first;
            }
        }
}

TEST_F(GameSetupPageTest, CommandsSentToTheWrongHandlerOrWithoutACaseChangeNothing)
{
    GAME_SETUP_PAGE* page = open(1, LEAGUE_SETUP_TAB_STRUCTURE, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    frame();
    // The number of leagues and the name are taken beforehand, because a command that slipped
    // through would most likely show as a league added or a name replaced.
    const int32_t leagues = world()->leagues.count;
    const std::string name = league->name.c_str();
    WM_SCRIPT dummy(true);
    // Two kinds of command are mixed here: 532, 540, 4083, 50000 and 5041 aren't wired to this
    // handler, while 510, 3031 and 5110 are wired and must still do nothing when sent from a plain
    // label.
    for (int32_t command : {532, 540, 3031, 4083, 50000, 5041, 510, 5110})
    {
        EXPECT_EQ(WM_RESULT_NOTHING, call(page, &dummy, command)) << command;
    }
    // These go to the page handler instead. 100002 is in the callback's range for choosing a
    // league, so if it got through, league_id would no longer be 1.
    for (int32_t command : {-5, 1049, 25, 10, 13, 100002, 200})
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(&dummy, command, 0)) << command;
    EXPECT_EQ(leagues, world()->leagues.count);
    EXPECT_EQ(name, league->name.c_str());
    EXPECT_EQ(1, page->league_id);
    EXPECT_TRUE(shown_boxes.empty());
    // The count is taken first so that messages logged earlier don't matter. 100002 is a valid
    // callback command, so the null control or the null page is the one thing that can stop each
    // call, and each must log one message.
    EXPECT_TRUE(top_level_list.empty()) << "no dialog opened";
    // A null control or page is reported and does nothing.
    const size_t errors = hooks.errors.size();
    EXPECT_EQ(WM_RESULT_NOTHING, GAME_SETUP_PAGE::handle_callback(nullptr, reinterpret_cast<intptr_t>(page), 100002));
    EXPECT_EQ(WM_RESULT_NOTHING, GAME_SETUP_PAGE::handle_callback(&dummy, 0, 100002));
    ASSERT_EQ(errors + 2, hooks.errors.size());
    EXPECT_EQ("GAME_SETUP_PAGE::handle_callback - invalid object", hooks.errors.back());
    EXPECT_EQ(1, page->league_id);
}

TEST_F(GameSetupPageTest, EveryBuiltMenuEntrySendsACommandWithARow)
{
    // With commissioner mode on, entries that depend on it, such as taking over all teams, are
    // built as they are for a commissioner.
    human->set_commissioner_mode(true);
    GAME_SETUP_PAGE* page = open(1, LEAGUE_SETUP_TAB_NAMES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    // These two menus carry the command in user_data_1 and send it to handle_page. The minor
    // league menu below carries it in user_data_2 and sends it to handle_callback, so each menu
    // has to be checked against its own field and its own handler.
    for (WM_MENU* menu : {page->import_export_menu, page->functions_menu})
    {
        ASSERT_NE(menu, nullptr);
        for (const WM_BUTTON* entry : entries_of(menu))
            EXPECT_TRUE(has_game_setup_command(static_cast<int32_t>(entry->user_data_1), GAME_SETUP_HANDLE_PAGE))
                << entry->get_text();
    }
    for (const WM_BUTTON* entry : entries_of(page->minor_league_menu))
        EXPECT_TRUE(has_game_setup_command(static_cast<int32_t>(entry->user_data_2), GAME_SETUP_HANDLE_CALLBACK))
            << entry->get_text();
    // The count also guards the loop above, which would pass without checking anything if the menu
    // were missing or empty.
    EXPECT_EQ(8u, entries_of(page->minor_league_menu).size());
    // The erasers are offered; the structure editor shows, disabled.
    for (const char* eraser : {"Erase the service time of all players", "Erase all career stats of all players",
                               "Erase the entire league history"})
    {
        ASSERT_NE(nullptr, entry_named(page->functions_menu, eraser)) << eraser;
        EXPECT_TRUE(entry_named(page->functions_menu, eraser)->enabled) << eraser;
    }
    ASSERT_NE(nullptr, entry_named(page->functions_menu, "Delete this League"));
    EXPECT_TRUE(entry_named(page->functions_menu, "Delete this League")->enabled);
    // The played world is in a state that doesn't allow changes to the structure, so the entry has
    // its long caption and is disabled. The menu test further down shows it open in states 0 and 4
    // and closed in 1, 2 and 3.
    const WM_BUTTON* structure = entry_named(page->functions_menu,
                                             "Edit League Structure (only available during preseason or offseason)");
    ASSERT_NE(structure, nullptr);
    EXPECT_FALSE(structure->enabled);
    ASSERT_NE(entry_named(page->functions_menu, "Edit Park"), nullptr);
    EXPECT_TRUE(entry_named(page->functions_menu, "Edit Park")->enabled);
    ASSERT_NE(entry_named(page->import_export_menu, "Create SQL dump for MySQL"), nullptr);
    EXPECT_NE(nullptr, entry_named(page->import_export_menu, "Import Rosters"));
    EXPECT_NE(nullptr, entry_named(page->import_export_menu, "Import RUSK VORN 6 history"));
    ASSERT_NE(page->add_league_button, nullptr);
    EXPECT_TRUE(page->add_league_button->enabled);
}

// --- the page object -----------------------------------------------------------------

TEST_F(GameSetupPageTest, TheLinkKeepsItsFourValuesInEitherByteOrderAndAShortLinkKeepsDefaults)
{
    // Pages belong to the content area once made.
    // Pages belong to the content area once made: the links are written first.
    auto* page = new GAME_SETUP_PAGE(17, 4, 7);
    // The user, league, tab and section get four different values (9, 17, 4 and 7), so that two
    // fields read in the wrong order would show.
    page->user_id = 9;
    PAGE_LINK links[2];
    for (int32_t swap : {0, 1})
    {
        // The byte order is set before writing and stays with the link object, so reading back
        // uses the same one. The round trip has to work in both.
        links[swap].set_swap(swap);
        ASSERT_TRUE(page->write_to_page_link(&links[swap]));
    }
    for (int32_t swap : {0, 1})
    {
        // Writing leaves the position behind the last value. Without going back to the start, the
        // constructor would have nothing left to read.
        links[swap].set_position(0, false);
        auto* back = new GAME_SETUP_PAGE(&links[swap]);
        EXPECT_EQ(9, back->user_id);
        EXPECT_EQ(17, back->league_id);
        EXPECT_EQ(4, back->tab_id);
        EXPECT_EQ(7, back->section_id);
    }
    // A link that ends after two values fixes their order as well: the user comes first, then the
    // league. The tab and the section stay at 0 when they are missing.
    PAGE_LINK shorter;
    shorter.write_long(3u);
    shorter.write_long(12u);
    shorter.set_position(0, false);
    auto* partial = new GAME_SETUP_PAGE(&shorter);
    EXPECT_EQ(3, partial->user_id);
    EXPECT_EQ(12, partial->league_id);
    EXPECT_EQ(0, partial->tab_id);
    EXPECT_EQ(0, partial->section_id);
    // A link with nothing in it is reported once, and the user becomes -1, not 0. The difference
    // matters: the two-value link above logs no error that this test looks for, but the empty one
    // must.
    const size_t errors = hooks.errors.size();
    PAGE_LINK empty;
    auto* none = new GAME_SETUP_PAGE(&empty);
    EXPECT_EQ(-1, none->user_id);
    EXPECT_EQ(0, none->league_id);
    EXPECT_EQ(errors + 1, hooks.errors.size());
}

TEST_F(GameSetupPageTest, SectionsShowSixTabsAcrossThePageAndLeagueSetupTwoInTheLeftThird)
{
    // Tab 6 is passed although Global Setup has no league frame to show it in. The page keeps the
    // number, and the end of this test shows a tab being carried into another section.
    GAME_SETUP_PAGE* page = open(1, 6, GAME_SETUP_SECTION_GLOBAL_SETUP);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->section_frame, nullptr);
    EXPECT_EQ(6, page->section_frame->tab_count);
    EXPECT_EQ(page->get_width(), page->section_frame->width);
    EXPECT_EQ(nullptr, page->league_frame);
    EXPECT_EQ("Game Setup", page->get_main_title());
    EXPECT_EQ("Global Setup", page->get_sub_title());
    EXPECT_EQ("Setup - Global Setup", last_link_title);

    page = open(1, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(2, page->section_frame->tab_count);
    // The left frame is one pixel wider than a third, while the league frame starts exactly at a
    // third, so the two overlap by one pixel. On a page 1000 wide, the left one is 334 wide and
    // the right one starts at 333.
    EXPECT_EQ(page->get_width() / 3 + 1, page->section_frame->width);
    ASSERT_NE(page->league_frame, nullptr);
    EXPECT_EQ(page->get_width() / 3, page->league_frame->x - page->section_frame->x);
    EXPECT_EQ(6, page->league_frame->tab_count);
    // Choosing a section tab or a league tab makes a new page for it.
    page->league_frame->selected_id = LEAGUE_SETUP_TAB_NAMES;
    // The handler takes the choice from the frame's selected_id, not from the command, so the test
    // sets it first. WM_RESULT_SHOW_AREAS means that a new page has been asked for, and
    // show_content has to fetch it, because the old pointer stands for the page that was left.
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, page->handle_page(page->league_frame, 2, 0));
    GAME_SETUP_PAGE* next = show_content<GAME_SETUP_PAGE>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, page);
    EXPECT_EQ(LEAGUE_SETUP_TAB_NAMES, next->tab_id);
    EXPECT_EQ(GAME_SETUP_SECTION_LEAGUE_SETUP, next->section_id);
    next->section_frame->selected_id = GAME_SETUP_SECTION_GLOBAL_SETUP;
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, next->handle_page(next->section_frame, 8, 0));
    GAME_SETUP_PAGE* global = show_content<GAME_SETUP_PAGE>();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(GAME_SETUP_SECTION_GLOBAL_SETUP, global->section_id);
    // Changing the section keeps the tab, so the league tab chosen before goes along.
    EXPECT_EQ(LEAGUE_SETUP_TAB_NAMES, global->tab_id);
}

TEST_F(GameSetupPageTest, TheLeagueListSkipsDeletedLeaguesShowsLevelsAndSelectsByIdAboveAThousand)
{
    // A deleted league in front, and a minor league.
    const int32_t minor_id = database->create_fictional_league_structure(LEAGUE_STRUCTURE{}, 1, 2, 0, nullptr);
    ASSERT_GT(minor_id, 0);
    const int32_t gone_id = database->create_fictional_league_structure(LEAGUE_STRUCTURE{}, 1, 3, 0, nullptr);
    // Deleting sets a flag and leaves the league in the world's list with its id. The page has to
    // skip it, and a row in the list can't be taken for a position in the world.
    database->get_league(gone_id)->deleted = true;
    GAME_SETUP_PAGE* page = open(0, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(1, page->league_id) << "league 0 selects the first";
    ASSERT_NE(page->league_list, nullptr);
    std::vector<std::string> rows;
    for (int32_t r = 0; page->league_list->get_row(r) != nullptr; ++r)
        if (auto* b = dynamic_cast<WM_BUTTON*>(page->league_list->get_cell(0, r)))
            rows.push_back(b->get_text());
    // A minor league's row shows its name with the level in brackets, here level 2 as "(AAA)",
    // while the top league's row shows the bare name.
    const std::string minor_caption =
        std::string(database->get_league(minor_id)->name.c_str()) + " (AAA)";
    EXPECT_EQ((std::vector<std::string>{"Test League", minor_caption}), rows);
    // Row 0 holds no league button, so Test League is in row 1 and the minor league in row 2. The
    // button's command is a base plus the league's id, not plus the row.
    auto* button = dynamic_cast<WM_BUTTON*>(page->league_list->get_cell(0, 2));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(GAME_SETUP_SELECT_LEAGUE + minor_id, button->user_data_2);
    // Any id below 10000 is selectable.
    EXPECT_EQ(WM_RESULT_NOTHING, call(page, button, GAME_SETUP_SELECT_LEAGUE + 1500));
    // The id comes from the command, whatever button sends it, and isn't looked up in the world.
    // The page therefore accepts 1500, and the rebuilt page has to cope with a league that doesn't
    // exist: it leaves out the menus and keeps the league frame.
    EXPECT_EQ(1500, page->league_id);
    EXPECT_TRUE(rebuild_requested());
    page = rebuilt();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(1500, page->league_id);
    EXPECT_EQ(nullptr, page->functions_menu) << "no such league: no menus";
    EXPECT_NE(nullptr, page->league_frame);
}

TEST_F(GameSetupPageTest, AWorldWithoutLeaguesShowsTheColumnAndNoLeagueSelected)
{
    // The leagues are taken out of the list but not destroyed, because the test needs them again
    // at the end.
    PTRARRAY kept(10);
    while (world()->leagues.count > 0)
    {
        kept.add(world()->leagues.items[world()->leagues.count - 1]);
        world()->leagues.remove_at(world()->leagues.count - 1);
    }
    GAME_SETUP_PAGE* page = open(0, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(0, page->league_id);
    ASSERT_NE(page->league_list, nullptr);
    EXPECT_EQ(nullptr, page->league_list->get_row(1));
    EXPECT_EQ(nullptr, page->functions_menu);
    EXPECT_TRUE(has_text(all_texts(page->league_frame), "No League Selected"));
    // Removal went from the last league to the first, so kept holds them in reverse. Adding them
    // back from its end restores the old order: A, B became B, A and now returns as A, B. The
    // world has to be whole again before TearDown.
    for (int32_t i = kept.count - 1; i >= 0; --i)
        world()->leagues.add(kept.items[i]);
}

// "Add League" asks for the league creation wizard, which the next frame opens once, on
// the open game.
TEST_F(GameSetupPageTest, AddLeagueOpensTheWizardOnTheNextFrameOnce)
{
    GAME_SETUP_PAGE* page = open(1, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->add_league_button, nullptr);
    EXPECT_TRUE(page->add_league_button->enabled);
    // Counts the wizards on screen instead of looking for one, so a second one opened by mistake
    // would show as 2.
    auto wizards = [] {
        int32_t n = 0;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (dynamic_cast<WIZARD_DIALOG*>(o) != nullptr)
                ++n;
        return n;
    };
    // The callback only notes the request. monitor_page, which belongs to the page's frame, opens
    // the dialog and must use the request up, so that the second call leaves the count at 1.
    EXPECT_EQ(WM_RESULT_NOTHING, call(page, page->add_league_button, GAME_SETUP_ADD_LEAGUE));
    EXPECT_EQ(wizards(), 0) << "not from inside the button's callback";
    page->monitor_page();
    EXPECT_EQ(wizards(), 1);
    page->monitor_page();
    EXPECT_EQ(wizards(), 1);
    manager->close_all_dialogs(true);
}

// Almanac Options: the archive and the six automatic dumps' switches stored the moment
// they are clicked, each dump's profile edited through the one editor, and the almanac's
// report set buttons disabled until the report upload dialog comes.
TEST_F(GameSetupPageTest, AlmanacOptionsStoreTheDumpSwitchesAtOnceAndEditTheirProfiles)
{
    GAME_SETUP_PAGE* page = open(1, 1, GAME_SETUP_SECTION_ALMANAC);
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> texts = all_texts(page->section_frame);
    for (const char* text : {"Almanac Options", "Automatic Data Dump Options", "Monthly data dump to MySQL file",
                             "Yearly data dump to CSV file", "Archive HTML reports annually",
                             "The almanac will be generated on December 31st."})
        EXPECT_TRUE(has_text(texts, text)) << text;
    std::vector<WM_CHECK_BOX*> boxes;
    std::vector<WM_BUTTON*> buttons;
    // Collects the check boxes and the buttons under the frame with the same stack walk as
    // all_texts, but looks at the first two columns of each grid.
    std::vector<WM_SCREEN_OBJECT*> todo{page->section_frame};
    while (!todo.empty())
    {
        WM_SCREEN_OBJECT* o = todo.back();
        todo.pop_back();
        if (o == nullptr)
            continue;
        // The check box is tested first so that it can't also be counted as a button. Buttons
        // whose user_data_1 is 0 are left out.
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(o))
            boxes.push_back(box);
        else if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_1 != 0)
            buttons.push_back(b);
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                for (int16_t c = 0; c < 2; ++c)
                    todo.push_back(grid->get_cell(c, r));
        for (WM_SCREEN_OBJECT* c : o->get_children())
            todo.push_back(c);
    }
    // Six dump switches, monthly and yearly for three formats, and the one for archiving reports
    // make seven.
    EXPECT_EQ(boxes.size(), 7u);
    // Pairs each command with the world's flag through a pointer to member, so one loop can check
    // all seven. A command wired to the wrong flag leaves its own flag at 0 and fails in its own
    // trace.
    struct SWITCH
    {
        int32_t command;
        uint8_t WORLD::*flag;
    } switches[] = {{4025, &WORLD::monthly_dump_csv},   {4028, &WORLD::monthly_dump_access},
                    {4031, &WORLD::monthly_dump_mysql}, {4034, &WORLD::yearly_dump_csv},
                    {4037, &WORLD::yearly_dump_access}, {4040, &WORLD::yearly_dump_mysql},
                    {4043, &WORLD::archive_reports_annually}};
    for (const SWITCH& sw : switches)
    {
        SCOPED_TRACE(sw.command);
        ASSERT_EQ(world()->*sw.flag, 0);
        // With no control there is no box state to read, so the handler turns the flag over: the
        // first call makes it 1 and the second 0. With a check box, as further down, it copies the
        // state of the box instead.
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, sw.command, 0));
        EXPECT_EQ(world()->*sw.flag, 1) << "stored at once";
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, sw.command, 0));
        EXPECT_EQ(world()->*sw.flag, 0);
    }
    // A box clicked holds its new state, which the flag takes.
    WM_CHECK_BOX* first = nullptr;
    for (WM_CHECK_BOX* box : boxes)
        if (box->user_data_1 == 4025)
            first = box;
    ASSERT_NE(first, nullptr);
    first->set_checked(true);
    page->handle_page(first, 4025, 0);
    EXPECT_EQ(world()->monthly_dump_csv, 1);
    // Each "Edit Profile" opens the one editor on its profile, the almanac report set's
    // its report dialog; its two standard profiles load.
    int32_t disabled = 0;
    for (WM_BUTTON* b : buttons)
        if (!b->enabled)
            ++disabled;
    EXPECT_EQ(disabled, 0);
    // 4032 opens the profile editor of the dump whose switch is 4031. The editor is remembered
    // apart from the manager, so after the dialogs are closed it is also forgotten, and no later
    // test can find a closed one.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, 4032, 0));
    ASSERT_NE(get_dump_profile_editor(), nullptr);
    manager->close_all_dialogs(true);
    forget_dump_profile_editor();
}

TEST_F(GameSetupPageTest, HelpAsksForTheSectionOrTheTabAndNothingOverADialog)
{
    GAME_SETUP_PAGE* page = open(1, 3, GAME_SETUP_SECTION_GLOBAL_SETUP);
    ASSERT_NE(page, nullptr);
    // help_requested is global, and monitor_page looks at it on each call. Both pages are opened
    // on tab 3, so the differing second numbers, 8 and 103, come from the section alone.
    help_requested = true;
    page->monitor_page();
    page = open(1, 3, GAME_SETUP_SECTION_LEAGUE_SETUP);
    help_requested = true;
    page->monitor_page();
    ASSERT_EQ(2u, help_asked.size());
    EXPECT_EQ(std::make_pair(21, 8), help_asked[0]);
    EXPECT_EQ(std::make_pair(21, 103), help_asked[1]);
    page->message_box_ok_help("Information", "x", 0);
    // record_box doesn't put its label into top_level_list, so asking for a message box leaves
    // nothing on top. The test adds an object itself and takes it out again before the local goes
    // out of scope.
    WM_SCRIPT over(true);
    top_level_list.push_back(&over);
    help_requested = true;
    page->monitor_page();
    top_level_list.pop_back();
    EXPECT_EQ(2u, help_asked.size());
    // Clears a request the page may have left standing while the dialog was on top, since the flag
    // would carry over into the next test.
    help_requested = false;
}

// --- the menus -----------------------------------------------------------------------

TEST_F(GameSetupPageTest, MenuEntriesFollowTheLeaguesStateParentAndTheCommissioner)
{
    // The rows are found by their command and not by their position, so new or moved menu rows
    // don't disturb the test. The assertion after the loop stops it if one of the five is gone.
    const GAME_SETUP_MENU_ROW* structure = nullptr;
    const GAME_SETUP_MENU_ROW* expand = nullptr;
    const GAME_SETUP_MENU_ROW* release = nullptr;
    const GAME_SETUP_MENU_ROW* finances = nullptr;
    const GAME_SETUP_MENU_ROW* take_all = nullptr;
    for (int32_t i = 0; i < game_setup_function_row_count; ++i)
    {
        const GAME_SETUP_MENU_ROW& row = game_setup_function_rows[i];
        if (row.command == 5020)
            structure = &row;
        if (row.command == 5039)
            expand = &row;
        if (row.command == 5028)
            release = &row;
        if (row.command == 5003)
            finances = &row;
        if (row.command == 5030)
            take_all = &row;
    }
    ASSERT_TRUE(structure && expand && release && finances && take_all);
    // The first five fields are the state the menu is asked about, the rest what it must answer.
    // "present" means that the entry is in the menu at all, "on" that it can be chosen.
    struct CASE
    {
        bool top;
        uint8_t state;
        bool financials, historical_auto, commissioner;
        bool structure_on, expand_present, expand_on, release_on, finances_present, take_on;
        const char* structure_text;
    };
    const char* suffixed = "Edit League Structure (only available during preseason or offseason)";
    // The structure entry is open in states 0 and 4 and release in state 0 alone. Expansion needs
    // 0 or 4 too, and automatic historical expansion turns it off, as the two rows with state 4
    // show. The finances entry needs financials and a top league. Taking over all teams depends on
    // the commissioner alone. In the last row expansion is absent and yet on, because the two
    // questions are answered separately.
    const CASE cases[] = {
        {true, 0, true, false, false, true, true, true, true, true, false, "Edit League Structure"},
        {true, 1, true, false, true, false, true, false, false, true, true, suffixed},
        {true, 2, false, false, false, false, true, false, false, false, false, suffixed},
        {true, 3, true, false, false, false, true, false, false, true, false, suffixed},
        {true, 4, true, false, false, true, true, true, false, true, false, "Edit League Structure"},
        {true, 4, true, true, false, true, true, false, false, true, false, "Edit League Structure"},
        {false, 0, true, false, true, true, false, true, true, false, true, "Edit League Structure"},
    };
    for (const CASE& c : cases)
    {
        // The functions asked here take a plain state and no page, so the combinations can be
        // tried without playing a world into each of them.
        GAME_SETUP_MENU_STATE state;
        state.top_league = c.top;
        state.league_state = c.state;
        state.financials = c.financials;
        state.historical_auto_expand = c.historical_auto;
        state.commissioner = c.commissioner;
        state.manager_name = "Hank Human";
        SCOPED_TRACE(std::to_string(c.state) + (c.top ? " top" : " minor"));
        EXPECT_EQ(c.structure_on, is_menu_row_enabled(*structure, state));
        EXPECT_EQ(c.structure_text, make_menu_row_text(*structure, *league, state));
        EXPECT_EQ(c.expand_present, is_menu_row_present(*expand, state));
        EXPECT_EQ(c.expand_on, is_menu_row_enabled(*expand, state));
        EXPECT_EQ(c.release_on, is_menu_row_enabled(*release, state));
        EXPECT_EQ(c.finances_present, is_menu_row_present(*finances, state));
        EXPECT_EQ(c.take_on, is_menu_row_enabled(*take_all, state));
        // The manager's name goes into the caption whether or not the entry can be chosen.
        EXPECT_EQ("Set all teams to being controlled by Hank Human", make_menu_row_text(*take_all, *league, state));
    }
    // The built menu: a minor league has no "Add Minor League" and no expansion entry.
    const int32_t minor_id = database->create_fictional_league_structure(LEAGUE_STRUCTURE{}, 1, 2, 0, nullptr);
    // State 2 closes both the structure and the expansion entry. They must still be in the top
    // league's menu, the first with its long caption, so that the minor league's menu can be told
    // apart by an entry that is missing and not just disabled.
    league->league_state = 2;
    GAME_SETUP_PAGE* page = open(1, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(entry_named(page->functions_menu, suffixed), nullptr);
    EXPECT_NE(entry_named(page->functions_menu, "Expand League & Expansion Draft"), nullptr);
    EXPECT_NE(page->minor_league_menu, nullptr);
    page = open(minor_id, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(nullptr, page->minor_league_menu);
    EXPECT_EQ(nullptr, entry_named(page->functions_menu, "Expand League & Expansion Draft"));
}

// --- minor leagues -------------------------------------------------------------------

TEST_F(GameSetupPageTest, AllLevelsBuildsFiveAffiliatedLeaguesAndKeepsTheParentSelected)
{
    GAME_SETUP_PAGE* page = open(1, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    const int32_t before = world()->leagues.count;
    // The callback refuses a null control, so a plain label acts as the sender. The command
    // decides what happens, not the label.
    WM_SCRIPT sender(true);
    EXPECT_EQ(WM_RESULT_NOTHING, call(page, &sender, GAME_SETUP_MINOR_ALL_LEVELS));
    ASSERT_EQ(before + 5, world()->leagues.count);
    EXPECT_EQ(1, page->league_id);
    LEAGUE* parent = database->get_league(1);
    // The last creation sets five rounds for each minor league before it (four); all
    // levels add 25 more.
    EXPECT_EQ(5 * 4 + 25, parent->rules_amateur_draft_rounds);
    // The pool has one round more than the draft: 46 against 45.
    EXPECT_EQ(5 * 4 + 1 + 25, parent->rules_draft_pool_rounds);
    PTRARRAY parent_teams(20);
    parent->get_teams(&parent_teams);
    // New leagues go to the end of the world's list, so the positions from the old count onwards
    // are the five just made. They come in the order of their levels: the first is level 2 and the
    // last level 6.
    for (int32_t i = before; i < world()->leagues.count; ++i)
    {
        const auto* minor = static_cast<const LEAGUE*>(world()->leagues.items[i]);
        EXPECT_EQ(i - before + 2, minor->league_level);
        EXPECT_EQ(1, minor->parent_league_id);
        ASSERT_EQ(2, minor->sub_leagues.count);
        PTRARRAY teams(20);
        minor->get_teams(&teams);
        EXPECT_EQ(parent_teams.count, teams.count);
        // Equal ids fall together in a set, so a size equal to the number of clubs proves that no
        // two clubs of this league share a parent. As the league has as many clubs as its parent,
        // each level serves each parent club once.
        std::set<int32_t> parents;
        for (int32_t t = 0; t < teams.count; ++t)
        {
            const auto* club = static_cast<const TEAM*>(teams.items[t]);
            parents.insert(club->parent_team_id);
            EXPECT_GT(club->park_id, 0) << "parks made";
        }
        EXPECT_EQ(static_cast<size_t>(teams.count), parents.size()) << "a different parent club each";
    }
    ASSERT_FALSE(shown_boxes.empty());
    EXPECT_EQ(0u, shown_boxes.back().text.find("The minor leagues have been created!"));
    // New leagues can show outside the page too, so each area of the manager has to be marked for
    // a rebuild and not the content area alone.
    for (int16_t a = 0; a < manager->area_count; ++a)
        EXPECT_TRUE(manager->get_area(a)->rebuild_request) << a;
}

TEST_F(GameSetupPageTest, OneLevelBuildsOneLeagueAndSelectsItAndFeedersFeedTheParent)
{
    GAME_SETUP_PAGE* page = open(1, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    WM_SCRIPT sender(true);
    const int32_t before = world()->leagues.count;
    EXPECT_EQ(WM_RESULT_NOTHING, call(page, &sender, GAME_SETUP_MINOR_TRIPLE_A));
    ASSERT_EQ(before + 1, world()->leagues.count);
    const auto* created = static_cast<const LEAGUE*>(world()->leagues.items[before]);
    // A single new league becomes the selected one, unlike the five of all levels, which leave the
    // parent selected.
    EXPECT_EQ(created->league_id, page->league_id);
    EXPECT_EQ(2, created->league_level);
    EXPECT_EQ(0u, shown_boxes.back().text.find("The minor league has been created!"));
    // The page now stands on the new minor league, from which no minor league can be made. Without
    // going back to league 1, the next call would create nothing.
    page->league_id = 1;
    EXPECT_EQ(WM_RESULT_NOTHING, call(page, &sender, GAME_SETUP_MINOR_COLLEGE));
    const LEAGUE* college = database->get_league(page->league_id);
    ASSERT_NE(college, nullptr);
    EXPECT_EQ(9, college->league_level);
    // A college league is tied to league 1 through feeder_league_id, not through the parent link
    // that the AAA leagues use.
    EXPECT_EQ(1, college->feeder_league_id);
    // A minor league takes no minor leagues of its own.
    EXPECT_EQ(WM_RESULT_NOTHING, call(page, &sender, GAME_SETUP_MINOR_TRIPLE_A));
    EXPECT_EQ(before + 2, world()->leagues.count);
}

// --- the Structure tab ---------------------------------------------------------------

TEST_F(GameSetupPageTest, StructureTabCountsRowsAndPlacesTheTeamListsBelow)
{
    GAME_SETUP_PAGE* page = open(1, LEAGUE_SETUP_TAB_STRUCTURE, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    // Two sub-leagues of one division each: 2 + (2 + 1) * 2.
    EXPECT_EQ(8, count_structure_rows(page->structure));
    EXPECT_EQ(8, page->structure_rows);
    const int16_t R = game_setup_row_height();
    const int32_t Y = get_gui_skin().get_constant("MIDDLE_AREA_PANEL_Y_GAP");
    // The list begins below three rows, two pixels, the panel gap and the eight structure rows.
    // With rows 20 high and a gap of 5, that is 60 + 2 + 5 + 160 = 227. A change in the number of
    // structure rows has to move the list with it.
    EXPECT_EQ(3 * R + 2 + Y + 8 * R, page->team_list_top);
    // The empty braces set the unused division counts to 0. The rows are 2 and, for each
    // sub-league, 2 more and one for each division: 2 + (2 + 3) * 2 = 12.
    LEAGUE_STRUCTURE_COUNTS big{};
    big.sub_league_count = 2;
    big.division_count[0] = 3;
    big.division_count[1] = 3;
    EXPECT_EQ(12, count_structure_rows(big));
    const std::vector<std::string> texts = all_texts(page->league_frame);
    EXPECT_TRUE(has_text(texts, "Number of Sub Leagues"));
    EXPECT_TRUE(has_text(texts, "Sub League 2"));
    EXPECT_TRUE(has_text(texts, "Number of Teams in Division 1"));
    EXPECT_TRUE(has_text(texts, "Parent League"));
}

TEST_F(GameSetupPageTest, StructureCasesStoreLevelNationAndFreeAffiliatesWhenNotAffiliated)
{
    const int32_t minor_id = database->create_fictional_league_structure(shape_of(league), 1, 2, 0, nullptr);
    LEAGUE* minor = database->get_league(minor_id);
    ASSERT_NE(minor, nullptr);
    GAME_SETUP_PAGE* page = open(minor_id, LEAGUE_SETUP_TAB_STRUCTURE, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    // A list box without rows is enough here: the test sets selected_value itself, the way a
    // choice by the user would leave it, and the handler reads that.
    WM_LIST_BOX list(0, 0, 0, 0, 0, 0, nullptr, -1, get_gui_skin().get_style_set("DIALOG_LIST_BOX_READOUT"),
                     get_gui_skin().get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr, nullptr, nullptr,
                     nullptr, 0, 0, nullptr);
    list.selected_value = 3;
    EXPECT_EQ(WM_RESULT_NOTHING, call(page, &list, GAME_SETUP_LEAGUE_LEVEL));
    EXPECT_EQ(3, minor->league_level);
    list.selected_value = 1;
    // Unlike the level, the nation asks through its return value for the page to be made anew.
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, call(page, &list, GAME_SETUP_LEAGUE_NATION));
    EXPECT_EQ(1, minor->nation_id);
    PTRARRAY teams(20);
    minor->get_teams(&teams);
    ASSERT_GT(teams.count, 0);
    // The links are written down before the change, because afterwards the clubs' parent ids are 0
    // and nothing would tell which parent to look at.
    std::vector<std::pair<int32_t, int32_t>> links;
    for (int32_t i = 0; i < teams.count; ++i)
    {
        const auto* club = static_cast<const TEAM*>(teams.items[i]);
        links.emplace_back(club->team_id, club->parent_team_id);
    }
    // The value 0 is the "Not affiliated" choice. The league's own link and each club's link must
    // both go.
    list.selected_value = 0;
    EXPECT_EQ(WM_RESULT_NOTHING, call(page, &list, GAME_SETUP_PARENT_LEAGUE));
    EXPECT_EQ(0, minor->parent_league_id);
    EXPECT_TRUE(rebuild_requested());
    for (const auto& [club, parent] : links)
    {
        EXPECT_EQ(0, team(club)->parent_team_id);
        if (parent <= 0)
            continue;
        // A link is stored twice, in the child's parent_team_id and in a slot of the parent's
        // affiliates. A slot left behind would block a place for a later affiliate.
        for (int32_t slot : team(parent)->affiliates)
        {
            EXPECT_NE(club, slot);
        }
    }
    // The parent list never offers the league itself, deleted leagues or minor leagues.
    const int32_t other = database->create_fictional_league_structure(LEAGUE_STRUCTURE{}, 1, 4, 0, nullptr);
    page = rebuilt();
    ASSERT_NE(page, nullptr);
    WM_LIST_BOX* parents = nullptr;
    std::vector<WM_SCREEN_OBJECT*> todo(page->league_frame->get_children().begin(),
                                        page->league_frame->get_children().end());
    while (!todo.empty() && parents == nullptr)
    {
        WM_SCREEN_OBJECT* o = todo.back();
        todo.pop_back();
        // This list box keeps its command in change_user_data_2. The nation lists of the clubs
        // have theirs in change_user_data_1 and the club in change_user_data_2, so the field to
        // search depends on the list.
        if (auto* l = dynamic_cast<WM_LIST_BOX*>(o); l != nullptr && l->change_user_data_2 == GAME_SETUP_PARENT_LEAGUE)
            parents = l;
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                for (int16_t c = 0; c < 2; ++c)
                    if (WM_SCREEN_OBJECT* cell = grid->get_cell(c, r))
                        todo.push_back(cell);
        for (WM_SCREEN_OBJECT* c : o->get_children())
            todo.push_back(c);
    }
    ASSERT_NE(parents, nullptr);
    // A list box is a menu with a popup, so entries_of reads its choices too.
    std::vector<std::string> offered;
    for (const WM_BUTTON* b : entries_of(parents))
        offered.push_back(b->get_text());
    EXPECT_EQ((std::vector<std::string>{"Not affiliated", "Test League"}), offered);
    (void)other;
}

TEST_F(GameSetupPageTest, AFeederLeagueShowsTheLeagueItFeedsAndViewingChangesNoNationOrder)
{
    const int32_t college = database->create_fictional_league_structure(LEAGUE_STRUCTURE{}, 1, 9, 0, nullptr);
    // The name comes first in the alphabet and the short name last, so sorting by one gives the
    // opposite order to sorting by the other. The world holds the nation from the add below on,
    // and the test doesn't delete it.
    NATION* second = new NATION();
    second->nation_id = 2;
    second->name = "Alpha";
    second->short_name = "Zed";
    second->abbreviation = "ALP";
    world()->nations.add(second);
    GAME_SETUP_PAGE* page = open(college, LEAGUE_SETUP_TAB_STRUCTURE, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> texts = all_texts(page->league_frame);
    EXPECT_TRUE(has_text(texts, "Feeding League"));
    EXPECT_TRUE(has_text(texts, "Test League"));
    EXPECT_FALSE(has_text(texts, "Parent League"));
    // The page needs the nations sorted, but must sort pointers of its own. Sorting the world's
    // list in place would change the order that is saved.
    EXPECT_EQ(1, static_cast<NATION*>(world()->nations.items[0])->nation_id) << "the world keeps its order";
    const std::vector<const NATION*> by_name = sort_nations_by_name(*world(), false);
    const std::vector<const NATION*> by_short = sort_nations_by_name(*world(), true);
    EXPECT_EQ(2, by_name[0]->nation_id);
    EXPECT_EQ(1, by_short[0]->nation_id);
}

TEST_F(GameSetupPageTest, ViewingTheTabsChangesNoStoredByte)
{
    // A nation whose name sorts early is added at the end of the list, so a tab that sorted the
    // world's own list would change the bytes of the next save.
    NATION* second = new NATION();
    second->nation_id = 2;
    second->name = "Alpha";
    second->short_name = "Alpha";
    second->abbreviation = "ALP";
    world()->nations.add(second);
    // The first save sets the measure. The second, after both tabs have been built, must give the
    // same bytes, so opening a tab may not fill in, tidy or reorder anything stored.
    ASSERT_TRUE(database->save_database(false));
    const std::string file = std::string(database->game_folder->get_path()) + "/world.dat";
    const std::string before = kwel_test::read_file(file);
    ASSERT_FALSE(before.empty());
    for (int32_t tab : {LEAGUE_SETUP_TAB_STRUCTURE, LEAGUE_SETUP_TAB_NAMES})
        ASSERT_NE(open(1, tab, GAME_SETUP_SECTION_LEAGUE_SETUP), nullptr);
    ASSERT_TRUE(database->save_database(false));
    // The files are compared inside EXPECT_TRUE so that a failure prints the message and not two
    // whole world files.
    EXPECT_TRUE(kwel_test::read_file(file) == before) << "a save after viewing differs";
}

// --- the Names & Affiliations tab ----------------------------------------------------

TEST_F(GameSetupPageTest, TypingALeagueNameStoresEachKeystrokeAndTheTitleAndListFollow)
{
    GAME_SETUP_PAGE* page = open(1, LEAGUE_SETUP_TAB_NAMES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    WM_TEXT_EDIT* edit = edit_for(page, GAME_SETUP_LEAGUE_NAME);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(GAME_SETUP_NAME_LENGTH, edit->max_length);
    for (const char* typed : {"A", "Ab"})
    {
        // set_text changes the control alone, and the command that follows stores the name. The
        // same page object is checked after each one, so the title and the list row must follow at
        // once, without a rebuild.
        edit->set_text(typed);
        EXPECT_EQ(WM_RESULT_NOTHING, call(page, edit, GAME_SETUP_LEAGUE_NAME));
        EXPECT_EQ(typed, std::string(league->name.c_str()));
        EXPECT_TRUE(has_text(all_texts(page->league_frame), std::string("Selected League: ") + typed));
        auto* button = dynamic_cast<WM_BUTTON*>(page->league_list->get_cell(0, 1));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(typed, std::string(button->get_text()));
    }
    // Markup and control characters are refused: the keystroke never gets in, and a text
    // holding one is not stored.
    ASSERT_NE(edit->char_filter, nullptr);
    EXPECT_FALSE(edit->char_filter('<'));
    EXPECT_FALSE(edit->char_filter('>'));
    EXPECT_FALSE(edit->char_filter(7));
    EXPECT_TRUE(edit->char_filter('z'));
    // set_text puts in the whole text at once, so this tests the handler's own check and not the
    // filter for single keys. The league keeps the last good name.
    edit->set_text("Ab<b>");
    EXPECT_EQ(WM_RESULT_NOTHING, call(page, edit, GAME_SETUP_LEAGUE_NAME));
    EXPECT_EQ("Ab", std::string(league->name.c_str()));
}

// Each club's nation list holds the club's nation alone until it is first needed; then
// it offers every nation by short name with the club's still chosen. The flags are one
// picture per nation for all the clubs' lists.
TEST_F(GameSetupPageTest, AClubsNationListIsFilledWhenFirstNeededAndTheListsShareEachFlag)
{
    for (const auto& [id, short_name, abbr] : {std::tuple{2, "Zulu", "ZUL"}, std::tuple{3, "Alpha", "ALP"}})
    {
        auto* nation = new NATION();
        nation->nation_id = id;
        nation->name = short_name;
        nation->short_name = short_name;
        nation->abbreviation = abbr;
        world()->nations.add(nation);
    }
    // Each nation gets a small flag of its own, since a flag without pixels would make the checks
    // for icons below meaningless.
    for (int32_t i = 0; i < world()->nations.count; ++i)
    {
        IMAGE& flag = static_cast<NATION*>(world()->nations.items[i])->flag;
        flag.set_size(6, 4);
        flag.clear(0xFF000000u | static_cast<COLOUR>(40 * (i + 1)), true);
    }
    // Club 2 gets a nation other than the first in the world, so a list that simply showed the
    // first nation would be caught.
    team(2)->nation_id = 2;
    GAME_SETUP_PAGE* page = open(1, LEAGUE_SETUP_TAB_NAMES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    // Keyed by the club's id, which these lists keep in change_user_data_2.
    std::map<intptr_t, WM_LIST_BOX*> lists;
    std::vector<WM_SCREEN_OBJECT*> todo{page->league_frame};
    while (!todo.empty())
    {
        WM_SCREEN_OBJECT* o = todo.back();
        todo.pop_back();
        if (auto* l = dynamic_cast<WM_LIST_BOX*>(o); l != nullptr && l->change_user_data_1 == GAME_SETUP_TEAM_NATION)
            lists[l->change_user_data_2] = l;
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                for (int16_t c = 0; c < 5; ++c)
                    if (WM_SCREEN_OBJECT* cell = grid->get_cell(c, r))
                        todo.push_back(cell);
        for (WM_SCREEN_OBJECT* c : o->get_children())
            todo.push_back(c);
    }
    ASSERT_GE(lists.size(), 2u);
    WM_LIST_BOX* second = lists[2];
    // Any club other than 2 will do for the comparison. The map is sorted by id, so the first
    // entry is taken unless it is club 2, and then the one after it, which the check for two lists
    // guarantees.
    WM_LIST_BOX* other = lists.begin()->first == 2 ? std::next(lists.begin())->second : lists.begin()->second;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(1, second->row_count);
    EXPECT_EQ(2, second->selected_value);
    EXPECT_STREQ("ZUL", second->popup_menu->get_item(second->selected_index)->get_text());
    EXPECT_TRUE(second->icon.has_pixels()) << "the closed box shows the flag";
    ASSERT_TRUE(second->fill_rows != nullptr);
    // The function is copied out of the list before it is called, so the list may clear or replace
    // its own member while the fill is running.
    for (WM_LIST_BOX* list : {second, other})
    {
        const std::function<void(WM_LIST_BOX&)> fill = list->fill_rows;
        fill(*list);
    }
    ASSERT_EQ(world()->nations.count, second->row_count);
    const std::vector<const NATION*> by_short = sort_nations_by_name(*world(), true);
    for (int32_t i = 0; i < second->row_count; ++i)
    {
        WM_BUTTON* row = second->popup_menu->get_item(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(by_short[static_cast<size_t>(i)]->nation_id, static_cast<int32_t>(row->user_data_2)) << i;
        EXPECT_FALSE(row->icon.has_pixels()) << "no copy per row";
        // The rows point to one shared picture and hold none of their own. Comparing the pointers
        // of two clubs' lists proves that the picture is the same object and not an equal copy.
        ASSERT_NE(row->shared_icon, nullptr);
        EXPECT_EQ(row->shared_icon, other->popup_menu->get_item(i)->shared_icon) << "one picture for every list";
    }
    // The rows are new after the fill, so the chosen index has to be found again for the same
    // nation. Looking up the text through selected_index checks that it wasn't left at its old
    // place.
    EXPECT_EQ(2, second->selected_value);
    EXPECT_STREQ("ZUL", second->popup_menu->get_item(second->selected_index)->get_text());
}

TEST_F(GameSetupPageTest, NamesOfSubLeaguesDivisionsTeamsAndAwardsGoWhereTheirCommandsSay)
{
    // A second nation with one known city, so that a club's name can be matched against the cities
    // of its own nation.
    NATION* other = new NATION();
    other->nation_id = 2;
    other->name = "Other";
    other->abbreviation = "OTH";
    CITY* city = new CITY();
    city->city_id = 202;
    city->name = "Springfield";
    other->add_city(city);
    world()->nations.add(other);
    GAME_SETUP_PAGE* page = open(1, LEAGUE_SETUP_TAB_NAMES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    // One edit serves for all the names, because the handler finds the field to store in from the
    // command and takes nothing but the text from the control.
    WM_TEXT_EDIT probe(0, 0, 10, 50, "", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
    auto type = [&](int32_t command, const char* text)
    {
        probe.set_text(text);
        return call(page, &probe, command);
    };
    // 202 is the name of the second sub-league, 402 its abbreviation and 301 the name of its first
    // division. 302 would be its second division, which this league doesn't have.
    auto* sub2 = static_cast<SUB_LEAGUE*>(league->sub_leagues.items[1]);
    EXPECT_EQ(WM_RESULT_NOTHING, type(202, "West"));
    EXPECT_EQ(WM_RESULT_NOTHING, type(402, "WL"));
    EXPECT_EQ(WM_RESULT_NOTHING, type(301, "Coast"));
    EXPECT_EQ("West", std::string(sub2->name.c_str()));
    EXPECT_EQ("WL", std::string(sub2->abbr.c_str()));
    EXPECT_EQ("Coast", std::string(static_cast<DIVISION*>(sub2->divisions.items[0])->name.c_str()));
    // Divisions and sub-leagues the league lacks are left alone.
    EXPECT_EQ(WM_RESULT_NOTHING, type(302, "Nowhere"));
    EXPECT_EQ(WM_RESULT_NOTHING, type(251, "Nowhere"));
    EXPECT_EQ(WM_RESULT_NOTHING, type(514, "Best Coach"));
    EXPECT_EQ("Best Coach", std::string(league->custom_award_name.c_str()));
    EXPECT_EQ(WM_RESULT_NOTHING, type(500, "Ace"));
    EXPECT_EQ("Ace", std::string(league->pitcher_award_name.c_str()));
    TEAM* club = team(2);
    club->nation_id = 2;
    EXPECT_EQ(WM_RESULT_NOTHING, type(GAME_SETUP_TEAM_NAME + 2, "Springfield"));
    // The name typed is also looked up among the cities of the club's nation: "Springfield" gives
    // city 202, and the misspelt name gives 0, so an old city isn't kept for a name that no longer
    // fits it.
    EXPECT_EQ(202, club->city_id);
    EXPECT_EQ(WM_RESULT_NOTHING, type(GAME_SETUP_TEAM_NAME + 2, "Springfeld"));
    EXPECT_EQ(0, club->city_id);
    EXPECT_EQ(WM_RESULT_NOTHING, type(GAME_SETUP_TEAM_NICKNAME + 2, "Cats"));
    EXPECT_EQ(WM_RESULT_NOTHING, type(GAME_SETUP_TEAM_ABBR + 2, "SPC"));
    EXPECT_EQ("Cats", std::string(club->nickname.c_str()));
    EXPECT_EQ("SPC", std::string(club->abbr.c_str()));
    // A name with a markup sign is refused with its reason at once, and the old one stays.
    shown_boxes.clear();
    EXPECT_EQ(WM_RESULT_NOTHING, type(GAME_SETUP_TEAM_NICKNAME + 2, "<Cats>"));
    EXPECT_EQ("Cats", std::string(club->nickname.c_str()));
    ASSERT_EQ(shown_boxes.size(), 1u);
    EXPECT_EQ(shown_boxes[0].title, "Error!");
    EXPECT_NE(shown_boxes[0].text.find("< and >"), std::string::npos) << shown_boxes[0].text;
    // The nation list: nation and city follow.
    club->name = "Springfield";
    WM_LIST_BOX list(0, 0, 0, 0, 0, 0, nullptr, -1, get_gui_skin().get_style_set("DIALOG_LIST_BOX_READOUT"),
                     get_gui_skin().get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr, nullptr, nullptr,
                     nullptr, 0, 0, nullptr);
    // The club's id travels as the third argument here and not inside the command. Nation 1 has no
    // Springfield, so the city set by hand must fall to 0; going back to nation 2 finds 202 again
    // from the name.
    list.selected_value = 1;
    club->city_id = 202;
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(&list, GAME_SETUP_TEAM_NATION, 2));
    EXPECT_EQ(1, club->nation_id);
    EXPECT_EQ(0, club->city_id);
    list.selected_value = 2;
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(&list, GAME_SETUP_TEAM_NATION, 2));
    EXPECT_EQ(202, club->city_id);
}

TEST_F(GameSetupPageTest, AffiliationMovesATeamRefusesAFullParentAndNoneFreesIt)
{
    const int32_t minor_id = database->create_fictional_league_structure(shape_of(league), 1, 2, 0, nullptr);
    LEAGUE* minor = database->get_league(minor_id);
    PTRARRAY teams(20);
    minor->get_teams(&teams);
    ASSERT_GT(teams.count, 1);
    TEAM* child = static_cast<TEAM*>(teams.items[0]);
    GAME_SETUP_PAGE* page = open(minor_id, LEAGUE_SETUP_TAB_NAMES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> texts = all_texts(page->league_frame);
    EXPECT_TRUE(has_text(texts, "Affiliation"));
    std::vector<TEAM*> candidates = get_affiliation_candidates(database, *minor);
    ASSERT_EQ(8u, candidates.size());
    // The clubs come in falling order of name, the last in the alphabet first.
    for (size_t i = 1; i < candidates.size(); ++i)
        EXPECT_GE(std::string(candidates[i - 1]->name.c_str()), std::string(candidates[i]->name.c_str()));
    const int32_t a = child->parent_team_id;
    ASSERT_GT(a, 0);
    // Any club other than the present parent, so that the first choice is a real move.
    const int32_t b = a == 1 ? 2 : 1;
    WM_LIST_BOX list(0, 0, 0, 0, 0, 0, nullptr, -1, get_gui_skin().get_style_set("DIALOG_LIST_BOX_READOUT"),
                     get_gui_skin().get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr, nullptr, nullptr,
                     nullptr, 0, 0, nullptr);
    // Looks for the child in the parent's slots, so that both ends of a link can be checked after
    // each step.
    auto holds = [](const TEAM* parent, int32_t id)
    {
        for (int32_t slot : parent->affiliates)
            if (slot == id)
                return true;
        return false;
    };
    list.selected_value = b;
    EXPECT_EQ(WM_RESULT_NOTHING, call(page, &list, GAME_SETUP_TEAM_AFFILIATION + child->team_id));
    EXPECT_EQ(b, child->parent_team_id);
    // A move has to free the old parent's slot as well as take one at the new parent. Otherwise
    // one club would be listed under two.
    EXPECT_FALSE(holds(team(a), child->team_id));
    EXPECT_TRUE(holds(team(b), child->team_id));
    EXPECT_TRUE(rebuild_requested());
    // A parent without a free slot is refused and the link stays.
    TEAM* full = team(a);
    // Each free slot gets an id from 9000 upwards, including the one that the move above has just
    // freed, while the slots in use are kept. The parent then has no room left.
    int32_t filler = 9000;
    for (int32_t& slot : full->affiliates)
        if (slot == 0)
            slot = filler++;
    list.selected_value = a;
    EXPECT_EQ(WM_RESULT_NOTHING, call(page, &list, GAME_SETUP_TEAM_AFFILIATION + child->team_id));
    // The refusal has to come before the old link is undone. If the child were first taken from
    // its present parent, it would end up with none.
    EXPECT_EQ(b, child->parent_team_id);
    EXPECT_TRUE(holds(team(b), child->team_id));
    ASSERT_FALSE(shown_boxes.empty());
    EXPECT_EQ("Error!", shown_boxes.back().title);
    EXPECT_EQ("The chosen parent club has no free affiliate slot!", shown_boxes.back().text);
    list.selected_value = 0;
    EXPECT_EQ(WM_RESULT_NOTHING, call(page, &list, GAME_SETUP_TEAM_AFFILIATION + child->team_id));
    EXPECT_EQ(0, child->parent_team_id);
    EXPECT_FALSE(holds(team(b), child->team_id));
}

TEST_F(GameSetupPageTest, ALeagueWithAnEmptyDivisionShowsItsRowsAndTheNextFollows)
{
    auto* sub1 = static_cast<SUB_LEAGUE*>(league->sub_leagues.items[0]);
    auto* empty = new DIVISION();
    empty->name = "Empty";
    // The empty division stands behind the filled one and before the second sub-league. The edits
    // for 301 and the others are found only if the tab goes on building past a division without
    // clubs.
    sub1->divisions.add(empty);
    GAME_SETUP_PAGE* page = open(1, LEAGUE_SETUP_TAB_NAMES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(nullptr, edit_for(page, 251));
    EXPECT_NE(nullptr, edit_for(page, 301));
    EXPECT_NE(nullptr, edit_for(page, GAME_SETUP_TEAM_NAME + 1));
    // Top league: four team columns, no affiliation choice.
    EXPECT_FALSE(has_text(all_texts(page->league_frame), "Affiliation"));
}

TEST_F(GameSetupPageTest, EveryClubsNameFieldIsAsWideAsItsCellBelowTheFirstPageToo)
{
    // Thirty-two clubs in six divisions: the tab's first page ends inside the first
    // sub-league's third division, and a user scrolls down to the rest.
    LEAGUE_STRUCTURE shape;
    shape.sub_league_count = 2;
    shape.division_count[0] = shape.division_count[1] = 3;
    // Sixteen clubs in each sub-league, in divisions of unequal size, so the rows of the two
    // halves don't line up.
    const int32_t counts[2][3] = {{5, 5, 6}, {5, 6, 5}};
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 3; ++d)
            shape.team_count[s][d] = counts[s][d];
    const int32_t id = database->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
    LEAGUE* big = database->get_league(id);
    ASSERT_NE(big, nullptr);
    // The new clubs' ids are whatever the creation gave them, so they are collected from the
    // divisions in the order in which the league holds them.
    std::vector<int32_t> clubs;
    for (int32_t s = 0; s < big->sub_leagues.count; ++s)
    {
        const auto* sub = static_cast<const SUB_LEAGUE*>(big->sub_leagues.items[s]);
        for (int32_t d = 0; d < sub->divisions.count; ++d)
        {
            const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]);
            for (int32_t t = 0; t < division->teams.count; ++t)
                clubs.push_back(division->get_team_id(t));
        }
    }
    ASSERT_EQ(32u, clubs.size());
    GAME_SETUP_PAGE* page = open(id, LEAGUE_SETUP_TAB_NAMES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    // Gives -1 for a field that can't be found, so a missing edit fails the comparison with the
    // first club's width instead of crashing the test.
    auto width_of = [&](int32_t command)
    {
        WM_TEXT_EDIT* edit = edit_for(page, command);
        return edit != nullptr ? static_cast<int32_t>(edit->width) : -1;
    };
    const int32_t first = clubs.front();
    const int32_t name_w = width_of(GAME_SETUP_TEAM_NAME + first);
    const int32_t abbr_w = width_of(GAME_SETUP_TEAM_ABBR + first);
    // The first club's widths are the measure for all the others, so they must be sound
    // themselves. Otherwise fields that were all missing, or all without width, would agree with
    // each other.
    ASSERT_GT(name_w, 20);
    ASSERT_GT(abbr_w, 10);
    for (const int32_t club : clubs)
    {
        EXPECT_EQ(name_w, width_of(GAME_SETUP_TEAM_NAME + club)) << "club " << club;
        EXPECT_EQ(name_w, width_of(GAME_SETUP_TEAM_NICKNAME + club)) << "club " << club;
        EXPECT_EQ(abbr_w, width_of(GAME_SETUP_TEAM_ABBR + club)) << "club " << club;
    }
    EXPECT_EQ(width_of(GAME_SETUP_SUB_LEAGUE_NAME), width_of(GAME_SETUP_SUB_LEAGUE_NAME + 1));
    EXPECT_EQ(width_of(GAME_SETUP_DIVISION_NAME_1), width_of(GAME_SETUP_DIVISION_NAME_2 + 2));
}

// --- editors, dumps and templates ----------------------------------------------------

TEST_F(GameSetupPageTest, TheBallparkEditorProposesTheNationOfAClubWithoutAPark)
{
    // With a park for each club there is no club to propose a nation for, and the function falls
    // back on 206. Taking the park from club 3, in a league of nation 1, changes the answer to 1.
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* club = static_cast<TEAM*>(database->teams.items[i]))
            club->park_id = 1;
    EXPECT_EQ(206, find_new_park_nation(database));
    team(3)->park_id = 0;
    league->nation_id = 1;
    EXPECT_EQ(1, find_new_park_nation(database));
    GAME_SETUP_PAGE* page = open(1, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, page->handle_page(nullptr, GAME_SETUP_EDIT_PARK, 0));
    // The handler asks for the editor page and doesn't show it, so the test reads the id of the
    // page that is waiting.
    EXPECT_EQ(36, pending_page_id());
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, page->handle_page(nullptr, GAME_SETUP_EDIT_SCHEDULE, 0));
    EXPECT_EQ(38, pending_page_id());
}

TEST_F(GameSetupPageTest, DumpsAskALockedWorldForThePasswordFirst)
{
    // A password alone locks nothing. The world is locked when it is in online league mode and
    // hasn't been unlocked, as the first two cases show: one is offline, the other already
    // unlocked, and both dump without asking.
    ASSERT_TRUE(world()->set_password("secret"));
    const std::string folder = database->import_export_folder->get_path();
    // The first two fields make the state of the world and answer is what is typed at the prompt.
    // The rest is what must follow: whether a prompt comes, whether files are written, whether the
    // box about a wrong password shows, and whether the world is still locked.
    struct CASE
    {
        bool online;
        bool unlocked;
        const char* answer; // null: Cancel
        bool prompt, dumped, wrong_box, locked_after;
    };
    const CASE cases[] = {
        {false, false, nullptr, false, true, false, false},
        {true, true, nullptr, false, true, false, false},
        {true, false, "secret", true, true, false, false},
        {true, false, "wrong", true, false, true, true},
        {true, false, nullptr, true, false, false, true},
    };
    for (const CASE& c : cases)
    {
        // The folder is emptied for each case, so any file found later was written by this one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        shown_boxes.clear();
        world()->online_league_mode = c.online ? 1 : 0;
        world()->unlocked = c.unlocked ? 1 : 0;
        GAME_SETUP_PAGE* page = open(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
        ASSERT_NE(page, nullptr);
        // The page of a locked world builds no section frame, but its handlers still answer, and
        // the dump has to ask before it does anything.
        EXPECT_EQ(c.prompt && c.online && !c.unlocked, page->section_frame == nullptr) << "a locked page is empty";
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_DUMP_MYSQL, 0));
        EXPECT_EQ(c.prompt, get_commissioner_prompt() != nullptr);
        if (c.prompt && get_commissioner_prompt() != nullptr)
        {
            // Nothing may be written while the prompt is still waiting for an answer.
            EXPECT_TRUE(files_in(folder).empty());
            if (c.answer != nullptr)
            {
                get_commissioner_prompt()->get_input()->set_text(c.answer);
                // The answer comes as a command of its own, which tells the page which action was
                // waiting. The prompt closes for a right password, a wrong one and Cancel alike,
                // so the result code can't tell them apart; the files, the box and the lock do.
                EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_DUMP_MYSQL_PASSWORD, 0));
            }
            else
                EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_PASSWORD_CANCEL, 0));
        }
        EXPECT_EQ(c.dumped, !files_in(folder).empty());
        const bool wrong = !shown_boxes.empty() && shown_boxes.back().text == "Wrong Commish Password entered!";
        EXPECT_EQ(c.wrong_box, wrong);
        // The right password unlocks the world beyond this one dump, while a wrong one or Cancel
        // leaves it locked.
        EXPECT_EQ(c.locked_after, world()->is_locked());
        // The handler has only returned a code that asks for the prompt to be closed. The test
        // closes the dialogs itself and drops the remembered prompt, so that the next case starts
        // without one.
        manager->close_all_dialogs(true);
        forget_commissioner_prompt();
    }
}

TEST_F(GameSetupPageTest, EachDumpOfThePageWritesExactlyTheFilesOfTheEngineAlone)
{
    // For each command of the page, the format and the standard profile it has to use.
    const struct
    {
        int32_t command;
        DUMP_FORMAT format;
        const char* profile;
    } dumps[] = {
        {GAME_SETUP_DUMP_ACCESS, DUMP_FORMAT_ACCESS, DUMP_PROFILE_STANDARD_ACCESS},
        {GAME_SETUP_DUMP_MYSQL, DUMP_FORMAT_MYSQL, DUMP_PROFILE_STANDARD_MYSQL},
        {GAME_SETUP_DUMP_CSV, DUMP_FORMAT_CSV, DUMP_PROFILE_STANDARD_CSV},
    };
    const std::string folder = database->import_export_folder->get_path();
    const std::string alone = kwel_test::make_temp_folder("engine_alone");
    // Maps each file's name to its bytes, so comparing two maps finds a missing file, an extra one
    // and a changed one alike.
    auto contents = [](const std::string& at)
    {
        std::map<std::string, std::string> out;
        for (const std::string& name : files_in(at))
            out[name] = kwel_test::read_file(at + "/" + name);
        return out;
    };
    for (const auto& dump : dumps)
    {
        SCOPED_TRACE(dump.profile);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Both folders are emptied for each format, or the files of the format before would be
        // compared as well.
        fs::remove_all(alone);
        fs::create_directories(alone);
        {
            // The engine lives in a block of its own, so it is gone before its files are read.
            DB_DUMP_ENGINE engine(dump.profile, dump.format, database_test_paths::folder_at_path(alone),
                                  get_app_dump_options(), database);
            engine.dump();
        }
        const auto expected = contents(alone);
        // Without this check, two dumps that wrote nothing would count as equal.
        ASSERT_FALSE(expected.empty());
        GAME_SETUP_PAGE* page = open(1, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, dump.command, 0));
        EXPECT_TRUE(contents(folder) == expected) << "the page's dump differs from the engine's";
    }
}

TEST_F(GameSetupPageTest, ConfiguringADumpProfileWritesItsDefaultsFirstAndSaveStoresTheBoxes)
{
    const std::string file = std::string(database->settings_folder->get_path()) + "/db_dump_standard_mysql.cfg";
    // The settings file is removed first, so that finding it after the editor opens proves that
    // the page wrote the defaults.
    fs::remove(file);
    GAME_SETUP_PAGE* page = open(1, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(entry_named(page->import_export_menu, "Configure SQL dump for MySQL"), nullptr);
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_PROFILE_MYSQL, 0));
    ASSERT_TRUE(fs::exists(file)) << "the defaults come first";
    EDIT_PROFILE_DIALOG* editor = get_dump_profile_editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(64u, editor->get_boxes().size());
    // All the boxes are cleared, so after the save each item in the file must be 0. A box that
    // wasn't carried over would still show a default that is on.
    for (WM_CHECK_BOX* box : editor->get_boxes())
        box->set_checked(false);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_PROFILE_SAVE, 0));
    EXPECT_EQ(nullptr, get_dump_profile_editor());
    const std::string saved = kwel_test::read_file(file);
    SETTINGS_PROFILE profile;
    profile.set_file(*database->settings_folder, "db_dump_standard_mysql.cfg");
    ASSERT_TRUE(profile.load());
    for (int32_t i = 0; i < profile.get_count(); ++i)
        EXPECT_EQ(0, profile.get_item(i)->get_value());
    // Cancel stores nothing; a locked world asks first, and the right password opens it.
    manager->close_all_dialogs(true);
    // The editor is opened again and one box ticked, so Cancel has a change to throw away. The
    // file must still hold the bytes of the save.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_PROFILE_MYSQL, 0));
    get_dump_profile_editor()->get_boxes()[0]->set_checked(true);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_PROFILE_CANCEL, 0));
    EXPECT_EQ(saved, kwel_test::read_file(file));
    manager->close_all_dialogs(true);
    ASSERT_TRUE(world()->set_password("secret"));
    // The world is locked while the page is already open, so the check has to be made when the
    // command arrives and not just when the page is built.
    world()->online_league_mode = 1;
    world()->unlocked = 0;
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_PROFILE_MYSQL, 0));
    EXPECT_EQ(nullptr, get_dump_profile_editor());
    ASSERT_NE(get_commissioner_prompt(), nullptr);
    get_commissioner_prompt()->get_input()->set_text("secret");
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_PROFILE_MYSQL_PASSWORD, 0));
    EXPECT_NE(nullptr, get_dump_profile_editor());
    forget_dump_profile_editor();
    manager->close_all_dialogs(true);
}

// --- rosters, statistics, historical settings and totals ------------------------------

TEST_F(GameSetupPageTest, RostersExportedThenImportedComeBackAndTheSuggestionStaysTheFirstLeagues)
{
    // The suggested name and what else the exchange remembers outlast a page, so they are reset at
    // the start and at the end to keep the tests apart.
    reset_game_setup_exchange_state();
    GAME_SETUP_PAGE* page = open(1, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(entry_named(page->import_export_menu, "Export Rosters"), nullptr);
    // Goes through one export: opens the name dialog, checks the suggestion, types the name and
    // sends OK. It returns a value, so it can't use ASSERT, which needs a void function, and
    // leaves early when there is no dialog.
    auto export_as = [&](const std::string& name) -> WM_RESULT_CODE
    {
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_EXPORT_ROSTERS, 0));
        ENTER_TEXT_DIALOG* dialog = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<ENTER_TEXT_DIALOG*>(o))
                dialog = d;
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return WM_RESULT_NOTHING;
        EXPECT_EQ("tl_rosters.txt", std::string(dialog->get_text()));
        dialog->input->set_text(name.c_str());
        const WM_RESULT_CODE result = page->handle_page(nullptr, GAME_SETUP_EXPORT_ROSTERS_OK, 0);
        manager->close_all_dialogs(true);
        return result;
    };
    const std::string folder = database->game_folder->get_path();
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, export_as("r.txt"));
    ASSERT_TRUE(fs::exists(folder + "/r.txt")) << shown_boxes.back().text;
    EXPECT_EQ("tl_rosters.txt", get_roster_export_suggestion());
    // Names that are no bare file name are refused and nothing is written.
    const std::vector<std::string> before = files_in(folder);
    // A step up to the parent folder, a subfolder, a leading dot, an empty name and one of 300
    // characters. The result is NOTHING and not CLOSE_TOP_LEVEL, so the dialog stays open for
    // another try.
    for (const std::string& bad : {std::string("../x"), std::string("a/b"), std::string(".x"), std::string(""),
                                   std::string(300, 'n')})
    {
        shown_boxes.clear();
        EXPECT_EQ(WM_RESULT_NOTHING, export_as(bad)) << bad;
        ASSERT_FALSE(shown_boxes.empty()) << bad;
        EXPECT_EQ("Error!", shown_boxes.back().title) << bad;
    }
    EXPECT_EQ(before, files_in(folder));
    // This is where "../x" would have ended up, outside the folder that the list above covers.
    EXPECT_FALSE(fs::exists(fs::path(folder).parent_path() / "x"));
    // The chooser lists the well-known folders, the program's among them.
    set_path_variable("$MYBASE", database_test_paths::folder_at_path(paths.custom));
    // Every roster moved out of place, then the file read back.
    std::map<int32_t, int32_t> teams_of;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.items[i]); p != nullptr && p->team_id > 0)
            teams_of[p->id] = p->team_id;
    ASSERT_FALSE(teams_of.empty());
    // Moves each player to another of the eight clubs: club 1 becomes 2 and club 8 becomes 8 % 8 +
    // 1 = 1. No player stays where he was, so the import has to put back each one.
    for (const auto& [id, club] : teams_of)
        database->get_player(id)->team_id = club % 8 + 1;
    // The databank chooser remembered another folder: the roster chooser still opens
    // beside the file the export wrote.
    CONFIG_FILE& recent = get_recent_paths_config();
    recent.set_value(recent, "DATABASE_0", paths.custom.c_str());
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_IMPORT_ROSTERS, 0));
    SELECT_FILE_DIALOG* chooser = nullptr;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* d = dynamic_cast<SELECT_FILE_DIALOG*>(o))
            chooser = d;
    ASSERT_NE(chooser, nullptr);
    // The paths are compared in their plain form, so that two spellings of one folder, such as
    // a/./b and a/b, count as equal.
    EXPECT_EQ(fs::path(chooser->current_folder.get_path()).lexically_normal(),
              fs::path(folder).lexically_normal());
    // "Help" keeps the chooser open.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_IMPORT_ROSTERS_HELP, 0));
    EXPECT_EQ(std::make_pair(1026, 0), help_asked.back());
    // Sets what a user would have clicked in the chooser. OK then reads the folder and the name
    // from the dialog, so the dialog must still be open at that point.
    chooser->current_folder = *database->game_folder;
    chooser->selected_name = "r.txt";
    shown_boxes.clear();
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_IMPORT_ROSTERS_OK, 0));
    ASSERT_FALSE(shown_boxes.empty());
    EXPECT_EQ("Information", shown_boxes.back().title);
    for (const auto& [id, club] : teams_of)
        EXPECT_EQ(club, database->get_player(id)->team_id) << id;
    manager->close_all_dialogs(true);
    // Another league's export suggests the first name again.
    const int32_t minor_id = database->create_fictional_league_structure(shape_of(league), 1, 2, 0, nullptr);
    page = open(minor_id, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    // export_as itself checks that the suggestion is still "tl_rosters.txt", although the page now
    // stands on another league.
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, export_as("minor.txt"));
    reset_game_setup_exchange_state();
    remove_path_variable("$MYBASE");
}

// "Import RUSK VORN 6 history": the chooser of the converted files, then their import
// into the page's league, whose text the box shows.
TEST_F(GameSetupPageTest, TheConvertedHistoryImportFillsTheLeaguesPast)
{
    // A small set of converted files is written to a temporary folder, so the import can run
    // without a real databank.
    const std::string converted = kwel_test::make_temp_folder("rusk");
    rusk_fixture::write(converted, rusk_fixture::files());
    set_path_variable("$MYBASE", kwel_test::folder_at(kwel_test::make_temp_folder("base")));
    GAME_SETUP_PAGE* page = open(1, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    LEAGUE* league = database->get_league(1);
    ASSERT_NE(league, nullptr);
    // The number of seasons is taken beforehand because the league has been played already and may
    // have a history of its own.
    const int32_t seasons = league->history.count;
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_IMPORT_RUSK_HISTORY, 0));
    SELECT_FILE_DIALOG* chooser = nullptr;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* d = dynamic_cast<SELECT_FILE_DIALOG*>(o))
            chooser = d;
    ASSERT_NE(chooser, nullptr);
    // This chooser remembers its folder under a key that starts with DATABASE, the group that the
    // roster chooser of the test before had to ignore.
    EXPECT_EQ(0u, chooser->recent_key.find("DATABASE"));
    chooser->current_folder = kwel_test::folder_at(converted);
    chooser->selected_name = "master.csv";
    shown_boxes.clear();
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_IMPORT_RUSK_HISTORY_OK, 0));
    ASSERT_FALSE(shown_boxes.empty());
    EXPECT_EQ("Information", shown_boxes.back().title);
    EXPECT_EQ("Import Complete!", shown_boxes.back().text);
    EXPECT_GT(league->history.count, seasons);
    // The import has to bring the players along with the seasons, and they can be found by the id
    // used in the files.
    EXPECT_NE(nullptr, database->find_player_by_historical_id(KWEL_STRING("ruthba01")));
    manager->close_all_dialogs(true);

    // A folder without the files says so and adds nothing.
    const std::string empty = kwel_test::make_temp_folder("empty");
    const int32_t players = database->players.count;
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_IMPORT_RUSK_HISTORY, 0));
    // The first chooser has been closed, so its pointer is no good any more and the new one has to
    // be looked up.
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* d = dynamic_cast<SELECT_FILE_DIALOG*>(o))
            chooser = d;
    chooser->current_folder = kwel_test::folder_at(empty);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_IMPORT_RUSK_HISTORY_OK, 0));
    EXPECT_EQ("Could not load database!", shown_boxes.back().text);
    // A failed import must leave nothing half done, and new players would show first in this
    // count.
    EXPECT_EQ(players, database->players.count);
    manager->close_all_dialogs(true);
    reset_game_setup_exchange_state();
    remove_path_variable("$MYBASE");
}

TEST_F(GameSetupPageTest, StatisticsExportedThenImportedKeepEveryCareerLine)
{
    GAME_SETUP_PAGE* page = open(1, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    // Plays a part of a season first, so that there are lines to export.
    simulate_until(make_date(15, 4, 2010));
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_EXPORT_STATS, 0));
    ASSERT_FALSE(shown_boxes.empty());
    // The first command only asks. The files are written when the OK command arrives.
    EXPECT_EQ("Question", shown_boxes.back().title);
    EXPECT_EQ(0u, shown_boxes.back().text.find("ARE YOU SURE?\n"));
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_EXPORT_STATS_OK, 0));
    const std::string folder = database->game_folder->get_path();
    // Keeps the first export's bytes. After the import a second export goes over the same names,
    // and equal bytes mean that no value was lost or rounded on the way, without comparing each
    // player's lines one by one.
    std::map<std::string, std::string> first;
    for (const std::string& name : files_in(folder))
        if (name.find(".csv") != std::string::npos)
            first[name] = kwel_test::read_file(folder + "/" + name);
    ASSERT_FALSE(first.empty()) << shown_boxes.back().text;
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_IMPORT_STATS_OK, 0));
    EXPECT_EQ("Information", shown_boxes.back().title);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_EXPORT_STATS_OK, 0));
    for (const auto& [name, bytes] : first)
        EXPECT_TRUE(kwel_test::read_file(folder + "/" + name) == bytes) << name << " changed on the way round";
}

TEST_F(GameSetupPageTest, HistoricalSettingsKeepTheLeaguesYearAndTheHeaderImportsNothing)
{
    // The shipped creation modifiers and money rules, which begin in 1975.
    for (const char* file : {"era_modifiers.txt", "financials.txt"})
        std::filesystem::copy_file(kwel_test::source_folder() + "/data/database/" + file,
                                   paths.custom + "/database/" + file,
                                   std::filesystem::copy_options::overwrite_existing);
    GAME_SETUP_PAGE* page = open(1, 5, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    // A year that none of the cases uses, so an import that left its own year in the league would
    // show.
    league->historical_year = 2001;
    WM_LIST_BOX list(0, 0, 0, 0, 0, 0, nullptr, -1, get_gui_skin().get_style_set("DIALOG_LIST_BOX_READOUT"),
                     get_gui_skin().get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr, nullptr, nullptr,
                     nullptr, 0, 0, nullptr);
    // The first creation modifier (contact) of a year's line in the shipped file, and the
    // era rules.
    const auto shipped_contact = [](int32_t year)
    {
        std::ifstream file(kwel_test::source_folder() + "/data/database/era_modifiers.txt");
        std::string line;
        while (std::getline(file, line))
            if (line.rfind(std::to_string(year) + ",", 0) == 0)
                return std::stod(line.substr(line.find(',') + 1));
        return 0.0;
    };
    // A second league that belongs to no world. It is given each year's era rules directly, as the
    // measure for what the import must have set.
    LEAGUE era;
    // Year 0 is the list's header and must leave the modifier at 1.25. 1980 has all its figures.
    // 1950 has creation modifiers but no money rules, so those of 1975 are taken. 1880 comes
    // before both, so it gets the modifiers of 1886 and the money rules of 1975, and the box has
    // to name each year used in its place.
    struct CASE
    {
        int32_t year;
        const char* box;
        double contact;
    } cases[] = {
        {0, "Operation complete!", 1.25},
        {1980, "Operation complete!", shipped_contact(1980)},
        {1950, "Operation complete! The data holds no financial settings of 1950: those of 1975 were imported.",
         shipped_contact(1950)},
        {1880,
         "Operation complete! The data holds no figures of 1880: the era rules are those of 1880, the player creation "
         "modifiers those of 1886 and the financial settings those of 1975.",
         shipped_contact(1886)},
    };
    ASSERT_GT(cases[1].contact, 0.0);
    ASSERT_NE(cases[1].contact, cases[2].contact) << "the years' lines must tell the import apart";
    ASSERT_NE(cases[2].contact, cases[3].contact) << "the years' lines must tell the import apart";
    for (const CASE& c : cases)
    {
        // Set back for each case, so that a value left by the year before can't pass for an
        // import.
        league->player_creation_modifier_contact = 1.25;
        list.selected_value = c.year;
        shown_boxes.clear();
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(&list, GAME_SETUP_HISTORICAL_SETTINGS, 0));
        EXPECT_EQ("Question", shown_boxes.back().title);
        // OK arrives without a control, so the page has to remember the year from the choice until
        // the question is answered.
        EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_HISTORICAL_SETTINGS_OK, 0));
        EXPECT_EQ(c.box, shown_boxes.back().text) << c.year;
        EXPECT_EQ(2001, league->historical_year) << c.year;
        EXPECT_DOUBLE_EQ(c.contact, league->player_creation_modifier_contact) << c.year;
        if (c.year > 0)
        {
            era.historical_year = static_cast<int16_t>(c.year);
            era.set_era_rules();
            EXPECT_EQ(era.strategy_rotation_size, league->strategy_rotation_size) << c.year;
            EXPECT_EQ(era.strategy_bunting, league->strategy_bunting) << c.year;
            EXPECT_EQ(era.strategy_relievers, league->strategy_relievers) << c.year;
        }
    }
    // "Restore Defaults": every totals modifier back to 1.
    league->league_totals_mod_hr = 1.4;
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_DEFAULT_TOTALS, 0));
    EXPECT_EQ(1.4, league->league_totals_mod_hr);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, GAME_SETUP_DEFAULT_TOTALS_OK, 0));
    EXPECT_EQ(1.0, league->league_totals_mod_hr);
    EXPECT_EQ("Operation complete!", shown_boxes.back().text);
    // Cancel of a question runs nothing.
    league->league_totals_mod_hr = 1.4;
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_CLOSE, 0));
    EXPECT_EQ(1.4, league->league_totals_mod_hr);
}

TEST_F(GameSetupPageTest, SavingTheWorldAsATemplateRefusesBadNamesAndNeverOverwrites)
{
    GAME_SETUP_PAGE* page = open(1, 1, GAME_SETUP_SECTION_LEAGUE_SETUP);
    ASSERT_NE(page, nullptr);
    // Goes through one save: opens the name dialog, types the name and sends the command with the
    // dialog's own save button as its sender. That button is found among the dialog's records by
    // its command.
    auto type_and_save = [&](const char* name) -> WM_RESULT_CODE
    {
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_SAVE_TEMPLATE, 0));
        ENTER_TEXT_DIALOG* dialog = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<ENTER_TEXT_DIALOG*>(o))
                dialog = d;
        EXPECT_NE(nullptr, dialog);
        if (dialog == nullptr)
            return WM_RESULT_NOTHING;
        EXPECT_EQ(32, dialog->input->max_length);
        dialog->input->set_text(name);
        WM_BUTTON* save = nullptr;
        for (int32_t i = 0; i < dialog->record_count; ++i)
            if (dialog->records[i].user_data_1 == GAME_SETUP_SAVE_TEMPLATE_OK)
                save = dialog->records[i].button;
        EXPECT_NE(nullptr, save);
        const WM_RESULT_CODE result = page->handle_page(save, GAME_SETUP_SAVE_TEMPLATE_OK, 0);
        manager->close_all_dialogs(true);
        return result;
    };
    const std::string file = paths.custom + "/world_templates/Classic.wtp";
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, type_and_save("Classic"));
    EXPECT_EQ("Information", shown_boxes.back().title);
    EXPECT_EQ("Saved template successfully!", shown_boxes.back().text);
    ASSERT_TRUE(fs::exists(file));
    // The bytes of the first save are kept. A second save under the same name closes the dialog as
    // well, so the error box and the unchanged file are what show the refusal.
    const std::string first = kwel_test::read_file(file);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, type_and_save("Classic"));
    EXPECT_EQ("Error!", shown_boxes.back().title);
    EXPECT_EQ("Could not save template! File already exists?", shown_boxes.back().text);
    EXPECT_EQ(first, kwel_test::read_file(file));
    EXPECT_EQ(WM_RESULT_NOTHING, type_and_save("../x"));
    EXPECT_EQ("Error!", shown_boxes.back().title);
    // A bad name returns NOTHING and keeps the dialog open. One file in the folder and none beside
    // it prove that "../x" was written in neither place.
    EXPECT_EQ(1u, files_in(paths.custom + "/world_templates").size());
    EXPECT_FALSE(fs::exists(paths.custom + "/x.wtp"));
    // "Add Template to World" opens the loader over the page.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_ADD_TEMPLATE, 0));
    // type_and_save has closed all its dialogs, so any dialog found here must be the loader.
    bool loader = false;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        loader = loader || dynamic_cast<DIALOG_BASE*>(o) != nullptr;
    EXPECT_TRUE(loader);
}
} // namespace
