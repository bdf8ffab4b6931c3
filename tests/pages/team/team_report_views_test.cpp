// The team page's tabs that show report pages: each writes its page into the game's
// report folders and shows it in the browser that fills the centre.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser.h"
#include "html/browser_panel.h"
#include "pages/team/team_page_commands.h"
#include "tests/pages/team/team_page_fixture.h"
#include "tests/reports/report_page_fixture.h"
#include "text/template_cache.h"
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
} // namespace
