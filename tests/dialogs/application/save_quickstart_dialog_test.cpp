// "Save Game as Quickstart..." over a small saved game: the texts and SAVE's state; a save
// that writes the game's every file and its description under "<name>.quick", which the
// quick-start loader then lists; an existing name and every refused name write nothing;
// a failed copy leaves no partial folder and says so.
#include "dialogs/application/save_quickstart_dialog.h"

#include <filesystem>
#include <map>
#include <string>

#include "app/framework/app_globals.h"
#include "common/typed_name_cases.h"
#include "dialogs/application/application_dialog_fixture.h"
#include "dialogs/application/load_quickstart_dialog.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "platform/folder.h"
#include "util/folder_utilities.h"

namespace
{
using namespace application_dialog_test;

// Each test starts with a game already saved to disk and drives the dialog through its static
// callback, so no window or mouse event is needed. Texts reach the dialog through short-lived edit
// controls passed as the sender.
class SaveQuickstartDialogTest : public ApplicationDialogTest
{
  protected:
    void SetUp() override
    {
        ApplicationDialogTest::SetUp();
        save_game();
        // Only the path is built here. The tests read what the dialog writes under it.
        games = paths.custom + "/quickstart_games";
    }
    void TearDown() override
    {
        // The copy function is a static pointer shared by the whole process. Without this line the
        // failing copy set by one test would stay in force for the tests that run after it.
        SAVE_QUICKSTART_DIALOG::copy_game_folder = saved_copy;
        ApplicationDialogTest::TearDown();
    }
    SAVE_QUICKSTART_DIALOG* open_dialog()
    {
        dialog = new SAVE_QUICKSTART_DIALOG();
        dialog->add_top_level_object(dialog, false);
        dialog->monitor();
        return dialog;
    }
    // The dialog travels as the owner word and the command as the value. When no sender is given
    // the SAVE button stands in, even for CANCEL_COMMAND, so the value alone tells the commands
    // apart.
    WM_RESULT_CODE command(intptr_t value, WM_SCREEN_OBJECT* object = nullptr)
    {
        return SAVE_QUICKSTART_DIALOG::handle_callback(object != nullptr ? object : dialog->save_button,
                                                       reinterpret_cast<intptr_t>(dialog), value);
    }
    void type_name(const std::string& name)
    {
        // The edit lives on the stack for this one call, so the callback must take the text out of
        // it before returning. A SAVE sent later works on what the dialog kept.
        WM_TEXT_EDIT edit(0, 0, 100, 400, "", get_gui_skin().get_style_set("X"), nullptr, 0, 0);
        edit.text = name.c_str();
        command(SAVE_QUICKSTART_DIALOG::NAME_COMMAND, &edit);
    }
    void type_description(const std::string& text)
    {
        TEXT_BOX_BASE box(&get_gui_skin(), 0, 0, 100, 100, text.c_str(), 32000, nullptr, 79, "DIALOG_INPUT", nullptr,
                          0, 0);
        command(SAVE_QUICKSTART_DIALOG::DESCRIPTION_COMMAND, &box);
    }
    std::string games;
    SAVE_QUICKSTART_DIALOG* dialog = nullptr;
    // Taken when the fixture is constructed, before a test body can replace the pointer, so
    // TearDown has the real function to put back.
    bool (*saved_copy)(const FOLDER&, const FOLDER&) = SAVE_QUICKSTART_DIALOG::copy_game_folder;
};

TEST_F(SaveQuickstartDialogTest, TheTextsStartFilledAndSaveFollowsThem)
{
    open_dialog();
    EXPECT_STREQ("My Quickstart", dialog->quickstart_name.c_str());
    EXPECT_STREQ("Enter a description here!", dialog->quickstart_description.c_str());
    ASSERT_NE(dialog->name_edit, nullptr);
    EXPECT_EQ(SAVE_QUICKSTART_DIALOG::NAME_LIMIT, dialog->name_edit->max_length);
    EXPECT_TRUE(dialog->save_button->enabled);
    type_name("");
    EXPECT_FALSE(dialog->save_button->enabled);
    // The name is filled again before the description is emptied, so each empty text is shown to
    // switch SAVE off by itself.
    type_name("x");
    EXPECT_TRUE(dialog->save_button->enabled);
    type_description("");
    EXPECT_FALSE(dialog->save_button->enabled);
    type_description("y");
    EXPECT_TRUE(dialog->save_button->enabled);
    // Both texts are valid at this point, so it is the cancel command, not a refused name, that
    // keeps x.quick from being written.
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, command(SAVE_QUICKSTART_DIALOG::CANCEL_COMMAND));
    EXPECT_FALSE(fs::exists(games + "/x.quick"));
}

TEST_F(SaveQuickstartDialogTest, SaveWritesTheGameAndItsDescriptionWhichTheLoaderLists)
{
    open_dialog();
    type_description("A league of two.\nSmall.");
    // An ASSERT, because the rest of the test reads the folder this save makes. On failure the
    // dialog's own message is printed.
    ASSERT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, command(SAVE_QUICKSTART_DIALOG::SAVE_COMMAND)) << dialog->last_error.c_str();
    const std::string quick = games + "/My Quickstart.quick";
    ASSERT_TRUE(fs::is_directory(quick));
    // Every file of the game as just saved, byte for byte, and the description as typed.
    std::map<std::string, std::string> copied = snapshot(quick);
    // Indexing the map with a missing key adds an empty text, so a missing description fails this
    // comparison and does not throw.
    EXPECT_EQ("A league of two.\nSmall.", copied["description.txt"]);
    // The description is the one file the quick-start has beyond the saved game. With it removed,
    // the two maps can be compared as a whole.
    copied.erase("description.txt");
    const std::map<std::string, std::string> game = snapshot(game_path());
    // Two empty maps would compare equal, so this guards the next check against passing on
    // nothing.
    ASSERT_FALSE(game.empty());
    EXPECT_EQ(game, copied);
    // The start screen's loader offers it.
    auto* loader = new LOAD_QUICKSTART_DIALOG(nullptr);
    loader->add_top_level_object(loader, false);
    bool listed = false;
    // The loader lists folder names with their ending, hence the comparison with "My
    // Quickstart.quick" and not with the name typed.
    for (int32_t i = 0; i < loader->get_game_count(); ++i)
        listed = listed || std::string(loader->get_game_name(i).c_str()) == "My Quickstart.quick";
    EXPECT_TRUE(listed);
    // The same name again: refused, nothing replaced; a second SAVE checks the same name.
    const std::map<std::string, std::string> first = snapshot(quick);
    // WM_RESULT_NOTHING leaves the dialog open, so the user can change the name and try again.
    EXPECT_EQ(WM_RESULT_NOTHING, command(SAVE_QUICKSTART_DIALOG::SAVE_COMMAND));
    EXPECT_STREQ("This quick-start game already exists!", dialog->last_error.c_str());
    EXPECT_EQ(WM_RESULT_NOTHING, command(SAVE_QUICKSTART_DIALOG::SAVE_COMMAND));
    EXPECT_STREQ("This quick-start game already exists!", dialog->last_error.c_str());
    // If a refused SAVE left its ending on the held name, the second one would look for "My
    // Quickstart.quick.quick", find it free and write it.
    EXPECT_FALSE(fs::exists(games + "/My Quickstart.quick.quick"));
    EXPECT_EQ(first, snapshot(quick));
}

TEST_F(SaveQuickstartDialogTest, RefusedNamesWriteNothingAndSayWhy)
{
    open_dialog();
    // The refused names and their messages come from a shared table. Cases that carry a folder are
    // skipped here, as are names with a NUL inside.
    for (const typed_name_cases::TYPED_NAME_CASE& c : typed_name_cases::cases())
    {
        // The name field holds a C text: a NUL ends it there, before any check.
        if (!c.folder.empty() || c.name.find('\0') != std::string::npos)
            continue;
        SCOPED_TRACE(c.what);
        type_name(c.name);
        // Cleared before every case, so a message left by the one before cannot satisfy the check.
        dialog->last_error = "";
        EXPECT_EQ(WM_RESULT_NOTHING, command(SAVE_QUICKSTART_DIALOG::SAVE_COMMAND));
        EXPECT_EQ(c.message, dialog->last_error.c_str());
    }
    // Two names with a separator and one with a leading dot. Only the presence of some message is
    // checked, not its wording.
    for (const char* name : {"../x", "a/b", ".x"})
    {
        SCOPED_TRACE(name);
        type_name(name);
        dialog->last_error = "";
        EXPECT_EQ(WM_RESULT_NOTHING, command(SAVE_QUICKSTART_DIALOG::SAVE_COMMAND));
        EXPECT_NE(0, dialog->last_error.length());
    }
    // 21 characters is one past the limit, and the 20 tried next are the longest accepted. The
    // ending is not counted: the folder name on disk has 20 + 6 = 26 characters.
    type_name(std::string(21, 'q'));
    EXPECT_EQ(WM_RESULT_NOTHING, command(SAVE_QUICKSTART_DIALOG::SAVE_COMMAND));
    EXPECT_STREQ("The name of a quick-start game has at most 20 characters.", dialog->last_error.c_str());
    type_name(std::string(20, 'q'));
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, command(SAVE_QUICKSTART_DIALOG::SAVE_COMMAND)) << dialog->last_error.c_str();
    // Nothing but the 20-character game was written, and nothing outside the folder.
    size_t entries = 0;
    // The iterator throws if the folder does not exist, so this loop relies on the accepted save
    // just above having made it.
    for (const auto& entry : fs::directory_iterator(games))
    {
        ++entries;
        EXPECT_EQ(std::string(20, 'q') + ".quick", entry.path().filename().string());
    }
    EXPECT_EQ(1u, entries);
    // From inside the games folder "../x" would land one level up, at this path.
    EXPECT_FALSE(fs::exists(paths.custom + "/x.quick"));
}

TEST_F(SaveQuickstartDialogTest, AFailedCopyLeavesNoPartialFolderAndSaysSo)
{
    // Half the files copied, then a failure.
    SAVE_QUICKSTART_DIALOG::copy_game_folder = [](const FOLDER& source, const FOLDER& target) {
        FOLDER t = target;
        t.set_file_mode("x", 0);
        // The result of this copy is ignored. Files are put in the target and false is returned
        // whatever happened, so the dialog has something to remove.
        copy_folder(source, target, true, true);
        return false;
    };
    open_dialog();
    // The dialog stays open after the failure, and the default texts are enough to reach the copy
    // without typing.
    EXPECT_EQ(WM_RESULT_NOTHING, command(SAVE_QUICKSTART_DIALOG::SAVE_COMMAND));
    EXPECT_STREQ("The quick-start game could not be written; nothing of it was kept.", dialog->last_error.c_str());
    EXPECT_FALSE(fs::exists(games + "/My Quickstart.quick"));
}
} // namespace
