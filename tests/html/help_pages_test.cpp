// The help pages as the program writes them: every one parses in the in-game parser
// without an error, every link on it names a help page that exists, and a help link
// followed inside a help page opens the page it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "common/recording_hooks.h"
#include "html/browser.h"
#include "html/browser_panel.h"
#include "html/html_parser.h"
#include "html/report_link_resolver.h"
#include "platform/folder.h"
#include "reports/help/help_engine.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"

namespace help_pages_test
{
namespace fs = std::filesystem;

// Gives each test a temporary data folder with copies of the real templates, and a help engine
// working in it. The source folder is only read.
class HelpPagesTest : public ::testing::Test
{
  protected:
    // Root of the temporary folder; the tests look for finished pages in its help subfolder.
    std::string custom;
    // Collects reported errors, so a test can require that there were none and print the first one
    // otherwise.
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        custom = kwel_test::make_temp_folder("helppages");
        const std::string source = kwel_test::source_folder();
        fs::create_directories(custom + "/templates");
        // The help folder must exist before the copy below, which creates only the last folder of
        // its target path.
        fs::create_directories(custom + "/help");
        for (const char* name : {"help_page.tpl", "help_page_footer.tpl", "help_page_bottom_line.tpl", "manual_page.tpl",
                                 "manual_page_footer.tpl", "manual_page_bottom_line.tpl"})
            fs::copy_file(source + "/data/templates/" + name, custom + "/templates/" + name);
        fs::copy(source + "/data/help/templates", custom + "/help/templates");
        // Set before the engine is created, so that its page names and output belong to the
        // temporary folder.
        set_path_variable("$MYCUSTDATA", kwel_test::folder_at(custom));
        // Templates cached by an earlier test could otherwise stand in for the copies made above.
        clear_templates();
        reset_missing_template_reports();
        help_engine = new HELP_ENGINE();
        help_engine->load_page_names();
    }
    void TearDown() override
    {
        delete help_engine;
        // Code under test checks this global, so it must not keep pointing at the deleted engine.
        help_engine = nullptr;
        clear_templates();
        // The panel's request is static state and would carry over into the next test.
        BROWSER_PANEL::reload_requested = false;
        BROWSER_PANEL::pending_file = "";
    }
};

TEST_F(HelpPagesTest, EveryWrittenPageParsesAndLinksOnlyToHelpPages)
{
    // SetUp copies no .html file, so the pages walked below are ones the engine wrote.
    help_engine->check_help_files();
    // The streamed front() is evaluated only when the assertion fails, that is, when the list has
    // an entry.
    ASSERT_TRUE(hooks.errors.empty()) << hooks.errors.front();
    const std::regex href("href=\"([^\"]*)\"");
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(custom + "/help"))
    {
        // Passes over the templates folder, which lies in the same directory.
        if (entry.path().extension() != ".html")
            continue;
        ++pages;
        const std::string name = entry.path().filename().string();
        // A new browser for each page keeps one page's parse record out of the next one's.
        BROWSER browser;
        ASSERT_TRUE(browser.parse_file(help_engine->get_help_folder(), KWEL_STRING(name.c_str()))) << name;
        EXPECT_EQ(browser.get_parser()->get_record().errors, 0)
            << name << ": " << browser.get_parser()->get_record().first_deviation;
        // Needs a named string: the regex iterators point into it throughout the loop.
        const std::string text = kwel_test::read_file(entry.path().string());
        for (std::sregex_iterator it(text.begin(), text.end(), href), end; it != end; ++it)
        {
            const std::string target = (*it)[1];
            // Web addresses and the jump to the top name no file; any other target is taken as a
            // path relative to the help folder.
            if (target.rfind("https://", 0) == 0 || target == "#top")
                continue;
            EXPECT_TRUE(fs::exists(custom + "/help/" + target)) << name << " links to " << target;
        }
    }
    // Guards against a walk that passes because it found few or no pages.
    EXPECT_GT(pages, 400);
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}

TEST_F(HelpPagesTest, AHelpLinkOpensThePageItNames)
{
    // Each row pairs a clicked link with the file that must open. Some differ: toc.html leads to
    // the index, the ../help/ prefix is dropped, and the web address leads to toc.html.
    const struct
    {
        const char* link;
        const char* file;
    } cases[] = {
        {"help_team_page.roster.html", "help_team_page.roster.html"},
        {"help_index.html", "help_index.html"},
        {"toc.html", "help_index.html"},
        {"helpb_league_standings.html", "helpb_league_standings.html"},
        {"../help/help_sim_page.html", "help_sim_page.html"},
        {"https://vorn-baseball.example.org/documentation/vorn9/index.php?page=vorn-9", "toc.html"},
    };
    for (const auto& c : cases)
    {
        // Cleared in each round, or the previous link's request would make this one pass.
        BROWSER_PANEL::reload_requested = false;
        KWEL_STRING link(c.link);
        BROWSER_PANEL::open_report_link(link);
        ASSERT_TRUE(BROWSER_PANEL::reload_requested) << c.link;
        EXPECT_STREQ(BROWSER_PANEL::pending_file.c_str(), c.file) << c.link;
        EXPECT_TRUE(BROWSER_PANEL::pending_folder().is_same_folder(help_engine->get_help_folder())) << c.link;
        // This test never calls check_help_files(), so following the link must be enough for the
        // page to be on disk.
        EXPECT_TRUE(fs::exists(custom + "/help/" + c.file)) << c.link;
    }
    // Names that are no help name of ours open nothing and write nothing.
    for (const char* hostile : {"help_../../x.html", "helpb_a%00b.html", "helpx_.hidden.html"})
    {
        // The refused names try a path with parent folders, a percent escape, and a part that
        // starts with a dot.
        BROWSER_PANEL::reload_requested = false;
        KWEL_STRING link(hostile);
        BROWSER_PANEL::open_report_link(link);
        EXPECT_FALSE(BROWSER_PANEL::reload_requested) << hostile;
    }
    // Without the help engine the help rows answer nothing.
    delete help_engine;
    // Null tells the link code that there is no engine, and it makes the delete in TearDown
    // harmless.
    help_engine = nullptr;
    BROWSER_PANEL::reload_requested = false;
    // The first row above opened this same name, so a refusal here can only come from the missing
    // engine.
    KWEL_STRING link("help_team_page.roster.html");
    BROWSER_PANEL::open_report_link(link);
    EXPECT_FALSE(BROWSER_PANEL::reload_requested);
}
} // namespace help_pages_test
