// The report browser page: its link holds the folder and the file and nothing else, so a
// page rebuilt from it shows the same file; shown, it titles itself after the document
// and its panel follows the page's links.
#include "gui/headless_gui.h"

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "html/browser.h"
#include "html/browser_history.h"
#include "html/browser_panel.h"
#include "html/html_element_node.h"
#include "html/html_link.h"
#include "html/html_parser.h"
#include "model/database/database.h"
#include "pages/shell/browser_page.h"
#include "platform/folder.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/open_game.h"
#include "util/page_link.h"

#include "common/recording_hooks.h"
#include "common/test_files.h"
#include "common/test_support.h"

#include <cstring>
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

class BrowserPageTest : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        with_manager = true;
        kwel_test::HEADLESS_GUI::SetUp();
        app_page_manager = manager.get();
        db = new DATABASE("browser_page.lg"); // pages are built only with a game
        reset_page_base_state();
        reset_page_registry();
        page_history = new BROWSER_HISTORY();
        // The top area and the bottom bar hold their pages.
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        // Inside the data folders: a page link shows nothing outside them.
        std::filesystem::create_directories(paths.custom + "/browser_page");
        folder = kwel_test::folder_at(paths.custom + "/browser_page");
        kwel_test::write_file(std::string(folder.get_path()) + "/box.html",
                              "<html><head><title>Box score</title></head><body><p>x</p></body></html>");
        kwel_test::write_file(std::string(folder.get_path()) + "/untitled.html",
                              "<html><body><p>y</p></body></html>");
        // A page whose first line is a link to the next one (and back); stored pages
        // (box scores) are shown as they lie.
        for (const char* name : {"one", "two"})
            kwel_test::write_file(std::string(folder.get_path()) + "/game_box_" +
                                      (std::strcmp(name, "one") == 0 ? "1" : "2") + ".html",
                                  std::string("<html><head><title>") + name +
                                      "</title></head><body><p><a href=\"../box_scores/game_box_" +
                                      (std::strcmp(name, "one") == 0 ? "2" : "1") +
                                      ".html\">next page</a></p><p>text</p></body></html>");
        BROWSER_PANEL::requested_file = "";
        BROWSER_PANEL::reload_requested = false;
        BROWSER_PANEL::navigating_history = false;
    }
    void TearDown() override
    {
        manager.reset();
        app_page_manager = nullptr;
        delete db;
        db = saved;
        free_browser_histories();
        reset_page_base_state();
        reset_page_registry();
        kwel_test::HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // The browser page shown in the content area, after the frames that build it.
    BROWSER_PAGE* shown_page()
    {
        for (int i = 0; i < 3; ++i)
            frame();
        return content_page();
    }
    BROWSER_PAGE* content_page()
    {
        WM_PAGE_AREA* area = manager->get_area(AREA_CONTENT);
        return area != nullptr ? dynamic_cast<BROWSER_PAGE*>(static_cast<WM_PAGE_BASE*>(area->current().page))
                               : nullptr;
    }
    // The page's link to the next page, in view.
    HTML_LINK* next_link(BROWSER_PAGE* page, const char* target)
    {
        if (page == nullptr || page->browser_panel == nullptr ||
            page->browser_panel->get_browser() == nullptr)
            return nullptr;
        HTML_PARSER* parser = page->browser_panel->get_browser()->get_parser();
        return parser != nullptr && parser->get_body() != nullptr ? find_link(parser->get_body(), target)
                                                                  : nullptr;
    }
    DATABASE* saved = db;
    FOLDER folder;
    RECORDING_HOOKS hooks;
};
} // namespace

TEST_F(BrowserPageTest, APageRebuiltFromItsLinkShowsTheSameFile)
{
    auto* page = new BROWSER_PAGE(folder, KWEL_STRING("box.html"));
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    link.set_position(0, false);
    auto* again = new BROWSER_PAGE(link);
    EXPECT_FALSE(link.has_failed());
    EXPECT_STREQ(again->html_disk_manager.get_path(), folder.get_path());
    EXPECT_STREQ(again->html_filename.c_str(), "box.html");
    EXPECT_TRUE(hooks.errors.empty());
    EXPECT_EQ(again->handle_page(nullptr, 5, 6), 0);
}

TEST_F(BrowserPageTest, AnUnreadableLinkReadsNoFileNameAndSaysSoOnce)
{
    PAGE_LINK empty;
    auto* page = new BROWSER_PAGE(empty);
    EXPECT_TRUE(empty.has_failed());
    EXPECT_STREQ(page->html_filename.c_str(), "");
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0],
              "BROWSER_PAGE::BROWSER_PAGE - unable to read html_disk_manager from page link");
}

TEST_F(BrowserPageTest, ShownItTitlesItselfAfterTheDocument)
{
    register_browser_page();
    ASSERT_TRUE(open_browser_page(folder, "box.html"));
    manager->set_current_area(AREA_CONTENT);
    manager->show_area(AREA_CONTENT);
    auto* page = dynamic_cast<BROWSER_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->browser_panel, nullptr);
    EXPECT_EQ(last_link_title, "RVX - Box score");
    EXPECT_EQ(page->get_sub_title(), "Box score");
    // The report shown is what "Open in external Browser..." opens.
    std::string shown_folder, shown_file;
    ASSERT_TRUE(page_base_services().get_shown_report(&shown_folder, &shown_file));
    EXPECT_EQ(shown_file, "box.html");
    EXPECT_EQ(shown_folder, folder.get_path());

    ASSERT_TRUE(open_browser_page(folder, "untitled.html"));
    manager->show_area(AREA_CONTENT);
    EXPECT_EQ(last_link_title, "RVX - ");
}

TEST_F(BrowserPageTest, ItsHistoryEntryKeepsTheFileShownAndBackOpensThatFileWhereItWasLeft)
{
    register_browser_page();
    ASSERT_TRUE(open_browser_page(folder, "box.html"));
    manager->set_current_area(AREA_CONTENT);
    manager->show_area(AREA_CONTENT);
    auto* page = dynamic_cast<BROWSER_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->browser_panel, nullptr);
    // The page entry learns its browser and file on the page's first monitor.
    BROWSER_HISTORY_ENTRY* entry = page->get_history_entry();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->is_file);
    page->monitor_page();
    EXPECT_TRUE(entry->is_file);
    EXPECT_EQ(entry->browser_id, page->browser_panel->get_browser()->get_id());
    EXPECT_STREQ(entry->file_name.c_str(), "box.html");

    // Back to an entry of this page whose browser showed another file, 40 px down: the
    // page built from the entry's link shows that file and takes its place.
    entry->set_file_name("untitled.html");
    entry->scroll_position = 40;
    entry->browser_id = 77;
    PAGE_LINK link;
    link.copy_from(entry->page_link);
    page_link_lists.back_or_forward = true;
    const PAGE_LINK_FACTORY before = install_page_link_factory(make_page_from_link);
    const bool created = link.create_page();
    install_page_link_factory(before);
    ASSERT_TRUE(created);
    manager->show_area(AREA_CONTENT);
    auto* again = dynamic_cast<BROWSER_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->browser_panel, nullptr);
    EXPECT_STREQ(again->html_filename.c_str(), "untitled.html");
    EXPECT_EQ(again->browser_panel->get_browser()->get_id(), 77)
        << "the entry's browser id, so its place is kept there";
    EXPECT_EQ(BROWSER_PANEL::restore_scroll_position, -1) << "the saved place was taken by the new browser";
    EXPECT_FALSE(page_link_lists.back_or_forward);
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}

// The cases where a click deletes what handles it run with the sanitizers: each goes
// through the page manager's frames with the pointer, as the user does it.
TEST_F(BrowserPageTest, ALinkWhoseClickReplacesTheBrowserLeavesNothingDangling)
{
    ONE_FOLDER_GAME game(folder);
    OPEN_GAME_HOOKS* before = install_open_game_hooks(&game);
    register_browser_page();
    ASSERT_TRUE(open_browser_page(folder, "game_box_1.html"));
    manager->set_current_area(AREA_CONTENT);
    manager->show_area(AREA_CONTENT);
    BROWSER_PAGE* page = shown_page();
    ASSERT_NE(page, nullptr);
    // Back and forth three times: every click deletes the link it came from.
    const char* titles[] = {"two", "one", "two"};
    for (const char* title : titles)
    {
        const char* target = std::strcmp(title, "two") == 0 ? "../box_scores/game_box_2.html" : "../box_scores/game_box_1.html";
        HTML_LINK* link = next_link(page, target);
        ASSERT_NE(link, nullptr) << title;
        const BROWSER* old_browser = page->browser_panel->get_browser();
        click(static_cast<int16_t>(link->x + link->width / 2),
              static_cast<int16_t>(link->y + link->height / 2));
        frame();
        EXPECT_EQ(content_page(), page) << "the page stays; its panel changes browser";
        EXPECT_NE(page->browser_panel->get_browser(), old_browser);
        EXPECT_STREQ(page->browser_panel->get_title().c_str(), title);
        EXPECT_EQ(open_browsers.count, 1);
    }
    EXPECT_EQ(page_history->get_count(), 4) << "the first page and the three followed";
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
    install_open_game_hooks(before);
}

TEST_F(BrowserPageTest, APanelBuiltWhileAnothersReloadIsPendingTakesItsOwnPage)
{
    ONE_FOLDER_GAME game(folder);
    OPEN_GAME_HOOKS* before = install_open_game_hooks(&game);
    register_browser_page();
    ASSERT_TRUE(open_browser_page(folder, "game_box_1.html"));
    manager->set_current_area(AREA_CONTENT);
    manager->show_area(AREA_CONTENT);
    BROWSER_PAGE* page = shown_page();
    ASSERT_NE(page, nullptr);
    // A game-history panel of a dialog beside the page, then a link click on the page.
    auto* game_panel =
        new BROWSER_PANEL(0, 0, 200, 100, folder, KWEL_STRING("box.html"), nullptr, false, true, false);
    ASSERT_NE(panel_history_2, nullptr);
    HTML_LINK* link = next_link(page, "../box_scores/game_box_2.html");
    ASSERT_NE(link, nullptr);
    HTML_LINK::on_click(link, 0, 40);
    ASSERT_TRUE(BROWSER_PANEL::reload_requested);
    // While that reload waits, the page is built again (a new day, a new panel): the
    // old panel, its browser and the clicked link go; the new panel ends the dialog
    // panel's history and the wait.
    ASSERT_TRUE(open_browser_page(folder, "untitled.html"));
    manager->show_area(AREA_CONTENT);
    EXPECT_FALSE(BROWSER_PANEL::reload_requested);
    EXPECT_EQ(panel_history_2, nullptr);
    BROWSER_PAGE* again = shown_page();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->browser_panel, nullptr);
    EXPECT_STREQ(again->html_filename.c_str(), "untitled.html");
    EXPECT_STREQ(again->browser_panel->get_title().c_str(), "");
    // The dialog's panel outlived its history: its monitor and Back change nothing.
    EXPECT_EQ(game_panel->get_private_history(), nullptr);
    BROWSER_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(game_panel), BROWSER_PANEL_GAME_BACK);
    EXPECT_FALSE(BROWSER_PANEL::reload_requested);
    game_panel->monitor();
    EXPECT_STREQ(game_panel->get_title().c_str(), "Box score");
    delete game_panel;
    EXPECT_EQ(open_browsers.count, 1);
    EXPECT_NE(BROWSER_PANEL::live_panel, nullptr) << "the page's panel is still the live one";
    frame();
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
    install_open_game_hooks(before);
}

namespace
{
// A host whose links open their target on a browser page of its own, as the program's
// command links do: the click replaces the page that holds the link.
int32_t open_on_new_page(WM_SCREEN_OBJECT* object, intptr_t, intptr_t)
{
    auto* link = dynamic_cast<HTML_LINK*>(object);
    if (link == nullptr)
        return 0;
    const std::string target = link->link_target.c_str();
    const std::string name = target.substr(target.rfind('/') + 1);
    auto* page = dynamic_cast<BROWSER_PAGE*>(WM_PAGE_BASE::get_current_page());
    if (page == nullptr || !open_browser_page(page->html_disk_manager, name.c_str()))
        return 0;
    return WM_RESULT_SHOW_AREAS;
}
} // namespace

TEST_F(BrowserPageTest, APageReplacedFromItsOwnPanelsCallbackIsDeletedOnlyAfterTheClick)
{
    register_browser_page();
    ASSERT_TRUE(open_browser_page(folder, "game_box_1.html"));
    manager->set_current_area(AREA_CONTENT);
    manager->show_area(AREA_CONTENT);
    BROWSER_PAGE* page = shown_page();
    ASSERT_NE(page, nullptr);
    for (const char* title : {"two", "one"})
    {
        // Every panel installs the engine's follower: the host's goes in after it.
        const HTML_LINK_FOLLOWER engine = install_html_link_follower(open_on_new_page);
        const char* target = std::strcmp(title, "two") == 0 ? "../box_scores/game_box_2.html" : "../box_scores/game_box_1.html";
        HTML_LINK* link = next_link(page, target);
        ASSERT_NE(link, nullptr) << title;
        click(static_cast<int16_t>(link->x + link->width / 2),
              static_cast<int16_t>(link->y + link->height / 2));
        install_html_link_follower(engine);
        BROWSER_PAGE* next = shown_page();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, page) << "a new page";
        ASSERT_NE(next->browser_panel, nullptr);
        EXPECT_STREQ(next->browser_panel->get_title().c_str(), title);
        EXPECT_EQ(BROWSER_PANEL::live_panel, next->browser_panel);
        EXPECT_EQ(open_browsers.count, 1);
        page = next;
    }
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}

// The heading names the document shown: a followed link retitles it, while the recent
// pages keep the link the page was opened by (rebuilt, it shows that first file).
TEST_F(BrowserPageTest, AFollowedLinkRetitlesTheHeadingAndKeepsThePagesLink)
{
    ONE_FOLDER_GAME game(folder);
    OPEN_GAME_HOOKS* before = install_open_game_hooks(&game);
    register_browser_page();
    ASSERT_TRUE(open_browser_page(folder, "game_box_1.html"));
    manager->set_current_area(AREA_CONTENT);
    manager->show_area(AREA_CONTENT);
    BROWSER_PAGE* page = shown_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->get_sub_title(), "one");
    EXPECT_EQ(last_link_title, "RVX - one");
    HTML_LINK* link = next_link(page, "../box_scores/game_box_2.html");
    ASSERT_NE(link, nullptr);
    click(static_cast<int16_t>(link->x + link->width / 2), static_cast<int16_t>(link->y + link->height / 2));
    frame();
    ASSERT_EQ(content_page(), page);
    EXPECT_STREQ(page->browser_panel->get_title().c_str(), "two");
    EXPECT_EQ(page->get_main_title(), "RVX");
    EXPECT_EQ(page->get_sub_title(), "two");
    EXPECT_EQ(last_link_title, "RVX - one");
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
    install_open_game_hooks(before);
}
