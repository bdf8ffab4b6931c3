#include <gtest/gtest.h>

#include <string>

#include "model/world/league.h"
#include "platform/platform_clock.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "tests/reports/report_page_fixture.h"

namespace report_page_frame_test
{
using report_page_fixture::ReportPageTest;

TEST_F(ReportPageTest, GenerationStampReadsTheSettableClock)
{
    EXPECT_STREQ(get_report_version_line().c_str(), "Sunday, January 5th, 2025 - VORN 9.2.13");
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

    league->logo_file = "fixture\".png";
    const std::string with = make_league_title_bar(league, "06-15-2011", "Standings Report").c_str();
    EXPECT_NE(with.find("src=\"../images/fixture&quot;.png\""), std::string::npos);
    EXPECT_NE(with.find("league_1_home.html"), std::string::npos);
    EXPECT_STREQ(make_league_title_bar(nullptr, "", "").c_str(), "");
}

TEST_F(ReportPageTest, PageHeaderOfAnUnsetLeagueTakesTheShownOne)
{
    database_persistence_hooks().set_current_league_id(database, 1);
    const std::string header = make_page_header_wide(0).c_str();
    EXPECT_NE(header.find("league_1_home.html\">FXL Home"), std::string::npos);
    const std::string unknown = make_page_header_wide(55).c_str();
    EXPECT_NE(unknown.find("league_55_home.html\">  Home"), std::string::npos);
}

TEST(ReportLetterTabs, TwentySixLettersReplaceWhatTheListHeld)
{
    PTRARRAY list;
    list.add(new KWEL_STRING("old"));
    delete_strings(&list);
    EXPECT_EQ(list.count, 0);
    add_letter_tabs(&list);
    // A list that owns its strings through its callback is emptied through it.
    list.delete_callback = [](void* item, int32_t) { delete static_cast<KWEL_STRING*>(item); };
    add_letter_tabs(&list);
    ASSERT_EQ(list.count, 26);
    EXPECT_STREQ(list.get_string(0).c_str(), "A");
    EXPECT_STREQ(list.get_string(25).c_str(), "Z");
    delete_strings(&list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.capacity, 0);
}

TEST(ReportLineShading, EveryTableStartsShaded)
{
    bool shade = true;
    std::string classes;
    for (int32_t i = 0; i < 3; ++i)
        classes += std::string("[") + next_line_class(shade) + "]";
    EXPECT_EQ(classes, "[g][][g]");
}
} // namespace report_page_frame_test
