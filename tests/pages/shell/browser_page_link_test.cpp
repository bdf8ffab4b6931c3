// A browser page rebuilt from a page link shows a file only inside the open game's folder
// or the data and help folders, and only by a bare name; anything else shows the page
// that is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/test_files.h"
#include "pages/shell/browser_page.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/open_game.h"
#include "util/page_link.h"

namespace
{
using namespace schedule_pages_fixture;

class BrowserLinkTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        install_database_open_game_hooks();
    }
    void TearDown() override
    {
        install_open_game_hooks(nullptr);
        SchedulePagesTest::TearDown();
    }
    BROWSER_PAGE* from_link(const std::string& folder_path, const char* name)
    {
        FOLDER folder;
        folder.set_from_absolute_path(folder_path.c_str());
        PAGE_LINK link;
        link.page_id = PAGE_ID_BROWSER;
        folder.put_to_data_device(&link);
        KWEL_STRING(name).put_to_data_device(&link);
        link.set_position(0, false);
        return new BROWSER_PAGE(link); // the content area owns it
    }
};

TEST_F(BrowserLinkTest, OnlyTheGamesAndTheDataFoldersAndBareNamesAreShown)
{
    const std::string html = get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path();
    const std::string outside = kwel_test::make_temp_folder("outside");
    kwel_test::write_file(outside + "/secret.html", "<html><body>secret</body></html>");
    struct CASE
    {
        std::string folder;
        const char* name;
        bool shown;
    };
    const CASE cases[] = {
        {html, "box.html", true},
        {outside, "secret.html", false},
        {html, "../../world.dat", false},
        {html, ".hidden.html", false},
        {"/etc", "passwd", false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.folder + " " + c.name);
        BROWSER_PAGE* page = from_link(c.folder, c.name);
        if (c.shown)
        {
            EXPECT_STREQ(c.name, page->html_filename.c_str());
        }
        else
        {
            EXPECT_STREQ("refused_link.html", page->html_filename.c_str());
            EXPECT_EQ(std::filesystem::canonical(html), std::filesystem::canonical(page->html_disk_manager.get_path()));
        }
    }
}
} // namespace
