// The report site's files copied into a game on temporary folders (the templates alone,
// or with the photos of players with a historical id and the default photo), and the
// made pictures of a new game's players through a recording picture maker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/shipped_style_sheets.h"
#include "model/people/person.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/keyboard_handler.h"
#include "common/test_files.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace
{
namespace fs = std::filesystem;

void touch(const std::string& path)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "x";
}

class DatabaseReportImagesTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    std::string html, images;

    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        html = database->html_folder->get_path();
        images = database->html_images_folder->get_path();
        touch(paths.custom + "/templates/styles.css");
        touch(paths.custom + "/templates/images/arrow_up.gif");
        touch(paths.custom + "/templates/images/bar.png");
        fs::create_directories(paths.custom + "/templates/images/sub");
        touch(paths.custom + "/pictures/default_player_photo.jpg");
        fs::remove(html + "/styles.css");
        fs::remove(images + "/default_player_photo.jpg");
    }

    PLAYER* player(int32_t index) { return static_cast<PLAYER*>(database->players.items[index]); }
};

TEST_F(DatabaseReportImagesTest, TemplatesOnlyBringTheStyleSheetAndTemplatePictures)
{
    touch(paths.custom + "/photos/joe_abel.png");
    player(0)->historical_id = "abeljo01";
    database->copy_templates_and_images(true);
    EXPECT_TRUE(fs::exists(html + "/styles.css"));
    EXPECT_TRUE(fs::exists(images + "/arrow_up.gif"));
    EXPECT_TRUE(fs::exists(images + "/bar.png"));
    EXPECT_FALSE(fs::exists(images + "/sub"));
    EXPECT_FALSE(fs::exists(images + "/joe_abel.png"));
    EXPECT_FALSE(fs::exists(images + "/default_player_photo.jpg"));
    EXPECT_FALSE(fs::exists(paths.custom + "/logos"));
    EXPECT_EQ(0, hooks.progress_steps);
}

TEST_F(DatabaseReportImagesTest, PhotosOfPlayersWithAHistoricalIdAreCopiedPngBeforeJpg)
{
    player(0)->set_first_name("Mary Ann", database);
    player(0)->set_last_name("O'Neil Jr.", database);
    player(0)->historical_id = "oneilma01";
    touch(paths.custom + "/photos/mary_ann_o_neil_jr.png");
    touch(paths.custom + "/photos/mary_ann_o_neil_jr.jpg");
    // Only a JPG: that one is copied.
    player(1)->historical_id = "bakerjo01";
    touch(paths.custom + "/photos/joe_baker.jpg");
    // No historical id: nothing, although the file is there.
    touch(paths.custom + "/photos/joe_cole.png");
    // A hostile name reads only inside the photos folder.
    player(3)->set_first_name("..", database);
    player(3)->set_last_name("/../etc", database);
    player(3)->historical_id = "x";
    touch(paths.custom + "/photos/___etc.png");

    database->copy_templates_and_images(false);
    EXPECT_TRUE(fs::exists(images + "/mary_ann_o_neil_jr.png"));
    EXPECT_FALSE(fs::exists(images + "/mary_ann_o_neil_jr.jpg"));
    EXPECT_TRUE(fs::exists(images + "/joe_baker.jpg"));
    EXPECT_FALSE(fs::exists(images + "/joe_cole.png"));
    EXPECT_TRUE(fs::exists(images + "/___etc.png"));
    EXPECT_TRUE(fs::exists(images + "/default_player_photo.jpg"));
    EXPECT_TRUE(fs::exists(html + "/styles.css"));
    EXPECT_TRUE(fs::is_directory(paths.custom + "/logos"));
    EXPECT_EQ(1, hooks.progress_steps); // one step at player 0 of 8
}

TEST_F(DatabaseReportImagesTest, MissingSourcesArePassedOver)
{
    fs::remove_all(paths.custom + "/templates");
    fs::remove_all(paths.custom + "/pictures");
    player(0)->historical_id = "abeljo01";
    database->copy_templates_and_images(false);
    EXPECT_FALSE(fs::exists(html + "/styles.css"));
    EXPECT_TRUE(hooks.errors.empty());
}

// A face generator that records what it was asked and presses Escape when told.
class RECORDING_PICTURE_MAKER final : public PERSON_PICTURE_HOOKS
{
  public:
    std::vector<std::string> made;
    std::vector<std::string> dropped;
    int32_t escape_after = -1;
    int32_t mode = -1;
    RECORDING_PICTURE_MAKER() { previous = install_person_picture_hooks(this); }
    ~RECORDING_PICTURE_MAKER() override { install_person_picture_hooks(previous); }
    void find_person_picture_files(PERSON* person) override
    {
        // Players with a photo of their own need no made picture.
        person->photo_status = std::string(person->get_last_name()) == "Cole" ? 2 : 6;
    }
    KWEL_STRING get_person_picture_file_name(PERSON*) override { return KWEL_STRING(""); }
    bool can_make_player_pictures() override { return true; }
    void drop_face(PERSON* person) override { dropped.emplace_back(person->get_last_name()); }
    void make_player_picture(PERSON* person, int32_t colour_mode) override
    {
        made.emplace_back(person->get_last_name());
        mode = colour_mode;
        if (static_cast<int32_t>(made.size()) == escape_after)
            set_last_key(PC_KEY_ESCAPE);
    }

  private:
    PERSON_PICTURE_HOOKS* previous = nullptr;
};

class FictionalPicturesTest : public DatabaseReportImagesTest
{
  protected:
    void SetUp() override
    {
        DatabaseReportImagesTest::SetUp();
        for (int32_t id : {1, 2})
        {
            auto* league = new LEAGUE();
            league->league_id = id;
            league->league_level = static_cast<uint8_t>(id);
            database->world->leagues.add(league);
        }
        // Abel, Baker, Cole in the major league; Dunn in the minor league; Ervin in a
        // league that no longer exists; the rest free agents.
        const int32_t leagues[] = {1, 1, 1, 2, 99, 0, 0, 0};
        for (int32_t i = 0; i < 8; ++i)
            player(i)->league_id = leagues[i];
        database->world->create_player_pictures = 1;
        database->world->player_pictures_for = 1;
        database->world->facegen_colour_mode = 2;
        get_last_key();
    }
};

TEST_F(FictionalPicturesTest, MajorLeaguersOnlyOrEveryoneInALeague)
{
    RECORDING_PICTURE_MAKER maker;
    database->generate_fictional_pictures();
    EXPECT_EQ((std::vector<std::string>{"Abel", "Baker", "Cole"}), maker.dropped);
    EXPECT_EQ((std::vector<std::string>{"Abel", "Baker"}), maker.made);
    EXPECT_EQ(2, maker.mode);
    EXPECT_EQ(1, hooks.progress_steps);

    maker.made.clear();
    database->world->player_pictures_for = 2;
    database->generate_fictional_pictures();
    EXPECT_EQ((std::vector<std::string>{"Abel", "Baker", "Dunn"}), maker.made);
}

TEST_F(FictionalPicturesTest, NothingIsMadeWhenTheOptionsOrTheGeneratorSayNo)
{
    {
        RECORDING_PICTURE_MAKER maker;
        database->world->create_player_pictures = 0;
        database->generate_fictional_pictures();
        database->world->create_player_pictures = 1;
        database->world->player_pictures_for = 0;
        database->generate_fictional_pictures();
        EXPECT_TRUE(maker.made.empty());
    }
    // The default hooks have no face generator: no run, no progress bar.
    database->world->player_pictures_for = 2;
    database->generate_fictional_pictures();
    EXPECT_EQ(0, hooks.progress_steps);
}

TEST_F(FictionalPicturesTest, EscapeStopsAfterTheCurrentPlayer)
{
    RECORDING_PICTURE_MAKER maker;
    maker.escape_after = 1;
    const int16_t users = get_key_queue_users();
    database->world->player_pictures_for = 2;
    database->generate_fictional_pictures();
    EXPECT_EQ((std::vector<std::string>{"Abel"}), maker.made);
    EXPECT_EQ(0, peek_last_key());
    EXPECT_EQ(users, get_key_queue_users());
}
} // namespace

namespace
{
std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_text(const std::string& path, const std::string& text)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
} // namespace

// The game folder's style sheet when the game opens: a sheet the program shipped before
// (the user never touched it) becomes the one it ships now; a sheet the user edited, or
// a sheet already current, stays byte for byte; a missing one is copied.
TEST_F(DatabaseReportImagesTest, AnOpeningGameTakesTheNewSheetUnlessItsUserEditedHis)
{
    const std::string shipped_now = read_text(kwel_test::source_folder() + "/data/templates/styles.css");
    ASSERT_TRUE(is_shipped_style_sheet(shipped_now)) << "the shipped sheet's checksum is not listed: add "
                                                     << std::hex << get_style_sheet_checksum(shipped_now);
    write_text(paths.custom + "/templates/styles.css", shipped_now);
    // The first sheet the program shipped, as an old game's folder holds it.
    const std::string first = read_text(kwel_test::source_folder() + "/tests/data/style_sheets/first_shipped_styles.css");
    ASSERT_FALSE(first.empty());
    struct CASE
    {
        const char* what;
        bool present;
        std::string kept;
        bool takes_new;
    };
    const std::string edited = shipped_now + "\n/* my colours */ td { color: #800000; }\n";
    const CASE cases[] = {
        {"missing", false, "", true},
        {"edited by its user", true, edited, false},
        {"already current", true, shipped_now, true},
        {"shipped before", true, first, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove(html + "/styles.css");
        if (c.present)
            write_text(html + "/styles.css", c.kept);
        ASSERT_TRUE(database->create_folder_tree());
        EXPECT_EQ(c.takes_new ? shipped_now : c.kept, read_text(html + "/styles.css"));
    }
}
