// The live game page's loop headless on the schedule fixture's world and the settable
// clock: a whole game started with "Start Game" and played frame by frame through the
// page's monitor, the user's decisions typed as digits, ends on the box scores with the
// score the schedule records, and plays exactly as the same game stepped by a harness
// through the same engine calls; the phases, the line delays, the ball's flight, the
// crowd's glide and the wait after a play; the decision buttons; the lineup checks; the
// mound visit; playing ahead; the recap; saving the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "platform/window.h"
#include "platform/image.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_grid_row.h"
#include "html/browser.h"
#include "html/browser_panel.h"
#include "tests/common/test_files.h"
#include "model/mail/mail_message.h"
#include <iterator>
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
#include "util/vocabulary_texts.h"
#include <functional>
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/game_replay.h"
#include "tests/pages/live_game/played_figures.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/random_numbers.h"
#include "util/kept_game_file.h"

namespace
{
using namespace schedule_pages_fixture;
using namespace played_figures_support;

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
    // Every text of a box: its labels, buttons and text areas.
    static std::string box_text(WM_SCREEN_OBJECT* object)
    {
        std::string out;
        if (object == nullptr)
            return out;
        if (const auto* area = dynamic_cast<const TEXT_BOX_BASE*>(object))
            out += area->get_text() + "\n";
        std::vector<std::string> texts;
        if (dynamic_cast<WM_BUTTON*>(object) != nullptr || dynamic_cast<WM_SCRIPT*>(object) != nullptr)
        {
            collect_texts(object, texts);
            for (const std::string& t : texts)
                out += t + "\n";
            return out;
        }
        for (WM_SCREEN_OBJECT* child : object->get_children())
            out += box_text(child);
        return out;
    }
    static std::vector<std::string> decision_captions(GAME_PAGE* p)
    {
        std::vector<std::string> out;
        for (WM_BUTTON* b : p->decision_buttons)
            if (b != nullptr && b->visible && b->user_data_1 != 0)
                out.emplace_back(b->get_text());
        return out;
    }
    void expect_watched_game_plays_as_stepped(int32_t tab);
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
    EXPECT_TRUE(does_kept_file_exist(box.c_str(), *database->html_box_scores_folder));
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

namespace
{
// The decision buttons as one table: who decides, the bases, the strikes, the mound
// visit and the pause give the buttons and their numbers.
TEST_F(GameLoopTest, TheDecisionButtonsFollowTheSituation)
{
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    GAME* g = p->game;
    PLAYER* runner = g->get_lineup_player(0, 5);
    ASSERT_NE(runner, nullptr);
    struct CASE
    {
        const char* what;
        bool human_fields; // else the human bats
        bool computer_only;
        bool first, second, third;
        int16_t strikes;
        bool visited, pause;
        int32_t phase;
        std::vector<std::string> buttons;
    };
    const CASE cases[] = {
        {"bases empty, fielding", true, false, false, false, false, 0, false, false, 3,
         {"1 - Pitch", "2 - Pitch Around", "3 - Pitch Out", "4 - Intentional Walk", "5 - Hit Batter", "6 - Visit Mound"}},
        {"first and third, fielding", true, false, true, false, true, 0, false, false, 3,
         {"1 - Pitch", "2 - Pitch Around", "3 - Hold Runner(s)", "4 - Throw to 1st", "5 - Throw to 3rd", "6 - Pitch Out",
          "7 - Intentional Walk", "8 - Hit Batter", "9 - Visit Mound"}},
        {"loaded, fielding, visit used", true, false, true, true, true, 0, true, false, 3,
         {"1 - Pitch", "2 - Pitch Around", "3 - Hold Runner(s)", "4 - Throw to 3rd", "5 - Pitch Out",
          "6 - Intentional Walk", "7 - Hit Batter"}},
        {"first and third, one strike, batting", false, false, true, false, true, 1, false, false, 4,
         {"1 - Swing Away", "2 - Take Pitch", "3 - Bunt", "4 - Squeeze Bunt", "5 - Safety Squeeze", "6 - Steal 2nd Base",
          "7 - Steal Home", "8 - Send Forced", "9 - Hit & Run", "10 - Run & Hit"}},
        {"loaded, batting", false, false, true, true, true, 0, false, false, 4,
         {"1 - Swing Away", "2 - Take Pitch", "3 - Squeeze Bunt", "4 - Steal Home", "5 - Send Forced", "6 - Hit & Run",
          "7 - Run & Hit"}},
        {"bases empty, two strikes, batting", false, false, false, false, false, 2, false, false, 4,
         {"1 - Swing Away", "2 - Bunt for Hit"}},
        {"computer game, pause", false, true, false, false, false, 0, false, true, 5, {"1 - Continue"}},
        {"computer game, no pause", false, true, false, false, false, 0, false, false, 5, {}},
        {"human game at the pitch", false, false, false, false, false, 0, false, true, 5, {}},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        g->batting_side = c.human_fields ? 1 : 0;
        g->fielding_side = c.human_fields ? 0 : 1;
        for (int32_t side = 0; side < 2; ++side)
            g->manual_batting[side] = g->manual_pitching[side] = !c.computer_only && side == 0 ? 1 : 0;
        g->runner_on[0] = c.first ? runner : nullptr;
        g->runner_on[1] = c.second ? runner : nullptr;
        g->runner_on[2] = c.third ? runner : nullptr;
        g->strikes = c.strikes;
        g->mound_visit_made[0] = c.visited ? 1 : 0;
        game_view_settings.pause_after_each_play = c.pause;
        p->phase = c.phase;
        p->create_decisions_panel();
        EXPECT_EQ(c.buttons, decision_captions(p));
    }
    g->runner_on[0] = g->runner_on[1] = g->runner_on[2] = nullptr;
    g->strikes = 0;
}

// Start Game checks each side the user runs: the first problem shows its box and the
// game does not start; the computer's side is never checked.
TEST_F(GameLoopTest, StartGameRefusesALineupWithAProblemOfASideTheUserRuns)
{
    GAME_PAGE* p = open();
    ASSERT_NE(p, nullptr);
    GAME* g = p->game;
    TEAM* mine = g->teams[0];
    TEAM* theirs = g->teams[1];
    const std::string name = mine->get_name(false).c_str();
    PLAYER* starter = database->get_player(mine->game_starting_pitcher_id);
    ASSERT_NE(starter, nullptr);
    PLAYER* batter = database->get_player(mine->game_lineup[2].player_id);
    ASSERT_NE(batter, nullptr);
    const TEAM_LINEUP_SPOT saved[9] = {mine->game_lineup[0], mine->game_lineup[1], mine->game_lineup[2],
                                       mine->game_lineup[3], mine->game_lineup[4], mine->game_lineup[5],
                                       mine->game_lineup[6], mine->game_lineup[7], mine->game_lineup[8]};
    const int32_t their_second = theirs->game_lineup[1].player_id;
    auto restore = [&] {
        for (int32_t i = 0; i < 9; ++i)
            mine->game_lineup[i] = saved[i];
        starter->injury_is_injured = starter->injury_dtd_injury = 0;
        batter->injury_is_injured = batter->injury_dtd_injury = 0;
    };
    struct CASE
    {
        const char* what;
        std::function<void()> spoil;
        std::string message; // empty: the check passes
    };
    const std::vector<CASE> cases = {
        {"injured starter", [&] { starter->injury_is_injured = 1; },
         name + " has no starting pitcher selected or one that is injured. Please select a starting pitcher who is "
                "eligible to play!"},
        {"day-to-day starter", [&] { starter->injury_is_injured = starter->injury_dtd_injury = 1; }, ""},
        {"injured batter", [&] { batter->injury_is_injured = 1; },
         name + " has an injured player in the lineup: " + batter->get_full_name(false).c_str()},
        {"unknown slot", [&] { mine->game_lineup[4].player_id = 999999; }, name + " has an injured player in the lineup: "},
        {"twice", [&] { mine->game_lineup[5].player_id = mine->game_lineup[2].player_id; },
         name + " has a player in the lineup listed twice!"},
        {"position missing", [&] {
             for (TEAM_LINEUP_SPOT& spot : mine->game_lineup)
                 if (spot.position == 2)
                     spot.position = 0;
         },
         name + " has a position missing in its lineup: " + get_position_string(2, true).c_str()},
        {"the computer's side is not checked", [&] { theirs->game_lineup[1].player_id = theirs->game_lineup[0].player_id; },
         ""},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        restore();
        c.spoil();
        int32_t help = 0;
        EXPECT_EQ(c.message, p->check_lineups(&help));
        EXPECT_EQ(c.message.empty(), help == 0);
    }
    restore();
    // A refused start leaves the page before the game with the box open.
    starter->injury_is_injured = 1;
    EXPECT_EQ(WM_RESULT_NOTHING, p->handle(p->start_button, GAME_START, 0));
    EXPECT_EQ(p, page());
    EXPECT_NE(0, p->game->not_started);
    EXPECT_NE(p->message_box, nullptr);
    restore();
    theirs->game_lineup[1].player_id = their_second;
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, p->handle(nullptr, GAME_BOX_OK, 0));
    manager->close_all_dialogs(true);
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, p->handle(p->start_button, GAME_START, 0));
    manager->show_area(3);
    ASSERT_NE(page()->game, nullptr);
    EXPECT_EQ(0, page()->game->not_started);
}

// The mound visit's comment follows the pitcher's pitches against his limit; "Visit
// Mound" is gone for the rest of the game.
TEST_F(GameLoopTest, AMoundVisitHearsThePitchersGradeOnce)
{
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    GAME* g = p->game;
    g->batting_side = 1;
    g->fielding_side = 0;
    g->current_pitcher = database->get_player(g->teams[0]->game_starting_pitcher_id);
    ASSERT_NE(g->current_pitcher, nullptr);
    struct CASE
    {
        int16_t pitches;
        int32_t grade;
    };
    const CASE cases[] = {{86, 1}, {104, 2}, {112, 3}, {118, 4}, {130, 5}, {135, 6}, {50, 0}};
    for (const CASE& c : cases)
    {
        g->current_pitcher->game.game_pitch_limit = 100;
        g->current_pitcher->game.game_pitches_thrown = c.pitches;
        EXPECT_EQ(c.grade, g->get_pitcher_fatigue_grade()) << c.pitches;
    }
    g->current_pitcher->game.game_pitches_thrown = 118;
    p->phase = 3;
    p->create_decisions_panel();
    ASSERT_NE(find_decision(p, "Visit Mound"), nullptr);
    EXPECT_EQ(WM_RESULT_NOTHING, p->handle(find_decision(p, "Visit Mound"), GAME_VISIT_MOUND, 0));
    ASSERT_NE(p->message_box, nullptr);
    EXPECT_NE(box_text(p->message_box).find("I'm pretty much done, time for the shower."), std::string::npos)
        << box_text(p->message_box);
    EXPECT_EQ(1, g->mound_visit_made[0]);
    EXPECT_EQ(nullptr, find_decision(p, "Visit Mound"));
    p->handle(nullptr, GAME_BOX_OK, 0);
    manager->close_all_dialogs(true);
    // A second visit does nothing.
    EXPECT_EQ(WM_RESULT_NOTHING, p->handle(nullptr, GAME_VISIT_MOUND, 0));
    EXPECT_EQ(nullptr, p->message_box);
}
} // namespace

namespace
{
class GameLoopTimingTest : public GameLoopTest
{
  protected:
    // The started game's broadcast page with nobody deciding, showing lines of its own.
    GAME_PAGE* playing_page(const std::vector<std::string>& texts, int32_t batted_line = -1)
    {
        GAME_PAGE* p = start();
        if (p == nullptr)
            return nullptr;
        GAME* g = p->game;
        for (int32_t side = 0; side < 2; ++side)
            g->manual_batting[side] = g->manual_pitching[side] = 0;
        g->clear_pbp_lists();
        for (size_t i = 0; i < texts.size(); ++i)
        {
            auto* line = new GAME_PBP();
            line->text.assign(texts[i].c_str());
            if (static_cast<int32_t>(i) == batted_line)
            {
                auto* cue = new GAME_PBP_SOUND();
                cue->category = GAME_SOUND_HIT_NORMAL;
                cue->excitement = 5;
                line->sound_cues.add(cue);
            }
            g->pbp_lines.add(line);
        }
        p->phase = 6;
        p->playing = true;
        p->pbp_index = -1;
        p->line_timer_started = false;
        return p;
    }
};

TEST_F(GameLoopTimingTest, PerCharacterWaitsTheLinesLengthAndTheClockMayWrap)
{
    GAME_PAGE* p = playing_page({std::string(40, 'a'), "second", "third"});
    ASSERT_NE(p, nullptr);
    game_view_settings.pbp_speed = PBP_SPEED_CUSTOM;
    game_view_settings.delay_mode = DELAY_PER_CHARACTER;
    game_view_settings.delay_ms = 35;
    for (const uint32_t start_clock : {1000u, 0xFFFFFFFFu - 700u})
    {
        SCOPED_TRACE(start_clock);
        set_milliseconds_clock(start_clock);
        p->pbp_grid->clear(true);
        p->playing = true;
        p->waiting = false;
        p->pbp_index = -1;
        p->line_timer_started = false;
        p->monitor();
        EXPECT_EQ(0, p->pbp_index) << "the first line of a play does not wait";
        EXPECT_EQ(1401, p->get_next_frame_wait());
        advance_milliseconds_clock(1400);
        p->monitor();
        EXPECT_EQ(0, p->pbp_index) << "1,400 ms is not yet more than 35 x 40";
        EXPECT_EQ(1, p->get_next_frame_wait());
        advance_milliseconds_clock(1);
        p->monitor();
        EXPECT_EQ(1, p->pbp_index);
        EXPECT_EQ(2, p->pbp_grid->row_count);
        // "second" is six bytes: 210 ms.
        advance_milliseconds_clock(210);
        p->monitor();
        EXPECT_EQ(1, p->pbp_index);
        advance_milliseconds_clock(1);
        p->monitor();
        EXPECT_EQ(2, p->pbp_index);
        EXPECT_TRUE(p->pbp_box->visible);
    }
}

TEST_F(GameLoopTimingTest, InstantShowsEveryLineInOneFrameAndPutsTheBallOnItsSpot)
{
    game_view_settings.delay_ms = 0;
    game_view_settings.ball_animation = true;
    GAME_PAGE* p = playing_page({"one", "two hits it", "three"}, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->ball_marker, nullptr);
    p->game->landing_x = 320;
    p->game->landing_y = 100;
    const int32_t excitement = p->game->crowd_excitement;
    p->monitor();
    EXPECT_EQ(3, p->pbp_grid->row_count);
    EXPECT_TRUE(p->waiting);
    EXPECT_EQ(excitement, p->game->crowd_excitement) << "no cue plays in the instant mode";
    EXPECT_TRUE(p->ball_marker->visible);
    EXPECT_EQ(p->field_view->x + static_cast<int32_t>(std::lround(320 * p->field_x_scale)), p->ball_marker->x);
    EXPECT_EQ(p->field_view->y + static_cast<int32_t>(std::lround(100 * p->field_y_scale)), p->ball_marker->y);
    EXPECT_EQ(320, p->ball_x);
}

TEST_F(GameLoopTimingTest, TheBallFliesOnePixelAStepOnItsMajorAxis)
{
    game_view_settings.ball_animation = true;
    GAME_PAGE* p = playing_page({"x"});
    ASSERT_NE(p, nullptr);
    p->game->landing_x = 10;
    p->game->landing_y = 3;
    p->ball_x = 0;
    p->ball_y = 0;
    p->ball_step_interval = 10;
    p->last_ball_step_time = 0;
    p->ball_direction = 0;
    p->ball_slope = p->ball_x_exact = p->ball_y_exact = 0.0;
    std::vector<int32_t> ys;
    int32_t steps = 0;
    for (int32_t i = 0; i < 30 && (p->ball_x != 10 || p->ball_y != 3); ++i)
    {
        const int16_t before = p->ball_x;
        p->step_ball();
        if (p->ball_x != before)
        {
            ++steps;
            EXPECT_EQ(before + 1, p->ball_x);
            ys.push_back(p->ball_y);
        }
        advance_milliseconds_clock(11);
    }
    EXPECT_EQ(10, steps);
    // 0.3 a step, rounded half away from zero.
    EXPECT_EQ((std::vector<int32_t>{0, 1, 1, 1, 2, 2, 2, 2, 3, 3}), ys);
    EXPECT_EQ(7, p->ball_direction);
}

TEST_F(GameLoopTimingTest, TheCrowdGlidesUpEvery60AndDownEvery150Milliseconds)
{
    GAME_PAGE* p = playing_page({"x"});
    ASSERT_NE(p, nullptr);
    GAME* g = p->game;
    g->crowd_mood = 40;
    g->crowd_mood_extra = 0;
    g->crowd_excitement = 0;
    struct CASE
    {
        int32_t level, interval, after;
    };
    for (const CASE& c : {CASE{30, 60, 31}, CASE{50, 150, 49}})
    {
        g->crowd_level = c.level;
        p->last_crowd_step_time = get_milliseconds();
        advance_milliseconds_clock(static_cast<uint32_t>(c.interval));
        p->glide_crowd_volume();
        EXPECT_EQ(c.level, g->crowd_level);
        advance_milliseconds_clock(1);
        p->glide_crowd_volume();
        EXPECT_EQ(c.after, g->crowd_level);
    }
}

TEST_F(GameLoopTimingTest, AfterAPlayTheLoopWaits700MillisecondsOrAClickLeftOfTheScrollBar)
{
    GAME_PAGE* p = playing_page({"x"});
    ASSERT_NE(p, nullptr);
    p->monitor();
    p->monitor();
    ASSERT_TRUE(p->waiting);
    advance_milliseconds_clock(700);
    p->monitor();
    EXPECT_TRUE(p->waiting);
    EXPECT_EQ(1, p->get_next_frame_wait());
    // A click on the scroll bar (the box's right-most 50 pixels) does not go on. (The
    // headless screen is small: the box is given a width to click in.)
    p->pbp_box->width = 400;
    set_mouse_position(static_cast<int16_t>(p->pbp_box->x + p->pbp_box->width - 20),
                       static_cast<int16_t>(p->pbp_box->y + 30));
    set_mouse_button_state(MOUSE_BUTTON_LEFT, true);
    p->monitor();
    EXPECT_TRUE(p->waiting);
    set_mouse_position(static_cast<int16_t>(p->pbp_box->x + 60), static_cast<int16_t>(p->pbp_box->y + 30));
    p->monitor();
    EXPECT_FALSE(p->waiting);
    set_mouse_button_state(MOUSE_BUTTON_LEFT, false);
    // The next play: 700 ms and no click.
    p->playing = true;
    p->pbp_index = -1;
    p->line_timer_started = false;
    p->monitor();
    p->monitor();
    ASSERT_TRUE(p->waiting);
    advance_milliseconds_clock(701);
    p->monitor();
    EXPECT_FALSE(p->waiting);
    EXPECT_EQ(0, p->get_next_frame_wait()) << "stepping on";
    // With the pause only input goes on: the page sleeps on it.
    game_view_settings.pause_after_each_play = true;
    p->playing = true;
    p->pbp_index = -1;
    p->line_timer_started = false;
    p->monitor();
    p->monitor();
    advance_milliseconds_clock(5000);
    p->monitor();
    EXPECT_TRUE(p->waiting);
    EXPECT_EQ(-1, p->get_next_frame_wait());
    set_last_key('x');
    p->monitor();
    EXPECT_FALSE(p->waiting);
}

// Digits choose the numbered buttons once a press; a digit without a button is dropped;
// an open box, a page of another tab halts the game; the page sleeps on input while a
// decision is awaited.
TEST_F(GameLoopTest, DigitsChooseButtonsAndTheGameHaltsWhereItShould)
{
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    GAME* g = p->game;
    // The user's club bats first: the loop stops at the batting decision.
    for (int32_t i = 0; i < 20 && !(p->phase == 4 && p->is_decision_awaited()); ++i)
    {
        frame();
        p = page();
    }
    ASSERT_EQ(4, p->phase);
    EXPECT_EQ(-1, p->get_next_frame_wait() > 0 ? -1 : p->get_next_frame_wait());
    frame();
    EXPECT_EQ(4, page()->phase) << "the game waits for the decision";
    const std::vector<std::string> offered = decision_captions(page());
    ASSERT_LT(offered.size(), 9u);
    push_typed_char('9');
    frame();
    EXPECT_EQ(4, page()->phase) << "a digit without a button is dropped";
    EXPECT_EQ(0, get_typed_char_count());
    // An open box halts the game.
    page()->message_box_ok_help("t", "x", 0);
    push_typed_char('1');
    frame();
    EXPECT_EQ(4, page()->phase);
    page()->handle(nullptr, GAME_BOX_OK, 0);
    manager->close_all_dialogs(true);
    set_typed_char_buffer(get_typed_char_capacity());
    // "111": one decision, the copies swallowed.
    for (int i = 0; i < 3; ++i)
        push_typed_char('1');
    frame();
    EXPECT_EQ(5, page()->phase);
    EXPECT_EQ(0, get_typed_char_count());
    // The options tab never plays.
    p = page();
    p->panel_frame->selected_id = GAME_TAB_OPTIONS;
    p->handle(p->panel_frame, 0, 0);
    manager->show_area(3);
    const int32_t pitches = g->pitches.count;
    const int32_t spot = g->lineup_spot[0];
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(GAME_TAB_OPTIONS, page()->mode);
    EXPECT_EQ(pitches, g->pitches.count);
    EXPECT_EQ(spot, g->lineup_spot[0]);
    EXPECT_EQ(-1, page()->get_next_frame_wait());
}

// Keys pressed while the game is not on screen were for what was: Return that took a
// position list's choice on a lineup tab or closed a box, a digit typed on another tab.
// None of them plays an at-bat or makes a decision once the broadcast is back.
TEST_F(GameLoopTest, KeysPressedWhileTheGameIsOffScreenAreNotPlayedWhenItComesBack)
{
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    GAME* g = p->game;
    for (int32_t i = 0; i < 20 && !(p->phase == 4 && p->is_decision_awaited()); ++i)
    {
        frame();
        p = page();
    }
    ASSERT_EQ(4, p->phase);
    const int32_t pitches = g->pitches.count;
    const auto show_tab = [&](int32_t tab) {
        GAME_PAGE* shown = page();
        shown->panel_frame->selected_id = tab;
        shown->handle(shown->panel_frame, 0, 0);
        manager->show_area(3);
        frame();
        ASSERT_EQ(tab, page()->mode);
    };
    struct CASE
    {
        const char* what;
        int32_t key;
        char typed;
        bool box;
    };
    const CASE cases[] = {
        {"Return on the lineup tab", PC_KEY_RETURN, 0, false},
        {"the space bar on the lineup tab", PC_KEY_SPACE, 0, false},
        {"a decision's digit on the lineup tab", 0, '1', false},
        {"Return that closed a box", PC_KEY_RETURN, 0, true},
        {"a digit typed while a box was up", 0, '1', true},
    };
    for (const CASE& c : cases)
    {
        if (c.box)
            page()->message_box_ok_help("t", "x", 0);
        else
            ASSERT_NO_FATAL_FAILURE(show_tab(GAME_TAB_AWAY_LINEUP));
        if (c.key != 0)
            set_last_key(c.key);
        if (c.typed != 0)
            push_typed_char(static_cast<uint8_t>(c.typed));
        frame();
        if (c.box)
        {
            page()->handle(nullptr, GAME_BOX_OK, 0);
            manager->close_all_dialogs(true);
        }
        else
            ASSERT_NO_FATAL_FAILURE(show_tab(GAME_TAB_BROADCAST));
        for (int i = 0; i < 5; ++i)
            frame();
        p = page();
        EXPECT_EQ(4, p->phase) << c.what;
        EXPECT_TRUE(p->is_decision_awaited()) << c.what;
        EXPECT_EQ(pitches, g->pitches.count) << c.what << " played a pitch";
    }
    // A key pressed while the game is on screen still counts.
    push_typed_char('1');
    frame();
    EXPECT_EQ(5, page()->phase) << "the decision's digit on the broadcast";
}

// After the user's decision the pitch is told with the field and the count as the pitch
// left them, and the box says which key the page waits for; the key goes on.
TEST_F(GameLoopTest, AfterADecisionThePitchShowsAndThePromptNamesTheKey)
{
    game_view_settings.pause_after_each_play = false;
    // At the smallest window the program opens.
    manager.reset();
    ASSERT_TRUE(open_headless_screen(1024, 768));
    manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
    app_page_manager = manager.get();
    APP_FRAMEWORK::layout_screen_areas();
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    for (int32_t i = 0; i < 20 && !(p->phase == 4 && p->is_decision_awaited()); ++i)
    {
        frame();
        p = page();
    }
    ASSERT_EQ(4, p->phase);
    const int32_t pitches_before = p->game->pitches.count;
    push_typed_char('1');
    for (int32_t i = 0; i < 50 && !page()->waiting; ++i)
        frame();
    p = page();
    ASSERT_TRUE(p->waiting);
    GAME* g = p->game;
    EXPECT_GT(g->pitches.count, pitches_before);
    ASSERT_NE(p->continue_button, nullptr);
    EXPECT_TRUE(p->continue_button->visible);
    EXPECT_STREQ("Press SPACE for the pitch", p->continue_button->get_text());
    // In the box's title row, right of its heading, inside the box.
    ASSERT_NE(p->pbp_box, nullptr);
    EXPECT_GE(p->continue_button->x, p->pbp_box->x + 120);
    EXPECT_LE(p->continue_button->x + p->continue_button->width, p->pbp_box->x + p->pbp_box->width);
    EXPECT_LE(p->continue_button->y + p->continue_button->height, p->pbp_box->y + 21);
    // And it is drawn: the hint's own background shows on the screen.
    manager->draw_dirty_rectangles();
    {
        const uint32_t hint = get_gui_skin().get_style_set("HINT").bg_colour & 0xFFFFFFu;
        IMAGE* screen = get_screen_image(0);
        int32_t shown = 0;
        for (int32_t y = 0; y < p->continue_button->height; ++y)
            for (int32_t x = 0; x < p->continue_button->width; ++x)
                shown += (screen->get_pixel(static_cast<int16_t>(p->continue_button->x + x),
                                            static_cast<int16_t>(p->continue_button->y + y)) &
                          0xFFFFFFu) == hint;
        EXPECT_GT(shown, p->continue_button->width * p->continue_button->height / 3) << std::hex << hint;
    }
    // The header already counts the pitch being told.
    ASSERT_NE(p->balls_label, nullptr);
    ASSERT_NE(p->strikes_label, nullptr);
    ASSERT_NE(p->outs_label, nullptr);
    EXPECT_EQ(std::to_string(g->balls), p->balls_label->text.value.text);
    EXPECT_EQ(std::to_string(g->strikes), p->strikes_label->text.value.text);
    EXPECT_EQ(std::to_string(g->outs), p->outs_label->text.value.text);
    set_last_key(PC_KEY_SPACE);
    frame();
    EXPECT_FALSE(page()->waiting);
}

// The prompt by who waits: the pause's own words, the key, or none for a game that goes
// on by itself.
TEST(ContinuePrompt, SaysWhatThePageWaitsFor)
{
    EXPECT_STREQ("Hit any key or click mouse to continue.", get_continue_prompt(true, false));
    EXPECT_STREQ("Hit any key or click mouse to continue.", get_continue_prompt(true, true));
    EXPECT_STREQ("Press SPACE for the pitch", get_continue_prompt(false, true));
    EXPECT_STREQ("", get_continue_prompt(false, false));
}
} // namespace

namespace
{
// What a finished game leaves: the score by inning, every player's line of the game,
// the standings and the next draws of the simulation.
std::string describe_outcome(DATABASE* database, SCHEDULED_GAME* scheduled, const GAME& game)
{
    std::string t = "runs " + std::to_string(scheduled->runs0) + "-" + std::to_string(scheduled->runs1) + " line";
    for (int32_t i = 0; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
        t += " " + std::to_string(scheduled->line_score0[i]) + "/" + std::to_string(scheduled->line_score1[i]);
    for (const TEAM* team : game.teams)
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (const auto* player = static_cast<const PLAYER*>(team->player_list.items[i]))
            {
                const PLAYER_GAME_BLOCK& g = player->game;
                t += " p" + std::to_string(player->id) + ":" + std::to_string(g.game_plate_appearances) + "," +
                     std::to_string(g.game_pitches_thrown) + "," + std::to_string(g.game_entry_inning) + "," +
                     std::to_string(g.game_position);
            }
    (void)database;
    return t;
}

std::string describe_after(DATABASE* database)
{
    std::string t = "standings";
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(database->teams.items[i]))
            t += " " + std::to_string(team->record.w) + "-" + std::to_string(team->record.l) + "/" +
                 std::to_string(team->record.gb);
    t += " draws";
    for (int32_t i = 0; i < 16; ++i)
        t += " " + std::to_string(get_random_number(RANDOM_DRAW_MAX));
    return t;
}

// The game watched on the page of the tab, the user answering "Pitch" and "Swing Away"
// at every decision; what it left, and the same for the game stepped by a harness
// through the same engine calls from the same world and seed.
void GameLoopTest::expect_watched_game_plays_as_stepped(int32_t tab)
{
    seed_random_generator(4242);
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    if (tab != GAME_TAB_BROADCAST)
    {
        p->panel_frame->selected_id = tab;
        p->handle(p->panel_frame, 0, 0);
        manager->show_area(3);
    }
    for (int32_t i = 0; i < 200000 && page()->mode != GAME_TAB_BOX_SCORES; ++i)
    {
        p = page();
        if (tab != GAME_TAB_BROADCAST)
        {
            ASSERT_EQ(tab, p->mode);
        }
        if (!decision_captions(p).empty() && p->is_decision_awaited())
            push_typed_char('1');
        if (p->waiting)
            set_last_key('x');
        frame();
        advance_milliseconds_clock(5);
    }
    p = page();
    ASSERT_EQ(GAME_TAB_BOX_SCORES, p->mode);
    const std::string watched = describe_outcome(database, scheduled, *p->game);
    const int32_t entries = p->game->replay != nullptr ? p->game->replay->entries.count : 0;
    ASSERT_EQ(WM_RESULT_RECREATE_ALL_PAGES, p->handle(p->leave_button, GAME_LEAVE, 0));
    const std::string watched_after = describe_after(database);
    const int32_t game_id = scheduled->game_id;

    // The same world again, the game stepped by hand.
    TearDown();
    paths = database_test_paths::register_database_test_paths();
    saved_games = kwel_test::make_temp_folder("saved");
    saved_db = db;
    SetUp();
    ASSERT_EQ(game_id, scheduled->game_id);
    seed_random_generator(4242);
    GAME* game = create_scheduled_game(scheduled);
    ASSERT_NE(game, nullptr);
    game->start_game();
    game->pitch_by_pitch_mode = 0;
    int32_t pitches = 0;
    while (game->game_over == 0 && ++pitches < 5000)
    {
        game->step(1);
        game->step(2);
        if (game->manual_pitching[game->fielding_side] != 0)
            game->pitching_decision = 1;
        game->step(3);
        if (game->manual_batting[game->batting_side] != 0)
            game->batting_decision = 1;
        else
            game->step(4);
        game->step(5);
        game->step(6);
        game->clear_pbp_lists();
    }
    // The page writes the box score when it turns to it (the writer orders the lists).
    game->write_box_score();
    const std::string stepped = describe_outcome(database, scheduled, *game);
    const int32_t stepped_entries = game->replay != nullptr ? game->replay->entries.count : 0;
    game->finish_game();
    game->league->compute_games_behind();
    const std::string stepped_after = describe_after(database);
    GAME_OPTIONS* options = game->options;
    delete game;
    delete options;
    EXPECT_EQ(stepped, watched);
    EXPECT_EQ(stepped_after, watched_after);
    EXPECT_EQ(stepped_entries, entries);
    EXPECT_GT(entries, 100) << "one entry a pitch and one at the end";
}

TEST_F(GameLoopTest, AGameWatchedOnThePagePlaysAsTheSameGameSteppedByAHarness)
{
    expect_watched_game_plays_as_stepped(GAME_TAB_BROADCAST);
}

// The webcast tab reads every player's statistics for its panels at each plate
// appearance; the game plays on it exactly as on the broadcast.
TEST_F(GameLoopTest, AGameWatchedOnTheWebcastPlaysAsTheSameGameSteppedByAHarness)
{
    expect_watched_game_plays_as_stepped(GAME_TAB_WEBCAST);
}

// "Half Inning" plays to the other side's turn and shows the next batter; "GAME" plays
// to the end without a closing step; a page released on the box scores records the
// game once.
TEST_F(GameLoopTest, PlayingAheadStopsWhereItShouldAndAReleasedPageFinishesTheGameOnce)
{
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    GAME* g = p->game;
    for (int32_t i = 0; i < 20 && p->phase < 3; ++i)
    {
        frame();
        p = page();
    }
    ASSERT_EQ(0, g->batting_side);
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, p->handle(p->half_inning_button, GAME_PLAY_HALF_INNING, 0));
    EXPECT_EQ(1, g->batting_side);
    EXPECT_EQ(2, p->phase) << "the closing step showed the next batter";
    EXPECT_EQ(0, g->auto_play);
    EXPECT_EQ(0, g->no_auto_substitutions);
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, p->handle(p->inning_button, GAME_PLAY_TO_INNING + 4, 0));
    EXPECT_EQ(4, g->get_inning());
    const int16_t wins = database->get_team(scheduled->away_team)->record.w + database->get_team(scheduled->home_team)->record.w;
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, p->handle(p->game_button, GAME_PLAY_GAME, 0));
    EXPECT_NE(0, g->game_over);
    EXPECT_EQ(1, p->phase);
    manager->show_area(3);
    frame();
    ASSERT_EQ(GAME_TAB_BOX_SCORES, page()->mode) << "the end is handled on the next frame";
    EXPECT_EQ(0, scheduled->played);
    // A tab click and back keeps the game unfinished; the page released then records it.
    p = page();
    p->panel_frame->selected_id = GAME_TAB_BROADCAST;
    p->handle(p->panel_frame, 0, 0);
    manager->show_area(3);
    frame();
    EXPECT_EQ(GAME_TAB_BROADCAST, page()->mode) << "the end is handled once";
    new GAME_PAGE(GAME_TAB_OPTIONS, 0);
    manager->show_area(3);
    EXPECT_EQ(1, scheduled->played);
    EXPECT_EQ(1, scheduled->has_replay);
    EXPECT_EQ(wins + 1, database->get_team(scheduled->away_team)->record.w +
                            database->get_team(scheduled->home_team)->record.w);
}

// The user plays half an inning live, then quits the way the program does (a save, the
// page released with the game unfinished, the save on the way out) and opens the game
// again: nothing of the half inning is in any record and the game is still to be played;
// played then, it counts once. Before, the engine's per-play figures were saved while
// the schedule still listed the game as unplayed, so it counted twice.
TEST_F(GameLoopTest, AGameQuitInTheMiddleReopensUnplayedWithNothingCountedAndThenCountsOnce)
{
    const int32_t game_id = scheduled->game_id;
    const PLAYED_FIGURES before = played_figures(*database);
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    for (int32_t i = 0; i < 20 && p->phase < 3; ++i)
    {
        frame();
        p = page();
    }
    EXPECT_EQ(WM_RESULT_RECREATE_PAGE, p->handle(p->half_inning_button, GAME_PLAY_HALF_INNING, 0));
    ASSERT_EQ(0, page()->game->game_over);
    ASSERT_NE(before, played_figures(*database)) << "the half inning is in the records in memory";
    EXPECT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    new GAME_PAGE(GAME_TAB_OPTIONS, 0);
    manager->show_area(3);
    EXPECT_EQ(0, scheduled->played);
    EXPECT_TRUE(database->save_database(true));

    database->current_manager = nullptr;
    human = nullptr;
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_EQ(before, played_figures(*database));
    SCHEDULED_GAME* again = find_playable_game(game_id);
    ASSERT_NE(again, nullptr) << "the game is still to be played today";

    play_scheduled_game(again);
    EXPECT_EQ(1, again->played);
    const PLAYED_FIGURES after = played_figures(*database);
    EXPECT_EQ(before.decisions + 2, after.decisions) << "one win and one loss";
    EXPECT_GE(after.batting_games - before.batting_games, 18) << "two lineups of nine";
    EXPECT_GE(after.plate_appearances - before.plate_appearances, 51) << "at least 17 half innings of three outs";
    EXPECT_TRUE(database->save_database(false));
}

// The recap written on the box scores goes into the page escaped, and with "Send as
// league news too" into a news item whose links are the program's own.
TEST_F(GameLoopTest, TheRecapIsEscapedInTheBoxScoreAndPostedAsNewsOnLeaving)
{
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    p->handle(p->game_button, GAME_PLAY_GAME, 0);
    manager->show_area(3);
    frame();
    p = page();
    ASSERT_EQ(GAME_TAB_BOX_SCORES, p->mode);
    ASSERT_EQ(WM_RESULT_RECREATE_PAGE, p->handle(p->recap_button, GAME_WRITE_RECAP, 0));
    manager->request_rebuild(3);
    frame();
    p = page();
    ASSERT_TRUE(p->writing_recap);
    ASSERT_NE(p->recap_text_box, nullptr);
    const std::string hostile = "<script>alert(1)</script> & \"O'Neil\"\nsecond line " +
                                std::string(p->game->teams[1]->get_name(false).c_str());
    dynamic_cast<TEXT_BOX_BASE*>(p->recap_text_box)->set_text(hostile.c_str());
    p->handle(p->recap_text_box, GAME_RECAP_TEXT, 0);
    dynamic_cast<WM_TEXT_EDIT*>(p->recap_headline_entry)->set_text("Big win");
    p->handle(p->recap_headline_entry, GAME_RECAP_HEADLINE, 0);
    ASSERT_EQ(WM_RESULT_RECREATE_PAGE, p->handle(p->recap_button, GAME_WRITE_RECAP, 0));
    const std::string box = "game_box_" + std::to_string(scheduled->game_id) + ".html";
    std::string html;
    EXPECT_TRUE(read_kept_file(*database->html_box_scores_folder, box.c_str(), &html));
    EXPECT_EQ(html.find("<script>alert"), std::string::npos);
    EXPECT_NE(html.find("&#060;script&#062;alert(1)&#060;/script&#062; &amp; &quot;O&#039;Neil&quot;<BR>second line"),
              std::string::npos);
    manager->show_area(3);
    p = page();
    const int32_t messages = database->messages.count;
    ASSERT_EQ(WM_RESULT_RECREATE_ALL_PAGES, p->handle(p->leave_button, GAME_LEAVE, 0));
    ASSERT_EQ(messages + 1, database->messages.count);
    const auto* message = static_cast<const MAIL_MESSAGE*>(database->messages.items[database->messages.count - 1]);
    EXPECT_STREQ("Big win", message->subject.c_str());
    const std::string body = message->body.c_str();
    EXPECT_EQ(body.find("<script>"), std::string::npos) << body;
    EXPECT_NE(body.find(":team#"), std::string::npos) << "the home club is linked: " << body;
}

// "Save Replay as..." on the box scores: a checked name, a failed write reported with the
// old file kept, and no button for a game that recorded no replay.
TEST_F(GameLoopTest, TheGamesReplaySavesUnderACheckedNameAndAFailureKeepsTheOldFile)
{
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    p->handle(p->game_button, GAME_PLAY_GAME, 0);
    manager->show_area(3);
    frame();
    p = page();
    ASSERT_EQ(GAME_TAB_BOX_SCORES, p->mode);
    ASSERT_NE(p->save_replay_button, nullptr);
    auto save_as = [&](const char* typed) {
        EXPECT_EQ(WM_RESULT_NOTHING, p->handle(p->save_replay_button, GAME_SAVE_REPLAY, 0));
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(p->file_name_dialog);
        ASSERT_NE(dialog, nullptr);
        dialog->get_input()->set_text(typed);
        p->handle(nullptr, GAME_SAVE_REPLAY_OK, 0);
    };
    const std::string path = database->replays_folder->get_path("keep.rpl");
    save_as("keep");
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_NE(box_text(p->message_box).find("File saved as:"), std::string::npos);
    GAME_REPLAY* saved = read_replay_file(*database->replays_folder, "keep.rpl");
    ASSERT_NE(saved, nullptr);
    EXPECT_GT(saved->box_score_html.length(), 100) << "the box score page travels with the replay";
    delete saved;
    p->handle(nullptr, GAME_BOX_OK, 0);
    manager->close_all_dialogs(true);
    save_as("../keep");
    EXPECT_NE(box_text(p->message_box).find("must not contain"), std::string::npos);
    p->handle(nullptr, GAME_BOX_OK, 0);
    manager->close_all_dialogs(true);
    // A failing write: the box says so and the file saved before stays as it was.
    const auto size = std::filesystem::file_size(path);
    std::filesystem::resize_file(path, size - 1);
    const REPLAY_WRITE_FAULT before =
        install_replay_write_fault([](REPLAY_WRITE_STEP step) { return step == REPLAY_WRITE_RENAME; });
    save_as("keep");
    ASSERT_EQ("keep", p->pending_replay_name) << "an existing name is asked about first";
    p->handle(nullptr, GAME_REPLACE_REPLAY, 0);
    install_replay_write_fault(before);
    EXPECT_NE(box_text(p->message_box).find("could not write"), std::string::npos) << box_text(p->message_box);
    EXPECT_EQ(size - 1, std::filesystem::file_size(path));
    p->handle(nullptr, GAME_BOX_OK, 0);
    manager->close_all_dialogs(true);
    // Without a replay there is nothing to save.
    GAME_REPLAY* kept = p->game->replay;
    p->game->replay = nullptr;
    manager->request_rebuild(3);
    frame();
    EXPECT_EQ(nullptr, page()->save_replay_button);
    EXPECT_EQ(WM_RESULT_NOTHING, page()->handle(nullptr, GAME_SAVE_REPLAY, 0));
    EXPECT_EQ(nullptr, page()->file_name_dialog);
    page()->game->replay = kept;
}
} // namespace

namespace
{
// A game of two computer clubs watched plays as the same game played out unseen from
// the same state; watched with "Simulate World in Background", every other game of the
// date ends with its box score too. (The date's games then share the simulation's draws
// pitch by pitch, so the watched game is not the one played alone.)
TEST_F(GameLoopTest, AComputerGameWatchedPlaysAsTheGameUnseenAndTheWorldPlaysAlongside)
{
    auto fresh_world = [&] {
        TearDown();
        paths = database_test_paths::register_database_test_paths();
        saved_games = kwel_test::make_temp_folder("saved");
        saved_db = db;
        SetUp();
        club->human_team = 0;
        human->team_id = 0;
        seed_random_generator(77);
    };
    auto watch = [&](bool background) {
        game_view_settings.simulate_world_in_background = background;
        GAME_PAGE* p = start();
        EXPECT_NE(p, nullptr);
        if (p == nullptr)
            return std::string();
        EXPECT_EQ(background, p->game->other_games.games.count > 0);
        for (int32_t i = 0; i < 200000 && page()->mode != GAME_TAB_BOX_SCORES; ++i)
        {
            if (page()->waiting)
                set_last_key('x');
            frame();
            advance_milliseconds_clock(5);
        }
        p = page();
        EXPECT_EQ(GAME_TAB_BOX_SCORES, p->mode);
        const std::string line = describe_outcome(database, scheduled, *p->game);
        EXPECT_EQ(WM_RESULT_RECREATE_ALL_PAGES, p->handle(p->leave_button, GAME_LEAVE, 0));
        return line.substr(0, line.find(" p"));
    };
    fresh_world();
    watch(true);
    for (SCHEDULED_GAME* other : games_today())
    {
        EXPECT_EQ(1, other->played) << other->game_id;
        const std::string box = "game_box_" + std::to_string(other->game_id) + ".html";
        EXPECT_TRUE(does_kept_file_exist(box.c_str(), *database->html_box_scores_folder)) << box;
    }
    fresh_world();
    const std::string watched = watch(false);
    fresh_world();
    play_scheduled_game(scheduled);
    ASSERT_EQ(1, scheduled->played);
    std::string unseen = "runs " + std::to_string(scheduled->runs0) + "-" + std::to_string(scheduled->runs1) + " line";
    for (int32_t i = 0; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
        unseen += " " + std::to_string(scheduled->line_score0[i]) + "/" + std::to_string(scheduled->line_score1[i]);
    EXPECT_EQ(unseen, watched);
}
} // namespace

namespace
{
// The rows of the at-bat view's pitch list: the grid under the strike zone.
std::vector<std::string> pitch_list_rows(GAME_PAGE* p)
{
    std::vector<std::string> rows;
    std::vector<WM_GRID*> grids;
    std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* o) {
        if (auto* g = dynamic_cast<WM_GRID*>(o))
            grids.push_back(g);
        for (WM_SCREEN_OBJECT* child : o->get_children())
            walk(child);
    };
    walk(p->at_bat_panel);
    if (grids.empty())
        return rows;
    WM_GRID* list = grids.front();
    for (int32_t r = 0; r < list->row_count; ++r)
    {
        std::string row;
        const WM_GRID_ROW* cells = list->get_row(r);
        for (int16_t c = 0; cells != nullptr && c < 5; ++c)
            if (const auto* l = dynamic_cast<const WM_SCRIPT*>(cells->get_cell_object(c)))
                row += std::string(row.empty() ? "" : "|") + (l->text.value.text != nullptr ? l->text.value.text : "");
        rows.push_back(row);
    }
    return rows;
}

// The webcast's at-bat view: the pitches of the plate appearance with the count before
// each (the strikes stop at two), the zone on the batter's side, the split of the
// ratings by the other man's hand.
TEST_F(GameLoopTest, TheAtBatViewListsThePitchesWithTheCountBeforeEach)
{
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    p->panel_frame->selected_id = GAME_TAB_WEBCAST;
    p->handle(p->panel_frame, 0, 0);
    manager->show_area(3);
    p = page();
    ASSERT_EQ(GAME_TAB_WEBCAST, p->mode);
    // The view on its own rectangle (the headless screen is small).
    p->at_bat_x = 0;
    p->at_bat_y = 0;
    p->at_bat_width = 420;
    p->at_bat_height = 330;
    p->create_at_bat_view();
    ASSERT_NE(p->at_bat_panel, nullptr);
    GAME* g = p->game;
    auto pitches = [&](std::vector<int32_t> results) {
        for (int32_t i = 0; i < g->pitches.count; ++i)
            delete static_cast<PITCH*>(g->pitches.items[i]);
        g->pitches.clear();
        for (int32_t r : results)
        {
            auto* pitch = new PITCH();
            pitch->result = r;
            pitch->speed = 91;
            pitch->x = 10;
            pitch->y = 20;
            g->pitches.add(pitch);
        }
        p->create_at_bat_view();
    };
    pitches({});
    EXPECT_EQ((std::vector<std::string>{"Pitch Sequence"}), pitch_list_rows(p));
    pitches({2, 1, 3, 3, 3});
    const std::vector<std::string> fouls = pitch_list_rows(p);
    ASSERT_EQ(6u, fouls.size());
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(std::to_string(i + 1) + ")|" + (i == 0 ? "0-0" : i == 1 ? "0-1" : "0-2"),
                  fouls[i + 1].substr(0, fouls[i + 1].find('|', fouls[i + 1].find('|') + 1)))
            << fouls[i + 1];
    EXPECT_NE(fouls[1].find("Called Strike"), std::string::npos);
    EXPECT_NE(fouls[2].find("Swinging Strike"), std::string::npos);
    EXPECT_NE(fouls[3].find("|Foul|"), std::string::npos);
    EXPECT_NE(fouls[5].find("91 Mph"), std::string::npos);
    pitches({0, 0, 0, 0});
    const std::vector<std::string> walk = pitch_list_rows(p);
    ASSERT_EQ(5u, walk.size());
    EXPECT_EQ(0u, walk[4].find("4)|3-0|Ball"));
    pitches({});
}
} // namespace

namespace
{
// The "Game Log" tab during a game shows the game log page of the plays so far, from
// the game's own scoring log, and shows it again, longer, later in the game.
TEST_F(GameLoopTest, TheGameLogTabShowsThePlaysSoFar)
{
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    for (int32_t i = 0; i < 20 && p->phase < 3; ++i)
    {
        frame();
        p = page();
    }
    ASSERT_EQ(WM_RESULT_RECREATE_PAGE, p->handle(p->half_inning_button, GAME_PLAY_HALF_INNING, 0));
    frame();
    const auto open_log = [&]() -> std::string
    {
        GAME_PAGE* shown = page();
        shown->panel_frame->selected_id = GAME_TAB_GAME_LOG;
        shown->handle(shown->panel_frame, 0, 0);
        frame();
        shown = page();
        EXPECT_EQ(GAME_TAB_GAME_LOG, shown->mode);
        BROWSER_PANEL* browser = nullptr;
        std::vector<WM_SCREEN_OBJECT*> pending{shown->panel_frame};
        while (!pending.empty() && browser == nullptr)
        {
            WM_SCREEN_OBJECT* o = pending.back();
            pending.pop_back();
            browser = dynamic_cast<BROWSER_PANEL*>(o);
            for (WM_SCREEN_OBJECT* child : o->children)
                pending.push_back(child);
        }
        EXPECT_NE(browser, nullptr) << "the tab shows no page";
        if (browser == nullptr || browser->get_browser() == nullptr)
            return "";
        const std::string file = browser->get_browser()->get_shown_file().c_str();
        EXPECT_EQ(file, "log_" + std::to_string(scheduled->game_id) + ".html");
        return std::filesystem::file_size(database->html_game_logs_folder->get_path(file.c_str())) > 0
                   ? kwel_test::read_file(database->html_game_logs_folder->get_path(file.c_str()))
                   : "";
    };
    const std::string first = open_log();
    EXPECT_FALSE(first.empty());
    GAME_PAGE* shown = page();
    shown->panel_frame->selected_id = GAME_TAB_BROADCAST;
    shown->handle(shown->panel_frame, 0, 0);
    frame();
    p = page();
    ASSERT_EQ(WM_RESULT_RECREATE_PAGE, p->handle(p->inning_button, GAME_PLAY_TO_INNING + 4, 0));
    frame();
    const std::string later = open_log();
    EXPECT_GT(later.size(), first.size()) << "the log did not grow with the game";
}
// Quick-play of every kind (to an inning, the half inning, the inning, one at-bat) in turn,
// the user's club away in one game and at home in the next, where the user fills each
// hole the computer's moves for his club left (his lineup tab is shown until he does):
// at every stop both clubs have nine different players in their order, and the club the
// computer runs takes the field whole, its pitcher batting in the pitcher's spot in a
// game without the designated hitter.
TEST_F(GameLoopTest, QuickPlayOfEveryKindKeepsNineInBothLineups)
{
    int32_t games = 0;
    TEAM* previous = club;
    for (int32_t day = 2; day <= 3; ++day)
    {
        simulate_until(make_date(day, 4, 2010));
        for (SCHEDULED_GAME* s : games_today())
        {
            if (s->played)
                continue;
            const bool home = games % 2 == 1;
            TEAM* team = database->get_team(home ? s->home_team : s->away_team);
            previous->human_team = 0;
            previous->human_id = 0;
            human->team_id = team->team_id;
            team->human_team = 1;
            team->human_id = human->id;
            previous = team;
            scheduled = s;
            ++games;
            GAME_PAGE* p = start();
            ASSERT_NE(p, nullptr);
            for (int32_t step = 0; step < 400 && page()->game->game_over == 0; ++step)
            {
                GAME* g = page()->game;
                const int32_t user = home ? 1 : 0;
                // The user's fix: the open places to his bench, a reliever to the mound.
                if (user == g->fielding_side && g->validate_lineup(user, false))
                {
                    if (g->find_uncovered_position(user) != 0)
                        g->order_defense(user);
                    if (g->validate_lineup(user, false))
                        g->change_pitcher(user, g->choose_reliever(user), true);
                    ASSERT_FALSE(g->validate_lineup(user, false)) << "game " << games << ": the hole stays";
                }
                if (page()->mode != GAME_TAB_BROADCAST)
                {
                    p = page();
                    p->panel_frame->selected_id = GAME_TAB_BROADCAST;
                    p->handle(p->panel_frame, 0, 0);
                    manager->show_area(3);
                    frame();
                }
                const int32_t commands[4] = {GAME_PLAY_TO_INNING + std::min(g->get_inning() + 1 + games % 3, 9),
                                             GAME_PLAY_HALF_INNING, GAME_PLAY_INNING, GAME_PLAY_AT_BAT};
                const int32_t command = commands[(games + step) % 4];
                page()->handle(nullptr, command, 0);
                manager->request_rebuild(3);
                for (int i = 0; i < 30; ++i)
                {
                    if (page()->waiting)
                        set_last_key(PC_KEY_SPACE);
                    frame();
                }
                g = page()->game;
                const std::string where = "game " + std::to_string(games) + (home ? " at home" : " away") +
                                          ", inning " + std::to_string(g->get_inning()) + " after command " +
                                          std::to_string(command);
                for (int32_t side = 0; side < GAME_SIDES; ++side)
                {
                    const TEAM* t = g->teams[side];
                    for (int32_t a = 0; a < 9; ++a)
                    {
                        ASSERT_NE(nullptr, database->get_player(t->game_lineup[a].player_id))
                            << where << ": spot " << a + 1 << " of side " << side << " is empty";
                        for (int32_t b = a + 1; b < 9; ++b)
                            ASSERT_NE(t->game_lineup[a].player_id, t->game_lineup[b].player_id) << where;
                    }
                    if (side == user || side != g->fielding_side || g->game_over != 0)
                        continue;
                    EXPECT_FALSE(g->validate_lineup(side, false)) << where << ": the computer's club fields a hole";
                    if (g->dh_in_use == 0)
                    {
                        const PLAYER* pitcher = t->game_position_player[POSITION_PITCHER];
                        const int32_t spot = g->pitcher_spot[side];
                        ASSERT_TRUE(pitcher != nullptr && spot >= 0 && spot < 9) << where;
                        EXPECT_EQ(pitcher->id, t->game_lineup[spot].player_id) << where;
                    }
                }
            }
            ASSERT_EQ(1, page()->game->game_over) << "game " << games << " did not end";
            page()->handle(page()->leave_button, GAME_LEAVE, 0);
            manager->close_all_dialogs(true);
            frame();
        }
    }
    EXPECT_GE(games, 6);
}

// The first decision of the game is asked before its first pitch, whichever side the
// user's club takes first, and in both pitch modes (a game of the day each).
TEST_F(GameLoopTest, TheFirstDecisionIsAskedBeforeTheFirstPitch)
{
    struct CASE
    {
        bool home;
        bool one_pitch;
        int32_t phase;
    };
    const CASE cases[] = {{false, false, 4}, {false, true, 4}, {true, false, 3}, {true, true, 3}};
    const std::vector<SCHEDULED_GAME*> today = games_today();
    ASSERT_GE(today.size(), std::size(cases));
    club->human_team = 0;
    for (size_t k = 0; k < std::size(cases); ++k)
    {
        const CASE& c = cases[k];
        SCOPED_TRACE(std::string(c.home ? "home" : "away") + (c.one_pitch ? ", one-pitch mode" : ""));
        scheduled = today[k];
        TEAM* team = database->get_team(c.home ? scheduled->home_team : scheduled->away_team);
        human->team_id = team->team_id;
        team->human_team = 1;
        team->human_id = human->id;
        game_view_settings.one_pitch_mode = c.one_pitch;
        GAME_PAGE* p = start();
        ASSERT_NE(p, nullptr);
        for (int32_t i = 0; i < 50 && !page()->is_decision_awaited(); ++i)
            frame();
        p = page();
        ASSERT_TRUE(p->is_decision_awaited());
        EXPECT_EQ(c.phase, p->phase);
        EXPECT_EQ(0, p->game->pitches.count) << "pitches thrown before the first decision";
        EXPECT_EQ(0, p->game->balls + p->game->strikes + p->game->outs);
        // Played out and left, so that the next game of the day is the user's.
        EXPECT_EQ(WM_RESULT_RECREATE_PAGE, p->handle(nullptr, GAME_PLAY_GAME, 0));
        manager->request_rebuild(3);
        frame();
        frame();
        page()->handle(page()->leave_button, GAME_LEAVE, 0);
        manager->close_all_dialogs(true);
        frame();
        team->human_team = 0;
        team->human_id = 0;
    }
}

} // namespace

namespace
{
// The user's pitcher hurt in a plate appearance he manages leaves a hole: once the play
// is told the page shows his lineup tab and keeps it, whichever tab he asks for, until
// a reliever takes the mound; then the broadcast comes back.
TEST_F(GameLoopTest, AnInjuryToTheUsersPitcherHoldsHisLineupTabUntilAReliefPitcherComesIn)
{
    // The shipped injuries, which the fixture's world lacks.
    std::filesystem::create_directories(paths.custom + "/database");
    std::filesystem::copy_file(kwel_test::source_folder() + "/data/database/injuries.txt",
                               paths.custom + "/database/injuries.txt");
    ASSERT_TRUE(database->load_injuries_txt());
    GAME_PAGE* p = start();
    ASSERT_NE(p, nullptr);
    auto play = [&](int32_t command) {
        if (page()->handle(nullptr, command, 0) == WM_RESULT_RECREATE_PAGE)
            manager->request_rebuild(3);
        for (int i = 0; i < 30; ++i)
        {
            if (page()->waiting)
                set_last_key(PC_KEY_SPACE);
            frame();
        }
    };
    auto ask_for_tab = [&](int32_t tab) {
        GAME_PAGE* shown = page();
        shown->panel_frame->selected_id = tab;
        shown->handle(shown->panel_frame, 0, 0);
        manager->show_area(3);
        for (int i = 0; i < 3; ++i)
            frame();
        return page()->mode;
    };
    // The visitors' half played ahead: the user's club (the visitors) takes the field.
    play(GAME_PLAY_HALF_INNING);
    GAME* g = page()->game;
    ASSERT_EQ(0, g->fielding_side);
    ASSERT_EQ(GAME_TAB_BROADCAST, page()->mode);
    const PLAYER* hurt = g->current_pitcher;
    ASSERT_NE(hurt, nullptr);
    // His check comes after a ball in play: plate appearances until one is.
    for (int32_t pa = 0; pa < 12 && hurt->game.game_injured == 0 && g->fielding_side == 0; ++pa)
    {
        g->force_pitcher_injury = 1;
        play(GAME_PLAY_AT_BAT);
        g = page()->game;
    }
    ASSERT_EQ(1, hurt->game.game_injured);
    EXPECT_TRUE(g->validate_lineup(0, false)) << "the hurt pitcher's place is not open";
    EXPECT_EQ(GAME_TAB_AWAY_LINEUP, page()->mode);
    EXPECT_EQ(GAME_TAB_AWAY_LINEUP, ask_for_tab(GAME_TAB_BROADCAST));
    EXPECT_EQ(GAME_TAB_AWAY_LINEUP, ask_for_tab(GAME_TAB_GAME_LOG));
    PLAYER* reliever = g->choose_reliever(0);
    ASSERT_NE(reliever, nullptr);
    g->change_pitcher(0, reliever, true);
    ASSERT_FALSE(g->validate_lineup(0, false));
    EXPECT_EQ(GAME_TAB_BROADCAST, ask_for_tab(GAME_TAB_BROADCAST));
    EXPECT_EQ(reliever, page()->game->current_pitcher);
}
} // namespace
