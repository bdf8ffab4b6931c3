// The in-game browser on a played league: a link of each of the league and team report
// families (players index and letter, roster, batting and pitching statistics, ratings,
// potential ratings, prospects, minor league system, draft pool, free agents, power
// rankings) writes the family's real page, never its stand-in, and the panel shows it
// parsed without a fault; a set chosen in a batting page's drop-down list opens the page
// of that set, which shows the set chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "gui/core/wm_screen_object.h"
#include "gui/core/wm_style_set.h"
#include "html/browser.h"
#include "html/browser_history.h"
#include "html/browser_panel.h"
#include "html/html_element_node.h"
#include "html/html_link.h"
#include "html/html_list_box.h"
#include "html/html_parser.h"
#include "html/report_link_resolver.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/window.h"
#include "reports/report_sets/report_makers.h"
#include "reports/league/league_news_article_page.h"
#include "reports/report_sets/report_setting_ids.h"
#include "tests/common/test_files.h"
#include "tests/reports/report_sets/simulated_league.h"
#include "util/open_game.h"

namespace report_family_links_test
{
// Fixture for clicks in the in-game browser. The base class supplies the simulated league, and
// this one adds a headless screen and clears the static fields of BROWSER_PANEL, which would
// otherwise carry a request from one test to the next. A click only records the page wanted, in
// pending_file and reload_requested; the panel shows it at its next monitor(). The tests check
// both halves.
class ReportFamilyLinks : public simulated_league::SimulatedLeagueTest
{
  protected:
    // The base comes first and the font system, window and toolkit next, since the panel built
    // later in follow() draws on them. The browser's statics and histories are cleared last, so
    // the first click of a test starts from no pending page.
    void SetUp() override
    {
        SimulatedLeagueTest::SetUp();
        init_font_system();
        reset_window_state();
        reset_toolkit_state();
        // A fatal failure here ends SetUp; googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(open_headless_screen(1024, 768));
        BROWSER_PANEL::requested_file = "";
        BROWSER_PANEL::pending_file = "";
        BROWSER_PANEL::reload_requested = false;
        BROWSER_PANEL::navigating_history = false;
        free_browser_histories();
        page_history = new BROWSER_HISTORY();
    }
    // Undoes SetUp in about the reverse order, with the league's own teardown last.
    void TearDown() override
    {
        // The panel goes first, while the screen, the fonts and the histories still stand. Left to
        // the fixture's destructor it would be destroyed only after all of them had been taken
        // down.
        panel.reset();
        free_browser_histories();
        // The site's style sheet, read once for every page shown.
        free_html_style_cache();
        BROWSER_PANEL::free_kept_pages();
        BROWSER_PANEL::pending_file = "";
        BROWSER_PANEL::reload_requested = false;
        reset_toolkit_state();
        reset_window_state();
        close_font_system();
        SimulatedLeagueTest::TearDown();
    }

    // The link clicked, as the site's pages write it from another folder's page; the
    // panel's next frame shows what it wrote. Answers the page's text.
    std::string follow(const std::string& link, const std::string& expected_file, OPEN_GAME_FOLDER folder)
    {
        // This method returns a string, so it cannot use the ASSERT macros, which return without a
        // value. Its checks are non-fatal, and it returns early by hand where going on would have
        // nothing to read. The trace puts the link into the message of each failure below.
        SCOPED_TRACE(link);
        KWEL_STRING clicked(link.c_str());
        BROWSER_PANEL::open_report_link(clicked);
        EXPECT_TRUE(BROWSER_PANEL::reload_requested) << "the link opened nothing";
        // The expected name can differ from the one in the link: a schedule link for month 13 must
        // ask for the file of the current month.
        EXPECT_STREQ(BROWSER_PANEL::pending_file.c_str(), expected_file.c_str());
        const std::string path = std::string(get_open_game_folder(folder)->get_path()) + "/" + expected_file;
        EXPECT_STREQ(BROWSER_PANEL::pending_folder().get_path(), get_open_game_folder(folder)->get_path());
        // Without the file there is nothing to read or show, so the failure is recorded and the
        // caller gets an empty text.
        if (!std::filesystem::exists(path))
        {
            ADD_FAILURE() << path << " was not written";
            return std::string();
        }
        const std::string page = kwel_test::read_file(path);
        EXPECT_EQ(page.find("class=\"stand-in\""), std::string::npos) << expected_file << " is the stand-in";
        EXPECT_NE(page.find("</html>"), std::string::npos) << expected_file << " is not whole";
        // The first page followed in a test builds the panel directly on that file. Later ones go
        // through monitor(), which picks up the pending page, so one panel serves the whole test
        // and page changes are exercised too.
        if (!panel)
            panel = std::make_unique<BROWSER_PANEL>(0, 0, 1000, 700, *get_open_game_folder(folder),
                                                    KWEL_STRING(expected_file.c_str()), nullptr, false, true,
                                                    false);
        else
            panel->monitor();
        BROWSER* browser = panel->get_browser();
        if (browser == nullptr)
        {
            ADD_FAILURE() << "the panel shows no page";
            return page;
        }
        EXPECT_STREQ(browser->get_shown_file().c_str(), expected_file.c_str());
        EXPECT_STREQ(browser->get_shown_folder().get_path(), get_open_game_folder(folder)->get_path());
        EXPECT_NE(browser->get_parser(), nullptr);
        // The check above does not stop the method, so the pointer is tested again before it is
        // used.
        if (browser->get_parser() != nullptr)
        {
            // The parser counts departures from what it expects; none is accepted, and the message
            // quotes the first one.
            EXPECT_EQ(browser->get_parser()->get_record().errors, 0)
                << expected_file << ": " << browser->get_parser()->get_record().first_deviation;
        }
        EXPECT_GT(browser->get_title().length(), 0) << expected_file << " has no title";
        return page;
    }

    // Searches depth first, a node before its children, and returns the first list in page order
    // whose id is the name, or null. A null node is accepted, so a body can be passed in
    // unchecked.
    static HTML_ELEMENT_NODE* find_select(HTML_ELEMENT_NODE* node, const char* name)
    {
        if (node == nullptr)
            return nullptr;
        if (node->element_type == HTML_SELECT && std::string(node->id.c_str()) == name)
            return node;
        for (int i = 0; i < node->get_child_count(); ++i)
            if (HTML_ELEMENT_NODE* found = find_select(node->get_child(i), name))
                return found;
        return nullptr;
    }

    // Empty until the first follow() of a test, then kept for the later ones. Tests that use it
    // directly must call follow() first.
    std::unique_ptr<BROWSER_PANEL> panel;
};

TEST_F(ReportFamilyLinks, EachFamilysLinkWritesAndShowsItsRealPage)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2, true));
    ASSERT_NO_FATAL_FAILURE(play_days(4));
    // A club of the top league: it has the affiliate whose system the pages show.
    int32_t club = 0;
    // Stops at the first match, because club is then no longer 0. Empty slots of the list are
    // skipped, and a club still at 0 afterwards means that none was found.
    for (int32_t i = 0; i < db->teams.count && club == 0; ++i)
        if (auto* t = static_cast<TEAM*>(db->teams.items[i]); t != nullptr && t->league_id == top)
            club = t->team_id;
    ASSERT_GT(club, 0);

    // The players index first: its letter tabs name the letter pages that exist.
    const std::string index =
        follow("../leagues/league_" + std::to_string(top) + "_players.html",
               get_report_page_file_name(REPORT_LEAGUE_PLAYERS_PAGE, {top, 0, 0, 0, ""}).c_str(),
               OPEN_GAME_FOLDER_HTML_LEAGUES);
    // The match holds positions inside index, so index must outlive it. For a league 1 and the
    // letter c, letter[0] is "league_1_players_c.html" and letter[1] is "c".
    std::smatch letter;
    const std::regex letter_link("league_" + std::to_string(top) + "_players_([a-z])\\.html");
    ASSERT_TRUE(std::regex_search(index, letter, letter_link)) << "the index links no letter page";
    const std::string letter_text = letter[1].str();
    follow("../leagues/" + letter[0].str(),
           get_report_page_file_name(REPORT_LEAGUE_PLAYERS_PAGE_LETTER, {top, 0, 0, 0, letter_text.c_str()})
               .c_str(),
           OPEN_GAME_FOLDER_HTML_LEAGUES);

    // One row for each page to open. The key and the arguments give the file name, folder_name
    // goes into the link as a page would write it, and folder is where the file must appear. The
    // free agents have two rows, which differ only in the third number. A new family needs just a
    // row here.
    const struct
    {
        int32_t key;
        REPORT_MAKER_ARGS args;
        const char* folder_name;
        OPEN_GAME_FOLDER folder;
    } families[] = {
        {REPORT_TEAM_ROSTER_PAGE, {club, 0, 0, 0, ""}, "teams", OPEN_GAME_FOLDER_HTML_TEAMS},
        {REPORT_TEAM_BATTING_STATS_REPORT, {club, 0, 40, 0, ""}, "teams", OPEN_GAME_FOLDER_HTML_TEAMS},
        {REPORT_TEAM_PITCHING_STATS_REPORT, {club, 1, 1, 0, ""}, "teams", OPEN_GAME_FOLDER_HTML_TEAMS},
        {REPORT_TEAM_RATINGS_REPORT, {club, 0, 0, 0, ""}, "teams", OPEN_GAME_FOLDER_HTML_TEAMS},
        {REPORT_TEAM_POTENTIAL_RATINGS_REPORT, {club, 0, 0, 0, ""}, "teams", OPEN_GAME_FOLDER_HTML_TEAMS},
        {REPORT_TEAM_TOP_PROSPECTS_PAGE, {club, 0, 0, 0, ""}, "teams", OPEN_GAME_FOLDER_HTML_TEAMS},
        {REPORT_TEAM_MINOR_LEAGUE_SYSTEM_REPORT, {club, 0, 0, 0, ""}, "teams", OPEN_GAME_FOLDER_HTML_TEAMS},
        {REPORT_LEAGUE_TOP_PROSPECTS_PAGE, {top, 0, 0, 0, ""}, "leagues", OPEN_GAME_FOLDER_HTML_LEAGUES},
        {REPORT_LEAGUE_ROOKIE_DRAFT_POOL_REPORT,
         {top, 0, 0, 0, ""},
         "leagues",
         OPEN_GAME_FOLDER_HTML_LEAGUES},
        {REPORT_LEAGUE_FREE_AGENTS_REPORT, {top, 0, 0, 0, ""}, "leagues", OPEN_GAME_FOLDER_HTML_LEAGUES},
        {REPORT_LEAGUE_FREE_AGENTS_REPORT, {top, 0, 1, 0, ""}, "leagues", OPEN_GAME_FOLDER_HTML_LEAGUES},
        {REPORT_LEAGUE_TEAM_POWER_RANKINGS_PAGE,
         {top, 0, 0, 0, ""},
         "leagues",
         OPEN_GAME_FOLDER_HTML_LEAGUES},
    };
    for (const auto& family : families)
    {
        SCOPED_TRACE(family.key);
        ASSERT_NE(get_report_maker(family.key), nullptr) << "the family has no maker";
        const std::string file = get_report_page_file_name(family.key, family.args).c_str();
        // The round trip from key to file name and back: the resolver has only the link's text to
        // go by, so a name that another family also matches would open the wrong page.
        const REPORT_LINK_TARGET target =
            resolve_report_link(("../" + std::string(family.folder_name) + "/" + file).c_str());
        EXPECT_EQ(target.maker_key, family.key) << file << " resolves to another family";
        follow("../" + std::string(family.folder_name) + "/" + file, file, family.folder);
        if (HasFatalFailure())
            return;
    }

    // A set chosen in the batting page's list: the page of that set, with the set chosen.
    const std::string overall =
        get_report_page_file_name(REPORT_TEAM_BATTING_STATS_REPORT, {club, 0, 1, 0, ""}).c_str();
    follow("../teams/" + overall, overall, OPEN_GAME_FOLDER_HTML_TEAMS);
    ASSERT_NE(panel->get_browser(), nullptr);
    HTML_ELEMENT_NODE* select = find_select(panel->get_browser()->get_parser()->get_body(), "set");
    ASSERT_NE(select, nullptr) << "the batting page has no set list";
    ASSERT_NE(select->list_box, nullptr);
    // The page was asked for with 0 as its second number, and the list must show that same set.
    EXPECT_EQ(select->list_box->selected_value, 0);
    // Stands for the user's choice: the value is changed in the list box, and the list box itself
    // is then handed over as the thing clicked.
    select->list_box->selected_value = 1;
    BROWSER_PANEL::follow_html_link(select->list_box, 0, 0);
    // The same arguments as before but for the second number, now 1, the value chosen in the list.
    const std::string expanded =
        get_report_page_file_name(REPORT_TEAM_BATTING_STATS_REPORT, {club, 1, 1, 0, ""}).c_str();
    ASSERT_TRUE(BROWSER_PANEL::reload_requested);
    EXPECT_STREQ(BROWSER_PANEL::pending_file.c_str(), expanded.c_str());
    panel->monitor();
    ASSERT_NE(panel->get_browser(), nullptr);
    EXPECT_STREQ(panel->get_browser()->get_shown_file().c_str(), expanded.c_str());
    // The list is looked up afresh, since the node found earlier belongs to the page shown before.
    select = find_select(panel->get_browser()->get_parser()->get_body(), "set");
    ASSERT_NE(select, nullptr);
    ASSERT_NE(select->list_box, nullptr);
    EXPECT_EQ(select->list_box->selected_value, 1) << "the set's page shows another set chosen";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}

// History pages link their neighbours by the file name alone ("team_2_index.html"), as
// pages of one folder do: a click on such a link in the in-game browser opens the page
// of the shown page's folder, written from the game.
TEST_F(ReportFamilyLinks, AHistoryPagesLinkToAPageBesideItOpensThatPage)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2, false));
    ASSERT_NO_FATAL_FAILURE(play_days(2));
    const std::string teams = "league_" + std::to_string(top) + "_all_teams_index.html";
    const std::string page = follow("../history/" + teams, teams, OPEN_GAME_FOLDER_HTML_HISTORY);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->get_browser(), nullptr);
    HTML_LINK* sibling = nullptr;
    // A walk with its own stack in place of recursion. The last child is taken first, so the link
    // found need not be the first on the page; any club's will do.
    std::vector<HTML_ELEMENT_NODE*> open{panel->get_browser()->get_parser()->get_body()};
    while (!open.empty() && sibling == nullptr)
    {
        HTML_ELEMENT_NODE* node = open.back();
        open.pop_back();
        if (node == nullptr)
            continue;
        // The buttons of a node can be other objects than links, so each is cast to the common
        // base and then tested. The whole target must match: "team_2_index.html" does,
        // "../history/team_2_index.html" does not.
        for (int32_t i = 0; i < node->buttons.count && sibling == nullptr; ++i)
            if (auto* link = dynamic_cast<HTML_LINK*>(static_cast<WM_SCREEN_OBJECT*>(node->buttons.items[i]));
                link != nullptr && std::regex_match(link->link_target.c_str(), std::regex("team_[0-9]+_index\\.html")))
                sibling = link;
        for (int i = 0; i < node->get_child_count(); ++i)
            open.push_back(node->get_child(i));
    }
    ASSERT_NE(sibling, nullptr) << "the teams index links no club's history beside it:\n" << page;
    // Copied because the link belongs to the page shown now, which monitor() replaces below.
    const std::string file = sibling->link_target.c_str();
    // Cleared so that the check after the click can only be met by this click.
    BROWSER_PANEL::reload_requested = false;
    BROWSER_PANEL::follow_html_link(sibling, 0, 0);
    ASSERT_TRUE(BROWSER_PANEL::reload_requested) << file << " opened nothing";
    EXPECT_STREQ(BROWSER_PANEL::pending_file.c_str(), file.c_str());
    EXPECT_STREQ(BROWSER_PANEL::pending_folder().get_path(), get_open_game_folder(OPEN_GAME_FOLDER_HTML_HISTORY)->get_path());
    EXPECT_TRUE(std::filesystem::exists(
        std::string(get_open_game_folder(OPEN_GAME_FOLDER_HTML_HISTORY)->get_path()) + "/" + file))
        << file << " was not written";
    panel->monitor();
    ASSERT_NE(panel->get_browser(), nullptr);
    EXPECT_STREQ(panel->get_browser()->get_shown_file().c_str(), file.c_str());
    // An anchor of the page stays an anchor: it opens no page of the folder.
    BROWSER_PANEL::reload_requested = false;
    // A link made by hand, in no page's tree, with the command and target that a click reads.
    HTML_LINK anchor(WM_STYLE_SET(), "Back to top");
    anchor.data_command = HTML_LINK_FOLLOW;
    anchor.set_link_target("#top");
    BROWSER_PANEL::follow_html_link(&anchor, 0, 0);
    EXPECT_FALSE(BROWSER_PANEL::reload_requested);
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}

// A coach's, a human manager's, a club's month schedule (month 13: the current month)
// and a news article's links clicked in the in-game browser: each page is written from
// the game first, then shown.
TEST_F(ReportFamilyLinks, CoachManagerScheduleAndNewsArticleLinksWriteAndShowTheirPages)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2, false));
    ASSERT_NO_FATAL_FAILURE(play_days(2));
    int32_t club = 0;
    for (int32_t i = 0; i < db->teams.count && club == 0; ++i)
        if (auto* t = static_cast<TEAM*>(db->teams.items[i]); t != nullptr && t->league_id == top)
            club = t->team_id;
    ASSERT_GT(club, 0);
    const COACH* coach = nullptr;
    for (int32_t i = 0; i < db->coaches.count && coach == nullptr; ++i)
        if (auto* c = static_cast<const COACH*>(db->coaches.items[i]); c != nullptr && c->team_id == club)
            coach = c;
    ASSERT_NE(coach, nullptr) << "the club has no staff";
    // The ids of the manager and the message go into file names below, so both are handed to the
    // database before their ids are read.
    auto* human = new HUMAN_MANAGER();
    human->set_first_name("Hank", db);
    human->set_last_name("Human", db);
    db->add_human_manager(human);
    human->team_id = club;
    human->league_id = top;
    auto* news = new MAIL_MESSAGE();
    news->distribution = MAIL_DISTRIBUTION_NEWS;
    news->add_league_link(top);
    news->stamp_date(db->world);
    news->subject = "Opening week";
    news->body = "The season is under way.";
    db->post_message(news, false);
    // Checked first, so that a message that does not count as an article of this league fails here
    // and not as a missing page.
    ASSERT_TRUE(is_league_news_article(news, top));
    const int32_t month = db->world->date.get_month();
    // Each row gives the link clicked, the file it must write, its folder and a text the page must
    // contain. Link and file name agree except for the schedule: in month 4 the link ends in
    // "_schedule_13.html" and the file in "_schedule_4.html".
    const struct
    {
        std::string link;
        std::string file;
        OPEN_GAME_FOLDER folder;
        std::string shows;
    } links[] = {
        {"../coaches/coach_" + std::to_string(coach->id) + ".html", "coach_" + std::to_string(coach->id) + ".html",
         OPEN_GAME_FOLDER_HTML_COACHES, coach->get_full_name(false).c_str()},
        {"../coaches/human_manager_" + std::to_string(human->id) + ".html",
         "human_manager_" + std::to_string(human->id) + ".html", OPEN_GAME_FOLDER_HTML_COACHES, "Human"},
        {"../teams/team_" + std::to_string(club) + "_schedule_13.html",
         "team_" + std::to_string(club) + "_schedule_" + std::to_string(month) + ".html", OPEN_GAME_FOLDER_HTML_TEAMS,
         "Schedule"},
        {"../leagues/league_" + std::to_string(top) + "_news_" + std::to_string(news->message_id) + ".html",
         "league_" + std::to_string(top) + "_news_" + std::to_string(news->message_id) + ".html",
         OPEN_GAME_FOLDER_HTML_LEAGUES, "The season is under way."},
    };
    for (const auto& l : links)
    {
        SCOPED_TRACE(l.link);
        const std::string path = std::string(get_open_game_folder(l.folder)->get_path()) + "/" + l.file;
        // Playing the days may already have written the page. With it removed, the file that
        // follow() finds can only come from the click. Removing a file that is not there is no
        // error.
        std::filesystem::remove(path);
        const std::string page = follow(l.link, l.file, l.folder);
        EXPECT_NE(page.find(l.shows), std::string::npos) << l.file << " does not show " << l.shows;
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}
} // namespace report_family_links_test
