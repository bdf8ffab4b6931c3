/*
 * Exercises a league's daily waiver run, its daily signings and its waiver wire across a save, on
 * four clubs plus one farm club. The fixture installs hooks that count waiver messages and puts
 * the former hooks back at the end. The tests put players on waivers, by setting their fields or
 * through the club, run the league's step and then compare clubs, wire, transaction files and
 * counters. The case table and the random rounds tear the fixture down and set it up again by
 * hand, so what they change on the league or its clubs has to be set after that rebuild.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_news_hooks.h"
#include "model/world/league.h"
#include "tests/season/engine/roster_player_fixture.h"
#include "tests/season/engine/season_league_fixture.h"

namespace league_waivers_test
{
using namespace season_league_fixture;

class WAIVER_MAILS final : public TEAM_NEWS_HOOKS
{
  public:
    int32_t lost = 0;
    int32_t executed = 0;
    void send_waiver_player_lost_message(TEAM*, TEAM*, PLAYER*) override { ++lost; }
    void send_waiver_claim_executed_message(TEAM*, TEAM*, PLAYER*) override { ++executed; }
};

class LeagueWaivers : public SeasonLeagueTest
{
  protected:
    // The installed hooks point at this member, so it has to outlive their use; TearDown
    // uninstalls it before the fixture object goes away.
    WAIVER_MAILS mails;
    TEAM_NEWS_HOOKS* mails_before = nullptr;
    TEAM* affiliate = nullptr;

    void SetUp() override
    {
        // The base has to run first: the league, the database and the clubs used below come from
        // it.
        SeasonLeagueTest::SetUp();
        // The call hands back the hooks that were in place, kept so that TearDown can restore
        // them.
        mails_before = install_team_news_hooks(&mails);
        league->rules_waiver_period_length = 3;
        league->league_state = 2;
        // Alpha's farm club, outside the league's structure.
        affiliate = database->get_team(database->add_team(new TEAM("Farm", "FRM", "Sprouts"), false));
        // The farm club is tied to Alpha from both ends, by its parent id here and by Alpha's
        // first affiliate slot below. It is a league member by id but was never added to a
        // division.
        affiliate->league_id = LEAGUE_ID;
        affiliate->parent_team_id = teams[0]->team_id;
        affiliate->level = 2;
        teams[0]->affiliates[0] = affiliate->team_id;
    }
    void TearDown() override
    {
        install_team_news_hooks(mails_before);
        SeasonLeagueTest::TearDown();
    }
    std::string read(const std::string& name) const
    {
        // Lines still held in the cache would be missing from the file, so it is flushed before
        // the file is opened. A file that does not exist yet reads as an empty string, which gives
        // a starting size of 0.
        flush_txt_file_cache();
        std::ifstream in(game_path(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

struct CLAIM_CASE
{
    const char* what;
    uint16_t waiver_period;
    uint8_t days_left;
    bool on_affiliate;
    bool claimer_full;
    bool computer_owner; // a computer club that wants him back pulls him off the wire
    bool moves;
    // True when the league's own transactions file gets the claim too. A claim off the farm club
    // moves the player but shows up only in the file of all transactions.
    bool league_line;
};

// Every row but the first changes one circumstance of a claim that goes through. A period of 3
// with 0 days left moves the player, while 1 day left keeps him where he is and on the wire.
const CLAIM_CASE claim_cases[] = {
    {"the period is over", 3, 0, false, false, false, true, true},
    {"a day is left", 3, 1, false, false, false, false, false},
    {"claimed off the farm club", 3, 0, true, false, false, true, false},
    {"the claimer has no room", 3, 0, false, true, false, false, false},
    {"pulled back by his club", 3, 0, false, false, true, false, false},
    {"a league without waivers", 0, 0, false, false, false, false, false},
};

TEST_F(LeagueWaivers, ClaimsMoveThePlayerWhenThePeriodEndsAndTheClaimerHasRoom)
{
    for (const CLAIM_CASE& c : claim_cases)
    {
        SCOPED_TRACE(c.what);
        // The test framework has already run SetUp once and runs TearDown once more at the end, so
        // tearing down first and setting up again keeps the pairs balanced and gives each case a
        // fresh league.
        TearDown();
        paths = database_test_paths::register_database_test_paths();
        SetUp();
        // Has to follow SetUp, which puts the period back to 3.
        league->rules_waiver_period_length = c.waiver_period;
        if (!c.computer_owner)
        {
            // A manager who keeps the transactions to himself.
            auto* manager = new HUMAN_MANAGER();
            database->add_human_manager(manager);
            teams[0]->human_team = 1;
            teams[0]->human_id = manager->id;
        }
        // The holder is the club whose roster he is on; his organisation remains Alpha even when
        // he plays for the farm club.
        TEAM* holder = c.on_affiliate ? affiliate : teams[0];
        PLAYER* player = roster_player_fixture::add_roster_player(*database, *holder, LEAGUE_ID);
        player->organization_id = teams[0]->team_id;
        player->set_last_name("Waived", database);
        // Position 6 is what the transaction line checked below prints as SS.
        player->position = 6;
        player->contract.years = 3;
        player->contract.current_year = 1;
        player->contract.salary1 = 2000000;
        player->is_on_waivers = 1;
        player->days_on_waivers_left = c.days_left;
        player->claimed_team_id = teams[1]->team_id;
        // A zero marks a free roster slot. Filling each one with a non-zero number leaves the
        // claimer nowhere to put the player.
        if (c.claimer_full)
            for (int32_t& slot : teams[1]->roster)
                if (slot == 0)
                    slot = 9999;
        // Filled before the run so that a league without waivers can be shown to leave a caller's
        // list alone: the one player put in is still there, neither cleared nor doubled.
        PTRARRAY wire;
        wire.add(player);
        league->get_waiver_wire_players(&wire);
        // The game folder outlives a case: only what this run wrote counts.
        const size_t all_before = read("news/txt/leagues/league_100_all_transactions.txt").size();
        const size_t major_before = read("news/txt/leagues/league_100_transactions.txt").size();
        league->process_waivers();
        if (c.waiver_period == 0)
        {
            EXPECT_EQ(wire.count, 1) << "the caller's list stays as it was";
            EXPECT_EQ(league->waiver_wire.count, 0);
        }
        EXPECT_EQ(player->team_id == teams[1]->team_id, c.moves);
        // Cutting at the earlier length leaves just the text this case added. It relies on the
        // file growing only at its end, since a start beyond the end would throw.
        const std::string all = read("news/txt/leagues/league_100_all_transactions.txt").substr(all_before);
        const std::string major = read("news/txt/leagues/league_100_transactions.txt").substr(major_before);
        if (c.moves)
        {
            EXPECT_EQ(player->organization_id, teams[1]->team_id);
            EXPECT_EQ(player->is_on_waivers, 0);
            EXPECT_EQ(player->contract.salary1, 2000000) << "he keeps his contract";
            EXPECT_NE(all.find(": Claimed SS "), std::string::npos);
            EXPECT_NE(all.find(" off waivers from "), std::string::npos);
            // Only Alpha, the losing organisation, was given a human manager, so one message about
            // the lost player is counted and none about a claim carried out.
            EXPECT_EQ(mails.lost, 1);
            EXPECT_EQ(mails.executed, 0);
        }
        else
        {
            EXPECT_EQ(player->team_id, holder->team_id);
            EXPECT_EQ(all.find("Claimed"), std::string::npos);
            EXPECT_EQ(mails.lost + mails.executed, 0);
        }
        EXPECT_EQ(major.find("Claimed") != std::string::npos, c.league_line);
        if (c.claimer_full)
        {
            EXPECT_EQ(player->claimed_team_id, 0) << "the claim lapses";
        }
        // Only players with days left stay on the wire.
        EXPECT_EQ(league->waiver_wire.count, c.days_left > 0 ? 1 : 0);
        // The counters belong to the fixture object, which lives through all the cases, and SetUp
        // does not zero them.
        mails.lost = mails.executed = 0;
    }
}

TEST_F(LeagueWaivers, AnAmateurLeagueMakesNoDailySignings)
{
    // A non-zero feeder league id is what makes the league amateur here; the untouched entry in
    // the list proves that the daily pass stopped before its refresh.
    league->feeder_league_id = 5;
    PLAYER stale; // an entry the pass would have refreshed away
    league->free_agents.add(&stale);
    league->run_daily_signings();
    EXPECT_EQ(league->free_agents.count, 1);
    // The list holds a pointer to a local player, so it is emptied before that player goes out of
    // scope.
    league->free_agents.clear();
}
// Only an organisation reads its own league's free-agent list (affiliates sign from
// their parent league's), so a league of affiliates alone keeps none, while a single
// club of its own makes the league list its free agents again.
TEST_F(LeagueWaivers, ALeagueOfAffiliatesAloneKeepsNoFreeAgentList)
{
    auto* free_agent = new PLAYER();
    database->add_player(free_agent);
    free_agent->free_agent = 1;
    free_agent->position = 6;
    // Run after the new player has been added and marked, so that the active players include him
    // when the league lists its free agents.
    database->rebuild_active_players();
    league->league_state = 4;
    for (const bool one_organisation : {false, true})
    {
        // Makes all four clubs affiliates again on each pass, so the fourth is the sole
        // organisation in the second pass.
        for (TEAM* team : teams)
            team->parent_team_id = affiliate->team_id;
        if (one_organisation)
            teams[3]->parent_team_id = 0;
        PLAYER stale; // an entry a refresh replaces
        league->free_agents.clear();
        league->free_agents.add(&stale);
        league->run_daily_signings();
        ASSERT_EQ(league->free_agents.count, one_organisation ? 1 : 0) << one_organisation;
        if (one_organisation)
        {
            // The count alone proves little, as a leftover stale entry would also give 1; the
            // pointer shows that the list was really rebuilt.
            EXPECT_EQ(league->free_agents.items[0], free_agent);
        }
    }
    for (TEAM* team : teams)
        team->parent_team_id = 0;
    league->free_agents.clear();
}
// The wire the day ends with, and every club's list, are what a walk of the clubs after
// the claims finds: over random wires, with and without claims (the run skips that walk
// when nobody on the wire is claimed), pulled back players, lapsed and moved claims.
TEST_F(LeagueWaivers, TheWireAndTheClubsListsEndAsAWalkAfterTheClaimsFindsThem)
{
    // The fixed seed makes the rounds repeatable. Adding or dropping a single draw shifts all
    // later ones, and with them the totals checked at the end.
    std::mt19937 random(63);
    int32_t quiet_runs = 0;
    int32_t claimed_runs = 0;
    int32_t moves = 0;
    for (int32_t round = 0; round < 40; ++round)
    {
        SCOPED_TRACE(round);
        TearDown();
        paths = database_test_paths::register_database_test_paths();
        SetUp();
        if (random() % 3 == 0)
        {
            auto* manager = new HUMAN_MANAGER();
            database->add_human_manager(manager);
            teams[0]->human_team = 1;
            teams[0]->human_id = manager->id;
        }
        // Odd rounds carry claims and even ones none, 20 of each, so both the full walk and the
        // skipped one are covered.
        const bool claims = round % 2 == 1;
        std::vector<std::pair<PLAYER*, int32_t>> organisations;
        for (int32_t k = 0; k < 24; ++k)
        {
            const uint32_t where = random() % 5;
            TEAM* holder = where == 4 ? affiliate : teams[where];
            PLAYER* player = roster_player_fixture::add_roster_player(*database, *holder, LEAGUE_ID);
            // A farm player belongs to the first club's organisation, and that is the id a claim
            // changes.
            player->organization_id = where == 4 ? teams[0]->team_id : holder->team_id;
            player->position = static_cast<uint8_t>(2 + random() % 8);
            organisations.emplace_back(player, player->organization_id);
            if (random() % 3 == 0)
                continue;
            player->is_on_waivers = 1;
            player->days_on_waivers_left = static_cast<uint8_t>(random() % 3);
            player->irrevocable_waivers = static_cast<uint8_t>(random() % 4 == 0);
            // The offset of 1 to 3 never lands on the player's own organisation: from club 1 it
            // gives 2, 3 or 0, and from the farm club, where 4 stands for it, it gives 1, 2 or 3.
            if (claims && random() % 3 == 0)
                player->claimed_team_id = teams[(where + 1 + random() % 3) % 4]->team_id;
        }
        league->process_waivers();
        for (const auto& [player, organisation] : organisations)
            moves += player->organization_id != organisation ? 1 : 0;
        bool any_claim = false;
        PTRARRAY clubs(32);
        league->get_teams(&clubs);
        // The lists are copied as the run left them, because the rebuild below overwrites them in
        // place.
        std::vector<std::vector<void*>> lists;
        for (int32_t t = 0; t < clubs.count; ++t)
        {
            TEAM* club = static_cast<TEAM*>(clubs.items[t]);
            lists.emplace_back(club->player_list.items, club->player_list.items + club->player_list.count);
        }
        std::vector<void*> expected;
        for (int32_t t = 0; t < clubs.count; ++t)
        {
            TEAM* club = static_cast<TEAM*>(clubs.items[t]);
            club->build_organization_player_list();
            EXPECT_EQ(std::vector<void*>(club->player_list.items,
                                         club->player_list.items + club->player_list.count),
                      lists[static_cast<size_t>(t)])
                << club->team_id;
            // The expected wire is gathered club by club in list order, and the comparison that
            // follows checks the order as well as the players.
            for (int32_t i = 0; i < club->player_list.count; ++i)
                if (const PLAYER* player = static_cast<const PLAYER*>(club->player_list.items[i]);
                    player->is_on_waivers != 0 && player->days_on_waivers_left != 0)
                {
                    expected.push_back(club->player_list.items[i]);
                    any_claim = any_claim || player->claimed_team_id != 0;
                }
        }
        EXPECT_EQ(std::vector<void*>(league->waiver_wire.items,
                                     league->waiver_wire.items + league->waiver_wire.count),
                  expected);
        (claims ? claimed_runs : quiet_runs) += expected.empty() ? 0 : 1;
        if (!claims)
        {
            EXPECT_FALSE(any_claim);
        }
    }
    // Without these floors the test could pass on empty wires alone: more than 10 of the 20 rounds
    // of each kind must end with somebody on the wire.
    EXPECT_GT(quiet_runs, 10);
    EXPECT_GT(claimed_runs, 10);
    EXPECT_GT(moves, 0) << "some claims went through";
}
// A player put on waivers after the day's waiver run (a trade made past the deadline
// waits on waivers) joins the wire at the next run, yet a reopened game fills its wire
// from every player on waivers: a save leaves the game kept open with the wire the
// reopened game starts with, so that the next morning's claims see the same players.
TEST_F(LeagueWaivers, AfterASaveTheGameKeptOpenHoldsTheWireAReopenedGameHolds)
{
    // Looks the league up by id at each call and returns player ids, so that the results can be
    // compared across a reopening, where pointers could not be. A league that is not found gives
    // an empty list.
    auto wire_ids = [this] {
        std::vector<int32_t> ids;
        const LEAGUE* l = database->get_league(LEAGUE_ID);
        for (int32_t i = 0; l != nullptr && i < l->waiver_wire.count; ++i)
            ids.push_back(static_cast<const PLAYER*>(l->waiver_wire.items[i])->id);
        return ids;
    };
    PLAYER* earlier = roster_player_fixture::add_roster_player(*database, *teams[0], LEAGUE_ID);
    earlier->organization_id = teams[0]->team_id;
    teams[0]->place_on_waivers(earlier, false);
    league->process_waivers();
    ASSERT_EQ(wire_ids(), std::vector<int32_t>{earlier->id});
    PLAYER* later = roster_player_fixture::add_roster_player(*database, *teams[1], LEAGUE_ID);
    later->organization_id = teams[1]->team_id;
    teams[1]->place_on_waivers(later, false);
    ASSERT_EQ(wire_ids().size(), 1u) << "the day's run is over: he waits for the next";

    ASSERT_TRUE(database->save_database(false));
    // Taken after the save and before the reopening, so it shows what saving did to the wire of
    // the running game: the later player has joined without another waiver run.
    const std::vector<int32_t> kept_open = wire_ids();
    EXPECT_EQ(kept_open.size(), 2u);
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_EQ(wire_ids(), kept_open);
}
} // namespace league_waivers_test
