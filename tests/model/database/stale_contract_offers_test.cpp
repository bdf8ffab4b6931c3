#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace
{
// A game in memory of one player on 1 September 2012, its offers made by the tests.
class StaleContractOffers : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        saved = db;
        db = new DATABASE("offers.lg");
        db->world = new WORLD();
        db->world->date.set_date(1, 9, 2012);
        player = new PLAYER();
        db->add_player(player);
    }
    void TearDown() override
    {
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    // An offer to the player, submitted the given number of days ago, in the game's list.
    CONTRACT_OFFER* add_offer(int32_t days_old, bool answered)
    {
        auto* offer = new CONTRACT_OFFER();
        offer->init(player->id, 1, CONTRACT_OFFER_NEW_CONTRACT, true);
        CALENDAR_DATE made = db->world->date;
        made.subtract_days(days_old);
        offer->stamp_date(made);
        offer->submitted = 1;
        offer->answered = answered ? 1 : 0;
        db->add_contract_offer(offer);
        return offer;
    }
    // The same, attached to the player as a made offer is.
    CONTRACT_OFFER* offer_of_age(int32_t days_old, bool answered)
    {
        CONTRACT_OFFER* offer = add_offer(days_old, answered);
        player->attach_contract_offer(offer);
        return offer;
    }

    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = nullptr;
    PLAYER* player = nullptr;
};
} // namespace

namespace
{
// The day's withdrawal of offers nobody answered holds the game in memory to what
// reading its save gives: an unanswered offer older than 60 days is withdrawn and
// leaves its player's list, an answered one or a younger one stays; any offer older
// than 30 days leaves the list (reading the save attaches none of those).
TEST_F(StaleContractOffers, UnansweredOffersOlderThanSixtyDaysAreWithdrawnAsOnReading)
{
    struct CASE
    {
        int32_t days_old;
        bool answered;
        bool withdrawn;
        bool listed;
    } cases[] = {{61, false, true, false}, {60, false, false, false}, {90, true, false, false},
                 {31, true, false, false}, {30, false, false, true},  {30, true, false, true}};
    std::vector<CONTRACT_OFFER*> offers;
    for (const CASE& c : cases)
    {
        CONTRACT_OFFER* offer = add_offer(c.days_old, c.answered);
        player->contract_offers.add(offer);
        offers.push_back(offer);
    }
    db->withdraw_stale_contract_offers();
    for (size_t i = 0; i < offers.size(); ++i)
    {
        EXPECT_EQ(offers[i]->withdrawn != 0, cases[i].withdrawn) << cases[i].days_old;
        bool listed = false;
        for (int32_t j = 0; j < player->contract_offers.count; ++j)
            listed = listed || player->contract_offers.items[j] == offers[i];
        EXPECT_EQ(listed, cases[i].listed) << cases[i].days_old;
    }
}
} // namespace

namespace
{
// A new offer may take the slot of a withdrawn one; his list still holds his offers in
// the order of their ids, the order reading the save lists them in, so that the game
// kept open walks them as a reopened one does.
TEST_F(StaleContractOffers, ANewOfferInAFreedSlotIsListedInTheOrderASaveIsRead)
{
    auto* other = new PLAYER();
    db->add_player(other);
    CONTRACT_OFFER* first = other->get_or_create_offer(1, CONTRACT_OFFER_NEW_CONTRACT);
    CONTRACT_OFFER* second = player->get_or_create_offer(2, CONTRACT_OFFER_NEW_CONTRACT);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    first->withdrawn = 1;
    CONTRACT_OFFER* third = player->get_or_create_offer(3, CONTRACT_OFFER_NEW_CONTRACT);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(third->offer_id, 1);
    ASSERT_EQ(player->contract_offers.count, 2);
    EXPECT_EQ(player->contract_offers.items[0], third);
    EXPECT_EQ(player->contract_offers.items[1], second);
}
} // namespace

namespace
{
// The daily withdrawal passes over the offers it is done with; what it still owes the
// others stays owed: an unanswered offer it took off the list goes stale a month later,
// and a new offer in the slot of a withdrawn one is walked as new.
TEST_F(StaleContractOffers, OffersTheWalkIsDoneWithStillLeaveWhatComesAfterThem)
{
    const auto listed = [&](const CONTRACT_OFFER* offer)
    {
        for (int32_t j = 0; j < player->contract_offers.count; ++j)
            if (player->contract_offers.items[j] == offer)
                return true;
        return false;
    };
    CONTRACT_OFFER* gone = offer_of_age(61, false);
    CONTRACT_OFFER* answered = offer_of_age(40, true);
    CONTRACT_OFFER* waiting = offer_of_age(31, false);
    db->withdraw_stale_contract_offers();
    ASSERT_TRUE(gone->withdrawn != 0 && answered->withdrawn == 0 && waiting->withdrawn == 0);
    ASSERT_FALSE(listed(gone) || listed(answered) || listed(waiting));
    // A new offer takes the withdrawn one's slot, made 61 days ago.
    CONTRACT_OFFER* reused = offer_of_age(61, false);
    ASSERT_EQ(reused->offer_id, 1);
    db->world->date.add_days(30);
    db->withdraw_stale_contract_offers();
    EXPECT_NE(reused->withdrawn, 0);
    EXPECT_FALSE(listed(reused));
    EXPECT_NE(waiting->withdrawn, 0);
    EXPECT_EQ(answered->withdrawn, 0);
}
} // namespace

namespace
{
// A new offer takes the first withdrawn slot whatever the daily withdrawal marked before
// it: answered offers it is done with are passed over (a run longer than eight of them
// too), a slot a new offer took is looked at again, and an answered offer withdrawn
// since (a club taken out of its league withdraws all its offers) frees its slot.
TEST_F(StaleContractOffers, ANewOfferTakesTheFirstWithdrawnSlotPastTheAnsweredOnes)
{
    // Slots 1-19 answered, 20 unanswered and stale, 21 waiting.
    std::vector<CONTRACT_OFFER*> answered;
    for (int32_t i = 0; i < 19; ++i)
        answered.push_back(offer_of_age(40, true));
    CONTRACT_OFFER* stale = offer_of_age(61, false);
    offer_of_age(5, false);
    db->withdraw_stale_contract_offers();
    ASSERT_NE(stale->withdrawn, 0);
    EXPECT_EQ(offer_of_age(5, false)->offer_id, 20);
    EXPECT_EQ(offer_of_age(5, false)->offer_id, 22) << "no slot is free: the offer is added";
    // Withdrawn by a walk over every offer: slots 12 and 3, the smaller taken first.
    for (const int32_t id : {12, 3})
    {
        answered[static_cast<size_t>(id - 1)]->withdrawn = 1;
        db->note_contract_offer_withdrawn(id - 1);
    }
    EXPECT_EQ(offer_of_age(5, false)->offer_id, 3);
    EXPECT_EQ(offer_of_age(5, false)->offer_id, 12);
    // The new offer in slot 3 answered and withdrawn before any walk marked it.
    CONTRACT_OFFER* again = static_cast<CONTRACT_OFFER*>(db->contract_offers.items[2]);
    again->answered = 1;
    again->withdrawn = 1;
    EXPECT_EQ(offer_of_age(5, false)->offer_id, 3);
    EXPECT_EQ(db->find_first_withdrawn_offer_slot(), -1);
}
} // namespace

namespace
{
// The first withdrawn slot, read from every offer.
int32_t first_withdrawn_slot(const DATABASE& database)
{
    for (int32_t i = 0; i < database.contract_offers.count; ++i)
        if (const auto* offer = static_cast<const CONTRACT_OFFER*>(database.contract_offers.items[i]);
            offer != nullptr && offer->withdrawn != 0)
            return i;
    return -1;
}

// The search for a free slot passes over the slots marked answered without reading
// them: through hundreds of offers made, answered, aged off the list,
// withdrawn by a walk over every offer and replaced in their slots, the slot it finds is
// the first withdrawn one every time.
TEST_F(StaleContractOffers, TheFreeSlotFoundPastTheAnsweredOffersIsTheFirstWithdrawn)
{
    for (int32_t i = 0; i < 700; ++i)
        offer_of_age(40, true);
    db->withdraw_stale_contract_offers();
    ASSERT_EQ(db->find_first_withdrawn_offer_slot(), -1);
    uint32_t state = 12345;
    const auto draw = [&state](uint32_t n)
    {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int32_t round = 0; round < 400; ++round)
    {
        switch (draw(4))
        {
        case 0: // made today, or long ago, answered or not
            offer_of_age(draw(2) == 0 ? 0 : 70, draw(3) != 0);
            break;
        case 1: // a day's withdrawal some days on
            db->world->date.add_days(static_cast<int32_t>(draw(20)));
            db->withdraw_stale_contract_offers();
            break;
        case 2: // a walk over every offer withdraws one
        {
            const int32_t slot = static_cast<int32_t>(draw(static_cast<uint32_t>(db->contract_offers.count)));
            static_cast<CONTRACT_OFFER*>(db->contract_offers.items[slot])->withdrawn = 1;
            db->note_contract_offer_withdrawn(slot);
            break;
        }
        default: // several new offers take the free slots
            for (int32_t k = static_cast<int32_t>(draw(4)); k >= 0; --k)
                offer_of_age(0, false)->answered = 1;
            break;
        }
        ASSERT_EQ(db->find_first_withdrawn_offer_slot(), first_withdrawn_slot(*db)) << "round " << round;
    }
}
} // namespace
