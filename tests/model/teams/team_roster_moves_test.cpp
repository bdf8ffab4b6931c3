/*
 * Drives a team's roster moves (signing, ghost filling, listing, demotion, waivers, draft
 * compensation) on a seeded organisation and checks the resulting fields, id counts, transaction
 * texts and, for refused moves, raw bytes. RosterMovesTest is the base fixture; GhostPlayersTest
 * adds an empty affiliate to fill, and MoveLinesTest adds link text for the tests of written
 * lines. Many tests end with expect_invariants, whose first argument is true only where
 * update_roster_status_daily has just run. The roster shape test needs no fixture, since it calls
 * one function with a local league. A reference writer of move lines is kept here and compared
 * with the tested one over random moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <map>
#include <random>
#include <vector>

#include "model/players/contract_offer.h"
#include "model/teams/team_moves_text.h"
#include "model/teams/team_roster_shape.h"
#include "model/world/sub_league.h"
#include "tests/model/teams/organization_fixture.h"
#include "util/random_numbers.h"

namespace team_roster_moves_test
{
using organization_fixture::count_id;
using organization_fixture::OrganizationTest;
using organization_fixture::RECORDING_TEAM_NEWS_REVOKES;

// Base of the other fixtures here. It adds only a way to bring a team to a roster limit, the state
// on which many of the signing and promotion rules turn.
class RosterMovesTest : public organization_fixture::SeededOrganizationTest
{
  protected:
    // Fills the team's active roster (and roster) up to `count` players.
    void fill_active(TEAM* team, int32_t count)
    {
        // The count is read afresh on each pass, so a team already at or above `count` gets
        // nobody. The loop ends because add_player with true puts the new player on the active
        // roster.
        while (team->count_active_roster() < count)
            add_player(team, true);
    }
};

// The same call is made three times with a minor contract; what changes between the calls is how
// full the affiliates are. The fills must therefore come after the signing before them: the first
// signed player is one of High's 25.
TEST_F(RosterMovesTest, MinorLeagueSigningGoesToTheLastAffiliateSlotWithRoom)
{
    // Slot 1 (High) comes last in the slots; it is taken while it has room.
    PLAYER* first = add_free_agent(4);
    first->contract.is_major = 0;
    first->contract.years = 1;
    EXPECT_TRUE(top->sign_free_agent(first, nullptr, 0, false, false, false));
    EXPECT_EQ(first->team_id, high_a->team_id);
    EXPECT_EQ(first->organization_id, top->team_id);
    EXPECT_EQ(count_id(high_a->roster, first->id), 1);
    EXPECT_EQ(count_id(high_a->active_roster, first->id), 1);

    // High full: the next slot down (Low).
    fill_active(high_a, 25);
    PLAYER* second = add_free_agent(5);
    second->contract.is_major = 0;
    EXPECT_TRUE(top->sign_free_agent(second, nullptr, 0, false, false, false));
    EXPECT_EQ(second->team_id, low_a->team_id);

    // Every affiliate full: the top team signs him itself, and with designation in the
    // league he sits on its roster only, designated for the league's period.
    fill_active(low_a, 25);
    PLAYER* third = add_free_agent(6);
    third->contract.is_major = 0;
    // Must be set before the signing, which copies the period to the player: the 12 days expected
    // below come from here.
    league(1)->rules_dfa_period_length = 12;
    EXPECT_TRUE(top->sign_free_agent(third, nullptr, 0, false, false, false));
    EXPECT_EQ(third->team_id, top->team_id);
    EXPECT_EQ(count_id(top->roster, third->id), 1);
    EXPECT_EQ(count_id(top->active_roster, third->id), 0);
    EXPECT_EQ(third->designated_for_assignment, 1);
    EXPECT_EQ(third->days_on_dfa_left, 12);
    top->update_roster_status_daily();
    expect_invariants(true, "after the signings");
}

// Each field that a signing must reset is first given a value other than the expected one, so a
// reset that is left out shows up as a failure.
TEST_F(RosterMovesTest, SigningResetsThePlayerAndTakesTheOffer)
{
    PLAYER* player = add_free_agent(1);
    player->trade_status = 2;
    player->was_traded = 1;
    player->draft_eligible = 1;
    player->strategy_stealing = 3;
    player->is_on_waivers = 1;
    player->claimed_team_id = 4;
    player->hidden = 1;
    player->morale_team_transactions = -40;
    // The free agent is given a number already worn by an active player. The signing has to find
    // him another, which is_uniform_number_free confirms below.
    player->uniform_number = database->get_player(top->active_roster[0])->uniform_number;
    CONTRACT_OFFER offer;
    offer.is_major = 1;
    offer.years = 3;
    offer.salary0 = offer.salary1 = offer.salary2 = 2000000;
    // A null player is refused with false, even with a valid offer. It comes before the real
    // signing, so the checks below would also show any trace it left on the team.
    EXPECT_FALSE(top->sign_free_agent(nullptr, &offer, 0, true, false, false));

    ASSERT_TRUE(top->sign_free_agent(player, &offer, 0, true, false, false));
    EXPECT_EQ(player->team_id, top->team_id);
    EXPECT_EQ(player->free_agent, 0);
    // Full at 25, but a team with affiliates places every signing.
    EXPECT_EQ(count_id(top->active_roster, player->id), 1);
    EXPECT_EQ(player->trade_status, 0);
    EXPECT_EQ(player->was_traded, 0);
    EXPECT_EQ(player->draft_eligible, 0);
    EXPECT_EQ(player->strategy_stealing, 0);
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_EQ(player->claimed_team_id, 0);
    EXPECT_EQ(player->hidden, 0);
    EXPECT_EQ(player->just_signed, 1);
    EXPECT_EQ(player->signing_hold_days, 90);
    EXPECT_EQ(player->draft_league_id, 1);
    EXPECT_EQ(player->morale, 100);
    EXPECT_EQ(player->morale_team_transactions, 0);
    EXPECT_EQ(player->contract.years, 3);
    EXPECT_EQ(player->contract.salary1, 2000000);
    // The third argument of sign_free_agent sets the contract's season. With 0 it is the current
    // one, 2010; the reliever signed below with 2011 gets 2011.
    EXPECT_EQ(player->contract.season_year, 2010);
    EXPECT_EQ(player->contract.contract_team_id, top->team_id);
    EXPECT_TRUE(top->is_uniform_number_free(player->uniform_number, player));
    const std::string received = top->players_received_text.c_str();
    // The whole text is compared, not searched, so exactly one line may have been written: the
    // refused null signing left none.
    EXPECT_EQ(received, "Received SP " + std::string(player->get_link_markup(true).c_str()) + " (signed FA).\n");
    // A pitcher with room on the active roster joins it and the 40-man roster too.
    top->active_roster[0] = 0;
    // Both slots are emptied because the two rosters have separate room; the checks below expect
    // the reliever on each of them.
    top->forty_man_roster[0] = 0;
    PLAYER* reliever = add_free_agent(1);
    ASSERT_TRUE(top->sign_free_agent(reliever, &offer, 2011, true, false, false));
    EXPECT_EQ(count_id(top->active_roster, reliever->id), 1);
    EXPECT_EQ(count_id(top->forty_man_roster, reliever->id), 1);
    EXPECT_EQ(reliever->contract.season_year, 2011);
    top->update_roster_status_daily();
    expect_invariants(true, "after the signings");
}

TEST_F(RosterMovesTest, SigningAtAnAffiliateNamesTheParentOnTheContractAndFixesLowSalaries)
{
    CONTRACT_OFFER offer;
    offer.is_major = 0;
    offer.years = 1;
    PLAYER* player = add_free_agent(3);
    ASSERT_TRUE(high_a->sign_free_agent(player, &offer, 0, false, false, false));
    // The affiliate signs the player, yet the contract names the parent as its holder. Code that
    // looks for the signing team must use the player's team_id instead.
    EXPECT_EQ(player->contract.contract_team_id, top->team_id);
    EXPECT_EQ(player->organization_id, top->team_id);

    // No offer: a major contract below the minimum becomes the league's default one; a
    // contract of no years loses its major flag.
    PLAYER* cheap = add_free_agent(3);
    cheap->contract.is_major = 1;
    cheap->contract.years = 2;
    cheap->contract.salary0 = 1000;
    ASSERT_TRUE(top->sign_free_agent(cheap, nullptr, 0, true, true, false));
    // The contract is replaced as a whole and not just raised: the salary goes from 1000 to 390000
    // and the two years become one.
    EXPECT_EQ(cheap->contract.salary0, 390000);
    EXPECT_EQ(cheap->contract.years, 1);
    EXPECT_EQ(cheap->contract.contract_team_id, top->team_id);
    EXPECT_EQ(cheap->contract.player_id, cheap->id);
    EXPECT_EQ(cheap->contract.season_year, 2010);
    PLAYER* none = add_free_agent(3);
    none->contract.is_major = 1;
    none->contract.years = 0;
    ASSERT_TRUE(top->sign_free_agent(none, nullptr, 0, true, true, false));
    EXPECT_EQ(none->contract.is_major, 0);
    top->update_roster_status_daily();
    expect_invariants(true, "after the signings");
}

// A signing that fails must do so before it writes anything. Comparing the stored bytes also
// catches changes to fields that no other check here names.
TEST_F(RosterMovesTest, ASigningThatFindsNoRosterPlaceChangesNothing)
{
    // Only empty slots are overwritten, so the real players stay. An id of 9999 counts as taken
    // although no player has it.
    for (int32_t& slot : rival->roster)
        if (slot == 0)
            slot = 9999; // ids no player holds: the roster is full
    PLAYER* player = add_free_agent(2);
    // The snapshots are taken after the roster is filled and the free agent is made, so that this
    // preparation does not count as a change.
    const auto team_before = bytes_of(rival);
    const auto player_before = bytes_of(player);
    EXPECT_FALSE(rival->sign_free_agent(player, nullptr, 0, true, true, true));
    EXPECT_EQ(bytes_of(rival), team_before);
    EXPECT_EQ(bytes_of(player), player_before);
    EXPECT_STREQ(rival->players_received_text.c_str(), "");
}

// ---------------------------------------------------------------------------------------
// Ghost players

class GhostPlayersTest : public RosterMovesTest
{
  protected:
    // Set in SetUp; a level below the top team, with no players until a test adds them.
    TEAM* ghosts = nullptr;

    void SetUp() override
    {
        // The base SetUp comes first because the leagues, the top team and add_team used below
        // depend on the organisation it builds.
        RosterMovesTest::SetUp();
        LEAGUE* minor = league(3);
        SUB_LEAGUE* sub = new SUB_LEAGUE();
        sub->sub_league_id = 0;
        // The designated hitter is one of the 25 places. Without him the shape has one reliever
        // more, which would break the counts expected below.
        sub->designated_hitter = true;
        minor->sub_leagues.add(sub);
        // With a limit of 25, a rotation of 5 and both strategy settings at 0, these are the
        // inputs of the first row in the shape table further down: 5 starters, 4 relievers, 3
        // extra infielders and 3 extra outfielders.
        minor->rules_active_roster_limit = 25;
        minor->strategy_rotation_size = 5;
        minor->strategy_relievers = 0;
        minor->strategy_pitcher_endurance = 0;
        ghosts = add_team("Ghosts", 3, 1, 4);
        // The link has to stand on both sides: add_team gets the parent's id, and the parent's
        // affiliate slot gets the new team's id.
        top->affiliates[2] = ghosts->team_id;
    }

    // Counts the active players by kind, with pitchers under their role (11 and up) and the others
    // under their position (2 to 9). The two ranges do not meet, so one map can hold both.
    std::map<int32_t, int32_t> count_kinds() const
    {
        std::map<int32_t, int32_t> kinds;
        // Empty slots and ids without a player are skipped, so the counts cover real players only.
        for (int32_t id : ghosts->active_roster)
            if (const PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
                kinds[player->position == 1 ? player->role : player->position]++;
        return kinds;
    }
};

TEST_F(GhostPlayersTest, AnEmptyTeamGetsTheWholeShape)
{
    ghosts->fill_with_ghost_players();
    EXPECT_EQ(ghosts->count_active_roster(), 25);
    EXPECT_EQ(ghosts->count_roster(), 25);
    std::map<int32_t, int32_t> kinds = count_kinds();
    // Reading a kind that is not in the map adds it with 0, so a missing kind fails the comparison
    // instead of stopping the test. The 5 starters and 4 relievers leave 16 of the 25 places for
    // the rest.
    EXPECT_EQ(kinds[11], 5);
    EXPECT_EQ(kinds[12], 4);
    EXPECT_GE(kinds[2], 2);
    int32_t infielders = 0;
    int32_t outfielders = 0;
    for (int32_t position = 3; position <= 6; ++position)
        infielders += kinds[position];
    for (int32_t position = 7; position <= 9; ++position)
        outfielders += kinds[position];
    // Each position once, three extra infielders and outfielders, and one designated
    // hitter of any position from 2 to 9.
    EXPECT_EQ(kinds[2] + infielders + outfielders, 16);
    // Two catchers, 4 + 3 infielders and 3 + 3 outfielders make 15, and the designated hitter is
    // the 16th. He may fall into any of the three groups, so each group has a lower bound while
    // their sum is exact.
    EXPECT_GE(infielders, 4 + 3);
    EXPECT_GE(outfielders, 3 + 3);
    for (int32_t id : ghosts->roster)
        if (const PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
        {
            EXPECT_EQ(player->temporary_player, 1);
            EXPECT_EQ(player->team_id, ghosts->team_id);
        }
    EXPECT_STREQ(ghosts->players_received_text.c_str(), "") << "ghosts leave no signing text";
    expect_invariants(false, "after the ghost fill");

    // Pitching staff: five starters in the rotation, every relief slot but the spares
    // filled from the four relievers and no pitcher twice.
    EXPECT_EQ(ghosts->pitching_staff.rotation_size, 5);
    // Maps a pitcher's id to the number of staff slots he holds, over rotation and relief
    // together, so a starter who is also used in relief is caught as well.
    std::map<int32_t, int32_t> uses;
    const TEAM_PITCHING_STAFF& staff = ghosts->pitching_staff;
    for (int32_t i = 0; i < 5; ++i)
        if (staff.rotation[i] != 0)
            uses[staff.rotation[i]]++;
    const int32_t relief[] = {staff.closers[0],       staff.setup[0],         staff.setup[1],
                              staff.middle_relief[0], staff.middle_relief[1], staff.middle_relief[2],
                              staff.middle_relief[3], staff.mop_up[0],        staff.mop_up[1]};
    // Nine ghost pitchers stand against five rotation and nine relief slots, so some slots must
    // stay 0. Those are left out, or id 0 would be counted as a pitcher used many times.
    for (int32_t id : relief)
        if (id != 0)
            uses[id]++;
    for (const auto& [id, n] : uses)
        EXPECT_EQ(n, 1) << "pitcher " << id << " holds two staff slots";
    EXPECT_NE(staff.closers[0], 0);

    // Depth charts: a starter at every position where a ghost of it fields above 0.
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
        for (int32_t position = 2; position <= 9; ++position)
        {
            const int32_t starter = ghosts->depth_charts[chart][position].starter;
            // A position without a starter is allowed, as no ghost there may field above 0. Where
            // there is a starter, he must be a ghost of that very position.
            if (starter == 0)
                continue;
            const PLAYER* player = database->get_player(starter);
            EXPECT_EQ(player->position, position);
            const int32_t backup = ghosts->depth_charts[chart][position].utility1.player_id;
            // The backup is optional too. If there is one, he must be another player than the
            // starter, and his starts value is 1.
            if (backup != 0)
            {
                EXPECT_NE(backup, starter);
                EXPECT_EQ(ghosts->depth_charts[chart][position].utility1.starts, 1);
            }
        }

    // The game is over: the ghosts leave and are deleted.
    ghosts->build_roster_player_list();
    ghosts->remove_temporary_players();
    EXPECT_EQ(ghosts->count_roster(), 0);
    expect_invariants(false, "after the ghosts left");
}

TEST_F(GhostPlayersTest, PresentPlayersTakeTheirPlacesAndPitchersAreJudgedHigher)
{
    // 20 players of low_a's kind are already there: only the missing places are made.
    for (int32_t i = 0; i < 20; ++i)
        add_player(ghosts, true);
    ghosts->fill_with_ghost_players();
    // Players beyond their kind's places take none, so the ghosts may bring the count
    // above 25; but fewer ghosts come than for an empty team.
    int32_t made = 0;
    for (int32_t id : ghosts->active_roster)
        if (const PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
            made += player->temporary_player;
    // The 20 present players are not matched to the shape, so the final size is not exact. If some
    // of them exceed their kind's places, the missing kinds are still filled and the total passes
    // 25.
    EXPECT_GE(ghosts->count_active_roster(), 25);
    EXPECT_GT(made, 0);
    EXPECT_LT(made, 25);
    for (int32_t id : ghosts->active_roster)
    {
        const PLAYER* player = id > 0 ? database->get_player(id) : nullptr;
        // The raise applies to ghosts who pitch; the players added by the test and the ghosts in
        // the field are passed over.
        if (player == nullptr || !player->temporary_player || player->position != 1)
            continue;
        // Starters are raised by 8 percent, role 13 by 5 percent, and other pitchers stay as they
        // are. A pitching value of 100 becomes 108 for a starter and 105 for role 13.
        const double raise = player->role == 11 ? 1.08 : player->role == 13 ? 1.05 : 1.0;
        // The raised number goes to team_values, while values keeps the player's own rating.
        // Rounding comes after the multiplication, so this check must do it in the same order.
        EXPECT_EQ(player->team_values.pitching_value, round_to_long(player->values.pitching_value * raise));
        EXPECT_EQ(player->team_values.pitching_value_talent,
                  round_to_long(player->values.pitching_value_talent * raise));
    }
    expect_invariants(false, "after the ghost fill");
}

TEST(RosterShapeTest, ShapesOfTheRosterModels)
{
    LEAGUE league;
    // Shared by all rows, which is why each of them expects 5 starters.
    league.strategy_rotation_size = 5;
    // Five numbers and the designated hitter flag go in; the last four fields are the expected
    // places.
    struct CASE
    {
        int32_t size, relievers_use, endurance, threshold, base;
        bool dh;
        int32_t starters, relievers, extra_if, extra_of;
    };
    // The first row adds up to its size: 5 starters, 4 relievers, 2 catchers, 7 other positions, 3
    // + 3 extras and 1 hitter make 25. Relief places that are cut go evenly to the extras: from
    // the third row to the fourth, relievers fall from 6 to 0 and each extra group grows from 2 to
    // 5.
    const CASE cases[] = {
        {25, 0, 0, 0, 1, true, 5, 4, 3, 3},    // the 25-man ghost shape
        {25, 0, 0, 0, 1, false, 5, 5, 3, 3},   // no designated hitter: one reliever more
        {25, 1, 0, 0, 1, true, 5, 6, 2, 2},    // relievers used often: no reduction
        {25, -2, 2, 0, 1, true, 5, 0, 5, 5},   // rarely used, high endurance: x = 6
        {23, 0, -1, 0, 1, true, 5, 4, 2, 2},   // a small roster: x = 1 + 1
        {20, 2, 0, 0, 1, true, 5, 3, 0, 0},    // T = 21: relievers 20 + 5 - 22
        {25, 1, 0, 1, 2, true, 5, 4, 3, 3},    // the affiliates' shape reduces at 1
    };
    for (const CASE& c : cases)
    {
        // One league object serves all the rows, so both settings are written for each row;
        // otherwise a row would inherit those of the row before.
        league.strategy_relievers = static_cast<int16_t>(c.relievers_use);
        league.strategy_pitcher_endurance = static_cast<int16_t>(c.endurance);
        const TEAM_ROSTER_SHAPE shape = make_roster_shape(&league, c.size, c.dh, c.threshold, c.base);
        EXPECT_EQ(shape.starters, c.starters) << c.size << " " << c.relievers_use;
        EXPECT_EQ(shape.relievers, c.relievers) << c.size << " " << c.relievers_use;
        EXPECT_EQ(shape.extra_infielders, c.extra_if) << c.size << " " << c.relievers_use;
        EXPECT_EQ(shape.extra_outfielders, c.extra_of) << c.size << " " << c.relievers_use;
        // Two catchers are expected in each row, even where the extras fall to 0.
        EXPECT_EQ(shape.at_position[2], 2);
        EXPECT_EQ(shape.designated_hitters, c.dh ? 1 : 0);
    }
}
} // namespace team_roster_moves_test

// ---------------------------------------------------------------------------------------
// Moves within and between the organisation's teams

namespace team_roster_moves_test
{
class MoveLinesTest : public RosterMovesTest
{
  protected:
    // Gives only the opening tag of a team link; the caller adds the name and the closing tag,
    // because some lines show the name alone and others the name with the nickname.
    static std::string team_link(int32_t id) { return "<a href=\"../teams/team_" + std::to_string(id) + ".html\">"; }
};

// Runs one chain of moves and compares the texts of all three teams. The order of the calls is
// part of the expectation, since each call adds its line at the end.
TEST_F(MoveLinesTest, AScriptedRunWritesExactlyTheseLines)
{
    // The nickname appears only in the league text, as "Top Tops"; the team's own lines say "Top".
    top->nickname = "Tops";
    PLAYER* second = top_player(0, 4);
    PLAYER* closer = top_player(1, 1);
    PLAYER* low_player = database->get_player(high_a->roster[0]);
    // Position 8 is what makes the lines below say CF.
    low_player->position = 8;
    const std::string top_a = team_link(1) + "Top</a>";
    const std::string high = team_link(2) + "High</a>";
    const std::string low = team_link(3) + "Low</a>";

    // With false this is the short placement, written as 15-day. The call with true near the end
    // of the test gives 60 days.
    ASSERT_TRUE(top->place_on_disabled_list(second, false));
    ASSERT_TRUE(top->activate_from_disabled_list(second));
    ASSERT_TRUE(top->demote_player(second, high_a->team_id));
    // He belongs to High at this moment, so this one call takes him from there and writes lines
    // for both teams.
    ASSERT_TRUE(top->add_to_active_roster(second));
    top->place_on_waivers(closer, true);
    // A move between two affiliates. The top team takes no part, yet a line about it appears in
    // its all-transactions text, though not in its own daily text or the league text.
    ASSERT_TRUE(low_a->add_to_active_roster(low_player));
    ASSERT_TRUE(top->add_to_40_man_roster(low_player) == false); // the 40-man roster is full
    top->exercise_option_year(closer, false);
    top->void_option_year(closer, true);

    const std::string s = link(second);
    const std::string c = link(closer);
    const std::string l = link(low_player);
    // The lines stand in the order of the calls. The refused 40-man addition has none. The
    // all-transactions text checked next is built from this one by inserting the affiliates' move
    // just before "Executed", the place it had in the run.
    EXPECT_EQ(std::string(top->day_transactions_text.c_str()),
              "Placed 2B " + s + " on the 15-day disabled list.\n"
              "Activated 2B " + s + " from the disabled list.\n"
              "Demoted 2B " + s + " to Triple A " + high + ".\n"
              "Purchased the contract of 2B " + s + " from Triple A " + high + ".\n"
              "Placed CL " + c + " on irrevocable waivers.\n"
              "Executed the last optional contract year of CL " + c + ".\n"
              "CL " + c + " voids his last optional contract year.\n");
    // The all-transactions text also holds the organisation's line of a move between
    // two of its affiliates.
    EXPECT_EQ(std::string(top->day_all_transactions_text.c_str()),
              std::string(top->day_transactions_text.c_str()).insert(
                  std::string(top->day_transactions_text.c_str()).find("Executed"),
                  "Demoted CF " + l + " from Triple A " + high + " to Single A " + low + ".\n"));
    const std::string tops = team_link(1) + "Top Tops</a>: ";
    EXPECT_EQ(std::string(top->day_league_transactions_text.c_str()),
              tops + "Placed 2B " + s + " on the 15-day disabled list.\n" +
              tops + "Activated 2B " + s + " from the disabled list.\n" +
              tops + "Demoted 2B " + s + " to Triple A " + high + ".\n" +
              tops + "Purchased the contract of 2B " + s + " from Triple A " + high + ".\n" +
              tops + "Placed CL " + c + " on irrevocable waivers.\n" +
              tops + "Executed the last optional contract year of CL " + c + ".\n" +
              tops + "CL " + c + " voids his last optional contract year.\n");
    // The same moves as High sees them: the top team's demotion is a "Received" here, and its
    // purchase is a "Promoted". The waiver and option lines concern the top team alone and are
    // missing.
    EXPECT_EQ(std::string(high_a->day_transactions_text.c_str()),
              "Received 2B " + s + " from Major League Level " + top_a + ".\n"
              "Promoted 2B " + s + " to Major League Level " + top_a + ".\n"
              "Demoted CF " + l + " to Single A " + low + ".\n");
    EXPECT_EQ(std::string(low_a->day_transactions_text.c_str()),
              "Received CF " + l + " from Triple A " + high + ".\n");
    // Both players left High, one upwards and one downwards, and each departure is recorded as
    // "Lost" with the team he went to.
    EXPECT_EQ(std::string(high_a->players_lost_text.c_str()),
              "Lost 2B " + std::string(second->get_link_markup(true).c_str()) + " to Major League Level " +
                  top->get_link_markup(false, false).c_str() + ".\n" +
              "Lost CF " + std::string(low_player->get_link_markup(true).c_str()) + " to Single A " +
                  low_a->get_link_markup(false, false).c_str() + ".\n");
    EXPECT_EQ(closer->contract.last_year_team_option, 0);
    top->update_roster_status_daily();
    expect_invariants(true, "after the scripted run");

    // While lines are suppressed, moves write nothing.
    top->day_transactions_text.clear();
    // Suppression silences the text only. The placement itself still happens, as the 60 days and
    // the flag below show.
    database->suppress_transaction_lines = 1;
    ASSERT_TRUE(top->place_on_disabled_list(second, true));
    EXPECT_STREQ(top->day_transactions_text.c_str(), "");
    EXPECT_EQ(second->injury_dl_left, 60);
    EXPECT_EQ(second->is_on_dl60, 1);
}

TEST_F(MoveLinesTest, OptionsAndDesignationChooseTheDemotionVerb)
{
    struct CASE
    {
        int16_t options_used;
        uint8_t used_this_year;
        uint8_t designated;
        bool options_rule;
        const char* verb;
    };
    // A designation wins over everything, even with the option rule off. Otherwise "Optioned"
    // needs the rule and an option to use: 2 used leaves one, and 3 used still counts if one of
    // them was used this year. With 3 used and none this year, or with the rule off, it is
    // "Demoted".
    const CASE cases[] = {
        {3, 0, 0, true, "Demoted "}, {2, 0, 0, true, "Optioned "}, {3, 1, 0, true, "Optioned "},
        {0, 0, 0, false, "Demoted "}, {0, 0, 1, true, "Assigned "}, {3, 0, 1, false, "Assigned "},
    };
    PLAYER* player = top_player(2, 2);
    for (const CASE& c : cases)
    {
        // The whole text is compared for each row, so the line of the row before must go first.
        top->day_transactions_text.clear();
        player->options_used = c.options_used;
        player->option_used_this_year = c.used_this_year;
        player->designated_for_assignment = c.designated;
        league(1)->rules_minor_league_options = c.options_rule;
        // Writes the lines of a move without carrying it out; the player stays with the top team
        // through all the rows and after them.
        top->record_player_move(player, top->team_id, high_a->team_id);
        EXPECT_EQ(std::string(top->day_transactions_text.c_str()),
                  std::string(c.verb) + "C " + link(player) + " to Triple A " + team_link(2) + "High</a>.\n");
    }
    // A promotion to the top team of a player on the 40-man roster recalls him.
    player->was_on_secondary = 1;
    // The origin in a recall line comes from the player's present team_id and not from the team id
    // passed in. As he has not moved, the line names the top team's level.
    top->record_player_move(player, high_a->team_id, top->team_id);
    EXPECT_NE(std::string(top->day_transactions_text.c_str()).find("Recalled C " + link(player) + " from Major League Level"),
              std::string::npos)
        << "his present team is still the top team";
    // Equal levels: "Sent".
    TEAM* other_high = add_team("Other", 2, 1, 2);
    high_a->day_transactions_text.clear();
    top->record_player_move(player, high_a->team_id, other_high->team_id);
    EXPECT_EQ(std::string(high_a->day_transactions_text.c_str()),
              "Sent C " + link(player) + " to Triple A " + team_link(other_high->team_id) + "Other</a>.\n");
}

// The lines of a move as they were written before each piece was made once, kept as the
// reference the test below compares against.
void record_player_move_as_before(PLAYER* player, TEAM* from, TEAM* to)
{
    // The two lambdas give no closing full stop, because the organisation's line joins both parts
    // as "from X to Y." and needs just one at the end.
    auto from_team_text = [](const TEAM* team)
    { return " from " + roster_move_level_word(team) + " " + roster_move_team_link(team); };
    auto to_team_text = [](const TEAM* team)
    { return " to " + roster_move_level_word(team) + " " + roster_move_team_link(team); };
    const std::string to_text = to_team_text(to) + ".";
    const std::string from_text = from_team_text(from) + ".";
    std::string from_line;
    // What the receiving team reads, unless the move is a promotion to a top team, which replaces
    // it below.
    std::string to_line = roster_move_line("Received ", player, from_text.c_str());
    const char* organization_verb = "Sent ";
    // A smaller level number is the higher team, so a move from level 1 to level 2 is a demotion.
    if (from->level < to->level)
    {
        organization_verb = "Demoted ";
        const char* verb = "Demoted ";
        // A parent id of 0 marks a top team. Only its demotions can be options or assignments;
        // between affiliates the verb stays "Demoted".
        if (from->parent_team_id == 0)
        {
            const LEAGUE* league = db->get_league(from->league_id);
            if (league != nullptr && league->rules_minor_league_options &&
                (player->options_used != 3 || player->option_used_this_year))
                verb = "Optioned ";
            // Tested after the option rule so that a designation replaces "Optioned" too.
            if (player->designated_for_assignment)
                verb = "Assigned ";
        }
        from_line = roster_move_line(verb, player, to_text.c_str());
    }
    else if (from->level > to->level)
    {
        organization_verb = "Promoted ";
        from_line = roster_move_line("Promoted ", player, to_text.c_str());
        if (to->parent_team_id == 0)
        {
            const TEAM* present = player->team_id > 0 ? db->get_team(player->team_id) : nullptr;
            // A player with no team, or with a team id that is not found, is reported as coming
            // from the team the move starts at. The random test reaches this with ids 0 and 999.
            if (present == nullptr)
                present = from;
            to_line = roster_move_line(player->was_on_secondary ? "Recalled " : "Purchased the contract of ",
                                       player, (from_team_text(present) + ".").c_str());
        }
    }
    else
        from_line = roster_move_line("Sent ", player, to_text.c_str());
    // The giving team's line is added before the receiving one's. The order shows when both are
    // the same team, which the random test allows.
    from->add_transaction(from_line.c_str(), true, true);
    to->add_transaction(to_line.c_str(), true, true);
    const std::string tagged =
        roster_move_position_word(player) + " " + player->get_link_markup(true).c_str();
    const std::string received = "Received " + tagged + " from " + roster_move_level_word(from) + " " +
                                 from->get_link_markup(false, false).c_str() + ".\n";
    to->players_received_text.append(received.c_str());
    const std::string lost = "Lost " + tagged + " to " + roster_move_level_word(to) + " " +
                             to->get_link_markup(false, false).c_str() + ".\n";
    from->players_lost_text.append(lost.c_str());
    // Two affiliates of one parent share a parent id above 0, and the parent gets a line as well.
    // Two top teams also have equal ids, but both are 0, so no team is looked up and nothing is
    // written.
    if (from->parent_team_id == to->parent_team_id)
        if (TEAM* organization = from->parent_team_id > 0 ? db->get_team(from->parent_team_id) : nullptr)
        {
            const std::string line =
                roster_move_line(organization_verb, player, (from_team_text(from) + to_text).c_str());
            organization->add_transaction(line.c_str(), false, false);
        }
}

// Random moves between every pair of levels and organisations, with every state of the
// player the verbs depend on: each team's texts equal the reference's, byte for byte.
TEST_F(MoveLinesTest, AMoveWritesTheLinesItWroteBeforeEachPieceWasMadeOnce)
{
    TEAM* rival_low = add_team("Rival Low", 3, rival->team_id, 4);
    rival->affiliates[0] = rival_low->team_id;
    // The ampersand and angle brackets have a meaning in HTML, so the comparison also covers how
    // such characters in a name are written.
    TEAM* other_high = add_team("Other & <High>", 2, 1, 2);
    top->nickname = "Tops";
    low_a->nickname = "Lows";
    TEAM* teams[] = {top, high_a, low_a, rival, rival_low, other_high};
    // The seed is fixed and the numbers are reduced with %, not by a library distribution, so each
    // run draws the same moves and a failing round can be repeated.
    std::mt19937 draw(648);
    // Collects six texts from each of six teams, 36 strings in a fixed order, so one comparison
    // covers every team, including those that should have received nothing. The lambda that clears
    // must name the same six.
    auto texts = [&teams]()
    {
        std::vector<std::string> all;
        for (TEAM* team : teams)
            for (const KWEL_STRING* text :
                 {&team->day_transactions_text, &team->day_all_transactions_text,
                  &team->day_league_all_transactions_text, &team->day_league_transactions_text,
                  &team->players_received_text, &team->players_lost_text})
                all.emplace_back(text->c_str());
        return all;
    };
    auto clear = [&teams]()
    {
        for (TEAM* team : teams)
            for (KWEL_STRING* text :
                 {&team->day_transactions_text, &team->day_all_transactions_text,
                  &team->day_league_all_transactions_text, &team->day_league_transactions_text,
                  &team->players_received_text, &team->players_lost_text})
                text->clear();
    };
    int32_t lines_seen = 0;
    for (int32_t round = 0; round < 400; ++round)
    {
        PLAYER* player = database->get_player(1 + static_cast<int32_t>(draw() % 40));
        player->position = static_cast<uint8_t>(1 + draw() % 9);
        player->role = static_cast<uint8_t>(11 + draw() % 3);
        player->options_used = static_cast<int16_t>(draw() % 4);
        player->option_used_this_year = static_cast<uint8_t>(draw() % 2);
        player->designated_for_assignment = static_cast<uint8_t>(draw() % 2);
        player->was_on_secondary = static_cast<uint8_t>(draw() % 2);
        const uint32_t present = draw() % 8;
        // Draws 0 to 5 pick one of the teams, 6 gives no team and 7 an id that no team has. Only
        // team_id is written and no roster is touched, so players and rosters may disagree after
        // this test.
        player->team_id = present < 6 ? teams[present]->team_id : present == 6 ? 0 : 999;
        league(1)->rules_minor_league_options = draw() % 2 == 0;
        TEAM* from = teams[draw() % 6];
        TEAM* to = teams[draw() % 6];

        clear();
        // Reference and tested code run on the same player and the same teams, with the texts
        // cleared in between. That works because the reference changes texts only.
        record_player_move_as_before(player, from, to);
        const std::vector<std::string> expected = texts();
        clear();
        top->record_player_move(player, from->team_id, to->team_id);
        ASSERT_EQ(texts(), expected) << "round " << round << ": " << from->team_id << " to " << to->team_id;
        for (const std::string& text : expected)
            lines_seen += !text.empty();
    }
    // Guards against two writers that agree by both writing nothing. It counts texts that are not
    // empty rather than lines: over 400 rounds, more than five a round on average.
    EXPECT_GT(lines_seen, 2000) << "the moves wrote their lines";
}

// Each refusal on a fresh organisation: the stored bytes of the teams and the player stay.
class RefusalTest : public MoveLinesTest, public ::testing::WithParamInterface<int32_t>
{
};

TEST_P(RefusalTest, RefusalsChangeNothing)
{
    // Captured by reference below, so an arrange step may put another player in its place and the
    // act step will use that one.
    PLAYER* player = top_player(3, 5);
    struct CASE
    {
        const char* what;
        std::function<void()> arrange;
        std::function<bool()> act;
    };
    const CASE cases[] = {
        {"disabled list: 40-man roster above its limit",
         [&]
         {
             // The limit is 40. Taking this player off and adding two others gives 40 - 1 + 2 =
             // 41, and a placement is refused only above the limit; at exactly 40 it goes through,
             // as the test of the 15-day placement shows.
             top->forty_man_roster[3] = 0;
             player->is_on_secondary = 0;
             for (int32_t i = 40; i < 42; ++i)
                 top->forty_man_roster[i] = add_player(top, false)->id;
         },
         [&] { return top->place_on_disabled_list(player, false); }},
        {"disabled list: no stored slot free",
         [&]
         {
             while (top->count_roster() < TEAM_STORED_DISABLED_LIST_SLOTS + 10)
                 add_player(top, false);
             // The list is filled from roster index 10 on, which leaves out the player under test.
             // The roster is first grown by ten more than the slots so that there are enough
             // players to copy.
             for (int32_t i = 0; i < TEAM_STORED_DISABLED_LIST_SLOTS; ++i)
                 top->disabled_list[i] = top->roster[i + 10];
         },
         [&] { return top->place_on_disabled_list(player, true); }},
        {"disabled list: another team's player", [] {},
         [&] { return rival->place_on_disabled_list(player, true); }},
        {"40-man roster at its limit",
         [&]
         {
             // One player off, one moved to slot 45 and one added in slot 46 keep the count at 40
             // while slots 0 and 3 stand empty. The refusal thus comes from the limit and not from
             // a lack of slots.
             top->forty_man_roster[3] = 0;
             top->forty_man_roster[45] = top->roster[0];
             top->forty_man_roster[0] = 0;
             top->forty_man_roster[46] = add_player(top, false)->id;
         },
         [&] { return top->add_to_40_man_roster(player); }},
        {"active roster at its limit", [&] { player = database->get_player(top->roster[30]); },
         [&] { return top->add_to_active_roster(player); }},
        {"demotion to a full roster",
         [&]
         {
             while (low_a->count_roster() < TEAM_ROSTER_SIZE)
                 add_player(low_a, false);
         },
         [&] { return top->demote_player(player, low_a->team_id); }},
        {"activation of a player off the list", [] {},
         [&] { return top->activate_from_disabled_list(player); }},
    };
    const CASE& c = cases[GetParam()];
    // Has to run before the snapshots, both because it changes the teams and because it may
    // replace `player`.
    c.arrange();
    top->day_transactions_text.clear();
    const auto top_before = bytes_of(top);
    const auto low_before = bytes_of(low_a);
    const auto player_before = bytes_of(player);
    EXPECT_FALSE(c.act()) << c.what;
    EXPECT_EQ(bytes_of(top), top_before) << c.what;
    EXPECT_EQ(bytes_of(low_a), low_before) << c.what;
    EXPECT_EQ(bytes_of(player), player_before) << c.what;
    EXPECT_STREQ(top->day_transactions_text.c_str(), "") << c.what;
    expect_invariants(false, c.what);
}

// Range leaves out its end, so this gives 0 to 6, one for each of the seven cases. A case added to
// the table needs a higher end to be run; an end beyond the table would index past the array.
INSTANTIATE_TEST_SUITE_P(EveryRefusal, RefusalTest, ::testing::Range(0, 7));

TEST_F(MoveLinesTest, DisabledListKeepsThe40ManPlaceOfA15DayPlacement)
{
    PLAYER* player = top_player(4, 6);
    // A full 40-man roster (count equal to the limit) takes a player who is not on it.
    top->forty_man_roster[4] = 0;
    // One place is given up and another player takes slot 50, so the count is back at 40 without
    // the player under test.
    top->forty_man_roster[50] = add_player(top, false)->id;
    player->is_on_secondary = 0;
    ASSERT_EQ(top->count_40_man_roster(), 40);
    league(1)->rules_disabled_list_days = 10;
    ASSERT_TRUE(top->place_on_disabled_list(player, false));
    // The placement itself puts him back on the 40-man roster, which takes the count one above the
    // limit.
    EXPECT_EQ(top->count_40_man_roster(), 41);
    EXPECT_EQ(player->injury_dl_left, 10);
    EXPECT_EQ(player->is_on_secondary, 1);
    EXPECT_EQ(count_id(top->active_roster, player->id), 0);
    EXPECT_EQ(count_id(top->disabled_list, player->id), 1);
    // One more above the limit refuses.
    PLAYER* next = top_player(5, 7);
    // One off and one on again keep the count at 41, now above the limit, so the same call that
    // worked before returns false.
    top->forty_man_roster[5] = 0;
    top->forty_man_roster[51] = add_player(top, false)->id;
    EXPECT_FALSE(top->place_on_disabled_list(next, false));
    top->update_roster_status_daily();
    expect_invariants(true, "after the placements");

    // Reserve roster: off the active and 40-man rosters, still in the organisation.
    PLAYER* reserve = top_player(6, 8);
    ASSERT_TRUE(top->place_on_reserve_roster(reserve));
    EXPECT_EQ(count_id(top->roster, reserve->id), 1);
    EXPECT_EQ(count_id(top->forty_man_roster, reserve->id), 0);
    EXPECT_EQ(reserve->is_active, 0);
    top->update_roster_status_daily();
    expect_invariants(true, "after the reserve move");
}

TEST_F(MoveLinesTest, ActiveRosterPullsBackAClaimAndGivesTheMinimumContract)
{
    // A local object takes the place of the fixture's news hooks so that the mails can be read.
    // The fixture's own are put back before the test ends, as this one is destroyed with it.
    RECORDING_TEAM_NEWS_REVOKES revokes;
    install_team_news_hooks(&revokes);
    PLAYER* player = top_player(30, 2);
    top->active_roster[0] = 0;
    player->is_on_waivers = 1;
    player->claimed_team_id = rival->team_id;
    // The rival is run by a human, and the claim it loses is reported by the one mail checked
    // below.
    rival->human_team = 1;
    player->contract.is_major = 0;
    player->contract.years = 1;
    database->world->date.set_date_and_time(20, 6, 2010, 12, 0, 0);
    ASSERT_TRUE(top->add_to_active_roster(player));
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_EQ(player->claimed_team_id, 0);
    EXPECT_EQ(player->is_active, 1);
    ASSERT_EQ(revokes.mails.size(), 1U);
    EXPECT_EQ(revokes.mails[0], "revoked 1 4 " + std::to_string(player->id));
    // He came with a minor contract; joining the top team's active roster turns it into a major
    // one at the league minimum, held by the top team.
    EXPECT_EQ(player->contract.is_major, 1);
    EXPECT_EQ(player->contract.salary0, 390000);
    EXPECT_EQ(player->contract.contract_team_id, top->team_id);
    EXPECT_EQ(player->contract.season_year, 2010);
    // An irrevocable waiver stays.
    PLAYER* other = top_player(31, 3);
    top->active_roster[1] = 0;
    other->is_on_waivers = 1;
    other->claimed_team_id = rival->team_id;
    other->irrevocable_waivers = 1;
    ASSERT_TRUE(top->add_to_active_roster(other));
    EXPECT_EQ(other->is_on_waivers, 1);
    // An affiliate knows no limit.
    fill_active(high_a, 30);
    PLAYER* free_agent = add_free_agent(9);
    ASSERT_TRUE(high_a->add_to_active_roster(free_agent));
    EXPECT_EQ(free_agent->team_id, high_a->team_id);
    // Expanded rosters raise the limit.
    league(1)->rosters_expanded = true;
    // Slots 0 and 1 were each freed and filled again, so the top team is back at 25 and it is the
    // expanded limit that lets this player in.
    PLAYER* expanded = top_player(32, 4);
    ASSERT_TRUE(top->add_to_active_roster(expanded));
    install_team_news_hooks(&news);
    top->update_roster_status_daily();
    expect_invariants(true, "after the active moves");
}
} // namespace team_roster_moves_test

namespace team_roster_moves_test
{
TEST_F(RosterMovesTest, FreeAgentCompensationCostsTheFirstPickStillOwned)
{
    LEAGUE* major = league(1);
    major->draft.rounds = 3;
    // The top team's first-round pick now belongs to the rival, so the signing has to pass over
    // round 1 and take the next pick still owned.
    major->draft.add_traded_pick(top->team_id, rival->team_id, 1, false); // first-rounder gone
    CONTRACT_OFFER offer;
    offer.is_major = 1;
    offer.years = 1;
    PLAYER* star = add_free_agent(6);
    // Names the organisation that is to receive the pick.
    star->last_organization_id = rival->team_id;
    star->fa_compensation_class = 3;
    ASSERT_TRUE(top->sign_free_agent(star, &offer, 0, true, true, false));
    EXPECT_EQ(major->draft.count_picks_owned(top->team_id, 2), 0);
    // The rival holds its own second-round pick and the one it was given, hence 2.
    EXPECT_EQ(major->draft.count_picks_owned(rival->team_id, 2), 2);
    EXPECT_EQ(star->fa_compensation_class, 0);

    // Nothing left from the second round on: nothing moves, the class is cleared all the same.
    major->draft.add_traded_pick(top->team_id, rival->team_id, 3, false);
    PLAYER* other = add_free_agent(7);
    other->last_organization_id = rival->team_id;
    other->fa_compensation_class = 2;
    // With rounds 1 and 2 already gone and round 3 traded just above, none of the three picks is
    // left. An unchanged number of trades shows that nothing was moved.
    const int32_t traded = major->draft.traded_picks.count;
    ASSERT_TRUE(top->sign_free_agent(other, &offer, 0, true, true, false));
    EXPECT_EQ(major->draft.traded_picks.count, traded);
    EXPECT_EQ(other->fa_compensation_class, 0);

    // Without the compensation rule the class stays.
    major->rules_fa_compensation = false;
    PLAYER* third = add_free_agent(8);
    third->last_organization_id = rival->team_id;
    third->fa_compensation_class = 1;
    ASSERT_TRUE(top->sign_free_agent(third, &offer, 0, true, true, false));
    EXPECT_EQ(third->fa_compensation_class, 1);
}
} // namespace team_roster_moves_test
