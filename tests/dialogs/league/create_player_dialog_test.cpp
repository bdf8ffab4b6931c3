// "Create Fictional Player(s)" headless on a small generated world: the typed count
// (nothing, refused, listed with "..." after nine names), pitchers listed by their
// role, the draft choice, the scouting report every new player gets, the lists offered
// (no "Pitcher", no deleted league), the commissioner's right, the progress box and
// Escape, and the transactions page's opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "dialogs/application/shell_commands.h"
#include "dialogs/league/create_player_dialog.h"
#include "dialogs/league/sim_dialog.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_text_edit.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "platform/keyboard_handler.h"
#include "tests/app/program_driver.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/model/teams/gm_world.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace
{
// Escape pressed while the progress box takes its n-th step.
class ESCAPING_HOOKS final : public RECORDING_HOOKS
{
  public:
    // The default of -1 presses nothing, since the steps are counted upwards from 0.
    int escape_at = -1;
    bool shown = false;
    bool closed = false;
    void show_progress_bar(const char*, const char*, int32_t, bool) override { shown = true; }
    void step_progress_bar() override
    {
        // The step is counted before it is compared, so escape_at = 20 puts Escape in the last-key
        // slot during the twentieth step, where the creating loop finds it.
        if (++progress_steps == escape_at)
            set_last_key(PC_KEY_ESCAPE);
    }
    void close_progress_bar() override { closed = true; }
};

// Runs the dialog without a window: dialogs live on the stack and their callback is called
// directly with a temporary widget and a command. Results are read from the returned code, the
// pending notice, the recorded hooks and the change in the number of players.
class CreatePlayerDialogTest : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    ESCAPING_HOOKS hooks;
    DATABASE* saved = db;
    DATABASE* database = nullptr;
    HUMAN_MANAGER* human = nullptr;

    void SetUp() override
    {
        // The base class goes first because the page manager published on the next line comes from
        // it.
        kwel_test::HEADLESS_GUI::SetUp();
        app_page_manager = manager.get();
        reset_page_base_state();
        reset_pending_alert();
        seed_random_generator(122);
        database = new DATABASE("create.lg");
        db = database;
        gm_world::WORLD_SHAPE shape;
        shape.organizations = 4;
        shape.affiliates = 1;
        shape.free_agents = 0;
        gm_world::build(database, shape);
        human = new HUMAN_MANAGER();
        database->add_human_manager(human);
        human->set_commissioner_mode(true);
        database->current_manager = human;
        local_user.current_league_id = 1;
    }
    void TearDown() override
    {
        reset_pending_alert();
        // The last key is global; an Escape left over here could stop a later test's work.
        set_last_key(0);
        delete database;
        db = saved;
        local_user.reset();
        reset_page_base_state();
        // One test replaces the shell's open_dialog with its own function, so the services go back
        // to their initial state here.
        reset_shell_services();
        app_page_manager = nullptr;
        reset_random_generator();
        kwel_test::HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }

    // The count typed into the field as the dialog hears it.
    static void type_count(CREATE_PLAYER_DIALOG& dialog, const char* text)
    {
        WM_TEXT_EDIT field(0, 0, 100, 20, text, get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
        // The handler gets the dialog as an integer and the sender as a widget. This field is not
        // part of the dialog, so the text must come from the sender, while the command says which
        // control it stands for.
        CREATE_PLAYER_DIALOG::handle_callback(&field, reinterpret_cast<intptr_t>(&dialog),
                                              CREATE_PLAYER_DIALOG::COUNT_COMMAND);
    }
    // The code returned is what the tests judge by: WM_RESULT_NOTHING leaves the dialog open,
    // WM_RESULT_CLOSE_TOP_LEVEL closes it, and WM_RESULT_RECREATE_ALL_PAGES_CLOSE_ALL follows a
    // completed creation.
    static WM_RESULT_CODE press_create(CREATE_PLAYER_DIALOG& dialog)
    {
        WM_BUTTON button(0, 0, 10, 10, get_gui_skin().get_style_set("DIALOG_BUTTON"), "Create Player(s)", nullptr,
                         nullptr, 0, 0, WM_CLICK_RELEASE);
        return CREATE_PLAYER_DIALOG::handle_callback(&button, reinterpret_cast<intptr_t>(&dialog),
                                                     CREATE_PLAYER_DIALOG::CREATE_COMMAND);
    }
    // The dialog's list that reports the command.
    static WM_LIST_BOX* list_of(CREATE_PLAYER_DIALOG& dialog, int32_t command)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        program_driver::collect(&dialog, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(o); list != nullptr && list->change_user_data_2 == command)
                return list;
        return nullptr;
    }
    // Collects the row values in the order shown, so comparing the result checks order as well as
    // content. A missing list or popup gives an empty vector, which fails the comparison instead
    // of crashing.
    static std::vector<int32_t> values_of(WM_LIST_BOX* list)
    {
        std::vector<int32_t> out;
        for (int32_t row = 0; list != nullptr && list->popup_menu != nullptr && row < list->popup_menu->line_count;
             ++row)
            if (WM_BUTTON* item = list->popup_menu->get_item(row))
                out.push_back(static_cast<int32_t>(item->user_data_2));
        return out;
    }
    // Counts matches that do not overlap. The part must not be empty, or the search would never
    // move forward.
    static size_t count_of(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++n;
        return n;
    }
};

TEST_F(CreatePlayerDialogTest, TheTypedCountDecidesHowManyAreMadeAndListed)
{
    struct CASE
    {
        const char* typed;
        int32_t made;
        bool refused;
        // How many names the notice spells out, which stops at nine even when more players are
        // made.
        size_t names;
        bool more;
    };
    // Zero, a negative number and plain letters are accepted but make nobody. 1001 is refused with
    // a message, and 99999999999, too large for 32 bits, must be refused the same way and not wrap
    // into a valid count. 12 makes twelve players but lists nine names and "...".
    const CASE cases[] = {
        {"0", 0, false, 0, false},      {"-3", 0, false, 0, false},     {"abc", 0, false, 0, false},
        {"9", 9, false, 9, false},      {"12", 12, false, 9, true},     {"1001", 0, true, 0, false},
        {"99999999999", 0, true, 0, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.typed);
        // A notice already pending is not replaced, so one left from the previous row would be
        // read as this row's report.
        reset_pending_alert();
        hooks.messages.clear();
        const int32_t before = database->players.count;
        CREATE_PLAYER_DIALOG dialog;
        type_count(dialog, c.typed);
        const WM_RESULT_CODE result = press_create(dialog);
        EXPECT_EQ(database->players.count - before, c.made);
        if (c.refused)
        {
            EXPECT_EQ(result, WM_RESULT_NOTHING) << "the dialog stays open";
            EXPECT_FALSE(is_pending_alert());
            ASSERT_EQ(hooks.messages.size(), 1u);
            // A refused count leaves no notice and no new players, so the checks below do not
            // apply.
            continue;
        }
        EXPECT_EQ(result, WM_RESULT_RECREATE_ALL_PAGES_CLOSE_ALL);
        ASSERT_TRUE(is_pending_alert());
        const std::string report = get_pending_alert().text.c_str();
        EXPECT_EQ(report.rfind("Created: ", 0), 0u) << report;
        EXPECT_EQ(report.back(), '.') << report;
        // Names are joined by ", ", so nine names have 8 separators and 8 + 1 = 9. No names is
        // handled apart, because the sum would give 1. With twelve players the count stays 9, so
        // "..." must follow the ninth name without a separator.
        EXPECT_EQ(c.names == 0 ? 0 : count_of(report, ", ") + 1, c.names) << report;
        EXPECT_EQ(report.find("...") != std::string::npos, c.more) << report;
        if (c.made == 0)
        {
            EXPECT_EQ(report, "Created: .");
        }
        // Every one made is in the game, scouted by nobody.
        for (int32_t i = before; i < database->players.count; ++i)
        {
            const auto* p = static_cast<const PLAYER*>(database->players.items[i]);
            ASSERT_NE(p, nullptr);
            EXPECT_GT(p->id, 0);
            EXPECT_NE(database->find_scouting_report(p->id, -1), nullptr) << "player " << p->id << " has no report";
        }
    }
}

TEST_F(CreatePlayerDialogTest, PitchersAreListedByTheirRoleAndTheDraftChoiceHolds)
{
    struct CASE
    {
        int32_t kind;
        const char* prefix;
        uint8_t draft;
    };
    // Kinds 11, 12 and 13 are the three pitching roles and 2 is a position player for contrast.
    // The draft flag changes between rows so that both values are checked.
    for (const CASE& c : {CASE{11, "SP ", 1}, CASE{12, "MR ", 0}, CASE{13, "CL ", 1}, CASE{2, "C ", 0}})
    {
        SCOPED_TRACE(c.kind);
        reset_pending_alert();
        const int32_t before = database->players.count;
        CREATE_PLAYER_DIALOG dialog;
        // Set directly on the dialog, in place of choices made in its controls.
        dialog.position_kind = c.kind;
        dialog.draft_eligible = c.draft;
        type_count(dialog, "3");
        ASSERT_EQ(press_create(dialog), WM_RESULT_RECREATE_ALL_PAGES_CLOSE_ALL);
        const std::string report = get_pending_alert().text.c_str();
        EXPECT_EQ(count_of(report, c.prefix), 3u) << report;
        // A pitcher listed by the plain position instead of the role would show up as " P ".
        EXPECT_EQ(report.find(" P "), std::string::npos) << report;
        ASSERT_EQ(database->players.count - before, 3);
        for (int32_t i = before; i < database->players.count; ++i)
            EXPECT_EQ(static_cast<const PLAYER*>(database->players.items[i])->draft_eligible, c.draft);
    }
}

TEST_F(CreatePlayerDialogTest, AnEmptiedFieldKeepsTheCountAndANoticeAlreadyPendingStays)
{
    CREATE_PLAYER_DIALOG dialog;
    type_count(dialog, "4");
    // Empty text is not taken as a number: the 4 typed before survives and four players are made,
    // whereas "abc" makes nobody.
    type_count(dialog, "");
    EXPECT_EQ(dialog.player_count, 4);
    // Occupies the notice before Create is pressed. The players are still made, but their report
    // must not overwrite this text.
    raise_pending_alert("Someone else's news", 0);
    const int32_t before = database->players.count;
    ASSERT_EQ(press_create(dialog), WM_RESULT_RECREATE_ALL_PAGES_CLOSE_ALL);
    EXPECT_EQ(database->players.count - before, 4);
    EXPECT_STREQ(get_pending_alert().text.c_str(), "Someone else's news");
}

TEST_F(CreatePlayerDialogTest, TheListsOfferNoPlainPitcherAndNoDeletedLeague)
{
    LEAGUE* minor = database->get_league(2);
    ASSERT_NE(minor, nullptr);
    // Marked before the dialog is constructed, because the lists are read right after
    // construction.
    minor->deleted = true;
    CREATE_PLAYER_DIALOG dialog;
    // Value 1, the plain pitcher, is the gap between 0 and 2; the roles 11 to 13 take its place.
    EXPECT_EQ(values_of(list_of(dialog, CREATE_PLAYER_DIALOG::POSITION_COMMAND)),
              (std::vector<int32_t>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(values_of(list_of(dialog, CREATE_PLAYER_DIALOG::TYPE_COMMAND)), (std::vector<int32_t>{2, 1, 3, 0}));
    EXPECT_EQ(values_of(list_of(dialog, CREATE_PLAYER_DIALOG::LEAGUE_COMMAND)), (std::vector<int32_t>{1}));
    EXPECT_EQ(dialog.league_id, 1);
    // A league deleted after the dialog opened takes no one.
    dialog.league_id = 2;
    const int32_t before = database->players.count;
    EXPECT_EQ(press_create(dialog), WM_RESULT_NOTHING);
    EXPECT_EQ(database->players.count, before);
}

TEST_F(CreatePlayerDialogTest, OnlyTheCommissionerCreates)
{
    human->set_commissioner_mode(false);
    ASSERT_FALSE(human->is_commissioner());
    CREATE_PLAYER_DIALOG dialog;
    type_count(dialog, "5");
    const int32_t before = database->players.count;
    // Unlike a refused count, which keeps the dialog open, a missing right closes it.
    EXPECT_EQ(press_create(dialog), WM_RESULT_CLOSE_TOP_LEVEL);
    EXPECT_EQ(database->players.count, before);
    EXPECT_FALSE(is_pending_alert());
}

TEST_F(CreatePlayerDialogTest, ManyPlayersShowTheProgressBoxAndEscapeKeepsThoseMade)
{
    // The two counts lie on either side of the limit. 50 shows no box, so no step presses Escape
    // and all 50 are made. 60 shows it, Escape comes at step 20, and the 20 players made so far
    // stay.
    for (const int32_t typed : {50, 60})
    {
        SCOPED_TRACE(typed);
        // The hooks live as long as the fixture, so the flags and the step count must be cleared
        // for each pass.
        hooks.shown = hooks.closed = false;
        hooks.progress_steps = 0;
        hooks.escape_at = 20;
        reset_pending_alert();
        const int32_t before = database->players.count;
        CREATE_PLAYER_DIALOG dialog;
        type_count(dialog, std::to_string(typed).c_str());
        ASSERT_EQ(press_create(dialog), WM_RESULT_RECREATE_ALL_PAGES_CLOSE_ALL);
        EXPECT_EQ(hooks.shown, typed > 50);
        EXPECT_EQ(hooks.closed, typed > 50);
        EXPECT_EQ(database->players.count - before, typed > 50 ? 20 : 50);
        // Peeking leaves the key in place, so 0 here means that the creating loop took it.
        // Otherwise the next reader of the last key would see an Escape meant for the progress
        // box.
        EXPECT_EQ(peek_last_key(), 0) << "the Escape that stopped it is used up";
        const std::string report = get_pending_alert().text.c_str();
        // Both 20 and 50 exceed the nine names listed, so the report is cut short in either pass.
        EXPECT_NE(report.find("..."), std::string::npos) << report;
    }
}

TEST_F(CreatePlayerDialogTest, TheTransactionsPagesOpenerShowsTheDialog)
{
    register_league_dialogs();
    ASSERT_NE(page_base_services().open_create_player_dialog, nullptr);
    // The lambda below captures nothing and can reach this variable only because it is static. A
    // static is initialised once, so it is cleared again for repeated runs in one process.
    static WM_SCREEN_OBJECT* opened = nullptr;
    opened = nullptr;
    shell_services().open_dialog = [](WM_SCREEN_OBJECT* dialog, int16_t) { opened = dialog; };
    page_base_services().open_create_player_dialog();
    ASSERT_NE(dynamic_cast<CREATE_PLAYER_DIALOG*>(opened), nullptr);
    // The replaced open_dialog only records the pointer and nobody else takes the dialog over, so
    // the test deletes it.
    delete opened;
}
} // namespace
