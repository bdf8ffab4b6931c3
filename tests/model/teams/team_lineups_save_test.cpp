// The charts, lineups, pitching staff, staff and draft lists the builds and edits leave
// survive a save and a reopen byte for byte.
#include <gtest/gtest.h>

#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/teams/team.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace team_lineups_save_test
{
using database_game_fixture::DatabaseGameTest;
using database_game_fixture::without_save_time;

TEST_F(DatabaseGameTest, BuildsAndEditsSurviveSaveOpenSave)
{
    // Opening repairs what the built game leaves loose; the comparison starts after it.
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen());
    TEAM* alpha = database->get_team(1);
    for (int32_t i = 0; i < 3; ++i)
    {
        alpha->active_roster[i] = alpha->roster[i];
        PLAYER* p = database->get_player(alpha->roster[i]);
        p->position = static_cast<uint8_t>(2 + i);
        p->fielding_experience[2 + i] = 200;
        p->fielding_ratings.catcher_ability = p->fielding_ratings.infield_range = 120;
        p->calculate_values(nullptr, nullptr, false, false); // as the player editor does
    }
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
        alpha->build_depth_chart(chart, chart == 0, false);
    alpha->build_all_lineups(true);
    alpha->set_lineup_spot(2, alpha->roster[1], 8);
    alpha->pitching_staff.rotation_size = 4;
    alpha->set_pitching_staff_slot(1, alpha->roster[2], 1);
    alpha->set_pitching_staff_slot(2, alpha->roster[0], 0);
    alpha->choose_next_starter();
    alpha->assign_staff_job(1, STAFF_JOB_MANAGER);
    alpha->assign_staff_job(2, STAFF_JOB_GENERAL_MANAGER); // the scout leaves his slot
    alpha->put_player_on_draft_list(alpha->roster[0], 0, 0, 2);
    alpha->copy_draft_list(1, 3);
    ASSERT_NE(alpha->depth_charts[0][2].starter, 0);
    ASSERT_TRUE(database->save_database(false));
    const auto first = read_game_files();
    ASSERT_TRUE(reopen());
    alpha = database->get_team(1);
    EXPECT_EQ(alpha->manager, 1);
    EXPECT_EQ(alpha->general_manager, 2);
    EXPECT_EQ(alpha->draft_lists.count, 3);
    EXPECT_EQ(database->get_coach(2)->occupation, STAFF_JOB_GENERAL_MANAGER);
    ASSERT_TRUE(database->save_database(false));
    const auto second = read_game_files();
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first)
        EXPECT_TRUE(without_save_time(bytes, name) == without_save_time(second.at(name), name)) << name;
}
} // namespace team_lineups_save_test
