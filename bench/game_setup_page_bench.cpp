// The game setup page on a headless 1280 x 1024 screen in the shipped skin, on the
// major-league structure (17 preset leagues, 214 clubs) made as a new game makes it
// (bench/bench_major_world.h): each section, and each League Setup tab of the 30-club top
// league, built and painted; the commissioner is the user, so every control is live.
// Each figure's target is under 16 ms unless said otherwise.
//   BM_GameSetupPage/<section * 100 + tab>: each section and League Setup tab.
//   BM_NamesTabNations: the Names & Affiliations tab with the world's nations made up
//     to 200 (the shipped list holds a dozen; the others carry the first one's flag).
//   BM_LeagueNameKeystroke: one keystroke in the league-name edit: the name stored,
//     the league button and the frame title changed, the frame painted (under 2 ms).
//   BM_DatabaseInfoPage: the database information page.
//   BM_ProfileEditor: the profile editor on the 64-item MySQL dump profile, built and
//     painted.
//   BM_MySqlDump/<from_page>: the default-profile MySQL dump by the engine alone (0)
//     and started from the page's command (1) (within 5% of each other); into the
//     game's import_export folder.
//   BM_AllLevels: "Add Minor League" > "All Levels" under a new 30-club top league (two
//     sub-leagues of three divisions of five): five leagues with their parks, schedules
//     and the inaugural draft (under 2 s). The top league is made before each run,
//     untimed; these runs add leagues to the world, so the case runs last.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_major_world.h"
#include "bench/bench_shipped_skin.h"
#include "data_io/creation/league_structure.h"
#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "dialogs/application/edit_profile_dialog.h"
#include "app/framework/app_dump_options.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/world/nation.h"
#include "pages/shell/database_info_page.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "gui/core/wm_page_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "platform/window.h"

namespace
{
struct SETUP_FIXTURE
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    std::string error;
    int32_t top_league = 0;

    SETUP_FIXTURE()
    {
        skin.load(false);
        std::string saved;
        if (!bench_new_world::make_major_league_world("game_setup_page_bench", &saved, &error))
            return;
        open_headless_screen(1280, 1024);
        if (const LEAGUE* league = bench_new_world::first_top_league(); league != nullptr)
            top_league = league->league_id;
        auto* human = new HUMAN_MANAGER();
        human->set_first_name("Hank", db);
        human->set_last_name("Human", db);
        db->add_human_manager(human);
        human->set_commissioner_mode(true);
        db->current_manager = human;
        local_user.current_league_id = top_league;
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        page_history = new BROWSER_HISTORY();
        show_empty_frame_areas(*manager);
        manager->set_current_area(AREA_CONTENT);
    }
    void show()
    {
        manager->show_area(AREA_CONTENT);
        manager->run_frame(true);
    }
};

SETUP_FIXTURE& fixture()
{
    static SETUP_FIXTURE* instance = new SETUP_FIXTURE();
    return *instance;
}

// Argument: section * 100 + League Setup tab.
void BM_GameSetupPage(benchmark::State& state)
{
    SETUP_FIXTURE& f = fixture();
    if (!f.error.empty() || f.top_league == 0)
    {
        state.SkipWithError(f.error.empty() ? "no top league" : f.error.c_str());
        return;
    }
    const auto section = static_cast<int32_t>(state.range(0) / 100);
    const auto tab = static_cast<int32_t>(state.range(0) % 100);
    for (auto _ : state)
    {
        new GAME_SETUP_PAGE(f.top_league, tab, section);
        f.show();
    }
}
BENCHMARK(BM_GameSetupPage)
    ->Arg(GAME_SETUP_SECTION_LEAGUE_SETUP * 100 + LEAGUE_SETUP_TAB_STRUCTURE)
    ->Arg(GAME_SETUP_SECTION_LEAGUE_SETUP * 100 + LEAGUE_SETUP_TAB_NAMES)
    ->Arg(GAME_SETUP_SECTION_LEAGUE_SETUP * 100 + LEAGUE_SETUP_TAB_RULES)
    ->Arg(GAME_SETUP_SECTION_LEAGUE_SETUP * 100 + LEAGUE_SETUP_TAB_OPTIONS)
    ->Arg(GAME_SETUP_SECTION_LEAGUE_SETUP * 100 + LEAGUE_SETUP_TAB_STRATEGY)
    ->Arg(GAME_SETUP_SECTION_LEAGUE_SETUP * 100 + LEAGUE_SETUP_TAB_FUNCTIONS)
    ->Arg(GAME_SETUP_SECTION_GLOBAL_SETUP * 100 + LEAGUE_SETUP_TAB_STRUCTURE)
    ->Arg(GAME_SETUP_SECTION_PLAYER_PICTURE * 100 + LEAGUE_SETUP_TAB_STRUCTURE)
    ->Arg(GAME_SETUP_SECTION_AI * 100 + LEAGUE_SETUP_TAB_STRUCTURE)
    ->Arg(GAME_SETUP_SECTION_ALMANAC * 100 + LEAGUE_SETUP_TAB_STRUCTURE)
    ->Unit(benchmark::kMillisecond);

// The edit of the league panel that sends the command.
WM_TEXT_EDIT* find_edit(GAME_SETUP_PAGE* page, int32_t command)
{
    std::vector<WM_SCREEN_OBJECT*> todo;
    if (page->league_frame != nullptr)
        todo.push_back(page->league_frame);
    while (!todo.empty())
    {
        WM_SCREEN_OBJECT* o = todo.back();
        todo.pop_back();
        if (auto* e = dynamic_cast<WM_TEXT_EDIT*>(o); e != nullptr && e->user_data_2 == command)
            return e;
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                for (int16_t c = 0; c < 5; ++c)
                    if (WM_SCREEN_OBJECT* cell = grid->get_cell(c, r))
                        todo.push_back(cell);
        for (WM_SCREEN_OBJECT* c : o->get_children())
            todo.push_back(c);
    }
    return nullptr;
}

#define SKIP_WITHOUT_WORLD(f)                                                                                          \
    if (!(f).error.empty() || (f).top_league == 0)                                                                     \
    {                                                                                                                  \
        state.SkipWithError((f).error.empty() ? "no top league" : (f).error.c_str());                                  \
        return;                                                                                                        \
    }

void BM_NamesTabNations(benchmark::State& state)
{
    SETUP_FIXTURE& f = fixture();
    SKIP_WITHOUT_WORLD(f)
    PTRARRAY& nations = db->world->nations;
    const int32_t shipped = nations.count;
    // Every nation with its flag, as the shipped flags are (45 x 30).
    IMAGE flag;
    FOLDER flags;
    flags.set_from_absolute_path(KWEL_SOURCE_DIR "/data/database/nation_flags");
    if (!flag.load_png_file(&flags, "usa.png"))
    {
        state.SkipWithError("no flag picture");
        return;
    }
    for (int32_t i = 0; i < shipped; ++i)
        if (auto* nation = static_cast<NATION*>(nations.items[i]); nation != nullptr && !nation->flag.has_pixels())
            nation->flag.copy_from(flag);
    const auto* first = shipped > 0 ? static_cast<const NATION*>(nations.items[0]) : nullptr;
    for (int32_t i = shipped; i < 200; ++i)
    {
        auto* nation = new NATION();
        nation->nation_id = 1000 + i;
        const std::string name = "Nation " + std::to_string(1000 - i);
        nation->name = name.c_str();
        nation->short_name = name.c_str();
        char abbreviation[16];
        std::snprintf(abbreviation, sizeof abbreviation, "N%d", static_cast<int>(i));
        nation->abbreviation = abbreviation;
        if (first != nullptr)
            nation->flag.copy_from(first->flag);
        nations.add(nation);
    }
    for (auto _ : state)
    {
        new GAME_SETUP_PAGE(f.top_league, LEAGUE_SETUP_TAB_NAMES, GAME_SETUP_SECTION_LEAGUE_SETUP);
        f.show();
    }
    state.counters["nations"] = nations.count;
    state.counters["flag_pixels"] = first != nullptr ? first->flag.get_width() * first->flag.get_height() : 0;
    // The next cases see the shipped nations again.
    for (int32_t i = shipped; i < nations.count; ++i)
        delete static_cast<NATION*>(nations.items[i]);
    nations.count = shipped;
    new GAME_SETUP_PAGE(f.top_league, LEAGUE_SETUP_TAB_NAMES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    f.show();
}
BENCHMARK(BM_NamesTabNations)->Unit(benchmark::kMillisecond);

void BM_LeagueNameKeystroke(benchmark::State& state)
{
    SETUP_FIXTURE& f = fixture();
    SKIP_WITHOUT_WORLD(f)
    auto* page = new GAME_SETUP_PAGE(f.top_league, LEAGUE_SETUP_TAB_NAMES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    f.show();
    WM_TEXT_EDIT* edit = find_edit(page, GAME_SETUP_LEAGUE_NAME);
    LEAGUE* league = db->get_league(f.top_league);
    if (edit == nullptr || league == nullptr)
    {
        state.SkipWithError("no league-name edit");
        return;
    }
    const std::string before = league->name.c_str();
    const std::string longer = before + "s";
    bool add = true;
    for (auto _ : state)
    {
        // A character typed, then taken away again: the edit's text, then its report.
        edit->set_text(add ? longer.c_str() : before.c_str());
        GAME_SETUP_PAGE::handle_callback(edit, reinterpret_cast<intptr_t>(page), GAME_SETUP_LEAGUE_NAME);
        f.manager->run_frame(true);
        add = !add;
    }
    if (league->name.c_str() != before)
    {
        edit->set_text(before.c_str());
        GAME_SETUP_PAGE::handle_callback(edit, reinterpret_cast<intptr_t>(page), GAME_SETUP_LEAGUE_NAME);
    }
}
BENCHMARK(BM_LeagueNameKeystroke)->Unit(benchmark::kMicrosecond);

void BM_DatabaseInfoPage(benchmark::State& state)
{
    SETUP_FIXTURE& f = fixture();
    SKIP_WITHOUT_WORLD(f)
    for (auto _ : state)
    {
        new DATABASE_INFO_PAGE();
        f.show();
    }
}
BENCHMARK(BM_DatabaseInfoPage)->Unit(benchmark::kMillisecond);

void BM_ProfileEditor(benchmark::State& state)
{
    SETUP_FIXTURE& f = fixture();
    SKIP_WITHOUT_WORLD(f)
    if (write_default_dump_profile(DUMP_PROFILE_STANDARD_MYSQL) < 0)
    {
        state.SkipWithError("the default profile was not written");
        return;
    }
    WM_MANAGER* area = f.manager->get_area_container(AREA_CONTENT);
    size_t boxes = 0;
    for (auto _ : state)
    {
        auto* dialog = new EDIT_PROFILE_DIALOG(DUMP_PROFILE_STANDARD_MYSQL, -1102, 0, -1103, 0, nullptr);
        area->add_top_level_object(dialog, false);
        f.manager->run_frame(true);
        boxes = dialog->get_boxes().size();
        state.PauseTiming();
        area->remove_top_level_object(dialog, true, false);
        f.manager->run_frame(true);
        state.ResumeTiming();
    }
    state.counters["boxes"] = static_cast<double>(boxes);
}
BENCHMARK(BM_ProfileEditor)->Unit(benchmark::kMillisecond);

// Argument 0: the engine alone; 1: the page's "Create SQL dump for MySQL".
void BM_MySqlDump(benchmark::State& state)
{
    SETUP_FIXTURE& f = fixture();
    SKIP_WITHOUT_WORLD(f)
    if (db->import_export_folder == nullptr)
    {
        state.SkipWithError("no import_export folder");
        return;
    }
    GAME_SETUP_PAGE* page = nullptr;
    if (state.range(0) == 1)
    {
        page = new GAME_SETUP_PAGE(f.top_league, LEAGUE_SETUP_TAB_STRUCTURE, GAME_SETUP_SECTION_LEAGUE_SETUP);
        f.show();
    }
    for (auto _ : state)
    {
        if (page != nullptr)
            page->handle_page(nullptr, GAME_SETUP_DUMP_MYSQL, 0);
        else
            run_manual_dump(DUMP_FORMAT_MYSQL, db, get_app_dump_options(), true);
    }
}
BENCHMARK(BM_MySqlDump)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

void BM_AllLevels(benchmark::State& state)
{
    SETUP_FIXTURE& f = fixture();
    SKIP_WITHOUT_WORLD(f)
    LEAGUE_STRUCTURE structure;
    structure.sub_league_count = 2;
    for (int32_t s = 0; s < 2; ++s)
    {
        structure.division_count[s] = 3;
        for (int32_t d = 0; d < 3; ++d)
            structure.team_count[s][d] = 5;
    }
    int32_t leagues_added = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const int32_t top = db->create_fictional_league_structure(structure, 0, 1, 0, nullptr);
        if (top == 0)
        {
            state.SkipWithError("no new top league");
            return;
        }
        auto* page = new GAME_SETUP_PAGE(top, LEAGUE_SETUP_TAB_STRUCTURE, GAME_SETUP_SECTION_LEAGUE_SETUP);
        f.show();
        const int32_t before = db->world->leagues.count;
        state.ResumeTiming();
        WM_SCRIPT sender(true);
        GAME_SETUP_PAGE::handle_callback(&sender, reinterpret_cast<intptr_t>(page), GAME_SETUP_MINOR_ALL_LEVELS);
        state.PauseTiming();
        leagues_added = db->world->leagues.count - before;
        state.ResumeTiming();
    }
    state.counters["leagues_added"] = leagues_added;
}
BENCHMARK(BM_AllLevels)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---- Typing, the computer managers and the world-wide passes ---------------------------

#include <chrono>
#include <cstdio>

#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_list_box.h"
#include "model/generation/player_generation.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/game_setup/game_setup_league_settings.h"
#include "pages/new_game/game_options_tab.h"
#include "pages/new_game/rules_tab.h"
#include "pages/new_game/strategy_tab.h"

namespace
{
constexpr int32_t BATTING_POWER = 3046;

GAME_SETUP_PAGE* current_setup_page(SETUP_FIXTURE& f)
{
    return dynamic_cast<GAME_SETUP_PAGE*>(
        static_cast<WM_PAGE_BASE*>(f.manager->get_area(AREA_CONTENT)->current().page));
}

WM_SCREEN_OBJECT* setup_control(SETUP_FIXTURE& f, int32_t command)
{
    GAME_SETUP_PAGE* page = current_setup_page(f);
    return page != nullptr && page->get_settings() != nullptr ? page->get_settings()->grid.find_control(command, 0)
                                                              : nullptr;
}

// The world topped up with generated free agents to `wanted` active players, once.
void top_up_active_players(int32_t wanted)
{
    LEAGUE* league = nullptr;
    for (int32_t i = 0; i < db->world->leagues.count && league == nullptr; ++i)
        if (auto* l = static_cast<LEAGUE*>(db->world->leagues.items[i]); l != nullptr && !l->deleted)
            league = l;
    for (int32_t i = db->active_players.count; league != nullptr && i < wanted; ++i)
    {
        PLAYER* p = db->generate_player(0, GENERATION_ESTABLISHED, league, nullptr, 0, 0);
        if (p == nullptr)
            break;
        db->add_player(p);
        p->release_to_free_agency();
    }
}


// "Active Roster Size" changed on the Rules tab of the top league, then the one run of
// the computer managers over its organisations (the clubs of its five minor levels too)
// the end of the frame makes.
void BM_GameSetupRosterRuleManagers(benchmark::State& state)
{
    SETUP_FIXTURE& f = fixture();
    if (!f.error.empty() || f.top_league == 0)
    {
        state.SkipWithError(f.error.empty() ? "no top league" : f.error.c_str());
        return;
    }
    new GAME_SETUP_PAGE(f.top_league, LEAGUE_SETUP_TAB_RULES, GAME_SETUP_SECTION_LEAGUE_SETUP);
    f.show();
    int64_t n = 0;
    int32_t teams = 0;
    for (int32_t i = 0; i < db->teams.count; ++i)
        if (const auto* t = static_cast<const TEAM*>(db->teams.items[i]); t != nullptr && !t->deleted)
        {
            const LEAGUE* l = db->get_league(t->league_id);
            while (l != nullptr && l->parent_league_id != 0)
                l = db->get_league(l->parent_league_id);
            teams += l != nullptr && l->league_id == f.top_league ? 1 : 0;
        }
    double handler_ms = 0, run_ms = 0, first_run_ms = -1;
    int32_t runs = 0;
    for (auto _ : state)
    {
        auto* list = dynamic_cast<WM_LIST_BOX*>(setup_control(f, RULES_ACTIVE_ROSTER));
        if (list == nullptr)
        {
            state.SkipWithError("no roster list");
            return;
        }
        const auto t0 = std::chrono::steady_clock::now();
        list->selected_value = n++ % 2 == 0 ? 24 : 26;
        GAME_SETUP_PAGE::handle_callback(list, reinterpret_cast<intptr_t>(current_setup_page(f)), 0);
        const auto t1 = std::chrono::steady_clock::now();
        runs += run_requested_league_computer_managers(db);
        const auto t2 = std::chrono::steady_clock::now();
        handler_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        run_ms += std::chrono::duration<double, std::milli>(t2 - t1).count();
        if (first_run_ms < 0)
            first_run_ms = std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.PauseTiming();
        f.manager->run_frame(true);
        state.ResumeTiming();
    }
    state.counters["teams"] = teams;
    state.counters["active_players"] = static_cast<double>(db->active_players.count);
    state.counters["handler_ms"] = handler_ms / static_cast<double>(state.iterations());
    state.counters["managers_ms"] = run_ms / static_cast<double>(state.iterations());
    state.counters["first_managers_ms"] = first_run_ms;
    // One run asked for and made per change.
    state.counters["runs"] = runs;
    if (const LEAGUE* top = db->get_league(f.top_league))
        state.counters["roster_limit"] = top->rules_active_roster_limit;
}
BENCHMARK(BM_GameSetupRosterRuleManagers)->Unit(benchmark::kMillisecond)->Iterations(4);

// Argument 0: a money field of the Rules tab ("Average Media Contract"); 1: a decimal
// of the Strategy tab ("Batting Power"); 2: an AI weight ("Ratings Weight") over the
// active players of a 60,000-player world. One keystroke: the edit's new text through
// the page's handler and the frame that shows it.
void BM_GameSetupKeystroke(benchmark::State& state)
{
    SETUP_FIXTURE& f = fixture();
    if (!f.error.empty() || f.top_league == 0)
    {
        state.SkipWithError(f.error.empty() ? "no top league" : f.error.c_str());
        return;
    }
    struct FIELD
    {
        int32_t section, tab, command;
        const char* texts[2];
    };
    const FIELD fields[3] = {
        {GAME_SETUP_SECTION_LEAGUE_SETUP, LEAGUE_SETUP_TAB_RULES, RULES_MEDIA_CONTRACT, {"$780,000", "$781,000"}},
        {GAME_SETUP_SECTION_LEAGUE_SETUP, LEAGUE_SETUP_TAB_STRATEGY, BATTING_POWER, {"1.2", "1.25"}},
        {GAME_SETUP_SECTION_AI, LEAGUE_SETUP_TAB_STRUCTURE, GAME_OPTIONS_WEIGHT_RATINGS, {"30", "31"}},
    };
    const FIELD& field = fields[state.range(0)];
    if (state.range(0) == 2)
        top_up_active_players(60000);
    new GAME_SETUP_PAGE(f.top_league, field.tab, field.section);
    f.show();
    int64_t n = 0;
    for (auto _ : state)
    {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(setup_control(f, field.command));
        if (edit == nullptr)
        {
            state.SkipWithError("no such field on the page");
            return;
        }
        edit->text.assign(field.texts[n++ % 2]);
        GAME_SETUP_PAGE::handle_callback(edit, reinterpret_cast<intptr_t>(current_setup_page(f)), 0);
        f.manager->run_frame(true);
    }
    state.counters["active_players"] = static_cast<double>(db->active_players.count);
    if (const LEAGUE* top = db->get_league(f.top_league))
    {
        state.counters["media_contract"] = static_cast<double>(top->rules_average_media_contract);
        state.counters["batting_power"] = top->player_creation_modifier_power;
    }
    state.counters["ratings_weight"] = db->world->evaluation_weights[3];
}
BENCHMARK(BM_GameSetupKeystroke)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// "Scouting Accuracy" changed on Global Setup: the association's pass and the one human
// club's head scout's pass over the 60,000 active players.
void BM_GameSetupScoutingPasses(benchmark::State& state)
{
    SETUP_FIXTURE& f = fixture();
    if (!f.error.empty() || f.top_league == 0)
    {
        state.SkipWithError(f.error.empty() ? "no top league" : f.error.c_str());
        return;
    }
    top_up_active_players(60000);
    int32_t humans = 0;
    for (int32_t i = 0; i < db->teams.count; ++i)
        if (auto* t = static_cast<TEAM*>(db->teams.items[i]); t != nullptr && !t->deleted)
        {
            t->human_team = humans == 0 && t->league_id == f.top_league ? 1 : 0;
            humans += t->human_team;
        }
    db->world->complete_scouting_system = 1;
    new GAME_SETUP_PAGE(f.top_league, LEAGUE_SETUP_TAB_STRUCTURE, GAME_SETUP_SECTION_GLOBAL_SETUP);
    f.show();
    int64_t n = 0;
    for (auto _ : state)
    {
        auto* list = dynamic_cast<WM_LIST_BOX*>(setup_control(f, GAME_OPTIONS_SCOUTING_ACCURACY));
        if (list == nullptr)
        {
            state.SkipWithError("no scouting accuracy list");
            return;
        }
        list->selected_value = n++ % 2 == 0 ? 1 : 2;
        GAME_SETUP_PAGE::handle_callback(list, reinterpret_cast<intptr_t>(current_setup_page(f)), 0);
        state.PauseTiming();
        f.manager->run_frame(true);
        state.ResumeTiming();
    }
    state.counters["human_teams"] = humans;
    state.counters["active_players"] = static_cast<double>(db->active_players.count);
}
BENCHMARK(BM_GameSetupScoutingPasses)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Apply Changes Now" of AI Options: the players' cached values forgotten and the values
// of all 17 leagues computed again (its closing box left out of the time).
void BM_GameSetupApplyChangesNow(benchmark::State& state)
{
    SETUP_FIXTURE& f = fixture();
    if (!f.error.empty() || f.top_league == 0)
    {
        state.SkipWithError(f.error.empty() ? "no top league" : f.error.c_str());
        return;
    }
    new GAME_SETUP_PAGE(f.top_league, LEAGUE_SETUP_TAB_STRUCTURE, GAME_SETUP_SECTION_AI);
    f.show();
    int32_t leagues = 0;
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        if (const auto* l = static_cast<const LEAGUE*>(db->world->leagues.items[i]); l != nullptr && !l->deleted)
            ++leagues;
    for (auto _ : state)
    {
        auto* button = dynamic_cast<WM_BUTTON*>(setup_control(f, GAME_OPTIONS_APPLY_WEIGHTS));
        if (button == nullptr || button->callback == nullptr)
        {
            state.SkipWithError("no Apply Changes Now button");
            return;
        }
        button->callback(button, button->user_data_1, button->user_data_2);
        state.PauseTiming();
        f.manager->close_all_dialogs(true);
        f.manager->run_frame(true);
        state.ResumeTiming();
    }
    state.counters["leagues"] = leagues;
    state.counters["active_players"] = static_cast<double>(db->active_players.count);
}
BENCHMARK(BM_GameSetupApplyChangesNow)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
