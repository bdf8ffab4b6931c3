/*
 * Checks how a WORLD starts out, how it turns its own settings into derived values, and what
 * becomes of pointers it borrows from a DATABASE. The first group builds each WORLD on the stack,
 * calls one operation and compares the fields afterwards. Password hashing limits and rating
 * display settings live outside the WORLD, so that fixture resets them after each test. The second
 * group puts a WORLD into a DATABASE, frees a slot, fills it again and looks for pointers to the
 * former occupant.
 */
#include <gtest/gtest.h>

#include <sodium.h>

#include <set>
#include <string>

#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/password_hash.h"
#include "util/random_numbers.h"
#include "util/rating_scales.h"

namespace world_test
{
class WorldTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The limits go down to the smallest libsodium accepts, since hashing at normal cost would
        // slow every password check here. They outlast a single WORLD, hence the reset in
        // TearDown.
        set_password_hash_limits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        reset_random_generator();
    }
    void TearDown() override
    {
        reset_password_hash_limits();
        // PublishedScalesFollowTheWorld overwrites these shared settings; without the reset its
        // scales would carry over into later tests.
        reset_rating_display_settings();
    }
};

TEST_F(WorldTest, NewWorldHasTheDocumentedDefaults)
{
    WORLD world;
    EXPECT_EQ(world.format_version, -1);
    EXPECT_EQ(world.start_year, 2008);
    const uint8_t weights[4] = {50, 15, 5, 30};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(world.evaluation_weights[i], weights[i]) << i;
    EXPECT_STREQ(world.team_exports_directory.c_str(), "/exports");
    // An empty password text must still have a buffer behind it, so this is checked apart from the
    // empty content.
    EXPECT_TRUE(world.ftp_password.has_buffer());
    EXPECT_STREQ(world.ftp_password.c_str(), "");
    EXPECT_EQ(world.ftp_port, 21);
    EXPECT_EQ(world.position_player_fatigue, 2);
    EXPECT_EQ(world.replays_from, 3);
    EXPECT_EQ(world.no_beard_share, 70);
    EXPECT_EQ(world.talent_change_randomness, 100);
    EXPECT_EQ(world.adjust_hitters_at_bats, 250);
    EXPECT_EQ(world.weaken_pitchers_innings, 10);
    EXPECT_EQ(world.automator_dfa_days, 3);
    EXPECT_EQ(world.actual_ratings_scale, 4);
    EXPECT_EQ(world.cut_off_ratings_at_max, 1);
    EXPECT_EQ(world.unlocked, 0);
    EXPECT_EQ(world.password.length(), 0);
}

TEST_F(WorldTest, EvaluationWeightsAreNormalisedToPercent)
{
    // Each weight becomes its percentage of the sum: four tens sum to 40, and 10 * 100 / 40 gives
    // 25. Fractions are dropped and not handed out again, so 1, 1, 1, 0 gives three times 33, a
    // total of 99. A sum of zero cannot be divided by and brings back the default weights.
    struct
    {
        uint8_t weights[4];
        uint8_t expected[4];
    } cases[] = {
        {{0, 0, 0, 0}, {50, 15, 5, 30}},
        {{10, 10, 10, 10}, {25, 25, 25, 25}},
        {{60, 20, 10, 10}, {60, 20, 10, 10}},
        {{100, 100, 0, 0}, {50, 50, 0, 0}},
        {{1, 1, 1, 0}, {33, 33, 33, 0}},
    };
    for (const auto& c : cases)
    {
        WORLD world;
        for (int32_t i = 0; i < 4; ++i)
            world.evaluation_weights[i] = c.weights[i];
        world.normalize_evaluation_weights();
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(world.evaluation_weights[i], c.expected[i]) << int(c.weights[0]) << " index " << i;
    }
}

TEST_F(WorldTest, BeardSharesSplitThePercentageOverTheFirstList)
{
    WORLD world;
    // An id of -1 marks an absent layer. With the default no_beard_share of 70, 30 percent is
    // passed in and the layers checked get 10 each, in the row of two layers as in the row of
    // three, so a row's own layer count does not set the share.
    world.beard_table = {WORLD_BEARD_ROW{{{1, 0}, {2, 0}, {-1, -1}, {-1, -1}, {-1, -1}}},
                         WORLD_BEARD_ROW{{{3, 0}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}},
                         WORLD_BEARD_ROW{{{4, 0}, {5, 0}, {6, 0}, {-1, -1}, {-1, -1}}}};
    world.set_beard_layer_shares(100 - world.no_beard_share);
    EXPECT_EQ(world.beard_table[0][0].share, 10);
    EXPECT_EQ(world.beard_table[0][1].share, 10);
    EXPECT_EQ(world.beard_table[2][2].share, 10);
    // Absent layers stay absent.
    EXPECT_EQ(world.beard_table[0][2].share, -1);
    EXPECT_EQ(world.beard_table[1][1].id, -1);
}

TEST_F(WorldTest, ValueBandsFollowTheFactorsOfTheBase)
{
    // Upper limits belong to the lower band: against a base of 100, 10 is still band 0 and 11 is
    // band 1, just as 65 is band 3 and 66 band 4. Values far above the base stay in band 20, and a
    // negative value lands there too.
    struct
    {
        int32_t value;
        int32_t base;
        int32_t band;
    } cases[] = {
        {0, 100, 0},   {10, 100, 0},  {11, 100, 1},  {30, 100, 1},  {100, 100, 6},
        {101, 100, 7}, {350, 100, 20}, {351, 100, 20}, {400, 100, 20}, {401, 100, 20},
        {-5, 100, 20}, {65, 100, 3},   {66, 100, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(get_value_band(c.value, c.base), c.band) << c.value << "/" << c.base;
}

TEST_F(WorldTest, KeyTextIsTwentyOneToThirtyLettersFromBToX)
{
    std::set<size_t> lengths;
    for (int32_t i = 0; i < 200; ++i)
    {
        WORLD world;
        world.create_key_text();
        std::string key = world.key_text.c_str();
        ASSERT_GE(key.size(), 21u);
        ASSERT_LE(key.size(), 30u);
        lengths.insert(key.size());
        for (char c : key)
            ASSERT_TRUE(c >= 'B' && c <= 'x') << key;
    }
    // Ten lengths are possible, 21 to 30; seeing more than five of them in 200 keys shows that the
    // length really varies.
    EXPECT_GT(lengths.size(), 5u);
}

TEST_F(WorldTest, WorldWithoutPasswordAcceptsAnythingAndStaysLocked)
{
    WORLD world;
    for (const char* text : {"", "anything"})
    {
        // Passing the check and being unlocked are separate: with no password set, the check
        // succeeds but leaves the flag at 0.
        EXPECT_TRUE(world.check_password(text));
        EXPECT_EQ(world.unlocked, 0);
    }
}

TEST_F(WorldTest, PasswordIsHeldAsAHashAndUnlocksUntilAFailedCheck)
{
    WORLD world;
    world.create_key_text();
    ASSERT_TRUE(world.set_password("commish!"));
    EXPECT_TRUE(is_password_hash(world.password.c_str()));
    EXPECT_EQ(std::string(world.password.c_str()).find("commish!"), std::string::npos);
    EXPECT_EQ(world.unlocked, 1);
    // Unlocked: any text passes.
    EXPECT_TRUE(world.check_password("wrong"));

    // A password change clears the flag first; a wrong old password keeps it locked.
    world.unlocked = 0;
    EXPECT_FALSE(world.check_password("wrong"));
    EXPECT_EQ(world.unlocked, 0);
    // Empty text gets no special pass once a password is set, unlike in a world without one.
    EXPECT_FALSE(world.check_password(""));
    EXPECT_TRUE(world.check_password("commish!"));
    EXPECT_EQ(world.unlocked, 1);
}

TEST_F(WorldTest, PublishedScalesFollowTheWorld)
{
    WORLD world;
    // The four scales all differ, so a value published to the wrong setting would show up.
    world.actual_ratings_scale = 1;
    world.potential_ratings_scale = 2;
    world.coach_ratings_scale = 6;
    world.other_ratings_scale = 5;
    world.cut_off_ratings_at_max = 0;
    world.publish_rating_scales();
    EXPECT_EQ(rating_display_settings.player_actual_scale, 1);
    EXPECT_EQ(rating_display_settings.player_potential_scale, 2);
    EXPECT_EQ(rating_display_settings.coach_scout_scale, 6);
    EXPECT_EQ(rating_display_settings.other_player_scale, 5);
    EXPECT_FALSE(rating_display_settings.cut_off_at_max);
}

// Borrowed pointers must not outlive a slot's reuse.
class WorldBorrowedPointerTest : public ::testing::Test
{
  protected:
    // Members are built in the order they are declared, so the test paths are registered before
    // the DATABASE is constructed. Keep this one first.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"borrowed.lg"};
    void SetUp() override { database.world = new WORLD(); }
    void TearDown() override { database_test_paths::remove_database_test_paths(); }
};

TEST_F(WorldBorrowedPointerTest, CoachCandidateIsDroppedWhenItsSlotIsReused)
{
    PLAYER* retired = new PLAYER();
    PLAYER* other = new PLAYER();
    database.add_player(retired);
    database.add_player(other);
    database.world->coach_candidates.add(retired);
    database.world->coach_candidates.add(other);

    database.delete_player(retired);
    PLAYER* newcomer = new PLAYER();
    // A result of 1 shows that the newcomer took over the slot of the first player added, which is
    // the case under test.
    ASSERT_EQ(database.add_player(newcomer), 1);
    ASSERT_EQ(database.world->coach_candidates.count, 1);
    EXPECT_EQ(database.world->coach_candidates.items[0], other);
}

TEST_F(WorldBorrowedPointerTest, CurrentAndSelectedManagerAreDroppedWhenTheirSlotIsReused)
{
    HUMAN_MANAGER* manager = new HUMAN_MANAGER();
    database.add_human_manager(manager);
    ASSERT_EQ(database.current_manager, manager);
    database.selected_manager = manager;
    manager->set_deleted(true);
    HUMAN_MANAGER* replacement = new HUMAN_MANAGER();
    ASSERT_EQ(database.add_human_manager(replacement), 1);
    // Either null or the replacement is accepted; what is ruled out is a pointer still leading to
    // the old manager.
    EXPECT_TRUE(database.current_manager == nullptr || database.current_manager == replacement);
    EXPECT_TRUE(database.selected_manager == nullptr || database.selected_manager == replacement);
}
} // namespace world_test
