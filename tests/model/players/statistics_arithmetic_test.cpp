/*
 * Checks how batting, pitching and fielding lines are added up and how rates follow from the
 * counts. The first namespace works with small lines and results found by hand: add_basic takes a
 * line into a working total and derives its rates, a rate without a divisor keeps its former
 * value, and scaling and best values build on such totals. The second compares the adding with a
 * reference that goes count by count, over random lines, single counts and totals near the 32-bit
 * limits, driven by two macro lists of counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/statistics_counts.h"
#include "model/players/statistics_league_lookup.h"

namespace statistics_arithmetic_test
{
// A value that no formula produces, to see which rates were left alone.
constexpr double UNTOUCHED = 0.777;

// A total of this one line with its rates derived. Tests may change counts in the result
// afterwards, and the rates do not follow.
BATTING_STATS batting_of(const BASIC_BATTING_STATS& line)
{
    BATTING_STATS total;
    total.add_basic(&line);
    return total;
}

// Gives 145 - 18 - 2 - 16 = 109 singles, 109 + 2 * 18 + 3 * 2 + 4 * 16 = 215 total bases and 145 +
// 50 + 5 = 200 times on base in 605 plate appearances.
BASIC_BATTING_STATS season_line()
{
    BASIC_BATTING_STATS line;
    line.ab = 550;
    line.h = 145;
    line.d = 18;
    line.t = 2;
    line.hr = 16;
    line.bb = 50;
    line.hp = 5;
    line.pa = 605;
    return line;
}

// All totals are built first, then compared in one table with values worked out by hand. A
// tolerance of 0 asks for the exact value.
TEST(StatisticsArithmetic, WorkedExamples)
{
    // A 550 at-bat season close to the rating conversion's example line; its counts are
    // whole, so the rates agree with .2642/.3311/.3907 to the third decimal.
    BATTING_STATS season = batting_of(season_line());

    // 71 earned runs in 138 innings are 71 * 9 / 138 = 4.630.
    PITCHING_STATS starter;
    BASIC_PITCHING_STATS starter_line;
    starter_line.ip = 138;
    starter_line.er = 71;
    starter.add_basic(&starter_line);

    // 10.2 and 5.2 innings: the 4 thirds make one inning and one third, so 15 becomes 16.1.
    // add_basic returns the total, which allows the chain.
    PITCHING_STATS carried;
    BASIC_PITCHING_STATS ten_two;
    ten_two.ip = 10;
    ten_two.ipf = 2;
    BASIC_PITCHING_STATS five_two;
    five_two.ip = 5;
    five_two.ipf = 2;
    carried.add_basic(&ten_two)->add_basic(&five_two);

    // One out counts as .333 of an inning here, so the era is 9 / 0.333 = 27.03. The fielding
    // total below uses a true third and gets exactly 27.
    PITCHING_STATS one_out;
    BASIC_PITCHING_STATS one_out_line;
    one_out_line.ipf = 1;
    one_out_line.er = 1;
    one_out.add_basic(&one_out_line);

    FIELDING_STATS one_out_field;
    BASIC_FIELDING_STATS one_out_putout;
    one_out_putout.ipf = 1;
    one_out_putout.po = 1;
    one_out_field.add_basic(&one_out_putout);

    // Ten hits, one of them a home run, and three walks. The estimate takes 9 other hits and 4
    // bases for the home run; its 13 is hits plus walks, and 40 the batters faced, giving about
    // 4.327. Total bases come from the hits too, 9 + 4 = 13, as the line sets none.
    PITCHING_STATS component;
    BASIC_PITCHING_STATS component_line;
    component_line.ip = 9;
    component_line.ha = 10;
    component_line.hra = 1;
    component_line.bb = 3;
    component_line.bf = 40;
    component.add_basic(&component_line);

    struct CASE
    {
        const char* name;
        double actual;
        double expected;
        double tolerance;
    };
    const CASE cases[] = {
        {"avg", season.avg, 0.2642, 0.001},
        {"obp", season.obp, 0.3311, 0.001},
        {"slg", season.slg, 0.3907, 0.001},
        {"tb", static_cast<double>(season.tb), 215, 0},
        {"singles", static_cast<double>(season.s), 109, 0},
        {"extra-base hits", static_cast<double>(season.ebh), 36, 0},
        {"runs created", season.rc, 200.0 * (215 + 0.26 * 55) / 605, 1e-9},
        {"iso", season.iso, season.slg - season.avg, 1e-12},
        {"138 innings era", starter.era, 4.631, 0.001},
        {"carried ip", static_cast<double>(carried.ip), 16, 0},
        {"carried ipf", static_cast<double>(carried.ipf), 1, 0},
        {"one out era uses .333", one_out.era, 9.0 / 0.333, 1e-9},
        {"one out range uses thirds", one_out_field.range, 27.0, 0},
        {"component era", component.cera, (0.89 * (1.255 * 9 + 4) + 0.475 * 3) * 13.0 / 40.0 - 0.56, 1e-9},
        {"whip", component.whip, 13.0 / 9.0, 1e-12},
        {"tb allowed from hits", static_cast<double>(component.tb), 13, 0},
    };
    for (const CASE& c : cases)
        EXPECT_NEAR(c.actual, c.expected, c.tolerance) << c.name;
}

TEST(StatisticsArithmetic, BasicLineAdditionCarriesInningsOnce)
{
    // The same 10.2 + 5.2 = 16.1 with one basic line added to another, where no rates are
    // involved. The years differ to show that the total keeps its own.
    BASIC_PITCHING_STATS total;
    total.ip = 10;
    total.ipf = 2;
    total.year = 2010;
    BASIC_PITCHING_STATS line;
    line.ip = 5;
    line.ipf = 2;
    line.year = 2011;
    line.vorp = 1.5;
    total.add(&line);
    EXPECT_EQ(total.ip, 16);
    EXPECT_EQ(total.ipf, 1);
    EXPECT_EQ(total.year, 2010); // keys untouched
    EXPECT_DOUBLE_EQ(total.vorp, 1.5);

    BASIC_FIELDING_STATS field;
    field.ipf = 2;
    BASIC_FIELDING_STATS more;
    more.ipf = 1;
    field.add(&more);
    EXPECT_EQ(field.ip, 1);
    EXPECT_EQ(field.ipf, 0);
}

// A pitching line's innings against adding their carry by hand, with lines that carry no
// innings among them: a total of more than two thirds (a damaged line) still carries
// them, and one at the limit stays there.
TEST(StatisticsArithmetic, PitchingInningsCarryWithAndWithoutAddedInnings)
{
    struct CASE
    {
        // The rows read: innings of the total, innings added, thirds of the total, thirds added,
        // then the innings and thirds wanted.
        int16_t ip, add_ip;
        uint8_t ipf, add_ipf;
        int16_t want_ip;
        uint8_t want_ipf;
    };
    // One addition carries one inning at most: 255 thirds give one inning and leave 252. At 32767
    // the innings cannot grow, yet the three thirds are still taken off and 0 remain. Negative
    // innings are added plainly, -5 + 2 = -3.
    const CASE cases[] = {
        {7, 0, 2, 0, 7, 2},       {7, 0, 0, 0, 7, 0},     {7, 0, 3, 0, 8, 0},
        {7, 0, 4, 0, 8, 1},       {7, 0, 255, 0, 8, 252}, {7, 0, 1, 2, 8, 0},
        {7, 3, 2, 2, 11, 1},      {0, 0, 0, 1, 0, 1},     {32767, 0, 2, 0, 32767, 2},
        {32767, 0, 2, 1, 32767, 0}, {-5, 0, 1, 0, -5, 1}, {-5, 2, 0, 0, -3, 0},
    };
    for (const CASE& c : cases)
    {
        BASIC_PITCHING_STATS total;
        total.ip = c.ip;
        total.ipf = c.ipf;
        total.vorp = -0.0;
        BASIC_PITCHING_STATS line;
        line.ip = c.add_ip;
        line.ipf = c.add_ipf;
        // A count beside the innings, so that a line without innings is not empty; it must arrive
        // in every row.
        line.k = 1;
        total.add(&line);
        // The thirds are turned to int because a uint8_t goes into a stream as a character.
        SCOPED_TRACE(testing::Message() << c.ip << "." << int{c.ipf} << " + " << c.add_ip << "."
                                        << int{c.add_ipf});
        EXPECT_EQ(total.ip, c.want_ip);
        EXPECT_EQ(total.ipf, c.want_ipf);
        EXPECT_EQ(total.k, 1);
        // Adding +0 turns the total's -0 into +0, innings or none.
        EXPECT_FALSE(std::signbit(total.vorp));
    }
}

// Four hits in four at-bats leave no outs, so the rates divided by outs have no divisor and keep
// what they held, while avg and slg are derived. Scaling one game to 162, 4 * 162 = 648 at-bats,
// must spare the same rates in its target.
TEST(StatisticsArithmetic, BatterWithoutOutsKeepsOutBasedRates)
{
    BATTING_STATS total;
    total.rc27 = UNTOUCHED;
    total.tavg = UNTOUCHED;
    BASIC_BATTING_STATS line;
    line.ab = 4;
    line.h = 4;
    line.d = 1;
    line.g = 1;
    total.add_basic(&line);
    EXPECT_DOUBLE_EQ(total.avg, 1.0);
    EXPECT_DOUBLE_EQ(total.slg, 5.0 / 4.0);
    EXPECT_DOUBLE_EQ(total.rc27, UNTOUCHED);
    EXPECT_DOUBLE_EQ(total.tavg, UNTOUCHED);

    BATTING_STATS full;
    full.rc27 = UNTOUCHED;
    full.tavg = UNTOUCHED;
    total.scale_to_162_games(&full);
    EXPECT_EQ(full.ab, 648);
    EXPECT_DOUBLE_EQ(full.rc27, UNTOUCHED);
    EXPECT_DOUBLE_EQ(full.tavg, UNTOUCHED);
}

// The league's running totals take each line with add_basic alone: deriving the rates a
// second time from the same counts must not move a single bit, whatever the lines (zero
// denominators, more hits than at-bats, counts taken back).
TEST(StatisticsArithmetic, RecountAfterAddingChangesNoBit)
{
    // The seed is fixed, so a failing sequence returns with the same standard library; another
    // library may draw other numbers from it.
    std::mt19937 random(20081);
    auto pick = [&random](int low, int high)
    { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int sequence = 0; sequence < 200; ++sequence)
    {
        BATTING_STATS total;
        total.rc27 = UNTOUCHED;
        total.tavg = UNTOUCHED;
        total.sbp = UNTOUCHED;
        for (int step = 0; step < 40; ++step)
        {
            BASIC_BATTING_STATS line;
            // About one line in ten may bring counts down to -2, so totals also shrink and pass
            // through zero. Hits are drawn apart from at-bats and may exceed them.
            const int low = pick(0, 9) == 0 ? -2 : 0;
            line.ab = static_cast<int16_t>(pick(low, 2));
            line.h = static_cast<int16_t>(pick(low, 2));
            line.bb = static_cast<int16_t>(pick(low, 1));
            line.sb = static_cast<int16_t>(pick(low, 1));
            line.r = static_cast<int16_t>(pick(0, 1));
            line.d = static_cast<uint8_t>(pick(0, 1));
            line.t = static_cast<uint8_t>(pick(0, 1));
            line.hr = static_cast<uint8_t>(pick(0, 1));
            line.cs = static_cast<uint8_t>(pick(0, 1));
            line.ibb = static_cast<uint8_t>(pick(0, 1));
            line.gdp = static_cast<uint8_t>(pick(0, 1));
            line.sh = static_cast<uint8_t>(pick(0, 1));
            line.sf = static_cast<uint8_t>(pick(0, 1));
            line.hp = static_cast<uint8_t>(pick(0, 1));
            total.add_basic(&line);
            // The copy starts with the rates already derived, so one whose divisor is zero has the
            // same value to keep.
            BATTING_STATS recounted = total;
            recounted.calculate_derived();
            // Compared by bytes, because == takes +0 and -0 for equal and a NaN for unequal to
            // itself.
            for (double BATTING_STATS::*rate :
                 {&BATTING_STATS::avg, &BATTING_STATS::obp, &BATTING_STATS::slg, &BATTING_STATS::rc,
                  &BATTING_STATS::rc27, &BATTING_STATS::iso, &BATTING_STATS::tavg, &BATTING_STATS::ops,
                  &BATTING_STATS::sbp})
                ASSERT_EQ(std::memcmp(&(total.*rate), &(recounted.*rate), sizeof(double)), 0)
                    << "sequence " << sequence << " step " << step;
            ASSERT_EQ(total.tb, recounted.tb);
        }
    }
}

TEST(StatisticsArithmetic, WalksOnlyKeepAtBatRates)
{
    BATTING_STATS total;
    total.avg = 0.25;
    total.slg = 0.5;
    total.rc = UNTOUCHED;
    total.rc27 = UNTOUCHED;
    total.tavg = UNTOUCHED;
    BASIC_BATTING_STATS walks;
    walks.bb = 2;
    walks.pa = 2;
    total.add_basic(&walks);
    EXPECT_DOUBLE_EQ(total.avg, 0.25);
    EXPECT_DOUBLE_EQ(total.slg, 0.5);
    EXPECT_DOUBLE_EQ(total.rc, UNTOUCHED);
    EXPECT_DOUBLE_EQ(total.rc27, UNTOUCHED);
    EXPECT_DOUBLE_EQ(total.tavg, UNTOUCHED);
    EXPECT_DOUBLE_EQ(total.obp, 1.0);
    EXPECT_DOUBLE_EQ(total.iso, 0.25);
    EXPECT_DOUBLE_EQ(total.ops, 1.5);
}

TEST(StatisticsArithmetic, PitchingZeroDenominatorsKeepTheirRates)
{
    PITCHING_STATS total;
    total.avg = UNTOUCHED;
    total.slg = 0.5;
    total.babip = UNTOUCHED;
    total.cera = UNTOUCHED;
    total.era = UNTOUCHED;
    BASIC_PITCHING_STATS walks;
    // A walk and a sacrifice fly without at-bats or innings: avg, babip and era have no divisor,
    // while obp is 1 / 2.
    walks.bb = 1;
    walks.bf = 2;
    walks.sf = 1;
    total.add_basic(&walks);
    EXPECT_DOUBLE_EQ(total.avg, UNTOUCHED);
    EXPECT_DOUBLE_EQ(total.babip, UNTOUCHED);
    EXPECT_DOUBLE_EQ(total.era, UNTOUCHED); // no innings
    EXPECT_DOUBLE_EQ(total.obp, 0.5);
    EXPECT_DOUBLE_EQ(total.ops, 1.0); // recomputed from the kept slg

    // Innings with no batter faced: the component ERA is not defined and stays.
    PITCHING_STATS innings_only;
    innings_only.cera = UNTOUCHED;
    BASIC_PITCHING_STATS inning;
    inning.ip = 1;
    innings_only.add_basic(&inning);
    EXPECT_DOUBLE_EQ(innings_only.cera, UNTOUCHED);
    EXPECT_DOUBLE_EQ(innings_only.era, 0.0);
}

// rsg is worked out when lines or totals are added, and calculate_derived leaves it alone; qsp is
// worked out in both places.
TEST(StatisticsArithmetic, RunSupportOnlyFromAddition)
{
    PITCHING_STATS total;
    BASIC_PITCHING_STATS start;
    start.gs = 2;
    start.g = 2;
    start.rs = 9;
    start.qs = 1;
    total.add_basic(&start);
    EXPECT_DOUBLE_EQ(total.rsg, 4.5);
    EXPECT_DOUBLE_EQ(total.qsp, 0.5);
    // Set by hand, so rsg would become 20 / 2 = 10 if it followed, but it stays at 9 / 2. In the
    // sum further down it is 40 / 4 = 10, because totals are added there.
    total.rs = 20;
    total.qs = 2;
    total.calculate_derived();
    EXPECT_DOUBLE_EQ(total.rsg, 4.5);
    EXPECT_DOUBLE_EQ(total.qsp, 1.0);

    PITCHING_STATS sum;
    sum.add(&total)->add(&total);
    EXPECT_EQ(sum.gs, 4);
    EXPECT_DOUBLE_EQ(sum.rsg, 10.0);
}

TEST(StatisticsArithmetic, ScaleTo162Games)
{
    BATTING_STATS half = batting_of(season_line());
    // Changed after the rates were derived; 81 games make the factor exactly 2. The target's year
    // and vorp are not scaled or replaced.
    half.g = 81;
    BATTING_STATS full;
    full.year = 1999;
    full.vorp = 3.0;
    half.scale_to_162_games(&full);
    EXPECT_EQ(full.g, 162);
    EXPECT_EQ(full.ab, 1100);
    EXPECT_EQ(full.h, 290);
    EXPECT_EQ(full.tb, 430);
    EXPECT_EQ(full.year, 1999);
    EXPECT_DOUBLE_EQ(full.vorp, 3.0);
    EXPECT_NEAR(full.avg, half.avg, 1e-12);

    // Without games there is no factor, and the target keeps its 12 at-bats.
    BATTING_STATS none;
    BATTING_STATS out;
    out.ab = 12;
    none.scale_to_162_games(&out);
    EXPECT_EQ(out.ab, 12);
}

// The league data for the tests below: 162 games in league 5 and 0 in others, where 0 lets no
// total qualify.
int32_t games_162(int32_t league_id)
{
    return league_id == 5 ? 162 : 0;
}

// Installs the lookup that tells how many games a team of the league plays, and resets it so that
// later tests do not meet league 5.
class StatisticsBestValues : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        STATISTICS_LEAGUE_LOOKUP lookup;
        lookup.get_games_per_team = &games_162;
        install_statistics_league_lookup(lookup);
    }
    void TearDown() override { reset_statistics_league_lookup(); }
};

// Era and k9 need enough innings for the role, while r9 and the counts are taken from a total that
// falls short as well.
TEST_F(StatisticsBestValues, PitchersQualifyByInningsForTheirRole)
{
    struct CASE
    {
        int32_t g, gs, ip;
        bool qualifies;
    };
    // 162 / 4 is 40.5; 40 innings are enough and 39 are not, so the reliever's limit is the whole
    // number 40.
    const CASE cases[] = {
        {12, 2, 40, true}, // reliever: 162 / 4
        {12, 2, 39, false},
        {30, 30, 161, false}, // starter: the full 162
        {30, 30, 162, true},
    };
    for (const CASE& c : cases)
    {
        PITCHING_STATS total;
        total.league_id = 5;
        total.g = c.g;
        total.gs = c.gs;
        total.ip = c.ip;
        total.era = 6.5;
        total.k9 = 7.0;
        total.r9 = 11.0;
        PITCHING_STATS best;
        best.era = 7.0;
        total.update_best_values(&best);
        EXPECT_DOUBLE_EQ(best.era, c.qualifies ? 6.5 : 7.0) << c.g << "/" << c.ip;
        EXPECT_DOUBLE_EQ(best.k9, c.qualifies ? 7.0 : 0.0) << c.g << "/" << c.ip;
        EXPECT_DOUBLE_EQ(best.r9, 11.0); // no condition
        EXPECT_EQ(best.ip, c.ip);
        EXPECT_EQ(best.g, c.g);
    }

    // An era still 0 takes the first qualifying one, however high; lower ones follow.
    PITCHING_STATS best;
    PITCHING_STATS bad;
    bad.league_id = 5;
    bad.g = bad.gs = 30;
    bad.ip = 170;
    bad.era = 9.9;
    bad.update_best_values(&best);
    EXPECT_DOUBLE_EQ(best.era, 9.9);
    PITCHING_STATS good = bad;
    good.era = 3.1;
    good.ip = 165;
    good.ipf = 2;
    good.update_best_values(&best);
    EXPECT_DOUBLE_EQ(best.era, 3.1);
    EXPECT_EQ(best.ip, 170); // 170.0 beats 165.2
    // Innings and thirds are taken over as a pair. Taking the larger third by itself would give
    // 170.2, which neither total has.
    EXPECT_EQ(best.ipf, 0);

    // Without a league nothing qualifies.
    PITCHING_STATS no_league = good;
    // games_162 answers 0 for league 0, so even an era of 1.0 does not replace 3.1.
    no_league.league_id = 0;
    no_league.era = 1.0;
    no_league.update_best_values(&best);
    EXPECT_DOUBLE_EQ(best.era, 3.1);
}

TEST_F(StatisticsBestValues, BattingRatesNeedQualifyingPlateAppearances)
{
    // 162 games x 3.1 = 502.2, rounded 502; more than that qualifies.
    for (int32_t pa : {502, 503})
    {
        BATTING_STATS total = batting_of(season_line());
        total.league_id = 5;
        // Changed after the rates were derived from 605, so avg is the same in both rounds and the
        // limit alone decides whether it is taken.
        total.pa = pa;
        BATTING_STATS best;
        total.update_best_values(&best);
        EXPECT_EQ(best.h, 145);
        EXPECT_EQ(best.tb, 215);
        EXPECT_DOUBLE_EQ(best.rc, total.rc);
        EXPECT_DOUBLE_EQ(best.avg, pa > 502 ? total.avg : 0.0) << pa;
    }
}
} // namespace statistics_arithmetic_test

namespace statistics_blocks_test
{
// The adding every count one by one, as it was before the blocks a line does not carry
// were passed over whole; the lines added by the blocks must come out the same.
// clang-format off
#define BATTING_COUNTS(X)                                                                                \
    X(ab) X(h) X(k) X(pa) X(pitches_seen) X(r) X(rbi) X(bb) X(sb) X(g) X(gs) X(d) X(t) X(hr) X(cs) X(ibb) \
        X(gdp) X(sh) X(sf) X(hp) X(ci)
// The users of a list pass a macro that is expanded once for each name, so a count has to stand in
// its list to be covered by the tests below. ip and ipf are not here because thirds carry into
// innings; they go through add_innings.
#define PITCHING_COUNTS(X)                                                                                  \
    X(ab) X(tb) X(ha) X(k) X(bf) X(rs) X(bb) X(r) X(er) X(gb) X(fb) X(pi) X(g) X(gs) X(w) X(l) X(s) X(sa)   \
        X(da) X(sh) X(sf) X(ta) X(hra) X(bk) X(ci) X(iw) X(wp) X(hp) X(gf) X(dp) X(qs) X(svo) X(bs) X(ra) \
            X(cg) X(sho) X(sb) X(cs) X(hld)
// clang-format on

template <typename TO> void reference_batting_add(TO& to, const BASIC_BATTING_STATS& from)
{
// Stays defined for reference_pitching_add, which removes it. Both functions must name their
// parameters to and from for it to work.
#define ADD(f) statistics_counts::add_count(to.f, from.f);
    BATTING_COUNTS(ADD)
    to.vorp += from.vorp;
}

// Takes a basic line or a working total as TO. It derives no rates and touches no keys, so callers
// that compare those have to complete the result.
template <typename TO> void reference_pitching_add(TO& to, const BASIC_PITCHING_STATS& from)
{
    PITCHING_COUNTS(ADD)
#undef ADD
    statistics_counts::add_innings(to.ip, to.ipf, from.ip, from.ipf);
    to.vorp += from.vorp;
}

// Most counts 0 (a whole block empty now and then), the others anywhere in their type's
// range, near its limits included.
template <typename T> T draw_count(std::mt19937& random, int zero_in_ten)
{
    // With 10 this holds for every remainder from 0 to 9 and the count is 0; with 0 it never
    // holds.
    if (static_cast<int>(random() % 10) < zero_in_ten)
        return 0;
    // Held in 64 bits so that high - low + 1 does not overflow in a narrow type; for int16_t it is
    // 65536.
    constexpr int64_t low = std::numeric_limits<T>::min();
    constexpr int64_t high = std::numeric_limits<T>::max();
    switch (random() % 3)
    {
    case 0:
        return static_cast<T>(1 + random() % 3);
    case 1:
        // One of the top three values, 253 to 255 for uint8_t, so that sums run into the limit of
        // the type.
        return static_cast<T>(high - static_cast<int64_t>(random() % 3));
    default:
        return static_cast<T>(low + static_cast<int64_t>(random() % static_cast<uint64_t>(high - low + 1)));
    }
}

// The bit pattern of a double, with which -0 and +0 differ and a NaN can equal another. The copy
// reads eight bytes, so S must not be smaller.
template <typename S> uint64_t bits(const S& value)
{
    uint64_t out = 0;
    std::memcpy(&out, &value, sizeof out);
    return out;
}

// Adds one random line to copies of one total, by the real adding and by the reference, first as
// basic lines and then as working totals.
TEST(StatisticsArithmetic, AddingByBlocksMatchesAddingEveryCount)
{
    std::mt19937 random(51);
    for (int round = 0; round < 4000; ++round)
    {
        SCOPED_TRACE(round);
        // Goes from 0 to 10 with the rounds, from lines with hardly a zero to lines without any
        // count, so blocks are met full, partly filled and empty.
        const int zero_in_ten = static_cast<int>(round % 11);
        BASIC_BATTING_STATS bat;
        BASIC_PITCHING_STATS pitch;
        BASIC_BATTING_STATS bat_total;
        BASIC_PITCHING_STATS pitch_total;
#define DRAW_BAT(f)                                                                                          \
    bat.f = draw_count<decltype(bat.f)>(random, zero_in_ten);                                                \
    bat_total.f = draw_count<decltype(bat_total.f)>(random, zero_in_ten);
#define DRAW_PITCH(f)                                                                                        \
    pitch.f = draw_count<decltype(pitch.f)>(random, zero_in_ten);                                            \
    pitch_total.f = draw_count<decltype(pitch_total.f)>(random, zero_in_ten);
        BATTING_COUNTS(DRAW_BAT)
        PITCHING_COUNTS(DRAW_PITCH)
#undef DRAW_BAT
#undef DRAW_PITCH
        // The out of a game: a third of an inning and nothing else.
        if (round % 5 == 0)
            pitch = BASIC_PITCHING_STATS();
        // Drawn after the line may have been emptied, so it can still carry innings. Thirds stay
        // within 0 to 2 here; larger ones have their own test above.
        pitch.ip = draw_count<int16_t>(random, zero_in_ten);
        pitch.ipf = static_cast<uint8_t>(random() % 3);
        pitch_total.ip = draw_count<int16_t>(random, zero_in_ten);
        pitch_total.ipf = static_cast<uint8_t>(random() % 3);
        // -0.0 is among them because -0.0 + 0.0 is +0.0: leaving out the adding of a zero vorp
        // would show in the bits.
        const double vorps[] = {0.0, -0.0, 1.25, -3.5};
        bat.vorp = vorps[random() % 4];
        pitch.vorp = vorps[random() % 4];
        bat_total.vorp = vorps[random() % 4];
        pitch_total.vorp = vorps[random() % 4];
        bat.year = pitch.year = 2009;
        bat.team_id = pitch.team_id = static_cast<int32_t>(random() % 40);
        // The totals' own keys, which adding leaves alone.
        bat_total.year = pitch_total.year = 2011;
        // Unlike the line's year 2009 and its teams below 40, so a key that is overwritten or
        // added to shows.
        bat_total.team_id = pitch_total.team_id = 77;
        bat_total.game_id = pitch_total.game_id = -9;
        bat_total.league_id = pitch_total.league_id = 4;
        bat_total.level_id = pitch_total.level_id = 255;
        bat_total.split_id = pitch_total.split_id = 254;
        bat_total.position = 253;

        // The basic lines, their counts in their own narrow types.
        BASIC_BATTING_STATS bat_new = bat_total;
        BASIC_BATTING_STATS bat_old = bat_total;
        bat_new.add(&bat);
        reference_batting_add(bat_old, bat);
        BASIC_PITCHING_STATS pitch_new = pitch_total;
        BASIC_PITCHING_STATS pitch_old = pitch_total;
        pitch_new.add(&pitch);
        reference_pitching_add(pitch_old, pitch);
// Compares whatever is called new_line and old_line in the scope; the braces below give these
// names to one pair after another.
#define SAME(f) EXPECT_EQ(new_line.f, old_line.f) << #f;
        {
            const auto& new_line = bat_new;
            const auto& old_line = bat_old;
            BATTING_COUNTS(SAME)
            EXPECT_EQ(bits(new_line.vorp), bits(old_line.vorp));
            // The keys beside the counts stay as they were.
            SAME(year)
            SAME(team_id)
            SAME(game_id)
            SAME(league_id)
            SAME(level_id)
            SAME(split_id)
            SAME(position)
        }
        {
            const auto& new_line = pitch_new;
            const auto& old_line = pitch_old;
            PITCHING_COUNTS(SAME)
            SAME(ip)
            SAME(ipf)
            EXPECT_EQ(bits(new_line.vorp), bits(old_line.vorp));
            SAME(year)
            SAME(team_id)
            SAME(game_id)
            SAME(league_id)
            SAME(level_id)
            SAME(split_id)
        }

        // The working totals: counts in 32 bits, rates derived after each line.
        BATTING_STATS bat_sum;
        PITCHING_STATS pitch_sum;
        bat_sum.add_basic(&bat_new);
        pitch_sum.add_basic(&pitch_new);
        BATTING_STATS bat_sum_old = bat_sum;
        PITCHING_STATS pitch_sum_old = pitch_sum;
        bat_sum.add_basic(&bat);
        pitch_sum.add_basic(&pitch);
        // The reference counts, then an empty line with the keys for the rates.
        reference_batting_add(bat_sum_old, bat);
        reference_pitching_add(pitch_sum_old, pitch);
        // The reference changed counts and left the rates behind. An empty line through add_basic
        // derives them, and it carries the real line's year and team because the teams of both
        // sums are compared below.
        BASIC_BATTING_STATS bat_keys;
        bat_keys.year = bat.year;
        bat_keys.team_id = bat.team_id;
        BASIC_PITCHING_STATS pitch_keys;
        pitch_keys.year = pitch.year;
        pitch_keys.team_id = pitch.team_id;
        bat_sum_old.add_basic(&bat_keys);
        pitch_sum_old.add_basic(&pitch_keys);
        {
            // s, tb and ebh are not in the batting list, so they are compared by name.
            const auto& new_line = bat_sum;
            const auto& old_line = bat_sum_old;
            BATTING_COUNTS(SAME)
            SAME(s)
            SAME(tb)
            SAME(ebh)
            SAME(team_id)
            for (double BATTING_STATS::*rate :
                 {&BATTING_STATS::avg, &BATTING_STATS::obp, &BATTING_STATS::slg, &BATTING_STATS::rc,
                  &BATTING_STATS::rc27, &BATTING_STATS::iso, &BATTING_STATS::tavg, &BATTING_STATS::ops,
                  &BATTING_STATS::sbp, &BATTING_STATS::vorp})
                EXPECT_EQ(bits(new_line.*rate), bits(old_line.*rate));
        }
        {
            const auto& new_line = pitch_sum;
            const auto& old_line = pitch_sum_old;
            PITCHING_COUNTS(SAME)
            SAME(ip)
            SAME(ipf)
            SAME(team_id)
            for (double PITCHING_STATS::*rate :
                 {&PITCHING_STATS::r9,    &PITCHING_STATS::avg,   &PITCHING_STATS::obp,
                  &PITCHING_STATS::slg,   &PITCHING_STATS::ops,   &PITCHING_STATS::h9,
                  &PITCHING_STATS::k9,    &PITCHING_STATS::hr9,   &PITCHING_STATS::bb9,
                  &PITCHING_STATS::cgp,   &PITCHING_STATS::cera,  &PITCHING_STATS::qsp,
                  &PITCHING_STATS::winp,  &PITCHING_STATS::rsg,   &PITCHING_STATS::svp,
                  &PITCHING_STATS::bsvp,  &PITCHING_STATS::era,   &PITCHING_STATS::pig,
                  &PITCHING_STATS::whip,  &PITCHING_STATS::gbfbp, &PITCHING_STATS::kbb,
                  &PITCHING_STATS::babip, &PITCHING_STATS::vorp})
                EXPECT_EQ(bits(new_line.*rate), bits(old_line.*rate));
        }
#undef SAME
    }
}

// The parameter g is replaced by the name of the count, in a.g as well as in the message.
#define SAME_COUNT(g) EXPECT_EQ(a.g, b.g) << #g;
// Compares the listed counts and neither rates nor keys; handed by name to the macros below.
void expect_same_batting(const BATTING_STATS& a, const BATTING_STATS& b)
{
    BATTING_COUNTS(SAME_COUNT)
}
void expect_same_pitching(const PITCHING_STATS& a, const PITCHING_STATS& b)
{
    PITCHING_COUNTS(SAME_COUNT)
    SAME_COUNT(ip)
    SAME_COUNT(ipf)
}
#undef SAME_COUNT

// A line carrying a single count, each count in turn: a count left out of the test of
// the block it is added with would be lost.
TEST(StatisticsArithmetic, EveryCountAloneArrives)
{
// Expands to a block of its own, so the locals start anew for each count. A basic line must hold
// exactly 1; the working total goes against the reference, completed by an empty line with the
// same keys. The remark inside needs the block form, as a line comment would swallow the continued
// lines after it.
#define ALONE(LINE, SUM, REFERENCE, COUNTS, f)                                                               \
    {                                                                                                        \
        LINE line;                                                                                           \
        line.year = 2009;                                                                                    \
        line.team_id = -1;                                                                                   \
        line.vorp = -2.5;                                                                                    \
        line.f = 1;                                                                                          \
        LINE total;                                                                                          \
        total.add(&line);                                                                                    \
        EXPECT_EQ(total.f, 1) << #f;                                                                         \
        /* The working totals derive some counts: against the count by count adding. */                      \
        SUM sum;                                                                                             \
        sum.add_basic(&line);                                                                                \
        SUM expected;                                                                                        \
        REFERENCE(expected, line);                                                                           \
        LINE keys;                                                                                           \
        keys.year = line.year;                                                                               \
        keys.team_id = line.team_id;                                                                         \
        expected.add_basic(&keys);                                                                           \
        COUNTS(sum, expected);                                                                               \
    }
#define ALONE_BAT(f) ALONE(BASIC_BATTING_STATS, BATTING_STATS, reference_batting_add, expect_same_batting, f)
#define ALONE_PITCH(f)                                                                                       \
    ALONE(BASIC_PITCHING_STATS, PITCHING_STATS, reference_pitching_add, expect_same_pitching, f)
    BATTING_COUNTS(ALONE_BAT)
    PITCHING_COUNTS(ALONE_PITCH)
#undef ALONE_BAT
#undef ALONE_PITCH
#undef ALONE
}
// A working total that one narrow count could carry past its 32-bit limit stops there,
// whichever count it is and whichever of a line's counts it meets: totals well inside
// their limits take plain sums, and a count left out of that test would wrap. The totals
// just inside the edge of the plain sums reach the limit exactly.
TEST(StatisticsArithmetic, TotalsNearTheirLimitsStopThere)
{
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    // A 16-bit count adds up to 32767 or down to -32768. From highest - 32767 the widest value
    // lands exactly on the limit, and from highest - 32768 one below it; from lowest + 32768 the
    // lowest value lands exactly on the lower limit. The starts one step from a limit pass it with
    // nearly any count.
    const int32_t starts[] = {highest - 1, highest - 32767, highest - 32768, lowest + 1, lowest + 32768};
// Each start meets the highest and the lowest value of the count's own type, the latter being 0
// for unsigned ones. The expected total is copied before the adding and then gets the reference
// counts; derive_after_adding brings its derived counts into line, since the comparison covers the
// whole list.
#define NEAR_LIMIT(LINE, SUM, REFERENCE, COUNTS, f)                                                          \
    for (const int32_t start : starts)                                                                       \
        for (const bool widest : {true, false})                                                              \
        {                                                                                                    \
            SCOPED_TRACE(testing::Message() << #f << " from " << start << (widest ? " up" : " down"));       \
            using COUNT = decltype(LINE::f);                                                                 \
            LINE line;                                                                                       \
            line.f = widest ? std::numeric_limits<COUNT>::max() : std::numeric_limits<COUNT>::min();         \
            SUM sum;                                                                                         \
            sum.f = start;                                                                                   \
            SUM expected = sum;                                                                              \
            sum.add_basic(&line);                                                                            \
            REFERENCE(expected, line);                                                                       \
            expected.derive_after_adding();                                                                  \
            COUNTS(sum, expected);                                                                           \
        }
#define NEAR_LIMIT_BAT(f)                                                                                    \
    NEAR_LIMIT(BASIC_BATTING_STATS, BATTING_STATS, reference_batting_add, expect_same_batting, f)
#define NEAR_LIMIT_PITCH(f)                                                                                  \
    NEAR_LIMIT(BASIC_PITCHING_STATS, PITCHING_STATS, reference_pitching_add, expect_same_pitching, f)
    BATTING_COUNTS(NEAR_LIMIT_BAT)
    PITCHING_COUNTS(NEAR_LIMIT_PITCH)
#undef NEAR_LIMIT_BAT
#undef NEAR_LIMIT_PITCH
#undef NEAR_LIMIT
}
#undef BATTING_COUNTS
#undef PITCHING_COUNTS
} // namespace statistics_blocks_test
