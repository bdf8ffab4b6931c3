// The shipped injury table answers every draw the game engine and the daily check can
// make: each class of game injury, for every length a draw can give, short or long,
// season-ending or career-ending, and day-to-day where the injury is short.
#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/database/injury.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace
{
class ShippedInjuriesTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"shipped.lg"};
    RECORDING_HOOKS hooks;
    std::string data = kwel_test::source_folder() + "/data";

    void SetUp() override { set_path_variable("$MYCUSTDATA", database_test_paths::folder_at_path(data)); }
    void TearDown() override
    {
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }
};

// The longest a game injury may need: a season-ending one (up to 399 days) drawn again
// while still out lasts ten days longer.
constexpr int32_t LONGEST_SHORT_TERM = 409;

TEST_F(ShippedInjuriesTest, EveryClassHasAnInjuryForEveryLength)
{
    ASSERT_TRUE(database.load_injuries_txt());
    EXPECT_TRUE(hooks.errors.empty());
    for (int32_t injury_class = 1; injury_class <= 4; ++injury_class)
    {
        SCOPED_TRACE(testing::Message() << "class " << injury_class);
        for (int32_t days = 1; days <= LONGEST_SHORT_TERM; ++days)
            EXPECT_NE(database.pick_random_injury(injury_class, days, false, false), nullptr) << days << " days";
        EXPECT_NE(database.pick_random_injury(injury_class, 1, true, false), nullptr) << "season-ending";
        EXPECT_NE(database.pick_random_injury(injury_class, 1, false, true), nullptr) << "career-ending";

        // Short injuries can be played through: some injury of every length up to a week
        // has a day-to-day effect.
        for (int32_t days = 1; days <= 7; ++days)
        {
            bool day_to_day = false;
            for (int32_t i = 0; i < database.injuries.count; ++i)
            {
                const INJURY* injury = static_cast<INJURY*>(database.injuries.items[i]);
                day_to_day |= injury->get_kind_flag(injury_class) && injury->day_to_day_effect >= 1 &&
                              injury->min_days <= days && days <= injury->max_days;
            }
            EXPECT_TRUE(day_to_day) << days << " days";
        }
    }
    EXPECT_NE(database.pick_random_injury(5, 3, false, false), nullptr) << "illness";
}
} // namespace
