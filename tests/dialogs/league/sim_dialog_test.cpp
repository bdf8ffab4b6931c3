// "Auto-play to date..." headless: the target check, the plain loop's stops (a notice,
// Escape, a refused day, the target reached or passed) and the bars kept off meanwhile.
// The day step's routines are scripted: each day only moves the date.
#include <gtest/gtest.h>

#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/shell_commands.h"
#include "dialogs/league/sim_dialog.h"
#include "gui/app/date_selector.h"
#include "gui/core/wm_page_manager.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/keyboard_handler.h"
#include "season/engine/world_day_step.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/auto_play_stop.h"
#include "util/pending_alert.h"
#include "tests/common/idle_day_step.h"

namespace
{
// Days that only advance the calendar; a scripted day refuses to start, presses Escape
// or raises a notice.
class SCRIPTED_DAYS : public IDLE_DAY_STEP
{
  public:
    // The day hooks below compare this count before it goes up, so their numbers are zero-based:
    // refuse_on = 3 refuses the fourth day. The count only grows from 0, so the default of -1
    // never matches and leaves a hook off.
    int32_t started = 0;
    int32_t refuse_on = -1;
    int32_t escape_on = -1;
    int32_t notice_on = -1;
    // Holds one entry for each day the loop tried, a refused one included, because the state is
    // stored before the refusal is decided.
    std::vector<bool> menus_on_during_days;
    // Static because the enable_menus lambda in SetUp captures nothing and so has no way to a
    // fixture member.
    static inline bool menus_on = true;

    // The refusal comes first and leaves the count alone. Escape and a notice still return true,
    // so the day that raises them is played and counted: notice_on = 1 ends a run after 2 days,
    // escape_on = 2 after 3, and refuse_on = 3 also after 3.
    bool check_day_can_start(WORLD&) override
    {
        menus_on_during_days.push_back(menus_on);
        if (started == refuse_on)
            return false;
        if (started == escape_on)
            set_last_key(PC_KEY_ESCAPE);
        if (started == notice_on)
            raise_pending_alert("A player was hurt", 0);
        ++started;
        return true;
    }
};

class SimDialogTest : public kwel_test::HEADLESS_GUI
{
  protected:
    // Registered while the fixture is being constructed, so the paths exist before SetUp creates
    // its DATABASE. TearDown removes them last.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    SCRIPTED_DAYS days;
    DAY_STEP_ROUTINES* before = nullptr;
    // Taken at construction, before SetUp overwrites the global, so that TearDown can put the old
    // pointer back.
    DATABASE* saved = db;

    void SetUp() override
    {
        kwel_test::HEADLESS_GUI::SetUp();
        app_page_manager = manager.get();
        // The call hands back the routines that were in place. They must be reinstalled in
        // TearDown, because the scripted ones are a member of this fixture and die with it.
        before = install_day_step_routines(&days);
        reset_page_base_state();
        // Set after the reset so that the reset cannot undo it. From here each switch of the menus
        // lands in the static flag that the scripted days sample.
        page_base_services().enable_menus = [](bool on) { SCRIPTED_DAYS::menus_on = on; };
        SCRIPTED_DAYS::menus_on = true;
        local_user.auto_play_display = 0;
        db = new DATABASE("sim.lg");
        db->world = new WORLD();
        // All day counts below are measured from this date, 10 April 2008.
        db->world->date.set_date_and_time(10, 4, 2008, 12, 0, 0);
    }
    void TearDown() override
    {
        install_day_step_routines(before);
        reset_pending_alert();
        reset_auto_play_stop_request();
        set_last_key(0);
        // The global still points to the database while its destructor runs and is restored only
        // afterwards.
        delete db;
        db = saved;
        reset_page_base_state();
        app_page_manager = nullptr;
        kwel_test::HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }

    static CALENDAR_DATE day(int8_t d, int8_t m, int16_t y)
    {
        CALENDAR_DATE date;
        date.set_date(d, m, y);
        return date;
    }

    // Auto-Play on a dialog whose date control chose the target.
    WM_RESULT_CODE auto_play_to(const CALENDAR_DATE& target)
    {
        // The dialog lives on the stack and is not opened through the page manager, so the close
        // result returned below is only compared by the caller and nothing tries to delete the
        // dialog.
        SIM_DIALOG dialog;
        EXPECT_NE(nullptr, dialog.date_selector);
        // Writing the field does not tell the dialog anything. The date command sent next is what
        // stands for the user's choice, so it must come before the Auto-Play command.
        dialog.date_selector->date = target;
        const auto self = reinterpret_cast<intptr_t>(&dialog);
        EXPECT_EQ(WM_RESULT_NOTHING,
                  SIM_DIALOG::handle_callback(dialog.date_selector, self, SIM_DIALOG::DATE_COMMAND));
        return SIM_DIALOG::handle_callback(dialog.auto_play_button, self, SIM_DIALOG::AUTO_PLAY_COMMAND);
    }
};

// The three runs share one world and one day counter. Today and a date nine days back leave both
// untouched, so the last run still starts on the 10th and its single day ends on the 11th.
TEST_F(SimDialogTest, TodayPlaysNothingAndTomorrowOneDay)
{
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, auto_play_to(db->world->date));
    EXPECT_EQ(0, days.started);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, auto_play_to(day(1, 4, 2008)));
    EXPECT_EQ(0, days.started);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, auto_play_to(day(11, 4, 2008)));
    EXPECT_EQ(1, days.started);
    EXPECT_EQ(11, db->world->date.get_day());
}

TEST_F(SimDialogTest, ANoticeEscapeAndARefusedDayStopTheRunAndTheBarsAreOffMeanwhile)
{
    // The three day numbers are handed to SCRIPTED_DAYS and are zero-based, while the names count
    // from one: "Escape on day 3" is escape_on = 2. A notice or Escape lets its own day finish, a
    // refusal does not.
    struct STOP_CASE
    {
        const char* name;
        int32_t refuse_on, escape_on, notice_on;
        bool notice_before;
        int32_t expected_days;
    };
    const STOP_CASE cases[] = {
        {"a notice already waits", -1, -1, -1, true, 0},
        {"a notice raised on day 2", -1, -1, 1, false, 2},
        {"Escape on day 3", -1, 2, -1, false, 3},
        {"day 4 refused", 3, -1, -1, false, 3},
        {"no stop", -1, -1, -1, false, 7},
    };
    for (const STOP_CASE& c : cases)
    {
        db->world->date.set_date(10, 4, 2008);
        days.started = 0;
        days.refuse_on = c.refuse_on;
        days.escape_on = c.escape_on;
        days.notice_on = c.notice_on;
        days.menus_on_during_days.clear();
        // A notice left by the case before would stop this one before its first day, just as the
        // first row expects.
        reset_pending_alert();
        if (c.notice_before)
            raise_pending_alert("waiting", 0);
        // The target is seven days after the start, so 7 is the full run and a smaller result
        // means that a stop was obeyed.
        EXPECT_EQ(c.expected_days, SIM_DIALOG::play_until(day(17, 4, 2008))) << c.name;
        // The returned count and the calendar must agree, which shows that a refused day has not
        // moved the date.
        EXPECT_EQ(c.expected_days, db->world->date.get_days_since(day(10, 4, 2008))) << c.name;
        // The list is empty when a notice was already waiting, since no day was tried. The check
        // after the loop covers that case too.
        for (bool on : days.menus_on_during_days)
            EXPECT_FALSE(on) << c.name;
        EXPECT_TRUE(SCRIPTED_DAYS::menus_on) << c.name;
    }
}

TEST_F(SimDialogTest, APassedOrUnsetTargetPlaysNothingAndCancelLeavesTheWorld)
{
    EXPECT_EQ(0, SIM_DIALOG::play_until(day(1, 1, 2008)));
    // A default-constructed date stands for a target that was never chosen, and it must end the
    // run at once instead of being played towards.
    EXPECT_EQ(0, SIM_DIALOG::play_until(CALENDAR_DATE()));
    EXPECT_EQ(0, days.started);
    SIM_DIALOG dialog;
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
              SIM_DIALOG::handle_callback(dialog.cancel_button, reinterpret_cast<intptr_t>(&dialog),
                                          SIM_DIALOG::CANCEL_COMMAND));
    // Cancel returns the same result code as Auto-Play does, so the unmoved day is what tells the
    // two apart.
    EXPECT_EQ(10, db->world->date.get_day());
    // The years offered run from this year to two hundred years on.
    EXPECT_EQ(2008, dialog.target_date.get_year());
}
} // namespace

namespace
{
TEST_F(SimDialogTest, TheMenuEntryOpensTheDialogOverTheTopArea)
{
    register_league_dialogs();
    // Replaces the shell's way of opening a dialog by one that puts it straight into the container
    // of the requested area, where the search below can find it through top_level_list.
    shell_services().open_dialog = [](WM_SCREEN_OBJECT* dialog, int16_t area)
    { app_page_manager->get_area_container(area)->add_top_level_object(dialog, false); };
    // The command is sent without a sending object, so the number alone has to lead to the
    // registered dialog.
    APP_FRAMEWORK::global_handle_callback(nullptr, -1025, 0);
    int32_t dialogs = 0;
    for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
        dialogs += dynamic_cast<SIM_DIALOG*>(o) != nullptr ? 1 : 0;
    EXPECT_EQ(1, dialogs);
    reset_shell_services();
    manager->close_all_dialogs(true);
    // The loop walks a copy because deleting a screen object may change top_level_list. It removes
    // a dialog that close_all_dialogs left on the list, so that none reaches the next test.
    for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
        if (dynamic_cast<SIM_DIALOG*>(o) != nullptr)
            delete o;
}
} // namespace
