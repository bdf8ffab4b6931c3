// The Commissioner Home tab on a headless screen: the greeting by the hour, the links
// column with and without parent and child leagues, the three views (the Automator's
// controls showing the world's settings, the exports check's dates and colours, the DFA
// report), the tab's commands as one table, the commissioner's right checked in every
// handler, and the dialog commands: the download refused for a port of 0, a dialog's
// Cancel acting on its own dialog.
#include "tests/pages/manager/manager_pages_fixture.h"

#include "dialogs/online/download_league_files_dialog.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_list_box.h"
#include "app/framework/vorn_style_sets.h"
#include "model/world/division.h"
#include "pages/manager/manager_home_automator.h"
#include "pages/manager/manager_home_commands.h"

namespace
{
using namespace manager_pages_fixture;

// The shared ground for the tab's tests: an online league whose manager holds the commissioner's
// right and runs club. A test that changes either of these must do so after SetUp, which sets them
// afresh each time.
class CommissionerTabTest : public ManagerPagesTest
{
  protected:
    void SetUp() override
    {
        ManagerPagesTest::SetUp();
        hm->set_commissioner_mode(true);
        hm->team_id = club->team_id;
        db->world->online_league_mode = 1;
        // The league's clubs stand in its division.
        auto* division = new DIVISION();
        // A division keeps its clubs by id, not by pointer. The same division is fetched again as
        // divisions.items[0] by the DFA report test, which adds more clubs to it.
        for (TEAM* t : {club, rival, third})
            division->add_team_id(t->team_id);
        static_cast<SUB_LEAGUE*>(major->sub_leagues.items[0])->divisions.add(division);
    }
    // Builds the tab afresh and returns its page. The view is set after construction and before
    // show_area, because the show is what acts on it: a 0 set here reads 2 once the area has been
    // shown. Whatever a test wants to see on the tab must therefore be in the world before this
    // call.
    MANAGER_HOME_PAGE* show_tab(int32_t view)
    {
        auto* page = new MANAGER_HOME_PAGE(3);
        page->commissioner_view = view;
        manager->show_area(AREA_CONTENT);
        return page;
    }
    WM_SCREEN_OBJECT* content() { return manager->get_area_container(AREA_CONTENT); }
    // The texts of the grid cells in one column, top row first.
    static std::vector<std::string> column_texts(WM_GRID* grid, int16_t column)
    {
        // One entry is pushed for each row, an empty one for a cell that is neither button nor
        // script or whose text is null. The index in the result is thus the grid's row number,
        // with the title row at 0.
        std::vector<std::string> out;
        for (int32_t r = 0; r < grid->row_count; ++r)
        {
            WM_SCREEN_OBJECT* cell = grid->get_cell(column, r);
            if (auto* b = dynamic_cast<WM_BUTTON*>(cell))
                out.push_back(b->get_text());
            else if (auto* s = dynamic_cast<WM_SCRIPT*>(cell))
                out.push_back(s->text.value.text != nullptr ? s->text.value.text : "");
            else
                out.push_back("");
        }
        return out;
    }
    // Returns null when the tab holds no grid, so callers assert before using it. The walk goes on
    // over the whole tree after a match; the null test inside keeps the first grid instead of the
    // last.
    WM_GRID* first_grid()
    {
        WM_GRID* found = nullptr;
        walk(content(),
             [&](WM_SCREEN_OBJECT* o)
             {
                 if (found == nullptr)
                     found = dynamic_cast<WM_GRID*>(o);
             });
        return found;
    }
};

// The rows take both ends of each span: 0 to 12 is morning, 13 to 17 afternoon and 18 to 23
// evening. A limit moved by one hour fails here.
TEST_F(CommissionerTabTest, TheGreetingFollowsTheHour)
{
    const struct
    {
        int32_t hour;
        const char* starts;
    } rows[] = {{0, "Good morning"}, {12, "Good morning"}, {13, "Good afternoon"}, {17, "Good afternoon"},
                {18, "Good evening"}, {23, "Good evening"}};
    // rfind with position 0 can match only at the start of the text, so a result of 0 means
    // "starts with" and anything else is npos.
    for (const auto& row : rows)
        EXPECT_EQ(std::string(get_automator_greeting(row.hour)).rfind(row.starts, 0), 0u) << row.hour;
    // The evening text differs in more than its greeting, for it also speaks of "tonight?".
    EXPECT_NE(std::string(get_automator_greeting(18)).find("tonight?"), std::string::npos);
}

TEST_F(CommissionerTabTest, TheLinksColumnFollowsTheLeaguesParentsAndChildren)
{
    const struct
    {
        int32_t league_id;
        bool prospects, systems;
    } rows[] = {
        {1, true, true},   // the major league: no parent, a child
        {2, false, false}, // the minor league: a parent, no child
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.league_id);
        // The league is chosen before the tab is built, because the links column is put together
        // for the current league during the show.
        local_user.current_league_id = row.league_id;
        show_tab(2);
        const std::vector<std::string> captions = button_captions(content());
        EXPECT_EQ(contains(captions, "Top 100 Prospects"), row.prospects);
        EXPECT_EQ(contains(captions, "Minor League System Rankings"), row.systems);
        // These seven links are expected for both leagues, whatever their parents and children.
        for (const char* always : {"Open automator panel", "DFA report & releases", "Check team exports",
                                   "Reports center", "League file center", "Top Game Performances", "SQL dump"})
            EXPECT_TRUE(contains(captions, always)) << always;
    }
}

TEST_F(CommissionerTabTest, TheAutomatorShowsTheWorldsSettingsAndTheLog)
{
    WORLD& w = *db->world;
    // The settings are written before the tab is shown, as the boxes and edits take their state
    // while they are built. automator_retrieve_from_server is not written here, so the checked box
    // 1 below rests on the value the fixture's world already has.
    w.automator_backup = 0;
    w.automator_upload_reports = 0;
    // The two day counts differ, 4 and 2, so edits wired to each other's field would be noticed.
    w.automator_dfa_days = 4;
    w.automator_auto_play_days = 2;
    w.automator_import_file_handling = 2;
    MANAGER_HOME_PAGE* page = show_tab(0);
    // View 0 means the Automator.
    EXPECT_EQ(page->commissioner_view, 2);
    // The log is kept exactly as given, with both line ends, as the last check of this test
    // compares it.
    page->set_automator_log("line one\nline two\n");
    // A position in automator_boxes stands for a fixed step; the switches table in the commands
    // test pairs each position with its command and its world field.
    ASSERT_NE(page->automator_boxes[0], nullptr);
    EXPECT_FALSE(page->automator_boxes[0]->checked); // backup
    EXPECT_TRUE(page->automator_boxes[1]->checked);  // server import
    EXPECT_FALSE(page->automator_boxes[7]->checked); // reports
    EXPECT_STREQ(page->dfa_days_edit->text.c_str(), "4");
    EXPECT_STREQ(page->auto_play_days_edit->text.c_str(), "2");
    EXPECT_EQ(page->after_import_list->selected_value, 2);
    const std::vector<std::string> captions = button_captions(content());
    EXPECT_TRUE(contains(captions, "Execute!"));
    EXPECT_TRUE(contains(captions, "League file settings"));
    EXPECT_EQ(page->automator_log, "line one\nline two\n");
}

TEST_F(CommissionerTabTest, TheExportsCheckShowsDatesAndWhetherEachClubIsCurrent)
{
    club->last_export_date = db->world->date;              // today: current
    // set_date takes the day first, while the grid shows the month first: 9, 7, 2012 is shown as
    // "07-09-2012".
    rival->last_export_date.set_date(9, 7, 2012);          // yesterday
    // A cleared date is the mark of a club that has never exported. It is shown as "None" and
    // counts as not current.
    third->last_export_date.clear();                       // never
    show_tab(3);
    WM_GRID* grid = first_grid();
    ASSERT_NE(grid, nullptr);
    // The columns read here are 0 for the club, 2 for the date of its last export, 3 for whether
    // it is current and 5 for the key.
    const std::vector<std::string> teams = column_texts(grid, 0);
    const std::vector<std::string> dates = column_texts(grid, 2);
    const std::vector<std::string> current = column_texts(grid, 3);
    const std::vector<std::string> keys = column_texts(grid, 5);
    // Titles, then the three top clubs by name; the affiliate travels with its club.
    ASSERT_EQ(teams.size(), 4u);
    EXPECT_EQ(teams[0], "Team");
    // Sorting by name puts rival in row 1, third in row 2 and club in row 3, which is not the
    // order in which their dates were set above.
    EXPECT_EQ(teams[1], "Harbor Birds");
    EXPECT_EQ(teams[2], "Ridge Birds");
    EXPECT_EQ(teams[3], "Vorn City Birds");
    EXPECT_EQ(dates[1], "07-09-2012");
    EXPECT_EQ(dates[2], "None");
    EXPECT_EQ(dates[3], "07-10-2012");
    EXPECT_EQ(current[1], "No");
    EXPECT_EQ(current[2], "No");
    EXPECT_EQ(current[3], "Yes");
    // Colours are alpha, red, green, blue, and get_cell takes the column before the row. Row 2
    // never exported and is opaque red; row 3 exported today and is opaque green.
    EXPECT_EQ(static_cast<WM_SCRIPT*>(grid->get_cell(3, 2))->text_colour, 0xFFFF0000u);
    EXPECT_EQ(static_cast<WM_SCRIPT*>(grid->get_cell(3, 3))->text_colour, 0xFF00FF00u);
    // Only the club a person runs gets a key.
    EXPECT_EQ(keys[1], "");
    // Row 3 is the club that SetUp gave to the manager through hm->team_id.
    EXPECT_EQ(keys[3], "Key");
}

TEST_F(CommissionerTabTest, TheDfaReportListsEveryDesignatedPlayer)
{
    show_tab(1);
    WM_GRID* grid = first_grid();
    ASSERT_NE(grid, nullptr);
    // With nobody designated the grid is still built, so an empty report shows one row and not a
    // missing grid.
    EXPECT_EQ(grid->row_count, 1); // the titles alone

    // More rows than a grid keeps by default: every one is listed.
    auto* division = static_cast<DIVISION*>(static_cast<SUB_LEAGUE*>(major->sub_leagues.items[0])->divisions.items[0]);
    // Six clubs of 172 players make 1032 players, and with the title row 1033 rows.
    for (int32_t k = 0; k < 6; ++k)
    {
        TEAM* t = add_team(("Club" + std::to_string(k)).c_str(), "CLB", major, 0);
        division->add_team_id(t->team_id);
        for (int32_t i = 0; i < 172; ++i)
        {
            PLAYER* p = add_player(("Dfa" + std::to_string(i)).c_str(), t, 3);
            ASSERT_TRUE(t->add_player_to_roster(p));
            p->designated_for_assignment = 1;
            // The days left run 0, 1, 2, 3 and start again. Grid row 1 is the player with i = 0
            // and row 2 the one with i = 1, which gives the "0 day(s)" and "1 day(s)" expected
            // below.
            p->days_on_dfa_left = static_cast<uint8_t>(i % 4);
        }
    }
    // The tab is built again because the grid from the first show was filled before these players
    // existed.
    show_tab(1);
    grid = first_grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->row_count, 1 + 6 * 172);
    const std::vector<std::string> days = column_texts(grid, 2);
    EXPECT_EQ(days[1], "0 day(s)");
    EXPECT_EQ(days[2], "1 day(s)");
    EXPECT_EQ(column_texts(grid, 1)[1], "Club0 Birds");
    // The title has index 0, so index 6 * 172 is the very last player. His "Release" button shows
    // that the rows are complete down to the end.
    EXPECT_EQ(column_texts(grid, 3)[6 * 172], "Release");
}

TEST_F(CommissionerTabTest, TheTabsCommandsStoreAndRebuild)
{
    MANAGER_HOME_PAGE* page = show_tab(2);
    WORLD& w = *db->world;
    // A view command only stores the new view and returns the code that asks for a rebuild.
    // Rebuilding is left to whoever receives the code, so calling handle_page directly leaves the
    // drawn tab as it was.
    const struct
    {
        int32_t command;
        WM_RESULT_CODE result;
        int32_t view;
    } views[] = {{HOME_CHECK_TEAM_EXPORTS, WM_RESULT_RECREATE_PAGE, 3},
                 {HOME_DFA_REPORT, WM_RESULT_RECREATE_PAGE, 1},
                 {HOME_OPEN_AUTOMATOR, WM_RESULT_RECREATE_PAGE, 2}};
    for (const auto& row : views)
    {
        EXPECT_EQ(page->handle_page(nullptr, row.command, 0), row.result);
        EXPECT_EQ(page->commissioner_view, row.view);
    }
    // The view commands above changed the page without rebuilding it, so the boxes and edits used
    // from here on come from a fresh tab.
    page = show_tab(2);
    // Each step box writes its field.
    const struct
    {
        int32_t index;
        int32_t command;
        uint8_t* field;
    } switches[] = {{0, 260, &w.automator_backup},
                    {1, 256, &w.automator_retrieve_from_server},
                    {2, 254, &w.automator_retrieve_from_pc},
                    {3, 255, &w.automator_break_if_missing},
                    {4, 257, &w.automator_release_dfa},
                    {5, 248, &w.automator_auto_play},
                    {6, 266, &w.automator_upload_league_file},
                    {7, 268, &w.automator_upload_reports},
                    {8, 278, &w.automator_upload_status}};
    for (const auto& row : switches)
    {
        WM_CHECK_BOX* box = page->automator_boxes[row.index];
        ASSERT_NE(box, nullptr);
        // Changing the box does not write the world by itself; handle_page copies the box's state
        // when the command arrives. Going off and then on proves both values, whatever the field
        // held before.
        box->set_checked(false);
        EXPECT_EQ(page->handle_page(box, row.command, 0), WM_RESULT_NOTHING);
        EXPECT_EQ(*row.field, 0) << row.index;
        box->set_checked(true);
        page->handle_page(box, row.command, 0);
        EXPECT_EQ(*row.field, 1) << row.index;
    }
    // The after-import list sets the world and the running setting.
    page->after_import_list->select_value(1, true);
    page->handle_page(page->after_import_list, HOME_AUTOMATOR_AFTER_IMPORT, 0);
    EXPECT_EQ(w.automator_import_file_handling, 1);
    EXPECT_EQ(app_settings.handle_team_files_after_import, 1);
    // A typed negative day count becomes 0 and is shown so; "Execute!" takes them as typed.
    const struct
    {
        const char* typed;
        int32_t stored;
        const char* shown;
    } typed[] = {{"-5", 0, "0"}, {"12", 12, "12"}, {"abc", 0, "0"}};
    for (const auto& row : typed)
    {
        page->dfa_days_edit->set_text(row.typed);
        page->handle_page(page->dfa_days_edit, HOME_AUTOMATOR_DFA_DAYS, 0);
        EXPECT_EQ(w.automator_dfa_days, row.stored) << row.typed;
        EXPECT_STREQ(page->dfa_days_edit->text.c_str(), row.shown);
    }
    // "Execute!" reads both edits again and does not raise a negative count to 0. The -1 therefore
    // reaches the run, which refuses it with the message expected below.
    page->dfa_days_edit->set_text("-1");
    page->auto_play_days_edit->set_text("3");
    // The refusal comes only when the step is switched on; with it off, the -1 would not be looked
    // at.
    w.automator_release_dfa = 1;
    // A refused run asks for a rebuild like any other, since the new log has to be shown.
    EXPECT_EQ(page->handle_page(nullptr, HOME_AUTOMATOR_EXECUTE, 0), WM_RESULT_RECREATE_ALL_PAGES);
    EXPECT_EQ(w.automator_dfa_days, -1);
    EXPECT_EQ(w.automator_auto_play_days, 3);
    EXPECT_EQ(page->automator_log,
              "Please enter the number of days for \"Demote/Release players on DFA\" first.\n");
}

// A manager who is not the commissioner, or a world locked to him, moves nothing.
TEST_F(CommissionerTabTest, EveryCommandChecksTheCommissionersRightAgain)
{
    // The tab is built while the right is still held and the right is taken away afterwards. The
    // controls therefore exist, and only the check inside each handler can refuse.
    MANAGER_HOME_PAGE* page = show_tab(2);
    WM_CHECK_BOX* backup = page->automator_boxes[0];
    WORLD& w = *db->world;
    // The right fails in two ways. The first row takes away commissioner mode; the second keeps it
    // and sets member_copy, so that flag alone has to be enough.
    const struct
    {
        const char* name;
        bool commissioner;
        bool member_copy;
    } rows[] = {{"a manager", false, false}, {"a manager's copy", true, true}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        hm->set_commissioner_mode(row.commissioner);
        w.member_copy = row.member_copy ? 1 : 0;
        // The field says 1 and the box says off, so a handler that skipped its check would turn
        // the field to 0.
        w.automator_backup = 1;
        backup->set_checked(false);
        EXPECT_EQ(page->handle_page(backup, HOME_AUTOMATOR_BACKUP, 0), WM_RESULT_NOTHING);
        EXPECT_EQ(w.automator_backup, 1);
        EXPECT_EQ(page->handle_page(nullptr, HOME_DFA_REPORT, 0), WM_RESULT_NOTHING);
        EXPECT_EQ(page->commissioner_view, 2);
        // With the step on and -1 typed, a run that started would log its refusal. The empty log
        // shows that it never began.
        w.automator_release_dfa = 1;
        page->dfa_days_edit->set_text("-1");
        page->handle_page(nullptr, HOME_AUTOMATOR_EXECUTE, 0);
        EXPECT_TRUE(page->automator_log.empty());
        // The dialog openers too.
        EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(backup, reinterpret_cast<intptr_t>(page), 242),
                  WM_RESULT_NOTHING);
        // The refusal is silent: the command returns without a message box.
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(CommissionerTabTest, ImportAllAsksForTheMissingSettingBeforeAnyDialog)
{
    MANAGER_HOME_PAGE* page = show_tab(3);
    WORLD& w = *db->world;
    // Host and user are filled in, which leaves the port as the one setting to ask for.
    w.ftp_host = "127.0.0.1";
    w.ftp_user = "commish";
    w.ftp_port = 0;
    WM_BUTTON* import_all = find_button(content(), "Import all teams");
    ASSERT_NE(import_all, nullptr);
    // The callback is static, so the page travels to it as an integer beside the button and the
    // command number.
    EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(import_all, reinterpret_cast<intptr_t>(page), 242),
              WM_RESULT_NOTHING);
    ASSERT_EQ(boxes.size(), 1u);
    // The fixture records a message box as its title and its text joined by a bar.
    EXPECT_EQ(boxes[0], "Cannot start FTP Download|Please enter a valid FTP port first. You'll find the FTP options "
                        "in the Game Setup screen.");
    // The dialog is looked for inside the content area and, below, among the top-level windows, so
    // that it would be found in either place.
    DOWNLOAD_LEAGUE_FILES* open = nullptr;
    walk(content(),
         [&](WM_SCREEN_OBJECT* o)
         {
             if (open == nullptr)
                 open = dynamic_cast<DOWNLOAD_LEAGUE_FILES*>(o);
         });
    EXPECT_EQ(open, nullptr);
    for (WM_SCREEN_OBJECT* o : top_level_list)
        EXPECT_EQ(dynamic_cast<DOWNLOAD_LEAGUE_FILES*>(o), nullptr);

    // With a port the dialog opens; its Cancel stops it and rebuilds every area.
    w.ftp_port = 2121;
    // The message from the refused attempt is dropped, so that the next check speaks only of the
    // second attempt.
    boxes.clear();
    MANAGER_HOME_PAGE::handle_callback(import_all, reinterpret_cast<intptr_t>(page), 242);
    EXPECT_TRUE(boxes.empty());
    DOWNLOAD_LEAGUE_FILES* dialog = nullptr;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (dialog == nullptr)
            dialog = dynamic_cast<DOWNLOAD_LEAGUE_FILES*>(o);
    ASSERT_NE(dialog, nullptr);
    WM_BUTTON* cancel = find_button(dialog, "Cancel");
    ASSERT_NE(cancel, nullptr);
    // Command 536 works on the dialog that holds the button it came from. Closing is only asked
    // for by the returned code, so the dialog still exists and its status text can be read on the
    // next line. It is also still there when import_all, which lies outside it, sends the same
    // command and gets nothing.
    EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(cancel, reinterpret_cast<intptr_t>(page), 536),
              WM_RESULT_RECREATE_ALL_PAGES_CLOSE_ALL);
    EXPECT_EQ(dialog->status_text, "Download canceled.");
    // A Cancel of no dialog of its kind does nothing.
    EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(import_all, reinterpret_cast<intptr_t>(page), 536),
              WM_RESULT_NOTHING);
}
} // namespace

namespace
{
using namespace manager_pages_fixture;
// Adds nothing to the fixture; it gives the click test a suite name of its own and keeps the same
// SetUp.
class CommissionerTabClicks : public CommissionerTabTest
{
};
// "Execute!" takes a click where it is drawn (with the shipped skin's row height) and runs
// the Automator; the rebuilt tab shows the run's log.
TEST_F(CommissionerTabClicks, ExecuteTakesAClick)
{
    db->world->automator_release_dfa = 1;
    // The count starts at 5 and the edit will say -1, so the value found after the click tells
    // whether the Automator ran.
    db->world->automator_dfa_days = 5;
    // The row height must be set before the tab is built, because the place of the button depends
    // on it.
    vorn_layout.PROFILE_PANEL_ROW_HEIGHT = 18;
    MANAGER_HOME_PAGE* page = show_tab(2);
    page->dfa_days_edit->set_text("-1");
    WM_BUTTON* execute = find_button(content(), "Execute!");
    ASSERT_NE(execute, nullptr);
    // Frames are run first, and the button's position is read only after them.
    for (int i = 0; i < 3; ++i)
        frame();
    // The middle of the button is hit. The sums are done as int, hence the casts back to the
    // 16-bit coordinates that click takes.
    click(static_cast<int16_t>(execute->x + execute->width / 2), static_cast<int16_t>(execute->y + execute->height / 2));
    frame();
    EXPECT_EQ(db->world->automator_dfa_days, -1) << "the click ran no Automator";
    // The run ends by rebuilding every page, so the page pointer from before the click must not be
    // used any more. The current page is fetched from the area instead, and the log must have come
    // across to it.
    auto* now = dynamic_cast<MANAGER_HOME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(AREA_CONTENT)->current().page));
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->automator_log, "Please enter the number of days for \"Demote/Release players on DFA\" first.\n");
}
} // namespace

namespace
{
using namespace manager_pages_fixture;
class CommissionerTabDialogs : public CommissionerTabTest
{
  protected:
    // Collects the open dialogs of one class in the order of top_level_list. Two dialogs of the
    // same class both appear, so the caller has to tell them apart.
    template <class DIALOG> std::vector<DIALOG*> open_dialogs()
    {
        std::vector<DIALOG*> out;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<DIALOG*>(o))
                out.push_back(d);
        return out;
    }
    // The dialog's button that sends the command to the page.
    static WM_BUTTON* button_sending(DIALOG_BASE* dialog, intptr_t command)
    {
        // The command a dialog button sends is kept in its record as user_data_2. The first match
        // is returned, or null when no record sends it.
        for (int32_t i = 0; i < dialog->record_count; ++i)
            if (dialog->records[i].user_data_2 == command)
                return dialog->records[i].button;
        return nullptr;
    }
};

// The report dialog and its settings open from their links; each button acts on the
// dialog it belongs to, and none acts without one.
TEST_F(CommissionerTabDialogs, TheReportDialogsButtonsActOnTheirOwnDialog)
{
    MANAGER_HOME_PAGE* page = show_tab(2);
    const auto me = reinterpret_cast<intptr_t>(page);
    WM_BUTTON* center = find_button(content(), "Reports center");
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(center, me, 239), WM_RESULT_NOTHING);
    EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(center, me, 275), WM_RESULT_NOTHING);
    for (int i = 0; i < 3; ++i)
        frame();
    const std::vector<FTP_UPLOAD_DIALOG*> dialogs = open_dialogs<FTP_UPLOAD_DIALOG>();
    ASSERT_EQ(dialogs.size(), 2u);
    // Both dialogs are of the same class, and their order in the list is not relied on; the mode
    // tells which is the report dialog.
    FTP_UPLOAD_DIALOG* report = dialogs[0]->mode == FTP_UPLOAD_INTERACTIVE ? dialogs[0] : dialogs[1];
    FTP_UPLOAD_DIALOG* settings = report == dialogs[0] ? dialogs[1] : dialogs[0];
    EXPECT_EQ(settings->mode, FTP_UPLOAD_SETTINGS);

    WM_BUTTON* toggle = button_sending(report, 542);
    WM_BUTTON* close = button_sending(report, 541);
    WM_BUTTON* cancel = button_sending(settings, 277);
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(close, nullptr);
    ASSERT_NE(cancel, nullptr);
    // The page number is kept so that the toggle can be judged by the change alone, not by a
    // particular page.
    const int16_t before = report->page;
    EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(toggle, me, 542), WM_RESULT_NOTHING);
    EXPECT_NE(report->page, before);
    // The settings' Cancel closes the settings, not the report dialog.
    EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(cancel, me, 277), WM_RESULT_CLOSE_TOP_LEVEL);
    // The class of the dialog is not enough to accept a command: the report dialog is also an
    // FTP_UPLOAD_DIALOG, yet the settings' 277 sent from its button does nothing.
    EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(close, me, 277), WM_RESULT_NOTHING);
    EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(close, me, 541), WM_RESULT_CLOSE_TOP_LEVEL);
    // The close is again only a returned code, so the dialog can still be asked for its status.
    EXPECT_EQ(std::string(report->status_text.c_str()), "Upload canceled.");
    // A button of no dialog does nothing.
    for (int32_t command : {541, 542, 531, 276, 277, 271, 272, 273, 274, 535, 536})
        EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(center, me, command), WM_RESULT_NOTHING) << command;
}
} // namespace
