#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/database/scouting_set.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/people/scouting_report.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace database_objects_test
{
class DatabaseObjectsTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"objects.lg"};
    void SetUp() override { database.world = new WORLD(); }
    void TearDown() override { database_test_paths::remove_database_test_paths(); }

    // Players 1..n, all active.
    void add_players(int n)
    {
        for (int i = 0; i < n; ++i)
            database.add_player(new PLAYER());
    }
    PLAYER* player(int32_t id) { return database.get_player(id); }
};

TEST_F(DatabaseObjectsTest, CoachReusesFirstDeletedSlotThenAppends)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(database.add_coach(new COACH()), i + 1);
    database.get_coach(3)->set_deleted(true);
    database.get_coach(4)->set_deleted(true);
    COACH* fresh = new COACH();
    EXPECT_EQ(database.add_coach(fresh), 3);
    EXPECT_EQ(database.get_coach(3), fresh);
    EXPECT_EQ(database.add_coach(new COACH()), 4);
    EXPECT_EQ(database.add_coach(new COACH()), 5);
}

TEST_F(DatabaseObjectsTest, PlayerTakesTheLastDeletedSlot)
{
    add_players(10);
    database.delete_player(player(5));
    database.delete_player(player(9));
    PLAYER* fresh = new PLAYER();
    EXPECT_EQ(database.add_player(fresh), 9);
    EXPECT_EQ(fresh->id, 9);
    EXPECT_EQ(database.add_player(new PLAYER()), 5);
    EXPECT_EQ(database.add_player(new PLAYER()), 11);
}

TEST_F(DatabaseObjectsTest, HintChoosesTheSameSlotAsAFullScan)
{
    add_players(30);
    // Deletions by delete_player, and one flagged directly followed by the invalidation
    // that such callers owe.
    database.delete_player(player(4));
    database.delete_player(player(20));
    EXPECT_EQ(database.add_player(new PLAYER()), 20);
    database.delete_player(player(25));
    EXPECT_EQ(database.add_player(new PLAYER()), 25);
    player(28)->set_deleted(true);
    database.invalidate_free_slot_hints();
    EXPECT_EQ(database.add_player(new PLAYER()), 28);
    EXPECT_EQ(database.add_player(new PLAYER()), 4);
    EXPECT_EQ(database.add_player(new PLAYER()), 31);
}

TEST_F(DatabaseObjectsTest, ActiveListTakesActivePlayersOnly)
{
    add_players(2);
    database.delete_player(player(1));
    EXPECT_EQ(database.active_players.count, 1);
    PLAYER* retired = new PLAYER();
    retired->retired = 1;
    database.add_player(retired);
    EXPECT_EQ(database.active_players.count, 1);
    database.delete_player(player(3));
    PLAYER* active = new PLAYER();
    EXPECT_EQ(database.add_player(active), 3);
    EXPECT_EQ(database.active_players.count, 2);
    EXPECT_EQ(database.active_players.items[1], active);
}

TEST_F(DatabaseObjectsTest, ReusedPlayerSlotPurgesBorrowedLists)
{
    add_players(3);
    LEAGUE* league = new LEAGUE();
    league->league_id = 100;
    database.world->leagues.add(league);
    PLAYER* old = player(2);
    league->waiver_wire.add(old);
    league->free_agents.add(old);
    database.world->coach_candidates.add(old);
    league->free_agents.add(player(3));
    PERSON_FACE* face = new PERSON_FACE(2, PERSON_TYPE_PLAYER);
    database.faces.add(face);
    old->face = face;
    database.delete_player(old);
    database.add_player(new PLAYER());
    EXPECT_EQ(league->waiver_wire.count, 0);
    ASSERT_EQ(league->free_agents.count, 1);
    EXPECT_EQ(league->free_agents.items[0], player(3));
    EXPECT_EQ(database.world->coach_candidates.count, 0);
    EXPECT_TRUE(face->is_deleted());
}

TEST_F(DatabaseObjectsTest, ReusedCoachSlotPurgesFreeAgentCoaches)
{
    database.add_coach(new COACH());
    LEAGUE* league = new LEAGUE();
    database.world->leagues.add(league);
    league->free_agent_coaches.add(database.get_coach(1));
    database.get_coach(1)->set_deleted(true);
    database.add_coach(new COACH());
    EXPECT_EQ(league->free_agent_coaches.count, 0);
}

TEST_F(DatabaseObjectsTest, TeamReusesOnlyWhenAsked)
{
    database.add_team(new TEAM(), false);
    database.add_team(new TEAM(), false);
    database.get_team(1)->deleted = 1;
    EXPECT_EQ(database.add_team(new TEAM(), false), 3);
    TEAM* reused = new TEAM();
    EXPECT_EQ(database.add_team(reused, true), 1);
    EXPECT_EQ(reused->team_id, 1);
}

TEST_F(DatabaseObjectsTest, ManagerBecomesCurrentOnlyWhenAppendedWithoutOne)
{
    HUMAN_MANAGER* first = new HUMAN_MANAGER();
    HUMAN_MANAGER* second = new HUMAN_MANAGER();
    database.add_human_manager(first);
    database.add_human_manager(second);
    EXPECT_EQ(database.current_manager, first);
    database.selected_manager = first;
    first->set_deleted(true);
    HUMAN_MANAGER* third = new HUMAN_MANAGER();
    EXPECT_EQ(database.add_human_manager(third), 1);
    // The freed manager is named by neither pointer, and reuse never makes one current.
    EXPECT_EQ(database.current_manager, nullptr);
    EXPECT_EQ(database.selected_manager, nullptr);
}

TEST_F(DatabaseObjectsTest, OfferSlotReuseDropsThePlayersBorrowedPointer)
{
    add_players(1);
    CONTRACT_OFFER* offer = new CONTRACT_OFFER();
    EXPECT_EQ(database.add_contract_offer(offer), 1);
    player(1)->contract_offers.add(offer);
    offer->withdrawn = 1;
    CONTRACT_OFFER* next = new CONTRACT_OFFER();
    EXPECT_EQ(database.add_contract_offer(next), 1);
    EXPECT_EQ(player(1)->contract_offers.count, 0);
}

// The player an offer names gives it back; an offer naming no player (a missing or
// out-of-range id) is found by the search of every player.
TEST_F(DatabaseObjectsTest, OfferSlotReuseFindsTheHolderNamedOrNot)
{
    struct CASE
    {
        int32_t named;
        int32_t holder;
    };
    add_players(3);
    for (const CASE& c : {CASE{2, 2}, CASE{3, 3}, CASE{9, 1}, CASE{-1, 3}, CASE{0, 2}})
    {
        SCOPED_TRACE(testing::Message() << "named " << c.named << ", held by " << c.holder);
        CONTRACT_OFFER* offer = new CONTRACT_OFFER();
        offer->player_id = c.named;
        const int32_t slot = database.add_contract_offer(offer);
        ASSERT_GT(slot, 0);
        player(c.holder)->contract_offers.add(offer);
        offer->withdrawn = 1;
        ASSERT_EQ(database.add_contract_offer(new CONTRACT_OFFER()), slot);
        for (int32_t id = 1; id <= 3; ++id)
            EXPECT_EQ(player(id)->contract_offers.count, 0) << "player " << id;
    }
}

// Each club's list of its offers' slots (its payroll walks read only those) follows a
// withdrawn slot into the list of the club whose new offer takes it, in slot order; the
// lists made again from the offers as a load makes them are the same.
TEST_F(DatabaseObjectsTest, AClubsOfferSlotsFollowASlotTakenByAnotherClubsOffer)
{
    const auto offer_of = [&](int32_t club)
    {
        auto* offer = new CONTRACT_OFFER();
        offer->contract_team_id = club;
        return database.add_contract_offer(offer);
    };
    ASSERT_EQ(offer_of(1), 1);
    ASSERT_EQ(offer_of(2), 2);
    ASSERT_EQ(offer_of(1), 3);
    ASSERT_EQ(offer_of(3), 4);
    static_cast<CONTRACT_OFFER*>(database.contract_offers.items[2])->withdrawn = 1;
    ASSERT_EQ(offer_of(2), 3);
    static_cast<CONTRACT_OFFER*>(database.contract_offers.items[0])->withdrawn = 1;
    ASSERT_EQ(offer_of(3), 1);
    const std::vector<std::vector<int32_t>> expected = {{}, {}, {1, 2}, {0, 3}};
    for (int32_t club = 1; club <= 3; ++club)
        EXPECT_EQ(database.get_contract_offer_slots(club), expected[static_cast<size_t>(club)]) << club;
    EXPECT_TRUE(database.get_contract_offer_slots(7).empty());
    database.index_contract_offers_by_club();
    for (int32_t club = 1; club <= 3; ++club)
        EXPECT_EQ(database.get_contract_offer_slots(club), expected[static_cast<size_t>(club)]) << club;
}

TEST_F(DatabaseObjectsTest, TradeInCompositionIsReusedUntilOffered)
{
    TRADE* trade = database.get_or_create_trade(1, 2);
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(database.get_or_create_trade(1, 2), trade);
    EXPECT_EQ(database.get_or_create_trade(1, 0), nullptr);
    trade->submitted = 1;
    TRADE* other = database.get_or_create_trade(1, 2);
    EXPECT_NE(other, trade);
    EXPECT_EQ(other->id, 2);
    // A deleted computer suggestion keeps its slot.
    trade->deleted = 1;
    trade->computer_proposal = 1;
    EXPECT_EQ(database.add_trade(new TRADE(3, 4)), 3);
}

TEST_F(DatabaseObjectsTest, ExecutedTradeCancelsTradesOfItsPlayers)
{
    TRADE* executed = new TRADE(1, 2);
    executed->player_ids[0][0] = 7;
    TRADE* conflicting = new TRADE(3, 4);
    conflicting->player_ids[1][9] = 7;
    TRADE* unrelated = new TRADE(3, 4);
    unrelated->player_ids[0][0] = 8;
    database.add_trade(executed);
    database.add_trade(conflicting);
    database.add_trade(unrelated);
    database.cancel_conflicting_trades(executed);
    EXPECT_FALSE(executed->deleted);
    EXPECT_TRUE(conflicting->deleted);
    EXPECT_FALSE(unrelated->deleted);
}

TEST_F(DatabaseObjectsTest, DeletedPlayerIsStillFoundById)
{
    add_players(2);
    PLAYER* p = player(2);
    database.delete_player(p);
    EXPECT_EQ(database.get_player(2), p);
    EXPECT_TRUE(p->is_deleted());
    EXPECT_EQ(database.active_players.count, 1);
}

TEST_F(DatabaseObjectsTest, FillingIdGapsAddsBlankPlayers)
{
    int32_t ids[] = {1, 2, 5};
    for (int32_t id : ids)
    {
        PLAYER* p = new PLAYER();
        database.players.add(p);
        p->id = id;
    }
    database.fill_player_id_gaps();
    ASSERT_EQ(database.players.count, 5);
    for (int32_t slot = 0; slot < 5; ++slot)
        EXPECT_EQ(static_cast<PLAYER*>(database.players.items[slot])->id, slot + 1);
}

TEST_F(DatabaseObjectsTest, NameMakersAppendToPoolAndLists)
{
    PERSON_NAME* first = database.add_first_name("Joe");
    PERSON_NAME* last = database.add_last_name("Smith");
    PERSON_NAME* nick = database.add_nick_name("Ace");
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(last->id, 2);
    EXPECT_EQ(nick->id, 3);
    EXPECT_TRUE(first->is_first_name);
    EXPECT_TRUE(nick->is_nick_name);
    EXPECT_TRUE(last->is_last_name());
    EXPECT_EQ(database.first_names_by_language[0].count, 1);
    EXPECT_EQ(database.last_names_by_language[0].count, 1);
    EXPECT_EQ(database.first_name_weights[0], 1);
    EXPECT_EQ(database.find_name_entry(KWEL_STRING("Smith"), true), last);
    EXPECT_EQ(database.get_name_entry(3), nick);
}

TEST_F(DatabaseObjectsTest, ReportOfScoutWithoutTeamGoesIntoHisSet)
{
    SCOUTING_REPORT* report = new SCOUTING_REPORT();
    report->scout_id = -1;
    report->player_id = 5;
    EXPECT_EQ(database.add_scouting_report(report), 1);
    ASSERT_EQ(database.scouting_sets.count, 1);
    SCOUTING_SET* set = static_cast<SCOUTING_SET*>(database.scouting_sets.items[0]);
    EXPECT_EQ(set->owner_id, -1);
    EXPECT_EQ(database.find_scouting_report(5, -1), report);
    // A second report of the same scout joins the same set.
    SCOUTING_REPORT* second = new SCOUTING_REPORT();
    second->scout_id = -1;
    EXPECT_EQ(database.add_scouting_report(second), 2);
    EXPECT_EQ(database.scouting_sets.count, 1);
}

TEST_F(DatabaseObjectsTest, RemoveLeagueReleasesItsPeopleAndTeams)
{
    LEAGUE* league = new LEAGUE();
    league->league_id = 100;
    database.world->leagues.add(league);
    TEAM* parent = new TEAM();
    parent->league_id = 100;
    TEAM* affiliate = new TEAM();
    affiliate->league_id = 101;
    database.add_team(parent, false);
    database.add_team(affiliate, false);
    affiliate->parent_team_id = parent->team_id;
    parent->affiliates[0] = affiliate->team_id;
    add_players(2);
    PLAYER* member = player(1);
    member->league_id = 100;
    member->team_id = 1;
    member->organization_id = 1;
    PLAYER* farm = player(2);
    farm->league_id = 101;
    farm->team_id = 2;
    farm->organization_id = 1;
    farm->last_league_id = 100;
    affiliate->roster[0] = farm->id;

    database.remove_league(100, false);

    EXPECT_EQ(member->league_id, 0);
    EXPECT_EQ(member->team_id, 0);
    EXPECT_TRUE(member->free_agent);
    EXPECT_FALSE(member->is_deleted()); // only a game under creation deletes them
    EXPECT_EQ(farm->last_league_id, 0);
    EXPECT_TRUE(parent->deleted);
    EXPECT_EQ(affiliate->parent_team_id, 0);
    EXPECT_EQ(farm->organization_id, affiliate->team_id);
    EXPECT_TRUE(league->deleted);
}
} // namespace database_objects_test

namespace database_objects_test
{
// The ids of the active list, and of a walk over every player by slot.
std::vector<int32_t> listed_ids(const DATABASE& database)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < database.active_players.count; ++i)
        ids.push_back(static_cast<const PLAYER*>(database.active_players.items[i])->id);
    return ids;
}

std::vector<int32_t> walked_ids(const DATABASE& database)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < database.players.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(database.players.items[i]);
            p != nullptr && !p->retired && !p->is_deleted())
            ids.push_back(p->id);
    return ids;
}

TEST_F(DatabaseObjectsTest, EachDaysRelistingListsThePlayersAWalkOverEveryPlayerFinds)
{
    add_players(10);
    player(2)->retired = 1;
    struct CASE
    {
        const char* name;
        std::function<void()> change;
    };
    const CASE cases[] = {
        {"nothing changed", [] {}},
        {"a player retired", [&] { player(4)->retired = 1; }},
        {"a player deleted", [&] { database.delete_player(player(7)); }},
        {"a player joined in a deleted player's slot", [&] { EXPECT_EQ(database.add_player(new PLAYER()), 7); }},
        {"a player joined at the end", [&] { EXPECT_EQ(database.add_player(new PLAYER()), 11); }},
        {"a retired player brought back", [&] { database.return_player_from_retirement(player(2)); }},
        {"the players freed and as many read as a load reads them",
         [&]
         {
             const int32_t count = database.players.count;
             database.free_players();
             for (int32_t id = 1; id <= count; ++id)
             {
                 auto* read = new PLAYER();
                 read->id = id;
                 read->retired = id % 3 == 0 ? 1 : 0;
                 ASSERT_TRUE(database.players.add(read));
             }
         }},
    };
    database.relist_active_players();
    EXPECT_EQ(listed_ids(database), walked_ids(database));
    for (const CASE& c : cases)
    {
        c.change();
        for (int32_t day = 0; day < 2; ++day)
        {
            database.relist_active_players();
            EXPECT_EQ(listed_ids(database), walked_ids(database)) << c.name << ", day " << day;
        }
    }
}
// Men who join (a new slot, a deleted man's slot, back from retirement) come through
// the active list itself: the next relisting finds them without walking every player.
TEST_F(DatabaseObjectsTest, RelistingAfterMenJoinedReadsOnlyTheKeptAndTheListedSlots)
{
    add_players(10);
    player(2)->retired = 1;
    database.relist_active_players();
    const int32_t walks = database.relistings_of_every_player;
    database.delete_player(player(7));
    EXPECT_EQ(database.add_player(new PLAYER()), 7);
    EXPECT_EQ(database.add_player(new PLAYER()), 11);
    database.relist_active_players();
    EXPECT_EQ(listed_ids(database), walked_ids(database));
    database.return_player_from_retirement(player(2));
    player(4)->retired = 1;
    database.relist_active_players();
    EXPECT_EQ(listed_ids(database), walked_ids(database));
    EXPECT_EQ(database.relistings_of_every_player, walks);
}
} // namespace database_objects_test
