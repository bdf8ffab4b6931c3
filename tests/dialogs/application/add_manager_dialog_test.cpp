// The human managers dialog over the small game: the set-up form's new manager from the
// defaults, adding into a deleted slot, deleting (never the current manager), the
// commissioner prompt, the team menu and the password confirmation.
#include "dialogs/application/add_manager_dialog.h"

#include "dialogs/application/application_dialog_fixture.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "util/password_hash.h"

namespace
{
using namespace application_dialog_test;

// Tests call the dialog's static callback directly with a command number, then read the result
// from the dialog, the managers and the clubs. open_dialog() must come before command(),
// offered_teams() and answer_prompt(), which all work on the dialog opened last.
class AddManagerDialogTest : public ApplicationDialogTest
{
  protected:
    void SetUp() override
    {
        // Must run first: it prepares the database that the lines below fill.
        ApplicationDialogTest::SetUp();
        // One league of three clubs; the fixture's manager is the current one.
        auto* league = new LEAGUE();
        league->league_id = 100;
        league->name = "Test League";
        db->world->leagues.add(league);
        auto* sub = new SUB_LEAGUE();
        league->sub_leagues.add(sub);
        auto* division = new DIVISION();
        sub->divisions.add(division);
        // The third club; the loop below and the tests count on the ids 1 to 3, with Gamma Gnats
        // as the last.
        db->add_team(new TEAM("Gamma", "GAM", "Gnats"), false);
        for (int32_t id = 1; id <= 3; ++id)
        {
            // Membership is held on both sides, as an id in the division and as the league id in
            // the club, so both are set.
            division->add_team_id(id);
            db->get_team(id)->league_id = 100;
        }
        hank = db->current_manager;
    }
    // With set_up true the dialog makes a manager itself when the game has none; with false nobody
    // is selected until a command adds or picks one. What the dialog reads on opening, such as the
    // world's password, has to be set before this call.
    ADD_MANAGER_DIALOG* open_dialog(bool set_up)
    {
        dialog = new ADD_MANAGER_DIALOG(nullptr, set_up, db, "Add / Edit Human Managers", "OK", 0, -15,
                                        "Cancel", 0, -14, nullptr);
        dialog->add_top_level_object(dialog, false);
        return dialog;
    }
    // The callback gets the dialog's address as its first user word and the command as its second,
    // the way a control passes them. Without an object the add button is named as the sender;
    // commands that read from their sender, such as a nation pick, need the real one.
    WM_RESULT_CODE command(intptr_t value, WM_SCREEN_OBJECT* object = nullptr)
    {
        return ADD_MANAGER_DIALOG::handle_callback(object != nullptr ? object : dialog->get_add_button(),
                                                   reinterpret_cast<intptr_t>(dialog), value);
    }
    int active_managers() const
    {
        int n = 0;
        // A deleted manager keeps his slot in the list, so the list's count alone would be too
        // high.
        for (int32_t i = 0; i < db->human_managers.count; ++i)
            n += static_cast<HUMAN_MANAGER*>(db->human_managers.items[i])->is_deleted() ? 0 : 1;
        return n;
    }
    // The captions of the team menu's sub-list of the league.
    std::vector<std::string> offered_teams() const
    {
        std::vector<std::string> captions;
        WM_FLOATING_MENU* menu = dialog->get_team_menu()->popup_menu;
        // A null item marks the end of a menu. Rows that aren't sub-menus are passed over, and a
        // missing popup gives an empty list instead of a crash.
        for (int32_t row = 0; menu != nullptr && menu->get_item(row) != nullptr; ++row)
            if (auto* sub = dynamic_cast<WM_MENU*>(menu->get_item(row)))
                for (int32_t r = 0; sub->popup_menu != nullptr && sub->popup_menu->get_item(r) != nullptr;
                     ++r)
                    captions.emplace_back(sub->popup_menu->get_item(r)->get_text());
        return captions;
    }
    // Answers the commissioner prompt with the text.
    WM_RESULT_CODE answer_prompt(const char* text, intptr_t ok_command)
    {
        auto* prompt = newest<ENTER_TEXT_DIALOG>();
        EXPECT_NE(nullptr, prompt);
        // EXPECT only records the failure and goes on, and ASSERT can't be used in a function that
        // returns a value, so the null prompt needs its own way out.
        if (prompt == nullptr)
            return 0;
        EXPECT_NE(0, prompt->flags & ENTER_TEXT_PASSWORD) << "the prompt is masked";
        // The text must be in the field before the OK command is sent, as the answer is judged
        // during that call.
        prompt->input->set_text(text);
        WM_BUTTON* ok = nullptr;
        // The OK button is found by its kind and not by its place, so the order of the prompt's
        // buttons doesn't matter.
        for (int32_t i = 0; i < prompt->record_count; ++i)
            if (prompt->records[i].kind == DIALOG_BUTTON_POSITIVE)
                ok = prompt->records[i].button;
        return command(ok_command, ok);
    }

    ADD_MANAGER_DIALOG* dialog = nullptr;
    // The fixture's manager, taken in SetUp(). Tests that call free_human_managers() must not use
    // it afterwards; they take the manager from the dialog.
    HUMAN_MANAGER* hank = nullptr;
};

TEST_F(AddManagerDialogTest, TheSetUpFormOfAGameWithoutManagersProposesOneFromTheDefaults)
{
    // An empty list is what makes the set-up form propose a manager; with the fixture's manager
    // still there the count below would not show that one was made.
    db->free_human_managers();
    open_dialog(true);
    ASSERT_EQ(1, db->human_managers.count);
    HUMAN_MANAGER* made = dialog->get_selected_manager();
    ASSERT_NE(nullptr, made);
    EXPECT_STREQ("Joe", made->get_first_name());
    EXPECT_STREQ("Unknown", made->get_last_name());
    EXPECT_STREQ("Joe", dialog->get_first_name().c_str());
    EXPECT_EQ(1, made->nation_id) << "no default nation: The United States";
    // The mark stays until confirm_setup() clears it.
    EXPECT_NE(0, made->pending_setup);
    EXPECT_EQ(made, db->current_manager) << "the manager being set up plays the game";
    EXPECT_FALSE(button_enabled(dialog, DIALOG_BUTTON_CANCEL));
    EXPECT_FALSE(dialog->get_delete_button()->enabled);
}

TEST_F(AddManagerDialogTest, ANewManagerWithoutAPickedBirthDateIsFortyInTheStartYear)
{
    // A picked year of 0 means that no date was picked. Unpicked, the year is the start year less
    // forty: 2008 gives 1968. In the picked row 1977 becomes 1944, moved back by 33 years, the
    // distance from 2008 to 1975.
    struct CASE
    {
        int32_t start_year;
        int8_t picked_day, picked_month;
        int16_t picked_year;
        int8_t day, month;
        int16_t year;
    };
    // A picked date keeps its day and month and moves with the start year as before.
    const CASE cases[] = {
        {2008, 0, 0, 0, 1, 1, 1968},
        {1975, 0, 0, 0, 1, 1, 1935},
        {2026, 0, 0, 0, 1, 1, 1986},
        {1975, 15, 3, 1977, 15, 3, 1944},
    };
    for (const CASE& c : cases)
    {
        db->free_human_managers();
        // The defaults outlive a dialog, so without this a date picked in one case would carry
        // over into the next.
        reset_new_manager_defaults();
        if (c.picked_year != 0)
            new_manager_defaults.date_of_birth.set_date(c.picked_day, c.picked_month, c.picked_year);
        db->world->start_year = c.start_year;
        // The current date is moved along with the start year, so that the age checked below is
        // reckoned in the same year.
        db->world->date.set_date(1, 1, static_cast<int16_t>(c.start_year));
        open_dialog(true);
        const HUMAN_MANAGER* made = dialog->get_selected_manager();
        ASSERT_NE(nullptr, made);
        EXPECT_EQ(c.day, made->date_of_birth.get_day()) << c.start_year;
        EXPECT_EQ(c.month, made->date_of_birth.get_month()) << c.start_year;
        EXPECT_EQ(c.year, made->date_of_birth.get_year()) << c.start_year;
        // Forty is the rule for unpicked dates only; the picked row gives 1975 - 1944 = 31.
        if (c.picked_year == 0)
        {
            EXPECT_EQ(40, made->age) << c.start_year;
        }
        close_all();
        // The pointer is dropped with the closed dialog; the next round opens its own.
        dialog = nullptr;
    }
}

TEST_F(AddManagerDialogTest, AnAddedManagerTakesADeletedSlotAndItsId)
{
    open_dialog(false);
    // Outside the set-up form nothing is selected at first, so the manager found after the add
    // command is the new one.
    ASSERT_EQ(nullptr, dialog->get_selected_manager());
    command(ADD_MANAGER_DIALOG::ADD_COMMAND);
    HUMAN_MANAGER* second = dialog->get_selected_manager();
    ASSERT_NE(nullptr, second);
    // Kept as a number, because the manager is deleted before the id is compared.
    const int32_t second_id = second->id;
    EXPECT_EQ(2, active_managers());
    // The delete button is read after monitor(), once the dialog has caught up with the added
    // manager.
    dialog->monitor();
    EXPECT_TRUE(dialog->get_delete_button()->enabled);
    // The new manager is not the current one: he can go, with the question first.
    command(ADD_MANAGER_DIALOG::DELETE_COMMAND);
    // The first command only asks; the count falls with the answer sent next.
    EXPECT_EQ(2, active_managers());
    EXPECT_EQ(4, command(ADD_MANAGER_DIALOG::DELETE_YES_COMMAND));
    EXPECT_EQ(1, active_managers());
    EXPECT_EQ(hank, dialog->get_selected_manager()) << "the first manager left is selected";
    command(ADD_MANAGER_DIALOG::ADD_COMMAND);
    // The same id and an unchanged count of two show together that the slot was used again and no
    // third one added.
    EXPECT_EQ(second_id, dialog->get_selected_manager()->id);
    EXPECT_EQ(2, db->human_managers.count) << "the deleted slot was taken";
}

TEST_F(AddManagerDialogTest, TheCurrentManagerIsNeverDeletedAndTheLastOneNeither)
{
    open_dialog(false);
    EXPECT_FALSE(dialog->get_delete_button()->enabled) << "one manager left";
    // A line of the manager list is addressed by the base command plus the manager's id.
    command(ADD_MANAGER_DIALOG::MANAGER_LIST_COMMAND + hank->id);
    EXPECT_EQ(hank, dialog->get_selected_manager());
    command(ADD_MANAGER_DIALOG::ADD_COMMAND);
    // Adding selects the new manager, so hank has to be picked again. With two managers present,
    // the button can now be off only because he is the current one.
    command(ADD_MANAGER_DIALOG::MANAGER_LIST_COMMAND + hank->id);
    dialog->monitor();
    EXPECT_FALSE(dialog->get_delete_button()->enabled) << "the current manager";
    // Sends the confirmed answer straight to the handler, past the disabled button: the handler
    // must refuse by itself and not rely on the button's state.
    command(ADD_MANAGER_DIALOG::DELETE_YES_COMMAND);
    EXPECT_FALSE(hank->is_deleted());
}

TEST_F(AddManagerDialogTest, TheCommissionerPromptGuardsAddingAndAcceptsOnlyThePassword)
{
    ASSERT_TRUE(db->world->set_password("secret"));
    // A password is set and the world is locked before the dialog opens, since the add button is
    // expected to carry the guarded command from the start.
    db->world->unlocked = 0;
    open_dialog(false);
    EXPECT_EQ(ADD_MANAGER_DIALOG::ADD_WITH_PASSWORD_COMMAND, dialog->get_add_button()->user_data_2);
    command(ADD_MANAGER_DIALOG::ADD_WITH_PASSWORD_COMMAND);
    // The right and the wrong password both return 4, so the result code can't tell them apart;
    // the number of managers and the message box do.
    EXPECT_EQ(4, answer_prompt("wrong", ADD_MANAGER_DIALOG::PASSWORD_ADD_OK_COMMAND));
    EXPECT_EQ(1, active_managers());
    ASSERT_NE(nullptr, newest<MESSAGE_BOX>());
    EXPECT_EQ("You have entered the wrong password.", text_of(newest<MESSAGE_BOX>()));
    close_all();
    open_dialog(false);
    command(ADD_MANAGER_DIALOG::ADD_WITH_PASSWORD_COMMAND);
    EXPECT_EQ(4, answer_prompt("secret", ADD_MANAGER_DIALOG::PASSWORD_ADD_OK_COMMAND));
    EXPECT_EQ(2, active_managers());
    // The right password also unlocks the world, beyond this one added manager.
    EXPECT_NE(0, db->world->unlocked);
}

TEST_F(AddManagerDialogTest, TheTeamMenuLeavesOutClubsThatHaveOrWereChosenByAManager)
{
    // The tie between club and manager is set on both sides: the club names its manager, and he
    // names the club.
    db->get_team(1)->human_team = 1;
    db->get_team(1)->human_id = hank->id;
    hank->team_id = 1;
    open_dialog(false);
    command(ADD_MANAGER_DIALOG::ADD_COMMAND);
    EXPECT_EQ((std::vector<std::string>{"Beta Bees", "Gamma Gnats"}), offered_teams());
    // Club ids start at 1 and the first team command stands for club 1, so club 2 is one further
    // on.
    command(ADD_MANAGER_DIALOG::FIRST_TEAM_COMMAND + 2 - 1);
    EXPECT_EQ(2, dialog->get_selected_manager()->team_id);
    HUMAN_MANAGER* first_new = dialog->get_selected_manager();
    command(ADD_MANAGER_DIALOG::ADD_COMMAND);
    // Beta Bees is gone although its manager is still pending: a choice in the dialog already
    // blocks a club for the others.
    EXPECT_EQ((std::vector<std::string>{"Gamma Gnats"}), offered_teams());
    command(ADD_MANAGER_DIALOG::UNEMPLOYED_COMMAND);
    EXPECT_EQ(0, dialog->get_selected_manager()->team_id);
    // Confirmed, the pending manager with a club is appointed; cancelled, he loses it.
    std::string problem;
    // Passwords are checked before the set-up is confirmed; with none in use the check passes.
    ASSERT_TRUE(dialog->check_passwords(&problem)) << problem;
    dialog->confirm_setup();
    // The club learns its manager at the confirmation; until then the choice stood in the
    // manager's record.
    EXPECT_EQ(first_new->id, db->get_team(2)->human_id);
    EXPECT_EQ(0, first_new->pending_setup);
}

// A club line calls the dialog as a click on it does, through its own callback and user
// words: the dialog's address must come through whole (a 32-bit word cut it, and choosing
// a club crashed the program).
TEST_F(AddManagerDialogTest, AClubChosenFromItsMenuLineIsTheManagersClub)
{
    open_dialog(false);
    command(ADD_MANAGER_DIALOG::ADD_COMMAND);
    WM_FLOATING_MENU* menu = dialog->get_team_menu()->popup_menu;
    ASSERT_NE(nullptr, menu);
    WM_SCREEN_OBJECT* line = nullptr;
    // Stops at the first sub-menu with a popup. No manager has a club here, so all three are
    // listed and item 1 is the second, club 2.
    for (int32_t row = 0; line == nullptr && menu->get_item(row) != nullptr; ++row)
        if (auto* sub = dynamic_cast<WM_MENU*>(menu->get_item(row)))
            if (sub->popup_menu != nullptr)
                line = sub->popup_menu->get_item(1); // "Beta Bees"
    ASSERT_NE(nullptr, line);
    ASSERT_NE(nullptr, line->callback);
    EXPECT_EQ(reinterpret_cast<intptr_t>(dialog), line->user_data_1);
    // Called through the line's own pointer and words, not through command(), which would supply a
    // correct address itself and hide a damaged one.
    line->callback(line, line->user_data_1, line->user_data_2);
    EXPECT_EQ(2, dialog->get_selected_manager()->team_id);
}

TEST_F(AddManagerDialogTest, APasswordIsStoredHashedOnlyWhenConfirmed)
{
    db->free_human_managers();
    open_dialog(true);
    HUMAN_MANAGER* made = dialog->get_selected_manager();
    ASSERT_NE(nullptr, made);
    struct CASE
    {
        const char* password;
        const char* confirmation;
        bool accepted;
    };
    // The accepted pair must stay last: the record keeps what the loop wrote there, and the
    // confirmation below hashes that "abc". The first pair is refused although both halves agree,
    // because they are empty.
    const CASE cases[] = {{"", "", false}, {"abc", "abd", false}, {"abc", "", false}, {"abc", "abc", true}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::string(c.password) + "/" + c.confirmation);
        made->use_password = 1;
        made->password = c.password;
        made->password_confirmation = c.confirmation;
        std::string problem;
        EXPECT_EQ(c.accepted, dialog->check_passwords(&problem));
        // The problem text is filled exactly when the check fails, so a caller can show it as the
        // reason.
        EXPECT_EQ(c.accepted, problem.empty()) << problem;
    }
    dialog->confirm_setup();
    EXPECT_TRUE(is_password_hash(made->password.c_str()));
    // The typed confirmation is emptied, so the plain password doesn't stay behind in the record
    // beside the hash.
    EXPECT_EQ(0u, made->password_confirmation.length());
    EXPECT_TRUE(made->check_password("abc"));
    EXPECT_FALSE(made->check_password("abd"));
    // Without "Use Password" nothing is asked.
    made->use_password = 0;
    // The caller may pass null for the problem text here, as there is none to report.
    EXPECT_TRUE(dialog->check_passwords(nullptr));
}

TEST_F(AddManagerDialogTest, NationsAreListedByNameAndAPickBecomesTheDefault)
{
    auto* aruba = new NATION();
    aruba->nation_id = 2;
    aruba->name = "Aruba";
    aruba->abbreviation = "ARU";
    // A width of 12 serves as the mark by which the icon in the list is known to be this nation's
    // flag.
    aruba->flag.set_size(12, 8);
    db->world->nations.add(aruba);
    open_dialog(false);
    command(ADD_MANAGER_DIALOG::ADD_COMMAND);
    ASSERT_EQ(2, db->world->nations.count);
    // Listed by name from a sorted copy: the world's own list keeps its order.
    EXPECT_STREQ("Aruba", static_cast<NATION*>(db->world->nations.items[1])->name.c_str());
    // Cells are given as column, then row: the nation field is in column 1, row 4 of the panel.
    auto* shown = dynamic_cast<WM_LIST_BOX*>(dialog->get_manager_panel()->get_cell(1, 4));
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->popup_menu->get_item(0), nullptr);
    EXPECT_STREQ("Aruba", shown->popup_menu->get_item(0)->get_text());
    // Each nation with its flag.
    EXPECT_EQ(shown->popup_menu->get_item(0)->icon.get_width(), 12);
    // The nation command reads the pick from the list box that sends it, so a box with value 2
    // selected is built and passed as the sender.
    WM_LIST_BOX list(0, 0, 10, 10, 0, 0, nullptr, -1, get_gui_skin().get_style_set("X"), 0,
                     get_gui_skin().get_style_set("X"), 0, nullptr, nullptr, 0, 0, nullptr, nullptr);
    list.add_item("Aruba", 2);
    list.select_value(2, true);
    command(ADD_MANAGER_DIALOG::NATION_COMMAND, &list);
    EXPECT_EQ(2, dialog->get_selected_manager()->nation_id);
    // The pick goes to the manager and to the shared defaults, and the next added manager is
    // filled from the latter.
    EXPECT_EQ(2, new_manager_defaults.nation_id);
    command(ADD_MANAGER_DIALOG::ADD_COMMAND);
    EXPECT_EQ(2, dialog->get_selected_manager()->nation_id) << "the next manager starts from the pick";
}
} // namespace

namespace
{
// The list beside the fields follows the names as they are typed (each keystroke is
// reported); the record takes them when the dialog confirms.
TEST_F(AddManagerDialogTest, TheManagerListShowsTheNamesAsTyped)
{
    db->free_human_managers();
    open_dialog(true);
    HUMAN_MANAGER* made = dialog->get_selected_manager();
    ASSERT_NE(nullptr, made);
    // Reads the cell afresh at each call, so it gives the caption as it is now. A missing line
    // gives a visible text, which a failed comparison can print.
    auto caption = [&]
    {
        auto* line = dynamic_cast<WM_BUTTON*>(dialog->get_manager_list()->get_cell(0, 1));
        return line != nullptr ? std::string(line->get_text()) : std::string("<none>");
    };
    // rfind with position 0 tests only the beginning of the caption; what follows the bracket is
    // left open.
    EXPECT_EQ(caption().rfind("Joe Unknown (", 0), 0u) << caption();
    // The list is not built again under the field being typed in (that took the keys
    // away from it after the first letter).
    WM_GRID* list = dialog->get_manager_list();
    // The steps build on each other: the last name is checked with the first name already changed.
    // Emptied at the end, it must take its space with it, leaving "Quinn (" with a single one.
    const struct
    {
        int16_t row;
        intptr_t command;
        const char* typed;
        const char* shown;
    } steps[] = {{2, ADD_MANAGER_DIALOG::FIRST_NAME_COMMAND, "Quinn", "Quinn Unknown ("},
                 {3, ADD_MANAGER_DIALOG::LAST_NAME_COMMAND, "Starter", "Quinn Starter ("},
                 {3, ADD_MANAGER_DIALOG::LAST_NAME_COMMAND, "", "Quinn ("}};
    for (const auto& s : steps)
    {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(dialog->get_manager_panel()->get_cell(1, s.row));
        ASSERT_NE(nullptr, field);
        EXPECT_TRUE(field->notify_changes) << "the field reports only on Return";
        field->set_text(s.typed);
        // The change is reported by hand with the field as the sender, as a keystroke would do.
        ADD_MANAGER_DIALOG::handle_callback(field, reinterpret_cast<intptr_t>(dialog), s.command);
        dialog->monitor();
        EXPECT_EQ(caption().rfind(s.shown, 0), 0u) << caption();
        // The same grid object as before the typing: only its caption may change, not the grid.
        EXPECT_EQ(dialog->get_manager_list(), list);
    }
    EXPECT_STREQ("Joe", made->get_first_name()) << "the record waits for the confirmation";
}
} // namespace
