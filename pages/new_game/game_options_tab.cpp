/*
 * Builds the option rows of a game's world and lays them out as a two-column grid in a panel.
 * Block functions append rows to a ROWS list in screen order, and the make_..._rows functions join
 * blocks into one tab or section; nothing is drawn until build_game_options_tab turns such a list
 * into controls. The rows hold no world themselves: their getters, setters and conditions look it
 * up in the context they are given at call time. The game under creation and the open game share
 * the blocks, and where captions, layout or extra rows differ, an open flag picks the variant.
 */
#include "pages/new_game/game_options_tab.h"

#include <algorithm>
#include <string>
#include <utility>

#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "pages/setting_rows/setting_number.h"
#include "pages/setting_rows/setting_row_grid.h"

namespace game_options_tab_impl
{
using CONTEXT = NEW_GAME_TAB_CONTEXT;
using ROW = SETTING_ROW<CONTEXT>;

// Finds the record that the fields here read and write. The second argument is a record id in the
// getter signature; a game has one world, so it is ignored and direct callers pass 0. The context
// is const, but the world it leads to is not, so setters can write through the same lookup.
// Without a game the result is null, which callers must check.
WORLD* world_of(const CONTEXT& c, int32_t)
{
    return c.game != nullptr ? c.game->world : nullptr;
}

// The lookup in the function type that make_number_field is given for each field bound to a WORLD
// member. Like the choice lists below it is set up during static initialisation, so rows must not
// be made before that has run.
const std::function<WORLD*(const CONTEXT&, int32_t)> world_record = world_of;

// A missing world counts as development running, so the speeds then appear in their editable form.
bool development_disabled(const CONTEXT& c)
{
    const WORLD* w = world_of(c, 0);
    return w != nullptr && w->player_development_disabled != 0;
}

// Centred on 0 for Average. Trading frequency and injury frequency share it, so a change here
// alters both lists.
const std::vector<SETTING_CHOICE> frequency = {
    {"Very Low", -2}, {"Low", -1}, {"Average", 0}, {"High", 1}, {"Very High", 2}};
// Wording for the game under creation. The open game's list in player_block has a longer middle
// caption but must keep the same numbers 2, 1 and 0, since both write the same world members.
const std::vector<SETTING_CHOICE> career = {{"Keep all", 2}, {"Major Leagues only", 1}, {"Keep none", 0}};
// The screen order is not the order of the stored scale numbers.
const std::vector<SETTING_CHOICE> scales = {{"None displayed", 0}, {"1 to 5", 1},   {"2 to 8", 3},   {"1 to 10", 2},
                                            {"1 to 20", 4},        {"20 to 80", 5}, {"1 to 100", 6}};
// Shared by the box score, game log and replay lists of save_block. A higher number saves from
// fewer games, down to 4 for none.
const std::vector<SETTING_CHOICE> sources = {
    {"All Leagues", 0}, {"Human Leagues", 1}, {"Human Organizations", 2}, {"Human Teams", 3}, {"None", 4}};
// The news, injury and transaction logs of the game under creation. The open game words the two
// middle choices differently in save_block, with the same numbers.
const std::vector<SETTING_CHOICE> logs = {
    {"None", 0}, {"from 2 years ago", 1}, {"from 10 years ago", 2}, {"All", 3}};

// Collects rows in the order they appear on the screen. The methods that return a reference point
// into the vector, so the reference holds only until the next row is added: finish adjusting a row
// before adding another.
class ROWS
{
  public:
    std::vector<ROW> rows;

    void heading(const char* caption)
    {
        ROW r;
        r.control = SETTING_CONTROL::HEADING;
        r.caption = caption;
        rows.push_back(std::move(r));
    }
    // A note without a caption, used as an empty line.
    void blank()
    {
        ROW r;
        r.control = SETTING_CONTROL::NOTE;
        rows.push_back(std::move(r));
    }
    // Adds a tick box for a world member. With rebuild set, a change has the page built again,
    // which is needed when other rows' shown or enabled conditions read the same member. A box
    // that is not wide takes two entries in the vector, the box and an empty filler beside it.
    template <class M> ROW& check(const char* caption, int32_t command, M WORLD::*member, bool rebuild, bool wide)
    {
        ROW r;
        r.control = SETTING_CONTROL::CHECK;
        r.caption = caption;
        r.command = command;
        r.field = make_number_field(world_record, member);
        r.rebuild = rebuild;
        rows.push_back(std::move(r));
        if (!wide)
        {
            // The box stands in the left cell; the right one stays empty.
            rows.back().line_weights = {1, 1};
            ROW empty;
            empty.control = SETTING_CONTROL::NOTE;
            empty.joins_line = true;
            rows.push_back(std::move(empty));
            // The filler is now last, so the box is one before it: with 10 rows beforehand the box
            // is row 10, the filler row 11, the size 12, and 12 - 2 gives 10. Returning the last
            // row would hand the caller the filler.
            return rows[rows.size() - 2];
        }
        return rows.back();
    }
    // Adds a choice list for a world member. The number beside each caption is what the member
    // stores, so captions may be reordered or reworded freely, while changing a number changes
    // what existing worlds mean.
    template <class M>
    ROW& list(const char* caption, int32_t command, M WORLD::*member, const std::vector<SETTING_CHOICE>& choices)
    {
        ROW r;
        r.control = SETTING_CONTROL::LIST;
        r.caption = caption;
        r.command = command;
        r.field = make_number_field(world_record, member);
        r.choices = choices;
        rows.push_back(std::move(r));
        return rows.back();
    }
    // Adds an edit for a fractional member. The whole-number edits in this code, such as the
    // weights and the beard share, are built by hand and leave the form at its default.
    ROW& decimal(const char* caption, int32_t command, double WORLD::*member)
    {
        ROW r;
        r.control = SETTING_CONTROL::EDIT;
        r.form = SETTING_FORM::DECIMAL;
        r.caption = caption;
        r.command = command;
        r.field = make_number_field(world_record, member);
        rows.push_back(std::move(r));
        return rows.back();
    }
    void heading(const std::string& caption) { heading(caption.c_str()); }
    // A development speed: typed while development runs, shown only while it is off.
    void speed(const char* caption, int32_t command, double WORLD::*member)
    {
        // The condition is set on the returned reference at once, before the second row is added
        // and could move the vector's storage.
        decimal(caption, command, member).shown = [](const CONTEXT& c) { return !development_disabled(c); };
        // A copy keeps caption, command and field identical, so both forms show the same value;
        // only the control and the condition are then replaced.
        ROW shown_only = rows.back();
        shown_only.control = SETTING_CONTROL::TEXT;
        // The exact opposite of the edit's condition, so one of the two rows shows at a time. The
        // swap depends on the development tick box asking for a rebuild.
        shown_only.shown = development_disabled;
        rows.push_back(std::move(shown_only));
    }
    // Adds an edit for one element of the world's weight array, followed by a percent sign on the
    // same line. Index must be a valid position in evaluation_weights, as nothing here checks it.
    void weight(const char* caption, int32_t command, int index)
    {
        ROW r;
        r.control = SETTING_CONTROL::EDIT;
        r.caption = caption;
        r.command = command;
        // Getter and setter are written out because make_number_field binds a whole member, not
        // one element of an array. The index is captured by value since the row outlives this
        // call.
        r.field.get = [index](const CONTEXT& c, int32_t) -> double
        {
            const WORLD* w = world_of(c, 0);
            return w != nullptr ? w->evaluation_weights[index] : 0;
        };
        // Limiting before the narrowing keeps a large number from wrapping: 300 becomes 255, where
        // a bare cast to the byte would give 44. A fraction is dropped, so 62.9 is stored as 62.
        r.field.set = [index](CONTEXT& c, int32_t, double v)
        {
            // The whole part, toward zero; the byte holds 0 to 255.
            if (WORLD* w = world_of(c, 0))
                w->evaluation_weights[index] = static_cast<uint8_t>(std::clamp(static_cast<int32_t>(v), 0, 255));
        };
        r.field.low = 0;
        r.field.high = 255;
        // A weight is a percentage.
        r.clamp_low = 0;
        // Narrower than the field's own 0 to 255: the field's range follows the byte, this one the
        // meaning of the value.
        r.clamp_high = 100;
        // The third share is for the percent sign, which is a row of its own that joins this line.
        r.line_weights = {6, 5, 1};
        rows.push_back(std::move(r));
        ROW percent;
        percent.control = SETTING_CONTROL::NOTE;
        percent.caption = "%";
        percent.joins_line = true;
        rows.push_back(std::move(percent));
    }
};
// Appends a row that was put together by hand, for the kinds of row ROWS has no method for, such
// as buttons.
void rows_push(ROWS& t, ROW row)
{
    t.rows.push_back(std::move(row));
}
} // namespace game_options_tab_impl

namespace goti = game_options_tab_impl;

namespace game_options_tab_impl
{
// The world's blocks of options, each written once: the game under creation shows them
// all on one tab, the open game spreads them over its Global Setup, Player & Picture and
// AI sections with what differs there.

void game_block(ROWS& t)
{
    // The scouting box asks for a rebuild because the accuracy list below it is shown only while
    // complete scouting is on; without the rebuild the list would not appear or go until something
    // else redrew the page.
    t.heading("Game Options");
    t.check("Use Complete Scouting System", GAME_OPTIONS_COMPLETE_SCOUTING, &WORLD::complete_scouting_system, true,
            true);
    t.list("Scouting Accuracy", GAME_OPTIONS_SCOUTING_ACCURACY, &WORLD::scouting_accuracy,
           {{"Very Low", -2}, {"Low", -1}, {"Normal", 0}, {"High", 1}, {"Very High", 2}})
        .shown = [](const NEW_GAME_TAB_CONTEXT& c)
    {
        // Without a world the accuracy list stays hidden.
        const WORLD* w = world_of(c, 0);
        return w != nullptr && w->complete_scouting_system != 0;
    };
    t.check("Use Complete Coaching System", GAME_OPTIONS_COMPLETE_COACHING, &WORLD::complete_coaching_system, true,
            true);
}

// Pictures are made only where a face generator can draw them: without one the open
// game shows the rows, disabled.
void picture_block(ROWS& t, const NEW_GAME_TAB_CONTEXT& c, bool pictures_available, bool generator_installed)
{
    const bool open = c.open_game;
    t.heading(open && !generator_installed ? "Fictional Picture Options disabled - FaceGen not initialized"
                                           : "Fictional Picture Options");
    t.blank();
    // Remembers where the picture rows begin, after the heading and the empty line, so that the
    // loop at the end adjusts only the rows added from here on.
    const size_t first = t.rows.size();
    t.list("Player Pictures for", GAME_OPTIONS_PLAYER_PICTURES, &WORLD::player_pictures_for,
           {{"All Players", 2}, {open ? "Major League Players Only" : "Major League Only", 1},
            {"No Fictional Pictures", 0}});
    t.list("Create Player Pictures", GAME_OPTIONS_CREATE_PICTURES, &WORLD::create_player_pictures,
           {{"Upon Player Creation", 1}, {"On Demand", 0}});
    t.list(open ? "Update / Generate Player Pictures" : "Update Player Pictures", GAME_OPTIONS_UPDATE_PICTURES,
           &WORLD::update_player_pictures, {{"Each Jan. 1st", 2}, {"Always if needed", 1}});
    t.list("Coach Pictures for", GAME_OPTIONS_COACH_PICTURES, &WORLD::coach_pictures_for,
           {{open ? "All Coaches/Scouts/Managers" : "All Personnel", 1}, {"No Fictional Pictures", 0}});
    if (open)
        t.list("FaceGen color mode", GAME_OPTIONS_COLOUR_MODE, &WORLD::facegen_colour_mode,
               {{"Normal", 0}, {"Black & white", 1}, {"Sepia", 2}});
    // The game under creation keeps its rows as they are, so pictures_available has no effect
    // there, and generator_installed has none either.
    if (!open)
        return;
    for (size_t i = first; i < t.rows.size(); ++i)
    {
        t.rows[i].rebuild = true;
        // The answer is captured by value when the rows are made. If pictures become available
        // later, the rows must be made again before they are enabled.
        t.rows[i].enabled = [pictures_available](const NEW_GAME_TAB_CONTEXT&) { return pictures_available; };
    }
}

// The two games differ enough here to have separate lists. The open game keeps each speed in one
// edit and disables it, adds the talent randomness and uses wide boxes; the game under creation
// swaps an edit for plain text and uses half-width boxes. Commands and world members are the same
// for the options they share, so an option added to one list usually belongs in the other too.
void player_block(ROWS& t, const NEW_GAME_TAB_CONTEXT& c)
{
    t.heading("Player Options");
    if (c.open_game)
    {
        // The open game's speeds stay in their edits, disabled while development is off.
        const auto developing = [](const NEW_GAME_TAB_CONTEXT& x) { return !development_disabled(x); };
        // One condition serves the four speeds and the talent randomness. It is read when the page
        // is built, which is why the development box below asks for a rebuild.
        t.decimal("Batter Aging Speed", GAME_OPTIONS_BATTER_AGING, &WORLD::batter_aging_speed).enabled = developing;
        t.decimal("Batter Dev. Speed", GAME_OPTIONS_BATTER_DEVELOPMENT, &WORLD::batter_development_speed).enabled =
            developing;
        t.decimal("Pitcher Aging Speed", GAME_OPTIONS_PITCHER_AGING, &WORLD::pitcher_aging_speed).enabled = developing;
        t.decimal("Pitcher Dev. Speed", GAME_OPTIONS_PITCHER_DEVELOPMENT, &WORLD::pitcher_development_speed).enabled =
            developing;
        ROW r;
        r.control = SETTING_CONTROL::EDIT;
        r.caption = "Talent Change Randomness";
        r.command = GAME_OPTIONS_TALENT_RANDOMNESS;
        r.field = make_number_field(world_record, &WORLD::talent_change_randomness);
        // Typed values are kept within the limits the note below promises: 0 becomes 1 and 350
        // becomes 200.
        r.clamp_low = 1;
        r.clamp_high = 200;
        r.max_length = 4;
        r.enabled = developing;
        t.rows.push_back(std::move(r));
        ROW note;
        note.control = SETTING_CONTROL::NOTE;
        note.caption = "(100 = Average, 1 = Minimum, 200 = Maximum)";
        t.rows.push_back(std::move(note));
        t.check("Disable Player Development", GAME_OPTIONS_DEVELOPMENT_DISABLED, &WORLD::player_development_disabled,
                true, true);
        t.check("Create and maintain hidden players", GAME_OPTIONS_HIDDEN_PLAYERS, &WORLD::hidden_players, false,
                true);
        t.check("Show & use player personality ratings", GAME_OPTIONS_PERSONALITY, &WORLD::personality_ratings, false,
                true);
        t.check("Show & use player morale system", GAME_OPTIONS_MORALE, &WORLD::morale_system, false, true);
        // Same numbers as the career list of the game under creation, with only the middle caption
        // spelled out, so a choice made before the start reads the same in the open game.
        const std::vector<SETTING_CHOICE> kept = {{"Keep all", 2}, {"Major League stats only", 1}, {"Keep none", 0}};
        t.list("Keep career L/R splits", GAME_OPTIONS_CAREER_SPLITS, &WORLD::keep_career_splits, kept);
        t.list("Keep career fielding stats", GAME_OPTIONS_CAREER_FIELDING, &WORLD::keep_career_fielding, kept);
        t.list("Keep career postseason stats", GAME_OPTIONS_CAREER_POSTSEASON, &WORLD::keep_career_postseason, kept);
        return;
    }
    // Each call adds two rows, so the four speeds take eight entries, of which four show at a
    // time.
    t.speed("Batter Aging Speed", GAME_OPTIONS_BATTER_AGING, &WORLD::batter_aging_speed);
    t.speed("Batter Dev. Speed", GAME_OPTIONS_BATTER_DEVELOPMENT, &WORLD::batter_development_speed);
    t.speed("Pitcher Aging Speed", GAME_OPTIONS_PITCHER_AGING, &WORLD::pitcher_aging_speed);
    t.speed("Pitcher Dev. Speed", GAME_OPTIONS_PITCHER_DEVELOPMENT, &WORLD::pitcher_development_speed);
    // The rebuild is what exchanges the editable speeds for their plain text forms and back.
    t.check("Disable player development", GAME_OPTIONS_DEVELOPMENT_DISABLED, &WORLD::player_development_disabled,
            true, false);
    t.check("Create and maintain hidden players", GAME_OPTIONS_HIDDEN_PLAYERS, &WORLD::hidden_players, false, false);
    t.check("Show & use player personality ratings", GAME_OPTIONS_PERSONALITY, &WORLD::personality_ratings, false,
            false);
    t.check("Show & use player morale system", GAME_OPTIONS_MORALE, &WORLD::morale_system, false, false);
    t.list("Keep career L/R splits", GAME_OPTIONS_CAREER_SPLITS, &WORLD::keep_career_splits, career);
    t.list("Keep career fielding stats", GAME_OPTIONS_CAREER_FIELDING, &WORLD::keep_career_fielding, career);
    t.list("Keep career posts. stats", GAME_OPTIONS_CAREER_POSTSEASON, &WORLD::keep_career_postseason, career);
}

void retiring_block(ROWS& t)
{
    t.heading("Retiring Players Options");
    t.check("Delete those who never reached Majors", GAME_OPTIONS_DELETE_NEVER_MAJORS,
            &WORLD::delete_retired_never_in_majors, false, true);
}

void financial_block(ROWS& t)
{
    // The row keeps its ordinary decimal field; only the reading of typed text is replaced, and
    // the reader also receives the value held before the edit.
    t.heading("Financial Modifiers");
    // Every amount is multiplied by it: it stays finite and above 0.
    t.decimal("Financial Coefficient", GAME_OPTIONS_FINANCIAL_COEFFICIENT, &WORLD::financial_coefficient).read_text =
        [](const char* text, double old_value) { return parse_setting_coefficient(text, old_value); };
}

void ai_block(ROWS& t)
{
    t.heading("AI Options");
    // The world's byte is set for sabermetric lineups; "Traditional" is its 0.
    ROW& lineups = t.list("Lineup Selection", GAME_OPTIONS_LINEUPS, &WORLD::sabermetric_lineups,
                          {{"Traditional", 0}, {"Sabermetric (Splits favored)", 1}});
    // The list has already bound the raw member; setter and getter are replaced so that the world
    // ends up with exactly 0 or 1.
    lineups.field.set = [](NEW_GAME_TAB_CONTEXT& c, int32_t, double v)
    {
        if (WORLD* w = world_of(c, 0))
            w->sabermetric_lineups = v != 0 ? 1 : 0;
    };
    // Any value other than 0 reads as 1. A stored 2, read raw, would match neither choice of the
    // list.
    lineups.field.get = [](const NEW_GAME_TAB_CONTEXT& c, int32_t) -> double
    {
        const WORLD* w = world_of(c, 0);
        return w != nullptr && w->sabermetric_lineups != 0 ? 1 : 0;
    };
}

void evaluation_block(ROWS& t, bool open)
{
    t.heading("AI Player Evaluation Options");
    // The array's order is not the screen's: indexes 0, 1 and 2 are the current year, the previous
    // year and two years ago, and the ratings, shown first, are at index 3. Reordering the rows
    // must leave the indexes with their captions.
    t.weight("Ratings Weight", GAME_OPTIONS_WEIGHT_RATINGS, 3);
    t.weight("Current Year Stats Weight", GAME_OPTIONS_WEIGHT_CURRENT, 0);
    t.weight(open ? "Previous Year Stats Weight" : "Prev. Year Stats Weight", GAME_OPTIONS_WEIGHT_PREVIOUS, 1);
    t.weight("2 Years Ago Stats Weight", GAME_OPTIONS_WEIGHT_TWO_AGO, 2);
    // Only the open game gets the button.
    if (open)
    {
        ROW apply;
        apply.control = SETTING_CONTROL::BUTTON;
        apply.caption = "Apply Changes Now";
        apply.command = GAME_OPTIONS_APPLY_WEIGHTS;
        rows_push(t, std::move(apply));
    }
}

void trading_block(ROWS& t)
{
    t.heading("Trading Options");
    t.list("AI Trading Frequency", GAME_OPTIONS_TRADING_FREQUENCY, &WORLD::ai_trading_frequency, frequency);
    t.list("Trading Difficulty", GAME_OPTIONS_TRADING_DIFFICULTY, &WORLD::trading_difficulty,
           {{"Very Easy", -2}, {"Easy", -1}, {"Average", 0}, {"Hard", 1}, {"Very Hard", 2}});
    // The sign gives the direction: negative numbers favour veterans, positive ones prospects, and
    // 0 is neutral.
    t.list("Trading Preference", GAME_OPTIONS_TRADING_PREFERENCE, &WORLD::trading_preference,
           {{"Heavily Favor Veterans", -2},
            {"Favor Veterans", -1},
            {"Neutral", 0},
            {"Favor Prospects", 1},
            {"Heavily Favor Prospects", 2}});
}

// The open flag is passed on as the boxes' width: full lines in the open game, half lines with an
// empty cell beside them in the game under creation.
void injury_block(ROWS& t, bool open)
{
    t.heading("Suspensions, Injury & Fatigue Options");
    t.check("Enable Suspensions", GAME_OPTIONS_SUSPENSIONS, &WORLD::suspensions_enabled, true, open);
    t.check("Enable Drug-Suspensions", GAME_OPTIONS_DRUG_SUSPENSIONS, &WORLD::drug_suspensions_enabled, true, open);
    t.check("Enable Injuries", GAME_OPTIONS_INJURIES, &WORLD::injuries_enabled, true, open);
    t.list("Injury Frequency", GAME_OPTIONS_INJURY_FREQUENCY, &WORLD::injury_frequency, frequency);
    // This scale counts up from 0 for None, so Average is 2 here, unlike the injury frequency
    // above it, where Average is 0.
    t.list("Position Player Fatigue", GAME_OPTIONS_FATIGUE, &WORLD::position_player_fatigue,
           {{"None", 0}, {"Low", 1}, {"Average", 2}, {"High", 3}});
}

void scales_block(ROWS& t, bool open)
{
    t.heading("Rating Scales");
    t.list(open ? "Player Actual Ratings Scale" : "Player Ratings", GAME_OPTIONS_SCALE_RATINGS,
           &WORLD::actual_ratings_scale, scales);
    t.list(open ? "Player Potential Ratings Scale" : "Player Potential", GAME_OPTIONS_SCALE_POTENTIAL,
           &WORLD::potential_ratings_scale, scales);
    t.list(open ? "Other Player Ratings Scale" : "Other Ratings", GAME_OPTIONS_SCALE_OTHER,
           &WORLD::other_ratings_scale, scales);
    // The caption asks whether to show, but the member says whether to cut off, so the numbers run
    // the other way: YES stores 0 and "No, cut off" stores 1.
    ROW& cut = t.list("Show Ratings > Max", GAME_OPTIONS_CUT_AT_MAX, &WORLD::cut_off_ratings_at_max,
                      {{"No, cut off", 1}, {"YES", 0}});
    // Reduces the stored value to 0 or 1 so that it matches one of the two choices; any nonzero
    // value counts as cut off.
    cut.field.get = [](const NEW_GAME_TAB_CONTEXT& c, int32_t) -> double
    {
        const WORLD* w = world_of(c, 0);
        return w != nullptr && w->cut_off_ratings_at_max != 0 ? 1 : 0;
    };
    cut.field.set = [](NEW_GAME_TAB_CONTEXT& c, int32_t, double v)
    {
        if (WORLD* w = world_of(c, 0))
            w->cut_off_ratings_at_max = v == 1 ? 1 : 0;
    };
    // The numbers do not follow the screen order: None is listed first but stored as 2, while 0
    // means stars.
    t.list("Overall/Potential Rating", GAME_OPTIONS_OVERALL_DISPLAY, &WORLD::overall_rating_display,
           {{"None displayed", 2}, {"Stars", 0}, {"Values 20 to 80", 1}});
    t.check("Overall rating based on all players, not positions", GAME_OPTIONS_OVERALL_ALL_PLAYERS,
            &WORLD::overall_rating_all_players, false, true);
    t.list(open ? "Coach/Scout Ratings Scale" : "Coach/Scout Ratings", GAME_OPTIONS_SCALE_STAFF,
           &WORLD::coach_ratings_scale, scales);
    // The prospect list setting is offered in the open game only. Its getter and setter keep the
    // value to 0 or 1 in the same way as the cut-off row.
    if (open)
    {
        t.heading("Report Options");
        ROW& prospects = t.list("Top Prospect List", GAME_OPTIONS_TOP_PROSPECTS, &WORLD::dynamic_top_prospects,
                                {{"Annually", 0}, {"Dynamic", 1}});
        prospects.field.get = [](const NEW_GAME_TAB_CONTEXT& c, int32_t) -> double
        {
            const WORLD* w = world_of(c, 0);
            return w != nullptr && w->dynamic_top_prospects != 0 ? 1 : 0;
        };
        prospects.field.set = [](NEW_GAME_TAB_CONTEXT& c, int32_t, double v)
        {
            if (WORLD* w = world_of(c, 0))
                w->dynamic_top_prospects = v == 1 ? 1 : 0;
        };
    }
}

void save_block(ROWS& t, bool open)
{
    t.heading("Auto-Save & Log Options");
    // The numbers start at 1 and rise with the frequency of saving; the list offers no choice to
    // turn it off.
    t.list("Auto-Save", GAME_OPTIONS_AUTO_SAVE, &WORLD::auto_save,
           {{"Once a Year", 1}, {"Once a Month", 2}, {"Once a Week", 3}, {"Daily", 4}});
    t.list("Save Box Scores from...", GAME_OPTIONS_BOX_SCORES, &WORLD::box_scores_from, sources);
    t.list("Save Game Logs from...", GAME_OPTIONS_GAME_LOGS, &WORLD::game_logs_from, sources);
    t.list("Save Replays from...", GAME_OPTIONS_REPLAYS, &WORLD::replays_from, sources);
    // Both variants map to the same numbers 0 to 3, so the three log settings carry over unchanged
    // when a created game becomes the open one.
    const std::vector<SETTING_CHOICE> kept =
        open ? std::vector<SETTING_CHOICE>{{"None", 0}, {"from last 2 years", 1}, {"from last 10 years", 2}, {"All", 3}}
             : logs;
    t.list("Keep news logs...", GAME_OPTIONS_NEWS_LOGS, &WORLD::keep_news_logs, kept);
    t.list("Keep injury logs...", GAME_OPTIONS_INJURY_LOGS, &WORLD::keep_injury_logs, kept);
    t.list("Keep transaction logs...", GAME_OPTIONS_TRANSACTION_LOGS, &WORLD::keep_transaction_logs, kept);
}
} // namespace game_options_tab_impl

// The rows of the single options tab of a game under creation, with the order of the calls as the
// order on the screen.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_game_options_rows()
{
    goti::ROWS t;
    // A default context is enough: while rows are being made, the blocks read only its open_game
    // flag. The world comes from the context passed when the rows are shown or changed.
    const NEW_GAME_TAB_CONTEXT creation;
    goti::game_block(t);
    goti::picture_block(t, creation, true, true);
    goti::player_block(t, creation);
    goti::retiring_block(t);
    goti::financial_block(t);
    goti::ai_block(t);
    goti::evaluation_block(t, false);
    goti::trading_block(t);
    goti::injury_block(t, false);
    goti::scales_block(t, false);
    goti::save_block(t, false);
    // The explicit move is needed because rows is a member of the local object; a plain return of
    // it would copy the whole vector.
    return std::move(t.rows);
}

// The open game's Global Setup section. The first two blocks are the same for both games and take
// no flag; the others get theirs from the context.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_global_setup_rows(const NEW_GAME_TAB_CONTEXT& context)
{
    goti::ROWS t;
    goti::game_block(t);
    goti::financial_block(t);
    goti::injury_block(t, context.open_game);
    goti::scales_block(t, context.open_game);
    goti::save_block(t, context.open_game);
    t.heading("Global Database Functions");
    // The two buttons carry a caption and a command but no field, so they read and write nothing
    // by themselves. What they do is up to whoever handles the command numbers.
    for (const auto& [caption, command] : {std::pair<const char*, int32_t>{"Re-Import Name & Ethnicity Database", 5092},
                                           std::pair<const char*, int32_t>{"Re-Import Injury Database", 5094}})
    {
        goti::ROW b;
        b.control = SETTING_CONTROL::BUTTON;
        b.caption = caption;
        b.command = command;
        goti::rows_push(t, std::move(b));
    }
    return std::move(t.rows);
}

// The retiring options stand here in the open game, after the player options, as they do on the
// creation tab.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_player_options_rows(const NEW_GAME_TAB_CONTEXT& context)
{
    goti::ROWS t;
    goti::player_block(t, context);
    goti::retiring_block(t);
    return std::move(t.rows);
}

std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_picture_options_rows(const NEW_GAME_TAB_CONTEXT& context,
                                                                         bool pictures_available,
                                                                         bool generator_installed)
{
    goti::ROWS t;
    goti::picture_block(t, context, pictures_available, generator_installed);
    // The picture functions and the beard frequencies: shown, disabled until pictures
    // can be made from the page.
    const char* suffix = generator_installed ? "" : " disabled - FaceGen not initialized";
    // Groups a heading with its buttons, so that a new picture function needs only another pair in
    // the table below.
    struct BLOCK
    {
        const char* heading;
        std::vector<std::pair<const char*, int32_t>> buttons;
    };
    const BLOCK blocks[] = {
        {"Player Picture Functions",
         {{"Update / Generate Player Pictures", 5063}, {"Force Update / Generate Player Pictures", 5072},
          {"Generate New Player Pictures", 5062}}},
        {"Coach Picture Functions",
         {{"Update / Generate Coach Pictures", 5058}, {"Force Update / Generate Coach Pictures", 5065},
          {"Generate New Coach Pictures", 5054}}},
        {"Human Manager Picture Functions",
         {{"Update / Generate Human Manager Pictures", 5059}, {"Force Update / Generate Human Manager Pictures", 5060},
          {"Generate Human Manager Pictures", 5055}}},
        {"Team Picture Functions",
         {{"Reset all team logos", 5096}, {"Reset all cap logos", 5097}, {"Reset all jersey logos", 5098},
          {"Reset all cap textures", 5099}, {"Reset all jersey textures", 5100}}},
    };
    for (const BLOCK& block : blocks)
    {
        // Without a generator each heading tells so itself, for example "Team Picture Functions
        // disabled - FaceGen not initialized"; with one the suffix adds nothing.
        t.heading((std::string(block.heading) + suffix).c_str());
        for (const auto& [caption, command] : block.buttons)
        {
            goti::ROW b;
            b.control = SETTING_CONTROL::BUTTON;
            b.caption = caption;
            b.command = command;
            goti::rows_push(t, std::move(b));
        }
    }
    t.heading("Beard 'frequency' - Press ENTER after editing");
    goti::ROW beard;
    beard.control = SETTING_CONTROL::EDIT;
    beard.caption = "No beard";
    beard.command = GAME_OPTIONS_NO_BEARD;
    beard.field = make_number_field(goti::world_record, &WORLD::no_beard_share);
    // Five characters are just enough for the upper limit, 32767.
    beard.max_length = 5;
    beard.line_weights = {2, 1};
    // A share the face generator weighs against the beard layers: never negative.
    beard.clamp_low = 0;
    beard.clamp_high = 32767;
    goti::rows_push(t, std::move(beard));
    return std::move(t.rows);
}

// The open flag adds the button that applies the evaluation weights; the lineup and trading rows
// do not depend on it.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_ai_options_rows(const NEW_GAME_TAB_CONTEXT& context)
{
    goti::ROWS t;
    goti::ai_block(t);
    goti::evaluation_block(t, context.open_game);
    goti::trading_block(t);
    // The open game's list reads "Traditional" first, as the world stores it.
    return std::move(t.rows);
}

// Creates the grid for a list of rows and puts it into the panel. The same rows must be used for
// building the controls and for handling their changes, since the grid's controls are tied to
// them. The callback and handler are passed on to the controls.
void build_game_options_tab(PANEL_FRAME* panel, const NEW_GAME_TAB_CONTEXT& context,
                            const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows, SETTING_ROW_GRID* grid,
                            WM_CALLBACK callback, intptr_t handler)
{
    // A missing panel, grid or world leaves everything untouched, including the controls recorded
    // in the grid by an earlier build.
    if (panel == nullptr || grid == nullptr || context.game == nullptr || context.game->world == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    // The lower limit of 4 also keeps the division below from dividing by zero when the skin gives
    // no usable row height.
    const int32_t R = std::max(4, skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const int16_t two[2] = {1, 1};
    // Two equal columns, with as many visible rows as fit the height and at least one: a height of
    // 500 with rows of 20 gives 25.
    auto* options = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 2, two,
                                static_cast<int16_t>(std::max(1, H / R)), skin.get_style_set("GRID_BLUE"),
                                skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    options->row_limit = -1;
    // The grid object outlives a page build, so the count must start again at 0 before the rows
    // are placed anew.
    grid->next_row = 0;
    // The rows are first resolved against the context, then matched with their definitions and
    // placed. The last argument is the width of one column: a panel 600 wide gives 299.
    grid->build(options, make_setting_grid_rows(rows, build_setting_rows(rows, context)), callback, handler,
                static_cast<int16_t>(W / 2 - 1));
    // Comes after the build, when the grid has its rows, and before the grid is handed to the
    // panel.
    options->update_visible_rows();
    panel->add_object(options, true);
}
