// The colour picker and the club colour dialog headless over the fixture's game: the
// picker's numbers, clicks and swatches; the colour rows written to the club at once; the
// pictures with and without the face generator (the test kit started as start-up does).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/framework/app_face_generator.h"
#include "app/framework/app_framework.h"
#include "dialogs/application/select_colour.h"
#include "dialogs/application/team_color_dialog.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_list_box.h"
#include "model/faces/face_pictures.h"
#include "model/faces/myfacegen.h"
#include "model/people/face_tables.h"
#include "model/people/person_face.h"
#include "model/teams/team.h"
#include "tests/dialogs/application/application_dialog_fixture.h"
#include "tests/model/faces/face_test_kit.h"

namespace
{
namespace fs = std::filesystem;
using application_dialog_test::ApplicationDialogTest;

// The colour dialog, the face generator and its settings all keep state outside their objects, so
// the fixture resets that state around every test. Tests without start_faces run with the
// generator off. Edits are sent through the static callbacks with the command numbers the controls
// use.
class TeamColourDialogTest : public ApplicationDialogTest
{
  protected:
    void SetUp() override
    {
        ApplicationDialogTest::SetUp();
        // Reset before the test as well as after it, so a test does not depend on how the one
        // before it ended.
        TEAM_COLOR_DIALOG::reset_state();
        // A copy of the settings, which are global and which the zoom and angle test changes.
        settings_before = facegen_settings();
    }
    void TearDown() override
    {
        // The windows go first, while the scratch player, the face generator and the picture
        // service they may use are still there. The base fixture's own teardown runs last.
        close_all();
        TEAM_COLOR_DIALOG::reset_state();
        reset_temp_player();
        APP_FACE_GENERATOR_STARTUP::stop();
        APP_FRAMEWORK::install_person_picture_service(false);
        set_facegen_root_for_tests("");
        reset_face_tables();
        facegen_settings() = settings_before;
        ApplicationDialogTest::TearDown();
    }
    // The root folder and the kit's files must be in place before start is called. A failed ASSERT
    // here leaves only this helper, so the tests check facegen_available again after opening the
    // dialog.
    void start_faces()
    {
        set_facegen_root_for_tests(paths.custom);
        APP_FRAMEWORK::install_person_picture_service(true);
        face_test_kit::write_kit(paths.custom);
        ASSERT_TRUE(APP_FACE_GENERATOR_STARTUP::start());
    }
    SELECT_COLOUR* open_picker(COLOUR colour)
    {
        auto* picker = new SELECT_COLOUR("Select color...", "Help", 0, 118, "OK", 0, 116, "Cancel", 0, 117, nullptr);
        picker->add_top_level_object(picker, false);
        // The colour is set after the picker is added, so every test starts from a known value and
        // not from the picker's own default.
        picker->set_colour(colour);
        return picker;
    }
    TEAM_COLOR_DIALOG* open_dialog(int32_t team_id)
    {
        TEAM_COLOR_DIALOG* dialog = TEAM_COLOR_DIALOG::make_for_team(team_id);
        dialog->add_top_level_object(dialog, false);
        return dialog;
    }
    static void type(SELECT_COLOUR* picker, intptr_t command, const char* text)
    {
        // The fields are found by their distance from RED_COMMAND, so the command numbers must
        // follow one another in the same order as the fields. Setting the text alone does nothing
        // until the callback gets the field as sender.
        WM_TEXT_EDIT* field = picker->fields[command - SELECT_COLOUR::RED_COMMAND];
        field->text = text;
        SELECT_COLOUR::handle_callback(field, reinterpret_cast<intptr_t>(picker), command);
    }
    static std::string shown(SELECT_COLOUR* picker, intptr_t command)
    {
        return picker->fields[command - SELECT_COLOUR::RED_COMMAND]->text.c_str();
    }
    // The owner word is the dialog, while the sender may be another window, such as the colour
    // picker whose OK is being handled.
    static WM_RESULT_CODE send(TEAM_COLOR_DIALOG* dialog, WM_SCREEN_OBJECT* control, intptr_t command)
    {
        return TEAM_COLOR_DIALOG::handle_callback(control, reinterpret_cast<intptr_t>(dialog), command);
    }
    static WM_RESULT_CODE type(TEAM_COLOR_DIALOG* dialog, WM_TEXT_EDIT* field, intptr_t command, const char* text)
    {
        field->text = text;
        return send(dialog, field, command);
    }
    // The newest message box's title and text.
    std::string newest_box_text() const
    {
        MESSAGE_BOX* box = newest<MESSAGE_BOX>();
        // With no box open the text is empty, so a search in it fails the check and no null
        // pointer is followed.
        return box != nullptr ? text_of(box) : "";
    }
    // A picture's size and pixels, to compare before and after.
    static std::vector<COLOUR> copy_of(const WM_IMAGE* view)
    {
        const IMAGE& image = view->image;
        // Width and height come first, so elements 0 and 1 are the size and the pixels start at 2.
        // Two pictures of different shape then compare unequal even with the same pixels.
        std::vector<COLOUR> out{static_cast<COLOUR>(image.get_width()), static_cast<COLOUR>(image.get_height())};
        for (int16_t y = 0; y < image.get_height(); ++y)
            for (int16_t x = 0; x < image.get_width(); ++x)
                out.push_back(image.get_pixel(x, y));
        return out;
    }
    FACEGEN_SETTINGS settings_before;
};

TEST_F(TeamColourDialogTest, PickerNumberFieldsAreHeldToTheirRangeAndShowWhatIsHeld)
{
    // All cases start from red 0x10, green 0x20 and blue 0x40 with full alpha. "300" is held to
    // 255, which gives 0xFFFF2040 and puts "255" back in the field.
    const struct
    {
        intptr_t command;
        const char* typed;
        COLOUR expected;
        const char* field_after;
    } cases[] = {
        {SELECT_COLOUR::RED_COMMAND, "300", 0xFFFF2040u, "255"},
        {SELECT_COLOUR::RED_COMMAND, "-5", 0xFF002040u, "0"},
        {SELECT_COLOUR::RED_COMMAND, "", 0xFF002040u, "0"},
        {SELECT_COLOUR::GREEN_COMMAND, "7", 0xFF100740u, "7"},
        {SELECT_COLOUR::BLUE_COMMAND, "-", 0xFF102000u, "0"}, // no number: read as 0
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        SELECT_COLOUR* picker = open_picker(0xFF102040u);
        type(picker, c.command, c.typed);
        EXPECT_EQ(picker->get_colour(), c.expected);
        EXPECT_EQ(shown(picker, c.command), c.field_after);
        // Each case gets a new picker, so an edit in one row does not change the start of the
        // next.
        close_all();
    }
    // Hue 255 is the same colour as hue 0, and the field then shows 0.
    SELECT_COLOUR* picker = open_picker(0xFFFF0000u);
    // Pure red has a level of one half: shown 127, truncated.
    EXPECT_EQ(shown(picker, SELECT_COLOUR::LEVEL_COMMAND), "127");
    type(picker, SELECT_COLOUR::HUE_COMMAND, "255");
    EXPECT_EQ(picker->get_colour(), 0xFFFF0000u);
    EXPECT_EQ(shown(picker, SELECT_COLOUR::HUE_COMMAND), "0");
}

TEST_F(TeamColourDialogTest, PickerClicksSwatchesAndAlpha)
{
    SELECT_COLOUR* picker = open_picker(0x80336699u);
    const int16_t m = picker->get_border_width(1) > 0 ? picker->get_border_width(1) : 0;
    // A click on the field's frame changes nothing.
    picker->hs_field->click_x = static_cast<int16_t>(m > 0 ? m - 1 : -2);
    picker->hs_field->click_y = 40;
    // Without a frame there is no point on it to click, so this part is left out.
    if (m > 0)
    {
        SELECT_COLOUR::handle_callback(picker->hs_field, reinterpret_cast<intptr_t>(picker),
                                       SELECT_COLOUR::FIELD_COMMAND);
        EXPECT_EQ(picker->get_colour(), 0x80336699u);
    }
    // The top row of the field is grey: hue goes back to 0.
    picker->hs_field->click_x = 80;
    // The row just inside the frame, so with a frame of 2 this is y = 2.
    picker->hs_field->click_y = static_cast<int16_t>(m);
    SELECT_COLOUR::handle_callback(picker->hs_field, reinterpret_cast<intptr_t>(picker), SELECT_COLOUR::FIELD_COMMAND);
    const COLOUR grey = picker->get_colour();
    // Red equal to green, and green equal to blue in the next check, is what makes the colour a
    // grey. Its brightness is left open.
    EXPECT_EQ((grey >> 16) & 0xFF, (grey >> 8) & 0xFF);
    EXPECT_EQ((grey >> 8) & 0xFF, grey & 0xFF);
    EXPECT_EQ(shown(picker, SELECT_COLOUR::HUE_COMMAND), "0");
    EXPECT_EQ(grey >> 24, 0x80u) << "alpha is kept through every edit";

    // The lime swatch: nothing on the press, the colour on the release.
    WM_BUTTON* lime = nullptr;
    // The swatches have no names, so the lime one is found by the colour its button carries as
    // user data. Children that are no buttons are passed over by the cast.
    for (WM_SCREEN_OBJECT* child : picker->get_container()->get_children())
        if (auto* b = dynamic_cast<WM_BUTTON*>(child); b != nullptr && b->user_data_2 == 0xFF00FF00)
            lime = b;
    ASSERT_NE(lime, nullptr);
    lime->fired_by_release = false;
    // The same callback comes for press and release, and fired_by_release is what tells them
    // apart.
    SELECT_COLOUR::handle_callback(lime, reinterpret_cast<intptr_t>(picker), lime->user_data_2);
    EXPECT_EQ(picker->get_colour(), grey);
    lime->fired_by_release = true;
    SELECT_COLOUR::handle_callback(lime, reinterpret_cast<intptr_t>(picker), lime->user_data_2);
    // A swatch brings its own alpha: 0x80 becomes 0xFF here, while a click in the field keeps the
    // alpha.
    EXPECT_EQ(picker->get_colour(), 0xFF00FF00u);
    EXPECT_EQ(shown(picker, SELECT_COLOUR::GREEN_COMMAND), "255");
    // The preview shows the colour.
    EXPECT_EQ(picker->preview->image.get_pixel(24, 24), 0xFF00FF00u);
}

TEST_F(TeamColourDialogTest, ColourRowsReachTheClubAtOnceAndOpeningFixesTheUniformDefaults)
{
    TEAM* team = db->get_team(1);
    team->set_background_color(static_cast<int32_t>(0xFF123456u));
    team->set_text_color(static_cast<int32_t>(0xFFFFFFFFu));
    // Zero stands for "no colour chosen". It has to be set before the dialog opens, because
    // opening is what fills it in.
    team->ballcaps_main_color = 0;
    TEAM_COLOR_DIALOG* dialog = open_dialog(1);
    ASSERT_NE(dialog->grid, nullptr);
    // The cap's main colour had none: it takes the club colour and keeps it.
    EXPECT_EQ(static_cast<COLOUR>(team->ballcaps_main_color), 0xFF123456u);
    // The code shown is red, green and blue only. The alpha byte is left out.
    EXPECT_EQ(std::string(dialog->html_fields[0]->text.c_str()), "123456");

    // The rows run one after another on the same club. The refused "00FF8" therefore expects the
    // green left by the row before it.
    const struct
    {
        const char* typed;
        bool taken;
        COLOUR colour;
        const char* field_after;
    } html[] = {
        {"FF0000", true, 0xFFFF0000u, "FF0000"},
        {"00ff80", true, 0xFF00FF80u, "00FF80"}, // lower case taken, shown in capitals
        {"00FF8", false, 0xFF00FF80u, "00FF8"},  // five characters change nothing
        {"GG0000", true, 0xFFFF0000u, "FF0000"}, // no hex digit: typed as F
    };
    for (const auto& c : html)
    {
        SCOPED_TRACE(c.typed);
        // A hex field's command is 200 plus its row, so row 0 sends 200.
        const WM_RESULT_CODE result = type(dialog, dialog->html_fields[0], 200, c.typed);
        // A taken colour asks for the page to be made again, while a refused one leaves the
        // half-typed text alone so that the user can finish it.
        EXPECT_EQ(result, c.taken ? WM_RESULT_RECREATE_PAGE : WM_RESULT_NOTHING);
        EXPECT_EQ(static_cast<COLOUR>(team->get_background_color()), c.colour) << "written to the club at once";
        EXPECT_EQ(std::string(dialog->html_fields[0]->text.c_str()), c.field_after);
    }
    // Without the F mending, a code that is no hex is refused as it stands.
    dialog->html_fields[1]->text = "GG0000";
    // Called directly, past the callback that replaces bad digits with F. The text colour stays
    // the white set at the start.
    EXPECT_FALSE(dialog->apply_colour_edit(1, 1));
    EXPECT_EQ(static_cast<COLOUR>(team->get_text_color()), 0xFFFFFFFFu);

    // These rows build on each other too, from white: red stays 255, an empty green gives FF00FF,
    // blue "-7" gives FF0000, and blue "1234" is held to 255 and gives FF00FF again.
    const struct
    {
        int column;
        const char* typed;
        const char* field_after;
        COLOUR colour;
    } numbers[] = {
        {0, "300", "255", 0xFFFFFFFFu},
        {1, "", "0", 0xFFFF00FFu},
        {2, "-7", "0", 0xFFFF0000u},
        {2, "1234", "255", 0xFFFF00FFu},
    };
    for (const auto& c : numbers)
    {
        SCOPED_TRACE(c.typed);
        WM_TEXT_EDIT* field = dialog->rgb_fields[1][c.column];
        // A number field's command is 300 plus 100 for each column plus the row, so blue in row 1
        // sends 501.
        type(dialog, field, 300 + 100 * c.column + 1, c.typed);
        EXPECT_EQ(std::string(field->text.c_str()), c.field_after);
        EXPECT_EQ(static_cast<COLOUR>(team->get_text_color()), c.colour);
    }
    // Edits in the number fields reach the hex field of the same row as well.
    EXPECT_EQ(std::string(dialog->html_fields[1]->text.c_str()), "FF00FF");
    // OK stores the seven and closes everything.
    EXPECT_EQ(TEAM_COLOR_DIALOG::handle_owner_callback(nullptr, 0, TEAM_COLOR_DIALOG::OK_COMMAND),
              WM_RESULT_DELETE_TOP_LEVEL);
    EXPECT_EQ(static_cast<COLOUR>(team->get_text_color()), 0xFFFF00FFu);
    // The static pointer must be cleared on closing. The local dialog pointer is not to be used
    // after this.
    EXPECT_EQ(TEAM_COLOR_DIALOG::open_dialog, nullptr);
}

TEST_F(TeamColourDialogTest, WithoutFacesOnlyTheClubColoursAndLogoCanBeEdited)
{
    TEAM_COLOR_DIALOG* dialog = open_dialog(2);
    ASSERT_FALSE(dialog->facegen_available);
    EXPECT_TRUE(dialog->html_fields[0]->enabled);
    EXPECT_TRUE(dialog->html_fields[1]->enabled);
    // Rows 0 and 1 are the club's own two colours. The rows from 2 on colour the uniform, which
    // needs the face generator.
    for (int k = 2; k < TEAM_COLOR_DIALOG::COLOUR_ROWS; ++k)
        EXPECT_FALSE(dialog->html_fields[k]->enabled) << k;
    EXPECT_FALSE(dialog->jersey_style_list->visible);
    // Each of these commands must answer with one message box and open nothing else. 602 is the
    // picker button of row 2, numbered 600 plus the row.
    for (intptr_t command : {602, 104, 108, 114, 123, 127})
    {
        SCOPED_TRACE(command);
        const int before = count_open<MESSAGE_BOX>();
        send(dialog, dialog, command);
        ASSERT_EQ(count_open<MESSAGE_BOX>(), before + 1);
        EXPECT_NE(newest_box_text().find("This function is not available right now."), std::string::npos);
        EXPECT_EQ(count_open<SELECT_COLOUR>(), 0);
    }
    // The club colour's picker opens, and its OK writes the colour.
    send(dialog, dialog, 600);
    SELECT_COLOUR* picker = newest<SELECT_COLOUR>();
    ASSERT_NE(picker, nullptr);
    // The picker opens on the club's present colour, so pressing OK without a change keeps it.
    EXPECT_EQ(picker->get_colour(), static_cast<COLOUR>(db->get_team(2)->get_background_color()));
    picker->set_colour(0xFF00FF00u);
    // The picker is the sender here, and the dialog reads the new colour from it. The result
    // closes the picker, while the dialog stays usable.
    EXPECT_EQ(send(dialog, picker, TEAM_COLOR_DIALOG::PICKER_OK), WM_RESULT_CLOSE_TOP_LEVEL);
    EXPECT_EQ(static_cast<COLOUR>(db->get_team(2)->get_background_color()), 0xFF00FF00u);
    EXPECT_EQ(std::string(dialog->html_fields[0]->text.c_str()), "00FF00");
}

TEST_F(TeamColourDialogTest, PicturesFitTheirCellKeepingTheirProportions)
{
    const struct
    {
        // The cell is 140 by 140, and the longer side decides: 300 x 150 becomes 140 x 70, and 100
        // x 400 becomes 35 x 140. A picture that already fits, such as 120 x 90, is not enlarged.
        int16_t w, h, fitted_w, fitted_h;
    } cases[] = {{300, 150, 140, 70}, {100, 400, 35, 140}, {120, 90, 120, 90}, {141, 141, 140, 140}};
    for (const auto& c : cases)
    {
        int16_t w = 0, h = 0;
        TEAM_COLOR_DIALOG::fit_picture_size(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.fitted_w) << c.w << " x " << c.h;
        EXPECT_EQ(h, c.fitted_h) << c.w << " x " << c.h;
    }
}

TEST_F(TeamColourDialogTest, ALimeCapReachesTheCapTextureAndTheFacePreview)
{
    // Started before the dialog is opened, so the dialog finds the generator available.
    start_faces();
    TEAM* team = db->get_team(1);
    TEAM_COLOR_DIALOG* dialog = open_dialog(1);
    ASSERT_TRUE(dialog->facegen_available);
    // The preview is drawn from a global scratch player, who is given this club so that he wears
    // its uniform.
    ASSERT_NE(g_temp_player, nullptr);
    EXPECT_EQ(g_temp_player->personality_work_ethic, 100);
    EXPECT_EQ(g_temp_player->team_id, 1);
    // Opening made every picture: the preview is the scratch player's new face.
    const std::vector<COLOUR> cap_before = copy_of(dialog->picture_views[3]);
    // Element 3 of picture_views is the cap texture, 4 the jersey and 5 the face preview. The
    // copies are taken now because the views are redrawn in place.
    const std::vector<COLOUR> face_before = copy_of(dialog->picture_views[5]);
    ASSERT_GT(face_before[0], 0u);
    ASSERT_GT(cap_before[0], 0u);
    EXPECT_TRUE(fs::exists(std::string(db->html_images_folder->get_path("player_0.png"))));
    // Elements 0 and 1 are the preview's width and height, each held to the 140 of the cell.
    EXPECT_LE(face_before[0], 140u);
    EXPECT_LE(face_before[1], 140u);

    send(dialog, dialog, 602); // the cap's main colour
    SELECT_COLOUR* picker = newest<SELECT_COLOUR>();
    ASSERT_NE(picker, nullptr);
    picker->set_colour(0xFF00FF00u);
    send(dialog, picker, TEAM_COLOR_DIALOG::PICKER_OK);
    EXPECT_EQ(static_cast<COLOUR>(team->get_cap_main_color()), 0xFF00FF00u);
    // Compared inside EXPECT_TRUE and not with EXPECT_NE, so a failure does not print the pixel
    // lists.
    EXPECT_TRUE(cap_before != copy_of(dialog->picture_views[3])) << "the cap texture wears the colour";
    EXPECT_TRUE(face_before != copy_of(dialog->picture_views[5])) << "and so does the preview";
    EXPECT_TRUE(dialog->jersey_style_list->visible);

    // Closed, the dialog leaves no scratch face to be saved with the game.
    PERSON_FACE* scratch = g_temp_player->face;
    ASSERT_NE(scratch, nullptr);
    close_all();
    // The player himself outlives the dialog, and only his face is taken away.
    EXPECT_EQ(g_temp_player->face, nullptr);
    // The face is marked as deleted and not freed at once, which is why the pointer kept from
    // before closing can still be read.
    EXPECT_TRUE(scratch->is_deleted());
}

// A club that has never worn a jersey of its own (style "custom" without its file, as
// clubs of some leagues start) opens on its jersey in the first style, named so in the
// list, not on an empty cell and "(Uses custom jersey)".
TEST_F(TeamColourDialogTest, AClubWithoutAJerseyFileOpensOnTheFirstStyle)
{
    start_faces();
    TEAM* team = db->get_team(1);
    // -1 means the club wears a jersey from its own file. With the texture dropped as well, there
    // is no such jersey to show.
    team->set_jersey_id(-1);
    team->jersey_texture.reset();
    TEAM_COLOR_DIALOG* dialog = open_dialog(1);
    ASSERT_NE(dialog->picture_views[4], nullptr);
    EXPECT_TRUE(dialog->picture_views[4]->visible);
    EXPECT_GT(copy_of(dialog->picture_views[4])[0], 0u) << "the jersey cell shows no jersey";
    // The change is made on the club itself and not only in the list, so the open dialog and the
    // club agree.
    EXPECT_EQ(team->get_jersey_id(), 0);
    EXPECT_NE(dialog->jersey_style_list->selected_value, -1) << "the list says the club wears its own jersey";
}

TEST_F(TeamColourDialogTest, ZoomAndAngleStepAndSayWhatTheyChoseRegenerateAsksFirst)
{
    start_faces();
    TEAM_COLOR_DIALOG* dialog = open_dialog(1);
    facegen_settings().zoom = 0;
    facegen_settings().angle = 0;
    // Five presses from 0 end on 1, so the zoom goes round its steps and does not count on to 5.
    for (int i = 0; i < 5; ++i)
        send(dialog, dialog, TEAM_COLOR_DIALOG::ZOOM);
    EXPECT_EQ(facegen_settings().zoom, 1);
    EXPECT_NE(newest_box_text().find("The zoom has been set to 'No zoom'"), std::string::npos) << newest_box_text();
    send(dialog, dialog, TEAM_COLOR_DIALOG::ANGLE);
    // One press from 0 gives 3, so the angle does not simply count up by one.
    EXPECT_EQ(facegen_settings().angle, 3);
    EXPECT_NE(newest_box_text().find("The angle of view has been set to 'Straight'"), std::string::npos);
    close_all();

    dialog = open_dialog(1);
    const int before = count_open<MESSAGE_BOX>();
    // The command only asks. It is kept in regenerate_kind until the answer comes, because the
    // answer arrives as a separate callback that does not say which picture was meant.
    send(dialog, dialog, 125);
    ASSERT_EQ(count_open<MESSAGE_BOX>(), before + 1);
    EXPECT_NE(newest_box_text().find("delete the current cap texture"), std::string::npos);
    EXPECT_EQ(TEAM_COLOR_DIALOG::regenerate_kind, 125);
    EXPECT_EQ(send(dialog, dialog, TEAM_COLOR_DIALOG::QUESTION_YES), WM_RESULT_CLOSE_TOP_LEVEL);
    // -1 means no question is waiting, so a later answer cannot repeat this one.
    EXPECT_EQ(TEAM_COLOR_DIALOG::regenerate_kind, -1);
    EXPECT_GT(dialog->picture_views[3]->image.get_width(), 0) << "the cap texture is made again";
}
} // namespace

namespace
{
// A picture file written where the user keeps his pictures.
std::string write_picture(const std::string& folder, const char* name, COLOUR colour)
{
    std::filesystem::create_directories(folder);
    // 120 x 90 fits the 140 cell, so the picture is shown without scaling. The test below relies
    // on that width and on the centre pixel at 60, 45.
    IMAGE picture(120, 90);
    picture.clear(colour, true);
    FOLDER target = kwel_test::folder_at(folder);
    EXPECT_TRUE(picture.save_png_file(&target, name));
    // The folder is returned so that a caller can write the picture and keep its place in one
    // line.
    return folder;
}

TEST_F(TeamColourDialogTest, LoadedPicturesBecomeTheClubsFilesWithTheColoursTheirNamesCode)
{
    start_faces();
    TEAM* team = db->get_team(1);
    TEAM_COLOR_DIALOG* dialog = open_dialog(1);
    // The picture's blue differs from both colours coded in its name, so a pixel check cannot
    // mistake a club colour for the loaded picture.
    const std::string mine = write_picture(paths.custom + "/mine", "logo_FF0000_00FF00.png", 0xFF2040A0u);
    const FOLDER source = kwel_test::folder_at(mine);
    // The team logo: both colours of its name; the copy is the club's logo file.
    ASSERT_TRUE(dialog->import_file(TEAM_COLOR_DIALOG::LOAD_FIRST, source, "logo_FF0000_00FF00.png"));
    // The first code in the name becomes the background colour and the second the text colour.
    EXPECT_EQ(static_cast<COLOUR>(team->get_background_color()), 0xFFFF0000u);
    EXPECT_EQ(static_cast<COLOUR>(team->get_text_color()), 0xFF00FF00u);
    EXPECT_TRUE(fs::exists(std::string(db->html_images_folder->get_path(team->get_texture_file_name(true).c_str()))));
    EXPECT_EQ(team->get_logo_image().get_pixel(60, 45), 0xFF2040A0u) << "the club shows the loaded logo";
    EXPECT_EQ(dialog->picture_views[0]->image.get_width(), 120) << "a picture that fits is shown as it is";

    // Another kind of file is refused with the message, and nothing changes.
    { std::ofstream(mine + "/logo_0000FF.pcx") << "not a png"; }
    // Earlier messages are dropped, so the single error counted below belongs to this import.
    hooks.errors.clear();
    EXPECT_FALSE(dialog->import_file(TEAM_COLOR_DIALOG::LOAD_FIRST, source, "logo_0000FF.pcx"));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "Couldn't save the file! Probably the file is in use or write-protected?");
    // The refused file's name codes 0000FF. The background is still FF0000, so a refused file's
    // name must not recolour the club.
    EXPECT_EQ(static_cast<COLOUR>(team->get_background_color()), 0xFFFF0000u);

    // A jersey texture of his own: the club wears a custom jersey from now on.
    write_picture(mine, "my_jersey.png", 0xFF808080u);
    // This name carries no colour codes, so only the jersey is checked.
    ASSERT_TRUE(dialog->import_file(TEAM_COLOR_DIALOG::LOAD_LAST, source, "my_jersey.png"));
    EXPECT_EQ(team->get_jersey_id(), -1);
    // The list must follow the club to its own jersey, using the same -1 for it.
    EXPECT_EQ(dialog->jersey_style_list->selected_value, -1);
}
} // namespace
