/*
 * Builds the Rules, Options and Strategy tabs on the open game's league and carries out what a
 * changed setting means beyond its stored value. A tab is made from shared setting rows, and the
 * page keeps their table and control bindings so that a later callback can find the row a control
 * belongs to. A change runs through run_setting_case: the row stores its value,
 * keep_league_in_step replaces calendar events, and the effect it returns becomes a box, a rebuild
 * or a request. Requests for computer managers gather in one set of league ids until
 * run_requested_league_computer_managers empties it.
 */
#include "pages/game_setup/game_setup_league_settings.h"

#include <memory>
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/new_game/options_tab.h"
#include "pages/new_game/rules_tab.h"
#include "pages/new_game/strategy_tab.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "season/engine/allstar_game.h"

namespace game_setup_league_settings_impl
{
// Boxes of the rows' own work, by the command that raised them.
constexpr int32_t DRAFT_POOL_HELP = 30000002;
constexpr int32_t RECALC_WARNING_HELP = 30000003;
constexpr int32_t SPRING_TRAINING_LEAD_DAYS = 30;
constexpr uint8_t STATE_PRESEASON = 0;
// The scheduled game's kind the all-star game is played as.
constexpr int16_t ALLSTAR_GAME_TYPE = 4;

// Ids of the leagues waiting for a run. It is a set, so ten changes to one league in a frame leave
// one entry and its clubs are swept once.
std::set<int32_t> requested_managers;

// The commands whose rule decides how many players a club may keep where: the clubs'
// computer managers make their rosters fit again.
bool moves_rosters(int32_t command)
{
    // The answer becomes run_managers in keep_league_in_step. A roster rule missing from this list
    // would still be stored, but no run would be asked for on its account.
    switch (command)
    {
    case RULES_ACTIVE_ROSTER:
    case RULES_EXPANDED_ROSTER:
    case RULES_SECONDARY_ROSTER:
    case RULES_FOREIGNER_LIMIT:
    case RULES_FOREIGN_HITTERS:
    case RULES_FOREIGN_PITCHERS:
    case RULES_FOREIGNER_BASE:
    case RULES_WAIVER_PERIOD:
    case RULES_DFA_PERIOD:
    case RULES_OPTION_YEARS:
        return true;
    default:
        return false;
    }
}

WORLD* world_of(DATABASE* game)
{
    return game != nullptr ? game->world : nullptr;
}

std::string abbr_text(const LEAGUE& league, const char* suffix)
{
    // The suffix brings its own leading blank: ABC with " Roster Expansion" gives "ABC Roster
    // Expansion". The blank is part of the text handed to translate, so it belongs to the lookup
    // key.
    return std::string(league.abbr.c_str()) + translate(suffix);
}

void make_roster_expansion_event(WORLD& world, LEAGUE& league)
{
    // Deleting before adding keeps repeated changes of the limit or the date from piling up
    // events. A limit of 0 means no expansion: the old event goes and none replaces it.
    world.delete_events(LEAGUE_EVENT_ROSTER_EXPANSION, league.league_id);
    if (league.rules_expanded_roster_limit != 0)
        world.add_event(league.roster_expand_date, LEAGUE_EVENT_ROSTER_EXPANSION, league.league_id,
                        abbr_text(league, " Roster Expansion").c_str());
}

// Serves both the trading switch and the deadline date. With trading off the event is only
// removed; the league's trading_deadline flag is left to the caller.
void make_trading_deadline_event(WORLD& world, LEAGUE& league)
{
    world.delete_events(LEAGUE_EVENT_TRADING_DEADLINE, league.league_id);
    if (league.rules_trading)
        world.add_event(league.trade_deadline_date, LEAGUE_EVENT_TRADING_DEADLINE, league.league_id,
                        translate("Trading Deadline"));
}

void make_rule_5_event(WORLD& world, LEAGUE& league)
{
    // The stored date may carry another year, so it is moved to the world's current year before
    // the event is made from it. With the rule off the date stays as it is.
    if (league.rules_rule_5)
        league.rule_5_draft_date.set_year(world.date.get_year());
    world.delete_events(LEAGUE_EVENT_RULE_5_DRAFT, league.league_id);
    if (league.rules_rule_5)
        world.add_event(league.rule_5_draft_date, LEAGUE_EVENT_RULE_5_DRAFT, league.league_id,
                        translate("Rule 5 Draft"));
}

void make_spring_training_event(WORLD& world, LEAGUE& league)
{
    world.delete_events(LEAGUE_EVENT_SPRING_TRAINING, league.league_id);
    if (!league.rules_spring_training)
        return;
    // A copy, because subtract_days changes the date it is called on and the league's start date
    // must stay. A start on 1 April puts the event on 2 March.
    CALENDAR_DATE begins = league.start_date;
    begins.subtract_days(SPRING_TRAINING_LEAD_DAYS);
    world.add_event(begins, LEAGUE_EVENT_SPRING_TRAINING, league.league_id, translate("Spring Training begins"));
}

// The season's all-star game follows its switch at once: cleared, the game and both of
// its events go, or the teams would still be announced and the game played; set in the
// preseason, whose events are made already, they are made now. An offseason's switch
// takes effect with the next season's events.
void make_allstar_events_follow_switch(WORLD& world, LEAGUE& league)
{
    if (league.allstar_game)
    {
        if (league.league_state == STATE_PRESEASON)
            make_allstar_game_events(league);
        return;
    }
    // The events are deleted by kind and league, but the game itself sits in scheduled_games and
    // has to be searched for. It is flagged as deleted and keeps its slot, so the array is not
    // changed while it is walked.
    world.delete_events(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, league.league_id);
    world.delete_events(LEAGUE_EVENT_ALLSTAR_GAME, league.league_id);
    // Every game of the season still to play; a past season's game stays in its history.
    for (int32_t i = 0; i < world.scheduled_games.count; ++i)
        if (auto* game = static_cast<SCHEDULED_GAME*>(world.scheduled_games.items[i]);
            game != nullptr && game->deleted == 0 && game->played == 0 && game->league_id == league.league_id &&
            game->game_type == ALLSTAR_GAME_TYPE)
            game->deleted = 1;
}
} // namespace game_setup_league_settings_impl

namespace gsls = game_setup_league_settings_impl;

NEW_GAME_TAB_CONTEXT make_game_setup_settings_context(DATABASE* game, int32_t league_id)
{
    NEW_GAME_TAB_CONTEXT context;
    context.game = game;
    context.league_id = league_id;
    context.open_game = true;
    return context;
}

std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_game_setup_setting_rows(int32_t tab,
                                                                          const NEW_GAME_TAB_CONTEXT& context)
{
    // Any other tab gives no rows, which create_settings_tab turns into an empty table and builds
    // nothing for.
    switch (tab)
    {
    case LEAGUE_SETUP_TAB_RULES:
        return make_rules_rows(context);
    case LEAGUE_SETUP_TAB_OPTIONS:
        return make_options_rows(context);
    case LEAGUE_SETUP_TAB_STRATEGY:
        return make_strategy_rows(context);
    default:
        return {};
    }
}

CALENDAR_DATE get_draft_pool_date(const LEAGUE& league, const CALENDAR_DATE& now)
{
    // With a draft on 10 June and 30 reveal days the pool is due on 11 May. Asked on 20 May, that
    // day has gone and the answer is 9 June; asked on 10 June, even that has gone and the draft
    // day itself is returned.
    CALENDAR_DATE pool = league.draft_date;
    pool.subtract_days(league.rules_draft_pool_reveal_days);
    if (now.is_day_after(pool))
    {
        // Too late for the reveal days: the pool comes out the day before the draft, or
        // on the draft day when that is today.
        pool = league.draft_date;
        pool.subtract_days(1);
        if (now.is_day_after(pool))
            pool = league.draft_date;
    }
    return pool;
}

void make_league_draft_events(DATABASE* game, LEAGUE& league, bool pool_only)
{
    WORLD* world = gsls::world_of(game);
    if (world == nullptr)
        return;
    // pool_only spares the draft's own event here and below, for a change of the reveal days,
    // which does not move the draft. The pool event is replaced in both modes.
    if (!pool_only)
        world->delete_events(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, league.league_id);
    world->delete_events(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, league.league_id);
    // The deletions stand before this return, so switching the amateur draft off also clears the
    // events made by earlier calls.
    if (!league.rules_amateur_draft)
        return;
    if (!pool_only)
    {
        // The season year leads the name: 2031 and ABC give "2031 ABC First Year Player Draft".
        const std::string name = std::to_string(league.season_year) + " " +
                                 gsls::abbr_text(league, " First Year Player Draft");
        world->add_event(league.draft_date, LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, league.league_id, name.c_str());
    }
    world->add_event(get_draft_pool_date(league, world->date), LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, league.league_id,
                     gsls::abbr_text(league, " First Year Player Draft Pool is published").c_str());
}

// Expects the row to have stored its value already, since the events are made from the league's
// fields. Nothing is shown or rebuilt here; the result only tells the page what to do. The box and
// the manager flag are settled before the world is looked up, so they come back even when there is
// no world.
GAME_SETUP_SETTING_EFFECT keep_league_in_step(DATABASE* game, LEAGUE& league, int32_t command,
                                              const std::string& message)
{
    GAME_SETUP_SETTING_EFFECT effect;
    if (!message.empty())
    {
        effect.box_title = translate("Information");
        effect.box_text = message;
        if (command == RULES_GENERATED_ROUNDS)
        {
            effect.box_title = translate("Warning!");
            effect.box_help = gsls::DRAFT_POOL_HELP;
        }
        else if (command == OPTIONS_ADJUST_TOTALS || command == OPTIONS_RECALC_BASE)
        {
            effect.box_title = translate("Warning!");
            effect.box_help = gsls::RECALC_WARNING_HELP;
        }
    }
    effect.run_managers = gsls::moves_rosters(command);
    WORLD* world = gsls::world_of(game);
    if (world == nullptr)
        return effect;
    switch (command)
    {
    case RULES_EXPANDED_ROSTER:
    case RULES_EXPANSION_DATE:
        gsls::make_roster_expansion_event(*world, league);
        break;
    // Only a deadline later than today clears the flag. One on or before today leaves the flag as
    // it was, and the event is replaced either way.
    case RULES_TRADE_DEADLINE:
        // A deadline moved past now opens trading again.
        if (league.trade_deadline_date.is_after(world->date))
            league.trading_deadline = false;
        gsls::make_trading_deadline_event(*world, league);
        break;
    case RULES_TRADING:
        gsls::make_trading_deadline_event(*world, league);
        break;
    case RULES_RULE_5:
        gsls::make_rule_5_event(*world, league);
        break;
    // Both events are made again, because the pool's day is counted back from the draft date.
    case RULES_AMATEUR_DRAFT:
    case RULES_DRAFT_DATE:
        make_league_draft_events(game, league, false);
        break;
    case RULES_POOL_REVEAL:
        make_league_draft_events(game, league, true);
        effect.rebuild_all = true;
        break;
    case OPTIONS_SPRING_TRAINING:
        gsls::make_spring_training_event(*world, league);
        effect.rebuild_all = true;
        break;
    case OPTIONS_ALLSTAR_GAME:
        gsls::make_allstar_events_follow_switch(*world, league);
        break;
    case OPTIONS_ALLSTAR_DATE:
        // The game is put on its new date before its events are made.
        schedule_allstar_game(league);
        make_allstar_game_events(league);
        effect.rebuild_all = true;
        break;
    case OPTIONS_ROLES_FROM_STATS:
        // The clubs' roles follow the new basis at once.
        effect.run_managers = true;
        // Overwrites a title and text taken from the row's own message above.
        effect.box_title = translate("Information");
        effect.box_text = translate("All AI-controlled teams have been properly modified.");
        break;
    default:
        break;
    }
    return effect;
}

void run_league_computer_managers(DATABASE* game, int32_t league_id)
{
    LEAGUE* league = game != nullptr ? game->get_league(league_id) : nullptr;
    if (league == nullptr)
        return;
    PTRARRAY teams(50);
    league->get_teams(&teams);
    const MANAGER_SWEEP sweep;
    for (int32_t i = 0; i < teams.count; ++i)
    {
        // Empty slots, deleted clubs and all-star teams are passed over; the others are run one
        // after another in list order.
        auto* team = static_cast<TEAM*>(teams.items[i]);
        if (team == nullptr || team->deleted || team->allstar_team)
            continue;
        // A club's run covers its affiliates too.
        team->run_computer_manager(true, false);
    }
}

// Only records the id, and drops 0 and negative values, which name no league. run_setting_case
// calls this instead of running the managers itself, so a burst of changes does not repeat the
// sweep.
void request_league_computer_managers(int32_t league_id)
{
    if (league_id > 0)
        gsls::requested_managers.insert(league_id);
}

int32_t run_requested_league_computer_managers(DATABASE* game)
{
    if (gsls::requested_managers.empty())
        return 0;
    // The set is taken over before any run starts. A request made during a run then lands in the
    // global set and waits for the next call, instead of altering the set being walked. The clear
    // is needed because a moved-from set has unspecified contents.
    const std::set<int32_t> leagues = std::move(gsls::requested_managers);
    gsls::requested_managers.clear();
    for (int32_t league_id : leagues)
        run_league_computer_managers(game, league_id);
    return static_cast<int32_t>(leagues.size());
}

const std::set<int32_t>& get_requested_league_computer_managers()
{
    return gsls::requested_managers;
}

void reset_requested_league_computer_managers()
{
    gsls::requested_managers.clear();
}

// ---- the page's part ----------------------------------------------------------------

void GAME_SETUP_PAGE::create_settings_tab(LEAGUE& league)
{
    // Made on first use and kept across rebuilds. The lookups below test for null because a page
    // that has shown none of these tabs has no settings.
    if (!settings)
        settings = std::make_unique<GAME_SETUP_SETTINGS>();
    // The bindings point to controls of the previous build. They go first, since a stale one could
    // match a new control that happens to get the same address.
    settings->grid.clear();
    const NEW_GAME_TAB_CONTEXT context = make_game_setup_settings_context(db, league.league_id);
    // Viewing the options corrects what the league's other rules rule out.
    if (tab_id == LEAGUE_SETUP_TAB_OPTIONS)
        correct_league_options(&league);
    // Made after the correction above, so the rows are built for options that already agree with
    // the league's rules.
    std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> rows = make_game_setup_setting_rows(tab_id, context);
    // A button whose case is not served yet shows, disabled.
    for (SETTING_ROW<NEW_GAME_TAB_CONTEXT>& row : rows)
        if (row.control == SETTING_CONTROL::BUTTON)
        {
            // Worked out once per build and captured by value, so the test does not depend on the
            // loop's row reference after the loop has ended.
            const bool wired = is_game_setup_command_wired(row.command, get_game_setup_button_handler(row.command));
            row.enabled = [wired](const NEW_GAME_TAB_CONTEXT&) { return wired; };
        }
    // The rows move into the table before the tab is built, so the builders below and the later
    // dispatch work from the same rows. The local vector must not be used after this.
    settings->table = SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT>(std::move(rows));
    const intptr_t me = reinterpret_cast<intptr_t>(this);
    switch (tab_id)
    {
    case LEAGUE_SETUP_TAB_RULES:
        build_rules_tab(league_frame, context, settings->table.get_rows(), &settings->grid, handle_callback, me);
        break;
    case LEAGUE_SETUP_TAB_OPTIONS:
        build_options_tab(league_frame, context, settings->table.get_rows(), &settings->grid, handle_callback, me);
        break;
    case LEAGUE_SETUP_TAB_STRATEGY:
        build_strategy_tab(league_frame, context, settings->table.get_rows(), &settings->grid, handle_callback, me);
        break;
    default:
        break;
    }
    // The tab's grid, the last the builders put in the frame, keeps its scroll position
    // when the page is built again for a change.
    if (WM_MANAGER* content = league_frame != nullptr ? league_frame->get_content() : nullptr)
        for (WM_SCREEN_OBJECT* child : content->get_children())
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                settings_grids[0] = grid;
}

bool GAME_SETUP_PAGE::is_settings_control(const WM_SCREEN_OBJECT* object) const
{
    return settings != nullptr && settings->grid.find(object) != nullptr;
}

int32_t GAME_SETUP_PAGE::get_settings_button_command(const WM_SCREEN_OBJECT* object) const
{
    // 0 stands for "no settings button": an unknown object, a bound control of another kind, or no
    // settings built yet.
    const SETTING_BINDING* binding = settings != nullptr ? settings->grid.find(object) : nullptr;
    return binding != nullptr && binding->control == SETTING_CONTROL::BUTTON ? binding->command : 0;
}

GAME_SETUP_HANDLER get_game_setup_button_handler(int32_t command)
{
    return find_game_setup_command(command, GAME_SETUP_HANDLE_PAGE) != nullptr ? GAME_SETUP_HANDLE_PAGE
                                                                               : GAME_SETUP_HANDLE_CALLBACK;
}

WM_RESULT_CODE GAME_SETUP_PAGE::run_setting_case(WM_SCREEN_OBJECT* object)
{
    if (section_id != GAME_SETUP_SECTION_LEAGUE_SETUP)
        return run_world_setting_case(object);
    const SETTING_BINDING* binding = settings != nullptr ? settings->grid.find(object) : nullptr;
    // The league is looked up again: a control outliving its league changes nothing.
    if (binding == nullptr || get_league() == nullptr)
        return WM_RESULT_NOTHING;
    const int32_t command = binding->command;
    // The year to import settings from asks its question through the page's own case.
    if (command == STRATEGY_IMPORT_YEAR)
    {
        double value = 0;
        std::string text;
        CALENDAR_DATE date;
        // Only reads the control. A year above 0 goes on to the page's question, while 0 or less
        // ends here with nothing stored.
        read_setting_control(object, &value, &text, &date);
        return value > 0 ? handle_page(object, GAME_SETUP_HISTORICAL_SETTINGS, 0) : WM_RESULT_NOTHING;
    }
    if (!is_game_setup_command_wired(command, GAME_SETUP_HANDLE_CALLBACK))
        return WM_RESULT_NOTHING;
    // The context carries the row's message out of the dispatch, so it has to live until
    // keep_league_in_step has read it.
    NEW_GAME_TAB_CONTEXT context = make_game_setup_settings_context(db, league_id);
    const SETTING_CHANGE change = dispatch_setting_control(settings->table, settings->grid, context, object, db);
    if (!change.found)
        return WM_RESULT_NOTHING;
    // Fetched anew after the dispatch instead of being held across it, because the row's own work
    // has run in between.
    LEAGUE* league = get_league();
    if (league == nullptr)
        return WM_RESULT_NOTHING;
    const GAME_SETUP_SETTING_EFFECT effect = keep_league_in_step(db, *league, command, context.message);
    if (effect.run_managers)
        request_league_computer_managers(league_id);
    if (!effect.box_text.empty())
        message_box_ok_help(effect.box_title.c_str(), effect.box_text.c_str(), effect.box_help);
    // Rebuilding everything is the wider request, so the row's own rebuild is asked for only when
    // that one is not.
    if (effect.rebuild_all)
        request_rebuild_all();
    else if (change.rebuild)
        request_rebuild();
    return WM_RESULT_NOTHING;
}
