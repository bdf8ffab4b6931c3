// The live game page's further tabs and the player screen over a game, built and
// painted on a headless 1280 x 1024 screen. The world is 30 organisations of generated
// players with full 40-man rosters and a generated 162-game schedule (gm_world, no
// affiliates); the user runs the visitors of the first game of the season's first date,
// and every position player keeps half a season of plate appearances (four a game in
// 81 games), which the game's index of plate appearances by pitcher gathers.
// - BM_WebcastTab: the webcast tab rebuilt in the 3rd inning (the first build makes the
//   game's index of the players' records by opponent; BM_WebcastFirstBuild times it).
// - BM_WebcastNewPlateAppearance: the webcast rebuilt after the next batter comes up.
// - BM_NetworkTab, BM_PreviewTab, BM_ComparisonTab: the network tab with the day's other
//   games, the options tab's lineup preview, the team statistics tab's comparison.
// - BM_PlayerView/<id>: each view of the player screen of the webcast's shortstop, made a
//   15-season veteran with this season's 160-game log and his record against 900
//   pitchers (make_veteran). View 25, his report page, is rebuilt on the page written at
//   its first build (over a game the page is written only when missing).
// - BM_ReportViewFirstVisit: view 25 rebuilt with no document kept from before, so the
//   page in the browser is parsed and laid out anew each time.
// - BM_OpponentsSplitsFirstBuild: the pitcher's opponents' splits, 1,200 batters faced.
// - BM_ExhibitionDialogRebuild: the exhibition dialog rebuilt at a club's choice.
// - BM_QuickstartSave: the game saved as a quick-start game (time and bytes).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_live_game_world.h"
#include "bench/bench_report_templates.h"
#include "dialogs/application/save_quickstart_dialog.h"
#include "dialogs/league/exhibition_dialog.h"
#include "gui/widgets/wm_manager.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_button.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/players/player_streak.h"
#include "model/players/short_batting_stats.h"
#include "pages/player/player_page_commands.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/platform_clock.h"
#include "reports/games/report_box_score_hooks.h"
#include "season/engine/schedule_generator2.h"
#include "sim/engine/game.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
using BENCH_GAME_PAGE = BENCH_LIVE_GAME_PAGE;

// Half a season of plate appearances kept for every position player: four a game in
// his club's first 81 games, against the other club's pitchers; what the game's index
// of plate appearances by pitcher gathers at mid-season.
void add_half_season_plate_appearances()
{
    std::vector<std::vector<int32_t>> games_of_team(static_cast<size_t>(db->teams.count + 2));
    for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
        if (const auto* g = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]))
            for (int32_t team : {static_cast<int32_t>(g->home_team), static_cast<int32_t>(g->away_team)})
                if (team > 0 && team < static_cast<int32_t>(games_of_team.size()) &&
                    games_of_team[static_cast<size_t>(team)].size() < 81)
                    games_of_team[static_cast<size_t>(team)].push_back(g->game_id);
    std::vector<std::vector<int32_t>> pitchers_of_team(games_of_team.size());
    for (int32_t i = 0; i < db->players.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]);
            p != nullptr && p->position == 1 && p->team_id > 0 && p->team_id < static_cast<int32_t>(games_of_team.size()))
            pitchers_of_team[static_cast<size_t>(p->team_id)].push_back(p->id);
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* batter = static_cast<PLAYER*>(db->players.items[i]);
        if (batter == nullptr || batter->position == 1 || batter->team_id <= 0 ||
            batter->team_id >= static_cast<int32_t>(games_of_team.size()))
            continue;
        const std::vector<int32_t>& games = games_of_team[static_cast<size_t>(batter->team_id)];
        for (size_t g = 0; g < games.size(); ++g)
        {
            const auto* game = db->get_scheduled_game(games[g]);
            const int32_t opponent = game->home_team == batter->team_id ? game->away_team : game->home_team;
            const std::vector<int32_t>& arms = pitchers_of_team[static_cast<size_t>(opponent)];
            if (arms.empty())
                continue;
            for (int32_t k = 0; k < 4; ++k)
            {
                auto* pa = new SHORT_BATTING_STATS();
                pa->game_id = games[g];
                pa->pitcher_id = arms[(g + static_cast<size_t>(k / 3)) % arms.size()];
                pa->team_id = static_cast<int16_t>(batter->team_id);
                pa->result = static_cast<uint8_t>(1 + get_random_number(9));
                pa->inning = static_cast<uint8_t>(1 + k * 2);
                batter->plate_appearance_records.add(pa);
            }
        }
    }
}

BENCH_GAME_PAGE& bench()
{
    static BENCH_GAME_PAGE* instance = nullptr;
    if (instance == nullptr)
    {
        instance = new BENCH_GAME_PAGE("live_game_views_bench");
        add_half_season_plate_appearances();
    }
    return *instance;
}

GAME_PAGE* started(BENCH_GAME_PAGE& b)
{
    GAME_PAGE* p = b.open();
    p->game->start_game();
    // As "Start Game" does when the world is simulated alongside: the day's 14 other
    // games, which the network tab shows.
    p->game->start_other_games();
    for (int32_t side = 0; side < 2; ++side)
        p->game->manual_batting[side] = p->game->manual_pitching[side] = 0;
    return p;
}

// The player shown on the player screen becomes a 15-season veteran: two levels a season,
// traded once, in three splits; this season's 160-game log (four plate appearances a
// game), his record against 900 pitchers and 40 streaks. Once per run; the lines of the
// watched game that earlier starts of it left are dropped at every call.
void make_veteran(PLAYER* player)
{
    static int32_t made = 0;
    if (player == nullptr)
        return;
    // The benchmarks before start the watched game again and again and leave it unplayed:
    // each start gave him a line of that game. The last one stays, the game he plays now.
    for (int32_t i = player->game_batting_lines.count - 2; i >= 0; --i)
    {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[i]);
        bool later = false;
        for (int32_t j = i + 1; j < player->game_batting_lines.count && !later; ++j)
            later = static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[j])->game_id ==
                    line->game_id;
        if (later)
        {
            delete line;
            player->game_batting_lines.remove_at(i);
        }
    }
    if (made == player->id)
        return;
    made = player->id;
    const int16_t year = static_cast<int16_t>(db->world->date.get_year());
    for (int16_t y = static_cast<int16_t>(year - 15); y < year; ++y)
        for (uint8_t level : {2, 1})
            for (int32_t half = 0; half < 2; ++half)
            {
                const int32_t team = 1 + (y + half + level) % 30;
                for (uint8_t split : {1, 2, 3})
                {
                    auto* b = new BASIC_BATTING_STATS();
                    b->year = y;
                    b->team_id = team;
                    b->league_id = 1;
                    b->level_id = level;
                    b->split_id = split;
                    b->g = static_cast<int16_t>(30 + get_random_number(40));
                    b->ab = static_cast<int16_t>(b->g * 4);
                    b->pa = static_cast<int16_t>(b->ab + 10);
                    b->h = static_cast<int16_t>(b->ab / 4);
                    b->hr = static_cast<uint8_t>(get_random_number(15));
                    player->yearly_batting_records.add(b);
                }
                auto* f = new BASIC_FIELDING_STATS();
                f->year = y;
                f->team_id = team;
                f->league_id = 1;
                f->level_id = level;
                f->position = player->position;
                f->g = 60;
                f->tc = 200;
                f->po = 150;
                f->a = 40;
                f->e = 10;
                f->ip = 500;
                player->yearly_fielding_records.add(f);
            }
    // His club's first 160 games of the schedule, each with its line and four plate
    // appearances against the other club's pitchers.
    std::vector<int32_t> pitchers;
    for (int32_t i = 0; i < db->players.count && pitchers.size() < 900; ++i)
        if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]); p != nullptr && p != player)
            pitchers.push_back(p->id);
    int32_t games = 0;
    for (int32_t i = 0; i < db->world->scheduled_games.count && games < 160; ++i)
    {
        const auto* g = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
        if (g == nullptr || (g->home_team != player->team_id && g->away_team != player->team_id))
            continue;
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = g->game_id;
        line->team_id = player->team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->year = year;
        line->ab = 4;
        line->pa = 4;
        line->h = static_cast<int16_t>(get_random_number(3));
        line->g = 1;
        player->game_batting_lines.add(line);
        for (int32_t k = 0; k < 4; ++k)
        {
            auto* pa = new SHORT_BATTING_STATS();
            pa->game_id = g->game_id;
            pa->pitcher_id = pitchers[static_cast<size_t>((games * 4 + k) % pitchers.size())];
            pa->team_id = static_cast<int16_t>(player->team_id);
            pa->result = static_cast<uint8_t>(get_random_number(8));
            pa->inning = static_cast<uint8_t>(1 + k * 2);
            player->plate_appearance_records.add(pa);
        }
        ++games;
    }
    for (size_t i = 0; i < pitchers.size(); ++i)
    {
        auto* record = new INDIVIDUAL_BATTING_STATS();
        record->opponent_id = pitchers[i];
        record->ab = static_cast<uint8_t>(4 + i % 20);
        record->h = static_cast<uint8_t>(i % 7);
        record->hr = static_cast<uint8_t>(i % 3);
        player->batter_vs_pitcher_records.add(record);
    }
    player->forget_vs_pitcher_ids();
    for (int32_t i = 0; i < 40; ++i)
    {
        auto* streak = new PLAYER_STREAK();
        streak->league_id = 1;
        streak->kind = static_cast<uint8_t>(i % 4);
        streak->length = static_cast<uint8_t>(2 + i);
        streak->ended = i >= 8;
        streak->start_date.set_date(1, 5, year - 1 - i / 10);
        if (streak->ended)
            streak->end_date.set_date(20, 5, year - 1 - i / 10);
        player->streaks.add(streak);
    }
}

// The pitcher of the opponents' splits view has faced 1,200 batters ten times each this
// season (his club's games), every plate appearance kept with its batter. Once per run.
void make_faced_batters(PLAYER* pitcher)
{
    static int32_t made = 0;
    if (pitcher == nullptr || made == pitcher->id)
        return;
    made = pitcher->id;
    std::vector<int32_t> games;
    for (int32_t i = 0; i < db->world->scheduled_games.count && games.size() < 160; ++i)
        if (const auto* g = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
            g != nullptr && (g->home_team == pitcher->team_id || g->away_team == pitcher->team_id))
            games.push_back(g->game_id);
    int32_t batters = 0;
    for (int32_t i = 0; i < db->players.count && batters < 1200 && !games.empty(); ++i)
    {
        auto* batter = static_cast<PLAYER*>(db->players.items[i]);
        if (batter == nullptr || batter == pitcher || batter->team_id == pitcher->team_id)
            continue;
        for (int32_t k = 0; k < 10; ++k)
        {
            auto* pa = new SHORT_BATTING_STATS();
            pa->game_id = games[static_cast<size_t>((batters + k * 16) % games.size())];
            pa->pitcher_id = pitcher->id;
            pa->team_id = static_cast<int16_t>(batter->team_id);
            pa->result = static_cast<uint8_t>(get_random_number(8));
            pa->inning = static_cast<uint8_t>(1 + k % 9);
            batter->plate_appearance_records.add(pa);
        }
        ++batters;
    }
}

void BM_WebcastFirstBuild(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    for (auto _ : state)
    {
        state.PauseTiming();
        started(b);
        state.ResumeTiming();
        b.click_tab(GAME_TAB_WEBCAST);
        state.PauseTiming();
        b.cancel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WebcastFirstBuild)->Unit(benchmark::kMillisecond);

void BM_WebcastTab(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    started(b);
    b.click_tab(GAME_TAB_WEBCAST);
    for (auto _ : state)
        b.rebuild();
    b.cancel();
}
BENCHMARK(BM_WebcastTab)->Unit(benchmark::kMillisecond);

void BM_WebcastNewPlateAppearance(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    GAME_PAGE* p = started(b);
    GAME* game = p->game;
    b.click_tab(GAME_TAB_WEBCAST);
    for (auto _ : state)
    {
        state.PauseTiming();
        // The next batter of the side at the plate.
        TEAM* batting = game->teams[game->batting_side];
        auto& spot = game->lineup_spot[game->batting_side];
        spot = static_cast<int16_t>((spot + 1) % 9);
        if (PLAYER* next = db->get_player(batting->game_lineup[spot].player_id))
            game->current_batter = next;
        state.ResumeTiming();
        b.rebuild();
    }
    b.cancel();
}
BENCHMARK(BM_WebcastNewPlateAppearance)->Unit(benchmark::kMillisecond);

void BM_NetworkTab(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    started(b);
    b.click_tab(GAME_TAB_NETWORK);
    for (auto _ : state)
        b.rebuild();
    const GAME_PAGE* shown = b.page();
    state.counters["other_games"] =
        shown != nullptr && shown->game != nullptr ? shown->game->other_games.games.count : 0;
    b.cancel();
}
BENCHMARK(BM_NetworkTab)->Unit(benchmark::kMillisecond);

void BM_PreviewTab(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    b.open();
    b.click_tab(GAME_TAB_OPTIONS);
    for (auto _ : state)
        b.rebuild();
    b.cancel();
}
BENCHMARK(BM_PreviewTab)->Unit(benchmark::kMillisecond);

void BM_ComparisonTab(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    b.open();
    b.click_tab(GAME_TAB_TEAM_STATS);
    for (auto _ : state)
        b.rebuild();
    b.cancel();
}
BENCHMARK(BM_ComparisonTab)->Unit(benchmark::kMillisecond);

// A fielder's name on the webcast opens his screen, as a click does, on the view asked
// for; the fielder is made a veteran first. False (the benchmark skipped) without one.
bool open_veterans_view(BENCH_GAME_PAGE& b, benchmark::State& state, int32_t view)
{
    started(b);
    GAME_PAGE* p = b.click_tab(GAME_TAB_WEBCAST);
    WM_BUTTON* name = p->fielder_buttons[6];
    if (name == nullptr)
    {
        state.SkipWithError("the webcast shows no fielder");
        b.cancel();
        return false;
    }
    make_veteran(db->get_player(static_cast<int32_t>(name->user_data_2)));
    p->handle(name, -1005, name->user_data_2);
    b.screen.manager->show_area(3);
    b.screen.manager->run_frame(false);
    b.click_tab(view);
    return true;
}

// "RETURN TO GAME" on the player's screen, then the game given up.
void return_to_game_and_cancel(BENCH_GAME_PAGE& b)
{
    GAME_PAGE* shown = b.page();
    if (shown != nullptr && shown->return_button != nullptr)
    {
        shown->handle(shown->return_button, GAME_RETURN, 0);
        b.screen.manager->show_area(3);
        b.screen.manager->run_frame(false);
    }
    b.cancel();
}

void BM_PlayerView(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    if (!open_veterans_view(b, state, static_cast<int32_t>(state.range(0))))
        return;
    for (auto _ : state)
        b.rebuild();
    return_to_game_and_cancel(b);
}
BENCHMARK(BM_PlayerView)
    ->Unit(benchmark::kMillisecond)
    ->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Arg(10)->Arg(11)->Arg(12)
    ->Arg(13)->Arg(14)->Arg(15)->Arg(16)->Arg(23)->Arg(25);

void BM_ReportViewFirstVisit(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    if (!open_veterans_view(b, state, PLAYER_TAB_REPORT_PAGE))
        return;
    for (auto _ : state)
    {
        state.PauseTiming();
        BROWSER_PANEL::free_kept_pages();
        state.ResumeTiming();
        b.rebuild();
    }
    return_to_game_and_cancel(b);
}
BENCHMARK(BM_ReportViewFirstVisit)->Unit(benchmark::kMillisecond);

// The opponents' splits view of the pitcher on the mound, opened from the webcast: each
// iteration is the view's first build on a new page (his 12,000 plate appearances
// against 1,200 batters read through the game's index).
void BM_OpponentsSplitsFirstBuild(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    GAME_PAGE* p = started(b);
    PLAYER* pitcher = p->game->current_pitcher;
    if (pitcher == nullptr)
    {
        state.SkipWithError("no pitcher on the mound");
        b.cancel();
        return;
    }
    make_faced_batters(pitcher);
    p = b.click_tab(GAME_TAB_WEBCAST);
    for (auto _ : state)
    {
        state.PauseTiming();
        p = b.page();
        p->handle(nullptr, -1005, pitcher->id);
        b.screen.manager->show_area(3);
        b.screen.manager->run_frame(false);
        state.ResumeTiming();
        b.click_tab(PLAYER_TAB_OPPONENTS_VS_TEAM);
        state.PauseTiming();
        p = b.page();
        p->handle(p->return_button, GAME_RETURN, 0);
        b.screen.manager->show_area(3);
        b.screen.manager->run_frame(false);
        state.ResumeTiming();
    }
    b.cancel();
}
BENCHMARK(BM_OpponentsSplitsFirstBuild)->Unit(benchmark::kMillisecond);

// "Play Exhibition Game": the dialog over the page, built again at each choice of a club
// (two clubs of the league in turn) and painted.
void BM_ExhibitionDialogRebuild(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    auto* dialog = new EXHIBITION_DIALOG();
    b.screen.manager->get_area_container(0)->add_top_level_object(dialog, false);
    const auto* home = static_cast<const TEAM*>(db->teams.items[1]);
    dialog->choose(EXHIBITION_DIALOG::HOME_TEAM_COMMAND, home->team_id);
    int32_t k = 0;
    for (auto _ : state)
    {
        const auto* away = static_cast<const TEAM*>(db->teams.items[2 + (k++ % 2)]);
        dialog->choose(EXHIBITION_DIALOG::AWAY_TEAM_COMMAND, away->team_id);
        dialog->setup();
        b.screen.manager->run_frame(false);
    }
    state.counters["play_enabled"] = dialog->play_button != nullptr && dialog->play_button->enabled ? 1 : 0;
    b.screen.manager->get_area_container(0)->remove_top_level_object(dialog, true, false);
}
BENCHMARK(BM_ExhibitionDialogRebuild)->Unit(benchmark::kMillisecond);

// "Save Game as Quickstart...": the 30-club game saved and its folder copied under a new
// name each time; the bytes written beside the time.
void BM_QuickstartSave(benchmark::State& state)
{
    bench();
    auto* dialog = new SAVE_QUICKSTART_DIALOG();
    int32_t k = 0;
    const std::filesystem::path games = std::filesystem::path(bench_game_root("live_game_views_bench")) /
                                        "data" / "quickstart_games";
    std::uintmax_t bytes = 0;
    for (auto _ : state)
    {
        dialog->quickstart_name = ("Bench " + std::to_string(++k)).c_str();
        if (dialog->save() != WM_RESULT_CLOSE_TOP_LEVEL)
        {
            state.SkipWithError(dialog->last_error.c_str());
            break;
        }
        state.PauseTiming();
        bytes = 0;
        const std::filesystem::path made = games / ("Bench " + std::to_string(k) + ".quick");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(made))
            if (entry.is_regular_file())
                bytes += entry.file_size();
        std::filesystem::remove_all(made);
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    delete dialog;
}
BENCHMARK(BM_QuickstartSave)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
