// The start screen's copies of a game (the shipped major-league quick-start game and an
// older world of ours): a missing, damaged or taken source leaves no new folder and the
// previous game open; a good one opens, without its page lists when imported; and the
// older world's conversion of endurance; the shipped game's drawn logos carry their
// clubs' abbreviations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gui/skin/team_palette.h"
#include "model/database/database.h"
#include "model/database/team_logo_names.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/shell/entry_page_games.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace
{
namespace fs = std::filesystem;

class EntryPageGamesTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    std::string quick;

    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        ASSERT_TRUE(database->save_database(false));
        quick = paths.custom + "/quickstart_games";
        fs::create_directories(quick);
    }

    // The open game's save copied as a source game under the name.
    void make_source(const char* name)
    {
        fs::copy(game_path(), quick + "/" + name, fs::copy_options::recursive);
    }

    FOLDER quick_folder() const { return database_test_paths::folder_at_path(quick); }
    bool saved(const std::string& name) const { return fs::exists(saved_games + "/" + name); }
};

TEST_F(EntryPageGamesTest, AMissingDamagedOrTakenSourceLeavesNoFolderAndThePreviousGameOpen)
{
    std::string problem;
    EXPECT_FALSE(copy_and_open_game(quick_folder(), "Majors.quick", "Fresh", false, &problem));
    EXPECT_EQ("The quick-start game Majors.quick is missing!", problem);
    EXPECT_FALSE(saved("Fresh.lg"));
    EXPECT_EQ(database, db);

    // A world.dat that is no world: copied, refused on opening, removed again.
    fs::create_directories(quick + "/Majors.quick");
    std::ofstream(quick + "/Majors.quick/world.dat") << "not a world";
    EXPECT_FALSE(copy_and_open_game(quick_folder(), "Majors.quick", "Fresh", false, &problem));
    EXPECT_EQ("The copied game could not be opened; the open game stays.", problem);
    EXPECT_FALSE(saved("Fresh.lg"));
    EXPECT_EQ(database, db);
    EXPECT_EQ(1, db->game_loaded);

    fs::remove_all(quick + "/Majors.quick");
    make_source("Majors.quick");
    EXPECT_FALSE(copy_and_open_game(quick_folder(), "Majors.quick", "league", false, &problem));
    EXPECT_EQ("This game name already exists!", problem);
    for (const char* name : {"", "a/b", ".x"})
    {
        EXPECT_FALSE(copy_and_open_game(quick_folder(), "Majors.quick", name, false, &problem)) << name;
        EXPECT_EQ(database, db);
    }
}

TEST_F(EntryPageGamesTest, AGoodCopyOpensAndAnImportArrivesWithoutItsPageLists)
{
    make_source("Majors.quick");
    fs::create_directories(quick + "/Majors.quick/page_links");
    std::ofstream(quick + "/Majors.quick/page_links/recent.dat") << "x";
    std::string problem;
    ASSERT_TRUE(copy_and_open_game(quick_folder(), "Majors.quick", "Copied", false, &problem)) << problem;
    EXPECT_STREQ("Copied.lg", db->game_name.c_str());
    EXPECT_TRUE(saved("Copied.lg/page_links/recent.dat"));
    ASSERT_TRUE(copy_and_open_game(quick_folder(), "Majors.quick", "Imported", true, &problem)) << problem;
    EXPECT_STREQ("Imported.lg", db->game_name.c_str());
    EXPECT_TRUE(saved("Imported.lg/world.dat"));
    EXPECT_FALSE(saved("Imported.lg/page_links"));
    database = db;
}

TEST_F(EntryPageGamesTest, TheOlderWorldsEnduranceMovesToOurScale)
{
    const int32_t cases[][2] = {{95, 75}, {90, 50}, {99, 95}, {70, 44},
                                {50, 39}, {89, 48}, {40, 40}, {100, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(c[1], convert_older_endurance(c[0])) << c[0];
    auto* pitcher = static_cast<PLAYER*>(db->players.items[0]);
    pitcher->pitching_ratings_misc.endurance = 95;
    convert_older_world(db);
    EXPECT_EQ(75, pitcher->pitching_ratings_misc.endurance);
}
} // namespace

namespace
{
// The build's own quick-start game: copied under a typed name, it opens with its
// seventeen leagues and no human manager.
TEST_F(EntryPageGamesTest, TheShippedMajorLeagueGameIsCopiedAndOpens)
{
    const fs::path shipped = fs::absolute("data/quickstart_games");
    if (!fs::exists(shipped / "Majors.quick" / "world.dat"))
        GTEST_SKIP() << "the build made no Majors.quick";
    std::string problem;
    ASSERT_TRUE(copy_and_open_game(database_test_paths::folder_at_path(shipped.string()), "Majors.quick",
                                   "My Majors", false, &problem))
        << problem;
    database = db;
    EXPECT_EQ(17, db->world->leagues.count);
    EXPECT_EQ(0, db->human_managers.count);
    EXPECT_GE(db->teams.count, 214);
    EXPECT_GT(db->players.count, 214 * 20);
    EXPECT_TRUE(fs::exists(shipped / "Majors.quick" / "description.txt"));
}
// The build makes the quick-start game without a window; its drawn logos must still carry
// each club's abbreviation in a readable text colour inside the inner circle, as a game
// made in the program has them.
TEST_F(EntryPageGamesTest, TheShippedGamesDrawnLogosCarryTheirAbbreviations)
{
    const fs::path shipped = fs::absolute("data/quickstart_games");
    if (!fs::exists(shipped / "Majors.quick" / "world.dat"))
        GTEST_SKIP() << "the build made no Majors.quick";
    std::string problem;
    ASSERT_TRUE(copy_and_open_game(database_test_paths::folder_at_path(shipped.string()), "Majors.quick",
                                   "Logos", false, &problem))
        << problem;
    database = db;
    FOLDER images = database_test_paths::folder_at_path((shipped / "Majors.quick" / "news" / "pages" / "images").string());
    int32_t drawn = 0;
    for (int32_t t = 0; t < db->teams.count; ++t)
    {
        const auto* team = static_cast<TEAM*>(db->teams.items[t]);
        if (team == nullptr || team->deleted || team->logo_file.length() == 0)
            continue;
        SCOPED_TRACE(team->logo_file.c_str());
        IMAGE logo;
        ASSERT_TRUE(logo.load_png_file(&images, team->logo_file.c_str()));
        // A club whose names another club has takes that club's drawn picture, in the
        // other club's colours; only the drawn ones are judged here.
        const std::string drawn_name =
            std::string(make_team_logo_stem(team->name, team->nickname, true).c_str()) + ".png";
        if (drawn_name != team->logo_file.c_str())
            continue;
        ++drawn;
        EXPECT_GT(team->abbr.length(), 0);
        // The letters stand in the club's text colour where it reads on the club's
        // background, else in white or black.
        const auto text = get_readable_team_text_colour(static_cast<COLOUR>(team->get_text_color()),
                                                        static_cast<COLOUR>(team->get_background_color()));
        int32_t ink = 0;
        for (int16_t y = 0; y < 150; ++y)
            for (int16_t x = 0; x < 150; ++x)
                if ((x - 75) * (x - 75) + (y - 75) * (y - 75) <= 60 * 60 && logo.get_pixel(x, y) == text)
                    ++ink;
        // Two or three capitals at 44 pixels cover several hundred pixels whole.
        EXPECT_GE(ink, 150) << team->abbr.c_str();
    }
    EXPECT_GE(drawn, 214);
}
} // namespace
