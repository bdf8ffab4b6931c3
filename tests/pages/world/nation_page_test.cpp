// The nation page on the headless screen: nations 1, 2 and 4 of the world with the
// fixture's clubs, players and a coach born there. The profile's counts, the players and
// coaches tabs, the editor's fields, adding a nation, and a manager who is not the
// commissioner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_list_box.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/list_panels/coach_list_panel.h"
#include "pages/world/nation_page.h"
#include "pages/world/nation_page_commands.h"
#include "tests/pages/league/league_page_fixture.h"

namespace
{
using league_page_fixture::LeaguePageTest;

// Runs the nation page on a database with a few nations, nation 2 being the one on show. A test
// opens a tab, sends commands to the page's handler with a temporary text field or list box as the
// sender, and reads the outcome from the NATION record, the page's lists or the recorded messages.
// The handler checks the manager's rights when a command arrives, so a test can withdraw them from
// a page that is already open. SetUp hooks the message box service, and TearDown has to unhook it
// and detach the manager before the base fixture is taken down.
class NationPageTest : public LeaguePageTest
{
  public:
    // Created in SetUp and deleted in TearDown, whereas home points at a nation held by the
    // database and is not deleted here.
    HUMAN_MANAGER* user = nullptr;
    NATION* home = nullptr;
    std::vector<std::string> messages;
    // Lets the message box hook, a lambda without captures, reach the messages of the running
    // test.
    static NationPageTest* current;

    void SetUp() override
    {
        LeaguePageTest::SetUp();
        register_nation_page();
        // Id 3 is left out, so a nation added later has a gap to fill below the highest id.
        for (int32_t id : {1, 2, 4})
        {
            auto* n = new NATION();
            n->nation_id = id;
            n->name = ("Nation " + std::to_string(id)).c_str();
            n->abbreviation = ("N" + std::to_string(id)).c_str();
            database->world->nations.add(n);
        }
        home = database->find_nation(2);
        user = new HUMAN_MANAGER();
        database->current_manager = user;
        user->set_commissioner_mode(true);
        current = this;
        // Records title and text without opening a box. The returned object is static so that it
        // outlives the call, and the page receives a non-null box.
        page_base_services().make_box = [](const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*,
                                           int32_t) -> WM_SCREEN_OBJECT*
        {
            current->messages.push_back(std::string(title) + ": " + text);
            static WM_SCREEN_OBJECT sentinel(false);
            return &sentinel;
        };
    }
    void TearDown() override
    {
        page_base_services().make_box = nullptr;
        // The database lets go of the manager before he is deleted, so the base TearDown does not
        // meet a dangling pointer.
        database->current_manager = nullptr;
        delete user;
        LeaguePageTest::TearDown();
    }
    // The pointer from new is not kept: show() returns the page on the screen, which the cast
    // takes to be the nation page just made.
    NATION_PAGE* open(int32_t tab)
    {
        new NATION_PAGE(2, tab);
        return static_cast<NATION_PAGE*>(show());
    }
    // The field is built with the text already in it and passed as the sender, from which the
    // handler reads it. It lives on the stack, so it is gone once the call returns.
    static WM_RESULT_CODE type(NATION_PAGE* page, int32_t command, int32_t row, const char* text)
    {
        WM_TEXT_EDIT edit(0, 0, 50, 80, text, get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
        return page->handle_page(&edit, command, row);
    }
    // The list box has no entries; its selected value is set directly, which is what the handler
    // goes by.
    static WM_RESULT_CODE choose(NATION_PAGE* page, int32_t command, int32_t row, int32_t value)
    {
        WM_LIST_BOX box(0, 0, 50, 18, 0, 0, nullptr, -1, get_gui_skin().get_style_set("DIALOG_LIST_BOX_BUTTON"),
                        get_gui_skin().get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr, nullptr, nullptr,
                        nullptr, 0, 0, nullptr);
        box.selected_value = value;
        return page->handle_page(&box, command, row);
    }
};
NationPageTest* NationPageTest::current = nullptr;

TEST_F(NationPageTest, TheProfileCountsWhatBelongsToTheNation)
{
    auto* city = new CITY();
    city->name = "Capital";
    city->population = 5000;
    home->cities.add(city);
    home->population = 5000;
    home->baseball_quality = 5;
    teams[0]->nation_id = 2;
    for (int32_t i = 0; i < 4; ++i)
        hitter(0, i)->nation_id = 2;
    hitter(0, 0)->draft_eligible = 1; // listed, but no professional
    hitter(0, 1)->hidden = 1;         // the nation's pool: neither
    // Runs after the nation ids and flags are set, so the active players match them when the page
    // is opened.
    database->rebuild_active_players();
    NATION_PAGE* page = open(NATION_TAB_PROFILE);
    EXPECT_EQ(page->panel_frame->tab_buttons.count, 4);
    for (const char* text : {"Nation 2", "N2", "5,000", "Excellent", "Capital"})
        EXPECT_TRUE(shows_label(page->panel_frame, text) || grid_shows(page->panel_frame, text)) << text;
    page = open(NATION_TAB_PLAYERS);
    ASSERT_NE(page->player_list, nullptr);
    // Of the four hitters, number 1 is hidden; 0, 2 and 3 remain, the draft-eligible one among
    // them.
    EXPECT_EQ(page->players.count, 3);
    auto* coach = new COACH();
    database->add_coach(coach);
    coach->nation_id = 2;
    page = open(NATION_TAB_COACHES);
    ASSERT_NE(page->coach_list, nullptr);
    EXPECT_EQ(page->coaches.count, 1);
    // Without commissioner mode: three tabs, and the editor tab left empty.
    user->set_commissioner_mode(false);
    page = open(NATION_TAB_EDITOR);
    EXPECT_EQ(page->panel_frame->tab_buttons.count, 3);
    EXPECT_EQ(page->panel_frame->bottom_objects.count, 0);
}

TEST_F(NationPageTest, TheEditorWritesEachFieldAndAddsANationWithTheFirstFreeId)
{
    NATION_PAGE* page = open(NATION_TAB_EDITOR);
    EXPECT_EQ(page->panel_frame->bottom_objects.count, 1);
    // The leading number counts: "12a" gives 12, an empty text 0, and " -7" skips the blank and
    // keeps its sign, with no lower limit at 0.
    type(page, NATION_COMMAND_POPULATION, 0, "12a");
    EXPECT_EQ(home->population, 12);
    type(page, NATION_COMMAND_POPULATION, 0, "");
    EXPECT_EQ(home->population, 0);
    type(page, NATION_COMMAND_POPULATION, 0, " -7");
    EXPECT_EQ(home->population, -7);
    // Choosing a quality also sets quality_total, for example 90 for 3 and 120 for 4. Each row
    // differs from the one before, so a choice that wrote nothing would fail.
    const struct
    {
        int32_t quality, total;
    } qualities[] = {{5, 500}, {3, 90}, {4, 120}, {1, 1}, {2, 2}};
    for (const auto& q : qualities)
    {
        choose(page, NATION_COMMAND_QUALITY, 0, q.quality);
        EXPECT_EQ(home->baseball_quality, q.quality);
        EXPECT_EQ(home->quality_total, q.total) << q.quality;
    }
    // The 60 characters typed are cut to 50.
    type(page, NATION_COMMAND_NAME, 0, "A name far longer than the fifty characters a field takes in");
    EXPECT_EQ(std::string(home->name.c_str()).size(), 50u);
    // For origins and shares the row is the index into the language arrays.
    choose(page, NATION_COMMAND_ORIGIN, 2, 23);
    EXPECT_EQ(home->language_ids[2], 23);
    type(page, NATION_COMMAND_SHARE, 0, "60");
    type(page, NATION_COMMAND_SHARE, 1, "60");
    EXPECT_EQ(home->language_ids_pct[1], 60);
    // The shares are not held to a sum of 100: 60 + 60 is kept as 120.
    EXPECT_EQ(home->language_pct_total, 120);
    for (int32_t r = 0; r < 5; ++r)
        type(page, NATION_COMMAND_SHARE, r, "0");
    // With the five shares at 0 the total reads 100, not 0.
    EXPECT_EQ(home->language_pct_total, 100);

    // Asking only puts up the question. The recorded box has no buttons to press, so the test
    // sends the adding command itself.
    page->handle_page(nullptr, NATION_COMMAND_ASK_ADD, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Question: ARE YOU SURE? This will add a new nation. Keep in mind that nations can not deleted!");
    EXPECT_EQ(page->handle_page(nullptr, NATION_COMMAND_ADD, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    // Ids 1, 2 and 4 are taken, so the new nation gets 3, and the page switches over to it.
    EXPECT_EQ(page->nation_id, 3);
    NATION* added = database->find_nation(3);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(std::string(added->name.c_str()), "New Nation");
    EXPECT_EQ(added->language_pct_total, 100);
    EXPECT_EQ(added->language_ids_pct[0], 100);
    EXPECT_EQ(database->world->nations.count, 4);
}

TEST_F(NationPageTest, AManagerWhoIsNotTheCommissionerChangesNothing)
{
    NATION_PAGE* page = open(NATION_TAB_EDITOR);
    // Withdrawn after the editor was opened, so the page still exists and the refusal must come
    // from the handler.
    user->set_commissioner_mode(false);
    home->population = 77;
    type(page, NATION_COMMAND_NAME, 0, "Taken");
    type(page, NATION_COMMAND_POPULATION, 0, "5");
    choose(page, NATION_COMMAND_QUALITY, 0, 5);
    type(page, NATION_COMMAND_SHARE, 0, "30");
    EXPECT_EQ(page->handle_page(nullptr, NATION_COMMAND_ASK_ADD, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(page->handle_page(nullptr, NATION_COMMAND_ADD, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(std::string(home->name.c_str()), "Nation 2");
    EXPECT_EQ(home->population, 77);
    // 0 is the quality a new NATION starts with; SetUp does not set it.
    EXPECT_EQ(home->baseball_quality, 0);
    EXPECT_EQ(database->world->nations.count, 3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(NationPageTest, TheLinkOpensOnTheProfile)
{
    NATION_PAGE* page = open(NATION_TAB_COACHES);
    PAGE_LINK links[2];
    // Written once in each byte order; the link takes 8 bytes either way.
    for (int32_t swap : {0, 1})
    {
        links[swap].set_swap(swap);
        ASSERT_TRUE(page->write_to_page_link(&links[swap]));
        EXPECT_EQ(links[swap].get_size(), 8);
    }
    for (PAGE_LINK& link : links)
    {
        // Writing leaves the position at the end, so it goes back to the start before the page is
        // read.
        link.set_position(0, false);
        NATION_PAGE& read = *new NATION_PAGE(&link);
        EXPECT_EQ(read.nation_id, 2);
        // The link was written from the coaches tab, yet the page opens on the profile: the tab is
        // not restored from the link.
        EXPECT_EQ(read.tab_item_id, NATION_TAB_PROFILE);
    }
}
} // namespace
