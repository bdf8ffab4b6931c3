// The face kit: its file readers, the face record, the renderer, mip chains and normals.
#include <gtest/gtest.h>

#include <cmath>

#include "model/faces/face_model.h"
#include "model/faces/kit/face_control_set.h"
#include "model/faces/kit/face_coordinates.h"
#include "model/faces/kit/face_renderer.h"
#include "model/faces/kit/kit_mesh.h"
#include "tests/common/test_support.h"
#include "tests/model/faces/face_test_kit.h"
#include "util/random_numbers.h"

namespace
{
using face_test_kit::BYTES;

// Loads one good file, then five copies that each differ from it in one respect. A refused load
// must give a reason and leave the values already held untouched.
TEST(FaceKitFiles, ControlSetReadsAndRefusesDamage)
{
    const std::string dir = kwel_test::make_temp_folder("ctl");
    BYTES good = face_test_kit::make_control_set();
    face_test_kit::write_bytes(dir + "/good.ctl", good);
    FACE_CONTROL_SET set;
    std::string problem;
    ASSERT_TRUE(set.load(dir + "/good.ctl", &problem)) << problem;
    EXPECT_FLOAT_EQ(set.get_mean(1, 80), 3.0f);
    EXPECT_FLOAT_EQ(set.get_mean(7, 80), -0.4f); // groups outside 1..4 read as 4

    struct CASE
    {
        const char* what;
        BYTES bytes;
    };
    // Four bytes less is one float missing at the end.
    BYTES short_file(good.begin(), good.end() - 4);
    BYTES other_counts = good;
    other_counts[6] = 49;
    BYTES bad_magic = good;
    bad_magic[0] = 'X';
    BYTES negative_deviation = good;
    // Group 1's first deviation (after the 12-byte header and 130 means) made -1.0f.
    const size_t at = 12 + 130 * 4;
    // -1.0f is 0xBF800000, stored with the low byte first as 00 00 80 BF. The offset is 12 + 520 =
    // 532.
    negative_deviation[at + 3] = 0xBF;
    negative_deviation[at + 2] = 0x80;
    negative_deviation[at + 1] = 0;
    negative_deviation[at] = 0;
    BYTES new_version = good;
    new_version[5] = 2;
    for (const CASE& c : {CASE{"cut short", short_file}, CASE{"other counts", other_counts},
                          CASE{"bad magic", bad_magic}, CASE{"negative deviation", negative_deviation},
                          CASE{"newer version", new_version}})
    {
        face_test_kit::write_bytes(dir + "/bad.ctl", c.bytes);
        // A new copy for each case, so that one damaged file can't affect the result of the next,
        // and a known mean is there to be checked after the failure.
        FACE_CONTROL_SET kept = set;
        EXPECT_FALSE(kept.load(dir + "/bad.ctl", &problem)) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
        EXPECT_FLOAT_EQ(kept.get_mean(1, 80), 3.0f) << c.what << ": a failed read keeps the set";
    }
}

// Writes the same face in both byte orders and reads each record back twice, first with the wrong
// order and then with the right one.
TEST(FaceKitFiles, FaceRecordRoundTripsInEitherOrderAndNamesTheOther)
{
    FACE_COORD_BLOCK block;
    block.symmetric_shape[3] = 1.25f;
    block.asymmetric_shape[29] = -3.5f;
    block.symmetric_texture[0] = 9.0f; // clamped to 4
    block.age = 33.5f;
    block.gender = 0.75f;
    block.weight = -2.2f;
    block.group = 2;
    block.render_seed = 0xDEADBEEFu;
    for (bool big : {false, true})
    {
        const BYTES record = write_face_record(block, big);
        ASSERT_EQ(record.size(), 300u);
        // Byte 4 tells the order: 1 for a record written with big set, else 0.
        EXPECT_EQ(record[4], big ? 1 : 0);
        FACE_COORD_BLOCK read;
        // The wrong order has its own result, distinct from a failure, so a caller can tell a good
        // record in the other order from a damaged one.
        EXPECT_EQ(read_face_record(record, read, !big), FACE_RECORD_OTHER_ORDER);
        ASSERT_EQ(read_face_record(record, read, big), FACE_RECORD_READ);
        EXPECT_FLOAT_EQ(read.symmetric_shape[3], 1.25f);
        EXPECT_FLOAT_EQ(read.asymmetric_shape[29], -3.5f);
        // The 9.0 set above comes back as 4.0, while block itself still holds 9.0. A round trip is
        // therefore exact only for values within the limit.
        EXPECT_FLOAT_EQ(read.symmetric_texture[0], 4.0f);
        EXPECT_FLOAT_EQ(read.age, 33.5f);
        EXPECT_FLOAT_EQ(read.gender, 0.75f);
        EXPECT_FLOAT_EQ(read.weight, -2.2f);
        EXPECT_EQ(read.group, 2);
        EXPECT_EQ(read.render_seed, 0xDEADBEEFu);
    }
    // Records of another form fail (the face is then made anew).
    FACE_COORD_BLOCK read;
    // The right length alone isn't enough: 300 zero bytes are refused too. The next check is one
    // byte short.
    EXPECT_EQ(read_face_record(BYTES(300, 0), read, false), FACE_RECORD_FAILED);
    EXPECT_EQ(read_face_record(BYTES(299, 0), read, false), FACE_RECORD_FAILED);
    BYTES bad_group = write_face_record(block, false);
    // In a record written with big off, the group starts at byte 280. Everything else stays valid,
    // so the refusal comes from the group alone.
    bad_group[280] = 9;
    EXPECT_EQ(read_face_record(bad_group, read, false), FACE_RECORD_FAILED);
}

TEST(FaceKitFiles, EffectiveCoefficientsFollowGroupScaleAndControls)
{
    FACE_CONTROL_SET set;
    // Set by hand because the set is filled in here and not loaded from a file.
    set.loaded = true;
    set.mean[0][5] = 2.0f;
    set.deviation[0][5] = 0.5f;
    set.age_direction[5] = 0.1f;
    set.weight_direction[5] = 1.0f;
    set.weight_direction[90] = 1.0f; // a texture coefficient: weight leaves it
    // 50 symmetric and 30 asymmetric shape values come first, then 50 texture values. Coefficient
    // 5 is therefore a shape, and 90, being past the first 80, a texture.
    FACE_COORDINATES face(&set, 50, 30, 50);
    FACE_COORD_BLOCK block;
    block.group = 1;
    block.symmetric_shape[5] = 2.0f;
    block.symmetric_scale = 1.5f;
    block.age = 35.0f;
    block.gender = 0.0f;
    block.weight = 0.5f;
    // 2 + 0.5 x 2 x 1.5 + 0.1 x 10 + 0.5
    EXPECT_FLOAT_EQ(face.get_effective(block, 5), 2.0f + 1.5f + 1.0f + 0.5f);
    EXPECT_FLOAT_EQ(face.get_effective(block, 90), 0.0f);
    // A scale below 0.01 counts as 0.01.
    face.set_symmetric_scale(1, 0, 0.0f);
    EXPECT_FLOAT_EQ(face.get_block().symmetric_scale, 0.01f);
    // The face was built for 30 asymmetric values, so a block with 29 is refused. The lambda is
    // called on the spot just to build that block.
    EXPECT_FALSE(face.set_face([] { FACE_COORD_BLOCK b; b.asymmetric_shape.resize(29); return b; }()));
}

TEST(FaceKitFiles, RandomFacesDrawFromTheProgramsGenerator)
{
    FACE_CONTROL_SET set;
    FACE_COORDINATES a(&set, 50, 30, 50), b(&set, 50, 30, 50);
    seed_random_generator(7);
    a.randomize(2);
    // Seeding again with 7 replays the same numbers, so b must equal a. Without it b would
    // continue where a stopped.
    seed_random_generator(7);
    b.randomize(2);
    EXPECT_EQ(a.get_block().symmetric_shape, b.get_block().symmetric_shape);
    double sum = 0, squares = 0;
    for (float v : a.get_block().symmetric_shape)
    {
        sum += v;
        squares += v * v;
    }
    // 50 standard normal draws: mean near 0, spread near 1.
    EXPECT_LT(std::fabs(sum / 50), 0.5);
    // The limits are wide because 50 draws scatter a good deal; they catch a wrong spread, not a
    // slight one.
    EXPECT_GT(squares / 50, 0.4);
    EXPECT_LT(squares / 50, 2.0);
    // The generator is shared by the whole program, so the fixed seed must not carry over into
    // later tests.
    reset_random_generator();
}

TEST(FaceKitFiles, MeshReadsRefusesBadIndicesAndMorphs)
{
    const std::string dir = kwel_test::make_temp_folder("mesh");
    // 2 x 2 cells give 3 x 3 = 9 vertices and 8 triangles, hence 24 indices.
    face_test_kit::MESH m = face_test_kit::make_grid(2, 2, 10, 10, 0, 0, 0, 0);
    // Two morphs, so apply_morphs expects a list of exactly two values; the list with one is
    // refused below.
    m.differences = 2;
    face_test_kit::write_bytes(dir + "/a.vmesh", face_test_kit::write_mesh(m));
    KIT_MESH mesh;
    std::string problem;
    ASSERT_TRUE(mesh.load(dir + "/a.vmesh", RGBA_TEXTURE(), &problem)) << problem;
    EXPECT_EQ(mesh.vertices.size(), 9u);
    EXPECT_EQ(mesh.triangles.size(), 24u);
    std::vector<KIT_VERTEX> out;
    EXPECT_TRUE(mesh.apply_morphs({1.0f, 0.0f}, {}, out));
    // Morph 0 moves vertex 0 by (-2, -1.5, 0) mm at value 1.
    EXPECT_NEAR(out[0].x, mesh.vertices[0].x - 2.0f, 1e-4);
    EXPECT_NEAR(out[0].y, mesh.vertices[0].y - 1.5f, 1e-4);
    EXPECT_FALSE(mesh.apply_morphs({1.0f}, {}, out)) << "a value list of another length";

    BYTES bad = face_test_kit::write_mesh(m);
    // The first triangle index (after the 22-byte header and 9 x 20 vertex bytes) past V.
    bad[22 + 9 * 20] = 9;
    face_test_kit::write_bytes(dir + "/b.vmesh", bad);
    KIT_MESH refused;
    EXPECT_FALSE(refused.load(dir + "/b.vmesh", RGBA_TEXTURE(), &problem));
    // 100 bytes end in the middle of the vertices, which take up bytes 22 to 201.
    BYTES cut(bad.begin(), bad.begin() + 100);
    face_test_kit::write_bytes(dir + "/c.vmesh", cut);
    EXPECT_FALSE(refused.load(dir + "/c.vmesh", RGBA_TEXTURE(), &problem));
    EXPECT_TRUE(refused.vertices.empty());
}

// A square of side 2 x half facing the viewer (or away) at depth z, in one colour.
FACE_MODEL make_square(float half, float z, bool facing, const uint8_t rgba[4])
{
    FACE_MODEL model;
    // Gives the order top left, top right, bottom left, bottom right. The triangles below rely on
    // it: 0, 2, 1 runs counter-clockwise seen from +z and so faces the viewer, while 0, 1, 2 faces
    // away.
    for (float y : {half, -half})
        for (float x : {-half, half})
            model.mesh.vertices.push_back(KIT_VERTEX{x, y, z});
    model.mesh.uvs = {0, 1, 1, 1, 0, 0, 1, 0};
    model.mesh.triangles = facing ? std::vector<int32_t>{0, 2, 1, 1, 2, 3} : std::vector<int32_t>{0, 1, 2, 1, 3, 2};
    model.mesh.texture.resize(4, 4);
    // All 16 texels are alike, so the sampled colour is the same at any position and mip level and
    // only the lighting can change it.
    for (uint32_t i = 0; i < 16; ++i)
        std::copy(rgba, rgba + 4, model.mesh.texture.bytes.data() + i * 4);
    // Both steps read the finished mesh and texture, so they come last. view_of passes their
    // results on to the renderer.
    compute_model_normals(model);
    make_model_mipmaps(model, 0);
    return model;
}

// The view only points into the model, so the model must outlive it and keep its lists unchanged
// while it is in use.
FACE_RENDER_MODEL view_of(const FACE_MODEL& m)
{
    FACE_RENDER_MODEL v;
    v.vertices = &m.mesh.vertices;
    v.vertex_count = m.get_usable_vertex_count();
    v.normals = &m.normals;
    v.uvs = &m.mesh.uvs;
    v.mapping = m.get_texture_mapping();
    v.triangles = &m.mesh.triangles;
    v.mipmaps = &m.mipmaps;
    return v;
}

// The renderer's rows run bottom-up with four bytes a pixel, so the row is flipped here:
// y_from_top 0 is the last row in memory.
const uint8_t* pixel_at(const FACE_RENDERER& r, int x, int y_from_top)
{
    return r.get_pixels().data() + (static_cast<size_t>(FACE_RENDER_HEIGHT - 1 - y_from_top) * FACE_RENDER_WIDTH + x) * 4;
}

FACE_SCENE scene_of_size(float size)
{
    FACE_SCENE scene;
    scene.size = size;
    return scene;
}

TEST(FaceRenderer, DrawsLitTexturedFacingSquaresWithSmoothEdgesAndCullsTheBack)
{
    FACE_RENDERER renderer;
    renderer.set_scene(scene_of_size(100));
    const uint8_t red[4] = {200, 40, 40, 255};
    const FACE_MODEL front = make_square(20, 0, true, red);
    const FACE_MODEL back = make_square(20, 0, false, red);
    renderer.clear();
    renderer.draw(view_of(front));
    renderer.finish();
    // Facing the light: ambient 0.4 + diffuse 0.6 = full colour in the middle.
    const uint8_t* centre = pixel_at(renderer, 180, 270);
    EXPECT_EQ(centre[0], 200);
    EXPECT_EQ(centre[1], 40);
    EXPECT_EQ(centre[3], 255);
    EXPECT_EQ(pixel_at(renderer, 5, 5)[3], 0) << "outside the figure";
    // Some pixel along the square's edge is partly covered.
    bool partial = false;
    for (int x = 0; x < FACE_RENDER_WIDTH && !partial; ++x)
    {
        // Row 270 passes through the middle of the square and so crosses its left and right edges.
        // The loop stops at the first pixel that is neither empty nor full.
        const uint8_t a = pixel_at(renderer, x, 270)[3];
        partial = a > 0 && a < 255;
    }
    EXPECT_TRUE(partial) << "edges resolve to partial coverage";
    // Without clearing, the front square would still be in the picture and hide whether the back
    // one was culled.
    renderer.clear();
    renderer.draw(view_of(back));
    renderer.finish();
    EXPECT_EQ(pixel_at(renderer, 180, 270)[3], 0) << "a face turned away is culled";
}

TEST(FaceRenderer, TheNearerSurfaceWinsWhateverTheOrder)
{
    FACE_RENDERER renderer;
    renderer.set_scene(scene_of_size(100));
    const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    const FACE_MODEL near_square = make_square(10, 20, true, blue);
    // The far square is the larger one, so both cover the middle pixel. Greater z is nearer, so
    // blue must win there in either order.
    const FACE_MODEL far_square = make_square(30, -20, true, red);
    for (bool near_first : {true, false})
    {
        renderer.clear();
        renderer.draw(view_of(near_first ? near_square : far_square));
        renderer.draw(view_of(near_first ? far_square : near_square));
        renderer.finish();
        EXPECT_EQ(pixel_at(renderer, 180, 270)[2], 255) << near_first;
        EXPECT_EQ(pixel_at(renderer, 180, 270)[0], 0) << near_first;
    }
}

TEST(FaceRenderer, LightFallsOffWithTheTurnAndTheFrustumFollowsTheScene)
{
    FACE_RENDERER renderer;
    FACE_SCENE scene = scene_of_size(100);
    // Turned 60 degrees about the vertical axis: diffuse 0.6 x cos 60 = 0.3, plus 0.4.
    const float a = 1.04719755f;
    // A turn about y. Turning the other way would give the same brightness, since only the cosine
    // of the angle counts here.
    const float rotation[9] = {std::cos(a), 0, std::sin(a), 0, 1, 0, -std::sin(a), 0, std::cos(a)};
    std::copy(rotation, rotation + 9, scene.rotation);
    renderer.set_scene(scene);
    const uint8_t white[4] = {250, 250, 250, 255};
    const FACE_MODEL square = make_square(20, 0, true, white);
    renderer.clear();
    renderer.draw(view_of(square));
    renderer.finish();
    // 250 x 0.7 = 175, with two levels allowed for rounding.
    EXPECT_NEAR(pixel_at(renderer, 180, 270)[0], 250 * 0.7, 2.0);
    double hw = 0, hh = 0, n = 0, f = 0;
    renderer.get_frustum(&hw, &hh, &n, &f);
    // Half the width and height grow with the scene's size: at 100 they are 30.8 and 46.2.
    EXPECT_NEAR(hw, 0.308 * 100, 0.01);
    EXPECT_NEAR(hh, 0.462 * 100, 0.01);
    EXPECT_DOUBLE_EQ(n, 300);
    EXPECT_DOUBLE_EQ(f, 550);
}

TEST(FaceModels, MipChainsHaveTheLevelsAndAveragesOfTheirTextures)
{
    struct CASE
    {
        uint32_t w, h;
        size_t levels;
    };
    // Halving 512 down to 1 takes nine steps, so there are ten levels, and the longer side decides
    // for 512 x 256. An empty texture gives no levels, which is why the loop leaves before calling
    // back().
    for (const CASE& c : {CASE{512, 512, 10}, CASE{512, 256, 10}, CASE{0, 0, 0}})
    {
        FACE_MODEL model;
        model.mesh.texture.resize(c.w, c.h);
        std::fill(model.mesh.texture.bytes.begin(), model.mesh.texture.bytes.end(), 100);
        make_model_mipmaps(model, 0);
        ASSERT_EQ(model.mipmaps.size(), c.levels) << c.w << "x" << c.h;
        if (c.levels == 0)
            continue;
        EXPECT_EQ(model.mipmaps.back().width, 1u);
        EXPECT_EQ(model.mipmaps.back().height, 1u);
        // 512 x 256: the last level is made new and not computed.
        EXPECT_EQ(model.mipmaps.back().bytes[0], c.w == c.h ? 100 : 0);
        EXPECT_EQ(model.mipmaps_ready, 1);
    }
    FACE_MODEL small;
    small.mesh.texture.resize(2, 2);
    const uint8_t reds[4] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i)
        small.mesh.texture.bytes[static_cast<size_t>(i) * 4] = reds[i];
    make_model_mipmaps(small, 0);
    ASSERT_EQ(small.mipmaps.size(), 2u);
    // (1 + 2 + 3 + 3) / 4 = 2.25, stored as 2.
    EXPECT_EQ(small.mipmaps[1].bytes[0], 2);
    // Level 0 holds the rows bottom-up.
    EXPECT_EQ(small.mipmaps[0].bytes[0], 3);
}

TEST(FaceModels, NormalsIgnoreDegenerateTrianglesAndUnusedVertices)
{
    FACE_MODEL model;
    model.mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {7, 7, 7}};
    model.mesh.uvs.assign(10, 0.0f);
    // The second triangle uses vertex 3 twice and has no area. It must not disturb vertex 0, which
    // it shares with the good triangle.
    model.mesh.triangles = {0, 1, 2, 3, 3, 0};
    compute_model_normals(model);
    ASSERT_EQ(model.normals.size(), 15u);
    EXPECT_FLOAT_EQ(model.normals[2], 1.0f); // vertex 0 faces +z
    // Three values a vertex, so index 9 is vertex 3's x. Dividing by a length of zero would give
    // NaN here, which fails the comparison.
    EXPECT_FLOAT_EQ(model.normals[9], 0.0f); // vertex 3: only a degenerate triangle
    EXPECT_FLOAT_EQ(model.normals[12], 0.0f); // vertex 4: unused
    EXPECT_FLOAT_EQ(model.normals[13], 0.0f);
    EXPECT_FLOAT_EQ(model.normals[14], 0.0f);
}
} // namespace
