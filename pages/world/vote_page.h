#pragma once
// VOTE_PAGE (page id 41): a league's season awards and all-star teams chosen by hand
// instead of by the season engine. "Award Voting" fills one ballot per award and
// sub-league from the filtered player list by drag and drop or by "Ask Computer", and
// FINISH gives the awards, writes the news and the history lines and stops the league's
// automatic award events; "All-Star Voting" edits the rosters of the league's two
// all-star teams and announces them. The page always builds for the current league.
// Online, only the commissioner may vote: the build shows the closed text and every
// changing command and drop is refused for anybody else.
//
// Main thread only.
#include <cstdint>

#include "app/framework/drag_and_drop.h"
#include "app/framework/page_base.h"
#include "platform/ptrarray.h"

class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;
class WM_SCREEN_OBJECT;

// The list selectors, shared by every vote page of the session.
extern int32_t vote_qualify_filter;    // 0 all, 1 batting qualifiers, 2 pitching qualifiers
extern bool vote_rookies_only;
extern int32_t vote_sub_league_filter; // -1 both, else the sub-league index
void reset_vote_page_settings();

class VOTE_PAGE : public PAGE_BASE, public DROP_PAGE
{
  public:
    static constexpr int32_t PAGE_ID = 41;

    explicit VOTE_PAGE(int32_t tab_item_id);
    explicit VOTE_PAGE(PAGE_LINK* link);
    ~VOTE_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // Whether this user may vote (online: the commissioner only).
    static bool may_vote();
    LEAGUE* get_league() const;

    // The player list of both tabs in the upper half of the frame.
    void create_player_list();
    void fill_qualified_players(LEAGUE* league);

    // --- the award tab (vote_award_tab.cpp) ---
    void create_award_ballots();
    // False (nothing changed) while a place 1 of the hitter, pitcher or rookie award or a
    // defense position of a sub-league is empty.
    bool finish_award_voting();
    bool is_award_vote_open(const LEAGUE* league) const;
    // --- "Ask Computer" of the award tab (vote_computer_votes.cpp) ---
    void compute_computer_votes();

    // --- the all-star tab (vote_all_star_tab.cpp) ---
    void create_all_star_ballot();
    void fill_allstar_teams_by_computer();
    // False (nothing announced or awarded) unless both all-star teams exist and hold at
    // least 20 players.
    bool add_all_star_news();
    bool is_all_star_vote_open(const LEAGUE* league) const;

    // --- DROP_PAGE ---
    int32_t get_drop_tab() const override { return tab_item_id; }
    DROP_PLACE find_drop_place(const WM_SCREEN_OBJECT* object) const override;
    int32_t get_vote_mode() const override;
    LEAGUE* get_drop_league() override;
    AWARD_BALLOT* get_award_ballot() override;

    int32_t user_id = 0;
    int32_t tab_item_id = 1;
    PANEL_FRAME* panel_frame = nullptr;
    PLAYER_LIST_PANEL* player_list_panel = nullptr;
    // award 0 hitter, 1 pitcher, 2 rookie, 3 custom (three places), 4 defense (positions
    // 1 to 9 at rows 0 to 8); a place holds a player id.
    AWARD_BALLOT ballot;
    WM_SCREEN_OBJECT* ballot_widgets[DROP_AWARD_COUNT][DROP_AWARD_LEAGUES][DROP_AWARD_MOST_PLACES] = {};
    PTRARRAY extra_selection_lists[2] = {PTRARRAY{4}, PTRARRAY{4}};
    WM_SCREEN_OBJECT* allstar_drop_zones[2] = {};
    PTRARRAY qualified_players{64};
    // The tab shown by the last build accepts drops (its vote was open).
    bool vote_open = false;

  private:
    void clear_widgets();
    void add_selectors(LEAGUE* league);
    void show_closed_text(const char* text);
    WM_RESULT_CODE rebuild_all();
};

// The makers and openers of the vote page in the page registry.
void register_vote_page();
