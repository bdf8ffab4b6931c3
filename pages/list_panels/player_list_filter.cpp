// Which source players a player list shows: the position selector, the draft pool's
// show selector and the table filter's conditions, joined by And and Or from left to
// right. Every condition tests the value its column stands for: names and places as
// texts folded to plain lower-case letters (Latin-1 and UTF-8 alike), everything else
// as the number the column's cell shows.
//
// The whole source list is filtered again on every fill; a player's conditions stop at
// the first And that follows a failed group, and an Or after a met group is not read.
#include <cstring>
#include <string>
#include <vector>

#include "gui/app/table.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/app_hooks.h"
#include "platform/text_codecs.h"
#include "util/rating_scales.h"
#include "util/utility_functions.h"

int64_t PLAYER_LIST_PANEL::filter_evaluations = 0;

namespace player_list_filter_impl
{
constexpr int32_t FOLD_SIZE = 512;

enum VALUE_KIND : uint8_t
{
    KIND_NONE = 0,
    KIND_TEXT = 1,
    KIND_NUMBER = 2,
};

// The columns whose statistic a condition may test.
constexpr int16_t STAT_COLUMNS[] = {503, 504, 511, 512, 514, 526, 527, 528, 533, 536, 601,
                                    602, 603, 604, 607, 612, 624, 625, 634, 648, 651};

bool is_stat_column(int32_t id)
{
    for (const int16_t stat : STAT_COLUMNS)
        if (stat == id)
            return true;
    return false;
}

bool is_rating_column(int32_t id)
{
    return (id >= 101 && id <= 120) || (id >= 201 && id <= 212) || id == 214 || id == 217 ||
           (id >= 301 && id <= 309) || (id >= 311 && id <= 319) || (id >= 401 && id <= 403);
}

// How a column is tested under an operator; Nationality is its id for Is and Is Not
// and its name otherwise.
VALUE_KIND kind_of(int32_t id, uint8_t type)
{
    switch (id)
    {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
        return KIND_TEXT;
    case 9:
        return type == TABLE_FILTER_IS || type == TABLE_FILTER_IS_NOT ? KIND_NUMBER : KIND_TEXT;
    case 7:
    case 10:
    case 11:
    case 12:
    case 13:
    case 16:
    case 17:
    case 23:
    case 29:
    case 30:
    case 213:
    case 216:
        return KIND_NUMBER;
    default:
        return is_rating_column(id) || is_stat_column(id) ? KIND_NUMBER : KIND_NONE;
    }
}

// Weights are stored in pounds but the filter dialog offers, and stores, its bounds in
// the unit the user has chosen ("12 stone" is 12): the player's weight is compared in
// that unit, as the number the weight cell shows (whole kilograms, whole stones).
double weight_in_user_unit(int16_t pounds)
{
    switch (weight_unit)
    {
    case WEIGHT_UNIT_KILOGRAMS:
        return static_cast<int16_t>(pounds * 0.45359237);
    case WEIGHT_UNIT_STONES:
        return pounds / 14;
    default:
        return pounds;
    }
}

double number_of(PLAYER* p, int32_t id)
{
    switch (id)
    {
    case 7:
        return p->age;
    case 9:
        return p->nation_id;
    case 10:
        return p->height;
    case 11:
        return weight_in_user_unit(p->weight);
    case 12:
        return p->bats;
    case 13:
        return p->throws;
    case 16:
        return p->position;
    case 17:
        return p->role;
    case 23:
    {
        const TEAM* team = db != nullptr ? db->get_team(p->team_id) : nullptr;
        const LEAGUE* league = team != nullptr ? db->get_league(team->league_id) : nullptr;
        return league != nullptr ? league->league_level : -1;
    }
    case 29:
        return p->list_ability_grade;
    case 30:
        return p->list_potential_grade;
    case 213:
        return get_velocity_mph(p->shown_pitching_misc.velocity);
    case 216:
        return p->shown_pitching_misc.ground_fly;
    case 612:
        return p->pitching_stats.ip;
    default:
        break;
    }
    if (is_stat_column(id))
        return get_player_stat_value(p, id);
    int32_t rating = 0, scale = 0;
    if (get_player_column_rating(p, static_cast<int16_t>(id), &rating, &scale))
        return get_rating_scale_shown_value(static_cast<int16_t>(rating), scale);
    return 0.0;
}

// The player's text of a text column, null when he has none at all.
const char* text_of(PLAYER* p, int32_t id, KWEL_STRING* hold)
{
    switch (id)
    {
    case 1:
        return p->get_first_name();
    case 2:
        return p->get_last_name();
    case 3:
        return p->get_nick_name();
    case 4:
        *hold = p->get_full_name(false);
        return hold->c_str();
    case 8:
        *hold = p->get_birth_city_text(true);
        return hold->c_str();
    case 9:
        if (db == nullptr)
            return nullptr;
        *hold = db->get_nation_name(p->nation_id);
        return hold->c_str();
    default:
        return nullptr;
    }
}

bool test_number(double v, const TABLE_FILTER_CONDITION& c, const char** problem)
{
    const double b1 = c.value, b2 = c.secondary_value;
    switch (c.type)
    {
    case TABLE_FILTER_IS:
        return v == b1;
    case TABLE_FILTER_IS_NOT:
        return v != b1;
    case TABLE_FILTER_IS_BETWEEN:
        if (b1 < b2)
            return b1 <= v && v <= b2;
        if (b1 > b2)
            return b2 <= v && v <= b1;
        return v == b1;
    case TABLE_FILTER_IS_AT_LEAST:
        return v >= b1;
    case TABLE_FILTER_IS_BELOW:
        return v < b1;
    default:
        *problem = "PLAYER_LIST_PANEL::filter_players - unknown condition.get_type() for is_numeric";
        return false;
    }
}

// t and c already folded.
bool test_text(const char* t, int32_t t_length, const char* c, int32_t c_length, uint8_t type,
               const char** problem)
{
    switch (type)
    {
    case TABLE_FILTER_IS:
        return std::strcmp(t, c) == 0;
    case TABLE_FILTER_IS_NOT:
        return std::strcmp(t, c) != 0;
    case TABLE_FILTER_CONTAINS:
        return std::strstr(t, c) != nullptr;
    case TABLE_FILTER_BEGINS_WITH:
        return std::strstr(t, c) == t;
    case TABLE_FILTER_ENDS_WITH:
    {
        if (t_length < c_length)
            return false;
        const char* hit = std::strstr(t, c);
        return hit != nullptr && hit - t == t_length - c_length;
    }
    default:
        *problem = "PLAYER_LIST_PANEL::filter_players - unknown condition.get_type() for is_string";
        return false;
    }
}

// One condition of the fill with its text folded once.
struct PREPARED_CONDITION
{
    const TABLE_FILTER_CONDITION* condition = nullptr;
    std::string folded;
};

bool evaluate(PLAYER* p, const PREPARED_CONDITION& prepared, const char** problem)
{
    ++PLAYER_LIST_PANEL::filter_evaluations;
    const TABLE_FILTER_CONDITION& c = *prepared.condition;
    if (c.id == 6)
    {
        *problem = "PLAYER_LIST_PANEL::filter_players - is_string/is_numeric flags not set";
        return false;
    }
    switch (kind_of(c.id, c.type))
    {
    case KIND_NUMBER:
        return test_number(number_of(p, c.id), c, problem);
    case KIND_TEXT:
    {
        KWEL_STRING hold;
        const char* text = text_of(p, c.id, &hold);
        if (text == nullptr)
            return false;
        char folded[FOLD_SIZE];
        const int32_t length = fold_text_for_matching(text, folded, FOLD_SIZE);
        return test_text(folded, length, prepared.folded.c_str(), static_cast<int32_t>(prepared.folded.size()),
                         c.type, problem);
    }
    default:
        *problem = "PLAYER_LIST_PANEL::filter_players - unknown condition.get_id() ";
        return false;
    }
}

bool passes_position(const PLAYER* p, int32_t selected)
{
    if (selected == 0)
        return true;
    if (selected == 14)
        return p->position != 1;
    if (p->position == selected || p->role == selected)
        return true;
    return selected >= 1 && selected <= 9 &&
           p->get_shown_fielding_rating_at(static_cast<int16_t>(selected), true) != 0;
}
} // namespace player_list_filter_impl

void PLAYER_LIST_PANEL::filter_players(const TABLE_FILTER& source)
{
    using namespace player_list_filter_impl;
    TABLE_FILTER filter;
    filter.copy_from(source);
    const int32_t enabled = filter.count_enabled_conditions();
    const int32_t count = filter.get_condition_count();
    std::vector<PREPARED_CONDITION> prepared(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        prepared[i].condition = &filter.conditions[static_cast<size_t>(i)];
        char folded[FOLD_SIZE];
        const int32_t length = fold_text_for_matching(prepared[i].condition->string.c_str(), folded, FOLD_SIZE);
        prepared[i].folded.assign(folded, static_cast<size_t>(length));
    }
    // A bad condition is simply not met; it is told once a fill, not once a player.
    const char* problem = nullptr;
    listed_players.clear();
    for (int32_t n = 0; n < list_source_players.count; ++n)
    {
        auto* player = static_cast<PLAYER*>(list_source_players.items[n]);
        if (player == nullptr || !passes_position(player, list_position))
            continue;
        if (list_type == PLAYER_LIST_DRAFT_POOL && list_show_group != 0 &&
            (list_show_group == 16 ? player->college == 0 : player->college != 0))
            continue;
        if (enabled == 0)
        {
            listed_players.add(player);
            continue;
        }
        bool so_far = false;
        bool rejected = false;
        for (int32_t i = 0; i < count && !rejected; ++i)
        {
            const TABLE_FILTER_CONDITION& c = *prepared[i].condition;
            if (c.enabled == 0)
                continue;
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
            if (evaluate(player, prepared[i], &found))
                so_far = true;
            if (found != nullptr && problem == nullptr)
                problem = found;
        }
        if (!rejected && so_far)
            listed_players.add(player);
    }
    if (problem != nullptr)
        error_msgbox(problem);
}

void PLAYER_LIST_PANEL::drop_empty_filter()
{
    if (table == nullptr)
        return;
    TABLE_FILTER filter;
    filter.copy_from(table->current_filter);
    for (const TABLE_FILTER_CONDITION& c : filter.conditions)
        if (c.id >= 0)
            return;
    table->clear_filter();
}
