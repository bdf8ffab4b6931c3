#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "platform/folder.h"
#include "reports/games/box_score_notes.h"
#include "reports/games/box_score_page.h"
#include "reports/games/report_box_score_hooks.h"
#include "tests/reports/games/scripted_box_score_game.h"
#include "util/tagged_text.h"

namespace box_score_page_test
{
using scripted_box_score_game::ScriptedGameTest;
using namespace game_fixture;

// A man's names and the short name the notes give him: the usual name and the ones that
// are not (an initial or a last name that needs escaping, no first name, a last name of
// long_length letters, with a mark to escape after it).
struct SHORT_NAME_CASE
{
    const char* first;
    std::string last;
    std::string expected;
};
std::vector<SHORT_NAME_CASE> short_name_cases(size_t long_length)
{
    const std::string long_last(long_length, 'x');
    return {
        {"Henry", "Aaron", "H. Aaron"},
        {"Henry", "O'Neil", "H. O&#039;Neil"},
        {"&Co", "Smith", "&amp;. Smith"},
        {"", "Smith", ". Smith"},
        {"Jo", long_last, "J. " + long_last},
        {"Jo", long_last + "<", "J. " + long_last + "&#060;"},
    };
}

class BoxScorePageTest : public ScriptedGameTest
{
  protected:
    std::string write_page()
    {
        EXPECT_TRUE(write_box_score_page(game.get()));
        return read_page(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html");
    }
};

size_t count_of(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_F(BoxScorePageTest, ScriptedExtraInningGameMatchesItsGoldenPage)
{
    const std::string page = write_page();
    report_page_fixture::expect_golden(page, "box_score_12_innings.html");
    // The facts the golden file must show, spelled out so a wrong golden file is caught.
    EXPECT_NE(page.find("<td>12</td><td>R</td>"), std::string::npos) << "every inning has its column";
    EXPECT_NE(page.find("colspan=\"16\""), std::string::npos) << "twelve innings give 16 columns";
    EXPECT_NE(page.find("W (7-3)BS (2)"), std::string::npos);
    EXPECT_NE(page.find("L (4-3)"), std::string::npos);
    EXPECT_NE(page.find("H (2)"), std::string::npos);
    EXPECT_NE(page.find("Snow (33 degrees), wind blowing out to center at 8 mph"), std::string::npos);
    EXPECT_NE(page.find("&#160;&#160; a-"), std::string::npos);
    EXPECT_NE(page.find("&#160;&#160; b-"), std::string::npos);
    EXPECT_NE(page.find("a - K. Keller pinch hit for C. Carter in the 9th"), std::string::npos);
    EXPECT_NE(page.find("b - L. Lowe pinch ran for K. Keller in the 9th"), std::string::npos);
    EXPECT_NE(page.find("a - J. Walsh substituted for A. Nolan in the 8th"), std::string::npos);
    EXPECT_NE(page.find("PR, 2B"), std::string::npos);
    EXPECT_NE(page.find("doubled home the winner in the 12th.<BR>The <a href=\"../teams/team_2.html\">Home Home</a> have"),
              std::string::npos);
    EXPECT_NE(page.find("<!--RECAP_SUBJECT_START-->Avery&#039;s double wins it"), std::string::npos)
        << page.substr(page.find("RECAP_SUBJECT_START"), 80);
    EXPECT_NE(page.find("Sunday, January 5th, 2025 - VORN 9.2.13"), std::string::npos);
}

TEST_F(BoxScorePageTest, HomeTeamThatLeadsAfterTheTopOfTheLastInningShowsX)
{
    scheduled->innings = 9;
    scheduled->line_score0[9] = 0;
    scheduled->line_score1[9] = 0;
    scheduled->runs0 = 2;
    scheduled->runs1 = 3;
    const std::string page = write_page();
    EXPECT_NE(page.find("<td>X</td>"), std::string::npos);
    EXPECT_NE(page.find("<b class=\"leading\">Home Home</b>"), std::string::npos);
    EXPECT_NE(page.find("team_1.html\">Away Away</a>"), std::string::npos); // the trailing side plain

    scheduled->runs1 = 2; // a tie: plain cells on both sides, no X
    const std::string tied = write_page();
    EXPECT_EQ(tied.find("<td>X</td>"), std::string::npos);
    EXPECT_EQ(tied.find("class=\"leading\""), std::string::npos);
}

// During the game the home side ahead in an inning it has not finished bats there yet:
// its cell shows its runs so far, never the "X" of a bottom half not needed.
TEST_F(BoxScorePageTest, AGameStillGoingShowsNoXForTheHomeSidesCurrentInning)
{
    scheduled->innings = 5;
    for (int32_t i = 6; i < 13; ++i)
        scheduled->line_score0[i] = scheduled->line_score1[i] = 0;
    scheduled->line_score1[5] = 0;
    scheduled->runs0 = 2;
    scheduled->runs1 = 3;
    game->game_over = 0;
    const std::string going = write_page();
    EXPECT_EQ(going.find("<td>X</td>"), std::string::npos) << "the bottom of the 5th is still to be played";
    game->game_over = 1;
    EXPECT_NE(write_page().find("<td>X</td>"), std::string::npos) << "a game over after the top of the 5th";
}

TEST_F(BoxScorePageTest, InningsPastTheLineScoreShowADash)
{
    scheduled->innings = 41;
    const std::string page = write_page();
    EXPECT_NE(page.find("colspan=\"45\""), std::string::npos);
    EXPECT_EQ(count_of(page, "<td>-</td>"), 4u) << "innings 40 and 41 of both teams";
}

TEST_F(BoxScorePageTest, WeatherLineFollowsTheParkAndTheSky)
{
    const struct
    {
        int16_t park_type;
        uint8_t roof;
        int32_t weather, temperature, wind;
        const char* expected; // null: no weather line
    } cases[] = {
        {PARK_TYPE_OPEN, 0, 4, 34, 0, "Rain (34 degrees), no wind"},
        {PARK_TYPE_OPEN, 0, 1, 72, 8, "Clear skies (72 degrees), wind blowing out to center at 8 mph"},
        {PARK_TYPE_RETRACTABLE_ROOF, 1, 0, 61, 5, "Roof closed, 61 degrees<br>"},
        {PARK_TYPE_DOME, 0, 0, 75, 0, nullptr},
    };
    for (const auto& c : cases)
    {
        park->type = c.park_type;
        game->roof_closed = c.roof;
        game->weather = c.weather;
        game->temperature = c.temperature;
        game->wind_speed = c.wind;
        const std::string page = write_page();
        if (c.expected)
            EXPECT_NE(page.find(c.expected), std::string::npos) << c.expected;
        else
            EXPECT_EQ(page.find("Weather:"), std::string::npos);
    }
}

TEST_F(BoxScorePageTest, HostileNamesAreEscapedWhileTheProgramsLinksWork)
{
    teams[0]->name = "<b>Bad & \"Co\"";
    teams[0]->nickname = "':player#7";
    teams[0]->logo_path = "logos/x\" onerror=\"y.png";
    park->name = "Park <script>";
    hitter(0, RIGHT_FIELD)->set_last_name("<i>Evil</i>:player#3", database);
    game->double_play_text[1] = "A<B";
    game->recap_headline = "<script>alert(1)</script>";
    const std::string page = write_page();
    for (const char* raw : {"<b>Bad", "<script>", "<i>Evil", "x\" onerror", "A<B"})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    for (const char* plain : {"<b>Bad & \"Co\" ':player#7", "Park <script>", "H. <i>Evil</i>:player#3",
                              "logos/x\" onerror=\"y.png", "(A<B)", "<script>alert(1)"})
    {
        const std::string escaped = get_html_escaped_string(KWEL_STRING(plain)).c_str();
        EXPECT_NE(page.find(escaped), std::string::npos) << escaped;
    }
    const std::string link = std::string("<a href=\"../players/player_") +
                             std::to_string(hitter(0, RIGHT_FIELD)->id) + ".html\">H. &#060;i&#062;Evil";
    EXPECT_NE(page.find(link), std::string::npos);
}

// The game's notes are markup the engine made, its names escaped there (an injured
// man's link, an ejected man's name): the page shows them as they are, not escaped again.
TEST_F(BoxScorePageTest, TheGamesNotesShowAsTheEngineWroteThem)
{
    const std::string notes =
        "<a href=\"../players/player_9.html\">A. Smith</a> was injured while pitching. "
        "Joe &#039;Sparky&#039; Kim was ejected in the 2nd inning for arguing a strike call.";
    game->special_notes = notes.c_str();
    const std::string page = write_page();
    EXPECT_NE(page.find("Special Notes: </b>" + notes), std::string::npos);
    EXPECT_EQ(page.find("&amp;#039;"), std::string::npos);
    EXPECT_EQ(page.find("&#060;a href"), std::string::npos);
}

// A team without a logo shows no picture (not one of the folder "../"); one with a logo
// shows it. The page has one date form and declares the UTF-8 it is written in.
TEST_F(BoxScorePageTest, LogosDatesAndEncoding)
{
    teams[1]->logo_path = "images/home.png";
    teams[0]->name = "Caf\xe9";
    const std::string page = write_page();
    EXPECT_EQ(page.find("src=\"../\""), std::string::npos);
    EXPECT_EQ(count_of(page, "<img"), 1u);
    EXPECT_NE(page.find("<img src=\"../images/home.png\""), std::string::npos);
    EXPECT_EQ(page.find("06-15-2011"), std::string::npos);
    EXPECT_EQ(count_of(page, "Wednesday, June 15th, 2011"), 3u) << "title, subtitle and line score";
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("Caf\xc3\xa9 Away at Home Home"), std::string::npos);
}

// The line score's values go into its text by slots kept for its template: a side
// without a logo shows none, whatever the page before showed on that side, and the board
// fills its template as it reads now, each value wherever the template names it, the
// logo's address escaped.
TEST_F(BoxScorePageTest, TheLineScoreShowsOnlyItsOwnPagesLogosAndFollowsItsTemplate)
{
    teams[0]->logo_path = "images/away.png";
    teams[1]->logo_path = "images/home.png";
    EXPECT_EQ(count_of(write_page(), "<img"), 2u);
    teams[0]->logo_path = "";
    const std::string home_only = write_page();
    EXPECT_EQ(count_of(home_only, "<img"), 1u);
    EXPECT_EQ(home_only.find("away.png"), std::string::npos) << "the visitors' logo of the page before";

    teams[1]->logo_path = "images/h&h.png";
    kwel_test::write_file(paths.custom + "/templates/scoreboard.tpl",
                          "<p>[%VISITOR_R]-[%HOME_R] ([%VISITOR_R]) [%LOGO_URL_HOME_TEAM] [%TEAMIDHOME] "
                          "[%LOGO_URL_VISITOR_TEAM]|[%LOGO_VISITOR_TEAM]|[%LOGO_HOME_TEAM]</p>");
    request_template_check();
    const std::string edited = write_page();
    const std::string runs = std::to_string(scheduled->runs0) + "-" + std::to_string(scheduled->runs1) +
                             " (" + std::to_string(scheduled->runs0) + ")";
    EXPECT_NE(edited.find("<p>" + runs + " ../images/h&amp;h.png " + std::to_string(teams[1]->team_id) +
                          " ||<img src=\"../images/h&amp;h.png\""),
              std::string::npos)
        << edited;
}

TEST_F(BoxScorePageTest, RecapNamesBecomeLinksToTheirPages)
{
    game->recap_text = "Hayes doubled.\nThe Away Away won.";
    const std::string page = write_page();
    EXPECT_NE(page.find("<a href=\"../teams/team_1.html\">Away Away</a> won."), std::string::npos);
    EXPECT_NE(page.find("<a href=\"../players/player_" + std::to_string(hitter(0, RIGHT_FIELD)->id) + ".html\">Hayes</a>"),
              std::string::npos)
        << page.substr(page.find("RECAP_TEXT_START"), 200);
}

TEST_F(BoxScorePageTest, TheEngineWritesThePageThroughTheInstalledHook)
{
    install_report_box_score_hooks();
    game->box_score_wanted = 1;
    game->write_box_score();
    install_game_box_score_hooks(nullptr);
    EXPECT_NE(read_page(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html").find("W (7-3)BS (2)"), std::string::npos);
}

// The short name is the first name's initial and the last name, each escaped: the
// usual name and the ones that are not (an initial or a last name that needs escaping,
// no first name, a last name longer than a short buffer holds).
TEST_F(BoxScorePageTest, ShortNamesAreTheInitialAndTheEscapedLastName)
{
    const std::vector<SHORT_NAME_CASE> cases = short_name_cases(80);
    PLAYER* player = hitter(0, RIGHT_FIELD);
    for (const auto& c : cases)
    {
        player->set_first_name(c.first, database);
        player->set_last_name(c.last.c_str(), database);
        EXPECT_EQ(get_box_score_short_name(player), c.expected) << c.first << " " << c.last;
        // Appended after a note's text, which stays as it was.
        std::string note = "2B: ";
        append_box_score_short_name(note, player);
        EXPECT_EQ(note, "2B: " + c.expected) << c.first << " " << c.last;
    }
    std::string note = "2B: ";
    append_box_score_short_name(note, nullptr);
    EXPECT_EQ(note, "2B: ");
}

// The substitution lines and the hits' details name the men in them as every other note
// does, whatever their names hold: marks to escape, no initial, a name that fills most
// of a line or more than a line's text.
TEST_F(BoxScorePageTest, SubstitutionsAndHitDetailsNameTheirMenAsTheNotesDo)
{
    const std::string longer_last(300, 'y');
    std::vector<SHORT_NAME_CASE> cases = short_name_cases(200);
    cases.push_back({"Jo", longer_last, "J. " + longer_last});
    PLAYER* replaced = hitter(0, SECOND_BASE);
    PLAYER* closer = pitcher(1, CLOSER);
    for (const auto& c : cases)
    {
        for (PLAYER* man : {replaced, closer})
        {
            man->set_first_name(c.first, database);
            man->set_last_name(c.last.c_str(), database);
        }
        const std::string page = write_page();
        EXPECT_NE(page.find("a - K. Keller pinch hit for " + c.expected + " in the 9th<br>"), std::string::npos)
            << c.first << " " << c.last;
        EXPECT_NE(page.find("3rd Inning off M. Averyson, 2 on, 1 out; 12th Inning off " + c.expected +
                            ", 1 on, 2 outs) "),
                  std::string::npos)
            << c.first << " " << c.last;
    }
}

// A man's notes link is kept from one box score to the next: every page links him as
// his names and the templates read when it is written.
TEST_F(BoxScorePageTest, KeptNotesLinksFollowARenameAndTemplatesReadAgain)
{
    PLAYER* slugger = hitter(0, FIRST_BASE);
    const std::string url = std::string("../players/player_") + std::to_string(slugger->id) + ".html\">";
    const auto links = [&](const std::string& page, const std::string& name)
    { return count_of(page, url + name + "</a>"); };
    const std::string before = write_page();
    const std::string old_name = get_box_score_short_name(slugger);
    const size_t named = links(before, old_name);
    ASSERT_GE(named, 2u) << "his row and his notes name him";

    slugger->set_last_name("Abbott", database);
    const std::string renamed = write_page();
    EXPECT_EQ(links(renamed, old_name), 0u);
    EXPECT_EQ(links(renamed, get_box_score_short_name(slugger)), named);

    // The notes' link template edited and read again into its engine.
    kwel_test::write_file(paths.custom + "/templates/linescores_summary_player.tpl",
                                         "<a class=\"kept\" href=\"../players/[%Player_URL]\">[%Player_Name]</a>");
    request_template_check();
    const std::string edited = write_page();
    const std::string new_name = get_box_score_short_name(slugger);
    const size_t in_notes = count_of(edited, "<a class=\"kept\" href=\"" + url + new_name + "</a>");
    EXPECT_GE(in_notes, 1u);
    EXPECT_LT(in_notes, named) << "his row keeps the row's template";
    EXPECT_EQ(links(edited, new_name), named);
}

// A notes text template of its own markup wraps every text piece, an empty one too:
// a man named without a count is followed by the template's markup alone.
TEST_F(BoxScorePageTest, ANotesTextTemplateOfItsOwnWrapsEveryPieceEvenAnEmptyOne)
{
    PLAYER* first = hitter(0, 0);
    const std::string link = std::string("<a href=\"../players/player_") + std::to_string(first->id) +
                             ".html\">" + get_box_score_short_name(first) + "</a>";
    const std::string plain = write_page();
    EXPECT_NE(plain.find("Total Bases: </b>" + link + ", <a"), std::string::npos);
    kwel_test::write_file(paths.custom + "/templates/linescores_summary_text.tpl", "<i>[%Text]</i>");
    request_template_check();
    const std::string wrapped = write_page();
    EXPECT_NE(wrapped.find("Total Bases: </b>" + link + "<i></i><i>, </i><a"), std::string::npos);
}

// The game notes link the player of the game through their own link template: the
// shipped one is the summaries' text, and one of its own shows as it reads, on every page.
TEST_F(BoxScorePageTest, ThePlayerOfTheGameIsLinkedByTheGameNotesOwnTemplate)
{
    PLAYER* star = hitter(0, FIRST_BASE);
    game->player_of_the_game = star;
    const std::string link = std::string("<a href=\"../players/player_") + std::to_string(star->id) + ".html\">" +
                             get_box_score_short_name(star) + "</a>";
    const std::string caption = "Player of the Game: </b>";
    EXPECT_NE(write_page().find(caption + link + "<br>"), std::string::npos);
    kwel_test::write_file(paths.custom + "/templates/game_notes_playername.tpl",
                          "<em>[%Player_Name]</em>=[%Player_URL]");
    request_template_check();
    for (int32_t page = 0; page < 2; ++page)
    {
        const std::string own = write_page();
        EXPECT_NE(own.find(caption + "<em>" + get_box_score_short_name(star) + "</em>=player_" +
                           std::to_string(star->id) + ".html<br>"),
                  std::string::npos)
            << page;
        // The summaries keep linking him with theirs.
        EXPECT_NE(own.find("Total Bases: </b>"), std::string::npos);
        EXPECT_NE(own.find(link), std::string::npos) << page;
    }
}

// A notes caption template of one's own wraps every caption, the translated ones with
// their blank and the ones given whole; one that shows the caption twice shows each
// twice, and one holding a control character of its own keeps it before the caption.
TEST_F(BoxScorePageTest, ANotesCaptionTemplateOfItsOwnWrapsEveryCaption)
{
    const struct
    {
        const char* text;
        std::vector<std::string> shown;
    } cases[] = {
        {"<u>[%Caption]</u>", {"<u>Total Bases: </u>", "<u>Team LOB: </u>", "<u>Game Score: </u>"}},
        {"[%Caption]=[%Caption]", {"Total Bases: =Total Bases: ", "Team LOB: =Team LOB: "}},
        // The page shows a control character as a blank.
        {"\x01[%Caption]", {"> Total Bases: <a", "> Team LOB: "}},
    };
    for (const auto& c : cases)
    {
        kwel_test::write_file(paths.custom + "/templates/linescores_summary_caption.tpl", c.text);
        request_template_check();
        const std::string page = write_page();
        for (const std::string& shown : c.shown)
            EXPECT_NE(page.find(shown), std::string::npos) << c.text << ": " << shown;
    }
}

// The game's time is its hours and its minutes in two digits.
TEST_F(BoxScorePageTest, TheGamesTimeShowsHoursAndTwoDigitMinutes)
{
    game->delay_minutes = 0;
    const int32_t played = game->get_game_clock();
    const struct
    {
        int32_t minutes;
        const char* shown;
    } cases[] = {{5, "0:05"}, {60, "1:00"}, {204, "3:24"}, {599, "9:59"}, {605, "10:05"}};
    for (const auto& c : cases)
    {
        game->delay_minutes = c.minutes - played;
        ASSERT_EQ(game->get_game_clock(), c.minutes);
        EXPECT_NE(write_page().find(std::string("Time: </b>") + c.shown + "<br>"), std::string::npos)
            << c.shown;
    }
}

// The line score's inning titles and one-digit cells are kept from one page to the
// next: they follow the game's innings, each side's own value template and the
// templates as they read now.
TEST_F(BoxScorePageTest, TheLineScoresKeptCellsFollowTheInningsAndTheTemplates)
{
    const auto titled = [&](const std::string& page, const std::string& cell, int32_t last)
    {
        std::string row;
        for (int32_t inning = 1; inning <= last; ++inning)
            row += "<td>" + cell + std::to_string(inning) + "</td>";
        return page.find(row + "<td>R</td>") != std::string::npos;
    };
    EXPECT_TRUE(titled(write_page(), "", 12));
    scheduled->innings = 9;
    EXPECT_TRUE(titled(write_page(), "", 9));
    scheduled->innings = 12;
    EXPECT_TRUE(titled(write_page(), "", 12));
    kwel_test::write_file(paths.custom + "/templates/scoreboard_column_title.tpl", "<td>#[%TITLE]</td>");
    kwel_test::write_file(paths.custom + "/templates/scoreboard_column_value_home.tpl",
                          "<td class=\"h\">[%VALUE]</td>");
    request_template_check();
    const std::string edited = write_page();
    EXPECT_TRUE(titled(edited, "#", 12));
    // The visitors' twelve innings plain, the home side's in its own cells.
    const auto cells = [&](const uint8_t* runs, const std::string& open)
    {
        std::string row;
        for (int32_t inning = 1; inning <= 12; ++inning)
            row += open + std::to_string(runs[inning]) + "</td>";
        return row;
    };
    EXPECT_NE(edited.find(cells(scheduled->line_score0, "<td>") + "<td class=\"rhe\">"), std::string::npos);
    EXPECT_NE(edited.find(cells(scheduled->line_score1, "<td class=\"h\">") + "<td class=\"rhe\">"),
              std::string::npos);
}

// A club's headers, line-score cell and logo are kept from one of its pages to the next:
// they follow its name, its nickname and its logo, and the templates as they read now.
TEST_F(BoxScorePageTest, AClubsKeptPartsFollowItsNamesLogoAndTemplates)
{
    teams[0]->logo_path = "images/away.png";
    const std::string before = write_page();
    EXPECT_EQ(count_of(before, "<td class=\"l\">Away</td>"), 2u) << "its batting and pitching headers";
    EXPECT_NE(before.find("<b class=\"leading\">Away Away</b>"), std::string::npos);
    EXPECT_NE(before.find("<img src=\"../images/away.png\""), std::string::npos);

    teams[0]->name = "Road";
    teams[0]->nickname = "Runners";
    teams[0]->logo_path = "images/road.png";
    const std::string renamed = write_page();
    EXPECT_EQ(count_of(renamed, "<td class=\"l\">Road</td>"), 2u);
    EXPECT_NE(renamed.find("<b class=\"leading\">Road Runners</b>"), std::string::npos);
    EXPECT_NE(renamed.find("<img src=\"../images/road.png\""), std::string::npos);
    EXPECT_EQ(renamed.find("Away Away"), std::string::npos);

    kwel_test::write_file(paths.custom + "/templates/linescores_batting_header.tpl",
                          "<table class=\"bat\"><tr><td>[%Team]</td></tr>");
    kwel_test::write_file(paths.custom + "/templates/scoreboard_column_team_name_visitor_leading.tpl",
                          "<b class=\"up\">[%TEAM_NAME]</b>");
    kwel_test::write_file(paths.custom + "/templates/scoreboard_team_logo.tpl",
                          "<img class=\"logo\" src=\"[%LOGO_URL]\">");
    request_template_check();
    const std::string edited = write_page();
    EXPECT_NE(edited.find("<table class=\"bat\"><tr><td>Road</td></tr>"), std::string::npos);
    EXPECT_EQ(count_of(edited, "<td class=\"l\">Road</td>"), 1u) << "the pitching header as it was";
    EXPECT_NE(edited.find("<b class=\"up\">Road Runners</b>"), std::string::npos);
    EXPECT_NE(edited.find("<img class=\"logo\" src=\"../images/road.png\">"), std::string::npos);
}

// The batting notes name the club's men by substitution letter: the starters (no letter)
// first, then the men of each letter, every group in the order it stood. The club's list
// itself stays as it stood: the game's end reads it as it was built.
TEST_F(BoxScorePageTest, TheBattingNotesNameTheRosterByLetterEachGroupAsItStood)
{
    PTRARRAY& roster = teams[0]->player_list;
    ASSERT_GE(roster.count, 10);
    static constexpr int16_t letters[] = {3, 0, 1, 0, 3, 2, 0, 1, 2, 0, 5, 1};
    std::vector<void*> as_it_stood(roster.items, roster.items + roster.count);
    std::vector<PLAYER*> expected;
    for (int32_t i = 0; i < roster.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(roster.items[i]);
        player->game.substitution_order = letters[static_cast<size_t>(i) % std::size(letters)];
        // A name of his own, so that his substitution line shows where he stands.
        player->set_first_name("Q", database);
        player->set_last_name(("Lettered" + std::to_string(100 + i)).c_str(), database);
        expected.push_back(player);
    }
    std::stable_sort(expected.begin(), expected.end(), [](const PLAYER* a, const PLAYER* b)
                     { return a->game.substitution_order < b->game.substitution_order; });
    std::string notes;
    append_batting_notes(notes, game.get(), 0);
    EXPECT_EQ(std::vector<void*>(roster.items, roster.items + roster.count), as_it_stood);
    // The men with a letter are named in the notes' substitution lines by it, in order.
    size_t last = 0;
    int32_t named = 0;
    for (const PLAYER* player : expected)
    {
        const int16_t letter = player->game.substitution_order;
        if (letter == 0)
            continue;
        const std::string line = std::string(1, static_cast<char>(96 + letter)) + " - Q. " + player->get_last_name();
        const size_t at = notes.find(line);
        ASSERT_NE(at, std::string::npos) << line << "\n" << notes;
        EXPECT_GE(at, last) << line;
        last = at;
        ++named;
    }
    EXPECT_GE(named, 6);
}

TEST(BoxScoreGameScore, WorkedExamples)
{
    EXPECT_EQ(get_pitching_game_score(2, 0, 3, 2, 1, 1, 1), 46);
    EXPECT_EQ(get_pitching_game_score(1, 0, 0, 0, 0, 0, 0), 47);
    EXPECT_EQ(get_pitching_game_score(9, 0, 10, 3, 0, 0, 1), 50 + 27 + 10 + 10 - 6 - 1);
}
} // namespace box_score_page_test

namespace box_score_page_test
{
// The notes show each man's season as the page's own rows totalled it: a second page
// after his season moved on shows the new count, not the last page's.
TEST_F(BoxScorePageTest, TheNotesSeasonCountsAreThoseOfTheirOwnPage)
{
    const std::string first = write_page();
    const std::string note = "player_15.html\">B. Baker</a> (";
    ASSERT_NE(first.find(note + "2, 3rd Inning"), std::string::npos);
    PLAYER* baker = db->get_player(15);
    ASSERT_NE(baker, nullptr);
    BASIC_BATTING_STATS* season = nullptr;
    for (int32_t i = baker->yearly_batting_records.count - 1; i >= 0 && season == nullptr; --i)
        if (auto* line = static_cast<BASIC_BATTING_STATS*>(baker->yearly_batting_records.items[i]);
            line != nullptr && line->split_id == 1)
            season = line;
    ASSERT_NE(season, nullptr);
    season->hr = static_cast<int16_t>(season->hr + 5);
    const std::string second = write_page();
    EXPECT_NE(second.find(note + "7, 3rd Inning"), std::string::npos);
}
} // namespace box_score_page_test

namespace box_score_page_test
{
// Each batting note names the men it counts, whoever of the roster they are: with the
// count taken from every man, the note is gone; given to the last man of the sorted
// roster alone, the note names him.
TEST_F(BoxScorePageTest, EachBattingNoteNamesItsManWhereverHeStandsInTheRoster)
{
    enum FIELD
    {
        HITS, TRIPLES, GIDP, SAC_BUNTS, SAC_FLIES, STOLEN, CAUGHT, ERRORS, PASSED_BALLS
    };
    const struct
    {
        FIELD field;
        const char* caption;
    } cases[] = {
        {HITS, "Total Bases:"},   {TRIPLES, "Triples:"}, {GIDP, "GIDP:"}, {SAC_BUNTS, "Sac Bunt:"},
        {SAC_FLIES, "Sac Fly:"},  {STOLEN, "SB:"},       {CAUGHT, "CS:"}, {ERRORS, "Errors:"},
        {PASSED_BALLS, "PB:"},
    };
    PTRARRAY& roster = teams[1]->player_list;
    std::string notes;
    append_batting_notes(notes, game.get(), 1); // the roster is left sorted
    ASSERT_GE(roster.count, 10);
    PLAYER* last = static_cast<PLAYER*>(roster.items[roster.count - 1]);
    const std::string link = std::string("<a href=\"../players/player_") + std::to_string(last->id) + ".html\">" +
                             get_box_score_short_name(last) + "</a>";
    for (const auto& c : cases)
    {
        const auto set_count = [&](PLAYER* p, int16_t n)
        {
            if (!p->game_batting_line)
                game_line(p, {});
            BASIC_BATTING_STATS& line = *p->game_batting_line;
            switch (c.field)
            {
            case HITS: line.h = n; break;
            case TRIPLES:
                line.t = static_cast<uint8_t>(n);
                for (int32_t i = 0; i < p->game_plate_appearances.count; ++i)
                    if (auto* pa = static_cast<SHORT_BATTING_STATS*>(p->game_plate_appearances.items[i]);
                        pa->result == PA_TRIPLE)
                        pa->result = PA_SINGLE;
                if (n > 0)
                    plate_appearance(p, pitcher(0, FIRST_STARTER), PA_TRIPLE, 4, 1, false, false, false, 0);
                break;
            case GIDP: line.gdp = static_cast<uint8_t>(n); break;
            case SAC_BUNTS: line.sh = static_cast<uint8_t>(n); break;
            case SAC_FLIES: line.sf = static_cast<uint8_t>(n); break;
            case STOLEN: line.sb = n; break;
            case CAUGHT: line.cs = static_cast<uint8_t>(n); break;
            case ERRORS: fielding_line(p)->e = n; break;
            case PASSED_BALLS: fielding_line(p)->pb = n; break;
            }
        };
        for (int32_t i = 0; i < roster.count; ++i)
            set_count(static_cast<PLAYER*>(roster.items[i]), 0);
        notes.clear();
        append_batting_notes(notes, game.get(), 1);
        EXPECT_EQ(notes.find(std::string(c.caption) + " </b>"), std::string::npos) << c.caption << "\n" << notes;
        set_count(last, 1);
        notes.clear();
        append_batting_notes(notes, game.get(), 1);
        EXPECT_NE(notes.find(std::string(c.caption) + " </b>" + link), std::string::npos) << c.caption << "\n"
                                                                                         << notes;
        ASSERT_EQ(roster.items[roster.count - 1], last);
        set_count(last, 0);
    }
}

// A man who never batted still has his notes: a defensive replacement's error or passed
// ball (a fielding line alone), a man with a plate appearance but no line yet.
TEST_F(BoxScorePageTest, AManWithoutABattingLineIsNamedForWhatHeDidInTheField)
{
    enum WHAT
    {
        ERROR_ONLY, PASSED_BALL_ONLY, TRIPLE_ONLY
    };
    const struct
    {
        WHAT what;
        PLAYER* man;
        const char* caption;
    } cases[] = {
        {ERROR_ONLY, hitter(1, BENCH_INFIELDER), "Errors:"},
        {PASSED_BALL_ONLY, hitter(1, BENCH_OUTFIELDER), "PB:"},
        {TRIPLE_ONLY, pitcher(1, FIRST_MIDDLE + 3), "Triples:"},
    };
    for (const auto& c : cases)
    {
        ASSERT_EQ(c.man->game_batting_line, nullptr) << c.caption;
        ASSERT_EQ(c.man->game_fielding_line, nullptr) << c.caption;
        ASSERT_EQ(c.man->game_plate_appearances.count, 0) << c.caption;
        if (c.what == ERROR_ONLY)
            fielding_line(c.man)->e = 1;
        else if (c.what == PASSED_BALL_ONLY)
            fielding_line(c.man)->pb = 1;
        else
            plate_appearance(c.man, pitcher(0, FIRST_STARTER), PA_TRIPLE, 4, 1, false, false, false, 0);
        std::string notes;
        append_batting_notes(notes, game.get(), 1);
        // Named in the note's line, after any other man it names.
        const size_t start = notes.find(std::string(c.caption) + " </b>");
        ASSERT_NE(start, std::string::npos) << c.caption << "\n" << notes;
        const std::string line = notes.substr(start, notes.find("<br>", start) - start);
        const std::string link = std::string("<a href=\"../players/player_") + std::to_string(c.man->id) +
                                 ".html\">" + get_box_score_short_name(c.man) + "</a>";
        EXPECT_NE(line.find(link), std::string::npos) << c.caption << "\n" << line;
    }
}

// The page puts its sections where its template reads now: a page template edited and
// read again between two pages, with other sections in other places, shows each in its
// new place.
TEST_F(BoxScorePageTest, ThePagesSectionsFollowItsTemplateReadAgain)
{
    const std::string first = write_page();
    ASSERT_NE(first.find("<span class=\"section\">GAME NOTES</span>"), std::string::npos);
    kwel_test::write_file(paths.custom + "/templates/boxscores_page.tpl",
                          "<p>[%Game_Notes]</p><p>[%Linescores_Batting_Home_Team]</p>");
    request_template_check();
    const std::string edited = write_page();
    EXPECT_EQ(edited.rfind("<p><span class=\"section\">GAME NOTES</span>", 0), 0u) << edited;
    EXPECT_NE(edited.find("</p><p><table class=\"data\"><tr class=\"hd\"><td class=\"l\">Home</td>"),
              std::string::npos)
        << edited;
    EXPECT_EQ(edited.find("Away</td>"), std::string::npos) << edited;
}

// The title bar names the page's league and game as they read now: from one page to the
// next it follows the league's new name and logo, other clubs (escaped) and its
// template read again.
TEST_F(BoxScorePageTest, TheTitleBarFollowsTheLeagueItsClubsAndItsTemplate)
{
    const auto escaped = [](const char* text) { return std::string(get_html_escaped_string(KWEL_STRING(text)).c_str()); };
    EXPECT_NE(write_page().find("<span class=\"league\">Fixture League</span><br><span class=\"title\">Away Away at "
                                "Home Home</span>"),
              std::string::npos);
    game->league->name = "Other & League";
    teams[0]->name = "Bad <Co>";
    const std::string renamed = write_page();
    EXPECT_NE(renamed.find("<span class=\"league\">" + escaped("Other & League") +
                           "</span><br><span class=\"title\">" + escaped("Bad <Co> Away at Home Home") + "</span>"),
              std::string::npos)
        << renamed;
    for (const char* logo : {"fx.png", "gx.png"})
    {
        game->league->logo_file = logo;
        EXPECT_NE(write_page().find(std::string("../images/") + logo), std::string::npos) << logo;
    }
    game->league->logo_file = "";
    kwel_test::write_file(paths.custom + "/templates/league_title_bar.tpl", "<h1>[%TITLE] / [%LEAGUE_NAME]</h1>");
    request_template_check();
    const std::string edited = write_page();
    EXPECT_NE(edited.find("<h1>" + escaped("Bad <Co> Away at Home Home") + " / " + escaped("Other & League") + "</h1>"),
              std::string::npos)
        << edited;
    EXPECT_EQ(edited.find("x.png"), std::string::npos);
}

// The table rows fill the placeholders of the row templates as they read now: a row
// template edited and read again between two pages puts each value in its new place.
TEST_F(BoxScorePageTest, TheTableRowsFollowTheirTemplatesReadAgain)
{
    const std::string first = write_page();
    PLAYER* cleanup = hitter(0, RIGHT_FIELD);
    const std::string name = get_box_score_short_name(cleanup);
    ASSERT_NE(first.find(name), std::string::npos);
    kwel_test::write_file(paths.custom + "/templates/linescores_batting_line.tpl",
                          "<tr><td>[%H] of [%AB] for [%Player_Name]</td></tr>");
    kwel_test::write_file(paths.custom + "/templates/linescores_pitching_line.tpl",
                          "<tr><td>[%IP] by [%Player_Name], [%PI] pitches</td></tr>");
    request_template_check();
    const std::string edited = write_page();
    EXPECT_NE(edited.find("<tr><td>3 of 5 for " + name + "</td></tr>"), std::string::npos) << edited;
    const PLAYER* starter = pitcher(1, FIRST_STARTER);
    const BASIC_PITCHING_STATS* line = starter->game_pitching_line;
    ASSERT_NE(line, nullptr);
    EXPECT_NE(edited.find("<tr><td>" + std::to_string(line->ip) + "." + std::to_string(line->ipf) + " by " +
                          get_box_score_short_name(starter) + ", " +
                          std::to_string(starter->game.game_pitches_thrown) + " pitches</td></tr>"),
              std::string::npos)
        << edited;
}
} // namespace box_score_page_test

namespace box_score_page_test
{
// Each side's totals row fills the totals template as it reads now, with the sums of its
// men's game lines, and each table ends with its footer template read again.
TEST_F(BoxScorePageTest, TheTotalsRowsAndTableFootersFollowTheirTemplatesReadAgain)
{
    ASSERT_NE(write_page().find("<tr class=\"totals\">"), std::string::npos);
    kwel_test::write_file(paths.custom + "/templates/linescores_batting_totals.tpl",
                          "<tr><td>[%Caption]: [%Total_H]-[%Total_AB], [%Total_R] R, [%Total_RBI] RBI, [%Total_BB] "
                          "BB, [%Total_K] K, [%Total_LOB] LOB</td></tr>");
    kwel_test::write_file(paths.custom + "/templates/linescores_batting_footer.tpl", "</table><!-- batting -->");
    kwel_test::write_file(paths.custom + "/templates/linescores_pitching_footer.tpl", "</table><!-- pitching -->");
    request_template_check();
    const std::string edited = write_page();
    for (int32_t side = 0; side < 2; ++side)
    {
        BASIC_BATTING_STATS sums;
        int32_t left = 0;
        for (const PTRARRAY& holders : game->spot_history[side])
            for (int32_t i = 0; i < holders.count; ++i)
                if (const auto* player = static_cast<const PLAYER*>(holders.items[i]); player != nullptr)
                {
                    if (player->game_batting_line != nullptr)
                        sums.add(player->game_batting_line);
                    left += player->game.game_left_on_base;
                }
        ASSERT_GT(sums.ab, 9) << side;
        const std::string row = "<tr><td>Totals: " + std::to_string(sums.h) + "-" + std::to_string(sums.ab) + ", " +
                                std::to_string(sums.r) + " R, " + std::to_string(sums.rbi) + " RBI, " +
                                std::to_string(sums.bb) + " BB, " + std::to_string(sums.k) + " K, " +
                                std::to_string(left) + " LOB</td></tr></table><!-- batting -->";
        EXPECT_NE(edited.find(row), std::string::npos) << side << "\n" << edited;
    }
    EXPECT_EQ(count_of(edited, "</table><!-- batting -->"), 2u) << edited;
    EXPECT_EQ(count_of(edited, "</table><!-- pitching -->"), 2u) << edited;
    EXPECT_EQ(edited.find("class=\"totals\""), std::string::npos) << edited;
}
} // namespace box_score_page_test
