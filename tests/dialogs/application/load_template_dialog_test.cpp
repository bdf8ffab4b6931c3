// The world template dialog: what it lists (files ending in .wtp in any letter case,
// no folders, no hidden names), Load Template off until a template is chosen, a
// template that does not load kept selected under an error box and loaded on the
// retry, and Cancel loading nothing.
#include "dialogs/application/load_template_dialog.h"

#include <fstream>

#include "app/framework/local_user.h"
#include "dialogs/application/application_dialog_fixture.h"
#include "model/world/league.h"
#include "model/world/world.h"

namespace
{
using namespace application_dialog_test;

// Fixture for driving the dialog without a window: a test puts its files in place with write,
// opens the dialog with open_dialog, and then sends commands through the dialog's static callback.
// The base fixture supplies the open game in db and the temporary folder tree in paths.
class LoadTemplateDialogTest : public ApplicationDialogTest
{
  protected:
    void SetUp() override
    {
        ApplicationDialogTest::SetUp();
        fs::create_directories(paths.custom + "/database/nation_flags");
        reset_local_user();
    }
    // local_user is a global that these tests change, template_loaded ending as 1 or 7, so it is
    // reset on both sides of a test to keep one test's flag out of the next.
    void TearDown() override
    {
        reset_local_user();
        ApplicationDialogTest::TearDown();
    }
    // SetUp does not make this folder; it appears with the first write or saved template, which
    // lets the first test open the dialog without it.
    std::string folder() const { return paths.custom + "/world_templates"; }
    void write(const std::string& name, const std::string& bytes)
    {
        fs::create_directories(folder());
        std::ofstream(folder() + "/" + name, std::ios::binary) << bytes;
    }
    LOAD_TEMPLATE_DIALOG* open_dialog(uint8_t target)
    {
        dialog = new LOAD_TEMPLATE_DIALOG(target);
        dialog->add_top_level_object(dialog, false);
        dialog->monitor();
        return dialog;
    }
    // Commands from 0 upwards are row numbers, so send(1) chooses the second template. A frame is
    // run afterwards so that the checks see the updated dialog, except after a closing result,
    // when the dialog is finished and must not be run again.
    WM_RESULT_CODE send(intptr_t command)
    {
        const WM_RESULT_CODE result =
            LOAD_TEMPLATE_DIALOG::handle_callback(dialog->get_grid(), reinterpret_cast<intptr_t>(dialog), command);
        if (result != WM_RESULT_CLOSE_TOP_LEVEL)
            dialog->monitor();
        return result;
    }
    std::vector<std::string> listed() const
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < dialog->get_template_count(); ++i)
            out.push_back(dialog->get_template_name(i));
        return out;
    }

    LOAD_TEMPLATE_DIALOG* dialog = nullptr;
};

TEST_F(LoadTemplateDialogTest, WithoutTheFolderItListsNothingAndCreatesNothing)
{
    open_dialog(1);
    EXPECT_TRUE(listed().empty());
    EXPECT_FALSE(dialog->get_load_button()->enabled);
    EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(LoadTemplateDialogTest, ItListsTemplateFilesOfAnyCaseAndNeitherFoldersNorHiddenOnes)
{
    write("Beta.wtp", "x");
    write("ALPHA.WTP", "x");
    write(".secret.wtp", "x");
    write("notes.txt", "x");
    write("almost.wtpx", "x");
    fs::create_directories(folder() + "/Folder.wtp");
    open_dialog(1);
    // ALPHA comes before Beta with or without regard to case, so this fixes the order of these two
    // names but not how case is compared. Row 1, chosen below, is therefore Beta.wtp.
    EXPECT_EQ((std::vector<std::string>{"ALPHA.WTP", "Beta.wtp"}), listed());
    EXPECT_FALSE(dialog->get_load_button()->enabled);
    send(1);
    EXPECT_EQ(1, dialog->get_selected_index());
    EXPECT_TRUE(dialog->get_load_button()->enabled);
}

TEST_F(LoadTemplateDialogTest, AFailedLoadKeepsTheChoiceUnderAnErrorBoxAndTheRetryLoadsIt)
{
    // The length is passed because the text begins with a NUL: without the 5 the string would be
    // empty and the file would have no bytes.
    write("Broken.wtp", std::string("\0\x07\0\0\0", 5));
    open_dialog(1);
    ASSERT_EQ(1, dialog->get_template_count());
    send(0);
    const int32_t leagues = db->world->leagues.count;
    EXPECT_EQ(0, send(LOAD_TEMPLATE_DIALOG::LOAD_COMMAND));
    auto* box = newest<MESSAGE_BOX>();
    ASSERT_NE(nullptr, box);
    EXPECT_NE(text_of(box).find("Loading of the template failed!"), std::string::npos);
    EXPECT_EQ(0, local_user.template_loaded);
    EXPECT_EQ(0, dialog->get_selected_index());
    EXPECT_EQ(leagues, db->world->leagues.count);
    // Called directly because the object here has to be the box, while send passes the grid. The
    // closing result applies to the box; the dialog stays open for the retry.
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
              LOAD_TEMPLATE_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog),
                                                    LOAD_TEMPLATE_DIALOG::BOX_OK_COMMAND));
    // The file mended in the meantime: the same choice loads it.
    KWEL_STRING name("Broken2");
    // A template saved from the open world is one that loads. Renaming it over Broken.wtp changes
    // the bytes behind the chosen name, so the open dialog needs no new list or selection.
    ASSERT_TRUE(db->save_world_template(name));
    fs::rename(folder() + "/Broken2.wtp", folder() + "/Broken.wtp");
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, send(LOAD_TEMPLATE_DIALOG::LOAD_COMMAND));
    EXPECT_EQ(1, local_user.template_loaded);
    // Loading adds to the world instead of replacing it: the template holds the same leagues the
    // world has, so the count doubles.
    EXPECT_EQ(2 * leagues, db->world->leagues.count);
}

TEST_F(LoadTemplateDialogTest, CancelLoadsNothingAndLeavesTheFlagAsTheOwnerSetIt)
{
    KWEL_STRING name("Kept");
    ASSERT_TRUE(db->save_world_template(name));
    // 7 is neither the 0 left by the failed load nor the 1 set by a successful one, so a write of
    // either value by Cancel would show.
    local_user.template_loaded = 7;
    open_dialog(1);
    send(0);
    const int32_t leagues = db->world->leagues.count;
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, send(LOAD_TEMPLATE_DIALOG::CANCEL_COMMAND));
    EXPECT_EQ(7, local_user.template_loaded);
    EXPECT_EQ(leagues, db->world->leagues.count);
}
} // namespace
