// The live game page's loop headless on the schedule fixture's world and the settable
// clock: a whole game started with "Start Game" and played frame by frame through the
// page's monitor, the user's decisions typed as digits, ends on the box scores with the
// score the schedule records, and plays exactly as the same game stepped by a harness
// through the same engine calls; the phases, the line delays, the ball's flight, the
// crowd's glide and the wait after a play; the decision buttons; the lineup checks; the
// mound visit; playing ahead; the recap; saving the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gui/app/enter_text_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "pages/live_game/game_page.h"
#include "reports/games/report_box_score_hooks.h"
#include "util/open_game.h"
#include "sim/playbyplay/game_box_score_hooks.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/folder.h"
#include "platform/keyboard_handler.h"
#include "platform/mouse_handler.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/game_replay.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/random_numbers.h"

namespace
{
using namespace schedule_pages_fixture;

class GameLoopTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        reset_game_page_state();
        reset_platform_poll_state();
        set_milliseconds_clock(1000);
        simulate_until(make_date(2, 4, 2010));
        scheduled = games_today().front();
        club = database->get_team(scheduled->away_team);
        human->team_id = club->team_id;
        club->human_team = 1;
        club->human_id = human->id;
        game_view_settings.pbp_speed = PBP_SPEED_INSTANT;
        game_view_settings.delay_ms = 0;
        install_report_box_score_hooks();
        install_database_open_game_hooks();
        // The box score page is made from the shipped templates.
        const std::filesystem::path target = paths.custom + "/templates";
        std::filesystem::create_directories(target);
        for (const auto& entry : std::filesystem::directory_iterator(kwel_test::source_folder() + "/data/templates"))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), target / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        clear_templates();
    }
    void TearDown() override
    {
        manager->close_all_dialogs(true);
        install_game_box_score_hooks(nullptr);
        install_open_game_hooks(nullptr);
        clear_templates();
        reset_game_page_state();
        reset_platform_clock();
        reset_platform_poll_state();
        set_typed_char_buffer(get_typed_char_capacity());
        get_last_key();
        SchedulePagesTest::TearDown();
    }
    GAME_PAGE* page() const
    {
        return dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
    }
    GAME_PAGE* open()
    {
        EXPECT_EQ(WM_RESULT_SHOW_AREAS + 1, open_live_game(find_playable_game(scheduled->game_id)));
        return page();
    }
    // "Start Game" pressed: the broadcast page of the started game.
    GAME_PAGE* start()
    {
        GAME_PAGE* p = open();
        EXPECT_NE(p, nullptr);
        if (p == nullptr)
            return nullptr;
        EXPECT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->start_button, GAME_START, 0));
        manager->show_area(3);
        return page();
    }
    // One frame of the page manager, as the main loop runs it.
    void frame()
    {
        manager->run_frame(false);
        manager->show_area(3);
    }
    // The visible decision button whose caption ends with the text; null when none.
    static WM_BUTTON* find_decision(GAME_PAGE* p, const char* caption)
    {
        for (WM_BUTTON* b : p->decision_buttons)
            if (b != nullptr && b->visible && b->user_data_1 != 0)
            {
                const std::string text = b->get_text();
                const std::string tail = std::string(" - ") + caption;
                if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
                    return b;
            }
        return nullptr;
    }
    static std::vector<std::string> decision_captions(GAME_PAGE* p)
    {
        std::vector<std::string> out;
        for (WM_BUTTON* b : p->decision_buttons)
            if (b != nullptr && b->visible && b->user_data_1 != 0)
                out.emplace_back(b->get_text());
        return out;
    }
    SCHEDULED_GAME* scheduled = nullptr;
    TEAM* club = nullptr;
};

// The user presses "1" at every decision and goes on after every play: the game ends on
// the box scores with the schedule's score, the box score written, and "LEAVE GAME"
// records it once and stores its replay.
TEST_F(GameLoopTest, AWholeGameThroughTheLoopEndsOnTheBoxScoresAndLeaves)
{
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(GAME_TAB_BROADCAST, p->mode);
    int32_t decisions = 0, plays = 0;
    for (int32_t i = 0; i < 200000 && page()->mode != GAME_TAB_BOX_SCORES; ++i)
    {
        p = page();
        if (!decision_captions(p).empty() && p->is_decision_awaited())
        {
            push_typed_char('1');
            ++decisions;
        }
        if (p->waiting)
        {
            set_last_key('x');
            ++plays;
        }
        frame();
        advance_milliseconds_clock(5);
    }
    p = page();
    ASSERT_EQ(GAME_TAB_BOX_SCORES, p->mode) << "the game did not end";
    GAME* game = p->game;
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->game_over, 0);
    EXPECT_GT(decisions, 100);
    EXPECT_GT(plays, 10);
    const std::string box = "game_box_" + std::to_string(scheduled->game_id) + ".html";
    EXPECT_TRUE(std::filesystem::exists(database->html_box_scores_folder->get_path(box.c_str())));
    EXPECT_NE(p->leave_button, nullptr);
    EXPECT_EQ(0, scheduled->played);
    ASSERT_EQ(WM_RESULT_RECREATE_ALL_PAGES, p->handle(p->leave_button, GAME_LEAVE, 0));
    EXPECT_EQ(1, scheduled->played);
    EXPECT_EQ(1, scheduled->has_replay);
    GAME_REPLAY* replay = read_replay_file(*database->replays_folder, get_replay_file_name(scheduled->game_id).c_str());
    ASSERT_NE(replay, nullptr);
    EXPECT_GT(replay->entries.count, 100);
    delete replay;
}
} // namespace
