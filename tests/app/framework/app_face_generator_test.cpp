// Start-up's face generator: switched off, or made from the kit and installed for the
// person pictures, the new coaches' pictures and the face tools; given up again when the
// kit does not load.
#include "app/framework/app_face_generator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/person_face_tools.h"
#include "app/framework/person_pictures.h"
#include "model/faces/myfacegen.h"
#include "model/people/face_tables.h"
#include "model/people/person_face.h"
#include "model/players/player.h"
#include "platform/image.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/faces/face_test_kit.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace
{
namespace fs = std::filesystem;

class AppFaceGeneratorTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        set_facegen_root_for_tests(paths.custom);
        APP_FRAMEWORK::install_person_picture_service(true);
    }
    void TearDown() override
    {
        APP_FACE_GENERATOR_STARTUP::stop();
        APP_FRAMEWORK::install_person_picture_service(false);
        facegen_disabled = false;
        set_facegen_root_for_tests("");
        reset_face_tables();
        DatabaseGameTest::TearDown();
    }
};

TEST_F(AppFaceGeneratorTest, SwitchedOffOrWithoutAKitThereIsNoGenerator)
{
    face_test_kit::write_kit(paths.custom);
    facegen_disabled = true; // "nofacegen" or disable_facegen 1
    EXPECT_FALSE(APP_FACE_GENERATOR_STARTUP::start());
    EXPECT_EQ(get_face_generator(), nullptr);
    EXPECT_EQ(get_person_picture_generator(), nullptr);
    EXPECT_FALSE(is_facegen_available());

    facegen_disabled = false;
    fs::remove(paths.custom + "/facegen/kit.ctl");
    EXPECT_FALSE(APP_FACE_GENERATOR_STARTUP::start());
    EXPECT_EQ(get_face_generator(), nullptr);
    EXPECT_EQ(get_person_picture_generator(), nullptr);
}

TEST_F(AppFaceGeneratorTest, TheGeneratorMakesPicturesThePagesLoadAndEveryBeardIsReached)
{
    face_test_kit::OPTIONS options;
    options.beards = 6;
    face_test_kit::write_kit(paths.custom, options);
    ASSERT_TRUE(APP_FACE_GENERATOR_STARTUP::start());
    ASSERT_NE(get_person_picture_generator(), nullptr);
    EXPECT_TRUE(is_facegen_available());
    EXPECT_TRUE(person_picture_hooks().can_make_player_pictures());
    EXPECT_EQ(face_tables().beard_table.size(), 6u) << "new faces draw from the loaded beards";

    // A page's picture of a player without one: made from a new face.
    PLAYER* player = db->get_player(1);
    player->photo_status = 0;
    db->world->player_pictures_for = 2;
    IMAGE picture;
    ASSERT_TRUE(APP_FRAMEWORK::load_person_picture(player, &picture, true));
    EXPECT_EQ(player->photo_status, 6);
    ASSERT_NE(player->face, nullptr);
    EXPECT_TRUE(fs::exists(db->html_images_folder->get_path(("player_" + std::to_string(player->id) + ".png").c_str())));

    // "Change beard" steps through no beard and the six layers, then back to none.
    EXPECT_EQ(get_person_picture_generator()->get_beard_style_count(), 7);
    player->face->beard = 0;
    for (int expected : {1, 2, 3, 4, 5, 6, 0})
    {
        ASSERT_TRUE(cycle_face_beard(player));
        EXPECT_EQ(player->face->beard, expected);
    }
    // The chosen beard is what the next picture shows.
    player->face->beard = 3;
    player->face->needs_update = 1;
    ASSERT_TRUE(APP_FRAMEWORK::load_person_picture(player, &picture, true));
    EXPECT_EQ(player->face->beard, 3);

    APP_FACE_GENERATOR_STARTUP::stop();
    EXPECT_EQ(get_person_picture_generator(), nullptr);
    EXPECT_FALSE(is_facegen_available());
}
} // namespace
