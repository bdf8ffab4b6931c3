// The cue factories: volumes against the crowd, the home crowd's reactions to the
// situation, the player sounds and rally chants, and nothing for a game nobody sees.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/playbyplay/game_pbp_sound.h"
#include "tests/sim/playbyplay/game_commentary_fixture.h"

namespace game_sound_cues_test
{
using game_fixture::raw_draw;
using CUES = std::vector<std::string>;

class SoundCues : public game_fixture::CommentaryFixture
{
  protected:
    // "category:volume", with ":excitement" when there is any, of every queued cue;
    // empties the queue.
    CUES take_cues()
    {
        CUES cues;
        for (int32_t i = 0; i < game->pending_cues.count; ++i)
        {
            const auto* cue = static_cast<const GAME_PBP_SOUND*>(game->pending_cues.items[i]);
            std::string text = std::to_string(cue->category) + ":" + std::to_string(cue->volume);
            if (cue->excitement != 0)
                text += ":" + std::to_string(cue->excitement);
            cues.push_back(text);
        }
        game->clear_pbp_lists();
        return cues;
    }

    // The situation: inning, who bats, the score, outs and how many runners (first,
    // second, third in turn).
    void set_situation(int32_t inning, int32_t batting_side, int32_t away_runs, int32_t home_runs,
                       int32_t outs, int32_t runners)
    {
        scheduled->innings = static_cast<uint8_t>(inning);
        scheduled->runs0 = static_cast<uint8_t>(away_runs);
        scheduled->runs1 = static_cast<uint8_t>(home_runs);
        game->batting_side = static_cast<int16_t>(batting_side);
        game->fielding_side = static_cast<int16_t>(1 - batting_side);
        game->outs = static_cast<int16_t>(outs);
        for (int32_t base = 0; base < 3; ++base)
            game->runner_on[base] = base < runners ? hitter(batting_side, base) : nullptr;
    }
};

// Every factory's category and volume against the crowd sum (base level plus situation).
TEST_F(SoundCues, VolumesFollowTheCrowd)
{
    struct CASE
    {
        const char* name;
        int32_t base;
        int32_t situation;
        int16_t batting_side;
        std::function<void(GAME&)> make;
        CUES cues;
    };
    const std::vector<CASE> cases = {
        {"catch over a quiet crowd", 50, 0, 0, [](GAME& g) { g.add_catch_sound(); }, {"7:70"}},
        {"catch in a loud one", 80, 15, 0, [](GAME& g) { g.add_catch_sound(); }, {"7:95"}},
        {"out", 50, 0, 0, [](GAME& g) { g.add_out_sound(); }, {"14:70"}},
        {"safe", 60, 15, 0, [](GAME& g) { g.add_safe_sound(); }, {"15:75"}},
        {"strike three", 50, 0, 0, [](GAME& g) { g.add_strike_three_sound(); }, {"16:70"}},
        {"slide", 50, 0, 0, [](GAME& g) { g.add_slide_sound(); }, {"17:70"}},
        {"ooh over a quiet crowd", 20, 0, 0, [](GAME& g) { g.add_ooh_sound(); }, {"11:40"}},
        {"ooh in a loud one", 65, 0, 0, [](GAME& g) { g.add_ooh_sound(); }, {"11:65"}},
        {"a hit", 50, 0, 0, [](GAME& g) { g.add_hit_sound(false); }, {"9:80"}},
        {"a hard hit", 50, 0, 0, [](GAME& g) { g.add_hit_sound(true); }, {"10:85"}},
        {"a hard hit, loud crowd", 95, 0, 0, [](GAME& g) { g.add_hit_sound(true); }, {"10:100"}},
        {"never above full volume", 90, 20, 0, [](GAME& g) { g.add_hit_sound(true); }, {"10:100"}},
        {"a given cue", 50, 0, 0, [](GAME& g) { g.add_sound_cue(GAME_SOUND_BUNT, 55); }, {"8:55"}},
        {"light cheer, at least 30", 20, 0, 0, [](GAME& g) { g.add_crowd_reaction(0, false); }, {"3:30"}},
        {"below zero still cheers", 40, 0, 0, [](GAME& g) { g.add_crowd_reaction(-1, false); }, {"3:35"}},
        {"heavy boo, at most 70", 65, 0, 0, [](GAME& g) { g.add_crowd_reaction(3, true); }, {"6:70"}},
        {"light boo", 40, 0, 0, [](GAME& g) { g.add_crowd_reaction(2, true); }, {"5:50"}},
        {"heavy cheer", 40, 0, 0, [](GAME& g) { g.add_crowd_reaction(4, false); }, {"4:60"}},
        {"excitement, home batting", 50, 0, 1, [](GAME& g) { g.add_crowd_excitement(2); }, {"0:0:30"}},
        {"excitement, visitors batting", 50, 0, 0, [](GAME& g) { g.add_crowd_excitement(2); }, {"0:0:10"}},
    };
    for (const CASE& c : cases)
    {
        game->crowd_mood = c.base;
        game->crowd_mood_extra = c.situation;
        game->batting_side = c.batting_side;
        c.make(*game);
        EXPECT_EQ(take_cues(), c.cues) << c.name;
    }
}

// The home crowd reacts to a play by the situation: cheers and boos for the offence,
// cheers and groans for the defence. Crowd sum 40 throughout.
TEST_F(SoundCues, CrowdReactsToTheSituation)
{
    struct CASE
    {
        const char* name;
        bool offence;
        int32_t strength;
        int32_t inning;
        int32_t batting_side;
        int32_t away_runs;
        int32_t home_runs;
        int32_t outs;
        int32_t runners;
        int32_t range_class;
        int32_t away_hits;
        CUES cues;
    };
    const std::vector<CASE> cases = {
        // the home side helped itself
        {"home offence, early and level", true, 1, 2, 1, 0, 0, 0, 0, 2, 3, {"3:45"}},
        {"home offence, ninth, tying runs on", true, 0, 9, 1, 3, 1, 1, 2, 2, 3, {"4:55"}},
        {"home offence, eighth, tying run on", true, 0, 8, 1, 2, 1, 1, 1, 2, 3, {"3:50"}},
        {"home offence, down by ten", true, 2, 5, 1, 10, 0, 0, 0, 2, 3, {"3:40"}},
        // the visitors helped themselves
        {"visitors' offence, early", true, 1, 2, 0, 0, 0, 0, 0, 2, 3, {"5:40"}},
        {"visitors' offence, late and close", true, 3, 7, 0, 2, 2, 0, 0, 2, 3, {"6:55"}},
        {"visitors' offence, late and far ahead", true, 3, 7, 0, 5, 0, 0, 0, 2, 3, {"5:50"}},
        {"visitors' offence, no hit yet in the sixth", true, 3, 6, 0, 0, 6, 0, 0, 2, 0, {"11:40", "5:50"}},
        {"visitors' offence, no hit yet but early", true, 3, 3, 0, 0, 6, 0, 0, 2, 0, {"5:50"}},
        // the home fielders made a play
        {"defence, early, one out", false, 0, 2, 0, 0, 0, 1, 0, 2, 3, {"3:45"}},
        {"defence earns nothing", false, -1, 2, 0, 0, 0, 1, 0, 2, 3, {}},
        {"defence, ninth, home ahead, two outs", false, 0, 9, 0, 1, 3, 2, 0, 2, 3, {"4:60"}},
        {"defence, ninth, visitors ahead", false, 0, 9, 0, 3, 1, 0, 0, 2, 3, {"4:55"}},
        {"defence, visitors far ahead", false, 0, 5, 0, 9, 0, 0, 0, 2, 3, {}},
        {"defence, sixth, no-hitter going", false, 0, 6, 0, 0, 6, 0, 0, 2, 0, {"3:50"}},
        {"defence, sixth, a hit allowed", false, 0, 6, 0, 0, 6, 0, 0, 2, 1, {"3:45"}},
        {"defence, ninth, no-hitter going", false, 0, 9, 0, 0, 6, 0, 0, 2, 0, {"4:60"}},
        {"defence, bases loaded, hard ball", false, 0, 2, 0, 0, 0, 1, 3, 3, 3, {"4:55"}},
        {"defence, very hard ball", false, 0, 2, 0, 0, 0, 1, 0, 4, 3, {"4:55"}},
        // the home side made an out
        {"home out, ninth, trailing, two outs", false, 0, 9, 1, 1, 0, 2, 0, 2, 3, {"6:55"}},
        {"home out, a strong play", false, 2, 4, 1, 0, 0, 1, 1, 2, 3, {"11:40", "6:55"}},
        {"home out, a hard ball", false, 0, 4, 1, 0, 0, 1, 1, 4, 3, {"11:40"}},
        {"home out, late and close with two on", false, 0, 7, 1, 1, 0, 1, 2, 2, 3, {"11:40"}},
        {"home out, two outs, bases loaded", false, 0, 2, 1, 5, 0, 2, 3, 2, 3, {"11:40"}},
        {"home out, two outs, runners match the deficit", false, 0, 2, 1, 2, 0, 2, 2, 2, 3, {"11:40"}},
        {"home out, nothing special", false, 0, 3, 1, 0, 0, 1, 0, 2, 3, {}},
    };
    game->crowd_mood = 40;
    game->crowd_mood_extra = 0;
    for (const CASE& c : cases)
    {
        set_situation(c.inning, c.batting_side, c.away_runs, c.home_runs, c.outs, c.runners);
        game->range_class = c.range_class;
        scheduled->hits0 = static_cast<uint8_t>(c.away_hits);
        if (c.offence)
            game->add_crowd_reaction_to_offence(c.strength);
        else
            game->add_crowd_reaction_to_defence(c.strength);
        EXPECT_EQ(take_cues(), c.cues) << c.name;
    }
}

// A pitcher who has allowed more earned runs than whole innings gets booed louder.
TEST_F(SoundCues, BattedAroundPitcherIsBooedLouder)
{
    BASIC_PITCHING_STATS line;
    PLAYER* starter = pitcher(1, game_fixture::FIRST_STARTER);
    starter->game_pitching_line = &line;
    game->current_pitcher = starter;
    game->crowd_mood = 40;
    set_situation(5, 0, 4, 0, 0, 0);
    scheduled->hits0 = 6;
    struct CASE
    {
        int16_t innings;
        int16_t earned_runs;
        CUES cues;
    };
    const std::vector<CASE> cases = {
        {0, 4, {"5:40"}}, // not a whole inning yet
        {2, 2, {"5:40"}},
        {2, 3, {"5:45"}},
    };
    for (const CASE& c : cases)
    {
        line.ip = c.innings;
        line.er = c.earned_runs;
        game->add_crowd_reaction_to_offence(1);
        EXPECT_EQ(take_cues(), c.cues) << c.innings << " " << c.earned_runs;
    }
    starter->game_pitching_line = nullptr;
}

// A player's own sound is a named cue; the home crowd may start a rally chant.
TEST_F(SoundCues, PlayerSoundAndRally)
{
    PLAYER* player = hitter(1, game_fixture::DESIGNATED_HITTER);
    player->set_first_name("Sam", database);
    player->set_last_name("Jones", database);
    player->set_nick_name("Slugger", database);
    game->crowd_mood = 40;
    struct CASE
    {
        const char* name;
        int32_t inning;
        int32_t batting_side;
        int32_t away_runs;
        int32_t home_runs;
        int32_t runners;
        std::vector<int32_t> draws;
        CUES cues;
    };
    const std::vector<CASE> cases = {
        {"visitors bat: the name only", 8, 0, 0, 0, 2, {}, {"13:90"}},
        {"tied in the third, the coin says chant", 3, 1, 0, 0, 0, {raw_draw(1, 2)}, {"13:90", "12:60"}},
        {"tied in the third, the coin says no", 3, 1, 0, 0, 0, {raw_draw(2, 2)}, {"13:90"}},
        {"tied in the seventh: chant anyway", 7, 1, 0, 0, 0, {raw_draw(2, 2)}, {"13:90", "12:60"}},
        {"far behind with two on: one in three", 5, 1, 9, 0, 2, {raw_draw(1, 3)}, {"13:90", "12:60"}},
        {"far behind with two on: missed", 5, 1, 9, 0, 2, {raw_draw(2, 3)}, {"13:90"}},
        {"far behind, bases loaded: always", 5, 1, 9, 0, 3, {}, {"13:90", "12:60"}},
        {"close in the second: no coin, one in three", 2, 1, 1, 0, 2, {raw_draw(1, 3)}, {"13:90", "12:60"}},
    };
    for (const CASE& c : cases)
    {
        set_situation(c.inning, c.batting_side, c.away_runs, c.home_runs, 0, c.runners);
        script_random_draws(c.draws);
        game->add_player_sound(player);
        EXPECT_EQ(count_scripted_random_draws(), 0) << c.name;
        ASSERT_GE(game->pending_cues.count, 1) << c.name;
        const auto* named = static_cast<const GAME_PBP_SOUND*>(game->pending_cues.items[0]);
        EXPECT_EQ(named->named, 1) << c.name;
        EXPECT_EQ(named->random, 0) << c.name;
        EXPECT_STREQ(named->name.c_str(), "Sam Jones") << c.name;
        EXPECT_EQ(take_cues(), c.cues) << c.name;
        reset_random_generator();
    }
}

// A game nobody sees, hears or reads gets no cue and spends no draw on one.
TEST_F(SoundCues, NothingForAGameNobodySees)
{
    set_situation(3, 1, 0, 0, 0, 3);
    game->auto_play = 1;
    game->pbp_on = 0;
    script_random_draws({raw_draw(1, 2), raw_draw(1, 3)});
    game->add_crowd_excitement(3);
    game->add_sound_cue(GAME_SOUND_RALLY, 50);
    game->add_catch_sound();
    game->add_out_sound();
    game->add_safe_sound();
    game->add_ooh_sound();
    game->add_strike_three_sound();
    game->add_slide_sound();
    game->add_hit_sound(true);
    game->add_crowd_reaction(3, true);
    game->add_crowd_reaction_to_offence(2);
    game->add_crowd_reaction_to_defence(2);
    game->add_player_sound(hitter(1, game_fixture::CATCHER));
    EXPECT_EQ(game->pending_cues.count, 0);
    EXPECT_EQ(count_scripted_random_draws(), 2);

    // Dumping the commentary to the log counts as reading it.
    game_dump_commentary_switch = 1;
    game->add_catch_sound();
    EXPECT_EQ(take_cues(), CUES{"7:70"});
}
} // namespace game_sound_cues_test
