// The injury file of a save, releasing a removed league's players, what a new team is
// given, the season year of no league, what closing a game frees and keeps, league
// leader records and the beard weight of the open world.
#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/injury.h"
#include "model/database/player_league_leader.h"
#include "model/people/face_tables.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "platform/data_file.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/random_numbers.h"

namespace database_gaps_test
{
// The raw draw that makes get_random_number_in_range(low, high) answer v.
int32_t draw_in_range(int32_t v, int32_t low, int32_t high)
{
    // Aims at the middle of the slot that belongs to v, so rounding cannot tip the answer into a
    // neighbour. For v = 1 in 0 to 2 this is 1.5 / 3, half of RANDOM_DRAW_MAX. v has to lie within
    // low to high.
    return static_cast<int32_t>((v - low + 0.5) / (high - low + 1) * RANDOM_DRAW_MAX);
}

class DatabaseGapsTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    // The hooks, the face tables and the random generator are shared by the whole program, so they
    // are put back before the base fixture closes down. Some tests install hooks that live on
    // their own stack, and a pointer to one must not outlast its test.
    void TearDown() override
    {
        install_database_persistence_hooks(nullptr);
        reset_face_tables();
        reset_random_generator();
        DatabaseGameTest::TearDown();
    }

    // A league of one sub-league and one division holding the given teams.
    LEAGUE* add_league(int32_t id, std::initializer_list<int32_t> team_ids, int32_t season_year)
    {
        // The league, its sub-league and its division are handed over as raw pointers to the lists
        // that hold them, so a test must not delete them.
        LEAGUE* league = new LEAGUE();
        league->league_id = id;
        league->season_year = season_year;
        SUB_LEAGUE* sub = new SUB_LEAGUE();
        DIVISION* division = new DIVISION();
        for (int32_t team_id : team_ids)
        {
            // Membership is set on both sides: the division lists the team's id and the team
            // carries the league's id. The team must already exist in the open game, as its
            // pointer is used unchecked.
            division->add_team_id(team_id);
            database->get_team(team_id)->league_id = id;
        }
        sub->divisions.add(division);
        league->sub_leagues.add(sub);
        database->world->leagues.add(league);
        return league;
    }
};

TEST_F(DatabaseGapsTest, InjuriesFileHoldsTheCountAndEveryRecord)
{
    const char* names[] = {"Sore Elbow", "Pulled Hamstring"};
    for (int32_t i = 0; i < 2; ++i)
    {
        INJURY* injury = new INJURY();
        injury->name = names[i];
        injury->min_days = 3 + i;
        injury->max_days = 10 + i;
        injury->kind_flag2 = 1;
        database->add_injury(injury);
    }
    ASSERT_TRUE(database->save_database(false));

    // The file is read back directly, without opening the game, so the layout itself is tested: a
    // count first, then the records in the order they were added.
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(game_path().c_str()));
    DATA_FILE* file = folder.open_data_file("injuries.dat", DATA_FILE_READ, DATA_FILE_MARKER);
    ASSERT_NE(file, nullptr);
    int32_t count = 0;
    ASSERT_TRUE(file->read_long(&count));
    ASSERT_EQ(count, 2);
    for (int32_t i = 0; i < 2; ++i)
    {
        INJURY read;
        ASSERT_TRUE(read.get_from_data_device(file));
        EXPECT_STREQ(read.name.c_str(), names[i]);
        EXPECT_EQ(read.max_days, 10 + i);
        EXPECT_EQ(read.kind_flag2, 1);
    }
    // Reaching the end here shows that nothing follows the second record.
    EXPECT_TRUE(file->is_end_of_file());
    close_data_file(file);

    // A missing entry fails the saver, and with it the save, which keeps the old files.
    const auto before = read_game_files();
    database->injuries.add(nullptr);
    EXPECT_FALSE(database->save_database(false));
    EXPECT_EQ(hooks.errors.back(), "DATABASE::save_database - could not save injuries file");
    EXPECT_TRUE(read_game_files() == before);
}

TEST_F(DatabaseGapsTest, RemovingALeagueKeptInTheWorldReleasesItsOrganisations)
{
    // Team 1 is the league's club; team 2, in another league, is its affiliate.
    add_league(150, {1}, 2011);
    add_league(160, {2}, 2011);
    TEAM* club = database->get_team(1);
    TEAM* affiliate = database->get_team(2);
    // The link is made from both ends: the club lists team 2 and team 2 names its parent.
    club->affiliates[0] = 2;
    affiliate->parent_team_id = 1;
    // This player belongs to club 1's organisation but plays in league 160, so removing league 150
    // can reach him only through the affiliate.
    PLAYER* on_affiliate = database->get_player(affiliate->roster[0]);
    on_affiliate->team_id = 2;
    on_affiliate->league_id = 160;
    on_affiliate->organization_id = 1;
    on_affiliate->contract.years = 3;
    on_affiliate->is_on_waivers = 1;
    // With an empty roster to begin with, the zero checks below would pass without anything having
    // been released.
    ASSERT_NE(club->roster[0], 0);

    database->remove_league(150, false);

    EXPECT_TRUE(database->get_league(150)->deleted);
    for (int32_t slot = 0; slot < TEAM_ROSTER_SIZE; ++slot)
    {
        EXPECT_EQ(club->roster[slot], 0) << slot;
        EXPECT_EQ(affiliate->roster[slot], 0) << slot;
    }
    EXPECT_EQ(on_affiliate->free_agent, 1);
    EXPECT_EQ(on_affiliate->team_id, 0);
    EXPECT_EQ(on_affiliate->organization_id, 0);
    // The last league is the one he played in, 160, not the removed league 150.
    EXPECT_EQ(on_affiliate->last_league_id, 160);
    EXPECT_EQ(on_affiliate->contract.years, 0);
    EXPECT_EQ(on_affiliate->is_on_waivers, 0);
    // Removing the league makes free agents without entering them for a draft; the release with
    // true below does both.
    EXPECT_EQ(on_affiliate->draft_eligible, 0);

    // Into the draft: each released player is entered for the league's draft.
    LEAGUE* other = database->get_league(160);
    // The removal emptied this roster, so the player is put back for the second release to find
    // him. League 160 still lists team 2 in its division.
    affiliate->roster[0] = on_affiliate->id;
    other->release_all_players(true);
    EXPECT_EQ(on_affiliate->draft_eligible, 1);
    EXPECT_EQ(on_affiliate->draft_league_id, 160);
    EXPECT_EQ(affiliate->roster[0], 0);
}

TEST_F(DatabaseGapsTest, NewTeamIsFlaggedInAGameAndDrawsAJerseyStyle)
{
    TEAM* plain = new TEAM("Gamma", "GAM", "Goats");
    database->add_team(plain, false);
    EXPECT_EQ(plain->new_team, 1);
    EXPECT_EQ(plain->get_jersey_id(), -1); // no face generator: no style

    face_tables().jersey_style_ids = {4, 9, 12};
    // The draw picks a position in the style list, not a style id: position 1 of {4, 9, 12} is 9.
    script_random_draws({draw_in_range(1, 0, 2)});
    TEAM* styled = new TEAM("Delta", "DEL", "Ducks");
    database->add_team(styled, false);
    EXPECT_EQ(styled->get_jersey_id(), 9);

    // A team of a game being created is coloured by the creation itself.
    DATABASE creating("default.lg");
    // While db_new points at this database, a team added to it counts as part of a game being
    // created: new_team stays 0, yet a jersey style is still drawn, here position 0, style 4. The
    // pointer is cleared again before the local database goes away.
    db_new = &creating;
    TEAM* created = new TEAM("Eps", "EPS", "Eels");
    script_random_draws({draw_in_range(0, 0, 2)});
    creating.add_team(created, false);
    db_new = nullptr;
    EXPECT_EQ(created->new_team, 0);
    EXPECT_EQ(created->get_jersey_id(), 4);
}

TEST_F(DatabaseGapsTest, SeasonYearOfNoLeagueFallsBackInTurn)
{
    struct CURRENT_LEAGUE : DATABASE_PERSISTENCE_HOOKS
    {
        // Names league 160 as the current one, whether or not it is marked deleted.
        int32_t get_current_league_id(const DATABASE*) override { return 160; }
    } current;
    install_database_persistence_hooks(&current);
    LEAGUE* first = add_league(150, {1}, 2011);
    LEAGUE* second = add_league(160, {2}, 2015);
    struct CASE
    {
        bool first_deleted;
        bool second_deleted;
        int32_t expected;
    };
    // The primary league, then the program's current league, then the world's year.
    const CASE cases[] = {{false, false, 2011}, {true, false, 2015}, {true, true, 2015}};
    for (const CASE& c : cases)
    {
        first->deleted = c.first_deleted;
        second->deleted = c.second_deleted;
        // The higher rating makes the first league the primary one for as long as it is not
        // deleted.
        first->avg_rating_overall = 2;
        second->avg_rating_overall = 1;
        EXPECT_EQ(database->get_league_season_year(999), c.expected) << c.first_deleted << c.second_deleted;
    }
    install_database_persistence_hooks(nullptr);
    // Both leagues are still marked deleted and no hook names a current one, so the world's own
    // year is left.
    EXPECT_EQ(database->get_league_season_year(999), 2010);
    // An id that is found answers with its own year, even for a deleted league.
    EXPECT_EQ(database->get_league_season_year(150), 2011);
}

TEST_F(DatabaseGapsTest, ClosingFreesThePageListsAndKeepsAForeignSelectedManager)
{
    struct PAGE_LISTS : DATABASE_PERSISTENCE_HOOKS
    {
        int32_t freed = 0;
        void free_page_links(DATABASE*) override { ++freed; }
    } lists;
    install_database_persistence_hooks(&lists);
    // This manager lives on the stack and was never added to the database, so closing must neither
    // free it nor clear the pointer to it.
    HUMAN_MANAGER elsewhere;
    database->selected_manager = &elsewhere;
    database->game_loaded = 0;
    database->close_database();
    EXPECT_EQ(lists.freed, 1);
    EXPECT_EQ(database->selected_manager, &elsewhere);

    // One of the managers being freed is never left behind.
    HUMAN_MANAGER* own = new HUMAN_MANAGER();
    // From here the database owns the manager and closing frees it, which is why the test has no
    // delete.
    database->add_human_manager(own);
    database->selected_manager = own;
    database->close_database();
    EXPECT_EQ(database->selected_manager, nullptr);
    EXPECT_EQ(lists.freed, 2);
}

TEST_F(DatabaseGapsTest, LeagueLeaderRecordCarriesTheLeaguesSeasonYear)
{
    // 2013 differs from the world's year, 2010, so the check on the year below can only pass if it
    // came from the league.
    add_league(150, {1}, 2013);
    PLAYER* player = database->get_player(1);
    // No year is passed in, and create itself adds the record to the player's list.
    PLAYER_LEAGUE_LEADER* leader = PLAYER_LEAGUE_LEADER::create(player, 150, 1, 7, 3, 0.345);
    ASSERT_NE(leader, nullptr);
    ASSERT_EQ(player->league_leaders.count, 1);
    EXPECT_EQ(player->league_leaders.items[0], leader);
    EXPECT_EQ(leader->year, 2013);
    EXPECT_EQ(leader->league_id, 150);
    EXPECT_EQ(leader->sub_league_id, 1);
    EXPECT_EQ(leader->category, 7);
    EXPECT_EQ(leader->place, 3);
    EXPECT_DOUBLE_EQ(leader->amount, 0.345);
}

TEST_F(DatabaseGapsTest, BeardWeightIsTheOpenWorldsNoBeardShare)
{
    // Pairs of beard and weight, 30 in total. Past the no-beard share, the first 10 values of r
    // give beard 3 and the next ones beard 8.
    face_tables().beard_table = {{3, 10}, {8, 20}};
    PERSON person;
    struct CASE
    {
        int16_t no_beard_share;
        int32_t r;
        int16_t beard;
    };
    // total = share + 30; r below the share gives no beard.
    const CASE cases[] = {{70, 69, 0}, {70, 70, 3}, {0, 0, 3}, {0, 10, 8}, {95, 94, 0}, {95, 95, 3}};
    for (const CASE& c : cases)
    {
        database->world->no_beard_share = c.no_beard_share;
        // The upper bound grows with the share and has to match the range the pick draws from, or
        // the scripted draw would land on another r.
        script_random_draws({draw_in_range(c.r, 0, c.no_beard_share + 30)});
        EXPECT_EQ(person.pick_new_beard(), c.beard) << c.no_beard_share << " " << c.r;
    }
}
} // namespace database_gaps_test
