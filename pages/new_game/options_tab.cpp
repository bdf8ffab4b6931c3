/*
 * Turns a league's options into the rows of a settings tab and lays them out in a grid.
 * make_options_rows reads the league as it stands and adds the sections that fit it; rows carry
 * the member they edit and, where needed, a condition, an enabled test and a callback for after an
 * edit. The callbacks find the league through the context again instead of holding a pointer to
 * it. build_options_tab only draws a list made beforehand, and plain ifs decide part of that list,
 * so a changed league needs a fresh one. correct_league_options settles options that contradict
 * each other, on conditions that match the rows.
 */
#include "pages/new_game/options_tab.h"

#include <algorithm>
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/new_game/league_rows.h"
#include "pages/setting_rows/setting_row_grid.h"
#include "platform/translation.h"

const char* const OPTIONS_RECALC_WARNING =
    "Enabling ratings recalc with a time frame of one year as the base will produce unintended results when "
    "league totals modifying in enabled!";

namespace options_tab_impl
{
using CONTEXT = NEW_GAME_TAB_CONTEXT;
using ROW = SETTING_ROW<CONTEXT>;
using L = LEAGUE;

// Only the first sub-league is counted, and its count stands for the whole league when the playoff
// rows are chosen. A league without sub-leagues, or with an empty first entry, gives 0.
int32_t first_division_count(const LEAGUE& l)
{
    const auto* sub = l.sub_leagues.count > 0 ? static_cast<const SUB_LEAGUE*>(l.sub_leagues.items[0]) : nullptr;
    return sub != nullptr ? sub->divisions.count : 0;
}

bool is_power_of_two(int32_t n)
{
    // n & (n - 1) clears the lowest set bit, so only a single-bit number leaves 0: 4 & 3 is 0,
    // while 6 & 5 is 4. The test for n > 0 is needed because 0 would otherwise pass.
    return n > 0 && (n & (n - 1)) == 0;
}

// Shared by correct_league_options and playoff_rows, so the rounds are counted under the same
// condition that shows the format rows. Change it here rather than in one of the callers.
bool playoff_format_shown(const LEAGUE& l)
{
    return !l.rules_disable_playoffs && !l.playoffs.custom_playoffs;
}

// One-year recalculation with totals adjustment is a clash the user is told about.
bool warn_on_clash(CONTEXT& c)
{
    const LEAGUE* l = c.get_league();
    // rules_recalc_years holds the position in the "Ratings recalculation base" list, not a number
    // of years: 0 is one year, 1 is three years and 2 is five. The message is only left in the
    // context for the page to show; the user's choice is not undone.
    if (l != nullptr && l->rules_recalc_ratings && l->rules_adjust_totals_modifiers && l->rules_recalc_years == 0)
        c.message = translate(OPTIONS_RECALC_WARNING);
    return true;
}

// Has the callback signature so that the start date and weekday rows can use it directly. It
// answers false; a row whose edit also changes other rows wraps it and answers true itself.
bool align(CONTEXT& c, int32_t)
{
    if (LEAGUE* l = c.get_league())
        l->align_start_date();
    return false;
}

// Both the historical and the progressing section use this row, so the callback lives in one
// place. The modifiers are adjusted at once when the box is ticked; unticking it adjusts nothing.
void totals_box(LEAGUE_ROWS& t)
{
    t.box("Automatically adjust league totals modifiers after each season for historical accuracy",
          OPTIONS_ADJUST_TOTALS, &L::rules_adjust_totals_modifiers, true)
        .after = [](CONTEXT& c, int32_t)
    {
        if (LEAGUE* l = c.get_league(); l != nullptr && l->rules_adjust_totals_modifiers)
            l->adjust_total_modifiers();
        return warn_on_clash(c);
    };
}

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}
// A read-only row of where the schedule came from.
void source_row(LEAGUE_ROWS& t, const std::string& caption, const char* file)
{
    // The id 0 and stats_detail only satisfy the arguments of number(). The control, form and
    // field are all replaced below; without clearing the field the row would still be tied to the
    // league's statistics detail.
    auto& r = t.number(caption, 0, &L::stats_detail);
    r.control = SETTING_CONTROL::TEXT;
    r.form = SETTING_FORM::TEXT;
    r.field = {};
    // The name is copied into a string that the lambda holds by value, so the row does not depend
    // on the league's own text staying in place. A null name becomes an empty text.
    const std::string text = file != nullptr ? file : "";
    r.field.get_text = [text](const NEW_GAME_TAB_CONTEXT&, int32_t) { return text; };
}

// Declared ahead because make_options_rows calls the section builders before their definitions
// further down.
std::pair<int16_t, int16_t> season_years(const NEW_GAME_TAB_CONTEXT& c, int16_t span);
void schedule_and_allstar_rows(LEAGUE_ROWS& t, const NEW_GAME_TAB_CONTEXT& context);
void playoff_rows(LEAGUE_ROWS& t, const NEW_GAME_TAB_CONTEXT& context, const LEAGUE& league);
void hall_of_fame_rows(LEAGUE_ROWS& t);
} // namespace options_tab_impl

namespace oti = options_tab_impl;

// Brings a league's options into agreement where a row is hidden or disabled and the user
// therefore could not correct the value. A null league is ignored.
void correct_league_options(LEAGUE* league)
{
    if (league == nullptr)
        return;
    // The import row is shown only with financials on, so a tick left from before would otherwise
    // stay set out of sight.
    if (!league->rules_financials)
        league->rules_import_financials = false;
    // With a locked expansion draft the mode list is disabled, so the value is settled here as "No
    // Expansion Draft".
    if (league->historical_league && league->rules_auto_expand && league->rules_expansion_draft_locked)
        league->rules_hold_expansion_draft = false;
    // Ghost players and the block on fictional players exclude each other, and ghost players win.
    // The conditions are those of the block row: a historical league without a parent.
    if (league->parent_league_id == 0 && league->historical_league && league->rules_allow_ghost_players)
        league->rules_block_fictional_players = false;
    // The returned value is not used; the call is made for what it leaves in the league's playoff
    // record, which the round rows read.
    if (oti::playoff_format_shown(*league))
        league->get_playoff_rounds();
}

// Rows are decided in two ways. The plain ifs are settled here, while a condition given to when()
// goes with the rows added after it until another replaces it or when(nullptr) clears it. A
// condition left standing would therefore also hide the rows of the next section.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_options_rows(const NEW_GAME_TAB_CONTEXT& context)
{
    using oti::L;
    LEAGUE_ROWS t;
    const LEAGUE* league = context.get_league();
    // t.rows is a member, so a plain return would copy the whole vector with its callbacks;
    // std::move hands it over instead. Without a league the list is empty.
    if (league == nullptr)
        return std::move(t.rows);
    const bool top = league->parent_league_id == 0;
    // An open game's inaugural draft is scheduled from the league functions instead.
    if (top && !context.open_game)
    {
        t.heading("Team Rosters / Draft");
        // The callback runs for ticking and unticking alike: the expansion draft type becomes 1
        // either way, while next_draft_type follows the box, 1 when ticked and 0 when not.
        t.captioned_box("Inaugural Fantasy Draft", "Hold Draft", OPTIONS_FANTASY_DRAFT, &L::start_fantasy_draft, false)
            .after = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
        {
            if (LEAGUE* l = c.get_league())
            {
                l->expansion_draft.type = 1;
                l->next_draft_type = l->start_fantasy_draft ? 1 : 0;
            }
            return false;
        };
    }
    if (league->historical_league)
    {
        t.heading("Historical Progressing Options");
        t.box("Automatically expand league", OPTIONS_AUTO_EXPAND, &L::rules_auto_expand, true);
        t.when([](const L& l) { return l.rules_auto_expand; });
        t.list("Expansion Mode", OPTIONS_EXPANSION_MODE, &L::rules_hold_expansion_draft,
               {{"Hold Expansion Draft", 1}, {"No Expansion Draft", 0}}, true)
            .enabled = [](const NEW_GAME_TAB_CONTEXT& c)
        {
            const LEAGUE* l = c.get_league();
            return l != nullptr && !l->rules_expansion_draft_locked;
        };
        // Both options are tested because the draft choice keeps its value while automatic
        // expansion is off; testing it alone would show this row under a hidden parent.
        t.when([](const L& l) { return l.rules_auto_expand && l.rules_hold_expansion_draft; });
        // "None" is joined in front as value 0 because the generated numbers start at 1.
        t.list("Protected Players per Team", OPTIONS_PROTECTED_PLAYERS, &L::rules_protected_players,
               LEAGUE_ROWS::join({{"None", 0}}, LEAGUE_ROWS::numbers(1, 60, "")), true);
        t.when(nullptr);
        t.list("Base roles/positions on", OPTIONS_ROLES_FROM_STATS, &L::rules_roles_from_real_stats,
               {{"AI evaluation", 0}, {"Real life stats", 1}}, false);
        t.box("Automatically adjust League Strategy", OPTIONS_ADJUST_STRATEGY, &L::rules_auto_adjust_strategy, false);
        t.when([](const L& l) { return l.rules_financials; });
        t.box("Import adjusted financial settings after each year", OPTIONS_IMPORT_FINANCIALS,
              &L::rules_import_financials, false);
        t.when(nullptr);
        t.box("Retire players according to history", OPTIONS_RETIRE_BY_HISTORY, &L::rules_retire_by_history, false);
        // The callback makes the two options opposites at each edit: ticking recalculation turns
        // the totals adjustment off, and unticking it turns the adjustment on. The user can still
        // tick both afterwards through the totals box, which is why that box checks for the clash.
        t.box("Recalc player ratings based on real stats after each year", OPTIONS_RECALC_RATINGS,
              &L::rules_recalc_ratings, true)
            .after = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
        {
            // Recalculated ratings and adjusted totals pull against each other; one or
            // the other.
            if (LEAGUE* l = c.get_league())
                l->rules_adjust_totals_modifiers = !l->rules_recalc_ratings;
            return true;
        };
        // Shared by the rows that mean something only while ratings are recalculated. They stay
        // visible but disabled, unlike rows under when(), which are left out.
        const auto recalc_on = [](const NEW_GAME_TAB_CONTEXT& c)
        {
            const LEAGUE* l = c.get_league();
            return l != nullptr && l->rules_recalc_ratings;
        };
        t.box("Double weight of current year stats", OPTIONS_DOUBLE_CURRENT_YEAR, &L::rules_double_weight_current_year,
              false)
            .enabled = recalc_on;
        auto& base = t.list("Ratings recalculation base", OPTIONS_RECALC_BASE, &L::rules_recalc_years,
                            {{"1 year", 0}, {"3 years", 1}, {"5 years", 2}}, true);
        base.enabled = recalc_on;
        // Choosing "1 year" here can create the clash as well as ticking the totals box can, so
        // both places run the same check.
        base.after = [](NEW_GAME_TAB_CONTEXT& c, int32_t) { return oti::warn_on_clash(c); };
        t.list("Base Ratings on...", OPTIONS_NEUTRALIZED, &L::rules_ratings_on_neutralized_stats,
               {{"Real stats", 0}, {"Neutralized Stats", 1}}, false)
            .enabled = recalc_on;
        t.list("Base Rookie Fielding Ratings on...", OPTIONS_ROOKIE_FIELDING, &L::rules_rookie_fielding_base,
               {{"Current Season", 0}, {"3-Year Period", 1}, {"Entire Career", 2}}, false);
        oti::totals_box(t);
        t.note("(Does not work properly when ratings recalc with a base of one year is enabled!)");
    }
    else
    {
        t.heading("Progressing Options (apply when league year is pre-2007)");
        t.box("Automatically adjust League Strategy", OPTIONS_ADJUST_STRATEGY, &L::rules_auto_adjust_strategy, false);
        t.when([](const L& l) { return l.rules_financials; });
        t.box("Import adjusted financial settings after each year", OPTIONS_IMPORT_FINANCIALS,
              &L::rules_import_financials, false);
        t.when(nullptr);
        oti::totals_box(t);
        t.note("(Intended for fictional historical leagues)");
        // Ticking the box imports the modifiers at once. Unticking it calls nothing, so modifiers
        // already imported are not taken back here.
        t.box("Automatically import historical player-creation modifiers", OPTIONS_IMPORT_CREATION_MODIFIERS,
              &L::rules_import_creation_modifiers, true)
            .after = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
        {
            if (LEAGUE* l = c.get_league(); l != nullptr && l->rules_import_creation_modifiers)
                l->import_historical_creation_modifiers(false);
            return true;
        };
    }
    t.when(nullptr);
    t.heading("Player Options");
    t.number("Foreigner Percentage", OPTIONS_FOREIGNERS, &L::foreigner_percentage);
    // Ghost players are a setting of the top league only; a league with a parent does not get the
    // row.
    if (top)
    {
        t.box("Allow incomplete minor league rosters (ghost players)", OPTIONS_GHOST_PLAYERS,
              &L::rules_allow_ghost_players, true);
        if (league->historical_league)
            t.box("Block fictional player from reaching majors", OPTIONS_BLOCK_FICTIONAL,
                  &L::rules_block_fictional_players, false)
                .enabled = [](const NEW_GAME_TAB_CONTEXT& c)
            {
                const LEAGUE* l = c.get_league();
                return l != nullptr && !l->rules_allow_ghost_players;
            };
    }
    t.number("Created Age Min. (0 = Default)", OPTIONS_CREATED_AGE_MIN, &L::rules_created_age_min);
    t.number("Created Age Max. (0 = Default)", OPTIONS_CREATED_AGE_MAX, &L::rules_created_age_max);
    t.note("(Please set both age values! Otherwise they will be ignored.)");
    t.heading("Tracked Statistics Detail");
    t.list("Select Stats Detail", OPTIONS_STATS_DETAIL, &L::stats_detail,
           {{"Low Detail", 0}, {"Normal Detail", 1}, {"High Detail", 2}, {"Very High Detail", 3}}, false);
    if (top)
    {
        t.heading("Spring Training Options");
        // A running season's spring training is already planned or past.
        if (!context.open_game || league->league_state == 0 || league->league_state == 4)
            t.box("Schedule Spring Training", OPTIONS_SPRING_TRAINING, &L::rules_spring_training, false);
        else
            t.note("The Spring Training Settings can only be changed in the Offseason or Preseason!");
    }
    // States 0 and 4 are the ones in which the schedule may be changed, as for spring training
    // above. A game under creation passes whatever its state.
    t.heading("Schedule Options");
    // An open game's running season keeps its schedule and its all-star game.
    const bool season_open = !context.open_game || league->league_state == 0 || league->league_state == 4;
    if (!season_open)
        t.note("The Schedule can only be changed in the Offseason or Preseason!");
    else
        oti::schedule_and_allstar_rows(t, context);
    // Added in every state, also while the schedule is closed; the rows themselves disable what a
    // running season must keep.
    oti::playoff_rows(t, context, *league);
    oti::hall_of_fame_rows(t);
    return std::move(t.rows);
}

namespace options_tab_impl
{
// An open game's dates run over its season's years; a game under creation over its
// start year.
std::pair<int16_t, int16_t> season_years(const NEW_GAME_TAB_CONTEXT& c, int16_t span)
{
    // An open game ignores the span: season 2010 gives 2010 to 2011 for 0 as well as for 1. An
    // open game whose season year is not above 0 falls through to the world's start year.
    const LEAGUE* l = c.get_league();
    if (c.open_game && l != nullptr && l->season_year > 0)
        return {static_cast<int16_t>(l->season_year), static_cast<int16_t>(l->season_year + 1)};
    // With a start year of 1950, a span of 0 gives 1950 to 1950 and a span of 1 gives 1950 to
    // 1951. The year 2008 serves only when there is no game or no world to ask.
    const auto y = static_cast<int16_t>(c.game != nullptr && c.game->world != nullptr ? c.game->world->start_year
                                                                                        : 2008);
    return {y, static_cast<int16_t>(y + span)};
}

void schedule_and_allstar_rows(LEAGUE_ROWS& t, const NEW_GAME_TAB_CONTEXT& context)
{
    // The lookup is not tested here: make_options_rows has already returned when the league is
    // missing, and any new caller must do the same.
    const LEAGUE& league = *context.get_league();
    if (context.open_game)
        t.note("NOTE: Changes only take effect when re-generating the schedule!");
    const auto start_year = [](const NEW_GAME_TAB_CONTEXT& c) { return season_years(c, 0); };
    // A span of 0 keeps the opening day of a game under creation inside its start year. After an
    // edit the season's start is aligned with the preferred date.
    t.date("Season Start Date", OPTIONS_START_DATE, &L::preferred_start_date, start_year).after = oti::align;
    // References to rows point into a growing list, so each row is finished before the next is
    // added; adding one may move the earlier rows and leave the reference dangling.
    auto& force = t.box("Force Start on Certain Weekday", OPTIONS_FORCE_START_DAY, &L::rules_schedule_force_start_day,
                        true);
    // align answers false, but this box also enables or disables the weekday list beside it, so
    // the wrapper answers true.
    force.after = [](NEW_GAME_TAB_CONTEXT& c, int32_t id)
    {
        oti::align(c, id);
        return true;
    };
    force.line_weights = {1, 1};
    auto& weekday = t.list("", OPTIONS_START_WEEKDAY, &L::rules_schedule_preferred_start_day,
                           {{"Sunday", 1},
                            {"Monday", 2},
                            {"Tuesday", 3},
                            {"Wednesday", 4},
                            {"Thursday", 5},
                            {"Friday", 6},
                            {"Saturday", 7}},
                           false);
    // The list shares the line of the box before it, whose weights of 1 and 1 split the width in
    // halves. It has to follow that box directly.
    weekday.joins_line = true;
    weekday.captionless = true;
    weekday.after = oti::align;
    weekday.enabled = [](const NEW_GAME_TAB_CONTEXT& c)
    {
        const LEAGUE* l = c.get_league();
        return l != nullptr && l->rules_schedule_force_start_day;
    };
    t.box("Auto adjust date if matching XML schedule found", OPTIONS_AUTO_ADJUST_DATES,
          &L::rules_schedule_auto_adjust_dates, false)
        .line_weights = {1, 1};
    // The empty note fills the second half of the line, so the box above keeps to its own half.
    t.note("").joins_line = true;
    t.number("Number of Games per Team", OPTIONS_GAMES_PER_TEAM, &L::rules_schedule_games_per_team);
    t.captioned_box("Schedule Balance", "Use Balanced Schedule Format", OPTIONS_BALANCED, &L::rules_schedule_balanced,
                    false);
    t.list("Select Typical Series Length", OPTIONS_SERIES_LENGTH, &L::rules_schedule_typical_series,
           {{"1 Game", 1}, {"2 Games", 2}, {"3 Games", 3}, {"4 Games", 4}, {"5 Games", 5}}, false);
    // Interleague play is offered for exactly two sub-leagues; with one, or with three, the row is
    // left out.
    t.when([](const L& l) { return l.sub_leagues.count == 2; });
    t.captioned_box("Interleague Play", "Enabled", OPTIONS_INTERLEAGUE, &L::rules_schedule_inter_league, false);
    t.when(nullptr);
    if (context.open_game)
    {
        // Where the open game's schedule came from.
        const auto* second = league.sub_leagues.count > 1 ? static_cast<const SUB_LEAGUE*>(league.sub_leagues.items[1])
                                                          : nullptr;
        const auto* first = league.sub_leagues.count > 0 ? static_cast<const SUB_LEAGUE*>(league.sub_leagues.items[0])
                                                         : nullptr;
        // The first file name decides: when it is empty the second is not looked at. One file, or
        // a league without a second sub-league, gives a single row; otherwise each of the two
        // sub-leagues gets its own. A second sub-league means a count above 1, so the first was
        // read from the list too.
        if (league.schedule_file_1.length() == 0)
            t.note("Schedule has been created automatically or has been edited");
        else if (league.schedule_file_2.length() == 0 || second == nullptr)
            source_row(t, translate("Schedule loaded from file:"), league.schedule_file_1.c_str());
        else
        {
            source_row(t, std::string(first->abbr.c_str()) + translate(" schedule loaded from file:"),
                       league.schedule_file_1.c_str());
            source_row(t, std::string(second->abbr.c_str()) + translate(" schedule loaded from file:"),
                       league.schedule_file_2.c_str());
        }
    }
    t.heading("All-Star Game Options");
    t.box("Hold All-Star Game", OPTIONS_ALLSTAR_GAME, &L::allstar_game, true);
    t.when([](const L& l) { return l.allstar_game; });
    t.box("Automatically Schedule All-Star Game", OPTIONS_AUTO_ALLSTAR, &L::auto_schedule_allstar, true);
    // The date is the user's to set only when a game is held and is not scheduled automatically.
    t.when([](const L& l) { return l.allstar_game && !l.auto_schedule_allstar; });
    // The span of 1 lets the date of a game under creation fall in the year after its start year.
    t.date("All-Star Game Date", OPTIONS_ALLSTAR_DATE, &L::allstar_date,
           [](const NEW_GAME_TAB_CONTEXT& c) { return season_years(c, 1); });
    t.when(nullptr);
}

void playoff_rows(LEAGUE_ROWS& t, const NEW_GAME_TAB_CONTEXT& context, const LEAGUE& league_record)
{
    const LEAGUE* league = &league_record;
    t.heading("Playoff Options");
    if (!context.open_game)
        t.note("NOTE: Custom Playoff Options are only available after league creation.");
    t.box("Disable Playoffs", OPTIONS_DISABLE_PLAYOFFS, &L::rules_disable_playoffs, true);
    if (context.open_game && !league->rules_disable_playoffs)
    {
        // The playoff record is part of the league, so its address is taken from a fresh lookup at
        // each use and is null when the league is gone.
        auto playoffs = std::function<LEAGUE_PLAYOFFS*(const NEW_GAME_TAB_CONTEXT&, int32_t)>(
            [](const NEW_GAME_TAB_CONTEXT& c, int32_t) -> LEAGUE_PLAYOFFS*
            {
                LEAGUE* l = c.get_league();
                return l != nullptr ? &l->playoffs : nullptr;
            });
        // rules_disable_playoffs is only a placeholder for the box's member argument. The next
        // line binds the box to custom_playoffs; without it this row would switch the playoffs
        // off.
        auto& custom = t.box("Use Custom Playoffs", OPTIONS_CUSTOM_PLAYOFFS, &L::rules_disable_playoffs, true);
        custom.field = make_number_field(playoffs, &LEAGUE_PLAYOFFS::custom_playoffs);
        // Custom playoffs cannot be switched while a split season is on; the button below is left
        // out in that case as well.
        custom.enabled = [](const NEW_GAME_TAB_CONTEXT& c)
        {
            const LEAGUE* l = c.get_league();
            return l != nullptr && !l->playoffs.split_season;
        };
        custom.after = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
        {
            // Off again: the structure decides the format once more.
            if (LEAGUE* l = c.get_league(); l != nullptr && !l->playoffs.custom_playoffs)
                l->reset_playoffs();
            return true;
        };
        if (league->playoffs.custom_playoffs && !league->playoffs.split_season)
        {
            // The weights are set before the button is added, because they belong to the box and
            // make room for the button on its line.
            custom.line_weights = {1, 1};
            t.button("Customize Playoffs", OPTIONS_CUSTOMIZE_PLAYOFFS).joins_line = true;
        }
    }
    if (playoff_format_shown(*league))
    {
        const int32_t divisions = oti::first_division_count(*league);
        auto playoff_record = std::function<LEAGUE_PLAYOFFS*(const NEW_GAME_TAB_CONTEXT&, int32_t)>(
            [](const NEW_GAME_TAB_CONTEXT& c, int32_t) -> LEAGUE_PLAYOFFS*
            {
                LEAGUE* l = c.get_league();
                return l != nullptr ? &l->playoffs : nullptr;
            });
        // Shared by the split season and mode rows: both change how many rounds there are, so the
        // rounds are counted again before the rows for them are rebuilt.
        const auto recount = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
        {
            if (LEAGUE* l = c.get_league())
                l->get_playoff_rounds();
            return true;
        };
        // A split season is offered for 1, 2, 4 or 8 divisions in the first sub-league, for
        // example, but not for 0, 3 or 6.
        if (oti::is_power_of_two(divisions))
        {
            t.note("Split Season Format");
            auto& split = t.box("Enabled", OPTIONS_SPLIT_SEASON, &L::rules_disable_playoffs, true);
            split.joins_line = true;
            split.field = make_number_field(playoff_record, &LEAGUE_PLAYOFFS::split_season);
            split.after = recount;
        }
        // The mode and wildcard rows apply to a season that is not split, so a split season goes
        // straight on to the rounds.
        if (!league->playoffs.split_season)
        {
            std::vector<SETTING_CHOICE> modes;
            // Playing without wildcards needs a bracket that division winners can fill. Two or
            // four divisions get both modes, while three get only the wildcard mode. The test for
            // at most 2 also lets 0 through, which is_power_of_two refuses.
            if (divisions <= 2 || oti::is_power_of_two(divisions))
                modes.push_back({"No Wildcards, Division Winners qualify", 0});
            modes.push_back({"Division Winners plus Wildcard(s) qualify", 1});
            auto& mode = t.list("Play-Off Mode", OPTIONS_PLAYOFF_MODE, &L::stats_detail, modes, true);
            mode.field = make_number_field(playoff_record, &LEAGUE_PLAYOFFS::play_off_mode);
            mode.after = recount;
            // The playoffs under way keep their format.
            mode.enabled = [](const NEW_GAME_TAB_CONTEXT& c)
            {
                const LEAGUE* l = c.get_league();
                return l != nullptr && !(c.open_game && l->league_state == 3);
            };
            // A plain text showing the number, with no command id of its own; the user reaches it
            // only through the mode above.
            auto& wild = t.number("Number of Wildcard Teams per Sub-League", 0, &L::stats_detail);
            wild.control = SETTING_CONTROL::TEXT;
            wild.field = make_number_field(playoff_record, &LEAGUE_PLAYOFFS::num_wild_cards);
        }
        auto& rounds = t.number("Number of Playoff Rounds", 0, &L::stats_detail);
        rounds.control = SETTING_CONTROL::TEXT;
        rounds.field = make_number_field(playoff_record, &LEAGUE_PLAYOFFS::max_round);
        // The cap keeps n below PLAYOFF_ROUNDS whatever the record says, since n indexes the round
        // names and the best-of values. A count of 0 adds no round rows.
        const int32_t max_round = std::min<int32_t>(league->playoffs.max_round, PLAYOFF_ROUNDS);
        for (int32_t n = 0; n < max_round; ++n)
        {
            // Command ids are the base plus the round, so the third round uses OPTIONS_ROUND_NAME
            // + 2. The id ranges of names and best-of rows must therefore leave PLAYOFF_ROUNDS
            // free places each.
            auto& name = t.number(std::string(translate("Name of Round ")) + std::to_string(n + 1),
                                  OPTIONS_ROUND_NAME + n, &L::stats_detail);
            name.form = SETTING_FORM::TEXT;
            name.field = {};
            // n is captured by value because the lambda outlives the loop. The text is returned as
            // a new string, not as a pointer into the league.
            name.field.get_text = [n](const NEW_GAME_TAB_CONTEXT& c, int32_t) -> std::string
            {
                const LEAGUE* l = c.get_league();
                return l != nullptr ? l->playoffs.round_names[n].c_str() : "";
            };
            name.field.set_text = [n](NEW_GAME_TAB_CONTEXT& c, int32_t, const char* text)
            {
                if (LEAGUE* l = c.get_league())
                    l->playoffs.round_names[n].assign(text);
            };
            // The choices carry the series length itself, not a position in the list: "Best Of
            // Five" stores 5. Both accessors are replaced below, so stats_detail is never read or
            // written through this row.
            auto& best = t.list(std::string(translate("Best Of in Round ")) + std::to_string(n + 1),
                                OPTIONS_BEST_OF + n, &L::stats_detail,
                                {{"Best Of One", 1}, {"Best Of Three", 3}, {"Best Of Five", 5}, {"Best Of Seven", 7},
                                 {"Best Of Nine", 9}},
                                true);
            best.field.get = [n](const NEW_GAME_TAB_CONTEXT& c, int32_t) -> double
            {
                const LEAGUE* l = c.get_league();
                return l != nullptr ? l->playoffs.best_of[n] : 0;
            };
            best.field.set = [n](NEW_GAME_TAB_CONTEXT& c, int32_t, double v)
            {
                if (LEAGUE* l = c.get_league())
                    l->playoffs.best_of[n] = static_cast<uint16_t>(v);
            };
        }
    }
}

void hall_of_fame_rows(LEAGUE_ROWS& t)
{
    t.heading("Hall of Fame Requirements for automatic Induction");
    t.number("Minimum Hits", OPTIONS_HOF_HITS, &L::hof_hits);
    t.number("Minimum Home Runs", OPTIONS_HOF_HOMERUNS, &L::hof_homeruns);
    t.number("Minimum AVG", OPTIONS_HOF_AVG, &L::hof_avg);
    // The caption says "above", so this row must stay right after the average it qualifies. The
    // same holds for the wins minimum after the earned run average.
    t.number("Hits minimum for AVG above", OPTIONS_HOF_AVG_HITS, &L::hof_avg_hits);
    t.note("");
    t.number("Minimum VORP", OPTIONS_HOF_VORP, &L::hof_vorp);
    t.note("");
    t.number("Minimum Wins", OPTIONS_HOF_WINS, &L::hof_wins);
    t.number("Minimum Saves", OPTIONS_HOF_SAVES, &L::hof_saves);
    t.number("Maximum ERA", OPTIONS_HOF_ERA, &L::hof_era).precision = 2;
    t.number("Minimum Wins for ERA above", OPTIONS_HOF_ERA_WINS, &L::hof_era_wins);
}
} // namespace options_tab_impl

void build_options_tab(PANEL_FRAME* panel, const NEW_GAME_TAB_CONTEXT& context,
                       const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows, SETTING_ROW_GRID* grid,
                       WM_CALLBACK callback, intptr_t handler)
{
    // Checked before anything is allocated, so a missing panel, grid or league leaves everything
    // as it was.
    if (panel == nullptr || grid == nullptr || context.get_league() == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    // The lower bound of 4 keeps the division below from dividing by 0 when the skin gives no
    // usable height. A content height of 600 with rows of 24 shows 25 rows; a height smaller than
    // one row still asks for 1.
    const int32_t R = std::max(4, skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const int16_t two[2] = {1, 1};
    auto* tab = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 2, two,
                            static_cast<int16_t>(std::max(1, H / R)), oti::style("GRID_BLUE"),
                            oti::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    tab->row_limit = -1;
    // The row grid belongs to the caller and may have served an earlier build, so filling starts
    // again from row 0.
    grid->next_row = 0;
    // build_setting_rows picks what applies to this context, and the result is then turned into
    // grid rows. W / 2 - 1 is half the content width, matching the two equal columns.
    grid->build(tab, make_setting_grid_rows(rows, build_setting_rows(rows, context)), callback, handler,
                static_cast<int16_t>(W / 2 - 1));
    // The visible rows are updated once the grid is filled, and only then is the finished grid
    // handed to the panel.
    tab->update_visible_rows();
    panel->add_object(tab, true);
}
