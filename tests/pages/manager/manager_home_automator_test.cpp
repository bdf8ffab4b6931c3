// The commissioner's Automator on a small saved game: which steps run and what the run
// log says for switches off, refused day counts, missing FTP settings, no clubs, a club
// that did not send today's file, a failed save and a failed day; the settling of
// designated players; and the status file the run leaves in import_export.
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database_save_set.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "pages/manager/manager_home_page.h"
#include "season/engine/world_day_step.h"
#include "tests/common/idle_day_step.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/auto_play_stop.h"

namespace
{
using namespace database_game_fixture;

std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> shown_boxes;
// Takes the place of the message box service. The texts and buttons are ignored, but a real, blank
// object is returned so that the caller has something to hold.
WM_SCREEN_OBJECT* record_box(const char*, const char*, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    shown_boxes.push_back(std::make_unique<WM_SCRIPT>(0, 0, 10, 10, get_gui_skin().get_style_set("BLANK"), ""));
    return shown_boxes.back().get();
}

// Days that do nothing but count, the given one failing; each records whether the
// manager's stop conditions were passed over while it ran.
struct COUNTING_DAYS : IDLE_DAY_STEP
{
    int32_t days = 0;
    // The count is raised before it is compared and so begins at 1; -1 is never met and no day
    // fails.
    int32_t failing_day = -1;
    std::vector<bool> stops_ignored;
    bool check_human_rosters(WORLD&) override { return true; }
    void play_todays_games(WORLD&, bool) override { stops_ignored.push_back(are_auto_play_stops_ignored()); }
    // With failing_day at 2 the first call compares 1 and lets the day start; the second compares
    // 2 and refuses it. The refused day is counted too.
    bool check_day_can_start(WORLD&) override { return ++days != failing_day; }
};

// Puts the home page over a saved game with one online league of two clubs, all steps off, and day
// routines that play nothing. Each test switches on what it needs and calls the page directly.
class AutomatorRun : public DatabaseGameTest
{
  protected:
    std::unique_ptr<WM_PAGE_MANAGER> pages;
    MANAGER_HOME_PAGE* page = nullptr;
    LEAGUE* league = nullptr;
    COUNTING_DAYS days;
    DAY_STEP_ROUTINES* real_days = nullptr;

    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        init_font_system();
        kwel_test::reset_headless_input();
        ASSERT_TRUE(open_headless_screen(1024, 728));
        pages = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        // The global only points at the manager; the unique_ptr owns it. TearDown therefore
        // destroys the manager and then clears the global.
        app_page_manager = pages.get();
        reset_page_base_state();
        // Set after the reset, so that the reset cannot drop it.
        page_base_services().make_box = record_box;
        // The routines in force before are kept, because TearDown must put them back: the counting
        // ones are a member of this fixture and end with it.
        real_days = install_day_step_routines(&days);
        league = new LEAGUE();
        league->league_id = 1;
        league->name = "Online League";
        league->abbr = "OL";
        database->world->leagues.add(league);
        auto* sub = new SUB_LEAGUE();
        auto* division = new DIVISION();
        // A club is tied to its league from both sides, by its own league_id and by its id in the
        // division.
        for (int32_t id : {1, 2})
        {
            database->get_team(id)->league_id = 1;
            division->add_team_id(id);
        }
        sub->divisions.add(division);
        league->sub_leagues.add(sub);
        WORLD& w = *database->world;
        w.online_league_mode = 1;
        // All nine switches start at 0, so a line in a log can come only from a step that the test
        // itself switched on, or from the save that each accepted run makes.
        for (uint8_t* s : {&w.automator_backup, &w.automator_release_dfa, &w.automator_retrieve_from_server,
                           &w.automator_retrieve_from_pc, &w.automator_auto_play, &w.automator_upload_league_file,
                           &w.automator_upload_reports, &w.automator_upload_status, &w.automator_break_if_missing})
            *s = 0;
        database->current_manager->set_commissioner_mode(true);
        page = new MANAGER_HOME_PAGE(3);
    }
    void TearDown() override
    {
        install_day_step_routines(real_days);
        pages.reset();
        shown_boxes.clear();
        app_page_manager = nullptr;
        reset_page_base_state();
        close_font_system();
        DatabaseGameTest::TearDown();
    }
    std::vector<std::string> log_lines() const
    {
        std::vector<std::string> lines;
        // getline does not give an extra empty line for the line end that closes the log, so the
        // lists of expected lines need none.
        std::istringstream in(page->automator_log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string status_file() const
    {
        // Opened as binary, so the line ends are compared as they are on the disk. A file that
        // does not exist reads as an empty string, which is how a refused run is recognised.
        std::ifstream in(game_path("import_export/online_league_status.txt"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The log without its first line (the computer clock's date).
    std::vector<std::string> lines_after_date() const
    {
        std::vector<std::string> lines = log_lines();
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value;
        // the test below it keeps the first line from being read out of an empty list.
        EXPECT_FALSE(lines.empty());
        if (!lines.empty())
        {
            EXPECT_EQ(lines[0].rfind("Date/time: ", 0), 0u) << lines[0];
            lines.erase(lines.begin());
        }
        return lines;
    }
};

using LINES = std::vector<std::string>;

// Must stay above RUN_CASES, whose rows copy it while they are initialised; globals of one source
// file are built from top to bottom.
const LINES SAVED = {"Saving the database...", "Database has been saved"};

struct RUN_CASE
{
    // Also becomes the name of the generated test, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::function<void(WORLD&)> set_up;
    bool dated;     // the run got past its refusals
    LINES expected; // after the date line
};

const RUN_CASE RUN_CASES[] = {
    {"AllSwitchesOff", [](WORLD&) {}, true, SAVED},
    {"DfaDaysBelowZeroRefusedBeforeAutoPlay",
     [](WORLD& w)
     {
         // Both day counts are bad here, yet only the message about designated players is
         // expected: that count is checked first and the first refusal ends the run.
         w.automator_release_dfa = 1;
         w.automator_dfa_days = -1;
         w.automator_auto_play = 1;
         w.automator_auto_play_days = 0;
     },
     false,
     {"Please enter the number of days for \"Demote/Release players on DFA\" first."}},
    {"AutoPlayOfNoDaysRefused",
     [](WORLD& w)
     {
         w.automator_auto_play = 1;
         // For auto-play 0 is already refused, while the count for designated players is refused
         // below zero.
         w.automator_auto_play_days = 0;
     },
     false,
     {"Please enter the number of days for \"Auto-play\" first."}},
    {"EmptyHostStopsEveryLaterStep",
     [](WORLD& w)
     {
         // The check for missing files and the status upload are switched on only to show that
         // neither leaves a line once the retrieval has failed.
         w.automator_retrieve_from_server = 1;
         w.automator_break_if_missing = 1;
         w.automator_upload_status = 1;
         w.ftp_host = "";
         w.ftp_user = "mgr";
     },
     true,
     {SAVED[0], SAVED[1], "Starting to retrieve team files from server...",
      "Error: Tried to retrieve teams from server, but cannot start FTP Download. Please enter a host name. You'll "
      "find the FTP options in the Game Setup screen.",
      "Finished retrieving teams from server"}},
    {"NoClubOpensNoConnectionAndAllAreCurrent",
     [](WORLD& w)
     {
         // With its league deleted no club is left to ask for. The check then has nothing missing
         // and reports all teams as current, without a line for any club.
         static_cast<LEAGUE*>(w.leagues.items[0])->deleted = true;
         w.automator_retrieve_from_server = 1;
         w.automator_break_if_missing = 1;
         w.ftp_host = "127.0.0.1";
         w.ftp_user = "commish";
         // Nothing listens there: a connection would fail the step.
         w.ftp_port = 1;
     },
     true,
     {SAVED[0], SAVED[1], "Starting to retrieve team files from server...", "Finished retrieving teams from server",
      "Check for missing team files...", "All teams are current!"}},
    {"AClubExportedYesterdayStopsTheRun",
     [](WORLD& w)
     {
         // The first club has the world's own date and is current; the second has a different one
         // and is not. Both are reported before the run stops.
         db->get_team(1)->last_export_date = w.date;
         db->get_team(2)->last_export_date.set_date(14, 6, 2010);
         w.automator_break_if_missing = 1;
         // These three later steps are on and must leave no trace in the log after the stop.
         w.automator_release_dfa = 1;
         w.automator_auto_play = 1;
         w.automator_upload_status = 1;
     },
     true,
     {SAVED[0], SAVED[1], "Check for missing team files...", "Team Alpha Ants is current",
      "Team Beta Bees is NOT current", "One or more teams are NOT current. The automator will be stopped."}},
    {"TheSecondOfThreeDaysFails",
     [](WORLD& w)
     {
         w.automator_auto_play = 1;
         w.automator_auto_play_days = 3;
         // The upload is on but must not follow a failed day.
         w.automator_upload_league_file = 1;
     },
     true,
     {SAVED[0], SAVED[1], "Starting simulate_days: 3 days", "Finished simulate_days with ERROR"}},
};

class AutomatorCases : public AutomatorRun, public ::testing::WithParamInterface<RUN_CASE>
{
};

TEST_P(AutomatorCases, RunsItsStepsAndStopsWhereTheLogSays)
{
    const RUN_CASE& row = GetParam();
    // Set for every row, though it matters only where the run gets as far as playing days.
    days.failing_day = 2;
    HUMAN_MANAGER& hm = *database->current_manager;
    // The stop settings get values other than zero, so that a run which cleared them would be
    // caught by the checks at the end.
    hm.stop_on_injury = 1;
    hm.injury_limit = 7;
    hm.notify_personal_message = 1;
    hm.notify_trade_proposal = 1;
    row.set_up(*database->world);
    page->run_automator();
    // A refusal comes before the date line is written, so such a log is compared whole.
    const LINES lines = row.dated ? lines_after_date() : log_lines();
    EXPECT_EQ(lines, row.expected);
    // A refused run saves nothing and writes no file; the others close their file.
    EXPECT_EQ(file_exists(game_path("world.dat")), row.dated);
    const std::string file = status_file();
    if (row.dated)
    {
        // The file begins with the same text as the log on the page; the lines about writing the
        // file come after it.
        EXPECT_EQ(file.rfind(page->automator_log, 0), 0u);
        EXPECT_NE(file.find("\nWriting log into file "), std::string::npos);
        // Without this the subtraction below could wrap round. "(End of file)" has 13 characters,
        // and the line end makes 14.
        ASSERT_GE(file.size(), 14u);
        EXPECT_EQ(file.substr(file.size() - 14), "(End of file)\n");
    }
    else
        EXPECT_TRUE(file.empty());
    // The manager's stop settings are never touched; the days passed them over.
    EXPECT_EQ(hm.stop_on_injury, 1);
    EXPECT_EQ(hm.injury_limit, 7);
    EXPECT_EQ(hm.notify_personal_message, 1);
    EXPECT_EQ(hm.notify_trade_proposal, 1);
    // Rows that play no day leave this list empty and pass the loop without a check.
    for (bool ignored : days.stops_ignored)
        EXPECT_TRUE(ignored);
    // The passing over of stops holds only while the days run, and is lifted after a failed day
    // too.
    EXPECT_FALSE(are_auto_play_stops_ignored());
    if (std::string(row.name) == "TheSecondOfThreeDaysFails")
    {
        // Three days were asked for and the second failed, so the third was never tried.
        EXPECT_EQ(days.days, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AutomatorCases, ::testing::ValuesIn(RUN_CASES),
                         [](const ::testing::TestParamInfo<RUN_CASE>& info) { return std::string(info.param.name); });

// A save that fails ends the run at once: nothing after it may publish a state that is
// not on the disk.
TEST_F(AutomatorRun, AFailedSaveIsLoggedAndEndsTheRun)
{
    WORLD& w = *database->world;
    w.automator_backup = 1;
    // This step is on so that its missing line shows that the run ended at the save.
    w.automator_break_if_missing = 1;
    install_database_save_file_opener(open_budget_file);
    // The opener and its budget have to be in place before the run, since the save is the first
    // step that writes.
    BUDGET_DATA_FILE::arm(0);
    page->run_automator();
    EXPECT_EQ(lines_after_date(), (LINES{"Saving the database...", "Saving the database... FAILED"}));
    EXPECT_FALSE(file_exists(game_path("world.dat")));
}

// The settling of designated players: who is activated, sent outright to the first
// affiliate with room, or released.
TEST_F(AutomatorRun, DesignatedPlayersAreActivatedSentOutrightOrReleased)
{
    TEAM* club = database->get_team(1);
    auto* minor = new LEAGUE();
    minor->league_id = 2;
    minor->parent_league_id = 1;
    // One active place for each farm club, so a single player fills it.
    minor->rules_active_roster_limit = 1;
    database->world->leagues.add(minor);
    // The order matters: full is added as an affiliate before roomy, so the search has to pass a
    // club without room before it finds one.
    auto* full = new TEAM("Full", "FUL", "Farm");
    auto* roomy = new TEAM("Roomy", "ROO", "Farm");
    for (TEAM* t : {full, roomy})
    {
        database->add_team(t, false);
        t->league_id = 2;
        t->parent_team_id = club->team_id;
        t->level = 3;
        club->add_affiliate(t->team_id, false);
    }
    club->level = 1;
    PLAYER* occupant = make_player(*database, "Otto", "Occupant", false);
    // Takes the only place at full; the last line of the test makes sure that he has not been
    // moved.
    full->add_player_to_roster(occupant);

    const struct
    {
        const char* name;
        bool major;
        bool on_waivers;
        int16_t options;
        uint8_t days;
        // Two more values are used: "active" for back on the club's active roster, and "full" for
        // released because that roster has no place left.
        const char* ends_on; // "club", "Roomy", or "free" (released)
    } rows[] = {
        {"minor leaguer with an option left goes outright", false, false, 1, 0, "Roomy"},
        {"three options used: released though a club has room", false, false, 3, 0, "free"},
        {"claimed on waivers: released", false, true, 0, 0, "free"},
        {"more days left than the limit: untouched", false, false, 0, 5, "club"},
        {"major leaguer with room: activated", true, false, 0, 0, "active"},
        {"major leaguer, active roster full: released", true, false, 0, 0, "full"},
    };
    // With a limit of 0 only players with no days left are settled; the one with 5 days stays as
    // he is.
    database->world->automator_dfa_days = 0;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        PLAYER* p = make_player(*database, "Dee", row.name, false);
        p->hidden = 0;
        ASSERT_TRUE(club->add_player_to_roster(p));
        p->contract.is_major = row.major ? 1 : 0;
        // Designated as the game designates: off the active roster.
        club->designate_for_assignment(p);
        ASSERT_EQ(p->designated_for_assignment, 1);
        ASSERT_FALSE(club->is_on_active_roster(p->id));
        // Written after the designation, so that the row's values and not the game's own are in
        // force when the players are settled.
        p->days_on_dfa_left = row.days;
        p->options_used = row.options;
        p->is_on_waivers = row.on_waivers ? 1 : 0;
        p->claimed_team_id = row.on_waivers ? 2 : 0;
        const std::string ends = row.ends_on;
        // The club's active roster: one place left, taken by another player when full.
        league->rules_active_roster_limit = static_cast<uint16_t>(club->count_active_roster() + 1);
        PLAYER* holder = nullptr;
        if (ends == "full")
        {
            holder = make_player(*database, "Hal", "Holder", false);
            ASSERT_TRUE(club->add_to_active_roster(holder));
        }
        // Called directly and not through a run, so there is no save and no status file here.
        EXPECT_TRUE(page->release_dfa());
        if (ends == "active")
        {
            EXPECT_TRUE(club->is_on_active_roster(p->id));
            EXPECT_EQ(p->team_id, club->team_id);
            // He is taken off the rosters so that the next row meets the same club.
            club->remove_player_from_rosters(p, true, true);
            continue;
        }
        if (ends == "full")
        {
            // A team_id of 0 means that the player belongs to no club, which is what a release
            // leaves.
            EXPECT_EQ(p->team_id, 0);
            club->remove_player_from_rosters(holder, true, true);
            continue;
        }
        if (ends == "club")
        {
            // This player stays on the club in the rows that follow; his 5 days keep him out of
            // their settling.
            EXPECT_EQ(p->team_id, club->team_id);
            EXPECT_EQ(p->designated_for_assignment, 1);
        }
        else if (ends == "Roomy")
        {
            EXPECT_EQ(p->team_id, roomy->team_id);
            EXPECT_EQ(p->designated_for_assignment, 0);
            // The club that had room took him; the next one has none now.
            roomy->remove_player_from_rosters(p, true, true);
        }
        else
            EXPECT_EQ(p->team_id, 0);
    }
    EXPECT_EQ(occupant->team_id, full->team_id);
}
} // namespace
