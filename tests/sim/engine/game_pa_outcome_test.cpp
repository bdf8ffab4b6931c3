// The outcome of a plate appearance: the order of its draws, the shortcuts, the caps and
// tilts on the expected lines, and the game-ending hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "sim/engine/matchup_odds.h"
#include "tests/sim/engine/plate_appearance_fixture.h"

namespace game_pa_outcome_test
{
using game_fixture::raw_draw;

class PaOutcome : public game_fixture::PlateAppearanceFixture
{
  protected:
    void SetUp() override
    {
        PlateAppearanceFixture::SetUp();
        park->avg = park->avg_l = park->avg_r = park->d = park->t = 1.0;
        park->hr = park->hr_l = park->hr_r = 1.0;
        set_average(batter, pitcher);
        game->set_league_reference_rates();
    }

    static void set_average(PLAYER* b, PLAYER* p)
    {
        const BATTING_RATINGS hitting{100, 100, 100, 100, 6, 100, 100};
        b->batting_ratings_vsr = b->batting_ratings_vsl = b->batting_ratings_talent = hitting;
        const PITCHING_RATINGS pitching{100, 100, 100, 5, 6, 5};
        p->pitching_ratings_vsr = p->pitching_ratings_vsl = p->pitching_ratings_talent = pitching;
        p->pitching_ratings_misc.ground_fly = 54;
    }
};

constexpr int32_t S = 100000;

// The draws come in their order: interference on 60000 first, then walk/hit batter,
// strikeout/home run, in play, hit type; never more than four after the first.
TEST_F(PaOutcome, DrawOrder)
{
    struct CASE
    {
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t outcome;
    };
    const std::vector<CASE> cases = {
        {{{9, 60000}}, PA_CATCHERS_INTERFERENCE},
        {{{10, 60000}, {1, S}}, PA_WALK},
        {{{10, 60000}, {S, S}, {1, S}}, PA_STRIKEOUT},
        {{{10, 60000}, {S, S}, {S, S}, {S, S}}, PA_OUT_IN_PLAY},
        {{{10, 60000}, {S, S}, {S, S}, {1, S}, {S, S}}, PA_SINGLE},
        {{{10, 60000}, {S, S}, {S, S}, {1, S}, {1, S}}, PA_DOUBLE},
    };
    for (const CASE& c : cases)
    {
        script(c.draws);
        EXPECT_EQ(game->draw_pa_outcome(), c.outcome);
        EXPECT_EQ(count_scripted_random_draws(), 0);
        reset_random_generator();
    }
    EXPECT_TRUE(hooks.errors.empty());
}

// Hit Batter decides the outcome without a draw; any other decision, even the
// intentional walk, still draws interference first.
TEST_F(PaOutcome, HitBatterDrawsNothingAndInterferenceComesFirst)
{
    script({{1, 60000}});
    game->pitching_decision = 8;
    EXPECT_EQ(game->draw_pa_outcome(), PA_HIT_BY_PITCH);
    EXPECT_EQ(count_scripted_random_draws(), 1);
    game->pitching_decision = 7;
    EXPECT_EQ(game->draw_pa_outcome(), PA_CATCHERS_INTERFERENCE);
}

// The walk and the hit batter share one draw, just past the walk odds.
TEST_F(PaOutcome, WalkAndHitBatterShareOneDraw)
{
    batter->batting_ratings_vsr.hp = 200;
    pitcher->pitching_ratings_vsr.hp = 200;
    script({{10, 60000}, {1, S}});
    game->draw_pa_outcome();
    const BATTING_RATES& b = game->batter_rates;
    const PITCHING_RATES& p = game->pitcher_rates;
    const BATTING_RATES& l = game->league_rates;
    const int32_t walk = compute_log5_odds(b.walks / b.plate_appearances, p.walks / p.batters_faced,
                                           l.walks / l.plate_appearances);
    ASSERT_GT(walk, 0);
    script({{10, 60000}, {walk, S}});
    EXPECT_EQ(game->draw_pa_outcome(), PA_WALK);
    script({{10, 60000}, {walk + 1, S}});
    EXPECT_EQ(game->draw_pa_outcome(), PA_HIT_BY_PITCH);
    EXPECT_EQ(count_scripted_random_draws(), 0);
}

// The pitcher's walk, hit batter and home run odds come with his kept line: a pitcher
// whose control, movement or hit batters change between plate appearances meets the
// batter at his new line's odds, and going back to his old ratings at the old ones.
TEST_F(PaOutcome, PitcherOddsFollowHisLine)
{
    batter->batting_ratings_vsr.hp = 200;
    struct RATINGS
    {
        uint8_t control, movement, hp;
    };
    const RATINGS ratings[] = {{40, 100, 150}, {140, 40, 20}, {40, 100, 150}};
    std::vector<std::pair<int32_t, int32_t>> walks_and_hit_batters;
    for (const RATINGS& r : ratings)
    {
        pitcher->pitching_ratings_vsr.control = r.control;
        pitcher->pitching_ratings_vsr.movement = r.movement;
        pitcher->pitching_ratings_vsr.hp = r.hp;
        script({{10, 60000}, {S, S}, {S, S}, {S, S}});
        ASSERT_EQ(game->draw_pa_outcome(), PA_OUT_IN_PLAY);
        const BATTING_RATES& b = game->batter_rates;
        const PITCHING_RATES& p = game->pitcher_rates;
        const GAME::LEAGUE_LINE_SHARES& shares = game->league_line_shares;
        const int32_t walk = compute_log5_odds(b.walks / b.plate_appearances, p.walks / p.batters_faced,
                                               shares.walks_per_plate_appearance);
        const int32_t hbp =
            compute_log5_odds(b.hit_by_pitch / b.plate_appearances, p.hit_batters / p.batters_faced,
                              shares.hit_batters_per_plate_appearance);
        const int32_t k = compute_log5_odds(b.strikeouts / b.at_bats, p.strikeouts / p.at_bats,
                                            shares.strikeouts_per_at_bat);
        const int32_t hr =
            compute_log5_odds(b.home_runs / b.at_bats, p.home_runs / p.at_bats, shares.home_runs_per_at_bat);
        ASSERT_GT(hbp, 0) << int(r.control);
        walks_and_hit_batters.emplace_back(walk, hbp);
        struct CASE
        {
            std::vector<std::pair<int32_t, int32_t>> draws;
            int32_t outcome;
        };
        const CASE cases[] = {
            {{{10, 60000}, {walk, S}}, PA_WALK},
            {{{10, 60000}, {walk + 1, S}}, PA_HIT_BY_PITCH},
            {{{10, 60000}, {walk + hbp, S}}, PA_HIT_BY_PITCH},
            {{{10, 60000}, {walk + hbp + 1, S}, {k + hr, S}}, PA_HOME_RUN},
            {{{10, 60000}, {walk + hbp + 1, S}, {k + hr + 1, S}, {S, S}}, PA_OUT_IN_PLAY},
        };
        for (const CASE& c : cases)
        {
            script(c.draws);
            EXPECT_EQ(game->draw_pa_outcome(), c.outcome) << int(r.control) << " " << c.draws[1].first;
            EXPECT_EQ(count_scripted_random_draws(), 0);
            reset_random_generator();
        }
    }
    // The two lines differ in both, and the old ratings find the old odds again.
    EXPECT_NE(walks_and_hit_batters[0].first, walks_and_hit_batters[1].first);
    EXPECT_NE(walks_and_hit_batters[0].second, walks_and_hit_batters[1].second);
    EXPECT_EQ(walks_and_hit_batters[0], walks_and_hit_batters[2]);
}

// The draw applies the pitcher's condition and then the batter's as each applies alone:
// the short stamina of a starter only to the game's starter, rust and the pitches past
// his limit to any pitcher, the matchup and readiness to the batter.
TEST_F(PaOutcome, DrawAppliesTheConditionsOfStarterAndReliever)
{
    PLAYER* reliever = FIXTURE_LEAGUE::pitcher(1, game_fixture::CLOSER);
    ASSERT_NE(reliever, pitcher);
    batter->game.game_readiness = 60.0;
    for (PLAYER* p : {pitcher, reliever})
    {
        p->pitching_ratings_misc.endurance = 30;
        p->rust = 20;
        p->game.game_pitch_limit = 80;
        p->game.game_pitches_thrown = 90;
        game->current_pitcher = p;
        game->batter_ratings = p->throws == 2 ? batter->batting_ratings_vsl : batter->batting_ratings_vsr;
        game->pitcher_ratings = game->batter_bats_left ? p->pitching_ratings_vsl : p->pitching_ratings_vsr;
        const PITCHING_RATINGS unscaled = game->pitcher_ratings;
        game->apply_pitcher_condition();
        game->apply_batter_condition();
        const PITCHING_RATINGS pitching = game->pitcher_ratings;
        const BATTING_RATINGS batting = game->batter_ratings;
        // Only the starter's movement is scaled (by his stamina).
        EXPECT_EQ(pitching.movement != unscaled.movement, p == pitcher);
        EXPECT_NE(pitching.control, unscaled.control);

        script({{10, 60000}, {S, S}, {S, S}, {S, S}});
        game->draw_pa_outcome();
        EXPECT_EQ(game->pitcher_ratings.stuff, pitching.stuff);
        EXPECT_EQ(game->pitcher_ratings.control, pitching.control);
        EXPECT_EQ(game->pitcher_ratings.movement, pitching.movement);
        EXPECT_EQ(game->batter_ratings.strikeouts, batting.strikeouts);
        EXPECT_EQ(game->batter_ratings.power, batting.power);
        reset_random_generator();
    }
}

// The strikeout and the home run share the third draw, the double and the triple the
// last one: each class ends exactly at the sum of the odds before it and its own.
TEST_F(PaOutcome, LaterClassesShareTheirDraws)
{
    script({{10, 60000}, {S, S}, {S, S}, {S, S}});
    ASSERT_EQ(game->draw_pa_outcome(), PA_OUT_IN_PLAY);
    const BATTING_RATES& b = game->batter_rates;
    const PITCHING_RATES& p = game->pitcher_rates;
    const GAME::LEAGUE_LINE_SHARES& shares = game->league_line_shares;
    const int32_t k =
        compute_log5_odds(b.strikeouts / b.at_bats, p.strikeouts / p.at_bats, shares.strikeouts_per_at_bat);
    const int32_t hr =
        compute_log5_odds(b.home_runs / b.at_bats, p.home_runs / p.at_bats, shares.home_runs_per_at_bat);
    const double in_park = b.hits - b.home_runs;
    const int32_t d = compute_log5_odds(league->league_totals_mod_d * b.doubles / in_park,
                                        shares.doubles_in_park, shares.doubles_in_park);
    const int32_t t = compute_log5_odds(league->league_totals_mod_t * b.triples / in_park,
                                        shares.triples_in_park, shares.triples_in_park);
    ASSERT_GT(k, 1);
    ASSERT_GT(hr, 1);
    ASSERT_GT(d, 1);
    ASSERT_GT(t, 1);
    struct CASE
    {
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t outcome;
    };
    const CASE cases[] = {
        {{{10, 60000}, {S, S}, {k, S}}, PA_STRIKEOUT},
        {{{10, 60000}, {S, S}, {k + 1, S}}, PA_HOME_RUN},
        {{{10, 60000}, {S, S}, {k + hr, S}}, PA_HOME_RUN},
        {{{10, 60000}, {S, S}, {k + hr + 1, S}, {S, S}}, PA_OUT_IN_PLAY},
        {{{10, 60000}, {S, S}, {S, S}, {1, S}, {d, S}}, PA_DOUBLE},
        {{{10, 60000}, {S, S}, {S, S}, {1, S}, {d + 1, S}}, PA_TRIPLE},
        {{{10, 60000}, {S, S}, {S, S}, {1, S}, {d + t, S}}, PA_TRIPLE},
        {{{10, 60000}, {S, S}, {S, S}, {1, S}, {d + t + 1, S}}, PA_SINGLE},
    };
    for (const CASE& c : cases)
    {
        script(c.draws);
        EXPECT_EQ(game->draw_pa_outcome(), c.outcome) << c.draws.back().first;
        EXPECT_EQ(count_scripted_random_draws(), 0);
    }
}

// Nobody but a pitcher is charged more than 150 strikeouts per 550 at-bats; the tilts
// after the cap (visitors' 1.03, first time through 1.05) apply to both.
TEST_F(PaOutcome, StrikeoutCapSparesPitchers)
{
    batter->batting_ratings_vsr.strikeouts = 1;
    seed_random_generator(5);
    game->draw_pa_outcome();
    const double capped = game->batter_rates.strikeouts;
    EXPECT_NEAR(capped, 150.0 * 1.03 * 1.05, 1e-9);
    batter->position = POSITION_PITCHER;
    game->draw_pa_outcome();
    EXPECT_NEAR(game->batter_rates.strikeouts, 199.0 * 1.03 * 1.05, 1e-9);
}

// The fixed limits follow the league's own line whatever its modifiers ask of the odds:
// a modifier for more strikeouts must not tighten the strikeout cap, nor one for fewer
// home runs raise the home-run limits (a league that moves its modifiers every year
// would otherwise move them further every year).
TEST_F(PaOutcome, FixedLimitsFollowTheLineNotItsModifiers)
{
    // The modern line with a fifth more strikeouts and home runs an at-bat: the cap of 150
    // becomes 180, below the 199 of a batter who never avoids a strikeout.
    league->league_totals_ab = MODERN_LEAGUE_LINE::ab;
    league->league_totals_h = MODERN_LEAGUE_LINE::h;
    league->league_totals_d = MODERN_LEAGUE_LINE::d;
    league->league_totals_t = MODERN_LEAGUE_LINE::t;
    league->league_totals_bb = MODERN_LEAGUE_LINE::bb;
    league->league_totals_hp = MODERN_LEAGUE_LINE::hp;
    league->league_totals_pa = MODERN_LEAGUE_LINE::ab + MODERN_LEAGUE_LINE::bb + MODERN_LEAGUE_LINE::hp;
    league->league_totals_k = MODERN_LEAGUE_LINE::k * 6 / 5;
    league->league_totals_hr = MODERN_LEAGUE_LINE::hr * 6 / 5;
    const double strikeout_level = static_cast<double>(league->league_totals_k) / MODERN_LEAGUE_LINE::k;
    const double home_run_level = static_cast<double>(league->league_totals_hr) / MODERN_LEAGUE_LINE::hr;
    batter->batting_ratings_vsr.strikeouts = 1;
    for (const double modifier : {1.0, 1.5, 0.8})
    {
        league->league_totals_mod_k = modifier;
        league->league_totals_mod_hr = modifier;
        game->set_league_reference_rates();
        seed_random_generator(5);
        game->draw_pa_outcome();
        EXPECT_NEAR(game->league_line_shares.strikeout_level, strikeout_level, 1e-12) << modifier;
        EXPECT_NEAR(game->league_line_shares.home_run_level, home_run_level, 1e-12) << modifier;
        EXPECT_NEAR(game->batter_rates.strikeouts, 150.0 * strikeout_level * 1.03 * 1.05, 1e-9) << modifier;
    }
}

// A starter's home runs are held to 22 after the ground/fly tilt, a reliever's are not.
TEST_F(PaOutcome, StarterHomeRunCap)
{
    pitcher->pitching_ratings_vsr.movement = 1;
    pitcher->pitching_ratings_vsr.control = 1;
    pitcher->pitching_ratings_misc.ground_fly = 44; // +2 home runs
    seed_random_generator(5);
    game->draw_pa_outcome();
    const double starter = game->pitcher_rates.home_runs;
    game->pitchers_used[1].add(hitter(1, game_fixture::CATCHER)); // somebody else started
    game->pitchers_used[1].items[0] = game->pitchers_used[1].items[1];
    game->pitchers_used[1].items[1] = pitcher;
    game->draw_pa_outcome();
    const double reliever = game->pitcher_rates.home_runs;
    // v = round(0.9 + 0.1) = 1: (200 - 1) / 5 + 2 = 41.8, under 2.5 x 18 of the league.
    EXPECT_NEAR(starter / reliever, 22.0 / 41.8, 1e-9);
}

// Pitch Around gives even a batter who never walks 120 walks per 550 at-bats.
TEST_F(PaOutcome, PitchAroundWalkFloor)
{
    batter->batting_ratings_vsr.eye = 1;
    game->pitching_decision = 2;
    seed_random_generator(5);
    game->draw_pa_outcome();
    EXPECT_NEAR(game->batter_rates.walks, 120.0 * 1.05, 1e-9);
}

// A pitcher brought in cold pitches worse only where the warm-up rule binds: on a side
// whose pitching changes the user makes. The computer's cold pitcher pitches as he would
// in a game nobody watches.
TEST_F(PaOutcome, TheWarmUpRuleBindsOnlyTheUsersSide)
{
    pitcher->game.game_warmed_up = 0;
    const auto walks_with = [&](uint8_t rule, uint8_t user_side) {
        game->options->live_display = rule;
        game->manual_substitutions[1] = user_side;
        seed_random_generator(5);
        game->draw_pa_outcome();
        return game->batter_rates.walks;
    };
    const double unwatched = walks_with(0, 0);
    EXPECT_DOUBLE_EQ(walks_with(1, 0), unwatched);
    EXPECT_DOUBLE_EQ(walks_with(0, 1), unwatched);
    EXPECT_GT(walks_with(1, 1), unwatched * 1.2);
    pitcher->game.game_warmed_up = 1;
    EXPECT_DOUBLE_EQ(walks_with(1, 1), unwatched);
    game->options->live_display = 0;
    game->manual_substitutions[1] = 0;
}

// An amateur league uses the talent blocks and no platoon split.
TEST_F(PaOutcome, AmateurLeaguesUseTalent)
{
    batter->batting_ratings_talent.eye = 177;
    pitcher->pitching_ratings_talent.control = 33;
    pitcher->throws = 2;
    for (const int32_t level : {1, 9, 10})
    {
        league->league_level = static_cast<uint8_t>(level);
        seed_random_generator(5);
        game->draw_pa_outcome();
        const bool amateur = level != 1;
        EXPECT_EQ(game->batter_ratings.eye, amateur ? 177 : 100) << level;
        EXPECT_EQ(game->pitcher_ratings.control, amateur ? 33 : 100) << level;
    }
}

// A league without totals plays against the built-in line; one with totals against its
// own, each count taken back out of its modifier.
TEST_F(PaOutcome, LeagueReferenceRates)
{
    EXPECT_EQ(game->league_rates.at_bats, 165000.0);
    EXPECT_GT(game->league_babip, 0.29);
    EXPECT_NEAR(game->babip_scale, 1.0, 1e-12);

    league->league_totals_ab = 5000;
    league->league_totals_pa = 5600;
    league->league_totals_h = 1300;
    league->league_totals_hr = 150;
    league->league_totals_k = 1000;
    league->league_totals_d = 250;
    league->league_totals_mod_d = 2.0;
    league->league_totals_babip = 0.300;
    game->set_league_reference_rates();
    EXPECT_EQ(game->league_rates.at_bats, 5000.0);
    EXPECT_EQ(game->league_rates.doubles, 125.0);
    EXPECT_NEAR(game->babip_scale, 0.300 / (1150.0 / 3850.0), 1e-12);
}

// What the draw reads of the league's line is worked out when the line is set: setting
// another line mid-way (a league's totals read anew) must leave nothing of the old one,
// the average pitcher's BABIP shift included, which the first ball in play asks for.
TEST_F(PaOutcome, LeagueLineSharesFollowTheLineSetLast)
{
    struct LINE
    {
        int32_t ab, pa, h, d, t, hr, bb, hp, k;
    };
    // The last line hits more home runs an at-bat than the draw's league rate may be (0.2).
    const LINE lines[] = {{5000, 5600, 1300, 250, 40, 150, 450, 50, 1000},
                          {5000, 5500, 1200, 180, 60, 40, 380, 40, 500},
                          {5000, 5500, 1800, 180, 60, 1100, 380, 40, 500}};
    for (const LINE& line : lines)
    {
        league->league_totals_ab = line.ab;
        league->league_totals_pa = line.pa;
        league->league_totals_h = line.h;
        league->league_totals_d = line.d;
        league->league_totals_t = line.t;
        league->league_totals_hr = line.hr;
        league->league_totals_bb = line.bb;
        league->league_totals_hp = line.hp;
        league->league_totals_k = line.k;
        game->set_league_reference_rates();
        // No walk, no strikeout or home run, out in play: the in-play draw is reached.
        script({{10, 60000}, {S, S}, {S, S}, {S, S}});
        EXPECT_EQ(game->draw_pa_outcome(), PA_OUT_IN_PLAY) << line.hr;
        const BATTING_RATES& l = game->league_rates;
        const GAME::LEAGUE_LINE_SHARES& shares = game->league_line_shares;
        const double modern_ab = MODERN_LEAGUE_LINE::ab;
        EXPECT_DOUBLE_EQ(shares.strikeout_level,
                         (l.strikeouts / l.at_bats) / (MODERN_LEAGUE_LINE::k / modern_ab)) << line.hr;
        EXPECT_DOUBLE_EQ(shares.home_runs_per_at_bat, l.home_runs / l.at_bats) << line.hr;
        EXPECT_DOUBLE_EQ(shares.walks_per_plate_appearance, l.walks / l.plate_appearances) << line.hr;
        EXPECT_DOUBLE_EQ(shares.doubles_in_park, l.doubles / (l.hits - l.home_runs)) << line.hr;
        // The rates the odds read are made ready from the line set last, not the first.
        const struct
        {
            const LOG5_LEAGUE_RATE& prepared;
            double rate;
        } ready[] = {{shares.walks_for_log5, l.walks / l.plate_appearances},
                     {shares.hit_batters_for_log5, l.hit_by_pitch / l.plate_appearances},
                     {shares.strikeouts_for_log5, l.strikeouts / l.at_bats},
                     {shares.home_runs_for_log5, std::min(l.home_runs / l.at_bats, 0.2)},
                     {shares.doubles_for_log5, l.doubles / (l.hits - l.home_runs)},
                     {shares.triples_for_log5, l.triples / (l.hits - l.home_runs)},
                     {shares.babip_for_log5, game->league_babip}};
        for (const auto& r : ready)
        {
            EXPECT_DOUBLE_EQ(r.prepared.rate, r.rate) << line.hr;
            EXPECT_DOUBLE_EQ(r.prepared.complement, 1.0 - r.rate) << line.hr;
        }
        ASSERT_TRUE(shares.babip_shift_known) << line.hr;
        const double shift =
            get_average_pitcher_babip(*pitcher, l.home_runs / l.at_bats, l.walks / l.at_bats) -
            get_average_pitcher_babip(*pitcher, MODERN_LEAGUE_LINE::hr / modern_ab, MODERN_LEAGUE_LINE::bb / modern_ab);
        EXPECT_DOUBLE_EQ(shares.average_pitcher_babip_shift, shift) << line.hr;
    }
}

// In the ninth or later, a home side's double or triple that brings home the winning run
// is a single; otherwise it stands.
TEST_F(PaOutcome, GameEndingHit)
{
    league->league_totals_mod_d = 0.0; // no doubles: the hit-type draw 1 gives a triple
    struct CASE
    {
        int32_t inning;
        int32_t batting_side;
        int32_t away_runs;
        int32_t home_runs;
        bool on[3];
        int32_t outcome;
    };
    const CASE cases[] = {
        {9, 1, 3, 3, {false, false, true}, PA_SINGLE},  // tie, runner on third
        {9, 1, 3, 3, {false, true, false}, PA_TRIPLE},  // tie, runner on second only
        {10, 1, 3, 3, {true, false, false}, PA_TRIPLE}, // tie, runner on first: not enough
        {9, 1, 4, 3, {true, true, true}, PA_SINGLE},    // down one, bases loaded
        {9, 1, 5, 3, {true, true, true}, PA_TRIPLE},    // down two, bases loaded
        {8, 1, 3, 3, {false, false, true}, PA_TRIPLE},  // too early
        {9, 0, 3, 3, {false, false, true}, PA_TRIPLE},  // the visitors bat
    };
    for (const CASE& c : cases)
    {
        scheduled->innings = static_cast<uint8_t>(c.inning);
        scheduled->runs0 = static_cast<uint8_t>(c.away_runs);
        scheduled->runs1 = static_cast<uint8_t>(c.home_runs);
        game->batting_side = static_cast<int16_t>(c.batting_side);
        game->fielding_side = static_cast<int16_t>(1 - c.batting_side);
        game->pitchers_used[game->fielding_side].add(pitcher);
        for (int32_t base = 0; base < 3; ++base)
            game->runner_on[base] = c.on[base] ? hitter(c.batting_side, base) : nullptr;
        script({{10, 60000}, {S, S}, {S, S}, {1, S}, {1, S}});
        EXPECT_EQ(game->draw_pa_outcome(), c.outcome) << c.inning << " " << c.away_runs << "-" << c.home_runs;
        EXPECT_EQ(count_scripted_random_draws(), 0);
    }
}
} // namespace game_pa_outcome_test

namespace game_pa_outcome_test
{
// A batter and a pitcher of the league's own line, in a neutral park, home and away and
// through the order, come out near it: players made for a league and its reference line
// describe the same league. For the modern line (a league without totals) and for a
// line of far more home runs and strikeouts (2019's), whose pitchers' control and
// movement read lower and whose batters strike out past the modern limit. (The
// situation's tilts leave strikeouts a few per cent under the line.)
TEST_F(PaOutcome, AveragePlayersReproduceTheLeague)
{
    struct LINE_CASE
    {
        const char* name;
        int32_t ab, h, d, t, hr, bb, hp, k;
    };
    using M = MODERN_LEAGUE_LINE;
    const LINE_CASE cases[] = {
        {"modern", M::ab, M::h, M::d, M::t, M::hr, M::bb, M::hp, M::k},
        {"2019", 165354, 41669, 8572, 680, 6776, 15886, 1992, 42799},
    };
    for (const LINE_CASE& c : cases)
    {
        {
            league->league_totals_ab = c.ab;
            league->league_totals_h = c.h;
            league->league_totals_d = c.d;
            league->league_totals_t = c.t;
            league->league_totals_hr = c.hr;
            league->league_totals_bb = c.bb;
            league->league_totals_hp = c.hp;
            league->league_totals_k = c.k;
            league->league_totals_pa = c.ab + c.bb + c.hp;
            game->set_league_reference_rates();
        }
        const double per = 550.0 / c.ab;
        BATTING_RATES line;
        line.at_bats = 550;
        line.hits = c.h * per;
        line.doubles = c.d * per;
        line.triples = c.t * per;
        line.home_runs = c.hr * per;
        line.walks = c.bb * per;
        line.strikeouts = c.k * per;
        line.hit_by_pitch = c.hp * per;
        BATTING_RATINGS hitting;
        PLAYER::batting_rates_to_ratings(&line, &hitting);
        batter->batting_ratings_vsr = hitting;
        PITCHING_RATES against;
        against.at_bats = 550;
        against.hits = line.hits;
        against.home_runs = line.home_runs;
        against.walks = line.walks;
        against.strikeouts = line.strikeouts;
        against.hit_batters = line.hit_by_pitch;
        PITCHING_RATINGS pitching;
        PLAYER::pitching_rates_to_ratings(&against, &pitching);
        pitcher->pitching_ratings_vsr = pitching;
        pitcher->height = 183;
        // No matchup edge (seeds adding up to 2), and a starter with a starter's stamina.
        batter->hidden_value_1 = 1;
        pitcher->hidden_value_1 = 1;
        pitcher->pitching_ratings_misc.endurance = 100;

        seed_random_generator(2011);
        int32_t counts[12] = {};
        const int32_t n = 120000;
        for (int32_t i = 0; i < n; ++i)
        {
            game->batting_side = static_cast<int16_t>(i % 2);
            game->fielding_side = static_cast<int16_t>(1 - i % 2);
            game->pitchers_used[game->fielding_side].add(pitcher);
            batter->game.game_faced_current_pitcher = static_cast<uint8_t>(i / 2 % 3);
            counts[game->draw_pa_outcome()]++;
            game->pitchers_used[game->fielding_side].clear();
        }
        const double walks = counts[PA_WALK];
        const double hbp = counts[PA_HIT_BY_PITCH];
        const double at_bats = n - walks - hbp - counts[PA_CATCHERS_INTERFERENCE];
        const double hits = counts[PA_SINGLE] + counts[PA_DOUBLE] + counts[PA_TRIPLE] + counts[PA_HOME_RUN];
        // Per 550 at-bats, with the league line's own (within about 5%).
        EXPECT_NEAR(hits / at_bats * 550, line.hits, 7) << c.name;
        EXPECT_NEAR(counts[PA_HOME_RUN] / at_bats * 550, line.home_runs, line.home_runs * 0.1) << c.name;
        EXPECT_NEAR(counts[PA_STRIKEOUT] / at_bats * 550, line.strikeouts, line.strikeouts * 0.07) << c.name;
        EXPECT_NEAR(counts[PA_DOUBLE] / at_bats * 550, line.doubles, 3) << c.name;
        EXPECT_NEAR(counts[PA_TRIPLE] / at_bats * 550, line.triples, 1) << c.name;
        EXPECT_NEAR(walks / at_bats * 550, line.walks, 4) << c.name;
        EXPECT_NEAR(hbp / at_bats * 550, line.hit_by_pitch, 1.5) << c.name;
        EXPECT_EQ(counts[PA_GROUND_OUT] + counts[PA_AIR_OUT], 0) << c.name;
    }
}

} // namespace game_pa_outcome_test

namespace game_pa_outcome_test
{
// The conversion the plate appearance asked for every time before its answers were kept.
double reference_average_pitcher_babip(const PLAYER& pitcher, double home_runs_per_at_bat,
                                       double walks_per_at_bat)
{
    PITCHING_RATES line;
    line.home_runs = 550.0 * home_runs_per_at_bat;
    line.walks = 550.0 * walks_per_at_bat;
    PITCHING_RATINGS ratings;
    PLAYER::pitching_rates_to_ratings(&line, &ratings);
    PITCHING_RATES rates;
    pitcher.pitching_ratings_to_rates(&rates, &ratings, 0.0, 550, true);
    return rates.babip;
}

// The kept answer equals the conversion for lines asked in any order (the same line
// again, the modern one in between, a line changed by one part, another pitcher of his
// own height, knuckleball and ground-ball rating), bit for bit.
TEST_F(PaOutcome, KeptAveragePitcherBabipEqualsTheConversion)
{
    using M = MODERN_LEAGUE_LINE;
    const double modern_hr = M::hr / static_cast<double>(M::ab);
    const double modern_bb = M::bb / static_cast<double>(M::ab);
    PLAYER* other = hitter(1, game_fixture::CENTER_FIELD);
    other->height = 201;
    other->pitching_ratings_misc.knuckleball = 60;
    other->pitching_ratings_misc.fastball = 0;
    other->pitching_ratings_misc.ground_fly = 20;
    seed_random_generator(51);
    double hr = 0.03;
    double bb = 0.09;
    for (int32_t i = 0; i < 2000; ++i)
    {
        switch (get_random_number(5))
        {
        case 1: // a new league line
            hr = get_random_number(1000) / 10000.0;
            bb = get_random_number(2000) / 10000.0;
            break;
        case 2: // one part of it moves
            hr += 1e-9;
            break;
        case 3:
            bb = get_random_number(2000) / 10000.0;
            break;
        default: // the same line again
            break;
        }
        const PLAYER& asking = get_random_bool() ? *pitcher : *other;
        const double kept = get_average_pitcher_babip(asking, hr, bb);
        ASSERT_EQ(kept, reference_average_pitcher_babip(*pitcher, hr, bb)) << i;
        ASSERT_EQ(get_average_pitcher_babip(asking, modern_hr, modern_bb),
                  reference_average_pitcher_babip(*other, modern_hr, modern_bb))
            << i;
    }
}

// The plate appearance's batting conversion hands out the fresh conversion's answer bit
// for bit, and the BABIP rating it writes into a set without one, over random working
// ratings drawn from a small pool (asked again soon and long after, as any answers it
// kept would be), with the batter's speed changing under the same ratings.
TEST_F(PaOutcome, KeptBattingConversionEqualsTheFreshOne)
{
    seed_random_generator(77);
    std::vector<BATTING_RATINGS> pool;
    for (int32_t i = 0; i < 300; ++i)
    {
        BATTING_RATINGS r;
        r.contact = static_cast<uint8_t>(get_random_number(251) - 1);
        r.gap = static_cast<uint8_t>(get_random_number(251) - 1);
        r.eye = static_cast<uint8_t>(get_random_number(251) - 1);
        r.strikeouts = static_cast<uint8_t>(get_random_number(251) - 1);
        r.hp = static_cast<uint8_t>(get_random_number(20) - 1);
        r.babip = get_random_number(3) == 1 ? 0 : static_cast<uint8_t>(get_random_number(250));
        r.power = static_cast<int16_t>(get_random_number(351) - 1);
        pool.push_back(r);
    }
    const uint8_t speeds[] = {20, 89, 90, 140, 230};
    for (int32_t i = 0; i < 6000; ++i)
    {
        const size_t at = static_cast<size_t>(get_random_number(i < 3000 ? 40 : 300) - 1);
        batter->running_ratings.speed = speeds[get_random_number(5) - 1];
        BATTING_RATINGS kept_ratings = pool[at];
        BATTING_RATINGS fresh_ratings = pool[at];
        BATTING_RATES kept;
        BATTING_RATES fresh;
        kept.walks = fresh.walks = -1.0; // the answer sets every part
        convert_batting_ratings(*batter, &kept, &kept_ratings);
        batter->batting_ratings_to_rates(&fresh, &fresh_ratings, 550, false);
        ASSERT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0) << i;
        ASSERT_EQ(std::memcmp(&kept_ratings, &fresh_ratings, sizeof kept_ratings), 0) << i;
    }
}
// The plate appearance's pitching conversion hands out the fresh conversion's answer bit
// for bit over random working ratings from a small pool, with the league BABIP, the
// pitcher's height, ground-fly rating and knuckleball changing under the same ratings; a
// line without innings (a BABIP far past any league's) leaves the caller's ERA and the
// unused parts as they were, as the fresh conversion does.
TEST_F(PaOutcome, KeptPitchingConversionEqualsTheFreshOne)
{
    seed_random_generator(78);
    std::vector<PITCHING_RATINGS> pool;
    for (int32_t i = 0; i < 300; ++i)
    {
        PITCHING_RATINGS r;
        r.stuff = static_cast<uint8_t>(get_random_number(251) - 1);
        r.control = static_cast<uint8_t>(get_random_number(251) - 1);
        r.movement = static_cast<uint8_t>(get_random_number(251) - 1);
        r.balk = static_cast<uint8_t>(get_random_number(10) - 1);
        r.hp = static_cast<uint8_t>(get_random_number(20) - 1);
        r.wild_pitch = static_cast<uint8_t>(get_random_number(20) - 1);
        pool.push_back(r);
    }
    const double babips[] = {0.29, 0.3, 0.305, 3.0};
    const int16_t heights[] = {170, 183, 201};
    int32_t without_era = 0;
    for (int32_t i = 0; i < 6000; ++i)
    {
        const size_t at = static_cast<size_t>(get_random_number(i < 3000 ? 40 : 300) - 1);
        const double babip = babips[get_random_number(4) - 1];
        if (get_random_number(4) == 1)
        {
            pitcher->height = heights[get_random_number(3) - 1];
            pitcher->pitching_ratings_misc.ground_fly = static_cast<uint8_t>(get_random_number(3) * 20);
            pitcher->pitching_ratings_misc.knuckleball =
                static_cast<uint8_t>(get_random_number(2) == 1 ? 0 : 80);
            pitcher->pitching_ratings_misc.fastball =
                static_cast<uint8_t>(get_random_number(2) == 1 ? 0 : 90);
        }
        PITCHING_RATES kept;
        PITCHING_RATES fresh;
        kept.era = fresh.era = -1.0 * i;
        kept.unused1 = fresh.unused1 = 2.0 * i;
        kept.unused2 = fresh.unused2 = 3.0 * i;
        convert_pitching_ratings(*pitcher, &kept, &pool[at], babip);
        const int32_t innings = pitcher->pitching_ratings_to_rates(&fresh, &pool[at], babip, 550, false);
        ASSERT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0) << i;
        without_era += innings > 0 ? 0 : 1;
    }
    EXPECT_GT(without_era, 100);
}
} // namespace game_pa_outcome_test

namespace game_pa_outcome_test
{
// The parts of the expected lines the odds read.
std::vector<double> line_read(const GAME& game)
{
    const BATTING_RATES& b = game.batter_rates;
    const PITCHING_RATES& p = game.pitcher_rates;
    return {b.walks,       b.plate_appearances, b.hit_by_pitch, b.strikeouts, b.at_bats, b.home_runs,
            b.babip,       b.hits,              b.doubles,      b.triples,    p.walks,   p.batters_faced,
            p.hit_batters, p.strikeouts,        p.at_bats,      p.home_runs,  p.babip};
}

class KeptLines : public PaOutcome, public ::testing::WithParamInterface<int32_t>
{
};
constexpr int32_t KEPT_LINE_CASES = 13;

// The lines kept from an earlier plate appearance never stand in for what a change
// makes of them: after every change (of a rating, the speed, the start, the side, the
// designated hitter, or a new game's park and league) the line is the one worked out
// afresh, and the change does move it.
TEST_P(KeptLines, FollowEveryChange)
{
    struct CASE
    {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<CASE> cases = {
        {"batter's power", [this]() { batter->batting_ratings_vsr.power = 160; }},
        {"batter's eye", [this]() { batter->batting_ratings_vsr.eye = 40; }},
        {"batter's speed", [this]() { batter->running_ratings.speed = 180; }},
        {"batter a pitcher",
         [this]() {
             batter->batting_ratings_vsr.strikeouts = 1;
             batter->position = POSITION_PITCHER;
         }},
        {"pitcher's stuff", [this]() { pitcher->pitching_ratings_vsr.stuff = 150; }},
        {"pitcher's ground-fly", [this]() { pitcher->pitching_ratings_misc.ground_fly = 30; }},
        {"pitcher tired", [this]() { pitcher->game.game_pitches_thrown = pitcher->game.game_pitch_limit + 40; }},
        {"pitcher's height", [this]() { pitcher->height = static_cast<int16_t>(pitcher->height + 9); }},
        {"designated hitter", [this]() { game->dh_in_use = game->dh_in_use ? 0 : 1; }},
        {"batter's side", [this]() { game->batter_bats_left = game->batter_bats_left ? 0 : 1; }},
        {"a reliever",
         [this]() {
             game->pitchers_used[1].add(hitter(1, game_fixture::CATCHER));
             game->pitchers_used[1].items[0] = game->pitchers_used[1].items[1];
             game->pitchers_used[1].items[1] = pitcher;
         }},
        {"a new game's park",
         [this]() {
             park->hr = park->hr_l = park->hr_r = 1.3;
             park->d = 0.8;
             game->set_league_reference_rates();
         }},
        {"a new game's league",
         [this]() {
             // A line of twice the modern home runs and a higher BABIP.
             league->league_totals_ab = 165000;
             league->league_totals_pa = 183600;
             league->league_totals_h = 42000;
             league->league_totals_d = 8400;
             league->league_totals_t = 900;
             league->league_totals_hr = 10800;
             league->league_totals_bb = 15000;
             league->league_totals_hp = 1800;
             league->league_totals_k = 36000;
             league->league_totals_babip = 0.320;
             game->set_league_reference_rates();
         }},
    };
    ASSERT_EQ(static_cast<int32_t>(cases.size()), KEPT_LINE_CASES);
    const CASE& c = cases[static_cast<size_t>(GetParam())];
    // The sides of the park differ, so that the batter's side moves his line.
    park->hr_l = 1.4;
    park->avg_l = 0.9;
    pitcher->pitching_ratings_vsr.movement = pitcher->pitching_ratings_vsl.movement = 1;
    pitcher->pitching_ratings_vsr.control = pitcher->pitching_ratings_vsl.control = 1;
    game->set_league_reference_rates();
    auto draw = [this]() {
        script({{60000, 60000}}); // no interference: the lines are worked out
        game->draw_pa_outcome();
        reset_random_generator();
        return line_read(*game);
    };
    // The second plate appearance takes the line kept at the first.
    draw();
    const std::vector<double> before = draw();
    c.change();
    const std::vector<double> kept = draw();
    forget_kept_plate_appearance_lines();
    EXPECT_EQ(kept, draw()) << c.name;
    EXPECT_NE(kept, before) << c.name;
    EXPECT_TRUE(hooks.errors.empty());
}
INSTANTIATE_TEST_SUITE_P(EveryChange, KeptLines, ::testing::Range(0, KEPT_LINE_CASES));

// A season's games move from park to park and back: a game back in a park played before
// takes the lines worked out there, never those of the park in between, and what it
// takes equals the line worked out afresh.
TEST_F(PaOutcome, KeptLinesFollowTheParkBackAndForth)
{
    auto draw = [this]() {
        script({{60000, 60000}}); // no interference: the lines are worked out
        game->draw_pa_outcome();
        reset_random_generator();
        return line_read(*game);
    };
    auto play_in = [this](double hr, double avg, double d) {
        park->hr = park->hr_l = park->hr_r = hr;
        park->avg_l = park->avg_r = avg;
        park->d = d;
        game->set_league_reference_rates(); // what a new game does first
    };
    play_in(1.0, 1.0, 1.0);
    const std::vector<double> first = draw();
    play_in(1.3, 0.9, 0.8);
    const std::vector<double> other = draw();
    EXPECT_NE(first, other);
    play_in(1.0, 1.0, 1.0);
    EXPECT_EQ(draw(), first);
    play_in(1.3, 0.9, 0.8);
    EXPECT_EQ(draw(), other);
    // The park's factors changed under a game in progress: its kept lines stand until
    // they are forgotten, and then the game works its lines out again from the park.
    park->hr = park->hr_l = park->hr_r = 1.0;
    park->avg_l = park->avg_r = 1.0;
    park->d = 1.0;
    EXPECT_EQ(draw(), other);
    forget_kept_plate_appearance_lines();
    EXPECT_EQ(draw(), first);
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace game_pa_outcome_test
