// The stored games dialog on a temporary $SAVEDGAMES: the listing, the grid's columns,
// the open game's protection, renaming through the one check of typed names, deleting
// after the question, and loading with its failures.
#include "dialogs/application/load_game_dialog.h"

#include "app/framework/app_framework.h"
#include "common/typed_name_cases.h"
#include "dialogs/application/application_dialog_fixture.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/text_box_base.h"

namespace
{
using namespace application_dialog_test;
using database_game_fixture::BUDGET_DATA_FILE;

class LoadGameDialogTest : public ApplicationDialogTest
{
  protected:
    LOAD_GAME_DIALOG* open_dialog()
    {
        dialog = new LOAD_GAME_DIALOG(nullptr, "Load Game", "Help", 0, 20000002, "OK", 0, -11, "Cancel", 0,
                                      -10, nullptr);
        dialog->add_top_level_object(dialog, false);
        dialog->monitor();
        return dialog;
    }
    int index_of(const std::string& name) const
    {
        for (int32_t i = 0; i < dialog->get_game_count(); ++i)
            if (name == dialog->get_game_name(i).c_str())
                return i;
        return -1;
    }
    // Games are picked by name because renaming and deleting can shift their indexes.
    void select(const std::string& name)
    {
        const int i = index_of(name);
        ASSERT_GE(i, 0) << name;
        LOAD_GAME_DIALOG::handle_callback(dialog->get_grid(), reinterpret_cast<intptr_t>(dialog), i);
        dialog->monitor();
    }
    // Rename with the typed text: the prompt opens, takes the text, OK is pressed.
    WM_RESULT_CODE rename_to(const std::string& typed)
    {
        LOAD_GAME_DIALOG::handle_callback(dialog->get_rename_button(), reinterpret_cast<intptr_t>(dialog), 0);
        auto* prompt = newest<ENTER_TEXT_DIALOG>();
        EXPECT_NE(nullptr, prompt);
        if (prompt == nullptr)
            return 0;
        // Straight into the box, as a paste could bring it (NUL and length included).
        prompt->input->text = typed;
        WM_BUTTON* ok = nullptr;
        for (int32_t i = 0; i < prompt->record_count; ++i)
            if (prompt->records[i].kind == DIALOG_BUTTON_POSITIVE)
                ok = prompt->records[i].button;
        // The handler answers 4 when the prompt is done and 0 when it has to stay open for a
        // correction. There is no window loop here to close it, so the test does that on 4: off
        // the top-level list first, then deleted.
        const WM_RESULT_CODE code =
            LOAD_GAME_DIALOG::handle_callback(ok, reinterpret_cast<intptr_t>(dialog), -2);
        if (code == 4)
        {
            prompt->remove_top_level_object(prompt, false, false);
            delete prompt;
        }
        dialog->monitor();
        return code;
    }
    std::string last_box_text() const
    {
        const MESSAGE_BOX* box = newest<MESSAGE_BOX>();
        return box != nullptr ? text_of(box) : "";
    }

    LOAD_GAME_DIALOG* dialog = nullptr;
};

TEST_F(LoadGameDialogTest, NoGamesGiveAnEmptyGridAndNoOK)
{
    const std::string empty = kwel_test::make_temp_folder("nogames");
    // The path has to change before open_dialog(), as the dialog lists the games when it opens.
    set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(empty));
    open_dialog();
    EXPECT_EQ(0, dialog->get_game_count());
    EXPECT_EQ(0, dialog->get_grid()->row_count);
    EXPECT_FALSE(button_enabled(dialog, DIALOG_BUTTON_POSITIVE));
    // True here means that nothing went wrong, not that a game was loaded: db is still the game
    // the fixture opened.
    EXPECT_TRUE(dialog->load_selected_game()) << "nothing selected loads nothing";
    EXPECT_EQ(database, db);
    // A missing folder is the same.
    fs::remove_all(empty);
    LOAD_GAME_DIALOG::handle_callback(dialog->get_grid(), reinterpret_cast<intptr_t>(dialog), 0);
    dialog->setup();
    EXPECT_EQ(0, dialog->get_game_count());
}

TEST_F(LoadGameDialogTest, GamesAreTheEntriesEndingInLgInAnyCaseHiddenOnesLeftOut)
{
    // Five entries join the fixture's league.lg. Upper.LG counts in spite of its capitals and
    // plain file.lg although it is a file; .hidden.lg is left out, notes has no extension, and lg
    // lacks the dot.
    fs::create_directories(saved_games + "/Upper.LG");
    kwel_test::write_file(saved_games + "/plain file.lg", "x");
    fs::create_directories(saved_games + "/.hidden.lg");
    fs::create_directories(saved_games + "/notes");
    fs::create_directories(saved_games + "/lg");
    open_dialog();
    std::vector<std::string> names;
    for (int32_t i = 0; i < dialog->get_game_count(); ++i)
        names.emplace_back(dialog->get_game_name(i).c_str());
    EXPECT_EQ((std::vector<std::string>{"Upper.LG", "league.lg", "plain file.lg"}), names);
    // With three games, 3 is one past the end; both out-of-range indexes give an empty name.
    EXPECT_STREQ("", dialog->get_game_name(3).c_str());
    EXPECT_STREQ("", dialog->get_game_name(-1).c_str());
    // Captions leave the extension out.
    auto* first = dynamic_cast<WM_BUTTON*>(dialog->get_grid()->get_cell(0, 0));
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ("Upper", first->get_text());
}

TEST_F(LoadGameDialogTest, TwentyFiveGamesInTwoColumnsTakeThirteenRowsEach)
{
    // Together with league.lg these make 25. Starting at 10 keeps the numbers two digits long, g10
    // to g33, so order by name is also order by number.
    for (int i = 0; i < 24; ++i)
        fs::create_directories(saved_games + "/g" + std::to_string(10 + i) + ".lg");
    open_dialog();
    ASSERT_EQ(25, dialog->get_game_count());
    // At 20 per row the grid must hold fewer than 13, or its height rather than the count could
    // decide the rows. 25 over two columns is 12.5, rounded up to 13.
    ASSERT_LT(dialog->get_grid()->height / 20, 13) << "the grid must be too short for 13 rows";
    EXPECT_EQ(13, dialog->get_rows_per_column());
    // Filled column by column: the 14th game opens the second column.
    EXPECT_NE(nullptr, dialog->get_grid()->get_cell(0, 12));
    // Index 13 = 1 * 13 + 0, hence column 1, row 0. The second column holds the other 12 games, in
    // rows 0 to 11.
    auto* fourteenth = dynamic_cast<WM_BUTTON*>(dialog->get_grid()->get_cell(1, 0));
    ASSERT_NE(nullptr, fourteenth);
    EXPECT_STREQ(dialog->get_game_name(13).c_str(), (std::string(fourteenth->get_text()) + ".lg").c_str());
    EXPECT_NE(nullptr, dialog->get_grid()->get_cell(1, 11));
    EXPECT_EQ(nullptr, dialog->get_grid()->get_cell(1, 12));
}

TEST_F(LoadGameDialogTest, TheOpenGameCanBeNeitherDeletedNorRenamed)
{
    copy_game("other.lg");
    open_dialog();
    select("league.lg");
    EXPECT_TRUE(button_enabled(dialog, DIALOG_BUTTON_POSITIVE));
    EXPECT_FALSE(dialog->get_delete_button()->enabled);
    EXPECT_FALSE(dialog->get_rename_button()->enabled);
    // Even a press that reaches the handler changes nothing.
    LOAD_GAME_DIALOG::handle_callback(dialog->get_delete_button(), reinterpret_cast<intptr_t>(dialog), 0);
    LOAD_GAME_DIALOG::handle_callback(dialog->get_rename_button(), reinterpret_cast<intptr_t>(dialog), 0);
    EXPECT_EQ(0, count_open<MESSAGE_BOX>());
    EXPECT_EQ(nullptr, newest<ENTER_TEXT_DIALOG>());
    // -3 is the code of a confirmed delete, sent here although no question was opened.
    LOAD_GAME_DIALOG::handle_callback(dialog->get_grid(), reinterpret_cast<intptr_t>(dialog), -3);
    EXPECT_TRUE(fs::exists(game_path()));
    select("other.lg");
    EXPECT_TRUE(dialog->get_delete_button()->enabled);
    EXPECT_TRUE(dialog->get_rename_button()->enabled);
}

TEST_F(LoadGameDialogTest, RenameTakesEveryTypedNameThroughTheOneCheck)
{
    fs::create_directories(saved_games + "/old.lg/sub");
    kwel_test::write_file(saved_games + "/old.lg/sub/file.dat", "bytes");
    open_dialog();
    // In the shared table an empty folder marks a name that must be refused with the given
    // message; otherwise folder is the name the game must end up with.
    for (const auto& c : typed_name_cases::cases())
    {
        SCOPED_TRACE(c.what);
        const auto before = saved_game_entries();
        select("old.lg");
        const WM_RESULT_CODE code = rename_to(c.name);
        if (c.folder.empty())
        {
            EXPECT_EQ(0, code) << "the prompt stays open for a correction";
            EXPECT_EQ(c.message, last_box_text());
            EXPECT_EQ(before, saved_game_entries()) << "a refused name moves nothing";
            // A refusal leaves the prompt and the message box open, so the next case starts with a
            // new dialog.
            close_all();
            open_dialog();
            continue;
        }
        EXPECT_EQ(4, code);
        EXPECT_TRUE(fs::exists(saved_games + "/" + c.folder + "/sub/file.dat"));
        ASSERT_TRUE(dialog->is_selected());
        // The index is read again after the rename, since the new name can sort to another place.
        EXPECT_EQ(c.folder, dialog->get_game_name(dialog->get_selected_index()).c_str())
            << "the renamed game stays selected";
        // Back for the next case.
        fs::rename(saved_games + "/" + c.folder, saved_games + "/old.lg");
        // The folder was renamed behind the dialog's back; without a new listing select() would
        // not find old.lg in the next case.
        dialog->list_games();
    }
}

TEST_F(LoadGameDialogTest, RenameOntoAnExistingGameIsReportedAndMovesNothing)
{
    fs::create_directories(saved_games + "/old.lg");
    fs::create_directories(saved_games + "/taken.lg");
    open_dialog();
    const auto before = saved_game_entries();
    select("old.lg");
    EXPECT_EQ(0, rename_to("taken"));
    EXPECT_EQ("A game of that name already exists. Please enter another name.", last_box_text());
    EXPECT_EQ(before, saved_game_entries());
}

TEST_F(LoadGameDialogTest, TheRenamedGameIsTheOneOKLoads)
{
    // Saving first puts the current game on disk, so that the copy is one that can be loaded.
    save_game();
    copy_game("second.lg");
    open_dialog();
    select("second.lg");
    ASSERT_EQ(4, rename_to("Renamed"));
    ASSERT_TRUE(dialog->load_selected_game());
    ASSERT_NE(nullptr, db);
    EXPECT_STREQ("Renamed.lg", db->game_name.c_str());
    EXPECT_TRUE(db->game_loaded);
    EXPECT_EQ(2, db->teams.count);
    // The load replaced the open database, so the fixture's pointer has to follow it.
    database = db;
}

TEST_F(LoadGameDialogTest, DeleteAsksThenRemovesTheFolderAndClearsTheSelection)
{
    fs::create_directories(saved_games + "/gone.lg/deep/er");
    open_dialog();
    select("gone.lg");
    LOAD_GAME_DIALOG::handle_callback(dialog->get_delete_button(), reinterpret_cast<intptr_t>(dialog), 0);
    auto* question = newest<MESSAGE_BOX>();
    ASSERT_NE(nullptr, question);
    EXPECT_EQ("Do you really want to delete that league?", text_of(question));
    EXPECT_TRUE(fs::exists(saved_games + "/gone.lg")) << "nothing goes before the answer";
    // The yes comes back with the question as sender and -3 as code; the folder is checked after
    // the monitor() pass that follows.
    EXPECT_EQ(4, LOAD_GAME_DIALOG::handle_callback(question, reinterpret_cast<intptr_t>(dialog), -3));
    dialog->monitor();
    EXPECT_FALSE(fs::exists(saved_games + "/gone.lg"));
    EXPECT_FALSE(dialog->is_selected());
    EXPECT_FALSE(button_enabled(dialog, DIALOG_BUTTON_POSITIVE));
    EXPECT_EQ(-1, index_of("gone.lg"));
}

TEST_F(LoadGameDialogTest, AFailedSaveOfTheOpenGameClosesNothing)
{
    save_game();
    copy_game("next.lg");
    const auto saved = snapshot(game_path());
    open_dialog();
    select("next.lg");
    install_database_save_file_opener(database_game_fixture::open_budget_file);
    // With a budget of 0 the save fails. The open game is saved before the chosen one is loaded,
    // so the load stops there with the old database still in place.
    BUDGET_DATA_FILE::arm(0);
    EXPECT_FALSE(dialog->load_selected_game());
    EXPECT_TRUE(dialog->open_game_kept());
    EXPECT_EQ(database, db);
    EXPECT_TRUE(db->game_loaded) << "the open game stays open";
    EXPECT_EQ(2, db->teams.count);
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ("LOAD_GAME_DIALOG::load_selected_game - the open game could not be saved, so it stays open",
              hooks.errors.back());
    // Both the budget and the opener are global; left in place they would make later saves fail
    // too.
    BUDGET_DATA_FILE::arm(-1);
    install_database_save_file_opener(nullptr);
    expect_same_save(saved, snapshot(game_path()));
}

TEST_F(LoadGameDialogTest, ADamagedGameLeavesNoGameOpenAndBothFoldersAsTheyWere)
{
    save_game();
    copy_game("damaged.lg");
    const std::string world = saved_games + "/damaged.lg/world.dat";
    const std::string bytes = kwel_test::read_file(world);
    // The file keeps its first third, so it can be opened but ends early. The snapshots come after
    // this cut and before the load, to compare with what the load leaves.
    kwel_test::write_file(world, bytes.substr(0, bytes.size() / 3));
    const auto damaged = snapshot(saved_games + "/damaged.lg");
    const auto previous = snapshot(game_path());
    open_dialog();
    select("damaged.lg");
    EXPECT_FALSE(dialog->load_selected_game());
    // This time the open game was saved and closed before the load failed, so there is no game to
    // keep and db is null.
    EXPECT_FALSE(dialog->open_game_kept());
    EXPECT_EQ(nullptr, db) << "no database stays bound to the damaged folder";
    // The fixture's pointer is cleared as well, since the game it named is closed.
    database = nullptr;
    // The damaged game's files are as they were (the loader may add missing folders).
    for (const auto& [name, content] : damaged)
        EXPECT_EQ(content, snapshot(saved_games + "/damaged.lg")[name]) << name;
    // The previous game is exactly as saved (the load's save writes its own save time).
    expect_same_save(previous, snapshot(game_path()));
    ASSERT_TRUE(reopen());
    EXPECT_EQ(2, db->teams.count);
}
} // namespace
