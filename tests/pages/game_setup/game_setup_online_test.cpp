// The game setup page's Online Options on a small played world (eight clubs): the typed
// server settings as the world keeps them, the rows with online league mode off and on,
// the connection test against the league's FTP server on loopback, the commissioner
// password's prompts, and the league functions with who may use them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "dialogs/online/download_league_files_dialog.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "dialogs/online/league_files_upload_dialog.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_keys.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_online.h"
#include "pages/game_setup/game_setup_page.h"
#include "reports/report_sets/reports_set.h"
#include "tests/app/program_driver.h"
#include "tests/net/peers/ftp_peer_process.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using program_driver::collect;

// One message box as the page code asked for it. The tests compare these by value, so a box shown
// by mistake turns up as an extra entry and a missing one as a wrong count.
struct BOX
{
    std::string title, text;
};
// Owns the objects that record_box hands out as raw pointers. They have to outlive whatever code
// still holds those pointers, so TearDown clears this list only after the base fixture has come
// down.
std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> boxes;
std::vector<BOX> shown_boxes;

// Takes the place of the real box maker: it notes title and text, turning null into an empty
// string, and ignores the buttons and the last number. It returns a real object, because the
// caller expects a pointer to the box it asked for. Nothing is answered here; a test that needs an
// answer sends the command itself.
WM_SCREEN_OBJECT* record_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    shown_boxes.push_back({title != nullptr ? title : "", text != nullptr ? text : ""});
    boxes.push_back(std::make_unique<WM_SCRIPT>(true));
    return boxes.back().get();
}

// Reads the file as raw bytes, so that a search also finds text stored between binary fields. A
// file that cannot be opened reads as an empty string.
std::string read_all(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives each test its own user data folder and a recorder for message boxes on top of the schedule
// pages' world, then offers helpers that find a control by its command and drive the page's
// handlers directly. A control or page pointer belongs to the page that was open when it was
// fetched, so the tests fetch again after opening anew.
class GameSetupOnlineTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        // The base runs first, so that the recorder set on the next line is the box maker that
        // stands when the test body starts.
        SchedulePagesTest::SetUp();
        page_base_services().make_box = record_box;
        shown_boxes.clear();
        // Passwords and team keys are written below $USERDATA. A fresh folder for each test keeps
        // them away from a real user's files and from what an earlier test stored.
        user_data = kwel_test::make_temp_folder("online_user_data");
        fs::create_directories(user_data + "/config");
        set_path_variable("$USERDATA", database_test_paths::folder_at_path(user_data));
    }
    void TearDown() override
    {
        // The order matters: dialogs go while the world they work on still exists, then the shared
        // settings are put back, then the base comes down, then the recorded boxes go, and the
        // folder is deleted last.
        manager->close_all_dialogs(true);
        // This setting is global and outlives the fixture. The folder import test sets it to 1,
        // and left so it would change what later tests in the same process do with imported files.
        app_settings.handle_team_files_after_import = 0;
        remove_path_variable("$USERDATA");
        SchedulePagesTest::TearDown();
        boxes.clear();
        fs::remove_all(user_data);
    }
    GAME_SETUP_PAGE* open(int32_t section = GAME_SETUP_SECTION_ONLINE)
    {
        // The pointer is not kept here; the page is fetched back through show_content, so a test
        // works on the page the screen really shows, and gets null when that is no game setup
        // page.
        new GAME_SETUP_PAGE(1, 0, section);
        return show_content<GAME_SETUP_PAGE>();
    }
    // Every object of the section.
    std::vector<WM_SCREEN_OBJECT*> objects(GAME_SETUP_PAGE* page)
    {
        // A null page or a page without a section frame gives an empty list. The second case is
        // real: a locked world opens the page without a section.
        std::vector<WM_SCREEN_OBJECT*> all;
        if (page != nullptr && page->section_frame != nullptr)
            collect(page->section_frame, all);
        return all;
    }
    // The control sending the command (an edit names it in its first word, a box or
    // button of the page's callback in its second).
    template <typename T> T* control(GAME_SETUP_PAGE* page, int32_t command)
    {
        // Takes the first object of the wanted type that matches. The page's address is compared
        // as an integer, which is how it sits in the control's first word; its command is then in
        // the second. The result is null when the section has no such row, and some tests rely on
        // that to show that a row is missing.
        for (WM_SCREEN_OBJECT* o : objects(page))
            if (auto* c = dynamic_cast<T*>(o);
                c != nullptr && (o->user_data_1 == command ||
                                 (o->user_data_1 == reinterpret_cast<intptr_t>(page) && o->user_data_2 == command)))
                return c;
        return nullptr;
    }
    // Types the text into the edit of the command, as its change report does.
    void type(GAME_SETUP_PAGE* page, int32_t command, const char* text)
    {
        // The edit must be on the open page. A failed ASSERT leaves only this helper, not the
        // calling test, so the test goes on and its own checks on the stored value fail too.
        auto* edit = control<WM_TEXT_EDIT>(page, command);
        ASSERT_NE(edit, nullptr) << command;
        edit->set_text(text);
        // The change report is sent by hand, straight to the page's handler, so the stored value
        // can be checked on the very next line without running a frame.
        page->handle_page(edit, command, 0);
    }
    std::vector<std::string> captions(GAME_SETUP_PAGE* page)
    {
        // Gathers button captions and the texts of script objects, in the order the objects are
        // collected. Scripts with empty text are left out. Edits are not read, so a typed value
        // can never be mistaken for a caption.
        std::vector<std::string> out;
        for (WM_SCREEN_OBJECT* o : objects(page))
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->get_text() != nullptr)
                out.push_back(b->get_text());
            else if (auto* s = dynamic_cast<WM_SCRIPT*>(o);
                     s != nullptr && s->text.value.text != nullptr && *s->text.value.text != '\0')
                out.push_back(s->text.value.text);
        return out;
    }
    ENTER_TEXT_DIALOG* prompt() const
    {
        // The first text prompt among the top-level windows, or null when none is open. Tests use
        // the null to show that a command was refused.
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<ENTER_TEXT_DIALOG*>(o))
                return d;
        return nullptr;
    }
    // Answers the open prompt with the text through its OK button.
    WM_RESULT_CODE answer(GAME_SETUP_PAGE* page, const char* text, int32_t command)
    {
        ENTER_TEXT_DIALOG* d = prompt();
        // EXPECT with a plain return, since gtest's ASSERT macros return nothing and so cannot
        // stand in a function that returns a value.
        EXPECT_NE(d, nullptr);
        if (d == nullptr)
            return WM_RESULT_NOTHING;
        d->get_input()->set_text(text);
        // The prompt's OK button is passed as the sender, and the command tells the page which
        // question was answered: the old password or the new one.
        const WM_RESULT_CODE result = page->handle_page(d->get_button(0), command, 0);
        // The handler only asks for the close by its result; whoever dispatched the command has to
        // carry it out. Here that is this helper, so it takes the prompt off the list before
        // deleting it. Otherwise the list would hold a dead pointer and prompt() would walk over
        // it.
        if (result == WM_RESULT_CLOSE_TOP_LEVEL)
        {
            top_level_list.erase(std::find(top_level_list.begin(), top_level_list.end(), d));
            delete d;
        }
        return result;
    }
    // The path behind $USERDATA, kept so that tests can open the private files directly.
    std::string user_data;
};
} // namespace

TEST(GameSetupOnlineText, TypedServerSettingsAreCleanedAsTheServerNeedsThem)
{
    // Each typed text goes through all three cleaners. For " FTP.Example.ORG/ " the host is
    // trimmed, lower-cased and loses its closing slash; the folder is trimmed too but keeps its
    // case and closing slash and gains a leading one; as a port it is no number, so 0. Blank text
    // stays an empty folder and does not become "/".
    const struct
    {
        const char* typed;
        const char* host;
        const char* folder;
        // 0 means no valid port. 65535 is the highest accepted; 65536 and 70000 must give 0 and
        // not wrap, as 70000 cut to sixteen bits would become 4464. The twenty-digit number does
        // not even fit 64 bits, and "-21" is refused for its sign instead of being read as 21.
        int32_t port;
    } cases[] = {
        {" FTP.Example.ORG/ ", "ftp.example.org", "/FTP.Example.ORG/", 0},
        {"a\\b", "a/b", "/a/b", 0},
        {"", "", "", 0},
        {"   ", "", "", 0},
        {"/reports", "/reports", "/reports", 0},
        {"21", "21", "/21", 21},
        {" 2121 ", "2121", "/2121", 2121},
        {"65535", "65535", "/65535", 65535},
        {"65536", "65536", "/65536", 0},
        {"70000", "70000", "/70000", 0},
        {"0", "0", "/0", 0},
        {"x", "x", "/x", 0},
        {"99999999999999999999", "99999999999999999999", "/99999999999999999999", 0},
        {"-21", "-21", "/-21", 0},
    };
    for (const auto& c : cases)
    {
        // The typed text is printed in brackets, so that blanks at its ends can be seen in a
        // failure message.
        EXPECT_EQ(c.host, clean_ftp_host_text(c.typed)) << "[" << c.typed << "]";
        EXPECT_EQ(c.folder, clean_ftp_folder_text(c.typed)) << "[" << c.typed << "]";
        EXPECT_EQ(c.port, read_ftp_port_text(c.typed)) << "[" << c.typed << "]";
    }
    // Control characters are refused, among them 10 and 13: an FTP command ends with carriage
    // return and line feed, so either one inside a name would cut the command in two.
    for (const uint16_t c : {0, 9, 10, 13, 27, 127})
        EXPECT_FALSE(is_ftp_text_character(c)) << c;
    // Printable characters pass, even those that look special: the space, both angle brackets, the
    // backslash, which the cleaners turn into a slash, and 0xe9, which lies beyond ASCII.
    for (const uint16_t c : {uint16_t{' '}, uint16_t{'a'}, uint16_t{'<'}, uint16_t{'>'}, uint16_t{'\\'}, uint16_t{0xe9}})
        EXPECT_TRUE(is_ftp_text_character(c)) << c;
}

TEST_F(GameSetupOnlineTest, TheRowsFollowOnlineLeagueModeAndItsBoxRebuildsEveryArea)
{
    // Starts with the mode off and a commissioner, so that the rows missing below are missing
    // because of the mode and not because of the manager's role.
    world()->online_league_mode = 0;
    human->set_commissioner_mode(true);
    // Built without a word of warning (a control too small for its scroll bar is one).
    testing::internal::CaptureStderr();
    GAME_SETUP_PAGE* page = open();
    frame();
    // Reading the captured text also ends the capture. It stands before the ASSERT on the page, so
    // that a failed open does not leave stderr captured for the tests that follow.
    EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStderr().find("WARNING"));
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> off = captions(page);
    // Rows that belong to the section in both modes; the same list is checked again after the mode
    // is turned on.
    const std::vector<std::string> common = {"Online League Options", "Set Commish Password", "FTP Options", "Host",
                                             "Port", "Reports Directory", "User", "Password", "Test connection",
                                             "Online League Functions", "Create/upload reports"};
    // Rows that must be absent with the mode off and present with it on. The caption with the
    // folder holds a single backslash on screen.
    const std::vector<std::string> online_only = {"Team Exports Directory", "League File Name",
                                                  "Import all teams from server", "Upload league files",
                                                  "Import all teams from \\import_export folder"};
    for (const std::string& c : common)
        EXPECT_NE(std::find(off.begin(), off.end(), c), off.end()) << c;
    for (const std::string& c : online_only)
        EXPECT_EQ(std::find(off.begin(), off.end(), c), off.end()) << c;
    // With the mode off even the commissioner finds the password button greyed; the same button is
    // checked as enabled once the mode is on.
    EXPECT_FALSE(control<WM_BUTTON>(page, GAME_SETUP_SET_COMMISH_PASSWORD)->enabled);
    // A manager not playing as the commissioner may not turn the mode on: he could not
    // turn it off again.
    human->set_commissioner_mode(false);
    // The page is opened again after each change of role, so that the controls checked are ones
    // built for the new role.
    page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(control<WM_CHECK_BOX>(page, GAME_SETUP_ONLINE_LEAGUE_MODE)->box->enabled);
    GAME_SETUP_PAGE::handle_callback(control<WM_CHECK_BOX>(page, GAME_SETUP_ONLINE_LEAGUE_MODE),
                                     reinterpret_cast<intptr_t>(page), GAME_SETUP_ONLINE_LEAGUE_MODE);
    EXPECT_EQ(0, world()->online_league_mode);
    human->set_commissioner_mode(true);
    page = open();
    ASSERT_NE(page, nullptr);
    // The box turns the mode on and every area is built again, this section with the
    // rows of online leagues.
    auto* box = control<WM_CHECK_BOX>(page, GAME_SETUP_ONLINE_LEAGUE_MODE);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->checked);
    // The state is set by hand and then reported through the callback, in the order of a click:
    // the box has already changed when its page hears of it.
    box->checked = true;
    GAME_SETUP_PAGE::handle_callback(box, reinterpret_cast<intptr_t>(page), GAME_SETUP_ONLINE_LEAGUE_MODE);
    EXPECT_EQ(1, world()->online_league_mode);
    frame();
    // The areas have been built again, so the page is fetched anew after the frame and the
    // controls from before are no longer used.
    page = show_content<GAME_SETUP_PAGE>();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> on = captions(page);
    for (const std::string& c : common)
        EXPECT_NE(std::find(on.begin(), on.end(), c), on.end()) << c;
    for (const std::string& c : online_only)
        EXPECT_NE(std::find(on.begin(), on.end(), c), on.end()) << c;
    EXPECT_TRUE(control<WM_CHECK_BOX>(page, GAME_SETUP_ONLINE_LEAGUE_MODE)->checked);
    EXPECT_TRUE(control<WM_BUTTON>(page, GAME_SETUP_SET_COMMISH_PASSWORD)->enabled);
    // Every function works.
    const struct
    {
        int32_t command;
        bool enabled;
    } functions[] = {{GAME_SETUP_CREATE_UPLOAD_REPORTS, true},
                     {GAME_SETUP_IMPORT_TEAMS_FROM_SERVER, true},
                     {GAME_SETUP_UPLOAD_LEAGUE_FILES, true},
                     {GAME_SETUP_IMPORT_TEAMS_FROM_FOLDER, true}};
    for (const auto& f : functions)
    {
        auto* b = control<WM_BUTTON>(page, f.command);
        ASSERT_NE(b, nullptr) << f.command;
        EXPECT_EQ(f.enabled, b->enabled) << f.command;
    }
    // The password edit draws stars.
    auto* password = control<WM_TEXT_EDIT>(page, GAME_SETUP_FTP_PASSWORD);
    ASSERT_NE(password, nullptr);
    // The flag is one bit among the edit's draw flags, hence the test with a mask and not for
    // equality.
    EXPECT_NE(0, password->draw_flags & WM_TE_PASSWORD);
}

TEST_F(GameSetupOnlineTest, TypedSettingsAreStoredAtOnceAndThePasswordOnlyInThePrivateFile)
{
    world()->online_league_mode = 1;
    GAME_SETUP_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    // Nothing is saved or closed between the typing and the checks: each change report alone has
    // to bring the cleaned value into the world.
    type(page, GAME_SETUP_FTP_HOST, " FTP.Example.ORG/ ");
    type(page, GAME_SETUP_FTP_PORT, "2121");
    // One backslash is typed here. It is stored as "/league/reports": the separator is turned and
    // a leading slash added.
    type(page, GAME_SETUP_FTP_REPORTS_DIRECTORY, "league\\reports");
    type(page, GAME_SETUP_FTP_TEAM_EXPORTS_DIRECTORY, "exports");
    // The league file name loses only the blanks at its ends; the one inside stays.
    type(page, GAME_SETUP_LEAGUE_FILE_NAME, "  my league ");
    type(page, GAME_SETUP_FTP_USER, "commish");
    type(page, GAME_SETUP_FTP_PASSWORD, "pw-Lq55-private");
    EXPECT_STREQ("ftp.example.org", world()->ftp_host.c_str());
    EXPECT_EQ(2121, world()->ftp_port);
    EXPECT_STREQ("/league/reports", world()->reports_directory.c_str());
    EXPECT_STREQ("/exports", world()->team_exports_directory.c_str());
    EXPECT_STREQ("my league", world()->league_file_name.c_str());
    EXPECT_STREQ("commish", world()->ftp_user.c_str());
    EXPECT_STREQ("pw-Lq55-private", world()->ftp_password.c_str());
    // A port that is none is kept as 0, which every connect refuses.
    type(page, GAME_SETUP_FTP_PORT, "70000");
    EXPECT_EQ(0, world()->ftp_port);
    type(page, GAME_SETUP_FTP_PORT, "21");
    // A control character that reached the edit (the edit's filter keeps typing and
    // pasting out) is never stored.
    auto* user = control<WM_TEXT_EDIT>(page, GAME_SETUP_FTP_USER);
    // The text is assigned straight to the member, past set_text and the edit's filter, to give
    // the page's handler a value that typing could not produce. Sent as it is, the part behind the
    // line break would reach the server as a command of its own.
    user->text.assign("commish\r\nDELE x");
    page->handle_page(user, GAME_SETUP_FTP_USER, 0);
    EXPECT_STREQ("commish", world()->ftp_user.c_str());
    // The password reached the private file, and the saved game holds none of it.
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    // The folder "private" was not made by SetUp, which creates only "config"; storing the
    // password has to make it.
    const fs::path private_file = fs::path(user_data) / "config" / "private" / "ftp_passwords";
    ASSERT_TRUE(fs::exists(private_file));
    EXPECT_NE(read_all(private_file).find("pw-Lq55-private"), std::string::npos);
    struct stat mode{};
    ASSERT_EQ(0, stat(private_file.c_str(), &mode));
    // 0600 lets the owner read and write and gives nobody else anything. The mask 0777 cuts off
    // the bits of st_mode that tell the kind of file and would spoil the comparison.
    EXPECT_EQ(0600u, mode.st_mode & 0777);
    // Every regular file below the saved games is searched, not one named file, so a password that
    // slipped into some other part of the save would be found as well.
    for (const auto& entry : fs::recursive_directory_iterator(saved_games))
        if (entry.is_regular_file())
        {
            EXPECT_EQ(read_all(entry.path()).find("pw-Lq55-private"), std::string::npos) << entry.path();
        }
    // A fresh read of the password under the same user and host finds it.
    world()->ftp_password = "";
    // The member was emptied just before, so the value can only come from the private file. It is
    // looked up by the user and host stored in the world, which must therefore be the ones under
    // which it was saved.
    EXPECT_TRUE(world()->load_ftp_password());
    EXPECT_STREQ("pw-Lq55-private", world()->ftp_password.c_str());
}

TEST_F(GameSetupOnlineTest, AManagersLockedCopyLetsHimChangeHisOwnServerSettingsAndNothingOfTheCommissioners)
{
    world()->online_league_mode = 1;
    // A world counts as locked only with a password set, so this has to come before the lock is
    // checked in the loop below.
    ASSERT_TRUE(world()->set_password("league-pw"));
    human->set_commissioner_mode(false);
    // One setting of the server: the command that stores it, the text typed, how to read it back
    // from the world, and what must be stored after cleaning.
    struct FIELD
    {
        int32_t command;
        const char* typed;
        // A plain function pointer, which the lambdas below can fill because they capture nothing.
        // The port is given as decimal text, so that all settings compare as strings.
        std::string (*kept)(const WORLD&);
        const char* stored;
    };
    const FIELD fields[] = {
        {GAME_SETUP_FTP_HOST, " FTP.Home.ORG/ ", [](const WORLD& w) { return std::string(w.ftp_host.c_str()); },
         "ftp.home.org"},
        {GAME_SETUP_FTP_PORT, "2121", [](const WORLD& w) { return std::to_string(w.ftp_port); }, "2121"},
        {GAME_SETUP_FTP_REPORTS_DIRECTORY, "site", [](const WORLD& w) { return std::string(w.reports_directory.c_str()); },
         "/site"},
        {GAME_SETUP_FTP_TEAM_EXPORTS_DIRECTORY, "league",
         [](const WORLD& w) { return std::string(w.team_exports_directory.c_str()); }, "/league"},
        {GAME_SETUP_LEAGUE_FILE_NAME, "his league", [](const WORLD& w) { return std::string(w.league_file_name.c_str()); },
         "his league"},
        {GAME_SETUP_FTP_USER, "mgr", [](const WORLD& w) { return std::string(w.ftp_user.c_str()); }, "mgr"},
        {GAME_SETUP_FTP_PASSWORD, "his-ftp-pw", [](const WORLD& w) { return std::string(w.ftp_password.c_str()); },
         "his-ftp-pw"},
    };
    // The commissioner's master waiting for its password shows nothing and stores
    // nothing; a manager's copy of the league opens on his own Online Options.
    const struct
    {
        // The world's own flag that tells a manager's copy from the commissioner's master; it
        // alone differs between the two rounds.
        uint8_t member_copy;
        bool his;
    } copies[] = {{0, false}, {1, true}};
    // The master goes first, while the world still has none of the typed values. After the other
    // round the settings would already equal what is typed, and a wrongly stored value would go
    // unnoticed.
    for (const auto& copy : copies)
    {
        SCOPED_TRACE(copy.member_copy);
        world()->member_copy = copy.member_copy;
        // Locked again in each round, so that nothing done in one round can open the next one.
        world()->unlocked = 0;
        ASSERT_TRUE(world()->is_locked());
        // Opened on Global Setup on purpose: the master shows no section at all, while the
        // manager's copy must land on Online Options instead of the section asked for.
        GAME_SETUP_PAGE* page = open(GAME_SETUP_SECTION_GLOBAL_SETUP);
        ASSERT_NE(page, nullptr);
        if (!copy.his)
        {
            EXPECT_EQ(page->section_frame, nullptr);
            for (const FIELD& f : fields)
            {
                const std::string before = f.kept(*world());
                // A locked page has no edits to type into, so the test builds one carrying the
                // command and hands it to the page. This shows that the handler itself refuses,
                // not merely that the row is missing.
                auto edit = std::make_unique<WM_TEXT_EDIT>(0, 0, 100, 150, f.typed, get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"),
                                                          nullptr, f.command, 0);
                page->handle_page(edit.get(), f.command, 0);
                EXPECT_EQ(f.kept(*world()), before) << f.command;
            }
            continue;
        }
        ASSERT_NE(page->section_frame, nullptr);
        EXPECT_EQ(page->section_id, GAME_SETUP_SECTION_ONLINE);
        const std::vector<std::string> shown = captions(page);
        // The names of other sections must not appear either, or he could move on to settings that
        // are the commissioner's.
        for (const char* other : {"Global Setup", "League Setup", "Almanac Options"})
            EXPECT_EQ(std::find(shown.begin(), shown.end(), other), shown.end()) << other;
        for (const FIELD& f : fields)
        {
            type(page, f.command, f.typed);
            EXPECT_EQ(f.kept(*world()), f.stored) << f.command;
        }
        // His password went to his private file under his own login and host.
        world()->ftp_password = "";
        // Emptied first and then loaded again, so the value must have come from the file and not
        // from what was typed into the world.
        EXPECT_TRUE(world()->load_ftp_password());
        EXPECT_STREQ("his-ftp-pw", world()->ftp_password.c_str());
        // The commissioner's settings stay out of his reach.
        EXPECT_FALSE(control<WM_CHECK_BOX>(page, GAME_SETUP_ONLINE_LEAGUE_MODE)->box->enabled);
        // The rest of the section is drawn for him but greyed: the password button and all four
        // league functions.
        EXPECT_FALSE(control<WM_BUTTON>(page, GAME_SETUP_SET_COMMISH_PASSWORD)->enabled);
        for (int32_t command : {GAME_SETUP_CREATE_UPLOAD_REPORTS, GAME_SETUP_IMPORT_TEAMS_FROM_SERVER,
                                GAME_SETUP_UPLOAD_LEAGUE_FILES, GAME_SETUP_IMPORT_TEAMS_FROM_FOLDER})
            EXPECT_FALSE(control<WM_BUTTON>(page, command)->enabled) << command;
        GAME_SETUP_PAGE::handle_callback(control<WM_CHECK_BOX>(page, GAME_SETUP_ONLINE_LEAGUE_MODE),
                                         reinterpret_cast<intptr_t>(page), GAME_SETUP_ONLINE_LEAGUE_MODE);
        EXPECT_EQ(1, world()->online_league_mode);
        // The command is sent in spite of the greyed button. No prompt may open, and the world
        // must still be locked after all he has stored.
        page->handle_page(control<WM_BUTTON>(page, GAME_SETUP_SET_COMMISH_PASSWORD), GAME_SETUP_SET_COMMISH_PASSWORD, 0);
        EXPECT_EQ(prompt(), nullptr);
        EXPECT_TRUE(world()->is_locked());
    }
}

TEST_F(GameSetupOnlineTest, TestConnectionLogsInAndOpensOrMakesTheLeaguesFolders)
{
    const std::string root = kwel_test::make_temp_folder("online_ftp_root");
    // Only the reports folder exists beforehand. The exports folder "/league/exports" has to be
    // made by the connection test, two levels deep.
    fs::create_directories(root + "/reports");
    ftp_peer::PROCESS peer;
    // The peer is a separate FTP server process with the temporary folder as its root and a single
    // user. It picks the port, which the test reads from peer.port afterwards.
    if (!peer.start({"--root", root, "--user", "commish:pw-Tc31:/:elradfmwMT"}))
    {
        // The folder is removed before either way out, since GTEST_SKIP and FAIL both return at
        // once. A skip reason means the server cannot be run on this machine; any other failure to
        // start fails the test.
        fs::remove_all(root);
        if (!peer.skip_reason.empty())
            GTEST_SKIP() << peer.skip_reason;
        FAIL() << peer.error;
    }
    // The first line of every box that follows a successful login; the results for the folders are
    // added behind an empty line.
    const std::string ok = "VORN connected successfully to your FTP server.\n";
    const struct
    {
        const char* name;
        bool online;
        const char* password;
        int32_t port; // 0: the peer's
        const char* reports;
        const char* exports;
        // The one box that must appear, title and text. Offline the text still tells of the
        // exports folder as tested, though nothing is tried there; the check of the disk after the
        // loop shows the difference.
        BOX expected;
    } cases[] = {
        {"both folders there or made", true, "pw-Tc31", 0, "/reports", "/league/exports",
         {"FTP Connection",
          ok + "\n'Reports Directory' tested successfully.\n'Team Exports Directory' tested successfully."}},
        {"offline the exports folder is not tried", false, "pw-Tc31", 0, "/reports", "/never/made",
         {"FTP Connection",
          ok + "\n'Reports Directory' tested successfully.\n'Team Exports Directory' tested successfully."}},
        {"a folder that cannot be made", true, "pw-Tc31", 0, "/reports", "/denied/x",
         {"FTP Connection", ok + "\n'Reports Directory' tested successfully.\nAttention - VORN could not open the "
                                 "'Team Exports Directory'!"}},
        {"a wrong password", true, "wrong", 0, "/reports", "/league/exports",
         {"FTP Connection", "VORN could not connect to the server."}},
        {"no port", true, "pw-Tc31", -1, "/reports", "/league/exports",
         {"Error!", "The port must be a number from 1 to 65535."}},
    };
    // The server cannot make this one: a file stands where its first level would be.
    std::ofstream(root + "/denied") << "a file";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        WORLD& w = *world();
        w.online_league_mode = c.online ? 1 : 0;
        w.ftp_host = "127.0.0.1";
        w.ftp_user = "commish";
        w.ftp_password = c.password;
        // The table's 0 picks the peer's real port; any other value, here -1, stores 0, which is
        // the world's value for no valid port and brings up the error box before any connection.
        w.ftp_port = c.port == 0 ? peer.port : 0;
        w.reports_directory = c.reports;
        w.team_exports_directory = c.exports;
        GAME_SETUP_PAGE* page = open();
        ASSERT_NE(page, nullptr);
        // Cleared in each round, so that the count of one below speaks for this case alone.
        shown_boxes.clear();
        // The command works without a sender, so null is passed. The whole test of the connection
        // is done when the call returns, with its box already recorded.
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_FTP_TEST_CONNECTION, 0));
        ASSERT_EQ(1u, shown_boxes.size());
        EXPECT_EQ(c.expected.title, shown_boxes[0].title);
        EXPECT_EQ(c.expected.text, shown_boxes[0].text);
    }
    // The messages are not taken at their word: the first case must have left the folder on the
    // server's disk, and the offline case must have created nothing, not even "/never".
    EXPECT_TRUE(fs::is_directory(root + "/league/exports"));
    EXPECT_FALSE(fs::exists(root + "/never"));
    // The server is stopped before its root is deleted, so that it does not serve a folder that is
    // disappearing.
    peer.stop();
    fs::remove_all(root);
}

TEST_F(GameSetupOnlineTest, TheCommissionerPasswordIsSetAfterTheOldOneAndNeverRemoved)
{
    WORLD& w = *world();
    w.online_league_mode = 1;
    human->set_commissioner_mode(true);
    GAME_SETUP_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    // No password yet: the new one is asked at once, masked.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_SET_COMMISH_PASSWORD, 0));
    ASSERT_NE(prompt(), nullptr);
    EXPECT_STREQ("Enter new Commish Password", prompt()->get_title());
    // The flag asks the prompt to mask what is typed.
    EXPECT_NE(0, prompt()->flags & ENTER_TEXT_PASSWORD);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, answer(page, "first-Pw", GAME_SETUP_NEW_COMMISH_PASSWORD));
    // The stored form must be there and must not contain the typed text, so only check_password
    // can tell whether a password fits.
    ASSERT_GT(w.password.length(), 0);
    EXPECT_EQ(std::string(w.password.c_str()).find("first-Pw"), std::string::npos) << "kept in the clear";
    EXPECT_TRUE(w.check_password("first-Pw"));

    // With one, the old one first: a wrong one is refused and leaves the world locked.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_SET_COMMISH_PASSWORD, 0));
    ASSERT_NE(prompt(), nullptr);
    EXPECT_STREQ("Enter old Commish Password", prompt()->get_title());
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, answer(page, "guess", GAME_SETUP_OLD_COMMISH_PASSWORD));
    // Exactly one box in the whole test so far: setting the first password was silent, and the
    // wrong old one is answered once.
    ASSERT_EQ(1u, shown_boxes.size());
    EXPECT_EQ("Wrong Commish Password entered!", shown_boxes[0].text);
    EXPECT_TRUE(w.is_locked());
    EXPECT_EQ(nullptr, prompt());
    // Locked, the section and its handlers do nothing.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_SET_COMMISH_PASSWORD, 0));
    EXPECT_EQ(nullptr, prompt());

    // The right old one: the new prompt opens on the next frame.
    ASSERT_TRUE(w.check_password("first-Pw"));
    // The successful check just above also unlocked the world: the same command did nothing a
    // moment ago and now opens the prompt for the old password.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_SET_COMMISH_PASSWORD, 0));
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, answer(page, "first-Pw", GAME_SETUP_OLD_COMMISH_PASSWORD));
    // Between the two prompts there is none. The right answer only asks for the close and leaves a
    // request behind, which monitor_page picks up once the old prompt is gone.
    EXPECT_EQ(nullptr, prompt());
    page->monitor_page();
    ASSERT_NE(prompt(), nullptr);
    EXPECT_STREQ("Enter new Commish Password", prompt()->get_title());
    // An empty new one removes nothing.
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, answer(page, "", GAME_SETUP_NEW_COMMISH_PASSWORD));
    // The old password still fits after the empty answer, so the league cannot lose its protection
    // by pressing OK on an empty field.
    EXPECT_TRUE(w.check_password("first-Pw"));

    // A manager who is not the commissioner opens no prompt, even by the command.
    human->set_commissioner_mode(false);
    // The world is unlocked at this point, so the refusal comes from the role alone.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, GAME_SETUP_SET_COMMISH_PASSWORD, 0));
    EXPECT_EQ(nullptr, prompt());
}

TEST_F(GameSetupOnlineTest, ImportFromTheFolderNamesTheTopClubsThatDidNotImport)
{
    WORLD& w = *world();
    w.online_league_mode = 1;
    human->set_commissioner_mode(true);
    // Two clubs sent their files; the rest did not.
    for (int32_t id : {2, 5})
        ASSERT_TRUE(database->get_team(id)->export_team_file()) << id;
    // The expected list is built from the world in the order of its team array, with the two
    // senders left out. Deleted teams, all-star teams and teams with a parent club are not
    // expected in the message. Names are joined by a comma and a blank, so two clubs A and B would
    // read "A, B".
    std::string expected;
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* t = static_cast<TEAM*>(database->teams.items[i]);
            t != nullptr && t->deleted == 0 && t->allstar_team == 0 && t->parent_team_id == 0 && t->team_id != 2 &&
            t->team_id != 5)
            expected += (expected.empty() ? "" : ", ") + std::string(t->get_name(false).c_str());
    // Without this a world in which all clubs had sent their files would leave nothing to name,
    // and the comparison below would be of an empty list.
    ASSERT_FALSE(expected.empty());
    const fs::path folder = database->import_export_folder->get_path();
    // Asks the import to remove each team file after reading it; the two checks for the files
    // below depend on it. TearDown sets it back.
    app_settings.handle_team_files_after_import = 1;
    GAME_SETUP_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    auto* button = control<WM_BUTTON>(page, GAME_SETUP_IMPORT_TEAMS_FROM_FOLDER);
    ASSERT_NE(button, nullptr);
    GAME_SETUP_PAGE::handle_callback(button, reinterpret_cast<intptr_t>(page), GAME_SETUP_IMPORT_TEAMS_FROM_FOLDER);
    // The import runs to its end inside the callback, so its report can be checked without a
    // frame.
    ASSERT_EQ(1u, shown_boxes.size());
    EXPECT_EQ("Information", shown_boxes[0].title);
    EXPECT_EQ("The following teams did not import: " + expected, shown_boxes[0].text);
    // The imported files are gone, as the setting says.
    EXPECT_FALSE(fs::exists(folder / "team_2.vorn"));
    EXPECT_FALSE(fs::exists(folder / "team_5.vorn"));

    // A manager who is not the commissioner finds the functions disabled and the
    // commands refused.
    human->set_commissioner_mode(false);
    // Opened again for the manager without the commissioner's role, so that the enabled states are
    // those of a page built for him.
    page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(control<WM_BUTTON>(page, GAME_SETUP_IMPORT_TEAMS_FROM_FOLDER)->enabled);
    EXPECT_FALSE(control<WM_BUTTON>(page, GAME_SETUP_UPLOAD_LEAGUE_FILES)->enabled);
    EXPECT_FALSE(control<WM_CHECK_BOX>(page, GAME_SETUP_ONLINE_LEAGUE_MODE)->box->enabled);
    shown_boxes.clear();
    GAME_SETUP_PAGE::handle_callback(button, reinterpret_cast<intptr_t>(page), GAME_SETUP_IMPORT_TEAMS_FROM_FOLDER);
    GAME_SETUP_PAGE::handle_callback(button, reinterpret_cast<intptr_t>(page), GAME_SETUP_UPLOAD_LEAGUE_FILES);
    // Silence is part of the refusal: neither an import report nor an error may appear, and no
    // upload dialog may stand among the top-level windows.
    EXPECT_TRUE(shown_boxes.empty());
    for (WM_SCREEN_OBJECT* o : top_level_list)
        EXPECT_EQ(nullptr, dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG*>(o));
}

TEST_F(GameSetupOnlineTest, UploadLeagueFilesOpensItsDialogWhoseCancelClosesIt)
{
    world()->online_league_mode = 1;
    human->set_commissioner_mode(true);
    GAME_SETUP_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    auto* button = control<WM_BUTTON>(page, GAME_SETUP_UPLOAD_LEAGUE_FILES);
    ASSERT_NE(button, nullptr);
    GAME_SETUP_PAGE::handle_callback(button, reinterpret_cast<intptr_t>(page), GAME_SETUP_UPLOAD_LEAGUE_FILES);
    // Searches the list of top-level windows, because the callback does not hand back the dialog
    // it opened.
    LEAGUE_FILES_UPLOAD_DIALOG* dialog = nullptr;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* d = dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG*>(o))
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(LEAGUE_FILES_UPLOAD_INTERACTIVE, dialog->mode);
    // Its Cancel, answered for its own dialog: stopped, and the dialog closes.
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
              GAME_SETUP_PAGE::handle_callback(dialog->get_button(1), reinterpret_cast<intptr_t>(page),
                                               GAME_SETUP_LEAGUE_FILES_CANCEL));
    // The handler reports that the dialog should close but does not delete it, so its last status
    // can still be read here. What is left open is closed by TearDown.
    EXPECT_EQ("Upload canceled.", dialog->status_text);
    // A Cancel of no dialog does nothing.
    EXPECT_EQ(WM_RESULT_NOTHING, GAME_SETUP_PAGE::handle_callback(button, reinterpret_cast<intptr_t>(page),
                                                                  GAME_SETUP_LEAGUE_FILES_CANCEL));
}

TEST_F(GameSetupOnlineTest, TheReportDialogsOpenFromTheirButtonsAndTheirButtonsActOnTheirOwnDialog)
{
    human->set_commissioner_mode(true);
    // Takes the last match in the list, so the dialog opened most recently wins if there are
    // several.
    auto newest_report_dialog = []() -> FTP_UPLOAD_DIALOG* {
        FTP_UPLOAD_DIALOG* found = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<FTP_UPLOAD_DIALOG*>(o))
                found = d;
        return found;
    };
    // Finds a button by its kind and not by its place, since the report dialog's buttons differ
    // with its mode. Null when the dialog has no button of that kind.
    auto button_of = [](DIALOG_BASE* dialog, DIALOG_BUTTON_KIND kind) -> WM_SCREEN_OBJECT* {
        for (int32_t i = 0; i < dialog->record_count; ++i)
            if (dialog->records[i].kind == kind)
                return dialog->records[i].button;
        return nullptr;
    };
    // Online mode off: the report upload is there all the same.
    GAME_SETUP_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    // Callbacks receive their page as an integer. This value belongs to the page opened just
    // above; the almanac part further down opens another one and converts its address anew.
    const auto page_word = reinterpret_cast<intptr_t>(page);
    auto* button = control<WM_BUTTON>(page, GAME_SETUP_CREATE_UPLOAD_REPORTS);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->enabled);
    GAME_SETUP_PAGE::handle_callback(button, page_word, GAME_SETUP_CREATE_UPLOAD_REPORTS);
    FTP_UPLOAD_DIALOG* reports = newest_report_dialog();
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(FTP_UPLOAD_INTERACTIVE, reports->mode);
    // The name of the report set tells which choices the dialog edits: here the online league's,
    // further down the season almanac's.
    EXPECT_STREQ("reports_set_online_league", reports->engine.set_name.c_str());
    GAME_SETUP_PAGE::handle_callback(button_of(reports, DIALOG_BUTTON_POSITIVE), page_word,
                                     GAME_SETUP_REPORTS_TOGGLE_PAGE);
    // The dialog starts on page 0 and its positive button turns to page 1. The button is the
    // dialog's own, and that is how the page knows which dialog to turn.
    EXPECT_EQ(1, reports->page);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, GAME_SETUP_PAGE::handle_callback(button_of(reports, DIALOG_BUTTON_NEGATIVE),
                                                                          page_word, GAME_SETUP_REPORTS_CLOSE));
    EXPECT_STREQ("Upload canceled.", reports->status_text.c_str());
    // A button of no report dialog does nothing.
    EXPECT_EQ(WM_RESULT_NOTHING, GAME_SETUP_PAGE::handle_callback(button, page_word, GAME_SETUP_REPORTS_CLOSE));
    // The callback only returned the close code, so the test carries the close out: off the
    // top-level list first, then deleted.
    reports->remove_top_level_object(reports, false, false);
    delete reports;

    // The almanac's "Edit Profile": its set in the settings mode; Cancel keeps the saved
    // set, "Save settings" writes it.
    page = open(GAME_SETUP_SECTION_ALMANAC);
    ASSERT_NE(page, nullptr);
    auto* edit = control<WM_BUTTON>(page, GAME_SETUP_EDIT_ALMANAC_PROFILE);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->enabled);
    // Cancel has to come before Save. The set starts at level 1 and the toggle makes it 0: after
    // Cancel the saved set must still read 1, after Save it reads 0. The other way round, Save
    // would already have changed the level that Cancel is expected to keep.
    for (const int32_t answer : {GAME_SETUP_ALMANAC_SETTINGS_CANCEL, GAME_SETUP_ALMANAC_SETTINGS_SAVE})
    {
        page->handle_page(edit, GAME_SETUP_EDIT_ALMANAC_PROFILE, 0);
        FTP_UPLOAD_DIALOG* almanac = newest_report_dialog();
        ASSERT_NE(almanac, nullptr);
        EXPECT_EQ(FTP_UPLOAD_ALMANAC_SETTINGS, almanac->mode);
        EXPECT_STREQ("reports_set_season_almanac", almanac->engine.set_name.c_str());
        // The settings mode offers no edit for the number of days, so code that reads it must
        // expect null there.
        EXPECT_EQ(nullptr, almanac->days_edit);
        // Changes the choice in the dialog's engine directly; what counts is whether the button
        // pressed next carries the change to the saved set.
        almanac->engine.toggle_report_level();
        const DIALOG_BUTTON_KIND kind =
            answer == GAME_SETUP_ALMANAC_SETTINGS_SAVE ? DIALOG_BUTTON_POSITIVE : DIALOG_BUTTON_NEGATIVE;
        EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
                  GAME_SETUP_PAGE::handle_callback(button_of(almanac, kind), reinterpret_cast<intptr_t>(page), answer));
        almanac->remove_top_level_object(almanac, false, false);
        delete almanac;
        // A new object loads the set from where it is stored, so the check sees what was written
        // and not what the dialog still holds in memory.
        REPORTS_SET saved;
        ASSERT_TRUE(saved.load(REPORTS_SET_SEASON_ALMANAC));
        EXPECT_EQ(answer == GAME_SETUP_ALMANAC_SETTINGS_SAVE ? 0 : 1, saved.online_league_level) << answer;
    }
}

// The almanac's "Edit Profile" for a manager who is not the commissioner: in a game played
// here alone it opens the almanac's settings, as the dump profiles beside it do (it did
// nothing on his click); in an online league the choices are the commissioner's, and the
// button is greyed instead of ignoring him.
TEST_F(GameSetupOnlineTest, TheAlmanacProfileIsTheLoneManagersOwnAndTheOnlineCommissionersOnly)
{
    // The test rests on the fixture's manager not being the commissioner; if that changes, the
    // expectations for the online round no longer hold.
    ASSERT_FALSE(human->is_commissioner());
    for (const uint8_t online : {uint8_t{0}, uint8_t{1}})
    {
        world()->online_league_mode = online;
        GAME_SETUP_PAGE* page = open(GAME_SETUP_SECTION_ALMANAC);
        ASSERT_NE(page, nullptr);
        auto* edit = control<WM_BUTTON>(page, GAME_SETUP_EDIT_ALMANAC_PROFILE);
        ASSERT_NE(edit, nullptr);
        // The flag is printed as an int, because a uint8_t would go to the stream as a character.
        EXPECT_EQ(online == 0, edit->enabled) << int{online};
        // The command is sent in both rounds, even with the button greyed, so the handler has to
        // refuse by itself in the online league.
        page->handle_page(edit, GAME_SETUP_EDIT_ALMANAC_PROFILE, 0);
        FTP_UPLOAD_DIALOG* almanac = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<FTP_UPLOAD_DIALOG*>(o))
                almanac = d;
        if (online != 0)
        {
            EXPECT_EQ(nullptr, almanac);
            continue;
        }
        ASSERT_NE(almanac, nullptr);
        EXPECT_EQ(FTP_UPLOAD_ALMANAC_SETTINGS, almanac->mode);
        EXPECT_STREQ("reports_set_season_almanac", almanac->engine.set_name.c_str());
        // Saved, the almanac keeps the whole season's box scores, game logs and news: a new
        // set's week written back cut them to the last seven days.
        almanac->save_settings();
        // Taken down within the round, or the search in the online round would find this dialog
        // and take it for a new one.
        almanac->remove_top_level_object(almanac, false, false);
        delete almanac;
        REPORTS_SET saved;
        ASSERT_TRUE(saved.load(REPORTS_SET_SEASON_ALMANAC));
        // 0 days back means no limit, which keeps the whole season.
        EXPECT_EQ(0, saved.get_days_back());
    }
}

TEST_F(GameSetupOnlineTest, ImportFromTheServerAsksForMissingSettingsThenRunsItsDialogFrameByFrame)
{
    WORLD& w = *world();
    w.online_league_mode = 1;
    human->set_commissioner_mode(true);
    GAME_SETUP_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    auto* button = control<WM_BUTTON>(page, GAME_SETUP_IMPORT_TEAMS_FROM_SERVER);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->enabled);
    // Sends a command as its control would, through the page's static callback, and returns the
    // result so that a close can be checked.
    const auto press = [&](WM_SCREEN_OBJECT* object, int32_t command)
    { return GAME_SETUP_PAGE::handle_callback(object, reinterpret_cast<intptr_t>(page), command); };
    const auto download_dialog = [&]() -> DOWNLOAD_LEAGUE_FILES*
    {
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<DOWNLOAD_LEAGUE_FILES*>(o))
                return d;
        return nullptr;
    };
    // Only the first missing setting is named, and no dialog opens.
    const struct
    {
        // The rows follow the order in which the settings are asked for: host, user, port. The
        // first row lacks all three and only the host is named; the second fills the host, the
        // third the user too, so that the port is the last thing missing.
        const char* host;
        const char* user;
        int32_t port;
        const char* text;
    } missing[] = {
        {"", "", 0, "Please enter a host name first. You'll find the FTP options in the Game Setup screen."},
        {"127.0.0.1", "", 0, "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen."},
        {"127.0.0.1", "commish", 0, "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen."},
    };
    for (const auto& m : missing)
    {
        w.ftp_host = m.host;
        w.ftp_user = m.user;
        w.ftp_port = m.port;
        shown_boxes.clear();
        press(button, GAME_SETUP_IMPORT_TEAMS_FROM_SERVER);
        ASSERT_EQ(1u, shown_boxes.size()) << m.text;
        EXPECT_EQ("Cannot start FTP Download", shown_boxes[0].title);
        EXPECT_EQ(m.text, shown_boxes[0].text);
        // The refusal comes before the dialog is made, so there is nothing to close afterwards.
        EXPECT_EQ(nullptr, download_dialog());
    }

    // With a server that holds no club's file: every club is tried and told "Error".
    const std::string root = kwel_test::make_temp_folder("online_download_root");
    ftp_peer::PROCESS peer;
    if (!peer.start({"--root", root, "--user", "commish:pw-Dl42:/:elradfmwMT"}))
    {
        fs::remove_all(root);
        if (!peer.skip_reason.empty())
            GTEST_SKIP() << peer.skip_reason;
        FAIL() << peer.error;
    }
    // The host and the user are still those of the last row above; only the port, the password and
    // the exports folder are needed to make the settings complete.
    w.ftp_port = peer.port;
    w.ftp_password = "pw-Dl42";
    w.team_exports_directory = "/exports";
    shown_boxes.clear();
    press(button, GAME_SETUP_IMPORT_TEAMS_FROM_SERVER);
    EXPECT_TRUE(shown_boxes.empty());
    DOWNLOAD_LEAGUE_FILES* dialog = download_dialog();
    ASSERT_NE(dialog, nullptr);
    // One entry for each of the world's eight clubs, listed before anything is downloaded.
    ASSERT_EQ(8u, dialog->engine.entries.size());
    // "Start Download" only arms the wait; the third frame after it logs in. Frames of
    // the screen run the dialog as the program does.
    press(dialog->get_button(1), GAME_SETUP_START_DOWNLOAD);
    // Nothing is downloading after the press nor after the next two frames; the first of these
    // shows the status text. That way the text is on screen before the login, which holds up the
    // frame it runs in.
    EXPECT_FALSE(dialog->engine.downloading);
    frame();
    EXPECT_EQ("Connecting to server...", dialog->status_text);
    frame();
    EXPECT_FALSE(dialog->engine.downloading);
    frame();
    EXPECT_TRUE(dialog->engine.downloading);
    // The root was empty, so the exports folder can only have been made during the frame that
    // logged in.
    EXPECT_TRUE(fs::is_directory(root + "/exports"));
    // One club a frame, the first frame announcing the first.
    int32_t frames = 0;
    // The limit of 20 ends the loop if the download never finishes; the count below then fails
    // instead of the test hanging.
    while (dialog->engine.downloading && frames < 20)
    {
        frame();
        ++frames;
    }
    // Eight clubs and one frame to announce the first make nine. The other announcements share a
    // frame with the club before them.
    EXPECT_EQ(9, frames);
    EXPECT_EQ("FTP download complete.", dialog->status_text);
    // A missing file is a result for its club and does not stop the run: all entries end with
    // status 2, the error, and the download as a whole still counts as complete.
    for (const TEAM_FILE_ENTRY& e : dialog->engine.entries)
        EXPECT_EQ(2, e.ftp_status) << e.name;
    // Cancel stops, tells so and closes its own dialog.
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, press(dialog->get_button(2), GAME_SETUP_CANCEL_DOWNLOAD));
    EXPECT_EQ("Download canceled.", dialog->status_text);
    peer.stop();
    fs::remove_all(root);
}

namespace
{
// A manager's key of his club: a masked row of his own in an online league, kept in his
// private file once it is a whole key, refused when it is none; the commissioner, who
// hands keys out, has no such row.
TEST_F(GameSetupOnlineTest, AManagersTeamKeyIsAMaskedRowKeptOnlyInHisPrivateFile)
{
    world()->online_league_mode = 1;
    // A key is filed under the league's file name together with the team's id. The name set here
    // is the one given to read_own_team_key below, and a different one would find nothing.
    world()->league_file_name = "keyed league";
    HUMAN_MANAGER* hm = database->current_manager;
    ASSERT_NE(hm, nullptr);
    // A manager without a club has no team to file a key under, so the test needs a real team id.
    ASSERT_GT(hm->team_id, 0);
    hm->set_commissioner_mode(false);
    hm->team_id = hm->team_id > 0 ? hm->team_id : 1;
    GAME_SETUP_PAGE* page = open();
    auto* edit = control<WM_TEXT_EDIT>(page, GAME_SETUP_TEAM_KEY);
    ASSERT_NE(edit, nullptr) << "no Team Key row for the manager";
    EXPECT_NE(edit->draw_flags & WM_TE_PASSWORD, 0);
    // A whole key has 64 hexadecimal digits; this one is the sixteen digits written four times.
    const std::string key = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    std::string stored;
    // The rows run in order and build on each other: the third expects the key of the second to
    // survive, and the fourth removes it. A part of a key is passed over in silence, because every
    // keystroke reports a change; 64 letters z have the right length but are no hexadecimal
    // digits, and that brings up a box.
    const struct
    {
        std::string typed;
        bool box;
        std::string kept;
    } rows[] = {
        {"0123", false, ""},              // on the way: nothing stored yet
        {key, false, key},                // a whole key
        {std::string(64, 'z'), true, key}, // no key: refused, the old one kept
        {"", false, ""},                  // emptied: removed
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.typed);
        shown_boxes.clear();
        type(page, GAME_SETUP_TEAM_KEY, row.typed.c_str());
        EXPECT_EQ(!shown_boxes.empty(), row.box);
        // Emptied before the read, so that a key left from the row before cannot pass for one just
        // found.
        stored.clear();
        read_own_team_key("keyed league", hm->team_id, &stored);
        EXPECT_EQ(stored, row.kept);
    }
    // The last row removed the key, so it is typed once more; otherwise the file and the saved
    // game would be searched for a key that is not stored.
    type(page, GAME_SETUP_TEAM_KEY, key.c_str());
    const fs::path keys = fs::path(user_data) / "config" / "private" / "own_team_keys";
    struct stat mode{};
    ASSERT_EQ(0, stat(keys.c_str(), &mode));
    // Readable and writable by its owner alone, like the file of the FTP passwords.
    EXPECT_EQ(0600u, mode.st_mode & 0777);
    ASSERT_TRUE(database->save_database(false));
    // The key must not travel with the saved game, so every regular file of the save is searched
    // for it.
    for (const auto& entry : fs::recursive_directory_iterator(saved_games))
        if (entry.is_regular_file())
        {
            EXPECT_EQ(read_all(entry.path()).find(key), std::string::npos) << entry.path();
        }

    // The commissioner has no key row.
    hm->set_commissioner_mode(true);
    page = open();
    // The row is left out altogether for the commissioner, not just greyed: no control answers to
    // the command.
    EXPECT_EQ(control<WM_TEXT_EDIT>(page, GAME_SETUP_TEAM_KEY), nullptr);
}
} // namespace
