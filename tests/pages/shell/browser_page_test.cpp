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
#include "model/database/database.h"
#include "pages/shell/browser_page.h"
#include "platform/folder.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/page_link.h"

#include "common/recording_hooks.h"
#include "common/test_files.h"
#include "common/test_support.h"

#include <string>

namespace
{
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
        folder = kwel_test::folder_at(kwel_test::make_temp_folder("browser_page"));
        kwel_test::write_file(std::string(folder.get_path()) + "/box.html",
                              "<html><head><title>Box score</title></head><body><p>x</p></body></html>");
        kwel_test::write_file(std::string(folder.get_path()) + "/untitled.html",
                              "<html><body><p>y</p></body></html>");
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
