// The world's look-ups of a day's games answer from an index of the schedule by date: after
// every kind of change the schedule goes through (games added into new or freed slots,
// played, dropped, moved to another day, a whole list taken from another world), each
// answer must be the one a walk over the whole list gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"

namespace
{
// League 0 stands for all leagues together: the walk drops its league test for it, so a game of
// league 1 shows up under both L0 and L1.
constexpr int32_t LEAGUES[] = {0, 1, 2};
constexpr int32_t TEAMS[] = {1, 2, 3, 4, 5, 6};

// No game_id is set here, so a game put straight into the list keeps the id its constructor gave
// it. The default type 0 is the regular season, the one type season_over_walked looks at.
SCHEDULED_GAME* make(int32_t league, int32_t home, int32_t away, int day, int month, int year = 2010,
                     int16_t type = 0)
{
    auto* game = new SCHEDULED_GAME();
    game->league_id = league;
    game->home_team = home;
    game->away_team = away;
    game->day = static_cast<uint8_t>(day);
    game->month = static_cast<uint8_t>(month);
    game->year = static_cast<int16_t>(year);
    game->game_type = type;
    return game;
}

CALENDAR_DATE day_of(int day, int month, int year = 2010)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year), 0, 0, 0);
    return date;
}

const SCHEDULED_GAME* at(const WORLD& world, int32_t i)
{
    return static_cast<const SCHEDULED_GAME*>(world.scheduled_games.items[i]);
}

bool on(const SCHEDULED_GAME* game, const CALENDAR_DATE& when)
{
    return game->day == static_cast<uint8_t>(when.get_day()) && game->month == static_cast<uint8_t>(when.get_month()) &&
           game->year == when.get_year();
}

// What a walk over the whole list answers, in the form the world's look-ups give.
std::string walked(const WORLD& world, const CALENDAR_DATE& when)
{
    // Everything goes into one string, so a single comparison covers lists, counts and teams. If
    // game 1 has team 1 at home to team 2, the parts read "L1:1, n1;", " T1+2/1" and " T2+1/0",
    // while an idle team 3 gives " T3-0/0".
    std::string out;
    for (const int32_t league : LEAGUES)
    {
        out += "L" + std::to_string(league) + ":";
        int32_t count = 0;
        // The ids come out in list order, so the look-up has to match the order of the games and
        // not just the set of them.
        for (int32_t i = 0; i < world.scheduled_games.count; ++i)
            if (const SCHEDULED_GAME* game = at(world, i);
                game && !game->deleted && (league == 0 || game->league_id == league) && on(game, when))
            {
                out += std::to_string(game->game_id) + ",";
                ++count;
            }
        out += " n" + std::to_string(count) + ";";
    }
    for (const int32_t team : TEAMS)
    {
        bool plays = false;
        int32_t opponent = 0;
        int home = 0;
        for (int32_t i = 0; i < world.scheduled_games.count; ++i)
        {
            const SCHEDULED_GAME* game = at(world, i);
            if (!game || game->deleted || !on(game, when) || (game->home_team != team && game->away_team != team))
                continue;
            // A team can have two games on one day, and the first in list order decides opponent
            // and home flag. Once 3 against 1 joins 1 against 2 on 10 April, team 1 must still
            // answer opponent 2, at home.
            if (!plays)
            {
                opponent = game->home_team == team ? game->away_team : game->home_team;
                home = game->home_team == team ? 1 : 0;
            }
            plays = true;
        }
        out += " T" + std::to_string(team) + (plays ? "+" : "-") + std::to_string(opponent) + "/" +
               std::to_string(home);
    }
    return out;
}

std::string asked(const WORLD& world, const CALENDAR_DATE& when)
{
    std::string out;
    // One list serves all the leagues, so get_games_on_date has to drop what the call before left
    // in it. With games of league 1 still there, the ids under L2 would no longer match the walk.
    PTRARRAY list;
    for (const int32_t league : LEAGUES)
    {
        out += "L" + std::to_string(league) + ":";
        world.get_games_on_date(&list, league, when);
        for (int32_t i = 0; i < list.count; ++i)
            out += std::to_string(static_cast<const SCHEDULED_GAME*>(list.items[i])->game_id) + ",";
        // The count is asked of its own look-up instead of taken from the list, so each of the two
        // is held against the walk.
        out += " n" + std::to_string(world.count_games_on_date(league, when)) + ";";
    }
    for (const int32_t team : TEAMS)
    {
        // The walk writes only 0 or 1 here. A look-up that left the flag untouched for a team
        // without a game would end in "/9" and fail the comparison.
        uint8_t home = 9;
        const int32_t opponent = world.get_opponent_on_date(team, when, &home);
        out += " T" + std::to_string(team) + (world.team_has_game_on_date(team, when) ? "+" : "-") +
               std::to_string(opponent) + "/" + std::to_string(home);
    }
    return out;
}

// Whether a regular-season game of the league is still open from the world's date on.
bool season_over_walked(const WORLD& world, int32_t league)
{
    // Both dates are built from day, month and year alone, so the hour on the world's clock is not
    // carried over. A game on today's own date is not before it and still counts as open.
    CALENDAR_DATE today;
    today.set_date(world.date.get_day(), world.date.get_month(), world.date.get_year());
    for (int32_t i = 0; i < world.scheduled_games.count; ++i)
    {
        const SCHEDULED_GAME* game = at(world, i);
        if (!game || game->deleted || game->played || game->game_type != 0 || game->league_id != league)
            continue;
        CALENDAR_DATE day;
        day.set_date(static_cast<int8_t>(game->day), static_cast<int8_t>(game->month), game->year);
        if (!day.is_before(today))
            return false;
    }
    return true;
}

// Finds a game by slot: id 4 is items[3]. This equals the game's own id only while ids run from 1
// in slot order, and there is no range check, so the caller must pass an id within the list.
SCHEDULED_GAME* game_of(WORLD& world, int32_t id)
{
    return static_cast<SCHEDULED_GAME*>(world.scheduled_games.items[id - 1]);
}
} // namespace

TEST(ScheduleDateIndex, EveryLookUpAnswersAsAWalkAfterEachChangeOfTheSchedule)
{
    WORLD world;
    world.date = day_of(10, 4);
    // The order matters, because the steps below reach these games by position: game 6 is the
    // league 1 game of 30 September and game 7 the playoff game of league 2.
    std::vector<SCHEDULED_GAME*> opening;
    opening.push_back(make(1, 1, 2, 10, 4));
    opening.push_back(make(1, 3, 4, 10, 4));
    opening.push_back(make(2, 5, 6, 10, 4));
    opening.push_back(make(1, 2, 1, 11, 4));
    opening.push_back(make(2, 6, 5, 12, 4));
    opening.push_back(make(1, 4, 3, 30, 9));
    opening.push_back(make(2, 5, 6, 1, 10, 2010, 3)); // a playoff game
    world.add_scheduled_games(opening);

    // The steps build on each other, each starting from the world the one before left. Those that
    // edit a day, month or team in place call note_schedule_changed. Those that set played or
    // deleted, or append by hand, do not, and the look-ups must still agree with the walk.
    const struct
    {
        const char* change;
        std::function<void()> make_it;
    } changes[] = {
        {"nothing yet", [] {}},
        {"a game is played", [&] { game_of(world, 1)->played = 1; }},
        {"a game is dropped", [&] { game_of(world, 2)->deleted = 1; }},
        {"a game comes into the dropped slot", [&] { world.add_scheduled_game(make(1, 4, 2, 11, 4)); }},
        {"a game comes at the end", [&] { world.add_scheduled_game(make(2, 6, 5, 10, 4)); }},
        {"games come at once", [&]
         { world.add_scheduled_games({make(1, 3, 1, 10, 4), make(1, 1, 3, 12, 4), make(2, 5, 6, 11, 4)}); }},
        {"a game moves a day on",
         [&]
         {
             game_of(world, 3)->day = 11;
             world.note_schedule_changed();
         }},
        {"a game moves into another month",
         [&]
         {
             game_of(world, 4)->day = 2;
             game_of(world, 4)->month = 5;
             world.note_schedule_changed();
         }},
        {"a game gets other teams",
         [&]
         {
             game_of(world, 5)->home_team = 2;
             game_of(world, 5)->away_team = 4;
             world.note_schedule_changed();
         }},
        {"a game is put at the end of the list by hand", [&] { world.scheduled_games.add(make(1, 6, 1, 12, 4)); }},
        {"the day's last open regular game of a league is played",
         [&]
         {
             // All league 1 games are marked, the one on 30 September too, so the league's season
             // must now read as over although no change was announced. The next step clears the
             // result of that September game, game 6.
             for (int32_t i = 0; i < world.scheduled_games.count; ++i)
                 if (auto* game = game_of(world, i + 1); game->league_id == 1)
                     game->played = 1;
         }},
        {"a result is cleared", [&] { game_of(world, 6)->clear_result(); }},
        {"a game with no calendar day", [&] { world.add_scheduled_game(make(2, 5, 6, 31, 4)); }},
        {"the world's day moves on", [&] { world.date = day_of(12, 4); }},
        {"the list is made anew",
         [&]
         {
             // The games are deleted while the list still holds their pointers. From here on the
             // pointers kept in opening are dangling. The two new games go in after the note, so
             // the next question has to find them as well.
             for (int32_t i = 0; i < world.scheduled_games.count; ++i)
                 delete game_of(world, i + 1);
             world.scheduled_games.free_all();
             world.note_schedule_changed();
             world.scheduled_games.add(make(1, 4, 1, 10, 4));
             world.scheduled_games.add(make(1, 2, 3, 11, 4));
         }},
        {"the season's end has passed", [&] { world.date = day_of(1, 11); }},
    };
    // 10 April 2011 shares day and month with opening games but not the year, so an index that
    // ignored the year would fail on it. 2 May has no game until game 4 is moved there.
    const CALENDAR_DATE days[] = {day_of(10, 4), day_of(11, 4), day_of(12, 4), day_of(2, 5),
                                  day_of(30, 9), day_of(1, 10), day_of(10, 4, 2011)};
    for (const auto& change : changes)
    {
        SCOPED_TRACE(change.change);
        change.make_it();
        for (const CALENDAR_DATE& day : days)
            EXPECT_EQ(asked(world, day), walked(world, day)) << day.get_day() << "." << day.get_month();
        // League 3 never has a game, so the walk calls its season over from the first step on.
        for (const int32_t league : {1, 2, 3})
            EXPECT_EQ(world.is_regular_season_over(league), season_over_walked(world, league)) << league;
    }
}

TEST(ScheduleDateIndex, ADaysLookUpsPassOverTheScheduleOnceUntilItChanges)
{
    WORLD world;
    // Home teams cycle through 1 to 3 and away teams through 4 to 6: day 1 is 2 against 5, day 2
    // is 3 against 6, day 3 is 1 against 4.
    for (int day = 1; day <= 30; ++day)
        world.add_scheduled_game(make(1, 1 + day % 3, 4 + day % 3, day, 6));
    // Read after the games are added, so passes made during the adding do not count. The 90
    // questions of the loop below may cost one pass between them.
    const int32_t passes = world.schedule_date_index.passes;
    PTRARRAY list;
    for (int day = 1; day <= 30; ++day)
    {
        world.get_games_on_date(&list, 1, day_of(day, 6));
        ASSERT_EQ(list.count, 1) << day;
        EXPECT_TRUE(world.team_has_game_on_date(1 + day % 3, day_of(day, 6)));
        // This is the home team of the following day: for day 1 it is team 3, who plays on day 2.
        // An index that mixed up neighbouring days would answer true.
        EXPECT_FALSE(world.team_has_game_on_date(1 + (day + 1) % 3, day_of(day, 6)));
    }
    EXPECT_EQ(world.schedule_date_index.passes, passes + 1);
    // A game moved in place and told: the next question reads the list again.
    game_of(world, 1)->day = 2;
    world.note_schedule_changed();
    // Day 2 already had its own game, so the moved one makes two. The stale index would still give
    // one.
    world.get_games_on_date(&list, 1, day_of(2, 6));
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(world.schedule_date_index.passes, passes + 2);
}
