// The player page headless: its link, the command table with the manager's rights
// checked at the command, the frame's tab lists, title and menus, the header's texts,
// the statistics row builders and season tables on a fixture player, and the contract
// tab's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/hyper_text.h"
#include "app/framework/page_base.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "app/framework/person_picture_menu.h"
#include "app/framework/person_pictures.h"
#include "model/people/person_face.h"
#include "common/test_support.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/database/scouting_set.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/core/wm_ptm_app_info.h"
#include "tests/app/program_screen.h"
#include "model/people/scouting_report_text.h"
#include "platform/mouse_handler.h"
#include "model/people/scouting_tasks.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "app/framework/app_framework.h"
#include "model/world/scheduled_game.h"
#include "model/players/player_streak.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "model/mail/mail_message.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/live_game/game_page.h"
#include "pages/list_panels/message_panel.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/star_panel.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/player/player_contract_rows.h"
#include "pages/player/player_header_rows.h"
#include "pages/player/player_page.h"
#include "reports/person/person_cards.h"
#include "util/fake_open_game.h"
#include "gui/app/text_box_base.h"
#include "pages/player/player_award_rows.h"
#include "model/world/sub_league.h"
#include "model/database/player_award.h"
#include "pages/player/player_page_commands.h"
#include "pages/player/player_rating_rows.h"
#include "pages/player/player_stat_grid.h"
#include "pages/player/player_stat_lines.h"
#include "pages/shell/browser_page.h"
#include "text/template_cache.h"
#include "platform/folder.h"
#include "platform/keyboard_handler.h"
#include "platform/message.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/baseball_code_texts.h"
#include "util/open_game.h"
#include "util/page_link.h"
#include "util/rating_scales.h"
#include "util/utility_functions.h"

namespace player_page_test
{
// Owns the objects handed out by record_box. The page gets a bare pointer, so each object has to
// outlive the page. TearDown therefore clears this list after the page manager is gone.
std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> boxes;
std::vector<std::string> box_texts;

// Takes the place of the service that opens a dialog. It stores "title: text" and returns an empty
// script object, so a test can count the boxes and compare their wording. The buttons are ignored:
// a test that wants an answer such as Yes sends the answer's command to the page itself.
WM_SCREEN_OBJECT* record_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*,
                             int32_t)
{
    box_texts.push_back(std::string(title) + ": " + text);
    boxes.push_back(std::make_unique<WM_SCRIPT>(true));
    return boxes.back().get();
}

// Keeps the text of each cell and drops its style, so a whole row can be compared with a list of
// strings in one check.
std::vector<std::string> texts(const STAT_LINE& line)
{
    std::vector<std::string> out;
    for (const STAT_CELL& c : line.cells)
        out.push_back(c.text);
    return out;
}

// The world that the tests share: a top league with two clubs, a lower league under it, and a
// manager who runs team A. Team B exists so that commands can be refused, because its player and
// its scout are outside the manager's control. Tests change this world freely, since SetUp builds
// it again for each one.
class PlayerPageTest : public kwel_test::HEADLESS_GUI
{
  protected:
    // Initialised with the fixture object, so the paths are registered before SetUp creates its
    // DATABASE. TearDown removes them as its last step, after the database is deleted.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Remembers the global database from before the test. SetUp points db at a new one, and
    // TearDown deletes that and puts this pointer back, so later tests do not see a deleted
    // database.
    DATABASE* saved = db;
    // Collects the error reports made during a test. Tests compare hooks.errors with the exact
    // messages they expect, or require it to be empty at the end to show that a page was built
    // without a complaint.
    RECORDING_HOOKS hooks;
    TEAM* team_a = nullptr;
    TEAM* team_b = nullptr;
    HUMAN_MANAGER* me = nullptr;
    PLAYER* hitter = nullptr;
    PLAYER* teammate = nullptr;
    PLAYER* reliever = nullptr;
    PLAYER* stranger = nullptr; // on team B, which the manager does not run
    COACH* scout = nullptr;     // team A's first scout
    COACH* outsider = nullptr;  // team B's scout

    void SetUp() override
    {
        // Set before the base SetUp runs, because the lines after it use manager directly and need
        // a page manager to exist by then.
        with_manager = true;
        HEADLESS_GUI::SetUp();
        app_page_manager = manager.get();
        // The resets come before the test's own services are put in, so the box recorder and the
        // history set below are not wiped again. The same resets run in TearDown, so neither the
        // recorder nor a changed menu selection reaches the next test.
        reset_page_base_state();
        reset_page_registry();
        reset_player_page_state();
        // On for each test at the start, so a test that turns it off to check a refusal cannot
        // influence the one after it. With it on, the profile of a player on the manager's team
        // has a fifth control at the bottom, the card.
        player_page_debug_commands = true;
        page_history = new BROWSER_HISTORY();
        page_base_services().make_box = record_box;
        // The top and bottom areas get builders that do nothing. They can then be shown like real
        // ones while the content area alone holds the page under test.
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);

        db = new DATABASE("player_page.lg");
        db->world = new WORLD();
        // The arguments are day, month and year, so this is 15 July 2007. The leagues made next
        // use the same season year, and captions such as "2007 Batting Splits" are checked against
        // it.
        db->world->date.set_date(15, 7, 2007);
        add_league(1, 1, 0);
        add_league(2, 3, 1);
        team_a = add_team("Alpha", "ABC", 1);
        team_b = add_team("Beta", "BET", 1);
        me = new HUMAN_MANAGER();
        db->add_human_manager(me);
        // The manager's rights follow from this team id together with set_current_human_manager
        // below. Commands on players of team A pass the check of control, and those on team B's
        // player do not until commissioner mode is on.
        me->team_id = team_a->team_id;
        me->league_id = 1;
        set_current_human_manager(db, me);
        // The numbers matter to later checks. Position 9 gives "RF" in the title, and the numbers
        // 7, 12 and 33 are the ones taken on team A, so a request for 12 on behalf of this player
        // collides with the teammate below.
        hitter = add_player("Hitter", team_a, 9, 7);
        teammate = add_player("Mate", team_a, 2, 12);
        reliever = add_player("Arm", team_a, 1, 33);
        // A pitcher's title names his role and not his position: position 1 with role 12 reads
        // "MR" in the title test.
        reliever->role = 12;
        stranger = add_player("Other", team_b, 6, 5);
        scout = add_coach("Scout");
        scout->team_id = team_a->team_id;
        // The tie is stored on both sides, as the team id in the coach and the coach's id in the
        // team's first scout slot. A test that adds another scout should fill in both, as is done
        // for team B below.
        team_a->scouts0 = scout->id;
        outsider = add_coach("Outsider");
        outsider->team_id = team_b->team_id;
        team_b->scouts0 = outsider->id;
        // The list is static and outlives a test, so it is cleared here as well as in TearDown.
        // Player pages take their next and previous player from it, and leftover pointers would
        // lead to players of a deleted database.
        PLAYER_LIST_PANEL::listed_players.clear();
    }
    // The order counts. The page manager goes first, while the database that its pages read still
    // exists, and the recorded boxes go after it. The global pointers are set to null or back to
    // the earlier value as soon as their objects are gone.
    void TearDown() override
    {
        PLAYER_LIST_PANEL::listed_players.clear();
        manager.reset();
        app_page_manager = nullptr;
        delete db;
        db = saved;
        free_browser_histories();
        reset_page_base_state();
        reset_page_registry();
        reset_player_page_state();
        boxes.clear();
        box_texts.clear();
        HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }
    // A parent of 0 marks a league that stands on its own. In the expected texts level 1 reads as
    // the majors ("ML"), level 2 as "AAA" and level 3 as "AA", so league 2 of the fixture is a
    // double A league under league 1.
    void add_league(int32_t id, uint8_t level, int32_t parent)
    {
        auto* league = new LEAGUE();
        league->league_id = id;
        league->league_level = level;
        league->season_year = 2007;
        league->parent_league_id = parent;
        db->world->leagues.add(league);
    }
    // The team is entered in the database before it is returned, so a caller can use its team_id
    // at once. The league is set here too, because add_player copies it from the team.
    TEAM* add_team(const char* name, const char* abbr, int32_t league)
    {
        auto* team = new TEAM(name, abbr, "Nick");
        db->add_team(team, false);
        team->league_id = league;
        return team;
    }
    // Enters the player in the database first, since the name setters are given db and the roster
    // needs his id. With a team he takes its league and the first roster slot that holds 0.
    // Without one he has no club, league or roster place. A roster without a free slot would leave
    // him off it while his team id is still set.
    PLAYER* add_player(const char* last, TEAM* team, uint8_t position, uint8_t number)
    {
        auto* p = new PLAYER();
        db->add_player(p);
        p->set_first_name("Al", db);
        p->set_last_name(last, db);
        p->position = position;
        p->uniform_number = number;
        if (team != nullptr)
        {
            p->team_id = team->team_id;
            p->league_id = team->league_id;
            for (int32_t& slot : team->active_roster)
                if (slot == 0)
                {
                    // Leaving the loop here matters: without it the id would be written into every
                    // free slot, and the player would stand on the roster many times.
                    slot = p->id;
                    break;
                }
        }
        return p;
    }
    // The coach starts without a club. Whoever needs him as a scout sets his team id and the
    // team's scout slot, as SetUp does.
    COACH* add_coach(const char* last)
    {
        auto* c = new COACH();
        db->add_coach(c);
        c->set_first_name("Sam", db);
        c->set_last_name(last, db);
        return c;
    }
    // The page shown in the content area after the area is built again.
    PLAYER_PAGE* show()
    {
        // Choosing the area first makes the current page asked for below the one of the content
        // area. Tests that expect another kind of page repeat these two calls themselves and cast
        // to that type.
        manager->set_current_area(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
        // Gives null when the area holds some other page, or none, so callers assert on the result
        // before they use it.
        return dynamic_cast<PLAYER_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
    // The tab asked for is a wish. The page may settle on another one, as with the editor tab
    // outside commissioner mode, so tests read tab_item_id from the page returned.
    PLAYER_PAGE* open(PLAYER* player, int32_t tab)
    {
        // The result of new is dropped on purpose. The page places itself in the content area,
        // which then owns it, and show() finds it again there.
        new PLAYER_PAGE(player->id, tab);
        return show();
    }
};

// ---- link ----

TEST_F(PlayerPageTest, TheLinkHoldsNineBytesInEitherByteOrderAndEveryTabGivesTheSameLink)
{
    for (int32_t swap : {0, 1})
    {
        // Opened on the batting tab so that the profile's 1 in the written link cannot come from
        // the page's own tab by chance.
        auto& page = *new PLAYER_PAGE(hitter->id, PLAYER_TAB_BATTING); // the content area owns pages
        page.history_edit_mode = true;
        PAGE_LINK link;
        link.set_swap(swap);
        ASSERT_TRUE(page.write_to_page_link(&link));
        // Four bytes for the player id, four for the tab and one for the edit flag: 4 + 4 + 1 = 9.
        // Without swapping the lowest byte of a number comes first, so the tab's 1 stands at byte
        // 4. With swapping the highest comes first and the 1 moves to byte 7. The single flag byte
        // stays at 8 either way.
        ASSERT_EQ(link.get_size(), 9);
        const uint8_t* bytes = link.get_data();
        const int32_t id = hitter->id;
        const uint8_t first = swap ? static_cast<uint8_t>(id >> 24) : static_cast<uint8_t>(id);
        EXPECT_EQ(bytes[0], first);
        EXPECT_EQ(bytes[swap ? 7 : 4], 1); // the tab is written as the profile
        EXPECT_EQ(bytes[8], 1);
        // After writing, the link stands at its end. Reading starts from the current position, so
        // it has to be put back to 0 before the second page is made from it.
        link.set_position(0, false);
        auto& again = *new PLAYER_PAGE(link);
        EXPECT_FALSE(link.has_failed());
        EXPECT_EQ(again.user_id, hitter->id);
        EXPECT_EQ(again.tab_item_id, 1);
        EXPECT_TRUE(again.history_edit_mode);
    }
    // A new page replaces the one before it, so the links are compared.
    const auto link_of = [](int32_t player_id, int32_t tab)
    {
        PAGE_LINK link;
        (new PLAYER_PAGE(player_id, tab))->write_to_page_link(&link);
        // Both links get the same page number by hand, so the comparison depends on the data
        // alone. Two tabs of one player then compare equal, and the same tab of two players does
        // not.
        link.page_id = 4;
        return link;
    };
    EXPECT_TRUE(link_of(hitter->id, PLAYER_TAB_RATINGS).is_equal(link_of(hitter->id, PLAYER_TAB_CONTRACT)));
    EXPECT_FALSE(link_of(hitter->id, PLAYER_TAB_RATINGS).is_equal(link_of(teammate->id, PLAYER_TAB_RATINGS)));
    EXPECT_TRUE(hooks.errors.empty());
}

// Two stages of failure. An empty link fails on the first number, so no player is taken and the id
// is -1. A link of four bytes yields the id and fails on the tab, and the id is kept. The errors
// add up in one list, which is why the second message is looked for at index 1.
TEST_F(PlayerPageTest, AFailedLinkReadReportsAndKeepsNoPlayer)
{
    PAGE_LINK empty;
    auto& page = *new PLAYER_PAGE(empty);
    EXPECT_TRUE(empty.has_failed());
    EXPECT_EQ(page.user_id, -1);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "PLAYER_PAGE::PLAYER_PAGE - unable to read user id from page link");

    PAGE_LINK short_link;
    short_link.write_long(static_cast<uint32_t>(hitter->id));
    short_link.set_position(0, false);
    auto& half = *new PLAYER_PAGE(short_link);
    EXPECT_EQ(half.user_id, hitter->id);
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[1], "PLAYER_PAGE::PLAYER_PAGE - unable to read tab item id from page link");
}

TEST_F(PlayerPageTest, TheNavigationOpensThePageOnTheAskedTabAndALinkOnTheProfile)
{
    register_player_page();
    // Filled in beforehand so that the -1 expected below proves that opening the page cleared the
    // choice. Had it been left alone, the check could pass without anything happening.
    PLAYER_PAGE::shown_scout_id = scout->id;
    // The values in the order the registered page takes them: the player first, then the tab. The
    // page number 4 is passed separately, and is the same number that is set on the link further
    // down.
    const int32_t values[] = {hitter->id, PLAYER_TAB_CONTRACT, 0};
    ASSERT_TRUE(open_page_with_values(4, values, 3));
    PLAYER_PAGE* page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, PLAYER_TAB_CONTRACT);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_EQ(page->frame->selected_id, PLAYER_TAB_CONTRACT);
    // A page opened for a player starts from no chosen scout (then falls back).
    EXPECT_EQ(PLAYER_PAGE::shown_scout_id, -1);
    // The page stands on the contract tab when it writes this link, yet the page made from the
    // link opens on the profile. A link names the player and not the tab.
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    link.page_id = 4;
    link.set_position(0, false);
    ASSERT_TRUE(make_page_from_link(link));
    page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->frame->selected_id, PLAYER_TAB_PROFILE);
    EXPECT_EQ(get_placeholder_text(), std::string());
}

// ---- commands ----

TEST_F(PlayerPageTest, TheCommandTableChangesWhatItNames)
{
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    struct CASE
    {
        int32_t command;
        intptr_t value;
        WM_RESULT_CODE result;
        uint8_t position, role, number;
    };
    // The rows run in order on one player, so each expects what the earlier ones left behind.
    // Position values 11 and 13 make him a pitcher, position 1, with that number as his role. The
    // value 14 is turned down and leaves role 13. Number 44 is free and taken, and 12 is refused.
    // The result is 0 whether a row succeeds or not, so the three fields carry the proof.
    const CASE cases[] = {
        {219, 2, 0, 2, 0, 7},   {219, 10, 0, 10, 0, 7},  {219, 11, 0, 1, 11, 7},  {219, 13, 0, 1, 13, 7},
        {219, 14, 0, 1, 13, 7}, {223, 44, 0, 1, 13, 44}, {223, 12, 0, 1, 13, 44}, // 12 is the teammate's
    };
    for (const CASE& c : cases)
    {
        EXPECT_EQ(page->handle_page(nullptr, c.command, c.value), c.result) << c.command << " " << c.value;
        EXPECT_EQ(hitter->position, c.position) << c.command << " " << c.value;
        EXPECT_EQ(hitter->role, c.role) << c.command << " " << c.value;
        EXPECT_EQ(hitter->uniform_number, c.number) << c.command << " " << c.value;
    }
    // Command 201 puts the player on the manager's list and 202 takes him off again. Both ask for
    // the page to be built anew, since its menus depend on that state.
    EXPECT_EQ(page->handle_page(nullptr, 201, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_TRUE(me->has_item_with_id(hitter->id));
    EXPECT_EQ(page->handle_page(nullptr, 202, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_FALSE(me->has_item_with_id(hitter->id));
    // The value -1 means that no single scout is chosen. A scout is chosen with his id added to a
    // base number in the command itself, so for id 5 the command would be 2000005, and the value
    // is not used.
    EXPECT_EQ(page->handle_page(nullptr, 220, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(PLAYER_PAGE::shown_scout_id, -1);
    EXPECT_EQ(page->handle_page(nullptr, 2000000 + scout->id, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(PLAYER_PAGE::shown_scout_id, scout->id);
    EXPECT_EQ(page->handle_page(nullptr, 230, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_TRUE(PLAYER_PAGE::show_morale_details);
    // News-tab commands do nothing on another tab.
    EXPECT_EQ(page->handle_page(nullptr, 12, 0), 0);
    // The filter starts at 10, so seeing 10 here shows that command 12 was ignored on the profile.
    // On the news page below the same command sets 12, and the message id 5 is taken as well.
    EXPECT_EQ(page->message_filter, 10);
    EXPECT_EQ(page->handle_page(nullptr, -1009, 5), 0);
    EXPECT_EQ(page->selected_message_id, 0);
    // This page is not shown before the commands reach it, so the checks concern the command
    // handling alone and not the panels built for the tab.
    auto& news = *new PLAYER_PAGE(hitter->id, PLAYER_TAB_NEWS);
    EXPECT_EQ(news.handle_page(nullptr, 12, 0), 0);
    EXPECT_EQ(news.message_filter, 12);
    EXPECT_EQ(news.handle_page(nullptr, -1009, 5), 0);
    EXPECT_EQ(news.selected_message_id, 5);
}

TEST_F(PlayerPageTest, TheNewsTabListsHisMessagesAndShowsTheChosenOneBelowTheList)
{
    // Without news the tab shows an empty list and no message.
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_NEWS);
    ASSERT_NE(page, nullptr);
    // The list panel exists even with no messages, while the message panel does not. Code that
    // works with this tab has to allow for a null message_panel.
    EXPECT_NE(page->message_list_panel, nullptr);
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->message_panel, nullptr);

    // Enters a story about one player. Month and year are fixed, so the day alone decides the
    // order, and the first player slot decides whose news tab lists it.
    auto add = [&](int8_t day, const char* subject, int32_t player_id)
    {
        auto* m = new MAIL_MESSAGE();
        m->player_ids[0] = player_id;
        m->subject = subject;
        m->date.set_date(day, 5, 2007);
        db->add_message(m);
        return m;
    };
    MAIL_MESSAGE* older = add(3, "Older story", hitter->id);
    MAIL_MESSAGE* newer = add(9, "Newer story", hitter->id);
    add(5, "A teammate's story", teammate->id);
    page = open(hitter, PLAYER_TAB_NEWS);
    ASSERT_NE(page, nullptr);
    auto* list = static_cast<MESSAGE_LIST_PANEL*>(page->message_list_panel);
    ASSERT_NE(list, nullptr);
    // Three stories were added but the one about the teammate is left out. The newest comes first:
    // 9 May stands before 3 May although it was added later.
    ASSERT_EQ(page->player_messages.count, 2);
    EXPECT_EQ(page->player_messages.items[0], newer);
    // The first message of the list is shown: its id, not its place.
    EXPECT_EQ(page->selected_message_id, newer->message_id);
    auto* shown = static_cast<MESSAGE_PANEL*>(page->message_panel);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->message, newer);
    ASSERT_NE(shown->background, nullptr);
    // (The list's rectangle ends on the row line the message starts from when the skin sets no gap.)
    EXPECT_GE(shown->background->y, list->y + list->height - 1) << "the message stands below the list";
    // A subject link shows its message in place; the list stays and follows the choice.
    EXPECT_EQ(page->handle_page(nullptr, MESSAGE_LINK_COMMAND, older->message_id), 0);
    // The same pointer is expected, because the link returns 0 and not a request to build the page
    // again. The list keeps its place while the message below changes.
    EXPECT_EQ(page->message_list_panel, list);
    // Read from the page again and not taken from the earlier pointer, since choosing a message
    // may replace the panel that shows it.
    shown = static_cast<MESSAGE_PANEL*>(page->message_panel);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->message, older);
    EXPECT_EQ(list->selected_message_id, older->message_id);
    // An id that names no message shows none.
    EXPECT_EQ(page->handle_page(nullptr, MESSAGE_LINK_COMMAND, 987654), 0);
    EXPECT_EQ(page->message_panel, nullptr);
}

// The three stages follow the state of the scout: idle, busy with someone else, and busy with this
// very player. The first two end in a question, the second with his present task put in front of
// it. The third has nothing to ask and gives a notice.
TEST_F(PlayerPageTest, SendingAScoutNamesHisTaskAndOneAlreadyOnThePlayerGivesTheInformation)
{
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, 3000000 + scout->id, 0), 0);
    ASSERT_EQ(box_texts.size(), 1u);
    EXPECT_EQ(box_texts[0], "Question: Send Sam Scout to scout Al Hitter?");
    // The question says who is to be sent only in words, so the page keeps his id until the answer
    // arrives as a separate command.
    EXPECT_EQ(page->pending_scout, scout->id);
    // Type 0 with a player's id as data is the task of scouting that player. Changing the data
    // alone from the teammate to the hitter is enough to turn the question into the notice further
    // down.
    scout->current_task.busy = 1;
    scout->current_task.type = 0;
    scout->current_task.data = teammate->id;
    page->handle_page(nullptr, 3000000 + scout->id, 0);
    ASSERT_EQ(box_texts.size(), 2u);
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // asks whether the text begins with "Question: ".
    EXPECT_EQ(box_texts[1].rfind("Question: ", 0), 0u);
    EXPECT_NE(box_texts[1].find(std::string(scout->get_task_description().c_str()) + " Send "),
              std::string::npos);
    scout->current_task.data = hitter->id;
    page->handle_page(nullptr, 3000000 + scout->id, 0);
    ASSERT_EQ(box_texts.size(), 3u);
    EXPECT_EQ(box_texts[2], "Information: Al Hitter is already being scouted by Sam Scout!");
}

TEST_F(PlayerPageTest, ScoutingAtOnceTwiceADayShowsTheBoxTheSecondTime)
{
    // Scouting at once is refused to an ordinary manager, even with his own scout. The test needs
    // the commissioner's rights to reach the check for a second report on one day.
    me->set_commissioner_mode(true);
    ASSERT_TRUE(me->is_commissioner());
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, 4000000 + scout->id, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(PLAYER_PAGE::shown_scout_id, scout->id);
    const SCOUTING_REPORT* report = db->find_scouting_report(hitter->id, scout->id);
    ASSERT_NE(report, nullptr);
    // The first request works without a word, writes the report and chooses that scout. The
    // world's date does not move between the two requests, so the second finds a report of today
    // and shows the notice.
    EXPECT_TRUE(box_texts.empty());
    page->handle_page(nullptr, 4000000 + scout->id, 0);
    ASSERT_EQ(box_texts.size(), 1u);
    EXPECT_EQ(box_texts[0], "Information: Al Hitter was already scouted today by Sam Scout!");
}

TEST_F(PlayerPageTest, TheRightsAreCheckedAtTheCommand)
{
    // A manager who does not run the team, a teammate's number, a scout of another
    // organisation, scouting at once and the debugging commands outside commissioner
    // mode in a release build: each refused, the player and the settings unchanged.
    player_page_debug_commands = false;
    PLAYER_PAGE* page = open(stranger, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    const int16_t ethnicity = stranger->ethnicity;
    // Read after the page was opened, since opening it may itself settle on another scout. The
    // comparison below then measures the commands alone.
    const int32_t scout_before = PLAYER_PAGE::shown_scout_id;
    struct CASE
    {
        int32_t command;
        intptr_t value;
    };
    // The scouting rows name team B's scout for choosing and sending, but team A's own scout for
    // scouting at once. That last one is therefore refused for want of commissioner mode and not
    // because of the scout's club.
    const CASE refused[] = {{219, 3},
                            {223, 44},
                            {244, 2},
                            {2000000 + outsider->id, 0},
                            {3000000 + outsider->id, 0},
                            {4000000 + scout->id, 0},
                            {224, 0},
                            {232, 0},
                            {234, 0},
                            {243, 0}};
    for (const CASE& c : refused)
    {
        EXPECT_FALSE(is_player_command_allowed(c.command, c.value, stranger)) << c.command;
        // A result of 0 alone proves little, since an accepted change of position returns 0 too.
        // The comparisons after the loop show that the player, the chosen scout, the reports and
        // the boxes stayed as they were.
        EXPECT_EQ(page->handle_page(nullptr, c.command, c.value), 0) << c.command;
    }
    EXPECT_EQ(stranger->position, 6);
    EXPECT_EQ(stranger->uniform_number, 5);
    EXPECT_EQ(stranger->ethnicity, ethnicity);
    EXPECT_EQ(PLAYER_PAGE::shown_scout_id, scout_before);
    EXPECT_EQ(db->find_scouting_report(stranger->id, scout->id), nullptr);
    EXPECT_TRUE(box_texts.empty());
    // On his own player the controller may; a teammate's number stays refused.
    EXPECT_TRUE(is_player_command_allowed(219, 3, hitter));
    EXPECT_TRUE(is_player_command_allowed(244, 2, hitter));
    EXPECT_TRUE(is_player_command_allowed(223, 44, hitter));
    // Control over the player is not enough for a uniform number: 44 is free on team A, while 12
    // belongs to the teammate.
    EXPECT_FALSE(is_player_command_allowed(223, 12, hitter));
    EXPECT_TRUE(is_player_command_allowed(2000000 + scout->id, 0, hitter));
    // The commissioner acts on anyone, and may scout at once and debug.
    me->set_commissioner_mode(true);
    // The same commands as before, now with the commissioner's rights. The page was built before
    // the mode changed and still obeys below, so the rights are taken at the moment of the command
    // and not when the page is made.
    for (const CASE& c :
         {CASE{219, 3}, CASE{223, 44}, CASE{244, 2}, CASE{4000000 + scout->id, 0}, CASE{224, 0}})
        EXPECT_TRUE(is_player_command_allowed(c.command, c.value, stranger)) << c.command;
    EXPECT_EQ(page->handle_page(nullptr, 219, 3), 0);
    EXPECT_EQ(stranger->position, 3);
}

TEST_F(PlayerPageTest, NextAndPreviousWrapAroundTheList)
{
    // The order of adding is the order of browsing. From the hitter at place 0, previous wraps to
    // the reliever at place 2, next wraps back to 0, and another next reaches the teammate at
    // place 1. The page object stays the same throughout and changes its user_id.
    PLAYER_LIST_PANEL::listed_players.add(hitter);
    PLAYER_LIST_PANEL::listed_players.add(teammate);
    PLAYER_LIST_PANEL::listed_players.add(reliever);
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->browse_position, 0);
    EXPECT_EQ(page->handle_page(nullptr, 222, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(page->user_id, reliever->id);
    EXPECT_EQ(page->handle_page(nullptr, 221, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(page->user_id, hitter->id);
    page->handle_page(nullptr, 221, 0);
    EXPECT_EQ(page->user_id, teammate->id);
    // One player: no buttons, and previous does nothing.
    PLAYER_LIST_PANEL::listed_players.clear();
    PLAYER_LIST_PANEL::listed_players.add(hitter);
    page = open(hitter, PLAYER_TAB_PROFILE);
    // With one player the two directions differ: previous gives nobody, and next, if there are
    // buttons at all, gives the player himself.
    EXPECT_EQ(page->get_previous_player(), nullptr);
    EXPECT_EQ(page->handle_page(nullptr, 222, 0), 0);
    EXPECT_TRUE(page->frame->title_objects.count == 0 || page->get_next_player() == hitter);
}

TEST_F(PlayerPageTest, TheStatisticsMenusSetTheSelections)
{
    // A sender is needed because a call without one is treated as an error, as the end of the test
    // shows. Its type and contents play no part.
    WM_SCRIPT sender(true);
    struct CASE
    {
        int32_t command;
        intptr_t value;
        int32_t view, level, split, double_split, opponent;
    };
    // A command is the base of its group plus the choice: 1001 is view 1, 2003 is level 3, 3021 is
    // split 21 and 4005 is double split 5. The opponent is an id and travels in the value of
    // 10000. The selections are static and add up from row to row. An opponent and a level shut
    // each other out: choosing 1234 puts the level back to 0, and choosing level 1 puts the
    // opponent back to 0.
    const CASE cases[] = {
        {1001, 0, 1, 0, 1, 1, 0},  {2003, 0, 1, 3, 1, 1, 0},         {3021, 0, 1, 3, 21, 1, 0},
        {4005, 0, 1, 3, 21, 5, 0}, {10000, 1234, 1, 0, 21, 5, 1234}, {2001, 0, 1, 1, 21, 5, 0},
    };
    for (const CASE& c : cases)
    {
        EXPECT_EQ(PLAYER_PAGE::handle_callback(&sender, c.command, c.value), WM_RESULT_RECREATE_PAGE);
        EXPECT_EQ(PLAYER_PAGE::player_stats_view, c.view) << c.command;
        EXPECT_EQ(PLAYER_PAGE::player_stats_level, c.level) << c.command;
        EXPECT_EQ(PLAYER_PAGE::player_stats_split, c.split) << c.command;
        EXPECT_EQ(PLAYER_PAGE::player_stats_double_split, c.double_split) << c.command;
        EXPECT_EQ(PLAYER_PAGE::player_stats_opponent, c.opponent) << c.command;
    }
    // A number outside the groups is passed over quietly, while a call without a sender also
    // leaves an error. The single error counted below therefore belongs to the second call.
    EXPECT_EQ(PLAYER_PAGE::handle_callback(&sender, 5000, 0), 0);
    EXPECT_EQ(PLAYER_PAGE::handle_callback(nullptr, 1000, 0), 0);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "PLAYER_PAGE::handle_callback - invalid object");
}

// ---- frame ----

TEST_F(PlayerPageTest, TheTabListsFollowRealLifeStatisticsAndCommissionerMode)
{
    // Exactly as long as the fullest list. There are 24 basic tabs, seven more for real-life
    // statistics and one for the editor, so 24 + 7 + 1 = 32. A new tab needs a longer array here
    // as well.
    PANEL_FRAME_TAB tabs[32];
    EXPECT_EQ(PLAYER_PAGE::fill_tab_list(tabs, 2007, false, false), 24);
    EXPECT_STREQ(tabs[7].caption, "2007 Batting Splits");
    EXPECT_STREQ(tabs[23].caption, "RVX Player Page");
    EXPECT_EQ(PLAYER_PAGE::fill_tab_list(tabs, 2007, false, true), 25);
    EXPECT_EQ(PLAYER_PAGE::fill_tab_list(tabs, 2007, true, false), 31);
    EXPECT_STREQ(tabs[20].caption, "Real Life Stats");
    EXPECT_EQ(PLAYER_PAGE::fill_tab_list(tabs, 2007, true, true), 32);
    EXPECT_STREQ(tabs[31].caption, "Editor");
    // A tab's id is not its place in the list: the editor stands at place 31 and has id 26.
    // Selection goes by the id, so the order can change with the two options.
    EXPECT_EQ(tabs[31].id, 26);

    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_EDITOR);
    ASSERT_NE(page, nullptr);
    // Asking for a tab that the list does not hold opens the profile, tab 1. A remembered or
    // linked editor tab thus does no harm once commissioner mode is off.
    EXPECT_EQ(page->tab_item_id, 1);
    EXPECT_EQ(page->tab_count, 24);
    // One real-life record, even an empty fielding line, is enough to bring in the seven extra
    // tabs. Together with commissioner mode this gives the full 32.
    hitter->real_fielding_records.add(new BASIC_FIELDING_STATS());
    me->set_commissioner_mode(true);
    page = open(hitter, PLAYER_TAB_EDITOR);
    EXPECT_EQ(page->tab_item_id, PLAYER_TAB_EDITOR);
    EXPECT_EQ(page->tab_count, 32);
}

// The title is made of the role or position, the name and the number, and the subtitle of the tab.
// The relief pitcher shows that the role wins over the position for a pitcher.
TEST_F(PlayerPageTest, TheTitleNamesRoleNameAndNumber)
{
    PLAYER_PAGE* page = open(reliever, PLAYER_TAB_RATINGS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->get_main_title(), "MR Al Arm (#33)");
    EXPECT_EQ(page->get_sub_title(), "Ratings");
    page = open(hitter, PLAYER_TAB_CONTRACT);
    EXPECT_EQ(page->get_main_title(), "RF Al Hitter (#7)");
    EXPECT_EQ(page->get_sub_title(), "Profile - Contract & Status");
}

TEST_F(PlayerPageTest, TheShownScoutFallsBackFromTheChoiceToTheScoutsToTheVsa)
{
    // Needed for the choice between scouts to matter. With no report on the player, an id that
    // names no coach falls through to -1. Once the scout has reported, a page opened with 0, which
    // stands for no choice yet, settles on him.
    db->world->complete_scouting_system = 1;
    PLAYER_PAGE::shown_scout_id = 987654; // a coach that no longer exists
    open(hitter, PLAYER_TAB_RATINGS);
    EXPECT_EQ(PLAYER_PAGE::shown_scout_id, -1);
    scout_player(hitter->id, scout->id, true, false);
    PLAYER_PAGE::shown_scout_id = 0;
    open(hitter, PLAYER_TAB_RATINGS);
    EXPECT_EQ(PLAYER_PAGE::shown_scout_id, scout->id);
}

TEST_F(PlayerPageTest, TheHolderMenusFollowControlAndTheUniformMenuListsFreeNumbers)
{
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->holder_menu, nullptr);
    // Action, position, uniform number, shortlist, and the card of a debug build.
    EXPECT_EQ(page->frame->bottom_objects.count, 5);
    // The menu holds a submenu for each ten numbers, so item 0 covers 0 to 9 and item 1 covers 10
    // to 19.
    WM_FLOATING_MENU* numbers = page->holder_menu->popup_menu;
    ASSERT_NE(numbers, nullptr);
    // The range 0 to 9 lists his own 7 and leaves out the reliever's... none there; the
    // range 10 to 19 leaves out the teammate's 12.
    auto* low = dynamic_cast<WM_MENU*>(numbers->get_item(0));
    auto* teens = dynamic_cast<WM_MENU*>(numbers->get_item(1));
    ASSERT_NE(low, nullptr);
    ASSERT_NE(teens, nullptr);
    const auto listed = [](WM_MENU* menu)
    {
        std::vector<std::string> out;
        // The menu is read without asking for its length: get_item gives null past the last line,
        // which ends the loop.
        for (int32_t i = 0; WM_BUTTON* line = menu->popup_menu->get_item(i); ++i)
            out.push_back(line->caption.c_str());
        return out;
    };
    const std::vector<std::string> zero_to_nine = listed(low);
    EXPECT_NE(std::find(zero_to_nine.begin(), zero_to_nine.end(), "7"), zero_to_nine.end());
    // The player's own 7 counts as free for him, so all ten stay. The tens lose the teammate's 12
    // and keep nine.
    EXPECT_EQ(zero_to_nine.size(), 10u);
    const std::vector<std::string> teen_numbers = listed(teens);
    EXPECT_EQ(std::find(teen_numbers.begin(), teen_numbers.end(), "12"), teen_numbers.end());
    EXPECT_EQ(teen_numbers.size(), 9u);
    // Another club's player: Action, Shortlist and the card only.
    page = open(stranger, PLAYER_TAB_PROFILE);
    EXPECT_EQ(page->holder_menu, nullptr);
    // Two fewer than on the manager's own player, because the menus for position and uniform
    // number need control over him. Shortlist and card do not.
    EXPECT_EQ(page->frame->bottom_objects.count, 3);
}

// ---- header ----

TEST_F(PlayerPageTest, MoodWordsAndRestWordsAtTheirEdges)
{
    // The values stand on both sides of the borders. 91 is "Great" and 90 is "Very Good", 76 is
    // "Very Good" and 75 is "Good", so a border value belongs to the lower mood.
    const struct
    {
        int32_t morale;
        const char* word;
    } moods[] = {{100, "Great"},       {91, "Great"},  {90, "Very Good"}, {76, "Very Good"}, {75, "Good"},
                 {56, "Good"},         {55, "Normal"}, {41, "Normal"},    {40, "Unhappy"},   {31, "Unhappy"},
                 {11, "Very Unhappy"}, {10, "Angry"},  {1, "Angry"}};
    for (const auto& m : moods)
        EXPECT_STREQ(get_mood_text(m.morale).word, m.word) << m.morale;
    // The scale is cut to the range 0 to 100: far too low gives 0 and far too high gives 100,
    // whatever the size of the input.
    EXPECT_EQ(get_morale_component_scale(-500, false), 0);
    EXPECT_EQ(get_morale_component_scale(5000, true), 100);
    // The text rounds the percentage while the grade looks at the exact value. 99.6 reads "100%"
    // and still has grade 4, and the full 100 alone reaches grade 2.
    const struct
    {
        double r;
        const char* text;
        int32_t grade;
    } rests[] = {{5, "5% - Totally Exhausted", 32}, {35, "35% - Tired", 16},    {50, "50% - Tired", 16},
                 {75, "75% - Slightly Tired", 8},   {99.6, "100% - Rested", 4}, {100, "100% - Rested", 2},
                 {20, "20% - Exhausted", 16}};
    for (const auto& r : rests)
    {
        EXPECT_EQ(get_rest_text(r.r).text, r.text) << r.r;
        EXPECT_EQ(get_rest_text(r.r).grade, r.grade) << r.r;
    }
}

TEST_F(PlayerPageTest, HealthRowsByState)
{
    // Takes the first cell of each line, so a test can state which rows appear and in what order
    // before it looks at their values.
    const auto labels = [](const STAT_LINES& lines)
    {
        std::vector<std::string> out;
        for (const STAT_LINE& l : lines)
            out.push_back(l.cells[0].text);
        return out;
    };
    EXPECT_EQ(labels(build_health_status_lines(*hitter)),
              (std::vector<std::string>{"Status", "Rest Status"}));
    EXPECT_EQ(build_health_status_lines(*hitter)[0].cells[1].text, "OK");
    // Three fields make a day-to-day injury: hurt, of the day-to-day kind, and the loss of
    // performance in percent, which returns as "15%". They bring in the diagnosis, recovery and
    // disabled list rows that a healthy player does not have.
    reliever->injury_is_injured = 1;
    reliever->injury_dtd_injury = 1;
    reliever->dtd_injury_effect = 15;
    // Slot 5 is the present day. The 31 comes back in the row "Pitches Today", and the rows after
    // it count back to five days ago. These six rows appear for the pitcher and not for the hitter
    // checked above.
    reliever->fatigue_pitches[5] = 31;
    const STAT_LINES lines = build_health_status_lines(*reliever);
    EXPECT_EQ(labels(lines),
              (std::vector<std::string>{"Status", "Diagnosis", " ", "Recovery Time", "Performance Loss",
                                        "Disabled List Status", "Pitches Today", "Pitches Yesterday",
                                        "Pitches 2 Days ago", "Pitches 3 Days ago", "Pitches 4 Days ago",
                                        "Pitches 5 Days ago", "Rest Status"}));
    EXPECT_EQ(lines[0].cells[1].text, "Day-to-Day");
    EXPECT_STREQ(lines[0].cells[1].style, "GRID_ENTRY_LOW_VALUE");
    EXPECT_EQ(lines[1].cells.size(), 1u);
    EXPECT_EQ(lines[4].cells[1].text, "15%");
    EXPECT_EQ(lines[5].cells[1].text, "Not on DL");
    EXPECT_EQ(lines[6].cells[1].text, "31");
    // A suspension takes the place of "OK" in the status row, and the row right after it gives the
    // games still to serve.
    stranger->suspended = 1;
    stranger->games_suspended = 4;
    const STAT_LINES suspended = build_health_status_lines(*stranger);
    EXPECT_EQ(suspended[0].cells[1].text, "SUSPENDED");
    EXPECT_EQ(suspended[1].cells[1].text, "4 Games");
}

// The player screen over a game shares these rows with its own words: a full rest is
// "Completely Rested", a listed player without days left is eligible for return, and a
// player in the game being played has no rest row; the page keeps its words.
TEST_F(PlayerPageTest, OverAGameTheHealthRowsUseThatScreensWords)
{
    // The other screen uses the same row builder and passes these words as an option. Calls
    // without the option give the page's own wording, so each case below is checked both ways.
    const HEALTH_STATUS_WORDS live = get_game_player_view_options().health;
    const struct
    {
        double r;
        const char* page;
        const char* game;
        int32_t grade;
    } rests[] = {{9.9, "10% - Totally Exhausted", "10% - Totally Exhausted", 32},
                 {10, "10% - Exhausted", "10% - Exhausted", 16},
                 {50, "50% - Tired", "50% - Tired", 16},
                 {75, "75% - Slightly Tired", "75% - Slightly Tired", 8},
                 {99.6, "100% - Rested", "100% - Rested", 4},
                 {100, "100% - Rested", "100% - Completely Rested", 2}};
    for (const auto& r : rests)
    {
        EXPECT_EQ(get_rest_text(r.r).text, r.page) << r.r;
        EXPECT_EQ(get_rest_text(r.r, live).text, r.game) << r.r;
        EXPECT_EQ(get_rest_text(r.r, live).grade, r.grade) << r.r;
    }
    const auto value_of = [](const STAT_LINES& lines, const char* label) -> std::string
    {
        for (const STAT_LINE& l : lines)
            if (l.cells.size() == 2 && l.cells[0].text == label)
                return l.cells[1].text;
        return "<none>";
    };
    // Injured on the 60-day list with no days left there, then days left, then off it.
    reliever->injury_is_injured = 1;
    // No days left is the state in which the two screens differ: the page says that he may return,
    // the other screen that he is eligible for it. With 12 days left the other screen gives the
    // number instead.
    reliever->injury_dl_left = 0;
    reliever->is_on_dl60 = 1;
    ASSERT_TRUE(team_a->add_to_disabled_list(reliever->id));
    EXPECT_EQ("May return (60-day DL)", value_of(build_health_status_lines(*reliever), "Disabled List Status"));
    EXPECT_EQ("On DL, eligible for return (60-day DL)",
              value_of(build_health_status_lines(*reliever, live), "Disabled List Status"));
    reliever->injury_dl_left = 12;
    EXPECT_EQ("12 day(s) left (60-day DL)", value_of(build_health_status_lines(*reliever, live), "Disabled List Status"));
    // Takes him off the club's list but leaves the 60-day mark and the 12 days on the player. The
    // row still says "Not on DL", so the club's list decides and the player's own fields merely
    // fill in the details.
    for (int32_t& slot : team_a->disabled_list)
        if (slot == reliever->id)
            slot = 0;
    EXPECT_EQ("Not on DL", value_of(build_health_status_lines(*reliever, live), "Disabled List Status"));
    // In the game now played: no rest row over the game, the page still shows it.
    for (const uint8_t position : {uint8_t{0}, uint8_t{3}})
    {
        hitter->game.game_position = position;
        EXPECT_NE("<none>", value_of(build_health_status_lines(*hitter), "Rest Status")) << int(position);
        // Position 0 means that he is not in the game being played. The two sides agree when the
        // row is there for 0 and gone for 3.
        EXPECT_EQ(position == 0, value_of(build_health_status_lines(*hitter, live), "Rest Status") != "<none>")
            << int(position);
    }
    hitter->game.game_position = 0;
}

// ---- statistics rows ----

TEST_F(PlayerPageTest, RowBuildersFormatTheirCells)
{
    // Split 2 reads "VS. Left", and level 2 adds "(AAA)" to the club. The later rows reuse this
    // object and change a few fields, so values not touched in between carry over.
    BATTING_STATS b;
    b.year = 2007;
    b.split_id = 2;
    b.team_id = team_a->team_id;
    b.level_id = 2;
    b.avg = 0.3;
    b.obp = 1.0;
    b.rc27 = 0.45;
    b.vorp = 0.0;
    STAT_LINES lines;
    PLAYER_PAGE::add_batting_stats_row(&lines, b, nullptr, true, true);
    std::vector<std::string> cells = texts(lines.back());
    // Twenty cells with the last flag set and nineteen without it, as the "TOTAL" row shows. The
    // extra cell is the last one, VORP, where 0 is written as "-".
    ASSERT_EQ(cells.size(), 20u);
    EXPECT_EQ(cells[0], "2007 VS. Left");
    EXPECT_EQ(cells[1], "ABC (AAA)");
    EXPECT_EQ(cells[2], " "); // no games: blank
    EXPECT_EQ(cells[3], "0");
    // An average below one is written without its leading zero, so 0.3 gives ".300", while a full
    // 1.0 keeps its digit and gives "1.000".
    EXPECT_EQ(cells[15], ".300");
    EXPECT_EQ(cells[16], "1.000");
    EXPECT_EQ(cells[19], "-");
    // One decimal is kept, so -0.36 becomes "-0.4". Level 1 is set along with it, to show that a
    // major league club appears without a level after its name.
    b.vorp = -0.36;
    b.level_id = 1;
    PLAYER_PAGE::add_expanded_batting_stats_row(&lines, b, nullptr, true);
    cells = texts(lines.back());
    ASSERT_EQ(cells.size(), 17u);
    EXPECT_EQ(cells[1], "ABC");
    EXPECT_EQ(cells[15], "0.45");
    EXPECT_EQ(cells[16], "-0.4");
    b.split_id = 21;
    // Without a team the club cell becomes "-". The label passed in replaces the year and split,
    // so neither shows in a row of totals.
    b.team_id = 0;
    PLAYER_PAGE::add_batting_stats_row(&lines, b, "TOTAL", true, false);
    cells = texts(lines.back());
    EXPECT_EQ(cells[0], "TOTAL");
    EXPECT_EQ(cells[1], "-");
    EXPECT_EQ(cells.size(), 19u);

    PITCHING_STATS p;
    p.year = 2007;
    p.split_id = 1;
    // Full innings and the remaining thirds are stored apart. 203 innings and two outs are written
    // "203.2", where the digit after the point counts outs and is not a decimal fraction.
    p.ip = 203;
    p.ipf = 2;
    p.cera = std::numeric_limits<double>::quiet_NaN(); // an ERC of no batters faced
    PLAYER_PAGE::add_pitching_stats_row(&lines, p, nullptr, false);
    cells = texts(lines.back());
    ASSERT_EQ(cells.size(), 17u);
    EXPECT_EQ(cells[0], "2007 Season");
    EXPECT_EQ(cells[7], "203.2");
    EXPECT_EQ(cells[4], "0.00");
    PLAYER_PAGE::add_expanded_pitching_stats_2_row(&lines, p, nullptr, true);
    cells = texts(lines.back());
    EXPECT_EQ(cells[15], "0.00");
    EXPECT_EQ(cells[16], ".0");
    // Runs over every row built so far, the batting ones included. A division by zero anywhere
    // would otherwise reach the screen as "nan".
    for (const STAT_LINE& line : lines)
        for (const STAT_CELL& cell : line.cells)
            EXPECT_EQ(cell.text.find("nan"), std::string::npos);
}

// 2006 double A; 2007 double A for teams A and B; 2007 major league.
class SeasonTableTest : public PlayerPageTest
{
  protected:
    // Adds one season line to the hitter with as many plate appearances as at-bats, so rates can
    // be worked out from ab, h and hr alone. Split 1 is the whole season. Level 1 goes to league 1
    // and any other level to league 2, which keeps the lower lines of one year in a single group.
    BASIC_BATTING_STATS* add_line(int16_t year, uint8_t level, TEAM* team, int16_t games, int16_t ab,
                                  uint8_t hr, int16_t h)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->level_id = level;
        line->team_id = team->team_id;
        line->league_id = level == 1 ? 1 : 2;
        line->split_id = 1;
        line->g = games;
        line->ab = ab;
        line->pa = ab;
        line->hr = hr;
        line->h = h;
        hitter->yearly_batting_records.add(line);
        return line;
    }
};

TEST_F(SeasonTableTest, SeasonsGroupTotalAverageAndHighs)
{
    // Chosen so that one season is split: the two 2007 lines of level 3 belong to one league and
    // two clubs. They get a total of their own, while the single major league line of the same
    // year does not.
    add_line(2006, 3, team_a, 81, 300, 10, 90);
    add_line(2007, 3, team_a, 20, 80, 30, 20);
    add_line(2007, 3, team_b, 30, 100, 3, 30);
    add_line(2007, 1, team_a, 10, 40, 2, 12);
    // The array borrows the pointers of lines that belong to the player. It is cleared before the
    // test ends, and the lines stay with him.
    PTRARRAY records(10);
    hitter->collect_batting_records(&records, 0, 0, 0, 0, 1);
    records.sort(compare_batting_records_by_year, 1);
    const STAT_LINES lines = build_batting_season_lines(records, 0, &hitter->batting_stats);
    std::vector<std::string> labels;
    for (const STAT_LINE& l : lines)
        labels.push_back(l.cells[0].text + "|" + l.cells[1].text);
    // The two lines of one season, level and league come in no fixed order.
    ASSERT_EQ(labels.size(), 9u);
    if (labels[1] > labels[2])
        std::swap(labels[1], labels[2]);
    EXPECT_EQ(labels, (std::vector<std::string>{"2006 Season|ABC (AA)", "2007 Season|ABC (AA)",
                                                "2007 Season|BET (AA)", "Total 2007|-", "2007 Season|ABC",
                                                " | ", "TOTAL|-", "162 Game AVG|", "Career Highs|"}));
    EXPECT_EQ(lines[3].cells[8].text, "33"); // the group's home runs
    // All four lines count once, the group total not again: 10 + 30 + 3 + 2 = 45 home runs, and 81
    // + 20 + 30 + 10 = 141 games.
    EXPECT_EQ(lines[6].cells[8].text, "45");
    EXPECT_EQ(lines[6].cells[2].text, "141");
    // Career highs count a season split between two clubs of a level as the one season
    // it was: 33 home runs (30 + 3), not the larger stint's 30.
    EXPECT_EQ(lines[8].cells[8].text, "33");
    // The most at-bats come from 2006 with 300. The split season of 2007 has 80 + 100 = 180, so
    // the highs of different columns may belong to different years.
    EXPECT_EQ(lines[8].cells[3].text, "300");
    EXPECT_EQ(hitter->batting_stats.g, 0); // the working total is left cleared
    records.clear();

    // 162 Game AVG doubles an 81-game season.
    PTRARRAY one(10);
    // One line of 81 games gives a factor of 162 / 81 = 2, so 300 at-bats become 600 and 10 home
    // runs become 20. The average stands at index 3, after the season, the blank line and the
    // total.
    one.add(hitter->yearly_batting_records.items[0]);
    const STAT_LINES single = build_batting_season_lines(one, 0, &hitter->batting_stats);
    EXPECT_EQ(single[3].cells[2].text, "162");
    EXPECT_EQ(single[3].cells[3].text, "600");
    EXPECT_EQ(single[3].cells[8].text, "20");
    one.clear();
    // Nothing listed: the closing lines of zeros, "TOTAL" with an empty team.
    PTRARRAY none(10);
    const STAT_LINES empty = build_batting_season_lines(none, 0, &hitter->batting_stats);
    // Without seasons four lines remain: the blank, the total, the average over 162 games and the
    // highs. Dividing by no games must not fail here.
    ASSERT_EQ(empty.size(), 4u);
    EXPECT_EQ(empty[1].cells[1].text, "");
}

// Over a game a season's total over several clubs names its level ("TOT (AA)", for the
// majors "TOT (ML)") and the career line the club of the last line; the page keeps "-";
// without lines neither names anything.
TEST_F(SeasonTableTest, OverAGameTotalsNameTheirLevelAndTheCareerItsLastClub)
{
    const SEASON_TABLE_OPTIONS live = get_game_player_view_options().season_table;
    add_line(2006, 3, team_a, 81, 300, 10, 90);
    add_line(2007, 3, team_a, 20, 80, 30, 20);
    add_line(2007, 3, team_b, 30, 100, 3, 30);
    add_line(2007, 1, team_a, 10, 40, 2, 12);
    PTRARRAY records(10);
    hitter->collect_batting_records(&records, 0, 0, 0, 0, 1);
    records.sort(compare_batting_records_by_year, 1);
    // Finds the club cell of the first line with a given label. The label "2007 Season" occurs
    // several times and would be ambiguous, which is why the cases below use the one line of 2006.
    const auto team_of = [](const STAT_LINES& lines, const std::string& label)
    {
        for (const STAT_LINE& l : lines)
            if (l.cells.size() > 1 && l.cells[0].text == label)
                return l.cells[1].text;
        return std::string("<none>");
    };
    const STAT_LINES page = build_batting_season_lines(records, 0, &hitter->batting_stats);
    // Both tables use the player's batting_stats as their working total, one after the other. That
    // works because the builder leaves it cleared, as the test before this one checks.
    const STAT_LINES game = build_batting_season_lines(records, 0, &hitter->batting_stats, live);
    const struct
    {
        const char* label;
        const char* page;
        const char* game;
    } rows[] = {{"Total 2007", "-", "TOT (AA)"}, {"TOTAL", "-", "ABC"}, {"162 Game AVG", "", ""},
                {"Career Highs", "", ""},         {"2006 Season", "ABC (AA)", "ABC (AA)"}};
    for (const auto& r : rows)
    {
        EXPECT_EQ(r.page, team_of(page, r.label)) << r.label;
        EXPECT_EQ(r.game, team_of(game, r.label)) << r.label;
    }
    records.clear();
    EXPECT_EQ("", team_of(build_batting_season_lines(records, 0, &hitter->batting_stats, live), "TOTAL"));

    // A major-league season for two clubs in the pitching table.
    for (TEAM* team : {team_a, team_b})
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = 2007;
        line->level_id = 1;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->split_id = 1;
        line->g = 10;
        line->ip = 30;
        reliever->yearly_pitching_records.add(line);
    }
    PTRARRAY pitched(10);
    reliever->collect_pitching_records(&pitched, 0, 0, 0, 0, 1);
    pitched.sort(compare_pitching_records_by_year, 1);
    const STAT_LINES pitching = build_pitching_season_lines(pitched, 0, &reliever->pitching_stats, live);
    EXPECT_EQ("TOT (ML)", team_of(pitching, "Total 2007"));
    EXPECT_EQ("-", team_of(build_pitching_season_lines(pitched, 0, &reliever->pitching_stats), "Total 2007"));
    pitched.clear();
}

// The fielding lines' edges: CS% one decimal, the range factor, blanks past the catcher's
// columns for anyone else; over a game a catcher's CERA is a whole number and the club
// reads as in the batting tables (no level for the majors), while the page keeps two
// decimals and names every level.
TEST_F(SeasonTableTest, FieldingLinesAtTheirEdgesOnBothScreens)
{
    const FIELDING_TABLE_OPTIONS live = get_game_player_view_options().fielding_table;
    // Each record has ten putouts and two assists, so the range factor depends on the innings
    // alone: (10 + 2) * 9 / 9 = 12.00 for nine innings.
    const auto record = [&](uint8_t position, int16_t ip, int16_t er, int16_t sba, int16_t rto, uint8_t level)
    {
        auto* f = new BASIC_FIELDING_STATS();
        f->year = 2007;
        f->position = position;
        f->team_id = team_a->team_id;
        f->level_id = level;
        f->league_id = 1;
        f->g = 9;
        f->ip = ip;
        f->er = er;
        f->po = 10;
        f->a = 2;
        f->tc = 12;
        f->sba = sba;
        f->rto = rto;
        return f;
    };
    PTRARRAY sorted(4);
    // The first catcher caught 5 of 20 runners, 25.0 percent, and gave up 4 * 9 / 9 = 4.00 earned
    // runs. The second has 5 * 9 / 10 = 4.50, which shows as "4" over a game, and no attempts at
    // all, which reads ".0" and must not divide by zero. The shortstop leaves both cells blank.
    sorted.add(record(2, 9, 4, 20, 5, 1));
    sorted.add(record(2, 10, 5, 0, 0, 2));
    sorted.add(record(6, 9, 0, 0, 0, 1));
    const STAT_LINES page = build_fielding_lines(sorted, &hitter->fielding_stats);
    const STAT_LINES game = build_fielding_lines(sorted, &hitter->fielding_stats, live);
    ASSERT_EQ(3u, page.size());
    ASSERT_EQ(3u, game.size());
    const struct
    {
        size_t line;
        size_t cell;
        const char* page;
        const char* game;
    } cells[] = {
        {0, 2, "ABC (ML)", "ABC"},      {1, 2, "ABC (AAA)", "ABC (AAA)"}, {0, 12, "12.00", "12.00"},
        {0, 16, "25.0", "25.0"},        {0, 17, "4.00", "4"},             {1, 17, "4.50", "4"},
        {1, 16, ".0", ".0"},            {2, 16, " ", " "},                {2, 17, " ", " "},
    };
    for (const auto& c : cells)
    {
        EXPECT_EQ(c.page, page[c.line].cells[c.cell].text) << c.line << "/" << c.cell;
        EXPECT_EQ(c.game, game[c.line].cells[c.cell].text) << c.line << "/" << c.cell;
    }
    // These records were made by the test and given to no player, so nothing else frees them. They
    // are deleted while the array still holds their pointers, and then the array is cleared.
    for (int32_t i = 0; i < sorted.count; ++i)
        delete static_cast<BASIC_FIELDING_STATS*>(sorted.items[i]);
    sorted.clear();
}

// The profile's "Past 3 yrs." block in 2013 holds the season lines of 2010 to 2013 but
// not 2009's, nor a line against left-handers or of the postseason; with no line of his
// league's season the block above says so.
TEST_F(SeasonTableTest, TheProfileListsThePastThreeYearsAndThisOne)
{
    db->world->date.set_date(15, 7, 2013);
    const int32_t kept_league = hitter->league_id;
    hitter->league_id = 0; // the world's year is his season
    // Five major league seasons, one more than the block may show. In 2013 the three past years
    // and the present one are 2010 to 2013, so 2009 has to fall out.
    for (int16_t year : {2009, 2010, 2011, 2012, 2013})
        add_line(year, 1, team_a, 10, 40, 1, 10);
    // Two further lines in a year that is listed anyway. If either split were let in, 2012 would
    // appear more than once in the exact comparison below.
    add_line(2012, 1, team_a, 5, 20, 0, 5)->split_id = 2;
    add_line(2012, 1, team_a, 5, 20, 0, 5)->split_id = 21;
    const auto labels = [](const STAT_LINES& lines)
    {
        std::vector<std::string> out;
        for (const STAT_LINE& l : lines)
            out.push_back(l.cells.empty() ? "" : l.cells[0].text);
        return out;
    };
    const std::vector<std::string> got = labels(build_profile_summary_lines(hitter));
    const auto past = std::find(got.begin(), got.end(), "Past 3 yrs.");
    ASSERT_NE(past, got.end());
    // Compares everything after the heading up to the end of the list, so a row too many fails as
    // well as one too few.
    EXPECT_EQ((std::vector<std::string>(past + 1, got.end())),
              (std::vector<std::string>{"2010", "2011", "2012", "2013"}));
    EXPECT_EQ("2013 Season", got[0]);
    // A season without a line of his.
    db->world->date.set_date(15, 7, 2014);
    // Only the world's date has moved on. The player's lines are the same, but none belongs to
    // 2014, so the first row turns into the notice.
    const std::vector<std::string> later = labels(build_profile_summary_lines(hitter));
    ASSERT_FALSE(later.empty());
    EXPECT_EQ("No Stats so far this Year", later[0]);
    hitter->league_id = kept_league;
}

// No menu is touched and no tab is clicked before the check. The table has to hold its rows as
// soon as the page first appears.
TEST_F(SeasonTableTest, TheCareerTablesAreFilledOnFirstOpening)
{
    add_line(2007, 1, team_a, 10, 40, 2, 12);
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_BATTING);
    ASSERT_NE(page, nullptr);
    WM_GRID* grid = nullptr;
    // The page holds several grids, and the number of columns is what tells this one apart.
    // Nineteen is the width of a batting row without VORP, so a new column in the table changes
    // this search too.
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* g = dynamic_cast<WM_GRID*>(o); g != nullptr && g->column_count == 19)
            grid = g;
    ASSERT_NE(grid, nullptr);
    // Cells are asked for by column and then row. Row 0 is the heading, so the first season is at
    // row 1.
    auto* first = dynamic_cast<WM_SCRIPT*>(grid->get_cell(0, 1));
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->text.value.text, "2007 Season");
}

// ---- contract ----

TEST_F(PlayerPageTest, TheServiceGridFollowsTheRules)
{
    LEAGUE* league = db->get_league(1);
    // The limits of 3 and 6 years explain the table below. At 2 years one more season reaches 3,
    // so he may become eligible. At 3 and 4 he is. At 5 one more season reaches 6, so he may
    // become a free agent instead. From 6 on arbitration is over. The estimate appears from 2 to 5
    // years.
    league->rules_salary_arbitration_minimum_years = 3;
    league->rules_fa_minimum_years = 6;
    // Builds the rows anew on each call, so it sees the field that was changed just before. A
    // stored list would keep the first answer.
    const auto value_of = [&](const char* label)
    {
        for (const STAT_LINE& l : build_roster_status_lines(*hitter))
            if (l.cells.size() == 2 && l.cells[0].text == label)
                return l.cells[1].text;
        return std::string("<none>");
    };
    const struct
    {
        uint8_t years;
        const char* status;
        bool estimate;
    } service[] = {{1, "Not yet eligible", false},
                   {2, "Not yet, but possibly eligible after this season", true},
                   {3, "Arbitration eligible in offseason", true},
                   {4, "Arbitration eligible in offseason", true},
                   {5, "Eligible, but possibly free agent after season!", true},
                   {6, "Not eligible, free agent after contract expires!", false},
                   {7, "Not eligible, free agent after contract expires!", false}};
    for (const auto& s : service)
    {
        hitter->mlb_service_years = s.years;
        EXPECT_EQ(value_of("Salary Arbitration Status"), s.status) << int(s.years);
        EXPECT_EQ(value_of("Arbitration Estimate") != "<none>", s.estimate) << int(s.years);
    }
    const struct
    {
        int16_t used;
        uint8_t this_year;
        const char* text;
    } options[] = {{0, 0, "3 option year(s) left"},
                   {3, 1, "Last option year"},
                   {3, 0, "Out of option years"},
                   {4, 0, "Out of option years"}};
    for (const auto& o : options)
    {
        hitter->options_used = o.used;
        hitter->option_used_this_year = o.this_year;
        EXPECT_EQ(value_of("Minor League Options"), o.text);
    }
    // This flag brings in the waiver row, and the days left choose its words: 0 is cleared, 1 is
    // tomorrow, and more are counted.
    hitter->is_on_waivers = 1;
    for (const auto& [days, text] : {std::pair<uint8_t, const char*>{0, "CLEARED WAIVERS"},
                                     {1, "Clears waivers tomorrow"},
                                     {5, "Clears waivers in 5 days"}})
    {
        hitter->days_on_waivers_left = days;
        EXPECT_EQ(value_of("Waiver Status"), text);
    }
}

// The stored length of 200 is far more than the ten salaries that a contract holds, so the length
// cannot be trusted as a loop limit. From year 8 two salaries remain, salary8 and salary9, so two
// rows are expected.
TEST_F(PlayerPageTest, AContractOfTwoHundredStoredYearsReadsNoSalaryPastTheTenth)
{
    PLAYER_CONTRACT& c = hitter->contract;
    c.is_major = 1;
    c.season_year = 2000;
    c.years = 200;
    c.current_year = 8;
    c.salary8 = 1000;
    c.salary9 = 2000;
    hitter->free_agent = 0;
    int32_t salary_rows = 0;
    // Salary rows are found by the word " Season" in the label. The row that begins with "Signed"
    // contains it too and is no salary, so it is left out of the count.
    for (const STAT_LINE& l : build_contract_information_lines(*hitter))
        if (l.cells.size() == 2 && l.cells[0].text.find(" Season") != std::string::npos &&
            l.cells[0].text.rfind("Signed", 0) != 0)
            ++salary_rows;
    EXPECT_EQ(salary_rows, 2);
    hitter->contract_extension.years = 200;
    hitter->contract_extension.is_major = 1;
    int32_t extension_rows = 0;
    for (const STAT_LINE& l : build_contract_extension_lines(*hitter))
        if (l.cells.size() == 2 && l.cells[0].text.find(" Season") != std::string::npos)
            ++extension_rows;
    // The extension starts with its first year and not in the middle, so it shows all ten salaries
    // although 200 years are stored.
    EXPECT_EQ(extension_rows, 10);
}

TEST_F(PlayerPageTest, EveryTabBuildsForEveryKindOfPlayer)
{
    hitter->yearly_fielding_records.add(new BASIC_FIELDING_STATS());
    // The three players cover the main differences: a hitter and a pitcher under the manager's
    // control, and a player of another club. With 27 tabs each that is 81 pages. A tab number that
    // is not offered to a player still has to give a page with a frame.
    for (PLAYER* p : {hitter, reliever, stranger})
        for (int32_t tab : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                            15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27})
        {
            PLAYER_PAGE* page = open(p, tab);
            ASSERT_NE(page, nullptr) << tab;
            ASSERT_NE(page->frame, nullptr) << tab;
        }
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace player_page_test

namespace player_page_test
{
// The statistics table of a tab: the grid with that many columns.
WM_GRID* find_grid(PLAYER_PAGE* page, int16_t columns)
{
    // Returns the first match among the direct children of the frame's content, or null. Grids
    // inside another object are not found this way, and neither is one whose column count has
    // changed.
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* g = dynamic_cast<WM_GRID*>(o); g != nullptr && g->column_count == columns)
            return g;
    return nullptr;
}

std::string cell_text(WM_GRID* grid, int16_t column, int32_t row)
{
    auto* label = grid != nullptr ? dynamic_cast<WM_SCRIPT*>(grid->get_cell(column, row)) : nullptr;
    return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "<none>";
}

TEST_F(PlayerPageTest, RealLifeAndNeutralizedTabsListTheirOwnRecords)
{
    // Fills one of the three lists with a season of its own. The years 2005, 1995 and 1985 act as
    // marks: the year in the first row tells which list a tab has read.
    const auto line = [&](PTRARRAY* list, int16_t year)
    {
        auto* r = new BASIC_BATTING_STATS();
        r->year = year;
        r->team_id = team_a->team_id;
        r->league_id = 1;
        r->level_id = 1;
        r->split_id = 1;
        r->g = 10;
        list->add(r);
    };
    line(&hitter->yearly_batting_records, 2005);
    line(&hitter->real_batting_records, 1995);
    line(&hitter->neutral_batting_records, 1985);
    for (const auto& [tab, year] : {std::pair<int32_t, const char*>{PLAYER_TAB_BATTING, "2005 Season"},
                                    {PLAYER_TAB_REAL_BATTING, "1995 Season"},
                                    {PLAYER_TAB_NEUTRAL_BATTING, "1985 Season"}})
    {
        PLAYER_PAGE* page = open(hitter, tab);
        ASSERT_NE(page, nullptr);
        WM_GRID* grid = find_grid(page, 19);
        EXPECT_EQ(cell_text(grid, 0, 1), year) << tab;
        EXPECT_EQ(cell_text(grid, 0, 2), " ") << tab; // the blank line follows the only season
    }
}

TEST_F(PlayerPageTest, RatingsShowOnEveryScale)
{
    hitter->shown_fielding_ratings.infield_range = 150;
    // Walks through all seven scales with one rating of 150. Scale 0 hides the number behind "-",
    // and the others must give a number above 0. The text must also agree with the general scale
    // function, so this page cannot drift away from the rest of the program.
    for (int32_t scale = 0; scale <= 6; ++scale)
    {
        db->world->other_ratings_scale = static_cast<uint8_t>(scale);
        const LABEL_VALUE row = build_defensive_rating_rows(*hitter)[0];
        EXPECT_EQ(row.label, "Infield Range");
        EXPECT_EQ(row.value, get_rating_scale_string(150, scale, nullptr)) << scale;
        if (scale == 0)
            EXPECT_EQ(row.value, "-");
        else
            EXPECT_GT(std::stoi(row.value), 0) << scale;
    }
    // A pitcher's pitches in the pages' order: the knuckleball right after the fastball.
    reliever->shown_pitching_misc.curveball = 50;
    // The three ratings differ only to make the pitches exist. The order of the rows comes from
    // the kind of pitch: fastball, knuckleball, curveball. The five rows before them are fixed, so
    // three pitches make 5 + 3 = 8 rows and the second pitch is at index 6.
    reliever->shown_pitching_misc.knuckleball = 60;
    reliever->shown_pitching_misc.fastball = 70;
    const std::vector<LABEL_VALUE> other = build_other_pitching_rows(*reliever);
    ASSERT_EQ(other.size(), 8u);
    EXPECT_EQ(other[5].label, "Pitch #1");
    EXPECT_EQ(other[6].value, get_pitch_type_string(9, true).c_str());
    EXPECT_EQ(other[7].label, "Pitch #3");
}

// The profile panel of the frame whose title is the text given.
VORN_PROFILE_PANEL_GRID* find_panel(PLAYER_PAGE* page, const char* title)
{
    // The title of a panel is the cell at column 0, row 0 of its inner grid. A panel whose title
    // cell is no label, or has no text, is skipped, and null is returned when no title matches
    // exactly.
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* panel = dynamic_cast<VORN_PROFILE_PANEL_GRID*>(o))
            if (auto* head = dynamic_cast<WM_SCRIPT*>(panel->grid->get_cell(0, 0));
                head != nullptr && head->text.value.text != nullptr &&
                std::string(head->text.value.text) == title)
                return panel;
    return nullptr;
}

// Gives an empty text for a blank row and for a null object alike. Where the difference matters, a
// test has to check the pointer as well, as is done with the last label of each rating box.
std::string row_text(const WM_SCREEN_OBJECT* object)
{
    const auto* script = dynamic_cast<const WM_SCRIPT*>(object);
    return script != nullptr && script->text.value.text != nullptr ? script->text.value.text : "";
}

TEST_F(PlayerPageTest, TheRatingBoxesAreProfilePanelsWithGradedValuesAndBlankRowsToTheEnd)
{
    hitter->shown_fielding_ratings.infield_range = 200;
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_RATINGS);
    ASSERT_NE(page, nullptr);
    ASSERT_GT(page->panel_rows, 12);
    const std::vector<LABEL_VALUE> defence = build_defensive_rating_rows(*hitter);
    struct CASE
    {
        const char* title;
        const char* blank;
    };
    // The boxes fill their unused rows differently: the one for positions with a space, the other
    // three with an empty text. All four have the page's number of rows, so that they end on one
    // line.
    for (const CASE& c : {CASE{"Defensive Ratings", ""}, CASE{"Position Ratings", " "},
                          CASE{"Other Offensive", ""}, CASE{"Other Pitching", ""}})
    {
        VORN_PROFILE_PANEL_GRID* panel = find_panel(page, c.title);
        ASSERT_NE(panel, nullptr) << c.title;
        EXPECT_EQ(panel->rows, page->panel_rows) << c.title;
        // The last row is filled too, with the box's blank.
        EXPECT_EQ(row_text(panel->get_row_object(static_cast<int16_t>(panel->rows - 1))), c.blank) << c.title;
        ASSERT_NE(panel->get_row_label(static_cast<int16_t>(panel->rows - 1)), nullptr) << c.title;
    }
    VORN_PROFILE_PANEL_GRID* panel = find_panel(page, "Defensive Ratings");
    ASSERT_NE(panel, nullptr);
    // Row 0 is the title, so the first rating is in row 1, and it must carry the same value as the
    // builder's row 0. In the box for positions row 2 is the catcher.
    EXPECT_EQ(row_text(panel->get_row_label(1)), "Infield Range");
    EXPECT_EQ(row_text(panel->get_row_object(1)), defence[0].value);
    EXPECT_STREQ(row_text(find_panel(page, "Position Ratings")->get_row_label(2)).c_str(), "Catcher");
}

TEST_F(PlayerPageTest, TheStarDisplayDrawsGoldAbilityAndSilverPotentialUnlessTheScoutingHidesThem)
{
    // Display 0 draws stars and not numbers. The two values are read from the player before the
    // page is opened and compared with what the star panels hold.
    db->world->overall_rating_display = 0;
    db->world->complete_scouting_system = 0;
    const double ability = hitter->get_ability_stars(1), potential = hitter->get_potential_stars(1);
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    // Stars sit in column 1 of a grid on the page. Every grid and row is searched, so the count of
    // two also proves that no further stars are drawn. Ability is found first and potential
    // second.
    const auto star_cells = [&](PLAYER_PAGE* shown)
    {
        std::vector<STAR_PANEL*> found;
        for (WM_SCREEN_OBJECT* o : shown->frame->get_content()->children)
            if (auto* grid = dynamic_cast<WM_GRID*>(o))
                for (int32_t r = 0; r < grid->row_count; ++r)
                    if (auto* star = dynamic_cast<STAR_PANEL*>(grid->get_cell(1, r)))
                        found.push_back(star);
        return found;
    };
    std::vector<STAR_PANEL*> stars = star_cells(page);
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_DOUBLE_EQ(stars[0]->get_stars(), ability);
    EXPECT_TRUE(stars[0]->gold);
    EXPECT_DOUBLE_EQ(stars[1]->get_stars(), potential);
    EXPECT_FALSE(stars[1]->gold);
    // The grid gave them the size of their cells.
    EXPECT_GT(stars[0]->width, 0);
    EXPECT_GT(stars[0]->height, 0);
    // The league-wide view of a club without a scouting director is the club's view:
    // its stars show.
    db->world->complete_scouting_system = 1;
    PLAYER_PAGE::shown_scout_id = -1;
    std::vector<LABEL_VALUE> rows = build_other_rating_rows(*hitter);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_NE(rows[0].value, "-");
    EXPECT_GE(rows[0].stars, 0.0);
    // The user who has a director and looks at the league-wide view instead: a dash
    // where his director's grade would be, no stars.
    team_a->head_scout = scout->id;
    // The row is still marked as a star row, but its stars are negative, which means that none are
    // drawn and the "-" is shown. A grade of 0.0 stays a valid grade, which is why the case above
    // accepts it.
    rows = build_other_rating_rows(*hitter);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].value, "-");
    EXPECT_TRUE(rows[0].star_row);
    EXPECT_LT(rows[0].stars, 0.0);
    team_a->head_scout = 0;
}

TEST_F(PlayerPageTest, TabClicksAndTheBrowseButtonsRebuildThePage)
{
    PLAYER_LIST_PANEL::listed_players.add(hitter);
    PLAYER_LIST_PANEL::listed_players.add(teammate);
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    // The frame's "Ratings" tab, as a click reports it.
    WM_BUTTON* ratings = nullptr;
    // Each tab button keeps the id of its tab in user_data_2. Searching by id does not depend on
    // the order or the caption of the tabs.
    for (int32_t i = 0; i < page->frame->tab_buttons.count; ++i)
    {
        auto* b = static_cast<WM_BUTTON*>(page->frame->tab_buttons.items[i]);
        if (b->user_data_2 == PLAYER_TAB_RATINGS)
            ratings = b;
    }
    ASSERT_NE(ratings, nullptr);
    // The callback gets the button and its two stored numbers, as a click would pass them. The
    // answer asks for the areas to be shown and not for the same page to be rebuilt, so the page
    // is fetched anew by show().
    EXPECT_EQ(ratings->callback(ratings, ratings->user_data_1, ratings->user_data_2), WM_RESULT_SHOW_AREAS);
    page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->frame->selected_id, PLAYER_TAB_RATINGS);
    EXPECT_EQ(page->user_id, hitter->id);
    // Two players: both buttons name the other one; next shows him.
    WM_BUTTON* next = nullptr;
    int32_t naming_other = 0;
    for (int32_t i = 0; i < page->frame->title_objects.count; ++i)
        if (auto* b =
                dynamic_cast<WM_BUTTON*>(static_cast<WM_SCREEN_OBJECT*>(page->frame->title_objects.items[i])))
        {
            if (b->user_data_1 == PLAYER_COMMAND_NEXT && next == nullptr)
                next = b;
            // With two players the one before and the one after are the same teammate. Two
            // captions with his name therefore mean that both buttons are there and named.
            if (std::string(b->caption.c_str()) == teammate->get_short_name(true).c_str())
                ++naming_other;
        }
    EXPECT_EQ(naming_other, 2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->callback(next, next->user_data_1, next->user_data_2), WM_RESULT_RECREATE_PAGE);
    // The manager builds the area again for that answer.
    manager->request_rebuild(AREA_CONTENT);
    // Called directly, the callback merely returns its answer and nobody acts on it. The request
    // and the frame do what the manager does with that answer, after which the page shows the
    // other player.
    frame();
    manager->set_current_area(AREA_CONTENT);
    page = dynamic_cast<PLAYER_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->user_id, teammate->id);
    EXPECT_EQ(page->get_main_title(), "C Al Mate (#12)");
}

TEST_F(PlayerPageTest, ARefusedCommandLeavesTheStoredRecordsAsTheyWere)
{
    player_page_debug_commands = false;
    PLAYER_PAGE* page = open(stranger, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    // Writes the player and his club to bytes in the form used for storing. Comparing the bytes
    // before and after catches a change in any stored field, where a list of single checks would
    // cover a few.
    const auto stored = [&]()
    {
        MESSAGE bytes;
        EXPECT_TRUE(stranger->put_to_data_device(&bytes));
        EXPECT_TRUE(team_b->put_to_data_device(&bytes));
        return std::vector<uint8_t>(bytes.get_data(), bytes.get_data() + bytes.get_size());
    };
    const std::vector<uint8_t> before = stored();
    for (int32_t command : {219, 223, 244, 224, 232, 234, 243, 4000000 + scout->id, 3000000 + outsider->id})
        page->handle_page(nullptr, command, 3);
    // The answer Yes to a question that was not asked. Sending team B's scout was refused just
    // before, so no scout is waiting, and the command has nobody to send.
    page->handle_page(nullptr, PLAYER_COMMAND_SEND_SCOUT_OK, 0);
    EXPECT_EQ(stored(), before);
}
} // namespace player_page_test

namespace player_page_test
{
TEST_F(PlayerPageTest, AnotherGameStartsFromTheDefaultSelectionsAndAGoneTeamReadsAsAll)
{
    open(hitter, PLAYER_TAB_BATTING);
    // The values differ from the defaults of 0, 0 and 1, so the checks can tell a kept selection
    // from a fresh one.
    PLAYER_PAGE::player_stats_view = 1;
    PLAYER_PAGE::player_stats_level = 3;
    PLAYER_PAGE::player_stats_split = 21;
    PLAYER_PAGE::shown_scout_id = scout->id;
    // The same game keeps them.
    open(hitter, PLAYER_TAB_BATTING);
    EXPECT_EQ(PLAYER_PAGE::player_stats_split, 21);
    EXPECT_EQ(PLAYER_PAGE::player_stats_level, 3);
    // An opponent that no longer exists reads as all teams.
    PLAYER_PAGE::player_stats_opponent = 987654;
    // The stored id stays in the static selection until a page is built. Opening one looks the
    // team up, does not find it and sets 0.
    open(hitter, PLAYER_TAB_BATTING);
    EXPECT_EQ(PLAYER_PAGE::player_stats_opponent, 0);
    // Another game: the defaults, regular season first.
    DATABASE* first = db;
    // Replacing the global database is what makes this another game. Building a page is enough to
    // bring back the defaults. The new world has no players, so the page is given id 0.
    db = new DATABASE("other.lg");
    db->world = new WORLD();
    new PLAYER_PAGE(0, PLAYER_TAB_PROFILE); // the content area owns it
    EXPECT_EQ(PLAYER_PAGE::player_stats_view, 0);
    EXPECT_EQ(PLAYER_PAGE::player_stats_level, 0);
    EXPECT_EQ(PLAYER_PAGE::player_stats_split, 1);
    EXPECT_EQ(PLAYER_PAGE::shown_scout_id, 0);
    // The second database is deleted here and the first put back, because TearDown deletes
    // whatever db points to and still expects the fixture's own.
    delete db;
    db = first;
}
} // namespace player_page_test

namespace player_page_test
{
// An open game whose box score folder is a temporary one.
class BOX_SCORE_GAME : public OPEN_GAME_HOOKS
{
  public:
    // Filled in by the test. The hooks hand out a pointer to it for box scores and null for any
    // other folder, so the object has to live as long as it is installed.
    FOLDER folder;
    bool is_game_open() const override { return true; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER which) const override
    {
        return which == OPEN_GAME_FOLDER_HTML_BOX_SCORES ? &folder : nullptr;
    }
    void load_almanac_list() override {}
};

TEST_F(PlayerPageTest, TheBoxScoreLinkCarriesTheGameIdInItsValue)
{
    BOX_SCORE_GAME game;
    game.folder = database_test_paths::folder_at_path(kwel_test::make_temp_folder("box_scores"));
    // Installing returns the hooks that were in force. They are put back at the end, since this
    // game is a local object and the global pointer would otherwise outlast it.
    OPEN_GAME_HOOKS* before = install_open_game_hooks(&game);
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    // Game ids from 200,000 on would have run into the scouting commands.
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_COMMAND_BOX_SCORE, 234567), WM_RESULT_SHOW_AREAS);
    // The command replaces the player page with a browser page, so show(), which casts to
    // PLAYER_PAGE, would give null here.
    manager->set_current_area(AREA_CONTENT);
    manager->show_area(AREA_CONTENT);
    auto* browser = dynamic_cast<BROWSER_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(browser, nullptr);
    EXPECT_STREQ(browser->html_filename.c_str(), "game_box_234567.html");
    install_open_game_hooks(before);
}
} // namespace player_page_test

namespace player_page_test
{
// 200 rows, of which a small part fits in the grid. The first rows have labels at once and row 150
// has none, which keeps long career tables from making thousands of objects. Code that asks such a
// grid for a cell must expect null outside the visible part.
TEST_F(PlayerPageTest, AStatisticsGridMakesItsLabelsAsItsRowsComeIntoView)
{
    STAT_LINES lines;
    for (int i = 0; i < 200; ++i)
        lines.push_back({{{std::to_string(i), "GRID_ENTRY_SMALL"}, {"x", "GRID_ENTRY_SMALL_RIGHT"}}, {}});
    const int16_t widths[] = {1, 1};
    auto grid =
        std::make_unique<PLAYER_STAT_GRID>(0, 0, 199, 99, 2, widths, 10, get_gui_skin().get_style_set("GRID"),
                                           get_gui_skin().get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->set_lines(lines);
    EXPECT_EQ(grid->row_count, 200);
    EXPECT_EQ(cell_text(grid.get(), 0, 0), "0");
    EXPECT_EQ(cell_text(grid.get(), 0, 5), "5");
    EXPECT_EQ(grid->get_cell(0, 150), nullptr);
    // Three steps in this order: move the view to the row, bring the visible range up to date, and
    // then make the labels for that range. Filling before the update would work on the old range.
    grid->show_row(150);
    grid->update_visible_rows();
    grid->fill_visible_rows();
    EXPECT_EQ(cell_text(grid.get(), 0, 150), "150");
    EXPECT_EQ(cell_text(grid.get(), 1, 150), "x");
}
} // namespace player_page_test

namespace player_page_test
{
// Kept outside the test because the help function below is a lambda without captures and cannot
// reach a local. TearDown does not clear it, so the test does that itself at its start.
std::vector<std::vector<int32_t>> helps;

TEST_F(PlayerPageTest, F1OpensThePageHelpOfTheTabUnlessADialogIsOpen)
{
    helps.clear();
    page_base_services().open_help = [](int32_t id, int32_t sub_1, int32_t sub_2) {
        helps.push_back({id, sub_1, sub_2});
    };
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_RATINGS);
    ASSERT_NE(page, nullptr);
    auto* dialog = new WM_SCRIPT(0, 0, 50, 20, get_gui_skin().get_style_set("GRID_ENTRY"), "dialog");
    manager->get_area_container(AREA_CONTENT)->add_top_level_object(dialog, false);
    // The same key is set twice, once with the dialog open and once after it is gone. The dialog
    // is then the one difference between silence and the help request.
    set_last_key(67);
    page->monitor();
    EXPECT_TRUE(helps.empty());
    manager->get_area_container(AREA_CONTENT)->remove_top_level_object(dialog, true, false);
    set_last_key(67);
    EXPECT_EQ(page->monitor(), 0);
    // The request names the page, number 4, and the tab, so the help can open at the part that
    // belongs to the tab shown. The third number is not used and stays 0.
    EXPECT_EQ(helps, (std::vector<std::vector<int32_t>>{{4, PLAYER_TAB_RATINGS, 0}}));
}
} // namespace player_page_test

namespace player_page_test
{
// The list of recent pages compares links, and a link is written with the same tab whatever tab is
// open. Four tabs of one player therefore leave one entry, and another player adds a second.
TEST_F(PlayerPageTest, EveryTabOfOnePlayerIsOneRecentPage)
{
    // The lists are global and may hold entries from earlier tests, so the counts below would be
    // off without this. They are emptied again at the end.
    reset_page_link_lists();
    for (int32_t tab : {PLAYER_TAB_PROFILE, PLAYER_TAB_RATINGS, PLAYER_TAB_BATTING, PLAYER_TAB_CONTRACT})
        ASSERT_NE(open(hitter, tab), nullptr);
    ASSERT_EQ(page_link_lists.recent.size(), 1u);
    EXPECT_EQ(page_link_lists.recent[0].page_id, 4);
    open(teammate, PLAYER_TAB_RATINGS);
    EXPECT_EQ(page_link_lists.recent.size(), 2u);
    // A player without a team: his title carries no logos and the page still builds.
    hitter->team_id = 0;
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->get_main_title(), "RF Al Hitter (#7)");
    EXPECT_EQ(page->holder_menu, nullptr); // nobody's team: no uniform or position menu
    reset_page_link_lists();
}
} // namespace player_page_test

namespace player_page_test
{
TEST_F(PlayerPageTest, TheHeaderLinksTheTeamAndTheNation)
{
    // add_league sets no abbreviation, and the team row prints it, so both are filled in here.
    // League 2 is at level 3, which adds ", AA" to the text, while the top league adds nothing.
    db->get_league(1)->abbr = "NAL";
    db->get_league(2)->abbr = "SAL";
    std::vector<LABEL_VALUE> rows = build_personal_detail_rows(*hitter, "Unknown");
    ASSERT_GE(rows.size(), 16u);
    EXPECT_EQ(rows[9].label, "Nationality");
    // A row with a command becomes a button that goes to another page: -1012 for the nation and
    // -1004 for the team. The id of the target stands in value_id, and the button takes it over as
    // user_data_2 below.
    EXPECT_EQ(rows[9].command, -1012);
    EXPECT_EQ(rows[13].label, "Team");
    EXPECT_EQ(rows[13].value, "Alpha Nick (NAL)");
    // A minor league team adds its level.
    stranger->league_id = 2;
    EXPECT_EQ(build_personal_detail_rows(*stranger, "Unknown")[13].value, "Beta Nick (SAL, AA)");
    EXPECT_EQ(rows[13].command, -1004);
    EXPECT_EQ(rows[13].value_id, team_a->team_id);
    EXPECT_EQ(rows[12].value, "Right Field");
    // On the page the team is a button of the navigation.
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    WM_BUTTON* link = nullptr;
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* panel = dynamic_cast<VORN_PROFILE_PANEL_GRID*>(o))
            for (int16_t r = 1; r < panel->rows; ++r)
                if (auto* b = dynamic_cast<WM_BUTTON*>(panel->get_row_object(r));
                    b != nullptr && b->user_data_1 == -1004)
                    link = b;
    ASSERT_NE(link, nullptr);
    EXPECT_NE(link->callback, nullptr);
    EXPECT_EQ(link->user_data_2, team_a->team_id);
    // Without a team there is nothing to go to. The command is 0, so the row stays plain text and
    // cannot send the id of a team that does not exist.
    hitter->team_id = 0;
    rows = build_personal_detail_rows(*hitter, "Unknown");
    EXPECT_EQ(rows[13].value, "No Team");
    EXPECT_EQ(rows[13].command, 0);
}
} // namespace player_page_test

namespace player_page_test
{
TEST_F(PlayerPageTest, HeightAndWeightAreShownInTheUnitsTheSettingsChoose)
{
    struct CASE
    {
        int32_t height_unit, weight_unit;
        const char* height;
        const char* weight;
    };
    const CASE cases[] = {
        {HEIGHT_UNIT_FEET, WEIGHT_UNIT_POUNDS, "6' 2\"", "200 lbs"},
        {HEIGHT_UNIT_CENTIMETRES, WEIGHT_UNIT_KILOGRAMS, "188 cm", "90 kg"},
        {HEIGHT_UNIT_METRES, WEIGHT_UNIT_STONES, "1.88 m", "14 st 4 lbs"},
    };
    // The units are global settings of the program and not part of the fixture, so they are kept
    // here and put back after the loop.
    const int32_t height_before = height_unit, weight_before = weight_unit;
    // Height is stored in centimetres and weight in pounds. 188 / 2.54 is about 74 inches, which
    // is 6 feet 2. 200 pounds are about 90.7 kg and read as 90, so the fraction is cut off and not
    // rounded. In stones, 14 * 14 = 196 leaves 4 pounds.
    hitter->height = 188;
    hitter->weight = 200;
    for (const CASE& c : cases)
    {
        height_unit = c.height_unit;
        weight_unit = c.weight_unit;
        const std::vector<LABEL_VALUE> rows = build_personal_detail_rows(*hitter, "Unknown");
        ASSERT_GE(rows.size(), 6u);
        EXPECT_EQ(rows[4].label, "Height");
        EXPECT_EQ(rows[4].value, c.height);
        EXPECT_EQ(rows[5].label, "Weight");
        EXPECT_EQ(rows[5].value, c.weight);
    }
    height_unit = height_before;
    weight_unit = weight_before;
}
} // namespace player_page_test


namespace player_page_test
{
// The game log, streak and against-pitchers tabs put their lines beside the header:
// the game log's result button sends the box score to this page, its opponent the
// team command to the navigation, and the streak table changes its columns per line.
TEST_F(PlayerPageTest, TheLogStreakAndAgainstPitchersTabsFillTheirGrids)
{
    auto* game = new SCHEDULED_GAME();
    game->home_team = team_b->team_id;
    game->away_team = team_a->team_id;
    game->runs0 = 4;
    game->runs1 = 2;
    game->day = 3;
    game->month = 5;
    game->year = 2007;
    db->world->add_scheduled_game(game);
    auto* line = new BASIC_BATTING_STATS();
    // The line points to its game by this id, which the game received when it was added to the
    // world just before. The date and opponent in the log come from the game: the line's club is
    // the visitor, so the opponent is the home team.
    line->game_id = game->game_id;
    line->team_id = team_a->team_id;
    line->level_id = 1;
    line->ab = 3;
    line->h = 1;
    hitter->game_batting_lines.add(line);
    auto* streak = new PLAYER_STREAK();
    streak->league_id = 1;
    streak->length = 9;
    hitter->streaks.add(streak);
    auto* record = new INDIVIDUAL_BATTING_STATS();
    // The record is tied to the pitcher by his id alone. The table turns it into a button with his
    // name, and one hit in three at-bats gives ".333".
    record->opponent_id = stranger->id;
    record->ab = 3;
    record->h = 1;
    hitter->batter_vs_pitcher_records.add(record);

    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_BATTING_GAME_LOG);
    ASSERT_NE(page, nullptr);
    WM_GRID* log = find_grid(page, 17);
    ASSERT_NE(log, nullptr);
    EXPECT_GT(log->x, page->frame->get_content()->x); // right of the header
    EXPECT_EQ(cell_text(log, 0, 1), "5/3/2007");
    EXPECT_EQ(cell_text(log, 13, 1), ".333");
    auto* result = dynamic_cast<WM_BUTTON*>(log->get_cell(2, 1));
    ASSERT_NE(result, nullptr);
    // The two buttons of one row go different ways. The result calls the page's own handler, since
    // the page knows the box score command. The opponent calls the global one, which takes the
    // team command and leaves the page.
    EXPECT_EQ(result->callback, &page_handle_callback);
    EXPECT_EQ(result->user_data_1, PLAYER_COMMAND_BOX_SCORE);
    EXPECT_EQ(result->user_data_2, game->game_id);
    auto* opponent = dynamic_cast<WM_BUTTON*>(log->get_cell(1, 1));
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->callback, &APP_FRAMEWORK::global_handle_callback);
    EXPECT_EQ(opponent->user_data_1, -1004);
    EXPECT_EQ(opponent->user_data_2, team_b->team_id);

    page = open(hitter, PLAYER_TAB_HITTING_STREAKS);
    ASSERT_NE(page, nullptr);
    WM_GRID* streaks = nullptr;
    // This table cannot be found by its width, since its columns change from line to line. The
    // search takes a grid that has rows.
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* g = dynamic_cast<WM_GRID*>(o); g != nullptr && g->row_count > 0)
            streaks = g;
    ASSERT_NE(streaks, nullptr);
    EXPECT_EQ(cell_text(streaks, 0, 0), "ACTIVE STREAKS");
    EXPECT_EQ(cell_text(streaks, 1, 2), "9 Games");
    WM_SCREEN_OBJECT* centre = page->frame->get_content();
    EXPECT_LE(streaks->y + streaks->height, centre->y + centre->height / 2); // the upper half

    page = open(hitter, PLAYER_TAB_BATTING_VS_PITCHERS);
    ASSERT_NE(page, nullptr);
    WM_GRID* against = find_grid(page, 6);
    ASSERT_NE(against, nullptr);
    auto* name = dynamic_cast<WM_BUTTON*>(against->get_cell(0, 1));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->user_data_1, -1005);
    EXPECT_EQ(name->user_data_2, stranger->id);
    EXPECT_EQ(cell_text(against, 5, 1), ".333");
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace player_page_test

namespace player_page_test
{
// The nation's flag stands beside the nationality and the mood icon beside the morale,
// each at its own size left of the text.
TEST_F(PlayerPageTest, TheHeaderShowsTheFlagAndTheMoodIcon)
{
    auto* nation = new NATION();
    nation->nation_id = 5;
    // An unusual size, 20 by 12, so that the check on the button further down shows the flag at
    // its own size and not stretched to the row.
    nation->flag.set_size(20, 12);
    nation->flag.fill_rect(0, 0, 19, 11, make_colour(255, 200, 10, 10), false);
    db->world->nations.add(nation);
    hitter->nation_id = 5;
    // With the morale system on there are 17 rows, and the morale is the last one at index 16. The
    // icon depends on the player's present morale, so the expected one is worked out from the same
    // value.
    db->world->morale_system = 1;
    const std::vector<LABEL_VALUE> rows = build_personal_detail_rows(*hitter, "Unknown");
    ASSERT_EQ(rows.size(), 17u);
    // Compares addresses and not pictures: the row points at the image inside the nation. The
    // nation must therefore outlive the rows.
    EXPECT_EQ(rows[9].image, &nation->flag);
    const MOOD_TEXT mood = get_mood_text(hitter->calculate_morale());
    EXPECT_EQ(rows[16].image, get_gui_skin().get_image(mood.icon));

    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    WM_BUTTON* nationality = nullptr;
    WM_SCRIPT* morale = nullptr;
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* panel = dynamic_cast<VORN_PROFILE_PANEL_GRID*>(o))
            for (int16_t r = 1; r < panel->rows; ++r)
            {
                WM_SCREEN_OBJECT* value = panel->get_row_object(r);
                if (auto* b = dynamic_cast<WM_BUTTON*>(value); b != nullptr && b->user_data_1 == -1012)
                    nationality = b;
                const WM_SCRIPT* label = panel->get_row_label(r);
                if (label != nullptr && label->text.value.text != nullptr &&
                    std::string(label->text.value.text) == "Morale")
                    morale = dynamic_cast<WM_SCRIPT*>(value);
            }
    ASSERT_NE(nationality, nullptr);
    EXPECT_EQ(nationality->icon.get_width(), 20);
    EXPECT_EQ(nationality->icon.get_height(), 12);
    EXPECT_NE(nationality->button_flags & WM_BUTTON_ICON_LEFT, 0u);
    ASSERT_NE(morale, nullptr);
    // The test skin may come without pictures; the program test reads the real one.
    if (const IMAGE* icon = get_gui_skin().get_image(mood.icon); icon != nullptr && icon->get_width() > 0)
    {
        EXPECT_EQ(morale->icon().get_width(), icon->get_width());
        EXPECT_NE(morale->label_flags & WM_LABEL_ICON_LEFT, 0u);
    }
}
} // namespace player_page_test

namespace player_page_test
{
// Gives a player an award with a fixed date, 30 September 2006, and position 6, which reads
// "Shortstop" in the award that names a position. With equal dates the awards are expected in the
// order of adding.
PLAYER_AWARD* add_award(PLAYER* player, uint8_t kind, int32_t league, uint8_t sub_league)
{
    auto* award = new PLAYER_AWARD();
    award->award_id = kind;
    award->league_id = league;
    award->sub_league_id = sub_league;
    award->season = 2006;
    award->year = 2006;
    award->month = 9;
    award->day = 30;
    award->position = 6;
    player->awards.add(award);
    return award;
}

TEST_F(PlayerPageTest, AwardsListTheirLeagueAndTextAndTotalsCountTheKindsFromTwoAwardsOn)
{
    LEAGUE* league = db->get_league(1);
    league->name = "National Association";
    league->abbr = "NA";
    league->pitcher_award_name = "Young Arm";
    league->defense_award_name = "Gold Glove";
    league->custom_award_name = "Hustle Award";
    auto* east = new SUB_LEAGUE();
    east->name = "East";
    // Place 0 has a name and place 1 has none, while place 5, used below, does not exist. In the
    // last two cases the text falls back to the league's full name in place of "NA East".
    league->sub_leagues.add(east);
    league->sub_leagues.add(new SUB_LEAGUE()); // without a name

    add_award(hitter, 9, 1, 0);
    STAT_LINES lines = build_award_lines(hitter->awards);
    // The heading and one award. The block of totals starts with the second award, so a single one
    // is not counted.
    ASSERT_EQ(lines.size(), 2u); // one award: no totals
    EXPECT_EQ(texts(lines[1]), (std::vector<std::string>{"9/30/2006", "NA East All-Star Selection"}));

    add_award(hitter, 9, 1, 1); // a sub-league without a name
    add_award(hitter, 4, 1, 5); // past the league's sub-leagues
    add_award(hitter, 7, 1, 0);
    add_award(hitter, 10, 1, 0); // listed, never counted
    add_award(hitter, 8, 1, 0);  // the league text alone
    lines = build_award_lines(hitter->awards);
    std::vector<std::vector<std::string>> rows;
    for (const STAT_LINE& l : lines)
        rows.push_back(texts(l));
    // The totals count by kind: one pitcher's award, one fielder's award and two selections, since
    // kind 9 was given twice. Kinds 10 and 8 are in the list of awards but have no line among the
    // totals.
    const std::vector<std::vector<std::string>> expected = {
        {"Awards"},
        {"9/30/2006", "NA East All-Star Selection"},
        {"9/30/2006", "National Association All-Star Selection"},
        {"9/30/2006", "National Association 2006 Young Arm"},
        {"9/30/2006", "NA East 2006 Gold Glove at Shortstop"},
        {"9/30/2006", "NA East 2006 Hustle Award"},
        {"9/30/2006", "NA East"},
        {"Totals"},
        {"1 time", "Pitcher of the Year"},
        {"1 time", "Best Fielder"},
        {"2 times", "All-Star Selection"},
    };
    EXPECT_EQ(rows, expected);
    // The live game screen's form names the sub-league alone; the rest is the same.
    const STAT_LINES live = build_award_lines(hitter->awards, false);
    ASSERT_EQ(live.size(), expected.size());
    for (size_t i = 0; i < live.size(); ++i)
    {
        std::vector<std::string> row = expected[i];
        // Cuts the three characters "NA " from the front of the expected text. The rows that fell
        // back to the league's full name do not begin with "NA East" and stay as they are.
        if (row.size() == 2 && row[1].rfind("NA East", 0) == 0)
            row[1] = row[1].substr(3);
        EXPECT_EQ(texts(live[i]), row) << i;
    }
}

// The history editor writes every change through to the file; a file longer than the
// box takes opens read-only, and a change sent to it writes nothing.
TEST_F(PlayerPageTest, TheHistoryEditorWritesEachChangeAndALongFileOpensReadOnly)
{
    FAKE_OPEN_GAME game;
    const std::string path =
        game.path("news/txt/players/player_" + std::to_string(hitter->id) + "_history.txt");
    {
        // The braces close the stream before the page is opened, so the text is in the file when
        // the page reads it. Binary mode keeps the line ends as written, which the comparisons of
        // text and size depend on.
        std::ofstream out(path, std::ios::binary);
        out << "20070307\tSigned by Alpha\n";
    }
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_HISTORY);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_COMMAND_TOGGLE_HISTORY_EDIT, 0), WM_RESULT_RECREATE_PAGE);
    // The manager builds the area again for that answer.
    manager->request_rebuild(AREA_CONTENT);
    frame();
    manager->set_current_area(AREA_CONTENT);
    page = dynamic_cast<PLAYER_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->history_edit_mode);
    // The text box lies deeper than the direct children, so the tree is walked with a list of
    // objects still to visit. The first box found is returned, or null if there is none.
    const auto find_box = [&]() -> TEXT_BOX_BASE*
    {
        std::vector<WM_SCREEN_OBJECT*> todo(page->frame->get_content()->children.begin(),
                                            page->frame->get_content()->children.end());
        while (!todo.empty())
        {
            WM_SCREEN_OBJECT* o = todo.back();
            todo.pop_back();
            if (auto* box = dynamic_cast<TEXT_BOX_BASE*>(o))
                return box;
            todo.insert(todo.end(), o->children.begin(), o->children.end());
        }
        return nullptr;
    };
    TEXT_BOX_BASE* box = find_box();
    ASSERT_NE(box, nullptr);
    // The tab between date and text in the file appears as a space in the box. The file is later
    // written in the box's form, so the tab is gone after the first change.
    EXPECT_EQ(box->get_text(), "20070307 Signed by Alpha\n");
    box->set_text("20070307 Signed by Alpha\n20070310 Homered twice\n");
    // The new text is put in by code, so the test sends the command for a change itself. The text
    // is taken from the box passed as sender, and the file is written right away without a button
    // for saving.
    EXPECT_EQ(page->handle_page(box, PLAYER_COMMAND_HISTORY_TEXT, 0), WM_RESULT_NOTHING);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "20070307 Signed by Alpha\n20070310 Homered twice\n");

    std::string long_text;
    // Adds whole lines until the size has passed 32000 bytes, which is more than the box accepts
    // for editing. The text is shown complete all the same, as its size below proves.
    while (long_text.size() <= 32000)
        long_text += "20070307 One more line of a long career history.\n";
    {
        std::ofstream out(path, std::ios::binary);
        out << long_text;
    }
    // The editor reads the file again whenever the page is built.
    manager->request_rebuild(AREA_CONTENT);
    frame();
    manager->set_current_area(AREA_CONTENT);
    page = dynamic_cast<PLAYER_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->history_edit_mode);
    box = find_box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->get_text().size(), long_text.size());
    EXPECT_EQ(box->flags & TEXT_BOX_EDITABLE, 0);
    // Setting the text by code works even on a box that is not editable. The command then arrives
    // with "cut" in it, and the file must keep the long text, since writing would destroy the
    // player's history.
    box->set_text("cut");
    page->handle_page(box, PLAYER_COMMAND_HISTORY_TEXT, 0);
    std::ifstream again(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), long_text);
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace player_page_test

namespace player_page_test
{
// A stale statistics part kept by its cache flag survives a plain recalculation; the
// recalculate command works it out afresh, and clearing the adjustments drops it too.
TEST_F(PlayerPageTest, RecalculatingAndClearingTheAdjustmentsReplaceAStaleStatisticsPart)
{
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    // Puts in the mark 777 and sets both cache flags, as if an old result had been kept. It is
    // called before each step, because a command that works replaces the mark.
    const auto make_stale = [&]()
    {
        hitter->values.stats_value = 777;
        hitter->values.stats_value2 = 777;
        hitter->values.stats_mod = 60;
        hitter->stats_value_cached = 1;
        hitter->stats_value2_cached = 1;
    };
    make_stale();
    // Shows that the mark survives an ordinary recalculation. Without this the checks below would
    // prove nothing, since any recalculation might have removed it.
    hitter->calculate_values(nullptr, nullptr, false, false);
    ASSERT_EQ(hitter->values.stats_value, 777) << "the cache keeps the part across a recalculation";

    make_stale();
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_COMMAND_RECALCULATE, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_NE(hitter->values.stats_value, 777);

    make_stale();
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_COMMAND_CLEAR_VALUE_ADJUSTMENTS, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_NE(hitter->values.stats_value, 777);
    EXPECT_NE(hitter->values.stats_value2, 777);
    EXPECT_NE(hitter->values.stats_mod, 60);

    // Outside debug builds and commissioner mode both are refused.
    player_page_debug_commands = false;
    make_stale();
    // The answer of the command is not checked here, only its effect: the mark is still in place
    // after the refusal.
    page->handle_page(nullptr, PLAYER_COMMAND_CLEAR_VALUE_ADJUSTMENTS, 0);
    EXPECT_EQ(hitter->values.stats_value, 777);
}
} // namespace player_page_test

namespace player_page_test
{
// Reads the captions of the menus in the order of the content's children, so the tests check their
// order along with their wording.
std::vector<std::string> menu_captions(PLAYER_PAGE* page)
{
    std::vector<std::string> out;
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* menu = dynamic_cast<WM_MENU*>(o); menu != nullptr)
            out.push_back(menu->get_text());
    return out;
}

std::string title_line(PLAYER_PAGE* page)
{
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* label = dynamic_cast<WM_SCRIPT*>(o); label != nullptr && label->text.value.text != nullptr &&
                                                       std::string(label->text.value.text).rfind("Selected View", 0) == 0)
            return label->text.value.text;
    return "<none>";
}

// The page rebuilt from its link keeps the club and the double split, as back does.
PLAYER_PAGE* reopen_from_link(PLAYER_PAGE* page, int32_t tab)
{
    // Writes the page's link, rewinds it and builds a page from it. A link leads to the profile,
    // so the tab is set by hand before the page is shown. The caller still has to call show().
    PAGE_LINK link;
    page->write_to_page_link(&link);
    link.set_position(0, false);
    auto* again = new PLAYER_PAGE(link);
    again->tab_item_id = tab;
    return again;
}

TEST_F(PlayerPageTest, TheSplitsTabsShowTheirMenusTitleAndTableAndShareTheirSelections)
{
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_BATTING_VS_TEAM);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(menu_captions(page),
              (std::vector<std::string>{"View", "League Scope", "Batting vs. Team", "Double Splits"}));
    EXPECT_EQ(title_line(page), "Selected View : Batting at All Levels");
    WM_GRID* table = find_grid(page, 18);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(cell_text(table, 0, 0), "Split");
    EXPECT_GT(table->x, page->frame->get_content()->x); // right of the header

    // A club after a level, chosen through the menus' callback.
    WM_SCRIPT sender(true);
    // Level 3 comes first and the club after it, which puts the level back to all. 4025 is double
    // split 25, which reads "Home" in the titles further down.
    PLAYER_PAGE::handle_callback(&sender, 2003, 0);
    PLAYER_PAGE::handle_callback(&sender, 10000, team_b->team_id);
    PLAYER_PAGE::handle_callback(&sender, 4025, 0);
    // A page opened by id drops the club and the double split, back to 0 and 1. They are chosen
    // again after it, because the next page is made from a link and has to keep them.
    new PLAYER_PAGE(hitter->id, PLAYER_TAB_PROFILE); // another player's page starts afresh
    EXPECT_EQ(PLAYER_PAGE::player_stats_opponent, 0);
    EXPECT_EQ(PLAYER_PAGE::player_stats_double_split, 1);
    PLAYER_PAGE::handle_callback(&sender, 10000, team_b->team_id);
    PLAYER_PAGE::handle_callback(&sender, 4025, 0);
    reopen_from_link(page, PLAYER_TAB_PITCHING_VS_TEAM);
    page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(title_line(page), "Selected View : Pitching against Beta - Double Split: Home");
    EXPECT_EQ(menu_captions(page)[2], "Pitching vs. Team");
    EXPECT_NE(find_grid(page, 17), nullptr);

    // Expanded pitching 2 falls back to the basic view in a batting tab, and stays there.
    PLAYER_PAGE::handle_callback(&sender, 1003, 0);
    reopen_from_link(page, PLAYER_TAB_PITCHING_VS_TEAM);
    page = show();
    EXPECT_NE(find_grid(page, 16), nullptr);
    reopen_from_link(page, PLAYER_TAB_OPPONENTS_VS_TEAM);
    page = show();
    // View 3 exists for pitching alone. Opening a batting table changes the static selection
    // itself to 0, so the basic view also stays for the tabs opened after it.
    EXPECT_EQ(PLAYER_PAGE::player_stats_view, 0);
    EXPECT_NE(find_grid(page, 18), nullptr);
    EXPECT_EQ(title_line(page), "Selected View : Batting against Beta - Double Split: Home");
    PLAYER_PAGE::handle_callback(&sender, 1001, 0);
    reopen_from_link(page, PLAYER_TAB_OPPONENTS_VS_TEAM);
    page = show();
    EXPECT_NE(find_grid(page, 15), nullptr); // no VORP against him
    // Choosing a level drops the club but keeps the expanded view and the double split. The table
    // then has 16 columns, one more than the 15 against a club, and that one is VORP.
    PLAYER_PAGE::handle_callback(&sender, 2001, 0);
    reopen_from_link(page, PLAYER_TAB_BATTING_VS_TEAM);
    page = show();
    EXPECT_EQ(title_line(page), "Selected View : Batting at ML Levels - Double Split: Home");
    EXPECT_NE(find_grid(page, 16), nullptr);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(PlayerPageTest, TheScoutingTabShowsTheGridAndTheReportBox)
{
    // With the scouting system off the report comes from the VSA and not from a scout of the club,
    // which is the name looked for in the title below.
    db->world->complete_scouting_system = 0;
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_SCOUTING_REPORTS);
    ASSERT_NE(page, nullptr);
    WM_GRID* grid = find_grid(page, 10);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(cell_text(grid, 0, 0), "Batting Reports");
    EXPECT_EQ(cell_text(grid, 0, 1), "Past Reports:");
    EXPECT_LE(grid->y + grid->height, page->frame->get_content()->y + page->frame->get_content()->height / 2);
    bool title = false;
    bool none = false;
    // Goes one level deeper than find_grid, because the title and the text lie inside the report's
    // box and not directly on the page.
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        for (WM_SCREEN_OBJECT* inner : o->children)
        {
            if (auto* label = dynamic_cast<WM_SCRIPT*>(inner);
                label != nullptr && label->text.value.text != nullptr &&
                std::string(label->text.value.text) == "Scouting Report by VSA")
                title = true;
            if (dynamic_cast<HYPER_TEXT*>(inner) != nullptr)
                none = true;
        }
    EXPECT_TRUE(title);
    EXPECT_TRUE(none);
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace player_page_test

namespace player_page_test
{
// Paragraphs of some forty words each, as the text file's longer ones run.
KWEL_STRING long_paragraph(int32_t, const PLAYER*, const COACH*, int32_t)
{
    // The same text for whatever part of the report is asked for, so the length does not depend on
    // the player, the scout or the grades. The test needs a report that surely overflows its box.
    std::string text;
    for (int32_t i = 0; i < 8; ++i)
        text += "He squares the ball up well and uses the whole field. ";
    return KWEL_STRING(text.c_str());
}

// The association's report of a hitter is far taller than the box the small screen
// leaves under the grid: the text sits in a scrolling grid, and the wheel over the box
// moves it up by whole steps until its end shows.
TEST_F(PlayerPageTest, AScoutingReportTallerThanItsBoxScrollsWithTheWheel)
{
    struct SOURCE_SCOPE
    {
        // Installs the long text and keeps the source that was there. The destructor puts it back
        // even when a failed assertion leaves the test early, which a plain call at the end would
        // not do. The skin below is handled in the same way.
        SCOUTING_TEXT_SOURCE before = install_scouting_text_source(long_paragraph);
        ~SOURCE_SCOPE() { install_scouting_text_source(before); }
    } source;
    // The shipped skin wraps the report's words into lines, as the program shows them.
    struct SKIN_SCOPE
    {
        ~SKIN_SCOPE()
        {
            reset_gui_skin();
            reset_skin_database_state();
        }
    } skin;
    ASSERT_TRUE(program_screen::load_shipped_skin("scouting_box_skin"));
    load_vorn_style_sets(get_gui_skin());
    db->world->complete_scouting_system = 0;
    // The report is entered by hand, with the VSA's id as owner of the set and as scout of the
    // report. The page then finds one finished report without any scouting being done.
    auto* set = new SCOUTING_SET();
    set->owner_id = SCOUTING_REPORT_VSA_SCOUT_ID;
    auto* report = new SCOUTING_REPORT();
    report->player_id = hitter->id;
    report->scout_id = SCOUTING_REPORT_VSA_SCOUT_ID;
    report->league_id = 1;
    report->date.set_date(1, 3, 2007);
    report->ability_grade = 45;
    report->potential_grade = 60;
    set->reports.add(report);
    db->scouting_sets.add(set);

    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_SCOUTING_REPORTS);
    ASSERT_NE(page, nullptr);
    WM_GRID* scroller = nullptr;
    HYPER_TEXT* text = nullptr;
    // Looks for a grid with one column whose first cell holds the text. A short report is not put
    // into such a grid, so finding none means that the text was not seen as too tall.
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        for (WM_SCREEN_OBJECT* inner : o->children)
            if (auto* grid = dynamic_cast<WM_GRID*>(inner);
                grid != nullptr && grid->column_count == 1 && grid->row_count > 0)
                if (auto* held = dynamic_cast<HYPER_TEXT*>(grid->get_cell(0, 0)); held != nullptr)
                {
                    scroller = grid;
                    text = held;
                }
    ASSERT_NE(scroller, nullptr) << "the long report was not put into a scrolling grid";
    ASSERT_GT(text->get_text_height(), scroller->get_inner_height());
    frame();
    ASSERT_TRUE(scroller->is_scrolling());
    ASSERT_NE(scroller->scrollbar, nullptr);
    EXPECT_EQ(scroller->get_offset(), 0);
    const int16_t top = text->y;

    // The wheel acts on what lies under the pointer, so it is first moved to the middle of the box
    // and a frame is run to take note of it.
    pointer(static_cast<int16_t>(scroller->x + scroller->width / 2),
            static_cast<int16_t>(scroller->y + scroller->height / 2));
    frame();
    add_mouse_wheel(-1);
    frame();
    frame();
    // One turn of -1 moves the view down, so the offset grows. The text must rise by exactly that
    // much, which shows that the object itself has moved and not just the bar.
    const int32_t one_step = scroller->get_offset();
    EXPECT_GT(one_step, 0);
    EXPECT_EQ(text->y, top - one_step);
    // Turned far enough, the wheel stops at the text's end: its last line at the box's
    // bottom, never past it.
    for (int32_t i = 0; i < 200; ++i)
    {
        add_mouse_wheel(-1);
        frame();
    }
    const int32_t end = scroller->get_offset();
    EXPECT_GT(end, one_step);
    // The text's end shows, and nothing past a thin empty row after it.
    EXPECT_GE(end, text->get_text_height() - scroller->get_inner_height());
    EXPECT_LE(end, text->get_text_height() - scroller->get_inner_height() + 4);
    // The text's object holds all its lines, none cut off below.
    EXPECT_EQ(text->height, text->get_text_height());
    EXPECT_TRUE(hooks.errors.empty());
}

// An open game whose site folder is a temporary one.
class SITE_GAME : public OPEN_GAME_HOOKS
{
  public:
    // Filled in by the test and handed out for the site folder alone. Any other folder asked for
    // gives null.
    FOLDER folder;
    bool is_game_open() const override { return true; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER which) const override
    {
        return which == OPEN_GAME_FOLDER_HTML ? &folder : nullptr;
    }
    void load_almanac_list() override {}
};

TEST_F(PlayerPageTest, TheCardCommandWritesThePlayersCardAndShowsIt)
{
    SITE_GAME game;
    game.folder = database_test_paths::folder_at_path(kwel_test::make_temp_folder("site"));
    OPEN_GAME_HOOKS* before = install_open_game_hooks(&game);
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_COMMAND_PLAYER_CARD, 0), WM_RESULT_SHOW_AREAS);
    // The name holds the player's id, so the cards of two players do not overwrite each other. The
    // file lies in "temp" under the site folder, and the browser page is given the bare name.
    const std::string card = "card_player_" + std::to_string(hitter->id) + ".html";
    EXPECT_TRUE(std::filesystem::exists(std::string(game.folder.get_path()) + "/temp/" + card));
    manager->set_current_area(AREA_CONTENT);
    manager->show_area(AREA_CONTENT);
    auto* browser = dynamic_cast<BROWSER_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(browser, nullptr);
    EXPECT_STREQ(browser->html_filename.c_str(), card.c_str());
    // Outside a debug build and commissioner mode the command does nothing.
    player_page_debug_commands = false;
    PLAYER_PAGE* plain = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(plain, nullptr);
    // One less than the five counted in a debug build, since the card's button is gone. The
    // command itself is refused too, so hiding the button is not the only barrier.
    EXPECT_EQ(plain->frame->bottom_objects.count, 4);
    EXPECT_EQ(plain->handle_page(nullptr, PLAYER_COMMAND_PLAYER_CARD, 0), WM_RESULT_NOTHING);
    install_open_game_hooks(before);
    clear_templates(); // the card's templates stay cached for the next card

}

// The card shows the player's picture from its own copy beside it, scaled to the card's
// frame; a player whose picture is gone leaves no copy a later card could show.
TEST_F(PlayerPageTest, TheCardCarriesThePlayersPictureScaledToItsFrame)
{
    SITE_GAME game;
    game.folder = database_test_paths::folder_at_path(kwel_test::make_temp_folder("site"));
    OPEN_GAME_HOOKS* before = install_open_game_hooks(&game);
    FOLDER images = database_test_paths::folder_at_path(kwel_test::make_temp_folder("images"));
    FOLDER* images_before = db->html_images_folder;
    // The database now points to a local folder object. The earlier pointer is put back before the
    // test ends, so that TearDown does not meet one that leads nowhere.
    db->html_images_folder = &images;
    const std::string picture = "player_" + std::to_string(hitter->id) + ".png";
    // The picture is 100 by 150 and the copy must have the size of the card's frame. The sizes are
    // compared with the constants, so a change of the frame needs no change here.
    IMAGE source(100, 150);
    ASSERT_TRUE(source.save_png_file(&images, picture.c_str()));
    hitter->photo_status = 0;
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_COMMAND_PLAYER_CARD, 0), WM_RESULT_SHOW_AREAS);
    const std::string temp = std::string(game.folder.get_path()) + "/temp/";
    FOLDER card_folder = database_test_paths::folder_at_path(temp);
    IMAGE copy;
    ASSERT_TRUE(copy.load_file(&card_folder, picture.c_str()));
    EXPECT_EQ(copy.get_width(), CARD_PICTURE_WIDTH);
    EXPECT_EQ(copy.get_height(), CARD_PICTURE_HEIGHT);
    // (The card's own copy is its picture: the card tests check the page that names it.)

    // Without his picture the copy goes, and the card shows no stale face.
    std::filesystem::remove(std::string(images.get_path()) + "/" + picture);
    hitter->photo_status = 0;
    // Writing the picture answers false when there is none and removes the copy left by the first
    // card. Otherwise the second card would find that file under the same name.
    EXPECT_FALSE(write_card_picture(hitter, card_folder));
    EXPECT_FALSE(std::filesystem::exists(temp + picture));
    db->html_images_folder = images_before;
    install_open_game_hooks(before);
    clear_templates();
}
} // namespace player_page_test

namespace player_page_test
{
TEST_F(PlayerPageTest, NextAndPreviousFollowTheListExactlyAndANoneResultChangesNothing)
{
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    PTRARRAY three(4), one(4), none(4);
    for (PLAYER* p : {hitter, teammate, reliever})
        three.add(p);
    one.add(teammate);
    struct CASE
    {
        const char* what;
        PTRARRAY* list;
        int32_t position;
        PLAYER* next;
        PLAYER* previous;
    };
    // Next adds one and starts over at 0 past the end, so -1 leads to the first, and both 3 and 5
    // wrap to it. Previous takes one away: from 0 or -1 it goes to the last, from 3 to place 2,
    // and from 5 to place 4, which holds nobody. A list of one gives itself as next and nobody as
    // previous.
    const CASE cases[] = {
        {"from the last", &three, 2, hitter, teammate},
        {"from the first", &three, 0, teammate, reliever},
        {"a list of one", &one, 0, teammate, nullptr},
        {"not in the list", &three, -1, hitter, reliever},
        {"an empty list", &none, -1, nullptr, nullptr},
        {"past the end", &three, 5, hitter, nullptr},
        {"one past the end", &three, 3, hitter, reliever},
        {"no list", nullptr, 0, nullptr, nullptr},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // List and position are set by hand, so places arise that browsing itself would not reach.
        // Both getters are asked in turn, which relies on neither of them moving the position.
        page->browse_list = c.list;
        page->browse_position = c.position;
        EXPECT_EQ(page->get_next_player(), c.next);
        EXPECT_EQ(page->get_previous_player(), c.previous);
    }
    // The page ignores a none result: the shown player stays.
    page->browse_list = &none;
    page->browse_position = -1;
    const int32_t shown = page->user_id;
    EXPECT_EQ(page->handle_page(nullptr, 221, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(page->handle_page(nullptr, 222, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(page->user_id, shown);
    // The lists are local and end with the test, while the page lives on until TearDown. Without
    // this line it would keep a pointer to a list that is gone.
    page->browse_list = nullptr;
}
} // namespace player_page_test

namespace player_page_test
{
// Stands in for the face kit: a person without a face gets a new one, every picture is
// recorded, and the kit answers three beard styles.
class PICTURE_KIT final : public PERSON_PICTURE_GENERATOR
{
  public:
    std::vector<std::string> calls;
    // Owns the faces, while a person holds a bare pointer to his. An old face therefore stays
    // readable after the person has received a new one.
    std::vector<std::unique_ptr<PERSON_FACE>> faces;
    bool is_available() override { return true; }
    int32_t get_beard_style_count() override { return 3; }
    KWEL_STRING make_photo(PERSON* person, int32_t) override
    {
        // A person without a face counts as "new" and one who has a face as "same". The tests read
        // from this whether a command has removed the old face before asking for a picture.
        const bool fresh = person->face == nullptr;
        if (fresh)
        {
            faces.push_back(std::make_unique<PERSON_FACE>(person->id, person->person_type));
            person->face = faces.back().get();
        }
        calls.push_back(fresh ? "new" : "same");
        person->face->needs_update = 0;
        person->photo_status = 6;
        return KWEL_STRING("");
    }
    KWEL_STRING make_player_photo(PERSON* person) override { return make_photo(person, 0); }
};

// The player page's picture menu acts on the player's face as the coach page's does: a
// new face after "Yes", the same face drawn again, the next beard.
TEST_F(PlayerPageTest, ThePictureMenuMakesANewFaceOrChangesTheBeardOfThePlayer)
{
    EXPECT_EQ(open(hitter, PLAYER_TAB_PROFILE)->picture_menu, nullptr) << "no generator, no menu";
    PICTURE_KIT kit;
    install_person_picture_generator(&kit);
    // The game loaded, the picture folder, the setting for players and the current manager are all
    // in place before the page is opened, since the picture menu is made together with the page.
    db->game_loaded = 1;
    FOLDER images = database_test_paths::folder_at_path(kwel_test::make_temp_folder("player_pictures"));
    FOLDER* images_before = db->html_images_folder;
    db->html_images_folder = &images;
    db->world->player_pictures_for = 2;
    db->current_manager = me;
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->picture_menu, nullptr);
    hitter->photo_status = 6;
    // Opening the page may already have made a picture and with it a face. The face is made here
    // if not, so that there is one to replace in either case, and the calls are cleared after
    // that.
    if (hitter->face == nullptr)
        kit.make_photo(hitter, 0);
    PERSON_FACE* first = hitter->face;
    kit.calls.clear();
    box_texts.clear();
    EXPECT_EQ(page->handle_page(nullptr, PERSON_PICTURE_NEW, 0), WM_RESULT_NOTHING);
    ASSERT_EQ(box_texts.size(), 1u);
    EXPECT_NE(box_texts[0].find("Do you really want to overwrite the current picture?"), std::string::npos);
    EXPECT_EQ(page->handle_page(nullptr, PERSON_PICTURE_NEW_YES, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    // The old face is marked as deleted and the player has another. The call recorded first must
    // be "new", which shows that his pointer was cleared before the picture was made.
    EXPECT_TRUE(first->is_deleted());
    ASSERT_NE(hitter->face, first);
    EXPECT_EQ(kit.calls.front(), "new");
    PERSON_FACE* face = hitter->face;
    // Starts at style 0 of the three that the kit offers, so the next one is 1. The face stays the
    // same object, and the change is drawn on it.
    face->beard = 0;
    EXPECT_EQ(page->handle_page(nullptr, PERSON_PICTURE_CHANGE_BEARD, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(face->beard, 1);
    EXPECT_EQ(hitter->face, face) << "the same face, changed";
    install_person_picture_generator(nullptr);
    // The kit is local and frees its faces when the test ends, before TearDown deletes the player.
    // The pointer is cleared so that he does not go with a face that no longer exists.
    hitter->face = nullptr; // the kit's faces go with it
    db->html_images_folder = images_before;
}
} // namespace player_page_test
