// The league's totals of a game played to its end in one go take the lines' counts and
// work their rates out at the game's end: bit for bit what adding every line with its
// rates gives, whatever the lines (counts taken back, hits without at-bats) and the
// totals they start from.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "platform/message.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"
#include "sim/engine/league_rates_due.h"
#include "tests/sim/engine/game_fixture.h"
#include "tests/sim/engine/plate_appearance_fixture.h"

namespace league_rates_due_test
{
using namespace game_fixture;

// Every stored field of a total, rates included.
template <typename TOTAL> MESSAGE stored(TOTAL total)
{
    MESSAGE out;
    EXPECT_TRUE(total.put_to_data_device(&out));
    return out;
}

template <typename TOTAL> void expect_same(const TOTAL& got, const TOTAL& want)
{
    EXPECT_TRUE(stored(got).equals(stored(want)));
    // The rates are stored as they stand; a few read back as numbers besides.
    EXPECT_EQ(got.ops, want.ops);
    EXPECT_EQ(got.obp, want.obp);
}

// Mostly the lines of a game (one event, one or two counts), now and then a line that
// takes a count back, a hit or a strikeout without its at-bat, or anything at all.
BASIC_BATTING_STATS draw_batting_line(std::mt19937& random)
{
    BASIC_BATTING_STATS line;
    line.year = 2011;
    line.team_id = static_cast<int32_t>(random() % 3);
    switch (random() % 12)
    {
    case 0:
        line.pa = line.ab = line.h = 1;
        line.d = static_cast<uint8_t>(random() % 2);
        break;
    case 1:
        line.pa = line.ab = 1;
        line.k = static_cast<int16_t>(random() % 2);
        break;
    case 2:
        line.pa = line.bb = 1;
        break;
    case 3:
        line.r = 1;
        break;
    case 4:
        line.rbi = 1;
        break;
    case 5:
        line.sb = static_cast<int16_t>(random() % 2);
        line.cs = static_cast<uint8_t>(1 - line.sb);
        break;
    case 6:
        line.ab = -1; // a bunt's at-bat turned into a sacrifice
        line.sh = 1;
        break;
    case 7:
        line.h = 1; // a hit without its at-bat
        break;
    case 8:
        line.pa = line.hp = 1;
        break;
    case 9:
        line.pa = line.sf = 1;
        line.rbi = 1;
        break;
    default:
        line.ab = static_cast<int16_t>(static_cast<int32_t>(random() % 7) - 2);
        line.h = static_cast<int16_t>(static_cast<int32_t>(random() % 5) - 1);
        line.bb = static_cast<int16_t>(random() % 3);
        line.hr = static_cast<uint8_t>(random() % 2);
        line.gdp = static_cast<uint8_t>(random() % 2);
        line.vorp = static_cast<double>(random() % 5) - 2.0;
        break;
    }
    return line;
}

BASIC_PITCHING_STATS draw_pitching_line(std::mt19937& random)
{
    BASIC_PITCHING_STATS line;
    line.year = 2011;
    line.team_id = static_cast<int32_t>(random() % 3);
    switch (random() % 10)
    {
    case 0:
        line.ipf = 1; // an out
        break;
    case 1:
        line.bf = line.ab = line.ha = 1;
        line.hra = static_cast<uint8_t>(random() % 2);
        break;
    case 2:
        line.bf = line.ab = line.k = 1;
        break;
    case 3:
        line.bf = line.bb = 1;
        break;
    case 4:
        line.r = 1;
        line.er = static_cast<int16_t>(random() % 2);
        break;
    case 5:
        line.ab = -1;
        line.sh = 1;
        break;
    case 6:
        line.k = 1; // a strikeout without its at-bat
        break;
    case 7:
        line.wp = 1;
        break;
    default:
        line.ab = static_cast<int16_t>(static_cast<int32_t>(random() % 5) - 2);
        line.k = static_cast<int16_t>(random() % 3);
        line.ip = static_cast<int16_t>(random() % 2);
        line.ipf = static_cast<uint8_t>(random() % 3);
        line.gs = static_cast<uint8_t>(random() % 2);
        line.s = static_cast<uint8_t>(random() % 2);
        line.svo = static_cast<uint8_t>(random() % 2);
        break;
    }
    return line;
}

// Totals as a season leaves them: cleared, a few lines in, or a long way in (now and then
// with at-bats below 0, as a damaged file could hold).
template <typename TOTAL, typename LINE, typename DRAW> TOTAL draw_start(std::mt19937& random, DRAW draw_line)
{
    TOTAL total;
    const int32_t lines = std::vector<int32_t>{0, 1, 3, 400}[random() % 4];
    for (int32_t i = 0; i < lines; ++i)
    {
        const LINE line = draw_line(random);
        total.add_basic(&line);
    }
    if (random() % 8 == 0)
        total.ab = -static_cast<int32_t>(random() % 3);
    return total;
}

// The totals as they stand once the lines summed beside them are added.
template <typename TOTAL, typename WAITING> TOTAL with_waiting(TOTAL totals, WAITING waiting)
{
    league_rates_due::add_waiting(totals, waiting);
    return totals;
}

class LeagueRatesDue : public PlateAppearanceFixture
{
};

TEST_F(LeagueRatesDue, WaitingRatesMatchRatesAfterEveryLine)
{
    std::mt19937 random(63);
    constexpr int32_t POSITIONS[] = {0, 3, LEAGUE_POSITION_CODES - 1};
    int32_t waited = 0;
    int32_t at_once = 0;
    for (int32_t round = 0; round < 600; ++round)
    {
        SCOPED_TRACE(round);
        BATTING_STATS want_batting[LEAGUE_POSITION_CODES];
        for (int32_t position : POSITIONS)
        {
            want_batting[position] =
                draw_start<BATTING_STATS, BASIC_BATTING_STATS>(random, draw_batting_line);
            league->position_batting_totals[position] = want_batting[position];
        }
        PITCHING_STATS want_pitching =
            draw_start<PITCHING_STATS, BASIC_PITCHING_STATS>(random, draw_pitching_line);
        league->league_pitching_totals = want_pitching;
        game->league_rates_due = 0;
        // Now and then a game watched or with others alongside: no waiting at all.
        game->plays_in_one_go = random() % 5 != 0 ? 1 : 0;

        const int32_t lines = static_cast<int32_t>(random() % 60);
        for (int32_t i = 0; i < lines; ++i)
        {
            if (random() % 2 == 0)
            {
                const int32_t position = POSITIONS[random() % 3];
                const BASIC_BATTING_STATS line = draw_batting_line(random);
                const bool waits =
                    game->plays_in_one_go &&
                    league_rates_due::may_wait(league->position_batting_totals[position], line);
                (waits ? waited : at_once) += 1;
                game->add_league_batting(position, line);
                want_batting[position].add_basic(&line);
            }
            else
            {
                const BASIC_PITCHING_STATS line = draw_pitching_line(random);
                const bool waits =
                    game->plays_in_one_go && league_rates_due::may_wait(league->league_pitching_totals, line);
                (waits ? waited : at_once) += 1;
                game->add_league_pitching(line);
                want_pitching.add_basic(&line);
            }
            // The counts are the totals' with the waiting sum added; a game that does not
            // wait adds them at once.
            EXPECT_EQ(with_waiting(league->league_pitching_totals, game->league_pitching_waiting).ab,
                      want_pitching.ab);
            EXPECT_EQ(with_waiting(league->position_batting_totals[0], game->league_batting_waiting[0]).h,
                      want_batting[0].h);
            if (!game->plays_in_one_go)
            {
                EXPECT_EQ(league->league_pitching_totals.ab, want_pitching.ab);
                EXPECT_EQ(league->position_batting_totals[0].h, want_batting[0].h);
            }
        }
        if (!game->plays_in_one_go)
        {
            EXPECT_EQ(game->league_rates_due, 0u);
        }
        game->settle_league_rates();
        EXPECT_EQ(game->league_rates_due, 0u);
        for (int32_t position : POSITIONS)
            expect_same(league->position_batting_totals[position], want_batting[position]);
        expect_same(league->league_pitching_totals, want_pitching);
    }
    // Both ways were taken often.
    EXPECT_GT(waited, 5000);
    EXPECT_GT(at_once, 2000);
}

// A plate appearance's line goes into its position code's totals and the league's
// through one decision: bit for bit what adding it to each with its rates gives, with
// single adds of either totals between (a sum waiting in one and not the other), for no
// position code, one and the last.
TEST_F(LeagueRatesDue, PlateAppearanceLineInBothTotalsMatchesEachAddedAlone)
{
    std::mt19937 random(65);
    int32_t summed = 0;
    for (int32_t position : {0, 3, LEAGUE_POSITION_CODES - 1})
        for (int32_t round = 0; round < 300; ++round)
        {
            SCOPED_TRACE(testing::Message() << "position " << position << " round " << round);
            BATTING_STATS want[2];
            for (int32_t n = 0; n < 2; ++n)
                want[n] = draw_start<BATTING_STATS, BASIC_BATTING_STATS>(random, draw_batting_line);
            league->position_batting_totals[0] = want[0];
            league->position_batting_totals[position] = want[position > 0 ? 1 : 0];
            if (position == 0)
                want[1] = want[0];
            game->league_rates_due = 0;
            game->league_batting_waiting[0] = league_rates_due::WAITING_BATTING();
            game->league_batting_waiting[position] = league_rates_due::WAITING_BATTING();
            game->plays_in_one_go = random() % 5 != 0 ? 1 : 0;
            const int32_t lines = static_cast<int32_t>(random() % 40);
            for (int32_t i = 0; i < lines; ++i)
            {
                const BASIC_BATTING_STATS line = draw_batting_line(random);
                const uint32_t way = random() % 4;
                if (way == 0)
                {
                    game->add_league_batting(0, line);
                    want[0].add_basic(&line);
                    continue;
                }
                if (way == 1 && position > 0)
                {
                    game->add_league_batting(position, line);
                    want[1].add_basic(&line);
                    continue;
                }
                summed += game->plays_in_one_go && league_rates_due::may_wait(want[0], line) ? 1 : 0;
                game->add_league_batting_lines(position, line);
                want[0].add_basic(&line);
                if (position > 0)
                    want[1].add_basic(&line);
            }
            game->settle_league_rates();
            EXPECT_EQ(game->league_rates_due, 0u);
            expect_same(league->position_batting_totals[0], want[0]);
            EXPECT_EQ(league->position_batting_totals[0].team_id, want[0].team_id);
            if (position > 0)
            {
                expect_same(league->position_batting_totals[position], want[1]);
                EXPECT_EQ(league->position_batting_totals[position].team_id, want[1].team_id);
            }
        }
    EXPECT_GT(summed, 3000);
}

// The outs of a game in one go are only counted until the next pitching line or the
// game's end: the totals come out bit for bit as adding each out's third on its own line,
// whatever thirds the totals start at (a carry into the innings on the way, innings at
// their limit) and whatever lines come between.
TEST_F(LeagueRatesDue, OutsCountedApartMatchAThirdAddedForEachOut)
{
    std::mt19937 random(64);
    BASIC_PITCHING_STATS third;
    third.ipf = 1;
    int32_t counted = 0;
    for (int32_t round = 0; round < 400; ++round)
    {
        SCOPED_TRACE(round);
        PITCHING_STATS want = draw_start<PITCHING_STATS, BASIC_PITCHING_STATS>(random, draw_pitching_line);
        want.ipf = static_cast<int32_t>(random() % 3);
        if (random() % 10 == 0)
            want.ip = std::numeric_limits<int32_t>::max() - static_cast<int32_t>(random() % 3);
        want.year = 1999; // the keys of the last line added stay with the totals
        league->league_pitching_totals = want;
        game->league_rates_due = 0;
        game->plays_in_one_go = random() % 5 != 0 ? 1 : 0;
        const int32_t events = static_cast<int32_t>(random() % 40);
        for (int32_t i = 0; i < events; ++i)
        {
            if (random() % 3 != 0)
            {
                counted += game->league_thirds_due == 0 ? 0 : 1;
                game->add_league_third();
                want.add_basic(&third);
            }
            else
            {
                const BASIC_PITCHING_STATS line = draw_pitching_line(random);
                game->add_league_pitching(line);
                want.add_basic(&line);
                // A line goes in after the outs before it.
                EXPECT_EQ(game->league_thirds_due, 0);
                const PITCHING_STATS now = with_waiting(league->league_pitching_totals, game->league_pitching_waiting);
                EXPECT_EQ(now.ip, want.ip);
                EXPECT_EQ(now.ipf, want.ipf);
            }
        }
        if (!game->plays_in_one_go)
        {
            EXPECT_EQ(game->league_thirds_due, 0);
        }
        game->settle_league_rates();
        EXPECT_EQ(game->league_thirds_due, 0);
        expect_same(league->league_pitching_totals, want);
        EXPECT_EQ(league->league_pitching_totals.year, want.year);
    }
    // Outs were counted several at a time often.
    EXPECT_GT(counted, 1000);
}

TEST(LeagueRatesDueLines, LinesThatCouldTakeARateBackAreAddedAtOnce)
{
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    BASIC_BATTING_STATS hit;
    hit.pa = hit.ab = hit.h = 1;
    EXPECT_TRUE(league_rates_due::may_wait(batting, hit));
    BASIC_BATTING_STATS sacrifice;
    sacrifice.ab = -1;
    sacrifice.sh = 1;
    EXPECT_FALSE(league_rates_due::may_wait(batting, sacrifice));
    BASIC_BATTING_STATS bare_hit;
    bare_hit.h = 1;
    EXPECT_FALSE(league_rates_due::may_wait(batting, bare_hit));

    BASIC_PITCHING_STATS strikeout;
    strikeout.bf = strikeout.ab = strikeout.k = 1;
    EXPECT_TRUE(league_rates_due::may_wait(pitching, strikeout));
    BASIC_PITCHING_STATS bare_strikeout;
    bare_strikeout.k = 1;
    EXPECT_FALSE(league_rates_due::may_wait(pitching, bare_strikeout));
    // At-bats against below 0 could pass through 0, where the at-bat rates stop.
    pitching.ab = -1;
    EXPECT_FALSE(league_rates_due::may_wait(pitching, strikeout));
}

// The game's end reads the totals (the players' season values): the step that ends the
// game works the rates out before it.
TEST_F(LeagueRatesDue, GameEndWorksTheRatesOutBeforeReadingThem)
{
    game->plays_in_one_go = 1;
    BASIC_BATTING_STATS hit;
    hit.pa = hit.ab = hit.h = 1;
    BASIC_PITCHING_STATS out;
    out.ipf = 1;
    out.er = 1;
    game->add_league_batting(0, hit);
    game->add_league_pitching(out);
    ASSERT_NE(game->league_rates_due, 0u);
    EXPECT_EQ(league->position_batting_totals[0].avg, 0.0); // still waiting
    game->game_over = 1;
    game->step(6);
    EXPECT_EQ(game->league_rates_due, 0u);
    EXPECT_GT(league->position_batting_totals[0].avg, 0.0);
    EXPECT_GT(league->league_pitching_totals.era, 0.0);
}

class LeagueRatesDueGame : public GameFixture
{
};

// A whole game played by the driver leaves every total worked out: working the rates out
// once more from the counts changes no bit, and the game added to them.
TEST_F(LeagueRatesDueGame, PlayedGameLeavesTheTotalsWorkedOut)
{
    for (uint32_t seed = 1; seed <= 3; ++seed)
    {
        SCOPED_TRACE(seed);
        unplay_scheduled_game();
        const int32_t pa_before = league->position_batting_totals[0].pa;
        const int32_t bf_before = league->league_pitching_totals.bf;
        seed_random_generator(seed);
        play_scheduled_game(scheduled);
        ASSERT_EQ(scheduled->played, 1);
        EXPECT_GT(league->position_batting_totals[0].pa, pa_before);
        EXPECT_GT(league->league_pitching_totals.bf, bf_before);
        for (const BATTING_STATS& totals : league->position_batting_totals)
        {
            BATTING_STATS again = totals;
            again.derive_after_adding();
            expect_same(totals, again);
        }
        PITCHING_STATS again = league->league_pitching_totals;
        again.derive_after_adding();
        expect_same(league->league_pitching_totals, again);
    }
}
// A line carrying one count alone, each count in turn, at the extremes of its type: the
// count arrives in its own place of the waiting sum, with its sign (16 bits) or as a
// whole number of 0..255 (8 bits), and no other count of the sum moves.
TEST(LeagueRatesDueSums, EveryCountAloneArrivesInItsPlace)
{
    using league_rates_due::WAITING_BATTING;
    using league_rates_due::WAITING_PITCHING;
    struct BATTING_SHORT
    {
        int16_t BASIC_BATTING_STATS::*line;
        int32_t WAITING_BATTING::*sum;
    };
    struct BATTING_BYTE
    {
        uint8_t BASIC_BATTING_STATS::*line;
        int32_t WAITING_BATTING::*sum;
    };
    struct PITCHING_SHORT
    {
        int16_t BASIC_PITCHING_STATS::*line;
        int32_t WAITING_PITCHING::*sum;
    };
    struct PITCHING_BYTE
    {
        uint8_t BASIC_PITCHING_STATS::*line;
        int32_t WAITING_PITCHING::*sum;
    };
    using B = BASIC_BATTING_STATS;
    using WB = WAITING_BATTING;
    using P = BASIC_PITCHING_STATS;
    using WP = WAITING_PITCHING;
    const BATTING_SHORT batting_shorts[] = {
        {&B::ab, &WB::ab}, {&B::h, &WB::h},   {&B::k, &WB::k},   {&B::pa, &WB::pa},
        {&B::pitches_seen, &WB::pitches_seen}, {&B::r, &WB::r}, {&B::rbi, &WB::rbi},
        {&B::bb, &WB::bb}, {&B::sb, &WB::sb}, {&B::g, &WB::g},   {&B::gs, &WB::gs}};
    const BATTING_BYTE batting_bytes[] = {{&B::d, &WB::d},     {&B::t, &WB::t},     {&B::hr, &WB::hr},
                                          {&B::cs, &WB::cs},   {&B::ibb, &WB::ibb}, {&B::gdp, &WB::gdp},
                                          {&B::sh, &WB::sh},   {&B::sf, &WB::sf},   {&B::hp, &WB::hp},
                                          {&B::ci, &WB::ci}};
    const PITCHING_SHORT pitching_shorts[] = {
        {&P::ip, &WP::ip}, {&P::ab, &WP::ab}, {&P::tb, &WP::tb}, {&P::ha, &WP::ha}, {&P::k, &WP::k},
        {&P::bf, &WP::bf}, {&P::rs, &WP::rs}, {&P::bb, &WP::bb}, {&P::r, &WP::r},   {&P::er, &WP::er},
        {&P::gb, &WP::gb}, {&P::fb, &WP::fb}, {&P::pi, &WP::pi}};
    const PITCHING_BYTE pitching_bytes[] = {
        {&P::g, &WP::g},     {&P::gs, &WP::gs},   {&P::w, &WP::w},     {&P::l, &WP::l},     {&P::s, &WP::s},
        {&P::sa, &WP::sa},   {&P::da, &WP::da},   {&P::sh, &WP::sh},   {&P::sf, &WP::sf},   {&P::ta, &WP::ta},
        {&P::hra, &WP::hra}, {&P::bk, &WP::bk},   {&P::ci, &WP::ci},   {&P::iw, &WP::iw},   {&P::wp, &WP::wp},
        {&P::hp, &WP::hp},   {&P::gf, &WP::gf},   {&P::dp, &WP::dp},   {&P::qs, &WP::qs},   {&P::svo, &WP::svo},
        {&P::bs, &WP::bs},   {&P::ra, &WP::ra},   {&P::cg, &WP::cg},   {&P::sho, &WP::sho}, {&P::sb, &WP::sb},
        {&P::cs, &WP::cs},   {&P::hld, &WP::hld}};
    // Every count of a sum but the one named is still what it started as (its place, 7).
    auto batting_others_stay = [&](const WB& sum, int32_t WB::*alone)
    {
        for (const BATTING_SHORT& c : batting_shorts)
            if (c.sum != alone)
            {
                EXPECT_EQ(sum.*c.sum, 7);
            }
        for (const BATTING_BYTE& c : batting_bytes)
            if (c.sum != alone)
            {
                EXPECT_EQ(sum.*c.sum, 7);
            }
    };
    auto pitching_others_stay = [&](const WP& sum, int32_t WP::*alone)
    {
        for (const PITCHING_SHORT& c : pitching_shorts)
            if (c.sum != alone && c.sum != &WP::ip)
            {
                EXPECT_EQ(sum.*c.sum, 7);
            }
        for (const PITCHING_BYTE& c : pitching_bytes)
            if (c.sum != alone)
            {
                EXPECT_EQ(sum.*c.sum, 7);
            }
        EXPECT_EQ(sum.ipf, 1);
        if (alone != &WP::ip)
        {
            EXPECT_EQ(sum.ip, 7);
        }
    };
    auto batting_start = [&]()
    {
        WB sum;
        for (const BATTING_SHORT& c : batting_shorts)
            sum.*c.sum = 7;
        for (const BATTING_BYTE& c : batting_bytes)
            sum.*c.sum = 7;
        return sum;
    };
    auto pitching_start = [&]()
    {
        WP sum;
        for (const PITCHING_SHORT& c : pitching_shorts)
            sum.*c.sum = 7;
        for (const PITCHING_BYTE& c : pitching_bytes)
            sum.*c.sum = 7;
        sum.ipf = 1;
        return sum;
    };
    // Each count alone, in a fresh line, lands in its own place of a fresh sum and moves
    // no other.
    auto each_alone = [](const auto& cases, auto line, auto start, auto others_stay, auto value)
    {
        for (const auto& c : cases)
        {
            auto alone = line;
            alone.*c.line = value;
            auto sum = start();
            league_rates_due::sum_waiting(sum, alone);
            EXPECT_EQ(sum.*c.sum, 7 + value);
            others_stay(sum, c.sum);
        }
    };
    for (const int16_t value : {int16_t{1}, int16_t{-3}, std::numeric_limits<int16_t>::max(),
                                std::numeric_limits<int16_t>::min()})
    {
        SCOPED_TRACE(value);
        each_alone(batting_shorts, B(), batting_start, batting_others_stay, value);
        each_alone(pitching_shorts, P(), pitching_start, pitching_others_stay, value);
    }
    for (const uint8_t value : {uint8_t{1}, uint8_t{128}, uint8_t{255}})
    {
        SCOPED_TRACE(int{value});
        each_alone(batting_bytes, B(), batting_start, batting_others_stay, value);
        each_alone(pitching_bytes, P(), pitching_start, pitching_others_stay, value);
    }
    // The keys are the line's, and a waiting sum holds a line.
    B keyed;
    keyed.year = 2013;
    keyed.team_id = 12;
    keyed.league_id = 3;
    WB sum;
    league_rates_due::sum_waiting(sum, keyed);
    EXPECT_TRUE(sum.held);
    EXPECT_EQ(sum.year, 2013);
    EXPECT_EQ(sum.team_id, 12);
    EXPECT_EQ(sum.league_id, 3);
}
// Any one 16-bit count of a line below 0 keeps the line from waiting, each in turn; the
// counts at 0 or above, and the 8-bit ones whatever they hold, let it wait.
TEST(LeagueRatesDueSums, ACountBelowZeroKeepsALineFromWaiting)
{
    using B = BASIC_BATTING_STATS;
    using P = BASIC_PITCHING_STATS;
    const BATTING_STATS batting_totals;
    const PITCHING_STATS pitching_totals;
    int16_t B::*const batting[] = {&B::ab, &B::h,  &B::k,  &B::pa, &B::pitches_seen, &B::r,
                                   &B::rbi, &B::bb, &B::sb, &B::g,  &B::gs};
    int16_t P::*const pitching[] = {&P::ip, &P::ab, &P::tb, &P::ha, &P::k,  &P::bf, &P::rs,
                                    &P::bb, &P::r,  &P::er, &P::gb, &P::fb, &P::pi};
    for (const int16_t value : {int16_t{-1}, std::numeric_limits<int16_t>::min()})
    {
        for (int16_t B::*count : batting)
        {
            B line;
            line.ab = 4;
            line.h = 1;
            line.hr = 255;
            EXPECT_TRUE(league_rates_due::may_wait(batting_totals, line));
            line.*count = value;
            // As for the pitchers' at-bats below: the hit rule refuses it as well.
            if (count == &B::ab)
                line.h = value;
            EXPECT_FALSE(league_rates_due::may_wait(batting_totals, line));
        }
        for (int16_t P::*count : pitching)
        {
            P line;
            line.ab = 4;
            line.k = 1;
            line.hld = 255;
            EXPECT_TRUE(league_rates_due::may_wait(pitching_totals, line));
            line.*count = value;
            // An at-bat count below 0 is refused by the at-bat rule as well (no
            // strikeout without its at-bat), so for it the sign check is not alone.
            if (count == &P::ab)
                line.k = 0;
            EXPECT_FALSE(league_rates_due::may_wait(pitching_totals, line));
        }
    }
}
} // namespace league_rates_due_test
