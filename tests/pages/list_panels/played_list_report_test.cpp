// The list report of a played league: the all-players tab of a league made as the new
// game makes it and played for a month, written to disk through the Report menu's
// command as the user gets it: the page handed to the desktop's opener as one file:///
// address (the game folder's name holding blanks, "#", "%" and a leading "-"), strictly
// parsed, every hostile name escaped, and equal to its golden page with the dates masked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/skin/gui_skin.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "pages/list_panels/list_report.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/platform_clock.h"
#include "platform/window.h"
#include "tests/common/test_files.h"
#include "tests/reports/report_sets/simulated_league.h"
#include "tests/reports/strict_html.h"

namespace played_list_report_test
{
namespace fs = std::filesystem;

class PlayedListReport : public simulated_league::SimulatedLeagueTest
{
  protected:
    std::string opened;
    std::string saved_browser;
    bool had_browser = false;

    void SetUp() override
    {
        // The game folder lies under a name a shell or a URL would misread.
        saved_games = kwel_test::make_temp_folder("saved") + "/My League #1 50% -x";
        fs::create_directories(saved_games);
        SimulatedLeagueTest::SetUp();
        init_font_system();
        reset_window_state();
        ASSERT_TRUE(open_headless_screen(1280, 1024));
        set_milliseconds_clock(100000);
        PLAYER_LIST_PANEL::reset_list_state();
        // The desktop's opener: writes down each argument it gets, one a line.
        const std::string folder = kwel_test::make_temp_folder("opener");
        opened = folder + "/arguments";
        const std::string script = folder + "/record";
        kwel_test::write_file(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + opened +
                                          ".tmp'\nmv '" + opened + ".tmp' '" + opened + "'\n");
        fs::permissions(script, fs::perms::owner_all);
        had_browser = std::getenv("BROWSER") != nullptr;
        saved_browser = had_browser ? std::getenv("BROWSER") : "";
        setenv("BROWSER", script.c_str(), 1);
    }
    void TearDown() override
    {
        if (had_browser)
            setenv("BROWSER", saved_browser.c_str(), 1);
        else
            unsetenv("BROWSER");
        PLAYER_LIST_PANEL::reset_list_state();
        reset_gui_skin();
        reset_window_state();
        close_font_system();
        SimulatedLeagueTest::TearDown();
    }
    std::vector<std::string> wait_for_arguments()
    {
        for (int i = 0; i < 500 && !fs::exists(opened); ++i)
            usleep(10000);
        std::vector<std::string> lines;
        std::string all = kwel_test::read_file(opened);
        for (size_t at = 0; at < all.size();)
        {
            const size_t end = all.find('\n', at);
            lines.push_back(all.substr(at, end - at));
            at = end == std::string::npos ? all.size() : end + 1;
        }
        return lines;
    }
};

// The rows of the page's data table, each cell as its line and alignment ("1_l"), a
// blank and its text with the page's entities read back.
std::vector<std::vector<std::string>> read_rows(const std::string& html)
{
    const size_t start = html.find("<table class=\"data\"");
    const size_t end = html.find("</table>", start);
    const std::string table = html.substr(start, end - start);
    std::vector<std::vector<std::string>> rows;
    const std::regex cell("<td class=\"line([0-9])(_l)?\">(.*?)</td>");
    for (size_t at = table.find("<tr"); at != std::string::npos;)
    {
        const size_t next = table.find("<tr", at + 1);
        const std::string row = table.substr(at, next == std::string::npos ? std::string::npos : next - at);
        std::vector<std::string> cells;
        for (std::sregex_iterator it(row.begin(), row.end(), cell), done; it != done; ++it)
        {
            std::string text = (*it)[3];
            for (const auto& [entity, character] :
                 {std::pair{"&#060;", "<"}, std::pair{"&#062;", ">"}, std::pair{"&quot;", "\""},
                  std::pair{"&#039;", "'"}, std::pair{"&amp;", "&"}})
                for (size_t e = text.find(entity); e != std::string::npos; e = text.find(entity, e + 1))
                    text.replace(e, std::strlen(entity), character);
            cells.push_back(std::string((*it)[1]) + std::string((*it)[2]) + " " + text);
        }
        rows.push_back(cells);
        at = next;
    }
    return rows;
}

// A path from its file:/// address, "%xx" read back.
std::string path_of_file_url(const std::string& url)
{
    std::string path;
    for (size_t i = std::string("file://").size(); i < url.size(); ++i)
        if (url[i] == '%' && i + 2 < url.size())
        {
            path += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
        else
            path += url[i];
    return path;
}

TEST_F(PlayedListReport, TheAllPlayersTabOfALeaguePlayedForAMonthWritesItsGoldenPage)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
    ASSERT_NO_FATAL_FAILURE(play_days(30));
    // The league's players, as the all-players tab lists them; five of them with names
    // another manager's file could bring.
    PTRARRAY players(256);
    for (int32_t i = 0; i < db->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]); p != nullptr && !p->is_deleted() && p->league_id == top)
            players.add(p);
    ASSERT_GT(players.count, 100);
    int32_t most_games = 0;
    for (int32_t i = 0; i < players.count; ++i)
        most_games = std::max(most_games, static_cast<const PLAYER*>(players.items[i])->game_batting_lines.count);
    ASSERT_GE(most_games, 20) << "a month of games played";
    const char* const hostile[] = {"<script>alert(1)</script>", "O'Neil \"Q\"", "Smith & Sons", "%s %n", "[%TITLE]"};
    for (int32_t i = 0; i < 5; ++i)
    {
        auto* p = static_cast<PLAYER*>(players.items[i * 7]);
        p->set_first_name("Al", db);
        p->set_last_name(hostile[i], db);
    }
    // The cells as the program draws them (start-up installs the styled cells); the
    // overall and potential grades as stars, from the ratings themselves.
    PLAYER_LIST_PANEL::cell_maker = &make_styled_player_cell;
    db->world->overall_rating_display = 0;
    db->world->complete_scouting_system = 0;
    PANEL_FRAME frame(&get_gui_skin(), 0, 0, 1279, 1023, "Players", nullptr, 0, -1, 0, 0, nullptr, nullptr, 0, 0);
    PLAYER_LIST_PANEL list(0, 0, 1279, 1003, PLAYER_LIST_LEAGUE, &players, 0, &frame, 0, 0);
    list.table->monitor();
    ASSERT_EQ(list.table->get_row_count(), players.count);

    // "Write report to disk": one argument, the page's file:/// address.
    EXPECT_EQ(run_list_report(list.table, &frame, "Player List", true), WM_RESULT_NOTHING);
    const std::vector<std::string> arguments = wait_for_arguments();
    ASSERT_EQ(arguments.size(), 1u) << "the opener gets the address as one argument";
    const std::string& url = arguments[0];
    EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_NE(url.find("/My%20League%20%231%2050%25%20-x/"), std::string::npos) << url;
    const std::string path = path_of_file_url(url);
    ASSERT_TRUE(fs::exists(path)) << path;
    EXPECT_EQ(fs::path(path).parent_path().filename(), "temp");
    EXPECT_EQ(path.rfind(saved_games + "/", 0), 0u) << path;
    const std::string html = kwel_test::read_file(path);

    const strict_html::PAGE parsed = strict_html::read(html);
    EXPECT_TRUE(parsed.errors.empty()) << (parsed.errors.empty() ? "" : parsed.errors.front());
    EXPECT_EQ(html.find("<script>alert"), std::string::npos);
    for (const char* name : hostile)
        EXPECT_NE(parsed.text.find(std::string("Al ") + name), std::string::npos) << name;

    // Written by hand from the records: the headings, one row per listed player in the
    // table's order, alternating lines 1, 2, 1, each row's cells as the player is.
    const std::vector<std::vector<std::string>> rows = read_rows(html);
    ASSERT_EQ(rows.size(), static_cast<size_t>(players.count + 1));
    EXPECT_EQ(rows[0], (std::vector<std::string>{"0_l Inf", "0_l POS", "0_l #", "0_l Name", "0_l TM", "0_l LG",
                                                 "0_l Lev", "0_l Age", "0_l NAT", "0_l HT", "0_l WT", "0_l B",
                                                 "0_l T", "0_l OVR", "0_l POT"}));
    const char* const hands[] = {"", "Right", "Left", "Switch"};
    const LEAGUE* league = db->get_league(top);
    for (int32_t r = 0; r < list.listed_players.count; ++r)
    {
        const auto* p = static_cast<const PLAYER*>(list.listed_players.items[r]);
        const std::vector<std::string>& row = rows[static_cast<size_t>(r + 1)];
        ASSERT_EQ(row.size(), 15u) << r;
        const std::string line = r % 2 == 0 ? "1_l " : "2_l ";
        const int inches = static_cast<int>(p->height / 2.54);
        const TEAM* team = db->get_team(p->team_id);
        ASSERT_NE(team, nullptr);
        const std::vector<std::pair<size_t, std::string>> expected = {
            {2, std::to_string(p->uniform_number)},
            {3, std::string(p->get_first_name()) + " " + p->get_last_name()},
            {4, team->name.c_str()},
            {5, league->abbr.c_str()},
            {6, "ML"},
            {7, std::to_string(p->age)},
            {9, std::to_string(inches / 12) + "' " + std::to_string(inches % 12) + "\""},
            {10, std::to_string(p->weight) + " lbs"},
            {11, hands[p->bats]},
            {12, hands[p->throws]},
        };
        for (const auto& [cell, text] : expected)
            EXPECT_EQ(row[cell], line + text) << "row " << r << " cell " << cell;
        // Both grades as star counts: "No star", "1 star" or "n stars".
        for (const size_t cell : {13u, 14u})
            EXPECT_TRUE(std::regex_match(row[cell], std::regex("[12]_l (No star|1 star|[2-5] stars)"))) << row[cell];
        if (r > 0)
        {
            const auto* before = static_cast<const PLAYER*>(list.listed_players.items[r - 1]);
            EXPECT_LE(before->position, p->position) << "pitchers first, then by position";
        }
    }

    // The golden page with the dates masked (the day the report was made).
    std::string masked = std::regex_replace(html, std::regex("[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}"), "MM/DD/YYYY");
    masked = std::regex_replace(masked, std::regex("Generated on [^<]*? - "), "Generated on DATE - ");
    const std::string golden = kwel_test::source_folder() + "/tests/pages/list_panels/golden/all_players_played.html";
    const char* update = std::getenv("KWEL_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1")
        kwel_test::write_file(golden, masked);
    EXPECT_EQ(masked, kwel_test::read_file(golden));
}
} // namespace played_list_report_test
