// Hostile player names through every text that carries a name out of the game: the
// text engine's name tokens in a news article and a letter, the league's home page that
// shows the article, the player's own page, the SQL dump and the CSV roster file. Each
// is read by the program that users read it with: the pages by html5lib (strict), the
// dump by a private MariaDB server in strict mode, the CSV files by Python's csv module
// (tests/reports/news/hostile_name_texts_check.py). The letter goes through its own
// text file and back, as the save and the next open take it; the article is one too.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "platform/text_file.h"
#include "reports/league/league_home_page.h"
#include "reports/person/player_report.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/reports/report_page_fixture.h"
#include "text/text_category.h"
#include "text/text_engine.h"
#include "text/text_object.h"
#include "util/open_game.h"

namespace hostile_name_texts_test
{
std::string hex(const std::string& bytes)
{
    std::string text;
    char two[3];
    for (unsigned char c : bytes)
    {
        std::snprintf(two, sizeof two, "%02X", c);
        text += two;
    }
    return text;
}

class HostileNameTextsTest : public report_page_fixture::ReportPageTest
{
  protected:
    void TearDown() override
    {
        reset_text_engine();
        ReportPageTest::TearDown();
    }

    // The text the engine makes of text with the player as its first person.
    static std::string produce(const std::string& text, const PLAYER* player)
    {
        reset_text_engine();
        g_text_engine = new TEXT_ENGINE();
        auto* category = new TEXT_CATEGORY();
        category->set_id(1);
        auto* object = new TEXT_OBJECT();
        object->id = 1;
        object->set_text(text.c_str());
        category->add_text(object);
        g_text_engine->add_category(category);
        g_text_engine->reset_text_usage();
        return g_text_engine->get_text(1, player, PERSON_OBJECT).c_str();
    }
};

// Each name as typed (the program's own text), and the full name as every reader must
// give it back: a page shows a blank for each control character it cannot hold (a tab
// stays), a news article written by the text engine also breaks what reads as one of
// its tokens ("[ %") and shows a line break as one (a <br>, no text), and the dump's name
// columns hold their first 50 characters.
struct NAME_CASE
{
    const char* what;
    std::string first;
    std::string last;
    std::string shown; // "First Last" on the player's page
    std::string news;  // "First Last" in the article on the league's home page
};

TEST_F(HostileNameTextsTest, EveryTextKeepsTheNameAndEveryReaderReadsIt)
{
    std::string long_first;
    while (long_first.size() < 2000)
        long_first += "Abcdefghij";
    const NAME_CASE cases[] = {
        {"quotes and backslashes", "O'Brien \"Jr.\"", "Back\\slash \\'", "O'Brien \"Jr.\" Back\\slash \\'",
         "O'Brien \"Jr.\" Back\\slash \\'"},
        {"markup and entities", "<b>Bold</b>", "&amp; Co <i", "<b>Bold</b> &amp; Co <i", "<b>Bold</b> &amp; Co <i"},
        {"format marks and tokens", "100%", "%s%n [%personname f]", "100% %s%n [%personname f]",
         "100% %s%n [ %personname f]"},
        {"control characters", "Tab\tBell\x07", "Esc\x1B[31mDel\x7F", "Tab\tBell  Esc [31mDel ",
         "Tab\tBell  Esc [31mDel "},
        {"SQL", "x'); DROP TABLE players; --", "Robert\"); --", "x'); DROP TABLE players; -- Robert\"); --",
         "x'); DROP TABLE players; -- Robert\"); --"},
        {"2,000 characters", long_first, "Ends", long_first + " Ends", long_first + " Ends"},
        {"line breaks", "Line\nBreak", "Two\nLines", "Line\nBreak Two\nLines", "LineBreak TwoLines"},
    };
    const std::string out = kwel_test::make_temp_folder("hostile_names");
    std::ofstream expected(out + "/expected.txt", std::ios::binary);
    PLAYER* player = hitters[0][0];
    // The roster file lists the clubs of the league's divisions.
    auto* sub = new SUB_LEAGUE();
    auto* division = new DIVISION();
    division->add_team_id(teams[0]->team_id);
    division->add_team_id(teams[1]->team_id);
    sub->divisions.add(division);
    league->sub_leagues.add(sub);
    int32_t number = 0;
    for (const NAME_CASE& c : cases)
    {
        const std::string folder = out + "/case" + std::to_string(++number);
        std::filesystem::create_directories(folder);
        player->set_first_name(c.first.c_str(), database);
        player->set_last_name(c.last.c_str(), database);
        ASSERT_EQ(std::string(player->get_first_name()), c.first) << c.what;
        ASSERT_EQ(std::string(player->get_last_name()), c.last) << c.what;

        // The news article and the letter, written by the text engine's name tokens.
        const std::string headline = produce("[%personname f l] signs for 100%", player);
        EXPECT_EQ(headline.substr(headline.size() - 15), " signs for 100%") << c.what;
        auto* article = new MAIL_MESSAGE();
        article->subject = headline.c_str();
        article->body = produce("Club news: [%personlink f l] has signed.", player).c_str();
        article->league_ids[0] = league->league_id;
        article->player_ids[0] = player->id;
        article->distribution = MAIL_DISTRIBUTION_NEWS;
        article->date = database->world->date;
        database->post_message(article, false);

        MAIL_MESSAGE letter;
        letter.message_id = 999;
        letter.subject = produce("[%personname l] asks for a trade", player).c_str();
        // A letter's text file ends its last line as every line.
        letter.body = produce("Dear manager,\n[%personlink f l] wants to play every day.\n", player).c_str();
        FOLDER letters;
        ASSERT_TRUE(letters.set_from_absolute_path(folder.c_str()));
        ASSERT_TRUE(letter.write_text_file(letters, letter.get_text_file_name().c_str())) << c.what;
        MAIL_MESSAGE read;
        read.message_id = 999;
        ASSERT_TRUE(read.load_text_file(letters)) << c.what;
        // The subject is one line of its file: a line break in it comes back a blank.
        std::string one_line = letter.subject.c_str();
        for (char& ch : one_line)
            if (ch == '\n' || ch == '\r')
                ch = ' ';
        EXPECT_EQ(std::string(read.subject.c_str()), one_line) << c.what;
        EXPECT_STREQ(read.body.c_str(), letter.body.c_str()) << c.what;
        // The pages that show them.
        make_league_home_page(league->league_id);
        make_player_report(player->id);
        std::filesystem::copy_file(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/league_" +
                                       std::to_string(league->league_id) + "_home.html",
                                   folder + "/league_home.html");
        std::filesystem::copy_file(folder_path(OPEN_GAME_FOLDER_HTML_PLAYERS) + "/player_" +
                                       std::to_string(player->id) + ".html",
                                   folder + "/player.html");

        // The dump in the two forms servers and spreadsheets read, and the roster file.
        for (const auto& [name, format, profile] :
             {std::tuple{"mysql", DUMP_FORMAT_MYSQL, DUMP_PROFILE_STANDARD_MYSQL},
              std::tuple{"csv", DUMP_FORMAT_CSV, DUMP_PROFILE_STANDARD_CSV}})
        {
            std::filesystem::create_directories(folder + "/" + name);
            FOLDER target;
            ASSERT_TRUE(target.set_from_absolute_path((folder + "/" + name).c_str()));
            DUMP_OPTIONS options;
            options.drop_table = true;
            DB_DUMP_ENGINE engine(profile, format, target, options, database);
            ASSERT_EQ(engine.dump(), 1) << c.what;
        }
        const std::string exported = database->export_rosters_csv(league, KWEL_STRING("rosters.csv")).c_str();
        ASSERT_EQ(exported.rfind("Export COMPLETED", 0), 0u) << exported;
        std::filesystem::copy_file(std::string(database->game_folder->get_path()) + "/rosters.csv",
                                   folder + "/rosters.csv");
        // The roster file comes back into the game with the name as it went out.
        player->set_first_name("Someone", database);
        player->set_last_name("Else", database);
        const std::string imported =
            database->import_rosters_csv(league, KWEL_STRING("rosters.csv"), *database->game_folder).c_str();
        EXPECT_EQ(imported, "Import COMPLETE!") << c.what;
        EXPECT_EQ(std::string(player->get_first_name()), c.first) << c.what;
        EXPECT_EQ(std::string(player->get_last_name()), c.last) << c.what;

        const std::string utf8_first = convert_internal_to_utf8(c.first.c_str());
        const std::string utf8_last = convert_internal_to_utf8(c.last.c_str());
        expected << "case" << number << " " << player->id << " " << hex(convert_internal_to_utf8(c.shown.c_str()))
                 << " " << hex(convert_internal_to_utf8(c.news.c_str())) << " " << hex(utf8_first) << " "
                 << hex(utf8_last) << "\n";
        database->delete_message(article);
    }
    expected.close();
    const std::string command = "/usr/bin/python3 '" + kwel_test::source_folder() +
                                "/tests/reports/news/hostile_name_texts_check.py' '" + out + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        said.append(buffer, got);
    const int status = pclose(pipe);
    if (said.rfind("SKIP", 0) == 0)
        GTEST_SKIP() << said;
    EXPECT_EQ(status, 0) << said;
    EXPECT_NE(said.find("OK"), std::string::npos) << said;
    if (const char* keep = std::getenv("KWEL_KEEP_HOSTILE_NAMES"); keep != nullptr && HasFailure())
        std::filesystem::copy(out, keep, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(out);
}
} // namespace hostile_name_texts_test
