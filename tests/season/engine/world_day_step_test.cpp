// The day step: the order of the day's work for a table of dates and settings, a day
// that may not end, and the playing of the date's games with its progress bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_judged_values.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "season/engine/world_day_step.h"
#include "util/season_almanac.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace
{
// Takes day, month, year in that order and fixes the time at noon. The casts match the narrow
// types of the date's setter.
CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year), 12, 0,
                           0);
    return date;
}

// Writes down every routine the day step asks for, in order.
class SPY_ROUTINES final : public DAY_STEP_ROUTINES
{
  public:
    std::vector<std::string> calls;
    // The answer check_day_can_start gives. Setting it to false makes simulate_day stop after the
    // games and return false.
    bool day_may_end = true;
    void play_todays_games(WORLD&, bool) override { calls.push_back("games"); }
    bool check_day_can_start(WORLD&) override
    {
        calls.push_back("check");
        return day_may_end;
    }
    void prepare_todays_events(WORLD&) override { calls.push_back("prepare"); }
    void write_last_date_simulated() override { calls.push_back("log"); }
    void create_season_almanac(int32_t year) override { calls.push_back("almanac " + std::to_string(year)); }
    void scout_all_players(WORLD&) override { calls.push_back("scout all players"); }
    // Records the month and year it is handed, which are those of the day just finished: stepping
    // from 31 March to 1 April 2010 gives "dumps 3/2010".
    void run_automatic_dumps(bool yearly, int32_t month, int32_t year) override
    {
        calls.push_back(std::string(yearly ? "year dumps " : "dumps ") + std::to_string(month) + "/" +
                        std::to_string(year));
    }
    void process_todays_events(WORLD& world) override
    {
        // Takes the date from the world instead of an argument, so the entry also proves that the
        // date has already moved on when events run: simulating 17 March gives "events 18/3".
        calls.push_back("events " + std::to_string(world.date.get_day()) + "/" + std::to_string(world.date.get_month()));
    }
    void update_teams_daily(WORLD&) override { calls.push_back("teams"); }
    void update_season_states(WORLD& world) override
    {
        calls.push_back("season states");
        // Unlike the other overrides, this one also runs the real work, because the cases about
        // season states need a league to pass from state 2 to 3 within the day.
        DAY_STEP_ROUTINES::update_season_states(world);
    }
    void update_fan_interest(LEAGUE& league) override
    {
        calls.push_back("fans " + std::to_string(league.league_id));
    }
    void update_players_daily(WORLD&) override { calls.push_back("players"); }
    void update_coach_daily(COACH& coach) override { calls.push_back("coach " + std::to_string(coach.id)); }
    void update_manager_age(HUMAN_MANAGER&) override { calls.push_back("manager"); }
    void offer_manager_jobs(WORLD&) override { calls.push_back("job offers"); }
    void run_daily_computer_managers(WORLD&) override { calls.push_back("computer managers"); }
    void update_all_player_popularity(WORLD&) override { calls.push_back("popularity"); }
    void update_weekly_league_values(WORLD&) override { calls.push_back("league values"); }
    void run_monthly_scouting(WORLD&) override { calls.push_back("monthly scouting"); }
    void process_waivers(LEAGUE& league) override { calls.push_back("waivers " + std::to_string(league.league_id)); }
    void run_daily_signings(LEAGUE& league) override
    {
        calls.push_back("signings " + std::to_string(league.league_id));
    }
    void fill_staff_vacancies(LEAGUE& league) override { calls.push_back("staff " + std::to_string(league.league_id)); }
    void clear_trade_marks() override { calls.push_back("trade marks"); }
    void process_computer_trades(LEAGUE& league) override
    {
        calls.push_back("trades " + std::to_string(league.league_id));
    }
    void save_game() override { calls.push_back("save"); }
    void poll() override { calls.push_back("poll"); }
};

class RECORDING_BAR final : public APP_HOOKS
{
  public:
    // Starts at -1 so that a bar shown with 0 steps can be told from a bar that was not shown at
    // all.
    int32_t shown_steps = -1;
    int32_t steps_taken = 0;
    bool closed = false;
    void error_msgbox(const char*, const char*) override {}
    int msgbox(const char*, const char*, int, const char*, int32_t) override { return 0; }
    void show_progress_bar(const char*, const char*, int32_t steps, bool) override { shown_steps = steps; }
    void set_progress_bar_message(const char*) override {}
    void step_progress_bar() override { ++steps_taken; }
    void close_progress_bar() override { closed = true; }
};

class WorldDayStep : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Members are initialised before SetUp runs, so this holds the global database as it was
    // before the test puts its own in place.
    DATABASE* saved = db;
    SPY_ROUTINES spy;
    int32_t coach_id = 0;

    void SetUp() override
    {
        db = new DATABASE("day.lg");
        db->world = new WORLD();
        // League 100 is the ordinary one. The other two are there to be skipped: 101 is removed,
        // and 102 waits for its draft, which bars it from waivers, signings, staff and trades but
        // not from its season.
        for (const int32_t id : {100, 101, 102})
        {
            auto* league = new LEAGUE();
            league->league_id = id;
            db->world->leagues.add(league);
        }
        league(101)->deleted = true;
        league(102)->next_draft_type = 1; // the inaugural draft is still to come
        auto* coach = new COACH();
        db->add_coach(coach);
        // The id is read after add_coach, since the expected entries must name the coach by the id
        // he has in the database.
        coach_id = coach->id;
        auto* gone = new COACH();
        // A retired coach should leave no entry; without him a step that forgot to skip such
        // coaches would still pass.
        gone->retired = 1;
        db->add_coach(gone);
        db->add_human_manager(new HUMAN_MANAGER());
    }
    void TearDown() override
    {
        // The routines and the page reset are installed globally and outlive a test, while the spy
        // is a member of this fixture. Both are taken out before the fixture goes, and the test's
        // database is deleted before the earlier one is put back.
        install_day_step_routines(nullptr);
        install_day_step_page_reset(nullptr);
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    LEAGUE* league(int32_t id) { return db->get_league(id); }
};

TEST_F(WorldDayStep, TheDaysWorkRunsInItsOrderWithTheSavesLast)
{
    struct CASE
    {
        const char* what;
        CALENDAR_DATE date; // the date simulated
        // As the rows show, 4 saves every day, 3 when the new date is a Monday, 2 when it is the
        // first of a month, and 1 when it is the first of a year.
        uint8_t auto_save;
        bool almanac;
        // Periodic work goes by the new date: popularity on a Monday, league values on a Tuesday,
        // monthly scouting on the first, and trade marks on the first of an even month. Stepping
        // from 28 February 2011 lands on Tuesday 1 March, so it gets league values and scouting,
        // but no trade marks since month 3 is odd.
        std::vector<std::string> extra_after_computer_managers; // before the trades
        bool saved;
        // Work that closes a month or a year, done before the new date's events. At new year the
        // yearly dumps come before the monthly ones, and the almanac comes first of all when it is
        // switched on.
        std::vector<std::string> before_events;                 // after the log line
    } cases[] = {
        // 17 March 2010 is a Wednesday; the new date a Thursday.
        {"an ordinary day", date_of(17, 3, 2010), 1, false, {}, false, {}},
        {"daily saves", date_of(17, 3, 2010), 4, false, {}, true, {}},
        {"weekly saves on a Tuesday", date_of(15, 3, 2010), 3, false, {"league values"}, false, {}},
        {"Monday, weekly saves", date_of(14, 3, 2010), 3, false, {"popularity"}, true, {}},
        {"Monday, daily saves", date_of(14, 3, 2010), 4, false, {"popularity"}, true, {}},
        {"the first of an even month", date_of(31, 3, 2010), 2, false, {"monthly scouting", "trade marks"}, true,
         {"dumps 3/2010"}},
        {"the first of an odd month, a Tuesday", date_of(28, 2, 2011), 2, false, {"league values", "monthly scouting"},
         true, {"dumps 2/2011"}},
        {"first of a month, yearly saves", date_of(31, 3, 2010), 1, false, {"monthly scouting", "trade marks"}, false,
         {"dumps 3/2010"}},
        // 1 January 2011 is a Saturday.
        {"new year with the almanac", date_of(31, 12, 2010), 1, true, {"monthly scouting"}, true,
         {"almanac 2010", "scout all players", "year dumps 12/2010", "dumps 12/2010"}},
        {"new year, monthly saves", date_of(31, 12, 2010), 2, false, {"monthly scouting"}, true,
         {"scout all players", "year dumps 12/2010", "dumps 12/2010"}},
    };
    install_day_step_routines(&spy);
    for (const CASE& c : cases)
    {
        // One spy serves all the rows, so its list is emptied before each day.
        spy.calls.clear();
        db->world->date = c.date;
        db->world->auto_save = c.auto_save;
        db->world->archive_reports_annually = c.almanac ? 1 : 0;
        ASSERT_TRUE(db->world->simulate_day(false)) << c.what;
        // The new date is worked out apart from the world, on a copy, so month and year ends are
        // covered too: 31 December 2010 becomes 1/1.
        CALENDAR_DATE next = c.date;
        next.add_days(1);
        std::vector<std::string> expected = {"games", "check", "prepare", "log"};
        expected.insert(expected.end(), c.before_events.begin(), c.before_events.end());
        expected.push_back("events " + std::to_string(next.get_day()) + "/" + std::to_string(next.get_month()));
        expected.push_back("teams");
        expected.push_back("season states");
        // No league is in its regular season in this case, so no fans entry comes between the
        // season states and the players.
        expected.push_back("players");
        expected.push_back("coach " + std::to_string(coach_id)); // the retired coach rests
        expected.push_back("manager");
        expected.push_back("job offers");
        expected.push_back("computer managers");
        expected.insert(expected.end(), c.extra_after_computer_managers.begin(), c.extra_after_computer_managers.end());
        // Not the removed league nor the one awaiting its draft; waivers, signings and
        // staff before trades.
        expected.push_back("waivers 100");
        expected.push_back("signings 100");
        expected.push_back("staff 100");
        expected.push_back("trades 100");
        // The save follows the last trade, so the saved game holds the whole day's work; the poll
        // comes after it either way.
        if (c.saved)
            expected.push_back("save");
        expected.push_back("poll");
        EXPECT_EQ(spy.calls, expected) << c.what;
        EXPECT_EQ(db->world->date.get_day(), next.get_day()) << c.what;
    }
}

TEST_F(WorldDayStep, LeaguesInTheirRegularSeasonHaveTheirFansDayAfterTheTeams)
{
    for (const int32_t id : {100, 101, 102})
    {
        league(id)->league_state = 2;
        // A game still to play keeps each regular season running.
        auto* game = new SCHEDULED_GAME();
        game->league_id = id;
        // 30 June lies after the simulated 17 June, so the game is still open when the season
        // states are looked at.
        game->day = 30;
        game->month = 6;
        game->year = 2010;
        db->world->add_scheduled_game(game);
    }
    install_day_step_routines(&spy);
    db->world->date = date_of(17, 6, 2010);
    ASSERT_TRUE(db->world->simulate_day(false));
    const auto teams = std::find(spy.calls.begin(), spy.calls.end(), "teams");
    // The comparison below steps forward from this position, so a missing entry must end the test
    // here.
    ASSERT_NE(teams, spy.calls.end());
    // Not the removed league; a league waiting for its draft plays its season all the same.
    EXPECT_EQ(std::vector<std::string>(teams + 1, teams + 5),
              (std::vector<std::string>{"season states", "fans 100", "fans 102", "players"}));
    // League 101 keeps state 2 but is removed, so with these two past their regular season no
    // league is left to have a fans' day.
    league(100)->league_state = 3;
    league(102)->league_state = 4;
    spy.calls.clear();
    ASSERT_TRUE(db->world->simulate_day(false));
    // rfind with position 0 matches only at the start, so this counts the entries that begin with
    // "fans", whatever league id follows.
    EXPECT_EQ(std::count_if(spy.calls.begin(), spy.calls.end(),
                            [](const std::string& call) { return call.rfind("fans", 0) == 0; }),
              0);
}

TEST_F(WorldDayStep, TheSeasonsLastDayAndAPlayoffDayKeepTheDaysOrder)
{
    struct CASE
    {
        const char* what;
        // The state of league 100 before the day; state_after is what it must be once the day has
        // run.
        uint8_t state;
        bool game_left; // a regular-season game still to come
        bool fans;
        uint8_t state_after;
    } cases[] = {
        {"a regular-season day", 2, true, true, 2},
        // Nothing left to play: the playoffs begin (a bracket without clubs) and the
        // fans' day of the season is over.
        {"the regular season's last day", 2, false, false, 3},
        {"a playoff day", 3, false, false, 3},
    };
    install_day_step_routines(&spy);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        spy.calls.clear();
        // Marks the games of earlier rows as deleted. Otherwise the first row's game of 30
        // September would keep the season running in the second row, which needs nothing left to
        // play.
        for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
            static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[i])->deleted = 1;
        league(100)->league_state = c.state;
        if (c.game_left)
        {
            auto* game = new SCHEDULED_GAME();
            game->league_id = 100;
            game->day = 30;
            game->month = 9;
            game->year = 2010;
            db->world->add_scheduled_game(game);
        }
        db->world->date = date_of(28, 9, 2010); // a Tuesday: no weekly work
        // With yearly saves and a new date of 29 September, no save entry is expected.
        db->world->auto_save = 1;
        ASSERT_TRUE(db->world->simulate_day(false));
        std::vector<std::string> expected = {"games", "check", "prepare", "log", "events 29/9", "teams",
                                             "season states"};
        // The season states run before the fans' day, so on the last day the league is already in
        // state 3 when the fans' turn comes and gets no entry.
        if (c.fans)
            expected.push_back("fans 100");
        for (const char* call : {"players", "manager", "job offers", "computer managers", "waivers 100",
                                 "signings 100", "staff 100", "trades 100", "poll"})
            expected.push_back(call);
        // The coach's id is known only at run time, so his entry is fitted in afterwards. Eight
        // entries, from "manager" to "poll", must follow it, so inserting 8 places before the end
        // puts it between "players" and "manager".
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(expected.size()) - 8,
                        "coach " + std::to_string(coach_id));
        EXPECT_EQ(spy.calls, expected);
        EXPECT_EQ(league(100)->league_state, c.state_after);
    }
}

TEST_F(WorldDayStep, ADayThatMayNotEndLeavesTheDateAndRunsNothingMore)
{
    install_day_step_routines(&spy);
    spy.day_may_end = false;
    db->world->date = date_of(17, 3, 2010);
    // Any non-zero key will do. It must be cleared even though the day does not end, so the
    // clearing cannot wait for the check's answer.
    trading_block_offer_key = 42;
    EXPECT_FALSE(db->world->simulate_day(true));
    EXPECT_EQ(spy.calls, (std::vector<std::string>{"games", "check"}));
    EXPECT_EQ(db->world->date.get_day(), 17);
    EXPECT_EQ(trading_block_offer_key, 0);
}

// A day stopped after its games (a playoff roster to settle, a game left to play) still
// brings the kept site up to them: their box scores are in it, each naming its log.
class COUNTING_SITE final : public REPORT_SET_HOOKS
{
  public:
    // Counts the one call this case is about; the other hooks do nothing and report failure.
    int32_t updates = 0;
    bool load_report_set(const char*) override { return false; }
    bool create_reports(const char*) override { return false; }
    void free_report_set() override {}
    void update_site_after_day() override { ++updates; }
};

TEST_F(WorldDayStep, ADayStoppedAfterItsGamesUpdatesTheSiteOnce)
{
    install_day_step_routines(&spy);
    COUNTING_SITE site;
    REPORT_SET_HOOKS* before = install_report_set_hooks(&site);
    db->world->date = date_of(30, 9, 2008);
    spy.day_may_end = false;
    EXPECT_FALSE(db->world->simulate_day(true));
    // One update for the stopped day. The same date is then simulated again and allowed to end,
    // which must add exactly one more and not one for each stage of the day.
    EXPECT_EQ(site.updates, 1);
    EXPECT_EQ(db->world->date.get_day(), 30);
    spy.day_may_end = true;
    EXPECT_TRUE(db->world->simulate_day(true));
    EXPECT_EQ(site.updates, 2);
    install_report_set_hooks(before);
}

// The pages' reset runs once for each day that ends, on the new date; a day that may
// not end keeps what the pages hold, and without a reset installed the day is silent.
std::vector<int32_t> reset_days;
// A plain function, as the hook is installed by name, so it writes to a list outside the fixture.
// Reading the date at the moment of the call shows whether the date has moved on yet.
void record_page_reset()
{
    reset_days.push_back(db->world->date.get_day());
}

TEST_F(WorldDayStep, ThePagesForgetTheirDaysStateOnceForEachDayThatEnds)
{
    install_day_step_routines(&spy);
    // The list outlives a test run, so it is emptied before use.
    reset_days.clear();
    install_day_step_page_reset(record_page_reset);
    db->world->date = date_of(17, 3, 2010);
    ASSERT_TRUE(db->world->simulate_day(false));
    ASSERT_TRUE(db->world->simulate_day(false));
    // Starting from the 17th, the two days end on the 18th and 19th. Entries of 17 and 18 would
    // mean that the reset ran before the date changed.
    EXPECT_EQ(reset_days, (std::vector<int32_t>{18, 19}));
    spy.day_may_end = false;
    EXPECT_FALSE(db->world->simulate_day(false));
    EXPECT_EQ(reset_days.size(), 2u);
    spy.day_may_end = true;
    // With the reset taken out the day must still end normally, and the list stays at two entries.
    install_day_step_page_reset(nullptr);
    EXPECT_TRUE(db->world->simulate_day(false));
    EXPECT_EQ(reset_days.size(), 2u);
}

// Calls play_todays_games on the world itself with no spy installed, so the real handling of the
// date's games runs.
TEST_F(WorldDayStep, TheDatesGamesOfARemovedLeagueAreDroppedWithOneStepPerTenGames)
{
    RECORDING_BAR bar;
    APP_HOOKS* before = install_app_hooks(&bar);
    struct CASE
    {
        int32_t games;
        int32_t shown_steps;
        int32_t steps_taken;
    } cases[] = {{0, 0, 0}, {3, 1, 2}, {25, 2, 3}};
    db->world->date = date_of(17, 3, 2010);
    for (const CASE& c : cases)
    {
        // The games of the row before are freed and the list emptied, so the counts below cover
        // this row's games alone.
        for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
            delete static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
        db->world->scheduled_games.clear();
        for (int32_t i = 0; i < c.games; ++i)
        {
            auto* game = new SCHEDULED_GAME();
            // League 101 is the removed one, which is why its games are to be dropped and not
            // played.
            game->league_id = 101;
            game->home_team = 1;
            game->away_team = 2;
            game->day = 17;
            game->month = 3;
            game->year = 2010;
            db->world->add_scheduled_game(game);
        }
        // A game of the same league on the next day. It must stay untouched and uncounted: the row
        // with 0 games still expects 0 steps.
        auto* tomorrow = new SCHEDULED_GAME();
        tomorrow->league_id = 101;
        tomorrow->day = 18;
        tomorrow->month = 3;
        tomorrow->year = 2010;
        tomorrow->home_team = 1;
        tomorrow->away_team = 2;
        db->world->add_scheduled_game(tomorrow);
        // Assigning a fresh value resets the counters while the object keeps its address, so the
        // installed pointer stays good.
        bar = RECORDING_BAR();
        db->world->play_todays_games(true);
        EXPECT_EQ(bar.shown_steps, c.shown_steps) << c.games;
        EXPECT_EQ(bar.steps_taken, c.steps_taken) << c.games;
        EXPECT_TRUE(bar.closed);
        for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
            // Compares two truths at once: each game of the 17th must be marked deleted, and the
            // game of the 18th must not.
            EXPECT_EQ(game->deleted != 0, game->day == 17) << c.games;
            EXPECT_FALSE(game->played);
        }
    }
    install_app_hooks(before);
}
} // namespace

namespace
{
// Judges one player twice at every routine of the day and writes down the routines in
// which the second judgement was handed out without reading his ratings again.
class STEADY_PROBE final : public DAY_STEP_ROUTINES
{
  public:
    std::vector<std::string> steady;
    // Every routine that ran, in order and with repeats; steady holds those of them that passed
    // the probe.
    std::vector<std::string> all;
    PLAYER player;

    // Gives the player a fixed identity and fixed ratings. Nothing in the probe changes him
    // afterwards, so a difference between routines comes from the day step and not from the
    // player.
    STEADY_PROBE()
    {
        player.id = 7;
        player.position = 6;
        player.age = 27;
        player.stats_value_cached = 1;
        player.batting_ratings_overall = player.batting_ratings_vsl = player.batting_ratings_vsr =
            player.batting_ratings_talent = {110, 100, 100, 100, 5, 120, 100};
    }
    void probe(const std::string& routine)
    {
        all.push_back(routine);
        PLAYER_VALUES values;
        // The first judgement makes sure there is a result to hand out again. The counter is read
        // after it, so a change can come only from the second judgement; the values themselves are
        // not looked at.
        judge_player_values(nullptr, 0, &player, &values);
        const int64_t before = get_judged_value_counts().unchecked;
        judge_player_values(nullptr, 0, &player, &values);
        if (get_judged_value_counts().unchecked != before)
            steady.push_back(routine);
    }
    void play_todays_games(WORLD&, bool) override { probe("games"); }
    bool check_day_can_start(WORLD&) override
    {
        // Probes like the rest but answers true, since the day would otherwise stop here and leave
        // the later routines unprobed.
        probe("check");
        return true;
    }
    void prepare_todays_events(WORLD&) override { probe("prepare"); }
    void write_last_date_simulated() override { probe("log"); }
    void create_season_almanac(int32_t) override { probe("almanac"); }
    void update_report_site() override { probe("report site"); }
    void scout_all_players(WORLD&) override { probe("scout all players"); }
    void run_automatic_dumps(bool, int32_t, int32_t) override { probe("dumps"); }
    void process_todays_events(WORLD&) override { probe("events"); }
    void update_teams_daily(WORLD&) override { probe("teams"); }
    void update_season_states(WORLD&) override { probe("season states"); }
    void update_fan_interest(LEAGUE&) override { probe("fans"); }
    void update_players_daily(WORLD&) override { probe("players"); }
    void update_coach_daily(COACH&) override { probe("coach"); }
    void update_manager_age(HUMAN_MANAGER&) override { probe("manager"); }
    void offer_manager_jobs(WORLD&) override { probe("job offers"); }
    void run_daily_computer_managers(WORLD&) override { probe("computer managers"); }
    void update_all_player_popularity(WORLD&) override { probe("popularity"); }
    void update_weekly_league_values(WORLD&) override { probe("league values"); }
    void run_monthly_scouting(WORLD&) override { probe("monthly scouting"); }
    void clear_trade_marks() override { probe("trade marks"); }
    void process_waivers(LEAGUE&) override { probe("waivers"); }
    void run_daily_signings(LEAGUE&) override { probe("signings"); }
    void fill_staff_vacancies(LEAGUE&) override { probe("staff"); }
    void process_computer_trades(LEAGUE&) override { probe("trades"); }
    void save_game() override { probe("save"); }
    void poll() override { probe("poll"); }
};

// The routines between the players' day and the trades hold what a judgement reads
// steady and are spared reading it again; the players' day, the games, the events, the
// coaches' day and everything after the trades (the pages and the user come next) are
// not.
TEST_F(WorldDayStep, OnlyTheRoutinesFromTheComputerManagersToTheTradesJudgeWithSteadyInputs)
{
    // Judged values are kept outside the fixture, so they are reset at both ends: nothing from
    // another test is handed out here, and nothing about this player stays behind.
    reset_judged_values();
    STEADY_PROBE probe;
    install_day_step_routines(&probe);
    // A Monday, a Tuesday and the first of an even month, each saved.
    for (const CALENDAR_DATE& date : {date_of(14, 3, 2010), date_of(15, 3, 2010), date_of(31, 3, 2010)})
    {
        db->world->date = date;
        // Daily saves make sure that the save, which comes after the trades, is probed on all
        // three days.
        db->world->auto_save = 4;
        ASSERT_TRUE(db->world->simulate_day(false));
    }
    std::vector<std::string> expected;
    // Filtering the full list keeps the order and the repeats of the three days, so the comparison
    // fails both when a listed routine was not steady and when another one was.
    for (const std::string& routine : probe.all)
        if (routine == "computer managers" || routine == "popularity" || routine == "league values" ||
            routine == "monthly scouting" || routine == "trade marks" || routine == "waivers" ||
            routine == "signings" || routine == "staff" || routine == "trades")
            expected.push_back(routine);
    EXPECT_EQ(probe.steady, expected);
    // A routine that did not run would be missing from both lists and the comparison would still
    // hold, so the ones that depend on the date or the save setting, and two from outside the
    // steady stretch, are checked to have run.
    for (const char* routine :
         {"popularity", "league values", "monthly scouting", "save", "players", "games"})
        EXPECT_NE(std::find(probe.all.begin(), probe.all.end(), routine), probe.all.end()) << routine;
    reset_judged_values();
}
} // namespace
