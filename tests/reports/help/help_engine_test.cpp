/*
 * Tests the help engine in two stages: building help, browser and manual pages as files, and
 * choosing what to show when help is asked for. Each test works in its own temporary data folder,
 * filled with copies of the shipped templates, and checks the returned file name against the files
 * that appear there. Error boxes are recorded instead of shown. The display tests add fake hooks
 * that stand for the browser, the help window and the external browser; these read and write one
 * global record that each test prepares and then inspects.
 */
#include "reports/help/help_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "reports/help/help_display_hooks.h"
#include "reports/help/help_page_table.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"

namespace help_engine_test
{
namespace fs = std::filesystem;

// Errors the builders report instead of showing a box.
class RECORDING_HOOKS final : public APP_HOOKS
{
  public:
    std::vector<std::string> errors;
    void error_msgbox(const char* text, const char*) override { errors.emplace_back(text ? text : ""); }
    int msgbox(const char*, const char*, int, const char*, int32_t) override { return 0; }
    void show_progress_bar(const char*, const char*, int32_t, bool) override {}
    void set_progress_bar_message(const char*) override {}
    void step_progress_bar() override {}
    void close_progress_bar() override {}
};

// A fresh custom data folder holding the shipped frame templates (and, when asked, the
// shipped help templates and conversions), with the engine made on it.
class HelpEngineTest : public ::testing::Test
{
  protected:
    std::string custom;
    RECORDING_HOOKS hooks;
    APP_HOOKS* old_hooks = nullptr;
    HELP_ENGINE* engine = nullptr;

    void SetUp() override { make_engine(true); }
    // Templates, missing-template reports and hooks are global state, so they are reset here to
    // keep one test from affecting the next. A null engine is fine, since delete ignores it.
    void TearDown() override
    {
        delete engine;
        clear_templates();
        reset_missing_template_reports();
        reset_help_display_hooks();
        install_app_hooks(old_hooks);
    }

    // The folder is filled and $MYCUSTDATA set before the engine is made, so that it works on the
    // copy and not on the source tree. The template cache is emptied in between; otherwise text
    // from an earlier test's folder could still be served. A test that calls this again must
    // delete the old engine first, because the pointer is overwritten.
    void make_engine(bool shipped_help, const char* folder_tag = "help")
    {
        custom = kwel_test::make_temp_folder(folder_tag);
        const std::string source = kwel_test::source_folder();
        fs::create_directories(custom + "/templates");
        for (const char* name : {"help_page.tpl", "help_page_footer.tpl", "help_page_bottom_line.tpl", "manual_page.tpl",
                                 "manual_page_footer.tpl", "manual_page_bottom_line.tpl"})
            fs::copy_file(source + "/data/templates/" + name, custom + "/templates/" + name);
        if (shipped_help)
        {
            fs::create_directories(custom + "/help/templates");
            for (const auto& entry : fs::directory_iterator(source + "/data/help/templates"))
                fs::copy_file(entry.path(), custom + "/help/templates/" + entry.path().filename().string());
            fs::create_directories(custom + "/misc");
            fs::copy_file(source + "/data/misc/conversions.txt", custom + "/misc/conversions.txt");
        }
        set_path_variable("$MYCUSTDATA", kwel_test::folder_at(custom));
        clear_templates();
        reset_missing_template_reports();
        // Keeps the hooks that were in place until now, for TearDown to install again.
        old_hooks = install_app_hooks(&hooks);
        engine = new HELP_ENGINE();
        engine->load_page_names();
    }

    std::string page(const std::string& name) const { return kwel_test::read_file(custom + "/help/" + name); }
    bool exists(const std::string& relative) const { return fs::exists(custom + "/" + relative); }

    // Starts one level above the data folder, so a file written beside it through a ".." name
    // would show up too. It compares paths only, not contents.
    std::set<std::string> listing() const
    {
        std::set<std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(custom).parent_path()))
            out.insert(entry.path().string());
        return out;
    }
};

TEST_F(HelpEngineTest, TheTableHoldsEveryEntryInItsOrder)
{
    const std::vector<HELP_PAGE_ENTRY>& names = engine->get_page_names();
    // ASSERT stops the test here if the size is wrong, so the fixed indexes below cannot run past
    // the end.
    ASSERT_EQ(names.size(), 293u);
    size_t children = 0;
    for (const HELP_PAGE_ENTRY& entry : names)
        children += entry.children.size();
    EXPECT_EQ(children, 164u);
    EXPECT_EQ(names.front().name, "database_info_page");
    // These two neighbours pin the place where the player_action entries begin, so an entry
    // inserted before them fails the test even if the total were right.
    EXPECT_EQ(names[190].name, "claim_accepted");
    EXPECT_EQ(names[191].name, "player_action_200");
    EXPECT_EQ(names.back().id, 25000301);
    // team_scouting stands after advanced_financial_info though its number is lower.
    const HELP_PAGE_ENTRY& team = names[2];
    EXPECT_EQ(team.children.back().name, "team_scouting");
    EXPECT_EQ(team.children.back().id, 27);
}

TEST_F(HelpEngineTest, NumbersAndNamesTranslateBothWays)
{
    // An empty name asks for the name of a number pair. A sub-number without an entry falls back
    // to the parent (3/26 gives "team_page"), an unknown number leaves the name empty, and the
    // blank at the end of "roster_full " belongs to the name.
    const struct
    {
        int32_t number, sub;
        const char* name;
    } to_name[] = {
        {3, 4, "team_page.roster"},    {3, 26, "team_page"},
        {999, 0, ""},                  {29, 0, "game_page.board"},
        {22, 7, "game_create_new_game_page.options"},
        {30000045, 0, "roster_full "}, {25000250, 0, "player_action_250"},
        {1020, 0, "preferences_dialog"},
    };
    for (const auto& c : to_name)
    {
        std::string name;
        int32_t number = c.number, sub = c.sub;
        engine->lookup_page_name(name, number, sub);
        EXPECT_EQ(name, c.name) << c.number << "/" << c.sub;
        EXPECT_EQ(number, c.number);
    }
    // A filled name asks for the numbers. Parts after the second are ignored, an empty part
    // between two dots is skipped, and upper and lower case differ. The way back is not always the
    // same: 22/7 and 22/4 are both linked to the options name, but the name gives 4.
    const struct
    {
        const char* name;
        int32_t number, sub;
    } to_numbers[] = {
        {"team_page.roster", 3, 4},
        {"game_create_new_game_page.options", 22, 4},
        {"team_page.roster.extra", 3, 4},
        {"roster", -7, -8},
        {"Team_Page", -7, -8},
        {"team_page..roster", 3, 4},
        {"roster_full ", 30000045, -8},
    };
    for (const auto& c : to_numbers)
    {
        std::string name = c.name;
        // Start values that no entry uses, to show what the lookup leaves alone: both stay when
        // the name is unknown, and "roster_full ", which has no sub-page, changes only the number.
        int32_t number = -7, sub = -8;
        engine->lookup_page_name(name, number, sub);
        EXPECT_EQ(number, c.number) << c.name;
        EXPECT_EQ(sub, c.sub) << c.name;
        EXPECT_EQ(name, c.name);
    }
}

TEST_F(HelpEngineTest, ConversionLinesAreTrimmedAndMalformedOnesDropped)
{
    // Six lines, of which three survive. A line is split at its first tab, so "two" maps to
    // "tabs\there" with the second tab kept. Lines with no tab or with nothing on one side are
    // dropped, and the last line counts without a line break.
    kwel_test::write_file(custom + "/misc/conversions.txt",
                          "  a.b  \t  x-y  \n"
                          "ends_at_tab\t\n"
                          "no tab here\n"
                          "two\ttabs\there \n"
                          "\tno_from\n"
                          "last\tline");
    engine->load_conversions();
    const std::vector<HELP_CONVERSION>& c = engine->get_conversions();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].from, "a.b");
    EXPECT_EQ(c[0].to, "x-y");
    EXPECT_EQ(c[1].from, "two");
    EXPECT_EQ(c[1].to, "tabs\there");
    EXPECT_EQ(c[2].to, "line");
    fs::remove(custom + "/misc/conversions.txt");
    // Loading again replaces the earlier list, so with the file gone the three old conversions
    // must not remain.
    engine->load_conversions();
    EXPECT_TRUE(engine->get_conversions().empty());
}

TEST_F(HelpEngineTest, AHelpPageIsBuiltFromItsTemplateInTheHelpFrame)
{
    // With a valid number the passed name must have no influence, so it holds a word that is no
    // page.
    std::string unused = "ignored";
    EXPECT_EQ(engine->make_help_page(3, 4, unused), "help_team_page.roster.html");
    const std::string text = page("help_team_page.roster.html");
    EXPECT_NE(text.find("<title>Vorn Baseball In-game Help Page (team_page/roster)</title>"), std::string::npos);
    EXPECT_NE(text.find("Team Page: Roster"), std::string::npos);
    EXPECT_NE(text.find("href=\"toc.html\""), std::string::npos);
    EXPECT_NE(text.find("help_team_page.roster.html"), std::string::npos); // the bottom line's FILENAME
    // No opening mark of a template tag may be left, which shows that every tag of frame and
    // content was replaced.
    EXPECT_EQ(text.find("[%"), std::string::npos);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}

TEST_F(HelpEngineTest, NamesAndNumbersTheTableLacks)
{
    std::string name;
    EXPECT_EQ(engine->make_help_page(999, 0, name), "help_999.html");
    EXPECT_NE(page("help_999.html").find("<title>Vorn Baseball In-game Help Page ()</title>"), std::string::npos);
    // Its content template was missing: the stub is written once, then kept.
    const std::string stub = kwel_test::read_file(custom + "/help/templates/help_999.tpl");
    EXPECT_NE(stub.find("Content... File name = help_999.tpl"), std::string::npos);
    kwel_test::write_file(custom + "/help/templates/help_999.tpl", "<p>mine</p>\n");
    // Builds the page again after the stub was replaced by other text: the new text has to appear,
    // so the engine neither writes the stub anew nor serves the old content.
    engine->make_help_page(999, 0, name);
    EXPECT_NE(page("help_999.html").find("<p>mine</p>"), std::string::npos);

    // The number -1 hands the choice to the name. The leading folder and the ending are taken off,
    // and the page is built as it would be from its numbers.
    name = "../help/help_team_page.roster.html";
    EXPECT_EQ(engine->make_help_page(-1, 0, name), "help_team_page.roster.html");
    EXPECT_TRUE(exists("help/help_team_page.roster.html"));
    // A well-formed name that the table lacks is returned as a file name, but neither a page nor a
    // stub template is written, unlike the unknown number 999 above.
    name = "help_nothing.html";
    EXPECT_EQ(engine->make_help_page(-1, 0, name), "help_nothing.html");
    EXPECT_FALSE(exists("help/help_nothing.html"));
    EXPECT_FALSE(exists("help/templates/help_nothing.tpl"));
    // The simulation dialog's number has a page of its own.
    name.clear();
    EXPECT_EQ(engine->make_help_page(1024, 0, name), "help_1024.html");
    EXPECT_NE(page("help_1024.html").find("Auto-play"), std::string::npos);
}

TEST_F(HelpEngineTest, TheIndexTakesItsTableOfContents)
{
    kwel_test::write_file(custom + "/help/templates/toc_00012.tpl", "<p>twelve</p>\n");
    kwel_test::write_file(custom + "/help/templates/toc_123456.tpl", "<p>six digits</p>\n");
    const struct
    {
        int32_t sub;
        const char* expected;
    } cases[] = {{0, "help_team_page.roster.html"}, {12, "twelve"}, {123456, "six digits"}, {-1, nullptr}};
    for (const auto& c : cases)
    {
        std::string name;
        EXPECT_EQ(engine->make_help_page(0, c.sub, name), "help_index.html");
        // Each case writes the same help_index.html again, so it has to be read inside the loop.
        const std::string text = page("help_index.html");
        EXPECT_NE(text.find("<title>Vorn Baseball In-game Help Index</title>"), std::string::npos);
        if (c.expected)
            EXPECT_NE(text.find(c.expected), std::string::npos) << c.sub;
        else
            EXPECT_EQ(text.find("help_team_page.roster.html"), std::string::npos);
    }
}

TEST_F(HelpEngineTest, BrowserExtendedAndManualNames)
{
    // A final letter of a by-letter list is dropped, so all letters share one help page. Capitals
    // become small, and the script text and folder before "helpb_" are cut away. The last row
    // shows that a plain name passes unchanged.
    const struct
    {
        const char* given;
        const char* file;
    } browser[] = {
        {"helpb_league_players_by_letter_q", "helpb_league_players_by_letter.html"},
        {"helpb_LEAGUE_players_batting_reg_by_letter_z", "helpb_league_players_batting_reg_by_letter.html"},
        {"go('../help/helpb_league_players_pitching_reg_by_letter_a.html", "helpb_league_players_pitching_reg_by_letter.html"},
        {"helpb_league_standings.html", "helpb_league_standings.html"},
    };
    for (const auto& c : browser)
    {
        std::string name = c.given;
        EXPECT_EQ(engine->make_browser_help_page(name), c.file);
        EXPECT_TRUE(exists(std::string("help/") + c.file)) << c.given;
    }
    // A browser page without help text gets the "Not found" stub.
    std::string name = "helpb_nowhere";
    engine->make_browser_help_page(name);
    EXPECT_NE(page("helpb_nowhere.html").find("no help page available for this browser page"), std::string::npos);

    for (const char* manual : {"vorn-9", "index.php?page=vorn-9"})
    {
        name = manual;
        EXPECT_EQ(engine->make_manual_page(name), "toc.html");
        EXPECT_NE(page("toc.html").find("<title>Vorn Baseball Manual (toc)</title>"), std::string::npos);
    }
    // An empty name must return an empty string and leave the folder as it was, so the listing is
    // taken before the calls and compared after them.
    const auto before = listing();
    name.clear();
    EXPECT_EQ(engine->make_manual_page(name), "");
    EXPECT_EQ(engine->make_extended_help_page(name), "");
    EXPECT_EQ(listing(), before);
}

TEST_F(HelpEngineTest, HostileNamesBuildNothing)
{
    const std::string long_name(300, 'a');
    // Path separators, dots alone or in front, a control character, percent signs, a blank and a
    // name of 300 characters, longer than common file systems allow. The escape \x01 ends before
    // the y, as y is no hexadecimal digit.
    const std::string names[] = {"../../etc/passwd", "a/b", "..", ".", ".hidden", "x\x01y", "x%00y", long_name,
                                 "helpb_a b", "help_..", "go('..%2f"};
    const auto before = listing();
    for (const std::string& hostile : names)
    {
        // The builders take the name by reference and may change it, so it is set afresh before
        // each call.
        std::string name = hostile;
        EXPECT_EQ(engine->make_browser_help_page(name), "") << hostile;
        name = hostile;
        EXPECT_EQ(engine->make_manual_page(name), "") << hostile;
        name = hostile;
        EXPECT_EQ(engine->make_extended_help_page(name), "") << hostile;
        name = hostile;
        EXPECT_EQ(engine->make_help_page(-1, 0, name), "") << hostile;
    }
    EXPECT_EQ(listing(), before);
}

TEST_F(HelpEngineTest, TheStartUpCheckRebuildsAnEmptyFolderOnce)
{
    delete engine;
    // Set to null so that TearDown has nothing to delete twice if making the new engine fails.
    engine = nullptr;
    make_engine(true, "check");
    engine->check_help_files();
    size_t help_pages = 0;
    for (const auto& entry : fs::directory_iterator(custom + "/help"))
        help_pages += entry.path().extension() == ".html";
    // Every table page, its index and its table of contents; one manual page per content
    // template (help templates share their base name, so they count once).
    size_t templates = 0;
    for (const auto& entry : fs::directory_iterator(custom + "/help/templates"))
        templates += entry.path().extension() == ".tpl";
    EXPECT_EQ(help_pages, templates);
    EXPECT_TRUE(exists("help/help_index.html"));
    EXPECT_TRUE(exists("help/toc.html"));
    EXPECT_TRUE(exists("help/help_team_page.roster.html"));
    EXPECT_TRUE(exists("help/help_player_action_301.html"));
    // The frame templates lie in the other templates folder and are not content, so no page is
    // made from them.
    EXPECT_FALSE(exists("help/help_page.html"));
    // An entry with tabs gets no help page of its own; its overview template is written
    // by the manual rebuild, like every help page, in the manual frame.
    EXPECT_NE(page("help_team_page.html").find("<title>Vorn Baseball Manual (help_team_page)</title>"),
              std::string::npos);
    EXPECT_NE(page("help_team_page.roster.html").find("<title>Vorn Baseball Manual (help_team_page.roster)</title>"),
              std::string::npos);
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
    // No stub was needed: every table entry ships its text.
    for (const auto& entry : fs::directory_iterator(custom + "/help/templates"))
        EXPECT_EQ(kwel_test::read_file(entry.path().string()).find("Content... File name"), std::string::npos)
            << entry.path();
    // A full folder is left alone.
    fs::remove(custom + "/help/help_team_page.roster.html");
    engine->check_help_files();
    EXPECT_FALSE(exists("help/help_team_page.roster.html"));
}

// ---- Showing help -------------------------------------------------------------------------

struct RECORD
{
    std::string browser_folder, browser_file, history;
    bool has_browser = false;
    int32_t mode = 0;
    bool open = false;
    std::vector<std::string> windows; // "topic" or "number/sub/extra"
    std::vector<std::string> urls;
    int attached_to_page = 0;
};
// The fakes are free functions with no object to hold data, so they share this global; the
// fixture's SetUp replaces it with a fresh one before each test.
RECORD record;

bool fake_browser(std::string* folder, std::string* file)
{
    *folder = record.browser_folder;
    *file = record.browser_file;
    return record.has_browser;
}
// Returns false for an empty folder, which is how a test says that no game is loaded.
bool fake_history(std::string* folder)
{
    *folder = record.history;
    return !record.history.empty();
}
int32_t fake_mode()
{
    return record.mode;
}
bool fake_open()
{
    return record.open;
}
// Notes the topic if there is one, otherwise the three numbers, and marks the window as open as a
// real one would be. A test that wants a second window must therefore set record.open back to
// false.
WM_SCREEN_OBJECT* fake_window(const std::string& topic, int32_t number, int32_t sub, int32_t extra)
{
    record.windows.push_back(!topic.empty() ? topic
                                            : std::to_string(number) + "/" + std::to_string(sub) + "/" +
                                                  std::to_string(extra));
    record.open = true;
    return nullptr;
}
void fake_url(const char* url)
{
    record.urls.emplace_back(url);
}

class HelpDisplayTest : public HelpEngineTest
{
  protected:
    // Runs after the base SetUp and only fills in the hooks; the base TearDown resets them, so no
    // fake outlives its test.
    void SetUp() override
    {
        HelpEngineTest::SetUp();
        record = RECORD();
        HELP_DISPLAY_HOOKS& h = help_display_hooks();
        h.get_shown_browser_page = fake_browser;
        h.get_history_folder = fake_history;
        h.get_help_dialog_mode = fake_mode;
        h.is_help_window_open = fake_open;
        h.make_help_window = fake_window;
        h.open_url = fake_url;
    }
};

TEST_F(HelpDisplayTest, TheShownBrowserPageNamesTheHelp)
{
    // The help name is "helpb_" plus the page's file name without its numbers:
    // league_100_standings becomes league_standings, and team_12_roster_7 keeps the underscore
    // before its last number. An index.html is named by its folder, so the history folder gives
    // history_index. Without a shown file the numbers 3/4 decide.
    const struct
    {
        bool has_browser;
        const char* folder;
        const char* file;
        const char* expected;
    } cases[] = {
        {false, "", "", "3/4/0"},
        {true, "/g/news/html/leagues", "league_100_standings.html", "helpb_league_standings"},
        {true, "/g/news/html/teams", "team_12_roster_7.html", "helpb_team_roster_"},
        // A club's home page (the team page's home tab) and a player's page: their kind's help.
        {true, "/g/news/html/teams", "team_12.html", "helpb_team"},
        {true, "/g/news/html/players", "player_305.html", "helpb_player"},
        {true, "/g/news/html/leagues", "", "3/4/0"},
        {true, "/g/news/html/history", "index.html", "helpb_history_index"},
        {true, "/g/news/html", "index.html", "helpb_index"},
    };
    for (const auto& c : cases)
    {
        record.windows.clear();
        record.open = false;
        record.has_browser = c.has_browser;
        record.browser_folder = c.folder;
        record.browser_file = c.file;
        record.history = "/g/news/html/history";
        // The extra number is given as -5 and arrives at the window as 0.
        engine->show_page_help(nullptr, 3, 4, -5);
        ASSERT_EQ(record.windows.size(), 1u) << c.file;
        EXPECT_EQ(record.windows[0], c.expected) << c.file;
    }
    // Without a game every index.html is the site's.
    record.windows.clear();
    record.open = false;
    record.history.clear();
    record.browser_folder = "";
    // has_browser and the file name index.html are still those of the last case in the loop. The
    // shown page wins over the dialog number 1020.
    engine->show_dialog_help(nullptr, 1020, 0, 0);
    EXPECT_EQ(record.windows[0], "helpb_index");
}

TEST_F(HelpDisplayTest, TopicsIndexAndTheOpenWindow)
{
    record.has_browser = true;
    record.browser_file = "league_1_home.html";
    // A topic named by the caller goes to the window as it is, although a browser page is shown at
    // the same time.
    engine->show_help_topic(nullptr, "backup_options");
    engine->show_help_index(nullptr);
    ASSERT_EQ(record.windows.size(), 1u); // the second request meets the open window
    EXPECT_EQ(record.windows[0], "backup_options");
    record.open = false;
    engine->show_help_index(nullptr);
    // The index asks for 0/0/0 and does not take its help from the shown league page.
    EXPECT_EQ(record.windows.back(), "0/0/0");
    record.open = false;
    // A hostile browser file name is no help name: the numbers decide.
    record.browser_file = "../../x y.html";
    // The sub-number -3 reaches the window as 0.
    engine->show_dialog_help(nullptr, 1016, -3, 0);
    EXPECT_EQ(record.windows.back(), "1016/0/0");
}

TEST_F(HelpDisplayTest, TheExternalBrowserGetsAPercentEncodedFileUrl)
{
    delete engine;
    engine = nullptr;
    clear_templates();
    // Puts the earlier hooks back first, since make_engine saves whatever is installed at that
    // moment; otherwise old_hooks would point at this fixture's own hooks.
    install_app_hooks(old_hooks);
    // The folder tag holds a blank so that the path has something to encode.
    make_engine(true, "u app");
    // Mode 1 sends help to the external browser, so urls fills up and windows stays empty.
    record.mode = 1;
    engine->show_page_help(nullptr, 3, 4, 0);
    engine->show_page_help(nullptr, 3, 4, 0);
    ASSERT_EQ(record.urls.size(), 2u); // every request starts the browser anew
    std::string path = custom + "/help/help_team_page.roster.html";
    std::string encoded;
    // Encodes blanks only, so the expected text is right as long as the temporary path has no
    // other character that a URL must encode.
    for (char c : path)
        encoded += c == ' ' ? std::string("%20") : std::string(1, c);
    EXPECT_EQ(record.urls[0], "file://" + encoded);
    EXPECT_TRUE(record.windows.empty());
    EXPECT_TRUE(exists("help/help_team_page.roster.html"));
}
} // namespace help_engine_test
