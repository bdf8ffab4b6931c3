// Person pictures on temporary folders: which file stands for a person, the names that
// must not leave the two picture folders, the id names the HTML browser asks for, and
// the fallback picture.
#include "app/framework/person_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/framework/app_framework.h"
#include "common/test_files.h"
#include "model/mail/mail_message.h"
#include "model/people/person.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/image.h"
#include "reports/frame/report_page_frame.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/open_game.h"

namespace
{
namespace fs = std::filesystem;
using database_game_fixture::DatabaseGameTest;

constexpr COLOUR red = 0xFFFF0000u;
constexpr COLOUR blue = 0xFF0000FFu;

void save_picture(const std::string& folder, const std::string& name, int16_t w, int16_t h, COLOUR colour)
{
    IMAGE picture;
    picture.set_size(w, h);
    picture.clear(colour, true);
    FOLDER f = kwel_test::folder_at(folder);
    DATA_FILE* file = f.open_data_file(name.c_str(), DATA_FILE_CREATE, 0);
    ASSERT_NE(nullptr, file) << name;
    const bool jpeg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
    ASSERT_TRUE(jpeg ? picture.save_jpeg(file, 90) : picture.save_png(file));
    ASSERT_TRUE(close_data_file(file));
}

// A generator that writes a blue picture under the id name and counts its calls.
class FAKE_GENERATOR final : public PERSON_PICTURE_GENERATOR
{
  public:
    std::string images;
    int calls = 0;
    bool available = true;
    bool is_available() override { return available; }
    KWEL_STRING make_photo(PERSON* person, int32_t) override { return make(person); }
    KWEL_STRING make_player_photo(PERSON* person) override { return make(person); }

  private:
    KWEL_STRING make(PERSON* person)
    {
        ++calls;
        const std::string name = "player_" + std::to_string(person->id) + ".png";
        save_picture(images, name, 20, 30, blue);
        return KWEL_STRING(name.c_str());
    }
};

class PersonPicturesTest : public DatabaseGameTest
{
  protected:
    PLAYER* player = nullptr;
    std::string images;
    std::string photos;

    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        images = db->html_images_folder->path_text();
        photos = db->photos_folder->path_text();
        player = db->get_player(1);
        ASSERT_NE(nullptr, player);
        player->photo_status = 0;
    }

    void TearDown() override
    {
        install_person_picture_generator(nullptr);
        DatabaseGameTest::TearDown();
    }

    void name_player(const char* first, const char* last)
    {
        player->set_first_name(first, db);
        player->set_last_name(last, db);
        player->photo_status = 0;
    }
};

TEST_F(PersonPicturesTest, NamedPictureFromTheSharedPhotosIsCopiedInUnderItsCleanedName)
{
    name_player("Ab", "Cd Ef.");
    save_picture(photos, "Ab_Cd_Ef.png", 10, 10, red);
    EXPECT_TRUE(APP_FRAMEWORK::find_person_picture_files(player));
    EXPECT_EQ(4, player->photo_status);
    EXPECT_TRUE(fs::exists(images + "/Ab_Cd_Ef.png"));
    EXPECT_STREQ("Ab_Cd_Ef.png", APP_FRAMEWORK::get_person_picture_file_name(player).c_str());
    IMAGE image;
    EXPECT_TRUE(APP_FRAMEWORK::load_person_picture(player, &image, false));
    EXPECT_EQ(10, image.get_width());
}

// The picture state is not saved. A man the first session found without a picture of
// his own (no generator yet) is looked up anew when the game is reopened, and with the
// generator there he is marked for a made picture. Pages link the name he gives: a file
// must be behind it, the same as before the reload (the default photo, and his club's
// logo beside his news), and pages make no faces, even when the generator could.
TEST_F(PersonPicturesTest, AReopenedGameNamesOnlyPicturesThatAreThere)
{
    // The game as pages see it open, and the program's picture service.
    struct SERVICES
    {
        SERVICES()
        {
            install_database_open_game_hooks();
            APP_FRAMEWORK::install_person_picture_service(true);
        }
        ~SERVICES()
        {
            APP_FRAMEWORK::install_person_picture_service(false);
            install_open_game_hooks(nullptr);
        }
    } services;
    struct CASE
    {
        const char* what;
        bool can_render;
        bool made_before; // his picture was made in the first session
        const char* picture;
        const char* news;
    };
    const CASE cases[] = {
        {"a generator that cannot render now", false, false, "default_player_photo.jpg", "club_1.png"},
        {"a generator that renders", true, false, "default_player_photo.jpg", "club_1.png"},
        {"a picture made before", true, true, "player_1.png", "player_1.png"},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        install_person_picture_generator(nullptr);
        player = db->get_player(1);
        player->photo_status = 0;
        player->team_id = 1;
        db->get_team(1)->logo_file = "club_1.png";
        db->world->player_pictures_for = 2;
        fs::remove(images + "/player_1.png");
        if (c.made_before)
            save_picture(images, "player_1.png", 20, 30, blue);
        save_picture(images, "club_1.png", 4, 4, red);
        save_picture(images, "default_player_photo.jpg", 4, 6, red);
        MAIL_MESSAGE news;
        news.player_ids[0] = 1;
        const std::string url = std::string("../images/") + c.picture;
        EXPECT_STREQ(c.picture, player->get_picture_path().c_str());
        EXPECT_EQ(url, get_report_image_url(player->get_picture_path().c_str()).c_str());
        EXPECT_STREQ(c.news, news.get_picture_name().c_str());

        FAKE_GENERATOR generator;
        generator.images = images;
        generator.available = c.can_render;
        install_person_picture_generator(&generator);
        ASSERT_TRUE(db->save_database(false));
        ASSERT_TRUE(reopen());
        images = db->html_images_folder->path_text();
        player = db->get_player(1);
        ASSERT_NE(nullptr, player);
        EXPECT_EQ(0, player->photo_status);
        EXPECT_STREQ(c.picture, player->get_picture_path().c_str());
        EXPECT_EQ(url, get_report_image_url(player->get_picture_path().c_str()).c_str());
        EXPECT_STREQ(c.news, news.get_picture_name().c_str());
        EXPECT_EQ(0, generator.calls);
        install_person_picture_generator(nullptr);
    }
}

TEST_F(PersonPicturesTest, KindsFollowTheFirstFileFound)
{
    struct CASE
    {
        const char* file; // in the game's picture folder
        uint8_t kind;
        const char* name;
    };
    const CASE cases[] = {
        {"Ab_Cd Ef..png", 2, "Ab_Cd Ef..png"}, {"Ab_Cd Ef..jpg", 1, "Ab_Cd Ef..jpg"},
        {"Ab_Cd_Ef.jpg", 3, "Ab_Cd_Ef.jpg"},   {"player_1.png", 6, "player_1.png"},
        {"player_1.jpg", 5, "player_1.jpg"},
    };
    for (const CASE& c : cases)
    {
        fs::remove_all(images);
        fs::create_directories(images);
        name_player("Ab", "Cd Ef.");
        save_picture(images, c.file, 8, 12, red);
        EXPECT_TRUE(APP_FRAMEWORK::find_person_picture_files(player)) << c.file;
        EXPECT_EQ(c.kind, player->photo_status) << c.file;
        EXPECT_STREQ(c.name, APP_FRAMEWORK::get_person_picture_file_name(player).c_str());
        IMAGE image;
        EXPECT_TRUE(APP_FRAMEWORK::load_person_picture(player, &image, false)) << c.file;
        EXPECT_EQ(8, image.get_width()) << c.file;
    }
}

TEST_F(PersonPicturesTest, CoachIdPictureAndNoPictureAtAll)
{
    COACH* coach = db->get_coach(1);
    ASSERT_NE(nullptr, coach);
    const std::string id_name = "coach_" + std::to_string(coach->id) + ".jpg";
    save_picture(images, id_name, 6, 9, red);
    EXPECT_TRUE(APP_FRAMEWORK::find_person_picture_files(coach));
    EXPECT_EQ(5, coach->photo_status);
    EXPECT_EQ(id_name, APP_FRAMEWORK::get_person_picture_file_name(coach).c_str());

    name_player("Nobody", "Here");
    EXPECT_FALSE(APP_FRAMEWORK::find_person_picture_files(player));
    EXPECT_EQ(7, player->photo_status);
    EXPECT_STREQ("default_player_photo.jpg", APP_FRAMEWORK::get_person_picture_file_name(player).c_str());
    // Kind 0 asked for its name becomes 7.
    player->photo_status = 0;
    EXPECT_STREQ("default_player_photo.jpg", APP_FRAMEWORK::get_person_picture_file_name(player).c_str());
    EXPECT_EQ(7, player->photo_status);
    // The hooks persons ask answer the same.
    APP_FRAMEWORK::install_person_picture_service(true);
    EXPECT_STREQ("default_player_photo.jpg",
                 person_picture_hooks().get_person_picture_file_name(player).c_str());
    APP_FRAMEWORK::install_person_picture_service(false);
    EXPECT_STREQ("", person_picture_hooks().get_person_picture_file_name(player).c_str());
}

// The fallback is the club's logo whole, scaled into the 90 x 135 picture and centred: a
// window cut out of it left a round logo's letters cut ("NOR" of a farm club's name).
TEST_F(PersonPicturesTest, FallbackIsTheTeamsWholeLogoInNinetyByHundredThirtyFive)
{
    name_player("Nobody", "Here");
    player->team_id = 1;
    TEAM* team = db->get_team(1);
    IMAGE logo(200, 200);
    logo.clear(red, true);
    // A mark at each corner of the logo: all four must be in the picture.
    const COLOUR green = 0xFF00FF00u;
    for (const auto& corner : {std::pair<int16_t, int16_t>{0, 0}, {190, 0}, {0, 190}, {190, 190}})
        logo.fill_rect(corner.first, corner.second, static_cast<int16_t>(corner.first + 9),
                       static_cast<int16_t>(corner.second + 9), green, false);
    team->set_logo_image(logo);
    IMAGE image;
    image.set_size(10, 10);
    EXPECT_FALSE(APP_FRAMEWORK::load_person_picture(player, &image, false));
    EXPECT_LE(image.get_width(), 0);
    EXPECT_TRUE(APP_FRAMEWORK::load_person_picture(player, &image, true));
    EXPECT_EQ(PERSON_PICTURE_WIDTH, image.get_width());
    EXPECT_EQ(PERSON_PICTURE_HEIGHT, image.get_height());
    // 90 x 90 from y 22 to 111; clear above and below.
    EXPECT_EQ(red, image.get_pixel(45, 67));
    for (const auto& at : {std::pair<int16_t, int16_t>{1, 23}, {88, 23}, {1, 110}, {88, 110}})
        EXPECT_EQ(green, image.get_pixel(at.first, at.second)) << at.first << "," << at.second;
    EXPECT_EQ(0u, get_alpha(image.get_pixel(45, 5)));
    EXPECT_EQ(0u, get_alpha(image.get_pixel(45, 130)));

    // A user file that cannot be read gets no fallback.
    kwel_test::write_file(images + "/Nobody_Here.png", "not a picture");
    player->photo_status = 0;
    EXPECT_FALSE(APP_FRAMEWORK::load_person_picture(player, &image, true));
    EXPECT_EQ(2, player->photo_status);
}

TEST_F(PersonPicturesTest, NamesCannotReachOutsideThePictureFolders)
{
    struct CASE
    {
        const char* first;
        const char* last;
        bool in_photos;            // where the raw name is planted: photos, else images
        const char* expected_name; // the name the rules make
    };
    // Each raw name, joined to its folder, reaches a picture planted there: the
    // picture folder's parent, a hidden file, a sub-folder, the photos folder's parent.
    const CASE cases[] = {
        {"../x", "y", false, "x_y"},
        {"..", "secret", false, "_secret"},
        {".hidden", "pic", false, "hidden_pic"},
        {"a/../../b", "c", true, "a....b_c"},
        {"/tmp/", "x", false, "tmp_x"},
    };
    for (const CASE& c : cases)
    {
        name_player(c.first, c.last);
        const std::string raw = std::string(c.first) + "_" + c.last + ".png";
        const fs::path planted = fs::path((c.in_photos ? photos : images) + "/" + raw).lexically_normal();
        save_picture(planted.parent_path().string(), planted.filename().string(), 5, 5, red);
        const KWEL_STRING safe = make_person_picture_name(*player, false);
        EXPECT_STREQ(c.expected_name, safe.c_str()) << c.first;
        EXPECT_EQ(std::string::npos, std::string(safe.c_str()).find('/'));
        EXPECT_NE('.', safe.c_str()[0]);
        EXPECT_FALSE(APP_FRAMEWORK::find_person_picture_files(player)) << c.first;
        EXPECT_EQ(7, player->photo_status) << c.first;
        EXPECT_FALSE(fs::exists(images + "/" + c.expected_name + ".png")) << c.first;
    }
    // A link in the shared photos is not taken in.
    name_player("Link", "Man");
    kwel_test::write_file(saved_games + "/secret.png", "x");
    fs::create_symlink(saved_games + "/secret.png", photos + "/Link_Man.png");
    EXPECT_FALSE(APP_FRAMEWORK::find_person_picture_files(player));
    EXPECT_FALSE(fs::exists(fs::symlink_status(images + "/Link_Man.png")));
}

TEST_F(PersonPicturesTest, PictureByFileNameTakesOnlyBareIdNames)
{
    HUMAN_MANAGER* manager = db->get_human_manager(1);
    ASSERT_NE(nullptr, manager);
    const std::string manager_name = "manager_" + std::to_string(manager->id) + ".png";
    save_picture(images, manager_name, 7, 11, red);
    save_picture(images, "player_1.png", 7, 11, red);
    save_picture(images, "team_7.png", 7, 11, red);
    IMAGE image;
    EXPECT_EQ(1, APP_FRAMEWORK::load_picture_by_file_name(&image, manager_name.c_str(), 0, 0, false));
    EXPECT_EQ(6, manager->photo_status);
    EXPECT_EQ(7, image.get_width());

    const char* refused[] = {"team_7.png",
                             "../player_1.png",
                             "player_1/../player_1.png",
                             "player_",
                             "player_-1.png",
                             "player_1.gif",
                             "player_12345678901.png",
                             "player_1.png/",
                             "xplayer_1.png",
                             ".player_1.png",
                             "player_0.png",
                             "player_1.png.png",
                             "player_1 .png",
                             ""};
    for (const char* name : refused)
    {
        EXPECT_EQ(0, APP_FRAMEWORK::load_picture_by_file_name(&image, name, 0, 0, true)) << name;
        EXPECT_LE(image.get_width(), 0) << name;
    }
    EXPECT_EQ(0, APP_FRAMEWORK::load_picture_by_file_name(&image, "player_99999.png", 0, 0, true));
    // A bare id name: the kind and id given win over the name's.
    player->photo_status = 0;
    EXPECT_EQ(1, APP_FRAMEWORK::load_picture_by_file_name(&image, "player_1.png", 1, 1, false));
    EXPECT_EQ(6, player->photo_status);
}

TEST_F(PersonPicturesTest, GeneratorMakesPicturesOnlyWhereTheOptionsLetIt)
{
    FAKE_GENERATOR generator;
    generator.images = images;
    install_person_picture_generator(&generator);
    name_player("Gen", "Erated");
    // A person without face data gets a new picture (faces belong to the database).
    player->face = nullptr;
    // Option 1: only players of leagues of level 1; this player's league is none.
    db->world->player_pictures_for = 1;
    EXPECT_FALSE(APP_FRAMEWORK::find_person_picture_files(player));
    EXPECT_EQ(7, player->photo_status);
    player->photo_status = 0;
    db->world->player_pictures_for = 2;
    EXPECT_FALSE(APP_FRAMEWORK::find_person_picture_files(player));
    EXPECT_EQ(6, player->photo_status);

    // Loaded straight away with kind 0: it becomes 7 first, and the generator still
    // makes the picture.
    player->photo_status = 0;
    IMAGE image;
    EXPECT_TRUE(APP_FRAMEWORK::load_person_picture_file(player, &image, nullptr, false));
    EXPECT_EQ(1, generator.calls);
    EXPECT_EQ(20, image.get_width());
    EXPECT_EQ(blue, image.get_pixel(0, 0));
}

TEST_F(PersonPicturesTest, NothingWithoutAGameOrAPerson)
{
    IMAGE image;
    EXPECT_FALSE(APP_FRAMEWORK::find_person_picture_files(nullptr));
    EXPECT_STREQ("", APP_FRAMEWORK::get_person_picture_file_name(nullptr).c_str());
    EXPECT_FALSE(APP_FRAMEWORK::load_person_picture(nullptr, &image, true));
    reset_databases();
    database = nullptr;
    EXPECT_EQ(0, APP_FRAMEWORK::load_picture_by_file_name(&image, "player_1.png", 0, 0, true));
}
} // namespace
