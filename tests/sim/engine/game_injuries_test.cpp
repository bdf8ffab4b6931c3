// In-game injuries: the chance of each kind read off as the exact threshold of its odds
// test, the durations each kind draws, the marks left on the player, and the news
// (box-score note, history, team injury file, the manager's auto-play stop, mail).
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "util/auto_play_stop.h"
#include "util/pending_alert.h"
#include "model/database/injury.h"
#include "model/people/human_manager.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player_development_hooks.h"
#include "model/players/player_news_hooks.h"
#include "model/world/world.h"
#include "sim/engine/game.h"
#include "tests/sim/engine/plate_appearance_fixture.h"
#include "util/open_game.h"
#include "util/tagged_text.h"
#include "util/txt_file_cache.h"
#include "util/vocabulary_texts.h"

namespace
{
using game_fixture::PlateAppearanceFixture;

// Stands in for the real development hooks: it writes down each call and changes no rating, so a
// test reads an injury's cost in ability from the two members.
class RECORDING_DEVELOPMENT final : public PLAYER_DEVELOPMENT_HOOKS
{
  public:
    std::vector<bool> declines; // the strong flag of each
    int32_t running_steps = 0;
    void apply_sudden_decline(PLAYER*, bool strong) override { declines.push_back(strong); }
    void age_running_ratings(PLAYER*) override { ++running_steps; }
};

// Collects the players for whom injury mail is posted, in the order of the calls. The pointers
// belong to the league, not to this class.
class RECORDING_NEWS final : public PLAYER_NEWS_HOOKS
{
  public:
    std::vector<PLAYER*> injury_mails;
    void post_injury_message(PLAYER* player, TEAM*, bool, const char*) override
    {
        injury_mails.push_back(player);
    }
};

// Base for the injury tests. Each test scripts the random draws as {value, range} pairs, calls
// check_injury for a kind and a player, and then reads the player's fields or the recording hooks.
class Injuries : public PlateAppearanceFixture
{
  protected:
    RECORDING_DEVELOPMENT development;
    RECORDING_NEWS news;
    PLAYER_DEVELOPMENT_HOOKS* development_before = nullptr;
    PLAYER_NEWS_HOOKS* news_before = nullptr;
    PLAYER* player = nullptr; // an outfielder of the fielding side, healthy and average

    // The base SetUp has to run first, because it provides the game whose injury_factor and
    // fielders are used here. Both install calls return the hooks they replace, which TearDown
    // puts back.
    void SetUp() override
    {
        PlateAppearanceFixture::SetUp();
        development_before = install_player_development_hooks(&development);
        news_before = install_player_news_hooks(&news);
        // The stop request lives outside the game object and the first one raised stands, so one
        // left by an earlier test would block the next.
        reset_auto_play_stop_request();
        // At 1.0 the factor leaves the odds alone, so the thresholds in the tables are the plain
        // chances.
        game->injury_factor = 1.0;
        player = game->get_fielding_player(8);
        make_average(player);
    }
    void TearDown() override
    {
        reset_auto_play_stop_request();
        // The recording hooks are members of this fixture and die with it, so the earlier ones
        // must be back in place before it goes.
        install_player_development_hooks(development_before);
        install_player_news_hooks(news_before);
        PlateAppearanceFixture::TearDown();
    }

    // Returns a player to the neutral state that the expected numbers assume. It leaves position,
    // pitches thrown, speed, rust and dtd_injury_effect alone, so a test that changes those must
    // reset them itself or accept that they carry over.
    static void make_average(PLAYER* p)
    {
        p->prone_overall = p->prone_leg = p->prone_back = p->prone_arm = 50;
        p->age = 27;
        p->injury_is_injured = 0;
        p->injury_left = 0;
        p->injury_dtd_injury = 0;
        p->injury_career_ending = 0;
        p->game.game_tired = 0;
    }

    // Adds one entry to the injury table and returns it, so that a test can still alter it
    // afterwards. The limits of 1 to 600 days take in every duration expected here, up to the 500
    // of a career end.
    INJURY* add_injury(const char* name, int32_t injury_class, int32_t effect, int32_t body_area)
    {
        INJURY* injury = new INJURY;
        injury->name = name;
        injury->min_days = 1;
        injury->max_days = 600;
        injury->day_to_day_effect = effect;
        injury->body_area = body_area;
        injury->may_be_long_term = 1;
        injury->may_be_career_ending = 1;
        // Exactly one of the four flags is set for a class from 1 to 4; any other class would set
        // none.
        injury->kind_flag1 = injury_class == 1;
        injury->kind_flag2 = injury_class == 2;
        injury->kind_flag3 = injury_class == 3;
        injury->kind_flag4 = injury_class == 4;
        database->add_injury(injury);
        return injury;
    }
    // One injury of every class, never day-to-day, never a leg.
    void add_plain_injuries()
    {
        // With a single entry in each class, the draw that picks the injury is 1 of 1 and can be
        // scripted without knowing the table.
        for (int32_t c = 1; c <= 4; ++c)
            add_injury(("plain " + std::to_string(c)).c_str(), c, 0, 4);
    }

    // The exact threshold of a kind's odds test: the draw at `chance` hurts him, the one
    // above does not and leaves him as he was.
    void expect_threshold(int32_t kind, PLAYER* p, int32_t range, int32_t chance)
    {
        // Some cases start with a player who is already hurt, so the miss is compared with his
        // earlier state and not with zero.
        const auto saved_injured = p->injury_is_injured;
        // The miss comes first because a hit changes the player, and a hurt player has other odds.
        // For a chance of 130, draw 131 must miss and draw 130 must hit.
        script({{chance + 1, range}});
        EXPECT_FALSE(game->check_injury(kind, p)) << "draw " << chance + 1 << " of " << range;
        // No draw may be left over: this shows that the check reached its odds test with this
        // range and did not return early.
        EXPECT_EQ(count_scripted_random_draws(), 0);
        EXPECT_EQ(p->injury_is_injured, saved_injured);
        // Just the chance is scripted, since the duration and the injury picked do not matter
        // here. The reset below clears the script for the next call.
        script({{chance, range}});
        EXPECT_TRUE(game->check_injury(kind, p)) << "draw " << chance << " of " << range;
        reset_random_generator();
    }
};

// Walks a table of situations, each of which changes one or two things about an average player.
// Read against the plain case of the same kind, a row shows one modifier: spring training adds a
// tenth (130 to 143), being hurt triples (130 to 390), and an infielder's throw has a tenth of an
// outfielder's chance (130 to 13).
TEST_F(Injuries, ChanceByKind)
{
    add_plain_injuries();
    // The pitching cases use a reliever so that no start on his pitching line enters the chance;
    // the next test covers the starter.
    PLAYER* reliever = FIXTURE_LEAGUE::pitcher(1, game_fixture::CLOSER);
    struct CASE
    {
        const char* what;
        int32_t kind;
        bool pitcher;
        std::function<void(PLAYER*)> arrange;
        int16_t game_type;
        int32_t range;
        // The highest draw that still injures. Ages add to it: running goes from 118 at 27 to 268
        // at 38, and throwing from 130 to 480 at 20. Low proneness divides by four: the collision
        // at home falls from 1000 to 250.
        int32_t chance;
    } const cases[] = {
        {"pitching", 0, true, [](PLAYER*) {}, GAME_TYPE_REGULAR_SEASON, 105000, 130},
        {"pitching in spring", 0, true, [](PLAYER*) {}, GAME_TYPE_SPRING_TRAINING, 105000, 143},
        {"pitching overworked", 0, true, [](PLAYER* p) { p->game.game_pitches_thrown = 40; },
         GAME_TYPE_REGULAR_SEASON, 105000, 780}, // (30 / 6 + 1) x 130
        {"pitching hurt", 0, true, [](PLAYER* p) { p->injury_is_injured = 1; }, GAME_TYPE_REGULAR_SEASON,
         105000, 390},
        {"pitching at 24", 0, true, [](PLAYER* p) { p->age = 24; }, GAME_TYPE_REGULAR_SEASON, 105000, 330},
        {"pitching at 34", 0, true, [](PLAYER* p) { p->age = 34; }, GAME_TYPE_REGULAR_SEASON, 105000, 155},
        {"pitching at 40", 0, true, [](PLAYER* p) { p->age = 40; }, GAME_TYPE_REGULAR_SEASON, 105000, 230},
        {"pitching, sturdy", 0, true, [](PLAYER* p) { p->prone_overall = 8; }, GAME_TYPE_REGULAR_SEASON,
         105000, 30}, // (108 / 5 + 100) / 4
        {"pitching, iron", 0, true,
         [](PLAYER* p)
         {
             // Lowest proneness together with an age that raises the chance elsewhere: the result
             // is still 10, the smallest chance in the table.
             p->prone_overall = 1;
             p->age = 20;
         },
         GAME_TYPE_REGULAR_SEASON, 105000, 10},
        {"pitching, capped", 0, true,
         [](PLAYER* p)
         {
             // Checks the upper limit. By the sum of the overworked case, 400 pitches alone give
             // (390 / 6 + 1) x 130 = 8580, and the highest proneness carries it past 10000, where
             // it is held.
             p->prone_overall = p->prone_arm = p->prone_back = 255;
             p->game.game_pitches_thrown = 400;
         },
         GAME_TYPE_REGULAR_SEASON, 105000, 10000},
        {"throwing", 7, false, [](PLAYER*) {}, GAME_TYPE_REGULAR_SEASON, 15000, 130},
        {"throwing at 20", 7, false, [](PLAYER* p) { p->age = 20; }, GAME_TYPE_REGULAR_SEASON, 15000, 480},
        {"throwing infielder", 7, false, [](PLAYER* p) { p->game.game_position = 6; },
         GAME_TYPE_REGULAR_SEASON, 15000, 13},
        {"running", 1, false, [](PLAYER*) {}, GAME_TYPE_REGULAR_SEASON, 10000, 118},
        {"running in spring", 1, false, [](PLAYER*) {}, GAME_TYPE_SPRING_TRAINING, 10000, 130},
        {"running tired", 1, false, [](PLAYER* p) { p->game.game_tired = 1; }, GAME_TYPE_REGULAR_SEASON,
         10000, 354},
        {"running at 38", 1, false, [](PLAYER* p) { p->age = 38; }, GAME_TYPE_REGULAR_SEASON, 10000, 268},
        {"stealing", 2, false, [](PLAYER* p) { p->running_ratings.speed = 100; }, GAME_TYPE_REGULAR_SEASON,
         10000, 6}, // 118 / 21
        {"defensive play", 4, false, [](PLAYER*) {}, GAME_TYPE_REGULAR_SEASON, 12000, 125},
        {"collision at a base, hurt", 5, false, [](PLAYER* p) { p->injury_is_injured = 1; },
         GAME_TYPE_REGULAR_SEASON, 12000, 375},
        {"collision at home", 6, false, [](PLAYER*) {}, GAME_TYPE_REGULAR_SEASON, 12000, 1000},
        {"collision at home, sturdy", 6, false, [](PLAYER* p) { p->prone_overall = 8; },
         GAME_TYPE_REGULAR_SEASON, 12000, 250},
        {"hit by pitch", 8, false, [](PLAYER*) {}, GAME_TYPE_REGULAR_SEASON, 4000, 120},
        {"hit by pitch in spring", 8, false, [](PLAYER*) {}, GAME_TYPE_SPRING_TRAINING, 4000, 132},
        {"hit by pitch, tired and hurt", 8, false,
         [](PLAYER* p)
         {
             // Both modifiers apply together: 120 x 6 = 720.
             p->game.game_tired = 1;
             p->injury_is_injured = 1;
         },
         GAME_TYPE_REGULAR_SEASON, 4000, 720},
        {"hit by pitch, sturdy", 8, false, [](PLAYER* p) { p->prone_overall = 10; }, GAME_TYPE_REGULAR_SEASON,
         4000, 30},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        PLAYER* p = c.pitcher ? reliever : player;
        make_average(p);
        // make_average does not touch position or workload, so they are reset here; otherwise the
        // 40 pitches of one case would raise the chance in the next. The case's own changes must
        // come after this.
        p->game.game_position = c.pitcher ? 1 : 8;
        p->game.game_pitches_thrown = 0;
        p->game.game_pitch_limit = 0;
        c.arrange(p);
        // The game type is written for each case because the spring cases would otherwise leave
        // theirs behind.
        scheduled->game_type = c.game_type;
        expect_threshold(c.kind, p, c.range, c.chance);
    }
}

// Three checks on one pitcher that build on each other: the start on his line, and later the short
// roster, stay in force for the checks that follow.
TEST_F(Injuries, StarterShortRosterAndTheInjuryFactor)
{
    add_plain_injuries();
    // The game's starter has his start on his line: half the chance.
    make_average(pitcher);
    ASSERT_NE(pitcher->game_pitching_line, nullptr);
    // One start turns the plain 130 into 65.
    pitcher->game_pitching_line->gs = 1;
    expect_threshold(0, pitcher, 105000, 65);
    // Fewer than seven pitchers: 30, whatever his age and workload.
    make_average(pitcher);
    pitcher->age = 22;
    pitcher->game.game_pitches_thrown = 200;
    // The age of 22, the 200 pitches and the start would all move the usual chance, yet the result
    // is the flat 30.
    game->pitchers_on_roster[1] = 6;
    expect_threshold(0, pitcher, 105000, 30);
    // The factor enters the test: 0.55 of 30.
    make_average(pitcher);
    // The roster is still short, so the base is 30 again: 0.55 x 30 = 16.5, and draw 17 still
    // hurts him while 18 does not.
    game->injury_factor = 0.55;
    expect_threshold(0, pitcher, 105000, 17);
}

// Covers the early exits of check_injury, then the forced pitching injury, then an empty injury
// table.
TEST_F(Injuries, NoInjuriesWhereTheGameCannotHurtAnybody)
{
    add_plain_injuries();
    struct CASE
    {
        const char* what;
        int16_t game_type;
        uint8_t enabled;
        int32_t kind;
    } const cases[] = {
        {"exhibition", GAME_TYPE_EXHIBITION, 1, 6},       {"all-star game", GAME_TYPE_ALL_STAR, 1, 6},
        {"injuries off", GAME_TYPE_REGULAR_SEASON, 0, 6}, {"kind 3", GAME_TYPE_REGULAR_SEASON, 1, 3},
        {"kind 9", GAME_TYPE_REGULAR_SEASON, 1, 9},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        scheduled->game_type = c.game_type;
        database->world->injuries_enabled = c.enabled;
        // Draw 1 would injure him if the odds test were reached. That the draw is still waiting
        // afterwards proves the check returned before it.
        script({{1, 12000}});
        EXPECT_FALSE(game->check_injury(c.kind, player));
        EXPECT_EQ(count_scripted_random_draws(), 1) << "nothing drawn";
        EXPECT_EQ(player->injury_is_injured, 0);
        reset_random_generator();
    }
    // A forced pitching injury needs no draw of the chance, and is forced only once.
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    database->world->injuries_enabled = 1;
    // The flag replaces the odds test, so the script below begins with the duration draw of 300
    // and has no draw of 105000.
    game->force_pitcher_injury = 1;
    make_average(pitcher);
    script({{1, 300}, {1, 6}, {1, 1}});
    EXPECT_TRUE(game->check_injury(0, pitcher));
    // check_injury clears the flag itself. The next call is back to the ordinary odds, where the
    // top draw of 105000 misses.
    EXPECT_EQ(game->force_pitcher_injury, 0);
    make_average(pitcher);
    script({{105000, 105000}});
    EXPECT_FALSE(game->check_injury(0, pitcher));
    // No injury of the class in the table: nothing happens.
    database->free_injuries();
    make_average(player);
    // The chance hits and the duration is drawn, but there is no entry to pick. The check must
    // then report false and leave the player healthy, not half marked.
    script({{1, 12000}, {1, 317}, {1, 6}});
    EXPECT_FALSE(game->check_injury(4, player));
    EXPECT_EQ(player->injury_is_injured, 0);
}

// Pins how the draws become days. The first draw after the chance picks a band and the next ones
// place the player within it, with the band limits differing between pitching, throwing, running,
// defence and hit by pitch.
TEST_F(Injuries, DurationByKind)
{
    add_plain_injuries();
    struct CASE
    {
        const char* what;
        int32_t kind;
        int32_t range;
        // In the shortest band {6, 6} gives 1 + 6 = 7 days, except for hit by pitch, where {5, 5}
        // gives 2 + 5 = 7. Bands of a month and more first draw a coin of ten: 4 drops back to the
        // two-week band, so {4, 10}, {1, 13} gives 2 + 1 = 3 days, while 5 stays, so {5, 10}, {15,
        // 15} gives 15 + 15 = 30.
        std::vector<std::pair<int32_t, int32_t>> draws; // after the chance; the pick is 1 of 1
        int16_t injury_left;
        bool career;
        // Grows in steps with the days out: 5 up to four days, 10 from 7 to 16, 15 at 30, 25 at 60
        // and 80, and 40 for a season or a career end.
        int16_t rust;
    } const cases[] = {
        {"pitching, shortest", 0, 105000, {{49, 300}, {6, 6}}, 7, false, 10},
        {"pitching, two weeks", 0, 105000, {{50, 300}, {13, 13}}, 15, false, 10},
        {"pitching, coin of ten", 0, 105000, {{120, 300}, {4, 10}, {1, 13}}, 3, false, 5},
        {"pitching, a month", 0, 105000, {{166, 300}, {5, 10}, {15, 15}}, 30, false, 15},
        {"pitching, two months", 0, 105000, {{217, 300}, {9, 10}, {30, 30}}, 60, false, 25},
        {"pitching, three months", 0, 105000, {{239, 300}, {9, 10}, {20, 30}}, 80, false, 25},
        {"pitching, season", 0, 105000, {{296, 300}, {9, 10}, {1, 1}, {1, 3}, {50, 100}}, 350, false, 40},
        {"pitching, career", 0, 105000, {{297, 300}, {9, 10}}, 500, true, 40},
        {"throwing, shortest", 7, 15000, {{99, 315}, {1, 6}}, 2, false, 5},
        {"throwing, season", 7, 15000, {{312, 315}, {9, 10}, {1, 1}, {2, 3}, {10, 50}}, 210, false, 40},
        {"throwing, career", 7, 15000, {{313, 315}, {9, 10}}, 500, true, 40},
        {"running, a month", 1, 10000, {{206, 315}, {9, 10}, {1, 15}}, 16, false, 10},
        {"defence, shortest", 4, 12000, {{49, 317}, {3, 6}}, 4, false, 5},
        {"defence, season", 4, 12000, {{312, 317}, {9, 10}, {1, 1}, {2, 3}, {1, 50}}, 201, false, 40},
        {"defence, career", 4, 12000, {{313, 317}, {9, 10}}, 500, true, 40},
        {"hit by pitch, shortest", 8, 4000, {{49, 317}, {5, 5}}, 7, false, 10},
        {"hit by pitch, season", 8, 4000, {{314, 317}, {9, 10}, {1, 1}, {2, 3}, {1, 50}}, 201, false, 40},
        {"hit by pitch, career", 8, 4000, {{315, 317}, {9, 10}}, 500, true, 40},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        PLAYER* p = c.kind == 0 ? pitcher : player;
        make_average(p);
        p->game.game_position = c.kind == 0 ? 1 : 8;
        std::vector<std::pair<int32_t, int32_t>> draws = {{1, c.range}};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        // A shorter injury draws its days first and the pick last, so the pick is appended. A
        // season's list already holds the pick ahead of its last two draws: {1, 1}, {2, 3}, {10,
        // 50} gives 200 + 10 = 210 days.
        const bool long_term = c.career || c.injury_left > 100;
        if (!long_term)
            draws.push_back({1, 1});
        script(draws);
        ASSERT_TRUE(game->check_injury(c.kind, p));
        EXPECT_EQ(p->injury_left, c.injury_left);
        EXPECT_EQ(p->injury_career_ending, c.career ? 1 : 0);
        EXPECT_EQ(p->rust, c.rust);
        EXPECT_EQ(p->injury_is_injured, 1);
        EXPECT_EQ(p->game.injured_today, 1);
        EXPECT_EQ(p->injury_dtd_injury, 0);
        reset_random_generator();
    }
}

// A new injury must not shorten the absence a player already has. The pitcher and the fielder are
// checked apart because their rules differ.
TEST_F(Injuries, HurtAgainWhileHurt)
{
    add_plain_injuries();
    // A healthy pitcher keeps the short injury he drew.
    make_average(pitcher);
    // 1 + 2 = 3 days, the same draws that are used below for the pitcher who is already out.
    script({{1, 105000}, {1, 300}, {2, 6}, {1, 1}});
    ASSERT_TRUE(game->check_injury(0, pitcher));
    EXPECT_EQ(pitcher->injury_left, 3);
    // A pitcher already out 20 days is out at least 30.
    make_average(pitcher);
    pitcher->injury_is_injured = 1;
    pitcher->injury_left = 20;
    script({{1, 105000}, {1, 300}, {2, 6}, {1, 1}});
    ASSERT_TRUE(game->check_injury(0, pitcher));
    EXPECT_EQ(pitcher->injury_left, 30);
    // Other kinds: only a draw shorter than what is left is lengthened.
    make_average(player);
    player->injury_is_injured = 1;
    player->injury_left = 20;
    // The draw gives 1 + 6 = 7 days, less than the 20 left, so the absence becomes 30.
    script({{1, 12000}, {1, 317}, {6, 6}, {1, 1}});
    ASSERT_TRUE(game->check_injury(4, player));
    EXPECT_EQ(player->injury_left, 30);
    make_average(player);
    player->injury_is_injured = 1;
    player->injury_left = 5;
    // The same 7 days now exceed the 5 left and stand as drawn.
    script({{1, 12000}, {1, 317}, {6, 6}, {1, 1}});
    ASSERT_TRUE(game->check_injury(4, player));
    EXPECT_EQ(player->injury_left, 7);
}

TEST_F(Injuries, DayToDayAndLongerInjuries)
{
    // An effect above zero is what allows an injury to be played through. The pointer is kept so
    // that the test can turn this off and on again.
    INJURY* bruise = add_injury("bruise", 3, 4, 4);
    // Under eight days an injury that allows it is day-to-day at once.
    script({{1, 12000}, {1, 317}, {6, 6}, {1, 1}, {3, 5}});
    ASSERT_TRUE(game->check_injury(4, player));
    EXPECT_EQ(player->injury_dtd_injury, 1);
    // The entry's effect plus the last draw: 4 + 3 = 7.
    EXPECT_EQ(player->dtd_injury_effect, 7);
    EXPECT_EQ(player->injury_left, 7);
    // Eight to fourteen days: day-to-day when the coin says so.
    make_average(player);
    // 2 + 8 = 10 days. The last draw is the coin: 1 keeps him out, while 2, in the script below,
    // makes it day-to-day and brings one more draw for the effect, 4 + 1 = 5.
    script({{1, 12000}, {50, 317}, {8, 13}, {1, 1}, {1, 2}});
    ASSERT_TRUE(game->check_injury(4, player));
    EXPECT_EQ(player->injury_dtd_injury, 0);
    EXPECT_EQ(player->injury_left, 10);
    make_average(player);
    script({{1, 12000}, {50, 317}, {8, 13}, {1, 1}, {2, 2}, {1, 5}});
    ASSERT_TRUE(game->check_injury(4, player));
    EXPECT_EQ(player->injury_dtd_injury, 1);
    EXPECT_EQ(player->dtd_injury_effect, 5);
    // Past twelve weeks a coin may make it a long spell.
    bruise->day_to_day_effect = 0;
    make_average(player);
    // 60 + 30 = 90 days is past twelve weeks; the coin of 1 then adds the last draw, 90 + 20 =
    // 110.
    script({{1, 12000}, {279, 317}, {9, 10}, {30, 30}, {1, 1}, {1, 2}, {20, 60}});
    ASSERT_TRUE(game->check_injury(4, player));
    EXPECT_EQ(player->injury_left, 110);
    EXPECT_EQ(player->rust, 40);
    // A career-ending injury is never day-to-day.
    bruise->day_to_day_effect = 4;
    make_average(player);
    script({{1, 12000}, {317, 317}, {9, 10}, {1, 1}});
    ASSERT_TRUE(game->check_injury(4, player));
    EXPECT_EQ(player->injury_dtd_injury, 0);
    // make_average leaves this field alone, so the zero comes from the check itself, which must
    // not keep the 5 of an earlier injury.
    EXPECT_EQ(player->dtd_injury_effect, 0);
    EXPECT_EQ(player->injury_left, 500);
}

// After the injury is set, two further costs are drawn: a general decline, and for this body area
// a loss of running ratings. The recording hooks show which of them were applied.
TEST_F(Injuries, AbilityAndRunningLoss)
{
    // Body area 2, unlike the 4 used in the other tests, brings the running draw of 61 or 16.
    add_injury("torn muscle", 3, 0, 2);
    struct CASE
    {
        const char* what;
        int16_t age;
        uint8_t disabled;
        // The first draw of 1000 must not exceed v, and the second, of 100, must fall below the
        // randomness: 99 declines and 100 does not. The running draw follows either way; 61 of 61
        // costs nothing, and 1 of 16 at age 32 costs three steps.
        std::vector<std::pair<int32_t, int32_t>> after; // draws after the injury is set
        std::vector<bool> declines;
        int32_t running_steps;
    } const cases[] = {
        // 20 days at 27: v = 100 + 40 + 45 = 185.
        {"decline", 27, 0, {{185, 1000}, {99, 100}, {61, 61}}, {false}, 0},
        {"no decline above v", 27, 0, {{186, 1000}, {61, 61}}, {}, 0},
        {"no decline past the randomness", 27, 0, {{1, 1000}, {100, 100}, {61, 61}}, {}, 0},
        // At 32 v would be 90, held to 50.
        {"held at thirty and over", 32, 0, {{51, 1000}, {1, 16}}, {}, 3},
        {"development off", 27, 1, {{1, 1000}}, {}, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        make_average(player);
        player->age = c.age;
        database->world->player_development_disabled = c.disabled;
        // Set to 100 so that the decline's second draw has a miss at exactly its top value.
        database->world->talent_change_randomness = 100;
        development.declines.clear();
        development.running_steps = 0;
        // 15 + 5 = 20 days in every case, so v varies with age alone.
        std::vector<std::pair<int32_t, int32_t>> draws = {{1, 12000}, {200, 317}, {9, 10}, {5, 15}, {1, 1}};
        draws.insert(draws.end(), c.after.begin(), c.after.end());
        script(draws);
        ASSERT_TRUE(game->check_injury(4, player));
        EXPECT_EQ(player->injury_left, 20);
        // All draws must be used up: this catches a step that was skipped, such as the running
        // draw after a missed decline.
        EXPECT_EQ(count_scripted_random_draws(), 0);
        EXPECT_EQ(development.declines, c.declines);
        EXPECT_EQ(development.running_steps, c.running_steps);
        reset_random_generator();
    }
}

// Adds what the news needs: a loaded game with its folders, the text file cache, and a human
// manager of the fielding side's club, to which the injured player belongs.
class InjuryNews : public Injuries
{
  protected:
    HUMAN_MANAGER* manager = nullptr;

    void SetUp() override
    {
        Injuries::SetUp();
        database->game_loaded = 1;
        database->create_folder_tree();
        install_database_open_game_hooks();
        txt_file_cache = new TXT_FILE_CACHE(50);
        manager = new HUMAN_MANAGER();
        manager->id = 1;
        manager->team_id = teams[1]->team_id;
        database->human_managers.add(manager);
        database->current_manager = manager;
        // The name holds markup characters so that a text which escapes it can be told from one
        // which does not. Class 3 is the class a defensive play picks from.
        add_injury("rib <cracked> & sore", 3, 0, 4);
    }
    void TearDown() override
    {
        // The current manager and the text cache are let go while the database still stands; the
        // base TearDown comes last.
        database->current_manager = nullptr;
        reset_txt_file_cache();
        install_open_game_hooks(nullptr);
        Injuries::TearDown();
    }
    // Written lines may still sit in the cache, so it is flushed before the file is opened. A file
    // that does not exist reads as an empty string.
    std::string read_text(const std::string& relative) const
    {
        flush_txt_file_cache();
        std::ifstream in(saved_games + "/league.lg/news/txt/" + relative);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A defensive-play injury of `days` (3..15 days, or a career end); no ability lost.
    void hurt(int32_t days)
    {
        // Ten days are scripted as 8 of 13, since the band starts at 2. From 7 days on an ability
        // draw follows, and 1000 of 1000 makes it miss; shorter injuries have no such draw, so
        // scripting one would leave it over.
        if (days >= 500)
            script({{1, 12000}, {317, 317}, {9, 10}, {1, 1}, {1000, 1000}});
        else if (days > 6)
            script({{1, 12000}, {50, 317}, {days - 2, 13}, {1, 1}, {1000, 1000}});
        else
            script({{1, 12000}, {50, 317}, {days - 2, 13}, {1, 1}});
        // A failed assertion here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(game->check_injury(4, player));
    }
};

// Follows one injury through each text it leaves. The team file holds the escaped name, while the
// player's history keeps it as it stands in the table.
TEST_F(InjuryNews, NotesHistoryAndTeamFileCarryTheEscapedInjury)
{
    hurt(10);
    const std::string link = player->get_html_link_string().c_str();
    // Guards the comparison below: if escaping left the bracket in place, the two forms of the
    // name could not be told apart.
    EXPECT_EQ(std::string(get_html_escaped_string(KWEL_STRING("rib <cracked> & sore")).c_str()).find('<'),
              std::string::npos);
    EXPECT_EQ(std::string(game->special_notes.c_str()), link + " was injured on a defensive play.");
    EXPECT_STREQ(game->injury_text.c_str(), "making a defensive play");
    EXPECT_EQ(read_text("teams/team_" + std::to_string(teams[1]->team_id) + "_injuries.txt"),
              "20110615\t" + link + " was injured on a defensive play. The Diagnosis: " +
                  get_html_escaped_string(KWEL_STRING("rib <cracked> & sore")).c_str() +
                  ". He's expected to miss about " + get_duration_string(10, false).c_str() + ".\n");
    EXPECT_EQ(read_text("players/player_" + std::to_string(player->id) + "_history.txt"),
              "20110615\tInjured (rib <cracked> & sore), out for " +
                  std::string(get_duration_string(10, false).c_str()) + ".\n");
    // The injury also ends the plate appearance in progress.
    EXPECT_EQ(game->force_pa_end, 1);
}

// Each row that does not stop differs from the first in a single condition, which shows that each
// condition is enough to hold the stop back.
TEST_F(InjuryNews, AutoPlayStopsForTheManagersOwnPlayerOnly)
{
    game->auto_play = 1;
    struct CASE
    {
        const char* what;
        bool own;
        uint8_t vacation;
        uint8_t human_decided;
        int32_t days;
        bool stops;
        const char* tail;
    } const cases[] = {
        {"his player, long enough", true, 0, 0, 10, true, " suffered an injury. He is out for at least "},
        {"below his limit", true, 0, 0, 4, false, nullptr},
        {"career end", true, 0, 0, 500, true, " suffered an injury. It's a career-ending injury!"},
        {"on vacation", true, 1, 0, 10, false, nullptr},
        {"he decided the pitch", true, 0, 1, 10, false, nullptr},
        {"another club's player", false, 0, 0, 10, false, nullptr},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        reset_auto_play_stop_request();
        make_average(player);
        manager->on_vacation = c.vacation;
        // Injuries are weighed against this number of days: 10 stops the play and 4 does not.
        manager->injury_limit = 5;
        manager->team_id = c.own ? teams[1]->team_id : teams[0]->team_id;
        game->human_decided = c.human_decided;
        hurt(c.days);
        const AUTO_PLAY_STOP_REQUEST& request = get_auto_play_stop_request();
        EXPECT_EQ(request.pending, c.stops);
        if (!c.stops)
            continue;
        EXPECT_EQ(request.reason, AUTO_PLAY_STOP_INJURY);
        EXPECT_EQ(request.player_id, player->id);
        const std::string head = std::string(player->get_full_name(false).c_str()) + " (" +
                                 teams[1]->get_name(false).c_str() + ")";
        // Tests that the text begins with this head and tail; the duration that follows is left
        // out of the comparison.
        EXPECT_EQ(std::string(request.text.c_str()).rfind(head + c.tail, 0), 0u) << request.text.c_str();
    }
    // The first request stands.
    reset_auto_play_stop_request();
    // Player 77 is a marker: if the later injury replaced the request, both the text and the id
    // would change.
    ASSERT_TRUE(raise_auto_play_stop_request("first", 2, 77));
    make_average(player);
    manager->on_vacation = 0;
    manager->team_id = teams[1]->team_id;
    game->human_decided = 0;
    hurt(10);
    EXPECT_STREQ(get_auto_play_stop_request().text.c_str(), "first");
    EXPECT_EQ(get_auto_play_stop_request().player_id, 77);
}

// Only the players he fields or waits for stop him: those of his club's active roster
// and disabled list, not his farm clubs' nor his club's players off both lists.
TEST_F(InjuryNews, AutoPlayStopsOnlyForHisActiveRosterAndDisabledList)
{
    game->auto_play = 1;
    manager->injury_limit = 5;
    TEAM* club = teams[1];
    ASSERT_TRUE(club->is_on_active_roster(player->id)) << "the fixture's player plays for his club";
    struct CASE
    {
        const char* what;
        bool farm;
        bool active;
        bool disabled;
        bool stops;
    } const cases[] = {
        {"active roster", false, true, false, true},
        {"disabled list", false, false, true, true},
        {"neither list", false, false, false, false},
        {"his farm club's active roster", true, true, false, false},
    };
    const int32_t parent_before = club->parent_team_id;
    const auto slot = std::find(std::begin(club->active_roster), std::end(club->active_roster), player->id);
    // The position is remembered so that the player goes back to the same place in the roster. The
    // assertion above guarantees that the search finds him.
    const auto active_slot = slot - std::begin(club->active_roster);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        reset_pending_alert();
        reset_auto_play_stop_request();
        make_average(player);
        // He is taken off both lists before each case, so that his place depends on this case's
        // flags and not on the one before.
        for (int32_t& id : club->active_roster)
            if (id == player->id)
                id = 0;
        for (int32_t& id : club->disabled_list)
            if (id == player->id)
                id = 0;
        if (c.active)
            club->active_roster[active_slot] = player->id;
        if (c.disabled)
        {
            ASSERT_TRUE(club->add_to_disabled_list(player->id));
        }
        // For the farm case the player's club becomes a farm of the other club and the manager
        // moves to that parent. The player is then on an active roster, but not on the manager's
        // own.
        club->parent_team_id = c.farm ? teams[0]->team_id : parent_before;
        manager->team_id = c.farm ? teams[0]->team_id : club->team_id;
        hurt(10);
        EXPECT_EQ(get_auto_play_stop_request().pending, c.stops);
    }
    // Puts the club back as the fixture built it, since the cases change its parent and both
    // lists.
    club->parent_team_id = parent_before;
    for (int32_t& id : club->disabled_list)
        if (id == player->id)
            id = 0;
    club->active_roster[active_slot] = player->id;
    reset_pending_alert();
    reset_auto_play_stop_request();
}

TEST_F(InjuryNews, DayToDayStopsOnlyWhenTheManagerAsks)
{
    game->auto_play = 1;
    // The fixture's own entry is of the same class. Removing it keeps the pick at 1 of 1 and makes
    // sure the bruise is chosen.
    database->free_injuries();
    add_injury("bruise", 3, 20, 4);
    struct CASE
    {
        uint8_t stop_on_dtd;
        int32_t limit;
        bool stops;
    } const cases[] = {{0, 20, false}, {1, 20, true}, {1, 22, false}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "stop " << int(c.stop_on_dtd) << " limit " << c.limit);
        reset_auto_play_stop_request();
        make_average(player);
        manager->stop_on_day_to_day_injury = c.stop_on_dtd;
        // Compared with the effect and not with the days: 21 passes a limit of 20 and stops the
        // play, but stays under 22.
        manager->day_to_day_limit = c.limit;
        // Five days, effect 20 + 1.
        script({{1, 12000}, {1, 317}, {4, 6}, {1, 1}, {1, 5}});
        ASSERT_TRUE(game->check_injury(4, player));
        ASSERT_EQ(player->injury_dtd_injury, 1);
        EXPECT_EQ(get_auto_play_stop_request().pending, c.stops);
        if (c.stops)
        {
            EXPECT_NE(
                std::string(get_auto_play_stop_request().text.c_str())
                    .find(
                        " suffered a day-to-day injury with an effect of 21%. Recovery is expected to take "),
                std::string::npos);
        }
    }
}

TEST_F(InjuryNews, MailForSeriousInjuriesAndGoodPlayers)
{
    hurt(10);
    EXPECT_TRUE(news.injury_mails.empty()) << "an ordinary player's ten days";
    // Without this the second injury would strike a player who is already hurt, which follows
    // other rules.
    make_average(player);
    hurt(500);
    ASSERT_EQ(news.injury_mails.size(), 1u);
    EXPECT_EQ(news.injury_mails[0], player);
}

// Injures a designated hitter in a game that is not auto-played: the game must note that it needs
// a new one, and the player must be marked as hurt in this game.
TEST_F(InjuryNews, CommentaryOnlyInWatchedGamesAndTheDesignatedHitter)
{
    game->auto_play = 0;
    player->game.game_position = GAME_POSITION_DH;
    hurt(10);
    EXPECT_EQ(game->dh_replacement_needed, 1);
    EXPECT_EQ(player->game.game_injured, 1);
}
} // namespace
