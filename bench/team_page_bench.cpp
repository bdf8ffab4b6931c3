// The team page on a headless 1280 x 1024 screen over 30 organisations of a top club
// and four affiliates, each club with a full 40-man roster (6,000 players): the page
// built and painted on the Roster, Lineups and Pitching tabs, the roster sorted by
// name and by a statistics column with its rows rebuilt, a lineup drop through the
// rebuild and repaint, the player action menu, a drag between two small lists of the
// Transactions overview through its question, its answer and the rebuild, and each
// entry of the player action menu carried out (and undone outside the timing). The
// front office's views are built over the same world, whose top clubs form the major
// league's one division, each with its park, ten past seasons and every player with his
// season line; the Options & Ballpark view also as the commissioner sees it. A
// keystroke in the ticket price and in the scouting budget (stored, the budget's
// available money recomputed, the frame repainted), and the News view once the world
// holds 50,000 messages, every twentieth about the club.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/drag_and_drop.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "gui/app/message_box.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_button.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/teams/team_history.h"
#include "model/world/division.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/list_panels/player_action_menu.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "pages/team/team_page_settings.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t ORGANIZATIONS = 30;
constexpr int32_t AFFILIATES = 4;
constexpr int32_t ROSTER = 40;

struct BENCH_TEAM_GAME
{
    DATABASE* saved = db;
    BENCH_GUI_SCREEN screen;
    HUMAN_MANAGER user;
    TEAM* first = nullptr;

    BENCH_TEAM_GAME()
    {
        seed_random_generator(11);
        bench_game_root("team_page_bench");
        db = new DATABASE("bench.lg");
        db->world = new WORLD();
        db->world->date.set_date(1, 7, 2012);
        for (int32_t level = 1; level <= 1 + AFFILIATES; ++level)
        {
            auto* league = new LEAGUE();
            league->league_id = level;
            league->league_level = static_cast<uint8_t>(level);
            league->parent_league_id = level == 1 ? 0 : 1;
            league->season_year = 2012;
            league->rules_schedule_games_per_team = 162;
            db->world->leagues.add(league);
        }
        static const char* const names[] = {"Avery", "Baker", "Young", "Smith",
                                            "Jones", "Brown", "Lopez", "Klein"};
        for (int32_t o = 0; o < ORGANIZATIONS; ++o)
        {
            TEAM* top = nullptr;
            for (int32_t k = 0; k <= AFFILIATES; ++k)
            {
                auto* team =
                    new TEAM(("Club " + std::to_string(o) + "-" + std::to_string(k)).c_str(), "CLB", "Nine");
                db->add_team(team, false);
                team->league_id = 1 + k;
                team->level = 1 + k;
                team->parent_team_id = top != nullptr ? top->team_id : 0;
                if (top == nullptr)
                    top = team;
                else
                    top->affiliates[k - 1] = team->team_id;
                for (int32_t i = 0; i < ROSTER; ++i)
                {
                    auto* p = new PLAYER();
                    db->add_player(p);
                    p->set_last_name(names[get_random_number(8) - 1], db);
                    p->set_first_name(names[get_random_number(8) - 1], db);
                    p->position = static_cast<uint8_t>(1 + i % 9);
                    p->throws = static_cast<int8_t>(get_random_number(2));
                    p->bats = static_cast<int8_t>(get_random_number(3));
                    p->shown_batting_overall.contact = static_cast<uint8_t>(get_random_number(200));
                    p->assign_to_team(team->team_id, team->parent_team_id, team->league_id);
                    team->roster[i] = p->id;
                    if (i < 25)
                        team->active_roster[i] = p->id;
                    p->is_active = i < 25 && k == 0 ? 1 : 0;
                    if (k == 0)
                    {
                        top->forty_man_roster[i] = p->id;
                        p->is_on_secondary = 1;
                    }
                }
                for (int32_t s = 0; s < 6; ++s)
                    team->pitching_staff.rotation[s] = team->roster[s * 9];
                team->pitching_staff.rotation_size = 5;
                team->pitching_staff.next_starter = 1;
                for (int32_t L = 0; L < TEAM_CHART_COUNT; ++L)
                    for (int32_t s = 0; s < 8; ++s)
                        team->lineups[L][s] = {team->roster[s + 1], static_cast<uint8_t>(s + 2)};
            }
            if (first == nullptr)
                first = top;
        }
        add_front_office_detail();
        user.id = 1;
        user.team_id = first->team_id;
        db->current_manager = &user;
        app_page_manager = screen.manager.get();
        page_history = new BROWSER_HISTORY();
        show_empty_frame_areas(*screen.manager);
        register_team_page();
        // The rows' own working folders (list tables) live in the scratch root.
    }
    // The major league's structure, the clubs' parks and past seasons, the players'
    // season lines: what the front office's views rank and total.
    void add_front_office_detail()
    {
        // The shipped skin's row height, which the front office's grids are laid out by.
        vorn_layout.PROFILE_PANEL_ROW_HEIGHT = 18;
        auto* sub = new SUB_LEAGUE();
        auto* division = new DIVISION();
        sub->divisions.add(division);
        db->get_league(1)->sub_leagues.add(sub);
        for (int32_t i = 0; i < db->teams.count; ++i)
        {
            auto* team = static_cast<TEAM*>(db->teams.items[i]);
            if (team == nullptr || team->parent_team_id != 0)
                continue;
            division->add_team_id(team->team_id);
            auto* park = new PARK();
            park->name = ("Park " + std::to_string(team->team_id)).c_str();
            park->capacity = 40000;
            db->parks.add(park);
            park->park_id = db->parks.count;
            team->park_id = park->park_id;
            team->record.w = static_cast<int16_t>(40 + get_random_number(20));
            team->record.l = static_cast<int16_t>(40 + get_random_number(20));
            team->finances.player_expenses = 50000000 + get_random_number(50000000);
            team->finances.attendance = 1000000 + get_random_number(1000000);
            team->last_finances.attendance = 2000000 + get_random_number(1000000);
            for (int32_t year = 2002; year < 2012; ++year)
            {
                auto* season = new TEAM_HISTORY();
                season->year = year;
                season->finances.attendance = 1500000 + get_random_number(1000000);
                team->team_histories.add(season);
            }
        }
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            auto* p = static_cast<PLAYER*>(db->players.items[i]);
            auto* line = new BASIC_BATTING_STATS();
            line->year = 2012;
            line->team_id = p->team_id;
            line->league_id = p->league_id;
            line->level_id = p->league_id;
            line->split_id = 1;
            line->g = 80;
            line->ab = 300;
            line->vorp = get_random_number(40) - 10;
            p->yearly_batting_records.add(line);
            p->contract.is_major = 1;
            p->contract.years = 3;
            p->contract.set_salary(0, 400000 + get_random_number(10000000));
        }
    }
    ~BENCH_TEAM_GAME()
    {
        db->current_manager = nullptr;
        screen.manager.reset();
        app_page_manager = nullptr;
        free_browser_histories();
        reset_page_base_state();
        reset_page_registry();
        reset_team_page_settings();
        reset_drag_and_drop_state();
        PLAYER_LIST_PANEL::reset_list_state();
        delete db;
        db = saved;
    }
    TEAM_PAGE* show(int32_t tab)
    {
        WM_PAGE_MANAGER* m = screen.manager.get();
        new TEAM_PAGE(first->team_id, tab, 0);
        m->set_current_area(AREA_CONTENT);
        m->show_area(AREA_CONTENT);
        m->run_frame(false);
        m->set_current_area(AREA_CONTENT);
        return dynamic_cast<TEAM_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
};

BENCH_TEAM_GAME& game()
{
    static BENCH_TEAM_GAME instance;
    return instance;
}

void build_and_paint(benchmark::State& state, int32_t tab)
{
    BENCH_TEAM_GAME& g = game();
    for (auto _ : state)
        benchmark::DoNotOptimize(g.show(tab));
}

void BM_RosterTab(benchmark::State& state)
{
    build_and_paint(state, 4);
}
void BM_LineupsTab(benchmark::State& state)
{
    build_and_paint(state, 16);
}
void BM_PitchingTab(benchmark::State& state)
{
    build_and_paint(state, 11);
}

void sort_rows(benchmark::State& state, int32_t column)
{
    BENCH_TEAM_GAME& g = game();
    TEAM_PAGE* page = g.show(4);
    PLAYER_LIST_PANEL* panel = page->player_list_panel;
    uint8_t direction = 0;
    for (auto _ : state)
    {
        direction ^= 1;
        PLAYER_LIST_PANEL::sort_players(column, direction);
        panel->create_player_list(panel->table, 0, PLAYER_LIST_PANEL::listed_players.count - 1);
    }
}

void BM_SortRosterByName(benchmark::State& state)
{
    sort_rows(state, 4);
}
void BM_SortRosterByHomeRuns(benchmark::State& state)
{
    sort_rows(state, 511);
}

void BM_LineupDrop(benchmark::State& state)
{
    BENCH_TEAM_GAME& g = game();
    WM_PAGE_MANAGER* m = g.screen.manager.get();
    g.first->lineups[0][8] = {};
    TEAM_PAGE* page = g.show(16);
    WM_SCREEN_OBJECT roster_entry(false);
    int32_t k = 0;
    for (auto _ : state)
    {
        // Spot 9 of lineup 0 takes one batter after another: the drop, the page rebuilt
        // and painted on the next frame.
        DROP_SCENE scene;
        scene.page = page;
        scene.page_id = 3;
        dispatch_drop(scene, &roster_entry, page->lineup_empty_labels[0][8], 5, 5,
                      g.first->roster[10 + k % 10], 0);
        m->run_frame(false);
        state.PauseTiming();
        g.first->lineups[0][8] = {};
        m->request_rebuild(AREA_CONTENT);
        m->run_frame(false);
        m->set_current_area(AREA_CONTENT);
        page = dynamic_cast<TEAM_PAGE*>(WM_PAGE_BASE::get_current_page());
        ++k;
        state.ResumeTiming();
    }
}

void BM_ActionMenu(benchmark::State& state)
{
    BENCH_TEAM_GAME& g = game();
    g.show(16);
    team_page_settings().shown_tab = 16;
    for (auto _ : state)
    {
        PLAYER_ACTION_MENU menu(100, 100, g.first->roster[3], 0, 3);
        benchmark::DoNotOptimize(menu.lines.size());
    }
}
// The tabs of the organisation's small lists, depth charts, seven-day lineups and
// strategy, each built and painted.
void BM_TransactionsOverviewTab(benchmark::State& state)
{
    build_and_paint(state, 5);
}
void BM_DepthChartTab(benchmark::State& state)
{
    build_and_paint(state, 18);
}
void BM_LineupDepthChartTab(benchmark::State& state)
{
    build_and_paint(state, 12);
}
void BM_SevenDayTab(benchmark::State& state)
{
    build_and_paint(state, 17);
}
void BM_StrategyTab(benchmark::State& state)
{
    build_and_paint(state, 22);
}
// The front office's views: Options & Ballpark, Finances, Scouting, Personnel and
// Advanced Info.
void BM_FrontOfficeTab(benchmark::State& state)
{
    build_and_paint(state, static_cast<int32_t>(state.range(0)));
}
void BM_TeamEditorTabForTheCommissioner(benchmark::State& state)
{
    game().user.set_commissioner_mode(true);
    build_and_paint(state, 3);
    game().user.set_commissioner_mode(false);
}

// The News view over 50,000 messages of the world, every twentieth about the club: the
// page collects the club's, lists them and shows the first.
void BM_NewsTabWith50000Messages(benchmark::State& state)
{
    BENCH_TEAM_GAME& g = game();
    static bool posted = false;
    if (!posted)
    {
        posted = true;
        for (int32_t i = 0; i < 50000; ++i)
        {
            auto* m = new MAIL_MESSAGE();
            m->subject = ("Story " + std::to_string(i)).c_str();
            m->body = "The day's story.";
            m->team_ids[0] = i % 20 == 0 ? g.first->team_id : 1 + i % db->teams.count;
            m->distribution = MAIL_DISTRIBUTION_NEWS;
            m->date.set_date_and_time(static_cast<int8_t>(1 + i % 28), 6, 2012, 12, 0, 0);
            db->post_message(m, false);
        }
    }
    build_and_paint(state, 30);
}

// One keystroke in an entry of the page: its text stored (and its figures recomputed)
// and the frame repainted.
void type_into(benchmark::State& state, int32_t tab, int32_t command)
{
    BENCH_TEAM_GAME& g = game();
    TEAM_PAGE* page = g.show(tab);
    WM_TEXT_EDIT* edit = nullptr;
    if (command == team_page::CMD_SCOUTING_BUDGET)
        edit = dynamic_cast<WM_TEXT_EDIT*>(page->scouting_budget_edit);
    else
    {
        for (WM_SCREEN_OBJECT* o : page->panel_frame->get_content()->get_children())
            if (auto* grid = dynamic_cast<WM_GRID*>(o); grid != nullptr && edit == nullptr)
                for (int32_t r = 0; r < grid->row_count && edit == nullptr; ++r)
                    for (int16_t c = 0; c < 5 && edit == nullptr; ++c)
                        if (auto* e = dynamic_cast<WM_TEXT_EDIT*>(grid->get_cell(c, r)); e != nullptr && e->user_data_1 == command)
                            edit = e;
    }
    if (edit == nullptr)
    {
        state.SkipWithError("no entry for the command");
        return;
    }
    const char* const texts[2][2] = {{"24.50", "24.55"}, {"$1,500,000", "$1,500,001"}};
    const int32_t kind = command == team_page::CMD_SCOUTING_BUDGET ? 1 : 0;
    int32_t n = 0;
    for (auto _ : state)
    {
        edit->set_text(texts[kind][n++ & 1]);
        page->handle_page(edit, command, 0);
        g.screen.manager->run_frame(false);
    }
}
void BM_TicketPriceKeystroke(benchmark::State& state)
{
    db->get_league(1)->rules_financials = true;
    type_into(state, 24, team_page::CMD_TICKET_PRICE);
}
void BM_ScoutingBudgetKeystroke(benchmark::State& state)
{
    db->world->complete_scouting_system = 1;
    db->get_league(1)->league_state = 0; // the preseason: the budget may change
    db->get_league(1)->rules_average_scouting_budget = 2000000;
    type_into(state, 27, team_page::CMD_SCOUTING_BUDGET);
}

// The open question box's OK, pressed: its callback answers and closes the box.
bool press_ok()
{
    for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
        if (auto* box = dynamic_cast<MESSAGE_BOX*>(o))
            for (int32_t i = 0; i < box->record_count; ++i)
                if (WM_BUTTON* ok = box->records[i].button; box->records[i].kind == DIALOG_BUTTON_POSITIVE &&
                                                            ok != nullptr && ok->callback != nullptr)
                {
                    ok->callback(ok, ok->user_data_1, ok->user_data_2);
                    return true;
                }
    return false;
}

int32_t list_index_of_group(TEAM_PAGE* page, int32_t group)
{
    for (int32_t i = 0; i < page->roster_group_count; ++i)
        if (page->get_list_panel_group(i) == group)
            return i;
    return -1;
}

// An active player dragged onto the first affiliate's list and back, one way per
// iteration: the drop, its question box, OK, the move, and the page rebuilt and painted.
void BM_SmallListDrag(benchmark::State& state)
{
    BENCH_TEAM_GAME& g = game();
    WM_PAGE_MANAGER* m = g.screen.manager.get();
    LEAGUE* top_league = db->get_league(1);
    top_league->rules_waiver_period_length = 3;
    top_league->rules_dfa_period_length = 10;
    reset_team_page_settings();
    TEAM_PAGE* page = g.show(5);
    const int32_t mover = g.first->roster[20];
    TEAM* affiliate = db->get_team(g.first->affiliates[0]);
    WM_SCREEN_OBJECT entry(false);
    int32_t asked = 0, moved = 0;
    double drop_ms = 0, box_ms = 0, answer_ms = 0, rebuild_ms = 0;
    for (auto _ : state)
    {
        const bool down = db->get_player(mover)->team_id == g.first->team_id;
        const int32_t from = list_index_of_group(page, down ? SMALL_LIST_ACTIVE : SMALL_LIST_FIRST_AFFILIATE);
        const int32_t to = list_index_of_group(page, down ? SMALL_LIST_FIRST_AFFILIATE : SMALL_LIST_ACTIVE);
        if (from < 0 || to < 0)
        {
            state.SkipWithError("the overview shows no affiliate list");
            break;
        }
        const SMALL_PLAYER_LIST_PANEL* target = page->roster_group_panels[to];
        DROP_SCENE scene;
        scene.page = page;
        scene.page_id = 3;
        const auto t0 = std::chrono::steady_clock::now();
        dispatch_drop(scene, &entry, page->roster_group_panels[to], static_cast<int16_t>(target->x + 5),
                      static_cast<int16_t>(target->y + 5), mover,
                      down ? SMALL_LIST_ACTIVE : SMALL_LIST_FIRST_AFFILIATE);
        const auto t1 = std::chrono::steady_clock::now();
        m->run_frame(false);
        const auto t2 = std::chrono::steady_clock::now();
        asked += press_ok() ? 1 : 0;
        const auto t3 = std::chrono::steady_clock::now();
        m->run_frame(false);
        // The rebuilt page is painted on the frame after the one that built it.
        m->run_frame(false);
        const auto t4 = std::chrono::steady_clock::now();
        drop_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        box_ms += std::chrono::duration<double, std::milli>(t2 - t1).count();
        answer_ms += std::chrono::duration<double, std::milli>(t3 - t2).count();
        rebuild_ms += std::chrono::duration<double, std::milli>(t4 - t3).count();
        m->set_current_area(AREA_CONTENT);
        page = dynamic_cast<TEAM_PAGE*>(WM_PAGE_BASE::get_current_page());
        moved += (db->get_player(mover)->team_id == affiliate->team_id) == down ? 1 : 0;
        if (page == nullptr)
        {
            state.SkipWithError("no page after the drop");
            break;
        }
    }
    state.counters["asked"] = benchmark::Counter(asked, benchmark::Counter::kAvgIterations);
    state.counters["moved"] = benchmark::Counter(moved, benchmark::Counter::kAvgIterations);
    // Where the time goes (wall clock, ms per drag).
    state.counters["drop"] = benchmark::Counter(drop_ms, benchmark::Counter::kAvgIterations);
    state.counters["box"] = benchmark::Counter(box_ms, benchmark::Counter::kAvgIterations);
    state.counters["answer"] = benchmark::Counter(answer_ms, benchmark::Counter::kAvgIterations);
    state.counters["rebuild"] = benchmark::Counter(rebuild_ms, benchmark::Counter::kAvgIterations);
    top_league->rules_waiver_period_length = 0;
    top_league->rules_dfa_period_length = 0;
    reset_team_page_settings();
}

// One entry of the player action menu carried out through its callback, on the tab that
// offers it; what it changed is put back outside the timing.
int32_t three_draft_lists()
{
    return 3;
}

void BM_PlayerAction(benchmark::State& state)
{
    BENCH_TEAM_GAME& g = game();
    WM_PAGE_MANAGER* m = g.screen.manager.get();
    const int32_t id = static_cast<int32_t>(state.range(0));
    const int32_t tab = id >= 12 && id <= 32    ? 11
                        : id >= 33 && id <= 72  ? 16
                        : id >= 73 && id <= 109 ? 18
                                                : 5;
    LEAGUE* top_league = db->get_league(1);
    top_league->rules_trading = 1;
    top_league->rules_waiver_period_length = id == 131 ? 3 : 0;
    // The draft-list entries act while the transactions page shows a draft list.
    const bool draft_lists = id == 166 || id == 167;
    auto show = [&]
    {
        if (draft_lists)
        {
            const int32_t values[3] = {5, 0, 0};
            open_page_with_values(18, values, 3);
            m->set_current_area(AREA_CONTENT);
            m->show_area(AREA_CONTENT);
            m->run_frame(false);
        }
        else
            g.show(tab);
        m->set_current_area(AREA_CONTENT);
    };
    if (draft_lists)
        player_action_screens().shown_draft_list_count = three_draft_lists;
    show();
    PLAYER* p = db->get_player(g.first->roster[30]);
    // "Trade for" wants another organisation's player.
    TEAM* other = db->get_team(g.first->team_id + 1 + AFFILIATES);
    PLAYER* theirs = other != nullptr ? db->get_player(other->roster[30]) : nullptr;
    if (p == nullptr || theirs == nullptr)
    {
        state.SkipWithError("no player to act on");
        return;
    }
    const bool commissioner = id == 10 || id == 11 || (id >= 168 && id <= 171);
    g.user.set_commissioner_mode(commissioner);
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    int32_t done = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        PLAYER* who = id == 123 ? theirs : p;
        int32_t team_id = id == 123 ? other->team_id : g.first->team_id;
        if (id == 10 || id == 11 || id == 169 || id == 170)
        {
            p->retired = 1;
            p->hall_of_fame = id == 11 ? 1 : 0;
            p->turned_coach = 0;
        }
        if (id == 168 || id == 171)
        {
            // A new player each time: signed to the club (168 releases and retires him)
            // or a free agent (171 deletes him).
            who = new PLAYER();
            db->add_player(who);
            who->free_agent = id == 171 ? 1 : 0;
            team_id = 0;
            if (id == 168)
            {
                who->assign_to_team(g.first->team_id, 0, g.first->league_id);
                for (int32_t& slot : g.first->roster)
                    if (slot == 0)
                    {
                        slot = who->id;
                        break;
                    }
                team_id = g.first->team_id;
            }
        }
        if (id == 3)
            g.user.add_to_shortlist(p->id);
        g.user.shop_around_left = 3;
        settings.shopped_player_id = 0;
        PLAYER_ACTION_BASE base(who->id, team_id, 3);
        done += base.is_action_available(id) ? 1 : 0;
        state.ResumeTiming();
        PLAYER_ACTION_BASE::handle_callback(nullptr, reinterpret_cast<intptr_t>(&base), id);
        state.PauseTiming();
        // Back as it was: the page, the player's places, flags and lists.
        clear_player_action_question();
        pending_action = PENDING_ACTION();
        if (id == 2)
            g.user.remove_from_shortlist(p->id);
        if (id >= 12 && id <= 32)
            g.first->remove_from_pitching_staff(p->id);
        if (id >= 33 && id <= 72)
            g.first->remove_from_lineup((id - 33) / 10, p->id);
        if (id >= 73 && id <= 109)
            for (int32_t pos = 2; pos <= 10; ++pos)
                g.first->remove_from_depth_chart_entry(0, pos, p->id, true);
        if (id == 167)
            g.first->remove_player_from_draft_lists(p->id);
        if (id == 10 || id == 11 || id == 169 || id == 170)
            p->retired = p->hall_of_fame = p->turned_coach = p->free_agent = 0;
        p->trade_status = 0;
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(o))
                box->remove_top_level_object(box, true, false);
        // Only an entry that opened another page needs the tab shown again.
        auto* shown = dynamic_cast<PAGE_BASE*>(WM_PAGE_BASE::get_current_page());
        if (shown == nullptr || shown->page_id != (draft_lists ? 18 : 3))
            show();
        state.ResumeTiming();
    }
    g.user.set_commissioner_mode(false);
    top_league->rules_waiver_period_length = 0;
    reset_player_action_screens();
    state.counters["offered"] = benchmark::Counter(done, benchmark::Counter::kAvgIterations);
}
} // namespace

BENCHMARK(BM_TransactionsOverviewTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DepthChartTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineupDepthChartTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SevenDayTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrategyTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrontOfficeTab)->Arg(3)->Arg(24)->Arg(27)->Arg(28)->Arg(34)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamEditorTabForTheCommissioner)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TicketPriceKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScoutingBudgetKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RosterTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineupsTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PitchingTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortRosterByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortRosterByHomeRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineupDrop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActionMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallListDrag)->Unit(benchmark::kMillisecond);
// Shortlist, pitching, lineup and chart places, scouting, trades, shop-around, trade
// status, a roster move (its question), Hall of Fame, retirement, coaching, deletion.
BENCHMARK(BM_NewsTabWith50000Messages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerAction)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->ArgsProduct({{2,   3,   9,   10,  11,  12,  19,  32,  35,  42,  77,  109, 123, 124,
                    125, 126, 127, 128, 129, 131, 146, 166, 167, 168, 169, 170, 171}});
