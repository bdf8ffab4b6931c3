// "Archive & Upload League Files" headless over a small game with two leagues: the
// command table of its controls, the settings kept on the way out (not by the
// settings-only mode), and the upload that starts two frames after its waiting text.
#include "dialogs/online/league_files_upload_dialog.h"

#include <string>

#include "dialogs/application/application_dialog_fixture.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_check_box.h"
#include "model/world/league.h"
#include "model/world/world.h"

namespace
{
using namespace application_dialog_test;

class LeagueFilesUploadDialogTest : public ApplicationDialogTest
{
  protected:
    // Owned by the fixture and null between dialogs, which makes the delete in TearDown harmless
    // after close_dialog().
    LEAGUE_FILES_UPLOAD_DIALOG* dialog = nullptr;

    void SetUp() override
    {
        ApplicationDialogTest::SetUp();
        for (int32_t id : {1, 2})
        {
            // The two leagues become index 0 and 1 of league_boxes and of the engine's leagues, in
            // the order they are added.
            auto* league = new LEAGUE();
            league->league_id = id;
            league->name = id == 1 ? "Major League" : "Minor League";
            db->world->leagues.add(league);
        }
    }

    // Kept off the top-level list: each monitor() below is then exactly one frame of it,
    // as the frame loop dispatches to the top dialog once.
    LEAGUE_FILES_UPLOAD_DIALOG* open_dialog(int32_t mode)
    {
        // Does not delete a dialog that is still open. A test that opens a second one has to call
        // close_dialog() first, which is also the moment when the settings are saved.
        dialog = new LEAGUE_FILES_UPLOAD_DIALOG(db, "Archive & Upload League Files", "Create Files", 0, 538, "Cancel",
                                                0, 539, nullptr, mode);
        return dialog;
    }

    void close_dialog()
    {
        delete dialog;
        dialog = nullptr;
    }

    void TearDown() override
    {
        delete dialog;
        dialog = nullptr;
        ApplicationDialogTest::TearDown();
    }

    WM_RESULT_CODE command(intptr_t value, WM_SCREEN_OBJECT* object)
    {
        return LEAGUE_FILES_UPLOAD_DIALOG::handle_callback(object, reinterpret_cast<intptr_t>(dialog), value);
    }

    // The text goes into a temporary edit that is passed as the sender, so the dialog has to read
    // the count from the object it is given. Its own edit for that row is not touched here.
    void type_days(intptr_t value, const char* text)
    {
        WM_TEXT_EDIT edit(0, 0, 100, 10, "", get_gui_skin().get_style_set("X"), nullptr, 0, 0);
        edit.text = text;
        command(value, &edit);
    }
};

TEST_F(LeagueFilesUploadDialogTest, TypedDayCountsAreKeptOrCountAsAll)
{
    open_dialog(LEAGUE_FILES_UPLOAD_INTERACTIVE);
    // Pairs each command with the window it must change, so a command wired to the wrong kind of
    // file fails in its own row.
    const struct
    {
        intptr_t command;
        int32_t kind;
    } rows[] = {{LEAGUE_FILES_UPLOAD_DIALOG::BOX_SCORE_DAYS_COMMAND, LEAGUE_FILES_BOX_SCORES},
                {LEAGUE_FILES_UPLOAD_DIALOG::GAME_LOG_DAYS_COMMAND, LEAGUE_FILES_GAME_LOGS},
                {LEAGUE_FILES_UPLOAD_DIALOG::MESSAGE_DAYS_COMMAND, LEAGUE_FILES_MESSAGES},
                {LEAGUE_FILES_UPLOAD_DIALOG::REPLAY_DAYS_COMMAND, LEAGUE_FILES_REPLAYS}};
    const struct
    {
        const char* text;
        int16_t days;
    } typed[] = {{"5000", 5000}, {"5001", 0}, {"-3", 0}, {"abc", 0}, {"12", 12}};
    for (const auto& row : rows)
        for (const auto& t : typed)
        {
            type_days(row.command, t.text);
            EXPECT_EQ(dialog->engine.windows[row.kind].days, t.days) << row.command << " " << t.text;
            // The window starts the typed number of days before the world's date: 12 gives a start
            // twelve days back. A count of 0 gives today, so first_date alone does not say that
            // all days are meant and days has to be looked at as well.
            CALENDAR_DATE first = db->world->date;
            first.subtract_days(t.days);
            EXPECT_EQ(dialog->engine.windows[row.kind].first_date.get_day_number(), first.get_day_number());
        }
    // Every edit shows its day count from the start.
    ASSERT_NE(dialog->day_edits[LEAGUE_FILES_REPLAYS], nullptr);
    EXPECT_EQ(std::string(dialog->day_edits[LEAGUE_FILES_BOX_SCORES]->text.c_str()), "7");
}

TEST_F(LeagueFilesUploadDialogTest, AllAndNoneSetAColumnInEveryLeague)
{
    open_dialog(LEAGUE_FILES_UPLOAD_INTERACTIVE);
    ASSERT_EQ(dialog->league_boxes.size(), 2u);
    // The offset is the box index itself: 1 is the second column, whose value is kept in the
    // league news slot. Box 0 stays ticked, so only one column is switched off.
    command(LEAGUE_FILES_UPLOAD_DIALOG::NONE_FIRST_COMMAND + 1, dialog);
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_FALSE(dialog->league_boxes[i][1]->checked);
        EXPECT_TRUE(dialog->league_boxes[i][0]->checked);
        EXPECT_EQ(dialog->engine.leagues[i].slots[LEAGUE_FILES_SLOT_LEAGUE_NEWS], 0);
    }
    command(LEAGUE_FILES_UPLOAD_DIALOG::ALL_FIRST_COMMAND + 1, dialog);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(dialog->league_boxes[i][1]->checked);
    // A missing dialog is reported, never followed.
    EXPECT_EQ(LEAGUE_FILES_UPLOAD_DIALOG::handle_callback(dialog, 0, 9), WM_RESULT_NOTHING);
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.back(), "LEAGUE_FILES_UPLOAD_DIALOG::handle_callback - invalid bookmarks dialog");
}

TEST_F(LeagueFilesUploadDialogTest, ChoicesOutliveTheDialogExceptInTheSettingsOnlyMode)
{
    open_dialog(LEAGUE_FILES_UPLOAD_INTERACTIVE);
    type_days(LEAGUE_FILES_UPLOAD_DIALOG::GAME_LOG_DAYS_COMMAND, "30");
    // The boxes are changed without sending their commands, so the closing dialog has to collect
    // their state itself.
    dialog->names_box->set_checked(false);
    dialog->league_boxes[1][2]->set_checked(false);
    close_dialog();

    open_dialog(LEAGUE_FILES_UPLOAD_SETTINGS);
    EXPECT_EQ(dialog->engine.windows[LEAGUE_FILES_GAME_LOGS].days, 30);
    EXPECT_EQ(std::string(dialog->day_edits[LEAGUE_FILES_GAME_LOGS]->text.c_str()), "30");
    EXPECT_FALSE(dialog->names_box->checked);
    EXPECT_FALSE(dialog->league_boxes[1][2]->checked);
    // The same column in the other league keeps its tick, so the choice is stored per league.
    EXPECT_TRUE(dialog->league_boxes[0][2]->checked);
    EXPECT_EQ(dialog->create_archive_button, nullptr) << "the settings-only mode has no archive rows";
    // Changes the count in this dialog only. The last dialog finds 30 again, so closing this mode
    // has not written the 2.
    type_days(LEAGUE_FILES_UPLOAD_DIALOG::GAME_LOG_DAYS_COMMAND, "2");
    close_dialog(); // Cancel in the settings-only mode keeps the file as it was

    open_dialog(LEAGUE_FILES_UPLOAD_INTERACTIVE);
    EXPECT_EQ(dialog->engine.windows[LEAGUE_FILES_GAME_LOGS].days, 30);
}

TEST_F(LeagueFilesUploadDialogTest, TheUploadStartsTwoFramesAfterItsWaitingText)
{
    db->world->ftp_host = "";
    open_dialog(LEAGUE_FILES_UPLOAD_INTERACTIVE);
    // The button is off because no archive was made. The command is sent directly and so does not
    // depend on the button's state.
    EXPECT_FALSE(dialog->upload_archive_button->enabled);
    command(LEAGUE_FILES_UPLOAD_DIALOG::UPLOAD_ARCHIVE_COMMAND, dialog->upload_archive_button);
    EXPECT_EQ(dialog->upload_step, 1);
    dialog->monitor();
    EXPECT_EQ(dialog->status_text, "Please wait, connecting to server...");
    EXPECT_TRUE(hooks.messages.empty());
    dialog->monitor();
    // The step moves on by one each frame, from 1 to 3 after two of them. The third frame makes
    // the attempt, which fails on the empty host name and returns the step to 0.
    EXPECT_EQ(dialog->upload_step, 3);
    EXPECT_TRUE(hooks.messages.empty()) << "nothing blocks in the frame that draws the text";
    dialog->monitor();
    EXPECT_EQ(dialog->upload_step, 0);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0], "Cannot start FTP Upload|Please enter a host name first. You'll find the FTP "
                                 "options in the Game Setup screen.");
    // After the failure the waiting text is replaced by a single space, not by an empty string.
    EXPECT_EQ(dialog->status_text, " ");
}

TEST_F(LeagueFilesUploadDialogTest, ReturnAndEscapeNeverPressTheDialogButtons)
{
    int presses = 0;
    // The button callback is a lambda without captures, so it reaches the local counter through
    // this static pointer. The pointer is set before the dialog is built and is good only while
    // this test runs.
    static int* counter = nullptr;
    counter = &presses;
    // Built here and not by open_dialog(), which passes no button callback. TearDown deletes it as
    // usual.
    dialog = new LEAGUE_FILES_UPLOAD_DIALOG(
        db, "Archive & Upload League Files", "Create Files", 0, 538, "Cancel", 0, 539,
        [](WM_SCREEN_OBJECT*, intptr_t, intptr_t) -> WM_RESULT_CODE {
            ++*counter;
            return WM_RESULT_NOTHING;
        },
        LEAGUE_FILES_UPLOAD_INTERACTIVE);
    for (int32_t key : {PC_KEY_RETURN, PC_KEY_ESCAPE})
    {
        // The key waits before the frame and is cleared after it, so Return cannot carry over into
        // the pass for Escape.
        set_last_key(key);
        dialog->monitor();
        set_last_key(0);
    }
    EXPECT_EQ(presses, 0);
    // The callback count alone would miss work done inside the dialog, so this also checks that
    // neither key started saving the game.
    EXPECT_EQ(dialog->engine.game_saved, 0);
}
} // namespace
