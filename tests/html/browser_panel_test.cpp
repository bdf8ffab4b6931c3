// The browser panel: the page it starts on, a page change taken by the next monitor and
// recorded unless it came from Back or Forward, private histories that a newer panel
// ends, and Back at the oldest entry showing it again where it was left.
#include "gui/headless_gui.h"

#include "gui/widgets/wm_grid.h"
#include "html/browser.h"
#include "html/browser_history.h"
#include "html/browser_panel.h"
#include "html/html_element_node.h"
#include "html/html_link.h"
#include "html/html_parser.h"
#include "platform/folder.h"
#include "util/open_game.h"

#include "common/recording_hooks.h"
#include "common/test_files.h"
#include "common/test_support.h"

#include <cstring>
#include <memory>
#include <string>

namespace
{
// A game whose every report folder is one folder.
class ONE_FOLDER_GAME : public OPEN_GAME_HOOKS
{
  public:
    explicit ONE_FOLDER_GAME(const FOLDER& f) : folder(f) {}
    bool is_game_open() const override { return true; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER) const override { return &folder; }
    void load_almanac_list() override {}
    FOLDER folder;
};

// The first link button of the tree whose target is the given one.
HTML_LINK* find_link(HTML_ELEMENT_NODE* node, const char* target)
{
    for (int32_t i = 0; i < node->buttons.count; ++i)
    {
        auto* link = static_cast<HTML_LINK*>(node->buttons.items[i]);
        if (std::strcmp(link->link_target.c_str(), target) == 0)
            return link;
    }
    for (int32_t i = 0; i < node->get_child_count(); ++i)
        if (HTML_LINK* found = find_link(node->get_child(i), target))
            return found;
    return nullptr;
}

class BrowserPanelTest : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        kwel_test::HEADLESS_GUI::SetUp();
        folder = kwel_test::folder_at(kwel_test::make_temp_folder("panel"));
        std::string rows;
        for (int i = 0; i < 200; ++i)
            rows += "<p>line " + std::to_string(i) + "</p>";
        for (const char* name : {"a.html", "b.html", "c.html"})
            kwel_test::write_file(std::string(folder.get_path()) + "/" + name,
                                  std::string("<html><head><title>") + name + "</title></head><body>" + rows +
                                      "</body></html>");
        BROWSER_PANEL::requested_file = "";
        BROWSER_PANEL::reload_requested = false;
        BROWSER_PANEL::navigating_history = false;
        free_browser_histories();
        page_history = new BROWSER_HISTORY();
    }
    void TearDown() override
    {
        free_browser_histories();
        kwel_test::HEADLESS_GUI::TearDown();
    }
    std::unique_ptr<BROWSER_PANEL> make(const char* file, bool game)
    {
        return std::make_unique<BROWSER_PANEL>(0, 0, 300, 200, folder, KWEL_STRING(file), nullptr, false,
                                               game, false);
    }
    static void show(const FOLDER& f, const char* file)
    {
        BROWSER_PANEL::pending_folder() = f;
        BROWSER_PANEL::pending_file = file;
        BROWSER_PANEL::reload_requested = true;
    }

    FOLDER folder;
    RECORDING_HOOKS hooks;
};
} // namespace

TEST_F(BrowserPanelTest, ARequestedStartPageWinsOverTheArguments)
{
    BROWSER_PANEL::requested_folder() = folder;
    BROWSER_PANEL::requested_file = "b.html";
    auto panel = make("a.html", false);
    EXPECT_STREQ(panel->get_title().c_str(), "b.html");
    EXPECT_STREQ(BROWSER_PANEL::requested_file.c_str(), "");
    EXPECT_EQ(BROWSER_PANEL::live_panel, panel.get());
    EXPECT_EQ(open_browsers.count, 1);
    panel.reset();
    EXPECT_EQ(BROWSER_PANEL::live_panel, nullptr);
    EXPECT_EQ(open_browsers.count, 0);
}

TEST_F(BrowserPanelTest, TheNextMonitorShowsThePendingPageAndRecordsItUnlessNavigating)
{
    auto panel = make("a.html", true);
    BROWSER_HISTORY* own = panel->get_private_history();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->get_count(), 1);
    ASSERT_NE(panel->get_grid(), nullptr);
    EXPECT_EQ(panel->get_grid()->line_step, 20);
    BROWSER* first = panel->get_browser();
    show(folder, "b.html");
    EXPECT_EQ(panel->get_browser(), first); // nothing changes until the monitor
    panel->monitor();
    EXPECT_FALSE(BROWSER_PANEL::reload_requested);
    EXPECT_STREQ(panel->get_title().c_str(), "b.html");
    EXPECT_EQ(own->get_count(), 2);
    show(folder, "c.html");
    BROWSER_PANEL::navigating_history = true;
    panel->monitor();
    EXPECT_STREQ(panel->get_title().c_str(), "c.html");
    EXPECT_EQ(own->get_count(), 2);
    EXPECT_FALSE(BROWSER_PANEL::navigating_history);
    EXPECT_EQ(open_browsers.count, 1);
}

TEST_F(BrowserPanelTest, BackAtTheOldestEntryReloadsItWhereItWasLeft)
{
    auto panel = make("a.html", true);
    WM_GRID* grid = panel->get_grid();
    ASSERT_TRUE(grid->is_scrolling());
    grid->scroll.set_value(grid->scroll.get_maximum() - 60);
    EXPECT_EQ(panel->get_scroll_position(), 60);
    BROWSER_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel.get()), BROWSER_PANEL_GAME_BACK);
    EXPECT_TRUE(BROWSER_PANEL::reload_requested);
    EXPECT_TRUE(BROWSER_PANEL::navigating_history);
    panel->monitor();
    // The old browser stored where it was; the new one starts there.
    EXPECT_EQ(panel->get_private_history()->get_current_scroll_position(), 60);
    BROWSER_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel.get()), BROWSER_PANEL_GAME_BACK);
    panel->monitor();
    EXPECT_EQ(panel->get_scroll_position(), 60);
    EXPECT_EQ(panel->get_private_history()->get_count(), 1);
}

TEST_F(BrowserPanelTest, ANewPanelEndsTheOthersHistories)
{
    auto game = make("a.html", true);
    ASSERT_NE(panel_history_2, nullptr);
    auto plain = make("b.html", false);
    EXPECT_EQ(panel_history_2, nullptr);
    EXPECT_EQ(game->get_private_history(), nullptr);
    // Its Back does nothing now; the plain panel's page went to the application history.
    BROWSER_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(game.get()), BROWSER_PANEL_GAME_BACK);
    EXPECT_FALSE(BROWSER_PANEL::reload_requested);
    show(folder, "c.html");
    plain->monitor();
    EXPECT_EQ(page_history->get_count(), 1);
    EXPECT_STREQ(page_history->get_current_file_name(), "c.html");
}

TEST_F(BrowserPanelTest, ALinkClickOnlyAsksForTheNextPage)
{
    auto panel = make("a.html", false);
    BROWSER* before = panel->get_browser();
    // An address leaves; the panel's page stays and nothing is pending.
    HTML_LINK link(get_html_working_style_set(), "x");
    link.data_command = HTML_LINK_FOLLOW;
    link.set_link_target("mailto:-x");
    BROWSER_PANEL::handle_callback(&link, 0, 40);
    EXPECT_FALSE(BROWSER_PANEL::reload_requested);
    EXPECT_EQ(panel->get_browser(), before);
    EXPECT_TRUE(hooks.errors.empty());
    link.data_command = 99;
    BROWSER_PANEL::handle_callback(&link, 0, 40);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "BROWSER_PANEL::handle_callback - unknown html_link->data_command");
}

TEST_F(BrowserPanelTest, AClickedLinkReplacesItsOwnBrowserSafelyAtTheNextMonitor)
{
    kwel_test::write_file(
        std::string(folder.get_path()) + "/links.html",
        "<html><head><title>links</title><style>td.hsc_n { font-weight: bold }</style></head><body>"
        "<a href=\"../box_scores/game_box_2.html\">next</a><table><tr><td class=\"hsc_n\">N</td></tr>"
        "<tr><td>b</td></tr><tr><td>a</td></tr></table></body></html>");
    kwel_test::write_file(std::string(folder.get_path()) + "/game_box_2.html",
                          "<html><head><title>game_box_2.html</title></head><body><p>b</p></body></html>");
    ONE_FOLDER_GAME game(folder);
    OPEN_GAME_HOOKS* before = install_open_game_hooks(&game);
    auto panel = make("links.html", false);
    HTML_ELEMENT_NODE* body = panel->get_browser()->get_parser()->get_body();
    HTML_LINK* next = find_link(body, "../box_scores/game_box_2.html");
    ASSERT_NE(next, nullptr);
    // A sort head's click re-stacks in place.
    HTML_LINK* head = find_link(body, "");
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(head->data_command, HTML_LINK_SORT);
    HTML_LINK::on_click(head, 0, 40);
    EXPECT_FALSE(BROWSER_PANEL::reload_requested);
    // The link's click only asks; the monitor then deletes the link with its browser.
    HTML_LINK::on_click(next, 0, 40);
    EXPECT_TRUE(BROWSER_PANEL::reload_requested);
    EXPECT_STREQ(BROWSER_PANEL::pending_file.c_str(), "game_box_2.html");
    panel->monitor();
    EXPECT_STREQ(panel->get_title().c_str(), "game_box_2.html");
    EXPECT_EQ(page_history->get_count(), 1);
    // A panel built while a reload waits takes its own page; the wait is over.
    show(folder, "c.html");
    auto other = make("a.html", false);
    EXPECT_FALSE(BROWSER_PANEL::reload_requested);
    panel->monitor();
    EXPECT_STREQ(panel->get_title().c_str(), "game_box_2.html");
    EXPECT_STREQ(other->get_title().c_str(), "a.html");
    install_open_game_hooks(before);
}

TEST_F(BrowserPanelTest, AnOlderPanelOfTheSameKindLeavesTheNewerOnesHistoryAlone)
{
    // A page is built before the page it replaces is deleted: two game panels live at
    // once, the newer one's history made after the older one's.
    auto older = make("a.html", true);
    auto newer = make("b.html", true);
    ASSERT_NE(newer->get_private_history(), nullptr);
    EXPECT_EQ(older->get_private_history(), nullptr) << "the older one's history went with the newer panel";
    show(folder, "c.html");
    newer->monitor();
    ASSERT_EQ(newer->get_private_history()->get_count(), 2);
    // The older panel's Back and its deletion touch neither the newer history nor the
    // live panel.
    BROWSER_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(older.get()), BROWSER_PANEL_GAME_BACK);
    EXPECT_FALSE(BROWSER_PANEL::reload_requested);
    older.reset();
    EXPECT_EQ(BROWSER_PANEL::live_panel, newer.get());
    ASSERT_NE(newer->get_private_history(), nullptr);
    EXPECT_EQ(newer->get_private_history()->get_count(), 2);
    EXPECT_STREQ(newer->get_private_history()->get_current_file_name(), "c.html");
    BROWSER_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(newer.get()), BROWSER_PANEL_GAME_BACK);
    newer->monitor();
    EXPECT_STREQ(newer->get_title().c_str(), "b.html");
    newer.reset();
    EXPECT_EQ(BROWSER_PANEL::live_panel, nullptr);
    EXPECT_EQ(open_browsers.count, 0);
}

TEST_F(BrowserPanelTest, BackShowsTheKeptDocumentUnlessItsFileChanged)
{
    auto panel = make("a.html", true);
    BROWSER* first = panel->get_browser();
    HTML_PARSER* first_tree = first->get_parser();
    WM_GRID* grid = panel->get_grid();
    grid->scroll.set_value(grid->scroll.get_maximum() - 60);
    show(folder, "b.html");
    panel->monitor();
    EXPECT_EQ(BROWSER_PANEL::get_kept_page_count(), 1);
    EXPECT_EQ(open_browsers.count, 1) << "a kept browser is not an open one";
    // Back: the same browser and tree, shown where they were left, with nothing parsed.
    BROWSER_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel.get()), BROWSER_PANEL_GAME_BACK);
    panel->monitor();
    EXPECT_EQ(panel->get_browser(), first);
    EXPECT_EQ(panel->get_browser()->get_parser(), first_tree);
    EXPECT_STREQ(panel->get_title().c_str(), "a.html");
    EXPECT_EQ(panel->get_scroll_position(), 60);
    EXPECT_EQ(open_browsers.count, 1);
    FOLDER shown_folder;
    KWEL_STRING shown_file;
    ASSERT_TRUE(get_last_browser_page(&shown_folder, &shown_file));
    EXPECT_STREQ(shown_file.c_str(), "a.html");
    // Forward to b.html, whose file a report run rewrites meanwhile: parsed anew.
    BROWSER_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel.get()),
                                   BROWSER_PANEL_GAME_FORWARD);
    kwel_test::write_file(std::string(folder.get_path()) + "/b.html",
                          "<html><head><title>rewritten</title></head><body><p>new</p></body></html>");
    panel->monitor();
    EXPECT_STREQ(panel->get_title().c_str(), "rewritten");
    // However far the user goes, at most two documents are kept, and the style sheet's
    // reset frees them.
    for (const char* name : {"c.html", "a.html", "b.html", "c.html"})
    {
        show(folder, name);
        panel->monitor();
    }
    EXPECT_EQ(BROWSER_PANEL::get_kept_page_count(), 2);
    free_html_style_cache();
    EXPECT_EQ(BROWSER_PANEL::get_kept_page_count(), 0);
    EXPECT_STREQ(panel->get_title().c_str(), "c.html");
}

// A panel made again on the same unchanged file (a view built anew at every pitch) shows
// the document its predecessor left instead of reading the file again, as a new page:
// a new number, at the top. A rewritten file is read again, and so is a file whose kept
// document a sort re-stacked (that order is Back's alone).
TEST_F(BrowserPanelTest, ANewVisitOfAnUnchangedFileTakesTheKeptDocumentUnlessSortedOrRewritten)
{
    auto panel = make("a.html", false);
    BROWSER* first = panel->get_browser();
    HTML_PARSER* tree = first->get_parser();
    const int32_t first_id = first->get_id();
    panel->get_grid()->scroll.set_value(panel->get_grid()->scroll.get_maximum() - 60);
    panel.reset();
    EXPECT_EQ(BROWSER_PANEL::get_kept_page_count(), 1);
    panel = make("a.html", false);
    EXPECT_EQ(panel->get_browser(), first);
    EXPECT_EQ(panel->get_browser()->get_parser(), tree);
    EXPECT_NE(panel->get_browser()->get_id(), first_id) << "a new visit takes a new number";
    EXPECT_EQ(panel->get_scroll_position(), 0);
    EXPECT_STREQ(panel->get_title().c_str(), "a.html");
    EXPECT_EQ(BROWSER_PANEL::get_kept_page_count(), 0);
    EXPECT_EQ(open_browsers.count, 1);
    // Another file's kept document is not taken.
    panel.reset();
    auto other = make("b.html", false);
    EXPECT_NE(other->get_browser(), first);
    EXPECT_STREQ(other->get_title().c_str(), "b.html");
    other.reset();
    // Rewritten since: read again.
    kwel_test::write_file(std::string(folder.get_path()) + "/a.html",
                          "<html><head><title>rewritten</title></head><body><p>new</p></body></html>");
    panel = make("a.html", false);
    EXPECT_STREQ(panel->get_title().c_str(), "rewritten");
    panel.reset();
    // Sorted: read again, in the file's order.
    kwel_test::write_file(std::string(folder.get_path()) + "/s.html",
                          "<html><head><title>s</title><style>td.hsn { font-weight: bold }</style></head><body><table><tr><td class=\"hsn\"><span>N</span></td>"
                          "</tr><tr><td>1</td></tr><tr><td>3</td></tr><tr><td>2</td></tr></table></body></html>");
    panel = make("s.html", false);
    HTML_LINK* head = find_link(panel->get_browser()->get_parser()->get_body(), "");
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(head->data_command, HTML_LINK_SORT);
    HTML_LINK::on_click(head, 0, 40);
    BROWSER* sorted = panel->get_browser();
    ASSERT_TRUE(sorted->was_sorted());
    panel.reset();
    panel = make("s.html", false);
    EXPECT_NE(panel->get_browser(), sorted);
    EXPECT_FALSE(panel->get_browser()->was_sorted());
}
