// The running game of imported players on the made players' scale: a stealing rating
// that grows with the real steals and shrinks as the runner's own speed or his league's
// habit of running does more of the work, and a catcher's arm from his real share of
// runners thrown out against his league's, trusted as far as the runners who tried him.
#include <gtest/gtest.h>

#include "data_io/history/historical_running.h"
#include "model/players/fielding_stats.h"

namespace historical_running_test
{
using historical_running::catcher_arm_from_quality;
using historical_running::catcher_throwing_quality;
using historical_running::stealing_from_steals;

TEST(HistoricalRunning, StealingGrowsWithTheStealsAndFallsWithWhatSpeedAndTheLeagueAdd)
{
    const double rates[] = {0.0, 0.005, 0.02, 0.05, 0.1, 0.2, 0.35};
    const int32_t speeds[] = {10, 60, 100, 150, 190, 230};
    for (const int32_t tendency : {-2, 0, 2})
        for (const int32_t speed : speeds)
        {
            int32_t last = -1;
            for (const double rate : rates)
            {
                const int32_t stealing = stealing_from_steals(rate, speed, tendency);
                SCOPED_TRACE(testing::Message() << "rate " << rate << " speed " << speed << " tendency " << tendency);
                EXPECT_GE(stealing, 0);
                EXPECT_LE(stealing, 230);
                EXPECT_GE(stealing, last) << "more steals never rate lower";
                last = stealing;
            }
        }
    for (const double rate : {0.02, 0.05, 0.1})
    {
        SCOPED_TRACE(rate);
        for (size_t k = 1; k < std::size(speeds); ++k)
            EXPECT_LE(stealing_from_steals(rate, speeds[k], 0), stealing_from_steals(rate, speeds[k - 1], 0))
                << "a faster runner steals as much with no higher a rating";
        EXPECT_LE(stealing_from_steals(rate, 100, 2), stealing_from_steals(rate, 100, 0))
            << "in a league that runs more, the same steals need no higher a rating";
    }
    // A runner who never stole is at the bottom; steals nobody's rating reaches are the top.
    EXPECT_EQ(stealing_from_steals(0.0, 100, 0), 0);
    EXPECT_EQ(stealing_from_steals(5.0, 100, 0), 230);
    // The made players' scale: an everyday runner of the modern game (about one steal in
    // twenty times on first, average speed) sits among the ratings the generator gives a
    // runner of his speed (his speed, 40 either way).
    const int32_t middle = stealing_from_steals(0.05, 100, 0);
    EXPECT_GE(middle, 60);
    EXPECT_LE(middle, 140);
}

// The catcher's throw on a steal is checked for a wild one before the tag, at the league's
// errors modifier: where the older gloves made errors at 1.772 times the modern rate
// (1905's), a wild throw frees the runner on about one attempt in ten instead of one in
// eighteen. The same real steals then rate a runner lower, the rating reaches his steals
// at that modifier (a point less falls short), and the same rating in a league at 1 falls
// short of them: the wild throws make the difference.
TEST(HistoricalRunning, ALeagueOfMoreErrorsRatesTheSameStealsLower)
{
    using historical_running::promised_steals_per_first;
    constexpr double OLDER_GLOVES = 1.772;
    const struct
    {
        double rate;
        int32_t speed, tendency;
    } cases[] = {{0.05, 110, 0}, {0.05, 190, 2}, {0.12, 150, 2}, {0.2, 190, 0}, {0.3, 230, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " speed " << c.speed << " tendency " << c.tendency);
        const int32_t modern = stealing_from_steals(c.rate, c.speed, c.tendency, 1.0);
        const int32_t older = stealing_from_steals(c.rate, c.speed, c.tendency, OLDER_GLOVES);
        EXPECT_EQ(modern, stealing_from_steals(c.rate, c.speed, c.tendency));
        EXPECT_LT(older, modern);
        EXPECT_GE(promised_steals_per_first(older, c.speed, c.tendency, OLDER_GLOVES), c.rate);
        EXPECT_LT(promised_steals_per_first(older - 1, c.speed, c.tendency, OLDER_GLOVES), c.rate);
        EXPECT_LT(promised_steals_per_first(older, c.speed, c.tendency, 1.0), c.rate);
    }
}

// A runner on first is credited with second when the runner ahead of him steals third on
// a double steal, as often as his league steals: the same real steals rate him lower in
// a league that steals more, the rating reaches them with the credits, and falls short of
// them without. The league's steals come from its era line's attempts and success share.
TEST(HistoricalRunning, TheLeaguesDoubleStealsCreditsCountInTheRating)
{
    using historical_running::promised_steals_per_first;
    using historical_running::steals_per_first_of_era_line;
    constexpr double LEAGUE = 0.072;
    const struct
    {
        double rate;
        int32_t speed;
    } cases[] = {{0.015, 50}, {0.05, 100}, {0.12, 150}, {0.3, 200}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " speed " << c.speed);
        const int32_t credited = stealing_from_steals(c.rate, c.speed, 0, 1.0, LEAGUE);
        EXPECT_LT(credited, stealing_from_steals(c.rate, c.speed, 0, 1.0));
        EXPECT_GE(promised_steals_per_first(credited, c.speed, 0, 1.0, LEAGUE), c.rate);
        EXPECT_LT(promised_steals_per_first(credited - 1, c.speed, 0, 1.0, LEAGUE), c.rate);
        EXPECT_LT(promised_steals_per_first(credited, c.speed, 0, 1.0), c.rate);
    }
    const char* const line_1995 = "1995,138571,36975,6958,824,4081,14240,1219,25425,19554,2933,1488,1173,3145,1257,"
                                  "0.1033,0.7000,2911,0.9811,4034";
    EXPECT_NEAR(steals_per_first_of_era_line(line_1995), 0.1033 * 0.7, 1e-9);
    EXPECT_EQ(steals_per_first_of_era_line("1995,138571,36975"), 0.0);
}

FIELDING_STATS tried(int32_t attempts, int32_t thrown_out)
{
    FIELDING_STATS f;
    f.sba = attempts;
    f.rto = thrown_out;
    return f;
}

TEST(HistoricalRunning, ACatchersArmFollowsHisShareOfRunnersThrownOut)
{
    const FIELDING_STATS league = tried(3000, 900); // 30 % thrown out
    const struct
    {
        const char* what;
        FIELDING_STATS own, league;
        bool counted;
        double low, high;
    } cases[] = {
        {"19 runners say nothing: the assists' quality", tried(19, 19), league, false, 7.5, 7.5},
        {"a league without the counts: the assists' quality", tried(200, 80), tried(0, 0), false, 7.5, 7.5},
        {"at the league's share: the middle", tried(200, 60), league, true, 5.0, 5.0},
        // (90 + 0.3 x 60) / 260 = 0.415, 1.385 of the league's: (1.385 - 0.5) x 10
        {"45 % of 200", tried(200, 90), league, true, 8.8, 8.9},
        // the same share over 40 runners is nearer the middle: (18 + 18) / 100 = 0.36
        {"45 % of 40", tried(40, 18), league, true, 7.0, 7.0},
        {"none of 200 thrown out: the bottom", tried(200, 0), league, true, 1.0, 1.0},
        {"all of 300: the top", tried(300, 300), league, true, 11.0, 11.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        double q = 7.5;
        EXPECT_EQ(catcher_throwing_quality(c.own, c.league, &q), c.counted);
        EXPECT_GE(q, c.low);
        EXPECT_LE(q, c.high);
    }
    // The made catchers' mean at the league's share; the ends held to 40 and 200.
    EXPECT_EQ(catcher_arm_from_quality(5.0), historical_running::MADE_CATCHER_ARM);
    EXPECT_EQ(catcher_arm_from_quality(1.0), 64);
    EXPECT_EQ(catcher_arm_from_quality(11.0), 200);
    EXPECT_LT(catcher_arm_from_quality(4.0), catcher_arm_from_quality(6.0));
}
} // namespace historical_running_test
