/*
 * Sets up and tears down the game and screen that the manager page tests run in, and gives them
 * helpers to look into the widgets a page has made. SetUp resets the process-wide page state,
 * registers the pages and the recorders, fills the global `db` through build_game and leaves the
 * content area current; a test then changes the model and builds its page with show_home or by
 * hand. Page openings and boxes end up in inline globals, which SetUp empties before each test.
 * The search helpers all rest on walk. TearDown removes the widgets before the database.
 */
#pragma once
// A small game in memory for the manager pages: two leagues (one a child of the
// other), a club with an affiliate and two more clubs, a human manager with and one
// without a team, players of the clubs, played games of 7, 9 and 12 innings and a
// playoff game, and mail: a computer proposal, the manager's own proposal, an option
// notice, a job offer and plain messages. The pages are built in a headless 1280 x 1024
// page manager; the pages they open and the boxes they show are recorded.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_grid_row.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/page_link.h"

namespace manager_pages_fixture
{
struct OPENED
{
    int32_t page_id;
    std::vector<int32_t> values;
};
// Inline, so every test file that includes this header shares the same lists within one program.
inline std::vector<OPENED> opened;
inline std::vector<std::string> boxes;
// Owns what record_box hands out as a raw pointer; the entries have to live until TearDown drops
// them, after the page manager is gone.
inline std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> box_objects;

// An opener receives values but no page id, so the id is fixed as the template argument: page 14
// opened with the values 7 and 2 is recorded as {14, {7, 2}}.
template <int ID> bool record_opener(const int32_t* values, int32_t count)
{
    // Copies the values, so a test can read them after the caller's array is gone; a count of 0
    // gives an empty list.
    opened.push_back({ID, std::vector<int32_t>(values, values + count)});
    return true;
}

// Takes the place of the real box through page_base_services().make_box. A box titled "Trade" with
// the text "Sure?" is kept as "Trade|Sure?"; the buttons are ignored. The caller gets a real
// object back, so it can go on working with the result.
inline WM_SCREEN_OBJECT* record_box(const char* title, const char* text,
                                    const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    boxes.push_back(std::string(title) + "|" + text);
    box_objects.push_back(
        std::make_unique<WM_SCRIPT>(0, 0, 10, 10, get_gui_skin().get_style_set("BLANK"), ""));
    return box_objects.back().get();
}

// Every screen object below `root` (root included), depth first.
inline void walk(WM_SCREEN_OBJECT* root, const std::function<void(WM_SCREEN_OBJECT*)>& visit)
{
    // A null root is accepted, so the helpers below answer with an empty list or null for it.
    if (root == nullptr)
        return;
    visit(root);
    for (WM_SCREEN_OBJECT* child : root->get_children())
        walk(child, visit);
    // A grid keeps its cells in its rows.
    if (auto* grid = dynamic_cast<WM_GRID*>(root))
        for (int32_t r = 0; r < grid->row_count; ++r)
            if (WM_GRID_ROW* row = grid->get_row(r))
                for (WM_SCREEN_OBJECT* cell : row->cells)
                    if (cell != nullptr)
                        walk(cell, visit);
}

inline std::vector<std::string> button_captions(WM_SCREEN_OBJECT* root)
{
    std::vector<std::string> out;
    walk(root,
         [&](WM_SCREEN_OBJECT* o)
         {
             if (auto* b = dynamic_cast<WM_BUTTON*>(o))
                 out.push_back(b->get_text());
         });
    return out;
}

// Null and empty texts are left out, so positions in the result do not match positions on the
// page. Classes derived from WM_SCRIPT are included too.
inline std::vector<std::string> label_texts(WM_SCREEN_OBJECT* root)
{
    std::vector<std::string> out;
    walk(root,
         [&](WM_SCREEN_OBJECT* o)
         {
             if (auto* s = dynamic_cast<WM_SCRIPT*>(o))
                 if (s->text.value.text != nullptr && s->text.value.text[0] != 0)
                     out.push_back(s->text.value.text);
         });
    return out;
}

// Compares the whole caption and answers null when none matches. The walk cannot be stopped early,
// so the test on `found` is what keeps the first of several equal captions.
inline WM_BUTTON* find_button(WM_SCREEN_OBJECT* root, const std::string& caption)
{
    WM_BUTTON* found = nullptr;
    walk(root,
         [&](WM_SCREEN_OBJECT* o)
         {
             if (auto* b = dynamic_cast<WM_BUTTON*>(o))
                 if (found == nullptr && caption == b->get_text())
                     found = b;
         });
    return found;
}

// Matches whole entries: "Trade" is not found in a list holding only "Trade Block".
inline bool contains(const std::vector<std::string>& list, const std::string& text)
{
    for (const std::string& s : list)
        if (s == text)
            return true;
    return false;
}

// A derived fixture that overrides SetUp must call this one first, because the clubs, leagues and
// managers are null until build_game has run.
class ManagerPagesTest : public kwel_test::HEADLESS_GUI
{
  protected:
    // Registered while the fixture is constructed, hence before SetUp makes any folder or
    // database.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Remembers the global database before build_game replaces it; TearDown puts it back.
    DATABASE* saved = db;
    RECORDING_HOOKS hooks;
    HUMAN_MANAGER* hm = nullptr;
    HUMAN_MANAGER* jobless = nullptr;
    TEAM* club = nullptr;      // the manager's club (league 1)
    TEAM* affiliate = nullptr; // its affiliate (league 2)
    TEAM* rival = nullptr;     // league 1
    TEAM* third = nullptr;     // league 1
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
    // In order of creation: the entries 3*i, 3*i+1 and 3*i+2 belong to club, rival and third, so
    // players[4] is "Bakerr" of the rival.
    std::vector<PLAYER*> players;

    void SetUp() override
    {
        with_manager = false;
        kwel_test::HEADLESS_GUI::SetUp();
        ASSERT_TRUE(open_headless_screen(1280, 1024));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        // The resets come before the box recorder and the registrations, which would otherwise be
        // lost again.
        reset_page_base_state();
        reset_page_registry();
        reset_manager_page_selections();
        local_user.reset();
        opened.clear();
        boxes.clear();
        page_base_services().make_box = record_box;
        register_manager_pages();
        // Each id here needs an entry in opener_for as well, or SetUp ends in an exception.
        for (int id : {1, 3, 8, 9, 11, 12, 14, 15, 17, 18, 19, 21, 28, 33, 35, 39, 41})
            register_page_opener(id, opener_for(id));
        page_history = new BROWSER_HISTORY();
        set_path_variable("$MYCUSTDATA",
                          database_test_paths::folder_at_path(kwel_test::make_temp_folder("cust")));
        // Has to follow local_user.reset(), since it sets the current league there.
        build_game();
        // The top and bottom areas get builders that create nothing, so no widgets of theirs mix
        // with those of the tested page.
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        manager->set_current_area(AREA_CONTENT);
    }
    void TearDown() override
    {
        manager->close_all_dialogs(true);
        // Runs over a copy of the list, so deletions that change top_level_list do not disturb the
        // loop. Objects marked not_owned are left to their owner.
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        manager.reset();
        box_objects.clear();
        // Model pointers such as `club` and `hm` must not be used from here on.
        delete db;
        db = saved;
        free_browser_histories();
        reset_page_base_state();
        reset_page_registry();
        reset_manager_page_selections();
        local_user.reset();
        app_page_manager = nullptr;
        remove_path_variable("$MYCUSTDATA");
        kwel_test::HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }

    // Turns an id known at run time into the matching instance of the template; at() throws
    // std::out_of_range for an id not in the table.
    static PAGE_VALUE_OPENER opener_for(int id)
    {
        static const std::map<int, PAGE_VALUE_OPENER> openers = {
            {1, record_opener<1>},   {3, record_opener<3>},   {8, record_opener<8>},
            {9, record_opener<9>},   {11, record_opener<11>}, {12, record_opener<12>},
            {14, record_opener<14>}, {15, record_opener<15>}, {17, record_opener<17>},
            {18, record_opener<18>}, {19, record_opener<19>}, {21, record_opener<21>},
            {28, record_opener<28>}, {33, record_opener<33>}, {35, record_opener<35>},
            {39, record_opener<39>}, {41, record_opener<41>}};
        return openers.at(id);
    }

    // A `parent` of 0 means no parent club. Only the child's side of the link is set here;
    // build_game adds the affiliate to the parent itself.
    TEAM* add_team(const char* name, const char* abbr, LEAGUE* league, int32_t parent)
    {
        auto* t = new TEAM();
        t->name = name;
        t->abbr = abbr;
        t->nickname = "Birds";
        t->league_id = league->league_id;
        t->parent_team_id = parent;
        db->add_team(t, false);
        return t;
    }

    // A null team gives a player with team and league 0. The active players are not rebuilt here,
    // so a test that adds someone later and depends on them has to call rebuild_active_players
    // itself.
    PLAYER* add_player(const char* last, TEAM* team, uint8_t position)
    {
        auto* p = new PLAYER();
        db->add_player(p);
        p->set_first_name("Al", db);
        p->set_last_name(last, db);
        p->team_id = team != nullptr ? team->team_id : 0;
        p->league_id = team != nullptr ? team->league_id : 0;
        p->position = position;
        p->age = 27;
        players.push_back(p);
        return p;
    }

    // The away club comes first and the day before the month: add_game(club, rival, 10, 4, 9,
    // true) is club at rival on 10 April 2012. The runs are left to the caller, runs0 being the
    // away side's. The league is 1 whichever clubs are passed.
    SCHEDULED_GAME* add_game(TEAM* away, TEAM* home, int day, int month, int innings, bool played,
                             int type = 0)
    {
        auto* g = new SCHEDULED_GAME();
        g->league_id = 1;
        g->away_team = away->team_id;
        g->home_team = home->team_id;
        g->day = static_cast<uint8_t>(day);
        g->month = static_cast<uint8_t>(month);
        g->year = 2012;
        g->time = 1905;
        g->innings = static_cast<uint8_t>(innings);
        g->played = played ? 1 : 0;
        g->game_type = static_cast<int16_t>(type);
        db->world->add_scheduled_game(g);
        return g;
    }

    // `day` is a day of July 2012, and the game's date is 10 July, so a value up to 10 keeps the
    // message out of the future. `to` is the manager's id, not his team's.
    MAIL_MESSAGE* post(const char* subject, const char* body, int32_t action, int32_t category, bool priority,
                       int32_t to, int day)
    {
        auto* m = new MAIL_MESSAGE();
        m->subject = subject;
        m->body = body;
        m->action_id = action;
        m->category = category;
        m->distribution = MAIL_DISTRIBUTION_PERSONAL;
        m->human_manager_id = to;
        m->date.set_date_and_time(static_cast<int8_t>(day), 7, 2012, 9, 0, 0);
        db->post_message(m, priority);
        return m;
    }

    // The order matters: add_team reads the league's id, the affiliate needs the club's id, and
    // the managers and players refer to clubs that already exist.
    void build_game()
    {
        db = new DATABASE("home.lg");
        db->world = new WORLD();
        db->world->date.set_date_and_time(10, 7, 2012, 12, 0, 0);
        major = new LEAGUE();
        major->league_id = 1;
        major->name = "Major League";
        major->league_level = 1;
        major->season_year = 2012;
        // The sub-league starts without divisions and the minor league without sub-leagues; a test
        // that needs standings adds the division itself.
        auto* sub = new SUB_LEAGUE();
        sub->abbr = "AL";
        major->sub_leagues.add(sub);
        db->world->leagues.add(major);
        minor = new LEAGUE();
        minor->league_id = 2;
        minor->name = "Minor League";
        minor->league_level = 2;
        minor->parent_league_id = 1;
        minor->season_year = 2012;
        db->world->leagues.add(minor);
        local_user.current_league_id = 1;

        club = add_team("Vorn City", "VRN", major, 0);
        affiliate = add_team("Vorn Valley", "VVA", minor, club->team_id);
        club->add_affiliate(affiliate->team_id, false);
        rival = add_team("Harbor", "HBR", major, 0);
        third = add_team("Ridge", "RDG", major, 0);

        hm = new HUMAN_MANAGER();
        hm->set_first_name("Ann", db);
        hm->set_last_name("Smith", db);
        db->add_human_manager(hm);
        // The tie between manager and club is stored on both sides, and hm->id is read only after
        // add_human_manager. A test that changes hm->team_id alone leaves the club's side as it
        // was.
        hm->team_id = club->team_id;
        hm->organization_id = club->team_id;
        hm->league_id = 1;
        club->human_team = 1;
        club->human_id = hm->id;
        jobless = new HUMAN_MANAGER();
        jobless->set_first_name("Bob", db);
        jobless->set_last_name("Jones", db);
        db->add_human_manager(jobless);
        db->current_manager = hm;

        const char* names[] = {"Ames", "Baker", "Cole", "Dunn",  "Eddy",
                               "Ford", "Gray",  "Hart", "Irwin", "Judd"};
        for (int i = 0; i < 10; ++i)
        {
            // The first four players get position 1; the others get 2 + i % 8, which is 6, 7, 8,
            // 9, 2 and 3 for i = 4 to 9. Positions 4 and 5 stay empty.
            add_player(names[i], club, static_cast<uint8_t>(i < 4 ? 1 : 2 + i % 8));
            add_player((std::string(names[i]) + "r").c_str(), rival,
                       static_cast<uint8_t>(i < 4 ? 1 : 2 + i % 8));
            add_player((std::string(names[i]) + "t").c_str(), third, 3);
        }
        // Once, after the last player has his team and position.
        db->rebuild_active_players();
    }

    // The page's frame can be read once the content area has been shown. To see a change in the
    // model, call this again and use the new page.
    MANAGER_HOME_PAGE* show_home(int32_t tab)
    {
        auto* page = new MANAGER_HOME_PAGE(tab);
        manager->show_area(AREA_CONTENT);
        return page;
    }
};
} // namespace manager_pages_fixture
