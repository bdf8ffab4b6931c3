// The yearly rebuild of a historical league's ratings: the league's reference of the
// coming season, the lines handed to the rate converters in each branch, running,
// durability and endurance, and the fielding pass, against figures worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data_io/history/historical_pitching_fit.h"
#include "data_io/history/historical_running.h"
#include "data_io/history/ratings_recalculation.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/pitching_stats.h"
#include "model/world/league.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace ratings_recalculation_test
{
// The raw draw that makes get_random_number(n) return v.
int32_t raw_for(int32_t v, int32_t n)
{
    return static_cast<int32_t>((v - 1 + 0.5) * static_cast<double>(RANDOM_DRAW_MAX) / n);
}

RATINGS_RECALCULATION_RULES rules_1998()
{
    RATINGS_RECALCULATION_RULES r;
    r.last_season = 1997;
    r.babip = 0.3;
    return r;
}

// The league's line per 550 at-bats.
BATTING_STATS league_line()
{
    BATTING_STATS l;
    l.ab = 550;
    l.h = 140;
    l.d = 28;
    l.t = 3;
    l.hr = 16;
    l.bb = 50;
    l.hp = 5;
    l.k = 100;
    return l;
}

class RatingsRecalculation : public ::testing::Test
{
  protected:
    void SetUp() override { reset_random_generator(); }
    void TearDown() override
    {
        reset_random_generator();
        for (auto& row : fielding_range_benchmarks)
            row[0] = row[1] = row[2] = 0;
    }
    PLAYER* player(int32_t position)
    {
        players.push_back(std::make_unique<PLAYER>());
        players.back()->position = static_cast<uint8_t>(position);
        return players.back().get();
    }
    static BASIC_BATTING_STATS* bat(PLAYER* p, int16_t year, int16_t ab, int16_t h, int d = 0, int t = 0, int hr = 0,
                                    int16_t bb = 0, int16_t k = 0)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->ab = ab;
        line->h = h;
        line->d = static_cast<uint8_t>(d);
        line->t = static_cast<uint8_t>(t);
        line->hr = static_cast<uint8_t>(hr);
        line->bb = bb;
        line->k = k;
        line->g = 1;
        line->pa = static_cast<int16_t>(ab + bb);
        p->real_batting_records.add(line);
        return line;
    }
    static BASIC_PITCHING_STATS* pitch(PLAYER* p, int16_t year, int16_t ip, int g, int gs)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = year;
        line->ip = ip;
        line->g = static_cast<uint8_t>(g);
        line->gs = static_cast<uint8_t>(gs);
        p->real_pitching_records.add(line);
        return line;
    }
    static BASIC_FIELDING_STATS* field(PLAYER* p, int16_t year, int position, int16_t games, int16_t ip = 0,
                                       int16_t chances = 0)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = year;
        line->position = static_cast<int16_t>(position);
        line->g = games;
        line->ip = ip;
        line->po = chances;
        line->tc = chances;
        p->real_fielding_records.add(line);
        return line;
    }
    std::vector<PLAYER*> all() const
    {
        std::vector<PLAYER*> out;
        for (const auto& p : players)
            out.push_back(p.get());
        return out;
    }
    std::vector<std::unique_ptr<PLAYER>> players;
};

// The league's batting is the coming season's; with fewer than 1000 at-bats the season
// just played (the game's own lines) is added before the line is scaled to 550.
TEST_F(RatingsRecalculation, TheLeagueLineTakesTheSeasonJustPlayedBelow1000AtBats)
{
    const struct
    {
        int16_t ab, h;
        int32_t scaled_h;
    } cases[] = {
        {999, 300, 150}, // 300 of 999 + 101 at-bats played: 300 x 550 / 1100
        {1000, 300, 165},
    };
    for (const auto& c : cases)
    {
        players.clear();
        PLAYER* p = player(3);
        bat(p, 1998, c.ab, c.h);
        auto* played = new BASIC_BATTING_STATS;
        played->year = 1997;
        played->ab = 101;
        p->yearly_batting_records.add(played);
        RATINGS_RECALCULATION reference;
        build_ratings_recalculation(rules_1998(), all(), &reference);
        EXPECT_EQ(reference.batting.ab, 550) << c.ab;
        EXPECT_EQ(reference.batting.h, c.scaled_h) << c.ab;
        EXPECT_EQ(reference.batting.pa, 550 + reference.batting.bb + reference.batting.hp);
    }
    // Nothing to scale: the totals stay as summed, no division by zero.
    players.clear();
    player(3);
    RATINGS_RECALCULATION empty;
    build_ratings_recalculation(rules_1998(), all(), &empty);
    EXPECT_EQ(empty.batting.ab, 0);
    EXPECT_EQ(empty.batting.h, 0);
}

// The league's range counts double plays on whole innings, without any further factor;
// thirds carry into an inning once per line.
TEST_F(RatingsRecalculation, TheLeagueRangeIsPlaysTimesNineOverWholeInnings)
{
    PLAYER* p = player(6);
    BASIC_FIELDING_STATS* a = field(p, 1998, 6, 100, 449);
    a->a = 300;
    a->po = 200;
    a->dp = 100;
    a->ipf = 2;
    BASIC_FIELDING_STATS* b = field(p, 1998, 6, 100, 449);
    b->ipf = 2;
    RATINGS_RECALCULATION reference;
    build_ratings_recalculation(rules_1998(), all(), &reference);
    EXPECT_EQ(reference.fielding[6].ip, 899);
    EXPECT_EQ(reference.fielding[6].ipf, 1);
    EXPECT_NEAR(reference.fielding[6].range, 600 * 9.0 / 899, 1e-12);
}

// Benchmarks: more than 5 x G innings in the field (more than G on the mound) qualify;
// a better factor takes slot 0 without pushing the old one down; the benchmark is the
// mean of the three slots. With the double weight the season counts twice.
TEST_F(RatingsRecalculation, RangeBenchmarksQualifyAboveTheInningsLimitAndAverageThreeSlots)
{
    RATINGS_RECALCULATION_RULES rules = rules_1998();
    rules.games = 10;
    auto fielder = [&](int position, int16_t ip, int plays)
    {
        BASIC_FIELDING_STATS* l = field(player(position), 1998, position, 10, ip);
        l->po = static_cast<int16_t>(plays);
    };
    fielder(6, 50, 100);  // 5 x G: not enough
    fielder(6, 90, 50);   // 5.0
    fielder(6, 90, 60);   // 6.0: slot 0, and 5.0 is not moved down
    fielder(1, 10, 100);  // G innings: not enough
    fielder(1, 11, 11);   // 9.0
    fielder(4, 30, 30);   // 9.0, 30 innings: only with the double weight
    RATINGS_RECALCULATION reference;
    build_ratings_recalculation(rules, all(), &reference);
    EXPECT_NEAR(fielding_range_benchmarks[6][0], 2.0, 1e-12);
    EXPECT_NEAR(fielding_range_benchmarks[6][1], 0.0, 1e-12);
    EXPECT_NEAR(fielding_range_benchmarks[1][0], 3.0, 1e-12);
    EXPECT_NEAR(fielding_range_benchmarks[4][0], 0.0, 1e-12);

    rules.double_weight = true;
    build_ratings_recalculation(rules, all(), &reference);
    EXPECT_NEAR(fielding_range_benchmarks[4][0], 3.0, 1e-12) << "the range is unchanged by the doubling";
}

// The batting lines of both passes, one row per branch: the default, league, own and
// banded lines (a man's own hits each counted, as his real season had them), the
// strikeout cut and the current pass's 5 % more strikeouts.
TEST_F(RatingsRecalculation, BattingLinesByBranch)
{
    const BATTING_STATS lg = league_line();
    const struct
    {
        const char* name;
        bool current, pitcher;
        int32_t ab, h, k, hr;
        std::vector<int32_t> draws; // (value, n) pairs
        double hits, home_runs, strikeouts, walks;
    } cases[] = {
        {"potential pitcher 249 at-bats: default", false, true, 249, 60, 80, 0, {10, 20, 3, 5, 1, 2, 1, 3}, 80, 1, 220, 20},
        {"potential 49 at-bats: league line", false, false, 49, 10, 10, 0, {50, 100}, 98, 8 / 1.5, 200, 25},
        {"potential no at-bats: default", false, false, 0, 0, 0, 0, {10, 20, 3, 5, 2, 2, 2, 3}, 80, 0, 220, 20},
        {"potential 250 at-bats: own, every hit counted, strikeouts cut", false, false, 250, 75, 80, 5, {}, 165, 11, 150, 0},
        {"potential pitcher 250 at-bats: not cut", false, true, 250, 75, 80, 5, {}, 165, 11, 176, 0},
        {"potential 50 at-bats: banded", false, false, 50, 20, 2, 0, {1, 100, 100, 100}, 154, 0.701 * 16, 70.1, 50 * 0.701},
        {"current 550 at-bats: own, every hit counted, cut, then 5 % more", true, false, 550, 150, 160, 20, {}, 150, 20, 157.5, 0},
        {"current pitcher 9 at-bats: default", true, true, 9, 1, 5, 0, {1, 20, 1, 5, 2, 2, 2, 6}, 71, 0, 200, 20},
        {"current pitcher 10 at-bats: league line, 1 home run", true, true, 10, 1, 5, 0, {50, 100}, 98, 1, 200, 25},
        {"current pitcher 24 at-bats: league line", true, true, 24, 1, 5, 0, {50, 100}, 98, 1, 200, 25},
        {"current pitcher 25 at-bats: banded, every hit counted, no home runs raised", true, true, 25, 5, 5, 0, {1, 100, 100, 100}, 110, 0, 110, 50 * 0.701},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> raw;
        for (size_t i = 0; i + 1 < c.draws.size(); i += 2)
            raw.push_back(raw_for(c.draws[i], c.draws[i + 1]));
        script_random_draws(raw);
        BATTING_STATS total;
        total.ab = c.ab;
        total.h = c.h;
        total.k = c.k;
        total.hr = c.hr;
        const BATTING_RATES line = c.current ? current_batting_line(total, c.pitcher, lg, rules_1998())
                                             : potential_batting_line(total, c.pitcher, lg, rules_1998());
        EXPECT_NEAR(line.hits, c.hits, 1e-9);
        EXPECT_NEAR(line.home_runs, c.home_runs, 1e-9);
        EXPECT_NEAR(line.strikeouts, c.strikeouts, 1e-9);
        EXPECT_NEAR(line.walks, c.walks, 1e-9);
        EXPECT_EQ(line.at_bats, 550);
        EXPECT_NEAR(line.plate_appearances, 550 + line.walks + line.hit_by_pitch, 1e-9);
        EXPECT_EQ(count_scripted_random_draws(), 0);
        reset_random_generator();
    }
}

// Seasons before 1886 count six hit batsmen in the current line; 1886 its own.
TEST_F(RatingsRecalculation, HitBatsmenBefore1886AreSix)
{
    BATTING_STATS total;
    total.ab = 550;
    total.h = 150;
    total.hp = 2;
    for (const auto& [season, hp] : {std::pair{1885, 6.0}, std::pair{1886, 2.0}})
    {
        RATINGS_RECALCULATION_RULES rules = rules_1998();
        rules.last_season = season;
        EXPECT_EQ(current_batting_line(total, false, league_line(), rules).hit_by_pitch, hp) << season;
    }
}

// Pitching lines: a reliever needs 10 and 25 innings for his banded and own lines, a
// starter 40 and 100; a position player's short line is the default. The branch shows
// in the draws it takes (default 3, league 1, banded 2, own none).
TEST_F(RatingsRecalculation, PitchingLinesByInningsAndRole)
{
    const struct
    {
        int32_t position, role, ip, draws_taken;
    } cases[] = {
        {1, 12, 9, 1},  {1, 12, 10, 2}, {1, 12, 24, 2}, {1, 12, 25, 0}, {1, 11, 39, 1},
        {1, 11, 40, 2}, {1, 11, 99, 2}, {1, 11, 100, 0}, {5, 12, 24, 3}, {5, 12, 25, 0},
    };
    for (const auto& c : cases)
    {
        PITCHING_STATS total;
        total.ab = 550;
        total.ip = c.ip;
        total.k = 100;
        total.hra = 30;
        total.bb = 50;
        total.iw = 5;
        total.hp = 4;
        script_random_draws({raw_for(50, 100), raw_for(50, 100), raw_for(3, 5)});
        const PITCHING_RATES line = pitching_line(total, c.position, c.role, league_line(), rules_1998(), false);
        EXPECT_EQ(3 - count_scripted_random_draws(), c.draws_taken) << c.position << " " << c.role << " " << c.ip;
        EXPECT_LE(line.home_runs, 25);
        EXPECT_GE(line.home_runs, 16 / 3.0);
        if (c.draws_taken == 0)
        {
            EXPECT_EQ(line.home_runs, 25) << "30 home runs are held at 25";
            EXPECT_EQ(line.walks, 45) << "intentional walks are not the pitcher's";
            EXPECT_EQ(line.batters_faced, 550 + 45 + 4);
        }
        reset_random_generator();
    }
    // Few home runs are raised to a third of the league's.
    PITCHING_STATS few;
    few.ab = 550;
    few.ip = 200;
    few.hra = 2;
    EXPECT_NEAR(pitching_line(few, 1, 11, league_line(), rules_1998(), false).home_runs, 16 / 3.0, 1e-12);
}

// The current pitching line's tail: wild pitches lose 3 above 8 and stop at 6, hit
// batsmen at 10, balks at 5; the era factors with and without the designated hitter.
TEST_F(RatingsRecalculation, TheCurrentPitchingTail)
{
    for (const auto& [wild, expected] : {std::pair{9, 6}, {8, 6}, {7, 6}, {5, 5}})
    {
        PITCHING_STATS total; // no batters faced: his own rates count as they are
        total.wp = wild;
        total.hp = 12;
        total.bk = 7;
        PITCHING_RATES line;
        finish_current_pitching_line(&line, total, false, rules_1998());
        EXPECT_EQ(line.wild_pitches, expected) << wild;
        EXPECT_EQ(line.hit_batters, 10);
        EXPECT_EQ(line.balks, 5);
    }
    const struct
    {
        bool dh;
        double k, hr, bb;
    } factors[] = {{true, 100 * 1.03 * 1.03, 20 * 0.98 * 0.98, 50 * 0.98},
                   {false, 100 * 1.03 * 0.98, 20 * 0.98 * 1.02, 50 * 0.98 * 1.07}};
    for (const auto& f : factors)
    {
        PITCHING_RATES line;
        line.strikeouts = 100;
        line.home_runs = 20;
        line.walks = 50;
        finish_current_pitching_line(&line, PITCHING_STATS(), f.dh, rules_1998());
        EXPECT_NEAR(line.strikeouts, f.k, 1e-9) << f.dh;
        EXPECT_NEAR(line.home_runs, f.hr, 1e-9) << f.dh;
        EXPECT_NEAR(line.walks, f.bb, 1e-9) << f.dh;
    }
    RATINGS_RECALCULATION_RULES early = rules_1998();
    early.last_season = 1885;
    PITCHING_RATES line;
    finish_current_pitching_line(&line, PITCHING_STATS(), false, early);
    EXPECT_EQ(line.hit_batters, 6);
}

// Speed from the attempt rate, cut to 30 below 300 at-bats; stealing from the steals per
// time on first at that speed, cut with the attempts; the triples adjustment; baserunning
// from speed and how well he ran; a pitcher's few steals count as none.
TEST_F(RatingsRecalculation, RunningRatingsFromStealsAndTriples)
{
    const struct
    {
        const char* name;
        int position;
        int16_t ab;
        int sb, d, t;
        int32_t speed_draw, speed;
        double steals_per_first;
        int32_t baserunning;
    } cases[] = {
        // 140 times on first; attempts x 140 / 140.
        {"rate 30 falls below 32", 3, 400, 30, 0, 0, 5, 150, 30.0 / 140, 180},
        {"rate 45 under 300 at-bats is cut to 30", 3, 299, 45, 0, 0, 5, 150, 30.0 / 140, 180},
        {"rate 45 with 300 at-bats", 3, 300, 45, 0, 0, 5, 190, 45.0 / 140, 200},
        {"triples -3 become -1", 3, 400, 30, 251, 49, 5, 149, 30.0 / 140, 179},
        {"triples -50 become -25", 3, 400, 30, 80, 10, 5, 125, 30.0 / 140, 167},
        {"triples -51 become -25", 3, 400, 30, 89, 11, 5, 125, 30.0 / 140, 167},
        {"a pitcher's 4 steals in 4", 1, 300, 4, 0, 0, 3, 8, 0.0, 14},
    };
    RATINGS_RECALCULATION_RULES rules = rules_1998();
    rules.neutralized = true; // durability is drawn only on real statistics
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        players.clear();
        PLAYER* p = player(c.position);
        // A season noted before the coming one: the triples scale of the modern game.
        bat(p, 1996, 0, 0);
        BASIC_BATTING_STATS* l = bat(p, 1998, c.ab, static_cast<int16_t>(100 + c.d + c.t), c.d, c.t, 0, 40);
        l->sb = static_cast<int16_t>(c.sb);
        l->sh = 1;
        // speed, baserunning (rand(100) = 50), the re-draw (rand(5) = 2)
        script_random_draws({raw_for(c.speed_draw, c.position == 1 ? 5 : 10), raw_for(50, 100), raw_for(2, 5)});
        calculate_running_and_durability_ratings(rules, p);
        EXPECT_EQ(p->running_ratings.speed, c.speed);
        EXPECT_EQ(p->running_ratings.stealing,
                  historical_running::stealing_from_steals(c.steals_per_first, c.speed, rules.stealing_tendency));
        EXPECT_EQ(p->running_ratings.baserunning, c.baserunning);
        // One sacrifice per (at-bats + 40) plate appearances: 6 x 666 of that, at least 10.
        EXPECT_EQ(p->batting_ratings_misc.bunt, c.ab < 400 && c.position != 1 ? 12 : 10);
        reset_random_generator();
    }
}

// Durability: an everyday player of 160 games in 162 is rated 1, of 156 to 159 games 5;
// a pitcher with more starts than his turns 5, with half the games 25. Endurance of a
// starter and of a reliever.
TEST_F(RatingsRecalculation, DurabilityAndEndurance)
{
    seed_random_generator(7);
    for (const auto& [games, prone] : {std::pair{160, 1}, {157, 5}, {156, 5}})
    {
        players.clear();
        PLAYER* p = player(3);
        bat(p, 1998, 500, 150)->g = static_cast<int16_t>(games);
        calculate_running_and_durability_ratings(rules_1998(), p);
        EXPECT_EQ(p->prone_overall, prone) << games;
    }
    const struct
    {
        int g, gs, ip, prone, endurance;
    } pitchers[] = {
        {34, 34, 238, 5, 170},  // 162 / 5 = 32 turns, 34 starts; (238 - 0) / 34 = 7
        {20, 20, 140, -1, 170}, // 20 games: too few to judge durability
        {40, 6, 80, -1, 31},    // relief: (80 - 36) / 40 = 1.1
        {90, 0, 90, 25, 27},    // (90 - 0) / 90 = 1.0 -> 27
    };
    for (const auto& c : pitchers)
    {
        players.clear();
        PLAYER* p = player(1);
        p->prone_overall = 0;
        pitch(p, 1998, static_cast<int16_t>(c.ip), c.g, c.gs);
        calculate_running_and_durability_ratings(rules_1998(), p);
        if (c.prone >= 0)
        {
            EXPECT_EQ(p->prone_overall, c.prone) << c.g << "/" << c.gs;
        }
        EXPECT_EQ(p->pitching_ratings_misc.endurance, c.endurance) << c.g << "/" << c.gs;
    }
}

// The fielding pass: experience by the share of the season's games, centre field on a
// tie, the quality scale against the league and the benchmark, and its caps.
TEST_F(RatingsRecalculation, FieldingExperienceAndPrimaryPosition)
{
    RATINGS_RECALCULATION reference;
    PLAYER* p = player(3);
    p->fielding_experience[7] = 150;
    field(p, 1998, 6, 150);
    field(p, 1998, 4, 10);
    field(p, 1998, 7, 1); // 1 of 161: under 5 %
    recalculate_fielding_ratings(rules_1998(), reference, p);
    EXPECT_EQ(p->position, 6);
    EXPECT_EQ(p->fielding_experience[6], 200);
    EXPECT_EQ(p->fielding_experience[4], 41) << "10 x 666 / 161";
    EXPECT_EQ(p->fielding_experience[7], 0);

    PLAYER* q = player(3);
    field(q, 1998, 7, 70);
    field(q, 1998, 8, 70);
    field(q, 1998, 5, 60); // 60 of 200 is 30 %: full experience
    recalculate_fielding_ratings(rules_1998(), reference, q);
    EXPECT_EQ(q->position, 8);
    EXPECT_EQ(q->fielding_experience[5], 200);

    // Without games in the field this season he keeps his position.
    PLAYER* r = player(4);
    recalculate_fielding_ratings(rules_1998(), reference, r);
    EXPECT_EQ(r->position, 4);
    EXPECT_EQ(r->fielding_experience[4], 200);
}

TEST_F(RatingsRecalculation, FieldingQualityAgainstTheLeagueAndTheBenchmark)
{
    // Shortstop: league 4.0, benchmark 5.0 (k 16.5, top 12).
    const struct
    {
        const char* name;
        int16_t games, ip, plays;
        double benchmark;
        int32_t range;
    } cases[] = {
        {"exactly the league: 5", 150, 900, 400, 5.0, 120},
        {"below: 5 + 16.5 x (3.2 / 4 - 1) = 1.7", 150, 900, 320, 5.0, 87},
        {"halfway to the benchmark: 7.25", 150, 900, 450, 5.0, 143},
        {"benchmark no better than the league: the top", 150, 900, 450, 4.0, 190},
        {"19 games: at most 6", 19, 900, 450, 5.0, 130},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RATINGS_RECALCULATION reference;
        reference.fielding[6].range = 4.0;
        fielding_range_benchmarks[6][0] = c.benchmark;
        PLAYER* p = player(6);
        field(p, 1998, 6, c.games, c.ip, c.plays);
        recalculate_fielding_ratings(rules_1998(), reference, p);
        EXPECT_EQ(p->fielding_ratings.infield_range, c.range);
    }
    // The mound: 119 innings hold a pitcher at 8, whatever his range.
    RATINGS_RECALCULATION reference;
    reference.fielding[1].range = 1.0;
    fielding_range_benchmarks[1][0] = 2.0;
    PLAYER* pitcher = player(1);
    field(pitcher, 1998, 1, 30, 119, 200);
    recalculate_fielding_ratings(rules_1998(), reference, pitcher);
    EXPECT_EQ(pitcher->fielding_ratings.infield_range, 6 * 8 + 10);
    // A catcher without a league figure is rated 4.75.
    PLAYER* catcher = player(2);
    field(catcher, 1998, 2, 100, 800, 600);
    recalculate_fielding_ratings(rules_1998(), RATINGS_RECALCULATION(), catcher);
    EXPECT_EQ(catcher->fielding_ratings.catcher_ability, round_to_long(17 * 4.75) + 15);

    EXPECT_NEAR(outfield_fielding_quality(3.0, 3.0, 3.5), 4.995, 1e-9);
    EXPECT_NEAR(outfield_fielding_quality(2.7, 3.0, 3.5), (0.9 - 0.85) * 33.3, 1e-9);
    EXPECT_NEAR(outfield_fielding_quality(1.0, 0.0, 3.5), 4.995, 1e-9);
    EXPECT_NEAR(infield_fielding_quality(5.0, 0.0, 6.0, 16.5), 5.0, 1e-9);
    EXPECT_LT(infield_fielding_quality(4.5, 4.0, 3.8, 16.5), 5.0) << "a benchmark below the league";
}

TEST_F(RatingsRecalculation, OutfieldArmFromAssistsPerChance)
{
    const struct
    {
        int32_t tc, a, g, arm;
    } cases[] = {{300, 15, 140, 200}, {300, 15, 50, 110}, {100, 15, 140, 0}, {300, 0, 140, 40}};
    for (const auto& c : cases)
    {
        FIELDING_STATS outfield;
        outfield.tc = c.tc;
        outfield.a = c.a;
        outfield.g = c.g;
        EXPECT_EQ(outfield_arm_from_stats(outfield), c.arm) << c.tc << "/" << c.a << "/" << c.g;
    }
    // Through the pass: the arm the outfield rating set is replaced.
    PLAYER* p = player(8);
    BASIC_FIELDING_STATS* l = field(p, 1998, 8, 50, 400, 285);
    l->a = 15;
    l->tc = 300;
    RATINGS_RECALCULATION reference;
    reference.fielding[8].range = 6.0;
    recalculate_fielding_ratings(rules_1998(), reference, p);
    EXPECT_EQ(p->fielding_ratings.outfield_arm, 110);
}

// Two starters of one line but for their hits: the one whose balls in play fell for hits
// less often than his league's pitchers' gets ratings the game turns into fewer hits on
// balls in play, and both keep the line's walks, home runs and strikeouts. A league with
// no pitching lines to measure against rates them alike.
TEST_F(RatingsRecalculation, APitchersHitsOnBallsInPlayFollowHisOwnAgainstHisLeagues)
{
    RATINGS_RECALCULATION_RULES rules = rules_1998();
    const auto starter = [&](int16_t hits)
    {
        PLAYER* p = player(1);
        p->role = 11;
        p->height = 183;
        p->pitching_ratings_misc.hold = 50;
        p->pitching_ratings_misc.ground_fly = 60;
        field(p, 1998, 1, 33, 210, 40);
        bat(p, 1998, 60, 10);
        auto* line = pitch(p, 1998, 210, 33, 33);
        line->ab = 800, line->ha = hits, line->k = 160, line->hra = 20, line->bb = 60, line->bf = 870;
        return p;
    };
    PLAYER* lucky = starter(170);
    PLAYER* unlucky = starter(230);
    starter(200);
    RATINGS_RECALCULATION reference;
    build_ratings_recalculation(rules, all(), &reference);
    reference.batting = league_line();
    EXPECT_NEAR(reference.pitchers_babip, (600.0 - 60) / (2400 - 480 - 60), 1e-9);
    EXPECT_DOUBLE_EQ(reference.mean_ground_fly, 60);
    EXPECT_DOUBLE_EQ(reference.mean_ground_fly_steps, -1);
    PITCHING_FIT_LEAGUE league;
    league.home_runs_per_at_bat = 16.0 / 550;
    const auto rate = [&](PLAYER* p, const RATINGS_RECALCULATION& with)
    {
        seed_random_generator(1998);
        calculate_current_ratings_from_stats(rules, with, nullptr, nullptr, p);
        reset_random_generator();
        return std::pair{fitted_babip(*p), fitted_home_runs(*p, league)};
    };
    const auto [lucky_babip, lucky_home_runs] = rate(lucky, reference);
    const auto [unlucky_babip, unlucky_home_runs] = rate(unlucky, reference);
    EXPECT_LT(lucky_babip + 0.01, unlucky_babip);
    EXPECT_NEAR(lucky_home_runs, unlucky_home_runs, 0.6);
    EXPECT_EQ(lucky->pitching_ratings_overall.control, unlucky->pitching_ratings_overall.control);

    RATINGS_RECALCULATION unmeasured = reference;
    unmeasured.pitchers_babip = 0;
    EXPECT_DOUBLE_EQ(rate(lucky, unmeasured).first, rate(unlucky, unmeasured).first);
}
// Two clubs whose starters' balls in play fell for hits far apart, each with a reliever of
// one short line: a line too short to tell his own hits takes his club's staff's, so the
// reliever behind the leaky fielders gives up more of them. A starter's long line is
// pulled toward his club's staff too. Lines of no club keep the league's.
TEST_F(RatingsRecalculation, AShortLineTakesTheHitsOnBallsInPlayOfHisClubsStaff)
{
    RATINGS_RECALCULATION_RULES rules = rules_1998();
    const auto pitcher = [&](int32_t team_id, int32_t role, int16_t ip, int16_t at_bats, int16_t hits)
    {
        PLAYER* p = player(1);
        p->role = static_cast<uint8_t>(role);
        p->height = 183;
        p->pitching_ratings_misc.hold = 50;
        p->pitching_ratings_misc.ground_fly = 60;
        field(p, 1998, 1, role == 11 ? 33 : 10, ip, 10);
        bat(p, 1998, 20, 3);
        auto* line = pitch(p, 1998, ip, role == 11 ? 33 : 10, role == 11 ? 33 : 0);
        line->team_id = team_id;
        line->ab = at_bats, line->ha = hits, line->k = at_bats / 5, line->hra = at_bats / 40,
        line->bb = at_bats / 13, line->bf = static_cast<int16_t>(at_bats + at_bats / 13);
        return p;
    };
    for (int32_t i = 0; i < 3; ++i)
    {
        pitcher(1, 11, 210, 800, 240);
        pitcher(2, 11, 210, 800, 180);
    }
    PLAYER* leaky = pitcher(1, 12, 8, 32, 8);
    PLAYER* sure = pitcher(2, 12, 8, 32, 8);
    PLAYER* starter_leaky = pitcher(1, 11, 210, 800, 210);
    PLAYER* starter_sure = pitcher(2, 11, 210, 800, 210);
    PLAYER* of_no_club = pitcher(0, 12, 8, 32, 8);
    RATINGS_RECALCULATION reference;
    build_ratings_recalculation(rules, all(), &reference);
    reference.batting = league_line();
    const auto rated = [&](PLAYER* p)
    {
        seed_random_generator(1998);
        calculate_current_ratings_from_stats(rules, reference, nullptr, nullptr, p);
        reset_random_generator();
        return fitted_babip(*p);
    };
    const double leaky_babip = rated(leaky), sure_babip = rated(sure);
    EXPECT_GT(leaky_babip - sure_babip, 0.02);
    EXPECT_GT(rated(starter_leaky) - rated(starter_sure), 0.01);
    // The league's pitchers are these clubs' together: a man of no club sits between.
    const double no_club_babip = rated(of_no_club);
    EXPECT_LT(sure_babip, no_club_babip);
    EXPECT_LT(no_club_babip, leaky_babip);
}
// The runners of the coming season are rated for the habit of running it will be played
// with: where the strategy follows the era, that of the coming season (1910 runs less than
// 1909, 1919 less than 1918), else the league's own.
TEST(RatingsRecalculationRules, RunnersAreRatedForTheComingSeasonsHabitOfRunning)
{
    struct CASE
    {
        int16_t last_season, own;
        bool follows_era;
        int32_t rated_for;
    };
    const CASE cases[] = {{1909, 2, true, 1}, {1918, 1, true, 0}, {1905, 2, true, 2}, {1918, 1, false, 1}};
    for (const CASE& c : cases)
    {
        LEAGUE league;
        league.historical_year = c.last_season;
        league.strategy_stealing = c.own;
        league.rules_auto_adjust_strategy = c.follows_era;
        EXPECT_EQ(get_ratings_recalculation_rules(league, nullptr, RECALCULATION_OCCASION::turn).stealing_tendency, c.rated_for)
            << c.last_season << (c.follows_era ? " following the era" : " on its own strategy");
    }
}

// A season of the older gloves plays at its own errors modifier, and the catcher's throw on
// a steal goes wild by it: the rebuild rates its runners for those wild throws (1905's
// 1.772), so the same real steals rate a runner lower there than in a league at 1.
TEST_F(RatingsRecalculation, TheRunnersOfALeagueOfMoreErrorsAreRatedForItsWildThrows)
{
    LEAGUE league;
    league.historical_year = 1904;
    league.league_totals_mod_errors = 1.772;
    RATINGS_RECALCULATION_RULES rules = rules_1998();
    rules.neutralized = true;
    rules.errors_modifier = get_ratings_recalculation_rules(league, nullptr, RECALCULATION_OCCASION::turn).errors_modifier;
    EXPECT_DOUBLE_EQ(rules.errors_modifier, 1.772);
    int32_t stealing[2] = {};
    for (const double modifier : {1.0, rules.errors_modifier})
    {
        RATINGS_RECALCULATION_RULES r = rules;
        r.errors_modifier = modifier;
        players.clear();
        PLAYER* p = player(3);
        bat(p, 1996, 0, 0);
        // 140 times on first and 30 steals: a = 30, speed 150 (the draw 5 of 10).
        bat(p, 1998, 400, 100, 0, 0, 0, 40)->sb = 30;
        script_random_draws({raw_for(5, 10), raw_for(50, 100), raw_for(2, 5)});
        calculate_running_and_durability_ratings(r, p);
        EXPECT_EQ(p->running_ratings.speed, 150);
        EXPECT_EQ(p->running_ratings.stealing,
                  historical_running::stealing_from_steals(30.0 / 140, 150, r.stealing_tendency, modifier))
            << modifier;
        stealing[modifier == 1.0 ? 0 : 1] = p->running_ratings.stealing;
        reset_random_generator();
    }
    EXPECT_LT(stealing[1], stealing[0]);
}
} // namespace ratings_recalculation_test

namespace ratings_recalculation_test
{
// The double weight of the coming season: the current ratings come out exactly as if
// that season were listed twice, at the plate and on the mound, and in the field a
// better coming season lifts the range it is rated on.
TEST_F(RatingsRecalculation, TheDoubleWeightCountsTheComingSeasonTwice)
{
    RATINGS_RECALCULATION reference;
    reference.batting = league_line();
    const auto rated = [&](bool double_weight, int32_t coming_listed)
    {
        RATINGS_RECALCULATION_RULES rules = rules_1998();
        rules.window = 1;
        rules.double_weight = double_weight;
        PLAYER* p = player(1);
        p->role = 11;
        field(p, 1998, 1, 33, 210, 40);
        bat(p, 1997, 300, 60, 10, 1, 2, 20, 90);
        auto* old = pitch(p, 1997, 150, 30, 25);
        old->ab = 580, old->k = 80, old->hra = 22, old->bb = 70, old->bf = 655;
        for (int32_t i = 0; i < coming_listed; ++i)
        {
            bat(p, 1998, 300, 95, 22, 3, 14, 35, 50);
            auto* line = pitch(p, 1998, 210, 33, 33);
            line->ab = 760, line->k = 190, line->hra = 12, line->bb = 45, line->bf = 808;
        }
        seed_random_generator(1998);
        calculate_current_ratings_from_stats(rules, reference, nullptr, nullptr, p);
        reset_random_generator();
        return p;
    };
    const PLAYER* weighted = rated(true, 1);
    const PLAYER* listed_twice = rated(false, 2);
    const PLAYER* once = rated(false, 1);
    EXPECT_EQ(weighted->batting_ratings_overall.contact, listed_twice->batting_ratings_overall.contact);
    EXPECT_EQ(weighted->batting_ratings_overall.power, listed_twice->batting_ratings_overall.power);
    EXPECT_EQ(weighted->batting_ratings_overall.eye, listed_twice->batting_ratings_overall.eye);
    EXPECT_EQ(weighted->pitching_ratings_overall.stuff, listed_twice->pitching_ratings_overall.stuff);
    EXPECT_EQ(weighted->pitching_ratings_overall.control, listed_twice->pitching_ratings_overall.control);
    EXPECT_LT(once->batting_ratings_overall.contact, weighted->batting_ratings_overall.contact);
    EXPECT_LT(once->pitching_ratings_overall.stuff, weighted->pitching_ratings_overall.stuff);

    // Shortstop: 1997 a range of 3.2, 1998 of 4.5, against the league's 4.0.
    const auto range = [&](bool double_weight)
    {
        RATINGS_RECALCULATION_RULES rules = rules_1998();
        rules.window = 1;
        rules.double_weight = double_weight;
        RATINGS_RECALCULATION fielding;
        fielding.fielding[6].range = 4.0;
        fielding_range_benchmarks[6][0] = 5.0;
        PLAYER* p = player(6);
        field(p, 1997, 6, 150, 900, 320);
        field(p, 1998, 6, 150, 900, 450);
        recalculate_fielding_ratings(rules, fielding, p);
        return p->fielding_ratings.infield_range;
    };
    EXPECT_GT(range(true), range(false));
}
// Before a first season a season of the window counts at the coming season's run level,
// measured on the league's own players: their 1997 hit home runs twice as often as in
// 1998 and 1999 (and got 150 hits to 130), so a 1997 line of 20 home runs and 150 hits in
// 500 at-bats counts as 10 and 130 in the 1998 ratings, the talent toward which he
// develops as well as the current ones. A league whose players batted too little to
// measure an era counts every season as it was. So does the rebuild at the turn of a
// league that plays on: its era step moves the modifiers by the year's change.
TEST_F(RatingsRecalculation, ASeasonOfTheWindowCountsAtTheComingSeasonsLevel)
{
    struct CASE
    {
        bool at_coming_level;
        int32_t league_players;
        int16_t hits_counted; // the 1997 line's, as the 1998 ratings count them
        int home_runs_counted;
    };
    const CASE cases[] = {{true, 50, 130, 10}, {true, 10, 150, 20}, {false, 50, 150, 20}};
    for (const CASE& c : cases)
    {
        players.clear();
        RATINGS_RECALCULATION_RULES rules = rules_1998();
        rules.window = 1;
        rules.at_coming_level = c.at_coming_level;
        for (int32_t i = 0; i < c.league_players; ++i)
        {
            PLAYER* p = player(5);
            bat(p, 1997, 500, 150, 25, 3, 20, 50, 80);
            bat(p, 1998, 500, 130, 25, 3, 10, 50, 80);
            bat(p, 1999, 500, 130, 25, 3, 10, 50, 80);
        }
        RATINGS_RECALCULATION reference;
        build_ratings_recalculation(rules, all(), &reference);
        const auto rate = [&](int16_t hits_1997, int home_runs_1997, int16_t year_1997)
        {
            PLAYER* p = player(5);
            bat(p, year_1997, 500, hits_1997, 25, 3, home_runs_1997, 50, 80);
            bat(p, 1998, 500, 130, 25, 3, 10, 50, 80);
            seed_random_generator(1998);
            calculate_potential_ratings_from_stats(rules, reference, p);
            calculate_current_ratings_from_stats(rules, reference, nullptr, nullptr, p);
            reset_random_generator();
            return p;
        };
        const PLAYER* rated = rate(150, 20, 1997);
        const PLAYER* counted = rate(c.hits_counted, c.home_runs_counted, 1998);
        SCOPED_TRACE(std::to_string(c.league_players) + " players" + (c.at_coming_level ? "" : ", as played"));
        EXPECT_EQ(rated->batting_ratings_overall.power, counted->batting_ratings_overall.power);
        EXPECT_EQ(rated->batting_ratings_overall.contact, counted->batting_ratings_overall.contact);
        EXPECT_EQ(rated->batting_talent_target.power, counted->batting_talent_target.power);
        EXPECT_EQ(rated->batting_talent_target.contact, counted->batting_talent_target.contact);

        // A starter's 1997 home runs allowed count the same way in his talent.
        const auto talent = [&](int home_runs_1997, int16_t year_1997)
        {
            PLAYER* p = player(1);
            p->role = 11;
            field(p, 1998, 1, 33, 210, 40);
            bat(p, 1998, 60, 10);
            for (const int home_runs : {home_runs_1997, 10})
            {
                auto* line = pitch(p, home_runs == 10 ? 1998 : year_1997, 210, 33, 33);
                line->ab = 780, line->k = 120, line->bb = 50, line->bf = 835;
                line->hra = static_cast<uint8_t>(home_runs);
            }
            seed_random_generator(1998);
            calculate_potential_ratings_from_stats(rules, reference, p);
            reset_random_generator();
            return p->pitching_talent_target.movement;
        };
        EXPECT_EQ(talent(20, 1997), talent(c.home_runs_counted, 1998));
    }
}
} // namespace ratings_recalculation_test

namespace ratings_recalculation_test
{
// The rebuild draws its left/right splits as the world says (on unless it is turned off),
// never as the import's dialog last said: that choice is not kept with the game, so a
// rebuild after a reopen would draw otherwise than one before it.
TEST(RatingsRecalculationRules, TheSplitsFollowTheWorld)
{
    LEAGUE league;
    WORLD world;
    EXPECT_TRUE(get_ratings_recalculation_rules(league, &world, RECALCULATION_OCCASION::turn).platoon_splits);
    world.use_platoon_splits = 0;
    EXPECT_FALSE(get_ratings_recalculation_rules(league, &world, RECALCULATION_OCCASION::turn).platoon_splits);
    EXPECT_TRUE(get_ratings_recalculation_rules(league, nullptr, RECALCULATION_OCCASION::turn).platoon_splits);
}

// Only the rebuild before a league's first season brings the window to the coming
// season's level; the turn's adds the seasons as played.
TEST(RatingsRecalculationRules, OnlyTheCreationsRebuildCountsTheWindowAtTheComingLevel)
{
    const LEAGUE league;
    EXPECT_TRUE(get_ratings_recalculation_rules(league, nullptr, RECALCULATION_OCCASION::creation).at_coming_level);
    EXPECT_FALSE(get_ratings_recalculation_rules(league, nullptr, RECALCULATION_OCCASION::turn).at_coming_level);
}
} // namespace ratings_recalculation_test

namespace ratings_recalculation_test
{
// A catcher's throwing is summed over the window, so the league's share he is weighed
// against is the window's too: two catchers who each threw out exactly their league's
// share in every season of it are rated at the made catchers' arm, whether the
// neighbouring seasons' share stood below the coming season's (the runners then met arms
// too weak for their ratings) or above it (too strong), the coming season counted twice
// or not.
TEST_F(RatingsRecalculation, ACatcherAtHisLeaguesShareInEverySeasonOfTheWindowHasTheMadeArm)
{
    const struct
    {
        const char* name;
        int16_t neighbours_thrown_out; // of 100 attempts in 1997 and 1999; 1998's 35
        bool double_weight;
    } cases[] = {
        {"the neighbouring seasons threw out fewer", 25, false},
        {"the neighbouring seasons threw out more", 45, false},
        {"fewer, the coming season counted twice", 25, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        players.clear();
        RATINGS_RECALCULATION_RULES rules = rules_1998();
        rules.window = 1;
        rules.double_weight = c.double_weight;
        for (int k = 0; k < 2; ++k)
        {
            PLAYER* catcher = player(2);
            for (const int16_t year : {1997, 1998, 1999})
            {
                BASIC_FIELDING_STATS* line = field(catcher, year, 2, 100, 900, 760);
                line->a = 60;
                line->sba = 100;
                line->rto = year == 1998 ? 35 : c.neighbours_thrown_out;
            }
        }
        RATINGS_RECALCULATION reference;
        build_ratings_recalculation(rules, all(), &reference);
        for (const auto& p : players)
        {
            recalculate_fielding_ratings(rules, reference, p.get());
            EXPECT_EQ(p->fielding_ratings.catcher_arm, historical_running::MADE_CATCHER_ARM);
        }
    }
}
} // namespace ratings_recalculation_test
