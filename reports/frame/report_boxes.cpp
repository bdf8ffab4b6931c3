#include "reports/frame/report_boxes.h"

#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_leaders.h"
#include "model/world/sub_league.h"
#include "platform/app_hooks.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/tagged_text.h"

namespace report_boxes_impl
{
constexpr int32_t KEPT_ENTRIES = 10;
constexpr int32_t BOX_LINES = 5;
constexpr const char* BLANK = "&#160;";
constexpr const char* LINE_NAMES[BOX_LINES + 1] = {"", "LINE1", "LINE2", "LINE3", "LINE4", "LINE5"};

enum VALUE_FORM : uint8_t
{
    FORM_AVERAGE,
    FORM_WHOLE,
    FORM_ERA,
};

struct CATEGORY
{
    const char* text;
    int32_t code;
    VALUE_FORM form;
    const char* tie_picture;
};

constexpr CATEGORY CATEGORIES[] = {
    {"AVG", 526, FORM_AVERAGE, "tie_hitter.jpg"}, {"HR", 511, FORM_WHOLE, "tie_hitter.jpg"},
    {"RBI", 514, FORM_WHOLE, "tie_hitter.jpg"},   {"W", 603, FORM_WHOLE, "tie_pitcher.jpg"},
    {"ERA", 634, FORM_ERA, "tie_pitcher.jpg"},    {"K", 625, FORM_WHOLE, "tie_pitcher.jpg"},
};
constexpr int32_t CATEGORY_COUNT = static_cast<int32_t>(sizeof CATEGORIES / sizeof CATEGORIES[0]);

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

void append_box_part(KWEL_STRING& result, TEMPLATES_ENGINE* engine)
{
    if (engine)
        result.append(engine->get_work_buffer());
}

// --- standings ---

void append_division(KWEL_STRING& result, const LEAGUE& league, const DIVISION* division)
{
    if (TEMPLATES_ENGINE* header = take("league_standings_box_division_header.tpl"))
    {
        header->clear_values();
        header->set_escaped_value("DIVISION", division->name.c_str());
        append_box_part(result, header);
    }
    PTRARRAY teams(30);
    for (int32_t k = 0; k < division->teams.count; ++k)
        if (TEAM* team = db->get_team(division->get_team_id(k)); team != nullptr && !league.sits_out_shown_season(*team))
            teams.add(team);
    teams.sort(compare_teams_by_games_behind, 1);
    TEMPLATES_ENGINE* line = take("league_standings_box_line.tpl");
    bool shade = true;
    for (int32_t k = 0; line && k < teams.count; ++k)
    {
        const TEAM* team = static_cast<const TEAM*>(teams.items[k]);
        line->clear_values();
        line->set_value("CLASS", shade ? "g" : "");
        shade = !shade;
        line->set_escaped_value("TEAM_URL", team->get_report_file_name().c_str());
        line->set_escaped_value("TEAM_NAME",
                                (std::string(team->name.c_str()) + " " + team->nickname.c_str()).c_str());
        line->set_value("W", short_to_string(team->record.w));
        line->set_value("L", short_to_string(team->record.l));
        line->set_value("PCT", double_to_string_3_no_lead_zero(team->record.pct));
        line->set_value("GB",
                        team->record.gb == 0.0 ? "-" : double_to_string_1_no_lead_zero(team->record.gb));
        append_box_part(result, line);
    }
}

// division_index -1: every division of the sub-league.
void make_standings_box(LEAGUE* league, int32_t sub_league_index, int32_t division_index, const char* title,
                        KWEL_STRING& result)
{
    league->compute_games_behind();
    const SUB_LEAGUE* sub_league = league->get_sub_league(sub_league_index);
    if (TEMPLATES_ENGINE* start = take("league_standings_box_start.tpl"))
    {
        start->clear_values();
        start->set_escaped_value("TITLE", title);
        append_box_part(result, start);
    }
    for (int32_t d = 0; d < sub_league->divisions.count; ++d)
    {
        if (division_index >= 0 && d != division_index)
            continue;
        if (const DIVISION* division = sub_league->get_division(d))
            append_division(result, *league, division);
    }
    if (TEMPLATES_ENGINE* end = take("league_standings_box_end.tpl"))
    {
        end->clear_values();
        append_box_part(result, end);
    }
}

bool has_sub_league(const LEAGUE* league, int32_t index)
{
    return league && index >= 0 && index < league->sub_leagues.count && league->get_sub_league(index);
}

// --- leaders ---

// The value as the list was sorted on it: a held list's (see below), else the player's
// working total, which the list has just been built from.
std::string get_value_text(const PLAYER* player, const CATEGORY& category,
                           const std::unordered_map<const void*, double>* held)
{
    const auto at = held != nullptr ? held->find(player) : std::unordered_map<const void*, double>::const_iterator{};
    const double value =
        held != nullptr && at != held->end() ? at->second : get_player_stat_value(player, category.code);
    switch (category.form)
    {
    case FORM_AVERAGE:
        return double_to_string_3_no_lead_zero(value);
    case FORM_ERA:
        return double_to_string_2(value);
    default:
        return long_to_string(round_to_long(value));
    }
}

// The kept places of the list: value texts, ranks, places inside tie groups and the
// sizes of the groups that begin among the first nine.
struct LEADER_PLACES
{
    std::vector<std::string> texts;
    std::vector<int32_t> ranks;
    std::vector<int32_t> group_place; // 1 for a group's first member
    std::vector<int32_t> group_size;  // of the entry's group
};

LEADER_PLACES get_places(const PTRARRAY& list, const CATEGORY& category,
                         const std::unordered_map<const void*, double>* held)
{
    LEADER_PLACES places;
    // Past the kept places the texts of a group still running stay here until the
    // group sizes are counted.
    std::vector<std::string>& texts = places.texts;
    texts.reserve(KEPT_ENTRIES + 1);
    for (int32_t i = 0; i < list.count; ++i)
    {
        std::string text = get_value_text(static_cast<const PLAYER*>(list.items[i]), category, held);
        // Past the ten kept places only a group still running is counted on.
        if (i >= KEPT_ENTRIES - 1 && !texts.empty() && text != texts.back())
            break;
        texts.push_back(std::move(text));
    }
    const int32_t counted = static_cast<int32_t>(texts.size());
    const int32_t kept = std::min<int32_t>(KEPT_ENTRIES, counted);
    places.ranks.resize(static_cast<size_t>(kept));
    places.group_place.resize(static_cast<size_t>(kept));
    for (int32_t i = 0; i < kept; ++i)
    {
        const bool starts = i == 0 || texts[i] != texts[i - 1];
        places.ranks[i] = starts ? i + 1 : places.ranks[i - 1];
        places.group_place[i] = starts ? 1 : places.group_place[i - 1] + 1;
    }
    // Group sizes count members beyond the tenth place too.
    places.group_size.assign(kept, 1);
    for (int32_t i = 0; i < kept; ++i)
        if (places.group_place[i] == 1)
        {
            int32_t size = 1;
            while (i + size < counted && texts[i + size] == texts[i])
                ++size;
            for (int32_t k = i; k < kept && k < i + size; ++k)
                places.group_size[k] = size;
        }
    texts.resize(static_cast<size_t>(kept));
    return places;
}

// The team's abbreviation as a link to its page; written only for a team that exists,
// so a player without one shows no link that leads nowhere.
std::string get_team_abbr_link(const TEAM* team)
{
    std::string link = "<a href=\"../teams/team_";
    link.append(long_to_string(team->team_id)).append(".html\">");
    link.append(get_html_escaped_string(team->abbr).c_str()).append("</a>");
    return link;
}

// The last team's abbreviation link, kept for the box's next line: a team's box names
// its own club on every line.
struct LAST_TEAM_LINK
{
    const TEAM* team = nullptr;
    std::string link;
    const std::string& of(const TEAM* wanted)
    {
        if (wanted != team)
        {
            link = get_team_abbr_link(wanted);
            team = wanted;
        }
        return link;
    }
};

// The player line's cells, found once for a box's lines.
struct LINE_SLOTS
{
    explicit LINE_SLOTS(TEMPLATES_ENGINE* line)
        : rank(line->find_slot("RANK2")), player_id(line->find_slot("PLAYER2ID")),
          value(line->find_slot("VALUE2")), team_id(line->find_slot("TEAM2ID")),
          team_name(line->find_slot("TEAM2NAME"))
    {
    }
    int32_t rank, player_id, value, team_id, team_name;
};

void set_text_at(TEMPLATES_ENGINE* t, int32_t slot, const std::string& text)
{
    t->set_value_at(slot, text.data(), static_cast<int32_t>(std::strlen(text.c_str())));
}

void set_player_line(TEMPLATES_ENGINE* line, const LINE_SLOTS& slots, const LEADER_PLACES& places, int32_t i,
                     const PLAYER* player, const TEAM* team, LAST_TEAM_LINK& team_link)
{
    line->clear_values();
    line->set_number_at(slots.rank, places.ranks[i]);
    line->set_number_at(slots.player_id, player->id);
    line->set_escaped_value("PLAYER2NAME", player->get_short_name(true).c_str());
    set_text_at(line, slots.value, places.texts[i]);
    if (team)
    {
        line->set_number_at(slots.team_id, team->team_id);
        set_text_at(line, slots.team_name, team_link.of(team));
    }
}

void set_tie_line(TEMPLATES_ENGINE* tie, const std::string& text, const char* rank, const std::string& value)
{
    tie->clear_values();
    tie->set_value("TEXT", text.c_str());
    tie->set_value("RANK2", rank);
    tie->set_value("VALUE2", value.c_str());
}

// The players of the team in its league's current season, best first. The league's
// list measures everybody against his own club's games, as the team's own list does.
// The league's leaders of a code, held for a report run: every club's home page of the
// league takes its leaders from the same list, and the world stands still meanwhile.
struct LEADER_LIST_STORE
{
    int32_t holds = 0;
    std::map<std::pair<int32_t, int32_t>, std::vector<void*>> lists;
    // Each held list split by the players' clubs, in the list's order: every club's box
    // filters the same list, so it is split once instead of walked once per club.
    std::map<std::pair<int32_t, int32_t>, std::unordered_map<int32_t, std::vector<void*>>> by_team;
    // Each held list's values as it was built: the run's other pages put other totals
    // (a club's split, another season) in the same players' working totals before a later
    // club's box reads them.
    std::map<std::pair<int32_t, int32_t>, std::unordered_map<const void*, double>> values;
};

LEADER_LIST_STORE& leader_lists()
{
    static LEADER_LIST_STORE store;
    return store;
}

// The values of a list just built, each player's total as the list was sorted on it.
void keep_values(std::unordered_map<const void*, double>& values, const PTRARRAY& list, int32_t code)
{
    values.clear();
    for (int32_t i = 0; i < list.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(list.items[i]))
            values.emplace(player, get_player_stat_value(player, code));
}

// The values a held list of the league's leaders of a code was built with; none outside
// a hold.
const std::unordered_map<const void*, double>* held_values(const LEAGUE* league, int32_t code)
{
    LEADER_LIST_STORE& store = leader_lists();
    if (store.holds == 0)
        return nullptr;
    const auto at = store.values.find(std::make_pair(league->league_id, code));
    return at != store.values.end() ? &at->second : nullptr;
}

// The held list of the league's leaders of a code, built now when the run has none yet.
const std::vector<void*>& held_league_list(const LEAGUE* league, int32_t code)
{
    LEADER_LIST_STORE& store = leader_lists();
    const auto key = std::make_pair(league->league_id, code);
    auto found = store.lists.find(key);
    if (found == store.lists.end())
    {
        // The boxes of a page come one after another: one walk of the league's players
        // builds the lists of every category, each as its own walk would.
        bool boxed = false;
        for (const CATEGORY& category : CATEGORIES)
            boxed = boxed || category.code == code;
        if (boxed)
        {
            std::vector<PTRARRAY> all(CATEGORY_COUNT);
            PTRARRAY* lists[CATEGORY_COUNT];
            int32_t codes[CATEGORY_COUNT];
            for (int32_t c = 0; c < CATEGORY_COUNT; ++c)
            {
                lists[c] = &all[static_cast<size_t>(c)];
                codes[c] = CATEGORIES[c].code;
            }
            league->build_leader_lists(lists, codes, CATEGORY_COUNT, -1, 0, 0, 0, false, nullptr);
            for (int32_t c = 0; c < CATEGORY_COUNT; ++c)
            {
                const auto at = std::make_pair(league->league_id, codes[c]);
                store.lists.emplace(at, std::vector<void*>(lists[c]->items, lists[c]->items + lists[c]->count));
                keep_values(store.values[at], *lists[c], codes[c]);
            }
            found = store.lists.find(key);
        }
        else
        {
            PTRARRAY one(64);
            league->build_leader_list(&one, code, -1, 0, 0, 0, false);
            found = store.lists.emplace(key, std::vector<void*>(one.items, one.items + one.count)).first;
            keep_values(store.values[key], one, code);
        }
    }
    return found->second;
}

// The players of the held list who play for the club, in the list's order.
const std::vector<void*>* held_team_list(const LEAGUE* league, int32_t code, int32_t team_id)
{
    LEADER_LIST_STORE& store = leader_lists();
    const auto key = std::make_pair(league->league_id, code);
    auto split = store.by_team.find(key);
    if (split == store.by_team.end())
    {
        std::unordered_map<int32_t, std::vector<void*>> teams;
        for (void* item : held_league_list(league, code))
            if (const PLAYER* player = static_cast<const PLAYER*>(item))
                teams[player->team_id].push_back(item);
        split = store.by_team.emplace(key, std::move(teams)).first;
    }
    const auto found = split->second.find(team_id);
    return found != split->second.end() ? &found->second : nullptr;
}

void build_league_list(const LEAGUE* league, int32_t code, PTRARRAY* list)
{
    list->clear();
    if (leader_lists().holds == 0)
    {
        league->build_leader_list(list, code, -1, 0, 0, 0, false);
        return;
    }
    for (void* item : held_league_list(league, code))
        list->add(item);
}

void build_team_list(const TEAM* team, int32_t code, PTRARRAY* list)
{
    list->clear();
    const LEAGUE* league = db->get_league(team->league_id);
    if (!league)
        return;
    // A held list is read where it is kept, already split by club.
    if (leader_lists().holds > 0)
    {
        if (const std::vector<void*>* own = held_team_list(league, code, team->team_id))
            for (void* item : *own)
                list->add(item);
        return;
    }
    PTRARRAY all(64);
    build_league_list(league, code, &all);
    for (int32_t i = 0; i < all.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(all.items[i]);
            player && player->team_id == team->team_id)
            list->add(all.items[i]);
}
} // namespace report_boxes_impl

void add_league_standings_box(int32_t league_id, int32_t sub_league_index, KWEL_STRING& result)
{
    using namespace report_boxes_impl;
    result.assign("");
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    if (!has_sub_league(league, sub_league_index))
        return;
    const std::string title =
        std::string(league->get_sub_league(sub_league_index)->name.c_str()) + " " + " Standings";
    make_standings_box(league, sub_league_index, -1, title.c_str(), result);
}

void add_team_standings_box(int32_t team_id, KWEL_STRING& result)
{
    using namespace report_boxes_impl;
    result.assign("");
    const TEAM* team = db ? db->get_team(team_id) : nullptr;
    LEAGUE* league = team ? db->get_league(team->league_id) : nullptr;
    if (!team || !has_sub_league(league, team->sub_league_id))
        return;
    const SUB_LEAGUE* sub_league = league->get_sub_league(team->sub_league_id);
    int32_t division = league->get_division_of_team(team_id, team->sub_league_id);
    // A division outside the sub-league leaves the box without divisions.
    if (division < 0 || division >= sub_league->divisions.count)
        division = sub_league->divisions.count;
    make_standings_box(league, team->sub_league_id, division, translate("Standings"), result);
}

void hold_leader_lists(bool hold)
{
    report_boxes_impl::LEADER_LIST_STORE& store = report_boxes_impl::leader_lists();
    if (hold)
        ++store.holds;
    else if (store.holds > 0)
        --store.holds;
    store.lists.clear();
    store.by_team.clear();
    store.values.clear();
    // The run's other leader lists and pages find each league's season players in one
    // walk while the boxes' lists are held.
    hold_league_season_players(hold);
}

void get_leader_box(bool league_box, int32_t id, int32_t category, KWEL_STRING& result)
{
    using namespace report_boxes_impl;
    result.assign("");
    if (category < 0 || category >= CATEGORY_COUNT || !db)
        return;
    const CATEGORY& row = CATEGORIES[category];
    const LEAGUE* league = nullptr;
    const TEAM* box_team = nullptr;
    PTRARRAY list(64);
    if (league_box)
    {
        league = db->get_league(id);
        if (!league)
        {
            error_msgbox("get_leader_box - could not load league!");
            return;
        }
        build_league_list(league, row.code, &list);
    }
    else
    {
        box_team = db->get_team(id);
        if (!box_team)
        {
            error_msgbox("get_leader_box - could not load team!");
            return;
        }
        build_team_list(box_team, row.code, &list);
    }
    if (list.count == 0)
        return;
    TEMPLATES_ENGINE* start = take("box_leaders_start.tpl");
    TEMPLATES_ENGINE* first_line = take("box_leaders_first_line.tpl");
    TEMPLATES_ENGINE* first_tie = take("box_leaders_first_line_tie.tpl");
    TEMPLATES_ENGINE* line = take("box_leaders_line.tpl");
    TEMPLATES_ENGINE* tie = take("box_leaders_line_tie.tpl");
    if (!start || !first_line || !first_tie || !line || !tie)
        return;
    const LEAGUE* values_league = league_box ? league : db->get_league(box_team->league_id);
    const LEADER_PLACES places =
        get_places(list, row, values_league != nullptr ? held_values(values_league, row.code) : nullptr);
    const int32_t kept = static_cast<int32_t>(places.texts.size());
    start->clear_values();
    start->set_value("TITLE",
                     (std::string(league_box ? "League Leaders " : "Team Leaders ") + row.text).c_str());
    start->set_value("CATEGORY", row.text);
    start->set_value("VALUE1", places.texts[0].c_str());
    auto team_of = [&](const PLAYER* player)
    { return league_box ? db->get_team(player->team_id) : box_team; };
    int32_t next = 0;
    LAST_TEAM_LINK team_link;
    const LINE_SLOTS line_slots(line);
    if (places.group_size[0] > 1)
    {
        first_tie->clear_values();
        first_tie->set_value("TEXT",
                             (std::string(long_to_string(places.group_size[0])) + " tied with").c_str());
        start->set_value("LINE1", first_tie->get_work_buffer());
        start->set_escaped_value("IMAGE", get_report_image_url(row.tie_picture).c_str());
    }
    else
    {
        PLAYER* leader = static_cast<PLAYER*>(list.items[0]);
        first_line->clear_values();
        start->set_escaped_value("IMAGE", get_report_image_url(leader->get_picture_path().c_str()).c_str());
        first_line->set_value("PLAYER1ID", long_to_string(leader->id));
        first_line->set_escaped_value("PLAYER1NAME", leader->get_short_name(true).c_str());
        if (const TEAM* team = league_box ? db->get_team(leader->team_id) : nullptr)
        {
            first_line->set_value("Delim", " - ");
            first_line->set_value("TEAM1ID", long_to_string(team->team_id));
            first_line->set_value("TEAM1NAME", get_team_abbr_link(team).c_str());
        }
        start->set_value("LINE1", first_line->get_work_buffer());
        next = 1;
    }
    for (int32_t number = 2; number <= BOX_LINES; ++number, ++next)
    {
        TEMPLATES_ENGINE* filled = tie;
        if (next >= kept)
            set_tie_line(tie, BLANK, "", BLANK);
        else
        {
            const bool group_goes_on = next + 1 < kept && places.ranks[next + 1] == places.ranks[next];
            const bool last_line = number == BOX_LINES;
            if (last_line && group_goes_on && places.group_place[next] == 1)
                set_tie_line(tie, std::string(long_to_string(places.group_size[next])) + " tied with",
                             long_to_string(places.ranks[next]), places.texts[next]);
            else if (last_line && group_goes_on)
                set_tie_line(
                    tie,
                    std::string(long_to_string(places.group_size[next] + 1 - places.group_place[next])) +
                        " more tied with",
                    long_to_string(places.ranks[next]), places.texts[next]);
            else
            {
                const PLAYER* player = static_cast<const PLAYER*>(list.items[next]);
                set_player_line(line, line_slots, places, next, player, team_of(player), team_link);
                filled = line;
            }
        }
        start->set_value(LINE_NAMES[number], filled->get_work_buffer());
    }
    result.assign(start->get_work_buffer());
}
