// The Add-Ons Center headless over the fixture's open game: the main menu's command
// opens it, it reads addons.xml, selection and removal rebuild it, only a change makes
// the closing dialog rewrite the file, and league targets are the open game's folders.
#include "dialogs/online/addons_dialog.h"

#include "dialogs/application/application_dialog_fixture.h"
#include "dialogs/application/shell_commands.h"
#include "model/database/database.h"

namespace
{
using namespace application_dialog_test;

// Gives each test its own addons.xml in a temporary folder. The dialog finds it through the
// $MYUSERDATA path variable, so SetUp has to finish before a dialog is constructed.
class AddonsDialogTest : public ApplicationDialogTest
{
  protected:
    std::string user_data, addons_path;
    void SetUp() override
    {
        ApplicationDialogTest::SetUp();
        user_data = kwel_test::make_temp_folder("userdata");
        // Set after the base SetUp, so this value is the one in force when the dialog looks up its
        // folder.
        set_path_variable("$MYUSERDATA", database_test_paths::folder_at_path(user_data));
        addons_path = user_data + "/addons";
        fs::create_directories(addons_path);
        // Two servers and no files: removing index 0 leaves "Two" as the only entry, which the
        // rewrite test relies on.
        kwel_test::write_file(addons_path + "/addons.xml",
                              "<ADDONS><SERVERS><SERVER unique_name=\"One\" host=\"a.example\" add_ons_info=\"/l.xml\"/>"
                              "<SERVER unique_name=\"Two\" host=\"b.example\" add_ons_info=\"/l.xml\"/></SERVERS>"
                              "<FILES/></ADDONS>");
    }
    void TearDown() override
    {
        remove_path_variable("$MYUSERDATA");
        ApplicationDialogTest::TearDown();
        // The folder goes last, after the variable that names it and the base fixture are gone.
        fs::remove_all(user_data);
    }
    // Passes the dialog twice, as the sending object and as the integer from which the callback
    // recovers its owner.
    static WM_RESULT_CODE command(ADDONS_DIALOG* dialog, int32_t c)
    {
        return ADDONS_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), c);
    }
};
} // namespace

TEST_F(AddonsDialogTest, TheMenuCommandOpensItOverTheListsOfAddonsXml)
{
    // Starts from an empty command table, so only the registration on the next line can answer the
    // menu command.
    reset_shell_commands();
    register_addons_dialog();
    SHELL_COMMAND_CALL call;
    call.command = ADDONS_DIALOG::MENU_COMMAND;
    ASSERT_TRUE(run_shell_command(call, nullptr));
    ADDONS_DIALOG* dialog = newest<ADDONS_DIALOG>();
    ASSERT_NE(nullptr, dialog);
    ASSERT_EQ(2u, dialog->get_servers().size());
    EXPECT_EQ("Two", dialog->get_servers()[1]->unique_name);
    // The index travels inside the command number as an offset from SELECT_FIRST. Index 3 lies
    // beyond the two servers loaded, so code that uses the selection has to check its range first.
    EXPECT_EQ(0, command(dialog, ADDONS_DIALOG::SELECT_FIRST + 3));
    EXPECT_EQ(3, dialog->get_selected()) << "a selection is stored as it is";
    EXPECT_EQ(4, command(dialog, ADDONS_DIALOG::CLOSE_COMMAND));
    reset_shell_commands();
}

TEST_F(AddonsDialogTest, OnlyAChangeRewritesAddonsXml)
{
    const std::string before = kwel_test::read_file(addons_path + "/addons.xml");
    // The destructor is where the file would be written, so creating and deleting the dialog is a
    // complete open and close.
    delete new ADDONS_DIALOG();
    EXPECT_EQ(before, kwel_test::read_file(addons_path + "/addons.xml")) << "nothing changed, nothing written";

    auto* dialog = new ADDONS_DIALOG();
    EXPECT_EQ(0, command(dialog, ADDONS_DIALOG::REMOVE_SERVER_FIRST + 0));
    // Both removals return 0, so the result does not show whether a server went. The size check
    // after them does: one of two is left.
    EXPECT_EQ(0, command(dialog, ADDONS_DIALOG::REMOVE_SERVER_FIRST + 7)) << "no such server";
    ASSERT_EQ(1u, dialog->get_servers().size());
    delete dialog;
    // Read only after the delete, since the removal reaches the file when the dialog is destroyed.
    const std::string after = kwel_test::read_file(addons_path + "/addons.xml");
    EXPECT_EQ(std::string::npos, after.find("unique_name=\"One\""));
    // The whole element is compared, which also fixes the order and spelling of the attributes
    // that are written back.
    EXPECT_NE(std::string::npos, after.find("<SERVER unique_name=\"Two\" host=\"b.example\" add_ons_info=\"/l.xml\"/>"));
}

TEST_F(AddonsDialogTest, LeagueTargetsAreTheOpenGamesFolders)
{
    auto* dialog = new ADDONS_DIALOG();
    FOLDER folder;
    const char* text = nullptr;
    bool league = false;
    std::string error;
    // Asserted first because the folder is dereferenced below.
    ASSERT_NE(nullptr, db->html_images_folder);
    ASSERT_TRUE(dialog->find_target_folder("$LEAGUEIMAGES", &folder, &text, &league, &error)) << error;
    EXPECT_STREQ(db->html_images_folder->get_path(), folder.get_path());
    EXPECT_TRUE(league);
    // Lower case here and upper case above: target names match without regard to case.
    ASSERT_TRUE(dialog->find_target_folder("$leaguedata", &folder, &text, &league, &error)) << error;
    EXPECT_STREQ(db->game_folder->get_path(), folder.get_path());
    EXPECT_FALSE(dialog->find_target_folder("$elsewhere", &folder, &text, &league, &error));
    EXPECT_EQ("ADDONS_DIALOG::install_file - the file has an unknown target setting", error);
    // An empty target falls back to the customizable data folder, just like $custdata, and the
    // league images folder answers to both its singular and plural name. A name outside the table
    // gets a text of its own, not a null pointer.
    const std::pair<const char*, const char*> descriptions[] = {
        {"$USERDATA", "User data folder"},          {"", "Customizable data folder"},
        {"$custdata", "Customizable data folder"},  {"$basedata", "Program data folder"},
        {"$leaguedata", "League database folder"},  {"$leagueimage", "League images folder"},
        {"$leagueimages", "League images folder"}, {"$x", "(Unknown target setting)"},
    };
    for (const auto& d : descriptions)
        EXPECT_STREQ(d.second, ADDONS_DIALOG::describe_target(d.first)) << d.first;
    delete dialog;
}
