/*
 * Runs a league's award selections and season leader boards on a small hand-built league and
 * checks who wins, what news goes out and what the club pays. The fixture replaces the global db;
 * tests add players with season lines, or with game lines tied to scheduled games, call the
 * league's selection methods, then count the awards on the players and the posts kept by recording
 * news hooks. Those hooks, the game lookup and the season player index outlive a single database,
 * so SetUp installs or clears them and TearDown undoes that before the database is deleted. Tests
 * with a table of cases repeat this pair for each case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/league_accomplishment.h"
#include "model/database/player_award.h"
#include "model/database/player_league_leader.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_award_candidates.h"
#include "model/world/league_news_hooks.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace league_awards_test
{
constexpr int32_t LEAGUE_ID = 100;
constexpr int16_t YEAR = 2012;

struct NEWS
{
    int32_t kind; // award type, 100 defense, 200 + SEASON_LEADER_NEWS
    int32_t player_id;
    int32_t sub_league;
    std::string text;
};

// Stands in for the real news and keeps each post in the order it came, so a test can check both
// how many went out and which sub-league was served first.
class RECORDED_NEWS final : public LEAGUE_NEWS_HOOKS
{
  public:
    std::vector<NEWS> posted;
    void post_award_message(int32_t type, PLAYER* player, TEAM*, LEAGUE*, int32_t s) override
    {
        posted.push_back({type, player->id, s, ""});
    }
    void post_defense_awards_message(LEAGUE*, int32_t s, const char* text) override
    {
        // A defense post covers several winners in one text, so no player is named and the id
        // stays 0.
        posted.push_back({100, 0, s, text});
    }
    void post_season_leader_message(int32_t what, PLAYER* player, TEAM*, LEAGUE*, int32_t s) override
    {
        posted.push_back({200 + what, player->id, s, ""});
    }
    // Kinds share one number range: award types as they are, 100 for defense, and 200 upwards for
    // season leaders. A test therefore passes 200 plus the leader constant.
    int32_t count(int32_t kind) const
    {
        int32_t n = 0;
        for (const NEWS& news : posted)
            n += news.kind == kind;
        return n;
    }
};

// A top league of 100 games in season 2012 with two sub-leagues; clubs 0 and 2 play in
// the first, 1 and 3 in the second.
class LeagueAwards : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    LEAGUE* league = nullptr;
    TEAM* clubs[4] = {};
    RECORDED_NEWS news;
    // Whatever hooks were installed before the test, handed back by TearDown.
    LEAGUE_NEWS_HOOKS* news_before = nullptr;

    void SetUp() override
    {
        db = new DATABASE("awards.lg");
        db->world = new WORLD();
        db->world->date.set_date(15, 6, YEAR);
        league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->season_year = YEAR;
        league->league_level = 1;
        // The base for the share of starts a fielder needs: with 100 games, one start is one
        // percent.
        league->rules_schedule_games_per_team = 100;
        league->rules_financials = true;
        // Sets the rookie limit. Players from add_player have 5000 days and stay clear of it; the
        // rookie test sets 0.
        league->rules_min_service_days = 100;
        db->world->leagues.add(league);
        const char* names[] = {"Aces", "Bats", "Cubs", "Dogs"};
        for (int32_t s = 0; s < 2; ++s)
        {
            auto* sub = new SUB_LEAGUE();
            sub->divisions.add(new DIVISION());
            league->sub_leagues.add(sub);
        }
        for (int32_t i = 0; i < 4; ++i)
        {
            clubs[i] = new TEAM(names[i]);
            clubs[i]->league_id = LEAGUE_ID;
            clubs[i]->sub_league_id = i % 2;
            db->add_team(clubs[i], false);
            // The division stores ids, so the club must already be in the database. Even indexes
            // go to the first sub-league and odd ones to the second, matching sub_league_id above.
            static_cast<DIVISION*>(static_cast<SUB_LEAGUE*>(league->sub_leagues.items[i % 2])->divisions.items[0])
                ->add_team_id(clubs[i]->team_id);
        }
        // Game lines hold a game id, and this lookup leads from it to the scheduled game with its
        // date. The lambda reads the global db when called, so it follows the database of the
        // current test.
        GAME_RECORDING_LOOKUP lookup;
        lookup.get_scheduled_game = [](int32_t id) -> const SCHEDULED_GAME* { return db->get_scheduled_game(id); };
        lookup.get_league_season_year = [](int32_t) { return static_cast<int32_t>(YEAR); };
        install_game_recording_lookup(lookup);
        // The index is shared between tests. Without a fresh start it could still hold findings
        // about the players of an earlier database.
        season_player_index().start_over();
        // Needed because some tests call SetUp again on the same fixture object, where posts of
        // the previous case would otherwise be counted too.
        news.posted.clear();
        news_before = install_league_news_hooks(&news);
    }
    void TearDown() override
    {
        // Hooks, lookup and index are released while the database still exists, so none of them is
        // left pointing into it.
        install_league_news_hooks(news_before);
        reset_game_recording_lookup();
        season_player_index().start_over();
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    // Makes a player of the given club and hands him to the database, which keeps him; the
    // returned pointer is for the test to adjust. Pitchers get position 1 and the starter's role
    // 11, which tests change to 12 for a reliever.
    PLAYER* add_player(int32_t club, bool pitcher)
    {
        auto* player = new PLAYER();
        player->team_id = clubs[club]->team_id;
        player->league_id = LEAGUE_ID;
        player->position = pitcher ? 1 : 3;
        player->role = pitcher ? 11 : 0;
        player->mlb_service_days = 5000; // a veteran unless a test says otherwise
        db->add_player(player);
        // Brings the active list in line with the database after the addition. One test leaves
        // this step out on purpose to get a different order.
        db->rebuild_active_players();
        return player;
    }
    // Adds a season batting line straight to the player's records. The club is an argument of its
    // own, apart from the player's present club. Nothing tells the season line clock about the new
    // record, so a test that adds one to a known player after an award has run must do that
    // itself.
    BASIC_BATTING_STATS* add_batting(PLAYER* player, int32_t club, int16_t ab, int16_t h, uint8_t hr, int16_t rbi)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = YEAR;
        line->team_id = clubs[club]->team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 100;
        line->pa = static_cast<int16_t>(ab + 10);
        line->ab = ab;
        line->h = h;
        line->hr = hr;
        line->rbi = rbi;
        line->r = 50;
        player->yearly_batting_records.add(line);
        return line;
    }
    // Season pitching line, always with 30 starts and 120 strikeouts, so tests set pitchers apart
    // by innings, earned runs and wins. A player may get one line for each club he pitched for,
    // which is how a trade is set up.
    BASIC_PITCHING_STATS* add_pitching(PLAYER* player, int32_t club, int16_t ip, int16_t er, uint8_t w)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = YEAR;
        line->team_id = clubs[club]->team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 30;
        line->gs = 30;
        line->ip = ip;
        line->er = er;
        line->w = w;
        line->k = 120;
        player->yearly_pitching_records.add(line);
        return line;
    }
    // Puts a finished game on the schedule for the date. The clubs are always 0 and 2, even when
    // the player whose line uses the game belongs elsewhere; the tests need it for its date.
    SCHEDULED_GAME* add_game(CALENDAR_DATE date)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = LEAGUE_ID;
        game->home_team = clubs[0]->team_id;
        game->away_team = clubs[2]->team_id;
        game->day = static_cast<uint8_t>(date.get_day());
        game->month = static_cast<uint8_t>(date.get_month());
        game->year = date.get_year();
        game->played = 1;
        db->world->add_scheduled_game(game);
        return game;
    }
    // A game line of the date for the player.
    void add_game_batting(PLAYER* player, CALENDAR_DATE date, int16_t ab, int16_t h, uint8_t hr, int16_t rbi)
    {
        // The line has no date of its own. It borrows one through game_id, so the game must be
        // scheduled first and its id copied afterwards.
        const SCHEDULED_GAME* game = add_game(date);
        auto* line = new BASIC_BATTING_STATS();
        line->year = YEAR;
        line->game_id = game->game_id;
        line->team_id = player->team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->g = 1;
        line->pa = ab;
        line->ab = ab;
        line->h = h;
        line->hr = hr;
        line->rbi = rbi;
        player->game_batting_lines.add(line);
    }
    // Pitching counterpart of add_game_batting. The line counts as a start whatever the player's
    // role is, so starter and reliever are told apart by role and not by this line.
    void add_game_pitching(PLAYER* player, CALENDAR_DATE date, int16_t ip, int16_t er, uint8_t w)
    {
        const SCHEDULED_GAME* game = add_game(date);
        auto* line = new BASIC_PITCHING_STATS();
        line->year = YEAR;
        line->game_id = game->game_id;
        line->team_id = player->team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->g = 1;
        line->gs = 1;
        line->ip = ip;
        line->er = er;
        line->w = w;
        player->game_pitching_lines.add(line);
    }
    // Counts the awards of one type on the player, so a test can tell a second win from a single
    // one.
    static int32_t awards_of(const PLAYER* player, int32_t type)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < player->awards.count; ++i)
            n += static_cast<const PLAYER_AWARD*>(player->awards.items[i])->award_id == type;
        return n;
    }
};

TEST_F(LeagueAwards, EqualHitterScoresGoToTheLaterPlayerAndEachSubLeagueGetsOne)
{
    PLAYER* first = add_player(0, false);
    PLAYER* second = add_player(2, false);
    PLAYER* other = add_player(1, false);
    // The first two have identical lines in the same sub-league, so the order of the search alone
    // decides: an equal score replaces the earlier one. The third man is weaker but has the second
    // sub-league to himself, and still wins there.
    add_batting(first, 0, 400, 120, 20, 80);
    add_batting(second, 2, 400, 120, 20, 80);
    add_batting(other, 1, 400, 100, 10, 50);
    league->select_hitter_award();
    EXPECT_EQ(awards_of(first, 5), 0);
    EXPECT_EQ(awards_of(second, 5), 1);
    EXPECT_EQ(awards_of(other, 5), 1);
    EXPECT_TRUE(league->awards_given);
    ASSERT_EQ(news.posted.size(), 2u);
    EXPECT_EQ(news.posted[0].player_id, second->id);
    EXPECT_EQ(news.posted[1].sub_league, 1);
}

// A player given a freed slot stands last in the active list but at his slot in the
// database's list: a tie still goes to the later player of the database's list, and the
// retired, however many, never win.
TEST_F(LeagueAwards, TiesFollowTheDatabasesOrderWhenAFreedSlotIsReused)
{
    PLAYER* leaving = add_player(0, false);
    PLAYER* second = add_player(0, false);
    PLAYER* retired = add_player(0, false);
    add_batting(second, 0, 400, 120, 20, 80);
    // By far the best line of the three, so he would win if retired players were let in.
    add_batting(retired, 0, 400, 200, 40, 150);
    retired->retired = 1;
    // Frees the lowest slot, which the next added player takes over.
    db->delete_player(leaving);
    auto* reused = new PLAYER();
    reused->team_id = clubs[0]->team_id;
    reused->league_id = LEAGUE_ID;
    reused->position = 3;
    reused->mlb_service_days = 5000;
    db->add_player(reused); // no rebuild: he is appended to the active list
    // These two checks guard the setup: the new man must have the lower id and yet stand last in
    // the active list, otherwise both orders would give the same winner and the test would show
    // nothing.
    ASSERT_LT(reused->id, second->id);
    ASSERT_EQ(db->active_players.items[db->active_players.count - 1], reused);
    add_batting(reused, 0, 400, 120, 20, 80);
    league->select_hitter_award();
    // Going by the active list, the reused player would come later and take the tie. In the
    // database's order his slot comes first, so the other man wins.
    EXPECT_EQ(awards_of(second, 5), 1);
    EXPECT_EQ(awards_of(reused, 5), 0);
    EXPECT_EQ(awards_of(retired, 5), 0);
}

TEST_F(LeagueAwards, PlayoffClubOutscoresAnEqualHitterOnlyWithItsBonus)
{
    PLAYER* playoff = add_player(0, false);
    PLAYER* later = add_player(2, false);
    add_batting(playoff, 0, 400, 120, 20, 80);
    add_batting(later, 2, 400, 120, 20, 80);
    // The series includes club 0 but not club 2. Without a bonus the tie would go to the later
    // player, so a win for the earlier one can only come from the playoff club's extra score.
    auto* series = new PLAYOFF_FIXTURE();
    series->team_id0 = static_cast<uint32_t>(clubs[0]->team_id);
    series->team_id1 = static_cast<uint32_t>(clubs[1]->team_id);
    league->playoff_fixtures.add(series);
    league->select_hitter_award();
    EXPECT_EQ(awards_of(playoff, 5), 1);
    EXPECT_EQ(awards_of(later, 5), 0);
}

TEST_F(LeagueAwards, AwardBonusReachesExpensesOnlyInATopLeagueWithFinances)
{
    struct CASE
    {
        // A parent id other than 0 makes this a lower league, whose clubs are not charged for the
        // bonus even with finances on.
        int32_t parent;
        bool financials;
        int32_t bonus;
        int32_t expenses;
    } cases[] = {{0, true, 50000, 50000}, {0, true, 0, 0}, {0, false, 50000, 0}, {7, true, 50000, 0}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.parent << " " << c.financials << " " << c.bonus);
        // Each case needs an empty league, as awards and expenses would add up otherwise. The test
        // framework has already run SetUp and will run TearDown at the end, so the loop starts by
        // tearing down and finishes set up.
        TearDown();
        // TearDown removed the test paths, and the member's initialiser runs only at construction,
        // so they must be registered again before SetUp opens a new database.
        paths = database_test_paths::register_database_test_paths();
        SetUp();
        league->parent_league_id = c.parent;
        league->rules_financials = c.financials;
        PLAYER* hitter = add_player(0, false);
        add_batting(hitter, 0, 400, 120, 20, 80);
        hitter->contract.mvp_bonus = c.bonus;
        PLAYER* pitcher = add_player(0, true);
        add_pitching(pitcher, 0, 200, 60, 15);
        pitcher->contract.cyyoung_bonus = c.bonus;
        league->select_hitter_award();
        EXPECT_EQ(clubs[0]->finances.player_expenses, c.expenses);
        league->select_pitcher_award();
        // The pitcher's bonus is added to the hitter's on the same club: 50000 after the first
        // award, 100000 after the second.
        EXPECT_EQ(clubs[0]->finances.player_expenses, 2 * c.expenses);
    }
}

TEST_F(LeagueAwards, PitcherCountsOnlyTheInningsOfHisSubLeague)
{
    // 100 innings with a club of each sub-league; he now pitches for the second.
    PLAYER* traded = add_player(1, true);
    // Together his lines make 200 innings, 40 earned runs and 16 wins. Counting only club 1 leaves
    // 100 innings, 20 runs and 8 wins against the rival's 150, 40 and 10.
    add_pitching(traded, 0, 100, 20, 8);
    add_pitching(traded, 1, 100, 20, 8);
    PLAYER* steady = add_player(3, true);
    add_pitching(steady, 3, 150, 40, 10);
    league->select_pitcher_award();
    // Both seasons together would beat him; the second sub-league's half does not.
    EXPECT_EQ(awards_of(steady, 4), 1);
    EXPECT_EQ(awards_of(traded, 4), 0);
}

// The season awards of a league ask only who played for it this season, found once for
// them all; a record that came other than by game recording (read back, say) starts the
// finding over, and so does a new man.
TEST_F(LeagueAwards, SeasonAwardsFindTheSeasonsPlayersOnceUntilRecordsArriveOtherwise)
{
    PLAYER* hitter = add_player(0, false);
    add_batting(hitter, 0, 400, 100, 10, 50);
    PLAYER* pitcher = add_player(1, true);
    add_pitching(pitcher, 1, 200, 60, 12);
    // Has no record this season yet, so the first search does not pick him up.
    PLAYER* late = add_player(2, false);
    // The counter keeps running across tests, so the checks use the difference from here and not
    // the bare number.
    const int32_t passes = season_player_index().passes;
    league->select_hitter_award();
    league->select_pitcher_award();
    league->select_rookie_award();
    league->select_defense_awards();
    // Four different awards have been selected, yet the players were searched for once; the later
    // three reuse the result.
    EXPECT_EQ(season_player_index().passes, passes + 1);
    EXPECT_EQ(awards_of(hitter, 5), 1);
    EXPECT_EQ(awards_of(pitcher, 4), 1);
    EXPECT_EQ(awards_of(late, 5), 0);

    add_batting(late, 2, 400, 200, 40, 150);
    // Records added directly to the list go unnoticed until the clock is told. With this note the
    // next award searches again and finds his much better season.
    season_line_clock().note_records_arrived(late->id);
    league->select_hitter_award();
    EXPECT_EQ(season_player_index().passes, passes + 2);
    EXPECT_EQ(awards_of(late, 5), 1);

    PLAYER* added = add_player(0, false);
    // No note is given this time: the new player himself is enough to start the search again. His
    // line equals that of the previous winner, whom he beats by coming later in the database.
    add_batting(added, 0, 400, 200, 40, 150);
    league->select_hitter_award();
    EXPECT_EQ(awards_of(added, 5), 1);
    EXPECT_EQ(awards_of(hitter, 5), 1);
}

TEST_F(LeagueAwards, PlayerOfTheWeekNeedsSixAtBatsAndAStarter)
{
    // The league's date is 15 June, so this is 8 June. It is worked out once before the loop and
    // stays right because SetUp sets the same date for each case.
    CALENDAR_DATE last_week = db->world->date;
    last_week.subtract_days(7);
    struct CASE
    {
        // Five at-bats fall one short and six are enough. The two pitching cases have the same
        // winning line and differ only in role, 11 for the starter who wins and 12 for the
        // reliever who does not.
        const char* what;
        int16_t ab;
        uint8_t role;
        bool batter;
        bool wins;
    } cases[] = {{"5 at-bats", 5, 0, true, false},
                 {"6 at-bats", 6, 0, true, true},
                 {"a starter's win", 0, 11, false, true},
                 {"a reliever's win", 0, 12, false, false}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        TearDown();
        paths = database_test_paths::register_database_test_paths();
        SetUp();
        PLAYER* player = add_player(0, !c.batter);
        player->role = c.role;
        if (c.batter)
            add_game_batting(player, last_week, c.ab, 4, 2, 5);
        else
            add_game_pitching(player, last_week, 9, 0, 1);
        // A game of this week does not count.
        add_game_pitching(player, db->world->date, 9, 9, 0);
        // One player is the sole candidate, so a failed case means that nobody gets the award and
        // no news is posted, rather than a rival winning.
        league->select_player_of_the_week();
        EXPECT_EQ(awards_of(player, 0), c.wins ? 1 : 0);
        EXPECT_EQ(news.count(0), c.wins ? 1 : 0);
        // The flag belongs to the season awards; a weekly award must leave it unset.
        EXPECT_FALSE(league->awards_given);
    }
}

// In a run of awards the league's players are listed once; the run's award must still
// see a player who joined the league once the lists were forgotten (as the day's events
// do before any other event), a player added to the database, and one deleted since.
TEST_F(LeagueAwards, ARunOfAwardsListsTheLeagueOnceAndSeesItsChanges)
{
    CALENDAR_DATE last_week = db->world->date;
    last_week.subtract_days(7);
    PLAYER* first = add_player(0, false);
    add_game_batting(first, last_week, 8, 2, 0, 1);
    PLAYER* elsewhere = add_player(2, false);
    // Plays for a club of this league but is registered with another league, so the first listing
    // leaves him out although his week is better than that of the first player.
    elsewhere->league_id = LEAGUE_ID + 1;
    add_game_batting(elsewhere, last_week, 8, 4, 1, 3);
    // A count shared by all runs, read here so the test can measure the listings made after this
    // point.
    const int32_t listings = AWARD_CANDIDATE_LISTS::listings();
    {
        // The run lasts as long as this object, hence the block around it. Awards selected inside
        // share one listing.
        AWARD_CANDIDATE_LISTS run;
        league->select_player_of_the_week();
        league->select_batter_of_the_month();
        EXPECT_EQ(AWARD_CANDIDATE_LISTS::listings(), listings + 1);
        EXPECT_EQ(awards_of(first, 0), 1);

        elsewhere->league_id = LEAGUE_ID;
        // Changing a player's league does not refresh the lists by itself. They have to be dropped
        // before the next award can see him.
        AWARD_CANDIDATE_LISTS::forget();
        league->select_player_of_the_week();
        EXPECT_EQ(AWARD_CANDIDATE_LISTS::listings(), listings + 2);
        EXPECT_EQ(awards_of(elsewhere, 0), 1);

        // Adding a player to the database makes the next award list again without any call to
        // forget.
        PLAYER* added = add_player(2, false);
        add_game_batting(added, last_week, 8, 8, 4, 8);
        league->select_player_of_the_week();
        EXPECT_EQ(AWARD_CANDIDATE_LISTS::listings(), listings + 3);
        EXPECT_EQ(awards_of(added, 0), 1);

        // Deletion needs no new listing: the player stays listed but is passed over when the award
        // is decided, so the second-best man gets his second win.
        added->deleted = 1;
        league->select_player_of_the_week();
        EXPECT_EQ(AWARD_CANDIDATE_LISTS::listings(), listings + 3);
        EXPECT_EQ(awards_of(added, 0), 1);
        EXPECT_EQ(awards_of(elsewhere, 0), 2);
    }
    // Outside a run every award reads the players' leagues again.
    elsewhere->league_id = LEAGUE_ID + 1;
    // The run has ended, so the changed league counts at once, with no forget and no listing added
    // to the count. The first player is again the sole candidate of his league.
    league->select_player_of_the_week();
    EXPECT_EQ(AWARD_CANDIDATE_LISTS::listings(), listings + 3);
    EXPECT_EQ(awards_of(first, 0), 2);
}

TEST_F(LeagueAwards, MonthAwardsOfJanuaryCoverDecember)
{
    // The month before January lies in the previous year. The calendar moves on to 2013 while the
    // league's season and the lines stay in 2012.
    db->world->date.set_date(1, 1, YEAR + 1);
    CALENDAR_DATE december;
    december.set_date(10, 12, YEAR);
    CALENDAR_DATE november;
    november.set_date(10, 11, YEAR);
    PLAYER* december_bat = add_player(0, false);
    PLAYER* november_bat = add_player(2, false);
    add_game_batting(december_bat, december, 4, 1, 0, 0);
    // Much the better line, so he would win if the month were taken wrongly or not limited at all.
    add_game_batting(november_bat, november, 4, 4, 4, 8);
    league->select_batter_of_the_month();
    EXPECT_EQ(awards_of(december_bat, 2), 1);
    EXPECT_EQ(awards_of(november_bat, 2), 0);
}

TEST_F(LeagueAwards, PitcherOfTheMonthNeedsAPositiveScoreWhileBatterOfTheMonthAlwaysGoes)
{
    db->world->date.set_date(1, 6, YEAR);
    CALENDAR_DATE may;
    may.set_date(10, 5, YEAR);
    PLAYER* pitcher = add_player(0, true);
    // Eight earned runs in one inning without a win push the score below zero, and a pitcher in
    // that range gets neither award nor news.
    add_game_pitching(pitcher, may, 1, 8, 0);
    PLAYER* batter = add_player(0, false);
    // Hitless in four at-bats, yet he is the best batter there is; this award has no lower limit
    // to clear.
    add_game_batting(batter, may, 4, 0, 0, 0);
    league->select_pitcher_of_the_month();
    league->select_batter_of_the_month();
    EXPECT_EQ(awards_of(pitcher, 1), 0);
    EXPECT_EQ(awards_of(batter, 2), 1);
    EXPECT_EQ(news.count(1), 0);
    EXPECT_EQ(news.count(2), 1);
}

TEST_F(LeagueAwards, ReliefRookieWinsTheMonthOnlyWhenNobodyScoresAboveZero)
{
    db->world->date.set_date(1, 6, YEAR);
    CALENDAR_DATE may;
    may.set_date(10, 5, YEAR);
    PLAYER* reliever = add_player(0, true);
    reliever->role = 12;
    // Zero service days lie under the league's limit of 100, which makes him a rookie; the veteran
    // default would keep him out.
    reliever->mlb_service_days = 0;
    add_game_pitching(reliever, may, 3, 0, 1);
    PLAYER* starter = add_player(0, true);
    starter->mlb_service_days = 0;
    add_game_pitching(starter, may, 5, 6, 0); // 15·0 − 10·0 + 0 − 6 < 0
    league->select_rookie_of_the_month();
    // The starter is the one with a regular score, and it is negative. The reliever is taken
    // because no score above zero stands in his way.
    EXPECT_EQ(awards_of(reliever, 3), 1);
    EXPECT_EQ(awards_of(starter, 3), 0);
}

TEST_F(LeagueAwards, DefenseAwardsWeighCatchersArmsAndQualifyByStarts)
{
    // Adds a season fielding line with round totals so the rates can be read off directly: 2
    // errors in 100 chances make .98, and 30 runners thrown out of 100 attempts make .3.
    auto fielding = [this](PLAYER* player, int16_t position, int16_t gs, int16_t e, int16_t rto)
    {
        auto* line = new BASIC_FIELDING_STATS();
        line->year = YEAR;
        line->team_id = player->team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->position = position;
        line->g = gs;
        line->gs = gs;
        line->tc = 100;
        line->po = static_cast<int16_t>(100 - e);
        line->e = e;
        line->ip = 900;
        line->sba = 100;
        line->rto = rto;
        player->yearly_fielding_records.add(line);
        add_batting(player, 0, 10, 1, 0, 0);
    };
    PLAYER* arm = add_player(0, false);
    fielding(arm, 2, 80, 2, 30); // (.98 − .7) · 1 · (0.5 + .3)
    PLAYER* glove = add_player(0, false);
    fielding(glove, 2, 80, 1, 0); // (.99 − .7) · 1 · 0.5: better hands, no arm
    PLAYER* few_starts = add_player(0, true);
    fielding(few_starts, 1, 15, 0, 0); // 15 % of 100 games is not above 15
    PLAYER* enough_starts = add_player(0, true);
    fielding(enough_starts, 1, 16, 1, 0);
    league->select_defense_awards();
    // Worked out, the strong arm scores .28 × .8 = .224 and the better glove .29 × .5 = .145, so
    // throwing outweighs one error fewer.
    EXPECT_EQ(awards_of(arm, 7), 1);
    EXPECT_EQ(awards_of(glove, 7), 0);
    // He made no errors and would beat the other pitcher on hands alone; he loses because the
    // limit on starts has to be exceeded, not just met.
    EXPECT_EQ(awards_of(few_starts, 7), 0);
    EXPECT_EQ(awards_of(enough_starts, 7), 1);
    // One text for each sub-league, the empty one too.
    ASSERT_EQ(news.count(100), 2);
    EXPECT_NE(news.posted[0].text.find("Catcher: "), std::string::npos);
    // The second sub-league has no fielders at all, but its post still goes out with nothing in it
    // except the line end.
    EXPECT_EQ(news.posted[1].text, "\n");
    EXPECT_TRUE(league->awards_given);
}

TEST_F(LeagueAwards, TiedTenthLeaderIsRecordedAndTheNextPlaceEndsTheBoard)
{
    // Home runs 30, 29, ... 22 for nine; two tied at 21 (tenth); one with 20.
    std::vector<PLAYER*> hitters;
    // Twelve hitters alike in all but home runs, so this one board ranks them by the order of the
    // list.
    const uint8_t homers[] = {30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 21, 20};
    for (uint8_t hr : homers)
    {
        PLAYER* player = add_player(0, false);
        add_batting(player, 0, 400, 100, hr, 60);
        hitters.push_back(player);
    }
    league->record_season_leaders();
    // Collects the places a player holds on one board. Returning them all, and not just the first,
    // lets the comparison fail if he was recorded twice.
    auto places = [](const PLAYER* player, int32_t category)
    {
        std::vector<int32_t> found;
        for (int32_t i = 0; i < player->league_leaders.count; ++i)
        {
            const auto* entry = static_cast<const PLAYER_LEAGUE_LEADER*>(player->league_leaders.items[i]);
            if (entry->category == category)
                found.push_back(entry->place);
        }
        return found;
    };
    constexpr int32_t HOME_RUN_BOARD = 8;
    // Place 1 goes to 30 homers. The two with 21 share place 10, so the board holds eleven names,
    // and the man with 20 would come after them and is left off.
    EXPECT_EQ(places(hitters[0], HOME_RUN_BOARD), std::vector<int32_t>{1});
    EXPECT_EQ(places(hitters[9], HOME_RUN_BOARD), std::vector<int32_t>{10});
    EXPECT_EQ(places(hitters[10], HOME_RUN_BOARD), std::vector<int32_t>{10});
    EXPECT_TRUE(places(hitters[11], HOME_RUN_BOARD).empty());
}

TEST_F(LeagueAwards, TripleCrownWithSharedFirstPlacesIsRecordedOnce)
{
    struct CASE
    {
        const char* what;
        // Decides whether a .400 average makes news: 170 hits in 400 at-bats are .425, reported
        // when the league hits .260 but not when it hits .310.
        double league_average;
        int16_t hits;            // of 400 at-bats
        bool rival_ties_average; // a second hitter with the same line but fewer homers
        int32_t crown_news;
        // Stays 0 throughout, since the crown's news takes the place of the batting title's.
        int32_t title_news;
        int32_t news_400;
    } cases[] = {
        {"clear triple crown", .260, 130, false, 1, 0, 0},
        {"shared batting lead", .260, 130, true, 1, 0, 0},
        {".400 in a pitchers' league", .260, 170, false, 1, 0, 1},
        {".400 in a hitters' league", .310, 170, false, 1, 0, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        TearDown();
        paths = database_test_paths::register_database_test_paths();
        SetUp();
        // Entry 0 is where the leader news reads the league's average from, so it must be set
        // before the leaders are recorded.
        league->position_batting_totals[0].avg = c.league_average;
        PLAYER* rival = nullptr;
        if (c.rival_ties_average)
        {
            // Added before the king, so he stands ahead of him in the database with the same
            // average. With 10 homers he leads nothing else.
            rival = add_player(0, false);
            add_batting(rival, 0, 400, c.hits, 10, 40);
        }
        PLAYER* king = add_player(0, false);
        add_batting(king, 0, 400, c.hits, 40, 120);
        PLAYER* also = add_player(2, false);
        // Hits .225 and so cannot take the crown himself, but he makes two of its three legs
        // shared. Ties must neither rob the king of it nor record it a second time.
        add_batting(also, 2, 400, 90, 40, 120); // shares the homers and RBI leads
        league->record_season_leaders();
        int32_t crowns = 0;
        for (int32_t i = 0; i < league->accomplishments.count; ++i)
        {
            const auto* a = static_cast<const LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.items[i]);
            // Type 9 is the triple crown, the one accomplishment this test counts.
            if (a->accomplishment_type == 9)
            {
                ++crowns;
                EXPECT_EQ(a->player_id, king->id);
            }
        }
        EXPECT_EQ(crowns, 1);
        EXPECT_EQ(news.count(200 + SEASON_LEADER_NEWS_TRIPLE_CROWN), c.crown_news);
        EXPECT_EQ(news.count(200 + SEASON_LEADER_NEWS_BATTING_TITLE), c.title_news);
        EXPECT_EQ(news.count(200 + SEASON_LEADER_NEWS_400_SEASON), c.news_400);
    }
}

TEST_F(LeagueAwards, BattingTitleWithoutTheOtherLegs)
{
    PLAYER* average = add_player(0, false);
    // Leads with .350 but has 5 homers and 40 RBI, while the second man leads those two boards. No
    // one holds all three legs, so the title is reported and no accomplishment is recorded.
    add_batting(average, 0, 400, 140, 5, 40);
    PLAYER* power = add_player(0, false);
    add_batting(power, 0, 400, 100, 40, 120);
    league->position_batting_totals[0].avg = .260;
    league->record_season_leaders();
    ASSERT_EQ(news.count(200 + SEASON_LEADER_NEWS_BATTING_TITLE), 1);
    EXPECT_EQ(news.count(200 + SEASON_LEADER_NEWS_TRIPLE_CROWN), 0);
    EXPECT_TRUE(league->accomplishments.count == 0);
}
} // namespace league_awards_test
