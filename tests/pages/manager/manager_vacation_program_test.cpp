// The manager's vacation and the auto-play stop, end to end and headless: a league made
// as a new game makes it plays to its opening day; a manager takes a club and, on the
// "Manager Options" tab, leaves his vacation lineups to the computer and clicks "Go on
// Vacation". A week of auto-play later the computer has set the lineups he had left
// empty, and no injury stopped the week. Back from vacation with "When a player is
// injured:" and "Out for at least 3 days", every week of auto-play that stops stops on
// an injury of his of at least three days, and no injury that long goes by without a
// stop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "data_io/creation/league_structure.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/manager/manager_home_page.h"
#include "season/news/letter_and_notice_composers.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/pages/manager/manager_pages_fixture.h"
#include "util/auto_play_stop.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace manager_vacation_program_test
{
namespace fs = std::filesystem;
constexpr uint8_t STATE_REGULAR_SEASON = 2;
constexpr int32_t COMMAND_TO_MONDAY = -1018;
constexpr int32_t VACATION_LINEUPS = 7;
// The page a player notice leads to (his own page).
constexpr int32_t PLAYER_PAGE = 4;

int32_t filled_lineup_spots(const TEAM& team)
{
    int32_t n = 0;
    for (const auto& lineup : team.lineups)
        for (const TEAM_LINEUP_SPOT& spot : lineup)
            n += spot.player_id != 0 ? 1 : 0;
    return n;
}

// The days a stop text names ("He is out for at least 4 days."): the number before
// " day" or " days", 7 for weeks and months, 1000 for a career-ending injury.
int32_t days_named(const std::string& text)
{
    if (text.find("career-ending") != std::string::npos)
        return 1000;
    const std::string lead = "He is out for at least ";
    const size_t at = text.find(lead);
    if (at == std::string::npos)
        return -1;
    const std::string rest = text.substr(at + lead.size());
    if (rest.find("week") != std::string::npos || rest.find("month") != std::string::npos)
        return 7;
    return std::atoi(rest.c_str());
}

class VacationProgramTest : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("vacation_saved");
    RECORDING_HOOKS hooks;
    APP_HOOKS* hooks_before = nullptr;
    int32_t league_id = 0;
    TEAM* club = nullptr;
    HUMAN_MANAGER* hm = nullptr;

    void SetUp() override
    {
        with_manager = false;
        kwel_test::HEADLESS_GUI::SetUp();
        ASSERT_TRUE(open_headless_screen(1280, 1024));
        hooks_before = install_app_hooks(&hooks);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
                 fs::copy_options::recursive);
        reset_data_versions();
        seed_random_generator(58);
        install_game_recording_answers();
        // The daily routine tells the manager of an injury through the letter composers,
        // as start-up installs them; without them that notice would never be raised.
        install_letter_and_notice_composers();
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        reset_page_base_state();
        reset_page_registry();
        reset_manager_page_selections();
        local_user.reset();
        local_user.auto_play_display = 0;
        manager_pages_fixture::boxes.clear();
        page_base_services().make_box = manager_pages_fixture::record_box;
        register_manager_pages();
        page_history = new BROWSER_HISTORY();
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        manager->set_current_area(AREA_CONTENT);
        make_league();
    }
    void TearDown() override
    {
        manager->close_all_dialogs(true);
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        manager.reset();
        manager_pages_fixture::box_objects.clear();
        reset_databases();
        free_browser_histories();
        reset_page_base_state();
        reset_page_registry();
        reset_manager_page_selections();
        local_user.reset();
        app_page_manager = nullptr;
        reset_auto_play_stop_request();
        reset_pending_alert();
        uninstall_letter_and_notice_composers();
        remove_path_variable("$SAVEDGAMES");
        install_app_hooks(hooks_before);
        reset_random_generator();
        reset_data_versions();
        kwel_test::HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }

    // Two sub-leagues of four clubs on their opening day; the manager takes the first.
    void make_league()
    {
        LEAGUE_STRUCTURE shape;
        shape.sub_league_count = 2;
        for (int32_t s = 0; s < 2; ++s)
        {
            shape.division_count[s] = 1;
            shape.team_count[s][0] = 4;
        }
        create_blank_game();
        ASSERT_NE(db_new, nullptr);
        league_id = db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
        ASSERT_NE(league_id, 0);
        db_new->get_league(league_id)->rules_schedule_games_per_team = 40;
        std::string error;
        ASSERT_TRUE(new_world_runner::make_playable(&error)) << error;
        for (int32_t day = 0; day < 400 && db->get_league(league_id)->league_state != STATE_REGULAR_SEASON; ++day)
            ASSERT_TRUE(db->world->simulate_day(false));
        ASSERT_EQ(db->get_league(league_id)->league_state, STATE_REGULAR_SEASON);
        for (int32_t i = 0; i < db->teams.count && club == nullptr; ++i)
            if (auto* t = static_cast<TEAM*>(db->teams.items[i]); t != nullptr && !t->deleted && t->league_id == league_id)
                club = t;
        ASSERT_NE(club, nullptr);
        hm = new HUMAN_MANAGER();
        hm->set_first_name("Ann", db);
        hm->set_last_name("Lee", db);
        db->add_human_manager(hm);
        club->appoint_human_manager(hm);
        db->current_manager = hm;
        local_user.current_league_id = league_id;
        // Only the injuries may stop a run here.
        hm->notify_personal_message = 0;
        hm->notify_trade_proposal = 0;
        hm->stop_on_dl_return = 0;
        db->world->injury_frequency = 2;
    }

    MANAGER_HOME_PAGE* options_tab()
    {
        auto* page = new MANAGER_HOME_PAGE(2);
        manager->show_area(AREA_CONTENT);
        frame();
        return page;
    }
    static WM_GRID* settings_of(MANAGER_HOME_PAGE* page)
    {
        for (WM_SCREEN_OBJECT* o : page->frame->get_content()->get_children())
            if (auto* g = dynamic_cast<WM_GRID*>(o))
                for (int32_t r = 0; r < g->row_count; ++r)
                    if (dynamic_cast<WM_LIST_BOX*>(g->get_cell(1, r)) != nullptr)
                        return g;
        return nullptr;
    }
    // Picks the entry of the list sending the command, as the list reports a pick.
    void pick(MANAGER_HOME_PAGE* page, int32_t command, intptr_t value)
    {
        WM_GRID* g = settings_of(page);
        ASSERT_NE(g, nullptr);
        for (int32_t r = 0; r < g->row_count; ++r)
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(g->get_cell(1, r)); list != nullptr && list->change_user_data_1 == command)
            {
                list->select_value(value, true);
                page->handle_page(list, command, 0);
                return;
            }
        FAIL() << "no list for " << command;
    }
    // The bottom bar's button of the caption, clicked where it is drawn.
    void click_button(MANAGER_HOME_PAGE* page, const std::string& caption)
    {
        WM_BUTTON* button = nullptr;
        for (int32_t i = 0; i < page->frame->bottom_objects.count && button == nullptr; ++i)
            if (auto* b = dynamic_cast<WM_BUTTON*>(static_cast<WM_SCREEN_OBJECT*>(page->frame->bottom_objects.items[i])))
                if (caption == b->get_text())
                    button = b;
        ASSERT_NE(button, nullptr) << caption;
        for (int i = 0; i < 3; ++i)
            frame();
        click(static_cast<int16_t>(button->x + button->width / 2), static_cast<int16_t>(button->y + button->height / 2));
    }
    // One "Auto-Play until next Week"; answers whether an injury stopped it. A game's
    // injury leaves a stop request; an injury of the daily routine (off the field, an
    // illness) leaves a notice leading to the player's page. Either stops the run.
    bool auto_play_week(std::string* stop_text, int32_t* stopped_player)
    {
        reset_pending_alert();
        reset_auto_play_stop_request();
        APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_TO_MONDAY, 0);
        const AUTO_PLAY_STOP_REQUEST& request = get_auto_play_stop_request();
        const PENDING_ALERT& alert = get_pending_alert();
        bool stopped = false;
        if (request.pending && request.reason == AUTO_PLAY_STOP_INJURY)
        {
            stopped = true;
            *stop_text = request.text.c_str();
            *stopped_player = request.player_id;
        }
        else if (alert.pending && alert.page_id == PLAYER_PAGE &&
                 std::string(alert.text.c_str()).find(" suffered ") != std::string::npos)
        {
            stopped = true;
            *stop_text = alert.text.c_str();
            *stopped_player = alert.object_id;
        }
        else
        {
            *stop_text = "";
            *stopped_player = 0;
        }
        reset_auto_play_stop_request();
        reset_pending_alert();
        return stopped;
    }
    std::vector<PLAYER*> his_players() const
    {
        std::vector<PLAYER*> out;
        for (int32_t i = 0; i < db->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(db->players.items[i]); p != nullptr && p->team_id == club->team_id)
                out.push_back(p);
        return out;
    }
};

TEST_F(VacationProgramTest, OnVacationTheComputerSetsHisLineupsAndBackHomeLongInjuriesStopAutoPlay)
{
    MANAGER_HOME_PAGE* page = options_tab();
    pick(page, VACATION_LINEUPS, 1);
    EXPECT_EQ(hm->vacation_computer_control[1], 1);
    EXPECT_EQ(hm->computer_control[1], 0) << "his own days stay his";
    click_button(page, "Go on Vacation");
    ASSERT_EQ(hm->on_vacation, 1);
    page = options_tab();
    click_button(page, "Return from Vacation");
    ASSERT_EQ(hm->on_vacation, 0) << "the button turns round";
    click_button(options_tab(), "Go on Vacation");
    ASSERT_EQ(hm->on_vacation, 1);

    // He left every lineup empty; the computer fills them while he is away.
    for (auto& lineup : club->lineups)
        for (TEAM_LINEUP_SPOT& spot : lineup)
            spot = TEAM_LINEUP_SPOT{};
    ASSERT_EQ(filled_lineup_spots(*club), 0);
    const int32_t games_before = club->record.g;
    std::string text;
    int32_t player = 0;
    EXPECT_FALSE(auto_play_week(&text, &player)) << "an injury stopped his vacation: " << text;
    EXPECT_EQ(db->world->date.get_day_of_week(), 2) << "the week ran to Monday";
    EXPECT_GT(club->record.g, games_before);
    EXPECT_GE(filled_lineup_spots(*club), 9) << "the computer set no lineup";

    // Home again: his injury settings through the tab.
    page = options_tab();
    click_button(page, "Return from Vacation");
    ASSERT_EQ(hm->on_vacation, 0);
    page = options_tab();
    pick(page, HOME_INJURY_LIMIT, 3);
    EXPECT_EQ(hm->injury_limit, 3);
    ASSERT_EQ(hm->stop_on_injury, 1) << "a new manager stops on injuries";
    ASSERT_EQ(hm->stop_on_day_to_day_injury, 0);

    int32_t stops = 0;
    for (int32_t run = 0; run < 12 && stops < 2; ++run)
    {
        std::vector<std::pair<PLAYER*, bool>> before;
        for (PLAYER* p : his_players())
            before.emplace_back(p, p->injury_is_injured != 0);
        const bool stopped = auto_play_week(&text, &player);
        if (stopped)
        {
            ++stops;
            const PLAYER* hurt = db->get_player(player);
            ASSERT_NE(hurt, nullptr);
            EXPECT_EQ(hurt->team_id, club->team_id);
            EXPECT_EQ(hurt->injury_dtd_injury, 0) << text;
            EXPECT_GE(days_named(text), 3) << "stopped on a shorter injury: " << text;
            continue;
        }
        // A week without a stop: nobody of his was hurt for three days or more. What is
        // left of an injury never exceeds its first length.
        EXPECT_EQ(db->world->date.get_day_of_week(), 2);
        for (const auto& [p, was_hurt] : before)
            if (!was_hurt && p->injury_is_injured != 0 && p->injury_dtd_injury == 0)
            {
                EXPECT_LT(p->injury_left, 3) << p->get_full_name(false).c_str() << " was not stopped for";
            }
    }
    EXPECT_GE(stops, 1) << "no injury of at least three days in twelve weeks";
}
} // namespace manager_vacation_program_test
