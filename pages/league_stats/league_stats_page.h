#pragma once
// LEAGUE_STATS_PAGE (page id 17): the statistics of the current league on a tabbed frame:
// "Player Statistics" (batting and pitching leaders, also projected to a full season,
// hot and cold players, streaks, fielding leaders and the Sortable Stats table) and
// "Team Statistics" (batting, pitching and fielding totals of every club). The page
// keeps only its league and tab (its link); what the user chooses in the tabs' menus
// lives in the program-wide view settings, which every build reads again.
#include <cstdint>

#include "app/framework/page_base.h"
#include "platform/ptrarray.h"

class IMAGE;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;
class WM_MENU;

// The page's view settings: one set for the whole run, never saved; zero at start and
// after a game opens (reset). The spring training and vote pages keep their own.
struct LEAGUE_STATS_VIEW_SETTINGS
{
    int32_t league_scope = 0;        // -1 both sub-leagues, else a sub-league index
    int32_t player_group = 0;        // the tab's "Players:" choice
    int32_t position_filter = 0;     // 0 all, else a PLAYER_POSITION
    int32_t team_pitching_split = 0; // 0 all pitchers, 1 starters, 2 relievers
    int32_t sortable_qualify = 0;    // 0 all, 1 batting, 2 pitching qualifiers
    bool sortable_rookies_only = false;
    void reset() { *this = LEAGUE_STATS_VIEW_SETTINGS(); }
};

enum LEAGUE_STATS_TAB : int32_t
{
    LEAGUE_STATS_TAB_BATTING = 1,
    LEAGUE_STATS_TAB_PITCHING = 2,
    LEAGUE_STATS_TAB_HOT_COLD = 3,
    LEAGUE_STATS_TAB_STREAKS = 4,
    LEAGUE_STATS_TAB_PROJECTED_BATTING = 5,
    LEAGUE_STATS_TAB_PROJECTED_PITCHING = 6,
    LEAGUE_STATS_TAB_FIELDING = 7,
    LEAGUE_STATS_TAB_SORTABLE = 8,
    LEAGUE_STATS_TAB_TEAM_BATTING = 9,
    LEAGUE_STATS_TAB_TEAM_PITCHING = 10,
    LEAGUE_STATS_TAB_TEAM_FIELDING = 11,
};

class LEAGUE_STATS_PAGE : public PAGE_BASE
{
  public:
    static constexpr int32_t PAGE_ID = 17;
    // The first user word of the tabs' menu items (the second is the command kind);
    // the Sortable Stats menus send 10 and 11 instead.
    static constexpr int32_t MENU_COMMAND = 1;
    static constexpr int32_t SORTABLE_QUALIFY_COMMAND = 10;
    static constexpr int32_t SORTABLE_ROOKIES_COMMAND = 11;

    static LEAGUE_STATS_VIEW_SETTINGS settings;

    explicit LEAGUE_STATS_PAGE(int32_t tab_item_id);
    explicit LEAGUE_STATS_PAGE(PAGE_LINK* link);
    ~LEAGUE_STATS_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t user_word_1, intptr_t user_word_2) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The tab builders (leader_boards.cpp, team_stats_tabs.cpp).
    void create_batting_leaders_tab(bool projected);
    void create_pitching_leaders_tab(bool projected);
    void create_fielding_leaders_tab(int32_t flag);
    void create_streaks_tab();
    void create_hot_cold_tab();
    void create_team_batting_tab();
    void create_team_pitching_tab();
    void create_team_fielding_tab();
    void create_sortable_stats_tab(LEAGUE* league);

    // A drop-down menu of a tab: (left, 0) to (left + 300, fit) or fitted to its caption,
    // the down arrow; a menu that cannot be made ends the program.
    WM_MENU* make_tab_menu(int16_t left, const char* caption, bool wide = true);
    // The league shown: user id := the current league id; null (with the frame's message
    // and one log line) when it no longer exists.
    LEAGUE* take_league(const char* failure_text);

    int32_t user_id = 1;
    int32_t tab_item_id = 1;
    PANEL_FRAME* panel_frame = nullptr;
    WM_MENU* scope_menu = nullptr;
    WM_MENU* position_menu = nullptr;
    WM_MENU* players_menu = nullptr;
    PTRARRAY player_list{10};
    PLAYER_LIST_PANEL* sortable_list_panel = nullptr;
    // Once per build: the league is gone and the frame says so.
    bool league_gone_shown = false;
};

// The explicit constructor's path: the page for the tab, and the player lists' level
// from the current league.
void open_league_stats_page(int32_t tab_item_id);
