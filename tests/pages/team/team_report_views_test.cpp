// The team page's tabs that show report pages: each writes its page into the game's
// report folders and shows it in the browser that fills the centre.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "app/framework/page_base.h"
#include "model/people/coach.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/team/team_page_settings.h"
#include "html/browser.h"
#include "html/browser_panel.h"
#include "pages/team/team_page_commands.h"
#include "reports/report_sets/report_makers.h"
#include "tests/pages/team/team_page_fixture.h"
#include "tests/reports/report_page_fixture.h"
#include "text/template_cache.h"
#include "util/baseball_code_texts.h"
#include "util/open_game.h"

using namespace team_page_fixture;

namespace
{
class TeamReportViewsTest : public TeamPageTest
{
  protected:
    void SetUp() override
    {
        TeamPageTest::SetUp();
        report_page_fixture::copy_shipped_templates(paths.custom);
        database->game_loaded = 1;
        database->create_folder_tree();
        install_database_open_game_hooks();
    }
    void TearDown() override
    {
        TeamPageTest::TearDown();
        clear_templates();
        install_open_game_hooks(nullptr);
        free_html_style_cache();
    }
    // The title bar's menu of that caption: its entries' captions and commands.
    static WM_MENU* title_menu(TEAM_PAGE* page, const char* caption)
    {
        for (int32_t i = 0; i < page->panel_frame->title_objects.count; ++i)
            if (auto* menu = dynamic_cast<WM_MENU*>(
                    static_cast<WM_SCREEN_OBJECT*>(page->panel_frame->title_objects.items[i])))
                if (std::string(menu->get_text()).rfind(caption, 0) == 0)
                    return menu;
        return nullptr;
    }
    static std::vector<std::pair<std::string, int32_t>> entries(WM_MENU* menu)
    {
        std::vector<std::pair<std::string, int32_t>> out;
        WM_GRID* grid = menu != nullptr && menu->popup_menu != nullptr ? menu->popup_menu->get_grid() : nullptr;
        for (int32_t row = 0; grid != nullptr && row < static_cast<int32_t>(grid->rows.size()); ++row)
            if (auto* button = dynamic_cast<WM_BUTTON*>(grid->get_cell(0, row)))
                if (button->callback != nullptr)
                    out.emplace_back(button->get_text(), static_cast<int32_t>(button->user_data_1));
        return out;
    }
    static std::vector<std::string> captions(WM_MENU* menu)
    {
        std::vector<std::string> out;
        for (const auto& [caption, command] : entries(menu))
            out.push_back(caption);
        return out;
    }
    static BROWSER_PANEL* browser_of(TEAM_PAGE* page)
    {
        for (WM_SCREEN_OBJECT* child : page->panel_frame->get_content()->get_children())
            if (auto* browser = dynamic_cast<BROWSER_PANEL*>(child))
                return browser;
        return nullptr;
    }
};

TEST_F(TeamReportViewsTest, EachViewWritesItsPageAndShowsIt)
{
    const std::string id = std::to_string(top->team_id);
    const struct
    {
        int32_t tab;
        OPEN_GAME_FOLDER folder;
        std::string file;
    } views[] = {
        {team_page::TAB_SALARY, OPEN_GAME_FOLDER_HTML_TEAMS, "team_" + id + "_player_salary_report.html"},
        {team_page::TAB_HISTORY, OPEN_GAME_FOLDER_HTML_HISTORY, "team_" + id + "_index.html"},
    };
    for (const auto& view : views)
    {
        const std::string path = std::string(get_open_game_folder(view.folder)->get_path()) + "/" + view.file;
        std::filesystem::remove(path);
        TEAM_PAGE* page = show(top, view.tab);
        ASSERT_NE(page, nullptr) << view.tab;
        EXPECT_NE(browser_of(page), nullptr) << view.tab;
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
    for (int32_t tab : {team_page::TAB_SCHEDULE, team_page::TAB_TRANSACTIONS_LOG})
        EXPECT_NE(browser_of(show(top, tab)), nullptr) << tab;
}

// The Reports tab lists the club's reports by what the league and the club have; the
// chosen one is written and shown, a stored choice outside the reports shows the
// batting report, and the development log is reached only from a stored choice.
TEST_F(TeamReportViewsTest, TheReportsTabShowsTheChosenReport)
{
    const std::string id = std::to_string(top->team_id);
    const std::string teams_folder = get_open_game_folder(OPEN_GAME_FOLDER_HTML_TEAMS)->get_path();
    team_page_settings().selected_report = 0;
    TEAM_PAGE* page = show(top, team_page::TAB_REPORTS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(team_page_settings().selected_report, 31);
    ASSERT_NE(browser_of(page), nullptr);
    EXPECT_TRUE(std::filesystem::exists(teams_folder + "/team_" + id + "_batting_stats_0_1.html"));
    const std::vector<std::string> all = {"Leaders", "Player Batting Stats", "Player Pitching Stats",
                                          "Player Fielding Stats", "Player Development Report", "Player Ratings", "Player Potential Ratings",
                                          "Positional Strength Overview", "Roster", "Personnel",
                                          "Financial Report", "Player Salaries", "Schedule", "News Log",
                                          "Major Transactions", "All Transactions", "Injury Log",
                                          "Top Prospects", "Minor League System"};
    EXPECT_EQ(captions(title_menu(page, "Select Report")), all);
    EXPECT_EQ(title_menu(page, "Select Scout"), nullptr) << "only the ratings reports choose a scout";

    // A league without financials has no money reports; a club without affiliates no
    // minor league system.
    db->get_league(top->league_id)->rules_financials = false;
    std::vector<std::string> fewer = all;
    std::erase(fewer, std::string("Financial Report"));
    std::erase(fewer, std::string("Player Salaries"));
    page = show(top, team_page::TAB_REPORTS);
    EXPECT_EQ(captions(title_menu(page, "Select Report")), fewer);
    db->get_league(top->league_id)->rules_financials = true;

    // Choosing an entry stores it and rebuilds the page on it.
    EXPECT_EQ(page->handle_page(nullptr, 48, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(team_page_settings().selected_report, 48);
    team_page_settings().selected_report = 45;
    page = show(top, team_page::TAB_REPORTS);
    EXPECT_EQ(team_page_settings().selected_report, 45);
    EXPECT_NE(browser_of(page), nullptr);
}

// "Select Scout" shows with the ratings reports: the scouting association, and the
// user's head scout when he has one; a scout id from elsewhere is read back as -1.
TEST_F(TeamReportViewsTest, TheRatingsReportsChooseTheirScout)
{
    const std::string id = std::to_string(top->team_id);
    team_page_settings().selected_report = 34;
    PLAYER_LIST_PANEL::page_scout_id = 777;
    TEAM_PAGE* page = show(top, team_page::TAB_REPORTS);
    EXPECT_EQ(PLAYER_LIST_PANEL::page_scout_id, -1);
    EXPECT_TRUE(std::filesystem::exists(std::string(get_open_game_folder(OPEN_GAME_FOLDER_HTML_TEAMS)->get_path()) +
                                        "/team_" + id + "_ratings_report.html"));
    using ENTRIES = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(entries(title_menu(page, "Select Scout")), (ENTRIES{{"VORN Scouting Association ", 200000}}));

    auto* scout = new COACH();
    database->add_coach(scout);
    scout->set_first_name("Ada", database);
    scout->set_last_name("Finder", database);
    scout->team_id = top->team_id;
    top->head_scout = scout->id;
    team_page_settings().selected_report = 36;
    page = show(top, team_page::TAB_REPORTS);
    EXPECT_EQ(entries(title_menu(page, "Select Scout")),
              (ENTRIES{{"VORN Scouting Association ", 200000}, {"Ada Finder (Scouting Director)", 200000 + scout->id}}));
    EXPECT_EQ(page->handle_page(nullptr, 200000 + scout->id, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(PLAYER_LIST_PANEL::page_scout_id, scout->id);
    page = show(top, team_page::TAB_REPORTS);
    EXPECT_EQ(PLAYER_LIST_PANEL::page_scout_id, scout->id) << "the user's own head scout stays chosen";
    EXPECT_EQ(page->handle_page(nullptr, 200000, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(PLAYER_LIST_PANEL::page_scout_id, -1);
}

// The Home tab shows the club's home page of the report site.
TEST_F(TeamReportViewsTest, TheHomeTabShowsTheClubsHomePage)
{
    const std::string path = std::string(get_open_game_folder(OPEN_GAME_FOLDER_HTML_TEAMS)->get_path()) + "/team_" +
                             std::to_string(top->team_id) + ".html";
    std::filesystem::remove(path);
    TEAM_PAGE* page = show(top, team_page::TAB_HOME);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(browser_of(page), nullptr);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// The report views' titles: the page's own caption as sub title, except the club's
// history and the development report, which keep the tab's; the link title names the
// club and the tab, or the development report.
TEST_F(TeamReportViewsTest, TheViewsTitleThePageByItsCaption)
{
    const struct
    {
        int32_t tab, report;
        bool page_caption;
    } views[] = {
        {team_page::TAB_HOME, 0, true},     {team_page::TAB_TRANSACTIONS_LOG, 0, true},
        {team_page::TAB_SALARY, 0, true},   {team_page::TAB_SCHEDULE, 0, true},
        {team_page::TAB_REPORTS, 34, true}, {team_page::TAB_HISTORY, 0, false},
        {team_page::TAB_REPORTS, 37, false},
    };
    for (const auto& view : views)
    {
        team_page_settings().selected_report = view.report;
        TEAM_PAGE* page = show(top, view.tab);
        ASSERT_NE(page, nullptr) << view.tab;
        const std::string tab_caption = page->panel_frame->get_selected_caption();
        const std::string where = std::to_string(view.tab) + "/" + std::to_string(view.report);
        if (view.page_caption)
        {
            BROWSER_PANEL* browser = browser_of(page);
            ASSERT_NE(browser, nullptr) << where;
            EXPECT_FALSE(browser->get_title().length() == 0) << where;
            EXPECT_EQ(page->get_sub_title(), browser->get_title().c_str()) << where;
            EXPECT_NE(page->get_sub_title(), tab_caption) << where;
        }
        else
            EXPECT_EQ(page->get_sub_title(), tab_caption) << where;
        if (view.tab == team_page::TAB_HISTORY)
        {
            EXPECT_TRUE(tab_caption.ends_with(" - Team History")) << tab_caption;
        }
        EXPECT_EQ(last_link_title, view.report == 37 ? std::string("Player Development Report")
                                                     : std::string(top->abbr.c_str()) + " " + tab_caption)
            << where;
    }
}

// A month link of the schedule opens that month's page in the same view: the heading
// names the month shown, and the tab stays the one entry of the recent pages.
TEST_F(TeamReportViewsTest, TheScheduleHeadingFollowsTheMonthLinkOpened)
{
    TEAM_PAGE* page = show(top, team_page::TAB_SCHEDULE);
    ASSERT_NE(page, nullptr);
    BROWSER_PANEL* browser = browser_of(page);
    ASSERT_NE(browser, nullptr);
    const int32_t current = db->world->date.get_month();
    const int32_t other = current % 12 + 1;
    const std::string year = " " + std::to_string(db->world->date.get_year());
    const auto month_title = [&](int32_t month)
    {
        return std::string(top->get_name(true).c_str()) + " Schedule " +
               get_month_string(static_cast<uint8_t>(month), true).c_str() + year;
    };
    EXPECT_EQ(page->get_sub_title(), month_title(current));
    const std::string link_before = last_link_title;

    // The program's makers write the linked page, as the running program's do.
    install_built_report_makers();
    KWEL_STRING link(("../teams/team_" + std::to_string(top->team_id) + "_schedule_" + std::to_string(other) + ".html")
                         .c_str());
    BROWSER_PANEL::open_report_link(link);
    EXPECT_TRUE(BROWSER_PANEL::reload_requested);
    browser->monitor();
    reset_report_makers();
    EXPECT_EQ(std::string(browser->get_title().c_str()), month_title(other));
    EXPECT_EQ(page->get_sub_title(), month_title(other));
    EXPECT_EQ(last_link_title, link_before);
}
} // namespace
