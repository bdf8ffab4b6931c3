// The face generator's start-up, its parameters and the layer lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/faces/face_layers.h"
#include "model/faces/myfacegen.h"
#include "model/faces/team_face_textures.h"
#include "model/people/person.h"
#include "model/teams/team.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/faces/face_test_kit.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;

// Reads the whole log back as one string. A log that was never written gives an empty string, so a
// search for a line in it fails the test instead of stopping it.
std::string read_log(const std::string& root)
{
    std::ifstream in(root + "/" + LOG_FILE_NAME);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test works in a temporary folder of its own, which stands for both the face generator's
// root and $MYCUSTDATA, so kit files and log land in one place. The hair, beard and jersey lists
// are shared by the whole program and outlive a test, which is why TearDown frees them: a layer
// left behind would change the counts in the next test.
class FaceGeneratorStartTest : public ::testing::Test
{
  protected:
    std::string root = kwel_test::make_temp_folder("fgroot");
    RECORDING_HOOKS hooks;
    void SetUp() override
    {
        set_facegen_root_for_tests(root);
        // The lambda is called on the spot because a FOLDER gets its path from a member call, and
        // the variable needs a finished one.
        set_path_variable("$MYCUSTDATA", [this] { FOLDER f; f.set_from_absolute_path(root.c_str()); return f; }());
        reset_log_file();
        trace_mode = true;
    }
    void TearDown() override
    {
        set_facegen_root_for_tests("");
        remove_path_variable("$MYCUSTDATA");
        reset_log_file();
        free_hair_layers();
        free_beard_layers();
        free_jersey_styles();
    }
};

TEST_F(FaceGeneratorStartTest, StartUpCases)
{
    // boxes is the number of error messages the hooks must have recorded, and a null log_line
    // means the log is not looked at. The two differ on purpose: a missing folder is told to the
    // user, while a bad file inside the kit leaves just a log line.
    struct CASE
    {
        const char* what;
        bool kit;
        bool damage_control_set;
        bool drop_detail;
        bool made;
        size_t boxes;
        const char* log_line;
    };
    const CASE cases[] = {
        {"no facegen folder", false, false, false, false, 1, nullptr},
        {"kit.ctl unreadable", true, true, false, false, 0, "Could not load kit.ctl file"},
        {"a detail picture missing", true, false, true, false, 0, "Could not load SZ_FG_DETAIL_MIDDLE file"},
        {"the whole kit", true, false, false, true, 0, "Leaving MYFACEGEN::load_modellists function"},
    };
    for (const CASE& c : cases)
    {
        // Each case starts from an empty place. Without this the third case would still find
        // malemiddle7.jpg from the second, because write_kit skips that picture but does not
        // delete an older one.
        fs::remove_all(root + "/facegen");
        hooks.errors.clear();
        reset_log_file();
        trace_mode = true;
        if (c.kit)
        {
            face_test_kit::OPTIONS options;
            options.with_middle_detail_7 = !c.drop_detail;
            face_test_kit::write_kit(root, options);
            // Seven bytes are the six of the header and one byte of the first 16-bit count, so the
            // file has the right magic but ends inside its first number.
            if (c.damage_control_set)
                face_test_kit::write_bytes(root + "/facegen/kit.ctl", {'V', 'C', 'T', 'L', 0, 1, 50});
        }
        MYFACEGEN generator;
        // The order matters: init runs only when the constructor left the generator enabled, and
        // the models load only after init succeeded. For the case without a folder the chain ends
        // at its first term.
        const bool made = generator.disabled == 0 && generator.init() && generator.load_modellists();
        EXPECT_EQ(made, c.made) << c.what;
        EXPECT_EQ(hooks.errors.size(), c.boxes) << c.what;
        if (c.boxes == 1)
        {
            EXPECT_EQ(hooks.errors[0], "Could not find /facegen folder! Facegen will be disabled");
        }
        if (c.log_line != nullptr)
        {
            EXPECT_NE(read_log(root).find(c.log_line), std::string::npos) << c.what;
        }
        if (c.made)
        {
            // The kit has ten models and 20 + 10 + 2 = 32 detail pictures, so index 31 is the last
            // one and its width shows that loading reached the end. face_coord is a plain pointer
            // into a list that owns the entries, and starts on the first.
            EXPECT_EQ(generator.models.size(), 10u);
            EXPECT_EQ(generator.face_coord, generator.face_coord_list.front().get());
            EXPECT_EQ(generator.detail_textures[31].width, 256u);
        }
    }
}

TEST_F(FaceGeneratorStartTest, BackgroundsTakeOnlyPicturesAndAModelWithoutItsPictureStops)
{
    face_test_kit::write_kit(root);
    const std::string backgrounds = root + "/facegen/background";
    // write_kit puts its own studio.png here, which would make the count below one too high.
    fs::remove_all(backgrounds);
    fs::create_directories(backgrounds);
    IMAGE picture;
    face_test_kit::fill(picture, 180, 270, 0xFF112233u);
    face_test_kit::save_png(backgrounds, "one.png", picture);
    face_test_kit::save_jpeg(backgrounds, "two.jpg", picture);
    // A name that is nothing but an extension is not taken as a picture, and neither is the text
    // file, so four files give two backgrounds.
    face_test_kit::save_png(backgrounds, ".png", picture);
    face_test_kit::write_bytes(backgrounds + "/notes.txt", {'h', 'i'});
    MYFACEGEN generator;
    ASSERT_TRUE(generator.init());
    EXPECT_EQ(generator.backgrounds.size(), 2u);
    // -1 and the count pick at random; an index inside answers that entry.
    EXPECT_EQ(generator.get_background(1), generator.backgrounds[1].get());
    EXPECT_NE(generator.get_background(-1), nullptr);
    // With two entries, 2 is the first index past the end. It falls back to a random entry like
    // -1, so callers get null just when the list is empty.
    EXPECT_NE(generator.get_background(2), nullptr);
    generator.backgrounds.clear();
    EXPECT_EQ(generator.get_background(0), nullptr);

    // The mesh stays and just its picture goes, so init still succeeds and load_modellists is the
    // step that fails. The log counts models from 0: facehi, eyelhi, eyerhi, then the cap as #3.
    fs::remove(root + "/facegen/baseball_cap_base.png");
    MYFACEGEN without_cap;
    ASSERT_TRUE(without_cap.init());
    EXPECT_FALSE(without_cap.load_modellists());
    // This must stop the test, since back() on an empty list is undefined.
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.back(), "MYFACEGEN::load_model - Could not load image baseball_cap_base.png");
    EXPECT_NE(read_log(root).find("Could not load model #3 into modellist"), std::string::npos);
}

TEST_F(FaceGeneratorStartTest, EthnicityGroupsAndControlBands)
{
    face_test_kit::write_kit(root);
    MYFACEGEN generator;
    // Codes outside the known groups, here 0, 5 and 9, all end in group 4, while 2 is kept as it
    // is.
    for (int32_t code : {0, 5, 9})
    {
        generator.set_ethnicity(code);
        EXPECT_EQ(generator.racial_group, 4) << code;
    }
    generator.set_ethnicity(2);
    EXPECT_EQ(generator.racial_group, 2);
    // No team 77 exists here. The id is stored all the same, and the team and logo pointers stay
    // null, so code that follows a set_team must test the pointers and not the id.
    generator.set_team(77);
    EXPECT_EQ(generator.team_id, 77);
    EXPECT_EQ(generator.team, nullptr);
    EXPECT_EQ(generator.team_logo, nullptr);

    // Each value: a band draw 0..100, then a value inside the band. Raw draws near the
    // top pick the top of a range, near 0 its bottom.
    struct CASE
    {
        int32_t gender;
        int32_t band_draw; // r 0..100 as a raw draw fraction
        float low, high;
    };
    PERSON person;
    // The generator holds a pointer to the person, so the gender changed inside the loop is what
    // the next randomize call sees.
    generator.person = &person;
    for (const CASE& c : {CASE{0, 0, -0.1f, 0.0f}, CASE{0, 50, -0.7f, -0.2f}, CASE{1, 100, 1.0f, 1.1f},
                          CASE{1, 82, 0.7f, 0.8f}})
    {
        person.gender = c.gender;
        // r = band_draw needs a raw draw of band_draw / 101 of the range.
        const int32_t raw = static_cast<int32_t>((c.band_draw + 0.5) / 101.0 * RANDOM_DRAW_MAX);
        // The first draw picks the gender band and the second, at half range, a value near its
        // middle. The four zeros feed the two scales, which take a band and a value each.
        script_random_draws({raw, RANDOM_DRAW_MAX / 2, 0, 0, 0, 0});
        generator.randomize_face_controls();
        EXPECT_GE(generator.gender_control, c.low) << c.band_draw;
        EXPECT_LE(generator.gender_control, c.high) << c.band_draw;
        reset_random_generator();
    }
    // Scale bands: r 0 gives 1.2..1.5, r 100 0.9..1.1.
    script_random_draws({0, 0, 0, 0, RANDOM_DRAW_MAX, 0});
    generator.randomize_face_controls();
    EXPECT_FLOAT_EQ(generator.symmetric_scale, 1.2f);
    EXPECT_FLOAT_EQ(generator.asymmetric_scale, 0.9f);
    reset_random_generator();
}

TEST_F(FaceGeneratorStartTest, LayerListsFollowTheFileNames)
{
    const std::string kit = root + "/facegen";
    fs::create_directories(kit);
    auto beard = [&](const std::string& name, COLOUR colour)
    {
        IMAGE picture;
        face_test_kit::fill(picture, 460, 220, colour);
        face_test_kit::save_png(kit, name, picture);
    };
    // styles is the length each of the five colour lists must have. The weights are a frequency of
    // 30 shared evenly and rounded down, so one style gets 30 and seven get 30 / 7 = 4.
    struct CASE
    {
        const char* what;
        std::vector<std::string> files;
        size_t styles;
        int16_t weight;
    };
    // The skipped names fail in three ways: too few parts, letters where the numbers belong, and a
    // colour 6 when colours run from 1 to 5. Their weight of 0 is never compared, because the
    // lists are empty.
    const CASE cases[] = {
        {"only beard_4_2", {"beard_4_2_goatee.png"}, 1, 30},
        {"two files of id 4", {"beard_4_1_goatee.png", "beard_4_2_goatee.png"}, 1, 30},
        {"seven styles",
         {"beard_1_1_a.png", "beard_2_1_b.png", "beard_3_1_c.png", "beard_4_1_d.png", "beard_5_1_e.png",
          "beard_6_1_f.png", "beard_7_1_g.png"},
         7,
         4},
        {"skipped names", {"beard_5.png", "beard_a_b_c.png", "beard_3_6_long.png"}, 0, 0},
    };
    for (const CASE& c : cases)
    {
        fs::remove_all(kit);
        fs::create_directories(kit);
        // The red value tells the files apart later: the first file is filled with 10, the second
        // with 20, and so on.
        for (size_t i = 0; i < c.files.size(); ++i)
            beard(c.files[i], make_colour(255, static_cast<uint32_t>(10 * (i + 1)), 0, 0));
        free_beard_layers();
        ASSERT_TRUE(load_beard_layers(kit));
        EXPECT_EQ(static_cast<size_t>(get_beard_style_count()), c.styles) << c.what;
        // A style appears under all five colours even when it has a file for just one of them, so
        // a beard can be chosen without first asking whether its colour was drawn.
        for (int32_t k = 1; k <= 5; ++k)
        {
            ASSERT_EQ(get_beard_layers(k).size(), c.styles) << c.what << " colour " << k;
            for (const auto& layer : get_beard_layers(k))
                EXPECT_EQ(layer->weight, c.weight) << c.what;
        }
        if (std::string(c.what) == "only beard_4_2")
        {
            // No file for colour 3 was written. The entry comes from the colour 2 file and keeps
            // that file's id and name.
            EXPECT_EQ(get_beard_layers(3)[0]->id, 4);
            EXPECT_EQ(get_beard_layers(3)[0]->name, "goatee");
        }
        if (std::string(c.what) == "two files of id 4")
        {
            // Colour 2 takes its own file, the others the first.
            EXPECT_EQ(layer_picture(*get_beard_layers(2)[0])->bytes[0], 20);
            EXPECT_EQ(layer_picture(*get_beard_layers(1)[0])->bytes[0], 10);
            EXPECT_EQ(layer_picture(*get_beard_layers(5)[0])->bytes[0], 10);
        }
    }
    free_beard_layers();
    for (const char* name : {"beard_1_1_a.png", "beard_2_1_b.png", "beard_3_1_c.png", "beard_4_1_d.png"})
        beard(name, 0xFF000000u);
    fs::remove(kit + "/beard_5_1_e.png");
    fs::remove(kit + "/beard_6_1_f.png");
    fs::remove(kit + "/beard_7_1_g.png");
    ASSERT_TRUE(load_beard_layers(kit));
    // The new frequency reaches layers that are already loaded, with no second load: 25 over four
    // styles gives 6.
    set_beard_frequency(25);
    EXPECT_EQ(get_beard_layers(4)[3]->weight, 6);

    // Jersey styles: id 0 skipped, two files of id 2 give two styles.
    const std::string jerseys = root + "/jerseys";
    fs::create_directories(jerseys);
    IMAGE picture;
    face_test_kit::fill(picture, 8, 8, 0xFF00FF00u);
    // Jersey files sharing an id stay separate styles, unlike the beards above, where a second
    // file of the same id is another colour of one style.
    for (const char* name : {"default_jersey_0_plain.png", "default_jersey_2_plain.png", "default_jersey_2_stripes.png"})
        face_test_kit::save_png(jerseys, name, picture);
    ASSERT_TRUE(load_jersey_styles(jerseys));
    ASSERT_EQ(get_jersey_style_count(), 2);
    EXPECT_EQ(get_jersey_style(0)->id, 2);
    EXPECT_EQ(get_jersey_style(1)->name, "stripes");
    // Jersey indexes count from 0 and both ends are guarded, while the colour lists of the beards
    // are asked for from 1.
    EXPECT_EQ(get_jersey_style(-1), nullptr);
    EXPECT_EQ(get_jersey_style(2), nullptr);
}

// Loaded layers are held packed; painting from them gives each layer's own pixels, in
// turn between layers and after the layers are loaded again with other pictures.
TEST_F(FaceGeneratorStartTest, PackedLayersPaintTheirOwnPixels)
{
    const std::string kit = root + "/facegen";
    fs::create_directories(kit);
    // Writes two beards that are clear except for two single pixels. Those sit at opposite corners
    // of an area 391 wide and 181 high, from (10, 20) to (400, 200), which is the area the size
    // limit below is worked out from. The same picture is reused, so the second beard has just its
    // own colour.
    auto write = [&](COLOUR first, COLOUR second)
    {
        IMAGE picture;
        face_test_kit::fill(picture, 460, 220, 0x00000000u);
        picture.fill_rect(10, 20, 10, 20, first, false);
        picture.fill_rect(400, 200, 400, 200, first, false);
        face_test_kit::save_png(kit, "beard_1_1_a.png", picture);
        picture.fill_rect(10, 20, 10, 20, second, false);
        picture.fill_rect(400, 200, 400, 200, second, false);
        face_test_kit::save_png(kit, "beard_2_1_b.png", picture);
    };
    MYFACEGEN generator;
    generator.hair_color = 1;
    // Paints onto a fresh texture and returns the red, green and blue of the first marked pixel,
    // moved by the place where beards sit on the 512 by 512 skin. No kit is started: apply_beard
    // needs only the colour, the beard id and the loaded lists.
    auto paint = [&](int16_t beard)
    {
        RGBA_TEXTURE texture;
        texture.resize(512, 512);
        generator.beard = beard;
        EXPECT_TRUE(generator.apply_beard(texture)) << "beard " << beard;
        return std::vector<uint8_t>(texture.pixel(BEARD_LAYER_LEFT + 10, BEARD_LAYER_TOP + 20),
                                    texture.pixel(BEARD_LAYER_LEFT + 10, BEARD_LAYER_TOP + 20) + 3);
    };
    using RGB = std::vector<uint8_t>;
    struct ROUND
    {
        COLOUR first, second;
        RGB first_rgb, second_rgb;
    };
    // The second round keeps ids and file names and changes just the colours, so an unpacked
    // picture remembered from the first round would show up as a wrong pixel. The colours are
    // alpha, red, green, blue: 0xFFC81E14 is 200, 30, 20.
    for (const ROUND& r : {ROUND{0xFFC81E14u, 0xFF1428C8u, {200, 30, 20}, {20, 40, 200}},
                           ROUND{0xFF0A6432u, 0xFFF0F0F0u, {10, 100, 50}, {240, 240, 240}}})
    {
        write(r.first, r.second);
        free_beard_layers();
        ASSERT_TRUE(load_beard_layers(kit));
        ASSERT_EQ(get_beard_layers(1).size(), 2u);
        for (const auto& layer : get_beard_layers(1))
        {
            EXPECT_TRUE(layer->picture.bytes.empty()) << "the pixels are not held twice";
            EXPECT_FALSE(layer->packed.deflated.empty());
            // The limit is a quarter of the raw size, 391 * 181 * 4 / 4 = 70771 bytes.
            EXPECT_LT(layer->packed.deflated.size(), 391u * 181u * 4u / 4) << "held packed, not as pixels";
        }
        // The order covers a change of layer, the same layer twice running, and a return to an
        // earlier one.
        for (int16_t beard : {1, 2, 2, 1, 2})
            EXPECT_EQ(paint(beard), beard == 1 ? r.first_rgb : r.second_rgb) << "beard " << beard;
    }
    free_beard_layers();
}

TEST_F(FaceGeneratorStartTest, HairAndBeardPaintingCases)
{
    MYFACEGEN generator;
    RGBA_TEXTURE white;
    white.resize(512, 512);
    std::fill(white.bytes.begin(), white.bytes.end(), 255);
    auto hair = std::make_unique<HAIR_LAYER>();
    hair->id = 3;
    hair->picture.resize(512, 512);
    // Alpha 128 leaves 127 parts of 255 of the skin below, so white 255 under black becomes 127.
    hair->picture.pixel(0, 0)[3] = 128; // black at half cover
    get_hair_layers(1).push_back(std::move(hair));
    auto wrong = std::make_unique<HAIR_LAYER>();
    wrong->id = 4;
    wrong->picture.resize(256, 256);
    get_hair_layers(1).push_back(std::move(wrong));

    // Style 0 means no hair and counts as success. The three failing cases must also leave the
    // texture as it was, which is why the pixel is checked even when the result is false.
    struct CASE
    {
        const char* what;
        int32_t colour;
        int16_t style;
        bool result;
        uint8_t pixel;
    };
    for (const CASE& c : {CASE{"black at alpha 128 over white", 1, 3, true, 127}, CASE{"style 0", 1, 0, true, 255},
                          CASE{"colour 6", 6, 3, false, 255}, CASE{"a layer of the wrong size", 1, 4, false, 255},
                          CASE{"a style not in the list", 1, 9, false, 255}})
    {
        RGBA_TEXTURE texture = white;
        generator.hair_color = c.colour;
        generator.hair_style = c.style;
        EXPECT_EQ(generator.apply_hair(texture), c.result) << c.what;
        EXPECT_EQ(texture.pixel(0, 0)[0], c.pixel) << c.what;
        EXPECT_EQ(texture.pixel(0, 0)[3], 255) << c.what;
    }
}

TEST(FaceFileNames, ClubNamesBecomePlainFileNames)
{
    struct CASE
    {
        const char* name;
        const char* nickname;
        const char* file;
    };
    // Slashes, spaces and angle brackets become underscores and dots vanish: "../x" shrinks to
    // "_x", so a club name cannot lead out of the folder.
    for (const CASE& c : {CASE{"../x", "y", "jerseys__x_y.png"}, CASE{"a/b", "c d", "jerseys_a_b_c_d.png"},
                          CASE{"<b>", "Z", "jerseys__b__Z.png"}, CASE{"St. Paul", "Saints", "jerseys_St_Paul_Saints.png"}})
    {
        TEAM team(c.name, "ABC", c.nickname);
        const std::string file = get_club_jersey_file_name(team);
        EXPECT_EQ(file, c.file) << c.name;
        // The last four characters are ".png"; the dot in them is not in the allowed set.
        const std::string stem = file.substr(0, file.size() - 4);
        EXPECT_EQ(stem.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-"),
                  std::string::npos)
            << c.name;
        EXPECT_EQ(get_club_cap_file_name(team).rfind("caps_", 0), 0u);
    }
}

TEST(FaceSeeds, RenderSeedsComeFromTheWorldKeyAndThePersonNotTheGame)
{
    seed_random_generator(11);
    const int32_t before = get_random_number(1000000);
    // Seeding again with 11 restarts the sequence, so the next draw equals the one noted before
    // only if making the seed took no draw in between.
    seed_random_generator(11);
    const uint32_t a = make_face_render_seed("KEY", 0, 12);
    EXPECT_EQ(get_random_number(1000000), before) << "the game's sequence does not move";
    EXPECT_EQ(a, make_face_render_seed("KEY", 0, 12));
    // Each of these three changes a single argument, so all three must take part in the seed.
    EXPECT_NE(a, make_face_render_seed("KEY", 0, 13));
    EXPECT_NE(a, make_face_render_seed("KEY", 1, 12));
    EXPECT_NE(a, make_face_render_seed("KEZ", 0, 12));
    reset_random_generator();
}
} // namespace
