// The team's picture names, the jersey- and cap-logo pictures brought from the game's or
// the user's common folder with the uniform colours coded in their names, and the logo
// loaded with the teams (found, drawn when missing, kept across a save and a reopen).
// Hostile names only ever name files inside the folder they are used in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <zlib.h>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/random_numbers.h"
#include "util/standard_folders.h"

namespace
{
namespace fs = std::filesystem;

constexpr int32_t NAVY = static_cast<int32_t>(0xFF000080u);
constexpr int32_t GOLD = static_cast<int32_t>(0xFFFFD700u);
constexpr int32_t RED = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFFu);

class TeamPicturesTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    std::string common_jerseys, common_caps, game_jerseys, game_caps, images;
    TEAM* blues = nullptr;

    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        ASSERT_TRUE(init_program_picture_folders());
        common_jerseys = paths.custom + "/jerseys";
        common_caps = paths.custom + "/ballcaps";
        game_jerseys = database->jerseys_folder->get_path();
        game_caps = database->ballcaps_folder->get_path();
        images = database->html_images_folder->get_path();
        blues = new TEAM("St. Louis", "STL", "Blues");
        blues->set_background_color(NAVY);
        blues->set_text_color(GOLD);
        database->add_team(blues, false);
        seed_random_generator(11);
    }
    void TearDown() override
    {
        reset_random_generator();
        reset_standard_folders();
        DatabaseGameTest::TearDown();
    }

    static void write_png(const std::string& folder, const std::string& name, int16_t size = 6)
    {
        IMAGE image;
        image.set_size(size, size);
        image.clear(0xFF336699u, true);
        FOLDER target = database_test_paths::folder_at_path(folder);
        ASSERT_TRUE(image.save_png_file(&target, name.c_str()));
    }
};

TEST_F(TeamPicturesTest, PictureNamesComeFromTheNameAndNicknameWithoutDots)
{
    EXPECT_STREQ("St_Louis_Blues", blues->get_texture_file_name(false).c_str());
    EXPECT_STREQ("St_Louis_Blues.png", blues->get_texture_file_name(true).c_str());
    EXPECT_STREQ("jerseys_St_Louis_Blues.png", blues->get_jersey_image_name(true).c_str());
    EXPECT_STREQ("caps_St_Louis_Blues", blues->get_cap_image_name(false).c_str());
    EXPECT_STREQ("jerseys_logo_St_Louis_Blues.png", blues->get_jersey_logo_image_name(true).c_str());
    EXPECT_STREQ("caps_logo_St_Louis_Blues.png", blues->get_cap_logo_image_name(true).c_str());
    // A hostile name stays one plain name: no folder step, nothing hidden.
    const TEAM hostile("../x", "H", "a/b");
    for (const KWEL_STRING& name :
         {hostile.get_texture_file_name(true), hostile.get_jersey_logo_image_name(true),
          hostile.get_cap_image_name(true)})
    {
        const std::string text = name.c_str();
        EXPECT_EQ(std::string::npos, text.find('/')) << text;
        EXPECT_EQ(std::string::npos, text.find("..")) << text;
        EXPECT_NE('.', text[0]) << text;
    }
}

TEST_F(TeamPicturesTest, FindingALogoPictureReadsItsColoursInOrder)
{
    struct CASE
    {
        const char* file;
        bool found;
        COLOUR first, second, third;
    };
    constexpr COLOUR a = 1, b = 2, c = 3;
    const CASE cases[] = {
        // The nine-digit part above 255 takes no place; the fourth colour is skipped.
        {"JERSEYS_LOGO_st_louis_blues_300000000_1F2A6b_255255255_000000_111111.png", true, 0xFF1F2A6Bu,
         0xFFFFFFFFu, 0xFF000000u},
        {"jerseys_logo_St_Louis_Blues.PNG", true, a, b, c},
        {"jerseys_logo_St_Louis_Blues_FF0000.jpg", false, a, b, c},
        {"jerseys_St_Louis_Blues_FF0000.png", false, a, b, c},
    };
    for (const CASE& test : cases)
    {
        const std::string folder = kwel_test::make_temp_folder("find");
        write_png(folder, test.file);
        // A folder with a matching name is never taken.
        fs::create_directories(folder + "/jerseys_logo_St_Louis_Blues_0000FF.png");
        const FOLDER where = database_test_paths::folder_at_path(folder);
        KWEL_STRING found;
        COLOUR first = a, second = b, third = c;
        EXPECT_EQ(test.found, blues->find_logo_image_file(found, first, second, third, &where, false, true))
            << test.file;
        EXPECT_EQ(test.first, first) << test.file;
        EXPECT_EQ(test.second, second) << test.file;
        EXPECT_EQ(test.third, third) << test.file;
        if (test.found)
        {
            EXPECT_STREQ(test.file, found.c_str());
        }
        // Without a kind nothing is looked for; a cap search wants the cap prefix.
        EXPECT_FALSE(blues->find_logo_image_file(found, first, second, third, &where, false, false));
        EXPECT_FALSE(blues->find_logo_image_file(found, first, second, third, &where, true, false));
    }
}

TEST_F(TeamPicturesTest, AJerseyLogoComesFromTheCommonFolderWithItsColours)
{
    write_png(common_jerseys, "jerseys_logo_St_Louis_Blues_FF0000.png", 9);
    IMAGE image;
    ASSERT_TRUE(blues->create_jersey_logo_image(&image));
    EXPECT_EQ(9, image.get_width());
    EXPECT_TRUE(fs::exists(game_jerseys + "/jerseys_logo_St_Louis_Blues.png"));
    EXPECT_EQ(RED, blues->jersey_main_color);
    // The colours the name does not code keep the team colours they started from.
    EXPECT_EQ(GOLD, blues->jersey_secondary_color);
    EXPECT_EQ(GOLD, blues->jersey_pin_stripes_color);

    // Once in the game's folder under its fixed name it is used from there, and its
    // name codes no colours: the colours stay.
    fs::remove(common_jerseys + "/jerseys_logo_St_Louis_Blues_FF0000.png");
    blues->jersey_main_color = WHITE;
    ASSERT_TRUE(blues->create_jersey_logo_image(&image));
    EXPECT_EQ(WHITE, blues->jersey_main_color);
}

TEST_F(TeamPicturesTest, AColouredPictureInTheGamesFolderIsCopiedToTheFixedName)
{
    write_png(game_jerseys, "jerseys_logo_St_Louis_Blues_FFFFFF_FF0000_000000.png");
    IMAGE image;
    ASSERT_TRUE(blues->create_jersey_logo_image(&image));
    EXPECT_TRUE(fs::exists(game_jerseys + "/jerseys_logo_St_Louis_Blues.png"));
    EXPECT_TRUE(fs::exists(game_jerseys + "/jerseys_logo_St_Louis_Blues_FFFFFF_FF0000_000000.png"));
    EXPECT_EQ(WHITE, blues->jersey_main_color);
    EXPECT_EQ(RED, blues->jersey_secondary_color);
    EXPECT_EQ(static_cast<int32_t>(0xFF000000u), blues->jersey_pin_stripes_color);
}

TEST_F(TeamPicturesTest, WithoutAPictureTheUniformKeepsTheTeamColours)
{
    IMAGE image;
    EXPECT_FALSE(blues->create_jersey_logo_image(&image));
    EXPECT_EQ(NAVY, blues->jersey_main_color);
    EXPECT_EQ(GOLD, blues->jersey_secondary_color);
    EXPECT_EQ(GOLD, blues->jersey_pin_stripes_color);
    EXPECT_FALSE(blues->create_cap_logo_image(&image));
    EXPECT_EQ(NAVY, blues->ballcaps_main_color);
    EXPECT_TRUE(blues->ballcaps_visor_color == NAVY || blues->ballcaps_visor_color == GOLD);
    EXPECT_FALSE(fs::exists(game_caps + "/caps_logo_St_Louis_Blues.png"));
}

TEST_F(TeamPicturesTest, ACapLogoTakesMainAndVisorColoursAndNotTheThird)
{
    write_png(common_caps, "caps_logo_St_Louis_Blues_FF0000_FFFFFF_000080.png");
    blues->ballcaps_visor_color = GOLD;
    IMAGE image;
    ASSERT_TRUE(blues->create_cap_logo_image(&image));
    EXPECT_TRUE(fs::exists(game_caps + "/caps_logo_St_Louis_Blues.png"));
    EXPECT_EQ(RED, blues->ballcaps_main_color);
    EXPECT_EQ(WHITE, blues->ballcaps_visor_color);
    // Jersey pictures are another kind: a cap picture does not serve them.
    EXPECT_FALSE(blues->create_jersey_logo_image(&image));
}

TEST_F(TeamPicturesTest, TheLogoIsLoadedByNameThenWithBlanksReplaced)
{
    TEAM* birds = new TEAM("St. Louis", "SLB", "Blue Birds");
    database->add_team(birds, false);
    write_png(images, "St_Louis_Blue_Birds.png", 7);
    birds->load_logo_image(database->html_images_folder, false);
    EXPECT_STREQ("St_Louis_Blue_Birds.png", birds->logo_file.c_str());
    EXPECT_STREQ("images/St_Louis_Blue_Birds.png", birds->logo_path.c_str());
    EXPECT_EQ(7, birds->get_logo_image().get_width());

    // The name with blanks kept comes first.
    write_png(images, "St Louis_Blue Birds.png", 5);
    birds->logo_file = "St_Louis_Blue_Birds";
    birds->load_logo_image(database->html_images_folder, false);
    EXPECT_STREQ("St Louis_Blue Birds.png", birds->logo_file.c_str());
    EXPECT_EQ(5, birds->get_logo_image().get_width());

    // A stored picture name inside the folder keeps working (the logo search stores
    // lower-case names); one that would step out of the folder is never opened.
    write_png(images, "st_louis_blue_birds.png", 3);
    birds->logo_file = "st_louis_blue_birds.png";
    birds->load_logo_image(database->html_images_folder, false);
    EXPECT_STREQ("st_louis_blue_birds.png", birds->logo_file.c_str());
    EXPECT_EQ(3, birds->get_logo_image().get_width());
    write_png(fs::path(images).parent_path().string(), "outside.png", 4);
    for (const char* hostile : {"../outside.png", "..", "/etc/outside.png"})
    {
        birds->logo_file = hostile;
        birds->load_logo_image(database->html_images_folder, false);
        EXPECT_STREQ("St Louis_Blue Birds.png", birds->logo_file.c_str()) << hostile;
        EXPECT_EQ(5, birds->get_logo_image().get_width()) << hostile;
    }
}

// A copy of a PNG logo with the compressed rows of its data chunk overwritten after
// their stream header, every checksum made whole again: only decoding finds the fault.
std::vector<uint8_t> with_rows_garbled(std::vector<uint8_t> png)
{
    for (size_t at = 8; at + 12 <= png.size();)
    {
        const uint32_t length = (uint32_t{png[at]} << 24) | (uint32_t{png[at + 1]} << 16) |
                                (uint32_t{png[at + 2]} << 8) | png[at + 3];
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0)
        {
            std::fill(png.begin() + static_cast<long>(at + 10), png.begin() + static_cast<long>(at + 8 + length),
                      0xFF);
            const uint32_t crc = static_cast<uint32_t>(crc32(0, &png[at + 4], length + 4));
            for (int i = 0; i < 4; ++i)
                png[at + 8 + length + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
            break;
        }
        at += 12 + length;
    }
    return png;
}

std::vector<uint8_t> read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The logo shown is the file as it was when the team was loaded, though it is decoded
// only when first asked for; a new load or a logo set otherwise replaces it.
TEST_F(TeamPicturesTest, TheLogoShownIsTheFileAsLoadedDecodedWhenFirstAskedFor)
{
    write_png(images, "St_Louis_Blues.png", 7);
    blues->load_logo_image(database->html_images_folder, false);
    EXPECT_STREQ("St_Louis_Blues.png", blues->logo_file.c_str());
    write_png(images, "St_Louis_Blues.png", 9);
    EXPECT_EQ(7, blues->get_logo_image().get_width());
    EXPECT_EQ(0xFF336699u, blues->get_logo_image().get_pixel(3, 3));

    blues->load_logo_image(database->html_images_folder, false);
    EXPECT_EQ(9, blues->get_logo_image().get_width());

    blues->load_logo_image(database->html_images_folder, false);
    IMAGE drawn(4, 4);
    drawn.clear(0xFF00FF00u, true);
    blues->set_logo_image(drawn);
    EXPECT_EQ(4, blues->get_logo_image().get_width());
    EXPECT_EQ(0xFF00FF00u, blues->get_logo_image().get_pixel(1, 1));
    EXPECT_TRUE(hooks.errors.empty());
}

// A file broken in a way its checksums show is refused while the team loads, with the
// load's error, and the next name is tried; one broken only inside its compressed rows
// shows its error when first drawn and leaves the club without a logo, asked once.
TEST_F(TeamPicturesTest, ABrokenLogoIsReportedWhereItIsFound)
{
    write_png(images, "St_Louis_Blues.png", 6);
    const std::vector<uint8_t> good = read_file(images + "/St_Louis_Blues.png");
    std::vector<uint8_t> flipped = good;
    flipped[good.size() - 20] ^= 0x40; // inside the data chunk: its CRC no longer holds
    write_file(images + "/St Louis_Blues.png", flipped);
    blues->load_logo_image(database->html_images_folder, false);
    ASSERT_EQ(1u, hooks.errors.size());
    EXPECT_NE(std::string::npos, hooks.errors[0].find("IMAGE::load_png")) << hooks.errors[0];
    EXPECT_STREQ("St_Louis_Blues.png", blues->logo_file.c_str());
    EXPECT_EQ(6, blues->get_logo_image().get_width());

    hooks.errors.clear();
    write_file(images + "/St_Louis_Blues.png", with_rows_garbled(good));
    blues->load_logo_image(database->html_images_folder, false);
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors[0];
    EXPECT_STREQ("St_Louis_Blues.png", blues->logo_file.c_str());
    EXPECT_FALSE(blues->get_logo_image().has_pixels());
    ASSERT_EQ(1u, hooks.errors.size());
    EXPECT_STREQ("IMAGE::load_png - the PNG file is damaged", hooks.errors[0].c_str());
    EXPECT_EQ(0, blues->get_logo_image().get_width());
    EXPECT_EQ(1u, hooks.errors.size());
}

TEST_F(TeamPicturesTest, AMissingLogoIsDrawnUnlessTheTeamIsDeletedOrNotAsked)
{
    blues->load_logo_image(database->html_images_folder, false);
    EXPECT_STREQ("St_Louis_Blues", blues->logo_file.c_str());
    EXPECT_FALSE(fs::exists(images + "/St_Louis_Blues.png"));

    blues->deleted = 1;
    blues->load_logo_image(database->html_images_folder, true);
    EXPECT_FALSE(fs::exists(images + "/St_Louis_Blues.png"));

    blues->deleted = 0;
    blues->load_logo_image(database->html_images_folder, true);
    EXPECT_TRUE(fs::exists(images + "/St_Louis_Blues.png"));
    EXPECT_STREQ("St_Louis_Blues.png", blues->logo_file.c_str());
    EXPECT_TRUE(blues->get_logo_image().has_pixels());
}

TEST_F(TeamPicturesTest, HostileNamesReadAndWriteInsideTheirFoldersOnly)
{
    auto everything = [&]
    {
        std::set<std::string> names;
        for (const std::string& root : {saved_games, paths.custom})
            for (const auto& e : fs::recursive_directory_iterator(root))
                names.insert(e.path().string());
        return names;
    };
    TEAM* hostile = new TEAM("../x", "H", "a/b");
    database->add_team(hostile, false);
    // A picture named by the raw text one folder up must not be taken.
    write_png(fs::path(game_jerseys).parent_path().string(), "jerseys_logo_x_a.png");
    fs::create_directories(paths.custom + "/logos");
    const std::set<std::string> before = everything();
    IMAGE image;
    EXPECT_FALSE(hostile->create_jersey_logo_image(&image));
    hostile->load_logo_image(database->html_images_folder, true);
    std::set<std::string> added;
    for (const std::string& name : everything())
        if (before.count(name) == 0)
            added.insert(name);
    ASSERT_EQ(1u, added.size());
    EXPECT_EQ(images + "/" + hostile->logo_file.c_str(), *added.begin());
}

TEST_F(TeamPicturesTest, ASavedLogoIsFoundAgainWhenTheGameIsOpened)
{
    ASSERT_TRUE(database->create_random_team_logo(blues));
    const std::string stored = blues->logo_file.c_str();
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen());
    TEAM* loaded = database->get_team(3);
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(stored, loaded->logo_file.c_str());
    EXPECT_EQ(150, loaded->get_logo_image().get_width());
    // The two fixture teams had no logo: opening drew theirs.
    EXPECT_TRUE(fs::exists(images + "/Alpha_Ants.png"));
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen());
    ASSERT_TRUE(database->save_database(false));
    const auto teams_after = database_game_fixture::without_save_time(
        database_game_fixture::read_bytes(game_path("teams.dat")), "teams.dat");
    // The first reopen recorded the drawn logos' names; from then on the bytes stay.
    ASSERT_TRUE(reopen());
    ASSERT_TRUE(database->save_database(false));
    EXPECT_EQ(teams_after, database_game_fixture::without_save_time(
                               database_game_fixture::read_bytes(game_path("teams.dat")), "teams.dat"));
}
} // namespace
