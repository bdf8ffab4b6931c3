// The navigation callback and the page base, headless: the auto-play loops over a
// fixture world whose day step is recorded, the open commands through the page
// registry, and a content page's recording, titles, answers and questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "common/recording_hooks.h"
#include "gui/app/message_box.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"
#include "platform/program_entry.h"
#include "season/engine/world_day_step.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/auto_play_stop.h"
#include "util/page_link.h"
#include "util/pending_alert.h"
#include "tests/common/idle_day_step.h"

namespace
{
CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year), 12, 0,
                           0);
    return date;
}

// What a day may do to the loop around it.
enum class DAY_EVENT
{
    NONE,
    ESCAPE,
    NOTICE,
    STOP_REQUEST,
    FAIL,
    TERMINATION,
    PLAYOFFS_END,
};

// A day step that does nothing but count its days (and whether each ran inside a batch
// scope), and on one chosen day does one thing to the loop.
class DAY_LOG final : public IDLE_DAY_STEP
{
  public:
    int32_t days = 0;
    int32_t attempts = 0;
    bool all_in_batch = true;
    int32_t event_day = 0;
    DAY_EVENT event = DAY_EVENT::NONE;

    bool check_day_can_start(WORLD&) override
    {
        ++attempts;
        all_in_batch = all_in_batch && is_in_batch_scope();
        return !(event == DAY_EVENT::FAIL && attempts == event_day);
    }
    void process_todays_events(WORLD&) override
    {
        ++days;
        if (days != event_day)
            return;
        switch (event)
        {
        case DAY_EVENT::ESCAPE: set_last_key(9); break;
        case DAY_EVENT::NOTICE: raise_pending_alert("A letter", 0); break;
        case DAY_EVENT::STOP_REQUEST: raise_auto_play_stop_request("Hurt", AUTO_PLAY_STOP_INJURY, 7); break;
        case DAY_EVENT::TERMINATION: set_stop_requested(true); break;
        case DAY_EVENT::PLAYOFFS_END: db->get_league(100)->league_state = 4; break;
        default: break;
        }
    }
};

// What the registry's openers and the framework's services were asked.
struct CALLS
{
    std::vector<std::vector<int32_t>> opened; // page id, then the values
    std::vector<int32_t> help;
    std::vector<std::string> boxes;           // titles, in order
    std::vector<std::vector<int32_t>> box_commands;
    std::vector<std::string> upper_titles;
    int32_t menus_off = 0;
};
CALLS calls;
int box_sentinel = 0;

template <PAGE_ID ID> bool record_opener(const int32_t* values, int32_t count)
{
    std::vector<int32_t> v{ID};
    v.insert(v.end(), values, values + count);
    calls.opened.push_back(v);
    return true;
}

void install_recording_services()
{
    PAGE_BASE_SERVICES& s = page_base_services();
    s.open_help = [](int32_t id, int32_t, int32_t) { calls.help.push_back(id); };
    s.make_box = [](const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON* buttons,
                    int32_t count) -> WM_SCREEN_OBJECT* {
        calls.boxes.push_back(std::string(title) + "|" + text);
        std::vector<int32_t> commands;
        for (int32_t i = 0; i < count; ++i)
            commands.push_back(buttons[i].command);
        calls.box_commands.push_back(commands);
        // Only kept by the page as its question box, never used.
        return reinterpret_cast<WM_SCREEN_OBJECT*>(&box_sentinel);
    };
    s.set_upper_title = [](const char* main, const char* sub, COLOUR, COLOUR, const IMAGE* const*) {
        calls.upper_titles.push_back(std::string(main) + "/" + (sub != nullptr ? sub : ""));
        return true;
    };
    s.enable_menus = [](bool on) { calls.menus_off += on ? 0 : 1; };
    register_page_opener(3, record_opener<3>);
    register_page_opener(4, record_opener<4>);
    register_page_opener(PAGE_ID_SIM, record_opener<PAGE_ID_SIM>);
    register_page_opener(5, record_opener<5>);
    register_page_opener(28, record_opener<28>);
    register_page_opener(12, record_opener<12>);
}

class NavigationTest : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    DAY_LOG log;
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        kwel_test::HEADLESS_GUI::SetUp();
        app_page_manager = manager.get();
        calls = CALLS();
        reset_page_base_state();
        reset_page_link_lists();
        reset_page_registry();
        reset_pending_alert();
        reset_auto_play_stop_request();
        local_user.reset();
        local_user.current_league_id = 100;
        local_user.auto_play_display = 0;
        install_recording_services();
        db = new DATABASE("navigation.lg");
        db->world = new WORLD();
        auto* league = new LEAGUE();
        league->league_id = 100;
        db->world->leagues.add(league);
        install_day_step_routines(&log);
        page_history = new BROWSER_HISTORY();
    }
    void TearDown() override
    {
        install_day_step_routines(nullptr);
        delete db;
        db = saved;
        free_browser_histories();
        reset_page_base_state();
        reset_page_link_lists();
        reset_page_registry();
        reset_pending_alert();
        reset_auto_play_stop_request();
        local_user.reset();
        quit_requested = 0;
        app_page_manager = nullptr;
        kwel_test::HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }
    WM_RESULT_CODE command(int32_t id, intptr_t argument = 0)
    {
        return APP_FRAMEWORK::global_handle_callback(nullptr, id, argument);
    }
};

TEST_F(NavigationTest, AutoPlayRunsItsDaysInABatchAndStopsAfterTheDayThatAskedIt)
{
    struct CASE
    {
        const char* what;
        int32_t command;
        CALENDAR_DATE start;
        int32_t days;
        DAY_EVENT event = DAY_EVENT::NONE;
        int32_t event_day = 0;
        uint8_t league_state = 1;
        bool event_today = false;
    };
    const CASE cases[] = {
        {"to Monday from a Sunday", -1018, date_of(5, 4, 2026), 1},
        {"to Monday from a Monday", -1018, date_of(6, 4, 2026), 7},
        {"to the month", -1019, date_of(29, 4, 2026), 2},
        {"to the year", -1020, date_of(30, 12, 2026), 2},
        {"playoffs while not in them", -1021, date_of(1, 10, 2026), 0},
        {"through the playoffs", -1021, date_of(1, 10, 2026), 3, DAY_EVENT::PLAYOFFS_END, 3, 3},
        {"to an event already today", -1022, date_of(1, 6, 2026), 0, DAY_EVENT::NONE, 0, 1, true},
        {"Escape during a day", -1020, date_of(1, 6, 2026), 2, DAY_EVENT::ESCAPE, 2},
        {"a notice raised by a day", -1020, date_of(1, 6, 2026), 3, DAY_EVENT::NOTICE, 3},
        {"a stop request raised by a day", -1019, date_of(1, 6, 2026), 1, DAY_EVENT::STOP_REQUEST, 1},
        {"a failed day", -1020, date_of(1, 6, 2026), 1, DAY_EVENT::FAIL, 2},
        {"a termination signal", -1020, date_of(1, 6, 2026), 4, DAY_EVENT::TERMINATION, 4},
        {"one day", -1017, date_of(1, 6, 2026), 1},
    };
    const int16_t queue_users = get_key_queue_users();
    for (const CASE& c : cases)
    {
        log = DAY_LOG();
        log.event = c.event;
        log.event_day = c.event_day;
        reset_pending_alert();
        reset_auto_play_stop_request();
        set_stop_requested(false);
        db->world->date = c.start;
        db->get_league(100)->league_state = c.league_state;
        db->world->delete_events(77, 0);
        if (c.event_today)
            db->world->add_event(c.start, 77, 100, "event");
        EXPECT_EQ(WM_RESULT_RECREATE_ALL_PAGES, command(c.command, 77)) << c.what;
        EXPECT_EQ(c.days, log.days) << c.what;
        EXPECT_TRUE(log.all_in_batch) << c.what;
        EXPECT_EQ(0, peek_last_key()) << c.what << ": the key is cleared afterwards";
        EXPECT_EQ(queue_users, get_key_queue_users()) << c.what << ": the key queue is given back";
    }
    set_stop_requested(false);
    // An event a few days ahead ends the loop on its day.
    log = DAY_LOG();
    db->world->date = date_of(1, 6, 2026);
    db->world->add_event(date_of(4, 6, 2026), 78, 100, "event");
    EXPECT_EQ(WM_RESULT_RECREATE_ALL_PAGES, command(-1022, 78));
    EXPECT_EQ(3, log.days);
}

TEST_F(NavigationTest, WithStandingsAndLeaderboardsTheSimulationPageRunsTheDays)
{
    local_user.auto_play_display = 1;
    db->world->date = date_of(5, 4, 2026);
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, command(-1019, 0));
    EXPECT_EQ(0, log.days);
    EXPECT_EQ(1, calls.menus_off);
    ASSERT_EQ(1u, calls.opened.size());
    EXPECT_EQ((std::vector<int32_t>{PAGE_ID_SIM, -1019, 0, 20260405}), calls.opened[0]);
}

// A page that stands in for the live game screen (area 3) or the simulation page.
class STAND_IN_PAGE final : public WM_PAGE_BASE
{
  public:
    STAND_IN_PAGE(int32_t area, int32_t id) : WM_PAGE_BASE(area, app_page_manager, false, true, id) {}
    void create(WM_PAGE_MANAGER*) override {}
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT*, intptr_t command, intptr_t argument) override
    {
        handled.push_back(static_cast<int32_t>(command));
        handled.push_back(static_cast<int32_t>(argument));
        return 42;
    }
    std::vector<int32_t> handled;
};

TEST_F(NavigationTest, OpenCommandsReachTheirPagesAndTheSimulationPageBlocksThemAll)
{
    EXPECT_EQ(6, command(-1000, 6));
    EXPECT_EQ(0, command(-1016, 0));
    EXPECT_EQ(0, command(-1001)) << "no history to go back in";
    EXPECT_EQ(0, command(-1002));
    EXPECT_EQ(10, command(-1004, 12));
    EXPECT_EQ(10, command(-1005, 34));
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{3, 12, 1, 0}, {4, 34, 1, 0}}), calls.opened);
    EXPECT_EQ(0, command(-1026, reinterpret_cast<intptr_t>("20000123")));
    EXPECT_EQ((std::vector<int32_t>{20000123}), calls.help);

    // A bad link text is reported and changes nothing.
    APP_FRAMEWORK::set_current_page_link(PAGE_LINK());
    const size_t recent = page_link_lists.recent.size();
    EXPECT_EQ(0, command(-1007, reinterpret_cast<intptr_t>("zz not a link")));
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ("APP_FRAMEWORK::global_handle_callback - unable to set from string", hooks.errors.back());
    EXPECT_EQ(recent, page_link_lists.recent.size());

    // -1005 with a page in the full-screen area goes to that page.
    auto* live = new STAND_IN_PAGE(AREA_FULL_SCREEN, 40);
    manager->show_area(AREA_FULL_SCREEN);
    manager->set_current_area(AREA_FULL_SCREEN);
    calls.opened.clear();
    EXPECT_EQ(42, command(-1005, 55));
    EXPECT_EQ((std::vector<int32_t>{-1005, 55}), live->handled);
    EXPECT_TRUE(calls.opened.empty());

    // The simulation page on top: every command does nothing.
    new STAND_IN_PAGE(AREA_CONTENT, PAGE_ID_SIM);
    manager->show_area(AREA_CONTENT);
    manager->set_current_area(AREA_CONTENT);
    db->world->date = date_of(1, 6, 2026);
    for (int32_t c = -1026; c <= -1000; ++c)
        EXPECT_EQ(0, command(c, 6)) << c;
    EXPECT_EQ(0, log.days);
    EXPECT_TRUE(calls.opened.empty());
}

TEST(FileAddressTest, EveryByteOutsideTheSafeSetIsEncoded)
{
    EXPECT_EQ("file:///home/a%20b/r%23e%3Bp%22%27.html", APP_FRAMEWORK::make_file_address("/home/a b", "r#e;p\"'.html"));
    EXPECT_EQ("file:///c/reports/x.html", APP_FRAMEWORK::make_file_address("\\c\\reports\\", "x.html"));
    EXPECT_EQ("file://-x/%24%28rm%29", APP_FRAMEWORK::make_file_address("-x", "$(rm)"));
}

// A content page that records what the base asks of it.
class RECORDING_PAGE final : public PAGE_BASE
{
  public:
    explicit RECORDING_PAGE(int32_t value_in) : PAGE_BASE(13), value(value_in) {}
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT*, intptr_t command, intptr_t) override
    {
        page_commands.push_back(static_cast<int32_t>(command));
        return 77;
    }
    bool write_to_page_link(PAGE_LINK* link) override
    {
        link->write_long(static_cast<uint32_t>(value));
        return true;
    }
    void create_page() override
    {
        ++built;
        set_title("League", "Home", "League Home");
    }
    WM_SCREEN_OBJECT* get_question_box() const { return question_box; }
    int32_t value;
    int32_t built = 0;
    std::vector<int32_t> page_commands;
};

class PageBaseTest : public NavigationTest
{
  protected:
    void SetUp() override
    {
        NavigationTest::SetUp();
        // The top area and the bottom bar hold their pages.
        manager->set_page(AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
    }
    RECORDING_PAGE* show_page(int32_t value)
    {
        auto* page = new RECORDING_PAGE(value);
        manager->set_current_area(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
        return page;
    }
    WM_SCREEN_OBJECT button{true};
    WM_RESULT_CODE press(RECORDING_PAGE* page, int32_t command)
    {
        button.kind_flags |= WM_KIND_BUTTON;
        return page->handle(&button, command, 0);
    }
};

TEST_F(PageBaseTest, ARebuildWithTheSameLinkTitleIsRecordedOnce)
{
    RECORDING_PAGE* page = show_page(9);
    ASSERT_EQ(1, page->built);
    page->create(manager.get());
    EXPECT_EQ(2, page->built);
    EXPECT_EQ(1u, page_link_lists.recent.size());
    EXPECT_EQ(1, page_history->get_count());
    EXPECT_EQ(13, page_link_lists.current_link.page_id);
    EXPECT_STREQ("League Home", page_link_lists.recent[0].get_title());
    EXPECT_EQ("League/Home", calls.upper_titles.at(0));
    // Another page of the same class, another link title: a second entry.
    RECORDING_PAGE* other = show_page(10);
    other->set_title("League", "Away", "League Away");
    EXPECT_EQ(2u, page_link_lists.recent.size());
    EXPECT_EQ(1, page_history->get_count()) << "set_title alone adds no history entry";
}

TEST_F(PageBaseTest, APageNotBuiltYetShowsItsTextInAFrameNamedAfterIt)
{
    PAGE_LINK link;
    link.page_id = 27;
    link.write_long(5);
    ASSERT_TRUE(create_placeholder_page(link));
    manager->set_current_area(AREA_CONTENT);
    manager->show_area(AREA_CONTENT);
    PANEL_FRAME* frame = nullptr;
    for (WM_SCREEN_OBJECT* o : manager->get_area_container(AREA_CONTENT)->get_children())
        if (auto* f = dynamic_cast<PANEL_FRAME*>(o))
            frame = f;
    ASSERT_NE(nullptr, frame);
    EXPECT_STREQ(get_page_class_name(27), frame->title->text.value.text);
    ASSERT_EQ(1, frame->get_content()->get_object_count());
    auto* label = dynamic_cast<WM_SCRIPT*>(frame->get_content()->get_object(0));
    ASSERT_NE(nullptr, label);
    EXPECT_STREQ(get_placeholder_text(), label->text.value.text);
    EXPECT_EQ(0, frame->tab_buttons.count);
}

TEST_F(PageBaseTest, WithoutAGameOnlyTheBackgroundIsDrawn)
{
    DATABASE* game = db;
    db = nullptr;
    RECORDING_PAGE* page = show_page(1);
    EXPECT_EQ(0, page->built);
    EXPECT_TRUE(page_link_lists.recent.empty());
    EXPECT_EQ(0, page_history->get_count());
    db = game;
}

TEST_F(PageBaseTest, QuitComesFirstThenTheNoticeAndThenItsPage)
{
    RECORDING_PAGE* page = show_page(1);
    quit_requested = 1;
    raise_pending_notice("The draft is today", 28, 0, 0);
    EXPECT_EQ(0, page->monitor());
    ASSERT_EQ(1u, calls.boxes.size());
    EXPECT_EQ("Quit Program|Are you sure you want to quit the program?", calls.boxes[0]);
    EXPECT_EQ((std::vector<int32_t>{20000005, -6, -5}), calls.box_commands[0]);
    EXPECT_EQ(0, page->monitor());
    ASSERT_EQ(2u, calls.boxes.size());
    EXPECT_EQ("Attention!|The draft is today", calls.boxes[1]);
    EXPECT_EQ((std::vector<int32_t>{22000028, -4}), calls.box_commands[1]);
    EXPECT_TRUE(calls.opened.empty());
    EXPECT_EQ(10, page->monitor());
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{28, 1, 0}}), calls.opened);
    EXPECT_EQ(0, page->monitor());
    EXPECT_EQ(2u, calls.boxes.size());

    // A notice about a player opens his page; a help id of 0 is the general one.
    raise_pending_notice("Hurt", 4, 77, 0);
    page->monitor();
    EXPECT_EQ(10, page->monitor());
    EXPECT_EQ((std::vector<int32_t>{4, 77, 1, 0}), calls.opened.back());
    page->message_box_ok_help("Title", "Text", 0);
    EXPECT_EQ(20000004, calls.box_commands.back().at(0));

    // A notice about a club opens its team page on the tab the notice names (the roster
    // when it names none), the firing of the manager the available jobs; a page no
    // notice opens is dropped, not kept. Each notice says something of its own: a text
    // told once that day is not boxed again.
    const struct
    {
        int32_t page, object, tab;
        std::vector<int32_t> opened;
    } cases[] = {{3, 5, 8, {3, 5, 8, 0}}, {3, 5, 0, {3, 5, 4, 0}}, {12, 0, 0, {12}}, {3, 0, 0, {}}, {17, 0, 0, {}}};
    int32_t told = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.page);
        calls.opened.clear();
        raise_pending_notice_on_tab(("Notice " + std::to_string(++told)).c_str(), c.page, c.object, c.tab, 0);
        EXPECT_EQ(0, page->monitor());
        EXPECT_EQ(22000000 + c.page, calls.box_commands.back().at(0));
        const WM_RESULT_CODE next = page->monitor();
        if (c.opened.empty())
        {
            EXPECT_TRUE(calls.opened.empty());
            EXPECT_EQ(0, get_pending_alert().page_id);
        }
        else
        {
            EXPECT_EQ(10, next);
            ASSERT_EQ(1u, calls.opened.size());
            EXPECT_EQ(c.opened, calls.opened.back());
        }
    }
}

// The in-game quit question answers the keys as the start screen's does: Escape is No
// and only closes the box, Return is Yes and ends the program.
TEST_F(PageBaseTest, TheQuitQuestionTakesEscapeAsNoAndReturnAsYes)
{
    // The program's own message box, not the recording one.
    page_base_services().make_box = nullptr;
    RECORDING_PAGE* page = show_page(1);
    struct CASE
    {
        int32_t key;
        WM_RESULT_CODE result;
    };
    for (const CASE c : {CASE{PC_KEY_ESCAPE, WM_RESULT_CLOSE_TOP_LEVEL}, CASE{PC_KEY_RETURN, WM_RESULT_QUIT}})
    {
        SCOPED_TRACE(c.key);
        quit_requested = 1;
        EXPECT_EQ(WM_RESULT_NOTHING, page->monitor());
        auto* box = dynamic_cast<MESSAGE_BOX*>(page->get_question_box());
        ASSERT_NE(nullptr, box);
        ASSERT_TRUE(box->is_in_top_level_list()) << "the question is shown over the page";
        set_last_key(c.key);
        EXPECT_EQ(c.result, box->monitor());
        EXPECT_EQ(0, peek_last_key()) << "the box took the key";
        EXPECT_TRUE(page->page_commands.empty()) << "the answer is the page base's own";
        manager->close_all_dialogs(true);
    }
}

// Whether a box still stands open for an answer (not gone, not on its way out).
bool stands_open(const WM_SCREEN_OBJECT* box)
{
    return std::find(top_level_list.begin(), top_level_list.end(), box) != top_level_list.end() && box->visible &&
           !box->is_leaving();
}

int32_t open_boxes()
{
    int32_t count = 0;
    for (const WM_SCREEN_OBJECT* o : top_level_list)
        count += dynamic_cast<const MESSAGE_BOX*>(o) != nullptr && stands_open(o) ? 1 : 0;
    return count;
}

// The question whether to quit as the manager has an answer for each key and each click:
// Escape is No, and an answer always closes the box, also when no page takes it up (the
// frame's current area another than the page's) or the page leaves the box standing.
// A second request while the question waits opens no second box over it.
TEST_F(PageBaseTest, AnAnsweredQuestionAlwaysClosesAndEscapeAnswersTheQuitAsManagerOne)
{
    page_base_services().make_box = nullptr;
    RECORDING_PAGE* page = show_page(1);
    enum class HOW
    {
        ESCAPE,
        YES_WITH_NO_PAGE,
        PAGE_ANSWER,
    };
    for (const HOW how : {HOW::ESCAPE, HOW::YES_WITH_NO_PAGE, HOW::PAGE_ANSWER})
    {
        SCOPED_TRACE(static_cast<int>(how));
        if (how == HOW::PAGE_ANSWER)
            page->message_box_yes_no("Question", "Go on?", 501, 502);
        else
        {
            quit_as_manager_requested = true;
            EXPECT_EQ(WM_RESULT_NOTHING, page->monitor());
            // Asked again while the box waits: still the one box.
            quit_as_manager_requested = true;
            EXPECT_EQ(WM_RESULT_NOTHING, page->monitor());
            EXPECT_FALSE(quit_as_manager_requested);
        }
        ASSERT_EQ(1, open_boxes());
        MESSAGE_BOX* box = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
        {
            if (auto* b = dynamic_cast<MESSAGE_BOX*>(o); b != nullptr && stands_open(b))
                box = b;
        }
        ASSERT_NE(nullptr, box);
        if (how == HOW::YES_WITH_NO_PAGE)
            manager->set_current_area(AREA_TOP);
        set_last_key(how == HOW::ESCAPE ? PC_KEY_ESCAPE : PC_KEY_RETURN);
        const WM_RESULT_CODE result = box->monitor();
        manager->set_current_area(AREA_CONTENT);
        EXPECT_EQ(0, peek_last_key()) << "the box took the key";
        EXPECT_TRUE(result == WM_RESULT_CLOSE_TOP_LEVEL || !stands_open(box)) << "the box stays with its answers greyed";
        if (how == HOW::PAGE_ANSWER)
        {
            EXPECT_EQ((std::vector<int32_t>{501}), page->page_commands);
        }
        manager->close_all_dialogs(true);
        for (int32_t i = 0; i < 50 && open_boxes() > 0; ++i)
            manager->run_frame(false);
        ASSERT_EQ(0, open_boxes());
    }
}

// A page without help of its own answers F1 and the main menu's request with its
// number; a pop-up over it keeps the key, and the menu's request is cleared either way.
TEST_F(PageBaseTest, F1AndTheMenusHelpRequestOpenThePagesHelpOnce)
{
    RECORDING_PAGE* page = show_page(1);
    set_last_key(PC_KEY_F1);
    EXPECT_EQ(0, page->monitor());
    EXPECT_EQ(peek_last_key(), 0);
    help_requested = true;
    page->monitor();
    EXPECT_FALSE(help_requested);
    EXPECT_EQ((std::vector<int32_t>{13, 13}), calls.help);
    WM_SCREEN_OBJECT popup{true};
    popup.visible = true;
    top_level_list.push_back(&popup);
    set_last_key(PC_KEY_F1);
    page->monitor();
    EXPECT_EQ(peek_last_key(), PC_KEY_F1);
    get_last_key();
    // The menu's own pop-up may still be closing: the request passes it.
    help_requested = true;
    page->monitor();
    top_level_list.pop_back();
    EXPECT_FALSE(help_requested);
    EXPECT_EQ(calls.help.size(), 3u);
}

TEST_F(PageBaseTest, HelpIdsOpenHelpAndTheAnswersDoTheirWork)
{
    RECORDING_PAGE* page = show_page(1);
    EXPECT_EQ(0, press(page, 20000000));
    EXPECT_EQ(0, press(page, 30000077));
    EXPECT_EQ(77, press(page, 30000078));
    EXPECT_EQ((std::vector<int32_t>{20000000, 30000077}), calls.help);
    EXPECT_EQ((std::vector<int32_t>{30000078}), page->page_commands);

    // -5 only closes; -6 saves both lists to the game folder, then quits.
    const std::string root = kwel_test::make_temp_folder("game");
    db->game_folder = new FOLDER(database_test_paths::folder_at_path(root));
    db->game_loaded = true;
    EXPECT_EQ(4, press(page, -5));
    EXPECT_FALSE(std::filesystem::exists(root + "/page_links/recent_page_links"));
    EXPECT_EQ(-1, press(page, -6));
    EXPECT_TRUE(std::filesystem::exists(root + "/page_links/recent_page_links"));
    EXPECT_TRUE(std::filesystem::exists(root + "/page_links/bookmark_page_links"));

    // "Yes" to quitting as manager: a free agent, the club without its human flags.
    auto* team = new TEAM();
    const int32_t team_id = db->add_team(team, false);
    team->human_team = 1;
    auto* human = new HUMAN_MANAGER();
    db->add_human_manager(human);
    human->team_id = team_id;
    team->human_id = human->id;
    EXPECT_EQ(6, press(page, -21));
    EXPECT_EQ(0, human->team_id);
    EXPECT_EQ(1, human->free_agent);
    EXPECT_EQ(0, team->human_team);
    EXPECT_EQ(0, team->human_id);

    // A pending action's answer performs it once; a stray answer performs nothing.
    static std::vector<int32_t> performed;
    page_base_services().perform_action = [](int32_t, const PENDING_ACTION& a, bool) { performed.push_back(a.action_id); };
    pending_action.action_id = 142;
    EXPECT_EQ(4, press(page, -18));
    EXPECT_EQ(4, press(page, -18));
    EXPECT_EQ((std::vector<int32_t>{144}), performed);
}
} // namespace
