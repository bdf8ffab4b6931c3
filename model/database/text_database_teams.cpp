// The two passes that give the teams of a newly built league their identity: cities
// (with names and abbreviations) from their nation, and nicknames from
// team_nick_names.txt.
#include <string>
#include <vector>

#include "model/world/city.h"
#include "model/database/database.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/sub_league.h"
#include "model/teams/team.h"
#include "model/database/text_database_lines.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "util/random_numbers.h"

namespace text_database_teams_impl
{
// Cities of a nation are listed biggest first: the first 40 are the big group, the
// next 60 the middle group, the rest the small group.
constexpr int32_t big_group_end = 40;
constexpr int32_t middle_group_end = 100;
// A group needs more than this many cities to be drawn from.
constexpr int32_t group_minimum = 5;
// After this many rejected candidates for one team the next one is taken as it is: a
// pass over a nation with few cities must end.
constexpr int32_t max_city_attempts = 1000;

// The league's teams in structure order, resolved in this database.
std::vector<TEAM*> gather_league_teams(const DATABASE* database, const LEAGUE* league)
{
    std::vector<TEAM*> teams;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
    {
        const SUB_LEAGUE* sub_league = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]);
        if (sub_league == nullptr)
            continue;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d)
        {
            const DIVISION* division = static_cast<const DIVISION*>(sub_league->divisions.items[d]);
            if (division == nullptr)
                continue;
            for (int32_t t = 0; t < division->teams.count; ++t)
                if (TEAM* team = database->get_team(division->get_team_id(t)))
                    teams.push_back(team);
        }
    }
    return teams;
}

struct CITY_GROUP
{
    int32_t first = 0; // index in the nation's city list
    int32_t count = 0;
};

CITY_GROUP get_city_group(const NATION* nation, int32_t first, int32_t end)
{
    CITY_GROUP group;
    group.first = first;
    int32_t last = nation->cities.count < end ? nation->cities.count : end;
    group.count = last > first ? last - first : 0;
    return group;
}

CITY* pick_from_group(const NATION* nation, const CITY_GROUP& group)
{
    return nation->get_city(group.first + get_random_number(group.count) - 1);
}

// One candidate city for a team: mostly big cities for a top league, middle and small
// ones for a league below another.
CITY* pick_candidate_city(const NATION* nation, bool has_parent_league)
{
    const CITY_GROUP big = get_city_group(nation, 0, big_group_end);
    const CITY_GROUP middle = get_city_group(nation, big_group_end, middle_group_end);
    const CITY_GROUP small = get_city_group(nation, middle_group_end, INT32_MAX);
    bool try_small = false;
    bool try_middle = false;
    if (!has_parent_league)
        try_middle = get_random_number(20) == 1;
    else if (get_random_number(4) == 1)
        try_small = true;
    else
        try_middle = true;
    if (try_small)
    {
        if (small.count > group_minimum)
            return pick_from_group(nation, small);
        try_middle = true;
    }
    if (try_middle && middle.count > group_minimum)
        return pick_from_group(nation, middle);
    return pick_from_group(nation, big);
}

// A city already in use is mostly refused, as long as the big group has cities enough
// for every team of the league.
bool is_city_rejected(const CITY* candidate, const std::vector<TEAM*>& teams, int32_t big_count)
{
    for (const TEAM* other : teams)
        if (other->city_id == candidate->city_id && get_random_number(10) != 1 &&
            static_cast<int32_t>(teams.size()) < big_count)
            return true;
    return false;
}

// First character, then the one after the first blank; or the first three characters.
std::string make_team_abbreviation(const std::string& name)
{
    std::string abbreviation;
    if (name.size() <= 2)
        abbreviation = name;
    else if (size_t blank = name.find(' '); blank != std::string::npos)
    {
        abbreviation = name.substr(0, 1);
        if (blank + 1 < name.size())
            abbreviation += name[blank + 1];
    }
    else
        abbreviation = name.substr(0, 3);
    for (char& c : abbreviation)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return abbreviation;
}
} // namespace text_database_teams_impl

void DATABASE::assign_team_cities(int32_t league_id)
{
    using namespace text_database_teams_impl;
    LEAGUE* league = get_league(league_id);
    if (league == nullptr || find_nation(league->nation_id) == nullptr)
        return;
    std::vector<TEAM*> teams = gather_league_teams(this, league);
    for (TEAM* team : teams)
    {
        if (team->nation_id == 0)
            team->nation_id = league->nation_id;
        // A team of a nation the world does not know keeps what it has.
        const NATION* nation = find_nation(team->nation_id);
        if (nation == nullptr)
            continue;
        const int32_t big_count = get_city_group(nation, 0, big_group_end).count;
        if (big_count < group_minimum)
            return;
        if (team->keep_identity_mark == TEAM_KEEP_IDENTITY)
            continue;

        CITY* city = nullptr;
        for (int32_t attempt = 0; attempt < max_city_attempts; ++attempt)
        {
            city = pick_candidate_city(nation, league->parent_league_id != 0);
            if (city != nullptr && !is_city_rejected(city, teams, big_count))
                break;
        }
        if (city == nullptr)
            continue;

        std::string name = city->name.c_str();
        if (league->league_level == 9)
            name += " College";
        else if (league->league_level == 10)
            name += " HS";
        team->name = name.c_str();
        team->city_id = city->city_id;
        team->abbr = make_team_abbreviation(name).c_str();
    }
}

void DATABASE::assign_random_nicknames(int32_t league_id)
{
    using namespace text_database_teams_impl;
    FOLDER folder;
    std::vector<TEXT_DATABASE_LINE> lines;
    if (!enter_text_database_folder(&folder, true) ||
        !read_text_database_lines(folder, "team_nick_names.txt", 254, &lines))
        return;
    std::vector<std::string> texts;
    TEXT_DATABASE_PROBLEMS problems("assign_random_nicknames", "team_nick_names.txt");
    for (const TEXT_DATABASE_LINE& line : lines)
    {
        if (line.too_long)
            problems.note(line.number, "line too long");
        else
            texts.push_back(line.text);
    }
    problems.report();
    LEAGUE* league = get_league(league_id);
    if (texts.empty() || league == nullptr)
        return;

    std::vector<std::string> remaining;
    for (TEAM* team : gather_league_teams(this, league))
    {
        if (team->keep_identity_mark == TEAM_KEEP_IDENTITY)
        {
            team->keep_identity_mark = 0;
            continue;
        }
        // No nickname twice in one pass while the file has enough; a league bigger than
        // the file starts over rather than leaving teams without one.
        if (remaining.empty())
            remaining = texts;
        const size_t index =
            static_cast<size_t>(get_random_number(static_cast<int32_t>(remaining.size())) - 1);
        team->nickname = remaining[index].c_str();
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
    }
}
