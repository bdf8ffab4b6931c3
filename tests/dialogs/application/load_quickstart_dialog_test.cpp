// The quick-start dialog over a small saved game shipped as a quick-start game: the
// list and description, CREATE GAME's state, typed names, failed copies and opens that
// leave the open game as it was, and the set-up of the new manager.
#include "dialogs/application/load_quickstart_dialog.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "common/typed_name_cases.h"
#include "dialogs/application/add_manager_dialog.h"
#include "dialogs/application/application_dialog_fixture.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "model/teams/team.h"
#include "gui/core/wm_text_edit.h"
#include "util/password_hash.h"

namespace
{
using namespace application_dialog_test;

class LoadQuickstartDialogTest : public ApplicationDialogTest
{
  protected:
    void SetUp() override
    {
        ApplicationDialogTest::SetUp();
        // The quick-start game's manager runs a club.
        HUMAN_MANAGER* manager = db->current_manager;
        manager->team_id = 1;
        db->get_team(1)->human_team = 1;
        db->get_team(1)->human_id = manager->id;
        save_game();
        quick = paths.custom + "/quickstart_games/Small.quick";
        fs::create_directories(paths.custom + "/quickstart_games");
        fs::copy(game_path(), quick, fs::copy_options::recursive);
        kwel_test::write_file(quick + "/description.txt", "A small league.\nTwo clubs.\n");
        fs::create_directories(paths.custom + "/quickstart_games/Other.QUICK");
        previous = snapshot(game_path());
    }
    LOAD_QUICKSTART_DIALOG* open_dialog()
    {
        dialog = new LOAD_QUICKSTART_DIALOG(nullptr);
        dialog->add_top_level_object(dialog, false);
        dialog->monitor();
        return dialog;
    }
    WM_RESULT_CODE command(intptr_t value, WM_SCREEN_OBJECT* object = nullptr)
    {
        return LOAD_QUICKSTART_DIALOG::handle_callback(object != nullptr ? object
                                                                         : dialog->get_create_button(),
                                                       reinterpret_cast<intptr_t>(dialog), value);
    }
    void type_name(const std::string& name)
    {
        WM_TEXT_EDIT edit(0, 0, 100, 400, "", get_gui_skin().get_style_set("X"), nullptr, 0, 0);
        edit.text = name.c_str();
        command(LOAD_QUICKSTART_DIALOG::NAME_COMMAND, &edit);
    }
    // Types into the dialog's own name field as a user does, key by key without Return,
    // over the whole text the field selects when it takes the focus.
    void type_into_field(const char* text)
    {
        WM_TEXT_EDIT* field = dialog->get_name_field();
        ASSERT_NE(nullptr, field);
        field->set_focus();
        for (const char* c = text; *c != '\0'; ++c)
        {
            push_typed_char(static_cast<uint8_t>(*c));
            field->monitor();
        }
    }
    void select_small()
    {
        for (int32_t i = 0; i < dialog->get_game_count(); ++i)
            if (std::strcmp(dialog->get_game_name(i).c_str(), "Small.quick") == 0)
                command(i, dialog->get_list_grid());
        dialog->monitor();
    }
    // The open game is the one it was, loaded, with its folder as saved.
    void expect_previous_game_untouched()
    {
        EXPECT_EQ(database, db);
        EXPECT_TRUE(db->game_loaded);
        EXPECT_EQ(2, db->teams.count);
        expect_same_save(previous, snapshot(game_path()));
    }
    std::string last_box_text() const
    {
        const MESSAGE_BOX* box = newest<MESSAGE_BOX>();
        return box != nullptr ? text_of(box) : "";
    }

    std::string quick;
    std::map<std::string, std::string> previous;
    LOAD_QUICKSTART_DIALOG* dialog = nullptr;
};

TEST_F(LoadQuickstartDialogTest, CreateGameWaitsForASelectionAndANameAndTheDescriptionIsJoined)
{
    open_dialog();
    ASSERT_EQ(2, dialog->get_game_count());
    EXPECT_STREQ("Other.QUICK", dialog->get_game_name(0).c_str()) << "listed with the extension, any case";
    EXPECT_STREQ("New Game", dialog->get_typed_name().c_str());
    EXPECT_FALSE(dialog->get_create_button()->enabled);
    select_small();
    EXPECT_TRUE(dialog->get_create_button()->enabled);
    EXPECT_STREQ("A small league.Two clubs.", dialog->get_description().c_str());
    type_name("");
    EXPECT_FALSE(dialog->get_create_button()->enabled);
    type_name("x");
    EXPECT_TRUE(dialog->get_create_button()->enabled);
    command(0, dialog->get_list_grid());
    EXPECT_STREQ("", dialog->get_description().c_str()) << "no description.txt";
}

TEST_F(LoadQuickstartDialogTest, RefusedAndExistingNamesCreateNothing)
{
    fs::create_directories(saved_games + "/Taken.lg");
    open_dialog();
    select_small();
    const auto before = saved_game_entries();
    type_name("Taken");
    command(LOAD_QUICKSTART_DIALOG::CREATE_COMMAND);
    EXPECT_EQ("This game name already exists!", last_box_text());
    EXPECT_EQ(before, saved_game_entries());
    for (const auto& c : typed_name_cases::cases())
    {
        // The name field holds a C text: a NUL ends it there, before any check.
        if (!c.folder.empty() || c.name.find('\0') != std::string::npos)
            continue;
        SCOPED_TRACE(c.what);
        type_name(c.name);
        // An empty name never reaches CREATE GAME (its button is off); the check
        // answers for it all the same.
        command(LOAD_QUICKSTART_DIALOG::CREATE_COMMAND);
        EXPECT_EQ(c.message, last_box_text());
        EXPECT_EQ(before, saved_game_entries());
    }
    expect_previous_game_untouched();
}

TEST_F(LoadQuickstartDialogTest, AFailedCopyRemovesThePartialFolderAndKeepsTheOpenGame)
{
    // A socket cannot be opened for reading, not even by root: the copy fails there.
    const std::string socket_path = quick + "/zz.sock";
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socket_path.size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, socket_path.c_str());
    ASSERT_EQ(0, bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    open_dialog();
    select_small();
    type_name("Fresh");
    command(LOAD_QUICKSTART_DIALOG::CREATE_COMMAND);
    close(fd);
    EXPECT_EQ("The quick-start game could not be copied.", last_box_text());
    EXPECT_FALSE(fs::exists(saved_games + "/Fresh.lg"));
    EXPECT_EQ(nullptr, dialog->get_managers_dialog());
    expect_previous_game_untouched();
}

TEST_F(LoadQuickstartDialogTest, ACopyThatDoesNotOpenIsRemovedAndTheOpenGameStaysOpen)
{
    const std::string world = quick + "/world.dat";
    const std::string bytes = kwel_test::read_file(world);
    kwel_test::write_file(world, bytes.substr(0, bytes.size() / 4));
    open_dialog();
    select_small();
    type_name("Fresh");
    command(LOAD_QUICKSTART_DIALOG::CREATE_COMMAND);
    EXPECT_EQ("The quick-start game could not be opened.", last_box_text());
    EXPECT_FALSE(fs::exists(saved_games + "/Fresh.lg"));
    expect_previous_game_untouched();
}

TEST_F(LoadQuickstartDialogTest, TheNewGameOpensForItsManagersSetUpAndOKAppointsHim)
{
    open_dialog();
    select_small();
    type_name("My League");
    command(LOAD_QUICKSTART_DIALOG::CREATE_COMMAND);
    ASSERT_NE(nullptr, db);
    EXPECT_NE(database, db) << "the previous game was closed once the copy opened";
    database = db;
    EXPECT_STREQ("My League.lg", db->game_name.c_str());
    EXPECT_TRUE(fs::exists(saved_games + "/My League.lg/world.dat"));
    // The previous game was saved as it was.
    expect_same_save(previous, snapshot(game_path()));
    EXPECT_EQ(0, db->get_team(1)->human_team) << "the quick-start manager's club is the computer's";
    ADD_MANAGER_DIALOG* managers = dialog->get_managers_dialog();
    ASSERT_NE(nullptr, managers);
    EXPECT_FALSE(button_enabled(managers, DIALOG_BUTTON_CANCEL));
    HUMAN_MANAGER* manager = managers->get_selected_manager();
    ASSERT_NE(nullptr, manager);
    EXPECT_EQ(1, db->human_managers.count);
    manager->team_id = 2;
    manager->use_password = 1;
    manager->password = "pw";
    manager->password_confirmation = "px";
    EXPECT_EQ(0, command(LOAD_QUICKSTART_DIALOG::MANAGERS_OK_COMMAND, managers));
    EXPECT_EQ("The password and its confirmation differ. Please enter them again.", last_box_text());
    EXPECT_FALSE(dialog->is_game_created());
    manager->password_confirmation = "pw";
    EXPECT_EQ(4, command(LOAD_QUICKSTART_DIALOG::MANAGERS_OK_COMMAND, managers));
    EXPECT_TRUE(dialog->is_game_created());
    EXPECT_EQ(manager->id, db->get_team(2)->human_id);
    EXPECT_TRUE(is_password_hash(manager->password.c_str()));
    EXPECT_EQ(manager, db->current_manager);
    EXPECT_EQ(4, dialog->monitor()) << "the dialog leaves for the home page";
}
// The name typed into the field is the new game's name, with no Return pressed and
// across the selection's rebuild, so a second quick-start under another name is a second
// game and not a clash with the first.
TEST_F(LoadQuickstartDialogTest, TheNameTypedInTheFieldNamesTheGameAndASecondQuickStartWorks)
{
    for (const char* name : {"First League", "Second League"})
    {
        SCOPED_TRACE(name);
        open_dialog();
        type_into_field(name);
        EXPECT_FALSE(dialog->get_create_button()->enabled) << "no game selected yet";
        select_small();
        ASSERT_NE(nullptr, dialog->get_name_field());
        EXPECT_STREQ(name, dialog->get_name_field()->text.c_str()) << "the rebuilt field keeps the typed name";
        EXPECT_TRUE(dialog->get_create_button()->enabled);
        command(LOAD_QUICKSTART_DIALOG::CREATE_COMMAND);
        EXPECT_EQ("", last_box_text());
        ASSERT_NE(nullptr, dialog->get_managers_dialog());
        EXPECT_EQ(std::string(name) + ".lg", db->game_name.c_str());
        EXPECT_TRUE(fs::exists(saved_games + "/" + name + ".lg/world.dat"));
        EXPECT_FALSE(fs::exists(saved_games + "/New Game.lg"));
        database = db;
        EXPECT_EQ(4, command(LOAD_QUICKSTART_DIALOG::MANAGERS_OK_COMMAND, dialog->get_managers_dialog()));
        dialog->monitor();
    }
}
// A page of the open game that reads its club whenever it is built, left or released, as
// the team page does; and the pages the dialog opens, recorded by id.
namespace old_game_page
{
TEAM* club = nullptr;
std::vector<std::string> events;
std::vector<int32_t> opened;
void read_club(const char* what) { events.push_back(std::string(what) + " " + club->name.c_str()); }
void create(WM_PAGE_MANAGER*) { read_club("built"); }
void update_history() { read_club("left"); }
void release(void**) { read_club("released"); }
WM_RESULT_CODE monitor() { return 0; }
void create_other(WM_PAGE_MANAGER*) {}
void release_other(void**) {}
template <int32_t ID> bool open(const int32_t*, int32_t)
{
    opened.push_back(ID);
    app_page_manager->set_page(AREA_CONTENT, create_other, release_other, &opened, monitor, true, ID, nullptr);
    return true;
}
} // namespace old_game_page

// A quick-start over an open game lets the game's pages go, the one on screen and the
// ones in its history, while the game still exists, and shows a page of the new game in
// their place: no page of the closed game is built or read again (the fault showed the
// old club's freed name as garbage in the title).
TEST_F(LoadQuickstartDialogTest, AQuickStartOverAnOpenGameLetsItsPagesGoBeforeTheGameCloses)
{
    namespace ogp = old_game_page;
    ogp::events.clear();
    ogp::opened.clear();
    reset_page_registry();
    register_page_opener(1, ogp::open<1>);
    register_page_opener(5, ogp::open<5>);
    auto* pages = new WM_PAGE_MANAGER(5, -1);
    app_page_manager = pages;
    ogp::club = db->get_team(1);
    ASSERT_NE(nullptr, ogp::club);
    for (int32_t page_id : {3, 4})
    {
        pages->set_page(AREA_CONTENT, ogp::create, ogp::release, &ogp::club, ogp::monitor, true, page_id,
                        ogp::update_history);
        pages->show_area(AREA_CONTENT);
    }
    ogp::events.clear();
    const std::string club_name = ogp::club->name.c_str();

    open_dialog();
    select_small();
    type_name("Fresh");
    command(LOAD_QUICKSTART_DIALOG::CREATE_COMMAND);
    ASSERT_NE(nullptr, dialog->get_managers_dialog());
    database = db;
    // Both old pages went, each read while its game was still there, and a page of the
    // new game stands in the area.
    EXPECT_EQ(std::vector<std::string>({"left " + club_name, "released " + club_name, "released " + club_name}),
              ogp::events);
    EXPECT_EQ(std::vector<int32_t>({1}), ogp::opened);
    EXPECT_EQ(1, pages->get_area(AREA_CONTENT)->current().page_id);
    EXPECT_FALSE(pages->has_older_page(AREA_CONTENT));

    // The manager set up, the home page takes the area and a frame builds nothing old.
    EXPECT_EQ(4, command(LOAD_QUICKSTART_DIALOG::MANAGERS_OK_COMMAND, dialog->get_managers_dialog()));
    dialog->monitor();
    EXPECT_EQ(std::vector<int32_t>({1, 5}), ogp::opened);
    EXPECT_EQ(5, pages->get_area(AREA_CONTENT)->current().page_id);
    pages->run_frame(false);
    EXPECT_EQ(3u, ogp::events.size());
    close_all();
    delete pages;
    app_page_manager = nullptr;
    reset_page_registry();
}
} // namespace
