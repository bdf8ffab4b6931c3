/*
 * Checks a league's player list: an index page with the number of listed players and links by
 * letter, and a page for each starting letter. A shared helper makes a page, checks the returned
 * file name and reads the file back. Everyone starts as a Miller, so a test moves players to other
 * pages by renaming them. Some tests open a run scope, within which lists and texts are kept from
 * page to page, and change data between two scopes to see the next run pick it up. The marks tests
 * add update runs, which must leave a page alone when nothing but the date has changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_players_page.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "tests/common/test_files.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"
#include "util/utility_functions.h"

namespace league_players_page_test
{
class LeaguePlayersPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // Every player in the order he was named, so all[i] has the first name P followed by i. The
    // away pitchers come first: all[3] is pitcher(0, 3).
    std::vector<PLAYER*> all;

    void SetUp() override
    {
        LeaguePagesTest::SetUp();
        for (int32_t side = 0; side < 2; ++side)
            for (auto* list : {&pitchers[side], &hitters[side]})
                for (PLAYER* player : *list)
                {
                    // One shared last name puts everybody on the M page and leaves the other
                    // letters empty until a test renames someone.
                    player->set_last_name("Miller", database);
                    player->set_first_name(("P" + std::to_string(all.size())).c_str(), database);
                    all.push_back(player);
                }
    }
    // An empty and a null letter both ask for the index. Capital and small letters ask for the
    // same page, whose file name has the small one. A wrong returned name is reported, but the
    // file with the expected name is read all the same.
    std::string write(const char* letter, const std::string& name)
    {
        EXPECT_STREQ(make_league_players_page(1, letter).c_str(), name.c_str());
        return read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, name);
    }
    static int32_t count_of(const std::string& text, const std::string& what)
    {
        int32_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

TEST_F(LeaguePlayersPageTest, TheIndexCountsEveryListedPlayerWhateverHisName)
{
    const int32_t fixture_players = static_cast<int32_t>(all.size());
    all[0]->set_last_name("\xC3\x89mile", database); // É
    all[1]->set_last_name("\xC3\xA9mile", database); // é
    all[2]->set_last_name("", database);
    all[3]->retired = 1;
    // With no team and the free agent mark set, he is listed by last_league_id: 1 keeps him in
    // this league, while 7 takes the next player out of it.
    all[4]->assign_to_team(0, 0, 0);
    all[4]->free_agent = 1;
    all[4]->last_league_id = 1; // a free agent of this league: listed
    all[5]->assign_to_team(0, 0, 0);
    all[5]->free_agent = 1;
    all[5]->last_league_id = 7; // of another league: not
    const std::string page = write("", "league_1_players.html");
    // The two left out are the retired player and the other league's free agent. The player
    // without a name and the one who starts with a small é still count.
    EXPECT_NE(page.find("<br>Found " + std::to_string(fixture_players - 2) +
                        " players. Click on a letter to show a list of players whose names start with that "
                        "letter.<br><br>"),
              std::string::npos)
        << page;
    // The index links each letter once; a long letter page links it twice, as the next test shows.
    EXPECT_EQ(count_of(page, "league_1_players_z.html"), 1);
    EXPECT_NE(page.find("<title>"), std::string::npos);
    const strict_html::PAGE read = strict_html::read(page);
    EXPECT_TRUE(read.errors.empty()) << strict_html::join(read.errors);

    const std::string e_page = write("E", "league_1_players_e.html");
    EXPECT_NE(e_page.find(all[0]->get_html_file_name()), std::string::npos);
    EXPECT_EQ(e_page.find(all[1]->get_html_file_name()), std::string::npos);
    const std::string m_page = write("m", "league_1_players_m.html");
    EXPECT_NE(m_page.find(all[4]->get_html_file_name()), std::string::npos);
    EXPECT_NE(m_page.find("Free Agent"), std::string::npos);
    EXPECT_EQ(m_page.find(all[5]->get_html_file_name()), std::string::npos);
    EXPECT_EQ(m_page.find(all[3]->get_html_file_name()), std::string::npos);
    // These two are counted on the index but belong to no letter, so all 26 pages are made to show
    // that none lists them.
    for (const PLAYER* unlisted : {all[1], all[2]})
        for (char c = 'A'; c <= 'Z'; ++c)
        {
            const char letter[2] = {c, '\0'};
            std::string name = "league_1_players_";
            name += static_cast<char>(c - 'A' + 'a');
            EXPECT_EQ(write(letter, name + ".html").find(unlisted->get_html_file_name()), std::string::npos)
                << c;
        }
}

TEST_F(LeaguePlayersPageTest, TheSecondLetterRowStartsAboveTwentyPlayers)
{
    // 20 and 21 are the two sides of the limit. Each pass renames everybody, so nothing is left
    // over from the pass before.
    for (int32_t listed : {20, 21})
    {
        for (size_t i = 0; i < all.size(); ++i)
            all[i]->set_last_name(static_cast<int32_t>(i) < listed ? "Zane" : "Miller", database);
        const std::string page = write("Z", "league_1_players_z.html");
        // The text stops before the digit so that it matches both alternating row classes, line1
        // and line2.
        EXPECT_EQ(count_of(page, "<tr class=\"line"), listed);
        // A row of letters links the A page once, so two links mean that the row is there twice.
        EXPECT_EQ(count_of(page, "league_1_players_a.html"), listed > 20 ? 2 : 1) << listed;
        EXPECT_NE(page.find("Players List, Letter &#039;Z&#039;"), std::string::npos);
    }
}

TEST_F(LeaguePlayersPageTest, TheRowShowsRoleSalaryAndDateAsListed)
{
    PLAYER* reliever = pitcher(0, 0);
    reliever->set_last_name("Able", database);
    reliever->set_first_name("Al", database);
    reliever->position = 1;
    // In position 1 this role is listed as MR.
    reliever->role = 12;
    reliever->contract.is_major = 1;
    reliever->contract.current_year = 0;
    // A salary of 0 is listed as a dash, not as an amount of money.
    reliever->contract.set_salary(0, 0);
    // Day 0 makes no real date, so the cell must stay empty.
    reliever->date_of_birth.set_date(0, 4, 1985);
    PLAYER* catcher = hitter(0, 0);
    catcher->set_last_name("Abbot", database);
    catcher->set_first_name("Bo", database);
    catcher->position = 2;
    catcher->contract.is_major = 1;
    catcher->contract.current_year = 200; // beyond the ten years: read as the last
    // Contract years count from 0, so 9 is the last of the ten.
    catcher->contract.set_salary(9, 1500000);
    // The arguments are day, month, year, while the page puts the month first: 04-03-1985.
    catcher->date_of_birth.set_date(3, 4, 1985);
    const std::string page = write("a", "league_1_players_a.html");
    const size_t abbot = page.find(catcher->get_html_file_name());
    const size_t able = page.find(reliever->get_html_file_name());
    ASSERT_NE(abbot, std::string::npos);
    ASSERT_NE(able, std::string::npos);
    EXPECT_LT(abbot, able); // Abbot, Bo before Able, Al
    // The row is cut from the opening tag before the link up to, but without, the closing tag, so
    // its text ends with the last cell.
    const std::string catcher_row =
        page.substr(page.rfind("<tr", abbot), page.find("</tr>", abbot) - page.rfind("<tr", abbot));
    const std::string reliever_row =
        page.substr(page.rfind("<tr", able), page.find("</tr>", able) - page.rfind("<tr", able));
    EXPECT_NE(catcher_row.find("class=\"line1\""), std::string::npos);
    EXPECT_NE(reliever_row.find("class=\"line2\""), std::string::npos);
    EXPECT_NE(catcher_row.find(">Abbot, Bo</a></td><td>C</td>"), std::string::npos) << catcher_row;
    EXPECT_NE(catcher_row.find("<td>04-03-1985</td>"), std::string::npos) << catcher_row;
    // The salary cell is 19 characters long, so a match 19 from the end proves that it is the last
    // cell. The dash below makes a cell of 10.
    EXPECT_EQ(catcher_row.rfind("<td>$1,500,000</td>"), catcher_row.size() - 19) << catcher_row;
    EXPECT_NE(reliever_row.find("<td>MR</td>"), std::string::npos) << reliever_row;
    EXPECT_NE(reliever_row.find("<td></td>"), std::string::npos) << reliever_row;
    EXPECT_EQ(reliever_row.rfind("<td>-</td>"), reliever_row.size() - 10) << reliever_row;
}

// A run keeps the letters' lists and each row's values for its other pages; the next
// run lists a player who came since and shows what changed on a kept row.
TEST_F(LeaguePlayersPageTest, ANextRunListsANewNameAndARowsNewValues)
{
    PLAYER* catcher = hitter(0, 0);
    catcher->set_last_name("Abbot", database);
    catcher->age = 27;
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        const std::string a = write("a", "league_1_players_a.html");
        EXPECT_NE(a.find("<td>27</td>"), std::string::npos) << a;
        // The B list is asked for while nobody is on it. The next run can therefore show Baker
        // only if it does not reuse this run's list.
        EXPECT_EQ(write("b", "league_1_players_b.html").find(pitcher(0, 0)->get_html_file_name()),
                  std::string::npos);
        EXPECT_NE(write(nullptr, "league_1_players.html").find("Found " + std::to_string(all.size())),
                  std::string::npos);
    }
    // These changes come after the first scope has closed, so the test says nothing about a change
    // in the middle of a run.
    catcher->age = 28;
    pitcher(0, 0)->set_last_name("Baker", database);
    all[3]->retired = 1;
    REPORT_RUN_TEAM_INDEX_SCOPE run;
    const std::string a = write("a", "league_1_players_a.html");
    EXPECT_EQ(a.find("<td>27</td>"), std::string::npos) << a;
    EXPECT_NE(a.find("<td>28</td>"), std::string::npos) << a;
    EXPECT_NE(write("b", "league_1_players_b.html").find(pitcher(0, 0)->get_html_file_name()),
              std::string::npos);
    // One fewer because all[3] has retired; Baker only moved to another letter.
    EXPECT_NE(write(nullptr, "league_1_players.html").find("Found " + std::to_string(all.size() - 1)),
              std::string::npos);
}

// One walk of a run lists every league's players: a free agent shows under the league
// he last played in, even while another league holds him, and no longer once he signs.
TEST_F(LeaguePlayersPageTest, ARunListsAFreeAgentUnderHisLastLeagueUntilHeSigns)
{
    PLAYER* agent = hitter(0, 0);
    agent->set_last_name("Abbot", database);
    // League 7 holds him, but as long as he is a free agent his last league, 1, decides where he
    // is listed.
    agent->league_id = 7;
    agent->free_agent = 1;
    agent->last_league_id = 1;
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        EXPECT_NE(write("a", "league_1_players_a.html").find(agent->get_html_file_name()), std::string::npos);
        EXPECT_NE(write(nullptr, "league_1_players.html").find("Found " + std::to_string(all.size())),
                  std::string::npos);
    }
    // Now league_id counts again, and that is 7, so he leaves both the A page and the total of
    // league 1.
    agent->free_agent = 0;
    REPORT_RUN_TEAM_INDEX_SCOPE run;
    EXPECT_EQ(write("a", "league_1_players_a.html").find(agent->get_html_file_name()), std::string::npos);
    EXPECT_NE(write(nullptr, "league_1_players.html").find("Found " + std::to_string(all.size() - 1)),
              std::string::npos);
}

// The texts rows share are made once a run for each value: every row still shows its
// own, and the next run shows a changed unit.
TEST_F(LeaguePlayersPageTest, SharedTextsShowEachRowsOwnValueAndFollowTheNextRun)
{
    // The units are globals, so they are saved here and put back at the end for tests that run
    // later in the same process. A failed EXPECT does not leave the function, so the restoring
    // lines are still reached.
    const int32_t saved_height_unit = height_unit;
    const int32_t saved_weight_unit = weight_unit;
    PLAYER* tall = hitter(0, 0);
    PLAYER* short_one = hitter(0, 1);
    tall->set_last_name("Abbot", database);
    short_one->set_last_name("Able", database);
    tall->height = 198;
    short_one->height = 170;
    tall->weight = 230;
    short_one->weight = 160;
    const auto row_of = [](const std::string& page, const PLAYER* player)
    {
        const size_t at = page.find(player->get_html_file_name());
        return at == std::string::npos
                   ? std::string()
                   : page.substr(page.rfind("<tr", at), page.find("</tr>", at) - page.rfind("<tr", at));
    };
    struct CASE
    {
        int32_t height_unit, weight_unit;
        const char *tall_height, *short_height, *tall_weight, *short_weight;
    };
    // Heights are held in centimetres and inches are cut, not rounded: 198 cm is 77.95 inches,
    // taken as 77, or 6 feet 5; 170 cm is 66.9, taken as 66, or 5 feet 6. Weights are held in
    // pounds, 14 to the stone: 230 is 16 stone 6 and 160 is 11 stone 6.
    const CASE cases[] = {
        {HEIGHT_UNIT_FEET, WEIGHT_UNIT_POUNDS, "6&#039; 5&quot;", "5&#039; 6&quot;", "230 lbs", "160 lbs"},
        {HEIGHT_UNIT_CENTIMETRES, WEIGHT_UNIT_STONES, "198 cm", "170 cm", "16 st 6 lbs", "11 st 6 lbs"},
    };
    for (const CASE& c : cases)
    {
        height_unit = c.height_unit;
        weight_unit = c.weight_unit;
        // The units are set before the run opens, and each case has a run of its own. A text kept
        // from the first case would fail the second.
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        const std::string page = write("a", "league_1_players_a.html");
        const std::string tall_row = row_of(page, tall);
        const std::string short_row = row_of(page, short_one);
        EXPECT_NE(tall_row.find(std::string("<td>") + c.tall_height + "</td>"), std::string::npos)
            << tall_row;
        EXPECT_NE(short_row.find(std::string("<td>") + c.short_height + "</td>"), std::string::npos)
            << short_row;
        EXPECT_NE(tall_row.find(std::string("<td>") + c.tall_weight + "</td>"), std::string::npos)
            << tall_row;
        EXPECT_NE(short_row.find(std::string("<td>") + c.short_weight + "</td>"), std::string::npos)
            << short_row;
    }
    height_unit = saved_height_unit;
    weight_unit = saved_weight_unit;
}

TEST_F(LeaguePlayersPageTest, AnythingButOneLetterWritesNothing)
{
    // Counting the folder's entries before and after notices a new file under whatever name, which
    // a check for one expected name would not.
    const auto before =
        std::distance(std::filesystem::directory_iterator(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES)),
                      std::filesystem::directory_iterator());
    for (const char* letter : {"ab", ".", "/", "%2e", "\xC3\xA9", "..", "1"})
        EXPECT_STREQ(make_league_players_page(1, letter).c_str(), "") << letter;
    const auto after =
        std::distance(std::filesystem::directory_iterator(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES)),
                      std::filesystem::directory_iterator());
    EXPECT_EQ(before, after);
    // One letter for a league that does not exist is a different case: the file name comes back,
    // but no file is written.
    EXPECT_STREQ(make_league_players_page(99, "b").c_str(), "league_99_players_b.html");
    EXPECT_FALSE(
        std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/league_99_players_b.html"));
}

TEST_F(LeaguePlayersPageTest, HostileNamesStayPlainText)
{
    give_hostile_names();
    // A and O begin two of the hostile names. None begins with S, though the script tag has it as
    // its second character.
    for (const char* letter : {"", "A", "O", "S"})
    {
        // The index has no underscore part: "" gives league_1_players.html and "A" gives
        // league_1_players_a.html.
        const std::string name = std::string("league_1_players") + (letter[0] ? "_" : "") +
                                 (letter[0] ? std::string(1, static_cast<char>(letter[0] - 'A' + 'a')) : "") +
                                 ".html";
        const std::string page = write(letter, name);
        EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos) << letter;
        const strict_html::PAGE read = strict_html::read(page);
        EXPECT_TRUE(read.errors.empty()) << letter << strict_html::join(read.errors);
    }
}

TEST_F(LeaguePlayersPageTest, TheRegistryWritesTheRealPages)
{
    install_built_report_makers();
    // The registry passes every maker the same kind of arguments; this one takes the league from
    // id and the letter from text.
    REPORT_MAKER_ARGS args;
    args.id = 1;
    args.text = "M";
    EXPECT_STREQ(make_report_page(REPORT_LEAGUE_PLAYERS_PAGE_LETTER, args).c_str(),
                 "league_1_players_m.html");
    const std::string page = read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, "league_1_players_m.html");
    EXPECT_EQ(page.find("stand-in"), std::string::npos);
    // Nobody has been renamed here, so the M page lists every player.
    EXPECT_EQ(count_of(page, "<tr class=\"line"), static_cast<int32_t>(all.size()));
    // The installed makers outlast the test object, so they are taken out again for the tests that
    // follow.
    reset_report_makers();
}

// A run of the site's set over the league's index and its "A" page: a full one, or an
// update a day later (a page made again shows the new date, one left alone the old).
class LeaguePlayersMarksTest : public LeaguePlayersPageTest
{
  protected:
    const std::string index = "league_1_players.html";
    const std::string letter = "league_1_players_a.html";
    void TearDown() override
    {
        // Marks outlive a run, since the next update is judged by them. They are dropped here so
        // that another test does not start with this one's.
        forget_report_page_marks();
        LeaguePlayersPageTest::TearDown();
    }
    // Makes both pages as one run. The scope opens first, the marks are then held under one name
    // while the pages are made, and they are released before the scope closes. An update first
    // moves the date on by a day, so that a page made again can be told from one left alone.
    void run(bool update)
    {
        if (update)
            database->world->date.add_days(1);
        REPORT_RUN_TEAM_INDEX_SCOPE scope;
        hold_report_page_marks("site", update);
        make_league_players_page(1, "a");
        make_league_players_page(1, nullptr);
        release_report_page_marks();
    }
    std::string stored(const std::string& name) const
    {
        return read_page(OPEN_GAME_FOLDER_HTML_LEAGUES, name);
    }
    // Whether the stored page is the one a page made now, outside any run, is.
    bool is_current(const std::string& name)
    {
        // The stored page must be read first, because write puts the new page into the same file.
        // After this call the file is the newly made one, whatever the answer.
        const std::string before = stored(name);
        return write(name == index ? nullptr : "a", name) == before;
    }
    static bool shows_date(const std::string& page)
    {
        return page.find(std::string("<td class=\"date\">") + get_world_date_text(2).c_str() + "</td>") !=
               std::string::npos;
    }
};

TEST_F(LeaguePlayersMarksTest, WhatAPageShowsChangingMakesItAgain)
{
    PLAYER* catcher = hitter(0, 0);
    catcher->set_last_name("Abbot", database);
    catcher->age = 27;
    const std::string line_template = paths.custom + "/templates/player_list_data_line.tpl";
    // The cases build on one another and are not undone: the pitcher who becomes Adams in the
    // third is the player of the letter who retires in the fifth. Keep that order when adding a
    // case.
    const struct
    {
        const char* change;
        // Whether the index must be made again too. It shows the number of players, not their
        // rows, so a new age or a change of letter leaves it alone, while a retirement lowers its
        // count.
        bool index_too;
        std::function<void()> make;
    } cases[] = {
        {"a birthday passes", false, [&] { ++catcher->age; }},
        {"a contract is signed", false,
         [&]
         {
             catcher->contract.is_major = 1;
             catcher->contract.set_salary(catcher->contract.current_year, 2750000);
         }},
        {"a player's name now starts with the letter", false,
         [&] { pitcher(1, 0)->set_last_name("Adams", database); }},
        {"the player's club is renamed", false, [&] { teams[0]->nickname = "Renamed"; }},
        {"a player of the letter retires", true, [&] { pitcher(1, 0)->retired = 1; }},
        {"the league is renamed", true, [&] { league->name = "Other League"; }},
        {"the row's template is edited", true,
         [&]
         { kwel_test::write_file(line_template, kwel_test::read_file(line_template) + "<!-- edited -->"); }},
        {"the page file was deleted", false,
         [&] { std::filesystem::remove(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" + letter); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        // A full run gives each case a fresh starting point, so changes from earlier cases do not
        // count as new.
        run(false);
        // Nothing changed but the date: the update leaves both pages.
        const std::string letter_before = stored(letter);
        const std::string index_before = stored(index);
        run(true);
        // An ASSERT, because if an update rewrites unchanged pages, the date checks further down
        // prove nothing.
        ASSERT_EQ(stored(letter), letter_before);
        ASSERT_EQ(stored(index), index_before);
        c.make();
        run(true);
        // The date has to be checked before is_current, which writes the page again and would put
        // the present date on it in any case. The same order holds for the index below.
        EXPECT_TRUE(shows_date(stored(letter)));
        EXPECT_TRUE(is_current(letter));
        EXPECT_EQ(shows_date(stored(index)), c.index_too);
        // An index that was left alone must still be the earlier file to the last character, old
        // date included.
        EXPECT_TRUE(c.index_too ? is_current(index) : stored(index) == index_before);
    }
    // The changes have added up, so the last page shows them together: the age gone from 27 to 28,
    // the new salary, the club's new nickname and the edited template.
    EXPECT_NE(stored(letter).find("<td>28</td>"), std::string::npos);
    EXPECT_NE(stored(letter).find("$2,750,000"), std::string::npos);
    EXPECT_NE(stored(letter).find("Renamed"), std::string::npos);
    EXPECT_NE(stored(letter).find("<!-- edited -->"), std::string::npos);
}

TEST(PlayerListLetter, FirstCharacterFoldsToOneCapitalOrNone)
{
    // The two bytes C3 89 are É and give E, but small é, Æ and Ł give no letter. A byte that is
    // not valid UTF-8 gets the result of its Latin-1 character: C9 before an m counts as É, and C3
    // alone as Ã, so A.
    const struct
    {
        const char* name;
        char letter;
    } cases[] = {
        {"Smith", 'S'}, {"smith", 'S'},     {"\xC3\x89mile", 'E'}, {"\xC3\xA9mile", 0},  {"", 0},
        {"1st", 0},     {"\xC3\x86sop", 0}, {"\xC9mile", 'E'},     {"\xC5\x81ukasz", 0}, {"\xC3", 'A'}};
    for (const auto& c : cases)
        EXPECT_EQ(get_player_list_letter(c.name), c.letter) << c.name;
}
} // namespace league_players_page_test
