// The team page's tabs that show a report page of the club: the page is written into
// the game's report folders on the spot and shown in a browser filling the centre.
#include <string>

#include "gui/skin/gui_skin.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_report.h"
#include "reports/news/txt_news_pages.h"
#include "reports/team/team_batting_stats_report.h"
#include "reports/team/team_fielding_stats_report.h"
#include "reports/team/team_financial_report.h"
#include "reports/team/team_personnel_page.h"
#include "reports/team/team_pitching_stats_report.h"
#include "reports/team/team_player_salary_report.h"
#include "reports/team/team_positional_strength_overview.h"
#include "reports/team/team_prospect_pages.h"
#include "reports/team/team_ratings_reports.h"
#include "reports/team/team_report_page.h"
#include "reports/team/team_roster_page.h"
#include "reports/team/team_schedule_page.h"
#include "reports/team/team_stats_report.h"
#include "pages/team/team_page_settings.h"
#include "platform/app_hooks.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"

using namespace team_page;

namespace team_report_views_impl
{
// The history text kind of the club's all-transactions file.
constexpr int32_t TEAM_ALL_TRANSACTIONS_KIND = 10;

// Shows the written page in the browser that fills the centre; unless the view keeps the
// tab's title, the page's own caption becomes the title's sub title.
void show_report(TEAM_PAGE* page, OPEN_GAME_FOLDER which, const KWEL_STRING& file, bool page_caption = true)
{
    // The callers write the report while evaluating the file argument, so by now the page already
    // exists on disk. Without a frame or a report folder it is simply not shown.
    PANEL_FRAME* frame = page->panel_frame;
    FOLDER folder;
    if (frame == nullptr || !get_report_folder(which, &folder))
        return;
    WM_MANAGER* centre = frame->get_content();
    // The nothrow form returns nullptr when memory runs out, which is what makes the test and the
    // message below reachable; plain new would throw instead.
    auto* panel = new (std::nothrow)
        BROWSER_PANEL(0, 0, centre->width, centre->height, folder, file, frame, false, true, false);
    if (panel == nullptr)
    {
        error_msgbox("TEAM_PAGE::create_page - unable to create browser_panel");
        return;
    }
    // With page_caption false neither the sub title nor the follower is set, so the heading stays
    // put while the user follows links. Otherwise the caption is taken once now and again on later
    // changes. The page travels to the callback as an integer, so it has to outlive the panel.
    if (page_caption)
    {
        page->view_sub_title = panel->get_title().c_str();
        // The page's links lead to pages of their own (the schedule's other months):
        // the heading follows the page shown.
        panel->set_title_follower(
            [](BROWSER_PANEL* shown, intptr_t owner)
            { reinterpret_cast<TEAM_PAGE*>(owner)->follow_view_sub_title(shown->get_title().c_str()); },
            reinterpret_cast<intptr_t>(page));
    }
    frame->add_object(panel, true);
}

// The reports of the Reports tab, in menu order; a separator goes before the marked ones.
enum REPORT_CONDITION : uint8_t
{
    ALWAYS,
    // Depends on the rules of the league found by rules_league_of, so a minor league club follows
    // its parent league here.
    WITH_FINANCIALS,
    WITH_AFFILIATES,
};

// The command has two roles: it is sent by the menu item, and it is the number that
// selected_report is compared with and write_report switches on. The two must therefore share one
// set of values.
struct REPORT_ENTRY
{
    int32_t command;
    const char* caption;
    bool separator_before;
    REPORT_CONDITION condition;
};

// These numbers are matched against the stored report choice, so changing one changes what an
// already stored choice opens. The numbers for player salaries and the minor league system come
// from the included headers.
constexpr int32_t REPORT_BATTING = 31, REPORT_PITCHING = 32, REPORT_FIELDING = 33, REPORT_RATINGS = 34,
                  REPORT_POSITIONAL = 35, REPORT_POTENTIAL = 36, REPORT_DEVELOPMENT = 37, REPORT_FINANCIAL = 38,
                  REPORT_PERSONNEL = 40, REPORT_MAJOR_TRANSACTIONS = 41, REPORT_ALL_TRANSACTIONS = 42,
                  REPORT_NEWS_LOG = 43, REPORT_INJURY_LOG = 44, REPORT_DEVELOPMENT_LOG = 45,
                  REPORT_TOP_PROSPECTS = 46, REPORT_SCHEDULE = 48, REPORT_ROSTER = 49, REPORT_LEADERS = 50;

// The order here is the menu's, independent of the numbers. A separator belongs to its entry and
// disappears with it when the entry is not offered; the entries marked for one are all ALWAYS, so
// the groups stay apart for every club.
constexpr REPORT_ENTRY REPORTS[] = {
    {REPORT_LEADERS, "Leaders", false, ALWAYS},
    {REPORT_BATTING, "Player Batting Stats", false, ALWAYS},
    {REPORT_PITCHING, "Player Pitching Stats", false, ALWAYS},
    {REPORT_FIELDING, "Player Fielding Stats", false, ALWAYS},
    {REPORT_DEVELOPMENT, "Player Development Report", true, ALWAYS},
    {REPORT_RATINGS, "Player Ratings", true, ALWAYS},
    {REPORT_POTENTIAL, "Player Potential Ratings", false, ALWAYS},
    {REPORT_POSITIONAL, "Positional Strength Overview", false, ALWAYS},
    {REPORT_ROSTER, "Roster", true, ALWAYS},
    {REPORT_PERSONNEL, "Personnel", false, ALWAYS},
    {REPORT_FINANCIAL, "Financial Report", false, WITH_FINANCIALS},
    {REPORT_PLAYER_SALARIES, "Player Salaries", false, WITH_FINANCIALS},
    {REPORT_SCHEDULE, "Schedule", false, ALWAYS},
    {REPORT_NEWS_LOG, "News Log", true, ALWAYS},
    {REPORT_MAJOR_TRANSACTIONS, "Major Transactions", false, ALWAYS},
    {REPORT_ALL_TRANSACTIONS, "All Transactions", false, ALWAYS},
    {REPORT_INJURY_LOG, "Injury Log", false, ALWAYS},
    {REPORT_TOP_PROSPECTS, "Top Prospects", true, ALWAYS},
    {REPORT_MINOR_LEAGUE_SYSTEM, "Minor League System", false, WITH_AFFILIATES},
};

// The league whose rules the club plays by: its own, or the one above it.
const LEAGUE* rules_league_of(const TEAM& team)
{
    // Climbs a single level: a league with parent 3 yields league 3, unless that one cannot be
    // found, in which case the club's own league is used. The result is null when the club's
    // league is not found either.
    const LEAGUE* league = db->get_league(team.league_id);
    if (league != nullptr && league->parent_league_id > 0)
        if (const LEAGUE* parent = db->get_league(league->parent_league_id))
            return parent;
    return league;
}

bool report_offered(const REPORT_ENTRY& entry, const TEAM& team)
{
    switch (entry.condition)
    {
    case WITH_FINANCIALS:
    {
        // A club without a league is not offered the financial reports.
        const LEAGUE* league = rules_league_of(team);
        return league != nullptr && league->rules_financials;
    }
    case WITH_AFFILIATES:
        return team.has_affiliates();
    // Shares the default, so a condition added to the enum without a case of its own is offered to
    // all clubs.
    case ALWAYS:
    default:
        return true;
    }
}

WM_MENU* make_title_menu(const char* caption)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* menu =
        new WM_MENU(0, 0, -1, -1, caption, WM_MENU_BELOW, skin.get_style_set("PANEL_ACTION_BUTTON"),
                    skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                    &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                    &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    // The arrow is optional: a skin without that image gives a menu with its caption alone.
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
        menu->icon.copy_from(*arrow);
    return menu;
}

// The scout whose view the ratings reports show: the scouting association (-1) or the
// user's head scout; any other id, read from an old link, falls back to the association.
int32_t checked_report_scout()
{
    // The corrected id is written back to the static PLAYER_LIST_PANEL::page_scout_id, so whatever
    // reads it later sees the corrected value as well. If the user's head scout is 812, then 812
    // stays and 55 becomes -1.
    const HUMAN_MANAGER* user = db != nullptr ? db->current_manager : nullptr;
    const TEAM* own = user != nullptr && user->team_id > 0 ? db->get_team(user->team_id) : nullptr;
    const int32_t head_scout = own != nullptr ? own->get_head_scout_id() : 0;
    // The test for head_scout <= 0 is not redundant: a user without a head scout has 0 here, and a
    // stored id of 0 would equal it and slip through the comparison alone.
    if (PLAYER_LIST_PANEL::page_scout_id != -1 &&
        (head_scout <= 0 || PLAYER_LIST_PANEL::page_scout_id != head_scout))
        PLAYER_LIST_PANEL::page_scout_id = -1;
    return PLAYER_LIST_PANEL::page_scout_id;
}

void add_scout_menu(TEAM_PAGE* page)
{
    // Called for its side effect, so that the menu is built with the shared scout id already
    // corrected; the returned value is not needed.
    checked_report_scout();
    const HUMAN_MANAGER* user = db->current_manager;
    const TEAM* own = user != nullptr && user->team_id > 0 ? db->get_team(user->team_id) : nullptr;
    const int32_t head_scout = own != nullptr ? own->get_head_scout_id() : 0;
    const COACH* scout = head_scout > 0 ? db->get_coach(head_scout) : nullptr;
    WM_MENU* menu = make_title_menu("Select Scout");
    // The scout's id is packed into the command as CMD_SCOUT_FIRST - 1 + id. Scout 812 is sent as
    // CMD_SCOUT_FIRST + 811, and the association takes the slot that id 0 would have.
    menu->add_command("VORN Scouting Association ", page_handle_callback, CMD_SCOUT_FIRST - 1, 0, false);
    menu->place_floating_menu();
    if (scout != nullptr)
    {
        menu->add_command((std::string(scout->get_full_name(false).c_str()) + " (Scouting Director)").c_str(),
                          page_handle_callback, CMD_SCOUT_FIRST - 1 + head_scout, 0, true);
        menu->place_floating_menu();
    }
    page->panel_frame->add_title_object(menu);
}

// Produces the chosen report and returns the file to show. A number without a case gets the
// batting report, so the caller receives a page whatever it passes.
KWEL_STRING write_report(int32_t report, int32_t team_id)
{
    // The log reports differ only in the kind of text file; the club and the remaining arguments
    // are the same for all of them.
    const auto news = [&](int32_t kind) { return convert_txt_news_file_to_html(kind, team_id, 0, 0, 1); };
    switch (report)
    {
    case REPORT_LEADERS:
        return make_team_stats_report(team_id);
    case REPORT_PITCHING:
        return make_team_pitching_stats_report(team_id, 0, 1);
    case REPORT_FIELDING:
        return make_team_fielding_stats_report(team_id);
    case REPORT_RATINGS:
        // The scout is checked before the report is written, so the ratings never come from an id
        // that the scout menu does not offer.
        return make_team_ratings_report(team_id, checked_report_scout());
    case REPORT_POTENTIAL:
        return make_team_potential_ratings_report(team_id, checked_report_scout());
    case REPORT_POSITIONAL:
        return make_team_positional_strength_overview(team_id);
    case REPORT_ROSTER:
        return make_team_roster_page(team_id);
    case REPORT_PERSONNEL:
        return make_team_personnel_report(team_id);
    case REPORT_FINANCIAL:
        return make_team_financial_report(team_id);
    case REPORT_PLAYER_SALARIES:
        return make_team_player_salary_report(team_id);
    case REPORT_SCHEDULE:
        // The same call as the Schedule tab makes, so both open the same page.
        return make_team_schedule_page(team_id, -1);
    case REPORT_NEWS_LOG:
        return news(TXT_FILE_TEAM_NEWS);
    case REPORT_MAJOR_TRANSACTIONS:
        return news(TXT_FILE_TEAM_TRANSACTIONS);
    case REPORT_ALL_TRANSACTIONS:
        return news(TXT_FILE_TEAM_ALL_TRANSACTIONS);
    case REPORT_INJURY_LOG:
        return news(TXT_FILE_TEAM_INJURIES);
    case REPORT_DEVELOPMENT_LOG:
        return news(TXT_FILE_TEAM_DEVELOPMENT);
    case REPORT_TOP_PROSPECTS:
        return make_team_top_prospects_page(team_id);
    case REPORT_MINOR_LEAGUE_SYSTEM:
        return make_team_minor_league_system_report(team_id);
    case REPORT_BATTING:
    default:
        return make_team_batting_stats_report(team_id, 0, 1);
    }
}

// The Reports tab: the chosen report of the club, written now, under its menus.
void reports_view(TEAM_PAGE* page)
{
    // The report menu is added before anything is chosen or written, so it is there for the
    // development view too and the user can always switch away from it.
    if (page->team == nullptr || page->panel_frame == nullptr)
        return;
    const TEAM& team = *page->team;
    WM_MENU* menu = make_title_menu("Select Report");
    for (const REPORT_ENTRY& entry : REPORTS)
        if (report_offered(entry, team))
        {
            menu->add_command(entry.caption, page_handle_callback, entry.command, 0, entry.separator_before);
            menu->place_floating_menu();
        }
    page->panel_frame->add_title_object(menu);
    // A reference into the page settings, not a copy: the fallback to the batting report below
    // also replaces the stored choice.
    int32_t& report = team_page_settings().selected_report;
    // The development comparison is a view of the page, not a report page.
    if (report == REPORT_DEVELOPMENT)
    {
        page->view_link_title = "Player Development Report";
        page->create_development_report_view();
        return;
    }
    // A stored choice outside the reports shows the batting report.
    if (report < CMD_REPORT_FIRST || report > CMD_REPORT_LAST)
        report = REPORT_BATTING;
    // The report is written anew on each build of the tab, so it reflects the game as it stands
    // now.
    const KWEL_STRING file = write_report(report, team.team_id);
    // Only these two reports depend on a scout. Their menu is added after the report menu, so it
    // comes second among the title objects.
    if (report == REPORT_RATINGS || report == REPORT_POTENTIAL)
        add_scout_menu(page);
    show_report(page, OPEN_GAME_FOLDER_HTML_TEAMS, file);
}

// The Home tab: the club's home page of the report site.
void home_view(TEAM_PAGE* page)
{
    // The page is written first, as the argument of the call, and then shown. The menu and the
    // stored report choice of the Reports tab play no part here.
    if (page->team != nullptr)
        show_report(page, OPEN_GAME_FOLDER_HTML_TEAMS, make_team_report(page->team->team_id));
}

void transactions_log_view(TEAM_PAGE* page)
{
    if (page->team != nullptr)
        show_report(page, OPEN_GAME_FOLDER_HTML_TEAMS,
                    convert_txt_news_file_to_html(TEAM_ALL_TRANSACTIONS_KIND, page->team->team_id, 0, 0, 1));
}

// Uses the same writer as the Player Salaries entry of the Reports tab, but leaves selected_report
// as it was.
void salary_view(TEAM_PAGE* page)
{
    if (page->team != nullptr)
        show_report(page, OPEN_GAME_FOLDER_HTML_TEAMS, make_team_player_salary_report(page->team->team_id));
}

void schedule_view(TEAM_PAGE* page)
{
    if (page->team != nullptr)
        show_report(page, OPEN_GAME_FOLDER_HTML_TEAMS, make_team_schedule_page(page->team->team_id, -1));
}

void history_view(TEAM_PAGE* page)
{
    if (page->team == nullptr)
        return;
    // Only the club is filled in; the other arguments keep the values the struct starts with. This
    // report is shown from the history folder, unlike the other views, which use the teams folder.
    HISTORY_REPORT_ARGS args;
    args.team_id = page->team->team_id;
    // The club's history keeps the tab's title.
    show_report(page, OPEN_GAME_FOLDER_HTML_HISTORY, make_history_report(HISTORY_TEAM_INDEX, args), false);
}
} // namespace team_report_views_impl

void register_team_report_views()
{
    using namespace team_report_views_impl;
    // The views already have the signature a builder needs and are passed as they are. No command
    // handler is registered here, although the menus send commands through page_handle_callback.
    register_team_tab_builder(TAB_TRANSACTIONS_LOG, transactions_log_view);
    register_team_tab_builder(TAB_SALARY, salary_view);
    register_team_tab_builder(TAB_SCHEDULE, schedule_view);
    register_team_tab_builder(TAB_HISTORY, history_view);
    register_team_tab_builder(TAB_REPORTS, reports_view);
    register_team_tab_builder(TAB_HOME, home_view);
}
