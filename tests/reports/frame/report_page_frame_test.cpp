/*
 * Checks the parts that report pages share: version line, league title bar, page header, letter
 * tabs, encoded file names, row shading, team head, closing after a wrong id and rating texts.
 * Most tests call one helper and compare its string exactly or look for a link in it. Tests on the
 * page fixture use its league, teams, folders and fixed clock. Where a helper reads global state,
 * such as the clock, the shown league, the rating scales or the errors already shown, the test
 * sets that state first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/platform_clock.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "tests/common/test_files.h"
#include "tests/reports/report_page_fixture.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/open_game.h"
#include "util/rating_scales.h"

namespace report_page_frame_test
{
using report_page_fixture::ReportPageTest;

TEST_F(ReportPageTest, GenerationStampReadsTheSettableClock)
{
    EXPECT_STREQ(get_report_version_line().c_str(), "Sunday, January 5th, 2025 - VORN 9.2.13");
    // Days counted from January 5th try each ending: minus 4 gives the 1st, plus 6 the 11th, which
    // takes "th" although it ends in 1, plus 17 the 22nd and plus 18 the 23rd.
    const struct
    {
        time_t at;
        const char* expected;
    } days[] = {
        {report_page_fixture::FIXED_WALL_CLOCK - 4 * 86400, "Wednesday, January 1st, 2025 - VORN 9.2.13"},
        {report_page_fixture::FIXED_WALL_CLOCK + 6 * 86400, "Saturday, January 11th, 2025 - VORN 9.2.13"},
        {report_page_fixture::FIXED_WALL_CLOCK + 17 * 86400, "Wednesday, January 22nd, 2025 - VORN 9.2.13"},
        {report_page_fixture::FIXED_WALL_CLOCK + 18 * 86400, "Thursday, January 23rd, 2025 - VORN 9.2.13"},
    };
    for (const auto& day : days)
    {
        // The line is asked for again after each change, so a stored text from an earlier call
        // would fail.
        set_wall_clock(day.at);
        EXPECT_STREQ(get_report_version_line().c_str(), day.expected);
    }
}

TEST_F(ReportPageTest, TitleBarShowsTheLogoOnlyWhenTheLeagueHasOne)
{
    const std::string without = make_league_title_bar(league, "06-15-2011", "Standings Report").c_str();
    EXPECT_EQ(without.find("<img"), std::string::npos);
    EXPECT_NE(without.find("bgcolor=\"#15203E\" style=\"color:#FFFFFF\""), std::string::npos);
    EXPECT_NE(without.find("Fixture League"), std::string::npos);
    EXPECT_NE(without.find("06-15-2011"), std::string::npos);

    // The quote would end the src attribute if it were not escaped. This test writes no such
    // image, so the title bar goes by the name alone.
    league->logo_file = "fixture\".png";
    const std::string with = make_league_title_bar(league, "06-15-2011", "Standings Report").c_str();
    EXPECT_NE(with.find("src=\"../images/fixture&quot;.png\""), std::string::npos);
    EXPECT_NE(with.find("league_1_home.html"), std::string::npos);
    // A null league is allowed and gives an empty bar.
    EXPECT_STREQ(make_league_title_bar(nullptr, "", "").c_str(), "");
}

TEST_F(ReportPageTest, PageHeaderOfAnUnsetLeagueTakesTheShownOne)
{
    // An id of 0 means no league is set, and the header then takes the current league, which is 1
    // here.
    database_persistence_hooks().set_current_league_id(database, 1);
    const std::string header = make_page_header_wide(0).c_str();
    EXPECT_NE(header.find("league_1_home.html\">FXL Home"), std::string::npos);
    // An unknown id is not replaced by the current league: the link keeps 55 and the abbreviation
    // stays blank.
    const std::string unknown = make_page_header_wide(55).c_str();
    EXPECT_NE(unknown.find("league_55_home.html\">  Home"), std::string::npos);
}

TEST(ReportLetterTabs, TwentySixLettersReplaceWhatTheListHeld)
{
    PTRARRAY list;
    // The list holds heap strings as bare pointers, and here it has no callback yet, so
    // delete_strings must free them itself.
    list.add(new KWEL_STRING("old"));
    delete_strings(&list);
    EXPECT_EQ(list.count, 0);
    add_letter_tabs(&list);
    // A list that owns its strings through its callback is emptied through it.
    list.delete_callback = [](void* item, int32_t) { delete static_cast<KWEL_STRING*>(item); };
    // The second call replaces the 26 tabs of the first and does not add to them, so the count
    // stays 26 and not 52.
    add_letter_tabs(&list);
    ASSERT_EQ(list.count, 26);
    EXPECT_STREQ(list.get_string(0).c_str(), "A");
    EXPECT_STREQ(list.get_string(25).c_str(), "Z");
    delete_strings(&list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.capacity, 0);
}

// Every byte of a file name: letters, digits and "-_.~" stay, everything else is "%"
// and two capital hex digits, also where a name is all encoded bytes.
TEST(ReportFileNameEncoding, EveryByteKeptOrEncoded)
{
    std::string all;
    std::string expected;
    // Starts at 1, because a null byte would end the string.
    for (int32_t c = 1; c < 256; ++c)
    {
        all += static_cast<char>(c);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
            c == '_' || c == '.' || c == '~')
            expected += static_cast<char>(c);
        else
        {
            // Room for the percent sign, two digits and the closing null. The digits are made from
            // the int, so bytes from 128 on come out as 80 to FF even where char is signed.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            expected += hex;
        }
    }
    EXPECT_EQ(std::string(percent_encode_file_name(all.c_str()).c_str()), expected);
    EXPECT_STREQ(percent_encode_file_name("  ").c_str(), "%20%20");
    EXPECT_STREQ(percent_encode_file_name("").c_str(), "");
    // Null is treated like an empty name.
    EXPECT_STREQ(percent_encode_file_name(nullptr).c_str(), "");
}

TEST(ReportLineShading, EveryTableStartsShaded)
{
    bool shade = true;
    std::string classes;
    for (int32_t i = 0; i < 3; ++i)
        classes += std::string("[") + next_line_class(shade) + "]";
    // next_line_class gives the class for the current row and flips the flag it is passed, so a
    // table starts shaded when its flag starts as true.
    EXPECT_EQ(classes, "[g][][g]");
}
} // namespace report_page_frame_test

namespace report_page_frame_team_test
{
using report_page_fixture::ReportPageTest;

// Every placeholder of the team head, one after the other.
std::string team_head(const TEAM* team)
{
    // The template must exist before this call; the test writes it first. The work buffer is
    // copied into the returned string, so a later call cannot change it.
    TEMPLATES_ENGINE* page = get_template("probe_team_head.tpl", true, TEMPLATE_KIND_REPORT);
    set_team_page_head(page, team, "Team <Report>");
    return page->get_work_buffer();
}

TEST_F(ReportPageTest, TeamHeadNamesTheLevelBelowTheMajorsAndShowsOnlyALogoThere)
{
    // The bars keep the values apart, so one comparison checks each placeholder exactly.
    kwel_test::write_file(
        paths.custom + "/templates/probe_team_head.tpl",
        "[%TEAM_NAME]|[%TITLE]|[%TEAM_BG_COLOR]|[%TEAM_FG_COLOR]|[%DATE]|[%TEAM_LOGO]|[%TEAM_ID]");
    TEAM* team = teams[0];
    team->name = "Rivertown";
    team->nickname = "Otters & Co";
    // Colours are printed as six capital hex digits. The second colour has its top byte set, which
    // must be dropped: FF00FF00 prints as #00FF00.
    team->set_background_color(0x12ab34);
    team->set_text_color(static_cast<int32_t>(0xff00ff00));
    // No such file is in the images folder, so the head falls back to the blank picture.
    team->logo_file = "missing logo.png";
    team->level = 1;
    const std::string id = std::to_string(team->team_id);
    EXPECT_EQ(team_head(team), "Rivertown Otters &amp; Co|Team &#060;Report&#062;|#12AB34|#00FF00|06-15-2011|"
                               "../images/pixel.gif|" +
                                   id);
    // Level 1 adds nothing to the name; level 2 adds its short name in brackets.
    team->level = 2;
    // The image now exists, so its name is used, percent-encoded for the link: a blank becomes %20
    // and a quote %22.
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_HTML_IMAGES) + "/otters \"1\".png", "png");
    team->logo_file = "otters \"1\".png";
    EXPECT_EQ(team_head(team),
              "Rivertown Otters &amp; Co (AAA)|Team &#060;Report&#062;|#12AB34|#00FF00|06-15-2011|"
              "../images/otters%20%221%22.png|" +
                  id);
}

TEST_F(ReportPageTest, AWrongIdIsShownOnceThenLoggedAndItsFileClosed)
{
    // Which messages were already shown is remembered outside the fixture, so it is cleared here
    // to make the first one count as new.
    reset_report_page_errors();
    FOLDER folder;
    ASSERT_TRUE(get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder));
    TEMPLATES_ENGINE* page = get_template("head_bits.tpl", true, TEMPLATE_KIND_REPORT);
    for (int32_t i = 0; i < 2; ++i)
    {
        DATA_FILE* file = page->open_target_file(folder, "team_77.html");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(file->write("begun", 5), 5);
        // The file pointer is taken by reference and set to null after closing, so the caller
        // cannot go on writing to it.
        close_report_for_wrong_id(page, file, "Wrong Team ID in team report!");
        EXPECT_EQ(file, nullptr);
    }
    // Two rounds but one shown error: the second identical message does not come up again.
    EXPECT_EQ(hooks.errors, std::vector<std::string>{"Wrong Team ID in team report!"});
    // What was written before the wrong id was noticed stays in the file.
    EXPECT_EQ(read_page(OPEN_GAME_FOLDER_HTML_TEAMS, "team_77.html"), "begun");
    reset_report_page_errors();
    DATA_FILE* none = nullptr;
    // After the reset the same text is shown again, which makes two. Having no open file is
    // allowed.
    close_report_for_wrong_id(page, none, "Wrong Team ID in team report!");
    EXPECT_EQ(hooks.errors.size(), 2u);
}

TEST_F(ReportPageTest, RatingTextsFollowTheirOwnScales)
{
    // The settings are global, so they are saved here and put back at the end for the tests that
    // follow.
    const RATING_DISPLAY_SETTINGS before = rating_display_settings;
    // Rating 100 and 200 on the scales 0 to 6; the top is cut off.
    const char* const at_100[] = {"-", "3", "6", "5", "11", "50", "51"};
    // Indexed by scale. On scale 0 even the highest rating shows as a dash.
    const char* const at_200[] = {"-", "5", "10", "8", "20", "80", "100"};
    for (int32_t scale = 0; scale <= 6; ++scale)
    {
        rating_display_settings.other_player_scale = scale;
        // Runs against the other two scales, so a text that used the wrong setting would differ:
        // at scale 0 the actual rating 100 is a dash while the potential is 51.
        rating_display_settings.player_potential_scale = 6 - scale;
        rating_display_settings.player_actual_scale = scale;
        EXPECT_STREQ(get_rating_display_text(100), at_100[scale]) << scale;
        EXPECT_STREQ(get_rating_display_text(200), at_200[scale]) << scale;
        EXPECT_STREQ(get_actual_rating_text(100), at_100[scale]) << scale;
        EXPECT_STREQ(get_potential_rating_text(100), at_100[6 - scale]) << scale;
        // A rating of 0 is a dash on each scale, not the number zero.
        EXPECT_STREQ(get_rating_display_text(0), "-") << scale;
    }
    rating_display_settings = before;
}
} // namespace report_page_frame_team_test
