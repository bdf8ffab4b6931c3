/*
 * Checks which text category the season and career summaries of a player pick, by giving each
 * category under test a short text that names it. The table test rewrites one shared player's role
 * and yearly records for each row, then asks for both summaries. The other tests take away the
 * team or the league, and check the words a season sentence can fill in. An empty string is the
 * expected answer where no summary applies.
 */
#include <string>

#include "model/players/player_ratings.h"
#include "news_fixture.h"
#include "season/news/player_summaries.h"

namespace player_summaries_test
{
using news_fixture::SEASON;

class PlayerSummaryTest : public news_fixture::NewsTest
{
  protected:
    void SetUp() override
    {
        NewsTest::SetUp();
        // Category 92 gets the text "C92", so a returned string shows directly which category was
        // chosen.
        for (int32_t category : {92, 93, 94, 95, 124, 125, 126, 127})
            set_text(category, ("C" + std::to_string(category)).c_str());
    }
};

struct SUMMARY_CASE
{
    const char* what;
    uint8_t position;
    uint8_t role;
    int16_t season_games;  // this season's games (pitchers: games pitched)
    int16_t earlier;       // an earlier season's games (batters) or innings (pitchers)
    int16_t season_innings;
    uint8_t league_state;
    // Passed to the season summary: when true, a batter with 4 games now and 96 earlier gets the
    // career text in place of an empty season text.
    bool fall_back;
    const char* season;    // get_player_season_summary
    const char* career;    // get_player_career_summary
};

TEST_F(PlayerSummaryTest, CategoryByRoleGamesAndSeasonState)
{
    // Rows sit on both sides of a limit: 5 games against 4 for the season text, 4 + 96 = 100
    // career games against 4 + 95 = 99 for batters, 40 + 10 = 50 innings against 40 + 9 = 49 for
    // pitchers.
    const SUMMARY_CASE cases[] = {
        {"batter, 5 games", 7, 0, 5, 0, 0, 1, false, "C92", ""},
        {"batter, 4 games", 7, 0, 4, 0, 0, 1, false, "", ""},
        {"batter, 4 games, fallback, 100 career", 7, 0, 4, 96, 0, 1, true, "C124", "C124"},
        {"batter, 99 career games", 7, 0, 4, 95, 0, 1, true, "", ""},
        {"batter offseason, flag clear", 7, 0, 30, 70, 0, 4, false, "C124", "C124"},
        {"batter offseason, short career", 7, 0, 30, 0, 0, 4, false, "", ""},
        {"starter, 5 games, 3 innings", 1, ROLE_STARTER, 5, 0, 3, 1, false, "C93", ""},
        {"reliever", 1, ROLE_RELIEVER, 5, 0, 3, 1, false, "C94", ""},
        {"closer", 1, ROLE_CLOSER, 5, 0, 3, 1, false, "C95", ""},
        {"pitcher without a role", 1, 0, 5, 0, 3, 1, false, "C94", ""},
        {"closer, 50 innings", 1, ROLE_CLOSER, 2, 40, 10, 1, true, "C125", "C125"},
        {"starter, 50 innings", 1, ROLE_STARTER, 2, 49, 1, 1, true, "C126", "C126"},
        {"reliever, 49 innings", 1, ROLE_RELIEVER, 2, 40, 9, 1, true, "", ""},
        {"reliever, 50 innings", 1, ROLE_RELIEVER, 2, 40, 10, 4, false, "C127", "C127"},
    };
    for (const SUMMARY_CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The rows share one player, so records left by the row before would add to the career
        // totals.
        clear_yearly_records(player);
        // Yearly records are kept in year order.
        player->position = c.position;
        player->role = c.role;
        atlantic->league_state = c.league_state;
        if (c.position == 1)
        {
            add_pitching_year(player, SEASON - 3, 10, c.earlier);
            add_pitching_year(player, SEASON, c.season_games, c.season_innings);
        }
        else
        {
            add_batting_year(player, SEASON - 3, c.earlier);
            add_batting_year(player, SEASON, c.season_games);
        }
        EXPECT_EQ(std::string(get_player_season_summary(player, atlantic, c.fall_back).c_str()), c.season);
        EXPECT_EQ(std::string(get_player_career_summary(player, nullptr).c_str()), c.career);
    }
}

TEST_F(PlayerSummaryTest, NeedsATeamAndALeague)
{
    // 150 + 20 games clear the career limit of 100, so the empty results below come from the
    // missing team or league and not from a short career.
    add_batting_year(player, SEASON - 1, 150);
    add_batting_year(player, SEASON, 20);
    EXPECT_EQ(std::string(get_player_season_summary(player, nullptr, false).c_str()), "C92");
    player->team_id = 99; // no such team
    EXPECT_EQ(std::string(get_player_season_summary(player, atlantic, true).c_str()), "");
    EXPECT_EQ(std::string(get_player_career_summary(player, atlantic).c_str()), "");
    // The team is valid again, which leaves the unknown league as the one reason for an empty
    // result.
    player->team_id = 1;
    player->league_id = 555; // no such league, none given
    EXPECT_EQ(std::string(get_player_career_summary(player, nullptr).c_str()), "");
    EXPECT_EQ(std::string(get_player_season_summary(player, nullptr, true).c_str()), "");
}

TEST_F(PlayerSummaryTest, SeasonSentenceKnowsTeamAndSubLeague)
{
    fresh_text_engine();
    set_text(92, "[%teamname] [%subleaguename] [%league name] [%batting g]");
    // Last season's 150 games must not reach the sentence: the games token is expected to read 12,
    // not 162.
    add_batting_year(player, SEASON - 1, 150);
    add_batting_year(player, SEASON, 12);
    EXPECT_EQ(std::string(get_player_season_summary(player, atlantic, false).c_str()),
              "Alpha East Atlantic League 12");
    // The unfilled sub-league token leaves one space between the two typed ones, hence three
    // spaces after "Alpha".
    alpha->sub_league_id = 3; // outside the league's list: no sub-league
    EXPECT_EQ(std::string(get_player_season_summary(player, atlantic, false).c_str()),
              "Alpha   Atlantic League 12");
}
} // namespace player_summaries_test
