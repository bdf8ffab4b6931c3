// The team page's tabs that show a report page of the club: the page is written into
// the game's report folders on the spot and shown in a browser filling the centre.
#include "gui/app/panel_frame.h"
#include "html/browser_panel.h"
#include "model/teams/team.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_report.h"
#include "reports/news/txt_news_pages.h"
#include "reports/team/team_player_salary_report.h"
#include "reports/team/team_schedule_page.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"

using namespace team_page;

namespace team_report_views_impl
{
// The history text kind of the club's all-transactions file.
constexpr int32_t TEAM_ALL_TRANSACTIONS_KIND = 10;

// Shows the written page in the browser that fills the centre.
void show_report(TEAM_PAGE* page, OPEN_GAME_FOLDER which, const KWEL_STRING& file)
{
    PANEL_FRAME* frame = page->panel_frame;
    FOLDER folder;
    if (frame == nullptr || !get_report_folder(which, &folder))
        return;
    WM_MANAGER* centre = frame->get_content();
    frame->add_object(new BROWSER_PANEL(0, 0, centre->width, centre->height, folder, file, frame, false, true, false),
                      true);
}

void transactions_log_view(TEAM_PAGE* page)
{
    if (page->team != nullptr)
        show_report(page, OPEN_GAME_FOLDER_HTML_TEAMS,
                    convert_txt_news_file_to_html(TEAM_ALL_TRANSACTIONS_KIND, page->team->team_id, 0, 0, 1));
}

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
    HISTORY_REPORT_ARGS args;
    args.team_id = page->team->team_id;
    show_report(page, OPEN_GAME_FOLDER_HTML_HISTORY, make_history_report(HISTORY_TEAM_INDEX, args));
}
} // namespace team_report_views_impl

void register_team_report_views()
{
    using namespace team_report_views_impl;
    register_team_tab_builder(TAB_TRANSACTIONS_LOG, transactions_log_view);
    register_team_tab_builder(TAB_SALARY, salary_view);
    register_team_tab_builder(TAB_SCHEDULE, schedule_view);
    register_team_tab_builder(TAB_HISTORY, history_view);
}
