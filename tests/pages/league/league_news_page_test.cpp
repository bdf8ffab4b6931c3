// The league news page on the headless screen: its link, the list and its filters, the
// list height, the events tab and its minor-awards switch, the report menu and every
// report it shows, and the article editor's states and commands.
#include <gtest/gtest.h>

#include <map>

#include <cstdio>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "html/browser_panel.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/league/league_news_page.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/list_panels/message_panel.h"
#include "app/framework/hyper_text.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_home_page.h"
#include "reports/team/team_report_page.h"
#include "tests/common/test_support.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "tests/app/program_screen.h"
#include "tests/pages/league/league_page_fixture.h"
#include "util/open_game.h"

namespace
{
using league_page_fixture::LeaguePageTest;

// Adds three things to the base fixture: a human manager in charge of the first team, a recorder
// in place of message boxes, and helpers that post news and read a page back. The page keeps its
// report choice and minor-awards switch in static members, which outlive any page, so they are
// reset before and after each test to keep one test from steering the next.
class LeagueNewsPageTest : public LeaguePageTest
{
  public:
    // Owned by the fixture: made in SetUp and freed in TearDown. The database only borrows the
    // pointer.
    HUMAN_MANAGER* user = nullptr;
    // Static because the make_box lambda in SetUp captures nothing and so cannot reach the fixture
    // object. The list therefore outlives a test, and SetUp empties it.
    static std::vector<std::string>& boxes()
    {
        static std::vector<std::string> b;
        return b;
    }
    void SetUp() override
    {
        // The base runs first, as the lines below already read teams and database.
        LeaguePageTest::SetUp();
        LEAGUE_NEWS_PAGE::report_choice = 0;
        LEAGUE_NEWS_PAGE::list_minor_awards = false;
        user = new HUMAN_MANAGER();
        user->team_id = teams[0]->team_id;
        database->current_manager = user;
        boxes().clear();
        // A box is recorded as "title: text" and none is opened, so a test can compare the whole
        // wording in one string.
        page_base_services().make_box = [](const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*,
                                           int32_t) -> WM_SCREEN_OBJECT*
        {
            boxes().push_back(std::string(title) + ": " + text);
            // The caller gets a real, non-null object. Being static, it stays valid after the
            // lambda returns, and every call hands out the same one.
            static WM_SCREEN_OBJECT sentinel(false);
            return &sentinel;
        };
    }
    void TearDown() override
    {
        page_base_services().make_box = nullptr;
        // Cleared before the delete so that the database never holds a pointer to a freed manager,
        // even while the base tears down.
        database->current_manager = nullptr;
        delete user;
        LEAGUE_NEWS_PAGE::report_choice = 0;
        LEAGUE_NEWS_PAGE::list_minor_awards = false;
        LeaguePageTest::TearDown();
    }
    // Posts a news message for one league and returns it, so that a test can go on reading or
    // changing it. The time is fixed at noon in June 2011: day 3 gives 3 June, 12:00, and two
    // messages with the same day tie exactly on date.
    MAIL_MESSAGE* post(const char* subject, int32_t category, int8_t day, int32_t league_id = 1)
    {
        auto* m = new MAIL_MESSAGE();
        m->subject = subject;
        m->body = "text";
        m->league_ids[0] = league_id;
        m->distribution = MAIL_DISTRIBUTION_NEWS;
        m->category = category;
        m->date.set_date_and_time(day, 6, 2011, 12, 0, 0);
        database->post_message(m, false);
        return m;
    }
    // Works on the page that show() returns, not on the pointer from new. The cast is unchecked,
    // so call it only where a news page is what will be shown.
    LEAGUE_NEWS_PAGE* open(int32_t tab, int32_t message = 0)
    {
        new LEAGUE_NEWS_PAGE(tab, message);
        return static_cast<LEAGUE_NEWS_PAGE*>(show());
    }
    // Subjects in list order, copied into strings so that the result stays valid when the page
    // rebuilds its list.
    std::vector<std::string> listed(LEAGUE_NEWS_PAGE* page)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < page->message_list.count; ++i)
            out.push_back(static_cast<MAIL_MESSAGE*>(page->message_list.items[i])->subject.c_str());
        return out;
    }
    // Captions in the order of the bottom row. Objects there that are not buttons fail the
    // dynamic_cast and are passed over.
    static std::vector<std::string> bottom_captions(LEAGUE_NEWS_PAGE* page)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < page->panel_frame->bottom_objects.count; ++i)
            if (auto* b = dynamic_cast<WM_BUTTON*>(static_cast<WM_SCREEN_OBJECT*>(page->panel_frame->bottom_objects.items[i])))
                out.push_back(b->get_text());
        return out;
    }
};

TEST_F(LeagueNewsPageTest, TheLinkHoldsFiveValuesAndTheReportChoice)
{
    LEAGUE_NEWS_PAGE* page = open(LEAGUE_NEWS_PAGE::TAB_EVENTS);
    page->message_filter = 13;
    LEAGUE_NEWS_PAGE::report_choice = 117;
    // Runs the round trip with swapping off and on. The second pass writes the values that the
    // first pass read back, so it also depends on the first having restored them.
    for (bool swap : {false, true})
    {
        PAGE_LINK link;
        link.set_swap(swap ? 1 : 0);
        ASSERT_TRUE(page->write_to_page_link(&link));
        // Five values of four bytes each.
        ASSERT_EQ(link.get_size(), 20);
        link.set_position(0, false);
        // The report choice and the current league are spoiled here, so the 117 and 1 expected
        // below can come only from the link.
        LEAGUE_NEWS_PAGE::report_choice = 0;
        local_user.current_league_id = 7;
        LEAGUE_NEWS_PAGE& read = *new LEAGUE_NEWS_PAGE(&link);
        EXPECT_EQ(read.user_id, 1);
        EXPECT_EQ(read.tab_item_id, LEAGUE_NEWS_PAGE::TAB_EVENTS);
        EXPECT_EQ(read.message_filter, 13);
        EXPECT_EQ(LEAGUE_NEWS_PAGE::report_choice, 117);
        EXPECT_EQ(local_user.current_league_id, 1);
    }
}

TEST_F(LeagueNewsPageTest, TheListIsNewestFirstUnderItsFilterAndItsHeightFollowsTheRows)
{
    EXPECT_EQ(LEAGUE_NEWS_PAGE::get_list_height(500, 4, 20), 220);
    // The two messages of 9 June share date and time, so only the id can order them. The one for
    // league 2 is dated 10 June and would head the list if the league were ignored.
    post("old trade", 1, 3);
    post("general", 0, 5);
    post("same day, lower id", 2, 9);
    post("same day, higher id", 0, 9);
    post("other league", 0, 10, 2);
    LEAGUE_NEWS_PAGE* page = open(LEAGUE_NEWS_PAGE::TAB_READ);
    const std::vector<std::string> all = {"same day, higher id", "same day, lower id", "general", "old trade"};
    EXPECT_EQ(listed(page), all);
    // The newest is picked and shown.
    EXPECT_EQ(page->message_id, static_cast<MAIL_MESSAGE*>(page->message_list.items[0])->message_id);
    EXPECT_NE(page->message_panel, nullptr);
    // A filter command and the subjects it should leave. By the posts above, 12 keeps category 1,
    // 13 keeps category 0 and 14 keeps category 2, while 10 and 11 keep everything and 15 matches
    // nothing.
    struct CASE
    {
        int32_t filter;
        std::vector<std::string> subjects;
    };
    const CASE cases[] = {{10, all},
                          {11, all},
                          {12, {"old trade"}},
                          {13, {"same day, higher id", "general"}},
                          {14, {"same day, lower id"}},
                          {15, {}}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.filter);
        page->handle_page(nullptr, c.filter, 0);
        // The list is read only after a frame, which lets the page act on the new filter.
        frame();
        EXPECT_EQ(listed(page), c.subjects);
        // Compares two truths, so it fails both when an empty list keeps a message selected and
        // when a filled list has none.
        EXPECT_EQ(page->message_id == -1, c.subjects.empty());
    }
}

TEST_F(LeagueNewsPageTest, EventsBeforeNowAreLightAndMinorAwardsWaitForTheSwitch)
{
    WORLD* world = database->world;
    CALENDAR_DATE before = world->date, later = world->date;
    before.set_date_and_time(1, 6, 2011, 0, 0, 0);
    later.set_date_and_time(20, 6, 2011, 0, 0, 0);
    world->add_event(later, 13, 1, "Season ends");
    world->add_event(before, 12, 1, "Season begins");
    world->add_event(later, 27, 1, "Player of the Week");
    // The looks as the program's own skin gives them.
    ASSERT_TRUE(program_screen::load_shipped_skin("newsskin"));
    load_vorn_style_sets(get_gui_skin());
    LEAGUE_NEWS_PAGE* page = open(LEAGUE_NEWS_PAGE::TAB_EVENTS);
    EXPECT_TRUE(grid_shows(page->panel_frame, "Season begins"));
    EXPECT_TRUE(grid_shows(page->panel_frame, "Season ends"));
    EXPECT_FALSE(grid_shows(page->panel_frame, "Player of the Week"));
    // Both cells of a past event's row in the light entry style, a coming one's in the
    // plain one, and the skin tells the two apart.
    const COLOUR light = get_gui_skin().get_style_set("GRID_ENTRY_LEFT_LIGHT").fg_colour;
    const COLOUR plain = get_gui_skin().get_style_set("GRID_ENTRY_LEFT").fg_colour;
    // If the skin gave both styles one colour, the row checks below would prove nothing, so the
    // test stops here.
    ASSERT_NE(light, plain);
    std::vector<WM_SCREEN_OBJECT*> all;
    collect(page->panel_frame, all);
    // Keyed by the text in column 1, with the colours of columns 0 and 1 in that order. An event
    // listed twice would collect four colours and fail the comparison with two.
    std::map<std::string, std::vector<COLOUR>> row_colours;
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 1; grid->get_row(r) != nullptr; ++r)
                if (auto* name = dynamic_cast<WM_SCRIPT*>(grid->get_cell(1, r)))
                    for (int16_t c : {0, 1})
                        if (auto* cell = dynamic_cast<WM_SCRIPT*>(grid->get_cell(c, r)))
                            row_colours[label_text(name)].push_back(cell->text_colour);
    EXPECT_EQ(row_colours["Season begins"], (std::vector<COLOUR>{light, light}));
    EXPECT_EQ(row_colours["Season ends"], (std::vector<COLOUR>{plain, plain}));
    ASSERT_NE(page->minor_awards_box, nullptr);
    page->minor_awards_box->set_checked(true);
    // The callback is called by hand after the box is ticked. It receives the page as an integer
    // and has to cast it back.
    LEAGUE_NEWS_PAGE::handle_callback(page->minor_awards_box, reinterpret_cast<intptr_t>(page), 1);
    frame();
    EXPECT_TRUE(LEAGUE_NEWS_PAGE::list_minor_awards);
    EXPECT_TRUE(grid_shows(page->panel_frame, "Player of the Week"));
    // The dialogs go before the skin they were styled from. The reset keeps the loaded skin out of
    // later tests.
    manager->close_all_dialogs(true);
    reset_gui_skin();
}

TEST_F(LeagueNewsPageTest, TheReportMenuFollowsTheLeagueAndEveryReportShowsAPage)
{
    // Report 122 hangs on the waiver period: a length of 0 hides it and 5 offers it. The 5 is left
    // in place for the loop below.
    league->rules_waiver_period_length = 0;
    EXPECT_FALSE(LEAGUE_NEWS_PAGE::offers_report(league, 122));
    league->rules_waiver_period_length = 5;
    EXPECT_TRUE(LEAGUE_NEWS_PAGE::offers_report(league, 122));
    EXPECT_FALSE(LEAGUE_NEWS_PAGE::offers_report(league, 123)) << "no child leagues";
    EXPECT_TRUE(LEAGUE_NEWS_PAGE::offers_report(league, 125));
    league->parent_league_id = 9;
    EXPECT_FALSE(LEAGUE_NEWS_PAGE::offers_report(league, 125)) << "a minor league";
    // Put back to 0 so that the league is a top one again when the page opens.
    league->parent_league_id = 0;

    LEAGUE_NEWS_PAGE* page = open(LEAGUE_NEWS_PAGE::TAB_REPORTS);
    // SetUp left the choice at 0, and opening the tab turns that into the first report.
    EXPECT_EQ(LEAGUE_NEWS_PAGE::report_choice, 101);
    EXPECT_NE(page->browser_panel, nullptr);
    EXPECT_EQ(page->get_main_title(), "RVX");
    // Covers all 25 reports, including 123, which is not on offer for this league: handle_page
    // takes the number all the same.
    for (int32_t report = 101; report <= 125; ++report)
    {
        SCOPED_TRACE(report);
        // The page does not redraw itself but asks to be made anew. The test does that by opening
        // another page, and the choice reaches it through the static member.
        EXPECT_EQ(page->handle_page(nullptr, report, 0), WM_RESULT_RECREATE_PAGE);
        page = open(LEAGUE_NEWS_PAGE::TAB_REPORTS);
        EXPECT_EQ(LEAGUE_NEWS_PAGE::report_choice, report);
        ASSERT_NE(page->browser_panel, nullptr);
        EXPECT_FALSE(page->browser_panel->get_title().length() == 0);
    }
}

TEST_F(LeagueNewsPageTest, TheEditorWritesSendsLinksAndDeletesArticles)
{
    LEAGUE_NEWS_PAGE* page = open(LEAGUE_NEWS_PAGE::TAB_WRITE);
    // With no news stored there is nothing to edit, so adding is the only command on show.
    EXPECT_EQ(bottom_captions(page), std::vector<std::string>{"Add a News Article"});
    EXPECT_EQ(page->editor, nullptr);
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_ADD_ARTICLE, 0);
    frame();
    ASSERT_NE(page->new_article, nullptr);
    EXPECT_EQ(bottom_captions(page),
              (std::vector<std::string>{"Send News", "Delete Article", "Insert player & team links"}));
    EXPECT_STREQ(page->new_article->subject.c_str(), "Subject");
    // Sending to all owners is the online commissioner's.
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_SEND_TO_OWNERS, 0);
    EXPECT_NE(page->new_article, nullptr);
    // The team's name linked once, and again: the text is as after once.
    page->new_article->body = (std::string("News of the ") + teams[1]->get_name(true).c_str() + " today").c_str();
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_INSERT_LINKS, 0);
    const std::string once = page->new_article->body.c_str();
    EXPECT_NE(once.find(":team#"), std::string::npos) << once;
    // A second run has to leave alone a name that already sits inside a tag, or tags would nest.
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_INSERT_LINKS, 0);
    EXPECT_EQ(std::string(page->new_article->body.c_str()), once);
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_SEND, 0);
    // Sending ends the draft at once, before any frame. The list and the buttons are checked only
    // after the next frame.
    EXPECT_EQ(page->new_article, nullptr);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], "Information: The new message has been added to the league news listing!");
    frame();
    ASSERT_EQ(page->message_list.count, 1);
    MAIL_MESSAGE* stored = static_cast<MAIL_MESSAGE*>(page->message_list.items[0]);
    EXPECT_EQ(page->message_id, stored->message_id);
    EXPECT_EQ(bottom_captions(page),
              (std::vector<std::string>{"Add a News Article", "Delete Article", "Insert player & team links"}));
    // A new article discarded by delete, and by picking a message in the list.
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_ADD_ARTICLE, 0);
    frame();
    // With a draft open, the delete command drops the draft only. The stored article must keep its
    // deleted mark at 0.
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_DELETE, 0);
    frame();
    EXPECT_EQ(page->new_article, nullptr);
    EXPECT_EQ(stored->deleted, 0);
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_ADD_ARTICLE, 0);
    frame();
    // The id of the picked message travels in the third argument, and the switch from draft to
    // stored article takes effect without a frame.
    page->handle_page(nullptr, MESSAGE_LINK_COMMAND, stored->message_id);
    EXPECT_EQ(page->new_article, nullptr);
    EXPECT_EQ(page->edited_article, stored);
    // The delete question; Cancel changes nothing, OK deletes the stored article.
    boxes().clear();
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_ASK_DELETE, 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], "Question: ARE YOU SURE? This will delete the current message.");
    page->handle(nullptr, -5, 0);
    EXPECT_EQ(stored->deleted, 0);
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_DELETE, 0);
    // Deleting sets a mark and leaves the object in place, which is why stored can still be read
    // here. The list loses the article at the next frame.
    EXPECT_EQ(stored->deleted, 1);
    frame();
    EXPECT_EQ(page->message_list.count, 0);
    // A tab change leaves an unsent article to the old page, which frees it.
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_ADD_ARTICLE, 0);
    frame();
    page->handle_page(page->panel_frame, 0, 0);
    EXPECT_NE(show(), nullptr);
}

TEST_F(LeagueNewsPageTest, OnlineTheCommissionerAloneSendsToOwnersAndChangesStoredArticles)
{
    database->world->online_league_mode = 1;
    MAIL_MESSAGE* stored = post("stored", 0, 4);
    LEAGUE_NEWS_PAGE* page = open(LEAGUE_NEWS_PAGE::TAB_WRITE);
    // An online manager who is not commissioner does not get the stored article opened for
    // editing, and the delete command that follows has no effect on it.
    EXPECT_EQ(page->edited_article, nullptr);
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_DELETE, 0);
    EXPECT_EQ(stored->deleted, 0);
    // The mode changes while the page is open, so the page has to check it at each command and not
    // just when it is built.
    user->set_commissioner_mode(true);
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_ADD_ARTICLE, 0);
    frame();
    EXPECT_EQ(bottom_captions(page), (std::vector<std::string>{"Send News", "Send as message to all Owners",
                                                               "Delete Article", "Insert player & team links"}));
    page->handle_page(nullptr, LEAGUE_NEWS_PAGE::COMMAND_SEND_TO_OWNERS, 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], "Information: The new message has been sent to all owners of the league!");
    // After sending, message_id names the sent message, so it can be looked up. Its manager id is
    // -1, not that of the one who wrote it.
    MAIL_MESSAGE* sent = database->get_message(page->message_id);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->human_manager_id, -1);
}
// An article is whatever its writer typed (or an exchanged file held): markup, a forged
// link and a template placeholder in it are text to the panel and to every page of the
// report site that shows it; only the program's own team tag becomes a link.
TEST_F(LeagueNewsPageTest, AnArticlesMarkupIsTextInThePanelAndOnTheSitesPages)
{
    const std::string hostile = "<script>alert(1)</script> [%TITLE] <a href=\"javascript:x\">";
    const std::string team_tag = "<Hostile Club:team#" + std::to_string(teams[1]->team_id) + ">";
    // post() fixes the body, so subject and body are replaced on the returned message before the
    // page opens.
    MAIL_MESSAGE* article = post("", 0, 8);
    article->subject = hostile.c_str();
    article->body = (hostile + " by " + team_tag).c_str();
    article->add_team_link(teams[1]->team_id);

    LEAGUE_NEWS_PAGE* page = open(LEAGUE_NEWS_PAGE::TAB_READ);
    ASSERT_EQ(page->message_id, article->message_id);
    ASSERT_NE(page->message_panel, nullptr);
    auto* panel = static_cast<MESSAGE_PANEL*>(page->message_panel);
    EXPECT_TRUE(grid_shows(panel->header_grid, hostile.c_str())) << "the subject row";
    ASSERT_NE(panel->body_text, nullptr);
    std::string words;
    // Exactly one word may carry a link, the team tag. A second would mean that the typed anchor
    // had become one.
    int32_t linked = 0;
    for (int32_t i = 0; i < panel->body_text->get_word_count(); ++i)
    {
        const TAGGED_WORD* word = panel->body_text->get_word(i);
        if (word->link != nullptr)
            ++linked;
        // Words are joined with nothing between them, so the search below also shows that the
        // spaces of the typed text were kept.
        words += word->text;
    }
    EXPECT_NE(words.find(hostile), std::string::npos) << words;
    EXPECT_EQ(linked, 1) << words;

    // The league's home page and the home page of the club it names show it.
    make_league_home_page(1);
    make_team_report(teams[1]->team_id);
    FOLDER leagues, clubs;
    ASSERT_TRUE(get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &leagues));
    ASSERT_TRUE(get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &clubs));
    const std::string pages[] = {leagues.get_path("league_1_home.html"),
                                 clubs.get_path(("team_" + std::to_string(teams[1]->team_id) + ".html").c_str())};
    std::string command = "/usr/bin/python3 '" + kwel_test::source_folder() +
                          "/tests/pages/league/news_article_html_check.py'";
    for (const std::string& p : pages)
        command += " '" + p + "'";
    // Error output is merged into the pipe, so a failing script's message lands in out and is
    // printed with the failure.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    // Reads to the end before pclose, so the script cannot block on a full pipe while the test
    // waits for it to finish.
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, got);
    // A skipped check must exit with 0 too, since the status is tested before the text is looked
    // at.
    EXPECT_EQ(pclose(pipe), 0) << out;
    if (out.rfind("SKIP", 0) == 0)
        GTEST_SKIP() << "python3-html5lib is not installed";
    // The match is exact, so even a stray warning beside the OK fails the test.
    EXPECT_EQ(out, "OK\n");
}
} // namespace
