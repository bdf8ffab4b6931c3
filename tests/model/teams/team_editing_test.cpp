// The team page's edits: lineup spots, the pitching staff's drag and drop, staff
// appointments (the scout slots swap too), draft lists, the clearing operations, and
// indexes out of range that change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/people/coach.h"
#include "model/players/contract_offer.h"
#include "model/teams/draft_list.h"
#include "platform/message.h"
#include "tests/model/teams/organization_fixture.h"

namespace team_editing_test
{
using organization_fixture::OrganizationTest;

std::vector<uint8_t> team_bytes(TEAM* team)
{
    MESSAGE message;
    EXPECT_TRUE(team->put_to_data_device(&message));
    return std::vector<uint8_t>(message.get_data(), message.get_data() + message.get_size());
}

class TeamEditingTest : public OrganizationTest
{
  protected:
    int32_t id(int32_t index) const { return top->roster[index]; }
    PLAYER* player(int32_t index) const { return database->get_player(id(index)); }

    // Lineup 0 with the first eight players at positions 2..9 in order; spot 8 empty.
    void fill_lineup_zero()
    {
        for (int32_t spot = 0; spot < 8; ++spot)
            top->lineups[0][spot] = TEAM_LINEUP_SPOT{id(spot), static_cast<uint8_t>(spot + 2)};
    }

    COACH* add_coach(int32_t job)
    {
        COACH* coach = new COACH();
        database->add_coach(coach);
        if (job != 0)
        {
            coach->assign_to_team(top->team_id, 0, top->league_id);
            coach->occupation = static_cast<uint8_t>(job);
        }
        return coach;
    }

    std::vector<std::vector<int32_t>> draft_list_rows() const
    {
        std::vector<std::vector<int32_t>> rows;
        for (int32_t i = 0; i < top->draft_lists.count; ++i)
        {
            const DRAFT_LIST* e = static_cast<const DRAFT_LIST*>(top->draft_lists.items[i]);
            rows.push_back({e->list_key, e->rank, e->player_id});
        }
        return rows;
    }
};

TEST_F(TeamEditingTest, LineupSpots)
{
    fill_lineup_zero();
    const int32_t bench = id(20);
    // The only empty spot of a lineup without the designated hitter is the pitcher's.
    top->set_lineup_spot(0, bench, 8);
    EXPECT_EQ(top->lineups[0][8].player_id, 0);
    // On a filled spot he replaces its player; with no chart entry and his own position
    // (that of the spot-3 batter) taken, he plays nothing yet.
    player(20)->position = 5;
    top->set_lineup_spot(0, bench, 1);
    EXPECT_EQ(top->lineups[0][1].player_id, bench);
    EXPECT_EQ(top->lineups[0][1].position, 0);
    // The depth starter at shortstop plays shortstop, unless another spot has it.
    top->depth_charts[0][6].starter = id(21);
    top->set_lineup_spot(0, id(21), 0);
    EXPECT_EQ(top->lineups[0][0].position, 0); // spot 4 still plays shortstop
    top->lineups[0][4].position = 0;
    top->set_lineup_spot(0, id(21), 2);
    EXPECT_EQ(top->lineups[0][0].player_id, 0);
    EXPECT_EQ(top->lineups[0][2].player_id, id(21));
    EXPECT_EQ(top->lineups[0][2].position, 6);
    // Moving within the lineup keeps his position; the spot left behind is empty.
    top->set_lineup_spot(0, id(21), 5);
    EXPECT_EQ(top->lineups[0][5].player_id, id(21));
    EXPECT_EQ(top->lineups[0][5].position, 6);
    EXPECT_EQ(top->lineups[0][2].player_id, 0);
    // With the designated hitter every spot may be filled.
    top->set_lineup_spot(2, bench, 8);
    EXPECT_EQ(top->lineups[2][8].player_id, bench);
    EXPECT_EQ(top->lineups[2][8].position, 5);
}

TEST_F(TeamEditingTest, PitchingStaffDragAndDrop)
{
    TEAM_PITCHING_STAFF& staff = top->pitching_staff;
    staff.rotation[0] = id(0);
    staff.rotation[2] = id(1);
    staff.middle_relief[1] = id(2);
    staff.spot_starters[0] = id(3);
    staff.spot_start_pct[0] = 40;
    staff.closers[0] = id(4);
    staff.rotation_size = 5;
    // A rotation pitcher onto an occupied middle-relief slot: the reliever takes his place.
    top->move_pitching_staff_player(1, 0, id(0), 4, 1);
    EXPECT_EQ(staff.middle_relief[1], id(0));
    EXPECT_EQ(staff.rotation[0], id(2));
    // Onto an empty slot: the source slot empties.
    top->move_pitching_staff_player(1, 2, id(1), 5, 3);
    EXPECT_EQ(staff.setup[3], id(1));
    EXPECT_EQ(staff.rotation[2], 0);
    // A spot starter put into the rotation leaves his slot, and its percentage goes.
    top->set_pitching_staff_slot(1, id(3), 2);
    EXPECT_EQ(staff.rotation[2], id(3));
    EXPECT_EQ(staff.spot_starters[0], 0);
    EXPECT_EQ(staff.spot_start_pct[0], 0);
    // So does a closer.
    top->set_pitching_staff_slot(1, id(4), 3);
    EXPECT_EQ(staff.closers[0], 0);
    EXPECT_EQ(staff.rotation[3], id(4));
    // A reliever may also hold a spot-starter slot, but no longer a rotation slot.
    top->set_pitching_staff_slot(2, id(4), 1);
    EXPECT_EQ(staff.spot_starters[1], id(4));
    EXPECT_EQ(staff.rotation[3], 0);
    top->set_pitching_staff_slot(6, id(4), 0);
    EXPECT_EQ(staff.spot_starters[1], id(4));
    EXPECT_EQ(staff.closers[0], id(4));
    // From outside the staff onto a slot: its pitcher drops out.
    top->move_pitching_staff_player(0, 0, id(5), 4, 1);
    EXPECT_EQ(staff.middle_relief[1], id(5));
    EXPECT_EQ(top->get_pitching_staff_role(id(0)), TEAM_ROLE_NONE);
    // Clearing keeps the rotation settings.
    top->clear_pitching_staff();
    EXPECT_EQ(top->get_pitching_staff_role(id(5)), TEAM_ROLE_NONE);
    EXPECT_EQ(staff.spot_starters[1], 0);
    EXPECT_EQ(staff.rotation_size, 5);
}

TEST_F(TeamEditingTest, IndexesOutOfRangeChangeNothing)
{
    fill_lineup_zero();
    top->pitching_staff.rotation[0] = id(0);
    top->pitching_staff.closers[1] = id(1);
    top->pitching_staff.spot_start_pct[1] = 30; // an empty slot keeps its percentage
    COACH* coach = add_coach(STAFF_JOB_MANAGER);
    top->manager = coach->id;
    top->put_player_on_draft_list(id(2), 1, 1, 0);
    const std::vector<uint8_t> before = team_bytes(top);
    const std::vector<std::function<void()>> refusals = {
        [&] { top->set_lineup_spot(4, id(20), 0); },
        [&] { top->set_lineup_spot(-1, id(20), 0); },
        [&] { top->set_lineup_spot(0, id(20), 9); },
        [&] { top->set_lineup_spot(0, id(20), -1); },
        [&] { top->clear_lineup(4); },
        [&] { top->clear_depth_chart(-1); },
        [&] { top->move_pitching_staff_player(1, 6, id(0), 4, 0); },
        [&] { top->move_pitching_staff_player(1, 0, id(0), 6, 2); },
        [&] { top->move_pitching_staff_player(6, -1, id(1), 1, 0); },
        [&] { top->set_pitching_staff_slot(1, id(1), 6); },
        [&] { top->set_pitching_staff_slot(3, id(0), 2); },
        [&] { top->set_pitching_staff_slot(1, 0, 1); },
        [&] { top->move_pitching_staff_player(1, 1, 0, 2, 1); },
        [&] { top->assign_staff_job(coach->id, 0); },
        [&] { top->assign_staff_job(coach->id, 13); },
        [&] { top->assign_staff_job(9999, 1); },
        [&] { top->set_staff_job(coach->id, 14); },
        [&] { top->put_player_on_draft_list(id(3), 1, 0, 0); },
        [&] { top->put_player_on_draft_list(id(3), -1, 1, 0); },
        [&] { top->put_player_on_draft_list(id(3), 0, 0, 0); },
        [&] { top->put_player_on_draft_list(0, 1, 2, 0); },
        [&] { top->copy_draft_list(1, 1); },
    };
    for (size_t i = 0; i < refusals.size(); ++i)
    {
        refusals[i]();
        EXPECT_EQ(team_bytes(top), before) << "refusal " << i;
    }
    EXPECT_EQ(coach->occupation, STAFF_JOB_MANAGER);
}

TEST_F(TeamEditingTest, StaffAppointmentsSwapJobsScoutSlotsIncluded)
{
    COACH* gm = add_coach(STAFF_JOB_GENERAL_MANAGER);
    COACH* manager = add_coach(STAFF_JOB_MANAGER);
    COACH* scout = add_coach(STAFF_JOB_SCOUT_1 + 1);
    COACH* outsider = add_coach(0);
    top->general_manager = gm->id;
    top->manager = manager->id;
    top->scouts1 = scout->id;
    manager->task_queue.add(new COACH_TASK());
    manager->current_task.busy = 1;
    manager->current_task.days_left = 4;

    // The manager made general manager: the old general manager manages.
    top->assign_staff_job(manager->id, STAFF_JOB_GENERAL_MANAGER);
    EXPECT_EQ(top->general_manager, manager->id);
    EXPECT_EQ(top->manager, gm->id);
    EXPECT_EQ(manager->occupation, STAFF_JOB_GENERAL_MANAGER);
    EXPECT_EQ(gm->occupation, STAFF_JOB_MANAGER);
    EXPECT_EQ(manager->task_queue.count, 0);
    EXPECT_EQ(manager->current_task.busy, 0);
    EXPECT_EQ(manager->current_task.days_left, 0);

    // A scout made manager leaves his scout slot to the old manager.
    top->assign_staff_job(scout->id, STAFF_JOB_MANAGER);
    EXPECT_EQ(top->manager, scout->id);
    EXPECT_EQ(top->scouts1, gm->id);
    EXPECT_EQ(gm->occupation, STAFF_JOB_SCOUT_1 + 1);
    EXPECT_EQ(top->get_staff_job(scout->id), STAFF_JOB_MANAGER);

    // An outsider put into a scout slot: linked to the club; the scout he displaces has
    // no other job to take, so he keeps no job without a slot.
    top->assign_staff_job(outsider->id, STAFF_JOB_SCOUT_1 + 1);
    EXPECT_EQ(top->scouts1, outsider->id);
    EXPECT_EQ(outsider->team_id, top->team_id);
    EXPECT_EQ(outsider->occupation, STAFF_JOB_SCOUT_1 + 1);
    EXPECT_EQ(gm->occupation, STAFF_JOB_NONE);

    // A coach found in two slots keeps only the one he is appointed to.
    top->scouts3 = manager->id;
    top->assign_staff_job(manager->id, STAFF_JOB_BENCH_COACH);
    EXPECT_EQ(top->bench_coach, manager->id);
    EXPECT_EQ(top->general_manager, 0);
    EXPECT_EQ(top->scouts3, 0);

    // Without the swap: the slot alone, and the tasks stay.
    outsider->task_queue.add(new COACH_TASK());
    top->set_staff_job(outsider->id, STAFF_JOB_TEAM_DOCTOR);
    EXPECT_EQ(top->doctor, outsider->id);
    EXPECT_EQ(top->scouts1, outsider->id);
    EXPECT_EQ(outsider->task_queue.count, 1);
}

TEST_F(TeamEditingTest, DraftLists)
{
    const int32_t a = id(30), b = id(31), c = id(32);
    top->put_player_on_draft_list(a, 1, 1, 0);
    top->put_player_on_draft_list(b, 2, 1, 0);
    top->put_player_on_draft_list(c, 2, 2, 0);
    top->put_player_on_draft_list(a, 2, 4, 0);
    // "Add to all Draft Lists": lists 1 and 3 only, each at its lowest free rank.
    top->put_player_on_draft_list(b, 0, 0, 3);
    EXPECT_EQ(draft_list_rows(),
              (std::vector<std::vector<int32_t>>{{1, 1, a}, {2, 1, b}, {2, 2, c}, {2, 4, a}, {1, 2, b}, {3, 1, b}}));
    // A rank that is taken changes hands; the player's old entry of that list goes.
    top->put_player_on_draft_list(a, 2, 1, 0);
    EXPECT_EQ(draft_list_rows(),
              (std::vector<std::vector<int32_t>>{{1, 1, a}, {2, 1, a}, {2, 2, c}, {1, 2, b}, {3, 1, b}}));
    top->copy_draft_list(2, 2);
    EXPECT_EQ(draft_list_rows().size(), 5u);
    top->copy_draft_list(2, 3);
    EXPECT_EQ(draft_list_rows(),
              (std::vector<std::vector<int32_t>>{{1, 1, a}, {2, 1, a}, {2, 2, c}, {1, 2, b}, {3, 1, a}, {3, 2, c}}));
    top->remove_draft_list_rank(3, 1);
    top->remove_player_from_draft_lists(c);
    EXPECT_EQ(draft_list_rows(), (std::vector<std::vector<int32_t>>{{1, 1, a}, {2, 1, a}, {1, 2, b}}));
    top->clear_draft_list(1);
    EXPECT_EQ(draft_list_rows(), (std::vector<std::vector<int32_t>>{{2, 1, a}}));
}

TEST_F(TeamEditingTest, ClearingTodaysOffersAndRemovingFromALists)
{
    top->manager_strategies[3][8].stealing = 4;
    top->gm_preferences.num_pitchers = 11;
    top->depth_charts[2][6].utility2.player_id = id(0);
    top->lineups[3][4] = TEAM_LINEUP_SPOT{id(1), 6};
    top->clear_manager_strategies();
    top->clear_gm_preferences();
    top->clear_depth_chart(2);
    top->clear_lineup(3);
    EXPECT_EQ(top->manager_strategies[3][8].stealing, 0);
    EXPECT_EQ(top->gm_preferences.num_pitchers, 0);
    EXPECT_EQ(top->depth_charts[2][6].utility2.player_id, 0);
    EXPECT_EQ(top->lineups[3][4].player_id, 0);

    int32_t x = 1, y = 2, z = 3;
    PTRARRAY list;
    list.add(&x);
    list.add(&y);
    list.add(&z);
    list.add(&y);
    EXPECT_TRUE(ptrarray_remove_item(&y, &list));
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.items[0], &x);
    EXPECT_EQ(list.items[1], &z);
    EXPECT_EQ(list.items[2], &y);
    EXPECT_FALSE(ptrarray_remove_item(&x + 100, &list));
    EXPECT_FALSE(ptrarray_remove_item(&x, nullptr));

    // Today's made offers of the club; not withdrawn ones, not other days, not others'.
    const CALENDAR_DATE today = database->world->date;
    CALENDAR_DATE yesterday = today;
    yesterday.subtract_days(1);
    struct OFFER_CASE
    {
        int32_t team;
        bool made;
        bool withdrawn;
        bool today;
        bool expected;
    };
    const OFFER_CASE cases[] = {{1, true, false, true, true},   {1, false, false, true, false},
                                {1, true, true, true, false},   {1, true, false, false, false},
                                {4, true, false, true, false}};
    std::vector<CONTRACT_OFFER*> expected;
    for (const OFFER_CASE& c : cases)
    {
        CONTRACT_OFFER* offer = new CONTRACT_OFFER();
        offer->contract_team_id = c.team;
        offer->submitted = c.made ? 1 : 0;
        offer->withdrawn = c.withdrawn ? 1 : 0;
        offer->offer_date = c.today ? today : yesterday;
        database->add_contract_offer(offer);
        if (c.expected)
            expected.push_back(offer);
    }
    PTRARRAY offers;
    top->collect_todays_contract_offers(&offers, 1);
    ASSERT_EQ(offers.count, static_cast<int32_t>(expected.size()));
    EXPECT_EQ(offers.items[0], expected[0]);
}
// The drops that exchange two places take each player's position along; the game
// lineup keeps its last empty place for the pitcher unless the designated hitter bats.
TEST_F(TeamEditingTest, SwapsCarryPositionsAndTheGameLineupKeepsThePitchersPlace)
{
    fill_lineup_zero();
    top->swap_lineup_spots(0, id(1), 6);
    EXPECT_EQ(id(1), top->lineups[0][6].player_id);
    EXPECT_EQ(3, top->lineups[0][6].position);
    EXPECT_EQ(id(6), top->lineups[0][1].player_id);
    EXPECT_EQ(8, top->lineups[0][1].position);
    top->swap_lineup_spots(0, id(1), 8); // onto the empty place: he moves, the place he left is empty
    EXPECT_EQ(id(1), top->lineups[0][8].player_id);
    EXPECT_EQ(3, top->lineups[0][8].position);
    EXPECT_EQ(0, top->lineups[0][6].player_id);
    EXPECT_EQ(0, top->lineups[0][6].position);
    const auto before = team_bytes(top);
    top->swap_lineup_spots(0, id(30), 2); // not in the lineup
    top->swap_lineup_spots(4, id(1), 2);
    top->swap_day_lineup_spots(7, id(1), 2);
    EXPECT_EQ(before, team_bytes(top));

    top->seven_day_lineups[3][0] = {id(2), 5};
    top->seven_day_lineups[3][4] = {id(3), 7};
    top->swap_day_lineup_spots(3, id(2), 4);
    EXPECT_EQ(id(2), top->seven_day_lineups[3][4].player_id);
    EXPECT_EQ(5, top->seven_day_lineups[3][4].position);
    EXPECT_EQ(7, top->seven_day_lineups[3][0].position);

    for (int32_t spot = 0; spot < 8; ++spot)
        top->game_lineup[spot] = TEAM_LINEUP_SPOT{id(spot), static_cast<uint8_t>(spot + 2)};
    top->set_game_lineup_spot(id(20), 8, false);
    EXPECT_EQ(0, top->game_lineup[8].player_id)
        << "without the designated hitter the ninth place is the pitcher's";
    top->set_game_lineup_spot(id(20), 8, true);
    EXPECT_EQ(id(20), top->game_lineup[8].player_id);
    EXPECT_EQ(0, top->game_lineup[8].position);
    top->set_game_lineup_spot(id(21), 3, false); // a filled place takes him
    EXPECT_EQ(id(21), top->game_lineup[3].player_id);
    top->swap_game_lineup_spots(id(0), 3);
    EXPECT_EQ(id(0), top->game_lineup[3].player_id);
    EXPECT_EQ(2, top->game_lineup[3].position);
    EXPECT_EQ(id(21), top->game_lineup[0].player_id);
    EXPECT_EQ(0, top->game_lineup[0].position);
}
} // namespace team_editing_test
