// The round-robin schedule generator: series plans, the properties every generated
// schedule must have, and the start times and matchups it relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "season/engine/matchup.h"
#include "season/engine/schedule_generator2.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t LEAGUE_ID = 100;

// The int parameters spare callers the casts; day, month and hour must fit in eight bits. Minutes
// and seconds are zero, and so is the hour unless given.
CALENDAR_DATE date_of(int day, int month, int year, int hour = 0)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year),
                           static_cast<int8_t>(hour), 0, 0);
    return date;
}

// Counting days from a fixed base turns dates into plain integers, so neighbouring days differ by
// one even across a month's end and can be sorted, kept in sets and looped over.
int32_t day_number(const SCHEDULED_GAME& game)
{
    CALENDAR_DATE base = date_of(1, 1, 2000);
    return game.get_date().get_days_since(base);
}

class ScheduleGenerator : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Taken while the fixture is constructed, before SetUp() replaces db. It serves both to
    // restore the global and to tell a game made here from the one found.
    DATABASE* saved = db;
    LEAGUE* league = nullptr;

    void SetUp() override
    {
        fresh();
        seed_random_generator(4242);
    }
    // An empty game of its own (for tables of cases).
    void fresh()
    {
        // On the first call db still equals saved and must survive. On later calls it is the
        // previous case's game, which is dropped here.
        if (db != saved)
            delete db;
        db = new DATABASE("schedule.lg");
        db->world = new WORLD();
        // A start date before this one is moved up to it, which the date test relies on; the
        // default start of 5 April lies after it.
        db->world->date = date_of(1, 3, 2010, 9);
        league = nullptr;
    }
    void TearDown() override
    {
        // There is no comparison with saved here, so a test must leave db pointing at a game made
        // by fresh().
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }
    // A league of sub-leagues, each with divisions of the given team counts.
    void build(const std::vector<std::vector<int32_t>>& structure, bool all_star = false)
    {
        league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->name = "Test League";
        league->allstar_game = all_star;
        db->world->leagues.add(league);
        for (size_t s = 0; s < structure.size(); ++s)
        {
            auto* sub = new SUB_LEAGUE();
            for (const int32_t teams : structure[s])
            {
                auto* division = new DIVISION();
                for (int32_t t = 0; t < teams; ++t)
                {
                    // The number runs on across divisions and sub-leagues, because it comes from
                    // the count of the whole database before this team is added.
                    auto* team = new TEAM(("Team " + std::to_string(db->teams.count + 1)).c_str());
                    team->league_id = LEAGUE_ID;
                    team->sub_league_id = static_cast<int32_t>(s);
                    // No id is set here, so the team has to enter the database before its id can
                    // be given to the division. The tests count on ids rising from 1 in order of
                    // creation.
                    db->add_team(team, false);
                    division->add_team_id(team->team_id);
                }
                sub->divisions.add(division);
            }
            league->sub_leagues.add(sub);
        }
    }
    // A negative type takes games of every type. The pointers lead into the world's own list, so
    // they must not be used after fresh() has replaced the game.
    std::vector<const SCHEDULED_GAME*> games(int32_t type = -1) const
    {
        std::vector<const SCHEDULED_GAME*> list;
        for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
            if (game != nullptr && !game->deleted && (type < 0 || game->game_type == type))
                list.push_back(game);
        }
        return list;
    }
    // The result tells only whether the run succeeded, not whether it made games; those stay in
    // the world and are read through games().
    bool generate(int32_t games_per_team, int32_t series, int32_t type = 0,
                  CALENDAR_DATE start = date_of(5, 4, 2010, 19))
    {
        SCHEDULE_GENERATOR2 generator(LEAGUE_ID, games_per_team, start, series, true, false, type);
        return generator.generate_schedule();
    }
};

TEST_F(ScheduleGenerator, SeriesPlansReachEveryTeamsGames)
{
    struct CASE
    {
        int32_t games;
        int32_t series;
        int32_t type;
        // The series must add up to the games per team: 140 = 2 × 4 + 44 × 3, 160 = 2 × 2 + 52 × 3
        // and 164 = 2 × 4 + 52 × 3. The odd-sized series come first, so the opening one shows
        // which plan was chosen.
        int32_t first_series; // games of the opening series
    } cases[] = {
        {140, 3, 0, 4}, // 138 is no multiple of 3 but 138 + 2... 140 - 2 is: two series of four
        {160, 3, 0, 2}, // 162 is a multiple of 3: two series of two
        {164, 3, 0, 4}, // 164 - 2: two series of four, the 55th round empty
        {24, 1, 2, 1},  // spring training: single games
        {162, 3, 0, 3}, // a multiple of the series length: all series of three
    };
    for (const CASE& c : cases)
    {
        fresh();
        build({{4, 4}});
        ASSERT_TRUE(generate(c.games, c.series, c.type)) << c.games;
        std::map<int32_t, int32_t> played;
        for (const SCHEDULED_GAME* game : games(c.type))
        {
            ++played[game->home_team];
            ++played[game->away_team];
        }
        // The loop below visits only teams that have a game, so a team left out altogether would
        // show up only here, against the two divisions of four.
        ASSERT_EQ(played.size(), 8u) << c.games;
        for (const auto& [team, count] : played)
            EXPECT_EQ(count, c.games) << "team " << team << " in a " << c.games << "-game schedule";
        // The opening series: the first opponent of the first team on consecutive days.
        std::vector<const SCHEDULED_GAME*> first_team;
        // The map is ordered by key, so this is the lowest team id. Having an entry means the team
        // has at least one game, which keeps first_team[0] valid below.
        const int32_t team = played.begin()->first;
        for (const SCHEDULED_GAME* game : games(c.type))
            if (game->home_team == team || game->away_team == team)
                first_team.push_back(game);
        // The order of the world's list is not relied on; the opening series can be counted only
        // once the games are in order of day.
        std::sort(first_team.begin(), first_team.end(),
                  [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) { return day_number(*a) < day_number(*b); });
        const int32_t opponent = first_team[0]->home_team == team ? first_team[0]->away_team : first_team[0]->home_team;
        int32_t series = 0;
        // The opponent may be home or away, so both sides are compared. The size check ends the
        // count if one opponent fills the whole list.
        while (series < static_cast<int32_t>(first_team.size()) &&
               (first_team[series]->home_team == opponent || first_team[series]->away_team == opponent))
            ++series;
        EXPECT_EQ(series, c.first_series) << c.games;
    }
}

TEST_F(ScheduleGenerator, GeneratedSchedulesKeepTheirRules)
{
    for (int32_t teams = 2; teams <= 16; ++teams)
    {
        fresh();
        // Each league size has a seed of its own, so its random draws do not depend on the sizes
        // tried before it.
        seed_random_generator(static_cast<uint32_t>(1000 + teams));
        // Two sub-leagues of about half the teams each (one when there are only two).
        const int32_t first = teams <= 3 ? teams : teams / 2;
        // Two or three teams stay in one sub-league; five split into two and three. Splitting only
        // from four upwards leaves no sub-league with a single team, which would have nobody to
        // play.
        std::vector<std::vector<int32_t>> structure = {{first}};
        if (teams > first)
            structure.push_back({teams - first});
        build(structure, true);
        const int32_t per_team = 40;
        ASSERT_TRUE(generate(per_team, 3)) << teams;
        const auto list = games(0);
        std::map<int32_t, std::set<int32_t>> days_of_team;
        std::map<int32_t, int32_t> home, total;
        std::set<int32_t> game_days;
        for (const SCHEDULED_GAME* game : list)
        {
            const TEAM* h = db->get_team(game->home_team);
            const TEAM* a = db->get_team(game->away_team);
            ASSERT_NE(h, nullptr);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(h->sub_league_id, a->sub_league_id) << teams << " teams: sub-leagues met";
            EXPECT_NE(game->home_team, game->away_team);
            const int32_t day = day_number(*game);
            // insert() reports false when the day is already in the team's set, which means a
            // second game on that day.
            EXPECT_TRUE(days_of_team[game->home_team].insert(day).second) << teams << " teams: two games a day";
            EXPECT_TRUE(days_of_team[game->away_team].insert(day).second) << teams << " teams: two games a day";
            ++home[game->home_team];
            ++total[game->home_team];
            ++total[game->away_team];
            game_days.insert(day);
            EXPECT_TRUE(game->time == 1305 || game->time == 1405 || game->time == 1505 || game->time == 1605 ||
                        game->time == 1905)
                << game->time;
        }
        for (const auto& [team, count] : total)
        {
            EXPECT_LE(count, per_team) << teams << " teams";
            const TEAM* t = db->get_team(team);
            // build() stores the index of the sub-league in each team, so 0 stands for the group
            // of size first and 1 for the rest.
            const int32_t sub_teams = t->sub_league_id == 0 ? first : teams - first;
            // With an odd number of teams one has no partner in each round, so its total may fall
            // short and only the upper limit holds. An even group must reach the exact number.
            if (sub_teams % 2 == 0)
            {
                EXPECT_EQ(count, per_team) << teams << " teams";
                // For 40 games this allows 18 to 22 at home.
                EXPECT_NEAR(home[team], per_team / 2, 2) << teams << " teams, team " << team;
            }
        }
        // The all-star break: the day before, the day and the day after carry no games.
        const int32_t all_star = league->allstar_date.get_days_since(date_of(1, 1, 2000));
        ASSERT_TRUE(league->allstar_date.is_set()) << teams;
        for (int32_t d = all_star - 1; d <= all_star + 1; ++d)
            EXPECT_EQ(game_days.count(d), 0u) << teams << " teams: a game in the all-star break";
        // No more than fifteen game days in a row anywhere in the league.
        int32_t run = 0;
        for (int32_t d = *game_days.begin(); d <= *game_days.rbegin(); ++d)
        {
            // The loop walks calendar days, not just the days in the set, so a day without games
            // resets the run. Games on fifteen days followed by a free day pass; a sixteenth day
            // in a row fails.
            run = game_days.count(d) ? run + 1 : 0;
            EXPECT_LE(run, 15) << teams << " teams";
        }
    }
}

TEST_F(ScheduleGenerator, DatesFollowTheStartAndTheCurrentDate)
{
    build({{4}}, true);
    // A start before the world's date starts on the world's date.
    ASSERT_TRUE(generate(162, 3, 0, date_of(1, 1, 2010)));
    // A value above any day number here, so the first game always replaces it.
    int32_t first = 1 << 30;
    for (const SCHEDULED_GAME* game : games(0))
        first = std::min(first, day_number(*game));
    EXPECT_EQ(first, db->world->date.get_days_since(date_of(1, 1, 2000)));
    // The break comes after the first slot that runs past start + 80 days; the all-star
    // game keeps the start's time of day.
    const int32_t break_day = first + 80;
    const int32_t all_star = league->allstar_date.get_days_since(date_of(1, 1, 2000));
    // The first game is on 1 March, so break_day is 20 May and the all-star game must fall from 21
    // to 26 May.
    EXPECT_GE(all_star, break_day + 1);
    EXPECT_LE(all_star, break_day + 1 + 4 + 1);
    // The requested start was at midnight, but the world's date took its place, so the hour
    // expected is 9.
    EXPECT_EQ(league->allstar_date.get_hour(), db->world->date.get_hour());
}

TEST_F(ScheduleGenerator, ANewScheduleKeepsThePlayedGames)
{
    build({{4}});
    // All these games are on 2 April, before the default start of 5 April. No new game can fall on
    // that day, so an open one found there must be left over. The runs are a mark that shows
    // whether the game's contents were touched.
    auto make = [&](int32_t played, int16_t type)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = LEAGUE_ID;
        game->home_team = 1;
        game->away_team = 2;
        game->game_type = type;
        game->played = static_cast<uint8_t>(played);
        game->runs1 = 5;
        game->day = 2;
        game->month = 4;
        game->year = 2010;
        db->world->add_scheduled_game(game);
        return game;
    };
    // Deleted games give their slots to new ones: only the played game may be held.
    SCHEDULED_GAME* played = make(1, 0);
    make(0, 0);
    // This game has another type than the run below, yet it is expected to go as well.
    make(0, 2);
    ASSERT_TRUE(generate(12, 3));
    EXPECT_FALSE(played->deleted);
    EXPECT_EQ(played->runs1, 5);
    EXPECT_TRUE(games(2).empty()); // the spring game went
    // The played game is of type 0 too and is on 2 April, so it is left out by its address.
    for (const SCHEDULED_GAME* game : games(0))
        if (game != played)
        {
            EXPECT_FALSE(game->day == 2 && game->month == 4) << "the open game of 2 April stayed";
        }
}

TEST_F(ScheduleGenerator, NothingToScheduleIsNoFailure)
{
    build({{3}, {0}});
    EXPECT_TRUE(generate(20, 3)); // an empty sub-league stops the whole generation
    EXPECT_TRUE(games().empty());
    fresh();
    build({{1}});
    EXPECT_TRUE(generate(20, 3)); // one team: nobody to play
    EXPECT_TRUE(games().empty());
    // No league has this id. That counts as a failure, unlike a league that merely has nothing to
    // schedule.
    SCHEDULE_GENERATOR2 unknown(999, 20, date_of(1, 4, 2010), 3, true, false, 0);
    EXPECT_FALSE(unknown.generate_schedule());
}

TEST_F(ScheduleGenerator, StartTimesFollowTheWeekday)
{
    struct CASE
    {
        CALENDAR_DATE date;
        std::set<int16_t> allowed;
    } cases[] = {
        {date_of(7, 4, 2010), {1305, 1405, 1905}},             // a Wednesday
        {date_of(10, 4, 2010), {1305, 1405, 1505, 1605, 1905}}, // a Saturday
        {date_of(11, 4, 2010), {1305, 1405, 1505, 1905}},       // a Sunday
    };
    for (const CASE& c : cases)
    {
        std::set<int16_t> seen;
        SCHEDULED_GAME game;
        game.day = static_cast<uint8_t>(c.date.get_day());
        game.month = static_cast<uint8_t>(c.date.get_month());
        game.year = c.date.get_year();
        // The sets must be equal, so each allowed time has to turn up and no other may. The many
        // draws make it very unlikely that a rare time is missed.
        for (int32_t i = 0; i < 2000; ++i)
        {
            game.set_random_start_time();
            seen.insert(game.time);
        }
        EXPECT_EQ(seen, c.allowed) << c.date.get_day_of_week();
    }
}

TEST_F(ScheduleGenerator, MatchupsKnowTheirRelation)
{
    // Ids follow the order of creation: 1 and 2, then 3 and 4 in the first sub-league; 5 and 6,
    // then 7 and 8 in the second. Teams 1 and 5 are thus both in the first division of their
    // sub-league, while 7 is in a second division.
    build({{2, 2}, {2, 2}});
    struct CASE
    {
        int32_t first, second;
        bool interleague;
        int32_t type;
    } cases[] = {
        {1, 1, false, MATCHUP_SAME_TEAM},        {1, 2, false, MATCHUP_SAME_DIVISION},
        {1, 3, false, MATCHUP_OTHER_DIVISION},   {1, 5, false, MATCHUP_OTHER_SUB_LEAGUE},
        {1, 5, true, MATCHUP_PARALLEL_DIVISION}, {1, 7, true, MATCHUP_OTHER_SUB_LEAGUE},
    };
    for (const CASE& c : cases)
    {
        // The type starts at -1, so a match with the expected value must come from set_type().
        MATCHUP matchup{c.first, c.second, -1};
        matchup.set_type(league, c.interleague);
        EXPECT_EQ(matchup.type, c.type) << c.first << "-" << c.second;
    }
    // Team 99 is in no division, so no relation can be found and the type must keep the 7 it was
    // given.
    MATCHUP unknown{1, 99, 7};
    unknown.set_type(league, false);
    EXPECT_EQ(unknown.type, 7);
}
} // namespace
