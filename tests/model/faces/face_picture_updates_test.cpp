// The bulk picture runs: who is collected, ESC, the progress boxes and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/faces/face_picture_updates.h"
#include "model/faces/face_pictures.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "platform/keyboard_handler.h"
#include "util/file_operations.h"
#include "common/test_files.h"
#include "tests/model/faces/face_world_fixture.h"

namespace
{
// Records the progress boxes the runs open and presses ESC at a given advance.
class COUNTING_HOOKS final : public RECORDING_HOOKS
{
  public:
    std::vector<std::pair<std::string, int32_t>> boxes; // message, steps
    int32_t steps = 0;
    int32_t escape_at_step = -1;
    int32_t open = 0;
    void show_progress_bar(const char*, const char* message, int32_t count, bool) override
    {
        boxes.emplace_back(message != nullptr ? message : "", count);
        ++open;
    }
    void close_progress_bar() override { --open; }
    bool is_progress_bar_open() override { return open > 0; }
    void step_progress_bar() override
    {
        ++steps;
        if (steps == escape_at_step)
            set_last_key(PC_KEY_ESCAPE);
    }
};

// The picture look-up as the application answers it for made pictures: a person not
// looked up yet has his made picture (6) when its file exists, else none (7).
class MADE_PICTURE_LOOKUP final : public PERSON_PICTURE_HOOKS
{
  public:
    void find_person_picture_files(PERSON* person) override
    {
        if (person == nullptr || person->photo_status != 0)
            return;
        const std::string name = (person->person_type == PERSON_TYPE_PLAYER ? "player_" : "coach_") + std::to_string(person->id) + ".png";
        person->photo_status = db->html_images_folder != nullptr && does_file_exist(name.c_str(), *db->html_images_folder) ? 6 : 7;
    }
    KWEL_STRING get_person_picture_file_name(PERSON* person) override
    {
        const char* prefix = person->person_type == PERSON_TYPE_PLAYER ? "player_" : "coach_";
        const char* extension = person->photo_status == 5 ? ".jpg" : ".png";
        return KWEL_STRING((prefix + std::to_string(person->id) + extension).c_str());
    }
};

class FacePictureUpdatesTest : public FaceWorldTest
{
  protected:
    MADE_PICTURE_LOOKUP lookup;
    PERSON_PICTURE_HOOKS* lookup_before = nullptr;
    void TearDown() override
    {
        install_person_picture_hooks(lookup_before);
        FaceWorldTest::TearDown();
    }
    void SetUp() override
    {
        FaceWorldTest::SetUp();
        lookup_before = install_person_picture_hooks(&lookup);
        ASSERT_TRUE(start_test_kit());
        // Every player visible, in league 1, generated pictures for all.
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            PLAYER* p = player(i);
            p->hidden = 0;
            p->retired = 0;
            p->league_id = 1;
            p->photo_status = 0;
        }
        database->world->player_pictures_for = 2;
        database->world->coach_pictures_for = 1;
    }
    PLAYER* player(int i) const { return static_cast<PLAYER*>(database->players.items[i]); }
    int32_t count_made() const
    {
        int32_t made = 0;
        for (int32_t i = 0; i < database->players.count; ++i)
            made += player(i)->photo_status == 6 && player(i)->face != nullptr ? 1 : 0;
        return made;
    }
};

TEST_F(FacePictureUpdatesTest, CollectionRules)
{
    player(0)->set_deleted(true);
    player(1)->hidden = 1;
    player(2)->league_id = 2;
    player(3)->photo_status = 5; // his own player_<id>.jpg
    EXPECT_TRUE(update_player_pictures(1, true));
    EXPECT_NE(player(0)->photo_status, 6) << "deleted";
    EXPECT_NE(player(1)->photo_status, 6) << "hidden";
    EXPECT_NE(player(2)->photo_status, 6) << "another league";
    EXPECT_EQ(player(3)->photo_status, 5) << "his own picture is never replaced";
    for (int i = 4; i < database->players.count; ++i)
        EXPECT_EQ(player(i)->photo_status, 6) << i;

    // Without force only outdated pictures are made again.
    player(5)->face->needs_update = 1;
    const std::string current = picture_path(("player_" + std::to_string(player(4)->id) + ".png").c_str());
    std::remove(current.c_str());
    {
        COUNTING_HOOKS hooks;
        EXPECT_TRUE(update_player_pictures(-1, false));
        EXPECT_EQ(player(5)->face->needs_update, 0);
        EXPECT_FALSE(does_file_exist(("player_" + std::to_string(player(4)->id) + ".png").c_str(),
                                     *database->html_images_folder))
            << "a current picture is not made again";
        ASSERT_EQ(hooks.boxes.size(), 2u);
        EXPECT_EQ(hooks.boxes[0].first, "Preparing players");
        EXPECT_EQ(hooks.boxes[1].first, "Updating / generating player pictures");
    }
    // A retired player whose state was known is collected on every update.
    player(7)->retired = 1;
    player(7)->photo_status = 7;
    {
        COUNTING_HOOKS hooks;
        EXPECT_TRUE(update_player_pictures(-1, false));
        EXPECT_EQ(player(7)->photo_status, 6);
    }

    // Major leaguers only: a player of a league that is not level 1 is left out.
    database->world->player_pictures_for = 1;
    player(6)->face->needs_update = 1;
    player(6)->league_id = 99;
    EXPECT_TRUE(update_player_pictures(-1, true));
    EXPECT_EQ(player(6)->face->needs_update, 1);

    // The reset of all faces takes deleted players too and gives new faces.
    database->world->player_pictures_for = 2;
    PERSON_FACE* old_face = player(4)->face;
    players_generate_all_faces(1);
    EXPECT_TRUE(old_face->is_deleted());
    EXPECT_NE(player(4)->face, old_face);
    EXPECT_EQ(player(0)->photo_status, 6) << "deleted players are taken by the reset";
}

TEST_F(FacePictureUpdatesTest, EscapeStopsAfterTheCurrentPictureAndStepsAreCounted)
{
    COUNTING_HOOKS hooks;
    // Collect box: 8 players / 100 = 0 steps, advanced at player 0 (step 1); the make
    // box: 7 pictures / 3 = 2 steps, advanced after pictures 0, 3 and 6. ESC at the
    // make box's first advance stops the run after its first picture.
    hooks.escape_at_step = 2;
    player(0)->set_deleted(true);
    EXPECT_FALSE(update_player_pictures(-1, true));
    ASSERT_EQ(hooks.boxes.size(), 2u);
    EXPECT_EQ(hooks.boxes[0].second, 0);
    EXPECT_EQ(hooks.boxes[1].second, 7 / 3);
    EXPECT_EQ(count_made(), 1);
    EXPECT_EQ(peek_last_key(), 0) << "the key is cleared";

    // Nothing to do: the collect box only, and true.
    COUNTING_HOOKS quiet;
    for (int i = 0; i < database->players.count; ++i)
        player(i)->photo_status = 3;
    EXPECT_TRUE(update_player_pictures(-1, false));
    EXPECT_EQ(quiet.boxes.size(), 1u);
}

TEST_F(FacePictureUpdatesTest, AllSixRefuseWithoutGeneratorGameOrCommissioner)
{
    struct CASE
    {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    MYFACEGEN* kept = nullptr;
    const CASE cases[] = {
        {"no generator", [&] { kept = set_face_generator(nullptr); }, [&] { set_face_generator(kept); }},
        {"no game loaded", [&] { database->game_loaded = 0; }, [&] { database->game_loaded = 1; }},
        {"online, not the commissioner", [&] { database->world->online_league_mode = 1; },
         [&] { database->world->online_league_mode = 0; }},
    };
    for (const CASE& c : cases)
    {
        c.arrange();
        COUNTING_HOOKS hooks;
        EXPECT_TRUE(update_player_pictures(-1, true)) << c.what;
        EXPECT_TRUE(update_coach_pictures(-1, true)) << c.what;
        EXPECT_TRUE(update_human_manager_pictures(-1, true)) << c.what;
        reset_coach_pictures(-1);
        reset_human_manager_pictures(-1);
        players_generate_all_faces(-1);
        EXPECT_TRUE(hooks.boxes.empty()) << c.what;
        EXPECT_EQ(count_made(), 0) << c.what;
        c.undo();
    }
    // Allowed: staff pictures are made.
    EXPECT_TRUE(update_coach_pictures(-1, true));
    EXPECT_EQ(static_cast<COACH*>(database->coaches.items[0])->photo_status, 6);
}
TEST_F(FacePictureUpdatesTest, ACoachMadeFromAPlayerTakesHisPictureAndFace)
{
    PLAYER* source = player(4);
    // State 5: his own id picture, copied under the coach's id name.
    source->photo_status = 5;
    const std::string jpg = "player_" + std::to_string(source->id) + ".jpg";
    database_game_fixture::write_bytes(picture_path(jpg.c_str()), {1, 2, 3});
    COACH* coach = static_cast<COACH*>(database->coaches.items[0]);
    make_new_person_photo(source, coach);
    EXPECT_TRUE(does_file_exist(("coach_" + std::to_string(coach->id) + ".jpg").c_str(), *database->html_images_folder));
    EXPECT_EQ(coach->face, nullptr) << "no made face to take";

    // State 6: his made picture and his face, with the coach's own id and type.
    source->photo_status = 0;
    make_photo(source, 0, 0);
    ASSERT_EQ(source->photo_status, 6);
    COACH* second = static_cast<COACH*>(database->coaches.items[1]);
    make_new_person_photo(source, second);
    EXPECT_TRUE(does_file_exist(("coach_" + std::to_string(second->id) + ".png").c_str(), *database->html_images_folder));
    ASSERT_NE(second->face, nullptr);
    EXPECT_EQ(second->face->person_id, second->id);
    EXPECT_EQ(second->face->coordinates, source->face->coordinates);
    EXPECT_EQ(second->face->hair_style, source->face->hair_style);
    EXPECT_EQ(second->date_of_birth.get_year(), source->date_of_birth.get_year());
}
} // namespace

namespace
{
// "Update this team's member pictures": the club's made pictures are made again, players
// first, then coaches; ESC ends the players only, and pictures of their own and other
// clubs' are left alone.
TEST_F(FacePictureUpdatesTest, AClubsMemberPicturesAreMadeAgainAndEscapeEndsOnlyItsGroup)
{
    // Four players on the two clubs, the rest without one.
    for (int32_t i = 0; i < database->players.count; ++i)
        player(i)->team_id = i < 4 ? 1 + i % 2 : 0;
    ASSERT_TRUE(update_player_pictures(-1, true));
    ASSERT_TRUE(update_coach_pictures(-1, true));
    const auto file_of = [&](const PERSON* p) {
        return picture_path(((p->person_type == PERSON_TYPE_PLAYER ? "player_" : "coach_") + std::to_string(p->id) +
                             ".png")
                                .c_str());
    };
    std::vector<PLAYER*> club, others;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (player(i)->retired == 0 && player(i)->team_id > 0)
            (player(i)->team_id == 1 ? club : others).push_back(player(i));
    ASSERT_GE(club.size(), 2u);
    ASSERT_FALSE(others.empty());
    COACH* coach = nullptr;
    for (int32_t i = 0; i < database->coaches.count && coach == nullptr; ++i)
        if (auto* c = static_cast<COACH*>(database->coaches.items[i]); c != nullptr && c->team_id == 1 && c->face != nullptr)
            coach = c;
    ASSERT_NE(coach, nullptr);
    club.back()->photo_status = 4; // a picture of his own
    std::vector<PERSON*> marked(club.begin(), club.end());
    marked.insert(marked.end(), others.begin(), others.end());
    marked.push_back(coach);
    for (PERSON* p : marked)
        kwel_test::write_file(file_of(p), "kept");

    COUNTING_HOOKS hooks;
    // The players' collect box steps once (step 1), their make box after the first
    // picture (step 2): ESC there ends the players after one picture.
    hooks.escape_at_step = 2;
    EXPECT_FALSE(update_team_member_pictures(1));
    EXPECT_NE(kwel_test::read_file(file_of(club.front())), "kept") << "the first player was made again";
    for (size_t i = 1; i < club.size(); ++i)
        EXPECT_EQ(kwel_test::read_file(file_of(club[i])), "kept") << "ESC ended the players";
    for (const PLAYER* p : others)
        EXPECT_EQ(kwel_test::read_file(file_of(p)), "kept") << "another club's player";
    EXPECT_NE(kwel_test::read_file(file_of(coach)), "kept") << "the coaches still ran";
    EXPECT_EQ(club.back()->photo_status, 4);
}
} // namespace
