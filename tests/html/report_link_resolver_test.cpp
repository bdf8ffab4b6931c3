// Report links resolved to their makers: the family decided by the first pattern in a
// fixed order, its ids read from the link, the page written through the registry and
// made the panel's pending page.
#include "html/browser_panel.h"
#include "html/report_link_resolver.h"
#include "reports/report_sets/report_setting_ids.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"

#include "common/recording_hooks.h"
#include "common/test_files.h"
#include "common/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Stands in for an open game: it reports one as open and hands out folders under a temporary root,
// so pending_folder can be compared with paths the test knows.
class FAKE_GAME : public OPEN_GAME_HOOKS
{
  public:
    FAKE_GAME()
    {
        const std::string root = kwel_test::make_temp_folder("links");
        // The position in this list is the OPEN_GAME_FOLDER value, so the order must follow that
        // enum. A name too many would not compile, but one too few would leave a null pointer for
        // the loop below to append to a string.
        static const char* const NAMES[OPEN_GAME_FOLDER_COUNT] = {"",
                                                                  "news/txt/leagues",
                                                                  "news/txt/teams",
                                                                  "news/txt/players",
                                                                  "news/html",
                                                                  "news/html/leagues",
                                                                  "news/html/teams",
                                                                  "news/html/players",
                                                                  "news/html/box_scores",
                                                                  "news/html/game_logs",
                                                                  "news/html/coaches",
                                                                  "news/html/history",
                                                                  "news/html/images",
                                                                  "import_export",
                                                                  "ballcaps",
                                                                  "jerseys"};
        for (int i = 0; i < OPEN_GAME_FOLDER_COUNT; ++i)
            folders[i] = kwel_test::folder_at(root + "/" + NAMES[i]);
    }
    bool is_game_open() const override { return true; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER which) const override
    {
        // The pointer leads into this object's own array, so it holds only as long as the fixture
        // does; a value outside the enum's range gets null.
        return which >= 0 && which < OPEN_GAME_FOLDER_COUNT ? &folders[which] : nullptr;
    }
    void load_almanac_list() override {}
    FOLDER folders[OPEN_GAME_FOLDER_COUNT];
};

// One run of a report maker: which maker it was and the arguments it received.
struct CALL
{
    int32_t key;
    int32_t id, a, b, c;
    std::string text;
    int32_t queued_lines; // history lines still queued when the maker ran
};
// Kept at namespace scope because the makers are free functions with no access to the fixture. It
// outlives each test, hence the clearing in SetUp and before every table row.
std::vector<CALL> calls;

// A maker that writes no page but notes its call. Each KEY gives a separate function with the key
// built in, so one body can serve every report and still tell which was asked for.
template <int KEY> KWEL_STRING record(const REPORT_MAKER_ARGS& args)
{
    // A null text is stored as an empty string, since a std::string cannot be built from a null
    // pointer.
    calls.push_back({KEY, args.id, args.a, args.b, args.c, args.text ? args.text : "",
                     txt_file_cache ? txt_file_cache->get_count() + 1 : 0});
    // The name carries the key's number, which is how the tables can tell whose page became
    // pending: a team report returns page_52.html, a player report page_40.html. Renumbering a key
    // therefore changes the expected names too.
    return KWEL_STRING(("page_" + std::to_string(KEY) + ".html").c_str());
}

class ReportLinkResolver : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The hooks in force before the test are kept so that TearDown can put them back; they
        // must not go on pointing at game once the fixture is destroyed.
        before = install_open_game_hooks(&game);
        calls.clear();
        install_report_maker(REPORT_TEAM_REPORT, record<REPORT_TEAM_REPORT>);
        install_report_maker(REPORT_PLAYER_REPORT, record<REPORT_PLAYER_REPORT>);
        install_report_maker(REPORT_GAME_LOG_FILE, record<REPORT_GAME_LOG_FILE>);
        install_report_maker(REPORT_TEAM_BATTING_STATS_REPORT, record<REPORT_TEAM_BATTING_STATS_REPORT>);
        install_report_maker(REPORT_LEAGUE_PLAYERS_PAGE_LETTER, record<REPORT_LEAGUE_PLAYERS_PAGE_LETTER>);
        install_report_maker(REPORT_LEAGUE_SCORES_PAGE, record<REPORT_LEAGUE_SCORES_PAGE>);
        install_report_maker(REPORT_RVX_HOME_PAGE, record<REPORT_RVX_HOME_PAGE>);
        // The panel's pending page and reload flag are static, so they would carry over from one
        // test to the next.
        BROWSER_PANEL::pending_file = "";
        BROWSER_PANEL::reload_requested = false;
    }
    void TearDown() override
    {
        // The maker registry is global as well; without this the recording makers would stay in
        // place for tests that run later.
        reset_report_makers();
        install_open_game_hooks(before);
        BROWSER_PANEL::pending_file = "";
        BROWSER_PANEL::reload_requested = false;
    }
    FAKE_GAME game;
    OPEN_GAME_HOOKS* before = nullptr;
    RECORDING_HOOKS hooks;
};
} // namespace

// Takes links the whole way through open_report_link: resolving, running the maker and setting the
// pending page. The scores row shows how numbers are handed over: league_100_scores_2011_6_3 gives
// id 100, a 2011, b 6 and c 3.
TEST_F(ReportLinkResolver, LinksReachTheirMakersWithTheirIds)
{
    struct CASE
    {
        const char* link;
        // No maker does not imply no page: the box score row has -1 here and still expects
        // game_box_9.html to be shown.
        int32_t key; // -1: no maker runs
        int32_t id, a, b, c;
        const char* text;
        // Compared only when a page is shown; in the other rows it is filler.
        OPEN_GAME_FOLDER folder;
        const char* shown; // the pending page, "" when nothing changes
    } cases[] = {
        {"../TEAMS/TEAM_3.HTML", REPORT_TEAM_REPORT, 3, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML_TEAMS,
         "page_52.html"},
        {"../players/player_42.html", REPORT_PLAYER_REPORT, 42, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML_PLAYERS,
         "page_40.html"},
        {"../game_logs/log_77.html", REPORT_GAME_LOG_FILE, 77, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML_GAME_LOGS,
         "page_4.html"},
        // Box scores are shown as stored, never rewritten (missing: the browser's
        // file-not-found page).
        {"../box_scores/game_box_9.html", -1, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML_BOX_SCORES,
         "game_box_9.html"},
        // The team family is recognised before the history ones.
        {"../history/x/teams/team_5.html", REPORT_TEAM_REPORT, 5, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML_TEAMS,
         "page_52.html"},
        {"../teams/team_4_batting_stats_2_1.html", REPORT_TEAM_BATTING_STATS_REPORT, 4, 2, 1, 0, "",
         OPEN_GAME_FOLDER_HTML_TEAMS, "page_43.html"},
        // Found, but without its split numbers: nothing, not the home page.
        {"../teams/team_4_batting_stats_.html", -1, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML, ""},
        {"../leagues/league_100_players_m.html", REPORT_LEAGUE_PLAYERS_PAGE_LETTER, 100, 0, 0, 0, "m",
         OPEN_GAME_FOLDER_HTML_LEAGUES, "page_23.html"},
        {"../leagues/league_100_scores_2011_6_3.html", REPORT_LEAGUE_SCORES_PAGE, 100, 2011, 6, 3, "",
         OPEN_GAME_FOLDER_HTML_LEAGUES, "page_27.html"},
        {"../leagues/league_100_scores_2011_0_3.html", -1, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML, ""},
        {"../leagues/league_100_nothing.html", -1, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML, ""},
        {"../index.html", REPORT_RVX_HOME_PAGE, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML, "page_42.html"},
        // A history link naming no page of the section shows nothing (the history rows
        // have their own table).
        {"../history/../../../etc/x.html", -1, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML, ""},
        // Help rows need the help engine, which the program does not have yet.
        {"help_index.html", -1, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML, ""},
        // Ids: digits at the very end, 0, a sign and ten digits beyond int32 name nothing.
        {"../players/player_42", -1, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML, ""},
        {"../players/player_0.html", -1, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML, ""},
        {"../players/player_-5.html", -1, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML, ""},
        {"../players/player_9999999999.html", -1, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML, ""},
        {"../players/player_2147483647.html", REPORT_PLAYER_REPORT, 2147483647, 0, 0, 0, "",
         OPEN_GAME_FOLDER_HTML_PLAYERS, "page_40.html"},
        {"somewhere.html", -1, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML, ""},
        {"", -1, 0, 0, 0, 0, "", OPEN_GAME_FOLDER_HTML, ""},
    };
    for (const CASE& c : cases)
    {
        // Each row starts from a clean state, otherwise a link that does nothing would seem to
        // show the previous row's page.
        calls.clear();
        BROWSER_PANEL::pending_file = "";
        BROWSER_PANEL::reload_requested = false;
        // A fresh string per row, because open_report_link changes its argument to lower case.
        // That is also why ../TEAMS/TEAM_3.HTML is found as team 3.
        KWEL_STRING link(c.link);
        BROWSER_PANEL::open_report_link(link);
        if (c.key >= 0)
        {
            // Must stop the test when it fails, as the lines below read calls[0].
            ASSERT_EQ(calls.size(), 1u) << c.link;
            EXPECT_EQ(calls[0].key, c.key) << c.link;
            EXPECT_EQ(calls[0].id, c.id) << c.link;
            EXPECT_EQ(calls[0].a, c.a) << c.link;
            EXPECT_EQ(calls[0].b, c.b) << c.link;
            EXPECT_EQ(calls[0].c, c.c) << c.link;
            EXPECT_EQ(calls[0].text, c.text) << c.link;
        }
        else
            EXPECT_TRUE(calls.empty()) << c.link;
        EXPECT_STREQ(BROWSER_PANEL::pending_file.c_str(), c.shown) << c.link;
        // A reload is asked for exactly when a page became pending, so a link that names nothing
        // leaves the browser alone.
        EXPECT_EQ(BROWSER_PANEL::reload_requested, c.shown[0] != 0) << c.link;
        if (c.shown[0])
        {
            EXPECT_STREQ(BROWSER_PANEL::pending_folder().get_path(), game.folders[c.folder].get_path())
                << c.link;
        }
    }
}

TEST_F(ReportLinkResolver, QueuedHistoryLinesAreWrittenBeforeThePage)
{
    TXT_FILE_CACHE cache(10);
    TXT_FILE_CACHE* was = txt_file_cache;
    txt_file_cache = &cache;
    // A line has to be waiting really, or opening the page would prove nothing about the queue.
    ASSERT_TRUE(cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 3, nullptr, "A line"));
    ASSERT_EQ(cache.get_count(), 1);
    KWEL_STRING link("../teams/team_3.html");
    BROWSER_PANEL::open_report_link(link);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].queued_lines, 0);
    EXPECT_STREQ(link.c_str(), "../teams/team_3.html"); // lowered in place
    // The global must let go of cache before that local object is destroyed at the end of the
    // test.
    txt_file_cache = was;
}

// A chosen value goes into the first TOKEN alone, and an address without one comes back unchanged.
TEST(BrowserPanelListBox, OnlyTheFirstTokenIsReplaced)
{
    EXPECT_STREQ(BROWSER_PANEL::make_list_box_link("../teams/team_TOKEN_x_TOKEN.html", 12).c_str(),
                 "../teams/team_12_x_TOKEN.html");
    EXPECT_STREQ(BROWSER_PANEL::make_list_box_link("../index.html", 12).c_str(), "../index.html");
}
