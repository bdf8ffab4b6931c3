// The settings-profile editor on the dump profile of an open game: one box per item,
// "Activate all" and "Deactivate all", Save writing exactly the boxes' states as 0 or 1,
// a profile that could not be read never saved over, and the dialog's height.
#include "dialogs/application/edit_profile_dialog.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data_io/sql_dump/dump_profiles.h"
#include "dialogs/application/application_dialog_fixture.h"
#include "app/framework/hyper_text.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_screen.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "platform/folder.h"
#include "util/settings_profile.h"
#include "util/settings_profile_item.h"

namespace
{
using namespace application_dialog_test;

class EditProfileDialogTest : public ApplicationDialogTest
{
  protected:
    std::string file(const char* name) const
    {
        return std::string(db->settings_folder->get_path()) + "/" + name + ".cfg";
    }
    EDIT_PROFILE_DIALOG* open(const char* name)
    {
        auto* dialog = new EDIT_PROFILE_DIALOG(name, -1102, 0, -1103, 0, nullptr);
        dialog->add_top_level_object(dialog, false);
        return dialog;
    }
    // The file is loaded into a fresh SETTINGS_PROFILE, so the checks see what is on disk rather
    // than what the dialog holds in memory.
    std::unique_ptr<SETTINGS_PROFILE> read_back(const char* name)
    {
        auto profile = std::make_unique<SETTINGS_PROFILE>();
        profile->set_file(*db->settings_folder, (std::string(name) + ".cfg").c_str());
        EXPECT_TRUE(profile->load());
        return profile;
    }
};

TEST_F(EditProfileDialogTest, SixtyFourItemsShowSixtyFourBoxesThatScrollAndDeactivateAllSavesZeros)
{
    ASSERT_NE(db->settings_folder, nullptr);
    // The profile has to be on disk before open(), as the dialog reads it while it is being built.
    ASSERT_EQ(1, write_default_dump_profile("db_dump_standard_mysql"));
    EDIT_PROFILE_DIALOG* dialog = open("db_dump_standard_mysql");
    ASSERT_TRUE(dialog->is_profile_loaded());
    ASSERT_EQ(static_cast<size_t>(DUMP_PROFILE_ITEMS), dialog->get_boxes().size());
    ASSERT_NE(dialog->right_grid, nullptr);
    // No monitor() pass has run on this dialog, so the rows are brought up to date by hand before
    // the grid is asked whether it scrolls.
    dialog->right_grid->update_visible_rows();
    EXPECT_TRUE(dialog->right_grid->is_scrolling());
    EXPECT_EQ("Edit Profile 'db_dump_standard_mysql'", std::string(dialog->get_title()));
    EXPECT_TRUE(button_enabled(dialog, DIALOG_BUTTON_POSITIVE));
    // The command goes to the handler with the right-hand grid as sender; the boxes change at
    // once, without a monitor() pass.
    EDIT_PROFILE_DIALOG::handle_callback(dialog->right_grid, reinterpret_cast<intptr_t>(dialog),
                                         EDIT_PROFILE_DIALOG::DEACTIVATE_ALL);
    for (const WM_CHECK_BOX* box : dialog->get_boxes())
        EXPECT_FALSE(box->checked);
    ASSERT_TRUE(dialog->store_profile());
    const auto saved = read_back("db_dump_standard_mysql");
    ASSERT_EQ(DUMP_PROFILE_ITEMS, saved->get_count());
    for (int32_t i = 0; i < saved->get_count(); ++i)
        EXPECT_EQ(0, saved->get_item(i)->get_value()) << i;
    EDIT_PROFILE_DIALOG::handle_callback(dialog->right_grid, reinterpret_cast<intptr_t>(dialog),
                                         EDIT_PROFILE_DIALOG::ACTIVATE_ALL);
    for (const WM_CHECK_BOX* box : dialog->get_boxes())
        EXPECT_TRUE(box->checked);
}

TEST_F(EditProfileDialogTest, AnUnchangedSaveRewritesTheSameLinesAndTwoSavesAsOne)
{
    {
        // The block ends the profile's life before the dialog opens the file. The ids 3, 4 and 7
        // leave a gap, so a lookup by id cannot be mistaken for one by position.
        SETTINGS_PROFILE profile;
        profile.set_file(*db->settings_folder, "mine.cfg");
        profile.add_item(3, "players", 1);
        profile.add_item(4, "teams", 0);
        profile.add_item(7, "parks", 2);
        ASSERT_TRUE(profile.save());
    }
    EDIT_PROFILE_DIALOG* dialog = open("mine");
    // Boxes follow the order in which the items were added: box 2 belongs to item 7, whose value 2
    // counts as checked.
    ASSERT_EQ(3u, dialog->get_boxes().size());
    EXPECT_TRUE(dialog->get_boxes()[0]->checked);
    EXPECT_FALSE(dialog->get_boxes()[1]->checked);
    EXPECT_TRUE(dialog->get_boxes()[2]->checked) << "2 is on";
    ASSERT_TRUE(dialog->store_profile());
    const auto saved = read_back("mine");
    ASSERT_EQ(3, saved->get_count());
    // get_value() takes the item's id, unlike get_item() in the test above, which takes a
    // position.
    EXPECT_EQ(1, saved->get_value(3));
    EXPECT_EQ(0, saved->get_value(4));
    EXPECT_EQ(1, saved->get_value(7)) << "2 is saved as 1";
    // The comparison starts after the first save, because that save already turned the 2 of item 7
    // into 1; the file as the test first wrote it would not match.
    const std::string first = kwel_test::read_file(file("mine"));
    ASSERT_TRUE(dialog->store_profile());
    EXPECT_EQ(first, kwel_test::read_file(file("mine"))) << "an unchanged save writes the same lines";
    // Two empty texts would compare equal too, so this makes sure that real lines were compared.
    EXPECT_NE(first.find("parks"), std::string::npos);
}

TEST_F(EditProfileDialogTest, AProfileThatCouldNotBeReadIsNeverSavedOver)
{
    // A folder where the file should be: it cannot be read, and must stay as it is.
    fs::create_directories(file("broken"));
    // The errors are counted from here, so messages from setting up the game do not matter.
    const size_t errors = hooks.errors.size();
    EDIT_PROFILE_DIALOG* dialog = open("broken");
    EXPECT_FALSE(dialog->is_profile_loaded());
    EXPECT_TRUE(dialog->get_boxes().empty());
    EXPECT_FALSE(button_enabled(dialog, DIALOG_BUTTON_POSITIVE));
    EXPECT_EQ(errors + 1, hooks.errors.size()) << "told once";
    EXPECT_FALSE(dialog->store_profile());
    EXPECT_TRUE(fs::is_directory(file("broken")));
    // A missing file is no profile either: nothing is created.
    EDIT_PROFILE_DIALOG* missing = open("absent");
    EXPECT_FALSE(missing->store_profile());
    EXPECT_FALSE(fs::exists(file("absent")));
}

TEST_F(EditProfileDialogTest, TheDialogIsTheScreenLessTwentyHighOnTallScreensElseSevenHundred)
{
    EXPECT_EQ(748, EDIT_PROFILE_DIALOG::height_for_screen(768));
    // 700 itself does not count as tall: less twenty it would give 680, below the fixed 700. At
    // 600 the dialog is taller than the screen.
    EXPECT_EQ(700, EDIT_PROFILE_DIALOG::height_for_screen(700));
    EXPECT_EQ(700, EDIT_PROFILE_DIALOG::height_for_screen(600));
    ASSERT_EQ(1, write_default_dump_profile("db_dump_standard_csv"));
    EDIT_PROFILE_DIALOG* dialog = open("db_dump_standard_csv");
    EXPECT_EQ(EDIT_PROFILE_DIALOG::WIDTH, dialog->width);
    // The fixture's screen is 1024 high, which is over 700, so the dialog gets 1004.
    EXPECT_EQ(1024 - 20, dialog->height);
}
} // namespace

namespace
{
// The hint on the left ends above "Activate all", which stands above "Deactivate all".
TEST_F(EditProfileDialogTest, TheHintStandsAboveTheTwoButtonsWithoutCoveringThem)
{
    // The shipped skin's fonts wrap the hint as the program does.
    ASSERT_TRUE(program_screen::load_shipped_skin("profile_skin"));
    ASSERT_EQ(1, write_default_dump_profile("db_dump_standard_mysql"));
    EDIT_PROFILE_DIALOG* dialog = open("db_dump_standard_mysql");
    std::vector<WM_SCREEN_OBJECT*> all;
    program_driver::collect(dialog, all);
    const HYPER_TEXT* hint = nullptr;
    const WM_BUTTON* activate = nullptr;
    const WM_BUTTON* deactivate = nullptr;
    // Should there be several HYPER_TEXT objects, the last one found counts as the hint. Buttons
    // without a caption are skipped, since a std::string must not be built from a null pointer.
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* h = dynamic_cast<HYPER_TEXT*>(o))
            hint = h;
        else if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->get_text() != nullptr)
        {
            if (std::string(b->get_text()) == "Activate all")
                activate = b;
            else if (std::string(b->get_text()) == "Deactivate all")
                deactivate = b;
        }
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(activate, nullptr);
    ASSERT_NE(deactivate, nullptr);
    // The hint's text as the dialog lays it out, on its column's width.
    HYPER_TEXT measure(&get_gui_skin(), 0, 0, 147, -1, "WHITE");
    // The text is wrapped again in a separate object so that its real height is known; the width
    // of 147 has to match the hint's column in the dialog, or the lines would break elsewhere.
    measure.set_text(hint->get_text());
    // If the text stayed on one line, the next check could hold without proving much.
    ASSERT_GT(measure.get_text_height(), 24) << "the hint is not wrapped on several lines";
    EXPECT_LE(hint->y + measure.get_text_height(), activate->y);
    // Each button as tall as its caption and its borders.
    const WM_STYLE_SET& button = get_gui_skin().get_style_set("DIALOG_BUTTON");
    EXPECT_GE(activate->height, button.font_y_sz + 4);
    EXPECT_GE(deactivate->height, button.font_y_sz + 4);
    EXPECT_LE(activate->y + activate->height, deactivate->y);
}
} // namespace
