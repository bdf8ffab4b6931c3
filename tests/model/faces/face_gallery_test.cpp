// The gallery: a hundred persons of a fixture world drawn from the shipped face kit, as
// a user's game draws them. The pictures must be deterministic (in this process and in a
// fresh one), distinct, varied in skin, hair and beards, and in their clubs' colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "model/faces/face_pictures.h"
#include "model/people/coach.h"
#include "model/people/person_face.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/faces/face_world_fixture.h"

namespace
{
namespace fs = std::filesystem;
using database_game_fixture::Bytes;
using database_game_fixture::read_bytes;

// Eight clubs of distinct cap and jersey colours.
struct CLUB
{
    // Name and nickname are read only for entries 2 to 7, whose teams SetUp creates. Entries 0 and
    // 1 lend just their colours to teams 1 and 2, which are there already.
    const char* name;
    const char* nickname;
    COLOUR cap;
    COLOUR jersey;
};
// Order matters: club number n of a person stands for entry n - 1, both when SetUp paints the
// teams and when the test looks up the expected colours.
constexpr CLUB clubs[8] = {
    {"Alpha", "Ants", 0xFFC01010u, 0xFFF0F0F0u},   {"Beta", "Bees", 0xFF1030C0u, 0xFFE0C020u},
    {"Gamma", "Goats", 0xFF108030u, 0xFF102060u},  {"Delta", "Ducks", 0xFFE07010u, 0xFF303030u},
    {"Epsilon", "Eels", 0xFF601090u, 0xFFB0B0B0u}, {"Zeta", "Zebras", 0xFF202020u, 0xFFC02020u},
    {"Eta", "Elks", 0xFF00A0A0u, 0xFF0050A0u},     {"Theta", "Terns", 0xFFF0D000u, 0xFF206020u},
};

// What the gallery's person i is: face group, age, kind and club.
struct GALLERY_PERSON
{
    int16_t ethnicity;
    int16_t age;
    bool coach;
    int32_t club; // 0 none
};

// Depends on i alone, so SetUp, the colour check and the fresh process get the same person without
// storing him. For i = 33: group 1 + 33 / 25 = 2, age 19 + 1221 % 52 = 44, no coach (33 % 5 = 3),
// club 1 + 165 % 8 = 6.
GALLERY_PERSON describe(int32_t i)
{
    GALLERY_PERSON p;
    // 25 of each group; every eighth of group 4 is of mixed descent (the mix axis).
    p.ethnicity = static_cast<int16_t>(1 + i / 25);
    // Group 4 covers i = 75 to 99, so this picks 81, 89 and 97. They get the value 5, which the
    // comparison of skin groups leaves out.
    if (p.ethnicity == 4 && i % 8 == 1)
        p.ethnicity = 5;
    // 37 and 52 have no common factor, so 52 persons in a row have 52 different ages, from 19 to
    // 70.
    p.age = static_cast<int16_t>(19 + (i * 37) % 52);
    p.coach = i % 5 == 4;
    // Persons 2, 5, 8 and so on have no club, which leaves 33 people to test the neutral cap. The
    // others get 1 to 8, which must be valid team ids.
    p.club = i % 3 == 2 ? 0 : 1 + (i * 5) % 8;
    return p;
}

// Both tests below run this SetUp, one of them in a second process. Anything random or
// time-dependent added here would make the two worlds, and so the compared files, differ.
class FaceGallery : public FaceWorldTest
{
  protected:
    // Position i belongs to describe(i), to the i-th drawn file and to face_i.png, so the order
    // must not change after SetUp. The pointers are borrowed: nothing in this class deletes them.
    std::vector<PERSON*> persons;
    std::string out;

    void SetUp() override
    {
        FaceWorldTest::SetUp();
        // A fatal failure here ends SetUp, and the test body is then skipped, so no picture is
        // asked for without a kit.
        ASSERT_TRUE(start_generator(kwel_test::source_folder() + "/data")) << "the shipped face kit loads";
        // The limits for bearded faces near the end of the test, 15 to 45, lie around the 30 in
        // 100 that this share leaves.
        database->world->no_beard_share = 70;
        database->world->key_text = "GALLERYKEY";
        for (int32_t c = 0; c < 8; ++c)
        {
            // Teams 1 and 2 are reused. The others are created here, and the id that add_team
            // returns finds the team again.
            TEAM* team = c < 2 ? database->get_team(c + 1) : database->get_team(database->add_team(new TEAM(clubs[c].name, "ABC", clubs[c].nickname), false));
            // Both cap parts get one colour, and so do the jersey's three, so that the median of a
            // sampled patch is the club's colour and not a trim's. The cast keeps the bits; with
            // FF on top the number is merely negative.
            team->set_cap_main_color(static_cast<int32_t>(clubs[c].cap));
            team->set_cap_visor_color(static_cast<int32_t>(clubs[c].cap));
            team->set_jersey_main_color(static_cast<int32_t>(clubs[c].jersey));
            team->set_jersey_secondary_color(static_cast<int32_t>(clubs[c].jersey));
            team->set_jersey_pin_stripes_color(static_cast<int32_t>(clubs[c].jersey));
            team->set_jersey_id(1);
        }
        for (int32_t i = 0; i < 100; ++i)
        {
            const GALLERY_PERSON d = describe(i);
            PERSON* person = nullptr;
            if (d.coach)
            {
                auto* coach = new COACH();
                coach->set_first_name("Gallery", database);
                coach->set_last_name(("Coach" + std::to_string(i)).c_str(), database);
                database->add_coach(coach);
                person = coach;
            }
            else
            {
                auto* player = new PLAYER();
                player->set_first_name("Gallery", database);
                player->set_last_name(("Player" + std::to_string(i)).c_str(), database);
                database->add_player(player);
                person = player;
            }
            person->ethnicity = d.ethnicity;
            person->age = d.age;
            // Spreads the bodies over 170 to 199 and 160 to 249. Person 10 gets height 170 + 130 %
            // 30 = 180 and weight 160 + 290 % 90 = 180.
            person->height = static_cast<int16_t>(170 + (i * 13) % 30);
            person->weight = static_cast<int16_t>(160 + (i * 29) % 90);
            person->personality_loyalty = static_cast<uint8_t>((i * 41) % 200);
            // The club is given by id only; no roster is filled.
            person->team_id = d.club;
            persons.push_back(person);
        }
        out = kwel_test::make_temp_folder("gallery");
    }

    // Draws every person; the files' bytes by person.
    std::vector<Bytes> draw_all()
    {
        std::vector<Bytes> files;
        for (PERSON* person : persons)
        {
            const KWEL_STRING name =
                person->person_type == PERSON_TYPE_PLAYER ? make_player_photo(static_cast<PLAYER*>(person), 0)
                                                          : make_photo(person, 0, 0);
            // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function
            // that returns a value. An entry is still added after a failure, so the later indices
            // stay aligned with persons.
            EXPECT_GT(name.length(), 0u);
            // Read straight after drawing, so that a later drawing into the same file can't change
            // the bytes kept here.
            files.push_back(read_bytes(picture_path(name.c_str())));
        }
        return files;
    }
};

// A file that can't be opened gives an empty text, so this can be used in a failure message.
std::string kwel_test_read_text(const std::string& path)
{
    const Bytes bytes = read_bytes(path);
    return std::string(bytes.begin(), bytes.end());
}

struct PICTURE
{
    IMAGE image;
    int16_t width = 0, height = 0;
};

// Halfway between the strongest and the weakest channel, from 0 to 255. 0xFFC01010 gives (192 +
// 16) / 2 = 104.
double lightness(COLOUR c)
{
    return (std::max({get_red(c), get_green(c), get_blue(c)}) + std::min({get_red(c), get_green(c), get_blue(c)})) / 2.0;
}

// Takes the median of each channel by itself, so the result need not be the colour of any one
// pixel, but a few stray pixels don't move it. Both corners are included: 31..37 by 50..55 is 42
// pixels. The rectangle must hold at least one pixel.
COLOUR median_colour(const IMAGE& image, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    std::vector<int> r, g, b;
    for (int16_t y = y1; y <= y2; ++y)
        for (int16_t x = x1; x <= x2; ++x)
        {
            const COLOUR c = image.get_pixel(x, y);
            r.push_back(get_red(c));
            g.push_back(get_green(c));
            b.push_back(get_blue(c));
        }
    // Only the middle element has to be in its sorted place, so a full sort isn't needed. With 42
    // values that is index 21, the upper of the two middle ones.
    for (auto* v : {&r, &g, &b})
        std::nth_element(v->begin(), v->begin() + v->size() / 2, v->end());
    return make_colour(255, r[r.size() / 2], g[g.size() / 2], b[b.size() / 2]);
}

// The sum over three channels, from 0 to 765; alpha is ignored. 0xFFC01010 and 0xFFB01818 are 16 +
// 8 + 8 = 32 apart.
int colour_distance(COLOUR a, COLOUR b)
{
    return std::abs(get_red(a) - get_red(b)) + std::abs(get_green(a) - get_green(b)) +
           std::abs(get_blue(a) - get_blue(b));
}

TEST_F(FaceGallery, DeterministicDistinctVariedAndInTeamColours)
{
    const std::vector<Bytes> first = draw_all();
    // The second round runs after a hundred other drawings, so it shows whether a picture depends
    // on state left behind by earlier ones.
    const std::vector<Bytes> second = draw_all();
    ASSERT_EQ(first.size(), 100u);
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i], second[i]) << "person " << i << " drawn again";
    // (a) A fresh process draws the same world into files of the same bytes.
    const std::string fresh = kwel_test::make_temp_folder("gallery_fresh");
    // Runs this same executable again: /proc/self/exe is a link to it on Linux. The variable in
    // front tells the child where to write, the filter selects just the disabled test, and run.txt
    // collects its output for the failure message.
    const std::string command = "KWEL_FACE_GALLERY_DRAW_INTO='" + fresh +
                                "' '" + fs::read_symlink("/proc/self/exe").string() + "' --gtest_also_run_disabled_tests "
                                "--gtest_filter=FaceGallery.DISABLED_DrawsForAFreshProcess >'" + fresh + "/run.txt' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << kwel_test_read_text(fresh + "/run.txt");
    // The name must match the one the child test writes. A missing file reads as no bytes and so
    // differs from the drawn picture.
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(read_bytes(fresh + "/face_" + std::to_string(i) + ".png"), first[i]) << "person " << i
                                                                                       << " in a fresh process";

    // Decode, write the files beside each other and the contact sheet.
    std::vector<std::unique_ptr<IMAGE>> pictures;
    IMAGE sheet;
    // Ten columns of 90 by ten rows of 135, one cell for each person.
    sheet.set_size(900, 1350);
    sheet.clear(0xFF000000u, true);
    for (size_t i = 0; i < first.size(); ++i)
    {
        const std::string name = "face_" + std::to_string(i) + ".png";
        database_game_fixture::write_bytes(out + "/" + name, first[i]);
        auto image = std::make_unique<IMAGE>();
        FOLDER folder;
        folder.set_from_absolute_path(out.c_str());
        // The pixel positions used from here on hold for 90 x 135 only, so loading and size are
        // fatal checks.
        ASSERT_TRUE(image->load_png_file(&folder, name.c_str()));
        ASSERT_EQ(image->get_width(), 90);
        ASSERT_EQ(image->get_height(), 135);
        // Person 37 goes to column 7, row 3, which is x = 630, y = 405.
        sheet.blit(image.get(), 0, 0, static_cast<int16_t>(90 * (i % 10)), static_cast<int16_t>(135 * (i / 10)), 90,
                   135, BLIT_MODE_COPY);
        pictures.push_back(std::move(image));
    }
    // (e) Every file 90 x 135 (checked on reading) and not one colour.
    for (size_t i = 0; i < pictures.size(); ++i)
    {
        std::set<COLOUR> colours;
        for (int16_t y = 0; y < 135; y += 3)
            for (int16_t x = 0; x < 90; x += 3)
                colours.insert(pictures[i]->get_pixel(x, y));
        EXPECT_GT(colours.size(), 20u) << "person " << i;
    }
    // (b) Distinct: the face area (the central 60 x 80) differs by more than 6 levels on
    // average between any two, and no two grey thumbnails of 16 x 24 are equal.
    const int16_t fx = 15, fy = 27;
    double closest = 1e9;
    size_t closest_a = 0, closest_b = 0;
    std::set<std::vector<uint8_t>> thumbnails;
    for (size_t a = 0; a < pictures.size(); ++a)
    {
        IMAGE thumb;
        // Works on a copy, since the later skin and colour checks still need the picture in full
        // size and colour.
        thumb.copy_from(*pictures[a]);
        thumb.make_grey();
        thumb.set_keep_aspect_ratio(false);
        thumb.resample(16, 24, true);
        std::vector<uint8_t> key;
        for (int16_t y = 0; y < 24; ++y)
            for (int16_t x = 0; x < 16; ++x)
                key.push_back(get_red(thumb.get_pixel(x, y)));
        // After greying, one channel is enough as the key, 384 values in all. The insertion
        // reports false if an equal key is already in the set.
        EXPECT_TRUE(thumbnails.insert(key).second) << "person " << a << "'s thumbnail repeats another";
        // Starting at a + 1 compares each pair once, 4950 pairs for a hundred pictures.
        for (size_t b = a + 1; b < pictures.size(); ++b)
        {
            double sum = 0;
            // Columns 15 to 74 and rows 27 to 106, which leaves out most of the background and
            // jersey that could make equal faces seem different.
            for (int16_t y = fy; y < fy + 80; ++y)
                for (int16_t x = fx; x < fx + 60; ++x)
                {
                    const COLOUR p = pictures[a]->get_pixel(x, y), q = pictures[b]->get_pixel(x, y);
                    sum += (std::abs(get_red(p) - get_red(q)) + std::abs(get_green(p) - get_green(q)) +
                            std::abs(get_blue(p) - get_blue(q))) / 3.0;
                }
            const double mean = sum / (60 * 80);
            // Only the smallest mean is checked after the loops, so a failure names the closest
            // pair instead of reporting pair after pair.
            if (mean < closest)
            {
                closest = mean;
                closest_a = a;
                closest_b = b;
            }
        }
    }
    EXPECT_GT(closest, 6.0) << "persons " << closest_a << " and " << closest_b << " look alike";
    // (c) Varied: skin of the cheeks by group, hair styles and colours, beards.
    std::map<int, std::vector<double>> skin_by_group;
    double lightest = 0, darkest = 255;
    std::set<int> styles, colours;
    int bearded = 0;
    for (size_t i = 0; i < persons.size(); ++i)
    {
        // The two patches mirror each other about column 45. Averaging them evens out a face that
        // is lit more from one side.
        const COLOUR left = median_colour(*pictures[i], 31, 50, 37, 55);
        const COLOUR right = median_colour(*pictures[i], 53, 50, 59, 55);
        const double skin = (lightness(left) + lightness(right)) / 2;
        lightest = std::max(lightest, skin);
        darkest = std::min(darkest, skin);
        if (persons[i]->ethnicity != 5)
            skin_by_group[persons[i]->ethnicity].push_back(skin);
        ASSERT_NE(persons[i]->face, nullptr);
        styles.insert(persons[i]->face->hair_style);
        colours.insert(persons[i]->face->hair_color);
        bearded += persons[i]->face->beard > 0 ? 1 : 0;
    }
    EXPECT_GE(lightest - darkest, 120.0) << "skin lightness from " << darkest << " to " << lightest;
    // The groups in the order of their median skin (1 is the darkest, 4 the lightest,
    // 2 and 3 between): no face of one group as light as any of the next.
    std::vector<std::pair<double, int>> order;
    for (auto& [group, values] : skin_by_group)
    {
        // Sorts the stored list itself, because the overlap check below relies on front() being
        // the group's smallest value and back() its largest.
        std::sort(values.begin(), values.end());
        order.emplace_back(values[values.size() / 2], group);
    }
    std::sort(order.begin(), order.end());
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.front().second, 1);
    EXPECT_EQ(order.back().second, 4);
    for (size_t k = 0; k + 1 < order.size(); ++k)
    {
        const std::vector<double>& darker = skin_by_group[order[k].second];
        const std::vector<double>& lighter = skin_by_group[order[k + 1].second];
        EXPECT_LT(darker.back(), lighter.front())
            << "groups " << order[k].second << " (up to " << darker.back() << ") and " << order[k + 1].second
            << " (from " << lighter.front() << ") overlap";
    }
    EXPECT_GE(styles.size(), 8u);
    EXPECT_GE(colours.size(), 4u);
    EXPECT_GE(bearded, 15);
    EXPECT_LE(bearded, 45);
    // (d) In team colours: the cap's crown and the jersey's median colours are the club's
    // (within 48 levels summed over the channels, as lit); people without a club wear
    // the neutral cap.
    for (size_t i = 0; i < persons.size(); ++i)
    {
        const GALLERY_PERSON d = describe(static_cast<int32_t>(i));
        const COLOUR crown = median_colour(*pictures[i], 38, 16, 52, 26);
        // Club 0 has no entry in the table, so it must be handled before the index d.club - 1 is
        // formed.
        const COLOUR cap = d.club == 0 ? 0xFF1F3F9Fu : clubs[d.club - 1].cap;
        EXPECT_LE(colour_distance(crown, cap), 48) << "person " << i << " cap " << std::hex << crown;
        if (d.club != 0)
        {
            const COLOUR jersey = median_colour(*pictures[i], 5, 124, 25, 133);
            EXPECT_LE(colour_distance(jersey, clubs[d.club - 1].jersey), 48)
                << "person " << i << " jersey " << std::hex << jersey;
        }
    }
    {
        FOLDER folder;
        folder.set_from_absolute_path(out.c_str());
        ASSERT_TRUE(sheet.save_png_file(&folder, "contact_sheet.png"));
        // Optional: the temporary sheet is copied out only if the variable is set. The target
        // folder must exist, or copy_file throws and the test fails; a sheet from an earlier run
        // is replaced.
        if (const char* keep = std::getenv("KWEL_FACE_GALLERY_KEEP"))
            fs::copy_file(out + "/contact_sheet.png", std::string(keep) + "/contact_sheet.png",
                          fs::copy_options::overwrite_existing);
    }
}
// The fresh process of the gallery test: draws the gallery into the folder it is given.
TEST_F(FaceGallery, DISABLED_DrawsForAFreshProcess)
{
    // Ordinary runs skip this test because of its DISABLED_ prefix. Started by hand without the
    // variable it stops here, before the null pointer reaches std::string.
    const char* into = std::getenv("KWEL_FACE_GALLERY_DRAW_INTO");
    ASSERT_NE(into, nullptr);
    const std::vector<Bytes> files = draw_all();
    for (size_t i = 0; i < files.size(); ++i)
        database_game_fixture::write_bytes(std::string(into) + "/face_" + std::to_string(i) + ".png", files[i]);
}
} // namespace
