#pragma once
// LEAGUE_HOME_PAGE (page id 13): the league's home report, written anew at every build,
// shown in the in-game browser inside the page's frame. No tabs and no commands of its
// own: everything the user does happens inside the browser panel.
#include <cstdint>

#include "app/framework/page_base.h"

class BROWSER_PANEL;
class PAGE_LINK;
class PANEL_FRAME;

class LEAGUE_HOME_PAGE : public PAGE_BASE
{
  public:
    static constexpr int32_t PAGE_ID = 13;
    // The league shown is the current league id at build time.
    LEAGUE_HOME_PAGE();
    // From the link: the user id; a successful read makes it the current league.
    explicit LEAGUE_HOME_PAGE(PAGE_LINK* link);
    ~LEAGUE_HOME_PAGE() override = default;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    int32_t user_id = -1;
    PANEL_FRAME* panel_frame = nullptr;
    BROWSER_PANEL* browser_panel = nullptr;
};
