/*
 * Ranks the teams of a league by the strength of their prospects and writes the result as a page.
 * get_prospects gives one list, best first, and a player's index in it plus one is his place
 * everywhere here: it decides the points he brings and the number printed beside his name. The
 * page sums the points of the first 100 places for each organisation, sorts the teams by the sum
 * and lets get_top_five pick names from the same list. The list must stay unchanged between those
 * steps, or points and printed places drift apart.
 */
#include "reports/league/league_top_minor_league_systems_page.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "reports/league/player_rankings.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace league_top_minor_league_systems_page_impl
{
constexpr int32_t COUNTED_PLACES = 100;
constexpr int32_t SHOWN_PROSPECTS = 5;
constexpr int16_t OLDEST_PROSPECT = 25;
constexpr int8_t DATE_FORM_NUMERIC = 2;
constexpr const char* TITLE = "Top Minor League Systems";

struct BRACKET
{
    int32_t last_place;
    int32_t bonus;
};
// Searched from the front, and the first bracket that reaches the place is taken, so the rows must
// stay in rising order of last_place. Place 4 passes over the first row and gets 25.
constexpr BRACKET BRACKETS[] = {{3, 30}, {5, 25}, {10, 20}, {15, 15}, {20, 10},
                                {30, 7}, {40, 4}, {50, 2},  {100, 0}};

// Goes by organization_id, not by the team the player is with now. Null stands for no
// organisation, an unknown one or one of another league alike.
const TEAM* organisation_in(const PLAYER* player, int32_t league_id)
{
    const TEAM* team = player->organization_id > 0 ? db->get_team(player->organization_id) : nullptr;
    return team && team->league_id == league_id ? team : nullptr;
}

// The league's prospects, best first, by the yearly ranking or one made now.
std::vector<PLAYER*> get_prospects(const LEAGUE* league)
{
    const bool dynamic = db->world && db->world->dynamic_top_prospects != 0;
    PTRARRAY list(256);
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->players.items[i]);
        // With the yearly ranking a prospect_rank of 0 means unranked; left in, such players would
        // sort ahead of rank 1.
        if (!player || player->is_deleted() || !organisation_in(player, league->league_id) ||
            player->age > OLDEST_PROSPECT || player->mlb_service_years != 0 ||
            (!dynamic && player->prospect_rank == 0))
            continue;
        list.add(player);
    }
    // sort_prospect_list drops the players it does not take as prospects and writes list_score and
    // list_level on the rest, so the copy below has to follow it. Role 0 scores pitchers by
    // talent_value too, not by their pitching value.
    std::vector<PLAYER*> prospects;
    if (dynamic)
        sort_prospect_list(list, league->season_year, 0);
    for (int32_t i = 0; i < list.count; ++i)
        prospects.push_back(static_cast<PLAYER*>(list.items[i]));
    // Only the order of the ranks matters afterwards, not their values: ranks 4, 9 and 12 become
    // places 1, 2 and 3.
    if (!dynamic)
        std::stable_sort(prospects.begin(), prospects.end(),
                         [](const PLAYER* a, const PLAYER* b)
                         { return a->prospect_rank < b->prospect_rank; });
    return prospects;
}

// Stops at five names or after the 100th place, so an organisation may show fewer names or none.
// Without the item template the text is empty.
std::string get_top_five(const std::vector<PLAYER*>& prospects, const TEAM* team, TEMPLATES_ENGINE* item)
{
    std::string text;
    int32_t shown = 0;
    for (size_t i = 0; item && i < prospects.size() && i < COUNTED_PLACES && shown < SHOWN_PROSPECTS; ++i)
    {
        const PLAYER* player = prospects[i];
        if (player->organization_id != team->team_id)
            continue;
        item->clear_values();
        item->set_value("Pos", shown == 0 ? "" : ", ");
        item->set_value("Player_ID", long_to_string(player->id));
        const std::string name = std::string(get_position_string(player->position, false).c_str()) + " " +
                                 player->get_short_name(true).c_str();
        item->set_escaped_value("Player_Name", name.c_str());
        // The number in brackets is the place in the whole league's list, not the place within the
        // organisation.
        item->set_value(
            "Text", (std::string("(") + get_ordinal_number_string(static_cast<int32_t>(i) + 1).c_str() + ")")
                        .c_str());
        text.append(item->get_work_buffer());
        ++shown;
    }
    return text;
}
} // namespace league_top_minor_league_systems_page_impl

// A stepped bonus is added to a part that falls steadily with the place. Place 1 gives 30 + 20 + 1
// = 51, place 6 gives 20 + 19 + 1 = 40 and place 51 gives 0 + 10 + 1 = 11.
int32_t get_minor_league_system_points(int32_t place)
{
    using namespace league_top_minor_league_systems_page_impl;
    if (place < 1 || place > COUNTED_PLACES)
        return 0;
    int32_t bonus = 0;
    for (const BRACKET& bracket : BRACKETS)
        if (place <= bracket.last_place)
        {
            bonus = bracket.bonus;
            break;
        }
    return bonus + round_to_long((101.0 - place) / 5.0) + 1;
}

KWEL_STRING make_league_top_minor_league_systems_page(int32_t league_id)
{
    using namespace league_top_minor_league_systems_page_impl;
    KWEL_STRING file_name = make_league_page_file_name(league_id, "_top_minor_league_systems");
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    LEAGUE_PAGE page = open_league_page(league, "league_top_minor_league_systems.tpl", file_name.c_str());
    if (page.is_open())
    {
        TEMPLATES_ENGINE* p = page.page;
        p->set_value("LEAGUE_FG_COLOR", REPORT_LEAGUE_FG_COLOR);
        p->set_value("LEAGUE_BG_COLOR", REPORT_LEAGUE_BG_COLOR);
        p->set_escaped_value("DATE", get_world_date_text(DATE_FORM_NUMERIC).c_str());
        p->set_escaped_value("LEAGUE_NAME", league->name.c_str());
        p->set_value("TITLE", TITLE);
        const std::vector<PLAYER*> prospects = get_prospects(league);
        PTRARRAY list(30);
        league->get_teams(&list);
        std::vector<TEAM*> teams;
        std::map<int32_t, int64_t> points;
        for (int32_t i = 0; i < list.count; ++i)
            if (TEAM* team = static_cast<TEAM*>(list.items[i]))
            {
                teams.push_back(team);
                // Each team starts at 0, so one without a counted prospect is still listed, and
                // the lookup below passes over organisations that are not among these teams.
                points[team->team_id] = 0;
            }
        for (size_t i = 0; i < prospects.size() && i < COUNTED_PLACES; ++i)
            if (auto found = points.find(prospects[i]->organization_id); found != points.end())
                found->second += get_minor_league_system_points(static_cast<int32_t>(i) + 1);
        // Equal sums keep the order get_teams gave, yet each team gets its own rank: sums of 60,
        // 45 and 45 are ranked 1, 2 and 3.
        std::stable_sort(teams.begin(), teams.end(),
                         [&](const TEAM* a, const TEAM* b)
                         { return points[a->team_id] > points[b->team_id]; });
        TEMPLATES_ENGINE* line =
            get_template("league_top_minor_league_systems_line.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* item =
            get_template("league_top_minor_league_systems_item.tpl", true, TEMPLATE_KIND_REPORT);
        KWEL_STRING content("", REPORT_CONTENT_RESERVE);
        bool shade = true;
        for (size_t i = 0; line && i < teams.size(); ++i)
        {
            const TEAM* team = teams[i];
            line->clear_values();
            line->set_value("Rank", get_ordinal_number_string(static_cast<int32_t>(i) + 1).c_str());
            line->set_value("Team_ID", long_to_string(team->team_id));
            line->set_escaped_value("Team_Name", team->get_name(true).c_str());
            line->set_value("Points", std::to_string(points[team->team_id]).c_str());
            line->set_value("Top5Prospects", get_top_five(prospects, team, item).c_str());
            line->set_value("CLASS", next_line_class(shade));
            append_report_filled(content, line);
        }
        p->set_value("SYSTEMS", content.c_str());
        // The standings block has nothing settled to show: it stays empty.
        p->set_value("STANDINGS", "");
        finish_league_page(page, league_id);
    }
    finish_report_maker();
    return file_name;
}
