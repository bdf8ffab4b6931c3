// The live game screen's loop and the replay viewer on a headless 1280 x 1024 screen,
// on the settable clock, nothing painted. The world is the schedule pages' test world
// (eight clubs of 25 players, a generated 40-game season); the user runs the visitors
// of the first game of the season's first date.
// - BM_WholeInstantGame: "Start Game", then frame after frame through the page manager
//   (the page's monitor and the page rebuilt at every new batter) at "Instant", the
//   user answering "1" at every decision and going on after every play, to the box
//   scores, and "LEAVE GAME".
// - BM_LoopFrame: the loop's own work of one frame (a play's lines shown, the wait after
//   it and the next phase), without the rebuilds.
// - BM_ReplayFirstPlay: the game's replay read from its file and the viewer's first play
//   built; BM_ReplayNextPlay: a later play rebuilt; BM_ReplaySaveAs: "Save Replay as...".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/framework/app_globals.h"
#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_live_game_world.h"
#include "bench/bench_report_templates.h"
#include "reports/games/report_box_score_hooks.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_button.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "pages/schedule/replay_page.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"
#include "season/engine/schedule_generator2.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_replay.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
struct BENCH_LIVE_GAME
{
    BENCH_GUI_SCREEN screen;
    SCHEDULED_GAME* scheduled = nullptr;

    BENCH_LIVE_GAME()
    {
        scheduled = build_live_game_world(screen, "live_game_loop_bench", 8, 10, 40);
    }

    GAME_PAGE* page() const
    {
        return dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(screen.manager->get_area(3)->current().page));
    }
    // The game started on the live page.
    GAME_PAGE* start()
    {
        scheduled->clear_result();
        scheduled->played = 0;
        open_live_game(scheduled);
        GAME_PAGE* p = page();
        p->handle(p->start_button, GAME_START, 0);
        screen.manager->show_area(3);
        return page();
    }
    // Frames until the box scores; the number of frames.
    int64_t play_to_end()
    {
        int64_t frames = 0;
        while (page() != nullptr && page()->mode != GAME_TAB_BOX_SCORES && frames < 1000000)
        {
            GAME_PAGE* p = page();
            if (p->is_decision_awaited())
                push_typed_char('1');
            if (p->waiting)
                set_last_key('x');
            screen.manager->run_frame(false);
            advance_milliseconds_clock(1);
            ++frames;
        }
        return frames;
    }
    void leave()
    {
        GAME_PAGE* p = page();
        if (p != nullptr && p->game != nullptr)
            p->handle(p->leave_button, GAME_LEAVE, 0);
    }
};

BENCH_LIVE_GAME& live()
{
    static BENCH_LIVE_GAME* bench = new BENCH_LIVE_GAME();
    return *bench;
}

void BM_WholeInstantGame(benchmark::State& state)
{
    BENCH_LIVE_GAME& b = live();
    int64_t frames = 0;
    for (auto _ : state)
    {
        b.start();
        frames += b.play_to_end();
        b.leave();
    }
    state.counters["frames/game"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeInstantGame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoopFrame(benchmark::State& state)
{
    BENCH_LIVE_GAME& b = live();
    GAME_PAGE* p = b.start();
    for (int32_t side = 0; side < 2; ++side)
        p->game->manual_batting[side] = p->game->manual_pitching[side] = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        p->game->clear_pbp_lists();
        for (int32_t i = 0; i < 8; ++i)
        {
            auto* line = new GAME_PBP();
            line->text.assign("A line of play-by-play as long as most of them are.");
            p->game->pbp_lines.add(line);
        }
        p->playing = true;
        p->waiting = false;
        p->pbp_index = -1;
        p->line_timer_started = false;
        state.ResumeTiming();
        p->monitor(); // the lines
        p->monitor(); // the wait begins
        advance_milliseconds_clock(701);
        p->monitor(); // the wait ends
    }
    p->game_finished = true;
    new GAME_PAGE(GAME_TAB_OPTIONS, 0);
    b.screen.manager->show_area(3);
}
BENCHMARK(BM_LoopFrame)->Unit(benchmark::kMicrosecond);

// The webcast tab rebuilt after a pitch: the whole page with its at-bat view, built as
// the page manager builds it when the situation moves (an upper bound of the view's own
// rebuild).
void BM_WebcastRebuildAfterPitch(benchmark::State& state)
{
    BENCH_LIVE_GAME& b = live();
    GAME_PAGE* p = b.start();
    for (int32_t side = 0; side < 2; ++side)
        p->game->manual_batting[side] = p->game->manual_pitching[side] = 0;
    p->mode = GAME_TAB_WEBCAST;
    for (auto _ : state)
    {
        state.PauseTiming();
        GAME_PAGE* shown = b.page();
        if (shown == nullptr || shown->game == nullptr || shown->game->game_over != 0)
        {
            state.SkipWithError("the game ended");
            break;
        }
        shown->game->step(0);
        shown->game->clear_pbp_lists();
        state.ResumeTiming();
        b.screen.manager->request_rebuild(3);
        b.screen.manager->run_frame(false);
    }
    if (GAME_PAGE* shown = b.page())
        shown->game_finished = true;
    new GAME_PAGE(GAME_TAB_OPTIONS, 0);
    b.screen.manager->show_area(3);
}
BENCHMARK(BM_WebcastRebuildAfterPitch)->Unit(benchmark::kMillisecond)->Iterations(100);

// The at-bat view alone rebuilt after a pitch, on the webcast tab's rectangle.
void BM_AtBatViewAfterPitch(benchmark::State& state)
{
    BENCH_LIVE_GAME& b = live();
    GAME_PAGE* p = b.start();
    for (int32_t side = 0; side < 2; ++side)
        p->game->manual_batting[side] = p->game->manual_pitching[side] = 0;
    p->mode = GAME_TAB_WEBCAST;
    b.screen.manager->request_rebuild(3);
    b.screen.manager->run_frame(false);
    p = b.page();
    for (auto _ : state)
    {
        state.PauseTiming();
        if (p == nullptr || p->game == nullptr || p->game->game_over != 0)
        {
            state.SkipWithError("the game ended");
            break;
        }
        p->game->step(0);
        p->game->clear_pbp_lists();
        state.ResumeTiming();
        p->create_at_bat_view();
    }
    if (p != nullptr)
        p->game_finished = true;
    new GAME_PAGE(GAME_TAB_OPTIONS, 0);
    b.screen.manager->show_area(3);
}
BENCHMARK(BM_AtBatViewAfterPitch)->Unit(benchmark::kMillisecond)->Iterations(100);

struct BENCH_REPLAY
{
    std::string file;
    BENCH_REPLAY()
    {
        BENCH_LIVE_GAME& b = live();
        b.start();
        b.play_to_end();
        b.leave();
        file = get_replay_file_name(b.scheduled->game_id).c_str();
    }
};

BENCH_REPLAY& replay_file()
{
    static BENCH_REPLAY* replay = new BENCH_REPLAY();
    return *replay;
}

REPLAY_PAGE* viewer()
{
    return dynamic_cast<REPLAY_PAGE*>(static_cast<WM_PAGE_BASE*>(live().screen.manager->get_area(3)->current().page));
}

void BM_ReplayFirstPlay(benchmark::State& state)
{
    BENCH_REPLAY& r = replay_file();
    for (auto _ : state)
    {
        open_replay_file(r.file.c_str());
        live().screen.manager->show_area(3);
        benchmark::DoNotOptimize(viewer());
    }
}
BENCHMARK(BM_ReplayFirstPlay)->Unit(benchmark::kMillisecond);

void BM_ReplayNextPlay(benchmark::State& state)
{
    BENCH_REPLAY& r = replay_file();
    open_replay_file(r.file.c_str());
    live().screen.manager->show_area(3);
    int32_t index = 0;
    for (auto _ : state)
    {
        REPLAY_PAGE* v = viewer();
        v->move_to_entry(++index % v->replay->entries.count);
        live().screen.manager->request_rebuild(3);
        live().screen.manager->run_frame(false);
    }
}
BENCHMARK(BM_ReplayNextPlay)->Unit(benchmark::kMillisecond);

void BM_ReplaySaveAs(benchmark::State& state)
{
    BENCH_REPLAY& r = replay_file();
    GAME_REPLAY* replay = read_replay_file(*db->replays_folder, r.file.c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(write_replay_file(*replay, *db->replays_folder, "bench copy.rpl"));
    delete replay;
}
BENCHMARK(BM_ReplaySaveAs)->Unit(benchmark::kMillisecond);
} // namespace
