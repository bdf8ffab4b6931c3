// The player page on a headless 1280 x 1024 screen with the shipped skin: a player of 20
// seasons with batting, pitching and fielding lines at two levels and three splits,
// traded once a season, in a world of 30 organisations and 60,000 players. The veteran's
// last seasons kept their game detail: 700 batting and 200 pitching game lines, four
// plate appearances a game against 300 pitchers, his records against them, 40 streaks,
// and the 12,000 plate appearances of 1,200 batters against the pitcher (fifteen seasons
// of some 800 batters faced). Each tab is built and painted; next player and a
// statistics menu choice each rebuild the page; a keystroke in an editor rating field
// and in the history editor (a 32,000-character file written through its temporary) are
// timed alone. The season table's lines alone show how much of a statistics tab is the
// walk and how much the widgets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_game_root.h"
#include "bench/bench_shipped_skin.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player_streak.h"
#include "model/players/short_batting_stats.h"
#include "model/world/scheduled_game.h"
#include "gui/app/panel_frame.h"
#include "gui/app/text_box_base.h"
#include "util/txt_file_cache.h"
#include "util/open_game.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "pages/player/player_stat_lines.h"
#include "platform/window.h"
#include "util/random_numbers.h"

namespace player_page_bench
{
struct BENCH_PAGE_WORLD
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    PLAYER* player = nullptr;
    PLAYER* other = nullptr;

    BENCH_PAGE_WORLD()
    {
        skin.load(false);
        open_headless_screen(1280, 1024);
        load_vorn_style_sets(get_gui_skin());
        seed_random_generator(64);
        bench_game_root("player_page_bench");
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
        show_empty_frame_areas(*manager);
        page_history = new BROWSER_HISTORY();
        db = new DATABASE("bench.lg");
        db->world = new WORLD();
        db->world->date.set_date(1, 7, 2009);
        for (int32_t id : {1, 2})
        {
            auto* league = new LEAGUE();
            league->league_id = id;
            league->league_level = static_cast<uint8_t>(id);
            league->season_year = 2009;
            league->parent_league_id = id == 2 ? 1 : 0;
            league->rules_schedule_games_per_team = 162;
            db->world->leagues.add(league);
        }
        // 30 organisations of a major league club and its triple-A affiliate.
        for (int32_t t = 0; t < 60; ++t)
        {
            char name[16], abbr[8];
            std::snprintf(name, sizeof name, "Team %d", static_cast<int>(t));
            std::snprintf(abbr, sizeof abbr, "T%d", static_cast<int>(t));
            auto* team = new TEAM(name, abbr, "Nick");
            db->add_team(team, false);
            team->league_id = t < 30 ? 1 : 2;
            team->parent_team_id = t < 30 ? 0 : t - 29;
        }
        auto* me = new HUMAN_MANAGER();
        db->add_human_manager(me);
        me->team_id = 1;
        me->league_id = 1;
        set_current_human_manager(db, me);
        player = make_player("Hitter", 9);
        other = make_player("Other", 1);
        PLAYER_LIST_PANEL::listed_players.add(player);
        PLAYER_LIST_PANEL::listed_players.add(other);
        add_game_detail();
    }
    // The rest of the world, and the detail of the veteran's recent games.
    void add_game_detail()
    {
        std::vector<PLAYER*> pitchers;
        for (int32_t i = 0; i < 60000; ++i)
        {
            auto* p = new PLAYER();
            db->add_player(p);
            p->set_first_name("First", db);
            p->set_last_name(("Last" + std::to_string(i % 5000)).c_str(), db);
            p->position = static_cast<uint8_t>(i % 3 == 0 ? 1 : 2 + i % 8);
            p->team_id = 1 + i % 60;
            p->league_id = p->team_id <= 30 ? 1 : 2;
            if (p->position == 1 && pitchers.size() < 300)
                pitchers.push_back(p);
        }
        for (int32_t g = 0; g < 700; ++g)
        {
            auto* game = new SCHEDULED_GAME();
            game->league_id = 1;
            game->home_team = g % 2 == 0 ? 1 : 2 + g % 29;
            game->away_team = g % 2 == 0 ? 2 + g % 29 : 1;
            game->year = static_cast<int16_t>(2005 + g / 162);
            game->month = static_cast<uint8_t>(4 + (g % 162) / 30);
            game->day = static_cast<uint8_t>(1 + (g % 162) % 28);
            game->played = 1;
            game->runs0 = static_cast<uint8_t>(get_random_number(10));
            game->runs1 = static_cast<uint8_t>(get_random_number(10));
            db->world->add_scheduled_game(game);
            auto* line = new BASIC_BATTING_STATS();
            line->game_id = game->game_id;
            line->team_id = 1;
            line->league_id = 1;
            line->level_id = 1;
            line->year = game->year;
            line->ab = 4;
            line->pa = 4;
            line->h = static_cast<int16_t>(get_random_number(3));
            line->g = 1;
            player->game_batting_lines.add(line);
            for (int32_t k = 0; k < 4; ++k)
            {
                auto* pa = new SHORT_BATTING_STATS();
                pa->game_id = game->game_id;
                pa->pitcher_id = pitchers[static_cast<size_t>((g * 4 + k) % 300)]->id;
                pa->team_id = 1;
                pa->result = static_cast<uint8_t>(get_random_number(8));
                pa->inning = static_cast<uint8_t>(1 + k * 2);
                player->plate_appearance_records.add(pa);
            }
            if (g < 200)
            {
                auto* pitched = new BASIC_PITCHING_STATS();
                pitched->game_id = game->game_id;
                pitched->team_id = 1;
                pitched->league_id = 1;
                pitched->level_id = 1;
                pitched->year = game->year;
                pitched->ip = 6;
                pitched->bf = 25;
                pitched->g = 1;
                other->game_pitching_lines.add(pitched);
            }
        }
        for (size_t i = 0; i < pitchers.size(); ++i)
        {
            auto* record = new INDIVIDUAL_BATTING_STATS();
            record->opponent_id = pitchers[i]->id;
            record->ab = static_cast<uint8_t>(4 + i % 20);
            record->h = static_cast<uint8_t>(i % 7);
            player->batter_vs_pitcher_records.add(record);
        }
        for (int32_t i = 0; i < 40; ++i)
        {
            auto* streak = new PLAYER_STREAK();
            streak->league_id = 1 + i % 2;
            streak->kind = static_cast<uint8_t>(i % STREAK_KIND_COUNT);
            streak->length = static_cast<uint8_t>(2 + i);
            streak->ended = i >= 8;
            streak->start_date.set_date(1, 5, 2005 + i / 10);
            if (streak->ended)
                streak->end_date.set_date(20, 5, 2005 + i / 10);
            player->streaks.add(streak);
            other->streaks.add(new PLAYER_STREAK(*streak));
        }
        // Fifteen seasons of some 800 batters faced, every plate appearance kept: 1,200
        // batters with ten each against the pitcher, spread over his games.
        for (int32_t b = 0; b < 1200; ++b)
        {
            auto* batter = static_cast<PLAYER*>(db->players.items[2 + b * 47]);
            for (int32_t g = b % 20; g < 200; g += 20)
            {
                auto* pa = new SHORT_BATTING_STATS();
                pa->game_id = static_cast<const BASIC_PITCHING_STATS*>(other->game_pitching_lines.items[g])->game_id;
                pa->pitcher_id = other->id;
                pa->team_id = static_cast<int16_t>(batter->team_id);
                pa->result = static_cast<uint8_t>(get_random_number(8));
                batter->plate_appearance_records.add(pa);
            }
        }
    }
    ~BENCH_PAGE_WORLD()
    {
        PLAYER_LIST_PANEL::listed_players.clear();
        manager.reset();
        app_page_manager = nullptr;
        delete db;
        db = nullptr;
        free_browser_histories();
        reset_page_base_state();
        reset_player_page_state();
        reset_vorn_style_sets();
    }
    PLAYER* make_player(const char* name, uint8_t position)
    {
        auto* p = new PLAYER();
        db->add_player(p);
        p->set_first_name("Al", db);
        p->set_last_name(name, db);
        p->position = position;
        p->team_id = 1;
        p->league_id = 1;
        p->contract.years = 5;
        p->contract.salary0 = 1000000;
        for (int16_t year = 1990; year < 2010; ++year)
            for (uint8_t level : {2, 1})
                for (int32_t half = 0; half < 2; ++half) // traded once a season
                {
                    const int32_t team = 1 + (year + half) % 30 + (level == 2 ? 30 : 0);
                    for (uint8_t split : {1, 2, 3})
                    {
                        auto* b = new BASIC_BATTING_STATS();
                        b->year = year;
                        b->team_id = team;
                        b->league_id = level;
                        b->level_id = level;
                        b->split_id = split;
                        b->g = static_cast<int16_t>(40 + get_random_number(40));
                        b->ab = static_cast<int16_t>(b->g * 4);
                        b->pa = static_cast<int16_t>(b->ab + 20);
                        b->h = static_cast<int16_t>(b->ab / 4);
                        b->hr = static_cast<uint8_t>(get_random_number(20));
                        p->yearly_batting_records.add(b);
                        auto* q = new BASIC_PITCHING_STATS();
                        q->year = year;
                        q->team_id = team;
                        q->league_id = level;
                        q->level_id = level;
                        q->split_id = split;
                        q->g = static_cast<uint8_t>(15);
                        q->ip = static_cast<int16_t>(80 + get_random_number(20));
                        q->bf = static_cast<int16_t>(q->ip * 4);
                        p->yearly_pitching_records.add(q);
                    }
                    auto* f = new BASIC_FIELDING_STATS();
                    f->year = year;
                    f->team_id = team;
                    f->league_id = level;
                    f->level_id = level;
                    f->position = position;
                    f->g = 70;
                    f->tc = 200;
                    f->po = 150;
                    f->a = 40;
                    f->e = 10;
                    f->ip = 600;
                    p->yearly_fielding_records.add(f);
                }
        return p;
    }
    // Builds the page's area and paints the frame.
    void show()
    {
        manager->set_current_area(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
        manager->run_frame(true);
    }
};

BENCH_PAGE_WORLD& world()
{
    static BENCH_PAGE_WORLD* w = new BENCH_PAGE_WORLD();
    return *w;
}

PLAYER_PAGE* manager_page()
{
    app_page_manager->set_current_area(AREA_CONTENT);
    return dynamic_cast<PLAYER_PAGE*>(WM_PAGE_BASE::get_current_page());
}

void BM_PlayerPageTab(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    const auto tab = static_cast<int32_t>(state.range(0));
    // The pitching tabs show the pitcher.
    const bool pitching = tab == PLAYER_TAB_PITCHING_VS_TEAM || tab == PLAYER_TAB_OPPONENTS_VS_TEAM ||
                          tab == PLAYER_TAB_PITCHING_GAME_LOG || tab == PLAYER_TAB_PITCHING_STREAKS;
    for (auto _ : state)
    {
        new PLAYER_PAGE(pitching ? w.other->id : w.player->id, tab);
        w.show();
    }
}
// Profile, career batting, pitching, career fielding, ratings, contract; scouting
// reports, the batting, pitching and opponents' splits; the batting game log (700
// games), against pitchers, hitting streaks, the pitching game log, pitching streaks,
// awards and history.
BENCHMARK(BM_PlayerPageTab)
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Arg(16)
    ->Arg(4)
    ->Arg(2)
    ->Arg(3)
    ->Arg(6)
    ->Arg(11)
    ->Arg(12)
    ->Arg(7)
    ->Arg(8)
    ->Arg(9)
    ->Arg(13)
    ->Arg(14)
    ->Arg(23)
    ->Unit(benchmark::kMillisecond);

// The open game's folders under the benchmark's scratch folder, for the history file.
struct BENCH_OPEN_GAME final : OPEN_GAME_HOOKS
{
    FOLDER folders[OPEN_GAME_FOLDER_COUNT];
    OPEN_GAME_HOOKS* before = nullptr;
    explicit BENCH_OPEN_GAME(const std::string& root)
    {
        std::filesystem::create_directories(root + "/saved/bench/news/txt/players");
        folders[OPEN_GAME_FOLDER_GAME].set_from_absolute_path((root + "/saved/bench").c_str());
        for (int32_t i = 1; i < OPEN_GAME_FOLDER_COUNT; ++i)
            folders[i].set_from_absolute_path((root + "/saved/bench/news/txt/players").c_str());
        before = install_open_game_hooks(this);
    }
    ~BENCH_OPEN_GAME() override { install_open_game_hooks(before); }
    bool is_game_open() const override { return true; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER which) const override
    {
        return which >= 0 && which < OPEN_GAME_FOLDER_COUNT ? &folders[which] : nullptr;
    }
    void load_almanac_list() override {}
};

// One keystroke in the history editor on a file of 32,000 characters: the box's text
// taken and the file written through its temporary and the rename.
void BM_PlayerHistoryKeystroke(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    BENCH_OPEN_GAME open(bench_game_root("player_page_bench"));
    std::string text;
    for (int32_t line = 0; text.size() < 31990; ++line)
        text += "04-01-2005 Signed a contract extension with the Team " + std::to_string(line % 30) + ".\n";
    text.resize(31990);
    if (!write_player_history(w.player->id, text.c_str()))
    {
        state.SkipWithError("the history file could not be written");
        return;
    }
    auto* page = new PLAYER_PAGE(w.player->id, PLAYER_TAB_HISTORY);
    page->history_edit_mode = true;
    w.show();
    TEXT_BOX_BASE* box = nullptr;
    for (WM_SCREEN_OBJECT* o : manager_page()->frame->get_content()->children)
        for (WM_SCREEN_OBJECT* inner : o->children)
            if (auto* found = dynamic_cast<TEXT_BOX_BASE*>(inner))
                box = found;
    if (box == nullptr)
    {
        state.SkipWithError("no history editor");
        return;
    }
    int32_t n = 0;
    for (auto _ : state)
    {
        text.back() = static_cast<char>('a' + n++ % 26);
        box->set_text(text.c_str());
        manager_page()->handle_page(box, PLAYER_COMMAND_HISTORY_TEXT, 0);
    }
    manager_page()->history_edit_mode = false;
}
BENCHMARK(BM_PlayerHistoryKeystroke)->Unit(benchmark::kMicrosecond);

// The editor in commissioner mode: the tab built and painted, then one keystroke in a
// rating field (store, ratios, both conversions, fielding, values, labels).
void BM_PlayerEditorTab(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    db->current_manager->set_commissioner_mode(true);
    for (auto _ : state)
    {
        new PLAYER_PAGE(w.player->id, PLAYER_TAB_EDITOR);
        w.show();
    }
    db->current_manager->set_commissioner_mode(false);
}
BENCHMARK(BM_PlayerEditorTab)->Unit(benchmark::kMillisecond);

void BM_PlayerEditorRatingKeystroke(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    db->current_manager->set_commissioner_mode(true);
    new PLAYER_PAGE(w.player->id, PLAYER_TAB_EDITOR);
    w.show();
    WM_TEXT_EDIT field(0, 0, 40, 4, "", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 349, 0);
    // The bench player was made without ratings: a first keystroke gives the field and
    // the ratios behind it the values of a real player.
    field.set_text("110");
    manager_page()->apply_editor_field(&field, 349);
    int32_t value = 100;
    for (auto _ : state)
    {
        value = value == 100 ? 120 : 100;
        field.set_text(std::to_string(value).c_str());
        manager_page()->apply_editor_field(&field, 349);
    }
    // A keystroke that stored nothing would time a refusal.
    if (state.iterations() > 0 && w.player->batting_ratings_vsr.babip != value)
        state.SkipWithError("the keystroke stored nothing");
    db->current_manager->set_commissioner_mode(false);
}
BENCHMARK(BM_PlayerEditorRatingKeystroke)->Unit(benchmark::kMicrosecond);

void BM_PlayerPageNextPlayer(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    new PLAYER_PAGE(w.player->id, PLAYER_TAB_BATTING);
    w.show();
    for (auto _ : state)
    {
        manager_page()->handle_page(nullptr, PLAYER_COMMAND_NEXT, 0);
        w.manager->request_rebuild(AREA_CONTENT);
        w.manager->run_frame(true);
    }
}
BENCHMARK(BM_PlayerPageNextPlayer)->Unit(benchmark::kMillisecond);

void BM_PlayerPageStatisticsMenuChoice(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    new PLAYER_PAGE(w.player->id, PLAYER_TAB_BATTING);
    w.show();
    WM_SCRIPT sender(true);
    int32_t view = 0;
    for (auto _ : state)
    {
        PLAYER_PAGE::handle_callback(&sender, PLAYER_STATS_VIEW_BASE + view, 0);
        view ^= 1;
        w.manager->request_rebuild(AREA_CONTENT);
        w.manager->run_frame(true);
    }
}
BENCHMARK(BM_PlayerPageStatisticsMenuChoice)->Unit(benchmark::kMillisecond);

// The season walk and the cells of the career batting table, without widgets.
void BM_BattingSeasonLinesOnly(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    PTRARRAY records(10);
    for (auto _ : state)
    {
        w.player->collect_batting_records(&records, 0, 0, 0, 0, 1);
        records.sort(compare_batting_records_by_year, 1);
        benchmark::DoNotOptimize(build_batting_season_lines(records, 0, &w.player->batting_stats));
    }
    records.clear();
}
BENCHMARK(BM_BattingSeasonLinesOnly)->Unit(benchmark::kMillisecond);
} // namespace player_page_bench
