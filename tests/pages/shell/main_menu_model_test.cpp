// The main menu bar as data, over a table of game states: which entries each menu has,
// with which command, whether they are on and where the separators stand; and the
// states the menus take when the long operations switch them off and on again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/shell/main_menu_commands.h"
#include "pages/shell/main_menu_model.h"

namespace
{
// A loaded offline game with a manager who runs a team and a league selected in its
// regular season.
MAIN_MENU_STATE offline_game()
{
    // The base that the table and most tests start from, returned by value so a case can change
    // its copy without touching another. The numbers reappear in the expectations: the 3 beside
    // "Austin Owls" becomes command MAIN_MENU_TEAM_FIRST + 3, and the 2 beside the farm league
    // MAIN_MENU_LEAGUE_SELECT_FIRST + 2.
    MAIN_MENU_STATE s;
    s.game_loaded = true;
    s.has_manager = true;
    s.manager_team_id = 7;
    // This flag and the team id go together: the case of a manager without a team clears both.
    s.manager_runs_team = true;
    s.manager_team_text = "Boston Beans";
    s.complete_scouting = true;
    s.league_selected = true;
    s.league_abbreviation = "ML";
    s.league_state = 2;
    s.teams = {{"Austin Owls", 3, 0}, {"Boston Beans", 7, 0}};
    s.leagues = {{"Major League (Major League)", 1, 1}, {"Farm League (Triple A)", 2, 2}};
    s.has_current_link = true;
    s.home_link_title = "Home";
    return s;
}

// Looks an entry up by its exact text and returns a pointer into the given list, so the result
// holds only as long as that list lives. With the same text twice on one level, the earlier entry
// wins.
const MENU_ENTRY_MODEL* find(const std::vector<MENU_ENTRY_MODEL>& entries, const std::string& text)
{
    // The menu's own lines first, then its sub-menus (the reports repeat some names).
    for (const MENU_ENTRY_MODEL& e : entries)
        if (e.text == text)
            return &e;
    // Reached only when no line on this level matched. Each call repeats the same order one level
    // down, and an entry without children gives nullptr, which ends the descent there.
    for (const MENU_ENTRY_MODEL& e : entries)
        if (const MENU_ENTRY_MODEL* child = find(e.children, text))
            return child;
    return nullptr;
}

// One expectation: the entry of a menu is absent (command -1), or present with its
// command, state and separator.
struct ENTRY
{
    // Picks the menu through its position in the built vector, so the search stays inside that one
    // menu and its sub-menus.
    MAIN_MENU_ID menu;
    const char* text;
    // Only the exact value -1 means absent. Other negative numbers are real commands, such as
    // -1017 for "Auto-Play Today", so a test for "below zero" would wrongly take them as missing.
    int32_t command; // -1: absent
    // The defaults suit the commonest line, switched on and without a separator, so a row spells
    // out only what differs. For an absent entry neither flag is read.
    bool enabled = true;
    bool separator = false;
};

struct MENU_STATE_CASE
{
    const char* name;
    // Edits the offline game in place, so a case lists only its differences. It may also replace
    // the whole state, as "no game" does.
    std::function<void(MAIN_MENU_STATE&)> change;
    std::vector<ENTRY> entries;
    // Menus enabled as built (Game, play, Manager, League, Teams, Recent, Bookmarks).
    std::vector<bool> enabled;
};

// Given to the model as its command_available test. A refused command leaves its line in the menu
// but greyed: the offline case expects "Load Saved Game..." to be present with enabled false, not
// absent.
bool no_dialogs_yet(int32_t command)
{
    // As in the program before the dialogs' issue: these commands have no handler.
    return command != MAIN_MENU_LOAD_GAME && command != MAIN_MENU_PREFERENCES &&
           command != MAIN_MENU_ADD_MANAGER;
}

const std::vector<MENU_STATE_CASE>& cases()
{
    // Built once, on the first call, and then handed out by reference. A row's last list must
    // follow the order of the array `switched`, because the two are read with the same index.
    static const std::vector<MENU_STATE_CASE> table = {
        {"no game",
         [](MAIN_MENU_STATE& s) { s = MAIN_MENU_STATE{}; },
         {{MENU_GAME, "Human Manager Status", -1},
          {MENU_GAME, "Create New Game", MAIN_MENU_CREATE_GAME, true, true},
          {MENU_GAME, "Save Game", MAIN_MENU_SAVE_GAME},
          {MENU_GAME, "Quit", MAIN_MENU_QUIT, true, true},
          {MENU_GAME, "Open Almanac", -1},
          {MENU_GAME, "Run Performance Tests", -1},
          {MENU_LEAGUE, "Standings", -1}},
         {true, false, false, false, false, true, true}},
        {"local user id negative",
         [](MAIN_MENU_STATE& s) { s.local_user_id = -1; },
         {{MENU_GAME, "Save Game", -1},
          {MENU_RECENT, "Clear Recent Pages", -1},
          {MENU_BOOKMARKS, "Add Bookmark...", -1}},
         {false, true, true, true, true, false, false}},
        {"offline game",
         [](MAIN_MENU_STATE&) {},
         {{MENU_GAME, "Human Manager Status", MAIN_MENU_MANAGER_STATUS},
          {MENU_GAME, "Add / Edit Human Manager...", MAIN_MENU_ADD_MANAGER, false},
          {MENU_GAME, "Game Setup", MAIN_MENU_GAME_SETUP, true, true},
          {MENU_GAME, "Load Online League File", -1},
          {MENU_GAME, "Save Game as Quickstart...", MAIN_MENU_SAVE_QUICKSTART},
          {MENU_GAME, "Load Saved Game...", MAIN_MENU_LOAD_GAME, false},
          {MENU_PLAY, "Auto-Play Today", -1017},
          {MENU_PLAY, "Play Exhibition Game", MAIN_MENU_EXHIBITION, true, true},
          {MENU_PLAY, "Auto-Play until Playoffs end", -1},
          {MENU_MANAGER, "Commish Portal", -1},
          {MENU_MANAGER, "Boston Beans", -1004, true, true},
          {MENU_MANAGER, "Available Jobs", MAIN_MENU_AVAILABLE_JOBS, true, false},
          {MENU_MANAGER, "Resign from Team...", MAIN_MENU_RESIGN},
          {MENU_MANAGER, "Staff Search & Shortlist", MAIN_MENU_STAFF_SEARCH},
          {MENU_LEAGUE, "Home Page", MAIN_MENU_LEAGUE_HOME, true, false},
          {MENU_LEAGUE, "Trade", MAIN_MENU_TRADE},
          {MENU_LEAGUE, "Waiver Wire", MAIN_MENU_WAIVER_WIRE},
          {MENU_LEAGUE, "Trading Block", 121, true, true},
          {MENU_LEAGUE, "Financial Report", 125, true, true},
          {MENU_TEAMS, "Austin Owls", MAIN_MENU_TEAM_FIRST + 3},
          {MENU_LEAGUE_SELECTOR, "Farm League (Triple A)", MAIN_MENU_LEAGUE_SELECT_FIRST + 2, true, true},
          {MENU_ACT_AS, "None", -1}},
         {true, true, true, true, true, true, true}},
        {"online league, no commissioner",
         [](MAIN_MENU_STATE& s)
         {
             // State 4 is shared by the three online cases, so they differ only in the user's
             // role. Here "Manual Award Voting" is absent, while the commissioner case has it, and
             // the play menu is built switched off.
             s.online_league = true;
             s.league_state = 4;
         },
         {{MENU_GAME, "Add / Edit Human Manager...", -1},
          {MENU_GAME, "Game Setup", -1},
          {MENU_GAME, "Database Info", -1},
          {MENU_GAME, "Save Game as Quickstart...", -1},
          {MENU_GAME, "Load Online League File", MAIN_MENU_LOAD_ONLINE_FILE},
          {MENU_LEAGUE, "Manual Award Voting", -1},
          {MENU_MANAGER, "Commish Portal", -1}},
         {true, false, true, true, true, true, true}},
        {"online league, the manager's own copy",
         [](MAIN_MENU_STATE& s)
         {
             s.online_league = true;
             // The own copy brings "Game Setup" back, but not the rest: "Database Info" stays
             // absent and the play menu stays off.
             s.own_copy = true;
             s.league_state = 4;
         },
         {{MENU_GAME, "Add / Edit Human Manager...", -1},
          {MENU_GAME, "Game Setup", MAIN_MENU_GAME_SETUP, true, true},
          {MENU_GAME, "Database Info", -1},
          {MENU_GAME, "Load Online League File", MAIN_MENU_LOAD_ONLINE_FILE},
          {MENU_MANAGER, "Commish Portal", -1}},
         {true, false, true, true, true, true, true}},
        {"online league, commissioner",
         [](MAIN_MENU_STATE& s)
         {
             s.online_league = true;
             s.commissioner = true;
             s.league_state = 4;
             // Gives the act-as list its team. "None" and the team line carry the same command, so
             // the command alone does not tell them apart.
             s.act_as_teams = {{"Austin Owls", 3, 0}};
         },
         {{MENU_GAME, "Game Setup", MAIN_MENU_GAME_SETUP, true, true},
          {MENU_LEAGUE, "Manual Award Voting", MAIN_MENU_AWARD_VOTING},
          {MENU_LEAGUE, "Home Page", MAIN_MENU_LEAGUE_HOME, true, true},
          {MENU_MANAGER, "Commish Portal", MAIN_MENU_COMMISSIONER_PORTAL},
          {MENU_ACT_AS, "None", MAIN_MENU_ACT_AS},
          {MENU_ACT_AS, "Austin Owls", MAIN_MENU_ACT_AS, true, true}},
         {true, true, true, true, true, true, true}},
        {"manager without a team",
         [](MAIN_MENU_STATE& s)
         {
             // The team text is still "Boston Beans" from the base state, so the line must vanish
             // because of these two fields, not because its text is empty. The separator it
             // carried then stands on "Available Jobs".
             s.manager_team_id = 0;
             s.manager_runs_team = false;
         },
         {{MENU_MANAGER, "Boston Beans", -1},
          {MENU_MANAGER, "Resign from Team...", -1},
          {MENU_MANAGER, "Available Jobs", MAIN_MENU_AVAILABLE_JOBS, true, true}},
         {true, true, true, true, true, true, true}},
        {"playoffs without a champion",
         [](MAIN_MENU_STATE& s) { s.league_state = 3; },
         {{MENU_PLAY, "Auto-Play until Playoffs end", -1021, true, true}},
         {true, true, true, true, true, true, true}},
        {"playoffs with a champion",
         [](MAIN_MENU_STATE& s)
         {
             s.league_state = 3;
             // The league state is the same as in the case before; the winner alone takes the
             // "until Playoffs end" line away.
             s.playoff_winner = true;
         },
         {{MENU_PLAY, "Auto-Play until Playoffs end", -1}},
         {true, true, true, true, true, true, true}},
        {"an event later today",
         [](MAIN_MENU_STATE& s)
         {
             s.league_state = 3;
             // The event line comes with the separator, and the playoffs line, which has it when
             // no event is listed, loses it.
             s.upcoming_events = {{"01/04/2008: All-Star Game", 14, 0}};
         },
         {{MENU_PLAY, "01/04/2008: All-Star Game", -1022, true, true},
          {MENU_PLAY, "Auto-Play until Playoffs end", -1021, true, false}},
         {true, true, true, true, true, true, true}},
        {"trading off and waiver period 0",
         [](MAIN_MENU_STATE& s)
         {
             // "Trading Block" carries a separator in the offline game. With that line gone, the
             // separator is expected on "Rookie Draft Pool", so the group keeps its dividing line.
             s.rules_trading = false;
             s.waiver_period_length = 0;
         },
         {{MENU_LEAGUE, "Trade", -1},
          {MENU_LEAGUE, "Waiver Wire", -1},
          {MENU_LEAGUE, "Trading Block", -1},
          {MENU_LEAGUE, "Rookie Draft Pool", 116, true, true}},
         {true, true, true, true, true, true, true}},
        {"complete scouting and coaching off",
         [](MAIN_MENU_STATE& s)
         {
             s.complete_scouting = false;
             s.complete_coaching = false;
         },
         {{MENU_MANAGER, "Staff Search & Shortlist", -1}, {MENU_LEAGUE, "Available Personnel", -1}},
         {true, true, true, true, true, true, true}},
        {"two almanacs",
         [](MAIN_MENU_STATE& s) {
             // The numbers 0 and 2 leave a gap on purpose of the check: the second almanac's
             // command is MAIN_MENU_ALMANAC_FIRST + 2, taken from its own number, where its
             // position in the list would give + 1. The shown text also changes, from
             // "almanac_2009" to "Almanac 2009".
             s.almanacs = {{"almanac_2008", 0}, {"almanac_2009", 2}};
         },
         {{MENU_GAME, "Almanac 2008", MAIN_MENU_ALMANAC_FIRST},
          {MENU_GAME, "Almanac 2009", MAIN_MENU_ALMANAC_FIRST + 2},
          {MENU_GAME, "Almanac options", MAIN_MENU_ALMANAC_OPTIONS, true, true}},
         {true, true, true, true, true, true, true}},
        {"performance tests on",
         [](MAIN_MENU_STATE& s) { s.performance_tests = true; },
         {{MENU_GAME, "Run Performance Tests", MAIN_MENU_PERFORMANCE_TESTS}},
         {true, true, true, true, true, true, true}},
    };
    return table;
}

// The order is fixed by the table: entry i of a case's enabled list belongs to menu i here. A new
// menu needs a value in the same place in every case.
constexpr MAIN_MENU_ID switched[] = {MENU_GAME,  MENU_PLAY,   MENU_MANAGER,  MENU_LEAGUE,
                                     MENU_TEAMS, MENU_RECENT, MENU_BOOKMARKS};

TEST(MainMenuModel, EveryMenuFollowsTheGameState)
{
    for (const MENU_STATE_CASE& c : cases())
    {
        SCOPED_TRACE(c.name);
        MAIN_MENU_STATE s = offline_game();
        s.command_available = no_dialogs_yet;
        c.change(s);
        // Set a second time because "no game" assigns a fresh state and so drops the function set
        // before the change.
        s.command_available = no_dialogs_yet;
        const std::vector<MENU_MODEL> menus = build_main_menu_model(s);
        // Must stop the test on a mismatch, since the menus are indexed by their ids below and a
        // shorter vector would be read past its end.
        ASSERT_EQ(static_cast<size_t>(MAIN_MENU_COUNT), menus.size());
        for (const ENTRY& e : c.entries)
        {
            SCOPED_TRACE(e.text);
            const MENU_ENTRY_MODEL* found = find(menus[e.menu].entries, e.text);
            if (e.command == -1)
            {
                EXPECT_EQ(nullptr, found);
                continue;
            }
            // An assertion rather than an expectation, because the next lines read through the
            // pointer. A missing entry therefore also ends the cases that follow.
            ASSERT_NE(nullptr, found);
            EXPECT_EQ(e.command, found->command);
            EXPECT_EQ(e.enabled, found->enabled);
            EXPECT_EQ(e.separator, found->separator);
        }
        for (size_t i = 0; i < c.enabled.size(); ++i)
            EXPECT_EQ(c.enabled[i], menus[switched[i]].enabled) << menus[switched[i]].caption;
        // Switched off for a long operation, then on again.
        for (size_t i = 0; i < c.enabled.size(); ++i)
        {
            const MAIN_MENU_ID id = switched[i];
            const bool off = menu_enabled_after_switch(id, menus[id].enabled, false, s);
            EXPECT_FALSE(off);
            // Switching on works from the game state and does not restore what was built. With no
            // game, the bookmarks menu is built enabled but comes back off; with a negative local
            // user id, the Game menu is built off but comes back on.
            const bool on = menu_enabled_after_switch(id, off, true, s);
            const bool expected =
                id == MENU_GAME || (s.game_loaded && (id != MENU_PLAY || !needs_commissioner(s)));
            EXPECT_EQ(expected, on) << menus[id].caption;
        }
        EXPECT_FALSE(navigation_enabled_after_switch(true, false, s));
        EXPECT_EQ(s.game_loaded, navigation_enabled_after_switch(false, true, s));
        // The help menu is none of the switched widgets.
        EXPECT_TRUE(menu_enabled_after_switch(MENU_HELP, true, false, s));
    }
}

TEST(MainMenuModel, TheLeagueMenuNamesTheSelectedLeagueAndTheGameMenuItsFixedOrder)
{
    MAIN_MENU_STATE s = offline_game();
    EXPECT_EQ("ML", build_main_menu(MENU_LEAGUE, s).caption);
    // The abbreviation "ML" is still in the state, so the plain caption comes from the missing
    // game alone.
    s.game_loaded = false;
    EXPECT_EQ("League", build_main_menu(MENU_LEAGUE, s).caption);
    const MENU_MODEL game = build_main_menu(MENU_GAME, MAIN_MENU_STATE{});
    std::vector<std::string> texts;
    for (const MENU_ENTRY_MODEL& e : game.entries)
        texts.push_back(e.text);
    // Compared as a whole, so an added, missing or moved line fails. Only the menu's own lines are
    // collected, not those of sub-menus.
    const std::vector<std::string> expected = {"Create New Game",
                                               "Load Saved Game...",
                                               "Save Game",
                                               "Load Quickstart Game...",
                                               "VORN Preferences...",
                                               "VORN Main Screen",
                                               "Credits",
                                               "Check for Updates",
                                               "Quit"};
    EXPECT_EQ(expected, texts);
}

TEST(MainMenuModel, TwelveBookmarksCarryKeyHintsOnTheFirstNine)
{
    MAIN_MENU_STATE s = offline_game();
    for (int i = 0; i < 12; ++i)
        s.bookmark_titles.push_back("Page " + std::to_string(i));
    const std::vector<MENU_ENTRY_MODEL> entries = build_bookmark_entries(s);
    // Five fixed entries come before the bookmarks, so bookmark i stands at index 5 + i.
    ASSERT_EQ(5u + 12u, entries.size());
    EXPECT_EQ("Add Bookmark...", entries[0].text);
    EXPECT_TRUE(entries[1].enabled); // Edit Bookmarks
    EXPECT_EQ("Home", entries[3].text);
    EXPECT_TRUE(entries[3].separator);
    for (int i = 0; i < 12; ++i)
    {
        const MENU_ENTRY_MODEL& e = entries[static_cast<size_t>(5 + i)];
        // The hints start at F2: page 0 reads "Page 0 (F2)", page 8 "Page 8 (F10)", and from page
        // 9 on the title stands alone.
        const std::string expected =
            "Page " + std::to_string(i) + (i < 9 ? " (F" + std::to_string(i + 2) + ")" : "");
        EXPECT_EQ(expected, e.text);
        EXPECT_EQ(MAIN_MENU_OPEN_BOOKMARK, e.command);
        // All bookmarks share one command, so the value, counted from 0, is what says which of
        // them to open.
        EXPECT_EQ(i, e.value);
        EXPECT_EQ(i == 0, e.separator);
    }
    // Without bookmarks and without a current page, only the home entry is on.
    MAIN_MENU_STATE empty = offline_game();
    empty.has_current_link = false;
    const std::vector<MENU_ENTRY_MODEL> none = build_bookmark_entries(empty);
    ASSERT_EQ(5u, none.size());
    for (size_t i = 0; i < none.size(); ++i)
        EXPECT_EQ(i == 3, none[i].enabled) << none[i].text;
}

TEST(MainMenuModel, RecentPagesNewestFirstAndClearOnlyWithPages)
{
    MAIN_MENU_STATE s = offline_game();
    // Without pages the list still holds the clear entry, switched off, so back() has something to
    // read.
    EXPECT_FALSE(build_recent_entries(s).back().enabled);
    s.recent_titles = {"Newest", "Older"};
    const std::vector<MENU_ENTRY_MODEL> entries = build_recent_entries(s);
    ASSERT_EQ(3u, entries.size());
    EXPECT_EQ("Newest", entries[0].text);
    // The value is the page's place in recent_titles, so "Older" at index 1 carries 1.
    EXPECT_EQ(1, entries[1].value);
    EXPECT_EQ("Clear Recent Pages", entries[2].text);
    EXPECT_TRUE(entries[2].separator);
    EXPECT_TRUE(entries[2].enabled);
}
} // namespace
