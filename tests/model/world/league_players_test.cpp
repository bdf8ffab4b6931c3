#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/database/league_value.h"
#include "model/players/player.h"
#include "model/players/popularity_pass_scope.h"
#include "model/players/season_player_index.h"
#include "model/database/player_award.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace league_players_test
{
constexpr int32_t LEAGUE_ID = 100;
constexpr int32_t OTHER_LEAGUE_ID = 200;
constexpr int32_t YEAR = 2012;

BASIC_BATTING_STATS* add_batting(PLAYER* player, int32_t league_id, int32_t team_id, int16_t year, uint8_t level,
                                 int16_t g)
{
    auto* record = new BASIC_BATTING_STATS();
    record->league_id = league_id;
    record->team_id = team_id;
    record->year = year;
    record->level_id = level;
    record->split_id = 1;
    record->g = g;
    player->yearly_batting_records.add(record);
    return record;
}

// The open game with a major league 100 (the primary league, season 2012) and a minor
// league 200, and team 1 in league 100.
class LeaguePlayersTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    LEAGUE* league = nullptr;
    LEAGUE* minor = nullptr;
    TEAM* team = nullptr;

    void SetUp() override
    {
        db = new DATABASE("players.lg");
        db->world = new WORLD();
        league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->season_year = YEAR;
        league->league_level = 1;
        league->rules_schedule_games_per_team = 162;
        db->world->leagues.add(league);
        minor = new LEAGUE();
        minor->league_id = OTHER_LEAGUE_ID;
        minor->season_year = YEAR;
        minor->league_level = 2;
        db->world->leagues.add(minor);
        team = new TEAM("Home");
        team->league_id = LEAGUE_ID;
        db->add_team(team, false);
    }
    void TearDown() override
    {
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    PLAYER* add_player(const char* last_name, int32_t league_id)
    {
        auto* player = new PLAYER();
        player->set_last_name(last_name, db);
        player->league_id = league_id;
        db->add_player(player);
        return player;
    }
};

std::vector<std::string> last_names(const PTRARRAY& list)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.count; ++i)
        names.push_back(static_cast<PLAYER*>(list.items[i])->get_last_name());
    return names;
}

TEST_F(LeaguePlayersTest, SearchPlayersByInitial)
{
    // Current players of league 100.
    add_player("Adams", LEAGUE_ID);
    add_player("\xC9mile", LEAGUE_ID); // accented capital E
    add_player("eaton", LEAGUE_ID);
    add_player("Baker", LEAGUE_ID);
    // Played in league 100 before, now in league 200.
    PLAYER* moved = add_player("Evans", OTHER_LEAGUE_ID);
    add_batting(moved, LEAGUE_ID, 1, 2010, 1, 20);
    // A pitcher who played in league 100, now retired.
    PLAYER* retired = add_player("Ellis", 0);
    retired->retired = 1;
    auto* pitching = new BASIC_PITCHING_STATS();
    pitching->league_id = LEAGUE_ID;
    retired->yearly_pitching_records.add(pitching);
    // Never in league 100.
    PLAYER* stranger = add_player("Ewing", OTHER_LEAGUE_ID);
    add_batting(stranger, OTHER_LEAGUE_ID, 0, 2011, 2, 30);
    // Deleted: in no list.
    add_player("Edwards", LEAGUE_ID)->set_deleted(true);
    // Current players of league 100 without records there yet.

    struct
    {
        const char* text;
        bool current_only;
        std::vector<std::string> expected;
    } cases[] = {
        {"e", true, {"\xC9mile", "eaton"}},
        {"E", true, {"\xC9mile", "eaton"}},
        {"\xE9", true, {"\xC9mile", "eaton"}}, // an accented page letter counts as its plain letter
        {"eXTRA", true, {"\xC9mile", "eaton"}}, // only the first letter counts
        {"e", false, {"Evans", "Ellis"}},
        {"b", true, {"Baker"}},
        {"z", true, {}},
        {"", true, {"Adams", "\xC9mile", "eaton", "Baker"}},
        {"", false, {"Evans", "Ellis"}},
    };
    PTRARRAY list(10);
    list.add(team); // stale content is dropped
    for (const auto& c : cases)
    {
        std::string text = c.text;
        league->search_players(&list, c.current_only, text.data());
        EXPECT_EQ(last_names(list), c.expected) << "'" << c.text << "' current " << c.current_only;
    }
    std::string upper = "ABC";
    league->search_players(&list, true, upper.data());
    EXPECT_EQ(upper, "abc"); // lower-cased in place
    league->search_players(&list, true, nullptr);
    EXPECT_EQ(list.count, 4);
}

TEST_F(LeaguePlayersTest, HasPlayedInLeagueLooksAtBattingAndPitchingRecords)
{
    PLAYER* hitter = add_player("Hitter", LEAGUE_ID);
    add_batting(hitter, OTHER_LEAGUE_ID, 0, 2011, 2, 10);
    EXPECT_FALSE(hitter->has_played_in_league(LEAGUE_ID)); // his league_id alone does not count
    EXPECT_TRUE(hitter->has_played_in_league(OTHER_LEAGUE_ID));
    PLAYER* pitcher = add_player("Pitcher", 0);
    auto* record = new BASIC_PITCHING_STATS();
    record->league_id = LEAGUE_ID;
    pitcher->yearly_pitching_records.add(record);
    EXPECT_TRUE(pitcher->has_played_in_league(LEAGUE_ID));
    EXPECT_FALSE(pitcher->has_played_in_league(OTHER_LEAGUE_ID));
}

TEST_F(LeaguePlayersTest, WeeklyPopularityPassSkipsRetiredAndDeletedPlayers)
{
    PLAYER* active = add_player("Active", LEAGUE_ID);
    PLAYER* retired = add_player("Retired", 0);
    retired->retired = 1;
    PLAYER* deleted = add_player("Deleted", LEAGUE_ID);
    deleted->set_deleted(true);
    PLAYER* locked = add_player("Locked", LEAGUE_ID);
    locked->popularity_locked = 1;
    locked->local_pop = 3;
    locked->national_pop = 2;
    PLAYER* elsewhere = add_player("Elsewhere", OTHER_LEAGUE_ID);
    // A suspension makes every recomputed player "Disliked" at once.
    for (PLAYER* player : {active, retired, deleted, locked, elsewhere})
        player->games_suspended = 3;
    league->update_all_player_popularity();
    EXPECT_EQ(active->national_pop, 7);
    EXPECT_EQ(active->local_pop, 7);
    EXPECT_EQ(elsewhere->national_pop, 7);
    EXPECT_EQ(retired->national_pop, 0);
    EXPECT_EQ(deleted->national_pop, 0);
    EXPECT_EQ(locked->national_pop, 2);
    EXPECT_EQ(locked->local_pop, 3);
}

TEST(ValueGradeTest, LevelBands)
{
    struct
    {
        int32_t value, level, whole, fraction;
    } cases[] = {
        {0, 1200, 0, 0},    {600, 1200, 0, 14}, {900, 1200, 1, 10}, {1200, 1200, 4, 7},
        {1500, 1200, 6, 8}, {1700, 1200, 7, 0}, {2000, 1200, 7, 2},  {1200, 0, 4, 7},
        {-50, 1200, 0, 0},  {840, 1200, 0, 20}, {500, 500, 4, 7},
    };
    for (const auto& c : cases)
    {
        const PLAYER_GRADE grade = value_to_level_grade(c.value, c.level);
        EXPECT_EQ(grade.whole, c.whole) << c.value << " at " << c.level;
        EXPECT_EQ(grade.fraction, c.fraction) << c.value << " at " << c.level;
    }
}

TEST_F(LeaguePlayersTest, LeagueGradeUsesTheSampledValuesOfTheCode)
{
    // No such league.
    PLAYER_GRADE grade = value_to_league_grade(1000, 5, 999);
    EXPECT_EQ(grade.whole, 4);
    EXPECT_EQ(grade.fraction, 10);

    league->position_value_avg[5] = 1200;
    auto add_sample = [&](uint8_t code, int32_t value) {
        auto* sample = new LEAGUE_VALUE();
        sample->code = code;
        sample->value = value;
        league->league_values.add(sample);
    };
    for (int32_t value : {500, 100, 300, 200, 400})
        add_sample(5, value);
    add_sample(6, 50); // another code's sample does not count
    // Five samples: the level bands decide.
    grade = value_to_league_grade(1200, 5, LEAGUE_ID);
    EXPECT_EQ(grade.whole, 4);
    EXPECT_EQ(grade.fraction, 7);

    add_sample(5, 600);
    struct
    {
        int32_t value, whole, fraction;
    } cases[] = {
        {350, 4, 2},  // between the third and fourth sample
        {50, 0, 12},  // below the lowest
        {600, 7, 10}, // the top sample is the 100th percentile
        {660, 7, 33}, // above the top
    };
    for (const auto& c : cases)
    {
        grade = value_to_league_grade(c.value, 5, LEAGUE_ID);
        EXPECT_EQ(grade.whole, c.whole) << c.value;
        EXPECT_EQ(grade.fraction, c.fraction) << c.value;
    }
}

TEST_F(LeaguePlayersTest, SeasonPerformanceAgainstTheLeagueAverage)
{
    for (BATTING_STATS& totals : league->position_batting_totals)
        totals.ops = 0.55;
    PLAYER* hitter = add_player("Hitter", LEAGUE_ID);
    hitter->position = 6;
    // Other years and other splits do not count (the records are in year order).
    add_batting(hitter, LEAGUE_ID, 1, YEAR - 1, 1, 150)->pa = 600;
    BASIC_BATTING_STATS* season = add_batting(hitter, LEAGUE_ID, 1, YEAR, 1, 120);
    season->pa = 502;
    season->ab = 402;
    season->h = 100;
    season->bb = 100;
    BASIC_BATTING_STATS* playoffs = add_batting(hitter, LEAGUE_ID, 1, YEAR, 1, 10);
    playoffs->split_id = 21;
    playoffs->pa = 40;
    // (.3984 + .2488 - .55) x 75 over a full season.
    EXPECT_NEAR(hitter->calculate_season_performance(YEAR, 0), 7.288, 0.01);
    EXPECT_NEAR(hitter->calculate_season_performance(YEAR, 1), 7.288, 0.01);
    EXPECT_EQ(hitter->calculate_season_performance(YEAR, 2), 0.0);

    // A league average of 0 is read as .740.
    for (BATTING_STATS& totals : league->position_batting_totals)
        totals.ops = 0.0;
    EXPECT_NEAR(hitter->calculate_season_performance(YEAR, 0), (0.39841 + 0.24876 - 0.74) * 75, 0.01);

    // Half a season of hitting far above the average counts half of the cap of 25.
    season->pa = 251;
    season->ab = 151;
    season->h = 151;
    EXPECT_NEAR(hitter->calculate_season_performance(YEAR, 0), 12.5, 0.01);

    hitter->position = 1;
    EXPECT_EQ(hitter->calculate_season_performance(YEAR, 0), 0.0);
}

// A shortstop graded 1200 at a level of 1200, (4, 7): national p = 3.35 - 1.5 = 1.85
// before his personality, career and awards.
class PopularityTest : public LeaguePlayersTest
{
  public: // the case table's functions change the fixture
    PLAYER* player = nullptr;
    BASIC_BATTING_STATS* season = nullptr;

    void SetUp() override
    {
        LeaguePlayersTest::SetUp();
        league->position_value_avg[6] = 1200;
        make_star();
    }
    // A fresh player for each case.
    void make_star()
    {
        player = add_player("Star", LEAGUE_ID);
        player->position = 6;
        player->values.overall_value = 1200;
        player->hidden_value_1 = 4;
        player->hidden_value_2 = 4;
        player->personality_work_ethic = 100;
        player->personality_intelligence = 100;
        player->personality_leader = 100;
        player->personality_greed = 100;
        player->personality_loyalty = 100;
        season = add_batting(player, LEAGUE_ID, 0, YEAR, 1, 100); // no plate appearances
    }
    void add_award(uint8_t kind, int32_t league_id)
    {
        auto* award = new PLAYER_AWARD();
        award->award_id = kind;
        award->league_id = league_id;
        award->team_id = player->team_id;
        player->awards.add(award);
    }
};

TEST_F(PopularityTest, NationalPopularity)
{
    struct
    {
        const char* what;
        void (*change)(PLAYER*, PopularityTest*);
        int32_t expected;
    } cases[] = {
        {"plain", [](PLAYER*, PopularityTest*) {}, 2},
        {"odd second hidden value", [](PLAYER* p, PopularityTest*) { p->hidden_value_2 = 5; }, 1},
        {"hard worker", [](PLAYER* p, PopularityTest*) { p->personality_work_ethic = 200; }, 3},
        {"greedy", [](PLAYER* p, PopularityTest*) { p->personality_greed = 200; }, 1},
        {"3001 major-league hits", [](PLAYER*, PopularityTest* t) { t->season->h = 3001; }, 3},
        {"3001 hits in the minors",
         [](PLAYER* p, PopularityTest* t) {
             t->season->level_id = 2;
             t->season->h = 3001;
             p->mlb_service_days = 10;
         },
         2},
        {"two season awards",
         [](PLAYER*, PopularityTest* t) {
             t->add_award(4, LEAGUE_ID);
             t->add_award(5, LEAGUE_ID);
         },
         3},
        {"awards of a minor league",
         [](PLAYER*, PopularityTest* t) {
             t->add_award(4, OTHER_LEAGUE_ID);
             t->add_award(5, OTHER_LEAGUE_ID);
         },
         2},
        {"graded far above the level", [](PLAYER* p, PopularityTest*) { p->values.overall_value = 2500; }, 5},
        {"suspended", [](PLAYER* p, PopularityTest*) { p->games_suspended = 1; }, 7},
    };
    for (const auto& c : cases)
    {
        make_star();
        c.change(player, this);
        player->update_national_popularity();
        EXPECT_EQ(player->national_pop, c.expected) << c.what;
    }
}

TEST_F(PopularityTest, ProspectsAreKnownByTheirDraft)
{
    struct
    {
        uint8_t round, pick;
        int32_t expected;
    } cases[] = {{1, 1, 4}, {1, 2, 3}, {1, 10, 3}, {1, 11, 2}, {1, 20, 2}, {1, 21, 1}, {2, 1, 0}, {0, 0, 0}};
    season->league_id = OTHER_LEAGUE_ID;
    season->level_id = 2; // minor-league games only
    for (const auto& c : cases)
    {
        player->draft_round = c.round;
        player->draft_pick = c.pick;
        player->update_popularity();
        EXPECT_EQ(player->national_pop, c.expected) << int(c.round) << "/" << int(c.pick);
        EXPECT_EQ(player->local_pop, c.expected) << "without a team local follows national";
    }
    // Major-league service time ends the draft rating.
    player->mlb_service_days = 30;
    player->update_popularity();
    EXPECT_EQ(player->national_pop, 2);
}

TEST_F(PopularityTest, NoPrimaryLeagueLeavesNationalPopularityAlone)
{
    league->deleted = true;
    minor->deleted = true;
    player->national_pop = 5;
    player->update_popularity();
    EXPECT_EQ(player->national_pop, 5);
    EXPECT_EQ(player->local_pop, 5);
}

TEST_F(PopularityTest, LocalPopularity)
{
    // With his club: national 2, then 2 - 0.5 (leader) - 0.5 (even second value)
    // + 0.1 (one season with the club) = 1.1.
    player->team_id = team->team_id;
    season->team_id = team->team_id;
    struct
    {
        const char* what;
        int32_t hidden_value_1;
        int32_t expected;
    } cases[] = {
        {"below national is raised to it", 4, 2},
        {"unless the first value says otherwise", 51, 1},
        {"a local favourite", 41, 5},
    };
    for (const auto& c : cases)
    {
        player->hidden_value_1 = c.hidden_value_1;
        player->update_popularity();
        EXPECT_EQ(player->national_pop, 2) << c.what;
        EXPECT_EQ(player->local_pop, c.expected) << c.what;
    }
    player->popularity_locked = 1;
    player->hidden_value_1 = 4;
    player->update_popularity();
    EXPECT_EQ(player->local_pop, 5) << "locked";
}
// The seasons with his club are counted from what was kept of his earlier seasons: a
// move to another club, or an earlier line that changed, is counted again. National 2;
// local 1 - 0.5 - 0.5 + 0.1 a season with the club, left below national (first value 51).
TEST_F(PopularityTest, KeptSeasonsWithTheClubFollowAMoveAndAChangedLine)
{
    TEAM* other = new TEAM("Away");
    other->league_id = LEAGUE_ID;
    db->add_team(other, false);
    struct
    {
        const char* what;
        void (*change)(PLAYER*, PopularityTest*, TEAM*);
        int32_t expected;
    } cases[] = {
        {"unchanged", [](PLAYER*, PopularityTest*, TEAM*) {}, 3},
        {"moved to another club",
         [](PLAYER* p, PopularityTest* t, TEAM* to)
         {
             p->team_id = to->team_id;
             t->season->team_id = to->team_id;
         },
         1},
        {"earlier seasons given to another club, the clock told",
         [](PLAYER* p, PopularityTest*, TEAM* to)
         {
             for (int32_t i = 0; i < 5; ++i)
                 static_cast<BASIC_BATTING_STATS*>(p->yearly_batting_records.items[i])->team_id = to->team_id;
             season_line_clock().note_change(p->id);
         },
         2},
    };
    for (const auto& c : cases)
    {
        make_star();
        player->hidden_value_1 = 51;
        player->team_id = team->team_id;
        season->team_id = team->team_id;
        player->yearly_batting_records.clear();
        for (int16_t year = YEAR - 15; year < YEAR; ++year)
            add_batting(player, LEAGUE_ID, team->team_id, year, 1, 100);
        player->yearly_batting_records.add(season);
        season_line_clock().note_change(player->id);
        player->update_popularity();
        ASSERT_EQ(player->local_pop, 3) << c.what;
        c.change(player, this, other);
        player->update_popularity();
        EXPECT_EQ(player->national_pop, 2) << c.what;
        EXPECT_EQ(player->local_pop, c.expected) << c.what;
    }
}
// A veteran's season is walked from his newest line back only down to where his kept
// earlier seasons begin: the season's own line still counts, on the first update and on
// those from the kept counts. As above, local 3 without it; far above the league's
// average over a full season it adds 25 / (600 / 502) / 10.
TEST_F(PopularityTest, AVeteransSeasonCountsBesideHisKeptEarlierSeasons)
{
    for (BATTING_STATS& totals : league->position_batting_totals)
        totals.ops = 0.55;
    player->hidden_value_1 = 51;
    player->team_id = team->team_id;
    player->yearly_batting_records.clear();
    for (int16_t year = YEAR - 15; year < YEAR; ++year)
        add_batting(player, LEAGUE_ID, team->team_id, year, 1, 100)->pa = 600;
    season->team_id = team->team_id;
    season->pa = 600;
    season->ab = 400;
    season->h = 300;
    player->yearly_batting_records.add(season);
    season_line_clock().note_change(player->id);
    for (const char* when : {"counted", "from the kept counts"})
    {
        player->update_popularity();
        EXPECT_EQ(player->national_pop, 2) << when;
        EXPECT_EQ(player->local_pop, 5) << when;
    }
}
// A veteran is graded in the class of this season's lines alone, his earlier seasons'
// (fifteen years at shortstop, or starting) passed over, on the first update and on
// those from the kept counts: a second baseman this season at a level of 2400 is graded
// (0, 14), national 0 where a shortstop's is 2; a closer this season 1.85 - 1 = 0.85,
// national 1 where a starter's is 0.35.
TEST_F(PopularityTest, AVeteranIsGradedByThisSeasonsLines)
{
    league->position_value_avg[4] = 2400;
    league->position_value_avg[11] = league->position_value_avg[13] = 1200;
    for (const bool pitcher : {false, true})
    {
        make_star();
        player->mlb_service_days = 100;
        player->position = pitcher ? 1 : 6;
        for (int16_t year = YEAR - 15; year <= YEAR; ++year)
        {
            const bool now = year == YEAR;
            if (pitcher)
            {
                auto* line = new BASIC_PITCHING_STATS();
                line->league_id = LEAGUE_ID;
                line->year = year;
                line->level_id = 1;
                line->split_id = 1;
                line->g = static_cast<int16_t>(now ? 10 : 30);
                line->gs = static_cast<int16_t>(now ? 0 : 30);
                line->s = static_cast<int16_t>(now ? 5 : 0);
                player->yearly_pitching_records.add(line);
                continue;
            }
            auto* line = new BASIC_FIELDING_STATS();
            line->league_id = LEAGUE_ID;
            line->year = year;
            line->level_id = 1;
            line->position = static_cast<int16_t>(now ? 4 : 6);
            line->g = static_cast<int16_t>(now ? 30 : 100);
            player->yearly_fielding_records.add(line);
        }
        season_line_clock().note_change(player->id);
        for (const char* when : {"counted", "from the kept counts"})
        {
            player->update_national_popularity();
            EXPECT_EQ(player->national_pop, pitcher ? 1 : 0) << (pitcher ? "pitcher, " : "hitter, ") << when;
        }
    }
}
} // namespace league_players_test

namespace league_players_test
{
// The weekly pass grades every man against the primary league, the major league of the
// best average rating: with a second major league of level 2400 chosen, the shortstop's
// (0, 14) gives national 0; while its average is not counted (below 0), league 100 is
// primary and he is 2.
TEST_F(PopularityTest, TheWeeklyPassGradesAgainstThePrimaryLeague)
{
    LEAGUE* top = new LEAGUE();
    top->league_id = 300;
    top->season_year = YEAR;
    top->league_level = 1;
    top->position_value_avg[6] = 2400;
    db->world->leagues.add(top);
    struct
    {
        int32_t top_rating;
        int32_t expected;
    } cases[] = {{50, 0}, {-1, 2}};
    for (const auto& c : cases)
    {
        top->avg_rating_overall = c.top_rating;
        player->national_pop = 6;
        league->update_all_player_popularity();
        EXPECT_EQ(player->national_pop, c.expected) << "top league's rating " << c.top_rating;
        player->update_national_popularity();
        EXPECT_EQ(player->national_pop, c.expected) << "alone, top league's rating " << c.top_rating;
    }
}

// Each award counts once in the nation (season awards of a major league) and once at
// home (season awards with his present club, each worth his loyalty share more), the
// week's and month's awards in neither. With his club and a loyalty of 200, national p
// 1.85 + the nation's bonus; local p national - 0.9 + the home bonus, never below
// national.
TEST_F(PopularityTest, TheWeeklyPassCountsEachSeasonAwardWhereItWasWon)
{
    constexpr int32_t OTHER_CLUB = 99;
    struct AWARD
    {
        uint8_t kind;
        int32_t league_id;
        bool own_club;
    };
    struct
    {
        const char* what;
        std::vector<AWARD> awards;
        int32_t national, local;
    } cases[] = {
        {"week awards", {{0, LEAGUE_ID, true}, {0, LEAGUE_ID, true}, {3, LEAGUE_ID, true}}, 2, 2},
        {"rookie awards of a minor league", {{6, OTHER_LEAGUE_ID, true}, {6, OTHER_LEAGUE_ID, true}}, 2, 3},
        {"all-star games with another club",
         {{9, LEAGUE_ID, false}, {9, LEAGUE_ID, false}, {9, LEAGUE_ID, false}},
         3,
         3},
        {"a minor-league pitcher award and a defence award", {{4, OTHER_LEAGUE_ID, true}, {7, LEAGUE_ID, true}}, 2, 3},
    };
    for (const auto& c : cases)
    {
        make_star();
        player->personality_loyalty = 200;
        player->team_id = team->team_id;
        season->team_id = team->team_id;
        for (const AWARD& a : c.awards)
        {
            add_award(a.kind, a.league_id);
            static_cast<PLAYER_AWARD*>(player->awards.items[player->awards.count - 1])->team_id =
                a.own_club ? team->team_id : OTHER_CLUB;
        }
        league->update_all_player_popularity();
        EXPECT_EQ(player->national_pop, c.national) << c.what;
        EXPECT_EQ(player->local_pop, c.local) << c.what;
    }
}
} // namespace league_players_test

namespace league_players_test
{
// The weekly pass keeps each man's award bonuses for the next pass: whatever they count
// changing between two passes, the second grades him as an update of his own does. With
// his club and a loyalty of 200, before the change national 1.85 + the nation's bonus,
// local national - 0.9 + the home bonus: each change moves one of them across a whole.
TEST_F(PopularityTest, TheWeeklyPassKeepsAwardBonusesUntilWhatTheyCountChanges)
{
    constexpr int32_t OTHER_CLUB = 99;
    TEAM* other = new TEAM("Away");
    other->league_id = LEAGUE_ID;
    db->add_team(other, false);
    struct AWARD
    {
        uint8_t kind;
        int32_t league_id;
    };
    struct
    {
        const char* what;
        std::vector<AWARD> awards;
        void (*change)(PopularityTest*, LEAGUE* minor, TEAM* other);
        int32_t national_before, local_before;
    } cases[] = {
        {"a season award won", {{6, LEAGUE_ID}, {9, LEAGUE_ID}},
         [](PopularityTest* t, LEAGUE*, TEAM*) { t->add_award(4, LEAGUE_ID); }, 2, 3},
        {"the awards' league made a major league", {{4, OTHER_LEAGUE_ID}, {6, OTHER_LEAGUE_ID}},
         [](PopularityTest*, LEAGUE* minor, TEAM*) { minor->league_level = 7; }, 2, 3},
        {"a move to another club", {{6, LEAGUE_ID}, {9, LEAGUE_ID}},
         [](PopularityTest* t, LEAGUE*, TEAM* other) { t->player->team_id = other->team_id; }, 2, 3},
        {"his loyalty halved", {{6, LEAGUE_ID}, {9, LEAGUE_ID}},
         [](PopularityTest* t, LEAGUE*, TEAM*) { t->player->personality_loyalty = 100; }, 2, 3},
        {"an award's club renumbered", {{6, LEAGUE_ID}, {9, LEAGUE_ID}},
         [](PopularityTest* t, LEAGUE*, TEAM*) {
             static_cast<PLAYER_AWARD*>(t->player->awards.items[1])->team_id = OTHER_CLUB;
             season_line_clock().note_records_arrived(0);
         },
         2, 3},
    };
    for (const auto& c : cases)
    {
        minor->league_level = 2;
        make_star();
        player->personality_loyalty = 200;
        player->team_id = team->team_id;
        season->team_id = team->team_id;
        for (const AWARD& a : c.awards)
            add_award(a.kind, a.league_id);
        league->update_all_player_popularity();
        const POPULARITY_AWARD_COUNTS first = get_popularity_award_counts();
        league->update_all_player_popularity();
        const POPULARITY_AWARD_COUNTS unchanged = get_popularity_award_counts();
        EXPECT_EQ(unchanged.walked, first.walked) << c.what;
        EXPECT_GT(unchanged.reused, first.reused) << c.what;
        EXPECT_EQ(player->national_pop, c.national_before) << c.what;
        EXPECT_EQ(player->local_pop, c.local_before) << c.what;

        c.change(this, minor, other);
        player->update_popularity();
        const int32_t national = player->national_pop;
        const int32_t local = player->local_pop;
        EXPECT_TRUE(national != c.national_before || local != c.local_before) << c.what;
        player->national_pop = 0;
        player->local_pop = 0;
        league->update_all_player_popularity();
        EXPECT_EQ(player->national_pop, national) << c.what;
        EXPECT_EQ(player->local_pop, local) << c.what;
        EXPECT_GT(get_popularity_award_counts().walked, unchanged.walked) << c.what;
    }
}
} // namespace league_players_test

namespace league_players_test
{
// The weekly pass keeps each man's career counts for the next pass: his lines or his club
// changing between two passes, the second grades him as an update of his
// own does. Ten seasons of 299 hits with his club and 0 so far this season: 2990 hits
// (+0.3, national 2); 20 more pass 3000 (+1.0, national 3).
TEST_F(PopularityTest, TheWeeklyPassKeepsCareerCountsUntilHisLinesChange)
{
    TEAM* other = new TEAM("Away");
    other->league_id = LEAGUE_ID;
    db->add_team(other, false);
    struct
    {
        const char* what;
        void (*change)(PopularityTest*, TEAM* other);
    } cases[] = {
        {"hits added to this season's line, the clock told",
         [](PopularityTest* t, TEAM*)
         {
             t->season->h = 20;
             season_line_clock().note_counts_added(t->player->id);
         }},
        {"a line of this season appended, the clock told",
         [](PopularityTest* t, TEAM*)
         {
             add_batting(t->player, LEAGUE_ID, t->player->team_id, YEAR, 1, 10)->h = 20;
             season_line_clock().note_present_season_change(t->player->id);
         }},
        {"a move to another club", [](PopularityTest* t, TEAM* to) { t->player->team_id = to->team_id; }},
        {"an earlier season's hits renumbered",
         [](PopularityTest* t, TEAM*)
         {
             static_cast<BASIC_BATTING_STATS*>(t->player->yearly_batting_records.items[0])->h = 319;
             season_line_clock().note_records_arrived(0);
         }},
    };
    for (const auto& c : cases)
    {
        make_star();
        player->hidden_value_1 = 51; // known at home as his own seasons make him
        player->mlb_service_days = 100;
        player->team_id = team->team_id;
        season->team_id = team->team_id;
        player->yearly_batting_records.clear();
        for (int16_t year = YEAR - 10; year < YEAR; ++year)
            add_batting(player, LEAGUE_ID, team->team_id, year, 1, 100)->h = 299;
        player->yearly_batting_records.add(season);
        season_line_clock().note_change(player->id);
        league->update_all_player_popularity();
        const POPULARITY_CAREER_COUNTS first = get_popularity_career_counts();
        league->update_all_player_popularity();
        const POPULARITY_CAREER_COUNTS unchanged = get_popularity_career_counts();
        EXPECT_EQ(unchanged.counted, first.counted) << c.what;
        EXPECT_GT(unchanged.reused, first.reused) << c.what;
        const int32_t national_before = player->national_pop;
        const int32_t local_before = player->local_pop;
        EXPECT_EQ(national_before, 2) << c.what;

        c.change(this, other);
        player->update_popularity();
        const int32_t national = player->national_pop;
        const int32_t local = player->local_pop;
        EXPECT_TRUE(national != national_before || local != local_before) << c.what;
        player->national_pop = 0;
        player->local_pop = 0;
        league->update_all_player_popularity();
        EXPECT_EQ(player->national_pop, national) << c.what;
        EXPECT_EQ(player->local_pop, local) << c.what;
    }
}
} // namespace league_players_test

namespace league_players_test
{
// Another man's lists let go between two passes (a save hands back every retired man's)
// leave the star's kept career counts and award bonuses standing; his own let go and read
// again are counted anew.
TEST_F(PopularityTest, AnotherMansListsLetGoLeaveTheKeptCareerAndAwardsStanding)
{
    player->mlb_service_days = 100;
    for (int16_t year = YEAR - 10; year < YEAR; ++year)
        add_batting(player, LEAGUE_ID, 0, year, 1, 100)->h = 299;
    add_award(6, LEAGUE_ID);
    add_award(9, LEAGUE_ID);
    PLAYER* other = add_player("Other", LEAGUE_ID);
    add_batting(other, LEAGUE_ID, 0, YEAR - 1, 1, 100);
    season_line_clock().note_change(player->id);
    league->update_all_player_popularity();
    const POPULARITY_CAREER_COUNTS careers = get_popularity_career_counts();
    const POPULARITY_AWARD_COUNTS awards = get_popularity_award_counts();
    const int32_t national = player->national_pop;

    other->free_stats_records();
    league->update_all_player_popularity();
    EXPECT_EQ(get_popularity_career_counts().counted, careers.counted + 1); // the other man alone
    EXPECT_GT(get_popularity_career_counts().reused, careers.reused);
    EXPECT_EQ(get_popularity_award_counts().walked, awards.walked);
    EXPECT_GT(get_popularity_award_counts().reused, awards.reused);
    EXPECT_EQ(player->national_pop, national);
}
} // namespace league_players_test

namespace league_players_test
{
// A pitcher's use of this season is kept with his career counts for his class: ten seasons
// starting, this one closing (10 games, 5 saves, national 1 as above); ten starts of it
// told between two passes class him a starter again (national 0).
TEST_F(PopularityTest, TheWeeklyPassClassesAPitcherByThisSeasonsUseAsItChanges)
{
    league->position_value_avg[11] = league->position_value_avg[13] = 1200;
    player->mlb_service_days = 100;
    player->position = 1;
    BASIC_PITCHING_STATS* now = nullptr;
    for (int16_t year = YEAR - 10; year <= YEAR; ++year)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->league_id = LEAGUE_ID;
        line->year = year;
        line->level_id = 1;
        line->split_id = 1;
        line->g = static_cast<int16_t>(year == YEAR ? 10 : 30);
        line->gs = static_cast<int16_t>(year == YEAR ? 0 : 30);
        line->s = static_cast<int16_t>(year == YEAR ? 5 : 0);
        player->yearly_pitching_records.add(line);
        now = line;
    }
    season_line_clock().note_change(player->id);
    league->update_all_player_popularity();
    league->update_all_player_popularity();
    EXPECT_EQ(player->national_pop, 1);
    now->gs = 10;
    season_line_clock().note_counts_added(player->id);
    league->update_all_player_popularity();
    EXPECT_EQ(player->national_pop, 0);
}
} // namespace league_players_test

namespace league_players_test
{
// A pitcher without a game this season is classed by the season before, summed over all
// its overall lines wherever they lie: among his kept earlier seasons and after this
// season's line. Value 1200 against a starter's level 600 gives national 3, a reliever's
// of 1200 national 0, a closer's of 1100 national 2; the season two years back, a
// closer's, counts for nothing.
TEST_F(PopularityTest, APitcherIdleThisSeasonIsClassedByAllHisLinesOfTheSeasonBefore)
{
    league->position_value_avg[11] = 600;
    league->position_value_avg[12] = 1200;
    league->position_value_avg[13] = 1100;
    struct LINE
    {
        int16_t year, g, gs, s;
    };
    struct
    {
        const char* what;
        std::vector<LINE> lines;
        int32_t expected;
    } cases[] = {
        {"a reliever kept, a starter after this season: a starter",
         {{YEAR - 2, 50, 0, 40}, {YEAR - 1, 10, 0, 0}, {YEAR, 0, 0, 0}, {YEAR - 1, 30, 30, 0}},
         3},
        {"a starter kept, a closer after this season: a starter",
         {{YEAR - 2, 50, 0, 40}, {YEAR - 1, 30, 30, 0}, {YEAR, 0, 0, 0}, {YEAR - 1, 20, 0, 10}},
         3},
        {"a closer kept: a closer", {{YEAR - 2, 50, 30, 0}, {YEAR - 1, 20, 0, 10}, {YEAR, 0, 0, 0}}, 2},
    };
    for (const auto& c : cases)
    {
        make_star();
        player->position = 1;
        for (const LINE& l : c.lines)
        {
            auto* line = new BASIC_PITCHING_STATS();
            line->league_id = LEAGUE_ID;
            line->year = l.year;
            line->level_id = 1;
            line->split_id = 1;
            line->g = l.g;
            line->gs = l.gs;
            line->s = l.s;
            player->yearly_pitching_records.add(line);
        }
        season_line_clock().note_change(player->id);
        for (const char* when : {"counted", "from the kept counts"})
        {
            player->update_national_popularity();
            EXPECT_EQ(player->national_pop, c.expected) << c.what << ", " << when;
        }
        league->update_all_player_popularity();
        EXPECT_EQ(player->national_pop, c.expected) << c.what << ", weekly pass";
    }
}
} // namespace league_players_test

namespace league_players_test
{
// The weekly pass keeps each man's career counts in the order it walks the active list:
// men leaving it, a new man joining at its end and a new man given a deleted man's slot
// (so coming last with a lower id than the men before him) leave every other man's kept
// counts standing, and each new man is counted once and kept from then on, the list laid
// in id order again too. Each man has
// ten seasons of 299 hits with his club: 2990 hits, national 2. The men whose popularity
// is locked are never updated.
TEST_F(PopularityTest, TheWeeklyPassKeepsEachMansCountsAsMenLeaveAndJoinTheList)
{
    const auto add_veteran = [this](const char* name)
    {
        PLAYER* man = add_player(name, LEAGUE_ID);
        man->position = 6;
        man->values.overall_value = 1200;
        man->hidden_value_1 = 51;
        man->hidden_value_2 = 4;
        man->personality_work_ethic = 100;
        man->personality_intelligence = 100;
        man->personality_leader = 100;
        man->personality_greed = 100;
        man->personality_loyalty = 100;
        man->mlb_service_days = 100;
        man->team_id = team->team_id;
        for (int16_t year = YEAR - 10; year < YEAR; ++year)
            add_batting(man, LEAGUE_ID, team->team_id, year, 1, 100)->h = 299;
        add_batting(man, LEAGUE_ID, team->team_id, YEAR, 1, 10);
        season_line_clock().note_change(man->id);
        return man;
    };
    player->popularity_locked = 1; // the fixture's own star takes no part
    PLAYER* idle = add_veteran("Idle"); // nor this one, whose slot goes to a new man
    idle->popularity_locked = 1;
    std::vector<PLAYER*> men;
    for (const char* name : {"First", "Second", "Third", "Fourth"})
        men.push_back(add_veteran(name));
    struct
    {
        const char* what;
        std::function<void()> change;
        int64_t counted; // men counted by the pass after the change
    } cases[] = {
        {"nothing changed", [] {}, 0},
        {"a man retired and a man joined",
         [&]
         {
             men[1]->retired = 1;
             db->remove_active_player(men[1]);
             men.push_back(add_veteran("Fifth"));
         },
         1},
        {"a man deleted and his slot given to a new man",
         [&]
         {
             db->delete_player(idle);
             PLAYER* sixth = add_veteran("Sixth");
             EXPECT_LT(sixth->id, men[0]->id);
             EXPECT_EQ(db->active_players.items[db->active_players.count - 1], sixth);
             men.push_back(sixth);
         },
         1},
        {"nothing changed since", [] {}, 0},
        {"the list laid in id order again",
         [&]
         {
             db->relist_active_players();
             EXPECT_EQ(db->active_players.items[1], men.back());
         },
         0},
    };
    league->update_all_player_popularity();
    for (const auto& c : cases)
    {
        c.change();
        const POPULARITY_CAREER_COUNTS before = get_popularity_career_counts();
        league->update_all_player_popularity();
        const POPULARITY_CAREER_COUNTS after = get_popularity_career_counts();
        EXPECT_EQ(after.counted - before.counted, c.counted) << c.what;
        int64_t active = 0;
        for (const PLAYER* man : men)
            if (man->retired == 0)
            {
                ++active;
                EXPECT_EQ(man->national_pop, 2) << c.what << " " << man->get_last_name();
            }
        EXPECT_EQ(after.reused - before.reused, active - c.counted) << c.what;
    }
}
} // namespace league_players_test
