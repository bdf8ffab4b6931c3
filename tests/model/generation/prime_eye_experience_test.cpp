// Experience sharpens a prime batter's eye a little in a season, not every week: over a
// year of weekly development steps his eye target rises at most once.
#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/generation/player_development.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace prime_eye_experience_test
{
class PrimeEyeExperience : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* database = nullptr;

    void SetUp() override
    {
        seed_random_generator(11);
        database = new DATABASE("eye.lg");
        db = database;
        database->world = new WORLD();
    }
    void TearDown() override
    {
        reset_random_generator();
        reset_databases();
        database_test_paths::remove_database_test_paths();
    }

    // A free agent of 27 whose ratings stand at his talent.
    PLAYER* add_batter()
    {
        PLAYER* p = new PLAYER();
        database->add_player(p);
        p->age = 27;
        p->position = 6;
        p->personality_work_ethic = 100;
        p->personality_intelligence = 100;
        p->hidden_value_1 = get_random_number(10000000);
        p->hidden_value_2 = get_random_number(10000000);
        p->hidden_roll_c = get_random_number(10000000);
        p->hidden_roll_d = get_random_number(10000000);
        for (BATTING_RATINGS* b : {&p->batting_ratings_overall, &p->batting_ratings_vsl, &p->batting_ratings_vsr,
                                   &p->batting_ratings_talent, &p->batting_talent_target})
            *b = {100, 100, 100, 100, 5, 100, 100};
        return p;
    }
};

TEST_F(PrimeEyeExperience, AYearOfWeeklyStepsRaisesTheEyeTargetAtMostOnce)
{
    // Weekly at 4 in 100 a step, four in five of these batters would gain twice or more
    // in a year and the whole group about 200 times.
    constexpr int32_t BATTERS = 100;
    PLAYER* batters[BATTERS] = {};
    int32_t gains[BATTERS] = {};
    for (PLAYER*& p : batters)
        p = add_batter();
    CALENDAR_DATE& date = database->world->date;
    date.set_date_and_time(3, 1, 2010, 12, 0, 0);
    int32_t total = 0;
    for (int32_t week = 0; week < 52; ++week)
    {
        for (int32_t i = 0; i < BATTERS; ++i)
        {
            PLAYER* p = batters[i];
            p->develop();
            const int32_t before = p->batting_talent_target.eye;
            develop_prime_batter();
            if (p->batting_talent_target.eye > before)
            {
                ++gains[i];
                ++total;
            }
        }
        date.add_days(7);
    }
    for (int32_t i = 0; i < BATTERS; ++i)
        EXPECT_LE(gains[i], 1) << "batter " << i;
    // Once a season at 4 in 100: a handful of the hundred.
    EXPECT_LE(total, 15);
}
} // namespace prime_eye_experience_test
