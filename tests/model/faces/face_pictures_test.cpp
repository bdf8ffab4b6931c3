// Face building and the picture files, on the small test kit.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/faces/face_pictures.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "tests/common/test_files.h"
#include "tests/model/faces/face_world_fixture.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;
using database_game_fixture::Bytes;
using database_game_fixture::read_bytes;

// Starts the small test kit on top of the base world, so the tests below can make real pictures
// and then look at the face, the files and the state left on the generator.
class FacePicturesTest : public FaceWorldTest
{
  protected:
    void SetUp() override
    {
        FaceWorldTest::SetUp();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use the
        // kit without checking for it again.
        ASSERT_TRUE(start_test_kit());
    }
    // Neither the index nor the cast is checked: the index must lie below the player count.
    PLAYER* player(int index) const { return static_cast<PLAYER*>(database->players.items[index]); }
    void read_picture(const KWEL_STRING& name, IMAGE& image)
    {
        image.load_png_file(database->html_images_folder, name.c_str());
    }
};

TEST_F(FacePicturesTest, APictureIsMadeSavedAndTheSameFaceGivesTheSameFile)
{
    PLAYER* p = player(0);
    p->age = 27;
    p->weight = 190;
    p->height = 185;
    // The first number after seed 5 is noted, the seed is set again and the picture is made. Had
    // make_photo taken a number from this generator, the draw after it would be a later one of the
    // sequence and would differ from next_draw.
    seed_random_generator(5);
    const int32_t next_draw = [] { const int32_t v = get_random_number(1000000); return v; }();
    seed_random_generator(5);
    const KWEL_STRING name = make_photo(p, 0, 0);
    EXPECT_EQ(get_random_number(1000000), next_draw) << "making a picture never moves the game's draws";
    ASSERT_EQ(std::string(name.c_str()), "player_" + std::to_string(p->id) + ".png");
    EXPECT_EQ(p->photo_status, 6);
    ASSERT_NE(p->face, nullptr);
    EXPECT_EQ(p->face->coordinates.size(), 300u);
    EXPECT_EQ(p->face->age, 27);
    const Bytes first = read_bytes(picture_path(name.c_str()));
    IMAGE picture;
    read_picture(name, picture);
    // 90 by 135 is also the size the export test asks for, a ratio of 2 to 3.
    ASSERT_EQ(picture.get_width(), 90);
    ASSERT_EQ(picture.get_height(), 135);
    // Not one colour.
    bool varied = false;
    // Both loop conditions test the flag, so the scan ends at the first pixel that differs from
    // the top left one.
    for (int16_t y = 0; y < 135 && !varied; ++y)
        for (int16_t x = 0; x < 90 && !varied; ++x)
            varied = picture.get_pixel(x, y) != picture.get_pixel(0, 0);
    EXPECT_TRUE(varied);
    // The stored face again: the same file.
    make_photo(p, 0, 0);
    // The second run starts from the face the first one stored, so equal bytes mean that whatever
    // varies in a picture is settled by the stored face.
    EXPECT_EQ(read_bytes(picture_path(name.c_str())), first);
    // Another person's face differs.
    const KWEL_STRING other = make_photo(player(1), 0, 0);
    EXPECT_NE(read_bytes(picture_path(other.c_str())), first);
}

TEST_F(FacePicturesTest, StoredFacesInTheOtherOrderAreRepairedAndOtherFormsMadeAnew)
{
    PLAYER* p = player(0);
    make_photo(p, 0, 0);
    ASSERT_NE(p->face, nullptr);
    // A copy, because the face's own coordinates are overwritten below.
    const std::vector<uint8_t> little = p->face->coordinates;
    FACE_COORD_BLOCK block;
    // The last argument says whether the bytes are big-endian; false reads the little-endian form
    // that make_photo stores.
    ASSERT_EQ(read_face_record(little, block, false), FACE_RECORD_READ);

    // The same face written big-endian while the face says little: read again the other
    // way, the body-mass factor drawn anew and the byte order made 0.
    p->face->coordinates = write_face_record(block, true);
    p->face->byte_order = 0;
    // A marker value: if it is still there after make_photo, the factor was not drawn anew.
    p->face->bmi_factor = 123.0;
    const Bytes before = read_bytes(picture_path(("player_" + std::to_string(p->id) + ".png").c_str()));
    make_photo(p, 0, 0);
    EXPECT_NE(p->face->bmi_factor, 123.0);
    EXPECT_EQ(p->face->byte_order, 0);
    FACE_COORD_BLOCK again;
    // Reading with false shows that the bytes themselves were written back little-endian, not just
    // that the byte order field says so.
    ASSERT_EQ(read_face_record(p->face->coordinates, again, false), FACE_RECORD_READ);
    EXPECT_EQ(again.symmetric_shape, block.symmetric_shape) << "the stored face is kept";
    EXPECT_EQ(again.render_seed, block.render_seed);

    // Another form: made anew, in our form.
    p->face->coordinates.assign(300, 7);
    make_photo(p, 0, 0);
    // The junk had the usual 300 bytes, so it had to be turned down for its content and not for
    // its length.
    EXPECT_EQ(read_face_record(p->face->coordinates, again, false), FACE_RECORD_READ);
    (void)before;
}

TEST_F(FacePicturesTest, DetailAnglesAndExpressionsFollowTheirRules)
{
    PLAYER* p = player(0);
    struct AGE_CASE
    {
        int16_t age;
        int32_t gender;
        int16_t group;
    };
    // The ages sit on both sides of each limit: 32 gives group 0 and 33 group 1, 50 still group 1
    // and 51 group 2. Gender 1 stays in group 0 even at 60.
    for (const AGE_CASE& c : {AGE_CASE{32, 0, 0}, AGE_CASE{33, 0, 1}, AGE_CASE{50, 0, 1}, AGE_CASE{51, 0, 2},
                              AGE_CASE{60, 1, 0}})
    {
        p->age = c.age;
        p->gender = c.gender;
        make_photo(p, 0, 0);
        // The generator keeps the values of the last picture made, so the rules can be read from
        // it without examining pixels.
        EXPECT_EQ(generator->detail_group, c.group) << c.age << " " << c.gender;
        if (c.gender == 1)
        {
            EXPECT_EQ(generator->detail_index, 0);
        }
    }
    // The last age case left gender 1 on this player, so it is put back before the angle cases.
    p->gender = 0;
    struct ANGLE_CASE
    {
        int32_t setting;
        float yaw;
    };
    // Settings 1 to 3 each fix the yaw exactly, while the pitch may vary, so it is checked against
    // a range.
    for (const ANGLE_CASE& c : {ANGLE_CASE{1, 0.24f}, ANGLE_CASE{2, -0.24f}, ANGLE_CASE{3, 0.0f}})
    {
        facegen_settings().angle = c.setting;
        make_photo(p, 0, 0);
        EXPECT_FLOAT_EQ(generator->yaw, c.yaw) << c.setting;
        EXPECT_TRUE(generator->pitch == 0.3f || (generator->pitch >= 0.28f && generator->pitch <= 0.32f));
    }
    // With setting 0 the yaw is not fixed: it may be 0 or up to 0.15 to either side, which stays
    // short of the 0.24 of settings 1 and 2.
    facegen_settings().angle = 0;
    make_photo(p, 0, 0);
    EXPECT_TRUE(generator->yaw == 0.0f || std::fabs(generator->yaw) <= 0.15f);

    struct EXPRESSION_CASE
    {
        int32_t value;
        int32_t expression;
    };
    // 24 and 25 are the two sides of one limit, giving expressions 1 and 2; 170 lies in the range
    // of expression 5.
    for (const EXPRESSION_CASE& c : {EXPRESSION_CASE{24, 1}, EXPRESSION_CASE{25, 2}, EXPRESSION_CASE{170, 5}})
    {
        COACH* coach = static_cast<COACH*>(database->coaches.items[0]);
        coach->personality_loyalty = static_cast<uint8_t>(c.value);
        make_photo(coach, 0, 0);
        EXPECT_EQ(generator->expression, c.expression) << "loyalty " << c.value;
    }
    // Morale has limits of its own, with 84 giving 4 and 85 giving 5. The function is called
    // directly, so no picture is needed.
    for (const EXPRESSION_CASE& c : {EXPRESSION_CASE{9, 1}, EXPRESSION_CASE{84, 4}, EXPRESSION_CASE{85, 5}})
        EXPECT_EQ(get_expression_for_morale(c.value), c.expression) << "morale " << c.value;
}

TEST_F(FacePicturesTest, AWeightInsideTheBandIsKept)
{
    PLAYER* p = player(0);
    // A heavy man: his target (-5.8) lies far outside the band around a new face's 0.
    p->height = 170;
    p->weight = 300;
    make_photo(p, 0, 0);
    // The target depends on the body-mass factor stored with the face, so it can be worked out
    // only after the first picture has been made.
    const float target = p->get_face_weight_control(static_cast<float>(p->face->bmi_factor));
    FACE_COORD_BLOCK block;
    ASSERT_EQ(read_face_record(p->face->coordinates, block, false), FACE_RECORD_READ);
    EXPECT_NEAR(block.weight, target, 0.001f) << "a new face takes the target";
    // A stored weight within a fifth of the target (on the value + 10 scale) stays.
    block.weight = (target + 10.0f) * 1.1f - 10.0f;
    p->face->coordinates = write_face_record(block, false);
    // The record is valid and in the byte order the face states, so it is not repaired. A repair
    // would draw a new body-mass factor and the target worked out above would no longer hold.
    make_photo(p, 0, 0);
    FACE_COORD_BLOCK kept;
    ASSERT_EQ(read_face_record(p->face->coordinates, kept, false), FACE_RECORD_READ);
    EXPECT_NEAR(kept.weight, block.weight, 0.002f);
    // With a target of -5.8 the shifted value is 4.2; times 1.3 it is 5.46, stored as -4.54. That
    // is more than a fifth away, so the weight goes back to the target. The factor 1.1 above gave
    // 4.62, or -5.38, which stayed.
    block.weight = (target + 10.0f) * 1.3f - 10.0f;
    p->face->coordinates = write_face_record(block, false);
    make_photo(p, 0, 0);
    ASSERT_EQ(read_face_record(p->face->coordinates, kept, false), FACE_RECORD_READ);
    EXPECT_NEAR(kept.weight, target, 0.002f);
}

TEST_F(FacePicturesTest, CropsBlendingAndColourModesOfTheExport)
{
    // The test paints the renderer's pixel buffer itself and then exports it, so the source of
    // each checked pixel is known and no face has to be rendered.
    FACE_RENDERER* renderer = get_face_renderer();
    ASSERT_NE(renderer, nullptr);
    // Nested rectangles: the zoom-in crop red, the normal crop's ring green, the zoom-out
    // crop's ring blue, the rest black; rows counted from the top, the crop's top 10
    // below the buffer's.
    struct RECT
    {
        int w, x;
        uint8_t rgb[3];
    };
    // The widest comes first because the later, narrower ones are painted over it. All three are
    // centred on column 180, for example 58 + 244 / 2.
    const RECT rects[] = {{244, 58, {0, 0, 255}}, {194, 83, {0, 255, 0}}, {144, 108, {255, 0, 0}}};
    auto lay = [&](uint8_t alpha)
    {
        std::vector<uint8_t>& px = renderer->edit_pixels();
        std::fill(px.begin(), px.end(), 0);
        for (const RECT& r : rects)
        {
            // The height follows the picture's 90 to 135 ratio: widths 144, 194 and 244 give 216,
            // 291 and 366 rows.
            const int h = r.w * 135 / 90;
            for (int top = 10; top < 10 + h; ++top)
                for (int x = r.x; x < r.x + r.w; ++x)
                {
                    // The buffer's rows run from the bottom up, so a row counted from the top has
                    // to be turned round. A pixel takes four bytes, red, green and blue followed
                    // by alpha.
                    uint8_t* p = px.data() + (static_cast<size_t>(FACE_RENDER_HEIGHT - 1 - top) * FACE_RENDER_WIDTH + x) * 4;
                    std::copy(r.rgb, r.rgb + 3, p);
                    p[3] = alpha;
                }
        }
    };
    struct CASE
    {
        int32_t zoom;
        COLOUR corner;
    };
    // The pixel near the corner shows which ring the crop reaches, so a crop of the wrong size
    // brings up another colour. The centre is red at any zoom.
    for (const CASE& c : {CASE{0, 0xFFFF0000u}, CASE{1, 0xFF00FF00u}, CASE{2, 0xFF0000FFu}})
    {
        lay(255);
        facegen_settings().zoom = c.zoom;
        generator->color_mode = 0;
        ASSERT_TRUE(generator->export_image(database->html_images_folder, "crop", "png", nullptr, 90, 135));
        IMAGE out;
        ASSERT_TRUE(out.load_png_file(database->html_images_folder, "crop.png"));
        EXPECT_EQ(out.get_pixel(1, 1), c.corner) << "zoom " << c.zoom;
        EXPECT_EQ(out.get_pixel(45, 67), 0xFFFF0000u) << "zoom " << c.zoom;
    }
    // The loop ended on zoom 2; the blending and sepia parts use the normal crop.
    facegen_settings().zoom = 1;
    // Alpha 221 copies the face; 220 blends it over the background.
    IMAGE background;
    // On black, the red that remains is the face's share alone: at alpha 220 it is 255 * 220 >> 8
    // = 219, at 221 the full 255.
    face_test_kit::fill(background, 180, 270, 0xFF000000u);
    for (uint8_t alpha : {uint8_t{220}, uint8_t{221}})
    {
        lay(alpha);
        ASSERT_TRUE(generator->export_image(database->html_images_folder, "blend", "png", &background, 90, 135));
        IMAGE out;
        ASSERT_TRUE(out.load_png_file(database->html_images_folder, "blend.png"));
        const COLOUR centre = out.get_pixel(45, 67);
        EXPECT_EQ(get_red(centre), alpha == 221 ? 255 : (255 * 220) >> 8) << int(alpha);
        EXPECT_EQ(get_alpha(centre), 255);
    }
    // Sepia with the default tint: white stays white, grey takes the tint's hue.
    std::vector<uint8_t>& px = renderer->edit_pixels();
    for (size_t i = 0; i < px.size(); i += 4)
    {
        // The index divided by 4 is the pixel, and its remainder by the width is the column. The
        // normal crop is centred on column 180, so output columns 5 and 85 fall well inside the
        // white and the grey half.
        const bool left = (i / 4) % FACE_RENDER_WIDTH < 180;
        px[i] = px[i + 1] = px[i + 2] = left ? 255 : 128;
        px[i + 3] = 255;
    }
    generator->color_mode = 2;
    ASSERT_TRUE(generator->export_image(database->html_images_folder, "sepia", "png", nullptr, 90, 135));
    // Mode 0 is restored once the sepia file has been written, since the mode stays on the
    // generator.
    generator->color_mode = 0;
    IMAGE out;
    ASSERT_TRUE(out.load_png_file(database->html_images_folder, "sepia.png"));
    EXPECT_EQ(out.get_pixel(5, 60) & 0xFFFFFFu, 0xFFFFFFu);
    const COLOUR grey = out.get_pixel(85, 60);
    // The order of the channels is checked rather than exact values: red above green above blue
    // means a warm tint, where untinted grey would have all three equal.
    EXPECT_GT(get_red(grey), get_green(grey));
    EXPECT_GT(get_green(grey), get_blue(grey));
}

TEST_F(FacePicturesTest, WhoGetsAPictureAndWhatIsKeptWhenItCannotBeWritten)
{
    PLAYER* p = player(0);
    // Online league, a manager who is not the commissioner: nothing made.
    database->world->online_league_mode = 1;
    EXPECT_EQ(std::string(make_photo(p, 0, 0).c_str()), "");
    EXPECT_FALSE(fs::exists(picture_path(("player_" + std::to_string(p->id) + ".png").c_str())));
    database->world->online_league_mode = 0;

    // Aged 0 in a world dated 2010: born 1950-1959.
    p->age = 0;
    make_photo(p, 0, 0);
    EXPECT_GE(p->date_of_birth.get_year(), 1950);
    EXPECT_LE(p->date_of_birth.get_year(), 1959);

    // A picture that cannot be written: an empty name, the state kept.
    PLAYER* q = player(1);
    // A successful picture would set 6, so starting from 7 makes a wrongly changed state visible.
    q->photo_status = 7;
    const std::string blocked = picture_path(("player_" + std::to_string(q->id) + ".png").c_str());
    fs::create_directories(blocked); // a folder where the file should go
    EXPECT_EQ(std::string(make_photo(q, 0, 0).c_str()), "");
    EXPECT_EQ(q->photo_status, 7);
}

TEST_F(FacePicturesTest, ClubPeopleWearTheClubsCapAndTheOthersTheNeutralOne)
{
    TEAM* club = database->get_team(1);
    // The colour has its top bit set and does not fit a signed 32-bit value as written, hence the
    // cast.
    club->set_cap_main_color(static_cast<int32_t>(0xFF00FF00u));
    PLAYER* member = player(0);
    member->team_id = 1;
    PLAYER* free_agent = player(1);
    free_agent->team_id = 0;
    make_photo(member, 0, 0);
    ASSERT_NE(club->cap_texture, nullptr);
    // The test kit's cap template is all main colour above its visor.
    EXPECT_EQ(club->cap_texture->pixel(10, 10)[1], 255);
    EXPECT_EQ(club->cap_texture->pixel(10, 10)[0], 0);
    ASSERT_NE(club->jersey_texture, nullptr);
    // Making a member's picture also leaves the club's jersey as a file in the jerseys folder,
    // named after the club.
    EXPECT_TRUE(fs::exists(std::string(database->jerseys_folder->get_path("jerseys_Alpha_Ants.png"))));
    make_photo(free_agent, 0, 0);
    ASSERT_NE(generator->default_cap_texture, nullptr);
    EXPECT_EQ(generator->default_cap_texture->pixel(10, 10)[0], 0x1F);
    EXPECT_EQ(generator->default_cap_texture->pixel(10, 10)[2], 0x9F);
    // A club whose cap cannot be made wears the neutral cap, not the last person's.
    fs::remove(paths.custom + "/facegen/baseball_cap_base.png");
    TEAM* other = database->get_team(2);
    // Dropping any cap texture the club already has forces a new attempt, which must fail now that
    // the template is gone.
    other->cap_texture.reset();
    PLAYER* third = player(2);
    third->team_id = 2;
    make_photo(third, 0, 0);
    EXPECT_EQ(other->cap_texture, nullptr);
    // The models belong to the generator and are shared by all pictures, so the texture left on
    // this one shows what the last person wore.
    EXPECT_EQ(generator->models[3]->mesh.texture.pixel(10, 10)[0], 0x1F);
}
TEST_F(FacePicturesTest, DebugPicturesGoToTheUsersFolderNeverTheData)
{
    const std::string user = kwel_test::make_temp_folder("fguser");
    FOLDER folder;
    folder.set_from_absolute_path(user.c_str());
    // The debug pictures are written below this path variable, so it must point at the temporary
    // folder before make_photo runs.
    set_path_variable("$USERDATA", folder);
    facegen_settings().debug = true;
    make_photo(player(0), 0, 0);
    facegen_settings().debug = false;
    EXPECT_TRUE(fs::exists(user + "/facegen_debug/debug_0_rendering_device1.png"));
    // rfind with position 0 returns 0 only for a name that begins with the prefix, so the check
    // fails for a debug picture in the data folder.
    for (const auto& entry : fs::directory_iterator(paths.custom + "/facegen"))
        EXPECT_NE(entry.path().filename().string().rfind("debug_", 0), 0u) << entry.path();
    // The variable would otherwise go on pointing at this test's temporary folder.
    remove_path_variable("$USERDATA");
}
} // namespace
