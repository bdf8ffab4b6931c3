/*
 * Plays small scripted games through PLAYER and checks what reaches the game lines, the season
 * records with their splits, the records against a pitcher and the lists kept afterwards. The
 * fixture installs a lookup that answers from a FAKE_WORLD through one global pointer, so a test
 * changes conditions by writing to its fake. A full game is scheduled first, then the player's old
 * links are dropped, his position and starting flag set, his entry recorded, and then events are
 * filed. Several tests compare the player with a plain reference list or a twin fed the same
 * events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/database/player_award.h"
#include "model/database/player_league_leader.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/players/player_streak.h"
#include "model/players/short_batting_stats.h"
#include "model/world/scheduled_game.h"
#include "model/world/template_id_map.h"
#include "util/random_numbers.h"

namespace game_recording_test
{
// A small world: league 1 is a major league, league 7 a triple-A league; both play the
// 2011 season. Clubs 10 and 11 play in league 1, 30 and 31 in league 7.
constexpr int32_t MAJORS = 1;
constexpr int32_t TRIPLE_A = 7;

// What the fake lookup answers from. The defaults are the common case (a right-handed pitcher,
// full detail, nothing trimmed), so a test writes just the fields it is about.
struct FAKE_WORLD
{
    // A std::map leaves its nodes in place, so a pointer handed out for one game stays valid while
    // later games are added.
    std::map<int32_t, SCHEDULED_GAME> games;
    // A club missing here has league 0 for the lookup; the opponents test uses club 32 as one that
    // no longer exists.
    std::map<int32_t, int32_t> team_leagues{{10, MAJORS}, {11, MAJORS}, {30, TRIPLE_A}, {31, TRIPLE_A}};
    // 1 for a right-handed pitcher, 2 for a left-handed one. The season splits are numbered
    // differently: split 3 is against right-handers and split 2 against left-handers, so throws 1
    // goes with split 3.
    int32_t pitcher_throws = 1;
    // At 3 the game's lines and plate appearances stay in the player's lists; at 0 they are
    // reachable only through the game's links. bat() asks for a plate appearance to be kept when
    // this is above 1.
    int32_t stats_detail = 3;
    // Indexed by the setting asked for (splits, postseason or fielding), so those constants have
    // to stay within 0..2.
    int32_t keep[3] = {CAREER_KEEP_ALL, CAREER_KEEP_ALL, CAREER_KEEP_ALL};
};
// The lookup's lambdas capture nothing and reach the fixture's data through this pointer. It is
// set in SetUp() and null again after TearDown().
FAKE_WORLD* world = nullptr;

// Returned by value, so a test can replace one answer before installing its own copy, as the
// look-up count test does. Unknown leagues, games and clubs answer 0, false or null.
GAME_RECORDING_LOOKUP fake_lookup()
{
    GAME_RECORDING_LOOKUP lookup;
    lookup.get_league_season_year = [](int32_t league) { return league == MAJORS || league == TRIPLE_A ? 2011 : 0; };
    lookup.get_league_level = [](int32_t league) { return league == MAJORS ? 1 : league == TRIPLE_A ? 2 : 0; };
    lookup.league_exists = [](int32_t league) { return league == MAJORS || league == TRIPLE_A; };
    // Read at the time of the call, not when the lookup is installed, so a test may change
    // fake.stats_detail between games. The same holds for pitcher_throws and keep.
    lookup.get_stats_detail = [](int32_t) { return world->stats_detail; };
    lookup.get_scheduled_game = [](int32_t id) -> const SCHEDULED_GAME* {
        auto found = world->games.find(id);
        return found == world->games.end() ? nullptr : &found->second;
    };
    lookup.get_team_league_id = [](int32_t team) {
        auto found = world->team_leagues.find(team);
        return found == world->team_leagues.end() ? 0 : found->second;
    };
    // The player asked about is ignored. Changing fake.pitcher_throws between two bat() calls acts
    // as a change of pitcher and sends the later events to the other split.
    lookup.get_opposing_pitcher_throws = [](const PLAYER*) { return world->pitcher_throws; };
    lookup.get_career_stats_setting = [](int32_t which) { return world->keep[which]; };
    return lookup;
}

// The batter and the pitcher belong to clubs 30 and 31, the default home and away sides of
// add_game(), so a game added without clubs is one between them.
class GameRecording : public ::testing::Test
{
  protected:
    // Declared before the players and therefore destroyed after them.
    FAKE_WORLD fake;
    PLAYER batter;
    PLAYER pitcher;

    void SetUp() override
    {
        // Set before the lookup goes in, because the lambdas dereference it without testing for
        // null.
        world = &fake;
        install_game_recording_lookup(fake_lookup());
        // The generator is shared between tests, so it is reset both before and after each one.
        reset_random_generator();
        batter.team_id = 30;
        batter.league_id = TRIPLE_A;
        pitcher.team_id = 31;
        pitcher.league_id = TRIPLE_A;
        pitcher.position = 1;
    }
    void TearDown() override
    {
        // The links go while the lookup is still in place, and the lookup goes before world
        // becomes null, so the fake lambdas are not left installed over a null pointer.
        batter.clear_game_links();
        pitcher.clear_game_links();
        reset_game_recording_lookup();
        reset_random_generator();
        world = nullptr;
    }

    // Adds a game or, for an id already used, writes over the fields set here; deleted is not
    // among them and keeps its value. The caller may change the game through the returned pointer.
    // Types are 0 regular season, 1 exhibition, 2 spring training, 3 playoffs and 4 all-star.
    SCHEDULED_GAME* add_game(int32_t id, int32_t type, int32_t league = TRIPLE_A, int32_t home = 30,
                             int32_t away = 31)
    {
        SCHEDULED_GAME& game = fake.games[id];
        game.game_id = id;
        game.league_id = league;
        game.home_team = home;
        game.away_team = away;
        game.game_type = static_cast<uint8_t>(type);
        return &game;
    }

    // One plate appearance of the batter as the engine reports it.
    void bat(PLAYER& player, const SCHEDULED_GAME* game, int32_t result, int32_t rbi = 0)
    {
        // An event is a small line holding just what this plate appearance adds, and the records
        // are sums of such lines: a single and a home run give h 1 + 1 = 2 and pa 1 + 1 = 2.
        BASIC_BATTING_STATS line;
        line.pa = 1;
        switch (result)
        {
        case PA_RESULT_STRIKEOUT:
            line.ab = 1;
            line.k = 1;
            break;
        case PA_RESULT_WALK:
            line.bb = 1;
            break;
        case PA_RESULT_GROUND_OUT:
        case PA_RESULT_FLY_OUT:
            line.ab = 1;
            break;
        case PA_RESULT_SINGLE:
            line.ab = line.h = 1;
            break;
        case PA_RESULT_DOUBLE:
            line.ab = line.h = 1;
            line.d = 1;
            break;
        // The batter scores himself, so r is 1, but the runs batted in come from the caller: a
        // home run filed without the rbi argument has rbi 0.
        case PA_RESULT_HOME_RUN:
            line.ab = line.h = 1;
            line.hr = 1;
            line.r = 1;
            break;
        // A result with no case of its own, such as a triple or a hit by pitch, is filed with pa 1
        // and no other count.
        default:
            break;
        }
        line.rbi = static_cast<int16_t>(rbi);
        player.record_game_batting(&line, game);
        SHORT_BATTING_STATS pa;
        pa.game_id = game->game_id;
        pa.result = static_cast<uint8_t>(result);
        // The flag decides whether the appearance also enters plate_appearance_records; it joins
        // game_plate_appearances either way. The returned record is the listed one itself, so a
        // later change through last_plate_appearance, such as sb, shows in the list.
        player.last_plate_appearance = player.add_plate_appearance(&pa, fake.stats_detail > 1);
        // The opponent is pitcher 900 whichever hand pitcher_throws gives, so regular season
        // at-bats filed here share one record even when the hand changes.
        player.record_batting_vs_pitcher(game, 900, result, false);
    }

    // Steps from one game to the next. The whole block is reset, so game_position and
    // in_starting_lineup have to be set again before the player enters; his season records and
    // kept lists stay.
    void new_game(PLAYER& player)
    {
        player.clear_game_links();
        player.game = PLAYER_GAME_BLOCK{};
    }
};

// The four plate appearances fall two and two by the pitcher's hand, so the game's totals must be
// the sums over the two splits: ab 3 is 2 against right-handers plus 1 against left-handers.
TEST_F(GameRecording, BatterLineMatchesTheBoxScore)
{
    const SCHEDULED_GAME* game = add_game(1, 0);
    batter.game.game_position = 6;
    batter.game.in_starting_lineup = 1;
    // The block is filled before he enters; the line checked below carries that position and one
    // start.
    batter.enter_game_as_batter(game, true);
    batter.enter_game_as_fielder(game, true);

    fake.pitcher_throws = 1; // the right-handed starter
    bat(batter, game, PA_RESULT_SINGLE);
    bat(batter, game, PA_RESULT_STRIKEOUT);
    bat(batter, game, PA_RESULT_WALK);
    fake.pitcher_throws = 2; // a left-handed reliever
    bat(batter, game, PA_RESULT_HOME_RUN, 2);
    // A later play: he scores from first on a teammate's double.
    BASIC_BATTING_STATS run;
    // No pa is set, so the run raises r without counting as a plate appearance: pa stays at 4, and
    // so do both lists of appearances.
    run.r = 1;
    batter.record_game_batting(&run, game);

    // The box score line: 3 AB, 2 R, 2 H, 1 HR, 2 RBI, 1 BB, 1 K.
    const BASIC_BATTING_STATS* line = batter.game_batting_line;
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(batter.game_batting_lines.count, 1);
    EXPECT_EQ(line->game_id, 1);
    EXPECT_EQ(line->position, 6);
    EXPECT_EQ(line->year, 2011);
    EXPECT_EQ(line->level_id, 2);
    EXPECT_EQ(line->split_id, 0);
    struct COUNTS
    {
        const char* name;
        int32_t actual, expected;
    };
    const COUNTS counts[] = {{"ab", line->ab, 3}, {"r", line->r, 2},   {"h", line->h, 2},
                             {"hr", line->hr, 1}, {"rbi", line->rbi, 2}, {"bb", line->bb, 1},
                             {"k", line->k, 1},   {"pa", line->pa, 4},   {"g", line->g, 1},
                             {"gs", line->gs, 1}};
    for (const COUNTS& c : counts)
        EXPECT_EQ(c.actual, c.expected) << c.name;

    // The search key is league, level, club and split, in that order. Split 1 is the whole season,
    // 2 against left-handers and 3 against right-handers. The fielding search takes the position
    // in the last place instead.
    const BASIC_BATTING_STATS* season = batter.find_batting_record(TRIPLE_A, 2, 30, 1);
    const BASIC_BATTING_STATS* vs_right = batter.find_batting_record(TRIPLE_A, 2, 30, 3);
    const BASIC_BATTING_STATS* vs_left = batter.find_batting_record(TRIPLE_A, 2, 30, 2);
    ASSERT_TRUE(season && vs_right && vs_left);
    EXPECT_EQ(season->g, 1);
    EXPECT_EQ(season->gs, 1);
    EXPECT_EQ(season->h, 2);
    EXPECT_EQ(season->rbi, 2);
    // The game counts once in the overall record and once in each split he met. The g of the two
    // splits adds up to 2 here for one game, so it cannot serve as a count of games.
    EXPECT_EQ(vs_right->g, 1);
    EXPECT_EQ(vs_right->gs, 1);
    EXPECT_EQ(vs_right->ab, 2);
    EXPECT_EQ(vs_left->g, 1);
    EXPECT_EQ(vs_left->ab, 1);
    EXPECT_EQ(vs_left->r, 2); // the run scored later counts against the pitcher then on
    EXPECT_EQ(batter.yearly_batting_records.count, 3);

    // Against the pitcher: single, strikeout, home run are at-bats; the walk is not.
    ASSERT_EQ(batter.batter_vs_pitcher_records.count, 1);
    auto vs = static_cast<const INDIVIDUAL_BATTING_STATS*>(batter.batter_vs_pitcher_records.items[0]);
    EXPECT_EQ(vs->ab, 3);
    EXPECT_EQ(vs->h, 2);
    EXPECT_EQ(vs->hr, 1);
    EXPECT_EQ(batter.plate_appearance_records.count, 4);
    EXPECT_EQ(batter.game_plate_appearances.count, 4);

    const BASIC_FIELDING_STATS* fielding = batter.find_fielding_record(TRIPLE_A, 2, 30, 6);
    ASSERT_NE(fielding, nullptr);
    EXPECT_EQ(fielding->g, 1);
    EXPECT_EQ(fielding->gs, 1);
    ASSERT_NE(batter.game_fielding_line, nullptr);

    // A second game finds the same season records.
    new_game(batter);
    // The starting flag is not set again after the reset, so g rises to 2 while gs stays 1. No
    // left-hander pitches, which leaves that split at g 1. The pointers found earlier can still be
    // read because the second game adds to the same records.
    const SCHEDULED_GAME* second = add_game(2, 0);
    batter.game.game_position = 6;
    batter.enter_game_as_batter(second, false);
    fake.pitcher_throws = 1;
    bat(batter, second, PA_RESULT_DOUBLE);
    EXPECT_EQ(batter.yearly_batting_records.count, 3);
    EXPECT_EQ(season->g, 2);
    EXPECT_EQ(season->gs, 1);
    EXPECT_EQ(vs_right->g, 2);
    EXPECT_EQ(vs_right->gs, 1);
    EXPECT_EQ(vs_left->g, 1);
    EXPECT_EQ(batter.game_batting_lines.count, 2);
}

// A pitcher's next game makes his repertoire afresh: a pitch he no longer throws is gone,
// one he has learned is in its place, and none is listed twice.
TEST_F(GameRecording, EachGameMakesTheRepertoireAfresh)
{
    pitcher.game.game_position = 1;
    pitcher.pitching_ratings_misc.fastball = 60;
    pitcher.pitching_ratings_misc.curveball = 50;
    pitcher.enter_game_as_pitcher(add_game(1, 0), true);
    ASSERT_EQ(pitcher.game_pitches.count, 2);
    pitcher.pitching_ratings_misc.curveball = 0;
    pitcher.pitching_ratings_misc.knuckleball = 40;
    // The ratings change between the games, and the repertoire must follow at the next entry: one
    // code leaves, one arrives, and the count is 2 again.
    new_game(pitcher);
    pitcher.game.game_position = 1;
    pitcher.enter_game_as_pitcher(add_game(2, 0), true);
    ASSERT_EQ(pitcher.game_pitches.count, 2);
    // The array holds pitch codes stored as pointer values, not addresses, so they are cast back
    // to integers and must not be dereferenced or deleted.
    EXPECT_EQ(reinterpret_cast<intptr_t>(pitcher.game_pitches.items[0]), 9);
    EXPECT_EQ(reinterpret_cast<intptr_t>(pitcher.game_pitches.items[1]), 1);
}

// Sixteen outs go in one at a time as thirds of an inning, and three thirds have to carry into a
// full one: 16 = 5 * 3 + 1, hence ip 5 and ipf 1.
TEST_F(GameRecording, PitcherLineCarriesOutsIntoInnings)
{
    const SCHEDULED_GAME* game = add_game(1, 0);
    pitcher.game.game_position = 1;
    pitcher.game.in_starting_lineup = 1;
    pitcher.pitching_ratings_misc.fastball = 60;
    pitcher.pitching_ratings_misc.knuckleball = 40;
    pitcher.pitching_ratings_misc.curveball = 50;
    pitcher.enter_game_as_pitcher(game, true);
    // Codes follow the pitch ratings (1 fastball .. 12 knucklecurve); the repertoire
    // lists the knuckleball (9) first, then the fastball (1) and the curveball (3).
    ASSERT_EQ(pitcher.game_pitches.count, 3);
    EXPECT_EQ(reinterpret_cast<intptr_t>(pitcher.game_pitches.items[0]), 9);
    EXPECT_EQ(reinterpret_cast<intptr_t>(pitcher.game_pitches.items[1]), 1);
    EXPECT_EQ(reinterpret_cast<intptr_t>(pitcher.game_pitches.items[2]), 3);

    for (int32_t out = 0; out < 16; out++)
    {
        BASIC_PITCHING_STATS event;
        event.ipf = 1;
        event.bf = 1;
        event.ab = 1;
        // The last argument is true for a left-handed batter. Outs 0, 2, .. 14 go to split 2 and
        // the odd ones to split 3, eight each, or 2 innings and 2 thirds. Each record carries its
        // own thirds, so the innings of the splits (2 + 2) do not add up to the season's 5 without
        // their thirds.
        pitcher.record_game_pitching(&event, game, out % 2 == 0);
    }
    BASIC_PITCHING_STATS homer;
    homer.ha = 1;
    homer.hra = 1;
    homer.r = 1;
    homer.er = 1;
    homer.bf = 1;
    homer.ab = 1;
    // The homer adds no third, so the innings stay as they are, while bf becomes 16 + 1 = 17. It
    // is filed against a right-handed batter, so its hra is looked for in split 3.
    pitcher.record_game_pitching(&homer, game, false);

    const BASIC_PITCHING_STATS* line = pitcher.game_pitching_line;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ip, 5);
    EXPECT_EQ(line->ipf, 1);
    EXPECT_EQ(line->ha, 1);
    EXPECT_EQ(line->er, 1);
    EXPECT_EQ(line->bf, 17);
    EXPECT_EQ(line->g, 1);
    EXPECT_EQ(line->gs, 1);
    EXPECT_EQ(line->ra, 0);

    const BASIC_PITCHING_STATS* season = pitcher.find_pitching_record(TRIPLE_A, 2, 31, 1);
    const BASIC_PITCHING_STATS* vs_left = pitcher.find_pitching_record(TRIPLE_A, 2, 31, 2);
    const BASIC_PITCHING_STATS* vs_right = pitcher.find_pitching_record(TRIPLE_A, 2, 31, 3);
    ASSERT_TRUE(season && vs_left && vs_right);
    EXPECT_EQ(season->ip, 5);
    EXPECT_EQ(season->ipf, 1);
    EXPECT_EQ(season->g, 1);
    EXPECT_EQ(season->gs, 1);
    EXPECT_EQ(vs_left->ip, 2); // 8 outs
    EXPECT_EQ(vs_left->ipf, 2);
    EXPECT_EQ(vs_right->ip, 2); // 8 outs and the homer
    EXPECT_EQ(vs_right->ipf, 2);
    EXPECT_EQ(vs_right->hra, 1);
    EXPECT_EQ(vs_left->g, 1);
    EXPECT_EQ(vs_right->gs, 1);

    // A relief appearance in the next game counts as one, not as a start.
    new_game(pitcher);
    const SCHEDULED_GAME* second = add_game(2, 0);
    pitcher.game.game_position = 1;
    // The appearance is counted on entry, before any event is filed: g and ra already show it in
    // the checks that follow.
    pitcher.enter_game_as_pitcher(second, false);
    EXPECT_EQ(season->g, 2);
    EXPECT_EQ(season->gs, 1);
    EXPECT_EQ(season->ra, 1);
    EXPECT_EQ(pitcher.game_pitching_line->ra, 1);
}

// The season's key is looked up when an event files into a record the game has no link
// to yet, not at every event; the next game (its links dropped) looks it up again, for the
// club he plays for then.
TEST_F(GameRecording, SeasonKeyIsLookedUpOncePerRecordAndGame)
{
    // Static because the lambda below captures nothing. It keeps its value after the test ends, so
    // it is set to zero at the start of every run.
    static int32_t lookups = 0;
    lookups = 0;
    GAME_RECORDING_LOOKUP lookup = fake_lookup();
    lookup.get_league_season_year = [](int32_t league)
    {
        ++lookups;
        return league == MAJORS || league == TRIPLE_A ? 2011 : 0;
    };
    // Takes the place of the lookup installed by SetUp(); TearDown() resets it like the other.
    install_game_recording_lookup(lookup);
    const SCHEDULED_GAME* first = add_game(1, 0);
    new_game(batter);
    batter.enter_game_as_batter(first, true);
    new_game(pitcher);
    pitcher.enter_game_as_pitcher(first, true);
    // Counting begins after both players have entered, so any look-ups made by the entries stay
    // out of the three expected below.
    lookups = 0;
    for (int32_t pa = 0; pa < 5; ++pa)
    {
        bat(batter, first, PA_RESULT_SINGLE);
        BASIC_PITCHING_STATS out;
        out.ipf = 1;
        // The sides alternate, beginning with a left-handed batter, so both of the pitcher's
        // splits get their link within his first two outs.
        pitcher.record_game_pitching(&out, first, pa % 2 == 0);
    }
    // The batter's first event links his overall and split records, the pitcher's first
    // his overall record and the split against left-handed batters, his second the split
    // against right-handed ones: three look-ups for ten events.
    EXPECT_EQ(lookups, 3);
    ASSERT_NE(batter.find_batting_record(TRIPLE_A, 2, 30, 1), nullptr);
    EXPECT_EQ(batter.find_batting_record(TRIPLE_A, 2, 30, 1)->h, 5);

    // The club changes between two games. The next hit must open a record under club 31 with h 1
    // and leave club 30's at 5; a link carried over from the first game would have made that 6.
    batter.team_id = 31;
    const SCHEDULED_GAME* second = add_game(2, 0);
    new_game(batter);
    batter.enter_game_as_batter(second, true);
    bat(batter, second, PA_RESULT_SINGLE);
    bat(batter, second, PA_RESULT_WALK);
    ASSERT_NE(batter.find_batting_record(TRIPLE_A, 2, 31, 1), nullptr);
    EXPECT_EQ(batter.find_batting_record(TRIPLE_A, 2, 31, 1)->h, 1);
    EXPECT_EQ(batter.find_batting_record(TRIPLE_A, 2, 30, 1)->h, 5);
}

TEST_F(GameRecording, GameTypesChooseTheirRecords)
{
    // Playoffs: split 21 only, found again by the next playoff game.
    for (int32_t id : {1, 2})
    {
        new_game(batter);
        const SCHEDULED_GAME* game = add_game(id, 3);
        batter.game.in_starting_lineup = 1;
        batter.enter_game_as_batter(game, true);
        // With a left-hander pitching, a playoff hit filed by hand would open a record for split
        // 2, and the check below requires that there is none.
        fake.pitcher_throws = 2;
        bat(batter, game, PA_RESULT_SINGLE);
    }
    ASSERT_EQ(batter.yearly_batting_records.count, 1);
    const BASIC_BATTING_STATS* playoffs = batter.find_batting_record(TRIPLE_A, 2, 30, 21);
    ASSERT_NE(playoffs, nullptr);
    EXPECT_EQ(playoffs->g, 2);
    EXPECT_EQ(playoffs->h, 2);
    EXPECT_EQ(batter.find_batting_record(TRIPLE_A, 2, 30, 2), nullptr);
    // Playoff at-bats are not career totals against a pitcher.
    EXPECT_EQ(batter.batter_vs_pitcher_records.count, 0);

    // Exhibition (1), spring training (2) and all-star (4) games fill only the game line.
    for (int32_t type : {1, 2, 4})
    {
        new_game(batter);
        const SCHEDULED_GAME* game = add_game(10 + type, type);
        batter.enter_game_as_batter(game, true);
        bat(batter, game, PA_RESULT_HOME_RUN);
        EXPECT_EQ(batter.game_batting_line->hr, 1) << type;
    }
    EXPECT_EQ(batter.yearly_batting_records.count, 1);
    // Two playoff lines and one line for each of the three other types make 5, although the season
    // records did not grow beyond the playoff one.
    EXPECT_EQ(batter.game_batting_lines.count, 5);
    EXPECT_TRUE(batter.played_in_spring_training(TRIPLE_A));
    EXPECT_FALSE(batter.played_in_spring_training(MAJORS));
}

// Each case has a player of its own, so totals do not mix. The counts stay 0 when no record was
// opened; a result that is no at-bat therefore passes whether it opens no record or one holding
// zeros.
TEST_F(GameRecording, OnlyRealAtBatsCountAgainstAPitcher)
{
    const SCHEDULED_GAME* game = add_game(1, 0);
    struct CASE
    {
        int32_t result;
        bool sacrifice;
        int32_t ab, h, hr;
    };
    // The sacrifice flag is what takes the at-bat away from the fly out: an out with the flag
    // false, such as the ground out, counts ab 1.
    const CASE cases[] = {
        {PA_RESULT_WALK, false, 0, 0, 0},           {PA_RESULT_HIT_BY_PITCH, false, 0, 0, 0},
        {PA_RESULT_CATCHER_INTERFERENCE, false, 0, 0, 0}, {PA_RESULT_FLY_OUT, true, 0, 0, 0},
        {PA_RESULT_GROUND_OUT, false, 1, 0, 0},     {PA_RESULT_STRIKEOUT, false, 1, 0, 0},
        {PA_RESULT_TRIPLE, false, 1, 1, 0},         {PA_RESULT_HOME_RUN, false, 1, 1, 1},
    };
    for (const CASE& c : cases)
    {
        PLAYER player;
        player.record_batting_vs_pitcher(game, 77, c.result, c.sacrifice);
        int32_t ab = 0, h = 0, hr = 0;
        if (player.batter_vs_pitcher_records.count == 1)
        {
            auto record = static_cast<const INDIVIDUAL_BATTING_STATS*>(
                player.batter_vs_pitcher_records.items[0]);
            EXPECT_EQ(record->opponent_id, 77);
            ab = record->ab;
            h = record->h;
            hr = record->hr;
        }
        EXPECT_EQ(ab, c.ab) << c.result;
        EXPECT_EQ(h, c.h) << c.result;
        EXPECT_EQ(hr, c.hr) << c.result;
    }
}

// A plate appearance finds its record against the pitcher through the kept opponent ids.
// Against the search through every record it replaced, over random plate appearances
// against 60 pitchers, the records hold the same counts in the same order; the ids are
// taken again after the pitcher ids are remapped, after the season's clearing, and
// after the list is replaced by another of the same length (as a load swaps it in);
// where the list holds a pitcher twice, the newer record counts.
TEST_F(GameRecording, VersusPitcherRecordsMatchTheSearchOfEveryRecord)
{
    const SCHEDULED_GAME* game = add_game(1, 0);
    struct RECORD
    {
        int32_t opponent, ab, h, hr;
    };
    std::vector<RECORD> reference;
    // The plain model to compare with. It searches from the back, so the newest record of a
    // pitcher wins, and opens one at the end when there is none. Walks return first, so a pitcher
    // met only in walks has no record.
    auto reference_bat = [&](int32_t pitcher_id, int32_t result)
    {
        if (result == PA_RESULT_WALK)
            return;
        RECORD* found = nullptr;
        for (auto it = reference.rbegin(); it != reference.rend() && found == nullptr; ++it)
            if (it->opponent == pitcher_id)
                found = &*it;
        if (found == nullptr)
        {
            reference.push_back({pitcher_id, 0, 0, 0});
            // Taken after push_back, because growing the vector may move its elements.
            found = &reference.back();
        }
        ++found->ab;
        found->h += result == PA_RESULT_SINGLE || result == PA_RESULT_HOME_RUN;
        found->hr += result == PA_RESULT_HOME_RUN;
    };
    // The sizes are compared first, since the loop reads the player's list by the reference's
    // indexes. A failed ASSERT inside a lambda leaves just the lambda, so the mismatch is reported
    // and the test goes on to its next stage.
    auto expect_same = [&](const char* when)
    {
        ASSERT_EQ(batter.batter_vs_pitcher_records.count, static_cast<int32_t>(reference.size())) << when;
        for (size_t i = 0; i < reference.size(); ++i)
        {
            auto record =
                static_cast<const INDIVIDUAL_BATTING_STATS*>(batter.batter_vs_pitcher_records.items[i]);
            ASSERT_EQ(record->opponent_id, reference[i].opponent) << when << " " << i;
            ASSERT_EQ(record->ab, reference[i].ab) << when << " " << i;
            ASSERT_EQ(record->h, reference[i].h) << when << " " << i;
            ASSERT_EQ(record->hr, reference[i].hr) << when << " " << i;
        }
    };
    constexpr int32_t results[] = {PA_RESULT_STRIKEOUT, PA_RESULT_WALK, PA_RESULT_SINGLE, PA_RESULT_HOME_RUN,
                                   PA_RESULT_GROUND_OUT};
    auto play = [&](int32_t plate_appearances, int32_t first_pitcher)
    {
        for (int32_t i = 0; i < plate_appearances; ++i)
        {
            // get_random_number(60) gives 1..60, so play(3000, 1000) meets pitchers 1001..1060. In
            // the same way get_random_number(5) - 1 is an index from 0 to 4.
            const int32_t pitcher_id = first_pitcher + get_random_number(60);
            const int32_t result = results[get_random_number(5) - 1];
            batter.record_batting_vs_pitcher(game, pitcher_id, result, false);
            reference_bat(pitcher_id, result);
        }
    };
    play(3000, 1000);
    expect_same("played");

    // Pitchers 1001..1060 become 2001..2060: a plate appearance against 2005 counts on
    // the remapped record instead of opening a second one.
    TEMPLATE_ID_MAP players;
    // add_pair takes the new id first and the old one second: 1005 becomes 2005. The reference ids
    // are raised by the same 1000 further down, and the order of the records does not change.
    for (int32_t id = 1001; id <= 1060; ++id)
        players.add_pair(id + 1000, id);
    TEMPLATE_ID_MAPS maps;
    maps.players = &players;
    batter.remap_ids(maps);
    for (RECORD& record : reference)
        record.opponent += 1000;
    play(500, 2000);
    expect_same("remapped");

    // The list is replaced by one of as many records against other pitchers.
    PTRARRAY replacement{32};
    std::vector<RECORD> replaced;
    for (size_t i = 0; i < reference.size(); ++i)
    {
        auto record = new INDIVIDUAL_BATTING_STATS();
        // These ids begin at 5000, while play(500, 5000) draws 5001..5060. With 60 records,
        // pitcher 5000 is never met and 5060 has to open a record at the end, so the new list is
        // both searched and extended.
        record->opponent_id = 5000 + static_cast<int32_t>(i);
        replacement.add(record);
        replaced.push_back({record->opponent_id, 0, 0, 0});
    }
    // The three fields are swapped together so that each array stays consistent. The old records
    // now belong to replacement, which deletes them one by one before giving up its slots. The
    // player is not told of the exchange, so the ids kept for the old list must not be applied to
    // this one even though the count is equal.
    std::swap(batter.batter_vs_pitcher_records.items, replacement.items);
    std::swap(batter.batter_vs_pitcher_records.capacity, replacement.capacity);
    std::swap(batter.batter_vs_pitcher_records.count, replacement.count);
    for (int32_t i = 0; i < replacement.count; ++i)
        delete static_cast<INDIVIDUAL_BATTING_STATS*>(replacement.items[i]);
    replacement.free_all();
    reference = replaced;
    play(500, 5000);
    expect_same("replaced");

    // The season's clearing deletes every record; the next ones start afresh.
    batter.clear_game_logs(0);
    reference.clear();
    play(300, 5000);
    expect_same("cleared");

    // A list read with two records against each pitcher: the newer of the two takes the
    // plate appearances.
    for (int32_t i = 0; i < batter.batter_vs_pitcher_records.count; ++i)
        delete static_cast<INDIVIDUAL_BATTING_STATS*>(batter.batter_vs_pitcher_records.items[i]);
    // The slots still hold pointers to deleted records, so nothing may read the list by its old
    // length from here on.
    batter.batter_vs_pitcher_records.count = 0;
    // The records were deleted from outside the player, so the ids kept for them are dropped by
    // hand before the list is filled again.
    batter.forget_vs_pitcher_ids();
    reference.clear();
    for (int32_t i = 0; i < 120; ++i)
    {
        auto record = new INDIVIDUAL_BATTING_STATS();
        // i % 60 runs through 7000..7059 twice. Pitcher 7005 is held at places 5 and 65, and the
        // record at 65 must take his at-bats. Pitcher 7060, when drawn, opens a record after these
        // 120.
        record->opponent_id = 7000 + i % 60;
        batter.batter_vs_pitcher_records.add(record);
        reference.push_back({record->opponent_id, 0, 0, 0});
    }
    play(500, 7000);
    expect_same("doubled");
}

TEST_F(GameRecording, UnkeptLinesAndPinchHits)
{
    // At detail 0 no list takes the game's line or the plate appearance, yet both must be
    // reachable through the links for as long as the game lasts.
    fake.stats_detail = 0;
    const SCHEDULED_GAME* game = add_game(1, 0);
    batter.game.game_position = 11; // pinch hitter
    batter.enter_game_as_batter(game, false);
    bat(batter, game, PA_RESULT_SINGLE);
    EXPECT_EQ(batter.game_batting_lines.count, 0);
    ASSERT_NE(batter.game_batting_line, nullptr);
    // Game position 11 is a role and not a place in the field, so the line holds position 0 and
    // the role shows in the appearance's pinch_hit instead.
    EXPECT_EQ(batter.game_batting_line->position, 0);
    EXPECT_EQ(batter.game_batting_line->h, 1);
    EXPECT_EQ(batter.plate_appearance_records.count, 0);
    ASSERT_EQ(batter.game_plate_appearances.count, 1);
    EXPECT_EQ(batter.last_plate_appearance->pinch_hit, 1);
    // The links are released at the end of the game (the sanitizer sees any leak).
    batter.clear_game_links();
    EXPECT_EQ(batter.game_batting_line, nullptr);
    EXPECT_EQ(batter.game_plate_appearances.count, 0);
}

// The fields given, in their order, for comparing whole records.
template <typename... FIELDS> std::vector<double> values(FIELDS... fields)
{
    // Whole numbers of up to 32 bits convert to double exactly, so comparing two such vectors
    // compares the fields themselves, in the order given.
    return {static_cast<double>(fields)...};
}

// A game's own lines and plate appearances that no list keeps wait for the player's next
// game, which must start from them as from new ones; whatever a list keeps stays as the
// game left it and is never handed out again.
TEST_F(GameRecording, ANextGameStartsFromFreshLinesWhateverTheLastOneKept)
{
    // The fields are named one by one in these lambdas: a field added to a record is not compared
    // until it is listed here too.
    auto batting_of = [](const BASIC_BATTING_STATS& l) {
        return values(l.year, l.team_id, l.game_id, l.league_id, l.level_id, l.split_id, l.position, l.ab, l.h,
                      l.k, l.pa, l.pitches_seen, l.r, l.rbi, l.bb, l.sb, l.g, l.gs, l.d, l.t, l.hr, l.cs, l.ibb,
                      l.gdp, l.sh, l.sf, l.hp, l.ci, l.vorp);
    };
    auto pitching_of = [](const BASIC_PITCHING_STATS& l) {
        return values(l.year, l.team_id, l.game_id, l.ip, l.ipf, l.ab, l.ha, l.k, l.bf, l.r, l.er, l.g, l.gs, l.ra,
                      l.s, l.vorp);
    };
    auto fielding_of = [](const BASIC_FIELDING_STATS& l) {
        return values(l.year, l.team_id, l.position, l.tc, l.a, l.po, l.g, l.gs, l.e, l.ip, l.ipf);
    };
    auto appearance_of = [](const SHORT_BATTING_STATS& pa) {
        return values(pa.game_id, pa.pitcher_id, pa.result, pa.pinch_hit, pa.sb, pa.rbi, pa.r);
    };
    // The game after the first, played by the player and by a twin who played no other.
    auto play_second_game = [&](PLAYER& player, const SCHEDULED_GAME* game) {
        // All three roles are entered in one game, so that a batting, a fielding and a pitching
        // line are each asked for again.
        player.game.game_position = 6;
        player.enter_game_as_batter(game, true);
        player.enter_game_as_fielder(game, true);
        player.enter_game_as_pitcher(game, true);
        bat(player, game, PA_RESULT_STRIKEOUT);
        BASIC_PITCHING_STATS out;
        out.bf = 1;
        out.ab = 1;
        player.record_game_pitching(&out, game, false);
    };
    // At detail 0 the first game's lines are free to be used again. At detail 3 the lists hold the
    // batting and pitching lines and the appearance, and using one again would overwrite the first
    // game.
    for (const int32_t detail : {0, 3})
    {
        SCOPED_TRACE(detail);
        fake.stats_detail = detail;
        const SCHEDULED_GAME* first = add_game(1, 0);
        const SCHEDULED_GAME* second = add_game(2, 0);
        PLAYER player;
        player.team_id = 30;
        player.league_id = TRIPLE_A;
        player.game.game_position = 11; // a pinch hitter who stays in to pitch
        player.enter_game_as_batter(first, false);
        bat(player, first, PA_RESULT_HOME_RUN, 2);
        // The first game leaves counts that the second does not produce, such as sb 1 here, po 3
        // and e 1 in the field, and vorp 0.5 on the mound. A record used again without being
        // emptied would therefore differ from the twin's.
        player.last_plate_appearance->sb = 1;
        player.enter_game_as_fielder(first, false);
        player.game_fielding_line->po = 3;
        player.game_fielding_line->e = 1;
        player.enter_game_as_pitcher(first, false);
        BASIC_PITCHING_STATS inning;
        inning.ip = 1;
        inning.bf = 4;
        inning.ha = 1;
        inning.k = 2;
        inning.r = inning.er = 1;
        inning.s = 1;
        inning.vorp = 0.5;
        player.record_game_pitching(&inning, first, false);
        // Copied as values before new_game(), because afterwards the links are null and there is
        // no way to the lines through them.
        const std::vector<double> kept_batting = batting_of(*player.game_batting_line);
        const std::vector<double> kept_pitching = pitching_of(*player.game_pitching_line);
        const std::vector<double> kept_appearance = appearance_of(*player.last_plate_appearance);
        new_game(player);
        // The unkept records wait (else this test would see only fresh ones).
        EXPECT_EQ(player.spare_batting_line != nullptr, detail == 0);
        EXPECT_EQ(player.spare_pitching_line != nullptr, detail == 0);
        EXPECT_EQ(player.spare_plate_appearances.count, detail == 0 ? 1 : 0);
        EXPECT_NE(player.spare_fielding_line, nullptr); // in no list at any detail

        play_second_game(player, second);
        // The twin has played no earlier game and so holds no spares; its lines show what the
        // second game yields from new records.
        PLAYER twin;
        twin.team_id = 30;
        twin.league_id = TRIPLE_A;
        play_second_game(twin, second);
        EXPECT_EQ(batting_of(*player.game_batting_line), batting_of(*twin.game_batting_line));
        EXPECT_EQ(pitching_of(*player.game_pitching_line), pitching_of(*twin.game_pitching_line));
        EXPECT_EQ(fielding_of(*player.game_fielding_line), fielding_of(*twin.game_fielding_line));
        ASSERT_EQ(player.game_plate_appearances.count, 1);
        EXPECT_EQ(appearance_of(*player.last_plate_appearance), appearance_of(*twin.last_plate_appearance));
        if (detail > 0)
        {
            ASSERT_EQ(player.game_batting_lines.count, 2);
            ASSERT_EQ(player.game_pitching_lines.count, 2);
            ASSERT_EQ(player.plate_appearance_records.count, 2);
            EXPECT_EQ(batting_of(*static_cast<const BASIC_BATTING_STATS*>(player.game_batting_lines.items[0])),
                      kept_batting);
            EXPECT_EQ(pitching_of(*static_cast<const BASIC_PITCHING_STATS*>(player.game_pitching_lines.items[0])),
                      kept_pitching);
            EXPECT_EQ(
                appearance_of(*static_cast<const SHORT_BATTING_STATS*>(player.plate_appearance_records.items[0])),
                kept_appearance);
        }
        twin.clear_game_links();
        player.clear_game_links();
    }
}

// Clearing a player whose links are all clear changes nothing; any one link set is
// cleared, and a fielder's links are taken for changed.
TEST_F(GameRecording, ClearingFindsAnyOneLinkSet)
{
    // The season records and this appearance are locals, so clear_game_links() may only drop the
    // pointers to them. The lines and the game's own appearance are made with new, because the
    // player takes them over and holds them as spares until he is destroyed.
    BASIC_BATTING_STATS batting_record;
    BASIC_PITCHING_STATS pitching_record;
    BASIC_FIELDING_STATS fielding_record;
    SHORT_BATTING_STATS appearance;
    struct CASE
    {
        const char* name;
        std::function<void(PLAYER&)> link;
    };
    const std::vector<CASE> cases = {
        {"none", [](PLAYER&) {}},
        {"batting record", [&](PLAYER& p) { p.game_batting_record = &batting_record; }},
        {"batting record against left-handers", [&](PLAYER& p) { p.game_batting_vs_left_record = &batting_record; }},
        {"batting record against right-handers",
         [&](PLAYER& p) { p.game_batting_vs_right_record = &batting_record; }},
        {"batting line", [](PLAYER& p) { p.game_batting_line = new BASIC_BATTING_STATS(); }},
        {"last plate appearance", [&](PLAYER& p) { p.last_plate_appearance = &appearance; }},
        {"plate appearance of the game", [](PLAYER& p) { p.game_plate_appearances.add(new SHORT_BATTING_STATS()); }},
        {"pitching record", [&](PLAYER& p) { p.game_pitching_record = &pitching_record; }},
        {"pitching record against left-handers",
         [&](PLAYER& p) { p.game_pitching_vs_left_record = &pitching_record; }},
        {"pitching record against right-handers",
         [&](PLAYER& p) { p.game_pitching_vs_right_record = &pitching_record; }},
        {"pitching line", [](PLAYER& p) { p.game_pitching_line = new BASIC_PITCHING_STATS(); }},
        {"fielding record", [&](PLAYER& p) { p.game_fielding_record = &fielding_record; }},
        {"fielding line", [](PLAYER& p) { p.game_fielding_line = new BASIC_FIELDING_STATS(); }},
    };
    for (const CASE& each : cases)
    {
        SCOPED_TRACE(each.name);
        PLAYER player;
        each.link(player);
        const bool linked = std::string(each.name) != "none";
        // The counter is static and shared by all players, so just its change across the call is
        // compared. It has to move for any link, even a batting one, and stay still in the "none"
        // case.
        const uint64_t changes = PLAYER::fielding_link_changes;
        player.clear_game_links();
        EXPECT_EQ(PLAYER::fielding_link_changes != changes, linked);
        EXPECT_EQ(player.game_batting_record, nullptr);
        EXPECT_EQ(player.game_batting_vs_left_record, nullptr);
        EXPECT_EQ(player.game_batting_vs_right_record, nullptr);
        EXPECT_EQ(player.game_batting_line, nullptr);
        EXPECT_EQ(player.last_plate_appearance, nullptr);
        EXPECT_EQ(player.game_plate_appearances.count, 0);
        EXPECT_EQ(player.game_pitching_record, nullptr);
        EXPECT_EQ(player.game_pitching_vs_left_record, nullptr);
        EXPECT_EQ(player.game_pitching_vs_right_record, nullptr);
        EXPECT_EQ(player.game_pitching_line, nullptr);
        EXPECT_EQ(player.game_fielding_record, nullptr);
        EXPECT_EQ(player.game_fielding_line, nullptr);
        // A line or appearance of the game that no list kept waits as a spare.
        EXPECT_EQ(player.spare_batting_line != nullptr, std::string(each.name) == "batting line");
        EXPECT_EQ(player.spare_pitching_line != nullptr, std::string(each.name) == "pitching line");
        EXPECT_EQ(player.spare_fielding_line != nullptr, std::string(each.name) == "fielding line");
        EXPECT_EQ(player.spare_plate_appearances.count,
                  std::string(each.name) == "plate appearance of the game" ? 1 : 0);
    }
}

TEST_F(GameRecording, APlayerDestroyedDuringAGameFreesItsGameLines)
{
    fake.stats_detail = 0;
    const SCHEDULED_GAME* game = add_game(1, 0);
    // Made with new so that the destructor runs inside the test while the links are still set.
    // TearDown() clears only batter and pitcher and would not reach this player.
    auto* substitute = new PLAYER;
    substitute->team_id = 30;
    substitute->league_id = TRIPLE_A;
    substitute->game.game_position = 11;
    substitute->enter_game_as_batter(game, false);
    bat(*substitute, game, PA_RESULT_SINGLE);
    ASSERT_NE(substitute->game_batting_line, nullptr);
    ASSERT_EQ(substitute->game_plate_appearances.count, 1);
    // The leak checker fails the test if the unkept lines outlive the player.
    delete substitute;
}

TEST_F(GameRecording, OpponentsSkipDeletedGamesAndMissingClubs)
{
    add_game(1, 0, TRIPLE_A, 30, 31);     // batted at home against 31
    add_game(2, 0, TRIPLE_A, 32, 30);     // club 32 no longer exists
    add_game(3, 0, TRIPLE_A, 30, 31)->deleted = 1;
    // The club on the line decides, not the player's present one: he belongs to club 30 but
    // pitched this game for club 10, so his opponent is 11.
    add_game(4, 0, MAJORS, 11, 10);       // pitched for 10 (a call-up) against 11
    for (int32_t id : {1, 2, 3})
    {
        auto line = new BASIC_BATTING_STATS();
        line->game_id = id;
        line->team_id = 30;
        line->year = 2011;
        batter.game_batting_lines.add(line);
    }
    auto pitched = new BASIC_PITCHING_STATS();
    pitched->game_id = 4;
    pitched->team_id = 10;
    pitched->year = 2011;
    batter.game_pitching_lines.add(pitched);
    auto old_season = new BASIC_PITCHING_STATS();
    old_season->game_id = 1;
    old_season->team_id = 30;
    // The lookup gives 2011 as the season of both leagues, so this line belongs to an earlier one.
    old_season->year = 2010;
    batter.game_pitching_lines.add(old_season);

    PTRARRAY opponents;
    batter.list_opponent_teams_this_season(&opponents);
    // The array holds club ids as pointer values. Its count is checked as well as the set, because
    // a set would hide an opponent listed twice.
    std::set<intptr_t> ids;
    for (int32_t i = 0; i < opponents.count; i++)
        ids.insert(reinterpret_cast<intptr_t>(opponents.items[i]));
    EXPECT_EQ(opponents.count, 2);
    EXPECT_EQ(ids, (std::set<intptr_t>{31, 11}));
}

TEST_F(GameRecording, ClearingTrimsByTheCareerSettings)
{
    struct SEED
    {
        int32_t league, level, split, year;
    };
    // Only the second and third seeds meet every condition for trimming: league 7, this season,
    // and split 2 or 3. The fourth differs from the second by its year, the fifth by its split and
    // the sixth by its league and level.
    const SEED seeds[] = {
        {TRIPLE_A, 2, 1, 2011}, {TRIPLE_A, 2, 2, 2011}, {TRIPLE_A, 2, 3, 2011},
        {TRIPLE_A, 2, 2, 2010}, {TRIPLE_A, 2, 21, 2011}, {MAJORS, 1, 2, 2011},
    };
    for (const SEED& s : seeds)
    {
        auto record = new BASIC_BATTING_STATS();
        record->league_id = s.league;
        record->level_id = static_cast<uint8_t>(s.level);
        record->split_id = static_cast<uint8_t>(s.split);
        record->year = static_cast<int16_t>(s.year);
        batter.yearly_batting_records.add(record);
    }
    auto fielding = new BASIC_FIELDING_STATS();
    fielding->league_id = TRIPLE_A;
    fielding->level_id = 2;
    fielding->year = 2011;
    batter.yearly_fielding_records.add(fielding);
    auto leader = new PLAYER_LEAGUE_LEADER();
    // League 3 is one that fake_lookup() reports as not existing.
    leader->league_id = 3;
    batter.league_leaders.add(leader);

    fake.keep[CAREER_KEEP_SPLITS] = CAREER_KEEP_MAJOR_LEAGUES;
    batter.clear_game_logs(TRIPLE_A);
    // This season's triple-A splits go; last season's, the overall and playoff lines and
    // the major-league split stay.
    ASSERT_EQ(batter.yearly_batting_records.count, 4);
    auto record = [&](int32_t i) { return static_cast<const BASIC_BATTING_STATS*>(batter.yearly_batting_records.items[i]); };
    // The records that stay keep their order, so they can be checked by index: the first, fourth,
    // fifth and sixth seeds are now at places 0 to 3.
    EXPECT_EQ(record(0)->split_id, 1);
    EXPECT_EQ(record(1)->year, 2010);
    EXPECT_EQ(record(2)->split_id, 21);
    EXPECT_EQ(record(3)->league_id, MAJORS);
    // Fielding follows a setting of its own, still at keeping all, so this record stays although
    // its league and season are those being trimmed.
    EXPECT_EQ(batter.yearly_fielding_records.count, 1);
    EXPECT_EQ(batter.league_leaders.count, 1);

    // Clearing the statistics of league 7 also drops the leader place of league 3.
    batter.clear_league_statistics(TRIPLE_A);
    EXPECT_EQ(batter.yearly_batting_records.count, 1);
    EXPECT_EQ(batter.yearly_fielding_records.count, 0);
    EXPECT_EQ(batter.league_leaders.count, 0);
}

// Each setting that trims has its own records read; with every setting keeping all,
// nothing goes.
TEST_F(GameRecording, ClearingReadsTheRecordsOfEachSettingThatTrims)
{
    const int32_t ALL = CAREER_KEEP_ALL;
    const int32_t MAJOR = CAREER_KEEP_MAJOR_LEAGUES;
    // A row limits at most one setting to the major leagues. The triple-A player then loses split
    // 2 to the splits setting, split 21 to the postseason setting or his fielding record to the
    // fielding setting; the overall split 1 stays in all four rows.
    const struct
    {
        int32_t splits, post, fielding;
        std::vector<int32_t> batting_splits_left;
        int32_t fielding_left;
    } cases[] = {
        {ALL, ALL, ALL, {1, 2, 21}, 1},
        {MAJOR, ALL, ALL, {1, 21}, 1},
        {ALL, MAJOR, ALL, {1, 2}, 1},
        {ALL, ALL, MAJOR, {1, 2, 21}, 0},
    };
    for (const auto& c : cases)
    {
        for (const int32_t split : {1, 2, 21})
        {
            auto record = new BASIC_BATTING_STATS();
            record->league_id = TRIPLE_A;
            record->level_id = 2;
            record->split_id = static_cast<uint8_t>(split);
            record->year = 2011;
            batter.yearly_batting_records.add(record);
        }
        auto fielding = new BASIC_FIELDING_STATS();
        fielding->league_id = TRIPLE_A;
        fielding->level_id = 2;
        fielding->year = 2011;
        batter.yearly_fielding_records.add(fielding);
        fake.keep[CAREER_KEEP_SPLITS] = c.splits;
        fake.keep[CAREER_KEEP_POSTSEASON] = c.post;
        fake.keep[CAREER_KEEP_FIELDING] = c.fielding;
        batter.clear_game_logs(TRIPLE_A);
        std::vector<int32_t> left;
        for (int32_t i = 0; i < batter.yearly_batting_records.count; ++i)
            left.push_back(static_cast<const BASIC_BATTING_STATS*>(batter.yearly_batting_records.items[i])->split_id);
        EXPECT_EQ(left, c.batting_splits_left) << c.splits << c.post << c.fielding;
        EXPECT_EQ(batter.yearly_fielding_records.count, c.fielding_left) << c.splits << c.post << c.fielding;
        // Takes out what this row left, so the next starts from empty lists; otherwise its split 1
        // would be found twice.
        batter.clear_league_statistics(TRIPLE_A);
    }
}

// A player holding no more than one trimmed record still has it trimmed: the pass over
// players with nothing to give up looks at every list the trimming reads.
TEST_F(GameRecording, ARecordHeldAloneIsTrimmedAsAnyOther)
{
    fake.keep[CAREER_KEEP_SPLITS] = CAREER_KEEP_MAJOR_LEAGUES;
    fake.keep[CAREER_KEEP_FIELDING] = CAREER_KEEP_MAJOR_LEAGUES;
    // Generic so that one lambda fills the key of three record types. It returns the pointer with
    // its own type, which lets the caller still set split_id.
    const auto keyed = [](auto* record)
    {
        record->league_id = TRIPLE_A;
        record->level_id = 2;
        record->year = 2011;
        return record;
    };
    for (const char* kind : {"batting", "pitching", "fielding"})
    {
        const std::string held = kind;
        if (held == "batting")
        {
            auto* split = keyed(new BASIC_BATTING_STATS());
            split->split_id = 2;
            batter.yearly_batting_records.add(split);
        }
        else if (held == "pitching")
        {
            auto* split = keyed(new BASIC_PITCHING_STATS());
            split->split_id = 2;
            batter.yearly_pitching_records.add(split);
        }
        else
            batter.yearly_fielding_records.add(keyed(new BASIC_FIELDING_STATS()));
        batter.clear_game_logs(TRIPLE_A);
        // One record was added in this round, so a sum of 0 over the three lists shows that it
        // went, whichever list held it.
        EXPECT_EQ(batter.yearly_batting_records.count + batter.yearly_pitching_records.count +
                      batter.yearly_fielding_records.count,
                  0)
            << held;
        batter.clear_league_statistics(TRIPLE_A);
    }
}

TEST_F(GameRecording, FieldingExperienceGrowsByDraws)
{
    const SCHEDULED_GAME* regular = add_game(1, 0);
    const SCHEDULED_GAME* spring = add_game(2, 2);
    batter.age = 25;
    batter.game.game_position = 4;
    struct CASE
    {
        const SCHEDULED_GAME* game;
        int32_t before;
        std::vector<int32_t> draws;
        int32_t after;
    };
    // A draw of 0 grants the point and RANDOM_DRAW_MAX refuses it. Spring training from 60 gives
    // 60 + 1 + 2 = 63, while 200 does not rise even on low draws.
    const CASE cases[] = {
        {regular, 10, {}, 11},                                   // under 50: always
        {regular, 60, {0}, 61},                                  // a low draw
        {regular, 60, {RANDOM_DRAW_MAX}, 60},                    // a high draw
        {spring, 60, {0, 0}, 63},                                // spring adds two more
        {regular, 200, {0, 0}, 200},                             // full
    };
    for (const CASE& c : cases)
    {
        // Each case begins from the reset generator; a case with no draws listed runs unscripted.
        reset_random_generator();
        batter.fielding_experience[4] = static_cast<uint8_t>(c.before);
        if (!c.draws.empty())
            script_random_draws(c.draws);
        batter.enter_game_as_fielder(c.game, true);
        EXPECT_EQ(batter.fielding_experience[4], c.after) << c.before;
        // Only the links are dropped and not the block, so game_position is still 4 for the next
        // case.
        batter.clear_game_links();
    }
    // A position player pitching gains nothing at the mound.
    batter.position = 4;
    batter.game.game_position = 1;
    // At 10 the first case above gained without needing a draw, so an unchanged 10 here means the
    // mound gives no experience, not that a draw failed.
    batter.fielding_experience[1] = 10;
    batter.enter_game_as_fielder(regular, false);
    EXPECT_EQ(batter.fielding_experience[1], 10);
}

TEST_F(GameRecording, StreakQueries)
{
    auto add_streak = [&](int32_t league, int32_t kind, int32_t length, bool ended, int32_t end_year) {
        auto streak = new PLAYER_STREAK();
        streak->league_id = league;
        streak->kind = static_cast<uint8_t>(kind);
        streak->length = static_cast<uint8_t>(length);
        streak->ended = ended ? 1 : 0;
        // A running streak gets no end date, so its year has to be judged by the ended flag.
        if (ended)
            streak->end_date.set_date(1, 6, static_cast<int16_t>(end_year));
        batter.streaks.add(streak);
        return streak;
    };
    add_streak(TRIPLE_A, STREAK_HITTING, 30, true, 2009);
    add_streak(TRIPLE_A, STREAK_SCORING, 9, false, 0);
    add_streak(TRIPLE_A, STREAK_HITTING, 12, true, 2011);
    PLAYER_STREAK* later = add_streak(TRIPLE_A, STREAK_HITTING, 12, true, 2011);
    // The one streak still running is a scoring streak, which this query does not count.
    EXPECT_EQ(batter.get_current_streak(TRIPLE_A), 0);
    // Two hitting streaks of 12 ended in 2011, and the one added later wins the tie. The streak of
    // 30 is longer but ended in 2009, outside the year asked for.
    EXPECT_EQ(batter.find_best_streak(TRIPLE_A, STREAK_HITTING, 2011), later);
    // Year 0 sets no limit, which lets in the 30 from 2009.
    EXPECT_EQ(batter.get_best_streak(TRIPLE_A, STREAK_HITTING, 0), 30);
    PLAYER_STREAK* running = add_streak(TRIPLE_A, STREAK_HITTING, 4, false, 0);
    EXPECT_EQ(batter.get_current_streak(TRIPLE_A), 4);
    // A running streak counts for the year asked, so 4 wins for 2012 over the longer streaks that
    // had already ended.
    EXPECT_EQ(batter.find_best_streak(TRIPLE_A, STREAK_HITTING, 2012), running);
    EXPECT_EQ(batter.get_best_streak(TRIPLE_A, STREAK_HITTING, 2012), 4);
    // A side result left on the player by the query: 1 says that the best streak it found is still
    // running.
    EXPECT_EQ(batter.best_streak_running, 1);
}
} // namespace game_recording_test

namespace game_recording_out_test
{
using game_recording_test::GameRecording;

// An out filed as one equals the line of one third of an inning filed as a line, in
// every record of every game type: twin pitchers take the same random events, one
// filing each out as an out, the other as such a line, over innings near their limit,
// thirds carried, new links in later games, both splits, and a -0 VORP turned to +0.
class GameRecordingOut : public GameRecording
{
};

TEST_F(GameRecordingOut, AnOutEqualsALineOfOneThird)
{
    // The standard fixes the sequence of mt19937 for a given seed, and plain % adds nothing that
    // varies by library, so a failing game can be repeated.
    std::mt19937 random(64);
    PLAYER twin;
    twin.team_id = pitcher.team_id;
    twin.league_id = pitcher.league_id;
    twin.position = 1;
    // Regular season games (twice as often), exhibitions, spring training and playoffs.
    const int32_t types[] = {0, 0, 1, 2, 3};
    int32_t game_id = 1;
    int32_t outs = 0;
    for (int32_t game_number = 0; game_number < 40; ++game_number)
    {
        const SCHEDULED_GAME* game = add_game(game_id++, types[random() % 5]);
        for (PLAYER* p : {&pitcher, &twin})
        {
            new_game(*p);
            p->game.game_position = 1;
            // Games 0, 3, 6 and so on are starts and the others relief. Both pitchers get the same
            // flags, so a later difference between them comes from how the outs were filed.
            p->game.in_starting_lineup = static_cast<uint8_t>(game_number % 3 == 0);
            p->enter_game_as_pitcher(game, game_number % 3 == 0);
        }
        if (game_number == 5)
            for (PLAYER* p : {&pitcher, &twin})
            {
                // Innings at their limit and a VORP of -0 in the records so far.
                for (int32_t i = 0; i < p->yearly_pitching_records.count; ++i)
                {
                    auto* record = static_cast<BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[i]);
                    // One inning below 32767, the largest int16_t. Outs in the following events
                    // bring such a record to the limit and then press against it.
                    record->ip = 32766;
                    record->vorp = -0.0;
                }
                p->game_pitching_line->vorp = -0.0;
            }
        if (game_number == 5)
        {
            // The out turns each -0 it is added into to +0, as the line does.
            BASIC_PITCHING_STATS out;
            out.ipf = 1;
            pitcher.record_game_pitching(&out, game, true);
            // No line is passed here, so the call itself has to do all that the line above does,
            // including the addition of its zero VORP.
            twin.record_game_out(game, true);
            // -0.0 and 0.0 compare equal, so EXPECT_EQ on the values would not tell them apart;
            // signbit does. In floating point -0.0 + 0.0 gives +0.0, which is the change looked
            // for.
            for (int32_t i = 0; i < pitcher.yearly_pitching_records.count; ++i)
                EXPECT_EQ(
                    std::signbit(static_cast<const BASIC_PITCHING_STATS*>(pitcher.yearly_pitching_records.items[i])->vorp),
                    std::signbit(static_cast<const BASIC_PITCHING_STATS*>(twin.yearly_pitching_records.items[i])->vorp))
                    << i;
            EXPECT_FALSE(std::signbit(twin.game_pitching_line->vorp));
        }
        for (int32_t event = 0; event < 60; ++event)
        {
            // Drawn once and given to both pitchers; a draw inside each call would feed them
            // different events.
            const bool left = random() % 2 == 0;
            // Two events in three are outs. 40 games of 60 events make 2400, so about 1600 outs
            // are expected against the 1000 required at the end.
            if (random() % 3 != 0)
            {
                BASIC_PITCHING_STATS out;
                out.ipf = 1;
                pitcher.record_game_pitching(&out, game, left);
                twin.record_game_out(game, left);
                ++outs;
            }
            else
            {
                // The remaining events go to both pitchers as ordinary lines, so outs are mixed
                // with lines that move the same thirds. A VORP of 0.5 and its sums are exact in
                // binary, which allows an exact comparison below.
                BASIC_PITCHING_STATS line;
                line.bf = 1;
                line.ab = static_cast<int16_t>(random() % 2);
                line.ha = line.ab;
                line.ipf = static_cast<uint8_t>(random() % 2);
                line.vorp = random() % 4 == 0 ? 0.5 : 0.0;
                pitcher.record_game_pitching(&line, game, left);
                twin.record_game_pitching(&line, game, left);
            }
        }
        // Must hold before the loop, which reads both lists with the same index.
        ASSERT_EQ(pitcher.yearly_pitching_records.count, twin.yearly_pitching_records.count);
        for (int32_t i = 0; i < pitcher.yearly_pitching_records.count; ++i)
        {
            const auto* a = static_cast<const BASIC_PITCHING_STATS*>(pitcher.yearly_pitching_records.items[i]);
            const auto* b = static_cast<const BASIC_PITCHING_STATS*>(twin.yearly_pitching_records.items[i]);
            SCOPED_TRACE(testing::Message() << "game " << game_number << " record " << i);
            EXPECT_EQ(a->split_id, b->split_id);
            EXPECT_EQ(a->ip, b->ip);
            EXPECT_EQ(a->ipf, b->ipf);
            EXPECT_EQ(a->bf, b->bf);
            EXPECT_EQ(a->ha, b->ha);
            EXPECT_EQ(a->g, b->g);
            EXPECT_EQ(a->gs, b->gs);
            EXPECT_EQ(a->ra, b->ra);
            EXPECT_EQ(std::signbit(a->vorp), std::signbit(b->vorp));
            EXPECT_EQ(a->vorp, b->vorp);
        }
        ASSERT_NE(pitcher.game_pitching_line, nullptr);
        ASSERT_NE(twin.game_pitching_line, nullptr);
        EXPECT_EQ(pitcher.game_pitching_line->ip, twin.game_pitching_line->ip);
        EXPECT_EQ(pitcher.game_pitching_line->ipf, twin.game_pitching_line->ipf);
        EXPECT_EQ(std::signbit(pitcher.game_pitching_line->vorp), std::signbit(twin.game_pitching_line->vorp));
    }
    twin.clear_game_links();
    EXPECT_GT(outs, 1000);
}
// An out on innings at their limit or holding more than two thirds (a damaged record)
// adds what a line of one third does: the same carry, the same cap.
TEST_F(GameRecordingOut, AnOutOnFullOrDamagedInningsEqualsALineOfOneThird)
{
    PLAYER twin;
    twin.team_id = pitcher.team_id;
    twin.league_id = pitcher.league_id;
    twin.position = 1;
    // One more third on {32767, 2} would carry past the largest int16_t, and on {32766, 2} it
    // carries just onto it. Thirds of 3, 4 and 255 are more than an inning leaves over, and 255 +
    // 1 no longer fits a uint8_t. {0, 0} is the ordinary case.
    struct CASE
    {
        int16_t ip;
        uint8_t ipf;
    } const cases[] = {{32767, 2}, {32767, 1}, {32766, 2}, {4, 3}, {4, 4}, {4, 255}, {-1, 2}, {0, 0}};
    int32_t game_id = 500;
    for (const CASE& c : cases)
    {
        // int{} widens the uint8_t, which a stream would otherwise print as a character.
        SCOPED_TRACE(testing::Message() << c.ip << "." << int{c.ipf});
        const SCHEDULED_GAME* game = add_game(game_id++, 0);
        for (PLAYER* p : {&pitcher, &twin})
        {
            new_game(*p);
            p->game.game_position = 1;
            p->enter_game_as_pitcher(game, true);
            // Written after he has entered, over whatever the rows before left, so both pitchers
            // start the outs with the same innings in the season records they hold by now and in
            // the game line.
            for (int32_t i = 0; i < p->yearly_pitching_records.count; ++i)
            {
                auto* record = static_cast<BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[i]);
                record->ip = c.ip;
                record->ipf = c.ipf;
            }
            p->game_pitching_line->ip = c.ip;
            p->game_pitching_line->ipf = c.ipf;
        }
        // One out on each side: the overall record and the game line take both, each split takes
        // one. From {0, 0} that makes 2 thirds overall and 1 in each split.
        for (const bool left : {true, false})
        {
            BASIC_PITCHING_STATS out;
            out.ipf = 1;
            pitcher.record_game_pitching(&out, game, left);
            twin.record_game_out(game, left);
        }
        ASSERT_EQ(pitcher.yearly_pitching_records.count, twin.yearly_pitching_records.count);
        for (int32_t i = 0; i < pitcher.yearly_pitching_records.count; ++i)
        {
            const auto* a = static_cast<const BASIC_PITCHING_STATS*>(pitcher.yearly_pitching_records.items[i]);
            const auto* b = static_cast<const BASIC_PITCHING_STATS*>(twin.yearly_pitching_records.items[i]);
            EXPECT_EQ(a->ip, b->ip) << i;
            EXPECT_EQ(a->ipf, b->ipf) << i;
        }
        EXPECT_EQ(pitcher.game_pitching_line->ip, twin.game_pitching_line->ip);
        EXPECT_EQ(pitcher.game_pitching_line->ipf, twin.game_pitching_line->ipf);
    }
    twin.clear_game_links();
}
} // namespace game_recording_out_test
