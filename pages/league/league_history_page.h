#pragma once
// LEAGUE_HISTORY_PAGE (page id 19): the history of the current league in eight tabs: the
// league's history report in the browser, the champion of a chosen season with its
// roster, the milestone watch of hitters and pitchers, the Hall of Fame members, the
// league's retired players and every player who ever played in it. The tab lives in the
// link; the chosen year only in the page. Nothing on the page changes game data.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "app/framework/page_base.h"
#include "platform/ptrarray.h"

class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER;
class WM_SCRIPT;
struct PANEL_FRAME_TAB;

class LEAGUE_HISTORY_PAGE : public PAGE_BASE
{
  public:
    static constexpr int32_t PAGE_ID = 19;
    enum : int32_t
    {
        TAB_HISTORY = 1,
        TAB_CHAMPIONS = 2,
        TAB_MILESTONE_HITTERS = 3,
        TAB_MILESTONE_PITCHERS = 4,
        TAB_HALL_OF_FAME_HITTERS = 5,
        TAB_HALL_OF_FAME_PITCHERS = 6,
        TAB_RETIRED = 7,
        TAB_ALL_PLAYERS = 8,
        // An entry of the Champions tab's year menu; its value is the year.
        COMMAND_SELECT_YEAR = 10,
        // The statistics period the player lists open with: career totals.
        CAREER_STATS_PERIOD = 24,
    };

    // The tab constructor: the league is the current league at build time.
    explicit LEAGUE_HISTORY_PAGE(int32_t tab_item_id);
    // From the link: the user id, then the tab; both read make the league current.
    explicit LEAGUE_HISTORY_PAGE(PAGE_LINK* link);
    ~LEAGUE_HISTORY_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    static const PANEL_FRAME_TAB* get_tab_list(int32_t* count);
    // The caption of the main tab a tab item id stands under ("Milestone Watch" for 4).
    static const char* get_main_tab_caption(int32_t tab_item_id);
    // The season the Champions tab opens on: in the off-season the one just played,
    // otherwise the one before.
    static int32_t get_default_year(const LEAGUE& league);

    void create_champions_tab();
    WM_SCRIPT* create_manager_card(COACH* coach, HUMAN_MANAGER* human);
    WM_SCRIPT* create_player_card(PLAYER* player, int32_t year, int32_t team_id);
    void create_milestones_tab(bool pitchers);
    void create_hall_of_fame_tab(bool pitchers);

    int32_t user_id = 1;
    int32_t tab_item_id = TAB_HISTORY;
    int32_t selected_year = 0;
    PANEL_FRAME* panel_frame = nullptr;
    PTRARRAY player_list{10};

  private:
    void create_history_tab(LEAGUE* league);
    void create_player_list_tab(bool retired_only);
};

// The heading of a champion: the year, the name of the league's last playoff round and
// " Winners"; a round count of 0 or above the rounds a league can hold reads
// "World Championship".
std::string get_champion_heading(const LEAGUE& league, int32_t year);
// The shown position of a champion's card: a pitcher's own, else the position of the
// fielding record with that club that year with the most games (the first of equals),
// else his own.
int32_t get_champion_card_position(const PLAYER& player, int32_t year, int32_t team_id);

// One section of the milestone watch.
struct MILESTONE_KIND
{
    const char* title;
    int32_t stat_code; // the comparator's statistic code
    int32_t threshold;
    int32_t step;
    int32_t largest_gap;
    const char* suffix;
};
const MILESTONE_KIND* get_milestone_kinds(bool pitchers, int32_t* count);
// Whether a career total is listed under the kind; the next milestone and what is
// missing when it is.
bool find_next_milestone(const MILESTONE_KIND& kind, int32_t total, int32_t* milestone, int32_t* missing);

// Whether the player enters the league's player lists: not deleted, his record readable
// (a retired record that cannot be read is left out with one log line), a batting or
// pitching record in the league, and retired when asked.
bool is_league_history_player(PLAYER* player, int32_t league_id, bool retired_only);

// Columns 2 to 21 of a Hall of Fame member's row: his career line in the league (the
// working totals are filled) and the league's honours he won.
void fill_hall_of_fame_values(PLAYER* player, int32_t league_id, bool pitchers, std::string values[20]);

// The page's makers and openers in the page registry.
void register_league_history_page();
