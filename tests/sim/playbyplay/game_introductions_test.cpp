// The commentary that opens a game and introduces each batter: the lines each game type,
// series, standings, crowd and weather give, the batter's notes, and the leader places
// kept for a day.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/short_batting_stats.h"
#include "model/world/division.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/playbyplay/game_introductions_text.h"
#include "sim/playbyplay/game_pbp.h"
#include "model/players/season_player_index.h"
#include "sim/engine/leader_rank_cache.h"
#include "tests/sim/engine/game_text_fixture.h"

namespace
{
using namespace game_text_fixture;
using LINES = std::vector<std::string>;

class GameIntroductions : public GameTextFixture
{
  protected:
    void SetUp() override
    {
        GameTextFixture::SetUp();
        reset_leader_rank_cache();
        game->auto_play = 0;
        league->name.assign("Vorn League");
        game->attendance = 31000;
        game->weather = 1;
        game->temperature = 70;
        game->wind_speed = 0;
        game->wind_direction = 0;
        game->roof_closed = 0;
        park->type = PARK_TYPE_OPEN;
        add_category(193, "Stepping in.");
        add_category(364, "About him.");
        // The season's splits find their games in the open game's schedule.
        GAME_RECORDING_LOOKUP lookup;
        lookup.get_scheduled_game = [](int32_t id) -> const SCHEDULED_GAME* { return db->get_scheduled_game(id); };
        lookup.get_league_level = [](int32_t) { return 1; };
        install_game_recording_lookup(lookup);
    }

    void TearDown() override
    {
        batter()->game_batting_line = nullptr;
        reset_leader_rank_cache();
        reset_game_recording_lookup();
        GameTextFixture::TearDown();
    }

    // The lines the dispatcher's narrator writes with exactly the scripted draws of the
    // commentary stream, and not one of the simulation's.
    template <typename NARRATE> LINES dispatch(const std::vector<int32_t>& draws, NARRATE narrator)
    {
        game->clear_pbp_lists();
        std::vector<int32_t> scripted = draws;
        scripted.push_back(sentinel);
        script_commentary_random_draws(scripted);
        script_random_draws({sentinel});
        narrator();
        EXPECT_EQ(count_scripted_commentary_random_draws(), 1) << "not every commentary draw was taken, or one more";
        EXPECT_EQ(count_scripted_random_draws(), 1) << "the simulation's generator was drawn from";
        reset_random_generator();
        LINES lines;
        for (int32_t i = 0; i < game->pbp_lines.count; ++i)
            lines.emplace_back(static_cast<GAME_PBP*>(game->pbp_lines.items[i])->text.c_str());
        return lines;
    }

    // The commentary lines a narrator writes with exactly the scripted draws.
    template <typename NARRATE> LINES narrate(const std::vector<int32_t>& draws, NARRATE narrator)
    {
        game->clear_pbp_lists();
        std::vector<int32_t> scripted = draws;
        scripted.push_back(sentinel);
        script_random_draws(scripted);
        narrator();
        EXPECT_EQ(count_scripted_random_draws(), 1) << "not every scripted draw was taken, or one more";
        reset_random_generator();
        LINES lines;
        for (int32_t i = 0; i < game->pbp_lines.count; ++i)
            lines.emplace_back(static_cast<GAME_PBP*>(game->pbp_lines.items[i])->text.c_str());
        return lines;
    }
    LINES introduce_game(const std::vector<int32_t>& draws)
    {
        return narrate(draws, [this] { game->narrate_game_introduction(); });
    }
    LINES introduce_batter(const std::vector<int32_t>& draws, int32_t base = 0)
    {
        return narrate(draws, [this, base] { game->narrate_batter_introduction(base); });
    }

    // A played regular-season game between the two clubs, won by the visitors or not.
    SCHEDULED_GAME* add_played_game(int32_t away, int32_t home, bool away_wins)
    {
        auto* played = new SCHEDULED_GAME();
        played->league_id = 1;
        played->away_team = teams[away]->team_id;
        played->home_team = teams[home]->team_id;
        played->day = 10;
        played->month = 6;
        played->year = 2011;
        played->played = 1;
        played->runs0 = away_wins ? 5 : 2;
        played->runs1 = away_wins ? 1 : 3;
        database->world->scheduled_games.add(played);
        played->game_id = database->world->scheduled_games.count;
        return played;
    }

    // One sub-league "East League" with one division "Central" of the two clubs and,
    // when asked, a third club.
    void add_division(bool third_club)
    {
        auto* sub_league = new SUB_LEAGUE();
        sub_league->name.assign("East League");
        auto* division = new DIVISION();
        division->name.assign("Central");
        division->add_team_id(teams[0]->team_id);
        division->add_team_id(teams[1]->team_id);
        if (third_club)
        {
            TEAM* third = new TEAM("Third", "THD", "Owls");
            database->add_team(third, false);
            third->league_id = 1;
            third->record.g = 20;
            third->record.w = 10;
            third->record.l = 10;
            third->record.pct = 0.5;
            division->add_team_id(third->team_id);
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        database->clear_league_cache();
    }

    void set_record(int32_t side, int16_t wins, int16_t losses)
    {
        teams[side]->record.g = static_cast<int16_t>(wins + losses);
        teams[side]->record.w = wins;
        teams[side]->record.l = losses;
        teams[side]->record.pct = static_cast<double>(wins) / (wins + losses);
    }

    // A season line of the batter in the fixture league.
    BASIC_BATTING_STATS* give_season(PLAYER* player, int16_t pa, int16_t ab, int16_t h, uint8_t hr, int16_t rbi,
                                     int16_t r = 0, int16_t sb = 0)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = 2011;
        line->league_id = 1;
        line->level_id = 1;
        line->team_id = player->team_id;
        line->split_id = 1;
        line->g = 30;
        line->pa = pa;
        line->ab = ab;
        line->h = h;
        line->hr = hr;
        line->rbi = rbi;
        line->r = r;
        line->sb = sb;
        player->yearly_batting_records.add(line);
        // Written by hand, not by game recording: told as records that arrived.
        season_line_clock().note_records_arrived(player->id);
        return line;
    }

    // Today's line, as the batter's game line.
    void give_today(int16_t ab, int16_t h, int16_t k, int16_t rbi, int16_t bb, uint8_t d, uint8_t t, uint8_t hr)
    {
        today = std::make_unique<BASIC_BATTING_STATS>();
        today->pa = static_cast<int16_t>(ab + bb);
        today->ab = ab;
        today->h = h;
        today->k = k;
        today->rbi = rbi;
        today->bb = bb;
        today->d = d;
        today->t = t;
        today->hr = hr;
        batter()->game_batting_line = today.get();
    }

    // A plate appearance of the batter in the fixture's scheduled game.
    void give_plate_appearance(uint8_t result, bool pinch_hit, bool runner_on_second)
    {
        auto* pa = new SHORT_BATTING_STATS();
        pa->game_id = scheduled->game_id;
        pa->team_id = static_cast<int16_t>(teams[0]->team_id);
        pa->result = result;
        pa->pinch_hit = pinch_hit ? 1 : 0;
        pa->runner_on_second = runner_on_second ? 1 : 0;
        batter()->plate_appearance_records.add(pa);
    }

    void give_streak(int32_t length)
    {
        for (int32_t i = 0; i < length; ++i)
            batter()->update_streak(0, batter()->league_id, true);
    }

    std::unique_ptr<BASIC_BATTING_STATS> today;
};

// --- placeholders ---

TEST(IntroductionPlaceholders, OnePassNeverRescansAndLongestWins)
{
    // A value holding a placeholder stays as it is; %d_s is not read as %d.
    EXPECT_STREQ(fill_introduction_placeholders("%n has %h_s and %d_s, %d", {{"%n", "Mr %h"},
                                                                              {"%h", "7"},
                                                                              {"%h_s", "one hit"},
                                                                              {"%d", "2"},
                                                                              {"%d_s", "2 doubles"}})
                     .c_str(),
                 "Mr %h has one hit and 2 doubles, 2");
    // First occurrence only; an unknown placeholder and a null value.
    EXPECT_STREQ(fill_introduction_placeholders("%a %a %x", {{"%a", "1"}, {"%x", nullptr}}).c_str(), "1 %a ");
    EXPECT_STREQ(get_counted_phrase(1, "one hit", " hits").c_str(), "one hit");
    EXPECT_STREQ(get_counted_phrase(0, "one hit", " hits").c_str(), "0 hits");
}

// --- the game ---

TEST_F(GameIntroductions, WelcomeLinePerGameType)
{
    struct CASE
    {
        int16_t game_type;
        std::vector<int32_t> draws; // welcome, then crowd and weather
        std::string welcome;
    };
    const std::vector<CASE> cases = {
        {GAME_TYPE_EXHIBITION,
         {number(1, 3)},
         "Welcome to Riverside Park in Home where the Hawks meet the Rovers in an exhibition game."},
        {GAME_TYPE_EXHIBITION, {number(3, 3)}, "Welcome to Vorn Baseball."},
        {GAME_TYPE_ALL_STAR, {}, "Welcome to the 2011 Vorn League Allstar Game!"},
        {GAME_TYPE_SPRING_TRAINING, {number(2, 3)}, "Welcome! The Hawks meet the Rovers in a spring training game today."},
        {GAME_TYPE_REGULAR_SEASON, {number(4, 5)}, "Welcome folks, today it's the Rovers versus the Hawks in Riverside Park!"},
        {7, {number(2, 5)}, "Welcome to Home where the Rovers meet the Hawks."},
    };
    for (const CASE& c : cases)
    {
        scheduled->game_type = c.game_type;
        std::vector<int32_t> draws = c.draws;
        draws.push_back(number(2, 5)); // crowd
        draws.push_back(number(1, 3)); // sunny
        const LINES lines = introduce_game(draws);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.welcome) << c.game_type;
        // Only regular-season games (and unknown types) look at the standings: here the
        // home club's first home game.
        const bool season = c.game_type == GAME_TYPE_REGULAR_SEASON || c.game_type == 7;
        const size_t crowd = lines.size() - 2;
        EXPECT_EQ(lines[crowd], "A crowd of 31000 is on hand today.");
        EXPECT_EQ(lines[crowd - 1] == "It's Opening Day here in Home!", season) << c.game_type;
    }
    // The third exhibition phrase is two lines.
    scheduled->game_type = GAME_TYPE_EXHIBITION;
    const LINES lines = introduce_game({number(3, 3), number(3, 5), number(2, 3)});
    EXPECT_EQ(lines[1], "The Hawks meet the Rovers in Riverside Park for an exhibition game today.");
}

TEST_F(GameIntroductions, PlayoffSeriesStates)
{
    scheduled->game_type = GAME_TYPE_PLAYOFF;
    league->playoffs.round_names[1].assign("Final");
    league->playoffs.best_of[1] = 7;
    league->playoffs.best_of[2] = 5;
    // Without a series between the two clubs the commentary begins with the crowd.
    LINES lines = introduce_game({number(3, 5), number(1, 3)});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "31000 people have come to watch this game.");

    auto* series = new PLAYOFF_FIXTURE();
    series->team_id0 = static_cast<uint32_t>(teams[1]->team_id); // the home club first
    series->team_id1 = static_cast<uint32_t>(teams[0]->team_id);
    league->playoff_fixtures.add(series);
    struct CASE
    {
        uint8_t round, result0, result1; // home wins, visitors' wins
        std::string welcome, series_line;
    };
    const std::vector<CASE> cases = {
        {1, 0, 0, "Welcome to game number one of the Final!", ""},
        {1, 3, 3, "Welcome to game number seven of the Final!", "This is THE game, there is no tomorrow for the loser!"},
        {1, 1, 1, "Welcome to game number three of the Final!", "The series between Home and Away is tied at 1!"},
        {1, 0, 3, "Welcome to game number four of the Final!", "Away is trying to sweep Home today!"},
        {1, 3, 1, "Welcome to game number five of the Final!", "Home has a 3-1 series lead over Away!"},
        {2, 2, 0, "Welcome to game number three of the Round 3!", "Home is trying to sweep Away today!"},
        {1, 4, 4, "Welcome to game number 9 of the Final!", "The series between Home and Away is tied at 4!"},
    };
    for (const CASE& c : cases)
    {
        series->round = c.round;
        series->result0 = c.result0;
        series->result1 = c.result1;
        series->played = static_cast<uint8_t>(c.result0 + c.result1);
        lines = introduce_game({coin(true), number(1, 5), number(1, 3)});
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], c.welcome);
        if (c.series_line.empty())
        {
            EXPECT_EQ(lines.size(), 3u) << "no series line before the first game";
        }
        else
        {
            EXPECT_EQ(lines[1], c.series_line);
        }
    }
    lines = introduce_game({coin(false), number(1, 5), number(1, 3)});
    EXPECT_EQ(lines[0], "Lets get ready for game number 9 of the Final!");
}

TEST_F(GameIntroductions, OpeningDayAndStandings)
{
    add_division(true);
    set_record(0, 30, 20);
    set_record(1, 5, 1);
    // Many road games but no home game yet: opening day, nothing on the standings.
    add_played_game(1, 0, true);
    LINES lines = introduce_game({number(2, 5), number(1, 5), number(1, 3)});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "It's Opening Day here in Home!");

    // After a home game, but the home club has played only 6 - 1 = 5... one game short.
    add_played_game(0, 1, false);
    set_record(1, 4, 1);
    lines = introduce_game({number(2, 5), number(1, 5), number(1, 3)});
    ASSERT_EQ(lines.size(), 3u) << "no standings with 5 games or fewer";

    // With 6 games each: the visitors lead the division, the home club is last of three.
    set_record(1, 2, 4);
    lines = introduce_game({number(2, 5), coin(true), coin(false), number(1, 5), number(1, 3)});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "The Rovers lead the East League Central with their 30-20 record,");
    EXPECT_EQ(lines[2], "while the Hawks sport a record of 2-4, last in the East League Central.");
    // The home club won both games between them, home and away.
    EXPECT_EQ(lines[3], "The Home Hawks lead the season series, 2-0.");
}

TEST_F(GameIntroductions, SeasonSeriesAndSecondPlace)
{
    add_division(true);
    set_record(0, 6, 14);
    set_record(1, 14, 6);
    SCHEDULED_GAME* first = add_played_game(0, 1, false); // the home club's first home game is behind it
    // The home club leads, the visitors are 3rd of 3 and so "last"; one game between them,
    // won by the home club.
    LINES lines = introduce_game({number(1, 5), coin(true), coin(true), number(1, 5), number(1, 3)});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "The Rovers are last in the East League Central with a record of 6-14,");
    EXPECT_EQ(lines[2], "while the Hawks lead the East League Central with their 14-6 record.");
    EXPECT_EQ(lines[3], "The Home Hawks lead the season series, 1-0.");

    // A second place is "2nd"; a tied series.
    set_record(0, 11, 9);
    SCHEDULED_GAME* second = add_played_game(0, 1, true);
    lines = introduce_game({number(1, 5), coin(false), coin(true), number(1, 5), number(1, 3)});
    EXPECT_EQ(lines[1], "The Rovers sport a record of 11-9, 2nd in the East League Central,");
    EXPECT_EQ(lines[3], "The season series between the two is tied at 1.");

    // Their games turned into exhibitions leave none in the season: a first meeting.
    first->game_type = second->game_type = GAME_TYPE_EXHIBITION;
    add_played_game(1, 1, true); // a home game against nobody of the two, so no opening day
    lines = introduce_game({number(1, 5), coin(false), coin(true), number(1, 5), number(1, 3)});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "Both teams meet for the first time this season.");
}

TEST_F(GameIntroductions, CrowdWeatherAndWind)
{
    scheduled->game_type = GAME_TYPE_EXHIBITION;
    struct CASE
    {
        int16_t park_type;
        uint8_t roof_closed;
        int32_t weather, temperature, wind, start;
        std::vector<int32_t> weather_draws;
        LINES expected; // after the welcome
    };
    const std::vector<CASE> cases = {
        {PARK_TYPE_OPEN, 0, 1, 70, 0, 1859, {number(2, 3)},
         {"31000 fans have come to the ballpark today.", "It's 70 degrees and there is not a single cloud in sight."}},
        {PARK_TYPE_OPEN, 0, 2, 65, 5, 1900, {number(1, 3)},
         {"31000 fans have come to the ballpark tonight.", "It's partly cloudy, with a temperature of 65 degrees.",
          "The wind is blowing in from center at 5 miles per hour."}},
        {PARK_TYPE_OPEN, 0, 3, 60, 4, 1305, {number(2, 3)},
         {"31000 fans have come to the ballpark today.", "We have a temperature of 60 degrees and it's very cloudy."}},
        {PARK_TYPE_OPEN, 0, 4, 33, 0, 1305, {},
         {"31000 fans have come to the ballpark today.", "We have 33 degrees and snow in the forecast!"}},
        {PARK_TYPE_OPEN, 0, 4, 34, 0, 1305, {number(2, 3)},
         {"31000 fans have come to the ballpark today.", "We have a temperature of 34 degrees and it may rain later on."}},
        {PARK_TYPE_RETRACTABLE_ROOF, 1, 0, 72, 0, 1305, {},
         {"31000 fans have come to the ballpark today.", "The roof is closed today, as it's raining outside."}},
        {PARK_TYPE_DOME, 0, 1, 72, 12, 1305, {}, {"31000 fans have come to the ballpark today."}},
    };
    for (const CASE& c : cases)
    {
        park->type = c.park_type;
        game->roof_closed = c.roof_closed;
        game->weather = c.weather;
        game->temperature = c.temperature;
        game->wind_speed = c.wind;
        game->wind_direction = 5;
        scheduled->time = static_cast<int16_t>(c.start);
        std::vector<int32_t> draws = {number(1, 3), number(1, 5)};
        draws.insert(draws.end(), c.weather_draws.begin(), c.weather_draws.end());
        const LINES lines = introduce_game(draws);
        const LINES tail(lines.begin() + 1, lines.end());
        EXPECT_EQ(tail, c.expected) << c.weather << " " << c.temperature;
    }
}

// A game nobody follows draws nothing and says nothing, even with a box score and a
// scoring log; a followed one tells its introduction through the dispatcher.
TEST_F(GameIntroductions, DispatcherNarratesOnlyFollowedGames)
{
    scheduled->game_type = GAME_TYPE_EXHIBITION;
    game->auto_play = 1;
    game->pbp_on = 0;
    game->box_score_wanted = 1;
    game->scoring_log_on = 1;
    LINES lines = dispatch({}, [this] {
        game->add_pbp_event(GAME_EVENT_INTRODUCTION);
        game->add_pbp_event(GAME_EVENT_PLAYER_ENTERS, 0);
    });
    EXPECT_TRUE(lines.empty());

    // Told, the introductions draw from the game's commentary stream only.
    game->pbp_on = 1;
    lines = dispatch({number(1, 3), number(1, 5), number(1, 3)}, [this] { game->add_pbp_event(GAME_EVENT_INTRODUCTION); });
    EXPECT_EQ(lines.size(), 3u);
    lines = dispatch({}, [this] { game->add_pbp_event(GAME_EVENT_PLAYER_ENTERS, 0); });
    EXPECT_EQ(lines, LINES{"Stepping in."});
}

// --- the batter ---

TEST_F(GameIntroductions, PinchRunnerIsNamedOnHisBase)
{
    game->runner_on[1] = hitter(0, SHORTSTOP);
    hitter(0, SHORTSTOP)->set_first_name("Ray", database);
    EXPECT_EQ(introduce_batter({}, 2), LINES{"We have a pinch runner on second base, Ray Baird..."});
    EXPECT_TRUE(introduce_batter({}, 3).empty());
}

TEST_F(GameIntroductions, SeasonNoteNeedsMoreThanTwentyPlateAppearances)
{
    BASIC_BATTING_STATS* season = give_season(batter(), 20, 18, 5, 0, 2);
    EXPECT_EQ(introduce_batter({}), LINES{"Stepping in."});
    // With 21 the coin picks a note; against today's opponent he has no game yet.
    season->pa = 21;
    EXPECT_EQ(introduce_batter({coin(false)}), LINES{"About him."});
}

TEST_F(GameIntroductions, AgainstTodaysOpponent)
{
    give_season(batter(), 40, 36, 12, 2, 7);
    // Three earlier games against the home club, with a home run among his 4 hits.
    for (int32_t i = 0; i < 3; ++i)
        add_played_game(0, 1, true);
    for (int32_t i = 0; i < 3; ++i)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = database->world->scheduled_games.count - i;
        line->league_id = 1;
        line->team_id = teams[0]->team_id;
        line->pa = 4;
        line->ab = 4;
        line->h = i == 0 ? 2 : 1;
        line->hr = i == 0 ? 1 : 0;
        line->rbi = 1;
        batter()->game_batting_lines.add(line);
    }
    const LINES lines = introduce_batter({coin(false), number(3, 3)});
    EXPECT_EQ(lines, (LINES{"About him.", "batting .333 versus Home going 4 for 12,", "with 1 home run and 3 RBI..."}));
}

TEST_F(GameIntroductions, PinchHitterFirstTimeAndLater)
{
    batter()->game.game_position = GAME_POSITION_PINCH_HITTER;
    give_plate_appearance(PA_RESULT_SINGLE, true, false);
    give_plate_appearance(PA_RESULT_STRIKEOUT, true, false);
    give_plate_appearance(PA_RESULT_GROUND_OUT, false, false); // not as a pinch hitter
    give_plate_appearance(PA_RESULT_DOUBLE, true, false);
    const LINES lines = introduce_batter({number(1, 3)});
    EXPECT_EQ(lines, (LINES{"Stepping in.", "he is 2 for 3 as a pinch hitter..."}));

    // His second time up is told like anybody's.
    give_today(1, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(introduce_batter({number(2, 3), number(1, 3)}), (LINES{"Stepping in.", "he's 1 for 1..."}));
}

TEST_F(GameIntroductions, ScoringPositionNote)
{
    give_plate_appearance(PA_RESULT_HOME_RUN, false, true);
    give_plate_appearance(PA_RESULT_FLY_OUT, false, true);
    give_plate_appearance(PA_RESULT_SINGLE, false, false);
    give_today(2, 0, 0, 0, 0, 0, 0, 0);
    // The draw says "scoring position" but nobody is on: the line of the game.
    EXPECT_EQ(introduce_batter({number(1, 3), number(1, 3)}), (LINES{"Stepping in.", "he's 0 for 2 today..."}));
    game->runner_on[2] = hitter(0, SHORTSTOP);
    EXPECT_EQ(introduce_batter({number(1, 3), number(2, 3)}),
              (LINES{"Stepping in.", "he's hitting .500 with runners in scoring position,", "with 1 home run and 0 RBI..."}));
}

TEST_F(GameIntroductions, LineOfTheGame)
{
    struct CASE
    {
        int16_t ab, h, k, rbi, bb;
        uint8_t d, t, hr;
        std::vector<int32_t> draws; // after the scoring-position draw
        LINES expected;             // after the category line
    };
    const std::vector<CASE> cases = {
        {2, 2, 0, 0, 0, 0, 0, 0, {number(1, 3)}, {"he's a perfect 2 for 2 today..."}},
        {2, 2, 0, 0, 0, 0, 0, 0, {number(2, 3)}, {"he has 2 hits in as many at-bats today..."}},
        {1, 1, 0, 0, 0, 0, 0, 0, {number(1, 3)}, {"he's 1 for 1..."}},
        {4, 3, 0, 0, 0, 1, 0, 0, {number(1, 3), number(2, 6)}, {"he's 3 for 4 with one double...", "nice going!"}},
        {4, 2, 0, 1, 0, 1, 0, 1, {number(3, 3), number(6, 6)},
         {"he's gone 2 for 4 at the plate so far with one double, one home run and one RBI...",
          "a very good performance today."}},
        {4, 2, 0, 0, 0, 1, 0, 0, {number(1, 3)}, {"he's 2 for 4 with one double..."}},
        {3, 2, 0, 0, 1, 0, 1, 0, {number(1, 3)}, {"he's 2 for 3 with one triple..."}},
        {3, 1, 0, 0, 1, 0, 0, 0, {number(2, 3)}, {"so far he's 1 for 3 today with one walk..."}},
        {3, 2, 0, 4, 0, 0, 0, 2, {number(1, 3)}, {"he's gone deep twice already, going 2 for 3 with 4 RBI!"}},
        {3, 2, 0, 3, 0, 0, 0, 2, {number(2, 3)}, {"has already homered two times in 3 at-bats, driving in 3 today!"}},
        {4, 3, 0, 5, 0, 0, 0, 3, {number(1, 3), number(4, 6)},
         {"he's 3 for 4 with 3 home runs and 5 RBI...", "he's having a good day!"}},
        {1, 0, 1, 0, 0, 0, 0, 0, {}, {}},
        {2, 0, 1, 0, 0, 0, 0, 0, {number(1, 3)}, {"he's 0 for 2 today, with one strikeout..."}},
        {3, 0, 0, 0, 0, 0, 0, 0, {number(3, 3)}, {"he has not gotten a hit in 3 at-bats so far..."}},
    };
    for (const CASE& c : cases)
    {
        give_today(c.ab, c.h, c.k, c.rbi, c.bb, c.d, c.t, c.hr);
        std::vector<int32_t> draws = {number(2, 3)};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        LINES expected = {"Stepping in."};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(introduce_batter(draws), expected) << c.ab << "-" << c.h;
    }
}

TEST_F(GameIntroductions, HittingStreak)
{
    struct CASE
    {
        int32_t streak;
        int16_t game_type;
        std::vector<int32_t> draws;
        bool told;
    };
    const std::vector<CASE> cases = {
        {9, GAME_TYPE_REGULAR_SEASON, {}, false},
        {10, GAME_TYPE_REGULAR_SEASON, {coin(false), number(2, 3)}, true},
        {10, GAME_TYPE_REGULAR_SEASON, {coin(true), number(2, 3)}, true},
        {11, GAME_TYPE_REGULAR_SEASON, {coin(true), number(2, 3)}, true},
        {11, GAME_TYPE_REGULAR_SEASON, {coin(false)}, false},
        {10, GAME_TYPE_EXHIBITION, {coin(true)}, false},
        {10, GAME_TYPE_PLAYOFF, {coin(true)}, false},
    };
    for (const CASE& c : cases)
    {
        batter()->update_streak(0, batter()->league_id, false); // the last case's streak ends
        give_streak(c.streak);
        scheduled->game_type = c.game_type;
        const LINES lines = introduce_batter(c.draws);
        LINES expected = {"Stepping in."};
        if (c.told)
            expected.push_back("he has a hitting streak of " + std::to_string(c.streak) + " games going...");
        EXPECT_EQ(lines, expected) << c.streak << " in type " << c.game_type;
    }
}

TEST_F(GameIntroductions, LeaderPlaces)
{
    add_division(false);
    // Five other hitters of the league, well behind him.
    // Runs and steals all differ, so that his none is no place among the first five.
    for (int32_t i = 0; i < 5; ++i)
        give_season(hitter(1, i), 100, 90, 20, 1, 1, static_cast<int16_t>(50 - i), static_cast<int16_t>(20 - i));
    BASIC_BATTING_STATS* season = give_season(batter(), 51, 45, 20, 9, 30);
    // First in average, home runs and runs batted in: the triple crown, no places.
    EXPECT_EQ(introduce_batter({coin(true)}),
              (LINES{"Stepping in.", "Abel leads the East League in all triple crown categories!"}));
    league->league_state = 3;
    reset_leader_rank_cache();
    EXPECT_EQ(introduce_batter({coin(true)}),
              (LINES{"Stepping in.", "Abel has won the triple crown in the East League this season!"}));
    league->league_state = 2;

    // Behind one man in average and home runs, first in runs batted in: three places.
    give_season(hitter(1, 5), 100, 90, 50, 12, 2, 45, 15);
    reset_leader_rank_cache();
    LINES lines = introduce_batter({coin(true), coin(false)});
    EXPECT_EQ(lines, (LINES{"Stepping in.", "he is 2nd in the East League in batting average with .444...",
                            "2nd in home runs with 9...", "first in RBI with 30..."}));
    // With 50 plate appearances only the category line.
    season->pa = 50;
    EXPECT_EQ(introduce_batter({coin(true)}), LINES{"Stepping in."});
}

// The places come from lists made once a day.
TEST_F(GameIntroductions, LeaderPlacesAreKeptForTheDay)
{
    add_division(false);
    give_season(hitter(1, 0), 100, 90, 20, 5, 1);
    give_season(hitter(1, 1), 100, 90, 20, 5, 1);
    give_season(hitter(1, 2), 100, 90, 20, 3, 1);
    LEADER_RANK_CACHE& cache = leader_rank_cache();
    EXPECT_EQ(cache.get_place(league, 0, LEADER_HOME_RUNS, hitter(1, 0)->id), 1);
    EXPECT_EQ(cache.get_place(league, 0, LEADER_HOME_RUNS, hitter(1, 1)->id), 1);
    EXPECT_EQ(cache.get_place(league, 0, LEADER_HOME_RUNS, hitter(1, 2)->id), 2) << "places count distinct values";
    EXPECT_EQ(cache.get_place(league, 0, LEADER_HOME_RUNS, hitter(0, 0)->id), 0);
    // The sub-league's ten categories are built together.
    EXPECT_EQ(cache.lists_built, LEADER_CATEGORY_COUNT);

    // A new leader later that day is not seen until the date moves on.
    give_season(hitter(0, 0), 100, 90, 20, 9, 1);
    EXPECT_EQ(cache.get_place(league, 0, LEADER_HOME_RUNS, hitter(0, 0)->id), 0);
    EXPECT_EQ(cache.get_place(league, 0, LEADER_BATTING_AVERAGE, hitter(0, 0)->id), 0);
    EXPECT_EQ(cache.lists_built, LEADER_CATEGORY_COUNT);
    database->world->date.set_date(16, 6, 2011);
    EXPECT_EQ(cache.get_place(league, 0, LEADER_HOME_RUNS, hitter(0, 0)->id), 1);
    EXPECT_EQ(cache.get_place(league, 0, LEADER_HOME_RUNS, hitter(1, 0)->id), 2);
    EXPECT_EQ(cache.lists_built, 2 * LEADER_CATEGORY_COUNT);

    // Before the regular season there are no leaders.
    league->league_state = 1;
    EXPECT_EQ(cache.get_place(league, 0, LEADER_HOME_RUNS, hitter(0, 0)->id), 0);
}
// A pinch hitter's plate appearance is marked as one, for his pinch-hitting split.
TEST_F(GameIntroductions, PlateAppearanceRecordKnowsThePinchHitter)
{
    game->current_batter = batter();
    batter()->game.game_position = GAME_POSITION_PINCH_HITTER;
    game->make_plate_appearance_record(PA_SINGLE);
    EXPECT_EQ(game->work_short_batting.pinch_hit, 1);
    batter()->game.game_position = 8;
    game->make_plate_appearance_record(PA_SINGLE);
    EXPECT_EQ(game->work_short_batting.pinch_hit, 0);
}

// A pitcher who has allowed no earned run leads in earned run average.
TEST_F(GameIntroductions, SpotlessEarnedRunAverageLeads)
{
    add_division(false);
    const int16_t earned_runs[] = {0, 10, 10, 12};
    for (int32_t i = 0; i < 4; ++i)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = 2011;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->team_id = teams[1]->team_id;
        line->g = 10;
        line->ip = 30;
        line->er = earned_runs[i];
        pitcher(1, i)->yearly_pitching_records.add(line);
    }
    constexpr int32_t EARNED_RUN_AVERAGE = 2;
    const uint8_t places[] = {1, 2, 2, 3};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(leader_rank_cache().get_place(league, 0, EARNED_RUN_AVERAGE, pitcher(1, i)->id), places[i]) << i;
}
} // namespace
