/*
 * Passes history links straight to resolve_report_link and compares the returned target with
 * tables of expected numbers, so neither report makers nor an open game are set up. The first test
 * covers links that become a history page, whose target carries a page type and a
 * HISTORY_REPORT_ARGS. The second covers links to archived text pages, whose numbers come back in
 * the text_ fields instead. In both, the kind is checked before the other fields, because it
 * decides which of them mean anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "html/report_link_resolver.h"

namespace report_link_resolver_history_test
{
// What a history link reads as: a page type with its numbers, or an archive kind with
// id, month and year.
struct CASE
{
    const char* link;
    REPORT_LINK_KIND kind;
    int32_t type; // or the archive kind
    // A number the link does not carry is expected as -1, except stat and category, which are then
    // 0. For example league_5_leaderboard_season_11_611 gives league 5, group 11 and stat 611, and
    // leaves sub_league, division, team and year at -1.
    int32_t league, sub_league, division, team, year, group, stat, category;
    const char* letter;
};

constexpr REPORT_LINK_KIND H = REPORT_LINK_KIND::history;
constexpr REPORT_LINK_KIND T = REPORT_LINK_KIND::text_page;
constexpr REPORT_LINK_KIND NONE = REPORT_LINK_KIND::none;

// What a number means depends on the pattern as well as its place: sl_division_3_1_2_1995 is
// league 3, sub-league 1, division 2 and year 1995, while in sl_stats_3_1_1995 the third number is
// already the year.
TEST(ReportLinkResolverHistory, EveryPatternWithItsNumbers)
{
    const CASE cases[] = {
        {"../history/team_year_4_2010.html", H, 77, -1, -1, -1, 4, 2010, -1, 0, 0, ""},
        {"../history/team_4_index.html", H, 76, -1, -1, -1, 4, -1, -1, 0, 0, ""},
        {"../history/team_4_draft_history.html", H, 78, -1, -1, -1, 4, -1, -1, 0, 0, ""},
        {"../history/team_4_starters_pitchers.html", H, 80, -1, -1, -1, 4, -1, -1, 0, 0, ""},
        {"../history/team_4_pitching_leaders.html", H, 84, -1, -1, -1, 4, -1, -1, 0, 0, ""},
        // A team link without digits still asks the dispatcher, which refuses team -1.
        {"../history/team_x_index.html", H, 76, -1, -1, -1, -1, -1, -1, 0, 0, ""},
        {"../history/sl_stats_3_1_1995.html", H, 64, 3, 1, -1, -1, 1995, -1, 0, 0, ""},
        {"../history/sl_draft_3_1_1995.html", H, 70, 3, 1, -1, -1, 1995, -1, 0, 0, ""},
        {"../history/sl_division_3_1_2_1995.html", H, 71, 3, 1, 2, -1, 1995, -1, 0, 0, ""},
        {"../history/sl_award_winners_3_1.html", H, 72, 3, 1, -1, -1, -1, -1, 0, 0, ""},
        {"../history/sl_custom_award_winners_3_1.html", H, 74, 3, 1, -1, -1, -1, -1, 0, 0, ""},
        {"../history/sl_golden_glove_award_winners_3_0.html", H, 73, 3, 0, -1, -1, -1, -1, 0, 0, ""},
        // The index rewrites itself whatever ids the link carries.
        {"../history/index.html", H, 52, -1, -1, -1, -1, -1, -1, 0, 0, ""},
        {"../history/index.html?7_8", H, 52, -1, -1, -1, -1, -1, -1, 0, 0, ""},
        {"../history/league_5_index.html", H, 53, 5, -1, -1, -1, -1, -1, 0, 0, ""},
        {"../history/league_5_all_players_index.html", H, 60, 5, -1, -1, -1, -1, -1, 0, 0, ""},
        {"../history/league_5_all_teams_index.html", H, 75, 5, -1, -1, -1, -1, -1, 0, 0, ""},
        {"../history/league_5_all_managers_index.html", H, 85, 5, -1, -1, -1, -1, -1, 0, 0, ""},
        {"../history/league_5_all_managers_leaders.html", H, 86, 5, -1, -1, -1, -1, -1, 0, 0, ""},
        // The letter six places before the end.
        {"../history/league_5_players_by_letter_q.html", H, 61, 5, -1, -1, -1, -1, -1, 0, 0, "q"},
        {"../history/league_5_players_batting_reg_by_letter_b.html", H, 62, 5, -1, -1, -1, -1, -1, 0, 0, "b"},
        {"../history/league_5_players_pitching_reg_by_letter_z.html", H, 63, 5, -1, -1, -1, -1, -1, 0, 0, "z"},
        {"../history/league_5_1_4_leaderboards.html", H, 54, 5, 1, -1, -1, -1, 4, 0, 0, ""},
        {"../history/league_5_leaderboard_season_11_611.html", H, 55, 5, -1, -1, -1, -1, 11, 611, 0, ""},
        {"../history/league_5_leaderboard_career_0_101.html", H, 56, 5, -1, -1, -1, -1, 0, 101, 0, ""},
        {"../history/league_5_awards.html", H, 57, 5, -1, -1, -1, -1, -1, 0, 0, ""},
        {"../history/league_5_accomplishments_9.html", H, 58, 5, -1, -1, -1, -1, -1, 0, 9, ""},
        {"../history/league_5_hall_of_fame_inductees.html", H, 59, 5, -1, -1, -1, -1, -1, 0, 0, ""},
        // Ids past int32 name nothing: -1 reaches the dispatcher, which writes nothing.
        {"../history/league_99999999999_index.html", H, 53, -1, -1, -1, -1, -1, -1, 0, 0, ""},
        {"../history/somewhere.html", NONE, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},
    };
    for (const CASE& c : cases)
    {
        const REPORT_LINK_TARGET t = resolve_report_link(c.link);
        // A wrong kind ends the whole test here, so later rows are not tried; the EXPECT lines
        // below let one row report all its wrong fields. The link is streamed each time to tell
        // which row failed.
        ASSERT_EQ(t.kind, c.kind) << c.link;
        // After its kind, a row expected to resolve to none holds only filler, which is not
        // compared with the target.
        if (c.kind != H)
            continue;
        const HISTORY_REPORT_ARGS& a = t.history_args;
        EXPECT_EQ(t.folder, OPEN_GAME_FOLDER_HTML_HISTORY) << c.link;
        EXPECT_EQ(t.history_type, c.type) << c.link;
        EXPECT_EQ(a.league_id, c.league) << c.link;
        EXPECT_EQ(a.sub_league, c.sub_league) << c.link;
        EXPECT_EQ(a.division, c.division) << c.link;
        EXPECT_EQ(a.team_id, c.team) << c.link;
        EXPECT_EQ(a.year, c.year) << c.link;
        EXPECT_EQ(a.group, c.group) << c.link;
        EXPECT_EQ(a.stat_id, c.stat) << c.link;
        EXPECT_EQ(a.accomplishment_type, c.category) << c.link;
        EXPECT_STREQ(a.letter.c_str(), c.letter) << c.link;
    }
}

// The month is optional and a given 0 is kept: team_4_transactions_0_2009 has month 0, while
// team_4_transactions_2009 has month -1.
TEST(ReportLinkResolverHistory, TheArchivesOfTransactionsAndInjuries)
{
    struct ARCHIVE
    {
        const char* link;
        // Kinds 0 and 1 are a league's transactions and injuries, 2 and 3 a team's, so id is a
        // league id in the first two and a team id in the others.
        int32_t kind, id, month, year;
    } cases[] = {
        {"../history/league_5_transactions_3_2010.html", 0, 5, 3, 2010},
        {"../history/league_5_injuries_2010.html", 1, 5, -1, 2010},
        {"../history/team_4_transactions_0_2009.html", 2, 4, 0, 2009},
        // Two numbers: the second is the year, the month -1.
        {"../history/team_4_transactions_2009.html", 2, 4, -1, 2009},
        {"../history/team_4_injuries_2009.html", 3, 4, -1, 2009},
    };
    for (const ARCHIVE& c : cases)
    {
        const REPORT_LINK_TARGET t = resolve_report_link(c.link);
        ASSERT_EQ(t.kind, T) << c.link;
        // Archives share the history folder with the history pages; the target's kind is what
        // tells the two apart.
        EXPECT_EQ(t.folder, OPEN_GAME_FOLDER_HTML_HISTORY) << c.link;
        EXPECT_EQ(t.text_kind, c.kind) << c.link;
        EXPECT_EQ(t.text_id, c.id) << c.link;
        EXPECT_EQ(t.text_month, c.month) << c.link;
        EXPECT_EQ(t.text_year, c.year) << c.link;
    }
}
} // namespace report_link_resolver_history_test
