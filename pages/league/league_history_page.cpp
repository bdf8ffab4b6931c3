/*
 * Builds the league history page and switches between its tabs. A page starts from a tab id or a
 * saved link; create_page then takes the current league, makes the frame with its tab row and lets
 * the tab id choose the builder that fills the content. Picking another tab makes a new page
 * object, while picking a year has the same object built again, so the chosen year lasts as long
 * as that object. The test for who enters the league's player lists is also here and serves the
 * Hall of Fame tabs too.
 */
#include "pages/league/league_history_page.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "pages/league/league_page_frame.h"
#include "pages/shell/browser_page.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_report.h"
#include "util/log_file.h"
#include "util/open_game.h"
#include "util/page_link.h"

namespace league_history_page_impl
{
// One entry of the tab row: level 0 is a main tab, level 1 a sub-tab of the main tab before it,
// and id is the tab item id the entry opens.
struct TAB_ENTRY
{
    const char* caption;
    int32_t level;
    int32_t id;
};
// The order carries meaning, since a sub-tab belongs to the nearest level 0 entry above it. Ten
// entries share eight ids: Milestone Watch and Hall of Fame bear the id of their first sub-tab, so
// picking the main tab opens the hitters.
constexpr TAB_ENTRY tab_entries[] = {
    {"History", 0, LEAGUE_HISTORY_PAGE::TAB_HISTORY},
    {"Champions", 0, LEAGUE_HISTORY_PAGE::TAB_CHAMPIONS},
    {"Milestone Watch", 0, LEAGUE_HISTORY_PAGE::TAB_MILESTONE_HITTERS},
    {"Hitters", 1, LEAGUE_HISTORY_PAGE::TAB_MILESTONE_HITTERS},
    {"Pitchers", 1, LEAGUE_HISTORY_PAGE::TAB_MILESTONE_PITCHERS},
    {"Hall of Fame", 0, LEAGUE_HISTORY_PAGE::TAB_HALL_OF_FAME_HITTERS},
    {"Position Players", 1, LEAGUE_HISTORY_PAGE::TAB_HALL_OF_FAME_HITTERS},
    {"Pitchers", 1, LEAGUE_HISTORY_PAGE::TAB_HALL_OF_FAME_PITCHERS},
    {"Retired Players", 0, LEAGUE_HISTORY_PAGE::TAB_RETIRED},
    {"Retired & Active Players", 0, LEAGUE_HISTORY_PAGE::TAB_ALL_PLAYERS},
};
// Taken from the table, so a new entry also enlarges the tabs array below.
constexpr int32_t TAB_COUNT = static_cast<int32_t>(sizeof tab_entries / sizeof tab_entries[0]);
PANEL_FRAME_TAB tabs[TAB_COUNT];
// Guards the single filling of tabs, which the pages share.
bool tabs_set = false;

constexpr int32_t LEAGUE_STATE_OFFSEASON = 4;
} // namespace league_history_page_impl

namespace lhpi = league_history_page_impl;

// The user_id of 1 stands until create_page replaces it with the current league. The statistics
// period is a static setting of the list panel, made here before create_player_list_tab creates
// one.
LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE(int32_t tab) : PAGE_BASE(PAGE_ID), user_id(1), tab_item_id(tab)
{
    PLAYER_LIST_PANEL::set_stats_split(CAREER_STATS_PERIOD);
}

// Reads in the order write_to_page_link writes: user id, then tab. A failed read returns early and
// leaves the current league as it was, with the tab still at History.
LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    int32_t league_id = 0;
    if (!read_league_link_long(link, "LEAGUE_HISTORY_PAGE", "user id", &league_id))
        return;
    user_id = league_id;
    int32_t tab = TAB_HISTORY;
    if (!read_league_link_long(link, "LEAGUE_HISTORY_PAGE", "tab item id", &tab))
        return;
    tab_item_id = tab;
    // create_page asks for the current league and overwrites user_id, so the linked league is
    // shown because it is made current here.
    set_current_league_id(user_id);
}

LEAGUE_HISTORY_PAGE::~LEAGUE_HISTORY_PAGE()
{
    // The list borrows the players; only its storage is the page's.
    player_list.free_all();
}

WM_RESULT_CODE LEAGUE_HISTORY_PAGE::monitor()
{
    // A help request that was served uses up this pass; the base class's monitoring is skipped for
    // it.
    if (serve_league_page_help(PAGE_ID, tab_item_id))
        return WM_RESULT_NOTHING;
    return PAGE_BASE::monitor();
}

bool LEAGUE_HISTORY_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_league_link_long(link, "LEAGUE_HISTORY_PAGE", "write_to_page_link", "user id", user_id);
    // The tab must follow the user id, as the link constructor reads them in that order. The null
    // test comes first, so a missing link is not written through.
    if (link == nullptr || !link->write_long(static_cast<uint32_t>(tab_item_id)) || link->has_failed())
        error_msgbox("LEAGUE_HISTORY_PAGE::write_to_page_link - unable to write tab item id to page link");
    return true;
}

// Fills the shared array on the first call, translating the captions then, and hands out the same
// array afterwards. count may be null when the caller wants the tabs alone.
const PANEL_FRAME_TAB* LEAGUE_HISTORY_PAGE::get_tab_list(int32_t* count)
{
    if (!lhpi::tabs_set)
    {
        for (int32_t i = 0; i < lhpi::TAB_COUNT; ++i)
            lhpi::tabs[i].set(translate(lhpi::tab_entries[i].caption), lhpi::tab_entries[i].level,
                              lhpi::tab_entries[i].id, -1, 0);
        lhpi::tabs_set = true;
    }
    if (count != nullptr)
        *count = lhpi::TAB_COUNT;
    return lhpi::tabs;
}

// Walks the table remembering the latest main caption until the id turns up. For 4 it passes
// History, Champions and Milestone Watch, meets Pitchers with id 4 and returns "Milestone Watch".
// An id outside the table gives an empty string.
const char* LEAGUE_HISTORY_PAGE::get_main_tab_caption(int32_t tab)
{
    const char* caption = "";
    for (const lhpi::TAB_ENTRY& entry : lhpi::tab_entries)
    {
        if (entry.level == 0)
            caption = entry.caption;
        if (entry.id == tab)
            return translate(caption);
    }
    return "";
}

int32_t LEAGUE_HISTORY_PAGE::get_default_year(const LEAGUE& league)
{
    // With season_year 2030, state 4 gives 2030 and any other state 2029.
    return league.league_state == lhpi::LEAGUE_STATE_OFFSEASON ? league.season_year : league.season_year - 1;
}

WM_RESULT_CODE LEAGUE_HISTORY_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    // The frame reports a tab click. The new page starts with selected_year 0, so a year picked on
    // the Champions tab is not carried over to the next page.
    if (object != nullptr && object == panel_frame)
    {
        if (new LEAGUE_HISTORY_PAGE(panel_frame->selected_id) == nullptr)
            fatal_error("%s", "LEAGUE_HISTORY_PAGE::handle_page - unable to create LEAGUE_HISTORY_PAGE");
        return WM_RESULT_SHOW_AREAS;
    }
    if (command == COMMAND_SELECT_YEAR)
    {
        // Stored before the rebuild is asked for: create_page keeps a year that is not 0, so the
        // same object comes back showing this season.
        selected_year = static_cast<int32_t>(value);
        return WM_RESULT_RECREATE_PAGE;
    }
    return WM_RESULT_NOTHING;
}

// Runs again on the same object after a year is picked, so it resets the frame pointer and takes
// the league afresh. The frame is made before the league is checked, because the notice for a
// missing league is shown inside it.
void LEAGUE_HISTORY_PAGE::create_page()
{
    panel_frame = nullptr;
    user_id = get_current_league_id();
    LEAGUE* league = db != nullptr ? db->get_league(user_id) : nullptr;
    int32_t count = 0;
    auto* tab_list = const_cast<PANEL_FRAME_TAB*>(get_tab_list(&count));
    panel_frame = make_league_page_frame(this, "LEAGUE_HISTORY_PAGE::create_page - unable to create panel frame",
                                         nullptr, tab_list, count, tab_item_id,
                                         tab_item_id == TAB_RETIRED ? PANEL_FRAME_BOTTOM_HOLDER : 0,
                                         page_handle_callback);
    // A league removed since the link was kept (Back, a bookmark): the frame says so
    // and the program goes on, as on the other league pages.
    if (league == nullptr)
    {
        show_league_gone(panel_frame, "LEAGUE_HISTORY_PAGE::create_page - invalid league id");
        set_league_page_title(this, nullptr, " History", " ", " History");
        return;
    }
    // 0 means no year has been picked yet; a picked year survives the rebuild.
    if (selected_year == 0)
        selected_year = get_default_year(*league);
    const std::string title = std::string(league->name.c_str()) + " History";
    if (!set_league_page_title(this, league, title.c_str(), get_main_tab_caption(tab_item_id), title.c_str()))
    {
        error_msgbox("LEAGUE_HISTORY_PAGE::create_page - unable to set title");
        return;
    }
    // The paired ids share a builder and differ in the flag passed to it.
    switch (tab_item_id)
    {
    case TAB_HISTORY:
        create_history_tab(league);
        break;
    case TAB_CHAMPIONS:
        create_champions_tab();
        break;
    case TAB_MILESTONE_HITTERS:
    case TAB_MILESTONE_PITCHERS:
        create_milestones_tab(tab_item_id == TAB_MILESTONE_PITCHERS);
        break;
    case TAB_HALL_OF_FAME_HITTERS:
    case TAB_HALL_OF_FAME_PITCHERS:
        create_hall_of_fame_tab(tab_item_id == TAB_HALL_OF_FAME_PITCHERS);
        break;
    case TAB_RETIRED:
    case TAB_ALL_PLAYERS:
        create_player_list_tab(tab_item_id == TAB_RETIRED);
        break;
    default:
        // An id outside the tabs shows the frame alone.
        break;
    }
}

// Makes the report first, since the browser panel needs its folder and file name, then replaces
// the title create_page set with one taken from the shown report. The title follower gets the page
// as an integer; it is cast to PAGE_BASE first because the callback casts back to that type.
void LEAGUE_HISTORY_PAGE::create_history_tab(LEAGUE* league)
{
    HISTORY_REPORT_ARGS args;
    args.league_id = league->league_id;
    const KWEL_STRING file = make_history_report(HISTORY_LEAGUE_INDEX, args);
    FOLDER folder;
    get_report_folder(OPEN_GAME_FOLDER_HTML_HISTORY, &folder);
    WM_MANAGER* centre = panel_frame->get_content();
    auto* browser_panel =
        new BROWSER_PANEL(0, 0, centre->width, centre->height, folder, file, panel_frame, false, true, false);
    // The report views title themselves by the report, as the browser page does.
    const std::string main_title = translate("RVX");
    const std::string page_title = browser_panel->get_title().c_str();
    const std::string link_title = main_title + " - " + page_title;
    const IMAGE* const no_images[3] = {nullptr, nullptr, nullptr};
    if (!set_title(main_title.c_str(), page_title.c_str(), link_title.c_str(), COLOUR_INVISIBLE, COLOUR_INVISIBLE,
                   no_images))
    {
        error_msgbox("LEAGUE_HISTORY_PAGE::create_page - unable to set title");
        // The panel has not been added to the frame yet, so it is deleted here before leaving.
        delete browser_panel;
        return;
    }
    // The index links to the history's other reports, shown in the same panel.
    browser_panel->set_title_follower([](BROWSER_PANEL* shown, intptr_t owner)
                                      { follow_shown_page_title(reinterpret_cast<PAGE_BASE*>(owner), shown, nullptr); },
                                      reinterpret_cast<intptr_t>(static_cast<PAGE_BASE*>(this)));
    panel_frame->add_object(browser_panel, true);
}

// Not a mere test: it may load a retired player's record into the player. The tests that need no
// loading come first, and the league question comes last because it is asked of the loaded
// records.
bool is_league_history_player(PLAYER* player, int32_t league_id, bool retired_only)
{
    if (player == nullptr || player->is_deleted())
        return false;
    // Asked before the loading below, so an active player is turned away without it.
    if (retired_only && player->retired == 0)
        return false;
    // A retired player held as a summary is read once; one whose record cannot be read
    // stays out of the lists (and the file keeps what it holds).
    if (player->records_loaded == 0 && player->retired_record_offset != 0 &&
        (db == nullptr || !db->load_retired_player(player)))
    {
        log_error(KWEL_STRING(("LEAGUE_HISTORY_PAGE::create_page - unable to read retired player " +
                               std::to_string(player->id))
                                  .c_str()));
        // Reached as well when a record still has to be read and there is no database.
        return false;
    }
    return player->has_played_in_league(league_id);
}

void LEAGUE_HISTORY_PAGE::create_player_list_tab(bool retired_only)
{
    // The page may be built more than once; without this the players would be listed twice.
    player_list.clear();
    APP_FRAMEWORK::show_progress_bar("Please wait...", "Reading Players", 0, false);
    if (db != nullptr)
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(db->players.items[i]);
            if (is_league_history_player(player, user_id, retired_only))
                player_list.add(player);
        }
    // The loop has no early exit, so the progress bar opened above is closed on every path.
    APP_FRAMEWORK::close_progress_bar();
    WM_MANAGER* centre = panel_frame->get_content();
    // The panel is given the address of player_list, which is therefore a member of the page and
    // not a local that would end with this method.
    auto* panel = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1),
                                        static_cast<int16_t>(centre->height - 1), PLAYER_LIST_RETIRED, &player_list,
                                        0, panel_frame, 0, 0);
    panel_frame->add_object(panel, true);
}

void register_league_history_page()
{
    // Makes the page from a saved link; the new page reads the league and tab itself.
    register_page_maker(LEAGUE_HISTORY_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new LEAGUE_HISTORY_PAGE(&link);
                            return true;
                        });
    register_page_opener(LEAGUE_HISTORY_PAGE::PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             // The menus pass the user id and the tab; one value alone is the tab.
                             int32_t tab = LEAGUE_HISTORY_PAGE::TAB_HISTORY;
                             // With two values the first, the user id, is not read, as the page
                             // takes the current league: {1, 7} and {7} both open tab 7. No
                             // values, or a single one of 0 or less, open History.
                             if (values != nullptr && count >= 2)
                                 tab = values[1];
                             else if (values != nullptr && count == 1 && values[0] > 0)
                                 tab = values[0];
                             new LEAGUE_HISTORY_PAGE(tab);
                             return true;
                         });
}
