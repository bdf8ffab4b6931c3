/*
 * Checks the texts a team produces about itself, the translation of the ids it stores, and which
 * players a league accepts. The naming tests cover page names, HTML links and tagged links, where
 * text from the team's name must be escaped before it goes into markup. The history tests fill a
 * team's list of past seasons and ask for former names and old abbreviations. Except for the one
 * that also runs the tag converter, the tests work directly on objects built in memory, without a
 * database.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/game_result.h"
#include "model/world/league.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "util/tagged_text.h"

namespace team_names_test
{
TEST(TeamNamesTest, ReportPageName)
{
    TEAM team("Springfield", "SPR", "Owls");
    team.team_id = 7;
    // The return value is the length of the text, not the text itself: "team_7.html" has 11
    // characters. The name is left in the shared name buffer, which the next call overwrites.
    EXPECT_EQ(team.get_html_file_name(), 11);
    EXPECT_STREQ(get_team_name_buffer(), "team_7.html");
    team.team_id = 123;
    EXPECT_STREQ(team.get_report_file_name().c_str(), "team_123.html");
    EXPECT_STREQ(get_team_name_buffer(), "team_123.html");
}

// The string version, the pointer version and the shared buffer must agree. An empty nickname must
// not leave a trailing blank after the name, even when the nickname is asked for.
TEST(TeamNamesTest, HtmlLinkWithAndWithoutNickname)
{
    struct CASE
    {
        const char* name;
        const char* nickname;
        bool with_nickname;
        const char* expected;
    } cases[] = {
        {"Springfield", "Owls", true, "<a href=\"../teams/team_7.html\">Springfield Owls</a>"},
        {"Springfield", "Owls", false, "<a href=\"../teams/team_7.html\">Springfield</a>"},
        {"Springfield", "", true, "<a href=\"../teams/team_7.html\">Springfield</a>"},
        // Names from other managers' files cannot put markup into a page.
        {"<script>x", "O'Neil & \"Co\"", true,
         "<a href=\"../teams/team_7.html\">&#060;script&#062;x O&#039;Neil &amp; &quot;Co&quot;</a>"},
    };
    for (const CASE& c : cases)
    {
        TEAM team(c.name, "X", c.nickname);
        team.team_id = 7;
        EXPECT_STREQ(team.get_html_link(c.with_nickname).c_str(), c.expected);
        EXPECT_STREQ(team.make_html_link(c.with_nickname), c.expected);
        EXPECT_STREQ(get_team_name_buffer(), c.expected);
    }
}

// Asking for only the nickname falls back to the name when the nickname is empty, so a link never
// has an empty label. Angle brackets in a name are escaped because they delimit the tag itself.
TEST(TeamNamesTest, LinkMarkup)
{
    struct CASE
    {
        const char* name;
        const char* nickname;
        bool with_nickname;
        bool only_nickname;
        const char* expected;
    } cases[] = {
        {"Springfield", "Owls", true, false, "<Springfield Owls:team#7>"},
        {"Springfield", "Owls", false, false, "<Springfield:team#7>"},
        {"Springfield", "Owls", false, true, "<Owls:team#7>"},
        {"Springfield", "", true, true, "<Springfield:team#7>"},
        {"Springfield", "", true, false, "<Springfield:team#7>"},
        {"A>B", "<C", true, false, "<A&#062;B &#060;C:team#7>"},
    };
    for (const CASE& c : cases)
    {
        TEAM team(c.name, "SPR", c.nickname);
        team.team_id = 7;
        EXPECT_STREQ(team.get_link_markup(c.with_nickname, c.only_nickname).c_str(), c.expected);
    }
    TEAM team("Springfield", "SPR", "Owls");
    team.team_id = 7;
    EXPECT_STREQ(team.get_abbr_link_markup().c_str(), "<SPR:team#7>");
}

// The nickname is itself a complete tag for team 1. Its brackets are escaped when the link is
// built, so the converter must see one tag, the outer one for team 9.
TEST(TeamNamesTest, EscapedMarkupBecomesOneLinkWithoutMarkupInside)
{
    TEAM team("Evil<b>", "EVL", "<Spam:team#1>");
    team.team_id = 9;
    KWEL_STRING text = team.get_link_markup(true, false);
    convert_tagged_text_to_html(text);
    const std::string html = text.c_str();
    // Position 0 means that the link opens the text, with nothing from the name in front of it.
    EXPECT_EQ(html.find("<a href=\"../teams/team_9.html\">"), 0u) << html;
    EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
    EXPECT_EQ(html.find("team_1.html"), std::string::npos) << html;
}

class TeamNamesHistoryTest : public ::testing::Test
{
  protected:
    TEAM team{"Current", "CUR", "Cats"};
    void SetUp() override { team.league_id = 100; }
    // The default league matches the one SetUp gives the team, so the entry counts as the team's
    // own. The entry is handed to the team's list and not deleted here.
    TEAM_HISTORY* add(int32_t year, const char* name, const char* nickname, const char* abbr,
                      int32_t league = 100)
    {
        auto* history = new TEAM_HISTORY();
        history->year = year;
        history->name = name;
        history->nickname = nickname;
        history->abbr = abbr;
        history->league_id = league;
        team.team_histories.add(history);
        return history;
    }
};

// Only neighbouring repeats are merged: A, A, B gives two names, but A, B, A gives three, since
// going back to an old name is a change too.
TEST(TeamNamesTest, FormerNamesListEachChangeOnce)
{
    struct CASE
    {
        std::vector<const char*> names;
        const char* expected;
    } cases[] = {
        {{"A", "A", "B"}, "A x, B x"},
        {{"A", "B", "A"}, "A x, B x, A x"},
        {{"Current", "A"}, "A x"}, // the current name is never listed
        {{}, ""},
    };
    for (const CASE& c : cases)
    {
        TEAM team("Current", "CUR", "Cats");
        team.league_id = 100;
        // Years rise by one per entry, so A, A, B become 2000 to 2002 and the entry of the other
        // league 2003.
        int32_t year = 2000;
        auto add = [&](const char* name, const char* nickname, int32_t league)
        {
            auto* history = new TEAM_HISTORY();
            history->year = year++;
            history->name = name;
            history->nickname = nickname;
            history->league_id = league;
            team.team_histories.add(history);
        };
        // "Current" is paired with "Cats" so that name and nickname both match the team's present
        // ones.
        for (const char* name : c.names)
            add(name, std::string(name) == "Current" ? "Cats" : "x", 100);
        add("Other", "League", 101); // another league's seasons are not listed
        // Starting with text in the output shows that it is replaced and not appended to, also
        // when there is no name to list.
        KWEL_STRING output("junk");
        team.get_former_names(output);
        EXPECT_STREQ(output.c_str(), c.expected);
    }
}

// Two entries share 2001. The one with an empty abbreviation is passed over for "OLD", and a year
// without an entry falls back to the current abbreviation.
TEST_F(TeamNamesHistoryTest, AbbreviationInYear)
{
    add(2001, "A", "x", "");
    add(2001, "A", "x", "OLD");
    EXPECT_STREQ(team.get_abbr_in_year(2001).c_str(), "OLD");
    EXPECT_STREQ(team.get_abbr_in_year(2002).c_str(), "CUR");
    team.abbr = "";
    // With no abbreviation at all the answer is a single blank, not an empty string.
    EXPECT_STREQ(team.get_abbr_in_year(2002).c_str(), " ");
}

TEST(TeamNamesTest, ReassignIdsTranslatesEveryStoredId)
{
    // Each pair holds the new id first and the old one second, so a stored player 1 becomes 501.
    const TEAM_ID_PAIR players[] = {{501, 1}, {502, 2}, {503, 3}};
    const TEAM_ID_PAIR teams[] = {{70, 7}, {80, 8}};
    const TEAM_ID_PAIR coaches[] = {{900, 9}};
    const TEAM_ID_PAIR leagues[] = {{200, 100}};
    TEAM_ID_MAP map;
    // The length is written by hand beside each array and has to follow it when pairs are added.
    map.players = {players, 3};
    map.teams = {teams, 2};
    map.coaches = {coaches, 1};
    map.leagues = {leagues, 1};
    // No park and nation lists: those ids stay.

    TEAM team("T", "T", "T");
    team.team_id = 7;
    team.park_id = 4;
    team.nation_id = 5;
    team.league_id = 100;
    team.parent_team_id = 8;
    team.affiliates[3] = 7;
    team.human_team = 1;
    // The value 2 also has a player pair, but this field is cleared together with human_team and
    // not translated to 502.
    team.human_id = 2;
    team.roster[0] = 1;
    team.roster[1] = 44; // no pair: kept
    // Ids sit at scattered, often high positions, so a translation that stops short of the end of
    // a list would leave an old id behind.
    team.active_roster[199] = 2;
    team.forty_man_roster[5] = 3;
    team.disabled_list[190] = 1;
    team.depth_charts[3][10].spare.player_id = 2;
    team.depth_charts[0][2].starter = 3;
    team.lineups[1][8].player_id = 1;
    team.seven_day_lineups[6][0].player_id = 2;
    team.seven_day_starters[3] = 3;
    team.pitching_staff.spot_starters[1] = 1;
    team.pitching_staff.closers[0] = 2;
    team.bench_coach = 9;
    team.scouts4 = 9;
    auto* result = new GAME_RESULT();
    result->opponent_id = 8;
    team.game_results.add(result);
    auto* history = new TEAM_HISTORY();
    history->team_id = 7;
    history->league_id = 100;
    history->best_pitcher_id = 2;
    history->manager_id = 9;
    // The value table entry goes through the team list, 8 to 80, while the added value below goes
    // through the player list, 3 to 503.
    history->value_table[4].id = 8;
    history->add_value(3);
    history->add_value(0);
    team.team_histories.add(history);
    auto* scored = new TEAM_HISTORY();
    scored->manager_id = 9;
    // Coach 9 does have a pair, so without this flag the field would turn into 900 as it does in
    // the other entry.
    scored->score_flag = 1; // its manager id is not a coach id
    team.team_histories.add(scored);

    team.reassign_ids(map);

    EXPECT_EQ(team.park_id, 4);
    EXPECT_EQ(team.nation_id, 5);
    EXPECT_EQ(team.league_id, 200);
    EXPECT_EQ(team.parent_team_id, 80);
    EXPECT_EQ(team.affiliates[3], 70);
    EXPECT_EQ(team.human_team, 0);
    EXPECT_EQ(team.human_id, 0);
    EXPECT_EQ(team.roster[0], 501);
    EXPECT_EQ(team.roster[1], 44);
    // An empty slot stays 0 and must not pick up an id.
    EXPECT_EQ(team.roster[2], 0);
    EXPECT_EQ(team.active_roster[199], 502);
    EXPECT_EQ(team.forty_man_roster[5], 503);
    EXPECT_EQ(team.disabled_list[190], 501);
    EXPECT_EQ(team.depth_charts[3][10].spare.player_id, 502);
    EXPECT_EQ(team.depth_charts[0][2].starter, 503);
    EXPECT_EQ(team.lineups[1][8].player_id, 501);
    EXPECT_EQ(team.seven_day_lineups[6][0].player_id, 502);
    EXPECT_EQ(team.seven_day_starters[3], 503);
    EXPECT_EQ(team.pitching_staff.spot_starters[1], 501);
    EXPECT_EQ(team.pitching_staff.closers[0], 502);
    EXPECT_EQ(team.bench_coach, 900);
    EXPECT_EQ(team.scouts4, 900);
    EXPECT_EQ(result->opponent_id, 80);
    EXPECT_EQ(history->team_id, 70);
    EXPECT_EQ(history->league_id, 200);
    EXPECT_EQ(history->best_pitcher_id, 502);
    EXPECT_EQ(history->manager_id, 900);
    EXPECT_EQ(history->value_table[4].id, 80);
    EXPECT_EQ(history->get_value(0), 503);
    EXPECT_EQ(history->get_value(1), 0);
    EXPECT_EQ(scored->manager_id, 9);
}
// Fictional players are refused only when the league is historical and the rule is on; either
// setting alone lets them in.
TEST(TeamNamesTest, HistoricalLeagueBlockingFictionalPlayersTakesOnlyHistoricalOnes)
{
    LEAGUE league;
    PLAYER fictional;
    PLAYER real;
    // A filled historical id is all that tells this player from the fictional one.
    real.historical_id.assign("ruthba01");
    struct
    {
        bool historical;
        bool block;
        bool fictional_ok;
    } cases[] = {{false, false, true}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (const auto& c : cases)
    {
        league.historical_league = c.historical;
        league.rules_block_fictional_players = c.block;
        EXPECT_EQ(fictional.is_eligible_in_league(&league), c.fictional_ok) << c.historical << c.block;
        EXPECT_TRUE(real.is_eligible_in_league(&league));
    }
    // Without a league there is no rule to apply, so even the fictional player is accepted.
    EXPECT_TRUE(fictional.is_eligible_in_league(nullptr));
}
} // namespace team_names_test
