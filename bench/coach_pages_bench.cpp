// The contract and staff pages on a headless 1280 x 1024 screen over the 30
// organisations of the team page benchmark (a top club and four affiliates each, every
// club with a 40-man roster and a full staff): the contract page's offer tab built and
// painted, one summary refresh after a salary keystroke, the scouting tab with 20 past
// reports, each coach page tab (the editor and the task list included), the manager
// history of 40 seasons, the coach action menu and the coach contract dialog's rebuild.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "dialogs/league/coach_contract_dialog.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/coach/coach_page_commands.h"
#include "pages/coach/player_contract_page.h"
#include "pages/coach/player_contract_page_commands.h"
#include "pages/list_panels/coach_action_menu.h"
#include "pages/manager/manager_history_page.h"
#include "util/random_numbers.h"

namespace
{
// Seven benchmarks share one database, built on first use, and each times a page, a menu or a
// dialog against the same clubs and staff. The page benchmarks construct a page and then call
// show(), which runs one frame and returns the current page. The game object is static, so
// whatever a benchmark changes in it is still there for the next one. The globals db and
// app_page_manager point into this game until its destructor tears it down and puts the former db
// back.
constexpr int32_t ORGANIZATIONS = 30;
constexpr int32_t AFFILIATES = 4;
constexpr int32_t ROSTER = 40;

// The constructor works in order of dependence: leagues, clubs with their players and staff, the
// user, the histories, the free agent, and the screen's globals and page registrations last. It
// makes 150 clubs in 5 leagues, 6000 rostered players (150 x 40) and 750 coaches (150 x 5).
struct BENCH_COACH_GAME
{
    // Initialised before the constructor body replaces db, so it holds the caller's database for
    // the destructor to restore.
    DATABASE* saved = db;
    BENCH_GUI_SCREEN screen;
    HUMAN_MANAGER user;
    TEAM* first = nullptr;
    PLAYER* free_agent = nullptr;
    COACH* scout = nullptr;
    COACH* bench_coach = nullptr;

    BENCH_COACH_GAME()
    {
        // A fixed seed gives the same names and hitting ratings on each run, which keeps timings
        // comparable.
        seed_random_generator(11);
        bench_game_root("coach_pages_bench");
        db = new DATABASE("bench.lg");
        db->world = new WORLD();
        db->world->date.set_date(1, 7, 2012);
        for (int32_t level = 1; level <= 1 + AFFILIATES; ++level)
        {
            auto* league = new LEAGUE();
            league->league_id = level;
            league->league_level = static_cast<uint8_t>(level);
            // League 1 is the parent of leagues 2 to 5 and has no parent itself, which 0 stands
            // for.
            league->parent_league_id = level == 1 ? 0 : 1;
            league->season_year = 2012;
            league->rules_minimum_salary = 400000;
            league->money_step = 1000;
            db->world->leagues.add(league);
        }
        static const char* const names[] = {"Avery", "Baker", "Young", "Smith", "Jones", "Brown", "Lopez", "Klein"};
        for (int32_t o = 0; o < ORGANIZATIONS; ++o)
        {
            // Null until the organisation's first club is made; the club at k = 0 becomes the top
            // club and the later ones hang from it.
            TEAM* top = nullptr;
            for (int32_t k = 0; k <= AFFILIATES; ++k)
            {
                auto* team =
                    new TEAM(("Club " + std::to_string(o) + "-" + std::to_string(k)).c_str(), "CLB", "Nine");
                // The club is added before its team_id is read for the affiliate list, the players
                // and the staff.
                db->add_team(team, false);
                team->league_id = 1 + k;
                team->level = 1 + k;
                // Set before the players are assigned, because assign_to_team below is handed this
                // value. It is 0 for the top club itself, while the coaches' organization_id names
                // the top club at every level.
                team->parent_team_id = top != nullptr ? top->team_id : 0;
                if (top == nullptr)
                    top = team;
                else
                    top->affiliates[k - 1] = team->team_id;
                for (int32_t i = 0; i < ROSTER; ++i)
                {
                    auto* p = new PLAYER();
                    db->add_player(p);
                    // The draw must lie in 1 to 8, as one less indexes the eight names.
                    p->set_last_name(names[get_random_number(8) - 1], db);
                    p->set_first_name(names[get_random_number(8) - 1], db);
                    // Positions run 1 to 9 and start over: 40 players give five each at positions
                    // 1 to 4 and four each at 5 to 9. Ages likewise cycle from 20 to 34.
                    p->position = static_cast<uint8_t>(1 + i % 9);
                    p->age = static_cast<int16_t>(20 + i % 15);
                    p->assign_to_team(team->team_id, team->parent_team_id, team->league_id);
                    team->roster[i] = p->id;
                }
                // A staff: manager, bench, pitching and hitting coach, scouting director.
                for (int32_t job : {2, 3, 4, 5, 6})
                {
                    auto* c = new COACH();
                    db->add_coach(c);
                    c->set_first_name(names[get_random_number(8) - 1], db);
                    c->set_last_name(names[get_random_number(8) - 1], db);
                    c->team_id = team->team_id;
                    c->organization_id = top->team_id;
                    c->league_id = team->league_id;
                    c->occupation = static_cast<uint8_t>(job);
                    c->teach_hitting = static_cast<int16_t>(get_random_number(200));
                    *team->get_staff_slot(job) = c->id;
                    c->age = 50;
                }
            }
            if (first == nullptr)
                first = top;
        }
        user.id = 1;
        user.team_id = first->team_id;
        user.league_id = 1;
        db->current_manager = &user;
        // Both lookups depend on the staff slots filled above. The scout is used below without a
        // null check, so job 6 must stay in the staff loop.
        scout = db->get_coach(first->head_scout);
        bench_coach = db->get_coach(first->bench_coach);
        // Forty seasons for the manager and the bench coach.
        for (int32_t y = 0; y < 40; ++y)
            for (PTRARRAY* seasons : {&user.history, &bench_coach->history})
            {
                // The user and the bench coach each get their own season object with equal
                // figures, for 1972 to 2011, the last being the year before the game's date.
                TEAM_HISTORY* s = add_history_season(seasons, first->team_id, 1972 + y, first);
                s->record.g = 162;
                // Wins and losses add up to the 162 games in each season: 60-102 in the first,
                // 99-63 in the fortieth.
                s->record.w = static_cast<int16_t>(60 + y);
                s->record.l = static_cast<int16_t>(102 - y);
                // The divisor is a double on purpose; dividing by an integer 162 would cut each
                // percentage to 0.
                s->record.pct = s->record.w / 162.0;
                // Evaluated left to right, so games behind cycle from 0 to 3 in half games: y = 9
                // gives 2 * 0.5 = 1.
                s->record.gb = y % 7 * 0.5;
                s->batting_stats.ab = 5500;
                s->batting_stats.h = 1400;
                s->pitching_stats.ip = 1450;
                s->position_in_division = static_cast<uint8_t>(1 + y % 5);
            }
        // Never assigned to a club, so he comes on top of the rosters. The contract page
        // benchmarks all open on him.
        free_agent = new PLAYER();
        db->add_player(free_agent);
        free_agent->set_first_name("Free", db);
        free_agent->set_last_name("Agent", db);
        free_agent->position = 6;
        free_agent->age = 27;
        free_agent->free_agent = 1;
        for (int32_t r = 0; r < 20; ++r)
        {
            auto* report = new SCOUTING_REPORT();
            report->player_id = free_agent->id;
            report->scout_id = scout->id;
            report->team_id = first->team_id;
            report->league_id = 1;
            report->ability_grade = 50;
            report->potential_grade = 60;
            // The day comes first: the reports run from 1 to 20 May 2012, before the game's date
            // of 1 July.
            report->date.set_date(1 + r, 5, 2012);
            free_agent->scouting_reports.add(report);
        }
        // Eight tasks over four affiliates, so each is scouted twice: t = 1 and t = 5 both name
        // affiliates[1].
        for (int32_t t = 0; t < 8; ++t)
            scout->add_scouting_task(1, first->affiliates[t % 4]);
        app_page_manager = screen.manager.get();
        page_history = new BROWSER_HISTORY();
        show_empty_frame_areas(*screen.manager);
        register_player_contract_page();
        register_coach_page();
        register_manager_history_page();
    }
    ~BENCH_COACH_GAME()
    {
        // The user is a member of this object and not a heap object, so the database lets go of it
        // before being deleted.
        db->current_manager = nullptr;
        // The page manager goes while db still points at the bench database; the database is
        // deleted only after the pages' state and registry are reset.
        screen.manager.reset();
        app_page_manager = nullptr;
        free_browser_histories();
        reset_page_base_state();
        reset_page_registry();
        delete db;
        db = saved;
    }
    // Runs a single frame over the content area and returns the page then current, which may be
    // null. The area is selected again after the frame, so that it is the current one for the
    // lookup and for the page a benchmark constructs next.
    WM_PAGE_BASE* show()
    {
        WM_PAGE_MANAGER* m = screen.manager.get();
        m->set_current_area(AREA_CONTENT);
        m->show_area(AREA_CONTENT);
        m->run_frame(false);
        m->set_current_area(AREA_CONTENT);
        return WM_PAGE_BASE::get_current_page();
    }
};

// The first call builds the whole game. Each benchmark calls it ahead of its timing loop, so the
// building is not measured.
BENCH_COACH_GAME& game()
{
    static BENCH_COACH_GAME instance;
    return instance;
}

void BM_ContractOfferTab(benchmark::State& state)
{
    BENCH_COACH_GAME& g = game();
    for (auto _ : state)
    {
        new PLAYER_CONTRACT_PAGE(g.free_agent->id, 0, CONTRACT_TAB_OFFER);
        benchmark::DoNotOptimize(g.show());
    }
}

// The page is built once outside the loop, so an iteration holds only the text, the edit and the
// summary.
void BM_ContractSummaryRefresh(benchmark::State& state)
{
    BENCH_COACH_GAME& g = game();
    new PLAYER_CONTRACT_PAGE(g.free_agent->id, 0, CONTRACT_TAB_OFFER);
    auto* page = dynamic_cast<PLAYER_CONTRACT_PAGE*>(g.show());
    if (page == nullptr || page->current_offer == nullptr)
    {
        state.SkipWithError("no contract page");
        return;
    }
    int32_t k = 0;
    for (auto _ : state)
    {
        // A keystroke in year 1's salary edit: the edit, then the summary's refresh.
        const std::string text = std::to_string(500000 + 1000 * (k++ % 100));
        PLAYER_CONTRACT_PAGE::apply_offer_edit(page->current_offer, CONTRACT_COMMAND_SALARY + 1, text.c_str(), 0, 1.0);
        page->create_offer_summary();
        benchmark::DoNotOptimize(page->summary_text.size());
    }
}

void BM_ContractScoutingTab(benchmark::State& state)
{
    BENCH_COACH_GAME& g = game();
    for (auto _ : state)
    {
        new PLAYER_CONTRACT_PAGE(g.free_agent->id, 0, CONTRACT_TAB_SCOUTING);
        benchmark::DoNotOptimize(g.show());
    }
}

void BM_CoachPageTab(benchmark::State& state)
{
    BENCH_COACH_GAME& g = game();
    const auto tab = static_cast<int32_t>(state.range(0));
    // Only the editor tab is measured in commissioner mode, and the mode is set before the first
    // page is constructed.
    g.user.set_commissioner_mode(tab == COACH_TAB_EDITOR);
    // The task list needs the scout, who holds the eight tasks; the other tabs use the bench
    // coach, who has the forty seasons.
    COACH* who = tab == COACH_TAB_TASK_LIST ? g.scout : g.bench_coach;
    for (auto _ : state)
    {
        new COACH_PAGE(who->id, tab);
        benchmark::DoNotOptimize(g.show());
    }
    // The user is shared, so the mode must not carry over into the benchmarks that run later.
    g.user.set_commissioner_mode(false);
}

void BM_ManagerHistory(benchmark::State& state)
{
    BENCH_COACH_GAME& g = game();
    for (auto _ : state)
    {
        new MANAGER_HISTORY_PAGE();
        benchmark::DoNotOptimize(g.show());
    }
}

void BM_CoachActionMenu(benchmark::State& state)
{
    BENCH_COACH_GAME& g = game();
    for (auto _ : state)
    {
        COACH_ACTION_MENU menu(100, 100, g.bench_coach->id, 0, 27);
        benchmark::DoNotOptimize(menu.offered.size());
    }
}

void BM_CoachContractDialogRebuild(benchmark::State& state)
{
    BENCH_COACH_GAME& g = game();
    // A coach of the next organisation, offered the bench job of the manager's club.
    const TEAM* next = db->get_team(g.first->team_id + 1 + AFFILIATES);
    // Each organisation adds five clubs in a row, so with consecutive ids the next top club is
    // five further on: 6 when the first is 1. If either lookup finds nothing, the user's own bench
    // coach stands in.
    COACH* target = next != nullptr ? db->get_coach(next->bench_coach) : nullptr;
    if (target == nullptr)
        target = g.bench_coach;
    // One dialog serves all iterations, so setup() runs again and again on the same object and the
    // construction is not timed.
    COACH_CONTRACT_DIALOG dialog(target, false);
    dialog.job = 3;
    for (auto _ : state)
    {
        dialog.setup();
        benchmark::DoNotOptimize(dialog.comment.size());
    }
}
} // namespace

BENCHMARK(BM_ContractOfferTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContractSummaryRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContractScoutingTab)->Unit(benchmark::kMillisecond);
// Each Arg is a separate run and reaches the benchmark as state.range(0), the tab to open.
BENCHMARK(BM_CoachPageTab)
    ->Unit(benchmark::kMillisecond)
    ->Arg(COACH_TAB_PROFILE)
    ->Arg(COACH_TAB_STRATEGY)
    ->Arg(COACH_TAB_HISTORY)
    ->Arg(COACH_TAB_EDITOR)
    ->Arg(COACH_TAB_TASK_LIST);
BENCHMARK(BM_ManagerHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoachActionMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoachContractDialogRebuild)->Unit(benchmark::kMillisecond);
