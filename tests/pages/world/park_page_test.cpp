// The ballpark page on the headless screen over the fixture's park and two more: the
// link, the Action menu's operations with their confirmations, typing factors and
// coordinates, a marker dragged through the dispatcher, and a locked world in which the
// page only shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/framework/drag_and_drop.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/weather.h"
#include "model/people/human_manager.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/world/park_page.h"
#include "pages/world/park_page_commands.h"
#include "tests/pages/league/league_page_fixture.h"
#include "platform/folder.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "util/random_numbers.h"

namespace
{
using league_page_fixture::LeaguePageTest;

// Sends commands, typed texts and drops to the ballpark page and checks the PARK records, the
// recorded messages and the picture files. Each test starts with the fixture's park, a second one
// and one marked as deleted, all held by the database. Some commands have the page built anew; the
// test then calls rebuilt() and goes on with the pointer it returns. Questions and their answers
// are separate commands, so a test can check that asking alone changes nothing. The message box
// hook is set in SetUp and must be cleared in TearDown.
class ParkPageTest : public LeaguePageTest
{
  public:
    std::vector<std::string> messages;
    // The message box hook captures nothing and finds the running test through this pointer, which
    // SetUp sets anew for each test.
    static ParkPageTest* current;
    PARK* second = nullptr;
    // Belongs to the database once added. Adding a park can reuse its slot and free it, after
    // which this pointer must not be used.
    PARK* deleted = nullptr;

    void SetUp() override
    {
        LeaguePageTest::SetUp();
        register_park_page();
        park->name = "Fixture Park";
        second = new PARK();
        second->generate_random_park(0, 0, 1, 1, 1, true);
        second->name = "Second Park";
        database->add_park(second);
        deleted = new PARK();
        deleted->generate_random_park(0, 0, 2, 2, 2, true);
        database->add_park(deleted);
        // Marked only after add_park(), so the park has an id and a slot in the list that a new
        // park can take over.
        deleted->deleted = 1;
        current = this;
        // Keeps the text for the test and returns one shared static object, so the page gets a
        // non-null box that outlives the call.
        page_base_services().make_box = [](const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*,
                                           int32_t) -> WM_SCREEN_OBJECT*
        {
            current->messages.push_back(std::string(title) + ": " + text);
            static WM_SCREEN_OBJECT sentinel(false);
            return &sentinel;
        };
    }
    void TearDown() override
    {
        // Unhooked first, so nothing in the base TearDown can call back into this test.
        page_base_services().make_box = nullptr;
        LeaguePageTest::TearDown();
    }
    PARK_PAGE* open(int32_t park_id, int32_t tab)
    {
        new PARK_PAGE(park_id, tab);
        return static_cast<PARK_PAGE*>(show());
    }
    // Runs one frame, in which the page a command asked for is built, then selects the content
    // area so that get_current_page() looks there. Pointers to the earlier page should be replaced
    // by the result.
    PARK_PAGE* rebuilt()
    {
        frame();
        manager->set_current_area(AREA_CONTENT);
        return static_cast<PARK_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
    // Sends a text field's command with the text typed.
    static WM_RESULT_CODE type(PARK_PAGE* page, int32_t command, int32_t index, const char* text)
    {
        WM_TEXT_EDIT edit(0, 0, 50, 40, text, get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
        return page->handle_page(&edit, command, index);
    }
    static std::string factor_label(PARK_PAGE* page, const char* caption)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* grid = dynamic_cast<WM_GRID*>(o))
                for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
                    if (label_text(grid->get_cell(0, row)) == caption)
                        return label_text(grid->get_cell(1, row));
        return "<none>";
    }
    // Counts the menus among the bottom objects, which tells whether the page offers its actions:
    // one in an open world, none in a locked one.
    int32_t action_menus(PARK_PAGE* page) const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < page->panel_frame->bottom_objects.count; ++i)
            n += dynamic_cast<WM_MENU*>(static_cast<WM_SCREEN_OBJECT*>(page->panel_frame->bottom_objects.items[i])) !=
                         nullptr
                     ? 1
                     : 0;
        return n;
    }
};
ParkPageTest* ParkPageTest::current = nullptr;

TEST_F(ParkPageTest, TheLinkHoldsItsWordAndThePark)
{
    PARK_PAGE* page = open(second->park_id, PARK_TAB_PICTURES);
    // An arbitrary value that is easy to recognise when it comes back from the link.
    page->link_word = 77;
    for (bool swap : {false, true})
    {
        PAGE_LINK link;
        link.set_swap(swap ? 1 : 0);
        ASSERT_TRUE(page->write_to_page_link(&link));
        // The word and the park id share the 8 bytes, whichever byte order is used.
        EXPECT_EQ(link.get_size(), 8);
        link.set_position(0, false);
        PARK_PAGE& read = *new PARK_PAGE(&link);
        EXPECT_EQ(read.link_word, 77);
        EXPECT_EQ(read.park_id, second->park_id);
        // A page rebuilt from its link opens on the profile.
        EXPECT_EQ(read.tab_item_id, PARK_TAB_PROFILE);
    }
    hooks.errors.clear();
    // This link holds a single value, so the word can be read but the park id cannot, and exactly
    // one error is reported.
    PAGE_LINK cut;
    cut.write_long(3);
    cut.set_position(0, false);
    new PARK_PAGE(&cut);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "PARK_PAGE::PARK_PAGE - unable to read user id from page link");
    // Park 0 (the game setup page's) and an unknown id show the first park.
    page = open(0, PARK_TAB_PROFILE);
    EXPECT_EQ(page->current_park, park);
    page = open(99, PARK_TAB_PROFILE);
    EXPECT_EQ(page->park_id, park->park_id);
}

TEST_F(ParkPageTest, TheActionMenuAddsAParkAndMakesEveryParkNeutral)
{
    PARK_PAGE* page = open(park->park_id, PARK_TAB_PROFILE);
    EXPECT_EQ(action_menus(page), 1);
    const int32_t parks_before = database->parks.count;
    const int32_t reused = deleted->park_id; // the slot the new park takes (its park is freed)
    deleted = nullptr;
    page->handle_page(nullptr, PARK_COMMAND_ADD_PARK, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Information: Added the park, it is named 'New Ballpark' by default.");
    // The add command has the page built anew, so it is fetched again before its park is read.
    page = rebuilt();
    ASSERT_NE(page->current_park, nullptr);
    EXPECT_EQ(std::string(page->current_park->name.c_str()), "New Ballpark");
    EXPECT_EQ(page->current_park->capacity, 42000);
    // The deleted slot was taken again.
    EXPECT_EQ(database->parks.count, parks_before);
    // The new park carries the id of the deleted one, and the list has not grown.
    EXPECT_EQ(page->current_park->park_id, reused);

    // Set away from neutral, so the check after the question can show that asking changes nothing.
    second->hr_l = 1.4;
    page->handle_page(nullptr, PARK_COMMAND_ASK_NEUTRAL, 0);
    EXPECT_EQ(messages.back(),
              "Question: ARE YOU SURE? This will assign neutral park factors to all ballparks in the database.");
    EXPECT_EQ(second->hr_l, 1.4);
    // The loop below visits the whole list without looking at this flag, so it also shows that
    // deleted parks become neutral.
    second->deleted = 1;
    EXPECT_EQ(page->handle_page(nullptr, PARK_COMMAND_NEUTRAL, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    for (int32_t i = 0; i < database->parks.count; ++i)
    {
        const auto* p = static_cast<const PARK*>(database->parks.items[i]);
        // Exact comparison works here because 1.0 has an exact double value and is assigned, not
        // calculated.
        for (double f : {p->avg, p->avg_l, p->avg_r, p->d, p->t, p->hr, p->hr_r, p->hr_l})
            EXPECT_EQ(f, 1.0) << i;
    }
}

TEST_F(ParkPageTest, CoordinatesCopiedToAllParksStayIndependentAfterwards)
{
    PARK_PAGE* page = open(park->park_id, PARK_TAB_PICTURES);
    park->positions_x[6] = 321;
    park->ball_location_y[40] = 123;
    page->handle_page(nullptr, PARK_COMMAND_ASK_COPY_COORDINATES, 0);
    // The question alone copies nothing; the values arrive with the next command.
    EXPECT_EQ(second->positions_x[6] == 321, false);
    page->handle_page(nullptr, PARK_COMMAND_COPY_COORDINATES, 0);
    EXPECT_EQ(second->positions_x[6], 321);
    EXPECT_EQ(second->ball_location_y[40], 123);
    // Changing the source after the copy shows that each park has coordinates of its own and does
    // not share them.
    park->positions_x[6] = 5;
    EXPECT_EQ(second->positions_x[6], 321);
    // Reset puts the defaults back.
    page->handle_page(nullptr, PARK_COMMAND_RESET_COORDINATES, 0);
    // The expected values come from the park's own default geometry, not from fixed numbers. The
    // surface is carried over first, so both parks are set up for the same one.
    PARK defaults;
    defaults.turf = park->turf;
    defaults.set_default_geometry(false);
    EXPECT_EQ(park->positions_x[6], defaults.positions_x[6]);
    EXPECT_EQ(park->batter_left_y, defaults.batter_left_y);
}

TEST_F(ParkPageTest, FactorsAreTakenOnlyBetweenZeroAndFive)
{
    PARK_PAGE* page = open(park->park_id, PARK_TAB_PROFILE);
    park->avg_r = 1.0;
    type(page, PARK_COMMAND_AVG_L, 0, "1.2");
    page = rebuilt();
    // A plain mean of 1.2 and 1.0 would read 1.100. The expected 1.070 weighs the left side by
    // 0.35 and the right by 0.65: 0.42 + 0.65.
    EXPECT_EQ(factor_label(page, "AVG Overall"), "1.070");
    park->hr_r = 1.1;
    // Both limits are themselves refused, and so is a text without a number; the old factor stays.
    for (const char* refused : {"5", "0", "abc", ""})
    {
        type(page, PARK_COMMAND_HR_R, 0, refused);
        EXPECT_EQ(park->hr_r, 1.1) << refused;
    }
    park->d = 1.3;
    // A refused factor also returns nothing to do, so the page is not rebuilt.
    EXPECT_EQ(type(page, PARK_COMMAND_DOUBLES, 0, "0"), WM_RESULT_NOTHING);
    EXPECT_EQ(park->d, 1.3);
    type(page, PARK_COMMAND_DOUBLES, 0, "0.95");
    EXPECT_EQ(park->d, 0.95);
    // Distances are held to feet a fence can stand at; an empty text changes nothing.
    type(page, PARK_COMMAND_DISTANCE, 3, "");
    const int16_t centre = park->distances[3];
    type(page, PARK_COMMAND_DISTANCE, 3, "12345");
    // Distances and wall heights are held to their limits where factors are refused: 12345 becomes
    // 999 and a height of -4 becomes 0.
    EXPECT_EQ(park->distances[3], 999);
    type(page, PARK_COMMAND_WALL_HEIGHT, 1, "-4");
    EXPECT_EQ(park->wall_heights[1], 0);
    EXPECT_NE(centre, 999);
}

TEST_F(ParkPageTest, AMarkerDraggedOnThePictureMovesByTheDragAndTypedCoordinatesStayInside)
{
    PARK_PAGE* page = open(park->park_id, PARK_TAB_PICTURES);
    ASSERT_NE(page->drop_overlay, nullptr);
    park->positions_x[1] = 200;
    park->positions_y[1] = 150;
    DROP_SCENE scene;
    scene.page = page;
    scene.page_id = PARK_PAGE_ID;
    // The drop moves the marker by the distance dragged and not to the pointer: 310 - 300 = 10 and
    // 305 - 300 = 5 turn 200, 150 into 210, 155.
    drag_start_x = 300;
    drag_start_y = 300;
    dispatch_drop(scene, nullptr, page->drop_overlay, 310, 305, 1, 0);
    EXPECT_EQ(park->positions_x[1], 210);
    EXPECT_EQ(park->positions_y[1], 155);
    // Outside the picture nothing moves.
    dispatch_drop(scene, nullptr, page->panel_frame, 400, 400, 1, 0);
    // The same marker is dropped on the panel frame, which is not the overlay, so the position
    // from the first drop stays.
    EXPECT_EQ(park->positions_x[1], 210);
    // Typed: an empty field is 0, values beyond the picture are held to it.
    type(page, PARK_COMMAND_MARKER_X, PARK_ROW_LEFT_BATTER, "");
    EXPECT_EQ(park->batter_left_x, 0);
    // The row chooses the marker: rows from PARK_ROW_FIRST_RUNNER on write the bases, so + 2 is
    // bases_y[2], while row 6 below writes positions_x[6].
    type(page, PARK_COMMAND_MARKER_Y, PARK_ROW_FIRST_RUNNER + 2, "900");
    EXPECT_EQ(park->bases_y[2], PARK_MAX_Y);
    type(page, PARK_COMMAND_MARKER_X, 6, "42");
    EXPECT_EQ(park->positions_x[6], 42);
}

TEST_F(ParkPageTest, RandomizingDrawsItsLevelsInTheirOrder)
{
    // Factor level: 1 of 3 (then 3, redrawn: 5 of 5); wall level: 3 of 3 (then 1 + 1);
    // size: a true bool gives 6 - 5; then the bool and the unused draw.
    constexpr int32_t LOW = 0, HIGH = RANDOM_DRAW_MAX - 1;
    PARK expected;
    expected.name = "Same";
    PARK drawn;
    drawn.name = "Same";
    seed_random_generator(44);
    // Built with the levels the scripted draws lead to: factor level 5, size 6 - 5 = 1, wall level
    // 1 + 1 = 2, and false for the last bool.
    expected.generate_random_park(0, 0, 5, 1, 2, false);
    // Seeded the same again, so once the scripted draws are used up the second park is generated
    // from the same numbers as the first.
    seed_random_generator(44);
    script_random_draws({LOW, LOW, HIGH, HIGH, LOW, LOW, HIGH, LOW});
    PARK_PAGE::randomize_park(&drawn);
    // A number left over would mean that a level was chosen with fewer draws than the script
    // provides.
    EXPECT_EQ(count_scripted_random_draws(), 0);
    EXPECT_EQ(drawn.capacity, expected.capacity);
    EXPECT_EQ(drawn.hr_l, expected.hr_l);
    EXPECT_EQ(drawn.d, expected.d);
    for (int32_t k = 0; k < PARK_DIRECTIONS; ++k)
    {
        EXPECT_EQ(drawn.distances[k], expected.distances[k]) << k;
        EXPECT_EQ(drawn.wall_heights[k], expected.wall_heights[k]) << k;
    }
}

TEST_F(ParkPageTest, BallLocationsAreListedAndMovedAndNeverLeaveThePictureToTheLeft)
{
    PARK_PAGE* page = open(park->park_id, PARK_TAB_BALL_LOCATIONS);
    ASSERT_NE(page->drop_overlay, nullptr);
    std::vector<std::string> codes;
    std::vector<WM_SCREEN_OBJECT*> all;
    collect(page->panel_frame, all);
    // Rows with a text field in the second column are the ball locations; headings and other grids
    // are passed over.
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
                if (dynamic_cast<WM_TEXT_EDIT*>(grid->get_cell(1, row)) != nullptr)
                    codes.push_back(label_text(grid->get_cell(0, row)));
    // Fatal on failure, as entry 85 is indexed below.
    ASSERT_EQ(codes.size(), 87u);
    EXPECT_EQ(codes.front(), "13");
    EXPECT_EQ(codes[85], "W RL");
    EXPECT_EQ(codes.back(), "2F");
    // "HP" dragged 400 pixels to the left from 335 stops at 0.
    constexpr int32_t HOME_PLATE = 78;
    // Ties the index to its label, so a change in the order of locations stops the test here and
    // not at a puzzling coordinate.
    ASSERT_EQ(std::string(PARK::get_hit_location_label(HOME_PLATE)), "HP");
    park->ball_location_x[HOME_PLATE] = 335;
    DROP_SCENE scene;
    scene.page = page;
    scene.page_id = PARK_PAGE_ID;
    // The drag covers 100 - 500 = -400, and 335 - 400 = -65 is held to 0.
    drag_start_x = 500;
    drag_start_y = 300;
    // Markers and ball locations share one range of drag ids; the locations start at
    // PARK_DRAG_FIRST_BALL_LOCATION.
    dispatch_drop(scene, nullptr, page->drop_overlay, 100, 310, PARK_DRAG_FIRST_BALL_LOCATION + HOME_PLATE, 0);
    EXPECT_EQ(park->ball_location_x[HOME_PLATE], 0);
    // Non-zero beforehand, so the 0 below can be put down to the empty text.
    park->ball_location_y[69] = 50;
    type(page, PARK_COMMAND_BALL_Y, 69, "");
    EXPECT_EQ(park->ball_location_y[69], 0);
}

TEST_F(ParkPageTest, TheWeatherIsTypedCopiedFromARecordAndReassigned)
{
    auto* record = new WEATHER();
    record->nation_id = 206;
    record->city = "Springfield";
    for (int32_t m = 0; m < 12; ++m)
    {
        // Temperatures run from 40 to 51 and rain from 0 to 11, so values copied into the wrong
        // month would not match.
        record->temperature[m] = static_cast<int16_t>(40 + m);
        record->rain[m] = static_cast<int16_t>(m);
    }
    record->wind = 9;
    // The id is the record's place in the list counted from 1, so it is worked out before add()
    // raises the count.
    record->weather_id = database->weather.count + 1;
    database->weather.add(record);
    PARK_PAGE* page = open(park->park_id, PARK_TAB_WEATHER);
    EXPECT_EQ(page->weather_nation_id, 206);
    type(page, PARK_COMMAND_TEMPERATURE, 6, "85");
    EXPECT_EQ(park->temperature[6], 85);
    type(page, PARK_COMMAND_RAIN, 2, "250");
    // Rain is held to 100; the typed 250 is not refused.
    EXPECT_EQ(park->rain[2], 100);
    // Copying a record brings its wind but leaves the direction alone, so this 5 has to survive
    // the command.
    park->wind_direction = 5;
    page->handle_page(nullptr, PARK_COMMAND_WEATHER_RECORD, record->weather_id);
    for (int32_t m = 0; m < 12; ++m)
    {
        EXPECT_EQ(park->temperature[m], 40 + m);
        EXPECT_EQ(park->rain[m], m);
    }
    EXPECT_EQ(park->wind, 9);
    EXPECT_EQ(park->wind_direction, 5);
    // After the re-import a dome reads 75 degrees and no rain or wind.
    park->type = PARK_TYPE_DOME;
    page->handle_page(nullptr, PARK_COMMAND_ASK_REIMPORT, 0);
    // Fatal on failure, as back() on an empty vector is undefined.
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("weather.txt"), std::string::npos);
    EXPECT_EQ(page->handle_page(nullptr, PARK_COMMAND_REIMPORT, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    for (int32_t m = 0; m < 12; ++m)
    {
        EXPECT_EQ(park->temperature[m], 75);
        EXPECT_EQ(park->rain[m], 0);
    }
    EXPECT_EQ(park->wind, 0);
}

namespace fs = std::filesystem;

// Reads the bytes unchanged. A file that cannot be opened gives an empty text, which then fails
// the comparison with the expected content.
std::string file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held. The stream closes on return, so the content is on disk before the
// page looks at it.
void write_text(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

TEST_F(ParkPageTest, APictureFromElsewhereReplacesTheStoredOneOnlyAfterTheCopySucceeded)
{
    const std::string ballparks = paths.custom + "/ballparks";
    fs::create_directories(ballparks);
    // Has the same name as the picture offered from elsewhere, so taking that one means replacing
    // an existing file.
    write_text(ballparks + "/night.jpg", "old picture");
    const std::string elsewhere = kwel_test::make_temp_folder("pictures");
    write_text(elsewhere + "/night.jpg", "new picture");
    const FOLDER from = database_test_paths::folder_at_path(elsewhere);
    park->picture_night = "before.jpg";
    // A copy that fails (no such file there) keeps the old picture and the park's name.
    EXPECT_NE(PARK_PAGE::take_picture(park, true, from, "missing.jpg"), nullptr);
    EXPECT_EQ(std::string(park->picture_night.c_str()), "before.jpg");
    // Null means success; a failure returns something else. The second argument chooses the field:
    // true sets picture_night, false sets picture.
    EXPECT_EQ(PARK_PAGE::take_picture(park, true, from, "night.jpg"), nullptr);
    EXPECT_EQ(file_text(ballparks + "/night.jpg"), "new picture");
    EXPECT_EQ(std::string(park->picture_night.c_str()), "night.jpg");
    // No temporary is left behind.
    int32_t files = 0;
    for (const auto& entry : fs::directory_iterator(ballparks))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
    // Names that are no plain file names are refused.
    for (const char* bad : {"../night.jpg", "a/b.jpg", "..", ".hidden.jpg"})
    {
        EXPECT_NE(PARK_PAGE::take_picture(park, false, from, bad), nullptr) << bad;
        EXPECT_NE(std::string(park->picture.c_str()), bad);
    }
    // A stored name that leaves the folder shows the park's default picture.
    fs::copy_file(kwel_test::source_folder() + "/data/ballparks/default_grass.jpg", ballparks + "/default_grass.jpg");
    // Chooses the grass default, which was copied into the folder just above.
    park->turf = false;
    park->picture = "../../etc/picture.jpg";
    PARK_PAGE::load_shown_picture(park);
    EXPECT_GT(park->picture_image.get_width(), 0);
    // Only the image shown is replaced by the default; the name stored in the park stays as it
    // was.
    EXPECT_EQ(std::string(park->picture.c_str()), "../../etc/picture.jpg");
}

TEST_F(ParkPageTest, InALockedWorldThePageOnlyShows)
{
    database->world->online_league_mode = 1;
    database->world->password = "secret";
    database->world->unlocked = 0;
    // Fatal on failure, as the checks below mean nothing in an open world.
    ASSERT_TRUE(database->world->is_locked());
    PARK_PAGE* page = open(park->park_id, PARK_TAB_PICTURES);
    EXPECT_EQ(action_menus(page), 0);
    const int16_t x = park->positions_x[1];
    const std::string name = park->name.c_str();
    // Sent directly, since the page has no menu to send them from; the handler itself must turn
    // them down.
    for (int32_t command : {PARK_COMMAND_ADD_PARK, PARK_COMMAND_NEUTRAL, PARK_COMMAND_COPY_COORDINATES,
                            PARK_COMMAND_RANDOMIZE, PARK_COMMAND_RESET_COORDINATES})
        EXPECT_EQ(page->handle_page(nullptr, command, 0), WM_RESULT_NOTHING) << command;
    type(page, PARK_COMMAND_NAME, 0, "Renamed");
    type(page, PARK_COMMAND_MARKER_X, 1, "5");
    EXPECT_EQ(park->positions_x[1], x);
    EXPECT_EQ(std::string(park->name.c_str()), name);
    // With no park to drop on, a dragged marker has nothing to write to.
    EXPECT_EQ(page->get_drop_park(), nullptr);
    EXPECT_TRUE(messages.empty());
}
} // namespace
