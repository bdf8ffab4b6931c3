// The rows of a player list: statistics loaded, players filtered and sorted by the
// view's first sort column, one cell per visible column of each requested row, and the
// lower title. Every text a user or a file can name (view and filter names, players'
// and coaches' names) reaches the labels as it is, never through a format string.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "app/framework/vorn_style_sets.h"
#include "gui/app/table.h"
#include "gui/core/wm_script.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/players/player_column_comparators.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"

#include <cstdlib>

#include "platform/app_hooks.h"
#include "platform/debug_stream.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/rating_scales.h"
#include "util/utility_functions.h"
#include "util/vocabulary_texts.h"

namespace player_list_rows_impl
{
// A null buffer becomes an empty string, because building a std::string from a null pointer is
// undefined.
std::string text_of(const KWEL_STRING& text)
{
    return text.c_str() != nullptr ? std::string(text.c_str()) : std::string();
}

// Gives raw pointers from name and code lookups the same null handling, so callers can pass a
// result straight in without testing it.
std::string text_of(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

// The 64-bit parameter lets one helper take every integer field the columns read, narrow counters
// as well as contract totals.
std::string number(int64_t value)
{
    return std::to_string(value);
}

// Prints with a fixed number of decimals and rounds: 0.2857 with 3 digits reads "0.286". The
// leading zero stays, and snprintf cuts the text at the buffer's size rather than writing past it.
std::string rate(double value, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.*f", digits, value);
    return buffer;
}

// Returns the untranslated English text, which build_lower_title passes through translate. The
// results are literals, so nobody frees them, and a level outside 0 to 10 still gets a usable
// text.
const char* scope_text(int32_t level)
{
    switch (level)
    {
    case 0:
        return "Stats Scope: All Levels";
    case 1:
        return "Stats Scope: Majors";
    case 2:
        return "Stats Scope: Triple-A";
    case 3:
        return "Stats Scope: Double-A";
    case 4:
        return "Stats Scope: Single-A";
    case 5:
        return "Stats Scope: Short Season Single-A";
    case 6:
        return "Stats Scope: Rookie Leagues";
    case 7:
        return "Stats Scope: International";
    case 8:
        return "Stats Scope: Winter Leagues";
    case 9:
        return "Stats Scope: College Leagues";
    case 10:
        return "Stats Scope: High School Leagues";
    default:
        return "No Stats Scope";
    }
}

// The stored rating of a rating column (before any display scale).
bool rating_value(const PLAYER* p, int32_t id, int32_t* value)
{
    // The order of this array is the order of the id blocks: five ids each for overall, vsl, vsr
    // and talent. Swapping two entries would show one block's ratings under another's columns.
    const BATTING_RATINGS* batting[4] = {&p->shown_batting_overall, &p->shown_batting_vsl,
                                         &p->shown_batting_vsr, &p->shown_batting_talent};
    if (id >= 101 && id <= 120)
    {
        // The quotient picks the block and the remainder the rating. Id 113 gives 12 / 5 = 2, the
        // vsr block, and 12 % 5 = 2, power.
        const BATTING_RATINGS& r = *batting[(id - 101) / 5];
        const int32_t k = (id - 101) % 5;
        *value = k == 0 ? r.contact : k == 1 ? r.gap : k == 2 ? r.power : k == 3 ? r.eye : r.strikeouts;
        return true;
    }
    // Same layout as the batting blocks, but with three ratings to a block.
    const PITCHING_RATINGS* pitching[4] = {&p->shown_pitching_overall, &p->shown_pitching_vsl,
                                           &p->shown_pitching_vsr, &p->shown_pitching_talent};
    if (id >= 201 && id <= 212)
    {
        // Id 211 gives 10 / 3 = 3, the talent block, and 10 % 3 = 1, movement.
        const PITCHING_RATINGS& r = *pitching[(id - 201) / 3];
        const int32_t k = (id - 201) % 3;
        *value = k == 0 ? r.stuff : k == 1 ? r.movement : r.control;
        return true;
    }
    const PITCHING_MISC_RATINGS& misc = p->shown_pitching_misc;
    const FIELDING_RATINGS& f = p->shown_fielding_ratings;
    const RUNNING_RATINGS& run = p->shown_running_ratings;
    // These ids follow no block arithmetic, so each is mapped by hand. Id 215 has no case and ends
    // in the final false.
    switch (id)
    {
    case 213:
        *value = misc.velocity;
        return true;
    case 214:
        *value = misc.endurance;
        return true;
    case 216:
        *value = misc.ground_fly;
        return true;
    case 217:
        *value = misc.hold;
        return true;
    case 301:
        *value = f.infield_range;
        return true;
    case 302:
        *value = f.infield_arm;
        return true;
    case 303:
        *value = f.turn_doubleplay;
        return true;
    case 304:
        *value = f.infield_error;
        return true;
    case 305:
        *value = f.outfield_range;
        return true;
    case 306:
        *value = f.outfield_arm;
        return true;
    case 307:
        *value = f.outfield_error;
        return true;
    case 308:
        *value = f.catcher_arm;
        return true;
    case 309:
        *value = f.catcher_ability;
        return true;
    case 401:
        *value = run.speed;
        return true;
    case 402:
        *value = run.stealing;
        return true;
    case 403:
        *value = run.baserunning;
        return true;
    default:
        break;
    }
    // Ids 311 to 319 become the arguments 1 to 9, so 316 asks for 6. The cast only matches the
    // parameter type, since the range check has already bounded the value.
    if (id >= 311 && id <= 319)
    {
        *value = p->get_shown_fielding_rating_at(static_cast<int16_t>(id - 310), true);
        return true;
    }
    // False also covers the personality ids 32 to 37, which general_text supplies.
    // get_player_column_rating relies on this to fall back to the text.
    return false;
}

// Covers ids 1 to 37. The cases that need the database test it first and give an empty text or "-"
// without one, so the cell still exists; only an unknown id returns false.
bool general_text(PLAYER* p, int32_t id, std::string* text)
{
    switch (id)
    {
    case 1:
        *text = text_of(p->get_first_name());
        return true;
    case 2:
        *text = text_of(p->get_last_name());
        return true;
    case 3:
        *text = text_of(p->get_nick_name());
        return true;
    case 4:
        *text = text_of(p->get_full_name(false));
        return true;
    case 5:
        *text = text_of(p->get_short_name(true));
        return true;
    case 6:
    {
        char buffer[32];
        std::snprintf(buffer, sizeof(buffer), "%d/%d/%d", p->date_of_birth.get_month(),
                      p->date_of_birth.get_day(), p->date_of_birth.get_year());
        *text = buffer;
        return true;
    }
    // The age is worked out from the birth date to the world's current date. The stored age is
    // used only when no world is loaded or the birth year is 0.
    case 7:
        *text = number(db != nullptr && db->world != nullptr && p->date_of_birth.get_year() != 0
                           ? p->date_of_birth.get_years_until(db->world->date)
                           : p->age);
        return true;
    case 8:
        *text = text_of(p->get_birth_city_text(true));
        return true;
    case 9:
        *text = db != nullptr ? text_of(db->get_nation_name(p->nation_id)) : "";
        return true;
    case 10:
        *text = UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(p->height), nullptr, height_unit);
        return true;
    case 11:
        *text = UTILITY_FUNCTIONS::get_player_weight_string(p->weight, nullptr, weight_unit);
        return true;
    // Ids 12 and 14 show the same field in two forms; the comparison passes true for 12 and false
    // for 14. Ids 13 and 15 do likewise for the throwing hand.
    case 12:
    case 14:
        *text = text_of(get_hand_string(static_cast<uint8_t>(p->bats), id == 12));
        return true;
    case 13:
    case 15:
        *text = text_of(get_hand_string(static_cast<uint8_t>(p->throws), id == 13));
        return true;
    case 16:
        *text = text_of(get_position_string(p->position, false));
        return true;
    case 17:
        *text = text_of(get_pitcher_role_string(p->role, false));
        return true;
    case 18:
        *text = number(p->experience);
        // The team is looked up before its name is asked for, so a player whose team id finds no
        // team gets an empty cell. The abbreviation column below shows "-" in that case.
        return true;
    case 19:
        *text = db != nullptr && db->get_team(p->team_id) != nullptr
                    ? text_of(db->get_team_name(p->team_id, false))
                    : "";
        return true;
    case 20:
        *text = db != nullptr && db->get_team(p->team_id) != nullptr ? text_of(db->get_team_abbr(p->team_id))
                                                                     : "-";
        return true;
    case 21:
        *text = db != nullptr ? text_of(db->get_league_name(p->league_id)) : "";
        return true;
    case 22:
        *text = db != nullptr ? text_of(db->get_league_abbr(p->league_id)) : "";
        return true;
    // The level comes from the league of the player's team, not from his own league_id. Either
    // lookup may fail, and the cell is then empty.
    case 23:
    case 24:
    {
        const TEAM* team = db != nullptr ? db->get_team(p->team_id) : nullptr;
        const LEAGUE* league = team != nullptr ? db->get_league(team->league_id) : nullptr;
        *text = league != nullptr ? text_of(get_league_level_string(league->league_level, id == 23)) : "";
        return true;
    }
    case 25:
        *text = number(p->list_status_code);
        return true;
    case 26:
        *text = number(p->calculate_morale());
        return true;
    case 27:
        *text = number(p->national_pop);
        return true;
    case 28:
        *text = number(p->local_pop);
        return true;
    case 29:
        *text = number(p->list_ability_grade);
        return true;
    case 30:
        *text = number(p->list_potential_grade);
        return true;
    case 31:
        *text = p->uniform_number != 0 ? number(p->uniform_number) : "";
        return true;
    case 32:
        *text = number(p->personality_leader);
        return true;
    case 33:
        *text = number(p->personality_loyalty);
        return true;
    case 34:
        *text = number(p->personality_play_for_winner);
        return true;
    case 35:
        *text = number(p->personality_greed);
        return true;
    case 36:
        *text = number(p->personality_work_ethic);
        return true;
    case 37:
        *text = number(p->personality_intelligence);
        return true;
    default:
        return false;
    }
}

// Covers ids 801 to 812, reading the running contract, the extension and the service counters. The
// amounts are plain digits without currency or grouping, which also keeps them readable as
// numbers.
bool contract_text(const PLAYER* p, int32_t id, std::string* text)
{
    const PLAYER_CONTRACT& c = p->contract;
    switch (id)
    {
    // get_salary is called only for a major contract whose current year is below 10; any other
    // contract shows 0.
    case 801:
        *text = number(c.is_major != 0 && c.current_year < 10 ? c.get_salary(c.current_year) : 0);
        return true;
    // This is what is left of the contract: 5 years with current_year 2 reads 3. Id 804 shows the
    // value of get_years instead, so the two columns differ once a contract has started.
    case 802:
        *text = number(static_cast<int32_t>(c.years) - c.current_year);
        return true;
    case 803:
        *text = number(c.get_total_value());
        return true;
    case 804:
        *text = number(c.get_years());
        return true;
    case 805:
        *text = number(p->contract_extension.get_total_value());
        return true;
    case 806:
        *text = number(p->contract_extension.get_years());
        return true;
    case 807:
        *text = number(p->mlb_service_years);
        return true;
    case 808:
        *text = number(p->mlb_service_days);
        return true;
    case 809:
        *text = number(p->secondary_service_days);
        return true;
    case 810:
        *text = number(p->secondary_service_years);
        return true;
    case 811:
        *text = number(p->pro_service_years);
        return true;
    case 812:
        *text = number(p->options_used);
        return true;
    default:
        return false;
    }
}

// Formats a statistic from the player's working statistics, so those must be loaded for the
// selected scope before the cells are made.
bool stat_text(const PLAYER* p, int32_t id, std::string* text)
{
    const STAT_CODE* row = find_stat_code(id);
    // The range the caller tests has gaps and codes not meant for players. Both are refused here,
    // which leaves the column without a cell.
    if (row == nullptr || !row->for_players)
        return false;
    // The two stored parts are joined around a dot as text: 6 and 2 read "6.2". That is not a
    // decimal fraction, so the value must not go through rate.
    if (id == 612)
    {
        *text = number(p->pitching_stats.ip) + "." + number(p->pitching_stats.ipf);
        return true;
    }
    // Fielding innings are joined in the same way, from the fielding statistics.
    if (id == 714)
    {
        *text = number(p->fielding_stats.ip) + "." + number(p->fielding_stats.ipf);
        return true;
    }
    const double value = get_player_stat_value(p, id);
    // A statistic with a qualification, or a value with a fraction, gets decimals: one for id 534,
    // two for 634 to 649 and 717, otherwise three. A qualified 1.0 can therefore read "1.000",
    // while an unqualified 12.0 reads "12".
    if (row->qualification != STAT_QUALIFY_NONE || value != static_cast<double>(static_cast<int64_t>(value)))
        *text = rate(value, id == 534 ? 1 : (id >= 634 && id <= 649) || id == 717 ? 2 : 3);
    else
        *text = number(static_cast<int64_t>(value));
    return true;
}
} // namespace player_list_rows_impl

// Finds the scale first, then the value. The value is returned unscaled and the caller applies the
// scale. When the function returns false, the outputs may still have been written, so they count
// only after true.
bool get_player_column_rating(PLAYER* player, int16_t column_id, int32_t* rating, int32_t* scale)
{
    using namespace player_list_rows_impl;
    if (player == nullptr || rating == nullptr || scale == nullptr)
        return false;
    const RATING_DISPLAY_SETTINGS& s = rating_display_settings;
    const int32_t id = column_id;
    // The first three batting blocks and pitching blocks use the actual scale, and the talent
    // blocks the potential scale. Ids 213 and 216 are in no family, so they return false here
    // although they have a text.
    if ((id >= 101 && id <= 115) || (id >= 201 && id <= 209))
        *scale = s.player_actual_scale;
    else if ((id >= 116 && id <= 120) || (id >= 210 && id <= 212))
        *scale = s.player_potential_scale;
    else if ((id >= 32 && id <= 37) || id == 214 || id == 217 || (id >= 301 && id <= 309) ||
             (id >= 311 && id <= 319) || (id >= 401 && id <= 403))
        *scale = s.other_player_scale;
    else
        return false;
    // Direct fields are read first, which avoids turning a number into text and back.
    if (rating_value(player, id, rating))
        return true;
    // Only ids 32 to 37 get this far. Their text is a plain decimal number, so strtol gives the
    // stored value back.
    std::string text;
    if (!get_player_column_text(player, column_id, &text))
        return false;
    *rating = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
    return true;
}

// Sends the id to the helper for its range. The ranges do not overlap, so the order of the tests
// does not affect the result.
bool get_player_column_text(PLAYER* player, int16_t column_id, std::string* text)
{
    using namespace player_list_rows_impl;
    if (player == nullptr || text == nullptr)
        return false;
    // Clearing first means an id without a cell leaves an empty text, not the previous column's.
    // With a null player the text is left as it was.
    text->clear();
    if (column_id >= 1 && column_id <= 37)
        return general_text(player, column_id, text);
    if (column_id >= 801 && column_id <= 812)
        return contract_text(player, column_id, text);
    if (column_id >= 501 && column_id <= 717)
        return stat_text(player, column_id, text);
    // What remains are the rating ids, shown here as the stored number without a display scale.
    int32_t value = 0;
    if (rating_value(player, column_id, &value))
    {
        *text = number(value);
        return true;
    }
    return false;
}

// The caller owns the new label until a table accepts it. Null tells create_player_list that the
// column has no cell, which differs from a label with an empty text.
WM_SCREEN_OBJECT* make_plain_player_cell(PLAYER* player, int16_t column_id, const WM_STYLE_SET& style,
                                         const WM_STYLE_SET&, bool, uint8_t)
{
    std::string text;
    if (!get_player_column_text(player, column_id, &text))
        return nullptr;
    return new WM_SCRIPT(0, 0, 0, 0, style, text.c_str());
}

// Sorts the shared list in place, so it must follow filter_players, which rebuilds that list. The
// cells of a fill read their players from it by row index.
void PLAYER_LIST_PANEL::sort_players(int32_t column_id, uint8_t ascending)
{
    sort_players_by_column(&listed_players, column_id, ascending);
}

// Reads the view from the table, so the table must be set. The filter is passed in, so the title
// names the filter the rows were made with.
std::string PLAYER_LIST_PANEL::build_lower_title(const TABLE_FILTER& filter, int32_t count) const
{
    using namespace player_list_rows_impl;
    std::string title;
    // Puts the separator only between parts, so a title starts and ends without one: "Default View
    // - No Filter - ...".
    auto part = [&title](const std::string& text)
    {
        if (!title.empty())
            title += " - ";
        title += text;
    };
    const std::string& view_name = table->current_view.name;
    // Only the fixed words are translated; a view's own name is used as typed.
    std::string view =
        view_name.empty() ? std::string(translate("Default View")) : view_name + translate(" View");
    if (!table->is_current_view_stored())
        view += translate(" (not saved)");
    part(view);
    // The conditions decide, not the name: a named filter without conditions reads "No Filter".
    if (filter.get_condition_count() > 0)
    {
        std::string name = filter.name.empty() ? std::string(translate("Custom Filter")) : filter.name;
        if (!table->is_current_filter_stored())
            name += translate(" (not saved)");
        part(name);
    }
    else
        part(translate("No Filter"));
    part(std::string(translate("Position: ")) +
         text_of(get_position_string(static_cast<uint8_t>(list_position), true, true)));
    // Scope and splits are named only when the view shows statistics. A split of 1 or less adds no
    // part to the title.
    if (stats_are_displayed())
    {
        part(translate(scope_text(list_stats_level)));
        if (list_stats_split > 1)
            part(std::string(translate("Split: ")) +
                 text_of(get_stats_split_string(static_cast<uint8_t>(list_stats_split))));
        if (list_stats_double_split > 1)
            part(std::string(translate("Double Split: ")) +
                 text_of(get_stats_split_string(static_cast<uint8_t>(list_stats_double_split))));
    }
    if (ratings_are_displayed())
    {
        std::string source = translate("VSA");
        // -1 stands for ratings without a scout. Any other id is looked up as a coach, and one
        // that is not found leaves the name empty after the label.
        if (list_scout_id != -1)
        {
            const COACH* scout = db != nullptr ? db->get_coach(list_scout_id) : nullptr;
            source = scout != nullptr ? text_of(scout->get_full_name(false)) : std::string();
        }
        part(std::string(translate("Scouting by: ")) + source);
    }
    std::string found = count == 0   ? std::string(translate("No Players found"))
                        : count == 1 ? std::string(translate("1 Player found"))
                                     : std::to_string(count) + translate(" Players found");
    if (list_type == PLAYER_LIST_DRAFT_POOL)
        found += "... (* High-School Player)";
    part(found);
    return title;
}

// Works in two modes. A full fill filters, counts, sorts and writes the title; while the table is
// extending its rows, only the newly requested cells are made from the list as it stands.
void PLAYER_LIST_PANEL::create_player_list(TABLE* fill_table, int32_t first, int32_t last)
{
    // Stored before anything else, because the checks for displayed statistics and ratings and the
    // lower title work on this member.
    table = fill_table;
    if (table == nullptr)
    {
        error_msgbox("PLAYER_LIST_PANEL::create_player_list - invalid table");
        return;
    }
    const bool extending = table->is_extending_rows();
    // Rows scrolled into view read the list as it was counted and sorted; a list built
    // for another table since then has the table count and sort its own again.
    if (extending && table->get_row_count() != listed_players.count)
    {
        table->request_refresh(0);
        return;
    }
    // Stays empty while extending; that mode returns before the title, the only later use of the
    // filter.
    TABLE_FILTER filter;
    if (!extending)
    {
        // Must come before the copy, otherwise the copy would still hold the filter that is being
        // cleared.
        drop_empty_filter();
        filter.copy_from(table->current_filter);
        // Statistics are loaded before filtering and sorting, since conditions and the sort column
        // can both refer to them.
        if (reload_stats != 0)
            populate_player_stats();
        filter_players(filter);
    }
    const int32_t count = listed_players.count;
    // Cuts the request to the list: with 12 players, rows 0 to 29 become 0 to 11. With no players
    // last becomes -1, so a fill from row 0 makes no cells and the title still gets written.
    if (last >= count)
        last = count - 1;
    // The table learns the filtered count before any cell is set for the new rows.
    if (!extending)
        table->set_row_count(count, first, last);
    if (panel_frame == nullptr)
    {
        error_msgbox("PLAYER_LIST_PANEL::create_player_list - invalid panel frame");
        return;
    }
    TABLE_VIEW view;
    view.copy_from(table->current_view);
    // Without a sort column the id stays 0, which belongs to no column in the catalogue, so no
    // cell is highlighted.
    int32_t sort_id = 0;
    uint8_t ascending = 0;
    if (const TABLE_VIEW_COLUMN* key = view.get_sort_column(0))
    {
        sort_id = key->id;
        ascending = key->sort_reversed;
    }
    // Sorting again while extending could move players under rows that are already on screen.
    if (!extending)
        sort_players(sort_id, ascending);
    stats_shown = stats_are_displayed() ? 1 : 0;
    ratings_shown = ratings_are_displayed() ? 1 : 0;
    const WM_STYLE_SET& plain = vorn_style_set(VORN_STYLE::TABLE_CELL);
    const WM_STYLE_SET& plain_icon = vorn_style_set(VORN_STYLE::TABLE_CELL_WITH_ICON);
    const WM_STYLE_SET& lit = vorn_style_set(VORN_STYLE::TABLE_CELL_HIGHLIGHTED);
    const WM_STYLE_SET& lit_icon = vorn_style_set(VORN_STYLE::TABLE_CELL_WITH_ICON_HIGHLIGHTED);
    // Remembers the columns already reported in this call, so 500 rows with one unknown column
    // write one line, not 500.
    std::set<int32_t> reported;
    const int32_t columns = view.get_visible_count();
    for (int32_t r = first; r <= last; ++r)
    {
        // The index is tested before the array is read. A negative first row, or an empty entry,
        // ends the fill with a message and leaves the rows before it in place.
        auto* player = r >= 0 && r < count ? static_cast<PLAYER*>(listed_players.items[r]) : nullptr;
        if (player == nullptr)
        {
            error_msgbox("PLAYER_LIST_PANEL:: create_player_list - unable to get current player");
            return;
        }
        for (int32_t p = 0; p < columns; ++p)
        {
            const TABLE_VIEW_COLUMN* column = view.get_column(p);
            if (column == nullptr)
                continue;
            const bool highlighted = column->id == sort_id;
            // Called through the replaceable function pointer, so the cells may be plain labels or
            // the styled ones. Style and icon style are switched together for the sort column.
            WM_SCREEN_OBJECT* cell = cell_maker(player, column->id, highlighted ? lit : plain,
                                                highlighted ? lit_icon : plain_icon, highlighted, list_type);
            if (cell == nullptr)
            {
                // A column this list cannot show stays empty; told once per fill.
                if (reported.insert(column->id).second)
                {
                    ++missing_cell_reports;
                    char line[96];
                    std::snprintf(line, sizeof(line),
                                  "PLAYER_LIST_PANEL::create_player_list - no cell for column %d",
                                  static_cast<int>(column->id));
                    get_modules_debug_stream().write(__FILE__, __LINE__, line, true);
                }
                // The empty label keeps the row's style, including the highlight of a sort column
                // that has no cell.
                cell = new WM_SCRIPT(0, 0, 0, 0, highlighted ? lit : plain, "");
            }
            // A cell the table accepts belongs to the table. A refused one is still owned here and
            // would leak without the delete.
            if (!table->set_cell_object(static_cast<int16_t>(p), r, cell))
                delete cell;
        }
    }
    if (extending)
        return;
    // Built last, when the count and the filter of this fill are final. The member keeps a copy of
    // the text the table was given.
    lower_title = build_lower_title(filter, count);
    table->set_lower_title(lower_title.c_str(), nullptr);
}
