/*
 * Shows the current league's home report in a browser panel inside the page frame. A link first
 * makes its league current, and create_page then works from the current league, whichever
 * constructor was used. It makes the frame, sets the title, has the report made and opens it in
 * the panel.
 */
#include "pages/league/league_home_page.h"

#include <string>

#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_panel.h"
#include "model/world/league.h"
#include "pages/league/league_page_frame.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_home_page.h"
#include "util/open_game.h"

LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE() : PAGE_BASE(PAGE_ID), user_id(1) {}

LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    if (read_league_link_long(link, "LEAGUE_HOME_PAGE", "user id", &user_id))
        set_current_league_id(user_id);
    else
        user_id = -1;
}

WM_RESULT_CODE LEAGUE_HOME_PAGE::monitor()
{
    if (serve_league_page_help(PAGE_ID, 0))
        return WM_RESULT_NOTHING;
    return PAGE_BASE::monitor();
}

WM_RESULT_CODE LEAGUE_HOME_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t)
{
    return WM_RESULT_NOTHING;
}

bool LEAGUE_HOME_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_league_link_long(link, "LEAGUE_HOME_PAGE", "write_to_page_link", "user id", user_id);
    return true;
}

// The frame comes before the league check because the notice for a missing league is shown in it.
void LEAGUE_HOME_PAGE::create_page()
{
    // Cleared first, since the early returns below leave without making a panel.
    browser_panel = nullptr;
    user_id = get_current_league_id();
    // May be null; the title then loses the league's name and reads " Home Page".
    LEAGUE* league = get_current_league();
    const std::string title =
        league != nullptr ? std::string(league->name.c_str()) + " Home Page" : " Home Page";
    panel_frame = make_league_page_frame(this, "LEAGUE_HOME_PAGE::create_page - unable to create panel frame",
                                         title.c_str(), nullptr, 0, -1, 0, nullptr);
    if (league == nullptr)
    {
        show_league_gone(panel_frame, "LEAGUE_HOME_PAGE::create_page - invalid league ID");
        set_league_page_title(this, nullptr, title.c_str(), " ", title.c_str());
        return;
    }
    if (!set_league_page_title(this, league, title.c_str(), " ", title.c_str()))
    {
        error_msgbox("LEAGUE_HOME_PAGE::create_page - unable to set title");
        return;
    }
    // The report has to be made before the panel, which is given its file name.
    const KWEL_STRING file = make_league_home_page(user_id);
    FOLDER folder;
    get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder);
    WM_MANAGER* centre = panel_frame->get_content();
    browser_panel = new BROWSER_PANEL(0, 0, centre->width, centre->height, folder, file, panel_frame, false,
                                      false, false);
    panel_frame->add_object(browser_panel, true);
}
