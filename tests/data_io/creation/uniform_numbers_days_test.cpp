// A new world of the major league and its triple-A league, made in the new game's order:
// after every simulated day, from the inaugural draft through spring training into the
// first week of the season, no two players a club holds wear one number.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/players/player.h"
#include "model/world/world_data_versions.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t MAL = 1;
constexpr int32_t IL = 10;

class UniformNumbersDays : public new_world_fixture::SEEDED_NEW_WORLD_TEST
{
};

// The numbers worn twice on each club, as "team: number (first id, second id)".
std::string shared_numbers()
{
    std::string shared;
    for (int32_t t = 1; t <= db->teams.count; ++t)
    {
        const TEAM* team = db->get_team(t);
        if (team == nullptr || team->deleted || team->allstar_team)
            continue;
        std::map<int32_t, int32_t> wearer;
        for (int32_t id : team->roster)
            if (const PLAYER* player = id > 0 ? db->get_player(id) : nullptr)
                if (const auto [at, fresh] = wearer.emplace(player->uniform_number, id); !fresh)
                    shared += " " + std::to_string(t) + ": " + std::to_string(player->uniform_number) + " (" +
                              std::to_string(at->second) + ", " + std::to_string(id) + ")";
    }
    return shared;
}

TEST_F(UniformNumbersDays, NoClubHasANumberTwiceAfterAnyDayFromTheDraftIntoTheSeason)
{
    std::string error;
    ASSERT_TRUE(new_world_runner::create_world({MAL, IL}, &error)) << error << " " << last_error();
    EXPECT_EQ(shared_numbers(), "") << "the new world";
    const int32_t open_before = new_world_runner::unplayed_games(MAL);
    int32_t days_played = 0;
    for (int32_t day = 0; day < 200 && days_played < 7; ++day)
    {
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        const CALENDAR_DATE& date = db->world->date;
        const std::string shared = shared_numbers();
        ASSERT_EQ(shared, "") << date.get_day() << "/" << date.get_month();
        if (new_world_runner::unplayed_games(MAL) < open_before)
            ++days_played;
    }
    EXPECT_EQ(days_played, 7) << "the season began";
    EXPECT_GE(new_world_runner::count_roster_players(MAL), 30 * 25);
}
} // namespace
