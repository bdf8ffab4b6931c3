// Team and league logos on temporary folders: a logo found by the team's names with the
// colours coded in its file name, PNG before JPG, codes out of range ignored, colour
// words of nicknames, and hostile names that can only write inside the game's pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "common/skin_palette.h"
#include "model/database/database.h"
#include "model/database/team_logo_names.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;

class DatabaseLogosTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    std::string logos;
    std::string images;

    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        skin_palette::install();
        logos = paths.custom + "/logos";
        fs::create_directories(logos);
        images = database->html_images_folder->get_path();
        seed_random_generator(7);
    }
    void TearDown() override
    {
        reset_random_generator();
        reset_gui_skin();
        DatabaseGameTest::TearDown();
    }

    // A small picture of one colour as PNG or JPG.
    static void write_picture(const std::string& folder, const std::string& name, COLOUR colour)
    {
        IMAGE image;
        image.set_size(8, 8);
        image.clear(colour, true);
        FOLDER target = database_test_paths::folder_at_path(folder);
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0)
        {
            DATA_FILE* file = target.open_data_file(name.c_str(), DATA_FILE_CREATE, 0);
            ASSERT_NE(nullptr, file);
            ASSERT_TRUE(image.save_jpeg(file, 90));
            close_data_file(file);
        }
        else
            ASSERT_TRUE(image.save_png_file(&target, name.c_str()));
    }

    TEAM* team(const char* name, const char* nickname)
    {
        auto* t = new TEAM(name, "STL", nickname);
        database->add_team(t, false);
        return t;
    }
};

TEST_F(DatabaseLogosTest, ALogoIsFoundByTheTeamsNamesAndItsFileNameGivesTheColours)
{
    TEAM* cardinals = team("St. Louis", "Blue Birds");
    EXPECT_STREQ("St_Louis_Blue_Birds",
                 make_team_logo_stem(cardinals->name, cardinals->nickname, true).c_str());
    write_picture(logos, "ST_LOUIS_BLUE_BIRDS_255000000_FFFFFF.jpg", 0xFF0000FFu);
    ASSERT_TRUE(database->load_team_logo(cardinals, false));
    EXPECT_EQ(static_cast<int32_t>(0xFFFF0000u), cardinals->get_background_color());
    EXPECT_EQ(static_cast<int32_t>(0xFFFFFFFFu), cardinals->get_text_color());
    EXPECT_STREQ("st_louis_blue_birds.jpg", cardinals->logo_file.c_str());
    EXPECT_STREQ("images/st_louis_blue_birds.jpg", cardinals->logo_path.c_str());
    EXPECT_TRUE(fs::exists(images + "/st_louis_blue_birds.jpg"));
    EXPECT_EQ(8, cardinals->get_logo_image().get_width());

    // A PNG of the same stem wins over the JPG; an upper-case extension does not match.
    write_picture(logos, "st_louis_blue_birds_000000255.png", 0xFF00FF00u);
    write_picture(logos, "St_Louis_Blue_Birds_000255000.PNG", 0xFF00FF00u);
    fs::remove(images + "/st_louis_blue_birds.jpg");
    ASSERT_TRUE(database->load_team_logo(cardinals, false));
    EXPECT_STREQ("st_louis_blue_birds.png", cardinals->logo_file.c_str());
    EXPECT_EQ(static_cast<int32_t>(0xFF0000FFu), cardinals->get_background_color());
}

TEST_F(DatabaseLogosTest, ColourCodesOutOfRangeAreIgnoredAndTakeNoSlot)
{
    const std::vector<COLOUR> codes = read_logo_colour_codes("X_300000000_FFFFFF_12345_0A0B0C.png");
    ASSERT_EQ(2u, codes.size());
    EXPECT_EQ(0xFFFFFFFFu, codes[0]);
    EXPECT_EQ(0xFF0A0B0Cu, codes[1]);
    EXPECT_TRUE(read_logo_colour_codes("Alpha_Ants.png").empty());
}

TEST_F(DatabaseLogosTest, ColourWordsOfTheNicknameChooseTheBackground)
{
    struct WORD_CASE
    {
        const char* nickname;
        std::set<int32_t> indices;
    };
    const WORD_CASE cases[] = {{"Redbirds", {10, 11, 12, 13}},
                               {"Sea Lions", {5, 6}},
                               {"Blue Red Sox", {10, 11, 12, 13}},
                               {"Gold Diggers", {17}}};
    for (const WORD_CASE& c : cases)
    {
        TEAM* t = team("Town", c.nickname);
        database->create_random_team_colours(t);
        std::set<COLOUR> allowed;
        for (int32_t i : c.indices)
            allowed.insert(skin_palette::palette_colour(static_cast<uint32_t>(i)));
        EXPECT_EQ(1u, allowed.count(static_cast<COLOUR>(t->get_background_color()))) << c.nickname;
        // No logo file: one was drawn into the game's pictures.
        EXPECT_FALSE(t->logo_file.length() == 0) << c.nickname;
        EXPECT_TRUE(fs::exists(images + "/" + t->logo_file.c_str())) << c.nickname;
    }
    // A team with its palette kept: background and text stay.
    TEAM* kept = team("Kept", "Redbirds");
    kept->set_background_color(static_cast<int32_t>(skin_palette::palette_colour(2)));
    kept->set_text_color(static_cast<int32_t>(skin_palette::palette_colour(1)));
    database->create_random_team_colours(kept);
    EXPECT_EQ(static_cast<int32_t>(skin_palette::palette_colour(2)), kept->get_background_color());
}

TEST_F(DatabaseLogosTest, HostileNamesWriteInsideTheGamesPicturesOnly)
{
    const std::string parent = fs::path(images).parent_path().string();
    auto outside = [&]
    {
        std::set<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(saved_games))
            if (e.path().string().rfind(images, 0) != 0)
                names.insert(e.path().string());
        return names;
    };
    const std::set<std::string> before = outside();
    TEAM* hostile = team("../x", "a/b");
    ASSERT_TRUE(database->create_random_team_logo(hostile));
    EXPECT_EQ(std::string::npos, std::string(hostile->logo_file.c_str()).find('/'));
    EXPECT_TRUE(fs::exists(images + "/" + hostile->logo_file.c_str()));
    auto* league = new LEAGUE();
    league->league_id = 300;
    league->name = "../x";
    league->abbr = "a/b";
    database->world->leagues.add(league);
    database->create_missing_logos(false);
    EXPECT_TRUE(league->logo_file.length() > 0);
    EXPECT_TRUE(fs::exists(images + "/" + league->logo_file.c_str()));
    EXPECT_EQ(before, outside());
    // The stored name keeps finding the picture.
    EXPECT_TRUE(league->load_logo(database->html_images_folder));
}
TEST_F(DatabaseLogosTest, InstalledPicturesGiveTheirTeamsLogoAndColoursWithoutACopy)
{
    TEAM* birds = team("St. Louis", "Blue Birds");
    TEAM* gone = team("Old Town", "Sea Dogs");
    gone->deleted = 1;
    TEAM* plain = team("Plain", "Plainsmen");
    plain->set_background_color(7);
    write_picture(images, "St_Louis_Blue_Birds_FF0000_0000FF.png", 0xFF0000FFu);
    write_picture(images, "sea_dogs.jpg", 0xFF00FF00u);
    database->install_team_images();
    EXPECT_STREQ("St_Louis_Blue_Birds_FF0000_0000FF.png", birds->logo_file.c_str());
    EXPECT_STREQ("images/St_Louis_Blue_Birds_FF0000_0000FF.png", birds->logo_path.c_str());
    EXPECT_EQ(static_cast<int32_t>(0xFFFF0000u), birds->get_background_color());
    EXPECT_EQ(static_cast<int32_t>(0xFF0000FFu), birds->get_text_color());
    EXPECT_TRUE(fs::exists(images + "/St_Louis_Blue_Birds_FF0000_0000FF.png"));
    // Deleted teams too, by the nickname alone.
    EXPECT_STREQ("sea_dogs.jpg", gone->logo_file.c_str());
    EXPECT_EQ(8, gone->get_logo_image().get_width());
    // No match: the team is left as it was.
    EXPECT_EQ(7, plain->get_background_color());
    EXPECT_FALSE(plain->get_logo_image().has_pixels());
}
TEST_F(DatabaseLogosTest, AClubOfTheSameNamesKeepsThePictureItDrew)
{
    TEAM* first = team("Sub League 1", "All-Stars");
    TEAM* second = team("Sub League 1", "All-Stars");
    ASSERT_TRUE(database->create_random_team_logo(first));
    ASSERT_STREQ("Sub_League_1_All-Stars.png", first->logo_file.c_str());
    ASSERT_TRUE(database->load_team_logo(second, false));
    EXPECT_STREQ("sub_league_1_all-stars.png", second->logo_file.c_str());
    // The found picture was copied to the second club's name, not taken from the first.
    EXPECT_TRUE(fs::exists(images + "/Sub_League_1_All-Stars.png"));
    EXPECT_TRUE(fs::exists(images + "/sub_league_1_all-stars.png"));
}
// One pass over every club: a club later in the pass finds the logo an earlier club of
// the same pass drew, as a fresh look at the folder would.
TEST_F(DatabaseLogosTest, AClubLaterInThePassFindsTheLogoAnEarlierClubDrew)
{
    auto* league = new LEAGUE();
    league->league_id = 301;
    league->name = "Pass League";
    league->abbr = "PL";
    database->world->leagues.add(league);
    TEAM* first = team("Sub League 1", "All-Stars");
    TEAM* second = team("Sub League 1", "All-Stars");
    TEAM* third = team("Sub League 1", "All-Stars");
    for (TEAM* club : {first, second, third})
        club->league_id = league->league_id;
    database->create_missing_logos(false);
    EXPECT_STREQ("Sub_League_1_All-Stars.png", first->logo_file.c_str());
    EXPECT_STREQ("sub_league_1_all-stars.png", second->logo_file.c_str());
    EXPECT_STREQ("sub_league_1_all-stars.png", third->logo_file.c_str());
    EXPECT_TRUE(fs::exists(images + "/sub_league_1_all-stars.png"));
    EXPECT_EQ(first->get_logo_image().get_width(), third->get_logo_image().get_width());
}
} // namespace
