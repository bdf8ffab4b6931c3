/*
 * Pins down how a PLAYER turns stored ratings into answers: fielding ratings per position, the
 * best position, the season lines that ratings stand for and back, the splits by hand, the shown
 * copies and the double-play rating. Most tests fill a default PLAYER by hand, ask one question
 * and compare with fixed numbers. The tests with random changes have no fixed numbers; they
 * compare a remembered or combined answer with one worked out separately from the same fielding.
 * Where answers are cached on the player, the order of setting, asking and clearing is part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "model/players/player.h"
#include "model/players/player_fielding_pair.h"

namespace ratings_test
{
// Takes error before doubleplay, while the braces in the table below put turn_doubleplay third and
// infield_error eighth. Outfield and catcher ratings are left as they were.
void set_infield(PLAYER* p, uint8_t range, uint8_t arm, uint8_t error, uint8_t doubleplay)
{
    p->fielding_ratings.infield_range = range;
    p->fielding_ratings.infield_arm = arm;
    p->fielding_ratings.infield_error = error;
    p->fielding_ratings.turn_doubleplay = doubleplay;
}

// One row of the table below. Rows are filled by position in the braces, so moving a field here
// silently shifts the meaning of the rows.
struct DEFENCE_CASE
{
    const char* name;
    FIELDING_RATINGS ratings;
    int16_t position;
    // Stored for the tested position alone. 200 counts as full: the pitcher row gives 500 when
    // scaled at 200, the same as unscaled, and 0 when scaled at 0.
    uint8_t experience;
    bool scaled;
    int16_t expected;
};

// Field order: infield_range, infield_arm, turn_doubleplay, outfield_range,
// outfield_arm, catcher_arm, catcher_ability, infield_error, outfield_error.
const DEFENCE_CASE defence_cases[] = {
    {"pitcher all 200", {200, 200, 200, 0, 0, 0, 0, 200, 0}, 1, 0, false, 500},
    {"first base all 100", {100, 100, 100, 0, 0, 0, 0, 100, 0}, 3, 0, false, 182},
    {"catcher 100", {0, 0, 0, 0, 0, 100, 100, 100, 0}, 2, 0, false, 119},
    {"center field 100", {0, 0, 0, 100, 100, 0, 0, 0, 100}, 8, 0, false, 30},
    {"shortstop 100", {100, 100, 100, 0, 0, 0, 0, 100, 0}, 6, 0, false, 59},
    {"shortstop at floors, exp 99", {70, 60, 60, 0, 0, 0, 0, 50, 0}, 6, 99, false, 0},
    {"shortstop at floors, exp 100", {70, 60, 60, 0, 0, 0, 0, 50, 0}, 6, 100, false, 1},
    {"shortstop short range, exp 99", {60, 100, 100, 0, 0, 0, 0, 100, 0}, 6, 99, false, 0},
    {"shortstop short range, exp 100", {60, 100, 100, 0, 0, 0, 0, 100, 0}, 6, 100, false, 21},
    {"shortstop all 20, exp 100", {20, 20, 20, 0, 0, 0, 0, 20, 0}, 6, 100, false, 1},
    {"scaled with no experience", {200, 200, 200, 0, 0, 0, 0, 200, 0}, 1, 0, true, 0},
    {"scaled at full experience", {200, 200, 200, 0, 0, 0, 0, 200, 0}, 1, 200, true, 500},
    {"position 0 with experience", {}, 0, 100, false, 1},
    {"position 0 without experience", {}, 0, 99, false, 0},
    {"designated hitter", {200, 200, 200, 200, 200, 200, 200, 200, 200}, 10, 200, false, 0},
    {"beyond the table", {200, 200, 200, 200, 200, 200, 200, 200, 200}, 200, 200, false, 0},
    {"negative position", {200, 200, 200, 200, 200, 200, 200, 200, 200}, -1, 200, false, 0},
};

// Two rules meet in the rows. Below 100 experience a rating under its floor gives 0: shortstop
// range 60 gives 0 at 99 but 21 at 100. From 100 on, a position in the table gives at least 1,
// which is why all 20s, and even position 0 with no ratings, answer 1.
TEST(RatingsDefence, TableOfPositions)
{
    for (const DEFENCE_CASE& c : defence_cases)
    {
        // A new player for each row, so that experience or cached answers of one row can't reach
        // the next.
        PLAYER p;
        p.fielding_ratings = c.ratings;
        // The array has entries 0 to 9. Rows with position -1, 10 or 200 skip the write and test
        // that the method itself answers 0 for them.
        if (c.position >= 0 && c.position <= 9)
            p.fielding_experience[c.position] = c.experience;
        EXPECT_EQ(p.get_fielding_rating_at(c.position, c.scaled), c.expected) << c.name;
    }
}

// Range 60 is under the shortstop's floor. With 100 experience the true form excuses that and
// gives 21, while the shown form still gives 0.
TEST(RatingsDefence, ShownFormAlwaysTestsFloors)
{
    PLAYER p;
    set_infield(&p, 60, 100, 100, 100);
    p.fielding_experience[6] = 100;
    p.shown_fielding_ratings = p.fielding_ratings;
    EXPECT_EQ(p.get_fielding_rating_at(6, false), 21);
    EXPECT_EQ(p.get_shown_fielding_rating_at(6, false), 0);
    // The shown form reads the shown ratings, not the true ones.
    p.shown_fielding_ratings.infield_range = 100;
    // The true range is ruined on purpose: had the shown form read it, the answer would be 0 and
    // not the 59 of an all-100 shortstop.
    p.fielding_ratings.infield_range = 1;
    EXPECT_EQ(p.get_shown_fielding_rating_at(6, false), 59);
}

TEST(RatingsBestPosition, PriorityBonusDecides)
{
    // Catcher 60 and first base 150: catcher scores 220, first base only 150.
    PLAYER p;
    p.position = POSITION_FIRST_BASE;
    // Full experience everywhere, so scaling lowers no position and the ratings alone set the
    // scores.
    for (uint8_t& e : p.fielding_experience)
        e = 200;
    // catcher: ability and arm r, infield_error 0 at full experience gives r * 0.95 / 0.8
    p.fielding_ratings.catcher_arm = 60;
    p.fielding_ratings.catcher_ability = 60;
    p.fielding_ratings.infield_range = 138;
    ASSERT_GT(p.get_fielding_rating_at(2, true), 50);
    // A precondition of the test: first base must rate higher before bonuses, or the catcher would
    // win without the bonus being tried at all.
    ASSERT_GT(p.get_fielding_rating_at(3, true), p.get_fielding_rating_at(2, true));
    EXPECT_EQ(p.get_best_position(), POSITION_CATCHER);
    // The answer is also left in cached_main_position, which later calls rely on until it is set
    // back to 0.
    EXPECT_EQ(p.cached_main_position, POSITION_CATCHER);
}

// A pitcher is answered from the stored position, without ratings or experience. For a player with
// no position the call also writes: it changes position itself to first base, so asking is not
// free of side effects.
TEST(RatingsBestPosition, StoredPositionZeroBecomesFirstBaseAndPitcherStays)
{
    PLAYER pitcher;
    pitcher.position = POSITION_PITCHER;
    EXPECT_EQ(pitcher.get_best_position(), POSITION_PITCHER);

    PLAYER nobody;
    EXPECT_EQ(nobody.get_best_position(), POSITION_FIRST_BASE);
    EXPECT_EQ(nobody.position, POSITION_FIRST_BASE);
}

// The bonuses are 140 for shortstop (362 - 222) and 120 for second base (370 - 250). The lead of
// 28 in rating outweighs the 20 lost in bonus, so list order alone doesn't decide.
TEST(RatingsBestPosition, HigherScoreBeatsPriorityAndCacheHolds)
{
    PLAYER p;
    p.position = POSITION_FIRST_BASE;
    p.fielding_experience[4] = 200;
    p.fielding_experience[6] = 200;
    set_infield(&p, 200, 200, 200, 200);
    // Shortstop (222) comes first in the priority list, but second base rates 250 and
    // scores 370 against the shortstop's 362.
    EXPECT_EQ(p.get_fielding_rating_at(6, true), 222);
    EXPECT_EQ(p.get_fielding_rating_at(4, true), 250);
    EXPECT_EQ(p.get_best_position(), POSITION_SECOND_BASE);
    // With all infield ratings gone, a fresh calculation would have nothing to favour second base,
    // so the same answer must come from the cache.
    set_infield(&p, 0, 0, 0, 0);
    EXPECT_EQ(p.get_best_position(), POSITION_SECOND_BASE); // cached for the day
}

// The answer found again from the memo of the day before is the answer worked out
// afresh: a player's fielding changes by one rating, one experience entry or his stored
// position between days (and within a day, when the day's answer holds), over many days.
TEST(RatingsBestPosition, KeptAnswerFollowsEveryChangeOfFielding)
{
    // The fixed seed makes a failing day repeatable with the same standard library; the
    // distribution may map the draws differently in another one.
    std::mt19937 draw(65);
    const auto pick = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(draw); };
    PLAYER p;
    p.position = POSITION_SHORTSTOP;
    // Steps around the floors and the experience that excuses them, so that every way of
    // answering (the stored position among them) comes up.
    const uint8_t rating_steps[] = {0, 30, 60, 100, 150, 200};
    const uint8_t experience_steps[] = {0, 99, 100, 200};
    int32_t changed_answers = 0;
    int32_t previous = 0;
    for (int32_t day = 0; day < 4000; ++day)
    {
        // Zero means no answer is held. Without this the call below would return yesterday's
        // position and no change would be seen.
        p.cached_main_position = 0; // the daily update
        // 0 changes a rating, 1 an experience entry, 2 the stored position, and 3 nothing, so the
        // memo is also asked about fielding that stayed the same.
        const int32_t change = pick(0, 3);
        // The ratings are single bytes, so viewing the struct as bytes lets one random index reach
        // any of them.
        auto* ratings = reinterpret_cast<uint8_t*>(&p.fielding_ratings);
        if (change == 0)
            ratings[pick(0, static_cast<int32_t>(sizeof(FIELDING_RATINGS)) - 1)] = rating_steps[pick(0, 5)];
        else if (change == 1)
            p.fielding_experience[pick(0, 9)] = experience_steps[pick(0, 3)];
        else if (change == 2)
            p.position = static_cast<PLAYER_POSITION>(pick(0, 10) == 1 ? POSITION_NONE : pick(2, 10));
        // Gets the same inputs but no cache. It must be filled before p is asked, because the call
        // may rewrite a position of none to first base; copying afterwards would hide a difference
        // in that rewrite.
        PLAYER fresh;
        fresh.position = p.position;
        fresh.fielding_ratings = p.fielding_ratings;
        std::copy(std::begin(p.fielding_experience), std::end(p.fielding_experience), fresh.fielding_experience);
        const int32_t answer = p.get_best_position();
        ASSERT_EQ(answer, fresh.get_best_position()) << "day " << day;
        ASSERT_EQ(p.position, fresh.position) << "day " << day;
        // The first day counts as a change too, since previous starts at 0.
        changed_answers += answer != previous ? 1 : 0;
        previous = answer;
        // Within the day the day's answer holds, whatever changes.
        uint8_t& entry = p.fielding_experience[pick(0, 9)];
        const uint8_t was = entry;
        entry = experience_steps[pick(0, 3)];
        ASSERT_EQ(p.get_best_position(), answer) << "day " << day;
        // Put back so that the next day differs from this one by a single change, the case the
        // memo has to handle.
        entry = was;
    }
    // Guards against an empty success: if the answer hardly ever moved, a memo that returned stale
    // positions could pass the loop.
    EXPECT_GT(changed_answers, 200);
}

// The numbers hang together. Plate appearances are 550 + 50 walks + 5 hit batters = 605, and
// on-base is (145.33 + 50 + 5) / 605 = 0.3311. Total bases are 145.33 + 18.46 + 2 * 1.538 + 3 * 16
// = 214.87, which over 550 gives the slugging of 0.3907.
TEST(RatingsConversion, BattingExampleLine)
{
    PLAYER p;
    p.running_ratings.speed = 50;
    BATTING_RATINGS r;
    r.contact = 100;
    r.gap = 70;
    r.eye = 100;
    r.strikeouts = 100;
    r.hp = 5;
    r.babip = 0;
    r.power = 100;
    BATTING_RATES rates;
    p.batting_ratings_to_rates(&rates, &r, 550, false);
    // The conversion writes into the ratings it is given: babip went in as 0 and comes out as 99,
    // matching (145.33 - 16) / (550 - 100 - 16) = 0.298.
    EXPECT_EQ(r.babip, 99);
    EXPECT_NEAR(rates.average, 0.2642, 0.00005);
    EXPECT_NEAR(rates.on_base, 0.3311, 0.00005);
    EXPECT_NEAR(rates.slugging, 0.3907, 0.00005);
    EXPECT_NEAR(rates.hits, 145.33, 0.005);
    EXPECT_NEAR(rates.doubles, 18.46, 0.005);
    EXPECT_NEAR(rates.triples, 1.538, 0.0005);
    EXPECT_DOUBLE_EQ(rates.home_runs, 16.0);
    EXPECT_DOUBLE_EQ(rates.walks, 50.0);
    EXPECT_DOUBLE_EQ(rates.strikeouts, 100.0);
    EXPECT_DOUBLE_EQ(rates.plate_appearances, 605.0);

    // And straight back to the same set.
    BATTING_RATINGS back;
    // Needs no player, only the line. The rates are kept unrounded, so every rating comes back
    // exactly.
    PLAYER::batting_rates_to_ratings(&rates, &back);
    EXPECT_EQ(back.contact, 100);
    EXPECT_EQ(back.gap, 70);
    EXPECT_EQ(back.eye, 100);
    EXPECT_EQ(back.strikeouts, 100);
    EXPECT_EQ(back.babip, 99);
    EXPECT_EQ(back.power, 100);
    EXPECT_EQ(back.hp, 5);
}

TEST(RatingsConversion, PitchingExampleLine)
{
    PLAYER p;
    PITCHING_RATINGS r;
    r.stuff = 100;
    r.control = 100;
    r.movement = 100;
    r.hp = 5;
    PITCHING_RATES rates;
    // The return value is the innings, also stored in rates. Hits follow from the BABIP passed in:
    // (550 - 105 - 20) * 0.298 + 20 = 146.65.
    EXPECT_EQ(p.pitching_ratings_to_rates(&rates, &r, 0.298, 550, true), 138);
    EXPECT_DOUBLE_EQ(rates.walks, 50.0);
    EXPECT_DOUBLE_EQ(rates.home_runs, 20.0);
    EXPECT_DOUBLE_EQ(rates.strikeouts, 105.0);
    EXPECT_DOUBLE_EQ(rates.babip, 0.298);
    EXPECT_NEAR(rates.hits, 146.65, 0.005);
    EXPECT_DOUBLE_EQ(rates.innings, 138.0);
    EXPECT_NEAR(rates.era, 4.631, 0.0005);

    PITCHING_RATINGS back;
    PLAYER::pitching_rates_to_ratings(&rates, &back);
    EXPECT_EQ(back.stuff, 100);
    EXPECT_EQ(back.control, 100);
    EXPECT_EQ(back.movement, 100);
    EXPECT_EQ(back.hp, 5);
}

TEST(RatingsConversion, FloorsAndExtremes)
{
    PLAYER p;
    BATTING_RATINGS b;
    b.strikeouts = 255;
    // Power runs beyond 255, so its field has to be wider than a byte.
    b.power = 350;
    b.babip = 100;
    BATTING_RATES br;
    p.batting_ratings_to_rates(&br, &b, 550, true);
    EXPECT_DOUBLE_EQ(br.strikeouts, 10.0);
    EXPECT_DOUBLE_EQ(br.home_runs, 101.0);

    // The top of the power scale from the other side: 101 home runs in 550 at-bats must give 350
    // again.
    BATTING_RATES hr_line;
    hr_line.at_bats = 550;
    hr_line.home_runs = 101;
    hr_line.hits = 150;
    hr_line.strikeouts = 100;
    BATTING_RATINGS back;
    PLAYER::batting_rates_to_ratings(&hr_line, &back);
    EXPECT_EQ(back.power, 350);

    PITCHING_RATINGS pr;
    pr.control = 255;
    pr.movement = 255;
    PITCHING_RATES rates;
    p.pitching_ratings_to_rates(&rates, &pr, 0.3, 550, true);
    // The highest control and movement still leave 5 walks and 2 home runs, so a line doesn't
    // reach zero.
    EXPECT_DOUBLE_EQ(rates.walks, 5.0);
    EXPECT_DOUBLE_EQ(rates.home_runs, 2.0);
}

TEST(RatingsConversion, DegenerateLinesStayFiniteAndClamped)
{
    // Nothing in play: the BABIP keeps its previous value instead of dividing by 0.
    BATTING_RATES line;
    line.at_bats = 0; // read as 550
    // 500 strikeouts and 50 home runs use up all 550 at-bats, leaving 0 balls in play as the
    // divisor.
    line.strikeouts = 500;
    line.home_runs = 50;
    line.babip = 0.3;
    line.hits = 60;
    // Contact follows this field and not hits over at-bats: 60 / 550 would be a poor average, yet
    // the rating lands on its ceiling of 250.
    line.average = 5.0;
    line.walks = -40;
    line.doubles = 1000;
    BATTING_RATINGS r;
    PLAYER::batting_rates_to_ratings(&line, &r);
    // The 550 is written back into the caller's line, not just used inside the calculation.
    EXPECT_DOUBLE_EQ(line.at_bats, 550.0);
    EXPECT_DOUBLE_EQ(line.babip, 0.3);
    EXPECT_EQ(r.babip, 100);
    EXPECT_EQ(r.contact, 250);
    EXPECT_EQ(r.eye, 1);
    EXPECT_EQ(r.gap, 255);

    // No at-bats asked for: still a finite line.
    PLAYER p;
    PITCHING_RATINGS pr;
    pr.stuff = pr.control = pr.movement = 100;
    PITCHING_RATES rates;
    p.pitching_ratings_to_rates(&rates, &pr, 0.3, 0, true);
    // NaN is the one value that differs from itself, so this fails if the ERA came from 0 / 0.
    EXPECT_TRUE(rates.era == rates.era);
    EXPECT_DOUBLE_EQ(rates.at_bats, 1.0);
}

TEST(RatingsSplits, RatiosDragVsRightAndOverall)
{
    PLAYER p;
    p.throws = 1;
    p.batting_ratings_vsl = {100, 70, 100, 100, 5, 99, 100};
    p.batting_ratings_vsr = {100, 70, 100, 100, 5, 99, 100};
    p.pitching_ratings_vsl = {80, 100, 60, 0, 0, 0};
    p.pitching_ratings_vsr = {120, 100, 90, 0, 0, 0};
    // Stores vs right divided by vs left: 120 / 80 and 90 / 60 both give 1.5. It must run before
    // apply_rating_ratios, which uses the stored ratios.
    p.store_rating_ratios();
    EXPECT_DOUBLE_EQ(p.ratio_stuff, 1.5);
    EXPECT_DOUBLE_EQ(p.ratio_movement, 1.5);

    p.pitching_ratings_vsl.stuff = 100;
    // Only the left side was changed; vs right is rebuilt as 100 * 1.5 = 150, replacing 120, and
    // then the overall ratings are blended.
    p.apply_rating_ratios();
    EXPECT_EQ(p.pitching_ratings_vsr.stuff, 150);
    EXPECT_EQ(p.pitching_ratings_overall.stuff, 128); // 0.45 * 100 + 0.55 * 150 = 127.5
    EXPECT_EQ(p.batting_ratings_overall.contact, 100);

    p.throws = 2;
    // Blends again without touching the splits. The other throwing hand weighs them 0.25 and 0.75
    // in place of 0.45 and 0.55.
    p.derive_overall_ratings();
    EXPECT_EQ(p.pitching_ratings_overall.stuff, 138); // 25 + 112.5 = 137.5
}

// Vs left contact is 0 here, so no ratio can be formed and the one already stored stays.
TEST(RatingsSplits, ZeroVsLeftKeepsOldRatio)
{
    PLAYER p;
    p.ratio_contact = 1.2;
    p.batting_ratings_vsr.contact = 90;
    p.store_rating_ratios();
    EXPECT_DOUBLE_EQ(p.ratio_contact, 1.2);
}

// One field per group, each with its own value, so a group left out or copied from the wrong place
// shows up.
TEST(RatingsShown, ResetCopiesEveryTrueGroup)
{
    PLAYER p;
    p.batting_ratings_talent.power = 222;
    p.pitching_ratings_vsl.wild_pitch = 7;
    p.pitching_ratings_misc.cutter = 9;
    p.batting_ratings_misc.bunt = 3;
    p.fielding_ratings.catcher_arm = 44;
    p.running_ratings.baserunning = 55;
    p.reset_shown_ratings();
    EXPECT_EQ(p.shown_batting_talent.power, 222);
    EXPECT_EQ(p.shown_pitching_vsl.wild_pitch, 7);
    EXPECT_EQ(p.shown_pitching_misc.cutter, 9);
    EXPECT_EQ(p.shown_batting_misc.bunt, 3);
    EXPECT_EQ(p.shown_fielding_ratings.catcher_arm, 44);
    EXPECT_EQ(p.shown_running_ratings.baserunning, 55);
}

// Experience is taken at the position played in the game, not the stored one: 150 * 100 / 200 =
// 75. A designated hitter has no fielding experience to scale by, so he keeps the full 150.
TEST(RatingsDoublePlay, ScalesByExperienceAtGamePosition)
{
    PLAYER p;
    p.fielding_ratings.turn_doubleplay = 150;
    p.game.game_position = POSITION_SECOND_BASE;
    p.fielding_experience[POSITION_SECOND_BASE] = 100;
    EXPECT_EQ(p.get_double_play_rating(true), 75);
    EXPECT_EQ(p.get_double_play_rating(false), 150);
    p.game.game_position = POSITION_DESIGNATED_HITTER;
    EXPECT_EQ(p.get_double_play_rating(true), 150);
}
// A game takes both forms of a player's defence from one pass: over random ratings and
// experience (about the floors and the 100 that excuses them) and every position,
// including those outside the table, the pair is what the two single questions answer.
TEST(RatingsDefence, PairMatchesBothSingleFormsOverRandomPlayers)
{
    uint32_t seed = 2024;
    const auto draw = [&seed](uint32_t range)
    {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every platform.
        // The shift below drops the low bits, which repeat quickly in a generator of this kind.
        seed = seed * 1103515245U + 12345U;
        return static_cast<uint8_t>((seed >> 8) % range);
    };
    const uint8_t experiences[] = {0, 1, 60, 99, 100, 101, 199, 200, 255};
    for (int32_t round = 0; round < 3000; ++round)
    {
        PLAYER p;
        // A quarter of the ratings are drawn from 30 to 49 and the rest from 0 to 250, to mix weak
        // fielders with ordinary ones.
        FIELDING_RATINGS& r = p.fielding_ratings;
        for (uint8_t* rating :
             {&r.infield_range, &r.infield_arm, &r.turn_doubleplay, &r.outfield_range, &r.outfield_arm,
              &r.catcher_arm, &r.catcher_ability, &r.infield_error, &r.outfield_error})
            *rating = draw(4) == 0 ? static_cast<uint8_t>(draw(20) + 30) : draw(251);
        for (uint8_t& experience : p.fielding_experience)
            experience = draw(2) == 0 ? experiences[draw(9)] : draw(256);
        // Starts at -1 and ends at 10 to cover both sides of the table.
        for (int16_t position = -1; position <= 10; ++position)
        {
            const FIELDING_RATING_PAIR pair = get_fielding_ratings_at(p, position);
            ASSERT_EQ(pair.scaled, p.get_fielding_rating_at(position, true)) << round << " at " << position;
            ASSERT_EQ(pair.unscaled, p.get_fielding_rating_at(position, false))
                << round << " at " << position;
        }
    }
}

// The pairs at every position found again for a game are the pairs worked out afresh:
// players whose fielding changes by one entry between asks, others asked in between, and
// far more different fieldings than the memo has room for, so that answers found again,
// answers whose slot another fielding took, and fieldings that come back are all asked.
TEST(RatingsDefence, EveryPositionFollowsEveryChangeOfFielding)
{
    std::mt19937 draw(83);
    const auto pick = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(draw); };
    const uint8_t rating_steps[] = {0, 30, 60, 100, 150, 200};
    const uint8_t experience_steps[] = {0, 99, 100, 200};
    std::vector<PLAYER> players(3000);
    for (PLAYER& p : players)
    {
        auto* ratings = reinterpret_cast<uint8_t*>(&p.fielding_ratings);
        for (size_t i = 0; i < sizeof(FIELDING_RATINGS); ++i)
            ratings[i] = rating_steps[pick(0, 5)];
        for (uint8_t& experience : p.fielding_experience)
            experience = experience_steps[pick(0, 3)];
    }
    for (int32_t ask = 0; ask < 30000; ++ask)
    {
        // The first 10,000 asks roam over all 3,000 players and crowd the memo; the remaining
        // 20,000 stay with 21 players, so the same fielding is often asked for again.
        PLAYER& p = players[static_cast<size_t>(ask < 10000 ? pick(0, 2999) : pick(0, 20))];
        // About one ask in three changes something first, and the others repeat a fielding as it
        // stands.
        if (pick(0, 2) == 0)
        {
            if (pick(0, 1) == 0)
                reinterpret_cast<uint8_t*>(&p.fielding_ratings)[pick(0, static_cast<int32_t>(sizeof(FIELDING_RATINGS)) - 1)] =
                    rating_steps[pick(0, 5)];
            else
                p.fielding_experience[pick(1, 9)] = experience_steps[pick(0, 3)];
        }
        const FIELDING_PAIRS pairs = get_fielding_ratings_at_every_position(p);
        for (int16_t position = 1; position <= 9; ++position)
        {
            // The single-position call serves as the reference. The arrays hold positions 1 to 9
            // at indexes 0 to 8, hence the - 1 below.
            const FIELDING_RATING_PAIR fresh = get_fielding_ratings_at(p, position);
            ASSERT_EQ(pairs.scaled[position - 1], fresh.scaled) << "ask " << ask << " at " << position;
            ASSERT_EQ(pairs.unscaled[position - 1], fresh.unscaled) << "ask " << ask << " at " << position;
        }
    }
}
} // namespace ratings_test
