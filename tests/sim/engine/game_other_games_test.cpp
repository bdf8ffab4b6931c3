// The other games of the date played alongside a watched one, the rain and snow of a
// delay, and the crowd loops' volume.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "util/pending_alert.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/linux_sound_buffer.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_sound.h"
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

int32_t pitches_thrown(const GAME& game)
{
    int32_t pitches = 0;
    for (const PTRARRAY& used : game.pitchers_used)
        for (int32_t i = 0; i < used.count; ++i)
            pitches += static_cast<const PLAYER*>(used.items[i])->game.game_pitches_thrown;
    return pitches;
}

int32_t time_of_day(const GAME& game)
{
    const int32_t start = game.scheduled_game->time;
    return start / 100 * 60 + start % 100 + game.get_game_clock();
}

class OtherGamesTest : public game_fixture::GameFixture
{
  protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        league->rules_active_roster_limit = 26;
    }
    void TearDown() override
    {
        reset_pending_alert();
        GameFixture::TearDown();
    }

    // Another club of the fixture's make with players of its own; the fixture's own two
    // stay teams[0] and [1] with theirs.
    TEAM* add_club()
    {
        TEAM* kept = teams[0];
        std::vector<PLAYER*> kept_pitchers = std::move(pitchers[0]);
        std::vector<PLAYER*> kept_hitters = std::move(hitters[0]);
        pitchers[0].clear();
        hitters[0].clear();
        add_team(0);
        TEAM* club = teams[0];
        teams[0] = kept;
        pitchers[0] = std::move(kept_pitchers);
        hitters[0] = std::move(kept_hitters);
        return club;
    }

    SCHEDULED_GAME* schedule(const TEAM* away, const TEAM* home, int16_t time, int16_t type = GAME_TYPE_REGULAR_SEASON,
                             uint8_t day = 15)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = 1;
        game->away_team = away->team_id;
        game->home_team = home->team_id;
        game->day = day;
        game->month = 6;
        game->year = 2011;
        game->time = time;
        game->game_type = type;
        database->world->scheduled_games.add(game);
        game->game_id = database->world->scheduled_games.count;
        return game;
    }

    std::unique_ptr<GAME> start_watched_game()
    {
        std::unique_ptr<GAME> game = make_game();
        game->auto_play = 0; // the live screen's game
        EXPECT_TRUE(game->prepare_game());
        game->start_game();
        return game;
    }
};

TEST_F(OtherGamesTest, StartsTheComputerGamesOfTheDateLevelWithTheWatchedOne)
{
    scheduled->time = 1905;
    TEAM* clubs[10] = {};
    for (TEAM*& club : clubs)
        club = add_club();
    clubs[6]->human_team = 1;
    SCHEDULED_GAME* early = schedule(clubs[0], clubs[1], 1305);
    SCHEDULED_GAME* late = schedule(clubs[2], clubs[3], 1935);
    schedule(clubs[6], clubs[7], 1305);                               // a human-run club
    schedule(clubs[0], clubs[7], 1305);                               // a club already playing
    schedule(teams[0], clubs[8], 1305);                               // a club of the watched game
    schedule(clubs[8], clubs[9], 1305, GAME_TYPE_ALL_STAR);           // the all-star game
    schedule(clubs[8], clubs[9], 1305)->played = 1;                   // already played
    schedule(clubs[8], clubs[9], 1305, GAME_TYPE_REGULAR_SEASON, 16); // tomorrow

    std::unique_ptr<GAME> game = start_watched_game();
    game->start_other_games();

    ASSERT_EQ(game->other_games.games.count, 2);
    GAME* first = static_cast<GAME*>(game->other_games.games.items[0]);
    GAME* second = static_cast<GAME*>(game->other_games.games.items[1]);
    ASSERT_EQ(first->scheduled_game, early);
    ASSERT_EQ(second->scheduled_game, late);
    for (GAME* other : {first, second})
    {
        EXPECT_EQ(other->options->auto_play, 1);
        EXPECT_EQ(other->options->live_display, 0);
        EXPECT_EQ(other->options->park_id, 1);
        EXPECT_EQ(other->not_started, 0);
    }
    // The 13:05 game was played for six hours of its clock (or to its end) before the
    // 19:05 game's first pitch; it stopped at the first pitch that got it there.
    EXPECT_TRUE(first->game_over || first->get_game_clock() >= 360) << first->get_game_clock();
    EXPECT_LT(first->get_game_clock(), 370);
    // The 19:35 game has not thrown a pitch.
    EXPECT_EQ(pitches_thrown(*second), 0);
    EXPECT_EQ(second->get_inning(), 1);

    // Each pitch of the watched game lets a game that is not ahead play one pitch; the
    // 19:35 game waits until the watched game's time of day reaches its own.
    ASSERT_LT(time_of_day(*game), time_of_day(*second));
    game->advance_other_games();
    EXPECT_EQ(pitches_thrown(*second), 0);
    game->delay_minutes = 40;
    ASSERT_GE(time_of_day(*game), time_of_day(*second));
    game->advance_other_games();
    EXPECT_EQ(pitches_thrown(*second), 1);

    // At the end every one is played out, finished and gone.
    game->game_over = 1;
    game->finish_game();
    EXPECT_EQ(game->other_games.games.count, 0);
    EXPECT_EQ(early->played, 1);
    EXPECT_EQ(late->played, 1);
}

// The date's other games play from streams of their own: the watched game, stepped with
// them alongside, ends exactly as it ends alone, and leaves the simulation's generator
// where it leaves it alone.
TEST_F(OtherGamesTest, TheWatchedGamePlaysAsItWouldWithoutTheOthers)
{
    scheduled->time = 1905;
    TEAM* clubs[4] = {};
    for (TEAM*& club : clubs)
        club = add_club();
    schedule(clubs[0], clubs[1], 1305);
    schedule(clubs[2], clubs[3], 1905);
    const auto play = [&](bool alongside)
    {
        scheduled->clear_result();
        seed_random_generator(4242);
        std::unique_ptr<GAME> game = start_watched_game();
        if (alongside)
            game->start_other_games();
        EXPECT_EQ(game->other_games.games.count, alongside ? 2 : 0);
        for (int32_t pitch = 0; !game->game_over && pitch < 3000; ++pitch)
            game->step(0);
        std::string outcome = std::to_string(scheduled->runs0) + "-" + std::to_string(scheduled->runs1) + " in " +
                              std::to_string(scheduled->innings) + ", " + std::to_string(pitches_thrown(*game)) +
                              " pitches, next";
        for (int32_t i = 0; i < 8; ++i)
            outcome += " " + std::to_string(get_random_number(1000000));
        game.reset();
        return outcome;
    };
    const std::string alone = play(false);
    EXPECT_EQ(play(true), alone);
}

TEST_F(OtherGamesTest, AGameThatCannotBePlayedIsLeftOut)
{
    TEAM* away = add_club();
    TEAM* home = add_club();
    SCHEDULED_GAME* other = schedule(away, home, 1905);
    // A frozen club with too many players: the roster check refuses the game.
    league->rules_active_roster_limit = 25;
    away->prevent_any_moves = 1;
    std::unique_ptr<GAME> game = make_game();
    league->rules_active_roster_limit = 26;
    ASSERT_TRUE(game->prepare_game());
    game->start_game();
    league->rules_active_roster_limit = 25;
    game->start_other_games();
    EXPECT_EQ(game->other_games.games.count, 0);
    EXPECT_EQ(other->played, 0);
}

class WeatherDelayTest : public game_fixture::GameFixture
{
  protected:
    std::unique_ptr<GAME> game;

    void SetUp() override
    {
        GameFixture::SetUp();
        game = make_game();
        game->pbp_on = 1;
        scheduled->innings = 4;
    }
    void TearDown() override
    {
        game.reset();
        GameFixture::TearDown();
    }

    std::vector<std::string> lines() const
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < game->pbp_lines.count; ++i)
            texts.emplace_back(static_cast<const GAME_PBP*>(game->pbp_lines.items[i])->text.c_str());
        return texts;
    }
};

TEST_F(WeatherDelayTest, SnowAtThirtyThreeDegreesRainAtThirtyFour)
{
    struct CASE
    {
        int32_t temperature;
        const char* starts;
    } const cases[] = {{34, "Rain is beginning to fall..."}, {33, "Snow is beginning to fall..."}};
    for (const CASE& c : cases)
    {
        game->clear_pbp_lists();
        game->weather = 4;
        game->raining = 0;
        game->temperature = c.temperature;
        script({{1, 100}, {2, 50}});
        EXPECT_TRUE(game->handle_weather_delay());
        ASSERT_FALSE(lines().empty());
        EXPECT_EQ(lines().back(), c.starts);
    }
}

// Heavy snow, 55 + 15 + 20 + 50 minutes: the longest delay takes both pitchers' whole
// limit, and the note still says "Rain delay".
TEST_F(WeatherDelayTest, ALongDelayTakesTheWholePitchLimit)
{
    PLAYER* home_pitcher = pitcher(1, 0);
    PLAYER* away_pitcher = pitcher(0, 0);
    teams[1]->game_position_player[POSITION_PITCHER] = home_pitcher;
    teams[0]->game_position_player[POSITION_PITCHER] = away_pitcher;
    home_pitcher->game.game_pitch_limit = 100;
    away_pitcher->game.game_pitch_limit = 37;
    game->weather = 4;
    game->raining = 1;
    game->temperature = 30;
    script({{2, 25}, {1, 50}, {55, 55}, {1, 10}, {20, 20}, {1, 10}, {50, 50}});
    EXPECT_TRUE(game->handle_weather_delay());
    EXPECT_EQ(count_scripted_random_draws(), 0);
    EXPECT_EQ(game->delay_minutes, 140);
    EXPECT_EQ(home_pitcher->game.game_pitch_limit, 0);
    EXPECT_EQ(away_pitcher->game.game_pitch_limit, 0);
    const std::vector<std::string> texts = lines();
    EXPECT_EQ(texts.front(), "It's snowing heavily now...");
    EXPECT_EQ(texts.back(), "The snow has stopped, the delay lasted 140 minutes...");
    EXPECT_NE(std::string(game->special_notes.c_str()).find("Rain delay of 140 minutes in the 4th inning."),
              std::string::npos);
    teams[0]->game_position_player[POSITION_PITCHER] = nullptr;
    teams[1]->game_position_player[POSITION_PITCHER] = nullptr;
}

TEST_F(WeatherDelayTest, CloudsTurnToRainExceptUnderARetractableRoof)
{
    game->weather = 3;
    script({{1, 500}, {2, 100}});
    EXPECT_FALSE(game->handle_weather_delay());
    EXPECT_EQ(game->weather, 4);

    game->weather = 3;
    park->type = PARK_TYPE_RETRACTABLE_ROOF;
    script({{1, 500}});
    EXPECT_FALSE(game->handle_weather_delay());
    EXPECT_EQ(game->weather, 3);
    EXPECT_EQ(count_scripted_random_draws(), 0);
}

// The crowd loops follow the crowd level, the second 20 lower, clamped to 0..100, and
// only while the in-game sound is on.
TEST(CrowdVolume, ChannelsOneAndTwoFollowTheCrowdLevel)
{
    GAME_OPTIONS options;
    GAME game(nullptr, &options);
    game.crowd_level = 55;
    game.update_crowd_volume(); // no ballpark sound: nothing to do

    GAME_SOUND sound;
    ballpark_sound = &sound;
    struct CASE
    {
        bool enabled;
        int32_t level;
        int32_t one, two;
    } const cases[] = {{true, 55, 55, 35}, {true, 15, 15, 0}, {true, 130, 100, 100}, {false, 70, 100, 100}};
    for (const CASE& c : cases)
    {
        game_sound_enabled = c.enabled;
        game.crowd_level = c.level;
        game.update_crowd_volume();
        EXPECT_EQ(get_sound_channel(1)->get_volume(), c.one) << c.level;
        EXPECT_EQ(get_sound_channel(2)->get_volume(), c.two) << c.level;
    }
    game_sound_enabled = true;
    ballpark_sound = nullptr;
}
} // namespace
