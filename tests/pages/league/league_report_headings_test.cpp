// The league pages whose heading names the report their browser panel shows (the news
// reports, the history index, the transaction logs): a link followed inside the panel
// shows another report, and the heading names that one while the recent pages keep the
// page's own link; the panel's Back shows the first report under its own name again.
#include "tests/pages/league/league_page_fixture.h"

#include "html/browser_panel.h"
#include "pages/league/league_history_page.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_transactions_page.h"
#include "reports/report_sets/report_makers.h"
#include "util/baseball_code_texts.h"

#include <functional>
#include <vector>
#include <string>

namespace
{
using league_page_fixture::LeaguePageTest;

// Link requests and the chosen report live in static members that outlast a page, so each test
// starts from cleared values and puts the report makers back when it ends.
class LeagueReportHeadingsTest : public LeaguePageTest
{
  protected:
    void SetUp() override
    {
        LeaguePageTest::SetUp();
        BROWSER_PANEL::requested_file = "";
        // A request left set by an earlier test would let the check after open_report_link pass
        // without the link having done anything.
        BROWSER_PANEL::reload_requested = false;
        BROWSER_PANEL::navigating_history = false;
        LEAGUE_NEWS_PAGE::report_choice = 0;
        // The program's makers write the linked page, as the running program's do.
        install_built_report_makers();
    }
    void TearDown() override
    {
        // Undone in reverse of SetUp: the makers and the report choice go back before the base
        // fixture takes its world down.
        reset_report_makers();
        LEAGUE_NEWS_PAGE::report_choice = 0;
        LeaguePageTest::TearDown();
    }
};

// One row per page under test. The panel function casts the shown page without a check in two rows
// or more, so open and panel must name the same page class.
struct HOST
{
    const char* name;
    std::function<void()> open;
    std::function<BROWSER_PANEL*(WM_PAGE_BASE*)> panel;
    bool has_back; // the panel keeps a history of its own
};

TEST_F(LeagueReportHeadingsTest, TheHeadingNamesTheReportAFollowedLinkAndBackShow)
{
    const HOST hosts[] = {
        {"news reports", [] { new LEAGUE_NEWS_PAGE(LEAGUE_NEWS_PAGE::TAB_REPORTS, 0); },
         [](WM_PAGE_BASE* p) { return static_cast<LEAGUE_NEWS_PAGE*>(p)->browser_panel; }, true},
        {"history index", [] { new LEAGUE_HISTORY_PAGE(LEAGUE_HISTORY_PAGE::TAB_HISTORY); },
         [](WM_PAGE_BASE* p) -> BROWSER_PANEL*
         {
             // The panel is looked up among the widgets under panel_frame; the first browser panel
             // found wins, and null stops the test at the check on panel.
             std::vector<WM_SCREEN_OBJECT*> all;
             collect(static_cast<LEAGUE_HISTORY_PAGE*>(p)->panel_frame, all);
             for (WM_SCREEN_OBJECT* o : all)
                 if (auto* b = dynamic_cast<BROWSER_PANEL*>(o))
                     return b;
             return nullptr;
         },
         true},
        {"transaction log", [] { new LEAGUE_TRANSACTIONS_PAGE(17, 0, 0); },
         [](WM_PAGE_BASE* p) { return static_cast<LEAGUE_TRANSACTIONS_PAGE*>(p)->browser_panel; }, false},
    };
    const TEAM* club = teams[0];
    // Title and link both take club and month from the same world, so the date must not move
    // between here and the loop.
    const std::string month_title = std::string(club->get_name(true).c_str()) + " Schedule " +
                                    get_month_string(static_cast<uint8_t>(database->world->date.get_month()), true).c_str() +
                                    " " + std::to_string(database->world->date.get_year());
    for (const HOST& host : hosts)
    {
        SCOPED_TRACE(host.name);
        host.open();
        auto* page = dynamic_cast<PAGE_BASE*>(show());
        // A failed ASSERT leaves the whole test, so the hosts after this one are not tried.
        ASSERT_NE(page, nullptr);
        BROWSER_PANEL* panel = host.panel(page);
        ASSERT_NE(panel, nullptr);
        const std::string first_title = panel->get_title().c_str();
        ASSERT_EQ(page->get_sub_title(), first_title);
        // Were the two titles equal, the later checks could not tell a changed heading from an
        // unchanged one.
        ASSERT_NE(first_title, month_title);
        const std::string link_before = last_link_title;

        // Team 3 in month 4 gives "../teams/team_3_schedule_4.html".
        KWEL_STRING link(("../teams/team_" + std::to_string(club->team_id) + "_schedule_" +
                          std::to_string(database->world->date.get_month()) + ".html")
                             .c_str());
        // The call names no panel: it leaves a static request, and the heading is checked only
        // after monitor() has run on the panel.
        BROWSER_PANEL::open_report_link(link);
        ASSERT_TRUE(BROWSER_PANEL::reload_requested);
        panel->monitor();
        EXPECT_EQ(std::string(panel->get_title().c_str()), month_title);
        EXPECT_EQ(page->get_sub_title(), month_title);
        EXPECT_EQ(page->get_main_title(), "RVX");
        EXPECT_EQ(last_link_title, link_before) << "the recent pages keep the page's own link";

        if (host.has_back)
        {
            // The static callback gets its panel as an integer. Back and Forward are each followed
            // by monitor() before the heading is read.
            BROWSER_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), BROWSER_PANEL_GAME_BACK);
            panel->monitor();
            EXPECT_EQ(page->get_sub_title(), first_title);
            BROWSER_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), BROWSER_PANEL_GAME_FORWARD);
            panel->monitor();
            EXPECT_EQ(page->get_sub_title(), month_title);
        }
        // Checked per host, so the trace names the page at fault; front() is evaluated only on
        // failure, when the list has an entry.
        EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
    }
}
} // namespace
