/*
 * Turns a MAIN_MENU_STATE into the captions, flags and entries of the menu bar, reading the state
 * and never changing it. build_main_menu starts from a MENU_MODEL that is present and enabled and
 * picks the rules of one menu by its id; those rules clear the flags and append the entries.
 * Entries are appended in call order, so moving a call moves the line in the menu. A page command
 * without a handler keeps its line but disables it. The two switch functions at the end compute
 * flags alone and build no entries.
 */
#include "pages/shell/main_menu_model.h"

#include "pages/shell/main_menu_commands.h"
#include "platform/translation.h"

namespace main_menu_model_impl
{
// The null test has to come first: it keeps an unset callback from being called and leaves page
// entries enabled in a state that supplies none.
bool available(const MAIN_MENU_STATE& s, int32_t command)
{
    return s.command_available == nullptr || s.command_available(command);
}

// Holds references to the state and to the target list, so both must outlive it. The reference
// that page and global return points into the vector and can dangle after the next append, so use
// it in the same statement, as the Recent and Bookmarks builders do.
struct BUILDER
{
    const MAIN_MENU_STATE& state;
    std::vector<MENU_ENTRY_MODEL>& out;

    // The text is copied into a std::string, so it must not be null, but the c_str() of a local
    // string is fine.
    MENU_ENTRY_MODEL& page(const char* text, int32_t command, bool separator = false, int32_t value = 0)
    {
        MENU_ENTRY_MODEL e;
        e.text = text;
        e.command = command;
        e.value = value;
        e.separator = separator;
        e.enabled = available(state, command);
        out.push_back(std::move(e));
        return out.back();
    }
    // Does not ask command_available, which covers page commands only. A global entry therefore
    // starts enabled, and build_play blocks its own through the flag of the whole menu.
    MENU_ENTRY_MODEL& global(const char* text, int32_t command, bool separator = false, int32_t value = 0)
    {
        MENU_ENTRY_MODEL e;
        e.text = text;
        e.command = command;
        e.value = value;
        e.global = true;
        e.separator = separator;
        out.push_back(std::move(e));
        return out.back();
    }
};

void build_game(const MAIN_MENU_STATE& s, MENU_MODEL& m)
{
    m.caption = "Game";
    // With a negative user id the menu keeps its place in the bar, disabled and without entries.
    if (s.local_user_id < 0)
    {
        m.enabled = false;
        return;
    }
    BUILDER b{s, m.entries};
    const bool loaded = s.game_loaded;
    // True in any offline game; in an online league it is true only for a commissioner.
    const bool free_of_commissioner = !needs_commissioner(s);
    if (loaded)
    {
        b.page("Human Manager Status", MAIN_MENU_MANAGER_STATUS);
        if (free_of_commissioner)
            b.page("Add / Edit Human Manager...", MAIN_MENU_ADD_MANAGER);
        b.page("Select Human Manager...", MAIN_MENU_SELECT_MANAGER);
        // A manager's own copy keeps his server settings his: Game Setup opens on them.
        if (free_of_commissioner || s.own_copy)
            b.page("Game Setup", MAIN_MENU_GAME_SETUP, true);
        if (free_of_commissioner)
            b.page("Database Info", MAIN_MENU_DATABASE_INFO);
    }
    b.page("Create New Game", MAIN_MENU_CREATE_GAME, true);
    b.page("Load Saved Game...", MAIN_MENU_LOAD_GAME);
    b.page("Save Game", MAIN_MENU_SAVE_GAME);
    if (loaded)
    {
        b.page("Make Backup", MAIN_MENU_MAKE_BACKUP);
        b.page("Restore From Backup", MAIN_MENU_RESTORE_BACKUP);
        if (s.online_league)
            b.page("Load Online League File", MAIN_MENU_LOAD_ONLINE_FILE);
        // The line that opens the sub-menu is filled by hand because it has no command of its own.
        // A second BUILDER appends to its children, so the entry may be moved into the menu only
        // after the last child is added.
        MENU_ENTRY_MODEL almanac;
        almanac.text = "Open Almanac";
        almanac.submenu = true;
        BUILDER sub{s, almanac.children};
        for (const MENU_LIST_ITEM& a : s.almanacs)
        {
            std::string text = a.text;
            // rfind with start position 0 matches only at the beginning of the text. The prefix is
            // 8 characters long, so "almanac_2031" becomes "Almanac 2031"; other names are shown
            // unchanged.
            if (text.rfind("almanac_", 0) == 0)
                text = "Almanac " + text.substr(8);
            // The command carries the almanac's own id, not its position in this loop, so an
            // almanac left out of the list does not shift the commands of the others.
            sub.page(text.c_str(), MAIN_MENU_ALMANAC_FIRST + a.id);
        }
        // Separates the options from the almanacs above; with no almanacs this is the first line
        // and needs no separator.
        sub.page("Almanac options", MAIN_MENU_ALMANAC_OPTIONS, !s.almanacs.empty());
        sub.page("Generate almanac now", MAIN_MENU_GENERATE_ALMANAC);
        m.entries.push_back(std::move(almanac));
        b.page("Add-Ons Central", MAIN_MENU_ADDONS);
    }
    b.page("Load Quickstart Game...", MAIN_MENU_LOAD_QUICKSTART, true);
    if (loaded && free_of_commissioner)
        b.page("Save Game as Quickstart...", MAIN_MENU_SAVE_QUICKSTART);
    b.page("VORN Preferences...", MAIN_MENU_PREFERENCES, true);
    b.page("VORN Main Screen", MAIN_MENU_MAIN_SCREEN);
    b.page("Credits", MAIN_MENU_CREDITS);
    b.page("Check for Updates", MAIN_MENU_CHECK_UPDATES);
    if (s.performance_tests)
        b.page("Run Performance Tests", MAIN_MENU_PERFORMANCE_TESTS);
    b.page("Quit", MAIN_MENU_QUIT, true);
}

void build_play(const MAIN_MENU_STATE& s, MENU_MODEL& m)
{
    m.caption = "";
    if (!s.game_loaded || !s.has_manager)
    {
        m.enabled = false;
        return;
    }
    BUILDER b{s, m.entries};
    b.global(translate("Auto-Play Today"), -1017);
    b.global(translate("Auto-Play until next Week"), -1018);
    b.global(translate("Auto-Play until next Month"), -1019);
    b.global(translate("Auto-Play until next Year"), -1020);
    b.global(translate("Auto-Play until Date X"), -1025);
    b.page(translate("Play Exhibition Game"), MAIN_MENU_EXHIBITION, true);
    b.page(translate("Watch Saved Replay"), MAIN_MENU_WATCH_REPLAY);
    // Remembers whether the group of event lines already has its separator. With two events the
    // first gets it and the second does not; with no events the playoff line below gets it
    // instead.
    bool event_added = false;
    if (s.league_selected)
        for (const MENU_LIST_ITEM& e : s.upcoming_events)
        {
            // The event lines share one command, and the second value tells them apart by event
            // type.
            b.global(e.text.c_str(), -1022, !event_added, e.id);
            event_added = true;
        }
    if (s.league_selected && s.league_state == 3 && !s.playoff_winner)
        b.global(translate("Auto-Play until Playoffs end"), -1021, !event_added);
    // Comes after the entries are built, so a manager without commissioner rights in an online
    // league still gets the full list in a disabled menu.
    if (needs_commissioner(s))
        m.enabled = false;
}

void build_manager(const MAIN_MENU_STATE& s, MENU_MODEL& m)
{
    m.caption = "Manager";
    m.enabled = s.game_loaded && s.has_manager;
    // The enabled flag is set before this return, so without a manager the menu is disabled and
    // empty. With a manager but no loaded game it has entries but stays disabled.
    if (!s.has_manager)
        return;
    BUILDER b{s, m.entries};
    b.page("Home Page", MAIN_MENU_MANAGER_HOME);
    if (s.online_league && s.commissioner)
        b.page("Commish Portal", MAIN_MENU_COMMISSIONER_PORTAL);
    b.page("News", MAIN_MENU_MANAGER_NEWS);
    b.page("History", MAIN_MENU_MANAGER_HISTORY);
    b.page("Options", MAIN_MENU_MANAGER_OPTIONS, true);
    // Both parts are needed: a team id of 0 means no team, and a team someone else runs gives him
    // neither the team line nor the resignation. The flag also decides which line opens the group:
    // the team line if it is there, otherwise Available Jobs.
    const bool team_entry = s.manager_team_id != 0 && s.manager_runs_team;
    if (team_entry)
        b.global(s.manager_team_text.c_str(), -1004, true, s.manager_team_id);
    b.page("Available Jobs", MAIN_MENU_AVAILABLE_JOBS, !team_entry);
    if (team_entry)
        b.page("Resign from Team...", MAIN_MENU_RESIGN);
    b.page("Player Search & Shortlist", MAIN_MENU_PLAYER_SEARCH, true);
    if (s.complete_scouting || s.complete_coaching)
        b.page("Staff Search & Shortlist", MAIN_MENU_STAFF_SEARCH);
    b.page("Explore World", MAIN_MENU_EXPLORE_WORLD, true);
}

// Fills only the children; the caller sets the text and the sub-menu flag. The command numbers do
// not follow the order of the lines, so a line can be moved without renumbering.
void build_reports(const MAIN_MENU_STATE& s, MENU_ENTRY_MODEL& reports)
{
    BUILDER b{s, reports.children};
    b.page(translate("League Standings"), 101);
    b.page(translate("Team vs. Team Standings"), 118, true);
    b.page(translate("League Batting Stats"), 102);
    b.page(translate("League Pitching Stats"), 103);
    b.page(translate("League Fielding Stats"), 104);
    b.page(translate("News Log"), 105, true);
    b.page(translate("Major Transactions"), 106);
    b.page(translate("All Transactions"), 107);
    b.page(translate("Last Draft Log"), 110);
    b.page(translate("Injury Log"), 108, true);
    b.page(translate("Under The Knife - Injury Report"), 109);
    b.page(translate("Free Agents"), 111, true);
    b.page(translate("Upcoming Free Agents"), 115);
    if (s.rules_trading)
        b.page(translate("Trading Block"), 121, true);
    // A period of 0 hides the waiver line here and in the League menu itself; the trading rule is
    // tested in both places too, so change such a rule in both.
    if (s.waiver_period_length != 0)
        b.page(translate("Waiver Wire"), 122);
    b.page(translate("Rookie Draft Pool"), 116, true);
    b.page(translate("Positional Strength by Teams"), 114);
    b.page(translate("Positional Strength by Positions"), 112);
    b.page(translate("Available Coaches"), 113);
    b.page(translate("Team Power Rankings"), 117, true);
    b.page(translate("Top Game Performances"), 124);
    b.page(translate("Top Players"), 120);
    b.page(translate("Top Prospects"), 119);
    if (s.has_child_leagues)
        b.page(translate("Top Minor League Systems"), 123);
    if (!s.has_parent_league)
        b.page(translate("Financial Report"), 125, true);
}

void build_league(const MAIN_MENU_STATE& s, MENU_MODEL& m)
{
    // The caption is chosen before the early return, so a bar without a selected league still
    // reads "League".
    m.caption = s.game_loaded && s.league_selected ? s.league_abbreviation : "League";
    m.enabled = s.game_loaded && s.league_selected;
    if (!m.enabled)
        return;
    BUILDER b{s, m.entries};
    // Compared with the size further down to learn whether any of the conditional lines in between
    // was added. If, say, only Spring Training was, the size goes from 0 to 1 and Home Page gets a
    // separator; otherwise Home Page is the first line and gets none.
    const size_t before = m.entries.size();
    // These draft tests are independent, so more than one line can appear at once. The first three
    // send the same command and differ only in their text.
    if (s.next_draft_type == 2)
        b.page("Expansion Draft & Protection Lists", MAIN_MENU_DRAFT);
    if (s.inaugural_draft_today)
        b.page("Inaugural Draft", MAIN_MENU_DRAFT);
    if (s.first_year_draft_today)
        b.page("First-Year Player Draft", MAIN_MENU_DRAFT);
    if (s.rule_5_draft_today)
        b.page("Rule 5 Draft", MAIN_MENU_RULE_5_DRAFT);
    if (s.rules_spring_training && (s.spring_training_today || s.league_state == 1))
        b.page("Spring Training", MAIN_MENU_SPRING_TRAINING);
    if (!needs_commissioner(s) && s.league_state == 4 && !s.award_vote_done)
        b.page("Manual Award Voting", MAIN_MENU_AWARD_VOTING);
    if (!needs_commissioner(s) && s.all_star_vote_open)
        b.page("Manual All-Star Voting", MAIN_MENU_ALL_STAR_VOTING);
    // The Rule 5 pool takes precedence, so at most one pool line is shown; both send the same
    // command.
    if (s.rule_5_draft_today)
        b.page("Rule 5 Draft Pool", MAIN_MENU_DRAFT_POOL);
    else if (s.show_draft_pool)
        b.page("Draft Pool", MAIN_MENU_DRAFT_POOL);
    b.page("Home Page", MAIN_MENU_LEAGUE_HOME, m.entries.size() != before);
    b.page("News", MAIN_MENU_LEAGUE_NEWS, true);
    MENU_ENTRY_MODEL reports;
    reports.text = "Reports";
    reports.submenu = true;
    build_reports(s, reports);
    m.entries.push_back(std::move(reports));
    b.page("Standings", MAIN_MENU_STANDINGS, true);
    b.page("Scores & Schedule", MAIN_MENU_SCHEDULE);
    b.page("Statistics", MAIN_MENU_STATISTICS);
    b.page("Transactions", MAIN_MENU_TRANSACTIONS, true);
    b.page("Free Agents", MAIN_MENU_FREE_AGENTS);
    if (s.rules_trading)
        b.page("Trade", MAIN_MENU_TRADE);
    if (s.waiver_period_length != 0)
        b.page("Waiver Wire", MAIN_MENU_WAIVER_WIRE);
    if (s.complete_scouting || s.complete_coaching)
        b.page("Available Personnel", MAIN_MENU_AVAILABLE_PERSONNEL);
    b.page("History", MAIN_MENU_LEAGUE_HISTORY, true);
}

void build_teams(const MAIN_MENU_STATE& s, MENU_MODEL& m)
{
    m.caption = "Teams";
    m.enabled = s.game_loaded;
    if (!s.game_loaded)
        return;
    BUILDER b{s, m.entries};
    // The team id is added to the base of a command range, so the line names its team without
    // using the second value.
    for (const MENU_LIST_ITEM& t : s.teams)
        b.page(t.text.c_str(), MAIN_MENU_TEAM_FIRST + t.id);
}

void build_help(const MAIN_MENU_STATE& s, MENU_MODEL& m)
{
    m.caption = " ? ";
    BUILDER b{s, m.entries};
    b.page("HELP (F1)", MAIN_MENU_HELP);
    b.page("Help Index", MAIN_MENU_HELP_INDEX, true);
    b.page("Video Tutorials", MAIN_MENU_VIDEO_TUTORIALS);
    b.page("Manual", MAIN_MENU_MANUAL);
    b.page("FAQ", MAIN_MENU_FAQ);
    b.page("Technical Support", MAIN_MENU_SUPPORT);
    b.page("VORN Community", MAIN_MENU_COMMUNITY, true);
    b.page("VORN Mods", MAIN_MENU_MODS);
    b.page("About", MAIN_MENU_ABOUT, true);
}

void build_selector(const MAIN_MENU_STATE& s, MENU_MODEL& m)
{
    m.caption = "Select League";
    // An absent menu still gets its caption and enabled flag, but the return below leaves it
    // without entries.
    m.present = s.local_user_id >= 0;
    m.enabled = s.game_loaded;
    if (!m.present)
        return;
    BUILDER b{s, m.entries};
    for (size_t i = 0; i < s.leagues.size(); ++i)
    {
        const MENU_LIST_ITEM& l = s.leagues[i];
        // A separator goes wherever the level differs from that of the league before: levels 1, 1,
        // 2 put one above the third line. The test of i comes first because the first league has
        // no predecessor.
        b.page(l.text.c_str(), MAIN_MENU_LEAGUE_SELECT_FIRST + l.id,
               i > 0 && s.leagues[i - 1].level != l.level);
    }
}

void build_act_as(const MAIN_MENU_STATE& s, MENU_MODEL& m)
{
    m.caption = "Act as: " + s.act_as_team_name;
    m.present = s.local_user_id >= 0 && s.has_manager && s.commissioner;
    m.enabled = s.game_loaded;
    if (!m.present)
        return;
    BUILDER b{s, m.entries};
    // All lines of this menu send the same command; the value is the team id, and 0 stands for no
    // team.
    b.page("None", MAIN_MENU_ACT_AS, false, 0);
    // Sets the teams apart from "None" with one separator above the first team.
    bool first = true;
    for (const MENU_LIST_ITEM& t : s.act_as_teams)
    {
        b.page(t.text.c_str(), MAIN_MENU_ACT_AS, first, t.id);
        first = false;
    }
}
} // namespace main_menu_model_impl

namespace mmm = main_menu_model_impl;

std::vector<MENU_ENTRY_MODEL> build_recent_entries(const MAIN_MENU_STATE& s)
{
    std::vector<MENU_ENTRY_MODEL> out;
    mmm::BUILDER b{s, out};
    // The value is the position in recent_titles, so two pages with the same title remain
    // distinct.
    for (size_t i = 0; i < s.recent_titles.size(); ++i)
        b.page(s.recent_titles[i].c_str(), MAIN_MENU_OPEN_RECENT, false, static_cast<int32_t>(i));
    // The &= can only take the enabled state away: the line needs both a handler and something to
    // clear. A plain assignment would enable it without a handler.
    b.page("Clear Recent Pages", MAIN_MENU_CLEAR_RECENT, true).enabled &= !s.recent_titles.empty();
    return out;
}

std::vector<MENU_ENTRY_MODEL> build_bookmark_entries(const MAIN_MENU_STATE& s)
{
    std::vector<MENU_ENTRY_MODEL> out;
    mmm::BUILDER b{s, out};
    const bool any = !s.bookmark_titles.empty();
    b.page("Add Bookmark...", MAIN_MENU_ADD_BOOKMARK).enabled &= s.has_current_link;
    b.page("Edit Bookmarks...", MAIN_MENU_EDIT_BOOKMARKS).enabled &= any;
    b.page("Clear Bookmarks", MAIN_MENU_CLEAR_BOOKMARKS).enabled &= any;
    b.page(s.home_link_title.c_str(), MAIN_MENU_OPEN_HOME_LINK, true);
    b.page("Set Starting Page...", MAIN_MENU_SET_STARTING_PAGE).enabled &= s.has_current_link;
    for (size_t i = 0; i < s.bookmark_titles.size(); ++i)
    {
        std::string text = s.bookmark_titles[i];
        // The function keys start at F2, so index 0 shows F2 and index 8 shows F10. From index 9
        // on a bookmark has no key and its title stays bare.
        if (i < 9)
            text += " (F" + std::to_string(i + 2) + ")";
        b.page(text.c_str(), MAIN_MENU_OPEN_BOOKMARK, i == 0, static_cast<int32_t>(i));
    }
    return out;
}

MENU_MODEL build_main_menu(MAIN_MENU_ID id, const MAIN_MENU_STATE& s)
{
    MENU_MODEL m;
    switch (id)
    {
    case MENU_GAME:
        mmm::build_game(s, m);
        break;
    case MENU_PLAY:
        mmm::build_play(s, m);
        break;
    case MENU_MANAGER:
        mmm::build_manager(s, m);
        break;
    case MENU_LEAGUE:
        mmm::build_league(s, m);
        break;
    case MENU_TEAMS:
        mmm::build_teams(s, m);
        break;
    case MENU_RECENT:
        m.caption = "Recent";
        m.enabled = s.local_user_id >= 0;
        if (m.enabled)
            m.entries = build_recent_entries(s);
        break;
    case MENU_BOOKMARKS:
        m.caption = "Bookmarks";
        m.enabled = s.local_user_id >= 0;
        if (m.enabled)
            m.entries = build_bookmark_entries(s);
        break;
    case MENU_HELP:
        mmm::build_help(s, m);
        break;
    case MENU_LEAGUE_SELECTOR:
        mmm::build_selector(s, m);
        break;
    case MENU_ACT_AS:
        mmm::build_act_as(s, m);
        break;
    // An id outside the menus, MAIN_MENU_COUNT included, gives a menu that is not built.
    default:
        m.present = false;
        break;
    }
    return m;
}

std::vector<MENU_MODEL> build_main_menu_model(const MAIN_MENU_STATE& s)
{
    std::vector<MENU_MODEL> menus;
    menus.reserve(MAIN_MENU_COUNT);
    // Absent menus are kept in the result, so the index of a model equals its MAIN_MENU_ID.
    for (int32_t i = 0; i < MAIN_MENU_COUNT; ++i)
        menus.push_back(build_main_menu(static_cast<MAIN_MENU_ID>(i), s));
    return menus;
}

bool menu_enabled_after_switch(MAIN_MENU_ID id, bool was_enabled, bool on, const MAIN_MENU_STATE& s)
{
    // The help menu is none of the switched widgets.
    if (id == MENU_HELP)
        return was_enabled;
    if (!on)
        return false;
    switch (id)
    {
    // Needs no loaded game, since creating and loading one are done from this menu.
    case MENU_GAME:
        return true;
    case MENU_PLAY:
        // When the rule fails, the old state is kept rather than cleared. After an off switch that
        // state is false, so Play stays disabled for a manager who lacks commissioner rights.
        return s.game_loaded && !needs_commissioner(s) ? true : was_enabled;
    default:
        return s.game_loaded ? true : was_enabled;
    }
}

bool navigation_enabled_after_switch(bool was_enabled, bool on, const MAIN_MENU_STATE& s)
{
    if (!on)
        return false;
    // Switching on without a game restores nothing: what an earlier off switch disabled stays
    // disabled until a game is loaded.
    return s.game_loaded ? true : was_enabled;
}
