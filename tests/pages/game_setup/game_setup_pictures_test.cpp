// The game setup page's picture jobs and team image resets on a small world (eight
// clubs): every question with its text and the action its OK sends; the actions against
// the face generator started on the test kit as start-up does; the team image reset that
// meets a file it cannot delete says so and rebuilds the image all the same.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_face_generator.h"
#include "app/framework/app_framework.h"
#include "common/test_files.h"
#include "model/faces/face_picture_updates.h"
#include "model/faces/face_pictures.h"
#include "model/faces/rgba_texture.h"
#include "model/faces/myfacegen.h"
#include "model/people/face_tables.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "platform/folder.h"
#include "tests/model/faces/face_test_kit.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
using namespace schedule_pages_fixture;
namespace fs = std::filesystem;

// One question as the page asked it. Strings and button commands are copied, so a test can still
// read them after the page's call has returned and its button array is gone.
struct BOX
{
    std::string title, text;
    std::vector<int32_t> commands;
};
// Owns the objects record_box hands out. The vector holds pointers, so its growth never moves an
// object the page was given earlier.
std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> boxes;
std::vector<BOX> shown_boxes;

// Takes the place of the page's message box: nothing is shown, the request is noted in
// shown_boxes, and the page gets a real, non-null object back. A null title or text is stored as
// an empty string, since std::string cannot be built from a null pointer.
WM_SCREEN_OBJECT* record_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON* buttons,
                             int32_t count)
{
    BOX box{title != nullptr ? title : "", text != nullptr ? text : "", {}};
    for (int32_t i = 0; i < count; ++i)
        box.commands.push_back(buttons[i].command);
    shown_boxes.push_back(box);
    boxes.push_back(std::make_unique<WM_SCRIPT>(true));
    return boxes.back().get();
}

class GameSetupPicturesTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        page_base_services().make_box = record_box;
        // The list is global and outlives each fixture, so questions from an earlier test in the
        // same process would otherwise be counted here.
        shown_boxes.clear();
    }
    void TearDown() override
    {
        // Undoes start_faces, but runs after every test, including the one that never started the
        // generator. The base class comes last, after everything set up on top of it is gone.
        APP_FACE_GENERATOR_STARTUP::stop();
        APP_FRAMEWORK::install_person_picture_service(false);
        set_facegen_root_for_tests("");
        reset_face_tables();
        boxes.clear();
        SchedulePagesTest::TearDown();
    }
    // The root folder is set and the kit's files are written before the start call. It returns
    // void because ASSERT_TRUE can only be used in such a function.
    void start_faces()
    {
        set_facegen_root_for_tests(paths.custom);
        APP_FRAMEWORK::install_person_picture_service(true);
        face_test_kit::write_kit(paths.custom);
        ASSERT_TRUE(APP_FACE_GENERATOR_STARTUP::start());
    }
    GAME_SETUP_PAGE* open()
    {
        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_PLAYER_PICTURE);
        return show_content<GAME_SETUP_PAGE>();
    }
    // Reads the global database at the time of the call, so the path belongs to whichever game is
    // loaded then.
    std::string picture(const char* name) const
    {
        return std::string(database->html_images_folder->get_path(name));
    }
};

TEST_F(GameSetupPicturesTest, EveryJobAsksFirstAndItsOkSendsItsAction)
{
    // Each row pairs the command that asks with the command its OK button must carry, plus the
    // text after the shared first line. The last five rows have the same text, so only the action
    // tells them apart: 5096 must offer 5101, 5097 must offer 5102.
    const struct
    {
        int32_t ask, action;
        const char* text;
    } rows[] = {
        {5063, 5071, "This will update pictures for all players where necessary and will create all missing pictures!"},
        {5072, 5073, "This will force an update for all player pictures and will create all missing pictures!"},
        {5062, 5070, "This will overwrite all the fictional pictures of all players!"},
        {5058, 5068,
         "This will update pictures for all coaches, scouts and managers where necessary and will create all missing "
         "pictures!"},
        {5065, 5066,
         "This will force an update of all fictional pictures for all coaches, scouts and managers and will create "
         "all missing pictures!"},
        {5054, 5064, "This will overwrite all the fictional pictures of all coaches, scouts and managers!"},
        {5059, 5069,
         "This will update fictional pictures for all human managers where necessary and will create all missing "
         "pictures!"},
        {5060, 5061,
         "This will force an update of all fictional pictures for all human managers and will create all missing "
         "pictures!"},
        {5055, 5067, "This will overwrite all the fictional pictures of all human managers!"},
        {5079, 5085,
         "This will update pictures for all players in this league where necessary and will create all missing "
         "pictures!"},
        {5086, 5087,
         "This will force an update for all player pictures in this league and will create all missing pictures!"},
        {5078, 5084, "This will overwrite all the fictional pictures of all players in this league!"},
        {5076, 5081,
         "This will update fictional pictures for all coaches, scouts and managers in this league where necessary and "
         "will create all missing pictures!"},
        {5088, 5089,
         "This will force an update of the fictional pictures for all coaches, scouts and managers in this league and "
         "will create all missing pictures!"},
        {5074, 5080, "This will overwrite all the fictional pictures of all coaches, scouts and managers in this league!"},
        {5077, 5083,
         "This will update fictional pictures for all human managers in this league where necessary and will create "
         "all missing pictures!"},
        {5090, 5091,
         "This will force an update of all fictional pictures for all human managers in this league and will create "
         "all missing pictures!"},
        {5075, 5082, "This will overwrite all the fictional pictures of all human managers in this league!"},
        {5096, 5101, "This will delete and rebuild the current picture file for each team in the database!"},
        {5097, 5102, "This will delete and rebuild the current picture file for each team in the database!"},
        {5098, 5103, "This will delete and rebuild the current picture file for each team in the database!"},
        {5099, 5104, "This will delete and rebuild the current picture file for each team in the database!"},
        {5100, 5105, "This will delete and rebuild the current picture file for each team in the database!"},
    };
    GAME_SETUP_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    WM_SCRIPT sender(true);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.ask);
        // Emptied for each row, so the count of one below means this command asked exactly once.
        shown_boxes.clear();
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(&sender, row.ask, 0));
        ASSERT_EQ(1u, shown_boxes.size());
        EXPECT_EQ("Question", shown_boxes[0].title);
        EXPECT_EQ(std::string("ARE YOU SURE?\n") + row.text, shown_boxes[0].text);
        const std::vector<int32_t>& sent = shown_boxes[0].commands;
        // Searches all the buttons of the box, so neither their order nor what the other buttons
        // send is fixed by this test.
        EXPECT_NE(std::find(sent.begin(), sent.end(), row.action), sent.end()) << "OK sends the action";
        // Without a generator an action changes nothing and still closes the question.
        if (row.ask < 5096)
        {
            // Reached by the rows from 5054 to 5090. The five team image rows, 5096 to 5100, stop
            // at the question, and their actions are not sent here.
            EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(&sender, row.action, 0));
        }
    }
}

TEST_F(GameSetupPicturesTest, TheForcedManagerJobRemakesACurrentPictureThePlainOneKeepsIt)
{
    start_faces();
    world()->coach_pictures_for = 1;
    ASSERT_TRUE(make_photo(human, 0, 0).length() > 0);
    // An id of 7 would give manager_7.png. The file is then overwritten with the word "kept", a
    // marker that shows by its content whether a job wrote the picture again.
    const std::string file = picture(("manager_" + std::to_string(human->id) + ".png").c_str());
    ASSERT_TRUE(fs::exists(file));
    { std::ofstream(file, std::ios::binary) << "kept"; }
    GAME_SETUP_PAGE* page = open();
    WM_SCRIPT sender(true);
    // The plain job has to run before the forced one, which replaces the marker this check depends
    // on.
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(&sender, 5069, 0)); // plain update, every league
    EXPECT_EQ("kept", kwel_test::read_file(file)) << "a current picture is left alone";
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(&sender, 5061, 0)); // forced update
    EXPECT_NE("kept", kwel_test::read_file(file)) << "the forced job makes it again";
}

TEST_F(GameSetupPicturesTest, TeamImageResetsRebuildEveryClubAndSayWhatCouldNotBeDeleted)
{
    start_faces();
    GAME_SETUP_PAGE* page = open();
    WM_SCRIPT sender(true);
    // Every club gets a logo file of its own.
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(&sender, GAME_SETUP_DELETE_TEAM_LOGOS, 0));
    // A team slot can be null, so every walk over the list tests the pointer first.
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(database->teams.items[i]))
        {
            EXPECT_GT(team->get_logo_image().get_width(), 0) << team->name.c_str();
            // Emptied here so that a texture found after the reset below must have been made by
            // it.
            team->cap_texture.reset();
        }
    // The cap textures are made again from the clubs' colours.
    const int steps = hooks.progress_steps;
    GAME_SETUP_PAGE::delete_textures(GAME_SETUP_DELETE_CAP_TEXTURES);
    // progress_steps is a running total, hence the difference. Null slots count too, because the
    // expected number is the length of the list and not the number of clubs found in it.
    EXPECT_EQ(hooks.progress_steps - steps, database->teams.count) << "one step a team slot";
    for (int32_t i = 0; i < database->teams.count; ++i)
    {
        if (auto* team = static_cast<TEAM*>(database->teams.items[i]))
        {
            EXPECT_TRUE(team->cap_texture != nullptr) << team->name.c_str();
        }
    }

    // A jersey logo file in a folder that refuses its deletion: the box names it, and
    // the loop goes on.
    TEAM* club = database->get_team(1);
    const std::string folder = database->jerseys_folder->get_path("");
    const std::string name = club->get_jersey_logo_image_name(true).c_str();
    { std::ofstream(folder + "/" + name, std::ios::binary) << "x"; }
    // Deleting a file needs write permission on its folder, not on the file itself, so mode 0555
    // on the folder makes the deletion fail.
    ASSERT_EQ(0, chmod(folder.c_str(), 0555));
    // Earlier messages are dropped so that the single error expected below can only come from this
    // reset.
    hooks.errors.clear();
    GAME_SETUP_PAGE::delete_textures(GAME_SETUP_DELETE_JERSEY_LOGOS);
    // Permissions come back before any check, because a failing ASSERT leaves the test at once and
    // would leave the folder locked.
    chmod(folder.c_str(), 0755);
    // Root is not bound by the folder's mode, so for root the deletion succeeds and there is no
    // error to look for.
    if (geteuid() != 0)
    {
        ASSERT_EQ(1u, hooks.errors.size());
        EXPECT_EQ("Could not delete file '" + name + "'! It's probably in use or write-protected.", hooks.errors[0]);
    }
}
} // namespace

namespace
{
// A month of the eight-club league played twice from one save, once making every
// picture on the way (the jobs forced twice, as the page's buttons run them) and once
// without: pictures never move the game's draws, so the saved files are the same byte
// for byte but for the faces. The clubs' caps and jerseys and the managers' pictures
// were made before the save: making them the first time fixes a club's unset uniform
// colours and jersey style and a manager's picture state, which are the pictures' own.
TEST_F(GameSetupPicturesTest, AMonthPlayedWithAndWithoutPicturesSavesTheSameGame)
{
    start_faces();
    world()->coach_pictures_for = 1;
    world()->player_pictures_for = 2;
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(database->teams.items[i]))
        {
            // The texture itself is thrown away; the call is made for what it settles on the club
            // before the save.
            RGBA_TEXTURE cap;
            get_face_generator()->make_cap_texture(team, &cap);
            // A club without a jersey picture of its own takes the first style.
            if (!get_face_generator()->make_team_jersey(team, team->get_jersey_id()))
                get_face_generator()->make_team_jersey(team, team->get_jersey_id());
        }
    update_human_manager_pictures(-1, true);
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const std::string game = saved_games + "/schedule.lg";
    const std::string start = saved_games + "/start_copy";
    fs::copy(game, start, fs::copy_options::recursive);
    // Plays one run from the saved start: restore the folder, load it as a new database, seed,
    // play 30 days, save and return the files by name. Checks inside are EXPECT, since ASSERT
    // cannot be used in a lambda that returns a value.
    const auto play_month = [&](bool pictures) {
        // Removed first so that no file written by the previous run survives into this one.
        fs::remove_all(game);
        fs::copy(start, game, fs::copy_options::recursive);
        reset_data_versions();
        DATABASE* before = database;
        auto* loaded = new DATABASE("schedule.lg");
        db = loaded;
        EXPECT_TRUE(loaded->open_database());
        // The global moves to the new game only once it is open, and the old one is deleted after
        // that, so database never points at a deleted object.
        database = loaded;
        before->game_loaded = 0;
        delete before;
        // Seeded after loading, so both runs begin day 0 at the same point of the random sequence,
        // whatever loading drew.
        seed_random_generator(4242);
        GAME_SETUP_PAGE* page = open();
        WM_SCRIPT sender(true);
        for (int32_t day = 0; day < 30; ++day)
        {
            // True on days 0 and 15 of the 30, so the three forced jobs run twice each, six calls
            // in all.
            if (pictures && day % 15 == 0)
                for (int32_t job : {5073, 5066, 5061})
                    page->handle_page(&sender, job, 0);
            EXPECT_TRUE(world()->simulate_day(false));
        }
        return save_and_read();
    };
    const auto without = play_month(false);
    const auto with = play_month(true);
    // Equal sizes, together with every name of one run being found in the other, mean both runs
    // saved the same set of files.
    ASSERT_EQ(without.size(), with.size());
    size_t pictures = 0;
    for (const auto& entry : fs::directory_iterator(std::string(database->html_images_folder->get_path(""))))
        pictures += entry.path().extension() == ".png" ? 1 : 0;
    // Guards the comparison: had the jobs made nothing, two equal saves would prove nothing about
    // pictures.
    EXPECT_GT(pictures, 100u) << "the pictures were made";
    for (const auto& [name, bytes] : without)
    {
        if (name == "faces.dat")
            continue;
        const auto it = with.find(name);
        ASSERT_NE(it, with.end()) << name;
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not its whole
        // content.
        EXPECT_TRUE(bytes == it->second) << name << " differs";

    }
}
} // namespace
