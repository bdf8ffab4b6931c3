// "Create Reports & FTP Upload" and its settings modes headless over a small game with
// two leagues: the command table of its controls, the rows each mode shows, the page
// switch, the settings kept by the report set, and the frames of waiting before a
// connection starts.
#include "dialogs/online/ftp_upload_dialog.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "dialogs/application/application_dialog_fixture.h"
#include "net/ftp/ftp_connection.h"
#include "net/net_settings.h"
#include "platform/platform_clock.h"
#include "tests/net/peers/ftp_peer_process.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "reports/report_sets/reports_set.h"
#include "reports/report_sets/reports_set_league.h"

namespace
{
using namespace application_dialog_test;

class FtpUploadDialogTest : public ApplicationDialogTest
{
  protected:
    // Owned by the fixture. open_dialog() replaces it and TearDown deletes it, so a test must not
    // delete it or keep a control's pointer across a reopening.
    FTP_UPLOAD_DIALOG* dialog = nullptr;

    void SetUp() override
    {
        ApplicationDialogTest::SetUp();
        // The order of adding fixes the rows: league 1 becomes row 0 and league 2 becomes row 1 in
        // league_rows and league_boxes.
        for (int32_t id : {1, 2})
        {
            auto* league = new LEAGUE();
            league->league_id = id;
            league->name = id == 1 ? "Major League" : "Minor League";
            db->world->leagues.add(league);
        }
    }

    // Kept off the top-level list: each monitor() below is then exactly one frame of it.
    FTP_UPLOAD_DIALOG* open_dialog(int32_t mode, const char* set = REPORTS_SET_ONLINE_LEAGUE, bool allowed = true)
    {
        // The old dialog is gone before the new one is built, so the new one can take its settings
        // only from what was saved. On the first call the pointer is null and the delete does
        // nothing.
        delete dialog;
        dialog = new FTP_UPLOAD_DIALOG(db, "Create Reports & FTP Upload", set, "Previous page", 0, 542, "Close", 0,
                                       541, nullptr, mode, allowed);
        return dialog;
    }

    void TearDown() override
    {
        // The dialog was built on db, so it has to go before the base fixture takes the game down.
        delete dialog;
        dialog = nullptr;
        get_last_key();
        ApplicationDialogTest::TearDown();
    }

    // Sends a command as a control would. The value comes first here but last in handle_callback,
    // where the dialog travels as an integer in between.
    WM_RESULT_CODE command(intptr_t value, WM_SCREEN_OBJECT* object)
    {
        return FTP_UPLOAD_DIALOG::handle_callback(object, reinterpret_cast<intptr_t>(dialog), value);
    }

    // Typing takes two steps, the text and then the command that makes the dialog read it. The
    // edit exists on page 0 only, and a failed ASSERT here leaves just this helper, not the
    // calling test.
    void type_days(const char* text)
    {
        ASSERT_NE(dialog->days_edit, nullptr);
        dialog->days_edit->text = text;
        command(FTP_UPLOAD_DIALOG::DAYS_COMMAND, dialog->days_edit);
    }

    // Looks the button up by its kind in the dialog's records, so it follows a page switch that
    // gives the button a new caption.
    std::string positive_caption() const
    {
        for (int32_t i = 0; i < dialog->record_count; ++i)
            if (dialog->records[i].kind == DIALOG_BUTTON_POSITIVE)
                return dialog->records[i].button->get_text();
        return "(none)";
    }

    // A row that is not shown has a null line and yields "(none)", so a comparison fails with a
    // readable text instead of a crash.
    static std::string text(const WM_SCRIPT* line)
    {
        if (line == nullptr)
            return "(none)";
        char buffer[512] = {};
        line->text.to_text(line->text.value, buffer, sizeof buffer);
        return buffer;
    }
};

TEST_F(FtpUploadDialogTest, TypedDaysAreKeptOrCountAsAllAndComeBackAfterASave)
{
    open_dialog(FTP_UPLOAD_INTERACTIVE);
    EXPECT_EQ(std::string(dialog->days_edit->text.c_str()), "7");
    // 5000 is the largest count kept. One more, a negative number and a word all become 0, which
    // stands for all days. The final 12 shows that a good value is accepted again after bad ones.
    const struct
    {
        const char* text;
        int16_t days;
    } typed[] = {{"5000", 5000}, {"5001", 0}, {"-3", 0}, {"abc", 0}, {"12", 12}};
    for (const auto& t : typed)
    {
        type_days(t.text);
        EXPECT_EQ(dialog->engine.days, t.days) << t.text;
    }
    // The loop ended on 12, so the limit is typed again to be the value that is saved.
    type_days("5000");
    ASSERT_TRUE(dialog->save_settings());
    EXPECT_EQ(std::string(dialog->days_edit->text.c_str()), "5000");
    // A new dialog in another mode still reads 5000, so the count comes from the saved report set
    // and not from the dialog that was closed.
    open_dialog(FTP_UPLOAD_SETTINGS);
    EXPECT_EQ(dialog->engine.days, 5000);
    EXPECT_EQ(std::string(dialog->days_edit->text.c_str()), "5000");
}

TEST_F(FtpUploadDialogTest, AllNoneAndEachBoxSetTheirLeagueFlags)
{
    open_dialog(FTP_UPLOAD_INTERACTIVE);
    ASSERT_EQ(dialog->engine.league_rows.size(), 2u);
    ASSERT_EQ(dialog->league_boxes.size(), 2u);
    // "None" then "All" of the Scores column (flag 6, the sixth box).
    command(FTP_UPLOAD_DIALOG::NONE_FIRST_COMMAND + 5, dialog);
    // Flags are numbered from 1 and boxes from 0, so box 5 belongs to flag 6. Flag 5, checked
    // below, is the neighbouring column and shows that "None" reached one column only.
    for (size_t r = 0; r < 2; ++r)
    {
        EXPECT_EQ(dialog->engine.league_rows[r]->flags[6], 0);
        EXPECT_FALSE(dialog->league_boxes[r][5]->checked);
        EXPECT_EQ(dialog->engine.league_rows[r]->flags[5], 1) << "the other columns stay";
    }
    command(FTP_UPLOAD_DIALOG::ALL_FIRST_COMMAND + 5, dialog);
    for (size_t r = 0; r < 2; ++r)
    {
        EXPECT_EQ(dialog->engine.league_rows[r]->flags[6], 1);
        EXPECT_TRUE(dialog->league_boxes[r][5]->checked);
    }
    // One box: row 1, column 7 (History); a row that is not there changes nothing.
    WM_CHECK_BOX* history = dialog->league_boxes[1][6];
    // Ticking the box from code changes just the box. The command that follows copies its state
    // into the league's flag.
    history->set_checked(true);
    // The offset packs the place as row times 100 plus column: 107 is row 1, column 7. The column
    // is the flag number, one more than the box index 6.
    command(FTP_UPLOAD_DIALOG::LEAGUE_BOX_FIRST_COMMAND + 100 + 7, history);
    EXPECT_EQ(dialog->engine.league_rows[1]->flags[7], 1);
    EXPECT_EQ(dialog->engine.league_rows[0]->flags[7], 0);
    // 907 unpacks to row 9, while the game has only rows 0 and 1.
    command(FTP_UPLOAD_DIALOG::LEAGUE_BOX_FIRST_COMMAND + 900 + 7, history);
    // The choices are the set's once saved: the flags nobody shows keep their values.
    const uint8_t hidden = dialog->engine.league_rows[1]->flags[9];
    ASSERT_TRUE(dialog->save_settings());
    // Reopening discards the dialog's own state, so the values checked next have made the trip
    // through the saved set.
    open_dialog(FTP_UPLOAD_INTERACTIVE);
    EXPECT_EQ(dialog->engine.league_rows[1]->flags[7], 1);
    EXPECT_TRUE(dialog->league_boxes[1][6]->checked);
    EXPECT_EQ(dialog->engine.league_rows[1]->flags[9], hidden);
    // A missing dialog is reported, never followed.
    EXPECT_EQ(FTP_UPLOAD_DIALOG::handle_callback(dialog, 0, 9), WM_RESULT_NOTHING);
    // back() on an empty vector is undefined, so this has to be an ASSERT and not an EXPECT.
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.back(), "FTP_UPLOAD_DIALOG::handle_callback - invalid dialog");
}

TEST_F(FtpUploadDialogTest, EachModeShowsItsOwnRows)
{
    // The last three columns say which controls must exist. With upload mode not allowed, the
    // settings mode loses its toggle but keeps the days.
    const struct
    {
        int32_t mode;
        const char* set;
        bool allowed;
        bool days, create, toggle_mode;
    } cases[] = {
        {FTP_UPLOAD_INTERACTIVE, REPORTS_SET_ONLINE_LEAGUE, true, true, true, false},
        {FTP_UPLOAD_SETTINGS, REPORTS_SET_ONLINE_LEAGUE, true, true, false, true},
        {FTP_UPLOAD_SETTINGS, REPORTS_SET_ONLINE_LEAGUE, false, true, false, false},
        // The almanac never offers the upload mode, whatever its owner says.
        {FTP_UPLOAD_ALMANAC_SETTINGS, REPORTS_SET_SEASON_ALMANAC, true, false, false, false},
    };
    for (const auto& c : cases)
    {
        open_dialog(c.mode, c.set, c.allowed);
        SCOPED_TRACE(c.mode);
        // A control whose row is not shown keeps a null pointer, and that is how these checks tell
        // the modes apart.
        EXPECT_EQ(dialog->days_edit != nullptr, c.days);
        EXPECT_EQ(dialog->create_reports_button != nullptr, c.create);
        EXPECT_EQ(dialog->toggle_upload_mode_button != nullptr, c.toggle_mode);
        EXPECT_NE(dialog->images_box, nullptr);
        EXPECT_EQ(text(dialog->report_level_line), "Report level: Online league reports (no splits, less files)");
        // The settings modes stay on their one page.
        dialog->toggle_page();
        // Only the interactive mode moves from page 0 to page 1. In the others the call has to
        // leave the page number alone.
        EXPECT_EQ(dialog->page, c.mode == FTP_UPLOAD_INTERACTIVE ? 1 : 0);
    }
    // The almanac's own set: a History switched on is kept there, not in the online set.
    open_dialog(FTP_UPLOAD_ALMANAC_SETTINGS, REPORTS_SET_SEASON_ALMANAC);
    ASSERT_EQ(dialog->league_boxes.size(), 2u);
    EXPECT_FALSE(dialog->league_boxes[0][6]->checked) << "a new league's history is off";
    // The box's own command is not sent here. The tick still has to reach the almanac set by way
    // of the level command and the save below.
    dialog->league_boxes[0][6]->set_checked(true);
    // Switches from the online level to complete reports, which is stored as online_league_level 0
    // in the set loaded below.
    command(FTP_UPLOAD_DIALOG::TOGGLE_REPORT_LEVEL_COMMAND, dialog);
    EXPECT_EQ(text(dialog->report_level_line), "Report level: Complete reports (not recommended for online leagues)");
    ASSERT_TRUE(dialog->save_settings());
    // Freshly loaded sets show what was saved under each name, independent of the dialog's memory.
    REPORTS_SET almanac;
    ASSERT_TRUE(almanac.load(REPORTS_SET_SEASON_ALMANAC));
    EXPECT_EQ(almanac.get_league_entry(0)->flags[7], 1);
    EXPECT_EQ(almanac.online_league_level, 0);
    REPORTS_SET online;
    ASSERT_TRUE(online.load(REPORTS_SET_ONLINE_LEAGUE));
    EXPECT_EQ(online.get_league_entry(0)->flags[7], 0);
}

TEST_F(FtpUploadDialogTest, ThePageSwitchRebuildsAndTheUploadButtonsWaitForReports)
{
    open_dialog(FTP_UPLOAD_INTERACTIVE);
    // The button names the page it leads to, so the caption given to the constructor, "Previous
    // page", appears only on page 1.
    EXPECT_EQ(positive_caption(), "Next page");
    dialog->toggle_page();
    EXPECT_EQ(dialog->page, 1);
    EXPECT_EQ(positive_caption(), "Previous page");
    // A rebuild has to clear the pointers of the page it leaves. A stale one would lead later code
    // to a control that is no longer shown.
    EXPECT_EQ(dialog->days_edit, nullptr) << "page 0's controls are forgotten";
    ASSERT_NE(dialog->upload_files_button, nullptr);
    EXPECT_FALSE(dialog->upload_files_button->enabled);
    EXPECT_FALSE(dialog->create_archive_button->enabled);
    EXPECT_FALSE(dialog->upload_archive_button->enabled);
    EXPECT_FALSE(dialog->copy_files_button->enabled);
    EXPECT_EQ(text(dialog->copy_folder_line), "Folder to copy files into: (not set)");
    // A chosen folder enables the copy even before reports were made.
    dialog->set_copy_folder("/tmp/site_copy");
    EXPECT_TRUE(dialog->copy_files_button->enabled);
    EXPECT_EQ(text(dialog->copy_folder_line), "Folder to copy files into: /tmp/site_copy");
    // Reports made in this dialog enable the upload, the archive and the copy; the
    // archive's upload waits for an archive.
    dialog->engine.reports_created = 1;
    // Setting the field does not touch buttons already built. Going to page 0 and back builds page
    // 1 again, and its buttons then take their state from the new value. Their pointers are read
    // afresh afterwards for the same reason.
    dialog->toggle_page();
    EXPECT_NE(dialog->days_edit, nullptr);
    dialog->toggle_page();
    EXPECT_TRUE(dialog->upload_files_button->enabled);
    EXPECT_TRUE(dialog->create_archive_button->enabled);
    EXPECT_FALSE(dialog->upload_archive_button->enabled);
    // An empty list makes no archive, and the archive's upload stays off.
    std::filesystem::create_directories(db->import_export_folder->get_path());
    // The target folder exists and no list of report files was written, so it is the empty list
    // that prevents the archive and not a missing folder.
    command(FTP_UPLOAD_DIALOG::CREATE_ARCHIVE_COMMAND, dialog->create_archive_button);
    EXPECT_FALSE(dialog->upload_archive_button->enabled);
}

TEST_F(FtpUploadDialogTest, TheConnectionStartsTwoFramesAfterItsWaitingText)
{
    open_dialog(FTP_UPLOAD_INTERACTIVE);
    dialog->engine.reports_created = 1;
    dialog->toggle_page();
    // Without a host name the attempt ends in a message box, which marks the exact frame in which
    // the connection is tried and needs no network.
    db->world->ftp_host = "";
    command(FTP_UPLOAD_DIALOG::UPLOAD_FILES_COMMAND, dialog->upload_files_button);
    // The command only arms the counter. The first monitor() shows the text, the second lets it
    // stand, and the third tries to connect and sets the counter back to 0.
    EXPECT_EQ(dialog->start_wait, 1);
    dialog->monitor();
    EXPECT_EQ(std::string(dialog->status_text.c_str()), "Please wait, connecting to server...");
    EXPECT_EQ(text(dialog->status_line), "Please wait, connecting to server...");
    EXPECT_TRUE(hooks.messages.empty()) << "nothing blocks in the frame that shows the text";
    dialog->monitor();
    EXPECT_TRUE(hooks.messages.empty());
    dialog->monitor();
    ASSERT_EQ(hooks.messages.size(), 1u);
    // The recorded message joins title and text with a bar.
    EXPECT_EQ(hooks.messages[0], "Cannot start FTP Upload|Please enter a host name first. You'll find the FTP options "
                                 "in the Game Setup screen.");
    EXPECT_EQ(dialog->start_wait, 0);
    EXPECT_FALSE(dialog->is_uploading());
    // The archive's upload waits the same way.
    command(FTP_UPLOAD_DIALOG::UPLOAD_ARCHIVE_COMMAND, dialog);
    EXPECT_EQ(dialog->archive_wait, 1);
    dialog->monitor();
    dialog->monitor();
    // Still the one message of the files' upload. The third frame adds the second, so both waits
    // have the same length but count in separate fields.
    EXPECT_EQ(hooks.messages.size(), 1u);
    dialog->monitor();
    EXPECT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(dialog->archive_wait, 0);
    // The automatic mode works at once and shows no box.
    open_dialog(FTP_UPLOAD_AUTOMATIC);
    // The host is still empty, so the failure comes back at once as false. No wait is armed, and
    // the reason is left in get_last_error() where an unattended run can pick it up.
    EXPECT_FALSE(dialog->start_upload());
    EXPECT_EQ(dialog->start_wait, 0);
    EXPECT_EQ(hooks.messages.size(), 2u);
    EXPECT_NE(std::string(dialog->get_last_error().c_str()).find("host name"), std::string::npos);
}

TEST_F(FtpUploadDialogTest, CreateReportsThatFailsKeepsTheSelectionPageAndTheUploadOff)
{
    // This small game has no report templates: the set writes nothing.
    open_dialog(FTP_UPLOAD_INTERACTIVE);
    command(FTP_UPLOAD_DIALOG::CREATE_REPORTS_COMMAND, dialog->create_reports_button);
    // The command only asks for a rebuild, and the next monitor() carries it out and clears the
    // request. Control pointers read before that frame must be fetched again after it.
    EXPECT_EQ(dialog->rebuild_pending, 1);
    EXPECT_EQ(dialog->page, 0);
    EXPECT_EQ(dialog->engine.reports_created, 0);
    dialog->monitor();
    EXPECT_EQ(dialog->rebuild_pending, 0);
    ASSERT_NE(dialog->days_edit, nullptr) << "page 0 again, rebuilt";
    dialog->toggle_page();
    // reports_created stayed 0, so page 1 is built with its upload button off.
    EXPECT_FALSE(dialog->upload_files_button->enabled);
    // The set was saved first: its days are those of the dialog.
    REPORTS_SET online;
    ASSERT_TRUE(online.load(REPORTS_SET_ONLINE_LEAGUE));
    // 7 is the count the dialog opens with. Finding it in the set shows that the save does not
    // depend on the reports succeeding.
    EXPECT_EQ(online.get_days_back(), 7);
}
// A progress bar that is open between its show and its close, as the program's is.
struct PROGRESS_HOOKS final : RECORDING_HOOKS
{
    bool open = false;
    std::vector<std::string> bar_messages;
    // Opening and closing only flip the flag, so the test can ask at its end whether a bar was
    // left open.
    void show_progress_bar(const char*, const char*, int32_t, bool) override { open = true; }
    void set_progress_bar_message(const char* text) override { bar_messages.emplace_back(text); }
    void close_progress_bar() override { open = false; }
    bool is_progress_bar_open() override { return open; }
};

TEST_F(FtpUploadDialogTest, FrameByFrameTheFilesAndTheArchiveReachTheServerAndTheOutcomeStaysOnTheStatusLine)
{
    ftp_peer::PROCESS peer;
    const std::string root = kwel_test::make_temp_folder("upload_dialog_root");
    // The account given here has to agree with ftp_user and ftp_password set below, or the login
    // fails. A start that fails with a skip reason skips the test, and one without a reason is a
    // real failure.
    if (!peer.start({"--root", root, "--user", "commish:c0mm-pw:/:elradfmwMT"}))
    {
        if (!peer.skip_reason.empty())
            GTEST_SKIP() << peer.skip_reason;
        FAIL() << peer.error;
    }
    PROGRESS_HOOKS progress;
    reset_net_settings();
    net_settings.ftp_timeout_milliseconds = 5000;
    db->world->ftp_host = "127.0.0.1";
    db->world->ftp_user = "commish";
    db->world->ftp_password = "c0mm-pw";
    // The port is known only once the peer runs, so the world's settings are filled in after the
    // start.
    db->world->ftp_port = peer.port;
    // Becomes the prefix of everything sent: a team page lands under site/html/teams below the
    // peer's root, the archive directly in site.
    db->world->reports_directory = "/site";
    std::filesystem::create_directories(db->html_teams_folder->get_path());
    std::ofstream(std::string(db->html_teams_folder->get_path()) + "/team_1.html") << "team page";
    std::filesystem::create_directories(db->import_export_folder->get_path());
    {
        // Written by hand in place of a report run. The file name carries the report set's name,
        // and each line holds a tag, a tab and a file name.
        std::ofstream list(std::string(db->import_export_folder->get_path()) + "/reports_set_online_league_files.txt");
        list << "c\tteam_1.html\n";
        // Files 2 to 7 join team_1.html, which makes seven entries with a real file behind each.
        for (int i = 2; i <= 7; ++i)
        {
            list << "c\tteam_" << i << ".html\n";
            std::ofstream(std::string(db->html_teams_folder->get_path()) + "/team_" + std::to_string(i) + ".html")
                << "team page";
        }
    }
    // Each file sent costs 5 ms of the frame's clock: three files fill a frame's 12 ms.
    FTP_CONNECTION::trace_observer = [](const char* line) {
        // rfind with position 0 tests for a prefix. Only the command that stores a file moves the
        // clock, so the login costs no frame time. After two files 10 ms have passed and a third
        // still fits; it brings the clock to 15 ms and ends the frame.
        if (std::string(line).rfind("> STOR ", 0) == 0)
            advance_milliseconds_clock(5);
    };

    open_dialog(FTP_UPLOAD_INTERACTIVE);
    dialog->engine.reports_created = 1;
    dialog->toggle_page();
    command(FTP_UPLOAD_DIALOG::UPLOAD_FILES_COMMAND, dialog->upload_files_button);
    // Two frames of waiting and one that connects. The frame that logs in sends no file yet, so
    // the uploaded count is still 0.
    for (int frame = 0; frame < 3; ++frame)
        dialog->monitor();
    ASSERT_TRUE(dialog->is_uploading()) << "logged in on the third frame";
    EXPECT_EQ(dialog->engine.uploaded, 0);
    // Running totals: two full frames of three files, then the one that is left.
    const std::vector<int32_t> after_each_frame = {3, 6, 7};
    for (const int32_t expected : after_each_frame)
    {
        dialog->monitor();
        EXPECT_EQ(dialog->engine.uploaded, expected);
    }
    dialog->monitor(); // the end of the list
    // The observer is static and would outlive the test. With it cleared, sending the archive no
    // longer moves the clock.
    FTP_CONNECTION::trace_observer = nullptr;
    EXPECT_FALSE(dialog->is_uploading());
    EXPECT_EQ(text(dialog->status_line), "Uploaded 7 files, out of 7.");
    EXPECT_TRUE(std::filesystem::exists(root + "/site/html/teams/team_1.html"));

    // The archive is packed from the same list of files, and only its success enables the
    // archive's own upload button.
    command(FTP_UPLOAD_DIALOG::CREATE_ARCHIVE_COMMAND, dialog->create_archive_button);
    EXPECT_TRUE(dialog->upload_archive_button->enabled);
    EXPECT_EQ(text(dialog->status_line), "Created archive file league.lg_reports.tar.gz in /import_export folder");
    command(FTP_UPLOAD_DIALOG::UPLOAD_ARCHIVE_COMMAND, dialog->upload_archive_button);
    // The archive waits like the files did but is sent whole inside the third frame, so no further
    // frames are needed.
    for (int frame = 0; frame < 3; ++frame)
        dialog->monitor();
    EXPECT_FALSE(progress.open);
    EXPECT_EQ(text(dialog->status_line), "Archive file has been uploaded");
    EXPECT_TRUE(std::filesystem::exists(root + "/site/league.lg_reports.tar.gz"));
    // The peer serves this folder, so it is stopped before the folder is removed.
    peer.stop();
    reset_net_settings();
    std::filesystem::remove_all(root);
}
} // namespace
