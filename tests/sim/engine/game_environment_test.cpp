// Weather, paid attendance and its money, rain delays, the crowd's mood and the game
// clock, with the draws scripted where a branch depends on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "sim/engine/game.h"
#include "sim/engine/game_helpers.h"
#include "tests/sim/engine/game_fixture.h"
#include "util/random_numbers.h"

namespace
{
using game_fixture::raw_draw;

void script(const std::vector<std::pair<int32_t, int32_t>>& draws)
{
    std::vector<int32_t> raw;
    for (const auto& [k, n] : draws)
        raw.push_back(raw_draw(k, n));
    script_random_draws(raw);
}

class EnvironmentTest : public game_fixture::GameFixture
{
  protected:
    std::unique_ptr<GAME> game;

    void SetUp() override
    {
        GameFixture::SetUp();
        game = make_game();
    }

    void TearDown() override
    {
        game.reset();
        GameFixture::TearDown();
    }

    // A regular season well under way: 162 games, the home side 100 games in and ten
    // games out, one home game already played (so no opener), a 40,000-seat park, the
    // league's average crowd 30,000 and interest 60 (which draws exactly that), tickets
    // at the league's average of 15, a fifth of the gate to the visitors.
    void set_up_season()
    {
        park->capacity = 40000;
        league->rules_schedule_games_per_team = 162;
        league->rules_average_attendance = 30000;
        league->rules_average_ticket_price = 15.0;
        league->rules_visitor_gate_share = 20;
        league->rules_financials = true;
        for (TEAM* team : teams)
        {
            team->finances.fan_interest = 60;
            team->finances.ticket_price = 15.0;
            team->record.g = 100;
            team->record.gb = 10.0;
        }
        SCHEDULED_GAME* played = new SCHEDULED_GAME();
        played->league_id = 1;
        played->away_team = teams[0]->team_id;
        played->home_team = teams[1]->team_id;
        played->day = 14;
        played->month = 6;
        played->year = 2011;
        played->played = 1;
        played->runs1 = 3;
        played->runs0 = 1;
        database->world->scheduled_games.add(played);
        played->game_id = database->world->scheduled_games.count;
        game->weather = 1;
    }
};

// The park's climate against the weather of the day.
TEST_F(EnvironmentTest, TemperatureWindAndSkyFromThePark)
{
    struct CASE
    {
        const char* name;
        int16_t type;
        int16_t wind;
        int16_t rain;
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t temperature, wind_speed, weather, roof_closed;
    };
    const std::vector<CASE> cases = {
        // A dome draws nothing, whatever the month and the park's wind.
        {"dome", PARK_TYPE_DOME, 12, 50, {}, 75, 0, 0, 0},
        // 60 - 6 + 6, rain on the first draw: the roof closes and it is 70 inside.
        {"retractable roof in rain", PARK_TYPE_RETRACTABLE_ROOF, 0, 50, {{6, 11}, {1, 100}}, 70, 0, 0, 1},
        // The same forecast in an open park: rain falls on the field at 60.
        {"open park in rain", PARK_TYPE_OPEN, 0, 50, {{6, 11}, {1, 100}}, 60, 0, 4, 0},
        // Wind 10 - 2 + 3 with no gust, the park's direction; clear skies add a tenth.
        {"open park, clear and windy",
         PARK_TYPE_OPEN,
         10,
         0,
         {{6, 11}, {3, 3}, {2, 4}, {1, 3}, {50, 100}, {2, 2}},
         66,
         11,
         1,
         0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        park->type = c.type;
        park->wind = c.wind;
        park->wind_direction = 3;
        for (int32_t m = 0; m < 12; ++m)
        {
            park->temperature[m] = 60;
            park->rain[m] = c.rain;
        }
        game->wind_speed = 0;
        script(c.draws);
        game->compute_temperature();
        EXPECT_EQ(count_scripted_random_draws(), 0);
        EXPECT_EQ(game->temperature, c.temperature);
        EXPECT_EQ(game->wind_speed, c.wind_speed);
        EXPECT_EQ(game->weather, c.weather);
        EXPECT_EQ(game->roof_closed, c.roof_closed);
        reset_random_generator();
    }
}

// The day and hour move the fill: 75 percent from interest, 7.5 + 2 off for a club ten
// games out, then the day; the draws add 1, 1 and take 1.
TEST_F(EnvironmentTest, DayAndHourMoveTheCrowd)
{
    set_up_season();
    struct CASE
    {
        const char* name;
        int32_t day;
        int16_t time;
        int32_t attendance;
    };
    const CASE cases[] = {
        {"weekday afternoon", 15, 1305, 22600}, // 75 - 10 - 9.5 + 1 = 56.5 percent
        {"weekday night", 15, 1905, 28600},     // + 5 instead of - 10
        {"Saturday night", 18, 1905, 30200},    // + 9
        {"Sunday afternoon", 19, 1305, 29800},  // + 8
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        database->world->date.set_date_and_time(c.day, 6, 2011, 12, 0, 0);
        scheduled->time = c.time;
        script({{1, 3}, {1, 400}, {1, 50}});
        game->compute_attendance();
        EXPECT_EQ(count_scripted_random_draws(), 0);
        EXPECT_EQ(game->attendance, c.attendance);
        EXPECT_EQ(scheduled->attendance, c.attendance);
        reset_random_generator();
    }
}

// The fill stays within 10 and 99 percent before the draws of the gate; the crowd never
// falls under 10.
TEST_F(EnvironmentTest, FillAndCrowdStayWithinTheirBounds)
{
    set_up_season();
    // Interest 100 draws 46,000 for 40,000 seats: 99 percent plus the whole draw.
    teams[1]->finances.fan_interest = 100;
    teams[1]->record.gb = 0.0;
    script({{1, 2}, {3, 3}, {400, 400}, {1, 50}});
    game->compute_attendance();
    EXPECT_EQ(game->attendance, 39600 + 400 - 1);

    // A 100-seat park in spring training: 10 percent, less 50 at the door, still 10.
    park->capacity = 100;
    scheduled->game_type = GAME_TYPE_SPRING_TRAINING;
    const int32_t season_attendance = teams[1]->finances.attendance;
    script({{1, 3}, {1, 1}, {50, 50}});
    game->compute_attendance();
    EXPECT_EQ(game->attendance, 10);
    EXPECT_EQ(teams[1]->finances.attendance, season_attendance) << "spring crowds stay out of the season";
}

// Who gets the gate: the visitors' share, the playoffs' own account, nothing for an
// exhibition; merchandising only in the regular season.
TEST_F(EnvironmentTest, TheGateIsSharedByKindOfGame)
{
    struct CASE
    {
        const char* name;
        int16_t type;
        int32_t attendance;
        int32_t home_gate, visitors_gate, home_playoff, visitors_playoff;
    };
    const CASE cases[] = {
        // 56.5 percent; 339,000 at the gate, a fifth of it to the visitors.
        {"regular season", GAME_TYPE_REGULAR_SEASON, 22600, 271200, 67800, 0, 0},
        // The finals fill 98 percent, 99 with the draw: 594,000.
        {"playoff finals", GAME_TYPE_PLAYOFF, 39600, 0, 0, 475200, 118800},
        // 75 - 10 - 2 + 1 percent and no money.
        {"exhibition", GAME_TYPE_EXHIBITION, 25600, 0, 0, 0, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_up_season();
        scheduled->game_type = c.type;
        for (TEAM* team : teams)
            team->finances.gate_revenue = team->finances.playoff_revenue =
                team->finances.merchandising_revenue = 0;
        league->playoffs.round = 0;
        league->playoffs.max_round = 1;
        script({{1, 3}, {1, 400}, {1, 50}});
        game->compute_attendance();
        EXPECT_EQ(count_scripted_random_draws(), 0);
        EXPECT_EQ(game->attendance, c.attendance);
        EXPECT_EQ(teams[1]->finances.gate_revenue, c.home_gate);
        EXPECT_EQ(teams[0]->finances.gate_revenue, c.visitors_gate);
        EXPECT_EQ(teams[1]->finances.playoff_revenue, c.home_playoff);
        EXPECT_EQ(teams[0]->finances.playoff_revenue, c.visitors_playoff);
        EXPECT_EQ(teams[1]->finances.merchandising_revenue > 0, c.type == GAME_TYPE_REGULAR_SEASON);
        reset_random_generator();
    }
}

// A regular-season game's charge of each club's share of the payroll leaves each club's
// player_list as the active list its slots build, whatever stood there before (the rest
// of the game reads the list as the active roster).
TEST_F(EnvironmentTest, ExpensesLeaveEachClubItsActiveList)
{
    struct CASE
    {
        const char* name;
        void (*disturb)(TEAM& team);
    };
    const CASE cases[] = {
        {"as built", [](TEAM&) {}},
        {"emptied", [](TEAM& team) { team.player_list.clear(); }},
        {"the last man first",
         [](TEAM& team)
         {
             if (team.player_list.count > 1)
                 std::swap(team.player_list.items[0], team.player_list.items[team.player_list.count - 1]);
         }},
        {"the organisation", [](TEAM& team) { team.build_organization_player_list(); }},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_up_season();
        std::vector<std::vector<void*>> built;
        for (TEAM* team : teams)
        {
            team->build_active_roster_player_list();
            ASSERT_GT(team->player_list.count, 1);
            built.emplace_back(team->player_list.items, team->player_list.items + team->player_list.count);
            c.disturb(*team);
        }
        script({{1, 3}, {1, 400}, {1, 50}});
        game->compute_attendance();
        for (size_t side = 0; side < built.size(); ++side)
        {
            const TEAM* team = teams[side];
            EXPECT_EQ(std::vector<void*>(team->player_list.items, team->player_list.items + team->player_list.count),
                      built[side])
                << "side " << side;
        }
        reset_random_generator();
    }
}

// No park, no seats or no schedule length: nothing divides by zero and no money moves.
TEST_F(EnvironmentTest, MissingParkSeatsOrScheduleBookNothing)
{
    struct CASE
    {
        const char* name;
        bool no_park;
        int32_t capacity;
        uint16_t games;
        bool computed;
    };
    const CASE cases[] = {
        {"no park", true, 40000, 162, false},
        {"no seats", false, 0, 162, false},
        {"no schedule length", false, 40000, 0, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_up_season();
        for (TEAM* team : teams)
            team->finances.gate_revenue = team->finances.player_expenses = team->finances.staff_expenses =
                team->finances.merchandising_revenue = 0;
        park->capacity = c.capacity;
        league->rules_schedule_games_per_team = c.games;
        PARK* kept = game->park;
        if (c.no_park)
            game->park = nullptr;
        game->attendance = 31234;
        game->compute_temperature();
        if (c.no_park)
        {
            EXPECT_EQ(game->temperature, 75);
            EXPECT_EQ(game->wind_speed, 0);
            EXPECT_EQ(game->weather, 0);
        }
        game->weather = 1;
        game->compute_attendance();
        if (c.computed)
            EXPECT_NE(game->attendance, 31234);
        else
            EXPECT_EQ(game->attendance, 31234);
        EXPECT_EQ(scheduled->attendance, game->attendance);
        for (const TEAM* team : teams)
        {
            EXPECT_EQ(team->finances.gate_revenue, 0);
            EXPECT_EQ(team->finances.player_expenses, 0);
            EXPECT_EQ(team->finances.staff_expenses, 0);
            EXPECT_EQ(team->finances.merchandising_revenue, 0);
        }
        game->park = kept;
        reset_random_generator();
    }
}

// The crowd's situation level from the score, the inning, the runners and the outs; the
// base level of the start stays.
TEST_F(EnvironmentTest, CrowdMoodFollowsTheScore)
{
    struct CASE
    {
        const char* name;
        int16_t type;
        uint8_t inning, away_runs, home_runs, away_hits;
        int16_t batting_side, outs;
        int32_t runners;
        int32_t mood;
    };
    const CASE cases[] = {
        {"visitors up 4", GAME_TYPE_REGULAR_SEASON, 3, 5, 1, 5, 0, 0, 0, -5},
        {"visitors up 11", GAME_TYPE_REGULAR_SEASON, 3, 12, 1, 5, 0, 0, 0, -15},
        {"home up 7", GAME_TYPE_REGULAR_SEASON, 3, 1, 8, 5, 0, 0, 0, -3},
        {"home up 11", GAME_TYPE_REGULAR_SEASON, 3, 1, 12, 5, 0, 0, 0, -6},
        {"home up 7 in the playoffs", GAME_TYPE_PLAYOFF, 3, 1, 8, 5, 1, 0, 0, 0},
        {"tied in the 8th, home up, two on", GAME_TYPE_REGULAR_SEASON, 8, 2, 2, 5, 1, 0, 3, 22},
        {"visitors up 2 in the 9th, one on", GAME_TYPE_REGULAR_SEASON, 9, 3, 1, 5, 1, 0, 1, 10},
        {"no-hitter in the 7th", GAME_TYPE_REGULAR_SEASON, 7, 0, 1, 0, 0, 0, 0, 14},
        {"home up 2 in the 9th, one out", GAME_TYPE_REGULAR_SEASON, 9, 1, 3, 5, 0, 1, 0, 14},
        {"home up 5 in the 9th, two out", GAME_TYPE_REGULAR_SEASON, 9, 1, 6, 5, 0, 2, 0, 6},
        {"home up 7 in the 9th of a playoff", GAME_TYPE_PLAYOFF, 9, 1, 8, 5, 0, 2, 0, 18},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        scheduled->game_type = c.type;
        scheduled->innings = c.inning;
        scheduled->runs0 = c.away_runs;
        scheduled->runs1 = c.home_runs;
        scheduled->hits0 = c.away_hits;
        game->batting_side = c.batting_side;
        game->outs = c.outs;
        for (int32_t b = 0; b < 3; ++b)
            game->runner_on[b] = (c.runners >> b) & 1 ? hitter(c.batting_side, b) : nullptr;
        game->crowd_mood = 45;
        game->crowd_mood_extra = 99;
        game->update_margin_mood();
        EXPECT_EQ(game->crowd_mood_extra, c.mood);
        EXPECT_EQ(game->crowd_mood, 45);
    }
    for (PLAYER*& runner : game->runner_on)
        runner = nullptr;
}

// Four pitchers with 250 pitches, 6 runs, no delay, inning 9: 8 + 125 + 6 + 12.
TEST_F(EnvironmentTest, GameClockCountsPitchesRunsInningsAndDelays)
{
    const int32_t thrown[4] = {100, 80, 40, 30};
    for (int32_t i = 0; i < 4; ++i)
    {
        PLAYER* pitcher = this->pitcher(i % 2, i);
        pitcher->game.game_pitches_thrown = static_cast<int16_t>(thrown[i]);
        game->pitchers_used[i % 2].add(pitcher);
    }
    scheduled->innings = 9;
    scheduled->runs0 = 2;
    scheduled->runs1 = 4;
    EXPECT_EQ(game->get_game_clock(), 151);
    game->delay_minutes = 40;
    EXPECT_EQ(game->get_game_clock(), 191);
    for (PTRARRAY& used : game->pitchers_used)
        used.clear();
}

// Rain that starts, and one that turns heavy: the field is wet, the delay is on the
// clock and in the notes, and the pitchers lose part of their limit.
TEST_F(EnvironmentTest, RainStartsAndDelaysTheGame)
{
    PLAYER* home_pitcher = pitcher(1, 0);
    PLAYER* away_pitcher = pitcher(0, 0);
    teams[1]->game_position_player[POSITION_PITCHER] = home_pitcher;
    teams[0]->game_position_player[POSITION_PITCHER] = away_pitcher;
    home_pitcher->game.game_pitch_limit = 100;
    away_pitcher->game.game_pitch_limit = 50;
    game->weather = 4;
    game->temperature = 60;

    // The first inning is never delayed.
    scheduled->innings = 1;
    EXPECT_FALSE(game->handle_weather_delay());
    EXPECT_EQ(game->wet_field, 0);

    // The rain starts and stays light.
    scheduled->innings = 3;
    script({{1, 100}, {2, 50}});
    EXPECT_TRUE(game->handle_weather_delay());
    EXPECT_EQ(game->raining, 1);
    EXPECT_EQ(game->wet_field, 1);
    EXPECT_EQ(game->delay_minutes, 0);

    // It does not stop, and becomes heavy: 25 + 15 minutes, no extra.
    script({{2, 25}, {1, 50}, {25, 55}, {2, 10}, {2, 10}});
    EXPECT_TRUE(game->handle_weather_delay());
    EXPECT_EQ(count_scripted_random_draws(), 0);
    EXPECT_EQ(game->raining, 0);
    EXPECT_EQ(game->delay_minutes, 40);
    EXPECT_NE(std::string(game->special_notes.c_str()).find("Rain delay of 40 minutes in the 3rd inning."),
              std::string::npos);
    EXPECT_EQ(home_pitcher->game.game_pitch_limit, 60);
    EXPECT_EQ(away_pitcher->game.game_pitch_limit, 30);

    // After a delay, new rain needs a second draw as well.
    script({{1, 100}, {2, 20}});
    EXPECT_FALSE(game->handle_weather_delay());
    EXPECT_EQ(game->raining, 0);

    // A closed roof keeps the game dry.
    game->roof_closed = 1;
    EXPECT_FALSE(game->handle_weather_delay());
    teams[0]->game_position_player[POSITION_PITCHER] = nullptr;
    teams[1]->game_position_player[POSITION_PITCHER] = nullptr;
}
} // namespace

namespace
{
// The start of a game fills the stands, and each pitch of a watched game sets the
// crowd's mood.
TEST_F(EnvironmentTest, StartFillsTheStandsAndWatchedPitchesMoveTheCrowd)
{
    set_up_season();
    league->rules_active_roster_limit = 26;
    const int32_t season_attendance = teams[1]->finances.attendance;
    game.reset();
    game = make_game();
    ASSERT_TRUE(game->prepare_game());
    game->start_game();
    EXPECT_GE(game->attendance, 10);
    EXPECT_LE(game->attendance, 40000);
    EXPECT_EQ(scheduled->attendance, game->attendance);
    EXPECT_EQ(teams[1]->finances.attendance, season_attendance + game->attendance);
    // A losing club (no wins in 100 games) starts its crowd at 20, the crowd raises it.
    EXPECT_EQ(game->crowd_mood, std::clamp(20 + (game->attendance - 5000) / 1000, 30, 90));

    // Visitors twenty up: the crowd sags after the next pitch, only when somebody watches.
    scheduled->runs0 = 20;
    game->crowd_mood_extra = 7;
    game->step(0);
    EXPECT_EQ(game->crowd_mood_extra, 7) << "nobody watches";
    game->auto_play = 0;
    game->step(0);
    EXPECT_EQ(game->crowd_mood_extra, -15);
}
} // namespace

namespace
{
// The home-opener question against the club's home record of regular-season games,
// over random schedules: other leagues and kinds of game, games to come, deleted games,
// gaps in the list, and clubs with none of their own games in it.
TEST_F(EnvironmentTest, HomeOpenerAnswersAsTheHomeRecord)
{
    PTRARRAY& games = database->world->scheduled_games;
    const int32_t club_ids[] = {teams[0]->team_id, teams[1]->team_id};
    // The fixture's own games are put aside and back.
    std::vector<void*> fixture_games(games.items, games.items + games.count);
    games.clear();
    const auto drop_games = [&games]
    {
        for (int32_t i = 0; i < games.count; ++i)
            delete static_cast<SCHEDULED_GAME*>(games.items[i]);
        games.clear();
    };
    std::mt19937 draw(51);
    int32_t openers = 0;
    for (int32_t round = 0; round < 300; ++round)
    {
        drop_games();
        const int32_t count = static_cast<int32_t>(draw() % 12);
        for (int32_t k = 0; k < count; ++k)
        {
            if (draw() % 8 == 0)
            {
                games.add(nullptr);
                continue;
            }
            auto* one = new SCHEDULED_GAME();
            one->league_id = draw() % 5 == 0 ? 2 : league->league_id;
            one->home_team = draw() % 6 == 0 ? 99 : club_ids[draw() % 2];
            one->away_team = draw() % 6 == 0 ? 98 : club_ids[draw() % 2];
            one->game_type = static_cast<int16_t>(draw() % 3 == 0   ? GAME_TYPE_SPRING_TRAINING
                                                  : draw() % 5 == 0 ? GAME_TYPE_PLAYOFF
                                                                    : GAME_TYPE_REGULAR_SEASON);
            one->played = static_cast<uint8_t>(draw() % 3 != 0);
            one->deleted = static_cast<uint8_t>(draw() % 7 == 0);
            one->runs0 = static_cast<uint8_t>(draw() % 4);
            one->runs1 = static_cast<uint8_t>(draw() % 4);
            games.add(one);
        }
        database->world->note_schedule_changed();
        // Asked again after a game of the list changed in place (the list and its
        // positions as they were): an answer kept from the first ask must not outlive
        // the game it came from.
        for (int32_t ask = 0; ask < 2; ++ask)
        {
            for (const TEAM* club : teams)
            {
                TEAM_RECORD at_home;
                club->compute_record_split(&at_home, GAME_TYPE_REGULAR_SEASON, 1, 0);
                const bool opener = at_home.w == 0 && at_home.l == 0;
                openers += opener ? 1 : 0;
                ASSERT_EQ(game_helpers::has_played_regular_home_game(*club), !opener)
                    << "round " << round << " ask " << ask;
            }
            if (games.count == 0)
                break;
            if (auto* changed = static_cast<SCHEDULED_GAME*>(games.items[draw() % games.count]))
                switch (draw() % 4)
                {
                case 0:
                    changed->played = 0;
                    break;
                case 1:
                    changed->deleted = 1;
                    break;
                case 2:
                    changed->home_team = 99;
                    break;
                default:
                    changed->game_type = GAME_TYPE_PLAYOFF;
                    break;
                }
        }
    }
    drop_games();
    for (void* kept : fixture_games)
        games.add(kept);
    database->world->note_schedule_changed();
    // Both answers came up often.
    EXPECT_GT(openers, 200);
    EXPECT_LT(openers, 1000);
}
} // namespace
