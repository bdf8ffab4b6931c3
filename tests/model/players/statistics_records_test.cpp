/*
 * Checks that player statistics records survive the trip to and from a MESSAGE in both byte
 * orders, and that they combine and repair counts as expected. The helpers build a patterned
 * message, read it into a record, write it back and compare raw bytes. That alone would miss a
 * reader and writer sharing the same layout mistake, so a table of expected offsets pins single
 * fields down independently. The remaining tests cover values the readers derive, dated records
 * stored back to back, and counts that stop at a ceiling. A message must be rewound with
 * set_position before it is read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player_event.h"
#include "model/players/player_streak.h"
#include "model/players/short_batting_stats.h"
#include "platform/message.h"

namespace statistics_records_test
{
// Copies the whole content by size, not from the current position, so the result is the same
// whether or not the message has just been read to its end.
std::vector<uint8_t> bytes_of(const MESSAGE& message)
{
    return std::vector<uint8_t>(message.get_data(), message.get_data() + message.get_size());
}

// A message of `size` distinct bytes; no byte pattern repeats within a field, so a field
// read from or written to the wrong place, in the wrong width or the wrong order shows.
// The counts that readers repair (pa) come out non-zero, so the bytes pass untouched.
MESSAGE make_pattern(int32_t size, int32_t swap)
{
    MESSAGE message;
    message.set_swap(swap);
    for (int32_t i = 0; i < size; i++)
    {
        // The values run 3, 10, 17 and so on, wrapping at 256. Because 7 and 256 share no factor,
        // the sequence repeats only after 256 bytes, far longer than a single field.
        uint8_t byte = static_cast<uint8_t>(i * 7 + 3);
        message.write(&byte, 1);
    }
    // Writing leaves the position at the end, so without this rewind the first read would find
    // nothing.
    message.set_position(0, false);
    return message;
}

// Reads a record from the pattern, writes it into a fresh message of the same byte
// order and expects the same bytes; every shorter prefix must fail.
template <typename RECORD> void check_round_trip(int32_t size)
{
    // A failed ASSERT leaves only this helper, so the caller still goes on to its next record
    // type. The helper must return void for ASSERT to compile.
    for (int32_t swap = 0; swap <= 1; swap++)
    {
        MESSAGE source = make_pattern(size, swap);
        RECORD record;
        ASSERT_TRUE(record.get_from_data_device(&source)) << "swap " << swap;
        // The reader must consume exactly the stored size. A reader that stopped early would leave
        // the position short and misalign whatever record followed it.
        EXPECT_EQ(source.get_position(), size);
        MESSAGE written;
        written.set_swap(swap);
        ASSERT_TRUE(record.put_to_data_device(&written));
        EXPECT_EQ(bytes_of(written), bytes_of(source)) << "swap " << swap;

        // A second trip through a record changes nothing either.
        written.set_position(0, false);
        RECORD again;
        ASSERT_TRUE(again.get_from_data_device(&written));
        MESSAGE rewritten;
        rewritten.set_swap(swap);
        ASSERT_TRUE(again.put_to_data_device(&rewritten));
        EXPECT_EQ(bytes_of(rewritten), bytes_of(source));

        // Runs from an empty message up to size - 1 bytes, so a cut falls at every field boundary
        // and inside every wider field. The reader has to return false and the message has to
        // remember the failure.
        for (int32_t cut = 0; cut < size; cut++)
        {
            MESSAGE truncated;
            truncated.set_swap(swap);
            truncated.write(source.get_data(), cut);
            truncated.set_position(0, false);
            RECORD scratch;
            EXPECT_FALSE(scratch.get_from_data_device(&truncated)) << "cut at " << cut;
            EXPECT_TRUE(truncated.has_failed()) << "cut at " << cut;
        }
    }
}

// Each number is the record's stored size in bytes, not its sizeof. Adding, removing or widening a
// stored field means changing the number here too.
TEST(StatisticsRecords, EveryRecordRoundTripsByteExactInBothOrders)
{
    check_round_trip<BASIC_BATTING_STATS>(57);
    check_round_trip<BASIC_PITCHING_STATS>(78);
    check_round_trip<BASIC_FIELDING_STATS>(42);
    check_round_trip<BATTING_STATS>(188);
    check_round_trip<PITCHING_STATS>(380);
    check_round_trip<FIELDING_STATS>(102);
    check_round_trip<SHORT_BATTING_STATS>(26);
    check_round_trip<INDIVIDUAL_BATTING_STATS>(7);
}

// The field layouts themselves: a value written through the record lands where the
// file format puts it, in the device's byte order.
TEST(StatisticsRecords, FieldsLandAtTheirStoredOffsets)
{
    // One field to probe: where it starts, how many bytes it takes, and its value as an unsigned
    // bit pattern. The write functions capture nothing, which lets them convert to plain function
    // pointers.
    struct CASE
    {
        const char* name;
        int32_t offset;
        int32_t width;
        uint64_t value;
        std::vector<uint8_t> (*write)(int32_t swap);
    };
    const CASE cases[] = {
        {"batting year", 0, 2, 2011,
         [](int32_t swap) {
             BASIC_BATTING_STATS b;
             b.year = 2011;
             MESSAGE m;
             m.set_swap(swap);
             b.put_to_data_device(&m);
             return bytes_of(m);
         }},
        {"batting g after pitches_seen", 27, 2, 0x0102,
         [](int32_t swap) {
             BASIC_BATTING_STATS b;
             b.g = 0x0102;
             MESSAGE m;
             m.set_swap(swap);
             b.put_to_data_device(&m);
             return bytes_of(m);
         }},
        {"batting hr byte", 33, 1, 40,
         [](int32_t swap) {
             BASIC_BATTING_STATS b;
             b.hr = 40;
             MESSAGE m;
             m.set_swap(swap);
             b.put_to_data_device(&m);
             return bytes_of(m);
         }},
        {"pitching ipf after pi", 42, 1, 2,
         [](int32_t swap) {
             BASIC_PITCHING_STATS p;
             p.ipf = 2;
             MESSAGE m;
             m.set_swap(swap);
             p.put_to_data_device(&m);
             return bytes_of(m);
         }},
        {"fielding position second", 2, 2, 6,
         [](int32_t swap) {
             BASIC_FIELDING_STATS f;
             f.position = 6;
             MESSAGE m;
             m.set_swap(swap);
             f.put_to_data_device(&m);
             return bytes_of(m);
         }},
        {"fielding er last", 40, 2, 0x0304,
         [](int32_t swap) {
             BASIC_FIELDING_STATS f;
             f.er = 0x0304;
             MESSAGE m;
             m.set_swap(swap);
             f.put_to_data_device(&m);
             return bytes_of(m);
         }},
        {"pitching total ip first count", 16, 4, 0x01020304,
         [](int32_t swap) {
             PITCHING_STATS p;
             p.ip = 0x01020304;
             MESSAGE m;
             m.set_swap(swap);
             p.put_to_data_device(&m);
             return bytes_of(m);
         }},
        {"pitching total kbb before ws", 16 + 41 * 4 + 18 * 8, 8, 0x3FF0000000000000ull,
         [](int32_t swap) {
             PITCHING_STATS p;
             // The expected value is the IEEE 754 bit pattern of 1.0, since the comparison works
             // on raw bytes. The offset works out to 16 + 164 + 144 = 324.
             p.kbb = 1.0;
             MESSAGE m;
             m.set_swap(swap);
             p.put_to_data_device(&m);
             return bytes_of(m);
         }},
        {"fielding total er last count", 14 + 13 * 4, 4, 77,
         [](int32_t swap) {
             FIELDING_STATS f;
             f.er = 77;
             MESSAGE m;
             m.set_swap(swap);
             f.put_to_data_device(&m);
             return bytes_of(m);
         }},
    };
    for (const CASE& c : cases)
        for (int32_t swap = 0; swap <= 1; swap++)
        {
            std::vector<uint8_t> bytes = c.write(swap);
            // Checks the entire record, not just the field. Bytes outside it must be zero, which
            // also requires a freshly constructed record to write zeros for everything left unset.
            for (size_t i = 0; i < bytes.size(); i++)
            {
                int32_t at = static_cast<int32_t>(i) - c.offset;
                uint8_t expected = 0;
                if (at >= 0 && at < c.width)
                {
                    // With swap set, the most significant byte comes first. The year 2011 is
                    // 0x07DB: unswapped, byte 0 has shift 0 and gives DB; swapped, byte 0 has
                    // shift 1 and gives 07.
                    int32_t shift = swap ? (c.width - 1 - at) : at;
                    expected = static_cast<uint8_t>(c.value >> (8 * shift));
                }
                EXPECT_EQ(bytes[i], expected) << c.name << " swap " << swap << " byte " << i;
            }
        }
}

// Leaves pa unset so that the readers must rebuild it from its parts: 4 ab + 1 bb + 1 sf = 6.
TEST(StatisticsRecords, ReadersRepairMissingPlateAppearancesAndExtraBaseHits)
{
    BASIC_BATTING_STATS line;
    line.ab = 4;
    line.bb = 1;
    line.sf = 1;
    BATTING_STATS total;
    total.ab = 4;
    total.bb = 1;
    total.sf = 1;
    total.d = 2;
    total.t = 1;
    total.hr = 3;
    total.ebh = 99; // whatever is in memory is not stored

    for (int32_t ci = 0; ci <= 1; ci++)
    {
        line.ci = static_cast<uint8_t>(ci);
        total.ci = ci;
        MESSAGE a;
        MESSAGE b;
        ASSERT_TRUE(line.put_to_data_device(&a));
        ASSERT_TRUE(total.put_to_data_device(&b));
        a.set_position(0, false);
        b.set_position(0, false);
        BASIC_BATTING_STATS line_back;
        BATTING_STATS total_back;
        ASSERT_TRUE(line_back.get_from_data_device(&a));
        ASSERT_TRUE(total_back.get_from_data_device(&b));
        // Catcher's interference counts in the basic line's repair only.
        EXPECT_EQ(line_back.pa, 6 + ci);
        EXPECT_EQ(total_back.pa, 6);
        // Rebuilt on reading as 2 d + 1 t + 3 hr = 6, replacing the 99 held in memory before the
        // write. By contrast, tb and s are expected to stay zero although extra-base hits are
        // present.
        EXPECT_EQ(total_back.ebh, 6);
        EXPECT_EQ(total_back.tb, 0);
        EXPECT_EQ(total_back.s, 0);
    }
}

TEST(StatisticsRecords, StreakAndEventKeepTheirDates)
{
    PLAYER_STREAK streak;
    streak.league_id = 0x01020304;
    streak.kind = STREAK_SAVES;
    streak.length = 17;
    streak.ended = 1;
    // Arguments go day, month, year, as the getters below confirm. Day and month differ in every
    // date, so exchanging them would show.
    streak.start_date.set_date(3, 5, 2011);
    streak.end_date.set_date(9, 7, 2011);
    PLAYER_EVENT event;
    event.date.set_date(1, 8, 2012);
    // A negative value checks that the sign survives storage in both byte orders.
    event.value = -12;
    event.kind = 4;

    for (int32_t swap = 0; swap <= 1; swap++)
    {
        MESSAGE m;
        m.set_swap(swap);
        ASSERT_TRUE(streak.put_to_data_device(&m));
        // The streak takes 21 bytes and the event the next 10, giving 31. Both share one message,
        // so they must be read back in the order they were written.
        EXPECT_EQ(m.get_size(), 21);
        ASSERT_TRUE(event.put_to_data_device(&m));
        EXPECT_EQ(m.get_size(), 31);
        m.set_position(0, false);
        PLAYER_STREAK streak_back;
        PLAYER_EVENT event_back;
        ASSERT_TRUE(streak_back.get_from_data_device(&m));
        ASSERT_TRUE(event_back.get_from_data_device(&m));
        EXPECT_EQ(streak_back.league_id, 0x01020304);
        EXPECT_EQ(streak_back.kind, STREAK_SAVES);
        EXPECT_EQ(streak_back.length, 17);
        EXPECT_EQ(streak_back.ended, 1);
        EXPECT_EQ(streak_back.start_date.get_day(), 3);
        EXPECT_EQ(streak_back.end_date.get_month(), 7);
        EXPECT_EQ(event_back.date.get_year(), 2012);
        EXPECT_EQ(event_back.value, -12);
        EXPECT_EQ(event_back.kind, 4);

        // A record cut short fails.
        MESSAGE cut;
        cut.set_swap(swap);
        // Twenty bytes is one short of a full streak, so only the end of the record is missing.
        cut.write(m.get_data(), 20);
        cut.set_position(0, false);
        PLAYER_STREAK scratch;
        EXPECT_FALSE(scratch.get_from_data_device(&cut));
        EXPECT_TRUE(cut.has_failed());
    }
    EXPECT_STREQ(PLAYER_STREAK::get_kind_title(STREAK_HITTING), "Hitting Streak");
    EXPECT_STREQ(PLAYER_STREAK::get_kind_title(STREAK_UNDEFEATED), "Undefeated Streak");
    EXPECT_STREQ(PLAYER_STREAK::get_kind_title(8), "");
}

// Starts each count just below its ceiling, so that a plain narrow addition would wrap: 250 + 10 =
// 260 would become 4 in eight bits, and 32765 + 5 = 32770 would turn negative in sixteen.
TEST(StatisticsRecords, NarrowSeasonCountsStopAtTheirLimit)
{
    BASIC_PITCHING_STATS season;
    season.g = 250;
    season.ipf = 1;
    BASIC_PITCHING_STATS game;
    game.g = 10;
    game.ipf = 2;
    game.k = 5;
    season.k = 32765;
    season.add(&game);
    EXPECT_EQ(season.g, 255);    // not 4
    EXPECT_EQ(season.k, 32767);  // not negative
    // Here ipf counts thirds of an inning: 1 + 2 makes three, which carries into one whole ip and
    // leaves ipf at zero.
    EXPECT_EQ(season.ip, 1);
    EXPECT_EQ(season.ipf, 0);

    BASIC_BATTING_STATS line;
    line.hr = 254;
    BASIC_BATTING_STATS homer;
    homer.hr = 1;
    // The first add reaches 255 exactly and the second must leave it there. Chaining works because
    // add returns a pointer to a record.
    line.add(&homer)->add(&homer);
    EXPECT_EQ(line.hr, 255);
}
} // namespace statistics_records_test
