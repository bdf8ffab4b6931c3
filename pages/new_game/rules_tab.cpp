#include "pages/new_game/rules_tab.h"

#include <algorithm>
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/new_game/league_rows.h"
#include "pages/setting_rows/setting_row_grid.h"
#include "platform/translation.h"
#include "util/random_numbers.h"

namespace rules_tab_impl
{
// The longest folder path the open game's rules take for the historical database.
constexpr int16_t HISTORICAL_IMPORT_PATH_LENGTH = 200;
using CONTEXT = NEW_GAME_TAB_CONTEXT;
using ROW = SETTING_ROW<CONTEXT>;

bool has_children(const DATABASE* game, int32_t league_id)
{
    if (game == nullptr || game->world == nullptr)
        return false;
    for (int32_t i = 0; i < game->world->leagues.count; ++i)
        if (const auto* l = static_cast<const LEAGUE*>(game->world->leagues.items[i]);
            l != nullptr && !l->deleted && l->parent_league_id == league_id)
            return true;
    return false;
}

SUB_LEAGUE* sub_league_of(const CONTEXT& c, int32_t s)
{
    LEAGUE* l = c.get_league();
    return l != nullptr && s < l->sub_leagues.count ? static_cast<SUB_LEAGUE*>(l->sub_leagues.items[s]) : nullptr;
}

void designated_hitter_rows(LEAGUE_ROWS& t, const LEAGUE& league)
{
    t.when(nullptr);
    t.heading("Designated Hitter Rule");
    for (int32_t s = 0; s < std::min(league.sub_leagues.count, 2); ++s)
    {
        t.note(s == 0 ? "Sub League 1 Designated Hitter Rule" : "Sub League 2 Designated Hitter Rule");
        ROW& r = t.box("Enabled", s == 0 ? RULES_DH_1 : RULES_DH_2, &LEAGUE::rules_rule_5, true);
        r.joins_line = true;
        r.field = make_number_field(std::function<SUB_LEAGUE*(const CONTEXT&, int32_t)>(
                                        [s](const CONTEXT& c, int32_t) { return sub_league_of(c, s); }),
                                    &SUB_LEAGUE::designated_hitter);
    }
}

std::vector<SETTING_CHOICE> roster_choices(bool no_limit)
{
    std::vector<SETTING_CHOICE> c;
    if (no_limit)
        c.push_back({"No Limit", 0});
    return LEAGUE_ROWS::join(c, LEAGUE_ROWS::numbers(15, 50, translate(" Players")));
}

std::pair<int16_t, int16_t> world_years(const CONTEXT& c)
{
    // An open game's dates run over its league's season and the next.
    if (const LEAGUE* l = c.get_league(); c.open_game && l != nullptr && l->season_year > 0)
    {
        // The world's own year too, so that a date of the running calendar year shows.
        const int32_t now = c.game != nullptr && c.game->world != nullptr ? c.game->world->date.get_year() : 0;
        const int32_t first = now > 0 ? std::min<int32_t>(l->season_year, now) : l->season_year;
        return {static_cast<int16_t>(first), static_cast<int16_t>(l->season_year + 1)};
    }
    const int32_t y = c.game != nullptr && c.game->world != nullptr ? c.game->world->start_year : 2008;
    return {static_cast<int16_t>(y), static_cast<int16_t>(y + 1)};
}

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}
} // namespace rules_tab_impl

namespace rti = rules_tab_impl;

bool has_feeder_league(DATABASE* game, const LEAGUE& league)
{
    return league.is_feeder_league(game);
}

int32_t get_suggested_draft_rounds(DATABASE* game, const LEAGUE& league)
{
    if (game == nullptr)
        return 5;
    int32_t affiliates = 0;
    int32_t clubs = 0;
    for (int32_t i = 0; i < game->teams.count; ++i)
    {
        const auto* team = static_cast<const TEAM*>(game->teams.items[i]);
        if (team == nullptr || team->deleted != 0)
            continue;
        if (team->league_id == league.league_id)
            ++clubs;
        if (const TEAM* parent = team->get_parent_team(game);
            parent != nullptr && team->team_id != parent->team_id && parent->league_id == league.league_id)
            ++affiliates;
    }
    const int32_t per_club = clubs > 0 ? round_to_long(static_cast<double>(affiliates) / clubs) : 0;
    return affiliates == 0 ? 5 * per_club + 5 : 5 * per_club;
}

std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_rules_rows(const NEW_GAME_TAB_CONTEXT& context)
{
    LEAGUE_ROWS t;
    const LEAGUE* league = context.get_league();
    if (league == nullptr)
        return std::move(t.rows);
    using L = LEAGUE;
    rti::designated_hitter_rows(t, *league);
    t.heading("Roster Rules");
    const bool children = rti::has_children(context.game, league->league_id);
    if (league->parent_league_id > 0)
    {
        if (league->feeder_league_id > 0)
        {
            t.number("Age Minimum (0 = None)", RULES_AGE_MINIMUM, &L::rules_age_minimum);
            t.number("Age Maximum (0 = None)", RULES_AGE_MAXIMUM, &L::rules_age_maximum);
        }
        t.list("Roster Size", RULES_ACTIVE_ROSTER, &L::rules_active_roster_limit, rti::roster_choices(true), false);
        t.note("NOTE: Do not set the roster limit of the lowest minor league level below 35.");
        t.heading("Other Roster & Financial Rules from Parent League apply!");
        return std::move(t.rows);
    }
    t.number("Age Minimum (0 = None)", RULES_AGE_MINIMUM, &L::rules_age_minimum);
    t.number("Age Maximum (0 = None)", RULES_AGE_MAXIMUM, &L::rules_age_maximum);
    // A league with minor leagues below it always has a roster limit.
    t.list("Active Roster Size", RULES_ACTIVE_ROSTER, &L::rules_active_roster_limit, rti::roster_choices(!children),
           true)
        .after = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
    {
        if (LEAGUE* l = c.get_league(); l != nullptr && l->rules_active_roster_limit == 0)
        {
            l->rules_secondary_roster_limit = 0;
            l->rules_expanded_roster_limit = 0;
            l->rules_foreigner_limit = 0;
            l->rules_foreigner_pitcher_limit = 0;
            l->rules_foreigner_hitter_limit = 0;
            l->rules_waiver_period_length = 0;
            l->rules_dfa_period_length = 1;
            l->rules_minor_league_options = false;
            l->rules_rule_5 = false;
        }
        return true;
    };
    t.list("Foreign Players Limit", RULES_FOREIGNER_LIMIT, &L::rules_foreigner_limit,
           LEAGUE_ROWS::join({{"No Limit", 0}, {"No Foreigners allowed", -1}, {"1 Player", 1}},
                             LEAGUE_ROWS::numbers(2, 10, translate(" Players"))),
           true)
        .after = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
    {
        if (LEAGUE* l = c.get_league(); l != nullptr && l->rules_foreigner_limit == -1)
            l->foreigner_percentage = 0;
        return true;
    };
    t.when([](const L& l) { return l.rules_foreigner_limit != 0; });
    t.list("Base Limit on", RULES_FOREIGNER_BASE, &L::rules_foreigner_limit_by_team,
           {{"League Nationality", 0}, {"Team Nationality", 1}}, true);
    t.when([](const L& l) { return l.rules_foreigner_limit > 0; });
    const int32_t foreign = std::max<int32_t>(league->rules_foreigner_limit, 1);
    const auto foreign_choices =
        LEAGUE_ROWS::join({{"No Limit", 0}, {"1 Player", 1}}, LEAGUE_ROWS::numbers(2, foreign, translate(" Players")));
    t.list("Foreign Pitcher Limit", RULES_FOREIGN_PITCHERS, &L::rules_foreigner_pitcher_limit, foreign_choices, true);
    t.list("Foreign Hitter Limit", RULES_FOREIGN_HITTERS, &L::rules_foreigner_hitter_limit, foreign_choices, true);
    t.when([](const L& l) { return l.rules_active_roster_limit != 0; });
    t.list("Expanded Roster Size", RULES_EXPANDED_ROSTER, &L::rules_expanded_roster_limit,
           LEAGUE_ROWS::join({{"Rule Disabled", 0}}, LEAGUE_ROWS::numbers(15, 70, translate(" Players"))), true);
    t.date("Roster Expansion Date", RULES_EXPANSION_DATE, &L::roster_expand_date, rti::world_years);
    t.list("Secondary (40-Man) Roster Size", RULES_SECONDARY_ROSTER, &L::rules_secondary_roster_limit,
           LEAGUE_ROWS::join({{"Rule Disabled", 0}},
                             LEAGUE_ROWS::numbers(std::max<int32_t>(15, league->rules_active_roster_limit), 70,
                                                  translate(" Players"))),
           true);
    rti::ROW& secondary = t.rows.back();
    // Without minor leagues below it there is nothing to keep a secondary roster for.
    if (context.open_game && !children)
        secondary.enabled = [](const NEW_GAME_TAB_CONTEXT&) { return false; };
    secondary.after = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
    {
        if (LEAGUE* l = c.get_league(); l != nullptr && l->rules_secondary_roster_limit == 0)
        {
            l->rules_waiver_period_length = 0;
            l->rules_dfa_period_length = 1;
            l->rules_minor_league_options = false;
            l->rules_rule_5 = false;
        }
        return true;
    };
    t.number("Min. Days of Service for one Service Year", RULES_SERVICE_DAYS, &L::rules_min_service_days);
    t.when([](const L& l) { return l.rules_active_roster_limit != 0 && l.rules_secondary_roster_limit != 0; });
    t.list("Waiver Period Length", RULES_WAIVER_PERIOD, &L::rules_waiver_period_length,
           LEAGUE_ROWS::join({{"Waiver Rule Disabled", 0}}, LEAGUE_ROWS::numbers(1, 30, translate(" Days"))), true);
    t.list("DFA Period Length", RULES_DFA_PERIOD, &L::rules_dfa_period_length,
           LEAGUE_ROWS::numbers(2, 30, translate(" Days")), true);
    t.captioned_box("Minor League Option Years", "Enable Option Years", RULES_OPTION_YEARS,
                    &L::rules_minor_league_options, false);
    t.box("Disable right to refuse minor league assignment", RULES_NO_ASSIGNMENT_REFUSAL,
          &L::rules_refuse_assignment_disabled, false);
    t.captioned_box("Rule 5 Draft", "Enable Rule 5 Draft", RULES_RULE_5, &L::rules_rule_5, true);
    t.when(nullptr);
    t.list("Disabled List Length", RULES_DISABLED_LIST, &L::rules_disabled_list_days,
           LEAGUE_ROWS::numbers(1, 30, translate(" Days")), false);

    t.heading("Trade Rules");
    t.captioned_box("Player Trades", "Enable Trading", RULES_TRADING, &L::rules_trading, true);
    t.when([](const L& l) { return l.rules_trading; });
    t.date("Trading Deadline Date", RULES_TRADE_DEADLINE, &L::trade_deadline_date, rti::world_years);
    t.captioned_box("Trades with other Major Leagues", "Enabled", RULES_TRADES_OTHER_LEAGUES,
                    &L::rules_trades_other_leagues, false);
    t.box("Allow trading of recently drafted players", RULES_TRADE_DRAFTEES, &L::rules_trade_recent_draftees, true);
    t.when([](const L& l) { return l.rules_trading && l.rules_amateur_draft; });
    t.box("Allow draft pick trading", RULES_DRAFT_PICK_TRADING, &L::rules_draft_pick_trading, false);

    t.when(nullptr);
    t.heading("Historical Rookies Options");
    t.box("Automatically Import Historical Rookies", RULES_IMPORT_ROOKIES, &L::rules_historical_import_rookies, true);
    t.note("(Disable Amateur Draft in order to assign imported rookies to original teams)");
    // The folder the rookies are imported from belongs to a game that exists: the open
    // game shows and takes it, a game being made says where it is set.
    if (context.open_game)
        t.text(std::string(translate("Database Path: ")) + league->historical_import_path.c_str(), RULES_DATABASE_PATH,
               &L::historical_import_path, rti::HISTORICAL_IMPORT_PATH_LENGTH);
    else
        t.note(std::string(translate("Database Path: ")) + translate("Please set after game has been created!"));

    t.heading("Amateur Draft Rules");
    {
        // On an open game the draft is switched on or off only before the season starts.
        const bool locked = context.open_game && league->league_state != 0;
        const std::string caption =
            std::string(translate("Amateur Draft")) +
            (locked ? translate(" (Can only be changed during preseason)") : "");
        t.captioned_box(caption, "Enable Amateur Draft", RULES_AMATEUR_DRAFT, &L::rules_amateur_draft, true).enabled =
            [](const NEW_GAME_TAB_CONTEXT& c)
        {
            const LEAGUE* l = c.get_league();
            return l != nullptr && (!c.open_game || l->league_state == 0);
        };
    }
    t.when([](const L& l) { return l.rules_amateur_draft; });
    t.date("Amateur Draft Date", RULES_DRAFT_DATE, &L::draft_date, rti::world_years).after =
        [](NEW_GAME_TAB_CONTEXT& c, int32_t)
    {
        // The draft is held from March on: a date in January or February moves there.
        if (LEAGUE* l = c.get_league(); l != nullptr && l->draft_date.get_month() < 3)
        {
            l->draft_date.set_month_and_year(3, l->draft_date.get_year());
            c.message = translate("The draft is only possible in March or later!");
        }
        return false;
    };
    t.list("Amateur Draft Number of Rounds", RULES_DRAFT_ROUNDS, &L::rules_amateur_draft_rounds,
           LEAGUE_ROWS::numbers(1, context.open_game ? 100 : 50, ""), true)
        .after = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
    {
        // The league's first-year draft follows the rule.
        if (LEAGUE* l = c.get_league())
            l->draft.rounds = static_cast<int16_t>(l->rules_amateur_draft_rounds);
        return true;
    };
    t.when([](const L& l) { return l.rules_amateur_draft && !l.rules_historical_import_rookies; });
    t.list("Generate Players for X Rounds", RULES_GENERATED_ROUNDS, &L::rules_draft_pool_rounds,
           LEAGUE_ROWS::numbers(0, 150, ""), true)
        .after = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
    {
        LEAGUE* l = c.get_league();
        if (l == nullptr)
            return true;
        const int32_t suggested = get_suggested_draft_rounds(c.game, *l);
        if (l->rules_draft_pool_rounds < suggested)
        {
            std::string text = translate("The size of the player draft pool is very low. This may result in the "
                                         "league running out of players in the long term. The suggested number of "
                                         "rounds is %n!");
            text.replace(text.find("%n"), 2, std::to_string(suggested));
            c.message = text;
        }
        return true;
    };
    t.when([](const L& l) { return l.rules_amateur_draft; });
    t.list("Amateur Draft Pool Reveal Date", RULES_POOL_REVEAL, &L::rules_draft_pool_reveal_days,
           LEAGUE_ROWS::numbers(5, 75, translate(" days prior to draft"), 5), false);
    DATABASE* game = context.game;
    t.when([game](const L& l) { return l.rules_amateur_draft && l.is_feeder_league(game); });
    t.list("Draft Feeding Mode", RULES_FEEDING_MODE, &L::rules_draft_feeding_mode,
           {{"Feeder League + Additional Players", 1}, {"Feeder League Players only", 0}}, false)
        .clamp_high = 1;

    t.when(nullptr);
    t.heading("Financial Rules");
    t.number("Average Attendance per Game", RULES_ATTENDANCE, &L::rules_average_attendance);
    t.when([](const L& l) { return l.rules_financials; });
    rti::ROW& ticket = t.number("Average Ticket Price", RULES_TICKET_PRICE, &L::rules_average_ticket_price);
    ticket.form = SETTING_FORM::MONEY_DECIMAL;
    t.number("Away team's gate share (%)", RULES_GATE_SHARE, &L::rules_visitor_gate_share).clamp_high = 100;
    t.when(nullptr);
    t.captioned_box("Financial System", "Enable Financials", RULES_FINANCIALS, &L::rules_financials, true);
    t.when([](const L& l) { return l.rules_financials; });
    t.list("Minimum Service Years for Free Agency", RULES_FA_YEARS, &L::rules_fa_minimum_years,
           LEAGUE_ROWS::join({{"No Free Agency", 0}, {"1 Year", 1}}, LEAGUE_ROWS::numbers(2, 12, translate(" Years"))),
           true)
        .after = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
    {
        // Arbitration comes before free agency, never with it or after it.
        if (LEAGUE* l = c.get_league())
        {
            uint16_t& arbitration = l->rules_salary_arbitration_minimum_years;
            if (arbitration >= l->rules_fa_minimum_years)
                arbitration = l->rules_fa_minimum_years == 0 ? 0 : static_cast<uint16_t>(l->rules_fa_minimum_years - 1);
            if (arbitration > 100)
                arbitration = 0;
        }
        return true;
    };
    t.captioned_box("Allow Free Agents from other Leagues", "Enabled", RULES_FA_FROM_OTHER_LEAGUES,
                    &L::rules_free_agents_from_other_leagues, false);
    t.when([](const L& l) { return l.rules_financials && l.rules_fa_minimum_years != 0; });
    t.captioned_box("Allow Free Agents to leave League", "Enabled", RULES_FA_LEAVE_LEAGUE,
                    &L::rules_free_agents_leave_other_leagues, false);
    t.captioned_box("Draft Pick Compensation for lost FA's", "Enable Compensation", RULES_FA_COMPENSATION,
                    &L::rules_fa_compensation, false);
    t.when([](const L& l) { return l.rules_financials; });
    t.list("Service Years Required for Arbitration", RULES_ARBITRATION_YEARS, &L::rules_salary_arbitration_minimum_years,
           LEAGUE_ROWS::join({{"No Arbitration", 0}, {"1 Year", 1}},
                             LEAGUE_ROWS::numbers(2, league->rules_fa_minimum_years - 1, translate(" Years"))),
           false);
    t.when([children](const L& l) { return l.rules_financials && children; });
    t.list("Minimum Service Years for Minor League FA", RULES_MINOR_FA_YEARS, &L::rules_minor_league_fa_minimum_years,
           LEAGUE_ROWS::join({{"No Minor League Free Agency", 0}, {"1 Year", 1}},
                             LEAGUE_ROWS::numbers(2, 12, translate(" Years"))),
           true);
    t.when([](const L& l) { return l.rules_financials; });
    t.money("Average Media Contract", RULES_MEDIA_CONTRACT, &L::rules_average_media_contract);
    t.list("Media Contract fixed?", RULES_MEDIA_FIXED, &L::rules_media_contract_fixed,
           {{"No, based on team market size", 0}, {"Yes, same contract for every team", 1}}, false);
    t.money("Salary Cap", RULES_SALARY_CAP, &L::rules_salary_cap);
    t.list("Team Owner controls Budget?", RULES_OWNER_BUDGET, &L::rules_owner_decides_budget,
           {{"No, entire revenue available", 0}, {"Yes, owner decides over budget", 1}}, false);
    t.list("Revenue Sharing", RULES_REVENUE_SHARING, &L::rules_revenue_sharing,
           {{"No revenue sharing", 0}, {"Luxury Tax", 1}, {"Set Percentage of Income", 2}}, true);
    t.when([](const L& l) { return l.rules_financials && l.rules_revenue_sharing == 1; });
    t.number("Soft Cap (% of average payroll):", RULES_SOFT_CAP, &L::rules_soft_cap_percent);
    t.number("Tax above Soft Cap (%):", RULES_SHARE_PERCENT, &L::rules_revenue_share_percent);
    t.when([](const L& l) { return l.rules_financials && l.rules_revenue_sharing == 2; });
    t.number("Shared Percentage of Income:", RULES_SHARE_PERCENT, &L::rules_revenue_share_percent);
    t.when([](const L& l) { return l.rules_financials; });
    t.money("Cash Maximum", RULES_CASH_MAXIMUM, &L::rules_cash_maximum);
    t.money("Average Scouting Budget", RULES_SCOUTING_BUDGET, &L::rules_average_scouting_budget).shown =
        [](const NEW_GAME_TAB_CONTEXT& c)
    {
        const LEAGUE* l = c.get_league();
        return l != nullptr && l->rules_financials && c.game->world != nullptr &&
               c.game->world->complete_scouting_system != 0;
    };
    t.money("Average Coach Salary", RULES_COACH_SALARY, &L::rules_average_coach_salary);
    t.money("Minimum Player Salary", RULES_MINIMUM_SALARY, &L::rules_minimum_salary);
    static constexpr const char* salary_captions[8] = {
        "Poor Quality Player typical Salary",    "Fair Quality Player typical Salary",
        "Below Average Quality Player typical Salary", "Average Quality Player typical Salary",
        "Above Average Quality Player typical Salary", "Good Quality Player typical Salary",
        "Star Quality Player typical Salary",    "Super Star Quality Player typical Salary"};
    uint32_t L::*salaries[8] = {&L::rules_player_salary0, &L::rules_player_salary1, &L::rules_player_salary2,
                                &L::rules_player_salary3, &L::rules_player_salary4, &L::rules_player_salary5,
                                &L::rules_player_salary6, &L::rules_player_salary7};
    for (int32_t q = 7; q >= 0; --q)
        t.money(salary_captions[q], RULES_PLAYER_SALARY_0 + q, salaries[q]);
    return std::move(t.rows);
}

void build_rules_tab(PANEL_FRAME* panel, const NEW_GAME_TAB_CONTEXT& context,
                     const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows, SETTING_ROW_GRID* grid,
                     WM_CALLBACK callback, intptr_t handler)
{
    LEAGUE* league = context.get_league();
    if (panel == nullptr || grid == nullptr || league == nullptr)
        return;
    // The row that offers draft pick trading is away while there is no draft.
    if (league->parent_league_id == 0 && league->rules_trading && !league->rules_amateur_draft)
        league->rules_draft_pick_trading = false;
    // An open top league without minor leagues keeps no secondary roster: its list shows
    // the old value, disabled, and the rows that depend on it follow the cleared one.
    if (context.open_game && league->parent_league_id == 0 && league->rules_active_roster_limit != 0 &&
        !rti::has_children(context.game, league->league_id))
        league->rules_secondary_roster_limit = 0;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int32_t R = std::max(4, skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const int16_t bottom = league->parent_league_id > 0 ? static_cast<int16_t>(std::min<int32_t>(H - 1, 10 * R - 1))
                                                        : static_cast<int16_t>(H - 1);
    const int16_t two[2] = {1, 1};
    auto* tab = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), bottom, 2, two,
                            static_cast<int16_t>(std::max(1, (bottom + 1) / R)), rti::style("GRID_BLUE"),
                            rti::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    tab->row_limit = -1;
    grid->next_row = 0;
    const std::function<std::string(double, bool)> money = [&context](double v, bool cents)
    {
        return std::string(cents ? context.game->format_money_decimal(v, true).c_str()
                                 : context.game->format_money(static_cast<int32_t>(v), true).c_str());
    };
    grid->build(tab, make_setting_grid_rows(rows, build_setting_rows(rows, context, money)), callback, handler,
                static_cast<int16_t>(W / 2 - 1));
    tab->update_visible_rows();
    panel->add_object(tab, true);
}
