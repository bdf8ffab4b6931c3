// The help engine's online manual over the program's HTTP client, against the test web
// server standing for the manual's host (tests/net/peers/http_peer.py serves its
// manual/ and uploads/ folders): when a page is fetched, under which name, with which
// images, what is taken out of it, and what is never fetched.
#include "app/framework/app_manual_source.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "common/recording_hooks.h"
#include "html/browser.h"
#include "html/html_parser.h"
#include "net/net_settings.h"
#include "net/peers/http_peer_process.h"
#include "platform/folder.h"
#include "reports/help/help_engine.h"
#include "reports/help/help_manual_source.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "text/template_cache.h"

namespace app_manual_source_test
{
namespace fs = std::filesystem;

std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_all(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

void age_file(const std::string& path, int32_t days)
{
    const time_t when = std::time(nullptr) - static_cast<time_t>(days) * 24 * 60 * 60;
    utimbuf times{when, when};
    utime(path.c_str(), &times);
}

class OnlineManual : public ::testing::Test
{
  protected:
    RECORDING_HOOKS hooks;
    std::string custom;
    std::string site; // the manual host's files
    std::string log;
    http_peer::PROCESS peer;
    HELP_ENGINE* engine = nullptr;
    int32_t old_mode = app_settings.online_mode;

    void SetUp() override
    {
        reset_net_settings();
        custom = kwel_test::make_temp_folder("manual");
        site = kwel_test::make_temp_folder("manual_site");
        log = site + "_requests.log";
        fs::create_directories(custom + "/help/templates");
        fs::create_directories(custom + "/misc");
        write_all(custom + "/misc/conversions.txt", "help_x\tManual_Y\n");
        set_path_variable("$MYCUSTDATA", kwel_test::folder_at(custom));
        clear_templates();
        engine = new HELP_ENGINE();
        ASSERT_TRUE(peer.start({"--root", site, "--log", log})) << peer.error;
        install_online_manual_source(("127.0.0.1:" + std::to_string(peer.port)).c_str());
        app_settings.online_mode = 2;
    }
    void TearDown() override
    {
        delete engine;
        clear_templates();
        reset_help_manual_source();
        app_settings.online_mode = old_mode;
        fs::remove(log);
        fs::remove_all(site);
    }
    std::string templates() const { return custom + "/help/templates/"; }
    std::string images() const { return custom + "/help/images/"; }
    std::string fetch(std::string& name)
    {
        return engine->fetch_online_manual_page(name, engine->get_templates_folder(),
                                                engine->get_images_folder());
    }
    std::vector<std::string> requests()
    {
        std::vector<std::string> paths;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
        {
            const size_t at = line.find("\"path\": \"");
            if (at != std::string::npos)
                paths.push_back(line.substr(at + 9, line.find('"', at + 9) - at - 9));
        }
        fs::remove(log);
        return paths;
    }
};

// When a page is fetched again: by the online mode and the local template's age.
TEST_F(OnlineManual, TheModeAndTheTemplatesAgeDecideWhetherAPageIsFetched)
{
    write_all(site + "/manual/help_team", "<p>From the manual</p>");
    struct CASE
    {
        int32_t mode;
        int32_t age_days; // -1: no local template
        bool fetched;
    };
    const CASE cases[] = {{0, 8, false}, {0, -1, false}, {2, 8, true},
                          {2, 6, false}, {2, -1, true},  {1, 0, true}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.age_days << " days");
        app_settings.online_mode = c.mode;
        fs::remove(templates() + "help_team.tpl");
        if (c.age_days >= 0)
        {
            write_all(templates() + "help_team.tpl", "<p>Local</p>");
            age_file(templates() + "help_team.tpl", c.age_days);
        }
        requests();
        std::string name = "help_team.tpl";
        const std::string note = fetch(name);
        const std::vector<std::string> asked = requests();
        EXPECT_EQ(asked.size(), c.fetched ? 1u : 0u);
        if (c.fetched)
        {
            EXPECT_EQ(note.rfind("This help page retrieved dynamically from our online manual 20", 0), 0u)
                << note;
            EXPECT_EQ(read_all(templates() + "help_team.tpl"), "<p>From the manual</p>");
        }
        else if (c.age_days < 0)
            EXPECT_EQ(note, "This help page retrieved from your local machine.");
        else
            EXPECT_EQ(
                note.rfind("This help page retrieved from your local machine. Last updated from our online "
                           "manual on 20",
                           0),
                0u)
                << note;
    }
}

// Names: an upper-case name asks for its lower-case page and is saved as given; a
// conversion asks under the manual's name and falls back to the plain one; ".html.tpl"
// loses both endings; a page the manual lacks writes nothing.
TEST_F(OnlineManual, PagesAreAskedForUnderTheirManualNamesAndFallBack)
{
    app_settings.online_mode = 1;
    write_all(site + "/manual/help_team", "team");
    write_all(site + "/manual/help_x", "plain x");
    write_all(site + "/manual/browser_page", "browser");
    struct CASE
    {
        const char* given;
        std::vector<std::string> asked;
        const char* saved_as; // null: nothing written
    };
    const CASE cases[] = {
        {"HELP_TEAM.TPL", {"/documentation/vorn9/tools/fe.php?p=help_team"}, "HELP_TEAM.TPL"},
        {"help_x.tpl",
         {"/documentation/vorn9/tools/fe.php?p=Manual_Y", "/documentation/vorn9/tools/fe.php?p=help_x"},
         "help_x.tpl"},
        {"browser_page.html.tpl",
         {"/documentation/vorn9/tools/fe.php?p=browser_page"},
         "browser_page.html.tpl"},
        {"help_missing.tpl", {"/documentation/vorn9/tools/fe.php?p=help_missing"}, nullptr},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.given);
        requests();
        std::string name = c.given;
        const std::string note = fetch(name);
        EXPECT_EQ(requests(), c.asked);
        if (c.saved_as == nullptr)
        {
            EXPECT_EQ(note, "");
            EXPECT_FALSE(fs::exists(templates() + "help_missing.tpl"));
            continue;
        }
        EXPECT_EQ(name, c.saved_as);
        EXPECT_TRUE(fs::exists(templates() + c.saved_as));
    }
}

// Images: the first quoted value of each img tag, fetched from the uploads; only a
// plain name is saved, inside the image folder; a tag over 1023 characters or without
// its ">" gives none.
TEST_F(OnlineManual, ThePagesImagesAreFetchedAndSavedUnderPlainNamesOnly)
{
    app_settings.online_mode = 1;
    write_all(site + "/uploads/pics/a.png", std::string("PNG\0a", 5));
    write_all(site + "/uploads/b.gif", "GIF-b");
    write_all(site + "/x.png", "outside");
    write_all(site + "/manual/help_pics",
              "<p><img src=\"pics/a.png\" alt=x> then <img src='b.gif'> and <img src=\"../x.png\">"
              "<img src=\"" +
                  std::string(1100, 'l') + ".png\"></p><p>end of the page text</p>");
    std::string name = "help_pics.tpl";
    EXPECT_NE(fetch(name), "");
    std::vector<std::string> asked = requests();
    ASSERT_GE(asked.size(), 3u);
    asked.resize(3); // whether "../x.png" is asked for is the client's business
    EXPECT_EQ(asked, (std::vector<std::string>{"/documentation/vorn9/tools/fe.php?p=help_pics",
                                               "/documentation/vorn9/uploads/pics/a.png",
                                               "/documentation/vorn9/uploads/b.gif"}));
    EXPECT_EQ(read_all(images() + "a.png"), std::string("PNG\0a", 5));
    EXPECT_EQ(read_all(images() + "b.gif"), "GIF-b");
    // "../x.png" is x.png inside the image folder or nothing; never beside it.
    EXPECT_FALSE(fs::exists(custom + "/help/x.png"));
    if (fs::exists(images() + "x.png"))
    {
        EXPECT_NE(read_all(images() + "x.png"), "outside");
    }
}

// A page with code, frames and forms is saved without them, parses cleanly in the help
// window's own reader, and keeps its text and its plain links.
TEST_F(OnlineManual, ADownloadedPageKeepsNoCodeFramesOrForms)
{
    app_settings.online_mode = 1;
    write_all(
        site + "/manual/help_hostile",
        "<h1 onclick=\"steal()\">Roster</h1><script>alert(1)</script><p>Text <a href=\"javascript:alert(2)\">"
        "bad</a> <a href=\" JavaScript:x\">bad2</a> <a href=\"team.html\">good</a> "
        "<a href=\"https://example.org/x\">web</a></p><iframe src=\"https://evil.test\"></iframe>"
        "<form action=\"https://evil.test\"><input name=p></form><style>p{}</style><p>after</p>");
    std::string name = "help_hostile.tpl";
    EXPECT_NE(fetch(name), "");
    const std::string saved = read_all(templates() + "help_hostile.tpl");
    for (const char* gone : {"script", "alert", "onclick", "steal", "javascript", "JavaScript", "iframe",
                             "evil", "form", "input", "style"})
        EXPECT_EQ(saved.find(gone), std::string::npos) << gone << " in " << saved;
    for (const char* kept :
         {"Roster", "Text", "href=\"team.html\"", "href=\"https://example.org/x\"", "after"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << " not in " << saved;
    RECORDING_HOOKS quiet;
    BROWSER browser;
    ASSERT_TRUE(
        browser.parse_text(("<html><head><title>T</title></head><body>" + saved + "</body></html>").c_str()));
    EXPECT_EQ(browser.get_parser()->get_record().errors, 0);
}

// What is never fetched or never kept: a redirect to another host, a page over 1 MB, an
// image over 2 MB, and anything at all without a manual host.
TEST_F(OnlineManual, RedirectsAwayOversizeBodiesAndAMissingHostFetchNothing)
{
    app_settings.online_mode = 1;
    http_peer::PROCESS other;
    ASSERT_TRUE(other.start({"--root", site})) << other.error;
    write_all(site + "/manual/help_moved.redirect", "http://localhost:" + std::to_string(other.port) +
                                                        "/documentation/vorn9/tools/fe.php?p=help_team");
    write_all(site + "/manual/help_team", "team");
    write_all(site + "/manual/help_big", std::string(1024 * 1024 + 1, 'p'));
    write_all(site + "/uploads/big.png", std::string(2 * 1024 * 1024 + 1, 'i'));
    write_all(site + "/manual/help_bigimage", "<p><img src=\"big.png\"> and some more text</p>");
    for (const char* page : {"help_moved.tpl", "help_big.tpl"})
    {
        SCOPED_TRACE(page);
        std::string name = page;
        EXPECT_EQ(fetch(name), "");
        EXPECT_FALSE(fs::exists(templates() + page));
    }
    std::string name = "help_bigimage.tpl";
    EXPECT_NE(fetch(name), "");
    EXPECT_FALSE(fs::exists(images() + "big.png"));

    install_online_manual_source("");
    requests();
    name = "help_team.tpl";
    EXPECT_EQ(fetch(name), "This help page retrieved from your local machine.");
    EXPECT_TRUE(requests().empty());
}
} // namespace app_manual_source_test
