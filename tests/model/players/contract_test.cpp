/*
 * Checks how contracts and the offers built on them are stored, and the rules for their values and
 * states. The round trip tests write a sample to a message, read it back, compare the fields, then
 * write the copy again and compare the bytes, in both byte orders. The stored form tests pin
 * single byte offsets, compare a device that lends a window with a plain message, and feed in too
 * long and cut-off records. The last tests need no particular layout: they cover the total value,
 * clearing, and which offer state wins when several flags are set.
 */
#include "model/players/contract_offer.h"
#include "model/players/player_contract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/test_support.h"
#include "model/database/record_buffer_device.h"
#include "platform/data_file.h"

#include "platform/message.h"

namespace contract_test
{
// The sample gives most fields a value of their own, so that two fields swapped in the stored form
// show up in a comparison. The tests change single fields of it where they need an edge case.
PLAYER_CONTRACT make_contract()
{
    PLAYER_CONTRACT c;
    c.is_major = 0;
    c.no_trade = 1;
    c.last_year_team_option = 1;
    c.last_year_player_option = 0;
    // Four different bytes, so a wrong byte order cannot go unnoticed.
    c.contract_team_id = 0x01020304;
    c.player_id = 77;
    // Negative here and in minimum_ip, to show that the sign survives storing.
    c.contract_league_id = -3;
    c.season_year = 2027;
    // All ten slots are filled although the contract runs only 4 years, so the unused ones are
    // tested too. Slot 2 holds 300002 and slot 9 holds 1000009.
    for (int32_t i = 0; i < PLAYER_CONTRACT_MAX_YEARS; i++)
        c.set_salary(i, 100000 * (i + 1) + i);
    c.years = 4;
    c.current_year = 2;
    c.minimum_pa = 502;
    c.minimum_pa_bonus = 250000;
    c.minimum_ip = -7;
    c.minimum_ip_bonus = 125000;
    c.mvp_bonus = 1000000;
    c.cyyoung_bonus = 900000;
    return c;
}

// Uses EXPECT rather than ASSERT, so one run reports every field that differs. An offer can be
// passed as well, but then only its contract part is compared.
void expect_same_contract(const PLAYER_CONTRACT& a, const PLAYER_CONTRACT& b)
{
    EXPECT_EQ(a.is_major, b.is_major);
    EXPECT_EQ(a.no_trade, b.no_trade);
    EXPECT_EQ(a.last_year_team_option, b.last_year_team_option);
    EXPECT_EQ(a.last_year_player_option, b.last_year_player_option);
    EXPECT_EQ(a.contract_team_id, b.contract_team_id);
    EXPECT_EQ(a.player_id, b.player_id);
    EXPECT_EQ(a.contract_league_id, b.contract_league_id);
    EXPECT_EQ(a.season_year, b.season_year);
    for (int32_t i = 0; i < PLAYER_CONTRACT_MAX_YEARS; i++)
        EXPECT_EQ(a.get_salary(i), b.get_salary(i)) << "year " << i;
    EXPECT_EQ(a.years, b.years);
    EXPECT_EQ(a.current_year, b.current_year);
    EXPECT_EQ(a.minimum_pa, b.minimum_pa);
    EXPECT_EQ(a.minimum_pa_bonus, b.minimum_pa_bonus);
    EXPECT_EQ(a.minimum_ip, b.minimum_ip);
    EXPECT_EQ(a.minimum_ip_bonus, b.minimum_ip_bonus);
    EXPECT_EQ(a.mvp_bonus, b.mvp_bonus);
    EXPECT_EQ(a.cyyoung_bonus, b.cyyoung_bonus);
}

// The parameter goes to set_swap on every message, so writer and reader agree on the byte order.
class ContractByteOrder : public ::testing::TestWithParam<int32_t>
{
};

TEST_P(ContractByteOrder, ContractRoundTripIsByteExact)
{
    PLAYER_CONTRACT original = make_contract();
    MESSAGE out;
    out.set_swap(GetParam());
    ASSERT_TRUE(original.put_to_data_device(&out));
    ASSERT_EQ(out.get_size(), PLAYER_CONTRACT_STORED_SIZE);

    MESSAGE in;
    in.set_swap(GetParam());
    ASSERT_TRUE(in.write(out.get_data(), out.get_size()) == out.get_size());
    // Reading begins at the current position, so go back to the start of the bytes just written.
    in.set_position(0, false);
    PLAYER_CONTRACT copy;
    ASSERT_TRUE(copy.get_from_data_device(&in));
    // The read must use up exactly one record, or the next record in a file would start at the
    // wrong byte.
    EXPECT_EQ(in.get_position(), PLAYER_CONTRACT_STORED_SIZE);
    expect_same_contract(original, copy);

    // Writing the copy once more also catches a difference in stored bytes that the field
    // comparison does not list.
    MESSAGE again;
    again.set_swap(GetParam());
    ASSERT_TRUE(copy.put_to_data_device(&again));
    EXPECT_TRUE(again.equals(out));
}

TEST_P(ContractByteOrder, OfferRoundTripIsByteExact)
{
    CONTRACT_OFFER original;
    // Assigning through the base reference replaces the contract part only; the offer's own fields
    // are set one by one below.
    static_cast<PLAYER_CONTRACT&>(original) = make_contract();
    original.answered = 1;
    original.submitted = 1;
    original.times_offered = 3;
    original.reply_code = 8;
    original.reply_salary_verdict = -2;
    original.reply_length_wish = 5;
    original.offer_date.set_date_and_time(14, 11, 2026, 13, 45, 9);
    original.offer_kind = CONTRACT_OFFER_EXTENSION;
    original.offer_id = 4242;
    original.withdrawn = 0;

    MESSAGE out;
    out.set_swap(GetParam());
    ASSERT_TRUE(original.put_to_data_device(&out));
    ASSERT_EQ(out.get_size(), CONTRACT_OFFER_STORED_SIZE);

    // Here the written message itself is rewound and read, so it keeps its swap setting.
    out.set_position(0, false);
    CONTRACT_OFFER copy;
    ASSERT_TRUE(copy.get_from_data_device(&out));
    EXPECT_EQ(out.get_position(), CONTRACT_OFFER_STORED_SIZE);
    expect_same_contract(original, copy);
    EXPECT_EQ(copy.answered, 1);
    EXPECT_EQ(copy.submitted, 1);
    EXPECT_EQ(copy.times_offered, 3);
    EXPECT_EQ(copy.reply_code, 8);
    EXPECT_EQ(copy.reply_salary_verdict, -2);
    EXPECT_EQ(copy.reply_length_wish, 5);
    EXPECT_EQ(copy.offer_kind, CONTRACT_OFFER_EXTENSION);
    EXPECT_EQ(copy.offer_id, 4242);
    // Neither date being after the other means that they are equal.
    EXPECT_FALSE(copy.offer_date.is_after(original.offer_date));
    EXPECT_FALSE(original.offer_date.is_after(copy.offer_date));
    EXPECT_TRUE(copy.is_answered());

    MESSAGE again;
    again.set_swap(GetParam());
    ASSERT_TRUE(copy.put_to_data_device(&again));
    EXPECT_TRUE(again.equals(out));
}

// Runs each ContractByteOrder test twice, once without and once with swapping.
INSTANTIATE_TEST_SUITE_P(ContractOrders, ContractByteOrder, ::testing::Values(0, 1));

// The stored order differs from the declaration order in two places; check the bytes.
TEST(ContractStoredForm, PlayerOptionPrecedesTeamOptionAndYearFollowsLength)
{
    PLAYER_CONTRACT c;
    c.last_year_player_option = 1;
    c.last_year_team_option = 0;
    c.years = 3;
    c.current_year = 1;
    c.season_year = 0x0A0B0C0D;
    MESSAGE out;
    ASSERT_TRUE(c.put_to_data_device(&out));
    // The offsets follow from the sizes: 4 flag bytes, 3 ids of 4 bytes and 10 salaries of 4 bytes
    // make 4 + 12 + 40 = 56. The two single bytes for the years follow, then season_year in bytes
    // 58 to 61.
    const uint8_t* bytes = out.get_data();
    EXPECT_EQ(bytes[0], 1); // is_major of a fresh contract
    EXPECT_EQ(bytes[2], 1); // player option
    EXPECT_EQ(bytes[3], 0); // team option
    EXPECT_EQ(bytes[56], 3); // years, after four flags, three ids and ten salaries
    EXPECT_EQ(bytes[57], 1);
    EXPECT_EQ(bytes[58], 0x0D); // season_year, little-endian
    EXPECT_EQ(bytes[61], 0x0A);

    MESSAGE swapped;
    swapped.set_swap(1);
    ASSERT_TRUE(c.put_to_data_device(&swapped));
    // With swapping on, the high byte of season_year comes first.
    EXPECT_EQ(swapped.get_data()[58], 0x0A);
}

// A device that lends a window (a save's record buffer, a data file) moves the record
// in one piece: the same bytes and values as field by field, two records in a row.
TEST(ContractStoredForm, RecordMovesThroughADeviceWindowAsWithoutOne)
{
    const std::string path = kwel_test::make_temp_folder("contract_window") + "/contracts.dat";
    PLAYER_CONTRACT first = make_contract();
    PLAYER_CONTRACT second = make_contract();
    second.years = 200; // clamped on reading, whichever way it is read
    second.minimum_ip = 300;
    RECORD_BUFFER_DEVICE buffer;
    MESSAGE expected;
    // Each contract goes to both devices in the same order, so the two outputs can be compared as
    // a whole.
    for (PLAYER_CONTRACT* c : {&first, &second})
    {
        ASSERT_TRUE(c->put_to_data_device(&buffer));
        ASSERT_TRUE(c->put_to_data_device(&expected));
    }
    // Both sizes are asserted before the comparison, because std::equal takes its length from the
    // first range alone.
    ASSERT_EQ(buffer.get_size(), 2 * PLAYER_CONTRACT_STORED_SIZE);
    ASSERT_EQ(expected.get_size(), 2 * PLAYER_CONTRACT_STORED_SIZE);
    EXPECT_TRUE(std::equal(buffer.get_data(), buffer.get_data() + buffer.get_size(), expected.get_data()));

    DATA_FILE file;
    ASSERT_TRUE(kwel_test::open_bytes_for_reading(file, path, buffer.get_data(),
                                                 static_cast<size_t>(buffer.get_size())));
    PLAYER_CONTRACT read_first;
    PLAYER_CONTRACT read_second;
    ASSERT_TRUE(read_first.get_from_data_device(&file));
    // Starts where the first read ended, so a wrong step in the first would spoil this record too.
    ASSERT_TRUE(read_second.get_from_data_device(&file));
    EXPECT_EQ(file.get_position(), 2 * PLAYER_CONTRACT_STORED_SIZE);
    expect_same_contract(read_first, first);
    // The stored byte is still 200, since writing does not clamp; only the value expected after
    // reading becomes ten.
    second.years = PLAYER_CONTRACT_MAX_YEARS;
    expect_same_contract(read_second, second);
}

TEST(ContractStoredForm, LengthAboveTenIsClampedOnReading)
{
    PLAYER_CONTRACT c = make_contract();
    c.years = 200; // a hostile or corrupt file
    MESSAGE out;
    ASSERT_TRUE(c.put_to_data_device(&out));
    out.set_position(0, false);
    PLAYER_CONTRACT copy;
    ASSERT_TRUE(copy.get_from_data_device(&out));
    EXPECT_EQ(copy.years, PLAYER_CONTRACT_MAX_YEARS);
    // Adding up all ten slots gives 5500045, which the total must match once the length is clamped
    // to ten.
    int32_t sum = 0;
    for (int32_t i = 0; i < PLAYER_CONTRACT_MAX_YEARS; i++)
        sum += copy.get_salary(i);
    EXPECT_EQ(copy.get_total_value(), sum);
}

TEST(ContractStoredForm, TruncatedRecordFails)
{
    CONTRACT_OFFER offer;
    MESSAGE out;
    ASSERT_TRUE(offer.put_to_data_device(&out));
    MESSAGE shortened;
    // One byte short of a full offer, the smallest cut possible. The read must return false and
    // also leave the message marked as failed.
    ASSERT_EQ(shortened.write(out.get_data(), CONTRACT_OFFER_STORED_SIZE - 1), CONTRACT_OFFER_STORED_SIZE - 1);
    shortened.set_position(0, false);
    CONTRACT_OFFER copy;
    EXPECT_FALSE(copy.get_from_data_device(&shortened));
    EXPECT_TRUE(shortened.has_failed());

    MESSAGE contract_only;
    // Forty bytes end among the salaries, before the length byte at offset 56, so even a bare
    // contract cannot be read.
    ASSERT_EQ(contract_only.write(out.get_data(), 40), 40);
    contract_only.set_position(0, false);
    PLAYER_CONTRACT partial;
    EXPECT_FALSE(partial.get_from_data_device(&contract_only));
}

TEST(ContractValue, TotalCountsOnlyTheContractYears)
{
    PLAYER_CONTRACT c = make_contract();
    c.years = 0;
    EXPECT_EQ(c.get_total_value(), 0);
    c.years = 3;
    // Three years of the sample give 100000 + 200001 + 300002 = 600003.
    EXPECT_EQ(c.get_total_value(), c.salary0 + c.salary1 + c.salary2);
    // The fourth salary is not zero, which proves that the total above really left it out.
    EXPECT_NE(c.salary3, 0);
    c.years = 10;
    EXPECT_EQ(c.get_total_value(), c.salary0 + c.salary1 + c.salary2 + c.salary3 + c.salary4 + c.salary5 +
                                       c.salary6 + c.salary7 + c.salary8 + c.salary9);
}

TEST(ContractValue, ClearRestoresTheFreshState)
{
    PLAYER_CONTRACT c = make_contract();
    c.clear();
    MESSAGE cleared;
    // Comparing stored bytes with those of a new contract covers each stored field without naming
    // it.
    ASSERT_TRUE(c.put_to_data_device(&cleared));
    MESSAGE fresh;
    PLAYER_CONTRACT f;
    ASSERT_TRUE(f.put_to_data_device(&fresh));
    EXPECT_TRUE(cleared.equals(fresh));
    EXPECT_EQ(c.is_major, 1);
    EXPECT_EQ(c.get_total_value(), 0);
    // The valid years are 0 to 9; one step outside on either side reads as 0 instead of touching
    // other memory.
    EXPECT_EQ(c.get_salary(-1), 0);
    EXPECT_EQ(c.get_salary(10), 0);
}

// The flags are set one after another and never taken back, so each step shows which state
// outranks the earlier ones. At the end submitted, answered and withdrawn are all 1, and the offer
// counts as withdrawn and no longer as answered.
TEST(ContractOfferState, NewOfferIsOpenAndStatesFollowTheFlags)
{
    CONTRACT_OFFER offer;
    EXPECT_EQ(offer.is_major, 1);
    EXPECT_FALSE(offer.offer_date.is_set());
    EXPECT_TRUE(offer.is_open());
    offer.submitted = 1;
    EXPECT_TRUE(offer.is_pending());
    offer.answered = 1;
    EXPECT_TRUE(offer.is_answered());
    offer.withdrawn = 1;
    EXPECT_TRUE(offer.is_withdrawn());
    EXPECT_FALSE(offer.is_answered());
}
} // namespace contract_test
