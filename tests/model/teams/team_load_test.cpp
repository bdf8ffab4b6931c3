// What opening a game does for teams and their staff, and that roster operations
// survive a save and a reopen byte for byte.
#include <gtest/gtest.h>

#include "model/people/coach.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/random_numbers.h"

namespace team_load_test
{
using database_game_fixture::DatabaseGameTest;
using database_game_fixture::without_save_time;

// Opening a game can draw a visor colour from the shared random generator, so the suite needs a
// teardown beyond the one the base fixture has.
class TeamLoadTest : public DatabaseGameTest
{
  protected:
    void TearDown() override
    {
        // The generator is put back before the base class takes the game down, so that no test
        // inherits the position another one left it in.
        reset_random_generator();
        DatabaseGameTest::TearDown();
    }
};

// The inputs carry no alpha: 0x123456 comes out as 0xFF123456. Uniform parts left unset are filled
// from the club's colours, cap and jersey main from the background and jersey secondary from the
// text, while the visor and pin stripes set here keep their own.
TEST(TeamColorsTest, NormalizingMakesEveryColourOpaqueAndFillsTheUniform)
{
    TEAM team("A", "B", "C");
    team.background_color = 0x123456;
    team.third_color = 0x010203;
    team.text_color = 0x00ABCDEF;
    team.jersey_pin_stripes_color = 0x000011;
    team.ballcaps_visor_color = 0x222222;
    team.normalize_colors();
    EXPECT_EQ(static_cast<uint32_t>(team.background_color), 0xFF123456u);
    EXPECT_EQ(static_cast<uint32_t>(team.third_color), 0xFF010203u);
    EXPECT_EQ(static_cast<uint32_t>(team.text_color), 0xFFABCDEFu);
    EXPECT_EQ(static_cast<uint32_t>(team.ballcaps_main_color), 0xFF123456u);
    EXPECT_EQ(static_cast<uint32_t>(team.ballcaps_visor_color), 0xFF222222u);
    EXPECT_EQ(static_cast<uint32_t>(team.jersey_main_color), 0xFF123456u);
    EXPECT_EQ(static_cast<uint32_t>(team.jersey_secondary_color), 0xFFABCDEFu);
    EXPECT_EQ(static_cast<uint32_t>(team.jersey_pin_stripes_color), 0xFF000011u);
    // A second pass changes nothing.
    team.normalize_colors();
    EXPECT_EQ(static_cast<uint32_t>(team.jersey_main_color), 0xFF123456u);
}

// An unset visor takes a colour the club has, once: looking at it again (each dump of the
// world does) draws nothing and finds the same colour, whatever the draw was.
TEST(TeamColorsTest, AnUnsetVisorIsDrawnOnceFromTheColoursTheClubHas)
{
    // The rows are background only, text only, both, and neither. A club without colours has
    // nothing to draw from, so its visor stays 0.
    struct CASE
    {
        int32_t background, text;
        bool drawn;
    } cases[] = {{1, 0, true}, {0, 2, true}, {1, 2, true}, {0, 0, false}};
    for (const CASE& c : cases)
        for (uint32_t seed = 1; seed <= 60; ++seed)
        {
            SCOPED_TRACE(::testing::Message() << c.background << " " << c.text << " seed " << seed);
            TEAM team("A", "B", "C");
            team.background_color = c.background;
            team.text_color = c.text;
            seed_random_generator(seed);
            const int32_t first = team.get_cap_visor_color();
            // The next number serves as a fingerprint of how far one look has moved the generator.
            const int32_t after_one = get_random_number(1000000);
            seed_random_generator(seed);
            // Seeding again and clearing the visor replays the first draw. The two looks after it
            // must be free, or the number that follows would differ from after_one. In the row
            // without colours the visor stays 0, so three looks match one only if none of them
            // draws.
            team.ballcaps_visor_color = 0;
            team.get_cap_visor_color();
            EXPECT_EQ(team.get_cap_visor_color(), first);
            EXPECT_EQ(team.get_cap_visor_color(), first);
            EXPECT_EQ(get_random_number(1000000), after_one) << "a second look drew again";
            EXPECT_EQ(first != 0, c.drawn);
            EXPECT_TRUE(first == c.background || first == c.text);
        }
    // This is a plain TEST without the fixture's teardown, so it has to reset the generator
    // itself.
    reset_random_generator();
}

TEST_F(TeamLoadTest, OpeningAGameLinksStaffToTheirClubAndRepairsColours)
{
    TEAM* alpha = database->get_team(1);
    TEAM* beta = database->get_team(2);
    beta->league_id = 0;
    alpha->affiliates[0] = 2;
    beta->parent_team_id = 1;
    // Coach 1 should come back with team 2 from this link, organization 1 from beta's parent team
    // and league 0 from beta itself.
    beta->manager = 1; // Carl, whose own record names no club
    alpha->background_color = 0x00336699;
    alpha->text_color = 0x00FFFFFF;
    ASSERT_EQ(database->get_coach(1)->team_id, 0);
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen());

    const COACH* carl = database->get_coach(1);
    EXPECT_EQ(carl->team_id, 2);
    EXPECT_EQ(carl->organization_id, 1);
    EXPECT_EQ(carl->league_id, 0);
    // Pointers are fetched again after a reopen and not carried across it.
    alpha = database->get_team(1);
    beta = database->get_team(2);
    EXPECT_EQ(static_cast<uint32_t>(alpha->background_color), 0xFF336699u);
    EXPECT_EQ(static_cast<uint32_t>(alpha->jersey_secondary_color), 0xFFFFFFFFu);
    EXPECT_NE(alpha->ballcaps_visor_color, 0);
    // A palette never set stays unset.
    EXPECT_EQ(beta->background_color, 1);
    // Beta's background of 1 counts as unset: it gains no alpha and is not copied into the jersey
    // as alpha's colour is.
    EXPECT_EQ(beta->jersey_main_color, 0);
}

TEST_F(TeamLoadTest, RosterOperationsSurviveSaveOpenSave)
{
    TEAM* alpha = database->get_team(1);
    alpha->background_color = 0x00336699;
    // This first save and open lets the load settle colours and links, so the later comparison
    // sees just the roster changes.
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen());
    alpha = database->get_team(1);
    TEAM* beta = database->get_team(2);
    PLAYER* leaving = database->get_player(alpha->roster[0]);
    ASSERT_NE(leaving, nullptr);
    leaving->assign_to_team(1, 0, 0);
    // The player is put into an active slot and a lineup by hand, so that the removal has entries
    // to clear before beta takes him.
    alpha->active_roster[0] = leaving->id;
    alpha->lineups[0][0].player_id = leaving->id;
    alpha->remove_player_from_organization(leaving, true, false);
    ASSERT_TRUE(beta->add_player_to_roster(leaving));
    alpha->update_roster_status_daily();
    beta->update_roster_status_daily();
    const int32_t leaving_id = leaving->id;
    ASSERT_TRUE(database->save_database(false));
    const auto first = read_game_files();
    ASSERT_TRUE(reopen());
    // Nothing is changed between the open and this save, so a field that is not stored, or that
    // loading alters, shows up as a byte difference.
    ASSERT_TRUE(database->save_database(false));
    const auto second = read_game_files();
    // The loop walks the first set only; equal sizes are needed to notice an extra file in the
    // second.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first)
        EXPECT_TRUE(without_save_time(bytes, name) == without_save_time(second.at(name), name)) << name;
    EXPECT_EQ(database->get_player(leaving_id)->team_id, 2);
}
} // namespace team_load_test
