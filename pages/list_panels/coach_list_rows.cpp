// The rows of a coach list: the page's coaches narrowed by the preferred occupation and
// the table's filter, sorted by the view's first sort column, one cell per visible
// column of each requested row, and the two titles. A bad condition is simply not met
// and is told once a fill.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/table.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_column_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/coach_list_panel.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/app_hooks.h"
#include "platform/text_codecs.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

namespace coach_list_rows_impl
{
// The first value these cells hand to APP_FRAMEWORK::global_handle_callback; the second is the id
// of the team, coach or nation the cell shows.
constexpr int32_t COMMAND_TEAM = -1004;
constexpr int32_t COMMAND_COACH = -1010;
constexpr int32_t COMMAND_COACH_ACTIONS = -1011;
constexpr int32_t COMMAND_NATION = -1012;
// Coach name buttons are dragged as their own kind.
constexpr intptr_t COACH_DRAG_KIND = 255;
constexpr int32_t FOLD_SIZE = 512;

// A null c_str() becomes an empty string, because building a std::string from a null pointer is
// undefined.
std::string text_of(const KWEL_STRING& text)
{
    return text.c_str() != nullptr ? std::string(text.c_str()) : std::string();
}

// Shared by the filter (number_of) and the cells, so both read the same field for an id. Null
// means "not a rating column", which a plain value could not tell apart from a rating of 0.
const int16_t* rating_of(const COACH* c, int32_t id)
{
    switch (id)
    {
    case 1201:
        return &c->scout_major;
    case 1202:
        return &c->scout_minor;
    case 1203:
        return &c->scout_international;
    case 1204:
        return &c->scout_amateur;
    case 1301:
        return &c->teach_hitting;
    case 1302:
        return &c->teach_pitching;
    case 1303:
        return &c->teach_fielding;
    case 1304:
        return &c->handle_veterans;
    case 1305:
        return &c->handle_rookies;
    case 1306:
        return &c->handle_players;
    case 1401:
        return &c->heal_legs;
    case 1402:
        return &c->heal_arms;
    case 1403:
        return &c->heal_back;
    case 1404:
        return &c->heal_other;
    case 1405:
        return &c->heal_rest;
    default:
        return nullptr;
    }
}

// Reached through the coach's team. Null without a database, with a team id below 1 or when the
// team is not found; a result other than null therefore also proves that db is set.
const LEAGUE* club_league(const COACH* c)
{
    const TEAM* team = db != nullptr && c->team_id >= 1 ? db->get_team(c->team_id) : nullptr;
    return team != nullptr ? db->get_league(team->league_id) : nullptr;
}

// Left and right click carry the same coach id and differ in the command: his page or his action
// menu. right_drag is set after make_draggable so that this value is the one that stands.
WM_BUTTON* coach_button(COACH* c, const WM_STYLE_SET& style, const std::string& text)
{
    auto* button = new WM_BUTTON(0, 0, 0, 0, style, text.c_str(), nullptr, APP_FRAMEWORK::global_handle_callback,
                                 COMMAND_COACH, c->id, 2);
    button->right_callback = APP_FRAMEWORK::global_handle_callback;
    button->right_user_data_1 = COMMAND_COACH_ACTIONS;
    button->right_user_data_2 = c->id;
    button->click_mode = 1;
    make_draggable(button, c->id, COACH_DRAG_KIND);
    button->right_drag = false;
    return button;
}

// How a condition on a column is compared. KIND_NONE is an id the filter does not know,
// KIND_NO_FLAGS a column it knows but cannot compare; evaluate reports the two with different
// messages.
enum VALUE_KIND : uint8_t
{
    KIND_NONE,
    KIND_TEXT,
    KIND_NUMBER,
    KIND_NO_FLAGS,
};

// The condition type matters as well as the id, because one column can be compared in two ways.
// Ids that have a cell but no entry here, such as 1002 or 1013, come out as KIND_NONE.
VALUE_KIND kind_of(int32_t id, uint8_t type)
{
    switch (id)
    {
    case 1001:
    case 1009:
    case 1101:
        return KIND_NUMBER;
    case 1004:
    case 1005:
    case 1006:
    case 1007:
    case 1010:
    case 1012:
    case 1014:
        return KIND_TEXT;
    // "Is" and "is not" compare the nation's id held in the condition's value; the other types
    // work on the nation's name. With value 12, "is" tests nation_id == 12, while "contains"
    // searches the folded name.
    case 1011:
        return type == TABLE_FILTER_IS || type == TABLE_FILTER_IS_NOT ? KIND_NUMBER : KIND_TEXT;
    case 1008:
        return KIND_NO_FLAGS;
    default:
        // These ranges must agree with the cases of rating_of: an id accepted here but missing
        // there would be compared as 0.
        return (id >= 1201 && id <= 1204) || (id >= 1301 && id <= 1306) || (id >= 1401 && id <= 1405) ? KIND_NUMBER
                                                                                                      : KIND_NONE;
    }
}

int32_t number_of(const COACH* c, int32_t id)
{
    switch (id)
    {
    case 1001:
        return c->position;
    case 1009:
        return c->age;
    case 1101:
        return c->experience;
    case 1011:
        return c->nation_id;
    default:
        break;
    }
    const int16_t* rating = rating_of(c, id);
    // Ratings are compared as the value shown on the current coach scale, not as stored, so
    // changing that setting can change which coaches meet the same condition.
    return rating != nullptr ? get_rating_scale_shown_value(*rating, rating_display_settings.coach_scout_scale) : 0;
}

// A missing database, team or league gives an empty text, which evaluate treats as a condition
// that is not met.
std::string text_value(const COACH* c, int32_t id)
{
    switch (id)
    {
    case 1004:
        return text_of(c->get_full_name(false));
    case 1005:
        return c->get_nick_name();
    case 1006:
        return c->get_last_name();
    case 1007:
        return c->get_first_name();
    case 1010:
        return text_of(c->get_birth_city_text(true));
    case 1011:
        return db != nullptr ? text_of(db->get_nation_name(c->nation_id)) : "";
    case 1012:
        return db != nullptr && c->team_id >= 1 && db->get_team(c->team_id) != nullptr
                   ? text_of(db->get_team_name(c->team_id, false))
                   : "";
    case 1014:
        return db != nullptr && db->get_league(c->league_id) != nullptr ? text_of(db->get_league_name(c->league_id))
                                                                       : "";
    default:
        return "";
    }
}

// Tests one condition for one coach. folded_condition must already have gone through
// fold_text_for_matching, since only the coach's side is folded here. *problem is written only
// when the condition cannot be evaluated, so the caller has to set it to null first.
bool evaluate(const COACH* coach, const TABLE_FILTER_CONDITION& c, const std::string& folded_condition,
              const char** problem)
{
    // Counted before the kind is known, so conditions that turn out to be bad are included.
    ++COACH_LIST_PANEL::filter_evaluations;
    switch (kind_of(c.id, c.type))
    {
    case KIND_NUMBER:
    {
        const int32_t v = number_of(coach, c.id);
        const auto b1 = static_cast<int32_t>(c.value);
        const auto b2 = static_cast<int32_t>(c.secondary_value);
        switch (c.type)
        {
        case TABLE_FILTER_IS:
            return v == b1;
        case TABLE_FILTER_IS_NOT:
            return v != b1;
        case TABLE_FILTER_IS_BETWEEN:
            // Both ends belong to the range and may come in either order: with 60 and 40, a value
            // of 50 takes the second branch and passes 40 <= 50 <= 60. Equal bounds act as "is".
            return b1 < b2 ? (b1 <= v && v <= b2) : b1 > b2 ? (b2 <= v && v <= b1) : v == b1;
        case TABLE_FILTER_IS_AT_LEAST:
            return v >= b1;
        case TABLE_FILTER_IS_BELOW:
            return v < b1;
        default:
            *problem = "COACH_LIST_PANEL::filter_coaches - unknown condition.get_type() for is_numeric";
            return false;
        }
    }
    case KIND_TEXT:
    {
        char t[FOLD_SIZE];
        const int32_t t_length = fold_text_for_matching(text_value(coach, c.id).c_str(), t, FOLD_SIZE);
        const char* cond = folded_condition.c_str();
        const auto c_length = static_cast<int32_t>(folded_condition.size());
        // An empty side meets nothing, not even "is not": a coach without a nickname is left out
        // by "nickname is not Bob". Without this test an empty condition would be found at the
        // start of every text, and "contains" and "begins with" would accept everybody.
        if (t_length == 0 || c_length == 0)
            return false;
        const char* hit = std::strstr(t, cond);
        switch (c.type)
        {
        case TABLE_FILTER_IS:
            return std::strcmp(t, cond) == 0;
        case TABLE_FILTER_IS_NOT:
            return std::strcmp(t, cond) != 0;
        case TABLE_FILTER_CONTAINS:
            return hit != nullptr;
        case TABLE_FILTER_BEGINS_WITH:
            // strstr returns the first match, so a hit at the very start is exactly a matching
            // prefix.
            return hit == t;
        case TABLE_FILTER_ENDS_WITH:
            return t_length >= c_length && hit != nullptr && hit - t == t_length - c_length;
        default:
            *problem = "COACH_LIST_PANEL::filter_coaches - unknown condition.get_type() for is_string";
            return false;
        }
    }
    case KIND_NO_FLAGS:
        *problem = "COACH_LIST_PANEL::filter_coaches - is_string/is_numeric flags not set";
        return false;
    default:
        *problem = "COACH_LIST_PANEL::filter_coaches - unknown condition.get_id() ";
        return false;
    }
}
} // namespace coach_list_rows_impl

// Returns a new object that the caller must place or delete. The style arguments do not reach the
// rating cells, which choose their style from the rating and highlighted; icon_style serves the
// nation button alone.
WM_SCREEN_OBJECT* make_coach_cell(COACH* c, int32_t id, const WM_STYLE_SET& style, const WM_STYLE_SET& icon_style,
                                  bool highlighted)
{
    using namespace coach_list_rows_impl;
    if (c == nullptr)
        return nullptr;
    auto label = [&](const std::string& text) { return new WM_SCRIPT(0, 0, 0, 0, style, text.c_str()); };
    const LEAGUE* league = club_league(c);
    const bool has_club = c->team_id >= 1;
    switch (id)
    {
    // Paired ids share a case and differ only in the form of the text, here by the flag passed on;
    // further down 1012 is the team's name and 1013 its abbreviation.
    case 1001:
    case 1002:
        return coach_button(c, style, text_of(get_coach_role_string(c->position, id == 1001)));
    case 1003:
        return coach_button(c, style, text_of(c->get_short_name(true)));
    case 1004:
        return coach_button(c, style, text_of(c->get_full_name(false)));
    case 1005:
        return coach_button(c, style, c->get_nick_name());
    case 1006:
        return coach_button(c, style, c->get_last_name());
    case 1007:
        return coach_button(c, style, c->get_first_name());
    case 1008:
    {
        const CALENDAR_DATE& d = c->date_of_birth;
        char text[32] = "";
        // A date with a zero day, month or year is unknown and leaves the label empty. Otherwise
        // the month comes first: 4 July 1965 reads 07-04-1965.
        if (d.get_day() != 0 && d.get_month() != 0 && d.get_year() != 0)
            std::snprintf(text, sizeof(text), "%02d-%02d-%04d", d.get_month(), d.get_day(), d.get_year());
        return label(text);
    }
    case 1009:
        // Worked out from the birth date and the world's current date; the stored age stands in
        // when there is no world or the birth year is 0.
        return label(std::to_string(db != nullptr && db->world != nullptr && c->date_of_birth.get_year() != 0
                                        ? c->date_of_birth.get_years_until(db->world->date)
                                        : c->age));
    case 1010:
        return label(text_of(c->get_birth_city_text(true)));
    case 1011:
    {
        auto* button = new WM_BUTTON(0, 0, 0, 0, icon_style,
                                     db != nullptr ? text_of(db->get_nation_abbr(c->nation_id)).c_str() : "", nullptr,
                                     APP_FRAMEWORK::global_handle_callback, COMMAND_NATION, c->nation_id, 2);
        // A flag that is missing or has no pixels is not copied, and the button keeps just the
        // nation's abbreviation.
        if (db != nullptr)
            if (const IMAGE* flag = db->get_nation_flag(c->nation_id); flag != nullptr && flag->has_pixels())
                button->icon.copy_from(*flag);
        return button;
    }
    case 1012:
    case 1013:
        // A coach without a club gets a plain label, so no button carries a team id below 1.
        if (!has_club || db == nullptr)
            return label("-");
        return new WM_BUTTON(0, 0, 0, 0, style,
                             (id == 1012 ? text_of(db->get_team_name(c->team_id, false))
                                         : text_of(db->get_team_abbr(c->team_id)))
                                 .c_str(),
                             nullptr, APP_FRAMEWORK::global_handle_callback, COMMAND_TEAM, c->team_id, 2);
    case 1014:
    case 1015:
        // Once league is known to be set, db is too, which is why the calls below use it without a
        // test of their own.
        if (!has_club || league == nullptr)
            return label("-");
        return label(id == 1014 ? text_of(db->get_league_name(league->league_id))
                                : text_of(db->get_league_abbr(league->league_id)));
    case 1016:
    case 1017:
        if (!has_club || league == nullptr)
            return label("-");
        return label(text_of(get_league_level_string(league->league_level, id == 1016)));
    case 1101:
        return label(std::to_string(c->experience) + translate(" Yrs."));
    case 1205:
        return label(text_of(get_ability_tools_preference_string(static_cast<uint8_t>(c->scout_amateur_preference))));
    default:
        break;
    }
    // Ids the switch does not handle end up here. What is not a rating either falls through to
    // null, which make_coach_rows reports as an invalid column.
    if (const int16_t* rating = rating_of(c, id))
    {
        const int32_t scale = rating_display_settings.coach_scout_scale;
        auto* cell = new WM_SCRIPT(0, 0, 0, 0,
                                   get_rating_cell_style(get_rating_scale_value(*rating, scale), highlighted, true),
                                   get_rating_scale_string(*rating, scale, nullptr));
        return cell;
    }
    return nullptr;
}

// A condition with a negative id counts as unset. One id of 0 or more keeps the whole filter, even
// if that condition is disabled; a filter with no conditions at all is cleared too.
void COACH_LIST_PANEL::clear_unused_filter()
{
    if (table == nullptr)
        return;
    for (const TABLE_FILTER_CONDITION& c : table->current_filter.conditions)
        if (c.id >= 0)
            return;
    table->clear_filter();
}

// Rebuilds listed_coaches in the order of the source; sorting is a separate step that has to
// follow. Conditions joined by "or" form a group and "and" starts the next one, so with all
// enabled, A, or B, and C is read as (A or B) and C. A coach must meet every group.
void COACH_LIST_PANEL::filter_coaches(const TABLE_FILTER& filter)
{
    using namespace coach_list_rows_impl;
    const int32_t enabled = filter.count_enabled_conditions();
    const int32_t count = filter.get_condition_count();
    // The condition texts are folded once here instead of once per coach; folded[i] belongs to
    // conditions[i].
    std::vector<std::string> folded(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        char buffer[FOLD_SIZE];
        const int32_t n = fold_text_for_matching(filter.conditions[static_cast<size_t>(i)].string.c_str(), buffer,
                                                 FOLD_SIZE);
        folded[static_cast<size_t>(i)].assign(buffer, static_cast<size_t>(n));
    }
    // Any other preferred occupation, for example 2, lists nobody rather than everybody.
    const bool offered = list_occupation == 0 || list_occupation == 1 || list_occupation == 3 ||
                         list_occupation == 4 || list_occupation == 5 || list_occupation == 7 ||
                         list_occupation == 8;
    const char* problem = nullptr;
    listed_coaches.clear();
    // Without a source the loop does not run and the list stays empty.
    for (int32_t n = 0; source != nullptr && n < source->count; ++n)
    {
        auto* coach = static_cast<COACH*>(source->items[n]);
        if (coach == nullptr || !offered || (list_occupation != 0 && coach->position != list_occupation))
            continue;
        // With no enabled condition the loop below would end with so_far false and drop every
        // coach, so they are accepted directly.
        if (enabled == 0)
        {
            listed_coaches.add(coach);
            continue;
        }
        bool so_far = false;
        bool rejected = false;
        for (int32_t i = 0; i < count; ++i)
        {
            const TABLE_FILTER_CONDITION& c = filter.conditions[static_cast<size_t>(i)];
            if (c.enabled == 0)
                continue;
            // An "and" closes the group before it: if that group was not met the coach is out and
            // the rest is not evaluated, otherwise so_far starts again for the new group. An "or"
            // after a met condition is skipped, so it does not raise filter_evaluations either.
            if (i > 0 && c.logical_or == 0)
            {
                if (!so_far)
                {
                    rejected = true;
                    break;
                }
                so_far = false;
            }
            else if (i > 0 && so_far)
                continue;
            const char* found = nullptr;
            if (evaluate(coach, c, folded[static_cast<size_t>(i)], &found))
                so_far = true;
            // The first problem is kept and shown after the loop, so a bad condition does not
            // bring up one message per coach.
            if (found != nullptr && problem == nullptr)
                problem = found;
        }
        if (!rejected && so_far)
            listed_coaches.add(coach);
    }
    if (problem != nullptr)
        error_msgbox(problem);
}

// Reorders listed_coaches in place, so the table's row r is a different coach afterwards; cells
// have to be made after this call.
void COACH_LIST_PANEL::sort_coaches(int32_t column_id, uint8_t direction)
{
    sort_coaches_by_column(&listed_coaches, column_id, direction);
}

// Needs table to be set and listed_coaches filtered and sorted, since row r shows
// listed_coaches[r]. On failure the cells made so far stay in the table.
bool COACH_LIST_PANEL::make_coach_rows(int32_t first, int32_t last)
{
    using namespace coach_list_rows_impl;
    TABLE_VIEW view;
    view.copy_from(table->current_view);
    const TABLE_VIEW_COLUMN* key = view.get_sort_column(0);
    // Without a sort column this is 0, which matches none of the ids make_coach_cell knows, so no
    // column is highlighted.
    const int32_t sort_id = key != nullptr ? key->id : 0;
    const WM_STYLE_SET& plain = vorn_style_set(VORN_STYLE::TABLE_CELL);
    const WM_STYLE_SET& plain_icon = vorn_style_set(VORN_STYLE::TABLE_CELL_WITH_ICON);
    const WM_STYLE_SET& lit = vorn_style_set(VORN_STYLE::TABLE_CELL_HIGHLIGHTED);
    const WM_STYLE_SET& lit_icon = vorn_style_set(VORN_STYLE::TABLE_CELL_WITH_ICON_HIGHLIGHTED);
    const int32_t columns = view.get_visible_count();
    // The range is cut to the list: asked for -2 to 3 with two coaches, it makes rows 0 and 1.
    for (int32_t r = std::max<int32_t>(first, 0); r <= last && r < listed_coaches.count; ++r)
    {
        auto* coach = static_cast<COACH*>(listed_coaches.items[r]);
        for (int32_t p = 0; p < columns; ++p)
        {
            const TABLE_VIEW_COLUMN* column = view.get_column(p);
            if (column == nullptr)
                continue;
            const bool highlighted = column->id == sort_id;
            WM_SCREEN_OBJECT* cell = make_coach_cell(coach, column->id, highlighted ? lit : plain,
                                                     highlighted ? lit_icon : plain_icon, highlighted);
            if (cell == nullptr)
            {
                error_msgbox("COACH_LIST_PANEL::create_coach_list - invalid column id");
                return false;
            }
            // A refused cell has not passed to the table and must be deleted here, or it would
            // leak.
            if (!table->set_cell_object(static_cast<int16_t>(p), r, cell))
                delete cell;
        }
    }
    return true;
}

// Runs in two ways. When the table extends its rows, only the missing cells are made from the
// existing list; otherwise the list is filtered, counted and sorted again, then the cells and both
// titles are made. The order matters, as each step uses the result of the one before.
void COACH_LIST_PANEL::create_coach_list(TABLE* fill_table, int32_t first, int32_t last)
{
    using namespace coach_list_rows_impl;
    table = fill_table;
    if (table == nullptr)
    {
        error_msgbox("COACH_LIST_PANEL::create_coach_list - invalid table");
        return;
    }
    if (table->is_extending_rows())
    {
        // Rows scrolled into view: the list as it was counted and sorted.
        if (table->get_row_count() != listed_coaches.count)
        {
            // The table was counted for another list than the one held now, so its row numbers no
            // longer fit; a refresh is requested instead of mixing the two.
            table->request_refresh(0);
            return;
        }
        make_coach_rows(first, std::min(last, listed_coaches.count - 1));
        return;
    }
    // Has to come before the copy, so that filtering and title both work from the filter as it is
    // after the clearing.
    clear_unused_filter();
    TABLE_FILTER filter;
    filter.copy_from(table->current_filter);
    filter_coaches(filter);
    const int32_t n = listed_coaches.count;
    // An empty list makes last -1. With first at 0 the row block below is then skipped, but the
    // titles are still written.
    if (last >= n)
        last = n - 1;
    table->set_row_count(n, first, last);
    if (holder == nullptr)
    {
        error_msgbox("COACH_LIST_PANEL::create_coach_list - invalid panel frame");
        return;
    }
    TABLE_VIEW view;
    view.copy_from(table->current_view);
    int32_t sort_id = 0;
    uint8_t direction = 0;
    if (const TABLE_VIEW_COLUMN* key = view.get_sort_column(0))
    {
        sort_id = key->id;
        direction = key->sort_reversed;
    }
    // Row r takes its coach from position r, so the order must be final before cells are made;
    // rows added later by scrolling rely on the same order.
    sort_coaches(sort_id, direction);
    if (last >= first)
    {
        if (first < 0 || first >= n)
        {
            error_msgbox("COACH_LIST_PANEL:: create_coach_list - unable to get current coach");
            return;
        }
        // An unknown column ends the fill before the titles, which keep the text of the last
        // complete fill.
        if (!make_coach_rows(first, last))
            return;
    }
    // An unsaved view "Ratings" with an unnamed, unsaved filter gives, untranslated, "Ratings View
    // (not saved) - Custom Filter (not saved) - Preferred Occupation: " and then the occupation.
    std::string title = table->current_view.name.empty() ? std::string(translate("Default View"))
                                                          : table->current_view.name + translate(" View");
    if (!table->is_current_view_stored())
        title += translate(" (not saved)");
    title += " - ";
    if (filter.get_condition_count() > 0)
    {
        title += filter.name.empty() ? std::string(translate("Custom Filter")) : filter.name;
        if (!table->is_current_filter_stored())
            title += translate(" (not saved)");
    }
    else
        title += translate("No Filter");
    title += " - ";
    title += std::string(translate("Preferred Occupation: ")) +
             text_of(get_coach_role_string(static_cast<uint8_t>(list_occupation), true));
    // Counts the whole filtered list, not just the rows that were given cells in this fill.
    lower_title = n == 0   ? std::string(translate("No Persons found"))
                  : n == 1 ? std::string(translate("1 Person found"))
                           : std::to_string(n) + translate(" Persons found");
    upper_title = title;
    table->set_lower_title(lower_title.c_str(), nullptr);
    table->set_title(upper_title.c_str(), nullptr);
}
