/*
 * Turns one season of a historical database folder into a wizard league, apart from the screen.
 * The row makers return settings rows that write straight to the game's import options or to the
 * league under creation, so the pages keep no copy of their values. The import reads those same
 * options, which means the folder and season have to be set before it runs. The league it makes is
 * what the minor roster and options rows edit afterwards. Two of the row makers also settle
 * contradicting league rules while they build, so merely asking for rows can change the league.
 */
#include "pages/new_game/wizard/wizard_historical.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/new_game/new_game_setup.h"
#include "pages/setting_rows/setting_number.h"
#include "platform/translation.h"

namespace wizard_historical_impl
{
using CONTEXT = NEW_GAME_TAB_CONTEXT;
using ROW = SETTING_ROW<CONTEXT>;
using ROWS = std::vector<ROW>;

// Finds the record the import rows edit. It belongs to the game and not to a league, so these rows
// work before any league exists. A context without a game gives null, which the lambdas below test
// before use. The record id is ignored because a game has one set of import options.
HISTORICAL_IMPORT_OPTIONS* options_of(const CONTEXT& c, int32_t)
{
    return c.game != nullptr ? &c.game->historical_import_options : nullptr;
}
// A std::function object and not the bare function, because check() deduces its record type from
// this argument, and a plain function name would not match a std::function parameter during
// template deduction.
const std::function<HISTORICAL_IMPORT_OPTIONS*(const CONTEXT&, int32_t)> options_record = options_of;

// Asks the context on each call, so a row carries no league pointer of its own. The answer may be
// null, and the lambdas that use the league test for that.
LEAGUE* league_of(const CONTEXT& c, int32_t)
{
    return c.get_league();
}
const std::function<LEAGUE*(const CONTEXT&, int32_t)> league_record = league_of;

// Sets only what the rows here have in common; everything else keeps the row type's defaults until
// the caller adds a field, choices or layout. Rows that take no input, such as notes and headings,
// pass 0 as their command.
ROW make(SETTING_CONTROL control, const char* caption, int32_t command)
{
    ROW r;
    r.control = control;
    r.caption = caption;
    r.command = command;
    return r;
}

// Ties a check box to one member of a record. R is deduced from both the record getter and the
// member pointer, so pairing the league getter with an import option does not compile. Pass
// rebuild as true when another row depends on the value, as the expansion draft box depends on the
// automatic expansion box.
template <class R, class M>
ROW check(const char* caption, int32_t command, const std::function<R*(const CONTEXT&, int32_t)>& record, M R::*member,
          bool rebuild)
{
    ROW r = make(SETTING_CONTROL::CHECK, caption, command);
    r.field = make_number_field(record, member);
    r.rebuild = rebuild;
    return r;
}

// Ties a list to one import option. Each choice pairs a caption with the number that stands for it
// in the option, so the numbers must stay as they are even if captions are reworded. M is left
// open so that options of different number types can share this helper.
template <class M>
ROW option_list(const char* caption, int32_t command, M HISTORICAL_IMPORT_OPTIONS::*member,
                std::vector<SETTING_CHOICE> choices)
{
    ROW r = make(SETTING_CONTROL::LIST, caption, command);
    r.field = make_number_field(options_record, member);
    r.choices = std::move(choices);
    return r;
}

// A playing-time limit: a whole number, a negative one stored as 0.
ROW limit(const char* caption, int32_t command, int32_t HISTORICAL_IMPORT_OPTIONS::*member)
{
    ROW r = make(SETTING_CONTROL::EDIT, caption, command);
    r.field = make_number_field(options_record, member);
    r.form = SETTING_FORM::INTEGER;
    r.max_length = 10;
    r.clamp_low = 0;
    return r;
}

// Moves a set date to the year, day and month kept.
void move_to_year(CALENDAR_DATE& date, int16_t year)
{
    // Year 0 marks a date that was not set, and giving it a year would make it look like a real
    // one. A set date in 1950 moved into a world playing 2031 becomes the same day and month of
    // 2031.
    if (date.get_year() != 0)
        date.set_year(year);
}
} // namespace wizard_historical_impl

namespace whi = wizard_historical_impl;

// Goes through the club file once for its lowest and highest year. It answers false for a folder
// without that file, a failed read or a file with no positive year, and *first and *last are
// written only on success, so the caller's values survive a failure. Gaps do not show: a file with
// only 1901 and 1950 gives 1901 to 1950.
bool read_historical_season_range(const char* folder, int32_t* first, int32_t* last)
{
    HISTORICAL_FILES files(folder != nullptr ? folder : "");
    if (!files.has(HISTORICAL_TEAMS))
        return false;
    // 0 stands for "no year seen yet", so the first year has to replace low outright; a plain
    // minimum would stay at 0. The years 1903, 1901 and 1950 take low to 1903 and then 1901, and
    // high to 1903 and then 1950.
    int32_t low = 0;
    int32_t high = 0;
    std::vector<HISTORICAL_ROW> none;
    const bool read = files.read_rows(
        HISTORICAL_TEAMS,
        [&](const HISTORICAL_RECORD& r)
        {
            if (const int32_t y = r.field_year(TEAMS_COL::YEAR); y > 0)
            {
                low = low == 0 ? y : std::min(low, y);
                high = std::max(high, y);
            }
            // The row is declined once its year is noted, since only the two bounds are wanted
            // from the file.
            return false;
        },
        &none);
    if (!read || low == 0)
        return false;
    *first = low;
    *last = high;
    return true;
}

// "between 1871 and 2024": the chosen folder's own seasons, or the database's seasons in
// general before one is chosen.
std::string get_wizard_season_range_text(const DATABASE* game)
{
    // The folder is read anew on each call, so the text follows a newly chosen folder and there is
    // no stored range to refresh.
    int32_t first = 0;
    int32_t last = 0;
    if (game != nullptr &&
        read_historical_season_range(game->historical_import_options.source_folder.get_path(), &first, &last))
        return std::string(translate("between ")) + std::to_string(first) + translate(" and ") +
               std::to_string(last);
    // Reached without a game or when the folder yields no range; it completes the page's "any
    // season ..." sentence without numbers.
    return translate("that the database holds");
}

// Does not judge the season beyond raising the years just before the first one: 1850 becomes 1871,
// while 1790 stays 1790 and is refused when the import starts. Null, empty or digitless text gives
// back current, so clearing the field does not lose the season.
int32_t read_wizard_season_year(const char* text, int32_t current)
{
    const std::string_view typed = text != nullptr ? text : "";
    if (typed.find_first_of("0123456789") == std::string_view::npos)
        return current;
    // Bounded while still a double, because converting a double outside the range of int32_t is
    // undefined. A huge entry ends as 1000000.
    const double value = std::clamp(parse_setting_number(typed, false), -1.0e6, 1.0e6);
    auto year = static_cast<int32_t>(value);
    if (year >= 1801 && year < WIZARD_FIRST_HISTORICAL_YEAR)
        year = WIZARD_FIRST_HISTORICAL_YEAR;
    return year;
}

// Builds the page from top to bottom in the order the rows are pushed, or an empty list without a
// game. The season range and the start year inside the notes are filled in during the build, while
// the fields read the options through their getters.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_wizard_historical_database_rows(const NEW_GAME_TAB_CONTEXT& c)
{
    using whi::ROW;
    whi::ROWS rows;
    const HISTORICAL_IMPORT_OPTIONS* o = whi::options_of(c, 0);
    if (o == nullptr)
        return rows;
    rows.push_back(whi::make(SETTING_CONTROL::NOTE,
                             "In order to create a historical league, VORN needs to import data from a "
                             "historical database. Please select "
                             "the path to the database below first, and then enter the season you would like "
                             "to import. Supported is any "
                             "season {RANGE}. You may also import the entire history up to the year, but "
                             "this makes the import take "
                             "longer!",
                             0));
    // The range is the chosen folder's own, not a fixed one.
    if (std::string& note = rows.back().caption; note.find("{RANGE}") != std::string::npos)
        note.replace(note.find("{RANGE}"), 7, get_wizard_season_range_text(c.game));
    rows.push_back(whi::make(SETTING_CONTROL::BUTTON, "Select Path to Database", WIZARD_HISTORICAL_FOLDER));
    // Shows the chosen path beside the button. It has a getter and no setter, so this row cannot
    // change the folder itself.
    ROW path = whi::make(SETTING_CONTROL::TEXT, "", 0);
    path.form = SETTING_FORM::TEXT;
    path.captionless = true;
    path.joins_line = true;
    // The row outlives this call, so its lambda fetches the options from the context it is handed
    // and does not capture o.
    path.field.get_text = [](const NEW_GAME_TAB_CONTEXT& context, int32_t)
    {
        const HISTORICAL_IMPORT_OPTIONS* options = whi::options_of(context, 0);
        return std::string(options != nullptr ? options->source_folder.get_path() : "");
    };
    rows.push_back(std::move(path));
    // A text row, so that the setter below receives the raw typing and can apply its own treatment
    // of digitless entries and of the years 1801 to 1870.
    ROW year = whi::make(SETTING_CONTROL::EDIT, "Season Year", WIZARD_SEASON_YEAR);
    year.form = SETTING_FORM::TEXT;
    year.max_length = 20;
    year.field.get_text = [](const NEW_GAME_TAB_CONTEXT& context, int32_t)
    {
        const HISTORICAL_IMPORT_OPTIONS* options = whi::options_of(context, 0);
        return options != nullptr ? std::to_string(options->start_year) : std::string();
    };
    year.field.set_text = [](NEW_GAME_TAB_CONTEXT& context, int32_t, const char* text)
    {
        if (HISTORICAL_IMPORT_OPTIONS* options = whi::options_of(context, 0))
            options->start_year = read_wizard_season_year(text, options->start_year);
    };
    rows.push_back(std::move(year));
    rows.push_back(whi::make(SETTING_CONTROL::NOTE, "NOTE: Pre-1901 leagues start with an inaugural draft.", 0));
    rows.push_back(whi::check("Import complete history", WIZARD_COMPLETE_HISTORY, whi::options_record,
                              &HISTORICAL_IMPORT_OPTIONS::complete_history, false));
    // Translated with %y still in place and filled in afterwards, so the phrase to translate is
    // the same for every season. With a start year of 1950 it reads "the stats from 1950 to the
    // end of the player's career". A translation without %y is left as it is.
    std::string ratings =
        translate("Now please select the way VORN generates player current & potential ratings for the imported "
                  "players. 'Neutralized Stats' uses park-neutralized stats for current ratings. 'Career Totals' uses "
                  "the entire career of the player, 'Remaining Career' uses the stats from %y to the end of the "
                  "player's career, and 'Peak Seasons' bases the potential ratings only on the peak seasons of a "
                  "players entire career. Further, you can specify if the game generates proper lefty/righty split "
                  "ratings or even ratings.");
    if (const size_t at = ratings.find("%y"); at != std::string::npos)
        ratings.replace(at, 2, std::to_string(o->start_year));
    ROW note = whi::make(SETTING_CONTROL::NOTE, "", 0);
    note.caption = ratings;
    rows.push_back(std::move(note));
    rows.push_back(whi::option_list("Base Current Ratings on...", WIZARD_CURRENT_BASIS,
                                    &HISTORICAL_IMPORT_OPTIONS::current_ratings_basis,
                                    {{"Real Stats", 0}, {"Neutralized Stats", 1}}));
    rows.push_back(whi::option_list("Base Potential Ratings on...", WIZARD_POTENTIAL_BASIS,
                                    &HISTORICAL_IMPORT_OPTIONS::potential_basis,
                                    {{"Career Totals", 0},
                                     {"Remaining Years of Career", 1},
                                     {"Peak Seasons of Career", 2},
                                     {"Remaining Peak Seasons", 3}}));
    rows.push_back(whi::option_list("Base Fielding Ratings on...", WIZARD_FIELDING_BASIS,
                                    &HISTORICAL_IMPORT_OPTIONS::fielding_basis,
                                    {{"Imported Season", 0}, {"3-Year Period", 1}, {"Entire Career", 2}}));
    rows.push_back(whi::check("Generate random L/R Splits", WIZARD_RANDOM_SPLITS, whi::options_record,
                              &HISTORICAL_IMPORT_OPTIONS::random_splits, false));
    rows.push_back(whi::make(SETTING_CONTROL::NOTE,
                             "You may now define playing time limits the game uses to properly adjust player ratings. "
                             "If no limits are used, a player going 3-4 the entire year would get inflated ratings, "
                             "and vice-versa.",
                             0));
    rows.push_back(whi::make(SETTING_CONTROL::HEADING, "Adjust Hitters Options", 0));
    // The four limit rows are picked out by the loop below through their command range, 6034 to
    // 6037. Another command placed inside that range would get the wide caption too.
    rows.push_back(whi::limit("Adjust Hitters with fewer than X At-Bat", WIZARD_ADJUST_HITTERS,
                              &HISTORICAL_IMPORT_OPTIONS::hitters_adjust_limit));
    rows.push_back(whi::limit("Weaken Hitters with fewer than X At-Bat", WIZARD_WEAKEN_HITTERS,
                              &HISTORICAL_IMPORT_OPTIONS::hitters_weaken_limit));
    rows.push_back(whi::make(SETTING_CONTROL::HEADING,
                             "Adjust Pitchers Options (Starters get the quadruple number of IP applied)", 0));
    rows.push_back(whi::limit("Adjust Pitchers with fewer than X Innings", WIZARD_ADJUST_PITCHERS,
                              &HISTORICAL_IMPORT_OPTIONS::pitchers_adjust_limit));
    rows.push_back(whi::limit("Weaken Pitchers with fewer than X Innings", WIZARD_WEAKEN_PITCHERS,
                              &HISTORICAL_IMPORT_OPTIONS::pitchers_weaken_limit));
    // The limits' captions are long: their caption cells take two thirds of the line.
    for (ROW& r : rows)
        if (r.command >= WIZARD_ADJUST_HITTERS && r.command <= WIZARD_WEAKEN_PITCHERS)
            r.line_weights = {2, 1};
    return rows;
}

// Gives no rows for a missing league or one not marked historical. The two boxes edit linked
// rules: full rosters are stored inverted, as ghost players not being allowed, and blocking
// fictional players is open only while rosters are full.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_wizard_minor_roster_rows(const NEW_GAME_TAB_CONTEXT& c)
{
    using whi::ROW;
    whi::ROWS rows;
    LEAGUE* league = c.get_league();
    if (league == nullptr || !league->historical_league)
        return rows;
    // Ghost players fill the minor leagues' rosters: no fictional players exist to block.
    if (league->rules_allow_ghost_players)
        league->rules_block_fictional_players = false;
    rows.push_back(whi::make(
        SETTING_CONTROL::NOTE,
        "Please specify if you want the minor leagues to require complete rosters. If enabled, the game will fill the "
        "minor leagues with fictional players. If disabled, no fictional players are generated and ghost players are "
        "used to fill empty roster spots when simulating minor league games. If you use full roster, you may block "
        "fictional players from reaching the major leagues.",
        0));
    ROW full = whi::make(SETTING_CONTROL::CHECK, "Require full minor league rosters", WIZARD_FULL_MINOR_ROSTERS);
    full.field.get = [](const NEW_GAME_TAB_CONTEXT& context, int32_t)
    {
        const LEAGUE* l = context.get_league();
        // Ticked means ghost players are off; a missing league reads as unticked.
        return l != nullptr && !l->rules_allow_ghost_players ? 1.0 : 0.0;
    };
    full.field.set = [](NEW_GAME_TAB_CONTEXT& context, int32_t, double v)
    {
        // The inverse of the getter: ticking passes 1 and turns ghost players off, unticking
        // passes 0 and turns them on.
        if (LEAGUE* l = context.get_league())
            l->rules_allow_ghost_players = v == 0;
    };
    full.field.low = 0;
    full.field.high = 1;
    // Needed because the next row is enabled by this value, and because the block rule is cleared
    // while the rows are being made.
    full.rebuild = true;
    rows.push_back(std::move(full));
    ROW block = whi::check("Block fictional players from reaching majors", WIZARD_BLOCK_FICTIONAL_PLAYERS,
                           whi::league_record, &LEAGUE::rules_block_fictional_players, false);
    block.enabled = [](const NEW_GAME_TAB_CONTEXT& context)
    {
        const LEAGUE* l = context.get_league();
        return l != nullptr && !l->rules_allow_ghost_players;
    };
    rows.push_back(std::move(block));
    return rows;
}

// Gives no rows without a league. A draft without expansion is ruled out twice: the rule is
// cleared here when expansion is off, and the draft box below is disabled by the same condition.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_wizard_historical_options_rows(const NEW_GAME_TAB_CONTEXT& c)
{
    using whi::ROW;
    whi::ROWS rows;
    LEAGUE* league = c.get_league();
    if (league == nullptr)
        return rows;
    // No expansion, no expansion draft.
    if (!league->rules_auto_expand)
        league->rules_hold_expansion_draft = false;
    rows.push_back(whi::make(
        SETTING_CONTROL::NOTE,
        "In your historical league, you can either have the players develop based on their talent ratings or the way "
        "they did in reality. If enabling the following option, players will get recalculated ratings before each "
        "season, and primary positions based on where they played in real life.",
        0));
    ROW recalc = whi::check("Recalculate player ratings before each season using real stats",
                            WIZARD_RECALCULATE_RATINGS, whi::league_record, &LEAGUE::rules_recalc_ratings, true);
    // Recalculated ratings follow the real seasons: the totals modifiers stay as they
    // are and the positions come from where the players really played.
    recalc.after = [](NEW_GAME_TAB_CONTEXT& context, int32_t)
    {
        if (LEAGUE* l = context.get_league())
        {
            // One tick drives three rules. With recalculation on, the totals modifiers go off and
            // roles come from real stats; with it off, both flip back. An earlier separate choice
            // for either of the two is overwritten.
            l->rules_adjust_totals_modifiers = !l->rules_recalc_ratings;
            l->rules_roles_from_real_stats = l->rules_recalc_ratings;
        }
        return true;
    };
    rows.push_back(std::move(recalc));
    rows.push_back(whi::make(
        SETTING_CONTROL::NOTE,
        "Now please select whether you want the league to expand at the proper time, and whether you want to hold an "
        "expansion draft a league expansion took place. If enabled, the game will also automatically handle team name "
        "& nickname changes, league alignment changes, and update ballpark names and park factors.",
        0));
    rows.push_back(
        whi::check("Automatically expand league", WIZARD_AUTO_EXPAND, whi::league_record, &LEAGUE::rules_auto_expand, true));
    ROW draft = whi::check("Hold expansion draft", WIZARD_EXPANSION_DRAFT, whi::league_record,
                           &LEAGUE::rules_hold_expansion_draft, true);
    // Follows the automatic expansion box, whose rebuild flag lets this state and the cleared rule
    // show after it is changed.
    draft.enabled = [](const NEW_GAME_TAB_CONTEXT& context)
    {
        const LEAGUE* l = context.get_league();
        return l != nullptr && l->rules_auto_expand;
    };
    rows.push_back(std::move(draft));
    rows.push_back(whi::make(SETTING_CONTROL::NOTE,
                             "VORN supports importing adjusted financial settings after each season. When you start in "
                             "1940 for example, ticket prices, attendance and salaries are low, but will increase once "
                             "you progress in time.",
                             0));
    rows.push_back(whi::check("Enable automatic import of financial settings", WIZARD_IMPORT_FINANCIALS,
                              whi::league_record, &LEAGUE::rules_import_financials, false));
    return rows;
}

// Each branch writes fixed values over whatever the league had, so call it with the final answer
// about minor leagues and before any hand-made changes to these rules. The expanded roster limit
// is the exception: the branch without minor leagues leaves it alone. A null league is ignored.
void set_wizard_minor_league_rules(LEAGUE* league, bool has_minor_leagues)
{
    if (league == nullptr)
        return;
    if (has_minor_leagues)
    {
        league->rules_secondary_roster_limit = 40;
        league->rules_expanded_roster_limit = 40;
        league->rules_minor_league_options = true;
        league->rules_rule_5 = true;
        league->rules_waiver_period_length = 3;
        league->rules_dfa_period_length = 10;
        league->rules_minor_league_fa_minimum_years = 6;
        return;
    }
    // The reserve roster rule; the expanded roster limit is the league's own choice.
    league->rules_secondary_roster_limit = 0;
    league->rules_minor_league_options = false;
    league->rules_rule_5 = false;
    league->rules_waiver_period_length = 0;
    league->rules_dfa_period_length = 0;
    league->rules_minor_league_fa_minimum_years = 0;
}

// The first match wins. The game's own folder and the sample count only when they hold the club
// file, so a path without a databank is passed over, while the custom "stats" folder only has to
// be enterable. The base folder is the last resort and is returned without checking whether
// "stats" was entered.
FOLDER get_wizard_historical_start_folder(DATABASE* game)
{
    if (game != nullptr && HISTORICAL_FILES(game->historical_import_options.source_folder.get_path()).has(HISTORICAL_TEAMS))
        return game->historical_import_options.source_folder;
    FOLDER sample("$MYCUSTDATA");
    if (sample.enter("historical_sample", false) && HISTORICAL_FILES(sample.get_path()).has(HISTORICAL_TEAMS))
        return sample;
    FOLDER custom("$MYCUSTDATA");
    if (custom.enter("stats", false))
        return custom;
    FOLDER base("$MYBASEDATA");
    base.enter("stats", false);
    return base;
}

// Works in three stages: refuse, import, then line up the dates. The refusals come before anything
// is written, so a season that is too early leaves the options and the world as they were. error
// may be null; note is handed on to the import.
int32_t import_wizard_historical_league(DATABASE* game, bool on_creation, std::string* error, std::string* note)
{
    // Put together first because all the failure paths below use it; the range helper copes with a
    // null game.
    const std::string refused_text = std::string("Please make sure the year is ") +
                                     get_wizard_season_range_text(game) +
                                     ", and the path to the database is correct!";
    const char* refused = refused_text.c_str();
    if (game == nullptr || game->world == nullptr)
    {
        if (error != nullptr)
            *error = translate(refused);
        return 0;
    }
    HISTORICAL_IMPORT_OPTIONS& options = game->historical_import_options;
    // Only the lower bound is tested here. A later season that the folder does not have is left to
    // the import, whose failure ends in the 0 returned below.
    if (options.start_year < WIZARD_FIRST_HISTORICAL_YEAR)
    {
        if (error != nullptr)
            *error = translate(refused);
        return 0;
    }
    // The wizard's league starts in its season: no statistics carried into the next.
    options.keep_season_statistics = 0;
    std::string import_error;
    const int32_t league_id = run_historical_import(HISTORICAL_IMPORT_LEAGUE, game, &import_error, note);
    LEAGUE* league = game->get_league(league_id);
    // Both are tested because the date changes below write through the pointer, so a nonzero id
    // must also resolve to a league.
    if (league_id == 0 || league == nullptr)
    {
        if (error != nullptr)
            *error = std::string(translate("The loading of the historical league failed. ")) + translate(refused);
        return 0;
    }
    if (on_creation)
    {
        // The world starts in the imported season, every league's dates and every
        // scheduled game with it.
        START_YEAR_EDIT(game).apply(std::to_string(options.start_year).c_str());
        return league_id;
    }
    // A running world keeps its season: only the new league joins it.
    const auto year = static_cast<int16_t>(game->world->date.get_year());
    for (CALENDAR_DATE* date : {&league->start_date, &league->preferred_start_date, &league->roster_expand_date,
                                &league->draft_date, &league->trade_deadline_date, &league->rule_5_draft_date,
                                &league->allstar_date})
        whi::move_to_year(*date, year);
    return league_id;
}
