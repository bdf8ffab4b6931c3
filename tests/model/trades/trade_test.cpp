/*
 * Checks a trade's stored record, the rules that govern a trade in the open game, and the way
 * trades.dat is saved and loaded. The record tests write a trade to a memory buffer and read it
 * back. The rule tests put a small database behind the global db and run tables of cases against
 * it. The storage tests save a whole game, reopen it and compare bytes. All three parts lean on
 * put_to_data_device: stored_bytes turns a trade into its record, so one comparison covers every
 * stored field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/byte_buffer_device.h"

namespace trade_test
{
using kwel_test::BYTE_BUFFER_DEVICE;

// Every field different and non-zero, so a field written to the wrong place shows.
TRADE make_full_trade()
{
    // The flags get 1 to 4 instead of plain true, so two flags stored in each other's place would
    // differ. The sides are kept apart in the same way: cash is 100001 and 200001, pick rounds
    // start at 40 and 50, player ids at 1000 and 1100.
    TRADE trade(11, 22);
    trade.id = 7;
    trade.deleted = 1;
    trade.submitted = 2;
    trade.answered = 3;
    trade.accepted = 4;
    trade.date.set_date_and_time(14, 5, 2011, 13, 45, 59);
    trade.days_pending = 6;
    for (int32_t side = 0; side < 2; ++side)
    {
        trade.cash[side] = 100000 * (side + 1) + 1;
        for (int32_t k = 0; k < TRADE_PICKS_PER_SIDE; ++k)
            trade.draft_pick_rounds[side][k] = 40 + side * 10 + k;
        for (int32_t k = 0; k < TRADE_PLAYERS_PER_SIDE; ++k)
            trade.player_ids[side][k] = 1000 + side * 100 + k;
    }
    trade.waiting_for_waivers = 8;
    trade.computer_proposal = 9;
    return trade;
}

// Builds the value one byte at a time, most significant first, so the result does not depend on
// the machine running the test. With swapped set the bytes are taken in file order (big-endian),
// otherwise from offset + 3 down to offset: 07 00 00 00 reads as 7 when not swapped.
int32_t long_at(const std::vector<uint8_t>& bytes, size_t offset, bool swapped)
{
    uint32_t value = 0;
    for (int32_t i = 0; i < 4; ++i)
    {
        const uint32_t byte = bytes[offset + static_cast<size_t>(swapped ? i : 3 - i)];
        value = (value << 8) | byte;
    }
    return static_cast<int32_t>(value);
}

// Uses EXPECT throughout, so one run reports every field that differs. The date is sampled by its
// year and second; the round-trip test compares the rewritten bytes as well, which covers the rest
// of it.
void expect_same_trade(const TRADE& a, const TRADE& b)
{
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.deleted, b.deleted);
    EXPECT_EQ(a.submitted, b.submitted);
    EXPECT_EQ(a.answered, b.answered);
    EXPECT_EQ(a.accepted, b.accepted);
    EXPECT_EQ(a.date.get_year(), b.date.get_year());
    EXPECT_EQ(a.date.get_second(), b.date.get_second());
    EXPECT_EQ(a.days_pending, b.days_pending);
    EXPECT_EQ(a.waiting_for_waivers, b.waiting_for_waivers);
    EXPECT_EQ(a.computer_proposal, b.computer_proposal);
    for (int32_t side = 0; side < 2; ++side)
    {
        EXPECT_EQ(a.team_ids[side], b.team_ids[side]);
        EXPECT_EQ(a.cash[side], b.cash[side]);
        for (int32_t k = 0; k < TRADE_PICKS_PER_SIDE; ++k)
            EXPECT_EQ(a.draft_pick_rounds[side][k], b.draft_pick_rounds[side][k]);
        for (int32_t k = 0; k < TRADE_PLAYERS_PER_SIDE; ++k)
            EXPECT_EQ(a.player_ids[side][k], b.player_ids[side][k]);
    }
}

// Vector equality compares lengths too, so this also pins the record size of an empty trade.
TEST(TradeTest, NewTradeIsAllZero)
{
    TRADE trade;
    BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(trade.put_to_data_device(&device));
    EXPECT_EQ(device.bytes, std::vector<uint8_t>(TRADE_STORED_SIZE, 0));
}

TEST(TradeTest, RecordRoundTripsInBothByteOrders)
{
    for (int32_t swap : {0, 1})
    {
        SCOPED_TRACE(swap);
        TRADE trade = make_full_trade();
        BYTE_BUFFER_DEVICE device;
        device.set_swap(swap);
        ASSERT_TRUE(trade.put_to_data_device(&device));
        const std::vector<uint8_t> bytes = device.bytes;
        ASSERT_EQ(bytes.size(), static_cast<size_t>(TRADE_STORED_SIZE));
        // The layout other programs read: a few fields at their offsets.
        const bool big_endian = swap != 0;
        // The offsets follow from the field sizes: id at 0, four flag bytes from 4, a seven-byte
        // date from 8, days_pending at 15. A side takes 4 bytes of team id, 4 of cash, 5 x 4 of
        // picks and 10 x 4 of players, 68 in all, so side 0 starts at 19 and side 1 at 19 + 68 =
        // 87. The two last flags follow at 155 and 156.
        EXPECT_EQ(long_at(bytes, 0, big_endian), 7);
        EXPECT_EQ(bytes[4], 1);
        EXPECT_EQ(bytes[7], 4);
        EXPECT_EQ(bytes[8], 14); // date: day first
        EXPECT_EQ(long_at(bytes, 15, big_endian), 6);
        EXPECT_EQ(long_at(bytes, 19, big_endian), 11);
        EXPECT_EQ(long_at(bytes, 23, big_endian), 100001);
        EXPECT_EQ(long_at(bytes, 27, big_endian), 40);
        EXPECT_EQ(long_at(bytes, 47, big_endian), 1000);
        EXPECT_EQ(long_at(bytes, 83, big_endian), 1009);
        EXPECT_EQ(long_at(bytes, 87, big_endian), 22);
        EXPECT_EQ(long_at(bytes, 91, big_endian), 200001);
        EXPECT_EQ(long_at(bytes, 95, big_endian), 50);
        EXPECT_EQ(long_at(bytes, 115, big_endian), 1100);
        EXPECT_EQ(bytes[155], 8);
        EXPECT_EQ(bytes[156], 9);
        for (size_t i = 157; i < bytes.size(); ++i)
            EXPECT_EQ(bytes[i], 0) << i;

        // The reader must be given the same swap setting as the writer, because the record itself
        // carries no mark of its byte order.
        BYTE_BUFFER_DEVICE in(bytes, swap);
        TRADE read;
        ASSERT_TRUE(read.get_from_data_device(&in));
        EXPECT_FALSE(in.has_failed());
        EXPECT_EQ(in.get_position(), TRADE_STORED_SIZE);
        expect_same_trade(read, trade);
        // Writing the trade that was read catches a field that is lost on reading but not compared
        // by expect_same_trade.
        BYTE_BUFFER_DEVICE again;
        again.set_swap(swap);
        ASSERT_TRUE(read.put_to_data_device(&again));
        EXPECT_EQ(again.bytes, bytes);
    }
}

// A reader that stopped after the last field at byte 156 would leave the next record misaligned,
// so the reserved bytes must be consumed even though their content is dropped. The 0xAB filling
// must not come back: the rewritten record has to equal the first one, whose tail is zero.
TEST(TradeTest, ReservedBytesAreReadPastAndWrittenAsZero)
{
    TRADE trade = make_full_trade();
    BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(trade.put_to_data_device(&device));
    std::vector<uint8_t> bytes = device.bytes;
    for (size_t i = 157; i < bytes.size(); ++i)
        bytes[i] = 0xAB;
    // With this extra byte a read that runs too far shows up as a wrong position instead of an
    // end-of-data failure.
    bytes.push_back(0x5A); // the next record begins here
    BYTE_BUFFER_DEVICE in(bytes);
    TRADE read;
    ASSERT_TRUE(read.get_from_data_device(&in));
    EXPECT_EQ(in.get_position(), TRADE_STORED_SIZE);
    BYTE_BUFFER_DEVICE out;
    ASSERT_TRUE(read.put_to_data_device(&out));
    EXPECT_EQ(out.bytes, device.bytes);
}

TEST(TradeTest, TruncatedRecordFailsAndMarksTheDevice)
{
    BYTE_BUFFER_DEVICE device;
    TRADE trade = make_full_trade();
    ASSERT_TRUE(trade.put_to_data_device(&device));
    // Cut inside the id, the flags, the date, each side and the reserved tail.
    for (size_t keep : {0u, 3u, 6u, 12u, 18u, 60u, 100u, 154u, 156u, 165u})
    {
        SCOPED_TRACE(keep);
        // Some cuts lose very little: 18 bytes drop only the last byte of days_pending (15 to 18),
        // 154 the last byte of side 1's tenth player (151 to 154), and 156 leave every field but
        // computer_proposal. With 165 all fields are present and only the reserved tail is short,
        // which must still count as a failure.
        BYTE_BUFFER_DEVICE in(std::vector<uint8_t>(device.bytes.begin(), device.bytes.begin() + keep));
        TRADE read;
        EXPECT_FALSE(read.get_from_data_device(&in));
        EXPECT_TRUE(in.has_failed());
    }
}

TEST(TradeTest, FullDeviceFailsTheWrite)
{
    // The limits 160 and 165 lie beyond the last field at byte 156, so a failure while writing the
    // reserved tail has to be reported too.
    for (int32_t limit : {0, 10, 100, 160, 165})
    {
        SCOPED_TRACE(limit);
        BYTE_BUFFER_DEVICE device;
        device.limit = limit;
        TRADE trade = make_full_trade();
        EXPECT_FALSE(trade.put_to_data_device(&device));
        EXPECT_TRUE(device.has_failed());
    }
}

// The trade's stored bytes: the whole record, so "nothing changed" covers every field.
std::vector<uint8_t> stored_bytes(TRADE& trade)
{
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    BYTE_BUFFER_DEVICE device;
    EXPECT_TRUE(trade.put_to_data_device(&device));
    return device.bytes;
}

// --- the rules of a trade in the open game ---

// Three teams: 1 and 2 in league 100 (major, financials), 3 in league 200; a minor
// league 101 under league 100. The open game is this database.
class TradeRulesTest : public ::testing::Test
{
  protected:
    // Members are initialised in the order they are declared, so the test paths are registered
    // before the database is constructed. Keep this one first.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"trades.lg"};
    DATABASE* previous_db = nullptr;

    void SetUp() override
    {
        // Many cases call the rules on a TRADE built on the stack, which is handed no database.
        // Setting the global db is what makes this database the open game for them.
        previous_db = db;
        db = &database;
        database.world = new WORLD();
        // A trade made by get_or_create_trade must carry this date and time, and the parts all
        // differ so that a mixed-up one shows.
        database.world->date.set_date_and_time(15, 6, 2010, 12, 30, 45);
        for (int32_t id : {100, 101, 200})
        {
            LEAGUE* league = new LEAGUE();
            league->league_id = id;
            league->league_level = id == 101 ? 2 : 1;
            league->parent_league_id = id == 101 ? 100 : 0;
            database.world->leagues.add(league);
        }
        // The tests refer to the teams as 1, 2 and 3, which are the ids they get from being added
        // in this order. Inserting a team before the others would shift the ids in every case
        // table.
        for (int32_t league_id : {100, 100, 200})
        {
            TEAM* team = new TEAM();
            team->league_id = league_id;
            database.add_team(team, false);
        }
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so db is put back while the
        // database still exists and is not left pointing at a dead object.
        db = previous_db;
        database_test_paths::remove_database_test_paths();
    }

    LEAGUE* league(int32_t id) { return database.get_league(id); }

    // A player of the organisation (0: none), playing in its league.
    int32_t add_player(int32_t organization_id, int32_t league_id = 100)
    {
        // The id is known only once the database has taken the player, so it is read back after
        // add_player. The same number serves as organisation and team: he plays for the
        // organisation's own team.
        PLAYER* player = new PLAYER();
        player->organization_id = organization_id;
        player->team_id = organization_id;
        player->league_id = league_id;
        database.add_player(player);
        return player->id;
    }

    // A submitted trade between teams 1 and 2 that lists the player on side 0.
    TRADE* submitted_trade_with(int32_t player_id)
    {
        // The slot is written directly, so the player goes on side 0 whatever his organisation;
        // the locked case uses this for a player of team 2. The trade has to be in the database,
        // since that is where a lock is looked for, and answered stays 0 so that the lock holds.
        TRADE* trade = new TRADE(1, 2);
        trade->player_ids[0][0] = player_id;
        trade->submitted = 1;
        database.add_trade(trade);
        return trade;
    }
};

TEST_F(TradeRulesTest, AddPlayerPutsHimOnHisOrganisationsSideInTheFirstEmptySlot)
{
    TRADE* trade = database.get_or_create_trade(1, 2);
    ASSERT_NE(trade, nullptr);
    // Five players in a row must fill slots 0 to 4 in the order they were added, while the one
    // from team 2 starts at slot 0 of the other side.
    int32_t own[5];
    for (int32_t& id : own)
    {
        id = add_player(1);
        ASSERT_TRUE(trade->add_player(id));
    }
    const int32_t theirs = add_player(2);
    ASSERT_TRUE(trade->add_player(theirs));
    EXPECT_EQ(trade->player_ids[1][0], theirs);
    for (int32_t k = 0; k < 5; ++k)
        EXPECT_EQ(trade->player_ids[0][k], own[k]) << k;

    // A player taken out of slot 3 leaves a hole the next one fills.
    trade->player_ids[0][3] = 0;
    const int32_t next = add_player(1);
    ASSERT_TRUE(trade->add_player(next));
    EXPECT_EQ(trade->player_ids[0][3], next);
    // Slot 5 staying empty shows that the player went into the hole and was not also appended
    // after the last one.
    EXPECT_EQ(trade->player_ids[0][5], 0);
}

TEST_F(TradeRulesTest, AddPlayerRefusalsChangeNothing)
{
    const struct
    {
        const char* name;
        int32_t side0_team; // trade between this team and team 2
        int32_t organization; // the player's organisation (-1: no such player)
        int32_t already_on_side; // -1 none; else he already stands on that side
        bool locked;         // he stands in a submitted, unanswered trade
        bool side_full;      // his side's ten slots are taken
    } cases[] = {
        {"no such player", 1, -1, -1, false, false},
        {"player of a third team", 1, 3, -1, false, false},
        {"free agent, side without a team", 0, 0, -1, false, false},
        {"already on his own side", 1, 1, 0, false, false},
        {"already on the other side", 1, 1, 1, false, false},
        {"locked by a submitted trade", 1, 2, -1, true, false},
        {"eleventh player of a side", 1, 1, -1, false, true},
    };
    // In the free-agent case his organisation and the side's team are both 0; the equal numbers
    // must not be taken as a match. The full-side case uses ten real players of team 1, so nothing
    // but the missing slot stands in the way of the eleventh.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TRADE trade(c.side0_team, 2);
        trade.id = 50;
        const int32_t player_id = c.organization < 0 ? 9999 : add_player(c.organization);
        // Slot 7 comes after empty slots, so a search for duplicates that stopped at the first
        // empty slot would miss him.
        if (c.already_on_side >= 0)
            trade.player_ids[c.already_on_side][7] = player_id;
        TRADE* lock = c.locked ? submitted_trade_with(player_id) : nullptr;
        if (c.side_full)
            for (int32_t& slot : trade.player_ids[0])
                slot = add_player(1);
        // A value unrelated to the players, so a refusal that cleared or rebuilt the record would
        // change the stored bytes.
        trade.cash[1] = 25;
        const std::vector<uint8_t> before = stored_bytes(trade);
        EXPECT_FALSE(trade.add_player(player_id));
        EXPECT_EQ(stored_bytes(trade), before);
        if (lock != nullptr)
            lock->deleted = 1; // the next case starts unlocked
    }
}

// A side counts only if it has a team and gives at least one player. If that team's league is past
// its deadline, a waiver period of 0 makes the trade stale and a longer one makes it need waivers.
// A trade already waiting for waivers is no longer stale, but needs_waivers still answers true
// while the league has a waiver period.
TEST_F(TradeRulesTest, StaleAndWaiverTestsLookOnlyAtSidesGivingPlayers)
{
    // Team 1 plays in league 100, team 2 in league 100 as well, team 3 in league 200.
    const struct
    {
        const char* name;
        int32_t side1_team;
        bool deadline_100, deadline_200;
        uint16_t waivers_100, waivers_200;
        bool side0_gives, side1_gives; // players; the other side gives cash and a pick
        bool waiting;
        bool stale, needs_waivers;
    } cases[] = {
        {"before every deadline", 3, false, false, 0, 0, true, true, false, false, false},
        {"past deadline, no waivers", 3, true, false, 0, 3, true, false, false, true, false},
        {"past deadline, waiver period", 3, true, false, 3, 3, true, false, false, false, true},
        {"deadline side gives no players", 3, true, false, 0, 0, false, true, false, false, false},
        {"other league past deadline", 3, false, true, 0, 0, false, true, false, true, false},
        {"other league, waiver period", 3, false, true, 0, 4, false, true, false, false, true},
        {"nobody gives players", 3, true, true, 0, 3, false, false, false, false, false},
        {"waiting for waivers, both past", 3, true, true, 0, 0, true, true, true, false, false},
        {"waiting, waiver period", 3, true, true, 3, 3, true, true, true, false, true},
        {"side without a team", 0, false, true, 0, 0, true, true, false, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        league(100)->trading_deadline = c.deadline_100;
        league(100)->rules_waiver_period_length = c.waivers_100;
        league(200)->trading_deadline = c.deadline_200;
        league(200)->rules_waiver_period_length = c.waivers_200;
        TRADE trade(1, c.side1_team);
        // The players stand in slots 4 and 9 with empty slots before them, so the whole side has
        // to be searched, up to its last slot.
        trade.player_ids[0][4] = c.side0_gives ? 11 : 0;
        trade.player_ids[1][9] = c.side1_gives ? 12 : 0;
        // Both sides always give cash and a pick, which shows that these alone never bring the
        // deadline into play.
        trade.cash[0] = trade.cash[1] = 1000;
        trade.draft_pick_rounds[0][0] = trade.draft_pick_rounds[1][2] = 1;
        trade.waiting_for_waivers = c.waiting ? 1 : 0;
        EXPECT_EQ(trade.is_stale(), c.stale);
        EXPECT_EQ(trade.needs_waivers(), c.needs_waivers);
    }
}

TEST_F(TradeRulesTest, GetOrCreateTradeMakesADatedTradeInTheFirstFreeSlot)
{
    // Without a second team there is no trade to make: the result is null and no slot is used up.
    EXPECT_EQ(database.get_or_create_trade(1, 0), nullptr);
    EXPECT_EQ(database.trades.count, 0);

    TRADE* trade = database.get_or_create_trade(1, 2);
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->id, 1);
    EXPECT_EQ(trade->team_ids[0], 1);
    EXPECT_EQ(trade->team_ids[1], 2);
    EXPECT_EQ(trade->date.get_day(), 15);
    EXPECT_EQ(trade->date.get_month(), 6);
    EXPECT_EQ(trade->date.get_year(), 2010);
    EXPECT_EQ(trade->date.get_hour(), 12);
    EXPECT_EQ(trade->date.get_minute(), 30);
    EXPECT_EQ(trade->date.get_second(), 45);
    // Apart from the teams, the date and the id the new record is empty.
    TRADE expected(1, 2);
    expected.id = 1;
    expected.date = trade->date;
    EXPECT_EQ(stored_bytes(*trade), stored_bytes(expected));

    // The reversed pair is another trade.
    TRADE* reversed = database.get_or_create_trade(2, 1);
    ASSERT_NE(reversed, nullptr);
    EXPECT_NE(reversed, trade);
    EXPECT_EQ(reversed->id, 2);
    EXPECT_EQ(database.get_or_create_trade(1, 2), trade);
    EXPECT_EQ(database.get_or_create_trade(2, 1), reversed);
}

// A trade is still being built when it is not submitted, not a computer proposal and not closed;
// answered plays no part. A new trade takes the slot of a closed one unless that was a computer
// proposal, and otherwise goes at the end.
TEST_F(TradeRulesTest, GetOrCreateTradeReusesOnlyATradeStillBeingBuilt)
{
    const struct
    {
        const char* name;
        uint8_t submitted, answered, computer_proposal, deleted;
        bool reused;           // the same trade comes back
        int32_t new_id;        // otherwise the id of the new one
    } cases[] = {
        {"being built", 0, 0, 0, 0, true, 0},
        {"answered but never submitted", 0, 1, 0, 0, true, 0},
        {"submitted", 1, 0, 0, 0, false, 3},
        {"computer proposal", 0, 0, 1, 0, false, 3},
        {"closed: its slot is reused", 0, 0, 0, 1, false, 1},
        {"closed proposal keeps its slot", 0, 0, 1, 1, false, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one database and expect ids that count from 1, so every case has to
        // start with no trades.
        database.free_trades();
        TRADE* first = database.get_or_create_trade(1, 2);
        // This second trade takes slot 2. A new trade therefore gets id 3 when it is appended and
        // id 1 when it takes over the first slot, which tells the two apart.
        ASSERT_NE(database.get_or_create_trade(1, 3), nullptr);
        ASSERT_NE(first, nullptr);
        first->submitted = c.submitted;
        first->answered = c.answered;
        first->computer_proposal = c.computer_proposal;
        first->deleted = c.deleted;
        // Marks the first trade: 77 must still be there when the trade is reused and must be gone
        // from a new one, even one placed in the same slot.
        first->player_ids[0][0] = 77;
        TRADE* again = database.get_or_create_trade(1, 2);
        ASSERT_NE(again, nullptr);
        if (c.reused)
        {
            EXPECT_EQ(again, first);
            EXPECT_EQ(again->player_ids[0][0], 77);
            EXPECT_EQ(database.trades.count, 2);
            continue;
        }
        EXPECT_EQ(again->id, c.new_id);
        EXPECT_EQ(database.get_trade(c.new_id), again);
        EXPECT_EQ(again->player_ids[0][0], 0);
        EXPECT_FALSE(again->deleted);
        EXPECT_EQ(database.trades.count, c.new_id == 1 ? 2 : 3);
        // From now on the new one is the trade being built.
        EXPECT_EQ(database.get_or_create_trade(1, 2), again);
    }
}

TEST_F(TradeRulesTest, GetOrCreateTradeTakesTheFirstOfTwoOpenTrades)
{
    TRADE* a = new TRADE(1, 2);
    TRADE* b = new TRADE(1, 2);
    // The reversed pair stands first in the array and must be passed over, so a is not simply the
    // first entry.
    database.add_trade(new TRADE(2, 1));
    database.add_trade(a);
    database.add_trade(b);
    EXPECT_EQ(database.get_or_create_trade(1, 2), a);
    a->submitted = 1;
    // With a submitted, the search goes on to b instead of making a third trade.
    EXPECT_EQ(database.get_or_create_trade(1, 2), b);
}

TEST_F(TradeRulesTest, NoTradePastTheMostALoadAccepts)
{
    // Empty slots stand in for a full array of trades.
    database.trades.free_all();
    database.trades.initial_size = TRADE_MAX_COUNT;
    for (int32_t i = 0; i < TRADE_MAX_COUNT; ++i)
        database.trades.add(nullptr);
    // The search has to step over null entries, and a null entry does not count as a free slot:
    // the array is at its limit, so the call gives null and the count stays as it was.
    EXPECT_EQ(database.get_or_create_trade(1, 2), nullptr);
    EXPECT_EQ(database.trades.count, TRADE_MAX_COUNT);
    database.trades.free_all();
}

// A trade locks its players while it is submitted, not closed, and either unanswered or accepted.
// A no releases them, and accepted alone locks nobody if the trade was never submitted.
TEST_F(TradeRulesTest, ActiveTradesLockTheirPlayers)
{
    const struct
    {
        const char* name;
        uint8_t submitted, answered, accepted, deleted;
        bool tradable;
    } cases[] = {
        {"being built", 0, 0, 0, 0, true},
        {"submitted, waiting", 1, 0, 0, 0, false},
        {"answered yes", 1, 1, 1, 0, false},
        {"answered no", 1, 1, 0, 0, true},
        {"closed", 1, 0, 0, 1, true},
        {"computer proposal, accepted, not submitted", 0, 0, 1, 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int32_t given = add_player(1);
        const int32_t received = add_player(2);
        // He belongs to team 1 like the given player but is in no trade, so the lock must follow
        // the player and not his team.
        const int32_t bystander = add_player(1);
        TRADE* trade = database.get_or_create_trade(1, 2);
        // The players are added before the flags are set, because add_player refuses a player whom
        // a submitted trade locks.
        ASSERT_TRUE(trade->add_player(given));
        ASSERT_TRUE(trade->add_player(received));
        trade->submitted = c.submitted;
        trade->answered = c.answered;
        trade->accepted = c.accepted;
        trade->deleted = c.deleted;
        EXPECT_EQ(database.can_trade_player(given), c.tradable);
        EXPECT_EQ(database.can_trade_player(received), c.tradable);
        EXPECT_TRUE(database.can_trade_player(bystander));
        // Closing the trade keeps the next case from getting it back with its players still
        // listed, as would happen after the being-built case, since every case uses the same two
        // teams.
        trade->deleted = 1;
    }
}

TEST_F(TradeRulesTest, FreeAgentToBeWaitsForTheOffseasonContracts)
{
    // The base case: major league with financials in the off-season, a major contract in
    // its last year, six years of service. Not tradable until the contracts are processed.
    const struct
    {
        const char* name;
        // Lambdas that capture nothing convert to a plain function pointer. Each change breaks or
        // alters a condition of the base case, so the result shows that this condition matters.
        void (*change)(DATABASE&, PLAYER&);
        bool tradable;
    } cases[] = {
        {"free agent to be", [](DATABASE&, PLAYER&) {}, false},
        {"contracts processed", [](DATABASE& d, PLAYER&) { d.get_league(100)->contracts_processed = 1; }, true},
        {"online league", [](DATABASE& d, PLAYER&) { d.world->online_league_mode = 1; }, true},
        {"no financials", [](DATABASE& d, PLAYER&) { d.get_league(100)->rules_financials = false; }, true},
        {"minor-league contract", [](DATABASE&, PLAYER& p) { p.contract.is_major = 0; }, true},
        {"too little service", [](DATABASE&, PLAYER& p) { p.mlb_service_years = 5; }, true},
        {"not the last year", [](DATABASE&, PLAYER& p) { p.contract.current_year = 1; }, true},
        {"regular season", [](DATABASE& d, PLAYER&) { d.get_league(100)->league_state = 2; }, true},
        {"no league", [](DATABASE&, PLAYER& p) { p.league_id = -1; }, true},
        {"unknown league", [](DATABASE&, PLAYER& p) { p.league_id = 555; }, true},
        // A minor leaguer answers to the parent league's rules and state.
        {"minor league under the parent", [](DATABASE&, PLAYER& p) { p.league_id = 101; }, false},
        {"minor league, own financials only",
         [](DATABASE& d, PLAYER& p)
         {
             p.league_id = 101;
             // League 101 keeps its own financials on, so the player is tradable only if the
             // parent's setting is the one consulted.
             d.get_league(100)->rules_financials = false;
         },
         true},
        {"minor league, missing parent",
         [](DATABASE& d, PLAYER& p)
         {
             p.league_id = 101;
             // No league has the id 999. With no parent to supply the rules the restriction does
             // not apply, and the lookup must cope with finding nothing.
             d.get_league(101)->parent_league_id = 999;
         },
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The changes act on the shared database, so everything a case may alter is reset here. A
        // new row that changes another league or world field needs its reset added as well.
        database.world->online_league_mode = 0;
        for (int32_t id : {100, 101})
        {
            LEAGUE* each = league(id);
            each->rules_financials = true;
            each->league_state = 4;
            each->contracts_processed = 0;
            each->rules_fa_minimum_years = 6;
        }
        league(101)->parent_league_id = 100;
        PLAYER* player = database.get_player(add_player(1));
        player->contract.is_major = 1;
        player->contract.years = 3;
        // Contract years count from 0, so year 2 of a 3-year contract is the last one; the case
        // with year 1 still has a season to come.
        player->contract.current_year = 2;
        // Exactly the league minimum of 6, so reaching the minimum is enough; the case with 5
        // falls just below it.
        player->mlb_service_years = 6;
        c.change(database, *player);
        EXPECT_EQ(database.can_trade_player(player->id), c.tradable);
        // add_player follows the same rule.
        TRADE trade(1, 2);
        // This trade is never submitted or added to the database, so it cannot lock the player
        // itself.
        EXPECT_EQ(trade.add_player(player->id), c.tradable);
    }
}

// --- trades.dat ---

class TradeStorageTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    // One marker byte and a header of 172 bytes come before the records. The record count lies 114
    // bytes into the header, at offset 115 of the file.
    static constexpr size_t first_record = 173; // after the byte-order marker and the header
    static constexpr size_t count_offset = 1 + 114;

    // Four slots: a submitted trade with everything filled, a closed one, a computer
    // proposal waiting for waivers and a trade being built.
    void add_trades()
    {
        TRADE* full = new TRADE(1, 2);
        for (int32_t side = 0; side < 2; ++side)
        {
            // Gives -500 on side 0 and 1000 on side 1, so a negative amount has to survive
            // storage. The player loop leaves slot 4 empty on both sides, and that hole must come
            // back in the same place.
            full->cash[side] = -500 + side * 1500;
            for (int32_t k = 0; k < TRADE_PICKS_PER_SIDE; ++k)
                full->draft_pick_rounds[side][k] = k + 1;
            for (int32_t k = 0; k < TRADE_PLAYERS_PER_SIDE; ++k)
                full->player_ids[side][k] = k == 4 ? 0 : 100 * (side + 1) + k;
        }
        full->submitted = 1;
        full->days_pending = 4;
        full->date.set_date_and_time(1, 6, 2010, 23, 59, 58);
        TRADE* closed = new TRADE(2, 1);
        closed->answered = 1;
        TRADE* proposal = new TRADE(2, 1);
        proposal->computer_proposal = 1;
        proposal->accepted = 1;
        proposal->waiting_for_waivers = 1;
        for (TRADE* trade : {full, closed, proposal})
            ASSERT_NE(database->add_trade(trade), 0);
        // The submitted trade of the same two teams is not reused, so this makes a fourth slot.
        ASSERT_NE(database->get_or_create_trade(1, 2), nullptr);
        ASSERT_EQ(database->trades.count, 4);
        // Closed only now: had it been closed earlier, get_or_create_trade would have taken over
        // slot 2 and there would be three trades instead of four.
        closed->deleted = 1;
    }

    // The game's files apart from one (a grown file is not read whole).
    std::map<std::string, database_game_fixture::Bytes> read_game_files_except(const std::string& name) const
    {
        // A file that does not exist gets no entry, so comparing two of these maps also notices a
        // file that has appeared or vanished.
        std::map<std::string, database_game_fixture::Bytes> files;
        for (const std::string& each : database_game_fixture::game_file_names())
            if (each != name && database_game_fixture::file_exists(game_path(each)))
                files[each] = database_game_fixture::read_bytes(game_path(each));
        return files;
    }

    static database_game_fixture::Bytes read_prefix(const std::string& path, size_t size)
    {
        std::ifstream in(path, std::ios::binary);
        database_game_fixture::Bytes bytes(size);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
        // Cut to what was really read, so a file shorter than expected compares unequal and is not
        // padded out with zeros.
        bytes.resize(static_cast<size_t>(in.gcount()));
        return bytes;
    }

    static int32_t long_at(const database_game_fixture::Bytes& bytes, size_t offset)
    {
        // Reads in the machine's own byte order, unlike the namespace's long_at with its swapped
        // argument, which this one hides inside the class. The bytes are copied because an offset
        // such as 115 is not aligned for a 32-bit integer.
        int32_t value = 0;
        std::memcpy(&value, bytes.data() + offset, 4);
        return value;
    }
};

TEST_F(TradeStorageTest, SlotsAndIdsSurviveAndTheNextSaveIsByteIdentical)
{
    using namespace database_game_fixture;
    add_trades();
    std::vector<std::vector<uint8_t>> records;
    // The records are taken before saving, so both the file and the reloaded trades are checked
    // against the trades as they were in memory.
    for (int32_t id = 1; id <= 4; ++id)
        records.push_back(stored_bytes(*database->get_trade(id)));
    ASSERT_TRUE(database->save_database(false));
    const Bytes saved = read_bytes(game_path("trades.dat"));
    ASSERT_EQ(saved.size(), first_record + 4 * TRADE_STORED_SIZE);
    EXPECT_EQ(long_at(saved, count_offset), 4); // the closed slot counts
    for (size_t k = 0; k < 4; ++k)
    {
        const auto begin = saved.begin() + static_cast<std::ptrdiff_t>(first_record + k * TRADE_STORED_SIZE);
        EXPECT_TRUE(std::vector<uint8_t>(begin, begin + TRADE_STORED_SIZE) == records[k]) << k;
    }

    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_EQ(database->trades.count, 4);
    for (int32_t id = 1; id <= 4; ++id)
    {
        TRADE* trade = database->get_trade(id);
        ASSERT_NE(trade, nullptr);
        EXPECT_EQ(trade->id, id);
        EXPECT_TRUE(stored_bytes(*trade) == records[static_cast<size_t>(id - 1)]) << id;
    }
    ASSERT_TRUE(database->save_database(false));
    // The save time differs between two saves of the same game, so it is left out on both sides;
    // everything else must match.
    EXPECT_TRUE(without_save_time(read_bytes(game_path("trades.dat")), "trades.dat") ==
                without_save_time(saved, "trades.dat"));
    EXPECT_TRUE(hooks.errors.empty());

    // The open trade of 1 and 2 is found again, and the closed slot takes the next new one.
    EXPECT_EQ(database->get_or_create_trade(1, 2), database->get_trade(4));
    TRADE* next = database->get_or_create_trade(3, 1);
    ASSERT_NE(next, nullptr);
    // Trade 2 was closed and was not a computer proposal, so after loading its slot is still the
    // first free one.
    EXPECT_EQ(next->id, 2);
    EXPECT_EQ(database->get_trade(2), next);
}

TEST_F(TradeStorageTest, DamagedTradesFileFailsTheLoadAndLosesNothing)
{
    using namespace database_game_fixture;
    add_trades();
    ASSERT_TRUE(database->save_database(false));
    forget_checksums();
    const Bytes whole = read_bytes(game_path("trades.dat"));
    // One more than the limit. The file is grown to hold that many records, so a check of the
    // count against the file size passes and only the limit itself can refuse it.
    const int64_t most = static_cast<int64_t>(TRADE_MAX_COUNT) + 1;
    const struct
    {
        const char* name;
        int64_t size;  // bytes kept, or the size the file is grown to (sparse)
        int64_t count; // written over the header's record count when not -2
    } cases[] = {
        {"cut inside the header", 100, -2},
        {"cut inside a record", static_cast<int64_t>(first_record) + TRADE_STORED_SIZE + 50, -2},
        {"one record short", static_cast<int64_t>(whole.size()) - TRADE_STORED_SIZE, -2},
        {"one byte short", static_cast<int64_t>(whole.size()) - 1, -2},
        {"count past the records", static_cast<int64_t>(whole.size()), 5},
        {"huge count", static_cast<int64_t>(whole.size()), 0x7FFFFFFF},
        {"negative count", static_cast<int64_t>(whole.size()), -1},
        // A file big enough for the count, but more trades than any game holds.
        {"more trades than a game holds", static_cast<int64_t>(first_record) + most * TRADE_STORED_SIZE, most},
    };
    const std::string path = game_path("trades.dat");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bytes damaged = whole;
        // Never longer than the original, even for the grown case, so the bytes in memory stay few
        // and are the part compared afterwards.
        damaged.resize(std::min<size_t>(whole.size(), static_cast<size_t>(c.size)));
        // The marker is -2 because -1 is itself one of the counts being tried.
        if (c.count != -2)
        {
            const int32_t count = static_cast<int32_t>(c.count);
            // The case cut to 100 bytes ends before offset 115 but leaves the count alone, so this
            // copy stays inside the buffer. The huge count multiplied by the record size does not
            // fit in 32 bits, so a size check has to use wider arithmetic.
            std::memcpy(damaged.data() + count_offset, &count, 4);
        }
        write_bytes(path, damaged);
        // Changes nothing for the shortened files, which already have this size; the grown one is
        // extended with zero bytes.
        std::filesystem::resize_file(path, static_cast<uintmax_t>(c.size));
        // Taken after the damage and before reopening, so it shows whether the failed load or the
        // refused save touched any other file.
        std::map<std::string, Bytes> on_disk = read_game_files_except("trades.dat");
        hooks.errors.clear();
        EXPECT_FALSE(reopen());
        ASSERT_FALSE(hooks.errors.empty());
        EXPECT_EQ(hooks.errors.back(), "DATABASE::load_database - could not load trades file");
        // Nothing is saved over a game that did not load.
        EXPECT_FALSE(database->save_database(false));
        EXPECT_TRUE(read_game_files_except("trades.dat") == on_disk);
        // The damaged file must be left as it was too: its size is compared in full, its content
        // only over the part that was written here.
        EXPECT_EQ(std::filesystem::file_size(path), static_cast<uintmax_t>(c.size));
        EXPECT_TRUE(read_prefix(path, damaged.size()) == damaged);
    }
    // With the original bytes back, the same game loads again, which shows that the refusals came
    // from the damage and that the failed loads spoiled nothing else.
    write_bytes(path, whole);
    hooks.errors.clear();
    ASSERT_TRUE(reopen());
    EXPECT_EQ(database->trades.count, 4);
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace trade_test
