#pragma once
// SPRING_PAGE (page id 39): a league's spring training. Its standings by division, the
// eighteen batting and eighteen pitching leader boards over spring statistics and a
// sortable list of the players' spring statistics. It always shows the current league;
// the leader tabs' players mode and position filter are the league statistics page's.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "app/framework/page_base.h"
#include "platform/ptrarray.h"

class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;

class SPRING_PAGE : public PAGE_BASE
{
  public:
    static constexpr int32_t PAGE_ID = 39;

    SPRING_PAGE();
    explicit SPRING_PAGE(PAGE_LINK* link);
    ~SPRING_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    void create_standings_tab();
    void create_batting_leaders_tab();
    void create_pitching_leaders_tab();
    void create_sortable_tab();

    // The games-behind text of the standings: "-" for 0, whole numbers plain, else one
    // decimal without its leading zero (".5").
    static std::string get_games_behind_text(double games_behind);

    int32_t user_id = 1;
    int32_t tab_item_id = 1;
    PANEL_FRAME* panel_frame = nullptr;
    PTRARRAY players{64};
    PLAYER_LIST_PANEL* player_list = nullptr;

  private:
    LEAGUE* take_league();
};

// The makers and openers of the spring page in the page registry.
void register_spring_page();
